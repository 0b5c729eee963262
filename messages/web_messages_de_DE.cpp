/*
 * Writes the German wording of an installer's web wizard into a map that the caller passes in, one
 * key per text. Control runs straight through: nothing is tested or returned, so the function's
 * whole effect is the filled map. Several texts are fragments that form a sentence only when
 * joined in a fixed order, so their outer spaces and punctuation are part of the data. Others
 * carry marks, %s or #{...}, for values that are not known here. Umlauts stand as plain characters
 * in narrow literals, so the stored bytes depend on the encodings the compiler uses.
 */
#include "messages/MessageSets.h"

// German web messages: the texts of the web wizard's pages, placed into HTML as
// they are. The cancel confirmations and the component list texts stand inside
// single-quoted script strings: no apostrophe, no line break.
void fill_web_messages_de_DE(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // Three pieces make one sentence: "folgen Sie diesem " + "Link" + ".". The space at the end of
    // the first piece keeps the words apart, and the separate full stop lets the middle word be
    // linked on its own. A new word for the link must still fit the dative "diesem".
    messages["web_selfupgrade_autorefresh1"] =
        "Diese Seite wird in Kürze automatisch aktualisiert.<br>Falls dabei Probleme auftreten, "
        "folgen Sie diesem ";
    messages["web_selfupgrade_autorefresh2"] = "Link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Produktübersicht:";
    messages["web_product_upgrade_avail"] = "Neueste verfügbare Version:";
    // The %s sits between brackets after the word for the operating system and must survive any
    // rewording. The backslashes before the inner quotes only keep the C++ literal open; the
    // stored text has a normal href attribute.
    messages["web_releases_no_avail"] =
        "Für Ihr Betriebssystem<br>( %s ) sind<br> in der ausgewählten Quelle keine Produkte "
        "verfügbar.<br><br>Sie können versuchen, <a href=\"preferences.html\">eine andere Quelle "
        "zu verwenden</a>.<br>";
    messages["web_warn_server"] =
        "Der Update-Server ist zurzeit nicht erreichbar. Daher können weder Informationen über "
        "verfügbare und bereits installierte Produkte und Updates angezeigt noch Vorgänge "
        "ausgeführt werden.";
    // This text and the next three read as one sentence: "Erneut verbinden" + ", oder" + "die
    // Einstellungen des Update-Servers prüfen" + ".". That is why the third piece starts in lower
    // case. The text ", oder" has no space after it, so the gap before "die" does not come from
    // these strings.
    messages["web_try_reconnect"] = "Erneut verbinden";
    messages["web_warn_server_or"] = ", oder";
    messages["web_check_settings"] = "die Einstellungen des Update-Servers prüfen";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "URL des Verzeichnisses mit der .inf3-Datei ";
    messages["web_local_path"] = "Absoluter Pfad zur .inf3-Datei ";
    // The leading space and dash set this note off from whatever precedes it; trimming the text
    // would glue the dash to its neighbour.
    messages["web_required_preferences"] = " - Pflichtfelder";
    messages["web_select_products"] =
        "Wählen Sie die Produkte aus, die Sie installieren oder aktualisieren möchten:";
    messages["web_select_installation_types"] =
        "Wählen Sie die Installationstypen für die Produkte aus:";
    messages["web_install_version"] = "Zu installierende Version:";
    messages["web_installation_type"] = "Installationstyp:";
    messages["web_upgrade_to"] = "Aktualisieren auf:";
    messages["web_bestwith_intro"] =
        "Die ausgewählten Produktversionen arbeiten nicht gut zusammen. Wir empfehlen, die "
        "Produktversionen wie folgt auszuwählen:";
    // Spaces on both sides let this stand between two names. With "A 2" and "B 3" the result is "A
    // 2 funktioniert besser mit B 3"; without them the words would run together. The next text
    // needs its closing space for the same reason, since the user's choice follows it.
    messages["web_works_better"] = " funktioniert besser mit ";
    messages["web_instead_of"] = "Ihre Auswahl: ";
    messages["web_iup_cancel_confirm"] =
        "Die Produktinstallation wurde nicht abgeschlossen.\\nTrotzdem abbrechen?";
    // The compiler joins neighbouring literals without adding anything, so each piece that breaks
    // between words ends with a space. The closing sentence explains the asterisk as the sign of
    // the component now in use; it has to match the sign shown in the list.
    messages["web_components_intro"] =
        "Wählen Sie die Komponenten aus, die Sie installieren oder aktualisieren möchten. "
        "Deaktivieren Sie die Kontrollkästchen der Komponenten, die Sie nicht installieren oder "
        "aktualisieren möchten. Enthält eine neue Produktversion alternative Komponenten, ist "
        "die derzeit verwendete Komponente mit einem Sternchen (*) gekennzeichnet.";
    // The four deps introductions end with a colon because a list of components follows, and each
    // has a closing text further down. For example, this one pairs with
    // web_components_deps_outtro, and the conflict introduction with
    // web_components_deps_conflict_outro. Reword a pair together, so that the closing text still
    // fits the case.
    messages["web_components_deps_intro1"] =
        "Für die Installation der ausgewählten Komponenten müssen auch die folgenden Komponenten "
        "installiert werden:";
    messages["web_components_deps_remove_intro1"] =
        "Die folgenden Komponenten hängen von den Komponenten ab, die Sie entfernen möchten, "
        "oder stehen in Konflikt mit Komponenten, die Sie installieren möchten:";
    messages["web_components_deps_denied_remove_intro"] =
        "Die folgenden Komponenten hängen von den Komponenten ab, die Sie entfernen möchten, "
        "oder stehen in Konflikt mit Komponenten, die Sie installieren möchten, können aber "
        "nicht implizit entfernt werden:";
    messages["web_components_deps_conflict_intro"] =
        "Die Installations- oder Entfernungsanforderungen für die folgenden Komponenten stehen "
        "miteinander in Konflikt:";
    // Heading for the three states held in web_install_product_legend2 to
    // web_install_product_legend4; its final space separates it from the first of them.
    messages["web_install_product_legend1"] = "Status der Komponenten: ";
    messages["web_ac_cancel_confirm"] =
        "Das Hinzufügen oder Entfernen von Komponenten wurde nicht abgeschlossen.\\nTrotzdem "
        "abbrechen?";
    messages["web_uc_cancel_confirm"] =
        "Die Aktualisierung der Komponenten wurde nicht abgeschlossen.\\nTrotzdem abbrechen?";
    // These marks are of another kind than %s: they are named, so a translation may put them in
    // any order, but the names inside the braces must stay untranslated. With 3 of 12 components
    // chosen the text reads "(3 von 12 ausgewählt)".
    messages["web_components_group_hint_selected"] = "(#{selected} von #{total} ausgewählt)";
    messages["web_install_cancel_confirm"] =
        "Die Produktinstallation wurde nicht abgeschlossen.\\nTrotzdem abbrechen?";
    messages["web_progress_caption"] = "Verarbeitete Produkte:";
    messages["web_operations_log"] = "Vorgangsprotokoll:";
    // The 30 minutes are written out in the sentence, not filled in, so a different time limit has
    // to be changed here by hand.
    messages["web_progress_inactivity"] =
        "Hinweis: Der Vexon Installer wird nach 30 Minuten Inaktivität automatisch geschlossen. "
        "Um danach weiter mit dem Installer zu arbeiten, müssen Sie ihn erneut starten.";
    // Four specific causes share the opening "Ungültige Antwort vom Backend"; web_err_pl_responce
    // gives the same message without a cause. The spelling "responce" is part of the keys, and a
    // lookup has to use exactly the same characters.
    messages["web_err_pl_responce_no_root"] = "Ungültige Antwort vom Backend: kein Stammelement.";
    messages["web_err_pl_responce_wrong_root"] =
        "Ungültige Antwort vom Backend: falsches Stammelement.";
    messages["web_err_pl_responce_no_status"] =
        "Ungültige Antwort vom Backend: Das Statusattribut fehlt.";
    messages["web_err_pl_responce_no_prodname"] =
        "Ungültige Antwort vom Backend: Der Produktname fehlt.";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "WICHTIG: Dieses Update lässt sich nicht rückgängig machen, indem Sie eine frühere "
        "Vexon-Version darüber installieren. Wenn Sie es versuchen, riskieren Sie Systemausfälle "
        "und inkonsistente Daten.";
    messages["web_customer_feedback"] =
        "Ich möchte Vexon helfen, noch bessere Produkte zu entwickeln, und sende dazu "
        "Informationen über Probleme bei Installationen und Updates sowie über andere "
        "auftretende Probleme.";

    // Further texts
    messages["web_intro1"] = "Willkommen beim";
    // Completes "Willkommen beim" from the line above. That piece has no space at its end, so the
    // gap between the two does not come from the texts, and "beim" only suits a masculine or
    // neuter name.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Sprache";
    messages["web_user_notice"] =
        "Melden Sie sich mit dem Benutzernamen und dem Passwort des Serveradministrators (root) "
        "an.";
    messages["web_login"] = "Anmeldename";
    messages["web_password"] = "Passwort";
    messages["web_submit_user"] = "Anmelden";
    messages["web_copyright_notice"] = "Alle Rechte vorbehalten.";
    // Names both fields and leaves open which one was wrong, so the message does not reveal
    // whether the login name exists.
    messages["web_bad_login"] = "Anmeldename oder Passwort ist falsch. Versuchen Sie es erneut.";
    messages["web_wait_note"] = "Bitte warten Sie, während Ihre Anmeldung geprüft wird.";
    messages["web_selfupgrade_prepare"] =
        "Der Vexon Installer lädt seine neue Version herunter. Bitte warten Sie.";
    messages["web_selfupgrade_ready"] = "Die neue Version des Vexon Installers wurde gestartet.";
    messages["web_short_intro"] = "Wählen Sie einen Vorgang aus";
    messages["web_short_or_intro"] = "Produkt installieren oder Upgrade durchführen";
    messages["web_summary_page"] = "Übersicht";
    messages["web_preferences_page"] = "Einstellungen";
    // Same wording as web_short_or_intro; the two keys are independent, so editing one leaves the
    // other as it was.
    messages["web_ins_upg_product"] = "Produkt installieren oder Upgrade durchführen";
    messages["web_ins_upg_product_rem"] =
        "Installieren Sie ein neues Produkt oder führen Sie für ein installiertes Produkt ein "
        "Upgrade auf eine neuere Version durch.";
    messages["web_update_components"] = "Komponenten aktualisieren";
    messages["web_update_components_rem"] =
        "Installieren Sie die neuesten Updates der installierten Komponenten.";
    messages["web_add_components"] = "Komponenten hinzufügen";
    messages["web_add_components_rem"] = "Fügen Sie einem installierten Produkt Komponenten hinzu.";
    // The three texts ending in _none each say why an operation has nothing to offer: no newer
    // version, no updates, no component to add or remove. The case without any installed product
    // has its own text, web_operation_needs_product.
    messages["web_ins_upg_product_none"] =
        "Alle Produkte sind installiert, und es wird keine neuere Version angeboten.";
    messages["web_update_components_none"] =
        "Die installierten Komponenten sind auf dem neuesten Stand.";
    messages["web_add_components_none"] =
        "Alle Komponenten der installierten Produkte sind installiert, und keine kann entfernt werden.";
    messages["web_operation_needs_product"] =
        "Es ist noch kein Produkt installiert.";
    messages["web_add_remove_components"] = "Komponenten hinzufügen oder entfernen";
    messages["web_add_remove_components_rem"] =
        "Fügen Sie einem installierten Produkt Komponenten hinzu oder entfernen Sie Komponenten "
        "daraus.";
    messages["web_product_update_avail"] = "Updates sind verfügbar.";
    messages["web_product_not_installed"] = "Nicht installiert";
    messages["web_prodversion_details"] = "Details";
    messages["web_product_details"] = "Produktdetails";
    messages["web_product_version"] = "Version";
    messages["web_deckwright_using"] = "Sie verwenden den Vexon Installer.";
    messages["web_terms_conditions"] = "Nutzungsbedingungen";
    messages["web_product_source"] = "Produktquelle";
    messages["web_download_from"] = "Herunterladen von";
    messages["web_official_server"] = "Offizieller Update-Server von Vexon";
    messages["web_mirror_server"] = "Spiegelserver";
    messages["web_local_media"] = "Lokaler Datenträger";
    messages["web_storage_directory"] = "Verzeichnis für heruntergeladene Dateien";
    messages["web_proxy_using"] = "Proxyserver verwenden";
    messages["web_proxy_address"] = "Adresse und Port des Proxyservers";
    messages["web_proxy_auth"] = "Der Proxyserver erfordert eine Authentifizierung";
    messages["web_installer_settings"] = "Einstellungen des Installers";
    messages["web_interface_language"] = "Sprache der Oberfläche";
    messages["web_save_preferences"] = "Speichern";
    messages["web_discard_changes"] = "Änderungen verwerfen";
    messages["web_bad_fields_values"] =
        "Einige Felder enthalten ungültige Werte. Korrigieren Sie sie und versuchen Sie es "
        "erneut.";
    messages["web_field_locked_by_vendor"] =
        "Dieser Wert wurde von Ihrem Anbieter festgelegt und kann nicht geändert werden.";
    messages["web_enable_source_edit_hint"] =
        "Um eine andere Quelle zu verwenden, starten Sie den Installer erneut mit dieser Quelle "
        "in der Befehlszeile.";
    messages["web_source_change_hint"] =
        "Wenn Sie die Quelle ändern, wird die Liste der verfügbaren Produkte neu eingelesen.";
    messages["web_preview_components"] = "Komponentenvorschau";
    messages["web_continue"] = "Weiter";
    messages["web_back"] = "Zurück";
    // A statement in the first person, as the user agrees to it by ticking a box;
    // web_select_checkbox_to_continue is the matching request to tick it.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Ich bin mir der Risiken bewusst und möchte fortfahren, ohne die Probleme zu beheben.";
    messages["web_select_checkbox_to_continue"] =
        "Aktivieren Sie das Kontrollkästchen, um fortzufahren.";
    messages["web_cancel_installation"] = "Installation abbrechen";
    messages["web_cancel_upgrade"] = "Upgrade abbrechen";
    messages["web_products_allready_installed"] =
        "Die ausgewählten Produkte und Komponenten sind bereits installiert.";
    messages["web_products_installed_success"] = "Alle Änderungen wurden erfolgreich übernommen.";
    messages["web_bestwith_outtro"] =
        "Gehen Sie zurück, um die Versionen zu ändern, oder fahren Sie mit den ausgewählten "
        "Versionen fort.";
    messages["web_components_add"] = "Wählen Sie die hinzuzufügenden Komponenten aus";
    messages["web_components_update"] = "Wählen Sie die zu aktualisierenden Komponenten aus";
    messages["web_show_only_installed"] = "Nur installierte Komponenten anzeigen";
    messages["web_add_components_intro"] =
        "Wählen Sie die Komponenten aus, die Sie dem Produkt hinzufügen oder daraus entfernen "
        "möchten.";
    messages["web_update_components_intro"] =
        "Wählen Sie die Komponenten aus, die Sie aktualisieren möchten.";
    messages["web_components_deps_outtro"] = "Möchten Sie fortfahren?";
    messages["web_components_deps_remove_outtro"] =
        "Diese Komponenten werden ebenfalls entfernt. Möchten Sie fortfahren?";
    // Unlike the two closing texts above, this one and the conflict text ask no question: the user
    // has to change something before the operation can go on.
    messages["web_components_deps_denied_remove_outro"] =
        "Entfernen Sie diese Komponenten zuerst ausdrücklich und versuchen Sie es dann erneut.";
    messages["web_components_deps_conflict_outro"] =
        "Ändern Sie Ihre Auswahl, um den Konflikt zu beheben.";
    messages["web_cancel_modifying"] = "Bearbeitung abbrechen";
    messages["web_cancel_updating"] = "Aktualisierung abbrechen";
    messages["web_install_product_legend2"] = "Installiert";
    messages["web_install_product_legend3"] = "Update verfügbar";
    messages["web_install_product_legend4"] = "Nicht installiert";
    messages["web_components_to_be_installed"] = "Wird installiert";
    messages["web_components_to_be_removed"] = "Wird entfernt";
    // The four choices form two pairs: keep or remove for a component that is present, leave out
    // or install for one that is not.
    messages["web_components_dropdown_leave_installed"] = "Installiert lassen";
    messages["web_components_dropdown_delete"] = "Entfernen";
    messages["web_components_dropdown_do_not_install"] = "Nicht installieren";
    messages["web_components_dropdown_to_install"] = "Installieren";
    messages["web_components_uninstall_not_supported"] =
        "Diese Komponente kann nicht entfernt werden";
    messages["web_components_params"] = "Komponenteneinstellungen";
    messages["web_params_note"] = "Legen Sie die Einstellungen der ausgewählten Komponenten fest.";
    messages["web_progress_waiting"] = "Wartend";
    messages["web_inprogress"] = "In Bearbeitung";
    messages["web_err_pl_responce"] = "Ungültige Antwort vom Backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Sichern Sie Ihre Daten, bevor Sie fortfahren.";
    // The name comes first here, as German puts the verb last: "%s auswählen" becomes "Produkt A
    // auswählen".
    messages["web_select_product"] = "%s auswählen";
    messages["web_most_used_components"] = "Die am häufigsten verwendeten Komponenten installieren";
    // Two identical marks can only be told apart by position: field name first, limit second. With
    // "Passwort" and 64 the text reads "Der Wert des Feldes Passwort ist zu lang: Es sind
    // höchstens 64 Zeichen zulässig." A rewording that put the limit first would swap the values.
    messages["web_field_too_long"] =
        "Der Wert des Feldes %s ist zu lang: Es sind höchstens %s Zeichen zulässig.";
    messages["web_login_wait"] =
        "Zu viele fehlgeschlagene Anmeldungen aus Ihrem Netzwerk. Bitte warten Sie %s Sekunden, bevor Sie es erneut versuchen.";
    messages["web_wizard_refreshing"] =
        "Das Installationsprogramm aktualisiert seine Daten. Diese Seite wird in Kürze automatisch neu geladen.";
    messages["web_installation_stopped"] =
        "Die Installation wurde auf Anforderung des Bedieners angehalten, und das "
        "Installationsprogramm wurde beendet.";
    messages["web_catalogue_next_try"] = "Der nächste Versuch erfolgt in %s Sekunden.";
    messages["web_catalogue_try_now"] = "Jetzt erneut versuchen";
    messages["web_catalogue_retrying"] =
        "Das Installationsprogramm liest die Produktliste erneut. Der letzte Versuch ist "
        "fehlgeschlagen: %s";
    // "sie" refers to the product list named in web_catalogue_retrying, so this sentence makes
    // sense only near that one. "Einstellungen" repeats the page title from web_preferences_page;
    // rename both together.
    messages["web_catalogue_change_source"] =
        "Um sie aus einer anderen Quelle oder über einen anderen Proxy zu lesen, ändern Sie "
        "diese auf der Seite Einstellungen.";
    // The option --source is typed on the command line exactly as written and must not be
    // translated.
    messages["web_catalogue_restart_with_source"] =
        "Diese Quelle wurde in der Befehlszeile angegeben. Um eine andere zu verwenden, "
        "beenden Sie das Installationsprogramm und starten Sie es erneut mit einer anderen "
        "Option --source.";
}
