/*
 * Loads the French wording of the installer's errors, warnings and parameter replies into a map
 * that the caller passes by reference. Control runs straight down through plain assignments, with
 * no branch, no read of the map and no return value, so the filled map is the whole result. The
 * keys are the link to the code that asks for a text, and the values are templates whose %s marks
 * stay unfilled here. A translation may change the words, but the number and order of the marks
 * have to go on matching the arguments supplied. Several entries are openings or endings of a
 * longer message, which their leading or trailing spaces, line breaks and colons show.
 */
#include "messages/MessageSets.h"

// French error messages. A no-break space (\u00a0) stands before most colons,
// as French typography wants; option names, commands, attribute names, file,
// function and tool names stay as the program and the operator write them.
void fill_error_messages_fr_FR(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Vous n'avez pas indiqué le nom du composant dans la description d'un composant.";
    messages["err_no_debpartver"] =
        "Une erreur interne s'est produite dans DebVersion, ligne <line number>";

    // External commands
    messages["err_exec_cmd"] = " Commande complète\u00a0: %s";
    // Creating the pipes, fork() and exec() are separate steps in starting a child process, and
    // each has its own text. An exec() failure implies that fork() had already succeeded, so
    // merging the texts would lose where the start stopped.
    messages["err_exec_pipefail"] =
        "Impossible de créer les canaux de communication interne entre les processus.";
    messages["err_exec_forkfail"] =
        "Échec de l'exécution d'une commande externe\u00a0: l'opération fork() a échoué.";
    messages["err_exec_execfail"] =
        "Échec de l'exécution d'une commande externe\u00a0: l'opération exec() a échoué.";
    // On POSIX systems a process killed by a signal has no exit code, so this text has no mark for
    // one, unlike err_exec_non_zero.
    messages["err_exec_signal"] =
        "Le processus exécuté a été arrêté par un signal non géré reçu du système.";
    messages["err_exec_cmd_not_found"] =
        "Impossible d'exécuter la commande externe '%s': commande introuvable.";
    messages["err_exec_non_zero"] =
        "La commande externe '%s' s'est terminée avec un code de sortie différent de\u00a00 (%s).";
    // This covers a tool that returned nothing, which is a separate case from one that could not
    // be found or that ended with a non-zero code. The mark takes the tool's name.
    messages["err_empty_output"] = "Aucune donnée reçue de l'utilitaire %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Impossible de verrouiller le fichier <file name> en raison d'une erreur système.";
    // This is the answer when another run already holds the lock. The neighbouring texts report
    // that the lock could not be taken because of a system error, which calls for a different
    // reaction from the operator.
    messages["err_lock_locked"] =
        "Le Programme d'installation de Vexon est déjà en cours d'exécution.";
    // The first mark is the path and the second the system's reason. The arguments "/tmp/x" and
    // "Permission denied" give "...le fichier /tmp/x en raison d'une erreur système : Permission
    // denied".
    messages["err_lock_file"] =
        "Impossible de verrouiller le fichier %s en raison d'une erreur système\u00a0: %s";
    messages["err_lock_shutdown"] = "Impossible de déverrouiller le fichier %s";
    messages["err_bad_semnum"] =
        "Une erreur s'est produite lors de la tentative de verrouillage d'un fichier. Erreur dans "
        "Lock, ligne ..";
    // This text and the two after it have one shape: the file's path inside the sentence, then the
    // reason after the colon. err_lock_shutdown has room for the path alone, so a reason cannot be
    // passed to it.
    messages["err_lock_failed"] = "Impossible de verrouiller le fichier %s : %s";
    messages["err_unlock_failed"] = "Impossible de déverrouiller le fichier %s : %s";
    messages["err_lock_test"] = "Impossible de vérifier si le fichier %s est verrouillé : %s";

    // Numbers
    messages["err_non_digit"] = "Format de nombre non valide.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] =
        "Le fichier de configuration du Programme d'installation de Vexon contient une erreur.";
    // The compiler joins neighbouring string literals without adding anything, so the space after
    // "classe" has to stay inside the first piece. Without it the text would read "la
    // classePackage."
    messages["err_basepkg_noread"] =
        "Erreur interne\u00a0: la méthode readInfo() n'est pas prise en charge par la classe "
        "Package.";
    messages["err_cache_pkgvers"] = "Le numéro de version est absent de la description du pack.";
    // The rule reported here is one of position: the colon must be the second character of the
    // entry. "V:1.0" meets it, while "VE:1.0" has its colon in third place and does not.
    messages["err_cache_semicolon"] =
        "Entrée mal formée dans la description du pack\u00a0: le deuxième caractère n'est pas un "
        "deux-points.";
    messages["err_cache_shortline"] =
        "Description de pack mal formée\u00a0:\n"
        "l'une des lignes est trop courte pour être une description.";
    messages["err_cache_multitag"] = "Entrées en double dans la description du pack.";
    messages["err_cache_descend"] = "Description de pack mal formée.";
    messages["err_cache_unexpend"] = "Le fichier est incomplet.";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Impossible de télécharger la somme MD5 du nouveau binaire du Programme d'installation de "
        "Vexon.";
    // The mark stands inside the sentence, so it takes a bare version number: "1.2" gives "La
    // version 1.2 téléchargée ne convient pas...".
    messages["err_selfupg_avail_ver_too_low"] =
        "La version %s téléchargée ne convient pas à l'installation du produit que vous avez "
        "sélectionné.";
    // The quotes are part of the template, so the version is passed without any. An argument that
    // brought its own would show them doubled.
    messages["err_unable_to_satisfy_version"] =
        "La version requise '%s' est introuvable sur le serveur.\n"
        "Cela peut provenir d'une erreur de configuration de la source d'installation.";
    // There is no mark here. The text stops after a colon and a space, so the version or reason
    // has to be appended to it; printed alone, it is an unfinished sentence.
    messages["err_self_upgrade_failed"] =
        "Impossible d'obtenir la version requise du Programme d'installation de Vexon : ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Impossible d'installer les composants sélectionnés en raison de problèmes de dépendances "
        "entre les packs.";
    messages["err_bad_deps"] =
        "Impossible d'installer les composants sélectionnés à cause de problèmes de dépendances "
        "des packs.";
    messages["err_deps_badpkg"] =
        "Impossible de poursuivre l'installation tant que le pack %s n'est pas supprimé du "
        "système.";
    messages["err_deps_resolve_build"] = "Impossible d'installer le pack \"%s\".";
    // The first mark is the dependency that could not be met and the second the pack that needs
    // it. With "libfoo" and "web", the pack the user asked for is "web", and swapping the two
    // would blame the wrong one.
    messages["err_deps_install_build"] =
        "La dépendance pour \"%s\" requise\n"
        " par le pack \"%s\" n'a pas pu être résolue.";
    // The names of the conflicting components are appended after the closing colon and space, as
    // there is no mark for them. The trailing space must survive any rewording, or the first name
    // will touch the colon.
    messages["err_deps_conflict"] =
        "Les demandes d'installation ou de suppression des composants suivants sont en conflit "
        "les unes avec les autres\u00a0: ";
    // The rule behind this text is that extra removals are not carried out silently: the
    // components listed after the colon must be named by the user in the request. That list is
    // appended, as in err_deps_conflict.
    messages["err_deps_deny_implicit_remove"] =
        "Pour supprimer certains des composants demandés, vous devez aussi supprimer "
        "explicitement les composants suivants\u00a0: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Impossible de compiler l'expression régulière '%s': %s";
    messages["err_bad_match_arg"] =
        "Erreur interne du programme d'installation\u00a0: l'argument NULL est indiqué au lieu "
        "d'une chaîne de texte (Regexp:match(), ligne 31).";
    messages["err_regexp_nomem"] =
        "Le système a manqué de mémoire pendant une recherche par expression régulière.";
    // getNumSubexpr and matchSub are reported with the same restriction, namely an expression that
    // contains groups. The texts differ in the function name, which is what tells a developer
    // where the wrong call was made.
    messages["err_bad_subexpr"] =
        "Échec de l'appel de la fonction getNumSubexpr\u00a0: cette fonction n'accepte que des "
        "expressions régulières contenant des sous-expressions.";
    messages["err_bad_subexpr2"] =
        "Échec de l'appel de la fonction matchSub\u00a0: cette fonction n'accepte que des "
        "expressions régulières contenant des sous-expressions.";
    messages["err_regexp_nomem2"] =
        "Le système a manqué de mémoire lors de l'exécution d'une recherche par expression "
        "régulière.";
    messages["err_bad_submatch"] =
        "Échec de l'appel de la fonction getMatch\u00a0: cette fonction n'accepte que des "
        "expressions régulières qui prennent en charge les sous-correspondances.";
    // This is the mirror image of err_bad_subexpr2: getMatch refuses an expression with groups,
    // and matchSub refuses one without. By these texts "a(b)c" goes to matchSub and "abc" to
    // getMatch.
    messages["err_badmatch"] =
        "Echec de l'appel de la fonction getMatch : cette fonction ne prend pas en charge les "
        "sous-expressions. Les sous-expressions nécessitent la fonction matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Echec de l'initialisation de la bibliothèque RPM.";
    messages["err_deb_info_brief"] =
        "Impossible de récupérer les informations sur les packs installés sur le système :\n"
        "Echec de la lecture de la sortie de l'utilitaire dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Impossible de récupérer les informations sur le pack %s depuis le répertoire apt.";
    messages["err_rpm_info_brief"] =
        "Impossible de récupérer les informations sur les packs installés sur le système :\n"
        "Echec de la lecture de la sortie de l'utilitaire rpm.";
    // This is the general form, ending at the colon with no cause given. The next two entries
    // repeat its sentence and add a second line that tells a failure to open rpm's output from a
    // failure to read it. Each is a complete literal, so a change to the shared sentence has to be
    // made in all three.
    messages["err_rpm_info_full"] =
        "Impossible de récupérer les informations détaillées sur les packs installés sur le "
        "système :";
    messages["err_rpm_info_full_read"] =
        "Impossible de récupérer les informations détaillées sur les packs installés sur le "
        "système :\n"
        "Echec de l'ouverture de la sortie de l'utilitaire rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Impossible de récupérer les informations détaillées sur les packs installés sur le "
        "système :\n"
        "Echec de la lecture de la sortie de l'utilitaire rpm.";
    messages["err_msi_info_brief"] =
        "Impossible de récupérer les informations sur les packs installés sur le système :\n"
        "Echec de la récupération de la liste des produits installés.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "La ligne '%s' contient une erreur de syntaxe :\n"
        "les valeurs doivent être séparées par des espaces.";
    messages["err_empty_version"] = "La version n'est pas indiquée. Erreur dans Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Erreur de syntaxe dans le fichier %s :\n"
        "%s";
    messages["err_inf3_root"] = "Aucun élément racine XML n'a été trouvé dans le fichier %s.";
    // A file with no root element and a file whose root has the wrong name are separate cases. The
    // first is reported by err_inf3_root, and this one means that a root was found but is not the
    // expected element.
    messages["err_inf3_nonprod"] =
        "Erreur de syntaxe dans le fichier %s :\n"
        "l'élément racine est mal nommé.";
    messages["err_inf3_noid"] =
        "L'attribut 'id' de l'élément racine est introuvable dans le fichier %s.";
    messages["err_prod_keypkg"] =
        "La liste des packs clés du produit est introuvable dans le fichier %s.";
    messages["err_inf3_norel"] =
        "La liste des versions des révisions du produit est absente du fichier %s.";
    // The texts about missing release and build attributes share this pattern. The attribute's
    // name is fixed in the text, the first mark is the file and the second says where in it. The
    // arguments "a.xml" and "12" end the sentence with "dans le fichier a.xml, à 12".
    messages["err_inf3_relid"] =
        "L'attribut de version de révision 'id' est introuvable dans le fichier %s, à %s";
    messages["err_inf3_relname"] =
        "L'attribut de version de révision 'name' est introuvable dans le fichier %s, à %s";
    messages["err_inf3_relver"] =
        "L'attribut de version de révision 'version' est introuvable dans le fichier %s, à %s";
    messages["err_inf3_upgalw"] =
        "L'attribut de version de révision 'upgrade_allowed_from' est introuvable dans le "
        "fichier %s, à %s";
    // From here on the missing attribute is said to belong to a build, whereas id, name, version
    // and upgrade_allowed_from above belong to a release version. That word tells the catalogue's
    // author which element to correct.
    messages["err_inf3_vndr"] =
        "L'attribut de build 'os_vendor' est introuvable dans le fichier %s, à %s";
    messages["err_inf3_osname"] =
        "L'attribut de build 'os_name' est introuvable dans le fichier %s, à %s";
    messages["err_inf3_osver"] =
        "L'attribut de build 'os_version' est introuvable dans le fichier %s, à %s";
    messages["err_inf3_osarch"] =
        "L'attribut de build 'os_arch' est introuvable dans le fichier %s à %s";
    messages["err_inf3_bcfg"] =
        "L'attribut de build 'config' est introuvable dans le fichier %s, à %s";
    // Here the attribute's name is itself the argument, and neither the file nor the place is
    // given, so this text says less than the specific ones above.
    messages["err_missing_attr"] = "L'attribut %s est introuvable.";
    // The attribute is present but holds nothing. An attribute that is absent altogether is
    // reported by err_inf3_bcfg, which also names the file.
    messages["err_inf_fname"] = "L'attribut de build 'config' est vide.";
    // The file goes on the first line and the parser's own message on the second, so that a long
    // or multi-line detail starts at the margin.
    messages["err_config_parse"] =
        "Erreur de syntaxe dans le fichier %s :\n"
        "%s";
    messages["err_binf3_build"] = "L'élément racine est mal nommé dans le fichier %s.";
    messages["err_binf3_comps"] =
        "La liste des composants du produit est introuvable dans le fichier %s.";
    messages["err_binf3_compkey"] = "La liste des packs clés du composant %s est vide.";

    // Components and builds
    messages["err_comp_instalr"] = "Le composant %s est déjà installé.";
    messages["err_comp_uninstall_not_supported"] = "Le composant %s ne peut pas être supprimé.";
    messages["err_comp_notavail"] = "Le composant %s n'est pas disponible.";
    // This entry and the next give the same reason for two different operations: here a required
    // component is left out of a selection, and in err_comprem_required it is removed from the
    // system.
    messages["err_comp_required"] =
        "Impossible d'exclure le composant %s\u00a0:\n"
        "il s'agit d'un composant requis.";
    messages["err_comprem_required"] =
        "Impossible de supprimer le composant %s\u00a0:\n"
        "il s'agit d'un composant requis.";
    messages["err_misheaders"] =
        "Les fichiers de configuration %s et %s du Programme d'installation de Vexon contiennent "
        "des listes de packs qui ne correspondent pas.";
    messages["err_mispkg"] =
        "Le pack %s est introuvable dans les répertoires de packs et ne peut donc pas être "
        "installé.";
    messages["err_incompatible_products"] =
        "Les produits '%s' et '%s' ne peuvent pas être installés sur le même serveur.";

    // Downloads and package sources
    messages["err_curl_init"] = "Echec de l'initialisation de la bibliothèque 'curl'.";
    messages["err_curl_setup"] = "Échec de la configuration de la bibliothèque \"curl\".";
    messages["err_pkg_dwnld"] =
        "Échec du téléchargement du fichier %s\u00a0:\n"
        "%s";
    messages["err_misfile"] = "Le fichier %s est introuvable.";
    // The marks are the file, the expected sum and the actual sum, in that order. Both sums are
    // strings of 32 hex digits, so swapping them gives a message that looks right and misleads
    // whoever compares the download with the configuration.
    messages["err_mk5check"] =
        "La somme de contrôle MD5 du fichier %s ne correspond pas à la valeur indiquée dans le "
        "fichier de configuration. Attendue : %s, réelle : %s.";
    messages["err_no_apt"] = "L'utilitaire 'apt' est introuvable sur le système.";

    // Installation
    messages["err_downgrade"] =
        "Une version plus récente du pack %s est installée sur votre système.\n"
        "L'installation ne va pas continuer.";
    messages["err_unkn_pkgtype"] =
        "Erreur interne dans Installer, ligne 251 : type de pack inconnu.";
    // In this group the first line says that the RPM transaction could not be run, and the second
    // names the step that failed: creating a pipe, forking, or switching a pipe to non-blocking
    // mode. The last mark takes the system's reason.
    messages["err_rpmtrans_pipe"] =
        "Impossible d'exécuter une transaction RPM.\n"
        "Échec de la création d'un canal\u00a0: %s";
    messages["err_rpmtrans_fork"] =
        "Impossible d'exécuter une transaction RPM.\n"
        "Échec de l'opération fork\u00a0: %s";
    messages["err_rpmtrans_noblock"] =
        "Impossible d'exécuter une transaction RPM.\n"
        "Échec du passage d'un canal en mode non bloquant\u00a0:\n"
        "%s";
    // The wording moves from "could not run" to "an error occurred while running", since the pipe
    // and the child process are needed before anything can be read. This text and the next have no
    // mark, so a system reason passed to them would have no place.
    messages["err_rpmtrans_read"] =
        "Une erreur s'est produite lors de l'exécution d'une transaction RPM :\n"
        "échec de la lecture depuis un canal.";
    messages["err_rpmtrans_sig"] =
        "Une erreur s'est produite lors de l'exécution d'une transaction RPM :\n"
        "un signal non géré a été reçu du système.";
    messages["err_undef_wmode"] =
        "Erreur interne dans main, ligne 348 : mode de fonctionnement inconnu.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Exécutez le Programme d'installation de Vexon avec l'option --show-releases ou la "
        "commande 'list' pour obtenir la liste des produits et de leurs dernières révisions "
        "disponibles pour l'installation. Utilisez l'option --show-all-releases ou la commande "
        "'list-all' pour obtenir la liste de tous les produits et de leurs révisions présents "
        "dans la source d'installation.";
    messages["err_no_product_id"] =
        "La source d'installation ne contient aucun produit portant l'ID '%s'.";
    // The release comes first and the product second, following the French sentence: "r2" and
    // "shop" give "aucune révision portant l'ID 'r2' du produit 'shop'".
    messages["err_no_release_id"] =
        "La source d'installation ne contient aucune révision portant l'ID '%s' du produit '%s'.";
    messages["err_rel_nocurrent"] =
        "La version actuellement installée du produit portant l'ID '%s' n'est plus disponible "
        "dans la source d'installation.\n"
        "Mettez le produit à niveau vers la version disponible suivante pour recevoir les mises "
        "à jour logicielles.";
    messages["err_prod_nocurrent"] = "Le produit '%s' n'est pas encore installé.";
    // Unlike err_rel_nocurrent, which advises moving to the next available version, this text
    // gives no such advice, because the source offers neither the installed version nor one able
    // to upgrade it. The marks are the version, then the product.
    messages["err_installed_release_not_offered"] =
        "La version %s du produit '%s' est installée, mais cette source d'installation ne "
        "propose ni cette version ni une version capable de la mettre à jour.";

    // Runs and options
    messages["err_no_command"] =
        "Aucune option de commande n'a été indiquée.\n"
        "Pour obtenir la liste des options de commande, exécutez le Programme d'installation de "
        "Vexon avec l'option --help-options.";
    messages["err_stopped_by_user"] =
        "L'installation a été arrêtée à la demande d'un utilisateur. ";
    // Lack of disk space is given as a probable cause, not an established one, so "probablement"
    // should stay. The text already ends its own line, and adding another line break after it
    // leaves an empty line.
    messages["err_no_space2"] =
        "Impossible de télécharger le fichier, probablement en raison d'un espace disque libre "
        "insuffisant.\n";
    messages["err_rcfile_open"] =
        "Impossible de lire le fichier de configuration %s du programme d'installation.";
    messages["err_unkn_option"] =
        "Une option inconnue a été indiquée. Exécutez le Programme d'installation de Vexon avec "
        "l'option \"--help-options\" pour afficher les options disponibles dans l'interface à "
        "options que vous utilisez.";
    // The text closes with a line break after the colon, so the stray arguments are listed from
    // the start of the next line. They are appended, since there is no mark for them.
    messages["err_unkn_arg"] =
        "Erreur d'analyse de la ligne de commande\u00a0: aucun argument ne doit suivre les "
        "options.\n"
        "Les arguments suivants ont été trouvés après la dernière option\u00a0:\n";
    // The two marks stand without dashes, so the options are passed exactly as they should be
    // shown, for example "--a" and "--b". err_opt_conflict works the other way.
    messages["err_cmd_override"] =
        "Une combinaison d'options incorrecte a été indiquée.\n"
        "Les options %s et %s ne peuvent pas être utilisées ensemble.\n"
        "Consultez la page d'aide du programme d'installation pour plus de détails (exécutez le "
        "Programme d'installation de Vexon avec l'option --help-options).";
    // The rejected value comes before the parameter's name. The words 'yes' and 'no' are the
    // values the program accepts, so they stay in English: a translated 'oui' would tell the
    // operator to type something the text itself rules out.
    messages["err_bool_val"] =
        "La valeur incorrecte '%s' a été indiquée pour le paramètre '%s'.\n"
        "Avec ce paramètre, vous ne pouvez utiliser que les valeurs 'yes' ou 'no'.";
    // This heading stops at the colon without quoting anything. The err_rc_line, err_rc_eqsign and
    // err_rc_value texts begin with the offending line in quotes and read as its continuation.
    messages["err_rc_syntax"] =
        "Erreur de syntaxe dans le fichier de configuration du Programme d'installation de "
        "Vexon :";
    messages["err_rc_param"] =
        "ATTENTION\u00a0: paramètre inconnu dans le fichier de configuration du Programme "
        "d'installation de Vexon\u00a0: ";
    // Unlike an unknown parameter, an obsolete one is recognised, and the text tells the operator
    // that its value has no effect. Both warnings end in a colon and a space, ready for the
    // parameter's name.
    messages["err_rc_ignored"] =
        "ATTENTION\u00a0: paramètre obsolète ignoré dans le fichier de configuration du "
        "Programme d'installation de Vexon\u00a0: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Toutes les lignes doivent être au format 'parameter_name=parameter_value'.";
    // The cases split on what the line lacks. A line "debug" has no equals sign and belongs here,
    // while "debug=" has the sign but nothing after it and belongs to err_rc_value. err_rc_line
    // states the format without naming a particular gap.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Le signe égal (=) est absent.\n"
        "Toutes les lignes doivent être au format 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - la valeur du paramètre est absente.\n"
        "Toutes les lignes doivent être au format 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Les options --enable-xml-output et --show-os-list ne peuvent pas être utilisées en même "
        "temps.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Impossible de calculer la somme de contrôle MD5 du fichier %s.";
    // This text and the next two follow a package file through three stages: opening it, reading
    // its header and adding it to the RPM transaction. Each mark takes the package, and the
    // wording alone tells which stage was reached.
    messages["err_pkgopen"] =
        "Impossible d'installer le pack %s, car l'ouverture du fichier du pack a échoué.";
    messages["err_pkgread_rpmts"] =
        "Impossible d'installer le pack %s, car la lecture de l'en-tête du pack a échoué.";
    messages["err_pkg_instadd"] =
        "Impossible d'installer le pack %s, car l'ajout du pack à la transaction RPM a échoué.";
    messages["err_rpmtrans_check"] =
        "Échec de l'installation des packs :\n"
        "le Programme d'installation de Vexon n'a pas pu résoudre les dépendances des packs.";
    messages["err_pkgread"] = "Échec de la lecture du fichier de pack %s.";
    messages["err_syscache_open"] = "Échec de l'ouverture du fichier %s.";
    messages["err_syscache_read"] =
        "Échec de la lecture d'une description de packs depuis le fichier %s.";
    messages["err_no_cm"] =
        "Erreur interne dans SourceSysStd, ligne 36 : l'objet ComponentManager est absent.";

    // Console
    messages["err_user_lost"] = "Vous venez de mettre fin à votre session en appuyant sur Ctrl+D.";

    // Files and directories
    messages["err_mkdir"] = "Échec de la création du répertoire %s : %s";
    messages["err_empty_comp"] = "Le composant %s ne contient aucun pack.";
    messages["err_rmfile2"] = "Impossible de supprimer le fichier %s : %s";
    messages["err_copy1"] = "Impossible de copier le fichier %s, car ce fichier n'existe pas.";
    // The first mark is the file to be copied and the second the directory found where a file was
    // expected.
    messages["err_copy2"] =
        "Impossible de copier le fichier %s, car il existe un répertoire %s à la place du "
        "fichier.";
    // The first mark is the source and the second the destination. The file that "already exists"
    // is the second one, so swapped arguments would point the operator at the wrong path.
    messages["err_copy3"] =
        "Impossible de copier le fichier %s vers %s, car un fichier portant ce nom existe déjà.";
    messages["err_opendir"] = "Échec de l'ouverture du répertoire %s : %s.";
    // Opening and transferring are told apart, each for both directions: this pair covers a file
    // that cannot be opened for reading or for writing, and the next pair one that was opened but
    // then failed. The full stop after the reason is in the template, so the reason is passed
    // without one.
    messages["err_fileread1"] = "Impossible d'ouvrir le fichier %s : %s.";
    messages["err_filewrite1"] = "Impossible d'ouvrir le fichier %s en écriture : %s.";
    messages["err_fileread2"] = "Impossible de lire le fichier %s : %s.";
    messages["err_filewrite2"] = "Impossible d'écrire dans le fichier %s : %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Erreur interne : type de configurateur système incompatible.";
    messages["err_yum_no_repos"] =
        "Aucun répertoire Yum n'est activé. L'installation est impossible.";
    // The message of apt-get itself is expected after the colon. There is no mark or line break
    // here, so whatever prints that message also has to separate it from this text.
    messages["err_installation_stopped_apt_error"] =
        "L'utilitaire apt-get a échoué avec le message suivant\u00a0:";
    messages["err_noquote_closed"] = "Le guillemet fermant est introuvable.";
    messages["err_sysconf_init"] = "Erreur interne : ordre incorrect des appels de fonctions.";
    messages["err_download_mkdir"] = "Impossible de créer le répertoire %s.";
    // Here it is unknown whether another run exists. err_lock_locked is for the case where one was
    // found, so the two are not interchangeable.
    messages["err_chk_exclusive"] =
        "Impossible de vérifier si le Programme d'installation de Vexon est déjà en cours "
        "d'exécution.";
    messages["err_component_not_resolved"] =
        "Une erreur interne s'est produite dans le Programme d'installation de Vexon, Component, "
        "ligne 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Impossible de créer le fichier %s";
    // The lines of this text are wrapped by hand: each piece ends in \n instead of a joining
    // space. Rewording a line means moving the breaks as well, or the paragraph prints with uneven
    // lines. The closing \n already ends the last line.
    messages["err_ssl_strong_recomended"] =
        "Avertissement\u00a0: nous vous recommandons de vous connecter à l'assistant\n"
        "d'installation web par une connexion sécurisée, afin que votre mot de passe\n"
        "d'administrateur ne puisse pas être intercepté par un tiers. Pour cela,\n"
        "exécutez la commande installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, où /root/my_server_cert.pem est le chemin d'accès\n"
        "au fichier du certificat SSL que vous utiliserez pour sécuriser les connexions\n"
        "à Vexon. Il doit s'agir d'un certificat SSL valide acheté auprès d'une\n"
        "autorité de certification, ou d'un certificat SSL auto-signé.\n"
        "Si vous comprenez les risques de sécurité et ne voulez pas utiliser de connexion\n"
        "sécurisée, exécutez la commande installer_file_name --web-interface --without-ssl.\n";
    // The parameter's name comes first and its value second, the reverse of err_bool_val. With
    // "port" and "abc" the text reads "...le paramètre 'port' en raison d'une valeur incorrecte
    // ('abc')."
    messages["err_param_invalid"] =
        "Impossible d'appliquer le paramètre '%s' en raison d'une valeur incorrecte ('%s').";
    // The param_ texts from here on describe what is wrong with a value but do not name the
    // parameter. Whatever shows them has to make clear which field or option is meant.
    messages["param_path_not_valid"] = "Le chemin d'accès indiqué n'est pas valide.";
    messages["param_path_not_full"] =
        "Le chemin d'accès indiqué est incomplet. Veuillez indiquer un chemin d'accès complet.";
    messages["param_path_not_directory"] = "Le chemin d'accès indiqué n'est pas un répertoire.";
    messages["param_path_contains_invalid_characters"] =
        "Le chemin d'accès indiqué contient des caractères non pris en charge. Seuls les "
        "caractères de l'alphabet latin sont pris en charge.";
    messages["param_path_not_exists"] = "Le chemin d'accès indiqué n'existe pas.";
    // The mark takes the limit, not the password or its length. Both limits are inclusive as
    // worded: with a minimum of 8, a password of 8 characters passes and one of 7 gets this text.
    messages["param_password_too_short"] =
        "Le mot de passe indiqué est trop court. Il doit comporter au moins %s caractères.";
    messages["param_password_too_long"] =
        "Le mot de passe indiqué est trop long. Il ne doit pas dépasser %s caractères.";
    messages["param_password_contains_invalid_characters"] =
        "Le mot de passe indiqué contient des symboles non pris en charge.";
    messages["param_password_validation_failed"] =
        "Le mot de passe indiqué n'a pas pu être validé pour une raison inconnue.";
    // All the allowed values go into one mark, so they have to be joined into a single string
    // first, for example "a, b, c".
    messages["param_value_not_in_list"] = "La valeur doit être l'une des suivantes : %s.";
    messages["param_value_not_integer"] = "La valeur doit être un nombre entier.";
    messages["param_value_not_number"] = "La valeur doit être un nombre.";
    // "au moins égale" and "au plus égale" include the bound itself: with a minimum of 1 and a
    // maximum of 10, both 1 and 10 are accepted, while 0 and 11 are refused.
    messages["param_value_too_small"] = "La valeur doit être au moins égale à %s.";
    messages["param_value_too_large"] = "La valeur doit être au plus égale à %s.";
    messages["param_value_too_short"] = "La valeur doit comporter au moins %s caractères.";
    messages["param_value_too_long"] = "La valeur ne doit pas dépasser %s caractères.";
    messages["param_value_no_match"] = "La valeur ne correspond pas au modèle %s.";
    // The mark takes a sample of a correct value, not the value that was refused. The e-mail and
    // domain texts below work the same way.
    messages["param_value_not_url"] = "La valeur doit être une URL, par exemple %s.";
    messages["param_value_not_email"] = "La valeur doit être une adresse e-mail, par exemple %s.";
    // Two conditions are stated together, the number of parts and the characters in each.
    // "shop.test" meets both, "shop" has a single part, and "my_shop.test" contains an underscore,
    // which is not among the allowed characters.
    messages["param_value_not_domain"] =
        "La valeur doit être un nom de domaine d'au moins deux parties séparées par des points, "
        "chacune composée de lettres latines, de chiffres et de traits d'union, par exemple %s.";
    // There are two samples here, and their order matters: a host name first and an IPv4 address
    // second, matching the two forms named in the sentence.
    messages["param_value_not_hostname"] =
        "La valeur doit être un nom d'hôte ou une adresse IPv4, par exemple %s ou %s.";
    // The value is not at fault here: its check could not be made because the catalogue declares
    // the parameter wrongly. Sending the user back to retype it would not help.
    messages["param_value_check_failed"] =
        "La valeur n'a pas pu être vérifiée, car le paramètre est mal déclaré dans le catalogue "
        "des produits.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Une erreur s'est produite lors de l'exécution des actions PREP de l'installation "
        "(consultez le log pour plus de détails). L'installation a été annulée.";
    // A failure in the PREP actions ends with the statement that the installation was cancelled.
    // This text for the POST actions makes no such claim, because they run after the installation
    // work, so the sentence must not be copied over.
    messages["err_post_actions_failed"] =
        "Une erreur s'est produite lors de l'exécution des actions POST de l'installation "
        "(consultez le log pour plus de détails).";
    messages["err_examine_launch_failed"] = "Échec du lancement du script de vérification '%s'.";
    // The line break and space at the start set this advice apart from the output printed before
    // it.
    messages["err_examine_stopped"] =
        "\n"
        " Résolvez tous les problèmes détectés et exécutez à nouveau le Programme d'installation "
        "de Vexon.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom n'est pas autorisé en mode non interactif. Pour effectuer "
        "une installation personnalisée, utilisez l'option --install-component.";
    messages["err_not_root"] =
        "Le Programme d'installation de Vexon doit être exécuté avec les privilèges root.";
    // A positive integer is required, so 0 is refused along with negative numbers, fractions and
    // words.
    messages["err_retry_arg"] =
        "Argument incorrect pour l'option %s\u00a0: il doit s'agir d'un entier positif.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Échec de l'analyse du flux du catalogue d'extensions\u00a0: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Échec de l'analyse d'un élément du flux du catalogue d'extensions\u00a0: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Échec de la collecte des packs du catalogue d'extensions\u00a0: %s.";
    // Three arguments are needed: the extension's name, its pack, and the detail on a line of its
    // own. err_ext_package_remove takes the same three in the same order.
    messages["err_ext_package_install"] =
        "Impossible d'installer l'extension '%s' (pack : %s)\u00a0:\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Impossible de désinstaller l'extension '%s' (pack : %s)\u00a0:\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Les composants de produit suivants sont introuvables : %s. ";
    // The product comes first and the list of missing components second. The space after the full
    // stop leaves room for err_comps_not_found_use_list on the same line.
    messages["err_comps_not_found_in_prod"] =
        "Les composants suivants sont introuvables dans le produit '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Utilisez la commande 'list' pour vérifier les noms des composants disponibles.";
    // There are four marks for three names: the refused component, its group, the installed
    // alternative, and what to remove first. With B refused, group G and A installed, the
    // arguments are B, G, A, A. Passing B last would tell the user to remove something that is not
    // installed.
    messages["err_comp_switch_not_allowed"] =
        "Le composant %s ne peut pas être installé : c'est une alternative du groupe %s, et l'alternative installée %s ne peut pas être remplacée par celui-ci. Supprimez d'abord %s.";
    // This opening ends in a space so that advice can follow it. err_cmd_upgrade_no_product fits
    // when the product is not known, and err_cmd_upgrade_no_release when the release has yet to be
    // chosen.
    messages["err_cmd_upgrade_no_smth"] =
        "La commande 'upgrade' nécessite que la révision soit indiquée explicitement. ";
    messages["err_cmd_upgrade_no_product"] =
        "Commencez par ajouter à la ligne de commande l'ID du produit vers lequel vous voulez "
        "effectuer la mise à niveau, en le prenant dans le tableau ci-dessus ou dans la sortie de "
        "la commande 'list'.";
    // A release can be given in two ways, by its own ID or by a product ID together with a
    // version. The text speaks of a table above, so it makes sense only after that table has been
    // printed.
    messages["err_cmd_upgrade_no_release"] =
        "Assurez-vous que la ligne de commande contient soit l'ID du produit et la version de la "
        "révision, soit l'ID de la révision. Consultez le tableau ci-dessus ou la sortie de la "
        "commande 'list' pour connaître les valeurs possibles.";
    // The dashes are in the template, so the option names are passed bare: "presets" and
    // "components" give '--presets' and '--components'. An argument with its own dashes would show
    // four.
    messages["err_opt_conflict"] =
        "Les options '--%s' et '--%s' ne peuvent pas être indiquées ensemble.";
    // The order carries the meaning: the first option is the one given, and the second the one it
    // needs.
    messages["err_opt_requires"] = "L'option '--%s' nécessite que l'option '--%s' soit indiquée.";
    messages["err_opt_list_requires_exact_release"] =
        "Les options --presets, --components et --options nécessitent d'indiquer une révision "
        "précise, soit par son ID, soit par l'ID du produit et la version.";
    // A version alone does not identify a release, since different products may carry the same
    // number. The mark takes the version that was given without a product.
    messages["err_opt_version_requires_prod_id"] =
        "Un ID de produit doit être indiqué avec la version '%s' pour désigner une révision.";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Impossible de trouver la révision de version '%s' dans le produit '%s'.";
    messages["err_opt_no_rel_id"] = "Impossible de trouver la révision portant l'ID '%s'.";
    messages["err_opt_only_prod_id_selector"] =
        "Seul le sélecteur d'ID de produit est autorisé pour la commande '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Aucun produit n'est encore installé. Utilisez d'abord la commande 'install' pour en "
        "installer un.";
    // The required product ID comes first and the one actually given second. Both are plain
    // strings, so a swap would tell the user to supply the very value that was refused.
    messages["err_opt_panel_only_requires_vexon"] =
        "L'option --panel-only nécessite le sélecteur d'ID de produit '%s', valeur indiquée : '%s'";
    messages["err_opt_need_prod_id"] =
        "Indiquez le produit à modifier en ajoutant le sélecteur d'ID de produit à la ligne de "
        "commande. Les produits suivants sont actuellement installés\u00a0: %s.";
    messages["err_opt_unknown_command"] =
        "Commande inconnue\u00a0: %s\n"
        "Utilisez la commande 'help' sans argument pour lister les commandes disponibles.";
    // The command's name is placed inside a command line to copy: "install" gives "help install
    // -v".
    messages["err_opt_parse_add"] =
        "Exécutez le Programme d'installation de Vexon avec les options \"help %s -v\" pour "
        "connaître les options disponibles avec cette commande.";
    // The selector is compared with four kinds of name, so the text lists them all instead of
    // guessing which one was meant. It ends in a space, ready for the advice in
    // err_opt_selector_use_list.
    messages["err_opt_selector_no_match"] =
        "Le sélecteur '%s' ne correspond à aucun ID de produit, ID de révision, niveau de "
        "révision ou version de révision. ";
    messages["err_opt_selector_ambigous"] = "Le sélecteur '%s' est ambigu. ";
    messages["err_opt_selector_use_list"] =
        "Utilisez la commande 'list' ou 'list-all' pour lister les entités connues.";
    // This text and the next three report too many selectors and end in a space, after which
    // err_opt_selector_only_one completes the message. Several conflicting values share the single
    // mark, for example "a, b".
    messages["err_opt_selector_multiple_prod_ids"] =
        "Impossible de sélectionner plusieurs produits à la fois\u00a0: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Impossible de sélectionner plusieurs ID de révision à la fois\u00a0: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Impossible de sélectionner plusieurs versions à la fois\u00a0: %s. ";
    // An ID and a version are refused together because each already selects a release by itself.
    // The ID fills the first mark and the version the second.
    messages["err_opt_selector_rel_id_and_version"] =
        "Impossible de sélectionner à la fois l'ID de révision '%s' et la version '%s'. ";
    messages["err_opt_selector_only_one"] =
        "Indiquez un seul d'entre eux sur la ligne de commande.";
    // The dependence runs one way: --show-options needs --show-components, but nothing here says
    // that the reverse holds. The next entry has the same form.
    messages["err_opt_show_options_wo_components"] =
        "L'option --show-options ne s'utilise qu'avec --show-components.";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "L'option --interactive-uninstall ne s'utilise qu'avec --remove-everything.";
    // Two ways forward are offered because the user's aim is unknown: 'update' brings the
    // installed version up to date, and 'add' installs more of its components. The marks are the
    // version, then the product.
    messages["err_prod_ver_already_installed"] =
        "La version %s du produit '%s' est déjà installée. Utilisez la commande 'update' pour la "
        "mettre à jour ou la commande 'add' pour installer des composants supplémentaires.";

    // Further texts
    messages["err_unkn_comp_status"] = "un code inconnu a été attribué au composant du produit.";
    messages["err_binf3_nocomps2"] = "La liste des composants du produit est vide.";
    messages["err_no_inst_types"] =
        "Un type d'installation ne peut être choisi que pour un produit qui n'est pas encore "
        "installé.";
    messages["err_build_incomp"] =
        "La version du build que vous avez essayé d'installer ne convient pas à votre système "
        "d'exploitation.";
    messages["err_srcs_empty"] =
        "Impossible de récupérer les packs, car vous n'avez pas indiqué d'où les télécharger.";
    messages["err_aptget_update_exec"] = "Échec de la mise à jour du cache apt.";
    messages["err_debinstall"] =
        "Une erreur s'est produite lors de la tentative d'installation des packs.";
    messages["err_deb_inst_exec"] = "Échec de l'exécution d'une commande d'installation de packs.";
    // The packs are only partly installed, so the advice is to correct the cause and repeat the
    // same command, which is meant to finish them. The no-break space also stands before the
    // semicolon, which French typography treats like the colon.
    messages["err_packages_unfinished"] =
        "Ces packs n'ont pas été complètement installés\u00a0: %s. Les messages du "
        "gestionnaire de packs figurent dans le journal\u00a0; une fois la cause corrigée, "
        "relancez la même commande pour les terminer.";
    // The verdict here rests on what the package database shows, not on the result of a command.
    // It therefore also suits a run whose commands ended without an error.
    messages["err_packages_off_target"] =
        "La base de données des paquets ne montre pas la tâche terminée : %s.";
    // The first mark is the place that cannot be written to and the second the reason. Two things
    // are lost at once, the failure flag and the record of the job, so the text asks for space to
    // be freed before a new run.
    messages["err_cut_job_files_unwritable"] =
        "L'indicateur d'échec et l'enregistrement de la tâche ne peuvent pas être écrits dans %s : %s. Libérez de l'espace à cet endroit, puis relancez la commande.";
    messages["err_mirror_stopped_answering"] =
        "Le miroir %s a cessé de répondre pendant le téléchargement des paquets. Assurez-vous qu'il répond de nouveau, puis relancez l'installation.";
    // The first mark is the lock's path and the second identifies the process that holds it. The
    // advice is to wait for that process or stop it; deleting the lock file is not suggested.
    messages["err_apt_lock_held"] =
        "Un autre programme détient le verrou d'apt %s\u00a0: le processus %s. Attendez qu'il "
        "se termine, ou arrêtez-le, puis relancez la commande.";
    messages["err_inst_rpms_cmd"] =
        "Échec de la préparation de la commande d'installation des packs RPM.";
    messages["err_inst_rpms_cmd_exec"] =
        "Échec de l'exécution de la commande d'installation des packs RPM.";
    messages["err_rpmtrans_failed"] = "La transaction RPM a échoué.";
    messages["err_prep_group"] =
        "Impossible d'installer les packages demandés en raison de problèmes de dépendances "
        "entre packages.";
    messages["err_rel_notsupp"] =
        "La version de révision que vous avez sélectionnée n'est pas disponible pour votre "
        "système d'exploitation.";
    messages["err_rpmdb_open"] = "Echec de l'ouverture de la base de données RPM.";
    messages["err_rpmtrans_err"] = "Des erreurs se sont produites pendant la transaction RPM.";
    messages["err_show_pkglist"] = "Impossible d'afficher la liste des packages.";
    messages["err_yum_not_found"] = "L'utilitaire Yum n'est pas installé sur votre système.";
    messages["err_pkginst_yum"] = "L'utilitaire Yum n'a pas pu installer les packages requis.";
    messages["err_installation_stopped"] = "L'installation ne va pas continuer.";
    messages["err_prodpkg_read"] = "Échec de la lecture des informations sur les packs du produit.";
    messages["err_passwds_missmatch"] = "Les mots de passe indiqués ne correspondent pas.";
    // The first mark lists the installed components that would be removed as well, and the second
    // gives what to add to '--components' to accept that. If "forum" depends on "php" and only
    // "php" was named, "forum" belongs in the first list.
    messages["err_comps_remove_takes_others"] =
        "La suppression supprimerait aussi ces composants installés, qui dépendent de ceux "
        "indiqués : %s. Ajoutez-les à '--components' pour les supprimer également : %s.";
    // The product comes first and the unknown parameters second, whereas the preset text that
    // follows names the preset before the product.
    messages["err_params_not_found_in_prod"] =
        "Les paramètres suivants sont introuvables dans le produit '%s' : %s. Utilisez la "
        "commande 'list' avec les options '--components --options' pour vérifier les noms "
        "des paramètres.";
    messages["err_preset_not_found_in_prod"] =
        "Il n'existe aucun préréglage '%s' dans le produit '%s'. Préréglages disponibles : "
        "%s.";
    // A source is accepted in two forms, a URL or an absolute path: "/srv/mirror" qualifies, while
    // "mirror" or "../mirror" brings up this text.
    messages["err_source_not_absolute"] =
        "La source d'installation '%s' n'est ni une URL ni un chemin absolu. Indiquez à "
        "'--source' une URL ou le chemin absolu d'une copie locale du miroir.";
    // Here the form of the source is not in question, but its catalogue could not be read. That is
    // why the advice is to check access or choose another source, not to rewrite the path.
    messages["err_source_unreachable"] =
        "Le catalogue des produits n'a pas pu être lu depuis la source d'installation %s. "
        "Vérifiez que la source est accessible ou indiquez-en une autre avec '--source'.";
    // The second mark takes the HTTP status as the proxy returned it, for example 407, the
    // standard code for a proxy that wants valid credentials.
    messages["err_proxy_login_refused"] =
        "Le proxy %s a refusé la connexion (statut HTTP %s). Vérifiez l'utilisateur et le mot de "
        "passe du proxy.";
    // The match was given up before it reached a result, so nothing is known about the value.
    // param_value_no_match is for a value that was checked and did not fit.
    messages["err_regexp_too_complex"] =
        "La valeur n'a pas pu être vérifiée : l'expression régulière nécessite trop d'étapes "
        "pour elle.";
    // The first mark is the refused name and the second the folder the source's files must stay
    // in. Either of two faults leads here: a location outside that folder, or control characters
    // in the name.
    messages["err_unsafe_file_name"] =
        "La source de paquets a fourni le nom de fichier %s, qui n'est pas autorisé : les "
        "fichiers de la source doivent se trouver dans le dossier %s et leurs noms ne "
        "doivent pas contenir de caractères de contrôle.";
    // Neither this text nor the next names the component: "ce composant" and "Son fichier" refer
    // back to a sentence shown before them, such as err_comp_uninstall_not_supported. Printed
    // alone, they leave the reader without a subject.
    messages["err_comp_uninstall_kept"] = "Le catalogue du produit garde ce composant installé tant que le produit est installé.";
    messages["err_comp_uninstall_build_kept"] = "Son fichier de build %s ne permet pas de supprimer les composants une fois installés.";
    // Here the lack of space is stated as a fact and tied to a named folder, while err_no_space2
    // offers it as a likely cause and names no place.
    messages["err_download_folder_full"] = "Le dossier %s, dans lequel les fichiers des paquets sont téléchargés, n'a plus d'espace libre. Libérez-y de l'espace, puis relancez l'installation.";
}
