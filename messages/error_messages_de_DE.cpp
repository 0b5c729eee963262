/*
 * Stores German texts under fixed string keys in a map that the caller owns and passes by
 * reference; nothing is formatted, checked or returned here. No assignment reads another, so their
 * order only serves the reader. Some entries are whole messages, others are fragments whose
 * leading space, or trailing space, colon or line break, lets more text be joined on. Adjacent
 * literals are joined with nothing between them, so the space at the end of a piece is the gap
 * between two words, and a line break exists only where \n stands. The one placeholder used is %s,
 * for numbers too; rewording must keep the count and order of the placeholders.
 */
#include "messages/MessageSets.h"

// German error messages: the texts of failures and of rejected setting values.
// "%s" takes the caller's arguments in the order of the English text.
void fill_error_messages_de_DE(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Sie haben in der Beschreibung einer Komponente keinen Komponentennamen angegeben.";
    // The words in angle brackets are ordinary characters of the text. With no %s in it, the entry
    // takes no arguments.
    messages["err_no_debpartver"] =
        "Ein interner Fehler ist in DebVersion, Zeile <Zeile Nummer>, aufgetreten.";

    // External commands
    messages["err_exec_cmd"] = " Vollständiger Befehl: %s";
    // This entry and the next two follow the order in which a command is started: pipes, then
    // fork(), then exec(). None of them names the command; err_exec_cmd does that, and its leading
    // space lets it stand directly behind one of these sentences.
    messages["err_exec_pipefail"] =
        "Es konnten keine Pipes für die interne Kommunikation zwischen Prozessen erstellt werden.";
    messages["err_exec_forkfail"] =
        "Fehler beim Ausführen eines externen Befehls: Der Vorgang fork() ist fehlgeschlagen.";
    messages["err_exec_execfail"] =
        "Fehler beim Ausführen eines externen Befehls: Der Vorgang exec() ist fehlgeschlagen.";
    // For a process that a signal ended, so there is no exit status to show. A process that ended
    // by itself with a bad status belongs to err_exec_non_zero.
    messages["err_exec_signal"] =
        "Der ausgeführte Prozess wurde beendet, weil er ein nicht behandeltes Signal vom System "
        "erhalten hat.";
    // Names the command and the exact cause, where err_exec_execfail says only that exec() failed.
    messages["err_exec_cmd_not_found"] =
        "Fehler beim Ausführen des externen Befehls '%s': Befehl nicht gefunden.";
    // The command comes first, then the status: "rpm" and "1" give 'Der externe Befehl "rpm" wurde
    // mit dem Exit-Status 1 (ungleich null) beendet.' The status fills a %s, so it has to arrive
    // as text and not as a bare integer.
    messages["err_exec_non_zero"] =
        "Der externe Befehl \"%s\" wurde mit dem Exit-Status %s (ungleich null) beendet.";
    messages["err_empty_output"] = "Vom Dienstprogramm %s wurden keine Daten empfangen.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Die Datei <Dateiname> konnte aufgrund eines Systemfehlers nicht gesperrt werden.";
    // The one entry of this group that reports a normal situation: another run is active. The
    // others say that locking, unlocking or testing went wrong, so the wordings should stay
    // clearly apart.
    messages["err_lock_locked"] = "Der Vexon Installer wird bereits ausgeführt.";
    // File name first, then the system's reason; err_lock_failed and err_unlock_failed take the
    // same pair in the same order. In err_lock_get the word in angle brackets is literal, and that
    // entry takes no argument.
    messages["err_lock_file"] =
        "Die Datei %s konnte aufgrund eines Systemfehlers nicht gesperrt werden: %s";
    // The same sentence as err_unlock_failed but without a reason. Exchanging the two keys changes
    // the number of arguments from one to two.
    messages["err_lock_shutdown"] = "Die Sperre der Datei %s kann nicht aufgehoben werden";
    messages["err_bad_semnum"] =
        "Beim Versuch, eine Datei zu sperren, ist ein Fehler aufgetreten. Fehler in Lock, Zeile "
        "..";
    messages["err_lock_failed"] = "Die Datei %s kann nicht gesperrt werden: %s";
    messages["err_unlock_failed"] = "Die Sperre der Datei %s kann nicht aufgehoben werden: %s";
    // Here the state of the lock is unknown, so the sentence claims neither that the file is
    // locked nor that it is free.
    messages["err_lock_test"] = "Es kann nicht geprüft werden, ob die Datei %s gesperrt ist: %s";

    // Numbers
    messages["err_non_digit"] = "Ungültiges Zahlenformat.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] =
        "In der Konfigurationsdatei des Vexon Installers liegt ein Fehler vor.";
    // readInfo() and Package are identifiers from the program and stay untranslated, so that a
    // reported message can be searched for in the source.
    messages["err_basepkg_noread"] =
        "Interner Fehler: Die Methode readInfo() wird von der Klasse Package nicht unterstützt";
    messages["err_cache_pkgvers"] = "In der Paketbeschreibung fehlt die Versionsnummer.";
    // The text is about a colon, whatever the key suggests. It describes lines in which one
    // character stands before the colon: "A:1" has that form, while "AB:1" has its colon in third
    // place.
    messages["err_cache_semicolon"] =
        "Fehlerhafter Eintrag in der Paketbeschreibung: Das zweite Zeichen ist kein Doppelpunkt.";
    // The second piece starts in lower case because it continues the sentence after the colon; the
    // \n only moves it to a new line.
    messages["err_cache_shortline"] =
        "Fehlerhafte Paketbeschreibung:\n"
        "eine der Zeilen ist zu kurz für eine Beschreibung.";
    messages["err_cache_multitag"] = "Doppelte Einträge in der Paketbeschreibung.";
    // The general wording for a malformed description. The entries before it name an exact cause,
    // such as a missing version number or a duplicate entry.
    messages["err_cache_descend"] = "Fehlerhafte Paketbeschreibung.";
    messages["err_cache_unexpend"] = "Die Datei ist unvollständig";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Die MD5-Prüfsumme für die neue Programmdatei des Vexon Installers kann nicht "
        "heruntergeladen werden.";
    messages["err_selfupg_avail_ver_too_low"] =
        "Die heruntergeladene Version %s eignet sich nicht für die Installation des ausgewählten "
        "Produkts.";
    // The line break separates the fact from its possible cause. "Kann" has to stay in the second
    // sentence, since a configuration error at the source is offered as one explanation and not as
    // a finding.
    messages["err_unable_to_satisfy_version"] =
        "Die erforderliche Version '%s' wurde auf dem Server nicht gefunden.\n"
        "Dies kann an einem Konfigurationsfehler der Installationsquelle liegen.";
    // There is no %s here: the reason has to be appended behind the closing colon and space.
    // Without that space the reason would stick to the colon.
    messages["err_self_upgrade_failed"] =
        "Die erforderliche Version des Vexon Installers kann nicht abgerufen werden: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Die ausgewählten Komponenten können aufgrund von Problemen mit Paketabhängigkeiten "
        "nicht installiert werden.";
    // Word for word the text of err_deps_nochance under a second key. Change both together, or the
    // same problem will be described in two ways.
    messages["err_bad_deps"] =
        "Die ausgewählten Komponenten können aufgrund von Problemen mit Paketabhängigkeiten "
        "nicht installiert werden.";
    // The argument is the package that blocks the installation and must be removed, not the one
    // being installed.
    messages["err_deps_badpkg"] =
        "Die Installation kann erst fortgesetzt werden, wenn das Paket %s vom System entfernt "
        "wurde.";
    messages["err_deps_resolve_build"] = "Das Paket \"%s\" kann nicht installiert werden.";
    // The first argument is the unmet dependency, the second the package that needs it. With
    // "libA" and "pkgB" the message says that "libA", needed by "pkgB", could not be resolved.
    // Both are plain text, so no compiler would notice a swap, and the message would blame the
    // wrong package.
    messages["err_deps_install_build"] =
        "Die Abhängigkeit für \"%s\", die vom Paket\n"
        " \"%s\" benötigt wird, konnte nicht aufgelöst werden.";
    // Ends in a colon and a space so that the component list can be joined on; the next entry is
    // built the same way. Neither has a %s, so the list has no place inside the sentence.
    messages["err_deps_conflict"] =
        "Die Installations- oder Entfernungsanforderungen für die folgenden Komponenten stehen "
        "miteinander in Konflikt: ";
    // "Ausdrücklich" carries the point: the other components would have to go too, and the user is
    // told to name them instead of having them removed silently.
    messages["err_deps_deny_implicit_remove"] =
        "Um einige der angeforderten Komponenten zu entfernen, müssen Sie auch die folgenden "
        "Komponenten ausdrücklich entfernen: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Der reguläre Ausdruck '%s' kann nicht kompiliert werden: %s";
    // The method and the line number in brackets are fixed words of the sentence, not values
    // computed from the source. The same holds for the line numbers in err_unkn_pkgtype,
    // err_undef_wmode, err_no_cm and err_component_not_resolved.
    messages["err_bad_match_arg"] =
        "Interner Fehler des Installers: Statt einer Zeichenkette wurde das Argument NULL "
        "angegeben (Regexp:match(), Zeile 31).";
    messages["err_regexp_nomem"] =
        "Bei der Suche mit einem regulären Ausdruck ist dem System der Arbeitsspeicher "
        "ausgegangen.";
    // Differs from err_bad_subexpr2 only in the function it names, getNumSubexpr here and matchSub
    // there. That name is all that tells the two apart in a user's report.
    messages["err_bad_subexpr"] =
        "Fehler beim Aufruf der Funktion getNumSubexpr: Diese Funktion akzeptiert nur reguläre "
        "Ausdrücke, die Teilausdrücke enthalten.";
    messages["err_bad_subexpr2"] =
        "Fehler beim Aufruf der Funktion matchSub: Diese Funktion akzeptiert nur reguläre "
        "Ausdrücke, die Teilausdrücke enthalten.";
    // Reports the same condition as err_regexp_nomem in slightly different words, so a quoted
    // message still shows which of the two keys was used.
    messages["err_regexp_nomem2"] =
        "Beim Ausführen einer Suche mit einem regulären Ausdruck ist dem System der "
        "Arbeitsspeicher ausgegangen.";
    messages["err_bad_submatch"] =
        "Fehler beim Aufruf der Funktion getMatch: Diese Funktion akzeptiert nur reguläre "
        "Ausdrücke, die Teilübereinstimmungen unterstützen.";
    // Directs the caller from getMatch to matchSub for subexpressions. err_bad_submatch names
    // getMatch as well, but for another condition: an expression that does not support submatches.
    messages["err_badmatch"] =
        "Fehler beim Aufruf der Funktion getMatch: Diese Funktion unterstützt keine "
        "Teilausdrücke. Für Teilausdrücke ist die Funktion matchSub zu verwenden.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Fehler beim Initialisieren der RPM-Bibliothek.";
    // Shares its first sentence with err_rpm_info_brief and err_msi_info_brief. Only the last line
    // names the source that failed: dpkg-query, rpm or the list of installed products. Keep the
    // shared sentence the same in all three.
    messages["err_deb_info_brief"] =
        "Die Informationen über die im System installierten Pakete können nicht abgerufen "
        "werden:\n"
        "Die Ausgabe des Dienstprogramms dpkg-query konnte nicht gelesen werden.";
    // Concerns one package in the apt repository, named by the argument, while the neighbouring
    // entries are about the packages installed on the system.
    messages["err_deb_info_apt_cache"] =
        "Fehler beim Abrufen der Informationen über das Paket %s aus dem apt-Repository.";
    messages["err_rpm_info_brief"] =
        "Die Informationen über die im System installierten Pakete können nicht abgerufen "
        "werden:\n"
        "Die Ausgabe des Dienstprogramms rpm konnte nicht gelesen werden.";
    // Ends in a colon with neither a space nor a line break, so text put behind it must bring its
    // own separator. The next two entries repeat this sentence but bring their own last line and
    // are complete.
    messages["err_rpm_info_full"] =
        "Die detaillierten Informationen über die im System installierten Pakete können nicht "
        "abgerufen werden:";
    // One word separates this entry from the next: "geöffnet" means the output of rpm could not be
    // opened, "gelesen" that it could not be read.
    messages["err_rpm_info_full_read"] =
        "Die detaillierten Informationen über die im System installierten Pakete können nicht "
        "abgerufen werden:\n"
        "Die Ausgabe des Dienstprogramms rpm konnte nicht geöffnet werden.";
    messages["err_rpm_info_full_read_done"] =
        "Die detaillierten Informationen über die im System installierten Pakete können nicht "
        "abgerufen werden:\n"
        "Die Ausgabe des Dienstprogramms rpm konnte nicht gelesen werden.";
    messages["err_msi_info_brief"] =
        "Die Informationen über die im System installierten Pakete können nicht abgerufen "
        "werden:\n"
        "Die Liste der installierten Produkte konnte nicht abgerufen werden.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "In der Zeile '%s' liegt ein Syntaxfehler vor:\n"
        "Die Werte müssen durch Leerzeichen getrennt werden.";
    messages["err_empty_version"] = "Die Version ist nicht angegeben. Fehler in Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Syntaxfehler in der Datei %s:\n"
        "%s";
    // For a file with no root element at all. A root element with the wrong name is the case of
    // err_inf3_nonprod.
    messages["err_inf3_root"] = "In der Datei %s wurde kein XML-Stammelement gefunden";
    messages["err_inf3_nonprod"] =
        "Syntaxfehler in der Datei %s:\n"
        "Das Stammelement hat einen falschen Namen.";
    // Attribute names in quotes, here and in the entries below, are the literal spellings used in
    // the XML file. Translating them would send the reader looking for something that is not
    // there.
    messages["err_inf3_noid"] =
        "Das Attribut 'id' des Stammelements wurde in der Datei %s nicht gefunden";
    messages["err_prod_keypkg"] =
        "Die Liste der Schlüsselpakete des Produkts wurde in der Datei %s nicht gefunden";
    messages["err_inf3_norel"] =
        "In der Datei %s gibt es keine Liste der Release-Versionen des Produkts";
    // Takes the file name, then the place in that file. All entries from here to err_inf3_bcfg
    // share this shape and differ only in the attribute and in whether it belongs to a release or
    // a build.
    messages["err_inf3_relid"] =
        "Das Release-Attribut 'id' wurde in der Datei %s an der Stelle %s nicht gefunden";
    messages["err_inf3_relname"] =
        "Das Release-Attribut 'name' wurde in der Datei %s an der Stelle %s nicht gefunden";
    messages["err_inf3_relver"] =
        "Das Release-Attribut 'version' wurde in der Datei %s an der Stelle %s nicht gefunden";
    messages["err_inf3_upgalw"] =
        "Das Release-Attribut 'upgrade_allowed_from' wurde in der Datei %s an der Stelle %s "
        "nicht gefunden";
    // From here on the text says "Build-Attribut" instead of "Release-Attribut": vendor, name,
    // version and architecture of the system describe a build, not the release.
    messages["err_inf3_vndr"] =
        "Das Build-Attribut 'os_vendor' wurde in der Datei %s an der Stelle %s nicht gefunden";
    messages["err_inf3_osname"] =
        "Das Build-Attribut 'os_name' wurde in der Datei %s an der Stelle %s nicht gefunden";
    messages["err_inf3_osver"] =
        "Das Build-Attribut 'os_version' wurde in der Datei %s an der Stelle %s nicht gefunden";
    messages["err_inf3_osarch"] =
        "Das Build-Attribut 'os_arch' wurde in der Datei %s an der Stelle %s nicht gefunden";
    messages["err_inf3_bcfg"] =
        "Das Build-Attribut 'config' wurde in der Datei %s an der Stelle %s nicht gefunden";
    // The general form: the attribute name is itself the argument, and neither file nor place is
    // given.
    messages["err_missing_attr"] = "Das Attribut %s wurde nicht gefunden.";
    // The attribute is there but has no value; err_inf3_bcfg is for the case where it is missing
    // altogether.
    messages["err_inf_fname"] = "Das Build-Attribut 'config' ist leer.";
    // The same text and arguments as err_inf3_parse: the file name, then the details on a line of
    // their own.
    messages["err_config_parse"] =
        "Syntaxfehler in der Datei %s:\n"
        "%s";
    messages["err_binf3_build"] = "Das Stammelement in der Datei %s hat einen falschen Namen";
    messages["err_binf3_comps"] =
        "Die Liste der Produktkomponenten wurde in der Datei %s nicht gefunden";
    // The argument is a component, not a file as in the two entries before it. A file name passed
    // here would be shown as the name of a component.
    messages["err_binf3_compkey"] = "Die Liste der Schlüsselpakete der Komponente %s ist leer.";

    // Components and builds
    messages["err_comp_instalr"] = "Die Komponente %s ist bereits installiert.";
    messages["err_comp_uninstall_not_supported"] = "Die Komponente %s kann nicht entfernt werden.";
    messages["err_comp_notavail"] = "Die Komponente %s ist nicht verfügbar.";
    // For leaving a required component out of a selection ("ausgeschlossen"). err_comprem_required
    // is the counterpart for removing one ("entfernt") and gives the same reason.
    messages["err_comp_required"] =
        "Die Komponente %s kann nicht ausgeschlossen werden:\n"
        "Es handelt sich um eine erforderliche Komponente.";
    messages["err_comprem_required"] =
        "Die Komponente %s kann nicht entfernt werden:\n"
        "Es handelt sich um eine erforderliche Komponente.";
    messages["err_misheaders"] =
        "Die Konfigurationsdateien %s und %s des Vexon Installers enthalten Paketlisten, die "
        "nicht übereinstimmen.";
    messages["err_mispkg"] =
        "Das Paket %s wurde in keinem der Paket-Repositorys gefunden und kann daher nicht "
        "installiert werden.";
    messages["err_incompatible_products"] =
        "Die Produkte '%s' und '%s' können nicht auf demselben Server installiert werden.";

    // Downloads and package sources
    messages["err_curl_init"] = "Fehler beim Initialisieren der Bibliothek 'curl'.";
    messages["err_curl_setup"] = "Fehler beim Einrichten der Bibliothek \"curl\".";
    messages["err_pkg_dwnld"] =
        "Fehler beim Herunterladen der Datei %s:\n"
        "%s";
    messages["err_misfile"] = "Die Datei %s wurde nicht gefunden.";
    // Three arguments: file, expected sum, actual sum. With "a.rpm", "11" and "22" the text ends
    // in "Erwartet: 11, tatsächlich: 22." Swapping the last two would present the sum of the
    // received file as the configured one.
    messages["err_mk5check"] =
        "Die MD5-Prüfsumme der Datei %s stimmt nicht mit dem in der Konfigurationsdatei "
        "angegebenen Wert überein. Erwartet: %s, tatsächlich: %s.";
    messages["err_no_apt"] = "Das Dienstprogramm 'apt' wurde im System nicht gefunden.";

    // Installation
    messages["err_downgrade"] =
        "Auf Ihrem System ist eine neuere Version des Pakets %s installiert.\n"
        "Die Installation wird nicht fortgesetzt.";
    messages["err_unkn_pkgtype"] = "Interner Fehler in Installer, Zeile 251: unbekannter Pakettyp.";
    // This entry and the next two say the transaction cannot be carried out, and each adds the
    // system's reason. err_rpmtrans_read and err_rpmtrans_sig start with "Bei der Ausführung", for
    // a transaction already under way, and take no arguments.
    messages["err_rpmtrans_pipe"] =
        "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
        "Fehler beim Erstellen einer Pipe: %s";
    messages["err_rpmtrans_fork"] =
        "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
        "Fehler beim Ausführen eines fork-Vorgangs: %s";
    messages["err_rpmtrans_noblock"] =
        "Eine RPM-Transaktion kann nicht ausgeführt werden.\n"
        "Eine Pipe konnte nicht in den nicht blockierenden Modus geschaltet werden:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Bei der Ausführung einer RPM-Transaktion ist ein Fehler aufgetreten:\n"
        "Aus einer Pipe konnte nicht gelesen werden.";
    messages["err_rpmtrans_sig"] =
        "Bei der Ausführung einer RPM-Transaktion ist ein Fehler aufgetreten:\n"
        "Vom System wurde ein nicht behandeltes Signal empfangen.";
    messages["err_undef_wmode"] = "Interner Fehler in main, Zeile 348: unbekannter Betriebsmodus.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Führen Sie den Vexon Installer mit der Option --show-releases oder dem Befehl 'list' "
        "aus, um die Liste der Produkte und ihrer neuesten zur Installation verfügbaren Releases "
        "abzurufen. Verwenden Sie die Option --show-all-releases oder den Befehl 'list-all', um "
        "die Liste aller Produkte und ihrer Releases in der Installationsquelle abzurufen.";
    // Says only what was not found. How to list products and releases is kept apart in
    // err_no_prod_rel_id_advice, which names no failure of its own.
    messages["err_no_product_id"] =
        "In der Installationsquelle gibt es kein Produkt mit der ID '%s'.";
    // The release ID comes before the product: "r2" and "p1" give "kein Release mit der ID 'r2'
    // des Produkts 'p1'".
    messages["err_no_release_id"] =
        "In der Installationsquelle gibt es kein Release mit der ID '%s' des Produkts '%s'.";
    // Takes the product ID only. The installed version is gone from the source, but a later one is
    // assumed to exist, hence the advice to upgrade.
    messages["err_rel_nocurrent"] =
        "Die derzeit installierte Version des Produkts mit der ID '%s' ist in der "
        "Installationsquelle nicht mehr verfügbar.\n"
        "Führen Sie ein Upgrade auf die nächste verfügbare Produktversion durch, um weiterhin "
        "Software-Updates zu erhalten.";
    messages["err_prod_nocurrent"] = "Das Produkt '%s' ist noch nicht installiert.";
    // Version first, then product. Unlike err_rel_nocurrent it gives no advice to upgrade, because
    // the source offers no version that could update the installed one.
    messages["err_installed_release_not_offered"] =
        "Version %s des Produkts '%s' ist installiert, aber diese Installationsquelle bietet "
        "weder sie noch eine Version an, die sie aktualisieren kann.";

    // Runs and options
    messages["err_no_command"] =
        "Es wurde keine Befehlsoption angegeben.\n"
        "Um die Liste der Befehlsoptionen anzuzeigen, führen Sie das Dienstprogramm Vexon "
        "Installer mit der Option --help-options aus.";
    // The closing space leaves room for another sentence behind this one.
    messages["err_stopped_by_user"] =
        "Die Installation wurde auf Anforderung eines Benutzers angehalten. ";
    // "Vermutlich" marks lack of space as a likely cause only. err_download_folder_full states it
    // as a fact and names the folder.
    messages["err_no_space2"] =
        "Die Datei konnte nicht heruntergeladen werden, vermutlich wegen zu wenig freiem "
        "Speicherplatz auf dem Datenträger.\n";
    messages["err_rcfile_open"] =
        "Die Konfigurationsdatei %s des Installers kann nicht gelesen werden.";
    messages["err_unkn_option"] =
        "Es wurde eine unbekannte Option angegeben. Führen Sie den Vexon Installer mit der "
        "Option --help-options aus, um die Optionen anzuzeigen, die in der von Ihnen verwendeten "
        "optionsbasierten Schnittstelle verfügbar sind.";
    // Ends in a line break so that the unexpected arguments can be listed below it. They are
    // appended, since the text has no %s.
    messages["err_unkn_arg"] =
        "Fehler beim Auswerten der Befehlszeile: Nach den Optionen dürfen keine weiteren "
        "Argumente folgen.\n"
        "Nach der letzten Option wurden folgende Argumente gefunden:\n";
    // The placeholders stand without dashes, so the arguments must bring them: "--a", not "a".
    // err_opt_conflict is the opposite and has the dashes in its text.
    messages["err_cmd_override"] =
        "Es wurde eine falsche Kombination von Optionen angegeben.\n"
        "Die Optionen %s und %s können nicht zusammen verwendet werden.\n"
        "Einzelheiten finden Sie auf der Hilfeseite des Installers (führen Sie den Vexon "
        "Installer mit der Option --help-options aus).";
    // The rejected value comes first and the parameter second, the reverse of err_param_invalid.
    // For the value "maybe" of the parameter "x" the arguments are "maybe", "x".
    messages["err_bool_val"] =
        "Der falsche Wert '%s' wurde für den Parameter '%s' angegeben.\n"
        "Für diesen Parameter können nur die Werte 'yes' oder 'no' verwendet werden.";
    messages["err_rc_syntax"] = "Syntaxfehler in der Konfigurationsdatei des Vexon Installers:";
    // "ACHTUNG" marks this and the next entry as warnings. Both end in a colon and a space for the
    // parameter name; this one is for an unknown parameter, the next for an outdated one that is
    // ignored.
    messages["err_rc_param"] =
        "ACHTUNG: Unbekannter Parameter in der Konfigurationsdatei von Vexon Installer: ";
    messages["err_rc_ignored"] =
        "ACHTUNG: Veralteter Parameter in der Konfigurationsdatei von Vexon Installer wird "
        "ignoriert: ";
    // Opens with the quoted line itself, so it reads on from a heading such as err_rc_syntax,
    // which ends in a colon.
    messages["err_rc_line"] =
        "'%s'\n"
        "Alle Zeilen müssen das Format 'parameter_name=parameter_value' haben.";
    // For a line such as "a", which has no equals sign; "a=" has the sign but no value and fits
    // err_rc_value. The closing sentence about the format is the same in all three entries and
    // should stay so.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Das Gleichheitszeichen (=) fehlt.\n"
        "Alle Zeilen müssen das Format 'parameter_name=parameter_value' haben.";
    messages["err_rc_value"] =
        "'%s' - Parameterwert fehlt.\n"
        "Alle Zeilen müssen das Format 'parameter_name=parameter_value' haben.";
    messages["err_src_xmlblist"] =
        "Die Optionen --enable-xml-output und --show-os-list können nicht gleichzeitig verwendet "
        "werden.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Die MD5-Prüfsumme für die Datei %s kann nicht berechnet werden.";
    // This entry and the next two name the stage a package reached: opening its file, reading its
    // header, adding it to the RPM transaction. Each takes the package as its one argument.
    messages["err_pkgopen"] =
        "Das Paket %s kann nicht installiert werden, weil die Paketdatei nicht geöffnet werden "
        "konnte.";
    messages["err_pkgread_rpmts"] =
        "Das Paket %s kann nicht installiert werden, weil der Paket-Header nicht gelesen werden "
        "konnte.";
    messages["err_pkg_instadd"] =
        "Das Paket %s kann nicht installiert werden, weil es nicht zur RPM-Transaktion "
        "hinzugefügt werden konnte.";
    messages["err_rpmtrans_check"] =
        "Fehler beim Installieren der Pakete:\n"
        "Der Vexon Installer konnte die Paketabhängigkeiten nicht auflösen.";
    messages["err_pkgread"] = "Fehler beim Lesen der Paketdatei %s.";
    messages["err_syscache_open"] = "Fehler beim Öffnen der Datei %s.";
    messages["err_syscache_read"] = "Fehler beim Lesen einer Paketbeschreibung aus der Datei %s.";
    messages["err_no_cm"] =
        "Interner Fehler in SourceSysStd, Zeile 36: Das Objekt ComponentManager fehlt.";

    // Console
    messages["err_user_lost"] = "Sie haben Ihre Sitzung soeben durch Drücken von Strg + D beendet.";

    // Files and directories
    messages["err_mkdir"] = "Fehler beim Erstellen des Verzeichnisses %s: %s";
    messages["err_empty_comp"] = "Die Komponente %s enthält keine Pakete.";
    messages["err_rmfile2"] = "Die Datei %s kann nicht gelöscht werden: %s";
    // The three copy entries separate the causes: no such file, a directory in place of the file,
    // a file of that name already at the target. The first takes one argument, the other two take
    // two.
    messages["err_copy1"] =
        "Die Datei %s kann nicht kopiert werden, weil es keine solche Datei gibt.";
    messages["err_copy2"] =
        "Die Datei %s kann nicht kopiert werden, weil es ein Verzeichnis %s gibt, aber nicht die "
        "Datei.";
    // Source first, then target. The file that already exists is the one at the target.
    messages["err_copy3"] =
        "Die Datei %s kann nicht nach %s kopiert werden, weil bereits eine Datei mit diesem "
        "Namen existiert.";
    // A full stop follows the reason here and in the next four entries, but not in err_mkdir or
    // err_rmfile2. A reason that brings its own full stop would show two.
    messages["err_opendir"] = "Fehler beim Öffnen des Verzeichnisses %s: %s.";
    // In the read and write entries the digit tells the stage: 1 is for opening the file, 2 for
    // the transfer itself.
    messages["err_fileread1"] = "Fehler beim Öffnen der Datei %s: %s.";
    messages["err_filewrite1"] = "Fehler beim Öffnen der Datei %s zum Schreiben: %s.";
    messages["err_fileread2"] = "Fehler beim Lesen der Datei %s: %s.";
    messages["err_filewrite2"] = "Fehler beim Schreiben in die Datei %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Interner Fehler: inkompatibler Typ des Systemkonfigurators.";
    messages["err_yum_no_repos"] =
        "Es gibt keine aktivierten Yum-Repositorys. Eine Installation ist nicht möglich.";
    // Ends in a colon without a space, so the output of apt-get needs a space or line break in
    // front of it when it is joined on.
    messages["err_installation_stopped_apt_error"] =
        "Die Ausführung von apt-get ist fehlgeschlagen. Fehlermeldung:";
    messages["err_noquote_closed"] = "Es wurde kein schließendes Anführungszeichen gefunden.";
    messages["err_sysconf_init"] =
        "Interner Fehler: falsche Reihenfolge der aufgerufenen Funktionen.";
    messages["err_download_mkdir"] = "Das Verzeichnis %s kann nicht erstellt werden.";
    // The check itself failed, so it is not known whether another run is active; err_lock_locked
    // is for the case where that is certain.
    messages["err_chk_exclusive"] =
        "Es konnte nicht geprüft werden, ob der Vexon Installer bereits ausgeführt wird.";
    messages["err_component_not_resolved"] =
        "Im Vexon Installer ist ein interner Fehler aufgetreten: Component, Zeile 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Die Datei %s kann nicht erstellt werden";
    // Wrapped by hand with \n at roughly 80 columns, in the middle of sentences. Rewording a line
    // means wrapping the ones after it again. The file name and the certificate path are samples,
    // while the options are literal and must not be translated.
    messages["err_ssl_strong_recomended"] =
        "Warnung: Wir empfehlen, sich über eine sichere Verbindung mit dem webbasierten\n"
        "Installationsassistenten zu verbinden, damit Ihr Administratorpasswort nicht von\n"
        "Dritten abgefangen werden kann. Führen Sie dazu den Befehl\n"
        "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem aus,\n"
        "wobei /root/my_server_cert.pem der Pfad zu der SSL-Zertifikatsdatei ist, mit der\n"
        "Sie die Verbindungen zu Vexon absichern. Dies sollte entweder ein gültiges, bei\n"
        "einer Zertifizierungsstelle erworbenes SSL-Zertifikat oder ein selbstsigniertes\n"
        "SSL-Zertifikat sein.\n"
        "Wenn Sie sich der Sicherheitsrisiken bewusst sind und keine sichere Verbindung\n"
        "verwenden möchten, führen Sie den Befehl\n"
        "installer_file_name --web-interface --without-ssl aus.\n";
    // Setting first, then its value. The param_* texts below give a reason but name neither, so
    // the user learns from this entry which setting is meant.
    messages["err_param_invalid"] =
        "Die Einstellung '%s' kann wegen eines falschen Werts ('%s') nicht angewendet werden";
    messages["param_path_not_valid"] = "Der angegebene Pfad ist ungültig.";
    messages["param_path_not_full"] =
        "Der angegebene Pfad ist nicht vollständig. Geben Sie einen vollständigen Pfad an.";
    messages["param_path_not_directory"] = "Der angegebene Pfad ist kein Verzeichnis.";
    messages["param_path_contains_invalid_characters"] =
        "Der angegebene Pfad enthält nicht unterstützte Zeichen. Es werden nur Zeichen des "
        "lateinischen Alphabets unterstützt.";
    messages["param_path_not_exists"] = "Der angegebene Pfad existiert nicht.";
    // The limit comes in as an argument and counts as allowed: with "8", a password of 8
    // characters is long enough. The upper limit in the next entry is inclusive too, so with "16"
    // a length of 17 is the first one too long.
    messages["param_password_too_short"] =
        "Das angegebene Passwort ist zu kurz. Das Passwort muss mindestens %s Zeichen lang sein.";
    messages["param_password_too_long"] =
        "Das angegebene Passwort ist zu lang. Das Passwort darf höchstens %s Zeichen lang sein.";
    messages["param_password_contains_invalid_characters"] =
        "Das angegebene Passwort enthält nicht unterstützte Zeichen.";
    // The check could not be completed, which says nothing about the password itself. The wording
    // therefore must not call it invalid.
    messages["param_password_validation_failed"] =
        "Das angegebene Passwort konnte aus unbekanntem Grund nicht überprüft werden.";
    // Takes one argument however many values are allowed, so the list has to be joined into a
    // single text beforehand.
    messages["param_value_not_in_list"] = "Der Wert muss einer der folgenden sein: %s.";
    // Stricter than the next entry: 2.5 is a number but not an integer.
    messages["param_value_not_integer"] = "Der Wert muss eine ganze Zahl sein.";
    messages["param_value_not_number"] = "Der Wert muss eine Zahl sein.";
    // "Too small" and "too large" are about the number itself, "too short" and "too long" about
    // its count of characters. With the limit 5, the value "12" is large enough as a number but,
    // with 2 characters, too short as a text.
    messages["param_value_too_small"] = "Der Wert muss mindestens %s betragen.";
    messages["param_value_too_large"] = "Der Wert darf höchstens %s betragen.";
    messages["param_value_too_short"] = "Der Wert muss mindestens %s Zeichen lang sein.";
    messages["param_value_too_long"] = "Der Wert darf höchstens %s Zeichen lang sein.";
    messages["param_value_no_match"] = "Der Wert entspricht nicht dem Muster %s.";
    messages["param_value_not_url"] = "Der Wert muss eine URL sein, zum Beispiel %s.";
    messages["param_value_not_email"] = "Der Wert muss eine E-Mail-Adresse sein, zum Beispiel %s.";
    // Two parts is the minimum: "a.b" has the described form, "a" alone does not.
    messages["param_value_not_domain"] =
        "Der Wert muss ein Domainname aus mindestens zwei durch Punkte getrennten Teilen sein, die "
        "jeweils aus lateinischen Buchstaben, Ziffern und Bindestrichen bestehen, zum Beispiel %s.";
    // Takes two samples, one for each permitted form: a host name first, then an IPv4 address. The
    // other format entries take one.
    messages["param_value_not_hostname"] =
        "Der Wert muss ein Hostname oder eine IPv4-Adresse sein, zum Beispiel %s oder %s.";
    // The cause is the declaration in the catalogue, not the input, so the user is not asked to
    // enter something else.
    messages["param_value_check_failed"] =
        "Der Wert konnte nicht geprüft werden, weil die Einstellung im Produktkatalog fehlerhaft "
        "deklariert ist.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Beim Ausführen der PREP-Aktionen der Installation ist ein Fehler aufgetreten "
        "(Einzelheiten finden Sie in der Protokolldatei). Die Installation wurde rückgängig "
        "gemacht.";
    // Unlike err_prep_actions_failed, this text does not say that the installation was rolled
    // back. Keep that difference, since it tells the user what state the system is in.
    messages["err_post_actions_failed"] =
        "Beim Ausführen der POST-Aktionen der Installation ist ein Fehler aufgetreten "
        "(Einzelheiten finden Sie in der Protokolldatei).";
    messages["err_examine_launch_failed"] = "Das Prüfskript '%s' konnte nicht gestartet werden.";
    // Starts with a line break and a space to set itself off from whatever was printed before it.
    messages["err_examine_stopped"] =
        "\n"
        " Beheben Sie alle gefundenen Probleme und führen Sie den Vexon Installer erneut aus.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom ist im nicht interaktiven Modus nicht zulässig. Verwenden "
        "Sie für eine benutzerdefinierte Installation die Option --install-component.";
    messages["err_not_root"] = "Der Vexon Installer muss mit Root-Rechten ausgeführt werden.";
    // "Positive" excludes 0 as well as negative numbers.
    messages["err_retry_arg"] =
        "Ungültiges Argument für die Option %s: Es muss eine positive ganze Zahl sein.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Fehler beim Parsen des Feeds des Erweiterungskatalogs: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Fehler beim Parsen eines Eintrags im Feed des Erweiterungskatalogs: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Fehler beim Zusammenstellen der Pakete des Erweiterungskatalogs: %s.";
    // Takes the extension's name, its package and the details, which get a line of their own.
    // err_ext_package_remove takes the same three in the same order but keeps the details on the
    // same line.
    messages["err_ext_package_install"] =
        "Fehler bei der Installation der Erweiterung \"%s\" (Paket: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Fehler bei der Deinstallation der Erweiterung \"%s\" (Paket: %s): %s";

    // Command interface
    messages["err_comps_not_found"] =
        "Die folgenden Produktkomponenten wurden nicht gefunden: %s. ";
    // Product first, then the joined list of components; err_comps_not_found takes the list alone.
    // Both end in a space so that the hint in err_comps_not_found_use_list can follow.
    messages["err_comps_not_found_in_prod"] =
        "Die folgenden Komponenten wurden im Produkt \"%s\" nicht gefunden: %s. ";
    messages["err_comps_not_found_use_list"] =
        "Verwenden Sie den Befehl \"list\", um die Namen der verfügbaren Komponenten aufzurufen.";
    // Four arguments: the wanted component, its group, the installed alternative, and the one to
    // remove first. Each %s uses up an argument of its own, so a name that appears twice must also
    // be passed twice.
    messages["err_comp_switch_not_allowed"] =
        "Die Komponente %s kann nicht installiert werden: Sie ist eine Alternative in der Gruppe %s, und die installierte Alternative %s kann nicht auf sie umgestellt werden. Entfernen Sie zuerst %s.";
    // Ends in a space because it states only the rule. The next two entries tell the user what to
    // add: the product ID, or the release.
    messages["err_cmd_upgrade_no_smth"] =
        "Für den Befehl 'upgrade' muss das Release ausdrücklich angegeben werden. ";
    messages["err_cmd_upgrade_no_product"] =
        "Fügen Sie zuerst der Befehlszeile die ID des Produkts hinzu, auf das Sie ein Upgrade "
        "durchführen möchten. Sie finden sie in der Tabelle oben oder in der Ausgabe des Befehls "
        "'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Stellen Sie sicher, dass in der Befehlszeile entweder die Produkt-ID und die "
        "Release-Version oder die Versions-ID angegeben sind. Mögliche Werte finden Sie in der "
        "Tabelle oben oder in der Ausgabe des Befehls 'list'.";
    // The dashes are part of the text, so option names are passed without them: "a" appears as
    // '--a'. err_opt_requires works the same way, with the dependent option first and the required
    // one second.
    messages["err_opt_conflict"] =
        "Die Optionen '--%s' und '--%s' können nicht zusammen angegeben werden";
    messages["err_opt_requires"] = "Die Option '--%s' erfordert die Angabe der Option '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Für die Optionen --presets, --components und --options muss ein genaues Release "
        "angegeben werden, entweder als Versions-ID oder als Produkt-ID und Version";
    messages["err_opt_version_requires_prod_id"] =
        "Zur Angabe eines Release muss zusammen mit der Version \"%s\" eine Produkt-ID angegeben "
        "werden";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Das Release mit der Version '%s' wurde im Produkt '%s' nicht gefunden";
    messages["err_opt_no_rel_id"] = "Das Release mit der ID '%s' wurde nicht gefunden";
    messages["err_opt_only_prod_id_selector"] =
        "Für den Befehl '%s' ist nur der Selektor für die Produkt-ID zulässig.";
    messages["err_opt_no_installed_prods"] =
        "Es sind noch keine Produkte installiert. Verwenden Sie den Befehl 'install', um zuerst "
        "ein Produkt zu installieren.";
    // First the selector that is required, then the one that was given.
    messages["err_opt_panel_only_requires_vexon"] =
        "Die Option --panel-only erfordert '%s' als Selektor für die Produkt-ID, angegeben "
        "wurde: '%s'";
    messages["err_opt_need_prod_id"] =
        "Geben Sie das zu ändernde Produkt an, indem Sie der Befehlszeile den Selektor für die "
        "Produkt-ID hinzufügen. Derzeit sind folgende Produkte installiert: %s.";
    messages["err_opt_unknown_command"] =
        "Unbekannter Befehl: %s\n"
        "Verwenden Sie den Befehl 'help' ohne Argumente, um die Liste der verfügbaren Befehle "
        "abzurufen.";
    messages["err_opt_parse_add"] =
        "Führen Sie den Vexon Installer mit den Optionen \"help %s -v\" aus, um Einzelheiten zu "
        "den für diesen Befehl verfügbaren Optionen zu erhalten.";
    // This entry and err_opt_selector_ambigous end in a space, which lets the hint in
    // err_opt_selector_use_list follow either of them.
    messages["err_opt_selector_no_match"] =
        "Der Selektor '%s' entspricht keiner Produkt-ID, Versions-ID, Versionsstufe oder "
        "Release-Version. ";
    messages["err_opt_selector_ambigous"] = "Der Selektor '%s' ist nicht eindeutig. ";
    messages["err_opt_selector_use_list"] =
        "Verwenden Sie den Befehl 'list' oder 'list-all', um bekannte Entitäten aufzulisten.";
    // The conflicting IDs arrive joined in one argument. This and the next two entries differ only
    // in what was chosen more than once: products, version IDs or versions.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Es können nicht mehrere Produkte gleichzeitig ausgewählt werden: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Es können nicht mehrere Versions-IDs gleichzeitig ausgewählt werden: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Es können nicht mehrere Versionen gleichzeitig ausgewählt werden: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Die Versions-ID '%s' und die Version '%s' können nicht gleichzeitig ausgewählt werden. ";
    // "Davon" refers back to a sentence before it, so this text makes sense only behind one of the
    // selector entries that report a double choice.
    messages["err_opt_selector_only_one"] = "Geben Sie in der Befehlszeile nur eines davon an.";
    messages["err_opt_show_options_wo_components"] =
        "Die Option --show-options wird nur zusammen mit --show-components verwendet";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Die Option --interactive-uninstall wird nur zusammen mit --remove-everything verwendet";
    // Version first, then product, as in err_installed_release_not_offered. The names 'update' and
    // 'add' are commands to be typed and stay in English.
    messages["err_prod_ver_already_installed"] =
        "Version %s des Produkts '%s' ist bereits installiert. Verwenden Sie den Befehl "
        "'update', um sie zu aktualisieren, oder den Befehl 'add', um weitere Komponenten zu "
        "installieren.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "Der Produktkomponente wurde ein unbekannter Code zugewiesen.";
    messages["err_binf3_nocomps2"] = "Die Liste der Produktkomponenten ist leer.";
    messages["err_no_inst_types"] =
        "Ein Installationstyp kann nur für ein Produkt ausgewählt werden, das noch nicht "
        "installiert ist.";
    messages["err_build_incomp"] =
        "Die Build-Version, die Sie installieren wollten, ist für Ihr Betriebssystem nicht "
        "geeignet.";
    messages["err_srcs_empty"] =
        "Es können keine Pakete abgerufen werden, weil Sie nicht angegeben haben, woher die "
        "Pakete heruntergeladen werden sollen.";
    messages["err_aptget_update_exec"] = "Fehler beim Aktualisieren des apt-Caches.";
    messages["err_debinstall"] =
        "Beim Versuch, Pakete zu installieren, ist ein Fehler aufgetreten.";
    messages["err_deb_inst_exec"] = "Fehler beim Ausführen eines Befehls zur Paketinstallation.";
    // Tells the user to repeat the same command once the cause is removed, because the packages
    // are only partly installed and that run is meant to finish them.
    messages["err_packages_unfinished"] =
        "Diese Pakete wurden nicht vollständig installiert: %s. Die Meldungen der "
        "Paketverwaltung stehen im Protokoll; beheben Sie die Ursache und führen Sie "
        "denselben Befehl erneut aus, um die Installation abzuschließen.";
    messages["err_packages_off_target"] =
        "Die Paketdatenbank zeigt den Auftrag nicht als erledigt: %s.";
    // The folder comes first, then the system's reason. The advice to free space follows whatever
    // that reason is.
    messages["err_cut_job_files_unwritable"] =
        "Die Fehlermarkierung und der Auftragseintrag können nicht in %s geschrieben werden: %s. Schaffen Sie dort Platz und führen Sie den Befehl erneut aus.";
    messages["err_mirror_stopped_answering"] =
        "Der Spiegel %s hat aufgehört zu antworten, während die Pakete heruntergeladen wurden. Stellen Sie sicher, dass er wieder antwortet, und führen Sie die Installation erneut aus.";
    // The lock first, then the process that holds it. The process is what the user has to act on,
    // by waiting or by ending it.
    messages["err_apt_lock_held"] =
        "Ein anderes Programm hält die Sperre %s von apt: der Prozess %s. Warten Sie, "
        "bis er endet, oder beenden Sie ihn, und führen Sie den Befehl dann erneut aus.";
    messages["err_inst_rpms_cmd"] =
        "Fehler beim Vorbereiten des Befehls zur Installation der RPM-Pakete.";
    messages["err_inst_rpms_cmd_exec"] =
        "Fehler beim Ausführen des Befehls zur Installation der RPM-Pakete.";
    messages["err_rpmtrans_failed"] = "Die RPM-Transaktion ist fehlgeschlagen.";
    // Close to err_bad_deps, but it speaks of packages where that entry speaks of components.
    messages["err_prep_group"] =
        "Die angeforderten Pakete können wegen Problemen mit Paketabhängigkeiten nicht "
        "installiert werden.";
    messages["err_rel_notsupp"] =
        "Die ausgewählte Release-Version ist für Ihr Betriebssystem nicht verfügbar.";
    messages["err_rpmdb_open"] = "Fehler beim Öffnen der RPM-Datenbank.";
    messages["err_rpmtrans_err"] = "Während der RPM-Transaktion sind Fehler aufgetreten.";
    messages["err_show_pkglist"] = "Die Paketliste kann nicht angezeigt werden.";
    messages["err_yum_not_found"] =
        "Das Dienstprogramm Yum ist auf Ihrem System nicht installiert.";
    messages["err_pkginst_yum"] =
        "Das Dienstprogramm Yum konnte die erforderlichen Pakete nicht installieren.";
    messages["err_installation_stopped"] = "Die Installation wird nicht fortgesetzt";
    messages["err_prodpkg_read"] = "Fehler beim Lesen der Informationen über die Produktpakete.";
    messages["err_passwds_missmatch"] = "Die angegebenen Passwörter stimmen nicht überein";
    // The first argument lists what would be removed as well; the second stands after the advice
    // on '--components' and shows what to add there.
    messages["err_comps_remove_takes_others"] =
        "Das Entfernen würde auch diese installierten Komponenten entfernen, die die "
        "genannten benötigen: %s. Fügen Sie sie zu '--components' hinzu, um sie ebenfalls zu "
        "entfernen: %s.";
    // The product comes first and the settings second, while err_preset_not_found_in_prod starts
    // with the missing preset, then the product, then the presets that exist.
    messages["err_params_not_found_in_prod"] =
        "Die folgenden Einstellungen wurden im Produkt \"%s\" nicht gefunden: %s. Verwenden "
        "Sie den Befehl 'list' mit den Optionen '--components --options', um die Namen der "
        "Einstellungen zu prüfen.";
    messages["err_preset_not_found_in_prod"] =
        "Die Voreinstellung \"%s\" gibt es im Produkt \"%s\" nicht. Verfügbare "
        "Voreinstellungen: %s.";
    // For a source whose form is already wrong: "mirror" is neither a URL nor an absolute path,
    // "/srv/mirror" is one. A well-formed source that cannot be read belongs to
    // err_source_unreachable.
    messages["err_source_not_absolute"] =
        "Die Installationsquelle \"%s\" ist weder eine URL noch ein absoluter Pfad. Geben "
        "Sie für '--source' eine URL oder den absoluten Pfad zu einer lokalen Kopie des "
        "Spiegels an.";
    messages["err_source_unreachable"] =
        "Der Produktkatalog konnte nicht von der Installationsquelle %s gelesen werden. "
        "Prüfen Sie, ob die Quelle erreichbar ist, oder geben Sie mit '--source' eine andere "
        "an.";
    // The proxy, then the status, which HTTP defines as 407 when a proxy demands a login.
    messages["err_proxy_login_refused"] =
        "Der Proxy %s hat die Anmeldung abgelehnt (HTTP-Status %s). Prüfen Sie den Benutzer und "
        "das Passwort des Proxys.";
    // The check was given up after too many steps, so it is open whether the value matches.
    // param_value_no_match is for a value known not to fit.
    messages["err_regexp_too_complex"] =
        "Der Wert konnte nicht geprüft werden: Der reguläre Ausdruck benötigt dafür zu viele "
        "Schritte.";
    // The rejected name first, then the folder it must stay in. A name such as "../a" would lead
    // out of that folder, and control characters could disturb the terminal or log that shows the
    // name.
    messages["err_unsafe_file_name"] =
        "Die Paketquelle hat den Dateinamen %s angegeben, der nicht zulässig ist: Dateien "
        "der Quelle müssen im Ordner %s liegen, und ihre Namen dürfen keine Steuerzeichen "
        "enthalten.";
    // "Diese Komponente" is not named and there is no argument, so the text needs a sentence
    // before it that names the component, such as err_comp_uninstall_not_supported. The next entry
    // gives another reason, the user's own build file, and takes that file's name.
    messages["err_comp_uninstall_kept"] = "Der Katalog des Produkts hält diese Komponente installiert, solange das Produkt installiert ist.";
    messages["err_comp_uninstall_build_kept"] = "Ihre Build-Datei %s erlaubt nicht, installierte Komponenten zu entfernen.";
    messages["err_download_folder_full"] = "Im Ordner %s, in den die Paketdateien heruntergeladen werden, ist kein Platz mehr frei. Schaffen Sie dort Platz und führen Sie die Installation dann erneut aus.";
}
