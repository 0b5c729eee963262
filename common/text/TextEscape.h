#pragma once

#include <cstddef>
#include <string>

/// Escapers that prepare a text for another language. Each takes any bytes
/// and returns a new text; none fails except shell_quote on a NUL byte.

/// A double-quoted script string whose contents are also safe inside HTML:
/// tab, form feed and backslash get backslash escapes, a line feed becomes
/// "<br>\n" (backslash n), the HTML specials " & ' < > become entities, "/"
/// becomes "\/", the other control bytes below 0x20 are dropped; every other
/// byte is copied.
std::string escape_js(const std::string& text);

/// Each line feed becomes "<br />" and a line feed; carriage returns go.
std::string newlines_to_br(const std::string& text);

/// Console text as a terminal shows it: of a line that a program rewrote in
/// place with carriage returns (dpkg's "(Reading database ... 5%\r...") only
/// the last piece is kept; a CR before the line's end counts for nothing.
std::string last_line_pieces(const std::string& text);

/// The double-quoted form of the values of options.ini and of settings
/// export files: backslash and double quote are escaped by a backslash,
/// printable ASCII is copied, any other byte becomes "\x" and two lower-case
/// hexadecimal digits. Not shell quoting.
std::string escape_quoted(const char* data, std::size_t length);
/// escape_quoted of a whole text.
std::string quote_string(const std::string& text);

/// The text as one word of a POSIX shell command line: enclosed in single
/// quotes, each single quote written as '\''. The only form in which a value
/// from outside the program enters a command line. A text holding a NUL byte
/// cannot be passed to a command and is an internal error.
std::string shell_quote(const std::string& text);

/// The text with a backslash before each of . ^ $ | ( ) [ ] { } * + ? and \,
/// so that a regular expression matches it literally.
std::string escape_regex(const std::string& text);
