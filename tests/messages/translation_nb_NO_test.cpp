// The Norwegian Bokmal catalogue: the texts its description quotes, the
// values its texts take where the conventions put them, and its own edge
// cases. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::Match;

// Pins the Norwegian wording against literal strings in four ways: text by text, with values
// filled in, joined with neighbouring fragments, and by the characters used. The tests share only
// this language code and keep no state between them, so they can run in any order. A rules object
// built at namespace scope, outside the tests, records that err_examine_stopped begins with a
// newline, an edge the joining test relies on. A change of wording in the catalogue may therefore
// need the same change in several tests here.
const char kNorwegian[] = "nb_NO";

// The examination's closing sentence starts its new line at the left margin.
const translation::RegisterExpectations kNorwegianRules(translation::withEdges({
    {"nb_NO", "err_examine_stopped", translation::Side::LEADING, "\n"},
}));

// Rows pair a message key with literal text, and a key may come back with another fragment, as
// usage_download does three times. The rows under "terms" have a null key because they are tied to
// no particular message.
TEST(NorwegianCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    // Short local names for the two match kinds keep the table rows compact.
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    // Blanks at the ends of a row count: "Bruk: installer " needs its last one because a command
    // name follows directly. Console rows hold a real newline, while web rows such as
    // web_uc_cancel_confirm hold a backslash and the letter n as two characters, hence the doubled
    // backslash. Placeholders such as %s and #{total} stay unfilled here. Where a literal is split
    // over two source lines, the blank between the words must sit inside one of the halves.
    translation::expectQuotedTexts(
        kNorwegian,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"email_notification_subject_ok", WHOLE, "Panelet på %s ble oppdatert"},
            // error and console texts
            {"err_lock_locked", WHOLE, "Vexon Installer kjører allerede."},
            {"question_continue", WHOLE, "Vil du fortsette?"},
            {"err_cmd_upgrade_no_smth", WHOLE,
             "Kommandoen \u201Cupgrade\u201D krever at utgivelsen er spesifisert. "},
            {"err_cmd_upgrade_no_product", PART, "\u201Clist\u201D"},
            {"err_cmd_upgrade_no_release", PART, "\u201Clist\u201D"},
            {"err_comps_not_found_use_list", PART, "\u201Clist\u201D"},
            {"usage_product", PART, "\u201Clist\u201D"},
            {"usage_selector", PART, "\u201Clist\u201D"},
            {"err_opt_parse_add", PART, "\u2018help %s -v\u2019"},
            {"check_system_packages", WHOLE, "Ser etter installerte pakker ... "},
            {"read_system_packages", PART, " ... "},
            {"examine_perform", PART, " ..."},
            {"process_apt_get_update", PART, " ..."},
            {"press_enter_to_exit", PART, " ..."},
            {"download_retry", WHOLE, "%s. Prøver igjen om %s sekunder..."},
            {"download_ext_catalog_feed", PART, "katalogen..."},
            {"err_rc_param", PART, "ADVARSEL:"},
            {"err_send_mail", PART, "Advarsel:"},
            {"install_again", PART, "Merk:"},
            {"error_sys_broken", PART, "Obs!"},
            {"err_no_librpm", PART, "Feil:"},
            {"err_rpm_read_config", PART, "RPM-biblioteket"},
            {"err_md5_pre", PART, "MD5-kontrollsummen"},
            {"usage_automation", PART, "XML-format"},
            {"usage_opt_update_panel_only", PART, "Vexon-pakker"},
            {"usage_selector", PART, "f.eks."},
            {"usage_download", PART, "<URL eller absolutt bane>"},
            {"usage_download", PART, "<nummer>"},
            {"usage_download", PART, "--target <dir>"},
            {"usage_list", PART, "--show-all-releases"},
            {"usage_selectors", PART, "stable,release,current"},
            {"usage_cmd_upgrade_tail", PART, "Vexon-utgivelsen"},
            {"status_daemon_launched", PART, "Vexon Installer-daemon"},
            {"hello_page_hdr", PART, "Vexon Installation and Upgrade Wizard"},
            {"err_custom_installation_in_non_interactive_mode", PART, "--installation-type Custom"},
            {"usage_cmd_prefix", WHOLE, "Bruk: installer "},
            {"usage_commands", PART, "Bruk: installer "},
            {"err_bool_val", PART, "'yes' eller 'no'"},
            {"components_atleast_one", PART, "én"},
            {"error_supp_need", PART, "https://support.example.com/vexon/"},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/"},
            {"hello_page_body", PART, "Trelmax"},
            {"download_file", WHOLE, "Last ned fil "},
            {"releases_upgrade_request1", WHOLE, "Du har produktversjonen "},
            {"releases_upgrade_request2", WHOLE, " installert.\nVil du oppgradere den?"},
            {"err_stopped_by_user", WHOLE, "Installasjonen ble stoppet på brukerens anmodning. "},
            {"err_examine_stopped", WHOLE,
             "\nLøs alle problemer som ble funnet og kjør Vexon Installer på nytt."},
            {"wizard_legend_f_forward", WHOLE, "(F) Gå fremover"},
            {"wizard_legend_b_back", WHOLE, "(B) Gå tilbake"},
            {"wizard_legend_q_quit", WHOLE, "(Q) Avbryt installasjon"},
            {"yesno_retry", WHOLE, "Skriv Y for ja eller N for nei"},
            {"err_opt_conflict", WHOLE,
             "Alternativene '--%s' og '--%s' kan ikke spesifiseres sammen"},
            // web texts
            {"web_components_group_hint_selected", WHOLE, "(#{selected} av #{total} valgt)"},
            {"web_install_cancel_confirm", WHOLE,
             "Produktinstallasjonen ble ikke fullført.\\nVil du avbryte likevel?"},
            {"web_iup_cancel_confirm", WHOLE,
             "Produktinstallasjonen ble ikke fullført.\\nVil du avbryte likevel?"},
            {"web_uc_cancel_confirm", WHOLE,
             "Oppdatering av komponentene ble ikke fullført.\\nAvbryt likevel?"},
            {"web_intro1", WHOLE, "Installer og oppdater Vexon med"},
            {"web_enable_source_edit_hint", WHOLE,
             "Aktiver den ved å fjerne alternativet SOURCE fra konfigurasjonsfilen til Vexon "
             "Installer."},
            {"web_selfupgrade_prepare", WHOLE, "Laster ned ny versjon av Vexon Installer ..."},
            {"web_instead_of", WHOLE, "Du har valgt: "},
            {"web_works_better", WHOLE, " fungerer bedre sammen med "},
            {"web_warn_server_or", WHOLE, ", eller"},
            {"web_check_settings", WHOLE, "kontroller innstillinger for oppdateringsserveren"},
            {"web_try_reconnect", WHOLE, "Prøv å koble til på nytt"},
            {"web_releases_no_avail", WHOLE,
             "Det finnes ingen produkter for ditt operativsystem<br>( %s ) tilgjengelige<br> fra "
             "den valgte kilden.<br><br>Du kan prøve <a href=\"preferences.html\">å bruke en "
             "annen kilde</a>.<br>"},
            {"web_installer_settings", WHOLE, "Innstillinger for Installer"},
            {"web_official_server", WHOLE, "Offisiell Vexon oppdateringsserver"},
            {"web_add_components", WHOLE, "Legg til komponenter"},
            {"web_cancel_installation", WHOLE, "Avbryt installasjon"},
            {"web_progress_waiting", WHOLE, "Venter ..."},
            {"web_inprogress", WHOLE, "Pågår..."},
            // terms
            {nullptr, PART, "installasjonsprogrammet"},
            {nullptr, PART, "produktkomponent"},
            {nullptr, PART, "pakkeavhengighet"},
            {nullptr, PART, "utgivelses-ID"},
            {nullptr, PART, "utgivelsesnivå"},
            {nullptr, PART, "installasjonstype"},
            {nullptr, PART, "forhåndsinnstillinger"},
            {nullptr, PART, "installasjonskilde"},
            {nullptr, PART, "speil-URL"},
            {nullptr, PART, "proxy-server"},
            {nullptr, PART, "parametre"},
            {nullptr, PART, "alternativet"},
            {nullptr, PART, "kommandolinje"},
            {nullptr, PART, "velger"},
            {nullptr, PART, "loggfil"},
            {nullptr, PART, "repositorier"},
            {nullptr, PART, "katalogen"},
            {nullptr, PART, "mappe"},
            {nullptr, PART, "bane"},
            {nullptr, PART, "kontrollsum"},
            {nullptr, PART, "veiviser"},
        });
}

