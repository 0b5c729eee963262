/*
 * Writes the Greek wording of the installer's web wizard into the caller's map, one key per text.
 * It is a plain run of assignments without conditions or a result, so a text is changed by editing
 * its literal alone. Pieces of sentences depend on each other through their order, their outer
 * spaces and the Greek case endings, and have to be reworded as a group. Marks such as %s and
 * #{...} are kept for values that are put in later. The Greek letters stand directly in narrow
 * literals; in UTF-8 each takes two bytes, so byte lengths exceed the visible length.
 */
#include "messages/MessageSets.h"

// Greek web messages: the texts of the web wizard's pages, placed into HTML as they
// are. The cancel confirmations and the component list texts stand inside
// single-quoted script strings: no apostrophe, no line break.
void fill_web_messages_el_GR(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // The sentence continues over three keys: "ακολουθήστε αυτόν τον " + "σύνδεσμο" + ".". The
    // middle word is in the accusative because the first piece ends with the article "τον"; the
    // dictionary form "σύνδεσμος" would be wrong here. The space after "τον" is needed for the
    // join.
    messages["web_selfupgrade_autorefresh1"] =
        "Αυτή η σελίδα θα ανανεωθεί αυτόματα σε λίγο.<br>Αν αντιμετωπίσετε δυσκολίες, "
        "ακολουθήστε αυτόν τον ";
    messages["web_selfupgrade_autorefresh2"] = "σύνδεσμο";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Σύνοψη προϊόντων:";
    messages["web_product_upgrade_avail"] = "Πιο πρόσφατη διαθέσιμη έκδοση:";
    // Here the brackets with %s follow the words for the operating system, and the source is named
    // only after them. The link covers the words from "χρησιμοποιήσετε" to "προέλευση", so the tag
    // opens after "να" and the literal is split inside the tag, right after "<a ". That space must
    // stay, or the tag name and href would merge.
    messages["web_releases_no_avail"] =
        "Δεν υπάρχουν διαθέσιμα προϊόντα για το λειτουργικό σας σύστημα<br>( %s )<br> στην "
        "επιλεγμένη προέλευση.<br><br>Μπορείτε να δοκιμάσετε να <a "
        "href=\"preferences.html\">χρησιμοποιήσετε άλλη προέλευση</a>.<br>";
    messages["web_warn_server"] =
        "Ο διακομιστής ενημερώσεων δεν είναι προσβάσιμος αυτή τη στιγμή. Επομένως, δεν είναι "
        "δυνατή η εμφάνιση πληροφοριών για τα διαθέσιμα και τα ήδη εγκατεστημένα προϊόντα και "
        "τις ενημερώσεις, ούτε η εκτέλεση λειτουργιών.";
    // Joined with the next three texts this gives "Δοκιμάστε να συνδεθείτε ξανά" + ", ή" +
    // "ελέγξτε τις ρυθμίσεις του διακομιστή ενημερώσεων" + ".". Both verbs are requests to the
    // user, so they must keep the same form. No space follows "ή" in the text itself.
    messages["web_try_reconnect"] = "Δοκιμάστε να συνδεθείτε ξανά";
    messages["web_warn_server_or"] = ", ή";
    messages["web_check_settings"] = "ελέγξτε τις ρυθμίσεις του διακομιστή ενημερώσεων";
    messages["web_warn_server_end"] = ".";
    // The closing space here and in web_local_path separates the label from what comes after it.
    // The file extension .inf3 is literal and stays in Latin letters.
    messages["web_mirror_url"] = "Διεύθυνση URL του καταλόγου με το αρχείο .inf3 ";
    messages["web_local_path"] = "Απόλυτη διαδρομή του αρχείου .inf3 ";
    messages["web_required_preferences"] = " - υποχρεωτικά πεδία";
    messages["web_select_products"] =
        "Επιλέξτε τα προϊόντα που θέλετε να εγκαταστήσετε ή να ενημερώσετε:";
    messages["web_select_installation_types"] = "Επιλέξτε τύπους εγκατάστασης για τα προϊόντα:";
    messages["web_install_version"] = "Έκδοση για εγκατάσταση:";
    messages["web_installation_type"] = "Τύπος εγκατάστασης:";
    messages["web_upgrade_to"] = "Ενημέρωση σε:";
    messages["web_bestwith_intro"] =
        "Οι εκδόσεις προϊόντων που επιλέξατε δεν συνεργάζονται καλά μεταξύ τους. Συνιστούμε να "
        "επιλέξετε τις εκδόσεις προϊόντων ως εξής:";
    // Goes between two product names and therefore brings its own space on each side: "A 2" and "B
    // 3" give "A 2 λειτουργεί καλύτερα με B 3". The label after it ends with a space because the
    // user's choice is added behind the colon.
    messages["web_works_better"] = " λειτουργεί καλύτερα με ";
    messages["web_instead_of"] = "Έχετε επιλέξει: ";
    // Greek writes its question mark as a semicolon, so the last character is punctuation of the
    // sentence, not script syntax; it does no harm inside the quotes. The stored text holds a
    // backslash and an n, which the script turns into a line break when it reads the string.
    messages["web_iup_cancel_confirm"] =
        "Η εγκατάσταση του προϊόντος δεν ολοκληρώθηκε.\\nΝα γίνει ακύρωση ούτως ή άλλως;";
    // Each line of the literal but the last ends with a space, since the compiler joins the lines
    // as they stand. Dropping one would fuse two words, for example "την" and "επιλογή" at the
    // first break.
    messages["web_components_intro"] =
        "Επιλέξτε τα στοιχεία που θέλετε να εγκαταστήσετε ή να ενημερώσετε. Καταργήστε την "
        "επιλογή στα πλαίσια ελέγχου των στοιχείων που δεν θέλετε να εγκαταστήσετε ή να "
        "ενημερώσετε. Αν μια νέα έκδοση προϊόντος περιέχει εναλλακτικά στοιχεία, το στοιχείο που "
        "χρησιμοποιείται αυτή τη στιγμή σημειώνεται με αστερίσκο (*).";
    // In the script strings among these texts, shortened Greek forms such as "απ' αυτό" are out,
    // because their apostrophe would end the string; write "από αυτό" in full. The colon at the
    // end of each introduction leads into the list of components.
    messages["web_components_deps_intro1"] =
        "Η εγκατάσταση των επιλεγμένων στοιχείων απαιτεί να εγκατασταθούν επίσης τα ακόλουθα "
        "στοιχεία:";
    messages["web_components_deps_remove_intro1"] =
        "Τα ακόλουθα στοιχεία εξαρτώνται από τα στοιχεία που πρόκειται να καταργήσετε ή έρχονται "
        "σε διένεξη με στοιχεία που πρόκειται να εγκαταστήσετε:";
    // Differs from the text before it by its ending: these components cannot be removed as a side
    // effect. The closing text web_components_deps_denied_remove_outro therefore tells the user to
    // remove them explicitly first.
    messages["web_components_deps_denied_remove_intro"] =
        "Τα ακόλουθα στοιχεία εξαρτώνται από τα στοιχεία που πρόκειται να καταργήσετε ή έρχονται "
        "σε διένεξη με στοιχεία που πρόκειται να εγκαταστήσετε, αλλά δεν μπορούν να καταργηθούν "
        "έμμεσα:";
    messages["web_components_deps_conflict_intro"] =
        "Τα αιτήματα εγκατάστασης ή κατάργησης για τα ακόλουθα στοιχεία έρχονται σε διένεξη "
        "μεταξύ τους:";
    messages["web_install_product_legend1"] = "Κατάσταση στοιχείων: ";
    messages["web_ac_cancel_confirm"] =
        "Η προσθήκη ή η κατάργηση στοιχείων δεν ολοκληρώθηκε.\\nΝα γίνει ακύρωση ούτως ή άλλως;";
    messages["web_uc_cancel_confirm"] =
        "Η ενημέρωση των στοιχείων δεν ολοκληρώθηκε.\\nΝα γίνει ακύρωση ούτως ή άλλως;";
    // The verb comes first in Greek, yet the named marks still get the right numbers: 3 chosen out
    // of 12 gives "(επιλέχθηκαν 3 από 12)". Only the words around the marks may be translated.
    messages["web_components_group_hint_selected"] = "(επιλέχθηκαν #{selected} από #{total})";
    messages["web_install_cancel_confirm"] =
        "Η εγκατάσταση του προϊόντος δεν ολοκληρώθηκε.\\nΝα γίνει ακύρωση ούτως ή άλλως;";
    messages["web_progress_caption"] = "Προϊόντα που επεξεργάστηκαν:";
    messages["web_operations_log"] = "Αρχείο καταγραφής λειτουργιών:";
    // The number 30 is fixed text, so it does not follow a changed time limit by itself.
    messages["web_progress_inactivity"] =
        "Σημείωση: Το Vexon Installer κλείνει αυτόματα μετά από 30 λεπτά αδράνειας. Σε αυτή την "
        "περίπτωση, για να συνεχίσετε να εργάζεστε με το πρόγραμμα εγκατάστασης, θα πρέπει να το "
        "εκκινήσετε ξανά.";
    // This text and the next three name what is wrong with the answer: no root element, a wrong
    // one, no status attribute, no product name. They share their opening words with
    // web_err_pl_responce, so change the term for the backend in all five.
    messages["web_err_pl_responce_no_root"] =
        "Εσφαλμένη απόκριση από την υπηρεσία παρασκηνίου: δεν υπάρχει ριζικό στοιχείο.";
    messages["web_err_pl_responce_wrong_root"] =
        "Εσφαλμένη απόκριση από την υπηρεσία παρασκηνίου: λανθασμένο ριζικό στοιχείο.";
    messages["web_err_pl_responce_no_status"] =
        "Εσφαλμένη απόκριση από την υπηρεσία παρασκηνίου: λείπει το χαρακτηριστικό κατάστασης.";
    messages["web_err_pl_responce_no_prodname"] =
        "Εσφαλμένη απόκριση από την υπηρεσία παρασκηνίου: λείπει το όνομα του προϊόντος.";
    // First half of the warning; web_downgrade_warning_for_vexon_10_line2 adds the advice to back
    // up the data. This half gives the reason for that advice, so the order matters.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "ΣΗΜΑΝΤΙΚΟ: Δεν είναι δυνατή η επαναφορά με εγκατάσταση προγενέστερης έκδοσης του Vexon "
        "πάνω από αυτή την ενημέρωση. Αν το επιχειρήσετε, διατρέχετε κίνδυνο αστοχιών του "
        "συστήματος και ασυνέπειας των δεδομένων.";
    messages["web_customer_feedback"] =
        "Θα ήθελα να βοηθήσω το Vexon να βελτιώσει ακόμη περισσότερο τα προϊόντα του στέλνοντας "
        "πληροφορίες για προβλήματα εγκατάστασης και ενημέρωσης, καθώς και για άλλα προβλήματα, "
        "αν παρουσιαστούν.";

    // Further texts
    messages["web_intro1"] = "Καλώς ορίσατε στο";
    // Follows "Καλώς ορίσατε στο". The article in "στο" is neuter, as the product name is treated
    // elsewhere in these texts ("Το Vexon Installer"), so both have to agree if the name changes.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Γλώσσα";
    messages["web_user_notice"] =
        "Συνδεθείτε με το όνομα χρήστη και τον κωδικό πρόσβασης του διαχειριστή του διακομιστή "
        "(root).";
    messages["web_login"] = "Όνομα χρήστη";
    messages["web_password"] = "Κωδικός πρόσβασης";
    messages["web_submit_user"] = "Σύνδεση";
    messages["web_copyright_notice"] = "Με την επιφύλαξη παντός δικαιώματος.";
    messages["web_bad_login"] =
        "Το όνομα χρήστη ή ο κωδικός πρόσβασης δεν είναι σωστός. Δοκιμάστε ξανά.";
    messages["web_wait_note"] = "Περιμένετε όσο ελέγχονται τα στοιχεία σύνδεσής σας.";
    messages["web_selfupgrade_prepare"] =
        "Το Vexon Installer κάνει λήψη της νέας του έκδοσης. Περιμένετε.";
    messages["web_selfupgrade_ready"] = "Η νέα έκδοση του Vexon Installer ξεκίνησε.";
    messages["web_short_intro"] = "Επιλέξτε μια λειτουργία";
    messages["web_short_or_intro"] = "Εγκατάσταση ή αναβάθμιση προϊόντος";
    messages["web_summary_page"] = "Σύνοψη";
    messages["web_preferences_page"] = "Προτιμήσεις";
    messages["web_ins_upg_product"] = "Εγκατάσταση ή αναβάθμιση προϊόντος";
    messages["web_ins_upg_product_rem"] =
        "Εγκαταστήστε ένα νέο προϊόν ή αναβαθμίστε ένα εγκατεστημένο προϊόν σε νεότερη έκδοση.";
    messages["web_update_components"] = "Ενημέρωση στοιχείων";
    messages["web_update_components_rem"] =
        "Εγκαταστήστε τις πιο πρόσφατες ενημερώσεις των εγκατεστημένων στοιχείων.";
    messages["web_add_components"] = "Προσθήκη στοιχείων";
    messages["web_add_components_rem"] = "Προσθέστε στοιχεία σε ένα εγκατεστημένο προϊόν.";
    // Shown in place of an offer, this text covers two facts at once: everything is installed and
    // nothing newer exists. The matching text for components, web_add_components_none, also says
    // that none can be removed, so it suits the combined add or remove operation too.
    messages["web_ins_upg_product_none"] =
        "Όλα τα προϊόντα είναι εγκατεστημένα και δεν προσφέρεται νεότερη έκδοση.";
    messages["web_update_components_none"] =
        "Τα εγκατεστημένα στοιχεία είναι ενημερωμένα.";
    messages["web_add_components_none"] =
        "Όλα τα στοιχεία των εγκατεστημένων προϊόντων είναι εγκατεστημένα και κανένα δεν μπορεί να καταργηθεί.";
    messages["web_operation_needs_product"] =
        "Δεν έχει εγκατασταθεί ακόμη κανένα προϊόν.";
    messages["web_add_remove_components"] = "Προσθήκη ή κατάργηση στοιχείων";
    messages["web_add_remove_components_rem"] =
        "Προσθέστε στοιχεία σε ένα εγκατεστημένο προϊόν ή καταργήστε στοιχεία από αυτό.";
    messages["web_product_update_avail"] = "Υπάρχουν διαθέσιμες ενημερώσεις.";
    // Neuter singular, to agree with "προϊόν"; the legend texts for components have the same form
    // because "στοιχείο" is neuter as well.
    messages["web_product_not_installed"] = "Δεν είναι εγκατεστημένο";
    messages["web_prodversion_details"] = "Λεπτομέρειες έκδοσης";
    messages["web_product_details"] = "Λεπτομέρειες προϊόντος";
    messages["web_product_version"] = "Έκδοση";
    messages["web_deckwright_using"] = "Χρησιμοποιείτε το Vexon Installer.";
    messages["web_terms_conditions"] = "Όροι και προϋποθέσεις";
    messages["web_product_source"] = "Προέλευση προϊόντος";
    messages["web_download_from"] = "Λήψη από";
    messages["web_official_server"] = "Επίσημος διακομιστής ενημερώσεων του Vexon";
    messages["web_mirror_server"] = "Διακομιστής ειδώλου";
    messages["web_local_media"] = "Τοπικά μέσα";
    messages["web_storage_directory"] = "Κατάλογος για τα αρχεία που λαμβάνονται";
    messages["web_proxy_using"] = "Χρήση διακομιστή μεσολάβησης";
    messages["web_proxy_address"] = "Διεύθυνση και θύρα του διακομιστή μεσολάβησης";
    messages["web_proxy_auth"] = "Ο διακομιστής μεσολάβησης απαιτεί έλεγχο ταυτότητας";
    messages["web_installer_settings"] = "Ρυθμίσεις του προγράμματος εγκατάστασης";
    messages["web_interface_language"] = "Γλώσσα διασύνδεσης";
    messages["web_save_preferences"] = "Αποθήκευση";
    messages["web_discard_changes"] = "Απόρριψη αλλαγών";
    messages["web_bad_fields_values"] =
        "Ορισμένα πεδία περιέχουν λανθασμένες τιμές. Διορθώστε τις και δοκιμάστε ξανά.";
    messages["web_field_locked_by_vendor"] =
        "Αυτή η τιμή ορίστηκε από τον πάροχό σας και δεν μπορεί να αλλάξει.";
    // Tells the user that another source takes a new start with that source on the command line,
    // whereas web_source_change_hint describes what happens when the source is changed in the
    // wizard: the product list is read again.
    messages["web_enable_source_edit_hint"] =
        "Για να χρησιμοποιήσετε άλλη προέλευση, εκκινήστε ξανά το πρόγραμμα εγκατάστασης με αυτή "
        "την προέλευση στη γραμμή εντολών του.";
    messages["web_source_change_hint"] =
        "Όταν αλλάζετε την προέλευση, η λίστα των διαθέσιμων προϊόντων διαβάζεται ξανά.";
    messages["web_preview_components"] = "Προεπισκόπηση στοιχείων";
    messages["web_continue"] = "Συνέχεια";
    messages["web_back"] = "Πίσω";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Κατανοώ τους κινδύνους και θέλω να συνεχίσω χωρίς να επιλύσω τα ζητήματα.";
    messages["web_select_checkbox_to_continue"] = "Επιλέξτε το πλαίσιο ελέγχου για να συνεχίσετε.";
    messages["web_cancel_installation"] = "Ακύρωση εγκατάστασης";
    messages["web_cancel_upgrade"] = "Ακύρωση αναβάθμισης";
    messages["web_products_allready_installed"] =
        "Τα επιλεγμένα προϊόντα και στοιχεία είναι ήδη εγκατεστημένα.";
    messages["web_products_installed_success"] = "Όλες οι αλλαγές εφαρμόστηκαν με επιτυχία.";
    messages["web_bestwith_outtro"] =
        "Επιστρέψτε για να αλλάξετε τις εκδόσεις ή συνεχίστε με τις εκδόσεις που επιλέξατε.";
    messages["web_components_add"] = "Επιλέξτε τα στοιχεία που θα προστεθούν";
    messages["web_components_update"] = "Επιλέξτε τα στοιχεία που θα ενημερωθούν";
    messages["web_show_only_installed"] = "Εμφάνιση μόνο των εγκατεστημένων στοιχείων";
    messages["web_add_components_intro"] =
        "Επιλέξτε τα στοιχεία που θέλετε να προσθέσετε στο προϊόν ή να καταργήσετε από αυτό.";
    messages["web_update_components_intro"] = "Επιλέξτε τα στοιχεία που θέλετε να ενημερώσετε.";
    // A question, like web_components_deps_remove_outtro below it, so the user may agree and go
    // on. The two texts after those give an instruction instead. The keys end in "outtro" or
    // "outro" depending on the text, and each has to be used exactly as it is spelled.
    messages["web_components_deps_outtro"] = "Θέλετε να συνεχίσετε;";
    messages["web_components_deps_remove_outtro"] =
        "Αυτά τα στοιχεία θα καταργηθούν επίσης. Θέλετε να συνεχίσετε;";
    messages["web_components_deps_denied_remove_outro"] =
        "Καταργήστε πρώτα ρητά αυτά τα στοιχεία και, στη συνέχεια, δοκιμάστε ξανά.";
    messages["web_components_deps_conflict_outro"] =
        "Αλλάξτε την επιλογή σας για να επιλύσετε τη διένεξη.";
    messages["web_cancel_modifying"] = "Ακύρωση αλλαγών";
    messages["web_cancel_updating"] = "Ακύρωση ενημέρωσης";
    messages["web_install_product_legend2"] = "Εγκατεστημένο";
    messages["web_install_product_legend3"] = "Διαθέσιμη ενημέρωση";
    messages["web_install_product_legend4"] = "Δεν είναι εγκατεστημένο";
    messages["web_components_to_be_installed"] = "Θα εγκατασταθεί";
    messages["web_components_to_be_removed"] = "Θα καταργηθεί";
    // The wording of the four choices keeps present and absent components apart: "Να παραμείνει
    // εγκατεστημένο" leaves an installed one alone, while "Να μην εγκατασταθεί" skips one that is
    // not there.
    messages["web_components_dropdown_leave_installed"] = "Να παραμείνει εγκατεστημένο";
    messages["web_components_dropdown_delete"] = "Κατάργηση";
    messages["web_components_dropdown_do_not_install"] = "Να μην εγκατασταθεί";
    messages["web_components_dropdown_to_install"] = "Εγκατάσταση";
    messages["web_components_uninstall_not_supported"] =
        "Δεν είναι δυνατή η κατάργηση αυτού του στοιχείου";
    messages["web_components_params"] = "Ρυθμίσεις στοιχείων";
    messages["web_params_note"] = "Καθορίστε τις ρυθμίσεις των επιλεγμένων στοιχείων.";
    messages["web_progress_waiting"] = "Σε αναμονή";
    messages["web_inprogress"] = "Σε εξέλιξη...";
    messages["web_err_pl_responce"] = "Εσφαλμένη απόκριση από την υπηρεσία παρασκηνίου.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Δημιουργήστε αντίγραφα ασφαλείας των δεδομένων σας πριν συνεχίσετε.";
    // The name follows the noun here: "Επιλογή %s" becomes "Επιλογή Product A". With a single mark
    // the position is free.
    messages["web_select_product"] = "Επιλογή %s";
    messages["web_most_used_components"] = "Εγκατάσταση των πιο συχνά χρησιμοποιούμενων στοιχείων";
    // The first %s takes the field name and the second the limit, so the Greek sentence has to
    // keep that order. For a limit of 64 the end reads "επιτρέπονται έως 64 χαρακτήρες."
    messages["web_field_too_long"] =
        "Η τιμή του πεδίου %s είναι πολύ μεγάλη: επιτρέπονται έως %s χαρακτήρες.";
    messages["web_login_wait"] =
        "Πάρα πολλές αποτυχημένες συνδέσεις από το δίκτυό σας. Περιμένετε %s δευτερόλεπτα πριν δοκιμάσετε ξανά.";
    messages["web_wizard_refreshing"] =
        "Το πρόγραμμα εγκατάστασης ανανεώνει τα δεδομένα του. Αυτή η σελίδα θα ανανεωθεί αυτόματα σε λίγο.";
    messages["web_installation_stopped"] =
        "Η εγκατάσταση διακόπηκε κατόπιν αιτήματος του διαχειριστή και το πρόγραμμα "
        "εγκατάστασης τερματίστηκε.";
    // The waiting time is counted in seconds, as the unit is part of the sentence: 30 gives "σε 30
    // δευτερόλεπτα". A value in another unit would read wrongly.
    messages["web_catalogue_next_try"] = "Η επόμενη προσπάθεια θα γίνει σε %s δευτερόλεπτα.";
    messages["web_catalogue_try_now"] = "Δοκιμάστε ξανά τώρα";
    // The %s comes last, after the colon, so a reason of any length can follow without disturbing
    // the sentence.
    messages["web_catalogue_retrying"] =
        "Το πρόγραμμα εγκατάστασης διαβάζει ξανά τη λίστα προϊόντων. Η τελευταία προσπάθεια "
        "απέτυχε: %s";
    // "τη" stands for the product list, "τη λίστα προϊόντων", from the text above, and
    // "Προτιμήσεις" is the page title held in web_preferences_page. Changing either of those words
    // means changing this text as well.
    messages["web_catalogue_change_source"] =
        "Για να τη διαβάσετε από άλλη πηγή ή μέσω άλλου διακομιστή μεσολάβησης, αλλάξτε τα "
        "στη σελίδα Προτιμήσεις.";
    // Concerns a source given at start, so the advice is to stop the program and start it again,
    // not to open a page. The option --source stays in Latin letters, because the user has to type
    // it that way.
    messages["web_catalogue_restart_with_source"] =
        "Αυτή η πηγή δόθηκε στη γραμμή εντολών. Για να χρησιμοποιήσετε άλλη, σταματήστε το "
        "πρόγραμμα εγκατάστασης και εκκινήστε το ξανά με άλλη επιλογή --source.";
}
