// The variables of a posted form or query string, read whole; a value longer than its field
// allows is refused, never cut.
#include "web_ui/FormValues.h"

#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "httpd/dwhttpd.h"

FormValues FormValues::body(dwhttpd_arg* arg) {
    if (!arg->in.buf || arg->in.len <= 0) return FormValues("", 0);
    return FormValues(arg->in.buf, static_cast<std::size_t>(arg->in.len));
}

FormValues FormValues::query(dwhttpd_arg* arg) {
    const char* query = dwhttpd_get_env(arg, "QUERY_STRING");
    return query ? FormValues(query, std::strlen(query)) : FormValues("", 0);
}

bool FormValues::find(const std::string& name, std::string& value) const {
    // A decoded value is never longer than the text that carries it.
    std::string decoded(size_ + 1, '\0');
    const int length = dwhttpd_get_var(name.c_str(), text_, static_cast<int>(size_), &decoded[0],
                                       static_cast<int>(decoded.size()));
    if (length < 0) return false;
    decoded.resize(static_cast<std::size_t>(length));
    value.swap(decoded);
    return true;
}

bool FormValues::has(const std::string& name) const {
    std::string value;
    return find(name, value);
}

std::string FormValues::get(const std::string& name) const {
    std::string value;
    find(name, value);
    return value;
}

std::string FormValues::get(const std::string& name, std::size_t longest) const {
    std::string value = get(name);
    if (value.size() > longest) throw_field_too_long(name, longest);
    return value;
}

void throw_field_too_long(const std::string& name, std::size_t longest) {
    throw error::user() << format_message("web_field_too_long", name, longest);
}
