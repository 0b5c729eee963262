// The German catalogue: the texts that the German conventions fix. The checks
// that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"

namespace {

using translation::codePoints;
using translation::expectFormatted;
using translation::expectQuotedTexts;
using translation::Match;
using translation::QuotedText;

// The tests that go through the raw texts call this; the expect helpers get the code "de_DE" and
// need no record. It returns a reference, so the entry behind it must live on after the call.
const MessageLanguage& german() { return messageLanguage("de_DE"); }

using translation::PART;
using translation::WHOLE;

// Texts and parts of texts that the German conventions give, byte for byte,
// or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kGermanQuoted = {
    // Address, names and prefixes
    {"err_opt_selector_use_list", WHOLE,
     "Verwenden Sie den Befehl 'list' oder 'list-all', um bekannte Entitäten aufzulisten."},
    {"usage_cmd_install", WHOLE,
     "Installiert ein Produkt mit einem bestimmten Satz an Komponenten."},
    {"usage_opt_install_components", WHOLE, "Angegebene Komponenten installieren"},
    {"wizard_legend_a_select_all", WHOLE, "(A) Alle auswählen"},
    {"wizard_legend_b_back", WHOLE, "(B) Zurück"},
    {"wizard_legend_q_quit", WHOLE, "(Q) Installation abbrechen"},
    {"yesno_retry", WHOLE, "Geben Sie Y für Ja und N für Nein ein."},
    {"usage_install", PART, "<Komponenten-ID>"},
    {"usage_remove", PART, "<Komponenten-ID>"},
    {"usage_download", PART, "<Zahl>"},
    {"usage_proxy", PART, "<host>"},
    {"usage_override", PART, "<arg>"},
    {"settings_page_body", PART, "<Verzeichnis>"},
    {"settings_page_body", PART, "<Benutzer>"},
    {"err_lock_locked", WHOLE, "Der Vexon Installer wird bereits ausgeführt."},
    {"err_bad_pkgtag", WHOLE,
     "In der Konfigurationsdatei des Vexon Installers liegt ein Fehler vor."},
    {"usage_help", PART, "Vexon-Installer"},
    {"status_daemon_launched", PART, "des Vexon-Installers"},
    {"usage_cmd_install_tail", PART, "Vexon-Komponenten"},
    {"web_downgrade_warning_for_vexon_10_line1", PART, "Vexon-Version"},
    {"err_opt_conflict", WHOLE,
     "Die Optionen '--%s' und '--%s' können nicht zusammen angegeben werden"},
    {"err_rc_param", WHOLE,
     "ACHTUNG: Unbekannter Parameter in der Konfigurationsdatei von Vexon Installer: "},
    {"usage_opt_stop_terminate", PART, "(WARNUNG:"},
    {"err_set_proxyvar", PART, "Warnung:"},
    {"err_send_mail", PART, "Achtung:"},
    {"error_sys_unsure", PART, "Warnung!"},
    {"error_sys_broken", PART, "Achtung!"},
    {"err_no_librpm", PART, "Fehler:"},
    {"install_again", PART, "Hinweis:"},
    {"web_progress_inactivity", PART, "Hinweis:"},
    {"hello_page_body", PART, "WICHTIG"},
    {"usage_header", PART, "Verwendung:"},
    {"usage_cmd_prefix", PART, "Verwendung:"},
    {"usage_commands", PART, "Einsatz:"},

