// The Czech catalogue: the texts its description quotes and where its values
// land. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"

namespace {

using translation::Match;

const char kCzech[] = "cs_CZ";

TEST(CzechCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kCzech,
        {
            // quoted texts
            {"err_bad_regexp", WHOLE, "Nelze zkompilovat regulární výraz '%s': %s", nullptr},
            {"warn_deprecated_option", WHOLE,
             "VAROVÁNÍ: Možnost příkazového řádku '%s' se nepoužívá a bude ignorována.", nullptr},
            {"err_lock_locked", WHOLE, "Program Vexon Installer již běží.", nullptr},
            {"components_page_num_selected", WHOLE, "vybráno %s z %s součástí", nullptr},
            {"web_confirm_continue_setup_ignore_issues", WHOLE,
             "Potvrzuji, že chci pokračovat bez ohledu na zjištěné problémy.", nullptr},
            {"web_customer_feedback", PART, "Chtěl bych", nullptr},
            {"wizard_prompt_action", WHOLE, "Vybrat akci", nullptr},
            {"wizard_legend_s_show_packages", PART, "Zobrazit seznam balíčků", nullptr},
            {"web_add_components", WHOLE, "Přidat součásti", nullptr},
            {"usage_logging", PART, "E\u2011mailová", nullptr},
            {"usage_opt_email", PART, "E\u2011mailová", nullptr},
            // argument names
            {"settings_page_body", PART, "<Adresa URL nebo cesta>", nullptr},
            {"settings_page_body", PART, "<hostitel>", nullptr},
            {"settings_page_body", PART, "<uživatel>", nullptr},
            {"settings_page_body", PART, "<dir>", nullptr},
            {"settings_page_body", PART, "<port>", nullptr},
            {"settings_page_body", PART, "<N>", nullptr},
            {"usage_download", PART, "<adresa URL nebo absolutní cesta>", nullptr},
            // prefixes and forms of address
            {"err_send_mail", PART, "Varování:", nullptr},
            {"err_rc_param", PART, "VAROVÁNÍ:", nullptr},
            {"err_no_librpm", PART, "Chyba:", nullptr},
            {"install_again", PART, "Upozornění:", nullptr},
            {"web_progress_inactivity", PART, "Poznámka:", nullptr},
            {"hello_page_body", PART, "DŮLEŽITÉ", nullptr},
            {"error_sys_broken", PART, "Pozor!", nullptr},
            {"err_basepkg_noread", PART, "Vnitřní chyba", nullptr},
            {"usage_cmd_prefix", PART, "Použití:", nullptr},
            {"components_atleast_one", PART, "Chcete-li", nullptr},
            {"err_custom_installation_in_non_interactive_mode", PART, "použijte", nullptr},
            {"err_examine_stopped", PART, "spusťte", nullptr},
            {"err_bad_component", PART, "jste nezadali", nullptr},
            {"err_chk_exclusive", PART, "program Vexon Installer", nullptr},
            {"usage_header", PART, "instalační program Vexon Installer", nullptr},
            {"usage_cmd_stop", PART, "instalační program Vexon", nullptr},
            {"usage_commands", PART, "prostředí Vexon", nullptr},
            // terms
            {nullptr, PART, "instalační program", nullptr},
            {nullptr, PART, "produkt", nullptr},
            {nullptr, PART, "součást", nullptr},
            {nullptr, PART, "vydání", nullptr},
            {nullptr, PART, "verze", nullptr},
            {nullptr, PART, "balíček", nullptr},
            {nullptr, PART, "úložiště", nullptr},
            {nullptr, PART, "zdroj instalací", nullptr},
            {nullptr, PART, "serveru proxy", nullptr},
            {nullptr, PART, "možnost", nullptr},
            {nullptr, PART, "nastavení", nullptr},
            {nullptr, PART, "parametr", nullptr},
            {nullptr, PART, "příkaz", nullptr},
            {nullptr, PART, "nainstalovat", nullptr},
            {nullptr, PART, "aktualizovat na vyšší verzi", nullptr},
            {nullptr, PART, "odebrat", nullptr},
            {nullptr, PART, "stahování", nullptr},
            {nullptr, PART, "průvodce", nullptr},
            {nullptr, PART, "soubor protokolu", nullptr},
            // quotes with obvious faults: the catalogue holds the sound text
            // the caller writes the version right after it: keep the blank
            {"releases_upgrade_request1", WHOLE, "Máte nainstalovanou verzi",
             "Máte nainstalovanou verzi "},
            // the page puts the two parts side by side: the blank ends the first
            {"web_selfupgrade_autorefresh1", WHOLE,
             "Tato stránka se během chvíle automaticky obnoví.<br>Pokud narazíte na problémy, "
             "přejděte na tento",
             "Tato stránka se během chvíle automaticky obnoví.<br>Pokud narazíte na problémy, "
             "přejděte na tento "},
            {"web_selfupgrade_autorefresh2", WHOLE, "odkaz ", "odkaz"},
            // "pass" is the password, not the verb
            {"settings_page_body", PART, "<předat>", "--proxy-password <heslo>"},
            // an argument follows its option after a blank
            {"usage_install", PART, "-< název typu>", "--installation-type <název typu>"},
            {"usage_install", PART, "-< id součásti>", "--install-component <id součásti>"},
            {"usage_remove", PART, "-< id součásti>", "--remove-component <id součásti>"},
            {"usage_selectors", PART, "-< id produktu>", "--select-product-id <id produktu>"},
            {"usage_selectors", PART, "-< id vydání>", "--select-release-id <id vydání>"},
            // the products file has one name
            {"usage_download", PART, " .inf3", "products.inf3"},
            {"usage_opt_source", PART, " .inf3", "products.inf3"},
            // the command name of the usage lines is what the operator types
            {"usage_cmd_prefix", WHOLE, "Použití: instalační program ", "Použití: installer "},
            {"usage_commands", PART, "Použití: instalační příkaz COMMAND [OPTIONS]",
             "Použití: installer COMMAND [OPTIONS]\n"},
            {"usage_header", PART, "Použití: instalační program", "Použití: installer [OPTIONS]\n"},
            {"usage_commands", PART, "'installer help COMMAND'", nullptr},
            {"usage_commands", PART, "'installer --help-options'", nullptr},
            // error texts are plain text: no entities
            {"err_lock_get", PART, "&lt; ", "<název souboru>"},
            {"err_no_debpartver", PART, "&lt; ", "<číslo řádku>"},
        });
}

