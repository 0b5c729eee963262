// Readers of the typed option values that the rc file and the command lines give, read whole
// with their range checked.
#include "installer/options/OptionValue.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <climits>

#include "common/base/FormatMessage.h"
#include "common/text/StringUtils.h"

namespace {

// Turns option texts into checked booleans, integers, ports and addresses, and throws a user error
// where a text does not fit. positiveInt() leaves the choice of error to its caller, for which
// retryArgError() builds one. proxyPort() puts its range check on top of leadingNumber(), which
// reports failure by its result instead of throwing. isDigit() compares character ranges, so the
// locale plays no part.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool OptionValue::yesNo(const std::string& key, const std::string& value) {
    if (value == "yes" || value == "YES") return true;
    if (value == "no" || value == "NO") return false;
    error e = error::user();
    e << format_message("err_bool_val", value, key);
    throw e;
}

int OptionValue::positiveInt(const std::string& text, const error& failure) {
    long number = 0;
    try {
        number = str_to_long(text);
    } catch (const error&) {
        throw failure;
    }
    // The range is checked while the number is still a long; with a 64-bit long, 4294967297 cast
    // first would wrap to 1 and pass.
    if (number < 1 || number > INT_MAX) throw failure;
    return static_cast<int>(number);
}

error OptionValue::retryArgError(const std::string& option) {
    error e = error::user();
    e << format_message("err_retry_arg", option);
    return e;
}

// For "-12x" the sign is noted, the digits build 1 and then 12, the loop stops at "x" and the
// result is -12. On failure number keeps its old value.
bool OptionValue::leadingNumber(const std::string& text, int& number) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at == text.size() || !isDigit(text[at])) return false;
    long long value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + (text[at] - '0');
        // Tested after each digit, so value never exceeds ten times INT_MAX plus 9 and the long
        // long cannot overflow, however many digits follow.
        if (value > INT_MAX) return false;
    }
    number = static_cast<int>(negative ? -value : value);
    return true;
}

int OptionValue::proxyPort(const std::string& option, const std::string& text) {
    int port = 0;
    if (!leadingNumber(text, port) || port < 1 || port > 65535) {
        error e = error::user();
        e << format_message("err_param_invalid", option, text);
        throw e;
    }
    return port;
}

std::string OptionValue::ipAddress(const std::string& option, const std::string& text) {
    if (text.empty()) return text;
    // The 16 bytes of an IPv6 address also serve as the buffer for the 4 bytes inet_pton writes
    // for IPv4.
    struct in6_addr address;
    int family = text.find(':') == std::string::npos ? AF_INET : AF_INET6;
    if (::inet_pton(family, text.c_str(), &address) != 1) {
        error e = error::user();
        e << format_message("err_param_invalid", option, text);
        throw e;
    }
    const unsigned char* bytes = address.s6_addr;
    // The server shows an IPv4 client of an IPv6 socket as plain IPv4.
    if (family == AF_INET6 && IN6_IS_ADDR_V4MAPPED(&address)) {
        family = AF_INET;
        bytes += 12;
    }
    char canonical[INET6_ADDRSTRLEN] = "";
    ::inet_ntop(family, bytes, canonical, sizeof canonical);
    return canonical;
}
