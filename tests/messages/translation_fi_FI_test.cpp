// The Finnish catalogue: the texts its description quotes and where its
// values land. The checks that every language runs alike, with its data, are
// in translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::Match;

const char kFinnish[] = "fi_FI";

// The edges that Finnish sets otherwise: the full stop of the upgrade
// question follows the version directly, the examination's closing line
// starts at the margin, and the dependency lines stand one blank in.
const translation::RegisterExpectations kFinnishRules(translation::withEdges({
    {kFinnish, "releases_upgrade_request2", translation::Side::LEADING, ""},
    {kFinnish, "err_examine_stopped", translation::Side::LEADING, "\n"},
    {kFinnish, "pkg_select_depend", translation::Side::LEADING, " "},
}));

TEST(FinnishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kFinnish,
        {
            // the copyright line as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            // quoted texts
            {"err_installation_stopped_apt_error", WHOLE,
             "apt-get epäonnistui seuraavalla viestillä:"},
            {"err_examine_stopped", WHOLE,
             "\nRatkaise kaikki tunnistetut ongelmat ja suorita Vexon Installer -ohjelma "
             "uudelleen."},
            {"releases_upgrade_request1", WHOLE, "Järjestelmääsi on asennettu tuoteversio "},
            {"releases_upgrade_request2", WHOLE, ".\nHaluatko päivittää sen?"},
            {"err_copy3", WHOLE,
             "Tiedostoa %s ei voida kopioida kohteeseen %s, koska samanniminen tiedosto on jo "
             "olemassa."},
            {"yesno_retry", WHOLE, "Valitse Y (Kyllä) tai N (Ei)"},
            {"err_rcfile_open", WHOLE, "Asennusohjelman määritystiedostoa %s ei voi lukea."},
            {"components_page_body2", WHOLE,
             "Valitse kohteen %s komponentit, jotka haluat asentaa:"},
            {"source_product_source", WHOLE, " Asenna tuotteita kohteesta "},
            {"err_send_mail", WHOLE,
             "Varoitus: asennusraportin lähetys sähköpostitse epäonnistui."},
            {"err_curl_init", WHOLE, "'curl'-kirjaston alustus epäonnistui."},
            {"err_comp_uninstall_not_supported", WHOLE, "Komponenttia %s ei voida poistaa."},
            {"components_page_num_selected", WHOLE, "%s / %s komponenttia valittu"},
            {"web_components_group_hint_selected", WHOLE, "(#{selected} / #{total} valittu)"},
            {"err_bad_regexp", WHOLE, "Tavallista lauseketta '%s' ei voida koota: %s"},
            {"err_exec_cmd_not_found", WHOLE,
             "Ulkoisen komennon %s suoritus epäonnistui: komentoa ei löydy."},
            {"pkg_select_depend", PART, " \"%s\""},
            // the program's name and endings on Latin words
            {"err_rc_syntax", PART, "Vexon Installer -ohjelman määritystiedostossa"},
            {"err_component_not_resolved", PART, "Vexon Installer -ohjelmassa"},
            {"status_busy", PART, "Vexon Installerin"},
            {"web_selfupgrade_ready", PART, "Vexon Installerin"},
            {"err_bad_submatch", PART, "getMatch-toiminnon"},
            {"err_curl_setup", PART, "'curl'-kirjaston"},
            {"err_pkg_instadd", PART, "RPM-tapahtumaan"},
            {"usage_cmd_upgrade_tail", PART, "Vexon-versioon"},
            {"err_pkgread", PART, "%s -paketin"},
            {"err_unkn_option", PART, "--help-options -valinnalla"},
            {"err_exec_execfail", PART, "exec() -toiminto"},
            {"usage_opt_source", PART, "products.inf3 -tiedoston"},
            {"hello_page_body", PART, "Vexonin"},
            {"err_bad_match_arg", PART, "TYHJÄ-argumentti"},
            // metavariables, argument names and the table of settings
            {"usage_commands", PART, "'installer help COMMAND'"},
            {"usage_commands", PART, "'installer --help-options'"},
            {"usage_product", PART, "TUOTE"},
            {"usage_cmd_add_remove_tail", PART, "TUOTE"},
            {"usage_selector", PART, "VALITSIN"},
            {"usage_components", PART, "KOMPONENTTEJA"},
            {"settings_page_body", PART, "<isäntä>"},
            {"settings_page_body", PART, "<portti>"},
            {"settings_page_body", PART,
             "\n ---------------------------+----------------------------+---------------------\n"},
            // prefixes
            {"err_rc_param", PART, "VAROITUS:"},
            {"err_rc_ignored", PART, "VAROITUS:"},
            {"warn_deprecated_option", PART, "VAROITUS:"},
            {"err_set_proxyvar", PART, "Varoitus:"},
            {"err_ssl_strong_recomended", PART, "Varoitus:"},
            {"error_sys_unsure", PART, "Varoitus!"},
            {"err_no_librpm", PART, "Virhe:"},
            {"error_sys_broken", PART, "Huomio!"},
            {"install_again", PART, "Huomaa:"},
            {"web_progress_inactivity", PART, "Huomaa:"},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "TÄRKEÄÄ:"},
            {"hello_page_body", PART, "------ TÄRKEÄÄ ------\n"},
            {"usage_header", PART, "Käyttö:"},
            // terms
            {nullptr, PART, "asennusohjelma"},
            {nullptr, PART, "tuote"},
            {nullptr, PART, "komponentti"},
            {nullptr, PART, "julkaisu"},
            {nullptr, PART, "versio"},
            {nullptr, PART, "paketti"},
            {nullptr, PART, "säilö"},
            {nullptr, PART, "asennuslähde"},
            {nullptr, PART, "välityspalvelin"},
            {nullptr, PART, "valinta"},
            {nullptr, PART, "asetus"},
            {nullptr, PART, "parametri"},
            {nullptr, PART, "komento"},
            {nullptr, PART, "Asenna"},
            {nullptr, PART, "Päivitä"},
            {nullptr, PART, "Poista"},
            {nullptr, PART, "tunniste"},
            // quotes with obvious faults: the catalogue holds the sound text
            // error texts are plain text: no entities, and no stray blank
            {"err_lock_get", WHOLE,
             "Tiedoston &lt; file name&gt; lukitus ei onnistu järjestelmävirheen vuoksi.",
             "Tiedoston <file name> lukitus ei onnistu järjestelmävirheen vuoksi."},
            {"err_no_debpartver", PART, "&lt; line number&gt;", "<line number>"},
            // the command name of the usage lines is what the operator types
            {"usage_cmd_prefix", WHOLE, "Käyttö: asennusohjelma ", "Käyttö: installer "},
            {"usage_header", PART, "Käyttö: asennusohjelma [VALINNAT]",
             "Käyttö: installer [VALINNAT]\n"},
            {"usage_commands", PART, "Käyttö: asennusohjelman KOMENTO [VALINNAT]",
             "Käyttö: installer KOMENTO [VALINNAT]\n"},
            // the source of an internal error is named as in English
            {"err_bad_semnum", PART, "Lock.cpp:issa", "Lock:issa"},
            // the product name takes back-vowel endings
            {"ask_customer_feedback", PART, "Vexoniä", "Vexonia"},
            {"web_customer_feedback", PART, "Vexoniä", "Vexonia"},
        });
}

