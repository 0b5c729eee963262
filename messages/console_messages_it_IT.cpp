/*
 * Fills the map passed in with Italian texts, one assignment per message key; nothing is computed
 * or read back, so the order of the assignments carries no meaning. A text reaches the user in one
 * of three forms: as it stands, with slots to be filled in, or as a fragment that the surrounding
 * output completes, often marked by a leading or trailing space. Slots come in two kinds, plain %s
 * taken in order and numbered %1%, %2%, %3%. Key spelling, slots and edge blanks therefore have to
 * match what the printing code expects.
 */
#include "messages/MessageSets.h"

// Italian console messages: the help pages, progress, status and report lines
// and the console wizard. Option names, command words, example command lines,
// the legend letters and the Y/N answers stay as the program reads them.
void fill_console_messages_it_IT(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Usage: installer [OPZIONI]\n"
        "\n"
        "Esegui Vexon Installer senza opzioni per avviarlo come procedura guidata\n"
        "interattiva.\n"
        "\n";
    // The quoted pieces up to the semicolon form one string, joined by the compiler without any
    // separator, so each printed row has to end in its own \n. The option pages are wrapped by
    // hand: an Italian wording that grows has to be broken into rows again here. The empty row at
    // the end leaves a gap before whatever is printed next.
    messages["usage_download"] =
        " Opzioni di download:\n"
        "\n"
        "    --source <URL o percorso assoluto>\n"
        "                         L'origine dell'installazione: l'URL di un mirror dei\n"
        "                         pacchetti del prodotto, oppure il percorso assoluto di\n"
        "                         una directory locale che ne contiene una copia (la\n"
        "                         directory con il file products.inf3 di primo livello).\n"
        "                         Esempi:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <directory>\n"
        "                         La directory in cui vengono salvati i file scaricati.\n"
        "                         Per impostazione predefinita, la directory quindarel\n"
        "                         nella tua directory home.\n"
        "\n"
        "    --download-retry-count <numero>\n"
        "                         Quante volte viene ritentato un download non riuscito\n"
        "                         (3 per impostazione predefinita).\n"
        "\n";
    // Descriptions start after 25 characters, and an option shares their row only if at least two
    // blanks are left between them. "--proxy-host <host>" has 19 characters, and 4 + 19 = 23
    // leaves two. "--proxy-port <porta>" has 20, which would leave one, so its description starts
    // on the next row. Translating a value name in angle brackets can therefore move an option
    // from one form to the other.
    messages["usage_proxy"] =
        " Opzioni del server proxy:\n"
        "\n"
        "    --proxy-host <host>  Il nome di dominio o l'indirizzo IP del server proxy\n"
        "                         attraverso il quale vengono scaricati i file.\n"
        "\n"
        "    --proxy-port <porta>\n"
        "                         La porta del server proxy (3128 per impostazione\n"
        "                         predefinita).\n"
        "\n"
        "    --proxy-user <utente>\n"
        "                         Il nome utente per l'autenticazione sul server proxy.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         La password per l'autenticazione sul server proxy.\n"
        "\n";
    // The order rule stated here concerns the command line itself: the product comes first, then
    // its release, as in --select-product-id X --select-release-latest. The levels after --tier
    // are joined by commas without blanks, because a blank would end the argument in a shell. The
    // default levels stable,release,current are literal values, not prose.
    messages["usage_selectors"] =
        " Opzioni per selezionare un prodotto e la sua versione:\n"
        "\n"
        "    --select-product-id <id-prodotto>\n"
        "                         Seleziona il prodotto a cui si applicano le opzioni che\n"
        "                         lo seguono. L'ordine conta: l'opzione deve precedere\n"
        "                         --select-release-id, --select-release-latest e\n"
        "                         --select-release-current.\n"
        "\n"
        "    --select-release-id <id-release>\n"
        "                         Seleziona la release del prodotto con l'ID indicato.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Seleziona l'ultima release disponibile del prodotto.\n"
        "\n"
        "    --select-release-current\n"
        "                         Seleziona la release installata del prodotto.\n"
        "\n"
        "    --tier <livelli>     Mostra solo le release dei livelli indicati. Separa più\n"
        "                         livelli con virgole, ad esempio: stable,testing. Per\n"
        "                         impostazione predefinita vengono mostrate solo le\n"
        "                         ultime versioni dei livelli stable,release,current e la\n"
        "                         versione installata.\n"
        "\n"
        "    --all-versions       Mostra tutte le versioni dei prodotti, qualunque sia il\n"
        "                         loro livello.\n"
        "\n";
    // Two ways of choosing components are described. A type brings a predefined set in one go,
    // while --install-component names one component and is repeated for more. In --set-option the
    // name and the value are one argument joined by an equals sign, so only the words inside the
    // angle brackets are translated.
    messages["usage_install"] =
        " Opzioni di installazione di prodotti e componenti:\n"
        "\n"
        "    --installation-type <tipologia>\n"
        "                         Installa la release selezionata con la tipologia\n"
        "                         d'installazione indicata (un insieme predefinito di\n"
        "                         componenti). Usa --show-installation-types per\n"
        "                         elencare le tipologie.\n"
        "\n"
        "    --install-component <id-componente>\n"
        "                         Installa il componente indicato. Ripeti l'opzione per\n"
        "                         installare più componenti.\n"
        "\n"
        "    --set-option <nome_impostazione>=<valore_impostazione>\n"
        "                         Imposta al valore indicato un'impostazione di un\n"
        "                         componente del prodotto selezionato.\n"
        "\n";
    // --remove-everything takes no value: it acts on the product chosen with the selection options
    // of the earlier page, which is why the text speaks of the selected product.
    messages["usage_remove"] =
        " Opzioni di rimozione di prodotti e componenti:\n"
        "\n"
        "    --remove-component <id-componente>\n"
        "                         Rimuove il componente indicato. Ripeti l'opzione per\n"
        "                         rimuovere più componenti.\n"
        "\n"
        "    --remove-everything  Rimuove il prodotto selezionato con tutti i suoi\n"
        "                         componenti.\n"
        "\n";
    // One option covers two operations, and the selected release decides between them: the
    // installed components are updated, or they are upgraded to that release. Italian keeps
    // "upgrade" as a word of its own because "aggiornamento" already stands for the update.
    messages["usage_upgrade"] =
        " Opzioni per l'aggiornamento e l'upgrade di un prodotto:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Aggiorna i componenti installati del prodotto\n"
        "                         selezionato, oppure ne esegue l'upgrade alla release\n"
        "                         selezionata.\n"
        "\n";
    messages["usage_no_warn"] =
        " Opzioni per sopprimere gli avvisi:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Non esegue le verifiche dei componenti e del prodotto\n"
        "                         prima dell'installazione.\n"
        "\n";
    // The marks [I], [U] and [R] are output of the program and do not follow the Italian verbs: an
    // updated package is shown as [U] although the text says "aggiornati". The word
    // "rispettivamente" ties the marks to the verbs by position, so both lists have to keep the
    // same order.
    messages["usage_list"] =
        " Opzioni per elencare le entità disponibili nell'origine dell'installazione:\n"
        "\n"
        "    --show-releases      Mostra le ultime release dei prodotti disponibili per\n"
        "                         l'installazione.\n"
        "\n"
        "    --show-all-releases  Mostra tutti i prodotti e le loro release presenti\n"
        "                         nell'origine dell'installazione.\n"
        "\n"
        "    --show-os-list       Mostra i sistemi operativi supportati dalla release\n"
        "                         selezionata.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Mostra le tipologie d'installazione della release\n"
        "                         selezionata.\n"
        "\n"
        "    --show-components    Mostra i componenti della release selezionata e il loro\n"
        "                         stato.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Mostra i componenti installati che possono essere\n"
        "                         aggiornati o sottoposti a upgrade.\n"
        "\n"
        "    --show-options       Mostra anche le impostazioni di ogni componente. Usala\n"
        "                         solo con --show-components o\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Non installa nulla: mostra i pacchetti che verrebbero\n"
        "                         installati, aggiornati o rimossi, contrassegnati\n"
        "                         rispettivamente con [I], [U] e [R].\n"
        "\n";
    // Two promises to calling scripts are made here. With XML output the exit code is zero even
    // after a failure, so the document has to be read to learn the result. For --query-status the
    // code is 0 whether or not another run holds the lock, so the answer lies in the text. "BUSY:"
    // and "query_busy" are literal output that scripts compare, and translating them here would
    // describe words the program does not print.
    messages["usage_automation"] =
        " Opzioni per interagire con altro software e automatizzare gli aggiornamenti:\n"
        "\n"
        "    --enable-xml-output  Stampa risultati ed errori in formato XML. In questa\n"
        "                         modalità il codice di uscita è sempre zero: gli errori\n"
        "                         sono riportati nell'output XML.\n"
        "\n"
        "    --query-status       Indica se Vexon Installer è in esecuzione: finché un'altra\n"
        "                         esecuzione detiene il blocco risponde \"BUSY:\" (con\n"
        "                         --enable-xml-output, lo stato \"query_busy\"), altrimenti\n"
        "                         come è terminata l'ultima esecuzione. Il codice di\n"
        "                         uscita è 0 in entrambi i casi.\n"
        "\n"
        "    --check-updates      Verifica se sono disponibili aggiornamenti per i\n"
        "                         prodotti installati.\n"
        "\n"
        "    --no-daemon          Con --enable-xml-output, mantiene l'installazione in\n"
        "                         primo piano invece di eseguirla in background.\n"
        "\n";
    // The certificate option expects one file with both the certificate and its private key. The
    // last option prints a link that stands in for the root password and works once, hence the
    // advice to keep it private until it has been used.
    messages["usage_web"] =
        " Opzioni dell'interfaccia web:\n"
        "\n"
        "    --web-interface      Avvia la procedura guidata di installazione via web.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         Il file con il certificato SSL e la relativa chiave\n"
        "                         privata che proteggono le connessioni alla procedura\n"
        "                         guidata via web.\n"
        "\n"
        "    --without-ssl        Offre la procedura guidata via web su HTTP semplice,\n"
        "                         senza crittografia. Le password che le vengono inviate\n"
        "                         possono quindi essere intercettate.\n"
        "\n"
        "    --service-mode       Avvia la procedura guidata via web in background e\n"
        "                         stampa il link che la apre senza la password di root.\n"
        "                         Il link funziona una sola volta: non condividerlo\n"
        "                         finché non lo hai usato.\n"
        "\n";
    // Each option replaces one detected property and leaves the others as detected. The quoted
    // values 'dedicated' and 'vb' are typed by the user as they are, so they stay out of the
    // translation.
    messages["usage_override"] =
        " Opzioni per sostituire l'ambiente del sistema operativo rilevato:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Usa il nome del sistema operativo indicato invece di\n"
        "                         quello rilevato.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Usa il produttore del sistema operativo indicato invece\n"
        "                         di quello rilevato.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Usa la versione del sistema operativo indicata invece\n"
        "                         di quella rilevata.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Usa l'architettura indicata invece di quella rilevata.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Usa l'ambiente indicato invece di quello rilevato:\n"
        "                         'dedicated' o 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Opzioni dell'interfaccia utente interattiva da console:\n"
        "\n"
        "    --no-clear           Non cancella lo schermo tra le pagine della procedura\n"
        "                         guidata da console.\n"
        "\n";
    // The choice outlasts the current run: after --disable-feedback, later runs without either
    // option still send no reports. The sentence about later operations is needed in both entries,
    // since a reader may look up just one of them.
    messages["usage_feedback"] =
        " Opzioni di controllo del feedback:\n"
        "\n"
        "    --enable-feedback    Consente a Vexon Installer di inviare segnalazioni sui\n"
        "                         problemi di installazione e di aggiornamento. La scelta\n"
        "                         vale per tutte le operazioni successive.\n"
        "\n"
        "    --disable-feedback   Impedisce a Vexon Installer di inviare segnalazioni sui\n"
        "                         problemi. La scelta vale per tutte le operazioni\n"
        "                         successive.\n"
        "\n";
    // The two log options differ in what happens to the file: --truncate-log empties the existing
    // one at each start, while --separate-log starts a new one.
    messages["usage_logging"] =
        " Opzioni di controllo del registro:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Invia il registro all'indirizzo email indicato al\n"
        "                         termine dell'esecuzione di Vexon Installer.\n"
        "\n"
        "    --truncate-log       Svuota il file di registro a ogni avvio di Vexon\n"
        "                         Installer.\n"
        "\n"
        "    --separate-log       Scrive un nuovo file di registro a ogni avvio di Vexon\n"
        "                         Installer.\n"
        "\n"
        "    --debug              Scrive nel registro informazioni di debug dettagliate.\n"
        "\n";
    messages["usage_help"] =
        " Opzioni per ottenere informazioni su Vexon Installer:\n"
        "\n"
        "    --version            Mostra la versione di Vexon Installer.\n"
        "\n"
        "    --usage, --help      Mostra i comandi dell'interfaccia a comandi.\n"
        "\n"
        "    --help-options       Mostra questa pagina di aiuto.\n"
        "\n";
    // These options are still accepted, but they do not behave alike: the first has no effect,
    // while --install-everything still installs the components and points to its replacement. That
    // sets this page apart from the next one, whose options are ignored.
    messages["usage_obsolete"] =
        " Opzioni obsolete:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Accettata per compatibilità; non ha alcun effetto.\n"
        "\n"
        "    --install-everything\n"
        "                         Installa tutti i componenti della release selezionata.\n"
        "                         Usa invece --installation-type.\n"
        "\n";
    // The verbs are in the imperfect ("Impostava", "Saltava") because they tell what an option
    // used to do, followed by the note that it is now accepted and ignored. A present tense would
    // promise an effect that the same entry denies.
    messages["usage_deprecated"] =
        " Opzioni deprecate e ignorate:\n"
        "\n"
        "    --source-type        Impostava il tipo di origine dell'installazione.\n"
        "                         Accettata e ignorata: il tipo deriva da --source.\n"
        "\n"
        "    --no-space-check     Saltava la verifica dello spazio libero su disco.\n"
        "                         Accettata e ignorata.\n"
        "\n"
        "    --add-source         Aggiungeva un'ulteriore origine dei pacchetti.\n"
        "                         Accettata e ignorata.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Elencava i tipi delle ulteriori origini dei pacchetti.\n"
        "                         Accettata e ignorata.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Elencava le ulteriori origini dei pacchetti. Accettata\n"
        "                         e ignorata.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Consentiva l'installazione dei pacchetti del kernel.\n"
        "                         Accettata e ignorata.\n"
        "\n"
        "    --install-system-only\n"
        "                         Installava solo i pacchetti del sistema operativo.\n"
        "                         Accettata e ignorata.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Impediva l'upgrade alle nuove release principali.\n"
        "                         Accettata e ignorata.\n"
        "\n"
        "    --reinstall-patch    Installava di nuovo l'ultima patch. Accettata e\n"
        "                         ignorata.\n"
        "\n"
        "    --repatch            Installava di nuovo l'ultima patch. Accettata e\n"
        "                         ignorata.\n"
        "\n"
        "    --mirror-os          Eseguiva il mirroring delle release per un sistema\n"
        "                         operativo. Accettata e ignorata.\n"
        "\n";
    // Closes the option pages by pointing to the other interface. It ends in a single \n, without
    // the empty row that the pages above carry.
    messages["usage_end"] =
        "Consulta 'installer help' per informazioni sull'interfaccia a comandi.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Utilizzo: installer COMANDO [OPZIONI]\n"
        "\n"
        "Installa, aggiorna o esegue l’upgrade di Vexon.\n"
        "Se non viene specificato alcun comando, Vexon Installer si avvia in modalità\n"
        "interattiva.\n"
        "\n"
        "Comandi:\n"
        "    list      Mostra prodotti, release, componenti o preimpostazioni disponibili\n"
        "    list-all  Mostra tutti i prodotti e tutte le release\n"
        "    install   Installa un prodotto\n"
        "    update    Aggiorna un prodotto installato\n"
        "    add       Aggiunge componenti a un prodotto installato\n"
        "    remove    Rimuove componenti da un prodotto installato\n"
        "    upgrade   Esegue l’upgrade di un prodotto installato\n"
        "    stop      Arresta un’istanza di Vexon Installer già in esecuzione\n"
        "    version   Mostra le informazioni sulla versione di Vexon Installer\n"
        "    help      Mostra l’aiuto di un comando o elenca tutti i comandi\n"
        "\n"
        "Consulta 'installer help COMANDO' per informazioni su un comando specifico.\n"
        "Consulta 'installer --help-options' per l’interfaccia estesa a opzioni.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Utilizzo: installer ";
    // The one-sentence command descriptions have no \n at the end, unlike the example texts whose
    // keys end in _tail, so the line break after them has to come from the code that prints them.
    messages["usage_cmd_version"] = "Mostra le informazioni sulla versione di Vexon Installer.";
    messages["usage_cmd_help"] =
        "Mostra l'aiuto di un comando specificato o elenca tutti i comandi.";
    messages["usage_cmd_list_all"] =
        "Elenca tutti i prodotti e tutte le release disponibili nell'origine dell'installazione.";
    // The blank before the closing quote of the first piece is part of the sentence. Without it
    // the two pieces would join as "prodotti,release".
    messages["usage_cmd_list"] =
        "Elenca le entità disponibili per il sistema operativo attualmente installato: prodotti, "
        "release, componenti o preimpostazioni.";
    // The numbered slots follow the meaning given in the selector text further down: %1% is a
    // product ID, %2% a release version and %3% a release ID. With prod and 2.0 for the first two,
    // one example reads "list prod 2.0 --components". A number may be used several times, as %1%
    // is here, and still takes the same value. The more deeply indented rows are what the user
    // types.
    messages["usage_cmd_list_tail"] =
        "Esempi:\n"
        "  Elencare i prodotti disponibili:\n"
        "    list\n"
        "  Elencare le ultime release disponibili di Vexon con i livelli predefiniti:\n"
        "    list %1%\n"
        "  Elencare tutte le release disponibili di Vexon:\n"
        "    list %1% all\n"
        "  Mostrare l'ultima release di anteprima di Vexon (livello 'testing'):\n"
        "    list %1% testing\n"
        "  Elencare i componenti di Vexon %2% (scelto per ID prodotto e versione):\n"
        "    list %1% %2% --components\n"
        "  Elencare le preimpostazioni di Vexon %2% (scelto per ID release):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] =
        "Installa un prodotto utilizzando un insieme specifico di componenti.";
    // Here %2% comes before %1% in the text. That works because the number picks the value, not
    // the position, so the Italian sentences may be reordered freely as long as the numbers go
    // with their words.
    messages["usage_cmd_install_tail"] =
        "Esempi:\n"
        "  Installare l'insieme di componenti consigliato dell'ultima release di Vexon\n"
        "  generalmente disponibile:\n"
        "    install\n"
        "  Installare l'ultima release di anteprima disponibile di Vexon:\n"
        "    install testing\n"
        "  Installare Vexon %2% (scelto per versione):\n"
        "    install %1% %2%\n"
        "  Installare l'insieme completo dei componenti di Vexon senza il supporto Java e\n"
        "  la webmail Horde (release scelta per ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Esegue l'upgrade di un prodotto installato.";
    // A version alone does not tell which product is meant, so the first example gives product and
    // version, while the second needs just the release ID. Swapping %2% and %3% would still read
    // well but would show commands that select by the wrong thing.
    messages["usage_cmd_upgrade_tail"] =
        "Esempi:\n"
        "  Eseguire l'upgrade a Vexon %2% (scelto per ID prodotto e versione):\n"
        "    upgrade %1% %2%\n"
        "  Eseguire l'upgrade a Vexon %2% (scelto per ID release):\n"
        "    upgrade %3%\n"
        "  Eseguire l'upgrade all'ultima release stabile disponibile di Vexon:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Aggiorna un prodotto installato.";
    // Just %1% is used, once as an argument and once in the sentence that limits --panel-only to
    // that product. The words "se possibile" matter: other services may still be updated when the
    // update cannot do without it.
    messages["usage_cmd_update_tail"] =
        "Esempi:\n"
        "  Installare gli ultimi aggiornamenti per tutti i prodotti installati:\n"
        "    update\n"
        "  Aggiornare l'installazione di Vexon:\n"
        "    update %1%\n"
        "  Installare solo gli aggiornamenti di Vexon senza aggiornare, se possibile, gli\n"
        "  altri servizi gestiti da Vexon (valido solo per il prodotto '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Aggiunge componenti a un prodotto installato.";
    messages["usage_cmd_remove"] = "Rimuove componenti da un prodotto installato.";
    // States when the product may be left out: with one product installed there is nothing to
    // choose, with two or more it has to be named. PRODOTTO is the placeholder that the product
    // text below explains, so both have to use the same word.
    messages["usage_cmd_add_remove_tail"] =
        "PRODOTTO va specificato, a meno che non sia installato un solo prodotto.\n";
    // The apostrophe in "un’istanza" is the typographic one, which takes three bytes in UTF-8
    // where the plain one takes one. Widths of such texts have to be counted in characters, not in
    // bytes.
    messages["usage_cmd_stop"] = "Arresta un’istanza di Vexon Installer già in esecuzione.";
    // The four kinds of selector are lined up in two columns by blanks, so a longer Italian name
    // in the first column means shifting the other rows too. 'stable' and 'all' are words typed by
    // the user; 'all' switches the filter on levels off instead of naming a level.
    messages["usage_selector"] =
        "Ogni SELETTORE è uno dei seguenti:\n"
        "  ID del prodotto,         ad es. '%1%'\n"
        "  livello della release,   ad es. 'stable', o 'all' per non filtrare i livelli\n"
        "  versione della release,  ad es. '%2%'\n"
        "  ID della release,        ad es. '%3%'\n"
        "\n"
        "Usa il comando 'list' per verificare quali selettori sono validi.\n";
    // The three rows are equal ways of giving the same two components: the option repeated,
    // several values after one option, and one value split by commas.
    messages["usage_components"] =
        "Le opzioni che accettano COMPONENTI accettano più valori.\n"
        "Tutti i seguenti sono esempi d'uso validi:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // Uses %1% alone, with the same meaning as in the selector text, so the example product ID
    // shown in both stays the same.
    messages["usage_product"] =
        "PRODOTTO è un selettore dell'ID del prodotto, ad es. '%1%'.\n"
        "Usa il comando 'list' per verificare quali ID di prodotto sono validi.\n";
    // Ends without \n, and the blank after '-v' alla in the first piece keeps the sentence
    // together. '--verbose' and '-v' are two spellings of one option.
    messages["usage_verbose"] =
        "Per vedere la lista completa delle opzioni disponibili, aggiungi '--verbose' o '-v' alla "
        "riga di comando.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opzioni del comando";
    // The group headings are bare titles without colon, indent or line break, so any such
    // decoration is left to the code that prints them and should not be added in one language.
    messages["usage_hdr_general_opts"] = "Opzioni generali";
    messages["usage_hdr_download_opts"] = "Opzioni di download";
    messages["usage_hdr_proxy_opts"] = "Opzioni del proxy";
    messages["usage_hdr_skip_opts"] = "Opzioni per disattivare alcuni comportamenti";
    messages["usage_hdr_env_opts"] =
        "Opzioni per sostituire l'ambiente del sistema operativo rilevato";
    // From here on, the descriptions of single options are running text without \n or indent,
    // unlike the hand-wrapped option pages above. Any wrapping to the screen has to happen at
    // output, so a row break put in here would end up in the middle of a wrapped paragraph. Pieces
    // split for source width need their blank at the joint.
    messages["usage_opt_source"] =
        "Origine dell'installazione: l'URL di un mirror o il percorso assoluto di una directory "
        "che contiene il file products.inf3 di primo livello";
    messages["usage_opt_target"] = "Directory in cui salvare i file temporanei scaricati";
    messages["usage_opt_tries"] = "Numero massimo di tentativi per le operazioni di download";
    messages["usage_opt_ext"] = "URL dell'endpoint del catalogo delle estensioni di Vexon";
    messages["usage_opt_proxy_host"] = "Nome di dominio o indirizzo IP del server proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Numero di porta del server proxy";
    messages["usage_opt_proxy_user"] = "Nome utente del server proxy";
    messages["usage_opt_proxy_pass"] = "Password dell'utente del server proxy";
    // Options that switch something off are worded with "Non" in front, so the text says what will
    // not happen when the option is given, not what happens by default.
    messages["usage_opt_skip_examine"] =
        "Non esegue gli script di convalida dell'ambiente e dello stato del prodotto";
    messages["usage_opt_skip_gpg"] = "Non verifica le firme GPG dei pacchetti";
    messages["usage_opt_skip_cleanup"] = "Non ripulisce gli archivi dei pacchetti all'uscita";
    messages["usage_opt_no_self_upgrade"] =
        "Non consente a Vexon Installer di aggiornarsi o di tornare da solo a una versione "
        "precedente";
    messages["usage_opt_help"] = "Mostra questo messaggio di aiuto";
    // Repeats the promise of the option page about XML mode: the exit code is zero even on
    // failure, and errors are found in the XML. The two texts describe the same behaviour and have
    // to be changed together.
    messages["usage_opt_xml"] =
        "Formatta l'output come XML. In questa modalità il codice di uscita è sempre zero e tutti "
        "gli errori sono riportati nell'XML";
    // Describes two flows. With the option, the change runs in the foreground and the document
    // reports its result. Without it, an XML run first reports that the change has started and
    // then goes on in the background, so the first document says nothing about success and the
    // quoted status command has to be used to follow it.
    messages["usage_opt_no_daemon"] =
        "Con --xml, esegue una modifica in primo piano e ne riporta l'esito. Senza questa opzione, una modifica con --xml prosegue in background dopo che il suo documento ne ha indicato l'avvio; seguila con 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Porta al massimo il livello di dettaglio del file di registro";
    messages["usage_opt_truncate_log"] =
        "Svuota il file di registro a ogni avvio di Vexon Installer";
    messages["usage_opt_separate_log"] =
        "Usa un nuovo file di registro a ogni avvio di Vexon Installer";
    messages["usage_opt_email"] =
        "Indirizzo email a cui inviare il rapporto al termine dell'esecuzione di Vexon Installer";
    messages["usage_opt_verbose"] = "Rende più dettagliato il messaggio di aiuto";
    // The result is meant to be read by a program, so this option replaces the help text of a
    // command instead of adding to it.
    messages["usage_opt_completion"] =
        "Produce la lista delle opzioni in un formato leggibile da un programma invece del "
        "messaggio di aiuto di un comando";
    messages["usage_opt_override_os_name"] = "Sostituisce il nome del sistema operativo rilevato";
    messages["usage_opt_override_os_vendor"] =
        "Sostituisce il produttore del sistema operativo rilevato";
    messages["usage_opt_override_os_version"] =
        "Sostituisce la versione del sistema operativo rilevato";
    messages["usage_opt_override_os_arch"] =
        "Sostituisce l'architettura del sistema operativo rilevato";
    // The values in quotes are the same two that the option page lists for --override-environment,
    // and are typed as shown.
    messages["usage_opt_override_env"] =
        "Sostituisce l'ambiente rilevato (valori possibili: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Mostra i nomi delle preimpostazioni di installazione disponibili";
    messages["usage_opt_list_components"] =
        "Mostra i componenti disponibili e il loro stato di installazione";
    messages["usage_opt_list_options"] =
        "Mostra le impostazioni di installazione disponibili per ogni componente";
    // The marks and the verbs are paired by order, as on the option page: installed [I], updated
    // [U], removed [R]. Nothing is changed in this mode, which is why the verbs stand in the
    // future tense.
    messages["usage_opt_dry_run"] =
        "Non esegue realmente l'operazione. Mostra invece i pacchetti che verranno installati, "
        "aggiornati o rimossi, contrassegnati rispettivamente con [I], [U] e [R]";
    // Sends the reader to the command that prints the valid names, so '--presets' has to match the
    // option shown in the examples of the list command.
    messages["usage_opt_install_preset"] =
        "Installa un insieme predefinito di componenti. Usa il comando 'list' con l'opzione "
        "'--presets' per verificare le preimpostazioni disponibili";
    // This text and the next one adjust a preset, they do not replace it. With a preset of A, B
    // and C, adding D and taking out B leaves A, C and D.
    messages["usage_opt_install_with"] = "Aggiunge componenti alla preimpostazione selezionata";
    messages["usage_opt_install_without"] = "Toglie componenti dalla preimpostazione selezionata";
    messages["usage_opt_install_components"] = "Installa i componenti specificati";
    messages["usage_opt_install_options"] =
        "Modifica le impostazioni dei componenti del prodotto. Usa il comando 'list' con "
        "l'opzione '--options' per verificare le impostazioni disponibili";
    messages["usage_opt_update_panel_only"] =
        "Aggiorna solo i pacchetti di Vexon; se possibile, non aggiorna i servizi di terze parti";
    // One sentence serves both adding and removing, so it has to name both actions; the command on
    // the line decides which one applies.
    messages["usage_opt_addremove_components"] = "Aggiunge o rimuove i componenti specificati";
    // The warning in brackets is the point of this text: stopping in the middle of package changes
    // can leave the system half changed, which is why this behaviour has to be asked for by an
    // option of its own.
    messages["usage_opt_stop_terminate"] =
        "Termina il prima possibile l’istanza di Vexon Installer in esecuzione, anche se è già in "
        "corso un’installazione, un aggiornamento o un upgrade (ATTENZIONE: il sistema potrebbe "
        "rimanere in uno stato incoerente)";

    // Downloads and progress
    messages["download_file"] = "Download in corso del file ";
    // Position first, total second: with 3 and 12 it gives "(3 di 12) ". The trailing blank
    // separates it from the text that follows on the same row.
    messages["download_total_progress"] = "(%s di %s) ";
    // The mirror case of the counter above: here the blank is in front, because the text is added
    // after something already printed. The attempt comes first, the limit second.
    messages["download_retry_progress"] = " (tentativo %s di %s)";
    // The first slot takes the error, the second the waiting time in seconds. The full stop is
    // already here, so an error text that brings its own would show two.
    messages["download_retry"] = "%s. Nuovo tentativo tra %s secondi...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "La convalida dei componenti e del prodotto ha rilevato almeno un problema importante:";
    messages["examine_post_results"] = "Risultati della verifica dei componenti e del prodotto:";
    // Names the risk but asks nothing, so the question itself has to come from another text. It
    // ends in \n, which puts that question on a row of its own.
    messages["examine_skip_yesno"] =
        "Proseguire con l'installazione o l'upgrade senza risolvere i problemi\n"
        "rilevati può danneggiare i tuoi dati.\n";
    // The blank after the dots leaves the row open for a closing word. The next text does the
    // same.
    messages["check_system_packages"] = "Verifica dei pacchetti installati in corso... ";
    messages["read_system_packages"] =
        "Recupero delle informazioni sui pacchetti installati in corso... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer non è in esecuzione.";
    // This one says that another update process stands in the way, while the text above reports
    // that nothing is running and the "busy" text below that a second instance is active. Three
    // states, three keys.
    messages["status_locked_by_another"] =
        "L'operazione di aggiornamento è stata bloccata da un altro processo di aggiornamento.";
    messages["status_daemon_launched"] = "Il daemon di Vexon Installer è stato avviato.";
    messages["status_busy"] = "Un'altra istanza di Vexon Installer è già in esecuzione.";
    // Names a fixed command for finishing the work. The variant below takes the command through
    // its slot, for cases where another command line is the right one.
    messages["status_installation_cut"] =
        "L'ultima installazione non è stata completata. Eseguire 'deckwright update' per completarla.";
    messages["status_installation_cut_by"] =
        "L'ultima installazione non è stata completata. Eseguire '%s' per completarla.";
    // The slot holds the interrupted job, shown in quotes. The text announces that the present run
    // does more than it was asked for: it finishes the old job together with its own change.
    messages["cut_job_finished_too"] =
        "Un'esecuzione precedente è stata interrotta prima della fine ('%s'): questa esecuzione completa quel lavoro insieme alla propria modifica.";
    // Three slots in fixed order: the unfinished job, what the source lacks, and the command that
    // finishes as much as this source allows. With plain %s the order in the sentence is the order
    // of the values, so the clauses cannot be swapped in translation without mixing up job and
    // command.
    messages["cut_job_unfinishable"] =
        "L'ultima installazione non è terminata e il suo lavoro ('%s') non può essere completato da questa sorgente, che non offre %s. Indicare con --source una sorgente che lo offra. Eseguire '%s' per completarla per quanto questa sorgente consente.";
    // Same message without the closing command, so it takes two values instead of three. Whoever
    // picks between the two texts also has to pick the matching number of values.
    messages["cut_job_unfinishable_elsewhere"] =
        "L'ultima installazione non è terminata e il suo lavoro ('%s') non può essere completato da questa sorgente, che non offre %s. Indicare con --source una sorgente che lo offra.";
    // The first two slots take the record that could not be read and the reason. The last one
    // stands directly after the full stop, so any text put there has to bring its own leading
    // blank. The middle part tells the user how to get out of this state: repeat the original
    // command with its release and components, since commands that do not name them are refused.
    messages["cut_record_unreadable"] =
        "L'ultima installazione non è terminata e la registrazione del suo lavoro (%s) non può essere letta: %s. Completare quel lavoro con il comando che lo ha avviato, indicandone release e componenti (install, upgrade, add o remove); fino ad allora un comando che non li indica viene rifiutato.%s";
    // Reports what the package database shows, unfinished packages first and installed releases
    // second. It is evidence about the old job, not the job itself.
    messages["cut_record_found"] =
        "Il database dei pacchetti mostra pacchetti non completati: %s; release installate: %s.";
    // The condition "se era quello il lavoro" has to survive any rewording: the command is a guess
    // at what the interrupted job was, and the user has to confirm it by running it.
    messages["cut_record_likely"] =
        "Eseguire '%s' per completarla se era quello il lavoro.";
    // Present tense, for the time while the stop is still waiting. Packages already being changed
    // and their post-install actions are finished first, so the program goes on for a while after
    // the request.
    messages["stop_held"] =
        "Arresto richiesto: prima terminano il passaggio dei pacchetti e le azioni post-installazione";
    // Past tense counterpart of the text above, for use once the post-install actions are over.
    messages["stop_was_held"] =
        "È stato richiesto un arresto durante il passaggio dei pacchetti, trattenuto fino al termine delle azioni post-installazione.";
    // Tells the user that the changes are in place although the run was stopped, so the stop is
    // not taken for a rollback.
    messages["stop_after_changes"] =
        "Le modifiche sono state applicate; l'arresto ha avuto effetto dopo di esse.";
    // The error_sys_ texts describe the state the system was left in, from merely incomplete
    // through doubtful to possibly broken, then unchanged. Their wording carries the severity, so
    // the "Attenzione!" in the two stronger ones should not spread to this one.
    messages["error_sys_stable"] = "Non tutti i pacchetti sono stati installati.";
    messages["error_sys_unsure"] =
        "Attenzione! Non tutti i pacchetti sono stati installati.\n"
        "Verifica che i servizi del sistema funzionino correttamente.";
    messages["error_sys_broken"] = "Attenzione! Il tuo software potrebbe non funzionare.";
    messages["error_sys_unchanged"] = "Nessun pacchetto è stato modificato.";
    // A narrower case than "no package was changed": the bootstrapper named in the slot did get
    // installed, so the text above would be untrue here.
    messages["error_sys_only_bootstrapper"] =
        "È stato installato solo il bootstrapper (%s); nessun altro pacchetto è stato modificato.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Prova a installare di nuovo i pacchetti più tardi.";
    // The three error_supp_ texts differ in how far they send the user: this one says to fix the
    // problem and try again, the next adds the support page to the same advice, and the last gives
    // the support page alone.
    messages["error_supp_none"] =
        "Risolvi questo problema e prova di nuovo a installare i pacchetti.";
    messages["error_supp_maybe"] =
        "Risolvi questo problema e prova di nuovo a installare i pacchetti.\n"
        "Visita https://support.example.com/vexon/ per cercare una soluzione.";
    messages["error_supp_need"] =
        "Visita https://support.example.com/vexon/ per cercare una soluzione.";

    // Console wizard
    messages["wizard_current_settings"] = "Impostazioni attuali:";
    // Italian "sì" would suggest the letter S, so the hint spells out which letter stands for
    // which answer. A user who typed S learns here what to type instead.
    messages["yesno_retry"] = "Digita Y per sì o N per no";
    messages["message_press_enter"] = "(premi Invio per continuare)";
    // Both conditions have to hold: the latest version is installed and so are the selected
    // components. A missing component would still give the installation something to do.
    messages["components_allready_installed"] =
        "Hai già installato l'ultima versione dei prodotti e tutti i componenti selezionati. "
        "L'installazione non proseguirà.";
    // Four values in order: the product, its newer version, and the two arguments of the command
    // at the end. Because %s does not allow a value to be used twice, product and version have to
    // be passed again for the command, which takes them in the order shown in the help of
    // 'upgrade'.
    messages["update_newer_release_offered"] =
        "È disponibile una versione più recente del prodotto '%s': %s. Il comando 'update' resta "
        "all'interno della versione installata; per eseguire l'aggiornamento alla nuova "
        "versione, eseguire il comando 'upgrade': upgrade %s %s";
    messages["wizard_legend_header"] = "Azioni disponibili:";
    // The letter in brackets is what the user types, and it does not match the Italian initial.
    // "Avanti" starts with A, but typing A selects everything, as a later entry shows, so the
    // bracketed letter has to stay visible in front of the words.
    messages["wizard_legend_f_forward"] = "(F) Avanti";
    messages["wizard_legend_b_back"] = "(B) Indietro";
    messages["wizard_legend_q_quit"] = "(Q) Annulla installazione";
    // The letter S is also used by the entry that shows the package list. The two belong on
    // different pages, since one legend with both would leave the letter without a clear meaning.
    messages["wizard_legend_s_advanced_settings"] = "(S) Mostra impostazioni avanzate";
    messages["wizard_legend_a_select_all"] = "(A) Seleziona tutto";
    messages["wizard_legend_d_deselect_all"] = "(D) Deseleziona tutto";
    // One of three entries on F, all moving forward. This one asks for the parameters of all
    // components, the next asks for none, and the U entry asks just for those still undefined. The
    // wording has to keep that difference, because the letter alone does not show it.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Avanti e specifica i parametri di tutti i componenti";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Avanti senza specificare i parametri";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Avanti e specifica solo i parametri non definiti";
    // Going back over parameters comes in two sizes: this entry reopens them for all components,
    // while the other R entry reopens just the values entered last.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Ridefinisci i parametri di tutti i componenti";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Ridefinisci i valori appena inseriti";
    messages["wizard_legend_s_show_packages"] = "(S) Mostra la lista dei pacchetti";
    messages["wizard_legend_v_view_page"] = "(V) Visualizza l'intera pagina";
    // Shown after an input that matched nothing. The three retry texts differ in what the page
    // accepts: a letter, a number or a letter, or a number alone.
    messages["wizard_prompt_action_retry"] = "Digita uno dei caratteri della legenda qui sopra";
    messages["wizard_prompt_action_or_number_retry"] =
        "Digita un numero o il carattere di un'azione della legenda qui sopra";
    messages["wizard_prompt_number_retry"] =
        "Digita un numero della lista qui sopra per selezionare un elemento";
    messages["hello_page_hdr"] =
        "La procedura guidata di installazione e upgrade di Vexon ti guiderà\n"
        "nel processo di installazione o di upgrade.";
    // The bullets and their continuation rows are aligned by hand: a text row starts with two
    // blanks where the row above has the star and a blank.
    messages["hello_page_body"] =
        "------ IMPORTANTE ------\n"
        "\n"
        "* Le nuove installazioni di prodotti vanno eseguite solo su server puliti.\n"
        "\n"
        "* Prima dell'upgrade di Vexon, assicurati di eseguire il backup dei dati.\n"
        "\n"
        "* Utilizzando questa procedura guidata accetti i termini e le condizioni\n"
        "  descritti all'indirizzo https://www.example.com/vexon/terms/ e quelli del\n"
        "  Contratto di licenza con l'utente finale di Trelmax.\n";
    // The labels here and in the next rows begin with a blank as indent, and those awaiting a
    // value end with one, so the value can be added directly after them.
    messages["source_product_source"] = " Installa i prodotti da: ";
    messages["source_target_dir"] = " Salva i file scaricati in: ";
    messages["proxy_no_proxy"] = " Non usare il proxy.";
    // The hint in brackets tells the form of the value that follows, host and port joined by a
    // colon. The text two rows down takes a user name in the same way.
    messages["proxy_proxy_host"] = " Usa il proxy su (host:porta) ";
    messages["proxy_no_auth"] = " Non usare l'autenticazione del proxy";
    messages["proxy_auth"] = " Autenticati sul proxy come utente ";
    messages["settings_download_retries"] = " Numero massimo di tentativi durante il download: ";
    // A table of three columns held together by blanks and bars. The longest row sets the width: "
    // --download-retry-count <N> " is 1 + 26 + 1 = 28 characters, and the same option in the
    // configuration column fills 28 as well. Translated value names have to be padded to that
    // width or the bars no longer line up. The names in capitals are keys of the configuration
    // file and have to stay as they are.
    messages["settings_page_body"] =
        "Queste impostazioni (la posizione dei pacchetti di distribuzione del prodotto,\n"
        "la directory dei file scaricati, le impostazioni del proxy e del download)\n"
        "possono essere specificate tramite gli argomenti della riga di comando oppure\n"
        "tramite il file di configurazione.\n"
        "\n"
        " Riga di comando            | File di configurazione     | Descrizione\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL o percorso>  | SOURCE = <URL o percorso>  | origine\n"
        " --target <dir>             | TARGET = <dir>             | directory download\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | dominio o IP proxy\n"
        " --proxy-port <porta>       | PROXY_PORT = <porta>       | porta del proxy\n"
        " --proxy-user <utente>      | PROXY_USER = <utente>      | utente del proxy\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | password utente proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | tentativi download\n"
        "\n"
        "Per modificare queste impostazioni devi uscire dal programma di installazione e\n"
        "avviarlo con le nuove impostazioni. Per i dettagli sulle opzioni della riga di\n"
        "comando, esegui l'installer con l'opzione '--help-options'.\n";
    messages["settings_page_cfg"] = "Posizione del file di configurazione dell'installer: ";
    // Starts with "Ciò", so it needs an error printed before it to refer to. The closing question
    // is about viewing the settings alone: whatever the answer, the text has already said that the
    // program will close.
    messages["question_show_settings"] =
        "Ciò può essere causato da un problema dell'origine dell'installazione, della "
        "connessione o delle impostazioni dell'installer.\n"
        "L'installer verrà chiuso a causa di un errore irreversibile.\n"
        "Vuoi visualizzare le impostazioni attuali dell'installer e come modificarle?";
    messages["releases_page_body"] = "Sono disponibili le seguenti versioni dei prodotti:";
    // The slot stands inside escaped quotes and takes the name of the system. The message explains
    // why the run ends, then sends the user to the release notes for the supported systems.
    messages["releases_no_avail"] =
        "L'installazione non proseguirà perché il tuo sistema operativo\n"
        "\"%s\" non è supportato.\n"
        "\n"
        "Consulta le note di rilascio di Vexon per la lista completa\n"
        "dei sistemi operativi supportati.\n";
    messages["releases_no_selected"] = "Non è stata selezionata alcuna versione del prodotto.";
    // First half of a sentence whose middle is a version. With 2.0 in between, this text and the
    // next give "La versione del prodotto 2.0 è installata." and the question after it. Both
    // halves therefore keep the blank on the inner side, and the version cannot be moved elsewhere
    // in the sentence.
    messages["releases_upgrade_request1"] = "La versione del prodotto ";
    messages["releases_upgrade_request2"] =
        " è installata.\n"
        "Vuoi eseguirne l'upgrade?";
    // This heading has a slot for the product, while the components heading below ends in a blank
    // and has the name added after it. The two ways are not interchangeable, since the printing
    // code has to do the one or the other.
    messages["insttypes_page_hdr1"] = "Seleziona la tipologia d'installazione per %s";
    messages["insttypes_page_body"] = "Tipologie d'installazione per il prodotto:";
    messages["components_page_hdr1"] = "Lista dei componenti principali per ";
    messages["components_page_body1"] = "Mostra i componenti del prodotto:";
    // Takes the product name. The next text asks the same thing without a name and so takes no
    // value.
    messages["components_page_body2"] = "Seleziona i componenti di %s che vuoi installare:";
    messages["components_page_body3"] = "Seleziona i componenti che vuoi installare:";
    // Selected components first, total second, as in "3 di 12 componenti selezionati". Swapped
    // values would still print but claim more selected than there are.
    messages["components_page_num_selected"] = "%s di %s componenti selezionati";
    messages["components_page_bottom_toggle_components"] =
        "Inserisci un numero per selezionare o deselezionare il componente corrispondente.";
    // Used where the list contains groups as well. A number then does one of two things: it
    // toggles a component or opens a group, and the <+> mark tells them apart. The mark is literal
    // output and has to look the same as in the list.
    messages["components_page_bottom_toggle_groups"] =
        "Inserisci un numero per selezionare o deselezionare il componente corrispondente o per "
        "visualizzare il gruppo (contrassegnato con <+>).";
    // The next three texts start in lower case with an infinitive because they complete the
    // sentence "Per cambiare lo stato di questo componente devi anche", defined further down. The
    // blank after the colon is where the component names go. Putting a capital or a full sentence
    // here would break the joined text.
    messages["components_install_also"] = "installare o aggiornare i seguenti componenti: ";
    messages["components_remove_also"] = "rimuovere i seguenti componenti: ";
    messages["components_unmark_also"] = "deselezionare i seguenti componenti: ";
    messages["components_atleast_one"] = "Per continuare devi selezionare almeno un componente.";
    // A refusal, not an offer: the components listed after the colon have to be removed by the
    // user first, because they may not be removed as a side effect.
    messages["components_deny_implicit_remove"] =
        "Per rimuovere questo componente o gruppo di componenti devi prima rimuovere i componenti "
        "che non possono essere rimossi implicitamente: ";
    messages["components_group_deny_conflict"] =
        "Non è possibile cambiare lo stato di questi componenti perché verrebbero interrotte le "
        "dipendenze dei seguenti componenti: ";
    // The colon is followed by \n, so the component list starts on a new row here, whereas the
    // texts above let it continue on the same one.
    messages["need_also_message"] =
        "I componenti selezionati richiedono l'installazione di pacchetti dei seguenti "
        "componenti: \n";
    messages["need_also_remove_message"] =
        "I componenti selezionati richiedono la rimozione di pacchetti dei seguenti componenti: \n";
    // Begins with a blank and a lower-case word because a number is printed before it. The next
    // text says something similar with the number in a slot and can stand alone.
    messages["options_page_body1"] =
        " componenti selezionati per l'installazione richiedono di specificare alcune "
        "impostazioni.\n";
    messages["options_page_body2"] = "I parametri di %s componenti devono essere specificati.\n";
    messages["options_page_body3"] = "Ora devi definire ogni parametro che ti verrà richiesto.\n";
    messages["options_page_body4"] = "I parametri di tutti i componenti sono già stati definiti.\n";
    // Opens with \n to leave a gap before the component it reports on. Only mandatory parameters
    // are claimed to be set, so optional ones may still be undefined.
    messages["options_page_body5"] =
        "\n"
        "Componente '%s': tutti i parametri obbligatori sono stati definiti.\n";
    // A number and a component name, as in "2) Componente: X". The closing bracket belongs to the
    // number.
    messages["options_component_heading"] = "%s) Componente: %s";
    // Describes the keys of the pager, not those of the wizard. The small 'q' leaves the pager and
    // returns to the installer, while the Q of the wizard legend cancels the installation, so the
    // text says where the key leads.
    messages["pager_prompt"] =
        "Usare i tasti freccia per spostarsi e 'q' per tornare al programma di installazione";
    messages["options_select_all_IPs"] = "Usa tutti gli indirizzi IP";
    // The slot of this text and of the two below takes a number of packages, not their names. The
    // three cover missing packages, packages that need an update and packages that will be
    // removed.
    messages["packages_page_body_install"] =
        "Ci sono %s pacchetti necessari al corretto funzionamento del prodotto che\n"
        "non sono stati trovati nel tuo sistema.\n";
    messages["packages_page_body_upgrade"] =
        "Ci sono %s pacchetti che devono essere aggiornati\n"
        "per poter installare il prodotto.\n";
    messages["packages_page_body_remove"] =
        "Ci sono %s pacchetti installati che verranno rimossi.\n";
    // Ends in a blank so the package name can follow. The next text does the same for an
    // installation.
    messages["install_remove"] = "Rimozione del pacchetto ";
    messages["install_install_package"] = "Installazione del pacchetto ";
    messages["install_ok"] = "Le modifiche sono state applicate correttamente.";
    // States a fact and then asks, so it needs an answer after it. The build meant is newer than
    // the one just installed, because it was released while the run was under way.
    messages["install_again"] =
        "Avviso: mentre Vexon Installer installava i pacchetti è stata rilasciata una nuova "
        "build del prodotto.\n"
        "Vuoi installarla?";

    // Messages of a run
    messages["err_send_mail"] =
        "Attenzione: impossibile inviare via email il rapporto di installazione.";
    // The file name follows the final blank. Nothing closes the sentence, so the name is the last
    // thing on the row.
    messages["err_read_prodsinfo"] = "Impossibile leggere le informazioni sui prodotti dal file ";
    messages["err_set_proxyvar"] =
        "Attenzione: impossibile impostare la variabile d'ambiente http_proxy.";
    messages["installing_pkglist"] = "Installazione dei seguenti pacchetti:";
    messages["err_no_librpm"] = "Errore: impossibile installare i pacchetti RPM senza librpm.";
    // The quoted slot takes the option as typed. The run goes on: the option is ignored, which
    // agrees with the help page of ignored options.
    messages["warn_deprecated_option"] =
        "ATTENZIONE: l'opzione della riga di comando '%s' è deprecata e verrà ignorata.";
    messages["err_chk_md5"] = "Impossibile calcolare il checksum del file ";
    messages["new_build_avail"] =
        "Attenzione: sul server è disponibile una nuova build del prodotto.";
    messages["err_no_pagers"] = "Attenzione: impossibile trovare le utility 'less' o 'more'.";
    messages["added_comps_by_deps"] =
        "I seguenti componenti verranno installati perché sono richiesti dai componenti "
        "selezionati:";
    // Gives two possible reasons joined by "o": a conflict with something to be installed, or a
    // need for something to be removed. One list may hold components of both kinds, so neither
    // half can be dropped.
    messages["removed_comps_by_deps"] =
        "I seguenti componenti verranno rimossi perché sono in conflitto con i componenti "
        "selezionati per l'installazione o richiedono i componenti selezionati per la rimozione:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: non è stata trovata alcuna soluzione adatta\n"
        "per la dipendenza \"%s\".\n";
    // Package, wanted version, installed version. With 1.0 and 2.0 for the last two it says that
    // going back to 1.0 is impossible because 2.0 is installed; in the reverse order it would
    // describe an upgrade.
    messages["err_pkg_downgrade"] =
        "Impossibile eseguire il downgrade del pacchetto '%s' alla versione %s:\n"
        "  è attualmente installata la versione %s.";
    // Has no full stop because a reason can follow. The next two texts start in lower case for
    // that purpose: one blames a file that both packages carry, the other a declared conflict.
    messages["err_pkg_clash"] =
        "I pacchetti \"%s\" e \"%s\" non possono essere installati contemporaneamente";
    messages["err_pkg_fileconfl"] = "a causa del conflitto con il file \"%s\"";
    messages["err_pkg_depconfl"] = "perché \"%s\" è in conflitto con \"%s\".";
    messages["pkg_select_reason"] =
        "Il pacchetto \"%s\" è stato scelto a causa delle seguenti dipendenze:";
    // One indented row for each dependency behind the choice announced above: the required name
    // first, then the one it comes from. The four leading blanks set the rows off from the
    // heading.
    messages["pkg_select_depend"] = "    \"%s\" da \"%s\"";
    messages["deps_report_head"] =
        "Le seguenti cause potrebbero aver provocato il fallimento dell'installazione:";
    // Says that there is more than was printed and gives the path of the log, so the list of
    // causes above is not taken as complete.
    messages["deps_long_report"] =
        "Sono stati rilevati anche altri problemi. Per i dettagli,\n"
        "consulta il file di registro: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Attenzione: nella lista delle origini di APT sono state rilevate origini CD/DVD.\n"
        "Ciò può bloccare Vexon Installer quando APT tenta di installare qualcosa dal CD/DVD.";
    messages["retype_password"] = "Ridigita la password: ";
    messages["user_canceled"] = "Interrotto dall'utente";
    // The empty rows before and after set the address apart from other output, so it is easy to
    // find and copy. The two blanks before "Visita" are matched by the certificate fingerprint
    // text further down.
    messages["goto_webinterface_url"] =
        "\n"
        "L'interfaccia web è stata avviata.\n"
        "  Visita %s nel tuo browser.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer è stato chiuso a causa di un lungo periodo di inattività.";
    messages["ask_customer_feedback"] =
        "Vuoi aiutare Vexon a migliorare i suoi prodotti inviando informazioni\n"
        "sui problemi riscontrati, inclusi quelli di installazione e di upgrade?";
    messages["press_enter_to_exit"] = "Premi INVIO per uscire ...";
    // The question and the title after it both take the name of what is to be removed, so the two
    // should be given the same value.
    messages["confirm_uninstallation"] = "Vuoi davvero rimuovere %s?";
    messages["confirm_uninstallation_title"] = "Rimozione di %s";
    // Product, highest version that can be reached directly, and the address of an article, in
    // that order. The limit includes the named version and those before it; going further is left
    // to the article.
    messages["upgrade_from_not_supported_versions"] =
        "Puoi eseguire l'upgrade di %s solo a %s o a una versione precedente. Se vuoi eseguire "
        "l'upgrade all'ultima versione, consulta il seguente articolo: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 non è più supportato da Vexon. Ti consigliamo di utilizzare versioni "
        "più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // For the four server versions from 2008 to 2012 R2 there are two texts each. The one for an
    // installed product adds the migration guide, since there is something to move. The names of
    // the keys differ by a single "not", so the right text has to be checked with care when one is
    // edited.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 non è più supportato da Vexon. Ti consigliamo di utilizzare versioni "
        "più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/). Consulta la Guida alla migrazione "
        "(https://support.example.com/vexon/articles/migration/).";
    // Without an installed product there is nothing to migrate, so the text stops after the
    // lifecycle policy. Apart from that it repeats the text above, and a change to the common
    // sentences has to be made in each of these entries.
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 non è più supportato da Vexon. Ti consigliamo di utilizzare versioni "
        "più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 non è più supportato da Vexon. Ti consigliamo di utilizzare "
        "versioni più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/). Consulta la Guida alla migrazione "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 non è più supportato da Vexon. Ti consigliamo di utilizzare "
        "versioni più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 non è più supportato da Vexon. Ti consigliamo di utilizzare "
        "versioni più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/). Consulta la Guida alla migrazione "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 non è più supportato da Vexon. Ti consigliamo di utilizzare "
        "versioni più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 non è più supportato da Vexon. Ti consigliamo di utilizzare "
        "versioni più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/). Consulta la Guida alla migrazione "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 non è più supportato da Vexon. Ti consigliamo di utilizzare "
        "versioni più recenti del sistema operativo secondo la nostra politica sul ciclo di vita "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Same sentence as the status text for "not locked", under its own key: here it answers a stop
    // request that found nothing to stop.
    messages["stop_already_stopped"] = "Vexon Installer non è in esecuzione.";
    // Confirms the request, not its result. As the texts on delayed stops show, the running
    // instance may first finish its package work.
    messages["stop_sent"] = "È stato richiesto l'arresto di Vexon Installer.";

    // Further texts
    messages["download_completed"] = "completato.";
    // Lower case because it ends a row begun by another text, such as the ones that finish with
    // dots and a blank.
    messages["download_done"] = "terminato.";
    messages["download_all_done"] = "Tutti i file sono stati scaricati.";
    messages["progress_stage_init"] = "Vexon Installer è stato avviato";
    messages["progress_stage_prep"] = "Preparazione del sistema";
    messages["progress_stage_resolv"] = "Risoluzione dei pacchetti";
    messages["progress_stage_download"] = "Download dei pacchetti";
    messages["process_apt_get_update"] =
        "Sincronizzazione dei file di indice dei pacchetti Debian APT...";
    // A bare question without the Y and N hint, which is given by the retry text if the answer is
    // not understood.
    messages["question_continue"] = "Continuare?";
    messages["examine_presetup"] = "Verifica del sistema prima dell'installazione";
    messages["examine_postsetup"] = "Verifica del sistema dopo l'installazione";
    messages["examine_perform"] =
        "Avvio degli strumenti di verifica dei componenti e del prodotto...";
    // Says that nothing newer exists for what is installed, while the next text says that no
    // suitable product version was found at all. They should not be merged.
    messages["releases_reporter_no_updates"] =
        "Non ci sono aggiornamenti. Le versioni dei componenti installati sono aggiornate.";
    messages["releases_reporter_list_empty"] = "Non ci sono versioni del prodotto adatte.";
    messages["wizard_prompt_action"] = "Seleziona un'azione";
    messages["wizard_prompt_action_or_number"] = "Seleziona un'azione o un numero";
    messages["wizard_prompt_number"] = "Seleziona un numero";
    // The three source names answer where the products come from: the official server, another
    // network site or local media. They are names without punctuation, fit to be placed after a
    // label.
    messages["source_from_vexon"] = "Server Ufficiale di Aggiornamenti Vexon";
    messages["source_from_network"] = "altro sito di rete";
    messages["source_from_local"] = "supporto locale";
    messages["settings_page_hdr"] = "Impostazioni avanzate";
    messages["releases_page_hdr"] = "Seleziona i Prodotti da Installare e le Relative Versioni";
    messages["insttypes_page_hdr"] = "Seleziona la Tipologia d'Installazione";
    messages["components_page_hdr"] = "Lista dei Componenti Principali";
    // Left without colon and final blank because one of the lower-case texts above continues it,
    // for example "rimuovere i seguenti componenti: ". The space between the two has to be
    // supplied when they are joined. The next text is the same opening for a group.
    messages["components_toggle_also"] = "Per cambiare lo stato di questo componente devi anche";
    messages["components_group_toggle_also"] =
        "Per cambiare lo stato di questi componenti devi anche";
    messages["components_install_remove_them"] = "Vuoi procedere?";
    // Belongs with the group refusal above: a group changed at once may break dependencies that
    // single changes would not, so the user is told to try one component at a time.
    messages["components_group_deny_conflict_suggestion"] =
        "Prova invece a cambiare lo stato dei componenti uno alla volta.";
    messages["options_page_hdr"] = "Specifica dei Parametri dei Componenti";
    messages["packages_page_hdr"] = "Preparazione del Sistema per l'Installazione del Prodotto";
    messages["packages_no_reqpackages"] = "Non è necessario installare alcun pacchetto.";
    messages["install_start"] = "Applicazione delle modifiche al sistema";
    messages["checking_comps_status"] = "Rilevamento dei componenti del prodotto installati.";
    messages["checking_deps"] = "Verifica della risoluzione delle dipendenze dei pacchetti.";
    messages["installling_pkgs"] = "Installazione dei pacchetti";
    messages["searching_need_pkgs"] = "Ricerca dei pacchetti richiesti.";
    messages["cancel_uninstallation"] = "Annulla la rimozione";
    messages["download_ext_catalog_feed"] = "Download del feed del catalogo delle estensioni...";
    messages["comps_no_options"] = "Nessuno dei componenti ha impostazioni di installazione.";
    // Names the process that holds the lock, then offers two ways on: wait, or stop it. The slot
    // takes the process, and the quoted commands are typed as shown.
    messages["status_locked_holder"] =
        "Il blocco è tenuto dal processo %s. Attendere che termini ('deckwright --query-status' mostra cosa sta facendo) oppure eseguire 'deckwright stop' per arrestarlo.";
    // A separate case because waiting would not help: the web wizard holds the lock while
    // installing nothing, so the lock stays until someone finishes or leaves it in the browser, or
    // stops it.
    messages["status_locked_holder_web"] =
        "Il blocco è tenuto dalla procedura guidata web (processo %s), che ora non sta installando nulla. Completarla o uscirne nel browser, oppure eseguire 'deckwright stop' per chiuderla.";
    // Lets the user compare the certificate shown by the browser with the one the program uses
    // before going on. It ends in \n and is indented like the address row of the web interface
    // text.
    messages["webinterface_certificate_fingerprint"] =
        "  Impronta digitale SHA-256 del certificato dell'interfaccia web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Impossibile installare Vexon su Windows per personal computer. Scarica ed esegui Vexon "
        "Installer su un server fisico o virtuale con un sistema operativo Windows Server "
        "supportato. L'elenco dei sistemi operativi Windows Server supportati è disponibile nella "
        "politica sul ciclo di vita di Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    // This entry and the next are the two choices offered on the release page, so they are worded
    // as actions, not as messages.
    messages["releases_add_remove_components"] = "Aggiungi/Rimuovi componenti";
    messages["releases_install_latest_update"] = "Installa l'ultimo aggiornamento disponibile";
    messages["usage_opt_list_sources"] =
        "Mostra la configurazione del gestore dei pacchetti di sistema";
    // Old feed first, new format second. The text tells the user that the value given is replaced,
    // so a swap of the two would report the opposite.
    messages["old_format_api_ext_catalog_feed"] =
        "Il feed %s del catalogo delle estensioni ha il vecchio formato, verrà usato al suo posto "
        "il nuovo formato %s";
    // The slot takes the name of the host. As a mail subject this text has to stay on one row, so
    // it must not gain a \n.
    messages["email_notification_subject_ok"] =
        "Il pannello su %s è stato aggiornato correttamente";
    messages["email_notification_subject_err"] =
        "Si sono verificati alcuni errori durante l'aggiornamento del pannello su %s";
    messages["email_notification_body_ok"] =
        "Il pannello su %s è stato aggiornato correttamente. Il file di log è allegato.";
    // The body repeats the subject and adds that the log is attached, which holds for the failed
    // case as for the successful one. The sentence is split inside "Il file di log", hence the
    // blank at the end of the first piece.
    messages["email_notification_body_err"] =
        "Si sono verificati alcuni errori durante l'aggiornamento del pannello su %s. Il file di "
        "log è allegato.";
    messages["downloading_pkgs"] = "Download dei file dei pacchetti in corso";
    // The colon and the blank leave room for the reason of the failure on the same row.
    messages["status_label_failed"] = "Deckwright non riuscito: ";
    messages["status_label_finished"] = "Deckwright terminato. ";
    // The two progress labels tell apart the whole run and the step under way. Each ends in a
    // blank, so its value can follow directly.
    messages["status_label_overall"] = "Avanzamento complessivo: ";
    messages["status_label_step"] = "Passaggio corrente: ";
}
