// The French catalogue: the texts that the French conventions quote and the
// no-break spaces of French typography. The checks that every language runs
// alike, with its data, are in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/HelpChecks.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/ScopedLocaleEnvironment.h"

namespace {

using translation::Match;
using translation::QuotedText;

const MessageLanguage& french() { return messageLanguage("fr_FR"); }

using translation::PART;
using translation::WHOLE;

const char* const kInstaller = "Programme d'installation de Vexon";

// Texts and parts of texts that the French conventions give, byte for byte,
// or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kFrenchQuoted = {
    // Error texts
    {"err_opt_unknown_command", WHOLE,
     "Commande inconnue\u00a0: %s\nUtilisez la commande 'help' sans argument pour lister les "
     "commandes disponibles."},
    {"err_fileread1", WHOLE, "Impossible d'ouvrir le fichier %s : %s."},
    {"err_mk5check", WHOLE,
     "La somme de contrôle MD5 du fichier %s ne correspond pas à la valeur indiquée dans le "
     "fichier de configuration. Attendue : %s, réelle : %s."},
    {"err_lock_locked", WHOLE,
     "Le Programme d'installation de Vexon est déjà en cours d'exécution."},
    {"err_rc_param", WHOLE,
     "ATTENTION\u00a0: paramètre inconnu dans le fichier de configuration du Programme "
     "d'installation de Vexon\u00a0: "},
    {"param_path_not_full", WHOLE,
     "Le chemin d'accès indiqué est incomplet. Veuillez indiquer un chemin d'accès complet."},
    {"err_bad_regexp", PART, "'%s': %s"},
    {"err_exec_non_zero", PART, "différent de\u00a00"},
    {"err_rc_ignored", PART, "ATTENTION\u00a0: "},
    {"err_ssl_strong_recomended", PART, "Avertissement\u00a0: "},
    {"err_installation_stopped_apt_error", PART, "apt-get a échoué avec le message suivant\u00a0:"},
    {"err_curl_setup", PART, "\"curl\""},
    {"err_opt_parse_add", PART, "\"help %s -v\""},
    {"err_unkn_option", PART, "\"--help-options\""},
    {"err_user_lost", PART, "Ctrl+D"},
    {"err_opt_conflict", PART, "ensemble."},
    {"err_passwds_missmatch", PART, "correspondent pas."},
    // entities are plain characters in error texts, which the console shows as written
    {"err_lock_get", PART, "&lt;file name&gt;", "<file name>",
     "an HTML entity in a plain error text would show as \"&lt;\" on the console"},
    {"err_no_debpartver", PART, "&lt;line number&gt;", "<line number>",
     "an HTML entity in a plain error text would show as \"&lt;\" on the console"},

    // Console and web texts
    {"Deckwright", WHOLE, kInstaller},
    {"web_caption", WHOLE, kInstaller},
    {"web_intro2", WHOLE, kInstaller},
    {"yesno_retry", WHOLE, "Taper Y pour oui ou N pour Non"},
    {"wizard_legend_q_quit", WHOLE, "(Q) Annuler l'installation"},
    {"download_file", WHOLE, "Téléchargement du fichier "},
    {"releases_upgrade_request1", WHOLE, "La version du produit est "},
    {"releases_upgrade_request2", WHOLE, " déjà installée. Voulez-vous la mettre à jour ?"},
    {"question_continue", WHOLE, "Voulez-vous vraiment continuer ?"},
    {"web_components_group_hint_selected", WHOLE, "(#{selected} sur #{total} sélectionnés)"},
    {"components_install_also", PART, "suivants\u00a0: "},
    {"web_selfupgrade_autorefresh1", PART, "suivez ce "},
    {"os_win2008r2_not_supported_product_installed", PART, "Windows Server\u00a02008\u00a0R2"},
    {"usage_cmd_upgrade_tail", PART, "Vexon\u00a0%2%"},
    {"web_product_version", WHOLE, "Version"},
};

TEST(FrenchCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    const MessageMap own = ownTexts(french());
    translation::expectQuotedTexts("fr_FR", kFrenchQuoted);
    const MessageMap english = ownTexts("en_US");
    EXPECT_EQ(english.at("web_copyright"), own.at("web_copyright"));
}

// ASCII and French letters, the no-break space of French typography; no
// guillemets, typographic apostrophes or narrow no-break spaces, and no
// question or exclamation mark in the error texts.
TEST(FrenchCatalogueTest, FrenchLettersAsciiPunctuationAndNoBreakSpacesOnly) {
    const std::u32string letters = U"éèêëàâîïôûùüçÉÈÊÀÂÎÔÇœ\u00a0";
    for (const auto& entry : ownTexts(french()))
        for (const char32_t c : translation::codePoints(entry.second))
            EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f) ||
                        letters.find(c) != std::u32string::npos)
                << entry.first << " holds U+" << std::hex << static_cast<unsigned>(c);
    MessageMap errors;
    french().error(errors);
    const MessageMap english = ownTexts("en_US");
    for (const auto& entry : errors) {
        EXPECT_EQ(std::string::npos, entry.second.find_first_of("?!")) << entry.first;
        EXPECT_NE(english.at(entry.first), entry.second) << entry.first << " is English";
    }
}

