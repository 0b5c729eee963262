/*
 * Fills the caller's map with the Italian wording of the wizard, one assignment per key, with no
 * condition, lookup or return value. The map is changed in place, so a text already stored under
 * one of these keys is replaced. Nothing is escaped or formatted here: HTML tags, %s marks and
 * #{...} marks are stored as plain characters and take effect where the text is used. Several
 * sentences are cut into pieces under separate keys, with their parts sometimes far apart in the
 * function, so related keys have to be read and changed together.
 */
#include "messages/MessageSets.h"

// Italian web messages: the texts of the web wizard's pages, placed into HTML
// as they are. The cancel confirmations and the texts of the components page
// script stand in single-quoted script strings: their elisions use the
// typographic apostrophe, and a backslash and "n" is the script's line break.
void fill_web_messages_it_IT(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // One sentence in three pieces: this lead-in, the words "link" and the closing full stop.
    // Joined they read "segui questo link.", so the blank at the end of this piece is needed;
    // without it the page would show "questolink".
    messages["web_selfupgrade_autorefresh1"] =
        "Questa pagina verrà aggiornata automaticamente tra poco.<br>In caso di difficoltà, "
        "segui questo ";
    messages["web_selfupgrade_autorefresh2"] = "link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Riepilogo dei Prodotti:";
    messages["web_product_upgrade_avail"] = "Ultima versione disponibile:";
    // The single %s stands for the operating system: with "Linux" the middle line reads "( Linux
    // )". The quotes of the href are escaped only for C++; the page receives plain double quotes,
    // so this text could not stand inside a double-quoted attribute.
    messages["web_releases_no_avail"] =
        "Non ci sono prodotti disponibili per il tuo sistema operativo<br>( %s )<br> nella "
        "sorgente selezionata.<br><br>Puoi provare a <a href=\"preferences.html\">utilizzare "
        "un'altra sorgente</a>.<br>";
    // Adjacent literals are joined by the compiler with nothing between them. Each piece that
    // continues on the next line therefore ends in a blank, and dropping one would run two words
    // together.
    messages["web_warn_server"] =
        "Il server degli aggiornamenti non è raggiungibile al momento. Pertanto non è possibile "
        "mostrare informazioni sui prodotti e sugli aggiornamenti disponibili e già installati, "
        "né eseguire alcuna operazione.";
    // Starts a sentence of four pieces: "Riprova a connetterti", "oppure", "verifica le
    // impostazioni..." and the full stop. Unlike the self-upgrade pieces, these carry no blanks at
    // their ends, so the spacing between them has to come from the place that joins them.
    messages["web_try_reconnect"] = "Riprova a connetterti";
    messages["web_warn_server_or"] = "oppure";
    messages["web_check_settings"] = "verifica le impostazioni del server degli aggiornamenti";
    messages["web_warn_server_end"] = ".";
    // The blank at the end keeps the label apart from what follows it. The marker for required
    // fields below works the other way round and brings its own leading blank and dash.
    messages["web_mirror_url"] = "URL di mirroring della directory con il file .inf3 ";
    messages["web_local_path"] = "Percorso assoluto del file .inf3 ";
    messages["web_required_preferences"] = " - campi obbligatori";
    messages["web_select_products"] = "Seleziona i prodotti che vuoi installare o aggiornare:";
    messages["web_select_installation_types"] =
        "Seleziona le tipologie d'installazione per i prodotti:";
    messages["web_install_version"] = "Versione da installare:";
    messages["web_installation_type"] = "Tipologia d'installazione:";
    messages["web_upgrade_to"] = "Aggiorna a:";
    // Opens the advice on versions that do not fit together. The same advice goes on with the two
    // short texts below and ends with web_bestwith_outtro, which offers going back or continuing,
    // so a change of tone or meaning here has to be carried through to there.
    messages["web_bestwith_intro"] =
        "Le versioni dei prodotti selezionate non funzionano bene insieme. Ti consigliamo di "
        "selezionare le versioni dei prodotti come segue:";
    // A middle piece: the blanks at both ends separate it from the text before and after it. With
    // "A 2" and "B 5" around it, the result is "A 2 funziona meglio con B 5".
    messages["web_works_better"] = " funziona meglio con ";
    messages["web_instead_of"] = "Hai selezionato: ";
    // In C++ the doubled backslash leaves two characters, a backslash and an "n", for the script
    // to read. A single one would put a real line break into the single-quoted script string,
    // which is a syntax error there. A straight apostrophe in "L’installazione" would end that
    // string early. The same holds for the other three cancel confirmations.
    messages["web_iup_cancel_confirm"] =
        "L’installazione del prodotto non è stata completata.\\nAnnullare comunque?";
    // Promises the user that the component in use is marked with an asterisk. If the mark shown in
    // the component list changes, this explanation has to change with it, in every language.
    messages["web_components_intro"] =
        "Seleziona i componenti che vuoi installare o aggiornare. Deseleziona le caselle "
        "corrispondenti ai componenti che non vuoi installare o aggiornare. Se una nuova versione "
        "del prodotto contiene componenti alternativi, il componente attualmente in uso è "
        "contrassegnato da un asterisco (*).";
    // First of four introductions to a list of components, hence the colon at the end. Each has a
    // closing text further down: this one ends in the question "Vuoi continuare?", as the removal
    // text does, while the denied and conflict cases end in an instruction.
    messages["web_components_deps_intro1"] =
        "L'installazione dei componenti selezionati richiede che vengano installati anche i "
        "seguenti componenti:";
    messages["web_components_deps_remove_intro1"] =
        "I seguenti componenti dipendono dai componenti che stai per rimuovere o sono in "
        "conflitto con i componenti che stai per installare:";
    // Differs from the text above only in its last clause: these dependent components cannot be
    // removed implicitly. That is why its closing text asks for no consent but tells the user to
    // remove them explicitly first.
    messages["web_components_deps_denied_remove_intro"] =
        "I seguenti componenti dipendono dai componenti che stai per rimuovere o sono in "
        "conflitto con i componenti che stai per installare, ma non possono essere rimossi "
        "implicitamente:";
    messages["web_components_deps_conflict_intro"] =
        "Le richieste di installazione o di rimozione dei seguenti componenti sono in conflitto "
        "tra loro:";
    // Heading of the legend; its three states, legend2 to legend4, are set near the end of the
    // function. The trailing blank separates the heading from the first of them.
    messages["web_install_product_legend1"] = "Stato dei componenti: ";
    messages["web_ac_cancel_confirm"] =
        "L’aggiunta o la rimozione dei componenti non è stata completata.\\nAnnullare comunque?";
    messages["web_uc_cancel_confirm"] =
        "L’aggiornamento dei componenti non è stato completato.\\nAnnullare comunque?";
    // The two marks are filled by name, not by position, so a translation may swap them but must
    // keep their spelling. With selected 3 and total 12 the hint reads "(3 su 12 selezionati)".
    messages["web_components_group_hint_selected"] = "(#{selected} su #{total} selezionati)";
    // Word for word the text of web_iup_cancel_confirm, but stored under its own key. Changing one
    // does not change the other.
    messages["web_install_cancel_confirm"] =
        "L’installazione del prodotto non è stata completata.\\nAnnullare comunque?";
    messages["web_progress_caption"] = "Prodotti Elaborati:";
    messages["web_operations_log"] = "Registro delle operazioni:";
    // The 30 minutes are part of the wording, not a placeholder. A different inactivity limit in
    // the program would leave this note wrong until the text is edited too.
    messages["web_progress_inactivity"] =
        "Nota: Vexon Installer si chiude automaticamente dopo 30 minuti di inattività. In tal "
        "caso, per continuare a lavorare con il programma di installazione, dovrai avviarlo di "
        "nuovo.";
    // These four texts each name one defect of a backend answer: no root element, a wrong one, no
    // status attribute, no product name. The general web_err_pl_responce further down gives no
    // cause. The word "status" stays untranslated because it is the name of the attribute.
    messages["web_err_pl_responce_no_root"] =
        "Risposta non valida dal backend: nessun elemento radice.";
    messages["web_err_pl_responce_wrong_root"] =
        "Risposta non valida dal backend: elemento radice errato.";
    messages["web_err_pl_responce_no_status"] =
        "Risposta non valida dal backend: manca l'attributo status.";
    messages["web_err_pl_responce_no_prodname"] =
        "Risposta non valida dal backend: manca il nome del prodotto.";
    // First half of the warning; the second half, web_downgrade_warning_for_vexon_10_line2, asks
    // for a backup and is set much further down. This half gives the reason for that request.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "IMPORTANTE: non è possibile tornare indietro installando una versione precedente di "
        "Vexon sopra questo aggiornamento. Se tenti di farlo, rischi malfunzionamenti del sistema "
        "e incoerenze nei dati.";
    // Written in the first person because it is the user's own statement of consent. It names what
    // is sent, so it has to stay in step with the data that is really submitted.
    messages["web_customer_feedback"] =
        "Voglio aiutare Vexon a realizzare prodotti ancora migliori inviando informazioni sui "
        "problemi di installazione e di aggiornamento, e su altri eventuali problemi.";

    // Further texts
    messages["web_intro1"] = "Benvenuto in";
    // Second half of the greeting "Benvenuto in Vexon Installer". Neither half holds the blank
    // between them, so it has to be supplied where they are put together.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Lingua";
    messages["web_user_notice"] =
        "Accedi con il nome utente e la password dell'amministratore del server (root).";
    messages["web_login"] = "Nome utente";
    messages["web_password"] = "Password";
    messages["web_submit_user"] = "Accedi";
    messages["web_copyright_notice"] = "Tutti i diritti riservati.";
    // Leaves open whether the name or the password was wrong, so the answer does not reveal which
    // login names exist. A more precise wording would give that up.
    messages["web_bad_login"] = "Nome utente o password non corretti. Riprova.";
    messages["web_wait_note"] = "Attendi mentre vengono verificate le tue credenziali.";
    messages["web_selfupgrade_prepare"] =
        "Vexon Installer sta scaricando la sua nuova versione. Attendi.";
    messages["web_selfupgrade_ready"] = "La nuova versione di Vexon Installer è stata avviata.";
    messages["web_short_intro"] = "Seleziona un'Operazione";
    messages["web_short_or_intro"] = "Installa o Aggiorna un Prodotto";
    messages["web_summary_page"] = "Riepilogo";
    messages["web_preferences_page"] = "Preferenze";
    messages["web_ins_upg_product"] = "Installa o Aggiorna un Prodotto";
    messages["web_ins_upg_product_rem"] =
        "Installa un nuovo prodotto o esegui l'upgrade di un prodotto installato a una versione "
        "più recente.";
    messages["web_update_components"] = "Aggiorna Componenti";
    messages["web_update_components_rem"] =
        "Installa gli ultimi aggiornamenti dei componenti installati.";
    messages["web_add_components"] = "Aggiungi Componenti";
    messages["web_add_components_rem"] = "Aggiungi componenti a un prodotto installato.";
    // Makes two claims at once: everything is installed, and no newer version exists. It fits only
    // when both are true. The same goes for web_add_components_none, which says that nothing is
    // left to add and that nothing can be removed.
    messages["web_ins_upg_product_none"] =
        "Tutti i prodotti sono installati e non è disponibile alcuna versione più recente.";
    messages["web_update_components_none"] =
        "I componenti installati sono aggiornati.";
    messages["web_add_components_none"] =
        "Tutti i componenti dei prodotti installati sono installati e nessuno può essere rimosso.";
    messages["web_operation_needs_product"] =
        "Nessun prodotto è ancora installato.";
    messages["web_add_remove_components"] = "Aggiungi o Rimuovi Componenti";
    messages["web_add_remove_components_rem"] =
        "Aggiungi componenti a un prodotto installato o rimuovine alcuni.";
    messages["web_product_update_avail"] = "Sono disponibili aggiornamenti.";
    messages["web_product_not_installed"] = "Non installato";
    messages["web_prodversion_details"] = "Dettagli della versione";
    messages["web_product_details"] = "Dettagli del prodotto";
    messages["web_product_version"] = "Versione";
    messages["web_deckwright_using"] = "Stai utilizzando Vexon Installer.";
    messages["web_terms_conditions"] = "Termini e condizioni";
    messages["web_product_source"] = "Sorgente dei Prodotti";
    messages["web_download_from"] = "Scarica da";
    messages["web_official_server"] = "Server Ufficiale di Aggiornamenti Vexon";
    messages["web_mirror_server"] = "Server di mirror";
    messages["web_local_media"] = "Supporto locale";
    messages["web_storage_directory"] = "Directory per i file scaricati";
    messages["web_proxy_using"] = "Usa un server proxy";
    messages["web_proxy_address"] = "Indirizzo e porta del server proxy";
    messages["web_proxy_auth"] = "Il server proxy richiede l'autenticazione";
    messages["web_installer_settings"] = "Impostazioni dell'Installer";
    messages["web_interface_language"] = "Lingua dell'interfaccia";
    messages["web_save_preferences"] = "Salva";
    messages["web_discard_changes"] = "Annulla le modifiche";
    messages["web_bad_fields_values"] =
        "Alcuni campi contengono valori non corretti. Correggili e riprova.";
    messages["web_field_locked_by_vendor"] =
        "Questo valore è stato impostato dal tuo provider e non può essere modificato.";
    // Explains how to get past a source that cannot be edited on the page: the choice belongs to
    // the command line, so the installer has to be started again.
    messages["web_enable_source_edit_hint"] =
        "Per usare un'altra sorgente, avvia di nuovo l'installer specificando quella sorgente "
        "nella riga di comando.";
    messages["web_source_change_hint"] =
        "Quando cambi la sorgente, la lista dei prodotti disponibili viene letta di nuovo.";
    messages["web_preview_components"] = "Anteprima dei componenti";
    messages["web_continue"] = "Continua";
    messages["web_back"] = "Indietro";
    // A first-person statement for the user to confirm. web_select_checkbox_to_continue, set next,
    // tells the user that the box must be ticked before going on.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Sono consapevole dei rischi e voglio continuare senza risolvere i problemi.";
    messages["web_select_checkbox_to_continue"] = "Seleziona la casella per continuare.";
    messages["web_cancel_installation"] = "Annulla l'installazione";
    messages["web_cancel_upgrade"] = "Annulla l'upgrade";
    messages["web_products_allready_installed"] =
        "I prodotti e i componenti selezionati sono già installati.";
    messages["web_products_installed_success"] =
        "Tutte le modifiche sono state applicate correttamente.";
    messages["web_bestwith_outtro"] =
        "Torna indietro per cambiare le versioni, oppure continua con le versioni selezionate.";
    messages["web_components_add"] = "Seleziona i componenti da aggiungere";
    messages["web_components_update"] = "Seleziona i componenti da aggiornare";
    messages["web_show_only_installed"] = "Mostra solo i componenti installati";
    messages["web_add_components_intro"] =
        "Seleziona i componenti che vuoi aggiungere al prodotto o rimuovere da esso.";
    messages["web_update_components_intro"] = "Seleziona i componenti che vuoi aggiornare.";
    messages["web_components_deps_outtro"] = "Vuoi continuare?";
    messages["web_components_deps_remove_outtro"] =
        "Anche questi componenti verranno rimossi. Vuoi continuare?";
    // The key ends in "outro", while others end in "outtro". The text is stored under exactly
    // these letters, so a key must not be respelled here without changing its lookups as well.
    messages["web_components_deps_denied_remove_outro"] =
        "Rimuovi prima esplicitamente questi componenti, quindi riprova.";
    messages["web_components_deps_conflict_outro"] =
        "Modifica la selezione per risolvere il conflitto.";
    messages["web_cancel_modifying"] = "Annulla la modifica";
    messages["web_cancel_updating"] = "Annulla l'aggiornamento";
    messages["web_install_product_legend2"] = "Installato";
    messages["web_install_product_legend3"] = "Aggiornamento disponibile";
    messages["web_install_product_legend4"] = "Non installato";
    messages["web_components_to_be_installed"] = "Da installare";
    messages["web_components_to_be_removed"] = "Da rimuovere";
    // The four choices form two pairs: keep or remove for a component that is installed, leave out
    // or install for one that is not.
    messages["web_components_dropdown_leave_installed"] = "Lascia installato";
    messages["web_components_dropdown_delete"] = "Rimuovi";
    messages["web_components_dropdown_do_not_install"] = "Non installare";
    messages["web_components_dropdown_to_install"] = "Installa";
    messages["web_components_uninstall_not_supported"] = "Questo componente non può essere rimosso";
    messages["web_components_params"] = "Impostazioni dei componenti";
    messages["web_params_note"] = "Specifica le impostazioni dei componenti selezionati.";
    messages["web_progress_waiting"] = "In attesa";
    messages["web_inprogress"] = "In corso";
    messages["web_err_pl_responce"] = "Risposta non valida dal backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Esegui il backup dei dati prima di continuare.";
    messages["web_select_product"] = "Seleziona %s";
    messages["web_most_used_components"] = "Installa i componenti più utilizzati";
    // Both %s marks are filled by position: first the field, then the limit. With "Password" and
    // "32" it reads "Il valore del campo Password è troppo lungo: sono accettati al massimo 32
    // caratteri." A rewording that puts the limit first would swap the two values.
    messages["web_field_too_long"] =
        "Il valore del campo %s è troppo lungo: sono accettati al massimo %s caratteri.";
    // The waiting time goes in as text through %s, and the unit is fixed in the sentence. The
    // value must therefore be in seconds: 90 gives "Attendi 90 secondi", not a minute and a half.
    messages["web_login_wait"] =
        "Troppi accessi non riusciti dalla tua rete. Attendi %s secondi prima di riprovare.";
    messages["web_wizard_refreshing"] =
        "Il programma di installazione sta aggiornando i suoi dati. Questa pagina si aggiornerà automaticamente tra un momento.";
    messages["web_installation_stopped"] =
        "L'installazione è stata interrotta su richiesta dell'operatore e il programma di "
        "installazione è terminato.";
    messages["web_catalogue_next_try"] = "Il prossimo tentativo avverrà tra %s secondi.";
    messages["web_catalogue_try_now"] = "Riprova ora";
    // The reason for the last failure takes the place of %s at the very end, after the colon. No
    // full stop follows, so the reason brings its own punctuation if it has one.
    messages["web_catalogue_retrying"] =
        "Il programma di installazione sta rileggendo l'elenco dei prodotti. L'ultimo "
        "tentativo non è riuscito: %s";
    // "Leggerlo" points back to "l'elenco dei prodotti" in web_catalogue_retrying, so this text
    // makes sense only after that one. The page name has to match web_preferences_page,
    // "Preferenze".
    messages["web_catalogue_change_source"] =
        "Per leggerlo da un'altra origine o tramite un altro proxy, modificali nella pagina "
        "Preferenze.";
    // The counterpart for a source given at the start of the program: it sends the user to the
    // command line instead of the preferences page. The option --source is typed literally and
    // must not be translated.
    messages["web_catalogue_restart_with_source"] =
        "Questa origine è stata indicata nella riga di comando. Per usarne un'altra, arresta "
        "il programma di installazione e avvialo di nuovo con un'altra opzione --source.";
}
