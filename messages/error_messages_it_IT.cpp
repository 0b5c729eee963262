/*
 * Fills the message map passed in with Italian texts, each stored under a fixed key by which the
 * rest of the program can ask for it. The function runs straight through without branches: it only
 * assigns to the map, and no group of assignments relies on another. Texts holding %s are
 * templates whose slots carry no index, so the word order of the Italian sentence fixes the order
 * in which values must be supplied. Some entries are whole sentences, while others are pieces with
 * a leading or trailing space, colon or newline, shaped to stand next to another text. When
 * editing, keep the key, the number and order of the slots, and that edge whitespace.
 */
#include "messages/MessageSets.h"

// Italian error messages: the texts of failures and of rejected setting
// values. Instructions are impersonal infinitives; option names, command
// words, utility, source file and attribute names stay as in English.
void fill_error_messages_it_IT(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Non hai specificato il nome del componente nella descrizione di un componente.";
    messages["err_no_debpartver"] =
        "Si è verificato un errore interno in DebVersion, linea <line number>";

    // External commands
    messages["err_exec_cmd"] = " Il comando completo era: %s";
    // Pipes, fork() and exec() are successive steps of starting a child process: the pipes must
    // exist before the fork for the child to inherit them, and exec() then runs in the child. One
    // text per step lets the reader of a log tell how far the launch got.
    messages["err_exec_pipefail"] =
        "Impossibile creare le pipe per la comunicazione interna tra i processi.";
    messages["err_exec_forkfail"] =
        "Impossibile eseguire un comando esterno: operazione fork() non riuscita.";
    messages["err_exec_execfail"] =
        "Impossibile eseguire un comando esterno: operazione exec() non riuscita.";
    // A process killed by a signal has no exit status of its own, so this text has no slot for one
    // and is kept apart from err_exec_non_zero. The compiler joins adjacent literals with nothing
    // between them; the space after "dal" is what keeps it from running into "sistema.".
    messages["err_exec_signal"] =
        "Il processo eseguito è stato terminato a causa di un segnale non gestito ricevuto dal "
        "sistema.";
    messages["err_exec_cmd_not_found"] =
        "Non è stato possibile eseguire un comando esterno %s: comando non trovato";
    // Takes the command first and the status second; the status goes into a %s slot, so it is
    // supplied as text. With rpm and 1 it reads "Il comando esterno 'rpm' è terminato con lo stato
    // 1, diverso da zero." The text of err_exec_cmd opens with a space, so it can be put directly
    // after a sentence like this one.
    messages["err_exec_non_zero"] =
        "Il comando esterno '%s' è terminato con lo stato %s, diverso da zero.";
    messages["err_empty_output"] = "Nessun dato ricevuto dall'utility %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Impossibile bloccare il file <file name> a causa di un errore di sistema.";
    // The lock is held by another run, which is an expected situation and not a system failure;
    // the neighbouring texts, by contrast, blame the system or name a file.
    messages["err_lock_locked"] = "Vexon Installer è già in esecuzione.";
    messages["err_lock_file"] =
        "Impossibile bloccare il file %s a causa di un errore di sistema: %s";
    messages["err_lock_shutdown"] = "Impossibile sbloccare il file %s";
    messages["err_bad_semnum"] =
        "Si è verificato un errore durante il tentativo di bloccare un file. Errore in Lock, "
        "linea ..";
    // Locking, unlocking and testing a lock each have a text of the same shape: the file path,
    // then the reason. In err_lock_shutdown there is one slot only, so the two unlock texts can't
    // be exchanged without also changing the values supplied.
    messages["err_lock_failed"] = "Impossibile bloccare il file %s: %s";
    messages["err_unlock_failed"] = "Non è stato possibile sbloccare il file %s: %s";
    messages["err_lock_test"] = "Impossibile verificare se il file %s è bloccato: %s";

    // Numbers
    messages["err_non_digit"] = "Formato numerico non valido.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "C'è un errore nel file di configurazione di Vexon Installer.";
    messages["err_basepkg_noread"] =
        "Errore interno: il metodo readInfo() non è supportato dalla classe Package";
    messages["err_cache_pkgvers"] = "Nella descrizione del pacchetto manca il numero di versione.";
    // The rule stated here is that the second character of an entry is a colon, that is, a
    // one-character tag followed by ':'. A line such as "N:name" fits it, while "Name:x" doesn't,
    // because its second character is 'a'.
    messages["err_cache_semicolon"] =
        "Voce non valida nella descrizione del pacchetto: il secondo carattere non è un due "
        "punti.";
    // The \n is part of the message and splits it into a headline and a detail line. A line break
    // between two literals in the source adds nothing to the output; only an explicit \n does.
    messages["err_cache_shortline"] =
        "Descrizione del pacchetto non valida:\n"
        "una delle righe è troppo corta per essere una descrizione.";
    messages["err_cache_multitag"] = "Voci duplicate nella descrizione del pacchetto.";
    messages["err_cache_descend"] = "Descrizione del pacchetto non valida.";
    messages["err_cache_unexpend"] = "Il file è incompleto";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Impossibile scaricare la somma MD5 del nuovo binario di Vexon Installer.";
    // The slot takes the version that was downloaded, not the one that was wanted. In
    // err_unable_to_satisfy_version it is the other way round: the slot there takes the requested
    // version that the server doesn't have.
    messages["err_selfupg_avail_ver_too_low"] =
        "La versione %s scaricata non è adatta all'installazione del prodotto che hai "
        "selezionato.";
    messages["err_unable_to_satisfy_version"] =
        "La versione richiesta '%s' non è stata trovata sul server.\n"
        "Ciò può dipendere da un errore di configurazione dell'origine dell'installazione.";
    // Ends with a colon and a space and has no slot, so a reason can be appended as it is.
    // Trimming the space would glue the reason to the colon.
    messages["err_self_upgrade_failed"] =
        "Impossibile ottenere la versione richiesta di Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Impossibile installare i componenti selezionati a causa di problemi di dipendenze tra i "
        "pacchetti.";
    // Says that the installation was attempted and did not succeed, where err_deps_nochance says
    // that it is impossible. The difference lies only in the verb, so keep the two wordings
    // distinct.
    messages["err_bad_deps"] =
        "Non è stato possibile installare i componenti selezionati a causa di problemi di "
        "dipendenze tra i pacchetti.";
    messages["err_deps_badpkg"] =
        "Impossibile procedere con l'installazione finché il pacchetto %s non viene rimosso dal "
        "sistema.";
    messages["err_deps_resolve_build"] = "Impossibile installare il pacchetto \"%s\".";
    // The dependency comes first and the package that needs it second. With libfoo and bar the
    // text says that the dependency on "libfoo" required by package "bar" could not be resolved;
    // swapped values would still read well but blame the wrong package.
    messages["err_deps_install_build"] =
        "Non è stato possibile risolvere la dipendenza da \"%s\" richiesta dal pacchetto \"%s\".";
    // This text and the next end in ": " without a slot, leaving room for a list of components to
    // be added after them. The first concerns requests that contradict each other, the second
    // components that have to be named explicitly before the removal can go on.
    messages["err_deps_conflict"] =
        "Le richieste di installazione o di rimozione dei seguenti componenti sono in conflitto "
        "tra loro: ";
    messages["err_deps_deny_implicit_remove"] =
        "Per rimuovere alcuni dei componenti richiesti, è necessario rimuovere esplicitamente "
        "anche i seguenti componenti: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Impossibile compilare l'espressione regolare '%s': %s";
    // The source position inside this text is plain literal text. It doesn't follow changes in the
    // code it mentions, and the same holds for the other internal errors here that quote a line.
    messages["err_bad_match_arg"] =
        "Errore interno dell'installer: è stato specificato l'argomento NULL invece di una "
        "stringa di testo (Regexp:match(), line 31).";
    messages["err_regexp_nomem"] =
        "Durante la ricerca con un'espressione regolare il sistema ha esaurito la memoria.";
    // The function names getNumSubexpr, matchSub and getMatch are identifiers and stay
    // untranslated. The first two texts refuse an expression without subexpressions; err_badmatch
    // covers the opposite mistake, asking getMatch for a subexpression, and sends the reader to
    // matchSub.
    messages["err_bad_subexpr"] =
        "Impossibile chiamare la funzione getNumSubexpr: questa funzione accetta solo espressioni "
        "regolari che contengono sottoespressioni.";
    messages["err_bad_subexpr2"] =
        "Impossibile chiamare la funzione matchSub: questa funzione accetta solo espressioni "
        "regolari che contengono sottoespressioni.";
    messages["err_regexp_nomem2"] =
        "Durante l'esecuzione di una ricerca con un'espressione regolare il sistema ha esaurito "
        "la memoria.";
    messages["err_bad_submatch"] =
        "Impossibile chiamare la funzione getMatch: questa funzione accetta solo espressioni "
        "regolari che supportano le corrispondenze parziali.";
    messages["err_badmatch"] =
        "Impossibile chiamare la funzione getMatch: questa funzione non supporta le "
        "sottoespressioni. Per le sottoespressioni è necessario usare la funzione matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Impossibile inizializzare la libreria RPM.";
    // The Debian and RPM variants share the same first line and differ in the utility named in the
    // second, which tells the reader which package tool to try by hand. Neither has a slot.
    messages["err_deb_info_brief"] =
        "Impossibile recuperare le informazioni sui pacchetti installati nel sistema:\n"
        "non è stato possibile leggere l'output dell'utility dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Non è stato possibile recuperare dal repository apt le informazioni sul pacchetto %s.";
    messages["err_rpm_info_brief"] =
        "Impossibile recuperare le informazioni sui pacchetti installati nel sistema:\n"
        "non è stato possibile leggere l'output dell'utility rpm.";
    // Ends in a colon with no space or newline after it, so whatever follows has to bring its own
    // separator. The two texts after it are complete and separate two stages: the output of rpm
    // could not be opened, or it was opened but could not be read.
    messages["err_rpm_info_full"] =
        "Impossibile recuperare le informazioni dettagliate sui pacchetti installati nel "
        "sistema:";
    messages["err_rpm_info_full_read"] =
        "Impossibile recuperare le informazioni dettagliate sui pacchetti installati nel "
        "sistema:\n"
        "non è stato possibile aprire l'output dell'utility rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Impossibile recuperare le informazioni dettagliate sui pacchetti installati nel "
        "sistema:\n"
        "non è stato possibile leggere l'output dell'utility rpm.";
    messages["err_msi_info_brief"] =
        "Impossibile recuperare le informazioni sui pacchetti installati nel sistema:\n"
        "non è stato possibile recuperare la lista dei prodotti installati.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Errore di sintassi nella riga '%s':\n"
        "i valori devono essere separati da spazi.";
    messages["err_empty_version"] = "Versione non specificata. Errore in Version, linea 91.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Errore di sintassi nel file %s:\n"
        "%s";
    messages["err_inf3_root"] = "Elemento radice XML non trovato nel file %s";
    // Here the root element exists but has the wrong name; err_inf3_root is for a file in which no
    // root element was found at all. Both take just the file.
    messages["err_inf3_nonprod"] =
        "Errore di sintassi nel file %s:\n"
        "l'elemento radice ha un nome errato.";
    messages["err_inf3_noid"] = "Attributo 'id' dell'elemento radice non trovato nel file %s";
    messages["err_prod_keypkg"] = "Lista dei pacchetti chiave del prodotto non trovata nel file %s";
    messages["err_inf3_norel"] =
        "Nel file %s non è presente la lista delle versioni delle release del prodotto";
    // The release and build attribute texts down to err_inf3_bcfg take two values in the same
    // order: the file, then the place inside it where the attribute is missing. The quoted
    // attribute names are the ones to be typed in the XML, so they are not translated.
    messages["err_inf3_relid"] =
        "Attributo 'id' della versione della release non trovato nel file %s, in %s";
    messages["err_inf3_relname"] =
        "Attributo 'name' della versione della release non trovato nel file %s, in %s";
    messages["err_inf3_relver"] =
        "Attributo 'version' della versione della release non trovato nel file %s, in %s";
    messages["err_inf3_upgalw"] =
        "Attributo 'upgrade_allowed_from' della versione della release non trovato nel file %s, "
        "in %s";
    messages["err_inf3_vndr"] = "Attributo di build 'os_vendor' non trovato nel file %s, in %s";
    messages["err_inf3_osname"] = "Attributo di build 'os_name' non trovato nel file %s, in %s";
    messages["err_inf3_osver"] = "Attributo di build 'os_version' non trovato nel file %s, in %s";
    messages["err_inf3_osarch"] = "Attributo di build 'os_arch' non trovato nel file %s, in %s";
    messages["err_inf3_bcfg"] = "Attributo di build 'config' non trovato nel file %s, in %s";
    // Unlike the attribute texts above, the slot holds the attribute name itself, and neither the
    // file nor the place is given.
    messages["err_missing_attr"] = "Attributo %s non trovato.";
    // The attribute is present but has no value, whereas err_inf3_bcfg reports that it is absent.
    // The two call for different corrections in the catalogue, so they have separate texts.
    messages["err_inf_fname"] = "L'attributo di build 'config' è vuoto.";
    // The parser's own explanation goes on a line of its own, so a long or multi-line reason
    // doesn't break the sentence that names the file. The shape is that of err_inf3_parse: file
    // first, reason second.
    messages["err_config_parse"] =
        "Errore di sintassi nel file %s:\n"
        "%s";
    messages["err_binf3_build"] = "L'elemento radice ha un nome errato nel file %s";
    messages["err_binf3_comps"] = "Lista dei componenti del prodotto non trovata nel file %s";
    messages["err_binf3_compkey"] = "La lista dei pacchetti chiave del componente %s è vuota.";

    // Components and builds
    messages["err_comp_instalr"] = "Il componente %s è già installato.";
    // A complete sentence that gives no reason. The entries err_comp_uninstall_kept and
    // err_comp_uninstall_build_kept further down supply reasons but don't name the component, so
    // they make sense after a sentence like this one.
    messages["err_comp_uninstall_not_supported"] = "Il componente %s non può essere rimosso.";
    messages["err_comp_notavail"] = "Il componente %s non è disponibile.";
    // This is about leaving a required component out of an installation, and err_comprem_required
    // about removing one. The second lines are identical, so the verb in the first line alone
    // tells the two cases apart.
    messages["err_comp_required"] =
        "Impossibile escludere il componente %s:\n"
        "è un componente obbligatorio.";
    messages["err_comprem_required"] =
        "Impossibile rimuovere il componente %s:\n"
        "è un componente obbligatorio.";
    messages["err_misheaders"] =
        "I file di configurazione di Vexon Installer %s e %s contengono liste di pacchetti che "
        "non corrispondono.";
    messages["err_mispkg"] =
        "Il pacchetto %s non è stato trovato in nessuno degli archivi dei pacchetti, pertanto non "
        "può essere installato.";
    messages["err_incompatible_products"] =
        "I prodotti '%s' e '%s' non possono essere installati nello stesso server.";

    // Downloads and package sources
    messages["err_curl_init"] = "Impossibile inizializzare la libreria 'curl'.";
    messages["err_curl_setup"] = "Impossibile configurare la libreria 'curl'.";
    messages["err_pkg_dwnld"] =
        "Impossibile scaricare il file %s:\n"
        "%s";
    messages["err_misfile"] = "Il file %s non è stato trovato.";
    // The order is file, expected sum, actual sum. Exchanging the last two gives a message that
    // still reads correctly but presents the sum from the configuration file as that of the
    // downloaded file, and the reverse.
    messages["err_mk5check"] =
        "Il checksum MD5 del file %s non corrisponde al valore specificato nel file di "
        "configurazione. Previsto: %s, effettivo: %s.";
    messages["err_no_apt"] = "L'utility 'apt' non è stata trovata nel sistema.";

    // Installation
    messages["err_downgrade"] =
        "Hai già installato nel sistema una versione più recente del pacchetto %s.\n"
        "L'installazione non proseguirà.";
    messages["err_unkn_pkgtype"] =
        "Errore interno in Installer, linea 251: tipo di pacchetto sconosciuto.";
    // The pipe, fork and non-blocking texts each end with a slot for the system's reason. The read
    // and signal texts have no slot, and they speak of an error while the transaction was running
    // rather than of being unable to run it.
    messages["err_rpmtrans_pipe"] =
        "Impossibile eseguire una transazione RPM.\n"
        "Creazione di una pipe non riuscita: %s";
    messages["err_rpmtrans_fork"] =
        "Impossibile eseguire una transazione RPM.\n"
        "Non è stato possibile eseguire un'operazione fork: %s";
    messages["err_rpmtrans_noblock"] =
        "Impossibile eseguire una transazione RPM.\n"
        "Non è stato possibile impostare una pipe in modalità non bloccante:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Si è verificato un errore durante l'esecuzione di una transazione RPM:\n"
        "non è stato possibile leggere da una pipe.";
    messages["err_rpmtrans_sig"] =
        "Si è verificato un errore durante l'esecuzione di una transazione RPM:\n"
        "è stato ricevuto dal sistema un segnale non gestito.";
    messages["err_undef_wmode"] =
        "Errore interno in main, linea 348: modalità di operazione sconosciuta.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Eseguire Vexon Installer con l'opzione --show-releases o con il comando 'list' per "
        "ottenere la lista dei prodotti e delle loro ultime release disponibili per "
        "l'installazione. Utilizzare l'opzione --show-all-releases o il comando 'list-all' per "
        "ottenere la lista di tutti i prodotti e delle loro release presenti nell'origine "
        "dell'installazione.";
    // Tells that the product itself is unknown to the source. When the product is known and only
    // the release isn't, err_no_release_id applies, with the release ID first and the product ID
    // second.
    messages["err_no_product_id"] =
        "Nell'origine dell'installazione non esiste alcun prodotto con ID '%s'.";
    messages["err_no_release_id"] =
        "Nell'origine dell'installazione non esiste alcuna release con ID '%s' del prodotto '%s'.";
    // The slot takes the product ID; the version in question is only described as the installed
    // one. The second line, after the \n, tells the user the way out: move to the next version
    // that the source still offers.
    messages["err_rel_nocurrent"] =
        "La versione attualmente installata del prodotto con ID '%s' non è più disponibile "
        "nell'origine dell'installazione.\n"
        "Esegui l'upgrade alla successiva versione disponibile del prodotto per ricevere gli "
        "aggiornamenti del software.";
    messages["err_prod_nocurrent"] = "Il prodotto '%s' non è ancora installato.";
    // Version first, product second, as in err_prod_ver_already_installed. It covers a source that
    // has neither the installed version nor one that can upgrade it, so, unlike err_rel_nocurrent,
    // it can't advise an upgrade.
    messages["err_installed_release_not_offered"] =
        "La versione %s del prodotto '%s' è installata, ma questa origine di installazione non "
        "offre né essa né una versione in grado di aggiornarla.";

    // Runs and options
    messages["err_no_command"] =
        "Non hai specificato alcuna opzione di comando.\n"
        "Per la lista delle opzioni di comando, esegui l'utility Vexon Installer con l'opzione "
        "--help-options.";
    // The trailing space lets another sentence follow on the same line, while err_no_space2 below
    // ends in a newline and so makes what follows start on a new line.
    messages["err_stopped_by_user"] =
        "L'installazione è stata interrotta su richiesta dell'utente. ";
    messages["err_no_space2"] =
        "Impossibile scaricare il file, probabilmente perché lo spazio libero su disco è "
        "insufficiente.\n";
    messages["err_rcfile_open"] =
        "Impossibile leggere il file di configurazione dell'installer %s.";
    messages["err_unkn_option"] =
        "Hai specificato un'opzione sconosciuta. Esegui Vexon Installer con l'opzione "
        "--help-options per vedere le opzioni disponibili nell'interfaccia a opzioni che stai "
        "utilizzando.";
    // Ends with a newline after the colon, so the stray arguments can be listed below it. There is
    // no slot, hence the list has to be appended and not substituted.
    messages["err_unkn_arg"] =
        "Errore di analisi della riga di comando: dopo le opzioni non devono esserci altri "
        "argomenti.\n"
        "Dopo l'ultima opzione sono stati trovati i seguenti argomenti:\n";
    // The text adds no dashes, so each option has to be supplied complete, as in "--a". The
    // similar err_opt_conflict writes the dashes itself and takes the bare name "a"; passing "--a"
    // there would show '----a'.
    messages["err_cmd_override"] =
        "È stata specificata una combinazione di opzioni non valida.\n"
        "Le opzioni %s e %s non possono essere usate insieme.\n"
        "Per i dettagli consultare la pagina di aiuto dell'installer (eseguire Vexon Installer "
        "con l'opzione --help-options).";
    // The offending value comes first and the parameter second: "maybe" and "USE_X" give the wrong
    // value 'maybe' for parameter 'USE_X'. In err_param_invalid the order is reversed, setting
    // first and value second, so the values can't be passed the same way to both.
    messages["err_bool_val"] =
        "È stato specificato il valore errato '%s' per il parametro '%s'.\n"
        "Con questo parametro è possibile usare solo i valori 'yes' o 'no'.";
    // Closes with a colon and no space, unlike the two warnings after it, which end in ": " and
    // leave room for the parameter name on the same line.
    messages["err_rc_syntax"] = "Errore di sintassi nel file di configurazione di Vexon Installer:";
    messages["err_rc_param"] =
        "ATTENZIONE: Parametro sconosciuto nel file di configurazione di Vexon Installer: ";
    messages["err_rc_ignored"] =
        "ATTENZIONE: Parametro obsoleto ignorato nel file di configurazione di Vexon Installer: ";
    // This text and the two after it open with the rejected configuration line in quotes, so they
    // can stand under a heading such as err_rc_syntax. They distinguish a malformed line in
    // general, one without '=', and one with nothing after it: "a b", "a" and "a=" are examples of
    // the three.
    messages["err_rc_line"] =
        "'%s'\n"
        "Tutte le righe devono avere il formato 'parameter_name=parameter_value'.";
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Manca il segno di uguale (=).\n"
        "Tutte le righe devono avere il formato 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - manca il valore del parametro.\n"
        "Tutte le righe devono avere il formato 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Le opzioni --enable-xml-output e --show-os-list non possono essere usate "
        "contemporaneamente.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Impossibile calcolare il checksum MD5 del file %s.";
    // This and the two texts after it follow the path of a package file into an RPM transaction:
    // opening the file, reading its header, adding it to the transaction. Each takes the package,
    // so only the wording shows at which step it stopped.
    messages["err_pkgopen"] =
        "Impossibile installare il pacchetto %s perché non è stato possibile aprire il file del "
        "pacchetto.";
    messages["err_pkgread_rpmts"] =
        "Impossibile installare il pacchetto %s perché non è stato possibile leggere "
        "l'intestazione del pacchetto.";
    messages["err_pkg_instadd"] =
        "Impossibile installare il pacchetto %s perché non è stato possibile aggiungerlo alla "
        "transazione RPM.";
    // The dependency check concerns the set of packages as a whole, so no single package is named,
    // in contrast to the three texts above.
    messages["err_rpmtrans_check"] =
        "Non è stato possibile installare i pacchetti:\n"
        "Vexon Installer non è riuscito a risolvere le dipendenze dei pacchetti.";
    messages["err_pkgread"] = "Impossibile leggere il file del pacchetto %s.";
    messages["err_syscache_open"] = "Impossibile aprire il file %s.";
    messages["err_syscache_read"] = "Impossibile leggere la descrizione dei pacchetti dal file %s.";
    messages["err_no_cm"] =
        "Errore interno in SourceSysStd, linea 36: manca l'oggetto ComponentManager.";

    // Console
    messages["err_user_lost"] = "Hai appena concluso la sessione premendo Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Impossibile creare la directory %s: %s";
    messages["err_empty_comp"] = "Il componente %s non contiene pacchetti.";
    messages["err_rmfile2"] = "Impossibile eliminare il file %s: %s";
    messages["err_copy1"] = "Impossibile copiare il file %s perché il file non esiste.";
    // The first slot is the file to be copied, the second the directory found in its place. In
    // err_copy3 the second slot is the destination, where a file of the same name already exists.
    messages["err_copy2"] =
        "Impossibile copiare il file %s perché al suo posto esiste una directory %s.";
    messages["err_copy3"] =
        "Impossibile copiare il file %s in %s perché esiste già un file con lo stesso nome.";
    // From here to err_filewrite2 the text puts a full stop after the reason, so a reason that
    // brings its own would end in two. The texts for creating a directory and deleting a file
    // leave the reason unpunctuated.
    messages["err_opendir"] = "Impossibile aprire la directory %s: %s.";
    messages["err_fileread1"] = "Impossibile aprire il file %s: %s.";
    // Opening for writing and writing are separate failures: a file can open without trouble and
    // still fail later, for instance when the disk fills up. The reading pair above is split in
    // the same way.
    messages["err_filewrite1"] = "Impossibile aprire in scrittura il file %s: %s.";
    messages["err_fileread2"] = "Impossibile leggere il file %s: %s.";
    messages["err_filewrite2"] = "Impossibile scrivere nel file %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Errore interno: tipo di configuratore di sistema incompatibile.";
    messages["err_yum_no_repos"] =
        "Non ci sono repository Yum abilitati. Non è possibile eseguire l'installazione.";
    messages["err_installation_stopped_apt_error"] =
        "apt-get non riuscito, con il seguente messaggio:";
    messages["err_noquote_closed"] = "Non è stata trovata la virgoletta di chiusura.";
    messages["err_sysconf_init"] = "Errore interno: sequenza errata di funzioni chiamate.";
    messages["err_download_mkdir"] = "Impossibile creare la directory %s.";
    // Means that the check for another running instance could not be carried out, so it says
    // nothing about whether there is one. When another instance was found, the text is
    // err_lock_locked.
    messages["err_chk_exclusive"] =
        "Non è stato possibile verificare se Vexon Installer è già in esecuzione.";
    messages["err_component_not_resolved"] =
        "Si è verificato un errore interno in Vexon Installer, Component, riga 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Impossibile creare il file %s";
    // Wrapped by hand with \n at no more than about 80 columns, so that it prints as a block in a
    // terminal; after a change of wording the lines have to be broken again. The --ssl-cert option
    // and its path fall on either side of a break, yet belong to one command. The file name and
    // path are samples, and the final \n closes the block.
    messages["err_ssl_strong_recomended"] =
        "Attenzione: si consiglia di connettersi alla procedura guidata di\n"
        "installazione via web tramite una connessione protetta, per evitare che\n"
        "la password di amministratore venga intercettata da terzi. A tale scopo,\n"
        "eseguire il comando installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, dove /root/my_server_cert.pem è il percorso\n"
        "del file del certificato SSL che verrà utilizzato per proteggere le\n"
        "connessioni a Vexon. Deve trattarsi di un certificato SSL valido acquistato\n"
        "da un'autorità di certificazione oppure di un certificato SSL autofirmato.\n"
        "Se si è consapevoli dei rischi per la sicurezza e non si vuole una connessione\n"
        "protetta, eseguire il comando installer_file_name --web-interface --without-ssl.\n";
    // Names the setting and the value that was refused but not why. The param_ texts that follow
    // state a reason without naming the setting, so the two kinds complement each other.
    messages["err_param_invalid"] =
        "Impossibile applicare l'impostazione '%s' a causa di un valore non corretto ('%s')";
    messages["param_path_not_valid"] = "Il percorso specificato non è valido.";
    // A path that doesn't start from the root falls under this text: "var/data" is incomplete,
    // "/var/data" is complete. Whether the path exists, or is a directory, is the matter of
    // separate texts.
    messages["param_path_not_full"] =
        "Il percorso specificato non è completo. Specificare un percorso completo.";
    messages["param_path_not_directory"] = "Il percorso specificato non è una directory.";
    messages["param_path_contains_invalid_characters"] =
        "Il percorso specificato contiene caratteri non supportati. Sono supportati solo i "
        "caratteri dell'alfabeto latino.";
    messages["param_path_not_exists"] = "Il percorso specificato non esiste.";
    // Both password limits are worded as inclusive. With 8 here, a password of 8 characters is
    // acceptable and one of 7 is not; with 16 in the next text, 16 is still acceptable and 17 is
    // too long. A check that treats the limit as exclusive would contradict the message.
    messages["param_password_too_short"] =
        "La password specificata è troppo corta. La password deve contenere almeno %s caratteri.";
    messages["param_password_too_long"] =
        "La password specificata è troppo lunga. La password non deve superare %s caratteri.";
    messages["param_password_contains_invalid_characters"] =
        "La password specificata contiene simboli non supportati.";
    messages["param_password_validation_failed"] =
        "Non è stato possibile convalidare la password specificata per un motivo sconosciuto.";
    // There is a single slot for the whole list, so the permitted values have to be joined into
    // one string beforehand, for example "a, b, c".
    messages["param_value_not_in_list"] = "Il valore deve essere uno dei seguenti: %s.";
    messages["param_value_not_integer"] = "Il valore deve essere un numero intero.";
    messages["param_value_not_number"] = "Il valore deve essere un numero.";
    // The numeric bounds are inclusive as well: with 1 here and 10 in the next text, both 1 and 10
    // are permitted. The two texts after them count characters rather than compare amounts, so
    // "100" has the value 100 but a length of 3.
    messages["param_value_too_small"] = "Il valore deve essere almeno %s.";
    messages["param_value_too_large"] = "Il valore deve essere al massimo %s.";
    messages["param_value_too_short"] = "Il valore deve contenere almeno %s caratteri.";
    messages["param_value_too_long"] = "Il valore non deve superare %s caratteri.";
    messages["param_value_no_match"] = "Il valore non corrisponde al modello %s.";
    // The slot takes a sample of a correct value, not the value that was refused. The same goes
    // for the e-mail, domain and host name texts.
    messages["param_value_not_url"] = "Il valore deve essere un URL, ad esempio %s.";
    messages["param_value_not_email"] = "Il valore deve essere un indirizzo e-mail, ad esempio %s.";
    // Asks for at least two parts divided by dots: "example.com" has two and fits, "localhost" has
    // one and doesn't. The host name text below sets no such minimum and also admits an IPv4
    // address, which is why it has two slots, one sample for each form.
    messages["param_value_not_domain"] =
        "Il valore deve essere un nome di dominio di almeno due parti separate da punti, ciascuna "
        "composta da lettere latine, cifre e trattini, ad esempio %s.";
    messages["param_value_not_hostname"] =
        "Il valore deve essere un nome host o un indirizzo IPv4, ad esempio %s o %s.";
    // The fault lies in how the catalogue declares the setting and not in what the user typed, so
    // the text gives no advice about the value.
    messages["param_value_check_failed"] =
        "Impossibile verificare il valore perché l'impostazione è dichiarata in modo errato nel "
        "catalogo dei prodotti.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Si è verificato un errore durante l'esecuzione delle azioni PREP dell'installazione "
        "(per i dettagli consultare il file di registro). È stato eseguito il rollback "
        "dell'installazione.";
    // Unlike the PREP text above, this one doesn't mention a rollback. Keep that difference when
    // rewording, since it tells the user whether the installation was undone.
    messages["err_post_actions_failed"] =
        "Si è verificato un errore durante l'esecuzione delle azioni POST dell'installazione "
        "(per i dettagli consultare il file di registro).";
    messages["err_examine_launch_failed"] = "Impossibile avviare lo script di verifica '%s'.";
    // Starts with a newline and a space, so it sets itself off from the findings printed before
    // it.
    messages["err_examine_stopped"] =
        "\n"
        " Risolvi tutti i problemi rilevati ed esegui di nuovo Vexon Installer.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom non è consentito in modalità non interattiva. Per eseguire "
        "un'installazione personalizzata utilizzare l'opzione --install-component.";
    messages["err_not_root"] = "Vexon Installer deve essere eseguito con privilegi di root.";
    // The slot takes the option as it should be shown. The wording asks for a positive integer,
    // which excludes 0 as well as negative and fractional numbers.
    messages["err_retry_arg"] =
        "Argomento non corretto per l'opzione %s: deve essere un numero intero positivo.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Analisi del feed del catalogo di estensioni non riuscita: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Analisi di un elemento del feed del catalogo di estensioni non riuscita: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Raccolta dei pacchetti del catalogo di estensioni non riuscita: %s.";
    // The slots are the extension, its package and, on a new line, the reason. The removal text
    // below has the same three in the same order, so only the opening noun differs.
    messages["err_ext_package_install"] =
        "Installazione dell'estensione '%s' (pacchetto: %s) non riuscita:\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Disinstallazione dell'estensione '%s' (pacchetto: %s) non riuscita:\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] =
        "I seguenti componenti del prodotto non sono stati trovati: %s. ";
    // Product first, then the list of components not found in it. Like err_comps_not_found, it
    // ends with a space so that err_comps_not_found_use_list can follow on the same line and tell
    // the user where to look up the names.
    messages["err_comps_not_found_in_prod"] =
        "I seguenti componenti non sono stati trovati nel prodotto '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Utilizzare il comando 'list' per verificare i nomi dei componenti disponibili.";
    // Four slots for three names: the component asked for, its group, the alternative already
    // installed, and that alternative again in the closing instruction. For B in group G with A
    // installed the values are B, G, A, A; supplying only three leaves the last slot without a
    // value.
    messages["err_comp_switch_not_allowed"] =
        "Impossibile installare il componente %s: è un'alternativa nel gruppo %s, e l'alternativa installata %s non può essere sostituita con esso. Rimuovi prima %s.";
    messages["err_cmd_upgrade_no_smth"] =
        "Il comando 'upgrade' richiede di specificare esplicitamente la release. ";
    // This text and the next are alternatives after err_cmd_upgrade_no_smth, which ends with a
    // space: one for a missing product, one for a missing release. Both refer to the preceding
    // table, so they make sense only when one has been printed above them.
    messages["err_cmd_upgrade_no_product"] =
        "Per iniziare, aggiungere alla riga di comando l'ID del prodotto di cui si desidera "
        "eseguire l'upgrade, scegliendolo dalla tabella precedente o dall'output del comando "
        "'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Assicurarsi che nella riga di comando siano presenti l'ID del prodotto e la versione "
        "della release, oppure l'ID della release. Per i valori possibili consultare la tabella "
        "precedente o l'output del comando 'list'.";
    messages["err_opt_conflict"] =
        "Le opzioni '--%s' e '--%s' non possono essere specificate insieme";
    messages["err_opt_requires"] =
        "L'opzione '--%s' richiede che sia specificata anche l'opzione '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Le opzioni --presets, --components e --options richiedono di specificare una release "
        "esatta, tramite l'ID della release oppure l'ID del prodotto e la versione";
    // The slot takes the version that was given without a product. A version number alone doesn't
    // identify a release, because two products may carry the same one.
    messages["err_opt_version_requires_prod_id"] =
        "Per specificare una release, insieme alla versione '%s' deve essere specificato l'ID di "
        "un prodotto";
    // Version first and product second, in contrast to err_comps_not_found_in_prod, where the
    // product leads.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Impossibile trovare la release con versione '%s' nel prodotto '%s'";
    messages["err_opt_no_rel_id"] = "Impossibile trovare la release con ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Per il comando '%s' è consentito solo il selettore dell'ID del prodotto.";
    messages["err_opt_no_installed_prods"] =
        "Non è ancora installato alcun prodotto. Utilizzare prima il comando 'install' per "
        "installarne uno.";
    // The first slot is the product ID that the option demands, the second the one actually given.
    messages["err_opt_panel_only_requires_vexon"] =
        "L'opzione --panel-only richiede che il selettore dell'ID del prodotto sia '%s'; "
        "specificato: '%s'";
    messages["err_opt_need_prod_id"] =
        "Specificare il prodotto da modificare aggiungendo alla riga di comando il selettore "
        "dell'ID del prodotto. Prodotti attualmente installati: %s.";
    messages["err_opt_unknown_command"] =
        "Comando sconosciuto: %s\n"
        "Utilizzare il comando 'help' senza argomenti per ottenere la lista dei comandi "
        "disponibili.";
    // The slot falls inside a command to be typed, so it takes the bare command word: with install
    // the user reads 'help install -v'.
    messages["err_opt_parse_add"] =
        "Esegui Vexon Installer con le opzioni 'help %s -v' per i dettagli sulle opzioni "
        "disponibili con questo comando.";
    // The selector texts from here to err_opt_selector_only_one are pieces to be combined. Those
    // that describe a problem end with a space, and two closing sentences give the advice:
    // err_opt_selector_use_list fits a selector that is unknown or ambiguous,
    // err_opt_selector_only_one fits several selectors of the same kind. For example, "Il
    // selettore 'x' è ambiguo. " followed by the first of these makes one line.
    messages["err_opt_selector_no_match"] =
        "Il selettore '%s' non corrisponde ad alcun ID di prodotto, ID di release, livello della "
        "release o versione della release. ";
    messages["err_opt_selector_ambigous"] = "Il selettore '%s' è ambiguo. ";
    messages["err_opt_selector_use_list"] =
        "Utilizzare il comando 'list' o 'list-all' per elencare le entità note.";
    messages["err_opt_selector_multiple_prod_ids"] =
        "Impossibile selezionare più prodotti contemporaneamente: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Impossibile selezionare più ID di release contemporaneamente: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Impossibile selezionare più versioni contemporaneamente: %s. ";
    // Release ID and version are two ways to point at a release, so giving both is refused. The
    // slots follow that order, ID and then version.
    messages["err_opt_selector_rel_id_and_version"] =
        "Impossibile selezionare contemporaneamente l'ID di release '%s' e la versione '%s'. ";
    messages["err_opt_selector_only_one"] = "Specificarne solo uno nella riga di comando.";
    messages["err_opt_show_options_wo_components"] =
        "L'opzione --show-options può essere usata solo con --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "L'opzione --interactive-uninstall può essere usata solo con --remove-everything";
    // Version first, product second. The advice separates two aims: 'update' refreshes what is
    // installed, 'add' brings in further components.
    messages["err_prod_ver_already_installed"] =
        "La versione %s del prodotto '%s' è già installata. Utilizzare il comando 'update' per "
        "aggiornarla o il comando 'add' per installare componenti aggiuntivi.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "al componente del prodotto è stato assegnato un codice sconosciuto.";
    messages["err_binf3_nocomps2"] = "La lista dei componenti del prodotto è vuota.";
    messages["err_no_inst_types"] =
        "È possibile scegliere una tipologia d'installazione solo per un prodotto non ancora "
        "installato.";
    // Here a build was chosen that doesn't suit the operating system; err_rel_notsupp says that
    // the chosen release isn't available for that system.
    messages["err_build_incomp"] =
        "La versione della build che hai tentato di installare non è adatta al tuo sistema "
        "operativo.";
    messages["err_srcs_empty"] =
        "Impossibile recuperare i pacchetti perché non hai specificato da dove scaricarli.";
    messages["err_aptget_update_exec"] = "Impossibile aggiornare la cache di apt.";
    messages["err_debinstall"] =
        "Si è verificato un errore durante il tentativo di installare i pacchetti.";
    // The installation command could not be run, while err_debinstall above reports an error
    // during the attempt to install. The texts err_inst_rpms_cmd and err_inst_rpms_cmd_exec
    // likewise separate preparing a command from running it.
    messages["err_deb_inst_exec"] =
        "Non è stato possibile eseguire un comando di installazione dei pacchetti.";
    // The slot is for the list of packages left half installed. The advice to repeat the same
    // command assumes that the cause, found in the log, has been corrected first.
    messages["err_packages_unfinished"] =
        "Questi pacchetti non sono stati installati completamente: %s. I messaggi del "
        "gestore dei pacchetti si trovano nel registro; dopo aver corretto la causa, "
        "eseguire di nuovo lo stesso comando per completarli.";
    messages["err_packages_off_target"] =
        "Il database dei pacchetti non mostra il lavoro completato: %s.";
    // The first slot is the place that can't be written to and the second the reason; "lì" in the
    // advice refers back to the first, so the place has to be one where the user can free space.
    messages["err_cut_job_files_unwritable"] =
        "L'indicatore di errore e il record del lavoro non possono essere scritti in %s: %s. Liberare spazio lì, quindi eseguire di nuovo il comando.";
    messages["err_mirror_stopped_answering"] =
        "Il mirror %s ha smesso di rispondere durante il download dei pacchetti. Assicurarsi che risponda di nuovo, quindi eseguire di nuovo l'installazione.";
    // The lock comes first and the process holding it second. Naming the process matters because
    // the advice is to wait for it or end it.
    messages["err_apt_lock_held"] =
        "Un altro programma detiene il blocco di apt %s: il processo %s. Attendere che "
        "termini, o terminarlo, quindi eseguire di nuovo il comando.";
    messages["err_inst_rpms_cmd"] =
        "Non è stato possibile preparare il comando di installazione dei pacchetti RPM.";
    messages["err_inst_rpms_cmd_exec"] =
        "Non è stato possibile eseguire il comando di installazione dei pacchetti RPM.";
    messages["err_rpmtrans_failed"] = "La transazione RPM non è riuscita.";
    messages["err_prep_group"] =
        "Impossibile installare i pacchetti richiesti a causa di problemi di dipendenze tra i "
        "pacchetti.";
    messages["err_rel_notsupp"] =
        "La versione della release che hai selezionato non è disponibile per il tuo sistema "
        "operativo.";
    messages["err_rpmdb_open"] = "Impossibile aprire il database RPM.";
    messages["err_rpmtrans_err"] = "Si sono verificati errori durante la transazione RPM.";
    messages["err_show_pkglist"] = "Impossibile mostrare la lista dei pacchetti.";
    messages["err_yum_not_found"] = "L'utility Yum non è installata nel sistema.";
    messages["err_pkginst_yum"] =
        "L'utility Yum non è riuscita a installare i pacchetti richiesti.";
    messages["err_installation_stopped"] = "L'installazione non proseguirà";
    messages["err_prodpkg_read"] =
        "Non è stato possibile leggere le informazioni sui pacchetti del prodotto.";
    messages["err_passwds_missmatch"] = "Le password specificate non corrispondono";
    // Both slots list components. The first shows which installed ones would be lost because they
    // need those being removed; the second, at the end, gives the names to add to '--components'
    // in order to accept that.
    messages["err_comps_remove_takes_others"] =
        "La rimozione eliminerebbe anche questi componenti installati, che richiedono quelli "
        "indicati: %s. Aggiungerli a '--components' per rimuovere anche questi: %s.";
    // Product first, then the settings not found in it. The advice combines '--components' with
    // '--options', and err_opt_list_requires_exact_release requires an exact release for those
    // options.
    messages["err_params_not_found_in_prod"] =
        "Le seguenti impostazioni non sono state trovate nel prodotto '%s': %s. Utilizzare "
        "il comando 'list' con le opzioni '--components --options' per verificare i nomi "
        "delle impostazioni.";
    // The order is the preset asked for, the product, and the presets that exist, the last as one
    // ready-made string.
    messages["err_preset_not_found_in_prod"] =
        "Non esiste alcun preset '%s' nel prodotto '%s'. Preset disponibili: %s.";
    // Two forms are accepted, a URL or an absolute path: "/srv/mirror" qualifies, "mirror" or
    // "./mirror" doesn't. A relative path would depend on the directory from which the program was
    // started.
    messages["err_source_not_absolute"] =
        "L'origine di installazione '%s' non è né un URL né un percorso assoluto. Indicare "
        "in '--source' un URL o il percorso assoluto di una copia locale del mirror.";
    messages["err_source_unreachable"] =
        "Impossibile leggere il catalogo dei prodotti dall'origine di installazione %s. "
        "Verificare che l'origine sia raggiungibile oppure indicarne un'altra con '--source'.";
    // Takes the proxy and then the HTTP status as text; 407 is the standard status with which a
    // proxy asks for authentication. The user name and password are mentioned but have no slots,
    // so they don't end up in the output or a log.
    messages["err_proxy_login_refused"] =
        "Il proxy %s ha rifiutato l'accesso (stato HTTP %s). Verificare l'utente e la password "
        "del proxy.";
    // The match was given up before reaching an answer, so the value has been found neither right
    // nor wrong. For a value that was compared and didn't fit, the text is param_value_no_match.
    messages["err_regexp_too_complex"] =
        "Impossibile verificare il valore: l'espressione regolare richiede troppi passaggi.";
    // The first slot is the file name as the source gave it, the second the folder in which the
    // files must stay. A name such as "../x" would lead out of that folder, which is the case the
    // first half of the rule excludes; the second half excludes control characters.
    messages["err_unsafe_file_name"] =
        "L'origine dei pacchetti ha indicato il nome file %s, che non è consentito: i file "
        "dell'origine devono trovarsi nella cartella %s e i loro nomi non devono contenere "
        "caratteri di controllo.";
    // Says "questo componente" without a slot, so the component has to be named just before, for
    // instance by err_comp_uninstall_not_supported. The restriction lasts as long as the product
    // is installed.
    messages["err_comp_uninstall_kept"] = "Il catalogo del prodotto mantiene installato questo componente finché il prodotto è installato.";
    // "Il suo" also refers to a component named earlier; the slot takes the build file, not the
    // component. This reason lies in the build file, the previous one in the product catalogue.
    messages["err_comp_uninstall_build_kept"] = "Il suo file di build %s non consente di rimuovere i componenti una volta installati.";
    // The slot takes the download folder, which may be on a different file system from the
    // installed product, so the user needs to know where exactly space has run out. In
    // err_no_space2 a full disk is only the probable cause and no folder is named.
    messages["err_download_folder_full"] = "Nella cartella %s, in cui vengono scaricati i file dei pacchetti, non è rimasto spazio. Liberate spazio e avviate di nuovo l'installazione.";
}
