/*
 * Fills the map it is given with Danish error texts under fixed string keys and returns nothing.
 * It is one straight run of assignments without branches or lookups, so the order of the blocks
 * has no effect as long as no key is assigned twice; a second assignment would replace the first.
 * Whoever looks up a key has to supply as many arguments as its text has "%s". Some texts begin or
 * end with a space, a colon or a newline so that another text can be joined to them, and that edge
 * character is part of the message.
 */
#include "messages/MessageSets.h"

// Danish error messages: the texts of failures and of rejected setting
// values. "%s" takes the caller's arguments in the English order.
void fill_error_messages_da_DK(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Du har ikke angivet et komponentnavn i en komponents beskrivelse.";
    messages["err_no_debpartver"] = "Der opstod en intern fejl i DebVersion, linje <line number>";

    // External commands
    messages["err_exec_cmd"] = " Fuld kommando: %s";
    // The texts for a failed pipe, fork or exec and for an unhandled signal take no arguments, so
    // the system's own reason has to be reported separately if the user is to see it.
    messages["err_exec_pipefail"] =
        "Kunne ikke oprette pipes til intern kommunikation mellem processer.";
    // Letters such as ø stand directly in the literals, so the bytes stored in the map depend on
    // the encoding this file is saved and compiled in. Saving it in another encoding would change
    // the text users see.
    messages["err_exec_forkfail"] =
        "Kunne ikke udføre en ekstern kommando: fork()-handlingen mislykkedes.";
    messages["err_exec_execfail"] =
        "Kunne ikke udføre en ekstern kommando: exec()-handlingen mislykkedes.";
    messages["err_exec_signal"] =
        "Den udførte proces blev afsluttet på grund af et ubehandlet signal fra systemet.";
    // Narrower than err_exec_execfail: it names the command and says it was not found, while the
    // other reports a failed exec() without any detail.
    messages["err_exec_cmd_not_found"] =
        "Kunne ikke udføre den eksterne kommando '%s': kommandoen blev ikke fundet.";
    // The command comes first, the exit status second. With "rpm -qa" and "1" the text reads: Den
    // eksterne kommando 'rpm -qa' afsluttede med en status forskellig fra nul: 1.
    messages["err_exec_non_zero"] =
        "Den eksterne kommando '%s' afsluttede med en status forskellig fra nul: %s.";
    messages["err_empty_output"] = "Der blev ikke modtaget data fra værktøjet %s.";

    // Single-instance lock
    messages["err_lock_get"] = "Kunne ikke låse filen <file name> pga. en systemfejl.";
    messages["err_lock_locked"] = "Vexon Installer kører allerede.";
    // Two arguments: the lock file, then the system's reason after the colon.
    messages["err_lock_file"] = "Kunne ikke låse filen %s pga. en systemfejl: %s";
    // Same sentence as err_unlock_failed but without a reason: this one takes the file alone, the
    // other takes the file and then the cause. The two keys can't be swapped without changing the
    // arguments passed.
    messages["err_lock_shutdown"] = "Kan ikke låse filen %s op";
    messages["err_bad_semnum"] =
        "Der opstod en fejl under forsøget på at låse en fil. Fejl i Lock, linje ..";
    messages["err_lock_failed"] = "Kan ikke låse filen %s: %s";
    messages["err_unlock_failed"] = "Kan ikke låse filen %s op: %s";
    messages["err_lock_test"] = "Kan ikke kontrollere, om filen %s er låst: %s";

    // Numbers
    messages["err_non_digit"] = "Ugyldigt talformat.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Der er en fejl i Vexon Installer's konfigurationsfil.";
    messages["err_basepkg_noread"] =
        "Intern fejl: metoden readInfo() understøttes ikke af klassen Package";
    messages["err_cache_pkgvers"] = "Versionsnummeret mangler i pakkebeskrivelsen.";
    // States the format rule that the second character of an entry is a colon. An entry starting
    // "N:" meets it, one starting "NN:" does not.
    messages["err_cache_semicolon"] =
        "Forkert udformet post i pakkebeskrivelsen: det andet tegn er ikke et kolon.";
    // Adjacent literals are joined into one string with nothing between them. The line break the
    // user sees comes from the \n, not from the break in the source.
    messages["err_cache_shortline"] =
        "Forkert udformet pakkebeskrivelse:\n"
        "en af linjerne er for kort til at være en beskrivelse.";
    messages["err_cache_multitag"] = "Dobbelte poster i pakkebeskrivelsen.";
    messages["err_cache_descend"] = "Forkert udformet pakkebeskrivelse.";
    messages["err_cache_unexpend"] = "Filen er ufuldstændig";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Kan ikke downloade MD5-summen for den nye binære fil til Vexon Installer.";
    // The argument is the version that was downloaded, whereas err_unable_to_satisfy_version below
    // takes the version that was required and could not be found.
    messages["err_selfupg_avail_ver_too_low"] =
        "Den downloadede version %s er ikke egnet til installation af det produkt, du har valgt.";
    messages["err_unable_to_satisfy_version"] =
        "Den krævede version '%s' blev ikke fundet på serveren.\n"
        "Det kan skyldes en konfigurationsfejl i installationskilden.";
    // Ends with a colon and a space and has no placeholder, so the cause is appended to the text
    // instead of being formatted into it. Dropping the last space would run the two together.
    messages["err_self_upgrade_failed"] = "Kan ikke hente den krævede version af Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Kan ikke installere de valgte komponenter pga. problemer med pakkeafhængigheder.";
    // Carries the same wording as err_deps_nochance under a second key. A change to one has to be
    // made in both if they are to stay alike.
    messages["err_bad_deps"] =
        "Kan ikke installere de valgte komponenter pga. problemer med pakkeafhængigheder.";
    messages["err_deps_badpkg"] =
        "Installationen kan ikke fortsætte, før pakken %s er fjernet fra systemet.";
    messages["err_deps_resolve_build"] = "Kan ikke installere pakken \"%s\".";
    // The missing dependency comes first, the package that needs it second. With "libfoo" and
    // "bar" the text says that libfoo, required by bar, could not be resolved. The quotes are
    // escaped because they are part of the text.
    messages["err_deps_install_build"] =
        "Afhængigheden for \"%s\", som kræves\n"
        " af pakken \"%s\", kunne ikke løses.";
    // Ends with a colon and a space for a list of components appended by the caller. The space
    // after "er i" is needed too, because the next literal is joined directly to it.
    messages["err_deps_conflict"] =
        "Anmodninger om installation eller fjernelse af følgende komponenter er i "
        "konflikt med hinanden: ";
    // Another text completed by an appended list, here the components that the user also has to
    // remove explicitly.
    messages["err_deps_deny_implicit_remove"] =
        "For at fjerne nogle af de ønskede komponenter skal du også eksplicit fjerne "
        "følgende komponenter: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Kan ikke kompilere det regulære udtryk '%s': %s";
    messages["err_bad_match_arg"] =
        "Intern fejl i installationsprogrammet: der er angivet argumentet NULL i "
        "stedet for en tekststreng (Regexp:match(), linje 31).";
    messages["err_regexp_nomem"] =
        "Under søgningen med et regulært udtryk løb systemet tør for hukommelse.";
    // This text and err_bad_subexpr2 state the same condition, an expression without
    // subexpressions, and differ in the function they name. The function names are code
    // identifiers and stay untranslated.
    messages["err_bad_subexpr"] =
        "Kunne ikke kalde funktionen getNumSubexpr: Denne funktion accepterer kun "
        "regulære udtryk, der indeholder underudtryk.";
    messages["err_bad_subexpr2"] =
        "Kunne ikke kalde funktionen matchSub: Denne funktion accepterer kun regulære "
        "udtryk, der indeholder underudtryk.";
    messages["err_regexp_nomem2"] =
        "Ved kørsel af en søgning med et regulært udtryk løb systemet tør for hukommelse.";
    messages["err_bad_submatch"] =
        "Kunne ikke kalde funktionen getMatch: Denne funktion accepterer kun regulære "
        "udtryk, der understøtter delmatch.";
    // The opposite case to err_bad_subexpr2: here the expression does have subexpressions, which
    // getMatch does not handle, so the text points to matchSub.
    messages["err_badmatch"] =
        "Kunne ikke kalde funktionen getMatch: Denne funktion understøtter ikke "
        "underudtryk. Underudtryk kræver brug af funktionen matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Kunne ikke initialisere RPM-biblioteket.";
    messages["err_deb_info_brief"] =
        "Kan ikke hente oplysninger om de pakker, der er installeret på systemet:\n"
        "Kunne ikke læse output fra værktøjet dpkg-query.";
    // The one text in this block with an argument, the name of the package that was asked for. The
    // others concern the whole installed system.
    messages["err_deb_info_apt_cache"] =
        "Kunne ikke hente oplysninger om pakken %s fra apt-opbevaringsområdet.";
    messages["err_rpm_info_brief"] =
        "Kan ikke hente oplysninger om de pakker, der er installeret på systemet:\n"
        "Kunne ikke læse output fra værktøjet rpm.";
    // Stops at the colon without giving a cause. The two keys after it repeat this sentence and
    // add one on a second line.
    messages["err_rpm_info_full"] =
        "Kan ikke hente detaljerede oplysninger om de pakker, der er installeret på systemet:";
    // Differs from err_rpm_info_full_read_done in the stage that failed: here the output of rpm
    // could not be opened, there it could not be read.
    messages["err_rpm_info_full_read"] =
        "Kan ikke hente detaljerede oplysninger om de pakker, der er installeret på systemet:\n"
        "Kunne ikke åbne output fra værktøjet rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Kan ikke hente detaljerede oplysninger om de pakker, der er installeret på systemet:\n"
        "Kunne ikke læse output fra værktøjet rpm.";
    messages["err_msi_info_brief"] =
        "Kan ikke hente oplysninger om de pakker, der er installeret på systemet:\n"
        "Kunne ikke hente listen over installerede produkter.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Der er en syntaksfejl i linjen '%s':\n"
        "værdierne skal adskilles med mellemrum.";
    messages["err_empty_version"] = "Versionen er ikke angivet. Fejl i Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Syntaksfejl i filen %s:\n"
        "%s";
    messages["err_inf3_root"] = "Der blev ikke fundet et XML-rodelement i filen %s";
    // The file is named on the first line and the fault on the second. It covers a root element
    // that exists but has the wrong name; a file with no root element has its own text,
    // err_inf3_root.
    messages["err_inf3_nonprod"] =
        "Syntaksfejl i filen %s:\n"
        "rodelementet har et forkert navn.";
    // The file name is enough to locate the fault, since an XML document has a single root
    // element. The release and build attributes below can occur in several places and therefore
    // take a second argument.
    messages["err_inf3_noid"] = "Attributten 'id' for rodelementet blev ikke fundet i filen %s";
    messages["err_prod_keypkg"] = "Listen over produktets nøglepakker blev ikke fundet i filen %s";
    messages["err_inf3_norel"] = "Der er ingen liste over produktets releaseversioner i filen %s";
    // The file comes first, then the place inside it, after "ved". The other release and build
    // attribute texts down to err_inf3_bcfg take the same pair. The quoted attribute names are
    // those of the XML file and must stay untranslated.
    messages["err_inf3_relid"] =
        "Releaseversionsattributten 'id' blev ikke fundet i filen %s, ved %s";
    messages["err_inf3_relname"] =
        "Releaseversionsattributten 'name' blev ikke fundet i filen %s, ved %s";
    messages["err_inf3_relver"] =
        "Releaseversionsattributten 'version' blev ikke fundet i filen %s, ved %s";
    messages["err_inf3_upgalw"] =
        "Releaseversionsattributten 'upgrade_allowed_from' blev ikke fundet i filen %s, ved %s";
    messages["err_inf3_vndr"] = "Build-attributten 'os_vendor' blev ikke fundet i filen %s, ved %s";
    messages["err_inf3_osname"] = "Build-attributten 'os_name' blev ikke fundet i filen %s, ved %s";
    messages["err_inf3_osver"] =
        "Build-attributten 'os_version' blev ikke fundet i filen %s, ved %s";
    messages["err_inf3_osarch"] = "Build-attributten 'os_arch' blev ikke fundet i filen %s ved %s";
    messages["err_inf3_bcfg"] = "Build-attributten 'config' blev ikke fundet i filen %s, ved %s";
    // General form for a missing attribute: the attribute's name is the argument, and no file is
    // given.
    messages["err_missing_attr"] = "Attributten %s blev ikke fundet.";
    // For an attribute that is present but empty; a missing 'config' is reported by err_inf3_bcfg,
    // which also names the file and the place.
    messages["err_inf_fname"] = "Build-attributten 'config' er tom.";
    // Same layout as err_inf3_parse: the file on the first line, the parser's detail on a line of
    // its own, so a long detail starts at the margin.
    messages["err_config_parse"] =
        "Syntaksfejl i filen %s:\n"
        "%s";
    messages["err_binf3_build"] = "Rodelementet har et forkert navn i filen %s";
    messages["err_binf3_comps"] = "Listen over produktkomponenter blev ikke fundet i filen %s";
    // The argument is a component, unlike err_binf3_build and err_binf3_comps just above, which
    // take the file.
    messages["err_binf3_compkey"] = "Listen over nøglepakker for komponenten %s er tom.";

    // Components and builds
    messages["err_comp_instalr"] = "Komponenten %s er allerede installeret.";
    messages["err_comp_uninstall_not_supported"] = "Komponenten %s kan ikke fjernes.";
    messages["err_comp_notavail"] = "Komponenten %s er ikke tilgængelig.";
    // About leaving a required component out of an installation. err_comprem_required gives the
    // same reason for refusing to remove one.
    messages["err_comp_required"] =
        "Kan ikke udelade komponenten %s:\n"
        "den er en påkrævet komponent.";
    messages["err_comprem_required"] =
        "Kan ikke fjerne komponenten %s:\n"
        "den er en påkrævet komponent.";
    // Takes the names of the two configuration files whose package lists disagree. It does not say
    // which package differs.
    messages["err_misheaders"] =
        "Vexon Installer's konfigurationsfiler %s og %s indeholder pakkelister, der "
        "ikke stemmer overens.";
    messages["err_mispkg"] =
        "Pakken %s blev ikke fundet i nogen af pakkeopbevaringsområderne og kan derfor "
        "ikke installeres.";
    messages["err_incompatible_products"] =
        "Produkterne '%s' og '%s' kan ikke installeres på den samme server.";

    // Downloads and package sources
    messages["err_curl_init"] = "Kunne ikke initialisere biblioteket 'curl'.";
    messages["err_curl_setup"] = "Kunne ikke konfigurere biblioteket 'curl'.";
    // The file, then the cause on its own line. The cause can run long there without being broken
    // up by the sentence around it.
    messages["err_pkg_dwnld"] =
        "Kunne ikke downloade filen %s:\n"
        "%s";
    messages["err_misfile"] = "Filen %s blev ikke fundet.";
    // Three arguments in the order file, expected sum, actual sum. Exchanging the last two would
    // still read well but would tell the user the opposite of what was found.
    messages["err_mk5check"] =
        "MD5-kontrolsummen for filen %s svarer ikke til værdien i konfigurationsfilen. "
        "Forventet: %s, faktisk: %s.";
    messages["err_no_apt"] = "Værktøjet 'apt' blev ikke fundet på systemet.";

    // Installation
    messages["err_downgrade"] =
        "Der er installeret en nyere version af pakken %s på dit system.\n"
        "Installationen fortsætter ikke.";
    messages["err_unkn_pkgtype"] = "Intern fejl i Installer, linje 251: ukendt pakketype.";
    // The pipe, fork and non-blocking texts say the transaction can't be carried out and end with
    // the system's reason. The two after them, for a failed read and a signal, say the error came
    // during the transaction and take no argument.
    messages["err_rpmtrans_pipe"] =
        "Kan ikke udføre en RPM-transaktion.\n"
        "Kunne ikke oprette en pipe: %s";
    messages["err_rpmtrans_fork"] =
        "Kan ikke udføre en RPM-transaktion.\n"
        "Kunne ikke udføre en fork-handling: %s";
    messages["err_rpmtrans_noblock"] =
        "Kan ikke udføre en RPM-transaktion.\n"
        "Kunne ikke skifte en pipe til ikke-blokerende tilstand:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Der opstod en fejl under udførelsen af en RPM-transaktion:\n"
        "kunne ikke læse fra en pipe.";
    messages["err_rpmtrans_sig"] =
        "Der opstod en fejl under udførelsen af en RPM-transaktion:\n"
        "der blev modtaget et ubehandlet signal fra systemet.";
    messages["err_undef_wmode"] = "Intern fejl i main, linje 348: ukendt driftstilstand.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Kør Vexon Installer med valgmuligheden --show-releases eller kommandoen "
        "'list' for at få listen over produkter og deres seneste releases, der kan "
        "installeres. Brug valgmuligheden --show-all-releases eller kommandoen "
        "'list-all' for at få listen over alle produkter og deres releases i installationskilden.";
    messages["err_no_product_id"] = "Der er intet produkt med ID'et '%s' i installationskilden.";
    // The release ID comes before the product ID. For release "R1" of product "P" the text reads:
    // Der er ingen release med ID'et 'R1' af produktet 'P' i installationskilden.
    messages["err_no_release_id"] =
        "Der er ingen release med ID'et '%s' af produktet '%s' i installationskilden.";
    messages["err_rel_nocurrent"] =
        "Den installerede version af produktet med ID'et '%s' er ikke længere "
        "tilgængelig fra installationskilden.\n"
        "Opgrader venligst til den næste tilgængelige produktversion for at modtage "
        "softwareopdateringer.";
    messages["err_prod_nocurrent"] = "Produktet '%s' er ikke installeret endnu.";
    // Version first, then product. It covers the case where the source has neither the installed
    // version nor one that can update it, so the wording must keep both halves.
    messages["err_installed_release_not_offered"] =
        "Version %s af produktet '%s' er installeret, men denne installationskilde tilbyder "
        "hverken den eller en version, der kan opdatere den.";

    // Runs and options
    messages["err_no_command"] =
        "Der blev ikke angivet nogen kommandovalgmulighed.\n"
        "Kør installationsprogrammet til Vexon med valgmuligheden --help-options for "
        "at se listen over kommandovalgmuligheder.";
    // The space after the full stop lets a further sentence follow directly.
    messages["err_stopped_by_user"] = "Installationen blev stoppet efter anmodning fra en bruger. ";
    // Says the disk is probably full, not that it is. Unlike the neighbouring texts it ends with
    // its own newline, so a caller that adds one gets an empty line.
    messages["err_no_space2"] =
        "Filen kunne ikke downloades, sandsynligvis pga. for lidt ledig diskplads.\n";
    messages["err_rcfile_open"] = "Kan ikke læse installationsprogrammets konfigurationsfil %s.";
    messages["err_unkn_option"] =
        "Der blev angivet en ukendt valgmulighed. Kør installationsprogrammet til "
        "Vexon med valgmuligheden --help-options for at se de valgmuligheder, der er "
        "tilgængelige i den valgmulighedsbaserede grænseflade, du bruger.";
    // Ends with a colon and a newline, so the surplus arguments are listed from the next line on.
    messages["err_unkn_arg"] =
        "Fejl under fortolkning af kommandolinjen: Der må ikke være flere argumenter "
        "efter valgmulighederne.\n"
        "Følgende argumenter blev fundet efter den sidste valgmulighed:\n";
    // No dashes stand before the placeholders, so the arguments must bring their own, as in "--a"
    // and "--b". err_opt_conflict further down already contains the dashes.
    messages["err_cmd_override"] =
        "Der blev angivet en forkert kombination af valgmuligheder.\n"
        "Valgmulighederne %s og %s kan ikke bruges sammen.\n"
        "Se installationsprogrammets hjælpeside for at få detaljer (kør "
        "installationsprogrammet til Vexon med valgmuligheden --help-options).";
    // The rejected value comes first and the parameter second. 'yes' and 'no' are the literal
    // values to type and must not become "ja" and "nej".
    messages["err_bool_val"] =
        "Den forkerte værdi '%s' blev angivet for parameteren '%s'.\n"
        "Du kan kun bruge værdierne 'yes' eller 'no' med denne parameter.";
    messages["err_rc_syntax"] = "Syntaksfejl i Vexon Installer's konfigurationsfil:";
    // This text and err_rc_ignored end with a colon and a space, so the parameter name follows on
    // the same line. err_rc_syntax ends in a bare colon, which leaves the separator to the caller.
    messages["err_rc_param"] = "ADVARSEL: Ukendt parameter i Vexon Installer's konfigurationsfil: ";
    messages["err_rc_ignored"] =
        "ADVARSEL: Forældet parameter ignoreret i Vexon Installer's konfigurationsfil: ";
    // Opens with the offending line in quotes instead of a sentence, so it reads as the
    // continuation of a heading such as err_rc_syntax. err_rc_eqsign and err_rc_value are built
    // the same way.
    messages["err_rc_line"] =
        "'%s'\n"
        "Alle linjer skal have formatet 'parameter_name=parameter_value'.";
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Lighedstegnet (=) mangler.\n"
        "Alle linjer skal have formatet 'parameter_name=parameter_value'.";
    // For a line that has the equals sign but nothing usable after it, while err_rc_eqsign is for
    // a line without the sign. "key=" belongs here, "key" there.
    messages["err_rc_value"] =
        "'%s' - parameterværdien mangler.\n"
        "Alle linjer skal have formatet 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Valgmulighederne --enable-xml-output og --show-os-list kan ikke bruges samtidig.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Kan ikke beregne MD5-kontrolsummen for filen %s.";
    // This text and the two after it separate three stages for one package: opening the file,
    // reading its header and adding it to the RPM transaction. Each names the package, so the
    // wording is what tells the stages apart.
    messages["err_pkgopen"] =
        "Kan ikke installere pakken %s, fordi det mislykkedes at åbne pakkefilen.";
    messages["err_pkgread_rpmts"] =
        "Kan ikke installere pakken %s, fordi det mislykkedes at læse pakkens header.";
    messages["err_pkg_instadd"] =
        "Kan ikke installere pakken %s, fordi det mislykkedes at føje pakken til "
        "RPM-transaktionen.";
    messages["err_rpmtrans_check"] =
        "Kunne ikke installere pakker:\n"
        "Vexon Installer kunne ikke løse pakkeafhængighederne.";
    messages["err_pkgread"] = "Kunne ikke læse pakkefilen %s.";
    messages["err_syscache_open"] = "Kunne ikke åbne filen %s.";
    messages["err_syscache_read"] = "Kunne ikke læse en beskrivelse af pakker fra filen %s.";
    messages["err_no_cm"] =
        "Intern fejl i SourceSysStd, linje 36: ComponentManager-objektet mangler.";

    // Console
    messages["err_user_lost"] = "Du har lige afsluttet din session ved at trykke på Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Kunne ikke oprette mappen %s: %s";
    messages["err_empty_comp"] = "Der er ingen pakker i komponenten %s.";
    messages["err_rmfile2"] = "Kan ikke slette filen %s: %s";
    messages["err_copy1"] = "Kan ikke kopiere filen %s, fordi filen ikke findes.";
    // The first argument is the file to copy, the second the directory found in its place.
    messages["err_copy2"] =
        "Kan ikke kopiere filen %s, fordi der findes en mappe %s, men ikke filen.";
    // Source first, destination second. The reason given is that the destination name is already
    // taken.
    messages["err_copy3"] =
        "Kan ikke kopiere filen %s til %s, fordi der allerede findes en fil med det navn.";
    // The five texts from here end with a full stop after the reason, so a reason that brings its
    // own would show two. err_rmfile2 above ends directly after the reason.
    messages["err_opendir"] = "Kunne ikke åbne mappen %s: %s.";
    messages["err_fileread1"] = "Kunne ikke åbne filen %s: %s.";
    messages["err_filewrite1"] = "Kunne ikke åbne filen %s til skrivning: %s.";
    messages["err_fileread2"] = "Kunne ikke læse filen %s: %s.";
    messages["err_filewrite2"] = "Kunne ikke skrive til filen %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Intern fejl: inkompatibel type af systemkonfigurator.";
    messages["err_yum_no_repos"] =
        "Der er ingen aktiverede Yum-opbevaringsområder. Installation er ikke mulig.";
    // The colon is the last character and there is no placeholder, so apt-get's own message has to
    // be added after it, including the separator.
    messages["err_installation_stopped_apt_error"] = "apt-get mislykkedes med følgende besked:";
    messages["err_noquote_closed"] = "Et afsluttende anførselstegn blev ikke fundet.";
    messages["err_sysconf_init"] = "Intern fejl: forkert rækkefølge af kaldte funktioner.";
    messages["err_download_mkdir"] = "Kan ikke oprette mappen %s.";
    messages["err_chk_exclusive"] = "Kunne ikke kontrollere, om Vexon Installer allerede kører.";
    messages["err_component_not_resolved"] =
        "Der opstod en intern fejl i installationsprogrammet til Vexon, Component, linje 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Kan ikke oprette filen %s";
    // One long text wrapped by hand with \n. The last command is split between two literals
    // without a newline, so it comes out on one line; the space before the closing quote keeps its
    // two options apart.
    messages["err_ssl_strong_recomended"] =
        "Advarsel: Det anbefales, at du opretter forbindelse til den webbaserede\n"
        "installationsguide via en sikker forbindelse, så din administratoradgangskode\n"
        "ikke kan opsnappes af tredjepart. Det gør du ved at køre kommandoen\n"
        "installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, hvor /root/my_server_cert.pem er stien\n"
        "til den SSL-certifikatfil, du vil bruge til at sikre forbindelserne\n"
        "til Vexon. Det skal enten være et gyldigt SSL-certifikat købt\n"
        "hos en certifikatudsteder eller et selvsigneret SSL-certifikat.\n"
        "Hvis du forstår sikkerhedsrisiciene og ikke vil bruge en sikker\n"
        "forbindelse, skal du køre kommandoen installer_file_name --web-interface "
        "--without-ssl.\n";
    // The setting comes first and the bad value second, the reverse of err_bool_val. Arguments
    // copied from one call to the other would come out swapped.
    messages["err_param_invalid"] =
        "Kan ikke anvende indstillingen '%s' pga. en forkert værdi ('%s')";
    // The param_ texts from here on give the reason for a rejection but not the setting's name.
    // err_param_invalid is the one that names the setting and its value.
    messages["param_path_not_valid"] = "Den angivne sti er ikke gyldig.";
    messages["param_path_not_full"] = "Den angivne sti er ikke fuld. Angiv en fuld sti.";
    messages["param_path_not_directory"] = "Den angivne sti er ikke en mappe.";
    messages["param_path_contains_invalid_characters"] =
        "Den angivne sti indeholder tegn, der ikke understøttes. Kun tegn fra det "
        "latinske alfabet understøttes.";
    messages["param_path_not_exists"] = "Den angivne sti findes ikke.";
    // The limit is an argument, not part of the text, so a changed limit needs no new translation.
    // With "8" the text ends: mindst 8 tegn.
    messages["param_password_too_short"] =
        "Den angivne adgangskode er for kort. Adgangskoden skal være på mindst %s tegn.";
    messages["param_password_too_long"] =
        "Den angivne adgangskode er for lang. Adgangskoden må højst være på %s tegn.";
    messages["param_password_contains_invalid_characters"] =
        "Den angivne adgangskode indeholder symboler, der ikke understøttes.";
    messages["param_password_validation_failed"] =
        "Den angivne adgangskode kunne ikke valideres af en ukendt årsag.";
    // The permitted values go into a single placeholder, so they have to be joined into one string
    // beforehand.
    messages["param_value_not_in_list"] = "Værdien skal være en af følgende: %s.";
    messages["param_value_not_integer"] = "Værdien skal være et heltal.";
    messages["param_value_not_number"] = "Værdien skal være et tal.";
    // Both bounds are worded as inclusive: with limits 1 and 10 these two texts tell the user that
    // 1 and 10 themselves are acceptable.
    messages["param_value_too_small"] = "Værdien skal være mindst %s.";
    messages["param_value_too_large"] = "Værdien må højst være %s.";
    messages["param_value_too_short"] = "Værdien skal være mindst %s tegn lang.";
    messages["param_value_too_long"] = "Værdien må ikke være længere end %s tegn.";
    messages["param_value_no_match"] = "Værdien svarer ikke til mønsteret %s.";
    // The placeholder is for a sample of a valid value, not for the value the user entered. The
    // e-mail, domain and host name texts work the same way.
    messages["param_value_not_url"] = "Værdien skal være en URL, for eksempel %s.";
    messages["param_value_not_email"] = "Værdien skal være en e-mailadresse, for eksempel %s.";
    // The rule as worded needs at least one dot: "example.com" fits it, "localhost" does not.
    messages["param_value_not_domain"] =
        "Værdien skal være et domænenavn med mindst to dele adskilt af punktummer, hver bestående "
        "af latinske bogstaver, cifre og bindestreger, for eksempel %s.";
    // Needs two samples, a host name and then an IPv4 address, where the related texts take one.
    messages["param_value_not_hostname"] =
        "Værdien skal være et værtsnavn eller en IPv4-adresse, for eksempel %s eller %s.";
    // Puts the fault in the product catalogue's declaration and not in the value, so the user
    // isn't asked to enter something else.
    messages["param_value_check_failed"] =
        "Værdien kunne ikke kontrolleres, fordi indstillingen er erklæret forkert i "
        "produktkataloget.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Der opstod en fejl under udførelsen af installationens PREP-handlinger (se "
        "loggen for detaljer). Installationen blev rullet tilbage.";
    // Unlike err_prep_actions_failed, this text does not say that the installation was rolled
    // back. That difference tells the user what state the system is in and must survive rewording.
    messages["err_post_actions_failed"] =
        "Der opstod en fejl under udførelsen af installationens POST-handlinger (se "
        "loggen for detaljer).";
    messages["err_examine_launch_failed"] = "Kunne ikke starte kontrolscriptet '%s'.";
    // Starts with a newline and a space, so it begins on a fresh line below whatever was printed
    // before it.
    messages["err_examine_stopped"] =
        "\n"
        " Løs alle fundne problemer, og kør Vexon Installer igen.";
    // "--installation-type Custom" and "--install-component" are what the user types, so they stay
    // in English inside the Danish sentence.
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom er ikke tilladt i ikke-interaktiv tilstand. Brug "
        "valgmuligheden --install-component for at udføre en brugerdefineret installation.";
    messages["err_not_root"] = "Vexon Installer skal køres med root-rettigheder.";
    // The option must arrive with its dashes. By this wording 1 is the smallest valid argument; 0
    // and negative numbers are refused.
    messages["err_retry_arg"] =
        "Forkert argument til valgmuligheden %s: det skal være et positivt heltal.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Kunne ikke fortolke feedet fra udvidelseskataloget: %s.";
    // For one faulty item in the feed, while err_ext_catalog_feed_parse is for the feed itself.
    messages["err_ext_catalog_feed_parse_item"] =
        "Kunne ikke fortolke et element i feedet fra udvidelseskataloget: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Kunne ikke indsamle pakker fra udvidelseskataloget: %s.";
    // Three arguments: the extension, its package, and the cause on a new line.
    // err_ext_package_remove takes the same three.
    messages["err_ext_package_install"] =
        "Kunne ikke installere udvidelsen '%s' (pakke: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Kunne ikke afinstallere udvidelsen '%s' (pakke: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Følgende produktkomponent(er) blev ikke fundet: %s. ";
    // The product comes before the list of components, although a reader might expect the missing
    // names first. The final space lets a hint such as err_comps_not_found_use_list follow.
    messages["err_comps_not_found_in_prod"] =
        "Følgende komponent(er) blev ikke fundet i produktet '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Brug kommandoen 'list' til at kontrollere navnene på de tilgængelige komponenter.";
    // Four arguments: the component asked for, its group, the alternative now installed, and what
    // to remove first. The last has its own placeholder and must be passed even if it equals the
    // third.
    messages["err_comp_switch_not_allowed"] =
        "Komponenten %s kan ikke installeres: den er et alternativ i gruppen %s, og det installerede alternativ %s kan ikke skiftes til den. Fjern først %s.";
    // The final space lets one of the next two hints follow: err_cmd_upgrade_no_product when the
    // product is missing, err_cmd_upgrade_no_release when the release is.
    messages["err_cmd_upgrade_no_smth"] =
        "Kommandoen 'upgrade' kræver, at releasen angives eksplicit. ";
    messages["err_cmd_upgrade_no_product"] =
        "Start med at tilføje ID'et for det produkt, du vil opgradere til, fra "
        "tabellen ovenfor eller fra outputtet af kommandoen 'list' til kommandolinjen.";
    messages["err_cmd_upgrade_no_release"] =
        "Sørg for, at enten både produkt-ID og releaseversion eller release-ID er "
        "angivet på kommandolinjen. Se tabellen ovenfor eller outputtet af kommandoen "
        "'list' for at finde mulige værdier.";
    // The dashes are in the text, so the arguments are bare option names. "source" gives
    // '--source'; passing "--source" would give '----source'.
    messages["err_opt_conflict"] = "Valgmulighederne '--%s' og '--%s' kan ikke angives sammen";
    // Order matters here, unlike in err_opt_conflict: the first option is the one given, the
    // second the one it depends on.
    messages["err_opt_requires"] = "Valgmuligheden '--%s' kræver, at valgmuligheden '--%s' angives";
    messages["err_opt_list_requires_exact_release"] =
        "Valgmulighederne --presets, --components og --options kræver, at en præcis "
        "release angives enten som release-ID eller som produkt-ID og version";
    // A version alone does not identify a release, because it has meaning only within a product.
    // The argument is the version that came without a product ID.
    messages["err_opt_version_requires_prod_id"] =
        "Der skal angives et produkt-ID sammen med versionen '%s' for at angive en release";
    // The version comes first, then the product ID. A lookup by release ID is reported by
    // err_opt_no_rel_id, which needs no product.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Kan ikke finde releasen med versionen '%s' i produktet '%s'";
    messages["err_opt_no_rel_id"] = "Kan ikke finde releasen med ID'et '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Kun produkt-ID-vælgeren er tilladt for kommandoen '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Der er ikke installeret nogen produkter endnu. Brug kommandoen 'install' til "
        "først at installere et.";
    // The required product ID comes first, then the one the user gave.
    messages["err_opt_panel_only_requires_vexon"] =
        "Valgmuligheden --panel-only kræver, at produkt-ID-vælgeren er '%s', angivet: '%s'";
    // The installed products are passed as one joined string, so the user can pick an ID straight
    // from the message.
    messages["err_opt_need_prod_id"] =
        "Angiv det produkt, der skal ændres, ved at tilføje produkt-ID-vælgeren til "
        "kommandolinjen. Følgende produkter er installeret i øjeblikket: %s.";
    messages["err_opt_unknown_command"] =
        "Ukendt kommando: %s\n"
        "Brug kommandoen 'help' uden argumenter for at få listen over tilgængelige kommandoer.";
    // The command name completes an example the user can type: with "install" it reads 'help
    // install -v'.
    messages["err_opt_parse_add"] =
        "Kør Vexon Installer med valgmulighederne 'help %s -v' for at få detaljer om "
        "de valgmuligheder, der er tilgængelige med denne kommando.";
    // Ends with a space, as does err_opt_selector_ambigous, so that the advice in
    // err_opt_selector_use_list can be joined on.
    messages["err_opt_selector_no_match"] =
        "Vælgeren '%s' svarer ikke til noget produkt-ID, release-ID, release-niveau "
        "eller nogen releaseversion. ";
    messages["err_opt_selector_ambigous"] = "Vælgeren '%s' er tvetydig. ";
    messages["err_opt_selector_use_list"] =
        "Brug enten kommandoen 'list' eller 'list-all' til at vise kendte enheder.";
    // This and the three texts after it describe selectors that contradict each other. They end
    // with a space, and err_opt_selector_only_one fits behind them: "Angiv kun én af dem" refers
    // back to the values just listed.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Kan ikke vælge flere produkter på én gang: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Kan ikke vælge flere release-ID'er på én gang: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Kan ikke vælge flere versioner på én gang: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Kan ikke vælge release-ID'et '%s' og versionen '%s' på én gang. ";
    messages["err_opt_selector_only_one"] = "Angiv kun én af dem på kommandolinjen.";
    messages["err_opt_show_options_wo_components"] =
        "Valgmuligheden --show-options bruges kun sammen med --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Valgmuligheden --interactive-uninstall bruges kun sammen med --remove-everything";
    // Version, then product. It offers two ways on: 'update' for the installed version and 'add'
    // for more components. Both are command names and stay untranslated.
    messages["err_prod_ver_already_installed"] =
        "Version %s af produktet '%s' er allerede installeret. Brug kommandoen "
        "'update' til at opdatere den eller kommandoen 'add' til at installere flere komponenter.";

    // Further texts
    messages["err_unkn_comp_status"] = "produktkomponenten er tildelt en ukendt kode.";
    messages["err_binf3_nocomps2"] = "Listen over produktkomponenter er tom.";
    messages["err_no_inst_types"] =
        "En installationstype kan kun vælges for et produkt, der ikke er installeret endnu.";
    messages["err_build_incomp"] =
        "Den build-version, du forsøgte at installere, passer ikke til dit operativsystem.";
    messages["err_srcs_empty"] =
        "Kan ikke hente pakker, fordi du ikke har angivet, hvorfra pakkerne skal downloades.";
    messages["err_aptget_update_exec"] = "Kunne ikke opdatere apt-cachen.";
    messages["err_debinstall"] = "Der opstod en fejl under forsøget på at installere pakker.";
    messages["err_deb_inst_exec"] = "Kunne ikke udføre en pakkeinstallationskommando.";
    // The package list sits in the middle of the text, so it has to be one joined string. The
    // advice is to repeat the same command once the cause is removed.
    messages["err_packages_unfinished"] =
        "Disse pakker blev ikke installeret fuldstændigt: %s. Pakkehåndteringens "
        "meddelelser står i loggen; når årsagen er rettet, skal du køre den samme "
        "kommando igen for at fuldføre dem.";
    messages["err_packages_off_target"] =
        "Pakkedatabasen viser ikke opgaven som fuldført: %s.";
    // The directory comes first, then the system's reason. "der" in the advice refers back to that
    // directory.
    messages["err_cut_job_files_unwritable"] =
        "Fejlmarkeringen og opgaveposten kan ikke skrives i %s: %s. Frigør plads der, og kør derefter kommandoen igen.";
    messages["err_mirror_stopped_answering"] =
        "Spejlet %s holdt op med at svare, mens pakkerne blev hentet. Sørg for, at det svarer igen, og kør derefter installationen igen.";
    // The lock comes first, then the process holding it. The user can act on the process, so that
    // argument should identify it well enough to find it.
    messages["err_apt_lock_held"] =
        "Et andet program holder apt's lås %s: processen %s. Vent, til den slutter, "
        "eller afslut den, og kør derefter kommandoen igen.";
    messages["err_inst_rpms_cmd"] = "Kunne ikke forberede installationskommandoen til RPM-pakker.";
    messages["err_inst_rpms_cmd_exec"] =
        "Kunne ikke udføre installationskommandoen til RPM-pakker.";
    messages["err_rpmtrans_failed"] = "RPM-transaktionen mislykkedes.";
    messages["err_prep_group"] =
        "Kan ikke installere de ønskede pakker, fordi der er problemer med pakkeafhængigheder.";
    messages["err_rel_notsupp"] =
        "Den valgte releaseversion er ikke tilgængelig til dit operativsystem.";
    messages["err_rpmdb_open"] = "Kunne ikke åbne RPM-databasen.";
    messages["err_rpmtrans_err"] = "Der opstod fejl under RPM-transaktionen.";
    messages["err_show_pkglist"] = "Kan ikke vise en liste over pakker.";
    messages["err_yum_not_found"] = "Værktøjet Yum er ikke installeret på dit system.";
    messages["err_pkginst_yum"] = "Værktøjet Yum kunne ikke installere de krævede pakker.";
    messages["err_installation_stopped"] = "Installationen fortsætter ikke";
    messages["err_prodpkg_read"] = "Kunne ikke læse oplysningerne om produktpakkerne.";
    messages["err_passwds_missmatch"] = "De angivne adgangskoder stemmer ikke overens";
    // The first argument lists the installed components that would be removed as well. The second
    // follows the advice about '--components', after the last colon.
    messages["err_comps_remove_takes_others"] =
        "Fjernelsen ville også fjerne disse installerede komponenter, som kræver de angivne: "
        "%s. Føj dem til '--components' for også at fjerne dem: %s.";
    // The product comes first and the list of unknown settings second, the same order as in
    // err_comps_not_found_in_prod.
    messages["err_params_not_found_in_prod"] =
        "Følgende indstilling(er) blev ikke fundet i produktet '%s': %s. Brug kommandoen "
        "'list' med indstillingerne '--components --options' til at kontrollere navnene på "
        "indstillingerne.";
    // Preset, product, then the presets that do exist, joined into one string.
    messages["err_preset_not_found_in_prod"] =
        "Der findes ingen forudindstilling '%s' i produktet '%s'. Tilgængelige "
        "forudindstillinger: %s.";
    // Two forms of source are accepted by this wording, a URL or an absolute path. "/srv/mirror"
    // fits; "mirror" or "./mirror" does not.
    messages["err_source_not_absolute"] =
        "Installationskilden '%s' er hverken en URL eller en absolut sti. Angiv en URL eller "
        "den absolutte sti til en lokal kopi af spejlet til '--source'.";
    messages["err_source_unreachable"] =
        "Produktkataloget kunne ikke læses fra installationskilden %s. Kontrollér, at kilden "
        "kan nås, eller angiv en anden med '--source'.";
    // The proxy server, then the HTTP status. With 407, the standard code for required proxy
    // authentication, it reads: (HTTP-status 407).
    messages["err_proxy_login_refused"] =
        "Proxyserveren %s afviste login (HTTP-status %s). Kontrollér proxyserverens bruger og "
        "adgangskode.";
    // Reports that the check was given up, not that the value failed to match; a mismatch has its
    // own text, param_value_no_match.
    messages["err_regexp_too_complex"] =
        "Værdien kunne ikke kontrolleres: det regulære udtryk kræver for mange trin til den.";
    // The refused file name comes first, then the directory that the source's files must stay in.
    messages["err_unsafe_file_name"] =
        "Pakkekilden angav filnavnet %s, som ikke er tilladt: kildens filer skal ligge i "
        "mappen %s, og deres navne må ikke indeholde kontroltegn.";
    // "denne komponent" has no name attached, so the text needs a message before it that names the
    // component, such as err_comp_uninstall_not_supported.
    messages["err_comp_uninstall_kept"] = "Produktets katalog holder denne komponent installeret, så længe produktet er installeret.";
    // "Dens" likewise points back to a component named earlier. The argument is the build file,
    // not the component.
    messages["err_comp_uninstall_build_kept"] = "Dens build-fil %s tillader ikke, at komponenter fjernes, når de er installeret.";
    // Names the full directory and states the cause as certain, where err_no_space2 names no place
    // and calls lack of space probable.
    messages["err_download_folder_full"] = "Mappen %s, som pakkefilerne hentes til, har ikke mere plads. Frigør plads der, og kør derefter installationen igen.";
}
