// The Hungarian catalogue: the texts that the Hungarian conventions fix, the
// glossary and the one-line error texts. The checks that every language runs
// alike, with its data, are in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::codePoints;
using translation::expectFormatted;
using translation::expectQuotedTexts;
using translation::Match;
using translation::QuotedText;

// The error text that closes an examination goes on in the line of the
// sentence before it: a blank in place of the English line feed.
const translation::RegisterExpectations kHungarianRules(translation::withEdges({
    {"hu_HU", "err_examine_stopped", translation::Side::LEADING, " "},
}));

const MessageLanguage& hungarian() { return messageLanguage("hu_HU"); }

using translation::PART;
using translation::WHOLE;

// Texts and parts of texts that the Hungarian conventions give, byte for
// byte, or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kHungarianQuoted = {
    // Error texts quoted whole
    {"err_no_apt", WHOLE, "Nem található a rendszerben az „apt” segédprogram."},
    {"err_no_product_id", WHOLE, "Nincs '%s’ azonosítójú termék a telepítési forrásnál."},
    {"err_lock_locked", WHOLE, "Már fut a Vexon Installer segédprogram."},
    {"err_binf3_build", WHOLE, "%s fájlban helytelen a gyökérelem megnevezése."},
    {"err_rc_param", WHOLE,
     "FIGYELMEZTETÉS: Ismeretlen paraméter a Vexon Installer segédprogram konfigurációs "
     "fájljában: "},
    {"err_examine_stopped", WHOLE,
     " Küszöbölje ki az összes talált problémát, majd futtassa ismét a Vexon Installer "
     "segédprogramot."},
    {"err_config_parse", WHOLE, "Szintaxis hiba van %s fájlban: %s"},
    {"err_inf3_parse", WHOLE, "Szintaxis hiba van %s fájlban: %s"},

    // Conventions: prefixes, names, forms of address, values before nouns
    {"err_rc_ignored", PART, "FIGYELMEZTETÉS:"},
    {"err_ssl_strong_recomended", PART, "Figyelmeztetés:"},
    {"err_basepkg_noread", PART, "Belső hiba"},
    {"err_bad_match_arg", PART, "Belső telepítési hiba"},
    {"err_installation_stopped_apt_error", WHOLE,
     "Az apt-get a következő üzenettel hibát jelzett:"},
    {"err_not_root", PART, "A Vexon Installer segédprogramot"},
    {"err_rcfile_open", PART, "telepítő"},
    {"err_inf3_root", PART, "%s fájlban"},
    {"err_comp_instalr", PART, "%s összetevő"},
    {"err_mispkg", PART, "%s csomag"},
    {"err_no_command", PART, "futtassa"},
    {"err_comps_not_found_use_list", PART, "használja a „list” parancsot"},
    {"err_opt_need_prod_id", PART, "Adja meg"},
    {"err_unkn_option", PART, "Az Ön által"},
    {"err_yum_no_repos", PART, "Nem lehetséges"},
    {"err_curl_init", PART, "„curl”"},
    {"err_inf3_noid", PART, "„id”"},
    {"err_bool_val", PART, "„yes”"},
    {"err_custom_installation_in_non_interactive_mode", PART, "Custom"},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_deps_resolve_build", WHOLE, "Nem lehet &quot;%s&quot; csomagot telepíteni.",
     "Nem lehet \"%s\" csomagot telepíteni.",
     "an entity in a plain text: the console would show it as written"},
    {"err_deps_install_build", PART, "&quot;függőség", "\" függőséget",
     "an entity in a plain text, and the closing mark glued to the next word"},
    {"err_opt_parse_add", PART, "&apos;help %s -v&apos;", "'help %s -v'",
     "an entity in a plain text: the console would show it as written"},
    {"err_lock_get", PART, "&lt;", "<fájlnév>", "an entity in a plain text"},
    {"err_no_debpartver", PART, "&lt;", "<sorszám>", "an entity in a plain text"},
    {"err_no_space2", WHOLE, "Nem tölthető le fájl, valószínűleg az elégtelen lemezterület miatt. ",
     "Nem tölthető le fájl, valószínűleg az elégtelen lemezterület miatt.\n",
     "the line feed that ends the console line was dropped"},
    {"err_rc_eqsign", PART, "„Paraméter_név=paraméter_érték”", "„parameter_name=parameter_value”",
     "the line form of the configuration file is a fixed word"},
    {"err_rc_line", PART, "„Paraméter_név=paraméter_érték”", "„parameter_name=parameter_value”",
     "the line form of the configuration file is a fixed word"},
    {"err_rc_value", PART, "„Paraméter_név=paraméter_érték”", "„parameter_name=parameter_value”",
     "the line form of the configuration file is a fixed word"},
    {"err_component_not_resolved", PART, "Összetevő.h", "Component, 47. sor",
     "the internal error names the source as English does"},
    {"err_no_cm", PART, "Összetevő-kezelő", "ComponentManager",
     "the internal error names the class as English does"},
    {"err_basepkg_noread", PART, "a Csomag osztálya", "a Package osztály",
     "the internal error names the class as English does"},
    {"err_exec_forkfail", PART, "elágaztatási()", "fork()", "the system function keeps its name"},
    {"err_deb_info_brief", PART, "dpkg lekérdezési segédprogram", "dpkg-query segédprogram",
     "the tool keeps its name"},

    // Console and web texts
    {"download_file", WHOLE, "Fájl letöltése "},
    {"web_summary_page", WHOLE, "Összesítő"},
    {"web_preferences_page", WHOLE, "Frissítési forrás és telepítési beállítások"},
    {"web_uc_cancel_confirm", WHOLE, "Nem fejeződött be az összetevők frissítése.\\nMégis törli?"},
    {"web_works_better", WHOLE, " jobban működik segítségével "},
    {"web_components_group_hint_selected", WHOLE, "(#{selected} / #{total} kiválasztott)"},
    {"web_selfupgrade_ready", PART, "Vexon Telepítő"},
    {"web_mirror_server", WHOLE, "Tükörkiszolgáló"},
    {"usage_install", PART, "--installation-type <típusnév>"},
    {"usage_verbose", PART, "„--verbose”"},
    {"usage_selector", PART, "'%1%'"},
    {"usage_cmd_update_tail", PART, "'%1%'"},
    {"err_no_pagers", PART, "„less”"},
    {"err_no_pagers", PART, "„more”"},
    {"hello_page_body", PART, "Trelmax"},
    {"web_ins_upg_product_rem", PART, "."},
    {"web_product_update_avail", PART, "."},

    // Texts equal to English
};

