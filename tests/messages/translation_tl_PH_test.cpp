// The Tagalog catalogue: the texts its description quotes, the values its
// texts take where the conventions put them, and its own edge cases. The
// checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/ForkedChild.h"

namespace {

using translation::Match;
using translation::Side;

// Compares the Tagalog texts with literals in three forms: as they stand, filled with sample
// values, and joined with other texts or names. The tests either pass tables of rows to the shared
// helpers or load a map of texts and look keys up with at(), which throws and so fails the test
// when a key is gone. No test here uses kTagalogRules: it is a global object that hands over the
// language's own line edges when it is constructed. The edge-case test sets the message locale,
// and does so in a child process so that the setting ends there.
const char kTagalog[] = "tl_PH";

// Where Tagalog joins its lines differently from English: the unexpected
// arguments follow the colon on the same line, the install examples end the
// help without a line break, and two texts put a blank before their first
// line break.
const translation::RegisterExpectations kTagalogRules(translation::withEdges({
    {kTagalog, "err_unkn_arg", Side::TRAILING, " "},
    {kTagalog, "usage_cmd_install_tail", Side::TRAILING, " "},
    {kTagalog, "goto_webinterface_url", Side::LEADING, " \n"},
    {kTagalog, "options_page_body5", Side::LEADING, " \n"},
}));

// A row holds the key, how much of the text is quoted, the quote and, where the catalogue departs
// from the quote on purpose, the text that is expected instead. For err_lock_get the quote has
// HTML entities and the expected text real angle brackets; for err_curl_setup a curly closing mark
// becomes a plain apostrophe.
TEST(TagalogCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    // A PART row quotes a piece of a longer text, so one key can have several rows: usage_commands
    // has one for its usage line and one for its help line. The three rows with a null key tie a
    // term to no particular text.
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kTagalog,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"web_language", WHOLE, "Language"},
            {"web_mirror_server", WHOLE, "Mirror server"},
            {"web_password", WHOLE, "Password"},
            {"web_selfupgrade_autorefresh2", WHOLE, "link"},
            // console texts
            {"components_page_num_selected", WHOLE, "Napili na ang %s sa %s (na) component"},
            {"download_retry", WHOLE, "%s. Susubukang muli makalipas ang %s (na) segundo..."},
            {"install_install_package", WHOLE, "Ini-install ang package na "},
            {"components_page_bottom_toggle_groups", WHOLE,
             "Maglagay ng numero para i-toggle ang nauugnay na component o tingnan ang grupo (na "
             "minarkahan gamit ang <+>)."},
            {"wizard_legend_d_deselect_all", WHOLE, "(D) I-deselect lahat"},
            {"yesno_retry", WHOLE, "I-type ang Y para sa yes (oo) o N para sa no (hindi)"},
            {"proxy_proxy_host", WHOLE, " Gumamit ng proxy sa (host:port) "},
            {"proxy_no_proxy", WHOLE, " Huwag gumamit ng proxy."},
            {"usage_cmd_prefix", WHOLE, "Paggamit: installer "},
            {"usage_commands", PART, "Paggamit: installer COMMAND [OPTIONS]\n"},
            {"usage_commands", PART,
             "\n    help      Ipakita ang tulong para sa isang ibinigay na command o ilista ang "
             "lahat ng command\n"},
            {"usage_opt_debug", WHOLE, "I-maximize ang verbosity (pagiging detalyado) ng log file"},
            {"settings_page_body", PART,
             "\n --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maximum na bilang ng "
             "pag-retry ng download\n"},
            {"hello_page_body", PART, "------ MAHALAGA ------"},
            {"usage_download", PART, "<URL o absolute path>"},
            {"usage_install", PART, "<type name>"},
            {"usage_install", PART, "<component id>"},
            {"usage_selectors", PART, "<product id>"},
            {"usage_selectors", PART, "<tiers>"},
            {"usage_logging", PART, "<email>"},
            {"usage_proxy", PART, "<host>"},
            {"install_again", PART, "Paunawa:"},
            {"error_sys_broken", PART, "Paalala!"},
            {"warn_deprecated_option", PART, "BABALA:"},
            {"err_send_mail", PART, "Babala:"},
            // error texts
            {"err_bool_val", WHOLE,
             "Tinukoy ang maling value na '%s' para sa parameter na '%s'. \n"
             "Maaari ka lang gumamit ng value na 'yes' o 'no' sa parameter na ito."},
            {"err_no_release_id", WHOLE,
             "Walang release na may ID na '%s' ng produktong '%s' sa source ng installation."},
            {"err_prod_ver_already_installed", WHOLE,
             "Naka-install na ang bersyon %s ng produktong '%s'. Gamitin ang command na 'update' "
             "para i-update ito o ang command na 'add' para mag-install ng mga karagdagang "
             "component."},
            {"err_opt_conflict", WHOLE,
             "Hindi maaaring tukuyin nang magkasama ang opsyong '--%s' at '--%s'"},
            {"err_mk5check", WHOLE,
             "Hindi tumutugma ang MD5 checksum ng file na %s sa nakasaad na value sa configuration "
             "file. Inaasahan: %s, aktwal: %s."},
            {"err_not_root", WHOLE,
             "Dapat patakbuhin ang Vexon Installer nang may mga root privilege."},
            {"err_exec_cmd", WHOLE, " Ang buong command ay: %s"},
            {"err_comps_not_found", WHOLE,
             "Hindi nakita ang (mga) sumusunod na component ng produkto: %s. "},
            {"err_opt_selector_ambigous", WHOLE, "Malabo ang selector na '%s'. "},
            // an error text is plain text: the quote's entities become the characters
            {"err_lock_get", WHOLE,
             "Hindi na-lock ang file na &lt;file name&gt; dahil sa isang error sa system:",
             "Hindi na-lock ang file na <file name> dahil sa isang error sa system:"},
            {"param_password_too_short", WHOLE,
             "Masyadong maikli ang isinaad mong password. Ang password ay hindi dapat bumaba sa %s "
             "(na) character."},
            // the closing mark after curl is a typing slip: a plain apostrophe, as in
            // err_curl_init
            {"err_curl_setup", PART, "'curl’ library", "'curl' library"},
            // web texts
            {"web_components_group_hint_selected", WHOLE,
             "(napili na ang #{selected} sa #{total})"},
            {"web_ac_cancel_confirm", WHOLE,
             "Hindi natapos ang pagdadagdag o pagtatanggal ng mga component.\\nKanselahin pa rin?"},
            {"web_selfupgrade_autorefresh1", WHOLE,
             "Awtomatikong mare-refresh ang page na ito pagkalipas ng ilang sandali.<br/>Kung "
             "nagkakaproblema ka, sundin ang na ito "},
            {"web_works_better", WHOLE, " Mas mahusay gumana ang sa "},
            {"web_required_preferences", WHOLE, " - mga kinakailangang field"},
            {"web_local_path", WHOLE, "Absolute path sa .inf3 file na "},
            {"web_components_to_be_installed", WHOLE, "i-install"},
            {"web_components_dropdown_leave_installed", WHOLE, "Hayaan Itong Naka-install"},
            {"web_components_dropdown_do_not_install", WHOLE, "Huwag I-install"},
            {"web_add_components", WHOLE, "Magdagdag ng Mga Component"},
            {"web_enable_source_edit_hint", WHOLE,
             "I-enable ito sa pamamagitan ng pagtanggal sa opsyong SOURCE sa configuration file "
             "ng Vexon Installer."},
            {"web_warn_server_or", WHOLE, ", o"},
            // terms of the vocabulary
            {nullptr, PART, "conflict (di-pagkakatugma)"},
            {nullptr, PART, "legend (palatandaan)"},
            {nullptr, PART, "Status ng mga component: "},
        });
}

