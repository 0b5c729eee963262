#pragma once

#include <string>

/// The first error that a package manager's output states: the first line
/// that starts with prefix (apt's "E: ", dnf's "Error: ") and up to
/// following of the indented lines right after it (dnf lists the packages
/// of a refusal there), each without its line end, joined by "\n". The
/// empty text when no line starts with prefix.
std::string firstErrorLine(const std::string& output, const std::string& prefix, int following);
