/*
 * Stores the Swedish page texts in the map handed in by the caller, replacing what was there under
 * the same keys and leaving other entries alone. Control runs straight through, with no branch and
 * no return value. Many entries depend on each other through the finished page: sentence pieces
 * are joined, list headings have matching closing texts, and some texts quote the label of
 * another. The Russian filler sets the same keys in the same order, which makes it easy to compare
 * the two side by side. Markers such as %s and #{total} are left unfilled here.
 */
#include "messages/MessageSets.h"

// Swedish web messages: the texts of the web wizard's pages, placed into HTML
// as they are. In the cancel confirmations a backslash and "n" are an escape
// for the page script, not a line break.
void fill_web_messages_sv_SE(MessageMap& messages) {
    // The Swedish letters å, ä and ö are outside ASCII, so the source encoding has to be known to
    // the compiler. In UTF-8 each takes two bytes: "Språk" under web_language has 5 letters but 6
    // bytes, so byte length is no measure of text width.
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // Opens a sentence completed by the next two keys: this part ends in a space, then comes the
    // link word in its definite form, then the full stop. The definite form depends on the words
    // just before it, so the pieces have to be reworded together.
    messages["web_selfupgrade_autorefresh1"] =
        "Den här sidan uppdateras automatiskt om en liten stund.<br>Om du får problem kan du "
        "följa den här ";
    messages["web_selfupgrade_autorefresh2"] = "länken";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Översikt över produkter:";
    messages["web_product_upgrade_avail"] = "Senaste tillgängliga version:";
    // Adjacent literals are joined with nothing between them, so the space at the end of a piece
    // is what keeps words apart, even inside the link. The marker has a space on each side here:
    // "Linux" gives "( Linux )".
    messages["web_releases_no_avail"] =
        "Det finns inga produkter för ditt operativsystem<br>( %s ) tillgänglig<br> från vald "
        "källa.<br><br>Du kan försöka <a href=\"preferences.html\">använda en annan "
        "källa</a>.<br>";
    messages["web_warn_server"] =
        "Uppdateringsservern är inte tillgänglig just nu. Därför kan ingen information om "
        "tillgängliga och redan installerade produkter och uppdateringar visas, och inga "
        "åtgärder kan utföras.";
    messages["web_try_reconnect"] = "Försök att ansluta igen";
    // The comma belongs at the end of the reconnect text, so no space may be put before this
    // piece, while one is needed after it. The Russian entry has no comma, so a page that joins
    // the pieces must not add one itself.
    messages["web_warn_server_or"] = ", eller";
    messages["web_check_settings"] = "kontrollera inställningarna för uppdateringsservern";
    messages["web_warn_server_end"] = ".";
    // Wants the URL of the directory, not of the .inf3 file in it; web_local_path is the opposite
    // and wants the path of the file itself. Both end in a space to keep what follows apart.
    messages["web_mirror_url"] = "URL till katalogen med .inf3-filen ";
    messages["web_local_path"] = "Absolut sökväg till .inf3-filen ";
    messages["web_required_preferences"] = " - obligatoriska fält";
    messages["web_select_products"] = "Välj de produkter som du vill installera eller uppdatera:";
    messages["web_select_installation_types"] = "Välj installationstyper för produkterna:";
    messages["web_install_version"] = "Installera version:";
    messages["web_installation_type"] = "Installationstyp:";
    messages["web_upgrade_to"] = "Uppdatera till:";
    // Heads a list of recommended versions, hence the colon. web_works_better and web_instead_of
    // serve the details, and web_bestwith_outtro closes the message with the user's two ways on.
    messages["web_bestwith_intro"] =
        "De produktversioner du valde fungerar inte bra tillsammans. Vi rekommenderar att du "
        "väljer produktversionerna så här:";
    // Needs a product name on each side and brings both spaces itself, so a page that adds its own
    // would double them.
    messages["web_works_better"] = " fungerar bättre tillsammans med ";
    messages["web_instead_of"] = "Du har valt: ";
    // The stored text has a backslash and "n" at the break, which the page script turns into a new
    // line when it reads the string. web_install_cancel_confirm holds the same words under its own
    // key, so a correction has to be made in both.
    messages["web_iup_cancel_confirm"] =
        "Produktinstallationen slutfördes inte.\\nVill du avbryta i alla fall?";
    // Explains the asterisk that marks the alternative component in use. The sign in parentheses
    // must stay the same as the one shown in the component list.
    messages["web_components_intro"] =
        "Välj de komponenter som du vill installera eller uppdatera. Avmarkera kryssrutorna "
        "för de komponenter som du inte vill installera eller uppdatera. Om en ny "
        "produktversion innehåller alternativa komponenter är den komponent som används nu "
        "märkt med en asterisk (*).";
    // Introduces components that will be installed in addition to the chosen ones. The list comes
    // after the colon, and web_components_deps_outtro then asks whether to go on.
    messages["web_components_deps_intro1"] =
        "Installationen av de valda komponenterna kräver att även följande komponenter "
        "installeras:";
    messages["web_components_deps_remove_intro1"] =
        "Följande komponenter är beroende av de komponenter som du ska ta bort, eller står i "
        "konflikt med komponenter som du ska installera:";
    // Differs from web_components_deps_remove_intro1 in its last clause, which says that the
    // components cannot be removed indirectly. The closing text therefore tells the user to remove
    // them first and does not ask for consent.
    messages["web_components_deps_denied_remove_intro"] =
        "Följande komponenter är beroende av de komponenter som du ska ta bort, eller står i "
        "konflikt med komponenter som du ska installera, men kan inte tas bort indirekt:";
    messages["web_components_deps_conflict_intro"] =
        "Begäranden om att installera eller ta bort följande komponenter står i konflikt med "
        "varandra:";
    messages["web_install_product_legend1"] = "Komponenternas status: ";
    // Names both adding and removing, because one operation can do either. Updating has its own
    // question in web_uc_cancel_confirm.
    messages["web_ac_cancel_confirm"] =
        "Tillägget eller borttagningen av komponenter slutfördes inte.\\nAvbryta i alla fall?";
    messages["web_uc_cancel_confirm"] =
        "Uppdateringen av komponenterna slutfördes inte.\\nAvbryta i alla fall?";
    // The script-style markers are found by name, so they must be kept letter for letter,
    // including the braces. For 3 chosen out of 12 the result is "(3 av 12 vald)".
    messages["web_components_group_hint_selected"] = "(#{selected} av #{total} vald)";
    messages["web_install_cancel_confirm"] =
        "Produktinstallationen slutfördes inte.\\nVill du avbryta i alla fall?";
    messages["web_progress_caption"] = "Bearbetade produkter:";
    messages["web_operations_log"] = "Logg över åtgärder:";
    // The idle limit of 30 minutes is plain text, so it has to agree with the limit the installer
    // applies and is not updated by itself.
    messages["web_progress_inactivity"] =
        "Obs! Vexon Installer stängs av automatiskt efter 30 minuters inaktivitet. I så fall, "
        "behöver du starta om Installer för att fortsätta att arbeta med den.";
    // The errors from here on share one opening and add the cause after the colon: missing root,
    // wrong root, missing status, missing product name. web_err_pl_responce is used without a
    // cause and ends after the opening.
    messages["web_err_pl_responce_no_root"] = "Felaktigt svar från serverdelen: rotelement saknas";
    messages["web_err_pl_responce_wrong_root"] = "Felaktigt svar från serverdelen: fel rotelement";
    messages["web_err_pl_responce_no_status"] =
        "Felaktigt svar från serverdelen: statusattributet saknas.";
    messages["web_err_pl_responce_no_prodname"] =
        "Felaktigt svar från serverdelen: produktnamnet saknas.";
    // Warns that going back is impossible; web_downgrade_warning_for_vexon_10_line2 gives the
    // matching advice to back up first. Changing the meaning of one half means reading the other.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "VIKTIGT: det är omöjligt att återställa genom att installera en tidigare version av "
        "Vexon över den här uppdateringen. Om du försöker riskerar du systemfel och "
        "inkonsekventa data.";
    // A statement in the user's own voice, as suits a choice of consent. It also limits what is
    // sent to information about problems, so the wording has to follow what the installer sends.
    messages["web_customer_feedback"] =
        "Jag vill hjälpa Vexon att göra ännu bättre produkter genom att skicka information om "
        "problem med installation och uppdatering, och om andra problem om de uppstår.";

    // Further texts
    messages["web_intro1"] = "Installera och uppdatera Vexon med";
    // Completes web_intro1, which ends in a preposition. Swedish leaves the name uninflected, so
    // here it equals web_caption, while the Russian piece has a case ending. The space between the
    // two pieces is in neither of them.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Språk";
    messages["web_user_notice"] =
        "Logga in med serveradministratörens (root) användarnamn och lösenord.";
    messages["web_login"] = "Användarnamn";
    messages["web_password"] = "Lösenord";
    messages["web_submit_user"] = "Logga in";
    messages["web_copyright_notice"] = "Med ensamrätt.";
    messages["web_bad_login"] = "Användarnamnet eller lösenordet är fel. Försök igen.";
    messages["web_wait_note"] = "Vänta medan din inloggning kontrolleras.";
    messages["web_selfupgrade_prepare"] = "Laddar ner den nya Vexon Installer-versionen...";
    messages["web_selfupgrade_ready"] = "Den nya Vexon Installer-versionen har startats.";
    messages["web_short_intro"] = "Välj en åtgärd";
    messages["web_short_or_intro"] = "Installera eller uppgradera en produkt";
    messages["web_summary_page"] = "Översikt";
    messages["web_preferences_page"] = "Inställningar";
    messages["web_ins_upg_product"] = "Installera eller uppgradera en produkt";
    messages["web_ins_upg_product_rem"] =
        "Installera en ny produkt eller uppgradera en installerad produkt till en nyare version.";
    messages["web_update_components"] = "Uppdatera komponenter";
    messages["web_update_components_rem"] =
        "Installera de senaste uppdateringarna av de installerade komponenterna.";
    messages["web_add_components"] = "Lägg till komponenter";
    messages["web_add_components_rem"] = "Lägg till komponenter i en installerad produkt.";
    // Shown when the operation has nothing to offer: everything is installed and no newer version
    // exists. Both conditions are named, since either one alone would still leave something to do.
    messages["web_ins_upg_product_none"] =
        "Alla produkter är installerade och ingen nyare version erbjuds.";
    messages["web_update_components_none"] =
        "De installerade komponenterna är uppdaterade.";
    messages["web_add_components_none"] =
        "Alla komponenter i de installerade produkterna är installerade och ingen kan tas bort.";
    // Gives the reason why an operation on components is not possible yet: it needs an installed
    // product to work on.
    messages["web_operation_needs_product"] =
        "Ingen produkt är installerad ännu.";
    messages["web_add_remove_components"] = "Lägg till eller ta bort komponenter";
    messages["web_add_remove_components_rem"] =
        "Lägg till komponenter i en installerad produkt eller ta bort komponenter från den.";
    messages["web_product_update_avail"] = "Uppdateringar finns tillgängliga.";
    messages["web_product_not_installed"] = "Inte installerad";
    messages["web_prodversion_details"] = "Versionsinformation";
    messages["web_product_details"] = "Produktinformation";
    messages["web_product_version"] = "Version";
    messages["web_deckwright_using"] = "Du använder Vexon Installer.";
    messages["web_terms_conditions"] = "Villkor";
    messages["web_product_source"] = "Produktkälla";
    messages["web_download_from"] = "Ladda ner från";
    messages["web_official_server"] = "Vexons officiella uppdateringsserver";
    messages["web_mirror_server"] = "Spegelserver";
    messages["web_local_media"] = "Lokala medier";
    messages["web_storage_directory"] = "Katalog för nerladdade filer";
    messages["web_proxy_using"] = "Använd en proxyserver";
    messages["web_proxy_address"] = "Proxyserverns adress och port";
    messages["web_proxy_auth"] = "Proxyservern kräver autentisering";
    messages["web_installer_settings"] = "Installer-inställningar";
    messages["web_interface_language"] = "Gränssnittets språk";
    messages["web_save_preferences"] = "Spara";
    messages["web_discard_changes"] = "Ignorera ändringar";
    messages["web_bad_fields_values"] =
        "Några fält har ogiltiga värden. Rätta dem och försök igen.";
    messages["web_field_locked_by_vendor"] =
        "Det här värdet har angetts av din leverantör och kan inte ändras.";
    // The option name SOURCE is written as in the configuration file and must not be translated.
    // The space before the break between the literals keeps the two words of the installer's name
    // apart.
    messages["web_enable_source_edit_hint"] =
        "Aktivera den genom att ta bort alternativet SOURCE från Vexon "
        "Installer-konfigurationsfilen.";
    // Tells the user in advance that changing the source has a cost: the product list is read
    // again.
    messages["web_source_change_hint"] =
        "När du ändrar källan läses listan över tillgängliga produkter in på nytt.";
    messages["web_preview_components"] = "Förhandsgranska komponenter";
    messages["web_continue"] = "Fortsätt";
    messages["web_back"] = "Tillbaka";
    // The user confirms this sentence personally, so it names both the risks and the fact that the
    // problems remain. web_select_checkbox_to_continue is the prompt for the tick that is still
    // missing.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Jag förstår riskerna och vill fortsätta utan att åtgärda problemen.";
    messages["web_select_checkbox_to_continue"] = "Markera kryssrutan för att fortsätta.";
    messages["web_cancel_installation"] = "Avbryt installationen";
    // Uses the word for upgrading, as web_ins_upg_product does. web_cancel_updating further down
    // uses the word for updating, as web_update_components does, so unlike in Russian the two
    // labels differ and must not be swapped.
    messages["web_cancel_upgrade"] = "Avbryt uppgraderingen";
    messages["web_products_allready_installed"] =
        "De valda produkterna och komponenterna är redan installerade.";
    messages["web_products_installed_success"] = "Alla ändringar har tillämpats.";
    // Describes going back and going on in running words, without quoting the buttons. The verbs
    // still echo web_back and web_continue, so they are best changed together.
    messages["web_bestwith_outtro"] =
        "Gå tillbaka för att ändra versionerna, eller fortsätt med de versioner du valde.";
    messages["web_components_add"] = "Välj de komponenter som ska läggas till";
    messages["web_components_update"] = "Välj de komponenter som ska uppdateras";
    messages["web_show_only_installed"] = "Visa bara installerade komponenter";
    messages["web_add_components_intro"] =
        "Välj de komponenter som du vill lägga till i produkten eller ta bort från den.";
    messages["web_update_components_intro"] = "Välj de komponenter som du vill uppdatera.";
    // Answers to web_components_deps_intro1. The next three texts close the removal, refusal and
    // conflict lists in the order in which their headings were set.
    messages["web_components_deps_outtro"] = "Vill du fortsätta?";
    messages["web_components_deps_remove_outtro"] =
        "De här komponenterna tas också bort. Vill du fortsätta?";
    // This key and the next end in outro, while the two before them end in outtro. A lookup needs
    // the exact spelling, so the endings have to be kept as they are.
    messages["web_components_deps_denied_remove_outro"] =
        "Ta först bort de här komponenterna uttryckligen och försök sedan igen.";
    messages["web_components_deps_conflict_outro"] = "Ändra ditt val för att lösa konflikten.";
    messages["web_cancel_modifying"] = "Avbryt ändringarna";
    messages["web_cancel_updating"] = "Avbryt uppdateringen";
    // The form agrees with the Swedish words for component and product, which share a gender, so
    // web_install_product_legend4 can have the same text as web_product_not_installed.
    messages["web_install_product_legend2"] = "Installerad";
    messages["web_install_product_legend3"] = "Uppdatering tillgänglig";
    messages["web_install_product_legend4"] = "Inte installerad";
    messages["web_components_to_be_installed"] = "Ska installeras";
    messages["web_components_to_be_removed"] = "Ska tas bort";
    // For an installed component the choice is between this and removing it; for one that is not
    // installed, between the two texts after that. The neutral choice comes first in each pair.
    messages["web_components_dropdown_leave_installed"] = "Låt vara installerad";
    messages["web_components_dropdown_delete"] = "Ta bort";
    messages["web_components_dropdown_do_not_install"] = "Installera inte";
    messages["web_components_dropdown_to_install"] = "Installera";
    messages["web_components_uninstall_not_supported"] = "Den här komponenten kan inte tas bort";
    messages["web_components_params"] = "Komponentinställningar";
    messages["web_params_note"] = "Ange inställningarna för de valda komponenterna.";
    messages["web_progress_waiting"] = "Väntar ...";
    messages["web_inprogress"] = "Pågår ...";
    messages["web_err_pl_responce"] = "Felaktigt svar från serverdelen.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Säkerhetskopiera dina data innan du fortsätter.";
    // The product name follows the verb unchanged, so any name fits without inflection.
    messages["web_select_product"] = "Välj %s";
    messages["web_most_used_components"] = "Installera de mest använda komponenterna";
    // Two unnamed markers, filled from left to right: a field "Port" and a limit of 5 give "Värdet
    // i fältet Port är för långt: högst 5 tecken godtas."
    messages["web_field_too_long"] = "Värdet i fältet %s är för långt: högst %s tecken godtas.";
    // The marker takes a bare number, because the unit is already in the text.
    // web_catalogue_next_try follows the same rule, so a value with its own unit would show it
    // twice.
    messages["web_login_wait"] =
        "För många misslyckade inloggningar från ditt nätverk. Vänta %s sekunder innan du försöker igen.";
    messages["web_wizard_refreshing"] =
        "Installationsprogrammet uppdaterar sina data. Den här sidan uppdateras automatiskt om en stund.";
    messages["web_installation_stopped"] =
        "Installationen stoppades på operatörens begäran och installationsprogrammet har "
        "avslutats.";
    messages["web_catalogue_next_try"] = "Nästa försök sker om %s sekunder.";
    messages["web_catalogue_try_now"] = "Försök igen nu";
    // The marker stands last and alone after the colon, so the reason of the failure can be a
    // whole sentence with its own punctuation.
    messages["web_catalogue_retrying"] =
        "Installationsprogrammet läser produktlistan igen. Det senaste försöket misslyckades: "
        "%s";
    // Refers to the product list of web_catalogue_retrying by a pronoun and so has to come after
    // it. The page is named by the label in web_preferences_page, and both must read the same.
    messages["web_catalogue_change_source"] =
        "Om du vill läsa den från en annan källa eller via en annan proxy ändrar du dem på "
        "sidan Inställningar.";
    // For a source given at the start, the way to change it is a restart and not the settings
    // page. The text keeps --source literally, because the user has to type it.
    messages["web_catalogue_restart_with_source"] =
        "Den här källan angavs på kommandoraden. Om du vill använda en annan stoppar du "
        "installationsprogrammet och startar det igen med en annan --source.";
}
