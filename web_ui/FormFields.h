#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct dwhttpd_arg;

// The fields of a posted form, read whole: a value is never cut to a buffer,
// so a long list cannot silently lose the ids at its end.

/// The longest value a field of the wizard's forms may hold.
const std::size_t max_form_value = 64 * 1024;

/// The posted variable name, decoded; the empty text when absent. A value
/// longer than max_length bytes throws error (user) naming the field.
std::string form_value(dwhttpd_arg* arg, const std::string& name,
                       std::size_t max_length = max_form_value);

/// The posted variable name split into values (blanks separate, quotes
/// group); an unbalanced quote throws error.
std::vector<std::string> form_list(dwhttpd_arg* arg, const std::string& name);
