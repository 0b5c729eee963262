// The Danish catalogue: the texts its description quotes and where its values
// land. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"

namespace {

using translation::Match;

const char kDanish[] = "da_DK";

TEST(DanishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kDanish,
        {
            // texts the same as in English
            {"web_mirror_server", WHOLE, "Mirror server", nullptr},
            {"web_product_version", WHOLE, "Version", nullptr},
            {"web_selfupgrade_autorefresh2", WHOLE, "link", nullptr},
            {"email_notification_subject_ok", WHOLE, "The Panel at %s was successfully updated",
             nullptr},
            // quoted texts
            {"err_installation_stopped_apt_error", WHOLE,
             "apt-get mislykkedes med følgende besked:", nullptr},
            {"warn_deprecated_option", WHOLE,
             "ADVARSEL: Kommandolinjevalget '%s' er forældet og ignoreres.", nullptr},
            {"web_components_group_hint_selected", WHOLE, "(#{selected} af #{total} valgte)",
             nullptr},
            {"err_lock_locked", WHOLE, "Vexon Installer kører allerede.", nullptr},
            {"err_incompatible_products", WHOLE,
             "Produkterne '%s' og '%s' kan ikke installeres på den samme server.", nullptr},
            {"err_bad_pkgtag", WHOLE, "Der er en fejl i Vexon Installer's konfigurationsfil.",
             nullptr},
            {"yesno_retry", WHOLE, "Tast Y for ja eller N for nej", nullptr},
            {"usage_cmd_prefix", WHOLE, "Anvendelse: installer ", nullptr},
            {"goto_webinterface_url", PART, "\nBesøg %s i din browser.\n", nullptr},
            {"question_continue", WHOLE, "Vil du fortsætte?", nullptr},
            {"param_path_not_full", PART, "Angiv en fuld sti.", nullptr},
            {"err_rel_nocurrent", PART, "Opgrader venligst", nullptr},
            {"os_win2003_not_supported", PART, "Det anbefales, at du", nullptr},
            {"os_win2008_not_supported_product_installed", PART, "Se migreringsguiden", nullptr},
            {"os_win2008r2_not_supported_product_installed", PART, "Se migreringsguiden", nullptr},
            {"settings_page_body", PART,
             " ---------------------------+----------------------------+---------------------\n",
             nullptr},
            // argument names and metavariables
            {"settings_page_body", PART, "<URL eller sti>", nullptr},
            {"settings_page_body", PART, "<vært>", nullptr},
            {"settings_page_body", PART, "<bruger>", nullptr},
            {"usage_download", PART, "<URL eller absolut sti>", nullptr},
            {"usage_download", PART, "<nummer>", nullptr},
            {"usage_commands", PART, "KOMMANDO", nullptr},
            {"usage_header", PART, "VALGMULIGHEDER", nullptr},
            {"usage_product", PART, "PRODUKT", nullptr},
            {"usage_selector", PART, "VÆLGER", nullptr},
            {"usage_components", PART, "KOMPONENTER", nullptr},
            // prefixes, address, names and letters
            {"err_rc_param", PART, "ADVARSEL:", nullptr},
            {"err_send_mail", PART, "Advarsel:", nullptr},
            {"error_sys_unsure", PART, "Advarsel!", nullptr},
            {"err_no_librpm", PART, "Fejl:", nullptr},
            {"error_sys_broken", PART, "Bemærk!", nullptr},
            {"install_again", PART, "Bemærk:", nullptr},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "VIGTIGT:", nullptr},
            {"hello_page_body", PART, "------ VIGTIGT ------", nullptr},
            {"err_basepkg_noread", PART, "Intern fejl", nullptr},
            {"usage_cmd_list_tail", PART, "Eksempler:", nullptr},
            {"err_bad_semnum", PART, "linje", nullptr},
            {"usage_selector", PART, "f.eks.", nullptr},
            {"err_no_command", PART, "installationsprogrammet til Vexon", nullptr},
            {"usage_cmd_install_tail", PART, "Vexon-komponenter", nullptr},
            {"usage_opt_update_panel_only", PART, "Vexon-pakker", nullptr},
            {"err_no_product_id", PART, "ID'et", nullptr},
            {"err_opt_selector_multiple_rel_ids", PART, "ID'er", nullptr},
            {"components_atleast_one", PART, "én", nullptr},
            {"examine_unpassed", PART, "ét", nullptr},
            {"web_discard_changes", PART, "Kassér", nullptr},
            // terms
            {nullptr, PART, "installationsprogrammet", nullptr},
            {nullptr, PART, "komponent", nullptr},
            {nullptr, PART, "release", nullptr},
            {nullptr, PART, "pakke", nullptr},
            {nullptr, PART, "opbevaringsområde", nullptr},
            {nullptr, PART, "installationskilde", nullptr},
            {nullptr, PART, "spejl", nullptr},
            {nullptr, PART, "valgmulighed", nullptr},
            {nullptr, PART, "indstilling", nullptr},
            {nullptr, PART, "parameter", nullptr},
            {nullptr, PART, "kommando", nullptr},
            {nullptr, PART, "opgradere", nullptr},
            {nullptr, PART, "opdatere", nullptr},
            {nullptr, PART, "fjerne", nullptr},
            {nullptr, PART, "downloade", nullptr},
            {nullptr, PART, "guide", nullptr},
            {nullptr, PART, "logfil", nullptr},
            // quotes with obvious faults: the catalogue holds the sound text
            // the command help describes what the command does, no retired patch step
            {"usage_cmd_update", WHOLE,
             "Opdater et installeret produkt, og anvend seneste patch-version.",
             "Opdater et installeret produkt."},
            // the command name of the usage lines is what the operator types
            {"usage_header", PART, "Anvendelse: installationsprogram [VALGMULIGHEDER]",
             "Anvendelse: installer [VALGMULIGHEDER]\n"},
            {"usage_commands", PART, "Anvendelse: installationsprogram KOMMANDO",
             "Anvendelse: installer KOMMANDO [VALGMULIGHEDER]\n"},
            // an argument follows its option after a blank
            {"usage_remove", PART, "-<komponent-id>", "--remove-component <komponent-id>"},
            {"usage_install", PART, "-< komponent-id>", "--install-component <komponent-id>"},
            {"usage_selectors", PART, "-< produkt-id>", "--select-product-id <produkt-id>"},
            // attribute and source file names are those of the files
            {"err_inf3_osarch", PART, "os-arch", "'os_arch'"},
            {"err_inf3_osname", PART, "os-name", "'os_name'"},
            {"err_inf3_osver", PART, "os-version", "'os_version'"},
            {"err_inf3_vndr", PART, "os-vendor", "'os_vendor'"},
            {"err_component_not_resolved", PART, "Komponent.h", "Component, linje 47"},
            {"err_unkn_pkgtype", PART, "installer.cpp", "Installer, linje 251"},
            // error texts are plain text: no entities
            {"err_lock_get", WHOLE, "Kunne ikke låse filen &lt; file name&gt; pga. en systemfejl.",
             "Kunne ikke låse filen <file name> pga. en systemfejl."},
            {"err_no_debpartver", PART, "&lt; ", "<line number>"},
        });
}