TEST(CzechCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kCzech,
        {
            {"components_page_num_selected", {"3", "10"}, "vybráno 3 z 10 součástí"},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Byla zadána nesprávná hodnota 'maybe' parametru 'SKIP_CHECK'.\n"
             "U tohoto parametru lze použít pouze hodnoty 'yes' nebo 'no'."},
            {"err_copy2",
             {"/tmp/a", "/tmp/b"},
             "Soubor /tmp/a nelze zkopírovat, protože existuje adresář /tmp/b, nikoli soubor."},
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Verze 12.5.30 produktu 'vexon' je již nainstalována. Použijte příkaz 'update' "
             "k\u00a0její aktualizaci nebo příkaz 'add' k\u00a0instalaci dalších součástí."},
            {"releases_upgrade_request1", {}, "Máte nainstalovanou verzi "},
        });
}

TEST(CzechCatalogueTest, EdgeCases) {
    const MessageMap texts = expectedTexts(messageLanguage(kCzech));
    // the no-break space reaches the console as its UTF-8 bytes
    EXPECT_NE(std::string::npos, texts.at("err_binf3_build").find("v\xC2\xA0souboru"));
    // the answers the yes-or-no question reads
    EXPECT_NE(std::string::npos, texts.at("yesno_retry").find(" Y "));
    EXPECT_NE(std::string::npos, texts.at("yesno_retry").find(" N "));
    // English-only keys show English
    const MessageMap english = expectedTexts(messageLanguage("en_US"));
    for (const char* key : {"web_error_log_link", "email_notification_subject_ok"})
        EXPECT_EQ(english.at(key), texts.at(key)) << key;
}

}  // namespace
