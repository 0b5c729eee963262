/*
 * Fills the caller's map with Spanish texts, one assignment per key, and returns nothing. The map
 * comes in by reference and is neither cleared nor read, so entries under other keys stay as they
 * were. No assignment depends on another, so their order has no effect; what must hold is the
 * spelling of each key and the number and order of its "%s" marks. Some texts are whole messages,
 * others are lead sentences, reasons or advice that make sense only when joined with another text.
 * Adjacent string literals join with nothing between them, so a blank or line break at a seam has
 * to stand inside the quotes.
 */
#include "messages/MessageSets.h"

// Spanish error messages: the texts of failures and of rejected setting
// values. "%s" takes the caller's arguments in the order of the English
// text; a text that ends in a blank, a colon or a line break is completed by
// its caller.
void fill_error_messages_es_ES(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "No ha especificado el nombre del componente en la descripción de un componente.";
    messages["err_no_debpartver"] =
        "Se ha producido un error interno en DebVersion, línea <line number>";

    // External commands
    messages["err_exec_cmd"] = " El comando completo era: %s";
    // This key and the next two follow the launch of a command step by step: the pipes, then
    // fork(), then exec(). With a failed fork() there is no child process; with a failed exec()
    // the child exists but the program never started in it. None of the three has a mark for the
    // system's reason.
    messages["err_exec_pipefail"] =
        "No se han podido crear las canalizaciones para la comunicación interna entre procesos.";
    messages["err_exec_forkfail"] =
        "Error al ejecutar un comando externo: la operación fork() ha fallado.";
    messages["err_exec_execfail"] =
        "Error al ejecutar un comando externo: la operación exec() ha fallado.";
    messages["err_exec_signal"] =
        "El proceso ejecutado ha terminado debido a una señal no gestionada recibida del sistema.";
    // Names the command, which err_exec_execfail does not, so the user can see which utility has
    // to be installed.
    messages["err_exec_cmd_not_found"] =
        "Error al ejecutar el comando externo '%s': comando no encontrado.";
    // The command comes first, its exit status second. With rpm and 1 it reads "El comando externo
    // 'rpm' ha finalizado con el estado 1, distinto de cero." The closing words are fixed, so the
    // text is wrong for a status of 0.
    messages["err_exec_non_zero"] =
        "El comando externo '%s' ha finalizado con el estado %s, distinto de cero.";
    messages["err_empty_output"] = "No se han recibido datos de la utilidad %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Error al bloquear el archivo <file name> debido a un error de sistema.";
    // States a finding: another run is active. When that could not be found out at all, the text
    // is err_chk_exclusive, further down.
    messages["err_lock_locked"] = "Vexon Installer ya está en ejecución.";
    // Path first, then the system's reason, as in err_lock_failed and err_unlock_failed. The next
    // text, err_lock_shutdown, has the path only, so the unlocking texts cannot be exchanged
    // without changing the arguments too.
    messages["err_lock_file"] = "Error al bloquear el archivo %s debido a un error de sistema: %s";
    messages["err_lock_shutdown"] = "No se puede desbloquear el archivo %s";
    messages["err_bad_semnum"] =
        "Se ha producido un error al intentar bloquear un archivo. Error en Lock, línea ..";
    messages["err_lock_failed"] = "No se puede bloquear el archivo %s: %s";
    messages["err_unlock_failed"] = "No se puede desbloquear el archivo %s: %s";
    // Tells the user that the state of the lock is unknown, which is neither "locked" nor "free".
    messages["err_lock_test"] = "No se puede comprobar si el archivo %s está bloqueado: %s";

    // Numbers
    messages["err_non_digit"] = "Formato de número no válido.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Hay un error en el archivo de configuración de Vexon Installer.";
    messages["err_basepkg_noread"] =
        "Error interno: la clase Package no admite el método readInfo()";
    messages["err_cache_pkgvers"] = "Falta el número de versión en la descripción del paquete.";
    // The rule behind this text is a colon in second place: "P:name" meets it, "Pname" does not.
    // The blank after "signo de" at the end of the first literal keeps the words apart once the
    // two literals are joined.
    messages["err_cache_semicolon"] =
        "Entrada incorrecta en la descripción del paquete: el segundo carácter no es un signo de "
        "dos puntos.";
    messages["err_cache_shortline"] =
        "Descripción de paquete incorrecta:\n"
        "una de las líneas es demasiado corta para ser una descripción.";
    messages["err_cache_multitag"] = "Entradas duplicadas en la descripción del paquete.";
    messages["err_cache_descend"] = "Descripción de paquete incorrecta.";
    messages["err_cache_unexpend"] = "El archivo está incompleto";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "No se puede descargar la suma MD5 del nuevo binario de Vexon Installer.";
    messages["err_selfupg_avail_ver_too_low"] =
        "La versión %s que se ha descargado no es adecuada para instalar el producto "
        "seleccionado.";
    // The version goes inside the sentence here. In err_self_upgrade_failed below there is no
    // mark, and what is missing can only be added behind the final blank.
    messages["err_unable_to_satisfy_version"] =
        "No se ha encontrado la versión requerida '%s' en el servidor.\n"
        "Esto puede deberse a un error de configuración en el origen de instalación.";
    messages["err_self_upgrade_failed"] =
        "No se puede obtener la versión requerida de Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "No se pueden instalar los componentes seleccionados debido a problemas de dependencias "
        "de paquetes.";
    // Word for word the same as err_deps_nochance, so a user's report of the sentence does not
    // tell which of the two keys was raised.
    messages["err_bad_deps"] =
        "No se pueden instalar los componentes seleccionados debido a problemas de dependencias "
        "de paquetes.";
    messages["err_deps_badpkg"] =
        "No se puede continuar con la instalación hasta que se elimine del sistema el paquete %s.";
    messages["err_deps_resolve_build"] = "No se puede instalar el paquete \"%s\".";
    // The missing dependency comes first, the package that needs it second. With libfoo and bar
    // the text says that "libfoo", required by "bar", could not be resolved; swapped arguments
    // would blame the wrong package without any visible sign.
    messages["err_deps_install_build"] =
        "No se ha podido resolver la dependencia de \"%s\" requerida \n"
        "por el paquete \"%s\".";
    // A lead for a list: the names of the conflicting components go behind the final blank. The
    // next text works in the same way.
    messages["err_deps_conflict"] =
        "Las solicitudes de instalación o eliminación de los siguientes componentes entran en "
        "conflicto entre sí: ";
    messages["err_deps_deny_implicit_remove"] =
        "Para eliminar algunos de los componentes solicitados, también debe eliminar "
        "explícitamente los siguientes componentes: ";

    // Regular expressions
    messages["err_bad_regexp"] = "No se puede compilar la expresión regular '%s': %s";
    messages["err_bad_match_arg"] =
        "Error interno del instalador: se ha especificado el argumento NULL en lugar de una "
        "cadena de texto (Regexp:match(), line 31).";
    messages["err_regexp_nomem"] =
        "Durante la búsqueda mediante una expresión regular, el sistema se ha quedado sin "
        "memoria.";
    // getNumSubexpr, matchSub and getMatch in this group are function names and stay untranslated,
    // so that they can be searched for in the code.
    messages["err_bad_subexpr"] =
        "Error al llamar a la función getNumSubexpr: esta función sólo acepta expresiones "
        "regulares que contienen subexpresiones.";
    messages["err_bad_subexpr2"] =
        "Error al llamar a la función matchSub: esta función sólo acepta expresiones regulares "
        "que contienen subexpresiones.";
    // Also reports a lack of memory during a search, like err_regexp_nomem. Only the opening words
    // differ ("Al ejecutar" against "Durante"), and they let a reader tell the two keys apart.
    messages["err_regexp_nomem2"] =
        "Al ejecutar una búsqueda mediante una expresión regular, el sistema se ha quedado sin "
        "memoria.";
    messages["err_bad_submatch"] =
        "Error al llamar a la función getMatch: esta función sólo acepta expresiones regulares "
        "que admiten subcoincidencias.";
    // The reverse of err_bad_subexpr2. There matchSub met an expression without subexpressions;
    // here getMatch met one that has them, and the text names matchSub as the function to use.
    messages["err_badmatch"] =
        "Error al llamar a la función getMatch: esta función no admite subexpresiones. Las "
        "subexpresiones requieren el uso de la función matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Error al inicializar la librería RPM.";
    // The first line is shared with err_rpm_info_brief and err_msi_info_brief. The second line
    // tells the sources apart: dpkg-query, rpm or the list of installed products.
    messages["err_deb_info_brief"] =
        "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
        "Error al leer la salida de la utilidad dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Error al obtener del repositorio apt la información sobre el paquete %s.";
    messages["err_rpm_info_brief"] =
        "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
        "Error al leer la salida de la utilidad rpm.";
    // Ends in a bare colon, with neither blank nor line break, so anything added must bring its
    // own separator. The next two texts repeat this sentence and already carry their reason on a
    // second line.
    messages["err_rpm_info_full"] =
        "No se puede obtener la información detallada sobre los paquetes instalados en el "
        "sistema:";
    messages["err_rpm_info_full_read"] =
        "No se puede obtener la información detallada sobre los paquetes instalados en el "
        "sistema:\n"
        "Error al abrir la salida de la utilidad rpm.";
    // Differs from err_rpm_info_full_read in one verb: there the output of rpm could not be
    // opened, here it was opened but could not be read.
    messages["err_rpm_info_full_read_done"] =
        "No se puede obtener la información detallada sobre los paquetes instalados en el "
        "sistema:\n"
        "Error al leer la salida de la utilidad rpm.";
    messages["err_msi_info_brief"] =
        "No se puede obtener la información sobre los paquetes instalados en el sistema:\n"
        "Error al obtener la lista de productos instalados.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Hay un error de sintaxis en la línea '%s':\n"
        "debe separar los valores con espacios en blanco.";
    messages["err_empty_version"] = "No se ha especificado la versión. Error en Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Error de sintaxis en el archivo %s:\n"
        "%s";
    // This key and the next two go through the root element in order: there is none, it has the
    // wrong name, it lacks 'id'. Only one of them fits a given file.
    messages["err_inf3_root"] = "No se ha encontrado ningún elemento raíz XML en el archivo %s";
    messages["err_inf3_nonprod"] =
        "Error de sintaxis en el archivo %s:\n"
        "el nombre del elemento raíz es incorrecto.";
    messages["err_inf3_noid"] =
        "No se ha encontrado el atributo 'id' del elemento raíz en el archivo %s";
    messages["err_prod_keypkg"] =
        "No se ha encontrado la lista de paquetes clave del producto en el archivo %s";
    messages["err_inf3_norel"] = "No hay ninguna lista de versiones del producto en el archivo %s";
    // From here to err_inf3_bcfg the arguments are the file and then the place in it. With a.xml
    // and R this one ends "en el archivo a.xml, en R". The attribute name is part of the text, so
    // each attribute needs a key of its own.
    messages["err_inf3_relid"] =
        "No se ha encontrado el atributo de versión 'id' en el archivo %s, en %s";
    messages["err_inf3_relname"] =
        "No se ha encontrado el atributo de versión 'name' en el archivo %s, en %s";
    messages["err_inf3_relver"] =
        "No se ha encontrado el atributo de versión 'version' en el archivo %s, en %s";
    messages["err_inf3_upgalw"] =
        "No se ha encontrado el atributo de versión 'upgrade_allowed_from' en el archivo %s, en %s";
    // From here on the missing attribute belongs to a build, not to a version. The quoted names
    // are the attribute names as written in the XML and must not be translated.
    messages["err_inf3_vndr"] =
        "No se ha encontrado el atributo de build 'os_vendor' en el archivo %s, en %s";
    messages["err_inf3_osname"] =
        "No se ha encontrado el atributo de build 'os_name' en el archivo %s, en %s";
    messages["err_inf3_osver"] =
        "No se ha encontrado el atributo de build 'os_version' en el archivo %s, en %s";
    messages["err_inf3_osarch"] =
        "No se ha encontrado el atributo de build 'os_arch' en el archivo %s, en %s";
    messages["err_inf3_bcfg"] =
        "No se ha encontrado el atributo de build 'config' en el archivo %s, en %s";
    // Takes the attribute name as its argument, so it serves for attributes without a key of their
    // own, but it has no mark for the file.
    messages["err_missing_attr"] = "No se ha encontrado el atributo %s.";
    // The attribute is there but empty. When it is absent altogether, the text is err_inf3_bcfg.
    messages["err_inf_fname"] = "El atributo de build 'config' está vacío.";
    // Same text as err_inf3_parse, so only the key tells the two apart. The second line is nothing
    // but the reason; an empty one would leave a sentence that ends in a colon.
    messages["err_config_parse"] =
        "Error de sintaxis en el archivo %s:\n"
        "%s";
    messages["err_binf3_build"] = "El nombre del elemento raíz es incorrecto en el archivo %s";
    messages["err_binf3_comps"] =
        "No se ha encontrado la lista de componentes del producto en el archivo %s";
    // Names the component, not the file, unlike the two texts before it.
    messages["err_binf3_compkey"] = "La lista de paquetes clave del componente %s está vacía.";

    // Components and builds
    messages["err_comp_instalr"] = "El componente %s ya está instalado.";
    // A bare refusal. Possible reasons stand under err_comp_uninstall_kept and
    // err_comp_uninstall_build_kept at the end of this function. There is no blank after the full
    // stop, so a reason put behind it needs a separator.
    messages["err_comp_uninstall_not_supported"] = "El componente %s no se puede eliminar.";
    messages["err_comp_notavail"] = "El componente %s no está disponible.";
    messages["err_comp_required"] =
        "No se puede excluir el componente %s:\n"
        "es un componente obligatorio.";
    // For a component that is to be removed; err_comp_required is for one that is to be left out
    // of an installation. Only the verb differs.
    messages["err_comprem_required"] =
        "No se puede eliminar el componente %s:\n"
        "es un componente obligatorio.";
    messages["err_misheaders"] =
        "Los archivos de configuración de Vexon Installer %s y %s contienen listas de paquetes "
        "que no coinciden.";
    messages["err_mispkg"] =
        "No se ha encontrado el paquete %s en ninguno de los repositorios de paquetes, por lo que "
        "no se puede instalar.";
    messages["err_incompatible_products"] =
        "Los productos '%s' y '%s' no pueden instalarse en el mismo servidor.";

    // Downloads and package sources
    messages["err_curl_init"] = "Error al inicializar la librería 'curl'.";
    messages["err_curl_setup"] = "Error al configurar la librería 'curl'.";
    messages["err_pkg_dwnld"] =
        "Error al descargar el archivo %s:\n"
        "%s";
    messages["err_misfile"] = "No se ha encontrado el archivo %s.";
    // File, expected sum, actual sum. With a.rpm, 1a2b and 3c4d it ends "Esperada: 1a2b, real:
    // 3c4d." Both sums look alike, so a swap would go unnoticed and point to the wrong side.
    messages["err_mk5check"] =
        "La suma de comprobación MD5 del archivo %s no coincide con el valor especificado en el "
        "archivo de configuración. Esperada: %s, real: %s.";
    messages["err_no_apt"] = "No se ha encontrado la utilidad 'apt' en el sistema.";

    // Installation
    messages["err_downgrade"] =
        "Tiene instalada en su sistema una versión más reciente del paquete %s.\n"
        "La instalación no continuará.";
    messages["err_unkn_pkgtype"] =
        "Error interno en Installer, línea 251: tipo de paquete desconocido.";
    // Pipe, fork and non-blocking mode are steps before the transaction runs, and their three
    // texts end with the system's reason. err_rpmtrans_read and err_rpmtrans_sig speak of a
    // transaction already under way and take no arguments.
    messages["err_rpmtrans_pipe"] =
        "No se puede ejecutar una transacción RPM.\n"
        "Error al crear una canalización: %s";
    messages["err_rpmtrans_fork"] =
        "No se puede ejecutar una transacción RPM.\n"
        "Error al realizar una operación fork: %s";
    messages["err_rpmtrans_noblock"] =
        "No se puede ejecutar una transacción RPM.\n"
        "Error al cambiar una canalización al modo sin bloqueo:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Se ha producido un error durante la ejecución de una transacción RPM:\n"
        "error al leer de una canalización.";
    messages["err_rpmtrans_sig"] =
        "Se ha producido un error durante la ejecución de una transacción RPM:\n"
        "se ha recibido una señal no gestionada del sistema.";
    messages["err_undef_wmode"] =
        "Error interno en main, línea 348: modo de operación desconocido.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Ejecute Vexon Installer con la opción --show-releases o el comando 'list' para obtener "
        "la lista de productos y sus versiones más recientes disponibles para la instalación. Use "
        "la opción --show-all-releases o el comando 'list-all' para obtener la lista de todos los "
        "productos y sus versiones en el origen de instalación.";
    // A whole sentence without a final blank. If err_no_prod_rel_id_advice is to follow it, the
    // code that joins them has to supply the separator.
    messages["err_no_product_id"] =
        "No hay ningún producto con el ID '%s' en el origen de instalación.";
    // The release ID comes first and the product second: the narrower item leads. Other texts,
    // such as err_comps_not_found_in_prod, start with the product.
    messages["err_no_release_id"] =
        "No hay ninguna versión con el ID de release '%s' del producto '%s' en el origen de "
        "instalación.";
    messages["err_rel_nocurrent"] =
        "La versión instalada actualmente del producto con el ID '%s' ya no está disponible en el "
        "origen de instalación.\n"
        "Por favor, actualice a la siguiente versión disponible del producto para recibir "
        "actualizaciones de software.";
    messages["err_prod_nocurrent"] = "El producto '%s' todavía no está instalado.";
    // Version first, then product. Unlike err_rel_nocurrent, which advises moving to the next
    // available version, this text says that the source has no version to move to, so that advice
    // would not help here.
    messages["err_installed_release_not_offered"] =
        "La versión %s del producto '%s' está instalada, pero este origen de instalación no la "
        "ofrece ni ofrece una versión que pueda actualizarla.";

    // Runs and options
    messages["err_no_command"] =
        "No se ha especificado ninguna opción de comando.\n"
        "Para ver la lista de opciones de comando, ejecute la utilidad Vexon Installer con la "
        "opción --help-options.";
    messages["err_stopped_by_user"] = "La instalación se ha detenido a petición de un usuario. ";
    // Lack of space is given only as the probable cause. Where it is known, and the folder too,
    // err_download_folder_full says so outright.
    messages["err_no_space2"] =
        "No se ha podido descargar el archivo, probablemente por falta de espacio libre en el "
        "disco.\n";
    messages["err_rcfile_open"] = "No se puede leer el archivo de configuración del instalador %s.";
    messages["err_unkn_option"] =
        "Se ha especificado una opción desconocida. Ejecute Vexon Installer con la opción "
        "--help-options para ver las opciones disponibles en la interfaz basada en opciones que "
        "está usando.";
    // The stray arguments follow the final line break, so they start on a line of their own.
    messages["err_unkn_arg"] =
        "Error al analizar la línea de comandos: no debe haber más argumentos después de las "
        "opciones.\n"
        "Se han encontrado los siguientes argumentos después de la última opción:\n";
    // The marks have no dashes around them, so the options must be passed as the user types them,
    // for instance "--a" and "--b". Compare err_opt_conflict, which supplies the dashes itself.
    messages["err_cmd_override"] =
        "Se ha especificado una combinación de opciones incorrecta.\n"
        "Las opciones %s y %s no se pueden usar juntas.\n"
        "Consulte la página de ayuda del instalador para obtener más información (ejecute Vexon "
        "Installer con la opción --help-options).";
    // The rejected value comes first and the parameter second, the reverse of err_param_invalid.
    // The words 'yes' and 'no' are what the user has to type, so they stay in English.
    messages["err_bool_val"] =
        "Se ha especificado el valor incorrecto '%s' para el parámetro '%s'.\n"
        "Con este parámetro sólo puede usar los valores 'yes' o 'no'.";
    // Ends in a colon without a blank, while the two warnings after it end in a colon and a blank.
    // Code that joins all three in the same way gets different spacing.
    messages["err_rc_syntax"] =
        "Error de sintaxis en el archivo de configuración de Vexon Installer:";
    messages["err_rc_param"] =
        "¡Atención! Parámetro desconocido en el archivo de configuración de Vexon Installer: ";
    messages["err_rc_ignored"] =
        "¡Atención! Se ha ignorado un parámetro obsoleto en el archivo de configuración de Vexon "
        "Installer: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Todas las líneas deben tener el formato 'parameter_name=parameter_value'.";
    // Starts with the quoted input, so it needs a lead sentence before it. A line "foo" lacks the
    // equals sign and belongs here; "foo=" has the sign but no value and belongs to err_rc_value.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Falta el signo igual (=).\n"
        "Todas las líneas deben tener el formato 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - falta el valor del parámetro.\n"
        "Todas las líneas deben tener el formato 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Las opciones --enable-xml-output y --show-os-list no se pueden usar a la vez.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "No se puede calcular la suma de comprobación MD5 del archivo %s.";
    // This key and the next two are stages in the handling of one package: opening its file,
    // reading its header, adding it to the RPM transaction. Each takes only the package, so the
    // stage named is all the user learns of the cause.
    messages["err_pkgopen"] =
        "No se puede instalar el paquete %s porque ha fallado la apertura del archivo del paquete.";
    messages["err_pkgread_rpmts"] =
        "No se puede instalar el paquete %s porque ha fallado la lectura de la cabecera del "
        "paquete.";
    messages["err_pkg_instadd"] =
        "No se puede instalar el paquete %s porque ha fallado la adición del paquete a la "
        "transacción RPM.";
    // Speaks of the packages as a group and names none, since the failed dependencies concern the
    // set as a whole.
    messages["err_rpmtrans_check"] =
        "Error al instalar los paquetes:\n"
        "Vexon Installer no ha podido resolver las dependencias de los paquetes.";
    messages["err_pkgread"] = "Error al leer el archivo del paquete %s.";
    messages["err_syscache_open"] = "Error al abrir el archivo %s.";
    messages["err_syscache_read"] = "Error al leer una descripción de paquetes del archivo %s.";
    messages["err_no_cm"] =
        "Error interno en SourceSysStd, línea 36: falta el objeto ComponentManager.";

    // Console
    messages["err_user_lost"] = "Acaba de finalizar su sesión pulsando Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Error al crear el directorio %s: %s";
    messages["err_empty_comp"] = "No hay paquetes en el componente %s.";
    messages["err_rmfile2"] = "No se puede eliminar el archivo %s: %s";
    messages["err_copy1"] = "No se puede copiar el archivo %s porque dicho archivo no existe.";
    // The first argument is the file to copy, the second the directory found in its place.
    messages["err_copy2"] =
        "No se puede copiar el archivo %s porque existe un directorio %s en lugar del archivo.";
    // Source first, destination second. The text presents an existing destination as a reason to
    // refuse, so it does not fit a copy that overwrites.
    messages["err_copy3"] =
        "No se puede copiar el archivo %s en %s porque ya existe un archivo con ese nombre.";
    // From here to err_filewrite2 a full stop follows the system's reason, so a reason that ends
    // in one would show two. err_mkdir and err_rmfile2 above end with the bare reason.
    messages["err_opendir"] = "Error al abrir el directorio %s: %s.";
    messages["err_fileread1"] = "Error al abrir el archivo %s: %s.";
    // The digit in these keys marks the stage: 1 is opening the file, 2 is the reading or writing
    // itself. Both stages take the path and then the reason.
    messages["err_filewrite1"] = "Error al abrir el archivo %s para escritura: %s.";
    messages["err_fileread2"] = "Error al leer el archivo %s: %s.";
    messages["err_filewrite2"] = "Error al escribir en el archivo %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Error interno: tipo de configurador del sistema incompatible.";
    messages["err_yum_no_repos"] =
        "No hay repositorios Yum habilitados. No es posible realizar la instalación.";
    // The message of apt-get has to follow; without it the user reads a sentence that stops at the
    // colon.
    messages["err_installation_stopped_apt_error"] = "apt-get fallido con el siguiente mensaje:";
    messages["err_noquote_closed"] = "No se han encontrado las comillas de cierre.";
    // Reports calls made in the wrong order, which is a mistake in the program and nothing a user
    // can correct by other input.
    messages["err_sysconf_init"] = "Error interno: secuencia incorrecta de funciones llamadas.";
    messages["err_download_mkdir"] = "No se puede crear el directorio %s.";
    messages["err_chk_exclusive"] = "Error al comprobar si Vexon Installer ya está en ejecución.";
    messages["err_component_not_resolved"] =
        "Se ha producido un error interno en Vexon Installer, Component, line 47.";

    // Web wizard and settings
    messages["err_file_create"] = "No se puede crear el archivo %s";
    // The first lines are broken by hand, while the last sentences are left to wrap. The text
    // takes no arguments: installer_file_name and the certificate path are samples for the user to
    // replace. It ends in a line break, so the next output starts on a new line.
    messages["err_ssl_strong_recomended"] =
        "¡Importante! Le recomendamos que se conecte al asistente de instalación\n"
        "basado en web mediante una conexión segura para evitar que terceros\n"
        "intercepten su contraseña de administrador. Para ello, ejecute\n"
        "el comando installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, donde /root/my_server_cert.pem es la ruta\n"
        "al archivo del certificado SSL que usará para proteger las conexiones\n"
        "a Vexon. Debe ser un certificado SSL válido adquirido a una autoridad de certificación, o "
        "bien un certificado SSL autofirmado.\n"
        "Si entiende los riesgos de seguridad y no desea usar una conexión segura, ejecute el "
        "comando installer_file_name --web-interface --without-ssl.\n";
    // Setting first, then the rejected value. The param_ texts below say what is wrong with a
    // value but never which setting it belongs to; that has to come from a text like this one.
    messages["err_param_invalid"] =
        "No se puede aplicar la configuración '%s' debido a un valor incorrecto ('%s')";
    messages["param_path_not_valid"] = "La ruta especificada no es válida.";
    messages["param_path_not_full"] =
        "La ruta especificada no es completa. Especifique una ruta completa.";
    messages["param_path_not_directory"] = "La ruta especificada no es un directorio.";
    messages["param_path_contains_invalid_characters"] =
        "La ruta especificada contiene caracteres no admitidos. Únicamente se admiten caracteres "
        "del alfabeto latino.";
    messages["param_path_not_exists"] = "La ruta especificada no existe.";
    // The limit is the shortest length allowed, not the longest one refused: with 8, a password of
    // 8 characters passes and one of 7 does not. In the next text the limit is likewise still
    // allowed: with 14, only 15 or more are too long.
    messages["param_password_too_short"] =
        "La contraseña especificada es demasiado corta. La contraseña debe tener al menos %s "
        "caracteres.";
    messages["param_password_too_long"] =
        "La contraseña especificada es demasiado larga. La contraseña no debe tener más de %s "
        "caracteres.";
    messages["param_password_contains_invalid_characters"] =
        "La contraseña especificada contiene símbolos no admitidos.";
    // The check itself failed, so this says nothing about whether the password would have been
    // accepted.
    messages["param_password_validation_failed"] =
        "No se ha podido validar la contraseña especificada por un motivo desconocido.";
    // One mark for the whole list, so the allowed values have to be joined into a single string
    // first.
    messages["param_value_not_in_list"] = "El valor debe ser uno de los siguientes: %s.";
    messages["param_value_not_integer"] = "El valor debe ser un número entero.";
    messages["param_value_not_number"] = "El valor debe ser un número.";
    // The bound itself is allowed. For an integer that must be above 0, the argument is therefore
    // 1, not 0. err_retry_arg below puts that same rule in words.
    messages["param_value_too_small"] = "El valor debe ser como mínimo %s.";
    messages["param_value_too_large"] = "El valor debe ser como máximo %s.";
    // Counts characters, whereas param_value_too_small compares the number itself: 12 has a length
    // of 2 but a value of 12.
    messages["param_value_too_short"] = "El valor debe tener al menos %s caracteres.";
    messages["param_value_too_long"] = "El valor no debe tener más de %s caracteres.";
    messages["param_value_no_match"] = "El valor no coincide con el patrón %s.";
    messages["param_value_not_url"] = "El valor debe ser una URL, por ejemplo %s.";
    messages["param_value_not_email"] =
        "El valor debe ser una dirección de correo electrónico, por ejemplo %s.";
    // The sample is an argument, so it is not kept in this translation. By this wording
    // "example.com" fits, with two parts, while "localhost" has only one and does not.
    messages["param_value_not_domain"] =
        "El valor debe ser un nombre de dominio de al menos dos partes separadas por puntos, cada "
        "una formada por letras latinas, dígitos y guiones, por ejemplo %s.";
    // Takes two samples, a host name and then an IPv4 address. With only one argument the second
    // mark would have nothing to show.
    messages["param_value_not_hostname"] =
        "El valor debe ser un nombre de host o una dirección IPv4, por ejemplo %s o %s.";
    // Blames the declaration in the product catalogue, not the user: entering another value does
    // not help.
    messages["param_value_check_failed"] =
        "No se ha podido comprobar el valor porque el ajuste está mal declarado en el catálogo de "
        "productos.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Se ha producido un error al realizar las acciones PREP de la instalación (consulte el "
        "registro para obtener más información). Se ha revertido la instalación.";
    // Unlike the PREP text above, this one does not say that the installation was rolled back. The
    // two must not be exchanged, or the user is misled about the state of the system.
    messages["err_post_actions_failed"] =
        "Se ha producido un error al realizar las acciones POST de la instalación (consulte el "
        "registro para obtener más información).";
    messages["err_examine_launch_failed"] = "Error al iniciar el script de comprobación '%s'.";
    // Opens with a line break and a blank, so it can be put straight behind other output without
    // running into its last line.
    messages["err_examine_stopped"] =
        "\n"
        " Resuelva todas las incidencias encontradas y ejecute Vexon Installer de nuevo.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom no está permitido en el modo no interactivo. Para realizar "
        "una instalación personalizada, use la opción --install-component.";
    messages["err_not_root"] = "Vexon Installer debe ejecutarse con privilegios de root.";
    messages["err_retry_arg"] =
        "Argumento incorrecto para la opción %s: debe ser un número entero positivo.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Error al analizar la fuente del catálogo de extensiones: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Error al analizar un elemento de la fuente del catálogo de extensiones: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Error al recopilar los paquetes del catálogo de extensiones: %s.";
    // Extension, package, then the reason on a line of its own. err_ext_package_remove takes the
    // same three in the same order.
    messages["err_ext_package_install"] =
        "Error al instalar la extensión '%s' (paquete: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Error al desinstalar la extensión '%s' (paquete: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] =
        "No se han encontrado los siguientes componentes del producto: %s. ";
    // The product comes first and the list of components second, whereas err_comps_not_found takes
    // the list alone. Both end in a blank so that err_comps_not_found_use_list can follow
    // directly.
    messages["err_comps_not_found_in_prod"] =
        "No se han encontrado los siguientes componentes en el producto '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Use el comando 'list' para comprobar los nombres de los componentes disponibles.";
    // Four arguments: the component asked for, its group, the installed alternative, and what to
    // remove first. Plain "%s" marks cannot refer back, so a name shown twice is passed twice: B,
    // G, A, A ends "la alternativa instalada A no se puede cambiar por él. Elimine primero A."
    messages["err_comp_switch_not_allowed"] =
        "No se puede instalar el componente %s: es una alternativa del grupo %s, y la alternativa instalada %s no se puede cambiar por él. Elimine primero %s.";
    messages["err_cmd_upgrade_no_smth"] =
        "El comando 'upgrade' requiere que se especifique explícitamente la versión. ";
    // Mentions "la tabla anterior", so it makes sense only after a table of products has been
    // printed. It fits behind the final blank of err_cmd_upgrade_no_smth, as the next text does.
    messages["err_cmd_upgrade_no_product"] =
        "Para empezar, añada a la línea de comandos el ID del producto al que desea actualizar, "
        "tomándolo de la tabla anterior o de la salida del comando 'list'.";
    // Two ways to name the target are accepted: a product ID together with a version, or a release
    // ID alone.
    messages["err_cmd_upgrade_no_release"] =
        "Asegúrese de que en la línea de comandos figuren el ID de producto y la versión, o bien "
        "el "
        "ID de release. Consulte la tabla anterior o la salida del comando 'list' para ver los "
        "valores posibles.";
    // The dashes are part of the text, so the options are passed without them: "a" shows as '--a',
    // while "--a" would show as '----a'. The order of the two makes no difference to the meaning.
    messages["err_opt_conflict"] = "Las opciones '--%s' y '--%s' no se pueden especificar juntas";
    // Here the order does matter: first the option that was given, then the one it needs. Swapped,
    // the text would tell the user the opposite.
    messages["err_opt_requires"] = "La opción '--%s' requiere que se especifique la opción '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Las opciones --presets, --components y --options requieren que se especifique la versión "
        "exacta, ya sea como ID de release o como ID de producto y versión";
    messages["err_opt_version_requires_prod_id"] =
        "Para especificar una versión, debe indicar un ID de producto junto con la versión '%s'";
    // Version first, then product, as in err_no_release_id.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "No se encuentra la versión '%s' en el producto '%s'";
    messages["err_opt_no_rel_id"] = "No se encuentra la versión con el ID de release '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Sólo se admite el selector de ID de producto para el comando '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Todavía no hay ningún producto instalado. Use primero el comando 'install' para instalar "
        "uno.";
    // The product ID that the option demands comes first, the one the user gave second.
    messages["err_opt_panel_only_requires_vexon"] =
        "La opción --panel-only requiere que el selector de ID de producto sea '%s'; se ha "
        "especificado: '%s'";
    messages["err_opt_need_prod_id"] =
        "Especifique el producto que desea modificar añadiendo el selector de ID de producto a la "
        "línea de comandos. Actualmente están instalados los siguientes productos: %s.";
    messages["err_opt_unknown_command"] =
        "Comando desconocido: %s\n"
        "Use el comando 'help' sin argumentos para obtener la lista de comandos disponibles.";
    // The mark sits inside a command to be typed: with install it reads 'help install -v'. Only
    // the name of the command belongs there.
    messages["err_opt_parse_add"] =
        "Ejecute Vexon Installer con las opciones 'help %s -v' para obtener información sobre las "
        "opciones disponibles con este comando.";
    // States the problem and ends in a blank; err_opt_selector_use_list gives the way out and can
    // follow this text or the next one.
    messages["err_opt_selector_no_match"] =
        "El selector '%s' no coincide con ningún ID de producto, ID de release, nivel de versión "
        "ni versión. ";
    messages["err_opt_selector_ambigous"] = "El selector '%s' es ambiguo. ";
    messages["err_opt_selector_use_list"] =
        "Use el comando 'list' o 'list-all' para listar las entidades conocidas.";
    // The first of four leads for err_opt_selector_only_one. This one and the next two take one
    // joined list each; the fourth takes a release ID and then a version.
    messages["err_opt_selector_multiple_prod_ids"] =
        "No se pueden seleccionar varios productos a la vez: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "No se pueden seleccionar varios ID de release a la vez: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "No se pueden seleccionar varias versiones a la vez: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "No se pueden seleccionar a la vez el ID de release '%s' y la versión '%s'. ";
    // "ellos" refers to the items named in the sentence before, so this text cannot stand alone.
    messages["err_opt_selector_only_one"] =
        "Especifique sólo uno de ellos en la línea de comandos.";
    messages["err_opt_show_options_wo_components"] =
        "La opción --show-options sólo se usa con --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "La opción --interactive-uninstall sólo se usa con --remove-everything";
    // Version first, then product. The quoted command names are typed by the user and stay in
    // English: 'update' for newer packages of the same version, 'add' for more components.
    messages["err_prod_ver_already_installed"] =
        "La versión %s del producto '%s' ya está instalada. Use el comando 'update' para "
        "actualizarla o el comando 'add' para instalar componentes adicionales.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "se ha asignado un código desconocido al componente del producto.";
    // The list exists but holds nothing. A list that is missing altogether is err_binf3_comps,
    // which also names the file.
    messages["err_binf3_nocomps2"] = "La lista de componentes del producto está vacía.";
    messages["err_no_inst_types"] =
        "Sólo se puede elegir un tipo de instalación para un producto que todavía no está "
        "instalado.";
    messages["err_build_incomp"] =
        "La build que ha intentado instalar no es adecuada para su sistema operativo.";
    messages["err_srcs_empty"] =
        "No se pueden obtener los paquetes porque no ha especificado desde dónde descargarlos.";
    messages["err_aptget_update_exec"] = "Error al actualizar la caché de apt.";
    messages["err_debinstall"] = "Se ha producido un error al intentar instalar los paquetes.";
    messages["err_deb_inst_exec"] = "Error al ejecutar un comando de instalación de paquetes.";
    // Takes the unfinished packages as one joined list. The advice rests on repeating the same
    // command being enough to complete them, so it suits only failures where that holds.
    messages["err_packages_unfinished"] =
        "Estos paquetes no se instalaron por completo: %s. Los mensajes del gestor de "
        "paquetes están en el registro; una vez corregida la causa, ejecute de nuevo el "
        "mismo comando para completarlos.";
    messages["err_packages_off_target"] =
        "La base de datos de paquetes no muestra la tarea terminada: %s.";
    // Folder first, then the system's reason. "allí" in the second sentence points back to that
    // folder, so a swap would spoil the advice as well.
    messages["err_cut_job_files_unwritable"] =
        "No se pueden escribir el indicador de fallo ni el registro de la tarea en %s: %s. Libere espacio allí y vuelva a ejecutar el comando.";
    messages["err_mirror_stopped_answering"] =
        "El espejo %s dejó de responder mientras se descargaban los paquetes. Asegúrese de que vuelve a responder y ejecute de nuevo la instalación.";
    // The lock first, then the process that holds it. Both are needed, since the user is told to
    // wait for that very process or to stop it.
    messages["err_apt_lock_held"] =
        "Otro programa tiene el bloqueo de apt %s: el proceso %s. Espere a que termine, "
        "o deténgalo, y ejecute de nuevo el comando.";
    // The command could not be put together, so nothing was run; the next text is for a command
    // that failed when it was run.
    messages["err_inst_rpms_cmd"] = "Error al preparar el comando de instalación de paquetes RPM.";
    messages["err_inst_rpms_cmd_exec"] =
        "Error al ejecutar el comando de instalación de paquetes RPM.";
    messages["err_rpmtrans_failed"] = "La transacción RPM ha fallado.";
    messages["err_prep_group"] =
        "No se pueden instalar los paquetes solicitados porque hay problemas de dependencias de "
        "paquetes.";
    messages["err_rel_notsupp"] =
        "La versión seleccionada no está disponible para su sistema operativo.";
    messages["err_rpmdb_open"] = "Error al abrir la base de datos RPM.";
    messages["err_rpmtrans_err"] = "Se han producido errores durante la transacción RPM.";
    messages["err_show_pkglist"] = "No se puede mostrar una lista de paquetes.";
    messages["err_yum_not_found"] = "La utilidad Yum no está instalada en su sistema.";
    messages["err_pkginst_yum"] = "La utilidad Yum no ha podido instalar los paquetes requeridos.";
    messages["err_installation_stopped"] = "La instalación no continuará";
    messages["err_prodpkg_read"] = "Error al leer la información sobre los paquetes del producto.";
    messages["err_passwds_missmatch"] = "Las contraseñas especificadas no coinciden";
    // The first argument is the installed components that would go as well: if B needs A and only
    // A was named, that is B. The second completes the advice on what to add to '--components'.
    messages["err_comps_remove_takes_others"] =
        "La eliminación también eliminaría estos componentes instalados, que necesitan los "
        "indicados: %s. Añádalos a '--components' para eliminarlos también: %s.";
    messages["err_params_not_found_in_prod"] =
        "No se han encontrado los siguientes ajustes en el producto '%s': %s. Use el comando "
        "'list' con las opciones '--components --options' para comprobar los nombres de los "
        "ajustes.";
    // Preset first, then product, then the presets on offer. The text just before starts with the
    // product, so its argument order cannot be carried over.
    messages["err_preset_not_found_in_prod"] =
        "No existe el preajuste '%s' en el producto '%s'. Preajustes disponibles: %s.";
    // Two forms are accepted: a URL or a path from the root. "/srv/mirror" qualifies, "mirror"
    // does not.
    messages["err_source_not_absolute"] =
        "El origen de instalación '%s' no es ni una URL ni una ruta absoluta. Indique en "
        "'--source' una URL o la ruta absoluta de una copia local del mirror.";
    messages["err_source_unreachable"] =
        "No se ha podido leer el catálogo de productos del origen de instalación %s. "
        "Compruebe que el origen es accesible o indique otro con '--source'.";
    // The proxy, then the HTTP status as text; 407 is the standard status for a proxy that wants a
    // login.
    messages["err_proxy_login_refused"] =
        "El proxy %s ha rechazado el inicio de sesión (estado HTTP %s). Compruebe el usuario y "
        "la contraseña del proxy.";
    // The search was given up, so the value was neither accepted nor refused. The cause lies in
    // the pattern together with this value, unlike param_value_check_failed, where the declaration
    // is at fault.
    messages["err_regexp_too_complex"] =
        "No se ha podido comprobar el valor: la expresión regular necesita demasiados pasos "
        "para ello.";
    // The file name as the source gave it, then the folder it has to stay in. A name such as
    // "../x" breaks the first rule by leading out of the folder; a line break within a name breaks
    // the second.
    messages["err_unsafe_file_name"] =
        "El origen de paquetes ha indicado el nombre de archivo %s, que no está permitido: "
        "los archivos del origen deben estar dentro de la carpeta %s y sus nombres no deben "
        "contener caracteres de control.";
    messages["err_comp_uninstall_kept"] = "El catálogo del producto mantiene este componente instalado mientras el producto esté instalado.";
    // "Su" refers to a component named in an earlier sentence, so this reason has to follow a text
    // such as err_comp_uninstall_not_supported. The one argument is the build file.
    messages["err_comp_uninstall_build_kept"] = "Su archivo de compilación %s no permite eliminar componentes una vez instalados.";
    messages["err_download_folder_full"] = "La carpeta %s, donde se descargan los archivos de los paquetes, no tiene espacio libre. Libere espacio en ella y vuelva a ejecutar la instalación.";
}