    // Texts that depart from the general rule
    {"web_product_version", WHOLE, "Version"},
    {"web_prodversion_details", WHOLE, "Details"},
    {"releases_upgrade_request2", WHOLE, " installiert. Möchten Sie ein Upgrade durchführen?"},
    {"err_installation_stopped_apt_error", WHOLE,
     "Die Ausführung von apt-get ist fehlgeschlagen. Fehlermeldung:"},
    {"download_retry", WHOLE, "%s. Wird erneut versucht in %s Sekunde(n)..."},
    {"web_components_group_hint_selected", WHOLE, "(#{selected} von #{total} ausgewählt)"},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_undef_wmode", WHOLE, "Interner Fehler in main.cpp, Zeile 348: unbekannter Betriebsmodus.",
     "Interner Fehler in main, Zeile 348: unbekannter Betriebsmodus.",
     "source file named as the English text names it"},
    {"err_no_debpartver", WHOLE,
     "Ein interner Fehler ist in DebVersion.cpp, Zeile &lt;Zeile Nummer&gt, aufgetreten;",
     "Ein interner Fehler ist in DebVersion, Zeile <Zeile Nummer>, aufgetreten.",
     "entity without its semicolon, which had slipped to the end; source file as in English"},
    {"err_no_librpm", WHOLE, "Fehler: RPM-Pakete können ohne libprm nicht installiert werden.",
     "Fehler: RPM-Pakete können ohne librpm nicht installiert werden.", "misspelt library name"},
    {"usage_opt_source", PART, "Top-Level-Produkten. inf3-Datei", "Top-Level-Datei products.inf3",
     "mangled file name"},
    {"usage_download", PART, "Top-Level-Produkten. inf3-Datei", "Top-Level-Datei products.inf3",
     "mangled file name"},
    {"err_comps_not_found_use_list", WHOLE,
     "Verwenden Sie den Befehl &quot;list&quot;, um die Namen der verfügbaren Komponenten "
     "aufzurufen.",
     "Verwenden Sie den Befehl \"list\", um die Namen der verfügbaren Komponenten aufzurufen.",
     "entity in a plain-text message"},
    {"err_comps_not_found_in_prod", PART, "&quot;%s&quot;", "\"%s\"",
     "entity in a plain-text message"},
    {"err_exec_non_zero", PART, "&quot;%s&quot;", "\"%s\"", "entity in a plain-text message"},
    {"err_ext_package_install", PART, "&quot;%s&quot;", "\"%s\"", "entity in a plain-text message"},
    {"err_opt_parse_add", PART, "&quot;help %s -v&quot;", "\"help %s -v\"",
     "entity in a plain-text message"},
    {"err_opt_version_requires_prod_id", PART, "&quot;%s&quot;", "\"%s\"",
     "entity in a plain-text message"},
    {"err_ext_package_remove", WHOLE,
     "Fehler bei der Deinstallation der Erweiterung &quot;%s&quot; (Paket: %s): %s",
     "Fehler bei der Deinstallation der Erweiterung \"%s\" (Paket: %s): %s",
     "entity in a plain-text message"},
    {"warn_deprecated_option", WHOLE,
     "ACHTUNG: Die Befehlszeilenoption &quot;%s&quot; ist veraltet und wird ignoriert.",
     "ACHTUNG: Die Befehlszeilenoption \"%s\" ist veraltet und wird ignoriert.",
     "entity in a console warning, which nothing decodes"},
    {"web_components_deps_outtro", PART, "&quot;Weiter&quot;", "Möchten Sie fortfahren?",
     "entity in a web text (English has none); the text renders the English question"},
    {"web_components_deps_remove_outtro", PART, "&quot;Weiter&quot;", "Möchten Sie fortfahren?",
     "entity in a web text (English has none); the text renders the English question"},
    {"web_components_deps_denied_remove_outro", PART, "&quot;Bearbeitung abbrechen&quot;",
     "Entfernen Sie diese Komponenten zuerst ausdrücklich",
     "entity in a web text (English has none, and names no button)"},
    {"web_components_deps_conflict_outro", PART, "\\\"Fortfahren\\\"", "Ändern Sie Ihre Auswahl",
     "the page would show the backslashes; English names no button"},
    {"usage_help", WHOLE,
     " Optionen zum Abrufen von Informationen über Vexon-Installer: \n--version Zeigt die "
     "Version von Vexon Installer an. \n--usage, \n--help Zeigt die Haupthilfeseite an. "
     "\n--help-options Zeigt diese Hilfeseite an. ",
     " Optionen zum Abrufen von Informationen über Vexon-Installer: \n--version Zeigt die "
     "Version von Vexon Installer an. \n--usage, \n--help Zeigt die Haupthilfeseite an. "
     "\n--help-options Zeigt diese Hilfeseite an.\n\n",
     "the help page ends with the English line feeds"},
    {"usage_cmd_update", WHOLE,
     "Aktualisierung eines installierten Produkts und Anwendung der neuesten Patch-Version.",
     "Aktualisierung eines installierten Produkts.",
     "the help describes what the English help describes"},
};

// The table for this test stands at namespace level, and its rows have up to five fields: key,
// match, usual wording, text to ship and reason. With three fields the usual wording is itself
// what the catalogue must hold. With more, the fourth field is expected instead: err_no_librpm is
// quoted with "libprm" and has to say "librpm".
TEST(GermanCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    // The shipped text need not be a repaired copy of the quote. For web_components_deps_outtro
    // the quoted part names a button, "Weiter", and the expected part is the question "Möchten Sie
    // fortfahren?". In rows such as err_exec_non_zero just the marks change, from "&quot;%s&quot;"
    // to plain quotation marks round the same %s. The reason in the fifth field tells which case a
    // row is, so give one when adding a row that departs from its quote.
    translation::expectQuotedTexts("de_DE", kGermanQuoted);
}

