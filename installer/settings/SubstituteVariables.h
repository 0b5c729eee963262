#pragma once

#include <string>

/// The message language as a tag: the locale name up to its first ".", with
/// "_" as third character of a longer name turned into "-" ("de_DE.UTF-8"
/// gives "de-DE", "C" stays "C").
std::string locale_tag();

/// Replaces every "[LOCALE]" in text by locale_tag(). Scanning goes from
/// each "[" to the next "]"; other names stay as they are.
void substitute_variables(std::string& text);

/// The scan that substitute_variables does, with lookup answering the
/// replacement of a name (true) or leaving it (false).
template <class Lookup>
void substitute_placeholders(std::string& text, Lookup lookup) {
    std::string::size_type at = 0;
    for (;;) {
        const std::string::size_type open = text.find('[', at);
        if (open == std::string::npos) return;
        const std::string::size_type close = text.find(']', open + 1);
        if (close == std::string::npos) return;
        std::string value;
        if (!lookup(text.substr(open + 1, close - open - 1), value)) {
            at = close;
            continue;
        }
        text.replace(open, close - open + 1, value);
        // Resume at the last character inserted: an inserted text is not scanned again.
        at = value.empty() ? open : open + value.size() - 1;
        if (!value.empty() && text[at] == '[') ++at;
    }
}
