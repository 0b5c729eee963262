// Version texts in the RPM and Debian orderings. The input holds two texts
// separated by the first line feed. Sorting relies on the comparison being
// consistent: a version equals itself, and swapping the sides flips the sign.
#include <memory>

#include "common/base/error.h"
#include "common/packages/DebVersion.h"
#include "common/packages/Version.h"
#include "fuzz/FuzzInput.h"

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

template <class V>
void checkOrdering(const std::string& a, const std::string& b) {
    std::unique_ptr<V> left, right;
    try {
        left.reset(new V(a));
        right.reset(new V(b));
    } catch (const error&) {  // an empty text
        return;
    }
    FUZZ_CHECK(left->compare(*left) == 0);
    FUZZ_CHECK(right->compare(*right) == 0);
    FUZZ_CHECK(sign(left->compare(*right)) == -sign(right->compare(*left)));
    FUZZ_CHECK((*left < *right) == (*right > *left));
    std::unique_ptr<Version> copy(left->clone());
    FUZZ_CHECK(copy->compare(*left) == 0 && left->compare(*copy) == 0);
    left->toString();
}

/// The comparison of texts orders as the objects do, and a DebVersion holds
/// the fields a Version makes of the same text.
void checkDebianTexts(const std::string& a, const std::string& b) {
    FUZZ_CHECK(sign(DebVersion::compareTexts(a, b)) == -sign(DebVersion::compareTexts(b, a)));
    if (a.empty() || b.empty() || a[0] == '\0' || b[0] == '\0') return;
    const DebVersion left(a), right(b);
    FUZZ_CHECK(sign(DebVersion::compareTexts(a, b)) == sign(left.compare(right)));
    const Version plain(a);
    FUZZ_CHECK(left.getEpoch() == plain.getEpoch() && left.hasEpoch() == plain.hasEpoch());
    FUZZ_CHECK(left.getVersion() == plain.getVersion() && left.getRelease() == plain.getRelease());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzText(data, size);
    const std::size_t cut = text.find('\n');
    const std::string a = text.substr(0, cut);
    const std::string b = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    checkOrdering<Version>(a, b);
    checkOrdering<DebVersion>(a, b);
    checkDebianTexts(a, b);
    return 0;
}