// The program reads option names, letters and answers in English; the
// no-break space stands only where the conventions put it.
TEST(GermanCatalogueTest, NoBreakSpacesOnlyInTheWindowsServerNotices) {
    // Kept as a std::string so that the literals below can be joined to it with +. In UTF-8 it is
    // the two bytes C2 A0, and find looks for them as a pair, so another character that contains
    // just one of these bytes is not mistaken for it.
    const std::string nbsp = "\u00a0";
    // Goes through the entire German map and not through a list of keys, so a message added later
    // is checked without any change here.
    for (const auto& entry : ownTexts(german())) {
        // rfind with position 0 can match at the very start and nowhere else, so this asks whether
        // the key begins with "os_win20". That takes in os_win2003_not_supported as well as the
        // os_win2008 and os_win2008r2 keys. A new key with this beginning falls under the rule for
        // the notices at once.
        const bool windows = entry.first.rfind("os_win20", 0) == 0;
        // The two branches are not mirror images. A notice needs at least one "Windows Server"
        // joined to its year by the no-break space, as in "Windows Server 2008", and may hold more
        // such spaces elsewhere. Any other text fails on the first one, and the key in the message
        // tells which text it was.
        if (windows)
            EXPECT_NE(std::string::npos, entry.second.find("Windows Server" + nbsp + "20"))
                << entry.first;
        else
            EXPECT_EQ(std::string::npos, entry.second.find(nbsp)) << entry.first;
    }
}

// These rows compare finished messages, so they catch what the quoted texts cannot: values that
// land in the wrong place, and entities that would reach the console undecoded. A row without
// values checks that a text comes through unchanged, be it English, empty or with web placeholders
// such as #{selected}, which are not format directives.
TEST(GermanCatalogueTest, EdgeCasesShowAsExpected) {
    // The values go in by position, so their order in a row is part of the check. In
    // usage_cmd_upgrade_tail the second value is needed more than once: "12.5.30" has to appear
    // three times, in two headings and one command, while "VEXON_12_5_30" appears once, in the
    // command that selects by version ID. Numbered placeholders make this possible, since a plain
    // %s takes a new value each time.
    translation::expectFormatted(
        "de_DE",
        {
            // English-only keys keep their English text
            {"email_notification_subject_ok",
             {"host"},
             "Das Panel auf host wurde erfolgreich aktualisiert"},
            {"web_connection_error", {}, "The connection to Vexon Installer was lost."},
            {"error_rep_none", {}, ""},
            {"Deckwright", {}, "Vexon Installer"},
            // the reason first, then the seconds
            {"download_retry",
             {"Zeitüberschreitung", "7"},
             "Zeitüberschreitung. Wird erneut versucht in 7 Sekunde(n)..."},
            // plain quotation marks on the console, no entity
            {"warn_deprecated_option",
             {"--source-type"},
             "ACHTUNG: Die Befehlszeilenoption \"--source-type\" ist veraltet und wird ignoriert."},
            // the wrong value first, then the parameter
            {"err_bool_val",
             {"vielleicht", "NO_CLEAR"},
             "Der falsche Wert 'vielleicht' wurde für den Parameter 'NO_CLEAR' angegeben.\n"
             "Für diesen Parameter können nur die Werte 'yes' oder 'no' verwendet werden."},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Version 12.5.30 des Produkts 'vexon' ist bereits installiert. Verwenden Sie den "
             "Befehl 'update', um sie zu aktualisieren, oder den Befehl 'add', um weitere "
             "Komponenten zu installieren."},
            // the file first, then the directory
            {"err_copy2",
             {"a.rpm", "/tmp/a.rpm"},
             "Die Datei a.rpm kann nicht kopiert werden, weil es ein Verzeichnis /tmp/a.rpm gibt, "
             "aber nicht die Datei."},
            {"web_components_group_hint_selected", {}, "(#{selected} von #{total} ausgewählt)"},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Beispiele:\n"
             "  Upgrade auf Vexon 12.5.30 (ausgewählt über Produkt-ID und Version):\n"
             "    upgrade vexon 12.5.30\n"
             "  Upgrade auf Vexon 12.5.30 (ausgewählt über die Versions-ID):\n"
             "    upgrade VEXON_12_5_30\n"
             "  Upgrade auf das neueste verfügbare stabile Vexon-Release:\n"
             "    upgrade vexon stable\n"},
        });
    // the version joins the two texts on one line
    const MessageMap texts = ownTexts(german());
    // Puts the question together as first text, version, second text. German has its verb after
    // the version, so the second text starts with a blank and "installiert.", and the first must
    // end in a blank. If either blank were lost, the version would run into its neighbour, as in
    // "12.5.30installiert"; a doubled blank fails too.
    EXPECT_EQ(
        "Sie haben die Produktversion 12.5.30 installiert. Möchten Sie ein Upgrade "
        "durchführen?",
        texts.at("releases_upgrade_request1") + "12.5.30" + texts.at("releases_upgrade_request2"));
}

// The quoted table already fixes this text in full. The separate check still holds if that row is
// reworded one day, because it names what must stay out and not what must be there.
TEST(GermanCatalogueTest, HelpDescribesWhatTheEnglishHelpDescribes) {
    // The search is for the capitalised noun, as German writes it. It also finds the word inside a
    // compound such as "Patch-Version", but a lower-case "patch" would slip past.
    EXPECT_EQ(std::string::npos, ownTexts(german()).at("usage_cmd_update").find("Patch"));
}

}  // namespace
