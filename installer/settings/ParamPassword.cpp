// The password setting: within its byte-length limits and matching its pattern, never
// shown or logged in the clear.
#include "installer/settings/ParamPassword.h"

ParamPassword::ParamPassword(owner_t component, std::string id, std::string min_length,
                             std::string max_length, std::string pattern)
    : Param(std::move(component), std::move(id)),
      rules_{std::move(min_length), std::move(max_length), std::move(pattern)} {}

bool ParamPassword::validate(const std::string& text) {
    // The refusal does not show the pattern a password must match.
    static const TextRules::Refusals kRefusals = {
        "param_password_too_short", "param_password_too_long",
        "param_password_contains_invalid_characters", false, "param_password_validation_failed"};
    const std::string why = rules_.refusal(text, kRefusals);
    return why.empty() || refuse(why);
}
