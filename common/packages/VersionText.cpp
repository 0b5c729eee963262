// The bytes of a version text, inside the object when short, always followed by a NUL.
#include "common/packages/VersionText.h"

#include <cstring>

#include "common/packages/VersionTextCopy.h"

namespace {

/// A fresh heap copy of text with a NUL byte after it.
char* heapCopy(std::string_view text) {
    char* const bytes = new char[text.size() + 1];
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    return bytes;
}

}  // namespace

VersionText::VersionText(std::string_view text) : inline_{} { assign(text); }

VersionText::VersionText(const VersionText& other) : size_(other.size_) {
    if (isInline())
        std::memcpy(inline_, other.inline_, kInline);
    else
        heap_ = heapCopy(other.view());
}

VersionText::Marks VersionText::assign(std::string_view text) {
    char* const old = isInline() ? nullptr : heap_;
    Marks marks;
    if (text.size() < kInline) {
        if (!copyShort(text, inline_, nullptr, &marks)) {
            std::memset(inline_, 0, kInline);
            if (!text.empty()) std::memcpy(inline_, text.data(), text.size());
        }
    } else {
        heap_ = heapCopy(text);
    }
    size_ = text.size();
    delete[] old;
    return marks;
}
