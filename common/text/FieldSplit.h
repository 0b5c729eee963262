#pragma once

#include <string>
#include <vector>

/// Splits a comma-separated line into trimmed fields. A double quote
/// switches quoting on and off (and is dropped); inside quotes a comma is
/// ordinary. A backslash escapes a backslash, a double quote or a comma, and
/// "\n" gives a line feed. Empty fields at the start and the end are
/// dropped, inner ones kept; the empty line gives no field. Any other escape
/// throws boost::escaped_list_error "unknown escape sequence", a line ending
/// in a backslash "cannot end with escape".
std::vector<std::string> splitCsvLine(const std::string& line);

/// Splits a line into values separated by white space. A value in double
/// quotes takes the character after a backslash literally; a value in single
/// quotes is taken literally; an unquoted value ends at white space. A quote
/// left open ends at the end of the line. A closing quote directly followed
/// by anything but white space throws error::unclassified() with the text of
/// "err_spsepval" naming the line.
std::vector<std::string> split_quoted_values(const std::string& line);
