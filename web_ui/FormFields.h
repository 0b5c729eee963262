#pragma once

#include <cstddef>
#include <string>
#include <vector>

class FormValues;

// The lists and values of the wizard's component and settings forms.

/// The longest value a field of those forms may hold.
const std::size_t max_form_value = 64 * 1024;

/// The largest body a form of the wizard may post: one value of the
/// longest kind with every byte percent-encoded (three bytes a byte), and as
/// much again for the other fields, the token and the names. The wizard
/// uploads no files; its usual forms take a few KB.
const std::size_t max_form_body = 4 * max_form_value;

/// The variable name split into values (blanks separate, quotes group); a
/// value longer than max_form_value or an unbalanced quote throws error.
std::vector<std::string> form_list(const FormValues& form, const std::string& name);
