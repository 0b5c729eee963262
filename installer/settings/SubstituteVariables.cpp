// The placeholders of the build files' setting texts: "[LOCALE]" replaced by the message
// language's tag.
#include "installer/settings/SubstituteVariables.h"

#include "common/base/Messages.h"
#include "common/text/StringUtils.h"

std::string locale_tag() {
    std::string name = before_first_dot(Messages().getLocale());
    if (name.size() > 3 && name[2] == '_') name[2] = '-';
    return name;
}

void substitute_variables(std::string& text) {
    substitute_placeholders(text, [](const std::string& name, std::string& value) {
        if (name != "LOCALE") return false;
        value = locale_tag();
        return true;
    });
}
