// The Finnish catalogue: the texts its style guide fixes, the texts that
// stay English, how the texts format, and the choice of Finnish by its
// locale name.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <string>
#include <vector>

#include "MessageLanguages.h"
#include "Messages.h"
#include "TranslationChecks.h"

namespace {

using translation::CorrectedText;
using translation::LocaleChoice;
using translation::Quote;
using translation::QuotedText;
using translation::Source;

const MessageLanguage& finnish() { return messageLanguage("fi_FI"); }

TEST(FinnishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Quote WHOLE = Quote::WHOLE, START = Quote::START, PART = Quote::PART;
    const std::vector<QuotedText> quotes = {
        // texts quoted whole
        {"Deckwright", WHOLE, "Vexon Installer"},
        {"error_rep_none", WHOLE, ""},
        {"err_installation_stopped_apt_error", WHOLE, "apt-get epäonnistui seuraavalla viestillä:"},
        {"err_examine_stopped", WHOLE,
         "\nRatkaise kaikki tunnistetut ongelmat ja suorita Vexon Installer -ohjelma uudelleen."},
        {"releases_upgrade_request1", WHOLE, "Järjestelmääsi on asennettu tuoteversio "},
        {"releases_upgrade_request2", WHOLE, ".\nHaluatko päivittää sen?"},
        {"err_copy3", WHOLE,
         "Tiedostoa %s ei voida kopioida kohteeseen %s, koska samanniminen tiedosto on jo "
         "olemassa."},
        {"yesno_retry", WHOLE, "Valitse Y (Kyllä) tai N (Ei)"},
        {"err_rcfile_open", WHOLE, "Asennusohjelman määritystiedostoa %s ei voi lukea."},
        {"components_page_body2", WHOLE, "Valitse kohteen %s komponentit, jotka haluat asentaa:"},
        {"source_product_source", WHOLE, " Asenna tuotteita kohteesta "},
        {"err_send_mail", WHOLE, "Varoitus: asennusraportin lähetys sähköpostitse epäonnistui."},
        {"err_curl_init", WHOLE, "'curl'-kirjaston alustus epäonnistui."},
        {"err_comp_uninstall_not_supported", WHOLE, "Komponenttia %s ei voida poistaa."},
        {"components_page_num_selected", WHOLE, "%s / %s komponenttia valittu"},
        {"web_components_group_hint_selected", WHOLE, "(#{selected} / #{total} valittu)"},
        {"err_bad_regexp", WHOLE, "Tavallista lauseketta '%s' ei voida koota: %s"},
        // texts quoted in part
        {"err_rc_syntax", PART, "Vexon Installer -ohjelman määritystiedostossa"},
        {"err_bad_pkgtag", PART, "Vexon Installer -ohjelman määritystiedostossa"},
        {"err_component_not_resolved", PART, "Vexon Installer -ohjelmassa"},
        {"status_busy", PART, "Vexon Installerin"},
        {"web_selfupgrade_ready", PART, "Vexon Installerin"},
        {"err_bad_submatch", START, "getMatch-toiminnon"},
        {"err_curl_setup", START, "'curl'-kirjaston"},
        {"err_pkg_instadd", PART, "RPM-tapahtumaan"},
        {"usage_cmd_upgrade_tail", PART, "Vexon-versioon"},
        {"err_pkgread", START, "%s -paketin"},
        {"err_unkn_option", PART, "--help-options -valinnalla"},
        {"err_no_command", PART, "--help-options -valinnalla"},
        {"err_exec_execfail", PART, "exec() -toiminto"},
        {"usage_opt_source", PART, "products.inf3 -tiedoston"},
        {"hello_page_body", PART, "Vexonin"},
        {"err_bad_match_arg", PART, "TYHJÄ-argumentti"},
        {"err_exec_cmd_not_found", WHOLE,
         "Ulkoisen komennon %s suoritus epäonnistui: komentoa ei löydy."},
        {"usage_commands", PART, "'installer help COMMAND'"},
        {"usage_commands", PART, "'installer --help-options'"},
        {"usage_product", START, "TUOTE "},
        {"usage_cmd_add_remove_tail", START, "TUOTE "},
        {"usage_selector", PART, " VALITSIN "},
        {"usage_components", PART, " KOMPONENTTEJA,"},
        {"settings_page_body", PART, " --proxy-host <isäntä> "},
        {"settings_page_body", PART, " --proxy-port <portti> "},
        {"settings_page_body", PART,
         "\n ---------------------------+----------------------------+---------------------\n"},
        {"hello_page_body", START, "------ TÄRKEÄÄ ------\n"},
        {"err_rc_param", START, "VAROITUS:"},
        {"err_rc_ignored", START, "VAROITUS:"},
        {"warn_deprecated_option", START, "VAROITUS:"},
        {"err_set_proxyvar", START, "Varoitus:"},
        {"new_build_avail", START, "Varoitus:"},
        {"err_no_pagers", START, "Varoitus:"},
        {"err_ssl_strong_recomended", START, "Varoitus:"},
        {"warn_apt_cdrom_in_source", START, "Varoitus:"},
        {"error_sys_unsure", START, "Varoitus!"},
        {"err_no_librpm", START, "Virhe:"},
        {"error_sys_broken", START, "Huomio!"},
        {"install_again", START, "Huomaa:"},
        {"web_progress_inactivity", START, "Huomaa:"},
        {"web_downgrade_warning_for_vexon_10_line1", START, "TÄRKEÄÄ:"},
    };
    translation::expectQuotedTexts(translation::ownTexts(finnish()), quotes);
}

TEST(FinnishCatalogueTest, QuotedTextsWithFaultsAreMended) {
    const Quote WHOLE = Quote::WHOLE, START = Quote::START, PART = Quote::PART;
    const std::vector<CorrectedText> corrections = {
        {"err_lock_get", WHOLE,
         "Tiedoston &lt; file name&gt; lukitus ei onnistu järjestelmävirheen vuoksi.",
         "Tiedoston <file name> lukitus ei onnistu järjestelmävirheen vuoksi.",
         "error texts are plain text: no HTML entities, and no stray blank"},
        {"err_no_debpartver", PART, "&lt; line number&gt;", "<line number>",
         "error texts are plain text: no HTML entities, and no stray blank"},
        {"usage_cmd_prefix", WHOLE, "Käyttö: asennusohjelma ", "Käyttö: installer ",
         "the usage line names the command as it is typed"},
        {"usage_header", START, "Käyttö: asennusohjelma [VALINNAT]",
         "Käyttö: installer [VALINNAT]\n", "the usage line names the command as it is typed"},
        {"usage_commands", START, "Käyttö: asennusohjelman KOMENTO [VALINNAT]",
         "Käyttö: installer KOMENTO [VALINNAT]\n",
         "the usage line names the command as it is typed"},
        {"err_bad_semnum", PART, "Lock.cpp:issa", "Lock:issa", "the source is named as in English"},
        {"ask_customer_feedback", PART, "Vexoniä", "Vexonia",
         "the name takes the back-vowel ending"},
        {"web_customer_feedback", PART, "Vexoniä", "Vexonia",
         "the name takes the back-vowel ending"},
    };
    translation::expectCorrectedTexts(translation::ownTexts(finnish()), corrections);
}

TEST(FinnishCatalogueTest, TextsFormatWithTheEnglishValues) {
    translation::expectTextsFormatLikeEnglish(finnish());
}

TEST(FinnishCatalogueTest, OnlyTheNamedTextsEqualEnglish) {
    EXPECT_EQ("", translation::keysEqualToEnglish(
                      finnish(),
                      {"Deckwright", "web_caption", "web_intro2", "error_rep_none",
                       "web_selfupgrade_autorefresh3", "web_warn_server_end", "web_copyright"}));
}

struct FormatCase {
    const char* key;
    std::vector<const char*> values;
    const char* expected;
};

TEST(FinnishCatalogueTest, CatalogueShowsFinnishOverEnglish) {
    Messages::messages_rep catalogue("fi_FI.UTF-8");
    EXPECT_EQ("fi_FI.UTF-8", catalogue.locale);
    const FormatCase cases[] = {
        // English-only keys keep their English text
        {"releases_install_latest_update", {}, "Install the latest available update"},
        {"web_connection_error", {}, "The connection to Vexon Installer was lost."},
        {"error_rep_none", {}, ""},
        {"Deckwright", {}, "Vexon Installer"},
        // the values come in the English order
        {"err_copy3",
         {"/a/file", "/b"},
         "Tiedostoa /a/file ei voida kopioida kohteeseen /b, koska samanniminen tiedosto on jo "
         "olemassa."},
        {"err_bool_val",
         {"maybe", "SKIP"},
         "Virheellinen arvo 'maybe' määritettiin parametrille 'SKIP'.\n"
         "Tällä parametrilla voi käyttää vain arvoja 'yes' tai 'no'."},
        {"err_prod_ver_already_installed",
         {"12.5.30", "vexon"},
         "Versio 12.5.30 tuotteesta 'vexon' on jo asennettu. Päivitä se 'update'-komennolla tai "
         "asenna lisäkomponentteja 'add'-komennolla."},
        {"download_total_progress", {"1", "3"}, "(1 / 3) "},
        // shown as written on the console
        {"err_lock_get", {}, "Tiedoston <file name> lukitus ei onnistu järjestelmävirheen vuoksi."},
        {"no_such_key_anywhere", {}, "no_such_key_anywhere_(non_localized)"},
    };
    for (const FormatCase& c : cases) {
        boost::format format(catalogue.getMessage(c.key));
        for (const char* value : c.values) format % value;
        EXPECT_EQ(c.expected, format.str()) << c.key;
    }
    // The upgrade prompt: the full stop follows the version directly.
    EXPECT_EQ("Järjestelmääsi on asennettu tuoteversio 12.5.30.\nHaluatko päivittää sen?",
              catalogue.getMessage("releases_upgrade_request1") + "12.5.30" +
                  catalogue.getMessage("releases_upgrade_request2"));
    // Each numbered value is filled by its number, in the English sequence.
    boost::format install(catalogue.getMessage("usage_cmd_install_tail"));
    install.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    const std::string text = (install % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
    for (const char* line : {"  Asenna Vexon 12.5.30 (", "    install vexon 12.5.30\n",
                             "    install VEXON_12_5_30 --preset Full --without java horde\n"})
        EXPECT_NE(std::string::npos, text.find(line)) << line << " is not in:\n" << text;
}

TEST(FinnishCatalogueTest, BuiltTwiceTheCatalogueHoldsTheSameTexts) {
    EXPECT_EQ(Messages::messages_rep("fi_FI.UTF-8").texts,
              Messages::messages_rep("fi_FI.UTF-8").texts);
}

TEST(FinnishCatalogueTest, LocaleNameChoosesFinnish) {
    const Source ENV = Source::ENVIRONMENT, SET = Source::SET_LOCALE;
    translation::expectLocaleChoices({
        {ENV, "fi_FI.UTF-8", "fi_FI.UTF-8", "fi_FI", false},
        // only the exact name counts; the environment's name is taken unchanged
        {ENV, "fi_FI", "en_US", "en_US", true},
        {ENV, "fi_FI.utf8", "en_US", "en_US", true},
        {ENV, "fi.UTF-8", "en_US", "en_US", true},
        {SET, "fi_FI", "fi_FI.UTF-8", "fi_FI", false},
        {SET, "fi-FI", "fi_FI.UTF-8", "fi_FI", false},
        {SET, "fi_FI.utf8", "en_US", "en_US", true},
        {SET, "fi.UTF-8", "en_US", "en_US", true},
    });
}

}  // namespace