// A blank stands before a colon in French prose; in the texts that the
// conventions name it is the no-break space, stored as C2 A0.
TEST(FrenchCatalogueTest, NoBreakSpacesBelongToTheStoredTexts) {
    const MessageMap own = ownTexts(french());
    for (const char* key : {"err_opt_unknown_command", "err_rc_param",
                            "err_installation_stopped_apt_error", "components_install_also"})
        EXPECT_NE(std::string::npos, own.at(key).find("\xC2\xA0:")) << key;
    EXPECT_EQ(std::string::npos, own.at("err_fileread1").find('\xC2'));
    // Prefixes of warnings: the English word has the colon directly after it.
    EXPECT_EQ(0u, own.at("warn_deprecated_option").find("ATTENTION\u00a0: "));
    EXPECT_EQ(0u, own.at("err_send_mail").find("Avertissement\u00a0: "));
}

TEST(FrenchCatalogueTest, OptionNamesLegendLettersAndCommandHelp) {
    translation::expectCommandHelpExamples("fr_FR");
    const MessageMap own = ownTexts(french());
    EXPECT_EQ("Utilisation\u00a0: installer ", own.at("usage_cmd_prefix"));
    EXPECT_EQ(0u,
              own.at("usage_commands").find("Utilisation\u00a0: installer COMMAND [OPTIONS]\n"));
}

// The four cancel confirmations: a statement, the script's escape, a
// question, with nothing that ends the string or the attribute.
TEST(FrenchCatalogueTest, CancelConfirmationsAskOnTwoLines) {
    static const std::regex confirmation(R"([^'"&\\\n<>]+\.\\n[^'"&\\\n<>]+\?)");
    const MessageMap own = ownTexts(french());
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"})
        EXPECT_TRUE(std::regex_match(own.at(key), confirmation)) << key;
}

TEST(FrenchCatalogueTest, EdgeCasesUnderFrench) {
    translation::expectFormatted(
        "fr_FR",
        {
            // English-only keys keep their English text
            {"email_notification_subject_ok",
             {"host"},
             "Le panneau de host a été mis à jour avec succès"},
            {"web_back_label", {}, "Back"},
            {"error_rep_none", {}, ""},
            // two option names, each after two dashes, in the order given
            {"err_opt_conflict",
             {"with", "without"},
             "Les options '--with' et '--without' ne peuvent pas être indiquées ensemble."},
            // the extension, the package, then the message on a line of its own
            {"err_ext_package_install",
             {"wp-toolkit", "vexon-ext-wp-toolkit", "dpkg failed"},
             "Impossible d'installer l'extension 'wp-toolkit' (pack : "
             "vexon-ext-wp-toolkit)\u00a0:\n"
             "dpkg failed"},
            // the source file first, then the target
            {"err_copy3",
             {"a.conf", "/etc/a.conf"},
             "Impossible de copier le fichier a.conf vers /etc/a.conf, car un fichier portant ce "
             "nom existe déjà."},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Exemples\u00a0:\n"
             "  Mettre à niveau vers Vexon\u00a012.5.30 (sélection par ID de produit et "
             "version)\u00a0:\n"
             "    upgrade vexon 12.5.30\n"
             "  Mettre à niveau vers Vexon\u00a012.5.30 (sélection par ID de révision)\u00a0:\n"
             "    upgrade VEXON_12_5_30\n"
             "  Mettre à niveau vers la dernière révision stable disponible de Vexon\u00a0:\n"
             "    upgrade vexon stable\n"},
        });
    ScopedLocaleEnvironment environment;
    Messages::setLocale("fr_FR");
    Messages messages;
    // the file name and the version join the texts directly
    EXPECT_EQ("Téléchargement du fichier vexon.rpm", messages.get("download_file") + "vexon.rpm");
    EXPECT_EQ("La version du produit est 12.5 déjà installée. Voulez-vous la mettre à jour ?",
              messages.get("releases_upgrade_request1") + "12.5" +
                  messages.get("releases_upgrade_request2"));
    // the page script fills the group hint: 2 selected of 5
    std::string hint = messages.get("web_components_group_hint_selected");
    hint.replace(hint.find("#{selected}"), 11, "2");
    hint.replace(hint.find("#{total}"), 8, "5");
    EXPECT_EQ("(2 sur 5 sélectionnés)", hint);
    // the confirmation dialog shows two lines
    const std::string question = messages.get("web_ac_cancel_confirm");
    EXPECT_EQ("Ajout ou suppression de composants non terminé.",
              question.substr(0, question.find("\\n")));
    // French takes one column per character: the status line is redrawn
    Log::status_line = true;
    EXPECT_TRUE(Log::isStatusLineEnabled());
    Log::status_line = false;
}

}  // namespace
