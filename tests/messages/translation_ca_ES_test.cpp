// The Catalan catalogue: its quoted wording, its letters and its edge cases.
// The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/HelpChecks.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/MessageLanguages.h"

namespace {

// The sentence that the version begins goes on with the full stop, without
// the English leading blank.
const translation::RegisterExpectations kCatalanRules(translation::withEdges({
    {"ca_ES", "releases_upgrade_request2", translation::Side::LEADING, ""},
}));

using translation::Fragment;
using translation::Match;
using translation::QuotedText;

using translation::WHOLE;

// The tests that walk the texts themselves hand this record to ownTexts, while the shared expect
// helpers take the plain code "ca_ES". It returns a reference, so messageLanguage must hand back
// an entry that outlives the call.
const MessageLanguage& catalan() { return messageLanguage("ca_ES"); }

// Each row gives a key, the kind of match and the quoted wording. Where the catalogue must differ
// from the quote, a fourth field holds the text to expect and a fifth the reason: err_undef_wmode
// is quoted with "main.cpp" but has to read "main". Blanks at the ends count too, as in
// releases_upgrade_request1, whose last blank separates the version that follows.
TEST(CatalanCatalogueTest, QuotedTextsAsTheyStand) {
    // The web_copyright row borrows a pointer into this map, so the map has to stay alive and
    // unchanged until expectQuotedTexts returns.
    const MessageMap english = ownTexts("en_US");
    translation::expectQuotedTexts(
        "ca_ES",
        {
            {"web_copyright", WHOLE, english.at("web_copyright").c_str()},
            {"err_installation_stopped_apt_error", WHOLE,
             "apt-get ha fallat amb el següent missatge:"},
            {"web_warn_server_or", WHOLE, "o"},
            {"releases_upgrade_request1", WHOLE, "La versió instal·lada del producte és "},
            {"releases_upgrade_request2", WHOLE, ".\nDesitja actualitzar-la?"},
            {"err_bad_regexp", WHOLE, "No ha estat possible compilar l'expressió regular '%s': %s"},
            {"warn_deprecated_option", WHOLE,
             "Atenció! L'opció '%s' de la línia d'ordres és obsoleta i serà ignorada."},
            {"yesno_retry", WHOLE, "Introdueixi Y per sí i N per no"},
            {"web_components_group_hint_selected", WHOLE, "(#{selected} de #{total} seleccionat)"},
            {"err_lock_locked", WHOLE, "Vexon Installer ja està en execució."},
            {"check_system_packages", WHOLE, "Verificant els paquets instal·lats... "},
            {"err_fileread1", WHOLE, "Error a l'obrir l'arxiu %s: %s."},
            {"usage_cmd_add", WHOLE, "Afegeixi components a un producte instal·lat."},
            {"web_confirm_continue_setup_ignore_issues", WHOLE,
             "Confirmo que desitjo continuar, tot i les incidències detectades."},
            {"progress_stage_download", WHOLE, "Descarregant paquets"},
            {"install_install_package", WHOLE, "Instal·lant el paquet "},
            {"web_continue", WHOLE, "Continuar"},
            {"web_cancel_installation", WHOLE, "Cancel·lar la instal·lació"},
            {"usage_opt_help", WHOLE, "Mostrar aquest missatge d'ajuda"},
            {"err_undef_wmode", WHOLE,
             "Error intern a main.cpp, línia 348: mode d'operació desconegut.",
             "Error intern a main, línia 348: mode d'operació desconegut.",
             "the English text names the source \"main\", not \"main.cpp\""},
        });
}

TEST(CatalanCatalogueTest, WritingConventions) {
    // One row carries one fragment, so a key comes back when several parts of its text matter, as
    // settings_page_body does. A fragment ending in a line feed also fixes that the usage line
    // stops there.
    std::vector<Fragment> rows = {
        // the English source location, corrected from "Regexp.cpp:match()"
        {"err_bad_match_arg", "(Regexp:match(), line 31)"},
        {"usage_header", "Ús: installer [OPTIONS]\n"},
        {"usage_commands", "Ús: installer COMMAND [OPTIONS]\n"},
        {"usage_cmd_prefix", "Ús: installer "},
        {"usage_download", "--source <URL o ruta absoluta>\n"},
        {"settings_page_body", "--source <URL o ruta>"},
        {"settings_page_body", "SOURCE = <URL o ruta>"},
        {"err_lock_get", "<file name>"},
        {"err_no_debpartver", "<line number>"},
        {"hello_page_body", "------ IMPORTANT ------\n"},
        {"usage_opt_stop_terminate", "Tingui en compte que"},
        {"os_win2008_not_supported_product_installed", "Per a més informació, visiti"},
        {"os_win2008r2_not_supported_product_installed", "Per a més informació, visiti"},
        {"os_win2003_not_supported", "Li recomanem"},
        {"err_ssl_strong_recomended", "Li recomanem"},
        {"web_bestwith_intro", "Li recomanem"},
        {"err_bad_pkgtag", "de Vexon Installer"},
        {"err_rcfile_open", "l'instal·lador"},
        {"err_unkn_pkgtype", "línia 251"},
        {"web_releases_no_avail", "<a href=\"preferences.html\">"},
    };
    // The prefixes that stand at the head of a text.
    const std::vector<std::pair<const char*, std::vector<const char*>>> prefixes = {
        {"Atenció! ",
         {"err_rc_ignored", "err_rc_param", "warn_deprecated_option", "new_build_avail",
          "warn_apt_cdrom_in_source", "install_again"}},
        {"Important! ", {"err_ssl_strong_recomended", "error_sys_unsure", "error_sys_broken"}},
        {"IMPORTANT! ", {"web_downgrade_warning_for_vexon_10_line1"}},
        {"Nota: ", {"web_progress_inactivity"}},
        {"Error. ", {"err_no_librpm"}},
    };
    const MessageMap own = ownTexts(catalan());
    // Comparing the position with 0 asks for more than presence: a prefix found later gives a
    // positive offset and a missing one gives npos, and both fail. Case counts, which is why
    // "Important! " and "IMPORTANT! " are separate rows.
    for (const auto& prefix : prefixes)
        for (const char* key : prefix.second)
            EXPECT_EQ(0u, own.at(key).find(prefix.first)) << key << " " << prefix.first;
    // Three console warnings carry no prefix.
    for (const char* key : {"err_no_pagers", "err_send_mail", "err_set_proxyvar"})
        EXPECT_EQ(std::string::npos, own.at(key).find('!')) << key;
    translation::expectFragments("ca_ES", rows);
}

// The walk goes character by character through the UTF-8 bytes, and i must stand on the first byte
// of a character at each turn. For "l·l" it goes 0, 1, 3, 4, because the middle dot takes two
// bytes.
TEST(CatalanCatalogueTest, OnlyCatalanLettersAndAsciiPunctuation) {
    // The letters of the language and the middle dot of "l·l"; no precomposed
    // U+0140, typographic apostrophe or quotes, guillemets, dashes, ellipsis
    // character, no-break space or direction mark.
    const std::string allowed[] = {"à", "è", "é", "í", "ï", "ò", "ó", "ú", "ü", "ç", "É", "Ú", "·"};
    for (const auto& entry : ownTexts(catalan())) {
        const std::string& text = entry.second;
        for (std::size_t i = 0; i < text.size();) {
            // Plain char may be signed, and then the bytes of an accented letter would be negative
            // and pass the ASCII test below. The cast keeps them in 0x80 to 0xff.
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                // Line feed is the one control character let through; a tab, a carriage return or
                // 0x7f fails. The walk then goes on, so one text can report several such bytes.
                EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << entry.first << " byte " << i;
                ++i;
                continue;
            }
            bool known = false;
            // The comparison stops at the end of the text, so a letter cut off there simply fails
            // to match. No entry is the beginning of another, so the order of the list does not
            // matter.
            for (const std::string& letter : allowed)
                if (text.compare(i, letter.size(), letter) == 0) {
                    known = true;
                    // Skips the whole letter. A step of one byte would land on its second byte,
                    // which matches no entry and would be reported as a foreign character.
                    i += letter.size();
                    break;
                }
            if (!known) {
                ADD_FAILURE() << entry.first << ": character not of Catalan at byte " << i;
                // Nothing has moved i on, so staying in this loop would report the same byte
                // forever. Leaving it gives up the rest of this text, and the outer loop takes the
                // next one.
                break;
            }
        }
    }
}

