// A source location split into the location without its user information and the user and
// password that were in it.
#include "installer/repos/LocationCredentials.h"

#include "common/text/StringUtils.h"

namespace {

/// "%XX" sequences decoded; a "%" not followed by two hexadecimal digits
/// stays as it is.
std::string percentDecoded(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_digit_value(text[i + 1]);
            const int low = hex_digit_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                result += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace

LocationCredentials LocationCredentials::split(const std::string& text) {
    LocationCredentials result;
    result.location = text;
    const std::size_t scheme = text.find("://");
    if (scheme == std::string::npos) return result;
    const std::size_t host = scheme + 3;
    std::size_t end = text.find_first_of("/?#", host);
    if (end == std::string::npos) end = text.size();
    const std::size_t at = text.rfind('@', end == 0 ? 0 : end - 1);
    if (at == std::string::npos || at < host) return result;
    const std::string user_info = text.substr(host, at - host);
    const std::size_t colon = user_info.find(':');
    result.user = percentDecoded(user_info.substr(0, colon));
    if (colon != std::string::npos) result.password = percentDecoded(user_info.substr(colon + 1));
    result.location = text.substr(0, host) + text.substr(at + 1);
    result.present = true;
    return result;
}
