// The European Portuguese catalogue: the texts its description quotes, the
// values its texts take where the conventions put them, and its own edge
// cases. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <locale>
#include <map>
#include <stdexcept>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::Match;

// This code selects the catalogue in each test and also in the rule above the tests. The array is
// initialised statically from a literal, so it is ready when kPortugueseRules is constructed at
// start-up.
const char kPortuguese[] = "pt_PT";

// The label of the local path stands without the trailing blank of English;
// the preferences page puts its own blank before the required-field mark.
const translation::RegisterExpectations kPortugueseRules(translation::withEdges({
    {kPortuguese, "web_local_path", translation::Side::TRAILING, ""},
}));

// Rows read as key, extent of the comparison, quoted text and, where the quote is faulty, the text
// the catalogue holds instead. The fourth value works for fragments as well: for err_bad_match_arg
// the quoted "Regexp.cpp:match()" gives way to "Regexp:match()". Terms with nullptr as their key
// belong to no particular message.
TEST(PortugueseCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    // The words 'yes' and 'no' are quoted in separate rows because the full text explains them in
    // between, "'yes' (sim) ou 'no' (não)", so a single fragment "'yes' ou 'no'" would not be
    // found. Edge blanks count too: web_mirror_url ends with a blank, while web_local_path ends
    // right after ".inf3", in line with the rule registered above.
    translation::expectQuotedTexts(
        kPortuguese,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"email_notification_subject_ok", WHOLE, "O painel em %s foi atualizado com êxito"},
            // error and console texts
            {"wizard_legend_f_forward", WHOLE, "(F) Continuar"},
            {"wizard_legend_b_back", WHOLE, "(B) Regressar"},
            {"wizard_legend_q_quit", WHOLE, "(Q) Cancelar a instalação"},
            {"question_continue", WHOLE, "Quer continuar?"},
            {"yesno_retry", WHOLE, "Introduza Y para sim ou N para não"},
            {"download_file", WHOLE, "A descarregar o ficheiro "},
            {"components_page_num_selected", WHOLE, "%s de %s componentes selecionados"},
            {"releases_upgrade_request1", WHOLE, "Tem a versão do produto "},
            {"releases_upgrade_request2", WHOLE, " instalada.\nQuer atualizar?"},
            {"progress_stage_init", WHOLE, "O Vexon Installer foi iniciado"},
            {"stop_sent", WHOLE, "Pediu o encerramento do instalador do Vexon."},
            {"check_system_packages", WHOLE, "A verificar pacotes instalados ... "},
            {"usage_cmd_prefix", WHOLE, "Utilização: installer "},
            {"usage_cmd_stop", PART, "instalador do Vexon"},
            {"usage_opt_stop_terminate", PART, "instalador do Vexon"},
            {"usage_opt_stop_terminate", PART, "(ATENÇÃO:"},
            {"err_rc_param", PART, "AVISO:"},
            {"err_ssl_strong_recomended", PART, "Aviso:"},
            {"install_again", PART, "Aviso:"},
            {"error_sys_unsure", PART, "Aviso!"},
            {"error_sys_broken", PART, "Atenção!"},
            {"err_no_librpm", PART, "Erro:"},
            {"usage_selector", PART, "por ex."},
            {"download_retry", PART, "segundo(s)"},
            {"usage_download", PART, "Opções de transferência"},
            {"usage_product", PART, "PRODUCT"},
            {"usage_cmd_add_remove_tail", PART, "PRODUCT"},
            {"usage_selector", PART, "SELECTOR"},
            {"usage_components", PART, "COMPONENTS"},
            {"usage_remove", PART, "--remove-everything\tRemove"},
            {"usage_selector", PART, "ID do produto,\tpor ex."},
            {"usage_selectors", PART, "--tier <camadas>"},
            {"err_no_command", PART, "--help-options"},
            {"err_unkn_option", PART, "--help-options"},
            {"err_cmd_override", PART, "--help-options"},
            {"err_no_prod_rel_id_advice", PART, "--show-all-releases"},
            {"err_opt_panel_only_requires_vexon", PART, "--panel-only"},
            {"err_rc_eqsign", PART, "'parameter_name=parameter_value'"},
            {"err_rc_line", PART, "'parameter_name=parameter_value'"},
            {"err_rc_value", PART, "'parameter_name=parameter_value'"},
            {"err_bool_val", PART, "'yes'"},
            {"err_bool_val", PART, "'no'"},
            {"err_no_pagers", PART, "'less'"},
            {"err_no_pagers", PART, "'more'"},
            {"usage_opt_dry_run", PART, "[I], [U] e [R]"},
            {"usage_list", PART, "[I], [U] e [R]"},
            {"err_basepkg_noread", PART, "readInfo()"},
            {"err_basepkg_noread", PART, "Package"},
            {"err_exec_execfail", PART, "exec()"},
            {"settings_page_body", PART, "PROXY_HOST"},
            {"hello_page_body", PART, "Trelmax"},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/"},
            {"error_supp_maybe", PART, "https://support.example.com/vexon/"},
            {"error_supp_need", PART, "https://support.example.com/vexon/"},
            {"os_win2003_not_supported", PART, "https://www.example.com/vexon/lifecycle-policy/"},
            {"os_win2008r2_not_supported_product_installed", PART,
             "https://support.example.com/vexon/articles/migration/"},
            {"usage_download", PART, "http://mirror.example.com/vexon/"},
            // long error texts run on one line where English breaks
            {"err_rpmtrans_read", WHOLE,
             "Ocorreu um erro durante a execução de uma transação RPM: não foi possível ler de um "
             "pipe."},
            {"err_spsepval", PART, "'%s': deve separar"},
            // web texts
            {"web_deckwright_using", WHOLE, "Ao utilizar o Vexon Installer, você concorda com a"},
            {"web_progress_inactivity", WHOLE,
             "Nota: O Vexon Installer encerra automaticamente após 30 minutos de inatividade. Em "
             "tal caso, para continuar a trabalhar com o Installer, deverá iniciá-lo novamente."},
            {"web_enable_source_edit_hint", WHOLE,
             "Ativar removendo a opção 'SOURCE' do ficheiro de configuração do Vexon Installer."},
            {"web_releases_no_avail", WHOLE,
             "Não existem produtos para o seu sistema operativo<br>( %s ) disponíveis<br> na "
             "fonte selecionada.<br><br>Pode tentar <a href=\"preferences.html\">utilizar outra "
             "fonte</a>.<br>"},
            {"web_local_path", WHOLE, "Caminho absoluto para o ficheiro .inf3"},
            {"web_mirror_url", WHOLE, "URL para o diretório com ficheiro .inf3 "},
            {"web_selfupgrade_prepare", WHOLE,
             "A descarregar a nova versão do Vexon Installer ..."},
            {"web_install_cancel_confirm", WHOLE,
             "A instalação do produto não foi concluída.\\nCancelar de qualquer forma?"},
            {"web_warn_server_or", WHOLE, ", ou"},
            {"web_installer_settings", WHOLE, "Configurações do instalador"},
            {"web_inprogress", WHOLE, "Em andamento..."},
            {"web_progress_waiting", WHOLE, "Em espera..."},
            {"web_wait_note", PART, " ..."},
            {"web_selfupgrade_autorefresh2", WHOLE, "ligação"},
            {"web_save_preferences", WHOLE, "Guardar"},
            {"web_submit_user", WHOLE, "Registo"},
            {"web_password", WHOLE, "Palavra-passe"},
            // terms
            {nullptr, PART, "ficheiro"},
            {nullptr, PART, "utilizador"},
            {nullptr, PART, "palavra-passe"},
            {nullptr, PART, "ecrã"},
            {nullptr, PART, "ficheiro de registo"},
            {nullptr, PART, "ID de lançamento"},
            {nullptr, PART, "camada de libertação"},
            {nullptr, PART, "tipo de instalação"},
            {nullptr, PART, "fazer o downgrade"},
            {nullptr, PART, "origem da instalação"},
            {nullptr, PART, "URL espelho"},
            {nullptr, PART, "repositório"},
            {nullptr, PART, "diretório"},
            {nullptr, PART, "descarregar"},
            {nullptr, PART, "assistente"},
            {nullptr, PART, "predefinição"},
            {nullptr, PART, "seletor"},
            {nullptr, PART, "dependência"},
            {nullptr, PART, "carateres"},
            {nullptr, PART, "detetado"},
            // quotes with obvious faults: the catalogue holds the sound text
            // an English word left in the group hint
            {"web_components_group_hint_selected", WHOLE, "(#{selected} de #{total} selected)",
             "(#{selected} de #{total} selecionados)"},
            // the source file of the internal error as the English text names it
            {"err_bad_match_arg", PART, "Regexp.cpp:match()", "Regexp:match()"},
        });
}

