// The Italian catalogue: the texts that the Italian conventions fix, the
// informal address of the error texts that speak to the operator and the two
// apostrophes. The checks that every language runs alike, with its data, are
// in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"

namespace {

using translation::codePoints;
using translation::expectFormatted;
using translation::expectQuotedTexts;
using translation::Match;
using translation::QuotedText;

const MessageLanguage& italian() { return messageLanguage("it_IT"); }

using translation::PART;
using translation::WHOLE;

// Texts and parts of texts that the Italian conventions give, byte for byte,
// or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kItalianQuoted = {
    // Error texts: letters, elisions, address, names and prefixes
    {"err_cmd_override", PART, "È stata specificata una combinazione di opzioni non valida."},
    {"err_deps_badpkg", PART, "l'installazione"},
    {"err_rcfile_open", PART, "dell'installer"},
    {"err_no_inst_types", PART, "d'installazione"},
    {"err_cmd_upgrade_no_smth", WHOLE,
     "Il comando 'upgrade' richiede di specificare esplicitamente la release. "},
    {"err_opt_selector_use_list", WHOLE,
     "Utilizzare il comando 'list' o 'list-all' per elencare le entità note."},
    {"err_user_lost", WHOLE, "Hai appena concluso la sessione premendo Ctrl + D."},
    {"err_rc_line", PART, "'parameter_name=parameter_value'"},
    {"err_rc_value", PART, "'parameter_name=parameter_value'"},
    {"err_lock_locked", WHOLE, "Vexon Installer è già in esecuzione."},
    {"err_rc_syntax", PART, "nel file di configurazione di Vexon Installer"},
    {"err_rc_ignored", PART, "ATTENZIONE:"},
    {"err_ssl_strong_recomended", PART, "Attenzione:"},
    {"err_basepkg_noread", PART, "Errore interno"},
    {"err_inf3_parse", PART, "Errore di sintassi"},
    {"err_rpm_read_config", PART, "Impossibile"},
    {"err_exec_cmd_not_found", PART, "Non è stato possibile"},
    {"err_ext_catalog_feed_parse", WHOLE,
     "Analisi del feed del catalogo di estensioni non riuscita: %s."},
    {"err_component_not_resolved", PART, "riga 47"},
    {"err_bad_match_arg", PART, "line 31"},
    {"err_unkn_arg", PART, "riga di comando"},

    // Error texts that depart from the general rule
    {"err_exec_cmd_not_found", WHOLE,
     "Non è stato possibile eseguire un comando esterno %s: comando non trovato"},
    {"err_installation_stopped_apt_error", WHOLE,
     "apt-get non riuscito, con il seguente messaggio:"},
    {"err_rc_param", WHOLE,
     "ATTENZIONE: Parametro sconosciuto nel file di configurazione di Vexon Installer: "},
    {"err_incompatible_products", WHOLE,
     "I prodotti '%s' e '%s' non possono essere installati nello stesso server."},
    {"err_comp_instalr", WHOLE, "Il componente %s è già installato."},