TEST(HungarianCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    translation::expectQuotedTexts("hu_HU", kHungarianQuoted);
    const MessageMap texts = ownTexts(hungarian());
    EXPECT_EQ(ownTexts(messageLanguages().front()).at("web_copyright"), texts.at("web_copyright"));
}

// The glossary: each term in the text of its example key (a label may
// begin with it in capitals).
TEST(HungarianCatalogueTest, GlossaryTermsStandInTheirExampleTexts) {
    translation::expectGlossaryTerms(
        "hu_HU",
        {
            {"web_update_components", "összetevő", "Összetevő"},
            {"installling_pkgs", "csomag", "Csomag"},
            {"web_product_details", "termék", "Termék"},
            {"releases_page_body", "termékverzió", "Termékverzió"},
            {"usage_cmd_list_all", "kiadás", "Kiadás"},
            {"web_product_version", "verzió", "Verzió"},
            {"web_select_installation_types", "telepítési típus", "Telepítési típus"},
            {"web_cancel_installation", "telepítés", "Telepítés"},
            {"web_update_components", "frissítés", "Frissítés"},
            {"web_ins_upg_product", "magasabb verzióra frissítés", "Magasabb verzióra frissítés"},
            {"web_add_remove_components", "eltávolítás", "Eltávolítás"},
            {"web_product_source", "forrás", "Forrás"},
            {"web_mirror_server", "Tükörkiszolgáló", "Tükörkiszolgáló"},
            {"web_official_server", "kiszolgáló", "Kiszolgáló"},
            {"web_proxy_address", "proxy", "Proxy"},
            {"web_installer_settings", "beállítás", "Beállítás"},
            {"usage_hdr_command_opts", "beállítás", "Beállítás"},
            {"options_page_hdr", "paraméter", "Paraméter"},
            {"usage_opt_truncate_log", "naplófájl", "Naplófájl"},
            {"pkg_select_reason", "függőség", "Függőség"},
            {"web_select_checkbox_to_continue", "jelölőnégyzet", "Jelölőnégyzet"},
            {"usage_header", "varázsló", "Varázsló"},
            {"usage_web", "webes kezelőfelület", "Webes kezelőfelület"},
            {"usage_opt_list_presets", "előbeállítás", "Előbeállítás"},
            {"usage_selector", "szint", "Szint"},
        });
}

// Where English breaks an error text over lines, these Hungarian texts run
// on in one line, a blank for each line feed.
TEST(HungarianCatalogueTest, ErrorTextsThatRunOnInOneLine) {
    const MessageMap texts = ownTexts(hungarian());
    for (const char* key : {"err_cache_shortline",
                            "err_comp_required",
                            "err_comprem_required",
                            "err_config_parse",
                            "err_deb_info_brief",
                            "err_deps_install_build",
                            "err_ext_package_install",
                            "err_ext_package_remove",
                            "err_inf3_nonprod",
                            "err_inf3_parse",
                            "err_msi_info_brief",
                            "err_rpm_info_brief",
                            "err_rpm_info_full_read",
                            "err_rpm_info_full_read_done",
                            "err_rpmtrans_check",
                            "err_rpmtrans_fork",
                            "err_rpmtrans_noblock",
                            "err_rpmtrans_pipe",
                            "err_rpmtrans_read",
                            "err_rpmtrans_sig",
                            "err_spsepval",
                            "err_examine_stopped"})
        EXPECT_EQ(std::string::npos, texts.at(key).find('\n')) << key;
    // The secure-connection warning is one paragraph that still ends its
    // console line.
    const std::string& ssl = texts.at("err_ssl_strong_recomended");
    EXPECT_EQ(1, std::count(ssl.begin(), ssl.end(), '\n'));
    EXPECT_EQ('\n', ssl.back());
    // Of the two line feeds of the missing equal sign, the second stays.
    const std::string& eqsign = texts.at("err_rc_eqsign");
    EXPECT_EQ(1, std::count(eqsign.begin(), eqsign.end(), '\n'));
    EXPECT_NE(std::string::npos, eqsign.find("(=)"));
}

