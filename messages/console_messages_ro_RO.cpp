/*
 * Stores the Romanian texts in a map the caller passes in, each by assigning a literal to a string
 * key; nothing is read back, tested or returned. The texts meet run-time data in two ways: marks
 * such as %s or %1% that are replaced before printing, and fragments that begin or end with a
 * space because a value is joined to them. Marks, edge spaces and line ends are therefore as much
 * a part of each entry as its words. Adjacent literals merge with nothing between them, so a
 * sentence split over source lines carries its space inside the quotes.
 */
#include "messages/MessageSets.h"

// Romanian console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. Quotations use „…”; the
// option names, command words, example command lines, the legend letters and
// the answers Y/N stay as the program reads them. The selector lines of the
// command help are aligned with tabs.
void fill_console_messages_ro_RO(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Utilizare: installer [OPTIUNI]\n"
        "\n"
        "Rulați Vexon Installer fără opțiuni pentru a-l porni ca expert interactiv.\n"
        "\n";
    // The help sections use two columns set by hand: an option starts after 4 spaces and its
    // description after 25. "--target <director>" is 19 characters, so 4 + 19 + 2 spaces reach
    // column 25 and the text follows on the same line. "--download-retry-count <numar>" has 30 and
    // pushes its description to the next line. Count characters and not bytes when aligning,
    // because letters such as ă and ș take more than one byte in UTF-8.
    messages["usage_download"] =
        " Opțiuni de descărcare:\n"
        "\n"
        "    --source <URL sau cale absoluta>\n"
        "                         Sursa de instalare: un URL de server de mirroring cu\n"
        "                         pachetele produselor sau calea absolută către un\n"
        "                         director local care conține o copie a acestuia\n"
        "                         (directorul cu fișierul products.inf3 de nivel\n"
        "                         superior). Exemple:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <director>  Directorul în care sunt stocate fișierele descărcate.\n"
        "                         Implicit, directorul quindarel din directorul\n"
        "                         dumneavoastră principal.\n"
        "\n"
        "    --download-retry-count <numar>\n"
        "                         De câte ori se reîncearcă o descărcare eșuată\n"
        "                         (implicit, de 3 ori).\n"
        "\n";
    // "--proxy-host <gazda>" is 20 characters, the longest that can share a line with its
    // description: 4 + 20 leaves one space before column 25. Translating a placeholder to a longer
    // word therefore moves the description down a line. The default port is plain text here, as is
    // the retry count in the section above, so changing either default in the program leaves this
    // help unchanged.
    messages["usage_proxy"] =
        " Opțiuni pentru serverul proxy:\n"
        "\n"
        "    --proxy-host <gazda> Numele de domeniu sau adresa IP a serverului proxy prin\n"
        "                         care sunt descărcate fișierele.\n"
        "\n"
        "    --proxy-port <port>  Numărul portului serverului proxy (implicit 3128).\n"
        "\n"
        "    --proxy-user <utilizator>\n"
        "                         Numele de utilizator pentru autentificarea pe serverul\n"
        "                         proxy.\n"
        "\n"
        "    --proxy-password <parola>\n"
        "                         Parola pentru autentificarea pe serverul proxy.\n"
        "\n";
    // A section opens with a title indented by one space and closes with an empty line, so
    // sections printed one after another stay apart without help from the printing code. The order
    // rule in the first entry names three options described further down in the same text; a
    // renamed option has to be changed in both places. The tier lists are comma-separated without
    // spaces, since they show what is typed as one argument.
    messages["usage_selectors"] =
        " Opțiuni pentru selectarea unui produs și a versiunii acestuia:\n"
        "\n"
        "    --select-product-id <id produs>\n"
        "                         Selectează produsul căruia i se aplică opțiunile care o\n"
        "                         urmează. Opțiunea depinde de ordine: trebuie să apară\n"
        "                         înaintea opțiunilor --select-release-id,\n"
        "                         --select-release-latest și --select-release-current.\n"
        "\n"
        "    --select-release-id <id lansare>\n"
        "                         Selectează versiunea de lansare a produsului cu ID-ul\n"
        "                         dat.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Selectează cea mai recentă versiune de lansare\n"
        "                         disponibilă a produsului.\n"
        "\n"
        "    --select-release-current\n"
        "                         Selectează versiunea de lansare instalată a produsului.\n"
        "\n"
        "    --tier <niveluri>    Afișează doar versiunile de lansare ale nivelurilor date.\n"
        "                         Separați mai multe niveluri prin virgule, de exemplu:\n"
        "                         stable,testing. Implicit, se afișează doar cele mai\n"
        "                         recente versiuni ale nivelurilor stable,release,current\n"
        "                         și versiunea instalată.\n"
        "\n"
        "    --all-versions       Afișează toate versiunile produselor, indiferent de\n"
        "                         nivelul lor.\n"
        "\n";
    // "--show-installation-types", named here, is described in the listing section, so the two
    // texts have to agree on its spelling. In "<nume_setare>=<valoare_setare>" the equals sign is
    // part of what the user types, and the underscores keep each placeholder readable as one word.
    messages["usage_install"] =
        " Opțiuni de instalare a produsului și a componentelor:\n"
        "\n"
        "    --installation-type <nume tip>\n"
        "                         Instalează versiunea de lansare selectată cu tipul de\n"
        "                         instalare dat (un set predefinit de componente).\n"
        "                         Utilizați --show-installation-types pentru a afișa\n"
        "                         tipurile.\n"
        "\n"
        "    --install-component <id componenta>\n"
        "                         Instalează componenta dată. Repetați opțiunea pentru a\n"
        "                         instala mai multe componente.\n"
        "\n"
        "    --set-option <nume_setare>=<valoare_setare>\n"
        "                         Atribuie valoarea dată unei setări de componentă a\n"
        "                         produsului selectat.\n"
        "\n";
    // The two options differ in reach: the first takes one component ID and is repeated for more,
    // the second takes no value and applies to the product selected earlier on the command line.
    // That is why only the first shows a placeholder.
    messages["usage_remove"] =
        " Opțiuni de eliminare a produsului și a componentelor:\n"
        "\n"
        "    --remove-component <id componenta>\n"
        "                         Elimină componenta dată. Repetați opțiunea pentru a\n"
        "                         elimina mai multe componente.\n"
        "\n"
        "    --remove-everything  Elimină produsul selectat cu toate componentele sale.\n"
        "\n";
    // Romanian keeps two ideas apart here, "actualizare" for updating within a release and
    // "upgrade" for moving to another one. The rest of the texts rely on the same pair, for
    // example the message that offers a newer release and sends the user from "update" to
    // "upgrade", so the words are not interchangeable.
    messages["usage_upgrade"] =
        " Opțiuni de actualizare și de upgrade ale unui produs:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Actualizează componentele instalate ale produsului\n"
        "                         selectat sau le face upgrade la versiunea de lansare\n"
        "                         selectată.\n"
        "\n";
    messages["usage_no_warn"] =
        " Opțiuni de suprimare a avertismentelor:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Nu rulează verificările componentelor și ale produsului\n"
        "                         înainte de instalare.\n"
        "\n";
    // The sentence on "--show-packages" pairs verbs and marks by position through "respectiv":
    // instalate with [I], actualizate with [U], eliminate with [R]. Reordering the verbs without
    // the marks would change the meaning of the legend. The dry-run description of the command
    // interface repeats the same legend and has to be kept in step.
    messages["usage_list"] =
        " Opțiuni de afișare a entităților disponibile în sursa de instalare:\n"
        "\n"
        "    --show-releases      Afișează cele mai recente versiuni de lansare ale\n"
        "                         produselor disponibile pentru instalare.\n"
        "\n"
        "    --show-all-releases  Afișează toate produsele și versiunile lor de lansare\n"
        "                         din sursa de instalare.\n"
        "\n"
        "    --show-os-list       Afișează sistemele de operare acceptate de versiunea de\n"
        "                         lansare selectată.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Afișează tipurile de instalare ale versiunii de lansare\n"
        "                         selectate.\n"
        "\n"
        "    --show-components    Afișează componentele versiunii de lansare selectate și\n"
        "                         starea acestora.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Afișează componentele instalate care pot fi actualizate\n"
        "                         sau cărora li se poate face upgrade.\n"
        "\n"
        "    --show-options       Afișează și setările fiecărei componente. Utilizați-o\n"
        "                         doar cu --show-components sau\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Nu instalează nimic: afișează pachetele care ar fi\n"
        "                         instalate, actualizate sau eliminate, marcate cu [I],\n"
        "                         [U] și, respectiv, [R].\n"
        "\n";
    // Two entries here warn callers that the exit code alone tells them nothing: with XML output
    // it is zero even on errors, and "--query-status" gives 0 whether or not another run holds the
    // lock. A script has to read the output, so "BUSY:" and "query_busy" are quoted as literal
    // words to search for and are not translated.
    messages["usage_automation"] =
        " Opțiuni de interacțiune cu alte programe și de automatizare a actualizărilor:\n"
        "\n"
        "    --enable-xml-output  Afișează rezultatele și erorile în format XML. În acest\n"
        "                         mod, codul de ieșire este întotdeauna zero: erorile\n"
        "                         sunt raportate în ieșirea XML.\n"
        "\n"
        "    --query-status       Indică dacă Vexon Installer rulează: cât timp o altă\n"
        "                         rulare deține blocarea, răspunde „BUSY:” (cu\n"
        "                         --enable-xml-output, starea „query_busy”), altfel cum\n"
        "                         s-a încheiat ultima rulare. Codul de ieșire este 0 în\n"
        "                         ambele cazuri.\n"
        "\n"
        "    --check-updates      Verifică dacă sunt disponibile actualizări pentru\n"
        "                         produsele instalate.\n"
        "\n"
        "    --no-daemon          Cu --enable-xml-output, păstrează instalarea în\n"
        "                         prim-plan în loc să o ruleze în fundal.\n"
        "\n";
    // The last two entries carry warnings the user needs before choosing: passwords can be
    // intercepted over plain HTTP, and the link printed by "--service-mode" opens the wizard
    // without the root password until it has been used once. Keep both warnings when shortening
    // the text.
    messages["usage_web"] =
        " Opțiuni ale interfeței web:\n"
        "\n"
        "    --web-interface      Pornește expertul de instalare bazat pe web.\n"
        "\n"
        "    --ssl-cert <fisier.pem>\n"
        "                         Fișierul cu certificatul SSL și cheia sa privată, care\n"
        "                         securizează conexiunile la expertul bazat pe web.\n"
        "\n"
        "    --without-ssl        Oferă expertul bazat pe web prin HTTP simplu, fără\n"
        "                         criptare. Parolele trimise către acesta pot fi atunci\n"
        "                         interceptate.\n"
        "\n"
        "    --service-mode       Pornește expertul bazat pe web în fundal și afișează\n"
        "                         linkul care îl deschide fără parola utilizatorului\n"
        "                         root. Linkul funcționează o singură dată: nu îl\n"
        "                         împărtășiți nimănui până nu l-ați folosit.\n"
        "\n";
    // The five values that can be replaced here (name, vendor, version, architecture and
    // environment) are described again, in shorter form, by the usage_opt_override_* entries for
    // the command interface. "dedicated" and "vb" are values the user types, so they stay as they
    // are inside the Romanian quotation marks.
    messages["usage_override"] =
        " Opțiuni de înlocuire a mediului detectat al sistemului de operare:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Utilizează numele de sistem de operare dat în locul\n"
        "                         celui detectat.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Utilizează producătorul de sistem de operare dat în\n"
        "                         locul celui detectat.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Utilizează versiunea de sistem de operare dată în locul\n"
        "                         celei detectate.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Utilizează arhitectura dată în locul celei detectate.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Utilizează mediul dat în locul celui detectat:\n"
        "                         „dedicated” sau „vb”.\n"
        "\n";
    messages["usage_console"] =
        " Opțiuni ale interfeței interactive de consolă:\n"
        "\n"
        "    --no-clear           Nu șterge ecranul între paginile expertului de consolă.\n"
        "\n";
    // Romanian marks the indirect object by an ending, which the product name cannot take. The
    // noun "utilitarului" carries it instead, so "Permite utilitarului Vexon Installer să..."
    // stays correct while the name is left unchanged. The same device is used wherever the name is
    // the object of allowing or preventing.
    messages["usage_feedback"] =
        " Opțiuni de control al feedbackului:\n"
        "\n"
        "    --enable-feedback    Permite utilitarului Vexon Installer să trimită rapoarte\n"
        "                         despre problemele de instalare și de actualizare.\n"
        "                         Alegerea se aplică tuturor operațiilor ulterioare.\n"
        "\n"
        "    --disable-feedback   Împiedică utilitarul Vexon Installer să trimită rapoarte\n"
        "                         despre probleme. Alegerea se aplică tuturor operațiilor\n"
        "                         ulterioare.\n"
        "\n";
    // The two log options are easily confused: "--truncate-log" empties the existing file at each
    // start, while "--separate-log" writes a new one. The verbs "Golește" and "Scrie un fișier
    // jurnal nou" carry that difference, and the short descriptions of the command interface make
    // the same distinction.
    messages["usage_logging"] =
        " Opțiuni de control al jurnalizării:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Trimite jurnalul la adresa de e-mail dată când Vexon\n"
        "                         Installer își încheie activitatea.\n"
        "\n"
        "    --truncate-log       Golește fișierul jurnal la fiecare pornire a\n"
        "                         Vexon Installer.\n"
        "\n"
        "    --separate-log       Scrie un fișier jurnal nou la fiecare pornire a\n"
        "                         Vexon Installer.\n"
        "\n"
        "    --debug              Scrie în jurnal informații detaliate de depanare.\n"
        "\n";
    // Two help pages exist and this section points to both: "--usage" and "--help" lead to the
    // command page, "--help-options" to the page these sections belong to. The command page and
    // the settings page of the wizard also send the user to "--help-options", so that name appears
    // in several texts.
    messages["usage_help"] =
        " Opțiuni pentru obținerea de informații despre Vexon Installer:\n"
        "\n"
        "    --version            Afișează versiunea Vexon Installer.\n"
        "\n"
        "    --usage, --help      Afișează comenzile interfeței bazate pe comenzi.\n"
        "\n"
        "    --help-options       Afișează această pagină de ajutor.\n"
        "\n";
    // This section mixes two cases. The first option is accepted without any effect, whereas
    // "--install-everything" still installs all components, and its text names the replacement,
    // "--installation-type". That sets it apart from the next section, whose options are described
    // as ignored.
    messages["usage_obsolete"] =
        " Opțiuni perimate:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Acceptată pentru compatibilitate; nu are niciun efect.\n"
        "\n"
        "    --install-everything\n"
        "                         Instalează toate componentele versiunii de lansare\n"
        "                         selectate. Utilizați în schimb --installation-type.\n"
        "\n";
    // The descriptions stand in the imperfect ("Seta", "Omitea", "Permitea", "Împiedica") to tell
    // what an option used to do, and each then says that it is accepted and ignored. Changing a
    // verb to the present, for example "Instala" to "Instalează", would promise an effect that the
    // next sentence denies.
    messages["usage_deprecated"] =
        " Opțiuni învechite și ignorate:\n"
        "\n"
        "    --source-type        Seta tipul sursei de instalare. Acceptată și ignorată:\n"
        "                         tipul rezultă din --source.\n"
        "\n"
        "    --no-space-check     Omitea verificarea spațiului liber pe disc. Acceptată\n"
        "                         și ignorată.\n"
        "\n"
        "    --add-source         Adăuga o sursă de pachete suplimentară. Acceptată și\n"
        "                         ignorată.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Afișa tipurile de surse de pachete suplimentare.\n"
        "                         Acceptată și ignorată.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Afișa sursele de pachete suplimentare. Acceptată și\n"
        "                         ignorată.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Permitea instalarea pachetelor de kernel. Acceptată și\n"
        "                         ignorată.\n"
        "\n"
        "    --install-system-only\n"
        "                         Instala doar pachetele sistemului de operare.\n"
        "                         Acceptată și ignorată.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Împiedica upgrade-urile la noi versiuni de lansare\n"
        "                         majore. Acceptată și ignorată.\n"
        "\n"
        "    --reinstall-patch    Instala din nou cel mai recent patch. Acceptată și\n"
        "                         ignorată.\n"
        "\n"
        "    --repatch            Instala din nou cel mai recent patch. Acceptată și\n"
        "                         ignorată.\n"
        "\n"
        "    --mirror-os          Realiza mirroringul versiunilor de lansare pentru un\n"
        "                         sistem de operare. Acceptată și ignorată.\n"
        "\n";
    // Closes the option help and leads to the command help. It ends with a single line end and no
    // empty line, unlike the sections before it, because it is worded as the last text of the
    // page.
    messages["usage_end"] =
        "Consultați „installer help” pentru informații despre interfața bazată pe comenzi.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Utilizare: installer COMANDA [OPTIUNI]\n"
        "\n"
        "Instalați, actualizați sau faceți upgrade la Vexon.\n"
        "Dacă nu se specifică nicio comandă, Vexon Installer pornește în modul interactiv.\n"
        "\n"
        "Comenzi:\n"
        "    list – afișează produsele, versiunile, componentele sau presetările disponibile\n"
        "    list-all – afișează toate produsele și versiunile de lansare\n"
        "    install – instalează un produs\n"
        "    update – actualizează un produs instalat\n"
        "    add – adaugă componente la un produs instalat\n"
        "    remove – elimină componente dintr-un produs instalat\n"
        "    upgrade – face upgrade unui produs instalat\n"
        "    stop – oprește un Vexon Installer care rulează deja\n"
        "    version – afișează informații despre versiunea Vexon Installer\n"
        "    help – afișează ajutorul pentru o comandă dată sau lista tuturor comenzilor\n"
        "\n"
        "Consultați „installer help COMANDA” pentru mai multe informații despre o anumită "
        "comandă.\n"
        "Consultați „installer --help-options” pentru interfața extinsă bazată pe opțiuni.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Utilizare: installer ";
    // The one-line command summaries are whole sentences with a final period and no line end, so
    // the code that prints them has to break the line. The usage prefix above ends with a space
    // for the opposite reason: the command is meant to follow on the same line.
    messages["usage_cmd_version"] = "Afișează informații despre versiunea Vexon Installer.";
    messages["usage_cmd_help"] =
        "Afișează ajutorul pentru o comandă dată sau lista tuturor comenzilor.";
    messages["usage_cmd_list_all"] =
        "Afișează toate produsele și versiunile de lansare disponibile în sursa de instalare.";
    // The break between the two literals falls inside "versiuni de lansare". The space after
    // "versiuni" keeps the words apart; without it the merged text would read "versiunide
    // lansare".
    messages["usage_cmd_list"] =
        "Afișează entitățile disponibile pentru sistemul de operare instalat: produse, versiuni "
        "de lansare, componente sau presetări.";
    // These examples use numbered marks: %1% is a product ID, %2% a release version and %3% a
    // release ID, as the selector help further down spells out. A number may appear several times
    // and in an order that suits the sentence, so "list %1% %2% --components" can follow a heading
    // that already used %2%. Plain %s marks do not allow that, since they are filled from left to
    // right.
    messages["usage_cmd_list_tail"] =
        "Exemple:\n"
        "  Afișarea produselor disponibile:\n"
        "    list\n"
        "  Afișarea celor mai recente versiuni de lansare Vexon disponibile, cu nivelurile\n"
        "  implicite:\n"
        "    list %1%\n"
        "  Afișarea tuturor versiunilor de lansare Vexon disponibile:\n"
        "    list %1% all\n"
        "  Afișarea celei mai recente versiuni de previzualizare Vexon disponibile (cu\n"
        "  nivelul „testing”):\n"
        "    list %1% testing\n"
        "  Afișarea componentelor din Vexon %2% (selectat după ID-ul produsului și\n"
        "  versiune):\n"
        "    list %1% %2% --components\n"
        "  Afișarea presetărilor de instalare din Vexon %2% (selectat după ID-ul de\n"
        "  lansare):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Instalează un produs utilizând un anumit set de componente.";
    // Here %2% comes before %1%, because the heading names the version before the command line
    // names the product. The last example shows two values, "java horde", after one "--without",
    // which is one of the forms listed in the text about COMPONENTS.
    messages["usage_cmd_install_tail"] =
        "Exemple:\n"
        "  Instalarea setului recomandat de componente din cea mai recentă versiune de\n"
        "  lansare Vexon disponibilă pentru toți utilizatorii:\n"
        "    install\n"
        "  Instalarea celei mai recente versiuni de previzualizare Vexon disponibile:\n"
        "    install testing\n"
        "  Instalarea Vexon %2% (selectat după versiune):\n"
        "    install %1% %2%\n"
        "  Instalarea setului complet de componente Vexon, fără suportul Java și fără\n"
        "  webmailul Horde (versiunea de lansare este selectată după ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Face upgrade unui produs instalat.";
    // The first two examples reach the same release by different selectors: product ID plus
    // version needs two arguments, a release ID needs one. The third puts a tier in place of the
    // version, so "stable" stays in English as an argument.
    messages["usage_cmd_upgrade_tail"] =
        "Exemple:\n"
        "  Upgrade la Vexon %2% (selectat după ID-ul produsului și versiune):\n"
        "    upgrade %1% %2%\n"
        "  Upgrade la Vexon %2% (selectat după ID-ul de lansare):\n"
        "    upgrade %3%\n"
        "  Upgrade la cea mai recentă versiune de lansare stabilă Vexon disponibilă:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Actualizează un produs instalat.";
    // Only the product ID mark occurs in this text, twice. The second use sits inside quotation
    // marks in a remark saying that "--panel-only" applies to that product alone, so the same
    // value has to read well both as a bare argument and as a quoted name.
    messages["usage_cmd_update_tail"] =
        "Exemple:\n"
        "  Instalarea celor mai recente actualizări disponibile pentru toate produsele\n"
        "  instalate:\n"
        "    update\n"
        "  Actualizarea instalării Vexon:\n"
        "    update %1%\n"
        "  Instalarea doar a actualizărilor Vexon, fără actualizarea altor servicii\n"
        "  gestionate de Vexon, dacă este posibil (se aplică doar produsului „%1%”):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Adaugă componente la un produs instalat.";
    messages["usage_cmd_remove"] = "Elimină componente dintr-un produs instalat.";
    // PRODUCT is an argument name taken from the syntax line, so it stays in capitals and
    // untranslated; the usage_product text explains it. The sentence gives the single exception:
    // the argument can be left out when exactly one product is installed.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT trebuie specificat, cu excepția cazului în care este instalat un singur "
        "produs.\n";
    messages["usage_cmd_stop"] = "Oprește un Vexon Installer care rulează deja.";
    // The tabs depend on the width of each label. With tab stops 8 columns apart, "ID de produs,"
    // and its indent end at column 15, so two tabs lead to 16 and then 24; "versiune de lansare,"
    // ends at 22 and needs one tab to reach 24. A reworded label may need a different number of
    // tabs. The three numbered marks show sample values for the same product ID, version and
    // release ID that the command examples use.
    messages["usage_selector"] =
        "Fiecare SELECTOR reprezintă una dintre următoarele variante:\n"
        "  ID de produs,\t\tde exemplu „%1%”\n"
        "  nivel de lansare,\tde exemplu „stable” (stabil) sau „all” (toate) fără filtru de "
        "nivel\n"
        "  versiune de lansare,\tde exemplu „%2%”\n"
        "  ID de lansare,\t\tde exemplu „%3%”\n"
        "\n"
        "Utilizați comanda „list” pentru a verifica ce selectori sunt valizi.\n";
    // The three sample lines mean the same thing: the option repeated, several values separated by
    // spaces, and values joined by a comma. COMPONENTS is the argument name of the syntax line and
    // stays untranslated so that the reader can match the two.
    messages["usage_components"] =
        "Opțiunile care acceptă COMPONENTS pot primi mai multe valori.\n"
        "Toate exemplele următoare sunt valide:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT este un selector ID de produs, de exemplu „%1%”.\n"
        "Utilizați comanda „list” pentru a verifica ce ID-uri de produs sunt valide.\n";
    // Unlike the selector and product texts before it, this hint has no line end of its own. Its
    // two literals meet after "„-v” ", where the space inside the quotes separates the option from
    // "la linia".
    messages["usage_verbose"] =
        "Pentru a vedea lista completă a opțiunilor disponibile, adăugați „--verbose” sau „-v” "
        "la linia de comandă.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opțiuni de comandă";
    // Group headings carry neither a colon nor a line end. The punctuation and spacing around them
    // belong to the printing code, which keeps the headings uniform.
    messages["usage_hdr_general_opts"] = "Opțiuni generale";
    messages["usage_hdr_download_opts"] = "Opțiuni de descărcare";
    messages["usage_hdr_proxy_opts"] = "Opțiuni proxy";
    messages["usage_hdr_skip_opts"] = "Opțiuni de dezactivare a unor aspecte ale funcționării";
    messages["usage_hdr_env_opts"] =
        "Opțiuni de înlocuire a mediului detectat al sistemului de operare";
    // From here on the descriptions of single options have no option name, no indent and no final
    // period, in contrast to the ready-made pages of the option interface. Layout and wrapping are
    // left to the code that builds the option list, so a manual line break inside one of these
    // texts would disturb its columns.
    messages["usage_opt_source"] =
        "Sursa de instalare: un URL de server de mirroring sau o cale absolută către un director "
        "care conține fișierul products.inf3 de nivel superior";
    messages["usage_opt_target"] = "Directorul pentru stocarea fișierelor temporare descărcate";
    messages["usage_opt_tries"] = "Numărul maxim de reîncercări ale operațiilor de descărcare";
    messages["usage_opt_ext"] = "URL-ul punctului final al catalogului de extensii Vexon";
    messages["usage_opt_proxy_host"] = "Numele de domeniu sau adresa IP a serverului proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Numărul portului serverului proxy";
    messages["usage_opt_proxy_user"] = "Numele de utilizator pentru serverul proxy";
    messages["usage_opt_proxy_pass"] = "Parola utilizatorului pentru serverul proxy";
    messages["usage_opt_skip_examine"] =
        "Nu rulează scripturile de validare a mediului și a stării produsului";
    messages["usage_opt_skip_gpg"] = "Nu verifică semnăturile GPG ale pachetelor";
    messages["usage_opt_skip_cleanup"] = "Nu curăță depozitele de pachete la ieșire";
    // The name cannot be inflected, so "utilitarului" carries the grammatical case, and "singur"
    // makes clear that the program changes itself and not the product it installs.
    messages["usage_opt_no_self_upgrade"] =
        "Nu permite utilitarului Vexon Installer să își facă singur upgrade sau downgrade";
    messages["usage_opt_help"] = "Afișează acest mesaj de ajutor";
    messages["usage_opt_xml"] =
        "Formatează ieșirea ca XML. În acest mod, codul de ieșire este întotdeauna zero și toate "
        "erorile sunt raportate în cadrul XML";
    // Two facts are joined here because one explains the other. With XML output a change starts in
    // the background once its document has reported the start, so that document cannot hold the
    // result; the option keeps the change in the foreground and reports the outcome. Without it
    // the result has to be fetched by the status query quoted at the end.
    messages["usage_opt_no_daemon"] =
        "Cu --xml, execută o modificare în prim-plan și raportează rezultatul. Fără această opțiune, o modificare cu --xml rulează în fundal după ce documentul ei spune că a început; urmăriți-o cu „deckwright --query-status --xml”";
    messages["usage_opt_debug"] = "Maximizează nivelul de detaliu al fișierului jurnal";
    messages["usage_opt_truncate_log"] =
        "Golește fișierul jurnal la fiecare pornire a Vexon Installer";
    messages["usage_opt_separate_log"] =
        "Utilizează un fișier jurnal nou la fiecare pornire a Vexon Installer";
    messages["usage_opt_email"] =
        "Adresa de e-mail la care se trimite raportul după ce Vexon Installer își încheie "
        "activitatea";
    messages["usage_opt_verbose"] = "Face mesajul de ajutor mai detaliat";
    // This output is meant for programs: the option replaces the help text of a command by its
    // list of options. The wording says "în locul", in place of, because the two are alternatives
    // and are not printed together.
    messages["usage_opt_completion"] =
        "Afișează lista opțiunilor într-o formă citibilă de programe, în locul mesajului de "
        "ajutor pentru o comandă";
    messages["usage_opt_override_os_name"] = "Înlocuiește numele detectat al sistemului de operare";
    messages["usage_opt_override_os_vendor"] =
        "Înlocuiește producătorul detectat al sistemului de operare";
    messages["usage_opt_override_os_version"] =
        "Înlocuiește versiunea detectată a sistemului de operare";
    messages["usage_opt_override_os_arch"] =
        "Înlocuiește arhitectura detectată a sistemului de operare";
    messages["usage_opt_override_env"] =
        "Înlocuiește mediul detectat (valori posibile: „dedicated”, „vb”)";
    messages["usage_opt_list_presets"] = "Afișează numele presetărilor de instalare disponibile";
    messages["usage_opt_list_components"] =
        "Afișează componentele disponibile și starea instalării acestora";
    messages["usage_opt_list_options"] =
        "Afișează setările de instalare disponibile pentru fiecare componentă";
    // The legend works by position, as in the "--show-packages" entry of the option help:
    // installed, updated and removed match [I], [U] and [R] in that order.
    messages["usage_opt_dry_run"] =
        "Nu efectuează efectiv operația. În schimb, afișează pachetele care vor fi instalate, "
        "actualizate sau eliminate, marcate cu [I], [U] și, respectiv, [R]";
    // Points to "list" with "--presets" as the way to find valid names, and the settings entry
    // below does the same with "--options". Renaming either option of "list" means editing these
    // descriptions as well.
    messages["usage_opt_install_preset"] =
        "Instalează un set predefinit de componente. Utilizați comanda „list” cu opțiunea "
        "„--presets” pentru a verifica presetările disponibile";
    messages["usage_opt_install_with"] = "Adaugă componente la presetarea selectată";
    messages["usage_opt_install_without"] = "Exclude componente din presetarea selectată";
    messages["usage_opt_install_components"] = "Instalează componentele specificate";
    messages["usage_opt_install_options"] =
        "Modifică setările componentelor produsului. Utilizați comanda „list” cu opțiunea "
        "„--options” pentru a verifica setările disponibile";
    messages["usage_opt_update_panel_only"] =
        "Actualizează doar pachetele Vexon, fără a actualiza serviciile terțe, dacă este posibil";
    messages["usage_opt_addremove_components"] = "Adaugă sau elimină componentele specificate";
    // The warning belongs to the option: it stops a run as soon as possible even during an
    // installation, which the text says can leave the system inconsistent. The messages about a
    // deferred stop further down describe the opposite behaviour, where the package step is
    // completed first.
    messages["usage_opt_stop_terminate"] =
        "Oprește cât mai curând posibil utilitarul Vexon Installer care rulează, chiar dacă o "
        "instalare, o actualizare sau un upgrade este deja în curs (AVERTIZARE: acest lucru poate "
        "lăsa sistemul într-o stare inconsecventă)";

    // Downloads and progress
    messages["download_file"] = "Se descarcă fișierul ";
    // The space at the end makes this counter a prefix, while the retry counter below starts with
    // a space and is a suffix. With 3 and 12 the prefix reads "(3 din 12) " and whatever follows
    // needs no separator of its own. In both, the current number comes first and the limit second.
    messages["download_total_progress"] = "(%s din %s) ";
    messages["download_retry_progress"] = " (reîncercarea %s din %s)";
    // The first %s opens the sentence and is followed by a period, so the text put there reads
    // best without its own final period. The second is a number of seconds, for example "Se
    // reîncearcă peste 5 secunde...".
    messages["download_retry"] = "%s. Se reîncearcă peste %s secunde...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Validarea componentelor și a produsului a detectat cel puțin o problemă importantă:";
    messages["examine_post_results"] = "Rezultatele verificării componentelor și a produsului:";
    // Names the risk of going on but asks nothing itself; a short question, "Continuați?", is
    // stored separately under question_continue. The line end closes the warning so that a
    // question can start on a new line.
    messages["examine_skip_yesno"] =
        "Continuarea instalării sau a upgrade-ului fără rezolvarea problemelor\n"
        "găsite vă poate deteriora datele.\n";
    // This text and the next end with a space after the dots because the line is left open for an
    // outcome. The lower-case words stored under download_completed and download_done are worded
    // to continue such a line.
    messages["check_system_packages"] = "Se verifică pachetele instalate... ";
    messages["read_system_packages"] = "Se obțin informațiile despre pachetele instalate... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer nu rulează.";
    // This one speaks of another update process that blocks the operation, while status_busy
    // speaks of another instance of this program. The two call for different reactions from the
    // user, so they are not interchangeable.
    messages["status_locked_by_another"] =
        "Operația de actualizare a fost blocată de un alt proces de actualizare.";
    messages["status_daemon_launched"] = "Serviciul de fundal Vexon Installer a fost lansat.";
    messages["status_busy"] = "O altă instanță a Vexon Installer rulează deja.";
    // The command to run is fixed in this text. The entry after it says the same but takes the
    // command through %s, for cases where the run to be completed is known more exactly.
    messages["status_installation_cut"] =
        "Ultima instalare nu s-a încheiat. Rulați „deckwright update” pentru a o încheia.";
    messages["status_installation_cut_by"] =
        "Ultima instalare nu s-a încheiat. Rulați „%s” pentru a o încheia.";
    // The mark holds the interrupted job in quotation marks. The sentence tells the user that the
    // present run does two things, the old job and its own change, so that extra package changes
    // do not come as a surprise.
    messages["cut_job_finished_too"] =
        "O rulare anterioară a fost întreruptă înainte de a se termina („%s”): această rulare încheie acea sarcină împreună cu propria modificare.";
    // Three marks, filled from left to right: the unfinished job, what the source does not offer,
    // and a command that completes the job as far as this source allows. The advice to name a
    // better source comes before that command because the command gives only a partial result.
    messages["cut_job_unfinishable"] =
        "Ultima instalare nu s-a terminat, iar sarcina ei („%s”) nu poate fi încheiată din această sursă, care nu oferă %s. Indicați cu --source o sursă care o oferă. Rulați „%s” pentru a o încheia cât permite această sursă.";
    // Same beginning as the entry before it but with only two marks, since no command is offered.
    // Code that switches between the two keys has to pass one value fewer here, as the job and the
    // thing the source does not offer are the only values it uses.
    messages["cut_job_unfinishable_elsewhere"] =
        "Ultima instalare nu s-a terminat, iar sarcina ei („%s”) nu poate fi încheiată din această sursă, care nu oferă %s. Indicați cu --source o sursă care o oferă.";
    // The first mark, in parentheses, identifies the record, the second gives the reason it cannot
    // be read, and the third stands directly after the final period. No space separates that last
    // mark from the sentence, so a text inserted there has to begin with its own space. The
    // wording also explains a refusal the user will meet: until the job is completed, a command
    // that does not name version and components is rejected.
    messages["cut_record_unreadable"] =
        "Ultima instalare nu s-a terminat, iar înregistrarea sarcinii ei (%s) nu poate fi citită: %s. Încheiați acea sarcină cu comanda care a început-o, numind versiunea și componentele (install, upgrade, add sau remove); până atunci o comandă care nu le numește este refuzată.%s";
    // Reports what the package database shows, as two lists: unfinished packages first, installed
    // versions second. It states findings only; the entry below makes a suggestion from them and
    // limits it with "dacă aceasta era sarcina", because the interrupted job is inferred and not
    // read from a record.
    messages["cut_record_found"] =
        "Baza de pachete arată pachete neterminate: %s; versiuni instalate: %s.";
    messages["cut_record_likely"] =
        "Rulați „%s” pentru a o încheia, dacă aceasta era sarcina.";
    // Three texts follow a deferred stop through time. This one is in the present, while the
    // package step and the actions after it are still being completed. The next looks back on the
    // delay, and the third says that the changes were applied before the stop took effect. Mixing
    // up the tenses would tell the user that a running change is already over.
    messages["stop_held"] =
        "Oprire solicitată: mai întâi se încheie pasul pachetelor și acțiunile de după instalare";
    messages["stop_was_held"] =
        "S-a solicitat o oprire în timpul pasului pachetelor, amânată până la încheierea acțiunilor de după instalare.";
    messages["stop_after_changes"] =
        "Modificările au fost aplicate; oprirea a intrat în vigoare după ele.";
    // The error_sys_* texts describe the state the system is left in, from "not all packages were
    // installed" to "the software may not work" and "no package was changed". They contain no
    // advice, which comes from the separate error_rep_* and error_supp_* texts, so a report can
    // combine one state with one recommendation.
    messages["error_sys_stable"] = "Nu au fost instalate toate pachetele.";
    messages["error_sys_unsure"] =
        "Avertisment! Nu au fost instalate toate pachetele.\n"
        "Verificați dacă serviciile sistemului funcționează.";
    messages["error_sys_broken"] = "Atenție! Este posibil ca software-ul să nu funcționeze.";
    messages["error_sys_unchanged"] = "Niciun pachet nu a fost modificat.";
    // A special case of the unchanged system: one package, named by %s, was installed and nothing
    // else was touched. Without this text a report would have to claim either that nothing changed
    // or that the installation was incomplete.
    messages["error_sys_only_bootstrapper"] =
        "A fost instalat doar programul de pornire (%s); niciun alt pachet nu a fost modificat.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Încercați să instalați din nou pachetele mai târziu.";
    // The three support texts are graded. This one asks the user to solve the problem and try
    // again, the next adds a place to look for a solution, and the third gives only that place and
    // drops the advice to retry.
    messages["error_supp_none"] =
        "Rezolvați această problemă și încercați din nou să instalați pachetele.";
    messages["error_supp_maybe"] =
        "Rezolvați această problemă și încercați din nou să instalați pachetele.\n"
        "Vizitați https://support.example.com/vexon/ pentru a căuta o soluție.";
    messages["error_supp_need"] =
        "Vizitați https://support.example.com/vexon/ pentru a căuta o soluție.";

    // Console wizard
    messages["wizard_current_settings"] = "Setări curente:";
    // The letters are explained in two languages because the program reads Y and N while a
    // Romanian reader would expect D for "da". The words in parentheses translate the English ones
    // and are not further accepted answers.
    messages["yesno_retry"] = "Tastați Y pentru „yes” (da) sau N pentru „no” (nu)";
    messages["message_press_enter"] = "(apăsați Enter pentru a continua)";
    messages["components_allready_installed"] =
        "Aveți deja instalate cele mai recente versiuni ale produselor și toate componentele "
        "selectate. Instalarea nu va continua.";
    // The four marks are the product, the newer version, and the two arguments of the suggested
    // command. By the selector rules of the help these are a product ID and a version, as in
    // "upgrade %1% %2%". The command closes the message without a period, so nothing clings to its
    // last argument when it is copied.
    messages["update_newer_release_offered"] =
        "Este disponibilă o versiune mai nouă a produsului „%s”: %s. Comanda „update” rămâne în "
        "cadrul versiunii instalate; pentru a face upgrade, rulați comanda „upgrade”: upgrade %s "
        "%s";
    messages["wizard_legend_header"] = "Acțiuni disponibile:";
    // The letter in parentheses is the key the user presses and comes from the program, so it need
    // not match the first letter of the Romanian words: F stands before "Înainte" and B before
    // "Înapoi". The actions are phrased as nouns, which lets entries of different length read
    // alike in one list.
    messages["wizard_legend_f_forward"] = "(F) Înainte";
    messages["wizard_legend_b_back"] = "(B) Înapoi";
    messages["wizard_legend_q_quit"] = "(Q) Revocarea instalării";
    // S also stands before "Afișarea listei de pachete" further down, and F and R have several
    // variants too. A legend that showed both S entries together would offer one key for two
    // actions, so the variants belong to different pages.
    messages["wizard_legend_s_advanced_settings"] = "(S) Afișarea setărilor avansate";
    messages["wizard_legend_a_select_all"] = "(A) Selectarea tuturor";
    messages["wizard_legend_d_deselect_all"] = "(D) Deselectarea tuturor";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Înainte, cu specificarea parametrilor pentru toate componentele";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Înainte, fără specificarea parametrilor";
    // Of the choices for going forward, one sets the parameters of all components, one skips them,
    // and this one asks only for those still undefined. The word "doar" carries the difference
    // from the first.
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Înainte, cu specificarea doar a parametrilor nedefiniți";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Redefinirea parametrilor pentru toate componentele";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Redefinirea valorilor tocmai introduse";
    messages["wizard_legend_s_show_packages"] = "(S) Afișarea listei de pachete";
    messages["wizard_legend_v_view_page"] = "(V) Afișarea întregii pagini";
    // The three retry prompts explain which input is accepted: a letter, a number or letter, or a
    // number. The short prompts stored near the end under the same names without "_retry" only ask
    // for a choice. The longer ones refer to a legend or list "de mai sus", so they make sense
    // only below one.
    messages["wizard_prompt_action_retry"] = "Tastați unul dintre caracterele din legenda de mai sus";
    messages["wizard_prompt_action_or_number_retry"] =
        "Tastați un număr sau caracterul unei acțiuni din legenda de mai sus";
    messages["wizard_prompt_number_retry"] =
        "Tastați un număr din lista de mai sus pentru a selecta un element";
    messages["hello_page_hdr"] =
        "Expertul de instalare și upgrade Vexon vă va ghida prin\n"
        "procesul de instalare sau de upgrade.";
    // Each bullet starts with "* " and its continuation line is indented by two spaces to stand
    // under the text. Empty lines are written out as separate "\n" literals, so the page keeps its
    // shape only if it is printed without re-wrapping.
    messages["hello_page_body"] =
        "------ IMPORTANT ------\n"
        "\n"
        "* Instalarea nouă a produselor trebuie efectuată doar pe servere curate.\n"
        "\n"
        "* Înainte de a face upgrade la Vexon, faceți o copie de rezervă a datelor.\n"
        "\n"
        "* Prin utilizarea acestui expert, sunteți de acord cu termenii și condițiile\n"
        "  descrise la https://www.example.com/vexon/terms/ și cu cele ale Acordului\n"
        "  de licență pentru utilizatorul final Trelmax.\n";
    // These settings lines begin with a space as an indent and end with one because the value is
    // appended. A source of "/srv/mirror" gives " Instalare produse din: /srv/mirror".
    messages["source_product_source"] = " Instalare produse din: ";
    messages["source_target_dir"] = " Stocare fișiere descărcate în: ";
    // Complete as it stands, so it has a period and no space at the end. The next entry is its
    // counterpart and expects a host and port, for example "proxy.local:3128", in the order its
    // parentheses show.
    messages["proxy_no_proxy"] = " Fără proxy.";
    messages["proxy_proxy_host"] = " Utilizare proxy la (gazdă:port) ";
    messages["proxy_no_auth"] = " Fără autentificare la proxy";
    messages["proxy_auth"] = " Autentificare la proxy ca utilizatorul ";
    messages["settings_download_retries"] = " Numărul maxim de reîncercări la descărcare: ";
    // In this table the first two columns are 28 characters wide, counting the leading space, and
    // a bar follows each. The longest entries, " --download-retry-count <N> " and "
    // DOWNLOAD_RETRY_COUNT = <N> ", fill them exactly, so a longer placeholder means widening all
    // rows. The configuration names follow from the options: drop the leading dashes, turn the
    // others into underscores and use capitals, as in "--proxy-host" and PROXY_HOST.
    messages["settings_page_body"] =
        "Aceste setări (locația pachetelor de distribuție ale produselor, spațiul de\n"
        "stocare pentru fișierele descărcate, setările proxy, setările de descărcare) pot\n"
        "fi specificate fie prin argumente în linia de comandă, fie în fișierul de\n"
        "configurare.\n"
        "\n"
        " Linie de comandă           | Fișier de configurare      | Descriere\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL sau cale>    | SOURCE = <URL sau cale>    | sursa de instalare\n"
        " --target <dir>             | TARGET = <dir>             | directorul descărcărilor\n"
        " --proxy-host <gazda>       | PROXY_HOST = <gazda>       | domeniul sau IP-ul proxy\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | portul proxy\n"
        " --proxy-user <utilizator>  | PROXY_USER = <utilizator>  | utilizatorul proxy\n"
        " --proxy-password <parola>  | PROXY_PASSWORD = <parola>  | parola utilizatorului\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | nr. maxim de reîncercări\n"
        "\n"
        "Pentru a modifica aceste setări, trebuie să închideți programul de instalare și\n"
        "să îl porniți cu noile setări. Pentru detalii despre opțiunile din linia de\n"
        "comandă, rulați programul de instalare cu opțiunea „--help-options”.\n";
    messages["settings_page_cfg"] = "Locația fișierului de configurare al programului de instalare: ";
    // The program is going to exit whatever the answer is, and the text says so before asking. The
    // question decides only whether the current settings and the ways to change them are shown
    // first.
    messages["question_show_settings"] =
        "Cauza poate fi o problemă cu sursa de instalare, cu conexiunea sau cu setările "
        "programului de instalare.\n"
        "Programul de instalare se va închide din cauza unei erori irecuperabile.\n"
        "Doriți să vedeți setările curente ale programului de instalare și cum le puteți "
        "modifica?";
    messages["releases_page_body"] = "Sunt disponibile următoarele versiuni de produs:";
    // The mark sits between quotation marks on a line of its own, so an operating system name of
    // any length does not upset the hand-made line breaks around it.
    messages["releases_no_avail"] =
        "Instalarea nu va continua deoarece sistemul de operare\n"
        "„%s” nu este acceptat.\n"
        "\n"
        "Consultați notele de lansare Vexon pentru lista completă\n"
        "a sistemelor de operare acceptate.\n";
    messages["releases_no_selected"] = "Nu a fost selectată nicio versiune de produs.";
    messages["releases_upgrade_request1"] = "Aveți instalată versiunea de produs ";
    messages["releases_upgrade_request2"] =
        " instalat. \n"
        "Sigur doriți să faceți upgrade?";
    // The product name goes in through %s here, while the heading of the component page ends with
    // "pentru " and has the name appended. The two methods are not interchangeable: formatting the
    // second kind would add no name, and appending to this one would leave the mark visible.
    // Headings without a product name are stored separately near the end.
    messages["insttypes_page_hdr1"] = "Selectați tipul de instalare pentru %s";
    messages["insttypes_page_body"] = "Tipuri de instalare pentru produs:";
    messages["components_page_hdr1"] = "Lista componentelor principale pentru ";
    messages["components_page_body1"] = "Afișarea componentelor pentru produsul:";
    messages["components_page_body2"] =
        "Selectați componentele din %s pe care doriți să le instalați:";
    // Does the same job as the text before it but without a product name, for the case where none
    // is inserted. A rewording of one should be carried over to the other.
    messages["components_page_body3"] = "Selectați componentele pe care doriți să le instalați:";
    messages["components_page_num_selected"] = "Ați selectat %s componente din %s";
    messages["components_page_bottom_toggle_components"] =
        "Introduceți un număr pentru a comuta componenta respectivă.";
    // On a page with groups a number has two meanings: it toggles a component, or it opens a group
    // when the line is marked with <+>. The mark is quoted exactly as the list shows it; the entry
    // before this one, without groups, leaves it out.
    messages["components_page_bottom_toggle_groups"] =
        "Introduceți un număr pentru a comuta componenta respectivă sau pentru a vizualiza grupul "
        "(marcat cu <+>).";
    // This fragment and the next two complete components_toggle_also or
    // components_group_toggle_also, which end in "trebuie de asemenea să". For that reason the
    // first verb has no "să" of its own, while the second verb in this fragment, "să faceți",
    // repeats it. An assembled sentence reads "...trebuie de asemenea să" + "eliminați următoarele
    // componente: ". Neither part has a space at the joint, so the joining code supplies one.
    messages["components_install_also"] =
        "instalați sau să faceți upgrade pentru următoarele componente: ";
    messages["components_remove_also"] = "eliminați următoarele componente: ";
    messages["components_unmark_also"] = "deselectați următoarele componente: ";
    messages["components_atleast_one"] =
        "Pentru a continua, trebuie să selectați cel puțin o componentă.";
    // Two refusals start here. This one can be resolved by the user, who has to remove the listed
    // components first, because they are not removed as a side effect. The next says that toggling
    // a group would break dependencies, and a separate suggestion near the end advises toggling
    // the components one by one.
    messages["components_deny_implicit_remove"] =
        "Pentru a elimina această componentă sau acest grup de componente, trebuie mai întâi să "
        "eliminați componentele care nu pot fi eliminate implicit: ";
    messages["components_group_deny_conflict"] =
        "Starea acestor componente nu poate fi comutată, deoarece s-ar încălca dependențele "
        "următoarelor componente: ";
    // The colon is followed by a line end, so the list of components starts on a new line. The
    // fragments for toggling end with a colon and a space instead, and their list continues on the
    // same line.
    messages["need_also_message"] =
        "Componentele selectate vor necesita instalarea pachetelor din următoarele componente: \n";
    messages["need_also_remove_message"] =
        "Componentele selectate vor necesita eliminarea pachetelor din următoarele componente: \n";
    // Starts with a space and a lower-case word because a number goes in front: with 3 it reads "3
    // componente selectate pentru instalare necesită...". The space belongs to the text, so the
    // number is joined without one.
    messages["options_page_body1"] =
        " componente selectate pentru instalare necesită specificarea anumitor setări.\n";
    messages["options_page_body2"] = "Trebuie specificați parametrii pentru %s componente.\n";
    messages["options_page_body3"] =
        "Acum trebuie să definiți fiecare parametru care vă va fi solicitat.\n";
    messages["options_page_body4"] = "Parametrii pentru toate componentele au fost deja definiți.\n";
    // The empty line comes first in this text, not last, which separates the report on a component
    // from whatever was printed before it.
    messages["options_page_body5"] =
        "\n"
        "Componenta „%s”: toți parametrii obligatorii au fost definiți.\n";
    messages["options_component_heading"] = "%s) Componenta: %s";
    // The pager takes over the screen, so the user needs to know how to get back: "q" is its own
    // key for leaving and is unrelated to the wizard's (Q), which cancels the installation.
    messages["pager_prompt"] =
        "Folosiți tastele săgeți pentru navigare și „q” pentru a reveni la programul de instalare";
    messages["options_select_all_IPs"] = "Utilizarea tuturor adreselor IP";
    // The three package texts share one pattern, a count followed by what will happen to the
    // packages: missing ones to install, present ones to upgrade, and present ones to remove. Each
    // ends its own line, so several can be printed one below the other.
    messages["packages_page_body_install"] =
        "Există %s pachete necesare pentru funcționarea corectă a produsului care\n"
        "nu au fost găsite în sistem.\n";
    messages["packages_page_body_upgrade"] =
        "Există %s pachete cărora trebuie să li se facă upgrade\n"
        "pentru a instala produsul.\n";
    messages["packages_page_body_remove"] =
        "Există %s pachete care sunt instalate, dar vor fi eliminate.\n";
    // The package name is appended, which is why this text and the next end with a space and have
    // no period.
    messages["install_remove"] = "Se elimină pachetul ";
    messages["install_install_package"] = "Se instalează pachetul ";
    messages["install_ok"] = "Modificările au fost aplicate cu succes.";
    // This is a question as well as a notice: a new build appeared while packages were being
    // installed, and the user decides whether to install it too. The line break keeps the question
    // on its own line.
    messages["install_again"] =
        "Notificare: În timp ce Vexon Installer instala pachetele, a fost lansat un nou build al "
        "produsului.\n"
        "Doriți să îl instalați?";

    // Messages of a run
    messages["err_send_mail"] =
        "Avertisment: Trimiterea raportului de instalare prin e-mail a eșuat.";
    messages["err_read_prodsinfo"] = "Nu s-au putut citi informațiile despre produse din fișierul ";
    messages["err_set_proxyvar"] = "Avertisment: Setarea variabilei de mediu http_proxy a eșuat.";
    messages["installing_pkglist"] = "Se instalează următoarele pachete:";
    messages["err_no_librpm"] = "Eroare: Pachetele RPM nu pot fi instalate fără librpm.";
    // Goes with the help section on ignored options: the option is not rejected, the run
    // continues, and only this warning tells the user that it had no effect. The mark takes the
    // option as it was typed.
    messages["warn_deprecated_option"] =
        "AVERTISMENT: Opțiunea din linia de comandă „%s” este învechită și va fi ignorată.";
    messages["err_chk_md5"] = "Nu s-a putut calcula suma de control pentru fișierul ";
    messages["new_build_avail"] = "Avertisment: Pe server este disponibil un nou build al produsului.";
    // "niciunul dintre" matters here, because the warning concerns the case where neither of the
    // two pagers is found; one of them is enough.
    messages["err_no_pagers"] =
        "Avertisment: Nu a fost găsit niciunul dintre utilitarele „less” și „more”.";
    // The two lists explain changes the user did not ask for directly. Components are added
    // because selected ones need them. They are removed for one of two reasons, a conflict with
    // something chosen for installation or a need for something chosen for removal, and the second
    // text names both.
    messages["added_comps_by_deps"] =
        "Următoarele componente vor fi instalate deoarece sunt necesare componentelor selectate:";
    messages["removed_comps_by_deps"] =
        "Următoarele componente vor fi eliminate deoarece sunt în conflict cu componentele pe care "
        "le-ați selectat pentru instalare sau necesită componentele pe care le-ați selectat pentru "
        "eliminare:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Nu s-au găsit soluții potrivite\n"
        "pentru dependența „%s”.\n";
    // The marks are the package, the version that was wanted and the version now installed, in
    // that order. Swapping the last two would still give a readable sentence but turn the reported
    // downgrade into its opposite.
    messages["err_pkg_downgrade"] =
        "Imposibil de făcut downgrade pachetului „%s” la versiunea %s:\n"
        "  versiunea %s este instalată în prezent.";
    // Has no final period because a reason may follow. The next two texts start in lower case and
    // continue it: "...nu pot fi instalate în același timp" + "din cauza conflictului cu fișierul
    // „%s”". No part has a space at the joint, so it has to be added when they are combined.
    messages["err_pkg_clash"] = "Pachetele „%s” și „%s” nu pot fi instalate în același timp";
    messages["err_pkg_fileconfl"] = "din cauza conflictului cu fișierul „%s”";
    messages["err_pkg_depconfl"] = "deoarece „%s” este în conflict cu „%s”.";
    messages["pkg_select_reason"] = "Pachetul „%s” a fost ales din cauza următoarelor dependențe:";
    // One line of the list under the heading above: the dependency first, then the package it
    // comes from. The four leading spaces set the lines off from the heading.
    messages["pkg_select_depend"] = "    „%s” din „%s”";
    messages["deps_report_head"] = "Următoarele ar putea cauza eșecul instalării:";
    // Follows a shortened report: it says that there were further problems and gives the path of
    // the log that holds them, so the console output is not taken for the complete list.
    messages["deps_long_report"] =
        "Au fost întâmpinate și alte probleme. Pentru detalii,\n"
        "consultați fișierul jurnal: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Avertisment: În lista de surse APT au fost detectate surse CD/DVD.\n"
        "Din acest motiv, Vexon Installer se poate bloca atunci când APT încearcă să instaleze "
        "ceva de pe CD/DVD.";
    messages["retype_password"] = "Reintroduceți parola: ";
    messages["user_canceled"] = "Întrerupt de utilizator";
    // The empty lines before and after make the address stand out from the progress output around
    // it. The two-space indent is shared by the certificate fingerprint line stored further down,
    // so both can be printed as one block.
    messages["goto_webinterface_url"] =
        "\n"
        "Interfața web este acum pornită.\n"
        "  Vizitați %s în browser.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer a fost închis din cauza unei perioade lungi de inactivitate.";
    messages["ask_customer_feedback"] =
        "Doriți să ajutați Vexon să realizeze produse mai bune, trimițând informații \n"
        "despre problemele apărute, inclusiv despre problemele de instalare și de upgrade?";
    messages["press_enter_to_exit"] = "Apăsați ENTER pentru a ieși...";
    messages["confirm_uninstallation"] = "Sigur doriți să eliminați %s?";
    messages["confirm_uninstallation_title"] = "Eliminarea %s";
    // The marks are the product to upgrade, the highest release it can go to, and where the
    // article on reaching the latest release is found. The middle one is an upper limit, as "sau
    // la o versiune anterioară" shows.
    messages["upgrade_from_not_supported_versions"] =
        "Puteți face upgrade pentru %s doar la %s sau la o versiune anterioară. Dacă doriți să "
        "faceți upgrade la cea mai recentă versiune, consultați următorul articol: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // From here the texts come in pairs for Windows Server 2008, 2008 R2, 2012 and 2012 R2. Both
    // texts of a pair open with the same sentences, and the one for an installed product adds a
    // pointer to the migration guide, since only such a server has something to move. The shared
    // wording is written out in full each time, so a change to it has to be repeated in all eight,
    // and in the single text for 2003.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/). Consultați Ghidul de migrare "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/). Consultați Ghidul de migrare "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/). Consultați Ghidul de migrare "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/). Consultați Ghidul de migrare "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 nu mai este acceptat de Vexon. Vă recomandăm să utilizați versiuni "
        "mai noi de sistem de operare, conform politicii noastre privind ciclul de viață "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Same wording as status_not_locked but under its own key: one answers a status query, the
    // other a request to stop. An edit to one does not reach the other.
    messages["stop_already_stopped"] = "Vexon Installer nu rulează.";
    // Confirms only that the stop was requested, not that the program has ended. The texts about a
    // deferred stop explain why some time can pass between the two.
    messages["stop_sent"] = "S-a solicitat oprirea Vexon Installer.";

    // Further texts
    messages["download_completed"] = "finalizat.";
    // Starts in lower case like the entry above, because it completes a line that is already on
    // the screen and does not stand as a sentence of its own.
    messages["download_done"] = "s-a terminat.";
    messages["download_all_done"] = "Toate fișierele au fost descărcate.";
    messages["progress_stage_init"] = "Utilitarul Vexon Installer a fost lansat";
    // The stages from here are noun phrases without a period, which suits a label beside a
    // progress display. The first stage above differs: it is a sentence about something already
    // done, the launch of the program.
    messages["progress_stage_prep"] = "Pregătirea sistemului";
    messages["progress_stage_resolv"] = "Rezolvarea pachetelor";
    messages["progress_stage_download"] = "Descărcarea pachetelor";
    messages["process_apt_get_update"] =
        "Se sincronizează fișierele de index ale pachetelor Debian APT...";
    messages["question_continue"] = "Continuați?";
    messages["examine_presetup"] = "Verificarea sistemului înainte de instalare";
    messages["examine_postsetup"] = "Verificarea sistemului după instalare";
    messages["examine_perform"] = "Se lansează verificările componentelor și ale produsului...";
    messages["releases_reporter_no_updates"] =
        "Nu există actualizări. Aveți versiunile la zi ale componentelor instalate.";
    messages["releases_reporter_list_empty"] = "Nu există versiuni de produs potrivite.";
    messages["wizard_prompt_action"] = "Selectați o acțiune";
    messages["wizard_prompt_action_or_number"] = "Selectați o acțiune sau un număr";
    messages["wizard_prompt_number"] = "Selectați un număr";
    // The three source descriptions are lower-case noun phrases, worded as the value after a label
    // and not as sentences. "serverul oficial" is set against "alt site din rețea", so the second
    // covers network sources other than the official one.
    messages["source_from_vexon"] = "serverul oficial de actualizări Vexon";
    messages["source_from_network"] = "alt site din rețea";
    messages["source_from_local"] = "suport local";
    messages["settings_page_hdr"] = "Setări avansate";
    messages["releases_page_hdr"] = "Selectați produsele de instalat și versiunile acestora";
    messages["insttypes_page_hdr"] = "Selectați tipul de instalare";
    messages["components_page_hdr"] = "Lista componentelor principale";
    // Ends with the bare particle "să", so a verb form has to follow directly; the fragments
    // beginning "instalați", "eliminați" and "deselectați" fit here. The group variant below
    // differs only in the plural "acestor componente", and both lead up to the question "Doriți să
    // faceți acest lucru?".
    messages["components_toggle_also"] =
        "Pentru a comuta starea acestei componente, trebuie de asemenea să";
    messages["components_group_toggle_also"] =
        "Pentru a comuta starea acestor componente, trebuie de asemenea să";
    messages["components_install_remove_them"] = "Doriți să faceți acest lucru?";
    messages["components_group_deny_conflict_suggestion"] =
        "Încercați în schimb să comutați componentele una câte una.";
    messages["options_page_hdr"] = "Specificarea parametrilor componentelor";
    messages["packages_page_hdr"] = "Pregătirea sistemului pentru instalarea produsului";
    messages["packages_no_reqpackages"] = "Nu trebuie instalat niciun pachet.";
    messages["install_start"] = "Aplicarea modificărilor în sistem";
    messages["checking_comps_status"] = "Se detectează componentele instalate ale produsului.";
    messages["checking_deps"] = "Se verifică dacă dependențele pachetelor sunt rezolvate.";
    messages["installling_pkgs"] = "Se instalează pachetele";
    messages["searching_need_pkgs"] = "Se caută pachetele necesare.";
    messages["cancel_uninstallation"] = "Revocarea eliminării";
    messages["download_ext_catalog_feed"] = "Se descarcă feedul catalogului de extensii...";
    messages["comps_no_options"] = "Niciuna dintre componente nu are setări de instalare.";
    // The mark takes the process that holds the lock. The user is given two ways out, and waiting
    // comes first because stopping ends work that may be in progress.
    messages["status_locked_holder"] =
        "Blocarea este deținută de procesul %s. Așteptați să se termine („deckwright --query-status” arată ce face) sau rulați „deckwright stop” pentru a-l opri.";
    // A separate text for the web wizard, because waiting would not help here: the wizard holds
    // the lock while installing nothing and goes on doing so until someone finishes or leaves it.
    // The advice is therefore to close it, in the browser or by the stop command.
    messages["status_locked_holder_web"] =
        "Blocarea este deținută de expertul web (procesul %s), care nu instalează nimic acum. Finalizați-l sau ieșiți din el în browser ori rulați „deckwright stop” pentru a-l închide.";
    // Lets the user compare the fingerprint with the one the browser shows before accepting a
    // certificate that the browser does not recognise. Naming SHA-256 matters, since browsers may
    // list fingerprints by more than one algorithm.
    messages["webinterface_certificate_fingerprint"] =
        "  Amprenta SHA-256 a certificatului interfeței web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon nu poate fi instalat pe Windows pentru calculatoare personale. Descărcați și rulați "
        "Vexon Installer pe un server fizic sau virtual cu un sistem de operare Windows Server "
        "acceptat. Lista sistemelor de operare Windows Server acceptate se găsește în politica "
        "privind ciclul de viață Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Adăugare/eliminare componente";
    messages["releases_install_latest_update"] =
        "Instalează cea mai recentă actualizare disponibilă";
    messages["usage_opt_list_sources"] =
        "Afișează configurația managerului de pachete al sistemului";
    // The first mark is the feed in the old format and the second the one used in its place. Both
    // are filled from left to right, so exchanging them would announce the wrong feed as the
    // replacement.
    messages["old_format_api_ext_catalog_feed"] =
        "Fluxul %s al catalogului de extensii are formatul vechi, în locul lui va fi folosit "
        "formatul nou %s";
    // The subjects are single lines without a final period or line end, as a mail header needs.
    // Subject and body of each outcome take the same single value, the place where the panel runs,
    // so both can be filled from one variable.
    messages["email_notification_subject_ok"] = "Panoul de pe %s a fost actualizat cu succes";
    messages["email_notification_subject_err"] =
        "Au apărut erori la actualizarea panoului de pe %s";
    // Repeats the subject as a full sentence and then says that the log is attached, so the mail
    // has to be sent with the log file for the text to hold. The error variant below promises the
    // same attachment.
    messages["email_notification_body_ok"] =
        "Panoul de pe %s a fost actualizat cu succes. Fișierul jurnal se află în atașament.";
    messages["email_notification_body_err"] =
        "Au apărut erori la actualizarea panoului de pe %s. Fișierul jurnal se află în atașament.";
    messages["downloading_pkgs"] = "Se descarcă fișierele pachetelor";
    // The status labels end with a space because a value or message follows. This one has a colon
    // and leads into the reason, whereas the next closes its sentence with a period, so what comes
    // after it starts a new sentence.
    messages["status_label_failed"] = "Deckwright a eșuat: ";
    messages["status_label_finished"] = "Deckwright s-a încheiat. ";
    messages["status_label_overall"] = "Progres general: ";
    messages["status_label_step"] = "Pasul curent: ";
}
