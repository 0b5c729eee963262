/*
 * Fills the map it is given with French texts, one assignment per key, with no branch, lookup or
 * return value. The texts go in as templates: %1% to %3% and %s stay in place until the code that
 * prints a message supplies the values, so the number, order and meaning of the slots are a
 * contract with that code. Keys are plain strings, and a respelled one still compiles but no
 * longer answers to the old spelling. Many entries are fragments joined at run time, so a space,
 * line break or capital at either end is part of the text. The grouping is for the reader; order
 * would matter only if a key were assigned twice, when the later text would win.
 */
#include "messages/MessageSets.h"

// French console messages: the help pages, progress, status and report lines
// and the console wizard. Option names, command words, example command lines,
// the legend letters and the Y/N answers stay as the program reads them; a
// no-break space (\u00a0) stands before most colons and question marks and
// binds a number to its noun.
void fill_console_messages_fr_FR(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Programme d'installation de Vexon";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Utilisation\u00a0: installer [OPTIONS]\n"
        "\n"
        "Exécutez le Programme d'installation de Vexon sans option pour le lancer sous\n"
        "forme d'assistant interactif.\n"
        "\n";
    // The option pages share one layout. An option is indented by four spaces and its description
    // starts after 25 characters, so an option of up to 19 characters shares the line with its
    // description and a longer one gets a line of its own. "--target <répertoire>" has 21
    // characters and stands alone. The retry count is the number of attempts after a failure, so
    // the default of 3 means up to four attempts in total. That 3 is plain text, not a slot, and
    // has to be edited here if the default changes.
    messages["usage_download"] =
        " Options de téléchargement\u00a0:\n"
        "\n"
        "    --source <URL ou chemin absolu>\n"
        "                         La source d'installation\u00a0: l'URL d'un miroir des packs\n"
        "                         du produit, ou le chemin absolu d'un répertoire local\n"
        "                         qui en contient une copie (le répertoire contenant le\n"
        "                         fichier products.inf3 de premier niveau). Exemples\u00a0:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <répertoire>\n"
        "                         Le répertoire où sont stockés les fichiers\n"
        "                         téléchargés. Par défaut, le répertoire quindarel de\n"
        "                         votre répertoire personnel.\n"
        "\n"
        "    --download-retry-count <nombre>\n"
        "                         Nombre de nouvelles tentatives après l'échec d'un\n"
        "                         téléchargement (3 par défaut).\n"
        "\n";
    // "--proxy-host <hôte>" and "--proxy-port <port>" are 19 characters each, the longest that
    // still fit before the description column: 4 + 19 + 2 = 25. Padding is counted in characters,
    // not bytes. In UTF-8 the "ô" takes two bytes, so aligning by byte length would shift that
    // line by one. The default port 3128 is written out in the text, and no slot fills it.
    messages["usage_proxy"] =
        " Options du serveur proxy\u00a0:\n"
        "\n"
        "    --proxy-host <hôte>  Le nom de domaine ou l'adresse IP du serveur proxy par\n"
        "                         lequel les fichiers sont téléchargés.\n"
        "\n"
        "    --proxy-port <port>  Le numéro de port du serveur proxy (3128 par défaut).\n"
        "\n"
        "    --proxy-user <utilisateur>\n"
        "                         Le nom d'utilisateur pour l'authentification auprès du\n"
        "                         serveur proxy.\n"
        "\n"
        "    --proxy-password <mot de passe>\n"
        "                         Le mot de passe pour l'authentification auprès du\n"
        "                         serveur proxy.\n"
        "\n";
    // This page tells the user about an order dependency: --select-product-id sets the product for
    // the options after it, so a release selector placed before it would not apply to that
    // product. The tier names stable, testing, release and current are values the user types, so
    // they stay in English and the comma-separated examples have no spaces. The default tier list
    // is repeated here as literal text and has to follow a change of the default.
    messages["usage_selectors"] =
        " Options de sélection d'un produit et de sa version\u00a0:\n"
        "\n"
        "    --select-product-id <id du produit>\n"
        "                         Sélectionne le produit auquel s'appliquent les options\n"
        "                         qui la suivent. L'ordre compte\u00a0: l'option doit\n"
        "                         précéder --select-release-id, --select-release-latest\n"
        "                         et --select-release-current.\n"
        "\n"
        "    --select-release-id <id de la révision>\n"
        "                         Sélectionne la révision du produit portant l'ID\n"
        "                         indiqué.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Sélectionne la dernière révision disponible du produit.\n"
        "\n"
        "    --select-release-current\n"
        "                         Sélectionne la révision installée du produit.\n"
        "\n"
        "    --tier <niveaux>     N'affiche que les révisions des niveaux indiqués.\n"
        "                         Séparez plusieurs niveaux par des virgules, par\n"
        "                         exemple\u00a0: stable,testing. Par défaut, seules les\n"
        "                         dernières versions des niveaux stable,release,current\n"
        "                         et la version installée sont affichées.\n"
        "\n"
        "    --all-versions       Affiche toutes les versions des produits, quel que soit\n"
        "                         leur niveau.\n"
        "\n";
    // The placeholders in angle brackets are translated because the user replaces them, while the
    // option names around them are not. --set-option takes one argument with the equals sign
    // inside it, so the example must keep name, sign and value together without spaces. The page
    // points to --show-installation-types, which the listing page describes; renaming that option
    // means changing both pages.
    messages["usage_install"] =
        " Options d'installation de produits et de composants\u00a0:\n"
        "\n"
        "    --installation-type <nom du type>\n"
        "                         Installe la révision sélectionnée avec le type\n"
        "                         d'installation indiqué (un ensemble prédéfini de\n"
        "                         composants). Utilisez --show-installation-types pour\n"
        "                         lister les types.\n"
        "\n"
        "    --install-component <id du composant>\n"
        "                         Installe le composant indiqué. Répétez l'option pour\n"
        "                         installer plusieurs composants.\n"
        "\n"
        "    --set-option <nom_paramètre>=<valeur_paramètre>\n"
        "                         Attribue la valeur indiquée à un paramètre de\n"
        "                         composant du produit sélectionné.\n"
        "\n";
    // "--remove-everything" has 19 characters and so keeps its description on the same line, while
    // "--remove-component" with its argument is too long and does not. The closing "\n" on its own
    // makes the blank line before the next page when the sections are printed one after another;
    // without it the next heading would touch this text.
    messages["usage_remove"] =
        " Options de suppression de produits et de composants\u00a0:\n"
        "\n"
        "    --remove-component <id du composant>\n"
        "                         Supprime le composant indiqué. Répétez l'option pour\n"
        "                         supprimer plusieurs composants.\n"
        "\n"
        "    --remove-everything  Supprime le produit sélectionné avec tous ses\n"
        "                         composants.\n"
        "\n";
    // One option covers two cases, and the French keeps them apart with two verbs: "mettre à jour"
    // for staying on the installed release and "mettre à niveau" for moving to the selected one.
    // The same pair separates the update and upgrade commands further down, so swapping the verbs
    // would send users to the wrong command.
    messages["usage_upgrade"] =
        " Options de mise à jour et de mise à niveau d'un produit\u00a0:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Met à jour les composants installés du produit\n"
        "                         sélectionné, ou les met à niveau vers la révision\n"
        "                         sélectionnée.\n"
        "\n";
    messages["usage_no_warn"] =
        " Options de suppression des avertissements\u00a0:\n"
        "\n"
        "    --skip-components-check\n"
        "                         N'exécute pas les vérifications des composants et du\n"
        "                         produit avant l'installation.\n"
        "\n";
    // The markers [I], [U] and [R] are printed by the program and do not match the initials of the
    // French words. The text ties them together by order with "respectivement": installed is [I],
    // upgraded is [U], removed is [R]. Reordering the three verbs without the three markers would
    // give them the wrong meaning. The same list appears again in usage_opt_dry_run.
    // --show-options is only a modifier here and needs one of the two component listings beside
    // it.
    messages["usage_list"] =
        " Options de liste des entités disponibles dans la source d'installation\u00a0:\n"
        "\n"
        "    --show-releases      Affiche les dernières révisions des produits qui sont\n"
        "                         disponibles pour l'installation.\n"
        "\n"
        "    --show-all-releases  Affiche tous les produits et leurs révisions présents\n"
        "                         dans la source d'installation.\n"
        "\n"
        "    --show-os-list       Affiche les systèmes d'exploitation pris en charge par\n"
        "                         la révision sélectionnée.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Affiche les types d'installation de la révision\n"
        "                         sélectionnée.\n"
        "\n"
        "    --show-components    Affiche les composants de la révision sélectionnée et\n"
        "                         leur état.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Affiche les composants installés qui peuvent être mis\n"
        "                         à jour ou mis à niveau.\n"
        "\n"
        "    --show-options       Affiche aussi les paramètres de chaque composant. À\n"
        "                         utiliser uniquement avec --show-components ou\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      N'installe rien\u00a0: affiche les packs qui seraient\n"
        "                         installés, mis à niveau ou supprimés, marqués\n"
        "                         respectivement par [I], [U] et [R].\n"
        "\n";
    // Scripts depend on what this page promises. With XML output the exit code is zero even after
    // a failure, so a caller has to read the errors from the XML. "BUSY:" and "query_busy" are
    // literal tokens from the program's output and must not be translated, and their quotes are
    // escaped because they sit inside a C++ string. A status query exits with 0 whether or not
    // another run holds the lock, so the answer is in the text and not in the code.
    messages["usage_automation"] =
        " Options d'intégration logicielle et d'automatisation des mises à jour\u00a0:\n"
        "\n"
        "    --enable-xml-output  Affiche les résultats et les erreurs au format XML.\n"
        "                         Dans ce mode, le code de sortie est toujours zéro\u00a0:\n"
        "                         les erreurs sont signalées dans la sortie XML.\n"
        "\n"
        "    --query-status       Indique si le Programme d'installation de Vexon est en\n"
        "                         cours d'exécution\u00a0: tant qu'une autre exécution\n"
        "                         détient le verrou, il répond \"BUSY:\" (avec\n"
        "                         --enable-xml-output, l'état \"query_busy\"), sinon\n"
        "                         comment s'est terminée la dernière exécution. Le code\n"
        "                         de sortie est 0 dans les deux cas.\n"
        "\n"
        "    --check-updates      Vérifie si des mises à jour sont disponibles pour les\n"
        "                         produits installés.\n"
        "\n"
        "    --no-daemon          Avec --enable-xml-output, garde l'installation au\n"
        "                         premier plan au lieu de l'exécuter en arrière-plan.\n"
        "\n";
    // The certificate file has to hold both the certificate and its private key, which is why the
    // page names them together. The text on --without-ssl keeps the warning that passwords can be
    // intercepted, and the one on --service-mode says that the link opens the wizard without the
    // root password and works once. These are consequences the user has to know before choosing
    // the option, so a shorter translation should not drop them.
    messages["usage_web"] =
        " Options de l'interface web\u00a0:\n"
        "\n"
        "    --web-interface      Lance l'assistant d'installation web.\n"
        "\n"
        "    --ssl-cert <fichier.pem>\n"
        "                         Le fichier contenant le certificat SSL et sa clé\n"
        "                         privée, qui sécurisent les connexions à l'assistant\n"
        "                         web.\n"
        "\n"
        "    --without-ssl        Fournit l'assistant web en HTTP simple, sans\n"
        "                         chiffrement. Les mots de passe qui lui sont envoyés\n"
        "                         peuvent alors être interceptés.\n"
        "\n"
        "    --service-mode       Démarre l'assistant web en arrière-plan et affiche le\n"
        "                         lien qui l'ouvre sans le mot de passe de root. Le lien\n"
        "                         ne sert qu'une fois\u00a0: gardez-le pour vous jusqu'à ce\n"
        "                         que vous l'ayez utilisé.\n"
        "\n";
    // These options replace detected values one at a time: name, vendor, version, architecture and
    // environment. 'dedicated' and 'vb' are the accepted values of the last one and are quoted to
    // show that they are typed exactly so. usage_opt_override_env repeats the same two values for
    // the command interface, so a new environment value has to be added in both places.
    messages["usage_override"] =
        " Options de remplacement de l'environnement détecté du système d'exploitation\u00a0:\n"
        "\n"
        "    --override-os-name <valeur>\n"
        "                         Utilise le nom de système d'exploitation indiqué au\n"
        "                         lieu du nom détecté.\n"
        "\n"
        "    --override-os-vendor <valeur>\n"
        "                         Utilise l'éditeur de système d'exploitation indiqué au\n"
        "                         lieu de l'éditeur détecté.\n"
        "\n"
        "    --override-os-version <valeur>\n"
        "                         Utilise la version de système d'exploitation indiquée\n"
        "                         au lieu de la version détectée.\n"
        "\n"
        "    --override-os-arch <valeur>\n"
        "                         Utilise l'architecture indiquée au lieu de\n"
        "                         l'architecture détectée.\n"
        "\n"
        "    --override-environment <valeur>\n"
        "                         Utilise l'environnement indiqué au lieu de\n"
        "                         l'environnement détecté\u00a0: 'dedicated' ou 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Options de l'interface console interactive\u00a0:\n"
        "\n"
        "    --no-clear           N'efface pas l'écran entre les pages de l'assistant en\n"
        "                         mode console.\n"
        "\n";
    // Both descriptions say that the choice also applies to later operations. The two options are
    // thus a lasting switch and not a setting for one run, and turning reports off again takes the
    // opposite option. ask_customer_feedback puts the same choice to the user as a question.
    messages["usage_feedback"] =
        " Options de contrôle des rapports\u00a0:\n"
        "\n"
        "    --enable-feedback    Autorise le Programme d'installation de Vexon à envoyer\n"
        "                         des rapports sur les problèmes d'installation et de\n"
        "                         mise à jour. Ce choix s'applique à toutes les\n"
        "                         opérations suivantes.\n"
        "\n"
        "    --disable-feedback   Empêche le Programme d'installation de Vexon d'envoyer\n"
        "                         des rapports sur les problèmes. Ce choix s'applique à\n"
        "                         toutes les opérations suivantes.\n"
        "\n";
    // The two file options differ in what remains of earlier runs: --truncate-log empties the one
    // log file at each start, while --separate-log begins a new file and so does not describe any
    // emptying. Keeping the verbs "vide" and "écrit un nouveau fichier" distinct is what tells the
    // user whether the old log survives.
    messages["usage_logging"] =
        " Options de contrôle du log\u00a0:\n"
        "\n"
        "    --notify-email <e-mail>\n"
        "                         Envoie le log à l'adresse e-mail indiquée lorsque le\n"
        "                         Programme d'installation de Vexon se termine.\n"
        "\n"
        "    --truncate-log       Vide le fichier de log à chaque démarrage du Programme\n"
        "                         d'installation de Vexon.\n"
        "\n"
        "    --separate-log       Écrit un nouveau fichier de log à chaque démarrage du\n"
        "                         Programme d'installation de Vexon.\n"
        "\n"
        "    --debug              Écrit des informations de débogage détaillées dans le\n"
        "                         log.\n"
        "\n";
    messages["usage_help"] =
        " Options d'information sur le Programme d'installation de Vexon\u00a0:\n"
        "\n"
        "    --version            Affiche la version du Programme d'installation de\n"
        "                         Vexon.\n"
        "\n"
        "    --usage, --help      Affiche les commandes de l'interface à commandes.\n"
        "\n"
        "    --help-options       Affiche cette page d'aide.\n"
        "\n";
    // The options here are still described by their present behaviour. One is accepted without
    // effect, but --install-everything still installs all components of the selected release and
    // names --installation-type as its replacement, so this group is not the same as the ignored
    // options of the next page. With 20 characters, --install-everything is one too long to share
    // its line with the description.
    messages["usage_obsolete"] =
        " Options obsolètes\u00a0:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Acceptée pour des raisons de compatibilité, sans effet.\n"
        "\n"
        "    --install-everything\n"
        "                         Installe tous les composants de la révision\n"
        "                         sélectionnée. Utilisez plutôt --installation-type.\n"
        "\n";
    // The verbs are in the imperfect ("Définissait", "Sautait", "Ajoutait") because the entries
    // tell what an option used to do, followed by the note that it is accepted and ignored. A
    // description in the present tense would suggest that the option still works. An old script
    // can keep passing these options without a failure for an unknown option;
    // warn_deprecated_option is the matching run-time warning with the option's name in its slot.
    messages["usage_deprecated"] =
        " Options dépréciées et ignorées\u00a0:\n"
        "\n"
        "    --source-type        Définissait le type de la source d'installation.\n"
        "                         Acceptée et ignorée\u00a0: le type découle de --source.\n"
        "\n"
        "    --no-space-check     Sautait la vérification de l'espace disque libre.\n"
        "                         Acceptée et ignorée.\n"
        "\n"
        "    --add-source         Ajoutait une source de packs supplémentaire. Acceptée\n"
        "                         et ignorée.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Listait les types de sources de packs supplémentaires.\n"
        "                         Acceptée et ignorée.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Listait les sources de packs supplémentaires. Acceptée\n"
        "                         et ignorée.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Autorisait l'installation des packs du noyau. Acceptée\n"
        "                         et ignorée.\n"
        "\n"
        "    --install-system-only\n"
        "                         N'installait que les packs du système d'exploitation.\n"
        "                         Acceptée et ignorée.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Empêchait les mises à niveau vers de nouvelles\n"
        "                         révisions majeures. Acceptée et ignorée.\n"
        "\n"
        "    --reinstall-patch    Réinstallait le dernier correctif. Acceptée et ignorée.\n"
        "\n"
        "    --repatch            Réinstallait le dernier correctif. Acceptée et ignorée.\n"
        "\n"
        "    --mirror-os          Créait un miroir des révisions d'un système\n"
        "                         d'exploitation. Acceptée et ignorée.\n"
        "\n";
    // Unlike the sections before it, this closing line ends with a single line break and no blank
    // line, since no section follows it. It sends the reader from the option-based interface to
    // the command-based one, and usage_commands points back with --help-options.
    messages["usage_end"] =
        "Consultez 'installer help' pour plus d'informations sur l'interface à commandes.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Utilisation\u00a0: installer COMMAND [OPTIONS]\n"
        "\n"
        "Installer, mettre à jour ou mettre à niveau Vexon.\n"
        "Si aucune commande n'est indiquée, le Programme d'installation de Vexon démarre\n"
        "en mode interactif.\n"
        "\n"
        "Commandes\u00a0:\n"
        "    list      Afficher les produits, révisions, composants ou jeux prédéfinis\n"
        "              disponibles\n"
        "    list-all  Afficher tous les produits et toutes les révisions\n"
        "    install   Installer un produit\n"
        "    update    Mettre à jour un produit installé\n"
        "    add       Ajouter des composants à un produit installé\n"
        "    remove    Supprimer des composants d'un produit installé\n"
        "    upgrade   Mettre à niveau un produit installé\n"
        "    stop      Arrêter le Programme d'installation de Vexon en cours d'exécution\n"
        "    version   Afficher les informations de version du Programme d'installation\n"
        "    help      Afficher l'aide d'une commande ou lister toutes les commandes\n"
        "\n"
        "Consultez 'installer help COMMAND' pour plus d'informations sur une commande.\n"
        "Consultez 'installer --help-options' pour l'interface étendue à options.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Utilisation\u00a0: installer ";
    // The short command descriptions are one sentence with a full stop and no line break, while
    // the longer "_tail" texts bring their own line breaks. The code that puts a help page
    // together therefore has to end the line after a description, and adding "\n" here would
    // produce an extra break.
    messages["usage_cmd_version"] =
        "Afficher les informations de version du Programme d'installation de Vexon.";
    messages["usage_cmd_help"] =
        "Afficher l'aide d'une commande donnée ou lister toutes les commandes.";
    messages["usage_cmd_list_all"] =
        "Lister tous les produits et toutes les révisions disponibles dans la source "
        "d'installation.";
    messages["usage_cmd_list"] =
        "Lister les entités disponibles pour le système d'exploitation installé\u00a0: produits, "
        "révisions, composants ou jeux prédéfinis.";
    // The slots are numbered so that a value can be used several times and in a different order
    // from the English text. %1% is the product ID, %2% a version and %3% a release ID. With
    // "vexon", "2.0" and "VEXON_2_0" the examples become "list vexon 2.0 --components" and "list
    // VEXON_2_0 --presets": a release ID is enough alone, a version needs the product in front.
    // The compiler joins the adjacent literals, so a line split in the source without "\n" still
    // prints as one line.
    messages["usage_cmd_list_tail"] =
        "Exemples\u00a0:\n"
        "  Lister les produits disponibles\u00a0:\n"
        "    list\n"
        "  Lister les dernières révisions de Vexon avec les niveaux par défaut\u00a0:\n"
        "    list %1%\n"
        "  Lister toutes les révisions disponibles de Vexon\u00a0:\n"
        "    list %1% all\n"
        "  Afficher la dernière révision préliminaire de Vexon (niveau 'testing')\u00a0:\n"
        "    list %1% testing\n"
        "  Lister les composants de Vexon\u00a0%2% (sélection par ID de produit et "
        "version)\u00a0:\n"
        "    list %1% %2% --components\n"
        "  Lister les jeux prédéfinis de Vexon\u00a0%2% (sélection par ID de révision)\u00a0:\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Installer un produit avec un ensemble précis de composants.";
    // The examples go from no selector to an exact one: "install" alone takes the recommended set
    // of the latest generally available release, "install testing" changes the tier, %1% %2% fixes
    // a version and %3% a release ID. In the last example --without takes two values, java and
    // horde, so both are left out of the Full preset. "Full" is a preset name as typed, not a word
    // to translate.
    messages["usage_cmd_install_tail"] =
        "Exemples\u00a0:\n"
        "  Installer l'ensemble de composants recommandé de la dernière révision\n"
        "  généralement disponible de Vexon\u00a0:\n"
        "    install\n"
        "  Installer la dernière révision préliminaire disponible de Vexon\u00a0:\n"
        "    install testing\n"
        "  Installer Vexon\u00a0%2% (sélection par version)\u00a0:\n"
        "    install %1% %2%\n"
        "  Installer l'ensemble complet des composants de Vexon sans la prise en charge\n"
        "  de Java ni le webmail Horde (révision sélectionnée par ID)\u00a0:\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Mettre à niveau un produit installé.";
    // The first two examples reach the same version in two ways, by product and version (%1% %2%)
    // or by release ID (%3%). The third puts the tier name "stable" where the version stood, which
    // lets the program choose the newest release of that tier. %2% is also used in the heading of
    // the second example although its command does not contain it, so the value is needed for
    // both.
    messages["usage_cmd_upgrade_tail"] =
        "Exemples\u00a0:\n"
        "  Mettre à niveau vers Vexon\u00a0%2% (sélection par ID de produit et version)\u00a0:\n"
        "    upgrade %1% %2%\n"
        "  Mettre à niveau vers Vexon\u00a0%2% (sélection par ID de révision)\u00a0:\n"
        "    upgrade %3%\n"
        "  Mettre à niveau vers la dernière révision stable disponible de Vexon\u00a0:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Mettre à jour un produit installé.";
    // Without a product, "update" covers the installed products together; with %1% it is limited
    // to one. The last example has no product on its command line because --panel-only works for
    // the single product named in the text, which is why %1% appears in the explanation instead.
    // This text uses %1% alone, unlike the install and upgrade examples, which need three values.
    messages["usage_cmd_update_tail"] =
        "Exemples\u00a0:\n"
        "  Installer les dernières mises à jour de tous les produits installés\u00a0:\n"
        "    update\n"
        "  Mettre à jour l'installation de Vexon\u00a0:\n"
        "    update %1%\n"
        "  N'installer que les mises à jour de Vexon, sans mettre à jour les autres\n"
        "  services gérés par Vexon si possible (uniquement pour le produit '%1%')\u00a0:\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Ajouter des composants à un produit installé.";
    messages["usage_cmd_remove"] = "Supprimer des composants d'un produit installé.";
    // Add and remove share this note because the rule is the same for both: PRODUCT may be left
    // out only when exactly one product is installed, since otherwise the command would be
    // ambiguous. The word stays in capitals and in English to match the placeholder in the command
    // syntax and in usage_product.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT doit être indiqué, sauf si un seul produit est installé.\n";
    messages["usage_cmd_stop"] =
        "Arrêter le Programme d'installation de Vexon en cours d'exécution.";
    // This text defines what the numbered slots stand for in the command help: %1% a product ID,
    // %2% a version, %3% a release ID. The example texts rely on the same numbering, so exchanging
    // two values would turn their commands into wrong ones. The gaps after the commas line up the
    // "par ex." column and are counted by hand; a longer label means padding the others again.
    // 'all' is a tier value that turns filtering off, not the name of a tier.
    messages["usage_selector"] =
        "Chaque SELECTOR est l'un des éléments suivants\u00a0:\n"
        "  ID de produit,        par ex. '%1%'\n"
        "  niveau de révision,   par ex. 'stable', ou 'all' pour ne filtrer aucun niveau\n"
        "  version de révision,  par ex. '%2%'\n"
        "  ID de révision,       par ex. '%3%'\n"
        "\n"
        "Utilisez la commande 'list' pour vérifier quels sélecteurs sont valides.\n";
    // The three examples name the same two components, postfix and dovecot: once by repeating the
    // option, once separated by a space and once by a comma. COMPONENTS is the placeholder used in
    // the command syntax, so it stays untranslated; otherwise the reader could not connect this
    // note with the option it explains.
    messages["usage_components"] =
        "Les options qui acceptent COMPONENTS admettent plusieurs valeurs.\n"
        "Tous les exemples suivants sont valides\u00a0:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT est un sélecteur d'ID de produit, par ex. '%1%'.\n"
        "Utilisez la commande 'list' pour vérifier quels ID de produit sont valides.\n";
    messages["usage_verbose"] =
        "Pour voir la liste complète des options disponibles, ajoutez '--verbose' ou '-v' à la "
        "ligne de commande.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Options de la commande";
    // Group headings of the command interface are bare phrases without the leading space, colon
    // and line breaks that the older option pages carry inside their text. The layout has to come
    // from the code that prints them, and so a colon added here would appear in addition to
    // whatever that code writes.
    messages["usage_hdr_general_opts"] = "Options générales";
    messages["usage_hdr_download_opts"] = "Options de téléchargement";
    messages["usage_hdr_proxy_opts"] = "Options du proxy";
    messages["usage_hdr_skip_opts"] = "Options de désactivation de certains comportements";
    messages["usage_hdr_env_opts"] =
        "Options de remplacement de l'environnement détecté du système d'exploitation";
    messages["usage_opt_source"] =
        "Source d'installation\u00a0: URL d'un miroir ou chemin absolu d'un répertoire contenant "
        "le fichier products.inf3 de premier niveau";
    messages["usage_opt_target"] = "Répertoire de stockage des fichiers temporaires téléchargés";
    // The number is a maximum of new attempts and not of attempts: a value of 3 allows the first
    // download plus three more. The older page describes --download-retry-count with the same
    // meaning, and the wizard's settings line says "nouvelles tentatives" too, so the three texts
    // should keep agreeing.
    messages["usage_opt_tries"] = "Nombre maximal de nouvelles tentatives des téléchargements";
    messages["usage_opt_ext"] = "URL du point d'accès du catalogue d'extensions de Vexon";
    messages["usage_opt_proxy_host"] = "Nom de domaine ou adresse IP du serveur proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Numéro de port du serveur proxy";
    messages["usage_opt_proxy_user"] = "Nom d'utilisateur du serveur proxy";
    messages["usage_opt_proxy_pass"] = "Mot de passe de l'utilisateur du serveur proxy";
    messages["usage_opt_skip_examine"] =
        "Ne pas exécuter les scripts de validation de l'environnement et de l'état du produit";
    messages["usage_opt_skip_gpg"] = "Ne pas vérifier les signatures GPG des packs";
    messages["usage_opt_skip_cleanup"] = "Ne pas nettoyer les dépôts de packs à la sortie";
    // The option blocks movement in both directions, to a newer installer and back to an older
    // one. The French spells out both because "mise à niveau" alone would cover only the first.
    messages["usage_opt_no_self_upgrade"] =
        "Ne pas autoriser le Programme d'installation de Vexon à se mettre à niveau ou à revenir "
        "à une version antérieure";
    messages["usage_opt_help"] = "Afficher ce message d'aide";
    messages["usage_opt_xml"] =
        "Produire la sortie au format XML. Dans ce mode, le code de sortie est toujours zéro et "
        "toutes les erreurs sont signalées dans le XML";
    // Without this option an XML run that changes the system goes on in the background once its
    // document says that it has started. The end of the first command is then not the end of the
    // work and says nothing about its result, so the text names the status query to follow it
    // with. Like the other option descriptions, it has no full stop at the end even though it
    // contains one in the middle.
    messages["usage_opt_no_daemon"] =
        "Avec --xml, exécute une modification au premier plan et en signale le résultat. Sans cette option, une modification avec --xml se poursuit en arrière-plan dès que son document indique qu'elle a commencé ; suivez-la avec 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Rendre le fichier de log le plus détaillé possible";
    messages["usage_opt_truncate_log"] =
        "Vider le fichier de log à chaque démarrage du Programme d'installation de Vexon";
    messages["usage_opt_separate_log"] =
        "Utiliser un nouveau fichier de log à chaque démarrage du Programme d'installation de "
        "Vexon";
    messages["usage_opt_email"] =
        "Adresse e-mail à laquelle envoyer le rapport lorsque le Programme d'installation de "
        "Vexon se termine";
    messages["usage_opt_verbose"] = "Rendre le message d'aide plus détaillé";
    // This option replaces the help page of a command with a list meant for programs, for example
    // to complete a command line in a shell. The text says "au lieu de" because the two outputs
    // exclude each other.
    messages["usage_opt_completion"] =
        "Produire la liste des options lisible par une machine au lieu du message d'aide d'une "
        "commande";
    messages["usage_opt_override_os_name"] = "Remplacer le nom du système d'exploitation détecté";
    messages["usage_opt_override_os_vendor"] =
        "Remplacer l'éditeur du système d'exploitation détecté";
    messages["usage_opt_override_os_version"] =
        "Remplacer la version du système d'exploitation détecté";
    messages["usage_opt_override_os_arch"] =
        "Remplacer l'architecture du système d'exploitation détecté";
    messages["usage_opt_override_env"] =
        "Remplacer l'environnement détecté (valeurs possibles\u00a0: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Afficher les noms des jeux prédéfinis d'installation disponibles";
    messages["usage_opt_list_components"] =
        "Afficher les composants disponibles et leur état d'installation";
    messages["usage_opt_list_options"] =
        "Afficher les paramètres d'installation disponibles pour chaque composant";
    // The three markers are matched to the three verbs by their order: [I] for installed, [U] for
    // updated, [R] for removed. usage_list describes the same markers for --show-packages, so a
    // change to the marks or to the order has to be made in both texts.
    messages["usage_opt_dry_run"] =
        "Ne pas effectuer réellement l'opération, mais afficher les packs qui seront installés, "
        "mis à jour ou supprimés, marqués respectivement par [I], [U] et [R]";
    messages["usage_opt_install_preset"] =
        "Installer un ensemble prédéfini de composants. Utilisez la commande 'list' avec "
        "l'option '--presets' pour vérifier les jeux prédéfinis disponibles";
    // This option and the next adjust the selected preset: one adds to it, the other takes away.
    // If a preset holds a, b and c, adding d gives four components and removing b gives two.
    // usage_opt_install_components, in contrast, names the components directly and mentions no
    // preset.
    messages["usage_opt_install_with"] = "Ajouter des composants au jeu prédéfini sélectionné";
    messages["usage_opt_install_without"] = "Retirer des composants du jeu prédéfini sélectionné";
    messages["usage_opt_install_components"] = "Installer les composants indiqués";
    messages["usage_opt_install_options"] =
        "Modifier les paramètres des composants du produit. Utilisez la commande 'list' avec "
        "l'option '--options' pour vérifier les paramètres disponibles";
    messages["usage_opt_update_panel_only"] =
        "Ne mettre à jour que les packs de Vexon, sans mettre à jour les services tiers si "
        "possible";
    messages["usage_opt_addremove_components"] = "Ajouter ou supprimer les composants indiqués";
    // The capitals and the colon mark the one consequence the user must see before using the
    // option: stopping in the middle of a change can leave the system inconsistent. The ordinary
    // stop described by the stop_held messages waits for the package step and the post-install
    // actions instead.
    messages["usage_opt_stop_terminate"] =
        "Arrêter dès que possible le Programme d'installation de Vexon en cours d'exécution, "
        "même si une installation, une mise à jour ou une mise à niveau est déjà en cours "
        "(ATTENTION\u00a0: le système risque de rester dans un état incohérent)";

    // Downloads and progress
    messages["download_file"] = "Téléchargement du fichier ";
    // The first slot is the part done and the second the total, as "sur" requires: 3 and 10 give
    // "(3 sur 10) ". The trailing space keeps the next piece of the progress line apart.
    // download_retry_progress has its space in front instead, so it is meant to be appended to
    // text that is already there.
    messages["download_total_progress"] = "(%s sur %s) ";
    messages["download_retry_progress"] = " (nouvelle tentative %s sur %s)";
    // The first slot takes the reason for the failure and the second the waiting time. "timeout"
    // and 5 give "timeout. Nouvelle tentative dans 5 seconde(s)...", so the reason must come
    // without its own full stop or two would be printed. "(s)" serves one second and several,
    // since a single text has no way to choose a plural form.
    messages["download_retry"] = "%s. Nouvelle tentative dans %s\u00a0seconde(s)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "La validation des composants et du produit a détecté au moins un problème "
        "important\u00a0:";
    messages["examine_post_results"] =
        "Résultats de la vérification des composants et du produit\u00a0:";
    messages["examine_skip_yesno"] =
        "Poursuivre l'installation ou la mise à niveau sans résoudre les problèmes\n"
        "détectés peut endommager vos données.\n";
    // This text and the next end with three dots and a space because a result can then follow on
    // the same line, such as the lower-case "terminé." of download_completed. A line break at the
    // end would push the result down and separate it from its task.
    messages["check_system_packages"] = "Vérification des packs installés... ";
    messages["read_system_packages"] = "Récupération des informations sur les packs installés... ";

    // Status and error report
    messages["status_not_locked"] =
        "Le Programme d'installation de Vexon n'est pas en cours d'exécution.";
    // This is a different state from status_busy: here another update process holds the lock,
    // there a second instance of the installer is running. The two can call for different
    // reactions from the user, so their wording should not be merged.
    messages["status_locked_by_another"] =
        "L'opération de mise à jour a été verrouillée par un autre processus de mise à jour.";
    messages["status_daemon_launched"] =
        "Le démon du Programme d'installation de Vexon a été lancé.";
    messages["status_busy"] =
        "Une autre instance du Programme d'installation de Vexon est déjà en cours d'exécution.";
    // The command to finish the interrupted installation is fixed in this text, while
    // status_installation_cut_by takes it through a slot. The second form fits where the exact
    // command is known, for example an interrupted "add" with its components; this one serves as
    // the general advice.
    messages["status_installation_cut"] =
        "La dernière installation ne s'est pas terminée. Exécutez 'deckwright update' pour la terminer.";
    messages["status_installation_cut_by"] =
        "La dernière installation ne s'est pas terminée. Exécutez '%s' pour la terminer.";
    messages["cut_job_finished_too"] =
        "Une exécution précédente a été interrompue avant sa fin ('%s') : cette exécution termine cette tâche avec sa propre modification.";
    // The slots are, in order, the interrupted job, what the source lacks and the command that
    // finishes as much as possible. The next message has the same first two slots but no third,
    // because it offers no command to run from this source. Since %s is filled by position, moving
    // a clause in the translation would put the values into the wrong places.
    messages["cut_job_unfinishable"] =
        "La dernière installation ne s'est pas terminée, et sa tâche ('%s') ne peut pas être terminée depuis cette source, qui n'offre pas %s. Indiquez avec --source une source qui l'offre. Exécutez '%s' pour la terminer autant que cette source le permet.";
    messages["cut_job_unfinishable_elsewhere"] =
        "La dernière installation ne s'est pas terminée, et sa tâche ('%s') ne peut pas être terminée depuis cette source, qui n'offre pas %s. Indiquez avec --source une source qui l'offre.";
    // The first slot identifies the job record, the second gives the reason it can't be read. The
    // third follows the full stop directly, so the text put there has to begin with its own space,
    // and an empty value leaves the sentence complete. The rest explains why a bare command is
    // refused: with the record unreadable the program cannot tell which version and components the
    // job had, and the user has to name them.
    messages["cut_record_unreadable"] =
        "La dernière installation ne s'est pas terminée, et l'enregistrement de sa tâche (%s) ne peut pas être lu : %s. Terminez cette tâche avec la commande qui l'a lancée, en nommant sa version et ses composants (install, upgrade, add ou remove) ; d'ici là, une commande qui ne les nomme pas est refusée.%s";
    // This gives evidence from the package database when there is no readable record to rely on:
    // first the unfinished packages, then the installed versions. cut_record_likely then only
    // suggests a command with "si c'était la tâche", because the job is inferred here and not
    // known for certain.
    messages["cut_record_found"] =
        "La base de paquets montre des paquets inachevés : %s ; versions installées : %s.";
    messages["cut_record_likely"] =
        "Exécutez '%s' pour la terminer si c'était la tâche.";
    // The three stop messages describe successive moments. This one is shown while the stop is
    // still waiting, hence the present tense; stop_was_held tells afterwards that it was deferred;
    // stop_after_changes makes clear that the changes are in place although the run was stopped.
    // Without the last one a user could take the stop for a rollback.
    messages["stop_held"] =
        "Arrêt demandé : l'étape des paquets et les actions post-installation se terminent d'abord";
    messages["stop_was_held"] =
        "Un arrêt a été demandé pendant l'étape des paquets et différé jusqu'à la fin des actions post-installation.";
    messages["stop_after_changes"] =
        "Les modifications ont été appliquées ; l'arrêt a pris effet après elles.";
    // The error_sys texts grade the state of the system after a failure: some packages missing,
    // services to be checked, software that may not work, nothing changed, or only the
    // bootstrapper installed. The first has no "Attention" because it does not report a danger to
    // running software. Moving a text to another key would overstate or play down the damage.
    messages["error_sys_stable"] = "Certains packs n'ont pas été installés.";
    messages["error_sys_unsure"] =
        "Attention\u00a0! Certains packs n'ont pas été installés.\n"
        "Vérifiez que les services de votre système fonctionnent.";
    messages["error_sys_broken"] = "Attention\u00a0! Vos logiciels risquent de ne pas fonctionner.";
    messages["error_sys_unchanged"] = "Aucun paquet n'a été modifié.";
    // This needs a text of its own because "nothing was changed" would be untrue once the
    // bootstrapper is in. The slot in brackets names what was installed, and the second half
    // confirms that no other package was touched.
    messages["error_sys_only_bootstrapper"] =
        "Seul le programme d'amorçage a été installé (%s) ; aucun autre paquet n'a été modifié.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Réessayez d'installer les packs plus tard.";
    // The three error_supp texts move from self-help to support: fix the problem and retry, fix it
    // or look for an answer on the support page, and the support page alone. The middle one
    // combines the other two, so a changed sentence or address has to be changed in both places.
    messages["error_supp_none"] = "Résolvez ce problème et réessayez d'installer les packs.";
    messages["error_supp_maybe"] =
        "Résolvez ce problème et réessayez d'installer les packs.\n"
        "Consultez https://support.example.com/vexon/ pour rechercher une solution.";
    messages["error_supp_need"] =
        "Consultez https://support.example.com/vexon/ pour rechercher une solution.";

    // Console wizard
    messages["wizard_current_settings"] = "Paramètres actuels\u00a0:";
    // Y and N are the letters to type even though the French words are "oui" and "non". Offering O
    // for "oui" would tell the user to press a key that this text does not name.
    messages["yesno_retry"] = "Taper Y pour oui ou N pour Non";
    messages["message_press_enter"] = "(appuyez sur Entrée pour continuer)";
    // The last sentence announces that the installer stops here. It is an outcome, not a question,
    // because there is nothing left to install when the latest version and all the selected
    // components are present.
    messages["components_allready_installed"] =
        "La dernière version du ou des produits et tous les composants sélectionnés sont déjà "
        "installés. L'installation ne va pas continuer.";
    // Four values are needed: the product and the version offered for the sentence, then a product
    // and a version again for the command. A plain %s cannot refer back to an earlier value, so
    // the repeated ones must be passed twice. The last two form "upgrade product version", the
    // order shown in the upgrade examples. The text explains why "update" did not take the newer
    // release: it stays within the installed version.
    messages["update_newer_release_offered"] =
        "Une version plus récente du produit '%s' est proposée : %s. La commande 'update' reste "
        "dans la version installée ; pour mettre à niveau, exécutez la commande 'upgrade' : "
        "upgrade %s %s";
    messages["wizard_legend_header"] = "Actions disponibles\u00a0:";
    // The letter in brackets is the key to press, and a letter is used by more than one entry: F
    // by three, S and R by two each. Such entries belong to different pages or situations, because
    // two with the same letter in one legend could not be told apart. Before adding an entry,
    // check which others can appear beside it.
    messages["wizard_legend_f_forward"] = "(F) Suivant";
    messages["wizard_legend_b_back"] = "(B) Précédent";
    messages["wizard_legend_q_quit"] = "(Q) Annuler l'installation";
    messages["wizard_legend_s_advanced_settings"] = "(S) Afficher les paramètres avancés";
    messages["wizard_legend_a_select_all"] = "(A) Tout sélectionner";
    messages["wizard_legend_d_deselect_all"] = "(D) Tout désélectionner";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Continuer et définir les paramètres de tous les composants";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Continuer sans définir les paramètres";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Continuer et définir uniquement les paramètres non définis";
    // R also has two meanings: this entry starts over with the parameters of all components, the
    // next only with the values just entered. U, above, asks solely for the parameters that have
    // no value yet. The difference is how many questions the user has to answer again, so the
    // wording must keep "tous", "non définis" and "je viens de saisir".
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Redéfinir les paramètres de tous les composants";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Redéfinir les valeurs que je viens de saisir";
    messages["wizard_legend_s_show_packages"] = "(S) Afficher la liste des packs";
    messages["wizard_legend_v_view_page"] = "(V) Afficher la page entière";
    // The three retry prompts answer an invalid entry and match the first prompts further down:
    // wizard_prompt_action, wizard_prompt_action_or_number and wizard_prompt_number. They say what
    // is accepted, a letter, either one, or a number. They also refer to the legend or list
    // "ci-dessus", so they make sense only while that is printed above them.
    messages["wizard_prompt_action_retry"] = "Tapez l'un des caractères de la légende ci-dessus";
    messages["wizard_prompt_action_or_number_retry"] =
        "Tapez un numéro ou le caractère d'une action de la légende ci-dessus";
    messages["wizard_prompt_number_retry"] =
        "Tapez un numéro de la liste ci-dessus pour sélectionner un élément";
    messages["hello_page_hdr"] =
        "L'assistant d'installation et de mise à niveau de Vexon va vous guider tout au\n"
        "long du processus d'installation ou de mise à niveau.";
    // The lines are broken by hand to fit a console, with "* " at the start of a point and two
    // spaces before its continuation lines. A reworded point has to be wrapped again in the same
    // way. Accepting the terms is tied to using the wizard, so the paragraph has to be on the page
    // before the user goes on.
    messages["hello_page_body"] =
        "------ IMPORTANT ------\n"
        "\n"
        "* Les nouvelles installations de produits ne doivent être effectuées que sur des\n"
        "  serveurs vierges.\n"
        "\n"
        "* Avant de mettre Vexon à niveau, veillez à sauvegarder vos données.\n"
        "\n"
        "* En utilisant cet assistant, vous acceptez les conditions générales décrites\n"
        "  sur https://www.example.com/vexon/terms/ ainsi que celles du contrat de\n"
        "  licence utilisateur final de Trelmax.\n";
    // These lines make up the current settings, each with one leading space. A label that ends in
    // a space expects a value after it; "Ne pas utiliser de proxy." and the line about no
    // authentication are complete. They come as alternatives: no proxy or a proxy, no
    // authentication or a user name.
    messages["source_product_source"] = " Installer les produits depuis\u00a0: ";
    messages["source_target_dir"] = " Stocker les fichiers téléchargés dans\u00a0: ";
    messages["proxy_no_proxy"] = " Ne pas utiliser de proxy.";
    // The words in brackets tell the user how to read the value that follows, a host name, a colon
    // and a port such as 3128. They are part of the label, and the value itself comes after the
    // trailing space.
    messages["proxy_proxy_host"] = " Utiliser le proxy (hôte:port) ";
    messages["proxy_no_auth"] = " Ne pas utiliser l'authentification proxy";
    messages["proxy_auth"] = " S'authentifier auprès du proxy en tant qu'utilisateur ";
    messages["settings_download_retries"] =
        " Nombre maximal de nouvelles tentatives de téléchargement\u00a0: ";
    // The table is aligned by hand. Its first column is 27 characters wide, just enough for
    // "--download-retry-count <N>" (26) and a space; the second is 28, for "DOWNLOAD_RETRY_COUNT =
    // <N>" (26) with a space on each side. With the leading space and the two bars that makes 58,
    // so a description of 21 characters after its space reaches exactly 80. A longer one would
    // wrap on an 80-column screen. The names on both sides of a row set the same value.
    messages["settings_page_body"] =
        "Ces paramètres (l'emplacement des packs de distribution du produit, le stockage\n"
        "des fichiers téléchargés, les paramètres du proxy et du téléchargement) peuvent\n"
        "être indiqués par des arguments de la ligne de commande ou dans le fichier de\n"
        "configuration.\n"
        "\n"
        " Ligne de commande          | Fichier de configuration   | Description\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL ou chemin>   | SOURCE = <URL ou chemin>   | source d'installation\n"
        " --target <rép>             | TARGET = <rép>             | rép. des fichiers\n"
        " --proxy-host <hôte>        | PROXY_HOST = <hôte>        | domaine/IP du proxy\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | port du proxy\n"
        " --proxy-user <util>        | PROXY_USER = <util>        | utilisateur du proxy\n"
        " --proxy-password <mdp>     | PROXY_PASSWORD = <mdp>     | mot de passe du proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | nb max. de tentatives\n"
        "\n"
        "Pour modifier ces paramètres, vous devez quitter le programme d'installation et\n"
        "le relancer avec les nouveaux paramètres. Pour plus de détails sur les options\n"
        "de la ligne de commande, exécutez le programme d'installation avec l'option\n"
        "'--help-options'.\n";
    messages["settings_page_cfg"] =
        "Emplacement du fichier de configuration du programme d'installation\u00a0: ";
    // The cause is given as a possibility, the exit as a fact: the answer to the closing question
    // decides only whether the settings are shown first, not whether the installer continues. No
    // line break follows the question mark, so the answer can be typed on the same line.
    messages["question_show_settings"] =
        "Cela peut être dû à un problème de source d'installation, de connexion ou de "
        "paramètres du programme d'installation.\n"
        "Le programme d'installation va se fermer en raison d'une erreur irrécupérable.\n"
        "Voulez-vous afficher les paramètres actuels du programme d'installation et la manière "
        "de les modifier\u00a0?";
    messages["releases_page_body"] = "Les versions de produit suivantes sont disponibles\u00a0:";
    // The slot takes the name of the detected system, in escaped quotes so that a name with spaces
    // remains recognisable. It stands on a line of its own start because the length of the name is
    // unknown and the hand-made line breaks cannot allow for it.
    messages["releases_no_avail"] =
        "L'installation ne va pas continuer, car votre système d'exploitation\n"
        "\"%s\" n'est pas pris en charge.\n"
        "\n"
        "Consultez les notes de version de Vexon pour la liste complète\n"
        "des systèmes d'exploitation pris en charge.\n";
    messages["releases_no_selected"] = "Aucune version de produit n'a été sélectionnée.";
    // This text and the next are two halves with a value between them; the first ends with a space
    // and the second begins with one. Removing either would glue the value to the neighbouring
    // word.
    messages["releases_upgrade_request1"] = "La version du produit est ";
    messages["releases_upgrade_request2"] = " déjà installée. Voulez-vous la mettre à jour ?";
    messages["insttypes_page_hdr1"] = "Sélectionnez le type d'installation de %s";
    messages["insttypes_page_body"] = "Types d'installation du produit\u00a0:";
    // The product name is appended after the trailing space, while insttypes_page_hdr1 just above
    // takes it through a slot. Both headings also have a form without a product,
    // components_page_hdr and insttypes_page_hdr further down, so a change of wording usually
    // affects both forms.
    messages["components_page_hdr1"] = "Liste des composants principaux de ";
    messages["components_page_body1"] = "Afficher les composants du produit\u00a0:";
    messages["components_page_body2"] =
        "Sélectionnez les composants de %s que vous voulez installer\u00a0:";
    messages["components_page_body3"] =
        "Sélectionnez les composants que vous voulez installer\u00a0:";
    messages["components_page_num_selected"] = "%s\u00a0composants sélectionnés sur %s";
    messages["components_page_bottom_toggle_components"] =
        "Tapez un numéro pour sélectionner ou désélectionner le composant correspondant.";
    // A number can do two things on a page with groups: switch a component or open a group. The
    // mark <+> shows which entries are groups and has to match what the list prints. The previous
    // text is for pages without groups and leaves the second case out.
    messages["components_page_bottom_toggle_groups"] =
        "Tapez un numéro pour sélectionner ou désélectionner le composant correspondant, ou pour "
        "afficher le groupe (marqué par <+>).";
    // These three fragments complete components_toggle_also or components_group_toggle_also, which
    // end in "vous devez aussi"; hence the lower case and the infinitive. Joined, they read "Pour
    // modifier l'état de ce composant, vous devez aussi supprimer les composants suivants".
    // Neither side has a space at the joint, so the separator has to come from the code that joins
    // them. The component list follows the final space.
    messages["components_install_also"] =
        "installer ou mettre à niveau les composants suivants\u00a0: ";
    messages["components_remove_also"] = "supprimer les composants suivants\u00a0: ";
    messages["components_unmark_also"] = "désélectionner les composants suivants\u00a0: ";
    messages["components_atleast_one"] =
        "Pour continuer, vous devez sélectionner au moins un composant.";
    // Here the change is refused and not offered for confirmation: the listed components have to
    // be removed by the user first, as they can't be removed as a side effect. That is why this
    // text is a full sentence, unlike the fragments before it that lead to a yes or no question.
    messages["components_deny_implicit_remove"] =
        "Pour supprimer ce composant ou ce groupe de composants, vous devez d'abord supprimer les "
        "composants qui ne peuvent pas être supprimés implicitement\u00a0: ";
    // A change to a whole group is refused when it would break the dependencies of the components
    // listed after the colon. components_group_deny_conflict_suggestion gives the way out,
    // changing the components one by one, because a part of the group may still be changed where
    // the whole cannot.
    messages["components_group_deny_conflict"] =
        "Impossible de modifier l'état de ces composants, car cela romprait les dépendances des "
        "composants suivants\u00a0: ";
    // The line break after the colon puts the list of components on the lines below, whereas
    // components_install_also lets it continue on the same line. The next message is the same
    // sentence for packages that have to be removed; the two differ only in "installation" and
    // "suppression".
    messages["need_also_message"] =
        "Les composants que vous avez sélectionnés nécessitent l'installation de packs des "
        "composants suivants\u00a0: \n";
    messages["need_also_remove_message"] =
        "Les composants que vous avez sélectionnés nécessitent la suppression de packs des "
        "composants suivants\u00a0: \n";
    // The leading space and the lower-case "composants" show that a number is printed in front: 3
    // gives "3 composants sélectionnés pour l'installation...". The next text states the number of
    // components still to be set, and there the number goes into a slot instead.
    messages["options_page_body1"] =
        " composants sélectionnés pour l'installation nécessitent que vous définissiez certains "
        "paramètres.\n";
    messages["options_page_body2"] = "Les paramètres de %s\u00a0composants doivent être définis.\n";
    messages["options_page_body3"] =
        "Vous devez maintenant définir chacun des paramètres qui vous seront demandés.\n";
    messages["options_page_body4"] = "Les paramètres de tous les composants sont déjà définis.\n";
    messages["options_page_body5"] =
        "\n"
        "Composant '%s'\u00a0: tous les paramètres requis ont été définis.\n";
    // The first slot is the number in the list, the second the component: 2 and "postfix" give "2)
    // Composant : postfix". The bracket after the number belongs to the text, so the value must be
    // the bare number.
    messages["options_component_heading"] = "%s) Composant\u00a0: %s";
    // The 'q' is the key of the pager and not of the wizard, where Q cancels the installation. The
    // text therefore says that it returns to the installer. err_no_pagers covers the case where
    // neither less nor more is found.
    messages["pager_prompt"] =
        "Utilisez les touches fléchées pour naviguer "
        "et 'q' pour revenir au programme d'installation";
    messages["options_select_all_IPs"] = "Utiliser toutes les adresses IP";
    // The three package texts take a count and describe what will be done: packages not found will
    // be installed, others upgraded, others removed. The third mentions that the packages are
    // installed now, because their removal is what the user is least likely to expect. The line
    // breaks are set by hand and allow for a short number.
    messages["packages_page_body_install"] =
        "%s\u00a0packs nécessaires au bon fonctionnement du produit sont\n"
        "introuvables sur votre système.\n";
    messages["packages_page_body_upgrade"] =
        "%s\u00a0packs doivent être mis à niveau\n"
        "pour installer le produit.\n";
    messages["packages_page_body_remove"] =
        "%s\u00a0packs sont installés, mais seront supprimés.\n";
    messages["install_remove"] = "Suppression du pack ";
    messages["install_install_package"] = "Installation du pack ";
    messages["install_ok"] = "Les modifications ont été appliquées.";
    // The note explains why an installation that has just finished asks another question: a new
    // build appeared while the packages were being installed. Answering no keeps the build just
    // installed, so the text is worded as an offer and not as an error.
    messages["install_again"] =
        "Remarque\u00a0: une nouvelle build du produit a été publiée pendant que le Programme "
        "d'installation de Vexon installait les packs.\n"
        "Voulez-vous l'installer\u00a0?";

    // Messages of a run
    messages["err_send_mail"] =
        "Avertissement\u00a0: échec de l'envoi du rapport d'installation par e-mail.";
    messages["err_read_prodsinfo"] =
        "Échec de la lecture des informations sur les produits dans le fichier ";
    // http_proxy is the name of the environment variable that download tools read, so it stays as
    // it is. The message is a warning, unlike err_no_librpm below, which is worded as an error
    // because RPM packages cannot be installed without that library.
    messages["err_set_proxyvar"] =
        "Avertissement\u00a0: échec de la définition de la variable d'environnement http_proxy.";
    messages["installing_pkglist"] = "Installation des packs suivants\u00a0:";
    messages["err_no_librpm"] = "Erreur\u00a0: impossible d'installer des packs RPM sans librpm.";
    messages["warn_deprecated_option"] =
        "ATTENTION\u00a0: l'option de ligne de commande '%s' est dépréciée et sera ignorée.";
    messages["err_chk_md5"] = "Échec du calcul de la somme de contrôle du fichier ";
    messages["new_build_avail"] =
        "Avertissement\u00a0: une nouvelle build du produit est disponible sur le serveur.";
    messages["err_no_pagers"] =
        "Avertissement\u00a0: impossible de trouver l'utilitaire 'less' ou 'more'.";
    messages["added_comps_by_deps"] =
        "Les composants suivants seront installés, car ils sont requis par les composants que "
        "vous avez sélectionnés\u00a0:";
    // A component can be on this list for either of two reasons: it conflicts with one chosen for
    // installation, or it needs one chosen for removal. If b needs a and the user removes a, b is
    // listed too. Both reasons stay in one sentence because the list after it does not separate
    // them.
    messages["removed_comps_by_deps"] =
        "Les composants suivants seront supprimés, car ils sont en conflit avec les composants "
        "que vous avez choisi d'installer ou nécessitent les composants que vous avez choisi de "
        "supprimer\u00a0:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s\u00a0: aucune solution adaptée n'a été trouvée\n"
        "pour la dépendance \"%s\".\n";
    // The slots are the package, the version wanted and the version installed, in that order. With
    // 1.0 wanted and 2.0 installed the text says that going back to 1.0 is impossible because 2.0
    // is there. Exchanging the last two values would describe an upgrade.
    messages["err_pkg_downgrade"] =
        "Impossible de rétrograder le pack '%s' vers la version %s\u00a0:\n"
        "  la version %s est actuellement installée.";
    // This is the first half of a sentence, without a full stop. err_pkg_fileconfl or
    // err_pkg_depconfl continues it in lower case with the reason, a shared file or a declared
    // conflict. There is no space at the joint on either side, so the joining code has to supply a
    // space or a line break.
    messages["err_pkg_clash"] =
        "Les packs \"%s\" et \"%s\" ne peuvent pas être installés en même temps";
    messages["err_pkg_fileconfl"] = "en raison du conflit avec le fichier \"%s\"";
    messages["err_pkg_depconfl"] = "car \"%s\" est en conflit avec \"%s\".";
    messages["pkg_select_reason"] =
        "Le pack \"%s\" a été choisi en raison des dépendances suivantes\u00a0:";
    // One such line is printed for a dependency below the heading pkg_select_reason, indented by
    // four spaces. The first slot is what is required, the second the package that requires it;
    // reversed, the line would state the dependency the wrong way round.
    messages["pkg_select_depend"] = "    \"%s\" requis par \"%s\"";
    messages["deps_report_head"] =
        "Les éléments suivants peuvent être à l'origine de l'échec de l'installation\u00a0:";
    messages["deps_long_report"] =
        "D'autres problèmes ont également été rencontrés. Pour plus de détails,\n"
        "consultez le fichier de log\u00a0: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Avertissement\u00a0: des sources CD/DVD ont été détectées dans la liste des sources "
        "APT.\n"
        "Le Programme d'installation de Vexon risque de se bloquer lorsque APT tente d'installer "
        "un élément depuis le CD/DVD.";
    // The prompt ends with a space and no line break so that the second entry is typed on the same
    // line.
    messages["retype_password"] = "Retapez le mot de passe\u00a0: ";
    messages["user_canceled"] = "Interrompu par l'utilisateur";
    // The address stands alone in its slot with spaces around it and no full stop attached, so a
    // terminal or a user copying it does not pick up punctuation. The blank lines before and after
    // set it off from the progress output.
    messages["goto_webinterface_url"] =
        "\n"
        "L'interface web est maintenant démarrée.\n"
        "  Ouvrez %s dans votre navigateur.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Le Programme d'installation de Vexon a été fermé après une longue période "
        "d'inactivité.";
    messages["ask_customer_feedback"] =
        "Voulez-vous aider Vexon à améliorer ses produits en envoyant des informations\n"
        "sur les problèmes rencontrés, y compris lors de l'installation et de la mise à "
        "niveau\u00a0?";
    messages["press_enter_to_exit"] = "Appuyez sur ENTRÉE pour quitter...";
    messages["confirm_uninstallation"] = "Voulez-vous vraiment supprimer %s\u00a0?";
    messages["confirm_uninstallation_title"] = "Suppression de %s";
    // The slots are the product, the highest version that can be reached directly and the address
    // of the article. The product stands between "mettre" and "à niveau" because French puts the
    // object there. The message describes a limit on the size of one step, not a refusal to
    // upgrade at all.
    messages["upgrade_from_not_supported_versions"] =
        "Vous ne pouvez mettre %s à niveau que vers %s ou une version antérieure. Pour passer à "
        "la dernière version, consultez l'article suivant\u00a0: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server\u00a02003 n'est plus pris en charge par Vexon. Nous vous recommandons "
        "d'utiliser des versions plus récentes du système d'exploitation, conformément à notre "
        "politique de cycle de vie (https://www.example.com/vexon/lifecycle-policy/).";
    // From here on, four Windows Server versions have two texts each. The one for an installed
    // product adds the migration guide, as there is an existing installation to move; the one for
    // a product not installed ends after the lifecycle policy. The sentences are repeated in full,
    // so a change of wording or address has to be made in all the texts that contain it.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server\u00a02008 n'est plus pris en charge par Vexon. Nous vous recommandons "
        "d'utiliser des versions plus récentes du système d'exploitation, conformément à notre "
        "politique de cycle de vie (https://www.example.com/vexon/lifecycle-policy/). Consultez "
        "le guide de migration (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server\u00a02008 n'est plus pris en charge par Vexon. Nous vous recommandons "
        "d'utiliser des versions plus récentes du système d'exploitation, conformément à notre "
        "politique de cycle de vie (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server\u00a02008\u00a0R2 n'est plus pris en charge par Vexon. Nous vous "
        "recommandons d'utiliser des versions plus récentes du système d'exploitation, "
        "conformément à notre politique de cycle de vie "
        "(https://www.example.com/vexon/lifecycle-policy/). Consultez le guide de migration "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server\u00a02008\u00a0R2 n'est plus pris en charge par Vexon. Nous vous "
        "recommandons d'utiliser des versions plus récentes du système d'exploitation, "
        "conformément à notre politique de cycle de vie "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server\u00a02012 n'est plus pris en charge par Vexon. Nous vous "
        "recommandons d'utiliser des versions plus récentes du système d'exploitation, "
        "conformément à notre politique de cycle de vie "
        "(https://www.example.com/vexon/lifecycle-policy/). Consultez le guide de migration "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server\u00a02012 n'est plus pris en charge par Vexon. Nous vous "
        "recommandons d'utiliser des versions plus récentes du système d'exploitation, "
        "conformément à notre politique de cycle de vie "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server\u00a02012\u00a0R2 n'est plus pris en charge par Vexon. Nous vous "
        "recommandons d'utiliser des versions plus récentes du système d'exploitation, "
        "conformément à notre politique de cycle de vie "
        "(https://www.example.com/vexon/lifecycle-policy/). Consultez le guide de migration "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server\u00a02012\u00a0R2 n'est plus pris en charge par Vexon. Nous vous "
        "recommandons d'utiliser des versions plus récentes du système d'exploitation, "
        "conformément à notre politique de cycle de vie "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The text is the same as status_not_locked, but the key belongs to the answer of a stop and
    // not to a status query. If nothing is running, there is nothing to stop. The wording should
    // be changed in both entries together.
    messages["stop_already_stopped"] =
        "Le Programme d'installation de Vexon n'est pas en cours d'exécution.";
    // The text says that the stop was requested, not that it has happened. A run in its package
    // step finishes that step and the post-install actions first, as stop_held explains, so
    // "arrêté" would be premature here.
    messages["stop_sent"] = "L'arrêt du Programme d'installation de Vexon a été demandé.";

    // Further texts
    messages["download_completed"] = "terminé.";
    // The lower-case start lets this follow a task already printed on the line. download_all_done
    // is a full sentence with a capital because it reports on the whole set of files and stands by
    // itself.
    messages["download_done"] = "téléchargement terminé.";
    messages["download_all_done"] = "Tous les fichiers ont été téléchargés.";
    // The progress_stage texts are short labels without a full stop, in the order of the work:
    // start, preparation, resolving the packages, downloading them. They name a stage and do not
    // say that it succeeded.
    messages["progress_stage_init"] = "Le Programme d'installation de Vexon a démarré";
    messages["progress_stage_prep"] = "Préparation du système";
    messages["progress_stage_resolv"] = "Résolution des packs";
    messages["progress_stage_download"] = "Téléchargement des packs";
    messages["process_apt_get_update"] =
        "Synchronisation des fichiers d'index des packs APT de Debian...";
    messages["question_continue"] = "Voulez-vous vraiment continuer ?";
    messages["examine_presetup"] = "Vérification du système avant l'installation";
    messages["examine_postsetup"] = "Vérification du système après l'installation";
    messages["examine_perform"] = "Lancement des vérifications des composants et du produit...";
    // "Nothing to update" and "nothing suitable", in the next entry, are different results. The
    // first means that the installed components are current, the second that no product version
    // matched. Using one for the other would tell the user that the system is up to date when only
    // the search was empty.
    messages["releases_reporter_no_updates"] =
        "Aucune mise à jour. Les versions des composants installés sont à jour.";
    messages["releases_reporter_list_empty"] = "Aucune version de produit adaptée.";
    messages["wizard_prompt_action"] = "Sélectionnez une action";
    messages["wizard_prompt_action_or_number"] = "Sélectionnez une action ou un numéro";
    messages["wizard_prompt_number"] = "Sélectionnez un numéro";
    // The three kinds of source are noun phrases in lower case without a full stop, so they can
    // stand after a label or inside brackets. They separate the official server, another network
    // site and local storage.
    messages["source_from_vexon"] = "serveur officiel des mises à jour de Vexon";
    messages["source_from_network"] = "autre site réseau";
    messages["source_from_local"] = "support local";
    messages["settings_page_hdr"] = "Paramètres avancés";
    messages["releases_page_hdr"] = "Sélectionnez les produits à installer et leurs versions";
    messages["insttypes_page_hdr"] = "Sélectionnez le type d'installation";
    messages["components_page_hdr"] = "Liste des composants principaux";
    // The sentence is left open and needs one of the fragments that begin with an infinitive, such
    // as components_remove_also. components_install_remove_them then asks for confirmation. The
    // group form below differs only in the plural "ces composants", and both have to keep "vous
    // devez aussi" at the end for the fragments to fit.
    messages["components_toggle_also"] = "Pour modifier l'état de ce composant, vous devez aussi";
    messages["components_group_toggle_also"] =
        "Pour modifier l'état de ces composants, vous devez aussi";
    messages["components_install_remove_them"] = "Voulez-vous effectuer cette opération\u00a0?";
    messages["components_group_deny_conflict_suggestion"] =
        "Essayez plutôt de modifier les composants un par un.";
    messages["options_page_hdr"] = "Définition des paramètres des composants";
    messages["packages_page_hdr"] = "Préparation de votre système pour l'installation du produit";
    messages["packages_no_reqpackages"] = "Aucun pack ne doit être installé.";
    messages["install_start"] = "Application des modifications au système";
    messages["checking_comps_status"] = "Détection des composants du produit installés.";
    messages["checking_deps"] = "Vérification de la résolution des dépendances des packs.";
    messages["installling_pkgs"] = "Installation des packs";
    messages["searching_need_pkgs"] = "Recherche des packs requis.";
    messages["cancel_uninstallation"] = "Annuler la suppression";
    messages["download_ext_catalog_feed"] = "Téléchargement du flux du catalogue d'extensions...";
    messages["comps_no_options"] = "Aucun composant n'a de paramètres d'installation.";
    // The slot takes the process that holds the lock. The user gets two ways forward, waiting or
    // stopping it, and a command to see what it is doing before choosing. The web form below
    // leaves out the waiting, since a wizard that is installing nothing may keep the lock until
    // someone finishes or leaves it in the browser.
    messages["status_locked_holder"] =
        "Le verrou est détenu par le processus %s. Attendez qu'il se termine ('deckwright --query-status' indique ce qu'il fait) ou exécutez 'deckwright stop' pour l'arrêter.";
    messages["status_locked_holder_web"] =
        "Le verrou est détenu par l'assistant web (processus %s), qui n'installe rien pour le moment. Terminez-le ou quittez-le dans le navigateur, ou exécutez 'deckwright stop' pour l'arrêter.";
    // The fingerprint lets the user compare the certificate shown by the browser with the one of
    // this wizard, which is useful when the browser does not know the issuer. The two leading
    // spaces match the address line of goto_webinterface_url.
    messages["webinterface_certificate_fingerprint"] =
        "  Empreinte SHA-256 du certificat de l'interface web : %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Impossible d'installer Vexon sur une version de Windows pour ordinateurs personnels. "
        "Téléchargez et exécutez le programme d'installation de Vexon sur un serveur physique ou "
        "virtuel doté d'un système d'exploitation Windows Server pris en charge. La liste des "
        "systèmes d'exploitation Windows Server pris en charge figure dans la politique de cycle "
        "de vie de Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Ajouter/supprimer des composants";
    // This choice moves the product to its latest update, while the entry above changes only which
    // components are installed. They are phrased as actions in the infinitive because the user
    // picks one of them.
    messages["releases_install_latest_update"] = "Installer la dernière mise à jour disponible";
    messages["usage_opt_list_sources"] =
        "Afficher la configuration du gestionnaire de paquets du système";
    // The first slot is the catalogue feed found in the old format, the second the one used in its
    // place. The message reports a substitution already decided, so it asks nothing of the user.
    messages["old_format_api_ext_catalog_feed"] =
        "Le flux du catalogue d'extensions %s est à l'ancien format ; le nouveau format %s sera "
        "utilisé à la place";
    // Subject and body exist in a form for success and one for errors, and both parts of a mail
    // must come from the same outcome. Each takes one value. The subject has no line break, since
    // a mail header field ends at one; the bodies mention an attachment and are correct only if
    // the log is attached.
    messages["email_notification_subject_ok"] = "Le panneau de %s a été mis à jour avec succès";
    messages["email_notification_subject_err"] =
        "Des erreurs se sont produites lors de la mise à jour du panneau de %s";
    messages["email_notification_body_ok"] =
        "Le panneau de %s a été mis à jour avec succès. Vous trouverez le fichier journal en pièce "
        "jointe.";
    messages["email_notification_body_err"] =
        "Des erreurs se sont produites lors de la mise à jour du panneau de %s. Vous trouverez le "
        "fichier journal en pièce jointe.";
    messages["downloading_pkgs"] = "Téléchargement des fichiers des paquets";
    // The status labels end with a space because text follows them. Three end with a colon and
    // introduce a value; status_label_finished is a complete sentence with a full stop, so what
    // comes after it has to start a new one.
    messages["status_label_failed"] = "Échec de Deckwright : ";
    messages["status_label_finished"] = "Deckwright a terminé. ";
    messages["status_label_overall"] = "Progression globale : ";
    messages["status_label_step"] = "Étape en cours : ";
}
