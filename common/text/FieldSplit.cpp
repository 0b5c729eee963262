// Splits comma-separated lines into trimmed fields, with quotes and backslash escapes.
#include "common/text/FieldSplit.h"

#include <boost/tokenizer.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"

std::vector<std::string> splitCsvLine(const std::string& line) {
    typedef boost::tokenizer<boost::escaped_list_separator<char>> Tokenizer;
    Tokenizer tokens(line, boost::escaped_list_separator<char>('\\', ',', '"'));
    std::vector<std::string> fields;
    for (const std::string& token : tokens) fields.push_back(trim(token));
    while (!fields.empty() && fields.back().empty()) fields.pop_back();
    std::size_t first = 0;
    while (first < fields.size() && fields[first].empty()) ++first;
    fields.erase(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(first));
    return fields;
}

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// Reads the quoted value that starts after the opening quote at pos; leaves
/// pos after the closing quote (or at the end of the line).
std::string readQuoted(const std::string& line, std::size_t& pos, char quote) {
    std::string value;
    while (pos < line.size() && line[pos] != quote) {
        // In double quotes a backslash takes the next character literally;
        // a backslash that ends the line stays as it is.
        if (quote == '"' && line[pos] == '\\' && pos + 1 < line.size()) ++pos;
        value += line[pos++];
    }
    if (pos < line.size()) ++pos;  // the closing quote
    return value;
}

}  // namespace

std::vector<std::string> split_quoted_values(const std::string& line) {
    std::vector<std::string> values;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && isSpace(line[pos])) ++pos;
        if (pos == line.size()) return values;
        const char first = line[pos];
        if (first == '"' || first == '\'') {
            ++pos;
            values.push_back(readQuoted(line, pos, first));
            if (pos < line.size() && !isSpace(line[pos])) {
                error e = error::unclassified();
                e << format_message("err_spsepval", line);
                throw e;
            }
        } else {
            const std::size_t start = pos;
            while (pos < line.size() && !isSpace(line[pos])) ++pos;
            values.push_back(line.substr(start, pos - start));
        }
    }
}
