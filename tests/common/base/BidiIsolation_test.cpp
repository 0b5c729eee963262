// Left-to-right runs inside the texts of a right-to-left language: commands,
// options, addresses and paths are isolated so that they show in their own
// order; lines without a right-to-left letter (example command lines), the
// language's own words and the texts of other languages stay as they are.
#include "common/base/BidiIsolation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"

namespace {

const std::string FSI = "\u2068", PDI = "\u2069";

std::string isolated(const std::string& run) { return FSI + run + PDI; }

TEST(BidiIsolation, RunsOfAMessageText) {
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } rows[] = {
        {"a quoted option", "תן ל-'--source' כתובת", "תן ל-" + isolated("'--source'") + " כתובת"},
        {"a quoted command of two words", "הפעל 'deckwright --query-status' כדי",
         "הפעל " + isolated("'deckwright --query-status'") + " כדי"},
        {"a bare option before a full stop", "ראה --help-options.",
         "ראה " + isolated("--help-options") + "."},
        {"a bare option", "השתמש --source כדי", "השתמש " + isolated("--source") + " כדי"},
        {"a direction mark before an option", "ב-\u200e--target.",
         "ב-\u200e" + isolated("--target") + "."},
        {"an address", "ממקור http://127.0.0.1:80/products.inf3.",
         "ממקור " + isolated("http://127.0.0.1:80/products.inf3") + "."},
        {"a path", "התיקייה /var/cache/apt/archives מלאה",
         "התיקייה " + isolated("/var/cache/apt/archives") + " מלאה"},
        {"a quoted place", "הקובץ '%s' חסר", "הקובץ " + isolated("'%s'") + " חסר"},
        {"a bare place", "הקובץ %s חסר", "הקובץ %s חסר"},
        {"a quoted Hebrew word", "המילה 'שלום' כאן", "המילה 'שלום' כאן"},
        {"an example line", "דוגמה:\n  install vexon --source URL\nסוף",
         "דוגמה:\n  install vexon --source URL\nסוף"},
        {"an Arabic sentence", "استخدم '--source' هنا", "استخدم " + isolated("'--source'") + " هنا"},
        {"no right-to-left letter", "Give '--source' a URL", "Give '--source' a URL"},
        {"an unclosed quote", "הקובץ 'abc חסר", "הקובץ 'abc חסר"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.shown, bidi::isolateRuns(row.text)) << row.what;
}

TEST(BidiIsolation, ValuesFilledIn) {
    const struct {
        std::string value;
        std::string shown;
    } rows[] = {
        {"http://127.0.0.1/products.inf3", isolated("http://127.0.0.1/products.inf3")},
        {"/var/cache/apt/archives/", isolated("/var/cache/apt/archives/")},
        {"vx-base 18.0.1-1", isolated("vx-base 18.0.1-1")},
        {"first line\nsecond line", "first line\nsecond line"},
        {"מוצר", "מוצר"},
        {"", ""},
        {"...", "..."},
    };
    for (const auto& row : rows) EXPECT_EQ(row.shown, bidi::isolateValue(row.value)) << row.value;
}

// Which places of a text stand alone in quotes, for as many values as are
// given: places beyond the values, and values beyond the places, count for
// nothing; a place at either end of the text and two places side by side.
TEST(BidiIsolation, QuotedPlaces) {
    using Places = std::vector<bool>;
    const struct {
        std::string text;
        std::size_t values;
        Places quoted;
    } rows[] = {
        {"run '%s' now", 1, {true}},
        {"run \"%s\" now", 1, {true}},
        {"run %s now", 1, {false}},
        {"run '%s now", 1, {false}},
        {"run '%s\" now", 1, {false}},
        {"run '%s'", 1, {true}},
        {"'%s' runs", 1, {true}},
        {"%s%s '%s'", 3, {false, false, true}},
        {"'%s' and %s", 1, {true}},
        {"no place", 2, {false, false}},
        {"'%s' alone", 3, {true, false, false}},
        {"", 0, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.quoted, bidi::quotedPlaces(row.text, row.values)) << row.text;
}

// The catalogue isolates the runs of the Hebrew and Arabic texts and the
// values filled into them; other languages show their texts as written.
TEST(BidiIsolation, TheCatalogueOfARightToLeftLanguage) {
    const std::string source = "relative/mirror";
    for (const char* code : {"he_IL", "ar", "ar_EG"}) {
        Messages::setLocale(code);
        EXPECT_TRUE(Messages().rightToLeft()) << code;
        const std::string text = format_message("err_source_not_absolute", source);
        EXPECT_NE(std::string::npos, text.find(isolated("'--source'"))) << code << ": " << text;
        // Quoted in the text, the value is isolated with its quotes.
        EXPECT_NE(std::string::npos, text.find(isolated("'" + source + "'")))
            << code << ": " << text;
        // A command named in quotes is copied from between them as it runs.
        const std::string command = "deckwright upgrade vexon vexon-18.1";
        const std::string cut = format_message("status_installation_cut_by", command);
        EXPECT_NE(std::string::npos, cut.find(isolated("'" + command + "'")))
            << code << ": " << cut;
        const std::string path = "/var/cache/apt/archives/";
        const std::string full = format_message("err_download_folder_full", path);
        EXPECT_NE(std::string::npos, full.find(isolated(path))) << code << ": " << full;
    }
    for (const char* code : {"de_DE", "en_US"}) {
        Messages::setLocale(code);
        EXPECT_FALSE(Messages().rightToLeft()) << code;
        const std::string text = format_message("err_source_not_absolute", source);
        EXPECT_EQ(std::string::npos, text.find(FSI)) << code << ": " << text;
        EXPECT_NE(std::string::npos, text.find(source)) << code << ": " << text;
    }
}

}  // namespace
