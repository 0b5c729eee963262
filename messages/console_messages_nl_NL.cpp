/*
 * Fills the caller's map with the Dutch console texts, one literal per string key, in a single run
 * without branches or a return value. Assignment goes through the subscript, so a text already
 * stored under the same key is replaced and keys not named here stay as they were. Some texts are
 * whole pages; others are fragments to be joined with a value or another text, so the spaces, line
 * breaks and absent full stops at their ends are content. Values enter through %s, matched by
 * position, or through numbered marks such as %1%, which may repeat or change order.
 */
#include "messages/MessageSets.h"

// Dutch console messages: the help pages, progress, status and report lines
// and the console wizard. Option names, command words, example command lines
// and the legend letters stay as the program reads them.
void fill_console_messages_nl_NL(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Gebruik: installer [OPTIES]\n"
        "\n"
        "Voer Vexon Installer zonder opties uit om de installer als interactieve wizard te "
        "starten.\n"
        "\n";
    // Option names start after 4 spaces and descriptions at offset 25, so an option with its
    // argument shares the line with its description only when it takes 20 characters or fewer.
    // "--target <map>" takes 14 and gets 7 spaces of padding (4 + 14 + 7 = 25);
    // "--download-retry-count <getal>" takes 30, so its description starts on the next line. The
    // option sections that follow use the same two columns, and each ends with an empty line so
    // that they can be printed one after another.
    messages["usage_download"] =
        " Downloadopties:\n"
        "\n"
        "    --source <URL of absoluut zoekpad>\n"
        "                         De installatiebron: de URL van een mirror van de\n"
        "                         productpakketten, of het absolute zoekpad naar een lokale\n"
        "                         map met een kopie daarvan (de map met het bestand\n"
        "                         products.inf3 op het hoogste niveau). Voorbeelden:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <map>       De map waarin gedownloade bestanden worden opgeslagen.\n"
        "                         Standaard de map quindarel in uw thuismap.\n"
        "\n"
        "    --download-retry-count <getal>\n"
        "                         Hoe vaak een mislukte download opnieuw wordt\n"
        "                         geprobeerd (standaard 3).\n"
        "\n";
    // The default port 3128 is typed into the sentence, as is the retry count 3 in the download
    // section; neither is filled in at run time, so a changed default needs a changed text here
    // too. "--proxy-port <poort>" is exactly 20 characters long, the widest that still leaves one
    // space before the description.
    messages["usage_proxy"] =
        " Opties voor de proxyserver:\n"
        "\n"
        "    --proxy-host <host>  De domeinnaam of het IP-adres van de proxyserver\n"
        "                         via welke bestanden worden gedownload.\n"
        "\n"
        "    --proxy-port <poort> Het poortnummer van de proxyserver (standaard 3128).\n"
        "\n"
        "    --proxy-user <gebruiker>\n"
        "                         De gebruikersnaam voor verificatie bij de proxyserver.\n"
        "\n"
        "    --proxy-password <wachtwoord>\n"
        "                         Het wachtwoord voor verificatie bij de proxyserver.\n"
        "\n";
    // The remark on order has to survive any rewording: a product selection applies to the options
    // that come after it, so a release option placed before --select-product-id would not refer to
    // that product. The sample list stable,testing has no space after the comma, because a shell
    // would split the value into two arguments there.
    messages["usage_selectors"] =
        " Opties om een product en de versie ervan te selecteren:\n"
        "\n"
        "    --select-product-id <productkenmerk>\n"
        "                         Selecteert het product waarop de erna volgende opties\n"
        "                         van toepassing zijn. De volgorde is van belang: de optie\n"
        "                         moet voor --select-release-id, --select-release-latest\n"
        "                         en --select-release-current staan.\n"
        "\n"
        "    --select-release-id <releasekenmerk>\n"
        "                         Selecteert de productrelease met het opgegeven kenmerk.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Selecteert de nieuwste beschikbare release van het\n"
        "                         product.\n"
        "\n"
        "    --select-release-current\n"
        "                         Selecteert de geïnstalleerde release van het product.\n"
        "\n"
        "    --tier <niveaus>     Toont alleen de releases van de opgegeven niveaus.\n"
        "                         Scheid meerdere niveaus met komma's, b.v.:\n"
        "                         stable,testing. Standaard worden alleen de nieuwste\n"
        "                         versies van de niveaus stable,release,current en de\n"
        "                         geïnstalleerde versie getoond.\n"
        "\n"
        "    --all-versions       Toont alle versies van de producten, ongeacht hun\n"
        "                         niveau.\n"
        "\n";
    // Names between angle brackets are slots for the user's own values and are therefore
    // translated, while the option in front of them is not. The setting slot is written name=value
    // without spaces around the equals sign, which keeps it one argument on a command line. The
    // text sends the reader to --show-installation-types, which is described in the listing
    // section, so the two mentions have to agree.
    messages["usage_install"] =
        " Opties voor de installatie van producten en componenten:\n"
        "\n"
        "    --installation-type <typenaam>\n"
        "                         Installeert de geselecteerde release met het opgegeven\n"
        "                         installatietype (een vooraf gedefinieerde set\n"
        "                         componenten). Gebruik --show-installation-types om de\n"
        "                         typen weer te geven.\n"
        "\n"
        "    --install-component <componentkenmerk>\n"
        "                         Installeert de opgegeven component. Herhaal de optie om\n"
        "                         meerdere componenten te installeren.\n"
        "\n"
        "    --set-option <instellingsnaam>=<instellingswaarde>\n"
        "                         Stelt een componentinstelling van het geselecteerde\n"
        "                         product in op de opgegeven waarde.\n"
        "\n";
    // Here several components are given by repeating the option, one component each time. The
    // command interface describes more forms for its own component options in usage_components, so
    // don't copy wording from one interface to the other.
    messages["usage_remove"] =
        " Opties voor het verwijderen van producten en componenten:\n"
        "\n"
        "    --remove-component <componentkenmerk>\n"
        "                         Verwijdert de opgegeven component. Herhaal de optie om\n"
        "                         meerdere componenten te verwijderen.\n"
        "\n"
        "    --remove-everything  Verwijdert het geselecteerde product met al zijn\n"
        "                         componenten.\n"
        "\n";
    // The Dutch texts keep two words apart: "bijwerken" for updating, and "een upgrade uitvoeren"
    // for moving to another release. The message update_newer_release_offered relies on the same
    // distinction, so using one word for both would blur what the commands 'update' and 'upgrade'
    // do.
    messages["usage_upgrade"] =
        " Opties voor het bijwerken en upgraden van een product:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Werkt de geïnstalleerde componenten van het\n"
        "                         geselecteerde product bij, of voert een upgrade ervan\n"
        "                         uit naar de geselecteerde release.\n"
        "\n";
    // What this option leaves out is the check whose findings are announced by examine_unpassed.
    // The consequence, possible damage to data, is spelled out in examine_skip_yesno and not on
    // this page.
    messages["usage_no_warn"] =
        " Opties om waarschuwingen te onderdrukken:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Voert voor de installatie geen controles van\n"
        "                         componenten en product uit.\n"
        "\n";
    // The marks [I], [U] and [R] are tied to the verbs by "respectievelijk", so their order has to
    // follow installed, updated, removed. Reordering the verbs without the marks would make [R]
    // stand for an update. The same triple appears in usage_opt_dry_run and should change together
    // with this one.
    messages["usage_list"] =
        " Opties om items weer te geven die op de installatiebron beschikbaar zijn:\n"
        "\n"
        "    --show-releases      Toont de nieuwste releases van de producten die\n"
        "                         beschikbaar zijn voor installatie.\n"
        "\n"
        "    --show-all-releases  Toont alle producten en hun releases op de\n"
        "                         installatiebron.\n"
        "\n"
        "    --show-os-list       Toont de besturingssystemen die de geselecteerde\n"
        "                         release ondersteunt.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Toont de installatietypen van de geselecteerde release.\n"
        "\n"
        "    --show-components    Toont de componenten van de geselecteerde release en\n"
        "                         hun status.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Toont de geïnstalleerde componenten die kunnen worden\n"
        "                         bijgewerkt of waarvan een upgrade kan worden\n"
        "                         uitgevoerd.\n"
        "\n"
        "    --show-options       Toont ook de instellingen van elke component. Alleen te\n"
        "                         gebruiken met --show-components of\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Installeert niets: toont de pakketten die zouden worden\n"
        "                         geïnstalleerd, bijgewerkt of verwijderd, gemarkeerd met\n"
        "                         respectievelijk [I], [U] en [R].\n"
        "\n";
    // The words in escaped quotes, BUSY: and query_busy, are output that a calling program
    // compares, so they stay untranslated and keep their exact spelling, including the colon. The
    // text also tells callers that the exit code is zero in XML mode even after an error, which
    // means a script has to read the XML and can't rely on the exit code.
    messages["usage_automation"] =
        " Opties voor samenwerking met andere software en het automatiseren van updates:\n"
        "\n"
        "    --enable-xml-output  Geeft resultaten en fouten weer als XML. In deze modus is\n"
        "                         de afsluitcode altijd nul: fouten worden gemeld in de\n"
        "                         XML-uitvoer.\n"
        "\n"
        "    --query-status       Geeft aan of Vexon Installer wordt uitgevoerd: zolang een\n"
        "                         andere uitvoering de vergrendeling heeft, is het\n"
        "                         antwoord \"BUSY:\" (met --enable-xml-output de status\n"
        "                         \"query_busy\"), anders hoe de laatste uitvoering\n"
        "                         eindigde. De afsluitcode is in beide gevallen 0.\n"
        "\n"
        "    --check-updates      Controleert of er updates beschikbaar zijn voor de\n"
        "                         geïnstalleerde producten.\n"
        "\n"
        "    --no-daemon          Houdt met --enable-xml-output de installatie op de\n"
        "                         voorgrond in plaats van deze op de achtergrond uit te\n"
        "                         voeren.\n"
        "\n";
    // Two sentences here carry information a user needs before choosing: passwords can be
    // intercepted over plain HTTP, and the link from --service-mode opens the wizard without the
    // root password and works once. Keep both when shortening the text. "<bestand.pem>" has its
    // name translated but keeps the extension, since it shows the file format that holds both the
    // certificate and the private key.
    messages["usage_web"] =
        " Opties voor de webinterface:\n"
        "\n"
        "    --web-interface      Start de webgebaseerde installatiewizard.\n"
        "\n"
        "    --ssl-cert <bestand.pem>\n"
        "                         Het bestand met het SSL-certificaat en de persoonlijke\n"
        "                         sleutel die de verbindingen met de webgebaseerde wizard\n"
        "                         beveiligen.\n"
        "\n"
        "    --without-ssl        Biedt de webgebaseerde wizard aan via gewoon HTTP, zonder\n"
        "                         versleuteling. Wachtwoorden die ernaartoe worden\n"
        "                         verzonden, kunnen dan worden onderschept.\n"
        "\n"
        "    --service-mode       Start de webgebaseerde wizard op de achtergrond en\n"
        "                         toont de link die hem opent zonder het wachtwoord van\n"
        "                         root. De link werkt één keer: houd hem voor uzelf tot\n"
        "                         u hem hebt gebruikt.\n"
        "\n";
    // The values 'dedicated' and 'vb' are what the user has to type, so they are quoted and left
    // untranslated. They are repeated in usage_opt_override_env, and a new environment value would
    // have to be added in both texts.
    messages["usage_override"] =
        " Opties om de gedetecteerde besturingssysteemomgeving te overschrijven:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Gebruikt de opgegeven naam van het besturingssysteem in\n"
        "                         plaats van de gedetecteerde naam.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Gebruikt de opgegeven leverancier van het\n"
        "                         besturingssysteem in plaats van de gedetecteerde.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Gebruikt de opgegeven versie van het besturingssysteem\n"
        "                         in plaats van de gedetecteerde versie.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Gebruikt de opgegeven architectuur in plaats van de\n"
        "                         gedetecteerde.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Gebruikt de opgegeven omgeving in plaats van de\n"
        "                         gedetecteerde: 'dedicated' of 'vb'.\n"
        "\n";
    // The option is phrased as a negative, because clearing the screen between wizard pages is the
    // normal behaviour and this switch turns it off.
    messages["usage_console"] =
        " Opties voor de interactieve console-interface:\n"
        "\n"
        "    --no-clear           Wist het scherm niet tussen de pagina's van de\n"
        "                         consolewizard.\n"
        "\n";
    // Both descriptions say that the choice holds for all further operations. That sentence
    // matters in each of them, as it tells the user that the switch is remembered and not limited
    // to the run in which it is given.
    messages["usage_feedback"] =
        " Opties voor feedback:\n"
        "\n"
        "    --enable-feedback    Staat Vexon Installer toe rapporten te verzenden over\n"
        "                         problemen bij installatie en updates. De keuze geldt\n"
        "                         voor alle verdere bewerkingen.\n"
        "\n"
        "    --disable-feedback   Voorkomt dat Vexon Installer rapporten over problemen\n"
        "                         verzendt. De keuze geldt voor alle verdere bewerkingen.\n"
        "\n";
    // --truncate-log and --separate-log both act at each start but differ in what happens to older
    // entries: the first empties the one log file, the second begins a new file. The verbs "Wist"
    // and "Schrijft ... een nieuw" carry that difference, so they shouldn't be merged into one
    // phrase.
    messages["usage_logging"] =
        " Opties voor logboekregistratie:\n"
        "\n"
        "    --notify-email <e-mail>\n"
        "                         Verzendt het logbestand naar het opgegeven e-mailadres\n"
        "                         wanneer Vexon Installer klaar is.\n"
        "\n"
        "    --truncate-log       Wist het logbestand bij elke start van Vexon Installer.\n"
        "\n"
        "    --separate-log       Schrijft bij elke start van Vexon Installer een nieuw\n"
        "                         logbestand.\n"
        "\n"
        "    --debug              Schrijft gedetailleerde foutopsporingsinformatie naar\n"
        "                         het logbestand.\n"
        "\n";
    // There are two help pages, and this section is where they are told apart: --usage and --help
    // lead to the command page held in usage_commands, while --help-options leads to the page
    // built from these option sections.
    messages["usage_help"] =
        " Opties om informatie over Vexon Installer te verkrijgen:\n"
        "\n"
        "    --version            Toont de versie van Vexon Installer.\n"
        "\n"
        "    --usage, --help      Toont de opdrachten van de opdrachtgebaseerde interface.\n"
        "\n"
        "    --help-options       Toont deze helppagina.\n"
        "\n";
    // Options in this group are still accepted. --install-everything keeps its effect and is
    // described in the present tense with its replacement, whereas the other is accepted without
    // effect. Options that are ignored and produce a warning belong to the next group instead.
    messages["usage_obsolete"] =
        " Verouderde opties:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Geaccepteerd voor compatibiliteit; heeft geen effect.\n"
        "\n"
        "    --install-everything\n"
        "                         Installeert alle componenten van de geselecteerde\n"
        "                         release. Gebruik in plaats daarvan --installation-type.\n"
        "\n";
    // The descriptions are in the past tense ("Stelde ... in", "Sloeg ... over") because the
    // options no longer do what is described, and each entry ends by saying it is accepted and
    // ignored. An option added here should follow that pattern. The warning a user sees for such
    // an option is warn_deprecated_option.
    messages["usage_deprecated"] =
        " Afgeschafte en genegeerde opties:\n"
        "\n"
        "    --source-type        Stelde het type installatiebron in. Geaccepteerd en\n"
        "                         genegeerd: het type volgt uit --source.\n"
        "\n"
        "    --no-space-check     Sloeg de controle van vrije schijfruimte over.\n"
        "                         Geaccepteerd en genegeerd.\n"
        "\n"
        "    --add-source         Voegde een extra pakketbron toe. Geaccepteerd en\n"
        "                         genegeerd.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Toonde de typen extra pakketbronnen. Geaccepteerd en\n"
        "                         genegeerd.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Toonde de extra pakketbronnen. Geaccepteerd en\n"
        "                         genegeerd.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Stond de installatie van kernelpakketten toe.\n"
        "                         Geaccepteerd en genegeerd.\n"
        "\n"
        "    --install-system-only\n"
        "                         Installeerde alleen de pakketten van het\n"
        "                         besturingssysteem. Geaccepteerd en genegeerd.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Voorkwam upgrades naar nieuwe hoofdreleases.\n"
        "                         Geaccepteerd en genegeerd.\n"
        "\n"
        "    --reinstall-patch    Installeerde de nieuwste patch opnieuw. Geaccepteerd en\n"
        "                         genegeerd.\n"
        "\n"
        "    --repatch            Installeerde de nieuwste patch opnieuw. Geaccepteerd en\n"
        "                         genegeerd.\n"
        "\n"
        "    --mirror-os          Maakte een mirror van de releases voor een\n"
        "                         besturingssysteem. Geaccepteerd en genegeerd.\n"
        "\n";
    // Closes the option page and points to the command page; usage_commands points back with
    // '--help-options'. It ends in a single line break, since no further section follows.
    messages["usage_end"] =
        "Zie 'installer help' voor informatie over de opdrachtgebaseerde interface.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Gebruik: installer OPDRACHT [OPTIES]\n"
        "\n"
        "Vexon installeren, bijwerken of upgraden.\n"
        "Als er geen opdracht is opgegeven, start Vexon Installer in de interactieve modus.\n"
        "\n"
        "Opdrachten:\n"
        "    list      Beschikbare producten, releases, componenten of voorinstellingen tonen\n"
        "    list-all  Alle producten en releases tonen\n"
        "    install   Een product installeren\n"
        "    update    Een geïnstalleerd product bijwerken\n"
        "    add       Componenten toevoegen aan een geïnstalleerd product\n"
        "    remove    Componenten verwijderen uit een geïnstalleerd product\n"
        "    upgrade   Een upgrade van een geïnstalleerd product uitvoeren\n"
        "    stop      Een reeds actieve Vexon Installer stoppen\n"
        "    version   Versie-informatie van Vexon Installer tonen\n"
        "    help      Help voor een opgegeven opdracht of een lijst van alle opdrachten tonen\n"
        "\n"
        "Zie 'installer help OPDRACHT' voor meer informatie over een specifieke opdracht.\n"
        "Zie 'installer --help-options' voor de uitgebreide optiegebaseerde interface.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Gebruik: installer ";
    // Short description of one command. Like its neighbours, it has no line break of its own, in
    // contrast to the longer texts whose keys end in _tail. The text in usage_cmd_prefix ends with
    // a space so that a command name can follow directly.
    messages["usage_cmd_version"] = "Versie-informatie van Vexon Installer tonen.";
    messages["usage_cmd_help"] =
        "Help voor een opgegeven opdracht of een lijst van alle opdrachten tonen.";
    messages["usage_cmd_list_all"] =
        "Alle producten en releases tonen die op de installatiebron beschikbaar zijn.";
    // The text is split over two source lines that the compiler joins with nothing in between, so
    // the space after "besturingssysteem:" has to stay inside the first piece. Without it the
    // output would read "besturingssysteem:producten". The same holds for every split sentence in
    // this function that doesn't break the line with \n.
    messages["usage_cmd_list"] =
        "Items tonen die beschikbaar zijn voor het momenteel geïnstalleerde besturingssysteem: "
        "producten, releases, componenten of voorinstellingen.";
    // The numbered marks stand for a product identifier (%1%), a version (%2%) and a release
    // identifier (%3%), as the words in brackets beside the samples show. With abc, 1.2 and
    // abc-1.2 as values, the last two samples become "list abc 1.2 --components" and "list abc-1.2
    // --presets". Both marks for the version, in the sentence and in the command, receive the same
    // value.
    messages["usage_cmd_list_tail"] =
        "Voorbeelden:\n"
        "  Beschikbare producten tonen:\n"
        "    list\n"
        "  Nieuwste beschikbare Vexon-releases met de standaardniveaus tonen:\n"
        "    list %1%\n"
        "  Alle beschikbare Vexon-releases tonen:\n"
        "    list %1% all\n"
        "  De nieuwste beschikbare preview-release van Vexon tonen (niveau 'testing'):\n"
        "    list %1% testing\n"
        "  Componenten in Vexon %2% tonen (geselecteerd op productkenmerk en versie):\n"
        "    list %1% %2% --components\n"
        "  Installatievoorinstellingen in Vexon %2% tonen (geselecteerd op releasekenmerk):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Een product installeren met een specifieke set componenten.";
    // The sentence on the third sample uses %2% before %1% has appeared. That works because the
    // marks are numbered; plain %s marks would be filled from left to right and put the product
    // identifier where the version belongs. "Full", "java" and "horde" in the last sample are
    // typed by the user and stay as they are.
    messages["usage_cmd_install_tail"] =
        "Voorbeelden:\n"
        "  De aanbevolen set componenten van de nieuwste algemeen beschikbare release\n"
        "  van Vexon installeren:\n"
        "    install\n"
        "  De nieuwste beschikbare preview-release van Vexon installeren:\n"
        "    install testing\n"
        "  Vexon %2% installeren (geselecteerd op versie):\n"
        "    install %1% %2%\n"
        "  De volledige set Vexon-componenten installeren zonder Java-ondersteuning en\n"
        "  Horde-webmail (release geselecteerd op kenmerk):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Een upgrade van een geïnstalleerd product uitvoeren.";
    // The samples go from the most explicit selection to the loosest one: product and version,
    // then a release identifier alone, then product and level. The heading above each sample names
    // the kind of selector in use, so a sample and its heading have to be moved or changed
    // together.
    messages["usage_cmd_upgrade_tail"] =
        "Voorbeelden:\n"
        "  Upgrade naar Vexon %2% (geselecteerd op productkenmerk en versie):\n"
        "    upgrade %1% %2%\n"
        "  Upgrade naar Vexon %2% (geselecteerd op releasekenmerk):\n"
        "    upgrade %3%\n"
        "  Upgrade naar de nieuwste beschikbare stabiele Vexon-release:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Een geïnstalleerd product bijwerken.";
    // Only %1% occurs here, once as the argument of a sample and once quoted in the remark that
    // --panel-only concerns that product alone. No version mark is needed, since an update stays
    // within the installed release.
    messages["usage_cmd_update_tail"] =
        "Voorbeelden:\n"
        "  De nieuwste beschikbare updates voor alle geïnstalleerde producten installeren:\n"
        "    update\n"
        "  De Vexon-installatie bijwerken:\n"
        "    update %1%\n"
        "  Alleen Vexon-updates installeren en zo mogelijk geen andere services bijwerken\n"
        "  die door Vexon worden beheerd (alleen van toepassing op het product '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Componenten toevoegen aan een geïnstalleerd product.";
    messages["usage_cmd_remove"] = "Componenten verwijderen uit een geïnstalleerd product.";
    // Shared by the commands 'add' and 'remove', so the wording names neither. PRODUCT is in
    // capitals because it refers to the argument of that name, which usage_product explains.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT moet worden opgegeven, tenzij er maar één product is geïnstalleerd.\n";
    messages["usage_cmd_stop"] = "Een reeds actieve Vexon Installer stoppen.";
    // Lists the four ways to name something on the command line. The spaces after each kind line
    // up the "b.v." column: "releaseversie," is padded to the width of "productkenmerk,", so a
    // longer translation of one kind means padding the other rows again. The words 'stable' and
    // 'all' are typed by the user and stay English.
    messages["usage_selector"] =
        "Elke SELECTOR is een van de volgende:\n"
        "  productkenmerk,   b.v. '%1%'\n"
        "  releaseniveau,    b.v. 'stable', of 'all' om niet op niveau te filteren\n"
        "  releaseversie,    b.v. '%2%'\n"
        "  releasekenmerk,   b.v. '%3%'\n"
        "\n"
        "Gebruik de opdracht 'list' om te controleren welke selectors geldig zijn.\n";
    // The three samples are equivalent ways to pass the same two components: repeating the option,
    // separating values with a space, or separating them with a comma. They have to keep the same
    // pair, postfix and dovecot, or the reader can no longer see that only the notation differs.
    messages["usage_components"] =
        "Opties die COMPONENTEN accepteren, nemen meerdere waarden aan.\n"
        "De volgende gebruiksvoorbeelden zijn allemaal geldig:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // Uses the first numbered mark alone, so the sample shows a product identifier and not a
    // version or release.
    messages["usage_product"] =
        "PRODUCT is een selector voor het productkenmerk, b.v. '%1%'.\n"
        "Gebruik de opdracht 'list' om te controleren welke productkenmerken geldig zijn.\n";
    // The shorter help leaves out part of the options, and this line tells the reader how to get
    // the full list. Both spellings of the switch are literal.
    messages["usage_verbose"] =
        "Voeg '--verbose' of '-v' toe aan de opdrachtregel om de volledige lijst met beschikbare "
        "opties te zien.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opdrachtopties";
    // Group headings have no colon or line break, unlike the section titles of the option page,
    // which bring their own layout.
    messages["usage_hdr_general_opts"] = "Algemene opties";
    messages["usage_hdr_download_opts"] = "Downloadopties";
    messages["usage_hdr_proxy_opts"] = "Proxyopties";
    messages["usage_hdr_skip_opts"] = "Opties om onderdelen van het gedrag uit te schakelen";
    messages["usage_hdr_env_opts"] =
        "Opties om de gedetecteerde besturingssysteemomgeving te overschrijven";
    // From here on each option description is one unbroken text without indentation or line
    // breaks, so width and columns are left to whatever prints it. Don't copy the hand-aligned
    // lines of the option page into these entries.
    messages["usage_opt_source"] =
        "Installatiebron: een mirror-URL of een absoluut zoekpad naar een map met het bestand "
        "products.inf3 op het hoogste niveau";
    messages["usage_opt_target"] = "Map voor tijdelijke gedownloade bestanden";
    // The count is worded as new attempts ("nieuwe pogingen"), that is, retries after a first
    // failure. With a value of 3 the wording allows one first try plus three more.
    messages["usage_opt_tries"] = "Maximaal aantal nieuwe pogingen voor downloadbewerkingen";
    messages["usage_opt_ext"] = "URL van het eindpunt van de Vexon-uitbreidingscatalogus";
    messages["usage_opt_proxy_host"] = "Domeinnaam of IP-adres van de HTTP(S)-proxyserver";
    messages["usage_opt_proxy_port"] = "Poortnummer van de proxyserver";
    messages["usage_opt_proxy_user"] = "Gebruikersnaam voor de proxyserver";
    messages["usage_opt_proxy_pass"] = "Gebruikerswachtwoord voor de proxyserver";
    // This description and the three "niet" texts below it state what is left undone, because each
    // of these switches turns off something that otherwise happens. Losing the "Geen" or "niet"
    // would reverse the meaning.
    messages["usage_opt_skip_examine"] =
        "Geen validatiescripts voor de omgeving en de productstatus uitvoeren";
    messages["usage_opt_skip_gpg"] = "GPG-handtekeningen van pakketten niet verifiëren";
    messages["usage_opt_skip_cleanup"] = "Pakketopslag bij afsluiten niet opschonen";
    messages["usage_opt_no_self_upgrade"] =
        "Vexon Installer niet toestaan zichzelf te upgraden of te downgraden";
    messages["usage_opt_help"] = "Dit helpbericht tonen";
    // The command interface calls this switch --xml, while the option page documents
    // --enable-xml-output. The promise is the same in both texts: the exit code is zero and errors
    // are found in the XML only.
    messages["usage_opt_xml"] =
        "Uitvoer opmaken als XML. In deze modus is de afsluitcode altijd nul en worden alle "
        "fouten gemeld als onderdeel van de XML";
    // Describes both cases, because leaving the option out has a consequence a script must handle:
    // the document then reports only that the change has started, not how it ended. The quoted
    // command is how the caller follows the result from there, so it has to stay exactly as typed.
    messages["usage_opt_no_daemon"] =
        "Met --xml wordt een wijziging op de voorgrond uitgevoerd en wordt het resultaat gemeld. Zonder deze optie loopt een wijziging met --xml op de achtergrond verder zodra het document meldt dat ze is gestart; volg haar met 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Het logbestand zo uitgebreid mogelijk maken";
    messages["usage_opt_truncate_log"] = "Het logbestand wissen bij elke start van Vexon Installer";
    messages["usage_opt_separate_log"] =
        "Een nieuw logbestand gebruiken bij elke start van Vexon Installer";
    messages["usage_opt_email"] =
        "E-mailadres waarnaar het rapport wordt verzonden wanneer Vexon Installer klaar is";
    messages["usage_opt_verbose"] = "Het helpbericht uitgebreider maken";
    // The output meant here replaces the readable help text and is intended for programs, such as
    // shell completion, so the words "in plaats van" are essential to the description.
    messages["usage_opt_completion"] =
        "Een machineleesbare lijst met opties weergeven in plaats van het helpbericht voor een "
        "opdracht";
    messages["usage_opt_override_os_name"] =
        "De gedetecteerde naam van het besturingssysteem overschrijven";
    messages["usage_opt_override_os_vendor"] =
        "De gedetecteerde leverancier van het besturingssysteem overschrijven";
    messages["usage_opt_override_os_version"] =
        "De gedetecteerde versie van het besturingssysteem overschrijven";
    messages["usage_opt_override_os_arch"] =
        "De gedetecteerde architectuur van het besturingssysteem overschrijven";
    // The accepted values are written out because they can't be guessed; they match the pair on
    // the option page.
    messages["usage_opt_override_env"] =
        "De gedetecteerde omgeving overschrijven (mogelijke waarden: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Namen van beschikbare installatievoorinstellingen tonen";
    messages["usage_opt_list_components"] =
        "Beschikbare componenten en hun installatiestatus tonen";
    messages["usage_opt_list_options"] =
        "Beschikbare installatie-instellingen voor elke component tonen";
    // The order of the marks follows the order of the three verbs, as in usage_list. The opening
    // sentence states that nothing is carried out, which is the reason to use the option, and
    // should stay first.
    messages["usage_opt_dry_run"] =
        "De bewerking niet werkelijk uitvoeren. In plaats daarvan de pakketten tonen die worden "
        "geïnstalleerd, bijgewerkt of verwijderd, gemarkeerd met respectievelijk [I], [U] en [R]";
    // The text names the command and option that list valid values, so renaming 'list' or
    // '--presets' means changing it here too. The entry for component settings refers to
    // '--options' in the same way.
    messages["usage_opt_install_preset"] =
        "Een vooraf gedefinieerde set componenten installeren. Gebruik de opdracht 'list' met de "
        "optie '--presets' om beschikbare voorinstellingen te controleren";
    // Works from the chosen preset as a starting point: this text adds components to it and the
    // next one leaves some out. A preset of a, b and c combined with adding d and leaving out b
    // would come to a, c and d.
    messages["usage_opt_install_with"] =
        "Componenten toevoegen aan de geselecteerde voorinstelling";
    messages["usage_opt_install_without"] =
        "Componenten weglaten uit de geselecteerde voorinstelling";
    messages["usage_opt_install_components"] = "Opgegeven componenten installeren";
    messages["usage_opt_install_options"] =
        "Instellingen voor productcomponenten wijzigen. Gebruik de opdracht 'list' met de optie "
        "'--options' om beschikbare instellingen te controleren";
    // "zo mogelijk" limits the promise: third-party services are left alone where possible, not in
    // all cases. The sample text in usage_cmd_update_tail has the same limit.
    messages["usage_opt_update_panel_only"] =
        "Alleen Vexon-pakketten bijwerken en zo mogelijk geen services van derden bijwerken";
    messages["usage_opt_addremove_components"] =
        "De opgegeven componenten toevoegen of verwijderen";
    // The warning in capitals belongs to the meaning of the option: it ends a running
    // installation, update or upgrade even halfway, and can leave the system inconsistent. The
    // texts stop_held and stop_was_held describe the other course, where a stop waits for the
    // package step.
    messages["usage_opt_stop_terminate"] =
        "Beëindig het actieve Vexon-installatieprogramma zo snel mogelijk, zelfs als er al een "
        "installatie, update of upgrade bezig is (WAARSCHUWING: hierdoor kan het systeem in een "
        "inconsistente toestand achterblijven)";

    // Downloads and progress
    messages["download_file"] = "Bestand downloaden ";
    // The first mark takes the part and the second the total: 3 and 12 give "(3 van 12) ". The
    // space at the end separates it from the text that follows on the same line.
    messages["download_total_progress"] = "(%s van %s) ";
    // Begins with a space because it is attached to text already on the line; 2 and 3 give "
    // (poging 2 van 3)".
    messages["download_retry_progress"] = " (poging %s van %s)";
    // The full stop after the first mark is supplied here, so the value should come without one.
    // With "timeout" and 5 the line reads "timeout. Nieuwe poging over 5 seconde(n)...". The form
    // "seconde(n)" serves for one second as well as several, as there is no separate singular
    // text.
    messages["download_retry"] = "%s. Nieuwe poging over %s seconde(n)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Bij de validatie van componenten en product is ten minste één belangrijk probleem "
        "gevonden:";
    messages["examine_post_results"] = "Resultaten van de controle van componenten en product:";
    // States the risk but asks nothing itself; the question is a separate text, question_continue.
    // The line break at the end leaves that question on a line of its own.
    messages["examine_skip_yesno"] =
        "Als u doorgaat met de installatie of upgrade zonder de gevonden problemen\n"
        "op te lossen, kunnen uw gegevens beschadigd raken.\n";
    // Ends with dots and a space, so that a result can be written on the same line when the step
    // is done. The next text does the same.
    messages["check_system_packages"] = "Controle van geïnstalleerde pakketten... ";
    messages["read_system_packages"] = "Informatie over de geïnstalleerde pakketten ophalen... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer wordt niet uitgevoerd.";
    // Three situations have their own text: nothing runs, another update process holds the lock,
    // or another copy of the installer is running. The details about the process that holds the
    // lock are in status_locked_holder and status_locked_holder_web.
    messages["status_locked_by_another"] =
        "De updatebewerking is vergrendeld door een ander updateproces.";
    messages["status_daemon_launched"] = "De daemon van Vexon Installer is gestart.";
    messages["status_busy"] = "Er wordt reeds een ander exemplaar van Vexon Installer uitgevoerd.";
    // This version names a fixed command to finish the interrupted work, while the next one takes
    // the command through %s. The sentences are otherwise equal and should be reworded together.
    messages["status_installation_cut"] =
        "De laatste installatie is niet voltooid. Voer 'deckwright update' uit om deze te voltooien.";
    messages["status_installation_cut_by"] =
        "De laatste installatie is niet voltooid. Voer '%s' uit om deze te voltooien.";
    // The mark receives the command of the earlier, interrupted run. The sentence tells the user
    // that this run does more than was asked, because it finishes the old job along with its own
    // change.
    messages["cut_job_finished_too"] =
        "Een eerdere uitvoering werd afgebroken voordat deze klaar was ('%s'): deze uitvoering maakt die taak af samen met de eigen wijziging.";
    // The three marks are filled in order: the interrupted job, what the source doesn't offer, and
    // the command that finishes the job as far as this source allows. A translation that moved the
    // command to the front would show the wrong value in each place, since %s has no number.
    messages["cut_job_unfinishable"] =
        "De laatste installatie is niet voltooid, en de taak ervan ('%s') kan niet worden afgemaakt vanuit deze bron, die %s niet aanbiedt. Geef met --source een bron op die het aanbiedt. Voer '%s' uit om haar af te maken voor zover deze bron het toelaat.";
    // Same report without the final advice, so it has two marks where the previous text has three.
    // Used with three values, or the previous one with two, the number of marks and values would
    // no longer match.
    messages["cut_job_unfinishable_elsewhere"] =
        "De laatste installatie is niet voltooid, en de taak ervan ('%s') kan niet worden afgemaakt vanuit deze bron, die %s niet aanbiedt. Geef met --source een bron op die het aanbiedt.";
    // The marks take the record, the reason it can't be read, and a closing addition. The last one
    // stands directly after the full stop, so an addition has to bring its own leading space, and
    // leaving it empty adds nothing to the sentence. The four command words in brackets are typed
    // by the user and stay English.
    messages["cut_record_unreadable"] =
        "De laatste installatie is niet voltooid, en het verslag van de taak (%s) kan niet worden gelezen: %s. Maak die taak af met de opdracht die haar begon, met haar release en componenten (install, upgrade, add of remove); tot dan wordt een opdracht die ze niet noemt geweigerd.%s";
    // Two lists are reported: the unfinished packages first, the installed releases second. Both
    // are placed inside one sentence, so each value should be a single line without a closing full
    // stop.
    messages["cut_record_found"] =
        "De pakketdatabase toont onvoltooide pakketten: %s; geïnstalleerde releases: %s.";
    // "haar" refers back to the interrupted job, so this sentence only makes sense after a text
    // that mentions it. The condition at the end has to stay: the command is a likely guess, not a
    // known fact.
    messages["cut_record_likely"] =
        "Voer '%s' uit om haar af te maken als dat de taak was.";
    // The stop texts follow the moment of the stop. This one is in the present tense, for a stop
    // that is still waiting; the next says afterwards that it was held until the post-installation
    // actions were done; the third says that the changes were applied before the stop took effect.
    messages["stop_held"] =
        "Stoppen aangevraagd: eerst worden de pakketstap en de acties na de installatie voltooid";
    messages["stop_was_held"] =
        "Tijdens de pakketstap is een stop aangevraagd; deze is aangehouden tot de acties na de installatie waren voltooid.";
    messages["stop_after_changes"] =
        "De wijzigingen zijn toegepast; de stop werd daarna van kracht.";
    // The texts with this prefix describe the state of the system after a failure, from mild to
    // serious: packages are missing, services should be checked, or the software may not work. The
    // last two say that nothing changed, or nothing but the bootstrapper. Wording that is too
    // strong or too weak would mislead the user about the urgency.
    messages["error_sys_stable"] = "Niet alle pakketten zijn geïnstalleerd.";
    messages["error_sys_unsure"] =
        "Waarschuwing! Niet alle pakketten zijn geïnstalleerd.\n"
        "Controleer of uw systeemservices werken.";
    messages["error_sys_broken"] = "Let op! Uw software werkt mogelijk niet.";
    messages["error_sys_unchanged"] = "Er is geen pakket gewijzigd.";
    messages["error_sys_only_bootstrapper"] =
        "Alleen de bootstrapper is geïnstalleerd (%s); er is geen ander pakket gewijzigd.";
    messages["error_rep_none"] = "";
    // Advice to repeat the installation later without repairing anything first. The texts below
    // instead ask the user to solve the problem before trying again.
    messages["error_rep_again"] = "Probeer de pakketten later opnieuw te installeren.";
    // Three degrees of advice: solve it yourself and retry, the same plus the support page, or the
    // support page alone. The second repeats the first literally and adds a line, so a change to
    // one belongs in the other as well.
    messages["error_supp_none"] =
        "Los dit probleem op en probeer de pakketten opnieuw te installeren.";
    messages["error_supp_maybe"] =
        "Los dit probleem op en probeer de pakketten opnieuw te installeren.\n"
        "Ga naar https://support.example.com/vexon/ om naar een oplossing te zoeken.";
    messages["error_supp_need"] =
        "Ga naar https://support.example.com/vexon/ om naar een oplossing te zoeken.";

    // Console wizard
    messages["wizard_current_settings"] = "Huidige instellingen:";
    // The letters stay Y and N although the Dutch word for yes starts with a J, because the
    // program reads the letter as typed. The English words in brackets explain where the letters
    // come from.
    messages["yesno_retry"] = "Geef Y op voor ja (yes) of N voor nee (no)";
    messages["message_press_enter"] = "(druk op Enter om door te gaan)";
    messages["components_allready_installed"] =
        "U hebt de nieuwste versie van de product(en) en alle geselecteerde componenten al "
        "geïnstalleerd. De installatie wordt niet voortgezet.";
    // The marks take the product, the newer release, and the two arguments of the sample command
    // at the end. That command can be typed over as shown, so nothing should follow it, not even a
    // full stop.
    messages["update_newer_release_offered"] =
        "Er is een nieuwere release van het product '%s' beschikbaar: %s. De opdracht 'update' "
        "blijft binnen de geïnstalleerde release; voer de opdracht 'upgrade' uit om te upgraden: "
        "upgrade %s %s";
    messages["wizard_legend_header"] = "Beschikbare acties:";
    // The letter in brackets is what the user types, and it doesn't match the Dutch word: "Verder"
    // has F, because V already belongs to showing the whole page. Changing a letter in the text
    // alone would advertise a key that the program doesn't know.
    messages["wizard_legend_f_forward"] = "(F) Verder";
    messages["wizard_legend_b_back"] = "(B) Terug";
    messages["wizard_legend_q_quit"] = "(Q) Installatie annuleren";
    // S also stands for showing the package list further down, as F and R also have several texts.
    // Entries with the same letter can't appear in one legend, because the user's answer wouldn't
    // tell them apart.
    messages["wizard_legend_s_advanced_settings"] = "(S) Geavanceerde instellingen tonen";
    messages["wizard_legend_a_select_all"] = "(A) Alles selecteren";
    messages["wizard_legend_d_deselect_all"] = "(D) Alles deselecteren";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Verder en parameters voor alle componenten opgeven";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Verder en het opgeven van parameters overslaan";
    // Offers a middle course between the two F entries above it: only the parameters that have no
    // value yet are asked for, instead of all of them or none.
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Verder en alleen niet-gedefinieerde parameters opgeven";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Parameters voor alle componenten opnieuw definiëren";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) De zojuist ingevoerde waarden opnieuw definiëren";
    messages["wizard_legend_s_show_packages"] = "(S) De lijst met pakketten tonen";
    messages["wizard_legend_v_view_page"] = "(V) De hele pagina tonen";
    // Shown after an answer that doesn't fit, and worded more precisely than the first question in
    // wizard_prompt_action. The next two repeat this for prompts that also, or only, take a
    // number.
    messages["wizard_prompt_action_retry"] = "Typ een van de tekens uit de legenda hierboven";
    messages["wizard_prompt_action_or_number_retry"] =
        "Typ een nummer of het teken van een actie uit de legenda hierboven";
    messages["wizard_prompt_number_retry"] =
        "Typ een nummer uit de lijst hierboven om een item te selecteren";
    messages["hello_page_hdr"] =
        "De installatie- en upgradewizard van Vexon begeleidt u door het\n"
        "installatie- of upgradeproces.";
    // The lines are broken by hand, and continuation lines are indented by two spaces to stand
    // under the text after the asterisk. The last item states that using the wizard means
    // accepting the terms, so it has to remain on the page that opens the wizard.
    messages["hello_page_body"] =
        "------ BELANGRIJK ------\n"
        "\n"
        "* Nieuwe installaties van product(en) mogen alleen op schone servers worden\n"
        "  uitgevoerd.\n"
        "\n"
        "* Maak een back-up van uw gegevens voordat u een upgrade van Vexon uitvoert.\n"
        "\n"
        "* Door deze wizard te gebruiken, gaat u akkoord met de voorwaarden die worden\n"
        "  beschreven op https://www.example.com/vexon/terms/ en met die van de\n"
        "  licentieovereenkomst voor eindgebruikers van Trelmax.\n";
    // The leading space indents the line in the list of settings, and the space after the colon
    // leaves room for the value. The following lines of this list start the same way, and those
    // that take a value also end in a space.
    messages["source_product_source"] = " Producten installeren vanaf: ";
    messages["source_target_dir"] = " Gedownloade bestanden opslaan in: ";
    // The proxy lines are alternatives: either no proxy, or the address followed by one of the two
    // lines on authentication. Only the forms that end in a space expect a value after them.
    messages["proxy_no_proxy"] = " Geen proxy gebruiken.";
    messages["proxy_proxy_host"] = " Proxy gebruiken op (host:poort) ";
    messages["proxy_no_auth"] = " Geen proxyverificatie gebruiken";
    messages["proxy_auth"] = " Bij de proxy verifiëren als gebruiker ";
    messages["settings_download_retries"] = " Maximaal aantal nieuwe pogingen bij het downloaden: ";
    // The table has columns of 28 characters between the bars, set by the longest row: "
    // --download-retry-count <N>" is 27 and gets one space. That is why some slots are shorter
    // than on the help page: " --proxy-password <wachtwoord>" would take 30 and push the bar out
    // of line, while <ww> brings it to 22. Each row pairs an option with the configuration key for
    // the same setting, so a new setting needs both.
    messages["settings_page_body"] =
        "Deze instellingen (de locatie van de distributiepakketten van het product, de opslag\n"
        "voor gedownloade bestanden, proxyinstellingen, downloadinstellingen) kunnen worden\n"
        "opgegeven via argumenten op de opdrachtregel of via het configuratiebestand.\n"
        "\n"
        " Opdrachtregel              | Configuratiebestand        | Samenvatting\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL of pad>      | SOURCE = <URL of pad>      | installatiebron\n"
        " --target <map>             | TARGET = <map>             | downloadmap\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | proxydomein of IP\n"
        " --proxy-port <poort>       | PROXY_PORT = <poort>       | proxypoortnummer\n"
        " --proxy-user <gebr>        | PROXY_USER = <gebr>        | proxygebruiker\n"
        " --proxy-password <ww>      | PROXY_PASSWORD = <ww>      | proxywachtwoord\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max. downloadpogingen\n"
        "\n"
        "Om deze instellingen te wijzigen, moet u de installer afsluiten en opnieuw starten\n"
        "met de nieuwe instellingen. Voer de installer uit met de optie '--help-options'\n"
        "voor details over de opties op de opdrachtregel.\n";
    messages["settings_page_cfg"] = "Locatie van het configuratiebestand van de installer: ";
    // First gives the possible cause, then says that the installer will close, and only then asks
    // a question. The question is about viewing the settings and doesn't offer to continue, so the
    // order prevents a "yes" from being read as a retry. No line break follows, which leaves room
    // for the answer.
    messages["question_show_settings"] =
        "Dit kan worden veroorzaakt door een probleem met de installatiebron, uw verbinding of de "
        "instellingen van de installer.\n"
        "De installer wordt afgesloten vanwege een onherstelbare fout.\n"
        "Wilt u de huidige instellingen van de installer bekijken en zien hoe u ze kunt wijzigen?";
    messages["releases_page_body"] = "De volgende productversies zijn beschikbaar:";
    // The mark stands between escaped quotes and receives the name of the operating system. The
    // final line break completes a whole paragraph, where the shorter texts beside it leave that
    // to the caller.
    messages["releases_no_avail"] =
        "De installatie wordt niet voortgezet omdat uw besturingssysteem\n"
        "\"%s\" niet wordt ondersteund.\n"
        "\n"
        "Raadpleeg de releaseopmerkingen van Vexon voor de volledige lijst\n"
        "met ondersteunde besturingssystemen.\n";
    messages["releases_no_selected"] = "Er is geen productversie geselecteerd.";
    messages["releases_upgrade_request1"] = "U beschikt over productversie ";
    messages["releases_upgrade_request2"] =
        " is geïnstalleerd.\n"
        "Wilt u deze bijwerken?";
    // Has a mark for the product, whereas insttypes_page_hdr is the same heading without one.
    // Using the wrong one of the two would either lose the name or leave %s in the heading.
    messages["insttypes_page_hdr1"] = "Selecteer het installatietype voor %s";
    messages["insttypes_page_body"] = "Installatietypen voor het product:";
    messages["components_page_hdr1"] = "Lijst met hoofdcomponenten voor ";
    messages["components_page_body1"] = "Componenten tonen voor het product:";
    // Names the product through a mark; the next text asks the same without a name.
    messages["components_page_body2"] = "Selecteer de componenten van %s die u wilt installeren:";
    messages["components_page_body3"] = "Selecteer de componenten die u wilt installeren:";
    // The selected number comes first and the total second, so 4 and 20 give "4 van 20 componenten
    // geselecteerd".
    messages["components_page_num_selected"] = "%s van %s componenten geselecteerd";
    messages["components_page_bottom_toggle_components"] =
        "Voer een nummer in om de betreffende component in of uit te schakelen.";
    // The sign <+> is copied from the marking in the component list and has to look exactly the
    // same here, otherwise the reader can't find which entries are groups.
    messages["components_page_bottom_toggle_groups"] =
        "Voer een nummer in om de betreffende component in of uit te schakelen of de groep te "
        "bekijken (gemarkeerd met <+>).";
    // These three start in lower case because they complete the sentence that begins in
    // components_toggle_also or components_group_toggle_also: "... moet u ook" + "de volgende
    // componenten verwijderen: ". The verb is a bare infinitive to fit "moet", and neither half
    // has a space at the join, so one has to be put between them. The names of the components
    // follow the colon.
    messages["components_install_also"] = "de volgende componenten installeren of upgraden: ";
    messages["components_remove_also"] = "de volgende componenten verwijderen: ";
    messages["components_unmark_also"] = "de volgende componenten deselecteren: ";
    messages["components_atleast_one"] =
        "U moet ten minste één component selecteren om door te gaan.";
    // Covers components that may not be removed as a side effect: the user has to remove them
    // explicitly first, and their names follow after the colon.
    messages["components_deny_implicit_remove"] =
        "Om deze component of groep componenten te verwijderen, moet u eerst de componenten "
        "verwijderen die niet impliciet kunnen worden verwijderd: ";
    // A refusal, unlike the texts that ask to change other components too. The advice that goes
    // with it, to change the components one at a time, is in
    // components_group_deny_conflict_suggestion.
    messages["components_group_deny_conflict"] =
        "De status van deze componenten kan niet worden gewijzigd, omdat daardoor de "
        "afhankelijkheden van de volgende componenten worden verbroken: ";
    // Ends with a line break after the colon, so the components are listed below the sentence and
    // not behind it. The next text is its counterpart for removal.
    messages["need_also_message"] =
        "Voor de geselecteerde componenten moeten pakketten uit de volgende componenten worden "
        "geïnstalleerd: \n";
    messages["need_also_remove_message"] =
        "Voor de geselecteerde componenten moeten pakketten uit de volgende componenten worden "
        "verwijderd: \n";
    // Starts with a space and in lower case because a value comes before it on the same line. The
    // text after it instead takes its value through a mark inside the sentence.
    messages["options_page_body1"] =
        " componenten die voor installatie zijn geselecteerd, vereisen dat u bepaalde "
        "instellingen opgeeft.\n";
    messages["options_page_body2"] = "Parameters voor %s componenten moeten worden opgegeven.\n";
    messages["options_page_body3"] =
        "U moet nu elke parameter definiëren waarnaar u wordt gevraagd.\n";
    messages["options_page_body4"] = "Parameters voor alle componenten zijn al gedefinieerd.\n";
    // The line break at the start leaves an empty line before each component's report, which
    // separates it from the questions above.
    messages["options_page_body5"] =
        "\n"
        "Component '%s': alle vereiste parameters zijn gedefinieerd.\n";
    // The first mark is a number and the second a name: 2 and mail give "2) Onderdeel: mail". The
    // bracket belongs to the text, so the number comes without one.
    messages["options_component_heading"] = "%s) Onderdeel: %s";
    // Mentions 'q' because that is the key by which pagers such as less return to the program that
    // started them. The letter is typed and therefore not translated.
    messages["pager_prompt"] =
        "Gebruik de pijltoetsen om te navigeren en "
        "'q' om terug te keren naar het installatieprogramma";
    messages["options_select_all_IPs"] = "Alle IP-adressen gebruiken";
    // This text and the next two give a package count for installing, upgrading and removing. The
    // number goes into a sentence with a fixed plural, and a line break closes it so that the list
    // can start on a new line.
    messages["packages_page_body_install"] =
        "Er zijn %s pakketten nodig om het product goed te laten werken die\n"
        "niet op uw systeem zijn gevonden.\n";
    messages["packages_page_body_upgrade"] =
        "Er zijn %s pakketten waarvan een upgrade nodig is\n"
        "om het product te installeren.\n";
    messages["packages_page_body_remove"] =
        "Er zijn %s pakketten die geïnstalleerd zijn, maar worden verwijderd.\n";
    // The space at the end is meant for the package name, which follows directly. The same goes
    // for the installing text below it.
    messages["install_remove"] = "Het pakket verwijderen ";
    messages["install_install_package"] = "Het pakket installeren ";
    messages["install_ok"] = "De wijzigingen zijn toegepast.";
    // Asks whether to install a build that appeared while the packages were being installed. The
    // remark explains why a new question comes after an installation that has just run, so it
    // should stay ahead of the question.
    messages["install_again"] =
        "Opmerking: Er is een nieuwe productbuild uitgebracht terwijl Vexon Installer de "
        "pakketten installeerde.\n"
        "Wilt u deze installeren?";

    // Messages of a run
    messages["err_send_mail"] =
        "Waarschuwing: Kan het installatierapport niet per e-mail verzenden.";
    // Ends in a space without a colon because the file name completes the sentence. err_chk_md5 is
    // built in the same way.
    messages["err_read_prodsinfo"] = "Kan geen productinformatie lezen uit het bestand ";
    messages["err_set_proxyvar"] =
        "Waarschuwing: Kan de omgevingsvariabele http_proxy niet instellen.";
    messages["installing_pkglist"] = "De volgende pakketten worden geïnstalleerd:";
    messages["err_no_librpm"] = "Fout: Kan geen RPM-pakketten installeren zonder librpm.";
    // The mark receives the option as the user typed it. The wording matches the group of ignored
    // options on the help page: the run goes on and only the option is passed over.
    messages["warn_deprecated_option"] =
        "WAARSCHUWING: De opdrachtregeloptie '%s' is afgeschaft en wordt genegeerd.";
    messages["err_chk_md5"] = "Kan geen checksum berekenen voor het bestand ";
    messages["new_build_avail"] =
        "Waarschuwing: Er is een nieuwe productbuild beschikbaar op de server.";
    // Names both pager programs, since the warning applies only when neither of them is found;
    // "geen van beide" carries that condition.
    messages["err_no_pagers"] =
        "Waarschuwing: Kan de hulpprogramma's 'less' en 'more' geen van beide vinden.";
    messages["added_comps_by_deps"] =
        "De volgende componenten worden geïnstalleerd omdat ze vereist zijn voor de componenten "
        "die u hebt geselecteerd:";
    // Gives two reasons in one sentence, because the list that follows can hold components of both
    // kinds: those that conflict with what is being installed, and those that need something being
    // removed.
    messages["removed_comps_by_deps"] =
        "De volgende componenten worden verwijderd omdat ze conflicteren met de componenten die "
        "u wilt installeren, of de componenten vereisen die u wilt verwijderen:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Er zijn geen geschikte oplossingen gevonden\n"
        "voor de afhankelijkheid \"%s\".\n";
    // The order is package, wanted version, installed version. With foo, 1.0 and 2.0 it says that
    // foo can't go back to 1.0 because 2.0 is installed; swapping the last two would describe an
    // upgrade as a downgrade.
    messages["err_pkg_downgrade"] =
        "Kan het pakket '%s' niet downgraden naar versie %s:\n"
        "  versie %s is momenteel geïnstalleerd.";
    // Has no full stop because one of the next two texts completes it with the reason: "vanwege
    // ..." for a file that both packages contain, "omdat ..." for a declared conflict. Both
    // clauses start in lower case for that reason and can't stand alone.
    messages["err_pkg_clash"] =
        "De pakketten \"%s\" en \"%s\" kunnen niet tegelijk worden geïnstalleerd";
    messages["err_pkg_fileconfl"] = "vanwege het conflict met het bestand \"%s\"";
    messages["err_pkg_depconfl"] = "omdat \"%s\" conflicteert met \"%s\".";
    messages["pkg_select_reason"] =
        "Het pakket \"%s\" is gekozen vanwege de volgende afhankelijkheden:";
    // One line for each dependency under pkg_select_reason, indented by four spaces to show that
    // it belongs there. The first mark is the dependency and the second the package that has it.
    messages["pkg_select_depend"] = "    \"%s\" van \"%s\"";
    messages["deps_report_head"] = "Het volgende kan de oorzaak zijn van de mislukte installatie:";
    // Refers to the log for what is left out of the short report. The full stop stands directly
    // after the path, so the value shouldn't end with one.
    messages["deps_long_report"] =
        "Er zijn ook andere problemen opgetreden. Raadpleeg voor details\n"
        "het logbestand: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Waarschuwing: Er zijn CD/DVD-bronnen gevonden in de lijst met APT-bronnen.\n"
        "Hierdoor kan Vexon Installer vastlopen wanneer APT iets probeert te installeren vanaf "
        "de CD/DVD.";
    messages["retype_password"] = "Typ het wachtwoord opnieuw: ";
    messages["user_canceled"] = "Onderbroken door gebruiker";
    // The empty lines before and after set the address apart from other output. The two spaces in
    // front of the sentence return in webinterface_certificate_fingerprint, so both lines have the
    // same indentation when shown together.
    messages["goto_webinterface_url"] =
        "\n"
        "De webinterface is nu gestart.\n"
        "  Ga in uw browser naar %s.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer is afgesloten vanwege een lange periode van inactiviteit.";
    messages["ask_customer_feedback"] =
        "Wilt u Vexon helpen betere producten te maken door informatie te verzenden \n"
        "over opgetreden problemen, waaronder problemen bij installatie en upgrade?";
    messages["press_enter_to_exit"] = "Druk op ENTER om te verlaten...";
    // The question and the title below it both take the product name, and cancel_uninstallation
    // provides the wording for backing out.
    messages["confirm_uninstallation"] = "Weet u zeker dat u %s wilt verwijderen?";
    messages["confirm_uninstallation_title"] = "Verwijderen van %s";
    // The marks take what is being upgraded, the highest release that can be reached from it, and
    // the article to read. The middle one is an upper limit, as "of eerder" says, so the sentence
    // rules out a direct step to the newest version.
    messages["upgrade_from_not_supported_versions"] =
        "U kunt %s alleen upgraden naar %s of eerder. Als u wilt upgraden naar de nieuwste "
        "versie, raadpleegt u het volgende artikel: %s";
    // There is a single text for this system, while the later ones come in pairs. The lifecycle
    // policy address is written out in each of the texts about unsupported Windows systems, so a
    // new address means changing them all.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The texts for Windows Server 2008 up to 2012 R2 come in pairs, chosen by whether the product
    // is already installed. The variant for an installed product is the other one plus a sentence
    // on the migration guide, because only someone with an installation has something to migrate.
    // Keep the shared part equal when editing either of them.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/). Raadpleeg de migratiehandleiding "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/). Raadpleeg de migratiehandleiding "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/). Raadpleeg de migratiehandleiding "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/). Raadpleeg de migratiehandleiding "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 wordt niet meer ondersteund door Vexon. Wij raden u aan nieuwere "
        "versies van het besturingssysteem te gebruiken volgens ons levenscyclusbeleid "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Has the same wording as status_not_locked but answers a request to stop, so here it means
    // that there was nothing to stop. A change in the sentence belongs in both.
    messages["stop_already_stopped"] = "Vexon Installer wordt niet uitgevoerd.";
    // Says that stopping was requested, not that it has happened: a stop can be held until the
    // package step and the actions after it are finished, as stop_held reports.
    messages["stop_sent"] = "Afsluiten van Vexon Installer aangevraagd.";

    // Further texts
    messages["download_completed"] = "voltooid.";
    // This fragment and the one before it start in lower case and end a line that began earlier,
    // while the next text is a complete sentence about all files.
    messages["download_done"] = "is klaar.";
    messages["download_all_done"] = "Alle bestanden zijn gedownload.";
    // The stage names have no full stop, since they serve as labels for progress. The first
    // reports something that has happened and the others something in progress ("wordt",
    // "worden"), so a new stage should use the ongoing form.
    messages["progress_stage_init"] = "Vexon Installer is gestart";
    messages["progress_stage_prep"] = "Het systeem wordt voorbereid";
    messages["progress_stage_resolv"] = "Pakketafhankelijkheden worden opgelost";
    messages["progress_stage_download"] = "Pakketten worden gedownload";
    messages["process_apt_get_update"] =
        "De indexbestanden van de Debian APT-pakketten worden gesynchroniseerd...";
    messages["question_continue"] = "Wilt u doorgaan?";
    // The same system check has two labels, one for the run before the installation and one for
    // the run after it. Only "voor" and "na" differ, so take care not to swap them.
    messages["examine_presetup"] = "Het systeem wordt gecontroleerd voor de installatie";
    messages["examine_postsetup"] = "Het systeem wordt gecontroleerd na de installatie";
    messages["examine_perform"] = "Controles van componenten en product worden gestart...";
    // Reports that everything installed is current, whereas the text below it says that no
    // suitable version was found at all. The two lead to different conclusions for the user and
    // can't replace each other.
    messages["releases_reporter_no_updates"] =
        "Er zijn geen updates. U hebt actuele versies van de geïnstalleerde componenten.";
    messages["releases_reporter_list_empty"] = "Er zijn geen geschikte productversies.";
    messages["wizard_prompt_action"] = "Selecteer een actie";
    messages["wizard_prompt_action_or_number"] = "Selecteer een actie of een nummer";
    messages["wizard_prompt_number"] = "Selecteer een nummer";
    // The three kinds of source are lower-case phrases without a full stop, suited to being placed
    // inside a line and not shown as a sentence.
    messages["source_from_vexon"] = "officiële updateserver van Vexon";
    messages["source_from_network"] = "andere netwerklocatie";
    messages["source_from_local"] = "lokale media";
    // Page titles have no full stop or line break; the matching texts with _body in their key hold
    // the content under them.
    messages["settings_page_hdr"] = "Geavanceerde instellingen";
    messages["releases_page_hdr"] = "Selecteer de te installeren producten en hun versies";
    messages["insttypes_page_hdr"] = "Selecteer het installatietype";
    messages["components_page_hdr"] = "Lijst met primaire componenten";
    // The open first half of a sentence, completed by components_install_also,
    // components_remove_also or components_unmark_also. The Dutch verb comes last, so it has to be
    // in the second half, and this half has to end with "ook". components_install_remove_them then
    // asks for agreement.
    messages["components_toggle_also"] = "Om de status van deze component te wijzigen, moet u ook";
    messages["components_group_toggle_also"] =
        "Om de status van deze componenten te wijzigen, moet u ook";
    messages["components_install_remove_them"] = "Wilt u dit doen?";
    messages["components_group_deny_conflict_suggestion"] =
        "Probeer in plaats daarvan de componenten een voor een te wijzigen.";
    messages["options_page_hdr"] = "Parameters van componenten opgeven";
    messages["packages_page_hdr"] = "Uw systeem voorbereiden op de productinstallatie";
    messages["packages_no_reqpackages"] = "Er hoeven geen pakketten te worden geïnstalleerd.";
    messages["install_start"] = "Wijzigingen worden toegepast op het systeem";
    messages["checking_comps_status"] = "Geïnstalleerde productcomponenten worden gedetecteerd.";
    messages["checking_deps"] =
        "Er wordt gecontroleerd of de pakketafhankelijkheden zijn opgelost.";
    messages["installling_pkgs"] = "Pakketten worden geïnstalleerd";
    messages["searching_need_pkgs"] = "Er wordt gezocht naar de vereiste pakketten.";
    messages["cancel_uninstallation"] = "Het verwijderen annuleren";
    messages["download_ext_catalog_feed"] = "Feed van de Vexon-uitbreidingscatalogus downloaden...";
    messages["comps_no_options"] = "Geen van de componenten heeft installatie-instellingen.";
    // The mark receives the process that holds the lock. The sentence gives two ways out, waiting
    // or stopping it, and quotes the commands for both, so they have to remain exactly as typed.
    messages["status_locked_holder"] =
        "De vergrendeling wordt vastgehouden door proces %s. Wacht tot het klaar is ('deckwright --query-status' toont wat het doet), of voer 'deckwright stop' uit om het te stoppen.";
    // A separate text for a web wizard that holds the lock while installing nothing. Advice to
    // wait would be of no use there, because the wizard stays until somebody finishes or leaves
    // it, so the user is sent to the browser or to the stop command.
    messages["status_locked_holder_web"] =
        "De vergrendeling wordt vastgehouden door de webwizard (proces %s), die nu niets installeert. Voltooi of verlaat hem in de browser, of voer 'deckwright stop' uit om hem te beëindigen.";
    // Lets the user compare the certificate shown by the browser with the one on the console. It
    // ends with a line break and is indented like the address line in goto_webinterface_url.
    messages["webinterface_certificate_fingerprint"] =
        "  SHA-256-vingerafdruk van het certificaat van de webinterface: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon kan niet worden geïnstalleerd op Windows voor pc's. Download Vexon Installer en "
        "voer het uit op een fysieke of virtuele server met een ondersteund Windows "
        "Server-besturingssysteem. De lijst met ondersteunde Windows Server-besturingssystemen "
        "vindt u in het levenscyclusbeleid van Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The two choices on the release page are short labels: changing the set of components, or
    // installing the newest update. Neither has a full stop or a mark.
    messages["releases_add_remove_components"] = "Componenten toevoegen/verwijderen";
    messages["releases_install_latest_update"] = "Nieuwste beschikbare update installeren";
    // Belongs with the listing options of the command interface. Its place in this function makes
    // no difference, because texts are found by key.
    messages["usage_opt_list_sources"] =
        "Configuratie van de pakketbeheerder van het systeem tonen";
    // The first mark is the feed in the old format and the second the feed used in its place.
    // Swapping them would tell the user that the outdated feed is in use.
    messages["old_format_api_ext_catalog_feed"] =
        "De feed %s van de extensiecatalogus heeft de oude indeling, in plaats daarvan wordt de "
        "nieuwe indeling %s gebruikt";
    // A mail subject is a single header line, so this text and the one for errors contain no line
    // break. The mark receives the server's name, which lets a reader of several such mails tell
    // them apart.
    messages["email_notification_subject_ok"] = "Het paneel op %s is bijgewerkt";
    messages["email_notification_subject_err"] =
        "Er zijn fouten opgetreden bij het bijwerken van het paneel op %s";
    // Repeats the subject as a sentence and mentions the log as an attachment, so it only holds
    // for a mail that really carries the log. The variant for errors follows the same pattern.
    messages["email_notification_body_ok"] =
        "Het paneel op %s is bijgewerkt. Het logbestand vindt u in de bijlage.";
    messages["email_notification_body_err"] =
        "Er zijn fouten opgetreden bij het bijwerken van het paneel op %s. Het logbestand vindt u "
        "in de bijlage.";
    messages["downloading_pkgs"] = "De pakketbestanden worden gedownload";
    // The endings differ on purpose: a colon and space here because the cause of the failure
    // follows, a full stop and space in the next one because a new sentence can follow. The last
    // two labels end in a colon and a space for the value behind them.
    messages["status_label_failed"] = "Deckwright mislukt: ";
    messages["status_label_finished"] = "Deckwright voltooid. ";
    messages["status_label_overall"] = "Totale voortgang: ";
    messages["status_label_step"] = "Huidige stap: ";
}
