#pragma once

#include <string>

/// One package of the transaction that the script's solve run prints:
///   "+ <name>:<arch>=<epoch>:<version>-<release>"  installed or upgraded
///   "- <name>:<arch>=<epoch>:<version>-<release>"  removed
/// The name holds neither ":" nor "="; the arch may be empty (a package
/// without one, read as "noarch"). Other lines (the package manager's
/// messages) are not packages.
struct YumSolveLine {
    enum Kind { NONE, INSTALL, REMOVE };
    Kind kind = NONE;
    std::string name;
    std::string arch;  ///< as printed; empty when the line names none
    std::string evr;   ///< everything after the "="

    /// Reads one line (without its line end); kind NONE for other lines.
    static YumSolveLine parse(const std::string& line);
};
