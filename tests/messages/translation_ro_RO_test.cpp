// The Romanian catalogue: the texts its description quotes, the values its
// texts take where the conventions put them, and its own edge cases. The
// checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "common/base/Log.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/MessageLanguages.h"

namespace {

using translation::Match;

// Names the catalogue for the shared helpers and for messageLanguage(). The wizard test further
// down passes the same locale to Messages::setLocale() as a literal of its own, so the two
// spellings have to stay equal.
const char kRomanian[] = "ro_RO";

// The rows quote raw texts: placeholders such as %s stand unfilled, and the formatting tests below
// put values into them. Rows with nullptr name no key, so a term there is not tied to one text. In
// a C++ literal "\\n" is a backslash followed by the letter n, as in web_ac_cancel_confirm, while
// "\n" is a real line break, as in err_examine_stopped; swapping them changes the expected text.
TEST(RomanianCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    // A key may take several PART rows, one for each passage that matters: usage_selector has
    // four. A WHOLE row also pins the blanks at the ends, which the joining test relies on, for
    // example the trailing blank of download_file.
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kRomanian,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"web_selfupgrade_autorefresh2", WHOLE, "link"},
            {"email_notification_subject_ok", WHOLE, "Panoul de pe %s a fost actualizat cu succes"},
            // error texts
            {"err_bad_regexp", WHOLE, "Imposibil de alcătuit expresia regulată „%s”: %s"},
            {"err_opt_conflict", WHOLE, "Opțiunile „--%s” și „--%s” nu se pot utiliza simultan"},
            {"err_unkn_pkgtype", PART, "251"},
            {"err_rc_line", PART, "„parameter_name=parameter_value”"},
            {"err_rc_eqsign", PART, "„parameter_name=parameter_value”"},
            {"err_rc_value", PART, "„parameter_name=parameter_value”"},
            {"err_bool_val", PART, "„yes” (da) sau „no” (nu)"},
            {"err_ssl_strong_recomended", PART, "/root/my_server_cert.pem"},
            {"err_ssl_strong_recomended", PART,
             "installer_file_name --web-interface --without-ssl"},
            {"err_comps_not_found_use_list", PART, "„list”"},
            {"err_rc_param", PART, "AVERTISMENT:"},
            {"err_examine_stopped", WHOLE,
             "\n Rezolvați toate problemele găsite și rulați din nou Vexon Installer."},
            // console texts
            {"progress_stage_init", WHOLE, "Utilitarul Vexon Installer a fost lansat"},
            {"question_continue", WHOLE, "Continuați?"},
            {"download_file", WHOLE, "Se descarcă fișierul "},
            {"download_retry", PART, "peste %s secunde"},
            {"releases_upgrade_request1", WHOLE, "Aveți instalată versiunea de produs "},
            {"releases_upgrade_request2", WHOLE, " instalat. \nSigur doriți să faceți upgrade?"},
            {"components_page_num_selected", WHOLE, "Ați selectat %s componente din %s"},
            {"wizard_legend_f_forward", WHOLE, "(F) Înainte"},
            {"wizard_legend_b_back", WHOLE, "(B) Înapoi"},
            {"wizard_legend_q_quit", WHOLE, "(Q) Revocarea instalării"},
            {"yesno_retry", WHOLE, "Tastați Y pentru „yes” (da) sau N pentru „no” (nu)"},
            {"usage_header", PART, "Utilizare: installer [OPTIUNI]"},
            {"usage_cmd_prefix", WHOLE, "Utilizare: installer "},
            {"usage_download", PART, "<URL sau cale absoluta>"},
            {"usage_install", PART, "<id componenta>"},
            {"usage_remove", PART, "<id componenta>"},
            {"usage_automation", PART, "cât timp o altă"},
            {"usage_selector", PART,
             "Fiecare SELECTOR reprezintă una dintre următoarele variante:"},
            {"usage_selector", PART, "„stable” (stabil)"},
            {"usage_selector", PART, "„all” (toate)"},
            {"usage_selector", PART, "de exemplu"},
            {"usage_opt_stop_terminate", PART, "(AVERTIZARE:"},
            {"usage_opt_truncate_log", PART, "la fiecare pornire a Vexon Installer"},
            {"usage_opt_source", PART, "un URL de server de mirroring"},
            {"usage_hdr_download_opts", WHOLE, "Opțiuni de descărcare"},
            {"settings_page_hdr", WHOLE, "Setări avansate"},
            {"usage_product", PART, "PRODUCT"},
            {"usage_components", PART, "COMPONENTS"},
            {"usage_cmd_add_remove_tail", PART, "PRODUCT"},
            {"usage_opt_dry_run", PART, "[I], [U] și, respectiv, [R]"},
            {"err_no_pagers", PART, "„less” și „more”"},
            {"error_sys_unsure", PART, "Avertisment!"},
            {"error_sys_broken", PART, "Atenție!"},
            {"err_send_mail", PART, "Avertisment:"},
            {"install_again", PART, "Notificare:"},
            {"err_no_librpm", PART, "Eroare:"},
            {"error_sys_broken", PART, "software-ul"},
            {"examine_skip_yesno", PART, "upgrade-ului"},
            {"usage_deprecated", PART, "upgrade-urile"},
            {"usage_feedback", PART, "feedbackului"},
            {"download_ext_catalog_feed", PART, "feedul"},
            {"error_supp_need", PART, "https://support.example.com/vexon/"},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/"},
            {"hello_page_body", PART, "Trelmax"},
            {"os_win2003_not_supported", PART, "https://www.example.com/vexon/lifecycle-policy/"},
            // web texts
            {"web_required_preferences", WHOLE, " – câmpuri obligatorii"},
            {"web_warn_server_or", WHOLE, "sau"},
            {"web_components_group_hint_selected", WHOLE, "(#{selected} din #{total} selectate)"},
            {"web_releases_no_avail", WHOLE,
             "Sursa selectată nu are produse pentru<br>sistemul de operare<br>( %s ).<br><br>"
             "Puteți încerca <a href=\"preferences.html\">să utilizați altă sursă</a>.<br>"},
            {"web_selfupgrade_ready", WHOLE, "Utilitarul Vexon Installer a fost actualizat."},
            {"web_installer_settings", WHOLE, "Setări Installer"},
            {"web_show_only_installed", WHOLE, "Se afișează doar componentele neinstalate"},
            {"web_components_dropdown_leave_installed", WHOLE, "Se păstrează instalarea"},
            {"web_components_dropdown_do_not_install", WHOLE, "Nu se instalează"},
            {"web_cancel_upgrade", WHOLE, "Revocare upgrade"},
            {"web_cancel_installation", WHOLE, "Revocare instalare"},
            {"web_add_components", WHOLE, "Adăugare componente"},
            {"web_upgrade_to", WHOLE, "Upgrade la:"},
            {"web_progress_waiting", WHOLE, "Se așteaptă..."},
            {"web_ac_cancel_confirm", WHOLE,
             "Adăugarea sau eliminarea componentelor nu s-a terminat încă.\\n"
             "Revocați cu toate acestea?"},
            {"web_enable_source_edit_hint", PART, "SOURCE", "linia sa de comandă",
             "the hint follows English: no SOURCE option of a configuration file edits the source"},
            {"web_local_path", PART, ".inf3 "},
            {"web_mirror_url", PART, ".inf3 "},
            {"web_components_intro", PART, "(*)"},
            {"web_progress_inactivity", PART, "30"},
            {"web_releases_no_avail", PART, "Puteți încerca"},
            {"web_select_products", PART, "Selectați"},
            // terms
            {nullptr, PART, "componentă"},
            {nullptr, PART, "componente"},
            {nullptr, PART, "pachet"},
            {nullptr, PART, "produs"},
            {nullptr, PART, "versiune de lansare"},
            {nullptr, PART, "nr. de lansare"},
            {nullptr, PART, "ID de lansare"},
            {nullptr, PART, "nivel de lansare"},
            {nullptr, PART, "tipul de instalare"},
            {nullptr, PART, "actualizare"},
            {nullptr, PART, "faceți upgrade"},
            {nullptr, PART, "downgrade"},
            {nullptr, PART, "sursa de instalare"},
            {nullptr, PART, "proxy"},
            {nullptr, PART, "parametru"},
            {nullptr, PART, "fișierul jurnal"},
            {nullptr, PART, "depozit"},
            {nullptr, PART, "director"},
            {nullptr, PART, "utilizator"},
            {nullptr, PART, "descărcare"},
            {nullptr, PART, "expert"},
            {nullptr, PART, "programul de instalare"},
            {nullptr, PART, "utilitar"},
            {nullptr, PART, "presetare"},
            {nullptr, PART, "selector"},
            {nullptr, PART, "dependențe"},
            {nullptr, PART, "opțiune"},
            {nullptr, PART, "comandă"},
            {nullptr, PART, "browser"},
            {nullptr, PART, "de Vexon"},
            {nullptr, PART, "la Vexon"},
        });
}

