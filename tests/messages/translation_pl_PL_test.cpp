// The Polish catalogue: the texts its description quotes, the values its
// texts take where the conventions put them, and its own edge cases. The
// checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cstdlib>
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
#include "tests/support/ScopedVariable.h"
#include "tests/support/StandInLocales.h"

namespace {

using translation::Fragment;
using translation::Match;
using translation::QuotedText;

using translation::WHOLE;

const MessageLanguage& polish() { return messageLanguage("pl_PL"); }

MessageMap polishTexts() { return ownTexts(polish()); }

TEST(PolishCatalogueTest, QuotedTextsAsTheyStand) {
    translation::expectQuotedTexts(
        "pl_PL",
        {
            // the program's name and the sentences that keep the English text
            {"Deckwright", WHOLE, "Instalator Vexona"},
            {"web_copyright", WHOLE, "2026 Trelmax."},
            // error and console texts
            {"wizard_legend_q_quit", WHOLE, "(Q) Anuluj instalację"},
            {"err_comps_not_found_use_list", WHOLE,
             "Użyj polecenia 'list' by sprawdzić nazwy dostępnych komponentów."},
            {"download_file", WHOLE, "Pobieranie pliku "},
            {"releases_upgrade_request1", WHOLE, "Masz wersję produktu "},
            {"download_retry", WHOLE, "%s. Spróbuję ponownie za %s sekundę(y)..."},
            // web texts
            {"web_components_group_hint_selected", WHOLE, "(#{selected} z #{total} wybranych)"},
            {"web_install_cancel_confirm", WHOLE,
             "Instalacja produktu nie została zakończona. Anulować pomimo to?"},
            {"web_iup_cancel_confirm", WHOLE,
             "Instalacja produktu nie została zakończona. Anulować pomimo to?"},
            {"web_uc_cancel_confirm", WHOLE,
             "Aktualizacja komponentów nie została zakończona.\\nAnulować mimo to?"},
            // quoted with its gender slip ("została" after a neuter noun)
            {"web_ac_cancel_confirm", WHOLE,
             "Dodanie lub usunięcie komponentów nie została zakończona.\\nAnulować mimo to?"},
            {"web_caption", WHOLE, "Instalator Vexona"},
            {"web_intro2", WHOLE, "Instalator Vexona"},
            {"web_intro1", WHOLE, "Zainstaluj i zaktualizuj Vexon"},
            {"web_enable_source_edit_hint", WHOLE,
             "Włącz usuwając opcję SOURCE z pliku konfiguracji Vexon Installera."},
            {"web_selfupgrade_prepare", WHOLE, "Pobieranie nowej wersji Instalatora Vexon..."},
            {"web_selfupgrade_ready", WHOLE, "Zaktualizowano Vexon Installer."},
            {"web_selfupgrade_autorefresh2", WHOLE, "Link"},
            {"web_instead_of", WHOLE, "Wybrałeś: "},
            {"web_works_better", WHOLE, " pracuje lepiej z "},
            {"web_releases_no_avail", WHOLE,
             "Brak dostępnych produktów dla twojego systemu operacyjnego<br>( %s )<br> z "
             "wybranego źródła.<br><br>Możesz spróbować <a href=\"preferences.html\">używając "
             "innego źródła.</a>.<br>"},
            {"web_add_components", WHOLE, "Dodaj komponenty"},
            {"web_cancel_installation", WHOLE, "Anuluj instalację"},
            {"web_components_dropdown_delete", WHOLE, "Usuń"},
            {"web_inprogress", WHOLE, "W trakcie..."},
            {"web_progress_waiting", WHOLE, "Oczekiwanie..."},
        });
}

TEST(PolishCatalogueTest, WritingConventionsAndTerms) {
    translation::expectFragments(
        "pl_PL",
        {
            // prefixes
            {"err_rc_param", "Uwaga:"},
            {"install_again", "Uwaga:"},
            {"err_send_mail", "Ostrzeżenie:"},
            {"err_ssl_strong_recomended", "Ostrzeżenie:"},
            {"err_no_librpm", "Błąd:"},
            // endings for counts known only at run time
            {"download_retry", "sekundę(y)"},
            {"param_password_too_short", "znaki/ów"},
            {"param_password_too_long", "znaki/ów"},
            {"options_page_body1", "komponent(y)"},
            // the product's name, uninflected after a declined noun
            {"err_lock_locked", "Instalator Vexon"},
            {"err_bad_pkgtag", "Instalatora Vexon"},
            {"err_component_not_resolved", "w Instalatorze Vexon"},
            {"hello_page_body", "wersji Vexon"},
            {"usage_cmd_upgrade_tail", "do Vexon"},
            {"usage_cmd_update_tail", "przez Vexon"},
            {"releases_no_avail", "o wersjach Vexona"},
            {"web_deckwright_using", "Instalatora Vexon"},
            {"web_downgrade_warning_for_vexon_10_line1", "Vexonu"},
            // fixed words
            {"err_bool_val", "'yes' lub 'no'"},
            {"err_rc_line", "'parameter_name=parameter_value'"},
            {"err_no_pagers", "'less'"},
            {"err_no_pagers", "'more'"},
            {"usage_download", "products.inf3"},
            {"usage_override", "'dedicated' lub 'vb'"},
            {"usage_opt_override_env", "'dedicated', 'vb'"},
            {"err_custom_installation_in_non_interactive_mode", "--installation-type Custom"},
            {"err_exec_forkfail", "fork()"},
            {"err_exec_execfail", "exec()"},
            {"err_no_cm", "SourceSysStd, wiersz 36"},
            {"err_lock_get", "<file name>"},
            {"err_no_debpartver", "<line number>"},
            {"usage_header", "Użycie: installer [OPCJE]\n"},
            {"usage_commands", "Użycie: installer POLECENIE [OPCJE]\n"},
            {"usage_end", "'installer help'"},
            // translated argument names and help placeholders
            {"usage_download", "--source <URL lub ścieżka>\n"},
            {"settings_page_body", "SOURCE = <URL lub ścieżka>"},
            {"usage_install", "--install-component <id komponentu>\n"},
            {"usage_cmd_add_remove_tail", "PRODUKT"},
            {"usage_components", "KOMPONENTY"},
            // the addresses and the maker as in English
            {"error_supp_need", "https://support.example.com/vexon/"},
            {"hello_page_body", "https://www.example.com/vexon/terms/"},
            {"hello_page_body", "Trelmax"},
            {"os_win2003_not_supported", "https://www.example.com/vexon/lifecycle-policy/"},
            // terms of the glossary, in the forms the texts use
            {"err_bad_component", "komponentu"},
            {"err_deps_badpkg", "pakiet"},
            {"err_prod_nocurrent", "Produkt"},
            {"err_cmd_upgrade_no_smth", "wydania"},
            {"err_inf3_relid", "wersji publikacji"},
            {"usage_opt_list_presets", "wcześniej określonych ustawień"},
            {"usage_commands", "ustawienia"},
            {"err_opt_selector_no_match", "poziomu wydania"},
            {"err_no_inst_types", "Typ instalacji"},
            {"usage_cmd_install", "zestawem komponentów"},
            {"usage_opt_stop_terminate", "aktualizacja"},
            {"web_update_components", "Zaktualizuj"},
            {"releases_upgrade_request2", "podnieść"},
            {"err_no_product_id", "źródle instalacji"},
            {"usage_opt_source", "lustrzany URL"},
            {"usage_opt_proxy_port", "serwera proxy"},
            {"err_rc_param", "parametr"},
            {"deps_long_report", "pliku logu"},
            {"err_mispkg", "repozytorium"},
            {"err_inf3_vndr", "kompilacji"},
            {"usage_selector", "SELEKTOR"},
            {"usage_deprecated", "łatki"},
            {"usage_opt_ext", "katalogu rozszerzeń"},
            {"err_bad_deps", "zależnościami"},
            {"hello_page_hdr", "Kreator"},
            {"err_opt_unknown_command", "polecenie"},
            {"err_retry_arg", "opcji"},
            {"err_md5_pre", "sumy kontrolnej"},
        });
}

TEST(PolishCatalogueTest, OnlyPolishLettersBeyondAscii) {
    // The lower-case letters and the capital Ż in the error and console texts;
    // the web texts also begin words with Ł and Ś. No typographic quotation
    // mark, ellipsis character, dash, no-break space or tab.
    const std::set<char32_t> lower = {0x0105, 0x0107, 0x0119, 0x0142, 0x0144,
                                      0x00F3, 0x015B, 0x017A, 0x017C, 0x017B};
    std::set<char32_t> web = lower;
    web.insert({0x0141, 0x015A});
    using translation::MessageSet;
    translation::expectLettersOfUnit("pl_PL", MessageSet::ERROR, lower);
    translation::expectLettersOfUnit("pl_PL", MessageSet::CONSOLE, lower);
    translation::expectLettersOfUnit("pl_PL", MessageSet::WEB, web);
}

TEST(PolishCatalogueTest, NoBlankBeforeColonQuestionOrExclamationMark) {
    for (const auto& entry : polishTexts())
        for (const char* mark : {" :", " ?", " !"})
            EXPECT_EQ(std::string::npos, entry.second.find(mark)) << entry.first << " \"" << mark;
}

TEST(PolishCatalogueTest, OptionNamesLegendLettersAndCommandHelp) {
    translation::expectCommandHelpExamples("pl_PL");
    const MessageMap own = polishTexts();
    EXPECT_NE(std::string::npos, own.at("usage_selectors").find("stable,testing"));
    EXPECT_NE(std::string::npos, own.at("usage_selectors").find("stable,release,current"));
}

TEST(PolishCatalogueTest, TextsTakeTheirValuesInTheEnglishOrder) {
    translation::expectFormatted(
        "pl_PL",
        {
            // the error text, then the seconds; the ending is printed whatever the number
            {"download_retry",
             {"Connection refused", "5"},
             "Connection refused. Spróbuję ponownie za 5 sekundę(y)..."},
            // the wrong value, then the parameter
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Podano nieprawidłową wartość 'maybe' parametru 'SKIP_CHECK'.\n"
             "Dla tego parametru można używać tylko wartości 'yes' lub 'no'."},
            {"err_opt_conflict",
             {"target", "source"},
             "Opcji '--target' i '--source' nie można podać razem"},
            // the dependency, then the package that requires it
            {"err_deps_install_build",
             {"libc6", "vexon-core"},
             "Nie udało się rozwiązać zależności \"libc6\" wymaganej\n"
             " przez pakiet \"vexon-core\"."},
            // the version, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Wersja 12.5.30 produktu 'vexon' jest już zainstalowana. Użyj polecenia 'update', aby "
             "ją zaktualizować, lub polecenia 'add', aby zainstalować dodatkowe komponenty."},
            // the release ID, then the product
            {"err_no_release_id",
             {"VEXON_12_5_30", "vexon"},
             "W źródle instalacji nie ma wydania o identyfikatorze 'VEXON_12_5_30' produktu "
             "'vexon'."},
            // the file, the expected and the actual checksum
            {"err_mk5check",
             {"a.rpm", "0123", "4567"},
             "Suma kontrolna MD5 pliku a.rpm nie zgadza się z wartością podaną w pliku "
             "konfiguracyjnym. Oczekiwano: 0123, otrzymano: 4567."},
            {"err_opt_parse_add",
             {"install"},
             "Uruchom Instalator Vexon z opcjami 'help install -v', aby uzyskać szczegóły opcji "
             "dostępnych dla tego polecenia."},
            // the argument names show as written
            {"err_lock_get",
             {},
             "Nie udało się zablokować pliku <file name> z powodu błędu systemu."},
            {"web_releases_no_avail",
             {"Debian 12 x86_64"},
             "Brak dostępnych produktów dla twojego systemu operacyjnego<br>( Debian 12 x86_64 "
             ")<br> "
             "z wybranego źródła.<br><br>Możesz spróbować <a href=\"preferences.html\">używając "
             "innego źródła.</a>.<br>"},
        });
}

