// The Dutch catalogue: the texts its description quotes, the values its texts
// take where the conventions put them, and its own edge cases. The checks
// that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"

namespace {

using translation::Match;

// Holds the Dutch texts to literal expectations, first as stored, then with values filled in, then
// joined the way the console prints them, and last by the characters they may contain. The tests
// share nothing but this language code, so each one can run alone. Several messages appear in more
// than one test: err_opt_parse_add is checked both with its placeholder and with "install" in its
// place, and the download and upgrade fragments are checked both singly and joined. Rewording such
// a message means updating each of those places.
const char kDutch[] = "nl_NL";

// Some rows expect English on purpose, among them the whole of err_opt_parse_add, so translating
// that text in the catalogue requires a change here and in the formatting test below.
TEST(DutchCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    // Unqualified names for the match kinds, so that the long table stays readable.
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    // A row normally has three fields: key, match kind and text. The last row adds a fourth, the
    // wording the catalogue really holds, because the quotation in the third field differs from
    // it; keep both when editing, and change the fourth if the catalogue text changes. Rows with a
    // null key name a term without tying it to a message. The ending of web_selfupgrade_prepare is
    // the single character U+2026, while press_enter_to_exit ends in three full stops, so the two
    // must not be interchanged.
    translation::expectQuotedTexts(
        kDutch,
        {
            // texts the same as in English
            {"err_opt_parse_add", WHOLE,
             "Run Vexon Installer with the 'help %s -v' options for details on the options "
             "available with this command."},
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"web_prodversion_details", WHOLE, "Version details"},
            {"web_selfupgrade_autorefresh2", WHOLE, "link"},
            {"email_notification_subject_ok", WHOLE, "Het paneel op %s is bijgewerkt"},
            // error and console texts
            {"err_lock_locked", WHOLE, "Vexon Installer wordt reeds uitgevoerd."},
            {"question_continue", WHOLE, "Wilt u doorgaan?"},
            {"err_no_product_id", WHOLE,
             "Er is geen product met kenmerk '%s' aanwezig op de installatiebron."},
            {"check_system_packages", WHOLE, "Controle van geïnstalleerde pakketten... "},
            {"press_enter_to_exit", WHOLE, "Druk op ENTER om te verlaten..."},
            {"download_file", WHOLE, "Bestand downloaden "},
            {"releases_upgrade_request1", WHOLE, "U beschikt over productversie "},
            {"releases_upgrade_request2", WHOLE, " is geïnstalleerd.\nWilt u deze bijwerken?"},
            {"err_stopped_by_user", WHOLE,
             "De installatie is afgebroken op verzoek van een gebruiker. "},
            {"err_examine_stopped", WHOLE,
             "\n Los alle problemen op die zijn gevonden en voer Vexon Installer opnieuw uit."},
            {"wizard_legend_f_forward", WHOLE, "(F) Verder"},
            {"wizard_legend_b_back", WHOLE, "(B) Terug"},
            {"wizard_legend_q_quit", WHOLE, "(Q) Installatie annuleren"},
            {"yesno_retry", WHOLE, "Geef Y op voor ja (yes) of N voor nee (no)"},
            {"err_opt_conflict", WHOLE,
             "De opties '--%s' en '--%s' kunnen niet tegelijk worden gebruikt"},
            {"usage_opt_stop_terminate", PART, "het actieve Vexon-installatieprogramma"},
            {"err_custom_installation_in_non_interactive_mode", PART, "--installation-type Custom"},
            {"usage_obsolete", PART, "--installation-type"},
            {"usage_upgrade", PART, "--upgrade-installed-components"},
            {"err_aptget_update_exec", PART, "apt"},
            {"err_deb_info_apt_cache", PART, "apt"},
            {"err_rc_line", PART, "'parameter_name=parameter_value'"},
            {"err_rc_eqsign", PART, "'parameter_name=parameter_value'"},
            {"err_rc_value", PART, "'parameter_name=parameter_value'"},
            {"err_bool_val", PART, "'yes' of 'no'"},
            {"usage_download", PART, "<URL of absoluut zoekpad>"},
            {"usage_download", PART, "<getal>"},
            {"usage_selectors", PART, "<productkenmerk>"},
            {"usage_selector", PART, "b.v."},
            {"err_send_mail", PART, "Waarschuwing:"},
            {"err_rc_param", PART, "WAARSCHUWING"},
            {"error_sys_broken", PART, "Let op!"},
            {"install_again", PART, "Opmerking:"},
            {"err_no_librpm", PART, "Fout:"},
            {"err_md5_pre", PART, "MD5-checksum"},
            {"err_rpmdb_open", PART, "RPM-database"},
            {"warn_apt_cdrom_in_source", PART, "APT-bronnen"},
            {"usage_opt_update_panel_only", PART, "Vexon-pakketten"},
            {"usage_cmd_list_tail", PART, "Vexon-releases"},
            {"usage_cmd_update_tail", PART, "Vexon-updates"},
            {"usage_cmd_update_tail", PART, "Vexon-installatie"},
            {"usage_opt_ext", PART, "Vexon-uitbreidingscatalogus"},
            {"components_atleast_one", PART, "één"},
            {"source_from_vexon", PART, "officiële"},
            {"error_supp_need", PART, "https://support.example.com/vexon/"},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/"},
            {"hello_page_body", PART, "Trelmax"},
            // web texts
            {"web_components_group_hint_selected", WHOLE,
             "(#{selected} van #{total} geselecteerd)"},
            {"web_install_cancel_confirm", WHOLE,
             "Installatie van product is niet afgerond.\\nWilt u toch annuleren?"},
            {"web_iup_cancel_confirm", WHOLE,
             "Installatie van product is niet afgerond.\\nWilt u toch annuleren?"},
            {"web_uc_cancel_confirm", WHOLE,
             "Het bijwerken van componenten is niet voltooid.\\nToch annuleren?"},
            {"web_intro1", WHOLE, "Vexon installeren en bijwerken met"},
            {"web_enable_source_edit_hint", WHOLE,
             "Schakel deze in door de optie SOURCE te verwijderen uit het configuratiebestand "
             "van de Vexon Installer."},
            {"web_selfupgrade_prepare", WHOLE, "Nieuwe versie van Vexon Installer downloaden…"},
            {"web_installer_settings", WHOLE, "Instellingen van de installer"},
            {"web_instead_of", WHOLE, "U hebt geselecteerd: "},
            {"web_works_better", WHOLE, " werkt beter met "},
            {"web_add_components", WHOLE, "Componenten toevoegen"},
            {"web_cancel_installation", WHOLE, "Installatie annuleren"},
            {"web_copyright_notice", WHOLE, "Alle rechten voorbehouden."},
            {"web_wait_note", PART, "..."},
            {"web_components_intro", PART, "(*)"},
            {"web_releases_no_avail", WHOLE,
             "Er zijn geen producten voor uw besturingssysteem<br>( %s ) beschikbaar<br> vanaf "
             "de geselecteerde bron.<br><br>U kunt proberen om een <a "
             "href=\"preferences.html\">andere bron</a> te gebruiken.<br>"},
            // terms
            {nullptr, PART, "het installatieprogramma"},
            {nullptr, PART, "productcomponent"},
            {nullptr, PART, "pakketbestand"},
            {nullptr, PART, "productversie"},
            {nullptr, PART, "releaseversie"},
            {nullptr, PART, "releasekenmerk"},
            {nullptr, PART, "releaseniveau"},
            {nullptr, PART, "installatietype"},
            {nullptr, PART, "voorinstelling"},
            {nullptr, PART, "installatiebron"},
            {nullptr, PART, "mirror"},
            {nullptr, PART, "proxyserver"},
            {nullptr, PART, "optie"},
            {nullptr, PART, "opdrachtregel"},
            {nullptr, PART, "selector"},
            {nullptr, PART, "logbestand"},
            {nullptr, PART, "opslag"},
            {nullptr, PART, "afhankelijkheid"},
            {nullptr, PART, "zoekpad"},
            {nullptr, PART, "hulpprogramma"},
            {nullptr, PART, "checksum"},
            // quotes with obvious faults: the catalogue holds the sound text
            // a blank after the first sentence, and the program's own name
            {"web_progress_inactivity", WHOLE,
             "Opmerking: Vexon Installer wordt automatisch afgesloten na 30 minuten van "
             "inactiviteit.In dat geval moet u Quindarel Installer opnieuw opstarten om ermee te "
             "kunnen blijven werken.",
             "Opmerking: Vexon Installer wordt automatisch afgesloten na 30 minuten van "
             "inactiviteit. In dat geval moet u Vexon Installer opnieuw opstarten om ermee te "
             "kunnen blijven werken."},
        });
}

