// One record of apt-get's status channel (downloads, dpkg's step on a package, errors),
// found even in the middle of an output line.
#include "installer/install/AptStatusLine.h"

#include <cstdlib>
#include <vector>

namespace {

const struct {
    const char* tag;
    AptStatusLine::Kind kind;
} kRecords[] = {{"dlstatus:", AptStatusLine::DOWNLOAD},
                {"pmstatus:", AptStatusLine::PACKAGE},
                {"pmerror:", AptStatusLine::OTHER},
                {"pmconffile:", AptStatusLine::OTHER},
                {"media-change:", AptStatusLine::OTHER}};

/// A percent as apt writes it; false for anything else.
bool read_percent(const std::string& text, int* percent) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || value < 0 || value > 100) return false;
    *percent = static_cast<int>(value);
    return true;
}

std::vector<std::string> fields(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

}  // namespace

std::size_t AptStatusLine::find(const std::string& line) {
    std::size_t first = std::string::npos;
    for (const auto& record : kRecords) {
        const std::size_t at = line.find(record.tag);
        if (at < first) first = at;
    }
    return first;
}

AptStatusLine AptStatusLine::parse(const std::string& record) {
    AptStatusLine line;
    for (const auto& known : kRecords) {
        if (record.compare(0, std::string(known.tag).size(), known.tag) != 0) continue;
        if (known.kind == OTHER) {
            line.kind = OTHER;
            line.text = record;
            return line;
        }
        // The package may carry its architecture ("libc6:amd64"), a field
        // of its own: the percent is the first field after it that reads
        // as one, the text the rest (which may hold colons).
        const std::vector<std::string> parts = fields(record);
        for (std::size_t at = 2; at + 1 < parts.size(); ++at) {
            if (!read_percent(parts[at], &line.percent)) continue;
            line.kind = known.kind;
            if (known.kind == PACKAGE) line.package = parts[1];
            for (std::size_t rest = at + 1; rest < parts.size(); ++rest)
                line.text += (rest > at + 1 ? ":" : "") + parts[rest];
            return line;
        }
        return AptStatusLine();
    }
    return line;
}
