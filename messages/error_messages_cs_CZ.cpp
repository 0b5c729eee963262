/*
 * Writes the Czech wording of failure and validation messages into a map that the caller owns and
 * passes by reference, one assignment per message key. The body runs straight through without a
 * condition, a lookup or a return value, so its whole effect is the entries left in the map;
 * entries under other keys stay as they were. No argument is filled in here, so the stored values
 * still hold their "%s" marks. Several values are pieces of a longer message, and their edge
 * spaces and line breaks matter to whatever is joined to them.
 */
#include "messages/MessageSets.h"

// Czech error messages: the texts of failures and of rejected setting
// values. "%s" takes the caller's arguments in the English order; a no-break
// space (\u00a0) keeps a one-letter preposition on the line of its word.
void fill_error_messages_cs_CZ(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "V\u00a0popisu součásti jste nezadali název součásti.";
    messages["err_no_debpartver"] =
        "Došlo k\u00a0vnitřní chybě v\u00a0DebVersion, řádek <číslo řádku>";

    // External commands
    messages["err_exec_cmd"] = " Úplný příkaz: %s";
    messages["err_exec_pipefail"] = "Nelze vytvořit roury pro vnitřní komunikaci mezi procesy.";
    // fork() failing means that no child process came into being. The exec() text below is for the
    // later step, where the child exists but could not be turned into the requested program.
    messages["err_exec_forkfail"] = "Nepodařilo se spustit externí příkaz: operace fork() selhala.";
    messages["err_exec_execfail"] = "Nepodařilo se spustit externí příkaz: operace exec() selhala.";
    // A process ended by a signal has no exit status of its own, so this text has no mark for one,
    // unlike err_exec_non_zero.
    messages["err_exec_signal"] =
        "Spuštěný proces byl ukončen kvůli neošetřenému signálu, který přijal od systému.";
    messages["err_exec_cmd_not_found"] =
        "Nepodařilo se spustit externí příkaz '%s': příkaz nebyl nalezen.";
    // Command first, status second: "rpm" and "2" give "Externí příkaz 'rpm' skončil s nenulovým
    // stavem 2." The number uses %s as well, so swapped arguments show up only in the output.
    messages["err_exec_non_zero"] = "Externí příkaz '%s' skončil s\u00a0nenulovým stavem %s.";
    messages["err_empty_output"] = "Od nástroje %s nebyla přijata žádná data.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Kvůli systémové chybě se nepodařilo uzamknout soubor <název souboru>.";
    // Here locking itself works and another run holds the lock, so there is no system reason to
    // quote. The neighbouring texts are for calls that fail.
    messages["err_lock_locked"] = "Program Vexon Installer již běží.";
    messages["err_lock_file"] = "Soubor %s se nepodařilo uzamknout kvůli systémové chybě: %s";
    messages["err_lock_shutdown"] = "Nelze odemknout soubor %s";
    messages["err_bad_semnum"] =
        "Při pokusu o uzamčení souboru došlo k\u00a0chybě. Chyba v\u00a0Lock, řádek ..";
    messages["err_lock_failed"] = "Nelze uzamknout soubor %s: %s";
    // Takes the file and the reason, whereas err_lock_shutdown has a mark for the file alone.
    messages["err_unlock_failed"] = "Nelze odemknout soubor %s: %s";
    messages["err_lock_test"] = "Nelze ověřit, zda je soubor %s uzamčen: %s";

    // Numbers
    messages["err_non_digit"] = "Neplatný formát čísla.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "V\u00a0konfiguračním souboru programu Vexon Installer je chyba.";
    messages["err_basepkg_noread"] = "Vnitřní chyba: třída Package nepodporuje metodu readInfo()";
    messages["err_cache_pkgvers"] = "V\u00a0popisu balíčku chybí číslo verze.";
    // The rule behind this text is one character, then a colon. A line of the shape "N:name" meets
    // it; "Name:x" does not, because its second character is "a".
    messages["err_cache_semicolon"] =
        "Chybně utvořená položka v\u00a0popisu balíčku: druhý znak není dvojtečka.";
    messages["err_cache_shortline"] =
        "Chybně utvořený popis balíčku:\n"
        "jeden z\u00a0řádků je příliš krátký na to, aby šlo o popis.";
    messages["err_cache_multitag"] = "Duplicitní položky v\u00a0popisu balíčku.";
    messages["err_cache_descend"] = "Chybně utvořený popis balíčku.";
    messages["err_cache_unexpend"] = "Soubor je neúplný";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Nelze stáhnout součet MD5 nového binárního souboru programu Vexon Installer.";
    messages["err_selfupg_avail_ver_too_low"] =
        "Stažená verze %s není vhodná k\u00a0instalaci produktu, který jste vybrali.";
    messages["err_unable_to_satisfy_version"] =
        "Požadovaná verze '%s' nebyla na serveru nalezena.\n"
        "Mohlo k\u00a0tomu dojít kvůli chybě konfigurace ve zdroji instalací.";
    // There is no mark in this text. It ends in a colon and a space, so the detail has to be
    // appended after it; an argument passed for formatting would have no place to appear.
    // err_deps_conflict, err_deps_deny_implicit_remove and err_rc_param end the same way.
    messages["err_self_upgrade_failed"] =
        "Nelze získat požadovanou verzi programu Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Vybrané součásti nelze nainstalovat kvůli problémům se závislostmi balíčků.";
    // Carries the same sentence as err_deps_nochance under a second key, so a change of wording
    // has to be made in both to keep them alike.
    messages["err_bad_deps"] =
        "Vybrané součásti nelze nainstalovat kvůli problémům se závislostmi balíčků.";
    messages["err_deps_badpkg"] =
        "V\u00a0instalaci nelze pokračovat, dokud nebude ze systému odebrán balíček %s.";
    messages["err_deps_resolve_build"] = "Nelze nainstalovat balíček \"%s\".";
    // The dependency comes first, then the package that needs it: "libA" and "appB" say that libA,
    // required by appB, cannot be resolved. Swapping them reverses the meaning while still reading
    // well.
    messages["err_deps_install_build"] =
        "Závislost \"%s\", kterou vyžaduje\n"
        " balíček \"%s\", nelze vyřešit.";
    // Adjacent literals are joined with nothing between them, so the space before the closing
    // quote of the first piece is what separates "vzájemném" from "konfliktu". The same holds
    // wherever a sentence is split over source lines here.
    messages["err_deps_conflict"] =
        "Požadavky na instalaci nebo odebrání následujících součástí jsou ve vzájemném "
        "konfliktu: ";
    messages["err_deps_deny_implicit_remove"] =
        "Chcete-li odebrat některé z\u00a0požadovaných součástí, musíte výslovně odebrat "
        "také tyto součásti: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Nelze zkompilovat regulární výraz '%s': %s";
    messages["err_bad_match_arg"] =
        "Vnitřní chyba instalačního programu: místo textového řetězce je zadán "
        "argument NULL (Regexp:match(), řádek 31).";
    messages["err_regexp_nomem"] =
        "Během vyhledávání pomocí regulárního výrazu došla systému paměť.";
    messages["err_bad_subexpr"] =
        "Volání funkce getNumSubexpr se nezdařilo: Tato funkce přijímá pouze regulární "
        "výrazy, které obsahují podvýrazy.";
    messages["err_bad_subexpr2"] =
        "Volání funkce matchSub se nezdařilo: Tato funkce přijímá pouze regulární "
        "výrazy, které obsahují podvýrazy.";
    messages["err_regexp_nomem2"] =
        "Při spuštěném vyhledávání pomocí regulárního výrazu došla systému paměť.";
    // Together with err_badmatch this separates two calls: getMatch is for an expression without
    // subexpressions, such as "ab", and matchSub for one with them, such as "(a)b". The texts for
    // getNumSubexpr and matchSub state the opposite demand, that subexpressions must be present.
    messages["err_bad_submatch"] =
        "Volání funkce getMatch se nezdařilo: Tato funkce přijímá pouze regulární "
        "výrazy, které podporují dílčí shody.";
    messages["err_badmatch"] =
        "Volání funkce getMatch se nezdařilo: Tato funkce nepodporuje podvýrazy. Pro "
        "podvýrazy je nutné použít funkci matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Nepodařilo se inicializovat knihovnu RPM.";
    messages["err_deb_info_brief"] =
        "Nelze získat informace o balíčcích nainstalovaných v\u00a0systému:\n"
        "Nepodařilo se přečíst výstup nástroje dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Nepodařilo se získat informace o balíčku %s z\u00a0úložiště apt.";
    messages["err_rpm_info_brief"] =
        "Nelze získat informace o balíčcích nainstalovaných v\u00a0systému:\n"
        "Nepodařilo se přečíst výstup nástroje rpm.";
    // Stops at the colon without giving a cause. The two keys after it repeat this first line and
    // add the stage: the one ending in _read belongs to opening the output of rpm, the one ending
    // in _read_done to reading it.
    messages["err_rpm_info_full"] =
        "Nelze získat podrobné informace o balíčcích nainstalovaných v\u00a0systému:";
    messages["err_rpm_info_full_read"] =
        "Nelze získat podrobné informace o balíčcích nainstalovaných v\u00a0systému:\n"
        "Nepodařilo se otevřít výstup nástroje rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Nelze získat podrobné informace o balíčcích nainstalovaných v\u00a0systému:\n"
        "Nepodařilo se přečíst výstup nástroje rpm.";
    messages["err_msi_info_brief"] =
        "Nelze získat informace o balíčcích nainstalovaných v\u00a0systému:\n"
        "Nepodařilo se získat seznam nainstalovaných produktů.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Na řádku '%s' je chyba syntaxe:\n"
        "hodnoty je třeba oddělit prázdnými znaky.";
    messages["err_empty_version"] = "Verze není zadána. Chyba ve třídě Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Chyba syntaxe v\u00a0souboru %s:\n"
        "%s";
    messages["err_inf3_root"] = "V\u00a0souboru %s nebyl nalezen kořenový element XML";
    messages["err_inf3_nonprod"] =
        "Chyba syntaxe v\u00a0souboru %s:\n"
        "kořenový element má nesprávný název.";
    // One mark is enough here, since an XML document has a single root element. The attribute
    // texts further down, from err_inf3_relid to err_inf3_bcfg, take a second argument with the
    // place in the file, because releases and builds can repeat.
    messages["err_inf3_noid"] = "V\u00a0souboru %s nebyl nalezen atribut 'id' kořenového elementu";
    messages["err_prod_keypkg"] =
        "V\u00a0souboru %s nebyl nalezen seznam klíčových balíčků produktu";
    messages["err_inf3_norel"] = "V\u00a0souboru %s není seznam verzí vydání produktu";
    // The file comes first and the place within it second. The quoted attribute name is the
    // spelling used in the file, so it stays untranslated; a Czech name would send the reader
    // looking for an attribute that does not exist.
    messages["err_inf3_relid"] =
        "Atribut verze vydání 'id' nebyl nalezen v\u00a0souboru %s, v\u00a0místě %s";
    messages["err_inf3_relname"] =
        "Atribut verze vydání 'name' nebyl nalezen v\u00a0souboru %s, v\u00a0místě %s";
    messages["err_inf3_relver"] =
        "Atribut verze vydání 'version' nebyl nalezen v\u00a0souboru %s, v\u00a0místě %s";
    messages["err_inf3_upgalw"] =
        "Atribut verze vydání 'upgrade_allowed_from' nebyl nalezen v\u00a0souboru %s, "
        "v\u00a0místě %s";
    messages["err_inf3_vndr"] =
        "Atribut sestavení 'os_vendor' nebyl nalezen v\u00a0souboru %s, v\u00a0místě %s";
    messages["err_inf3_osname"] =
        "Atribut sestavení 'os_name' nebyl nalezen v\u00a0souboru %s, v\u00a0místě %s";
    messages["err_inf3_osver"] =
        "Atribut sestavení 'os_version' nebyl nalezen v\u00a0souboru %s, v\u00a0místě %s";
    messages["err_inf3_osarch"] =
        "Atribut sestavení 'os_arch' nebyl nalezen v\u00a0souboru %s v\u00a0místě %s";
    messages["err_inf3_bcfg"] =
        "Atribut sestavení 'config' nebyl nalezen v\u00a0souboru %s, v\u00a0místě %s";
    messages["err_missing_attr"] = "Atribut %s nebyl nalezen.";
    // For an attribute that is present but has no content; err_inf3_bcfg is for one that is
    // absent. It takes no argument, so the file is not named.
    messages["err_inf_fname"] = "Atribut sestavení 'config' je prázdný.";
    messages["err_config_parse"] =
        "Chyba syntaxe v\u00a0souboru %s:\n"
        "%s";
    messages["err_binf3_build"] = "Kořenový element v\u00a0souboru %s má nesprávný název";
    messages["err_binf3_comps"] = "V\u00a0souboru %s nebyl nalezen seznam součástí produktu";
    // The argument is a component, not a file as in the two texts above it.
    messages["err_binf3_compkey"] = "Seznam klíčových balíčků součásti %s je prázdný.";

    // Components and builds
    messages["err_comp_instalr"] = "Součást %s je již nainstalována.";
    messages["err_comp_uninstall_not_supported"] = "Součást %s nelze odebrat.";
    messages["err_comp_notavail"] = "Součást %s není k\u00a0dispozici.";
    // Concerns leaving a required component out of the selection. err_comprem_required gives the
    // same reason for taking an installed one away, so the two keys are not interchangeable.
    messages["err_comp_required"] =
        "Součást %s nelze vyloučit:\n"
        "jde o povinnou součást.";
    messages["err_comprem_required"] =
        "Součást %s nelze odebrat:\n"
        "jde o povinnou součást.";
    messages["err_misheaders"] =
        "Konfigurační soubory programu Vexon Installer %s a %s obsahují seznamy "
        "balíčků, které si neodpovídají.";
    messages["err_mispkg"] =
        "Balíček %s nebyl nalezen v\u00a0žádném z\u00a0úložišť balíčků, a proto jej nelze "
        "nainstalovat.";
    messages["err_incompatible_products"] =
        "Produkty '%s' a '%s' nelze nainstalovat na stejný server.";

    // Downloads and package sources
    messages["err_curl_init"] = "Nepodařilo se inicializovat knihovnu 'curl'.";
    messages["err_curl_setup"] = "Nepodařilo se nastavit knihovnu 'curl'.";
    messages["err_pkg_dwnld"] =
        "Nepodařilo se stáhnout soubor %s:\n"
        "%s";
    messages["err_misfile"] = "Soubor %s nebyl nalezen.";
    // Three arguments in a fixed order: file, expected sum, actual sum. Both sums are 32 hex
    // digits, so exchanging them gives a message that looks right and blames the wrong side.
    messages["err_mk5check"] =
        "Kontrolní součet MD5 souboru %s neodpovídá hodnotě uvedené v\u00a0konfiguračním "
        "souboru. Očekáváno: %s, skutečnost: %s.";
    messages["err_no_apt"] = "Nástroj 'apt' nebyl v\u00a0systému nalezen.";

    // Installation
    messages["err_downgrade"] =
        "V\u00a0systému máte nainstalovanou novější verzi balíčku %s.\n"
        "Instalace nebude pokračovat.";
    messages["err_unkn_pkgtype"] =
        "Vnitřní chyba v\u00a0modulu Installer, řádek 251: neznámý typ balíčku.";
    // This text and the next two are for setting up the transaction: creating the pipe, forking,
    // making the pipe non-blocking. They open with "Nelze provést" and take the system's reason.
    // err_rpmtrans_read and err_rpmtrans_sig open with "Při provádění", for a transaction already
    // under way, and take no argument.
    messages["err_rpmtrans_pipe"] =
        "Nelze provést transakci RPM.\n"
        "Nepodařilo se vytvořit rouru: %s";
    messages["err_rpmtrans_fork"] =
        "Nelze provést transakci RPM.\n"
        "Nepodařilo se provést operaci fork: %s";
    messages["err_rpmtrans_noblock"] =
        "Nelze provést transakci RPM.\n"
        "Nepodařilo se přepnout rouru do neblokujícího režimu:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Při provádění transakce RPM došlo k\u00a0chybě:\n"
        "nepodařilo se číst z\u00a0roury.";
    messages["err_rpmtrans_sig"] =
        "Při provádění transakce RPM došlo k\u00a0chybě:\n"
        "od systému byl přijat neošetřený signál.";
    messages["err_undef_wmode"] =
        "Vnitřní chyba ve funkci main, řádek 348: neznámý režim činnosti.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Chcete-li získat seznam produktů a jejich nejnovějších vydání dostupných "
        "k\u00a0instalaci, spusťte program Vexon Installer s\u00a0možností --show-releases nebo "
        "s\u00a0příkazem 'list'. Seznam všech produktů a jejich vydání ve zdroji instalací "
        "získáte pomocí možnosti --show-all-releases nebo příkazu 'list-all'.";
    messages["err_no_product_id"] = "Ve zdroji instalací není žádný produkt s\u00a0ID '%s'.";
    // Release ID first, product second. The texts that pair a version with a product keep this
    // order too, but err_comps_not_found_in_prod and err_params_not_found_in_prod begin with the
    // product.
    messages["err_no_release_id"] =
        "Ve zdroji instalací není žádné vydání s\u00a0ID '%s' produktu '%s'.";
    messages["err_rel_nocurrent"] =
        "Aktuálně nainstalovaná verze produktu s\u00a0ID '%s' již není ve zdroji instalací "
        "k\u00a0dispozici.\n"
        "Chcete-li dostávat aktualizace softwaru, aktualizujte produkt na další "
        "dostupnou vyšší verzi.";
    messages["err_prod_nocurrent"] = "Produkt '%s' zatím není nainstalován.";
    // Differs from err_rel_nocurrent, which advises moving to a higher version. Here the source
    // has no version that could update the installed one, so there is no such advice to give.
    messages["err_installed_release_not_offered"] =
        "Verze %s produktu '%s' je nainstalována, ale tento zdroj instalace nenabízí ji ani "
        "verzi, která ji může aktualizovat.";

    // Runs and options
    messages["err_no_command"] =
        "Nebyla zadána žádná možnost příkazu.\n"
        "Seznam možností příkazů zobrazíte spuštěním programu Vexon Installer "
        "s\u00a0možností --help-options.";
    messages["err_stopped_by_user"] = "Instalace byla zastavena na žádost uživatele. ";
    // The text brings its own final line break, so whatever is printed next starts on a new line,
    // and a caller that adds another break produces an empty line.
    messages["err_no_space2"] =
        "Soubor nelze stáhnout, pravděpodobně kvůli nedostatku volného místa na disku.\n";
    messages["err_rcfile_open"] = "Nelze přečíst konfigurační soubor instalačního programu %s.";
    messages["err_unkn_option"] =
        "Byla zadána neznámá možnost. Chcete-li zobrazit možnosti dostupné v\u00a0rozhraní "
        "založeném na možnostech, které používáte, spusťte program Vexon Installer "
        "s\u00a0možností --help-options.";
    // Ends in a colon and a line break, without a mark: the surplus arguments belong below it,
    // appended by the caller.
    messages["err_unkn_arg"] =
        "Chyba při analýze příkazového řádku: Za možnostmi již nesmí následovat žádné "
        "další argumenty.\n"
        "Za poslední možností byly nalezeny tyto argumenty:\n";
    // The marks carry no dashes, so the two options have to be passed as the user would type them.
    // err_opt_conflict works the other way and supplies "--" itself.
    messages["err_cmd_override"] =
        "Byla zadána nesprávná kombinace možností.\n"
        "Možnosti %s a %s nelze použít společně.\n"
        "Podrobnosti najdete na stránce nápovědy instalačního programu (spusťte "
        "program Vexon Installer s\u00a0možností --help-options).";
    // Value first, parameter second, so "maybe" and "some_name" complain about the value "maybe"
    // of some_name. err_param_invalid takes the same two facts in reverse, name before value.
    // 'yes' and 'no' are the accepted spellings and must not be translated.
    messages["err_bool_val"] =
        "Byla zadána nesprávná hodnota '%s' parametru '%s'.\n"
        "U tohoto parametru lze použít pouze hodnoty 'yes' nebo 'no'.";
    // Ends in a bare colon, so a space or line break before the next text has to come from whoever
    // joins them. The two warnings below already contain that space.
    messages["err_rc_syntax"] =
        "Chyba syntaxe v\u00a0konfiguračním souboru programu Vexon Installer:";
    messages["err_rc_param"] =
        "VAROVÁNÍ: Neznámý parametr v\u00a0konfiguračním souboru programu Vexon Installer: ";
    messages["err_rc_ignored"] =
        "VAROVÁNÍ: Ignorován zastaralý parametr v\u00a0konfiguračním souboru programu Vexon "
        "Installer: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Všechny řádky musí mít formát 'parameter_name=parameter_value'.";
    // For a line with no equals sign at all, such as "mode". A line such as "mode=" has the sign
    // but nothing after it, which is the case of err_rc_value.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Chybí znaménko rovnosti (=).\n"
        "Všechny řádky musí mít formát 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - chybí hodnota parametru.\n"
        "Všechny řádky musí mít formát 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Možnosti --enable-xml-output a --show-os-list nelze použít současně.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Nelze vypočítat kontrolní součet MD5 souboru %s.";
    // This text and the next two follow one package through building the RPM transaction: opening
    // its file, reading its header, adding it. err_rpmtrans_check comes after that and concerns
    // the whole set, so it names no package.
    messages["err_pkgopen"] =
        "Balíček %s nelze nainstalovat, protože se nepodařilo otevřít soubor balíčku.";
    messages["err_pkgread_rpmts"] =
        "Balíček %s nelze nainstalovat, protože se nepodařilo přečíst hlavičku balíčku.";
    messages["err_pkg_instadd"] =
        "Balíček %s nelze nainstalovat, protože se jej nepodařilo přidat do transakce RPM.";
    messages["err_rpmtrans_check"] =
        "Nepodařilo se nainstalovat balíčky:\n"
        "Program Vexon Installer nemohl vyřešit závislosti balíčků.";
    messages["err_pkgread"] = "Nepodařilo se přečíst soubor balíčku %s.";
    messages["err_syscache_open"] = "Nepodařilo se otevřít soubor %s.";
    messages["err_syscache_read"] = "Nepodařilo se přečíst popis balíčků ze souboru %s.";
    messages["err_no_cm"] =
        "Vnitřní chyba v\u00a0modulu SourceSysStd, řádek 36: chybí objekt ComponentManager.";

    // Console
    messages["err_user_lost"] = "Právě jste ukončili relaci stisknutím kláves Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Nepodařilo se vytvořit adresář %s: %s";
    messages["err_empty_comp"] = "Součást %s neobsahuje žádné balíčky.";
    messages["err_rmfile2"] = "Nelze odstranit soubor %s: %s";
    messages["err_copy1"] = "Soubor %s nelze zkopírovat, protože takový soubor neexistuje.";
    // File first, then the directory that stands where a file was expected. err_copy3 also takes
    // two paths, but there they are the source and the destination.
    messages["err_copy2"] =
        "Soubor %s nelze zkopírovat, protože existuje adresář %s, nikoli soubor.";
    messages["err_copy3"] =
        "Soubor %s nelze zkopírovat do %s, protože soubor s\u00a0tímto názvem již existuje.";
    // The full stop after the last mark belongs to the text, so a reason that ends in its own
    // would show two. In the file texts that follow, the suffix 1 stands for opening and 2 for the
    // transfer afterwards.
    messages["err_opendir"] = "Nepodařilo se otevřít adresář %s: %s.";
    messages["err_fileread1"] = "Nepodařilo se otevřít soubor %s: %s.";
    messages["err_filewrite1"] = "Nepodařilo se otevřít soubor %s pro zápis: %s.";
    messages["err_fileread2"] = "Nepodařilo se přečíst soubor %s: %s.";
    messages["err_filewrite2"] = "Nepodařilo se zapisovat do souboru %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Vnitřní chyba: nekompatibilní typ konfigurátoru systému.";
    messages["err_yum_no_repos"] = "Nejsou povolena žádná úložiště Yum. Instalace není možná.";
    messages["err_installation_stopped_apt_error"] =
        "Nástroj apt-get selhal s\u00a0následující zprávou:";
    messages["err_noquote_closed"] = "Nebyla nalezena uzavírací uvozovka.";
    messages["err_sysconf_init"] = "Vnitřní chyba: nesprávné pořadí volaných funkcí.";
    messages["err_download_mkdir"] = "Nelze vytvořit adresář %s.";
    messages["err_chk_exclusive"] = "Nepodařilo se ověřit, zda program Vexon Installer již běží.";
    messages["err_component_not_resolved"] =
        "V\u00a0programu Vexon Installer došlo k\u00a0vnitřní chybě, Component, řádek 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Nelze vytvořit soubor %s";
    // The lines are broken with "\n" at a fixed width instead of being left to flow, so new
    // wording has to be wrapped by hand. installer_file_name and the certificate path are sample
    // words, not marks; the path occurs twice, and both places must agree for the explanation to
    // fit the command.
    messages["err_ssl_strong_recomended"] =
        "Varování: Doporučujeme připojovat se k\u00a0webovému průvodci instalací\n"
        "přes zabezpečené připojení, aby heslo správce nemohla zachytit třetí\n"
        "strana. Chcete-li to provést, zadejte příkaz installer_file_name\n"
        "--web-interface --ssl-cert /root/my_server_cert.pem, kde\n"
        "/root/my_server_cert.pem je cesta k\u00a0souboru certifikátu SSL, který\n"
        "použijete k\u00a0zabezpečení připojení k\u00a0prostředí Vexon. Mělo by jít buď\n"
        "o platný certifikát SSL zakoupený od certifikační autority, nebo\n"
        "o certifikát SSL podepsaný svým držitelem.\n"
        "Pokud rozumíte bezpečnostním rizikům a nechcete zabezpečené připojení\n"
        "používat, zadejte příkaz installer_file_name --web-interface --without-ssl.\n";
    // Names the setting and then the refused value. The param_ texts below state the broken rule
    // without naming the setting, so one of them alone does not tell the user what to correct.
    messages["err_param_invalid"] = "Nastavení '%s' nelze použít kvůli nesprávné hodnotě ('%s')";
    messages["param_path_not_valid"] = "Zadaná cesta není platná.";
    messages["param_path_not_full"] = "Zadaná cesta není úplná. Zadejte úplnou cestu.";
    messages["param_path_not_directory"] = "Zadaná cesta není adresář.";
    messages["param_path_contains_invalid_characters"] =
        "Zadaná cesta obsahuje nepodporované znaky. Podporovány jsou pouze znaky "
        "latinské abecedy.";
    messages["param_path_not_exists"] = "Zadaná cesta neexistuje.";
    // The limit is inclusive: with "8", a password of 8 characters is acceptable and one of 7
    // earns this message. For param_password_too_long with "14", 14 characters still pass and 15
    // do not. A check that uses other boundaries would contradict the wording.
    messages["param_password_too_short"] =
        "Zadané heslo je příliš krátké. Heslo musí mít alespoň %s znaků.";
    messages["param_password_too_long"] =
        "Zadané heslo je příliš dlouhé. Heslo nesmí mít více než %s znaků.";
    messages["param_password_contains_invalid_characters"] =
        "Zadané heslo obsahuje nepodporované symboly.";
    messages["param_password_validation_failed"] =
        "Zadané heslo nelze z\u00a0neznámého důvodu ověřit.";
    // One mark holds the entire set of choices, so the caller joins them into a single string
    // first.
    messages["param_value_not_in_list"] = "Hodnota musí být jedna z následujících: %s.";
    messages["param_value_not_integer"] = "Hodnota musí být celé číslo.";
    messages["param_value_not_number"] = "Hodnota musí být číslo.";
    // The value equal to the limit is allowed here and in the next three texts: with "1" as the
    // minimum, 1 fits and 0 does not; with "10" as the maximum, 10 fits and 11 does not.
    messages["param_value_too_small"] = "Hodnota musí být alespoň %s.";
    messages["param_value_too_large"] = "Hodnota smí být nejvýše %s.";
    messages["param_value_too_short"] = "Hodnota musí mít alespoň %s znaků.";
    messages["param_value_too_long"] = "Hodnota nesmí mít více než %s znaků.";
    messages["param_value_no_match"] = "Hodnota neodpovídá vzoru %s.";
    messages["param_value_not_url"] = "Hodnota musí být adresa URL, například %s.";
    messages["param_value_not_email"] = "Hodnota musí být e-mailová adresa, například %s.";
    // By this rule "example.com" qualifies with two parts, while "localhost" has one part and does
    // not, and "my_site.com" fails on the underscore. The mark takes a valid sample to show the
    // user.
    messages["param_value_not_domain"] =
        "Hodnota musí být název domény alespoň ze dvou částí oddělených tečkami, z nichž každá se "
        "skládá z latinských písmen, číslic a pomlček, například %s.";
    // Takes two samples, a host name first and an IPv4 address second; the neighbouring texts take
    // one.
    messages["param_value_not_hostname"] =
        "Hodnota musí být název hostitele nebo adresa IPv4, například %s nebo %s.";
    // The cause is the declaration in the catalogue, not what the user entered, so trying another
    // value does not help.
    messages["param_value_check_failed"] =
        "Hodnotu nelze ověřit, protože nastavení je v katalogu produktů deklarováno chybně.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Při provádění akcí PREP instalace došlo k\u00a0chybě (podrobnosti najdete "
        "v\u00a0protokolu). Instalace byla vrácena zpět.";
    messages["err_post_actions_failed"] =
        "Při provádění akcí POST instalace došlo k\u00a0chybě (podrobnosti najdete "
        "v\u00a0protokolu).";
    messages["err_examine_launch_failed"] = "Nepodařilo se spustit kontrolní skript '%s'.";
    // Starts with a line break and a space, which sets it apart from output already printed on the
    // current line.
    messages["err_examine_stopped"] =
        "\n"
        " Vyřešte všechny zjištěné problémy a spusťte program Vexon Installer znovu.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom není v\u00a0neinteraktivním režimu povolen. Chcete-li "
        "provést vlastní instalaci, použijte možnost --install-component.";
    messages["err_not_root"] =
        "Program Vexon Installer musí být spuštěn s\u00a0oprávněními uživatele root.";
    // The smallest accepted argument is 1: "0", "-1" and "abc" all fall under this text, whose
    // mark takes the option.
    messages["err_retry_arg"] = "Nesprávný argument možnosti %s: musí jít o kladné celé číslo.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Nepodařilo se zpracovat kanál Katalogu rozšíření: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Nepodařilo se zpracovat položku kanálu Katalogu rozšíření: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Nepodařilo se shromáždit balíčky Katalogu rozšíření: %s.";
    // Extension, package, then the reason on its own line; err_ext_package_remove keeps the same
    // order.
    messages["err_ext_package_install"] =
        "Nepodařilo se nainstalovat rozšíření '%s' (balíček: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Nepodařilo se odinstalovat rozšíření '%s' (balíček: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Následující součásti produktu nebyly nalezeny: %s. ";
    messages["err_comps_not_found_in_prod"] =
        "V\u00a0produktu '%s' nebyly nalezeny tyto součásti: %s. ";
    messages["err_comps_not_found_use_list"] = "Názvy dostupných součástí ověříte příkazem 'list'.";
    // The four arguments are the wanted component, the group, the installed alternative and what
    // to remove first. With A installed and B wanted in group G, they are B, G, A and again A.
    messages["err_comp_switch_not_allowed"] =
        "Součást %s nelze nainstalovat: je alternativou ve skupině %s a nainstalovanou alternativu %s na ni nelze přepnout. Nejprve odeberte %s.";
    // The trailing space leaves room for a sentence of advice: err_cmd_upgrade_no_product suits a
    // command line without a product, err_cmd_upgrade_no_release one without a release.
    messages["err_cmd_upgrade_no_smth"] = "Příkaz 'upgrade' vyžaduje výslovné zadání vydání. ";
    messages["err_cmd_upgrade_no_product"] =
        "Nejprve přidejte na příkazový řádek ID produktu, na který chcete "
        "aktualizovat, z\u00a0výše uvedené tabulky nebo z\u00a0výstupu příkazu 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Zajistěte, aby byl na příkazovém řádku uveden buď současně ID produktu a "
        "verze vydání, nebo ID vydání. Možné hodnoty najdete ve výše uvedené tabulce "
        "nebo ve výstupu příkazu 'list'.";
    // The dashes are part of the text, so the arguments must be bare names: "presets" gives
    // '--presets', while "--presets" would give '----presets'.
    messages["err_opt_conflict"] = "Možnosti '--%s' a '--%s' nelze zadat společně";
    // The option that was given comes first and the one it depends on second; reversed, the advice
    // would tell the user to add what is already there.
    messages["err_opt_requires"] = "Možnost '--%s' vyžaduje zadání možnosti '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Možnosti --presets, --components a --options vyžadují zadání přesného vydání, "
        "buď jako ID vydání, nebo jako ID produktu a verze";
    messages["err_opt_version_requires_prod_id"] =
        "Chcete-li určit vydání, musíte spolu s\u00a0verzí '%s' zadat ID produktu";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Nelze najít vydání s\u00a0verzí '%s' v\u00a0produktu '%s'";
    messages["err_opt_no_rel_id"] = "Nelze najít vydání s\u00a0ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "U příkazu '%s' je povolen pouze selektor ID produktu.";
    messages["err_opt_no_installed_prods"] =
        "Zatím nejsou nainstalovány žádné produkty. Nejprve nějaký nainstalujte "
        "příkazem 'install'.";
    // The required product ID comes first, the one actually entered second.
    messages["err_opt_panel_only_requires_vexon"] =
        "Možnost --panel-only vyžaduje selektor ID produktu '%s', zadáno: '%s'";
    messages["err_opt_need_prod_id"] =
        "Produkt, který chcete změnit, určete přidáním selektoru ID produktu na "
        "příkazový řádek. Aktuálně jsou nainstalovány tyto produkty: %s.";
    messages["err_opt_unknown_command"] =
        "Neznámý příkaz: %s\n"
        "Seznam dostupných příkazů získáte příkazem 'help' bez argumentů.";
    // The argument lands inside a command the user is meant to copy: "install" gives 'help install
    // -v'. It has to be the bare command name.
    messages["err_opt_parse_add"] =
        "Podrobnosti o možnostech dostupných u tohoto příkazu zobrazíte spuštěním "
        "programu Vexon Installer s\u00a0možnostmi 'help %s -v'.";
    // This text and err_opt_selector_ambigous end in a space and leave the remedy open, which
    // err_opt_selector_use_list supplies by pointing to the lists of known names.
    messages["err_opt_selector_no_match"] =
        "Selektor '%s' neodpovídá žádnému ID produktu, ID vydání, úrovni vydání ani "
        "verzi vydání. ";
    messages["err_opt_selector_ambigous"] = "Selektor '%s' je nejednoznačný. ";
    messages["err_opt_selector_use_list"] =
        "Známé entity vypíšete příkazem 'list' nebo 'list-all'.";
    // For selectors that are understood but contradict one another, so a list of names would not
    // help. The trailing space here and in the next three texts makes room for
    // err_opt_selector_only_one, whose "z nich" refers back to the items just listed.
    messages["err_opt_selector_multiple_prod_ids"] = "Nelze vybrat více produktů najednou: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] = "Nelze vybrat více ID vydání najednou: %s. ";
    messages["err_opt_selector_multiple_versions"] = "Nelze vybrat více verzí najednou: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Nelze současně vybrat ID vydání '%s' a verzi '%s'. ";
    messages["err_opt_selector_only_one"] = "Na příkazovém řádku zadejte pouze jeden z\u00a0nich.";
    messages["err_opt_show_options_wo_components"] =
        "Možnost --show-options se používá pouze s\u00a0--show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Možnost --interactive-uninstall se používá pouze s\u00a0--remove-everything";
    // Version first, product second. The two commands serve different wishes: 'update' for the
    // installed version itself, 'add' for further components of it.
    messages["err_prod_ver_already_installed"] =
        "Verze %s produktu '%s' je již nainstalována. Použijte příkaz 'update' k\u00a0její "
        "aktualizaci nebo příkaz 'add' k\u00a0instalaci dalších součástí.";

    // Further texts
    messages["err_unkn_comp_status"] = "součásti produktu byl přiřazen neznámý kód.";
    messages["err_binf3_nocomps2"] = "Seznam součástí produktu je prázdný.";
    messages["err_no_inst_types"] =
        "Typ instalace lze zvolit pouze u produktu, který ještě není nainstalován.";
    messages["err_build_incomp"] =
        "Verze sestavení, kterou jste se pokusili nainstalovat, neodpovídá vašemu "
        "operačnímu systému.";
    messages["err_srcs_empty"] =
        "Balíčky nelze získat, protože jste nezadali, odkud se mají stáhnout.";
    messages["err_aptget_update_exec"] = "Nepodařilo se aktualizovat mezipaměť apt.";
    messages["err_debinstall"] = "Při pokusu o instalaci balíčků došlo k\u00a0chybě.";
    messages["err_deb_inst_exec"] = "Nepodařilo se spustit příkaz k\u00a0instalaci balíčků.";
    messages["err_packages_unfinished"] =
        "Tyto balíčky nebyly úplně nainstalovány: %s. Zprávy správce balíčků jsou v "
        "protokolu; po odstranění příčiny spusťte stejný příkaz znovu, aby se instalace "
        "dokončila.";
    messages["err_packages_off_target"] =
        "Databáze balíčků neukazuje úlohu jako dokončenou: %s.";
    messages["err_cut_job_files_unwritable"] =
        "Příznak selhání a záznam úlohy nelze zapsat do %s: %s. Uvolněte tam místo a spusťte příkaz znovu.";
    messages["err_mirror_stopped_answering"] =
        "Zrcadlo %s přestalo odpovídat během stahování balíčků. Ověřte, že znovu odpovídá, a poté instalaci spusťte znovu.";
    // The lock comes first, the process holding it second. The process has to be identified
    // precisely, since the user is told that ending it is one way out.
    messages["err_apt_lock_held"] =
        "Zámek apt %s drží jiný program: proces %s. Počkejte, až skončí, nebo jej "
        "ukončete, a pak spusťte příkaz znovu.";
    messages["err_inst_rpms_cmd"] = "Nepodařilo se připravit příkaz k\u00a0instalaci balíčků RPM.";
    messages["err_inst_rpms_cmd_exec"] =
        "Nepodařilo se spustit příkaz k\u00a0instalaci balíčků RPM.";
    messages["err_rpmtrans_failed"] = "Transakce RPM selhala.";
    messages["err_prep_group"] =
        "Požadované balíčky nelze nainstalovat, protože existují problémy se závislostmi balíčků.";
    messages["err_rel_notsupp"] =
        "Vybraná verze vydání není pro váš operační systém k\u00a0dispozici.";
    messages["err_rpmdb_open"] = "Nepodařilo se otevřít databázi RPM.";
    messages["err_rpmtrans_err"] = "Během transakce RPM došlo k\u00a0chybám.";
    messages["err_show_pkglist"] = "Nelze zobrazit seznam balíčků.";
    messages["err_yum_not_found"] = "Nástroj Yum není ve vašem systému nainstalován.";
    messages["err_pkginst_yum"] = "Nástroji Yum se nepodařilo nainstalovat požadované balíčky.";
    messages["err_installation_stopped"] = "Instalace nebude pokračovat";
    messages["err_prodpkg_read"] = "Nepodařilo se přečíst informace o balíčcích produktu.";
    messages["err_passwds_missmatch"] = "Zadaná hesla se neshodují";
    // The first mark lists the installed components that would be lost as well; the second follows
    // '--components' and is what the user adds there.
    messages["err_comps_remove_takes_others"] =
        "Odebrání by odebralo také tyto nainstalované součásti, které uvedené součásti "
        "potřebují: %s. Chcete-li je odebrat také, přidejte je do '--components': %s.";
    messages["err_params_not_found_in_prod"] =
        "V\u00a0produktu '%s' nebyla nalezena tato nastavení: %s. Názvy nastavení ověříte "
        "příkazem 'list' s\u00a0volbami '--components --options'.";
    messages["err_preset_not_found_in_prod"] =
        "Předvolba '%s' v\u00a0produktu '%s' neexistuje. Dostupné předvolby: %s.";
    // "/srv/mirror" is acceptable and "mirror" is not: a relative path is neither a URL nor
    // absolute.
    messages["err_source_not_absolute"] =
        "Zdroj instalace '%s' není URL ani absolutní cesta. Zadejte pro '--source' URL nebo "
        "absolutní cestu k\u00a0místní kopii zrcadla.";
    messages["err_source_unreachable"] =
        "Katalog produktů se nepodařilo načíst ze zdroje instalace %s. Ověřte, že je zdroj "
        "dostupný, nebo zadejte jiný pomocí '--source'.";
    // The proxy comes first and the status second, for example 407, the HTTP code for missing or
    // refused proxy authentication.
    messages["err_proxy_login_refused"] =
        "Proxy server %s odmítl přihlášení (stav HTTP %s). Zkontrolujte uživatele a heslo proxy "
        "serveru.";
    // The value is neither accepted nor found wrong: matching was given up because of its cost.
    // Wording it like param_value_no_match would blame the user's input.
    messages["err_regexp_too_complex"] =
        "Hodnotu nelze ověřit: regulární výraz k\u00a0tomu potřebuje příliš mnoho kroků.";
    // File name first, permitted folder second. By the stated rule "pool/a.deb" lies inside the
    // folder, "../a.deb" leads out of it, and a name with a line break is refused for its control
    // character.
    messages["err_unsafe_file_name"] =
        "Zdroj balíčků uvedl název souboru %s, který není povolen: soubory zdroje musí ležet "
        "uvnitř složky %s a jejich názvy nesmí obsahovat řídicí znaky.";
    // Says "this component" without naming it, so it needs a text before it that does, such as
    // err_comp_uninstall_not_supported. "Její" in the next text likewise refers back to the
    // component.
    messages["err_comp_uninstall_kept"] = "Katalog produktu ponechává tuto součást nainstalovanou, dokud je nainstalován produkt.";
    messages["err_comp_uninstall_build_kept"] = "Její soubor sestavení %s nedovoluje odebírat nainstalované součásti.";
    // Names the full folder and states the cause as certain, whereas err_no_space2 names no place
    // and calls lack of space merely probable.
    messages["err_download_folder_full"] = "Ve složce %s, do které se stahují soubory balíčků, nezbývá místo. Uvolněte v ní místo a spusťte instalaci znovu.";
}