// These rows check finished sentences rather than templates, so they show a value landing in the
// wrong place, which a comparison of the bare text would not make visible. Texts such as
// web_releases_no_avail are quoted in the table above as well, and both places need the same
// wording.
TEST(PortugueseCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kPortuguese,
        {
            {"err_opt_conflict",
             {"presets", "components"},
             "As opções '--presets' e '--components' não podem ser indicadas em conjunto"},
            {"components_page_num_selected", {"3", "12"}, "3 de 12 componentes selecionados"},
            {"err_bool_val",
             {"sim", "SKIP_CHECK"},
             "Foi indicado o valor errado 'sim' para o parâmetro 'SKIP_CHECK'.\n"
             "Com este parâmetro só pode utilizar os valores 'yes' (sim) ou 'no' (não)."},
            {"web_releases_no_avail",
             {"Debian 12 x86_64"},
             "Não existem produtos para o seu sistema operativo<br>( Debian 12 x86_64 ) "
             "disponíveis<br> na fonte selecionada.<br><br>Pode tentar <a "
             "href=\"preferences.html\">utilizar outra fonte</a>.<br>"},
            {"err_lock_get",
             {},
             "Não foi possível bloquear o ficheiro <file name> devido a um erro de sistema."},
        });
}

// Covers texts that are only pieces of what the user sees. The expected strings fix the blanks at
// the joins, which are easily lost when a piece is edited alone. For the message about components,
// the joined template has to hold exactly two placeholders, one for "vexon" and one for "horde",
// because boost::format by default throws on too few or too many values.
TEST(PortugueseCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kPortuguese));
    // The closing blank of download_file is what separates it from the file name.
    EXPECT_EQ("A descarregar o ficheiro vexon-12.5.30.deb",
              texts.at("download_file") + "vexon-12.5.30.deb");
    // The first piece ends with a blank and the second begins with one, so the product name is
    // joined in without extra separators. The second piece also carries the line break before
    // "Quer atualizar?".
    EXPECT_EQ("Tem a versão do produto Vexon 12.5.30 instalada.\nQuer atualizar?",
              texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
                  texts.at("releases_upgrade_request2"));
    // the program appends the advice to the message before formatting it
    EXPECT_EQ(
        "Não foram encontrados os seguintes componentes no produto 'vexon': horde. Utilize o "
        "comando 'list' para verificar os nomes dos componentes disponíveis.",
        (boost::format(texts.at("err_comps_not_found_in_prod") +
                       texts.at("err_comps_not_found_use_list")) %
         "vexon" % "horde")
            .str());
    // Both texts must end with a colon and a blank so that whatever is appended to them stands
    // apart. Naming the key in the failure output is needed because the two rounds share one
    // check.
    for (const char* key : {"err_rc_ignored", "err_rc_param"}) {
        const std::string& text = texts.at(key);
        EXPECT_EQ(": ", text.substr(text.size() - 2)) << key;
    }
    // The prefix ends with a blank, so the command name follows it directly.
    EXPECT_EQ("Utilização: installer list", texts.at("usage_cmd_prefix") + "list");
    // every section of the option help page ends with an empty line
    for (const char* key : {"usage_header", "usage_download", "usage_remove", "usage_selectors",
                            "usage_override", "usage_deprecated", "usage_help"}) {
        // The sections are taken one at a time here and not joined into a page, so their order in
        // the list has no meaning and a failure names the section at fault itself.
        const std::string& text = texts.at(key);
        // The last two characters have to be line breaks: the first ends the last line and the
        // second leaves an empty one. A text shorter than two characters would make size() - 2
        // wrap round, and substr() would throw instead of comparing.
        EXPECT_EQ("\n\n", text.substr(text.size() - 2)) << key;
    }
}

