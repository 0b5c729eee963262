#include "installer/settings/ParamString.h"

#include "common/base/FormatMessage.h"
#include "installer/settings/ParamChecks.h"

ParamString::ParamString(owner_t component, std::string id, std::string min_length,
                         std::string max_length, std::string pattern)
    : Param(std::move(component), std::move(id)),
      min_length_(std::move(min_length)),
      max_length_(std::move(max_length)),
      pattern_(std::move(pattern)) {}

bool ParamString::validate(const std::string& text) {
    try {
        if (!min_length_.empty() && text.size() < param_checks::lengthLimit(min_length_))
            return refuse(format_message("param_value_too_short", min_length_));
        if (!max_length_.empty() && text.size() > param_checks::lengthLimit(max_length_))
            return refuse(format_message("param_value_too_long", max_length_));
        if (pattern_.empty() || param_checks::matches(pattern_, text)) return true;
        return refuse(format_message("param_value_no_match", pattern_));
    } catch (...) {
        return refuse(format_message("param_value_check_failed"));
    }
}

Param::Limits ParamString::getLimits() const {
    return lengthLimits(min_length_, max_length_, pattern_);
}
