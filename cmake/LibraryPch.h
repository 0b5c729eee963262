// The standard headers that most of the libraries' sources include, compiled
// once as a precompiled header for the libraries of the sanitizer trees
// (DECKWRIGHT_LIBRARY_PCH). The optimised build compiles every merged unit
// without it, so a unit first in its merged unit that leaves out one of
// these still fails to build there.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>
