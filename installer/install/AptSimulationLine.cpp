// One line of apt-get's simulation read as the change it announces: install or upgrade,
// configure, or removal.
#include "installer/install/AptSimulationLine.h"

#include <boost/regex.hpp>

namespace {

const boost::regex& installPattern() {
    static const boost::regex pattern(
        "^(Inst|Conf) (?<N>[^ :]+)(:(?<A>[^ ]+))?( \\[[^ ]+\\])? \\((?<EVR>[^ ]+) .+",
        boost::regex::perl);
    return pattern;
}

// The text after the version bracket is apt's list of packages still broken.
const boost::regex& removalPattern() {
    static const boost::regex pattern(
        "^(Remv|Purg) (?<N>[^ :]+)(:(?<A>[^ ]+))? \\[(?<EVR>[^ ]+)\\]( .*)?$", boost::regex::perl);
    return pattern;
}

}  // namespace

AptSimulationLine AptSimulationLine::parse(const std::string& line) {
    AptSimulationLine result;
    boost::smatch match;
    if (boost::regex_match(line, match, installPattern())) {
        result.kind = INSTALL;
    } else if (boost::regex_match(line, match, removalPattern())) {
        result.kind = REMOVE;
    } else {
        return result;
    }
    result.name = match["N"].str();
    result.arch = match["A"].matched ? match["A"].str() : std::string();
    result.version = match["EVR"].str();
    return result;
}
