#pragma once

#include <fstream>
#include <string>

/// A field of this process's /proc/self/status given in kB ("VmRSS",
/// "VmSize"), in KiB; -1 when it is not there.
inline long processStatusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string start = field + ":";
    while (std::getline(status, line))
        if (line.compare(0, start.size(), start) == 0) return std::stol(line.substr(start.size()));
    return -1;
}
