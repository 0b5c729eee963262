// The decimal-number setting, read whole and within its declared bounds.
#include "installer/settings/ParamFloat.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/base/FormatMessage.h"
#include "installer/settings/ParamChecks.h"

namespace {

/// Reads the whole text as a finite number; false for anything else.
bool readNumber(const std::string& text, double& value) {
    // The pattern runs first because strtod alone would also take leading white space, "inf",
    // "nan" and hexadecimal. "5.", ".5" and "-1e3" match; "." and "1e" do not.
    static const char kPattern[] = "^[-+]?([0-9]+(\\.[0-9]*)?|[0-9]*\\.[0-9]+)([eE][-+]?[0-9]+)?$";
    if (!param_checks::matches(kPattern, text)) return false;
    // strtod signals a range error through errno but never clears it, so a stale value would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // "1e999" matches the pattern yet overflows, and is refused here. The end check refuses a text
    // that strtod read only in part.
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(value);
}

}  // namespace

ParamFloat::ParamFloat(owner_t component, std::string id, std::string min, std::string max)
    : Param(std::move(component), std::move(id)), min_(std::move(min)), max_(std::move(max)) {}

bool ParamFloat::validate(const std::string& text) {
    try {
        // In double: as floats, 2.0000001 and its bound 2 are one number.
        double value = 0, bound = 0;
        if (!readNumber(text, value)) return refuse(format_message("param_value_not_number"));
        if (!min_.empty() && !readNumber(min_, bound))
            return refuse(format_message("param_value_check_failed"));
        // Equality passes on both sides: with bounds "1" and "10", "0.5" is too small, "10" is
        // accepted and "10.5" is too large.
        if (!min_.empty() && bound > value)
            return refuse(format_message("param_value_too_small", min_));
        if (!max_.empty() && !readNumber(max_, bound))
            return refuse(format_message("param_value_check_failed"));
        if (!max_.empty() && value > bound)
            return refuse(format_message("param_value_too_large", max_));
        return true;
    } catch (...) {
        // An exception from the checks becomes a refusal instead of leaving validate.
        return refuse(format_message("param_value_check_failed"));
    }
}

Param::Limits ParamFloat::getLimits() const { return boundLimits(min_, max_); }
