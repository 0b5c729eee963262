/*
 * Fills the caller's message map with the Norwegian texts, one assignment per message key. The
 * function reads no entry back and computes nothing, so the order of the assignments carries no
 * meaning beyond keeping related texts together. The texts are building blocks: some are finished
 * pages, others are sentence fragments whose leading or trailing spaces, missing full stops and
 * placeholders matter to whoever joins them. Two placeholder styles occur, plain %s filled from
 * left to right and numbered %1% to %3%, and a text has to keep the style, number and meaning of
 * its placeholders when it is reworded. Keys are identifiers and stay untranslated, and the same
 * option is often described under two keys, so changes of fact need to be made in both.
 */
#include "messages/MessageSets.h"

// Norwegian Bokmal console messages: the help pages, progress, status and
// report lines and the console wizard. Option names, command words, example
// command lines and the legend letters stay as the program reads them.
void fill_console_messages_nb_NO(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Bruk: installer [ALTERNATIVER]\n"
        "\n"
        "Kjør Vexon Installer uten alternativer for å starte den som en interaktiv veiviser.\n"
        "\n";
    // Option pages share a fixed layout: four spaces, the option, then the description from column
    // 25, counted from zero. "--target <dir>" has 14 characters, so 4 + 14 + 7 spaces gives 25.
    // "--download-retry-count <nummer>" has 31 and would run past that column, so its description
    // starts on the next line. The closing blank line separates this block from the one printed
    // after it.
    messages["usage_download"] =
        " Alternativer for nedlasting:\n"
        "\n"
        "    --source <URL eller absolutt bane>\n"
        "                         Installasjonskilden: URL-en til et speil av\n"
        "                         produktpakkene, eller den absolutte banen til en lokal\n"
        "                         mappe som inneholder en kopi av det (mappen med\n"
        "                         filen products.inf3 på øverste nivå). Eksempler:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       Mappen der nedlastede filer lagres. Som standard\n"
        "                         mappen quindarel i hjemmemappen din.\n"
        "\n"
        "    --download-retry-count <nummer>\n"
        "                         Hvor mange ganger en mislykket nedlasting prøves\n"
        "                         på nytt (3 som standard).\n"
        "\n";
    // "--proxy-host <vert>" has 19 characters, the longest that fits beside its description: 4 +
    // 19 leaves the two spaces before column 25. A longer translation of the word in angle
    // brackets would push the description onto a line of its own. The port 3128 is only quoted
    // here; changing the text does not change the default.
    messages["usage_proxy"] =
        " Alternativer for proxy-server:\n"
        "\n"
        "    --proxy-host <vert>  Domenenavnet eller IP-adressen til proxy-serveren\n"
        "                         som filene lastes ned gjennom.\n"
        "\n"
        "    --proxy-port <port>  Portnummeret til proxy-serveren (3128 som standard).\n"
        "\n"
        "    --proxy-user <bruker>\n"
        "                         Brukernavnet for autentisering på proxy-serveren.\n"
        "\n"
        "    --proxy-password <passord>\n"
        "                         Passordet for autentisering på proxy-serveren.\n"
        "\n";
    // The order rule in this text is part of the option syntax: --select-product-id sets the
    // product that the later --select options refer to, so the sentence must survive any
    // shortening. Level names such as stable and testing are literal values, joined by commas
    // without spaces so that a shell passes them as one argument. Padding is counted in
    // characters, not bytes: "--tier <nivåer>" takes 15 columns although å needs two bytes in
    // UTF-8.
    messages["usage_selectors"] =
        " Alternativer for å velge et produkt og versjonen av det:\n"
        "\n"
        "    --select-product-id <produkt-ID>\n"
        "                         Velger produktet som de etterfølgende alternativene\n"
        "                         gjelder for. Rekkefølgen betyr noe: alternativet må stå\n"
        "                         foran --select-release-id, --select-release-latest og\n"
        "                         --select-release-current.\n"
        "\n"
        "    --select-release-id <utgivelses-ID>\n"
        "                         Velger produktutgivelsen med den angitte ID-en.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Velger den nyeste tilgjengelige utgivelsen av produktet.\n"
        "\n"
        "    --select-release-current\n"
        "                         Velger den installerte utgivelsen av produktet.\n"
        "\n"
        "    --tier <nivåer>      Viser bare utgivelsene på de angitte nivåene. Skill\n"
        "                         flere nivåer med komma, f.eks.: stable,testing.\n"
        "                         Som standard vises bare de nyeste versjonene på nivåene\n"
        "                         stable,release,current og den installerte versjonen.\n"
        "\n"
        "    --all-versions       Viser alle versjoner av produktene, uansett\n"
        "                         utgivelsesnivå.\n"
        "\n";
    // Only the words inside angle brackets are translated; --set-option still needs the equals
    // sign with no space around it. The text sends the reader to --show-installation-types, which
    // is described under usage_list, so renaming that option means editing both pages.
    messages["usage_install"] =
        " Alternativer for installasjon av produkt og komponenter:\n"
        "\n"
        "    --installation-type <typenavn>\n"
        "                         Installerer den valgte utgivelsen med den angitte\n"
        "                         installasjonstypen (et forhåndsdefinert sett med\n"
        "                         komponenter). Bruk --show-installation-types for å\n"
        "                         vise typene.\n"
        "\n"
        "    --install-component <komponent-ID>\n"
        "                         Installerer den angitte komponenten. Gjenta\n"
        "                         alternativet for å installere flere komponenter.\n"
        "\n"
        "    --set-option <innstillingsnavn>=<innstillingsverdi>\n"
        "                         Setter en komponentinnstilling for det valgte produktet\n"
        "                         til den angitte verdien.\n"
        "\n";
    // The two options differ in scope: --remove-component takes one component and is repeated for
    // more, while --remove-everything takes no value and acts on the product selected earlier on
    // the command line.
    messages["usage_remove"] =
        " Alternativer for fjerning av produkt og komponenter:\n"
        "\n"
        "    --remove-component <komponent-ID>\n"
        "                         Fjerner den angitte komponenten. Gjenta alternativet\n"
        "                         for å fjerne flere komponenter.\n"
        "\n"
        "    --remove-everything  Fjerner det valgte produktet med alle komponentene.\n"
        "\n";
    // One option covers two cases. Without a move to another release it updates the installed
    // components, and with a different release selected it upgrades them to that one, which is why
    // the text names both verbs.
    messages["usage_upgrade"] =
        " Alternativer for oppdatering og oppgradering av et produkt:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Oppdaterer de installerte komponentene i det valgte\n"
        "                         produktet, eller oppgraderer dem til den valgte\n"
        "                         utgivelsen.\n"
        "\n";
    // Describes skipping the checks before the installation only. The text promises nothing about
    // checks made afterwards, which have their own message, examine_postsetup.
    messages["usage_no_warn"] =
        " Alternativer for å undertrykke advarsler:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Kjører ikke komponent- og produktkontrollene før\n"
        "                         installasjonen.\n"
        "\n";
    // The markers [I], [U] and [R] are listed in the same order as the verbs installed, upgraded
    // and removed, tied together by "henholdsvis". Reordering either list gives the markers the
    // wrong meaning. The same pairing is repeated in usage_opt_dry_run.
    messages["usage_list"] =
        " Alternativer for å vise enheter som er tilgjengelige i installasjonskilden:\n"
        "\n"
        "    --show-releases      Viser de nyeste utgivelsene av produktene som er\n"
        "                         tilgjengelige for installasjon.\n"
        "\n"
        "    --show-all-releases  Viser alle produkter og utgivelsene deres i\n"
        "                         installasjonskilden.\n"
        "\n"
        "    --show-os-list       Viser operativsystemene som den valgte utgivelsen\n"
        "                         støtter.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Viser installasjonstypene for den valgte utgivelsen.\n"
        "\n"
        "    --show-components    Viser komponentene i den valgte utgivelsen og\n"
        "                         statusen deres.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Viser de installerte komponentene som kan oppdateres\n"
        "                         eller oppgraderes.\n"
        "\n"
        "    --show-options       Viser også innstillingene for hver komponent. Brukes\n"
        "                         bare med --show-components eller\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Installerer ingenting: viser pakkene som ville blitt\n"
        "                         installert, oppgradert eller fjernet, merket med\n"
        "                         henholdsvis [I], [U] og [R].\n"
        "\n";
    // "BUSY:" and "query_busy" are output that scripts compare with, so they stay in English and
    // exactly as spelled. The text also sets out a contract for callers: with XML output the exit
    // code is zero even after a failure, so the result must be read from the document. A status
    // query likewise ends with 0 whether or not another run holds the lock.
    messages["usage_automation"] =
        " Alternativer for samspill med annen programvare og automatiske oppdateringer:\n"
        "\n"
        "    --enable-xml-output  Skriver resultater og feil i XML-format. I denne modusen\n"
        "                         er avslutningskoden alltid null: feil rapporteres i\n"
        "                         XML-utdataene.\n"
        "\n"
        "    --query-status       Forteller om Vexon Installer kjører: mens en annen kjøring\n"
        "                         holder låsen, svarer den \"BUSY:\" (med\n"
        "                         --enable-xml-output statusen \"query_busy\"), ellers\n"
        "                         hvordan siste kjøring endte. Avslutningskoden er 0 i\n"
        "                         begge tilfeller.\n"
        "\n"
        "    --check-updates      Kontrollerer om det finnes oppdateringer for de\n"
        "                         installerte produktene.\n"
        "\n"
        "    --no-daemon          Med --enable-xml-output holdes installasjonen i\n"
        "                         forgrunnen i stedet for å kjøre i bakgrunnen.\n"
        "\n";
    // "--ssl-cert <fil.pem>" has 20 characters, one more than fits beside a description, so its
    // text begins on the next line. Two sentences here are warnings that must not be lost in a
    // rewording: passwords can be intercepted without SSL, and the link printed by --service-mode
    // opens the wizard without the root password and works once.
    messages["usage_web"] =
        " Alternativer for nettgrensesnittet:\n"
        "\n"
        "    --web-interface      Starter den nettbaserte installasjonsveiviseren.\n"
        "\n"
        "    --ssl-cert <fil.pem>\n"
        "                         Filen med SSL-sertifikatet og den private nøkkelen\n"
        "                         som sikrer forbindelsene til den nettbaserte\n"
        "                         veiviseren.\n"
        "\n"
        "    --without-ssl        Leverer den nettbaserte veiviseren over vanlig HTTP,\n"
        "                         uten kryptering. Passord som sendes til den, kan da\n"
        "                         fanges opp.\n"
        "\n"
        "    --service-mode       Starter den nettbaserte veiviseren i bakgrunnen og\n"
        "                         skriver ut lenken som åpner den uten passordet til\n"
        "                         root. Lenken virker én gang: hold den for deg selv til\n"
        "                         du har brukt den.\n"
        "\n";
    // These options replace detected values, so each description says "instead of the detected
    // one" rather than promising a real change of the system. The values 'dedicated' and 'vb' are
    // typed by the user as they stand and are repeated in usage_opt_override_env.
    messages["usage_override"] =
        " Alternativer for å overstyre det registrerte operativsystemmiljøet:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Bruker det angitte operativsystemnavnet i stedet for\n"
        "                         det registrerte.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Bruker den angitte operativsystemleverandøren i stedet\n"
        "                         for den registrerte.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Bruker den angitte operativsystemversjonen i stedet\n"
        "                         for den registrerte.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Bruker den angitte arkitekturen i stedet for den\n"
        "                         registrerte.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Bruker det angitte miljøet i stedet for det\n"
        "                         registrerte: 'dedicated' eller 'vb'.\n"
        "\n";
    // Without this option the wizard clears the screen between pages; the text is phrased in the
    // negative because the option switches that off.
    messages["usage_console"] =
        " Alternativer for det interaktive konsollgrensesnittet:\n"
        "\n"
        "    --no-clear           Tømmer ikke skjermen mellom sidene i\n"
        "                         konsollveiviseren.\n"
        "\n";
    // The two options are opposites, and both texts state that the choice lasts for later
    // operations. A user who reads only one of them must still learn that it is not limited to the
    // current run.
    messages["usage_feedback"] =
        " Alternativer for tilbakemelding:\n"
        "\n"
        "    --enable-feedback    Lar Vexon Installer sende rapporter om problemer med\n"
        "                         installasjon og oppdatering. Valget gjelder alle\n"
        "                         senere operasjoner.\n"
        "\n"
        "    --disable-feedback   Hindrer Vexon Installer i å sende rapporter om\n"
        "                         problemer. Valget gjelder alle senere operasjoner.\n"
        "\n";
    // --truncate-log and --separate-log both give a fresh log at each start but treat the old one
    // differently: the first empties the existing file, the second writes a new one. The two
    // descriptions have to keep that difference visible.
    messages["usage_logging"] =
        " Alternativer for logging:\n"
        "\n"
        "    --notify-email <e-post>\n"
        "                         Sender loggen til den angitte e-postadressen når\n"
        "                         Vexon Installer er ferdig.\n"
        "\n"
        "    --truncate-log       Tømmer loggfilen ved hver oppstart av Vexon Installer.\n"
        "\n"
        "    --separate-log       Skriver en ny loggfil ved hver oppstart av Vexon\n"
        "                         Installer.\n"
        "\n"
        "    --debug              Skriver detaljert feilsøkingsinformasjon til loggen.\n"
        "\n";
    // The last entry calls itself "this help page", which holds only while the block is shown as
    // part of the --help-options output. The entry for --usage and --help names the other page,
    // the one for the command interface.
    messages["usage_help"] =
        " Alternativer for å få informasjon om Vexon Installer:\n"
        "\n"
        "    --version            Viser versjonen av Vexon Installer.\n"
        "\n"
        "    --usage, --help      Viser kommandoene i det kommandobaserte grensesnittet.\n"
        "\n"
        "    --help-options       Viser denne hjelpesiden.\n"
        "\n";
    // This group is separate from usage_deprecated because one of its options still works:
    // --install-everything installs all components and merely has a preferred replacement. The
    // other entry is accepted without effect.
    messages["usage_obsolete"] =
        " Foreldede alternativer:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Godtas av hensyn til kompatibilitet; har ingen virkning.\n"
        "\n"
        "    --install-everything\n"
        "                         Installerer alle komponentene i den valgte utgivelsen.\n"
        "                         Bruk --installation-type i stedet.\n"
        "\n";
    // The descriptions are in the past tense ("Angav", "Hoppet over", "Viste") because the options
    // no longer do what they name. Each entry ends by saying that the option is accepted and
    // ignored, which tells owners of old scripts that the command line still runs but the effect
    // is gone.
    messages["usage_deprecated"] =
        " Utdaterte og ignorerte alternativer:\n"
        "\n"
        "    --source-type        Angav typen installasjonskilde. Godtas og ignoreres:\n"
        "                         typen følger av --source.\n"
        "\n"
        "    --no-space-check     Hoppet over kontrollen av ledig diskplass. Godtas og\n"
        "                         ignoreres.\n"
        "\n"
        "    --add-source         La til en ekstra pakkekilde. Godtas og ignoreres.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Viste typene ekstra pakkekilder. Godtas og ignoreres.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Viste de ekstra pakkekildene. Godtas og ignoreres.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Tillot installasjon av kjernepakker. Godtas og\n"
        "                         ignoreres.\n"
        "\n"
        "    --install-system-only\n"
        "                         Installerte bare pakkene til operativsystemet. Godtas\n"
        "                         og ignoreres.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Hindret oppgraderinger til nye hovedutgivelser. Godtas\n"
        "                         og ignoreres.\n"
        "\n"
        "    --reinstall-patch    Installerte den nyeste oppdateringen på nytt. Godtas og\n"
        "                         ignoreres.\n"
        "\n"
        "    --repatch            Installerte den nyeste oppdateringen på nytt. Godtas og\n"
        "                         ignoreres.\n"
        "\n"
        "    --mirror-os          Speilet utgivelsene for et operativsystem. Godtas og\n"
        "                         ignoreres.\n"
        "\n";
    // Closes the option-based help with a pointer to the command-based one, while the last line of
    // usage_commands points back. It ends with a single line break instead of the blank line that
    // closes the option blocks, as no further block is meant to follow.
    messages["usage_end"] =
        "Se 'installer help' for informasjon om det kommandobaserte grensesnittet.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Bruk: installer KOMMANDO [ALTERNATIVER]\n"
        "\n"
        "Installer, oppdater eller oppgrader Vexon.\n"
        "Hvis ingen kommando er angitt, starter Vexon Installer i interaktiv modus.\n"
        "\n"
        "Kommandoer:\n"
        "    list      Vis tilgjengelige produkter, utgivelser, komponenter eller "
        "forhåndsinnstillinger\n"
        "    list-all  Vis alle produkter og utgivelser\n"
        "    install   Installer et produkt\n"
        "    update    Oppdater et installert produkt\n"
        "    add       Legg til komponenter i et installert produkt\n"
        "    remove    Fjern komponenter fra et installert produkt\n"
        "    upgrade   Oppgrader et installert produkt\n"
        "    stop      Stopp en Vexon Installer som allerede kjører\n"
        "    version   Vis versjonsinformasjon for Vexon Installer\n"
        "    help      Vis hjelp for en angitt kommando eller vis alle kommandoer\n"
        "\n"
        "Se 'installer help KOMMANDO' for mer informasjon om en bestemt kommando.\n"
        "Se 'installer --help-options' for det utvidede alternativbaserte grensesnittet.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Bruk: installer ";
    // The short command descriptions have no line break at the end, unlike the longer texts whose
    // keys end in _tail, so the code that prints them has to add its own.
    messages["usage_cmd_version"] = "Vis versjonsinformasjon for Vexon Installer.";
    messages["usage_cmd_help"] = "Vis hjelp for en gitt kommando eller vis alle kommandoer.";
    // Continued literals are joined by the compiler with nothing in between. Where a sentence runs
    // over several source lines, the space between two words must therefore stand inside one of
    // the quotes.
    messages["usage_cmd_list_all"] =
        "Vis alle produkter og utgivelser som er tilgjengelige i installasjonskilden.";
    // Limits the listing to the installed operating system, whereas usage_cmd_list_all speaks of
    // everything in the source. That difference is the reason for two commands, so the two
    // descriptions should not be made alike.
    messages["usage_cmd_list"] =
        "Vis enheter som er tilgjengelige for operativsystemet som er installert: produkter, "
        "utgivelser, komponenter eller forhåndsinnstillinger.";
    // Numbered placeholders can be repeated and moved to suit Norwegian word order. %1% is the
    // product ID, %2% the release version and %3% the release ID, as usage_selector spells out. If
    // they were "abc", "18.0" and "abc-18", the last two commands would read "list abc 18.0
    // --components" and "list abc-18 --presets", two ways to name one release.
    messages["usage_cmd_list_tail"] =
        "Eksempler:\n"
        "  Vis tilgjengelige produkter:\n"
        "    list\n"
        "  Vis de nyeste tilgjengelige Vexon-utgivelsene på standardnivåene:\n"
        "    list %1%\n"
        "  Vis alle tilgjengelige Vexon-utgivelser:\n"
        "    list %1% all\n"
        "  Vis den nyeste tilgjengelige forhåndsutgivelsen av Vexon (nivået 'testing'):\n"
        "    list %1% testing\n"
        "  Vis komponentene i Vexon %2% (valgt etter produkt-ID og versjon):\n"
        "    list %1% %2% --components\n"
        "  Vis installasjonens forhåndsinnstillinger i Vexon %2% (valgt etter utgivelses-ID):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Installer et produkt med et bestemt sett med komponenter.";
    // Uses the same placeholder numbers as the list examples. The last example shows that
    // --without takes several components separated by spaces, which usage_components explains in
    // general. "Full", "java" and "horde" are typed values and stay untranslated, although the
    // sentence above the example describes them in Norwegian.
    messages["usage_cmd_install_tail"] =
        "Eksempler:\n"
        "  Installer det anbefalte settet med komponenter fra den nyeste allment\n"
        "  tilgjengelige utgivelsen av Vexon:\n"
        "    install\n"
        "  Installer den nyeste tilgjengelige forhåndsutgivelsen av Vexon:\n"
        "    install testing\n"
        "  Installer Vexon %2% (valgt etter versjon):\n"
        "    install %1% %2%\n"
        "  Installer hele settet med Vexon-komponenter uten Java-støtte og Horde-webmail\n"
        "  (utgivelsen er valgt etter ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Oppgrader et installert produkt.";
    // Three ways to name the target of an upgrade: product and version, release ID alone, or
    // product and level. The release ID needs no product before it, so the second command has one
    // argument where the others have two.
    messages["usage_cmd_upgrade_tail"] =
        "Eksempler:\n"
        "  Oppgrader til Vexon %2% (valgt etter produkt-ID og versjon):\n"
        "    upgrade %1% %2%\n"
        "  Oppgrader til Vexon %2% (valgt etter utgivelses-ID):\n"
        "    upgrade %3%\n"
        "  Oppgrader til den nyeste tilgjengelige stabile Vexon-utgivelsen:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Oppdater et installert produkt.";
    // Needs only the product ID, %1%. It occurs twice, once as an argument and once in the remark
    // that --panel-only concerns that product, and both places should show the same value.
    messages["usage_cmd_update_tail"] =
        "Eksempler:\n"
        "  Installer de nyeste tilgjengelige oppdateringene for alle installerte produkter:\n"
        "    update\n"
        "  Oppdater Vexon-installasjonen:\n"
        "    update %1%\n"
        "  Installer bare Vexon-oppdateringer, og oppdater om mulig ikke andre tjenester\n"
        "  som Vexon styrer (gjelder bare produktet '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Legg til komponenter i et installert produkt.";
    messages["usage_cmd_remove"] = "Fjern komponenter fra et installert produkt.";
    // Written so that it suits both adding and removing components: it names neither action. The
    // rule it gives is that PRODUKT may be left out only when a single product is installed.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUKT må angis med mindre bare ett produkt er installert.\n";
    messages["usage_cmd_stop"] = "Stopp en Vexon Installer som allerede kjører.";
    // Defines the three placeholders used in the examples of the other commands. After the
    // two-space indent the examples line up at 20 characters: "utgivelsesversjon," is 18 long and
    // gets two spaces, "produkt-ID," is 11 and gets nine. A longer term needs all four lines
    // padded again. The word 'all' is a special value that turns level filtering off, not a level.
    messages["usage_selector"] =
        "Hver VELGER er én av følgende:\n"
        "  produkt-ID,         f.eks. '%1%'\n"
        "  utgivelsesnivå,     f.eks. 'stable', eller 'all' for ikke å filtrere på nivå\n"
        "  utgivelsesversjon,  f.eks. '%2%'\n"
        "  utgivelses-ID,      f.eks. '%3%'\n"
        "\n"
        "Bruk kommandoen “list” for å kontrollere hvilke velgere som er gyldige.\n";
    // The three sample lines mean the same thing: the option repeated, one option with
    // space-separated values, and one option with comma-separated values. They are meant to be
    // read as alternatives, so they should keep naming the same two components.
    messages["usage_components"] =
        "Alternativer som tar KOMPONENTER, godtar flere verdier.\n"
        "Alle de følgende eksemplene er gyldige:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // PRODUKT is the placeholder word printed in the usage lines, so it keeps its capitals and
    // must match the word used in usage_cmd_add_remove_tail.
    messages["usage_product"] =
        "PRODUKT er en produkt-ID-velger, f.eks. '%1%'.\n"
        "Bruk kommandoen “list” for å kontrollere hvilke produkt-ID-er som er gyldige.\n";
    // Two spellings of the same switch are given, long and short. The hint ends without a line
    // break.
    messages["usage_verbose"] =
        "Legg til '--verbose' eller '-v' på kommandolinjen for å se hele listen over "
        "tilgjengelige alternativer.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Kommandoalternativer";
    // The group headings have no colon, indent or line break, unlike the headings inside the
    // option-based pages, which carry all of these in the text. Layout for the command interface
    // is left to the code that prints it.
    messages["usage_hdr_general_opts"] = "Generelle alternativer";
    messages["usage_hdr_download_opts"] = "Alternativer for nedlasting";
    messages["usage_hdr_proxy_opts"] = "Alternativer for proxy";
    messages["usage_hdr_skip_opts"] = "Alternativer for å slå av deler av virkemåten";
    messages["usage_hdr_env_opts"] =
        "Alternativer for å overstyre det registrerte operativsystemmiljøet";
    // Descriptions of single options are unwrapped and unindented, so line breaks put in by hand
    // would upset the layout. The required file name, products.inf3, also appears in
    // usage_download and has to agree with it.
    messages["usage_opt_source"] =
        "Installasjonskilde: en speil-URL eller en absolutt bane til en mappe som inneholder "
        "filen products.inf3 på øverste nivå";
    messages["usage_opt_target"] = "Mappe for midlertidige nedlastede filer";
    // Counts new attempts after a failure, not attempts in total. With the value 3, a download
    // that keeps failing is started once and repeated three times, four tries in all.
    messages["usage_opt_tries"] = "Høyeste antall nye forsøk for nedlastinger";
    messages["usage_opt_ext"] = "URL-en til endepunktet for Vexon-utvidelseskatalogen";
    messages["usage_opt_proxy_host"] = "Domenenavn eller IP-adresse til HTTP(S)-proxy-serveren";
    messages["usage_opt_proxy_port"] = "Portnummer til proxy-serveren";
    messages["usage_opt_proxy_user"] = "Brukernavn på proxy-serveren";
    messages["usage_opt_proxy_pass"] = "Brukerpassord på proxy-serveren";
    // Speaks of both the environment and the state of the product, so the option reaches further
    // than a check of the server alone.
    messages["usage_opt_skip_examine"] =
        "Ikke kjør skriptene som validerer miljøet og produktets tilstand";
    messages["usage_opt_skip_gpg"] = "Ikke bekreft GPG-signaturene til pakkene";
    messages["usage_opt_skip_cleanup"] = "Ikke rydd opp i pakkerepositoriene ved avslutning";
    messages["usage_opt_no_self_upgrade"] =
        "Ikke la Vexon Installer oppgradere eller nedgradere seg selv";
    messages["usage_opt_help"] = "Vis denne hjelpemeldingen";
    // States the same contract as usage_automation: the exit code is zero in XML mode whatever
    // happens, and errors are found in the document. Callers depend on this, so both texts have to
    // change together if the behaviour does.
    messages["usage_opt_xml"] =
        "Formater utdata som XML. I denne modusen er avslutningskoden alltid null, og alle feil "
        "rapporteres som en del av XML-utdataene";
    // Covers both cases of a change run with --xml. With this option it stays in the foreground
    // and the result is reported; without it the document reports only that the change has
    // started, and the outcome must be fetched with the quoted status command. That command is
    // meant to be copied, so it stays untranslated.
    messages["usage_opt_no_daemon"] =
        "Med --xml kjøres en endring i forgrunnen, og resultatet rapporteres. Uten den kjøres en endring med --xml i bakgrunnen når dokumentet sier at den har startet; følg den med 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Gjør loggfilen så detaljert som mulig";
    messages["usage_opt_truncate_log"] = "Tøm loggfilen ved hver oppstart av Vexon Installer";
    messages["usage_opt_separate_log"] = "Bruk en ny loggfil ved hver oppstart av Vexon Installer";
    messages["usage_opt_email"] =
        "E-postadresse som rapporten sendes til når Vexon Installer er ferdig";
    messages["usage_opt_verbose"] = "Gjør hjelpemeldingen mer detaljert";
    // The output is meant for programs such as shell completion, so it replaces the help text
    // instead of being added to it.
    messages["usage_opt_completion"] =
        "Skriv ut en maskinlesbar liste over alternativer i stedet for hjelpemeldingen for en "
        "kommando";
    messages["usage_opt_override_os_name"] = "Overstyr det registrerte navnet på operativsystemet";
    messages["usage_opt_override_os_vendor"] =
        "Overstyr den registrerte leverandøren av operativsystemet";
    messages["usage_opt_override_os_version"] =
        "Overstyr den registrerte versjonen av operativsystemet";
    messages["usage_opt_override_os_arch"] =
        "Overstyr den registrerte arkitekturen til operativsystemet";
    // The quoted values must match those in usage_override, since both texts describe an override
    // of the same detected setting.
    messages["usage_opt_override_env"] =
        "Overstyr det registrerte miljøet (mulige verdier: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Vis navnene på tilgjengelige forhåndsinnstillinger";
    messages["usage_opt_list_components"] =
        "Vis tilgjengelige komponenter og installasjonsstatusen deres";
    messages["usage_opt_list_options"] =
        "Vis tilgjengelige installasjonsinnstillinger for hver komponent";
    // The verbs and markers are paired by position: installed [I], updated [U], removed [R]. The
    // first sentence matters most, as it tells the user that nothing is carried out.
    messages["usage_opt_dry_run"] =
        "Ikke utfør operasjonen. Vis i stedet pakkene som vil bli installert, oppdatert eller "
        "fjernet, merket med henholdsvis [I], [U] og [R]";
    // Single quotes mark words to be typed, here the command and the option that show the valid
    // preset names. They have to follow any renaming of either one.
    messages["usage_opt_install_preset"] =
        "Installer et forhåndsdefinert sett med komponenter. Bruk kommandoen 'list' med "
        "alternativet '--presets' for å se tilgjengelige forhåndsinnstillinger";
    // Works together with the next option: both start from the chosen preset, this one adding
    // components and the other taking them away. They do not describe a selection made from
    // nothing, which usage_opt_install_components covers.
    messages["usage_opt_install_with"] = "Legg til komponenter i den valgte forhåndsinnstillingen";
    messages["usage_opt_install_without"] =
        "Trekk fra komponenter fra den valgte forhåndsinnstillingen";
    messages["usage_opt_install_components"] = "Installer de angitte komponentene";
    messages["usage_opt_install_options"] =
        "Endre innstillinger for produktkomponenter. Bruk kommandoen 'list' med alternativet "
        "'--options' for å se tilgjengelige innstillinger";
    // The words "om mulig" are deliberate in effect: they say that other services may still be
    // updated when it cannot be avoided. The examples for the update command make the same
    // reservation.
    messages["usage_opt_update_panel_only"] =
        "Oppdater bare Vexon-pakker, og oppdater om mulig ikke tredjepartstjenester";
    messages["usage_opt_addremove_components"] = "Legg til eller fjern de angitte komponentene";
    // Differs from an ordinary stop, which the stop_held message says waits for the package step
    // and the actions after it. This option ends the run even in the middle of such work, hence
    // the warning about an inconsistent system.
    messages["usage_opt_stop_terminate"] =
        "Avslutt Vexon Installer som kjører, så snart som mulig, selv om en installasjon, "
        "oppdatering eller oppgradering allerede pågår (ADVARSEL: dette kan etterlate systemet "
        "i en inkonsistent tilstand)";

    // Downloads and progress
    messages["download_file"] = "Last ned fil ";
    // Filled from left to right, first the current position and then the total: 3 and 10 give "(3
    // av 10) ". With plain %s the Norwegian wording cannot swap the two values. The trailing space
    // keeps the next text on the line apart.
    messages["download_total_progress"] = "(%s av %s) ";
    // Begins with a space because it is added after other text on the same line; "2" and "5" give
    // " (forsøk 2 av 5)".
    messages["download_retry_progress"] = " (forsøk %s av %s)";
    // The first value is a complete statement placed before the full stop, so it should not bring
    // its own. The second is a number of seconds, which the text expects to be a plain count.
    messages["download_retry"] = "%s. Prøver igjen om %s sekunder...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Valideringen av komponenter og produkt fant minst ett viktig problem:";
    messages["examine_post_results"] = "Resultater av kontrollen av komponenter og produkt:";
    // Gives the consequence of going on, not the question itself; both lines are statements. The
    // question has to come from elsewhere, and question_continue holds suitable wording.
    messages["examine_skip_yesno"] =
        "Hvis du fortsetter installasjonen eller oppgraderingen uten å løse problemene\n"
        "som ble funnet, kan dataene dine bli ødelagt.\n";
    // The trailing space after the dots lets a result such as "fullført." follow on the same line.
    // The next text is built in the same way.
    messages["check_system_packages"] = "Ser etter installerte pakker ... ";
    messages["read_system_packages"] = "Henter informasjon om de installerte pakkene ... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer kjører ikke.";
    // Says that the lock belongs to another update process, while status_busy says only that
    // another instance is running. The texts under status_locked_holder go further and name the
    // process.
    messages["status_locked_by_another"] =
        "Oppdateringsoperasjonen ble låst av en annen oppdateringsprosess.";
    messages["status_daemon_launched"] = "Vexon Installer-daemon ble startet.";
    messages["status_busy"] = "En annen forekomst av Vexon Installer kjører allerede.";
    // The command is fixed in this text. The next entry says the same with a placeholder, for when
    // the command that finishes the job is known more exactly.
    messages["status_installation_cut"] =
        "Den siste installasjonen ble ikke fullført. Kjør 'deckwright update' for å fullføre den.";
    messages["status_installation_cut_by"] =
        "Den siste installasjonen ble ikke fullført. Kjør '%s' for å fullføre den.";
    // The placeholder is the interrupted command, shown in quotes. The sentence tells the user
    // that this run does two jobs, so extra changes in the output are not a surprise.
    messages["cut_job_finished_too"] =
        "En tidligere kjøring ble avbrutt før den var ferdig ('%s'): denne kjøringen fullfører den jobben sammen med sin egen endring.";
    // Takes three values in this order: the interrupted job, what the source does not offer, and
    // the command that finishes as much as this source allows. The first and last are both
    // commands, so swapping them gives a sentence that reads well but advises the wrong thing.
    messages["cut_job_unfinishable"] =
        "Den siste installasjonen ble ikke fullført, og jobben dens ('%s') kan ikke fullføres fra denne kilden, som ikke tilbyr %s. Oppgi med --source en kilde som tilbyr det. Kjør '%s' for å fullføre den så langt denne kilden tillater.";
    // The same message without the closing advice, and therefore with two values instead of three.
    // Code that picks between the two entries must also pick the matching number of arguments.
    messages["cut_job_unfinishable_elsewhere"] =
        "Den siste installasjonen ble ikke fullført, og jobben dens ('%s') kan ikke fullføres fra denne kilden, som ikke tilbyr %s. Oppgi med --source en kilde som tilbyr det.";
    // Takes the record's location, the reason it cannot be read, and an optional addition. The
    // last placeholder stands directly after the full stop, so a sentence inserted there must
    // start with its own space, while an empty value leaves the message complete. The bracketed
    // command names are typed words and stay in English.
    messages["cut_record_unreadable"] =
        "Den siste installasjonen ble ikke fullført, og registreringen av jobben (%s) kan ikke leses: %s. Fullfør jobben med kommandoen som startet den, med utgivelse og komponenter (install, upgrade, add eller remove); inntil da avvises en kommando som ikke oppgir dem.%s";
    // Both values are lists placed inside one sentence: unfinished packages first, installed
    // releases second. The semicolon separates the lists, since their items may themselves be
    // separated by commas.
    messages["cut_record_found"] =
        "Pakkedatabasen viser uferdige pakker: %s; installerte utgivelser: %s.";
    // Deliberately conditional: the command is a likely guess about the interrupted job, not a
    // recorded fact, so the words "hvis det var jobben" must stay.
    messages["cut_record_likely"] =
        "Kjør '%s' for å fullføre den hvis det var jobben.";
    // Shown while a stop request is waiting, so it speaks of what will be finished first. The next
    // entry reports the same event afterwards, in the past tense.
    messages["stop_held"] =
        "Stopp forespurt: pakketrinnet og handlingene etter installasjonen fullføres først";
    messages["stop_was_held"] =
        "Det ble bedt om stopp under pakketrinnet, og det ble holdt tilbake til handlingene etter installasjonen var fullført.";
    // Tells the user that the changes are in place although the run was stopped, so that the stop
    // is not mistaken for a rollback.
    messages["stop_after_changes"] =
        "Endringene ble tatt i bruk; stoppet trådte i kraft etter dem.";
    // The error_sys texts form a scale of how far the system was affected: packages missing,
    // services perhaps disturbed, software perhaps not working, nothing changed, and only the
    // bootstrapper installed. Choosing the wrong one misleads the user about what needs checking.
    messages["error_sys_stable"] = "Ikke alle pakkene ble installert.";
    messages["error_sys_unsure"] =
        "Advarsel! Ikke alle pakkene ble installert.\n"
        "Kontroller om systemtjenestene dine fungerer.";
    messages["error_sys_broken"] = "Obs! Programvaren din fungerer kanskje ikke.";
    // States that no package was changed at all. If even the bootstrapper was installed, the next
    // entry applies instead and names it in brackets.
    messages["error_sys_unchanged"] = "Ingen pakker ble endret.";
    messages["error_sys_only_bootstrapper"] =
        "Bare oppstartsprogrammet ble installert (%s); ingen andre pakker ble endret.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Prøv å installere pakkene på nytt senere.";
    // The support texts build on each other: this one says to solve the problem and retry,
    // error_supp_need sends the user to the support site, and error_supp_maybe is the two put
    // together with a line break. An edit to either sentence should be repeated in the combined
    // text.
    messages["error_supp_none"] = "Løs dette problemet og prøv å installere pakkene på nytt.";
    messages["error_supp_maybe"] =
        "Løs dette problemet og prøv å installere pakkene på nytt.\n"
        "Gå til https://support.example.com/vexon/ for å søke etter en løsning.";
    messages["error_supp_need"] =
        "Gå til https://support.example.com/vexon/ for å søke etter en løsning.";

    // Console wizard
    messages["wizard_current_settings"] = "Gjeldende innstillinger:";
    // The letters stay Y and N although the Norwegian words are "ja" and "nei". The prompt has to
    // spell out the pairing, because a Norwegian reader would otherwise expect to type J.
    messages["yesno_retry"] = "Skriv Y for ja eller N for nei";
    messages["message_press_enter"] = "(trykk Enter for å fortsette)";
    // Reports two conditions together, newest version and all chosen components present, and then
    // says that nothing further will happen. It ends a run that has nothing to do rather than one
    // that failed.
    messages["components_allready_installed"] =
        "Du har allerede den nyeste versjonen av produktet/produktene og alle de valgte "
        "komponentene installert. Installasjonen fortsetter ikke.";
    // Four values: product name, newer version, and then the two arguments of the upgrade command.
    // The explanation is needed because update stays within the installed version and would never
    // bring the newer one.
    messages["update_newer_release_offered"] =
        "En nyere versjon av produktet '%s' er tilgjengelig: %s. Kommandoen “update” holder seg "
        "innenfor den installerte versjonen; kjør kommandoen “upgrade” for å oppgradere: upgrade "
        "%s %s";
    // Heading for the lines that follow, each beginning with the letter to type in brackets. The
    // letters do not match Norwegian initials, such as F for "Gå fremover", and must not be
    // adapted to them.
    messages["wizard_legend_header"] = "Tilgjengelige handlinger:";
    messages["wizard_legend_f_forward"] = "(F) Gå fremover";
    messages["wizard_legend_b_back"] = "(B) Gå tilbake";
    messages["wizard_legend_q_quit"] = "(Q) Avbryt installasjon";
    // S is used for two actions, this one and wizard_legend_s_show_packages. The letter alone does
    // not tell them apart, so a page should offer only one of them.
    messages["wizard_legend_s_advanced_settings"] = "(S) Vis avanserte innstillinger";
    messages["wizard_legend_a_select_all"] = "(A) Velg alle";
    messages["wizard_legend_d_deselect_all"] = "(D) Fjern alle valg";
    // F means going forward on every page, but here the text adds what happens to the parameters.
    // This one asks for them for all components, the next one skips them, and U asks only for
    // those still undefined.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Gå fremover og angi parametre for alle komponenter";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Gå fremover og hopp over angivelse av parametre";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Gå fremover og angi bare parametre som ikke er definert";
    // Redefines parameters for all components, while the next entry, with the same letter R, is
    // limited to the values just entered. The wording is the user's only way to see how much will
    // be asked again.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Definer parametrene for alle komponenter på nytt";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Definer verdiene jeg nettopp angav på nytt";
    messages["wizard_legend_s_show_packages"] = "(S) Vis listen over pakker";
    messages["wizard_legend_v_view_page"] = "(V) Vis hele siden";
    // The three retry prompts are shown after an answer that was not accepted, and each names the
    // kind of input that is valid on its page: a letter, a letter or number, or a number only.
    // Their first-time versions are the wizard_prompt texts without _retry.
    messages["wizard_prompt_action_retry"] = "Skriv ett av tegnene fra forklaringen ovenfor";
    messages["wizard_prompt_action_or_number_retry"] =
        "Skriv et nummer eller tegnet for en handling fra forklaringen ovenfor";
    messages["wizard_prompt_number_retry"] =
        "Skriv et nummer fra listen ovenfor for å velge et element";
    // Lines are broken by hand to fit a console, so longer wording needs new breaks. The wizard's
    // name is kept in English as a product name.
    messages["hello_page_hdr"] =
        "Vexon Installation and Upgrade Wizard veileder deg gjennom\n"
        "installasjonen eller oppgraderingen.";
    // Holds a notice with legal weight: using the wizard means accepting the terms it refers to.
    // Continuation lines are indented by two spaces so that they line up behind the asterisk.
    messages["hello_page_body"] =
        "------ VIKTIG ------\n"
        "\n"
        "* Nye installasjoner av produkter bør bare utføres på rene servere.\n"
        "\n"
        "* Sørg for å sikkerhetskopiere dataene dine før du oppgraderer Vexon.\n"
        "\n"
        "* Ved å bruke denne veiviseren godtar du vilkårene som er beskrevet på\n"
        "  https://www.example.com/vexon/terms/, og vilkårene i lisensavtalen for\n"
        "  sluttbrukere fra Trelmax.\n";
    // The labels of the settings overview begin with a space as indent and end with one before the
    // value, such as a path. Removing the trailing space would run label and value together.
    messages["source_product_source"] = " Installer produkter fra: ";
    messages["source_target_dir"] = " Lagre nedlastede filer i: ";
    messages["proxy_no_proxy"] = " Ikke bruk proxy.";
    // The part in brackets describes the form of the value that follows, a host and a port with a
    // colon between them. It is a label, not a placeholder, and is printed as it stands.
    messages["proxy_proxy_host"] = " Bruk proxy på (vert:port) ";
    messages["proxy_no_auth"] = " Ikke bruk autentisering på proxy";
    // Ends in "som bruker " so that a user name completes the phrase. The text makes no mention of
    // the password, which does not belong in the overview.
    messages["proxy_auth"] = " Autentiser på proxy som bruker ";
    messages["settings_download_retries"] = " Høyeste antall nye forsøk under nedlasting: ";
    // The first two columns are 28 characters wide including their spaces. " --proxy-password
    // <passord> " fills exactly 28, and so does " PROXY_PASSWORD = <passord> ", so neither has
    // room for a longer word. That is why the retry row uses <N>: with <nummer>, as in
    // usage_download, it would break the table. Names in the second column are configuration keys
    // and stay in English.
    messages["settings_page_body"] =
        "Disse innstillingene (plasseringen av produktets distribusjonspakker, lagringsstedet\n"
        "for nedlastede filer, proxy-innstillinger, nedlastingsinnstillinger) kan angis\n"
        "enten med argumenter på kommandolinjen eller i konfigurasjonsfilen.\n"
        "\n"
        " Kommandolinje              | Konfigurasjonsfil          | Sammendrag\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL eller bane>  | SOURCE = <URL eller bane>  | installasjonskilde\n"
        " --target <dir>             | TARGET = <dir>             | nedlastingsmappe\n"
        " --proxy-host <vert>        | PROXY_HOST = <vert>        | proxy-domene eller IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | proxy-portnummer\n"
        " --proxy-user <bruker>      | PROXY_USER = <bruker>      | proxy-bruker\n"
        " --proxy-password <passord> | PROXY_PASSWORD = <passord> | proxy-passord\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. nye forsøk\n"
        "\n"
        "For å endre disse innstillingene må du avslutte installasjonsprogrammet og starte\n"
        "det med de nye innstillingene. Kjør installasjonsprogrammet med alternativet\n"
        "'--help-options' for detaljer om alternativene på kommandolinjen.\n";
    // Ends with a space because the path of the configuration file follows on the same line.
    messages["settings_page_cfg"] =
        "Plasseringen av konfigurasjonsfilen til installasjonsprogrammet: ";
    // Gives possible causes, then says that the program is stopping, and only then asks a yes or
    // no question. A yes shows the settings; it does not continue the installation, which the
    // order of the sentences makes clear.
    messages["question_show_settings"] =
        "Dette kan skyldes et problem med installasjonskilden, forbindelsen din eller "
        "innstillingene til installasjonsprogrammet.\n"
        "Installasjonsprogrammet avsluttes på grunn av en uopprettelig feil.\n"
        "Vil du se de gjeldende innstillingene for installasjonsprogrammet og hvordan du endrer "
        "dem?";
    messages["releases_page_body"] = "Følgende produktversjoner er tilgjengelige:";
    // The operating system name goes inside escaped quotes at the start of the second line, so
    // that a name of varying length does not disturb the break in the first line.
    messages["releases_no_avail"] =
        "Installasjonen fortsetter ikke fordi operativsystemet ditt\n"
        "\"%s\" ikke støttes.\n"
        "\n"
        "Se versjonsmerknadene for Vexon for den fullstendige listen\n"
        "over støttede operativsystemer.\n";
    messages["releases_no_selected"] = "Ingen produktversjon ble valgt.";
    // First half of a sentence that is split around the installed version. Norwegian puts
    // "installert" after the object, so the second half begins with a space and that word: "Du har
    // produktversjonen " + "18.0" + " installert." Neither half makes sense alone.
    messages["releases_upgrade_request1"] = "Du har produktversjonen ";
    messages["releases_upgrade_request2"] =
        " installert.\n"
        "Vil du oppgradere den?";
    // Includes the product name, while insttypes_page_hdr is the same heading without it.
    messages["insttypes_page_hdr1"] = "Velg installasjonstype for %s";
    messages["insttypes_page_body"] = "Installasjonstyper for produktet:";
    // Ends with "for " and needs a product name after it, in contrast to components_page_hdr,
    // which is complete in itself.
    messages["components_page_hdr1"] = "Hovedliste over komponenter for ";
    messages["components_page_body1"] = "Vis komponenter for produktet:";
    // Names the product through a placeholder in the middle of the sentence. The next entry asks
    // for the same choice without a name, so it can be used without an argument.
    messages["components_page_body2"] = "Velg komponentene i %s som du vil installere:";
    messages["components_page_body3"] = "Velg komponentene du vil installere:";
    // Selected components first, total second: 4 and 12 give "4 av 12 komponenter valgt".
    messages["components_page_num_selected"] = "%s av %s komponenter valgt";
    messages["components_page_bottom_toggle_components"] =
        "Skriv inn et nummer for å slå den tilhørende komponenten av eller på.";
    // Used where the list also contains groups. A number then either switches a component or opens
    // a group, and <+> is the mark by which the user tells which, so it must match the mark in the
    // list.
    messages["components_page_bottom_toggle_groups"] =
        "Skriv inn et nummer for å slå den tilhørende komponenten av eller på eller vise gruppen "
        "(merket med <+>).";
    // This and the next two texts start in lower case with an infinitive because they complete "må
    // du også" in components_toggle_also or components_group_toggle_also. Those openings have no
    // space at the end and these have none at the start, so the joining code supplies it. The
    // component list follows the colon.
    messages["components_install_also"] = "installere eller oppgradere følgende komponenter: ";
    messages["components_remove_also"] = "fjerne følgende komponenter: ";
    messages["components_unmark_also"] = "fjerne valget av følgende komponenter: ";
    messages["components_atleast_one"] = "Du må velge minst én komponent for å fortsette.";
    // Refuses the change instead of offering to make it: the listed components must be removed by
    // the user first. The trailing space leads into their names.
    messages["components_deny_implicit_remove"] =
        "For å fjerne denne komponenten eller gruppen av komponenter må du først fjerne "
        "komponenter som ikke kan fjernes implisitt: ";
    // Says why a group cannot be changed and ends with the components whose dependencies would
    // break. components_group_deny_conflict_suggestion is the advice that goes with it.
    messages["components_group_deny_conflict"] =
        "Det er ikke mulig å endre tilstanden til disse komponentene, fordi det vil bryte "
        "avhengighetene til følgende komponenter: ";
    // The line break after the colon puts the component list on lines of its own, unlike the
    // components texts above, where the list continues on the same line. The next entry is its
    // counterpart for removal.
    messages["need_also_message"] =
        "Komponentene du valgte, krever installasjon av pakker fra følgende komponenter: \n";
    messages["need_also_remove_message"] =
        "Komponentene du valgte, krever fjerning av pakker fra følgende komponenter: \n";
    // Begins with a space and a lower-case noun, so a count has to be printed in front of it: "3"
    // gives "3 komponenter som er valgt for installasjon, ...". The following entry places its
    // count with a placeholder instead.
    messages["options_page_body1"] =
        " komponenter som er valgt for installasjon, krever at du angir visse innstillinger.\n";
    messages["options_page_body2"] = "Parametrene for %s komponenter må angis.\n";
    messages["options_page_body3"] = "Nå må du definere hver parameter du blir spurt om.\n";
    messages["options_page_body4"] = "Parametrene for alle komponenter er allerede definert.\n";
    // The leading line break sets the message apart from the questions answered just before it.
    // The component name goes in the quotes.
    messages["options_page_body5"] =
        "\n"
        "Komponent '%s': alle påkrevde parametre er definert.\n";
    // Builds a numbered heading: 2 and "dovecot" give "2) Komponent: dovecot".
    messages["options_component_heading"] = "%s) Komponent: %s";
    // The 'q' here is read by the pager and only leads back to the installer. It is not the
    // wizard's (Q), which cancels the installation, so the text says where the user will end up.
    messages["pager_prompt"] =
        "Bruk piltastene til å navigere og 'q' for å gå tilbake til installasjonsprogrammet";
    messages["options_select_all_IPs"] = "Bruk alle IP-adresser";
    // The three package page texts each take one count and explain a different reason for the
    // change: missing, too old, or to be removed. Only the third warns about packages disappearing
    // from the system.
    messages["packages_page_body_install"] =
        "Det finnes %s pakker som produktet trenger for å fungere riktig, og som\n"
        "ikke ble funnet på systemet ditt.\n";
    messages["packages_page_body_upgrade"] =
        "Det finnes %s pakker som må oppgraderes\n"
        "for å installere produktet.\n";
    messages["packages_page_body_remove"] =
        "Det finnes %s pakker som er installert, men som vil bli fjernet.\n";
    // Both this and the next text end with a space so that a package name can follow.
    messages["install_remove"] = "Fjerner pakken ";
    messages["install_install_package"] = "Installerer pakken ";
    messages["install_ok"] = "Endringene ble tatt i bruk.";
    // Asks whether to install again, because the packages just installed come from a build that
    // has since been replaced. new_build_avail is the variant that only informs.
    messages["install_again"] =
        "Merk: En ny produktbygging ble utgitt mens Vexon Installer installerte pakkene.\n"
        "Vil du installere den?";

    // Messages of a run
    messages["err_send_mail"] = "Advarsel: Kunne ikke sende installasjonsrapporten med e-post.";
    // Ends with "filen " and expects a file name after it, as does err_chk_md5.
    messages["err_read_prodsinfo"] = "Kunne ikke lese produktinformasjon fra filen ";
    // http_proxy is the name of an environment variable that download tools read, so it is kept in
    // lower case and untranslated. The message is a warning, not an error.
    messages["err_set_proxyvar"] = "Advarsel: Kunne ikke angi miljøvariabelen http_proxy.";
    messages["installing_pkglist"] = "Installerer følgende pakker:";
    messages["err_no_librpm"] = "Feil: Kan ikke installere RPM-pakker uten librpm.";
    // Tells the user that the option has no effect, which agrees with the list in
    // usage_deprecated. The placeholder takes the option as it was typed.
    messages["warn_deprecated_option"] =
        "ADVARSEL: Kommandolinjealternativet '%s' er utdatert og vil bli ignorert.";
    messages["err_chk_md5"] = "Kunne ikke beregne en kontrollsum for filen ";
    messages["new_build_avail"] = "Advarsel: En ny produktbygging er tilgjengelig på serveren.";
    messages["err_no_pagers"] = "Advarsel: Fant verken verktøyet 'less' eller 'more'.";
    // Explains installations the user did not ask for, so it should be shown with the list of
    // components after the colon. The next entry does the same for removals and gives two possible
    // reasons, a conflict or a missing requirement.
    messages["added_comps_by_deps"] =
        "Følgende komponenter blir installert fordi komponentene du valgte, krever dem:";
    messages["removed_comps_by_deps"] =
        "Følgende komponenter blir fjernet fordi de er i konflikt med komponentene du valgte å "
        "installere, eller krever komponentene du valgte å fjerne:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Fant ingen egnede løsninger\n"
        "for avhengigheten \"%s\".\n";
    // The order is package, requested version, installed version. "foo", "1.0" and "2.0" give "Kan
    // ikke nedgradere pakken 'foo' til versjon 1.0" followed by "versjon 2.0 er installert nå".
    // Swapping the versions would turn the message round without any visible sign.
    messages["err_pkg_downgrade"] =
        "Kan ikke nedgradere pakken '%s' til versjon %s:\n"
        "  versjon %s er installert nå.";
    // Has no full stop because a reason follows, either err_pkg_fileconfl or err_pkg_depconfl,
    // both of which begin in lower case. Neither side carries a space, so the code that joins them
    // has to add one or a line break.
    messages["err_pkg_clash"] = "Pakkene \"%s\" og \"%s\" kan ikke installeres samtidig";
    messages["err_pkg_fileconfl"] = "på grunn av konflikten med filen \"%s\"";
    messages["err_pkg_depconfl"] = "fordi \"%s\" er i konflikt med \"%s\".";
    // Heading for a chain of dependencies; the entry after it formats one line of that chain with
    // an indent of four spaces, the dependency first and the package it comes from second.
    messages["pkg_select_reason"] = "Pakken \"%s\" ble valgt på grunn av følgende avhengigheter:";
    messages["pkg_select_depend"] = "    \"%s\" fra \"%s\"";
    // Says "kan ha forårsaket" because the list holds possible causes, not an established one.
    messages["deps_report_head"] = "Følgende kan ha forårsaket at installasjonen mislyktes:";
    // Points to the log for problems beyond those listed. The path stands on its own line so that
    // it can be copied, though the full stop after it is not part of the path.
    messages["deps_long_report"] =
        "Det oppstod også andre problemer. Se loggfilen for detaljer:\n"
        "%s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Advarsel: CD/DVD-kilder ble funnet i listen over APT-kilder.\n"
        "Dette kan føre til at Vexon Installer henger når APT prøver å installere noe fra "
        "CD/DVD.";
    // A prompt: the trailing space separates the text from the cursor.
    messages["retype_password"] = "Skriv inn passordet på nytt: ";
    messages["user_canceled"] = "Avbrutt av brukeren";
    // The blank lines around the text make the address stand out among other output. The address
    // is followed by a space and more words, so no punctuation sticks to it when it is copied.
    messages["goto_webinterface_url"] =
        "\n"
        "Nettgrensesnittet er startet.\n"
        "  Gå til %s i nettleseren din.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer ble lukket fordi den var inaktiv lenge.";
    // Asks for consent, so the question names what is sent, including problems with installation
    // and upgrade. The --enable-feedback and --disable-feedback options cover the same choice.
    messages["ask_customer_feedback"] =
        "Vil du hjelpe Vexon med å lage bedre produkter ved å sende informasjon \n"
        "om problemer som oppstår, inkludert problemer med installasjon og oppgradering?";
    messages["press_enter_to_exit"] = "Trykk ENTER for å avslutte ...";
    messages["confirm_uninstallation"] = "Er du sikker på at du vil fjerne %s?";
    messages["confirm_uninstallation_title"] = "Fjerning av %s";
    // Three values: the product, the highest version that can be reached directly, and the address
    // of an article. The middle one is a limit, which is why "eller tidligere" follows it.
    messages["upgrade_from_not_supported_versions"] =
        "Du kan bare oppgradere %s til %s eller tidligere. Hvis du vil oppgradere til den nyeste "
        "versjonen, kan du lese følgende artikkel: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // From Windows Server 2008 to 2012 R2 there are two texts per system, chosen by whether the
    // product is already installed. The installed variant adds a link to the migration guide,
    // since that user has something to move; the other stops after the life cycle policy. A change
    // to the shared sentences has to be repeated in each of them.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsveiledningen "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsveiledningen "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsveiledningen "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsveiledningen "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 støttes ikke lenger av Vexon. Vi anbefaler at du bruker nyere "
        "versjoner av operativsystemet i samsvar med retningslinjene våre for livssyklus "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Reads the same as status_not_locked but answers a stop command, so the two keys can be
    // reworded separately.
    messages["stop_already_stopped"] = "Vexon Installer kjører ikke.";
    // Reports only that the request was sent. The run may still be working, since stop_held
    // describes how a stop waits for the package step.
    messages["stop_sent"] = "Ba om at Vexon Installer avsluttes.";

    // Further texts
    messages["download_completed"] = "fullført.";
    // Starts in lower case and has no subject, so it has to follow a name: "pakke.rpm er ferdig.".
    messages["download_done"] = "er ferdig.";
    messages["download_all_done"] = "Alle filene ble lastet ned.";
    // The progress_stage texts follow the course of a run: started, preparing, resolving
    // dependencies, downloading. They have no full stop, as they serve as stage names rather than
    // sentences.
    messages["progress_stage_init"] = "Vexon Installer ble startet";
    messages["progress_stage_prep"] = "Klargjør systemet";
    messages["progress_stage_resolv"] = "Løser pakkeavhengigheter";
    messages["progress_stage_download"] = "Laster ned pakker";
    // Applies only where packages come through APT, which is why it names the Debian index files.
    messages["process_apt_get_update"] = "Synkroniserer indeksfilene for Debian APT-pakker ...";
    messages["question_continue"] = "Vil du fortsette?";
    // Forms a pair with the next text, before and after the installation. The word that differs is
    // the only thing that tells the user which of the two checks is running.
    messages["examine_presetup"] = "Kontrollerer systemet før installasjonen";
    messages["examine_postsetup"] = "Kontrollerer systemet etter installasjonen";
    messages["examine_perform"] = "Starter kontrollene av komponenter og produkt ...";
    messages["releases_reporter_no_updates"] =
        "Det finnes ingen oppdateringer. Du har oppdaterte versjoner av de installerte "
        "komponentene.";
    messages["releases_reporter_list_empty"] = "Det finnes ingen egnede produktversjoner.";
    // The first-time prompts have no closing punctuation or space. They match the three retry
    // prompts by the kind of input they ask for.
    messages["wizard_prompt_action"] = "Velg en handling";
    messages["wizard_prompt_action_or_number"] = "Velg en handling eller et nummer";
    messages["wizard_prompt_number"] = "Velg et nummer";
    // The three descriptions of a source start in lower case, so they can stand beside or after
    // the address they describe without looking like new sentences.
    messages["source_from_vexon"] = "offisiell oppdateringsserver for Vexon";
    messages["source_from_network"] = "annet nettsted";
    messages["source_from_local"] = "lokale medier";
    messages["settings_page_hdr"] = "Avanserte innstillinger";
    messages["releases_page_hdr"] = "Velg produktene som skal installeres, og versjonene av dem";
    messages["insttypes_page_hdr"] = "Velg installasjonstype";
    messages["components_page_hdr"] = "Primær liste over komponenter";
    // Opening of a sentence that components_install_also, components_remove_also or
    // components_unmark_also completes. Together they read "... må du også" + "fjerne følgende
    // komponenter: " plus the names, and components_install_remove_them then asks for agreement.
    messages["components_toggle_also"] = "For å endre tilstanden til denne komponenten må du også";
    messages["components_group_toggle_also"] =
        "For å endre tilstanden til disse komponentene må du også";
    messages["components_install_remove_them"] = "Vil du gjøre dette?";
    // Advice to go with components_group_deny_conflict: a group that cannot be changed as a whole
    // may still allow changes to single components.
    messages["components_group_deny_conflict_suggestion"] =
        "Prøv i stedet å endre komponentene én etter én.";
    messages["options_page_hdr"] = "Angivelse av parametre for komponenter";
    messages["packages_page_hdr"] = "Klargjør systemet ditt for produktinstallasjon";
    messages["packages_no_reqpackages"] = "Ingen pakker må installeres.";
    messages["install_start"] = "Tar i bruk endringer i systemet";
    messages["checking_comps_status"] = "Finner installerte produktkomponenter.";
    messages["checking_deps"] = "Kontrollerer om pakkeavhengighetene er løst.";
    messages["installling_pkgs"] = "Installerer pakker";
    messages["searching_need_pkgs"] = "Søker etter de påkrevde pakkene.";
    messages["cancel_uninstallation"] = "Avbryt fjerningen";
    messages["download_ext_catalog_feed"] = "Laster ned strømmen fra utvidelseskatalogen...";
    messages["comps_no_options"] = "Ingen av komponentene har installasjonsinnstillinger.";
    // Names the process that holds the lock and gives two ways out, waiting or stopping it. The
    // quoted commands are meant to be copied, so only the text around them is translated.
    messages["status_locked_holder"] =
        "Låsen holdes av prosess %s. Vent til den er ferdig ('deckwright --query-status' viser hva den gjør), eller kjør 'deckwright stop' for å stoppe den.";
    // Used when the holder is the web wizard and is idle. Waiting would not help in that case, so
    // the advice is to finish or leave it in the browser instead of watching its status.
    messages["status_locked_holder_web"] =
        "Låsen holdes av nettveiviseren (prosess %s), som ikke installerer noe nå. Fullfør eller forlat den i nettleseren, eller kjør 'deckwright stop' for å avslutte den.";
    // Lets the user compare the fingerprint with the one the browser shows before accepting the
    // certificate. The indent of two spaces matches the address line in goto_webinterface_url.
    messages["webinterface_certificate_fingerprint"] =
        "  SHA-256-fingeravtrykk for webgrensesnittets sertifikat: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon kan ikke installeres på Windows for personlige datamaskiner. Last ned og kjør Vexon "
        "Installer på en fysisk eller virtuell server med et støttet Windows "
        "Server-operativsystem. Listen over støttede Windows Server-operativsystemer finner du i "
        "Vexons retningslinjer for livssyklus (https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Legg til/fjern komponenter";
    messages["releases_install_latest_update"] = "Installer den nyeste tilgjengelige oppdateringen";
    messages["usage_opt_list_sources"] = "Vis konfigurasjonen av systemets pakkebehandler";
    // The feed in the old format comes first and its replacement second. It informs about a
    // substitution that has already been made, so the user has nothing to do.
    messages["old_format_api_ext_catalog_feed"] =
        "Feeden %s fra utvidelseskatalogen har gammelt format, det nye formatet %s brukes i stedet";
    // Subject lines must stay on a single line, since a line break would end the mail header. They
    // also have no full stop, while the matching bodies are whole sentences and add that the log
    // is attached.
    messages["email_notification_subject_ok"] = "Panelet på %s ble oppdatert";
    messages["email_notification_subject_err"] =
        "Det oppstod feil under oppdateringen av panelet på %s";
    messages["email_notification_body_ok"] =
        "Panelet på %s ble oppdatert. Du finner loggfilen i vedlegget.";
    messages["email_notification_body_err"] =
        "Det oppstod feil under oppdateringen av panelet på %s. Du finner loggfilen i vedlegget.";
    messages["downloading_pkgs"] = "Laster ned pakkefilene";
    // The four status labels end with a space and are followed by a value or a message. They
    // differ in punctuation on purpose of sense: the finished label is a complete sentence, the
    // others lead into what follows with a colon.
    messages["status_label_failed"] = "Deckwright mislyktes: ";
    messages["status_label_finished"] = "Deckwright er ferdig. ";
    messages["status_label_overall"] = "Samlet fremdrift: ";
    messages["status_label_step"] = "Gjeldende trinn: ";
}
