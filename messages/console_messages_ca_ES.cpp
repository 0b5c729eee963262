/*
 * Fills a map handed in by the caller with the Catalan texts of the installer's console, storing
 * one text under one key per assignment. There are no branches and no return value, so the map
 * passed by reference is the whole result, and the order of the assignments does not matter as
 * long as the keys differ. Some texts are finished pages with their own line breaks, some are
 * templates whose %s or %1% markers are stored unfilled, and some are fragments whose edge spaces
 * or open ends leave room for a value or a further text. Rewording an entry must therefore leave
 * its key, markers and edge spaces intact.
 */
#include "messages/MessageSets.h"

// Catalan console messages. Option names, command words, legend letters and
// the Y/N answers stay as in English: the program reads and compares them.
// Progress lines use the gerund, buttons, legends and option summaries the
// infinitive, and requests the formal present subjunctive.
void fill_console_messages_ca_ES(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Ús: installer [OPTIONS]\n"
        "\n"
        "Executi Vexon Installer sense opcions per iniciar-lo com a assistent interactiu.\n"
        "\n";
    // The option sections share one layout. A title is indented by one space, an option by four,
    // and descriptions start after 25 characters. An option with its argument can share the line
    // with its description if it has at most 19 characters: 4 + 19 + 2 spaces = 25, as with
    // "--proxy-host <host>". A longer one, such as "--download-retry-count <number>", takes a line
    // of its own. The closing blank line separates a section from whatever is printed next.
    messages["usage_download"] =
        " Opcions de descàrrega:\n"
        "\n"
        "    --source <URL o ruta absoluta>\n"
        "                         L'origen d'instal·lació: la URL d'un mirror dels paquets\n"
        "                         del producte, o la ruta absoluta d'un directori local\n"
        "                         que en conté una còpia (el directori amb l'arxiu\n"
        "                         products.inf3 de primer nivell). Exemples:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       El directori on es desen els arxius descarregats. Per\n"
        "                         defecte, el directori quindarel del seu directori\n"
        "                         personal.\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                         Quantes vegades es torna a intentar una descàrrega\n"
        "                         fallida (3 per defecte).\n"
        "\n";
    // The port 3128 here, like the 3 retries in the download section, is plain text and not a
    // marker. If the program's default changes, the number in the translation has to be edited by
    // hand. The words in angle brackets are argument names and stay in English along with the
    // option.
    messages["usage_proxy"] =
        " Opcions del servidor proxy:\n"
        "\n"
        "    --proxy-host <host>  El nom de domini o l'adreça IP del servidor proxy a\n"
        "                         través del qual es descarreguen els arxius.\n"
        "\n"
        "    --proxy-port <port>  El número de port del servidor proxy (3128 per\n"
        "                         defecte).\n"
        "\n"
        "    --proxy-user <user>  El nom d'usuari per a l'autenticació al servidor proxy.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         La contrasenya per a l'autenticació al servidor proxy.\n"
        "\n";
    // The help states an order rule that a translation has to keep: --select-product-id comes
    // before the three --select-release options, because it sets the product that the options
    // after it apply to. The tier names are values the user types, so stable, testing, release and
    // current stay untranslated, and the comma-separated lists are written without spaces, just as
    // they would be entered.
    messages["usage_selectors"] =
        " Opcions per seleccionar un producte i la seva versió:\n"
        "\n"
        "    --select-product-id <product id>\n"
        "                         Selecciona el producte al qual s'apliquen les opcions\n"
        "                         que el segueixen. La posició de l'opció és important:\n"
        "                         ha d'anar abans de --select-release-id,\n"
        "                         --select-release-latest i --select-release-current.\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                         Selecciona la versió del producte amb l'ID indicat.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Selecciona l'última versió disponible del producte.\n"
        "\n"
        "    --select-release-current\n"
        "                         Selecciona la versió instal·lada del producte.\n"
        "\n"
        "    --tier <tiers>       Mostra només les versions dels nivells indicats. Separi\n"
        "                         diversos nivells amb comes, per exemple: stable,testing.\n"
        "                         Per defecte, només es mostren les últimes versions dels\n"
        "                         nivells stable,release,current i la versió instal·lada.\n"
        "\n"
        "    --all-versions       Mostra totes les versions dels productes, sigui quin\n"
        "                         sigui el seu nivell.\n"
        "\n";
    // The text sends the reader to --show-installation-types, which is described in the listing
    // section, so the two spellings have to agree. In --set-option the equals sign is part of the
    // syntax, with the name on the left and the value on the right. To give several components,
    // the option is repeated, and the wording says so explicitly.
    messages["usage_install"] =
        " Opcions d'instal·lació del producte i dels components:\n"
        "\n"
        "    --installation-type <type name>\n"
        "                         Instal·la la versió seleccionada amb el tipus\n"
        "                         d'instal·lació indicat (un conjunt predefinit de\n"
        "                         components). Utilitzi --show-installation-types per\n"
        "                         veure'n la llista.\n"
        "\n"
        "    --install-component <component id>\n"
        "                         Instal·la el component indicat. Repeteixi l'opció per\n"
        "                         instal·lar diversos components.\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         Assigna el valor indicat a una configuració d'un\n"
        "                         component del producte seleccionat.\n"
        "\n";
    // The two options differ in scope: --remove-component takes an ID and may be repeated, while
    // --remove-everything takes no argument and covers the selected product with its components.
    // The second fills exactly 19 characters, so its description still fits on the same line after
    // two spaces.
    messages["usage_remove"] =
        " Opcions d'eliminació del producte i dels components:\n"
        "\n"
        "    --remove-component <component id>\n"
        "                         Elimina el component indicat. Repeteixi l'opció per\n"
        "                         eliminar diversos components.\n"
        "\n"
        "    --remove-everything  Elimina el producte seleccionat amb tots els seus\n"
        "                         components.\n"
        "\n";
    // One option covers two cases, which the description has to keep apart: components are updated
    // within their version, or are taken to the selected version if another one was chosen.
    messages["usage_upgrade"] =
        " Opcions per actualitzar un producte o passar-lo a una versió nova:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Actualitza els components instal·lats del producte\n"
        "                         seleccionat, o bé els porta a la versió seleccionada.\n"
        "\n";
    messages["usage_no_warn"] =
        " Opcions per suprimir avisos:\n"
        "\n"
        "    --skip-components-check\n"
        "                         No executa les comprovacions dels components i del\n"
        "                         producte abans de la instal·lació.\n"
        "\n";
    // The letters [I], [U] and [R] stand for install, update and remove, in the same order as the
    // three verbs before them, and "respectivament" ties the two lists together. If the verbs are
    // reordered, the letters have to move with them. The same legend is repeated under
    // usage_opt_dry_run, so both texts need the same change.
    messages["usage_list"] =
        " Opcions per mostrar les entitats disponibles a l'origen d'instal·lació:\n"
        "\n"
        "    --show-releases      Mostra les últimes versions dels productes disponibles\n"
        "                         per a la instal·lació.\n"
        "\n"
        "    --show-all-releases  Mostra tots els productes i les seves versions a\n"
        "                         l'origen d'instal·lació.\n"
        "\n"
        "    --show-os-list       Mostra els sistemes operatius compatibles amb la versió\n"
        "                         seleccionada.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Mostra els tipus d'instal·lació de la versió\n"
        "                         seleccionada.\n"
        "\n"
        "    --show-components    Mostra els components de la versió seleccionada i el\n"
        "                         seu estat.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Mostra els components instal·lats que es poden\n"
        "                         actualitzar.\n"
        "\n"
        "    --show-options       Mostra també la configuració de cada component.\n"
        "                         Utilitzi-la només amb --show-components o\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      No instal·la res: mostra els paquets que s'instal·larien,\n"
        "                         s'actualitzarien o s'eliminarien, marcats amb [I], [U]\n"
        "                         i [R] respectivament.\n"
        "\n";
    // "BUSY:" and "query_busy" are literal output that a calling script would compare, so they
    // stay untranslated, with escaped quotes around them. The section also states two exit code
    // rules: with XML output the code is zero even on failure, and --query-status returns 0
    // whether or not another run holds the lock. A script therefore has to read the output rather
    // than the code, and a translation must not blur this.
    messages["usage_automation"] =
        " Opcions d'interacció amb altre software i d'automatització d'actualitzacions:\n"
        "\n"
        "    --enable-xml-output  Mostra els resultats i els errors en format XML. En\n"
        "                         aquest mode el codi de sortida sempre és zero: els\n"
        "                         errors s'indiquen a la sortida XML.\n"
        "\n"
        "    --query-status       Indica si Vexon Installer s'està executant: mentre una\n"
        "                         altra execució en té el bloqueig, respon \"BUSY:\" (amb\n"
        "                         --enable-xml-output, l'estat \"query_busy\"); si no, com\n"
        "                         va acabar l'última execució. El codi de sortida és 0\n"
        "                         en tots dos casos.\n"
        "\n"
        "    --check-updates      Comprova si hi ha actualitzacions disponibles per als\n"
        "                         productes instal·lats.\n"
        "\n"
        "    --no-daemon          Amb --enable-xml-output, manté la instal·lació en primer\n"
        "                         pla en lloc d'executar-la en segon pla.\n"
        "\n";
    // The warnings belong to the meaning of these options. Without SSL, passwords travel
    // unencrypted, and the link shown by --service-mode opens the wizard without the root password
    // but works a single time. Shortening the text must not drop either statement.
    messages["usage_web"] =
        " Opcions de la interfície web:\n"
        "\n"
        "    --web-interface      Inicia l'assistent d'instal·lació web.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         L'arxiu amb el certificat SSL i la seva clau privada\n"
        "                         que protegeixen les connexions a l'assistent web.\n"
        "\n"
        "    --without-ssl        Serveix l'assistent web per HTTP, sense xifratge. Les\n"
        "                         contrasenyes que s'hi enviïn es podrien interceptar.\n"
        "\n"
        "    --service-mode       Inicia l'assistent web en segon pla i mostra l'enllaç\n"
        "                         que l'obre sense la contrasenya de root. L'enllaç\n"
        "                         només funciona una vegada: no el compartiu fins que\n"
        "                         l'hàgiu fet servir.\n"
        "\n";
    // The five options follow one pattern, with the article and ending in "del detectat" or "de la
    // detectada" agreeing with the noun before it: nom, fabricant and entorn are masculine, versió
    // and arquitectura feminine. The values 'dedicated' and 'vb' are what the user types and are
    // not translated.
    messages["usage_override"] =
        " Opcions per substituir l'entorn del sistema operatiu detectat:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Utilitza el nom del sistema operatiu indicat en lloc\n"
        "                         del detectat.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Utilitza el fabricant del sistema operatiu indicat en\n"
        "                         lloc del detectat.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Utilitza la versió del sistema operatiu indicada en\n"
        "                         lloc de la detectada.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Utilitza l'arquitectura indicada en lloc de la\n"
        "                         detectada.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Utilitza l'entorn indicat en lloc del detectat:\n"
        "                         'dedicated' o 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Opcions de la interfície interactiva de consola:\n"
        "\n"
        "    --no-clear           No esborra la pantalla entre les pàgines de l'assistent\n"
        "                         de consola.\n"
        "\n";
    // Both options state that the choice also applies to later operations, not just to the current
    // run. This lets the reader know that switching feedback off once needs no repeating, so the
    // sentence has to stay in both descriptions.
    messages["usage_feedback"] =
        " Opcions de control del feedback:\n"
        "\n"
        "    --enable-feedback    Permet que Vexon Installer enviï informes sobre els\n"
        "                         problemes d'instal·lació i d'actualització. L'elecció\n"
        "                         s'aplica a totes les operacions posteriors.\n"
        "\n"
        "    --disable-feedback   Impedeix que Vexon Installer enviï informes sobre\n"
        "                         problemes. L'elecció s'aplica a totes les operacions\n"
        "                         posteriors.\n"
        "\n";
    // Two of these options are easy to confuse. --truncate-log empties the existing log at each
    // start, so the earlier contents are lost, while --separate-log writes a new file at each
    // start. The verbs "Buida" and "Escriu un arxiu de registre nou" carry that difference.
    messages["usage_logging"] =
        " Opcions de control del registre:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Envia el registre a l'adreça de correu electrònic\n"
        "                         indicada quan Vexon Installer finalitza.\n"
        "\n"
        "    --truncate-log       Buida l'arxiu de registre cada vegada que s'inicia\n"
        "                         Vexon Installer.\n"
        "\n"
        "    --separate-log       Escriu un arxiu de registre nou cada vegada que\n"
        "                         s'inicia Vexon Installer.\n"
        "\n"
        "    --debug              Escriu informació de depuració detallada al registre.\n"
        "\n";
    // There are two help pages: --usage and --help show the commands, and --help-options shows the
    // page made of these option sections. The words "aquesta pàgina" are correct only as long as
    // this section is printed as part of that page.
    messages["usage_help"] =
        " Opcions per obtenir informació sobre Vexon Installer:\n"
        "\n"
        "    --version            Mostra la versió de Vexon Installer.\n"
        "\n"
        "    --usage, --help      Mostra les ordres de la interfície basada en ordres.\n"
        "\n"
        "    --help-options       Mostra aquesta pàgina d'ajuda.\n"
        "\n";
    // An option can be obsolete in two ways, and the texts distinguish them. The first is accepted
    // without effect. The second still installs every component of the selected version, and the
    // description names --installation-type as its replacement.
    messages["usage_obsolete"] =
        " Opcions obsoletes:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         S'accepta per compatibilitat; no té cap efecte.\n"
        "\n"
        "    --install-everything\n"
        "                         Instal·la tots els components de la versió\n"
        "                         seleccionada. Utilitzi --installation-type en el seu\n"
        "                         lloc.\n"
        "\n";
    // The imperfect tense ("Establia", "Ometia", "Mostrava") says what an option used to do, and
    // "S'accepta i s'ignora" says what happens now: the option may still appear on a command line
    // and changes nothing. A present tense here would promise an effect. For --source-type the
    // text adds where the information comes from instead, namely --source.
    messages["usage_deprecated"] =
        " Opcions en desús i ignorades:\n"
        "\n"
        "    --source-type        Establia el tipus d'origen d'instal·lació. S'accepta i\n"
        "                         s'ignora: el tipus es dedueix de --source.\n"
        "\n"
        "    --no-space-check     Ometia la comprovació de l'espai lliure al disc.\n"
        "                         S'accepta i s'ignora.\n"
        "\n"
        "    --add-source         Afegia un origen de paquets addicional. S'accepta i\n"
        "                         s'ignora.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Mostrava els tipus d'orígens de paquets addicionals.\n"
        "                         S'accepta i s'ignora.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Mostrava els orígens de paquets addicionals. S'accepta\n"
        "                         i s'ignora.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Permetia la instal·lació de paquets del nucli.\n"
        "                         S'accepta i s'ignora.\n"
        "\n"
        "    --install-system-only\n"
        "                         Instal·lava només els paquets del sistema operatiu.\n"
        "                         S'accepta i s'ignora.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Impedia l'actualització a noves versions principals.\n"
        "                         S'accepta i s'ignora.\n"
        "\n"
        "    --reinstall-patch    Tornava a instal·lar l'últim patch. S'accepta i\n"
        "                         s'ignora.\n"
        "\n"
        "    --repatch            Tornava a instal·lar l'últim patch. S'accepta i\n"
        "                         s'ignora.\n"
        "\n"
        "    --mirror-os          Feia un mirror de les versions d'un sistema operatiu.\n"
        "                         S'accepta i s'ignora.\n"
        "\n";
    // This closing line ends in a single line break, without the blank line that ends the option
    // sections, because it is meant to come last. It points to the other, command-based help. The
    // words 'installer help' are a command to type and stay in English.
    messages["usage_end"] =
        "Consulti 'installer help' per obtenir informació sobre la interfície basada en ordres.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Ús: installer COMMAND [OPTIONS]\n"
        "\n"
        "Instal·lar Vexon, actualitzar-lo o actualitzar-lo a una versió nova.\n"
        "Si no s'especifica cap ordre, Vexon Installer s'iniciarà en mode interactiu.\n"
        "\n"
        "Ordres:\n"
        "    list      Mostrar els productes, les versions, els components o les definicions\n"
        "              disponibles\n"
        "    list-all  Mostrar tots els productes i versions\n"
        "    install   Instal·lar un producte\n"
        "    update    Actualitzar un producte instal·lat\n"
        "    add       Afegir components a un producte instal·lat\n"
        "    remove    Eliminar components d'un producte instal·lat\n"
        "    upgrade   Actualitzar un producte instal·lat a una versió nova\n"
        "    stop      Aturar un Vexon Installer que ja s'està executant\n"
        "    version   Mostrar la informació de la versió de Vexon Installer\n"
        "    help      Mostrar l'ajuda d'una ordre concreta o la llista de totes les ordres\n"
        "\n"
        "Consulti 'installer help COMMAND' per obtenir més informació sobre una ordre concreta.\n"
        "Consulti 'installer --help-options' per a la interfície ampliada basada en opcions.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Ús: installer ";
    // The one-sentence command descriptions use the formal request and end without a line break,
    // in contrast to the example texts under the _tail keys, which end with one. The command list
    // above says the same things in the infinitive, so a change of meaning there usually needs a
    // matching change here.
    messages["usage_cmd_version"] = "Mostri la informació de la versió de Vexon Installer.";
    messages["usage_cmd_help"] =
        "Mostri l'ajuda d'una ordre concreta o la llista de totes les ordres.";
    messages["usage_cmd_list_all"] =
        "Mostri tots els productes i les versions disponibles a l'origen d'instal·lació.";
    // Adjacent string literals are joined by the compiler with nothing between them. The space
    // after "versions," at the end of the first piece is therefore the only thing that separates
    // it from "components". The rule applies to each text that is split over several source lines
    // without a \n, so moving a split point means moving its space too.
    messages["usage_cmd_list"] =
        "Mostri les entitats disponibles per al sistema operatiu instal·lat: productes, versions, "
        "components o definicions.";
    // The numbered markers stand for a product ID (%1%), a version number (%2%) and a version ID
    // (%3%), the same meaning they have in usage_selector. Because they are numbered, a value can
    // appear several times and in any order. With 'p', '1.2' and 'p-1.2', the last two commands
    // become "list p 1.2 --components" and "list p-1.2 --presets". The command lines, indented by
    // four spaces, are typed as shown, while the descriptions above them are translated.
    messages["usage_cmd_list_tail"] =
        "Exemples:\n"
        "  Mostrar els productes disponibles:\n"
        "    list\n"
        "  Mostrar les últimes versions disponibles de Vexon amb els nivells per defecte:\n"
        "    list %1%\n"
        "  Mostrar totes les versions disponibles de Vexon:\n"
        "    list %1% all\n"
        "  Mostrar l'última versió preliminar disponible de Vexon (amb el nivell 'testing'):\n"
        "    list %1% testing\n"
        "  Mostrar els components de Vexon %2% (seleccionada per ID de producte i versió):\n"
        "    list %1% %2% --components\n"
        "  Mostrar les definicions d'instal·lació de Vexon %2% (seleccionada per ID de versió):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Instal·li un producte amb un conjunt específic de components.";
    // The three examples show three ways to pick a version: none given, a level such as testing,
    // or an explicit version. The last one identifies the version by %3% alone, so it needs no
    // product ID. In that line, the words after --preset and --without are literal values, not
    // text to translate, and the values of --without are separated by spaces.
    messages["usage_cmd_install_tail"] =
        "Exemples:\n"
        "  Instal·lar el conjunt recomanat de components de l'última versió de Vexon\n"
        "  disponible per a tothom:\n"
        "    install\n"
        "  Instal·lar l'última versió preliminar disponible de Vexon:\n"
        "    install testing\n"
        "  Instal·lar Vexon %2% (seleccionada per número de versió):\n"
        "    install %1% %2%\n"
        "  Instal·lar el conjunt complet de components de Vexon sense suport de Java ni el\n"
        "  webmail Horde (versió seleccionada per ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Actualitzi un producte instal·lat a una versió nova.";
    // %2% is shown to the reader in the second description, but the command beneath it uses %3%.
    // This is intended by the wording: the sentence names the version by its number, while the
    // command selects it by its ID. With 'p', '1.2' and 'p-1.2', the first two commands are
    // "upgrade p 1.2" and "upgrade p-1.2".
    messages["usage_cmd_upgrade_tail"] =
        "Exemples:\n"
        "  Actualitzar a Vexon %2% (seleccionada per ID de producte i versió):\n"
        "    upgrade %1% %2%\n"
        "  Actualitzar a Vexon %2% (seleccionada per ID de versió):\n"
        "    upgrade %3%\n"
        "  Actualitzar a l'última versió estable disponible de Vexon:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Actualitzi un producte instal·lat.";
    // Only %1% occurs here, once in a command and once in the sentence that limits --panel-only to
    // that product. "Si és possible" is a real restriction: other services may still be updated,
    // and usage_opt_update_panel_only says the same, so neither text should promise more.
    messages["usage_cmd_update_tail"] =
        "Exemples:\n"
        "  Instal·lar les últimes actualitzacions disponibles de tots els productes instal·lats:\n"
        "    update\n"
        "  Actualitzar la instal·lació de Vexon:\n"
        "    update %1%\n"
        "  Instal·lar només les actualitzacions de Vexon, sense actualitzar altres serveis\n"
        "  gestionats per Vexon si és possible (només aplicable al producte '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Afegeixi components a un producte instal·lat.";
    messages["usage_cmd_remove"] = "Elimini components d'un producte instal·lat.";
    // A text shared by the add and remove commands, as its key says. PRODUCT is a placeholder name
    // from the syntax line and stays in capitals and in English. It can be left out when exactly
    // one product is installed, which is the condition the sentence has to keep.
    messages["usage_cmd_add_remove_tail"] =
        "Cal especificar PRODUCT, tret que només hi hagi un producte instal·lat.\n";
    messages["usage_cmd_stop"] = "Aturi un Vexon Installer que ja s'està executant.";
    // This list defines what the numbered markers mean across the command help: %1% is a product
    // ID, %2% a version number and %3% a version ID. The level has no marker, since its names are
    // fixed words. The spaces after the commas line up the examples in one column, so a longer or
    // shorter term needs its padding adjusted. The word 'all' turns level filtering off.
    messages["usage_selector"] =
        "Cada SELECTOR és un dels següents:\n"
        "  ID de producte,    p. ex. '%1%'\n"
        "  nivell de versió,  p. ex. 'stable', o 'all' per no filtrar per nivell\n"
        "  número de versió,  p. ex. '%2%'\n"
        "  ID de versió,      p. ex. '%3%'\n"
        "\n"
        "Utilitzi l'ordre 'list' per comprovar quins selectors són vàlids.\n";
    // The three examples are equivalent ways to pass the same two components: the option repeated,
    // values separated by a space, and values separated by a comma. The comma form has no space
    // after the comma. COMPONENTS is the syntax name and is not translated.
    messages["usage_components"] =
        "Les opcions que accepten COMPONENTS admeten diversos valors.\n"
        "Tots els exemples següents són vàlids:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT és un selector d'ID de producte, p. ex. '%1%'.\n"
        "Utilitzi l'ordre 'list' per comprovar quins ID de producte són vàlids.\n";
    // Unlike the neighbouring blocks, this sentence ends without a line break. The quoted
    // '--verbose' and '-v' are two spellings of one option.
    messages["usage_verbose"] =
        "Per veure la llista completa d'opcions disponibles, afegeixi '--verbose' o '-v' a la "
        "línia d'ordres.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opcions de l'ordre";
    // These headings hold just the words, without a colon or a line break, so any punctuation
    // around them has to come from the code that prints them.
    messages["usage_hdr_general_opts"] = "Opcions generals";
    messages["usage_hdr_download_opts"] = "Opcions de descàrrega";
    messages["usage_hdr_proxy_opts"] = "Opcions del proxy";
    messages["usage_hdr_skip_opts"] = "Opcions per desactivar aspectes del comportament";
    messages["usage_hdr_env_opts"] =
        "Opcions per substituir l'entorn del sistema operatiu detectat";
    // The option summaries that follow are short phrases in the infinitive or plain noun phrases,
    // with no final full stop and no \n, even when they contain several sentences. Where one is
    // split over source lines, that is only literal joining. The file name products.inf3 is
    // something the user has to find on disk, so it is kept exactly as it is.
    messages["usage_opt_source"] =
        "Origen d'instal·lació: una URL de mirror o una ruta absoluta a un directori que contingui "
        "l'arxiu products.inf3 de primer nivell";
    messages["usage_opt_target"] = "Directori on desar els arxius temporals descarregats";
    messages["usage_opt_tries"] = "Nombre màxim de reintents de les operacions de descàrrega";
    messages["usage_opt_ext"] = "URL de l'endpoint del catàleg d'extensions de Vexon";
    messages["usage_opt_proxy_host"] = "Nom de domini o adreça IP del servidor proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Número de port del servidor proxy";
    messages["usage_opt_proxy_user"] = "Nom d'usuari del servidor proxy";
    messages["usage_opt_proxy_pass"] = "Contrasenya de l'usuari del servidor proxy";
    messages["usage_opt_skip_examine"] =
        "No executar els scripts de validació de l'entorn i de l'estat del producte";
    messages["usage_opt_skip_gpg"] = "No verificar les signatures GPG dels paquets";
    messages["usage_opt_skip_cleanup"] = "No netejar els repositoris de paquets en sortir";
    messages["usage_opt_no_self_upgrade"] =
        "No permetre que Vexon Installer s'actualitzi a si mateix ni torni a una versió anterior";
    messages["usage_opt_help"] = "Mostrar aquest missatge d'ajuda";
    // The exit code rule matches the one under --enable-xml-output on the option page: zero even
    // when there are errors, which are reported inside the XML. The two texts describe one
    // behaviour in two interfaces and have to be changed together.
    messages["usage_opt_xml"] =
        "Donar la sortida en format XML. En aquest mode el codi de sortida sempre és zero i tots "
        "els errors s'indiquen dins de l'XML";
    // The text describes both the option and what happens without it. With --xml alone, a change
    // goes on in the background once its document says it has started, so that document does not
    // give the final result. The quoted command at the end is how to follow it and must stay
    // exactly as typed.
    messages["usage_opt_no_daemon"] =
        "Amb --xml, executa un canvi en primer pla i informa del seu resultat. Sense aquesta opció, un canvi amb --xml s'executa en segon pla un cop el seu document diu que ha començat; seguiu-lo amb 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Maximitzar el detall de l'arxiu de registre";
    messages["usage_opt_truncate_log"] =
        "Buidar l'arxiu de registre a cada inici de Vexon Installer";
    messages["usage_opt_separate_log"] =
        "Utilitzar un arxiu de registre nou a cada inici de Vexon Installer";
    messages["usage_opt_email"] =
        "Adreça de correu electrònic on enviar l'informe quan Vexon Installer finalitzi";
    messages["usage_opt_verbose"] = "Fer més detallat el missatge d'ajuda";
    // The output behind this option is meant for a program and not for a reader, hence "llegible
    // per màquina". It takes the place of a command's help message and is not added to it.
    messages["usage_opt_completion"] =
        "Mostrar una llista d'opcions llegible per màquina en lloc del missatge d'ajuda d'una "
        "ordre";
    messages["usage_opt_override_os_name"] = "Substituir el nom del sistema operatiu detectat";
    messages["usage_opt_override_os_vendor"] =
        "Substituir el fabricant del sistema operatiu detectat";
    messages["usage_opt_override_os_version"] =
        "Substituir la versió del sistema operatiu detectada";
    messages["usage_opt_override_os_arch"] =
        "Substituir l'arquitectura del sistema operatiu detectada";
    // The two accepted values appear here and again in the option page under
    // --override-environment. They are compared as typed, so both texts have to list the same
    // untranslated words.
    messages["usage_opt_override_env"] =
        "Substituir l'entorn detectat (valors possibles: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Mostrar els noms de les definicions d'instal·lació disponibles";
    messages["usage_opt_list_components"] =
        "Mostrar els components disponibles i el seu estat d'instal·lació";
    messages["usage_opt_list_options"] =
        "Mostrar la configuració d'instal·lació disponible per a cada component";
    // This repeats the [I], [U], [R] legend of --show-packages for the command interface. The
    // letters follow the order install, update, remove of the verbs, and the text first says that
    // the operation itself is not carried out.
    messages["usage_opt_dry_run"] =
        "No realitzar l'operació. En lloc d'això, mostrar els paquets que s'instal·larien, "
        "s'actualitzarien o s'eliminarien, marcats amb [I], [U] i [R] respectivament";
    messages["usage_opt_install_preset"] =
        "Instal·lar un conjunt predefinit de components. Utilitzi l'ordre 'list' amb l'opció "
        "'--presets' per comprovar les definicions disponibles";
    messages["usage_opt_install_with"] = "Afegir components a la definició seleccionada";
    messages["usage_opt_install_without"] = "Treure components de la definició seleccionada";
    messages["usage_opt_install_components"] = "Instal·lar els components especificats";
    messages["usage_opt_install_options"] =
        "Canviar la configuració dels components del producte. Utilitzi l'ordre 'list' amb "
        "l'opció '--options' per comprovar la configuració disponible";
    messages["usage_opt_update_panel_only"] =
        "Actualitzar només els paquets de Vexon; no actualitzar els serveis de tercers si és "
        "possible";
    messages["usage_opt_addremove_components"] = "Afegir o eliminar els components especificats";
    // The warning is the important part of this summary: stopping may interrupt an installation or
    // update already under way and leave the system inconsistent. It contains full stops inside
    // but none at the end, like the other summaries.
    messages["usage_opt_stop_terminate"] =
        "Aturar el Vexon Installer en execució tan aviat com sigui possible, fins i tot si ja hi "
        "ha en curs una instal·lació o una actualització. Tingui en compte que això pot deixar el "
        "sistema en un estat inconsistent";

    // Downloads and progress
    messages["download_file"] = "Descarregant l'arxiu ";
    // The %s markers carry no number, so the values go in by position and the translation has to
    // keep their order. With 2 and 5 this gives "(2 de 5) ". The trailing space separates it from
    // the text printed after it, whereas the retry text below starts with a space because it
    // follows something: with 1 and 3 it gives " (reintent 1 de 3)".
    messages["download_total_progress"] = "(%s de %s) ";
    messages["download_retry_progress"] = " (reintent %s de %s)";
    // The first marker takes the reason for the failure and is followed by a full stop in the
    // template, so the reason should come without one. The second takes the waiting time. The form
    // "segon(s)" serves for one second as well as for several, because the text has no separate
    // plural.
    messages["download_retry"] = "%s. Es tornarà a intentar d'aquí a %s segon(s)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "La validació dels components i del producte ha detectat com a mínim una incidència "
        "important:";
    messages["examine_post_results"] =
        "Resultats de la comprovació dels components i del producte:";
    // The line breaks are part of the warning, and the text ends with one so that a question can
    // start on a new line. It states the consequence, possible damage to data, and contains no
    // question of its own.
    messages["examine_skip_yesno"] =
        "Continuar amb la instal·lació o l'actualització sense resoldre les incidències\n"
        "detectades pot malmetre les seves dades.\n";
    // This progress text and the next one end in "... " with a space and no line break, which
    // leaves the cursor on the same line for whatever follows.
    messages["check_system_packages"] = "Verificant els paquets instal·lats... ";
    messages["read_system_packages"] = "Obtenint informació sobre els paquets instal·lats... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer no s'està executant.";
    messages["status_locked_by_another"] =
        "Un altre procés d'actualització ha bloquejat l'operació d'actualització.";
    messages["status_daemon_launched"] = "S'ha iniciat el daemon de Vexon Installer.";
    messages["status_busy"] = "Ja s'està executant una altra instància de Vexon Installer.";
    messages["status_installation_cut"] =
        "La darrera instal·lació no ha acabat. Executeu 'deckwright update' per acabar-la.";
    // The variant with a marker names the command that finishes the interrupted job, while the one
    // before it has a fixed command. The quotes belong to the template, so the value is the bare
    // command line. With 'deckwright update' as the value, both entries give exactly the same
    // sentence.
    messages["status_installation_cut_by"] =
        "La darrera instal·lació no ha acabat. Executeu '%s' per acabar-la.";
    messages["cut_job_finished_too"] =
        "Una execució anterior es va interrompre abans d'acabar ('%s'): aquesta execució acaba aquella tasca juntament amb el seu propi canvi.";
    // The three markers are, in order, the interrupted job, what the source lacks, and the command
    // that finishes the job as far as this source allows. The third is usually not the same as the
    // first, so they must not be swapped. The next entry has the same opening with two markers and
    // drops the last sentence, for the case where no such command can be suggested.
    messages["cut_job_unfinishable"] =
        "La darrera instal·lació no va acabar i la seva tasca ('%s') no es pot acabar des d'aquest origen, que no ofereix %s. Indiqueu amb --source un origen que l'ofereixi. Executeu '%s' per acabar-la fins on aquest origen permet.";
    messages["cut_job_unfinishable_elsewhere"] =
        "La darrera instal·lació no va acabar i la seva tasca ('%s') no es pot acabar des d'aquest origen, que no ofereix %s. Indiqueu amb --source un origen que l'ofereixi.";
    // The markers take the location of the record, the reason it cannot be read, and a closing
    // addition. The last %s stands directly after a full stop with no space, so a value put there
    // has to bring its own leading space, or be empty for the message to end cleanly. The words in
    // parentheses are command names and stay in English. The text also states a rule: until the
    // job is finished, a command that names neither version nor components is refused.
    messages["cut_record_unreadable"] =
        "La darrera instal·lació no va acabar i el registre de la seva tasca (%s) no es pot llegir: %s. Acabeu aquella tasca amb l'ordre que la va iniciar, indicant-ne la versió i els components (install, upgrade, add o remove); fins aleshores es rebutja una ordre que no els indiqui.%s";
    // Two lists go in by position: first the unfinished packages, then the installed versions. The
    // semicolon separates the two statements, so the first list should not contain one that could
    // be mistaken for it.
    messages["cut_record_found"] =
        "La base de paquets mostra paquets sense acabar: %s; versions instal·lades: %s.";
    messages["cut_record_likely"] =
        "Executeu '%s' per acabar-la si aquella era la tasca.";
    // The three stop texts differ in time. This one is for the moment of the request, when the
    // package step and the actions after it still have to finish. The next one reports afterwards
    // that the stop was held back until then, and the third says that the changes had been applied
    // before the stop took effect. Merging them would hide from the user whether the system was
    // changed.
    messages["stop_held"] =
        "S'ha demanat aturar: primer acaben el pas dels paquets i les accions posteriors a la instal·lació";
    messages["stop_was_held"] =
        "S'ha demanat una aturada durant el pas dels paquets i s'ha retingut fins que han acabat les accions posteriors a la instal·lació.";
    messages["stop_after_changes"] =
        "S'han aplicat els canvis; l'aturada ha tingut efecte després d'aplicar-los.";
    // The error_sys texts grade the state in which a failure leaves the system: some packages
    // missing, services possibly affected, software possibly not working, nothing changed, or
    // nothing but the bootstrapper changed. The differences are deliberate, since "No s'ha canviat
    // cap paquet" is a firm statement while the texts marked "Important!" ask the user to check or
    // only speak of a possibility.
    messages["error_sys_stable"] = "No s'han instal·lat tots els paquets.";
    messages["error_sys_unsure"] =
        "Important! No s'han instal·lat tots els paquets.\n"
        "Comprovi si els serveis del seu sistema funcionen.";
    messages["error_sys_broken"] = "Important! És possible que el seu software no funcioni.";
    messages["error_sys_unchanged"] = "No s'ha canviat cap paquet.";
    messages["error_sys_only_bootstrapper"] =
        "Només s'ha instal·lat el carregador d'arrencada (%s); no s'ha canviat cap altre paquet.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Torni a intentar instal·lar els paquets més tard.";
    // The three error_supp texts are built from two sentences: this one alone, this one followed
    // by the support page, and the support page alone. If the wording of a sentence or the address
    // changes, error_supp_maybe has to be changed along with the entry that shares it.
    messages["error_supp_none"] =
        "Resolgui aquesta incidència i torni a intentar instal·lar els paquets.";
    messages["error_supp_maybe"] =
        "Resolgui aquesta incidència i torni a intentar instal·lar els paquets.\n"
        "Visiti https://support.example.com/vexon/ per cercar una solució.";
    messages["error_supp_need"] =
        "Visiti https://support.example.com/vexon/ per cercar una solució.";

    // Console wizard
    messages["wizard_current_settings"] = "Configuració actual:";
    // Shown after an answer that was not understood, so it must name the letters that are
    // accepted. They are Y and N, although the Catalan words would suggest S for yes.
    messages["yesno_retry"] = "Introdueixi Y per sí i N per no";
    messages["message_press_enter"] = "(premi Intro per continuar)";
    messages["components_allready_installed"] =
        "Ja té instal·lades l'última versió dels productes i tots els components seleccionats. "
        "La instal·lació no continuarà.";
    // The four markers are the product, the new version and then the two arguments of the upgrade
    // command. With 'Panel', '2.0', 'panel' and '2.0' the end reads "upgrade panel 2.0". The
    // product can thus appear once as a name to read and once as a value to type. The text also
    // explains why update did not take the newer version: it stays within the installed one.
    messages["update_newer_release_offered"] =
        "Hi ha disponible una versió més nova del producte '%s': %s. L'ordre 'update' es manté "
        "dins de la versió instal·lada; per actualitzar a la nova versió, executi l'ordre "
        "'upgrade': upgrade %s %s";
    messages["wizard_legend_header"] = "Accions disponibles:";
    // In the legend texts the letter in parentheses is the key the user presses, and it also
    // appears in the message key after "legend_". The two must match even where the Catalan word
    // starts with another letter, as in "(F) Continuar". F, S and R each appear in several legends
    // because the meaning depends on the page: S shows the advanced settings here and the package
    // list further down.
    messages["wizard_legend_f_forward"] = "(F) Continuar";
    messages["wizard_legend_b_back"] = "(B) Tornar enrere";
    messages["wizard_legend_q_quit"] = "(Q) Cancel·lar la instal·lació";
    messages["wizard_legend_s_advanced_settings"] = "(S) Mostrar la configuració avançada";
    messages["wizard_legend_a_select_all"] = "(A) Seleccionar-ho tot";
    messages["wizard_legend_d_deselect_all"] = "(D) Desseleccionar-ho tot";
    // This and the next two entries offer ways to go on from the component parameters: F to set
    // them for all components or to skip them, and U for just the undefined ones. The two F texts
    // share a letter with opposite effects, so they could not be told apart if they stood in the
    // same legend.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Continuar i especificar els paràmetres de tots els components";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Continuar i ometre l'especificació de paràmetres";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Continuar i especificar només els paràmetres no definits";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Tornar a definir els paràmetres de tots els components";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Tornar a definir els valors que acabo d'introduir";
    messages["wizard_legend_s_show_packages"] = "(S) Mostrar la llista de paquets";
    messages["wizard_legend_v_view_page"] = "(V) Veure la pàgina sencera";
    // The three _retry prompts are for an answer that did not fit. Each says which kind of input
    // is possible: a letter, a number or a letter, or a number only. The first prompts, without
    // "retry" in the key, are further down and are shorter.
    messages["wizard_prompt_action_retry"] = "Escrigui un dels caràcters de la llegenda anterior";
    messages["wizard_prompt_action_or_number_retry"] =
        "Escrigui un número o el caràcter d'una acció de la llegenda anterior";
    messages["wizard_prompt_number_retry"] =
        "Escrigui un número de la llista anterior per seleccionar un element";
    messages["hello_page_hdr"] =
        "L'assistent d'instal·lació i actualització de Vexon el guiarà durant\n"
        "el procés d'instal·lació o d'actualització.";
    // Bullets start with "* " and a continued line is indented by two spaces, so the text lines up
    // below the first word. The lines are broken by hand, and a longer translation has to be
    // wrapped again here. The last item binds the user to terms, so its meaning must not be
    // softened.
    messages["hello_page_body"] =
        "------ IMPORTANT ------\n"
        "\n"
        "* Les noves instal·lacions de productes s'han de fer només en servidors nets.\n"
        "\n"
        "* Abans d'actualitzar Vexon, asseguri's de fer un backup de les seves dades.\n"
        "\n"
        "* En utilitzar aquest assistent, accepta els termes i condicions descrits a\n"
        "  https://www.example.com/vexon/terms/ i els del Contracte de llicència\n"
        "  d'usuari final de Trelmax.\n";
    // The summary lines start with one space to indent them, and those ending in a space have a
    // value appended, here the source. Entries without a trailing space, such as proxy_no_proxy,
    // are complete statements. The proxy texts come in pairs: no proxy or an address, and no
    // authentication or a user name.
    messages["source_product_source"] = " Instal·lar productes des de: ";
    messages["source_target_dir"] = " Desar els arxius descarregats a: ";
    messages["proxy_no_proxy"] = " No utilitzar proxy.";
    messages["proxy_proxy_host"] = " Utilitzar el proxy a (host:port) ";
    messages["proxy_no_auth"] = " No utilitzar autenticació al proxy";
    messages["proxy_auth"] = " Autenticar-se al proxy amb l'usuari ";
    messages["settings_download_retries"] = " Nombre màxim de reintents durant la descàrrega: ";
    // The table is aligned by hand: the first two columns are 28 characters wide, including the
    // spaces at the edges. The longest entries, "--download-retry-count <N>" and
    // "DOWNLOAD_RETRY_COUNT = <N>", have 26 characters and fit exactly: 1 + 26 + 1 = 28. Count
    // visible characters and not bytes when padding, because in UTF-8 the í in "Línia" takes two
    // bytes. The option and setting names are literal, while the third column is free text and has
    // no right edge.
    messages["settings_page_body"] =
        "Aquesta configuració (la ubicació dels paquets de distribució del producte, el\n"
        "directori dels arxius descarregats, la configuració del proxy i la de descàrrega)\n"
        "es pot especificar amb arguments de la línia d'ordres o a l'arxiu de configuració.\n"
        "\n"
        " Línia d'ordres             | Arxiu de configuració      | Resum\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL o ruta>      | SOURCE = <URL o ruta>      | origen d'instal·lació\n"
        " --target <dir>             | TARGET = <dir>             | directori de descàrregues\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | domini o IP del proxy\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | número de port del proxy\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | usuari del proxy\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | contrasenya de l'usuari\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | màxim de reintents\n"
        "\n"
        "Per canviar aquesta configuració haurà de sortir de l'instal·lador i tornar-lo a\n"
        "iniciar amb la configuració nova. Per obtenir més detalls sobre les opcions de la\n"
        "línia d'ordres, executi l'instal·lador amb l'opció '--help-options'.\n";
    messages["settings_page_cfg"] = "Ubicació de l'arxiu de configuració de l'instal·lador: ";
    // A complete explanation that ends in a yes or no question, so the question has to remain the
    // last line. It announces that the installer will close either way; the answer only decides
    // whether the settings are shown first.
    messages["question_show_settings"] =
        "Això pot ser degut a un problema amb l'origen d'instal·lació, la seva connexió o la "
        "configuració de l'instal·lador.\n"
        "L'instal·lador es tancarà a causa d'un error irrecuperable.\n"
        "Desitja veure la configuració actual de l'instal·lador i com canviar-la?";
    messages["releases_page_body"] = "Hi ha disponibles les versions del producte següents:";
    // The marker is the name of the operating system, and the quotes around it come from the
    // template. Without them, a name of several words would run into the sentence.
    messages["releases_no_avail"] =
        "La instal·lació no continuarà perquè el seu sistema operatiu\n"
        "\"%s\" no és compatible.\n"
        "\n"
        "Consulti les notes de la versió de Vexon per veure la llista completa\n"
        "de sistemes operatius compatibles.\n";
    messages["releases_no_selected"] = "No s'ha seleccionat cap versió del producte.";
    // The two request texts enclose a version number: with 1.2 the result is "La versió
    // instal·lada del producte és 1.2." followed by the question on a new line. This is why the
    // first ends in a space and the second starts with the full stop. Neither is a sentence on its
    // own.
    messages["releases_upgrade_request1"] = "La versió instal·lada del producte és ";
    messages["releases_upgrade_request2"] =
        ".\n"
        "Desitja actualitzar-la?";
    // This heading has a marker for the product, while insttypes_page_hdr further down says the
    // same without one. They are separate entries, so a reworded heading has to be changed in
    // both.
    messages["insttypes_page_hdr1"] = "Seleccioni el tipus d'instal·lació per a %s";
    messages["insttypes_page_body"] = "Tipus d'instal·lació del producte:";
    // Ends in "de " because a name is appended directly. The heading without a product,
    // components_page_hdr, is a separate text that stops before "de".
    messages["components_page_hdr1"] = "Llista de components principals de ";
    messages["components_page_body1"] = "Mostrar els components del producte:";
    // The same request exists with and without a product name. The marker sits in the middle of
    // the sentence, which is why the shorter form is an entry of its own and not just the first
    // text with an empty value.
    messages["components_page_body2"] = "Seleccioni els components de %s que vol instal·lar:";
    messages["components_page_body3"] = "Seleccioni els components que vol instal·lar:";
    // The number selected comes first and the total second, so 3 of 12 reads "3 de 12 components
    // seleccionats". Since the markers are filled by position, a wording that names the total
    // first would swap the figures.
    messages["components_page_num_selected"] = "%s de %s components seleccionats";
    messages["components_page_bottom_toggle_components"] =
        "Introdueixi un número per canviar l'estat del component corresponent.";
    // This variant is for lists that also contain groups. The sign <+> is the mark printed next to
    // a group and has to match it exactly, so it is not translated.
    messages["components_page_bottom_toggle_groups"] =
        "Introdueixi un número per canviar l'estat del component corresponent o veure el grup "
        "(marcat amb <+>).";
    // These three lower-case fragments finish a sentence that starts in components_toggle_also or
    // components_group_toggle_also, which end in "ha de" and need an infinitive after them.
    // Together they read "Per canviar l'estat d'aquest component també ha de eliminar els
    // components següents: " plus a list. The opening texts have no trailing space, so the gap has
    // to come from the code that joins them.
    messages["components_install_also"] = "instal·lar o actualitzar els components següents: ";
    messages["components_remove_also"] = "eliminar els components següents: ";
    messages["components_unmark_also"] = "desseleccionar els components següents: ";
    messages["components_atleast_one"] =
        "Per continuar, ha de seleccionar com a mínim un component.";
    // The list of blocking components is appended after the colon. The text explains an order of
    // work: those components have to be removed explicitly first, because choosing this one does
    // not remove them along with it.
    messages["components_deny_implicit_remove"] =
        "Per eliminar aquest component o grup de components, primer ha d'eliminar els components "
        "que no es poden eliminar implícitament: ";
    messages["components_group_deny_conflict"] =
        "No és possible canviar l'estat d'aquests components perquè es trencarien les "
        "dependències dels components següents: ";
    messages["need_also_message"] =
        "Els components seleccionats requeriran la instal·lació de paquets dels components "
        "següents: \n";
    messages["need_also_remove_message"] =
        "Els components seleccionats requeriran l'eliminació de paquets dels components "
        "següents: \n";
    // Begins with a space because a count is put in front of it: with 3 it reads "3 components
    // seleccionats per a la instal·lació...". The next entry instead has its count in a marker.
    // Both ways need a plural noun, so the wording keeps "components".
    messages["options_page_body1"] =
        " components seleccionats per a la instal·lació requereixen que especifiqui determinades "
        "opcions de configuració.\n";
    messages["options_page_body2"] = "Cal especificar els paràmetres de %s components.\n";
    messages["options_page_body3"] = "Ara haurà de definir cada paràmetre que se li demani.\n";
    messages["options_page_body4"] = "Ja s'han definit els paràmetres de tots els components.\n";
    // The line break at the start separates this notice from the input before it, and the one at
    // the end closes the line. It reports on a single component, named in the marker, while
    // options_page_body4 covers them all.
    messages["options_page_body5"] =
        "\n"
        "Component '%s': s'han definit tots els paràmetres requerits.\n";
    // A list heading such as "2) Component 'x'": the first marker is the position and the second
    // the name. The closing parenthesis belongs to the number and has no opening partner.
    messages["options_component_heading"] = "%s) Component '%s'";
    // The arrow keys and 'q' are keys of the pager, as in less, and not of the installer's own
    // legend. The letter therefore stays 'q' whatever the language.
    messages["pager_prompt"] =
        "Feu servir les tecles de fletxa per navegar i 'q' per tornar a l'instal·lador";
    messages["options_select_all_IPs"] = "Utilitzar totes les adreces IP";
    // The three package texts take a count in their marker, so 12 gives "Hi ha 12 paquets". They
    // separate what is missing, what needs an upgrade and what will be removed. The last one is
    // the notice that existing packages disappear, so it should stay unmistakable.
    messages["packages_page_body_install"] =
        "Hi ha %s paquets necessaris perquè el producte funcioni correctament que\n"
        "no s'han trobat al seu sistema.\n";
    messages["packages_page_body_upgrade"] =
        "Hi ha %s paquets que cal actualitzar\n"
        "per poder instal·lar el producte.\n";
    messages["packages_page_body_remove"] =
        "Hi ha %s paquets que estan instal·lats, però que s'eliminaran.\n";
    // A package name is appended after the trailing space. The gerund shows that the step is under
    // way, whereas install_ok, in the perfect tense, reports it as finished.
    messages["install_remove"] = "Eliminant el paquet ";
    messages["install_install_package"] = "Instal·lant el paquet ";
    messages["install_ok"] = "Els canvis s'han aplicat correctament.";
    messages["install_again"] =
        "Atenció! S'ha publicat un nou build del producte mentre Vexon Installer instal·lava els "
        "paquets.\n"
        "Desitja instal·lar-lo?";

    // Messages of a run
    messages["err_send_mail"] =
        "No s'ha pogut enviar per correu electrònic l'informe d'instal·lació.";
    // Ends in a space for the file name that follows, as err_chk_md5 does. The file is the only
    // detail the message gives, so the space has to survive rewording.
    messages["err_read_prodsinfo"] = "Error al llegir la informació del producte de l'arxiu ";
    messages["err_set_proxyvar"] = "No s'ha pogut establir la variable d'entorn http_proxy.";
    messages["installing_pkglist"] = "Instal·lant els paquets següents:";
    messages["err_no_librpm"] = "Error. No és possible instal·lar paquets RPM sense librpm.";
    messages["warn_deprecated_option"] =
        "Atenció! L'opció '%s' de la línia d'ordres és obsoleta i serà ignorada.";
    messages["err_chk_md5"] = "Error al calcular la suma de verificació de l'arxiu ";
    messages["new_build_avail"] =
        "Atenció! Hi ha un nou build del producte disponible al servidor.";
    messages["err_no_pagers"] = "No s'ha trobat cap de les utilitats 'less' o 'more'.";
    messages["added_comps_by_deps"] =
        "S'instal·laran els components següents perquè els requereixen els components "
        "seleccionats:";
    // Two different reasons lead to this list: a component conflicts with one chosen for
    // installation, or it requires one chosen for removal. The text names both, since the list
    // itself does not say which one applies.
    messages["removed_comps_by_deps"] =
        "S'eliminaran els components següents perquè entren en conflicte amb els components que "
        "ha seleccionat per instal·lar o perquè requereixen els components que ha seleccionat per "
        "eliminar:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: no s'ha trobat cap solució adequada\n"
        "per a la dependència \"%s\".\n";
    // The markers are the package, the version that was wanted and the version now installed. With
    // 'a', 1.0 and 1.2, the message says that 'a' could not be taken back to 1.0 because 1.2 is
    // installed. Swapping the last two would state the opposite, and nothing would reveal it,
    // because both are version numbers.
    messages["err_pkg_downgrade"] =
        "No ha estat possible tornar el paquet '%s' a la versió %s:\n"
        "  actualment hi ha instal·lada la versió %s.";
    // This opening has no full stop because a reason follows it: either err_pkg_fileconfl ("a
    // causa del...") or err_pkg_depconfl ("perquè..."). Both reasons therefore begin in lower case
    // and must read on from this sentence. The opening has no trailing space either, so the
    // separator is not part of the texts.
    messages["err_pkg_clash"] = "Els paquets \"%s\" i \"%s\" no es poden instal·lar alhora";
    messages["err_pkg_fileconfl"] = "a causa del conflicte amb l'arxiu \"%s\"";
    messages["err_pkg_depconfl"] = "perquè \"%s\" entra en conflicte amb \"%s\".";
    // A heading for lines made from the next entry, which is indented by four spaces and pairs a
    // dependency with the package it belongs to. In that line, the dependency comes first and the
    // package that has it second.
    messages["pkg_select_reason"] =
        "S'ha triat el paquet \"%s\" a causa de les dependències següents:";
    messages["pkg_select_depend"] = "    \"%s\" de \"%s\"";
    messages["deps_report_head"] = "El següent podria haver causat l'error de la instal·lació:";
    // The path of the log goes into the marker and is followed directly by a full stop, which is
    // not part of the path. The text speaks of further problems, so it makes sense only after a
    // first one has been reported.
    messages["deps_long_report"] =
        "També s'han trobat altres problemes. Per obtenir més detalls,\n"
        "consulti l'arxiu de registre: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Atenció! S'han detectat orígens de CD/DVD a la llista d'orígens d'APT.\n"
        "Això pot fer que Vexon Installer es bloquegi quan APT intenti instal·lar alguna cosa del "
        "CD/DVD.";
    messages["retype_password"] = "Torni a escriure la contrasenya: ";
    messages["user_canceled"] = "Interromput per l'usuari";
    // The blank lines around the text keep the address apart from other console output. The
    // address is a line of its own, indented by two spaces, the same indent that the certificate
    // fingerprint line uses.
    messages["goto_webinterface_url"] =
        "\n"
        "La interfície web s'ha iniciat.\n"
        "  Visiti %s al seu navegador.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer s'ha tancat a causa d'un llarg període d'inactivitat.";
    messages["ask_customer_feedback"] =
        "Desitja ajudar Vexon a millorar els seus productes enviant informació \n"
        "sobre les incidències produïdes, incloses les d'instal·lació i d'actualització?";
    messages["press_enter_to_exit"] = "Premi INTRO per sortir ...";
    // The same value fits into this question and into the title below it. The question asks for a
    // yes or no answer, while the title is a noun phrase without a full stop.
    messages["confirm_uninstallation"] = "Està segur que vol eliminar %s?";
    messages["confirm_uninstallation_title"] = "Eliminació de %s";
    // The markers are the product, the highest version that can be reached directly, and the
    // address of an article. The second marker is an upper limit, since the text says "o a una
    // versió anterior". A user who wants the latest version is sent to the article in the third.
    messages["upgrade_from_not_supported_versions"] =
        "Només pot actualitzar %s a %s o a una versió anterior. Si vol actualitzar a l'última "
        "versió, consulti l'article següent: %s";
    messages["os_win2003_not_supported"] =
        "Vexon ja no és compatible amb Windows Server 2003. Li recomanem que utilitzi versions més "
        "recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // From here on, the Windows Server texts come in pairs. The product_installed variant adds a
    // sentence pointing to the migration guide, and the product_not_installed variant leaves it
    // out because there is nothing to migrate. The rest of each pair is identical, so a change of
    // wording or address has to be made in both, and repeated for the other releases.
    messages["os_win2008_not_supported_product_installed"] =
        "Vexon ja no és compatible amb Windows Server 2008. Li recomanem que utilitzi versions més "
        "recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Per a més informació, visiti la Guia "
        "de migració (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Vexon ja no és compatible amb Windows Server 2008. Li recomanem que utilitzi versions més "
        "recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Vexon ja no és compatible amb Windows Server 2008 R2. Li recomanem que utilitzi versions "
        "més recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Per a més informació, visiti la Guia "
        "de migració (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Vexon ja no és compatible amb Windows Server 2008 R2. Li recomanem que utilitzi versions "
        "més recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Vexon ja no és compatible amb Windows Server 2012. Li recomanem que utilitzi versions "
        "més recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Per a més informació, visiti la Guia "
        "de migració (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Vexon ja no és compatible amb Windows Server 2012. Li recomanem que utilitzi versions "
        "més recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Vexon ja no és compatible amb Windows Server 2012 R2. Li recomanem que utilitzi versions "
        "més recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Per a més informació, visiti la Guia "
        "de migració (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Vexon ja no és compatible amb Windows Server 2012 R2. Li recomanem que utilitzi versions "
        "més recents del sistema operatiu d'acord amb la nostra política de cicle de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The wording is the same as in status_not_locked, stored under a second key: here it answers
    // a stop command and there a status query. Changing one does not change the other.
    messages["stop_already_stopped"] = "Vexon Installer no s'està executant.";
    messages["stop_sent"] = "S'ha sol·licitat l'aturada de Vexon Installer.";

    // Further texts
    messages["download_completed"] = "completat.";
    // These two lower-case endings complete a line that has already been started, so they contain
    // no subject. download_all_done, by contrast, is a full sentence that can stand alone.
    messages["download_done"] = "ha finalitzat.";
    messages["download_all_done"] = "S'han descarregat tots els arxius.";
    messages["progress_stage_init"] = "S'ha iniciat Vexon Installer";
    messages["progress_stage_prep"] = "Preparant el sistema";
    messages["progress_stage_resolv"] = "Resolent el paquet";
    messages["progress_stage_download"] = "Descarregant paquets";
    messages["process_apt_get_update"] =
        "Sincronitzant els arxius d'índex de paquets de Debian APT...";
    messages["question_continue"] = "Desitja continuar?";
    messages["examine_presetup"] = "Comprovant el sistema abans de la instal·lació";
    messages["examine_postsetup"] = "Comprovant el sistema després de la instal·lació";
    messages["examine_perform"] = "Iniciant els verificadors dels components i del producte...";
    messages["releases_reporter_no_updates"] =
        "No hi ha actualitzacions. Té les versions més recents dels components instal·lats.";
    messages["releases_reporter_list_empty"] = "No hi ha cap versió del producte adequada.";
    // These are the first prompts, with no full stop or colon. Each has a _retry partner above
    // that explains more fully what may be typed.
    messages["wizard_prompt_action"] = "Seleccioni una acció";
    messages["wizard_prompt_action_or_number"] = "Seleccioni una acció o un número";
    messages["wizard_prompt_number"] = "Seleccioni un número";
    messages["source_from_vexon"] = "servidor oficial d'actualitzacions de Vexon";
    messages["source_from_network"] = "un altre lloc de la xarxa";
    messages["source_from_local"] = "suport local";
    messages["settings_page_hdr"] = "Configuració avançada";
    messages["releases_page_hdr"] =
        "Seleccioni els productes que vol instal·lar i les seves versions";
    messages["insttypes_page_hdr"] = "Seleccioni el tipus d'instal·lació";
    messages["components_page_hdr"] = "Llista de components principals";
    messages["components_toggle_also"] = "Per canviar l'estat d'aquest component també ha de";
    messages["components_group_toggle_also"] =
        "Per canviar l'estat d'aquests components també ha de";
    messages["components_install_remove_them"] = "Desitja fer-ho?";
    // Follows components_group_deny_conflict, which refuses to change a whole group because of
    // dependencies. Changing components one at a time may work for those that are not involved in
    // the conflict.
    messages["components_group_deny_conflict_suggestion"] =
        "Provi de canviar l'estat dels components un per un.";
    messages["options_page_hdr"] = "Especificació dels paràmetres dels components";
    messages["packages_page_hdr"] = "Preparació del sistema per a la instal·lació del producte";
    messages["packages_no_reqpackages"] = "No cal instal·lar cap paquet.";
    messages["install_start"] = "Aplicant els canvis al sistema";
    messages["checking_comps_status"] = "Detectant els components del producte instal·lats.";
    messages["checking_deps"] = "Comprovant si les dependències dels paquets estan resoltes.";
    messages["installling_pkgs"] = "Instal·lant paquets";
    messages["searching_need_pkgs"] = "Cercant els paquets requerits.";
    messages["cancel_uninstallation"] = "Cancel·lar l'eliminació";
    messages["download_ext_catalog_feed"] = "Descarregant el canal del catàleg d'extensions...";
    messages["comps_no_options"] =
        "Cap dels components no té opcions de configuració d'instal·lació.";
    // The marker is the process that holds the lock. Both quoted commands are typed as shown: the
    // first only displays what that process is doing, the second stops it. Waiting is offered
    // first because stopping may interrupt work in progress.
    messages["status_locked_holder"] =
        "El bloqueig el té el procés %s. Espereu que acabi ('deckwright --query-status' mostra què fa) o executeu 'deckwright stop' per aturar-lo.";
    // The special case in which the lock belongs to the web wizard while it is installing nothing.
    // Waiting would not help here, so the text suggests finishing or leaving the wizard in the
    // browser, or closing it with the stop command, and does not advise waiting as the previous
    // entry does.
    messages["status_locked_holder_web"] =
        "El bloqueig el té l'assistent web (procés %s), que ara no instal·la res. Acabeu-lo o sortiu-ne al navegador, o executeu 'deckwright stop' per tancar-lo.";
    messages["webinterface_certificate_fingerprint"] =
        "  Empremta SHA-256 del certificat de la interfície web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "No es pot instal·lar Vexon en versions de Windows per a ordinadors personals. Baixi i "
        "executi Vexon Installer en un servidor físic o virtual amb un sistema operatiu Windows "
        "Server compatible. Trobarà la llista de sistemes operatius Windows Server compatibles a "
        "la política de cicle de vida de Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    // The two choices of the release page. The first changes which components are installed, the
    // second brings the product up to date, so they must not be merged into one wording.
    messages["releases_add_remove_components"] = "Afegir o suprimir components";
    messages["releases_install_latest_update"] = "Instal·lar l'última actualització disponible";
    messages["usage_opt_list_sources"] =
        "Mostrar la configuració del gestor de paquets del sistema";
    // The old feed goes into the first marker and the one used in its place into the second.
    // Swapped values would still form a correct sentence with the wrong meaning.
    messages["old_format_api_ext_catalog_feed"] =
        "El canal del catàleg d'extensions %s té el format antic; s'utilitzarà en el seu lloc el "
        "format nou %s";
    // A mail subject has to be a single line, so the two subject texts contain no \n. The bodies
    // repeat the statement of their subject and then point to the attached log, which means they
    // fit only a message that carries the log as an attachment.
    messages["email_notification_subject_ok"] = "El tauler de %s s'ha actualitzat correctament";
    messages["email_notification_subject_err"] =
        "S'han produït alguns errors en actualitzar el tauler de %s";
    messages["email_notification_body_ok"] =
        "El tauler de %s s'ha actualitzat correctament. Trobarà el fitxer de registre a l'adjunt.";
    messages["email_notification_body_err"] =
        "S'han produït alguns errors en actualitzar el tauler de %s. Trobarà el fitxer de registre "
        "a l'adjunt.";
    messages["downloading_pkgs"] = "S'estan baixant els fitxers dels paquets";
    // The four labels end in a space because a text or figure follows on the same line. The colon
    // after "ha fallat" introduces the reason, while the full stop after "ha acabat" closes a
    // sentence, so what follows it should be a sentence of its own or nothing.
    messages["status_label_failed"] = "Deckwright ha fallat: ";
    messages["status_label_finished"] = "Deckwright ha acabat. ";
    messages["status_label_overall"] = "Progrés general: ";
    messages["status_label_step"] = "Pas actual: ";
}