// Complements the quoted rows, which show the bare placeholders, by spelling out the finished
// sentences.
TEST(NorwegianCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kNorwegian,
        {
            {"err_opt_conflict",
             {"target", "source"},
             "Alternativene '--target' og '--source' kan ikke spesifiseres sammen"},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Feil verdi 'maybe' ble angitt for parameteren 'SKIP_CHECK'.\n"
             "Du kan bare bruke verdiene 'yes' eller 'no' med denne parameteren."},
            {"err_opt_parse_add",
             {"install"},
             "Kjør Vexon Installer med alternativene \u2018help install -v\u2019 for detaljer om "
             "alternativene som er tilgjengelige med denne kommandoen."},
            {"err_lock_get", {}, "Kunne ikke låse filen <file name> på grunn av en systemfeil."},
        });
}

// Guards the blanks and line breaks at the edges of fragments, which are easily lost when a text
// is edited on its own.
TEST(NorwegianCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    // Looked up once and kept for the whole test, so all the joins below read the same set of
    // texts.
    const MessageMap texts = expectedTexts(messageLanguage(kNorwegian));
    // The version is inserted without blanks of its own, so the first fragment must end with one
    // and the second must begin with one. Dropping either would give "produktversjonenVexon" or
    // "12.5.30installert".
    EXPECT_EQ("Du har produktversjonen Vexon 12.5.30 installert.\nVil du oppgradere den?",
              texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
                  texts.at("releases_upgrade_request2"));
    // The first text ends in a blank and the second opens with the newline, so the joined message
    // keeps a blank before the line break and starts the next line directly with "Løs".
    EXPECT_EQ(
        "Installasjonen ble stoppet på brukerens anmodning. \nLøs alle problemer som ble "
        "funnet og kjør Vexon Installer på nytt.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // The blank between program and command comes from the end of the prefix, not from the command
    // name.
    EXPECT_EQ("Bruk: installer list", texts.at("usage_cmd_prefix") + "list");
    // Only the counter is formatted, before it is appended to the plain prefix. With 1 and 3 it
    // must yield "(1 av 3) ", including the closing blank, because the prefix supplies just the
    // blank before the parenthesis. Boost.Format throws by default when the number of values
    // differs from the placeholders, so a lost or extra placeholder also fails the test.
    EXPECT_EQ("Last ned fil (1 av 3) ",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str());
}

// A new character in the catalogue, even a correct one, has to be added to this set deliberately.
TEST(NorwegianCatalogueTest, LettersBeyondAsciiAreTheLanguagesOwn) {
    // æ, ø, å, Ø, Å, the é of én and the quotation marks around command words
    const std::set<char32_t> allowed = {0x00E6, 0x00F8, 0x00E5, 0x00D8, 0x00C5,
                                        0x00E9, 0x201C, 0x201D, 0x2018, 0x2019};
    // The set holds code points rather than bytes, since a letter such as ø takes two bytes in
    // UTF-8. Capital Æ (U+00C6) and the single-character ellipsis (U+2026) are not in it; the
    // quoted texts write their ellipses as three full stops.
    translation::expectOnlyTheseBeyondAscii(kNorwegian, allowed);
}

}  // namespace
