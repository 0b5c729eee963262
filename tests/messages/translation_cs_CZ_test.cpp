// The Czech catalogue: the texts its description quotes and where its values
// land. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"

namespace {

using translation::Match;

// The three tests share this code: the expect helpers take it directly, and the last test looks up
// the language record with it.
const char kCzech[] = "cs_CZ";

// The rows come in three shapes. A key with one wording expects that wording; a key with two
// wordings names a faulty quote first and then the text the catalogue must hold; a row with
// nullptr for its key gives a term that is not tied to one message. Among the faulty quotes, "-<
// id součásti>" for usage_install gives way to "--install-component <id součásti>", where the
// option name is complete and the blank stands before the bracket.
TEST(CzechCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    // WHOLE compares the entire text, including blanks at its ends, while PART accepts the wording
    // anywhere inside it. A row whose only point is a blank at the end therefore needs WHOLE,
    // because PART would also accept a text with something more after it.
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kCzech,
        {
            // quoted texts
            {"err_bad_regexp", WHOLE, "Nelze zkompilovat regulární výraz '%s': %s"},
            {"warn_deprecated_option", WHOLE,
             "VAROVÁNÍ: Možnost příkazového řádku '%s' se nepoužívá a bude ignorována."},
            {"err_lock_locked", WHOLE, "Program Vexon Installer již běží."},
            {"components_page_num_selected", WHOLE, "vybráno %s z %s součástí"},
            {"web_confirm_continue_setup_ignore_issues", WHOLE,
             "Potvrzuji, že chci pokračovat bez ohledu na zjištěné problémy."},
            {"web_customer_feedback", PART, "Chtěl bych"},
            {"wizard_prompt_action", WHOLE, "Vybrat akci"},
            {"wizard_legend_s_show_packages", PART, "Zobrazit seznam balíčků"},
            {"web_add_components", WHOLE, "Přidat součásti"},
            {"usage_logging", PART, "E\u2011mailová"},
            {"usage_opt_email", PART, "E\u2011mailová"},
            // argument names
            {"settings_page_body", PART, "<Adresa URL nebo cesta>"},
            {"settings_page_body", PART, "<hostitel>"},
            {"settings_page_body", PART, "<uživatel>"},
            {"settings_page_body", PART, "<dir>"},
            {"settings_page_body", PART, "<port>"},
            {"settings_page_body", PART, "<N>"},
            {"usage_download", PART, "<adresa URL nebo absolutní cesta>"},
            // prefixes and forms of address
            {"err_send_mail", PART, "Varování:"},
            {"err_rc_param", PART, "VAROVÁNÍ:"},
            {"err_no_librpm", PART, "Chyba:"},
            {"install_again", PART, "Upozornění:"},
            {"web_progress_inactivity", PART, "Poznámka:"},
            {"hello_page_body", PART, "DŮLEŽITÉ"},
            {"error_sys_broken", PART, "Pozor!"},
            {"err_basepkg_noread", PART, "Vnitřní chyba"},
            {"usage_cmd_prefix", PART, "Použití:"},
            {"components_atleast_one", PART, "Chcete-li"},
            {"err_custom_installation_in_non_interactive_mode", PART, "použijte"},
            {"err_examine_stopped", PART, "spusťte"},
            {"err_bad_component", PART, "jste nezadali"},
            {"err_chk_exclusive", PART, "program Vexon Installer"},
            {"usage_header", PART, "instalační program Vexon Installer"},
            {"usage_cmd_stop", PART, "instalační program Vexon"},
            {"usage_commands", PART, "prostředí Vexon"},
            // terms
            {nullptr, PART, "instalační program"},
            {nullptr, PART, "produkt"},
            {nullptr, PART, "součást"},
            {nullptr, PART, "vydání"},
            {nullptr, PART, "verze"},
            {nullptr, PART, "balíček"},
            {nullptr, PART, "úložiště"},
            {nullptr, PART, "zdroj instalací"},
            {nullptr, PART, "serveru proxy"},
            {nullptr, PART, "možnost"},
            {nullptr, PART, "nastavení"},
            {nullptr, PART, "parametr"},
            {nullptr, PART, "příkaz"},
            {nullptr, PART, "nainstalovat"},
            {nullptr, PART, "aktualizovat na vyšší verzi"},
            {nullptr, PART, "odebrat"},
            {nullptr, PART, "stahování"},
            {nullptr, PART, "průvodce"},
            {nullptr, PART, "soubor protokolu"},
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
            {"usage_commands", PART, "'installer help COMMAND'"},
            {"usage_commands", PART, "'installer --help-options'"},
            // error texts are plain text: no entities
            {"err_lock_get", PART, "&lt; ", "<název souboru>"},
            {"err_no_debpartver", PART, "&lt; ", "<číslo řádku>"},
        });
}

// Each row gives a key, the values to put in and the finished text, so a translation that swaps
// two %s fails even though its wording is right. With "maybe" and "SKIP_CHECK", err_bool_val must
// show the value first and the parameter second.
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
    // expectedTexts is used here because the check further down needs keys such as web_logo, which
    // show the English text under Czech. In the check below, a \x escape runs on over every
    // hexadecimal digit after it; "\xA0souboru" works because s is not one, but a word beginning
    // with a to f would need the literal split.
    const MessageMap texts = expectedTexts(messageLanguage(kCzech));
    // the no-break space reaches the console as its UTF-8 bytes
    EXPECT_NE(std::string::npos, texts.at("err_binf3_build").find("v\xC2\xA0souboru"));
    // the answers the yes-or-no question reads
    EXPECT_NE(std::string::npos, texts.at("yesno_retry").find(" Y "));
    // The blanks on both sides make sure that the letter stands as a word of its own and is not
    // just a capital inside another word. They also mean that a text ending in "N" or "N." would
    // fail.
    EXPECT_NE(std::string::npos, texts.at("yesno_retry").find(" N "));
    // English-only keys show English
    const MessageMap english = expectedTexts(messageLanguage("en_US"));
    // Compares with the English map and not with copied strings, so a change to the English text
    // needs no change here.
    for (const char* key : {"web_error_log_link", "web_logo"})
        EXPECT_EQ(english.at(key), texts.at(key)) << key;
    // No values are put in on this path, so the %s must still be there. Unlike the two keys above,
    // this one has a Czech text.
    EXPECT_EQ("Panel na %s byl úspěšně aktualizován", texts.at("email_notification_subject_ok"));
}

}  // namespace
