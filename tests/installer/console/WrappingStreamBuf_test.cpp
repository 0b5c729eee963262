// Console output broken into lines of the screen's width: between words,
// between East Asian characters, by columns rather than bytes.
#include "installer/console/WrappingStreamBuf.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "installer/console/ConsoleIo.h"

namespace {

/// text written to a console of width columns, in one piece or byte by byte.
std::string broken(const std::string& text, int width, bool bytewise = false) {
    std::istringstream in;
    std::ostringstream out;
    ConsoleIo io(in, out, -1, width);
    if (bytewise) {
        // Writing single bytes splits a multi-byte character over several writes, so its width can
        // be known only once its last byte has come.
        for (char c : text) io.out() << c;
    } else {
        io.out() << text;
    }
    // Text may be held back until it is clear whether a break goes before it; out is complete only
    // after the flush.
    io.out().flush();
    return out.str();
}

TEST(WrappingStreamBuf, BreaksLinesWhereTheScreenNeedsIt) {
    struct Case {
        const char* what;
        std::string text;
        // Counted in columns, not bytes: "日本語" is nine bytes but fills exactly 6 columns. 0 turns
        // the breaking off.
        int width;
        // At width 7, "one two" fills the line and "three" no longer fits, so the line break takes
        // the place of the blank between them.
        std::string expected;
    } cases[] = {
        {"between words, the blank dropped", "one two three", 7, "one two\nthree"},
        {"a line that fits exactly", "one two", 7, "one two"},
        {"lines of the text keep their breaks", "abc def\nghi jkl", 7, "abc def\nghi jkl"},
        {"runs of blanks go at a break", "one    two", 5, "one\ntwo"},
        {"a word wider than the line stays whole", "a verylongword b", 5, "a\nverylongword b"},
        {"two columns for each wide character", "日本語のテキスト", 6, "日本語\nのテキ\nスト"},
        {"a Latin word among wide characters", "日本Vexon語", 6, "日本\nVexon\n語"},
        {"combining marks take no column",
         "e\xcc\x81"
         "e\xcc\x81 x",
         4,
         "e\xcc\x81"
         "e\xcc\x81 x"},
        {"no width, no breaks", "one two three", 0, "one two three"},
        {"the blank after a prompt stays", "Select an action [F/q]: ", 40,
         "Select an action [F/q]: "},
        {"broken bytes count a column each", "\xff\xff\xff \xff", 4, "\xff\xff\xff\n\xff"},
        {"an overlong lead byte starts no character", "ab\xc0\x80"
                                                      "cd",
         4, "ab\xc0\x80"
            "cd"},
        {"a four-byte character is one wide character", "a\xf0\xa0\x80\x80"
                                                        "b",
         3, "a\xf0\xa0\x80\x80\nb"},
        {"Latin-1 text keeps its bytes", "caf\xe9 au lait", 0, "caf\xe9 au lait"},
        {"a tab goes to the next tab stop", "abc\tdef", 12, "abc\tdef"},
        {"a long word after blanks at the start of a line", "ab\n verylongword", 5,
         "ab\n verylongword"},
        {"a blank that ends at the width stays", "abc ", 4, "abc "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, broken(c.text, c.width)) << c.what;
        EXPECT_EQ(c.expected, broken(c.text, c.width, true)) << c.what << ", byte by byte";
    }
}

TEST(WrappingStreamBuf, AWordWrittenInPiecesIsNotBrokenInside) {
    std::istringstream in;
    std::ostringstream out;
    ConsoleIo io(in, out, -1, 10);
    // The first flush has already sent "78", so no break can be put before that word any more.
    // "90" fills the 10 columns, and "ab" runs on to column 12 because a word is not broken
    // inside.
    io.out() << "12345 78" << std::flush << "90" << std::flush << "ab";
    io.out().flush();
    EXPECT_EQ("12345 7890ab", out.str());
}

TEST(WrappingStreamBuf, AWordAfterBlanksAlreadyWrittenMayStillBreak) {
    std::istringstream in;
    std::ostringstream out;
    ConsoleIo io(in, out, -1, 10);
    // 4 columns are out and 9 more do not fit into 10. The break may still go before the new word,
    // but the blank is already written and stays at the end of its line.
    io.out() << "aaa " << std::flush << "bbbbbbbbb";
    io.out().flush();
    EXPECT_EQ("aaa \nbbbbbbbbb", out.str());
}

TEST(WrappingStreamBuf, APageIsKeptUntilTakenAndTheLineGoesOn) {
    std::istringstream in;
    std::ostringstream out;
    ConsoleIo io(in, out, -1, 10);
    // From here on output is gathered and does not reach out until the page is taken and written.
    io.startPage();
    io.out() << "title\nfirst second";
    EXPECT_EQ("", out.str());
    const std::string page = io.takePage();
    // The page comes back already broken, because "first second" needs 12 columns, and its last
    // word is there without a flush.
    EXPECT_EQ("title\nfirst\nsecond", page);
    // Writes the page without breaking it a second time. The count goes on from its last line:
    // "second" takes 6 columns and " 3rd" takes 4, which just fits into 10.
    io.writeBroken(page);
    io.out() << " 3rd";
    io.out().flush();
    EXPECT_EQ("title\nfirst\nsecond 3rd", out.str());
}

}  // namespace
