// Small checks that the setting types share: patterns, length limits, domain names,
// addresses and ".." components.
#include "installer/settings/ParamChecks.h"

#include "common/text/Regexp.h"
#include "common/text/StringUtils.h"

namespace param_checks {

bool matches(const std::string& pattern, const std::string& value) {
    return Regexp(pattern.c_str(), false).matchValue(value);
}

std::uint32_t lengthLimit(const std::string& text) {
    return static_cast<std::uint32_t>(str_to_long(text));
}

bool isDomainName(const std::string& text) {
    static const char kPattern[] =
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9]){0,1}"
        "(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9]){0,1}){1,}$";
    if (text.size() > 255 || text == "localhost.rev" || ends_with(text, ".in-addr.arpa"))
        return false;
    if (!matches(kPattern, text)) return false;
    // No top-level domain is a number: "1.2.3.4" is an address, not a name.
    const std::string last = text.substr(text.rfind('.') + 1);
    return last.find_first_not_of("0123456789") != std::string::npos;
}

bool looksLikeAddress(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

bool hasParentComponent(const std::string& path) {
    return ("/" + path + "/").find("/../") != std::string::npos;
}

}  // namespace param_checks
