/*
 * Fills a caller's message table with the Catalan wording of the installer's errors, warnings and
 * advice, one assignment per key. The function takes the table by reference, returns nothing and
 * has no branches, so one call writes the complete set. Many texts hold %s slots, and the number
 * and order of these are a contract with whatever fills them. Others end in a colon, a space or a
 * line break because more text is meant to follow. No two entries share a key, so their order here
 * does not affect the result.
 */
#include "messages/MessageSets.h"

// Catalan error messages. The geminate l is written with the middle dot
// (U+00B7); elisions use the ASCII apostrophe. Option names, file, function
// and tool names stay as in English.
void fill_error_messages_ca_ES(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "No ha especificat el nom del component en la descripció d'un component.";
    messages["err_no_debpartver"] =
        "S'ha produït un error intern a DebVersion, línia <line number>";

    // External commands
    messages["err_exec_cmd"] = " L'ordre completa era: %s";
    // This text and the next two follow the stages of starting a child process: the pipes to talk
    // to it, then fork(), then exec(). Keeping them apart tells the reader how far the start got.
    // None has a slot, so a system reason has to be shown separately.
    messages["err_exec_pipefail"] =
        "No ha estat possible crear les canonades per a la comunicació interna entre processos.";
    messages["err_exec_forkfail"] =
        "Error a l'executar una ordre externa: l'operació fork() ha fallat.";
    messages["err_exec_execfail"] =
        "Error a l'executar una ordre externa: l'operació exec() ha fallat.";
    // Kept apart from err_exec_non_zero because a process ended by a signal has no exit status to
    // report, hence no slot here.
    messages["err_exec_signal"] =
        "El procés executat ha finalitzat a causa d'un senyal no gestionat rebut del sistema.";
    // The ASCII apostrophe does two jobs in this text: elision in l'ordre and quotation around the
    // slot. With apt-get the middle reads: l'ordre externa 'apt-get'.
    messages["err_exec_cmd_not_found"] =
        "Error a l'executar l'ordre externa '%s': no s'ha trobat l'ordre.";
    // Slots are the command, then its exit status. The status is a %s too, so it has to arrive as
    // text: "rpm" and "1" give 'rpm' in the quotes and 1 after the colon.
    messages["err_exec_non_zero"] =
        "L'ordre externa '%s' ha finalitzat amb un estat de sortida diferent de zero: %s.";
    messages["err_empty_output"] = "No s'han rebut dades de la utilitat %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Error al bloquejar l'arxiu <file name> a causa d'un error del sistema.";
    // The installer's name is literal text here and in many other entries, not a slot, so a rename
    // has to go through them one by one.
    messages["err_lock_locked"] = "Vexon Installer ja està en execució.";
    messages["err_lock_file"] = "Error al bloquejar l'arxiu %s a causa d'un error del sistema: %s";
    // Takes the path alone. When a system reason is known as well, err_unlock_failed is the text
    // with room for it.
    messages["err_lock_shutdown"] = "No ha estat possible desbloquejar l'arxiu %s";
    messages["err_bad_semnum"] =
        "S'ha produït un error en intentar bloquejar un arxiu. Error a Lock, línia ..";
    // The texts for locking, unlocking and testing a lock share one shape, path first and reason
    // after the colon. If the two were swapped, the sentence would name the reason as the file.
    messages["err_lock_failed"] = "No ha estat possible bloquejar l'arxiu %s: %s";
    messages["err_unlock_failed"] = "No ha estat possible desbloquejar l'arxiu %s: %s";
    messages["err_lock_test"] = "No ha estat possible comprovar si l'arxiu %s està bloquejat: %s";

    // Numbers
    messages["err_non_digit"] = "Format de número no vàlid.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Hi ha un error a l'arxiu de configuració de Vexon Installer.";
    messages["err_basepkg_noread"] =
        "Error intern. La classe Package no admet el mètode readInfo()";
    messages["err_cache_pkgvers"] = "Falta el número de versió a la descripció del paquet.";
    // The rule in the text is one character followed by a colon: "P:1.0" meets it, "P1.0" does
    // not. Adjacent literals are joined with nothing between them, so the space after "dos" must
    // stay inside the first piece or the words would run together.
    messages["err_cache_semicolon"] =
        "Entrada incorrecta a la descripció del paquet: el segon caràcter no és un signe de dos "
        "punts.";
    // The \n is what breaks the line for the reader. Splitting the literal over source lines adds
    // no break of its own.
    messages["err_cache_shortline"] =
        "Descripció de paquet incorrecta:\n"
        "una de les línies és massa curta per ser una descripció.";
    messages["err_cache_multitag"] = "Entrades duplicades a la descripció del paquet.";
    messages["err_cache_descend"] = "Descripció de paquet incorrecta.";
    messages["err_cache_unexpend"] = "L'arxiu està incomplet";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "No ha estat possible descarregar la suma MD5 del nou binari de Vexon Installer.";
    messages["err_selfupg_avail_ver_too_low"] =
        "La versió %s que s'ha descarregat no és adequada per a la instal·lació del producte "
        "seleccionat.";
    // The first sentence states the failure and the second offers a likely cause in cautious terms
    // ("pot ser degut"). Keep that caution when rewording, since the text cannot know the cause.
    messages["err_unable_to_satisfy_version"] =
        "No s'ha trobat la versió requerida '%s' al servidor.\n"
        "Això pot ser degut a un error de configuració de l'origen d'instal·lació.";
    // Ends in a colon and a space with no slot, so the reason has to be appended. Dropping the
    // final space would glue the two together.
    messages["err_self_upgrade_failed"] =
        "No ha estat possible obtenir la versió requerida de Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "No ha estat possible instal·lar els components seleccionats a causa de problemes de "
        "dependències entre paquets.";
    // Same wording as err_deps_nochance under a second key. Change both together if they are to
    // stay alike.
    messages["err_bad_deps"] =
        "No ha estat possible instal·lar els components seleccionats a causa de problemes de "
        "dependències entre paquets.";
    messages["err_deps_badpkg"] =
        "No és possible continuar amb la instal·lació fins que no s'elimini el paquet %s del "
        "sistema.";
    // The package name is set in double quotes, which need a backslash inside the literal. Single
    // quotes, used around slots elsewhere, need none.
    messages["err_deps_resolve_build"] = "No ha estat possible instal·lar el paquet \"%s\".";
    // Slots are the unmet dependency, then the package that requires it. "libfoo" and "bar" say
    // that bar needs libfoo; swapped, the text would still read well but blame the wrong package.
    // The space after \n indents the second line by one column.
    messages["err_deps_install_build"] =
        "No s'ha pogut resoldre la dependència de \"%s\" requerida\n"
        " pel paquet \"%s\".";
    // Ends in a colon and a space so that the list of components can be added directly behind it.
    // err_deps_deny_implicit_remove is built the same way.
    messages["err_deps_conflict"] =
        "Les sol·licituds d'instal·lació o eliminació dels components següents entren en conflicte "
        "entre si: ";
    // Covers a removal that would take further components with it. The text asks for these to be
    // requested explicitly, so the list appended here must hold the extra components and not the
    // ones already requested.
    messages["err_deps_deny_implicit_remove"] =
        "Per eliminar alguns dels components sol·licitats, també ha d'eliminar explícitament els "
        "components següents: ";

    // Regular expressions
    messages["err_bad_regexp"] = "No ha estat possible compilar l'expressió regular '%s': %s";
    // The method name and line number are fixed characters in the string. They do not follow
    // changes in the source they mention, which also holds for the other internal errors that
    // quote a line.
    messages["err_bad_match_arg"] =
        "Error intern de l'instal·lador. S'ha especificat l'argument NULL en lloc d'una cadena de "
        "text (Regexp:match(), line 31).";
    // Reports the same condition as err_regexp_nomem2, with a different opening phrase.
    messages["err_regexp_nomem"] =
        "Durant la cerca amb una expressió regular, el sistema s'ha quedat sense memòria.";
    // getNumSubexpr and matchSub are described as needing an expression with subexpressions,
    // meaning parenthesised groups. "a(b)c" has one, "abc" has none and would call for this text.
    messages["err_bad_subexpr"] =
        "Error al cridar la funció getNumSubexpr. Aquesta funció només accepta expressions "
        "regulars que continguin subexpressions.";
    messages["err_bad_subexpr2"] =
        "Error al cridar la funció matchSub. Aquesta funció només accepta expressions regulars "
        "que continguin subexpressions.";
    messages["err_regexp_nomem2"] =
        "En executar una cerca amb una expressió regular, el sistema s'ha quedat sense memòria.";
    messages["err_bad_submatch"] =
        "Error al cridar la funció getMatch. Aquesta funció només accepta expressions regulars "
        "que admetin subcoincidències.";
    // The mirror case of err_bad_subexpr2: here the expression does have subexpressions, and the
    // text sends the caller from getMatch to matchSub.
    messages["err_badmatch"] =
        "Error al cridar la funció getMatch. Aquesta funció no admet subexpressions. Les "
        "subexpressions requereixen utilitzar la funció matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Error a l'inicialitzar la biblioteca RPM.";
    // The first line is shared with err_rpm_info_brief and err_msi_info_brief, and the second
    // names the source that failed. Keep the first lines alike so that the same failure reads the
    // same on each package system.
    messages["err_deb_info_brief"] =
        "No ha estat possible obtenir la informació sobre els paquets instal·lats al sistema:\n"
        "error al llegir la sortida de la utilitat dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Error a l'obtenir la informació sobre el paquet %s del repositori apt.";
    messages["err_rpm_info_brief"] =
        "No ha estat possible obtenir la informació sobre els paquets instal·lats al sistema:\n"
        "error al llegir la sortida de la utilitat rpm.";
    // Ends in a bare colon, without a space or line break, so whoever appends the detail has to
    // supply the separator as well. The two entries after it bring their own second line.
    messages["err_rpm_info_full"] =
        "No ha estat possible obtenir la informació detallada sobre els paquets instal·lats al "
        "sistema:";
    messages["err_rpm_info_full_read"] =
        "No ha estat possible obtenir la informació detallada sobre els paquets instal·lats al "
        "sistema:\n"
        "error a l'obrir la sortida de la utilitat rpm.";
    // Differs from err_rpm_info_full_read in one verb: that text is for output that could not be
    // opened (obrir), this one for output that failed while being read (llegir).
    messages["err_rpm_info_full_read_done"] =
        "No ha estat possible obtenir la informació detallada sobre els paquets instal·lats al "
        "sistema:\n"
        "error al llegir la sortida de la utilitat rpm.";
    messages["err_msi_info_brief"] =
        "No ha estat possible obtenir la informació sobre els paquets instal·lats al sistema:\n"
        "error a l'obtenir la llista de productes instal·lats.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Hi ha un error de sintaxi a la línia '%s':\n"
        "cal separar els valors amb espais en blanc.";
    messages["err_empty_version"] = "No s'ha especificat la versió. Error a Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Error de sintaxi a l'arxiu %s:\n"
        "%s";
    messages["err_inf3_root"] = "No s'ha trobat cap element arrel XML a l'arxiu %s";
    // The root element has a text for each way it can be wrong: err_inf3_root when it is absent,
    // this one when its name is wrong, and err_inf3_noid when it lacks its id.
    messages["err_inf3_nonprod"] =
        "Error de sintaxi a l'arxiu %s:\n"
        "el nom de l'element arrel és incorrecte.";
    messages["err_inf3_noid"] = "No s'ha trobat l'atribut 'id' de l'element arrel a l'arxiu %s";
    messages["err_prod_keypkg"] =
        "No s'ha trobat la llista de paquets clau del producte a l'arxiu %s";
    messages["err_inf3_norel"] = "No hi ha cap llista de versions del producte a l'arxiu %s";
    // Slots are the file, then the place within it. The other release and build attribute texts
    // below take the same two values in the same order. The quoted attribute name is fixed text
    // and must match the catalogue's spelling, so it is not translated.
    messages["err_inf3_relid"] = "No s'ha trobat l'atribut de versió 'id' a l'arxiu %s, a %s";
    messages["err_inf3_relname"] = "No s'ha trobat l'atribut de versió 'name' a l'arxiu %s, a %s";
    messages["err_inf3_relver"] = "No s'ha trobat l'atribut de versió 'version' a l'arxiu %s, a %s";
    messages["err_inf3_upgalw"] =
        "No s'ha trobat l'atribut de versió 'upgrade_allowed_from' a l'arxiu %s, a %s";
    // From here the attributes belong to a build and no longer to a release. Vendor, name, version
    // and architecture describe the operating system a build is for, so the wording changes from
    // "atribut de versió" to "atribut de build".
    messages["err_inf3_vndr"] = "No s'ha trobat l'atribut de build 'os_vendor' a l'arxiu %s, a %s";
    messages["err_inf3_osname"] = "No s'ha trobat l'atribut de build 'os_name' a l'arxiu %s, a %s";
    messages["err_inf3_osver"] =
        "No s'ha trobat l'atribut de build 'os_version' a l'arxiu %s, a %s";
    messages["err_inf3_osarch"] = "No s'ha trobat l'atribut de build 'os_arch' a l'arxiu %s a %s";
    messages["err_inf3_bcfg"] = "No s'ha trobat l'atribut de build 'config' a l'arxiu %s, a %s";
    // The general form: the attribute name is itself the slot and no file is mentioned, so this
    // text does not tell the reader where to look.
    messages["err_missing_attr"] = "No s'ha trobat l'atribut %s.";
    // For an attribute that is present but empty. A missing one has its own text, err_inf3_bcfg.
    messages["err_inf_fname"] = "L'atribut de build 'config' està buit.";
    // Same wording as err_inf3_parse. The second slot stands on a line of its own, so a long
    // parser message does not run on from the file name.
    messages["err_config_parse"] =
        "Error de sintaxi a l'arxiu %s:\n"
        "%s";
    messages["err_binf3_build"] = "El nom de l'element arrel és incorrecte a l'arxiu %s";
    messages["err_binf3_comps"] =
        "No s'ha trobat la llista de components del producte a l'arxiu %s";
    // The slot is a component name here, while the two entries above take a file name.
    messages["err_binf3_compkey"] = "La llista de paquets clau del component %s està buida.";

    // Components and builds
    messages["err_comp_instalr"] = "El component %s ja està instal·lat.";
    messages["err_comp_uninstall_not_supported"] = "El component %s no es pot eliminar.";
    messages["err_comp_notavail"] = "El component %s no està disponible.";
    messages["err_comp_required"] =
        "No ha estat possible excloure el component %s:\n"
        "és un component obligatori.";
    // Shares its reason line with err_comp_required. That text refuses to leave a component out of
    // a selection, this one refuses to remove it.
    messages["err_comprem_required"] =
        "No ha estat possible eliminar el component %s:\n"
        "és un component obligatori.";
    messages["err_misheaders"] =
        "Els arxius de configuració de Vexon Installer %s i %s contenen llistes de paquets que no "
        "coincideixen.";
    messages["err_mispkg"] =
        "No s'ha trobat el paquet %s a cap dels repositoris de paquets; per tant, no es pot "
        "instal·lar.";
    // The sentence is symmetric, so the order of the two products does not change its meaning.
    messages["err_incompatible_products"] =
        "Els productes '%s' i '%s' no es poden instal·lar al mateix servidor.";

    // Downloads and package sources
    messages["err_curl_init"] = "Error a l'inicialitzar la biblioteca 'curl'.";
    messages["err_curl_setup"] = "Error al configurar la biblioteca 'curl'.";
    // Slots are the file, then the error on its own line.
    messages["err_pkg_dwnld"] =
        "Error al descarregar l'arxiu %s:\n"
        "%s";
    messages["err_misfile"] = "No s'ha trobat l'arxiu %s.";
    // Slots are the file, the expected sum and the actual sum. With "abc" and "abd" the end reads:
    // Esperat: abc, real: abd. A swap of the last two would go unnoticed in the wording and point
    // the reader at the wrong side.
    messages["err_mk5check"] =
        "La suma de verificació MD5 de l'arxiu %s no coincideix amb el valor especificat a l'arxiu "
        "de configuració. Esperat: %s, real: %s.";
    messages["err_no_apt"] = "No s'ha trobat la utilitat 'apt' al sistema.";

    // Installation
    messages["err_downgrade"] =
        "Té instal·lada al sistema una versió més recent del paquet %s.\n"
        "La instal·lació no continuarà.";
    messages["err_unkn_pkgtype"] =
        "Error intern a Installer, línia 251: tipus de paquet desconegut.";
    // This text and the next two say the transaction could not be run at all, because a
    // preparation step failed. err_rpmtrans_read and err_rpmtrans_sig say instead that something
    // failed during the run, when packages may already have been changed. Keep the two openings
    // distinct.
    messages["err_rpmtrans_pipe"] =
        "No ha estat possible executar una transacció RPM.\n"
        "Error al crear una canonada: %s";
    messages["err_rpmtrans_fork"] =
        "No ha estat possible executar una transacció RPM.\n"
        "Error al realitzar una operació fork: %s";
    // A pipe in non-blocking mode returns at once from a read when it has no data, so the reader
    // is not held up. The reason for the failed switch goes on the last line.
    messages["err_rpmtrans_noblock"] =
        "No ha estat possible executar una transacció RPM.\n"
        "Error al canviar una canonada al mode no bloquejant:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "S'ha produït un error durant l'execució d'una transacció RPM:\n"
        "error al llegir d'una canonada.";
    messages["err_rpmtrans_sig"] =
        "S'ha produït un error durant l'execució d'una transacció RPM:\n"
        "s'ha rebut un senyal no gestionat del sistema.";
    messages["err_undef_wmode"] = "Error intern a main, línia 348: mode d'operació desconegut.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Executi Vexon Installer amb l'opció --show-releases o l'ordre 'list' per obtenir la "
        "llista "
        "de productes i les seves últimes versions disponibles per a la instal·lació. Utilitzi "
        "l'opció --show-all-releases o l'ordre 'list-all' per obtenir la llista de tots els "
        "productes i les seves versions a l'origen d'instal·lació.";
    messages["err_no_product_id"] =
        "No hi ha cap producte amb l'ID '%s' a l'origen d'instal·lació.";
    // Slots are the release ID, then the product ID. Both are quoted IDs, so the wording would not
    // reveal a swap.
    messages["err_no_release_id"] =
        "No hi ha cap versió amb l'ID '%s' del producte '%s' a l'origen d'instal·lació.";
    // For an installed release that the source has dropped although a later one can be chosen,
    // which is why the text ends with advice to upgrade.
    messages["err_rel_nocurrent"] =
        "La versió instal·lada actualment del producte amb l'ID '%s' ja no està disponible a "
        "l'origen d'instal·lació.\n"
        "Actualitzi a la següent versió disponible del producte per continuar rebent "
        "actualitzacions de software.";
    messages["err_prod_nocurrent"] = "El producte '%s' encara no està instal·lat.";
    // The case without a way forward: neither the installed release nor one that could upgrade it
    // is offered. Unlike err_rel_nocurrent it therefore advises no upgrade. Slots are the version,
    // then the product.
    messages["err_installed_release_not_offered"] =
        "La versió %s del producte '%s' està instal·lada, però aquest origen d'instal·lació no "
        "l'ofereix ni ofereix cap versió que la pugui actualitzar.";

    // Runs and options
    messages["err_no_command"] =
        "No s'ha especificat cap opció d'ordre.\n"
        "Per obtenir la llista d'opcions d'ordre, executi la utilitat Vexon Installer amb l'opció "
        "--help-options.";
    // The trailing space lets another sentence follow on the same line.
    messages["err_stopped_by_user"] = "La instal·lació s'ha aturat a petició de l'usuari. ";
    // Lack of space is given as probable, not as established. The text ends its own line, so a
    // caller that adds a line break gets an empty line.
    messages["err_no_space2"] =
        "No s'ha pogut descarregar l'arxiu, probablement per falta d'espai lliure al disc.\n";
    messages["err_rcfile_open"] =
        "No ha estat possible llegir l'arxiu de configuració de l'instal·lador %s.";
    // Points to --help-options because it speaks to users of the option-based interface. Users of
    // the command interface are sent to 'help' by err_opt_unknown_command.
    messages["err_unkn_option"] =
        "S'ha especificat una opció desconeguda. Executi Vexon Installer amb l'opció "
        "--help-options per veure les opcions disponibles a la interfície basada en opcions que "
        "està utilitzant.";
    // Ends in a colon and a line break, so the stray arguments appended to it start on a fresh
    // line.
    messages["err_unkn_arg"] =
        "Error en analitzar la línia d'ordres. No hi pot haver més arguments després de les "
        "opcions.\n"
        "S'han trobat els arguments següents després de l'última opció:\n";
    // The text puts no dashes before its slots, so the values must bring their own: "--a" and
    // "--b". err_opt_conflict works the other way round.
    messages["err_cmd_override"] =
        "S'ha especificat una combinació d'opcions incorrecta.\n"
        "Les opcions %s i %s no es poden utilitzar juntes.\n"
        "Consulti la pàgina d'ajuda de l'instal·lador per obtenir més detalls (executi Vexon "
        "Installer amb l'opció --help-options).";
    // Slots are the rejected value, then the parameter: "maybe" and "FOO" give 'maybe' per al
    // paràmetre 'FOO'. The words yes and no stay in English because they are what has to be typed.
    messages["err_bool_val"] =
        "S'ha especificat el valor incorrecte '%s' per al paràmetre '%s'.\n"
        "Amb aquest paràmetre només pot utilitzar els valors 'yes' o 'no'.";
    // Serves as a heading. The err_rc_line, err_rc_eqsign and err_rc_value texts open with the
    // quoted line at fault, so they read naturally after it.
    messages["err_rc_syntax"] = "Error de sintaxi a l'arxiu de configuració de Vexon Installer:";
    messages["err_rc_param"] =
        "Atenció! Paràmetre desconegut a l'arxiu de configuració de Vexon Installer: ";
    // A parameter that is known but obsolete, as against the unknown one in err_rc_param. Both are
    // worded as warnings and end in a space for the name to follow.
    messages["err_rc_ignored"] =
        "Atenció! S'ha ignorat un paràmetre obsolet de l'arxiu de configuració de Vexon "
        "Installer: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Totes les línies han de tenir el format 'parameter_name=parameter_value'.";
    // Narrower than err_rc_line: "FOO" lacks the equals sign and belongs here, while "FOO=" has
    // the sign but no value and belongs to err_rc_value. The pattern
    // parameter_name=parameter_value is repeated in these texts, so a change of format has to
    // reach each of them.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Falta el signe igual (=).\n"
        "Totes les línies han de tenir el format 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - falta el valor del paràmetre.\n"
        "Totes les línies han de tenir el format 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Les opcions --enable-xml-output i --show-os-list no es poden utilitzar alhora.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] =
        "No ha estat possible calcular la suma de verificació MD5 de l'arxiu %s.";
    // This entry and the two after it follow a package file through its stages: opening it,
    // reading its header, adding it to the RPM transaction. err_rpmtrans_check comes later, when
    // the dependencies of the collected packages are checked.
    messages["err_pkgopen"] =
        "No ha estat possible instal·lar el paquet %s perquè no s'ha pogut obrir l'arxiu del "
        "paquet.";
    messages["err_pkgread_rpmts"] =
        "No ha estat possible instal·lar el paquet %s perquè no s'ha pogut llegir la capçalera del "
        "paquet.";
    messages["err_pkg_instadd"] =
        "No ha estat possible instal·lar el paquet %s perquè no s'ha pogut afegir el paquet a la "
        "transacció RPM.";
    messages["err_rpmtrans_check"] =
        "Error a l'instal·lar els paquets:\n"
        "Vexon Installer no ha pogut resoldre les dependències dels paquets.";
    messages["err_pkgread"] = "Error al llegir l'arxiu del paquet %s.";
    messages["err_syscache_open"] = "Error a l'obrir l'arxiu %s.";
    messages["err_syscache_read"] = "Error al llegir una descripció de paquets de l'arxiu %s.";
    messages["err_no_cm"] =
        "Error intern a SourceSysStd, línia 36: falta l'objecte ComponentManager.";

    // Console
    messages["err_user_lost"] = "Acaba de finalitzar la seva sessió prement Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Error al crear el directori %s: %s";
    messages["err_empty_comp"] = "No hi ha paquets al component %s.";
    messages["err_rmfile2"] = "No ha estat possible eliminar l'arxiu %s: %s";
    messages["err_copy1"] =
        "No ha estat possible copiar l'arxiu %s perquè aquest arxiu no existeix.";
    // Slots are the file to copy, then the directory found where the file should be.
    messages["err_copy2"] =
        "No es pot copiar l'arxiu %s perquè hi ha un directori %s en lloc de l'arxiu.";
    // Slots are the source, then the destination. "Aquest nom" refers to the destination, so the
    // order decides which file the reader believes is in the way.
    messages["err_copy3"] =
        "No ha estat possible copiar l'arxiu %s a %s perquè ja existeix un arxiu amb aquest nom.";
    messages["err_opendir"] = "Error a l'obrir el directori %s: %s.";
    // In this key and the next three the suffix 1 means that opening failed and 2 that the
    // transfer itself failed. Slots are the path, then the reason. The full stop is part of the
    // text, so a reason that ends in one would show two.
    messages["err_fileread1"] = "Error a l'obrir l'arxiu %s: %s.";
    messages["err_filewrite1"] = "Error a l'obrir l'arxiu %s per escriure-hi: %s.";
    messages["err_fileread2"] = "Error al llegir l'arxiu %s: %s.";
    messages["err_filewrite2"] = "Error a l'escriure a l'arxiu %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Error intern. Tipus de configurador del sistema incompatible.";
    messages["err_yum_no_repos"] =
        "No hi ha cap repositori Yum habilitat. La instal·lació no és possible.";
    // Ends in a colon with no slot: the message from apt-get has to be placed after it, separator
    // included.
    messages["err_installation_stopped_apt_error"] = "apt-get ha fallat amb el següent missatge:";
    messages["err_noquote_closed"] = "No s'ha trobat cap cometa de tancament.";
    messages["err_sysconf_init"] = "Error intern. Seqüència incorrecta de funcions cridades.";
    messages["err_download_mkdir"] = "No ha estat possible crear el directori %s.";
    messages["err_chk_exclusive"] = "Error al comprovar si Vexon Installer ja està en execució.";
    messages["err_component_not_resolved"] =
        "S'ha produït un error intern a Vexon Installer, Component, línia 47.";

    // Web wizard and settings
    messages["err_file_create"] = "No ha estat possible crear l'arxiu %s";
    // The lines of this text end in \n, so the breaks are part of what the reader sees and not
    // merely of the source layout. Rewording a line means rewrapping it by hand.
    messages["err_ssl_strong_recomended"] =
        "Important! Li recomanem que es connecti a l'assistent d'instal·lació web\n"
        "mitjançant una connexió segura per evitar que un tercer intercepti la seva\n"
        "contrasenya d'administrador. Per fer-ho, executi l'ordre\n"
        "installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, on /root/my_server_cert.pem és la ruta de\n"
        "l'arxiu del certificat SSL que utilitzarà per protegir les connexions\n"
        "a Vexon. Ha de ser un certificat SSL vàlid adquirit\n"
        "a una autoritat de certificació o bé un certificat SSL autosignat.\n"
        "Si entén els riscos de seguretat i no vol utilitzar una connexió segura,\n"
        "executi l'ordre installer_file_name --web-interface --without-ssl.\n";
    // Slots are the setting, then the value, the reverse of err_bool_val. Filling both from the
    // same argument order would swap name and value in one of them.
    messages["err_param_invalid"] =
        "No ha estat possible aplicar la configuració '%s' a causa d'un valor incorrecte ('%s')";
    // The param_ texts from here on explain why a value was refused but do not name the setting,
    // so that has to be shown separately, as err_param_invalid can do.
    messages["param_path_not_valid"] = "La ruta especificada no és vàlida.";
    messages["param_path_not_full"] =
        "La ruta especificada no és completa. Especifiqui una ruta completa.";
    messages["param_path_not_directory"] = "La ruta especificada no és un directori.";
    messages["param_path_contains_invalid_characters"] =
        "La ruta especificada conté caràcters no admesos. Només s'admeten caràcters de l'alfabet "
        "llatí.";
    messages["param_path_not_exists"] = "La ruta especificada no existeix.";
    // The limit is inclusive: with 8, a password of 8 characters is long enough and one of 7 gets
    // this text. The upper limit below is inclusive too, so with 16 the refusal starts at 17.
    messages["param_password_too_short"] =
        "La contrasenya especificada és massa curta. La contrasenya ha de tenir com a mínim %s "
        "caràcters.";
    messages["param_password_too_long"] =
        "La contrasenya especificada és massa llarga. La contrasenya no ha de tenir més de %s "
        "caràcters.";
    messages["param_password_contains_invalid_characters"] =
        "La contrasenya especificada conté símbols no admesos.";
    messages["param_password_validation_failed"] =
        "No s'ha pogut validar la contrasenya especificada per un motiu desconegut.";
    // One slot holds the whole list of permitted values, so they have to be joined into a single
    // string beforehand.
    messages["param_value_not_in_list"] = "El valor ha de ser un dels següents: %s.";
    messages["param_value_not_integer"] = "El valor ha de ser un nombre enter.";
    messages["param_value_not_number"] = "El valor ha de ser un nombre.";
    // Concerns the size of a number, while param_value_too_short concerns the count of characters.
    // With a limit of 3, the value 12 is large enough as a number but too short as a text.
    messages["param_value_too_small"] = "El valor ha de ser com a mínim %s.";
    messages["param_value_too_large"] = "El valor ha de ser com a màxim %s.";
    messages["param_value_too_short"] = "El valor ha de tenir com a mínim %s caràcters.";
    messages["param_value_too_long"] = "El valor no pot tenir més de %s caràcters.";
    messages["param_value_no_match"] = "El valor no coincideix amb el patró %s.";
    // The slot takes a sample of a correct value, not the value that was refused. The e-mail,
    // domain and host name texts below work the same way.
    messages["param_value_not_url"] = "El valor ha de ser un URL, per exemple %s.";
    messages["param_value_not_email"] =
        "El valor ha de ser una adreça electrònica, per exemple %s.";
    // At least two parts separated by a dot are required: "example.com" has two, "localhost" has
    // one and would be refused.
    messages["param_value_not_domain"] =
        "El valor ha de ser un nom de domini d'almenys dues parts separades per punts, cadascuna "
        "formada per lletres llatines, dígits i guionets, per exemple %s.";
    // Takes two samples in a fixed order, a host name and then an IPv4 address, following the
    // order of the sentence.
    messages["param_value_not_hostname"] =
        "El valor ha de ser un nom d'amfitrió o una adreça IPv4, per exemple %s o %s.";
    // Says nothing about the value itself: the check could not be made because the parameter is
    // declared wrongly in the catalogue. The user cannot cure this by typing something else.
    messages["param_value_check_failed"] =
        "No s'ha pogut comprovar el valor perquè el paràmetre està mal declarat al catàleg de "
        "productes.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "S'ha produït un error durant l'execució de les accions PREP de la instal·lació (consulti "
        "el registre per obtenir més detalls). S'ha revertit la instal·lació.";
    // Unlike err_prep_actions_failed, this text does not say the installation was rolled back. Do
    // not copy that sentence here when aligning the two.
    messages["err_post_actions_failed"] =
        "S'ha produït un error durant l'execució de les accions POST de la instal·lació (consulti "
        "el registre per obtenir més detalls).";
    messages["err_examine_launch_failed"] = "Error a l'iniciar l'script de comprovació '%s'.";
    // Begins with a line break and a space, which sets the advice off from whatever was printed
    // before it.
    messages["err_examine_stopped"] =
        "\n"
        " Resolgui totes les incidències detectades i torni a executar Vexon Installer.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom no està permès en el mode no interactiu. Per realitzar una "
        "instal·lació personalitzada, utilitzi l'opció --install-component.";
    messages["err_not_root"] = "Vexon Installer s'ha d'executar amb privilegis de root.";
    messages["err_retry_arg"] = "Argument incorrecte per a l'opció %s: ha de ser un enter positiu.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Error a l'analitzar el canal del catàleg d'extensions: %s.";
    // For a single item of the feed, whereas err_ext_catalog_feed_parse is for the feed as a
    // whole.
    messages["err_ext_catalog_feed_parse_item"] =
        "Error a l'analitzar un element del canal del catàleg d'extensions: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Error al recopilar els paquets del catàleg d'extensions: %s.";
    // Slots are the extension, its package and the detail, which gets a line of its own.
    // err_ext_package_remove takes the same three.
    messages["err_ext_package_install"] =
        "Error a l'instal·lar l'extensió '%s' (paquet: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Error al desinstal·lar l'extensió '%s' (paquet: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "No s'han trobat els components del producte següents: %s. ";
    // Slots are the product, then the joined list of missing components. The trailing space lets
    // err_comps_not_found_use_list follow on the same line.
    messages["err_comps_not_found_in_prod"] =
        "No s'han trobat els components següents al producte '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Utilitzi l'ordre 'list' per comprovar els noms dels components disponibles.";
    // Slots are the requested component, its group, the installed alternative, and the component
    // to remove first. That last one is the installed alternative again, so its name is passed
    // twice: "b", "g", "a", "a" say that b from group g cannot replace a, and that a must go
    // first.
    messages["err_comp_switch_not_allowed"] =
        "El component %s no es pot instal·lar: és una alternativa del grup %s, i l'alternativa instal·lada %s no es pot canviar per aquesta. Elimineu primer %s.";
    // States the problem and ends in a space. err_cmd_upgrade_no_product and
    // err_cmd_upgrade_no_release hold advice that can complete it, depending on what the command
    // line lacks.
    messages["err_cmd_upgrade_no_smth"] =
        "L'ordre 'upgrade' requereix que s'especifiqui explícitament la versió. ";
    messages["err_cmd_upgrade_no_product"] =
        "Comenci afegint a la línia d'ordres l'ID del producte al qual vol actualitzar, de la "
        "taula anterior o de la sortida de l'ordre 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Asseguri's que a la línia d'ordres hi hagi l'ID del producte i el número de versió, o bé "
        "l'ID de la versió. Consulti la taula anterior o la sortida de l'ordre 'list' per veure "
        "els valors possibles.";
    // The dashes are part of the text, so the values must come without them: "a" gives '--a',
    // whereas "--a" would give '----a'.
    messages["err_opt_conflict"] = "Les opcions '--%s' i '--%s' no es poden especificar alhora";
    // Slots are the option that was given, then the one it depends on. The dependency runs one
    // way, so the order matters here, unlike in err_opt_conflict.
    messages["err_opt_requires"] = "L'opció '--%s' requereix que s'especifiqui l'opció '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Les opcions --presets, --components i --options requereixen que s'especifiqui la versió "
        "exacta, ja sigui amb l'ID de la versió o amb l'ID del producte i el número de versió";
    // A version number selects a release only together with a product ID. A release ID is enough
    // by itself, which is why err_opt_no_rel_id has a single slot.
    messages["err_opt_version_requires_prod_id"] =
        "Cal especificar un ID de producte juntament amb el número de versió '%s' per seleccionar "
        "una versió";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "No es troba la versió amb el número '%s' al producte '%s'";
    messages["err_opt_no_rel_id"] = "No es troba la versió amb l'ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Per a l'ordre '%s' només es permet el selector d'ID de producte.";
    messages["err_opt_no_installed_prods"] =
        "Encara no hi ha cap producte instal·lat. Utilitzi primer l'ordre 'install' per "
        "instal·lar-ne un.";
    // Slots are the product ID that the option demands, then the one that was given.
    messages["err_opt_panel_only_requires_vexon"] =
        "L'opció --panel-only requereix que el selector d'ID de producte sigui '%s'; s'ha "
        "especificat: '%s'";
    messages["err_opt_need_prod_id"] =
        "Especifiqui el producte que vol canviar afegint el selector d'ID de producte a la línia "
        "d'ordres. Actualment hi ha instal·lats els productes següents: %s.";
    messages["err_opt_unknown_command"] =
        "Ordre desconeguda: %s\n"
        "Utilitzi l'ordre 'help' sense arguments per obtenir la llista d'ordres disponibles.";
    // The slot sits inside a command to be typed, so it takes the bare command name: "install"
    // gives 'help install -v'.
    messages["err_opt_parse_add"] =
        "Executi Vexon Installer amb les opcions 'help %s -v' per obtenir més detalls sobre les "
        "opcions disponibles amb aquesta ordre.";
    // Ends in a space, as does err_opt_selector_ambigous, so that the advice in
    // err_opt_selector_use_list can follow either of them.
    messages["err_opt_selector_no_match"] =
        "El selector '%s' no coincideix amb cap ID de producte, ID de versió, nivell de versió ni "
        "número de versió. ";
    messages["err_opt_selector_ambigous"] = "El selector '%s' és ambigu. ";
    messages["err_opt_selector_use_list"] =
        "Utilitzi l'ordre 'list' o 'list-all' per mostrar les entitats conegudes.";
    // This text and the next three report a choice that is too wide and end in a space.
    // err_opt_selector_only_one fits after them, its "d'ells" referring back to the entities just
    // listed.
    messages["err_opt_selector_multiple_prod_ids"] =
        "No es poden seleccionar diversos productes alhora: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "No es poden seleccionar diversos ID de versió alhora: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "No es poden seleccionar diversos números de versió alhora: %s. ";
    // The conflict is between two kinds of selector, so the slots are not interchangeable: the
    // release ID comes first, then the version number.
    messages["err_opt_selector_rel_id_and_version"] =
        "No es poden seleccionar alhora l'ID de versió '%s' i el número de versió '%s'. ";
    messages["err_opt_selector_only_one"] = "Especifiqui només un d'ells a la línia d'ordres.";
    messages["err_opt_show_options_wo_components"] =
        "L'opció --show-options només s'utilitza amb --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "L'opció --interactive-uninstall només s'utilitza amb --remove-everything";
    // Slots are the version, then the product. The advice separates two aims: 'update' refreshes
    // what is installed, 'add' brings in further components.
    messages["err_prod_ver_already_installed"] =
        "La versió %s del producte '%s' ja està instal·lada. Utilitzi l'ordre 'update' per "
        "actualitzar-la o l'ordre 'add' per instal·lar components addicionals.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "s'ha assignat un codi desconegut al component del producte.";
    messages["err_binf3_nocomps2"] = "La llista de components del producte està buida.";
    messages["err_no_inst_types"] =
        "Només es pot triar un tipus d'instal·lació per a un producte que encara no estigui "
        "instal·lat.";
    messages["err_build_incomp"] =
        "La versió del build que ha intentat instal·lar no és adequada per al seu sistema "
        "operatiu.";
    messages["err_srcs_empty"] =
        "No ha estat possible obtenir els paquets perquè no ha especificat d'on s'han de "
        "descarregar.";
    messages["err_aptget_update_exec"] = "Error a l'actualitzar la memòria cau d'apt.";
    messages["err_debinstall"] = "S'ha produït un error en intentar instal·lar els paquets.";
    messages["err_deb_inst_exec"] = "Error a l'executar una ordre d'instal·lació de paquets.";
    messages["err_packages_unfinished"] =
        "Aquests paquets no s'han instal·lat completament: %s. Els missatges del gestor "
        "de paquets són al registre; un cop corregida la causa, torneu a executar la "
        "mateixa ordre per completar-los.";
    messages["err_packages_off_target"] =
        "La base de dades de paquets no mostra la tasca acabada: %s.";
    // One path serves both the failure marker and the task log, since the text treats them as
    // lying in the same place. The reason comes second.
    messages["err_cut_job_files_unwritable"] =
        "No es poden escriure l'indicador de fallada ni el registre de la tasca a %s: %s. Allibereu espai allà i torneu a executar l'ordre.";
    messages["err_mirror_stopped_answering"] =
        "El mirall %s ha deixat de respondre mentre es baixaven els paquets. Assegureu-vos que torna a respondre i torneu a executar la instal·lació.";
    // Slots are the lock, then the process that holds it.
    messages["err_apt_lock_held"] =
        "Un altre programa té el bloqueig d'apt %s: el procés %s. Espereu que acabi, o "
        "atureu-lo, i torneu a executar l'ordre.";
    messages["err_inst_rpms_cmd"] = "Error al preparar l'ordre d'instal·lació de paquets RPM.";
    messages["err_inst_rpms_cmd_exec"] =
        "Error a l'executar l'ordre d'instal·lació de paquets RPM.";
    messages["err_rpmtrans_failed"] = "La transacció RPM ha fallat.";
    messages["err_prep_group"] =
        "No ha estat possible instal·lar els paquets sol·licitats perquè hi ha problemes de "
        "dependències entre paquets.";
    messages["err_rel_notsupp"] =
        "La versió seleccionada no està disponible per al seu sistema operatiu.";
    messages["err_rpmdb_open"] = "Error a l'obrir la base de dades RPM.";
    messages["err_rpmtrans_err"] = "S'han produït errors durant la transacció RPM.";
    messages["err_show_pkglist"] = "No ha estat possible mostrar una llista de paquets.";
    messages["err_yum_not_found"] = "La utilitat Yum no està instal·lada al seu sistema.";
    messages["err_pkginst_yum"] = "La utilitat Yum no ha pogut instal·lar els paquets requerits.";
    messages["err_installation_stopped"] = "La instal·lació no continuarà";
    messages["err_prodpkg_read"] = "Error al llegir la informació sobre els paquets del producte.";
    messages["err_passwds_missmatch"] = "Les contrasenyes especificades no coincideixen";
    // The first slot lists the installed components that need the ones being removed. The second
    // follows the advice about '--components', so it holds what the user should add there.
    messages["err_comps_remove_takes_others"] =
        "L'eliminació també eliminaria aquests components instal·lats, que necessiten els "
        "indicats: %s. Afegiu-los a '--components' per eliminar-los també: %s.";
    messages["err_params_not_found_in_prod"] =
        "No s'han trobat els paràmetres següents al producte '%s': %s. Utilitzeu l'ordre "
        "'list' amb les opcions '--components --options' per comprovar els noms dels "
        "paràmetres.";
    // Slots are the preset, the product and the list of available presets. The product comes
    // second here but first in err_params_not_found_in_prod just above.
    messages["err_preset_not_found_in_prod"] =
        "No hi ha cap configuració predefinida '%s' al producte '%s'. Configuracions "
        "predefinides disponibles: %s.";
    messages["err_source_not_absolute"] =
        "L'origen d'instal·lació '%s' no és ni un URL ni un camí absolut. Doneu a '--source' "
        "un URL o el camí absolut d'una còpia local del mirall.";
    messages["err_source_unreachable"] =
        "No s'ha pogut llegir el catàleg de productes de l'origen d'instal·lació %s. "
        "Comproveu que l'origen sigui accessible o indiqueu-ne un altre amb '--source'.";
    // Slots are the proxy, then the HTTP status as text. For example, 407 is the status HTTP
    // defines for a proxy that requires authentication.
    messages["err_proxy_login_refused"] =
        "El servidor intermediari %s ha rebutjat l'inici de sessió (estat HTTP %s). Comprovi "
        "l'usuari i la contrasenya del servidor intermediari.";
    // The check was given up, so the value has not been found wrong. A value that was compared and
    // did not fit gets param_value_no_match.
    messages["err_regexp_too_complex"] =
        "No s'ha pogut comprovar el valor: l'expressió regular necessita massa passos per "
        "fer-ho.";
    // Slots are the offending file name, then the folder the files must stay in. The text gives
    // both rules, location and control characters, without saying which one was broken.
    messages["err_unsafe_file_name"] =
        "L'origen de paquets ha donat el nom de fitxer %s, que no està permès: els fitxers "
        "de l'origen han d'estar dins la carpeta %s i els seus noms no poden contenir "
        "caràcters de control.";
    messages["err_comp_uninstall_kept"] = "El catàleg del producte manté aquest component instal·lat mentre el producte estigui instal·lat.";
    // "El seu" refers to a component this text does not name, so it has to follow a sentence that
    // does, such as err_comp_uninstall_not_supported. The entry above, with "aquest component",
    // depends on one in the same way.
    messages["err_comp_uninstall_build_kept"] = "El seu fitxer de compilació %s no permet suprimir components un cop instal·lats.";
    // The slot is the download folder, named so that the user knows which disk needs space.
    // err_no_space2 gives no location and calls the cause merely probable.
    messages["err_download_folder_full"] = "La carpeta %s, on es baixen els fitxers dels paquets, no té espai lliure. Allibereu-hi espai i torneu a executar la instal·lació.";
}
