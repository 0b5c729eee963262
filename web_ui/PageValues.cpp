// Whether a page value switches a template section on.
#include "web_ui/PageValues.h"

bool page_value_true(const std::string& value) {
    return !(value.empty() || value == "0" || value == "false" || value == "no");
}