    // Console and web texts
    {"usage_cmd_stop", PART, "un\u2019istanza"},
    {"usage_commands", PART, "un\u2019istanza"},
    {"usage_opt_stop_terminate", PART, "un\u2019installazione"},
    {"usage_end", PART, "'installer help'"},
    {"pkg_select_reason", PART, "\"%s\""},
    {"options_page_body5", PART, "'%s'"},
    {"user_canceled", PART, "dall'utente"},
    {"web_add_components", WHOLE, "Aggiungi Componenti"},
    {"settings_page_hdr", WHOLE, "Impostazioni avanzate"},
    {"usage_header", PART, "Usage: installer "},
    {"usage_cmd_prefix", WHOLE, "Utilizzo: installer "},
    {"download_file", WHOLE, "Download in corso del file "},
    {"download_total_progress", WHOLE, "(%s di %s) "},
    {"wizard_legend_f_forward", WHOLE, "(F) Avanti"},
    {"wizard_legend_b_back", WHOLE, "(B) Indietro"},
    {"wizard_legend_q_quit", WHOLE, "(Q) Annulla installazione"},
    {"usage_download", PART, "<URL o percorso assoluto>"},
    {"usage_install", PART, "<id-componente>"},
    {"usage_remove", PART, "<id-componente>"},
    {"usage_selector", PART, "SELETTORE"},
    {"usage_product", PART, "PRODOTTO"},
    {"usage_cmd_add_remove_tail", PART, "PRODOTTO"},
    {"usage_components", PART, "COMPONENTI"},
    {"usage_opt_override_env", PART, "'dedicated', 'vb'"},
    {"usage_opt_source", PART, "products.inf3"},
    {"web_components_group_hint_selected", WHOLE, "(#{selected} su #{total} selezionati)"},
    {"question_continue", WHOLE, "Continuare?"},
    {"components_page_num_selected", WHOLE, "%s di %s componenti selezionati"},
    {"message_press_enter", WHOLE, "(premi Invio per continuare)"},
    {"source_from_vexon", WHOLE, "Server Ufficiale di Aggiornamenti Vexon"},
    {"web_password", WHOLE, "Password"},
    {"web_selfupgrade_autorefresh2", WHOLE, "link"},
    {"web_releases_no_avail", PART, "<a href=\"preferences.html\">"},

    // The glossary, each term in one text that uses it
    {"usage_opt_install_components", PART, "componenti"},
    {"install_install_package", PART, "pacchetto"},
    {"web_products_allready_installed", PART, "prodotti"},
    {"usage_cmd_list_all", PART, "release"},
    {"web_product_version", PART, "Versione"},
    {"insttypes_page_hdr1", PART, "tipologia d'installazione"},
    {"usage_opt_install_with", PART, "preimpostazione"},
    {"usage_selector", PART, "livello della release"},
    {"web_install_product_legend3", PART, "Aggiornamento"},
    {"usage_cmd_upgrade", PART, "upgrade"},
    {"usage_opt_source", PART, "Origine"},
    {"web_product_source", PART, "Sorgente"},
    {"web_mirror_url", PART, "URL di mirroring"},
    {"web_mirror_server", PART, "Server di mirror"},
    {"web_components_params", PART, "Impostazioni"},
    {"options_page_body4", PART, "parametri"},
    {"usage_opt_truncate_log", PART, "file di registro"},
    {"usage_opt_skip_cleanup", PART, "archivi dei pacchetti"},
    {"checking_deps", PART, "dipendenze"},
    {"hello_page_hdr", PART, "procedura guidata"},
    {"wizard_prompt_action_retry", PART, "legenda"},
    {"usage_opt_skip_examine", PART, "convalida"},
    {"examine_presetup", PART, "Verifica"},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_undef_wmode", WHOLE,
     "Errore interno in main.cpp, linea 348: modalità di operazione sconosciuta.",
     "Errore interno in main, linea 348: modalità di operazione sconosciuta.",
     "the source is named as the English text names it, \"main\""},
    {"err_no_space2", WHOLE,
     "Impossibile scaricare il file, probabilmente perché lo spazio libero su disco è "
     "insufficiente.",
     "Impossibile scaricare il file, probabilmente perché lo spazio libero su disco è "
     "insufficiente.\n",
     "the line feed that ends the console line, as in English"},
    {"err_no_debpartver", WHOLE,
     "Si è verificato un errore interno in DebVersion.cpp, linea &lt;line number&gt;",
     "Si è verificato un errore interno in DebVersion, linea <line number>",
     "plain angle brackets in a plain text; the source named as in English"},
    {"err_lock_get", PART, "&lt;file name&gt;", "<file name>",
     "plain angle brackets in a plain text"},
    {"err_rc_eqsign", PART, "'nome_parametro=valore_parametro'", "'parameter_name=parameter_value'",
     "the line form of the configuration file is what the operator writes"},
    {"err_empty_version", WHOLE, "Versione non specificata. Errore in Version.cpp, linea 91.",
     "Versione non specificata. Errore in Version, linea 91.",
     "the source is named as the English text names it, \"Version\""},
};

