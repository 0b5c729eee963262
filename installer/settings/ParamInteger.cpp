// The whole-number setting, read whole and within its declared bounds.
#include "installer/settings/ParamInteger.h"

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"

ParamInteger::ParamInteger(owner_t component, std::string id, std::string min, std::string max)
    : Param(std::move(component), std::move(id)), min_(std::move(min)), max_(std::move(max)) {}

bool ParamInteger::validate(const std::string& text) {
    long value = 0;
    try {
        // Parsed in a try block of its own, so that a bad text and a bad bound give different
        // messages.
        value = str_to_long(text);
    } catch (const error&) {
        return refuse(format_message("param_value_not_integer"));
    }
    try {
        // Bounds are kept as text and parsed on each call; an empty one is skipped before parsing.
        // With "1" and "10", "0" is refused and "10" passes.
        if (!min_.empty() && value < str_to_long(min_))
            return refuse(format_message("param_value_too_small", min_));
        // Reached only once the lower bound has passed, so a value below it is reported as too
        // small whatever max_ holds.
        if (!max_.empty() && value > str_to_long(max_))
            return refuse(format_message("param_value_too_large", max_));
        return true;
    } catch (const error&) {
        return refuse(format_message("param_value_check_failed"));
    }
}

Param::Limits ParamInteger::getLimits() const { return boundLimits(min_, max_); }
