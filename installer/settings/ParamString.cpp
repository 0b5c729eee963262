// The free-text setting, within its byte-length limits and matching its pattern.
#include "installer/settings/ParamString.h"

// The limits are stored as the text they were declared with; nothing is parsed here, so a
// malformed one does not fail construction.
ParamString::ParamString(owner_t component, std::string id, std::string min_length,
                         std::string max_length, std::string pattern)
    : Param(std::move(component), std::move(id)),
      rules_{std::move(min_length), std::move(max_length), std::move(pattern)} {}

bool ParamString::validate(const std::string& text) {
    // Built once and shared by all instances. The true lets the no-match message show the pattern,
    // which ParamPassword turns off.
    static const TextRules::Refusals kRefusals = {"param_value_too_short", "param_value_too_long",
                                                  "param_value_no_match", true,
                                                  "param_value_check_failed"};
    const std::string why = rules_.refusal(text, kRefusals);
    return why.empty() || refuse(why);
}
