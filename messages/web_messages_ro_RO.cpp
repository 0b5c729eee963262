/*
 * Writes the Romanian text of each key into the map it is given and does nothing else, so it can
 * be called again with the same result. The keys match those of the two Portuguese functions one
 * for one. Word order and noun forms differ, though, and several placeholders and fragments
 * therefore sit in other positions than there. Accented letters are typed directly in the
 * literals, so saving the source in another encoding could damage the words on the page while the
 * keys, being plain ASCII, go on working.
 */
#include "messages/MessageSets.h"

// Romanian web messages: the texts of the web wizard's pages, placed into
// HTML as they are. The user is addressed in the polite plural; buttons and
// states are nouns or impersonal forms. In the cancel confirmations a
// backslash and "n" are an escape for the page script, not a line break.
void fill_web_messages_ro_RO(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // The polite plural "urmați acest" leads straight into the link word in the next key, hence
    // the space at the end. The three parts together close with "urmați acest link."
    messages["web_selfupgrade_autorefresh1"] =
        "Această pagină se va reîmprospăta automat în scurt timp.<br>Dacă întâmpinați dificultăți, "
        "urmați acest ";
    messages["web_selfupgrade_autorefresh2"] = "link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Rezumatul produselor:";
    messages["web_product_upgrade_avail"] = "Cea mai recentă versiune disponibilă:";
    // The source is named first in Romanian, so the system's name comes at the end of its
    // sentence, as in "( Linux )." The line breaks are placed for this word order and do not match
    // the Portuguese ones.
    messages["web_releases_no_avail"] =
        "Sursa selectată nu are produse pentru<br>sistemul de operare<br>( %s ).<br><br>Puteți "
        "încerca <a href=\"preferences.html\">să utilizați altă sursă</a>.<br>";
    // Three literals form one string, and each of the first two ends in a space so that the words
    // on either side of the join stay apart.
    messages["web_warn_server"] =
        "Serverul de actualizări nu este accesibil în acest moment. Prin urmare, nu pot fi afișate "
        "informații despre produsele și actualizările disponibile și deja instalate și nu poate fi "
        "efectuată nicio operație.";
    messages["web_try_reconnect"] = "Încercați să vă reconectați";
    messages["web_warn_server_or"] = "sau";
    messages["web_check_settings"] = "verificați setările serverului de actualizări";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "URL-ul directorului cu fișierul .inf3 ";
    // The extension .inf3 is part of a file name and stays as it is. The space at the end keeps
    // the label clear of whatever follows it.
    messages["web_local_path"] = "Calea absolută către fișierul .inf3 ";
    // Uses a dash that is not an ASCII character, where the Portuguese sets have a hyphen. Code
    // that compares or cuts this text byte by byte would have to allow for its longer form.
    messages["web_required_preferences"] = " – câmpuri obligatorii";
    messages["web_select_products"] =
        "Selectați produsele pe care doriți să le instalați sau să le actualizați:";
    messages["web_select_installation_types"] = "Selectați tipurile de instalare pentru produse:";
    messages["web_install_version"] = "Versiunea de instalat:";
    messages["web_installation_type"] = "Tipul de instalare:";
    // "Upgrade" is the term for bringing a product to a newer version, and "actualizare" the one
    // for components. The same split holds in web_ins_upg_product, web_cancel_upgrade and
    // web_cancel_updating, so a change of term affects all of them.
    messages["web_upgrade_to"] = "Upgrade la:";
    messages["web_bestwith_intro"] =
        "Versiunile de produs selectate nu funcționează bine împreună. Vă recomandăm să selectați "
        "versiunile de produs după cum urmează:";
    // Stands between two names and carries the space on each side itself: "P 4" and "Q 7" give "P
    // 4 funcționează mai bine cu Q 7".
    messages["web_works_better"] = " funcționează mai bine cu ";
    messages["web_instead_of"] = "Ați selectat: ";
    // The question uses "Revocați", the verb behind the "Revocare" on the cancel buttons, so the
    // user sees the same term again. The doubled backslash puts the two characters of the escape
    // in the string instead of a line break.
    messages["web_iup_cancel_confirm"] =
        "Instalarea produsului nu s-a terminat încă.\\nRevocați cu toate acestea?";
    messages["web_components_intro"] =
        "Selectați componentele pe care doriți să le instalați sau să le actualizați. Debifați "
        "casetele corespunzătoare componentelor pe care nu doriți să le instalați sau să le "
        "actualizați. Dacă o nouă versiune de produs conține componente alternative, componenta "
        "utilizată în prezent este marcată cu un asterisc (*).";
    // First half of a notice that surrounds a list: what the selection also requires, then the
    // components, then the question in web_components_deps_outtro.
    messages["web_components_deps_intro1"] =
        "Instalarea componentelor selectate necesită instalarea și a următoarelor componente:";
    // Covers two reasons for a removal in one sentence: the component depends on something being
    // removed, or it conflicts with something being installed. The user is not told which applies
    // to which entry, so the wording must stay true for both.
    messages["web_components_deps_remove_intro1"] =
        "Următoarele componente depind de componentele pe care urmează să le eliminați sau sunt în "
        "conflict cu componentele pe care urmează să le instalați:";
    // Here "implicit" is an adverb, "as a side effect", and is the counterpart of "explicit" in
    // the closing text. Changing one of the two words would lose the contrast that tells the user
    // what to do.
    messages["web_components_deps_denied_remove_intro"] =
        "Următoarele componente depind de componentele pe care urmează să le eliminați sau sunt în "
        "conflict cu componentele pe care urmează să le instalați, dar nu pot fi eliminate "
        "implicit:";
    messages["web_components_deps_conflict_intro"] =
        "Solicitările de instalare sau de eliminare pentru următoarele componente sunt în conflict "
        "unele cu altele:";
    messages["web_install_product_legend1"] = "Starea componentelor: ";
    messages["web_ac_cancel_confirm"] =
        "Adăugarea sau eliminarea componentelor nu s-a terminat încă.\\nRevocați cu toate acestea?";
    messages["web_uc_cancel_confirm"] =
        "Actualizarea componentelor nu s-a terminat încă.\\nRevocați cu toate acestea?";
    // Only the words outside the braces are translated, since the names inside are looked up as
    // they stand. With 4 of 9 the result is "(4 din 9 selectate)", the feminine plural agreeing
    // with "componente".
    messages["web_components_group_hint_selected"] = "(#{selected} din #{total} selectate)";
    // Repeats web_iup_cancel_confirm word for word under a second key. Neither refers to the
    // other, so a correction has to be made in both places.
    messages["web_install_cancel_confirm"] =
        "Instalarea produsului nu s-a terminat încă.\\nRevocați cu toate acestea?";
    messages["web_progress_caption"] = "Produse procesate:";
    messages["web_operations_log"] = "Jurnalul operațiilor:";
    // The number of minutes is part of the sentence and is followed by "de", which Romanian needs
    // from 20 upwards. A limit such as 15 would read "15 minute", without "de", so changing the
    // number can mean changing the grammar.
    messages["web_progress_inactivity"] =
        "Notă: Vexon Installer se închide automat după 30 de minute de inactivitate. În acest caz, "
        "pentru a continua lucrul cu programul de instalare, va trebui să porniți din nou Vexon "
        "Installer.";
    // The four detailed errors start with the same words as web_err_pl_responce and add the
    // missing or wrong part after the colon. Keep the shared beginning in step if it is reworded.
    messages["web_err_pl_responce_no_root"] =
        "Răspuns incorect de la server: lipsește elementul rădăcină.";
    messages["web_err_pl_responce_wrong_root"] =
        "Răspuns incorect de la server: element rădăcină greșit.";
    messages["web_err_pl_responce_no_status"] =
        "Răspuns incorect de la server: lipsește atributul de stare.";
    messages["web_err_pl_responce_no_prodname"] =
        "Răspuns incorect de la server: lipsește numele produsului.";
    // Tells of the risk only; the request for a backup is in
    // web_downgrade_warning_for_vexon_10_line2. The product name stays unchanged inside the
    // sentence, without a Romanian ending.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "IMPORTANT: Nu este posibilă revenirea la o versiune anterioară prin instalarea unei "
        "versiuni mai vechi de Vexon peste această actualizare. Dacă încercați să faceți acest "
        "lucru, riscați defecțiuni ale sistemului și inconsecvența datelor.";
    messages["web_customer_feedback"] =
        "Doresc să ajut Vexon să realizeze produse și mai bune, trimițând informații despre "
        "problemele de instalare și de actualizare, precum și despre alte probleme, dacă apar.";

    // Further texts
    messages["web_intro1"] = "Bun venit la";
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Limbă";
    messages["web_user_notice"] =
        "Autentificați-vă cu numele de utilizator și parola administratorului serverului (root).";
    messages["web_login"] = "Utilizator";
    messages["web_password"] = "Parolă";
    messages["web_submit_user"] = "Autentificare";
    messages["web_copyright_notice"] = "Toate drepturile rezervate.";
    messages["web_bad_login"] =
        "Numele de utilizator sau parola sunt incorecte. Încercați din nou.";
    messages["web_wait_note"] = "Așteptați cât timp se verifică datele de autentificare.";
    messages["web_selfupgrade_prepare"] = "Vexon Installer descarcă noua sa versiune. Așteptați.";
    messages["web_selfupgrade_ready"] = "Utilitarul Vexon Installer a fost actualizat.";
    messages["web_short_intro"] = "Selectați o operație";
    messages["web_short_or_intro"] = "Instalare sau upgrade de produs";
    messages["web_summary_page"] = "Rezumat";
    messages["web_preferences_page"] = "Preferințe";
    messages["web_ins_upg_product"] = "Instalare sau upgrade de produs";
    messages["web_ins_upg_product_rem"] =
        "Instalați un produs nou sau faceți upgrade unui produs instalat la o versiune mai nouă.";
    messages["web_update_components"] = "Actualizare componente";
    messages["web_update_components_rem"] =
        "Instalați cele mai recente actualizări ale componentelor instalate.";
    messages["web_add_components"] = "Adăugare componente";
    messages["web_add_components_rem"] = "Adăugați componente la un produs instalat.";
    // States why this operation has nothing to offer: no product is left to install, and none has
    // a newer version. Both halves are needed, since either kind of product would give the user
    // something to pick.
    messages["web_ins_upg_product_none"] =
        "Toate produsele sunt instalate și nu este oferită nicio versiune mai nouă.";
    messages["web_update_components_none"] =
        "Componentele instalate sunt actualizate.";
    // Holds only when there is nothing to add and nothing to remove, as the page for this
    // operation does both.
    messages["web_add_components_none"] =
        "Toate componentele produselor instalate sunt instalate și niciuna nu poate fi eliminată.";
    messages["web_operation_needs_product"] =
        "Încă nu este instalat niciun produs.";
    messages["web_add_remove_components"] = "Adăugare sau eliminare componente";
    messages["web_add_remove_components_rem"] =
        "Adăugați componente la un produs instalat sau eliminați componente din acesta.";
    messages["web_product_update_avail"] = "Sunt disponibile actualizări.";
    messages["web_product_not_installed"] = "Neinstalat";
    messages["web_prodversion_details"] = "Detalii despre versiune";
    messages["web_product_details"] = "Detalii despre produs";
    messages["web_product_version"] = "Versiune";
    messages["web_deckwright_using"] = "Utilizați în prezent Vexon Installer.";
    messages["web_terms_conditions"] = "Termeni și condiții";
    messages["web_product_source"] = "Sursa produselor";
    // Heads the choice of where products come from, with the official server, a mirror and local
    // media as the entries below. The mirror and the local path have labels of their own,
    // web_mirror_url and web_local_path, in the first block.
    messages["web_download_from"] = "Descărcare din";
    messages["web_official_server"] = "Serverul oficial de actualizări Vexon";
    messages["web_mirror_server"] = "Server de mirroring";
    messages["web_local_media"] = "Suport local";
    messages["web_storage_directory"] = "Director pentru fișierele descărcate";
    messages["web_proxy_using"] = "Utilizați un server proxy";
    messages["web_proxy_address"] = "Adresa și portul serverului proxy";
    messages["web_proxy_auth"] = "Serverul proxy necesită autentificare";
    messages["web_installer_settings"] = "Setări Installer";
    messages["web_interface_language"] = "Limba interfeței";
    messages["web_save_preferences"] = "Salvare";
    messages["web_discard_changes"] = "Renunțare la modificări";
    messages["web_bad_fields_values"] =
        "Unele câmpuri conțin valori incorecte. Corectați-le și încercați din nou.";
    messages["web_field_locked_by_vendor"] =
        "Această valoare a fost setată de furnizorul dvs. și nu poate fi modificată.";
    messages["web_enable_source_edit_hint"] =
        "Pentru a folosi o altă sursă, porniți din nou programul de instalare cu acea sursă în "
        "linia sa de comandă.";
    // Warns of an effect of changing the source: the list is read again, so the products on offer
    // may differ from those seen before the change.
    messages["web_source_change_hint"] =
        "Când schimbați sursa, lista produselor disponibile este citită din nou.";
    messages["web_preview_components"] = "Previzualizare componente";
    messages["web_continue"] = "Continuare";
    messages["web_back"] = "Înapoi";
    // The user's own statement, in the first person singular, unlike the polite plural used to
    // address the user. The next text, which asks for the box to be ticked, is back in the plural.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Înțeleg riscurile și doresc să continui fără a rezolva problemele.";
    messages["web_select_checkbox_to_continue"] = "Bifați caseta de selectare pentru a continua.";
    messages["web_cancel_installation"] = "Revocare instalare";
    messages["web_cancel_upgrade"] = "Revocare upgrade";
    // The key's spelling is what a lookup has to match, so it stays as it is even when the text is
    // reworded.
    messages["web_products_allready_installed"] =
        "Produsele și componentele selectate sunt deja instalate.";
    messages["web_products_installed_success"] = "Toate modificările au fost aplicate cu succes.";
    messages["web_bestwith_outtro"] =
        "Reveniți pentru a schimba versiunile sau continuați cu versiunile selectate.";
    messages["web_components_add"] = "Selectați componentele de adăugat";
    messages["web_components_update"] = "Selectați componentele de actualizat";
    messages["web_show_only_installed"] = "Se afișează doar componentele neinstalate";
    messages["web_add_components_intro"] =
        "Selectați componentele pe care doriți să le adăugați la produs sau să le eliminați din "
        "acesta.";
    messages["web_update_components_intro"] = "Selectați componentele pe care doriți să le actualizați.";
    messages["web_components_deps_outtro"] = "Doriți să continuați?";
    messages["web_components_deps_remove_outtro"] =
        "Aceste componente vor fi și ele eliminate. Doriți să continuați?";
    // Gives the order of steps: remove these components first, then repeat the operation. It
    // offers no choice, because going on is not possible while they are there.
    messages["web_components_deps_denied_remove_outro"] =
        "Mai întâi eliminați explicit aceste componente, apoi încercați din nou.";
    messages["web_components_deps_conflict_outro"] =
        "Modificați selecția pentru a rezolva conflictul.";
    messages["web_cancel_modifying"] = "Revocare modificări";
    messages["web_cancel_updating"] = "Revocare actualizare";
    messages["web_install_product_legend2"] = "Instalat";
    messages["web_install_product_legend3"] = "Actualizare disponibilă";
    messages["web_install_product_legend4"] = "Neinstalat";
    // "De instalat" and "De eliminat" describe what is still to be done. The states in the legend
    // above use a finished form, "Instalat", so a planned and a completed change can be told
    // apart.
    messages["web_components_to_be_installed"] = "De instalat";
    messages["web_components_to_be_removed"] = "De eliminat";
    // The four list entries are two pairs: keep or remove, and leave out or install. Impersonal
    // forms are used because each names a state to choose and does not address the user.
    messages["web_components_dropdown_leave_installed"] = "Se păstrează instalarea";
    messages["web_components_dropdown_delete"] = "Eliminare";
    messages["web_components_dropdown_do_not_install"] = "Nu se instalează";
    messages["web_components_dropdown_to_install"] = "Instalare";
    messages["web_components_uninstall_not_supported"] = "Această componentă nu poate fi eliminată";
    messages["web_components_params"] = "Setările componentelor";
    messages["web_params_note"] = "Specificați setările componentelor selectate.";
    messages["web_progress_waiting"] = "Se așteaptă...";
    messages["web_inprogress"] = "În curs...";
    messages["web_err_pl_responce"] = "Răspuns incorect de la server.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Faceți o copie de rezervă a datelor înainte de a continua.";
    messages["web_select_product"] = "Selectați %s";
    messages["web_most_used_components"] = "Instalați componentele cele mai folosite";
    // The field's name fills the first placeholder and the limit the second, so "Parolă" and 64
    // give "Valoarea câmpului Parolă este prea lungă: se acceptă cel mult 64 caractere." The word
    // "câmpului" takes the case ending, which lets the name be inserted unchanged.
    messages["web_field_too_long"] =
        "Valoarea câmpului %s este prea lungă: se acceptă cel mult %s caractere.";
    // The value is a count of seconds and is put between "Așteptați" and "secunde"; 45 gives
    // "Așteptați 45 secunde". Passing a text that already has a unit would show the unit twice.
    messages["web_login_wait"] =
        "Prea multe autentificări eșuate din rețeaua dvs. Așteptați %s secunde înainte de a încerca din nou.";
    messages["web_wizard_refreshing"] =
        "Programul de instalare își reîmprospătează datele. Această pagină se va reîmprospăta automat în câteva clipe.";
    messages["web_installation_stopped"] =
        "Instalarea a fost oprită la cererea operatorului, iar programul de instalare s-a "
        "încheiat.";
    // Holds one number, the seconds left until the next automatic attempt. The text after it
    // labels the way to try at once instead of waiting for that time to run out.
    messages["web_catalogue_next_try"] = "Următoarea încercare va avea loc peste %s secunde.";
    messages["web_catalogue_try_now"] = "Încercați din nou acum";
    // The placeholder has a literal of its own only because of the line length. The piece before
    // it ends in a space, which keeps the reason apart from the colon.
    messages["web_catalogue_retrying"] =
        "Programul de instalare citește din nou lista de produse. Ultima încercare a eșuat: "
        "%s";
    // Names the page by the title given in web_preferences_page, "Preferințe"; a user looks for
    // that word, so the two have to stay the same. It applies where source and proxy can be
    // changed there.
    messages["web_catalogue_change_source"] =
        "Pentru a o citi din altă sursă sau prin alt proxy, schimbați-le în pagina "
        "Preferințe.";
    // The other case: the source came from the command line, so the advice is to stop the program
    // and start it with another value. The name --source is an option to be typed and is left
    // untranslated.
    messages["web_catalogue_restart_with_source"] =
        "Această sursă a fost dată în linia de comandă. Pentru a folosi alta, opriți "
        "programul de instalare și porniți-l din nou cu altă opțiune --source.";
}