TEST(RomanianCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kRomanian,
        {
            {"err_opt_conflict",
             {"presets", "components"},
             "Opțiunile „--presets” și „--components” nu se pot utiliza simultan"},
            {"err_opt_requires",
             {"panel-only", "update"},
             "Opțiunea „--panel-only” necesită specificarea opțiunii „--update”"},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Valoarea greșită „maybe” a fost specificată pentru parametrul „SKIP_CHECK”.\n"
             "Cu acest parametru puteți utiliza doar valorile „yes” (da) sau „no” (nu)."},
            {"components_page_num_selected", {"2", "5"}, "Ați selectat 2 componente din 5"},
            {"download_retry", {"Timeout", "10"}, "Timeout. Se reîncearcă peste 10 secunde..."},
            {"param_password_too_short",
             {"8"},
             "Parola specificată este prea scurtă. Parola trebuie să aibă cel puțin 8 "
             "caractere."},
            {"err_lock_get",
             {},
             "Blocarea fișierului <file name> a eșuat din cauza unei erori de sistem."},
            {"err_no_debpartver",
             {},
             "A apărut o eroare internă în DebVersion, linia <line number>"},
        });
}

// These texts are fragments that get concatenated, so a blank lost or doubled at the edge of one
// of them shows only in the joined result. The comparisons are exact for that reason. Looking
// texts up with at() makes a missing key fail with an exception instead of giving an empty
// fragment.
TEST(RomanianCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kRomanian));
    // The second fragment brings its own leading blank, so the version is inserted bare. It also
    // carries a blank before its line break, which the expected string has to repeat.
    EXPECT_EQ(
        "Aveți instalată versiunea de produs Vexon 12.5.30 instalat. \n"
        "Sigur doriți să faceți upgrade?",
        texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
            texts.at("releases_upgrade_request2"));
    EXPECT_EQ("Se descarcă fișierul vexon.rpm", texts.at("download_file") + "vexon.rpm");
    // The blanks around the file name come from the counters: the first formats to "(1 din 3) "
    // with a blank at its end, the second to " (reîncercarea 1 din 2)" with a blank at its start.
    // Without a retry text the file name would therefore end the line with no trailing blank.
    EXPECT_EQ("Se descarcă fișierul (1 din 3) vexon.rpm (reîncercarea 1 din 2)",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str() + "vexon.rpm" +
                  (boost::format(texts.at("download_retry_progress")) % 1 % 2).str());
    // The blank before the line break belongs to err_stopped_by_user and the one after it to
    // err_examine_stopped. Trimming either text breaks the joined form.
    EXPECT_EQ(
        "Instalarea a fost oprită la cererea unui utilizator. \n Rezolvați toate "
        "problemele găsite și rulați din nou Vexon Installer.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // the component list is appended before formatting; one blank between
    // the two sentences, and the second names the command
    EXPECT_EQ(
        "Următoarele componente ale produsului nu au fost găsite: a, b. Utilizați comanda "
        "„list” pentru a verifica numele componentelor disponibile.",
        (boost::format(texts.at("err_comps_not_found") + texts.at("err_comps_not_found_use_list")) %
         "a, b")
            .str());
    // Both sentences are parsed as one format string, so the placeholders are counted across the
    // pair: the product fills the first and the component list the second. A further placeholder
    // in the „list” sentence would be left without a value, and str() would throw.
    EXPECT_EQ(
        "Următoarele componente nu au fost găsite în produsul „vexon”: a. Utilizați "
        "comanda „list” pentru a verifica numele componentelor disponibile.",
        (boost::format(texts.at("err_comps_not_found_in_prod") +
                       texts.at("err_comps_not_found_use_list")) %
         "vexon" % "a")
            .str());
    // the log line names the parameter after the text
    EXPECT_EQ(
        "AVERTISMENT: Parametru necunoscut în fișierul de configurare al Vexon "
        "Installer: 'FOO' = 'bar'",
        texts.at("err_rc_param") + "'FOO' = 'bar'");
    // Only the last two characters are compared, so the wording may change as long as the text
    // ends in a colon and a blank. A text shorter than two characters would wrap the unsigned
    // subtraction, and substr() would throw.
    EXPECT_EQ(": ", texts.at("err_rc_ignored").substr(texts.at("err_rc_ignored").size() - 2));
    // a failed command: the two sentences on one line
    EXPECT_EQ(
        "Comanda externă „rpm” s-a încheiat cu starea nenulă 1. Comanda completă a fost: "
        "rpm -q x",
        (boost::format(texts.at("err_exec_non_zero")) % "rpm" % 1).str() +
            (boost::format(texts.at("err_exec_cmd")) % "rpm -q x").str());
    // every section of the option help page ends with an empty line
    for (const char* key :
         {"usage_header", "usage_download", "usage_proxy", "usage_selectors", "usage_install",
          "usage_remove", "usage_upgrade", "usage_no_warn", "usage_list", "usage_automation",
          "usage_web", "usage_override", "usage_console", "usage_feedback", "usage_logging",
          "usage_help", "usage_obsolete", "usage_deprecated"}) {
        const std::string& text = texts.at(key);
        // The three characters are the full stop, the line break that ends the sentence and the
        // line break that makes the empty line. A section that closes with another sign, such as a
        // colon or a parenthesis, fails even if the empty line is there. The key is printed
        // because the compared ending looks the same for all sections.
        EXPECT_EQ(".\n\n", text.substr(text.size() - 3)) << key;
    }
}

