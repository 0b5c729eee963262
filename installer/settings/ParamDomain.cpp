// The domain-name setting: at least two labels, no IP address.
#include "installer/settings/ParamDomain.h"

#include "common/base/FormatMessage.h"
#include "installer/settings/ParamChecks.h"

bool ParamDomain::validate(const std::string& text) {
    return param_checks::isDomainName(text) ||
           refuse(format_message("param_value_not_domain", "example.com"));
}
