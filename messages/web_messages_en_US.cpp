/*
 * Fills the map it is given with English texts, one assignment per message key, and does no lookup
 * or formatting of its own. The key is the link to the code that shows a text, so its exact
 * spelling matters, while the text may be reworded. Some entries are whole sentences; others are
 * fragments whose leading and trailing spaces count, because they are meant to be joined with
 * neighbours. Placeholders such as %s and #{total} are stored unfilled, so their form, number and
 * order must survive any rewording. The map is not cleared first.
 */
#include "messages/MessageSets.h"

// English web messages: the texts of the web wizard's pages, placed into
// HTML as they are (they may hold markup). In the cancel confirmations a
// backslash and "n" are an escape for the page script, not a line break.
void fill_web_messages_en_US(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // One sentence in three pieces, so that the middle one can become a link: "follow this " +
    // "link" + "." reads "follow this link." The trailing space here is the only gap before the
    // link word, as the second piece starts without one.
    messages["web_selfupgrade_autorefresh1"] =
        "This page will automatically refresh in a while.<br>If you experience any difficulties, "
        "follow this ";
    messages["web_selfupgrade_autorefresh2"] = "link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Products summary:";
    messages["web_product_upgrade_avail"] = "Latest version available:";
    // %s stands for the operating system and is shown between the parentheses. The backslashes
    // before the quotes serve C++ only; the page receives a plain relative link, which breaks if
    // preferences.html is renamed.
    messages["web_releases_no_avail"] =
        "There are no products for your operating system<br>( %s ) available<br> from the "
        "selected source.<br><br>You can try <a href=\"preferences.html\">using another "
        "source</a>.<br>";
    messages["web_warn_server"] =
        "The Updates server is not accessible at the moment. Therefore, no information about "
        "available and already installed products and updates can be shown, and no operations can "
        "be performed.";
    messages["web_try_reconnect"] = "Try reconnecting";
    // Stands between web_try_reconnect and web_check_settings: "Try reconnecting" + ", or" + a
    // space + "check the Updates server settings" + "." The comma belongs directly after the first
    // piece; the space after "or" is in none of these texts.
    messages["web_warn_server_or"] = ", or";
    messages["web_check_settings"] = "check the Updates server settings";
    messages["web_warn_server_end"] = ".";
    // The two labels ask for different things: this one for the directory that holds the .inf3
    // file, the next one for the file itself. Swapping the wording would lead users to enter a
    // value of the wrong kind.
    messages["web_mirror_url"] = "URL to the directory with .inf3 file ";
    messages["web_local_path"] = "Absolute path to the .inf3 file ";
    messages["web_required_preferences"] = " - required fields";
    messages["web_select_products"] = "Select the products you want to install or update:";
    messages["web_select_installation_types"] = "Select installation types for the products:";
    messages["web_install_version"] = "Install version:";
    messages["web_installation_type"] = "Installation type:";
    messages["web_upgrade_to"] = "Update to:";
    messages["web_bestwith_intro"] =
        "The product versions you selected do not work well together. We recommend that you "
        "select the product versions as follows:";
    // The spaces at both ends let it stand directly between two names: "A" + this text + "B" reads
    // "A works better with B".
    messages["web_works_better"] = " works better with ";
    // A lead-in for the user's own choice, hence the colon and the closing space. Whatever the key
    // suggests, it does not work as a connector in the middle of a sentence.
    messages["web_instead_of"] = "You have selected: ";
    // The doubled backslash leaves two characters, a backslash and an n, in the string. A single
    // one would store a real line break, and an ordinary quoted JavaScript string may not run over
    // the end of a line, so the script would not parse.
    messages["web_iup_cancel_confirm"] = "Product installation was not finished.\\nCancel anyway?";
    messages["web_components_intro"] =
        "Select the components you want to install or update. Clear the check boxes corresponding "
        "to the components that you do not want to install or update. If a new product version "
        "contains alternative components, then the currently used component is marked with an "
        "asterisk (*).";
    // Four cases follow one pattern: an intro, the components concerned, and a closing text set
    // further down. Required additions and implied removals close with a question the user can
    // accept. Denied removals and conflicts close with an instruction instead, because the
    // selection has to change first.
    messages["web_components_deps_intro1"] =
        "Installation of the selected components requires that the following components be also "
        "installed:";
    messages["web_components_deps_remove_intro1"] =
        "The following components depend on the components you are going to remove or conflict "
        "with components you are going to install:";
    messages["web_components_deps_denied_remove_intro"] =
        "The following components depend on the components you are going to remove or conflict "
        "with components you are going to install, but cannot be implcitly removed:";
    messages["web_components_deps_conflict_intro"] =
        "Installation or removal requests for the following components conflict with each other:";
    messages["web_install_product_legend1"] = "Status of components: ";
    messages["web_ac_cancel_confirm"] =
        "The addition or removal of components was not finished.\\nCancel anyway?";
    messages["web_uc_cancel_confirm"] =
        "The updating of components was not finished.\\nCancel anyway?";
    // Uses named placeholders, unlike the %s texts. With selected = 3 and total = 8 it reads "(3
    // of 8 selected)". The names inside the braces are matched by the code that fills them and
    // must stay as they are.
    messages["web_components_group_hint_selected"] = "(#{selected} of #{total} selected)";
    messages["web_install_cancel_confirm"] =
        "Product installation was not finished.\\nCancel anyway?";
    messages["web_progress_caption"] = "Processed products:";
    messages["web_operations_log"] = "Operations log:";
    // The 30 is plain text, not a placeholder. It does not follow the real idle limit, so a change
    // of that limit needs a change here too, and in the Spanish text.
    messages["web_progress_inactivity"] =
        "Note: Vexon Installer closes automatically after 30 minutes of inactivity. In such a "
        "case, to continue working with Installer, you will need to start the Installer again.";
    // The four texts from here on each name one way a backend answer can be unusable;
    // web_err_pl_responce further down is the general form without a cause. The spelling
    // "responce" is part of the keys, so changing it here alone would cut off the lookups.
    messages["web_err_pl_responce_no_root"] = "Bad response from backend: no root element.";
    messages["web_err_pl_responce_wrong_root"] = "Bad response from backend: wrong root element.";
    messages["web_err_pl_responce_no_status"] =
        "Bad response from backend: the status attribute is missing.";
    messages["web_err_pl_responce_no_prodname"] =
        "Bad response from backend: product name is missing.";
    // First half of a warning; web_downgrade_warning_for_vexon_10_line2 adds the advice to back
    // up. This half alone does not tell the user what to do before continuing.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "IMPORTANT: It is impossible to roll back by installing an earlier version of Vexon over "
        "this update. If you attempt to do it, you run the risk of system failures and data "
        "inconsistency.";
    // The port number is fixed in the text, so it has to be kept equal to the port on which the
    // installer really listens.
    messages["web_proxy_connection_error"] =
        "The web server is not responding. Probably it is restarting at the moment. Please wait a "
        "while or try to connect to the Vexon Installer directly (the 8447 TCP port must be "
        "open). You can also check the Vexon Installer log files.";
    messages["web_customer_feedback"] =
        "I would like to help Vexon make even better products by sending information about "
        "installation and update issues, and other issues if such occur.";

    // Further texts
    messages["web_intro1"] = "Welcome to";
    // Completes web_intro1. That text ends without a space, unlike web_selfupgrade_autorefresh1,
    // so the gap between "Welcome to" and the name has to come from the page.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Language";
    messages["web_user_notice"] =
        "Log in with the user name and password of the server administrator (root).";
    messages["web_login"] = "Login";
    messages["web_password"] = "Password";
    messages["web_submit_user"] = "Log In";
    messages["web_copyright_notice"] = "All rights reserved.";
    // Does not say which of the two values was wrong, so the answer does not reveal whether a user
    // name exists.
    messages["web_bad_login"] = "The login or password is incorrect. Please try again.";
    messages["web_wait_note"] = "Please wait while your login is checked.";
    messages["web_selfupgrade_prepare"] =
        "Vexon Installer is downloading its new version. Please wait.";
    messages["web_selfupgrade_ready"] = "The new version of Vexon Installer has been started.";
    messages["web_short_intro"] = "Select an operation";
    messages["web_short_or_intro"] = "Install or upgrade a product";
    messages["web_summary_page"] = "Summary";
    messages["web_preferences_page"] = "Preferences";
    // The operations share a naming scheme: the plain key is the title, _rem the explanation under
    // it, and _none the text for when the operation has nothing to offer.
    messages["web_ins_upg_product"] = "Install or upgrade a product";
    messages["web_ins_upg_product_rem"] =
        "Install a new product, or upgrade an installed product to a newer version.";
    messages["web_update_components"] = "Update components";
    messages["web_update_components_rem"] =
        "Install the latest updates of the installed components.";
    messages["web_add_components"] = "Add components";
    messages["web_add_components_rem"] = "Add components to an installed product.";
    messages["web_ins_upg_product_none"] =
        "Every product is installed, and no newer release is offered.";
    messages["web_update_components_none"] = "The installed components are up to date.";
    // Claims two things at once: nothing is left to add and nothing can be removed. It is true
    // only when both hold, so a single removable component already rules it out.
    messages["web_add_components_none"] =
        "Every component of the installed products is installed, and none can be removed.";
    // Covers the case before the first installation, where "up to date" or "every component is
    // installed" would be true only in an empty sense and would mislead.
    messages["web_operation_needs_product"] = "No product is installed yet.";
    messages["web_add_remove_components"] = "Add or remove components";
    messages["web_add_remove_components_rem"] =
        "Add components to an installed product, or remove components from it.";
    messages["web_product_update_avail"] = "Updates are available.";
    messages["web_product_not_installed"] = "Not installed";
    messages["web_prodversion_details"] = "Version details";
    messages["web_product_details"] = "Product details";
    messages["web_product_version"] = "Version";
    messages["web_deckwright_using"] = "You are using Vexon Installer.";
    messages["web_terms_conditions"] = "Terms and conditions";
    messages["web_product_source"] = "Product source";
    messages["web_download_from"] = "Download from";
    messages["web_official_server"] = "Official Vexon updates server";
    messages["web_mirror_server"] = "Mirror server";
    messages["web_local_media"] = "Local media";
    messages["web_storage_directory"] = "Directory for downloaded files";
    messages["web_proxy_using"] = "Use a proxy server";
    messages["web_proxy_address"] = "Proxy server address and port";
    messages["web_proxy_auth"] = "The proxy server requires authentication";
    messages["web_installer_settings"] = "Installer settings";
    messages["web_interface_language"] = "Interface language";
    messages["web_save_preferences"] = "Save";
    messages["web_discard_changes"] = "Discard changes";
    messages["web_bad_fields_values"] =
        "Some fields hold incorrect values. Correct them and try again.";
    messages["web_field_locked_by_vendor"] =
        "This value was set by your provider and cannot be changed.";
    messages["web_enable_source_edit_hint"] =
        "To use another source, start the installer again with that source on its command line.";
    messages["web_source_change_hint"] =
        "When you change the source, the list of available products is read again.";
    messages["web_preview_components"] = "Preview components";
    messages["web_continue"] = "Continue";
    messages["web_back"] = "Back";
    // Written in the first person because the user makes this statement by ticking the box;
    // web_select_checkbox_to_continue is the prompt to do so.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "I understand the risks and want to continue without resolving the issues.";
    messages["web_select_checkbox_to_continue"] = "Select the check box to continue.";
    messages["web_cancel_installation"] = "Cancel installation";
    messages["web_cancel_upgrade"] = "Cancel upgrade";
    messages["web_products_allready_installed"] =
        "The selected products and components are already installed.";
    messages["web_products_installed_success"] = "All changes were applied successfully.";
    // Closes what web_bestwith_intro opens. The advice is not binding: the text offers to go on
    // with the chosen versions, so the page showing it needs a way forward as well as a way back.
    messages["web_bestwith_outtro"] =
        "Go back to change the versions, or continue with the versions you selected.";
    messages["web_components_add"] = "Select the components to add";
    messages["web_components_update"] = "Select the components to update";
    messages["web_show_only_installed"] = "Show only installed components";
    messages["web_add_components_intro"] =
        "Select the components you want to add to the product or remove from it.";
    messages["web_update_components_intro"] = "Select the components you want to update.";
    messages["web_components_deps_outtro"] = "Do you want to continue?";
    messages["web_components_deps_remove_outtro"] =
        "These components will also be removed. Do you want to continue?";
    // This key and the conflict one end in "outro", the two before them in "outtro". A lookup has
    // to use the exact form of each.
    messages["web_components_deps_denied_remove_outro"] =
        "Remove these components explicitly first, then try again.";
    messages["web_components_deps_conflict_outro"] =
        "Change your selection to resolve the conflict.";
    messages["web_cancel_modifying"] = "Cancel changes";
    messages["web_cancel_updating"] = "Cancel update";
    // Parts 2 to 4 are the states explained by the legend; part 1, set much earlier, is the
    // heading in front of them.
    messages["web_install_product_legend2"] = "Installed";
    messages["web_install_product_legend3"] = "Update available";
    messages["web_install_product_legend4"] = "Not installed";
    messages["web_components_to_be_installed"] = "To be installed";
    messages["web_components_to_be_removed"] = "To be removed";
    // The four choices form two pairs: leave or remove for a component that is present, do not
    // install or install for one that is absent.
    messages["web_components_dropdown_leave_installed"] = "Leave installed";
    messages["web_components_dropdown_delete"] = "Remove";
    messages["web_components_dropdown_do_not_install"] = "Do not install";
    messages["web_components_dropdown_to_install"] = "Install";
    messages["web_components_uninstall_not_supported"] = "This component cannot be removed";
    messages["web_components_params"] = "Component settings";
    messages["web_params_note"] = "Specify the settings of the selected components.";
    messages["web_progress_waiting"] = "Waiting";
    messages["web_inprogress"] = "In progress";
    messages["web_err_pl_responce"] = "Bad response from backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] = "Back up your data before you continue.";
    messages["web_connection_error"] = "The connection to Vexon Installer was lost.";
    messages["web_connection_error_reload_link"] = "Reload the page";
    messages["web_proxy_connection_error_open_installer_link"] = "Open Vexon Installer directly";
    messages["web_proxy_connection_installer_logs_article_link"] =
        "How to find the Vexon Installer log files";
    messages["web_visit_vexon_website"] = "Visit the Vexon website";
    messages["web_copyright_label"] = "Copyright";
    // Several _label texts repeat the wording of an earlier key, here web_terms_conditions. They
    // are separate entries, so rewording one leaves the other as it was.
    messages["web_terms_conditions_label"] = "Terms and conditions";
    messages["web_cancel_upgrade_label"] = "Cancel upgrade";
    messages["web_back_label"] = "Back";
    messages["web_continue_installation_label"] = "Continue installation";
    messages["web_cancel_installation_label"] = "Cancel installation";
    messages["web_logo"] = "Vexon logo";
    messages["web_operations_log_label"] = "Operations log";
    messages["web_connection_error_reload_label"] = "Reload the page";
    messages["web_proxy_connection_error_open_installer_label"] = "Open Vexon Installer directly";
    messages["web_proxy_connection_installer_logs_article_label"] =
        "Read about the Vexon Installer log files";
    messages["web_error_log_label"] = "Error log";
    messages["web_error_log_link"] = "View the log";
    messages["web_installation_errors_notice"] =
        "Errors occurred during the installation. See the log for details.";
    messages["web_installation_output_label"] = "Installation output";
    messages["web_continue_to_summary"] = "Continue to summary";
    messages["web_component_dependencies_warning"] = "Your selection affects other components.";
    messages["web_products_install_list"] = "Products to install";
    messages["web_products_install_upgrade_list"] = "Products to install or upgrade";
    messages["web_installation_summary"] = "Installation summary";
    messages["web_select_product"] = "Select %s";
    messages["web_most_used_components"] = "Install the most used components";
    // The order of the two %s matters: first the field, then the limit. "Password" and 64 give
    // "The value of the field Password is too long: at most 64 characters are accepted."
    messages["web_field_too_long"] =
        "The value of the field %s is too long: at most %s characters are accepted.";
    messages["web_login_wait"] =
        "Too many failed logins from your network. Please wait %s seconds before you try again.";
    // States the session rule as users see it: signing in from one browser ends the session in the
    // other, in either direction. It has to change if parallel sessions are ever allowed.
    messages["web_signed_out_elsewhere"] =
        "You were signed out because someone signed in to Vexon Installer in another browser. "
        "Sign in again to go on here; the other browser will then be signed out.";
    messages["web_wizard_refreshing"] =
        "The installer is refreshing its data. This page will refresh itself in a moment.";
    // Holds an apostrophe, which would end a single-quoted script string early; as plain HTML text
    // it does no harm.
    messages["web_installation_stopped"] =
        "The installation was stopped at the operator's request, and the installer has ended.";
    messages["web_catalogue_next_try"] = "The next try is in %s seconds.";
    messages["web_catalogue_try_now"] = "Try again now";
    // Here %s is the reason for the last failure, whereas in web_catalogue_next_try it is a number
    // of seconds. No full stop follows it, so the reason brings its own end of sentence.
    messages["web_catalogue_retrying"] =
        "The installer is reading the list of products again. The last try failed: %s";
    // "It" means the list of products named in web_catalogue_retrying, so this sentence makes
    // sense only after that one.
    messages["web_catalogue_change_source"] =
        "To read it from another source or through another proxy, change them on the "
        "Preferences page.";
    // Counterpart of web_catalogue_change_source for a source fixed at start, where the
    // Preferences page is no help. The option --source is quoted literally and must match the real
    // command line.
    messages["web_catalogue_restart_with_source"] =
        "This source was given on the command line. To use another one, stop the installer "
        "and start it again with another --source.";
}