// Every command help gets the same three values in the same order: product, version, release. A
// text that uses only the first placeholder must still format, which is why surplus arguments are
// tolerated here while missing ones are not.
TEST(RomanianCatalogueTest, CommandHelpFormatsWithTheSampleValues) {
    const MessageMap texts = expectedTexts(messageLanguage(kRomanian));
    for (const translation::CommandHelp& help : translation::commandHelps()) {
        // The constructor already parses the joined text, so a malformed placeholder throws at
        // this point, under the default settings. The mask set next governs the feeding of values
        // and str().
        boost::format format(translation::joinCommandHelp(help, texts));
        // The XOR clears one bit out of the full mask: surplus values are ignored, but too few
        // values or a bad format still throw. By default boost::format would throw on surplus
        // values as well.
        format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        // Declared outside the macro because the statement inside ASSERT_NO_THROW has a scope of
        // its own, and the result is needed after it.
        std::string shown;
        // ASSERT, not EXPECT: after an exception the string would be empty, and the search for a
        // leftover percent sign would pass without having looked at anything.
        ASSERT_NO_THROW(shown = (format % translation::kSampleProductId %
                                 translation::kSampleVersion % translation::kSampleReleaseId)
                                    .str())
            << help.command;
        // This also rules out an escaped %%, which formats to a single percent sign. The help
        // texts and the sample values therefore have to do without that sign.
        EXPECT_EQ(std::string::npos, shown.find('%')) << help.command;
    }
    boost::format selector(texts.at("usage_selector"));
    selector.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    // Searches for one complete line, from its two leading blanks to its line break, with a tab
    // between the term and the example. Only the second value appears in it, so the check shows
    // that the version lands beside the term for a release version.
    EXPECT_NE(std::string::npos, (selector % "vexon" % "12.5.30" % "VEXON_12_5_30")
                                     .str()
                                     .find("  versiune de lansare,\tde exemplu „12.5.30”\n"));
}