// The check runs in one direction only. Keys with the same English text may share a translation,
// but two different English texts may not end up as the same Portuguese one, since the reader
// could then no longer tell them apart.
TEST(PortugueseCatalogueTest, TextsOfDifferentEnglishTextsDiffer) {
    // One word renders both update and upgrade, yet no two keys whose English
    // texts differ share a Portuguese text.
    const MessageMap english = ownTexts("en_US");
    // Maps a Portuguese text back to the first key seen with it, the reverse of the catalogue's
    // own direction from key to text.
    std::map<std::string, std::string> key_of_text;
    // The catalogue is walked once, and each text is compared only with the first key that had it.
    // That is enough: if two later keys both match the first in English, they also match each
    // other.
    for (const auto& entry : ownTexts(kPortuguese)) {
        // emplace() leaves an existing entry alone and returns an iterator to it together with
        // false. After a repeated text, seen.first therefore points to the earlier key and not to
        // the current one.
        const auto seen = key_of_text.emplace(entry.second, entry.first);
        // False here means the text has already occurred under another key. If keys A and B both
        // hold text X, A stores X in its round, and in B's round the English texts of A and B are
        // compared.
        if (!seen.second) {
            // The English texts are looked up only for keys that share a translation. Such a key
            // has to exist in the English map too, because at() throws for an unknown one. The
            // failure output names both keys and the shared text, so the pair can be found without
            // searching the catalogue.
            EXPECT_EQ(english.at(seen.first->second), english.at(entry.first))
                << seen.first->second << " and " << entry.first << " share \"" << entry.second
                << "\"";
        }
    }
}

