/*
 * Stores the French wizard texts in the message map, assigning them one after another without
 * reading or checking what is there. Text already held under one of these keys is replaced, so
 * when several sets are written to one map, the last one decides. No text depends on another while
 * the map is filled; the ties are in the reading, where sentence parts, headings with their
 * entries, and openings with their closings have to fit together. The %s marks and the #{...}
 * names are left open here, to be filled in when a text is shown.
 */
#include "messages/MessageSets.h"

// French web messages: the texts of the web wizard's pages, placed into HTML
// as they are. The cancel confirmations and the texts of the components page
// script stand in single-quoted script strings: no apostrophe there, and "\n"
// is the script's escape, not a line break.
void fill_web_messages_fr_FR(MessageMap& messages) {
    messages["web_caption"] = "Programme d'installation de Vexon";
    messages["web_copyright"] = "2026 Trelmax.";
    // The sentence runs on through the next two texts: "suivez ce ", then "lien" as the words of
    // the link, then the full stop. "Ce" agrees with the masculine "lien", so another word for the
    // link may need another article here.
    messages["web_selfupgrade_autorefresh1"] =
        "Cette page va s'actualiser automatiquement dans quelques instants.<br>En cas de "
        "difficulté, suivez ce ";
    messages["web_selfupgrade_autorefresh2"] = "lien";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Récapitulatif des produits\u00a0:";
    messages["web_product_upgrade_avail"] = "Dernière version disponible\u00a0:";
    // The system name goes into the %s and stands on a line of its own between two <br> tags. The
    // words of the link begin inside the tag with "d'utiliser"; that apostrophe does no harm in
    // HTML text, but it would in a single-quoted attribute or script string.
    messages["web_releases_no_avail"] =
        "Aucun produit n'est disponible pour votre système d'exploitation<br>( %s )<br> dans la "
        "source sélectionnée.<br><br>Vous pouvez essayer <a href=\"preferences.html\">d'utiliser "
        "une autre source</a>.<br>";
    messages["web_warn_server"] =
        "Le serveur des mises à jour est inaccessible pour le moment. Aucune information sur les "
        "produits et les mises à jour disponibles ou déjà installés ne peut donc être affichée, "
        "et aucune opération ne peut être effectuée.";
    // First of the four parts of one sentence, "Réessayer la connexion", ", ou", "vérifier les
    // paramètres..." and the full stop. Both offers are infinitives, the second in small letters,
    // so that they read as alternatives. The text before them, web_warn_server, is closed by its
    // own full stop.
    messages["web_try_reconnect"] = "Réessayer la connexion";
    messages["web_warn_server_or"] = ", ou";
    messages["web_check_settings"] = "vérifier les paramètres du serveur des mises à jour";
    messages["web_warn_server_end"] = ".";
    // The final space in this text and the next belongs to them and sets off whatever is placed
    // behind. .inf3 is a file name ending and is the same in each language.
    messages["web_mirror_url"] = "URL du répertoire contenant le fichier .inf3 ";
    messages["web_local_path"] = "Chemin absolu du fichier .inf3 ";
    messages["web_required_preferences"] = " - champs obligatoires";
    messages["web_select_products"] =
        "Sélectionnez les produits que vous voulez installer ou mettre à jour\u00a0:";
    messages["web_select_installation_types"] =
        "Sélectionnez les types d'installation des produits\u00a0:";
    messages["web_install_version"] = "Version à installer\u00a0:";
    messages["web_installation_type"] = "Type d'installation\u00a0:";
    messages["web_upgrade_to"] = "Mettre à jour vers\u00a0:";
    messages["web_bestwith_intro"] =
        "Les versions de produit que vous avez sélectionnées ne fonctionnent pas bien ensemble. "
        "Nous vous recommandons de sélectionner les versions de produit suivantes\u00a0:";
    // Set between two names. "Avec" takes the following name without an article, so the text works
    // whatever the gender or first letter of that name.
    messages["web_works_better"] = " fonctionne mieux avec ";
    // The text says "You have selected", whatever the key suggests. The space before the colon is
    // the unbreakable one, the space after it is plain, so a line may break before the name that
    // follows but not before the colon.
    messages["web_instead_of"] = "Vous avez sélectionné\u00a0: ";
    // Begins without the article, since "L'installation" would bring in an apostrophe and end the
    // single-quoted script string too early. The unbreakable space before the question mark is an
    // ordinary character to the script and needs no escape there. web_install_cancel_confirm
    // repeats this text.
    messages["web_iup_cancel_confirm"] =
        "Installation du produit non terminée.\\nAnnuler quand même\u00a0?";
    messages["web_components_intro"] =
        "Sélectionnez les composants que vous voulez installer ou mettre à jour. Décochez les "
        "cases des composants que vous ne voulez pas installer ou mettre à jour. Si une nouvelle "
        "version du produit contient des composants alternatifs, le composant actuellement "
        "utilisé est marqué d'un astérisque (*).";
    messages["web_components_deps_intro1"] =
        "L'installation des composants sélectionnés nécessite d'installer également les "
        "composants suivants\u00a0:";
    messages["web_components_deps_remove_intro1"] =
        "Les composants suivants dépendent des composants que vous allez supprimer ou sont en "
        "conflit avec des composants que vous allez installer\u00a0:";
    // Differs from web_components_deps_remove_intro1 by its last clause: these components are not
    // removed along with the others. Its closing text therefore asks the user to remove them
    // explicitly first, where the other one announces their removal and asks whether to go on.
    messages["web_components_deps_denied_remove_intro"] =
        "Les composants suivants dépendent des composants que vous allez supprimer ou sont en "
        "conflit avec des composants que vous allez installer, mais ne peuvent pas être "
        "supprimés implicitement\u00a0:";
    messages["web_components_deps_conflict_intro"] =
        "Les demandes d'installation ou de suppression des composants suivants sont en conflit "
        "les unes avec les autres\u00a0:";
    messages["web_install_product_legend1"] = "État des composants\u00a0: ";
    // "Terminé" agrees with "Ajout" here and "terminée" with "Mise à jour" in the next text, so
    // the endings differ on purpose and must follow the noun if it is replaced.
    messages["web_ac_cancel_confirm"] =
        "Ajout ou suppression de composants non terminé.\\nAnnuler quand même\u00a0?";
    messages["web_uc_cancel_confirm"] =
        "Mise à jour des composants non terminée.\\nAnnuler quand même\u00a0?";
    // The names inside #{...} are identifiers and are not translated. With 3 and 7 the hint
    // becomes "(3 sur 7 sélectionnés)"; it holds no apostrophe, as the page script needs.
    messages["web_components_group_hint_selected"] = "(#{selected} sur #{total} sélectionnés)";
    messages["web_install_cancel_confirm"] =
        "Installation du produit non terminée.\\nAnnuler quand même\u00a0?";
    messages["web_progress_caption"] = "Produits traités\u00a0:";
    messages["web_operations_log"] = "Log des opérations\u00a0:";
    messages["web_progress_inactivity"] =
        "Remarque\u00a0: le Programme d'installation de Vexon se ferme automatiquement après 30 "
        "minutes d'inactivité. Dans ce cas, pour continuer à travailler avec le Programme "
        "d'installation, vous devrez le relancer.";
    messages["web_err_pl_responce_no_root"] =
        "Réponse incorrecte du back-end\u00a0: aucun élément racine.";
    messages["web_err_pl_responce_wrong_root"] =
        "Réponse incorrecte du back-end\u00a0: élément racine incorrect.";
    messages["web_err_pl_responce_no_status"] =
        "Réponse incorrecte du back-end\u00a0: l'attribut status est absent.";
    messages["web_err_pl_responce_no_prodname"] =
        "Réponse incorrecte du back-end\u00a0: le nom du produit est absent.";
    // First half of a warning whose second half, web_downgrade_warning_for_vexon_10_line2, tells
    // the user to back up the data. The sentence speaks of an earlier version without giving a
    // number; only the key has one.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "IMPORTANT\u00a0: il est impossible de revenir en arrière en installant une version "
        "antérieure de Vexon par-dessus cette mise à jour. Si vous tentez de le faire, vous "
        "risquez des pannes du système et des incohérences de données.";
    messages["web_customer_feedback"] =
        "Je souhaite aider Vexon à améliorer encore ses produits en envoyant des informations "
        "sur les problèmes d'installation et de mise à jour, ainsi que sur d'autres problèmes "
        "éventuels.";

    // Further texts
    messages["web_intro1"] = "Bienvenue dans le";
    // With web_intro1 this gives one phrase, "Bienvenue dans le Programme d'installation...". The
    // article "le" at the end of the first part belongs to "Programme", so the two must be changed
    // together, and the gap between them has to be added where they are shown.
    messages["web_intro2"] = "Programme d'installation de Vexon";
    messages["web_language"] = "Langue";
    messages["web_user_notice"] =
        "Connectez-vous avec le nom d'utilisateur et le mot de passe de l'administrateur du "
        "serveur (root).";
    messages["web_login"] = "Identifiant";
    messages["web_password"] = "Mot de passe";
    messages["web_submit_user"] = "Se connecter";
    messages["web_copyright_notice"] = "Tous droits réservés.";
    messages["web_bad_login"] = "L'identifiant ou le mot de passe est incorrect. Réessayez.";
    messages["web_wait_note"] = "Patientez pendant la vérification de votre identifiant.";
    // The installer replaces itself in two steps, and each has its text: this one while the new
    // version is being fetched, web_selfupgrade_ready once it has started.
    messages["web_selfupgrade_prepare"] =
        "Le Programme d'installation de Vexon télécharge sa nouvelle version. Patientez.";
    messages["web_selfupgrade_ready"] =
        "La nouvelle version du Programme d'installation de Vexon a démarré.";
    messages["web_short_intro"] = "Sélectionnez une opération";
    messages["web_short_or_intro"] = "Installer ou mettre à niveau un produit";
    messages["web_summary_page"] = "Récapitulatif";
    messages["web_preferences_page"] = "Préférences";
    // In the menu texts from here on, "mettre à niveau" is said of a product that moves to a newer
    // version and "mettre à jour" of components. The same split keeps web_cancel_upgrade and
    // web_cancel_updating apart further down.
    messages["web_ins_upg_product"] = "Installer ou mettre à niveau un produit";
    messages["web_ins_upg_product_rem"] =
        "Installer un nouveau produit, ou mettre à niveau un produit installé vers une version "
        "plus récente.";
    messages["web_update_components"] = "Mettre à jour des composants";
    messages["web_update_components_rem"] =
        "Installer les dernières mises à jour des composants installés.";
    messages["web_add_components"] = "Ajouter des composants";
    messages["web_add_components_rem"] = "Ajouter des composants à un produit installé.";
    messages["web_ins_upg_product_none"] =
        "Tous les produits sont installés et aucune version plus récente n'est proposée.";
    messages["web_update_components_none"] =
        "Les composants installés sont à jour.";
    messages["web_add_components_none"] =
        "Tous les composants des produits installés sont installés et aucun ne peut être supprimé.";
    messages["web_operation_needs_product"] =
        "Aucun produit n'est encore installé.";
    messages["web_add_remove_components"] = "Ajouter ou supprimer des composants";
    messages["web_add_remove_components_rem"] =
        "Ajouter des composants à un produit installé, ou en supprimer.";
    messages["web_product_update_avail"] = "Des mises à jour sont disponibles.";
    messages["web_product_not_installed"] = "Non installé";
    messages["web_prodversion_details"] = "Détails de la version";
    messages["web_product_details"] = "Détails du produit";
    messages["web_product_version"] = "Version";
    messages["web_deckwright_using"] = "Vous utilisez le Programme d'installation de Vexon.";
    messages["web_terms_conditions"] = "Conditions générales";
    messages["web_product_source"] = "Source du produit";
    messages["web_download_from"] = "Télécharger depuis";
    messages["web_official_server"] = "Serveur officiel des mises à jour de Vexon";
    messages["web_mirror_server"] = "Serveur miroir";
    messages["web_local_media"] = "Support local";
    messages["web_storage_directory"] = "Répertoire des fichiers téléchargés";
    messages["web_proxy_using"] = "Utiliser un serveur proxy";
    messages["web_proxy_address"] = "Adresse et port du serveur proxy";
    messages["web_proxy_auth"] = "Le serveur proxy nécessite une authentification";
    messages["web_installer_settings"] = "Paramètres du programme d'installation";
    messages["web_interface_language"] = "Langue de l'interface";
    messages["web_save_preferences"] = "Enregistrer";
    // web_cancel_modifying has the same words. One reads as dropping edited settings, the other as
    // leaving the change of components, so a more exact wording for one need not be copied to the
    // other.
    messages["web_discard_changes"] = "Annuler les modifications";
    messages["web_bad_fields_values"] =
        "Certains champs contiennent des valeurs incorrectes. Corrigez-les et réessayez.";
    messages["web_field_locked_by_vendor"] =
        "Cette valeur a été définie par votre fournisseur et ne peut pas être modifiée.";
    messages["web_enable_source_edit_hint"] =
        "Pour utiliser une autre source, relancez le programme d'installation en indiquant "
        "cette source sur sa ligne de commande.";
    messages["web_source_change_hint"] =
        "Lorsque vous changez de source, la liste des produits disponibles est relue.";
    messages["web_preview_components"] = "Aperçu des composants";
    messages["web_continue"] = "Continuer";
    messages["web_back"] = "Précédent";
    // Written in the first person because the user agrees to it by ticking a box;
    // web_select_checkbox_to_continue asks for that tick.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Je comprends les risques et je veux continuer sans résoudre les problèmes.";
    messages["web_select_checkbox_to_continue"] = "Cochez la case pour continuer.";
    messages["web_cancel_installation"] = "Annuler l'installation";
    messages["web_cancel_upgrade"] = "Annuler la mise à niveau";
    messages["web_products_allready_installed"] =
        "Les produits et les composants sélectionnés sont déjà installés.";
    messages["web_products_installed_success"] = "Toutes les modifications ont été appliquées.";
    messages["web_bestwith_outtro"] =
        "Revenez en arrière pour changer les versions, ou continuez avec les versions que vous "
        "avez sélectionnées.";
    messages["web_components_add"] = "Sélectionnez les composants à ajouter";
    messages["web_components_update"] = "Sélectionnez les composants à mettre à jour";
    messages["web_show_only_installed"] = "Afficher uniquement les composants installés";
    messages["web_add_components_intro"] =
        "Sélectionnez les composants que vous voulez ajouter au produit ou en supprimer.";
    messages["web_update_components_intro"] =
        "Sélectionnez les composants que vous voulez mettre à jour.";
    messages["web_components_deps_outtro"] = "Voulez-vous continuer\u00a0?";
    messages["web_components_deps_remove_outtro"] =
        "Ces composants seront également supprimés. Voulez-vous continuer\u00a0?";
    messages["web_components_deps_denied_remove_outro"] =
        "Supprimez d'abord ces composants explicitement, puis réessayez.";
    messages["web_components_deps_conflict_outro"] =
        "Modifiez votre sélection pour résoudre le conflit.";
    messages["web_cancel_modifying"] = "Annuler les modifications";
    messages["web_cancel_updating"] = "Annuler la mise à jour";
    messages["web_install_product_legend2"] = "Installé";
    messages["web_install_product_legend3"] = "Mise à jour disponible";
    messages["web_install_product_legend4"] = "Non installé";
    messages["web_components_to_be_installed"] = "À installer";
    messages["web_components_to_be_removed"] = "À supprimer";
    // Four choices in two pairs: leave or remove for a component that is installed, skip or
    // install for one that is not. All are infinitives and free of apostrophes, which a rewording
    // such as "N'installez pas" would not be.
    messages["web_components_dropdown_leave_installed"] = "Laisser installé";
    messages["web_components_dropdown_delete"] = "Supprimer";
    messages["web_components_dropdown_do_not_install"] = "Ne pas installer";
    messages["web_components_dropdown_to_install"] = "Installer";
    messages["web_components_uninstall_not_supported"] = "Ce composant ne peut pas être supprimé";
    messages["web_components_params"] = "Paramètres des composants";
    messages["web_params_note"] = "Définissez les paramètres des composants sélectionnés.";
    messages["web_progress_waiting"] = "En attente";
    messages["web_inprogress"] = "En cours";
    messages["web_err_pl_responce"] = "Réponse incorrecte du back-end.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Sauvegardez vos données avant de continuer.";
    // The name follows the verb directly, since an article could not suit the gender of a name
    // that is not known here.
    messages["web_select_product"] = "Sélectionner %s";
    messages["web_most_used_components"] = "Installer les composants les plus utilisés";
    // The first %s is the field and the second the limit, by position alone, so a translation that
    // turned the sentence round would swap them. With "Port" and 5 it says that the value of the
    // field Port may have 5 characters at most.
    messages["web_field_too_long"] =
        "La valeur du champ %s est trop longue : %s caractères au maximum sont acceptés.";
    messages["web_login_wait"] =
        "Trop de connexions échouées depuis votre réseau. Veuillez patienter %s secondes avant de réessayer.";
    messages["web_wizard_refreshing"] =
        "Le programme d'installation actualise ses données. Cette page s'actualisera automatiquement dans un instant.";
    messages["web_installation_stopped"] =
        "L'installation a été arrêtée à la demande de l'opérateur, et le programme "
        "d'installation s'est terminé.";
    messages["web_catalogue_next_try"] = "Le prochain essai aura lieu dans %s secondes.";
    messages["web_catalogue_try_now"] = "Réessayer maintenant";
    // The reason of the failure comes last and nothing follows it, so a message that has its own
    // full stop does not end in two.
    messages["web_catalogue_retrying"] =
        "Le programme d'installation relit la liste des produits. Le dernier essai a "
        "échoué\u00a0: %s";
    messages["web_catalogue_change_source"] =
        "Pour la lire depuis une autre source ou via un autre proxy, modifiez-les dans la "
        "page Préférences.";
    // Counterpart of web_catalogue_change_source. That one sends the user to the settings page,
    // this one is for a source given at the start, which calls for stopping and starting again.
    // --source is the option as typed and must not be translated.
    messages["web_catalogue_restart_with_source"] =
        "Cette source a été indiquée sur la ligne de commande. Pour en utiliser une autre, "
        "arrêtez le programme d'installation et relancez-le avec une autre option --source.";
}
