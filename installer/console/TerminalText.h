#pragma once

#include <string>

/// A text from outside (catalogue, build files, a mirror's error) made fit
/// for the operator's terminal: control characters other than newline and
/// tab are shown in caret form ("^[" for ESC, "^?" for DEL), and the C1
/// controls of UTF-8 (U+0080 to U+009F) as "<U+009B>", so that no text can
/// move the cursor, change colours or talk to the terminal. Everything else,
/// invalid UTF-8 included, passes unchanged.
std::string terminal_text(const std::string& text);
