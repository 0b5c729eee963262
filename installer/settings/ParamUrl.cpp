// The URL setting: a scheme, "://" and a path, on one line.
#include "installer/settings/ParamUrl.h"

#include "common/base/FormatMessage.h"
#include "installer/settings/ParamChecks.h"

bool ParamUrl::validate(const std::string& text) {
    return param_checks::matches("^[[:alnum:]_]+://.+/.*$", text) ||
           refuse(format_message("param_value_not_url", "https://www.example.com/"));
}
