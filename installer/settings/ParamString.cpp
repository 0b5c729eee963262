#include "installer/settings/ParamString.h"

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
            return false;
        if (!max_length_.empty() && text.size() > param_checks::lengthLimit(max_length_))
            return false;
        return pattern_.empty() || param_checks::matches(pattern_, text);
    } catch (...) {
        return false;
    }
}
