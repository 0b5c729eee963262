#include "installer/settings/ParamPassword.h"

#include "common/base/FormatMessage.h"

ParamPassword::ParamPassword(owner_t component, std::string id, std::string min_length,
                             std::string max_length, std::string pattern)
    : Param(std::move(component), std::move(id)),
      rules_{std::move(min_length), std::move(max_length), std::move(pattern)} {}

bool ParamPassword::validate(const std::string& text) {
    TextRules::Breach breach;
    try {
        breach = rules_.breach(text);
    } catch (...) {
        return refuse(format_message("param_password_validation_failed"));
    }
    switch (breach) {
        case TextRules::Breach::NONE:
            return true;
        case TextRules::Breach::TOO_SHORT:
            return refuse(format_message("param_password_too_short", rules_.min_length));
        case TextRules::Breach::TOO_LONG:
            return refuse(format_message("param_password_too_long", rules_.max_length));
        case TextRules::Breach::NO_MATCH:
            break;
    }
    return refuse(format_message("param_password_contains_invalid_characters"));
}
