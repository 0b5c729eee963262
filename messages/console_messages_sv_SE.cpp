/*
 * Stores the Swedish wording in the caller's map by plain assignment under fixed keys, with no
 * branch, lookup or return value; a key that is already set is overwritten and one not named here
 * keeps what it had. Some texts are whole messages, others are pieces of a sentence whose leading
 * or trailing space, or missing full stop, shows where a value or another piece joins on. Two
 * kinds of placeholder occur: plain %s, which is matched by position, and numbered %1% to %3%,
 * which can be moved or repeated. A reworded text must therefore keep its %s count and order, its
 * numbered marks and its outer spaces. Adjacent literals are joined without a separator, so a
 * space or \n at the seam has to stand inside the quotes.
 */
#include "messages/MessageSets.h"

// Swedish console messages: the help pages, progress, status and report
// lines and the console wizard. Option names, command words, example command
// lines and the legend letters stay as the program reads them.
void fill_console_messages_sv_SE(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Användning: installer [OPTIONS]\n"
        "\n"
        "Kör Vexon Installer utan alternativ för att starta det som en interaktiv guide.\n"
        "\n";
    // The option sections share one hand-made layout: one space before the heading, four before an
    // option, and the description starting after 25 characters. An option with its argument fits
    // beside its description up to 19 characters, since 4 + 19 leaves two blanks; "--target <dir>"
    // has 14 and fits, "--source <URL eller sökväg>" has 27 and takes its own line. Each section
    // closes with an empty line so that the next can be printed straight after it.
    messages["usage_download"] =
        " Nerladdningsalternativ:\n"
        "\n"
        "    --source <URL eller sökväg>\n"
        "                         Installationskällan: URL:en till en spegel av\n"
        "                         produktpaketen, eller den absoluta sökvägen till en lokal\n"
        "                         katalog som innehåller en kopia av den (katalogen med\n"
        "                         filen products.inf3 på översta nivån). Exempel:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       Katalogen där nerladdade filer sparas. Som standard\n"
        "                         katalogen quindarel i din hemkatalog.\n"
        "\n"
        "    --download-retry-count <nummer>\n"
        "                         Hur många gånger en misslyckad nerladdning görs om\n"
        "                         (3 som standard).\n"
        "\n";
    // The port default is written into the sentence rather than filled in, like the retry count of
    // 3 and the target directory in the download section. If such a default changes in the
    // program, the sentence has to be edited by hand.
    messages["usage_proxy"] =
        " Alternativ för proxyserver:\n"
        "\n"
        "    --proxy-host <värd>  Domännamnet eller IP-adressen till den proxyserver\n"
        "                         som filerna laddas ner genom.\n"
        "\n"
        "    --proxy-port <port>  Proxyserverns portnummer (3128 som standard).\n"
        "\n"
        "    --proxy-user <användare>\n"
        "                         Användarnamnet för autentisering på proxyservern.\n"
        "\n"
        "    --proxy-password <lösenord>\n"
        "                         Lösenordet för autentisering på proxyservern.\n"
        "\n";
    // The order rule in the first entry matters because the release options say nothing about
    // which product they mean: they apply to the product chosen before them. Under --tier, the
    // listed default types and the sample "stable,testing" are input values, so they stay in
    // English with no space after the comma.
    messages["usage_selectors"] =
        " Alternativ för att välja en produkt och dess version:\n"
        "\n"
        "    --select-product-id <produkt-ID>\n"
        "                         Väljer den produkt som de efterföljande alternativen\n"
        "                         gäller. Ordningen spelar roll: alternativet måste stå\n"
        "                         före --select-release-id, --select-release-latest och\n"
        "                         --select-release-current.\n"
        "\n"
        "    --select-release-id <versions-ID>\n"
        "                         Väljer den produktversion som har det angivna ID:t.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Väljer produktens senaste tillgängliga version.\n"
        "\n"
        "    --select-release-current\n"
        "                         Väljer produktens installerade version.\n"
        "\n"
        "    --tier <versionstyper>\n"
        "                         Visar bara versionerna av de angivna versionstyperna.\n"
        "                         Skilj flera versionstyper åt med kommatecken, t ex.:\n"
        "                         stable,testing. Som standard visas bara de senaste\n"
        "                         versionerna av typerna stable,release,current och den\n"
        "                         installerade versionen.\n"
        "\n"
        "    --all-versions       Visar alla versioner av produkterna, oavsett\n"
        "                         versionstyp.\n"
        "\n";
    // The two ways to choose components differ in how they take values: a type name stands for a
    // predefined set, while --install-component takes one ID and is repeated for more. Two
    // components thus need the option twice. --set-option needs its name and value joined by "="
    // and applies to the product already selected.
    messages["usage_install"] =
        " Alternativ för installation av produkt och komponenter:\n"
        "\n"
        "    --installation-type <typnamn>\n"
        "                         Installerar den valda versionen med den angivna\n"
        "                         installationstypen (en fördefinierad uppsättning\n"
        "                         komponenter). Använd --show-installation-types för att\n"
        "                         visa typerna.\n"
        "\n"
        "    --install-component <komponent-ID>\n"
        "                         Installerar den angivna komponenten. Upprepa\n"
        "                         alternativet för att installera flera komponenter.\n"
        "\n"
        "    --set-option <inställningsnamn>=<inställningsvärde>\n"
        "                         Ger en komponentinställning för den valda produkten\n"
        "                         det angivna värdet.\n"
        "\n";
    // Removal of single components repeats the option once per ID, as installation does.
    // --remove-everything takes no argument, so its reach is set wholly by the product selected
    // earlier on the command line.
    messages["usage_remove"] =
        " Alternativ för borttagning av produkt och komponenter:\n"
        "\n"
        "    --remove-component <komponent-ID>\n"
        "                         Tar bort den angivna komponenten. Upprepa alternativet\n"
        "                         för att ta bort flera komponenter.\n"
        "\n"
        "    --remove-everything  Tar bort den valda produkten med alla dess komponenter.\n"
        "\n";
    // One option covers two outcomes, and the selected version decides between them: the installed
    // components are updated within the product, or upgraded when another version has been
    // selected. Both verbs must stay in the description, since the later help texts treat update
    // and upgrade as separate commands.
    messages["usage_upgrade"] =
        " Alternativ för uppdatering och uppgradering av en produkt:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Uppdaterar de installerade komponenterna i den valda\n"
        "                         produkten, eller uppgraderar dem till den valda\n"
        "                         versionen.\n"
        "\n";
    // The heading speaks of warnings, but the option leaves out the checks themselves, so nothing
    // is examined before the installation. The wording has to keep that consequence visible.
    messages["usage_no_warn"] =
        " Alternativ för att undertrycka varningar:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Kör inte komponent- och produktkontrollerna före\n"
        "                         installationen.\n"
        "\n";
    // The letters [I], [U] and [R] stand for install, upgrade and remove and are not adapted to
    // the Swedish verbs, because they describe marks in the program's output. --show-options has
    // no effect described on its own: it adds settings to one of the two component listings named
    // in its text.
    messages["usage_list"] =
        " Alternativ för att visa vad som finns i installationskällan:\n"
        "\n"
        "    --show-releases      Visar de senaste versionerna av de produkter som kan\n"
        "                         installeras.\n"
        "\n"
        "    --show-all-releases  Visar alla produkter och deras versioner i\n"
        "                         installationskällan.\n"
        "\n"
        "    --show-os-list       Visar de operativsystem som den valda versionen\n"
        "                         stöder.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Visar installationstyperna för den valda versionen.\n"
        "\n"
        "    --show-components    Visar komponenterna i den valda versionen och deras\n"
        "                         status.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Visar de installerade komponenter som kan uppdateras\n"
        "                         eller uppgraderas.\n"
        "\n"
        "    --show-options       Visar även inställningarna för varje komponent. Används\n"
        "                         bara med --show-components eller\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Installerar ingenting: visar de paket som skulle\n"
        "                         installeras, uppgraderas eller tas bort, märkta med\n"
        "                         [I], [U] respektive [R].\n"
        "\n";
    // "BUSY:" and "query_busy" are quoted output that a script can compare against, so they must
    // match the program letter for letter. Since the exit code is 0 whether or not another run
    // holds the lock, a script has to read the output to tell the two cases apart. The same goes
    // for XML mode, where errors appear only in the document.
    messages["usage_automation"] =
        " Alternativ för samverkan med annan programvara och automatiska uppdateringar:\n"
        "\n"
        "    --enable-xml-output  Skriver resultat och fel i XML-format. I det här läget\n"
        "                         är slutkoden alltid noll: fel rapporteras i\n"
        "                         XML-utdata.\n"
        "\n"
        "    --query-status       Talar om ifall Vexon Installer körs: medan en annan körning\n"
        "                         håller låset svarar det \"BUSY:\" (med\n"
        "                         --enable-xml-output statusen \"query_busy\"), annars hur\n"
        "                         den senaste körningen slutade. Slutkoden är 0 i båda\n"
        "                         fallen.\n"
        "\n"
        "    --check-updates      Kontrollerar om det finns uppdateringar för de\n"
        "                         installerade produkterna.\n"
        "\n"
        "    --no-daemon          Med --enable-xml-output körs installationen i\n"
        "                         förgrunden i stället för i bakgrunden.\n"
        "\n";
    // The certificate file has to hold both the certificate and its private key, so the text names
    // the two together. The entries for plain HTTP and for the background mode each carry a
    // warning about passwords or the one-time link; shortening them would drop what the user must
    // know before choosing the option.
    messages["usage_web"] =
        " Alternativ för webbgränssnittet:\n"
        "\n"
        "    --web-interface      Startar den webbaserade installationsguiden.\n"
        "\n"
        "    --ssl-cert <fil.pem>\n"
        "                         Filen med SSL-certifikatet och den privata nyckeln\n"
        "                         som skyddar anslutningarna till den webbaserade\n"
        "                         guiden.\n"
        "\n"
        "    --without-ssl        Visar den webbaserade guiden över vanlig HTTP, utan\n"
        "                         kryptering. Lösenord som skickas till den kan då\n"
        "                         snappas upp.\n"
        "\n"
        "    --service-mode       Startar den webbaserade guiden i bakgrunden och\n"
        "                         skriver ut länken som öppnar den utan roots lösenord.\n"
        "                         Länken fungerar en gång: håll den för dig själv tills\n"
        "                         du har använt den.\n"
        "\n";
    // Each option replaces one detected property and leaves the others as detected, so overriding
    // the version alone keeps the detected name, vendor and architecture. The quoted environment
    // values are typed by the user exactly as shown and cannot be translated.
    messages["usage_override"] =
        " Alternativ för att åsidosätta den identifierade operativsystemmiljön:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Använder det angivna operativsystemnamnet i stället\n"
        "                         för det identifierade.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Använder den angivna operativsystemleverantören i\n"
        "                         stället för den identifierade.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Använder den angivna operativsystemversionen i stället\n"
        "                         för den identifierade.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Använder den angivna arkitekturen i stället för den\n"
        "                         identifierade.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Använder den angivna miljön i stället för den\n"
        "                         identifierade: 'dedicated' eller 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Alternativ för det interaktiva konsolgränssnittet:\n"
        "\n"
        "    --no-clear           Rensar inte skärmen mellan konsolguidens sidor.\n"
        "\n";
    // The closing sentence of each entry tells that the choice outlives the current run. Without
    // it a reader could take the option for a setting that has to be given each time.
    messages["usage_feedback"] =
        " Alternativ för återkoppling:\n"
        "\n"
        "    --enable-feedback    Låter Vexon Installer skicka rapporter om problem med\n"
        "                         installation och uppdatering. Valet gäller alla\n"
        "                         senare åtgärder.\n"
        "\n"
        "    --disable-feedback   Hindrar Vexon Installer från att skicka rapporter om\n"
        "                         problem. Valet gäller alla senare åtgärder.\n"
        "\n";
    // The two log options differ in what survives: --truncate-log empties the one file at each
    // start, so only the latest run remains, while --separate-log starts another file and leaves
    // the earlier ones. Their descriptions must not be merged.
    messages["usage_logging"] =
        " Alternativ för loggning:\n"
        "\n"
        "    --notify-email <e-post>\n"
        "                         Skickar loggen till den angivna e-postadressen när\n"
        "                         Vexon Installer är klart.\n"
        "\n"
        "    --truncate-log       Tömmer loggfilen varje gång Vexon Installer startar.\n"
        "\n"
        "    --separate-log       Skriver en ny loggfil varje gång Vexon Installer\n"
        "                         startar.\n"
        "\n"
        "    --debug              Skriver detaljerad felsökningsinformation i loggen.\n"
        "\n";
    // The short and the long help cross here: --usage and --help lead to the page of the command
    // interface, while --help-options shows this page of options. The command page points back the
    // other way in its last line.
    messages["usage_help"] =
        " Alternativ för att få information om Vexon Installer:\n"
        "\n"
        "    --version            Visar Vexon Installer-versionen.\n"
        "\n"
        "    --usage, --help      Visar kommandona i det kommandobaserade gränssnittet.\n"
        "\n"
        "    --help-options       Visar den här hjälpsidan.\n"
        "\n";
    // The two entries are not alike. The first is accepted and does nothing, while
    // --install-everything still installs all components and only has a recommended replacement,
    // which is why it does not stand among the ignored options below.
    messages["usage_obsolete"] =
        " Föråldrade alternativ:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Godtas för kompatibilitetens skull; har ingen verkan.\n"
        "\n"
        "    --install-everything\n"
        "                         Installerar alla komponenter i den valda versionen.\n"
        "                         Använd --installation-type i stället.\n"
        "\n";
    // Every entry here first says in the past tense what the option did and then that it is
    // accepted and ignored. The tense carries the meaning: in the present tense the option would
    // seem to work still. An old script that passes one of them is not refused, but gets no result
    // from it.
    messages["usage_deprecated"] =
        " Ogillade och ignorerade alternativ:\n"
        "\n"
        "    --source-type        Angav typen av installationskälla. Godtas och\n"
        "                         ignoreras: typen följer av --source.\n"
        "\n"
        "    --no-space-check     Hoppade över kontrollen av ledigt diskutrymme. Godtas\n"
        "                         och ignoreras.\n"
        "\n"
        "    --add-source         Lade till en extra paketkälla. Godtas och ignoreras.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Visade typerna av extra paketkällor. Godtas och\n"
        "                         ignoreras.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Visade de extra paketkällorna. Godtas och ignoreras.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Tillät installation av kärnpaket. Godtas och\n"
        "                         ignoreras.\n"
        "\n"
        "    --install-system-only\n"
        "                         Installerade bara operativsystemets paket. Godtas\n"
        "                         och ignoreras.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Förhindrade uppgraderingar till nya huvudversioner.\n"
        "                         Godtas och ignoreras.\n"
        "\n"
        "    --reinstall-patch    Installerade om den senaste korrigeringen. Godtas och\n"
        "                         ignoreras.\n"
        "\n"
        "    --repatch            Installerade om den senaste korrigeringen. Godtas och\n"
        "                         ignoreras.\n"
        "\n"
        "    --mirror-os          Speglade versionerna för ett operativsystem. Godtas\n"
        "                         och ignoreras.\n"
        "\n";
    // Closes the page of options and therefore ends in a single line break, without the empty line
    // that the sections before it use to keep apart.
    messages["usage_end"] =
        "Se 'installer help' för information om det kommandobaserade gränssnittet.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Användning: installer COMMAND [OPTIONS]\n"
        "\n"
        "Installera, uppdatera eller uppgradera Vexon.\n"
        "Om inget kommando anges startar Vexon Installer i interaktivt läge.\n"
        "\n"
        "Kommandon:\n"
        "    list      Visa tillgängliga produkter, versioner, komponenter eller "
        "förinställningar\n"
        "    list-all  Visa alla produkter och versioner\n"
        "    install   Installera en produkt\n"
        "    update    Uppdatera en installerad produkt\n"
        "    add       Lägg till komponenter i en installerad produkt\n"
        "    remove    Ta bort komponenter från en installerad produkt\n"
        "    upgrade   Uppgradera en installerad produkt\n"
        "    stop      Stoppa en Vexon Installer som redan körs\n"
        "    version   Visa versionsinformation för Vexon Installer\n"
        "    help      Visa hjälp för ett angivet kommando eller visa alla kommandon\n"
        "\n"
        "Se 'installer help KOMMANDO' för mer information om ett visst kommando.\n"
        "Se 'installer --help-options' för det utökade alternativbaserade gränssnittet.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Användning: installer ";
    // The one-sentence command descriptions carry no line break, so whatever prints them has to
    // add it. This lets the same sentence stand in running help or in a list. Longer examples are
    // kept under separate keys ending in _tail, which do bring their own line breaks.
    messages["usage_cmd_version"] = "Visa versionsinformation för Vexon Installer.";
    messages["usage_cmd_help"] = "Visa hjälp för ett givet kommando eller visa alla kommandon.";
    messages["usage_cmd_list_all"] =
        "Visa alla produkter och versioner som finns i installationskällan.";
    messages["usage_cmd_list"] =
        "Visa vad som finns tillgängligt för det installerade operativsystemet: produkter, "
        "versioner, komponenter eller förinställningar.";
    // The numbers have a fixed meaning in all the example texts: %1% is the product ID, %2% the
    // version and %3% the release ID. With the values panel, 18.0 and PANEL_18_0, the component
    // example reads "list panel 18.0 --components" and the preset example "list PANEL_18_0
    // --presets". Swapping two numbers would still print, but give commands that select the wrong
    // thing.
    messages["usage_cmd_list_tail"] =
        "Exempel:\n"
        "  Visa tillgängliga produkter:\n"
        "    list\n"
        "  Visa de senaste tillgängliga Vexon-versionerna av standardtyperna:\n"
        "    list %1%\n"
        "  Visa alla tillgängliga Vexon-versioner:\n"
        "    list %1% all\n"
        "  Visa den senaste tillgängliga förhandsversionen av Vexon (versionstypen 'testing'):\n"
        "    list %1% testing\n"
        "  Visa komponenterna i Vexon %2% (vald efter produkt-ID och version):\n"
        "    list %1% %2% --components\n"
        "  Visa installationens förinställningar i Vexon %2% (vald efter versions-ID):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Installera en produkt med en viss uppsättning komponenter.";
    // The first two examples need no placeholder, since a bare "install" and "install testing"
    // leave the choice of version to the program. In the last one "Full", "java" and "horde" are
    // arguments to be typed, so they keep their spelling, and the two component names are
    // separated by a space after a single --without.
    messages["usage_cmd_install_tail"] =
        "Exempel:\n"
        "  Installera den rekommenderade uppsättningen komponenter från den senaste allmänt\n"
        "  tillgängliga versionen av Vexon:\n"
        "    install\n"
        "  Installera den senaste tillgängliga förhandsversionen av Vexon:\n"
        "    install testing\n"
        "  Installera Vexon %2% (vald efter version):\n"
        "    install %1% %2%\n"
        "  Installera hela uppsättningen Vexon-komponenter utan Java-stöd och Horde-webbpost\n"
        "  (versionen vald efter ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Uppgradera en installerad produkt.";
    // The first two examples reach the same version by different routes: product ID plus version
    // takes two words, the release ID only one. The third names a type instead, so the version it
    // leads to depends on what is available at that moment.
    messages["usage_cmd_upgrade_tail"] =
        "Exempel:\n"
        "  Uppgradera till Vexon %2% (vald efter produkt-ID och version):\n"
        "    upgrade %1% %2%\n"
        "  Uppgradera till Vexon %2% (vald efter versions-ID):\n"
        "    upgrade %3%\n"
        "  Uppgradera till den senaste tillgängliga stabila Vexon-versionen:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Uppdatera en installerad produkt.";
    // Only %1% occurs here, twice: once as a bare argument and once inside quotes to say which
    // product --panel-only applies to. Numbered marks make this repetition possible with a single
    // value; with %s the value would have to be supplied twice.
    messages["usage_cmd_update_tail"] =
        "Exempel:\n"
        "  Installera de senaste tillgängliga uppdateringarna för alla installerade produkter:\n"
        "    update\n"
        "  Uppdatera Vexon-installationen:\n"
        "    update %1%\n"
        "  Installera bara Vexon-uppdateringar och uppdatera om möjligt inte andra tjänster\n"
        "  som Vexon hanterar (gäller bara produkten '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Lägg till komponenter i en installerad produkt.";
    messages["usage_cmd_remove"] = "Ta bort komponenter från en installerad produkt.";
    // One text serves both add and remove. The condition is easy to turn round in translation: the
    // product may be left out only when exactly one is installed. With one installed product its
    // name can be omitted, with two it has to be given.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUKT måste anges om inte bara en produkt är installerad.\n";
    messages["usage_cmd_stop"] = "Stoppa en Vexon Installer som redan körs.";
    // The sample values line up in one column after the longest label, "produktversion,", so a new
    // label that is longer means padding the others again. 'all' is listed beside the version
    // types although it is not one itself: it switches the filtering by type off.
    messages["usage_selector"] =
        "Varje VÄLJARE är något av följande:\n"
        "  produkt-ID,       t ex. '%1%'\n"
        "  versionstyp,      t ex. 'stable', eller 'all' för att inte filtrera på typ\n"
        "  produktversion,   t ex. '%2%'\n"
        "  versions-ID,      t ex. '%3%'\n"
        "\n"
        "Använd kommandot 'list' för att kontrollera vilka väljare som är giltiga.\n";
    // The three sample lines mean the same: a repeated option, values separated by spaces and
    // values separated by a comma all give postfix and dovecot. They are kept as separate lines so
    // that each form can be copied as it stands.
    messages["usage_components"] =
        "Alternativ som tar KOMPONENTER godtar flera värden.\n"
        "Alla följande exempel är giltiga:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // A narrower version of the selector text: here only a product ID is accepted, so %1% is the
    // only mark, and a version or release ID must not be offered as an example.
    messages["usage_product"] =
        "PRODUKT är en väljare för produkt-ID, t ex. '%1%'.\n"
        "Använd kommandot 'list' för att kontrollera vilka produkt-ID som är giltiga.\n";
    // Unlike the paragraphs before it, this text has no line break at its end. The seam between
    // its two literals falls after "över ", and that space keeps the words apart.
    messages["usage_verbose"] =
        "Lägg till '--verbose' eller '-v' på kommandoraden för att se hela listan över "
        "tillgängliga alternativ.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Kommandoalternativ";
    // Group headings are bare phrases, without colon, indentation or line break, so the
    // punctuation and spacing around them are not set here.
    messages["usage_hdr_general_opts"] = "Allmänna alternativ";
    messages["usage_hdr_download_opts"] = "Nerladdningsalternativ";
    messages["usage_hdr_proxy_opts"] = "Proxyalternativ";
    messages["usage_hdr_skip_opts"] = "Alternativ för att stänga av delar av beteendet";
    messages["usage_hdr_env_opts"] =
        "Alternativ för att åsidosätta den identifierade operativsystemmiljön";
    // The option descriptions of the command interface are single lines of text without breaks,
    // padding or final full stop, unlike the hand-aligned pages above. Wrapping and columns cannot
    // come from these strings, so a \n added to one of them would upset whatever layout is put
    // around it.
    messages["usage_opt_source"] =
        "Installationskälla: en spegel-URL eller en absolut sökväg till en katalog som innehåller "
        "filen products.inf3 på översta nivån";
    messages["usage_opt_target"] = "Katalog för tillfälliga nerladdade filer";
    // Counts new attempts, not attempts in total: a value of 3 means the first try and then up to
    // three more. The settings page uses the same wording, so the two should be changed together.
    messages["usage_opt_tries"] = "Högsta antal nya försök vid nerladdning";
    messages["usage_opt_ext"] = "URL:en till slutpunkten för Vexons tilläggskatalog";
    messages["usage_opt_proxy_host"] = "Domännamn eller IP-adress till HTTP(S)-proxyservern";
    messages["usage_opt_proxy_port"] = "Proxyserverns portnummer";
    messages["usage_opt_proxy_user"] = "Användarnamn på proxyservern";
    messages["usage_opt_proxy_pass"] = "Användarens lösenord på proxyservern";
    // This text and those for signatures, cleanup and self-upgrade are worded in the negative
    // because giving the option turns a step off. Dropping the "inte" would reverse the meaning
    // while still reading as correct Swedish.
    messages["usage_opt_skip_examine"] =
        "Kör inte de skript som kontrollerar miljön och produktens tillstånd";
    messages["usage_opt_skip_gpg"] = "Verifiera inte paketens GPG-signaturer";
    messages["usage_opt_skip_cleanup"] = "Städa inte upp paketkatalogerna vid avslut";
    messages["usage_opt_no_self_upgrade"] =
        "Låt inte Vexon Installer uppgradera eller nedgradera sig själv";
    messages["usage_opt_help"] = "Visa det här hjälpmeddelandet";
    // The zero exit code is stated because it changes how a calling script must judge success: it
    // has to look for errors in the XML and cannot rely on the shell's result.
    messages["usage_opt_xml"] =
        "Formatera utdata som XML. I det här läget är slutkoden alltid noll, och alla fel "
        "rapporteras som en del av XML-utdata";
    // Two cases are described. With the option, the change runs in the foreground and the output
    // reports its result. Without it, an XML run may return while the work goes on, and then the
    // document only says that the change has started; the quoted query command is how its progress
    // is followed. The first output must therefore not be presented as the final outcome.
    messages["usage_opt_no_daemon"] =
        "Med --xml körs en ändring i förgrunden och dess resultat rapporteras. Utan det körs en ändring med --xml i bakgrunden när dess dokument säger att den har startat; följ den med 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Gör loggfilen så detaljerad som möjligt";
    messages["usage_opt_truncate_log"] = "Töm loggfilen varje gång Vexon Installer startar";
    messages["usage_opt_separate_log"] = "Använd en ny loggfil varje gång Vexon Installer startar";
    messages["usage_opt_email"] =
        "E-postadress som rapporten skickas till när Vexon Installer är klart";
    messages["usage_opt_verbose"] = "Gör hjälpmeddelandet mer detaljerat";
    // The list replaces the help message instead of being added to it, which is what makes the
    // output usable by another program. The text needs "i stället för" to say so.
    messages["usage_opt_completion"] =
        "Skriv ut en maskinläsbar lista över alternativ i stället för ett kommandos "
        "hjälpmeddelande";
    messages["usage_opt_override_os_name"] = "Ersätt det identifierade operativsystemnamnet";
    messages["usage_opt_override_os_vendor"] =
        "Ersätt den identifierade operativsystemleverantören";
    messages["usage_opt_override_os_version"] =
        "Ersätt den identifierade operativsystemversionen";
    messages["usage_opt_override_os_arch"] =
        "Ersätt operativsystemets identifierade arkitektur";
    messages["usage_opt_override_env"] =
        "Ersätt den identifierade miljön (möjliga värden: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Visa namnen på tillgängliga förinställningar";
    messages["usage_opt_list_components"] =
        "Visa tillgängliga komponenter och deras installationsstatus";
    messages["usage_opt_list_options"] =
        "Visa tillgängliga installationsinställningar för varje komponent";
    // Says first that nothing is carried out, then what is shown. The three marks are the same as
    // under --show-packages, so a change to one of the two descriptions must be repeated in the
    // other.
    messages["usage_opt_dry_run"] =
        "Utför inte åtgärden. Visa i stället de paket som skulle installeras, uppdateras eller "
        "tas bort, märkta med [I], [U] respektive [R]";
    messages["usage_opt_install_preset"] =
        "Installera en fördefinierad uppsättning komponenter. Använd kommandot 'list' med "
        "alternativet '--presets' för att se tillgängliga förinställningar";
    // Adding and subtracting are relative to the chosen preset, while the explicit component list
    // two lines down stands on its own. For a preset of A, B and C, adding D and leaving out B
    // gives A, C and D.
    messages["usage_opt_install_with"] = "Lägg till komponenter i den valda förinställningen";
    messages["usage_opt_install_without"] = "Dra ifrån komponenter från den valda förinställningen";
    messages["usage_opt_install_components"] = "Installera de angivna komponenterna";
    messages["usage_opt_install_options"] =
        "Ändra inställningar för produktkomponenter. Använd kommandot 'list' med alternativet "
        "'--options' för att se tillgängliga inställningar";
    // "Om möjligt" is a needed reservation: other services are left alone where that can be done,
    // but the text does not promise that they stay unchanged.
    messages["usage_opt_update_panel_only"] =
        "Uppdatera bara Vexon-paket och uppdatera om möjligt inte tjänster från tredje part";
    // Shared by the add and remove commands, so it names both actions; wording that suits only one
    // of them would be wrong in the help of the other.
    messages["usage_opt_addremove_components"] = "Lägg till eller ta bort de angivna komponenterna";
    // The warning belongs to ending a run while packages are being changed. An ordinary stop
    // request is described by the stop_held text further down, which lets the package step finish
    // first, so the two descriptions must stay clearly apart.
    messages["usage_opt_stop_terminate"] =
        "Avsluta den Vexon Installer som körs så snart som möjligt, även om en installation, "
        "uppdatering eller uppgradering redan pågår (VARNING: det kan lämna systemet i ett "
        "inkonsekvent tillstånd)";

    // Downloads and progress
    messages["download_file"] = "Laddar ner filen ";
    // The spaces show on which side each counter joins. This one ends in a space and can stand
    // before a line, while the retry counter begins with one and can stand after it, as in "(2 av
    // 7) Laddar ner filen a.rpm (försök 2 av 3)". In both, the current number comes first and the
    // total second.
    messages["download_total_progress"] = "(%s av %s) ";
    messages["download_retry_progress"] = " (försök %s av %s)";
    // Takes the cause first and the waiting time second, for example "Timeout. Försöker igen om 5
    // sekund(er)...". The cause should come without its own full stop, since one follows the mark.
    // The bracketed ending covers both one second and several with a single text.
    messages["download_retry"] = "%s. Försöker igen om %s sekund(er)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Kontrollen av komponenter och produkt hittade minst ett viktigt problem:";
    messages["examine_post_results"] = "Resultat av kontrollen av komponenter och produkt:";
    // Spells out the consequence but asks nothing, although its key speaks of yes and no. The
    // question has to be added after it; question_continue holds one that fits. The final line
    // break puts that question on a line of its own.
    messages["examine_skip_yesno"] =
        "Om du fortsätter installationen eller uppgraderingen utan att åtgärda problemen\n"
        "som hittades kan dina data förstöras.\n";
    // The space after the dots, here and in the next text, leaves the line open so that a result
    // can be written behind it.
    messages["check_system_packages"] = "Söker efter installerade paket... ";
    messages["read_system_packages"] = "Hämtar information om de installerade paketen... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer körs inte.";
    // Speaks of the update action being locked by another process without naming it. The
    // status_locked_holder texts near the end are the fuller form, for when the process number is
    // known.
    messages["status_locked_by_another"] =
        "Uppdateringsåtgärden har låsts av en annan uppdateringsprocess.";
    messages["status_daemon_launched"] = "Vexon Installer-tjänsten har startats.";
    messages["status_busy"] = "En annan instans av Vexon Installer körs redan.";
    // Names a fixed command, while the next key has the same sentence with the command as %s. The
    // second form is for a job that another command has to complete; the quotes around the mark
    // set off the whole command line, which may contain spaces.
    messages["status_installation_cut"] =
        "Den senaste installationen slutfördes inte. Kör 'deckwright update' för att slutföra den.";
    messages["status_installation_cut_by"] =
        "Den senaste installationen slutfördes inte. Kör '%s' för att slutföra den.";
    // The value is the command of the interrupted run. The sentence tells that one run now does
    // two things, its own change and the remainder of the earlier job, so the user is not
    // surprised by packages that were not asked for.
    messages["cut_job_finished_too"] =
        "En tidigare körning avbröts innan den var klar ('%s'): den här körningen slutför det jobbet tillsammans med sin egen ändring.";
    // Three values in fixed order: the unfinished job, what the source does not offer, and the
    // command that gets as far as this source permits. The next key has the same opening with only
    // the first two values and gives no command, so supplying it with three or this one with two
    // would break the match.
    messages["cut_job_unfinishable"] =
        "Den senaste installationen slutfördes inte, och dess jobb ('%s') kan inte slutföras från den här källan, som inte erbjuder %s. Ange med --source en källa som erbjuder det. Kör '%s' för att slutföra den så långt den här källan medger.";
    messages["cut_job_unfinishable_elsewhere"] =
        "Den senaste installationen slutfördes inte, och dess jobb ('%s') kan inte slutföras från den här källan, som inte erbjuder %s. Ange med --source en källa som erbjuder det.";
    // The first two values are the record and the reason it cannot be read. The third follows
    // directly after the final full stop, so any text put there must bring its own leading space,
    // and an empty value leaves the sentence complete. The command has to be given with its
    // edition and components because nothing can be taken from the unreadable record.
    messages["cut_record_unreadable"] =
        "Den senaste installationen slutfördes inte, och registreringen av dess jobb (%s) kan inte läsas: %s. Slutför jobbet med kommandot som startade det, med dess utgåva och komponenter (install, upgrade, add eller remove); till dess avvisas ett kommando som inte anger dem.%s";
    // Both values are lists placed before punctuation that is already in the text, a semicolon and
    // a full stop, so they should come without any of their own.
    messages["cut_record_found"] =
        "Paketdatabasen visar ofärdiga paket: %s; installerade utgåvor: %s.";
    // The suggestion is conditional on purpose: the command is a likely match for the lost job,
    // not a known one, and the "om" clause leaves the decision to the user.
    messages["cut_record_likely"] =
        "Kör '%s' för att slutföra den om det var jobbet.";
    // The three stop texts belong to different moments. This one is for the time when the request
    // waits for the package step and the actions after it, the next tells afterwards that it had
    // to wait, and the third says that the changes were made before the stop took effect. Their
    // tenses keep them apart.
    messages["stop_held"] =
        "Stopp begärt: paketsteget och åtgärderna efter installationen slutförs först";
    messages["stop_was_held"] =
        "Ett stopp begärdes under paketsteget och hölls kvar tills åtgärderna efter installationen var klara.";
    messages["stop_after_changes"] =
        "Ändringarna tillämpades; stoppet trädde i kraft efter dem.";
    // The error report has three groups of texts: error_sys_ describes the state of the system,
    // error_rep_ the advice to repeat, and error_supp_ where to turn. The first group grows more
    // serious from "stable" to "broken", while "unchanged" states that no package was touched, so
    // it must not hint at damage.
    messages["error_sys_stable"] = "Alla paket installerades inte.";
    messages["error_sys_unsure"] =
        "Varning! Alla paket installerades inte.\n"
        "Kontrollera att dina systemtjänster fungerar.";
    messages["error_sys_broken"] = "Obs! Din programvara kanske inte fungerar.";
    messages["error_sys_unchanged"] = "Inget paket ändrades.";
    // An in-between result: the value in brackets says what was installed of the startup program,
    // and the rest assures that no other package was changed. It would be untrue to use the
    // "unchanged" text in this case.
    messages["error_sys_only_bootstrapper"] =
        "Endast startprogrammet installerades (%s); inga andra paket ändrades.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Försök att installera paketen igen senare.";
    messages["error_supp_none"] = "Lös problemet och försök att installera paketen igen.";
    // Combines the two neighbouring texts: the advice to solve the problem and retry, then the
    // support page. The first key has only the advice and the last only the page, so a change to
    // either sentence has to be made in two places.
    messages["error_supp_maybe"] =
        "Lös problemet och försök att installera paketen igen.\n"
        "Gå till https://support.example.com/vexon/ för att söka efter en lösning.";
    messages["error_supp_need"] =
        "Gå till https://support.example.com/vexon/ för att söka efter en lösning.";

    // Console wizard
    messages["wizard_current_settings"] = "Aktuella inställningar:";
    // The letters stay Y and N even though the Swedish words are "ja" and "nej", and the sentence
    // pairs each letter with its word for that reason. Writing J here would tell the user to type
    // a letter the text does not otherwise offer.
    messages["yesno_retry"] = "Skriv Y för ja eller N för nej";
    messages["message_press_enter"] = "(tryck på Retur för att fortsätta)";
    messages["components_allready_installed"] =
        "Du har redan den senaste versionen av produkten/produkterna och alla valda "
        "komponenter installerade. Installationen fortsätter inte.";
    // Four values in order: product, newer version, and then the two arguments of the suggested
    // command. With Vexon, 18.1, panel and 18.1 the end reads "upgrade panel 18.1". The last mark
    // stands in a literal of its own, and the space before the seam keeps the arguments apart. The
    // text explains why 'update' does not move to the newer version by itself.
    messages["update_newer_release_offered"] =
        "En nyare version av produkten '%s' finns tillgänglig: %s. Kommandot 'update' håller sig "
        "inom den installerade versionen; kör kommandot 'upgrade' för att uppgradera: upgrade %s "
        "%s";
    messages["wizard_legend_header"] = "Tillgängliga åtgärder:";
    // The letter in brackets is what the user types, and it also appears in the key. It does not
    // follow the Swedish verb, so "Gå framåt" keeps F. Some letters are used again further down: F
    // has three wordings, and S means advanced settings in one and the package list in another.
    // Entries sharing a letter cannot be offered in the same legend without being ambiguous.
    messages["wizard_legend_f_forward"] = "(F) Gå framåt";
    messages["wizard_legend_b_back"] = "(B) Gå tillbaka";
    messages["wizard_legend_q_quit"] = "(Q) Avbryt installationen";
    messages["wizard_legend_s_advanced_settings"] = "(S) Visa avancerade inställningar";
    messages["wizard_legend_a_select_all"] = "(A) Markera alla";
    messages["wizard_legend_d_deselect_all"] = "(D) Avmarkera alla";
    // Three ways forward from the parameters are worded apart: F with entry for all components, F
    // without any entry, and U with entry only for what still lacks a value. If two of ten
    // parameters are undefined, U asks for those two.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Gå framåt och ange parametrar för alla komponenter";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Gå framåt och hoppa över parametrarna";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Gå framåt och ange bara parametrar som inte är definierade";
    // The two R texts differ in reach. This one starts over for all components, the next only
    // undoes the values typed a moment ago.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Definiera om parametrarna för alla komponenter";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Definiera om värdena som jag just angav";
    messages["wizard_legend_s_show_packages"] = "(S) Visa listan över paket";
    messages["wizard_legend_v_view_page"] = "(V) Visa hela sidan";
    // The three retry texts match the kind of answer accepted: a letter, a number or letter, or a
    // number alone. They point to the legend or list "above", so they only make sense after that
    // has been printed.
    messages["wizard_prompt_action_retry"] = "Skriv ett av tecknen i förklaringen ovan";
    messages["wizard_prompt_action_or_number_retry"] =
        "Skriv ett nummer eller tecknet för en åtgärd i förklaringen ovan";
    messages["wizard_prompt_number_retry"] =
        "Skriv ett nummer från listan ovan för att välja ett objekt";
    messages["hello_page_hdr"] =
        "Vexon Installation and Upgrade Wizard leder dig genom\n"
        "installationen eller uppgraderingen.";
    // Using the wizard counts as acceptance of the terms and the licence agreement named here, so
    // this paragraph states a condition and is not just an introduction. A continued bullet line
    // is indented by two spaces to stay under its text.
    messages["hello_page_body"] =
        "------ VIKTIGT ------\n"
        "\n"
        "* Nya installationer av produkter bör bara göras på rena servrar.\n"
        "\n"
        "* Se till att säkerhetskopiera dina data innan du uppgraderar Vexon.\n"
        "\n"
        "* Genom att använda den här guiden godkänner du villkoren som beskrivs på\n"
        "  https://www.example.com/vexon/terms/ och villkoren i licensavtalet för\n"
        "  slutanvändare från Trelmax.\n";
    // The leading space indents the settings list and the trailing one separates the label from
    // its value. Texts without a trailing space, such as the one for no proxy, are complete
    // statements that take no value.
    messages["source_product_source"] = " Installera produkter från: ";
    messages["source_target_dir"] = " Spara nerladdade filer i: ";
    messages["proxy_no_proxy"] = " Använd inte proxy.";
    // Expects host and port joined by a colon after it, for example "proxy.lan:3128". The next two
    // texts are alternatives for the authentication line: one is complete, the other ends in a
    // space and takes the user name.
    messages["proxy_proxy_host"] = " Använd proxy på (värd:port) ";
    messages["proxy_no_auth"] = " Använd inte autentisering i proxy";
    messages["proxy_auth"] = " Autentisering i proxy som användare ";
    messages["settings_download_retries"] = " Högsta antal nya försök vid nerladdning: ";
    // The table is aligned by hand: the first two columns are 29 characters wide including the
    // blanks, and their widest cells, such as "--source <URL eller sökväg>", use 27. Width is
    // counted in visible letters, so "ö" counts as one even if it is stored in more than one byte.
    // A longer translated argument name means widening the header, the rule and every row.
    messages["settings_page_body"] =
        "De här inställningarna (platsen för produktens distributionspaket, platsen där\n"
        "nerladdade filer sparas, proxyinställningar, nerladdningsinställningar) kan\n"
        "anges antingen med argument på kommandoraden eller i konfigurationsfilen.\n"
        "\n"
        " Kommandorad                 | Konfigurationsfil           | Sammanfattning\n"
        " ----------------------------+-----------------------------+--------------------\n"
        " --source <URL eller sökväg> | SOURCE = <URL eller sökväg> | installationskälla\n"
        " --target <dir>              | TARGET = <dir>              | nerladdningskatalog\n"
        " --proxy-host <värd>         | PROXY_HOST = <värd>         | proxydomän eller IP\n"
        " --proxy-port <port>         | PROXY_PORT = <port>         | proxyns portnummer\n"
        " --proxy-user <användare>    | PROXY_USER = <användare>    | proxyanvändare\n"
        " --proxy-password <lösenord> | PROXY_PASSWORD = <lösenord> | proxylösenord\n"
        " --download-retry-count <N>  | DOWNLOAD_RETRY_COUNT = <N>  | max. nya försök\n"
        "\n"
        "För att ändra de här inställningarna måste du avsluta installationsprogrammet och\n"
        "starta det med de nya inställningarna. Kör installationsprogrammet med alternativet\n"
        "'--help-options' för mer information om kommandoradens alternativ.\n";
    messages["settings_page_cfg"] = "Platsen för installationsprogrammets konfigurationsfil: ";
    // "Det" at the start points to an error that has already been shown, so this text cannot stand
    // first. It announces that the program is about to end, and the final question only concerns
    // showing the settings; answering yes does not resume the installation.
    messages["question_show_settings"] =
        "Det kan bero på ett problem med installationskällan, din anslutning eller "
        "installationsprogrammets inställningar.\n"
        "Installationsprogrammet avslutas på grund av ett fel som inte går att åtgärda.\n"
        "Vill du se installationsprogrammets aktuella inställningar och hur du ändrar dem?";
    messages["releases_page_body"] = "Följande produktversioner är tillgängliga:";
    // The mark is the name of the operating system and sits in escaped quotes, so the value should
    // come without quotes of its own.
    messages["releases_no_avail"] =
        "Installationen fortsätter inte eftersom ditt operativsystem\n"
        "\"%s\" inte stöds.\n"
        "\n"
        "I versionsinformationen för Vexon finns den fullständiga listan\n"
        "över operativsystem som stöds.\n";
    messages["releases_no_selected"] = "Ingen produktversion har valts.";
    // One sentence in two halves around a version name: "Du har produktversionen " + "Vexon 18.0"
    // + " installerad." and then the question on a new line. Swedish needs the participle after
    // the name, so the second half starts with a space and a lower-case word.
    messages["releases_upgrade_request1"] = "Du har produktversionen ";
    messages["releases_upgrade_request2"] =
        " installerad.\n"
        "Vill du uppgradera den?";
    messages["insttypes_page_hdr1"] = "Välj installationstyp för %s";
    messages["insttypes_page_body"] = "Produktens installationstyper:";
    // Here the name is appended after the trailing space, while the installation type heading just
    // above has it as %s. The two are filled differently even though they read alike.
    messages["components_page_hdr1"] = "Huvudlista över komponenter för ";
    messages["components_page_body1"] = "Visa komponenter för produkten:";
    messages["components_page_body2"] = "Välj de komponenter i %s som du vill installera:";
    messages["components_page_body3"] = "Välj de komponenter som du vill installera:";
    // The number chosen comes first and the total second, as in "3 av 12 komponenter valda".
    // Swapping them would not be noticed by the formatter.
    messages["components_page_num_selected"] = "%s av %s komponenter valda";
    messages["components_page_bottom_toggle_components"] =
        "Skriv ett nummer för att slå på eller av motsvarande komponent.";
    // The variant for pages with groups adds that a number can also open a group. The mark <+> is
    // quoted from the page, so it has to look the same as it does there.
    messages["components_page_bottom_toggle_groups"] =
        "Skriv ett nummer för att slå på eller av motsvarande komponent eller för att visa "
        "gruppen (märkt med <+>).";
    // These three phrases begin with a verb in the infinitive because they complete "måste du
    // även" in components_toggle_also or its group form. For example: "För att ändra tillståndet
    // för den här komponenten måste du även" + a space + "ta bort följande komponenter: " + the
    // names. The opening has no trailing space, so the join has to supply one.
    messages["components_install_also"] = "installera eller uppgradera följande komponenter: ";
    messages["components_remove_also"] = "ta bort följande komponenter: ";
    messages["components_unmark_also"] = "avmarkera följande komponenter: ";
    messages["components_atleast_one"] = "Du måste välja minst en komponent för att fortsätta.";
    // Used when removal would draw in components that may not be removed as a side effect. The
    // names follow the colon, and the user has to remove those directly before trying again.
    messages["components_deny_implicit_remove"] =
        "För att ta bort den här komponenten eller gruppen av komponenter måste du först ta bort "
        "komponenter som inte kan tas bort indirekt: ";
    // The change is refused here, whereas the texts above offer to carry the other components
    // along. The names after the colon are those whose dependencies would break, and
    // components_group_deny_conflict_suggestion further down adds what to try instead.
    messages["components_group_deny_conflict"] =
        "Det går inte att ändra tillståndet för de här komponenterna eftersom det skulle bryta "
        "beroendena för följande komponenter: ";
    // Both of these texts end with a line break after the colon, so the components are listed on
    // the lines below. They speak of packages from other components, meaning that the named
    // components may not be chosen as such.
    messages["need_also_message"] =
        "De komponenter du valde kräver att paket från följande komponenter installeras: \n";
    messages["need_also_remove_message"] =
        "De komponenter du valde kräver att paket från följande komponenter tas bort: \n";
    // Begins with a space because a number goes before it, as in "4 komponenter som har valts
    // ...". The next text carries its number inside the sentence as %s instead.
    messages["options_page_body1"] =
        " komponenter som har valts för installation kräver att du anger vissa inställningar.\n";
    messages["options_page_body2"] = "Parametrarna för %s komponenter måste anges.\n";
    messages["options_page_body3"] = "Nu måste du definiera varje parameter som du tillfrågas om.\n";
    messages["options_page_body4"] = "Parametrarna för alla komponenter är redan definierade.\n";
    // Starts with a line break to set the component's message apart from the questions before it.
    // "Obligatoriska" limits the claim: optional parameters may still be without a value.
    messages["options_page_body5"] =
        "\n"
        "Komponent '%s': alla obligatoriska parametrar är definierade.\n";
    messages["options_component_heading"] = "%s) Komponent: %s";
    // The quoted q is the key pressed in the pager to get back to the installer, so it is not
    // translated.
    messages["pager_prompt"] =
        "Använd piltangenterna för att navigera och "
        "'q' för att återgå till installationsprogrammet";
    messages["options_select_all_IPs"] = "Använd alla IP-adresser";
    // In the three package counts "paket" has the same form in singular and plural, so "1 paket"
    // and "25 paket" both read correctly without a separate text for one.
    messages["packages_page_body_install"] =
        "Det finns %s paket som produkten behöver för att fungera korrekt och som\n"
        "inte hittades i ditt system.\n";
    messages["packages_page_body_upgrade"] =
        "Det finns %s paket som måste uppgraderas\n"
        "för att produkten ska kunna installeras.\n";
    messages["packages_page_body_remove"] =
        "Det finns %s paket som är installerade men kommer att tas bort.\n";
    messages["install_remove"] = "Tar bort paketet ";
    messages["install_install_package"] = "Installerar paketet ";
    messages["install_ok"] = "Ändringarna har tillämpats.";
    // Contains both the notice and the question, so it needs a yes or no answer but no further
    // question text after it.
    messages["install_again"] =
        "Obs! Ett nytt produktbygge släpptes medan Vexon Installer installerade paketen.\n"
        "Vill du installera det?";

    // Messages of a run
    messages["err_send_mail"] = "Varning: Det gick inte att skicka installationsrapporten med e-post.";
    // Several of these messages carry their own "Varning:" or "Fel:". A severity word put in front
    // by the printing code would then appear twice, and a text without such a word, like the one
    // for product information, states only the failure.
    messages["err_read_prodsinfo"] = "Det gick inte att läsa produktinformation från filen ";
    messages["err_set_proxyvar"] = "Varning: Det gick inte att ange miljövariabeln http_proxy.";
    messages["installing_pkglist"] = "Installerar följande paket:";
    messages["err_no_librpm"] = "Fel: Det går inte att installera RPM-paket utan librpm.";
    messages["warn_deprecated_option"] =
        "VARNING: Kommandoradsalternativet '%s' ogillas och kommer att ignoreras.";
    // Ends in a space for the file name to follow. The text says just "checksumma" although the
    // key names a particular method, so it stays true whichever method is used.
    messages["err_chk_md5"] = "Det gick inte att beräkna en checksumma för filen ";
    messages["new_build_avail"] = "Varning: Ett nytt produktbygge finns på servern.";
    // "Varken ... eller" means that both tools are missing. Finding one of them is enough, so the
    // text does not fit when only 'less' is absent.
    messages["err_no_pagers"] = "Varning: Varken verktyget 'less' eller 'more' hittades.";
    messages["added_comps_by_deps"] =
        "Följande komponenter installeras eftersom de komponenter du valde kräver dem:";
    // Two separate reasons share this heading: a component conflicts with one chosen for
    // installation, or it requires one chosen for removal. Removing B therefore also lists A if A
    // needs B.
    messages["removed_comps_by_deps"] =
        "Följande komponenter tas bort eftersom de står i konflikt med de komponenter du valde "
        "att installera, eller kräver de komponenter du valde att ta bort:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Inga lämpliga lösningar hittades\n"
        "för beroendet \"%s\".\n";
    // Takes the package, the version asked for and the version installed now, in that order. With
    // foo, 1.2 and 1.4 it says that foo cannot go down to 1.2 and, on the next line, that 1.4 is
    // installed.
    messages["err_pkg_downgrade"] =
        "Det går inte att nedgradera paketet '%s' till version %s:\n"
        "  version %s är installerad nu.";
    // The two reasons below it start in lower case because they continue this sentence, which has
    // no full stop. None of the pieces has a space at the joint, so one must be put in: "... kan
    // inte installeras samtidigt" + " " + "eftersom ...".
    messages["err_pkg_clash"] = "Paketen \"%s\" och \"%s\" kan inte installeras samtidigt";
    messages["err_pkg_fileconfl"] = "på grund av konflikten med filen \"%s\"";
    messages["err_pkg_depconfl"] = "eftersom \"%s\" står i konflikt med \"%s\".";
    // A heading followed by one line for each dependency. The line's first value is what is
    // required and the second the package that requires it; four spaces place it under the
    // heading. Neither text brings a line break.
    messages["pkg_select_reason"] = "Paketet \"%s\" valdes på grund av följande beroenden:";
    messages["pkg_select_depend"] = "    \"%s\" från \"%s\"";
    messages["deps_report_head"] = "Följande kan ha orsakat att installationen misslyckades:";
    // The value is the path of the log file, placed at the start of its own line so that a long
    // path is not split. The full stop after it is part of the sentence and not of the path.
    messages["deps_long_report"] =
        "Det uppstod även andra problem. Se loggfilen för mer information:\n"
        "%s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Varning: CD/DVD-källor hittades i listan över APT-källor.\n"
        "Det kan få Vexon Installer att hänga sig när APT försöker installera något från "
        "CD/DVD.";
    messages["retype_password"] = "Skriv lösenordet igen: ";
    messages["user_canceled"] = "Avbrutet av användaren";
    // Surrounded by empty lines so that the address stands out, and the address is followed by a
    // space so that it does not run together with the next word.
    // webinterface_certificate_fingerprint near the end uses the same two-space indent and can be
    // shown along with it.
    messages["goto_webinterface_url"] =
        "\n"
        "Webbgränssnittet har startats.\n"
        "  Gå till %s i din webbläsare.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer stängdes eftersom det var inaktivt länge.";
    messages["ask_customer_feedback"] =
        "Vill du hjälpa Vexon att göra bättre produkter genom att skicka information \n"
        "om problem som uppstår, även problem med installation och uppgradering?";
    messages["press_enter_to_exit"] = "Tryck på ENTER för att avsluta ...";
    // The question and the window or page title for it take the same value, the name of what is to
    // be removed, so both must be supplied with the same one.
    messages["confirm_uninstallation"] = "Är du säker på att du vill ta bort %s?";
    messages["confirm_uninstallation_title"] = "Borttagning av %s";
    // Takes the product, the highest version that can be reached directly, and the link to the
    // article. The first sentence sets an upper limit, so the newest version requires the route
    // described in the article.
    messages["upgrade_from_not_supported_versions"] =
        "Du kan bara uppgradera %s till %s eller tidigare. Om du vill uppgradera till den senaste "
        "versionen kan du läsa följande artikel: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 stöds inte längre av Vexon. Vi rekommenderar att du använder nyare "
        "versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // For this and the later server versions there are two texts each. The one for an installed
    // product ends with a pointer to the migration guide, and the other leaves it out because
    // there is nothing to migrate. The 2003 text has no such pair. None of them contains a mark,
    // so the system name is fixed in each string and a change of wording has to be made in all of
    // them.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 stöds inte längre av Vexon. Vi rekommenderar att du använder nyare "
        "versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsguiden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 stöds inte längre av Vexon. Vi rekommenderar att du använder nyare "
        "versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 stöds inte längre av Vexon. Vi rekommenderar att du använder "
        "nyare versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsguiden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 stöds inte längre av Vexon. Vi rekommenderar att du använder "
        "nyare versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 stöds inte längre av Vexon. Vi rekommenderar att du använder "
        "nyare versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsguiden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 stöds inte längre av Vexon. Vi rekommenderar att du använder "
        "nyare versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 stöds inte längre av Vexon. Vi rekommenderar att du använder "
        "nyare versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsguiden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 stöds inte längre av Vexon. Vi rekommenderar att du använder "
        "nyare versioner av operativsystemet i enlighet med vår livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Has the same wording as status_not_locked, but under a key of its own: there it answers a
    // status query, here it tells that a stop request found nothing to stop. The two can be
    // reworded independently.
    messages["stop_already_stopped"] = "Vexon Installer körs inte.";
    messages["stop_sent"] = "Vexon Installer har ombetts att avsluta.";

    // Further texts
    messages["download_completed"] = "slutförd.";
    // Like the text before it, this begins in lower case and is the end of a sentence whose
    // subject comes from somewhere else. It cannot be printed alone.
    messages["download_done"] = "är klar.";
    messages["download_all_done"] = "Alla filer har laddats ner.";
    // The stage names describe work in progress, apart from this first one, which reports
    // something that has happened. They have neither full stop nor dots.
    messages["progress_stage_init"] = "Vexon Installer har startats";
    messages["progress_stage_prep"] = "Förbereder systemet";
    messages["progress_stage_resolv"] = "Löser paketberoenden";
    messages["progress_stage_download"] = "Laddar ner paket";
    messages["process_apt_get_update"] = "Synkroniserar indexfilerna för Debians APT-paket...";
    messages["question_continue"] = "Vill du fortsätta?";
    messages["examine_presetup"] = "Kontrollerar systemet före installationen";
    messages["examine_postsetup"] = "Kontrollerar systemet efter installationen";
    messages["examine_perform"] = "Lanserar komponent- och produktkontroller...";
    messages["releases_reporter_no_updates"] =
        "Det finns inga uppdateringar. Du har aktuella versioner av de installerade "
        "komponenterna.";
    messages["releases_reporter_list_empty"] = "Det finns inga lämpliga produktversioner.";
    // The three first prompts mirror the three retry texts above: action, action or number, and
    // number only. These say "choose", while the retry texts tell what to type after an answer
    // that did not fit.
    messages["wizard_prompt_action"] = "Välj en åtgärd";
    messages["wizard_prompt_action_or_number"] = "Välj en åtgärd eller ett nummer";
    messages["wizard_prompt_number"] = "Välj ett nummer";
    // The three origins are noun phrases rather than sentences, so that they can stand as a value
    // after a label. Only the first starts with a capital, because it begins with a name.
    messages["source_from_vexon"] = "Vexons officiella uppdateringsserver";
    messages["source_from_network"] = "annan webbplats";
    messages["source_from_local"] = "lokala medier";
    messages["settings_page_hdr"] = "Avancerade inställningar";
    messages["releases_page_hdr"] = "Välj de produkter som ska installeras och deras versioner";
    messages["insttypes_page_hdr"] = "Välj installationstyp";
    messages["components_page_hdr"] = "Primär lista över komponenter";
    messages["components_toggle_also"] =
        "För att ändra tillståndet för den här komponenten måste du även";
    messages["components_group_toggle_also"] =
        "För att ändra tillståndet för de här komponenterna måste du även";
    // Closes the question put together from components_toggle_also and its continuations. "Det"
    // refers to those extra changes, so the list must come first.
    messages["components_install_remove_them"] = "Vill du göra det?";
    messages["components_group_deny_conflict_suggestion"] =
        "Försök i stället att ändra komponenterna en i taget.";
    messages["options_page_hdr"] = "Ange parametrar för komponenter";
    messages["packages_page_hdr"] = "Förbereder ditt system för produktinstallationen";
    messages["packages_no_reqpackages"] = "Inga paket behöver installeras.";
    messages["install_start"] = "Tillämpar ändringar i systemet";
    messages["checking_comps_status"] = "Letar upp installerade produktkomponenter.";
    messages["checking_deps"] = "Kontrollerar om paketberoendena är lösta.";
    messages["installling_pkgs"] = "Installerar paket";
    messages["searching_need_pkgs"] = "Söker efter de paket som krävs.";
    messages["cancel_uninstallation"] = "Avbryt borttagningen";
    messages["download_ext_catalog_feed"] = "Laddar ner flödet från tilläggskatalogen...";
    messages["comps_no_options"] = "Ingen av komponenterna har installationsinställningar.";
    // Names the process that holds the lock and gives two ways out: wait, or stop it with the
    // quoted command. The next text is for the case when the web wizard has the lock without
    // installing anything; there waiting would not help by itself, so it asks the user to finish
    // or leave the wizard in the browser.
    messages["status_locked_holder"] =
        "Låset hålls av process %s. Vänta tills den är klar ('deckwright --query-status' visar vad den gör), eller kör 'deckwright stop' för att stoppa den.";
    messages["status_locked_holder_web"] =
        "Låset hålls av webbguiden (process %s), som inte installerar något nu. Slutför eller lämna den i webbläsaren, eller kör 'deckwright stop' för att avsluta den.";
    messages["webinterface_certificate_fingerprint"] =
        "  SHA-256-fingeravtryck för webbgränssnittets certifikat: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon kan inte installeras på Windows för persondatorer. Ladda ned och kör Vexon "
        "Installer på en fysisk eller virtuell server med ett Windows Server-operativsystem som "
        "stöds. Listan över Windows Server-operativsystem som stöds finns i Vexons livscykelpolicy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Lägg till/ta bort komponenter";
    messages["releases_install_latest_update"] =
        "Installera den senaste tillgängliga uppdateringen";
    messages["usage_opt_list_sources"] = "Visa konfigurationen för systemets pakethanterare";
    // The first value is the feed in the old format and the second the new one that is used in its
    // place. Reversed, the message would say that the outdated feed had been chosen.
    messages["old_format_api_ext_catalog_feed"] =
        "Flödet %s från tilläggskatalogen har det gamla formatet, det nya formatet %s används i "
        "stället";
    // Subject and body come in pairs, one pair for success and one for errors, and each text takes
    // a single value saying where the panel is. The subject and body of one mail must come from
    // the same pair. Both bodies promise that the log file is attached, so they are only true of a
    // mail that has the attachment.
    messages["email_notification_subject_ok"] = "Panelen på %s har uppdaterats";
    messages["email_notification_subject_err"] = "Det uppstod fel när panelen på %s uppdaterades";
    messages["email_notification_body_ok"] =
        "Panelen på %s har uppdaterats. Loggfilen finns i bilagan.";
    messages["email_notification_body_err"] =
        "Det uppstod fel när panelen på %s uppdaterades. Loggfilen finns i bilagan.";
    messages["downloading_pkgs"] = "Hämtar paketfilerna";
    // All four status labels end in a space so that a detail can follow on the same line. The
    // finished label already has its full stop, so what comes after it is a new sentence, while
    // the others lead into a value after their colon.
    messages["status_label_failed"] = "Deckwright misslyckades: ";
    messages["status_label_finished"] = "Deckwright är klart. ";
    messages["status_label_overall"] = "Totalt förlopp: ";
    messages["status_label_step"] = "Aktuellt steg: ";
}