TEST(DanishCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kDanish,
        {
            {"err_incompatible_products",
             {"vexon", "other"},
             "Produkterne 'vexon' og 'other' kan ikke installeres på den samme server."},
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Den forkerte værdi 'maybe' blev angivet for parameteren 'SKIP_CHECK'.\n"
             "Du kan kun bruge værdierne 'yes' eller 'no' med denne parameter."},
            {"err_copy2",
             {"/tmp/a", "/tmp/b"},
             "Kan ikke kopiere filen /tmp/a, fordi der findes en mappe /tmp/b, men ikke filen."},
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Version 12.5.30 af produktet 'vexon' er allerede installeret. Brug kommandoen "
             "'update' til at opdatere den eller kommandoen 'add' til at installere flere "
             "komponenter."},
            // the console shows the argument names as written
            {"err_lock_get", {}, "Kunne ikke låse filen <file name> pga. en systemfejl."},
        });
    // "%2%" stands twice in the install examples: both show the version
    boost::format install(expectedTexts(messageLanguage(kDanish)).at("usage_cmd_install_tail"));
    install.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    const std::string text = (install % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
    EXPECT_NE(std::string::npos, text.find("  Installer Vexon 12.5.30 (valgt efter version):\n"));
    EXPECT_NE(std::string::npos, text.find("    install vexon 12.5.30\n"));
}

}  // namespace
