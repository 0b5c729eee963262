#include "installer/settings/ParamPassword.h"

#include "common/base/FormatMessage.h"
#include "installer/settings/ParamChecks.h"

ParamPassword::ParamPassword(owner_t component, std::string id, std::string min_length,
                             std::string max_length, std::string pattern)
    : Param(std::move(component), std::move(id)),
      min_length_(std::move(min_length)),
      max_length_(std::move(max_length)),
      pattern_(std::move(pattern)) {}

bool ParamPassword::check(const std::string& text) {
    if (!min_length_.empty() && text.size() < param_checks::lengthLimit(min_length_)) {
        setCheckDetail(format_message("param_password_too_short", min_length_));
        return false;
    }
    if (!max_length_.empty() && text.size() > param_checks::lengthLimit(max_length_)) {
        setCheckDetail(format_message("param_password_too_long", max_length_));
        return false;
    }
    if (pattern_.empty() || param_checks::matches(pattern_, text)) return true;
    setCheckDetail(format_message("param_password_contains_invalid_characters"));
    return false;
}

bool ParamPassword::validate(const std::string& text) {
    setCheckDetail(std::string());
    try {
        return check(text);
    } catch (...) {
        setCheckDetail(format_message("param_password_validation_failed"));
        return false;
    }
}
