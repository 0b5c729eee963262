// The Hebrew catalogue: the texts that the Hebrew conventions quote and the
// direction marks at the places where Latin runs meet Hebrew. The checks that
// every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/HelpChecks.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/ScopedLocaleEnvironment.h"

namespace {

using translation::Match;
using translation::QuotedText;

// What the Hebrew conventions render otherwise than the common rules: the
// line of err_examine_stopped starts without the English blank, the source
// line ends in the prefix "from" that the source follows directly, the
// class of err_basepkg_noread is named by a Hebrew word, fork is named
// without parentheses, and the prefix "and" joins the answer letter N
// with a hyphen, which reads like an option name.
const translation::RegisterExpectations kHebrewRules([] {
    translation::Expectations rows;
    rows.edges.push_back({"he_IL", "err_examine_stopped", translation::Side::LEADING, "\n"});
    rows.edges.push_back({"he_IL", "source_product_source", translation::Side::TRAILING, ""});
    rows.exemptions.push_back({"he_IL", "err_basepkg_noread", "Package"});
    rows.exemptions.push_back({"he_IL", "err_exec_forkfail", "fork()"});
    rows.exemptions.push_back({"he_IL", "yesno_retry", "-N"});
    return rows;
}());

const MessageLanguage& hebrew() { return messageLanguage("he_IL"); }

using translation::PART;
using translation::WHOLE;

const std::string LRM = "\u200e", RLM = "\u200f";

// Texts and parts of texts that the Hebrew conventions give, byte for byte,
// or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kHebrewQuoted = {
    // Error texts
    {"err_installation_stopped_apt_error", WHOLE, "נכשלה הפעולה apt-get עם ההודעה הבאה:"},
    {"err_copy3", WHOLE, "לא ניתן להעתיק את הקובץ %s ל-%s מכיוון שכבר קיים קובץ בשם זה."},
    {"err_opt_unknown_command", WHOLE,
     "פקודה לא מוכרת: %s\nהשתמש בפקודה 'help' ללא ארגומנטים כדי לקבל את רשימת הפקודות הזמינות."},
    {"param_path_not_full", WHOLE, "הנתיב שצוין אינו מלא. ציין נתיב מלא."},
    {"err_lock_locked", WHOLE, "Vexon Installer פועל כבר."},
    {"err_examine_stopped", PART, "\nפתור"},
    {"err_basepkg_noread", PART, "'חבילות'"},
    {"err_exec_forkfail", PART, "פעולת fork נכשלה"},
    {"err_rc_param", PART, "אזהרה:"},
    {"err_rc_ignored", PART, "אזהרה:"},
    {"err_ssl_strong_recomended", PART, "אזהרה:"},
    {"err_basepkg_noread", PART, "שגיאה פנימית:"},
    {"err_bad_match_arg", PART, "שגיאה פנימית של המתקין:"},
    {"err_bad_semnum", PART, "ב-Lock"},
    {"err_mk5check", PART, "ה-MD5 checksum"},
    {"err_examine_launch_failed", PART, "קובץ ה-Script"},
    {"err_unkn_option", PART, "אתה"},
    {"err_ssl_strong_recomended", PART, "אתה"},
    // the source file, function and class names as the English text writes them
    {"err_undef_wmode", WHOLE, "שגיאה פנימית ב-main.cpp, שורה 348: מצב פעולה לא ידוע.",
     "שגיאה פנימית ב-main, שורה 348: מצב פעולה לא ידוע.",
     "the English text names the source \"main\", not \"main.cpp\""},
    {"err_bad_match_arg", PART, "Regexp.cpp:match()\u200e, שורה 31).",
     "Regexp:match()\u200e, שורה 31).",
     "the English text names the source \"Regexp:match()\", not \"Regexp.cpp:match()\""},
    {"err_bad_semnum", PART, "ב-Lock.cpp", "ב-Lock,",
     "the English text names the source \"Lock\", not \"Lock.cpp\""},
    // entities are plain characters in error texts, which the console shows as written
    {"err_lock_get", PART, "\u200e&lt; file name&gt;\u200e", "\u200e< file name>\u200e",
     "an HTML entity in a plain error text would show as \"&lt;\" on the console"},
    {"err_no_debpartver", PART, "\u200e&lt; line number&gt;\u200e", "\u200e< line number>\u200e",
     "an HTML entity in a plain error text would show as \"&lt;\" on the console"},

    // Console and web texts
    {"Deckwright", WHOLE, "מתקין Vexon"},
    {"yesno_retry", WHOLE, "הקלד Y עבור 'כן' ו-N עבור 'לא'"},
    {"wizard_legend_q_quit", WHOLE, "(Q) בטל התקנה"},
    {"source_product_source", WHOLE, " התקן מוצרים מ-"},
    {"download_total_progress", WHOLE, "(%s מתוך %s)\u200f "},
    {"question_continue", PART, "\u200f\u200fה"},
    {"web_continue", PART, "\u200f\u200fה"},
    {"web_progress_waiting", PART, "\u200f\u200fמ"},
    {"web_password", PART, "\u200fס"},
    {"web_proxy_auth", WHOLE, "\u202bמחייב אימות\u202c"},
    {"web_mirror_url", PART, "\u200e.inf3\u200f "},
};

