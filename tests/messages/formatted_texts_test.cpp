// How the language checks find where a caller's values landed in a filled
// text: a marker missed or made up would let a translation that drops or
// swaps a value pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/messages/FormattedTexts.h"

namespace {

using translation::markers;
using translation::valuesFor;

TEST(FilledTextMarkers, AreTheValuesInTheOrderTheyStand) {
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"", {}},
        {"no value here", {}},
        {"<S1>", {"<S1>"}},
        {"copied <S2> to <S1>.", {"<S2>", "<S1>"}},
        {"<P1> <V2> <R3>", {"<P1>", "<V2>", "<R3>"}},
        {"<S1><S2>", {"<S1>", "<S2>"}},
        {"<<S1>>", {"<S1>"}},
        {"<S12>", {"<S12>"}},
        // Not markers: no number, no end, another letter, a lower case one.
        {"<S>", {}},
        {"<S1", {}},
        {"a <S1 b>", {}},
        {"<X1>", {}},
        {"<s1>", {}},
        {"<", {}},
        {"<S", {}},
        {"<S1x>", {}},
        {"<1S>", {}},
        // A broken marker does not hide the next one.
        {"<S<S2>", {"<S2>"}},
        {"<S1<S2>", {"<S2>"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, markers(c.text)) << '"' << c.text << '"';
}

TEST(FilledTextMarkers, EachValueOfAnEnglishTextHasItsOwnMarker) {
    const struct {
        const char* english;
        std::vector<std::string> values;
        std::vector<std::string> landed;  ///< the markers of the filled text
    } cases[] = {
        {"nothing to fill", {}, {}},
        {"%s", {"<S1>"}, {"<S1>"}},
        {"from %s to %s: %s", {"<S1>", "<S2>", "<S3>"}, {"<S1>", "<S2>", "<S3>"}},
        {"100%% done", {}, {}},
        {"%2% of %1% (%3%)", {"<P1>", "<V2>", "<R3>"}, {"<V2>", "<P1>", "<R3>"}},
        // The command help may leave a value out.
        {"release %3% only", {"<P1>", "<V2>", "<R3>"}, {"<R3>"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.values, valuesFor(c.english)) << '"' << c.english << '"';
        EXPECT_EQ(c.landed, markers(translation::formatted(c.english, c.values)))
            << '"' << c.english << '"';
    }
}

}  // namespace