TEST(CatalanCatalogueTest, ScriptStringsHoldNoApostrophe) {
    const MessageMap own = ownTexts(catalan());
    // In a single-quoted script string an apostrophe ends the string, a raw line feed breaks it
    // and a backslash starts an escape, so none of the three may occur. A double quote passes
    // here, though the pattern below refuses it.
    for (const char* key :
         {"web_components_dropdown_delete", "web_components_dropdown_do_not_install",
          "web_components_dropdown_leave_installed", "web_components_dropdown_to_install",
          "web_components_group_hint_selected", "web_components_to_be_installed",
          "web_components_to_be_removed", "web_components_uninstall_not_supported",
          "web_show_only_installed"})
        EXPECT_EQ(std::string::npos, own.at(key).find_first_of("'\n\\")) << key;
    // Each cancel confirmation: a statement, the escape, then the question.
    static const std::regex confirmation(R"([^'"&\\\n<>]+\.\\n[^'"&\\\n<>]+\?)");
    // regex_match has to cover the whole text, so nothing may follow the question mark. The
    // pattern wants a full stop, then a backslash and the letter n as two characters, then the
    // question. Both character classes shut out the backslash, which leaves room for exactly one
    // escape.
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"})
        EXPECT_TRUE(std::regex_match(own.at(key), confirmation)) << key;
}

TEST(CatalanCatalogueTest, OptionNamesAndLegendLettersAsInEnglish) {
    // The tier values that the option parser reads stay as typed.
    const std::string selectors = ownTexts(catalan()).at("usage_selectors");
    // The comma stands without a blank, so a text that spaces the list as prose, "stable,
    // testing", fails.
    EXPECT_NE(std::string::npos, selectors.find("stable,testing"));
    EXPECT_NE(std::string::npos, selectors.find("stable,release,current"));
}

TEST(CatalanCatalogueTest, CommandHelpFormatsWithSampleValues) {
    translation::expectCommandHelpExamples("ca_ES");
}

TEST(CatalanCatalogueTest, EdgeCasesUnderCatalan) {
    // The locale is set on the class, not on one object, so it reaches beyond this test, and the
    // last line sets it back to en_US. Setting it comes before the Messages object is made.
    Messages::setLocale("ca_ES");
    Messages messages;
    // Stops the test if the locale did not take effect, since the Catalan comparisons below would
    // then say nothing. The name comes back with its encoding added.
    ASSERT_EQ("ca_ES.UTF-8", messages.getLocale());
    const MessageMap english = ownTexts("en_US");
    for (const char* key : {"web_logo", "web_connection_error_reload_link"})
        EXPECT_EQ(english.at(key), messages.get(key)) << key;
    EXPECT_EQ("El tauler de %s s'ha actualitzat correctament",
              messages.get("email_notification_subject_ok"));
    // An empty text is a proper result: the lookup must return it as it is and not put some other
    // text in its place.
    EXPECT_EQ("", messages.get("error_rep_none"));
    EXPECT_EQ("Vexon Installer ja està en execució.", messages.get("err_lock_locked"));
    // Two arguments in the English order.
    EXPECT_EQ("Els productes 'a' i 'b' no es poden instal·lar al mateix servidor.",
              (boost::format(messages.get("err_incompatible_products")) % "a" % "b").str());
    // The version joins the two sentences of the upgrade question.
    EXPECT_EQ("La versió instal·lada del producte és 12.5.\nDesitja actualitzar-la?",
              messages.get("releases_upgrade_request1") + "12.5" +
                  messages.get("releases_upgrade_request2"));
    // The cancel link asks on two lines: the escape is the page script's.
    const std::string question = messages.get("web_install_cancel_confirm");
    // The C++ literal "\\n" is two characters, a backslash and an n. A real line feed in the text
    // would not be found here.
    const std::size_t escape = question.find("\\n");
    // Has to be fatal: npos + 2 wraps round to 1, so the second substr below would quietly compare
    // the text from its second character.
    ASSERT_NE(std::string::npos, escape);
    EXPECT_EQ("La instal·lació del producte no ha finalitzat.", question.substr(0, escape));
    // Adding 2 steps over the backslash and the n, so the question starts at its first letter.
    EXPECT_EQ("Desitja cancel·lar-la igualment?", question.substr(escape + 2));
    Messages::setLocale("en_US");
}

}  // namespace
