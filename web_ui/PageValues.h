#pragma once

#include <map>
#include <string>

/// The values of one page rendering, by name. A template that asks for a name
/// that is absent adds it with the empty text.
typedef std::map<std::string, std::string> PageValues;

/// Whether a page value switches a section on: every text but "", "0",
/// "false" and "no".
bool page_value_true(const std::string& value);
