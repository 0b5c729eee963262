#include "installer/settings/ParamDomain.h"

#include "installer/settings/ParamChecks.h"

bool ParamDomain::validate(const std::string& text) { return param_checks::isDomainName(text); }
