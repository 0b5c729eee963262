#include "installer/settings/ParamHostname.h"

#include <arpa/inet.h>

#include "installer/settings/ParamChecks.h"

bool ParamHostname::validate(const std::string& text) {
    if (param_checks::looksLikeAddress(text)) {
        in_addr address;
        return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
    }
    return param_checks::isDomainName(text);
}