// A row gives a key, the values in the order in which the placeholders take them, and the finished
// text. The values within a row differ, so an exchange shows: 2 and 5 must give "2 sa 5" and not
// "5 sa 2". Blanks count as well, such as the one before the line break in err_bool_val.
TEST(TagalogCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kTagalog,
        {
            {"components_page_num_selected", {"2", "5"}, "Napili na ang 2 sa 5 (na) component"},
            {"err_opt_conflict",
             {"target", "source"},
             "Hindi maaaring tukuyin nang magkasama ang opsyong '--target' at '--source'"},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Tinukoy ang maling value na 'maybe' para sa parameter na 'SKIP_CHECK'. \n"
             "Maaari ka lang gumamit ng value na 'yes' o 'no' sa parameter na ito."},
            {"download_retry",
             {"Timeout", "5"},
             "Timeout. Susubukang muli makalipas ang 5 (na) segundo..."},
            {"err_mk5check",
             {"a.rpm", "abc", "def"},
             "Hindi tumutugma ang MD5 checksum ng file na a.rpm sa nakasaad na value sa "
             "configuration file. Inaasahan: abc, aktwal: def."},
            {"err_ext_package_install",
             {"backup", "vexon-backup", "exit code 1"},
             "Hindi na-install ang extension na 'backup' (package: vexon-backup): exit code 1"},
        });
}

/// The help of command as the console joins and fills it.
std::string commandHelp(const MessageMap& texts, const translation::CommandHelp& help) {
    boost::format format(translation::joinCommandHelp(help, texts));
    // Clearing too_many_args_bit lets a help text use fewer than the three values, for example
    // only %1%. The other error bits stay set, so a malformed directive or a placeholder past the
    // third, such as %4%, still throws.
    format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    // The order fixes the numbering: %1% is the product ID vexon, %2% the version 12.5.30 and %3%
    // the release ID VEXON_12_5_30. A line "upgrade %1% %2%" thus becomes "upgrade vexon 12.5.30".
    return (format % translation::kSampleProductId % translation::kSampleVersion %
            translation::kSampleReleaseId)
        .str();
}

