// The Swedish catalogue: the texts its description quotes, the values its
// texts take where the conventions put them, and its own edge cases. The
// checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::Match;

// Each test below passes this name on, either to a shared check or to messageLanguage(). The edge
// row in kSwedishRules spells out "sv_SE" by itself, so a change of the name has to be made in
// both places.
const char kSwedish[] = "sv_SE";

// The examination's closing sentence starts its new line at the left margin.
const translation::RegisterExpectations kSwedishRules(translation::withEdges({
    {"sv_SE", "err_examine_stopped", translation::Side::LEADING, "\n"},
}));

// Rows are grouped by where the texts appear. A key may stand in several rows, each pinning
// another fragment: usage_download has one row for its heading and others for its argument names.
// The rows under "terms" have a null key, so they tie a term to no particular text. A reworded
// catalogue text needs its row here changed too, and sometimes the joined or formatted result in
// the tests further down, as with err_opt_conflict.
TEST(SwedishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    // Local short names keep the table rows readable. WHOLE goes with a complete text, including
    // its outer blanks and line breaks, as in "Laddar ner filen " with its closing blank; PART
    // goes with a fragment, such as an option name or a placeholder that translation must not
    // alter.
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    // The rows hold texts as stored, before any value is filled in, so %s and #{selected} stay
    // literal. Mind the two kinds of line break: "\n" is a real one, while "\\n" in
    // web_uc_cancel_confirm is a backslash followed by the letter n. Blanks count as well: "Pågår
    // ..." has one before its dots, "Laddar ner den nya Vexon Installer-versionen..." has none.
    translation::expectQuotedTexts(
        kSwedish,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"web_product_version", WHOLE, "Version"},
            {"email_notification_subject_ok", WHOLE, "Panelen på %s har uppdaterats"},
            // error and console texts
            {"err_lock_locked", WHOLE, "Vexon Installer körs redan."},
            {"question_continue", WHOLE, "Vill du fortsätta?"},
            {"examine_perform", WHOLE, "Lanserar komponent- och produktkontroller..."},
            {"press_enter_to_exit", PART, " ..."},
            {"press_enter_to_exit", PART, "ENTER"},
            {"message_press_enter", PART, "Retur"},
            {"download_file", WHOLE, "Laddar ner filen "},
            {"releases_upgrade_request1", WHOLE, "Du har produktversionen "},
            {"releases_upgrade_request2", WHOLE, " installerad.\nVill du uppgradera den?"},
            {"usage_cmd_prefix", WHOLE, "Användning: installer "},
            {"usage_header", PART, "Användning: installer [OPTIONS]\n"},
            {"usage_commands", PART, "Användning: installer COMMAND [OPTIONS]\n"},
            {"usage_commands", PART, "'installer help KOMMANDO'"},
            {"usage_end", PART, "'installer help'"},
            {"err_exec_cmd", WHOLE, " Det fullständiga kommandot var: %s"},
            {"proxy_auth", WHOLE, " Autentisering i proxy som användare "},
            {"usage_download", PART, " Nerladdningsalternativ:"},
            {"usage_download", PART, "<URL eller sökväg>"},
            {"usage_download", PART, "<nummer>"},
            {"usage_download", PART, "<dir>"},
            {"usage_proxy", PART, "<värd>"},
            {"usage_proxy", PART, "<port>"},
            {"usage_selectors", PART, "<versionstyper>"},
            {"usage_cmd_add_remove_tail", PART, "PRODUKT"},
            {"usage_selector", PART, "VÄLJARE"},
            {"usage_selector", PART, "t ex."},
            {"usage_selector", PART, "'stable'"},
            {"usage_selector", PART, "'all'"},
            {"usage_components", PART, "KOMPONENTER"},
            {"usage_cmd_list_tail", PART, "Exempel:\n  Visa tillgängliga produkter:\n    list\n"},
            {"usage_help", PART, "Vexon Installer-versionen"},
            {"err_rc_syntax", PART, "Vexon Installers konfigurationsfil"},
            {"err_rc_param", PART, "VARNING: "},
            {"err_rc_param", PART, "Vexon Installers konfigurationsfil"},
            {"err_send_mail", PART, "Varning:"},
            {"error_sys_unsure", PART, "Varning!"},
            {"error_sys_broken", PART, "Obs!"},
            {"install_again", PART, "Obs!"},
            {"err_no_librpm", PART, "Fel:"},
            {"hello_page_body", PART, "VIKTIGT"},
            {"err_md5_pre", PART, "MD5-checksumman"},
            {"usage_opt_update_panel_only", PART, "Vexon-paket"},
            {"usage_cmd_upgrade_tail", PART, "Vexon-versionen"},
            {"err_custom_installation_in_non_interactive_mode", PART, "--installation-type Custom"},
            {"err_custom_installation_in_non_interactive_mode", PART, "--install-component"},
            {"usage_no_warn", PART, "--skip-components-check"},
            {"err_unkn_option", PART, "--help-options"},
            {"err_cmd_override", PART, "--help-options"},
            {"err_no_command", PART, "--help-options"},
            {"usage_cmd_install_tail", PART, "--preset Full"},
            {"err_deb_info_brief", PART, "dpkg-query"},
            {"err_exec_forkfail", PART, "fork()"},
            {"err_exec_execfail", PART, "exec()"},
            {"err_no_pagers", PART, "'less'"},
            {"err_no_pagers", PART, "'more'"},
            {"err_component_not_resolved", PART, "Component, rad 47"},
            {"err_unkn_pkgtype", PART, "Installer, rad 251"},
            {"components_page_bottom_toggle_groups", PART, "<+>"},
            {"err_bool_val", PART, "'yes' eller 'no'"},
            {"err_rc_eqsign", PART, "'parameter_name=parameter_value'"},
            {"err_rc_line", PART, "'parameter_name=parameter_value'"},
            {"err_rc_value", PART, "'parameter_name=parameter_value'"},
            {"err_curl_init", PART, "'curl'"},
            {"err_inf3_bcfg", PART, "'config'"},
            {"err_bad_regexp", PART, "'%s'"},
            {"error_supp_maybe", PART, "https://support.example.com/vexon/"},
            {"error_supp_need", PART, "https://support.example.com/vexon/"},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/"},
            {"hello_page_body", PART, "Trelmax"},
            {"err_stopped_by_user", WHOLE, "Installationen stoppades på användarens begäran. "},
            {"err_examine_stopped", WHOLE,
             "\nLös alla problem som hittades och kör Vexon Installer igen."},
            {"wizard_legend_f_forward", WHOLE, "(F) Gå framåt"},
            {"wizard_legend_b_back", WHOLE, "(B) Gå tillbaka"},
            {"wizard_legend_q_quit", WHOLE, "(Q) Avbryt installationen"},
            {"yesno_retry", WHOLE, "Skriv Y för ja eller N för nej"},
            {"err_opt_conflict", WHOLE,
             "Tillvalen '--%s' och '--%s' kan inte användas tillsammans."},
            // web texts
            {"web_components_group_hint_selected", WHOLE, "(#{selected} av #{total} vald)"},
            {"web_selfupgrade_prepare", WHOLE, "Laddar ner den nya Vexon Installer-versionen..."},
            {"web_enable_source_edit_hint", WHOLE,
             "Aktivera den genom att ta bort alternativet SOURCE från Vexon "
             "Installer-konfigurationsfilen."},
            {"web_progress_inactivity", WHOLE,
             "Obs! Vexon Installer stängs av automatiskt efter 30 minuters inaktivitet. I så "
             "fall, behöver du starta om Installer för att fortsätta att arbeta med den."},
            {"web_inprogress", WHOLE, "Pågår ..."},
            {"web_progress_waiting", WHOLE, "Väntar ..."},
            {"web_warn_server_or", WHOLE, ", eller"},
            {"web_releases_no_avail", WHOLE,
             "Det finns inga produkter för ditt operativsystem<br>( %s ) tillgänglig<br> från "
             "vald källa.<br><br>Du kan försöka <a href=\"preferences.html\">använda en annan "
             "källa</a>.<br>"},
            {"web_instead_of", WHOLE, "Du har valt: "},
            {"web_local_path", WHOLE, "Absolut sökväg till .inf3-filen "},
            {"web_uc_cancel_confirm", WHOLE,
             "Uppdateringen av komponenterna slutfördes inte.\\nAvbryta i alla fall?"},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "VIKTIGT: det är omöjligt"},
            {"web_installer_settings", WHOLE, "Installer-inställningar"},
            {"web_mirror_url", PART, ".inf3-filen "},
            // terms
            {nullptr, PART, "installationsprogrammet"},
            {nullptr, PART, "produktkomponent"},
            {nullptr, PART, "paketberoende"},
            {nullptr, PART, "versions-ID"},
            {nullptr, PART, "produkt-ID"},
            {nullptr, PART, "versionstyp"},
            {nullptr, PART, "installationstyp"},
            {nullptr, PART, "förinställningar"},
            {nullptr, PART, "installationskälla"},
            {nullptr, PART, "spegel-URL"},
            {nullptr, PART, "proxyserver"},
            {nullptr, PART, "parametrar"},
            {nullptr, PART, "väljare"},
            {nullptr, PART, "loggfil"},
            {nullptr, PART, "paketkatalogerna"},
            {nullptr, PART, "sökväg"},
            {nullptr, PART, "checksumma"},
            {nullptr, PART, "installationsguiden"},
        });
}

