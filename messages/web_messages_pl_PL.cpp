/*
 * Stores the Polish wording of the web wizard in the map it is given, under the same keys as the
 * Dutch filler. Every entry is a constant assigned once, with no branch or lookup, so the order of
 * the lines has no effect on the result and follows the Dutch file only to make comparison easy.
 * Placeholders, markup, link targets and option names are a contract with the code that shows the
 * texts and must survive a translation unchanged, while the words around them may move freely. The
 * Polish letters sit directly in the literals, so the encoding in which the source is saved
 * decides which bytes reach the page.
 */
#include "messages/MessageSets.h"

// Polish web messages: the texts of the web wizard's pages, placed into HTML
// as they are. In the cancel confirmations a backslash and "n" are an escape
// for the page script, not a line break.
void fill_web_messages_pl_PL(MessageMap& messages) {
    messages["web_caption"] = "Instalator Vexona";
    messages["web_copyright"] = "2026 Trelmax.";
    // Read together with the next two entries: "... kliknij ten Link." The closing space keeps
    // "ten" off the link text, and the period is an entry of its own so that it stays outside the
    // link.
    messages["web_selfupgrade_autorefresh1"] =
        "Ta strona za chwilę odświeży się automatycznie.<br>Jeśli wystąpią problemy, kliknij ten ";
    messages["web_selfupgrade_autorefresh2"] = "Link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Podsumowanie produktów:";
    messages["web_product_upgrade_avail"] = "Najnowsza dostępna wersja:";
    // One %s, for the operating system, must remain in the text. The br tags set the layout, so
    // the brackets with the system's name get a line to themselves, for example "( Linux x86_64
    // )". In the anchor only the words between the tags are open to translation, not the file
    // name.
    messages["web_releases_no_avail"] =
        "Brak dostępnych produktów dla twojego systemu operacyjnego<br>( %s )<br> z wybranego "
        "źródła.<br><br>Możesz spróbować <a href=\"preferences.html\">używając innego "
        "źródła.</a>.<br>";
    // This paragraph explains the outage, and the four entries after it form the advice that goes
    // with it: "Spróbuj połączyć się ponownie, lub sprawdź ustawienia serwera aktualizacji." They
    // are separate so that the two actions can each be a link, and the piece with "lub" brings its
    // own comma.
    messages["web_warn_server"] =
        "Serwer aktualizacji jest w tej chwili niedostępny. Dlatego nie można wyświetlić "
        "informacji o dostępnych i już zainstalowanych produktach ani o aktualizacjach, a także "
        "nie można wykonywać żadnych operacji.";
    messages["web_try_reconnect"] = "Spróbuj połączyć się ponownie";
    messages["web_warn_server_or"] = ", lub";
    messages["web_check_settings"] = "sprawdź ustawienia serwera aktualizacji";
    messages["web_warn_server_end"] = ".";
    // Asks for the address of the directory ("katalogu") holding the .inf3 file, while
    // web_local_path asks for the path of the file itself. Keep that difference in any rewording,
    // because a user will enter exactly what the label names.
    messages["web_mirror_url"] = "URL katalogu z plikiem .inf3 ";
    messages["web_local_path"] = "Ścieżka bezwzględna do pliku .inf3 ";
    messages["web_required_preferences"] = " - pola wymagane";
    messages["web_select_products"] =
        "Wybierz produkty, które chcesz zainstalować lub zaktualizować:";
    messages["web_select_installation_types"] = "Wybierz typy instalacji produktów:";
    messages["web_install_version"] = "Zainstaluj wersję:";
    messages["web_installation_type"] = "Typ instalacji:";
    messages["web_upgrade_to"] = "Zaktualizuj do:";
    messages["web_bestwith_intro"] =
        "Wybrane wersje produktów nie współpracują dobrze ze sobą. Zalecamy wybranie "
        "następujących wersji produktów:";
    // Goes between two names that are inserted unchanged, so the spaces at both ends are the only
    // thing separating them from the verb and the preposition.
    messages["web_works_better"] = " pracuje lepiej z ";
    messages["web_instead_of"] = "Wybrałeś: ";
    // The same question is stored again under web_install_cancel_confirm. Each key is read on its
    // own, so editing one leaves the other with the old wording.
    messages["web_iup_cancel_confirm"] =
        "Instalacja produktu nie została zakończona. Anulować pomimo to?";
    messages["web_components_intro"] =
        "Wybierz komponenty, które chcesz zainstalować lub zaktualizować. Usuń zaznaczenie pól "
        "wyboru przy komponentach, których nie chcesz instalować ani aktualizować. Jeśli nowa "
        "wersja produktu zawiera komponenty alternatywne, obecnie używany komponent jest "
        "oznaczony gwiazdką (*).";
    // Ends in a colon because a list of components follows, after which web_components_deps_outtro
    // asks whether to go on. The two removal intros and the conflict intro below are built in the
    // same way, each with its own closing text further down.
    messages["web_components_deps_intro1"] =
        "Instalacja wybranych komponentów wymaga zainstalowania także następujących komponentów:";
    messages["web_components_deps_remove_intro1"] =
        "Następujące komponenty zależą od komponentów, które zamierzasz usunąć, lub są "
        "w konflikcie z komponentami, które zamierzasz zainstalować:";
    // For dependants that are not removed along with the rest. The closing text that belongs here,
    // web_components_deps_denied_remove_outro, tells the user to remove them directly and try
    // again, whereas web_components_deps_remove_outtro announces that they will go too.
    messages["web_components_deps_denied_remove_intro"] =
        "Następujące komponenty zależą od komponentów, które zamierzasz usunąć, lub są "
        "w konflikcie z komponentami, które zamierzasz zainstalować, ale nie można ich usunąć "
        "pośrednio:";
    messages["web_components_deps_conflict_intro"] =
        "Żądania instalacji lub usunięcia następujących komponentów są ze sobą sprzeczne:";
    messages["web_install_product_legend1"] = "Stan komponentów: ";
    // The doubled backslash leaves the two characters backslash and "n" in the map, and the break
    // appears only when the script evaluates its string. A quote mark of the kind that encloses
    // that string would end it early, so mind the quotes when rewording the confirmations.
    messages["web_ac_cancel_confirm"] =
        "Dodanie lub usunięcie komponentów nie została zakończona.\\nAnulować mimo to?";
    messages["web_uc_cancel_confirm"] =
        "Aktualizacja komponentów nie została zakończona.\\nAnulować mimo to?";
    // The names in #{...} are replaced by value: selected = 2 and total = 7 give "(2 z 7
    // wybranych)". They are matched as written, so a translated name would no longer be found.
    messages["web_components_group_hint_selected"] = "(#{selected} z #{total} wybranych)";
    messages["web_install_cancel_confirm"] =
        "Instalacja produktu nie została zakończona. Anulować pomimo to?";
    messages["web_progress_caption"] = "Przetworzone produkty:";
    messages["web_operations_log"] = "Log operacji:";
    // States the idle limit of 30 minutes as plain wording. Nothing ties the figure to a setting,
    // so this text and the Dutch one both need editing if the limit is changed.
    messages["web_progress_inactivity"] =
        "Uwaga: Instalator Vexon zamyka się automatycznie po 30 minutach bezczynności. W takim "
        "przypadku, aby kontynuować pracę z instalatorem, trzeba uruchomić go ponownie.";
    // The part before the colon is shared by the four specific errors and is also the whole of
    // web_err_pl_responce, the version without a cause. Keep them alike, so that users recognise
    // them as one kind of failure.
    messages["web_err_pl_responce_no_root"] =
        "Nieprawidłowa odpowiedź procesu instalatora: brak elementu głównego.";
    messages["web_err_pl_responce_wrong_root"] =
        "Nieprawidłowa odpowiedź procesu instalatora: niewłaściwy element główny.";
    messages["web_err_pl_responce_no_status"] =
        "Nieprawidłowa odpowiedź procesu instalatora: brak atrybutu stanu.";
    messages["web_err_pl_responce_no_prodname"] =
        "Nieprawidłowa odpowiedź procesu instalatora: brak nazwy produktu.";
    // First half of a two-part warning. It says that the update cannot be undone by installing an
    // older version over it, and web_downgrade_warning_for_vexon_10_line2 adds the advice to make
    // a backup first, which is of use only before the user continues.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "WAŻNE: Tej aktualizacji nie można wycofać, instalując na niej wcześniejszą wersję "
        "Vexonu. Próba takiej operacji grozi awariami systemu i niespójnością danych.";
    messages["web_customer_feedback"] =
        "Chcę pomóc w ulepszaniu produktów Vexon, wysyłając informacje "
        "o problemach z instalacją i aktualizacją oraz o innych problemach, jeśli wystąpią.";

    // Further texts
    messages["web_intro1"] = "Zainstaluj i zaktualizuj Vexon";
    // Can stand by itself, because web_intro1 is already a complete phrase in Polish, while its
    // Dutch counterpart ends in a preposition and needs this entry.
    messages["web_intro2"] = "Instalator Vexona";
    messages["web_language"] = "Język";
    messages["web_user_notice"] =
        "Zaloguj się nazwą użytkownika i hasłem administratora serwera (root).";
    messages["web_login"] = "Nazwa użytkownika";
    messages["web_password"] = "Hasło";
    messages["web_submit_user"] = "Zaloguj";
    messages["web_copyright_notice"] = "Wszelkie prawa zastrzeżone.";
    messages["web_bad_login"] = "Nieprawidłowa nazwa użytkownika lub hasło. Spróbuj ponownie.";
    messages["web_wait_note"] = "Poczekaj, trwa sprawdzanie danych logowania.";
    messages["web_selfupgrade_prepare"] = "Pobieranie nowej wersji Instalatora Vexon...";
    messages["web_selfupgrade_ready"] = "Zaktualizowano Vexon Installer.";
    messages["web_short_intro"] = "Wybierz operację";
    messages["web_short_or_intro"] = "Zainstaluj lub podnieś wersję produktu";
    messages["web_summary_page"] = "Podsumowanie";
    messages["web_preferences_page"] = "Preferencje";
    messages["web_ins_upg_product"] = "Zainstaluj lub podnieś wersję produktu";
    messages["web_ins_upg_product_rem"] =
        "Zainstaluj nowy produkt lub podnieś zainstalowany produkt do nowszej wersji.";
    messages["web_update_components"] = "Zaktualizuj komponenty";
    messages["web_update_components_rem"] =
        "Zainstaluj najnowsze aktualizacje zainstalowanych komponentów.";
    messages["web_add_components"] = "Dodaj komponenty";
    messages["web_add_components_rem"] = "Dodaj komponenty do zainstalowanego produktu.";
    messages["web_ins_upg_product_none"] =
        "Wszystkie produkty są zainstalowane i nie jest dostępna nowsza wersja.";
    messages["web_update_components_none"] =
        "Zainstalowane komponenty są aktualne.";
    // Covers adding and removing at once: every component is installed and none of them can be
    // removed. If only one half is true, the sentence misinforms the user.
    messages["web_add_components_none"] =
        "Wszystkie komponenty zainstalowanych produktów są zainstalowane i żadnego nie można usunąć.";
    messages["web_operation_needs_product"] =
        "Nie zainstalowano jeszcze żadnego produktu.";
    messages["web_add_remove_components"] = "Dodaj lub usuń komponenty";
    messages["web_add_remove_components_rem"] =
        "Dodaj komponenty do zainstalowanego produktu lub usuń z niego komponenty.";
    messages["web_product_update_avail"] = "Dostępne są aktualizacje.";
    messages["web_product_not_installed"] = "Nie zainstalowano";
    messages["web_prodversion_details"] = "Szczegóły wersji";
    messages["web_product_details"] = "Szczegóły produktu";
    messages["web_product_version"] = "Wersja";
    messages["web_deckwright_using"] = "Używasz Instalatora Vexon.";
    messages["web_terms_conditions"] = "Warunki korzystania";
    messages["web_product_source"] = "Wybór źródła produktów";
    messages["web_download_from"] = "Pobierz z";
    messages["web_official_server"] = "Oficjalny serwer aktualizacji Vexon";
    messages["web_mirror_server"] = "Serwer lustrzany";
    messages["web_local_media"] = "Nośnik lokalny";
    messages["web_storage_directory"] = "Katalog na pobrane pliki";
    messages["web_proxy_using"] = "Użyj serwera proxy";
    messages["web_proxy_address"] = "Adres i port serwera proxy";
    messages["web_proxy_auth"] = "Serwer proxy wymaga uwierzytelnienia";
    messages["web_installer_settings"] = "Ustawienia instalatora";
    messages["web_interface_language"] = "Język interfejsu";
    messages["web_save_preferences"] = "Zapisz";
    messages["web_discard_changes"] = "Odrzuć zmiany";
    messages["web_bad_fields_values"] =
        "Niektóre pola mają nieprawidłowe wartości. Popraw je i spróbuj ponownie.";
    messages["web_field_locked_by_vendor"] =
        "Tę wartość ustawił dostawca usług i nie można jej zmienić.";
    // SOURCE is the option's name in the configuration file and is quoted as it stands. The entry
    // above explains a different lock, a value set by the service provider, which the user cannot
    // lift.
    messages["web_enable_source_edit_hint"] =
        "Włącz usuwając opcję SOURCE z pliku konfiguracji Vexon Installera.";
    messages["web_source_change_hint"] =
        "Po zmianie źródła lista dostępnych produktów zostanie odczytana ponownie.";
    messages["web_preview_components"] = "Podgląd komponentów";
    messages["web_continue"] = "Dalej";
    messages["web_back"] = "Wstecz";
    // Wording of the consent that the user ticks to go on with known problems.
    // web_select_checkbox_to_continue is the prompt to tick it, so the two should keep describing
    // the same step.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Rozumiem ryzyko i chcę kontynuować bez rozwiązania problemów.";
    messages["web_select_checkbox_to_continue"] = "Zaznacz pole wyboru, aby kontynuować.";
    messages["web_cancel_installation"] = "Anuluj instalację";
    messages["web_cancel_upgrade"] = "Anuluj podnoszenie wersji";
    messages["web_products_allready_installed"] =
        "Wybrane produkty i komponenty są już zainstalowane.";
    messages["web_products_installed_success"] = "Wszystkie zmiany zostały pomyślnie zastosowane.";
    messages["web_bestwith_outtro"] =
        "Wróć, aby zmienić wersje, lub kontynuuj z wybranymi wersjami.";
    messages["web_components_add"] = "Wybierz komponenty do dodania";
    messages["web_components_update"] = "Wybierz komponenty do aktualizacji";
    messages["web_show_only_installed"] = "Pokaż tylko zainstalowane komponenty";
    messages["web_add_components_intro"] =
        "Wybierz komponenty, które chcesz dodać do produktu lub z niego usunąć.";
    messages["web_update_components_intro"] = "Wybierz komponenty, które chcesz zaktualizować.";
    messages["web_components_deps_outtro"] = "Czy chcesz kontynuować?";
    messages["web_components_deps_remove_outtro"] =
        "Te komponenty również zostaną usunięte. Czy chcesz kontynuować?";
    messages["web_components_deps_denied_remove_outro"] =
        "Najpierw usuń te komponenty bezpośrednio, a potem spróbuj ponownie.";
    messages["web_components_deps_conflict_outro"] = "Zmień swój wybór, aby rozwiązać konflikt.";
    messages["web_cancel_modifying"] = "Anuluj zmiany";
    messages["web_cancel_updating"] = "Anuluj aktualizację";
    messages["web_install_product_legend2"] = "Zainstalowany";
    messages["web_install_product_legend3"] = "Dostępna aktualizacja";
    messages["web_install_product_legend4"] = "Niezainstalowany";
    messages["web_components_to_be_installed"] = "Do zainstalowania";
    messages["web_components_to_be_removed"] = "Do usunięcia";
    // Leave or remove applies to a component that is present, and the next two choices to one that
    // is absent. Offering a choice from the wrong pair would contradict the component's state.
    messages["web_components_dropdown_leave_installed"] = "Pozostaw zainstalowany";
    messages["web_components_dropdown_delete"] = "Usuń";
    messages["web_components_dropdown_do_not_install"] = "Nie instaluj";
    messages["web_components_dropdown_to_install"] = "Zainstaluj";
    messages["web_components_uninstall_not_supported"] = "Tego komponentu nie można usunąć";
    messages["web_components_params"] = "Ustawienia komponentów";
    messages["web_params_note"] = "Podaj ustawienia wybranych komponentów.";
    messages["web_progress_waiting"] = "Oczekiwanie...";
    messages["web_inprogress"] = "W trakcie...";
    messages["web_err_pl_responce"] = "Nieprawidłowa odpowiedź procesu instalatora.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Przed kontynuowaniem wykonaj kopię zapasową danych.";
    // The name follows the verb here and precedes it in Dutch, so the page has to fill in the %s
    // and cannot simply put the name before or after a fixed word.
    messages["web_select_product"] = "Wybierz %s";
    messages["web_most_used_components"] = "Zainstaluj najczęściej używane składniki";
    // The first %s is the field's name and the second the maximum length: "Port" and 5 give
    // "Wartość pola Port jest za długa: dozwolonych jest najwyżej 5 znaków." Placeholders of this
    // kind carry no name, so their order in the sentence must stay field first, limit second.
    messages["web_field_too_long"] =
        "Wartość pola %s jest za długa: dozwolonych jest najwyżej %s znaków.";
    // The first "s" belongs to the placeholder and the second is the unit, so 30 gives "Odczekaj
    // 30 s". The abbreviation fits any number, whereas the full Polish word changes its ending
    // with the count. The text blames the network, not the account, so a user may see it because
    // of someone else's attempts.
    messages["web_login_wait"] =
        "Zbyt wiele nieudanych logowań z Twojej sieci. Odczekaj %s s, zanim spróbujesz ponownie.";
    messages["web_wizard_refreshing"] =
        "Instalator odświeża swoje dane. Ta strona za chwilę odświeży się automatycznie.";
    // Reports two things, that the installation was stopped on request and that the installer
    // itself has ended, so it suits only a final page with no further steps on it.
    messages["web_installation_stopped"] =
        "Instalacja została zatrzymana na żądanie operatora, a instalator zakończył "
        "działanie.";
    // Again a placeholder followed by the unit: with 15 the text is "Następna próba za 15 s."
    messages["web_catalogue_next_try"] = "Następna próba za %s s.";
    messages["web_catalogue_try_now"] = "Spróbuj ponownie teraz";
    // The %s at the end takes the reason for the last failure. No period follows it, so the reason
    // closes the sentence with whatever punctuation it has.
    messages["web_catalogue_retrying"] =
        "Instalator ponownie odczytuje listę produktów. Ostatnia próba nie powiodła się: %s";
    // "ją" stands for the product list, which is named in web_catalogue_retrying and not here, so
    // the sentence makes sense only when shown with that text. "Preferencje" repeats the title
    // under web_preferences_page and has to change along with it.
    messages["web_catalogue_change_source"] =
        "Aby odczytać ją z innego źródła lub przez inny serwer proxy, zmień je na stronie "
        "Preferencje.";
    // Used in place of the advice above when the source came from the command line: it asks for a
    // restart with another --source, and that option name must stay exactly as typed.
    messages["web_catalogue_restart_with_source"] =
        "To źródło podano w wierszu poleceń. Aby użyć innego, zatrzymaj instalator i uruchom "
        "go ponownie z inną opcją --source.";
}