TEST(FinnishCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kFinnish,
        {
            {"err_copy3",
             {"/a/file", "/b"},
             "Tiedostoa /a/file ei voida kopioida kohteeseen /b, koska samanniminen tiedosto on "
             "jo olemassa."},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Virheellinen arvo 'maybe' määritettiin parametrille 'SKIP_CHECK'.\n"
             "Tällä parametrilla voi käyttää vain arvoja 'yes' tai 'no'."},
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Versio 12.5.30 tuotteesta 'vexon' on jo asennettu. Päivitä se 'update'-komennolla "
             "tai asenna lisäkomponentteja 'add'-komennolla."},
            {"download_total_progress", {"1", "3"}, "(1 / 3) "},
            // English-only keys keep their English text
            {"releases_install_latest_update", {}, "Asenna uusin saatavilla oleva päivitys"},
            {"web_connection_error", {}, "The connection to Vexon Installer was lost."},
            // the console shows the argument names as written
            {"err_lock_get",
             {},
             "Tiedoston <file name> lukitus ei onnistu järjestelmävirheen vuoksi."},
        });
    const MessageMap texts = expectedTexts(messageLanguage(kFinnish));
    // The full stop of the upgrade question follows the version directly.
    EXPECT_EQ(
        "Järjestelmääsi on asennettu tuoteversio 12.5.30.\nHaluatko päivittää sen?",
        texts.at("releases_upgrade_request1") + "12.5.30" + texts.at("releases_upgrade_request2"));
    // Each numbered value of the install examples is filled by its number.
    boost::format install(texts.at("usage_cmd_install_tail"));
    install.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    const std::string text = (install % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
    for (const char* line : {"  Asenna Vexon 12.5.30 (", "    install vexon 12.5.30\n",
                             "    install VEXON_12_5_30 --preset Full --without java horde\n"})
        EXPECT_NE(std::string::npos, text.find(line)) << line << " is not in:\n" << text;
}

}  // namespace