// Each row gives a key, the values in the order they are filled in, and the finished text. The
// order is what a translation can easily break: err_opt_conflict takes "target" and then "source",
// and the first must land in the first '--%s'. In err_bool_val the rejected value comes before the
// parameter name, so swapping the two would blame the wrong word.
TEST(SwedishCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kSwedish,
        {
            {"err_opt_conflict",
             {"target", "source"},
             "Tillvalen '--target' och '--source' kan inte användas tillsammans."},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Fel värde 'maybe' angavs för parametern 'SKIP_CHECK'.\n"
             "Du kan bara använda värdena 'yes' eller 'no' med den här parametern."},
            {"err_opt_parse_add",
             {"install"},
             "Kör Vexon Installer med alternativen 'help install -v' för mer information om de "
             "alternativ som finns för det här kommandot."},
            {"err_lock_get",
             {},
             "Det gick inte att låsa filen <file name> på grund av ett systemfel."},
            {"err_curl_init", {}, "Det gick inte att initiera biblioteket 'curl'."},
        });
}

// The pieces are joined with plain + and no separator, so each blank or line break in the expected
// strings must come from a catalogue text or from the sample value. Trimming a text's edge in the
// catalogue makes words run together here.
TEST(SwedishCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    // The map is const, so texts are read with at(), which throws for a missing key and fails the
    // test. An empty text can't slip in unnoticed.
    const MessageMap texts = expectedTexts(messageLanguage(kSwedish));
    // The first text ends with a blank and the second begins with one, so the product name between
    // them carries none. The line break before the question belongs to the second text.
    EXPECT_EQ("Du har produktversionen Vexon 12.5.30 installerad.\nVill du uppgradera den?",
              texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
                  texts.at("releases_upgrade_request2"));
    // The first text closes with a blank and the second opens with a line break, which leaves
    // "begäran. \nLös". That blank before the break is expected; the advice itself then starts at
    // the left margin, in line with the edge row above.
    EXPECT_EQ(
        "Installationen stoppades på användarens begäran. \nLös alla problem som hittades och "
        "kör Vexon Installer igen.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // The prefix brings the blank before the command name, so callers append the bare name.
    EXPECT_EQ("Användning: installer list", texts.at("usage_cmd_prefix") + "list");
    // The % operators chain from left to right on the format object: 1 fills the first slot and 3
    // the second; no remainder is computed. The blank before the bracket comes from download_file,
    // the one after it from the progress text.
    EXPECT_EQ("Laddar ner filen (1 av 3) ",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str());
    // This text opens with its own blank, so it follows directly on the full stop of the error
    // before it. Just the catalogue text goes through boost::format; the error is added as a plain
    // string, so a percent sign in it would not be read as a slot.
    EXPECT_EQ(
        "apt-get failed. Det fullständiga kommandot var: apt-get update",
        "apt-get failed." + (boost::format(texts.at("err_exec_cmd")) % "apt-get update").str());
    // Here the blanks sit at both ends: the leading one separates the phrase from what precedes
    // it, the closing one from the user name.
    EXPECT_EQ(" Autentisering i proxy som användare admin", texts.at("proxy_auth") + "admin");
}

// The sections listed here must start with exactly one blank: " Nerladdningsalternativ:" passes
// with ' ' and then 'N', while no blank or two blanks fail. A new help section is covered once its
// key is added to the list.
TEST(SwedishCatalogueTest, HelpSectionsOpenWithOneBlank) {
    const MessageMap texts = expectedTexts(messageLanguage(kSwedish));
    for (const char* key :
         {"usage_download", "usage_proxy", "usage_selectors", "usage_install", "usage_remove",
          "usage_upgrade", "usage_no_warn", "usage_list", "usage_automation", "usage_web",
          "usage_override", "usage_console", "usage_feedback", "usage_logging", "usage_help",
          "usage_obsolete", "usage_deprecated"}) {
        const std::string& text = texts.at(key);
        // The length must be settled before text[0] and text[1] are read, since an empty string
        // has no second character to look at. ASSERT_GE leaves the whole test at the first text
        // that is too short, so later keys go unchecked in that run; the EXPECT lines let the loop
        // go on.
        ASSERT_GE(text.size(), 2u) << key;
        EXPECT_EQ(' ', text[0]) << key;
        // Comparing single bytes is enough even if the section opens with a letter such as Ä: the
        // first byte of a multi-byte UTF-8 letter is never equal to a blank.
        EXPECT_NE(' ', text[1]) << key;
    }
}

// The set holds code points, not bytes: ä is the two bytes C3 A4 in UTF-8 but the single value
// 0x00E4 here. Capital Å (0x00C5) and letters such as é are not in it, so a text that needs one of
// them needs the set extended as well.
TEST(SwedishCatalogueTest, LettersBeyondAsciiAreTheLanguagesOwn) {
    // ä, ö, å and the capitals Ä and Ö; quotation marks are ASCII only
    const std::set<char32_t> allowed = {0x00E4, 0x00F6, 0x00E5, 0x00C4, 0x00D6};
    translation::expectOnlyTheseBeyondAscii(kSwedish, allowed);
}

}  // namespace
