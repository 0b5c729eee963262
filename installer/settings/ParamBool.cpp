// The yes/no setting, whose children hang under the branch "true".
#include "installer/settings/ParamBool.h"

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"

namespace {

/// 1 for a true word, 0 for a false word, -1 for anything else.
int truth(std::string text) {
    to_lower(text);
    if (text == "true" || text == "y" || text == "yes") return 1;
    if (text == "false" || text == "n" || text == "no") return 0;
    return -1;
}

}  // namespace

bool ParamBool::validate(const std::string& text) {
    return truth(text) >= 0 || refuse(format_message("param_value_not_in_list", "yes, no"));
}

void ParamBool::storeValue(const std::string& text) {
    const int value = truth(text);
    if (value < 0) THROW_INTERNAL_ERROR("installer/settings/ParamBool");
    setValueText(value ? "true" : "false");
}
