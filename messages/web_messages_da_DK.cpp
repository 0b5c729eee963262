/*
 * Stores the Danish wording in a map that the caller owns, overwriting nothing it has written
 * itself, since each key occurs once. Control runs straight through, with no conditions and no
 * calls that depend on an earlier assignment. The keys are those of the Czech function, so code
 * that looks up a text can use the same key for either language. Several values are pieces of a
 * longer sentence or belong to an intro and outro pair that stand far apart in the function, so a
 * rewording has to be checked against its partner.
 */
#include "messages/MessageSets.h"

// Danish web messages: the texts of the web wizard's pages, placed into HTML
// as they are. The cancel confirmations and the component page texts end up
// in single-quoted script strings: no apostrophe and no line feed there.
void fill_web_messages_da_DK(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // The sentence runs through the next two keys: "skal du følge dette " + "link" + ".". The word
    // order is chosen so that the link word comes last; a rewording that needs text after the link
    // would have to put it in web_selfupgrade_autorefresh3.
    messages["web_selfupgrade_autorefresh1"] =
        "Denne side opdateres automatisk om et øjeblik.<br>Hvis du oplever problemer, "
        "skal du følge dette ";
    messages["web_selfupgrade_autorefresh2"] = "link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Produktoversigt:";
    messages["web_product_upgrade_avail"] = "Seneste tilgængelige version:";
    // With "Linux" for %s the first part reads "( Linux )", the inner spaces being part of the
    // text. The escaped quotes become plain double quotes around the link target. That target is
    // relative, so it resolves against the address of the page showing the message.
    messages["web_releases_no_avail"] =
        "Der er ingen produkter til dit operativsystem<br>( %s ) tilgængelige<br> fra "
        "den valgte kilde.<br><br>Du kan prøve at <a href=\"preferences.html\">bruge en "
        "anden kilde</a>.<br>";
    messages["web_warn_server"] =
        "Opdateringsserveren er ikke tilgængelig i øjeblikket. Der kan derfor ikke "
        "vises oplysninger om tilgængelige og allerede installerede produkter og "
        "opdateringer, og der kan ikke udføres handlinger.";
    // First half of a sentence that continues up to web_warn_server_end: "Prøv at oprette
    // forbindelse igen" + ", eller" + "kontroller indstillingerne for opdateringsserveren" + ".".
    // The second half has a lower-case start for that reason, and no piece contains the space
    // needed after "eller".
    messages["web_try_reconnect"] = "Prøv at oprette forbindelse igen";
    messages["web_warn_server_or"] = ", eller";
    messages["web_check_settings"] = "kontroller indstillingerne for opdateringsserveren";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "URL til mappen med .inf3-filen ";
    // The closing space, as in web_mirror_url, keeps whatever follows the label from touching it.
    messages["web_local_path"] = "Absolut sti til .inf3-filen ";
    messages["web_required_preferences"] = " - obligatoriske felter";
    messages["web_select_products"] = "Vælg de produkter, du vil installere eller opdatere:";
    messages["web_select_installation_types"] = "Vælg installationstyper for produkterne:";
    messages["web_install_version"] = "Installer version:";
    messages["web_installation_type"] = "Installationstype:";
    messages["web_upgrade_to"] = "Opgrader til:";
    // Opens the advice on versions that do not go well together. web_works_better and
    // web_instead_of supply the wording for the details, and web_bestwith_outtro further down
    // closes it with the choice between going back and carrying on.
    messages["web_bestwith_intro"] =
        "De valgte produktversioner fungerer ikke godt sammen. Det anbefales, at du "
        "vælger produktversionerne på følgende måde:";
    messages["web_works_better"] = " fungerer bedre med ";
    // The text says "You have chosen: " and ends in a space, ready for the selected version;
    // translate from this meaning, not from the key.
    messages["web_instead_of"] = "Du har valgt: ";
    // \\n reaches the map as a backslash and an "n", and becomes a line break when the script
    // string is read. The "V" right after it is ordinary text, because the escape ends at the "n".
    // The same sentence is stored again under web_install_cancel_confirm.
    messages["web_iup_cancel_confirm"] =
        "Produktinstallationen blev ikke fuldført.\\nVil du annullere alligevel?";
    messages["web_components_intro"] =
        "Vælg de komponenter, du vil installere eller opdatere. Fjern markeringen i "
        "afkrydsningsfelterne for de komponenter, du ikke vil installere eller "
        "opdatere. Hvis en ny produktversion indeholder alternative komponenter, er "
        "den aktuelt anvendte komponent markeret med en stjerne (*).";
    messages["web_components_deps_intro1"] =
        "Installation af de valgte komponenter kræver, at følgende komponenter også installeres:";
    // The closing words for this list are in web_components_deps_remove_outtro, which refers back
    // to it with "Disse komponenter"; the pair works as long as the list stands between them.
    messages["web_components_deps_remove_intro1"] =
        "Følgende komponenter afhænger af de komponenter, du vil fjerne, eller er i "
        "konflikt med komponenter, du vil installere:";
    // "implicit" is the point of this variant: the components cannot go as a side effect of
    // another choice. web_components_deps_denied_remove_outro answers it with "eksplicit", telling
    // the user to remove them first and try again.
    messages["web_components_deps_denied_remove_intro"] =
        "Følgende komponenter afhænger af de komponenter, du vil fjerne, eller er i "
        "konflikt med komponenter, du vil installere, men kan ikke fjernes implicit:";
    // Here the requests contradict each other, so there is nothing to confirm; the closing text
    // asks for a different selection.
    messages["web_components_deps_conflict_intro"] =
        "Anmodninger om installation eller fjernelse af følgende komponenter er i "
        "konflikt med hinanden:";
    messages["web_install_product_legend1"] = "Komponenternes status: ";
    // The literal is broken after "Vil du ", and the space there is needed, or the question would
    // read "Vil duannullere". A break must also not fall inside \\n, which has to stay whole
    // within one piece.
    messages["web_ac_cancel_confirm"] =
        "Tilføjelsen eller fjernelsen af komponenter blev ikke fuldført.\\nVil du "
        "annullere alligevel?";
    messages["web_uc_cancel_confirm"] =
        "Opdateringen af komponenter blev ikke fuldført.\\nVil du annullere alligevel?";
    // Danish puts the word for selected at the end, which the named markers allow: 3 of 12 gives
    // "(3 af 12 valgte)". Only the text around #{selected} and #{total} may be translated.
    messages["web_components_group_hint_selected"] = "(#{selected} af #{total} valgte)";
    messages["web_install_cancel_confirm"] =
        "Produktinstallationen blev ikke fuldført.\\nVil du annullere alligevel?";
    messages["web_progress_caption"] = "Behandlede produkter:";
    messages["web_operations_log"] = "Handlingslog:";
    // States the limit of 30 minutes as plain text, so it has to be edited by hand if that limit
    // changes.
    messages["web_progress_inactivity"] =
        "Bemærk: Vexon Installer lukker automatisk efter 30 minutters inaktivitet. I "
        "så fald skal du starte installationsprogrammet igen for at fortsætte arbejdet.";
    messages["web_err_pl_responce_no_root"] = "Ugyldigt svar fra backend: intet rodelement.";
    messages["web_err_pl_responce_wrong_root"] = "Ugyldigt svar fra backend: forkert rodelement.";
    // In "status-attributten" the first part is the literal attribute name; only the Danish ending
    // is translation.
    messages["web_err_pl_responce_no_status"] =
        "Ugyldigt svar fra backend: status-attributten mangler.";
    messages["web_err_pl_responce_no_prodname"] =
        "Ugyldigt svar fra backend: produktnavnet mangler.";
    // First line of a two-part warning. The second, web_downgrade_warning_for_vexon_10_line2, asks
    // for a backup and makes sense only after the risk described here.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "VIGTIGT: Det er ikke muligt at rulle tilbage ved at installere en tidligere "
        "version af Vexon oven på denne opdatering. Hvis du forsøger det, risikerer du "
        "systemfejl og inkonsistente data.";
    // Phrased in the first person, as a statement the user agrees to, so it must stay a complete
    // sentence that can be accepted or declined.
    messages["web_customer_feedback"] =
        "Jeg vil gerne hjælpe Vexon med at lave endnu bedre produkter ved at sende "
        "oplysninger om installations- og opdateringsproblemer og andre eventuelle problemer.";

    // Further texts
    messages["web_intro1"] = "Velkommen til";
    // Follows "Velkommen til", which ends without a space or punctuation because the name
    // completes the phrase.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Sprog";
    messages["web_user_notice"] =
        "Log på med serveradministratorens (root) brugernavn og adgangskode.";
    messages["web_login"] = "Brugernavn";
    messages["web_password"] = "Adgangskode";
    messages["web_submit_user"] = "Log på";
    messages["web_copyright_notice"] = "Alle rettigheder forbeholdes.";
    messages["web_bad_login"] = "Brugernavnet eller adgangskoden er forkert. Prøv igen.";
    messages["web_wait_note"] = "Vent, mens dit login kontrolleres.";
    messages["web_selfupgrade_prepare"] = "Vexon Installer downloader sin nye version. Vent.";
    // Counterpart of web_selfupgrade_prepare: that one asks the user to wait during the download,
    // this one reports that the new version has been started.
    messages["web_selfupgrade_ready"] = "Den nye version af Vexon Installer er startet.";
    messages["web_short_intro"] = "Vælg en handling";
    messages["web_short_or_intro"] = "Installer eller opgrader et produkt";
    messages["web_summary_page"] = "Oversigt";
    messages["web_preferences_page"] = "Præferencer";
    messages["web_ins_upg_product"] = "Installer eller opgrader et produkt";
    messages["web_ins_upg_product_rem"] =
        "Installer et nyt produkt, eller opgrader et installeret produkt til en nyere version.";
    messages["web_update_components"] = "Opdater komponenter";
    messages["web_update_components_rem"] =
        "Installer de seneste opdateringer af de installerede komponenter.";
    messages["web_add_components"] = "Tilføj komponenter";
    messages["web_add_components_rem"] = "Føj komponenter til et installeret produkt.";
    // This text and the next three explain why an operation has nothing to offer: no newer
    // version, components already up to date, nothing to add or remove, or no product installed
    // yet.
    messages["web_ins_upg_product_none"] =
        "Alle produkter er installeret, og der tilbydes ingen nyere version.";
    messages["web_update_components_none"] =
        "De installerede komponenter er opdaterede.";
    messages["web_add_components_none"] =
        "Alle komponenter i de installerede produkter er installeret, og ingen kan fjernes.";
    messages["web_operation_needs_product"] =
        "Der er endnu ikke installeret noget produkt.";
    messages["web_add_remove_components"] = "Tilføj eller fjern komponenter";
    messages["web_add_remove_components_rem"] =
        "Føj komponenter til et installeret produkt, eller fjern komponenter fra det.";
    messages["web_product_update_avail"] = "Der er opdateringer tilgængelige.";
    messages["web_product_not_installed"] = "Ikke installeret";
    messages["web_prodversion_details"] = "Versionsdetaljer";
    messages["web_product_details"] = "Produktdetaljer";
    messages["web_product_version"] = "Version";
    messages["web_deckwright_using"] = "Du bruger Vexon Installer.";
    messages["web_terms_conditions"] = "Vilkår og betingelser";
    messages["web_product_source"] = "Produktkilde";
    messages["web_download_from"] = "Download fra";
    messages["web_official_server"] = "Officiel Vexon-opdateringsserver";
    messages["web_mirror_server"] = "Mirror server";
    messages["web_local_media"] = "Lokalt medie";
    messages["web_storage_directory"] = "Mappe til downloadede filer";
    messages["web_proxy_using"] = "Brug en proxyserver";
    messages["web_proxy_address"] = "Proxyserverens adresse og port";
    messages["web_proxy_auth"] = "Proxyserveren kræver godkendelse";
    messages["web_installer_settings"] = "Indstillinger for installationsprogrammet";
    messages["web_interface_language"] = "Grænsefladesprog";
    messages["web_save_preferences"] = "Gem";
    messages["web_discard_changes"] = "Kassér ændringer";
    messages["web_bad_fields_values"] =
        "Nogle felter indeholder forkerte værdier. Ret dem, og prøv igen.";
    // The value is fixed by the provider, so no remedy is offered. The next hint is for a source
    // that can be changed, but only by restarting with another one on the command line.
    messages["web_field_locked_by_vendor"] =
        "Denne værdi er angivet af din udbyder og kan ikke ændres.";
    messages["web_enable_source_edit_hint"] =
        "Hvis du vil bruge en anden kilde, skal du starte installationsprogrammet til "
        "Vexon igen med den kilde på kommandolinjen.";
    messages["web_source_change_hint"] =
        "Når du skifter kilde, indlæses listen over tilgængelige produkter igen.";
    messages["web_preview_components"] = "Forhåndsvis komponenter";
    messages["web_continue"] = "Fortsæt";
    messages["web_back"] = "Tilbage";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Jeg forstår risikoen og vil fortsætte uden at løse problemerne.";
    // Belongs to the statement above it: the user accepts the risk by ticking the box, and this
    // line says that the tick is needed to go on.
    messages["web_select_checkbox_to_continue"] = "Marker afkrydsningsfeltet for at fortsætte.";
    messages["web_cancel_installation"] = "Annuller installationen";
    messages["web_cancel_upgrade"] = "Annuller opgraderingen";
    messages["web_products_allready_installed"] =
        "De valgte produkter og komponenter er allerede installeret.";
    messages["web_products_installed_success"] = "Alle ændringer blev anvendt.";
    messages["web_bestwith_outtro"] =
        "Gå tilbage for at ændre versionerne, eller fortsæt med de valgte versioner.";
    messages["web_components_add"] = "Vælg de komponenter, der skal tilføjes";
    messages["web_components_update"] = "Vælg de komponenter, der skal opdateres";
    messages["web_show_only_installed"] = "Vis kun installerede komponenter";
    messages["web_add_components_intro"] =
        "Vælg de komponenter, du vil føje til produktet eller fjerne fra det.";
    messages["web_update_components_intro"] = "Vælg de komponenter, du vil opdatere.";
    messages["web_components_deps_outtro"] = "Vil du fortsætte?";
    messages["web_components_deps_remove_outtro"] =
        "Disse komponenter fjernes også. Vil du fortsætte?";
    messages["web_components_deps_denied_remove_outro"] =
        "Fjern først disse komponenter eksplicit, og prøv derefter igen.";
    messages["web_components_deps_conflict_outro"] = "Skift dine valg for at løse konflikten.";
    messages["web_cancel_modifying"] = "Annuller ændringerne";
    messages["web_cancel_updating"] = "Annuller opdateringen";
    messages["web_install_product_legend2"] = "Installeret";
    messages["web_install_product_legend3"] = "Opdatering tilgængelig";
    // Last of the three states that web_install_product_legend1 announces with "Komponenternes
    // status: ". It has the same wording as web_product_not_installed, but the keys are separate
    // and can be changed independently.
    messages["web_install_product_legend4"] = "Ikke installeret";
    messages["web_components_to_be_installed"] = "Installeres";
    messages["web_components_to_be_removed"] = "Fjernes";
    // For an installed component the choices are this text and "Fjern"; the next two, "Installer
    // ikke" and "Installer", suit one that is not installed yet.
    messages["web_components_dropdown_leave_installed"] = "Behold installeret";
    messages["web_components_dropdown_delete"] = "Fjern";
    messages["web_components_dropdown_do_not_install"] = "Installer ikke";
    messages["web_components_dropdown_to_install"] = "Installer";
    messages["web_components_uninstall_not_supported"] = "Denne komponent kan ikke fjernes";
    messages["web_components_params"] = "Komponentindstillinger";
    messages["web_params_note"] = "Angiv indstillingerne for de valgte komponenter.";
    messages["web_progress_waiting"] = "Venter";
    messages["web_inprogress"] = "I gang";
    messages["web_err_pl_responce"] = "Ugyldigt svar fra backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Sikkerhedskopier dine data, før du fortsætter.";
    messages["web_select_product"] = "Vælg %s";
    messages["web_most_used_components"] = "Installer de mest anvendte komponenter";
    // The markers have no names or numbers, so a translation has to keep the field's name before
    // the limit: "Adgangskode" and 64 give "Værdien af feltet Adgangskode er for lang: højst 64
    // tegn accepteres."
    messages["web_field_too_long"] = "Værdien af feltet %s er for lang: højst %s tegn accepteres.";
    // The unit is written out after the marker, so the inserted value must be a bare number of
    // seconds; "30 s" would give "30 s sekunder".
    messages["web_login_wait"] =
        "For mange mislykkede logins fra dit netværk. Vent %s sekunder, før du prøver igen.";
    messages["web_wizard_refreshing"] =
        "Installationsprogrammet opdaterer sine data. Denne side opdateres automatisk om et øjeblik.";
    messages["web_installation_stopped"] =
        "Installationen blev stoppet efter operatørens ønske, og installationsprogrammet er "
        "afsluttet.";
    messages["web_catalogue_next_try"] = "Næste forsøg sker om %s sekunder.";
    messages["web_catalogue_try_now"] = "Prøv igen nu";
    // The marker for the failure reason is the end of the message, and no full stop is added after
    // it.
    messages["web_catalogue_retrying"] =
        "Installationsprogrammet læser listen over produkter igen. Det seneste forsøg "
        "mislykkedes: %s";
    messages["web_catalogue_change_source"] =
        "Hvis du vil læse den fra en anden kilde eller gennem en anden proxy, skal du ændre "
        "dem på siden Indstillinger.";
    // Applies when the source came from the command line, so the remedy is a restart and not a
    // setting. The option name --source is typed as shown and stays in its original form.
    messages["web_catalogue_restart_with_source"] =
        "Denne kilde blev angivet på kommandolinjen. Hvis du vil bruge en anden, skal du "
        "stoppe installationsprogrammet og starte det igen med en anden --source.";
}
