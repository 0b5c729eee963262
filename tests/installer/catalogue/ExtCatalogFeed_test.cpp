// The extension catalogue feed's document: items in code order, duplicates,
// and the items that are skipped while the others stay.
#include "installer/catalogue/ExtCatalogFeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/error.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

using ExtCatalog::Feed;

// Writes one feed item as JSON. The arguments go into the text unescaped, so a quote or a
// backslash in them would break the document instead of testing the item. The name is derived from
// the code, which lets a test see which item a name came from.
std::string item(const std::string& code, const std::string& version,
                 const std::string& release = "1",
                 const std::string& url = "https://ext.example/x.zip") {
    return R"({"code": ")" + code + R"(", "name": "Name of )" + code + R"(", "version": ")" +
           version + R"(", "release": ")" + release + R"(", "download_url": ")" + url + R"("})";
}

// Writes the items as "code=version " in the order of the container, with a blank after the last
// one too. An item of version 2 and release 1 under code a gives "a=2-1 ", and no items give an
// empty text.
std::string codes(const Feed::items_t& items) {
    std::string text;
    for (const auto& entry : items)
        text += entry.first + "=" + entry.second.version.toString() + " ";
    return text;
}

TEST(ExtCatalogFeedDocument, ItemsComeInCodeOrder) {
    TestLog log(TempDir().file("log"));
    const Feed::items_t items =
        Feed::parse("[" + item("b", "1") + "," + item("a", "2") + "," + item("c", "3") + "]");
    // The document has b, a, c, so the expected order can come only from sorting by code.
    EXPECT_EQ("a=2-1 b=1-1 c=3-1 ", codes(items));
    EXPECT_EQ("Name of a", items.at("a").name);
    EXPECT_EQ("https://ext.example/x.zip", items.at("a").download_url);
}

TEST(ExtCatalogFeedDocument, AnItemWithoutReleaseIsKept) {
    TestLog log(TempDir().file("log"));
    // The release is present but empty. The item stays, and its version is written without a dash:
    // "2", not "2-".
    EXPECT_EQ("e=2 ", codes(Feed::parse("[" + item("e", "2", "") + "]")));
}

TEST(ExtCatalogFeedDocument, EmptyArrayGivesNoItems) { EXPECT_TRUE(Feed::parse("[]").empty()); }

TEST(ExtCatalogFeedDocument, OfTwoItemsWithOneCodeTheHigherVersionStays) {
    TempDir dir;
    TestLog log(dir.file("log"));
    // Versions compare by number within each part: 10 is above 2, so 1.10 wins, although as plain
    // text "1.10" would sort before "1.2".
    EXPECT_EQ("x=1.10-1 ",
              codes(Feed::parse("[" + item("x", "1.2") + "," + item("x", "1.10") + "]")));
    EXPECT_NE(std::string::npos,
              log.text().find("Duplicate of extension (\"code\": \"x\") has been detected, "
                              "switched versions: 1.2-1 -> 1.10-1"));
    // The log must start afresh, or the duplicate line of the first document would make the last
    // check fail.
    log.restart();
    // With the higher version first nothing is replaced, so no switch is logged. The line reports
    // a replacement, not the mere presence of a duplicate.
    EXPECT_EQ("x=1.10-1 ",
              codes(Feed::parse("[" + item("x", "1.10") + "," + item("x", "1.2") + "]")));
    // With equal versions the first item stays, which the differing names make visible: "Name of
    // x" and not "second".
    const Feed::items_t equal = Feed::parse("[" + item("x", "1.0") + "," +
                                            R"({"code": "x", "name": "second", "version": "1.0",)"
                                            R"( "release": "1", "download_url": "http://b/"})" +
                                            "]");
    EXPECT_EQ("Name of x", equal.at("x").name);
    EXPECT_EQ(std::string::npos, log.text().find("Duplicate"));
}