// The cedilla letters U+015F and U+0163 look almost like ș and ț but are different code points and
// are absent from the set, as is the English opening mark U+201C. Of the capitals only Î is
// listed, so a new text that starts with Ș, Ț or Ă needs its code point added here.
TEST(RomanianCatalogueTest, LettersBeyondAsciiAreTheLanguagesOwn) {
    // ă, â, î, ș and ț with the comma below, the capital Î, the quotation
    // marks „ and ”, and the en dash of the exit codes and the required fields
    const std::set<char32_t> allowed = {0x0103, 0x00E2, 0x00EE, 0x0219, 0x021B,
                                        0x00CE, 0x201E, 0x201D, 0x2013};
    // Tabs have to be allowed because usage_selector aligns its lines with them;
    // SelectorLinesAreAlignedWithTabs keeps them out of the other texts.
    translation::expectOnlyTheseBeyondAscii(kRomanian, allowed, translation::Tab::ALLOWED);
}

TEST(RomanianCatalogueTest, QuotationsUseTheRomanianMarks) {
    const MessageLanguage& romanian = messageLanguage(kRomanian);
    // error and console texts quote with „…” only, and every quotation closes
    MessageMap plain;
    // Both groups are collected in one map, so a single loop applies the same quoting rule to
    // them. The web texts go into a separate map because their rule differs.
    romanian.error(plain);
    romanian.console(plain);
    for (const auto& entry : plain) {
        const std::string& text = entry.second;
        // Searching for single characters works here because both straight marks are ASCII, and no
        // byte of a longer UTF-8 sequence can equal them.
        EXPECT_EQ(std::string::npos, text.find_first_of("'\"")) << entry.first;
        // Compares the number of opening marks with the number of closing ones. err_opt_conflict,
        // with „--%s” twice, gives 2 and 2; a text without a quotation passes with 0 and 0.
        EXPECT_EQ(translation::countWord(text, "„"), translation::countWord(text, "”"))
            << entry.first;
    }
    // web texts hold no quotation mark of their own: only the attribute of
    // the one link
    MessageMap web;
    romanian.web(web);
    for (const auto& entry : web) {
        // A copy, since the link is cut out of it before the search.
        std::string text = entry.second;
        const std::string link = "<a href=\"preferences.html\">";
        const std::size_t at = text.find(link);
        // Removes the opening tag together with the two straight marks around its attribute. Only
        // the first occurrence goes, so a second link, or a link with another target, fails the
        // next check. The guard is needed because erase() throws when given npos as a position.
        if (at != std::string::npos) text.erase(at, link.size());
        EXPECT_EQ(std::string::npos, text.find_first_of("'\"")) << entry.first;
        // Each mark is searched as a whole string. find_first_of() would compare single bytes, and
        // „ and ” share their first two UTF-8 bytes with the en dash, so " – câmpuri obligatorii"
        // would be reported as holding a quotation mark.
        EXPECT_EQ(std::string::npos, text.find("„")) << entry.first;
        EXPECT_EQ(std::string::npos, text.find("”")) << entry.first;
    }
}

