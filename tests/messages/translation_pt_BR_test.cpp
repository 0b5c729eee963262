// The Brazilian Portuguese catalogue: the texts its description quotes, the
// values its texts take where the conventions put them, and its own edge
// cases. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::Match;

// Each test below picks its catalogue with this code, passed either straight to a helper or
// through messageLanguage(). The unnamed namespace keeps the constant local to this source file.
const char kBrazilian[] = "pt_BR";

// Each row gives a key, how much of the text is compared, and the quoted text. A key may have
// several PART rows, as usage_install has for "<component id>" and "<type name>", so that separate
// fragments of one long text are pinned without repeating all of it. Rows with nullptr tie a term
// to no particular key. A fourth value is the text the catalogue really holds where the quote
// itself is faulty.
TEST(BrazilianCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    // Blanks at the edges of a quote count: "Baixando arquivo " ends with one because a file name
    // is joined straight onto it. In the two cancel questions "\\n" is a backslash followed by the
    // letter n, two characters and not a line break, so it must not be shortened to "\n" here.
    translation::expectQuotedTexts(
        kBrazilian,
        {
            // texts the same as in English
            {"web_back", WHOLE, "Back"},
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"web_selfupgrade_autorefresh2", WHOLE, "link"},
            {"email_notification_subject_ok", WHOLE, "O painel em %s foi atualizado com sucesso"},
            // error and console texts
            {"Deckwright", WHOLE, "Instalador do Vexon"},
            {"yesno_retry", WHOLE, "Digite Y para sim ou N para não."},
            {"wizard_legend_b_back", WHOLE, "(B) Desfazer"},
            {"err_comps_not_found_use_list", WHOLE,
             "Use o comando 'list' para verificar os nomes de componentes disponíveis."},
            {"download_file", WHOLE, "Baixando arquivo "},
            {"releases_upgrade_request1", WHOLE, "Você possui a versão do produto "},
            {"download_retry", WHOLE, "%s. Nova tentativa em %s segundo(s)..."},
            {"usage_download", PART, "<URL ou caminho absoluto>"},
            {"usage_cmd_add_remove_tail", PART, "PRODUTO"},
            {"usage_commands", PART, "COMANDO"},
            {"usage_install", PART, "<component id>"},
            {"usage_install", PART, "<type name>"},
            {"usage_opt_stop_terminate", PART, "ATENÇÃO:"},
            {"err_rc_param", PART, "ATENÇÃO:"},
            {"err_ssl_strong_recomended", PART, "Advertência:"},
            {"new_build_avail", PART, "Aviso:"},
            {"install_again", PART, "Aviso:"},
            {"err_no_librpm", PART, "Erro:"},
            {"usage_selector", PART, "p.ex.,"},
            {"components_allready_installed", PART, "do(s) produto(s)"},
            {"err_opt_parse_add", PART, "'help %s -v'"},
            {"err_bool_val", PART, "'yes' ou 'no'"},
            {"err_no_pagers", PART, "'less'"},
            {"err_no_pagers", PART, "'more'"},
            {"err_rc_line", PART, "'parameter_name=parameter_value'"},
            {"err_custom_installation_in_non_interactive_mode", PART, "--installation-type Custom"},
            {"err_exec_forkfail", PART, "fork()"},
            {"err_exec_execfail", PART, "exec()"},
            {"usage_opt_source", PART, "products.inf3"},
            {"err_sysconf_init", PART, "seqüência"},
            {"error_supp_need", PART, "https://support.example.com/vexon/"},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/"},
            {"hello_page_body", PART, "Trelmax"},
            {"usage_download", PART, "http://mirror.example.com/vexon/"},
            // web texts
            {"web_components_group_hint_selected", WHOLE, "(#{selected} de #{total} selecionado)"},
            {"web_install_cancel_confirm", WHOLE,
             "Instalação do produto não foi concluída.\\nCancelar assim mesmo?"},
            {"web_iup_cancel_confirm", WHOLE,
             "Instalação do produto não foi concluída.\\nCancelar assim mesmo?"},
            {"web_caption", WHOLE, "Instalador do Vexon"},
            {"web_intro2", WHOLE, "Instalador do Vexon"},
            {"web_intro1", WHOLE, "Instale e atualize o Vexon com"},
            {"web_enable_source_edit_hint", WHOLE,
             "Habilite-o removendo a opção SOURCE do arquivo de configuração do Instalador Vexon."},
            {"web_selfupgrade_prepare", WHOLE,
             "Efetuando o download da nova versão do Instalador Vexon…"},
            {"web_upgrade_to", WHOLE, "Efetuar upgrade para"},
            {"web_instead_of", WHOLE, "Você selecionou: "},
            {"web_works_better", WHOLE, " trabalha melhor com "},
            {"web_inprogress", WHOLE, "Em andamento..."},
            {"web_progress_waiting", WHOLE, "Aguardando..."},
            {"web_download_from", WHOLE, "Efetuar o download dos arquivos de instalação do"},
            // terms
            {nullptr, PART, "componente"},
            {nullptr, PART, "pacote"},
            {nullptr, PART, "nível de liberação"},
            {nullptr, PART, "ID de liberação"},
            {nullptr, PART, "notas de lançamento"},
            {nullptr, PART, "versão de lançamento"},
            {nullptr, PART, "tipo de instalação"},
            {nullptr, PART, "predefinição"},
            {nullptr, PART, "fazer upgrade"},
            {nullptr, PART, "autoupgrade"},
            {nullptr, PART, "autodowngrade"},
            {nullptr, PART, "origem da instalação"},
            {nullptr, PART, "URL espelho"},
            {nullptr, PART, "servidor proxy"},
            {nullptr, PART, "arquivo de registro"},
            {nullptr, PART, "repositório"},
            {nullptr, PART, "seletor"},
            {nullptr, PART, "feed de Catálogo de Extensões"},
            {nullptr, PART, "soma de verificação"},
            {nullptr, PART, "diretório"},
            {nullptr, PART, "usuário"},
            {nullptr, PART, "senha"},
            {nullptr, PART, "o Instalador Vexon"},
            // quotes with obvious faults: the catalogue holds the sound text
            // "disponívels" is no Portuguese word: the plural is "disponíveis"
            {"web_releases_no_avail", WHOLE,
             "Não existem produtos para o seu sistema operacional<br>( %s ) disponívels<br> da "
             "fonte selecionada.<br><br>Você pode tentar <a href=\"preferences.html\">utilizar "
             "outra fonte</a>.<br>",
             "Não existem produtos para o seu sistema operacional<br>( %s ) disponíveis<br> da "
             "fonte selecionada.<br><br>Você pode tentar <a href=\"preferences.html\">utilizar "
             "outra fonte</a>.<br>"},
        });
}

