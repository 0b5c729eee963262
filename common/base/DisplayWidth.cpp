// How many terminal columns a UTF-8 text takes, measured under a UTF-8 classification of
// its own whatever the process locale.
#include "common/base/DisplayWidth.h"

#include <locale.h>
#include <wchar.h>

#include <algorithm>
#include <cwchar>

namespace {

/// A UTF-8 character classification, made once and kept for the process;
/// null when the system has none.
locale_t utf8Classification() {
    static const locale_t classification = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
            if (locale_t made = ::newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0)))
                return made;
        return static_cast<locale_t>(0);
    }();
    return classification;
}

/// Makes a locale the calling thread's own for its lifetime and puts the
/// previous one back afterwards (the process locale stays untouched).
class ThreadLocale {
  public:
    explicit ThreadLocale(locale_t locale) : previous_(::uselocale(locale)) {}
    ~ThreadLocale() { ::uselocale(previous_); }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

  private:
    locale_t previous_;
};

/// Characters of a UTF-8 text: bytes that are not 10xxxxxx.
std::int64_t characters(const std::string& text, std::size_t end) {
    std::int64_t count = 0;
    for (std::size_t i = 0; i < end; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::int64_t displayWidth(const std::string& text) {
    const std::size_t end = std::min(text.find('\0'), text.size());
    const locale_t utf8 = utf8Classification();
    if (!utf8) return characters(text, end);

    const ThreadLocale in_utf8(utf8);
    std::mbstate_t state{};
    std::int64_t width = 0;
    for (std::size_t i = 0; i < end;) {
        wchar_t c = 0;
        const std::size_t length = std::mbrtowc(&c, text.data() + i, end - i, &state);
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) ||
            length == 0) {
            // A broken or cut sequence: one replacement character per byte.
            state = std::mbstate_t{};
            ++width;
            ++i;
            continue;
        }
        const int columns = ::wcwidth(c);
        width += columns > 0 ? columns : 0;
        i += length;
    }
    return width;
}