TEST(ExtCatalogFeedDocument, BadItemsAreSkippedWithAnInfoLine) {
    // An item that must be dropped, with the reason shown when a check fails.
    struct Bad {
        const char* what;
        std::string item;
    };
    // Each row breaks one rule and is otherwise well formed. A version may be neither empty nor
    // contain a blank, a code may not be empty, hold a slash or start with a dot, and an address
    // needs http or https with something after the scheme. The last row has a value of the wrong
    // JSON kind, which must cost that item and not the whole document.
    const Bad bad[] = {
        {"no download_url", R"({"code": "m", "name": "M", "version": "1", "release": "1"})"},
        {"empty version", item("m", "")},
        {"blank in version", item("m", "1 2")},
        {"bad release", item("m", "1", "1;rm")},
        {"code with a slash", item("../m", "1")},
        {"code starting with a dot", item(".m", "1")},
        {"empty code", item("", "1")},
        {"ftp address", item("m", "1", "1", "ftp://ext.example/m.zip")},
        {"address with a blank", item("m", "1", "1", "https://ext.example/m 1.zip")},
        {"no address after the scheme", item("m", "1", "1", "https://")},
        {"an object as version",
         R"({"code": "m", "name": "M", "version": {"a": "1"}, "release": "1", "download_url": "http://e/"})"},
    };
    for (const Bad& one : bad) {
        TempDir dir;
        TestLog log(dir.file("log"));
        // The bad item stands between two good ones: a=1-1 shows that what was read before it is
        // kept, z=1-1 that reading goes on after it.
        const Feed::items_t items =
            Feed::parse("[" + item("a", "1") + "," + one.item + "," + item("z", "1") + "]");
        EXPECT_EQ("a=1-1 z=1-1 ", codes(items)) << one.what;
        EXPECT_NE(std::string::npos,
                  log.text().find("Failed to parse Extensions Catalog feed item: "))
            << one.what << ": " << log.text();
    }
}

// Nesting is counted outside texts only, an escaped quote staying inside its
// text: no text can lower the count and let deeper nesting reach the reader.
TEST(ExtCatalogFeedDocument, NestingDeeperThanSixtyFourIsRefused) {
    // Gives an array nested to the depth asked: nested(2) is "[[]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The third row has one outer array around 64 levels, so 65 in all. Its text holds an escaped
    // quote and 70 closing brackets: if the quote ended the text, or the brackets were counted,
    // the count would fall and the 65 levels would pass unnoticed.
    const struct {
        const char* what;
        std::string text;
        bool refused;
    } rows[] = {
        {"64 levels", nested(64), false},
        {"65 levels", nested(65), true},
        {"brackets and an escaped quote in a text",
         "[\"\\\"" + std::string(70, ']') + "\", " + nested(64) + "]", true},
    };
    for (const auto& row : rows) {
        TempDir dir;
        TestLog log(dir.file("log"));
        // Stays empty when the document is read. Only the nesting message counts below, so the row
        // with 64 levels asks no more than that the depth is accepted.
        std::string failure;
        try {
            Feed::parse(row.text);
        } catch (const error& e) {
            failure = e.message();
        }
        EXPECT_EQ(row.refused, failure.find("nesting too deep") != std::string::npos)
            << row.what << ": " << failure;
    }
}

TEST(ExtCatalogFeedDocument, TextThatIsNotJsonIsTheParseError) {
    // An empty text, a page of HTML, a document cut off after a key, and 200 brackets that never
    // close. All must end in the same kind of error, whatever stopped the reader.
    for (const std::string& text :
         std::vector<std::string>{"", "<html>404</html>", "[{\"code\": ", std::string(200, '[')}) {
        const error e = thrownError([&] { Feed::parse(text); });
        // Position 0 means that the message starts with the prefix, not that it merely contains
        // it.
        EXPECT_EQ(0u, e.message().find("Failed to parse Extensions Catalog feed: ")) << e.message();
        expectCodes(e, 4, 1, 1, 2, text);
    }
}

}  // namespace
