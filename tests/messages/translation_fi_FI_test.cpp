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
const translation::RegisterExpectations kFinnishRules([] {
    translation::Expectations rows;
    const translation::Side LEADING = translation::Side::LEADING;
    rows.edges.push_back({kFinnish, "releases_upgrade_request2", LEADING, ""});
    rows.edges.push_back({kFinnish, "err_examine_stopped", LEADING, "\n"});
    rows.edges.push_back({kFinnish, "pkg_select_depend", LEADING, " "});
    return rows;
}());

TEST(FinnishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kFinnish,
        {
            // the copyright line as in English
            {"web_copyright", WHOLE, "2026 Trelmax.", nullptr},
            // quoted texts
            {"err_installation_stopped_apt_error", WHOLE,
             "apt-get epäonnistui seuraavalla viestillä:", nullptr},
            {"err_examine_stopped", WHOLE,
             "\nRatkaise kaikki tunnistetut ongelmat ja suorita Vexon Installer -ohjelma "
             "uudelleen.",
             nullptr},
            {"releases_upgrade_request1", WHOLE, "Järjestelmääsi on asennettu tuoteversio ",
             nullptr},
            {"releases_upgrade_request2", WHOLE, ".\nHaluatko päivittää sen?", nullptr},
            {"err_copy3", WHOLE,
             "Tiedostoa %s ei voida kopioida kohteeseen %s, koska samanniminen tiedosto on jo "
             "olemassa.",
             nullptr},
            {"yesno_retry", WHOLE, "Valitse Y (Kyllä) tai N (Ei)", nullptr},
            {"err_rcfile_open", WHOLE, "Asennusohjelman määritystiedostoa %s ei voi lukea.",
             nullptr},
            {"components_page_body2", WHOLE,
             "Valitse kohteen %s komponentit, jotka haluat asentaa:", nullptr},
            {"source_product_source", WHOLE, " Asenna tuotteita kohteesta ", nullptr},
            {"err_send_mail", WHOLE, "Varoitus: asennusraportin lähetys sähköpostitse epäonnistui.",
             nullptr},
            {"err_curl_init", WHOLE, "'curl'-kirjaston alustus epäonnistui.", nullptr},
            {"err_comp_uninstall_not_supported", WHOLE, "Komponenttia %s ei voida poistaa.",
             nullptr},
            {"components_page_num_selected", WHOLE, "%s / %s komponenttia valittu", nullptr},
            {"web_components_group_hint_selected", WHOLE, "(#{selected} / #{total} valittu)",
             nullptr},
            {"err_bad_regexp", WHOLE, "Tavallista lauseketta '%s' ei voida koota: %s", nullptr},
            {"err_exec_cmd_not_found", WHOLE,
             "Ulkoisen komennon %s suoritus epäonnistui: komentoa ei löydy.", nullptr},
            {"pkg_select_depend", PART, " \"%s\"", nullptr},
            // the program's name and endings on Latin words
            {"err_rc_syntax", PART, "Vexon Installer -ohjelman määritystiedostossa", nullptr},
            {"err_component_not_resolved", PART, "Vexon Installer -ohjelmassa", nullptr},
            {"status_busy", PART, "Vexon Installerin", nullptr},
            {"web_selfupgrade_ready", PART, "Vexon Installerin", nullptr},
            {"err_bad_submatch", PART, "getMatch-toiminnon", nullptr},
            {"err_curl_setup", PART, "'curl'-kirjaston", nullptr},
            {"err_pkg_instadd", PART, "RPM-tapahtumaan", nullptr},
            {"usage_cmd_upgrade_tail", PART, "Vexon-versioon", nullptr},
            {"err_pkgread", PART, "%s -paketin", nullptr},
            {"err_unkn_option", PART, "--help-options -valinnalla", nullptr},
            {"err_exec_execfail", PART, "exec() -toiminto", nullptr},
            {"usage_opt_source", PART, "products.inf3 -tiedoston", nullptr},
            {"hello_page_body", PART, "Vexonin", nullptr},
            {"err_bad_match_arg", PART, "TYHJÄ-argumentti", nullptr},
            // metavariables, argument names and the table of settings
            {"usage_commands", PART, "'installer help COMMAND'", nullptr},
            {"usage_commands", PART, "'installer --help-options'", nullptr},
            {"usage_product", PART, "TUOTE", nullptr},
            {"usage_cmd_add_remove_tail", PART, "TUOTE", nullptr},
            {"usage_selector", PART, "VALITSIN", nullptr},
            {"usage_components", PART, "KOMPONENTTEJA", nullptr},
            {"settings_page_body", PART, "<isäntä>", nullptr},
            {"settings_page_body", PART, "<portti>", nullptr},
            {"settings_page_body", PART,
             "\n ---------------------------+----------------------------+---------------------\n",
             nullptr},
            // prefixes
            {"err_rc_param", PART, "VAROITUS:", nullptr},
            {"err_rc_ignored", PART, "VAROITUS:", nullptr},
            {"warn_deprecated_option", PART, "VAROITUS:", nullptr},
            {"err_set_proxyvar", PART, "Varoitus:", nullptr},
            {"err_ssl_strong_recomended", PART, "Varoitus:", nullptr},
            {"error_sys_unsure", PART, "Varoitus!", nullptr},
            {"err_no_librpm", PART, "Virhe:", nullptr},
            {"error_sys_broken", PART, "Huomio!", nullptr},
            {"install_again", PART, "Huomaa:", nullptr},
            {"web_progress_inactivity", PART, "Huomaa:", nullptr},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "TÄRKEÄÄ:", nullptr},
            {"hello_page_body", PART, "------ TÄRKEÄÄ ------\n", nullptr},
            {"usage_header", PART, "Käyttö:", nullptr},
            // terms
            {nullptr, PART, "asennusohjelma", nullptr},
            {nullptr, PART, "tuote", nullptr},
            {nullptr, PART, "komponentti", nullptr},
            {nullptr, PART, "julkaisu", nullptr},
            {nullptr, PART, "versio", nullptr},
            {nullptr, PART, "paketti", nullptr},
            {nullptr, PART, "säilö", nullptr},
            {nullptr, PART, "asennuslähde", nullptr},
            {nullptr, PART, "välityspalvelin", nullptr},
            {nullptr, PART, "valinta", nullptr},
            {nullptr, PART, "asetus", nullptr},
            {nullptr, PART, "parametri", nullptr},
            {nullptr, PART, "komento", nullptr},
            {nullptr, PART, "Asenna", nullptr},
            {nullptr, PART, "Päivitä", nullptr},
            {nullptr, PART, "Poista", nullptr},
            {nullptr, PART, "tunniste", nullptr},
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
            {"releases_install_latest_update", {}, "Install the latest available update"},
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