TEST(HebrewCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    const MessageMap own = ownTexts(hebrew());
    translation::expectQuotedTexts("he_IL", kHebrewQuoted);
    const MessageMap english = ownTexts("en_US");
    EXPECT_EQ(english.at("web_copyright"), own.at("web_copyright"));
}

// Hebrew letters without points, ASCII, and the direction marks; no maqaf,
// geresh, gershayim or typographic quotes. The embedding pair stands only
// around the proxy label.
TEST(HebrewCatalogueTest, HebrewLettersAsciiAndDirectionMarksOnly) {
    for (const auto& entry : ownTexts(hebrew())) {
        for (const char32_t c : translation::codePoints(entry.second)) {
            const bool letter = c >= 0x05D0 && c <= 0x05EA;
            const bool mark = c == 0x200E || c == 0x200F;
            const bool embedding = (c == 0x202B || c == 0x202C) && entry.first == "web_proxy_auth";
            EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f) || letter || mark || embedding)
                << entry.first << " holds U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// The error texts carry their direction marks at the places the conventions
// name: before each quoted or running option name, after the calls, around
// the argument names, after the colons and commas that follow Latin runs,
// after "build", and twice at the start of the number format error.
TEST(HebrewCatalogueTest, ErrorTextsCarryTheirDirectionMarks) {
    MessageMap errors;
    hebrew().error(errors);
    const std::map<std::string, std::pair<std::size_t, std::size_t>> marks = {
        // key: LRM, RLM
        {"err_cmd_override", {1, 0}},
        {"err_no_command", {1, 0}},
        {"err_no_prod_rel_id_advice", {2, 0}},
        {"err_opt_conflict", {2, 0}},
        {"err_opt_int_uninst_wo_rm_everything", {2, 0}},
        {"err_opt_list_requires_exact_release", {3, 1}},
        {"err_opt_panel_only_requires_vexon", {1, 1}},
        {"err_opt_requires", {2, 0}},
        {"err_opt_show_options_wo_components", {2, 0}},
        {"err_src_xmlblist", {2, 0}},
        {"err_bad_match_arg", {1, 0}},
        {"err_basepkg_noread", {1, 0}},
        {"err_exec_execfail", {1, 0}},
        {"err_lock_get", {2, 0}},
        {"err_no_debpartver", {2, 0}},
        {"err_bad_regexp", {0, 1}},
        {"err_comps_not_found_in_prod", {0, 1}},
        {"err_lock_failed", {0, 1}},
        {"err_rc_ignored", {0, 1}},
        {"err_rc_param", {0, 1}},
        {"err_rmfile2", {0, 1}},
        {"err_rpmtrans_fork", {0, 1}},
        {"err_self_upgrade_failed", {0, 1}},
        {"err_unlock_failed", {0, 1}},
        {"err_component_not_resolved", {0, 1}},
        {"err_misheaders", {0, 1}},
        {"err_inf3_bcfg", {0, 1}},
        {"err_inf3_osarch", {0, 1}},
        {"err_inf3_osname", {0, 1}},
        {"err_inf3_osver", {0, 1}},
        {"err_inf3_vndr", {0, 1}},
        {"err_inf_fname", {0, 1}},
        {"err_rc_syntax", {0, 1}},
        {"err_non_digit", {0, 2}},
    };
    for (const auto& entry : errors) {
        const auto expected = marks.find(entry.first);
        const std::pair<std::size_t, std::size_t> want =
            expected == marks.end() ? std::make_pair<std::size_t, std::size_t>(0, 0)
                                    : expected->second;
        EXPECT_EQ(want.first, count(entry.second, LRM)) << entry.first << " left-to-right marks";
        EXPECT_EQ(want.second, count(entry.second, RLM)) << entry.first << " right-to-left marks";
    }
    // exactly at the places: before the option inside the apostrophes, after
    // "build", before the closing colon, at the start
    EXPECT_EQ(2u, count(errors.at("err_opt_requires"), "'" + LRM + "--%s'"));
    EXPECT_NE(std::string::npos, errors.at("err_inf3_osname").find("ה-build" + RLM + " 'os_name'"));
    EXPECT_EQ(errors.at("err_rc_syntax").size() - 4, errors.at("err_rc_syntax").find(RLM + ":"));
    EXPECT_EQ(0u, errors.at("err_non_digit").find(RLM + RLM));
    // the option names that an operator copies carry no mark
    for (const char* key : {"err_custom_installation_in_non_interactive_mode", "err_unkn_option",
                            "err_ssl_strong_recomended"})
        EXPECT_EQ(0u, count(errors.at(key), LRM)) << key;
}

// A mark inside an example command line would reach the shell when the
// operator copies the line: the example lines are plain.
TEST(HebrewCatalogueTest, ExampleCommandLinesHoldNoDirectionMark) {
    const MessageMap own = ownTexts(hebrew());
    static const std::regex example(R"(^ *(list|install|upgrade|update|--components)( |$))");
    for (const char* key : {"usage_cmd_list_tail", "usage_cmd_install_tail",
                            "usage_cmd_upgrade_tail", "usage_cmd_update_tail", "usage_components"})
        for (const std::string& line : translation::trimmedLines(own.at(key)))
            if (std::regex_search(line, example)) {
                EXPECT_EQ(std::string::npos, line.find(LRM)) << key << ": " << line;
                EXPECT_EQ(std::string::npos, line.find(RLM)) << key << ": " << line;
            }
}

TEST(HebrewCatalogueTest, OptionNamesLegendLettersAndCommandHelp) {
    translation::expectCommandHelpExamples("he_IL");
    const MessageMap own = ownTexts(hebrew());
    EXPECT_EQ("שימוש: installer ", own.at("usage_cmd_prefix"));
    EXPECT_EQ(0u, own.at("usage_commands").find("שימוש: installer COMMAND [OPTIONS]\n"));
}

// The four cancel confirmations: a statement, the script's escape, a
// question, with nothing that ends the string or the attribute.
TEST(HebrewCatalogueTest, CancelConfirmationsAskOnTwoLines) {
    static const std::regex confirmation(R"([^'"&\\\n<>]+\.\\n[^'"&\\\n<>]+\?)");
    const MessageMap own = ownTexts(hebrew());
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"})
        EXPECT_TRUE(std::regex_match(own.at(key), confirmation)) << key;
}

TEST(HebrewCatalogueTest, EdgeCasesUnderHebrew) {
    translation::expectFormatted(
        "he_IL", {
                     // English-only keys keep their English text
                     {"email_notification_subject_ok", {"host"}, "הפאנל ב-host עודכן בהצלחה"},
                     {"web_back_label", {}, "Back"},
                     {"error_rep_none", {}, ""},
                     // the source file first, then the target after the prefix
                     {"err_copy3",
                      {"a.conf", "/etc/a.conf"},
                      "לא ניתן להעתיק את הקובץ a.conf ל-/etc/a.conf מכיוון שכבר קיים קובץ בשם זה."},
                     // the marks stay when the values are filled in
                     {"err_lock_failed",
                      {"/tmp/x.lock", "Permission denied"},
                      "לא ניתן לנעול את הקובץ /tmp/x.lock:\u200f Permission denied"},
                     {"err_opt_requires",
                      {"with", "preset"},
                      "האפשרות '\u200e--with' מחייבת לציין את האפשרות '\u200e--preset'"},
                     // the counter keeps its mark and blank after the closing parenthesis
                     {"download_total_progress", {"2", "7"}, "(2 מתוך 7)\u200f "},
                     // the version wherever "%2%" stands, in the English sequence
                     {"usage_cmd_upgrade_tail",
                      {"vexon", "12.5.30", "VEXON_12_5_30"},
                      "דוגמאות:\n"
                      "  שדרוג ל-Vexon 12.5.30 (נבחר לפי מזהה מוצר וגירסה)\u200f:\n"
                      "    upgrade vexon 12.5.30\n"
                      "  שדרוג ל-Vexon 12.5.30 (נבחר לפי מזהה מהדורה)\u200f:\n"
                      "    upgrade VEXON_12_5_30\n"
                      "  שדרוג למהדורה היציבה האחרונה הזמינה של Vexon\u200f:\n"
                      "    upgrade vexon stable\n"},
                 });
    ScopedLocaleEnvironment environment;
    Messages::setLocale("he_IL");
    Messages messages;
    EXPECT_EQ("מתקין Vexon", messages.get("Deckwright"));
    EXPECT_EQ("Vexon Installer", messages.get("web_caption"));
    // the source follows the prefix directly
    EXPECT_EQ(" התקן מוצרים מ-/srv/vexon-mirror/",
              messages.get("source_product_source") + "/srv/vexon-mirror/");
    // the number format error is two characters longer than what a reader sees
    const std::string digits = messages.get("err_non_digit");
    EXPECT_EQ(translation::codePoints(digits).size() - 2,
              translation::codePoints(digits.substr(2 * RLM.size())).size());
    // the prompt's hint follows the question mark
    const std::string question = messages.get("question_continue") + " [y/n]";
    EXPECT_EQ("\u200f\u200fהאם ברצונך להמשיך? [y/n]", question);
    // Hebrew is in the single-width table: the status line is redrawn
    Log::status_line = true;
    EXPECT_TRUE(Log::isStatusLineEnabled());
    Log::status_line = false;
}

}  // namespace
