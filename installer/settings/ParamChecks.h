#pragma once

#include <cstdint>
#include <string>

/// Small checks that the setting types share.
namespace param_checks {

/// Whether the fixed or declared POSIX extended pattern matches the value
/// (a search; a value holding a line feed or NUL never matches, so "^" and
/// "$" stand for the ends of the whole value). A pattern that does not
/// compile throws the regular-expression wrapper's error.
bool matches(const std::string& pattern, const std::string& value);

/// A declared length limit: the whole text as a number, taken as an unsigned
/// 32-bit count ("-1" gives 4294967295). Throws error when it is no number.
std::uint32_t lengthLimit(const std::string& text);

/// Whether text is a host name of at least two labels, each of 1 to 63
/// letters, digits and hyphens, neither beginning nor ending with a hyphen,
/// whose last label is not a number, at most 255 bytes, and not a reverse
/// lookup name ("localhost.rev", "....in-addr.arpa").
bool isDomainName(const std::string& text);

/// Whether text is made only of digits and dots, so that it can only be
/// meant as an IPv4 address.
bool looksLikeAddress(const std::string& text);

/// Whether the path has a ".." component.
bool hasParentComponent(const std::string& path);

}  // namespace param_checks
