/*
 * Fills the caller's map with the Danish console texts, one string literal for each message key,
 * and returns nothing. Assigning to a key the map already holds replaces its text, so entries put
 * there earlier can be overridden. Values reach the texts in three ways: numbered marks such as
 * %1% in the command help, %s marks taken from left to right in other messages, and sentence
 * pieces with a blank at one end so that a value can stand beside them. An edit has to keep the
 * marks, the order of the %s marks and those blanks, or values land in the wrong place.
 */
#include "messages/MessageSets.h"

// Danish console messages: the help pages, progress, status and report lines
// and the console wizard. Option names, command words, legend letters and
// answers stay as the program reads them.
void fill_console_messages_da_DK(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Anvendelse: installer [VALGMULIGHEDER]\n"
        "\n"
        "Kør installationsprogrammet til Vexon uden valgmuligheder for at starte det "
        "som en interaktiv guide.\n"
        "\n";
    // Each option section opens with a heading indented by one space and ends with an empty line,
    // so sections printed one after another stay apart without extra separators. Option names
    // start after 4 spaces and descriptions after 25. A name of up to 19 characters, such as
    // --proxy-host <host>, therefore fits beside its description (4 + 19 + 2 = 25), while a longer
    // one puts the description on the next line. The retry count of 3 and the folder name are
    // plain text here, so a changed default has to be edited by hand.
    messages["usage_download"] =
        " Valgmuligheder for download:\n"
        "\n"
        "    --source <URL eller absolut sti>\n"
        "                         Installationskilden: URL'en til et spejl af\n"
        "                         produktpakkerne eller den absolutte sti til en lokal\n"
        "                         mappe, der indeholder en kopi af det (mappen med\n"
        "                         filen products.inf3 på øverste niveau). Eksempler:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       Den mappe, hvor downloadede filer gemmes. Som\n"
        "                         standard mappen quindarel i din\n"
        "                         hjemmemappe.\n"
        "\n"
        "    --download-retry-count <nummer>\n"
        "                         Hvor mange gange en mislykket download forsøges igen\n"
        "                         (3 som standard).\n"
        "\n";
    // The port 3128 is part of the sentence and not taken from any setting, so it has to follow
    // the real default by hand. These four options appear again in the table of settings_page_body
    // together with their configuration file names, and both places need the same edit when an
    // option changes.
    messages["usage_proxy"] =
        " Valgmuligheder for proxyserver:\n"
        "\n"
        "    --proxy-host <host>  Domænenavnet eller IP-adressen på den proxyserver,\n"
        "                         som filerne downloades via.\n"
        "\n"
        "    --proxy-port <port>  Proxyserverens portnummer (3128 som standard).\n"
        "\n"
        "    --proxy-user <user>  Brugernavnet til godkendelse på proxyserveren.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         Adgangskoden til godkendelse på proxyserveren.\n"
        "\n";
    // The order rule matters to users: a release selector applies to the product named before it,
    // as in --select-product-id followed by --select-release-latest. The --tier text also states
    // the default filter, stable,release,current plus the installed version. The tier names are
    // values typed on the command line, so they stay in English, and they are separated by commas
    // without blanks.
    messages["usage_selectors"] =
        " Valgmuligheder for valg af et produkt og dets version:\n"
        "\n"
        "    --select-product-id <produkt-id>\n"
        "                         Vælger det produkt, som de efterfølgende valgmuligheder\n"
        "                         gælder for. Rækkefølgen har betydning: valgmuligheden\n"
        "                         skal stå før --select-release-id, --select-release-latest\n"
        "                         og --select-release-current.\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                         Vælger produktets release med det angivne ID.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Vælger produktets seneste tilgængelige release.\n"
        "\n"
        "    --select-release-current\n"
        "                         Vælger produktets installerede release.\n"
        "\n"
        "    --tier <tiers>       Viser kun releases fra de angivne niveauer. Adskil\n"
        "                         flere niveauer med kommaer, f.eks.: stable,testing.\n"
        "                         Som standard vises kun de seneste versioner fra\n"
        "                         niveauerne stable,release,current og den installerede\n"
        "                         version.\n"
        "\n"
        "    --all-versions       Viser alle versioner af produkterne uanset deres\n"
        "                         niveau.\n"
        "\n";
    // The setting and its value are joined by an equals sign in a single argument. The text sends
    // readers to --show-installation-types for valid type names, so that option name has to match
    // the one described in usage_list. Repeating --install-component is the documented way to name
    // several components here, unlike the command interface, where one option can take a list (see
    // usage_components).
    messages["usage_install"] =
        " Valgmuligheder for installation af produkter og komponenter:\n"
        "\n"
        "    --installation-type <type name>\n"
        "                         Installerer den valgte release med den angivne\n"
        "                         installationstype (et foruddefineret sæt komponenter).\n"
        "                         Brug --show-installation-types til at vise typerne.\n"
        "\n"
        "    --install-component <komponent-id>\n"
        "                         Installerer den angivne komponent. Gentag\n"
        "                         valgmuligheden for at installere flere komponenter.\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         Sætter en komponentindstilling for det valgte produkt\n"
        "                         til den angivne værdi.\n"
        "\n";
    // The two options differ in reach: --remove-component takes away one named component for each
    // use, while --remove-everything takes the selected product with all its components. The
    // second has no argument, so the product comes from the selectors described in
    // usage_selectors.
    messages["usage_remove"] =
        " Valgmuligheder for fjernelse af produkter og komponenter:\n"
        "\n"
        "    --remove-component <komponent-id>\n"
        "                         Fjerner den angivne komponent. Gentag valgmuligheden\n"
        "                         for at fjerne flere komponenter.\n"
        "\n"
        "    --remove-everything  Fjerner det valgte produkt med alle dets komponenter.\n"
        "\n";
    // One option covers two outcomes, depending on the selected release: components are updated
    // within the installed release or upgraded to another one. The Danish text keeps the two verbs
    // apart (opdaterer, opgraderer), and the commands update and upgrade rely on the same
    // distinction, so the words should not be merged.
    messages["usage_upgrade"] =
        " Valgmuligheder for opdatering og opgradering af et produkt:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Opdaterer de installerede komponenter i det valgte\n"
        "                         produkt eller opgraderer dem til den valgte release.\n"
        "\n";
    messages["usage_no_warn"] =
        " Valgmuligheder til at undertrykke advarsler:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Kører ikke komponent- og produktkontrollerne før\n"
        "                         installationen.\n"
        "\n";
    // Adjacent literals are joined with nothing between them. The piece starting with
    // --show-upgradable-components therefore continues the line before it, which is why it has no
    // 25-space indent and why the blank after "eller" is needed. The marks [I], [U] and [R] stand
    // for install, upgrade and remove; usage_opt_dry_run names the same three, so both texts have
    // to change together.
    messages["usage_list"] =
        " Valgmuligheder til at vise enheder, der er tilgængelige i installationskilden:\n"
        "\n"
        "    --show-releases      Viser de seneste releases af de produkter, der kan\n"
        "                         installeres.\n"
        "\n"
        "    --show-all-releases  Viser alle produkter og deres releases i\n"
        "                         installationskilden.\n"
        "\n"
        "    --show-os-list       Viser de operativsystemer, som den valgte release\n"
        "                         understøtter.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Viser installationstyperne for den valgte release.\n"
        "\n"
        "    --show-components    Viser komponenterne i den valgte release og deres\n"
        "                         status.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Viser de installerede komponenter, der kan opdateres\n"
        "                         eller opgraderes.\n"
        "\n"
        "    --show-options       Viser også indstillingerne for hver komponent. Brug den\n"
        "                         kun sammen med --show-components eller "
        "--show-upgradable-components.\n"
        "\n"
        "    --show-packages      Installerer intet: viser de pakker, der ville blive\n"
        "                         installeret, opgraderet eller fjernet, markeret med\n"
        "                         henholdsvis [I], [U] og [R].\n"
        "\n";
    // Two rules here matter to scripts. With --enable-xml-output the exit code is zero even after
    // a failure, so a caller has to read the XML to learn the result. With --query-status the code
    // is 0 whether or not another run holds the lock, so the answer lies in the output: "BUSY:" in
    // plain mode or the status "query_busy" in XML. Both tokens are compared by programs and must
    // not be translated.
    messages["usage_automation"] =
        " Valgmuligheder for samspil med anden software og automatisering af opdateringer:\n"
        "\n"
        "    --enable-xml-output  Udskriver resultater og fejl som XML. I denne tilstand er\n"
        "                         afslutningskoden altid nul: fejl rapporteres i\n"
        "                         XML-outputtet.\n"
        "\n"
        "    --query-status       Fortæller, om Vexon Installer kører: mens en anden kørsel\n"
        "                         holder låsen, svarer den \"BUSY:\" (med\n"
        "                         --enable-xml-output status \"query_busy\"), ellers\n"
        "                         hvordan den seneste kørsel endte. Afslutningskoden er 0\n"
        "                         i begge tilfælde.\n"
        "\n"
        "    --check-updates      Kontrollerer, om der er opdateringer til de installerede\n"
        "                         produkter.\n"
        "\n"
        "    --no-daemon          Sammen med --enable-xml-output: holder installationen i\n"
        "                         forgrunden i stedet for at køre den i baggrunden.\n"
        "\n";
    // The certificate option names one PEM file holding both the certificate and its private key,
    // so the text must not suggest two files. The last two options carry warnings that belong to
    // their meaning: without encryption, passwords can be read on the way, and the link printed by
    // --service-mode opens the guide without root's password until it has been used once.
    // Shortening the text should not drop either warning.
    messages["usage_web"] =
        " Valgmuligheder for webgrænsefladen:\n"
        "\n"
        "    --web-interface      Starter den webbaserede installationsguide.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         Filen med SSL-certifikatet og dets private nøgle, der\n"
        "                         sikrer forbindelserne til den webbaserede guide.\n"
        "\n"
        "    --without-ssl        Leverer den webbaserede guide via almindelig HTTP uden\n"
        "                         kryptering. Adgangskoder, der sendes til den, kan så\n"
        "                         opsnappes.\n"
        "\n"
        "    --service-mode       Starter den webbaserede guide i baggrunden og\n"
        "                         udskriver linket, der åbner den uden roots\n"
        "                         adgangskode. Linket virker én gang: hold det for dig\n"
        "                         selv, indtil du har brugt det.\n"
        "\n";
    // Each option replaces one detected property of the system, and the others keep their detected
    // values. The words 'dedicated' and 'vb' are literal arguments and are repeated in
    // usage_opt_override_env, so a new environment value has to be added to both texts.
    messages["usage_override"] =
        " Valgmuligheder til at tilsidesætte det registrerede operativsystemmiljø:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Bruger det angivne operativsystemnavn i stedet for det\n"
        "                         registrerede.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Bruger den angivne operativsystemleverandør i stedet for\n"
        "                         den registrerede.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Bruger den angivne operativsystemversion i stedet for\n"
        "                         den registrerede.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Bruger den angivne arkitektur i stedet for den\n"
        "                         registrerede.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Bruger det angivne miljø i stedet for det registrerede:\n"
        "                         'dedicated' eller 'vb'.\n"
        "\n";
    // The option affects screen clearing between pages of the console wizard, not the output of
    // the command or option interfaces. Keeping earlier pages on screen is useful when the session
    // is being recorded or scrolled back.
    messages["usage_console"] =
        " Valgmuligheder for den interaktive konsolbrugergrænseflade:\n"
        "\n"
        "    --no-clear           Rydder ikke skærmen mellem siderne i\n"
        "                         konsolguiden.\n"
        "\n";
    // Both texts say that the choice holds for future actions as well, so a single use is a
    // lasting setting and not a switch for the current run. The interactive form of the same
    // question is ask_customer_feedback.
    messages["usage_feedback"] =
        " Valgmuligheder for feedback:\n"
        "\n"
        "    --enable-feedback    Tillader Vexon Installer at sende rapporter om\n"
        "                         installations- og opdateringsproblemer. Valget gælder\n"
        "                         alle fremtidige handlinger.\n"
        "\n"
        "    --disable-feedback   Forhindrer Vexon Installer i at sende rapporter om\n"
        "                         problemer. Valget gælder alle fremtidige handlinger.\n"
        "\n";
    // --truncate-log and --separate-log both give a run a log without older entries, but the first
    // empties the existing file while the second starts another file and leaves the earlier ones.
    // The wording has to keep that difference, since it decides whether the log of a previous run
    // survives. The command interface describes the same choices in usage_opt_truncate_log and
    // usage_opt_separate_log.
    messages["usage_logging"] =
        " Valgmuligheder for logning:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Sender loggen til den angivne e-mailadresse, når Vexon\n"
        "                         Installer er færdig.\n"
        "\n"
        "    --truncate-log       Rydder logfilen ved hver start af Vexon Installer.\n"
        "\n"
        "    --separate-log       Skriver en ny logfil ved hver start af Vexon Installer.\n"
        "\n"
        "    --debug              Skriver detaljerede fejlfindingsoplysninger til loggen.\n"
        "\n";
    // The help is split in two: --usage and --help lead to the command interface, and
    // --help-options leads to this longer page. usage_commands points back here by naming
    // 'installer --help-options', so the two pages refer to each other and a renamed option has to
    // be changed in both.
    messages["usage_help"] =
        " Valgmuligheder for oplysninger om Vexon Installer:\n"
        "\n"
        "    --version            Viser versionen af Vexon Installer.\n"
        "\n"
        "    --usage, --help      Viser kommandoerne i den kommandobaserede grænseflade.\n"
        "\n"
        "    --help-options       Viser denne hjælpeside.\n"
        "\n";
    // The two entries behave differently although they share a heading. The first is accepted
    // without effect, whereas --install-everything still installs every component of the selected
    // release and merely has a preferred replacement. It must therefore not be described as
    // ignored, as the options in usage_deprecated are.
    messages["usage_obsolete"] =
        " Forældede valgmuligheder:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Accepteres af hensyn til kompatibilitet; har ingen virkning.\n"
        "\n"
        "    --install-everything\n"
        "                         Installerer alle komponenter i den valgte release. Brug\n"
        "                         --installation-type i stedet.\n"
        "\n";
    // The verbs are in the past tense on purpose of meaning: they tell what an option used to do,
    // and the closing words say that it is now accepted and ignored. A script that still passes
    // one keeps running but gets no effect from it. For --source-type the text also names what
    // took its place: the type follows from --source.
    messages["usage_deprecated"] =
        " Udfasede og ignorerede valgmuligheder:\n"
        "\n"
        "    --source-type        Angav typen af installationskilden. Accepteres og\n"
        "                         ignoreres: typen følger af --source.\n"
        "\n"
        "    --no-space-check     Sprang kontrollen af ledig diskplads over. Accepteres og\n"
        "                         ignoreres.\n"
        "\n"
        "    --add-source         Tilføjede en yderligere pakkekilde. Accepteres og ignoreres.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Viste typerne af yderligere pakkekilder. Accepteres\n"
        "                         og ignoreres.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Viste de yderligere pakkekilder. Accepteres og\n"
        "                         ignoreres.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Tillod installation af kernepakker. Accepteres\n"
        "                         og ignoreres.\n"
        "\n"
        "    --install-system-only\n"
        "                         Installerede kun operativsystemets pakker.\n"
        "                         Accepteres og ignoreres.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Forhindrede opgraderinger til nye hovedreleases. Accepteres\n"
        "                         og ignoreres.\n"
        "\n"
        "    --reinstall-patch    Installerede den seneste patch igen. Accepteres og ignoreres.\n"
        "\n"
        "    --repatch            Installerede den seneste patch igen. Accepteres og ignoreres.\n"
        "\n"
        "    --mirror-os          Spejlede releases til et operativsystem. Accepteres\n"
        "                         og ignoreres.\n"
        "\n";
    // Unlike the option sections, this closing line ends with a single newline and leaves no empty
    // line behind it, so the shell prompt follows directly when it is printed last.
    messages["usage_end"] =
        "Se 'installer help' for at få oplysninger om den kommandobaserede grænseflade.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Anvendelse: installer KOMMANDO [VALGMULIGHEDER]\n"
        "\n"
        "Installer, opdater eller opgrader Vexon.\n"
        "Hvis der ikke angives nogen kommando, starter installationsprogrammet til "
        "Vexon i interaktiv tilstand.\n"
        "\n"
        "Kommandoer:\n"
        "    list      Vis tilgængelige produkter, releases, komponenter eller "
        "forudindstillinger\n"
        "    list-all  Vis alle produkter og releases\n"
        "    install   Installer et produkt\n"
        "    update    Opdater et installeret produkt\n"
        "    add       Føj komponenter til et installeret produkt\n"
        "    remove    Fjern komponenter fra et installeret produkt\n"
        "    upgrade   Opgrader et installeret produkt\n"
        "    stop      Stop en Vexon Installer, der allerede kører\n"
        "    version   Vis versionsoplysninger for Vexon Installer\n"
        "    help      Vis hjælp til en angivet kommando, eller vis alle kommandoer\n"
        "\n"
        "Se 'installer help KOMMANDO' for at få flere oplysninger om en bestemt kommando.\n"
        "Se 'installer --help-options' for at få den udvidede valgmulighedsbaserede "
        "grænseflade.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Anvendelse: installer ";
    // The command summaries from here on are full sentences with a full stop but no newline, so
    // the code printing them has to end the line itself. usage_cmd_prefix, by contrast, ends with
    // a blank so that a command name can follow it: "Anvendelse: installer " and "list" give
    // "Anvendelse: installer list".
    messages["usage_cmd_version"] = "Vis versionsoplysninger for Vexon Installer.";
    messages["usage_cmd_help"] = "Vis hjælp til en given kommando, eller vis alle kommandoer.";
    // This summary speaks of everything in the installation source, while usage_cmd_list limits
    // itself to what is available for the installed operating system. That limit is the difference
    // between the two commands, so it should survive any rewording.
    messages["usage_cmd_list_all"] =
        "Vis alle produkter og releases, der er tilgængelige fra installationskilden.";
    messages["usage_cmd_list"] =
        "Vis enheder, der er tilgængelige for det aktuelt installerede OS: produkter, "
        "releases, komponenter eller forudindstillinger.";
    // The marks are numbered, so one value can appear several times and in any order: %1% is the
    // product ID, %2% the version and %3% the release ID. With the made-up values vexon, 9.1 and
    // VEXON_9_1, the line "list %1% %2% --components" becomes "list vexon 9.1 --components" and
    // the last one becomes "list VEXON_9_1 --presets". Text lines are indented by two spaces and
    // commands by four, which is what sets the commands apart in plain output.
    messages["usage_cmd_list_tail"] =
        "Eksempler:\n"
        "  Vis tilgængelige produkter:\n"
        "    list\n"
        "  Vis de seneste tilgængelige Vexon-releases med standardniveauerne:\n"
        "    list %1%\n"
        "  Vis alle tilgængelige Vexon-releases:\n"
        "    list %1% all\n"
        "  Vis den seneste tilgængelige preview-release af Vexon (med niveauet 'testing'):\n"
        "    list %1% testing\n"
        "  Vis komponenterne i Vexon %2% (valgt efter produkt-ID og version):\n"
        "    list %1% %2% --components\n"
        "  Vis installationsforudindstillingerne i Vexon %2% (valgt efter release-ID):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Installer et produkt med et bestemt sæt komponenter.";
    // The numbering is the same as in usage_cmd_list_tail, although %2% is met first when reading
    // from the top. The last example starts from the preset Full and then takes components away
    // with --without, which accepts several names separated by blanks. Full, java and horde are
    // arguments to type, so they are not translated or recapitalised.
    messages["usage_cmd_install_tail"] =
        "Eksempler:\n"
        "  Installer det anbefalede sæt komponenter fra den seneste generelt tilgængelige\n"
        "  release af Vexon:\n"
        "    install\n"
        "  Installer den seneste tilgængelige preview-release af Vexon:\n"
        "    install testing\n"
        "  Installer Vexon %2% (valgt efter version):\n"
        "    install %1% %2%\n"
        "  Installer det fulde sæt Vexon-komponenter uden Java-understøttelse og Horde-webmail\n"
        "  (releasen vælges efter ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Opgrader et installeret produkt.";
    // The first two examples reach the same release in two ways: by product ID and version
    // together, or by release ID alone. With vexon, 9.1 and VEXON_9_1 they read "upgrade vexon
    // 9.1" and "upgrade VEXON_9_1". A version needs the product ID before it in these examples,
    // whereas the release ID stands alone.
    messages["usage_cmd_upgrade_tail"] =
        "Eksempler:\n"
        "  Opgrader til Vexon %2% (valgt efter produkt-ID og version):\n"
        "    upgrade %1% %2%\n"
        "  Opgrader til Vexon %2% (valgt efter release-ID):\n"
        "    upgrade %3%\n"
        "  Opgrader til den seneste tilgængelige stabile Vexon-release:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Opdater et installeret produkt.";
    // This text uses %1% alone, because an update stays within the installed version and needs no
    // version or release ID. The literal ending in "andre " continues on the next one, so both
    // print as one line. The remark in brackets limits --panel-only to the product put in for %1%.
    messages["usage_cmd_update_tail"] =
        "Eksempler:\n"
        "  Installer de seneste tilgængelige opdateringer til alle installerede produkter:\n"
        "    update\n"
        "  Opdater Vexon-installationen:\n"
        "    update %1%\n"
        "  Installer kun Vexon-opdateringer, og opdater om muligt ikke andre "
        "tjenester, som Vexon\n"
        "  administrerer (gælder kun for produktet '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Føj komponenter til et installeret produkt.";
    messages["usage_cmd_remove"] = "Fjern komponenter fra et installeret produkt.";
    // PRODUKT is the placeholder word that usage_product explains, so the two texts have to use
    // the same spelling. The rule given here is that the product may be left out when a single
    // product is installed, since there is then nothing to choose between.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUKT skal angives, medmindre der kun er ét produkt installeret.\n";
    messages["usage_cmd_stop"] = "Stop en Vexon Installer, der allerede kører.";
    // Lists the four forms a selector can take, using the numbering of the example texts: %1%
    // product ID, %2% version, %3% release ID. The level line has no mark, because 'stable' and
    // 'all' are fixed words; 'all' switches the level filter off and does not name a level. The
    // padding after each label lines up the "f.eks." column, so a changed label needs its blanks
    // counted again.
    messages["usage_selector"] =
        "Hver VÆLGER er en af følgende:\n"
        "  produkt-ID,       f.eks. '%1%'\n"
        "  release-niveau,   f.eks. 'stable' eller 'all' for intet niveaufilter\n"
        "  releaseversion,   f.eks. '%2%'\n"
        "  release-ID,       f.eks. '%3%'\n"
        "\n"
        "Brug kommandoen 'list' til at kontrollere, hvilke vælgere der er gyldige.\n";
    // The three examples give the same two components by repeating the option, by separating the
    // names with blanks and by separating them with a comma. They show that the forms are
    // equivalent, so the names must stay the same in all three.
    messages["usage_components"] =
        "Valgmuligheder, der accepterer KOMPONENTER, kan have flere værdier.\n"
        "Alle følgende eksempler er gyldige:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // The %1% mark takes a product ID, as in the command examples. The text explains the word
    // PRODUKT used in usage_cmd_add_remove_tail and sends the reader to the command 'list' for the
    // valid values.
    messages["usage_product"] =
        "PRODUKT er en produkt-ID-vælger, f.eks. '%1%'.\n"
        "Brug kommandoen 'list' til at kontrollere, hvilke produkt-ID'er der er gyldige.\n";
    messages["usage_verbose"] =
        "Tilføj '--verbose' eller '-v' til kommandolinjen for at se den fulde liste "
        "over tilgængelige valgmuligheder.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Kommandovalgmuligheder";
    // The group headings carry neither a colon nor a newline, so the code that prints them has to
    // supply the punctuation and spacing. The long headings of the option-based pages are separate
    // texts that include their own layout and cannot stand in for these.
    messages["usage_hdr_general_opts"] = "Generelle valgmuligheder";
    messages["usage_hdr_download_opts"] = "Valgmuligheder for download";
    messages["usage_hdr_proxy_opts"] = "Valgmuligheder for proxy";
    messages["usage_hdr_skip_opts"] = "Valgmuligheder til at slå funktioner fra";
    messages["usage_hdr_env_opts"] =
        "Valgmuligheder til at tilsidesætte det registrerede operativsystemmiljø";
    // The option descriptions from here on contain no newlines, padding or final full stop, unlike
    // the sections of the option-based page. Indenting and wrapping are thus left to the code that
    // prints them, and a line break added here would upset that layout.
    messages["usage_opt_source"] =
        "Installationskilde: en spejl-URL eller en absolut sti til en mappe, der "
        "indeholder filen products.inf3 på øverste niveau";
    messages["usage_opt_target"] = "Mappe til midlertidigt downloadede filer";
    messages["usage_opt_tries"] = "Maksimalt antal genforsøg ved download";
    messages["usage_opt_ext"] = "URL til slutpunktet for Vexon-udvidelseskataloget";
    messages["usage_opt_proxy_host"] = "Domænenavn eller IP-adresse på HTTP(S)-proxyserveren";
    messages["usage_opt_proxy_port"] = "Proxyserverens portnummer";
    messages["usage_opt_proxy_user"] = "Brugernavn til proxyserveren";
    messages["usage_opt_proxy_pass"] = "Adgangskode til proxyserveren";
    messages["usage_opt_skip_examine"] =
        "Kør ikke scripts, der validerer miljøet og produktets tilstand";
    messages["usage_opt_skip_gpg"] = "Kontroller ikke pakkernes GPG-signaturer";
    messages["usage_opt_skip_cleanup"] = "Ryd ikke op i pakkeopbevaringsområder ved afslutning";
    messages["usage_opt_no_self_upgrade"] =
        "Tillad ikke Vexon Installer at opgradere eller nedgradere sig selv";
    messages["usage_opt_help"] = "Vis denne hjælpemeddelelse";
    // A script has to look for errors in the XML, because the exit code is zero in this mode. This
    // is the same promise that usage_automation makes for --enable-xml-output; the command
    // interface calls the option --xml.
    messages["usage_opt_xml"] =
        "Formater output som XML. I denne tilstand er afslutningskoden altid nul, og "
        "alle fejl rapporteres som en del af XML-outputtet";
    // The sentence covers both cases, since the option makes sense with --xml. With it, the change
    // stays in the foreground and its result is reported; without it, the document says that the
    // change has started, and the work then goes on in the background. A caller in the second case
    // has not seen the result yet and has to ask for it with --query-status.
    messages["usage_opt_no_daemon"] =
        "Med --xml køres en ændring i forgrunden, og dens resultat rapporteres. Uden den køres en ændring med --xml i baggrunden, når dens dokument siger, at den er startet; følg den med 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Maksimer logfilens detaljeringsgrad";
    messages["usage_opt_truncate_log"] = "Ryd logfilen ved hver start af Vexon Installer";
    messages["usage_opt_separate_log"] = "Brug en ny logfil ved hver start af Vexon Installer";
    messages["usage_opt_email"] =
        "E-mailadresse, som rapporten sendes til, når Vexon Installer er færdig";
    messages["usage_opt_verbose"] = "Gør hjælpemeddelelsen mere detaljeret";
    // Replaces the help text of a command by a list meant for programs, for example shell
    // completion. That list is the output, so nothing translated here should be expected in it.
    messages["usage_opt_completion"] =
        "Udskriv en maskinlæsbar liste over valgmuligheder i stedet for "
        "hjælpemeddelelsen til en kommando";
    messages["usage_opt_override_os_name"] = "Tilsidesæt det registrerede operativsystemnavn";
    messages["usage_opt_override_os_vendor"] =
        "Tilsidesæt den registrerede operativsystemleverandør";
    messages["usage_opt_override_os_version"] = "Tilsidesæt den registrerede operativsystemversion";
    messages["usage_opt_override_os_arch"] = "Tilsidesæt den registrerede operativsystemarkitektur";
    messages["usage_opt_override_env"] =
        "Tilsidesæt det registrerede miljø (mulige værdier: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Vis navnene på tilgængelige installationsforudindstillinger";
    messages["usage_opt_list_components"] =
        "Vis tilgængelige komponenter og deres installationsstatus";
    messages["usage_opt_list_options"] =
        "Vis tilgængelige installationsindstillinger for hver komponent";
    // Promises that nothing is changed: the packages are listed and marked instead. The three
    // letters are the ones shown in usage_list, and "henholdsvis" ties them to the verbs by
    // position, so the verbs have to stay in the order install, update, remove.
    messages["usage_opt_dry_run"] =
        "Udfør ikke handlingen. Vis i stedet de pakker, der vil blive installeret, "
        "opdateret eller fjernet, markeret med henholdsvis [I], [U] og [R]";
    messages["usage_opt_install_preset"] =
        "Installer et foruddefineret sæt komponenter. Brug kommandoen 'list' med "
        "valgmuligheden '--presets' for at se tilgængelige forudindstillinger";
    // This option and the next adjust a preset, whereas usage_opt_install_components names
    // components directly. For instance, "--preset Full --without java horde" takes the set Full
    // and leaves two components out of it.
    messages["usage_opt_install_with"] = "Føj komponenter til den valgte forudindstilling";
    messages["usage_opt_install_without"] = "Fjern komponenter fra den valgte forudindstilling";
    messages["usage_opt_install_components"] = "Installer de angivne komponenter";
    messages["usage_opt_install_options"] =
        "Skift indstillinger for produktkomponenter. Brug kommandoen 'list' med "
        "valgmuligheden '--options' for at se tilgængelige indstillinger";
    messages["usage_opt_update_panel_only"] =
        "Opdater kun Vexon-pakker, og opdater om muligt ikke tredjepartstjenester";
    messages["usage_opt_addremove_components"] = "Tilføj eller fjern de angivne komponenter";
    // The warning in brackets is what separates this option from an ordinary stop. As stop_held
    // tells, an ordinary stop lets the package step and the actions after it finish first, while
    // this one ends the run even in the middle of a change and may leave the system inconsistent.
    messages["usage_opt_stop_terminate"] =
        "Afslut den kørende Vexon Installer så hurtigt som muligt, også hvis en "
        "installation, opdatering eller opgradering allerede er i gang (ADVARSEL: "
        "dette kan efterlade systemet i en inkonsistent tilstand)";

    // Downloads and progress
    messages["download_file"] = "Downloader filen ";
    // The first mark is the current number and the second the total, so 2 and 5 give "(2 af 5) ".
    // The blank at the end separates it from the text after it, while download_retry_progress has
    // its blank in front because it is added behind something.
    messages["download_total_progress"] = "(%s af %s) ";
    messages["download_retry_progress"] = " (genforsøg %s af %s)";
    // The first mark takes the reason for the failure and the second the waiting time in seconds.
    // "Timeout" and 10 give "Timeout. Prøver igen om 10 sekund(er)...". The full stop after the
    // first mark belongs to the text, so a reason that brings its own would show two.
    messages["download_retry"] = "%s. Prøver igen om %s sekund(er)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Valideringen af komponenter og produkt fandt mindst ét vigtigt problem:";
    messages["examine_post_results"] = "Resultater af kontrollen af komponenter og produkt:";
    // States the risk to the user's data but asks nothing itself, so a question has to come after
    // it. It ends with a newline, which puts that question on a line of its own.
    messages["examine_skip_yesno"] =
        "Hvis du fortsætter installationen eller opgraderingen uden at løse de\n"
        "fundne problemer, kan dine data blive beskadiget.\n";
    // This text and the next end with a blank after the dots, so a result can be printed on the
    // same line once the work is done.
    messages["check_system_packages"] = "Kontrollerer installerede pakker... ";
    messages["read_system_packages"] = "Henter oplysninger om de installerede pakker... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer kører ikke.";
    // Concerns the lock, whereas status_busy says that another instance is running.
    // status_locked_holder and status_locked_holder_web give more detail, as they name the process
    // holding the lock and tell how to get it released.
    messages["status_locked_by_another"] =
        "Opdateringshandlingen blev låst af en anden opdateringsproces.";
    messages["status_daemon_launched"] = "Vexon Installer-dæmonen blev startet.";
    messages["status_busy"] = "En anden forekomst af Vexon Installer kører allerede.";
    // The command to finish the work is fixed in this text. status_installation_cut_by says the
    // same but takes the command through %s, for a job that needs a different one to complete it.
    messages["status_installation_cut"] =
        "Den seneste installation blev ikke fuldført. Kør 'deckwright update' for at fuldføre den.";
    messages["status_installation_cut_by"] =
        "Den seneste installation blev ikke fuldført. Kør '%s' for at fuldføre den.";
    // The mark takes the command of the interrupted run. The message announces that the present
    // run does two jobs at once, so the user is not surprised by changes that were not asked for
    // this time.
    messages["cut_job_finished_too"] =
        "En tidligere kørsel blev afbrudt før den var færdig ('%s'): denne kørsel afslutter det job sammen med sin egen ændring.";
    // Takes three values in this order: the command of the interrupted job, what the source lacks,
    // and a command that finishes as much as this source allows. The advice comes in the same
    // sequence: a better --source completes the job, and the last command is the partial way out.
    // cut_job_unfinishable_elsewhere leaves that command off and so takes two values; mixing up
    // the keys would leave a mark or a value over.
    messages["cut_job_unfinishable"] =
        "Den sidste installation blev ikke fuldført, og dens job ('%s') kan ikke fuldføres fra denne kilde, som ikke tilbyder %s. Angiv med --source en kilde, der tilbyder det. Kør '%s' for at fuldføre den, så vidt denne kilde tillader.";
    messages["cut_job_unfinishable_elsewhere"] =
        "Den sidste installation blev ikke fuldført, og dens job ('%s') kan ikke fuldføres fra denne kilde, som ikke tilbyder %s. Angiv med --source en kilde, der tilbyder det.";
    // The first mark names the record, the second gives the reason it cannot be read. The third
    // follows the final full stop without a blank, so a sentence put there has to bring its own
    // leading blank. Since the job is unknown, the text asks for a command that names the release
    // and the components, and warns that commands without them are refused until then.
    messages["cut_record_unreadable"] =
        "Den sidste installation blev ikke fuldført, og registreringen af dens job (%s) kan ikke læses: %s. Fuldfør det job med den kommando, der startede det, med angivelse af udgivelse og komponenter (install, upgrade, add eller remove); indtil da afvises en kommando, der ikke angiver dem.%s";
    // Takes two lists, the unfinished packages and then the installed releases. They are clues
    // drawn from the package database, not from the job record, so they help the user to work out
    // which job was cut short.
    messages["cut_record_found"] =
        "Pakkedatabasen viser ufærdige pakker: %s; installerede udgivelser: %s.";
    // The condition at the end matters: the command in %s is a guess at the job and not something
    // read from a record. Dropping "hvis det var jobbet" would present the guess as certain.
    messages["cut_record_likely"] =
        "Kør '%s' for at fuldføre den, hvis det var jobbet.";
    // Shown in the present tense while the stop is waiting, with stop_was_held as its counterpart
    // in the past tense afterwards. Both tell that a stop during the package step takes effect
    // after the post-installation actions, so the request was received even though work goes on.
    messages["stop_held"] =
        "Stop anmodet: pakketrinnet og handlingerne efter installationen afsluttes først";
    messages["stop_was_held"] =
        "Der blev anmodet om stop under pakketrinnet, og det blev udsat, indtil handlingerne efter installationen var afsluttet.";
    messages["stop_after_changes"] =
        "Ændringerne blev anvendt; stoppet trådte i kraft efter dem.";
    // The error_sys texts describe the state of the system after a failure, from mild to serious:
    // not everything was installed, services should be checked, software may not work. The next
    // two cover the cases where nothing changed or where the bootstrapper alone was installed,
    // whose %s gives the detail in brackets. None of them says what to do next; the error_rep and
    // error_supp texts carry that advice.
    messages["error_sys_stable"] = "Ikke alle pakker blev installeret.";
    messages["error_sys_unsure"] =
        "Advarsel! Ikke alle pakker blev installeret.\n"
        "Kontroller, om dine systemtjenester fungerer.";
    messages["error_sys_broken"] = "Bemærk! Din software fungerer muligvis ikke.";
    messages["error_sys_unchanged"] = "Ingen pakker blev ændret.";
    messages["error_sys_only_bootstrapper"] =
        "Kun bootstrapperen blev installeret (%s); ingen andre pakker blev ændret.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Prøv at installere pakkerne igen senere.";
    // The three support texts rise in steps. The first asks the user to fix the problem and try
    // again, the second adds the support page, and the third names the support page alone, with no
    // promise that a new attempt will help.
    messages["error_supp_none"] = "Løs dette problem, og prøv at installere pakkerne igen.";
    messages["error_supp_maybe"] =
        "Løs dette problem, og prøv at installere pakkerne igen.\n"
        "Besøg https://support.example.com/vexon/ for at søge efter en løsning.";
    messages["error_supp_need"] =
        "Besøg https://support.example.com/vexon/ for at søge efter en løsning.";

    // Console wizard
    messages["wizard_current_settings"] = "Aktuelle indstillinger:";
    // Y and N are the characters the program reads, so they stay although the Danish word "ja"
    // would suggest J. Changing the letter here would tell users to press a key that is not the
    // one expected.
    messages["yesno_retry"] = "Tast Y for ja eller N for nej";
    messages["message_press_enter"] = "(tryk på Enter for at fortsætte)";
    messages["components_allready_installed"] =
        "Du har allerede den seneste version af produktet/produkterne og alle de "
        "valgte komponenter installeret. Installationen fortsætter ikke.";
    // Takes four values: the product, the newer version, and the two arguments of the suggested
    // command. With Vexon, 9.2, vexon and 9.2 it ends in "upgrade vexon 9.2". The command stands
    // last without a full stop so that it can be copied as it is. The message explains why
    // 'update' did not move to the newer release: it stays within the installed version.
    messages["update_newer_release_offered"] =
        "En nyere version af produktet '%s' er tilgængelig: %s. Kommandoen 'update' holder sig "
        "inden for den installerede version; kør kommandoen 'upgrade' for at opgradere: upgrade "
        "%s %s";
    messages["wizard_legend_header"] = "Tilgængelige handlinger:";
    // The letter in brackets is what the user types, and it matches the letter in the key. Letters
    // are shared between entries: F appears in three of these texts, S and R in two each. Their
    // meaning therefore depends on which entries a page shows, and two entries with the same
    // letter cannot be told apart in one menu.
    messages["wizard_legend_f_forward"] = "(F) Gå videre";
    messages["wizard_legend_b_back"] = "(B) Gå tilbage";
    messages["wizard_legend_q_quit"] = "(Q) Annuller installationen";
    messages["wizard_legend_s_advanced_settings"] = "(S) Vis avancerede indstillinger";
    messages["wizard_legend_a_select_all"] = "(A) Vælg alle";
    messages["wizard_legend_d_deselect_all"] = "(D) Fravælg alle";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Gå videre, og angiv parametre for alle komponenter";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Gå videre, og spring angivelsen af parametre over";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Gå videre, og angiv kun udefinerede parametre";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Omdefiner parametre for alle komponenter";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Omdefiner de værdier, jeg lige har angivet";
    messages["wizard_legend_s_show_packages"] = "(S) Vis listen over pakker";
    messages["wizard_legend_v_view_page"] = "(V) Vis hele siden";
    // The three retry prompts answer invalid input, and each pairs with a first prompt set further
    // down: wizard_prompt_action, wizard_prompt_action_or_number and wizard_prompt_number. They
    // refer to a legend or list "ovenfor", so they make sense only when that legend or list has
    // been printed before them.
    messages["wizard_prompt_action_retry"] = "Tast et af tegnene fra forklaringen ovenfor";
    messages["wizard_prompt_action_or_number_retry"] =
        "Tast et tal eller handlingens tegn fra forklaringen ovenfor";
    messages["wizard_prompt_number_retry"] =
        "Tast et tal fra listen ovenfor for at vælge et element";
    messages["hello_page_hdr"] =
        "Installations- og opgraderingsguiden til Vexon fører dig gennem\n"
        "installations- eller opgraderingsprocessen.";
    // The lines are broken by hand, and a bullet that runs on is indented by two spaces to line up
    // with its first word. The text also states that using the guide means accepting the terms, so
    // this part is more than layout and should keep its meaning when edited.
    messages["hello_page_body"] =
        "------ VIGTIGT ------\n"
        "\n"
        "* Nye installationer af produkter bør kun udføres på rene servere.\n"
        "\n"
        "* Sørg for at sikkerhedskopiere dine data, før du opgraderer Vexon.\n"
        "\n"
        "* Ved at bruge denne guide accepterer du de vilkår og betingelser, der er beskrevet på\n"
        "  https://www.example.com/vexon/terms/, og vilkårene i Trelmax' licensaftale\n"
        "  for slutbrugere.\n";
    // This line, the next and the proxy texts form an indented list of current settings, which is
    // why they start with a blank. Texts that need a value end with a blank for it; proxy_no_proxy
    // and proxy_no_auth are complete and take none. With host "proxy" and port 3128,
    // proxy_proxy_host reads " Brug proxy på (vært:port) proxy:3128".
    messages["source_product_source"] = " Installer produkter fra: ";
    messages["source_target_dir"] = " Gem downloadede filer i: ";
    messages["proxy_no_proxy"] = " Brug ikke proxy.";
    messages["proxy_proxy_host"] = " Brug proxy på (vært:port) ";
    messages["proxy_no_auth"] = " Brug ikke proxygodkendelse";
    messages["proxy_auth"] = " Godkend på proxyen som bruger ";
    messages["settings_download_retries"] = " Maksimalt antal genforsøg under download: ";
    // The columns depend on each cell being 28 characters wide before its bar. The longest cell,
    // --download-retry-count <N>, has 26 characters plus a blank on either side, so a longer
    // placeholder there would push the bar out. Count characters and not bytes: " --proxy-host
    // <vært>" with its padding is 28 characters but 29 bytes in UTF-8, because æ takes two. The
    // configuration names are the option names in capitals with underscores.
    messages["settings_page_body"] =
        "Disse indstillinger (placeringen af produktets distributionspakker, lageret til\n"
        "downloadede filer, proxyindstillinger, downloadindstillinger) kan angives enten\n"
        "via kommandolinjeargumenter eller i konfigurationsfilen.\n"
        "\n"
        " Kommandolinje              | Konfigurationsfil          | Oversigt\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL eller sti>   | SOURCE = <URL eller sti>   | installationskilde\n"
        " --target <dir>             | TARGET = <dir>             | downloadmappe\n"
        " --proxy-host <vært>        | PROXY_HOST = <vært>        | proxydomæne eller IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | proxyportnummer\n"
        " --proxy-user <bruger>      | PROXY_USER = <bruger>      | proxybruger\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxybrugerens adgangskode\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. antal genforsøg\n"
        "\n"
        "For at ændre disse indstillinger skal du afslutte installationsprogrammet og starte\n"
        "det med de nye indstillinger. Kør installationsprogrammet med valgmuligheden\n"
        "'--help-options' for at få detaljer om kommandolinjens valgmuligheder.\n";
    messages["settings_page_cfg"] = "Placering af installationsprogrammets konfigurationsfil: ";
    // The program ends whatever the user answers; the question is only whether to show the
    // settings first. The first two sentences end with newlines, whereas the question does not,
    // leaving the cursor behind it for the answer.
    messages["question_show_settings"] =
        "Det kan skyldes et problem med installationskilden, din forbindelse eller "
        "installationsprogrammets indstillinger.\n"
        "Installationsprogrammet afsluttes pga. en uoprettelig fejl.\n"
        "Vil du se installationsprogrammets aktuelle indstillinger, og hvordan du ændrer dem?";
    messages["releases_page_body"] = "Følgende produktversioner er tilgængelige:";
    // The mark takes the name of the detected system and stands inside escaped quotes, so names
    // with blanks remain readable. The message is a final refusal, and its list of supported
    // systems is found in the release notes, not in this text.
    messages["releases_no_avail"] =
        "Installationen fortsætter ikke, fordi dit operativsystem\n"
        "\"%s\" ikke understøttes.\n"
        "\n"
        "Se releasenoterne til Vexon for at få den komplette liste\n"
        "over understøttede operativsystemer.\n";
    messages["releases_no_selected"] = "Der blev ikke valgt nogen produktversion.";
    // The sentence is split around the version because the Danish participle comes after it: with
    // 9.1 between the two parts it reads "Du har produktversionen 9.1 installeret." and then asks
    // about the upgrade on the next line. The blank ending the first part and the one starting the
    // second are both needed.
    messages["releases_upgrade_request1"] = "Du har produktversionen ";
    messages["releases_upgrade_request2"] =
        " installeret.\n"
        "Vil du opgradere den?";
    // The product name goes into the %s here, whereas components_page_hdr1 expects it to be added
    // after its final blank. The plain headings insttypes_page_hdr and components_page_hdr, set
    // further down, name no product.
    messages["insttypes_page_hdr1"] = "Vælg installationstypen for %s";
    messages["insttypes_page_body"] = "Installationstyper for produktet:";
    messages["components_page_hdr1"] = "Liste over hovedkomponenter for ";
    messages["components_page_body1"] = "Vis komponenter for produktet:";
    // This variant names the product through %s, and the next one is the same request without a
    // product. They take different numbers of values, so they are not interchangeable.
    messages["components_page_body2"] = "Vælg de komponenter af %s, du vil installere:";
    messages["components_page_body3"] = "Vælg de komponenter, du vil installere:";
    // The first mark is the number selected and the second the number available: 3 and 12 give "3
    // af 12 komponenter valgt".
    messages["components_page_num_selected"] = "%s af %s komponenter valgt";
    messages["components_page_bottom_toggle_components"] =
        "Indtast et tal for at slå den pågældende komponent til eller fra.";
    // Used where the list also holds groups, since a number may then open a group instead of
    // switching a component. The sign <+> has to match the mark drawn in the list, or the
    // explanation points at nothing.
    messages["components_page_bottom_toggle_groups"] =
        "Indtast et tal for at slå den pågældende komponent til eller fra eller for at "
        "vise gruppen (markeret med <+>).";
    // These three are endings and not whole sentences. They start with a lower-case infinitive so
    // that they can follow "skal du også" in components_toggle_also, and
    // components_install_remove_them can then ask for consent: "For at skifte denne komponents
    // tilstand skal du også fjerne følgende komponenter: ... Vil du gøre dette?" The beginning has
    // no blank at its end, so one is needed between the parts.
    messages["components_install_also"] = "installere eller opgradere følgende komponenter: ";
    messages["components_remove_also"] = "fjerne følgende komponenter: ";
    messages["components_unmark_also"] = "fravælge følgende komponenter: ";
    messages["components_atleast_one"] = "Du skal vælge mindst én komponent for at fortsætte.";
    // A refusal, unlike the components_remove_also wording, which offers to carry the other
    // changes along. Here the listed components cannot be removed as a side effect, so the user
    // has to remove them first in a separate step.
    messages["components_deny_implicit_remove"] =
        "For at fjerne denne komponent eller gruppe af komponenter skal du først "
        "fjerne de komponenter, der ikke kan fjernes implicit: ";
    // Applies to a whole group, where switching every member would break the dependencies of the
    // components listed at the end. components_group_deny_conflict_suggestion gives the way round
    // it: switch the members one at a time.
    messages["components_group_deny_conflict"] =
        "Det er ikke muligt at skifte disse komponenters tilstand, da det vil bryde "
        "afhængighederne for følgende komponenter: ";
    // The newline after the colon puts the list of components on the lines below. The same holds
    // for need_also_remove_message, which differs in speaking of packages to be removed.
    messages["need_also_message"] =
        "De valgte komponenter kræver installation af pakker fra følgende komponenter: \n";
    messages["need_also_remove_message"] =
        "De valgte komponenter kræver fjernelse af pakker fra følgende komponenter: \n";
    // Starts with a blank and a lower-case word because a number is meant to stand before it: 4
    // gives "4 komponenter, der er valgt til installation, kræver ...". options_page_body2 has its
    // number inside the sentence as %s instead, so the two are filled in different ways.
    messages["options_page_body1"] =
        " komponenter, der er valgt til installation, kræver, at du angiver visse "
        "indstillinger.\n";
    messages["options_page_body2"] = "Parametrene for %s komponenter skal angives.\n";
    messages["options_page_body3"] = "Nu skal du definere hver parameter, du bliver spurgt om.\n";
    messages["options_page_body4"] = "Parametrene for alle komponenter er allerede defineret.\n";
    // The newline in front leaves a gap before the component's name, so the message stands apart
    // from the questions above it. It reports on the single component in %s, while
    // options_page_body4 speaks for all of them.
    messages["options_page_body5"] =
        "\n"
        "Komponent '%s': alle påkrævede parametre er defineret.\n";
    // The first mark is the number in the list and the second the component: 2 and postfix give
    // "2) Komponent: postfix".
    messages["options_component_heading"] = "%s) Komponent: %s";
    // The key 'q' belongs to the pagers less and more, which err_no_pagers names, so it stays in
    // lower case and untranslated. It leaves the pager and returns to the installer, unlike (Q) in
    // the wizard legend, which cancels the installation.
    messages["pager_prompt"] =
        "Brug piletasterne til at navigere og 'q' for at vende tilbage til installationsprogrammet";
    messages["options_select_all_IPs"] = "Brug alle IP-adresser";
    // The three texts give the number of packages to install, upgrade and remove, in the same
    // three kinds that usage_list marks with [I], [U] and [R]. packages_no_reqpackages covers the
    // case where none have to be installed.
    messages["packages_page_body_install"] =
        "Der er %s pakker, som produktet kræver for at fungere korrekt, og som\n"
        "ikke blev fundet på dit system.\n";
    messages["packages_page_body_upgrade"] =
        "Der er %s pakker, der skal opgraderes,\n"
        "for at produktet kan installeres.\n";
    messages["packages_page_body_remove"] =
        "Der er %s pakker, der er installeret, men som vil blive fjernet.\n";
    // This text and the next end with a blank for the package name. install_ok is a complete
    // sentence and takes nothing.
    messages["install_remove"] = "Fjerner pakken ";
    messages["install_install_package"] = "Installerer pakken ";
    messages["install_ok"] = "Ændringerne blev anvendt.";
    // Covers a build published while the packages were being installed, so the system can already
    // be behind when the run ends. The text ends in a question without a newline, and the answer
    // decides whether another round is started.
    messages["install_again"] =
        "Bemærk: Der blev udgivet et nyt produktbuild, mens Vexon Installer "
        "installerede pakkerne.\n"
        "Vil du installere det?";

    // Messages of a run
    messages["err_send_mail"] = "Advarsel: Kunne ikke sende installationsrapporten via e-mail.";
    messages["err_read_prodsinfo"] = "Kunne ikke læse produktoplysninger fra filen ";
    // http_proxy is the name of the environment variable and must stay exactly as written. The
    // text begins with "Advarsel", not "Fejl", so it should not be reworded as if the run had
    // ended.
    messages["err_set_proxyvar"] = "Advarsel: Kunne ikke angive miljøvariablen http_proxy.";
    messages["installing_pkglist"] = "Installerer følgende pakker:";
    messages["err_no_librpm"] = "Fejl: Kan ikke installere RPM-pakker uden librpm.";
    // The mark takes the option as typed. Because the text says that the option is ignored, it
    // suits those in usage_deprecated but would be untrue of --install-everything, which
    // usage_obsolete describes as still working.
    messages["warn_deprecated_option"] =
        "ADVARSEL: Kommandolinjevalget '%s' er forældet og ignoreres.";
    messages["err_chk_md5"] = "Kunne ikke beregne en kontrolsum for filen ";
    messages["new_build_avail"] = "Advarsel: Der er et nyt produktbuild tilgængeligt på serveren.";
    messages["err_no_pagers"] = "Advarsel: Kan hverken finde værktøjet 'less' eller 'more'.";
    // Explains components the user did not pick: these come along because chosen ones need them.
    // removed_comps_by_deps has two causes to cover, a conflict with something being installed or
    // a need for something being removed, and has to mention both because it heads a single list.
    messages["added_comps_by_deps"] =
        "Følgende komponenter installeres, fordi de kræves af de komponenter, du har valgt:";
    messages["removed_comps_by_deps"] =
        "Følgende komponenter fjernes, fordi de er i konflikt med de komponenter, du "
        "har valgt at installere, eller kræver de komponenter, du har valgt at fjerne:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Der blev ikke fundet nogen egnede løsninger\n"
        "på afhængigheden \"%s\".\n";
    // Takes three values: the package, the version asked for and the version installed now. For
    // instance, php, 8.1 and 8.2 say that php cannot go down to 8.1 because 8.2 is in place.
    // Swapping the last two would turn the message round.
    messages["err_pkg_downgrade"] =
        "Kan ikke nedgradere pakken '%s' til version %s:\n"
        "  version %s er installeret i øjeblikket.";
    // Has no full stop because a reason is meant to follow: err_pkg_fileconfl names a file both
    // packages claim, and err_pkg_depconfl names the two sides of a declared conflict. Both begin
    // in lower case for that purpose, but none of the three has a blank at the joint, so it has to
    // be added when they are put together.
    messages["err_pkg_clash"] = "Pakkerne \"%s\" og \"%s\" kan ikke installeres samtidig";
    messages["err_pkg_fileconfl"] = "pga. konflikten med filen \"%s\"";
    messages["err_pkg_depconfl"] = "fordi \"%s\" er i konflikt med \"%s\".";
    // Heads a list whose rows come from pkg_select_depend. A row is indented by four spaces and
    // takes the dependency first and the package that has it second, as in "libssl" fra "postfix".
    messages["pkg_select_reason"] = "Pakken \"%s\" blev valgt pga. følgende afhængigheder:";
    messages["pkg_select_depend"] = "    \"%s\" fra \"%s\"";
    messages["deps_report_head"] = "Følgende kan have forårsaget installationsfejlen:";
    // The mark takes the path of the log file, followed directly by a full stop and a newline. The
    // text keeps the console report short by sending the reader to the log for the remaining
    // problems.
    messages["deps_long_report"] =
        "Der opstod også andre problemer. Se logfilen for at få\n"
        "detaljer: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Advarsel: Der blev registreret CD/DVD-kilder på listen over APT-kilder.\n"
        "Det kan få Vexon Installer til at hænge, når APT forsøger at installere noget "
        "fra CD/DVD'en.";
    messages["retype_password"] = "Indtast adgangskoden igen: ";
    messages["user_canceled"] = "Afbrudt af brugeren";
    // The empty lines around the text make the address stand out from the log output. The address
    // is followed by a blank and not by a full stop, so no punctuation is picked up when it is
    // copied.
    messages["goto_webinterface_url"] =
        "\n"
        "Webgrænsefladen er nu startet.\n"
        "Besøg %s i din browser.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer blev lukket pga. længere tids inaktivitet.";
    messages["ask_customer_feedback"] =
        "Vil du hjælpe Vexon med at lave bedre produkter ved at sende oplysninger \n"
        "om opståede problemer, herunder installations- og opgraderingsproblemer?";
    messages["press_enter_to_exit"] = "Tryk på ENTER for at afslutte ...";
    // The same %s is used by the title, and cancel_uninstallation is the matching way out, so the
    // three should keep the word "fjern" in common.
    messages["confirm_uninstallation"] = "Er du sikker på, at du vil fjerne %s?";
    messages["confirm_uninstallation_title"] = "Fjernelse af %s";
    // Takes the product, the newest version that can be reached and, at the end, an article. The
    // article has no full stop after it, which keeps a link there usable. The upgrade is thus
    // limited and not refused altogether.
    messages["upgrade_from_not_supported_versions"] =
        "Du kan kun opgradere %s til %s eller tidligere. Hvis du vil opgradere til den "
        "seneste version, kan du læse følgende artikel: %s";
    // This version has one text, whereas 2008, 2008 R2, 2012 and 2012 R2 have two each. The
    // product_installed form adds a pointer to the migration guide, because there is an
    // installation to move; the other form leaves it out. Apart from the version and that sentence
    // the wording is the same, so a change to the policy text has to be made in each of them.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 understøttes ikke længere af Vexon. Det anbefales, at du "
        "bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 understøttes ikke længere af Vexon. Det anbefales, at du "
        "bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsguiden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 understøttes ikke længere af Vexon. Det anbefales, at du "
        "bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 understøttes ikke længere af Vexon. Det anbefales, at "
        "du bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsguiden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 understøttes ikke længere af Vexon. Det anbefales, at "
        "du bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 understøttes ikke længere af Vexon. Det anbefales, at "
        "du bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsguiden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 understøttes ikke længere af Vexon. Det anbefales, at "
        "du bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 understøttes ikke længere af Vexon. Det anbefales, at "
        "du bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/). Se migreringsguiden "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 understøttes ikke længere af Vexon. Det anbefales, at "
        "du bruger nyere operativsystemversioner i henhold til vores livscykluspolitik "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Same wording as status_not_locked under a key of its own, here as the answer to a stop
    // request when there is nothing to stop. stop_sent only confirms that the request was made,
    // not that the other run has ended.
    messages["stop_already_stopped"] = "Vexon Installer kører ikke.";
    messages["stop_sent"] = "Der er anmodet om nedlukning af Vexon Installer.";

    // Further texts
    messages["download_completed"] = "fuldført.";
    messages["download_done"] = "er færdig.";
    messages["download_all_done"] = "Alle filer blev downloadet.";
    // The progress_stage texts name the steps of a run in the order start, preparation,
    // dependencies and download. They have no full stop or dots, since they serve as labels and
    // not as sentences.
    messages["progress_stage_init"] = "Vexon Installer blev startet";
    messages["progress_stage_prep"] = "Forbereder systemet";
    messages["progress_stage_resolv"] = "Løser pakkeafhængigheder";
    messages["progress_stage_download"] = "Downloader pakker";
    messages["process_apt_get_update"] = "Synkroniserer Debian APT-pakkeindeksfilerne...";
    messages["question_continue"] = "Vil du fortsætte?";
    messages["examine_presetup"] = "Kontrollerer systemet før installationen";
    messages["examine_postsetup"] = "Kontrollerer systemet efter installationen";
    messages["examine_perform"] = "Starter kontrollen af komponenter og produkt...";
    // Tells that the installed components are already the newest, which is a good result.
    // releases_reporter_list_empty means that no suitable version was found, so the two must not
    // be swapped.
    messages["releases_reporter_no_updates"] =
        "Der er ingen opdateringer. Du har de nyeste versioner af de installerede komponenter.";
    messages["releases_reporter_list_empty"] = "Der er ingen egnede produktversioner.";
    // The first prompts of the wizard; the retry prompts set earlier are longer because they
    // explain what was expected after a wrong entry. They have no punctuation or blank at the end,
    // so the input mark has to be added when they are printed.
    messages["wizard_prompt_action"] = "Vælg en handling";
    messages["wizard_prompt_action_or_number"] = "Vælg en handling eller et tal";
    messages["wizard_prompt_number"] = "Vælg et tal";
    // These three start in lower case because they describe the kind of source inside another
    // line, and are not messages of their own.
    messages["source_from_vexon"] = "officiel Vexon-opdateringsserver";
    messages["source_from_network"] = "andet netværkssted";
    messages["source_from_local"] = "lokalt medie";
    messages["settings_page_hdr"] = "Avancerede indstillinger";
    messages["releases_page_hdr"] = "Vælg de produkter, der skal installeres, og deres versioner";
    messages["insttypes_page_hdr"] = "Vælg installationstypen";
    messages["components_page_hdr"] = "Liste over primære komponenter";
    messages["components_toggle_also"] = "For at skifte denne komponents tilstand skal du også";
    messages["components_group_toggle_also"] =
        "For at skifte disse komponenters tilstand skal du også";
    messages["components_install_remove_them"] = "Vil du gøre dette?";
    messages["components_group_deny_conflict_suggestion"] =
        "Prøv i stedet at skifte komponenterne én ad gangen.";
    messages["options_page_hdr"] = "Angivelse af komponentparametre";
    messages["packages_page_hdr"] = "Forberedelse af systemet til produktinstallation";
    messages["packages_no_reqpackages"] = "Der skal ikke installeres nogen pakker.";
    messages["install_start"] = "Anvender ændringer på systemet";
    messages["checking_comps_status"] = "Registrerer installerede produktkomponenter.";
    messages["checking_deps"] = "Kontrollerer, om pakkeafhængighederne er løst.";
    messages["installling_pkgs"] = "Installerer pakker";
    messages["searching_need_pkgs"] = "Søger efter de krævede pakker.";
    messages["cancel_uninstallation"] = "Annuller fjernelsen";
    messages["download_ext_catalog_feed"] = "Downloader feedet fra udvidelseskataloget...";
    messages["comps_no_options"] = "Ingen af komponenterne har installationsindstillinger.";
    // The mark takes the process ID of the lock holder. The text gives two ways on: waiting, with
    // --query-status to see the progress, or 'deckwright stop' to end that run.
    messages["status_locked_holder"] =
        "Låsen holdes af proces %s. Vent på, at den slutter ('deckwright --query-status' viser, hvad den laver), eller kør 'deckwright stop' for at stoppe den.";
    // Separate from status_locked_holder because waiting is poor advice here: the web guide holds
    // the lock without installing anything, so it may stay until someone finishes or leaves it in
    // the browser. The mark again takes the process ID.
    messages["status_locked_holder_web"] =
        "Låsen holdes af webguiden (proces %s), som ikke installerer noget nu. Gør den færdig eller forlad den i browseren, eller kør 'deckwright stop' for at afslutte den.";
    // The browser can show the SHA-256 fingerprint of the certificate it received, so printing it
    // here lets the user compare the two before typing a password. The two leading spaces set the
    // line under the message it accompanies.
    messages["webinterface_certificate_fingerprint"] =
        "  Webgrænsefladens certifikats SHA-256-fingeraftryk: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon kan ikke installeres på Windows til personlige computere. Download og kør Vexon "
        "Installer på en fysisk eller virtuel server med et understøttet Windows "
        "Server-operativsystem. Listen over understøttede Windows Server-operativsystemer findes i "
        "Vexons livscykluspolitik (https://www.example.com/vexon/lifecycle-policy/).";
    // The two choices differ in effect: this one changes the set of components, and the next
    // installs the latest update.
    messages["releases_add_remove_components"] = "Tilføj/fjern komponenter";
    messages["releases_install_latest_update"] = "Installer den seneste tilgængelige opdatering";
    messages["usage_opt_list_sources"] = "Vis konfigurationen af systemets pakkehåndtering";
    // The first mark is the feed in the old format and the second the one used instead. The order
    // matters, since swapping them would name the wrong feed as outdated.
    messages["old_format_api_ext_catalog_feed"] =
        "Feedet %s fra udvidelseskataloget har det gamle format, det nye format %s bruges i stedet";
    // The subjects stay on one line, because a newline would end the mail header. The å in "på" is
    // not ASCII, so the subject needs MIME encoding when it is sent. The mark names the server in
    // both subjects and both bodies.
    messages["email_notification_subject_ok"] = "Panelet på %s blev opdateret";
    messages["email_notification_subject_err"] =
        "Der opstod fejl under opdateringen af panelet på %s";
    // This body and the one for errors both speak of an attached log file, so the log has to be
    // attached after a successful update as well as after a failed one.
    messages["email_notification_body_ok"] =
        "Panelet på %s blev opdateret. Du finder logfilen i den vedhæftede fil.";
    messages["email_notification_body_err"] =
        "Der opstod fejl under opdateringen af panelet på %s. Du finder logfilen i den vedhæftede "
        "fil.";
    messages["downloading_pkgs"] = "Pakkefilerne hentes";
    // The four labels end with a blank so that a message or a progress value can follow on the
    // same line. The first two report how the run ended, and the other two the progress and the
    // step while it is going on.
    messages["status_label_failed"] = "Deckwright mislykkedes: ";
    messages["status_label_finished"] = "Deckwright er færdig. ";
    messages["status_label_overall"] = "Samlet fremskridt: ";
    messages["status_label_step"] = "Aktuelt trin: ";
}
