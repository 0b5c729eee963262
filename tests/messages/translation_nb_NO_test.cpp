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

const char kNorwegian[] = "nb_NO";

// The examination's closing sentence starts its new line at the left margin.
const translation::RegisterExpectations kNorwegianRules(translation::withEdges({
    {"nb_NO", "err_examine_stopped", translation::Side::LEADING, "\n"},
}));

TEST(NorwegianCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kNorwegian,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax.", nullptr},
            {"email_notification_subject_ok", WHOLE, "The Panel at %s was successfully updated",
             nullptr},
            // error and console texts
            {"err_lock_locked", WHOLE, "Vexon Installer kjører allerede.", nullptr},
            {"question_continue", WHOLE, "Vil du fortsette?", nullptr},
            {"err_cmd_upgrade_no_smth", WHOLE,
             "Kommandoen \u201Cupgrade\u201D krever at utgivelsen er spesifisert. ", nullptr},
            {"err_cmd_upgrade_no_product", PART, "\u201Clist\u201D", nullptr},
            {"err_cmd_upgrade_no_release", PART, "\u201Clist\u201D", nullptr},
            {"err_comps_not_found_use_list", PART, "\u201Clist\u201D", nullptr},
            {"usage_product", PART, "\u201Clist\u201D", nullptr},
            {"usage_selector", PART, "\u201Clist\u201D", nullptr},
            {"err_opt_parse_add", PART, "\u2018help %s -v\u2019", nullptr},
            {"check_system_packages", WHOLE, "Ser etter installerte pakker ... ", nullptr},
            {"read_system_packages", PART, " ... ", nullptr},
            {"examine_perform", PART, " ...", nullptr},
            {"process_apt_get_update", PART, " ...", nullptr},
            {"press_enter_to_exit", PART, " ...", nullptr},
            {"download_retry", WHOLE, "%s. Prøver igjen om %s sekunder...", nullptr},
            {"download_ext_catalog_feed", PART, "katalogen...", nullptr},
            {"err_rc_param", PART, "ADVARSEL:", nullptr},
            {"err_send_mail", PART, "Advarsel:", nullptr},
            {"install_again", PART, "Merk:", nullptr},
            {"error_sys_broken", PART, "Obs!", nullptr},
            {"err_no_librpm", PART, "Feil:", nullptr},
            {"err_rpm_read_config", PART, "RPM-biblioteket", nullptr},
            {"err_md5_pre", PART, "MD5-kontrollsummen", nullptr},
            {"usage_automation", PART, "XML-format", nullptr},
            {"usage_opt_update_panel_only", PART, "Vexon-pakker", nullptr},
            {"usage_selector", PART, "f.eks.", nullptr},
            {"usage_download", PART, "<URL eller absolutt bane>", nullptr},
            {"usage_download", PART, "<nummer>", nullptr},
            {"usage_download", PART, "--target <dir>", nullptr},
            {"usage_list", PART, "--show-all-releases", nullptr},
            {"usage_selectors", PART, "stable,release,current", nullptr},
            {"usage_cmd_upgrade_tail", PART, "Vexon-utgivelsen", nullptr},
            {"status_daemon_launched", PART, "Vexon Installer-daemon", nullptr},
            {"hello_page_hdr", PART, "Vexon Installation and Upgrade Wizard", nullptr},
            {"err_custom_installation_in_non_interactive_mode", PART, "--installation-type Custom",
             nullptr},
            {"usage_cmd_prefix", WHOLE, "Bruk: installer ", nullptr},
            {"usage_commands", PART, "Bruk: installer ", nullptr},
            {"err_bool_val", PART, "'yes' eller 'no'", nullptr},
            {"components_atleast_one", PART, "én", nullptr},
            {"error_supp_need", PART, "https://support.example.com/vexon/", nullptr},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/", nullptr},
            {"hello_page_body", PART, "Trelmax", nullptr},
            {"download_file", WHOLE, "Last ned fil ", nullptr},
            {"releases_upgrade_request1", WHOLE, "Du har produktversjonen ", nullptr},
            {"releases_upgrade_request2", WHOLE, " installert.\nVil du oppgradere den?", nullptr},
            {"err_stopped_by_user", WHOLE, "Installasjonen ble stoppet på brukerens anmodning. ",
             nullptr},
            {"err_examine_stopped", WHOLE,
             "\nLøs alle problemer som ble funnet og kjør Vexon Installer på nytt.", nullptr},
            {"wizard_legend_f_forward", WHOLE, "(F) Gå fremover", nullptr},
            {"wizard_legend_b_back", WHOLE, "(B) Gå tilbake", nullptr},
            {"wizard_legend_q_quit", WHOLE, "(Q) Avbryt installasjon", nullptr},
            {"yesno_retry", WHOLE, "Skriv Y for ja eller N for nei", nullptr},
            {"err_opt_conflict", WHOLE,
             "Alternativene '--%s' og '--%s' kan ikke spesifiseres sammen", nullptr},
            // web texts
            {"web_components_group_hint_selected", WHOLE, "(#{selected} av #{total} valgt)",
             nullptr},
            {"web_install_cancel_confirm", WHOLE,
             "Produktinstallasjonen ble ikke fullført.\\nVil du avbryte likevel?", nullptr},
            {"web_iup_cancel_confirm", WHOLE,
             "Produktinstallasjonen ble ikke fullført.\\nVil du avbryte likevel?", nullptr},
            {"web_uc_cancel_confirm", WHOLE,
             "Oppdatering av komponentene ble ikke fullført.\\nAvbryt likevel?", nullptr},
            {"web_intro1", WHOLE, "Installer og oppdater Vexon med", nullptr},
            {"web_enable_source_edit_hint", WHOLE,
             "Aktiver den ved å fjerne alternativet SOURCE fra konfigurasjonsfilen til Vexon "
             "Installer.",
             nullptr},
            {"web_selfupgrade_prepare", WHOLE, "Laster ned ny versjon av Vexon Installer ...",
             nullptr},
            {"web_instead_of", WHOLE, "Du har valgt: ", nullptr},
            {"web_works_better", WHOLE, " fungerer bedre sammen med ", nullptr},
            {"web_warn_server_or", WHOLE, ", eller", nullptr},
            {"web_check_settings", WHOLE, "kontroller innstillinger for oppdateringsserveren",
             nullptr},
            {"web_try_reconnect", WHOLE, "Prøv å koble til på nytt", nullptr},
            {"web_releases_no_avail", WHOLE,
             "Det finnes ingen produkter for ditt operativsystem<br>( %s ) tilgjengelige<br> fra "
             "den valgte kilden.<br><br>Du kan prøve <a href=\"preferences.html\">å bruke en "
             "annen kilde</a>.<br>",
             nullptr},
            {"web_installer_settings", WHOLE, "Innstillinger for Installer", nullptr},
            {"web_official_server", WHOLE, "Offisiell Vexon oppdateringsserver", nullptr},
            {"web_add_components", WHOLE, "Legg til komponenter", nullptr},
            {"web_cancel_installation", WHOLE, "Avbryt installasjon", nullptr},
            {"web_progress_waiting", WHOLE, "Venter ...", nullptr},
            {"web_inprogress", WHOLE, "Pågår...", nullptr},
            // terms
            {nullptr, PART, "installasjonsprogrammet", nullptr},
            {nullptr, PART, "produktkomponent", nullptr},
            {nullptr, PART, "pakkeavhengighet", nullptr},
            {nullptr, PART, "utgivelses-ID", nullptr},
            {nullptr, PART, "utgivelsesnivå", nullptr},
            {nullptr, PART, "installasjonstype", nullptr},
            {nullptr, PART, "forhåndsinnstillinger", nullptr},
            {nullptr, PART, "installasjonskilde", nullptr},
            {nullptr, PART, "speil-URL", nullptr},
            {nullptr, PART, "proxy-server", nullptr},
            {nullptr, PART, "parametre", nullptr},
            {nullptr, PART, "alternativet", nullptr},
            {nullptr, PART, "kommandolinje", nullptr},
            {nullptr, PART, "velger", nullptr},
            {nullptr, PART, "loggfil", nullptr},
            {nullptr, PART, "repositorier", nullptr},
            {nullptr, PART, "katalogen", nullptr},
            {nullptr, PART, "mappe", nullptr},
            {nullptr, PART, "bane", nullptr},
            {nullptr, PART, "kontrollsum", nullptr},
            {nullptr, PART, "veiviser", nullptr},
        });
}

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

TEST(NorwegianCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kNorwegian));
    EXPECT_EQ("Du har produktversjonen Vexon 12.5.30 installert.\nVil du oppgradere den?",
              texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
                  texts.at("releases_upgrade_request2"));
    EXPECT_EQ(
        "Installasjonen ble stoppet på brukerens anmodning. \nLøs alle problemer som ble "
        "funnet og kjør Vexon Installer på nytt.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    EXPECT_EQ("Bruk: installer list", texts.at("usage_cmd_prefix") + "list");
    EXPECT_EQ("Last ned fil (1 av 3) ",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str());
}

TEST(NorwegianCatalogueTest, LettersBeyondAsciiAreTheLanguagesOwn) {
    // æ, ø, å, Ø, Å, the é of én and the quotation marks around command words
    const std::set<char32_t> allowed = {0x00E6, 0x00F8, 0x00E5, 0x00D8, 0x00C5,
                                        0x00E9, 0x201C, 0x201D, 0x2018, 0x2019};
    translation::expectOnlyTheseBeyondAscii(kNorwegian, allowed);
}

}  // namespace
