// The choice setting, whose value is the id of one of its choices and whose children hang
// under the branch of that id.
#include "installer/settings/ParamEnum.h"

#include "common/base/FormatMessage.h"

bool ParamEnum::validate(const std::string& text) {
    for (const auto& choice : choices_)
        if (choice.first == text) return true;
    std::string ids;
    for (const auto& choice : choices_) ids += (ids.empty() ? "" : ", ") + choice.first;
    return refuse(format_message("param_value_not_in_list", ids));
}
