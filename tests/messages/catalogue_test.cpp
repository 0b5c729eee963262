// The message sets of every language: the English units and the checker of
// the translated units, what the catalogue shows for each language, and how
// the callers format the English texts. An empty translated unit means "not
// translated yet" and shows English.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "tests/messages/TranslationChecker.h"
#include "tests/support/MessageLanguages.h"

namespace {

using translation::MessageSet;

// Collects the keys of all sets into one pool, so a key that stands in two sets is caught as well
// as a wrong count inside one set.
TEST(CatalogueTest, EnglishSetsHaveTheirKeysOnceAndTheirPlaceholders) {
    std::set<std::string> all;
    std::size_t english_only = 0;
    for (const translation::SetShape& shape : translation::setShapes()) {
        const MessageMap& texts = translation::englishTexts(shape.set);
        EXPECT_EQ(shape.english_keys, texts.size()) << shape.name;
        EXPECT_EQ(shape.translated_keys, translation::translatedKeys(shape.set).size())
            << shape.name;
        for (const auto& entry : texts) {
            // insert() returns false in `second` when an earlier set already brought the key, so
            // the failure names the key on its second appearance.
            EXPECT_TRUE(all.insert(entry.first).second) << entry.first << " is in two sets";
            // Adds 1 for a key on the English-only list and 0 otherwise. A listed name that no set
            // holds is not counted, so the total below also drops when such a text is renamed or
            // removed.
            english_only += translation::englishOnlyKeys().count(entry.first);
        }
    }
    // Exact totals: adding or removing a text means changing this number as well as its set's
    // shape. Of the 711 keys 27 stay English-only, which leaves 684 for each language to
    // translate.
    EXPECT_EQ(711u, all.size());
    EXPECT_EQ(27u, english_only);
    // rfind(prefix, 0) can match only at position 0, so it tests for a prefix: "err_lock_get"
    // gives 0, while a key with "err_" further in gives npos.
    for (const auto& entry : translation::englishTexts(MessageSet::ERROR))
        EXPECT_TRUE(entry.first.rfind("err_", 0) == 0 || entry.first.rfind("param_", 0) == 0)
            << entry.first;
    for (const auto& entry : translation::englishTexts(MessageSet::WEB))
        EXPECT_EQ(0u, entry.first.rfind("web_", 0)) << entry.first;
}

TEST(CatalogueTest, EnglishTextsKeepTheRulesAndTheTablesFitThem) {
    // Comparing the described findings with an empty string, rather than testing a flag, makes a
    // failure print every finding.
    EXPECT_EQ("", translation::describe(translation::TranslationChecker().checkEnglish()));
}

TEST(CatalogueTest, ScriptStringsAndUnescapedTextsAreTheKeysThePagesUse) {
    EXPECT_EQ(13u, translation::scriptStringKeys().size());
    EXPECT_EQ(4u, translation::cancelConfirmKeys().size());
    // The confirm questions must be a subset of the script strings: 4 of the 13.
    for (const std::string& key : translation::cancelConfirmKeys())
        EXPECT_EQ(1u, translation::scriptStringKeys().count(key)) << key;
    std::size_t unescaped = 0;
    for (const translation::SetShape& shape : translation::setShapes())
        for (const auto& entry : translation::englishTexts(shape.set))
            unescaped += translation::insertedUnescaped(entry.first);
    // A text that starts or stops being inserted unescaped changes this sum of 25, so the change
    // has to be made here on purpose.
    EXPECT_EQ(22u + 3u, unescaped);  // the setting checks, two examination texts, one warning
}

// ---------------------------------------------------------------------------
// Every language passes the checker.

class LanguageCheckTest : public ::testing::TestWithParam<std::string> {};

// Runs once per translated language code, so a broken rule in one language does not hide the
// findings of another.
TEST_P(LanguageCheckTest, UnitsKeepEveryRule) {
    const MessageLanguage& language = messageLanguage(GetParam());
    EXPECT_EQ("", translation::describe(translation::TranslationChecker().checkLanguage(language)));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageCheckTest,
                         ::testing::ValuesIn(translatedLanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // The code becomes the end of the test's name. GoogleTest accepts
                             // only letters, digits and underscores there, and no name twice;
                             // "hu_HU" and "ar" fit, "hu_HU.UTF-8" would not.
                             return info.param;
                         });

TEST(CatalogueTest, EveryLanguageShowsItsTextsOverEnglish) {
    // Takes the first row of the language table as English, as do the later uses of front();
    // reordering that table would break these tests.
    const std::set<std::string> english_keys = [] {
        std::set<std::string> keys;
        for (const auto& entry : expectedTexts(messageLanguages().front()))
            keys.insert(entry.first);
        return keys;
    }();
    for (const MessageLanguage& language : messageLanguages()) {
        // The locale is shared by the whole process and stays at the last language after this
        // loop, which is why later tests that read the current catalogue set "en_US" first.
        Messages::setLocale(language.code);
        EXPECT_EQ(std::string(language.code) + ".UTF-8", Messages().getLocale());
        const MessageMap expected = shownTexts(language);
        // Equal sizes, together with at() below finding each English key, prove that the key sets
        // are the same. A missing key makes at() throw, which fails the test.
        EXPECT_EQ(english_keys.size(), expected.size()) << language.code;
        for (const std::string& key : english_keys)
            EXPECT_EQ(expected.at(key), Messages().get(key)) << language.code << " " << key;
        // Compared with the English row itself, not with this language's expected map, so a wrong
        // fallback in that map cannot confirm itself.
        for (const std::string& key : translation::englishOnlyKeys())
            EXPECT_EQ(expectedTexts(messageLanguages().front()).at(key), Messages().get(key))
                << language.code << " " << key;
        // This sentence is empty on purpose, and an empty result must not be replaced by its key
        // or another text.
        EXPECT_EQ("", Messages().get("error_rep_none")) << language.code;
    }
}

// ---------------------------------------------------------------------------
// The English texts as their callers format them.

struct FormatCase {
    const char* key;
    // Fed in this order, one for each value the text takes. boost::format throws by default on too
    // many values, and on too few when str() is called, so the list length checks the placeholders
    // too.
    std::vector<const char*> args;
    const char* expected;
};

TEST(CatalogueTest, EnglishTextsFormatAsTheirCallersExpect) {
    Messages::setLocale("en_US");
    const FormatCase cases[] = {
        {"err_exec_non_zero",
         {"ls /x", "2"},
         "The external command 'ls /x' exited with non-zero status 2."},
        {"err_no_debpartver", {}, "An internal error occurred in DebVersion, line <line number>"},
        {"err_lock_get", {}, "Failed to lock the file <file name> due to system error."},
        {"usage_selector",
         {"vexon", "12.5.30", "VEXON_12_5_30"},
         "Each SELECTOR is one of the following:\n  product ID,       e.g. 'vexon'\n"
         "  release tier,     e.g. 'stable' or 'all' for no tier filter\n"
         "  release version,  e.g. '12.5.30'\n  release ID,       e.g. 'VEXON_12_5_30'\n\n"
         "Use the 'list' command to check which selectors are valid.\n"},
        {"web_releases_no_avail",
         {"Debian 12 x86_64"},
         "There are no products for your operating system<br>( Debian 12 x86_64 ) available<br> "
         "from the selected source.<br><br>You can try <a href=\"preferences.html\">using another "
         "source</a>.<br>"},
        {"web_components_group_hint_selected", {}, "(#{selected} of #{total} selected)"},
        {"web_iup_cancel_confirm", {}, "Product installation was not finished.\\nCancel anyway?"},
        {"download_total_progress", {"1", "3"}, "(1 of 3) "},
        {"download_retry_progress", {"1", "3"}, " (retry 1 of 3)"},
        {"install_remove", {}, "Removing the package "},
        {"webinterface_exit_by_timeout",
         {},
         " Vexon Installer was closed because of a long period of inactivity."},
        {"error_rep_none", {}, ""},
    };
    // Texts without values go through boost::format as well, so a stray directive in them would
    // show up here.
    for (const FormatCase& c : cases) {
        boost::format format(Messages().get(c.key));
        for (const char* arg : c.args) format % arg;
        EXPECT_EQ(c.expected, format.str()) << c.key;
    }
    // The component lookup joins two texts; the blank between them is the first one's.
    boost::format joined(Messages().get("err_comps_not_found") +
                         Messages().get("err_comps_not_found_use_list"));
    // The two texts are joined before parsing, so a single value fills the whole sentence.
    EXPECT_EQ(
        "The following product component(s) were not found: x, y. Use the 'list' command to "
        "check the names of available components.",
        (joined % "x, y").str());
}

TEST(CatalogueTest, CommandHelpJoinsItsTextsAndFillsTheExampleValues) {
    const MessageMap english = expectedTexts(messageLanguages().front());
    const auto help = [&](const std::string& command) {
        for (const translation::CommandHelp& h : translation::commandHelps())
            if (command == h.command) {
                boost::format format(translation::joinCommandHelp(h, english));
                // The XOR clears one bit of the full mask. All three sample values are fed to
                // every help, though many use fewer, so surplus values must not throw; malformed
                // directives and missing values still do.
                format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
                // The order fixes the numbers: %1% is the product ID (vexon), %2% the version
                // (12.5.30), %3% the release ID (VEXON_12_5_30).
                return (format % translation::kSampleProductId % translation::kSampleVersion %
                        translation::kSampleReleaseId)
                    .str();
            }
        // An unknown command yields a text that the checks below do not match, so they fail
        // instead of reading a missing entry.
        return std::string("no such command");
    };
    EXPECT_EQ(10u, translation::commandHelps().size());
    // This help is one text without values, so it comes out exactly as stored.
    EXPECT_EQ(english.at("usage_cmd_version"), help("version"));
    // first text, an empty line, then the others one after another
    const std::string update = help("update");
    // Position 0 means the help starts with this. The first text is compared unformatted, which
    // works only while it holds no placeholder.
    EXPECT_EQ(0u, update.find(english.at("usage_cmd_update") + "\n\nPRODUCT is a product ID "
                                                               "selector, e.g. 'vexon'.\n"));
    EXPECT_NE(std::string::npos, update.find(".\n\nExamples:\n"));
    // "%1%" may be used more than once
    EXPECT_NE(std::string::npos, update.find("    update vexon\n"));
    EXPECT_NE(std::string::npos, update.find("'vexon' product"));
    const std::string upgrade = help("upgrade");
    // The two examples cover both ways to name a release: product with version, and release ID
    // alone.
    EXPECT_NE(std::string::npos, upgrade.find("    upgrade vexon 12.5.30\n"));
    EXPECT_NE(std::string::npos, upgrade.find("    upgrade VEXON_12_5_30\n"));
    EXPECT_NE(std::string::npos, help("add").find("--components postfix,dovecot\n\nPRODUCT is"));
}

TEST(CatalogueTest, ErrorReportSentencesWithEnglishTexts) {
    Messages::setLocale("en_US");
    // No message is streamed into this error, so its report starts with the line break that would
    // follow one.
    error internal = error::internal();
    EXPECT_EQ(
        "\nNot all packages were installed.\n"
        "Visit https://support.example.com/vexon/ to search for a solution.",
        internal.report());
    // With the state unset, an empty line stands where the state sentence would be, and
    // SUPPORT_NONE leaves out the closing "Visit" line.
    error retry = error::system(error::REPEAT_MAY_HELP, error::STATE_UNSET, error::SUPPORT_NONE);
    retry << "x";
    EXPECT_EQ(
        "x\n\nPlease try to install packages again later.\nPlease resolve this issue and try "
        "to install the packages again.",
        retry.report());
    // REPEAT_USELESS drops the advice to try later but keeps the request to resolve the issue; the
    // unsure state brings two lines, the warning and the services check.
    error unsure = error::packages(error::REPEAT_USELESS, error::STATE_UNSURE);
    unsure << "y";
    EXPECT_EQ(
        "y\nWarning! Not all packages were installed.\nPlease check if your system services "
        "are operable.\nPlease resolve this issue and try to install the packages again.\n"
        "Visit https://support.example.com/vexon/ to search for a solution.",
        unsure.report());
}

// Texts a native reader's review found saying something else than English
// ("Delete it anyway?" for "Cancel anyway?", advice about a configuration
// option that no longer exists), or clumsy, as they read now.
TEST(CatalogueTest, ReviewedTextsAsTheReviewLeftThem) {
    // Whole texts, so any rewording must be repeated here. The "\\n" is a backslash and an "n" in
    // the stored text, not a line break.
    const struct {
        const char* language;
        const char* key;
        const char* text;
    } rows[] = {
        {"hu_HU", "web_install_cancel_confirm",
         "Nem fejeződött be a termék telepítése.\\nMégis megszakítja?"},
        {"hu_HU", "web_iup_cancel_confirm",
         "Nem fejeződött be a termék telepítése.\\nMégis megszakítja?"},
        {"hu_HU", "web_ac_cancel_confirm",
         "Nem fejeződött be az összetevők hozzáadása vagy eltávolítása.\\nMégis megszakítja?"},
        {"hu_HU", "web_components_deps_remove_outtro",
         "A telepítő ezeket az összetevőket is eltávolítja. Szeretné folytatni?"},
        {"ro_RO", "web_enable_source_edit_hint",
         "Pentru a folosi o altă sursă, porniți din nou programul de instalare cu acea sursă în "
         "linia sa de comandă."},
        {"uk_UA", "web_enable_source_edit_hint",
         "Щоб використати інше джерело, запустіть інсталятор знову, вказавши це джерело в його "
         "командному рядку."},
        {"el_GR", "err_opt_need_prod_id",
         "Καθορίστε το προϊόν που θέλετε να αλλάξετε προσθέτοντας τον επιλογέα αναγνωριστικού "
         "προϊόντος στη γραμμή εντολών. Τα ακόλουθα προϊόντα είναι εγκατεστημένα αυτή τη στιγμή: "
         "%s."},
    };
    // Reads the units by language code, so the current locale plays no part.
    for (const auto& row : rows)
        EXPECT_EQ(row.text, ownTexts(row.language).at(row.key)) << row.language << " " << row.key;

    // Only these parts of longer texts are fixed; the rest may change freely. The French one ends
    // in a real line break, so it also fixes where that line wraps.
    const struct {
        const char* language;
        const char* key;
        const char* part;
    } parts[] = {
        {"nl_NL", "usage_console", "Opties voor de interactieve console-interface:"},
        {"fi_FI", "question_show_settings",
         "Haluatko nähdä asennusohjelman nykyiset asetukset ja ohjeet niiden muuttamiseen?"},
        {"fr_FR", "usage_web", "Fournit l'assistant web en HTTP simple, sans\n"},
    };
    for (const auto& row : parts)
        EXPECT_NE(std::string::npos, ownTexts(row.language).at(row.key).find(row.part))
            << row.language << " " << row.key;
    // The update mode's question stays as its convention quotes it.
    EXPECT_NE(std::string::npos,
              ownTexts("hu_HU").at("web_uc_cancel_confirm").find("\\nMégis törli?"));
}

}  // namespace
