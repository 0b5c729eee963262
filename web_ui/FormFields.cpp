#include "web_ui/FormFields.h"

#include "common/base/error.h"
#include "common/text/FieldSplit.h"
#include "httpd/dwhttpd.h"

std::string form_value(dwhttpd_arg* arg, const std::string& name, std::size_t max_length) {
    if (!arg->in.buf || arg->in.len <= 0) return std::string();
    // A decoded value is never longer than the body that holds it.
    std::string value(static_cast<std::size_t>(arg->in.len) + 1, '\0');
    const int length = dwhttpd_get_var(name.c_str(), arg->in.buf, arg->in.len, &value[0],
                                       static_cast<int>(value.size()));
    if (length < 0) return std::string();
    value.resize(static_cast<std::size_t>(length));
    if (value.size() > max_length)
        throw error::user() << "The form field \"" << name << "\" holds " << value.size()
                            << " bytes; at most " << max_length << " are accepted.";
    return value;
}

std::vector<std::string> form_list(dwhttpd_arg* arg, const std::string& name) {
    return split_quoted_values(form_value(arg, name));
}
