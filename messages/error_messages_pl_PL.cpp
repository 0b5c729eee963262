/*
 * Puts Polish texts into a map that the caller owns, one assignment per key, in a single straight
 * run with no branches, no result and no reading back of what the map holds. Grouping is for the
 * reader, since no assignment uses an earlier one. Where a text needs run-time values it has %s
 * marks without position numbers, so the order of the marks in the Polish sentence decides which
 * value lands where. Some texts are whole messages, while others are halves that open or end with
 * a blank or a line break so that a second text or a list can be joined on.
 */
#include "messages/MessageSets.h"

// Polish error messages: the texts of failures and of rejected setting
// values, with the same values and joining blanks as English. File, function
// and option names, command words and configuration keys stay as the program
// spells them.
void fill_error_messages_pl_PL(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "Nie podano nazwy komponentu w opisie komponentu.";
    // The Polish letters stand directly in the literals, so the bytes that reach the map depend on
    // the encoding this source is saved and compiled in. Saving it in a different encoding changes
    // the texts without touching a visible character.
    messages["err_no_debpartver"] = "Wystąpił błąd wewnętrzny w DebVersion, wiersz <line number>";

    // External commands
    messages["err_exec_cmd"] = " Pełne polecenie: %s";
    messages["err_exec_pipefail"] =
        "Nie można utworzyć potoków do wewnętrznej komunikacji między procesami.";
    // The three starting failures are kept apart by stage: making the pipes, fork() and exec().
    // The fork and exec texts share their first half, so the part after the colon is what tells a
    // reader of a log which call failed.
    messages["err_exec_forkfail"] =
        "Nie udało się uruchomić polecenia zewnętrznego: operacja fork() nie powiodła się.";
    messages["err_exec_execfail"] =
        "Nie udało się uruchomić polecenia zewnętrznego: operacja exec() nie powiodła się.";
    // Neighbouring literals are joined by the compiler with nothing in between, so the blank that
    // separates two words has to stand at the end of the first piece. Here "od " and "systemu."
    // give "od systemu."; dropping the blank would give "odsystemu.".
    messages["err_exec_signal"] =
        "Uruchomiony proces został zakończony z powodu nieobsłużonego sygnału otrzymanego od "
        "systemu.";
    messages["err_exec_cmd_not_found"] =
        "Nie udało się uruchomić polecenia zewnętrznego '%s': nie znaleziono polecenia.";
    // The first mark takes the command and the second its exit code. Both are %s, so the number
    // goes in as text. For the values rpm and 1 the result reads "Polecenie zewnętrzne 'rpm'
    // zakończyło się niezerowym kodem wyjścia 1."
    messages["err_exec_non_zero"] =
        "Polecenie zewnętrzne '%s' zakończyło się niezerowym kodem wyjścia %s.";
    messages["err_empty_output"] = "Nie otrzymano żadnych danych z narzędzia %s.";

    // Single-instance lock
    messages["err_lock_get"] = "Nie udało się zablokować pliku <file name> z powodu błędu systemu.";
    // Says that another run is already active, which is a normal refusal. The neighbouring lock
    // texts report that a lock could not be taken, released or tested, so they must not be worded
    // as if a second installer had been found.
    messages["err_lock_locked"] = "Instalator Vexon jest już uruchomiony.";
    // File first, system reason after the colon. The noun "pliku" carries the Polish case ending,
    // so the inserted path can stay exactly as it is. The same device is used for components,
    // packages and products further down; keep a noun before a mark when rewording.
    messages["err_lock_file"] = "Nie udało się zablokować pliku %s z powodu błędu systemu: %s";
    messages["err_lock_shutdown"] = "Nie można odblokować pliku %s";
    messages["err_bad_semnum"] =
        "Wystąpił błąd podczas próby zablokowania pliku. Błąd w Lock, wiersz ..";
    messages["err_lock_failed"] = "Nie można zablokować pliku %s: %s";
    messages["err_unlock_failed"] = "Nie można odblokować pliku %s: %s";
    messages["err_lock_test"] = "Nie można sprawdzić, czy plik %s jest zablokowany: %s";

    // Numbers
    messages["err_non_digit"] = "Nieprawidłowy format liczby.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "W pliku konfiguracyjnym Instalatora Vexon jest błąd.";
    messages["err_basepkg_noread"] =
        "Błąd wewnętrzny: metoda readInfo() nie jest obsługiwana przez klasę Package";
    messages["err_cache_pkgvers"] = "W opisie pakietu brakuje numeru wersji.";
    // Describes the rule for a line of a package description: its second character has to be a
    // colon. A line beginning "P:" fits this wording, while one beginning "PX" does not.
    messages["err_cache_semicolon"] =
        "Nieprawidłowy wpis w opisie pakietu: drugi znak nie jest dwukropkiem.";
    messages["err_cache_shortline"] =
        "Nieprawidłowy opis pakietu:\n"
        "jeden z wierszy jest za krótki, aby mógł być opisem.";
    messages["err_cache_multitag"] = "Zduplikowane wpisy w opisie pakietu.";
    messages["err_cache_descend"] = "Nieprawidłowy opis pakietu.";
    messages["err_cache_unexpend"] = "Plik jest niekompletny";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Nie można pobrać sumy MD5 nowego pliku binarnego Instalatora Vexon.";
    messages["err_selfupg_avail_ver_too_low"] =
        "Pobrana wersja %s nie nadaje się do instalacji wybranego produktu.";
    // The line break is part of the text and separates the finding from its likely cause. The
    // single mark is the version that was asked for, not one that the server offers.
    messages["err_unable_to_satisfy_version"] =
        "Nie znaleziono na serwerze wymaganej wersji '%s'.\n"
        "Mogło się to zdarzyć z powodu błędu w konfiguracji źródła instalacji.";
    // Ends with a colon and a blank and has no mark, so the reason is meant to be added behind it.
    // Trimming the end would glue that reason to the colon.
    messages["err_self_upgrade_failed"] = "Nie można uzyskać wymaganej wersji Instalatora Vexon: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Nie można zainstalować wybranych komponentów z powodu problemów z zależnościami pakietów.";
    // Same wording as err_deps_nochance, but stored under its own key. A change made to one of
    // them does not reach the other, so edit both if the texts are to stay alike.
    messages["err_bad_deps"] =
        "Nie można zainstalować wybranych komponentów z powodu problemów z zależnościami pakietów.";
    messages["err_deps_badpkg"] =
        "Nie można kontynuować instalacji, dopóki pakiet %s nie zostanie usunięty z systemu.";
    messages["err_deps_resolve_build"] = "Nie można zainstalować pakietu \"%s\".";
    // The dependency comes first and the package that needs it second. For libfoo and bar the text
    // blames "libfoo" as the unresolved part and names "bar" as the one requiring it; swapped
    // values would still read well but say the opposite.
    messages["err_deps_install_build"] =
        "Nie udało się rozwiązać zależności \"%s\" wymaganej\n"
        " przez pakiet \"%s\".";
    // The conflicting components are not filled in through a mark but follow the closing colon and
    // blank. The text for implicit removal below ends the same way, so both need the list added
    // after them.
    messages["err_deps_conflict"] =
        "Żądania instalacji lub usunięcia następujących komponentów są ze sobą sprzeczne: ";
    messages["err_deps_deny_implicit_remove"] =
        "Aby usunąć niektóre z żądanych komponentów, musisz też jawnie usunąć następujące "
        "komponenty: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Nie można skompilować wyrażenia regularnego '%s': %s";
    // The expression goes into the quotes and the reason behind the colon. The quotes show where
    // the expression starts and stops, which matters when it has blanks or punctuation of its own.
    messages["err_bad_match_arg"] =
        "Wewnętrzny błąd instalatora: zamiast ciągu znaków podano argument NULL "
        "(Regexp:match(), wiersz 31).";
    messages["err_regexp_nomem"] =
        "Podczas wyszukiwania z użyciem wyrażenia regularnego w systemie zabrakło pamięci.";
    messages["err_bad_subexpr"] =
        "Nie udało się wywołać funkcji getNumSubexpr: ta funkcja przyjmuje tylko wyrażenia "
        "regularne zawierające podwyrażenia.";
    messages["err_bad_subexpr2"] =
        "Nie udało się wywołać funkcji matchSub: ta funkcja przyjmuje tylko wyrażenia regularne "
        "zawierające podwyrażenia.";
    // Reports the same condition as err_regexp_nomem under a second key. The openings differ
    // slightly, "W trakcie" here against "Podczas" there, which lets the two messages be told
    // apart.
    messages["err_regexp_nomem2"] =
        "W trakcie wyszukiwania z użyciem wyrażenia regularnego w systemie zabrakło pamięci.";
    messages["err_bad_submatch"] =
        "Nie udało się wywołać funkcji getMatch: ta funkcja przyjmuje tylko wyrażenia regularne "
        "obsługujące dopasowania częściowe.";
    // Points the caller from getMatch to matchSub for subexpressions. The err_bad_subexpr2 text
    // states the other side of that split: matchSub takes only expressions that contain
    // subexpressions.
    messages["err_badmatch"] =
        "Nie udało się wywołać funkcji getMatch: ta funkcja nie obsługuje podwyrażeń. "
        "Podwyrażenia wymagają użycia funkcji matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Nie udało się zainicjować biblioteki RPM.";
    // The first line says what could not be learned and the second which tool's output failed. The
    // rpm variant below repeats the first line and changes the tool name, so a change to the
    // shared line concerns both, and the MSI text as well.
    messages["err_deb_info_brief"] =
        "Nie można pobrać informacji o pakietach zainstalowanych w systemie:\n"
        "nie udało się odczytać wyniku narzędzia dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Nie udało się pobrać informacji o pakiecie %s z repozytorium apt.";
    messages["err_rpm_info_brief"] =
        "Nie można pobrać informacji o pakietach zainstalowanych w systemie:\n"
        "nie udało się odczytać wyniku narzędzia rpm.";
    // Stops at the colon with no blank, line break or mark, so anything put behind it has to bring
    // its own separator. The two keys that follow carry the reason within the text instead.
    messages["err_rpm_info_full"] =
        "Nie można pobrać szczegółowych informacji o pakietach zainstalowanych w systemie:";
    // This one is about opening the output of rpm, and err_rpm_info_full_read_done about reading
    // it. The texts differ by one verb, "otworzyć" against "odczytać", so take care when changing
    // them together.
    messages["err_rpm_info_full_read"] =
        "Nie można pobrać szczegółowych informacji o pakietach zainstalowanych w systemie:\n"
        "nie udało się otworzyć wyniku narzędzia rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Nie można pobrać szczegółowych informacji o pakietach zainstalowanych w systemie:\n"
        "nie udało się odczytać wyniku narzędzia rpm.";
    messages["err_msi_info_brief"] =
        "Nie można pobrać informacji o pakietach zainstalowanych w systemie:\n"
        "nie udało się pobrać listy zainstalowanych produktów.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "W wierszu '%s' jest błąd składni:\n"
        "wartości należy oddzielać białymi znakami.";
    messages["err_empty_version"] = "Nie podano wersji. Błąd w Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Błąd składni w pliku %s:\n"
        "%s";
    messages["err_inf3_root"] = "Nie znaleziono głównego elementu XML w pliku %s";
    messages["err_inf3_nonprod"] =
        "Błąd składni w pliku %s:\n"
        "element główny ma nieprawidłową nazwę.";
    messages["err_inf3_noid"] = "Nie znaleziono atrybutu 'id' elementu głównego w pliku %s";
    messages["err_prod_keypkg"] = "Nie znaleziono listy kluczowych pakietów produktu w pliku %s";
    messages["err_inf3_norel"] = "W pliku %s nie ma listy wersji publikacji produktu";
    // The quoted word is the attribute name as it is spelled in the XML and must not be
    // translated, or the reader would search the file for a name that is not there. The marks take
    // the file and then the place within it.
    messages["err_inf3_relid"] =
        "Nie znaleziono atrybutu 'id' wersji publikacji w pliku %s, w miejscu %s";
    messages["err_inf3_relname"] =
        "Nie znaleziono atrybutu 'name' wersji publikacji w pliku %s, w miejscu %s";
    messages["err_inf3_relver"] =
        "Nie znaleziono atrybutu 'version' wersji publikacji w pliku %s, w miejscu %s";
    messages["err_inf3_upgalw"] =
        "Nie znaleziono atrybutu 'upgrade_allowed_from' wersji publikacji w pliku %s, w miejscu %s";
    // From here to 'config' the attributes belong to a build ("kompilacji"), while the preceding
    // ones from 'id' to 'upgrade_allowed_from' belong to a release. The noun after the attribute
    // name is what tells the reader which kind of element to look at.
    messages["err_inf3_vndr"] =
        "Nie znaleziono atrybutu 'os_vendor' kompilacji w pliku %s, w miejscu %s";
    messages["err_inf3_osname"] =
        "Nie znaleziono atrybutu 'os_name' kompilacji w pliku %s, w miejscu %s";
    messages["err_inf3_osver"] =
        "Nie znaleziono atrybutu 'os_version' kompilacji w pliku %s, w miejscu %s";
    messages["err_inf3_osarch"] =
        "Nie znaleziono atrybutu 'os_arch' kompilacji w pliku %s, w miejscu %s";
    messages["err_inf3_bcfg"] =
        "Nie znaleziono atrybutu 'config' kompilacji w pliku %s, w miejscu %s";
    messages["err_missing_attr"] = "Nie znaleziono atrybutu %s.";
    // Covers an attribute that is there but empty, whereas err_inf3_bcfg covers one that was not
    // found. It takes no values, unlike that text, which names the file and the place.
    messages["err_inf_fname"] = "Atrybut 'config' kompilacji jest pusty.";
    messages["err_config_parse"] =
        "Błąd składni w pliku %s:\n"
        "%s";
    messages["err_binf3_build"] = "Element główny w pliku %s ma nieprawidłową nazwę";
    messages["err_binf3_comps"] = "Nie znaleziono listy komponentów produktu w pliku %s";
    messages["err_binf3_compkey"] = "Lista kluczowych pakietów komponentu %s jest pusta.";

    // Components and builds
    messages["err_comp_instalr"] = "Komponent %s jest już zainstalowany.";
    messages["err_comp_uninstall_not_supported"] = "Nie można usunąć komponentu %s.";
    messages["err_comp_notavail"] = "Komponent %s jest niedostępny.";
    // Refuses to leave a required component out, while err_comprem_required refuses to remove one.
    // The reason on the second line is the same in both, so the verb on the first line carries the
    // difference.
    messages["err_comp_required"] =
        "Nie można wykluczyć komponentu %s:\n"
        "jest to komponent wymagany.";
    messages["err_comprem_required"] =
        "Nie można usunąć komponentu %s:\n"
        "jest to komponent wymagany.";
    messages["err_misheaders"] =
        "Pliki konfiguracyjne Instalatora Vexon %s i %s zawierają niezgodne listy pakietów.";
    messages["err_mispkg"] =
        "Nie znaleziono pakietu %s w żadnym repozytorium pakietów, dlatego nie można go "
        "zainstalować.";
    // Both marks have the same role in the sentence, so the order of the two products does not
    // change its meaning. That is unusual here; in most texts with two marks a swap would mislead.
    messages["err_incompatible_products"] =
        "Produktów '%s' i '%s' nie można zainstalować na tym samym serwerze.";

    // Downloads and package sources
    messages["err_curl_init"] = "Nie udało się zainicjować biblioteki 'curl'.";
    messages["err_curl_setup"] = "Nie udało się skonfigurować biblioteki 'curl'.";
    // The second mark stands alone on its line, so the reason for the failed download can be long
    // without hiding the file name above it.
    messages["err_pkg_dwnld"] =
        "Nie udało się pobrać pliku %s:\n"
        "%s";
    messages["err_misfile"] = "Nie znaleziono pliku %s.";
    // Three values in a fixed order: file, expected sum, received sum. The last two look alike, so
    // a swap would go unnoticed in the output while blaming the wrong side. Any rewording has to
    // keep "Oczekiwano" before "otrzymano" or the values change places.
    messages["err_mk5check"] =
        "Suma kontrolna MD5 pliku %s nie zgadza się z wartością podaną w pliku konfiguracyjnym. "
        "Oczekiwano: %s, otrzymano: %s.";
    messages["err_no_apt"] = "Nie znaleziono w systemie narzędzia 'apt'.";

    // Installation
    messages["err_downgrade"] =
        "W systemie jest zainstalowana nowsza wersja pakietu %s.\n"
        "Instalacja nie będzie kontynuowana.";
    messages["err_unkn_pkgtype"] = "Błąd wewnętrzny w Installer, wiersz 251: nieznany typ pakietu.";
    // The texts for pipe, fork and non-blocking mode share their first line and end with a mark
    // for the system's reason. The read and signal texts after them have no mark and open
    // differently, since they speak of a failure while the transaction is being carried out rather
    // than of one that could not be started.
    messages["err_rpmtrans_pipe"] =
        "Nie można wykonać transakcji RPM.\n"
        "Nie udało się utworzyć potoku: %s";
    messages["err_rpmtrans_fork"] =
        "Nie można wykonać transakcji RPM.\n"
        "Nie udało się wykonać operacji fork: %s";
    messages["err_rpmtrans_noblock"] =
        "Nie można wykonać transakcji RPM.\n"
        "Nie udało się przełączyć potoku w tryb nieblokujący:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Wystąpił błąd podczas wykonywania transakcji RPM:\n"
        "nie udało się odczytać danych z potoku.";
    messages["err_rpmtrans_sig"] =
        "Wystąpił błąd podczas wykonywania transakcji RPM:\n"
        "system przysłał nieobsłużony sygnał.";
    // The source name and the number are plain text and are not filled in at run time. The same
    // holds for the other internal errors that quote a place in the program.
    messages["err_undef_wmode"] = "Błąd wewnętrzny w main, wiersz 348: nieznany tryb działania.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Uruchom Instalator Vexon z opcją --show-releases lub poleceniem 'list', aby uzyskać "
        "listę produktów i ich najnowszych wydań dostępnych do instalacji. Użyj opcji "
        "--show-all-releases lub polecenia 'list-all', aby uzyskać listę wszystkich produktów i "
        "ich wydań w źródle instalacji.";
    messages["err_no_product_id"] = "W źródle instalacji nie ma produktu o identyfikatorze '%s'.";
    // Release first, product second. The component and setting texts further down name the product
    // first, so the order has to be looked up for each key and cannot be carried over from a
    // neighbour.
    messages["err_no_release_id"] =
        "W źródle instalacji nie ma wydania o identyfikatorze '%s' produktu '%s'.";
    messages["err_rel_nocurrent"] =
        "Obecnie zainstalowana wersja produktu o identyfikatorze '%s' nie jest już dostępna w "
        "źródle instalacji.\n"
        "Podnieś produkt do następnej dostępnej wersji, aby nadal otrzymywać aktualizacje "
        "oprogramowania.";
    messages["err_prod_nocurrent"] = "Produkt '%s' nie jest jeszcze zainstalowany.";
    // Version first, then the product. It says that the source has neither the installed version
    // nor one that can update it, which is wider than err_rel_nocurrent, where a next version is
    // still offered as the way out.
    messages["err_installed_release_not_offered"] =
        "Zainstalowana jest wersja %s produktu '%s', ale to źródło instalacji nie oferuje ani "
        "jej, ani wersji, która może ją zaktualizować.";

    // Runs and options
    messages["err_no_command"] =
        "Nie podano opcji polecenia.\n"
        "Aby wyświetlić listę opcji poleceń, uruchom Instalator Vexon z opcją --help-options.";
    // The closing blank leaves room for a further sentence, so it is part of the value and not a
    // slip to be trimmed.
    messages["err_stopped_by_user"] = "Instalacja została zatrzymana na żądanie użytkownika. ";
    messages["err_no_space2"] =
        "Nie udało się pobrać pliku, prawdopodobnie z powodu braku wolnego miejsca na dysku.\n";
    messages["err_rcfile_open"] = "Nie można odczytać pliku konfiguracyjnego instalatora %s.";
    messages["err_unkn_option"] =
        "Podano nieznaną opcję. Uruchom Instalator Vexon z opcją --help-options, aby zobaczyć "
        "opcje dostępne w używanym interfejsie opartym na opcjach.";
    // Ends with a line break, so the stray arguments start on a line of their own below the
    // explanation. There is no mark for them; they have to be added after the text.
    messages["err_unkn_arg"] =
        "Błąd analizy wiersza poleceń: po opcjach nie może być więcej argumentów.\n"
        "Po ostatniej opcji znaleziono następujące argumenty:\n";
    // The marks have no dashes in front, so option names must arrive with them, as in "Opcji --a i
    // --b". The err_opt_conflict text is the reverse case: its dashes are already written in the
    // sentence.
    messages["err_cmd_override"] =
        "Podano nieprawidłową kombinację opcji.\n"
        "Opcji %s i %s nie można używać razem.\n"
        "Szczegóły znajdziesz na stronie pomocy instalatora (uruchom Instalator Vexon z opcją "
        "--help-options).";
    // The value comes first and the parameter second, the opposite of err_param_invalid. For the
    // value maybe and the parameter X it reads "wartość 'maybe' parametru 'X'". The words 'yes'
    // and 'no' are what the user has to type, so they stay in English.
    messages["err_bool_val"] =
        "Podano nieprawidłową wartość '%s' parametru '%s'.\n"
        "Dla tego parametru można używać tylko wartości 'yes' lub 'no'.";
    messages["err_rc_syntax"] = "Błąd składni w pliku konfiguracyjnym Instalatora Vexon:";
    // This text and err_rc_ignored open with "Uwaga", so they read as warnings and not as
    // failures. Both end in a colon and a blank, ready for the parameter name to follow.
    messages["err_rc_param"] =
        "Uwaga: Nieznany parametr w pliku konfiguracyjnym Instalatora Vexon: ";
    messages["err_rc_ignored"] =
        "Uwaga: Pominięto przestarzały parametr w pliku konfiguracyjnym Instalatora Vexon: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Wszystkie wiersze powinny mieć format 'parameter_name=parameter_value'.";
    // The three line texts quote the offending line and repeat the expected format. This one is
    // for a line with no equals sign, such as "abc", and err_rc_value for one whose value is
    // empty, such as "abc=".
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Brak znaku równości (=).\n"
        "Wszystkie wiersze powinny mieć format 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - brak wartości parametru.\n"
        "Wszystkie wiersze powinny mieć format 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Opcji --enable-xml-output i --show-os-list nie można używać jednocześnie.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Nie można obliczyć sumy kontrolnej MD5 pliku %s.";
    // The package texts from here follow the order of the work: open the file, read its header,
    // add the package to the transaction. They share their beginning, and the clause after
    // "ponieważ" shows how far the package got.
    messages["err_pkgopen"] =
        "Nie można zainstalować pakietu %s, ponieważ nie udało się otworzyć pliku pakietu.";
    messages["err_pkgread_rpmts"] =
        "Nie można zainstalować pakietu %s, ponieważ nie udało się odczytać nagłówka pakietu.";
    messages["err_pkg_instadd"] =
        "Nie można zainstalować pakietu %s, ponieważ nie udało się dodać pakietu do transakcji "
        "RPM.";
    messages["err_rpmtrans_check"] =
        "Nie udało się zainstalować pakietów:\n"
        "Instalator Vexon nie mógł rozwiązać zależności pakietów.";
    messages["err_pkgread"] = "Nie udało się odczytać pliku pakietu %s.";
    messages["err_syscache_open"] = "Nie udało się otworzyć pliku %s.";
    messages["err_syscache_read"] = "Nie udało się odczytać opisu pakietów z pliku %s.";
    messages["err_no_cm"] =
        "Błąd wewnętrzny w SourceSysStd, wiersz 36: brak obiektu ComponentManager.";

    // Console
    messages["err_user_lost"] = "Sesja została właśnie zakończona naciśnięciem Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Nie udało się utworzyć katalogu %s: %s";
    messages["err_empty_comp"] = "Komponent %s nie zawiera żadnych pakietów.";
    messages["err_rmfile2"] = "Nie można usunąć pliku %s: %s";
    messages["err_copy1"] = "Nie można skopiować pliku %s, ponieważ taki plik nie istnieje.";
    // The first mark is the file to be copied and the second the directory found in place of a
    // file. In err_copy3 the second mark is the target, so the two texts need different second
    // values.
    messages["err_copy2"] =
        "Nie można skopiować pliku %s, ponieważ istnieje katalog %s, a nie plik.";
    messages["err_copy3"] =
        "Nie można skopiować pliku %s do %s, ponieważ plik o takiej nazwie już istnieje.";
    messages["err_opendir"] = "Nie udało się otworzyć katalogu %s: %s.";
    // In the four file texts the digit 1 goes with a failure to open and 2 with a failure to read
    // or write. The marks are the path and then the system's reason, and the full stop is already
    // supplied after the reason.
    messages["err_fileread1"] = "Nie udało się otworzyć pliku %s: %s.";
    messages["err_filewrite1"] = "Nie udało się otworzyć pliku %s do zapisu: %s.";
    messages["err_fileread2"] = "Nie udało się odczytać pliku %s: %s.";
    messages["err_filewrite2"] = "Nie udało się zapisać pliku %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Błąd wewnętrzny: niezgodny typ konfiguratora systemu.";
    messages["err_yum_no_repos"] = "Brak włączonych repozytoriów Yum. Instalacja nie jest możliwa.";
    messages["err_installation_stopped_apt_error"] =
        "Narzędziu 'apt' nie udało się zainstalować wymaganych pakietów.";
    messages["err_noquote_closed"] = "Nie znaleziono zamykającego cudzysłowu.";
    messages["err_sysconf_init"] = "Błąd wewnętrzny: nieprawidłowa kolejność wywołań funkcji.";
    // Takes the folder alone, while err_mkdir also has a mark for the system's reason. A caller
    // moving from one key to the other has to change the number of values it passes.
    messages["err_download_mkdir"] = "Nie można utworzyć katalogu %s.";
    // Means that the check itself failed, so it is unknown whether another installer runs. The
    // err_lock_locked text is the one for a definite yes.
    messages["err_chk_exclusive"] =
        "Nie udało się sprawdzić, czy Instalator Vexon jest już uruchomiony.";
    messages["err_component_not_resolved"] =
        "Wystąpił błąd wewnętrzny w Instalatorze Vexon, Component, wiersz 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Nie można utworzyć pliku %s";
    // Line breaks are set by hand to keep the lines short, and in the first command one falls
    // between --ssl-cert and its path. The last two pieces have none between them, so
    // --web-interface and --without-ssl stay on one line. The sample path appears both in the
    // command and in its explanation and has to be changed in both. The name installer_file_name
    // is literal text.
    messages["err_ssl_strong_recomended"] =
        "Ostrzeżenie: Zalecamy łączenie się z kreatorem instalacji w przeglądarce\n"
        "przez bezpieczne połączenie, aby hasło administratora nie zostało\n"
        "przechwycone przez osoby trzecie. W tym celu wydaj polecenie\n"
        "installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, gdzie /root/my_server_cert.pem to ścieżka\n"
        "do pliku certyfikatu SSL, którym zabezpieczysz połączenia z Vexon.\n"
        "Powinien to być ważny certyfikat SSL kupiony od urzędu certyfikacji\n"
        "lub certyfikat SSL podpisany samodzielnie.\n"
        "Jeśli rozumiesz zagrożenia dla bezpieczeństwa i nie chcesz używać\n"
        "bezpiecznego połączenia, wydaj polecenie installer_file_name --web-interface "
        "--without-ssl.\n";
    // Setting first, rejected value second. The param_ texts below give just a reason and name
    // neither the setting nor the value entered, so on their own they do not tell the user what to
    // correct.
    messages["err_param_invalid"] =
        "Nie można zastosować ustawienia '%s' z powodu nieprawidłowej wartości ('%s')";
    messages["param_path_not_valid"] = "Podana ścieżka jest nieprawidłowa.";
    messages["param_path_not_full"] = "Podana ścieżka nie jest pełna. Podaj pełną ścieżkę.";
    messages["param_path_not_directory"] = "Podana ścieżka nie jest katalogiem.";
    messages["param_path_contains_invalid_characters"] =
        "Podana ścieżka zawiera nieobsługiwane znaki. Obsługiwane są tylko litery alfabetu "
        "łacińskiego.";
    messages["param_path_not_exists"] = "Podana ścieżka nie istnieje.";
    // Polish needs "znaki" after 2 to 4 and "znaków" after 5 to 21, and the limit is known only at
    // run time. The slash form serves both: 3 goes with the first, 8 with the second.
    messages["param_password_too_short"] =
        "Podane hasło jest za krótkie. Hasło powinno mieć co najmniej %s znaki/ów.";
    messages["param_password_too_long"] =
        "Podane hasło jest za długie. Hasło nie powinno być dłuższe niż %s znaki/ów.";
    messages["param_password_contains_invalid_characters"] =
        "Podane hasło zawiera nieobsługiwane symbole.";
    messages["param_password_validation_failed"] =
        "Nie udało się zweryfikować podanego hasła z nieznanego powodu.";
    messages["param_value_not_in_list"] = "Wartość musi być jedną z następujących: %s.";
    messages["param_value_not_integer"] = "Wartość musi być liczbą całkowitą.";
    messages["param_value_not_number"] = "Wartość musi być liczbą.";
    // The bounds in this text and the next are inclusive. With a lower limit of 1 the wording
    // allows 1 and rules out 0; with an upper limit of 10 it allows 10 and rules out 11. Changing
    // "co najmniej" to "więcej niż" would shift the stated limit by one.
    messages["param_value_too_small"] = "Wartość musi wynosić co najmniej %s.";
    messages["param_value_too_large"] = "Wartość może wynosić co najwyżej %s.";
    messages["param_value_too_short"] = "Wartość musi mieć co najmniej %s znaków.";
    messages["param_value_too_long"] = "Wartość nie może mieć więcej niż %s znaków.";
    messages["param_value_no_match"] = "Wartość nie pasuje do wzorca %s.";
    // The mark takes a sample of a correct value, not the value that was rejected. The e-mail,
    // domain and host name texts work the same way, so passing the user's input here would present
    // it as a good example.
    messages["param_value_not_url"] = "Wartość musi być adresem URL, na przykład %s.";
    messages["param_value_not_email"] = "Wartość musi być adresem e-mail, na przykład %s.";
    // States the shape in words: at least two parts with dots between them, each made of Latin
    // letters, digits and hyphens. By this wording example.com fits and a single word such as
    // localhost does not.
    messages["param_value_not_domain"] =
        "Wartość musi być nazwą domeny złożoną z co najmniej dwóch części oddzielonych kropkami, z "
        "których każda składa się z liter łacińskich, cyfr i łączników, na przykład %s.";
    // Has two marks for two samples, a host name and then an IPv4 address, matching the order in
    // which the sentence names the kinds.
    messages["param_value_not_hostname"] =
        "Wartość musi być nazwą hosta lub adresem IPv4, na przykład %s lub %s.";
    // Puts the cause in the product catalogue's declaration of the setting, so the user is not
    // told that the value itself is wrong.
    messages["param_value_check_failed"] =
        "Nie można sprawdzić wartości, ponieważ ustawienie jest błędnie zadeklarowane w katalogu "
        "produktów.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Wystąpił błąd podczas wykonywania działań PREP instalacji (szczegóły w pliku logu). "
        "Instalacja została wycofana.";
    messages["err_post_actions_failed"] =
        "Wystąpił błąd podczas wykonywania działań POST instalacji (szczegóły w pliku logu).";
    messages["err_examine_launch_failed"] = "Nie udało się uruchomić skryptu sprawdzającego '%s'.";
    // Starts with a line break and a blank, so it opens a new line beneath whatever was printed
    // before it.
    messages["err_examine_stopped"] =
        "\n"
        " Rozwiąż wszystkie znalezione problemy i uruchom Instalator Vexon ponownie.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "Opcja --installation-type Custom nie jest dozwolona w trybie nieinteraktywnym. Aby "
        "przeprowadzić instalację niestandardową, użyj opcji --install-component.";
    messages["err_not_root"] =
        "Instalator Vexon należy uruchamiać z uprawnieniami użytkownika root.";
    messages["err_retry_arg"] =
        "Nieprawidłowy argument opcji %s: musi to być dodatnia liczba całkowita.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Nie udało się przeanalizować kanału katalogu rozszerzeń: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Nie udało się przeanalizować elementu kanału katalogu rozszerzeń: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Nie udało się zebrać pakietów katalogu rozszerzeń: %s.";
    // Takes three values: the extension, its package and the reason, which gets its own line. The
    // removal text has the same three in the same order.
    messages["err_ext_package_install"] =
        "Nie udało się zainstalować rozszerzenia '%s' (pakiet: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Nie udało się odinstalować rozszerzenia '%s' (pakiet: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Nie znaleziono następujących komponentów produktu: %s. ";
    messages["err_comps_not_found_in_prod"] =
        "Nie znaleziono następujących komponentów w produkcie '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Użyj polecenia 'list' by sprawdzić nazwy dostępnych komponentów.";
    // The sentence fills four marks: the wanted component, its group, the installed alternative
    // and the one to remove first. It makes sense when the last two are the same name. With B, G,
    // A and A it says that A cannot be switched to B and that A has to be removed first.
    messages["err_comp_switch_not_allowed"] =
        "Nie można zainstalować komponentu %s: jest on alternatywą w grupie %s, a zainstalowanej alternatywy %s nie można na niego zamienić. Najpierw usuń %s.";
    // The closing blank lets one of the two pieces of advice that follow be joined on. Both begin
    // with a capital letter as new sentences, and both refer to a table above, so they make sense
    // only after such a table has been printed.
    messages["err_cmd_upgrade_no_smth"] = "Polecenie 'upgrade' wymaga jawnego podania wydania. ";
    messages["err_cmd_upgrade_no_product"] =
        "Zacznij od dodania do wiersza poleceń identyfikatora produktu, do którego chcesz "
        "podnieść wersję, z tabeli powyżej lub z wyniku polecenia 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Upewnij się, że w wierszu poleceń podano albo identyfikator produktu i wersję wydania, "
        "albo identyfikator wydania. Możliwe wartości znajdziesz w tabeli powyżej lub w wyniku "
        "polecenia 'list'.";
    // The dashes are part of the text, so the values are bare option names: components gives
    // '--components', whereas passing --components would show four dashes. The err_opt_requires
    // text follows the same rule, with the dependent option first and the needed one second.
    messages["err_opt_conflict"] = "Opcji '--%s' i '--%s' nie można podać razem";
    messages["err_opt_requires"] = "Opcja '--%s' wymaga podania opcji '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Opcje --presets, --components i --options wymagają podania dokładnego wydania: "
        "identyfikatora wydania albo identyfikatora produktu i wersji";
    messages["err_opt_version_requires_prod_id"] =
        "Aby wskazać wydanie, razem z wersją '%s' należy podać identyfikator produktu";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Nie można znaleźć wydania w wersji '%s' w produkcie '%s'";
    messages["err_opt_no_rel_id"] = "Nie można znaleźć wydania o identyfikatorze '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Dla polecenia '%s' dozwolony jest tylko selektor identyfikatora produktu.";
    messages["err_opt_no_installed_prods"] =
        "Nie zainstalowano jeszcze żadnego produktu. Najpierw zainstaluj produkt poleceniem "
        "'install'.";
    // The first mark is the product identifier that the option demands and the second the one that
    // was given. Swapped, the message would tell the user to enter what was just refused.
    messages["err_opt_panel_only_requires_vexon"] =
        "Opcja --panel-only wymaga selektora identyfikatora produktu '%s', podano: '%s'";
    messages["err_opt_need_prod_id"] =
        "Wskaż produkt do zmiany, dodając do wiersza poleceń selektor identyfikatora produktu. "
        "Obecnie zainstalowane są następujące produkty: %s.";
    messages["err_opt_unknown_command"] =
        "Nieznane polecenie: %s\n"
        "Użyj polecenia 'help' bez argumentów, aby uzyskać listę dostępnych poleceń.";
    messages["err_opt_parse_add"] =
        "Uruchom Instalator Vexon z opcjami 'help %s -v', aby uzyskać szczegóły opcji "
        "dostępnych dla tego polecenia.";
    messages["err_opt_selector_no_match"] =
        "Selektor '%s' nie pasuje do żadnego identyfikatora produktu, identyfikatora wydania, "
        "poziomu wydania ani wersji wydania. ";
    // Like the no-match text before it, this ends in a blank so that err_opt_selector_use_list can
    // follow with the advice to list the known items.
    messages["err_opt_selector_ambigous"] = "Selektor '%s' jest niejednoznaczny. ";
    messages["err_opt_selector_use_list"] =
        "Użyj polecenia 'list' lub 'list-all', aby wyświetlić znane elementy.";
    // The selector texts from here to the one on a release identifier with a version end in a
    // blank, and err_opt_selector_only_one reads as their second sentence. Its "z nich" refers to
    // the items just listed, so it cannot stand alone.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Nie można wybrać kilku produktów jednocześnie: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Nie można wybrać kilku identyfikatorów wydań jednocześnie: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Nie można wybrać kilku wersji jednocześnie: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Nie można wybrać jednocześnie identyfikatora wydania '%s' i wersji '%s'. ";
    messages["err_opt_selector_only_one"] = "Podaj w wierszu poleceń tylko jeden z nich.";
    messages["err_opt_show_options_wo_components"] =
        "Opcji --show-options używa się tylko razem z --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Opcji --interactive-uninstall używa się tylko razem z --remove-everything";
    messages["err_prod_ver_already_installed"] =
        "Wersja %s produktu '%s' jest już zainstalowana. Użyj polecenia 'update', aby ją "
        "zaktualizować, lub polecenia 'add', aby zainstalować dodatkowe komponenty.";

    // Further texts
    messages["err_unkn_comp_status"] = "komponentowi produktu przypisano nieznany kod.";
    messages["err_binf3_nocomps2"] = "Lista komponentów produktu jest pusta.";
    messages["err_no_inst_types"] =
        "Typ instalacji można wybrać tylko dla produktu, który nie jest jeszcze zainstalowany.";
    messages["err_build_incomp"] =
        "Wersja kompilacji, którą próbujesz zainstalować, nie pasuje do twojego systemu "
        "operacyjnego.";
    messages["err_srcs_empty"] =
        "Nie można pobrać pakietów, ponieważ nie podano, skąd należy je pobrać.";
    messages["err_aptget_update_exec"] = "Nie udało się zaktualizować pamięci podręcznej apt.";
    messages["err_debinstall"] = "Wystąpił błąd podczas próby instalacji pakietów.";
    messages["err_deb_inst_exec"] = "Nie udało się wykonać polecenia instalacji pakietów.";
    // The advice depends on its order: remove the cause shown in the log first, then run the same
    // command again to finish. The mark takes the list of unfinished packages.
    messages["err_packages_unfinished"] =
        "Te pakiety nie zostały całkowicie zainstalowane: %s. Komunikaty menedżera "
        "pakietów znajdują się w dzienniku; po usunięciu przyczyny uruchom to samo "
        "polecenie ponownie, aby dokończyć instalację.";
    messages["err_packages_off_target"] =
        "Baza danych pakietów nie pokazuje ukończenia zadania: %s.";
    // The folder comes first and the system's reason after the colon. The word "tam" in the advice
    // points back to that folder, so the first value must be a place where space can be freed.
    messages["err_cut_job_files_unwritable"] =
        "Nie można zapisać znacznika błędu ani zapisu zadania w %s: %s. Zwolnij tam miejsce, a następnie uruchom polecenie ponownie.";
    messages["err_mirror_stopped_answering"] =
        "Serwer lustrzany %s przestał odpowiadać podczas pobierania pakietów. Upewnij się, że znowu odpowiada, a następnie ponownie uruchom instalację.";
    // First the lock, then the process that holds it. The text offers waiting before ending that
    // process, and this order should stay, since stopping a package tool midway can leave its work
    // unfinished.
    messages["err_apt_lock_held"] =
        "Inny program trzyma blokadę apt %s: proces %s. Poczekaj, aż się zakończy, lub "
        "go zakończ, a następnie uruchom polecenie ponownie.";
    messages["err_inst_rpms_cmd"] = "Nie udało się przygotować polecenia instalacji pakietów RPM.";
    messages["err_inst_rpms_cmd_exec"] = "Nie udało się wykonać polecenia instalacji pakietów RPM.";
    messages["err_rpmtrans_failed"] = "Transakcja RPM nie powiodła się.";
    messages["err_prep_group"] =
        "Nie można zainstalować żądanych pakietów z powodu problemów z zależnościami pakietów.";
    messages["err_rel_notsupp"] =
        "Wybrana wersja wydania nie jest dostępna dla twojego systemu operacyjnego.";
    messages["err_rpmdb_open"] = "Nie udało się otworzyć bazy danych RPM.";
    messages["err_rpmtrans_err"] = "Podczas transakcji RPM wystąpiły błędy.";
    messages["err_show_pkglist"] = "Nie można wyświetlić listy pakietów.";
    messages["err_yum_not_found"] = "Narzędzie Yum nie jest zainstalowane w systemie.";
    messages["err_pkginst_yum"] = "Narzędziu Yum nie udało się zainstalować wymaganych pakietów.";
    messages["err_installation_stopped"] = "Instalacja nie będzie kontynuowana";
    messages["err_prodpkg_read"] = "Nie udało się odczytać informacji o pakietach produktu.";
    messages["err_passwds_missmatch"] = "Podane hasła nie są zgodne";
    // Takes two lists. The first shows the installed components that would go as well because they
    // need the chosen ones; the second follows the advice on '--components' and shows what to add
    // there.
    messages["err_comps_remove_takes_others"] =
        "Usunięcie spowodowałoby również usunięcie tych zainstalowanych komponentów, które "
        "wymagają wskazanych: %s. Dodaj je do '--components', aby je również usunąć: %s.";
    messages["err_params_not_found_in_prod"] =
        "Nie znaleziono następujących ustawień w produkcie '%s': %s. Użyj polecenia 'list' z "
        "opcjami '--components --options', aby sprawdzić nazwy ustawień.";
    // Three values: the preset that was asked for, the product, and the presets that can be used
    // instead. The last is a ready list placed before the full stop.
    messages["err_preset_not_found_in_prod"] =
        "Brak ustawienia wstępnego '%s' w produkcie '%s'. Dostępne ustawienia wstępne: %s.";
    // Written for a value such as mirror/files, which is neither a URL nor an absolute path;
    // /srv/files would be an absolute one. The err_source_unreachable text is for a source whose
    // catalogue could not be read.
    messages["err_source_not_absolute"] =
        "Podane źródło instalacji '%s' nie jest ani adresem URL, ani ścieżką bezwzględną. "
        "Podaj w '--source' adres URL albo ścieżkę bezwzględną do lokalnej kopii serwera "
        "lustrzanego.";
    messages["err_source_unreachable"] =
        "Nie można odczytać katalogu produktów ze źródła instalacji %s. Sprawdź, czy źródło "
        "jest osiągalne, lub podaj inne za pomocą '--source'.";
    // The second mark is the HTTP status, for example 407, the standard answer of a proxy that
    // wants a login. It goes in as text like the other values.
    messages["err_proxy_login_refused"] =
        "Serwer proxy %s odrzucił logowanie (stan HTTP %s). Sprawdź użytkownika i hasło serwera "
        "proxy.";
    // Says that matching needed too many steps, so the value was neither accepted nor found wrong.
    // The param_value_no_match text is the one for a value that was compared and did not fit.
    messages["err_regexp_too_complex"] =
        "Nie można sprawdzić wartości: wyrażenie regularne wymaga do tego zbyt wielu kroków.";
    // The file name comes first and the folder it has to stay in second. The text names two rules,
    // place and control characters, without saying which one was broken.
    messages["err_unsafe_file_name"] =
        "Repozytorium pakietów podało nazwę pliku %s, która jest niedozwolona: pliki źródła muszą "
        "znajdować się w folderze %s, a ich nazwy nie mogą zawierać znaków sterujących.";
    // Says "ten składnik" without naming it, so it needs a sentence before it that does, such as
    // err_comp_uninstall_not_supported. The next text depends on such a sentence too: it opens
    // with "Jego", and its mark takes the build file, not the component.
    messages["err_comp_uninstall_kept"] = "Katalog produktu utrzymuje ten składnik jako zainstalowany, dopóki zainstalowany jest produkt.";
    messages["err_comp_uninstall_build_kept"] = "Jego plik kompilacji %s nie pozwala usuwać zainstalowanych składników.";
    messages["err_download_folder_full"] = "W folderze %s, do którego pobierane są pliki pakietów, brak wolnego miejsca. Zwolnij tam miejsce, a następnie uruchom instalację ponownie.";
}
