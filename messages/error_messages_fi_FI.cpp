/*
 * Loads the Finnish wording of failures and rejected values into a map the caller owns, one
 * assignment per key, and returns nothing. The assignments share no state and depend on no earlier
 * one, so their order has no effect as long as the keys stay distinct. Finished texts go in as
 * they stand; those with "%s" are templates whose number and order of slots form a contract with
 * the code that fills them. Some entries are fragments, with a blank or line break at one end,
 * meant to be joined to other text. The keys are plain strings, so a misspelt one still compiles
 * and simply adds another entry.
 */
#include "messages/MessageSets.h"

// Finnish error messages: the texts of failures and of rejected setting
// values. "%s" takes the caller's arguments in the order of the English
// text; a text that ends in a blank, a colon or a line break is completed by
// its caller.
void fill_error_messages_fi_FI(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "Et määrittänyt komponentin nimeä komponentin kuvauksessa.";
    messages["err_no_debpartver"] = "Tapahtui sisäinen virhe DebVersion:issa, rivi <line number>";

    // External commands
    messages["err_exec_cmd"] = " Koko komento oli: %s";
    // Quoted pieces that follow one another are joined by the language with nothing between them.
    // A blank or "\n" at a join must therefore be written inside one of the pieces, or two words
    // run together.
    messages["err_exec_pipefail"] =
        "Prosessien välisen sisäisen tiedonsiirron putkien luonti epäonnistui.";
    // Starting a program takes two steps on Unix, and each has its own text: fork() creates the
    // process, exec() loads the program into it. The wording tells the reader which step failed,
    // so the two texts must not be swapped.
    messages["err_exec_forkfail"] =
        "Ulkoisen komennon suoritus epäonnistui: fork() -toiminto epäonnistui.";
    messages["err_exec_execfail"] =
        "Ulkoisen komennon suoritus epäonnistui: exec() -toiminto epäonnistui.";
    // The signal is not named here: the text has no slot, so an argument passed with it would have
    // nowhere to go.
    messages["err_exec_signal"] =
        "Suoritettu prosessi lopetettiin, koska järjestelmältä vastaanotettiin käsittelemätön "
        "signaali.";
    messages["err_exec_cmd_not_found"] =
        "Ulkoisen komennon %s suoritus epäonnistui: komentoa ei löydy.";
    // The command comes first, then its exit status. With "rpm" and "1" the text reads: Ulkoinen
    // komento 'rpm' päättyi nollasta poikkeavaan tilaan 1.
    messages["err_exec_non_zero"] = "Ulkoinen komento '%s' päättyi nollasta poikkeavaan tilaan %s.";
    messages["err_empty_output"] = "Apuohjelmalta %s ei vastaanotettu tietoja.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Tiedoston <file name> lukitus ei onnistu järjestelmävirheen vuoksi.";
    messages["err_lock_locked"] = "Vexon Installer on jo käynnissä.";
    // Two slots: the file, then the system's reason. The reason closes the sentence without a full
    // stop, so whatever punctuation it carries is what the user sees.
    messages["err_lock_file"] = "Tiedoston %s lukitus epäonnistui järjestelmävirheen vuoksi: %s";
    // One slot, unlike err_unlock_failed below, which reports the same failure with a reason as
    // well. The two keys cannot stand in for each other without changing the arguments.
    messages["err_lock_shutdown"] = "Tiedoston %s lukitusta ei voida poistaa";
    messages["err_bad_semnum"] =
        "Tiedoston lukitusyrityksen aikana tapahtui virhe. Virhe Lock:issa, rivi ..";
    messages["err_lock_failed"] = "Tiedostoa %s ei voida lukita: %s";
    messages["err_unlock_failed"] = "Tiedoston %s lukitusta ei voida poistaa: %s";
    messages["err_lock_test"] = "Ei voida tarkistaa, onko tiedosto %s lukittu: %s";

    // Numbers
    messages["err_non_digit"] = "Virheellinen numeromuoto.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Vexon Installer -ohjelman määritystiedostossa on virhe.";
    messages["err_basepkg_noread"] = "Sisäinen virhe: Package-luokka ei tue readInfo() -metodia";
    messages["err_cache_pkgvers"] = "Paketin kuvauksesta puuttuu versionumero.";
    // The text demands a colon as the second character of an entry, so an entry begins with a
    // one-character tag: "X:value" fits this form, "Xvalue" does not. The word "semicolon" occurs
    // in the key alone.
    messages["err_cache_semicolon"] =
        "Virheellinen merkintä paketin kuvauksessa: toinen merkki ei ole kaksoispiste.";
    // The line break belongs to the message: the first line names the problem and the second gives
    // the cause. Several two-line texts below are built the same way.
    messages["err_cache_shortline"] =
        "Virheellinen paketin kuvaus:\n"
        "yksi riveistä on liian lyhyt ollakseen kuvaus.";
    messages["err_cache_multitag"] = "Paketin kuvauksessa on päällekkäisiä merkintöjä.";
    messages["err_cache_descend"] = "Virheellinen paketin kuvaus.";
    messages["err_cache_unexpend"] = "Tiedosto on epätäydellinen";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Uuden Vexon Installer -ohjelmatiedoston MD5-summaa ei voida ladata.";
    // The slot is the version that was downloaded. The complaint is that it does not suit the
    // chosen product, not that the download failed.
    messages["err_selfupg_avail_ver_too_low"] =
        "Ladattu versio %s ei sovellu valitsemasi tuotteen asennukseen.";
    messages["err_unable_to_satisfy_version"] =
        "Vaadittua versiota '%s' ei löytynyt palvelimelta.\n"
        "Syynä voi olla asennuslähteen määritysvirhe.";
    // The trailing blank after the colon is part of the text: it separates the reason that is
    // appended to it. Trimming it would glue the two together.
    messages["err_self_upgrade_failed"] =
        "Vexon Installer -ohjelman vaadittua versiota ei voida hankkia: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Valittuja komponentteja ei voida asentaa pakettien riippuvuusongelmien vuoksi.";
    // Word for word the same as err_deps_nochance above. They remain separate keys, so a change of
    // wording has to be made in both to keep them alike.
    messages["err_bad_deps"] =
        "Valittuja komponentteja ei voida asentaa pakettien riippuvuusongelmien vuoksi.";
    messages["err_deps_badpkg"] =
        "Asennusta ei voida jatkaa, ennen kuin paketti %s on poistettu järjestelmästä.";
    // The double quotes around the name are escaped because they stand inside a C++ string. Where
    // other texts use single quotes, no escape is needed.
    messages["err_deps_resolve_build"] = "Pakettia \"%s\" ei voida asentaa.";
    // The missing dependency comes first, the package that needs it second. With "libA" and "B"
    // the user reads that dependency "libA", required by package "B", could not be resolved.
    // Swapped arguments would still give a fluent sentence, but blame the wrong package.
    messages["err_deps_install_build"] =
        "Riippuvuutta \"%s\", jota\n"
        " \"%s\" -paketti edellyttää, ei voitu ratkaista.";
    messages["err_deps_conflict"] =
        "Seuraavien komponenttien asennus- tai poistopyynnöt ovat ristiriidassa keskenään: ";
    // Removing some of the requested components requires removing others too, and the user has to
    // ask for those explicitly. Their names follow the closing colon and blank.
    messages["err_deps_deny_implicit_remove"] =
        "Jotta voit poistaa osan pyydetyistä komponenteista, sinun on poistettava myös seuraavat "
        "komponentit erikseen: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Tavallista lauseketta '%s' ei voida koota: %s";
    messages["err_bad_match_arg"] =
        "Asennusohjelman sisäinen virhe: TYHJÄ-argumentti on määritetty tekstimerkkijonon sijaan "
        "(Regexp:match(), rivi 31).";
    messages["err_regexp_nomem"] =
        "Järjestelmän muisti loppui säännöllistä lauseketta käyttävän haun aikana.";
    // This text and the next differ only in the function they name, getNumSubexpr or matchSub.
    // Function names stay untranslated so that they can be matched with the code.
    messages["err_bad_subexpr"] =
        "getNumSubexpr-toiminnon kutsu epäonnistui: tämä toiminto hyväksyy vain säännöllisiä "
        "lausekkeita, jotka sisältävät alilausekkeita.";
    messages["err_bad_subexpr2"] =
        "matchSub-toiminnon kutsu epäonnistui: tämä toiminto hyväksyy vain säännöllisiä "
        "lausekkeita, jotka sisältävät alilausekkeita.";
    messages["err_regexp_nomem2"] =
        "Järjestelmän muisti loppui suoritettaessa säännöllistä lauseketta käyttävää hakua.";
    messages["err_bad_submatch"] =
        "getMatch-toiminnon kutsu epäonnistui: tämä toiminto hyväksyy vain säännöllisiä "
        "lausekkeita, jotka tukevat osavastaavuuksia.";
    // Differs from err_bad_submatch above in the remedy: here the expression has subexpressions,
    // and the reader is sent to matchSub instead of getMatch.
    messages["err_badmatch"] =
        "getMatch-toiminnon kutsu epäonnistui: tämä toiminto ei tue alilausekkeita. "
        "Alilausekkeet edellyttävät matchSub-toiminnon käyttöä.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "RPM-kirjaston alustus epäonnistui.";
    // The first line is shared with the rpm and msi variants below; the second line says which
    // tool or list could not be read. A change to the shared sentence should be made in each of
    // them.
    messages["err_deb_info_brief"] =
        "Järjestelmään asennettujen pakettien tietoja ei voida hakea:\n"
        "dpkg-query -apuohjelman tulosteen luku epäonnistui.";
    messages["err_deb_info_apt_cache"] = "Paketin %s tietojen haku apt-säilöstä epäonnistui.";
    messages["err_rpm_info_brief"] =
        "Järjestelmään asennettujen pakettien tietoja ei voida hakea:\n"
        "rpm-apuohjelman tulosteen luku epäonnistui.";
    // Ends in a colon with no blank or line break after it, so the text that completes it must
    // bring its own separator. The two variants that follow carry their cause with them instead.
    messages["err_rpm_info_full"] =
        "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voida hakea:";
    // Opening the output of rpm failed, whereas the next text covers a failure while reading it.
    // They differ in one word, "avaaminen" against "luku".
    messages["err_rpm_info_full_read"] =
        "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voida hakea:\n"
        "rpm-apuohjelman tulosteen avaaminen epäonnistui.";
    messages["err_rpm_info_full_read_done"] =
        "Järjestelmään asennettujen pakettien yksityiskohtaisia tietoja ei voida hakea:\n"
        "rpm-apuohjelman tulosteen luku epäonnistui.";
    messages["err_msi_info_brief"] =
        "Järjestelmään asennettujen pakettien tietoja ei voida hakea:\n"
        "asennettujen tuotteiden luettelon haku epäonnistui.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Rivillä '%s' on syntaksivirhe:\n"
        "arvot on erotettava välilyönneillä.";
    messages["err_empty_version"] = "Versiota ei ole määritetty. Virhe Version:issa.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Syntaksivirhe tiedostossa %s:\n"
        "%s";
    messages["err_inf3_root"] = "Tiedostosta %s ei löytynyt XML-juurielementtiä";
    // Same heading as a parse error, but the cause is fixed text: the root element has the wrong
    // name. One slot, the file, is therefore enough.
    messages["err_inf3_nonprod"] =
        "Syntaksivirhe tiedostossa %s:\n"
        "juurielementin nimi on virheellinen.";
    messages["err_inf3_noid"] = "Juurielementin määritettä 'id' ei löytynyt tiedostosta %s";
    messages["err_prod_keypkg"] = "Tuotteen avainpakettien luetteloa ei löytynyt tiedostosta %s";
    messages["err_inf3_norel"] = "Tiedostossa %s ei ole tuotteen julkaisuversioiden luetteloa";
    // First of a run of texts with the same two slots: the file, then the place within it. With
    // "a.xml" and "row 7" it ends: tiedostosta a.xml, kohdasta row 7. The attribute name in single
    // quotes is what the reader must look for in the XML, so it stays untranslated.
    messages["err_inf3_relid"] =
        "Julkaisuversion määritettä 'id' ei löytynyt tiedostosta %s, kohdasta %s";
    messages["err_inf3_relname"] =
        "Julkaisuversion määritettä 'name' ei löytynyt tiedostosta %s, kohdasta %s";
    messages["err_inf3_relver"] =
        "Julkaisuversion määritettä 'version' ei löytynyt tiedostosta %s, kohdasta %s";
    messages["err_inf3_upgalw"] =
        "Julkaisuversion määritettä 'upgrade_allowed_from' ei löytynyt tiedostosta %s, kohdasta %s";
    // From here the missing attribute belongs to a build ("koontiversio") rather than to a release
    // ("julkaisuversio"). The slots stay the same, file and place, so the change of noun is what
    // tells the reader which element to inspect.
    messages["err_inf3_vndr"] =
        "Koontiversion määritettä 'os_vendor' ei löytynyt tiedostosta %s, kohdasta %s";
    messages["err_inf3_osname"] =
        "Koontiversion määritettä 'os_name' ei löytynyt tiedostosta %s, kohdasta %s";
    messages["err_inf3_osver"] =
        "Koontiversion määritettä 'os_version' ei löytynyt tiedostosta %s, kohdasta %s";
    messages["err_inf3_osarch"] =
        "Koontiversion määritettä 'os_arch' ei löytynyt tiedostosta %s, kohdasta %s";
    messages["err_inf3_bcfg"] =
        "Koontiversion määritettä 'config' ei löytynyt tiedostosta %s, kohdasta %s";
    // The attribute name is itself a slot here, and no file is given. The reader learns what is
    // missing but not where.
    messages["err_missing_attr"] = "Määritettä %s ei löytynyt.";
    // Covers a 'config' attribute that is present but empty; err_inf3_bcfg above covers one that
    // is absent.
    messages["err_inf_fname"] = "Koontiversion määrite 'config' on tyhjä.";
    // Two slots: the file, then the parser's detail on a line of its own. The detail is the last
    // thing in the text, so it may run over several lines without breaking a sentence.
    messages["err_config_parse"] =
        "Syntaksivirhe tiedostossa %s:\n"
        "%s";
    messages["err_binf3_build"] = "Juurielementin nimi on virheellinen tiedostossa %s";
    messages["err_binf3_comps"] = "Tuotteen komponenttiluetteloa ei löytynyt tiedostosta %s";
    // The slot takes a component, not a file as in the two texts before it.
    messages["err_binf3_compkey"] = "Komponentin %s avainpakettien luettelo on tyhjä.";

    // Components and builds
    messages["err_comp_instalr"] = "Komponentti %s on jo asennettu.";
    messages["err_comp_uninstall_not_supported"] = "Komponenttia %s ei voida poistaa.";
    messages["err_comp_notavail"] = "Komponentti %s ei ole käytettävissä.";
    // Concerns leaving a required component out of an installation; the next text concerns
    // removing one. The second line is the same in both, so the first must say which request was
    // refused.
    messages["err_comp_required"] =
        "Komponenttia %s ei voida jättää pois:\n"
        "se on pakollinen komponentti.";
    messages["err_comprem_required"] =
        "Komponenttia %s ei voida poistaa:\n"
        "se on pakollinen komponentti.";
    // Two configuration files disagree about their package lists. The sentence treats them alike,
    // so their order does not affect its meaning.
    messages["err_misheaders"] =
        "Vexon Installer -ohjelman määritystiedostot %s ja %s sisältävät toisistaan poikkeavat "
        "pakettiluettelot.";
    messages["err_mispkg"] =
        "Pakettia %s ei löytynyt mistään pakettisäilöstä, joten sitä ei voida asentaa.";
    messages["err_incompatible_products"] =
        "Tuotteita '%s' ja '%s' ei voida asentaa samalle palvelimelle.";

    // Downloads and package sources
    messages["err_curl_init"] = "'curl'-kirjaston alustus epäonnistui.";
    messages["err_curl_setup"] = "'curl'-kirjaston määritys epäonnistui.";
    // The file goes into the first line and the reason for the failed download stands alone on the
    // second, so a long reason stays readable.
    messages["err_pkg_dwnld"] =
        "Tiedoston %s lataus epäonnistui:\n"
        "%s";
    messages["err_misfile"] = "Tiedostoa %s ei löytynyt.";
    // Three slots: file, expected sum, actual sum. The expected value is the one from the
    // configuration file. Swapping the last two gives a correct-looking sentence that points the
    // reader at the wrong side.
    messages["err_mk5check"] =
        "Tiedoston %s MD5-tarkistussumma ei vastaa määritystiedostossa määritettyä arvoa. "
        "Odotettu: %s, todellinen: %s.";
    messages["err_no_apt"] = "'apt'-apuohjelmaa ei löytynyt järjestelmästä.";

    // Installation
    messages["err_downgrade"] =
        "Järjestelmääsi on asennettu paketin %s uudempi versio.\n"
        "Asennus ei jatku.";
    messages["err_unkn_pkgtype"] =
        "Sisäinen virhe Installer:issa, rivi 251: tuntematon pakettityyppi.";
    // The three texts with a slot here end in the system's reason, for pipe creation, fork and the
    // switch to non-blocking mode in turn. The first line they share says that the transaction
    // could not be run.
    messages["err_rpmtrans_pipe"] =
        "RPM-tapahtumaa ei voida suorittaa.\n"
        "Putken luonti epäonnistui: %s";
    messages["err_rpmtrans_fork"] =
        "RPM-tapahtumaa ei voida suorittaa.\n"
        "Fork-toiminnon suoritus epäonnistui: %s";
    messages["err_rpmtrans_noblock"] =
        "RPM-tapahtumaa ei voida suorittaa.\n"
        "Putken vaihto estottomaan tilaan epäonnistui:\n"
        "%s";
    // Here the transaction was already running, so the first line differs from the three before
    // it: an error occurred during the run, not before it. There is no slot for a reason.
    messages["err_rpmtrans_read"] =
        "RPM-tapahtuman suorituksen aikana tapahtui virhe:\n"
        "putkesta lukeminen epäonnistui.";
    messages["err_rpmtrans_sig"] =
        "RPM-tapahtuman suorituksen aikana tapahtui virhe:\n"
        "järjestelmältä vastaanotettiin käsittelemätön signaali.";
    messages["err_undef_wmode"] = "Sisäinen virhe main:ssa, rivi 348: tuntematon toimintatila.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Suorita Vexon Installer -ohjelma --show-releases -valinnalla tai 'list'-komennolla, niin "
        "saat luettelon tuotteista ja niiden uusimmista asennettavissa olevista julkaisuista. "
        "Käytä --show-all-releases -valintaa tai 'list-all'-komentoa, niin saat luettelon "
        "kaikista asennuslähteen tuotteista ja niiden julkaisuista.";
    messages["err_no_product_id"] = "Asennuslähteessä ei ole tuotetta, jonka tunnus on '%s'.";
    // Release first, product second. With "R1" and "P1" the text says that the source has no
    // release 'R1' for product 'P1'. The Finnish word order depends on this sequence.
    messages["err_no_release_id"] =
        "Asennuslähteessä ei ole julkaisua, jonka tunnus on '%s', tuotteelle '%s'.";
    // The installed release is gone from the source, and the product can get updates again once it
    // is upgraded to the next release on offer. The slot is the product identifier.
    messages["err_rel_nocurrent"] =
        "Tuotteen, jonka tunnus on '%s', tällä hetkellä asennettu versio ei ole enää saatavilla "
        "asennuslähteestä.\n"
        "Päivitä tuote seuraavaan saatavilla olevaan versioon, jotta saat ohjelmistopäivityksiä.";
    messages["err_prod_nocurrent"] = "Tuotetta '%s' ei ole vielä asennettu.";
    // Used where the source offers neither the installed version nor one that can upgrade it,
    // which is a stronger statement than err_rel_nocurrent above. Version first, product second.
    messages["err_installed_release_not_offered"] =
        "Versio %s tuotteesta '%s' on asennettu, mutta tämä asennuslähde ei tarjoa sitä eikä "
        "versiota, joka voi päivittää sen.";

    // Runs and options
    messages["err_no_command"] =
        "Komentovalintaa ei määritetty.\n"
        "Saat luettelon komentovalinnoista suorittamalla Vexon Installer -ohjelman "
        "--help-options -valinnalla.";
    // The blank after the full stop lets another sentence follow directly.
    messages["err_stopped_by_user"] = "Asennus pysäytettiin käyttäjän pyynnöstä. ";
    // Lack of disk space is given as the likely cause ("luultavasti"), not as a certain one. The
    // text ends its own line, so what is printed next starts on a new one.
    messages["err_no_space2"] =
        "Tiedostoa ei voitu ladata, luultavasti koska levyllä ei ole riittävästi vapaata tilaa.\n";
    messages["err_rcfile_open"] = "Asennusohjelman määritystiedostoa %s ei voi lukea.";
    // The blank between "--help-options" and "-valinnalla" is deliberate: Finnish joins a noun to
    // a foreign term with a hyphen, and the blank keeps that hyphen from reading as part of the
    // option. The second piece starts with the hyphen, so the blank has to end the first.
    messages["err_unkn_option"] =
        "Määritettiin tuntematon valinta. Suorita Vexon Installer -ohjelma --help-options "
        "-valinnalla, niin näet käyttämäsi valintapohjaisen liittymän käytettävissä olevat "
        "valinnat.";
    // Ends in a line break so that the surplus arguments can be listed below the sentence.
    messages["err_unkn_arg"] =
        "Komentorivin jäsennysvirhe: valintojen jälkeen ei saa olla enempää argumentteja.\n"
        "Viimeisen valinnan jälkeen löytyivät seuraavat argumentit:\n";
    messages["err_cmd_override"] =
        "Määritettiin virheellinen valintojen yhdistelmä.\n"
        "Valintoja %s ja %s ei voi käyttää yhdessä.\n"
        "Lisätietoja on asennusohjelman ohjesivulla (suorita Vexon Installer -ohjelma "
        "--help-options -valinnalla).";
    // The rejected value comes first and the parameter second, the reverse of err_param_invalid
    // further down. The words 'yes' and 'no' are the values the user must type, so they are not
    // translated.
    messages["err_bool_val"] =
        "Virheellinen arvo '%s' määritettiin parametrille '%s'.\n"
        "Tällä parametrilla voi käyttää vain arvoja 'yes' tai 'no'.";
    // Closes with a bare colon, while the two warnings after it end in a colon and a blank. Text
    // added to this one must start with its own separator.
    messages["err_rc_syntax"] = "Syntaksivirhe Vexon Installer -ohjelman määritystiedostossa:";
    messages["err_rc_param"] =
        "VAROITUS: Tuntematon parametri Vexon Installer -ohjelman määritystiedostossa: ";
    messages["err_rc_ignored"] =
        "VAROITUS: Vanhentunut parametri ohitettiin Vexon Installer -ohjelman "
        "määritystiedostossa: ";
    // The offending line is quoted first, then the required form. The pattern
    // 'parameter_name=parameter_value' is left in English in this text and the next two, so that
    // they show one identical form.
    messages["err_rc_line"] =
        "'%s'\n"
        "Kaikkien rivien on oltava muotoa 'parameter_name=parameter_value'.";
    // For a line with no equals sign at all, such as "timeout".
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Yhtäläisyysmerkki (=) puuttuu.\n"
        "Kaikkien rivien on oltava muotoa 'parameter_name=parameter_value'.";
    // For a line that has the sign but nothing after it, such as "timeout=". The slot is followed
    // by the explanation on the same line.
    messages["err_rc_value"] =
        "'%s' - parametrin arvo puuttuu.\n"
        "Kaikkien rivien on oltava muotoa 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Valintoja --enable-xml-output ja --show-os-list ei voi käyttää samanaikaisesti.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Tiedoston %s MD5-tarkistussummaa ei voida laskea.";
    // This text and the next two open with the same words and name three stages of one job:
    // opening the package file, reading its header, adding it to the RPM transaction. The ending
    // alone shows how far the work got.
    messages["err_pkgopen"] =
        "Pakettia %s ei voida asentaa, koska paketin tiedoston avaaminen epäonnistui.";
    messages["err_pkgread_rpmts"] =
        "Pakettia %s ei voida asentaa, koska paketin otsikon lukeminen epäonnistui.";
    messages["err_pkg_instadd"] =
        "Pakettia %s ei voida asentaa, koska paketin lisääminen RPM-tapahtumaan epäonnistui.";
    messages["err_rpmtrans_check"] =
        "Pakettien asennus epäonnistui:\n"
        "Vexon Installer ei pystynyt ratkaisemaan pakettien riippuvuuksia.";
    // The slot opens the sentence and the Finnish noun is attached by " -", as with option names.
    // The name itself therefore needs no case ending.
    messages["err_pkgread"] = "%s -paketin tiedoston luku epäonnistui.";
    messages["err_syscache_open"] = "Tiedoston %s avaaminen epäonnistui.";
    messages["err_syscache_read"] = "Pakettien kuvauksen luku tiedostosta %s epäonnistui.";
    messages["err_no_cm"] =
        "Sisäinen virhe SourceSysStd:ssä, rivi 36: ComponentManager-objekti puuttuu.";

    // Console
    messages["err_user_lost"] = "Lopetit juuri istuntosi painamalla Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Hakemiston %s luonti epäonnistui: %s";
    messages["err_empty_comp"] = "Komponentissa %s ei ole paketteja.";
    // File first, reason second, with no full stop after the reason.
    messages["err_rmfile2"] = "Tiedostoa %s ei voida poistaa: %s";
    messages["err_copy1"] = "Tiedostoa %s ei voida kopioida, koska sellaista tiedostoa ei ole.";
    // The second slot is the directory found where a file was expected. In err_copy3 below, the
    // second slot is instead the target that already holds a file of the same name.
    messages["err_copy2"] =
        "Tiedostoa %s ei voida kopioida, koska tiedoston sijaan on olemassa hakemisto %s.";
    messages["err_copy3"] =
        "Tiedostoa %s ei voida kopioida kohteeseen %s, koska samanniminen tiedosto on jo olemassa.";
    // This text and the four after it put a full stop behind the reason, so a reason that brings
    // its own would show two. The two texts for one file differ by stage: first opening, then
    // reading or writing.
    messages["err_opendir"] = "Hakemiston %s avaaminen epäonnistui: %s.";
    messages["err_fileread1"] = "Tiedoston %s avaaminen epäonnistui: %s.";
    messages["err_filewrite1"] = "Tiedoston %s avaaminen kirjoittamista varten epäonnistui: %s.";
    messages["err_fileread2"] = "Tiedoston %s luku epäonnistui: %s.";
    messages["err_filewrite2"] = "Tiedostoon %s kirjoittaminen epäonnistui: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] =
        "Sisäinen virhe: yhteensopimaton järjestelmän määrittäjän tyyppi.";
    messages["err_yum_no_repos"] =
        "Käytössä olevia Yum-säilöjä ei ole. Asennus ei ole mahdollista.";
    // Ends in a colon without a blank; the message from apt-get has to be set off by whatever
    // joins the two.
    messages["err_installation_stopped_apt_error"] = "apt-get epäonnistui seuraavalla viestillä:";
    messages["err_noquote_closed"] = "Sulkevaa lainausmerkkiä ei löytynyt.";
    messages["err_sysconf_init"] =
        "Sisäinen virhe: kutsuttujen toimintojen virheellinen järjestys.";
    // The same failure as err_mkdir, but without a slot for the reason.
    messages["err_download_mkdir"] = "Hakemistoa %s ei voida luoda.";
    messages["err_chk_exclusive"] =
        "Sen tarkistus, onko Vexon Installer jo käynnissä, epäonnistui.";
    messages["err_component_not_resolved"] =
        "Vexon Installer -ohjelmassa tapahtui sisäinen virhe, Component, rivi 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Tiedostoa %s ei voida luoda";
    // The lines are wrapped by hand with "\n", so a change of wording means wrapping them again.
    // The first sample command is split between --ssl-cert and its path and continues on the next
    // line. The command words and options must stay as they are typed, and the last break ends the
    // paragraph for whatever follows.
    messages["err_ssl_strong_recomended"] =
        "Varoitus: suosittelemme, että muodostat yhteyden verkkopohjaiseen ohjattuun\n"
        "asennukseen suojatun yhteyden kautta, jotta kolmas osapuoli ei voi\n"
        "siepata järjestelmänvalvojan salasanaasi. Tee tämä antamalla\n"
        "komento installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, jossa /root/my_server_cert.pem on polku\n"
        "SSL-varmennetiedostoon, jolla suojaat yhteydet\n"
        "Vexoniin. Varmenteen on oltava joko varmentajalta ostettu\n"
        "kelvollinen SSL-varmenne tai itse allekirjoitettu SSL-varmenne.\n"
        "Jos ymmärrät tietoturvariskit etkä halua käyttää suojattua\n"
        "yhteyttä, anna komento installer_file_name --web-interface --without-ssl.\n";
    // Setting first, rejected value second, the value in brackets. With "port" and "abc" it reads:
    // Asetusta 'port' ei voida ottaa käyttöön virheellisen arvon ('abc') vuoksi.
    messages["err_param_invalid"] =
        "Asetusta '%s' ei voida ottaa käyttöön virheellisen arvon ('%s') vuoksi";
    // From here on the "param_" texts explain why a value was refused. None of them names the
    // setting, so the reader has to learn from the context which one is meant.
    messages["param_path_not_valid"] = "Määritetty polku ei kelpaa.";
    messages["param_path_not_full"] =
        "Määritetty polku ei ole täydellinen. Määritä täydellinen polku.";
    messages["param_path_not_directory"] = "Määritetty polku ei ole hakemisto.";
    messages["param_path_contains_invalid_characters"] =
        "Määritetty polku sisältää merkkejä, joita ei tueta. Vain latinalaisten aakkosten merkit "
        "ovat tuettuja.";
    messages["param_path_not_exists"] = "Määritettyä polkua ei ole olemassa.";
    // The slot is the lowest allowed length and the wording includes it: with "8", a password of 8
    // characters is long enough and one of 7 is not. The next text includes its upper limit in the
    // same way.
    messages["param_password_too_short"] =
        "Määritetty salasana on liian lyhyt. Salasanassa on oltava vähintään %s merkkiä.";
    messages["param_password_too_long"] =
        "Määritetty salasana on liian pitkä. Salasanassa saa olla enintään %s merkkiä.";
    messages["param_password_contains_invalid_characters"] =
        "Määritetty salasana sisältää symboleja, joita ei tueta.";
    messages["param_password_validation_failed"] =
        "Määritettyä salasanaa ei voitu vahvistaa tuntemattomasta syystä.";
    // One slot for the whole list: the permitted values have to arrive already joined, for example
    // as "a, b, c".
    messages["param_value_not_in_list"] = "Arvon on oltava jokin seuraavista: %s.";
    messages["param_value_not_integer"] = "Arvon on oltava kokonaisluku.";
    messages["param_value_not_number"] = "Arvon on oltava luku.";
    // Bounds on the number itself; the later pair ending in "short" and "long" bounds the length
    // in characters. With a limit of 5, the value 12 passes here but has just 2 characters there.
    // The limits count as allowed in both pairs.
    messages["param_value_too_small"] = "Arvon on oltava vähintään %s.";
    messages["param_value_too_large"] = "Arvo saa olla enintään %s.";
    messages["param_value_too_short"] = "Arvon on oltava vähintään %s merkkiä pitkä.";
    messages["param_value_too_long"] = "Arvo saa olla enintään %s merkkiä pitkä.";
    messages["param_value_no_match"] = "Arvo ei vastaa mallia %s.";
    // The slot here, and in the texts for e-mail, domain and host names below, holds a sample of a
    // valid value, not the one that was refused.
    messages["param_value_not_url"] = "Arvon on oltava URL-osoite, esimerkiksi %s.";
    messages["param_value_not_email"] = "Arvon on oltava sähköpostiosoite, esimerkiksi %s.";
    // Asks for at least two parts separated by dots, built from Latin letters, digits and hyphens.
    // A single word such as "localhost" does not meet this, though it fits the host name text that
    // follows.
    messages["param_value_not_domain"] =
        "Arvon on oltava verkkotunnus, jossa on vähintään kaksi pisteillä erotettua osaa, joista "
        "kukin koostuu latinalaisista kirjaimista, numeroista ja yhdysmerkeistä, esimerkiksi %s.";
    // Two samples: a host name, then an IPv4 address, matching the order in which the sentence
    // names the two forms.
    messages["param_value_not_hostname"] =
        "Arvon on oltava isäntänimi tai IPv4-osoite, esimerkiksi %s tai %s.";
    // The fault lies in the product catalogue's definition of the setting, not in what the user
    // typed, so no correction of the value is asked for.
    messages["param_value_check_failed"] =
        "Arvoa ei voitu tarkistaa, koska asetus on määritetty virheellisesti tuoteluettelossa.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Asennuksen PREP-toimintojen suorittamisen aikana tapahtui virhe (lisätietoja on "
        "lokissa). Asennus peruttiin.";
    // Unlike the PREP text above, this one does not say that the installation was cancelled: the
    // POST actions belong to its end. Both send the reader to the log.
    messages["err_post_actions_failed"] =
        "Asennuksen POST-toimintojen suorittamisen aikana tapahtui virhe (lisätietoja on "
        "lokissa).";
    messages["err_examine_launch_failed"] = "Tarkistuskomentosarjan '%s' käynnistys epäonnistui.";
    // Opens with a line break to leave the examination's own output behind before the advice.
    messages["err_examine_stopped"] =
        "\n"
        "Ratkaise kaikki tunnistetut ongelmat ja suorita Vexon Installer -ohjelma uudelleen.";
    // "Custom" is the literal value of the option and stays untranslated. The text offers
    // --install-component as the way to choose components without dialogue.
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom ei ole sallittu ei-vuorovaikutteisessa tilassa. Käytä "
        "mukautettuun asennukseen --install-component -valintaa.";
    messages["err_not_root"] = "Vexon Installer on suoritettava root-oikeuksin.";
    // The slot is the option. "Positiivinen kokonaisluku" rules out 0 as well as negative numbers
    // and fractions.
    messages["err_retry_arg"] =
        "Virheellinen argumentti valinnalle %s: sen on oltava positiivinen kokonaisluku.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "Tunnisteluettelon syötteen jäsennys epäonnistui: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Tunnisteluettelon syötteen kohteen jäsennys epäonnistui: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Tunnisteluettelon pakettien keruu epäonnistui: %s.";
    // Three slots: extension, package, then the details on their own line. The removal text below
    // has the same shape, so both can be filled alike.
    messages["err_ext_package_install"] =
        "Tunnisteen '%s' asennus epäonnistui (paketti: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Tunnisteen '%s' asennuksen poisto epäonnistui (paketti: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Seuraavia tuotteen komponentteja ei löytynyt: %s. ";
    // Product first, then the missing components, whereas the text before it takes the components
    // alone. Both end in a blank, so the advice in err_comps_not_found_use_list can follow as the
    // next sentence.
    messages["err_comps_not_found_in_prod"] =
        "Tuotteesta '%s' ei löytynyt seuraavia komponentteja: %s. ";
    messages["err_comps_not_found_use_list"] =
        "Tarkista käytettävissä olevien komponenttien nimet 'list'-komennolla.";
    // Four slots: the refused component, its group, the installed alternative and the component to
    // remove first. If B was asked for in group G while A is installed, the arguments are B, G, A,
    // A: a name used twice in the sentence must be passed twice.
    messages["err_comp_switch_not_allowed"] =
        "Komponenttia %s ei voi asentaa: se on vaihtoehto ryhmässä %s, eikä asennettua vaihtoehtoa %s voi vaihtaa siihen. Poista ensin %s.";
    // The trailing blank leaves room for one of the next two texts: the first asks for a product
    // identifier, the second for a release.
    messages["err_cmd_upgrade_no_smth"] =
        "'upgrade'-komento edellyttää, että julkaisu määritetään erikseen. ";
    messages["err_cmd_upgrade_no_product"] =
        "Aloita lisäämällä komentoriville sen tuotteen tunnus, johon haluat päivittää, yllä "
        "olevasta taulukosta tai 'list'-komennon tulosteesta.";
    messages["err_cmd_upgrade_no_release"] =
        "Varmista, että komentorivillä on joko sekä tuotteen tunnus että julkaisuversio tai "
        "julkaisun tunnus. Mahdolliset arvot löydät yllä olevasta taulukosta tai 'list'-komennon "
        "tulosteesta.";
    // The two hyphens are already in the text, so the options are passed as bare names: "quiet"
    // appears as '--quiet', while "--quiet" would show four hyphens.
    messages["err_opt_conflict"] = "Valintoja '--%s' ja '--%s' ei voi määrittää yhdessä";
    // The order matters here, unlike in the conflict text above: first the option that was given,
    // then the one it depends on.
    messages["err_opt_requires"] =
        "Valinta '--%s' edellyttää, että myös valinta '--%s' on määritetty";
    messages["err_opt_list_requires_exact_release"] =
        "Valinnat --presets, --components ja --options edellyttävät, että tarkka julkaisu "
        "määritetään joko julkaisun tunnuksena tai tuotteen tunnuksena ja versiona";
    messages["err_opt_version_requires_prod_id"] =
        "Julkaisun määrittämiseksi version '%s' lisäksi on määritettävä tuotteen tunnus";
    // Version first, then product. The text before it covers a version given with no product at
    // all, which cannot identify a release by itself.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Julkaisua, jonka versio on '%s', ei löydy tuotteesta '%s'";
    messages["err_opt_no_rel_id"] = "Julkaisua, jonka tunnus on '%s', ei löydy";
    messages["err_opt_only_prod_id_selector"] =
        "Komennolle '%s' sallitaan vain tuotetunnuksen valitsin.";
    messages["err_opt_no_installed_prods"] =
        "Tuotteita ei ole vielä asennettu. Asenna ensin tuote 'install'-komennolla.";
    // The required product identifier comes before the one that was given; swapped, the text would
    // tell the user to type what was just refused.
    messages["err_opt_panel_only_requires_vexon"] =
        "Valinta --panel-only edellyttää, että tuotetunnuksen valitsin on '%s', määritetty: '%s'";
    messages["err_opt_need_prod_id"] =
        "Määritä muutettava tuote lisäämällä komentoriville tuotetunnuksen valitsin. Tällä "
        "hetkellä on asennettu seuraavat tuotteet: %s.";
    messages["err_opt_unknown_command"] =
        "Tuntematon komento: %s\n"
        "Saat luettelon käytettävissä olevista komennoista 'help'-komennolla ilman argumentteja.";
    // The slot sits inside a command the user can copy: with "install" it becomes 'help install
    // -v'.
    messages["err_opt_parse_add"] =
        "Suorita Vexon Installer -ohjelma valinnoilla 'help %s -v', niin saat lisätietoja tämän "
        "komennon kanssa käytettävissä olevista valinnoista.";
    // This text and the next end in a blank so that the advice in err_opt_selector_use_list can
    // follow. No match and more than one match are kept apart, though the advice suits both.
    messages["err_opt_selector_no_match"] =
        "Valitsin '%s' ei vastaa mitään tuotetunnusta, julkaisun tunnusta, julkaisutasoa tai "
        "julkaisuversiota. ";
    messages["err_opt_selector_ambigous"] = "Valitsin '%s' on moniselitteinen. ";
    messages["err_opt_selector_use_list"] =
        "Luettele tunnetut kohteet joko 'list'- tai 'list-all'-komennolla.";
    // The conflicting selectors fill a single slot as one joined list. The same holds for the next
    // two texts, on release identifiers and versions.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Useita tuotteita ei voi valita kerralla: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Useita julkaisun tunnuksia ei voi valita kerralla: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Useita versioita ei voi valita kerralla: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Julkaisun tunnusta '%s' ja versiota '%s' ei voi valita samanaikaisesti. ";
    // "Niistä" ("of them") points back to selectors named just before, so this sentence makes
    // sense only after one of the preceding texts.
    messages["err_opt_selector_only_one"] = "Määritä komentorivillä vain yksi niistä.";
    messages["err_opt_show_options_wo_components"] =
        "Valintaa --show-options käytetään vain valinnan --show-components kanssa";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Valintaa --interactive-uninstall käytetään vain valinnan --remove-everything kanssa";
    // Version first, product second. The two commands named serve different aims: 'update'
    // refreshes the installed version, 'add' brings in further components.
    messages["err_prod_ver_already_installed"] =
        "Versio %s tuotteesta '%s' on jo asennettu. Päivitä se 'update'-komennolla tai asenna "
        "lisäkomponentteja 'add'-komennolla.";

    // Further texts
    messages["err_unkn_comp_status"] = "tuotteen komponentille määritettiin tuntematon koodi.";
    // The component list exists but has no entries; err_binf3_comps reports that the list was not
    // found.
    messages["err_binf3_nocomps2"] = "Tuotteen komponenttiluettelo on tyhjä.";
    messages["err_no_inst_types"] =
        "Asennustyypin voi valita vain tuotteelle, jota ei ole vielä asennettu.";
    messages["err_build_incomp"] =
        "Koontiversio, jota yritit asentaa, ei sovi käyttöjärjestelmääsi.";
    messages["err_srcs_empty"] =
        "Paketteja ei voida noutaa, koska et määrittänyt, mistä paketit ladataan.";
    messages["err_aptget_update_exec"] = "apt-välimuistin päivitys epäonnistui.";
    messages["err_debinstall"] = "Pakettien asennusyrityksessä tapahtui virhe.";
    messages["err_deb_inst_exec"] = "Paketin asennuskomennon suoritus epäonnistui.";
    // The unfinished packages go into one slot as a joined list. Repeating the same command is
    // presented as the way to complete them, once the cause shown in the log has been dealt with.
    messages["err_packages_unfinished"] =
        "Näiden pakettien asennus jäi kesken: %s. Paketinhallinnan viestit ovat lokissa; "
        "kun syy on korjattu, suorita sama komento uudelleen asennuksen "
        "viimeistelemiseksi.";
    messages["err_packages_off_target"] =
        "Pakettitietokanta ei näytä tehtävää valmiiksi: %s.";
    // Location first, then the reason. The advice to free space refers back to that location by
    // "sieltä".
    messages["err_cut_job_files_unwritable"] =
        "Virhemerkintää ja tehtävän tietuetta ei voi kirjoittaa kohteeseen %s: %s. Vapauta sieltä tilaa ja suorita komento uudelleen.";
    messages["err_mirror_stopped_answering"] =
        "Peilipalvelin %s lakkasi vastaamasta pakettien latauksen aikana. Varmista, että se vastaa taas, ja suorita asennus sitten uudelleen.";
    // The lock comes first, the process holding it second. The user may wait or end that process;
    // either way the command has to be run again.
    messages["err_apt_lock_held"] =
        "Toinen ohjelma pitää aptin lukkoa %s: prosessi %s. Odota, kunnes se päättyy, "
        "tai lopeta se ja suorita komento sitten uudelleen.";
    // Preparing the install command failed; the next text is for a failure to run it.
    messages["err_inst_rpms_cmd"] = "RPM-paketin asennuskomennon valmistelu epäonnistui.";
    messages["err_inst_rpms_cmd_exec"] = "RPM-paketin asennuskomennon suoritus epäonnistui.";
    messages["err_rpmtrans_failed"] = "RPM-tapahtuma epäonnistui.";
    messages["err_prep_group"] =
        "Pyydettyjä paketteja ei voida asentaa, koska paketeilla on riippuvuusongelmia.";
    messages["err_rel_notsupp"] =
        "Valitsemasi julkaisuversio ei ole saatavilla käyttöjärjestelmällesi.";
    messages["err_rpmdb_open"] = "RPM-tietokannan avaaminen epäonnistui.";
    messages["err_rpmtrans_err"] = "RPM-tapahtuman aikana tapahtui virheitä.";
    messages["err_show_pkglist"] = "Pakettiluetteloa ei voida näyttää.";
    messages["err_yum_not_found"] = "Yum-apuohjelmaa ei ole asennettu järjestelmääsi.";
    messages["err_pkginst_yum"] = "Yum-apuohjelma ei onnistunut asentamaan vaadittuja paketteja.";
    messages["err_installation_stopped"] = "Asennus ei jatku";
    messages["err_prodpkg_read"] = "Tuotteen pakettien tietojen luku epäonnistui.";
    messages["err_passwds_missmatch"] = "Määritetyt salasanat eivät täsmää";
    // The first slot lists installed components that would go as well because they need the named
    // ones; the second gives what to add to '--components' to accept that.
    messages["err_comps_remove_takes_others"] =
        "Poisto poistaisi myös nämä asennetut komponentit, jotka tarvitsevat nimettyjä: %s. "
        "Lisää ne kohtaan '--components', jos haluat poistaa myös ne: %s.";
    messages["err_params_not_found_in_prod"] =
        "Tuotteesta '%s' ei löytynyt seuraavia asetuksia: %s. Tarkista asetusten nimet "
        "komennolla 'list' ja valitsimilla '--components --options'.";
    // Three slots: the unknown preset, the product, and the available presets joined into one
    // list. With "big", "P1" and "small, full" the user sees at once what can be chosen instead.
    messages["err_preset_not_found_in_prod"] =
        "Esiasetusta '%s' ei ole tuotteessa '%s'. Käytettävissä olevat esiasetukset: %s.";
    // Accepts a URL or an absolute path in its wording, so "mirror/copy" is refused, while
    // "/srv/mirror" has the right form.
    messages["err_source_not_absolute"] =
        "Asennuslähde '%s' ei ole URL-osoite eikä absoluuttinen polku. Anna valitsimelle "
        "'--source' URL-osoite tai peilin paikallisen kopion absoluuttinen polku.";
    messages["err_source_unreachable"] =
        "Tuoteluetteloa ei voitu lukea asennuslähteestä %s. Tarkista, että lähde on "
        "tavoitettavissa, tai anna toinen valitsimella '--source'.";
    // The proxy, then the HTTP status. Status 407 is the standard reply of a proxy that wants a
    // login, so "407" is a typical second argument.
    messages["err_proxy_login_refused"] =
        "Välityspalvelin %s hylkäsi kirjautumisen (HTTP-tila %s). Tarkista välityspalvelimen "
        "käyttäjä ja salasana.";
    // The check was given up for needing too many steps, so the text does not claim that the value
    // is wrong. Compare param_value_no_match, which does.
    messages["err_regexp_too_complex"] =
        "Arvoa ei voitu tarkistaa: säännöllinen lauseke tarvitsee siihen liian monta "
        "vaihetta.";
    // The file name comes first, the folder it must stay in second. The text states two separate
    // rules, on the location and on control characters, and a name that breaks either is refused.
    messages["err_unsafe_file_name"] =
        "Pakettilähde antoi tiedostonimen %s, joka ei ole sallittu: lähteen tiedostojen on "
        "oltava kansiossa %s, eivätkä niiden nimet saa sisältää ohjausmerkkejä.";
    messages["err_comp_uninstall_kept"] = "Tuotteen luettelo pitää tämän komponentin asennettuna niin kauan kuin tuote on asennettu.";
    // Begins with "Sen" ("its"), so it has to follow a sentence that names the component, such as
    // err_comp_uninstall_not_supported. The slot is the build file.
    messages["err_comp_uninstall_build_kept"] = "Sen koontitiedosto %s ei salli asennettujen komponenttien poistamista.";
    // The folder is named because space must be freed there; room on another file system would not
    // help.
    messages["err_download_folder_full"] = "Kansiossa %s, johon pakettitiedostot ladataan, ei ole enää tilaa. Vapauta siellä tilaa ja suorita asennus sitten uudelleen.";
}
