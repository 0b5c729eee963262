#pragma once

#include <string>

/// Who holds the lock file at path, as apt-get locks it (a write lock of
/// fcntl over the whole file): "4242 (apt-get)", the process id and its
/// command name; the empty text when nobody holds it or the file cannot be
/// opened. A lock of the calling process itself is not seen.
std::string aptLockHolder(const std::string& path);
