/*
 * Fills the caller's map with the Catalan wording of the installer's web pages under the same keys
 * that fill_web_messages_ar uses. It consists of plain assignments with no key repeated, so
 * entries can be moved without changing the result. What has to stay in step with the Arabic set
 * is the number and meaning of the placeholders in each text, as the same values are meant for
 * either language. Spaces at the start or end of an entry are part of the text wherever it is
 * joined to something else.
 */
#include "messages/MessageSets.h"

// Catalan web messages, placed into the pages as they are. The cancel
// confirmations and the components-page texts stand in single-quoted script
// strings: they are worded without elision, so they hold no apostrophe.
void fill_web_messages_ca_ES(MessageMap& messages) {
    // The raised dot in words such as instal·lar is a letter mark of Catalan spelling, not
    // punctuation, and lies outside ASCII like the accented vowels. Replacing it with a full stop
    // or a hyphen misspells the word, and saving the file in another encoding changes the bytes
    // that are stored.
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    messages["web_selfupgrade_autorefresh1"] =
        "Aquesta pàgina s'actualitzarà automàticament d'aquí a una estona.<br>Si té cap "
        "dificultat, segueixi aquest ";
    messages["web_selfupgrade_autorefresh2"] = "enllaç";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Resum dels productes:";
    messages["web_product_upgrade_avail"] = "Última versió disponible:";
    messages["web_releases_no_avail"] =
        "No hi ha productes disponibles per al seu sistema operatiu<br>( %s )<br> a l'origen "
        "seleccionat.<br><br>Pot <a href=\"preferences.html\">utilitzar un altre origen</a>.<br>";
    // The second and third literals break the phrase ja instal·lats in the middle; only the space
    // at the end of the second keeps the two words apart.
    messages["web_warn_server"] =
        "El servidor d'actualitzacions no és accessible en aquest moment. Per tant, no es pot "
        "mostrar informació sobre els productes i les actualitzacions disponibles i ja "
        "instal·lats, "
        "ni es pot realitzar cap operació.";
    // Joined with the next three entries into one sentence: Tornar a connectar o comprovar la
    // configuració, then the full stop. Unlike the Arabic entry, the joining word has neither a
    // comma nor any space of its own, so the spaces around it have to come from the place where
    // the pieces are put together.
    messages["web_try_reconnect"] = "Tornar a connectar";
    messages["web_warn_server_or"] = "o";
    messages["web_check_settings"] = "comprovar la configuració del servidor d'actualitzacions";
    messages["web_warn_server_end"] = ".";
    // The two source fields ask for different things. A mirror is given by the URL of the
    // directory that contains the .inf3 file, a local source by the absolute path of the .inf3
    // file itself. Both labels end in a space, which separates them from whatever is set behind
    // them.
    messages["web_mirror_url"] = "URL del directori amb l'arxiu .inf3 ";
    messages["web_local_path"] = "Ruta absoluta a l'arxiu .inf3 ";
    messages["web_required_preferences"] = " - camps obligatoris";
    messages["web_select_products"] = "Seleccioni els productes que vol instal·lar o actualitzar:";
    messages["web_select_installation_types"] =
        "Seleccioni els tipus d'instal·lació dels productes:";
    messages["web_install_version"] = "Versió a instal·lar:";
    messages["web_installation_type"] = "Tipus d'instal·lació:";
    messages["web_upgrade_to"] = "Actualitzar a:";
    messages["web_bestwith_intro"] =
        "Les versions dels productes que ha seleccionat no funcionen bé juntes. Li recomanem que "
        "seleccioni les versions dels productes següents:";
    // Stands between two names, hence the space at both ends: with A and B it reads "A funciona
    // millor amb B". The next entry ends in a space after its colon because the selected version
    // follows it.
    messages["web_works_better"] = " funciona millor amb ";
    messages["web_instead_of"] = "Ha seleccionat: ";
    messages["web_iup_cancel_confirm"] =
        "La instal·lació del producte no ha finalitzat.\\nDesitja cancel·lar-la igualment?";
    messages["web_components_intro"] =
        "Seleccioni els components que vol instal·lar o actualitzar. Desmarqui les caselles dels "
        "components que no vol instal·lar ni actualitzar. Si una versió nova del producte conté "
        "components alternatius, el component que s'utilitza actualment està marcat amb un "
        "asterisc (*).";
    messages["web_components_deps_intro1"] =
        "La instal·lació dels components seleccionats requereix que també s'instal·lin els "
        "components següents:";
    messages["web_components_deps_remove_intro1"] =
        "Els components següents depenen dels components que vol eliminar o entren en conflicte "
        "amb els components que vol instal·lar:";
    messages["web_components_deps_denied_remove_intro"] =
        "Els components següents depenen dels components que vol eliminar o entren en conflicte "
        "amb els components que vol instal·lar, però no es poden eliminar implícitament:";
    messages["web_components_deps_conflict_intro"] =
        "Les sol·licituds d'instal·lació o eliminació dels components següents entren en conflicte "
        "entre si:";
    messages["web_install_product_legend1"] = "Estat dels components: ";
    messages["web_ac_cancel_confirm"] =
        "La incorporació o eliminació de components no ha finalitzat.\\nDesitja cancel·lar-la "
        "igualment?";
    // Worded as "posada al dia" where the button text web_cancel_updating says "l'actualització".
    // The elided article would bring an apostrophe into a single-quoted script string and end that
    // string early.
    messages["web_uc_cancel_confirm"] =
        "La posada al dia dels components no ha finalitzat.\\nDesitja cancel·lar-la igualment?";
    messages["web_components_group_hint_selected"] = "(#{selected} de #{total} seleccionat)";
    // Same sentence as web_iup_cancel_confirm, stored under a second key. Nothing links the two
    // entries, so a change of wording has to be made in both, here and in the Arabic set.
    messages["web_install_cancel_confirm"] =
        "La instal·lació del producte no ha finalitzat.\\nDesitja cancel·lar-la igualment?";
    messages["web_progress_caption"] = "Productes processats:";
    messages["web_operations_log"] = "Registre d'operacions:";
    // The 30 minutes are written into the sentence and not filled in at run time. If the idle
    // limit changes, the number has to be edited by hand in each language.
    messages["web_progress_inactivity"] =
        "Nota: Vexon Installer es tanca automàticament després de 30 minuts d'inactivitat. En "
        "aquest cas, per continuar treballant amb l'instal·lador, l'haurà de tornar a iniciar.";
    // These four texts tell apart the ways in which a reply can be malformed, from the outside in:
    // no root element, a wrong root element, no status attribute, no product name.
    // web_err_pl_responce, further down, is the general form that names no cause.
    messages["web_err_pl_responce_no_root"] =
        "Resposta incorrecta del backend: no hi ha cap element arrel.";
    messages["web_err_pl_responce_wrong_root"] =
        "Resposta incorrecta del backend: l'element arrel és incorrecte.";
    messages["web_err_pl_responce_no_status"] =
        "Resposta incorrecta del backend: falta l'atribut d'estat.";
    messages["web_err_pl_responce_no_prodname"] =
        "Resposta incorrecta del backend: falta el nom del producte.";
    // First half of a warning whose second half, the advice to make a backup, is stored much later
    // as web_downgrade_warning_for_vexon_10_line2. The 10 occurs only in the key; the sentence
    // speaks of an earlier version without giving a number.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "IMPORTANT! No és possible tornar enrere instal·lant una versió anterior de Vexon sobre "
        "aquesta actualització. Si ho intenta, s'exposa a errors del sistema i a inconsistències "
        "de les dades.";
    messages["web_customer_feedback"] =
        "Vull ajudar Vexon a millorar encara més els seus productes enviant informació sobre les "
        "incidències d'instal·lació i d'actualització, i sobre altres incidències si es "
        "produeixen.";

    // Further texts
    messages["web_intro1"] = "Benvingut a";
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Idioma";
    messages["web_user_notice"] =
        "Iniciï la sessió amb el nom d'usuari i la contrasenya de l'administrador del servidor "
        "(root).";
    messages["web_login"] = "Usuari";
    messages["web_password"] = "Contrasenya";
    messages["web_submit_user"] = "Iniciar la sessió";
    messages["web_copyright_notice"] = "Tots els drets reservats.";
    // Names user and password together, so the reader does not learn which of the two was wrong.
    // Keep that when rewording.
    messages["web_bad_login"] = "L'usuari o la contrasenya són incorrectes. Torni-ho a provar.";
    messages["web_wait_note"] = "Esperi mentre es comproven les seves dades d'inici de sessió.";
    messages["web_selfupgrade_prepare"] =
        "Vexon Installer està descarregant la seva versió nova. Esperi, si us plau.";
    messages["web_selfupgrade_ready"] = "S'ha iniciat la versió nova de Vexon Installer.";
    messages["web_short_intro"] = "Seleccioni una operació";
    // Holds the same text as web_ins_upg_product; edit both to keep them alike.
    messages["web_short_or_intro"] = "Instal·lar o actualitzar un producte";
    messages["web_summary_page"] = "Resum";
    messages["web_preferences_page"] = "Preferències";
    messages["web_ins_upg_product"] = "Instal·lar o actualitzar un producte";
    messages["web_ins_upg_product_rem"] =
        "Instal·lar un producte nou o actualitzar un producte instal·lat a una versió més recent.";
    messages["web_update_components"] = "Actualitzar components";
    messages["web_update_components_rem"] =
        "Instal·lar les últimes actualitzacions dels components instal·lats.";
    messages["web_add_components"] = "Afegir components";
    messages["web_add_components_rem"] = "Afegir components a un producte instal·lat.";
    messages["web_ins_upg_product_none"] =
        "Tots els productes estan instal·lats i no s'ofereix cap versió més nova.";
    messages["web_update_components_none"] =
        "Els components instal·lats estan actualitzats.";
    messages["web_add_components_none"] =
        "Tots els components dels productes instal·lats estan instal·lats i no se'n pot eliminar cap.";
    messages["web_operation_needs_product"] =
        "Encara no hi ha cap producte instal·lat.";
    messages["web_add_remove_components"] = "Afegir o eliminar components";
    messages["web_add_remove_components_rem"] =
        "Afegir components a un producte instal·lat o eliminar-ne components.";
    // Easily confused with web_product_upgrade_avail. That one is a label with a colon, followed
    // by the latest version, while this is a complete sentence saying that updates exist.
    messages["web_product_update_avail"] = "Hi ha actualitzacions disponibles.";
    messages["web_product_not_installed"] = "No instal·lat";
    messages["web_prodversion_details"] = "Detalls de la versió";
    messages["web_product_details"] = "Detalls del producte";
    messages["web_product_version"] = "Versió";
    messages["web_deckwright_using"] = "Està utilitzant Vexon Installer.";
    messages["web_terms_conditions"] = "Termes i condicions";
    messages["web_product_source"] = "Origen del producte";
    messages["web_download_from"] = "Descarregar des de";
    messages["web_official_server"] = "Servidor oficial d'actualitzacions de Vexon";
    messages["web_mirror_server"] = "Servidor mirror";
    messages["web_local_media"] = "Suport local";
    messages["web_storage_directory"] = "Directori per als arxius descarregats";
    messages["web_proxy_using"] = "Utilitzar un servidor proxy";
    messages["web_proxy_address"] = "Adreça i port del servidor proxy";
    messages["web_proxy_auth"] = "El servidor proxy requereix autenticació";
    messages["web_installer_settings"] = "Configuració de l'instal·lador";
    messages["web_interface_language"] = "Idioma de la interfície";
    messages["web_save_preferences"] = "Desar";
    messages["web_discard_changes"] = "Descartar els canvis";
    messages["web_bad_fields_values"] =
        "Alguns camps contenen valors incorrectes. Corregeixi'ls i torni-ho a provar.";
    // Three reasons why a settings field needs attention stand together here: its value is wrong
    // and can be corrected, its value is fixed by the provider, or the source can be changed only
    // by starting the installer again with another one. Only the first can be put right on the
    // page itself.
    messages["web_field_locked_by_vendor"] =
        "Aquest valor l'ha establert el seu proveïdor i no es pot canviar.";
    messages["web_enable_source_edit_hint"] =
        "Per utilitzar un altre origen, torni a iniciar l'instal·lador amb aquest origen a la "
        "línia d'ordres.";
    messages["web_source_change_hint"] =
        "Quan canvia l'origen, es torna a llegir la llista de productes disponibles.";
    messages["web_preview_components"] = "Previsualitzar els components";
    messages["web_continue"] = "Continuar";
    messages["web_back"] = "Tornar enrere";
    // Label and prompt for going on despite detected problems: the user confirms the first by
    // ticking a box, and the second says that the box must be ticked. The label is worded as the
    // user's own statement, in the first person, and should stay so.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Confirmo que desitjo continuar, tot i les incidències detectades.";
    messages["web_select_checkbox_to_continue"] = "Marqui la casella per continuar.";
    messages["web_cancel_installation"] = "Cancel·lar la instal·lació";
    messages["web_cancel_upgrade"] = "Cancel·lar l'actualització";
    messages["web_products_allready_installed"] =
        "Els productes i components seleccionats ja estan instal·lats.";
    messages["web_products_installed_success"] = "Tots els canvis s'han aplicat correctament.";
    messages["web_bestwith_outtro"] =
        "Torni enrere per canviar les versions o continuï amb les versions que ha seleccionat.";
    messages["web_components_add"] = "Seleccioni els components que vol afegir";
    messages["web_components_update"] = "Seleccioni els components que vol actualitzar";
    messages["web_show_only_installed"] = "Mostrar només els components instal·lats";
    messages["web_add_components_intro"] =
        "Seleccioni els components que vol afegir al producte o eliminar-ne.";
    messages["web_update_components_intro"] = "Seleccioni els components que vol actualitzar.";
    messages["web_components_deps_outtro"] = "Desitja continuar?";
    messages["web_components_deps_remove_outtro"] =
        "Aquests components també s'eliminaran. Desitja continuar?";
    messages["web_components_deps_denied_remove_outro"] =
        "Primer elimini explícitament aquests components i després torni-ho a provar.";
    messages["web_components_deps_conflict_outro"] =
        "Modifiqui la seva selecció per resoldre el conflicte.";
    messages["web_cancel_modifying"] = "Cancel·lar els canvis";
    messages["web_cancel_updating"] = "Cancel·lar l'actualització";
    // The legend's heading is web_install_product_legend1, stored far above; these three name the
    // states it explains: installed, update available, not installed.
    messages["web_install_product_legend2"] = "Instal·lat";
    messages["web_install_product_legend3"] = "Actualització disponible";
    messages["web_install_product_legend4"] = "No instal·lat";
    messages["web_components_to_be_installed"] = "Per instal·lar";
    messages["web_components_to_be_removed"] = "Per eliminar";
    // Two pairs of choices. Keeping or removing makes sense for a component that is installed,
    // skipping or installing for one that is not, so each pair contains one choice that leaves
    // things as they are.
    messages["web_components_dropdown_leave_installed"] = "Mantenir instal·lat";
    messages["web_components_dropdown_delete"] = "Eliminar";
    messages["web_components_dropdown_do_not_install"] = "No instal·lar";
    messages["web_components_dropdown_to_install"] = "Instal·lar";
    messages["web_components_uninstall_not_supported"] = "Aquest component no es pot eliminar";
    messages["web_components_params"] = "Configuració del component";
    messages["web_params_note"] = "Especifiqui la configuració dels components seleccionats.";
    messages["web_progress_waiting"] = "En espera";
    messages["web_inprogress"] = "En curs";
    messages["web_err_pl_responce"] = "Resposta incorrecta del backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Faci un backup de les seves dades abans de continuar.";
    messages["web_select_product"] = "Selecciona %s";
    messages["web_most_used_components"] = "Instal·la els components més utilitzats";
    // Takes two values in a fixed order, first the field, then the limit. Both places are %s, so
    // swapping them in a translation raises no error and only shows in the page. For a field
    // Usuari with a limit of 64, the text says that the value of Usuari is too long and at most 64
    // characters are accepted.
    messages["web_field_too_long"] =
        "El valor del camp %s és massa llarg: s'accepten com a màxim %s caràcters.";
    messages["web_login_wait"] =
        "Hi ha hagut massa inicis de sessió fallits des de la vostra xarxa. Espereu %s segons abans de tornar-ho a provar.";
    messages["web_wizard_refreshing"] =
        "L'instal·lador està actualitzant les seves dades. Aquesta pàgina s'actualitzarà automàticament d'aquí a un moment.";
    // Describes a final state: the installer has ended, so the text offers no retry and no link.
    // web_wizard_refreshing is the opposite case, where the page comes back by itself and the user
    // only has to wait.
    messages["web_installation_stopped"] =
        "La instal·lació s'ha aturat a petició de l'operador i l'instal·lador ha finalitzat.";
    messages["web_catalogue_next_try"] = "El proper intent serà d'aquí a %s segons.";
    messages["web_catalogue_try_now"] = "Torna-ho a provar ara";
    // The value at %s is the reason for the last failure and stands at the very end, after a
    // colon, so a reason of any length fits without disturbing the sentence.
    messages["web_catalogue_retrying"] =
        "L'instal·lador torna a llegir la llista de productes. L'últim intent ha fallat: %s";
    // Refers back to the product list named in web_catalogue_retrying through the pronoun in
    // llegir-la, so it reads properly only next to that text.
    messages["web_catalogue_change_source"] =
        "Per llegir-la d'un altre origen o a través d'un altre servidor intermediari, "
        "canvieu-los a la pàgina de preferències.";
    messages["web_catalogue_restart_with_source"] =
        "Aquest origen s'ha indicat a la línia d'ordres. Per utilitzar-ne un altre, atureu "
        "l'instal·lador i torneu-lo a iniciar amb un altre --source.";
}