TEST(RomanianCatalogueTest, SelectorLinesAreAlignedWithTabs) {
    const MessageMap texts = expectedTexts(messageLanguage(kRomanian));
    for (const auto& entry : texts) {
        const bool tabbed = entry.second.find('\t') != std::string::npos;
        // Comparing two booleans checks both directions at once: usage_selector must contain a
        // tab, and a tab in any other text is an error.
        EXPECT_EQ(entry.first == "usage_selector", tabbed) << entry.first;
    }
}

TEST(RomanianCatalogueTest, WizardTextsUnderTheRomanianCatalogue) {
    // The locale and the status line flag are static state. Setting them in a child process keeps
    // them from leaking into tests that run later in this one; only the returned string comes back
    // for the comparison.
    const std::string shown = runInChild([] {
        Messages::setLocale("ro_RO");
        Messages messages;
        Log::status_line = true;
        const bool redrawn = Log::isStatusLineEnabled();
        // The parts are joined with bars so that one comparison covers them and a wrong part can
        // be told by its position. The notification subject comes back with its %s unfilled: get()
        // returns the text without formatting it.
        return messages.get("wizard_legend_q_quit") + "|" + messages.get("Deckwright") + "|" +
               messages.get("email_notification_subject_ok") + "|" +
               messages.get("error_rep_none") + "|" + messages.get("web_selfupgrade_autorefresh2") +
               "|" + (redrawn ? "redrawn" : "not redrawn");
    });
    EXPECT_EQ(
        "(Q) Revocarea instalării|Vexon Installer|Panoul de pe %s a fost actualizat cu "
        "succes||link|"
        "redrawn",
        shown);
}

