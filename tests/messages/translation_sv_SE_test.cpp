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

const char kSwedish[] = "sv_SE";

// The examination's closing sentence starts its new line at the left margin.
const translation::RegisterExpectations kSwedishRules(translation::withEdges({
    {"sv_SE", "err_examine_stopped", translation::Side::LEADING, "\n"},
}));

TEST(SwedishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kSwedish,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax.", nullptr},
            {"web_product_version", WHOLE, "Version", nullptr},
            {"email_notification_subject_ok", WHOLE, "The Panel at %s was successfully updated",
             nullptr},
            // error and console texts
            {"err_lock_locked", WHOLE, "Vexon Installer körs redan.", nullptr},
            {"question_continue", WHOLE, "Vill du fortsätta?", nullptr},
            {"examine_perform", WHOLE, "Lanserar komponent- och produktkontroller...", nullptr},
            {"press_enter_to_exit", PART, " ...", nullptr},
            {"press_enter_to_exit", PART, "ENTER", nullptr},
            {"message_press_enter", PART, "Retur", nullptr},
            {"download_file", WHOLE, "Laddar ner filen ", nullptr},
            {"releases_upgrade_request1", WHOLE, "Du har produktversionen ", nullptr},
            {"releases_upgrade_request2", WHOLE, " installerad.\nVill du uppgradera den?", nullptr},
            {"usage_cmd_prefix", WHOLE, "Användning: installer ", nullptr},
            {"usage_header", PART, "Användning: installer [OPTIONS]\n", nullptr},
            {"usage_commands", PART, "Användning: installer COMMAND [OPTIONS]\n", nullptr},
            {"usage_commands", PART, "'installer help KOMMANDO'", nullptr},
            {"usage_end", PART, "'installer help'", nullptr},
            {"err_exec_cmd", WHOLE, " Det fullständiga kommandot var: %s", nullptr},
            {"proxy_auth", WHOLE, " Autentisering i proxy som användare ", nullptr},
            {"usage_download", PART, " Nerladdningsalternativ:", nullptr},
            {"usage_download", PART, "<URL eller sökväg>", nullptr},
            {"usage_download", PART, "<nummer>", nullptr},
            {"usage_download", PART, "<dir>", nullptr},
            {"usage_proxy", PART, "<värd>", nullptr},
            {"usage_proxy", PART, "<port>", nullptr},
            {"usage_selectors", PART, "<versionstyper>", nullptr},
            {"usage_cmd_add_remove_tail", PART, "PRODUKT", nullptr},
            {"usage_selector", PART, "VÄLJARE", nullptr},
            {"usage_selector", PART, "t ex.", nullptr},
            {"usage_selector", PART, "'stable'", nullptr},
            {"usage_selector", PART, "'all'", nullptr},
            {"usage_components", PART, "KOMPONENTER", nullptr},
            {"usage_cmd_list_tail", PART, "Exempel:\n  Visa tillgängliga produkter:\n    list\n",
             nullptr},
            {"usage_help", PART, "Vexon Installer-versionen", nullptr},
            {"err_rc_syntax", PART, "Vexon Installers konfigurationsfil", nullptr},
            {"err_rc_param", PART, "VARNING: ", nullptr},
            {"err_rc_param", PART, "Vexon Installers konfigurationsfil", nullptr},
            {"err_send_mail", PART, "Varning:", nullptr},
            {"error_sys_unsure", PART, "Varning!", nullptr},
            {"error_sys_broken", PART, "Obs!", nullptr},
            {"install_again", PART, "Obs!", nullptr},
            {"err_no_librpm", PART, "Fel:", nullptr},
            {"hello_page_body", PART, "VIKTIGT", nullptr},
            {"err_md5_pre", PART, "MD5-checksumman", nullptr},
            {"usage_opt_update_panel_only", PART, "Vexon-paket", nullptr},
            {"usage_cmd_upgrade_tail", PART, "Vexon-versionen", nullptr},
            {"err_custom_installation_in_non_interactive_mode", PART, "--installation-type Custom",
             nullptr},
            {"err_custom_installation_in_non_interactive_mode", PART, "--install-component",
             nullptr},
            {"usage_no_warn", PART, "--skip-components-check", nullptr},
            {"err_unkn_option", PART, "--help-options", nullptr},
            {"err_cmd_override", PART, "--help-options", nullptr},
            {"err_no_command", PART, "--help-options", nullptr},
            {"usage_cmd_install_tail", PART, "--preset Full", nullptr},
            {"err_deb_info_brief", PART, "dpkg-query", nullptr},
            {"err_exec_forkfail", PART, "fork()", nullptr},
            {"err_exec_execfail", PART, "exec()", nullptr},
            {"err_no_pagers", PART, "'less'", nullptr},
            {"err_no_pagers", PART, "'more'", nullptr},
            {"err_component_not_resolved", PART, "Component, rad 47", nullptr},
            {"err_unkn_pkgtype", PART, "Installer, rad 251", nullptr},
            {"components_page_bottom_toggle_groups", PART, "<+>", nullptr},
            {"err_bool_val", PART, "'yes' eller 'no'", nullptr},
            {"err_rc_eqsign", PART, "'parameter_name=parameter_value'", nullptr},
            {"err_rc_line", PART, "'parameter_name=parameter_value'", nullptr},
            {"err_rc_value", PART, "'parameter_name=parameter_value'", nullptr},
            {"err_curl_init", PART, "'curl'", nullptr},
            {"err_inf3_bcfg", PART, "'config'", nullptr},
            {"err_bad_regexp", PART, "'%s'", nullptr},
            {"error_supp_maybe", PART, "https://support.example.com/vexon/", nullptr},
            {"error_supp_need", PART, "https://support.example.com/vexon/", nullptr},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/", nullptr},
            {"hello_page_body", PART, "Trelmax", nullptr},
            {"err_stopped_by_user", WHOLE, "Installationen stoppades på användarens begäran. ",
             nullptr},
            {"err_examine_stopped", WHOLE,
             "\nLös alla problem som hittades och kör Vexon Installer igen.", nullptr},
            {"wizard_legend_f_forward", WHOLE, "(F) Gå framåt", nullptr},
            {"wizard_legend_b_back", WHOLE, "(B) Gå tillbaka", nullptr},
            {"wizard_legend_q_quit", WHOLE, "(Q) Avbryt installationen", nullptr},
            {"yesno_retry", WHOLE, "Skriv Y för ja eller N för nej", nullptr},
            {"err_opt_conflict", WHOLE,
             "Tillvalen '--%s' och '--%s' kan inte användas tillsammans.", nullptr},
            // web texts
            {"web_components_group_hint_selected", WHOLE, "(#{selected} av #{total} vald)",
             nullptr},
            {"web_selfupgrade_prepare", WHOLE, "Laddar ner den nya Vexon Installer-versionen...",
             nullptr},
            {"web_enable_source_edit_hint", WHOLE,
             "Aktivera den genom att ta bort alternativet SOURCE från Vexon "
             "Installer-konfigurationsfilen.",
             nullptr},
            {"web_progress_inactivity", WHOLE,
             "Obs! Vexon Installer stängs av automatiskt efter 30 minuters inaktivitet. I så "
             "fall, behöver du starta om Installer för att fortsätta att arbeta med den.",
             nullptr},
            {"web_inprogress", WHOLE, "Pågår ...", nullptr},
            {"web_progress_waiting", WHOLE, "Väntar ...", nullptr},
            {"web_warn_server_or", WHOLE, ", eller", nullptr},
            {"web_releases_no_avail", WHOLE,
             "Det finns inga produkter för ditt operativsystem<br>( %s ) tillgänglig<br> från "
             "vald källa.<br><br>Du kan försöka <a href=\"preferences.html\">använda en annan "
             "källa</a>.<br>",
             nullptr},
            {"web_instead_of", WHOLE, "Du har valt: ", nullptr},
            {"web_local_path", WHOLE, "Absolut sökväg till .inf3-filen ", nullptr},
            {"web_uc_cancel_confirm", WHOLE,
             "Uppdateringen av komponenterna slutfördes inte.\\nAvbryta i alla fall?", nullptr},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "VIKTIGT: det är omöjligt", nullptr},
            {"web_installer_settings", WHOLE, "Installer-inställningar", nullptr},
            {"web_mirror_url", PART, ".inf3-filen ", nullptr},
            // terms
            {nullptr, PART, "installationsprogrammet", nullptr},
            {nullptr, PART, "produktkomponent", nullptr},
            {nullptr, PART, "paketberoende", nullptr},
            {nullptr, PART, "versions-ID", nullptr},
            {nullptr, PART, "produkt-ID", nullptr},
            {nullptr, PART, "versionstyp", nullptr},
            {nullptr, PART, "installationstyp", nullptr},
            {nullptr, PART, "förinställningar", nullptr},
            {nullptr, PART, "installationskälla", nullptr},
            {nullptr, PART, "spegel-URL", nullptr},
            {nullptr, PART, "proxyserver", nullptr},
            {nullptr, PART, "parametrar", nullptr},
            {nullptr, PART, "väljare", nullptr},
            {nullptr, PART, "loggfil", nullptr},
            {nullptr, PART, "paketkatalogerna", nullptr},
            {nullptr, PART, "sökväg", nullptr},
            {nullptr, PART, "checksumma", nullptr},
            {nullptr, PART, "installationsguiden", nullptr},
        });
}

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