// Rows pair a key with the values to insert and the finished sentence. Several of these templates
// are also quoted in the test above, so a change of wording in the catalogue has to be made in
// both tables.
TEST(BrazilianCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kBrazilian,
        {
            {"download_retry",
             {"Tempo esgotado", "5"},
             "Tempo esgotado. Nova tentativa em 5 segundo(s)..."},
            {"err_opt_parse_add",
             {"install"},
             "Execute o Instalador Vexon com as opções 'help install -v' para obter detalhes "
             "sobre as opções disponíveis com este comando."},
            {"err_bool_val",
             {"talvez", "SKIP_CHECK"},
             "O valor incorreto 'talvez' foi especificado para o parâmetro 'SKIP_CHECK'.\n"
             "Você só pode usar os valores 'yes' ou 'no' com este parâmetro."},
            {"err_opt_conflict",
             {"presets", "components"},
             "As opções '--presets' e '--components' não podem ser especificadas juntas"},
            {"web_releases_no_avail",
             {"Debian 12 x86_64"},
             "Não existem produtos para o seu sistema operacional<br>( Debian 12 x86_64 ) "
             "disponíveis<br> da fonte selecionada.<br><br>Você pode tentar <a "
             "href=\"preferences.html\">utilizar outra fonte</a>.<br>"},
            {"err_lock_get",
             {},
             "Falha ao bloquear o arquivo <file name> devido a um erro do sistema."},
        });
}

// Some sentences are stored in pieces and joined with no separator, so the blanks and line breaks
// at the edges of each piece are part of the translation. Trimming one would run two words
// together in the output.
TEST(BrazilianCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kBrazilian));
    // The blank before the file name comes from the end of download_file.
    EXPECT_EQ("Baixando arquivo vexon-12.5.30.deb",
              texts.at("download_file") + "vexon-12.5.30.deb");
    // The product name sits between two pieces: the first ends with a blank, and the second has to
    // begin with one before "instalada". The line break before the question belongs to the second
    // piece as well.
    EXPECT_EQ(
        "Você possui a versão do produto Vexon 12.5.30 instalada.\nDeseja fazer upgrade dela?",
        texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
            texts.at("releases_upgrade_request2"));
    // The pieces are joined first and formatted once. Both placeholders have to come from the
    // first piece, since the advice has none, and boost::format by default throws when the number
    // of values does not match. The blank after "horde." also comes from the first piece, because
    // the advice starts directly with "Use".
    EXPECT_EQ(
        "Os seguintes componentes não foram encontrados no produto 'vexon': horde. Use o "
        "comando 'list' para verificar os nomes de componentes disponíveis.",
        (boost::format(texts.at("err_comps_not_found_in_prod") +
                       texts.at("err_comps_not_found_use_list")) %
         "vexon" % "horde")
            .str());
    // The prefix brings its own blank after "installer", so a command name can follow directly.
    EXPECT_EQ("Uso: installer list", texts.at("usage_cmd_prefix") + "list");
}

