/*
 * Loads the Norwegian texts of the web wizard into the map passed in, each under the key that the
 * Korean and Malay functions use for the same message. There is no branching and no result to
 * check; after the call the map holds the complete set from this function. Placeholders, tags, the
 * preferences.html target and option names are fixed parts that have to survive a rewording, while
 * the words around them are free. Some sentences are cut into several messages, and their spaces
 * and punctuation are divided among the pieces. Letters such as ø and å are stored as the compiler
 * encodes them.
 */
#include "messages/MessageSets.h"

// Norwegian Bokmal web messages: the texts of the web wizard's pages, placed
// into HTML as they are. In the cancel confirmations a backslash and "n" are
// an escape for the page script, not a line break.
void fill_web_messages_nb_NO(MessageMap& messages) {
    // The name stays in English here and in web_intro2, and other texts use it inside Norwegian
    // sentences, so a change has to reach each of them.
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // Read together with the next two texts this ends in "følge denne lenken." The link word is in
    // the definite form because "denne" comes before it, so the two have to be changed as a pair.
    messages["web_selfupgrade_autorefresh1"] =
        "Denne siden oppdateres automatisk om en liten stund.<br>Hvis du får problemer, kan du "
        "følge denne ";
    messages["web_selfupgrade_autorefresh2"] = "lenken";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Oversikt over produkter:";
    messages["web_product_upgrade_avail"] = "Nyeste tilgjengelige versjon:";
    // The name of the operating system goes into the brackets, on a line set apart by the breaks.
    // The sentence runs on after it, with "tilgjengelige" referring back to the products, so the
    // text has to read well with any name inserted.
    messages["web_releases_no_avail"] =
        "Det finnes ingen produkter for ditt operativsystem<br>( %s ) tilgjengelige<br> fra den "
        "valgte kilden.<br><br>Du kan prøve <a href=\"preferences.html\">å bruke en annen "
        "kilde</a>.<br>";
    // The pieces are joined as they stand. If the first one lost its last space, the page would
    // show "omtilgjengelige".
    messages["web_warn_server"] =
        "Oppdateringsserveren er ikke tilgjengelig for øyeblikket. Derfor kan ingen informasjon om "
        "tilgjengelige og allerede installerte produkter og oppdateringer vises, og ingen "
        "operasjoner kan utføres.";
    // Begins the advice shown for an unreachable server, and the next three texts complete it. The
    // comma comes with the conjunction and the full stop is a message of its own, so neither this
    // text nor the settings text ends in punctuation.
    messages["web_try_reconnect"] = "Prøv å koble til på nytt";
    messages["web_warn_server_or"] = ", eller";
    messages["web_check_settings"] = "kontroller innstillinger for oppdateringsserveren";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "URL til mappen med .inf3-filen ";
    messages["web_local_path"] = "Absolutt bane til .inf3-filen ";
    // Starts with a space and a dash because it explains a mark placed in front of it.
    messages["web_required_preferences"] = " - obligatoriske felt";
    messages["web_select_products"] = "Velg produktene du vil installere eller oppdatere:";
    messages["web_select_installation_types"] = "Velg installasjonstyper for produktene:";
    messages["web_install_version"] = "Installer versjon:";
    messages["web_installation_type"] = "Installasjonstype:";
    messages["web_upgrade_to"] = "Oppdater til:";
    messages["web_bestwith_intro"] =
        "Produktversjonene du valgte, fungerer ikke godt sammen. Vi anbefaler at du velger "
        "produktversjonene slik:";
    // Stands between two product names and brings its own space on each side. For products A and B
    // it gives "A fungerer bedre sammen med B".
    messages["web_works_better"] = " fungerer bedre sammen med ";
    messages["web_instead_of"] = "Du har valgt: ";
    // The page script turns the backslash and "n" into the line break of the dialog, so both
    // characters must reach it unchanged. The texts that use this escape hold no apostrophe here
    // either, as the Korean and Malay files require of theirs. web_install_cancel_confirm has
    // identical wording.
    messages["web_iup_cancel_confirm"] =
        "Produktinstallasjonen ble ikke fullført.\\nVil du avbryte likevel?";
    messages["web_components_intro"] =
        "Velg komponentene du vil installere eller oppdatere. Fjern merket i avmerkingsboksene "
        "for komponentene du ikke vil installere eller oppdatere. Hvis en ny produktversjon "
        "inneholder alternative komponenter, er komponenten som brukes nå, merket med en "
        "stjerne (*).";
    // First of four openings for lists of affected components. Here the listed components are
    // added to the installation, and web_components_deps_outtro asks for consent. The closing
    // texts are in the second block.
    messages["web_components_deps_intro1"] =
        "Installasjon av de valgte komponentene krever at følgende komponenter også "
        "installeres:";
    messages["web_components_deps_remove_intro1"] =
        "Følgende komponenter er avhengige av komponentene du skal fjerne, eller er i konflikt "
        "med komponenter du skal installere:";
    messages["web_components_deps_denied_remove_intro"] =
        "Følgende komponenter er avhengige av komponentene du skal fjerne, eller er i konflikt "
        "med komponenter du skal installere, men kan ikke fjernes implisitt:";
    // Requests that contradict each other cannot be settled by consent, so the partner text
    // web_components_deps_conflict_outro asks for a changed selection and not whether to continue.
    messages["web_components_deps_conflict_intro"] =
        "Forespørsler om installasjon eller fjerning av følgende komponenter er i konflikt med "
        "hverandre:";
    messages["web_install_product_legend1"] = "Status for komponenter: ";
    messages["web_ac_cancel_confirm"] =
        "Tillegg eller fjerning av komponenter ble ikke fullført.\\nAvbryt likevel?";
    messages["web_uc_cancel_confirm"] =
        "Oppdatering av komponentene ble ikke fullført.\\nAvbryt likevel?";
    // The values are found by name, so "av" can stand between them and the total could even come
    // first. For 3 and 10 the result is "(3 av 10 valgt)".
    messages["web_components_group_hint_selected"] = "(#{selected} av #{total} valgt)";
    messages["web_install_cancel_confirm"] =
        "Produktinstallasjonen ble ikke fullført.\\nVil du avbryte likevel?";
    messages["web_progress_caption"] = "Behandlede produkter:";
    messages["web_operations_log"] = "Operasjonslogg:";
    // The limit is fixed in the words, with no placeholder for it. If the time before closing
    // changes, this sentence has to be edited by hand in each language.
    messages["web_progress_inactivity"] =
        "Merk: Vexon Installer lukkes automatisk etter 30 minutter uten aktivitet. I så fall må "
        "du starte Installer på nytt for å fortsette arbeidet.";
    // The reason after the colon sets this apart from the three errors below, and
    // web_err_pl_responce in the second block serves as the form with no reason.
    messages["web_err_pl_responce_no_root"] = "Ugyldig svar fra serverdelen: mangler rotelement.";
    messages["web_err_pl_responce_wrong_root"] = "Ugyldig svar fra serverdelen: feil rotelement.";
    messages["web_err_pl_responce_no_status"] =
        "Ugyldig svar fra serverdelen: statusattributtet mangler.";
    messages["web_err_pl_responce_no_prodname"] =
        "Ugyldig svar fra serverdelen: produktnavnet mangler.";
    // Says that installing an older version on top is no way back. The advice that follows from
    // it, to back up the data first, is in web_downgrade_warning_for_vexon_10_line2, so the two
    // belong together although they are far apart here.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "VIKTIG: Det er ikke mulig å rulle tilbake ved å installere en tidligere versjon av Vexon "
        "over denne oppdateringen. Hvis du prøver det, risikerer du systemfeil og inkonsistente "
        "data.";
    messages["web_customer_feedback"] =
        "Jeg vil hjelpe Vexon med å lage enda bedre produkter ved å sende informasjon om "
        "problemer med installasjon og oppdatering, og om andre problemer hvis de oppstår.";

    // Further texts
    messages["web_intro1"] = "Installer og oppdater Vexon med";
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Språk";
    // The account name root is given literally in brackets, as it is what the user has to type,
    // and so it is not translated.
    messages["web_user_notice"] =
        "Logg på med brukernavnet og passordet til serveradministratoren (root).";
    messages["web_login"] = "Brukernavn";
    messages["web_password"] = "Passord";
    messages["web_submit_user"] = "Logg på";
    messages["web_copyright_notice"] = "Med enerett.";
    messages["web_bad_login"] = "Brukernavnet eller passordet er feil. Prøv igjen.";
    messages["web_wait_note"] = "Vent mens påloggingen din kontrolleres.";
    messages["web_selfupgrade_prepare"] = "Laster ned ny versjon av Vexon Installer ...";
    messages["web_selfupgrade_ready"] = "Den nye versjonen av Vexon Installer er startet.";
    messages["web_short_intro"] = "Velg en operasjon";
    messages["web_short_or_intro"] = "Installer eller oppgrader et produkt";
    messages["web_summary_page"] = "Oversikt";
    messages["web_preferences_page"] = "Innstillinger";
    // Operations are described by a title and a longer explanation under the same key with _rem
    // added. Where there is nothing to do, the key with _none holds the reason.
    messages["web_ins_upg_product"] = "Installer eller oppgrader et produkt";
    messages["web_ins_upg_product_rem"] =
        "Installer et nytt produkt, eller oppgrader et installert produkt til en nyere versjon.";
    messages["web_update_components"] = "Oppdater komponenter";
    messages["web_update_components_rem"] =
        "Installer de nyeste oppdateringene av de installerte komponentene.";
    messages["web_add_components"] = "Legg til komponenter";
    messages["web_add_components_rem"] = "Legg til komponenter i et installert produkt.";
    messages["web_ins_upg_product_none"] =
        "Alle produkter er installert, og ingen nyere versjon tilbys.";
    messages["web_update_components_none"] =
        "De installerte komponentene er oppdatert.";
    messages["web_add_components_none"] =
        "Alle komponentene i de installerte produktene er installert, og ingen kan fjernes.";
    messages["web_operation_needs_product"] =
        "Ingen produkter er installert ennå.";
    messages["web_add_remove_components"] = "Legg til eller fjern komponenter";
    messages["web_add_remove_components_rem"] =
        "Legg til komponenter i et installert produkt, eller fjern komponenter fra det.";
    messages["web_product_update_avail"] = "Oppdateringer er tilgjengelige.";
    // The same words appear in web_install_product_legend4. One describes a product and the other
    // a component state in the legend, so they can be changed separately.
    messages["web_product_not_installed"] = "Ikke installert";
    messages["web_prodversion_details"] = "Versjonsdetaljer";
    messages["web_product_details"] = "Produktdetaljer";
    messages["web_product_version"] = "Versjon";
    messages["web_deckwright_using"] = "Du bruker Vexon Installer.";
    messages["web_terms_conditions"] = "Vilkår og betingelser";
    messages["web_product_source"] = "Produktkilde";
    messages["web_download_from"] = "Last ned fra";
    messages["web_official_server"] = "Offisiell Vexon oppdateringsserver";
    messages["web_mirror_server"] = "Speilserver";
    messages["web_local_media"] = "Lokale medier";
    messages["web_storage_directory"] = "Mappe for nedlastede filer";
    messages["web_proxy_using"] = "Bruk en proxy-server";
    messages["web_proxy_address"] = "Adresse og port til proxy-serveren";
    messages["web_proxy_auth"] = "Proxy-serveren krever autentisering";
    messages["web_installer_settings"] = "Innstillinger for Installer";
    messages["web_interface_language"] = "Språk i grensesnittet";
    messages["web_save_preferences"] = "Lagre";
    messages["web_discard_changes"] = "Forkast endringer";
    messages["web_bad_fields_values"] = "Noen felt har ugyldige verdier. Rett dem og prøv igjen.";
    messages["web_field_locked_by_vendor"] =
        "Denne verdien ble angitt av leverandøren din og kan ikke endres.";
    messages["web_enable_source_edit_hint"] =
        "Aktiver den ved å fjerne alternativet SOURCE fra konfigurasjonsfilen til Vexon Installer.";
    messages["web_source_change_hint"] =
        "Når du endrer kilden, leses listen over tilgjengelige produkter på nytt.";
    messages["web_preview_components"] = "Forhåndsvis komponenter";
    messages["web_continue"] = "Fortsett";
    messages["web_back"] = "Tilbake";
    // The user speaks here and accepts the risk, which is why it is in the first person. The next
    // text tells the user to tick the box, so the two make sense only together.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Jeg forstår risikoen og vil fortsette uten å løse problemene.";
    messages["web_select_checkbox_to_continue"] = "Merk av i avmerkingsboksen for å fortsette.";
    messages["web_cancel_installation"] = "Avbryt installasjon";
    messages["web_cancel_upgrade"] = "Avbryt oppgradering";
    messages["web_products_allready_installed"] =
        "De valgte produktene og komponentene er allerede installert.";
    messages["web_products_installed_success"] = "Alle endringene ble tatt i bruk.";
    messages["web_bestwith_outtro"] =
        "Gå tilbake for å endre versjonene, eller fortsett med versjonene du valgte.";
    messages["web_components_add"] = "Velg komponentene som skal legges til";
    messages["web_components_update"] = "Velg komponentene som skal oppdateres";
    messages["web_show_only_installed"] = "Vis bare installerte komponenter";
    messages["web_add_components_intro"] =
        "Velg komponentene du vil legge til i produktet eller fjerne fra det.";
    messages["web_update_components_intro"] = "Velg komponentene du vil oppdatere.";
    messages["web_components_deps_outtro"] = "Vil du fortsette?";
    // Tells the user that the listed components go too before asking for consent. The next closing
    // text has no question, because its components must first be removed explicitly.
    messages["web_components_deps_remove_outtro"] =
        "Disse komponentene blir også fjernet. Vil du fortsette?";
    messages["web_components_deps_denied_remove_outro"] =
        "Fjern først disse komponentene eksplisitt, og prøv deretter igjen.";
    messages["web_components_deps_conflict_outro"] = "Endre valget ditt for å løse konflikten.";
    messages["web_cancel_modifying"] = "Avbryt endringer";
    messages["web_cancel_updating"] = "Avbryt oppdatering";
    messages["web_install_product_legend2"] = "Installert";
    messages["web_install_product_legend3"] = "Oppdatering tilgjengelig";
    messages["web_install_product_legend4"] = "Ikke installert";
    // This and the next text describe what is going to happen to a component, while the legend
    // texts above describe its present state.
    messages["web_components_to_be_installed"] = "Skal installeres";
    messages["web_components_to_be_removed"] = "Skal fjernes";
    messages["web_components_dropdown_leave_installed"] = "La være installert";
    messages["web_components_dropdown_delete"] = "Fjern";
    messages["web_components_dropdown_do_not_install"] = "Ikke installer";
    messages["web_components_dropdown_to_install"] = "Installer";
    messages["web_components_uninstall_not_supported"] = "Denne komponenten kan ikke fjernes";
    messages["web_components_params"] = "Komponentinnstillinger";
    messages["web_params_note"] = "Angi innstillingene for de valgte komponentene.";
    messages["web_progress_waiting"] = "Venter ...";
    messages["web_inprogress"] = "Pågår...";
    messages["web_err_pl_responce"] = "Ugyldig svar fra serverdelen.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Sikkerhetskopier dataene dine før du fortsetter.";
    messages["web_select_product"] = "Velg %s";
    messages["web_most_used_components"] = "Installer de mest brukte komponentene";
    // The field's name comes first and the limit second. With "Passord" and 64 it reads "Verdien i
    // feltet Passord er for lang: høyst 64 tegn godtas."
    messages["web_field_too_long"] = "Verdien i feltet %s er for lang: høyst %s tegn godtas.";
    // Only the number of seconds is filled in. The plural "sekunder" is fixed, as it is in
    // web_catalogue_next_try.
    messages["web_login_wait"] =
        "For mange mislykkede pålogginger fra nettverket ditt. Vent %s sekunder før du prøver igjen.";
    messages["web_wizard_refreshing"] =
        "Installasjonsprogrammet oppdaterer dataene sine. Denne siden oppdateres automatisk om et øyeblikk.";
    messages["web_installation_stopped"] =
        "Installasjonen ble stoppet etter operatørens ønske, og installasjonsprogrammet er "
        "avsluttet.";
    // Begins the group about rereading the product list: the wait until the next attempt, the
    // label for trying at once, the attempt under way with the last failure, and two hints on
    // using another source.
    messages["web_catalogue_next_try"] = "Neste forsøk er om %s sekunder.";
    messages["web_catalogue_try_now"] = "Prøv igjen nå";
    // The placeholder is a literal of its own after the colon and takes the reason for the last
    // failure. The space before it is at the end of the previous piece.
    messages["web_catalogue_retrying"] =
        "Installasjonsprogrammet leser produktlisten på nytt. Det siste forsøket mislyktes: "
        "%s";
    // "Innstillinger" is the title from web_preferences_page and must match it. This hint suits a
    // source that can be edited there; the next one is for a source given on the command line,
    // which is replaced by restarting with another --source.
    messages["web_catalogue_change_source"] =
        "Hvis du vil lese den fra en annen kilde eller gjennom en annen proxy, endrer du dem "
        "på siden Innstillinger.";
    messages["web_catalogue_restart_with_source"] =
        "Denne kilden ble angitt på kommandolinjen. Hvis du vil bruke en annen, stopper du "
        "installasjonsprogrammet og starter det på nytt med en annen --source.";
}