TEST(RomanianCatalogueTest, TheLegendLetterIsTheOneTheWizardReads) {
    // a page reads one letter, turns it to upper case and compares it with
    // the letter in parentheses at the start of the legend
    const MessageMap texts = expectedTexts(messageLanguage(kRomanian));
    // The letters stay those of the key names even where the Romanian word starts differently, as
    // in "(F) Înainte". Translating the letter would show the user a key that the page does not
    // accept.
    const std::vector<std::pair<const char*, char>> legends = {
        {"wizard_legend_f_forward", 'F'},
        {"wizard_legend_b_back", 'B'},
        {"wizard_legend_q_quit", 'Q'},
        {"wizard_legend_s_advanced_settings", 'S'},
        {"wizard_legend_a_select_all", 'A'},
        {"wizard_legend_d_deselect_all", 'D'},
        {"wizard_legend_f_forward_specify_params", 'F'},
        {"wizard_legend_f_forward_skip_params", 'F'},
        {"wizard_legend_u_specify_undefined_params", 'U'},
        {"wizard_legend_r_redefine_params_all", 'R'},
        {"wizard_legend_r_redefine_params_one", 'R'},
        {"wizard_legend_s_show_packages", 'S'},
    };
    // The first four characters are the opening parenthesis, the letter, the closing parenthesis
    // and a blank; the words after them are free. The sum has to start from a std::string, because
    // adding a char to a bare literal would move a pointer instead of appending.
    for (const auto& legend : legends)
        EXPECT_EQ(std::string("(") + legend.second + ") ", texts.at(legend.first).substr(0, 4))
            << legend.first;
}

TEST(RomanianCatalogueTest, TheCancelDialogShowsTwoLines) {
    const MessageMap texts = expectedTexts(messageLanguage(kRomanian));
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        // Looks for the two characters backslash and n, not for a line break, so a real newline in
        // the text does not count as the split.
        const std::size_t split = text.find("\\n");
        // ASSERT is required because npos + 2 wraps around to 1, and the checks below would then
        // read from the second character of the text.
        ASSERT_NE(std::string::npos, split) << key;
        // The search resumes behind the two characters just found, so a second break, which would
        // give the dialog a third line, fails.
        EXPECT_EQ(std::string::npos, text.find("\\n", split + 2)) << key;
        EXPECT_EQ("Revocați cu toate acestea?", text.substr(split + 2)) << key;
    }
    std::string hint = texts.at("web_components_group_hint_selected");
    // 11 and 8 are the lengths of "#{selected}" and "#{total}", so each replacement removes
    // exactly its placeholder. If a translation renames one, find() returns npos and replace()
    // throws.
    hint.replace(hint.find("#{selected}"), 11, "2");
    hint.replace(hint.find("#{total}"), 8, "5");
    EXPECT_EQ("(2 din 5 selectate)", hint);
    EXPECT_EQ(
        "Sursa selectată nu are produse pentru<br>sistemul de operare<br>( Debian 12 x86_64 )."
        "<br><br>Puteți încerca <a href=\"preferences.html\">să utilizați altă sursă</a>.<br>",
        (boost::format(texts.at("web_releases_no_avail")) % "Debian 12 x86_64").str());
}

}  // namespace