// The page is built up section by section, and its tail is inspected before each new section is
// added. The finished page is then searched for strings whose line breaks and tabs matter.
TEST(BrazilianCatalogueTest, OptionHelpPageStartsEachSectionOnALineOfItsOwn) {
    // The sections in the order the option help page prints them, back to
    // back with nothing between them.
    const MessageMap texts = expectedTexts(messageLanguage(kBrazilian));
    // The order is part of the test: a section is checked against the one that follows it here,
    // and the search for the heading about warnings below runs over the page in this order.
    const char* const sections[] = {
        "usage_header",    "usage_install",  "usage_remove",   "usage_upgrade",
        "usage_selectors", "usage_list",     "usage_feedback", "usage_download",
        "usage_proxy",     "usage_override", "usage_no_warn",  "usage_automation",
        "usage_web",       "usage_console",  "usage_obsolete", "usage_deprecated",
        "usage_logging",   "usage_help",     "usage_end",
    };
    std::string page;
    for (const char* key : sections) {
        // Nothing precedes the first section, so there is no tail to check. The guard also
        // protects substr(): on an empty page size() - 2 would wrap round to a huge position and
        // substr() would throw.
        if (!page.empty()) {
            // The two characters compared are the end of the section added in the previous round.
            // A failure reported "before usage_install" therefore means that usage_header lacks
            // its closing empty line, not that usage_install is wrong.
            EXPECT_EQ("\n\n", page.substr(page.size() - 2)) << "before " << key;
        }
        // Appending comes after the check; the other way round, the check would look at the end of
        // the section named by key itself.
        page += texts.at(key);
    }
    // The searched string runs over an empty line into the next heading, so it pins the line
    // breaks and the single blank in front of that heading together.
    EXPECT_NE(std::string::npos,
              page.find("'dedicated' ou 'vb'.\n\n Opções para suprimir advertências:\n"));
    // the tabs are printed as they stand
    EXPECT_NE(std::string::npos, page.find("--show-releases\tMostra"));
    EXPECT_NE(std::string::npos, page.find("--enable-xml-output\tImprime"));
    EXPECT_NE(std::string::npos, page.find("--disable-vexon-sys-updates\tAceita"));
}

// Only characters that follow a line break are examined. The blank that may open a heading at the
// very start of a text is therefore accepted.
TEST(BrazilianCatalogueTest, HelpTextsAreSetFlushLeft) {
    // After the heading, no line of a help section or of a command's help is
    // indented; an example command line ends with its tab or its last word.
    const MessageMap texts = expectedTexts(messageLanguage(kBrazilian));
    for (const auto& entry : texts) {
        const std::string& key = entry.first;
        // compare() returns 0 when the prefix matches, so this keeps keys that begin with "usage_"
        // but not with "usage_opt_": usage_cmd_stop is examined, while usage_opt_source and
        // web_back are skipped.
        if (key.compare(0, 6, "usage_") != 0 || key.compare(0, 10, "usage_opt_") == 0) continue;
        const std::string& text = entry.second;
        // Visits each line break in turn. Searching again from at + 1 is valid even when the break
        // is the last character, since find() then starts at the end and returns npos.
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + 1))
            if (at + 1 < text.size()) {
                // A line break at the very end has no following character and is left out by the
                // condition above. In "\n\n" the character after the first break is the second
                // break, which is no blank, so empty lines pass. The reported position counts
                // bytes, and an accented letter may take more than one.
                EXPECT_NE(' ', text[at + 1]) << key << " at byte " << at + 1;
            }
    }
}

// The letters are given as Unicode code points, one number for each letter however many bytes it
// takes in a text. The error and console texts share one set; the web texts have a narrower one of
// their own, without à and the capitals Ã Ç Õ but with É, Ú and the ellipsis.
TEST(BrazilianCatalogueTest, LettersBeyondAsciiAreTheLanguagesOwn) {
    // à á â ã ç é ê í ó õ ú, Ã Ç Õ, and ü in "seqüência" only
    const std::set<char32_t> letters = {0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E7, 0x00E9, 0x00EA,
                                        0x00ED, 0x00F3, 0x00F5, 0x00FA, 0x00C3, 0x00C7, 0x00D5};
    // The code point of ü is left out of the set on purpose and the one word that uses it is
    // passed separately. Adding ü to the set would allow it in other words too.
    translation::expectLettersOfUnit(kBrazilian, translation::MessageSet::ERROR, letters,
                                     {"seqüência"});
    // the help sets its columns with tabs
    translation::expectLettersOfUnit(kBrazilian, translation::MessageSet::CONSOLE, letters,
                                     {"seqüência"}, translation::Tab::ALLOWED);
    // the web texts: ã õ ç á â é ê í ó, É Ú and the one-character ellipsis
    translation::expectLettersOfUnit(kBrazilian, translation::MessageSet::WEB,
                                     {0x00E3, 0x00F5, 0x00E7, 0x00E1, 0x00E2, 0x00E9, 0x00EA,
                                      0x00ED, 0x00F3, 0x00FA, 0x00C9, 0x00DA, 0x2026});
}

}  // namespace
