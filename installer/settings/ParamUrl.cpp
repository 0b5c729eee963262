#include "installer/settings/ParamUrl.h"

#include "installer/settings/ParamChecks.h"

bool ParamUrl::validate(const std::string& text) {
    return param_checks::matches("^[[:alnum:]_]+://.+/.*$", text);
}
