// The host-name setting: a domain name or an IPv4 address in dotted form.
#include "installer/settings/ParamHostname.h"

#include <arpa/inet.h>

#include "common/base/FormatMessage.h"
#include "installer/settings/ParamChecks.h"

namespace param_hostname {

bool isHostName(const std::string& text) {
    if (param_checks::looksLikeAddress(text)) {
        in_addr address;
        return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
    }
    return param_checks::isDomainName(text);
}

}  // namespace param_hostname

bool ParamHostname::validate(const std::string& text) {
    return param_hostname::isHostName(text) ||
           refuse(format_message("param_value_not_hostname", "panel.example.com", "192.0.2.10"));
}
