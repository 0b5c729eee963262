#pragma once

#include <cstdint>
#include <string>

/// Small text helpers of the package model: the strict number conversion of
/// package fields, trimming and the suffix test. They follow the C locale.
namespace package_text {

/// Converts a decimal field: every byte must be a digit, "+" or "-" (the
/// empty text gives 0), else throws `error` "err_non_digit" with no codes
/// set. An optional sign, then digits up to the first other byte; values
/// outside the 64-bit range saturate.
std::int64_t toLong(const std::string& text);

/// A copy without leading and trailing C-locale white space.
std::string trim(const std::string& text);

/// True when text ends with suffix (case-sensitive).
bool endsWith(const std::string& text, const std::string& suffix);

}  // namespace package_text
