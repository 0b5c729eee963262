/*
 * Fills the caller's message map with the Dutch wording of the web wizard, one fixed text per key.
 * The function runs straight through without reading the map or any other state, so calling it
 * twice gives the same entries. Some texts are finished sentences, others are fragments that a
 * page joins around links, names or lists, and some carry placeholders that must be replaced
 * before display. The Polish filler uses the same set of keys, so a key added, renamed or dropped
 * here needs the same change there.
 */
#include "messages/MessageSets.h"

// Dutch web messages: the texts of the web wizard's pages, placed into HTML
// as they are. In the cancel confirmations a backslash and "n" are an escape
// for the page script, not a line break.
void fill_web_messages_nl_NL(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // First of three pieces that read as one sentence, "... volg dan deze link.", with
    // web_selfupgrade_autorefresh2 as the link's words and web_selfupgrade_autorefresh3 as the
    // period after it. The space after "deze" keeps it apart from the link. The compiler joins
    // neighbouring literals with nothing between them, so wherever a text is wrapped, the space at
    // the break ("problemen " and "ondervindt") has to stay inside one of the quotes.
    messages["web_selfupgrade_autorefresh1"] =
        "Deze pagina wordt over enkele ogenblikken automatisch vernieuwd.<br>Als u problemen "
        "ondervindt, volg dan deze ";
    messages["web_selfupgrade_autorefresh2"] = "link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Overzicht van producten:";
    messages["web_product_upgrade_avail"] = "Nieuwste beschikbare versie:";
    // The %s takes the name of the operating system, and the spaces inside the brackets are part
    // of the text, giving for example "( Linux x86_64 )". Since the string goes into the page as
    // markup, the anchor works as a real link: preferences.html is a page address and stays
    // untranslated, while "andere bron" is wording and may change. The backslashes only protect
    // the quotes from C++ and do not reach the page.
    messages["web_releases_no_avail"] =
        "Er zijn geen producten voor uw besturingssysteem<br>( %s ) beschikbaar<br> vanaf de "
        "geselecteerde bron.<br><br>U kunt proberen om een <a href=\"preferences.html\">andere "
        "bron</a> te gebruiken.<br>";
    messages["web_warn_server"] =
        "De updateserver is momenteel niet bereikbaar. Daarom kan geen informatie over "
        "beschikbare en reeds geïnstalleerde producten en updates worden getoond en kunnen geen "
        "bewerkingen worden uitgevoerd.";
    // With the three fragments after it, this makes "Opnieuw verbinding maken, of controleer de
    // instellingen van de updateserver.", which is why web_check_settings starts in lower case.
    // The comma belongs to web_warn_server_or, and no fragment holds a space after "of".
    messages["web_try_reconnect"] = "Opnieuw verbinding maken";
    messages["web_warn_server_or"] = ", of";
    messages["web_check_settings"] = "controleer de instellingen van de updateserver";
    messages["web_warn_server_end"] = ".";
    // The two source labels ask for different things: this one for the address of the directory
    // that contains the .inf3 file, web_local_path for the absolute path to the .inf3 file itself.
    // The trailing space in both separates the label from what comes next.
    messages["web_mirror_url"] = "URL naar de map met het .inf3-bestand ";
    messages["web_local_path"] = "Absoluut zoekpad naar het .inf3-bestand ";
    messages["web_required_preferences"] = " - verplichte velden";
    messages["web_select_products"] = "Selecteer de producten die u wilt installeren of bijwerken:";
    messages["web_select_installation_types"] = "Selecteer installatietypen voor de producten:";
    messages["web_install_version"] = "Versie installeren:";
    messages["web_installation_type"] = "Installatietype:";
    messages["web_upgrade_to"] = "Bijwerken naar:";
    messages["web_bestwith_intro"] =
        "De productversies die u hebt geselecteerd, werken niet goed samen. Wij raden u aan de "
        "productversies als volgt te selecteren:";
    // Stands between two product versions, as in "A 2.0 werkt beter met B 3.1", so both outer
    // spaces are needed. The advice opens with web_bestwith_intro, uses web_instead_of to show the
    // user's own choice, and closes with web_bestwith_outtro, which offers going back or carrying
    // on.
    messages["web_works_better"] = " werkt beter met ";
    messages["web_instead_of"] = "U hebt geselecteerd: ";
    // The source has two backslashes so that the stored text holds a backslash and an "n" as two
    // characters, which the script then reads as a line break. With a single backslash, a real
    // line break would land inside the script's quoted string, and a JavaScript string in ordinary
    // quotes may not span lines. web_install_cancel_confirm repeats this sentence under its own
    // key, so a change of wording has to be made in both.
    messages["web_iup_cancel_confirm"] =
        "Installatie van product is niet afgerond.\\nWilt u toch annuleren?";
    messages["web_components_intro"] =
        "Selecteer de componenten die u wilt installeren of bijwerken. Schakel de selectievakjes "
        "uit van de componenten die u niet wilt installeren of bijwerken. Als een nieuwe "
        "productversie alternatieve componenten bevat, is de component die momenteel wordt "
        "gebruikt, gemarkeerd met een sterretje (*).";
    // The dependency texts come in pairs around a list of components. An intro ending in a colon
    // precedes the list, and a closing text follows it: web_components_deps_outtro here, and
    // web_components_deps_remove_outtro for the removal intro below. The closing keys are spelled
    // partly with "outtro" and partly with "outro", so take each key exactly as written.
    messages["web_components_deps_intro1"] =
        "Voor de installatie van de geselecteerde componenten moeten ook de volgende componenten "
        "worden geïnstalleerd:";
    messages["web_components_deps_remove_intro1"] =
        "De volgende componenten zijn afhankelijk van de componenten die u gaat verwijderen, of "
        "conflicteren met componenten die u gaat installeren:";
    // Differs from the removal intro above in its last clause: these components cannot be removed
    // implicitly. Its closing text, web_components_deps_denied_remove_outro, therefore asks for an
    // explicit removal first instead of asking whether to continue.
    messages["web_components_deps_denied_remove_intro"] =
        "De volgende componenten zijn afhankelijk van de componenten die u gaat verwijderen, of "
        "conflicteren met componenten die u gaat installeren, maar kunnen niet impliciet worden "
        "verwijderd:";
    messages["web_components_deps_conflict_intro"] =
        "Verzoeken om installatie of verwijdering van de volgende componenten zijn met elkaar in "
        "conflict:";
    // Heading of the status legend, whose entries are web_install_product_legend2 to
    // web_install_product_legend4 further down: installed, update available and not installed.
    messages["web_install_product_legend1"] = "Status van componenten: ";
    messages["web_ac_cancel_confirm"] =
        "Het toevoegen of verwijderen van componenten is niet voltooid.\\nToch annuleren?";
    messages["web_uc_cancel_confirm"] =
        "Het bijwerken van componenten is niet voltooid.\\nToch annuleren?";
    // Uses named #{...} placeholders instead of %s, so values are matched by name and a
    // translation may reorder them. With selected = 3 and total = 8 it reads "(3 van 8
    // geselecteerd)". The words inside the braces are identifiers and must not be translated.
    messages["web_components_group_hint_selected"] = "(#{selected} van #{total} geselecteerd)";
    messages["web_install_cancel_confirm"] =
        "Installatie van product is niet afgerond.\\nWilt u toch annuleren?";
    messages["web_progress_caption"] = "Verwerkte producten:";
    messages["web_operations_log"] = "Logboek van bewerkingen:";
    // The 30 minutes are written into the text, not filled in, so they have to be changed here by
    // hand whenever the idle limit itself changes.
    messages["web_progress_inactivity"] =
        "Opmerking: Vexon Installer wordt automatisch afgesloten na 30 minuten van inactiviteit. "
        "In dat geval moet u Vexon Installer opnieuw opstarten om ermee te kunnen blijven "
        "werken.";
    // Four specific complaints about a reply, in the order root element missing, root element
    // wrong, status attribute missing, product name missing. web_err_pl_responce is the general
    // form, without a cause.
    messages["web_err_pl_responce_no_root"] = "Onjuist antwoord van de backend: geen hoofdelement.";
    messages["web_err_pl_responce_wrong_root"] =
        "Onjuist antwoord van de backend: verkeerd hoofdelement.";
    messages["web_err_pl_responce_no_status"] =
        "Onjuist antwoord van de backend: het statuskenmerk ontbreekt.";
    messages["web_err_pl_responce_no_prodname"] =
        "Onjuist antwoord van de backend: de productnaam ontbreekt.";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "BELANGRIJK: Het is niet mogelijk terug te keren door een eerdere versie van Vexon over "
        "deze update te installeren. Als u dit toch probeert, loopt u het risico op "
        "systeemstoringen en inconsistente gegevens.";
    messages["web_customer_feedback"] =
        "Ik wil Vexon helpen nog betere producten te maken door informatie te verzenden over "
        "problemen bij installatie en updates, en over andere problemen als die zich voordoen.";

    // Further texts
    messages["web_intro1"] = "Vexon installeren en bijwerken met";
    // Completes web_intro1, which ends in "met" and has no sense without this name after it.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Taal";
    messages["web_user_notice"] =
        "Meld u aan met de gebruikersnaam en het wachtwoord van de serverbeheerder (root).";
    messages["web_login"] = "Gebruikersnaam";
    messages["web_password"] = "Wachtwoord";
    messages["web_submit_user"] = "Aanmelden";
    messages["web_copyright_notice"] = "Alle rechten voorbehouden.";
    messages["web_bad_login"] =
        "De gebruikersnaam of het wachtwoord is onjuist. Probeer het opnieuw.";
    messages["web_wait_note"] = "Een ogenblik geduld, uw aanmelding wordt gecontroleerd...";
    messages["web_selfupgrade_prepare"] = "Nieuwe versie van Vexon Installer downloaden…";
    messages["web_selfupgrade_ready"] = "De nieuwe versie van Vexon Installer is gestart.";
    messages["web_short_intro"] = "Selecteer een bewerking";
    messages["web_short_or_intro"] = "Een product installeren of upgraden";
    messages["web_summary_page"] = "Overzicht";
    messages["web_preferences_page"] = "Voorkeuren";
    messages["web_ins_upg_product"] = "Een product installeren of upgraden";
    messages["web_ins_upg_product_rem"] =
        "Een nieuw product installeren, of een upgrade van een geïnstalleerd product naar een "
        "nieuwere versie uitvoeren.";
    messages["web_update_components"] = "Componenten bijwerken";
    messages["web_update_components_rem"] =
        "De nieuwste updates van de geïnstalleerde componenten installeren.";
    messages["web_add_components"] = "Componenten toevoegen";
    messages["web_add_components_rem"] = "Componenten toevoegen aan een geïnstalleerd product.";
    // The three "_none" texts give the reason why an operation has nothing to offer.
    // web_operation_needs_product covers the earlier case in which no product is installed at all.
    messages["web_ins_upg_product_none"] =
        "Alle producten zijn geïnstalleerd en er wordt geen nieuwere versie aangeboden.";
    messages["web_update_components_none"] =
        "De geïnstalleerde componenten zijn up-to-date.";
    // Makes two claims, that nothing is left to add and that nothing can be removed. It is true
    // only when both hold, so one removable component is enough to make it the wrong text.
    messages["web_add_components_none"] =
        "Alle componenten van de geïnstalleerde producten zijn geïnstalleerd en geen enkele kan worden verwijderd.";
    messages["web_operation_needs_product"] =
        "Er is nog geen product geïnstalleerd.";
    messages["web_add_remove_components"] = "Componenten toevoegen of verwijderen";
    messages["web_add_remove_components_rem"] =
        "Componenten toevoegen aan een geïnstalleerd product, of er componenten uit verwijderen.";
    messages["web_product_update_avail"] = "Er zijn updates beschikbaar.";
    messages["web_product_not_installed"] = "Niet geïnstalleerd";
    messages["web_prodversion_details"] = "Version details";
    messages["web_product_details"] = "Productdetails";
    messages["web_product_version"] = "Versie";
    messages["web_deckwright_using"] = "U gebruikt de Vexon Installer.";
    messages["web_terms_conditions"] = "Voorwaarden";
    messages["web_product_source"] = "Productbron";
    messages["web_download_from"] = "Downloaden vanaf";
    messages["web_official_server"] = "Officiële updateserver van Vexon";
    messages["web_mirror_server"] = "Mirrorserver";
    messages["web_local_media"] = "Lokale media";
    messages["web_storage_directory"] = "Map voor gedownloade bestanden";
    messages["web_proxy_using"] = "Een proxyserver gebruiken";
    messages["web_proxy_address"] = "Adres en poort van de proxyserver";
    messages["web_proxy_auth"] = "De proxyserver vereist verificatie";
    messages["web_installer_settings"] = "Instellingen van de installer";
    messages["web_interface_language"] = "Taal van de interface";
    messages["web_save_preferences"] = "Opslaan";
    messages["web_discard_changes"] = "Wijzigingen negeren";
    messages["web_bad_fields_values"] =
        "Sommige velden bevatten onjuiste waarden. Corrigeer ze en probeer het opnieuw.";
    messages["web_field_locked_by_vendor"] =
        "Deze waarde is ingesteld door uw provider en kan niet worden gewijzigd.";
    // SOURCE is the literal name of an option in the configuration file. Translating it would send
    // the user looking for an entry that does not exist.
    messages["web_enable_source_edit_hint"] =
        "Schakel deze in door de optie SOURCE te verwijderen uit het configuratiebestand van de "
        "Vexon Installer.";
    messages["web_source_change_hint"] =
        "Wanneer u de bron wijzigt, wordt de lijst met beschikbare producten opnieuw gelezen.";
    messages["web_preview_components"] = "Preview van componenten";
    messages["web_continue"] = "Doorgaan";
    messages["web_back"] = "Terug";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Ik begrijp de risico's en wil doorgaan zonder de problemen op te lossen.";
    messages["web_select_checkbox_to_continue"] = "Schakel het selectievakje in om door te gaan.";
    messages["web_cancel_installation"] = "Installatie annuleren";
    messages["web_cancel_upgrade"] = "Upgrade annuleren";
    messages["web_products_allready_installed"] =
        "De geselecteerde producten en componenten zijn al geïnstalleerd.";
    // Speaks of changes, not of installed products, so it also fits a run that only removed or
    // updated components.
    messages["web_products_installed_success"] = "Alle wijzigingen zijn toegepast.";
    messages["web_bestwith_outtro"] =
        "Ga terug om de versies te wijzigen, of ga door met de versies die u hebt geselecteerd.";
    messages["web_components_add"] = "Selecteer de componenten die u wilt toevoegen";
    messages["web_components_update"] = "Selecteer de componenten die u wilt bijwerken";
    messages["web_show_only_installed"] = "Alleen geïnstalleerde componenten tonen";
    messages["web_add_components_intro"] =
        "Selecteer de componenten die u aan het product wilt toevoegen of eruit wilt verwijderen.";
    messages["web_update_components_intro"] = "Selecteer de componenten die u wilt bijwerken.";
    messages["web_components_deps_outtro"] = "Wilt u doorgaan?";
    messages["web_components_deps_remove_outtro"] =
        "Deze componenten worden ook verwijderd. Wilt u doorgaan?";
    messages["web_components_deps_denied_remove_outro"] =
        "Verwijder deze componenten eerst expliciet en probeer het dan opnieuw.";
    messages["web_components_deps_conflict_outro"] =
        "Wijzig uw selectie om het conflict op te lossen.";
    messages["web_cancel_modifying"] = "Wijzigingen annuleren";
    messages["web_cancel_updating"] = "Update annuleren";
    messages["web_install_product_legend2"] = "Geïnstalleerd";
    messages["web_install_product_legend3"] = "Update beschikbaar";
    messages["web_install_product_legend4"] = "Niet geïnstalleerd";
    messages["web_components_to_be_installed"] = "Wordt geïnstalleerd";
    messages["web_components_to_be_removed"] = "Wordt verwijderd";
    // Four choices in two pairs: keep or remove for a component that is already installed, skip or
    // install for one that is not.
    messages["web_components_dropdown_leave_installed"] = "Geïnstalleerd laten";
    messages["web_components_dropdown_delete"] = "Verwijderen";
    messages["web_components_dropdown_do_not_install"] = "Niet installeren";
    messages["web_components_dropdown_to_install"] = "Installeren";
    messages["web_components_uninstall_not_supported"] =
        "Deze component kan niet worden verwijderd";
    messages["web_components_params"] = "Componentinstellingen";
    messages["web_params_note"] = "Geef de instellingen van de geselecteerde componenten op.";
    messages["web_progress_waiting"] = "Wachten";
    messages["web_inprogress"] = "Bezig";
    messages["web_err_pl_responce"] = "Onjuist antwoord van de backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Maak een back-up van uw gegevens voordat u doorgaat.";
    // Dutch puts the name before the verb, which is why the name is a placeholder and not
    // something appended to a fixed label.
    messages["web_select_product"] = "%s selecteren";
    messages["web_most_used_components"] = "De meest gebruikte componenten installeren";
    // Two placeholders filled by position: first the field's name, then the largest length
    // allowed. For a field "Poort" with a limit of 5 it reads "De waarde van het veld Poort is te
    // lang: er worden maximaal 5 tekens geaccepteerd." Swapping them in a rewording would swap the
    // values, and the limit is a %s as well, not a %d.
    messages["web_field_too_long"] =
        "De waarde van het veld %s is te lang: er worden maximaal %s tekens geaccepteerd.";
    messages["web_login_wait"] =
        "Te veel mislukte aanmeldingen vanaf uw netwerk. Wacht %s seconden voordat u het opnieuw probeert.";
    messages["web_wizard_refreshing"] =
        "Het installatieprogramma vernieuwt zijn gegevens. Deze pagina wordt zo meteen automatisch vernieuwd.";
    messages["web_installation_stopped"] =
        "De installatie is op verzoek van de beheerder gestopt en het installatieprogramma is "
        "beëindigd.";
    // The four catalogue texts after this one belong to the same situation, a product list that
    // could not be read: a way to retry at once, the state of the retrying, and two alternative
    // remedies.
    messages["web_catalogue_next_try"] = "De volgende poging is over %s seconden.";
    messages["web_catalogue_try_now"] = "Nu opnieuw proberen";
    messages["web_catalogue_retrying"] =
        "Het installatieprogramma leest de productlijst opnieuw. De laatste poging is "
        "mislukt: %s";
    // Cites the page title stored under web_preferences_page, so renaming that page means editing
    // this sentence too.
    messages["web_catalogue_change_source"] =
        "Wijzig de bron of de proxy op de pagina Voorkeuren om de lijst van een andere bron "
        "of via een andere proxy te lezen.";
    // The counterpart for a source given on the command line, where the remedy is a restart and
    // not the preferences page. --source is typed literally and stays as it is.
    messages["web_catalogue_restart_with_source"] =
        "Deze bron is op de opdrachtregel opgegeven. Als u een andere wilt gebruiken, stopt u "
        "het installatieprogramma en start u het opnieuw met een andere --source.";
}
