// The first error a package manager's output states (apt's "E: ", dnf's "Error: ") with
// the indented lines that continue it.
#include "common/text/FirstErrorLine.h"

namespace {

/// The line of text that starts at start, without its line end.
std::string lineAt(const std::string& text, std::size_t start) {
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

std::string firstErrorLine(const std::string& output, const std::string& prefix, int following) {
    std::size_t start = 0;
    while (start < output.size() && output.compare(start, prefix.size(), prefix) != 0) {
        const std::size_t end = output.find('\n', start);
        if (end == std::string::npos) return std::string();
        start = end + 1;
    }
    if (start >= output.size()) return std::string();
    std::string found = lineAt(output, start);
    start += found.size() + 1;
    for (int kept = 0; kept < following && start < output.size(); ++kept) {
        const std::string next = lineAt(output, start);
        if (next.empty() || next[0] != ' ') break;
        found += "\n" + next;
        start += next.size() + 1;
    }
    return found;
}
