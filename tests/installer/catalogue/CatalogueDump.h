#pragma once

#include <string>

class BuildManager;

/// The records of a catalogue as text, one line per product, release,
/// best-with pair, add-on, compatibility range and build, in the manager's
/// order: what the reader tests and the catalogue dump tool compare.
std::string dumpCatalogue(const BuildManager& catalogue);