// One set of code points serves the error, console and web texts alike. A new translation that
// brings in another accented letter or a typographic sign needs its code point added here, which
// then allows it in all three groups.
TEST(PortugueseCatalogueTest, LettersBeyondAsciiAreTheLanguagesOwn) {
    // à á â ã ç é ê í ó ô õ ú and the capitals Ã Ç É
    const std::set<char32_t> letters = {0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E7,
                                        0x00E9, 0x00EA, 0x00ED, 0x00F3, 0x00F4,
                                        0x00F5, 0x00FA, 0x00C3, 0x00C7, 0x00C9};
    // No words with letters of their own are passed, so the error texts have to manage with the
    // set alone.
    translation::expectLettersOfUnit(kPortuguese, translation::MessageSet::ERROR, letters);
    // the help sets its columns with tabs
    translation::expectLettersOfUnit(kPortuguese, translation::MessageSet::CONSOLE, letters, {},
                                     translation::Tab::ALLOWED);
    // The set holds no one-character ellipsis, which agrees with the quoted web texts: "A
    // descarregar a nova versão do Vexon Installer ..." ends with three separate full stops. Tabs
    // are not expressly allowed here as they are for the console texts.
    translation::expectLettersOfUnit(kPortuguese, translation::MessageSet::WEB, letters);
}

}  // namespace
