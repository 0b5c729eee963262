#include "installer/settings/ParamEmail.h"

#include "installer/settings/ParamChecks.h"

bool ParamEmail::validate(const std::string& text) {
    try {
        return param_checks::matches("^[^@]+@[^@]+$", text);
    } catch (...) {
        return false;
    }
}
