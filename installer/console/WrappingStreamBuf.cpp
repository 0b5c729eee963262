// The console's output broken into lines that fit the terminal, at word boundaries (between
// characters of East Asian scripts).
#include "installer/console/WrappingStreamBuf.h"

#include <utility>

#include "common/base/DisplayWidth.h"

namespace wrapping_stream_buf {

/// The number of bytes of the UTF-8 character that starts with lead; 1 for
/// a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    // C0, C1 and F5 to FF begin no valid UTF-8 character; like ASCII and stray continuation bytes
    // they fall through to 1.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace wrapping_stream_buf

void WrappingStreamBuf::restartLine() {
    // The pending word still belongs to the old line, so it is placed before the column is reset.
    placeWord();
    blanks_.clear();
    column_ = 0;
    afterWide_ = false;
    afterBlank_ = false;
}

void WrappingStreamBuf::startCollecting() {
    // Flushes before the switch, so earlier output goes to the target and not into the page.
    sync();
    collecting_ = true;
    collected_.clear();
}

std::string WrappingStreamBuf::takeCollected() {
    // Word and blanks are placed while collecting is still on; otherwise they would go to the
    // target instead of the page.
    placeWord();
    placeBlanks();
    collecting_ = false;
    std::string page;
    page.swap(collected_);
    return page;
}

// No put area is set, so output arrives here byte by byte. The bytes of a longer character gather
// until it is complete: for E4 B8 AD the first sets a length of 3 and the third passes the whole
// to put().
WrappingStreamBuf::int_type WrappingStreamBuf::overflow(int_type c) {
    using namespace wrapping_stream_buf;
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const unsigned char byte = static_cast<unsigned char>(traits_type::to_char_type(c));
    if (!partial_.empty()) {
        if (continuation(byte)) {
            partial_ += static_cast<char>(byte);
            if (partial_.size() == partialLength_) put(std::exchange(partial_, std::string()));
            return c;
        }
        // A cut sequence: its bytes go on as they came.
        put(std::exchange(partial_, std::string()));
    }
    const std::size_t length = sequenceLength(byte);
    if (length == 1) {
        put(std::string(1, static_cast<char>(byte)));
    } else {
        partial_.assign(1, static_cast<char>(byte));
        partialLength_ = length;
    }
    return c;
}

int WrappingStreamBuf::sync() {
    // A flush does not wait for the rest of a character; what has come is passed on as it is.
    if (!partial_.empty()) put(std::exchange(partial_, std::string()));
    placeWord();
    placeBlanks();
    if (collecting_) return 0;
    return target_->pubsync();
}

void WrappingStreamBuf::put(const std::string& character) {
    if (character == "\n") {
        placeWord();
        placeBlanks();
        emit(character);
        column_ = 0;
        afterWide_ = false;
        afterBlank_ = false;
        return;
    }
    if (character == " " || character == "\t") {
        placeWord();
        // Blanks are held back until the next word shows whether the line breaks there, in which
        // case they are dropped.
        blanks_ += character;
        return;
    }
    const std::int64_t columns = displayWidth(character);
    if (columns >= 2) {
        // A character of a script written without blanks: a line may break
        // before it and after it.
        placeWord();
        word_ = character;
        wordWidth_ = columns;
        wideWord_ = true;
        // The first call closed the narrow word before this character; this one places the
        // character itself, so nothing joins it.
        placeWord();
        return;
    }
    word_ += character;
    wordWidth_ += columns;
}

void WrappingStreamBuf::placeWord() {
    if (word_.empty()) return;
    std::int64_t end = column_;
    // A tab runs to the next multiple of 8: from column 5 to 8, from column 8 to 16.
    for (char c : blanks_) end = c == '\t' ? end / 8 * 8 + 8 : end + 1;
    const std::int64_t blanks = end - column_;
    // A word flushed in two halves has neither blank nor wide character between them, so the
    // second half stays joined to the first.
    const bool breakAllowed = !blanks_.empty() || afterBlank_ || wideWord_ || afterWide_;
    // With width 80, column 76 and one blank, a word of 3 columns ends at 80 and fits, while one
    // of 4 breaks the line. At column 0 no break is made, as it would only leave an empty line.
    if (width_ > 0 && column_ > 0 && breakAllowed && column_ + blanks + wordWidth_ > width_) {
        emit("\n");
        column_ = 0;
    } else {
        emit(blanks_);
        column_ += blanks;
    }
    blanks_.clear();
    emit(word_);
    column_ += wordWidth_;
    // The terminal itself breaks what is wider than the line.
    if (width_ > 0 && column_ > width_) column_ %= width_;
    afterWide_ = wideWord_;
    afterBlank_ = false;
    word_.clear();
    wordWidth_ = 0;
    wideWord_ = false;
}

void WrappingStreamBuf::placeBlanks() {
    if (blanks_.empty()) return;
    std::int64_t end = column_;
    for (char c : blanks_) end = c == '\t' ? end / 8 * 8 + 8 : end + 1;
    if (width_ <= 0 || end <= width_) {
        emit(blanks_);
        column_ = end;
        // The blanks are out and blanks_ is emptied below, so this flag is what still allows a
        // break before the next word.
        afterBlank_ = true;
    }
    blanks_.clear();
}

void WrappingStreamBuf::emit(const std::string& text) {
    if (text.empty()) return;
    if (collecting_) {
        collected_ += text;
    } else {
        target_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    }
}
