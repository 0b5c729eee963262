// The NAME = VALUE line grammar of the rc file, options.ini and the set-option form.
#include "installer/options/RcLine.h"

#include "common/base/FormatMessage.h"
#include "common/base/error.h"

namespace rc_line {
namespace {

// Byte classes of the C locale, whatever the process locale says.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::size_t skipBlanks(const std::string& line, std::size_t at) {
    while (at < line.size() && isBlank(line[at])) ++at;
    return at;
}

/// A user error::user() with the text of key filled with the line.
error lineError(const char* key, const std::string& shown) {
    error e = error::user();
    e << format_message(key, shown);
    return e;
}

/// The quoted part of a word that begins at the double quote at `at`;
/// appends its bytes to value and returns the position after the closing
/// quote.
std::size_t readQuoted(const std::string& line, std::size_t at, std::string& value) {
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') return at + 1;
        if (c != '\\') {
            value += c;
            continue;
        }
        if (++at == line.size()) break;  // the line ends right after the backslash
        if (line[at] == 'x' && at + 2 < line.size()) {
            const int high = hexValue(line[at + 1]);
            const int low = hexValue(line[at + 2]);
            if (high >= 0 && low >= 0) {
                value += static_cast<char>(high * 16 + low);
                at += 2;
                continue;
            }
        }
        value += line[at];
    }
    error e = error::unclassified(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_UNSET);
    e << format_message("err_noquote_closed");
    throw e;
}

/// The value's words from `at` on (at least one is there).
std::string readValue(const std::string& line, std::size_t at) {
    std::string value;
    bool first = true;
    for (;;) {
        const std::size_t word = skipBlanks(line, at);
        if (word == line.size() || line[word] == '#') return value;
        // White space between words stays as it was; after the last one it goes.
        if (!first) value.append(line, at, word - at);
        first = false;
        at = word;
        if (line[at] == '"') {
            at = readQuoted(line, at, value);
            continue;
        }
        while (at < line.size() && !isBlank(line[at]) && line[at] != '#') value += line[at++];
    }
}

}  // namespace
}  // namespace rc_line

RcLine::RcLine(NameRule rule, SecretName secret_name) : rule_(rule), secret_name_(secret_name) {}

bool RcLine::startsName(char c) const {
    return rc_line::isLetter(c) ||
           (rule_ == SETTING_ID && (rc_line::isDigit(c) || c == '_' || c == '-'));
}

bool RcLine::continuesName(char c) const {
    return rc_line::isLetter(c) || rc_line::isDigit(c) || c == '_' ||
           (rule_ == SETTING_ID && c == '-');
}

bool RcLine::isSecret(const std::string& name) const {
    if (secret_name_) return secret_name_(name);
    return rule_ == SETTING_ID;
}

bool RcLine::parse(const std::string& line, std::string& name, std::string& value) const {
    name.clear();
    value.clear();
    std::size_t at = rc_line::skipBlanks(line, 0);
    if (at == line.size() || line[at] == '#') return false;

    if (!startsName(line[at])) {
        std::size_t end = at;
        while (end < line.size() && !rc_line::isBlank(line[end]) && line[end] != '=') ++end;
        error e = error::user();
        e << format_message("err_rc_param") << line.substr(at, end - at);
        throw e;
    }
    const std::size_t name_begin = at;
    while (at < line.size() && continuesName(line[at])) ++at;
    const std::string parsed_name = line.substr(name_begin, at - name_begin);

    at = rc_line::skipBlanks(line, at);
    if (at == line.size() || line[at] == '#') throw rc_line::lineError("err_rc_line", line);
    if (line[at] != '=') {
        // What follows the name may be the value itself: keep it out of the
        // error when that may be a secret.
        throw rc_line::lineError(
            "err_rc_eqsign",
            isSecret(parsed_name) ? line.substr(0, name_begin) + parsed_name + " ***" : line);
    }
    at = rc_line::skipBlanks(line, at + 1);
    if (at == line.size() || line[at] == '#') throw rc_line::lineError("err_rc_value", line);

    value = rc_line::readValue(line, at);
    name = parsed_name;
    return true;
}

bool RcLine::read(std::istream& in, std::string& name, std::string& value, int& line_number) const {
    std::string line;
    while (std::getline(in, line)) {
        ++line_number;
        if (parse(line, name, value)) return true;
    }
    name.clear();
    value.clear();
    return false;
}