// Spells out complete sentences, so a placeholder that is moved, dropped or wrongly quoted shows
// up as a plain difference in text.
TEST(DutchCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kDutch,
        {
            {"err_opt_parse_add",
             {"install"},
             "Run Vexon Installer with the 'help install -v' options for details on the options "
             "available with this command."},
            {"err_no_product_id",
             {"vexon"},
             "Er is geen product met kenmerk 'vexon' aanwezig op de installatiebron."},
            {"err_opt_conflict",
             {"target", "source"},
             "De opties '--target' en '--source' kunnen niet tegelijk worden gebruikt"},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "De onjuiste waarde 'maybe' is opgegeven voor de parameter 'SKIP_CHECK'.\n"
             "U kunt alleen de waarden 'yes' of 'no' gebruiken voor deze parameter."},
            {"err_lock_get",
             {},
             "Kan het bestand <file name> niet vergrendelen vanwege een systeemfout."},
        });
}

// Covers what single-text checks show poorly: whether the edges of neighbouring fragments fit
// together once they are concatenated.
TEST(DutchCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    // The map lives until the end of the test, which also keeps the references taken in the loop
    // below valid.
    const MessageMap texts = expectedTexts(messageLanguage(kDutch));
    // No blank is added around the version here, so both come from the fragments: one at the end
    // of the first and one at the start of the second. The newline before the question belongs to
    // the second fragment as well.
    EXPECT_EQ(
        "U beschikt over productversie Vexon 12.5.30 is geïnstalleerd.\nWilt u deze "
        "bijwerken?",
        texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
            texts.at("releases_upgrade_request2"));
    // The second text begins with a newline and then a blank, so the advice is indented by one
    // column. Together with the blank that ends the first text this gives ". \n Los"; trimming
    // either text would break the match.
    EXPECT_EQ(
        "De installatie is afgebroken op verzoek van een gebruiker. \n Los alle problemen "
        "op die zijn gevonden en voer Vexon Installer opnieuw uit.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // The counter text is filled with 1 and 3 and must give "(1 van 3) " with its closing blank,
    // leaving room for whatever is printed next. The first number is the current file and the
    // second the total.
    EXPECT_EQ("Bestand downloaden (1 van 3) ",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str());
    // every section of the option help page ends its last paragraph
    for (const char* key : {"usage_override", "usage_download", "usage_deprecated"}) {
        // Bound by reference because the text is only read, first for its length and then for its
        // ending.
        const std::string& text = texts.at(key);
        // Compares the last three characters: the full stop, the end of its line and one empty
        // line. The text must have at least three characters, since for a length of 2 the unsigned
        // subtraction wraps to a huge position and substr throws std::out_of_range. The key is
        // added to the failure output because one statement serves three sections, and EXPECT lets
        // the remaining sections be checked after a mismatch.
        EXPECT_EQ(".\n\n", text.substr(text.size() - 3)) << key;
    }
}

// Curly quotation marks are left out of the set, in line with the straight quotes in the Dutch
// texts quoted above.
TEST(DutchCatalogueTest, LettersBeyondAsciiAreTheLanguagesOwn) {
    // ë, ï, the é of één and the one-character ellipsis of the self-upgrade note
    const std::set<char32_t> allowed = {0x00EB, 0x00EF, 0x00E9, 0x2026};
    // The quoted texts show where these come from: ë in "officiële", ï in "geïnstalleerd", é in
    // "één". The call passes one set for the whole language, so it cannot tie the ellipsis to the
    // self-upgrade note; the exact row for web_selfupgrade_prepare does that.
    translation::expectOnlyTheseBeyondAscii(kDutch, allowed);
}

}  // namespace