TEST(ItalianCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    translation::expectQuotedTexts("it_IT", kItalianQuoted);
}

// Twelve error texts speak to the operator in the second person singular;
// the others give impersonal instructions, never the formal third person.
TEST(ItalianCatalogueTest, ErrorTextsAddressTheOperatorInformallyOrImpersonally) {
    const std::set<std::string> informal_keys = {
        "err_bad_component",   "err_build_incomp", "err_downgrade",
        "err_examine_stopped", "err_no_command",   "err_opt_parse_add",
        "err_rel_nocurrent",   "err_rel_notsupp",  "err_selfupg_avail_ver_too_low",
        "err_srcs_empty",      "err_unkn_option",  "err_user_lost"};
    const std::regex informal(R"(\b([Hh]ai|tuo|Esegui|esegui|Risolvi|stai)\b)");
    const std::regex formal(R"(\b(Lei|Suo|Sua|La preghiamo|si prega)\b)");
    MessageMap errors;
    italian().error(errors);
    for (const auto& entry : errors) {
        EXPECT_FALSE(std::regex_search(entry.second, formal)) << entry.first;
        EXPECT_EQ(informal_keys.count(entry.first) == 1, std::regex_search(entry.second, informal))
            << entry.first << ": " << entry.second;
    }
}

// The ASCII apostrophe elides in nearly every text; three console texts and
// the cancel confirmations, which stand in script strings, use U+2019 instead.
TEST(ItalianCatalogueTest, TypographicApostropheOnlyWhereTheConventionsPutIt) {
    const std::set<std::string> typographic = {"usage_cmd_stop",
                                               "usage_commands",
                                               "usage_opt_stop_terminate",
                                               "web_ac_cancel_confirm",
                                               "web_install_cancel_confirm",
                                               "web_iup_cancel_confirm",
                                               "web_uc_cancel_confirm"};
    const std::regex ascii_elision(R"([A-Za-z]'[A-Za-zàèéìòùÈ])");
    for (const auto& entry : ownTexts(italian())) {
        const bool has_typographic = entry.second.find("\u2019") != std::string::npos;
        EXPECT_EQ(typographic.count(entry.first) == 1, has_typographic) << entry.first;
        if (typographic.count(entry.first)) {
            EXPECT_FALSE(std::regex_search(entry.second, ascii_elision)) << entry.first;
        }
    }
}

// Latin letters with the grave and acute vowels of Italian, the capital È,
// and the typographic apostrophe; no typographic quotes or guillemets, no
// blank before a colon, question or exclamation mark.
TEST(ItalianCatalogueTest, ItalianLettersAndAsciiPunctuationOnly) {
    const std::set<char32_t> letters = {U'à', U'è', U'é', U'ì', U'ò', U'ù', U'È', U'\u2019'};
    translation::expectOnlyTheseBeyondAscii("it_IT", letters);
    for (const auto& entry : ownTexts(italian())) {
        for (const char* mark : {" :", " ?", " !"}) {
            // the settings table's column separators and "host:porta" are not
            // sentence punctuation
            if (entry.first == "settings_page_body") continue;
            EXPECT_EQ(std::string::npos, entry.second.find(mark)) << entry.first << mark;
        }
    }
}

TEST(ItalianCatalogueTest, TextsThatDepartFromTheGeneralRule) {
    const MessageMap texts = ownTexts(italian());
    // one line where English breaks after "required"; every other error text
    // breaks its lines as often as English, and no line ends with a blank
    EXPECT_EQ(std::string::npos, texts.at("err_deps_install_build").find('\n'));
    const MessageMap english = ownTexts(messageLanguages().front());
    MessageMap errors;
    italian().error(errors);
    for (const auto& entry : errors) {
        const std::string& original = english.at(entry.first);
        if (entry.first != "err_deps_install_build") {
            EXPECT_EQ(std::count(original.begin(), original.end(), '\n'),
                      std::count(entry.second.begin(), entry.second.end(), '\n'))
                << entry.first;
        }
        EXPECT_EQ(std::string::npos, entry.second.find(" \n")) << entry.first;
    }
    // the same ten line breaks as English, no line wider than the terminal
    const std::string& ssl = texts.at("err_ssl_strong_recomended");
    EXPECT_EQ(10, std::count(ssl.begin(), ssl.end(), '\n'));
    EXPECT_EQ(2u, translation::countWord(ssl, "installer_file_name"));
    // the cancel confirmations break once, through the script's escape
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        EXPECT_NE(std::string::npos, text.find("\\n")) << key;
        EXPECT_EQ(text.find("\\n"), text.rfind("\\n")) << key;
        EXPECT_EQ(std::string::npos, text.find_first_of("'\"\n")) << key;
    }
}