// The line breaks inside the searched strings are part of the check. With one directly before
// "upgrade" and one directly after "12.5.30", an indented line or one with more text behind the
// version does not match.
TEST(TagalogCatalogueTest, CommandHelpShowsTheExampleValues) {
    const MessageMap texts = expectedTexts(messageLanguage(kTagalog));
    std::map<std::string, std::string> helps;
    // A text that throws is reported with its command and the loop goes on, so one bad placeholder
    // does not hide the state of the other commands.
    for (const translation::CommandHelp& help : translation::commandHelps())
        EXPECT_NO_THROW(helps[help.command] = commandHelp(texts, help)) << help.command;
    // operator[] adds an empty string for a command that is not in the map. A missing help
    // therefore fails the searches below, with no exception, and helps cannot be const.
    auto help = [&helps](const char* command) { return helps[command]; };
    // example command lines begin at the left margin
    EXPECT_NE(std::string::npos, help("upgrade").find("\nupgrade vexon 12.5.30\n"));
    EXPECT_NE(std::string::npos, help("upgrade").find("\nupgrade VEXON_12_5_30\n"));
    EXPECT_NE(std::string::npos, help("list").find("\nlist vexon 12.5.30 --components\n"));
    EXPECT_NE(std::string::npos, help("update").find("(para lang sa produktong 'vexon')"));
    const std::string install = help("install");
    // The install help ends without a line break, so what follows the last break is the closing
    // example. If a break were added at the end, rfind would find that one and the substring would
    // be empty.
    EXPECT_EQ("install VEXON_12_5_30 --preset Full --without java horde ",
              install.substr(install.rfind('\n') + 1));
}

// The parts are joined with a plain +, so a blank between them must come from the texts. Without
// the blank at the end of usage_cmd_prefix the usage line would read "installerlist".
TEST(TagalogCatalogueTest, FragmentsJoinAsTheProgramJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kTagalog));
    // the package name that the program appends ends the sentence
    EXPECT_EQ("Ini-install ang package na vexon-core",
              texts.at("install_install_package") + "vexon-core");
    EXPECT_EQ("Paggamit: installer list", texts.at("usage_cmd_prefix") + "list");
    EXPECT_EQ(" Gumamit ng proxy sa (host:port) proxy.example.com:3128",
              texts.at("proxy_proxy_host") + "proxy.example.com:3128");
    // unexpected arguments: the first on the message's line
    EXPECT_EQ(
        "Error sa pag-parse ng command line: Dapat walang iba pang argument pagkatapos ng mga "
        "opsyon. \nNakita ang mga sumusunod na argument pagkatapos ng huling opsyon: extra\n",
        texts.at("err_unkn_arg") + "extra\n");
    // the joined error texts: the first text's blank separates the sentences
    EXPECT_EQ(
        "Malabo ang selector na 'stable'. Gamitin ang command na 'list' o 'list-all' para "
        "ilista ang mga kilalang entity.",
        (boost::format(texts.at("err_opt_selector_ambigous") +
                       texts.at("err_opt_selector_use_list")) %
         "stable")
            .str());
    // The two texts are joined before formatting, and boost::format throws by default for too few
    // as well as too many values. Together they must hold exactly two placeholders, the product
    // first and the components second.
    EXPECT_EQ(
        "Hindi nakita sa produktong 'vexon' ang (mga) sumusunod na component: x. Gamitin ang "
        "command na 'list' para tingnan ang mga pangalan ng mga available na component.",
        (boost::format(texts.at("err_comps_not_found_in_prod") +
                       texts.at("err_comps_not_found_use_list")) %
         "vexon" % "x")
            .str());
    // the version between the two halves of the upgrade question
    EXPECT_EQ(
        "Naka-install ang bersyon ng produkto na 12.5 sa iyong system. \nGusto mo ba itong "
        "i-upgrade?",
        texts.at("releases_upgrade_request1") + "12.5" + texts.at("releases_upgrade_request2"));
    // The paragraph is split around its link: the first text ends with the blank before the link,
    // the second is the link's label and the third supplies the full stop.
    EXPECT_EQ(
        "Awtomatikong mare-refresh ang page na ito pagkalipas ng ilang sandali.<br/>Kung "
        "nagkakaproblema ka, sundin ang na ito <a href=\"x\">link</a>.",
        texts.at("web_selfupgrade_autorefresh1") + "<a href=\"x\">" +
            texts.at("web_selfupgrade_autorefresh2") + "</a>" +
            texts.at("web_selfupgrade_autorefresh3"));
}

