#include "web_ui/FormFields.h"

#include "common/text/FieldSplit.h"
#include "web_ui/FormValues.h"

std::string form_value(dwhttpd_arg* arg, const std::string& name, std::size_t max_length) {
    return FormValues::body(arg).get(name, max_length);
}

std::vector<std::string> form_list(dwhttpd_arg* arg, const std::string& name) {
    return split_quoted_values(form_value(arg, name));
}
