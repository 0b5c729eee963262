// The e-mail address setting.
#include "installer/settings/ParamEmail.h"

#include "common/base/FormatMessage.h"
#include "installer/settings/ParamChecks.h"

bool ParamEmail::validate(const std::string& text) {
    bool accepted = false;
    // The pattern is fixed: "a@b" passes and "a@b@c" is refused. An exception while matching also
    // counts as a refusal.
    try {
        accepted = param_checks::matches("^[^@]+@[^@]+$", text);
    } catch (...) {
        accepted = false;
    }
    return accepted || refuse(format_message("param_value_not_email", "admin@example.com"));
}
