/*
 * Fills the caller's message table with the Swedish wording of failures, warnings and refused
 * settings, one assignment per message key. The function takes no other input and returns nothing:
 * its whole effect is on the map passed by reference. The %s slots carry no numbers, so only their
 * position tells them apart, and a new wording has to keep their count and order. Some texts are
 * fragments that begin or end with a blank, a colon or a line break so that more can be joined on.
 * Swedish letters stand directly in the literals, so the stored bytes depend on the encoding this
 * file is saved in.
 */
#include "messages/MessageSets.h"

// Swedish error messages: the texts of failures and of rejected setting
// values, with the same values and joining blanks as English.
void fill_error_messages_sv_SE(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "Du har inte angett komponentnamnet i beskrivningen av en komponent.";
    messages["err_no_debpartver"] = "Ett internt fel uppstod i DebVersion, rad <line number>";

    // External commands
    messages["err_exec_cmd"] = " Det fullständiga kommandot var: %s";
    // Pipe, fork() and exec() are the steps of starting a child process, in the order they happen.
    // The call names stay in the texts because they tell which step stopped: after a failed fork()
    // there is no child, while a failed exec() leaves a child that never became the command.
    messages["err_exec_pipefail"] =
        "Det gick inte att skapa rör (pipes) för intern kommunikation mellan processer.";
    messages["err_exec_forkfail"] =
        "Det gick inte att köra ett externt kommando: åtgärden fork() misslyckades.";
    messages["err_exec_execfail"] =
        "Det gick inte att köra ett externt kommando: åtgärden exec() misslyckades.";
    // A process ended by a signal has no exit status of its own, so there is no slot for one. A
    // process that exits by itself with a failure belongs to err_exec_non_zero.
    messages["err_exec_signal"] =
        "Den körda processen avslutades eftersom den tog emot en ohanterad signal från systemet.";
    messages["err_exec_cmd_not_found"] =
        "Det gick inte att köra det externa kommandot '%s': kommandot hittades inte.";
    // Command first, status second. The status is a number but its slot is %s, so it has to be
    // supplied as text: "dpkg" and "2" give 'dpkg' avslutades med statuskoden 2.
    messages["err_exec_non_zero"] =
        "Det externa kommandot '%s' avslutades med statuskoden %s, som inte är noll.";
    messages["err_empty_output"] = "Inga data togs emot från verktyget %s.";

    // Single-instance lock
    messages["err_lock_get"] = "Det gick inte att låsa filen <file name> på grund av ett systemfel.";
    // Here the lock works as intended and another copy of the program holds it. The neighbouring
    // texts are for a lock operation that itself went wrong.
    messages["err_lock_locked"] = "Vexon Installer körs redan.";
    // The file comes first and the system's reason last, after the colon, where its wording and
    // language need not fit the Swedish sentence.
    messages["err_lock_file"] = "Det gick inte att låsa filen %s på grund av ett systemfel: %s";
    // Has the file as its only slot. err_unlock_failed opens with the same words but also expects
    // a reason, so the two keys cannot be swapped without changing the values passed.
    messages["err_lock_shutdown"] = "Det går inte att låsa upp filen %s";
    messages["err_bad_semnum"] =
        "Ett fel uppstod vid försöket att låsa en fil. Fel i Lock, rad ..";
    messages["err_lock_failed"] = "Det går inte att låsa filen %s: %s";
    messages["err_unlock_failed"] = "Det går inte att låsa upp filen %s: %s";
    messages["err_lock_test"] = "Det går inte att kontrollera om filen %s är låst: %s";

    // Numbers
    messages["err_non_digit"] = "Ogiltigt talformat.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Det finns ett fel i Vexon Installers konfigurationsfil.";
    messages["err_basepkg_noread"] =
        "Internt fel: metoden readInfo() stöds inte av klassen Package";
    messages["err_cache_pkgvers"] = "Versionsnumret saknas i paketbeskrivningen.";
    // The rule behind this text is that the colon must be the second character of an entry: "A:1"
    // has it there, while "AB:1" has it third and is refused.
    messages["err_cache_semicolon"] =
        "Felaktig post i paketbeskrivningen: det andra tecknet är inte ett kolon.";
    messages["err_cache_shortline"] =
        "Felaktig paketbeskrivning:\n"
        "en av raderna är för kort för att vara en beskrivning.";
    messages["err_cache_multitag"] = "Dubblerade poster i paketbeskrivningen.";
    messages["err_cache_descend"] = "Felaktig paketbeskrivning.";
    messages["err_cache_unexpend"] = "Filen är ofullständig";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Det går inte att ladda ner MD5-checksumman för den nya programfilen till Vexon Installer.";
    messages["err_selfupg_avail_ver_too_low"] =
        "Den nerladdade versionen %s passar inte för installation av den produkt du valde.";
    messages["err_unable_to_satisfy_version"] =
        "Den version '%s' som krävs hittades inte på servern.\n"
        "Det kan bero på ett konfigurationsfel i installationskällan.";
    // The reason has no slot; it is to be appended after the closing colon and blank. Without that
    // blank it would stick to the colon.
    messages["err_self_upgrade_failed"] =
        "Det går inte att hämta den version av Vexon Installer som krävs: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Det går inte att installera de valda komponenterna på grund av problem med paketberoenden.";
    // Holds the same words as err_deps_nochance under a second key, so a change of wording must be
    // made in both places if they are to stay alike.
    messages["err_bad_deps"] =
        "Det går inte att installera de valda komponenterna på grund av problem med paketberoenden.";
    messages["err_deps_badpkg"] =
        "Installationen kan inte fortsätta förrän paketet %s har tagits bort från systemet.";
    messages["err_deps_resolve_build"] = "Det går inte att installera paketet \"%s\".";
    // The slots are the dependency, then the package that needs it. The first literal ends in a
    // line break and the second begins with a blank, so the second line is shown indented by one
    // space.
    messages["err_deps_install_build"] =
        "Beroendet av \"%s\" som krävs\n"
        " av paketet \"%s\" kunde inte lösas.";
    messages["err_deps_conflict"] =
        "Begäranden om att installera eller ta bort följande komponenter står i konflikt med "
        "varandra: ";
    // The list is appended after the closing blank, as with err_deps_conflict. It names components
    // the user did not ask to remove, which is why the text wants them removed explicitly.
    messages["err_deps_deny_implicit_remove"] =
        "För att ta bort några av de begärda komponenterna måste du även uttryckligen ta bort "
        "följande komponenter: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Det går inte att kompilera det reguljära uttrycket '%s': %s";
    // NULL, the method name and the number are all fixed parts of the text, so this message takes
    // no values.
    messages["err_bad_match_arg"] =
        "Internt fel i installationsprogrammet: argumentet NULL har angetts i stället för en "
        "textsträng (Regexp:match(), rad 31).";
    messages["err_regexp_nomem"] =
        "Systemet fick slut på minne under sökningen med ett reguljärt uttryck.";
    messages["err_bad_subexpr"] =
        "Det gick inte att anropa funktionen getNumSubexpr: Den här funktionen godtar bara "
        "reguljära uttryck som innehåller deluttryck.";
    // matchSub refuses an expression without subexpressions, and err_badmatch below is for
    // getMatch refusing one that has them. Thus "a(b)" is for matchSub and "ab" for getMatch, and
    // mixing up the keys would send the reader to the call that just failed.
    messages["err_bad_subexpr2"] =
        "Det gick inte att anropa funktionen matchSub: Den här funktionen godtar bara reguljära "
        "uttryck som innehåller deluttryck.";
    messages["err_regexp_nomem2"] =
        "Systemet fick slut på minne medan en sökning med ett reguljärt uttryck kördes.";
    messages["err_bad_submatch"] =
        "Det gick inte att anropa funktionen getMatch: Den här funktionen godtar bara reguljära "
        "uttryck som stöder delträffar.";
    messages["err_badmatch"] =
        "Det gick inte att anropa funktionen getMatch: Den här funktionen stöder inte deluttryck. "
        "Deluttryck kräver att funktionen matchSub används.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Det gick inte att initiera RPM-biblioteket.";
    messages["err_deb_info_brief"] =
        "Det går inte att hämta information om paketen som är installerade i systemet:\n"
        "Det gick inte att läsa utdata från verktyget dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Det gick inte att hämta information om paketet %s från apt-katalogen.";
    messages["err_rpm_info_brief"] =
        "Det går inte att hämta information om paketen som är installerade i systemet:\n"
        "Det gick inte att läsa utdata från verktyget rpm.";
    // Ends in a colon with no cause given. The two texts after it repeat this sentence and add the
    // cause on a second line, so only this one depends on something being shown after it.
    messages["err_rpm_info_full"] =
        "Det går inte att hämta detaljerad information om paketen som är installerade i systemet:";
    messages["err_rpm_info_full_read"] =
        "Det går inte att hämta detaljerad information om paketen som är installerade i systemet:\n"
        "Det gick inte att öppna utdata från verktyget rpm.";
    // For output that could be opened but not read through; err_rpm_info_full_read is for the
    // earlier step, when the output could not be opened at all.
    messages["err_rpm_info_full_read_done"] =
        "Det går inte att hämta detaljerad information om paketen som är installerade i systemet:\n"
        "Det gick inte att läsa utdata från verktyget rpm.";
    messages["err_msi_info_brief"] =
        "Det går inte att hämta information om paketen som är installerade i systemet:\n"
        "Det gick inte att hämta listan över installerade produkter.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Det finns ett syntaxfel på raden '%s':\n"
        "du måste skilja värdena åt med blanksteg.";
    messages["err_empty_version"] = "Versionen har inte angetts. Fel i Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Syntaxfel i filen %s:\n"
        "%s";
    messages["err_inf3_root"] = "Inget XML-rotelement hittades i filen %s";
    // The file was parsed, but its top element is not the expected one. A file with no top element
    // belongs to err_inf3_root, and one that cannot be parsed to err_inf3_parse.
    messages["err_inf3_nonprod"] =
        "Syntaxfel i filen %s:\n"
        "rotelementet har fel namn.";
    // The attribute names quoted in this group are written as they stand in the XML files.
    // Translating them would send the reader looking for an attribute that does not exist.
    messages["err_inf3_noid"] = "Rotelementets attribut 'id' hittades inte i filen %s";
    messages["err_prod_keypkg"] = "Listan över produktens nyckelpaket hittades inte i filen %s";
    messages["err_inf3_norel"] = "Det finns ingen lista över produktens versioner i filen %s";
    // The second slot tells where in the file the fault is, since a file can list several
    // releases. There is only one root element, so err_inf3_noid does with the file alone.
    messages["err_inf3_relid"] = "Versionens attribut 'id' hittades inte i filen %s, vid %s";
    messages["err_inf3_relname"] = "Versionens attribut 'name' hittades inte i filen %s, vid %s";
    messages["err_inf3_relver"] =
        "Versionens attribut 'version' hittades inte i filen %s, vid %s";
    messages["err_inf3_upgalw"] =
        "Versionens attribut 'upgrade_allowed_from' hittades inte i filen %s, vid %s";
    messages["err_inf3_vndr"] = "Byggets attribut 'os_vendor' hittades inte i filen %s, vid %s";
    messages["err_inf3_osname"] = "Byggets attribut 'os_name' hittades inte i filen %s, vid %s";
    messages["err_inf3_osver"] = "Byggets attribut 'os_version' hittades inte i filen %s, vid %s";
    messages["err_inf3_osarch"] = "Byggets attribut 'os_arch' hittades inte i filen %s vid %s";
    messages["err_inf3_bcfg"] = "Byggets attribut 'config' hittades inte i filen %s, vid %s";
    messages["err_missing_attr"] = "Attributet %s hittades inte.";
    // The attribute is present but empty; err_inf3_bcfg is for one that is missing. This text has
    // no slots, so it names neither the file nor the place.
    messages["err_inf_fname"] = "Byggets attribut 'config' är tomt.";
    // Same wording as err_inf3_parse: the file, then the details on a line of their own, where a
    // long explanation does not break up the sentence.
    messages["err_config_parse"] =
        "Syntaxfel i filen %s:\n"
        "%s";
    messages["err_binf3_build"] = "Rotelementet har fel namn i filen %s";
    messages["err_binf3_comps"] = "Listan över produktkomponenter hittades inte i filen %s";
    // The slot is the component here, whereas the two texts before it take the file.
    messages["err_binf3_compkey"] = "Listan över nyckelpaket för komponenten %s är tom.";

    // Components and builds
    messages["err_comp_instalr"] = "Komponenten %s är redan installerad.";
    messages["err_comp_uninstall_not_supported"] = "Komponenten %s kan inte tas bort.";
    messages["err_comp_notavail"] = "Komponenten %s är inte tillgänglig.";
    messages["err_comp_required"] =
        "Det går inte att utelämna komponenten %s:\n"
        "den är en obligatorisk komponent.";
    // The removal side of the rule in err_comp_required: a mandatory component can be neither left
    // out nor taken away later. The explanation on the second line is the same in both.
    messages["err_comprem_required"] =
        "Det går inte att ta bort komponenten %s:\n"
        "den är en obligatorisk komponent.";
    messages["err_misheaders"] =
        "Vexon Installers konfigurationsfiler %s och %s innehåller paketlistor som inte "
        "stämmer överens.";
    messages["err_mispkg"] =
        "Paketet %s hittades inte i någon av paketkatalogerna och kan därför inte installeras.";
    messages["err_incompatible_products"] =
        "Produkterna '%s' och '%s' kan inte installeras på samma server.";

    // Downloads and package sources
    messages["err_curl_init"] = "Det gick inte att initiera biblioteket 'curl'.";
    messages["err_curl_setup"] = "Det gick inte att konfigurera biblioteket 'curl'.";
    messages["err_pkg_dwnld"] =
        "Det gick inte att ladda ner filen %s:\n"
        "%s";
    messages["err_misfile"] = "Filen %s hittades inte.";
    // The slots are the file, the expected sum and the actual sum. Swapping the last two still
    // gives a well-formed sentence, so such a slip would show only as a misleading report that
    // blames the wrong value.
    messages["err_mk5check"] =
        "MD5-checksumman för filen %s stämmer inte med värdet som anges i "
        "konfigurationsfilen. Förväntad: %s, faktisk: %s.";
    messages["err_no_apt"] = "Verktyget 'apt' hittades inte i systemet.";

    // Installation
    messages["err_downgrade"] =
        "En nyare version av paketet %s är installerad i ditt system.\n"
        "Installationen fortsätter inte.";
    // The number is fixed text and not a slot, so no value is passed with this message. The same
    // holds for err_undef_wmode.
    messages["err_unkn_pkgtype"] = "Internt fel i Installer, rad 251: okänd pakettyp.";
    // Creating the pipe, forking and setting non-blocking mode are preparations, so these texts
    // say that the transaction cannot be carried out. err_rpmtrans_read and err_rpmtrans_sig say
    // instead that an error arose while it was being carried out, a difference that matters to
    // someone judging the state of the system.
    messages["err_rpmtrans_pipe"] =
        "Det går inte att utföra en RPM-transaktion.\n"
        "Det gick inte att skapa ett rör: %s";
    messages["err_rpmtrans_fork"] =
        "Det går inte att utföra en RPM-transaktion.\n"
        "Det gick inte att utföra åtgärden fork: %s";
    messages["err_rpmtrans_noblock"] =
        "Det går inte att utföra en RPM-transaktion.\n"
        "Det gick inte att sätta ett rör i icke-blockerande läge:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Ett fel uppstod när en RPM-transaktion utfördes:\n"
        "det gick inte att läsa från ett rör.";
    messages["err_rpmtrans_sig"] =
        "Ett fel uppstod när en RPM-transaktion utfördes:\n"
        "en ohanterad signal togs emot från systemet.";
    messages["err_undef_wmode"] = "Internt fel i main, rad 348: okänt driftläge.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Kör Vexon Installer med alternativet --show-releases eller kommandot 'list' för att få "
        "listan över produkter och deras senaste versioner som kan installeras. "
        "Använd alternativet --show-all-releases eller kommandot 'list-all' för att få listan över "
        "alla produkter och deras versioner i installationskällan.";
    messages["err_no_product_id"] = "Det finns ingen produkt med ID '%s' i installationskällan.";
    // The release comes before the product, as it does in err_installed_release_not_offered,
    // err_opt_no_rel_for_version_in_prod_id and err_prod_ver_already_installed. Passing the
    // product first would still read well but name the wrong things.
    messages["err_no_release_id"] =
        "Det finns ingen version med ID '%s' av produkten '%s' i installationskällan.";
    messages["err_rel_nocurrent"] =
        "Den installerade versionen av produkten med ID '%s' finns inte längre i "
        "installationskällan.\n"
        "Uppgradera till nästa tillgängliga produktversion för att få programuppdateringar.";
    messages["err_prod_nocurrent"] = "Produkten '%s' är inte installerad ännu.";
    // Differs from err_rel_nocurrent, which advises moving to the next available version. Here the
    // source has no version that can update the installed one, so that advice would lead nowhere.
    messages["err_installed_release_not_offered"] =
        "Version %s av produkten '%s' är installerad, men den här installationskällan erbjuder "
        "varken den eller en version som kan uppdatera den.";

    // Runs and options
    messages["err_no_command"] =
        "Inget kommandoalternativ angavs.\n"
        "Kör Vexon Installer med alternativet --help-options för att se listan över "
        "kommandoalternativ.";
    // The blank after the full stop lets another sentence follow on the same line.
    messages["err_stopped_by_user"] = "Installationen stoppades på användarens begäran. ";
    // Brings its own closing line break, so whatever is shown next starts on a fresh line. The
    // lack of space is worded as a likely cause, not as an established one.
    messages["err_no_space2"] =
        "Filen kunde inte laddas ner, troligen eftersom det inte finns tillräckligt med ledigt "
        "diskutrymme.\n";
    messages["err_rcfile_open"] =
        "Det går inte att läsa installationsprogrammets konfigurationsfil %s.";
    messages["err_unkn_option"] =
        "Ett okänt alternativ angavs. Kör Vexon Installer med alternativet --help-options för "
        "att se vilka alternativ som finns i det alternativbaserade gränssnitt du använder.";
    // The text stops after a colon and a line break, and has no slot: the surplus arguments are to
    // be shown below it.
    messages["err_unkn_arg"] =
        "Fel vid tolkningen av kommandoraden: Inga fler argument får stå efter "
        "alternativen.\n"
        "Följande argument hittades efter det sista alternativet:\n";
    // The slots have no dashes around them, so the options must be passed with theirs, as in
    // "--ssl-cert". err_opt_conflict works the other way round.
    messages["err_cmd_override"] =
        "En ogiltig kombination av alternativ angavs.\n"
        "Alternativen %s och %s kan inte användas tillsammans.\n"
        "Se installationsprogrammets hjälpsida för mer information (kör Vexon Installer med "
        "alternativet --help-options).";
    // The rejected value comes first and the parameter second. The words 'yes' and 'no' are what
    // the user has to type, so they stay in English; a translated 'ja' would advise a value the
    // text itself rules out.
    messages["err_bool_val"] =
        "Fel värde '%s' angavs för parametern '%s'.\n"
        "Du kan bara använda värdena 'yes' eller 'no' med den här parametern.";
    messages["err_rc_syntax"] = "Syntaxfel i Vexon Installers konfigurationsfil:";
    // Worded as a warning and ending in a colon and a blank, so the parameter's name can be
    // appended on the same line. err_rc_syntax ends in a bare colon and suits details placed on
    // the next line.
    messages["err_rc_param"] = "VARNING: Okänd parameter i Vexon Installers konfigurationsfil: ";
    messages["err_rc_ignored"] =
        "VARNING: Föråldrad parameter ignoreras i Vexon Installers konfigurationsfil: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Alla rader måste ha formatet 'parameter_name=parameter_value'.";
    // Covers a line with no equals sign, such as "proxy". A line like "proxy=" has the sign but
    // nothing after it and belongs to err_rc_value. Both quote the line first and close with the
    // expected format, which is left untranslated.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Likhetstecknet (=) saknas.\n"
        "Alla rader måste ha formatet 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - parametervärdet saknas.\n"
        "Alla rader måste ha formatet 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Alternativen --enable-xml-output och --show-os-list kan inte användas samtidigt.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Det går inte att beräkna MD5-checksumman för filen %s.";
    // This text and the three after it follow a package into an RPM transaction: opening the file,
    // reading its header, adding it to the transaction, checking dependencies. The last concerns
    // the set as a whole and so has no package slot.
    messages["err_pkgopen"] =
        "Det går inte att installera paketet %s eftersom paketfilen inte kunde öppnas.";
    messages["err_pkgread_rpmts"] =
        "Det går inte att installera paketet %s eftersom pakethuvudet inte kunde läsas.";
    messages["err_pkg_instadd"] =
        "Det går inte att installera paketet %s eftersom paketet inte kunde läggas till i "
        "RPM-transaktionen.";
    messages["err_rpmtrans_check"] =
        "Det gick inte att installera paket:\n"
        "Vexon Installer kunde inte lösa paketberoendena.";
    messages["err_pkgread"] = "Det gick inte att läsa paketfilen %s.";
    messages["err_syscache_open"] = "Det gick inte att öppna filen %s.";
    messages["err_syscache_read"] = "Det gick inte att läsa en beskrivning av paket från filen %s.";
    messages["err_no_cm"] = "Internt fel i SourceSysStd, rad 36: objektet ComponentManager saknas.";

    // Console
    messages["err_user_lost"] = "Du avslutade just sessionen genom att trycka på Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Det gick inte att skapa katalogen %s: %s";
    messages["err_empty_comp"] = "Det finns inga paket i komponenten %s.";
    messages["err_rmfile2"] = "Det går inte att ta bort filen %s: %s";
    messages["err_copy1"] = "Det går inte att kopiera filen %s eftersom filen inte finns.";
    // The first slot is the file asked for, the second the directory found instead. When nothing
    // is there at all, err_copy1 applies.
    messages["err_copy2"] =
        "Det går inte att kopiera filen %s eftersom det finns en katalog %s, men inte filen.";
    // Source first, then destination. The text reports a refusal to overwrite, so the file already
    // at the destination is the obstacle.
    messages["err_copy3"] =
        "Det går inte att kopiera filen %s till %s eftersom det redan finns en fil med det namnet.";
    messages["err_opendir"] = "Det gick inte att öppna katalogen %s: %s.";
    // Opening and reading have separate texts, as do opening for writing and writing, so the user
    // can tell a file that is out of reach from one that fails midway. Each of the four puts a
    // full stop after the reason, so the reason should not bring its own.
    messages["err_fileread1"] = "Det gick inte att öppna filen %s: %s.";
    messages["err_filewrite1"] = "Det gick inte att öppna filen %s för skrivning: %s.";
    messages["err_fileread2"] = "Det gick inte att läsa filen %s: %s.";
    messages["err_filewrite2"] = "Det gick inte att skriva till filen %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Internt fel: inkompatibel typ av systemkonfigurator.";
    messages["err_yum_no_repos"] =
        "Det finns inga aktiverade Yum-kataloger. Installation är inte möjlig.";
    messages["err_installation_stopped_apt_error"] =
        "Verktyget 'apt' kunde inte installera de paket som krävs.";
    messages["err_noquote_closed"] = "Ett avslutande citattecken hittades inte.";
    messages["err_sysconf_init"] = "Internt fel: funktionerna anropades i fel ordning.";
    messages["err_download_mkdir"] = "Det går inte att skapa katalogen %s.";
    // The check itself failed, so it is unknown whether another copy is running. err_lock_locked
    // is for when that is certain.
    messages["err_chk_exclusive"] = "Det gick inte att kontrollera om Vexon Installer redan körs.";
    messages["err_component_not_resolved"] =
        "Ett internt fel uppstod i Vexon Installer, Component, rad 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Det går inte att skapa filen %s";
    // The line breaks are placed by hand, so a change of wording means wrapping the lines again.
    // In the first command the break falls between --ssl-cert and its path and takes the place of
    // the blank there. The text ends with its own line break.
    messages["err_ssl_strong_recomended"] =
        "Varning: Vi rekommenderar att du ansluter till den webbaserade installationsguiden\n"
        "över en säker anslutning, så att ditt administratörslösenord inte kan\n"
        "snappas upp av någon annan. Det gör du genom att köra kommandot\n"
        "installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, där /root/my_server_cert.pem är sökvägen\n"
        "till den SSL-certifikatfil som du vill använda för att skydda anslutningarna\n"
        "till Vexon. Det bör vara antingen ett giltigt SSL-certifikat\n"
        "köpt från en certifikatutfärdare eller ett självsignerat SSL-certifikat.\n"
        "Om du förstår säkerhetsrisken och inte vill använda en säker anslutning\n"
        "kör du kommandot installer_file_name --web-interface --without-ssl.\n";
    // The setting comes first and the value second, the reverse of err_bool_val. Reusing that
    // message's argument order here would present the value as the name of the setting.
    messages["err_param_invalid"] =
        "Det går inte att använda inställningen '%s' på grund av ett ogiltigt värde ('%s')";
    messages["param_path_not_valid"] = "Den angivna sökvägen är inte giltig.";
    // For a relative path: on Linux "var/lib" is incomplete and "/var/lib" is complete. Whether
    // the path exists is a separate matter with its own text.
    messages["param_path_not_full"] =
        "Den angivna sökvägen är inte fullständig. Ange en fullständig sökväg.";
    messages["param_path_not_directory"] = "Den angivna sökvägen är inte en katalog.";
    messages["param_path_contains_invalid_characters"] =
        "Den angivna sökvägen innehåller tecken som inte stöds. Endast tecken ur det latinska "
        "alfabetet stöds.";
    messages["param_path_not_exists"] = "Den angivna sökvägen finns inte.";
    // The slot is the limit, and "minst" includes it: with 8 the text allows eight characters and
    // rules out seven. The check that uses this text has to draw the line in the same place.
    messages["param_password_too_short"] =
        "Det angivna lösenordet är för kort. Lösenordet måste vara minst %s tecken långt.";
    messages["param_password_too_long"] =
        "Det angivna lösenordet är för långt. Lösenordet får inte vara längre än %s tecken.";
    messages["param_password_contains_invalid_characters"] =
        "Det angivna lösenordet innehåller symboler som inte stöds.";
    messages["param_password_validation_failed"] =
        "Det angivna lösenordet kunde inte valideras av okänd anledning.";
    messages["param_value_not_in_list"] = "Värdet måste vara ett av följande: %s.";
    messages["param_value_not_integer"] = "Värdet måste vara ett heltal.";
    messages["param_value_not_number"] = "Värdet måste vara ett tal.";
    messages["param_value_too_small"] = "Värdet måste vara minst %s.";
    // "Högst" includes the limit: with 10 the text allows 10 and rules out 11. This pair is about
    // the size of a number; the two texts after it count characters.
    messages["param_value_too_large"] = "Värdet får vara högst %s.";
    messages["param_value_too_short"] = "Värdet måste vara minst %s tecken långt.";
    messages["param_value_too_long"] = "Värdet får inte vara längre än %s tecken.";
    messages["param_value_no_match"] = "Värdet matchar inte mönstret %s.";
    // The slot is an example of a valid value, not the value that was rejected. The same goes for
    // the texts on e-mail addresses, domain names and host names.
    messages["param_value_not_url"] = "Värdet måste vara en URL, till exempel %s.";
    messages["param_value_not_email"] = "Värdet måste vara en e-postadress, till exempel %s.";
    // At least two parts are required, so "example.com" meets the rule and "localhost" does not. A
    // lone name like that can still be a host name, which is why err_param_value_not_hostname's
    // counterpart, param_value_not_hostname, is worded separately.
    messages["param_value_not_domain"] =
        "Värdet måste vara ett domännamn med minst två delar åtskilda av punkter, var och en "
        "bestående av latinska bokstäver, siffror och bindestreck, till exempel %s.";
    messages["param_value_not_hostname"] =
        "Värdet måste vara ett värdnamn eller en IPv4-adress, till exempel %s eller %s.";
    // The fault lies in the setting's declaration and not in what the user typed, so the text does
    // not ask for another value.
    messages["param_value_check_failed"] =
        "Värdet kunde inte kontrolleras eftersom inställningen är felaktigt deklarerad i "
        "produktkatalogen.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Ett fel uppstod när installationens PREP-åtgärder utfördes (se loggen för "
        "mer information). Installationen har återställts.";
    // Unlike err_prep_actions_failed, this does not tell the user that the installation was rolled
    // back. The two should not be merged into one wording, since that promise is made for the PREP
    // stage alone.
    messages["err_post_actions_failed"] =
        "Ett fel uppstod när installationens POST-åtgärder utfördes (se loggen för "
        "mer information).";
    messages["err_examine_launch_failed"] = "Det gick inte att starta kontrollskriptet '%s'.";
    // The leading line break ends or sets off whatever was shown before, so the advice starts on a
    // line of its own.
    messages["err_examine_stopped"] =
        "\n"
        "Lös alla problem som hittades och kör Vexon Installer igen.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom är inte tillåtet i icke-interaktivt läge. Använd alternativet "
        "--install-component för att utföra en anpassad installation.";
    messages["err_not_root"] = "Vexon Installer måste köras med root-behörighet.";
    // The slot is the option, not the rejected argument. A positive integer is asked for, so 0 is
    // refused just as "-1" or "abc" is.
    messages["err_retry_arg"] =
        "Ogiltigt argument för alternativet %s: det måste vara ett positivt heltal.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Det gick inte att tolka flödet från tilläggskatalogen: %s.";
    // For a single entry of the feed; err_ext_catalog_feed_parse is for the feed as a whole.
    messages["err_ext_catalog_feed_parse_item"] =
        "Det gick inte att tolka ett objekt i flödet från tilläggskatalogen: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Det gick inte att samla in paketen från tilläggskatalogen: %s.";
    // Takes the extension, its package and the reason, with the reason on its own line so that
    // longer output stays readable. err_ext_package_remove uses the same order.
    messages["err_ext_package_install"] =
        "Det gick inte att installera tillägget '%s' (paket: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Det gick inte att avinstallera tillägget '%s' (paket: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Följande produktkomponent(er) hittades inte: %s. ";
    // Product first, then the list of components. The closing blank lets
    // err_comps_not_found_use_list follow as the next sentence; the same blank ends
    // err_comps_not_found.
    messages["err_comps_not_found_in_prod"] =
        "Följande komponent(er) hittades inte i produkten '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Använd kommandot 'list' för att kontrollera namnen på tillgängliga komponenter.";
    // Four slots: the component asked for, its group, the installed alternative, and what to
    // remove first, which is that same alternative again. To replace "a" with "b" in group "g" the
    // values are b, g, a, a.
    messages["err_comp_switch_not_allowed"] =
        "Komponenten %s kan inte installeras: den är ett alternativ i gruppen %s, och det installerade alternativet %s kan inte bytas mot den. Ta bort %s först.";
    // The closing blank leads on to advice such as err_cmd_upgrade_no_product or
    // err_cmd_upgrade_no_release, depending on what is absent from the command line.
    messages["err_cmd_upgrade_no_smth"] = "Kommandot 'upgrade' kräver att versionen anges uttryckligen. ";
    messages["err_cmd_upgrade_no_product"] =
        "Börja med att lägga till ID:t för den produkt du vill uppgradera till på kommandoraden, "
        "från tabellen ovan eller från utdata från kommandot 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Se till att antingen både produkt-ID och produktversion, eller versions-ID, finns på "
        "kommandoraden. Se tabellen ovan eller utdata från kommandot 'list' för möjliga "
        "värden.";
    // The dashes are in the text, so the names must come without them: "source" is shown as
    // '--source', while "--source" would come out as '----source'.
    messages["err_opt_conflict"] = "Tillvalen '--%s' och '--%s' kan inte användas tillsammans.";
    // The option that was given comes first and the one it needs second. Swapped, the sentence
    // would demand the option the user already typed.
    messages["err_opt_requires"] = "Tillvalet '--%s' kräver att tillvalet '--%s' anges";
    messages["err_opt_list_requires_exact_release"] =
        "Alternativen --presets, --components och --options kräver att en viss version "
        "anges, antingen som versions-ID eller som produkt-ID och version";
    messages["err_opt_version_requires_prod_id"] =
        "Ett produkt-ID måste anges tillsammans med versionen '%s' för att ange en produktversion";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Det går inte att hitta versionen '%s' i produkten '%s'";
    messages["err_opt_no_rel_id"] = "Det går inte att hitta versionen med ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Endast väljaren för produkt-ID är tillåten för kommandot '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Inga produkter är installerade ännu. Använd kommandot 'install' för att först installera "
        "en produkt.";
    // The required product ID comes first, the one actually given second.
    messages["err_opt_panel_only_requires_vexon"] =
        "Alternativet --panel-only kräver att väljaren för produkt-ID är '%s', angiven: '%s'";
    messages["err_opt_need_prod_id"] =
        "Ange vilken produkt som ska ändras genom att lägga till väljaren för produkt-ID på "
        "kommandoraden. Följande produkter är installerade nu: %s.";
    messages["err_opt_unknown_command"] =
        "Okänt kommando: %s\n"
        "Använd kommandot 'help' utan argument för att få listan över tillgängliga kommandon.";
    // The slot is a command name inside a help command the user can copy, so it has to be the bare
    // name with no quotes or dashes.
    messages["err_opt_parse_add"] =
        "Kör Vexon Installer med alternativen 'help %s -v' för mer information om de alternativ "
        "som finns för det här kommandot.";
    // Ends in a blank, like err_opt_selector_ambigous, so that err_opt_selector_use_list can
    // follow and tell where the known names are found.
    messages["err_opt_selector_no_match"] =
        "Väljaren '%s' matchar inte något produkt-ID, versions-ID, någon versionstyp eller "
        "produktversion. ";
    messages["err_opt_selector_ambigous"] = "Väljaren '%s' är tvetydig. ";
    messages["err_opt_selector_use_list"] =
        "Använd kommandot 'list' eller 'list-all' för att visa kända enheter.";
    messages["err_opt_selector_multiple_prod_ids"] =
        "Det går inte att välja flera produkter samtidigt: %s. ";
    // The slot takes the clashing IDs as one list, so a single text serves for any number of them.
    // The blank at the end leaves room for err_opt_selector_only_one.
    messages["err_opt_selector_multiple_rel_ids"] =
        "Det går inte att välja flera versions-ID samtidigt: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Det går inte att välja flera versioner samtidigt: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Det går inte att välja versions-ID '%s' och versionen '%s' samtidigt. ";
    messages["err_opt_selector_only_one"] = "Ange bara en av dem på kommandoraden.";
    messages["err_opt_show_options_wo_components"] =
        "Alternativet --show-options används bara tillsammans med --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Alternativet --interactive-uninstall används bara tillsammans med --remove-everything";
    messages["err_prod_ver_already_installed"] =
        "Version %s av produkten '%s' är redan installerad. Använd kommandot 'update' för att "
        "uppdatera den eller kommandot 'add' för att installera fler komponenter.";

    // Further texts
    messages["err_unkn_comp_status"] = "en okänd kod tilldelades produktkomponenten.";
    messages["err_binf3_nocomps2"] = "Listan över produktkomponenter är tom.";
    messages["err_no_inst_types"] =
        "En installationstyp kan bara väljas för en produkt som inte är installerad ännu.";
    messages["err_build_incomp"] =
        "Bygget som du försökte installera passar inte ditt operativsystem.";
    messages["err_srcs_empty"] =
        "Det går inte att hämta paket eftersom du inte har angett varifrån paketen ska laddas ner.";
    messages["err_aptget_update_exec"] = "Det gick inte att uppdatera apt-cachen.";
    messages["err_debinstall"] = "Ett fel uppstod vid försöket att installera paket.";
    messages["err_deb_inst_exec"] = "Det gick inte att köra ett kommando för paketinstallation.";
    // The slot takes the list of packages. The advice is to run the same command again once the
    // cause is gone, so this text suits only a state that a repeated run can complete.
    messages["err_packages_unfinished"] =
        "De här paketen installerades inte fullständigt: %s. Pakethanterarens "
        "meddelanden finns i loggen; när orsaken är åtgärdad kör du samma kommando igen "
        "för att slutföra dem.";
    messages["err_packages_off_target"] =
        "Paketdatabasen visar inte jobbet som slutfört: %s.";
    // The folder comes first, then the reason. The word "där" in the next sentence points back to
    // the folder, so the order also carries the meaning of the advice.
    messages["err_cut_job_files_unwritable"] =
        "Felflaggan och jobbposten kan inte skrivas i %s: %s. Frigör utrymme där och kör sedan kommandot igen.";
    messages["err_mirror_stopped_answering"] =
        "Speglingen %s slutade svara medan paketen hämtades. Kontrollera att den svarar igen och kör sedan installationen igen.";
    // The lock first, then the process holding it. The user is told to wait for that process or
    // end it, so the second value must be enough to find it by.
    messages["err_apt_lock_held"] =
        "Ett annat program håller apts lås %s: processen %s. Vänta tills den avslutas, "
        "eller avsluta den, och kör sedan kommandot igen.";
    // The command could not even be put together; err_inst_rpms_cmd_exec is for one that was ready
    // but could not be run.
    messages["err_inst_rpms_cmd"] =
        "Det gick inte att förbereda kommandot för installation av RPM-paket.";
    messages["err_inst_rpms_cmd_exec"] =
        "Det gick inte att köra kommandot för installation av RPM-paket.";
    messages["err_rpmtrans_failed"] = "RPM-transaktionen misslyckades.";
    messages["err_prep_group"] =
        "Det går inte att installera de begärda paketen eftersom det finns problem med "
        "paketberoenden.";
    messages["err_rel_notsupp"] = "Den version du valde är inte tillgänglig för ditt operativsystem.";
    messages["err_rpmdb_open"] = "Det gick inte att öppna RPM-databasen.";
    messages["err_rpmtrans_err"] = "Fel uppstod under RPM-transaktionen.";
    messages["err_show_pkglist"] = "Det går inte att visa en lista över paket.";
    messages["err_yum_not_found"] = "Verktyget Yum är inte installerat i ditt system.";
    messages["err_pkginst_yum"] = "Verktyget Yum kunde inte installera de paket som krävs.";
    messages["err_installation_stopped"] = "Installationen fortsätter inte";
    messages["err_prodpkg_read"] = "Det gick inte att läsa informationen om produktpaketen.";
    messages["err_passwds_missmatch"] = "De angivna lösenorden stämmer inte överens";
    // The first slot lists the installed components that depend on the ones named, and the second
    // closes the advice about '--components'. The text thus asks the user to name them instead of
    // having them vanish unannounced.
    messages["err_comps_remove_takes_others"] =
        "Borttagningen skulle även ta bort dessa installerade komponenter, som behöver de "
        "angivna: %s. Lägg till dem i '--components' för att ta bort även dem: %s.";
    messages["err_params_not_found_in_prod"] =
        "Följande inställning(ar) hittades inte i produkten '%s': %s. Använd kommandot "
        "'list' med alternativen '--components --options' för att kontrollera namnen på "
        "inställningarna.";
    // The preset comes first, then the product, then the presets that exist. The text just before,
    // for unknown settings, starts with the product, so the two argument lists are not
    // interchangeable.
    messages["err_preset_not_found_in_prod"] =
        "Det finns ingen förinställning '%s' i produkten '%s'. Tillgängliga "
        "förinställningar: %s.";
    // Two forms are accepted, a URL or an absolute path. A relative path such as "mirror/copy" is
    // neither, and is refused for its form, before any question of whether it can be read.
    messages["err_source_not_absolute"] =
        "Installationskällan '%s' är varken en URL eller en absolut sökväg. Ange en URL "
        "eller den absoluta sökvägen till en lokal kopia av spegeln för '--source'.";
    messages["err_source_unreachable"] =
        "Produktkatalogen kunde inte läsas från installationskällan %s. Kontrollera att "
        "källan kan nås, eller ange en annan med '--source'.";
    // Server first, then the HTTP status; 407 is the standard status for a proxy that wants
    // authentication. The advice concerns the proxy's own user and password, not those of the
    // package source.
    messages["err_proxy_login_refused"] =
        "Proxyservern %s nekade inloggningen (HTTP-status %s). Kontrollera proxyserverns "
        "användare och lösenord.";
    // No verdict was reached on the value, so it must not be reported as a mismatch; that is what
    // param_value_no_match is for.
    messages["err_regexp_too_complex"] =
        "Värdet kunde inte kontrolleras: det reguljära uttrycket behöver för många steg för "
        "det.";
    // The name comes first and the permitted folder second. The text gives two rules, the place of
    // the file and the absence of control characters, and breaking either is enough to be refused.
    messages["err_unsafe_file_name"] =
        "Paketkällan angav filnamnet %s, som inte är tillåtet: källans filer måste ligga i "
        "mappen %s och deras namn får inte innehålla kontrolltecken.";
    // Says "this component" without naming it, so it needs a text before it that does, such as
    // err_comp_uninstall_not_supported.
    messages["err_comp_uninstall_kept"] = "Produktens katalog behåller den här komponenten installerad så länge produkten är installerad.";
    // Opens with "its", which refers back to something already mentioned, so it cannot stand alone
    // either. The slot is the build file that forbids the removal.
    messages["err_comp_uninstall_build_kept"] = "Dess byggfil %s tillåter inte att komponenter tas bort när de är installerade.";
    // The slot is the download folder, and the advice to free space refers to it. err_no_space2
    // only calls a full disk likely, whereas this text states it as a fact.
    messages["err_download_folder_full"] = "Mappen %s, dit paketfilerna hämtas, har inget utrymme kvar. Frigör utrymme där och kör sedan installationen igen.";
}