// Latin letters with the Hungarian accents, the Hungarian quotation marks
// and the closing single mark; no no-break space, direction mark or tab.
TEST(HungarianCatalogueTest, HungarianLettersAndQuotationMarksOnly) {
    const std::u32string letters = U"áéíóöőúüűÁÉÍÓÖŐÚÜŰ„”’";
    translation::expectLetters("hu_HU", ownTexts(hungarian()),
                               [&letters](const std::string&, char32_t c) {
                                   return letters.find(c) != std::u32string::npos;
                               });
}

TEST(HungarianCatalogueTest, EdgeCasesShowAsExpected) {
    translation::expectFormatted(
        "hu_HU",
        {
            // English-only keys keep their English text
            {"web_connection_error", {}, "The connection to Vexon Installer was lost."},
            {"web_error_log_link", {}, "View the log"},
            {"email_notification_subject_ok", {"host"}, "A(z) host panelje sikeresen frissült"},
            {"error_rep_none", {}, ""},
            {"web_caption", {}, "Vexon Installer"},
            // the package name between plain quotation marks
            {"err_deps_resolve_build", {"libfoo"}, "Nem lehet \"libfoo\" csomagot telepíteni."},
            // the file and the parser's message on one line
            {"err_config_parse",
             {"/etc/x.conf", "line 3: bad"},
             "Szintaxis hiba van /etc/x.conf fájlban: line 3: bad"},
            // the file first, then the expected and the actual sum
            {"err_mk5check",
             {"a.rpm", "111", "222"},
             "a.rpm fájl MD5-ellenőrzőösszege nem egyezik a konfigurációs fájlban megadott "
             "értékkel. Várt érték: 111, tényleges érték: 222."},
            // the wrong value first, then the parameter
            {"err_bool_val",
             {"talán", "NO_CLEAR"},
             "Helytelen 'talán' érték van megadva 'NO_CLEAR' paraméterhez. \n"
             "Ehhez a paraméterhez csak a „yes” vagy a „no” érték használható."},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Már telepítve van 12.5.30 verzió 'vexon' termékből. A frissítéséhez használja az "
             "„update” parancsot, további összetevők telepítéséhez pedig az „add” parancsot."},
            // the file first, then the directory
            {"err_copy2",
             {"a.conf", "/etc/a.conf"},
             "Nem lehet másolni a.conf fájlt, mert /etc/a.conf könyvtár létezik, de a fájl nem."},
            {"download_file", {}, "Fájl letöltése "},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Példák:\n"
             "  Frissítés a Vexon 12.5.30 verzióra (termékazonosító és verzió szerint):\n"
             "    upgrade vexon 12.5.30\n"
             "  Frissítés a Vexon 12.5.30 verzióra (kiadásazonosító szerint):\n"
             "    upgrade VEXON_12_5_30\n"
             "  Frissítés a Vexon legújabb elérhető stabil kiadására:\n"
             "    upgrade vexon stable\n"},
        });
    const MessageMap texts = ownTexts(hungarian());
    // The stop by the user and the closing advice stand on one line, two
    // blanks between the sentences.
    EXPECT_EQ(
        "A telepítés felhasználói kérésre leállt.  Küszöbölje ki az összes talált problémát, "
        "majd futtassa ismét a Vexon Installer segédprogramot.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // A group with 2 of 5 components selected.
    std::string hint = texts.at("web_components_group_hint_selected");
    hint.replace(hint.find("#{selected}"), 11, "2");
    hint.replace(hint.find("#{total}"), 8, "5");
    EXPECT_EQ("(2 / 5 kiválasztott)", hint);
    // The cancel question of the update mode asks on a second line.
    const std::string& question = texts.at("web_uc_cancel_confirm");
    const std::size_t escape = question.find("\\n");
    ASSERT_NE(std::string::npos, escape);
    EXPECT_EQ("Nem fejeződött be az összetevők frissítése.", question.substr(0, escape));
    EXPECT_EQ("Mégis törli?", question.substr(escape + 2));
    // The yes/no retry names the only letters the question reads.
    EXPECT_EQ("Írja be az Y betűt az igen, vagy az N betűt a nem válaszhoz",
              texts.at("yesno_retry"));
    // Every error text is Hungarian.
    const MessageMap english = ownTexts(messageLanguages().front());
    MessageMap errors;
    hungarian().error(errors);
    for (const auto& entry : errors) EXPECT_NE(english.at(entry.first), entry.second);
}

}  // namespace