TEST(ItalianCatalogueTest, EdgeCasesShowAsExpected) {
    translation::expectFormatted(
        "it_IT",
        {
            // English-only keys keep their English text
            {"email_notification_subject_ok",
             {"host"},
             "Il pannello su host è stato aggiornato correttamente"},
            {"releases_install_latest_update", {}, "Installa l'ultimo aggiornamento disponibile"},
            {"releases_add_remove_components", {}, "Aggiungi/Rimuovi componenti"},
            {"error_rep_none", {}, ""},
            // the number of selected components first, their total second
            {"components_page_num_selected", {"2", "5"}, "2 di 5 componenti selezionati"},
            {"download_total_progress", {"1", "3"}, "(1 di 3) "},
            // the first product in the first pair of apostrophes
            {"err_incompatible_products",
             {"vexon", "other"},
             "I prodotti 'vexon' e 'other' non possono essere installati nello stesso server."},
            // the wrong value first, then the parameter
            {"err_bool_val",
             {"forse", "NO_CLEAR"},
             "È stato specificato il valore errato 'forse' per il parametro 'NO_CLEAR'.\n"
             "Con questo parametro è possibile usare solo i valori 'yes' o 'no'."},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "La versione 12.5.30 del prodotto 'vexon' è già installata. Utilizzare il comando "
             "'update' per aggiornarla o il comando 'add' per installare componenti aggiuntivi."},
            // the file first, then the directory
            {"err_copy2",
             {"a.conf", "/etc/a.conf"},
             "Impossibile copiare il file a.conf perché al suo posto esiste una directory "
             "/etc/a.conf."},
            {"err_no_space2",
             {},
             "Impossibile scaricare il file, probabilmente perché lo spazio libero su disco è "
             "insufficiente.\n"},
            {"web_components_group_hint_selected", {}, "(#{selected} su #{total} selezionati)"},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Esempi:\n"
             "  Eseguire l'upgrade a Vexon 12.5.30 (scelto per ID prodotto e versione):\n"
             "    upgrade vexon 12.5.30\n"
             "  Eseguire l'upgrade a Vexon 12.5.30 (scelto per ID release):\n"
             "    upgrade VEXON_12_5_30\n"
             "  Eseguire l'upgrade all'ultima release stabile disponibile di Vexon:\n"
             "    upgrade vexon stable\n"},
        });
    const MessageMap texts = ownTexts(italian());
    // the download line as the console joins it
    EXPECT_EQ("Download in corso del file (1 di 3) vexon.rpm",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str() + "vexon.rpm");
    // the question, its hint and the answer's place on one line
    EXPECT_EQ("Continuare? [Y/n]: ", texts.at("question_continue") + " [Y/n]: ");
    // the message dialog waits after a blank
    EXPECT_EQ("(premi Invio per continuare) ", texts.at("message_press_enter") + " ");
    // the source line of the advanced settings for the default mirror
    EXPECT_EQ(" Installa i prodotti da: Server Ufficiale di Aggiornamenti Vexon",
              texts.at("source_product_source") + texts.at("source_from_vexon"));
    // the legend line of the welcome page and the letters the page reads
    EXPECT_EQ(0u, texts.at("wizard_legend_f_forward").find("(F) "));
    // a yes/no answer is refused with the letters Y and N
    EXPECT_NE(std::string::npos, texts.at("yesno_retry").find("Y per sì"));
    EXPECT_NE(std::string::npos, texts.at("yesno_retry").find("N per no"));
}

}  // namespace
