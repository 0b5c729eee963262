// The Danish catalogue: the texts its description quotes and where its values
// land. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"

namespace {

using translation::Match;

// Shared by both tests. The expect helpers take the code itself, while the hand-made format at the
// end goes through messageLanguage to reach the raw text.
const char kDanish[] = "da_DK";

// Danish translates the words that stand for arguments, such as KOMMANDO and VALGMULIGHEDER, but
// not what the operator types. So the quoted "Anvendelse: installationsprogram KOMMANDO" gives way
// to "Anvendelse: installer KOMMANDO [VALGMULIGHEDER]", and "os-arch" gives way to 'os_arch' with
// its underscore. Keep that division when adding rows: names that are read from files or typed on
// the command line stay as they are.
TEST(DanishCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    // PART finds its wording anywhere in the text, with case and punctuation counting:
    // "ADVARSEL:", "Advarsel:" and "Advarsel!" are three different prefixes, each checked on its
    // own message. WHOLE leaves no room for additions, which is what keeps the patch step out of
    // usage_cmd_update.
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kDanish,
        {
            // texts the same as in English
            {"web_mirror_server", WHOLE, "Mirror server"},
            {"web_product_version", WHOLE, "Version"},
            {"web_selfupgrade_autorefresh2", WHOLE, "link"},
            {"email_notification_subject_ok", WHOLE, "Panelet på %s blev opdateret"},
            // quoted texts
            {"err_installation_stopped_apt_error", WHOLE,
             "apt-get mislykkedes med følgende besked:"},
            {"warn_deprecated_option", WHOLE,
             "ADVARSEL: Kommandolinjevalget '%s' er forældet og ignoreres."},
            {"web_components_group_hint_selected", WHOLE, "(#{selected} af #{total} valgte)"},
            {"err_lock_locked", WHOLE, "Vexon Installer kører allerede."},
            {"err_incompatible_products", WHOLE,
             "Produkterne '%s' og '%s' kan ikke installeres på den samme server."},
            {"err_bad_pkgtag", WHOLE, "Der er en fejl i Vexon Installer's konfigurationsfil."},
            {"yesno_retry", WHOLE, "Tast Y for ja eller N for nej"},
            {"usage_cmd_prefix", WHOLE, "Anvendelse: installer "},
            {"goto_webinterface_url", PART, "\nBesøg %s i din browser.\n"},
            {"question_continue", WHOLE, "Vil du fortsætte?"},
            {"param_path_not_full", PART, "Angiv en fuld sti."},
            {"err_rel_nocurrent", PART, "Opgrader venligst"},
            {"os_win2003_not_supported", PART, "Det anbefales, at du"},
            {"os_win2008_not_supported_product_installed", PART, "Se migreringsguiden"},
            {"os_win2008r2_not_supported_product_installed", PART, "Se migreringsguiden"},
            {"settings_page_body", PART,
             " ---------------------------+----------------------------+---------------------\n"},
            // argument names and metavariables
            {"settings_page_body", PART, "<URL eller sti>"},
            {"settings_page_body", PART, "<vært>"},
            {"settings_page_body", PART, "<bruger>"},
            {"usage_download", PART, "<URL eller absolut sti>"},
            {"usage_download", PART, "<nummer>"},
            {"usage_commands", PART, "KOMMANDO"},
            {"usage_header", PART, "VALGMULIGHEDER"},
            {"usage_product", PART, "PRODUKT"},
            {"usage_selector", PART, "VÆLGER"},
            {"usage_components", PART, "KOMPONENTER"},
            // prefixes, address, names and letters
            {"err_rc_param", PART, "ADVARSEL:"},
            {"err_send_mail", PART, "Advarsel:"},
            {"error_sys_unsure", PART, "Advarsel!"},
            {"err_no_librpm", PART, "Fejl:"},
            {"error_sys_broken", PART, "Bemærk!"},
            {"install_again", PART, "Bemærk:"},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "VIGTIGT:"},
            {"hello_page_body", PART, "------ VIGTIGT ------"},
            {"err_basepkg_noread", PART, "Intern fejl"},
            {"usage_cmd_list_tail", PART, "Eksempler:"},
            {"err_bad_semnum", PART, "linje"},
            {"usage_selector", PART, "f.eks."},
            {"err_no_command", PART, "installationsprogrammet til Vexon"},
            {"usage_cmd_install_tail", PART, "Vexon-komponenter"},
            {"usage_opt_update_panel_only", PART, "Vexon-pakker"},
            {"err_no_product_id", PART, "ID'et"},
            {"err_opt_selector_multiple_rel_ids", PART, "ID'er"},
            {"components_atleast_one", PART, "én"},
            {"examine_unpassed", PART, "ét"},
            {"web_discard_changes", PART, "Kassér"},
            // terms
            {nullptr, PART, "installationsprogrammet"},
            {nullptr, PART, "komponent"},
            {nullptr, PART, "release"},
            {nullptr, PART, "pakke"},
            {nullptr, PART, "opbevaringsområde"},
            {nullptr, PART, "installationskilde"},
            {nullptr, PART, "spejl"},
            {nullptr, PART, "valgmulighed"},
            {nullptr, PART, "indstilling"},
            {nullptr, PART, "parameter"},
            {nullptr, PART, "kommando"},
            {nullptr, PART, "opgradere"},
            {nullptr, PART, "opdatere"},
            {nullptr, PART, "fjerne"},
            {nullptr, PART, "downloade"},
            {nullptr, PART, "guide"},
            {nullptr, PART, "logfil"},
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

// Two routes are used. expectFormatted puts in the values and compares the complete message, while
// the install examples are formatted by hand, so that two of their lines can be checked without
// repeating the whole help text.
TEST(DanishCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    // The values are listed in the order in which the message takes them:
    // err_prod_ver_already_installed gets "12.5.30" before "vexon" and must read "Version 12.5.30
    // af produktet 'vexon'". A translation that turns the sentence round without numbering its
    // placeholders would show them swapped and fail. An empty list leaves the text as it stands.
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
    // The exclusive or clears one bit of the full mask, so surplus values are ignored while a
    // missing value still throws. A text that has no place for the third value is thus accepted.
    // It has to come before the values are fed, because a surplus one is reported at the moment it
    // is added.
    install.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    // The values are numbered in the order they are fed: %1% is "vexon", %2% is "12.5.30" and %3%
    // is "VEXON_12_5_30". Each % changes install itself, so the object cannot take a second set of
    // values without being cleared first.
    const std::string text = (install % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
    // Covers the first "%2%", in the heading of the example. The two leading blanks and the colon
    // with its line feed belong to the check, so a changed layout fails as well as a wrong
    // version.
    EXPECT_NE(std::string::npos, text.find("  Installer Vexon 12.5.30 (valgt efter version):\n"));
    // Covers the second "%2%", in the command to type, which is indented by four blanks. The line
    // feed right after the version shows that nothing follows it on the line.
    EXPECT_NE(std::string::npos, text.find("    install vexon 12.5.30\n"));
}

}  // namespace
