// A form field's value split into a list: blanks separate, quotes group.
#include "web_ui/FormFields.h"

#include "common/text/FieldSplit.h"
#include "web_ui/FormValues.h"

std::vector<std::string> form_list(const FormValues& form, const std::string& name) {
    return split_quoted_values(form.get(name, max_form_value));
}
