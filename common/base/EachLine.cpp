// A text rewritten line by line, its newlines kept.
#include "common/base/EachLine.h"

std::string map_lines(const std::string& text,
                      const std::function<std::string(const std::string&)>& line) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        out += line(text.substr(start, end - start));
        if (end == std::string::npos) return out;
        out += '\n';
        start = end + 1;
    }
}
