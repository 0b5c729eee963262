/*
 * Fills the caller's message table with Dutch texts, each stored under a string key, in one
 * straight run of assignments without branches or a return value. The map comes in by reference
 * and is neither cleared nor read here, so entries under other keys stay as they were. Many texts
 * are templates in which %s marks a gap for a run-time value. The gaps carry no numbers, so their
 * order within the sentence is all that tells them apart. Some texts are only an opening or a
 * closing part, which shows in a blank, colon or newline at their edge.
 */
#include "messages/MessageSets.h"

// Dutch error messages: the texts of failures and of rejected setting
// values, with the same values and joining blanks as English.
void fill_error_messages_nl_NL(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "U hebt geen componentnaam opgegeven in de beschrijving van een component.";
    messages["err_no_debpartver"] =
        "Er is een interne fout opgetreden in DebVersion, regel <line number>";

    // External commands
    messages["err_exec_cmd"] = " Volledige opdracht was: %s";
    // Starting an external command passes through pipe, fork and exec, and each stage has its own
    // key, so the user can see which one failed. The names fork() and exec() are system calls and
    // stay untranslated.
    messages["err_exec_pipefail"] =
        "Kan geen pipes maken voor interne communicatie tussen processen.";
    messages["err_exec_forkfail"] =
        "Kan een externe opdracht niet uitvoeren: de bewerking fork() is mislukt.";
    messages["err_exec_execfail"] =
        "Kan een externe opdracht niet uitvoeren: de bewerking exec() is mislukt.";
    // A process ended by a signal has no exit status, so this text has no gap for a number, unlike
    // err_exec_non_zero. The adjacent literals are joined by the compiler with nothing in between,
    // so the blank after "systeem" must stay; otherwise the user would read "systeemheeft".
    messages["err_exec_signal"] =
        "Het uitgevoerde proces is beëindigd omdat het een onverwerkt signaal van het systeem "
        "heeft ontvangen.";
    messages["err_exec_cmd_not_found"] =
        "Kan de externe opdracht '%s' niet uitvoeren: opdracht niet gevonden.";
    // The command comes first and its exit status second. With "rpm" and 1 the text says that
    // 'rpm' ended with "afsluitstatus 1". Only a status other than zero fits the wording.
    messages["err_exec_non_zero"] =
        "De externe opdracht '%s' is beëindigd met een afsluitstatus %s die niet nul is.";
    messages["err_empty_output"] = "Er zijn geen gegevens ontvangen van het hulpprogramma %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Kan het bestand <file name> niet vergrendelen vanwege een systeemfout.";
    messages["err_lock_locked"] = "Vexon Installer wordt reeds uitgevoerd.";
    // The file comes first, the system's reason second. The text stops at the gap without a full
    // stop, so the end punctuation is whatever the inserted reason brings.
    messages["err_lock_file"] = "Kan het bestand %s niet vergrendelen vanwege een systeemfout: %s";
    messages["err_lock_shutdown"] = "Kan het bestand %s niet ontgrendelen";
    messages["err_bad_semnum"] =
        "Er is een fout opgetreden bij een poging een bestand te vergrendelen. Fout in Lock, "
        "regel ..";
    // This text and the next two share one shape, file and then reason, for three different
    // operations: taking the lock, releasing it, and testing whether it is held. Only the verb
    // tells them apart, so it must stay distinct in each.
    messages["err_lock_failed"] = "Kan het bestand %s niet vergrendelen: %s";
    messages["err_unlock_failed"] = "Kan het bestand %s niet ontgrendelen: %s";
    messages["err_lock_test"] = "Kan niet controleren of het bestand %s is vergrendeld: %s";

    // Numbers
    messages["err_non_digit"] = "Ongeldige getalnotatie.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Er is een fout in het configuratiebestand van Vexon Installer.";
    messages["err_basepkg_noread"] =
        "Interne fout: de methode readInfo() wordt niet ondersteund door de klasse Package";
    messages["err_cache_pkgvers"] = "Het versienummer ontbreekt in de pakketbeschrijving.";
    // "Dubbele punt" is the colon character. The rule told to the user is that an entry has a
    // colon as its second character: "A:text" meets it, "AB:text" does not.
    messages["err_cache_semicolon"] =
        "Onjuiste vermelding in de pakketbeschrijving: het tweede teken is geen dubbele punt.";
    // The newline separates the general complaint from its detail, so this text takes two lines on
    // screen. The detail therefore starts in lower case, as the continuation of the first line.
    messages["err_cache_shortline"] =
        "Onjuiste pakketbeschrijving:\n"
        "een van de regels is te kort om een beschrijving te zijn.";
    messages["err_cache_multitag"] = "Dubbele vermeldingen in de pakketbeschrijving.";
    messages["err_cache_descend"] = "Onjuiste pakketbeschrijving.";
    messages["err_cache_unexpend"] = "Het bestand is onvolledig";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Kan de MD5-checksum voor het nieuwe uitvoerbare bestand van Vexon Installer niet "
        "downloaden.";
    messages["err_selfupg_avail_ver_too_low"] =
        "De gedownloade versie %s is niet geschikt voor de installatie van het product dat u hebt "
        "geselecteerd.";
    // The sentence after the newline offers a possible cause ("kan komen door"), not a certain
    // one. Keep that hedge when rewording, since a missing version alone does not prove a
    // configuration error.
    messages["err_unable_to_satisfy_version"] =
        "De vereiste versie '%s' is niet gevonden op de server.\n"
        "Dit kan komen door een configuratiefout in de installatiebron.";
    // Ends in a colon and a blank, so the reason has to be added behind it. There is no %s for it:
    // a value offered for substitution would find no gap.
    messages["err_self_upgrade_failed"] =
        "Kan de vereiste versie van Vexon Installer niet verkrijgen: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Kan de geselecteerde componenten niet installeren vanwege problemen met "
        "pakketafhankelijkheden.";
    // Carries the same wording as err_deps_nochance. Each key needs its own entry because a text
    // is stored per key, so a change to one wording has to be repeated in the other if they are to
    // stay alike.
    messages["err_bad_deps"] =
        "Kan de geselecteerde componenten niet installeren vanwege problemen met "
        "pakketafhankelijkheden.";
    messages["err_deps_badpkg"] =
        "Kan niet doorgaan met de installatie totdat het pakket %s van het systeem is verwijderd.";
    messages["err_deps_resolve_build"] = "Kan het pakket \"%s\" niet installeren.";
    // The required item comes first and the package that needs it second. With "libfoo" and "bar"
    // the first line names "libfoo" and the second reads " door het pakket "bar", ...". Exchanging
    // the values would blame the wrong package.
    messages["err_deps_install_build"] =
        "De afhankelijkheid voor \"%s\" die vereist is\n"
        " door het pakket \"%s\", kan niet worden opgelost.";
    // Both this text and the next end in a colon and a blank and hold no gap, so the component
    // names are to be placed behind them. The first reports requests that contradict each other;
    // the second asks for further components to be removed explicitly.
    messages["err_deps_conflict"] =
        "Verzoeken om installatie of verwijdering van de volgende componenten zijn met elkaar in "
        "conflict: ";
    messages["err_deps_deny_implicit_remove"] =
        "Om enkele van de gevraagde componenten te verwijderen, moet u ook de volgende "
        "componenten expliciet verwijderen: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Kan de reguliere expressie '%s' niet compileren: %s";
    messages["err_bad_match_arg"] =
        "Interne fout van het installatieprogramma: het argument NULL is opgegeven in plaats van "
        "een tekenreeks (Regexp:match(), regel 31).";
    messages["err_regexp_nomem"] =
        "Tijdens het zoeken met een reguliere expressie had het systeem onvoldoende geheugen.";
    // The function names in this group, getNumSubexpr, matchSub and getMatch, are identifiers from
    // program code. They stay untranslated so that a reported text can be traced by searching for
    // the name.
    messages["err_bad_subexpr"] =
        "Kan de functie getNumSubexpr niet aanroepen: deze functie accepteert alleen reguliere "
        "expressies met subexpressies.";
    messages["err_bad_subexpr2"] =
        "Kan de functie matchSub niet aanroepen: deze functie accepteert alleen reguliere "
        "expressies met subexpressies.";
    // Reports the same shortage of memory as err_regexp_nomem but in other words, so the text on
    // the screen still shows which of the two keys was used.
    messages["err_regexp_nomem2"] =
        "Bij het uitvoeren van een zoekopdracht met een reguliere expressie had het systeem "
        "onvoldoende geheugen.";
    messages["err_bad_submatch"] =
        "Kan de functie getMatch niet aanroepen: deze functie accepteert alleen reguliere "
        "expressies die deelovereenkomsten ondersteunen.";
    // Two texts concern getMatch and differ in cause. err_bad_submatch is about an expression
    // without support for submatches; this one is about asking for subexpressions, and it points
    // to matchSub as the function for that.
    messages["err_badmatch"] =
        "Kan de functie getMatch niet aanroepen: deze functie ondersteunt geen subexpressies. "
        "Voor subexpressies is de functie matchSub nodig.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Kan de RPM-bibliotheek niet initialiseren.";
    // The text breaks only after "ophalen:", where the newline stands; the other joins between
    // literals are invisible to the user. The first line is shared with the rpm and msi variants,
    // and the second tells which source failed, here dpkg-query.
    messages["err_deb_info_brief"] =
        "Kan de informatie over de pakketten die op het systeem zijn geïnstalleerd niet "
        "ophalen:\n"
        "Kan de uitvoer van het hulpprogramma dpkg-query niet lezen.";
    messages["err_deb_info_apt_cache"] =
        "Kan de informatie over het pakket %s niet ophalen uit de apt-opslag.";
    messages["err_rpm_info_brief"] =
        "Kan de informatie over de pakketten die op het systeem zijn geïnstalleerd niet "
        "ophalen:\n"
        "Kan de uitvoer van het hulpprogramma rpm niet lezen.";
    // Ends in a bare colon, with neither blank nor newline. Anything added behind it must bring
    // its own separator, or it will stick to the colon.
    messages["err_rpm_info_full"] =
        "Kan de gedetailleerde informatie over de pakketten die op het systeem zijn "
        "geïnstalleerd niet ophalen:";
    // Differs from err_rpm_info_full_read_done by one verb: "openen" here means that the output of
    // rpm could not be opened, "lezen" there that reading it failed. Keep the two verbs apart,
    // because the rest of the wording is identical.
    messages["err_rpm_info_full_read"] =
        "Kan de gedetailleerde informatie over de pakketten die op het systeem zijn "
        "geïnstalleerd niet ophalen:\n"
        "Kan de uitvoer van het hulpprogramma rpm niet openen.";
    messages["err_rpm_info_full_read_done"] =
        "Kan de gedetailleerde informatie over de pakketten die op het systeem zijn "
        "geïnstalleerd niet ophalen:\n"
        "Kan de uitvoer van het hulpprogramma rpm niet lezen.";
    messages["err_msi_info_brief"] =
        "Kan de informatie over de pakketten die op het systeem zijn geïnstalleerd niet "
        "ophalen:\n"
        "Kan de lijst met geïnstalleerde producten niet ophalen.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Er is een syntaxisfout in de regel '%s':\n"
        "u moet de waarden scheiden met spaties.";
    messages["err_empty_version"] = "Er is geen versie opgegeven. Fout in Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Syntaxisfout in bestand %s:\n"
        "%s";
    // This text and the next two cover successive things that can be wrong with the root of an XML
    // file: there is no root element, the root has the wrong name, or the root lacks its 'id'
    // attribute.
    messages["err_inf3_root"] = "Er is geen XML-hoofdelement gevonden in het bestand %s";
    messages["err_inf3_nonprod"] =
        "Syntaxisfout in bestand %s:\n"
        "het hoofdelement heeft een onjuiste naam.";
    messages["err_inf3_noid"] =
        "Het kenmerk 'id' van het hoofdelement is niet gevonden in het bestand %s";
    messages["err_prod_keypkg"] =
        "De lijst met sleutelpakketten van het product is niet gevonden in het bestand %s";
    messages["err_inf3_norel"] =
        "Er is geen lijst met releaseversies van het product in het bestand %s";
    // In this and the following attribute texts the quoted word is the literal XML attribute name
    // and must not be translated, since the user has to find it in the file. The first gap is the
    // file, the second the place within it. The texts up to err_inf3_upgalw concern a release
    // ("releaseversiekenmerk"), those from err_inf3_vndr to err_inf3_bcfg a build
    // ("buildkenmerk").
    messages["err_inf3_relid"] =
        "Het releaseversiekenmerk 'id' is niet gevonden in bestand %s, bij %s";
    messages["err_inf3_relname"] =
        "Het releaseversiekenmerk 'name' is niet gevonden in bestand %s, bij %s";
    messages["err_inf3_relver"] =
        "Het releaseversiekenmerk 'version' is niet gevonden in bestand %s, bij %s";
    messages["err_inf3_upgalw"] =
        "Het releaseversiekenmerk 'upgrade_allowed_from' is niet gevonden in bestand %s, bij %s";
    messages["err_inf3_vndr"] =
        "Het buildkenmerk 'os_vendor' is niet gevonden in bestand %s, bij %s";
    messages["err_inf3_osname"] =
        "Het buildkenmerk 'os_name' is niet gevonden in bestand %s, bij %s";
    messages["err_inf3_osver"] =
        "Het buildkenmerk 'os_version' is niet gevonden in bestand %s, bij %s";
    messages["err_inf3_osarch"] =
        "Het buildkenmerk 'os_arch' is niet gevonden in bestand %s bij %s";
    messages["err_inf3_bcfg"] = "Het buildkenmerk 'config' is niet gevonden in bestand %s, bij %s";
    messages["err_missing_attr"] = "Het kenmerk %s is niet gevonden.";
    // Distinct from err_inf3_bcfg: here the 'config' attribute is present but empty, there it is
    // absent. This text has no gap, so it does not say which file is meant.
    messages["err_inf_fname"] = "Het buildkenmerk 'config' is leeg.";
    messages["err_config_parse"] =
        "Syntaxisfout in bestand %s:\n"
        "%s";
    messages["err_binf3_build"] = "Het hoofdelement heeft een onjuiste naam in het bestand %s";
    messages["err_binf3_comps"] =
        "De lijst met productcomponenten is niet gevonden in het bestand %s";
    messages["err_binf3_compkey"] = "De lijst met sleutelpakketten van de component %s is leeg.";

    // Components and builds
    messages["err_comp_instalr"] = "De component %s is al geïnstalleerd.";
    messages["err_comp_uninstall_not_supported"] = "De component %s kan niet worden verwijderd.";
    messages["err_comp_notavail"] = "De component %s is niet beschikbaar.";
    // "Uitsluiten" means leaving a component out, while err_comprem_required speaks of removing
    // one ("verwijderen"). The second line, that the component is required, is the same in both.
    messages["err_comp_required"] =
        "Kan de component %s niet uitsluiten:\n"
        "het is een vereiste component.";
    messages["err_comprem_required"] =
        "Kan de component %s niet verwijderen:\n"
        "het is een vereiste component.";
    messages["err_misheaders"] =
        "De configuratiebestanden %s en %s van Vexon Installer bevatten pakketlijsten die niet "
        "overeenkomen.";
    messages["err_mispkg"] =
        "Het pakket %s is in geen enkele pakketopslag gevonden en kan daarom niet worden "
        "geïnstalleerd.";
    // The sentence is symmetric, so the two products can be given in either order without changing
    // its meaning. That is not so for texts that pair a release with a product.
    messages["err_incompatible_products"] =
        "De producten '%s' en '%s' kunnen niet op dezelfde server worden geïnstalleerd.";

    // Downloads and package sources
    messages["err_curl_init"] = "Kan de bibliotheek 'curl' niet initialiseren.";
    messages["err_curl_setup"] = "Kan de bibliotheek 'curl' niet instellen.";
    messages["err_pkg_dwnld"] =
        "Kan het bestand %s niet downloaden:\n"
        "%s";
    messages["err_misfile"] = "Het bestand %s is niet gevonden.";
    // Takes three values in a fixed order: the file, the checksum expected from the configuration
    // file, and the one actually found. With the last two exchanged the text would still look
    // right but would mislead whoever compares them.
    messages["err_mk5check"] =
        "De MD5-checksum van het bestand %s komt niet overeen met de waarde in het "
        "configuratiebestand. Verwacht: %s, werkelijk: %s.";
    messages["err_no_apt"] = "Het hulpprogramma 'apt' is niet gevonden op het systeem.";

    // Installation
    messages["err_downgrade"] =
        "Er is een nieuwere versie van het pakket %s op uw systeem geïnstalleerd.\n"
        "De installatie wordt niet voortgezet.";
    messages["err_unkn_pkgtype"] = "Interne fout in Installer, regel 251: onbekend pakkettype.";
    // The err_rpmtrans texts from here to err_rpmtrans_sig follow the stages of running a
    // transaction: making a pipe, forking, setting the pipe to non-blocking mode, reading from it,
    // and an unhandled signal. The first three say that the transaction cannot be run; the last
    // two say that the error came while it was running.
    messages["err_rpmtrans_pipe"] =
        "Kan geen RPM-transactie uitvoeren.\n"
        "Kan geen pipe maken: %s";
    messages["err_rpmtrans_fork"] =
        "Kan geen RPM-transactie uitvoeren.\n"
        "Kan geen fork-bewerking uitvoeren: %s";
    messages["err_rpmtrans_noblock"] =
        "Kan geen RPM-transactie uitvoeren.\n"
        "Kan een pipe niet in de niet-blokkerende modus zetten:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Er is een fout opgetreden tijdens het uitvoeren van een RPM-transactie:\n"
        "kan niet lezen uit een pipe.";
    messages["err_rpmtrans_sig"] =
        "Er is een fout opgetreden tijdens het uitvoeren van een RPM-transactie:\n"
        "er is een onverwerkt signaal van het systeem ontvangen.";
    messages["err_undef_wmode"] = "Interne fout in main, regel 348: onbekende bedrijfsmodus.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Voer Vexon Installer uit met de optie --show-releases of de opdracht 'list' voor de "
        "lijst met producten en hun nieuwste releases die beschikbaar zijn voor installatie. "
        "Gebruik de optie --show-all-releases of de opdracht 'list-all' voor de lijst met alle "
        "producten en hun releases op de installatiebron.";
    messages["err_no_product_id"] =
        "Er is geen product met kenmerk '%s' aanwezig op de installatiebron.";
    // The release comes first and the product second, as in err_installed_release_not_offered.
    // Exchanged values would still give a fluent sentence, so a mistake here is easy to miss.
    messages["err_no_release_id"] =
        "Er is geen release met kenmerk '%s' van product '%s' aanwezig op de installatiebron.";
    messages["err_rel_nocurrent"] =
        "De momenteel geïnstalleerde versie van het product met kenmerk '%s' is niet meer "
        "beschikbaar op de installatiebron.\n"
        "Voer een upgrade uit naar de volgende beschikbare productversie om software-updates te "
        "ontvangen.";
    messages["err_prod_nocurrent"] = "Het product '%s' is nog niet geïnstalleerd.";
    messages["err_installed_release_not_offered"] =
        "Release %s van het product '%s' is geïnstalleerd, maar deze installatiebron biedt die "
        "release niet aan, en ook geen release die deze kan bijwerken.";

    // Runs and options
    messages["err_no_command"] =
        "Er is geen opdrachtoptie opgegeven.\n"
        "Voer het hulpprogramma Vexon Installer uit met de optie --help-options voor de lijst met "
        "opdrachtopties.";
    // The trailing blank leaves room for a following sentence on the same line. It is easy to lose
    // in an editor, and nothing would fail to compile if it went.
    messages["err_stopped_by_user"] = "De installatie is afgebroken op verzoek van een gebruiker. ";
    messages["err_no_space2"] =
        "Het bestand kan niet worden gedownload, waarschijnlijk door onvoldoende vrije "
        "schijfruimte.\n";
    messages["err_rcfile_open"] = "Kan het configuratiebestand %s van de installer niet lezen.";
    messages["err_unkn_option"] =
        "Er is een onbekende optie opgegeven. Voer Vexon Installer uit met de optie "
        "--help-options om de opties te zien die beschikbaar zijn in de optiegebaseerde interface "
        "die u gebruikt.";
    // Ends in a colon and a newline, so the list of stray arguments starts on a line of its own.
    // It has no gap; the list is to be added behind the text.
    messages["err_unkn_arg"] =
        "Fout bij het verwerken van de opdrachtregel: na de opties mogen geen argumenten meer "
        "staan.\n"
        "De volgende argumenten zijn na de laatste optie gevonden:\n";
    // The gaps have no dashes in front of them, so the values must carry their own, for example
    // "--a" and "--b". In err_opt_conflict the dashes are part of the text instead.
    messages["err_cmd_override"] =
        "Er is een onjuiste combinatie van opties opgegeven.\n"
        "De opties %s en %s kunnen niet samen worden gebruikt.\n"
        "Raadpleeg de helppagina van de installer voor details (voer Vexon Installer uit met de "
        "optie --help-options).";
    // The wrong value comes first and the parameter second: "maybe" for "use_ssl" reads "De
    // onjuiste waarde 'maybe' ... voor de parameter 'use_ssl'". err_param_invalid takes the same
    // pair the other way round. The words 'yes' and 'no' are what the user must type, so they are
    // not translated.
    messages["err_bool_val"] =
        "De onjuiste waarde '%s' is opgegeven voor de parameter '%s'.\n"
        "U kunt alleen de waarden 'yes' of 'no' gebruiken voor deze parameter.";
    messages["err_rc_syntax"] = "Syntaxisfout in het configuratiebestand van Vexon Installer:";
    // This text and the next are warnings, not refusals: they open with "WAARSCHUWING" and end in
    // a colon and a blank, ready for the parameter name. The first concerns an unknown parameter,
    // the second an outdated one that is ignored.
    messages["err_rc_param"] =
        "WAARSCHUWING: Onbekende parameter in het configuratiebestand van Vexon Installer: ";
    messages["err_rc_ignored"] =
        "WAARSCHUWING: Verouderde parameter genegeerd in het configuratiebestand van Vexon "
        "Installer: ";
    // This text and the next two open with the quoted line from the configuration file and close
    // with the required form. For a line "name" the equals sign is missing (err_rc_eqsign); for
    // "name=" the value is missing (err_rc_value); this one names no specific cause.
    messages["err_rc_line"] =
        "'%s'\n"
        "Alle regels moeten de indeling 'parameter_name=parameter_value' hebben.";
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Het isgelijkteken (=) ontbreekt.\n"
        "Alle regels moeten de indeling 'parameter_name=parameter_value' hebben.";
    messages["err_rc_value"] =
        "'%s' - de parameterwaarde ontbreekt.\n"
        "Alle regels moeten de indeling 'parameter_name=parameter_value' hebben.";
    messages["err_src_xmlblist"] =
        "De opties --enable-xml-output en --show-os-list kunnen niet tegelijk worden gebruikt.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Kan de MD5-checksum voor het bestand %s niet berekenen.";
    // This text and the next two name the stage at which one package failed: opening its file,
    // reading its header, or adding it to the RPM transaction. err_rpmtrans_check, after them,
    // concerns the packages together and so has no gap for a name.
    messages["err_pkgopen"] =
        "Kan het pakket %s niet installeren omdat het pakketbestand niet kon worden geopend.";
    messages["err_pkgread_rpmts"] =
        "Kan het pakket %s niet installeren omdat de pakketheader niet kon worden gelezen.";
    messages["err_pkg_instadd"] =
        "Kan het pakket %s niet installeren omdat het pakket niet aan de RPM-transactie kon "
        "worden toegevoegd.";
    messages["err_rpmtrans_check"] =
        "Kan de pakketten niet installeren:\n"
        "Vexon Installer kan de pakketafhankelijkheden niet oplossen.";
    messages["err_pkgread"] = "Kan het pakketbestand %s niet lezen.";
    messages["err_syscache_open"] = "Kan het bestand %s niet openen.";
    messages["err_syscache_read"] = "Kan geen beschrijving van pakketten lezen uit het bestand %s.";
    messages["err_no_cm"] =
        "Interne fout in SourceSysStd, regel 36: het object ComponentManager ontbreekt.";

    // Console
    messages["err_user_lost"] = "U hebt zojuist uw sessie beëindigd door op Ctrl + D te drukken.";

    // Files and directories
    messages["err_mkdir"] = "Kan de map %s niet maken: %s";
    messages["err_empty_comp"] = "Er zijn geen pakketten in de component %s.";
    messages["err_rmfile2"] = "Kan het bestand %s niet verwijderen: %s";
    // The three copy texts separate three causes: the source does not exist, a directory stands
    // where the file was expected, or a file already has the target's name. The second takes the
    // file and then the directory; the third takes the source and then the target.
    messages["err_copy1"] =
        "Kan het bestand %s niet kopiëren omdat een dergelijk bestand niet bestaat.";
    messages["err_copy2"] =
        "Kan het bestand %s niet kopiëren omdat er een map %s bestaat, maar niet het bestand.";
    messages["err_copy3"] =
        "Kan het bestand %s niet naar %s kopiëren omdat er al een bestand met die naam bestaat.";
    // From here to err_filewrite2 a full stop follows the reason, whereas err_mkdir and
    // err_rmfile2 end at the gap. A reason that already ends in a full stop would show two here.
    messages["err_opendir"] = "Kan de map %s niet openen: %s.";
    messages["err_fileread1"] = "Kan het bestand %s niet openen: %s.";
    messages["err_filewrite1"] = "Kan het bestand %s niet openen om te schrijven: %s.";
    messages["err_fileread2"] = "Kan het bestand %s niet lezen: %s.";
    messages["err_filewrite2"] = "Kan niet schrijven naar het bestand %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Interne fout: niet-compatibel type systeemconfigurator.";
    messages["err_yum_no_repos"] =
        "Er zijn geen ingeschakelde Yum-opslagplaatsen. Installatie is niet mogelijk.";
    messages["err_installation_stopped_apt_error"] =
        "Het hulpprogramma 'apt' kan de vereiste pakketten niet installeren.";
    messages["err_noquote_closed"] = "Er is geen afsluitend aanhalingsteken gevonden.";
    messages["err_sysconf_init"] = "Interne fout: functies in onjuiste volgorde aangeroepen.";
    messages["err_download_mkdir"] = "Kan de map %s niet maken.";
    messages["err_chk_exclusive"] =
        "Kan niet controleren of Vexon Installer reeds wordt uitgevoerd.";
    messages["err_component_not_resolved"] =
        "Er is een interne fout opgetreden in Vexon Installer, Component, regel 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Kan het bestand %s niet maken";
    // The lines are broken by hand with \n, so these pieces end in a newline where the other long
    // texts end in a blank. After a change of wording the breaks have to be set again. The options
    // and the .pem path belong to a sample command; the path only stands for the user's own
    // certificate.
    messages["err_ssl_strong_recomended"] =
        "Waarschuwing: Wij raden u aan om via een beveiligde verbinding contact te maken\n"
        "met de webgebaseerde installatiewizard, zodat uw beheerderswachtwoord niet door\n"
        "derden kan worden onderschept. Geef hiervoor de opdracht\n"
        "installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, waarbij /root/my_server_cert.pem het zoekpad is\n"
        "naar het SSL-certificaatbestand dat u gebruikt om verbindingen met Vexon\n"
        "te beveiligen. Dit moet een geldig SSL-certificaat zijn dat is aangeschaft\n"
        "bij een certificeringsinstantie, of een zelfondertekend SSL-certificaat.\n"
        "Als u de beveiligingsrisico's begrijpt en geen beveiligde verbinding wilt\n"
        "gebruiken, geeft u de opdracht installer_file_name --web-interface --without-ssl.\n";
    // The setting comes first and the rejected value second, the reverse of err_bool_val. The text
    // does not say why the value is wrong; the param_ texts below describe such causes.
    messages["err_param_invalid"] =
        "Kan de instelling '%s' niet toepassen vanwege een onjuiste waarde ('%s')";
    // The texts under param_ keys speak only of "the path", "the password" or "the value" and
    // never name the setting, so the user needs another text, such as err_param_invalid, to know
    // which one is meant.
    messages["param_path_not_valid"] = "Het opgegeven zoekpad is niet geldig.";
    messages["param_path_not_full"] =
        "Het opgegeven zoekpad is niet volledig. Geef een volledig zoekpad op.";
    messages["param_path_not_directory"] = "Het opgegeven zoekpad is geen map.";
    messages["param_path_contains_invalid_characters"] =
        "Het opgegeven zoekpad bevat niet-ondersteunde tekens. Alleen tekens uit het Latijnse "
        "alfabet worden ondersteund.";
    messages["param_path_not_exists"] = "Het opgegeven zoekpad bestaat niet.";
    // The gap is the smallest length allowed, and that length itself is accepted: with 8 the
    // password needs at least eight characters. In param_password_too_long the limit is also
    // inclusive, so with 64 a password of 64 characters still fits.
    messages["param_password_too_short"] =
        "Het opgegeven wachtwoord is te kort. Het wachtwoord moet minstens %s tekens lang zijn.";
    messages["param_password_too_long"] =
        "Het opgegeven wachtwoord is te lang. Het wachtwoord mag niet langer zijn dan %s tekens.";
    messages["param_password_contains_invalid_characters"] =
        "Het opgegeven wachtwoord bevat niet-ondersteunde symbolen.";
    messages["param_password_validation_failed"] =
        "Het opgegeven wachtwoord kan om een onbekende reden niet worden gevalideerd.";
    messages["param_value_not_in_list"] = "De waarde moet een van de volgende zijn: %s.";
    messages["param_value_not_integer"] = "De waarde moet een geheel getal zijn.";
    messages["param_value_not_number"] = "De waarde moet een getal zijn.";
    // "Minimaal" and "maximaal" include the limit: with 10 the value 10 is accepted in this text
    // and in the next. A check that refuses the limit itself would contradict the wording.
    messages["param_value_too_small"] = "De waarde moet minimaal %s zijn.";
    messages["param_value_too_large"] = "De waarde mag maximaal %s zijn.";
    messages["param_value_too_short"] = "De waarde moet minimaal %s tekens lang zijn.";
    messages["param_value_too_long"] = "De waarde mag niet langer zijn dan %s tekens.";
    messages["param_value_no_match"] = "De waarde komt niet overeen met het patroon %s.";
    // In this text and the next the gap holds a sample of a valid value, not the value the user
    // entered.
    messages["param_value_not_url"] = "De waarde moet een URL zijn, bijvoorbeeld %s.";
    messages["param_value_not_email"] = "De waarde moet een e-mailadres zijn, bijvoorbeeld %s.";
    // Spells out the rule: at least two parts separated by dots, made of Latin letters, digits and
    // hyphens. "example.com" meets it; "localhost" has one part and does not.
    messages["param_value_not_domain"] =
        "De waarde moet een domeinnaam zijn van minimaal twee delen gescheiden door punten, elk "
        "bestaande uit Latijnse letters, cijfers en koppeltekens, bijvoorbeeld %s.";
    // Needs two samples in this order: first a host name, then an IPv4 address.
    messages["param_value_not_hostname"] =
        "De waarde moet een hostnaam of een IPv4-adres zijn, bijvoorbeeld %s of %s.";
    // Puts the cause in the setting's declaration in the product catalogue, not in what the user
    // typed. It says that the check could not be made, not that the value is wrong.
    messages["param_value_check_failed"] =
        "De waarde kon niet worden gecontroleerd, omdat de instelling verkeerd is gedeclareerd in "
        "de productcatalogus.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Er is een fout opgetreden bij het uitvoeren van de PREP-acties van de installatie (zie "
        "het logbestand voor details). De installatie is teruggedraaid.";
    messages["err_post_actions_failed"] =
        "Er is een fout opgetreden bij het uitvoeren van de POST-acties van de installatie (zie "
        "het logbestand voor details).";
    messages["err_examine_launch_failed"] = "Kan het controlescript '%s' niet starten.";
    // Starts with a newline and a blank, so it sets itself apart from output already on the screen
    // and begins on a fresh line, indented by one.
    messages["err_examine_stopped"] =
        "\n"
        " Los alle problemen op die zijn gevonden en voer Vexon Installer opnieuw uit.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom is niet toegestaan in de niet-interactieve modus. Gebruik de "
        "optie --install-component voor een aangepaste installatie.";
    messages["err_not_root"] = "Vexon Installer moet worden uitgevoerd met root-bevoegdheden.";
    // The option comes first in the sentence and the rule after it. A positive integer excludes
    // zero as well as negative numbers, so 1 is the smallest argument that fits.
    messages["err_retry_arg"] =
        "Onjuist argument voor de optie %s: het moet een positief geheel getal zijn.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Kan de feed van de uitbreidingscatalogus niet verwerken: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Kan een item van de feed van de uitbreidingscatalogus niet verwerken: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Kan de pakketten van de uitbreidingscatalogus niet verzamelen: %s.";
    // Takes the extension, its package and, on a line of its own, the reason.
    // err_ext_package_remove uses the same order, so the two differ only in the verb.
    messages["err_ext_package_install"] =
        "Kan de uitbreiding '%s' niet installeren (pakket: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Kan de uitbreiding '%s' niet verwijderen (pakket: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "De volgende productcomponent(en) zijn niet gevonden: %s. ";
    messages["err_comps_not_found_in_prod"] =
        "De volgende component(en) zijn niet gevonden in het product '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Gebruik de opdracht 'list' om de namen van beschikbare componenten te controleren.";
    // Has four gaps: the requested component, its group, the installed alternative, and the
    // component to remove first. When a is requested from group g while b is installed, the values
    // are a, g, b, b, so the installed alternative is given twice.
    messages["err_comp_switch_not_allowed"] =
        "Het component %s kan niet worden geïnstalleerd: het is een alternatief in de groep %s, en het geïnstalleerde alternatief %s kan er niet door worden vervangen. Verwijder eerst %s.";
    messages["err_cmd_upgrade_no_smth"] =
        "Voor de opdracht 'upgrade' moet de release expliciet worden opgegeven. ";
    messages["err_cmd_upgrade_no_product"] =
        "Voeg eerst aan de opdrachtregel het kenmerk toe van het product waarnaar u een upgrade "
        "wilt uitvoeren, uit de tabel hierboven of uit de uitvoer van de opdracht 'list'.";
    // Describes two complete ways to name a release: the product identifier together with a
    // version, or the release identifier alone. A product identifier or a version by itself is not
    // enough.
    messages["err_cmd_upgrade_no_release"] =
        "Zorg ervoor dat ofwel zowel het productkenmerk als de releaseversie, ofwel het "
        "releasekenmerk op de opdrachtregel staan. Raadpleeg de tabel hierboven of de uitvoer van "
        "de opdracht 'list' voor mogelijke waarden.";
    // The dashes are part of the text, so the option names must come without them: "a" gives
    // '--a', while "--a" would give '----a'. The same holds for err_opt_requires, where the option
    // used comes first and the one it needs second.
    messages["err_opt_conflict"] =
        "De opties '--%s' en '--%s' kunnen niet tegelijk worden gebruikt";
    messages["err_opt_requires"] = "Voor de optie '--%s' moet de optie '--%s' worden opgegeven";
    messages["err_opt_list_requires_exact_release"] =
        "Voor de opties --presets, --components en --options moet een exacte release worden "
        "opgegeven, als releasekenmerk of als productkenmerk en versie";
    messages["err_opt_version_requires_prod_id"] =
        "Er moet een productkenmerk worden opgegeven samen met de versie '%s' om een release op "
        "te geven";
    // The version comes first and the product second, like the release and product in
    // err_no_release_id.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Kan de release met versie '%s' niet vinden in het product '%s'";
    messages["err_opt_no_rel_id"] = "Kan de release met kenmerk '%s' niet vinden";
    messages["err_opt_only_prod_id_selector"] =
        "Voor de opdracht '%s' is alleen de selector voor het productkenmerk toegestaan.";
    messages["err_opt_no_installed_prods"] =
        "Er zijn nog geen producten geïnstalleerd. Gebruik eerst de opdracht 'install' om een "
        "product te installeren.";
    // The required product identifier comes first and the one the user gave second. Exchanged, the
    // text would tell the user to enter the very value that was refused.
    messages["err_opt_panel_only_requires_vexon"] =
        "Voor de optie --panel-only moet de selector voor het productkenmerk '%s' zijn, "
        "opgegeven: '%s'";
    messages["err_opt_need_prod_id"] =
        "Geef een product op dat u wilt wijzigen door de selector voor het productkenmerk aan de "
        "opdrachtregel toe te voegen. De volgende producten zijn momenteel geïnstalleerd: %s.";
    messages["err_opt_unknown_command"] =
        "Onbekende opdracht: %s\n"
        "Gebruik de opdracht 'help' zonder argumenten voor de lijst met beschikbare opdrachten.";
    messages["err_opt_parse_add"] =
        "Run Vexon Installer with the 'help %s -v' options for details on the options available "
        "with this command.";
    // Lists the four kinds of thing a selector can match: product identifier, release identifier,
    // release level and version. The closing blank here and in err_opt_selector_ambigous leaves
    // room for a hint such as err_opt_selector_use_list.
    messages["err_opt_selector_no_match"] =
        "Selector '%s' komt niet overeen met een productkenmerk, releasekenmerk, releaseniveau "
        "of releaseversie. ";
    messages["err_opt_selector_ambigous"] = "Selector '%s' is dubbelzinnig. ";
    messages["err_opt_selector_use_list"] =
        "Gebruik de opdracht 'list' of 'list-all' om bekende items weer te geven.";
    // This text and the next three each report a selection that is too wide and end in a blank.
    // err_opt_selector_only_one, without a gap, can serve as the closing advice for them.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Kan niet meerdere producten tegelijk selecteren: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Kan niet meerdere releasekenmerken tegelijk selecteren: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Kan niet meerdere versies tegelijk selecteren: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Kan releasekenmerk '%s' en versie '%s' niet tegelijk selecteren. ";
    messages["err_opt_selector_only_one"] = "Geef er slechts één op de opdrachtregel op.";
    messages["err_opt_show_options_wo_components"] =
        "De optie --show-options wordt alleen gebruikt met --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "De optie --interactive-uninstall wordt alleen gebruikt met --remove-everything";
    messages["err_prod_ver_already_installed"] =
        "Versie %s van het product '%s' is al geïnstalleerd. Gebruik de opdracht 'update' om het "
        "bij te werken of de opdracht 'add' om extra componenten te installeren.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "er is een onbekende code toegewezen aan de productcomponent.";
    messages["err_binf3_nocomps2"] = "De lijst met productcomponenten is leeg.";
    messages["err_no_inst_types"] =
        "Een installatietype kan alleen worden gekozen voor een product dat nog niet is "
        "geïnstalleerd.";
    messages["err_build_incomp"] =
        "De buildversie die u probeerde te installeren, is niet geschikt voor uw "
        "besturingssysteem.";
    messages["err_srcs_empty"] =
        "Kan geen pakketten ophalen omdat u niet hebt opgegeven waar de pakketten moeten worden "
        "gedownload.";
    messages["err_aptget_update_exec"] = "Kan de cache van apt niet bijwerken.";
    messages["err_debinstall"] =
        "Er is een fout opgetreden bij een poging pakketten te installeren.";
    messages["err_deb_inst_exec"] = "Kan een opdracht voor pakketinstallatie niet uitvoeren.";
    // The gap takes the names of the unfinished packages as one piece of text. The advice is to
    // run the same command again once the cause is removed, with the details to be found in the
    // log.
    messages["err_packages_unfinished"] =
        "Deze pakketten zijn niet volledig geïnstalleerd: %s. De meldingen van het "
        "pakketbeheer staan in het logboek; voer na het verhelpen van de oorzaak "
        "dezelfde opdracht opnieuw uit om ze te voltooien.";
    messages["err_packages_off_target"] =
        "De pakketdatabase toont de taak niet als voltooid: %s.";
    // The directory comes first and the reason second, and the advice to free space there refers
    // back to that directory. A full stop follows the reason.
    messages["err_cut_job_files_unwritable"] =
        "De foutmarkering en het taakrecord kunnen niet worden geschreven in %s: %s. Maak daar ruimte vrij en voer de opdracht opnieuw uit.";
    messages["err_mirror_stopped_answering"] =
        "De mirror %s reageerde niet meer terwijl de pakketten werden gedownload. Zorg dat hij weer reageert en voer de installatie daarna opnieuw uit.";
    // The lock comes first and the process holding it second. The user is given two ways out,
    // waiting for that program or ending it, so the process has to be described well enough to be
    // recognised.
    messages["err_apt_lock_held"] =
        "Een ander programma houdt de vergrendeling %s van apt vast: het proces %s. "
        "Wacht tot het klaar is, of beëindig het, en voer de opdracht daarna opnieuw uit.";
    messages["err_inst_rpms_cmd"] =
        "Kan de opdracht voor de installatie van RPM-pakketten niet voorbereiden.";
    messages["err_inst_rpms_cmd_exec"] =
        "Kan de opdracht voor de installatie van RPM-pakketten niet uitvoeren.";
    messages["err_rpmtrans_failed"] = "De RPM-transactie is mislukt.";
    messages["err_prep_group"] =
        "Kan de gevraagde pakketten niet installeren omdat er problemen zijn met "
        "pakketafhankelijkheden.";
    messages["err_rel_notsupp"] =
        "De releaseversie die u hebt geselecteerd, is niet beschikbaar voor uw besturingssysteem.";
    messages["err_rpmdb_open"] = "Kan de RPM-database niet openen.";
    messages["err_rpmtrans_err"] = "Er zijn fouten opgetreden tijdens de RPM-transactie.";
    messages["err_show_pkglist"] = "Kan geen lijst met pakketten weergeven.";
    messages["err_yum_not_found"] = "Het hulpprogramma Yum is niet geïnstalleerd op uw systeem.";
    messages["err_pkginst_yum"] =
        "Het hulpprogramma Yum kan de vereiste pakketten niet installeren.";
    messages["err_installation_stopped"] = "De installatie wordt niet voortgezet";
    messages["err_prodpkg_read"] = "Kan de informatie over de productpakketten niet lezen.";
    messages["err_passwds_missmatch"] = "De opgegeven wachtwoorden komen niet overeen";
    // The first gap lists the installed components that would be removed too because they need the
    // named ones; the second gives what to add to '--components' to accept that. Both concern the
    // same components, but the second has to be in a form the user can type.
    messages["err_comps_remove_takes_others"] =
        "Het verwijderen zou ook deze geïnstalleerde componenten verwijderen, die de "
        "genoemde nodig hebben: %s. Voeg ze toe aan '--components' om ze ook te verwijderen: "
        "%s.";
    // Here the product comes first and the missing settings second. In
    // err_preset_not_found_in_prod the order is the preset, the product and then the presets on
    // offer, so the two calls cannot share an argument order.
    messages["err_params_not_found_in_prod"] =
        "De volgende instelling(en) zijn niet gevonden in het product '%s': %s. Gebruik de "
        "opdracht 'list' met de opties '--components --options' om de namen van de "
        "instellingen te controleren.";
    messages["err_preset_not_found_in_prod"] =
        "Er is geen voorinstelling '%s' in het product '%s'. Beschikbare voorinstellingen: "
        "%s.";
    // Accepts two forms of source, a URL or an absolute path. "/srv/mirror" is absolute; "mirror"
    // or "./mirror" would depend on the current directory and is refused.
    messages["err_source_not_absolute"] =
        "De installatiebron '%s' is geen URL en geen absoluut pad. Geef '--source' een URL "
        "of het absolute pad naar een lokale kopie van de mirror.";
    messages["err_source_unreachable"] =
        "De productcatalogus kon niet worden gelezen van de installatiebron %s. Controleer "
        "of de bron bereikbaar is, of geef een andere op met '--source'.";
    // The proxy comes first and the HTTP status second; 407 is the standard status by which a
    // proxy asks for authentication. The advice therefore concerns the login at the proxy, not the
    // package source behind it.
    messages["err_proxy_login_refused"] =
        "De proxy %s heeft de aanmelding geweigerd (HTTP-status %s). Controleer de gebruiker en "
        "het wachtwoord van de proxy.";
    // Reports that the match was given up because it took too many steps. That leaves open whether
    // the value fits, unlike param_value_no_match, which says that it does not.
    messages["err_regexp_too_complex"] =
        "De waarde kon niet worden gecontroleerd: de reguliere expressie heeft er te veel "
        "stappen voor nodig.";
    // The refused name comes first and the directory that must hold the files second. The text
    // gives two rules: the file must lie in that directory, which a name such as "../x" would not,
    // and its name must hold no control characters.
    messages["err_unsafe_file_name"] =
        "De pakketbron gaf de bestandsnaam %s, die niet is toegestaan: bestanden van de bron "
        "moeten in de map %s staan en hun namen mogen geen stuurtekens bevatten.";
    // Gives a reason where err_comp_uninstall_not_supported only states the fact: the product's
    // catalogue keeps the component for as long as the product is installed. It has no gap, so it
    // does not name the component. The next text puts the cause in a build file instead and names
    // that file.
    messages["err_comp_uninstall_kept"] = "De catalogus van het product houdt dit onderdeel geïnstalleerd zolang het product geïnstalleerd is.";
    messages["err_comp_uninstall_build_kept"] = "Het buildbestand %s staat niet toe dat geïnstalleerde onderdelen worden verwijderd.";
    // States as a fact that the download directory is full and names it, whereas err_no_space2
    // calls lack of space only probable and names no place.
    messages["err_download_folder_full"] = "De map %s, waarin de pakketbestanden worden gedownload, heeft geen ruimte meer. Maak daar ruimte vrij en voer de installatie daarna opnieuw uit.";
}
