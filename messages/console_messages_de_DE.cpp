/*
 * Puts the German text of the console installer into the caller's map, one assignment for each
 * message key, covering both help interfaces, the wizard, progress, status and error reports. The
 * caller owns the map, and a key it already holds takes the German text. The entries do not read
 * one another, so their order is free, but a number of texts are fragments that make a sentence
 * only when joined with a value or with another entry. A %s marker stands for the next argument in
 * order, while %1%, %2% and %3% name an argument by its number. Keys must match the lookup letter
 * for letter, so a key's spelling cannot change here alone.
 */
#include "messages/MessageSets.h"

// German console messages: the help pages, progress, status and report lines and
// the console wizard. Option names, command words, the legend letters and the Y/N
// answers stay as the program reads them.
void fill_console_messages_de_DE(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Verwendung: installer [OPTIONS]\n"
        "\n"
        "Führen Sie den Vexon Installer ohne Optionen aus, um ihn als interaktiven\n"
        "Assistenten zu starten.\n"
        "\n";
    // Descriptions begin after 25 characters. An option with its placeholder shares the line if it
    // has at most 19 characters: 4 blanks, the 19 of "--proxy-host <host>" and 2 blanks make 25. A
    // longer one, such as "--target <Verzeichnis>" with 22, stands alone and its description
    // starts on the next line. Translating a placeholder changes its length, so the padding has to
    // be counted again, in characters and not bytes, since an umlaut takes two bytes in UTF-8.
    messages["usage_download"] =
        " Download-Optionen:\n"
        "\n"
        "    --source <URL oder absoluter Pfad>\n"
        "                         Die Installationsquelle: die URL eines Spiegels der\n"
        "                         Produktpakete oder der absolute Pfad zu einem lokalen\n"
        "                         Verzeichnis mit einer Kopie davon (dem Verzeichnis mit\n"
        "                         der Top-Level-Datei products.inf3). Beispiele:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <Verzeichnis>\n"
        "                         Das Verzeichnis, in dem heruntergeladene Dateien\n"
        "                         gespeichert werden. Standardmäßig das Verzeichnis\n"
        "                         quindarel in Ihrem Home-Verzeichnis.\n"
        "\n"
        "    --download-retry-count <Zahl>\n"
        "                         Wie oft ein fehlgeschlagener Download erneut versucht\n"
        "                         wird (standardmäßig 3).\n"
        "\n";
    // The port 3128 here, like the retry count 3 in the download section, is typed into the
    // sentence and not read from the program. If a default changes, this text has to be edited by
    // hand. The section ends with an empty line, as the other option sections do, so sections
    // printed one after another stay apart.
    messages["usage_proxy"] =
        " Proxyserver-Optionen:\n"
        "\n"
        "    --proxy-host <host>  Der Domänenname oder die IP-Adresse des Proxyservers,\n"
        "                         über den Dateien heruntergeladen werden.\n"
        "\n"
        "    --proxy-port <port>  Die Portnummer des Proxyservers (standardmäßig 3128).\n"
        "\n"
        "    --proxy-user <user>  Der Benutzername für die Authentifizierung am\n"
        "                         Proxyserver.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         Das Passwort für die Authentifizierung am Proxyserver.\n"
        "\n";
    // The order described here matters to the user: the product has to be chosen before the
    // release options that refer to it. The tier example has no blank after its comma, because a
    // shell would pass "stable, testing" on as two arguments. The tier names are values to be
    // typed and therefore stay in English.
    messages["usage_selectors"] =
        " Optionen zur Auswahl eines Produkts und seiner Version:\n"
        "\n"
        "    --select-product-id <Produkt-ID>\n"
        "                         Wählt das Produkt aus, für das die nachfolgenden\n"
        "                         Optionen gelten. Die Reihenfolge ist wichtig: Die\n"
        "                         Option muss vor --select-release-id,\n"
        "                         --select-release-latest und --select-release-current\n"
        "                         stehen.\n"
        "\n"
        "    --select-release-id <Versions-ID>\n"
        "                         Wählt das Release des Produkts mit der angegebenen ID\n"
        "                         aus.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Wählt das neueste verfügbare Release des Produkts aus.\n"
        "\n"
        "    --select-release-current\n"
        "                         Wählt das installierte Release des Produkts aus.\n"
        "\n"
        "    --tier <Stufen>      Zeigt nur die Releases der angegebenen Versionsstufen\n"
        "                         an. Trennen Sie mehrere Stufen durch Kommas, zum\n"
        "                         Beispiel: stable,testing. Standardmäßig werden nur die\n"
        "                         neuesten Versionen der Stufen stable,release,current\n"
        "                         und die installierte Version angezeigt.\n"
        "\n"
        "    --all-versions       Zeigt alle Versionen der Produkte an, unabhängig von\n"
        "                         ihrer Versionsstufe.\n"
        "\n";
    // An installation type stands for a predefined set of components, while --install-component
    // names one component and is repeated for more. In --set-option the name and the value form
    // one argument around the equals sign, so the two placeholders must stay joined without
    // blanks.
    messages["usage_install"] =
        " Optionen zur Installation von Produkten und Komponenten:\n"
        "\n"
        "    --installation-type <Typname>\n"
        "                         Installiert das ausgewählte Release mit dem angegebenen\n"
        "                         Installationstyp (einem vordefinierten Satz an\n"
        "                         Komponenten). Die Typen listet\n"
        "                         --show-installation-types auf.\n"
        "\n"
        "    --install-component <Komponenten-ID>\n"
        "                         Installiert die angegebene Komponente. Wiederholen Sie\n"
        "                         die Option, um mehrere Komponenten zu installieren.\n"
        "\n"
        "    --set-option <Einstellungsname>=<Einstellungswert>\n"
        "                         Setzt eine Komponenteneinstellung des ausgewählten\n"
        "                         Produkts auf den angegebenen Wert.\n"
        "\n";
    // --remove-everything has 19 characters and just fits beside its description;
    // --remove-component with its placeholder does not and gets a line of its own.
    messages["usage_remove"] =
        " Optionen zum Entfernen von Produkten und Komponenten:\n"
        "\n"
        "    --remove-component <Komponenten-ID>\n"
        "                         Entfernt die angegebene Komponente. Wiederholen Sie die\n"
        "                         Option, um mehrere Komponenten zu entfernen.\n"
        "\n"
        "    --remove-everything  Entfernt das ausgewählte Produkt mit allen Komponenten.\n"
        "\n";
    // One option covers two outcomes: an update of the components already installed, or an upgrade
    // of them to the selected release. The German sentence names both, because which one happens
    // depends on the release chosen with the selector options.
    messages["usage_upgrade"] =
        " Optionen für Updates und Upgrades eines Produkts:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Aktualisiert die installierten Komponenten des\n"
        "                         ausgewählten Produkts oder führt für sie ein Upgrade\n"
        "                         auf das ausgewählte Release durch.\n"
        "\n";
    messages["usage_no_warn"] =
        " Optionen zum Unterdrücken von Warnungen:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Führt die Komponenten- und Produktprüfungen vor der\n"
        "                         Installation nicht aus.\n"
        "\n";
    // The letters [I], [U] and [R] mark packages to be installed, updated or removed. They do not
    // match the German verbs, so the sentence lists the verbs in the same order as the letters.
    // The command interface explains the same letters in usage_opt_dry_run, and the two texts
    // should agree.
    messages["usage_list"] =
        " Optionen zum Auflisten der in der Installationsquelle verfügbaren Entitäten:\n"
        "\n"
        "    --show-releases      Zeigt die neuesten Releases der Produkte an, die zur\n"
        "                         Installation verfügbar sind.\n"
        "\n"
        "    --show-all-releases  Zeigt alle Produkte und ihre Releases in der\n"
        "                         Installationsquelle an.\n"
        "\n"
        "    --show-os-list       Zeigt die Betriebssysteme an, die das ausgewählte\n"
        "                         Release unterstützt.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Zeigt die Installationstypen des ausgewählten Release\n"
        "                         an.\n"
        "\n"
        "    --show-components    Zeigt die Komponenten des ausgewählten Release und\n"
        "                         ihren Status an.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Zeigt die installierten Komponenten an, für die ein\n"
        "                         Update oder Upgrade möglich ist.\n"
        "\n"
        "    --show-options       Zeigt zusätzlich die Einstellungen jeder Komponente an.\n"
        "                         Nur zusammen mit --show-components oder\n"
        "                         --show-upgradable-components verwenden.\n"
        "\n"
        "    --show-packages      Installiert nichts: Zeigt die Pakete an, die\n"
        "                         installiert, aktualisiert oder entfernt würden,\n"
        "                         gekennzeichnet mit [I], [U] bzw. [R].\n"
        "\n";
    // Two facts here matter to scripts: in XML mode the exit code is zero even after an error, and
    // --query-status ends with 0 in either case. A script must therefore read the output and not
    // the code. "BUSY:" and "query_busy" are quoted as literal output and must not be translated.
    messages["usage_automation"] =
        " Optionen für die Anbindung anderer Software und automatische Updates:\n"
        "\n"
        "    --enable-xml-output  Gibt Ergebnisse und Fehler als XML aus. In diesem Modus\n"
        "                         ist der Exit-Code immer null: Fehler werden in der\n"
        "                         XML-Ausgabe gemeldet.\n"
        "\n"
        "    --query-status       Meldet, ob der Vexon Installer läuft: Solange ein anderer\n"
        "                         Lauf die Sperre hält, antwortet er mit \"BUSY:\" (mit\n"
        "                         --enable-xml-output mit dem Status \"query_busy\"),\n"
        "                         sonst mit dem Ergebnis des letzten Laufs. Der Exit-Code\n"
        "                         ist in jedem Fall 0.\n"
        "\n"
        "    --check-updates      Prüft, ob für die installierten Produkte Updates\n"
        "                         verfügbar sind.\n"
        "\n"
        "    --no-daemon          Lässt die Installation zusammen mit --enable-xml-output\n"
        "                         im Vordergrund laufen, statt sie im Hintergrund\n"
        "                         auszuführen.\n"
        "\n";
    // The warnings belong to the meaning of these options and should survive any rewording:
    // --without-ssl lets passwords be intercepted, and the link printed by --service-mode opens
    // the wizard without the root password. That link works once, which is why the text advises
    // using it before passing it on.
    messages["usage_web"] =
        " Optionen der Weboberfläche:\n"
        "\n"
        "    --web-interface      Startet den webbasierten Installationsassistenten.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         Die Datei mit dem SSL-Zertifikat und seinem privaten\n"
        "                         Schlüssel, mit denen die Verbindungen zum webbasierten\n"
        "                         Assistenten abgesichert werden.\n"
        "\n"
        "    --without-ssl        Stellt den webbasierten Assistenten über einfaches HTTP\n"
        "                         ohne Verschlüsselung bereit. An ihn gesendete\n"
        "                         Passwörter können dann abgefangen werden.\n"
        "\n"
        "    --service-mode       Startet den webbasierten Assistenten im Hintergrund\n"
        "                         und gibt den Link aus, der ihn ohne das Passwort von\n"
        "                         root öffnet. Der Link gilt nur einmal: Geben Sie ihn\n"
        "                         nicht weiter, bevor Sie ihn benutzt haben.\n"
        "\n";
    // Each of these options replaces one detected value and leaves the others as they were found.
    // 'dedicated' and 'vb' are the literal values for the environment and are repeated in
    // usage_opt_override_env.
    messages["usage_override"] =
        " Optionen zum Überschreiben der erkannten Betriebssystemumgebung:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Verwendet den angegebenen Namen des Betriebssystems\n"
        "                         anstelle des erkannten.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Verwendet den angegebenen Hersteller des\n"
        "                         Betriebssystems anstelle des erkannten.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Verwendet die angegebene Version des Betriebssystems\n"
        "                         anstelle der erkannten.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Verwendet die angegebene Architektur anstelle der\n"
        "                         erkannten.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Verwendet die angegebene Umgebung anstelle der\n"
        "                         erkannten: 'dedicated' oder 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Optionen der interaktiven Konsolenoberfläche:\n"
        "\n"
        "    --no-clear           Löscht den Bildschirm zwischen den Seiten des\n"
        "                         Konsolenassistenten nicht.\n"
        "\n";
    // The sentence about later runs is important, because the choice outlasts the run it was given
    // in; a user who wants the other behaviour has to give the opposite option.
    messages["usage_feedback"] =
        " Optionen zur Steuerung des Feedbacks:\n"
        "\n"
        "    --enable-feedback    Erlaubt dem Vexon Installer, Berichte über Probleme bei\n"
        "                         Installationen und Updates zu senden. Die Auswahl gilt\n"
        "                         für alle weiteren Vorgänge.\n"
        "\n"
        "    --disable-feedback   Verhindert, dass der Vexon Installer Berichte über\n"
        "                         Probleme sendet. Die Auswahl gilt für alle weiteren\n"
        "                         Vorgänge.\n"
        "\n";
    // --truncate-log keeps one file and empties it at each start, so the entries of earlier runs
    // are lost. --separate-log starts a new file for each run instead.
    messages["usage_logging"] =
        " Optionen zur Steuerung der Protokollierung:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Sendet das Protokoll an die angegebene E-Mail-Adresse,\n"
        "                         wenn der Vexon Installer beendet ist.\n"
        "\n"
        "    --truncate-log       Leert die Protokolldatei bei jedem Start des Vexon\n"
        "                         Installers.\n"
        "\n"
        "    --separate-log       Schreibt bei jedem Start des Vexon Installers eine neue\n"
        "                         Protokolldatei.\n"
        "\n"
        "    --debug              Schreibt ausführliche Debug-Informationen in das\n"
        "                         Protokoll.\n"
        "\n";
    messages["usage_help"] =
        " Optionen zum Abrufen von Informationen über Vexon-Installer: \n"
        "--version Zeigt die Version von Vexon Installer an. \n"
        "--usage, \n"
        "--help Zeigt die Haupthilfeseite an. \n"
        "--help-options Zeigt diese Hilfeseite an.\n"
        "\n";
    // The two options differ in effect: --disable-vexon-sys-updates is accepted and does nothing,
    // while --install-everything still installs the components and merely has a preferred
    // replacement. Options that are wholly ignored are listed in usage_deprecated.
    messages["usage_obsolete"] =
        " Überholte Optionen:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Wird aus Kompatibilitätsgründen akzeptiert, hat aber\n"
        "                         keine Wirkung.\n"
        "\n"
        "    --install-everything\n"
        "                         Installiert alle Komponenten des ausgewählten Release.\n"
        "                         Verwenden Sie stattdessen --installation-type.\n"
        "\n";
    // The past tense tells what an option used to do, and the closing phrase tells what happens
    // now: it is accepted and ignored. Keeping the two tenses apart prevents a reader from
    // expecting an effect. --reinstall-patch and --repatch carry the same description because they
    // are two names for one former function.
    messages["usage_deprecated"] =
        " Veraltete und ignorierte Optionen:\n"
        "\n"
        "    --source-type        Legte den Typ der Installationsquelle fest. Wird\n"
        "                         akzeptiert und ignoriert: Der Typ ergibt sich aus\n"
        "                         --source.\n"
        "\n"
        "    --no-space-check     Übersprang die Prüfung des freien Speicherplatzes. Wird\n"
        "                         akzeptiert und ignoriert.\n"
        "\n"
        "    --add-source         Fügte eine weitere Paketquelle hinzu. Wird akzeptiert\n"
        "                         und ignoriert.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Listete die Typen weiterer Paketquellen auf. Wird\n"
        "                         akzeptiert und ignoriert.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Listete die weiteren Paketquellen auf. Wird akzeptiert\n"
        "                         und ignoriert.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Erlaubte die Installation von Kernel-Paketen. Wird\n"
        "                         akzeptiert und ignoriert.\n"
        "\n"
        "    --install-system-only\n"
        "                         Installierte nur die Pakete des Betriebssystems. Wird\n"
        "                         akzeptiert und ignoriert.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Verhinderte Upgrades auf neue Hauptversionen. Wird\n"
        "                         akzeptiert und ignoriert.\n"
        "\n"
        "    --reinstall-patch    Installierte den neuesten Patch erneut. Wird akzeptiert\n"
        "                         und ignoriert.\n"
        "\n"
        "    --repatch            Installierte den neuesten Patch erneut. Wird akzeptiert\n"
        "                         und ignoriert.\n"
        "\n"
        "    --mirror-os          Spiegelte die Releases für ein Betriebssystem. Wird\n"
        "                         akzeptiert und ignoriert.\n"
        "\n";
    // Leads from the option-based help to the command-based one. The next entry, usage_commands,
    // points back with --help-options, so a change to either command line has to be made in both
    // places. In that entry the command names are padded to 10 characters: "list-all" has 8 and
    // gets 2 blanks, "list" has 4 and gets 6.
    messages["usage_end"] =
        "Informationen zur befehlsbasierten Schnittstelle erhalten Sie mit 'installer help'.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Einsatz: installer COMMAND [OPTIONS]\n"
        "\n"
        "Vexon installieren, aktualisieren oder ein Upgrade durchführen.\n"
        "Ohne Angabe eines Befehls startet der Vexon Installer im interaktiven Modus.\n"
        "\n"
        "Befehle:\n"
        "    list      Produkte, Releases, Komponenten oder Voreinstellungen anzeigen\n"
        "    list-all  Alle Produkte und Releases anzeigen\n"
        "    install   Ein Produkt installieren\n"
        "    update    Ein installiertes Produkt aktualisieren\n"
        "    add       Komponenten zu einem installierten Produkt hinzufügen\n"
        "    remove    Komponenten aus einem installierten Produkt entfernen\n"
        "    upgrade   Ein Upgrade eines installierten Produkts durchführen\n"
        "    stop      Einen bereits laufenden Vexon Installer beenden\n"
        "    version   Versionsinformationen des Vexon Installers anzeigen\n"
        "    help      Hilfe zu einem Befehl anzeigen oder alle Befehle auflisten\n"
        "\n"
        "Mit \"installer help COMMAND\" erhalten Sie Informationen zu einem Befehl.\n"
        "Die erweiterte optionsbasierte Schnittstelle zeigt \"installer --help-options\".\n";

    // Command help
    messages["usage_cmd_prefix"] = "Verwendung: installer ";
    // The one-sentence command descriptions end with a full stop and without a newline, unlike the
    // example blocks whose keys end in _tail, which bring their own line breaks.
    messages["usage_cmd_version"] = "Zeigt Versionsinformationen des Vexon Installers an.";
    messages["usage_cmd_help"] =
        "Zeigt die Hilfe zu einem angegebenen Befehl an oder listet alle Befehle auf.";
    messages["usage_cmd_list_all"] =
        "Listet alle Produkte und Releases auf, die in der Installationsquelle verfügbar sind.";
    // The two literals are joined into one line. The blank after "Produkte," at the end of the
    // first piece is needed, or the words would run together.
    messages["usage_cmd_list"] =
        "Listet die für das installierte Betriebssystem verfügbaren Entitäten auf: Produkte, "
        "Releases, Komponenten oder Voreinstellungen.";
    // The numbers mean the same in the examples for list, install and upgrade: %1% is the product
    // ID, %2% the release version and %3% the version ID. With the arguments demo, 2.0 and
    // DEMO_2_0 the last two commands read "list demo 2.0 --components" and "list DEMO_2_0
    // --presets". Numbering lets %2% appear before %1% and be repeated, which plain %s markers
    // would not allow.
    messages["usage_cmd_list_tail"] =
        "Beispiele:\n"
        "  Verfügbare Produkte auflisten:\n"
        "    list\n"
        "  Neueste verfügbare Vexon-Releases mit den Standard-Versionsstufen auflisten:\n"
        "    list %1%\n"
        "  Alle verfügbaren Vexon-Releases auflisten:\n"
        "    list %1% all\n"
        "  Neuestes verfügbares Vorschau-Release von Vexon anzeigen (Stufe 'testing'):\n"
        "    list %1% testing\n"
        "  Komponenten von Vexon %2% auflisten (ausgewählt über Produkt-ID und Version):\n"
        "    list %1% %2% --components\n"
        "  Voreinstellungen von Vexon %2% auflisten (ausgewählt über die Versions-ID):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] =
        "Installiert ein Produkt mit einem bestimmten Satz an Komponenten.";
    // The examples go from no selector at all, which means the recommended components of the
    // newest generally available release, to a tier alone, then product with version, then the
    // version ID. "java horde" shows a list separated by blanks, one of the forms that
    // usage_components describes.
    messages["usage_cmd_install_tail"] =
        "Beispiele:\n"
        "  Den empfohlenen Satz an Komponenten des neuesten allgemein verfügbaren\n"
        "  Vexon-Release installieren:\n"
        "    install\n"
        "  Das neueste verfügbare Vorschau-Release von Vexon installieren:\n"
        "    install testing\n"
        "  Vexon %2% installieren (ausgewählt über die Version):\n"
        "    install %1% %2%\n"
        "  Den vollständigen Satz an Vexon-Komponenten ohne Java-Unterstützung und ohne\n"
        "  Horde-Webmail installieren (Release über die ID ausgewählt):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Führt ein Upgrade eines installierten Produkts durch.";
    // The last example combines the product ID with a tier instead of a version, so the user need
    // not know the newest version number.
    messages["usage_cmd_upgrade_tail"] =
        "Beispiele:\n"
        "  Upgrade auf Vexon %2% (ausgewählt über Produkt-ID und Version):\n"
        "    upgrade %1% %2%\n"
        "  Upgrade auf Vexon %2% (ausgewählt über die Versions-ID):\n"
        "    upgrade %3%\n"
        "  Upgrade auf das neueste verfügbare stabile Vexon-Release:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Aktualisierung eines installierten Produkts.";
    // %1% occurs in the prose and in the command, and one argument fills both places. The
    // restriction in brackets belongs to --panel-only: it applies to that one product, and other
    // services are left alone only as far as possible.
    messages["usage_cmd_update_tail"] =
        "Beispiele:\n"
        "  Neueste verfügbare Updates für alle installierten Produkte installieren:\n"
        "    update\n"
        "  Vexon-Installation aktualisieren:\n"
        "    update %1%\n"
        "  Nur Vexon-Updates installieren und andere von Vexon verwaltete Dienste nach\n"
        "  Möglichkeit nicht aktualisieren (gilt nur für das Produkt '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Fügt einem installierten Produkt Komponenten hinzu.";
    messages["usage_cmd_remove"] = "Entfernt Komponenten aus einem installierten Produkt.";
    // Shared by add and remove, so the wording must not mention either action. PRODUCT stays in
    // capitals because it is the placeholder that usage_product explains.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT muss angegeben werden, sofern nicht nur ein Produkt installiert ist.\n";
    messages["usage_cmd_stop"] = "Beendet einen bereits laufenden Vexon Installer.";
    // The blanks after each comma bring the examples to the same column, 18 characters after the
    // indent: "Release-Version," has 16 and gets 2, "Produkt-ID," has 11 and gets 7. The value
    // 'all' is no tier but switches the tier filter off.
    messages["usage_selector"] =
        "Jeder SELECTOR ist einer der folgenden Werte:\n"
        "  Produkt-ID,       z. B. '%1%'\n"
        "  Versionsstufe,    z. B. 'stable' oder 'all' für keinen Stufenfilter\n"
        "  Release-Version,  z. B. '%2%'\n"
        "  Versions-ID,      z. B. '%3%'\n"
        "\n"
        "Mit dem Befehl 'list' können Sie prüfen, welche Selektoren gültig sind.\n";
    // The three forms select the same two components: the option repeated, values separated by
    // blanks, and values separated by a comma. COMPONENTS is the placeholder used in the command
    // help and is therefore not translated.
    messages["usage_components"] =
        "Optionen, die COMPONENTS akzeptieren, nehmen mehrere Werte an.\n"
        "Alle folgenden Verwendungsbeispiele sind gültig:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT ist ein Selektor für die Produkt-ID, z. B. '%1%'.\n"
        "Mit dem Befehl 'list' können Sie prüfen, welche Produkt-IDs gültig sind.\n";
    // Has no newline at the end, unlike the three explanations before it, so the line break after
    // it must come from the code that prints it.
    messages["usage_verbose"] =
        "Um die vollständige Liste der verfügbaren Optionen anzuzeigen, fügen Sie der "
        "Befehlszeile '--verbose' oder '-v' hinzu.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Befehlsoptionen";
    // The group headings carry neither a colon nor a newline; punctuation and spacing around them
    // are left to the printing code.
    messages["usage_hdr_general_opts"] = "Allgemeine Optionen";
    messages["usage_hdr_download_opts"] = "Download-Optionen";
    messages["usage_hdr_proxy_opts"] = "Proxy-Optionen";
    messages["usage_hdr_skip_opts"] = "Optionen zum Abschalten bestimmter Verhaltensweisen";
    messages["usage_hdr_env_opts"] =
        "Optionen zum Überschreiben der erkannten Betriebssystemumgebung";
    // The descriptions of single options are phrases without a closing full stop or newline, and
    // they are split only in the source. A new one should keep to that form, so that indenting and
    // wrapping can be applied evenly.
    messages["usage_opt_source"] =
        "Installationsquelle: eine Spiegel-URL oder ein absoluter Pfad zu einem Verzeichnis mit "
        "der Top-Level-Datei products.inf3";
    messages["usage_opt_target"] = "Verzeichnis zum Speichern temporär heruntergeladener Dateien";
    // Counts repeated attempts, not downloads as a whole, which matches the wording of
    // --download-retry-count in the option-based help.
    messages["usage_opt_tries"] = "Maximale Anzahl der Wiederholungen bei Downloads";
    messages["usage_opt_ext"] = "URL des Endpunkts des Vexon-Erweiterungskatalogs";
    messages["usage_opt_proxy_host"] = "Domänenname oder IP-Adresse des HTTP(S)-Proxyservers";
    messages["usage_opt_proxy_port"] = "Portnummer des Proxyservers";
    messages["usage_opt_proxy_user"] = "Benutzername für den Proxyserver";
    messages["usage_opt_proxy_pass"] = "Passwort des Benutzers für den Proxyserver";
    messages["usage_opt_skip_examine"] =
        "Skripte zur Prüfung der Umgebung und des Produktzustands nicht ausführen";
    // With this option package signatures are not verified, so nothing confirms the origin of a
    // package. The wording must keep the "nicht", as these descriptions say what is switched off.
    messages["usage_opt_skip_gpg"] = "GPG-Signaturen der Pakete nicht überprüfen";
    messages["usage_opt_skip_cleanup"] = "Paket-Repositorys beim Beenden nicht bereinigen";
    messages["usage_opt_no_self_upgrade"] =
        "Dem Vexon Installer kein Selbst-Upgrade und kein Selbst-Downgrade erlauben";
    messages["usage_opt_help"] = "Diese Hilfemeldung anzeigen";
    // The same rule as for --enable-xml-output in the other interface: the exit code remains zero
    // and errors appear inside the XML.
    messages["usage_opt_xml"] =
        "Ausgabe als XML formatieren. In diesem Modus ist der Exit-Code immer null, und alle "
        "Fehler werden als Teil des XML gemeldet";
    // Describes two ways of running a change together with --xml. With this option the change
    // stays in the foreground and its result is reported. Without it the change goes on in the
    // background once the document has reported its start, so that document is no proof of success
    // and the outcome has to be queried.
    messages["usage_opt_no_daemon"] =
        "Mit --xml wird eine Änderung im Vordergrund ausgeführt und ihr Ergebnis gemeldet. Ohne diese Option läuft eine Änderung mit --xml im Hintergrund, sobald ihr Dokument meldet, dass sie begonnen hat; verfolgen Sie sie mit 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Ausführlichkeit der Protokolldatei maximieren";
    messages["usage_opt_truncate_log"] =
        "Protokolldatei bei jedem Start des Vexon Installers leeren";
    messages["usage_opt_separate_log"] =
        "Bei jedem Start des Vexon Installers eine neue Protokolldatei verwenden";
    messages["usage_opt_email"] =
        "E-Mail-Adresse, an die nach Abschluss des Vexon Installers ein Bericht gesendet wird";
    messages["usage_opt_verbose"] = "Ausführlichere Hilfemeldung ausgeben";
    // Changes what the help of a command prints: a list of options for programs instead of the
    // text for people.
    messages["usage_opt_completion"] =
        "Statt der Hilfemeldung zu einem Befehl eine maschinenlesbare Liste der Optionen ausgeben";
    messages["usage_opt_override_os_name"] = "Erkannten Namen des Betriebssystems überschreiben";
    messages["usage_opt_override_os_vendor"] =
        "Erkannten Hersteller des Betriebssystems überschreiben";
    messages["usage_opt_override_os_version"] =
        "Erkannte Version des Betriebssystems überschreiben";
    messages["usage_opt_override_os_arch"] =
        "Erkannte Architektur des Betriebssystems überschreiben";
    // The values in quotes have to be typed exactly like this and match those listed for
    // --override-environment.
    messages["usage_opt_override_env"] =
        "Erkannte Umgebung überschreiben (mögliche Werte: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Namen der verfügbaren Installationsvoreinstellungen anzeigen";
    messages["usage_opt_list_components"] =
        "Verfügbare Komponenten und ihren Installationsstatus anzeigen";
    messages["usage_opt_list_options"] =
        "Verfügbare Installationseinstellungen für jede Komponente anzeigen";
    // Nothing is changed on the system with this option. The order of the three verbs follows the
    // order of [I], [U] and [R], so they must be moved together.
    messages["usage_opt_dry_run"] =
        "Den Vorgang nicht tatsächlich ausführen. Stattdessen die Pakete anzeigen, die "
        "installiert, aktualisiert oder entfernt werden, gekennzeichnet mit [I], [U] bzw. [R]";
    // Presets here are what the option-based help calls installation types. The --presets option
    // of the list command is quoted so that the user can find the valid names.
    messages["usage_opt_install_preset"] =
        "Einen vordefinierten Satz an Komponenten installieren. Die verfügbaren Voreinstellungen "
        "zeigt der Befehl 'list' mit der Option '--presets'";
    messages["usage_opt_install_with"] = "Komponenten zur ausgewählten Voreinstellung hinzufügen";
    // The counterpart of the entry before it: one adds components to the preset, this one takes
    // them out. The install examples show it with the preset Full, minus java and horde.
    messages["usage_opt_install_without"] =
        "Komponenten aus der ausgewählten Voreinstellung herausnehmen";
    messages["usage_opt_install_components"] = "Angegebene Komponenten installieren";
    messages["usage_opt_install_options"] =
        "Einstellungen der Produktkomponenten ändern. Die verfügbaren Einstellungen zeigt der "
        "Befehl 'list' mit der Option '--options'";
    messages["usage_opt_update_panel_only"] =
        "Nur Vexon-Pakete aktualisieren und Dienste von Drittanbietern nach Möglichkeit nicht "
        "aktualisieren";
    // One description serves both adding and removing, so it names both actions.
    messages["usage_opt_addremove_components"] = "Angegebene Komponenten hinzufügen oder entfernen";
    // The warning in brackets must stay: stopping in the middle of an installation can leave the
    // system inconsistent. An ordinary stop is different, as stop_held shows, because it waits for
    // the package step to finish.
    messages["usage_opt_stop_terminate"] =
        "Den laufenden Vexon Installer so schnell wie möglich beenden, auch wenn bereits eine "
        "Installation, ein Update oder ein Upgrade läuft (WARNUNG: Dadurch kann das System in "
        "einem inkonsistenten Zustand zurückbleiben)";

    // Downloads and progress
    messages["download_file"] = "Herunterladen der Datei ";
    // The first marker is the current amount and the second the total, as in "(3 von 12) ". The
    // blank at the end separates it from the text that follows.
    messages["download_total_progress"] = "(%s von %s) ";
    // Begins with a blank because it is appended to a line already printed, as in " (Wiederholung
    // 2 von 3)".
    messages["download_retry_progress"] = " (Wiederholung %s von %s)";
    // The first marker takes the reason for the failure and the second the waiting time. The full
    // stop after the first marker is part of this text, so a reason that ends with its own would
    // show two. "Sekunde(n)" covers one second as well as several.
    messages["download_retry"] = "%s. Wird erneut versucht in %s Sekunde(n)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Bei der Prüfung der Komponenten und des Produkts wurde mindestens ein wichtiges Problem "
        "festgestellt:";
    messages["examine_post_results"] = "Ergebnisse der Komponenten- und Produktprüfung:";
    // States the risk but asks nothing. It ends with a newline, so a question can follow on its
    // own line.
    messages["examine_skip_yesno"] =
        "Wenn Sie die Installation oder das Upgrade fortsetzen, ohne die gefundenen\n"
        "Probleme zu beheben, können Ihre Daten beschädigt werden.\n";
    // The blank after the dots keeps the line open, so that a result can be printed right behind
    // it; the next entry does the same.
    messages["check_system_packages"] = "Installierte Pakete werden geprüft... ";
    messages["read_system_packages"] =
        "Informationen über die installierten Pakete werden abgerufen... ";

    // Status and error report
    messages["status_not_locked"] = "Der Vexon Installer wird nicht ausgeführt.";
    messages["status_locked_by_another"] =
        "Der Update-Vorgang wurde von einem anderen Update-Prozess gesperrt.";
    messages["status_daemon_launched"] = "Der Daemon des Vexon-Installers wurde gestartet.";
    messages["status_busy"] = "Eine andere Instanz des Vexon Installers wird bereits ausgeführt.";
    // Names a fixed command to finish the interrupted job. The next entry has the same sentence
    // with %s in place of the command, for cases where another command is needed.
    messages["status_installation_cut"] =
        "Die letzte Installation wurde nicht abgeschlossen. Führen Sie 'deckwright update' aus, um sie abzuschließen.";
    messages["status_installation_cut_by"] =
        "Die letzte Installation wurde nicht abgeschlossen. Führen Sie '%s' aus, um sie abzuschließen.";
    // The marker is the command of the earlier run. The message announces that this run does two
    // jobs, the interrupted one and its own, so a user is not surprised by additional package
    // changes.
    messages["cut_job_finished_too"] =
        "Ein früherer Lauf wurde vor seinem Ende abgebrochen ('%s'): Dieser Lauf schließt dessen Aufgabe zusammen mit der eigenen Änderung ab.";
    // Three markers in this order: the interrupted job, what the source does not offer, and the
    // command to run. If the job were "install X" and the release R were not on offer, the last
    // sentence would still suggest a command that completes as much as this source permits.
    messages["cut_job_unfinishable"] =
        "Die letzte Installation wurde nicht abgeschlossen, und ihre Aufgabe ('%s') kann aus dieser Quelle nicht abgeschlossen werden, die %s nicht anbietet. Geben Sie mit --source eine Quelle an, die es anbietet. Führen Sie '%s' aus, um sie abzuschließen, soweit diese Quelle es erlaubt.";
    // The same text without the final suggestion, so it takes two arguments instead of three. If
    // the wording of one is changed, the other should follow.
    messages["cut_job_unfinishable_elsewhere"] =
        "Die letzte Installation wurde nicht abgeschlossen, und ihre Aufgabe ('%s') kann aus dieser Quelle nicht abgeschlossen werden, die %s nicht anbietet. Geben Sie mit --source eine Quelle an, die es anbietet.";
    // The markers are the record, the reason it cannot be read, and an optional addition. The last
    // one stands directly after the full stop, so an inserted text has to bring its own leading
    // blank, or be empty. The message also explains why a later command may be refused: until the
    // job is finished, a command has to name its release and components.
    messages["cut_record_unreadable"] =
        "Die letzte Installation wurde nicht abgeschlossen, und die Aufzeichnung ihrer Aufgabe (%s) kann nicht gelesen werden: %s. Schließen Sie diese Aufgabe mit dem Befehl ab, der sie begonnen hat, mit ihrem Release und ihren Komponenten (install, upgrade, add oder remove); ein Befehl, der sie nicht nennt, wird bis dahin abgelehnt.%s";
    // Gives the evidence found in the package database when the job itself is not known: first the
    // unfinished packages, then the installed releases. Swapping the two halves in a translation
    // would swap the values as well.
    messages["cut_record_found"] =
        "Die Paketdatenbank zeigt unfertige Pakete: %s; installierte Releases: %s.";
    // The condition at the end matters, since the command is a conclusion and not a recorded fact;
    // the user has to confirm that it was the job.
    messages["cut_record_likely"] =
        "Führen Sie '%s' aus, um sie abzuschließen, falls das die Aufgabe war.";
    // Appears while a stop is being held back. Stopping inside the package step is postponed until
    // the actions after the installation have finished as well.
    messages["stop_held"] =
        "Stopp angefordert: Zuerst werden der Paketschritt und die Aktionen nach der Installation abgeschlossen";
    // Reports the same delay afterwards, in the past tense, for a run in which the stop request
    // came during the package step.
    messages["stop_was_held"] =
        "Während des Paketschritts wurde ein Stopp angefordert und zurückgehalten, bis die Aktionen nach der Installation abgeschlossen waren.";
    // Makes clear that the stop did not undo anything: the changes were already applied when it
    // took effect.
    messages["stop_after_changes"] =
        "Die Änderungen wurden übernommen; der Stopp wurde erst danach wirksam.";
    messages["error_sys_stable"] = "Es wurden nicht alle Pakete installiert.";
    // The error_sys texts describe the state of the system after a failure and grow in severity:
    // packages are missing, services may be affected and should be checked, or the software may
    // not work. Two further ones cover failures that left the packages alone or changed the
    // bootstrapper only.
    messages["error_sys_unsure"] =
        "Warnung! Es wurden nicht alle Pakete installiert.\n"
        "Prüfen Sie, ob Ihre Systemdienste funktionsfähig sind.";
    messages["error_sys_broken"] =
        "Achtung! Ihre Software ist möglicherweise nicht funktionsfähig.";
    messages["error_sys_unchanged"] = "Es wurde kein Paket geändert.";
    // The marker in brackets gives details of the bootstrapper. The second half tells the user
    // that the product's other packages are as they were before.
    messages["error_sys_only_bootstrapper"] =
        "Nur der Bootstrapper wurde installiert (%s); kein anderes Paket wurde geändert.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Versuchen Sie später erneut, die Pakete zu installieren.";
    messages["error_supp_none"] =
        "Beheben Sie dieses Problem und versuchen Sie erneut, die Pakete zu installieren.";
    // Stands between its two neighbours: the first advises fixing the problem and trying again,
    // this one adds where to look for a solution, and the last gives that place alone.
    messages["error_supp_maybe"] =
        "Beheben Sie dieses Problem und versuchen Sie erneut, die Pakete zu installieren. Unter "
        "https://support.example.com/vexon/ können Sie nach einer Lösung suchen.";
    messages["error_supp_need"] =
        "Unter https://support.example.com/vexon/ können Sie nach einer Lösung suchen.";

    // Console wizard
    messages["wizard_current_settings"] = "Aktuelle Einstellungen:";
    // German readers would expect J for "Ja", so the prompt has to name the letter Y explicitly.
    messages["yesno_retry"] = "Geben Sie Y für Ja und N für Nein ein.";
    messages["message_press_enter"] = "(Drücken Sie die Eingabetaste, um fortzufahren)";
    messages["components_allready_installed"] =
        "Die neueste Version der Produkte und alle ausgewählten Komponenten sind bereits "
        "installiert. Die Installation wird nicht fortgesetzt.";
    // Four markers: product name, newer version, and the two selectors for the command. With Demo,
    // 2.0, demo and 2.0 the ending reads "upgrade demo 2.0", the product-and-version form shown in
    // the upgrade examples. The message also explains why update did not go there: it stays within
    // the installed version.
    messages["update_newer_release_offered"] =
        "Eine neuere Version des Produkts '%s' ist verfügbar: %s. Der Befehl \"update\" bleibt "
        "innerhalb der installierten Version; für ein Upgrade führen Sie den Befehl \"upgrade\" "
        "aus: upgrade %s %s";
    messages["wizard_legend_header"] = "Verfügbare Aktionen:";
    // The letters in brackets come from the English action names and do not match the German
    // words. The user must type the letter shown, so the translation may change the words after
    // the bracket but not the letter.
    messages["wizard_legend_f_forward"] = "(F) Weiter";
    messages["wizard_legend_b_back"] = "(B) Zurück";
    messages["wizard_legend_q_quit"] = "(Q) Installation abbrechen";
    messages["wizard_legend_s_advanced_settings"] = "(S) Erweiterte Einstellungen anzeigen";
    messages["wizard_legend_a_select_all"] = "(A) Alle auswählen";
    messages["wizard_legend_d_deselect_all"] = "(D) Alle abwählen";
    // F is used for three wordings of going forward: plain, with entry of parameters, and without
    // it. The letter is the same, so the text alone tells the user what will happen next.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Weiter und Parameter für alle Komponenten angeben";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Weiter, ohne Parameter anzugeben";
    // Between the two F variants: only parameters without a value are asked for, and those already
    // set are kept.
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Weiter und nur die noch nicht festgelegten Parameter angeben";
    // R likewise has two meanings, set apart by their wording: this one redefines the parameters
    // of every component, the next one just the values entered a moment ago.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Parameter für alle Komponenten neu festlegen";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Die soeben eingegebenen Werte neu festlegen";
    // S stands for the package list here and for the advanced settings above, so the two entries
    // cannot share a page without becoming ambiguous.
    messages["wizard_legend_s_show_packages"] = "(S) Paketliste anzeigen";
    messages["wizard_legend_v_view_page"] = "(V) Ganze Seite anzeigen";
    messages["wizard_prompt_action_retry"] = "Geben Sie eines der Zeichen aus der Legende oben ein";
    // The three retry prompts differ in what they accept: a letter from the legend, a number or a
    // letter, or just a number. A prompt has to match its page, or the user is asked for input
    // that is turned down again. The first prompts for the same cases are further down, without
    // "retry" in their keys.
    messages["wizard_prompt_action_or_number_retry"] =
        "Geben Sie eine Zahl oder das Zeichen einer Aktion aus der Legende oben ein";
    messages["wizard_prompt_number_retry"] =
        "Geben Sie eine Zahl aus der Liste oben ein, um einen Eintrag auszuwählen";
    messages["hello_page_hdr"] =
        "Der Installations- und Upgrade-Assistent von Vexon führt Sie durch\n"
        "den Installations- oder Upgrade-Vorgang.";
    messages["hello_page_body"] =
        "------ WICHTIG ------\n"
        "\n"
        "* Neue Installationen von Produkten sollten nur auf sauberen Servern\n"
        "  durchgeführt werden.\n"
        "\n"
        "* Sichern Sie Ihre Daten, bevor Sie ein Upgrade von Vexon durchführen.\n"
        "\n"
        "* Mit der Verwendung dieses Assistenten stimmen Sie den unter\n"
        "  https://www.example.com/vexon/terms/ beschriebenen Bedingungen sowie der\n"
        "  Endbenutzer-Lizenzvereinbarung von Trelmax zu.\n";
    // The leading blank indents the settings, and the trailing one separates the label from the
    // value printed after it. The other settings lines that expect a value are built alike.
    messages["source_product_source"] = " Produkte installieren von: ";
    messages["source_target_dir"] = " Heruntergeladene Dateien speichern in: ";
    messages["proxy_no_proxy"] = " Keinen Proxy verwenden.";
    // Expects the host and port behind it, while proxy_no_proxy is complete in itself. Host and
    // user lines each have such a counterpart for the case that no proxy or no login is used.
    messages["proxy_proxy_host"] = " Proxy verwenden unter (Host:Port) ";
    messages["proxy_no_auth"] = " Keine Proxy-Authentifizierung verwenden";
    messages["proxy_auth"] = " Am Proxy authentifizieren als Benutzer ";
    messages["settings_download_retries"] =
        " Maximale Anzahl der Wiederholungen beim Herunterladen: ";
    // The first two columns are 29 characters wide and the last has 20; with the two separators a
    // row comes to 80. The longest cell fills its column exactly: a blank, the 27 characters of
    // "--proxy-password <Passwort>" and a blank make 29. A longer translated placeholder would
    // push the separators out of line. Each configuration key is the option name in capitals with
    // underscores, so --proxy-host becomes PROXY_HOST.
    messages["settings_page_body"] =
        "Diese Einstellungen (Speicherort der Produktpakete, Speicherort für\n"
        "heruntergeladene Dateien, Proxy-Einstellungen, Download-Einstellungen) können\n"
        "entweder über Befehlszeilenargumente oder über die Konfigurationsdatei\n"
        "festgelegt werden.\n"
        "\n"
        " Befehlszeile                | Konfigurationsdatei         | Bedeutung\n"
        "-----------------------------+-----------------------------+--------------------\n"
        " --source <URL oder Pfad>    | SOURCE = <URL oder Pfad>    | Installationsquelle\n"
        " --target <Verzeichnis>      | TARGET = <Verzeichnis>      | Downloadverzeichnis\n"
        " --proxy-host <Host>         | PROXY_HOST = <Host>         | Proxy-Domäne/IP\n"
        " --proxy-port <Port>         | PROXY_PORT = <Port>         | Proxy-Portnummer\n"
        " --proxy-user <Benutzer>     | PROXY_USER = <Benutzer>     | Proxy-Benutzer\n"
        " --proxy-password <Passwort> | PROXY_PASSWORD = <Passwort> | Proxy-Passwort\n"
        " --download-retry-count <N>  | DOWNLOAD_RETRY_COUNT = <N>  | max. Wiederholungen\n"
        "\n"
        "Um diese Einstellungen zu ändern, müssen Sie den Installer beenden und mit den\n"
        "neuen Einstellungen neu starten. Einzelheiten zu den Befehlszeilenoptionen\n"
        "erhalten Sie, wenn Sie den Installer mit der Option \"--help-options\"\n"
        "ausführen.\n";
    messages["settings_page_cfg"] = "Speicherort der Konfigurationsdatei des Installers: ";
    // The answer does not decide whether the run goes on: the text says that the installer ends
    // because of the error, and the question only offers to show the settings first. The pieces
    // are joined so that line breaks occur just where \n is written.
    messages["question_show_settings"] =
        "Dies kann an der Installationsquelle, an Ihrer Verbindung oder an den Einstellungen des "
        "Installers liegen.\n"
        "Der Installer wird wegen eines nicht behebbaren Fehlers beendet.\n"
        "Möchten Sie die aktuellen Einstellungen des Installers anzeigen und erfahren, wie Sie "
        "sie ändern können?";
    messages["releases_page_body"] = "Die folgenden Produktversionen sind verfügbar:";
    // The marker is the name of the operating system and sits inside quotation marks, because such
    // a name may contain blanks.
    messages["releases_no_avail"] =
        "Die Installation wird nicht fortgesetzt, weil Ihr Betriebssystem\n"
        "\"%s\" nicht unterstützt wird.\n"
        "\n"
        "Die vollständige Liste der unterstützten Betriebssysteme finden Sie\n"
        "in den Versionshinweisen zu Vexon.\n";
    messages["releases_no_selected"] = "Es wurde keine Produktversion ausgewählt.";
    // First half of a sentence whose second half is the next entry, with the version in between.
    // German puts "installiert" after the object, so the participle belongs to the second half.
    // With version 2.0 it reads "Sie haben die Produktversion 2.0 installiert. Möchten Sie ein
    // Upgrade durchführen?" The blanks at the seam are part of the texts.
    messages["releases_upgrade_request1"] = "Sie haben die Produktversion ";
    messages["releases_upgrade_request2"] = " installiert. Möchten Sie ein Upgrade durchführen?";
    // Takes the product through a marker, whereas components_page_hdr1 below ends in a blank and
    // has the product appended. Changing one style into the other would need a change in the
    // calling code as well.
    messages["insttypes_page_hdr1"] = "Wählen Sie den Installationstyp für %s aus";
    messages["insttypes_page_body"] = "Installationstypen für das Produkt:";
    messages["components_page_hdr1"] = "Liste der Hauptkomponenten für ";
    messages["components_page_body1"] = "Komponenten anzeigen für das Produkt:";
    // Names the product through the marker; the entry after it is the same request without a
    // product.
    messages["components_page_body2"] =
        "Wählen Sie die Komponenten von %s aus, die Sie installieren möchten:";
    messages["components_page_body3"] =
        "Wählen Sie die Komponenten aus, die Sie installieren möchten:";
    // Selected components come first and the total second, as in "3 von 12 Komponenten
    // ausgewählt".
    messages["components_page_num_selected"] = "%s von %s Komponenten ausgewählt";
    messages["components_page_bottom_toggle_components"] =
        "Geben Sie eine Zahl ein, um die entsprechende Komponente an- oder abzuwählen.";
    // A number can do two things on a page with groups: toggle a component or open a group. The
    // sign <+> is what marks a group on the page, so it must be quoted unchanged.
    messages["components_page_bottom_toggle_groups"] =
        "Geben Sie eine Zahl ein, um die entsprechende Komponente an- oder abzuwählen oder die "
        "Gruppe anzuzeigen (gekennzeichnet mit <+>).";
    // This and the next two entries are endings for components_toggle_also or
    // components_group_toggle_also, which break off after "müssen Sie außerdem". They start in
    // lower case and place the verb last, followed by a colon and a blank for the list of
    // components. An example is "müssen Sie außerdem die folgenden Komponenten entfernen: ".
    messages["components_install_also"] =
        "die folgenden Komponenten installieren oder aktualisieren: ";
    messages["components_remove_also"] = "die folgenden Komponenten entfernen: ";
    messages["components_unmark_also"] = "die folgenden Komponenten abwählen: ";
    messages["components_atleast_one"] =
        "Um fortzufahren, müssen Sie mindestens eine Komponente auswählen.";
    // Some components are not removed as a side effect of removing another. The list after the
    // colon names them, and the user has to remove them first.
    messages["components_deny_implicit_remove"] =
        "Um diese Komponente oder Komponentengruppe zu entfernen, müssen Sie zuerst die "
        "Komponenten entfernen, die nicht implizit entfernt werden können: ";
    // Refuses a change to a whole group, since it would break the dependencies of the components
    // listed after the colon. The advice to try the components one by one is a separate entry,
    // components_group_deny_conflict_suggestion.
    messages["components_group_deny_conflict"] =
        "Der Status dieser Komponenten kann nicht umgeschaltet werden, da sonst die "
        "Abhängigkeiten der folgenden Komponenten verletzt würden: ";
    // Ends with a newline, so the list of components starts on a line of its own, unlike the lists
    // that continue directly after a colon.
    messages["need_also_message"] =
        "Die ausgewählten Komponenten erfordern die Installation von Paketen aus den folgenden "
        "Komponenten: \n";
    messages["need_also_remove_message"] =
        "Die ausgewählten Komponenten erfordern das Entfernen von Paketen aus den folgenden "
        "Komponenten: \n";
    // Starts with a blank and a lower-case word because a count is printed before it, as in "3 zur
    // Installation ausgewählte Komponenten erfordern ...".
    messages["options_page_body1"] =
        " zur Installation ausgewählte Komponenten erfordern die Angabe bestimmter "
        "Einstellungen.\n";
    // Counts the components that still need parameters, which can be fewer than the number given
    // before options_page_body1. The next entry asks for the values, and options_page_body4 is the
    // wording for the case that nothing remains to be set.
    messages["options_page_body2"] = "Für %s Komponenten müssen Parameter angegeben werden.\n";
    messages["options_page_body3"] =
        "Legen Sie nun jeden Parameter fest, nach dem Sie gefragt werden.\n";
    messages["options_page_body4"] =
        "Die Parameter für alle Komponenten sind bereits festgelegt.\n";
    // Begins with a newline to set each component's confirmation apart from the lines above it.
    messages["options_page_body5"] =
        "\n"
        "Komponente \"%s\": Alle erforderlichen Parameter sind festgelegt.\n";
    // The first marker is the running number and the second the component, as in "2) Komponente:
    // postfix".
    messages["options_component_heading"] = "%s) Komponente: %s";
    // The key q leaves the pager and returns to the installer; it does not end the installation,
    // unlike Q in the wizard legend. The sentence says so to prevent that mix-up.
    messages["pager_prompt"] =
        "Navigieren Sie mit den Pfeiltasten, mit 'q' kehren Sie zum Installer zurück";
    messages["options_select_all_IPs"] = "Alle IP-Adressen verwenden";
    // The three package pages each begin with a count and differ in the reason: packages that are
    // missing, packages too old for the product, and packages that will be removed.
    messages["packages_page_body_install"] =
        "Es gibt %s Pakete, die für die einwandfreie Funktion des Produkts erforderlich\n"
        "sind und auf Ihrem System nicht gefunden wurden.\n";
    messages["packages_page_body_upgrade"] =
        "Es gibt %s Pakete, für die ein Upgrade erforderlich ist,\n"
        "damit das Produkt installiert werden kann.\n";
    messages["packages_page_body_remove"] =
        "Es gibt %s Pakete, die installiert sind, aber entfernt werden.\n";
    // Uses a noun instead of a verb so that the package name can come last. A German sentence with
    // a participle would need words after the name, which a text meant for appending cannot
    // supply.
    messages["install_remove"] = "Entfernen des Pakets ";
    messages["install_install_package"] = "Installieren des Pakets ";
    messages["install_ok"] = "Die Änderungen wurden erfolgreich übernommen.";
    // The question refers to a build published while this run was installing packages, so
    // accepting it means another round of installation.
    messages["install_again"] =
        "Hinweis: Während der Vexon Installer die Pakete installierte, wurde ein neuer "
        "Produkt-Build veröffentlicht.\n"
        "Möchten Sie ihn installieren?";

    // Messages of a run
    messages["err_send_mail"] =
        "Achtung: Der Installationsbericht konnte nicht per E-Mail gesendet werden.";
    // The file name is appended after the trailing blank, as it is for err_chk_md5 below.
    messages["err_read_prodsinfo"] = "Fehler beim Lesen der Produktinformationen aus der Datei ";
    messages["err_set_proxyvar"] =
        "Warnung: Die Umgebungsvariable http_proxy konnte nicht gesetzt werden.";
    messages["installing_pkglist"] = "Die folgenden Pakete werden installiert:";
    messages["err_no_librpm"] = "Fehler: RPM-Pakete können ohne librpm nicht installiert werden.";
    // The marker is the name of the option. The same fact is explained at length in
    // usage_deprecated: such an option is accepted but has no effect.
    messages["warn_deprecated_option"] =
        "ACHTUNG: Die Befehlszeilenoption \"%s\" ist veraltet und wird ignoriert.";
    messages["err_chk_md5"] = "Fehler beim Berechnen einer Prüfsumme für die Datei ";
    messages["new_build_avail"] = "Warnung: Auf dem Server ist ein neuer Produkt-Build verfügbar.";
    messages["err_no_pagers"] =
        "Warnung: Weder das Dienstprogramm 'less' noch 'more' wurde gefunden.";
    // Introduces components the user did not choose but which the chosen ones need. It ends with
    // the colon and has no newline, so the list has to supply its own separation.
    messages["added_comps_by_deps"] =
        "Die folgenden Komponenten werden installiert, weil die ausgewählten Komponenten sie "
        "benötigen:";
    // Covers two separate reasons in one sentence: a component conflicts with something to be
    // installed, or it needs something to be removed. Both halves are required, as the list that
    // follows does not tell which one applies.
    messages["removed_comps_by_deps"] =
        "Die folgenden Komponenten werden entfernt, weil sie mit den zur Installation "
        "ausgewählten Komponenten in Konflikt stehen oder die zum Entfernen ausgewählten "
        "Komponenten benötigen:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Für die Abhängigkeit \"%s\"\n"
        "wurden keine geeigneten Lösungen gefunden.\n";
    // The order is package, requested version, installed version. For a package foo with 1.0
    // requested and 2.0 present, it says that 1.0 is impossible and that 2.0 is installed.
    // Swapping the last two values would turn the message into its opposite.
    messages["err_pkg_downgrade"] =
        "Für das Paket '%s' kann kein Downgrade auf Version %s durchgeführt werden:\n"
        "  Derzeit ist Version %s installiert.";
    // An unfinished sentence without a full stop. One of the next two entries supplies the reason:
    // a file that both packages contain, or a declared conflict between them. As neither side has
    // a blank at the seam, the code that joins them has to add one.
    messages["err_pkg_clash"] =
        "Die Pakete \"%s\" und \"%s\" können nicht gleichzeitig installiert werden";
    messages["err_pkg_fileconfl"] = "wegen des Konflikts mit der Datei \"%s\"";
    messages["err_pkg_depconfl"] = "weil \"%s\" mit \"%s\" in Konflikt steht.";
    // Heading for lines made from pkg_select_depend. Each of those is indented by four blanks and
    // shows first the dependency and then the package that has it.
    messages["pkg_select_reason"] =
        "Das Paket \"%s\" wurde aufgrund der folgenden Abhängigkeiten ausgewählt:";
    messages["pkg_select_depend"] = "    \"%s\" von \"%s\"";
    messages["deps_report_head"] =
        "Folgendes könnte das Fehlschlagen der Installation verursacht haben:";
    // Used when the report was cut short; the marker is the path of the log that has the remaining
    // problems.
    messages["deps_long_report"] =
        "Es sind noch weitere Probleme aufgetreten. Einzelheiten finden Sie\n"
        "in der Protokolldatei: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Warnung: In der Liste der APT-Quellen wurden CD/DVD-Quellen gefunden.\n"
        "Dadurch kann der Vexon Installer hängen bleiben, wenn APT versucht, etwas von der "
        "CD/DVD zu installieren.";
    // The trailing blank leaves the cursor on the same line for the input.
    messages["retype_password"] = "Passwort erneut eingeben: ";
    messages["user_canceled"] = "Vom Benutzer unterbrochen";
    // The marker is the address to open. The two-blank indent is the same as that of
    // webinterface_certificate_fingerprint, so the fingerprint lines up beneath the address when
    // both are shown.
    messages["goto_webinterface_url"] =
        "\n"
        "Die Weboberfläche ist jetzt gestartet.\n"
        "  Öffnen Sie %s in Ihrem Browser.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Der Vexon Installer wurde wegen längerer Inaktivität geschlossen.";
    messages["ask_customer_feedback"] =
        "Möchten Sie Vexon helfen, bessere Produkte zu entwickeln, und dazu Informationen \n"
        "über aufgetretene Probleme senden, auch über Probleme bei Installation und\n"
        "Upgrade?";
    messages["press_enter_to_exit"] =
        "Drücken Sie die Eingabetaste, um das Programm zu beenden ...";
    messages["confirm_uninstallation"] = "Möchten Sie %s wirklich entfernen?";
    // A heading, phrased as a noun, while the entry before it is the full question for the same
    // product.
    messages["confirm_uninstallation_title"] = "Entfernen von %s";
    // Three markers: the installed version, the newest version it can be upgraded to directly, and
    // the address of the article. The limit in the middle is the main point, because the newest
    // release cannot be reached in one step.
    messages["upgrade_from_not_supported_versions"] =
        "Für %s ist ein Upgrade nur auf %s oder eine frühere Version möglich. Wenn Sie ein "
        "Upgrade auf die neueste Version durchführen möchten, lesen Sie den folgenden Artikel: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 wird von Vexon nicht mehr unterstützt. Wir empfehlen, entsprechend "
        "unserer Lifecycle-Richtlinie (https://www.example.com/vexon/lifecycle-policy/) neuere "
        "Betriebssystemversionen zu verwenden.";
    // The Windows notices from 2008 on come in pairs. The variant for an installed product adds
    // the migration guide, since such a user has data to move; the variant without a product ends
    // after the recommendation. The sentences before that are the same within each pair and should
    // be changed together.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 wird von Vexon nicht mehr unterstützt. Wir empfehlen, entsprechend "
        "unserer Lifecycle-Richtlinie (https://www.example.com/vexon/lifecycle-policy/) neuere "
        "Betriebssystemversionen zu verwenden. Lesen Sie den Migrationsleitfaden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 wird von Vexon nicht mehr unterstützt. Wir empfehlen, entsprechend "
        "unserer Lifecycle-Richtlinie (https://www.example.com/vexon/lifecycle-policy/) neuere "
        "Betriebssystemversionen zu verwenden.";
    // Windows Server 2008 R2 has its own pair and is not covered by the 2008 entries, because the
    // full system name is written into the text instead of being passed as an argument.
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 wird von Vexon nicht mehr unterstützt. Wir empfehlen, "
        "entsprechend unserer Lifecycle-Richtlinie "
        "(https://www.example.com/vexon/lifecycle-policy/) neuere Betriebssystemversionen zu "
        "verwenden. Lesen Sie den Migrationsleitfaden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 wird von Vexon nicht mehr unterstützt. Wir empfehlen, "
        "entsprechend unserer Lifecycle-Richtlinie "
        "(https://www.example.com/vexon/lifecycle-policy/) neuere Betriebssystemversionen zu "
        "verwenden.";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 wird von Vexon nicht mehr unterstützt. Wir empfehlen, "
        "entsprechend unserer Lifecycle-Richtlinie "
        "(https://www.example.com/vexon/lifecycle-policy/) neuere Betriebssystemversionen zu "
        "verwenden. Lesen Sie den Migrationsleitfaden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 wird von Vexon nicht mehr unterstützt. Wir empfehlen, "
        "entsprechend unserer Lifecycle-Richtlinie "
        "(https://www.example.com/vexon/lifecycle-policy/) neuere Betriebssystemversionen zu "
        "verwenden.";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 wird von Vexon nicht mehr unterstützt. Wir empfehlen, "
        "entsprechend unserer Lifecycle-Richtlinie "
        "(https://www.example.com/vexon/lifecycle-policy/) neuere Betriebssystemversionen zu "
        "verwenden. Lesen Sie den Migrationsleitfaden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 wird von Vexon nicht mehr unterstützt. Wir empfehlen, "
        "entsprechend unserer Lifecycle-Richtlinie "
        "(https://www.example.com/vexon/lifecycle-policy/) neuere Betriebssystemversionen zu "
        "verwenden.";
    // The wording equals that of status_not_locked, but the key is separate, so a stop command can
    // be answered differently from a status query without affecting it.
    messages["stop_already_stopped"] = "Der Vexon Installer wird nicht ausgeführt.";
    // Confirms the request and not the end of the process, which may still be completing its
    // package step as described in stop_held.
    messages["stop_sent"] = "Das Beenden des Vexon Installers wurde angefordert.";

    // Further texts
    messages["download_completed"] = "abgeschlossen.";
    // A lower-case fragment like the one before it: the subject, such as a file name, has to be
    // printed first.
    messages["download_done"] = "wurde beendet.";
    messages["download_all_done"] = "Alle Dateien wurden heruntergeladen.";
    // The stage names have no full stop or dots, so they can serve as labels beside a progress
    // display.
    messages["progress_stage_init"] = "Der Vexon Installer wurde gestartet";
    messages["progress_stage_prep"] = "System wird vorbereitet";
    messages["progress_stage_resolv"] = "Paket wird aufgelöst";
    messages["progress_stage_download"] = "Pakete werden heruntergeladen";
    messages["process_apt_get_update"] =
        "Die Indexdateien der Debian-APT-Pakete werden synchronisiert...";
    messages["question_continue"] = "Möchten Sie fortfahren?";
    // The checks run at two points, before and after the installation, and the user needs to see
    // from the text which of them is in progress.
    messages["examine_presetup"] = "System wird vor der Installation geprüft";
    messages["examine_postsetup"] = "System wird nach der Installation geprüft";
    messages["examine_perform"] = "Prüfprogramme für Komponenten und Produkte werden gestartet...";
    messages["releases_reporter_no_updates"] =
        "Es gibt keine Updates. Die installierten Komponenten sind auf dem neuesten Stand.";
    messages["releases_reporter_list_empty"] = "Es gibt keine passenden Produktversionen.";
    // First wording of the three prompts; the matching texts with "retry" in their keys explain
    // more precisely what may be entered after a wrong input.
    messages["wizard_prompt_action"] = "Wählen Sie eine Aktion aus";
    messages["wizard_prompt_action_or_number"] = "Wählen Sie eine Aktion oder eine Zahl aus";
    messages["wizard_prompt_number"] = "Wählen Sie eine Zahl aus";
    // The three source kinds are noun phrases in lower case without punctuation, so they can be
    // placed inside another line. They separate the official server, another network address and
    // local storage.
    messages["source_from_vexon"] = "offizieller Update-Server von Vexon";
    messages["source_from_network"] = "andere Netzwerkadresse";
    messages["source_from_local"] = "lokaler Datenträger";
    messages["settings_page_hdr"] = "Erweiterte Einstellungen";
    messages["releases_page_hdr"] =
        "Wählen Sie die zu installierenden Produkte und ihre Versionen aus";
    messages["insttypes_page_hdr"] = "Wählen Sie den Installationstyp aus";
    messages["components_page_hdr"] = "Liste der Hauptkomponenten";
    // Stops before the verb on purpose: components_install_also, components_remove_also or
    // components_unmark_also completes it. There is no blank at the end, so one has to be inserted
    // when they are joined. The next entry is the same for several components.
    messages["components_toggle_also"] =
        "Um diese Komponente an- oder abzuwählen, müssen Sie außerdem";
    messages["components_group_toggle_also"] =
        "Um diese Komponenten an- oder abzuwählen, müssen Sie außerdem";
    // The question that closes the sentence about additional changes. "Dies" refers to the list
    // printed before it, so it makes sense only after that list.
    messages["components_install_remove_them"] = "Möchten Sie dies tun?";
    messages["components_group_deny_conflict_suggestion"] =
        "Versuchen Sie stattdessen, die Komponenten einzeln an- oder abzuwählen.";
    messages["options_page_hdr"] = "Festlegen der Komponentenparameter";
    messages["packages_page_hdr"] = "Vorbereiten des Systems für die Produktinstallation";
    messages["packages_no_reqpackages"] = "Es müssen keine Pakete installiert werden.";
    messages["install_start"] = "Änderungen werden auf das System angewendet";
    messages["checking_comps_status"] = "Installierte Produktkomponenten werden ermittelt.";
    messages["checking_deps"] = "Es wird geprüft, ob die Paketabhängigkeiten aufgelöst sind.";
    messages["installling_pkgs"] = "Pakete werden installiert";
    messages["searching_need_pkgs"] = "Die erforderlichen Pakete werden gesucht.";
    // Cancels the removal and keeps the product; the noun comes first so that it is not read as
    // "remove".
    messages["cancel_uninstallation"] = "Entfernen abbrechen";
    messages["download_ext_catalog_feed"] = "Feed des Erweiterungskatalogs wird heruntergeladen...";
    messages["comps_no_options"] = "Keine der Komponenten hat Installationseinstellungen.";
    // The marker is the number of the process that holds the lock. The user gets two ways out:
    // wait and query what it is doing, or stop it.
    messages["status_locked_holder"] =
        "Die Sperre wird von Prozess %s gehalten. Warten Sie, bis er endet ('deckwright --query-status' zeigt, was er gerade tut), oder führen Sie 'deckwright stop' aus, um ihn zu beenden.";
    // A separate text for the case that the web wizard holds the lock while installing nothing.
    // Waiting would not help there, since the wizard is waiting for its user, so the advice is to
    // finish or leave it in the browser.
    messages["status_locked_holder_web"] =
        "Die Sperre wird vom Web-Assistenten (Prozess %s) gehalten, der gerade nichts installiert. Schließen Sie ihn im Browser ab oder verlassen Sie ihn, oder führen Sie 'deckwright stop' aus, um ihn zu beenden.";
    // Lets the user compare the certificate shown by the browser with the one the installer uses,
    // before typing a password.
    messages["webinterface_certificate_fingerprint"] =
        "  SHA-256-Fingerabdruck des Zertifikats der Weboberfläche: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon kann nicht unter Windows für Arbeitsplatzrechner installiert werden. Laden Sie den "
        "Vexon Installer herunter und führen Sie ihn auf einem physischen oder virtuellen Server "
        "mit einem unterstützten Windows Server-Betriebssystem aus. Die Liste der unterstützten "
        "Windows Server-Betriebssysteme finden Sie in der Lifecycle-Richtlinie von Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The two choices differ in scope: this one changes the set of components, the next one
    // installs the newest available update.
    messages["releases_add_remove_components"] = "Komponenten hinzufügen/entfernen";
    messages["releases_install_latest_update"] = "Neuestes verfügbares Update installieren";
    messages["usage_opt_list_sources"] = "Konfiguration der Paketverwaltung des Systems anzeigen";
    // The first marker is the feed that was found in the old format, the second the one used in
    // its place, so the order must be kept.
    messages["old_format_api_ext_catalog_feed"] =
        "Der Feed %s des Erweiterungskatalogs hat das alte Format, stattdessen wird das neue "
        "Format %s verwendet";
    // The marker is the machine whose panel was updated. The subject must stay on one line,
    // because a line break would end the header field in a mail.
    messages["email_notification_subject_ok"] = "Das Panel auf %s wurde erfolgreich aktualisiert";
    messages["email_notification_subject_err"] =
        "Beim Aktualisieren des Panels auf %s sind Fehler aufgetreten";
    // Repeats the subject's sentence and adds the note about the attached log, so the body also
    // makes sense without the subject. The success and error texts form pairs and should be
    // changed together.
    messages["email_notification_body_ok"] =
        "Das Panel auf %s wurde erfolgreich aktualisiert. Die Protokolldatei finden Sie im Anhang.";
    messages["email_notification_body_err"] =
        "Beim Aktualisieren des Panels auf %s sind Fehler aufgetreten. Die Protokolldatei finden "
        "Sie im Anhang.";
    messages["downloading_pkgs"] = "Paketdateien werden heruntergeladen";
    // The status labels end with a blank, as the message or the current step is printed directly
    // behind them. The colon belongs to the labels that are incomplete without such a value, while
    // the one for a finished run is a sentence of its own.
    messages["status_label_failed"] = "Deckwright fehlgeschlagen: ";
    messages["status_label_finished"] = "Deckwright beendet. ";
    messages["status_label_overall"] = "Gesamtfortschritt: ";
    messages["status_label_step"] = "Aktueller Schritt: ";
}
