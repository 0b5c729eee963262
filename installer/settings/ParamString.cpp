#include "installer/settings/ParamString.h"

#include "common/base/FormatMessage.h"

ParamString::ParamString(owner_t component, std::string id, std::string min_length,
                         std::string max_length, std::string pattern)
    : Param(std::move(component), std::move(id)),
      rules_{std::move(min_length), std::move(max_length), std::move(pattern)} {}

bool ParamString::validate(const std::string& text) {
    TextRules::Breach breach;
    try {
        breach = rules_.breach(text);
    } catch (...) {
        return refuse(format_message("param_value_check_failed"));
    }
    switch (breach) {
        case TextRules::Breach::NONE:
            return true;
        case TextRules::Breach::TOO_SHORT:
            return refuse(format_message("param_value_too_short", rules_.min_length));
        case TextRules::Breach::TOO_LONG:
            return refuse(format_message("param_value_too_long", rules_.max_length));
        case TextRules::Breach::NO_MATCH:
            break;
    }
    return refuse(format_message("param_value_no_match", rules_.pattern));
}
