/*
 * The code loads Finnish user-interface texts into a map that the caller owns, one assignment per
 * key, with no branches, no return value and no state of its own. No entry reads another, so their
 * order has no effect on the result. What ties them together is the printed output: many texts are
 * only part of a line or a page, and their leading spaces, trailing spaces and newlines decide how
 * they join with an argument or a neighbouring text. Adjacent string literals are merged by the
 * compiler without a separator, so a space or "\n" missing at a seam is missing on screen too.
 */
#include "messages/MessageSets.h"

// Finnish console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. "%s" takes the caller's
// arguments in the order of the English text; "%1%", "%2%" and "%3%" of the
// command help stand for a product ID, a release version and a release ID.
// Command words, option names, the legend letters and the Y/N answers are
// the ones the program reads, so they stay as in English.
void fill_console_messages_fi_FI(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Käyttö: installer [VALINNAT]\n"
        "\n"
        "Ilman valintoja suoritettuna Vexon Installer käynnistyy vuorovaikutteisena ohjattuna "
        "toimintona.\n"
        "\n";
    // The layout here is shared by the sections of this help page: a heading indented by one
    // space, options by four, descriptions starting after 26 columns. "    --target <dir>" takes
    // 18 columns, so eight spaces follow it; "--source <URL or absolute path>" is too wide, so its
    // description starts on the next line. The final empty line separates this section from
    // whatever is printed after it. The default directory and the retry count of 3 are plain text,
    // not arguments, so a changed default has to be edited here too.
    messages["usage_download"] =
        " Latausvalinnat:\n"
        "\n"
        "    --source <URL or absolute path>\n"
        "                          Asennuslähde: tuotteen pakettien peilipalvelimen URL-osoite\n"
        "                          tai absoluuttinen polku paikalliseen hakemistoon, jossa\n"
        "                          on kopio peilistä (hakemisto, jossa on ylimmän tason\n"
        "                          products.inf3 -tiedosto). Esimerkkejä:\n"
        "                            http://mirror.example.com/vexon/\n"
        "                            /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>        Hakemisto, johon ladatut tiedostot tallennetaan.\n"
        "                          Oletuksena kotihakemistosi hakemisto\n"
        "                          quindarel.\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                          Kuinka monta kertaa epäonnistunutta latausta yritetään\n"
        "                          uudelleen (oletuksena 3).\n"
        "\n";
    // The port 3128 is written into the sentence, so it doesn't follow a change of the real
    // default. "--proxy-host <host>" ends at column 23 and gets three spaces to reach the
    // description column, while "--proxy-password <password>" runs past it and puts its
    // description on a line of its own.
    messages["usage_proxy"] =
        " Välityspalvelimen valinnat:\n"
        "\n"
        "    --proxy-host <host>   Sen välityspalvelimen toimialueen nimi tai IP-osoite,\n"
        "                          jonka kautta tiedostot ladataan.\n"
        "\n"
        "    --proxy-port <port>   Välityspalvelimen porttinumero (oletuksena 3128).\n"
        "\n"
        "    --proxy-user <user>   Käyttäjänimi välityspalvelimen todentamista varten.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                          Salasana välityspalvelimen todentamista varten.\n"
        "\n";
    // The order rule in the first entry is the important part: the product ID applies to the
    // options after it, so "--select-product-id X --select-release-latest" picks the newest
    // release of X, and the reverse order doesn't satisfy the rule. The sample value
    // "stable,testing" shows a list with commas and no spaces; the tier names are values to be
    // typed and therefore stay untranslated.
    messages["usage_selectors"] =
        " Valinnat tuotteen ja sen version valitsemiseen:\n"
        "\n"
        "    --select-product-id <product id>\n"
        "                          Valitsee tuotteen, jota sitä seuraavat valinnat koskevat.\n"
        "                          Valinnan paikalla on merkitystä: sen on oltava ennen\n"
        "                          valintoja --select-release-id, --select-release-latest ja\n"
        "                          --select-release-current.\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                          Valitsee tuotteen julkaisun, jolla on annettu tunnus.\n"
        "\n"
        "    --select-release-latest\n"
        "                          Valitsee tuotteen uusimman saatavilla olevan julkaisun.\n"
        "\n"
        "    --select-release-current\n"
        "                          Valitsee tuotteen asennetun julkaisun.\n"
        "\n"
        "    --tier <tiers>        Näyttää vain annettujen tasojen julkaisut. Erota useat\n"
        "                          tasot pilkuilla, esimerkiksi: stable,testing.\n"
        "                          Oletuksena näytetään vain tasojen\n"
        "                          stable,release,current uusimmat versiot ja asennettu\n"
        "                          versio.\n"
        "\n"
        "    --all-versions        Näyttää tuotteiden kaikki versiot niiden tasosta\n"
        "                          riippumatta.\n"
        "\n";
    // The type names are not listed here; the text sends the reader to --show-installation-types,
    // which usage_list describes, so renaming that option means editing both entries. Components
    // are given by repeating the option once for each, unlike the lists that usage_components
    // describes for the command interface.
    messages["usage_install"] =
        " Tuotteen ja komponenttien asennusvalinnat:\n"
        "\n"
        "    --installation-type <type name>\n"
        "                          Asentaa valitun julkaisun annetulla asennustyypillä\n"
        "                          (ennalta määritetyllä komponenttijoukolla). Tyypit näet\n"
        "                          valinnalla --show-installation-types.\n"
        "\n"
        "    --install-component <component id>\n"
        "                          Asentaa annetun komponentin. Toista valinta, jos haluat\n"
        "                          asentaa useita komponentteja.\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                          Antaa valitun tuotteen komponenttiasetukselle annetun\n"
        "                          arvon.\n"
        "\n";
    // Two scopes are kept apart: --remove-component takes one component at a time and is repeated
    // for more, while --remove-everything takes no value and removes the selected product with all
    // its components.
    messages["usage_remove"] =
        " Tuotteen ja komponenttien poistovalinnat:\n"
        "\n"
        "    --remove-component <component id>\n"
        "                          Poistaa annetun komponentin. Toista valinta, jos haluat\n"
        "                          poistaa useita komponentteja.\n"
        "\n"
        "    --remove-everything   Poistaa valitun tuotteen kaikkine komponentteineen.\n"
        "\n";
    // One option covers two cases, and the sentence has to keep both: the installed components are
    // updated, or they are brought up to the release that was selected.
    messages["usage_upgrade"] =
        " Tuotteen päivitysvalinnat:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                          Päivittää valitun tuotteen asennetut komponentit tai\n"
        "                          päivittää ne valittuun julkaisuun.\n"
        "\n";
    messages["usage_no_warn"] =
        " Varoitusten ohitusvalinnat:\n"
        "\n"
        "    --skip-components-check\n"
        "                          Ei suorita komponentti- ja tuotetarkistuksia ennen\n"
        "                          asennusta.\n"
        "\n";
    // --show-packages changes nothing on the system: it prints what would be installed, updated or
    // removed. The marks [I], [U] and [R] don't match the initials of the Finnish verbs, so the
    // sentence lists the verbs in the same order as the marks. usage_opt_dry_run makes the same
    // promise for the command interface and should stay in step with this one.
    messages["usage_list"] =
        " Asennuslähteessä saatavilla olevien kohteiden luettelointivalinnat:\n"
        "\n"
        "    --show-releases       Näyttää asennettavissa olevien tuotteiden uusimmat\n"
        "                          julkaisut.\n"
        "\n"
        "    --show-all-releases   Näyttää asennuslähteen kaikki tuotteet ja niiden\n"
        "                          julkaisut.\n"
        "\n"
        "    --show-os-list        Näyttää käyttöjärjestelmät, joita valittu julkaisu\n"
        "                          tukee.\n"
        "\n"
        "    --show-installation-types\n"
        "                          Näyttää valitun julkaisun asennustyypit.\n"
        "\n"
        "    --show-components     Näyttää valitun julkaisun komponentit ja niiden\n"
        "                          tilan.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                          Näyttää asennetut komponentit, jotka voidaan\n"
        "                          päivittää.\n"
        "\n"
        "    --show-options        Näyttää myös komponenttien asetukset. Käytä vain valinnan\n"
        "                          --show-components tai --show-upgradable-components kanssa.\n"
        "\n"
        "    --show-packages       Ei asenna mitään: näyttää paketit, jotka asennettaisiin,\n"
        "                          päivitettäisiin tai poistettaisiin, merkittyinä\n"
        "                          tunnuksilla [I], [U] ja [R].\n"
        "\n";
    // The exit code rules matter to scripts. With --enable-xml-output it is zero even after a
    // failure, so the caller has to read the errors from the XML, and --query-status gives 0
    // whether or not another run holds the lock. "BUSY:" and "query_busy" are quoted as literal
    // output to match against, so they must not be translated. The heading is split between two
    // literals, and the space after "päivitysten" keeps the words apart.
    messages["usage_automation"] =
        " Valinnat vuorovaikutukseen muiden ohjelmistojen kanssa ja päivitysten "
        "automatisointiin:\n"
        "\n"
        "    --enable-xml-output   Tulostaa tulokset ja virheet XML-muodossa. Tässä tilassa\n"
        "                          poistumiskoodi on aina nolla: virheet raportoidaan\n"
        "                          XML-tulosteessa.\n"
        "\n"
        "    --query-status        Kertoo, onko Vexon Installer käynnissä: kun toinen ajo\n"
        "                          pitää lukkoa, se vastaa \"BUSY:\" (valinnan\n"
        "                          --enable-xml-output kanssa tilalla \"query_busy\"),\n"
        "                          muuten sen, miten edellinen ajo päättyi.\n"
        "                          Poistumiskoodi on 0 kummassakin tapauksessa.\n"
        "\n"
        "    --check-updates       Tarkistaa, onko asennetuille tuotteille saatavilla\n"
        "                          päivityksiä.\n"
        "\n"
        "    --no-daemon           Pitää valinnan --enable-xml-output kanssa asennuksen\n"
        "                          edustalla sen sijaan, että se suoritettaisiin taustalla.\n"
        "\n";
    // Two conditions in this section must survive any rewording: without SSL the passwords sent to
    // the wizard can be intercepted, and the link printed by --service-mode opens it without the
    // root password, works once and has to be kept private until it is used.
    messages["usage_web"] =
        " Verkkoliittymän valinnat:\n"
        "\n"
        "    --web-interface       Käynnistää verkkopohjaisen ohjatun asennuksen.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                          SSL-varmenteen ja sen yksityisen avaimen sisältävä\n"
        "                          tiedosto, jolla yhteydet ohjattuun verkkotoimintoon suojataan.\n"
        "\n"
        "    --without-ssl         Käyttää verkkopohjaista ohjattua toimintoa tavallisen\n"
        "                          HTTP:n kautta ilman salausta. Sille lähetetyt salasanat\n"
        "                          voidaan tällöin siepata.\n"
        "\n"
        "    --service-mode        Käynnistää verkkopohjaisen ohjatun toiminnon\n"
        "                          taustalla ja tulostaa linkin, joka avaa sen ilman\n"
        "                          root-käyttäjän salasanaa. Linkki toimii kerran: pidä\n"
        "                          se omana tietonasi, kunnes olet käyttänyt sen.\n"
        "\n";
    // Each option here replaces one detected property of the system and leaves the others as
    // detected. 'dedicated' and 'vb' are the literal values to type; usage_opt_override_env names
    // the same two, so a new value belongs in both texts.
    messages["usage_override"] =
        " Valinnat tunnistetun käyttöjärjestelmäympäristön ohittamiseen:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                          Käyttää annettua käyttöjärjestelmän nimeä tunnistetun\n"
        "                          sijaan.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                          Käyttää annettua käyttöjärjestelmän toimittajaa\n"
        "                          tunnistetun sijaan.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                          Käyttää annettua käyttöjärjestelmän versiota tunnistetun\n"
        "                          sijaan.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                          Käyttää annettua arkkitehtuuria tunnistetun\n"
        "                          sijaan.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                          Käyttää annettua ympäristöä tunnistetun sijaan:\n"
        "                          'dedicated' tai 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Vuorovaikutteisen konsolikäyttöliittymän valinnat:\n"
        "\n"
        "    --no-clear            Ei tyhjennä näyttöä ohjatun konsolitoiminnon sivujen\n"
        "                          välillä.\n"
        "\n";
    // The two options are opposites, and both descriptions say that the choice applies to all
    // later operations, not just to the current run. Dropping that sentence from one of them would
    // suggest that one choice lasts and the other doesn't.
    messages["usage_feedback"] =
        " Palautteen hallintavalinnat:\n"
        "\n"
        "    --enable-feedback     Sallii Vexon Installer -ohjelman lähettää raportteja\n"
        "                          asennus- ja päivitysongelmista. Valinta koskee kaikkia\n"
        "                          myöhempiä toimintoja.\n"
        "\n"
        "    --disable-feedback    Estää Vexon Installer -ohjelmaa lähettämästä raportteja\n"
        "                          ongelmista. Valinta koskee kaikkia myöhempiä toimintoja.\n"
        "\n";
    // --truncate-log and --separate-log both act at every start but differ in what remains: the
    // first empties the log, so earlier contents are lost, while the second starts a new one.
    messages["usage_logging"] =
        " Lokin hallintavalinnat:\n"
        "\n"
        "    --notify-email <email>\n"
        "                          Lähettää lokin annettuun sähköpostiosoitteeseen, kun Vexon\n"
        "                          Installer päättyy.\n"
        "\n"
        "    --truncate-log        Tyhjentää lokin aina, kun Vexon Installer käynnistyy.\n"
        "\n"
        "    --separate-log        Luo uuden lokin aina, kun Vexon Installer käynnistyy.\n"
        "\n"
        "    --debug               Kirjoittaa lokiin tarkat virheenkorjaustiedot.\n"
        "\n";
    // Two help pages point at each other. --usage and --help lead to the command interface, and
    // --help-options leads to this page of options; the end of usage_commands names --help-options
    // for the way back.
    messages["usage_help"] =
        " Valinnat tietojen saamiseen Vexon Installer -ohjelmasta:\n"
        "\n"
        "    --version             Näyttää Vexon Installer -ohjelman version.\n"
        "\n"
        "    --usage, --help       Näyttää komentopohjaisen liittymän komennot.\n"
        "\n"
        "    --help-options        Näyttää tämän ohjesivun.\n"
        "\n";
    // These options are still accepted, but not with the same result: the first has no effect,
    // while --install-everything still installs all components of the selected release and merely
    // has a preferred replacement. Options that are accepted and ignored are described in
    // usage_deprecated.
    messages["usage_obsolete"] =
        " Vanhentuneet valinnat:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                          Hyväksytään yhteensopivuuden vuoksi; ei vaikutusta.\n"
        "\n"
        "    --install-everything\n"
        "                          Asentaa valitun julkaisun kaikki komponentit. Käytä sen\n"
        "                          sijaan valintaa --installation-type.\n"
        "\n";
    // The verbs that tell what an option did are in the past tense, and each entry then says that
    // the option is accepted and ignored, so old scripts which pass it aren't rejected. For
    // --reinstall-patch and --repatch the literal ends after "ja " without "\n": the break exists
    // in the source only, and the sentence prints as one long line.
    messages["usage_deprecated"] =
        " Käytöstä poistetut ja ohitettavat valinnat:\n"
        "\n"
        "    --source-type         Asetti asennuslähteen tyypin. Hyväksytään ja ohitetaan:\n"
        "                          tyyppi määräytyy valinnasta --source.\n"
        "\n"
        "    --no-space-check      Ohitti vapaan levytilan tarkistuksen. Hyväksytään ja\n"
        "                          ohitetaan.\n"
        "\n"
        "    --add-source          Lisäsi toisen pakettilähteen. Hyväksytään ja ohitetaan.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                          Luetteli muiden pakettilähteiden tyypit. Hyväksytään\n"
        "                          ja ohitetaan.\n"
        "\n"
        "    --show-additional-sources\n"
        "                          Luetteli muut pakettilähteet. Hyväksytään ja\n"
        "                          ohitetaan.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                          Mahdollisti ydinpakettien asennuksen. Hyväksytään\n"
        "                          ja ohitetaan.\n"
        "\n"
        "    --install-system-only\n"
        "                          Asensi vain käyttöjärjestelmän paketit.\n"
        "                          Hyväksytään ja ohitetaan.\n"
        "\n"
        "    --disable-major-updates\n"
        "                          Esti päivitykset uusiin pääjulkaisuihin. Hyväksytään ja\n"
        "                          ohitetaan.\n"
        "\n"
        "    --reinstall-patch     Asensi uusimman korjauksen uudelleen. Hyväksytään ja "
        "ohitetaan.\n"
        "\n"
        "    --repatch             Asensi uusimman korjauksen uudelleen. Hyväksytään ja "
        "ohitetaan.\n"
        "\n"
        "    --mirror-os           Peilasi käyttöjärjestelmän julkaisut. Hyväksytään ja\n"
        "                          ohitetaan.\n"
        "\n";
    // Unlike the sections before it, this closing line ends with a single newline and no empty
    // line, since no further section is expected after it.
    messages["usage_end"] =
        "Lisätietoja komentopohjaisesta liittymästä saat komennolla 'installer help'.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Käyttö: installer KOMENTO [VALINNAT]\n"
        "\n"
        "Asenna tai päivitä Vexon.\n"
        "Jos komentoa ei määritetä, Vexon Installer käynnistyy vuorovaikutteisessa tilassa.\n"
        "\n"
        "Komennot:\n"
        "   list      Näytä saatavilla olevat tuotteet, julkaisut, komponentit tai esiasetukset\n"
        "   list-all  Näytä kaikki tuotteet ja julkaisut\n"
        "   install   Asenna tuote\n"
        "   update    Päivitä asennettu tuote\n"
        "   add       Lisää komponentteja asennettuun tuotteeseen\n"
        "   remove    Poista komponentteja asennetusta tuotteesta\n"
        "   upgrade   Päivitä asennettu tuote uuteen julkaisuun\n"
        "   stop      Pysäytä jo käynnissä oleva Vexon Installer\n"
        "   version   Näytä Vexon Installer -ohjelman versiotiedot\n"
        "   help      Näytä tietyn komennon ohje tai luettele kaikki komennot\n"
        "\n"
        "Lisätietoja tietystä komennosta saat komennolla 'installer help COMMAND'.\n"
        "Laajennetun valintapohjaisen liittymän saat komennolla 'installer --help-options'.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Käyttö: installer ";
    // The one-line command summaries have no newline at the end, while the matching "_tail" texts
    // end with one. Whoever prints a summary supplies the line break, and adding one here would
    // leave an extra empty line.
    messages["usage_cmd_version"] = "Näytä Vexon Installer -ohjelman versiotiedot.";
    messages["usage_cmd_help"] = "Näytä annetun komennon ohje tai luettele kaikki komennot.";
    messages["usage_cmd_list_all"] =
        "Luettele kaikki asennuslähteessä saatavilla olevat tuotteet ja julkaisut.";
    // The list of kinds ends the sentence: products, releases, components or presets. The space
    // after "kohteet: " sits at the seam of two literals and must stay.
    messages["usage_cmd_list"] =
        "Luettele nykyiselle asennetulle käyttöjärjestelmälle saatavilla olevat kohteet: "
        "tuotteet, julkaisut, komponentit tai esiasetukset.";
    // Numbered placeholders let one value appear in several places: %1% occurs four times here,
    // %2% three times and %3% once. With a product ID "panel" and version "18.0", the components
    // example becomes "list panel 18.0 --components". The presets example selects by release ID
    // instead, yet its description still shows %2%, because a version reads better than an ID. The
    // space before the hyphen in "%2% -version" follows the Finnish rule for a compound whose
    // first part contains a space, as in "Vexon 18.0".
    messages["usage_cmd_list_tail"] =
        "Esimerkkejä:\n"
        "  Luettele saatavilla olevat tuotteet:\n"
        "    list\n"
        "  Luettele uusimmat saatavilla olevat Vexon-julkaisut oletustasoilla:\n"
        "    list %1%\n"
        "  Luettele kaikki saatavilla olevat Vexon-julkaisut:\n"
        "    list %1% all\n"
        "  Näytä uusin saatavilla oleva Vexon-esiversiojulkaisu ('testing'-taso):\n"
        "    list %1% testing\n"
        "  Luettele Vexon %2% -version komponentit (valittu tuotetunnuksen ja version mukaan):\n"
        "    list %1% %2% --components\n"
        "  Luettele Vexon %2% -version asennuksen esiasetukset (valittu julkaisun tunnuksella):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Asenna tuote käyttämällä tiettyä komponenttijoukkoa.";
    // The examples go from least to most specific. A bare "install" means the recommended
    // components of the newest generally available release, "testing" changes the tier, then a
    // version is given, then a release ID. The last one shows subtraction: the preset Full is
    // taken first, and java and horde are then left out of it.
    messages["usage_cmd_install_tail"] =
        "Esimerkkejä:\n"
        "  Asenna Vexonin uusimman yleisesti saatavilla olevan julkaisun suositeltu\n"
        "  komponenttijoukko:\n"
        "    install\n"
        "  Asenna Vexonin uusin saatavilla oleva esiversiojulkaisu:\n"
        "    install testing\n"
        "  Asenna Vexon %2% (valittu version mukaan):\n"
        "    install %1% %2%\n"
        "  Asenna Vexonin koko komponenttijoukko ilman Java-tukea ja Horde-webmailia\n"
        "  (julkaisu valitaan tunnuksen mukaan):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Päivitä asennettu tuote uuteen julkaisuun.";
    // The first two examples reach the same release by different selectors: product ID with
    // version, or the release ID alone, which needs no product beside it. Both descriptions use
    // %2%, so the reader sees that the target is the same. The third gives a tier instead of a
    // version and so follows the newest stable release.
    messages["usage_cmd_upgrade_tail"] =
        "Esimerkkejä:\n"
        "  Päivitä Vexon-versioon %2% (valittu tuotetunnuksen ja version mukaan):\n"
        "    upgrade %1% %2%\n"
        "  Päivitä Vexon-versioon %2% (valittu julkaisun tunnuksen mukaan):\n"
        "    upgrade %3%\n"
        "  Päivitä uusimpaan saatavilla olevaan vakaaseen Vexon-julkaisuun:\n"
        "    upgrade %1% stable\n";
    // Finnish uses the same verb, "päivitä", for update and upgrade. The difference from
    // usage_cmd_upgrade lies only in the words "uuteen julkaisuun" there, so adding them here or
    // removing them there would make the two commands look alike.
    messages["usage_cmd_update"] = "Päivitä asennettu tuote.";
    // Only %1% occurs in this text, once as an argument and once in the note that limits
    // --panel-only to that product. "jos mahdollista" is a real reservation: other services may
    // still be updated, and usage_opt_update_panel_only carries the same one.
    messages["usage_cmd_update_tail"] =
        "Esimerkkejä:\n"
        "  Asenna uusimmat saatavilla olevat päivitykset kaikkiin asennettuihin tuotteisiin:\n"
        "    update\n"
        "  Päivitä Vexon-asennus:\n"
        "    update %1%\n"
        "  Asenna vain Vexonin päivitykset, älä päivitä muita Vexonin hallitsemia palveluja,\n"
        "  jos mahdollista (koskee vain tuotetta '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Lisää komponentteja asennettuun tuotteeseen.";
    messages["usage_cmd_remove"] = "Poista komponentteja asennetusta tuotteesta.";
    // One text serves both add and remove, so it mentions neither. The rule is that the product
    // may be left out only when exactly one is installed; with two installed it has to be named.
    // TUOTE is the word that usage_product explains, so the two must use the same spelling.
    messages["usage_cmd_add_remove_tail"] =
        "TUOTE on määritettävä, ellei asennettuna ole vain yhtä tuotetta.\n";
    messages["usage_cmd_stop"] = "Pysäytä jo käynnissä oleva Vexon Installer.";
    // The second column is lined up with spaces inside the text. "julkaisun tunnus," is the
    // longest label, and the others are padded to its width plus two spaces, so a longer label
    // means padding all four rows again. 'all' is not a tier: it turns tier filtering off.
    messages["usage_selector"] =
        "Kukin VALITSIN on jokin seuraavista:\n"
        "  tuotetunnus,       esim. '%1%'\n"
        "  julkaisutaso,      esim. 'stable', tai 'all', jos tasoja ei suodateta\n"
        "  julkaisuversio,    esim. '%2%'\n"
        "  julkaisun tunnus,  esim. '%3%'\n"
        "\n"
        "Tarkista kelvolliset valitsimet 'list'-komennolla.\n";
    // The three sample lines are equivalent ways to give the same two components: by repeating the
    // option, separated by spaces, or separated by a comma. Each yields postfix and dovecot, so
    // the lines are alternatives and not steps to be run in turn.
    messages["usage_components"] =
        "Valinnat, jotka hyväksyvät KOMPONENTTEJA, ovat moniarvoisia.\n"
        "Kaikki seuraavat ovat kelvollisia käyttöesimerkkejä:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "TUOTE on tuotetunnuksen valitsin, esim. '%1%'.\n"
        "Tarkista kelvolliset tuotetunnukset 'list'-komennolla.\n";
    // The sentence is broken after "'--verbose' " for the source only, and the trailing space
    // there keeps it apart from "tai '-v'". There is no newline at the end.
    messages["usage_verbose"] =
        "Saat näkyviin kaikki käytettävissä olevat valinnat lisäämällä komentoriville '--verbose' "
        "tai '-v'.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Komennon valinnat";
    // Group titles carry neither a colon nor a newline, so any punctuation or spacing around them
    // has to come from the code that prints them.
    messages["usage_hdr_general_opts"] = "Yleiset valinnat";
    messages["usage_hdr_download_opts"] = "Latausvalinnat";
    messages["usage_hdr_proxy_opts"] = "Välityspalvelimen valinnat";
    messages["usage_hdr_skip_opts"] = "Valinnat toiminnan osien poistamiseen käytöstä";
    messages["usage_hdr_env_opts"] =
        "Valinnat tunnistetun käyttöjärjestelmäympäristön ohittamiseen";
    // The usage_opt_ texts end without a full stop or newline, even those with several sentences
    // inside, so that a list of them looks uniform. This one has the same rule as --source in
    // usage_download: a local path must be absolute and lead to the directory holding the
    // top-level products.inf3, not to the file itself.
    messages["usage_opt_source"] =
        "Asennuslähde: peilipalvelimen URL-osoite tai absoluuttinen polku ylimmän tason "
        "products.inf3 -tiedoston sisältävään hakemistoon";
    messages["usage_opt_target"] = "Hakemisto väliaikaisten ladattujen tiedostojen tallentamiseen";
    messages["usage_opt_tries"] = "Lataustoimintojen uudelleenyritysten enimmäismäärä";
    messages["usage_opt_ext"] = "Vexonin tunnisteluettelon päätepisteen URL-osoite";
    messages["usage_opt_proxy_host"] =
        "HTTP- tai HTTPS-välityspalvelimen toimialueen nimi tai IP-osoite";
    messages["usage_opt_proxy_port"] = "Välityspalvelimen porttinumero";
    messages["usage_opt_proxy_user"] = "Välityspalvelimen käyttäjänimi";
    messages["usage_opt_proxy_pass"] = "Välityspalvelimen käyttäjän salasana";
    // The texts for skipping steps are phrased as "Älä ...", since giving the option turns a step
    // off. Rewording one as a positive statement would reverse what the user understands.
    messages["usage_opt_skip_examine"] =
        "Älä suorita ympäristön ja tuotteen tilan tarkistuskomentosarjoja";
    messages["usage_opt_skip_gpg"] = "Älä tarkista pakettien GPG-allekirjoituksia";
    messages["usage_opt_skip_cleanup"] = "Älä siivoa pakettisäilöjä lopetettaessa";
    // The option blocks a change of the program's own version in both directions, to a newer as
    // well as to an older one, so "vanhempaan" is not redundant.
    messages["usage_opt_no_self_upgrade"] =
        "Älä salli Vexon Installer -ohjelman päivittää omaa versiotaan uudempaan tai vanhempaan";
    messages["usage_opt_help"] = "Näytä tämä ohje";
    // This is the same contract as for --enable-xml-output in usage_automation: the exit code
    // stays zero and errors are found only in the XML, so a script that tests the exit code alone
    // sees success even when the run failed.
    messages["usage_opt_xml"] =
        "Muotoile tuloste XML-muotoon. Tässä tilassa poistumiskoodi on aina nolla ja kaikki "
        "virheet raportoidaan osana XML-tulostetta";
    // The option has meaning only together with --xml. With both, the change stays in the
    // foreground and its result is reported by that same call. With --xml alone, the first
    // document only says that the change has begun, and the outcome has to be fetched with the
    // status query named at the end of the text.
    messages["usage_opt_no_daemon"] =
        "Kun --xml on annettu, suorittaa muutoksen edustalla ja raportoi sen tuloksen. Ilman tätä muutos, jossa on --xml, jatkuu taustalla, kun sen asiakirja kertoo sen alkaneen; seuraa sitä komennolla 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Kirjoita lokitiedostoon mahdollisimman yksityiskohtaiset tiedot";
    // This pair differs in what is kept: here the one log file is emptied at each start, whereas
    // usage_opt_separate_log uses a new file each time and so keeps the earlier ones.
    messages["usage_opt_truncate_log"] =
        "Tyhjennä lokitiedosto aina, kun Vexon Installer käynnistyy";
    messages["usage_opt_separate_log"] =
        "Käytä uutta lokitiedostoa aina, kun Vexon Installer käynnistyy";
    messages["usage_opt_email"] =
        "Sähköpostiosoite, johon raportti lähetetään, kun Vexon Installer päättyy";
    messages["usage_opt_verbose"] = "Näytä yksityiskohtaisempi ohje";
    // With this option the command prints a machine-readable list of options in place of its help,
    // so the result is meant for a program such as a shell's completion and not for a reader.
    messages["usage_opt_completion"] =
        "Tulosta komennon ohjeen sijaan koneluettava valintaluettelo";
    messages["usage_opt_override_os_name"] = "Ohita tunnistettu käyttöjärjestelmän nimi";
    messages["usage_opt_override_os_vendor"] = "Ohita tunnistettu käyttöjärjestelmän toimittaja";
    messages["usage_opt_override_os_version"] = "Ohita tunnistettu käyttöjärjestelmän versio";
    messages["usage_opt_override_os_arch"] = "Ohita tunnistettu käyttöjärjestelmän arkkitehtuuri";
    messages["usage_opt_override_env"] =
        "Ohita tunnistettu ympäristö (mahdolliset arvot: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Näytä käytettävissä olevien asennuksen esiasetusten nimet";
    messages["usage_opt_list_components"] =
        "Näytä käytettävissä olevat komponentit ja niiden asennustila";
    messages["usage_opt_list_options"] =
        "Näytä kunkin komponentin käytettävissä olevat asennusasetukset";
    // Nothing is carried out with this option; the packages are only listed. The order of the
    // verbs, install, update, remove, matches the order of [I], [U] and [R], and that order is the
    // only explanation the reader gets of the marks.
    messages["usage_opt_dry_run"] =
        "Älä suorita toimintoa. Näytä sen sijaan paketit, jotka asennetaan, päivitetään tai "
        "poistetaan, merkittyinä tunnuksilla [I], [U] ja [R]";
    // The preset names aren't repeated here, because they depend on the release; the text sends
    // the user to 'list' with '--presets'. The seam of the literals falls after "esiasetukset ",
    // whose final space is needed.
    messages["usage_opt_install_preset"] =
        "Asenna ennalta määritetty komponenttijoukko. Tarkista käytettävissä olevat esiasetukset "
        "'list'-komennolla ja '--presets' -valinnalla";
    // This option and the next adjust a preset rather than replace it. If a preset holds A and B,
    // adding C and leaving out A gives B and C. usage_opt_install_components describes the other
    // way, where the components are named directly.
    messages["usage_opt_install_with"] = "Lisää komponentteja valittuun esiasetukseen";
    messages["usage_opt_install_without"] = "Vähennä komponentteja valitusta esiasetuksesta";
    messages["usage_opt_install_components"] = "Asenna määritetyt komponentit";
    messages["usage_opt_install_options"] =
        "Muuta tuotteen komponenttien asetuksia. Tarkista käytettävissä olevat asetukset "
        "'list'-komennolla ja '--options' -valinnalla";
    messages["usage_opt_update_panel_only"] =
        "Päivitä vain Vexon-paketit, älä päivitä kolmannen osapuolen palveluja, jos mahdollista";
    messages["usage_opt_addremove_components"] = "Lisää tai poista määritetyt komponentit";
    // This is the forced form of stopping: it acts even in the middle of an installation and may
    // leave the system inconsistent. The stop described in stop_held instead lets the package
    // stage and the post-installation actions finish first, so the warning belongs to this text
    // alone.
    messages["usage_opt_stop_terminate"] =
        "Lopeta käynnissä oleva Vexon Installer mahdollisimman pian, vaikka asennus tai päivitys "
        "olisi jo käynnissä (VAROITUS: tämä voi jättää järjestelmän epäjohdonmukaiseen tilaan)";

    // Downloads and progress
    messages["download_file"] = "Ladataan tiedostoa ";
    // Made to stand between other output on the same line: 3 and 12 give "(3 / 12) ", and the
    // trailing space separates it from what follows. The next text has its space in front instead,
    // because it is appended to something already printed.
    messages["download_total_progress"] = "(%s / %s) ";
    messages["download_retry_progress"] = " (uudelleenyritys %s / %s)";
    // The first argument is the reason for the failure, and the full stop after it is already in
    // the text, so an argument with its own full stop would show two. "Timeout" and 5 give
    // "Timeout. Yritetään uudelleen 5 sekunnin kuluttua...".
    messages["download_retry"] = "%s. Yritetään uudelleen %s sekunnin kuluttua...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Komponenttien ja tuotteen tarkistus havaitsi vähintään yhden tärkeän ongelman:";
    messages["examine_post_results"] = "Komponenttien ja tuotteen tarkistuksen tulokset:";
    // The text states the risk of going on, damaged data, and ends with a newline, but asks
    // nothing itself; the question has to be printed separately after it.
    messages["examine_skip_yesno"] =
        "Jos jatkat asennusta tai päivitystä ratkaisematta havaittuja\n"
        "ongelmia, tietosi voivat vioittua.\n";
    // The trailing space after the dots leaves the cursor on the same line, so that a result can
    // be added there when the check is done. The next text is built the same way.
    messages["check_system_packages"] = "Tarkistetaan asennettuja paketteja... ";
    messages["read_system_packages"] = "Haetaan tietoja asennetuista paketeista... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer ei ole käynnissä.";
    messages["status_locked_by_another"] = "Toinen päivitysprosessi on lukinnut päivitystoiminnon.";
    messages["status_daemon_launched"] = "Vexon Installer -taustaprosessi käynnistettiin.";
    messages["status_busy"] = "Toinen Vexon Installerin esiintymä on jo käynnissä.";
    // Here the command that finishes the job is fixed in the text. The variant after it takes the
    // command as an argument, for an interrupted job that needs a different one, and the two
    // sentences should otherwise read alike.
    messages["status_installation_cut"] =
        "Viimeisin asennus ei valmistunut. Viimeistele se suorittamalla 'deckwright update'.";
    messages["status_installation_cut_by"] =
        "Viimeisin asennus ei valmistunut. Viimeistele se suorittamalla '%s'.";
    // The argument is the interrupted command. The sentence tells the user that this run does two
    // jobs, the earlier one and its own, so changes beyond the ones requested now are to be
    // expected.
    messages["cut_job_finished_too"] =
        "Aiempi ajo keskeytyi ennen valmistumistaan ('%s'): tämä ajo viimeistelee sen työn oman muutoksensa ohella.";
    // There are three arguments in this order: the interrupted command, what the source doesn't
    // offer, and the command that finishes as much as the source allows. Since "%s" has no number,
    // swapping the sentences would put the values in the wrong places without any error.
    messages["cut_job_unfinishable"] =
        "Viimeisin asennus ei valmistunut, eikä sen työtä ('%s') voi viimeistellä tästä lähteestä, joka ei tarjoa kohdetta %s. Anna valinnalla --source lähde, joka tarjoaa sen. Suorita '%s' viimeistelläksesi sen niin pitkälle kuin tämä lähde sallii.";
    // The same report without the last sentence, so it takes two arguments, not three. It suits
    // the case where no partial finish can be offered, and the user's only way forward is another
    // source.
    messages["cut_job_unfinishable_elsewhere"] =
        "Viimeisin asennus ei valmistunut, eikä sen työtä ('%s') voi viimeistellä tästä lähteestä, joka ei tarjoa kohdetta %s. Anna valinnalla --source lähde, joka tarjoaa sen.";
    // The last "%s" follows the full stop directly, without a space. Text passed there has to
    // bring its own leading space, and an empty argument leaves the message ending cleanly at
    // "hylätään.". The first two arguments name the record and the reason it can't be read. The
    // command names in parentheses are words to type, and until one of them is used with a release
    // and components named, other commands are refused.
    messages["cut_record_unreadable"] =
        "Viimeisin asennus ei valmistunut, eikä sen työn kirjausta (%s) voi lukea: %s. Viimeistele työ komennolla, joka sen aloitti, ja nimeä sen julkaisu ja komponentit (install, upgrade, add tai remove); siihen asti komento, joka ei nimeä niitä, hylätään.%s";
    // What the package database shows is given as two lists: unfinished packages first, installed
    // releases second. "näyttää" keeps this a finding and not a conclusion, in line with the next
    // text, which adds "jos se oli työ" because the command it offers is only a likely match.
    messages["cut_record_found"] =
        "Pakettitietokanta näyttää keskeneräiset paketit: %s; asennetut julkaisut: %s.";
    messages["cut_record_likely"] =
        "Suorita '%s' viimeistelläksesi sen, jos se oli työ.";
    // This is shown while the stop is still pending, hence the present tense and no final full
    // stop. stop_was_held tells the same afterwards in the past tense, and stop_after_changes adds
    // that the changes did take effect before the stop.
    messages["stop_held"] =
        "Pysäytystä pyydetty: pakettivaihe ja asennuksen jälkeiset toimet viedään ensin loppuun";
    messages["stop_was_held"] =
        "Pysäytystä pyydettiin pakettivaiheen aikana, ja se pidätettiin, kunnes asennuksen jälkeiset toimet olivat valmiit.";
    messages["stop_after_changes"] =
        "Muutokset otettiin käyttöön; pysäytys tuli voimaan niiden jälkeen.";
    messages["error_sys_stable"] = "Kaikkia paketteja ei asennettu.";
    // Between error_sys_stable and error_sys_broken in severity: the first only says that some
    // packages weren't installed, this one also asks the user to check the services, and the last
    // warns that the software may not work. Keep the three distinguishable when editing them.
    messages["error_sys_unsure"] =
        "Varoitus! Kaikkia paketteja ei asennettu.\n"
        "Tarkista, toimivatko järjestelmäsi palvelut.";
    messages["error_sys_broken"] = "Huomio! Ohjelmistosi ei ehkä toimi.";
    messages["error_sys_unchanged"] = "Yhtään pakettia ei muutettu.";
    // The exception to error_sys_unchanged: one thing was changed, the bootstrapper, and the
    // argument in parentheses says which. Claiming that no package changed would be false in that
    // case.
    messages["error_sys_only_bootstrapper"] =
        "Vain käynnistysohjelma asennettiin (%s); muita paketteja ei muutettu.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Yritä asentaa paketit uudelleen myöhemmin.";
    messages["error_supp_none"] = "Ratkaise tämä ongelma ja yritä asentaa paketit uudelleen.";
    // This combines the advice of error_supp_none with the pointer in error_supp_need: fix the
    // problem and retry, and look for a solution on the support site. A changed address has to be
    // edited in both texts that contain it.
    messages["error_supp_maybe"] =
        "Ratkaise tämä ongelma ja yritä asentaa paketit uudelleen.\n"
        "Etsi ratkaisua sivustolta https://support.example.com/vexon/.";
    messages["error_supp_need"] = "Etsi ratkaisua sivustolta https://support.example.com/vexon/.";

    // Console wizard
    messages["wizard_current_settings"] = "Nykyiset asetukset:";
    // The answers stay Y and N although the Finnish words are Kyllä and Ei, so the words are given
    // in parentheses; without them a user would have no reason to connect Y with "Kyllä".
    messages["yesno_retry"] = "Valitse Y (Kyllä) tai N (Ei)";
    messages["message_press_enter"] = "(jatka painamalla Enter)";
    messages["components_allready_installed"] =
        "Sinulla on jo asennettuna tuotteiden uusin versio ja kaikki valitut komponentit. Asennus "
        "ei jatku.";
    // Four arguments are needed: the product, the newer version, and then the two selectors for
    // the command at the end. "Vexon", "18.1", "panel" and "18.1" end the message with "upgrade
    // panel 18.1". The text also explains why 'update' didn't go there: it stays within the
    // installed version.
    messages["update_newer_release_offered"] =
        "Tuotteesta '%s' on saatavilla uudempi versio: %s. 'update'-komento pysyy asennetun "
        "version sisällä; päivitä uuteen versioon suorittamalla 'upgrade'-komento: upgrade %s %s";
    messages["wizard_legend_header"] = "Käytettävissä olevat toiminnot:";
    // The letter in parentheses is the key to press and has no link to the Finnish wording, so it
    // has to be kept when the label changes. F, S and R each have more than one label among these
    // keys; two labels with the same letter in one legend would leave the choice unclear.
    messages["wizard_legend_f_forward"] = "(F) Siirry eteenpäin";
    messages["wizard_legend_b_back"] = "(B) Siirry taaksepäin";
    messages["wizard_legend_q_quit"] = "(Q) Peruuta asennus";
    messages["wizard_legend_s_advanced_settings"] = "(S) Näytä lisäasetukset";
    messages["wizard_legend_a_select_all"] = "(A) Valitse kaikki";
    messages["wizard_legend_d_deselect_all"] = "(D) Poista kaikkien valinta";
    // Three ways forward are worded to be told apart: F here asks for the parameters of all
    // components, F in the next label skips them, and U asks only for those still undefined.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Siirry eteenpäin ja määritä kaikkien komponenttien parametrit";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Siirry eteenpäin ja ohita parametrien määritys";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Siirry eteenpäin ja määritä vain määrittämättömät parametrit";
    // Two forms of R: this one starts over for all components, and the other repeats only the
    // values just entered.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Määritä kaikkien komponenttien parametrit uudelleen";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Määritä juuri antamasi arvot uudelleen";
    messages["wizard_legend_s_show_packages"] = "(S) Näytä pakettiluettelo";
    messages["wizard_legend_v_view_page"] = "(V) Näytä koko sivu";
    // The retry prompts refer to the legend or list "yllä", above, so they make sense only when
    // printed below it. The three variants state what is accepted: a letter, a number or a letter,
    // or a number alone.
    messages["wizard_prompt_action_retry"] = "Kirjoita jokin yllä olevan selitteen merkeistä";
    messages["wizard_prompt_action_or_number_retry"] =
        "Kirjoita numero tai yllä olevan selitteen toiminnon merkki";
    messages["wizard_prompt_number_retry"] =
        "Valitse kohde kirjoittamalla numero yllä olevasta luettelosta";
    messages["hello_page_hdr"] =
        "Vexonin ohjattu asennus- ja päivitystoiminto opastaa sinua\n"
        "asennus- tai päivitysprosessin läpi.";
    // Continuing with the wizard counts as accepting both sets of terms named in the last item, so
    // that sentence must keep both of them. Lines are broken by hand, and a continuation line is
    // indented by two spaces to line up with the text after the asterisk.
    messages["hello_page_body"] =
        "------ TÄRKEÄÄ ------\n"
        "\n"
        "* Tuotteiden uusi asennus tulee tehdä vain puhtaille palvelimille.\n"
        "\n"
        "* Varmuuskopioi tietosi ennen Vexonin päivittämistä.\n"
        "\n"
        "* Käyttämällä tätä ohjattua toimintoa hyväksyt ehdot, jotka on kuvattu\n"
        "  osoitteessa https://www.example.com/vexon/terms/, sekä Trelmaxin\n"
        "  loppukäyttäjän käyttöoikeussopimuksen ehdot.\n";
    // The settings summary is built from such openings, each with a leading space as indent and a
    // trailing space before the value: with "/srv/vexon-mirror/" the line reads " Asenna tuotteita
    // kohteesta /srv/vexon-mirror/". The texts for no proxy and no authentication are complete in
    // themselves and take no value.
    messages["source_product_source"] = " Asenna tuotteita kohteesta ";
    messages["source_target_dir"] = " Tallenna ladatut tiedostot kohteeseen ";
    messages["proxy_no_proxy"] = " Älä käytä välityspalvelinta.";
    // The parenthesis tells the expected form of the value, host and port joined by a colon, for
    // example "proxy:3128".
    messages["proxy_proxy_host"] = " Käytä välityspalvelinta osoitteessa (isäntä:portti) ";
    messages["proxy_no_auth"] = " Älä käytä välityspalvelimen todentamista";
    messages["proxy_auth"] = " Todenna välityspalvelimessa käyttäjänä ";
    messages["settings_download_retries"] = " Latauksen uudelleenyritysten enimmäismäärä: ";
    // The table is aligned with spaces. The widest cells, "--download-retry-count <N>" and
    // "DOWNLOAD_RETRY_COUNT = <N>", are 26 characters each, and with a space on both sides they
    // give the column width of 28. Count characters as displayed, not bytes, since "isäntä"
    // contains letters outside ASCII. The names in the two columns correspond: drop the leading
    // dashes, turn the others into underscores and use capitals.
    messages["settings_page_body"] =
        "Nämä asetukset (tuotteen jakelupakettien sijainti, ladattujen tiedostojen\n"
        "tallennuspaikka, välityspalvelimen asetukset ja latausasetukset) voidaan\n"
        "määrittää joko komentoriviargumenteilla tai määritystiedostossa.\n"
        "\n"
        " Komentorivi                | Määritystiedosto           | Yhteenveto\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path>     | SOURCE = <URL or path>     | asennuslähde\n"
        " --target <dir>             | TARGET = <dir>             | lataushakemisto\n"
        " --proxy-host <isäntä>      | PROXY_HOST = <isäntä>      | välityspalvelimen nimi tai IP\n"
        " --proxy-port <portti>      | PROXY_PORT = <portti>      | välityspalvelimen portti\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | välityspalvelimen käyttäjä\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | välityspalvelimen salasana\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | latausyritysten enimmäismäärä\n"
        "\n"
        "Jos haluat muuttaa näitä asetuksia, lopeta asennusohjelma ja käynnistä\n"
        "se uusilla asetuksilla. Lisätietoja komentorivin valinnoista saat\n"
        "suorittamalla asennusohjelman valinnalla '--help-options'.\n";
    messages["settings_page_cfg"] = "Asennusohjelman määritystiedoston sijainti: ";
    // The question comes after two statements: the possible causes and the fact that the installer
    // is closing. Answering yes therefore only shows the settings and how to change them and
    // doesn't resume the run.
    messages["question_show_settings"] =
        "Syynä voi olla ongelma asennuslähteessä, yhteydessäsi tai asennusohjelman asetuksissa.\n"
        "Asennusohjelma lopetetaan korjaamattoman virheen vuoksi.\n"
        "Haluatko nähdä asennusohjelman nykyiset asetukset ja ohjeet niiden muuttamiseen?";
    messages["releases_page_body"] = "Seuraavat tuoteversiot ovat saatavilla:";
    messages["releases_no_avail"] =
        "Asennus ei jatku, koska käyttöjärjestelmääsi\n"
        "\"%s\" ei tueta.\n"
        "\n"
        "Täydellinen luettelo tuetuista käyttöjärjestelmistä\n"
        "on Vexonin julkaisutiedoissa.\n";
    messages["releases_no_selected"] = "Tuoteversiota ei valittu.";
    // This and the next text are two halves of one message around the version. With "18.0" between
    // them they read "... tuoteversio 18.0.", followed by the question on a new line; that is why
    // the second half begins with a full stop.
    messages["releases_upgrade_request1"] = "Järjestelmääsi on asennettu tuoteversio ";
    messages["releases_upgrade_request2"] =
        ".\n"
        "Haluatko päivittää sen?";
    // Finnish would have to inflect the product name here. The word "kohteen" takes the case
    // ending instead, so the name can be inserted unchanged, whatever it is. Other texts with a
    // name as argument use the same device, and removing the word would make the sentence
    // ungrammatical.
    messages["insttypes_page_hdr1"] = "Valitse kohteen %s asennustyyppi";
    messages["insttypes_page_body"] = "Tuotteen asennustyypit:";
    messages["components_page_hdr1"] = "Pääkomponenttien luettelo kohteelle ";
    messages["components_page_body1"] = "Näytä tuotteen komponentit:";
    // The variant with a product name; components_page_body3 says the same without one, so it
    // takes no argument.
    messages["components_page_body2"] = "Valitse kohteen %s komponentit, jotka haluat asentaa:";
    messages["components_page_body3"] = "Valitse komponentit, jotka haluat asentaa:";
    messages["components_page_num_selected"] = "%s / %s komponenttia valittu";
    messages["components_page_bottom_toggle_components"] =
        "Vaihda vastaavan komponentin tila kirjoittamalla numero.";
    // The sign <+> marks a group that a number opens, while for a single component the number
    // changes its state. It must match the mark shown in the list.
    messages["components_page_bottom_toggle_groups"] =
        "Vaihda vastaavan komponentin tila tai näytä ryhmä (merkitty merkinnällä <+>) "
        "kirjoittamalla numero.";
    // The three fragments starting here continue components_toggle_also or
    // components_group_toggle_also, which end in "sinun on myös". That is why they start in lower
    // case with a verb form that fits the phrase, and end with a colon and a space for the list.
    // Neither half contains the space between them.
    messages["components_install_also"] = "asennettava tai päivitettävä seuraavat komponentit: ";
    messages["components_remove_also"] = "poistettava seuraavat komponentit: ";
    messages["components_unmark_also"] = "poistettava seuraavien komponenttien valinta: ";
    messages["components_atleast_one"] =
        "Jotta voit jatkaa, sinun on valittava vähintään yksi komponentti.";
    // The list of components that can't be removed implicitly goes at the end, after the colon and
    // space. The components have to be removed first, explicitly, so this is a refusal and not an
    // offer to remove them.
    messages["components_deny_implicit_remove"] =
        "Jotta voit poistaa tämän komponentin tai komponenttiryhmän, sinun on ensin poistettava "
        "komponentit, joita ei voida poistaa epäsuorasti: ";
    messages["components_group_deny_conflict"] =
        "Näiden komponenttien tilaa ei voi vaihtaa, koska se rikkoisi seuraavien komponenttien "
        "riippuvuudet: ";
    // Unlike the fragments above, this ends with a newline after the colon, so the list begins on
    // its own line. The matching text for removals has the same ending.
    messages["need_also_message"] =
        "Valitsemasi komponentit edellyttävät pakettien asentamista seuraavista komponenteista: \n";
    messages["need_also_remove_message"] =
        "Valitsemasi komponentit edellyttävät pakettien poistamista seuraavista komponenteista: \n";
    // The sentence starts with a space and a lower-case word because a number goes before it: 3
    // gives "3 asennettavaksi valittua komponenttia edellyttää ...". The noun stays in the
    // singular partitive and the verb in the singular, as Finnish requires after such a numeral.
    messages["options_page_body1"] =
        " asennettavaksi valittua komponenttia edellyttää tiettyjen asetusten määrittämistä.\n";
    messages["options_page_body2"] = "%s komponentin parametrit on määritettävä.\n";
    messages["options_page_body3"] =
        "Nyt sinun on määritettävä jokainen parametri, jota sinulta kysytään.\n";
    messages["options_page_body4"] = "Kaikkien komponenttien parametrit on jo määritetty.\n";
    messages["options_page_body5"] =
        "\n"
        "Komponentti '%s': kaikki pakolliset parametrit on määritetty.\n";
    // The first argument is the running number and the second the component, so 2 and "postfix"
    // give "2) Komponentti: postfix".
    messages["options_component_heading"] = "%s) Komponentti: %s";
    // 'q' is the key that leaves the pagers named in err_no_pagers, so it is not a wizard letter
    // and stays in lower case.
    messages["pager_prompt"] = "Siirry nuolinäppäimillä, palaa asennusohjelmaan painamalla 'q'";
    messages["options_select_all_IPs"] = "Käytä kaikkia IP-osoitteita";
    // The first of three counts for the same page: packages that are missing, packages to be
    // updated, and packages that are installed but will be removed. Each takes one number in front
    // of "pakettia" and ends with a newline, so they can be printed one after another.
    messages["packages_page_body_install"] =
        "Tuotteen asianmukainen toiminta edellyttää %s pakettia, joita\n"
        "ei löytynyt järjestelmästäsi.\n";
    messages["packages_page_body_upgrade"] =
        "%s pakettia on päivitettävä,\n"
        "jotta tuote voidaan asentaa.\n";
    messages["packages_page_body_remove"] = "%s pakettia on asennettu, mutta ne poistetaan.\n";
    // The package name is appended after the trailing space; the next text works the same way.
    messages["install_remove"] = "Poistetaan pakettia ";
    messages["install_install_package"] = "Asennetaan pakettia ";
    messages["install_ok"] = "Muutokset otettiin käyttöön onnistuneesti.";
    messages["install_again"] =
        "Huomaa: uusi tuotteen koontiversio julkaistiin sillä aikaa, kun Vexon Installer asensi "
        "paketteja.\n"
        "Haluatko asentaa sen?";

    // Messages of a run
    messages["err_send_mail"] = "Varoitus: asennusraportin lähetys sähköpostitse epäonnistui.";
    // The file name follows directly after the trailing space, as it does in err_chk_md5, so these
    // texts carry neither a placeholder nor a full stop.
    messages["err_read_prodsinfo"] = "Tuotetietojen luku epäonnistui tiedostosta ";
    messages["err_set_proxyvar"] = "Varoitus: http_proxy-ympäristömuuttujan asetus epäonnistui.";
    messages["installing_pkglist"] = "Asennetaan seuraavat paketit:";
    messages["err_no_librpm"] = "Virhe: RPM-paketteja ei voida asentaa ilman librpm-kirjastoa.";
    // The argument is the option as typed. The run goes on without it, which agrees with
    // usage_deprecated, where the options are described as accepted and ignored.
    messages["warn_deprecated_option"] =
        "VAROITUS: komentorivin valinta '%s' on vanhentunut, ja se ohitetaan.";
    messages["err_chk_md5"] = "Tarkistussumman laskeminen epäonnistui tiedostolle ";
    messages["new_build_avail"] =
        "Varoitus: palvelimella on saatavilla uusi tuotteen koontiversio.";
    // The warning applies only when both pagers are missing; finding either one is enough, which
    // "kumpaakaan" expresses.
    messages["err_no_pagers"] = "Varoitus: kumpaakaan apuohjelmaa 'less' tai 'more' ei löydy.";
    messages["added_comps_by_deps"] =
        "Seuraavat komponentit asennetaan, koska valitsemasi komponentit edellyttävät niitä:";
    // Two different reasons are given for removals the user didn't ask for: the component
    // conflicts with one chosen for installation, or it depends on one chosen for removal. The
    // list that follows doesn't separate them, so both must remain in the heading.
    messages["removed_comps_by_deps"] =
        "Seuraavat komponentit poistetaan, koska ne ovat ristiriidassa asennettaviksi "
        "valitsemiesi komponenttien kanssa tai edellyttävät poistettaviksi valitsemiasi "
        "komponentteja:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Sopivia ratkaisuja ei löytynyt\n"
        "riippuvuudelle \"%s\".\n";
    // The arguments are the package, the older version that is wanted and the newer one installed
    // now. "foo", "1.2" and "1.5" say that foo can't be taken back to 1.2 because 1.5 is present;
    // swapping the last two would reverse the meaning.
    messages["err_pkg_downgrade"] =
        "Pakettia '%s' ei voida palauttaa versioon %s:\n"
        "  versio %s on tällä hetkellä asennettuna.";
    // The beginning of a sentence whose reason comes from one of the next two texts, both starting
    // with "koska": either a file that the packages share, or a dependency conflict between them.
    // It has no full stop because more is to follow.
    messages["err_pkg_clash"] = "Paketteja \"%s\" ja \"%s\" ei voi asentaa samanaikaisesti";
    messages["err_pkg_fileconfl"] = "koska ne ovat ristiriidassa tiedoston \"%s\" kanssa";
    messages["err_pkg_depconfl"] = "koska \"%s\" on ristiriidassa kohteen \"%s\" kanssa.";
    messages["pkg_select_reason"] = "Paketti \"%s\" valittiin seuraavien riippuvuuksien vuoksi:";
    // One line for each dependency below the heading before it, indented by one space. The
    // arguments are the required item and then the package it comes from.
    messages["pkg_select_depend"] = " \"%s\" kohteesta \"%s\"";
    messages["deps_report_head"] = "Seuraavat seikat voivat aiheuttaa asennuksen epäonnistumisen:";
    messages["deps_long_report"] =
        "Myös muita ongelmia havaittiin. Lisätietoja on\n"
        "lokitiedostossa: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Varoitus: APT-lähdeluettelosta löytyi CD/DVD-lähteitä.\n"
        "Tämä voi aiheuttaa Vexon Installer -ohjelman jumiutumisen, kun APT yrittää asentaa jotain "
        "CD/DVD-levyltä.";
    messages["retype_password"] = "Kirjoita salasana uudelleen: ";
    messages["user_canceled"] = "Käyttäjä keskeytti";
    // The address stands on its own indented line, framed by empty lines so that it is easy to
    // find and copy from a terminal.
    messages["goto_webinterface_url"] =
        "\n"
        "Verkkoliittymä on nyt käynnistetty.\n"
        "  Avaa %s selaimessasi.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer suljettiin pitkän käyttämättömyysjakson vuoksi.";
    messages["ask_customer_feedback"] =
        "Haluatko auttaa Vexonia tekemään parempia tuotteita lähettämällä tietoja \n"
        "ilmenneistä ongelmista, mukaan lukien asennus- ja päivitysongelmat?";
    messages["press_enter_to_exit"] = "Lopeta painamalla ENTER ...";
    messages["confirm_uninstallation"] = "Haluatko varmasti poistaa kohteen %s?";
    messages["confirm_uninstallation_title"] = "Kohteen %s poisto";
    // Three arguments: the product, the highest version that can be reached directly, and the
    // address of an article on how to go further. The product name again depends on "kohteen" for
    // its case ending.
    messages["upgrade_from_not_supported_versions"] =
        "Voit päivittää kohteen %s vain versioon %s tai sitä aiempaan. Jos haluat päivittää "
        "uusimpaan versioon, katso seuraava artikkeli: %s";
    // The ending after the colon follows how the number is read aloud: 2003 ends in "kolmea" and
    // takes ":a", 2008 in "kahdeksaa" and takes ":aa", and R2 takes ":ta". Copying a text for
    // another Windows version therefore means changing the ending along with the number.
    messages["os_win2003_not_supported"] =
        "Vexon ei enää tue Windows Server 2003:a. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // From Windows Server 2008 on, each version has two texts. The one for an installed product
    // adds the address of the migration guide, since there is something to move; the other leaves
    // it out. A change to the common part has to be made in both.
    messages["os_win2008_not_supported_product_installed"] =
        "Vexon ei enää tue Windows Server 2008:aa. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/). Katso myös siirto-opas "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Vexon ei enää tue Windows Server 2008:aa. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Vexon ei enää tue Windows Server 2008 R2:ta. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/). Katso myös siirto-opas "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Vexon ei enää tue Windows Server 2008 R2:ta. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Vexon ei enää tue Windows Server 2012:ta. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/). Katso myös siirto-opas "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Vexon ei enää tue Windows Server 2012:ta. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The endings "2012:ta" and "2012 R2:ta" look alike here, but they come from different words,
    // the number itself in the first and "R2" in the second.
    messages["os_win2012r2_not_supported_product_installed"] =
        "Vexon ei enää tue Windows Server 2012 R2:ta. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/). Katso myös siirto-opas "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Vexon ei enää tue Windows Server 2012 R2:ta. Suosittelemme uudempien "
        "käyttöjärjestelmäversioiden käyttöä elinkaarikäytäntömme mukaisesti "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The wording equals status_not_locked, but the key is separate because this answers a request
    // to stop and not a status query; edit both to keep them the same.
    messages["stop_already_stopped"] = "Vexon Installer ei ole käynnissä.";
    // This confirms only that the shutdown was requested, not that the program has ended.
    // stop_held describes why the end may come later.
    messages["stop_sent"] = "Vexon Installer -ohjelman sammutusta pyydettiin.";

    // Further texts
    messages["download_completed"] = "valmis.";
    // Like the text before it, this is a lower-case ending for a line that has already been
    // started, while download_all_done is a full sentence that stands alone.
    messages["download_done"] = "päättyi.";
    messages["download_all_done"] = "Kaikki tiedostot ladattiin.";
    messages["progress_stage_init"] = "Vexon Installer käynnistettiin";
    messages["progress_stage_prep"] = "Valmistellaan järjestelmää";
    messages["progress_stage_resolv"] = "Ratkaistaan pakettia";
    messages["progress_stage_download"] = "Ladataan paketteja";
    messages["process_apt_get_update"] = "Synkronoidaan Debian APT -pakettihakemistotiedostoja...";
    messages["question_continue"] = "Haluatko jatkaa?";
    messages["examine_presetup"] = "Tarkistetaan järjestelmää ennen asennusta";
    messages["examine_postsetup"] = "Tarkistetaan järjestelmää asennuksen jälkeen";
    messages["examine_perform"] = "Käynnistetään komponentti- ja tuotetarkistimia...";
    messages["releases_reporter_no_updates"] =
        "Päivityksiä ei ole. Asennettujen komponenttien versiot ovat ajan tasalla.";
    messages["releases_reporter_list_empty"] = "Sopivia tuoteversioita ei ole.";
    messages["wizard_prompt_action"] = "Valitse toiminto";
    messages["wizard_prompt_action_or_number"] = "Valitse toiminto tai numero";
    messages["wizard_prompt_number"] = "Valitse numero";
    // These three name kinds of source and are noun phrases without a full stop, the last two in
    // lower case, so they don't read as sentences of their own.
    messages["source_from_vexon"] = "Vexonin virallinen päivityspalvelin";
    messages["source_from_network"] = "muu verkkosivusto";
    messages["source_from_local"] = "paikallinen tietoväline";
    messages["settings_page_hdr"] = "Lisäasetukset";
    messages["releases_page_hdr"] = "Valitse asennettavat tuotteet ja niiden versiot";
    messages["insttypes_page_hdr"] = "Valitse asennustyyppi";
    messages["components_page_hdr"] = "Ensisijaisten komponenttien luettelo";
    // Singular form for one component; the next text is the plural for a group. Both stop at
    // "sinun on myös" and need one of the fragments such as components_install_also to become a
    // sentence, after which components_install_remove_them can ask for consent.
    messages["components_toggle_also"] =
        "Jotta voit vaihtaa tämän komponentin tilan, sinun on myös";
    messages["components_group_toggle_also"] =
        "Jotta voit vaihtaa näiden komponenttien tilan, sinun on myös";
    messages["components_install_remove_them"] = "Haluatko tehdä tämän?";
    // Advice to go with the refusal in components_group_deny_conflict: a group can't be switched
    // as a whole, but some of its components may be when tried singly.
    messages["components_group_deny_conflict_suggestion"] =
        "Yritä sen sijaan vaihtaa komponenttien tila yksi kerrallaan.";
    messages["options_page_hdr"] = "Komponenttien parametrien määritys";
    messages["packages_page_hdr"] = "Järjestelmän valmistelu tuotteen asennusta varten";
    messages["packages_no_reqpackages"] = "Paketteja ei tarvitse asentaa.";
    messages["install_start"] = "Otetaan muutokset käyttöön järjestelmässä";
    messages["checking_comps_status"] = "Tunnistetaan asennettuja tuotteen komponentteja.";
    messages["checking_deps"] = "Tarkistetaan, onko pakettien riippuvuudet ratkaistu.";
    // Keys are matched by exact spelling, so this one has to be kept letter for letter, with its
    // three l's; changing it in one place only would break the link between the lookup and the
    // text.
    messages["installling_pkgs"] = "Asennetaan paketteja";
    messages["searching_need_pkgs"] = "Etsitään vaadittuja paketteja.";
    messages["cancel_uninstallation"] = "Peruuta poisto";
    messages["download_ext_catalog_feed"] = "Ladataan tunnisteluettelon syötettä...";
    messages["comps_no_options"] = "Millään komponentilla ei ole asennusasetuksia.";
    // The argument is the process holding the lock. Three ways out are offered: wait for it, look
    // at what it does, or stop it. The quoted commands are to be typed as they stand and so remain
    // untranslated.
    messages["status_locked_holder"] =
        "Lukkoa pitää prosessi %s. Odota, että se päättyy ('deckwright --query-status' näyttää, mitä se tekee), tai pysäytä se komennolla 'deckwright stop'.";
    // The separate text exists because waiting doesn't help here: the web wizard holds the lock
    // while installing nothing, and it ends only when someone finishes it, leaves it in the
    // browser or stops it.
    messages["status_locked_holder_web"] =
        "Lukkoa pitää ohjattu verkkoasennus (prosessi %s), joka ei nyt asenna mitään. Vie se loppuun tai poistu siitä selaimessa, tai lopeta se komennolla 'deckwright stop'.";
    // The user compares this value with the fingerprint the browser shows for the certificate. The
    // indent of two spaces matches the address line in goto_webinterface_url, and the newline at
    // the end completes the line.
    messages["webinterface_certificate_fingerprint"] =
        "  Verkkokäyttöliittymän varmenteen SHA-256-sormenjälki: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexonia ei voi asentaa henkilökohtaisten tietokoneiden Windowsiin. Lataa Vexon Installer "
        "ja suorita se fyysisellä tai virtuaalisella palvelimella, jonka käyttöjärjestelmänä on "
        "tuettu Windows Server. Luettelo tuetuista Windows Serverin versioista on Vexonin "
        "elinkaarikäytännössä (https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Lisää tai poista komponentteja";
    messages["releases_install_latest_update"] = "Asenna uusin saatavilla oleva päivitys";
    messages["usage_opt_list_sources"] = "Näytä järjestelmän paketinhallinnan määritykset";
    // The old feed comes first and the one used in its place second; the run continues with the
    // second, so this is a notice and not an error.
    messages["old_format_api_ext_catalog_feed"] =
        "Laajennusluettelon syöte %s on vanhassa muodossa, sen sijaan käytetään uutta muotoa %s";
    // The four mail texts form two pairs, a subject and a body for success and for errors, each
    // with the server name as its only argument. The bodies repeat their subject and add that the
    // log is attached, so a change of wording belongs in both halves of a pair.
    messages["email_notification_subject_ok"] =
        "Paneeli palvelimella %s päivitettiin onnistuneesti";
    messages["email_notification_subject_err"] =
        "Paneelin päivityksessä palvelimella %s tapahtui virheitä";
    messages["email_notification_body_ok"] =
        "Paneeli palvelimella %s päivitettiin onnistuneesti. Lokitiedosto on liitteenä.";
    messages["email_notification_body_err"] =
        "Paneelin päivityksessä palvelimella %s tapahtui virheitä. Lokitiedosto on liitteenä.";
    messages["downloading_pkgs"] = "Pakettitiedostoja ladataan";
    // The labels from here on end with a space because a value or message follows on the same
    // line. This one has a colon, since the reason comes next, whereas status_label_finished is
    // complete and ends with a full stop before its space.
    messages["status_label_failed"] = "Deckwright epäonnistui: ";
    messages["status_label_finished"] = "Deckwright valmis. ";
    messages["status_label_overall"] = "Kokonaisedistyminen: ";
    messages["status_label_step"] = "Nykyinen vaihe: ";
}