TEST(TagalogCatalogueTest, TextsThatTheProgramBreaksDifferently) {
    const MessageMap texts = expectedTexts(messageLanguage(kTagalog));
    // one line each
    for (const char* key : {"hello_page_hdr", "packages_page_body_upgrade", "err_pkg_downgrade",
                            "err_opt_unknown_command", "err_rel_nocurrent"}) {
        const std::string& text = texts.at(key);
        // The last character is cut off before the search, so a text may end with a line break but
        // hold none inside. For an empty text size() - 1 wraps to the largest value, and substr
        // still returns an empty string.
        EXPECT_EQ(std::string::npos, text.substr(0, text.size() - 1).find('\n')) << key;
    }
    // the error detail follows the colon after a blank
    for (const char* key : {"err_ext_package_install", "err_ext_package_remove"})
        EXPECT_EQ("): %s", texts.at(key).substr(texts.at(key).size() - 5)) << key;
    // Both keys are also registered in kTagalogRules with this same leading edge, so a change to
    // either text's beginning has to be made in both places.
    for (const char* key : {"goto_webinterface_url", "options_page_body5"})
        EXPECT_EQ(" \n", texts.at(key).substr(0, 2)) << key;
}

// setLocale is a static call whose effect outlives the Messages object, hence the child process. A
// gtest failure recorded in a forked child does not reach the parent, so the child collects its
// findings as text and the parent makes the one comparison.
TEST(TagalogCatalogueTest, EdgeCasesUnderTagalog) {
    const std::string result = runInChild([] {
        Messages::setLocale("tl_PH");
        Messages messages;
        std::string out = messages.getLocale() + "\n";
        const MessageMap english = ownTexts("en_US");
        // These keys must give the English text under Tagalog too, while the two keys of the next
        // loop must not. Both loops write a line only for a key that breaks its rule, so a good
        // run adds nothing here.
        for (const char* key : {"web_back_label", "web_connection_error", "web_logo"})
            if (messages.get(key) != english.at(key)) out += std::string(key) + " not English\n";
        for (const char* key :
             {"usage_opt_list_sources", "os_win2012_not_supported_product_installed"})
            if (messages.get(key) == english.at(key)) out += std::string(key) + " in English\n";
        // The brackets mark where the text begins and ends, so that a stray blank would show in
        // the comparison.
        out += "[" + messages.get("error_rep_none") + "]\n";
        std::string hint = messages.get("web_components_group_hint_selected");
        // 11 and 8 are the lengths of #{selected} and #{total}. If a placeholder is gone, find
        // returns npos and replace throws std::out_of_range.
        hint.replace(hint.find("#{selected}"), 11, "3");
        hint.replace(hint.find("#{total}"), 8, "10");
        out += hint + "\n";
        return out;
    });
    // The lines stand in the order in which the child wrote them: the locale with its codeset
    // added, the bracketed text, the filled hint. A key named by one of the loops would appear
    // after the locale.
    EXPECT_EQ("tl_PH.UTF-8\n[]\n(napili na ang 3 sa 10)\n", result);
}

// These texts hold a backslash followed by the letter n, two characters, and not a real line
// break. The test splits each text there and checks both sides.
TEST(TagalogCatalogueTest, CancelConfirmationsBreakBetweenTheirSentences) {
    const MessageMap texts = expectedTexts(messageLanguage(kTagalog));
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        const std::size_t escape = text.find("\\n");
        // The checks below index the text from this position, so the test stops here when the
        // escape is missing.
        ASSERT_NE(std::string::npos, escape) << key;
        // The first escape is also the last backslash, so the text has one break and no other
        // escape.
        EXPECT_EQ(escape, text.rfind('\\')) << key;
        EXPECT_EQ('.', text[escape - 1]) << key;
        // Skipping two characters, the backslash and the n, leaves the question, which has to be
        // the same in all four texts.
        EXPECT_EQ("Kanselahin pa rin?", text.substr(escape + 2)) << key;
    }
}

TEST(TagalogCatalogueTest, TextsAreAsciiAndWebTextsHoldNoLineBreak) {
    const MessageMap texts = ownTexts(kTagalog);
    // The predicate accepts no character outside ASCII. A curly quotation mark or an ellipsis
    // character copied from a quote would therefore fail, as would an accented letter.
    translation::expectLetters(kTagalog, texts, [](const std::string&, char32_t) { return false; });
    for (const auto& entry : texts)
        if (entry.first.rfind("web_", 0) == 0) {
            // Only a real line break fails here. The two-character escape in the cancel
            // confirmations passes, because it contains no '\n' character.
            EXPECT_EQ(std::string::npos, entry.second.find('\n')) << entry.first;
        }
}

}  // namespace