TEST(SwedishCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kSwedish));
    EXPECT_EQ("Du har produktversionen Vexon 12.5.30 installerad.\nVill du uppgradera den?",
              texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
                  texts.at("releases_upgrade_request2"));
    EXPECT_EQ(
        "Installationen stoppades på användarens begäran. \nLös alla problem som hittades och "
        "kör Vexon Installer igen.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    EXPECT_EQ("Användning: installer list", texts.at("usage_cmd_prefix") + "list");
    EXPECT_EQ("Laddar ner filen (1 av 3) ",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str());
    EXPECT_EQ(
        "apt-get failed. Det fullständiga kommandot var: apt-get update",
        "apt-get failed." + (boost::format(texts.at("err_exec_cmd")) % "apt-get update").str());
    EXPECT_EQ(" Autentisering i proxy som användare admin", texts.at("proxy_auth") + "admin");
}

TEST(SwedishCatalogueTest, HelpSectionsOpenWithOneBlank) {
    const MessageMap texts = expectedTexts(messageLanguage(kSwedish));
    for (const char* key :
         {"usage_download", "usage_proxy", "usage_selectors", "usage_install", "usage_remove",
          "usage_upgrade", "usage_no_warn", "usage_list", "usage_automation", "usage_web",
          "usage_override", "usage_console", "usage_feedback", "usage_logging", "usage_help",
          "usage_obsolete", "usage_deprecated"}) {
        const std::string& text = texts.at(key);
        ASSERT_GE(text.size(), 2u) << key;
        EXPECT_EQ(' ', text[0]) << key;
        EXPECT_NE(' ', text[1]) << key;
    }
}

TEST(SwedishCatalogueTest, LettersBeyondAsciiAreTheLanguagesOwn) {
    // ä, ö, å and the capitals Ä and Ö; quotation marks are ASCII only
    const std::set<char32_t> allowed = {0x00E4, 0x00F6, 0x00E5, 0x00C4, 0x00D6};
    translation::expectOnlyTheseBeyondAscii(kSwedish, allowed);
}

}  // namespace
