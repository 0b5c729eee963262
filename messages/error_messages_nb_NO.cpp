/*
 * Loads the Norwegian texts into the map the caller passes in, one plain assignment per key, with
 * no branches, no return value and no formatting. A text already stored under one of these keys is
 * replaced, and the order of the assignments has no effect on the result. The %s marks stay in the
 * stored text, to be filled in when a message is shown. They carry no numbers, so a value finds
 * its place by order alone, and a reworded sentence must keep that order. Command names, option
 * names and XML attribute names inside the texts stay untranslated, because users type them or
 * find them in files in exactly that form.
 */
#include "messages/MessageSets.h"

// Norwegian Bokmal error messages: the texts of failures and of rejected
// setting values, with the same values and joining blanks as English.
void fill_error_messages_nb_NO(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Du har ikke angitt komponentnavnet i beskrivelsen av en komponent.";
    messages["err_no_debpartver"] = "Det oppstod en intern feil i DebVersion, linje <line number>";

    // External commands
    messages["err_exec_cmd"] = " Fullstendig kommando var: %s";
    // The pipe, fork and exec texts follow the stages of starting a child process: first the
    // channel, then the new process, then the program loaded into it. Each names its own stage, so
    // the reader can tell how far the start got.
    messages["err_exec_pipefail"] =
        "Kunne ikke opprette datarør (pipes) for intern kommunikasjon mellom prosesser.";
    messages["err_exec_forkfail"] =
        "Kunne ikke kjøre en ekstern kommando: operasjonen fork() mislyktes.";
    messages["err_exec_execfail"] =
        "Kunne ikke kjøre en ekstern kommando: operasjonen exec() mislyktes.";
    // A process ended by a signal has no exit status of its own to report, so this text has no
    // place for one, unlike err_exec_non_zero.
    messages["err_exec_signal"] =
        "Den kjørte prosessen ble avsluttet fordi den mottok et ubehandlet signal fra systemet.";
    messages["err_exec_cmd_not_found"] =
        "Kunne ikke kjøre den eksterne kommandoen '%s': kommandoen ble ikke funnet.";
    // The command comes first and the status second. The status is also a %s, so a status of 2 has
    // to arrive as the text "2", not as a number.
    messages["err_exec_non_zero"] =
        "Den eksterne kommandoen '%s' avsluttet med statuskode %s, som ikke er null.";
    messages["err_empty_output"] = "Ingen data ble mottatt fra verktøyet %s.";

    // Single-instance lock
    messages["err_lock_get"] = "Kunne ikke låse filen <file name> på grunn av en systemfeil.";
    // This text means that another run is active, which is not a system failure, so it gives no
    // file and no reason. The texts for a lock that could not be set or checked do give a file.
    messages["err_lock_locked"] = "Vexon Installer kjører allerede.";
    // File first, then the system's reason. The other lock texts with two marks keep the same
    // order, while err_lock_shutdown has room for the file only.
    messages["err_lock_file"] = "Kunne ikke låse filen %s på grunn av en systemfeil: %s";
    messages["err_lock_shutdown"] = "Kan ikke låse opp filen %s";
    messages["err_bad_semnum"] =
        "Det oppstod en feil under forsøket på å låse en fil. Feil i Lock, linje ..";
    messages["err_lock_failed"] = "Kan ikke låse filen %s: %s";
    messages["err_unlock_failed"] = "Kan ikke låse opp filen %s: %s";
    messages["err_lock_test"] = "Kan ikke kontrollere om filen %s er låst: %s";

    // Numbers
    messages["err_non_digit"] = "Ugyldig tallformat.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Det er en feil i konfigurasjonsfilen til Vexon Installer.";
    messages["err_basepkg_noread"] =
        "Intern feil: metoden readInfo() støttes ikke av klassen Package";
    messages["err_cache_pkgvers"] = "Versjonsnummeret mangler i pakkebeskrivelsen.";
    // The text is about a colon, whatever the key says: the second character of an entry must be
    // ':'. By that rule "P:x" is well formed and "Px:" is not.
    messages["err_cache_semicolon"] =
        "Feil utformet oppføring i pakkebeskrivelsen: det andre tegnet er ikke et kolon.";
    // The line break is written as \n inside the first piece. Neighbouring string literals are
    // joined with nothing between them, so without it the colon would run straight into the next
    // word.
    messages["err_cache_shortline"] =
        "Feil utformet pakkebeskrivelse:\n"
        "én av linjene er for kort til å være en beskrivelse.";
    messages["err_cache_multitag"] = "Dupliserte oppføringer i pakkebeskrivelsen.";
    messages["err_cache_descend"] = "Feil utformet pakkebeskrivelse.";
    messages["err_cache_unexpend"] = "Filen er ufullstendig";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Kan ikke laste ned MD5-kontrollsummen for den nye programfilen til Vexon Installer.";
    // The version that was downloaded fills the mark. The text rejects it for the chosen product,
    // while the next one is about a version the server does not have.
    messages["err_selfupg_avail_ver_too_low"] =
        "Versjonen %s som ble lastet ned, egner seg ikke for installasjon av produktet du valgte.";
    messages["err_unable_to_satisfy_version"] =
        "Den påkrevde versjonen '%s' ble ikke funnet på serveren.\n"
        "Dette kan skyldes en konfigurasjonsfeil i installasjonskilden.";
    // The text ends in a colon and a blank, so a reason can be added directly behind it. Trimming
    // the blank would glue the two together.
    messages["err_self_upgrade_failed"] =
        "Kan ikke hente den påkrevde versjonen av Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Kan ikke installere de valgte komponentene på grunn av problemer med pakkeavhengigheter.";
    // The wording is the same as for err_deps_nochance, but the two keys hold separate strings. A
    // change to one does not reach the other, so edit both if they are to stay alike.
    messages["err_bad_deps"] =
        "Kan ikke installere de valgte komponentene på grunn av problemer med pakkeavhengigheter.";
    messages["err_deps_badpkg"] =
        "Kan ikke fortsette installasjonen før pakken %s er fjernet fra systemet.";
    messages["err_deps_resolve_build"] = "Kan ikke installere pakken \"%s\".";
    // The first mark is the dependency and the second is the package that needs it. With "libA"
    // and "appB" the message says that libA, required by appB, could not be resolved; swapped
    // values would blame the wrong package.
    messages["err_deps_install_build"] =
        "Avhengigheten for \"%s\" som kreves\n"
        " av pakken \"%s\", kunne ikke løses.";
    // The blank before the closing quote of the first piece separates "med" from "hverandre" once
    // the literals are joined. The blank at the very end separates the colon from the component
    // list that follows.
    messages["err_deps_conflict"] =
        "Forespørsler om installasjon eller fjerning av følgende komponenter er i konflikt med "
        "hverandre: ";
    // Unlike the conflict text above, this one describes a removal that can go ahead once the user
    // also names the listed components explicitly.
    messages["err_deps_deny_implicit_remove"] =
        "For å fjerne noen av de forespurte komponentene må du også eksplisitt fjerne følgende "
        "komponenter: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Kan ikke kompilere det regulære uttrykket '%s': %s";
    // The method name and the line number are ordinary characters of the text. Nothing fills them
    // in at run time, so they stay as written here when other code moves.
    messages["err_bad_match_arg"] =
        "Intern feil i installasjonsprogrammet: argumentet NULL er angitt i stedet for en "
        "tekststreng (Regexp:match(), linje 31).";
    messages["err_regexp_nomem"] =
        "Systemet gikk tom for minne under søket med et regulært uttrykk.";
    // This text and err_bad_subexpr2 state the same condition for two functions: the expression
    // must contain subexpressions. Only the function name differs, so keep the two sentences in
    // step.
    messages["err_bad_subexpr"] =
        "Kunne ikke kalle funksjonen getNumSubexpr: Denne funksjonen godtar bare regulære "
        "uttrykk som inneholder deluttrykk.";
    messages["err_bad_subexpr2"] =
        "Kunne ikke kalle funksjonen matchSub: Denne funksjonen godtar bare regulære uttrykk som "
        "inneholder deluttrykk.";
    messages["err_regexp_nomem2"] =
        "Systemet gikk tom for minne mens et søk med et regulært uttrykk ble kjørt.";
    messages["err_bad_submatch"] =
        "Kunne ikke kalle funksjonen getMatch: Denne funksjonen godtar bare regulære uttrykk som "
        "støtter deltreff.";
    // This is the reverse of err_bad_subexpr2: here the expression does have subexpressions, and
    // the reader is sent from getMatch to matchSub.
    messages["err_badmatch"] =
        "Kunne ikke kalle funksjonen getMatch: Denne funksjonen støtter ikke deluttrykk. "
        "Deluttrykk krever at funksjonen matchSub brukes.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Kunne ikke initialisere RPM-biblioteket.";
    // The first line says what could not be done and the second which tool caused it. The rpm and
    // MSI texts are built the same way and differ in the second line.
    messages["err_deb_info_brief"] =
        "Kan ikke hente informasjon om pakkene som er installert på systemet:\n"
        "Kunne ikke lese utdata fra verktøyet dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Kunne ikke hente informasjon om pakken %s fra apt-repositoriet.";
    messages["err_rpm_info_brief"] =
        "Kan ikke hente informasjon om pakkene som er installert på systemet:\n"
        "Kunne ikke lese utdata fra verktøyet rpm.";
    // The text stops at the colon with neither blank nor line break, so anything placed behind it
    // must bring its own separator. The two texts after it already contain their second line.
    messages["err_rpm_info_full"] =
        "Kan ikke hente detaljert informasjon om pakkene som er installert på systemet:";
    messages["err_rpm_info_full_read"] =
        "Kan ikke hente detaljert informasjon om pakkene som er installert på systemet:\n"
        "Kunne ikke åpne utdata fra verktøyet rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Kan ikke hente detaljert informasjon om pakkene som er installert på systemet:\n"
        "Kunne ikke lese utdata fra verktøyet rpm.";
    messages["err_msi_info_brief"] =
        "Kan ikke hente informasjon om pakkene som er installert på systemet:\n"
        "Kunne ikke hente listen over installerte produkter.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Det er en syntaksfeil i linjen '%s':\n"
        "du må skille verdiene med mellomrom.";
    messages["err_empty_version"] = "Versjonen er ikke angitt. Feil i Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Syntaksfeil i filen %s:\n"
        "%s";
    messages["err_inf3_root"] = "Fant ikke noe XML-rotelement i filen %s";
    messages["err_inf3_nonprod"] =
        "Syntaksfeil i filen %s:\n"
        "rotelementet har feil navn.";
    // 'id' is the attribute name as it stands in the XML file. Translating it would send the
    // reader looking for an attribute that does not exist.
    messages["err_inf3_noid"] = "Attributtet 'id' for rotelementet ble ikke funnet i filen %s";
    messages["err_prod_keypkg"] = "Listen over produktets nøkkelpakker ble ikke funnet i filen %s";
    messages["err_inf3_norel"] =
        "Det finnes ingen liste over produktets utgivelsesversjoner i filen %s";
    // Two marks: the file, then the place within it. The root attribute needs no place because a
    // document has one root, whereas a file can list several releases.
    messages["err_inf3_relid"] =
        "Utgivelsesversjonens attributt 'id' ble ikke funnet i filen %s, ved %s";
    messages["err_inf3_relname"] =
        "Utgivelsesversjonens attributt 'name' ble ikke funnet i filen %s, ved %s";
    messages["err_inf3_relver"] =
        "Utgivelsesversjonens attributt 'version' ble ikke funnet i filen %s, ved %s";
    messages["err_inf3_upgalw"] =
        "Utgivelsesversjonens attributt 'upgrade_allowed_from' ble ikke funnet i filen %s, ved %s";
    messages["err_inf3_vndr"] = "Byggattributtet 'os_vendor' ble ikke funnet i filen %s, ved %s";
    messages["err_inf3_osname"] = "Byggattributtet 'os_name' ble ikke funnet i filen %s, ved %s";
    messages["err_inf3_osver"] = "Byggattributtet 'os_version' ble ikke funnet i filen %s, ved %s";
    messages["err_inf3_osarch"] = "Byggattributtet 'os_arch' ble ikke funnet i filen %s ved %s";
    messages["err_inf3_bcfg"] = "Byggattributtet 'config' ble ikke funnet i filen %s, ved %s";
    // Here the attribute name itself is the value filled in, and no file is named, so the text
    // fits whichever attribute is absent.
    messages["err_missing_attr"] = "Attributtet %s ble ikke funnet.";
    // Covers a 'config' attribute that is present but empty. When the attribute is absent,
    // err_inf3_bcfg applies, and that text also gives the file and the place.
    messages["err_inf_fname"] = "Byggattributtet 'config' er tomt.";
    // Same wording as err_inf3_parse, stored under its own key. The second mark stands on a line
    // of its own so that a long parser message stays readable.
    messages["err_config_parse"] =
        "Syntaksfeil i filen %s:\n"
        "%s";
    messages["err_binf3_build"] = "Rotelementet har feil navn i filen %s";
    messages["err_binf3_comps"] = "Listen over produktkomponenter ble ikke funnet i filen %s";
    // The mark here is a component, not a file as in the two texts above. The list exists but has
    // no entries, which is a different case from a list that was not found.
    messages["err_binf3_compkey"] = "Listen over nøkkelpakker for komponenten %s er tom.";

    // Components and builds
    messages["err_comp_instalr"] = "Komponenten %s er allerede installert.";
    messages["err_comp_uninstall_not_supported"] = "Komponenten %s kan ikke fjernes.";
    messages["err_comp_notavail"] = "Komponenten %s er ikke tilgjengelig.";
    messages["err_comp_required"] =
        "Kan ikke utelate komponenten %s:\n"
        "den er en påkrevd komponent.";
    // Concerns removing a component, while err_comp_required concerns leaving one out of an
    // installation. The second lines are equal, so the verb is the only thing telling the two
    // apart.
    messages["err_comprem_required"] =
        "Kan ikke fjerne komponenten %s:\n"
        "den er en påkrevd komponent.";
    messages["err_misheaders"] =
        "Konfigurasjonsfilene %s og %s til Vexon Installer inneholder pakkelister som ikke "
        "stemmer overens.";
    messages["err_mispkg"] =
        "Pakken %s ble ikke funnet i noen av pakkerepositoriene og kan derfor ikke installeres.";
    messages["err_incompatible_products"] =
        "Produktene '%s' og '%s' kan ikke installeres på samme server.";

    // Downloads and package sources
    messages["err_curl_init"] = "Kunne ikke initialisere biblioteket 'curl'.";
    messages["err_curl_setup"] = "Kunne ikke konfigurere biblioteket 'curl'.";
    // File on the first line, reason on the second. The line break keeps a long file name and a
    // long reason apart.
    messages["err_pkg_dwnld"] =
        "Kunne ikke laste ned filen %s:\n"
        "%s";
    messages["err_misfile"] = "Filen %s ble ikke funnet.";
    // Three values in fixed order: file, expected sum, actual sum. Exchanging the last two would
    // still give a well-formed sentence, but one that presents the damaged file's sum as the
    // correct one.
    messages["err_mk5check"] =
        "MD5-kontrollsummen for filen %s samsvarer ikke med verdien som er angitt i "
        "konfigurasjonsfilen. Forventet: %s, faktisk: %s.";
    messages["err_no_apt"] = "Verktøyet 'apt' ble ikke funnet på systemet.";

    // Installation
    messages["err_downgrade"] =
        "En nyere versjon av pakken %s er installert på systemet ditt.\n"
        "Installasjonen fortsetter ikke.";
    messages["err_unkn_pkgtype"] = "Intern feil i Installer, linje 251: ukjent pakketype.";
    // The transaction texts start with a shared first line and then name the step: creating the
    // pipe, forking, setting non-blocking mode, reading. The pipe and fork texts end with the
    // system's reason.
    messages["err_rpmtrans_pipe"] =
        "Kan ikke utføre en RPM-transaksjon.\n"
        "Kunne ikke opprette et datarør: %s";
    messages["err_rpmtrans_fork"] =
        "Kan ikke utføre en RPM-transaksjon.\n"
        "Kunne ikke utføre en fork-operasjon: %s";
    messages["err_rpmtrans_noblock"] =
        "Kan ikke utføre en RPM-transaksjon.\n"
        "Kunne ikke sette et datarør i ikke-blokkerende modus:\n"
        "%s";
    // From here on the transaction was already running, so the first line says that an error
    // occurred during it, not that it cannot be carried out. Neither this text nor the next takes
    // a value.
    messages["err_rpmtrans_read"] =
        "Det oppstod en feil under utføringen av en RPM-transaksjon:\n"
        "kunne ikke lese fra et datarør.";
    messages["err_rpmtrans_sig"] =
        "Det oppstod en feil under utføringen av en RPM-transaksjon:\n"
        "et ubehandlet signal ble mottatt fra systemet.";
    messages["err_undef_wmode"] = "Intern feil i main, linje 348: ukjent driftsmodus.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Kjør Vexon Installer med alternativet --show-releases eller kommandoen 'list' for å få "
        "listen over produkter og deres nyeste utgivelser som er tilgjengelige for installasjon. "
        "Bruk alternativet --show-all-releases eller kommandoen 'list-all' for å få listen over "
        "alle produkter og deres utgivelser i installasjonskilden.";
    messages["err_no_product_id"] =
        "Det finnes ikke noe produkt med ID '%s' i installasjonskilden.";
    // Release first, product second. With "R1" and "P1" it reads: no release R1 of product P1. The
    // component and settings texts further down take the product first, so the order has to be
    // checked for each key.
    messages["err_no_release_id"] =
        "Det finnes ingen utgivelse med ID '%s' av produktet '%s' i installasjonskilden.";
    // The product is installed, but its version has gone from the source, and a newer version is
    // there to move to. When the source has neither, err_installed_release_not_offered applies.
    messages["err_rel_nocurrent"] =
        "Den installerte versjonen av produktet med ID '%s' er ikke lenger tilgjengelig i "
        "installasjonskilden.\n"
        "Oppgrader til neste tilgjengelige produktversjon for å motta programvareoppdateringer.";
    messages["err_prod_nocurrent"] = "Produktet '%s' er ikke installert ennå.";
    messages["err_installed_release_not_offered"] =
        "Versjon %s av produktet '%s' er installert, men denne installasjonskilden tilbyr verken "
        "den eller en versjon som kan oppdatere den.";

    // Runs and options
    messages["err_no_command"] =
        "Det ble ikke angitt noe kommandoalternativ.\n"
        "Kjør Vexon Installer med alternativet --help-options for å se listen over "
        "kommandoalternativer.";
    // The trailing blank leaves room for a further sentence on the same line.
    messages["err_stopped_by_user"] = "Installasjonen ble stoppet på brukerens anmodning. ";
    // Ends with a line break, so whatever is printed next starts on a new line. The cause is given
    // only as likely, in contrast to err_download_folder_full, which states it outright.
    messages["err_no_space2"] =
        "Filen kunne ikke lastes ned, sannsynligvis fordi det ikke er nok ledig diskplass.\n";
    messages["err_rcfile_open"] =
        "Kan ikke lese konfigurasjonsfilen %s til installasjonsprogrammet.";
    messages["err_unkn_option"] =
        "Et ukjent alternativ ble angitt. Kjør Vexon Installer med alternativet --help-options for "
        "å se alternativene som er tilgjengelige i det alternativbaserte grensesnittet du bruker.";
    // The final line break lets the list of unexpected arguments begin on its own line under the
    // sentence that announces it.
    messages["err_unkn_arg"] =
        "Feil ved tolking av kommandolinjen: Det kan ikke stå flere argumenter etter "
        "alternativene.\n"
        "Følgende argumenter ble funnet etter det siste alternativet:\n";
    // These marks have no dashes in front of them, so the values must bring their own, such as
    // "--a". In err_opt_conflict the dashes are part of the text.
    messages["err_cmd_override"] =
        "En ugyldig kombinasjon av alternativer ble angitt.\n"
        "Alternativene %s og %s kan ikke brukes sammen.\n"
        "Se hjelpesiden til installasjonsprogrammet for detaljer (kjør Vexon Installer med "
        "alternativet --help-options).";
    // Value first, parameter second. err_param_invalid takes them the other way round, so the two
    // texts cannot share one argument list.
    messages["err_bool_val"] =
        "Feil verdi '%s' ble angitt for parameteren '%s'.\n"
        "Du kan bare bruke verdiene 'yes' eller 'no' med denne parameteren.";
    messages["err_rc_syntax"] = "Syntaksfeil i konfigurasjonsfilen til Vexon Installer:";
    // Starts with the word for a warning although the key begins with err_. The trailing blank
    // leaves room for the parameter's name, as in the text after it.
    messages["err_rc_param"] =
        "ADVARSEL: Ukjent parameter i konfigurasjonsfilen til Vexon Installer: ";
    messages["err_rc_ignored"] =
        "ADVARSEL: Utdatert parameter ignorert i konfigurasjonsfilen til Vexon Installer: ";
    // The offending line is quoted first and the expected form follows.
    // 'parameter_name=parameter_value' is a pattern shown to the user and contains nothing to fill
    // in.
    messages["err_rc_line"] =
        "'%s'\n"
        "Alle linjer må ha formatet 'parameter_name=parameter_value'.";
    // For a line without an equals sign, such as "name". A line such as "name=" has the sign but
    // no value, and that is the case err_rc_value describes.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Likhetstegnet (=) mangler.\n"
        "Alle linjer må ha formatet 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - parameterverdien mangler.\n"
        "Alle linjer må ha formatet 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Alternativene --enable-xml-output og --show-os-list kan ikke brukes samtidig.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Kan ikke beregne MD5-kontrollsummen for filen %s.";
    messages["err_pkgopen"] = "Kan ikke installere pakken %s fordi pakkefilen ikke kunne åpnes.";
    // The three package texts follow the order of work: opening the file, reading its header,
    // adding it to the transaction. Each gives the cause in its last clause, so a translation must
    // not blur them.
    messages["err_pkgread_rpmts"] =
        "Kan ikke installere pakken %s fordi pakkehodet ikke kunne leses.";
    messages["err_pkg_instadd"] =
        "Kan ikke installere pakken %s fordi pakken ikke kunne legges til i RPM-transaksjonen.";
    messages["err_rpmtrans_check"] =
        "Kunne ikke installere pakker:\n"
        "Vexon Installer kunne ikke løse pakkeavhengighetene.";
    messages["err_pkgread"] = "Kunne ikke lese pakkefilen %s.";
    messages["err_syscache_open"] = "Kunne ikke åpne filen %s.";
    messages["err_syscache_read"] = "Kunne ikke lese en beskrivelse av pakker fra filen %s.";
    messages["err_no_cm"] =
        "Intern feil i SourceSysStd, linje 36: objektet ComponentManager mangler.";

    // Console
    messages["err_user_lost"] = "Du avsluttet nettopp økten ved å trykke Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Kunne ikke opprette katalogen %s: %s";
    messages["err_empty_comp"] = "Det finnes ingen pakker i komponenten %s.";
    // Nothing follows the reason here, while the open, read and write texts below add a full stop
    // after it. A reason that ends in its own full stop would therefore show two in those.
    messages["err_rmfile2"] = "Kan ikke slette filen %s: %s";
    messages["err_copy1"] = "Kan ikke kopiere filen %s fordi filen ikke finnes.";
    // The second mark is the directory found where a file was expected. The path exists here,
    // which separates this case from err_copy1, where nothing was found.
    messages["err_copy2"] =
        "Kan ikke kopiere filen %s fordi det finnes en katalog %s, men ikke filen.";
    // Source first, then destination. It is the destination name that is already taken.
    messages["err_copy3"] =
        "Kan ikke kopiere filen %s til %s fordi en fil med det navnet allerede finnes.";
    messages["err_opendir"] = "Kunne ikke åpne katalogen %s: %s.";
    messages["err_fileread1"] = "Kunne ikke åpne filen %s: %s.";
    messages["err_filewrite1"] = "Kunne ikke åpne filen %s for skriving: %s.";
    messages["err_fileread2"] = "Kunne ikke lese filen %s: %s.";
    messages["err_filewrite2"] = "Kunne ikke skrive til filen %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Intern feil: inkompatibel type systemkonfigurator.";
    messages["err_yum_no_repos"] =
        "Det finnes ingen aktiverte Yum-repositorier. Installasjon er ikke mulig.";
    messages["err_installation_stopped_apt_error"] =
        "Verktøyet 'apt' kunne ikke installere de påkrevde pakkene.";
    messages["err_noquote_closed"] = "Et avsluttende anførselstegn ble ikke funnet.";
    // Reports calls made in the wrong order inside the program. It is not something the user can
    // correct through settings, hence no value and no advice.
    messages["err_sysconf_init"] = "Intern feil: funksjonene ble kalt i feil rekkefølge.";
    messages["err_download_mkdir"] = "Kan ikke opprette katalogen %s.";
    // Means the check itself could not be made, so it is unknown whether another run is active.
    // err_lock_locked is for the case where the answer is known to be yes.
    messages["err_chk_exclusive"] = "Kunne ikke kontrollere om Vexon Installer allerede kjører.";
    messages["err_component_not_resolved"] =
        "Det oppstod en intern feil i Vexon Installer, Component, linje 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Kan ikke opprette filen %s";
    // This text is wrapped by hand: nearly every piece ends in \n, which also does the work of the
    // blank between two words. After rewording, the lines must be broken again by hand. The final
    // \n leaves the next output on a fresh line.
    messages["err_ssl_strong_recomended"] =
        "Advarsel: Vi anbefaler at du kobler til den nettbaserte installasjonsveiviseren\n"
        "over en sikker forbindelse, slik at administratorpassordet ditt ikke kan\n"
        "fanges opp av en tredjepart. Dette gjør du ved å kjøre kommandoen\n"
        "installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, der /root/my_server_cert.pem er banen\n"
        "til SSL-sertifikatfilen du vil bruke for å sikre forbindelsene\n"
        "til Vexon. Dette bør være enten et gyldig SSL-sertifikat\n"
        "kjøpt fra en sertifiseringsinstans eller et selvsignert SSL-sertifikat.\n"
        "Hvis du forstår sikkerhetsrisikoen og ikke vil bruke en sikker forbindelse,\n"
        "kjører du kommandoen installer_file_name --web-interface --without-ssl.\n";
    // Setting first, value second. The param_ texts that follow give the reason for a rejection
    // but do not say which setting it concerns, so on their own they leave the reader without a
    // name.
    messages["err_param_invalid"] =
        "Kan ikke bruke innstillingen '%s' på grunn av en ugyldig verdi ('%s')";
    messages["param_path_not_valid"] = "Den angitte banen er ikke gyldig.";
    messages["param_path_not_full"] =
        "Den angitte banen er ikke fullstendig. Angi en fullstendig bane.";
    messages["param_path_not_directory"] = "Den angitte banen er ikke en katalog.";
    messages["param_path_contains_invalid_characters"] =
        "Den angitte banen inneholder tegn som ikke støttes. Bare tegn fra det latinske alfabetet "
        "støttes.";
    messages["param_path_not_exists"] = "Den angitte banen finnes ikke.";
    // The limit counts as allowed: with 8 filled in, a password of 8 characters meets the rule and
    // one of 7 does not. The upper limit in the next text is inclusive too.
    messages["param_password_too_short"] =
        "Det angitte passordet er for kort. Passordet må være minst %s tegn langt.";
    messages["param_password_too_long"] =
        "Det angitte passordet er for langt. Passordet kan ikke være lengre enn %s tegn.";
    messages["param_password_contains_invalid_characters"] =
        "Det angitte passordet inneholder symboler som ikke støttes.";
    messages["param_password_validation_failed"] =
        "Det angitte passordet kunne ikke valideres av ukjent årsak.";
    // The mark takes the whole list of permitted values as one ready-made text, separators
    // included.
    messages["param_value_not_in_list"] = "Verdien må være en av følgende: %s.";
    messages["param_value_not_integer"] = "Verdien må være et heltall.";
    messages["param_value_not_number"] = "Verdien må være et tall.";
    // Limits the size of a number, inclusively: with 1 filled in, 1 is accepted and 0 is not. The
    // "short" and "long" texts below count characters instead, so "1000" is large as a number but
    // only four characters long.
    messages["param_value_too_small"] = "Verdien må være minst %s.";
    messages["param_value_too_large"] = "Verdien kan være høyst %s.";
    messages["param_value_too_short"] = "Verdien må være minst %s tegn lang.";
    messages["param_value_too_long"] = "Verdien kan ikke være lengre enn %s tegn.";
    messages["param_value_no_match"] = "Verdien samsvarer ikke med mønsteret %s.";
    // The mark is a sample of a correct value, not the value that was rejected. The e-mail, domain
    // and host name texts work the same way, so passing the user's input would present it as a
    // good example.
    messages["param_value_not_url"] = "Verdien må være en URL, for eksempel %s.";
    messages["param_value_not_email"] = "Verdien må være en e-postadresse, for eksempel %s.";
    // By this rule "a.b" has the two parts needed, while "a" has only one. A single name without
    // dots is a matter for the host name text instead.
    messages["param_value_not_domain"] =
        "Verdien må være et domenenavn med minst to deler atskilt med punktum, hver bestående av "
        "latinske bokstaver, sifre og bindestreker, for eksempel %s.";
    // Needs two samples, in the order of the sentence: first a host name, then an IPv4 address.
    messages["param_value_not_hostname"] =
        "Verdien må være et vertsnavn eller en IPv4-adresse, for eksempel %s eller %s.";
    // Puts the cause in the product catalogue's declaration and not in what the user entered. The
    // value has been neither accepted nor found wrong.
    messages["param_value_check_failed"] =
        "Verdien kunne ikke kontrolleres fordi innstillingen er feil deklarert i produktkatalogen.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Det oppstod en feil under utføringen av installasjonens PREP-handlinger (se loggen for "
        "detaljer). Installasjonen ble rullet tilbake.";
    // Unlike the PREP text, this one says nothing of a rollback. Exchanging the two would mislead
    // the user about the state the system is left in.
    messages["err_post_actions_failed"] =
        "Det oppstod en feil under utføringen av installasjonens POST-handlinger (se loggen for "
        "detaljer).";
    messages["err_examine_launch_failed"] = "Kunne ikke starte kontrollskriptet '%s'.";
    // Starts with a line break to set the advice apart from the findings printed before it.
    messages["err_examine_stopped"] =
        "\n"
        "Løs alle problemer som ble funnet og kjør Vexon Installer på nytt.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom er ikke tillatt i ikke-interaktiv modus. Bruk alternativet "
        "--install-component for å utføre en tilpasset installasjon.";
    messages["err_not_root"] = "Vexon Installer må kjøres med root-rettigheter.";
    // The option is filled in as it stands, dashes included. Zero is not a positive integer, so
    // "0" falls under this text along with "-1" and "abc".
    messages["err_retry_arg"] =
        "Ugyldig argument for alternativet %s: det må være et positivt heltall.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Kunne ikke tolke strømmen fra utvidelseskatalogen: %s.";
    // Concerns one element of the feed, while the text above concerns the feed as a whole.
    messages["err_ext_catalog_feed_parse_item"] =
        "Kunne ikke tolke et element i strømmen fra utvidelseskatalogen: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Kunne ikke samle inn pakkene fra utvidelseskatalogen: %s.";
    // Extension, then package, then the details on a line of their own. The removal text below
    // keeps the same order.
    messages["err_ext_package_install"] =
        "Kunne ikke installere utvidelsen '%s' (pakke: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Kunne ikke avinstallere utvidelsen '%s' (pakke: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Følgende produktkomponent(er) ble ikke funnet: %s. ";
    // Product first, then the list of components. err_comps_not_found has only the list, so the
    // two need different arguments. Both end in a blank so that a hint can follow.
    messages["err_comps_not_found_in_prod"] =
        "Følgende komponent(er) ble ikke funnet i produktet '%s': %s. ";
    // The curly quotes need no escaping inside a C++ literal, whereas straight double quotes must
    // be written as \", as in err_deps_resolve_build.
    messages["err_comps_not_found_use_list"] =
        "Bruk kommandoen “list” for å kontrollere navnene på tilgjengelige komponenter.";
    // Four marks: the wanted component, its group, the installed alternative, and the one to
    // remove first. A mark cannot refer back to an earlier value, so a name used twice must be
    // passed twice.
    messages["err_comp_switch_not_allowed"] =
        "Komponenten %s kan ikke installeres: den er et alternativ i gruppen %s, og det installerte alternativet %s kan ikke byttes til den. Fjern %s først.";
    messages["err_cmd_upgrade_no_smth"] =
        "Kommandoen “upgrade” krever at utgivelsen er spesifisert. ";
    messages["err_cmd_upgrade_no_product"] =
        "Begynn med å legge til på kommandolinjen ID-en til produktet du vil oppgradere til, fra "
        "tabellen ovenfor eller fra utdataene til kommandoen “list”.";
    messages["err_cmd_upgrade_no_release"] =
        "Kontroller at enten både produkt-ID og utgivelsesversjon, eller utgivelses-ID, står på "
        "kommandolinjen. Se tabellen ovenfor eller utdataene til kommandoen “list” for mulige "
        "verdier.";
    // The dashes belong to the text, so the values must be bare names: "presets" gives
    // '--presets', while "--presets" would give '----presets'. The same goes for err_opt_requires.
    messages["err_opt_conflict"] = "Alternativene '--%s' og '--%s' kan ikke spesifiseres sammen";
    // The first option is the one the user gave and the second is the one it depends on. Swapping
    // them reverses the meaning.
    messages["err_opt_requires"] = "Alternativet '--%s' krever at alternativet '--%s' er angitt";
    // A release is exact in one of two ways: by its release ID alone, or by a product ID together
    // with a version. A product ID by itself leaves the version open.
    messages["err_opt_list_requires_exact_release"] =
        "Alternativene --presets, --components og --options krever at en bestemt utgivelse "
        "angis, enten som utgivelses-ID eller som produkt-ID og versjon";
    messages["err_opt_version_requires_prod_id"] =
        "En produkt-ID må angis sammen med versjonen '%s' for å angi en utgivelse";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Finner ikke utgivelsen med versjonen '%s' i produktet '%s'";
    messages["err_opt_no_rel_id"] = "Finner ikke utgivelsen med ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Bare produkt-ID-velgeren er tillatt for kommandoen '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Ingen produkter er installert ennå. Bruk kommandoen 'install' for å installere et "
        "produkt først.";
    // Expected product ID first, the one given second, the same expected-then-actual order as in
    // the checksum text.
    messages["err_opt_panel_only_requires_vexon"] =
        "Alternativet --panel-only krever at produkt-ID-velgeren er '%s', angitt: '%s'";
    messages["err_opt_need_prod_id"] =
        "Angi et produkt som skal endres, ved å legge til produkt-ID-velgeren på kommandolinjen. "
        "Følgende produkter er installert nå: %s.";
    messages["err_opt_unknown_command"] =
        "Ukjent kommando: %s\n"
        "Bruk kommandoen 'help' uten argumenter for å få listen over tilgjengelige kommandoer.";
    messages["err_opt_parse_add"] =
        "Kjør Vexon Installer med alternativene ‘help %s -v’ for detaljer om alternativene som "
        "er tilgjengelige med denne kommandoen.";
    // Lists every kind of name a selector is compared with. The blank at the end leaves room for
    // the hint in err_opt_selector_use_list.
    messages["err_opt_selector_no_match"] =
        "Velgeren '%s' samsvarer ikke med noen produkt-ID, utgivelses-ID, utgivelsesnivå eller "
        "utgivelsesversjon. ";
    messages["err_opt_selector_ambigous"] = "Velgeren '%s' er tvetydig. ";
    messages["err_opt_selector_use_list"] =
        "Bruk kommandoen 'list' eller 'list-all' for å vise kjente enheter.";
    // The three "multiple" texts each take one ready-made list of the competing values, while the
    // text for a release ID with a version takes two separate values.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Kan ikke velge flere produkter samtidig: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Kan ikke velge flere utgivelses-ID-er samtidig: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Kan ikke velge flere versjoner samtidig: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Kan ikke velge utgivelses-ID '%s' og versjon '%s' samtidig. ";
    // "Them" refers back to values named just before, so this sentence makes sense only behind one
    // of the texts about selecting too much.
    messages["err_opt_selector_only_one"] = "Angi bare én av dem på kommandolinjen.";
    messages["err_opt_show_options_wo_components"] =
        "Alternativet --show-options brukes bare sammen med --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Alternativet --interactive-uninstall brukes bare sammen med --remove-everything";
    // Version first, then product. The two commands lead to different results: 'update' renews
    // what is installed, 'add' brings in further components.
    messages["err_prod_ver_already_installed"] =
        "Versjon %s av produktet '%s' er allerede installert. Bruk kommandoen 'update' for å "
        "oppdatere den eller kommandoen 'add' for å installere flere komponenter.";

    // Further texts
    messages["err_unkn_comp_status"] = "en ukjent kode ble tilordnet produktkomponenten.";
    // The list is there but empty. err_binf3_comps is for a list that was not found, and it also
    // names the file.
    messages["err_binf3_nocomps2"] = "Listen over produktkomponenter er tom.";
    messages["err_no_inst_types"] =
        "En installasjonstype kan bare velges for et produkt som ikke er installert ennå.";
    messages["err_build_incomp"] =
        "Byggversjonen du prøvde å installere, passer ikke til operativsystemet ditt.";
    messages["err_srcs_empty"] =
        "Kan ikke hente pakker fordi du ikke har angitt hvor pakkene skal lastes ned fra.";
    messages["err_aptget_update_exec"] = "Kunne ikke oppdatere apt-hurtigbufferen.";
    messages["err_debinstall"] = "Det oppstod en feil under forsøket på å installere pakker.";
    messages["err_deb_inst_exec"] = "Kunne ikke kjøre en kommando for pakkeinstallasjon.";
    // The mark takes all the unfinished packages as one list. The advice depends on order: the
    // cause has to be put right before the same command is run again.
    messages["err_packages_unfinished"] =
        "Disse pakkene ble ikke fullstendig installert: %s. Meldingene fra "
        "pakkebehandleren står i loggen; når årsaken er rettet, kjører du den samme "
        "kommandoen på nytt for å fullføre dem.";
    // Speaks of what the package database shows, not of a command that failed. The mark carries
    // the details.
    messages["err_packages_off_target"] =
        "Pakkedatabasen viser ikke jobben som fullført: %s.";
    // Directory first, then the system's reason. The full stop after the second mark is part of
    // the text.
    messages["err_cut_job_files_unwritable"] =
        "Feilflagget og jobbposten kan ikke skrives i %s: %s. Frigjør plass der, og kjør deretter kommandoen på nytt.";
    messages["err_mirror_stopped_answering"] =
        "Speilet %s sluttet å svare mens pakkene ble lastet ned. Kontroller at det svarer igjen, og kjør deretter installasjonen på nytt.";
    // Lock file first, then the process holding it. The process has to be identified, because the
    // advice is to wait for it or end it.
    messages["err_apt_lock_held"] =
        "Et annet program holder apts lås %s: prosessen %s. Vent til den avsluttes, "
        "eller avslutt den, og kjør deretter kommandoen på nytt.";
    messages["err_inst_rpms_cmd"] =
        "Kunne ikke klargjøre kommandoen for installasjon av RPM-pakker.";
    messages["err_inst_rpms_cmd_exec"] =
        "Kunne ikke kjøre kommandoen for installasjon av RPM-pakker.";
    messages["err_rpmtrans_failed"] = "RPM-transaksjonen mislyktes.";
    messages["err_prep_group"] =
        "Kan ikke installere de forespurte pakkene fordi det er problemer med "
        "pakkeavhengigheter.";
    messages["err_rel_notsupp"] =
        "Utgivelsesversjonen du valgte, er ikke tilgjengelig for operativsystemet ditt.";
    messages["err_rpmdb_open"] = "Kunne ikke åpne RPM-databasen.";
    messages["err_rpmtrans_err"] = "Det oppstod feil under RPM-transaksjonen.";
    messages["err_show_pkglist"] = "Kan ikke vise en liste over pakker.";
    messages["err_yum_not_found"] = "Verktøyet Yum er ikke installert på systemet ditt.";
    messages["err_pkginst_yum"] = "Verktøyet Yum kunne ikke installere de påkrevde pakkene.";
    messages["err_installation_stopped"] = "Installasjonen fortsetter ikke";
    messages["err_prodpkg_read"] = "Kunne ikke lese informasjonen om produktpakkene.";
    messages["err_passwds_missmatch"] = "De angitte passordene samsvarer ikke";
    // The first mark lists installed components that depend on those being removed. The second
    // comes after the advice about '--components' and completes it.
    messages["err_comps_remove_takes_others"] =
        "Fjerningen ville også fjerne disse installerte komponentene, som trenger de "
        "angitte: %s. Legg dem til i '--components' for å fjerne dem også: %s.";
    // Product first, then the settings. The preset text below starts with the preset, then the
    // product, then the presets that exist.
    messages["err_params_not_found_in_prod"] =
        "Følgende innstilling(er) ble ikke funnet i produktet '%s': %s. Bruk kommandoen "
        "'list' med alternativene '--components --options' for å kontrollere navnene på "
        "innstillingene.";
    messages["err_preset_not_found_in_prod"] =
        "Det finnes ingen forhåndsinnstilling '%s' i produktet '%s'. Tilgjengelige "
        "forhåndsinnstillinger: %s.";
    // Rejects the form of the source before its contents matter: "/srv/copy" is an absolute path,
    // "copy" is relative and falls under this text.
    messages["err_source_not_absolute"] =
        "Installasjonskilden '%s' er verken en URL eller en absolutt bane. Gi '--source' en "
        "URL eller den absolutte banen til en lokal kopi av speilet.";
    // Here the source was given, but the catalogue could not be read from it. The advice is
    // therefore to check access as well as the address.
    messages["err_source_unreachable"] =
        "Produktkatalogen kunne ikke leses fra installasjonskilden %s. Kontroller at kilden "
        "kan nås, eller angi en annen med '--source'.";
    // Proxy first, status second. HTTP has status 407 for a proxy that requires a login, but the
    // number is filled in and not fixed in the text.
    messages["err_proxy_login_refused"] =
        "Proxyen %s avviste påloggingen (HTTP-status %s). Kontroller brukeren og passordet til "
        "proxyen.";
    // As with param_value_check_failed, the value was not judged. This time the check needed too
    // many steps for this particular value, so another value may well pass the same expression.
    messages["err_regexp_too_complex"] =
        "Verdien kunne ikke kontrolleres: det regulære uttrykket trenger for mange trinn for "
        "den.";
    // File name first, then the folder the files must stay in. The text gives two conditions,
    // location and control characters, without saying which one was broken.
    messages["err_unsafe_file_name"] =
        "Pakkekilden oppga filnavnet %s, som ikke er tillatt: kildens filer må ligge i "
        "mappen %s, og navnene må ikke inneholde kontrolltegn.";
    // The product's catalogue is the reason here, and the component stays for as long as the
    // product does. The next text puts the reason in a build file and therefore names that file.
    messages["err_comp_uninstall_kept"] = "Produktets katalog holder denne komponenten installert så lenge produktet er installert.";
    messages["err_comp_uninstall_build_kept"] = "Byggfilen %s tillater ikke at komponenter fjernes når de er installert.";
    // The folder is named because space has to be freed there; room on another file system would
    // not help the download.
    messages["err_download_folder_full"] = "Mappen %s, som pakkefilene lastes ned til, har ikke mer plass. Frigjør plass der, og kjør deretter installasjonen på nytt.";
}
