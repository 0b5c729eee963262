#include "installer/settings/ParamInteger.h"

#include "common/base/error.h"
#include "common/text/StringUtils.h"

ParamInteger::ParamInteger(owner_t component, std::string id, std::string min, std::string max)
    : Param(std::move(component), std::move(id)), min_(std::move(min)), max_(std::move(max)) {}

bool ParamInteger::validate(const std::string& text) {
    try {
        const long value = str_to_long(text);
        if (!min_.empty() && value < str_to_long(min_)) return false;
        if (!max_.empty() && value > str_to_long(max_)) return false;
        return true;
    } catch (const error&) {
        return false;
    }
}
