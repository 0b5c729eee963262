/*
 * Fills the given map with Spanish texts under the same key names as the English function, so a
 * page can ask for a key without knowing the language. Only the texts differ; placeholders,
 * markup, file names and option names are carried over unchanged because code or the user's input
 * depends on them. Accented letters and opening question marks stand directly in the narrow string
 * literals, so the encoding of the source decides which bytes reach the page. Some keys of the
 * English set, such as web_connection_error, get no entry here, so the two sets cannot be assumed
 * equal in size.
 */
#include "messages/MessageSets.h"

// Spanish web messages: the texts of the web wizard's pages, placed into
// HTML as they are. The texts that the pages put into single-quoted script
// strings hold no apostrophe; in the cancel confirmations a backslash and
// "n" are an escape for the page script, not a line break.
void fill_web_messages_es_ES(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // The three pieces join to "siga este " + "enlace" + "." The space after "este" is part of the
    // text and has to survive editing, since "enlace" starts without one.
    messages["web_selfupgrade_autorefresh1"] =
        "Esta página se actualizará automáticamente en unos instantes.<br>Si tiene alguna "
        "dificultad, siga este ";
    messages["web_selfupgrade_autorefresh2"] = "enlace";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Resumen de productos:";
    messages["web_product_upgrade_avail"] = "Última versión disponible:";
    // Keeps the single %s for the operating system and the link target of the English text. Only
    // the words around them are translated; preferences.html is a page name and stays the same in
    // each language.
    messages["web_releases_no_avail"] =
        "No hay productos para su sistema operativo<br>( %s ) disponibles<br> en el origen "
        "seleccionado.<br><br>Puede intentar <a href=\"preferences.html\">usar otro "
        "origen</a>.<br>";
    messages["web_warn_server"] =
        "El servidor de actualizaciones no está accesible en este momento. Por lo tanto, no se "
        "puede mostrar información sobre los productos y actualizaciones disponibles y ya "
        "instalados, ni se puede realizar ninguna operación.";
    messages["web_try_reconnect"] = "Intente reconectar";
    // Spanish needs no comma before this "o", so the piece is the bare word. With a space on each
    // side, which none of these texts contains, the pieces read "Intente reconectar o compruebe la
    // configuración del servidor de actualizaciones."
    messages["web_warn_server_or"] = "o";
    // Starts in lower case because it continues the sentence begun by web_try_reconnect; it is not
    // meant to stand alone.
    messages["web_check_settings"] = "compruebe la configuración del servidor de actualizaciones";
    messages["web_warn_server_end"] = ".";
    // Keeps the distinction between the two sources: a URL of the directory here, the full path of
    // the .inf3 file itself in the next entry. Both end in a space, which separates the label from
    // what follows.
    messages["web_mirror_url"] = "URL del directorio con el archivo .inf3 ";
    messages["web_local_path"] = "Ruta absoluta al archivo .inf3 ";
    messages["web_required_preferences"] = " - campos obligatorios";
    messages["web_select_products"] = "Seleccione los productos que desea instalar o actualizar:";
    messages["web_select_installation_types"] =
        "Seleccione los tipos de instalación de los productos:";
    messages["web_install_version"] = "Instalar la versión:";
    messages["web_installation_type"] = "Tipo de instalación:";
    messages["web_upgrade_to"] = "Actualizar a:";
    messages["web_bestwith_intro"] =
        "Las versiones de producto seleccionadas no funcionan bien juntas. Le recomendamos que "
        "seleccione las versiones de producto de la siguiente manera:";
    // The outer spaces are needed: "A" + this text + "B" reads "A funciona mejor con B".
    messages["web_works_better"] = " funciona mejor con ";
    messages["web_instead_of"] = "Ha seleccionado: ";
    // The break falls before the opening question mark, so the question gets a line of its own. In
    // the string the "\\n" is two characters, and the page script turns them into the line break.
    messages["web_iup_cancel_confirm"] =
        "La instalación del producto no ha finalizado.\\n¿Desea cancelarla de todos modos?";
    messages["web_components_intro"] =
        "Seleccione los componentes que desea instalar o actualizar. Desmarque las casillas de los "
        "componentes que no desea instalar ni actualizar. Si una nueva versión del producto "
        "contiene componentes alternativos, el componente usado actualmente se marca con un "
        "asterisco (*).";
    // First of four intros for dependency cases. Each has its closing text further down:
    // web_components_deps_outtro for this one, then the remove, denied_remove and conflict forms.
    messages["web_components_deps_intro1"] =
        "La instalación de los componentes seleccionados requiere que también se instalen los "
        "siguientes componentes:";
    messages["web_components_deps_remove_intro1"] =
        "Los siguientes componentes dependen de los componentes que va a eliminar o entran en "
        "conflicto con los componentes que va a instalar:";
    // "Implícitamente" is the point of this text: these components are not removed as a side
    // effect. The matching closing text answers it with "de forma explícita", so the two should be
    // reworded together.
    messages["web_components_deps_denied_remove_intro"] =
        "Los siguientes componentes dependen de los componentes que va a eliminar o entran en "
        "conflicto con los componentes que va a instalar, pero no se pueden eliminar "
        "implícitamente:";
    messages["web_components_deps_conflict_intro"] =
        "Las solicitudes de instalación o eliminación de los siguientes componentes entran en "
        "conflicto entre sí:";
    // Heading of the legend, with a space after the colon for what follows; the three states come
    // under legend2 to legend4.
    messages["web_install_product_legend1"] = "Estado de los componentes: ";
    messages["web_ac_cancel_confirm"] =
        "La adición o eliminación de componentes no ha finalizado.\\n¿Desea cancelarla de todos "
        "modos?";
    messages["web_uc_cancel_confirm"] =
        "La actualización de componentes no ha finalizado.\\n¿Desea cancelarla de todos modos?";
    // The names in #{selected} and #{total} stay English because they are matched by name, not
    // read by the user. With 3 and 8 the text becomes "(3 de 8 seleccionado)".
    messages["web_components_group_hint_selected"] = "(#{selected} de #{total} seleccionado)";
    messages["web_install_cancel_confirm"] =
        "La instalación del producto no ha finalizado.\\n¿Desea cancelarla de todos modos?";
    messages["web_progress_caption"] = "Productos procesados:";
    messages["web_operations_log"] = "Registro de operaciones:";
    // The 30 minutes are written out here as in the English text, so both have to be edited when
    // the idle limit changes.
    messages["web_progress_inactivity"] =
        "Nota: Vexon Installer se cierra automáticamente tras 30 minutos de inactividad. En tal "
        "caso, para seguir trabajando con el instalador, deberá iniciarlo de nuevo.";
    messages["web_err_pl_responce_no_root"] =
        "Respuesta incorrecta del backend: no hay elemento raíz.";
    messages["web_err_pl_responce_wrong_root"] =
        "Respuesta incorrecta del backend: elemento raíz incorrecto.";
    // "status" is left untranslated because it is the name of the attribute in the backend's
    // answer; a translated word would not be found there.
    messages["web_err_pl_responce_no_status"] =
        "Respuesta incorrecta del backend: falta el atributo status.";
    messages["web_err_pl_responce_no_prodname"] =
        "Respuesta incorrecta del backend: falta el nombre del producto.";
    // Only the first part of the warning; the advice to make a backup is in
    // web_downgrade_warning_for_vexon_10_line2. Adjacent literals are joined by the compiler, so
    // each piece must carry its own space at the seam.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "IMPORTANTE: No es posible volver atrás instalando una versión anterior de Vexon sobre "
        "esta "
        "actualización. Si usted lo intenta, corre el riesgo de que se produzcan fallos del "
        "sistema e incoherencias en los datos.";
    messages["web_customer_feedback"] =
        "Deseo ayudar a Vexon a mejorar aún más sus productos enviando información sobre las "
        "incidencias de instalación y actualización, y sobre otras incidencias si se producen.";

    // Further texts
    messages["web_intro1"] = "Bienvenido a";
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Idioma";
    messages["web_user_notice"] =
        "Inicie sesión con el nombre de usuario y la contraseña del administrador del servidor "
        "(root).";
    // Shows that the key means the name of the user, not the act of signing in, which is
    // web_submit_user. A translation made from the English word "Login" alone could easily go
    // wrong here.
    messages["web_login"] = "Nombre de usuario";
    messages["web_password"] = "Contraseña";
    messages["web_submit_user"] = "Iniciar sesión";
    messages["web_copyright_notice"] = "Todos los derechos reservados.";
    messages["web_bad_login"] =
        "El nombre de usuario o la contraseña no son correctos. Inténtelo de nuevo.";
    messages["web_wait_note"] = "Espere mientras se comprueban sus datos de inicio de sesión.";
    messages["web_selfupgrade_prepare"] =
        "Vexon Installer está descargando su nueva versión. Espere.";
    messages["web_selfupgrade_ready"] = "Se ha iniciado la nueva versión de Vexon Installer.";
    messages["web_short_intro"] = "Seleccione una operación";
    messages["web_short_or_intro"] = "Instalar o actualizar un producto";
    messages["web_summary_page"] = "Resumen";
    messages["web_preferences_page"] = "Preferencias";
    // Titles and buttons use the infinitive ("Instalar"), while sentences that address the user
    // take the formal imperative ("Instale" in the _rem text). English has one form for both, so a
    // new entry needs this choice made.
    messages["web_ins_upg_product"] = "Instalar o actualizar un producto";
    messages["web_ins_upg_product_rem"] =
        "Instale un producto nuevo o actualice un producto instalado a una versión más reciente.";
    messages["web_update_components"] = "Actualizar componentes";
    messages["web_update_components_rem"] =
        "Instale las actualizaciones más recientes de los componentes instalados.";
    messages["web_add_components"] = "Añadir componentes";
    messages["web_add_components_rem"] = "Añada componentes a un producto instalado.";
    messages["web_ins_upg_product_none"] =
        "Todos los productos están instalados y no se ofrece ninguna versión más reciente.";
    messages["web_update_components_none"] =
        "Los componentes instalados están actualizados.";
    // True only if no component is left to add and none can be removed. If either action is still
    // possible, the text would be wrong.
    messages["web_add_components_none"] =
        "Todos los componentes de los productos instalados están instalados y no se puede eliminar ninguno.";
    // For a server without products, where the _none texts would speak of installed products that
    // do not exist.
    messages["web_operation_needs_product"] =
        "Todavía no hay ningún producto instalado.";
    messages["web_add_remove_components"] = "Añadir o eliminar componentes";
    messages["web_add_remove_components_rem"] =
        "Añada componentes a un producto instalado o elimine componentes del mismo.";
    messages["web_product_update_avail"] = "Hay actualizaciones disponibles.";
    messages["web_product_not_installed"] = "No instalado";
    messages["web_prodversion_details"] = "Detalles de la versión";
    messages["web_product_details"] = "Detalles del producto";
    messages["web_product_version"] = "Versión";
    messages["web_deckwright_using"] = "Usted está usando Vexon Installer.";
    messages["web_terms_conditions"] = "Términos y condiciones";
    messages["web_product_source"] = "Origen del producto";
    messages["web_download_from"] = "Descargar desde";
    // This entry and the next two name the alternative sources. The labels web_mirror_url and
    // web_local_path ask for the details of the second and the third.
    messages["web_official_server"] = "Servidor oficial de actualizaciones de Vexon";
    messages["web_mirror_server"] = "Servidor mirror";
    messages["web_local_media"] = "Medio local";
    messages["web_storage_directory"] = "Directorio para los archivos descargados";
    messages["web_proxy_using"] = "Usar un servidor proxy";
    messages["web_proxy_address"] = "Dirección y puerto del servidor proxy";
    messages["web_proxy_auth"] = "El servidor proxy requiere autenticación";
    messages["web_installer_settings"] = "Configuración del instalador";
    messages["web_interface_language"] = "Idioma de la interfaz";
    messages["web_save_preferences"] = "Guardar";
    messages["web_discard_changes"] = "Descartar los cambios";
    messages["web_bad_fields_values"] =
        "Algunos campos contienen valores incorrectos. Corríjalos e inténtelo de nuevo.";
    messages["web_field_locked_by_vendor"] =
        "Este valor lo ha establecido su proveedor y no se puede cambiar.";
    // Says in general words what web_catalogue_restart_with_source says with the option itself;
    // both apply to a source that was fixed when the installer started.
    messages["web_enable_source_edit_hint"] =
        "Para usar otro origen, inicie de nuevo el instalador con ese origen en su línea de "
        "comandos.";
    messages["web_source_change_hint"] =
        "Cuando cambie el origen, se volverá a leer la lista de productos disponibles.";
    messages["web_preview_components"] = "Vista previa de los componentes";
    messages["web_continue"] = "Continuar";
    messages["web_back"] = "Atrás";
    // First person, since the user confirms it by ticking the box that
    // web_select_checkbox_to_continue asks for.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Confirmo que deseo continuar, a pesar de las incidencias encontradas.";
    messages["web_select_checkbox_to_continue"] = "Marque la casilla para continuar.";
    messages["web_cancel_installation"] = "Cancelar la instalación";
    messages["web_cancel_upgrade"] = "Cancelar la actualización";
    messages["web_products_allready_installed"] =
        "Los productos y componentes seleccionados ya están instalados.";
    messages["web_products_installed_success"] = "Todos los cambios se han aplicado correctamente.";
    // Offers both ways, back to change the versions or on with the selected ones, so the
    // recommendation above it does not block the installation.
    messages["web_bestwith_outtro"] =
        "Vuelva atrás para cambiar las versiones o continúe con las versiones seleccionadas.";
    messages["web_components_add"] = "Seleccione los componentes que desea añadir";
    messages["web_components_update"] = "Seleccione los componentes que desea actualizar";
    messages["web_show_only_installed"] = "Mostrar sólo los componentes instalados";
    messages["web_add_components_intro"] =
        "Seleccione los componentes que desea añadir al producto o eliminar del mismo.";
    messages["web_update_components_intro"] = "Seleccione los componentes que desea actualizar.";
    messages["web_components_deps_outtro"] = "¿Desea continuar?";
    // Warns that accepting also removes the listed components; the question mark makes it a
    // decision, unlike the next two texts, which only instruct.
    messages["web_components_deps_remove_outtro"] =
        "Estos componentes también se eliminarán. ¿Desea continuar?";
    messages["web_components_deps_denied_remove_outro"] =
        "Elimine primero estos componentes de forma explícita y, a continuación, inténtelo de "
        "nuevo.";
    messages["web_components_deps_conflict_outro"] =
        "Cambie su selección para resolver el conflicto.";
    messages["web_cancel_modifying"] = "Cancelar los cambios";
    // Same wording as web_cancel_upgrade, because "actualización" serves for both upgrade and
    // update. The keys stay separate, as English tells the two apart.
    messages["web_cancel_updating"] = "Cancelar la actualización";
    messages["web_install_product_legend2"] = "Instalado";
    messages["web_install_product_legend3"] = "Actualización disponible";
    messages["web_install_product_legend4"] = "No instalado";
    messages["web_components_to_be_installed"] = "Se instalará";
    messages["web_components_to_be_removed"] = "Se eliminará";
    // Choices for a component that is already present, this one and the next; the two after them
    // are for one that is not.
    messages["web_components_dropdown_leave_installed"] = "Dejar instalado";
    messages["web_components_dropdown_delete"] = "Eliminar";
    messages["web_components_dropdown_do_not_install"] = "No instalar";
    messages["web_components_dropdown_to_install"] = "Instalar";
    messages["web_components_uninstall_not_supported"] = "Este componente no se puede eliminar";
    messages["web_components_params"] = "Configuración de los componentes";
    messages["web_params_note"] = "Especifique la configuración de los componentes seleccionados.";
    messages["web_progress_waiting"] = "En espera";
    // The dots are part of the Spanish text, whereas the English entry has none. A page that added
    // its own would show them twice here.
    messages["web_inprogress"] = "En curso...";
    messages["web_err_pl_responce"] = "Respuesta incorrecta del backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Haga un backup de sus datos antes de continuar.";
    messages["web_select_product"] = "Seleccionar %s";
    messages["web_most_used_components"] = "Instalar los componentes más utilizados";
    // Field first, limit second, in the same order as in English, because plain %s placeholders
    // carry no number and are told apart only by position. "Contraseña" and 64 give "El valor del
    // campo Contraseña es demasiado largo: se aceptan como máximo 64 caracteres."
    messages["web_field_too_long"] =
        "El valor del campo %s es demasiado largo: se aceptan como máximo %s caracteres.";
    // %s is a number of seconds: 30 gives "Espere 30 segundos". The unit is part of the text, so a
    // value in minutes would be misread.
    messages["web_login_wait"] =
        "Demasiados inicios de sesión fallidos desde su red. Espere %s segundos antes de volver a intentarlo.";
    // Promises that the page reloads by itself, so it fits only a page that really does so;
    // elsewhere the user would wait in vain.
    messages["web_wizard_refreshing"] =
        "El instalador está actualizando sus datos. Esta página se actualizará automáticamente en un momento.";
    messages["web_installation_stopped"] =
        "La instalación se detuvo a petición del operador y el instalador ha finalizado.";
    messages["web_catalogue_next_try"] = "El próximo intento será dentro de %s segundos.";
    messages["web_catalogue_try_now"] = "Intentarlo de nuevo ahora";
    // The %s at the very end takes the reason for the failure, with no full stop after it. The
    // reason is inserted as it comes, in whatever language it was written.
    messages["web_catalogue_retrying"] =
        "El instalador está leyendo de nuevo la lista de productos. El último intento falló: "
        "%s";
    // "Leerla" refers to "la lista de productos" in web_catalogue_retrying, so this text has to
    // follow that one; the feminine ending must change if the noun there does.
    messages["web_catalogue_change_source"] =
        "Para leerla desde otro origen o a través de otro proxy, cámbielos en la página de "
        "preferencias.";
    // Used in place of web_catalogue_change_source when the source came from the command line. The
    // option --source is typed by the user as shown and so is not translated.
    messages["web_catalogue_restart_with_source"] =
        "Este origen se indicó en la línea de comandos. Para usar otro, detenga el instalador "
        "e inícielo de nuevo con otro --source.";
}
