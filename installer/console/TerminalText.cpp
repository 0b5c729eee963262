// Texts from outside made fit for the terminal: control characters shown, never sent.
#include "installer/console/TerminalText.h"

#include <cstdio>

// Copies the text byte by byte in one pass, swapping control bytes for printable forms; other
// multi-byte characters pass through one byte at a time.
std::string terminal_text(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\t') {
            shown += static_cast<char>(c);
        } else if (c < 0x20) {
            shown += '^';
            // ESC, 0x1b, becomes 0x5b, which is "[".
            shown += static_cast<char>(c + 0x40);
        } else if (c == 0x7f) {
            shown += "^?";
        } else if (c == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            char code[16];
            // After the lead byte 0xc2 the second byte equals the code point: c2 9b is U+009B.
            std::snprintf(code, sizeof code, "<U+%04X>",
                          static_cast<unsigned>(static_cast<unsigned char>(text[i + 1])));
            shown += code;
            // Skips the second byte, which would otherwise follow raw.
            ++i;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}
