#include "installer/settings/ParamFloat.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "installer/settings/ParamChecks.h"

namespace {

/// Reads the whole text as a finite number; false for anything else.
bool readNumber(const std::string& text, double& value) {
    static const char kPattern[] = "^[-+]?([0-9]+(\\.[0-9]*)?|[0-9]*\\.[0-9]+)([eE][-+]?[0-9]+)?$";
    if (!param_checks::matches(kPattern, text)) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(value);
}

}  // namespace

ParamFloat::ParamFloat(owner_t component, std::string id, std::string min, std::string max)
    : Param(std::move(component), std::move(id)), min_(std::move(min)), max_(std::move(max)) {}

bool ParamFloat::validate(const std::string& text) {
    try {
        // In double: as floats, 2.0000001 and its bound 2 are one number.
        double value = 0, bound = 0;
        if (!readNumber(text, value)) return false;
        if (!min_.empty() && (!readNumber(min_, bound) || bound > value)) return false;
        if (!max_.empty() && (!readNumber(max_, bound) || value > bound)) return false;
        return true;
    } catch (...) {
        return false;
    }
}
