// One line of the transaction script's solve run read as a package installed, upgraded or
// removed.
#include "installer/install/YumSolveLine.h"

YumSolveLine YumSolveLine::parse(const std::string& line) {
    YumSolveLine parsed;
    if (line.size() < 2 || (line[0] != '+' && line[0] != '-') || line[1] != ' ') return parsed;
    const std::size_t nameEnd = line.find_first_of(":=", 2);
    if (nameEnd == std::string::npos || nameEnd == 2 || line[nameEnd] != ':') return parsed;
    const std::size_t equals = line.find('=', nameEnd + 1);
    if (equals == std::string::npos || equals + 1 >= line.size()) return parsed;
    parsed.kind = line[0] == '+' ? INSTALL : REMOVE;
    parsed.name = line.substr(2, nameEnd - 2);
    parsed.arch = line.substr(nameEnd + 1, equals - nameEnd - 1);
    parsed.evr = line.substr(equals + 1);
    return parsed;
}
