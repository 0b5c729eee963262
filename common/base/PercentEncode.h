#pragma once

#include <string>

/// The text as one value of a URL: every byte but the unreserved ones
/// (A-Z a-z 0-9 - . _ ~) becomes "%" and two hexadecimal digits, upper-case
/// unless lower_case is set.
std::string percent_encode(const std::string& text, bool lower_case = false);