TEST(PolishCatalogueTest, FragmentsJoinAsTheirCallersJoinThem) {
    const MessageMap texts = expectedTexts(polish());
    // the download line: the file name follows directly, then the retry
    EXPECT_EQ("Pobieranie pliku vexon.rpm (ponowienie 2 z 3): ",
              texts.at("download_file") + "vexon.rpm" +
                  translation::filled(texts.at("download_retry_progress"), {"2", "3"}) + ": ");
    // the version, then a blank, then the question on a line of its own
    EXPECT_EQ("Masz wersję produktu Vexon 12.5.30 zainstalowaną.\nCzy chcesz ją podnieść?",
              texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
                  texts.at("releases_upgrade_request2"));
    EXPECT_EQ(' ', texts.at("releases_upgrade_request2")[0]);
    // the notice and the question on two lines
    const std::string again = texts.at("install_again");
    EXPECT_EQ(0u, again.find("Uwaga: "));
    EXPECT_EQ(1, std::count(again.begin(), again.end(), '\n'));
    EXPECT_EQ('?', again.back());
    // the stop and the examination's advice
    EXPECT_EQ(
        "Instalacja została zatrzymana na żądanie użytkownika. \n Rozwiąż wszystkie znalezione "
        "problemy i uruchom Instalator Vexon ponownie.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // the component lookup joins two texts before formatting
    EXPECT_EQ(
        "Nie znaleziono następujących komponentów produktu: x, y. Użyj polecenia 'list' by "
        "sprawdzić nazwy dostępnych komponentów.",
        translation::filled(
            texts.at("err_comps_not_found") + texts.at("err_comps_not_found_use_list"), {"x, y"}));
    EXPECT_EQ("Użycie: installer list", texts.at("usage_cmd_prefix") + "list");
    // a refused answer names the English letters, then the hint
    EXPECT_EQ("Wpisz Y (tak) lub N (nie) [y/n]: ", texts.at("yesno_retry") + " [y/n]: ");
    // the sections of the option help page end their last paragraph
    for (const char* key : {"usage_download", "usage_override", "usage_deprecated", "usage_web"}) {
        const std::string& text = texts.at(key);
        EXPECT_EQ(".\n\n", text.substr(text.size() - 3)) << key;
    }
    // the better-matching versions notice, with single blanks at the joins
    EXPECT_EQ("Vexon 12.5 pracuje lepiej z Panel 3.0.\nWybrałeś: Panel 2.0",
              "Vexon 12.5" + texts.at("web_works_better") + "Panel 3.0.\n" +
                  texts.at("web_instead_of") + "Panel 2.0");
    // the self-upgrade paragraph around its link
    EXPECT_EQ(
        "Ta strona za chwilę odświeży się automatycznie.<br>Jeśli wystąpią problemy, kliknij ten "
        "Link.",
        texts.at("web_selfupgrade_autorefresh1") + texts.at("web_selfupgrade_autorefresh2") +
            texts.at("web_selfupgrade_autorefresh3"));
    // the page script fills the group hint: 2 selected of 5
    std::string hint = texts.at("web_components_group_hint_selected");
    hint.replace(hint.find("#{selected}"), 11, "2");
    hint.replace(hint.find("#{total}"), 8, "5");
    EXPECT_EQ("(2 z 5 wybranych)", hint);
}

TEST(PolishCatalogueTest, CancelConfirmationsAskOnOneOrTwoLines) {
    const MessageMap own = polishTexts();
    // product selection and parameters: one line, a blank before the question
    for (const char* key : {"web_install_cancel_confirm", "web_iup_cancel_confirm"}) {
        EXPECT_EQ(std::string::npos, own.at(key).find('\\')) << key;
        EXPECT_NE(std::string::npos, own.at(key).find(". Anulować")) << key;
    }
    // components page adding, removing or updating: the question on a second line
    for (const char* key : {"web_ac_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = own.at(key);
        const std::size_t escape = text.find("\\n");
        ASSERT_NE(std::string::npos, escape) << key;
        EXPECT_EQ(escape, text.rfind('\\')) << key;
        EXPECT_EQ("Anulować mimo to?", text.substr(escape + 2)) << key;
    }
}

TEST(PolishCatalogueTest, EdgeCasesUnderPolish) {
    Messages::setLocale("pl_PL");
    Messages messages;
    ASSERT_EQ("pl_PL.UTF-8", messages.getLocale());
    EXPECT_EQ("Instalator Vexona", messages.get("Deckwright"));
    EXPECT_EQ("(Q) Anuluj instalację", messages.get("wizard_legend_q_quit"));
    EXPECT_EQ("Użyj polecenia 'list' by sprawdzić nazwy dostępnych komponentów.",
              messages.get("err_comps_not_found_use_list"));
    // English-only keys keep their English text
    const MessageMap english = ownTexts("en_US");
    for (const char* key : {"web_back_label", "web_logo"})
        EXPECT_EQ(english.at(key), messages.get(key)) << key;
    EXPECT_EQ("Zainstaluj najnowszą dostępną aktualizację",
              messages.get("releases_install_latest_update"));
    for (const char* key :
         {"email_notification_subject_ok", "os_win2012_not_supported_product_installed"})
        EXPECT_NE(english.at(key), messages.get(key)) << key;
    EXPECT_EQ("", messages.get("error_rep_none"));
    // Polish takes one column per character: the status line is redrawn
    const bool was = Log::status_line;
    Log::status_line = true;
    EXPECT_TRUE(Log::isStatusLineEnabled());
    Log::status_line = was;
    Messages::setLocale("en_US");
}

}  // namespace
