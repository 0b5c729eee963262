#pragma once

#include <cstddef>
#include <string>

struct dwhttpd_arg;

/// The variables of a posted form (or of a query string), read whole: a
/// value is never cut to a buffer's size. A field has a longest value the
/// page accepts; a longer one is refused with an error the operator sees,
/// never shortened into another id or setting.
class FormValues {
  public:
    /// The posted body of the request (as far as it is there).
    static FormValues body(dwhttpd_arg* arg);
    /// The query string of the request (empty without one).
    static FormValues query(dwhttpd_arg* arg);
    /// The variables of text[0, size), which must outlive the reader.
    FormValues(const char* text, std::size_t size) : text_(text), size_(size) {}

    /// Whether the form has the variable.
    bool has(const std::string& name) const;
    /// The decoded value; the empty text when the form lacks it.
    std::string get(const std::string& name) const;
    /// The decoded value, when it has at most longest bytes; throws error
    /// (user) with the message "web_field_too_long" naming the field when it
    /// has more.
    std::string get(const std::string& name, std::size_t longest) const;

  private:
    /// The decoded value, or false when the form lacks it.
    bool find(const std::string& name, std::string& value) const;

    const char* text_;
    std::size_t size_;
};

/// The error of a form value longer than its field allows.
void throw_field_too_long(const std::string& name, std::size_t longest);
