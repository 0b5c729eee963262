#pragma once

#include <string>

/// One change that a line of "apt-get --just-print" announces:
///   "Inst name[:arch] [old] (version release [arch])..."  install or upgrade
///   "Conf name[:arch] (version release [arch])"           configure
///   "Remv name[:arch] [version]..." / "Purg ..."          removal
/// apt may append the list of packages still broken ("[a:amd64 ]") to any
/// of them. Other lines (notes, "NOTE: This is only a simulation!") are not
/// changes.
struct AptSimulationLine {
    enum Kind { NONE, INSTALL, REMOVE };
    Kind kind = NONE;
    std::string name;
    std::string arch;  ///< empty when the line names none
    std::string version;

    /// Reads one line (without its line end); kind NONE for other lines.
    static AptSimulationLine parse(const std::string& line);
};
