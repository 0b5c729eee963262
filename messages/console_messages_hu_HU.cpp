/*
 * Loads Hungarian text into the map the caller passes by reference, one assignment per message
 * key, and returns nothing. The code has no branches and reads nothing back, so its whole contract
 * is the exact spelling of the keys and the shape of the values. A value can be a finished text, a
 * fragment that other output continues, or a template holding %s or %1% marks to be filled in
 * later. Leading and trailing spaces, line breaks and the number and order of marks are therefore
 * part of the meaning, and a rewording has to keep them. The assignments don't depend on each
 * other, so their order serves the reader and not the program.
 */
#include "messages/MessageSets.h"

// Hungarian console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. Words are quoted with the
// Hungarian marks „ and ”; option names, command words, example command lines,
// the legend letters and the answers Y and N stay as in English.
void fill_console_messages_hu_HU(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Használat: installer [OPTIONS]\n"
        "\n"
        "Beállítások nélkül futtatva a Vexon Installer segédprogram interaktív\n"
        "varázslóként indul el.\n"
        "\n";
    // Each section of the option page ends with an empty line, so sections can be printed one
    // after another without extra separators. Descriptions start after 25 columns: four of indent,
    // the option, then at least two spaces. "--target <könyvtár>" is 19 characters, 4 + 19 + 2 =
    // 25, so it just fits beside its description, while a longer option pushes its description to
    // the next line. Count characters and not bytes when padding: in UTF-8 the ö and á make that
    // same option 21 bytes long.
    messages["usage_download"] =
        " Letöltési beállítások:\n"
        "\n"
        "    --source <URL-cím vagy abszolút elérési út>\n"
        "                         A telepítési forrás: a termékcsomagok tükrének\n"
        "                         URL-címe, vagy egy olyan helyi könyvtár abszolút\n"
        "                         elérési útja, amely a tükör másolatát tartalmazza (a\n"
        "                         legfelső szintű products.inf3 fájlt tartalmazó\n"
        "                         könyvtár). Példák:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <könyvtár>  A letöltött fájlok tárolására szolgáló könyvtár.\n"
        "                         Alapértelmezés szerint a saját könyvtárában lévő\n"
        "                         quindarel könyvtár.\n"
        "\n"
        "    --download-retry-count <szám>\n"
        "                         Hányszor próbálkozzon újra a telepítő egy sikertelen\n"
        "                         letöltéssel (alapértelmezés szerint 3-szor).\n"
        "\n";
    // The port 3128 is plain text here, as are the retry count of 3 and the default directory name
    // in the download section. Nothing links these words to the values the program uses, so a
    // changed default has to be carried into this text by hand. The placeholder words in angle
    // brackets are translated because the user replaces them, while the option names before them
    // must be typed as shown.
    messages["usage_proxy"] =
        " Proxykiszolgáló-beállítások:\n"
        "\n"
        "    --proxy-host <gazdagép>\n"
        "                         Annak a proxykiszolgálónak a tartományneve vagy\n"
        "                         IP-címe, amelyen keresztül a fájlok letöltődnek.\n"
        "\n"
        "    --proxy-port <port>  A proxykiszolgáló portszáma (alapértelmezés szerint\n"
        "                         3128).\n"
        "\n"
        "    --proxy-user <felhasználó>\n"
        "                         Felhasználónév a proxykiszolgálón történő\n"
        "                         hitelesítéshez.\n"
        "\n"
        "    --proxy-password <jelszó>\n"
        "                         Jelszó a proxykiszolgálón történő hitelesítéshez.\n"
        "\n";
    // The text tells the user that order matters: the product must be named before any of the
    // three options that choose a release, because a release is looked up within the product
    // selected so far. Tier names such as stable and testing are values the user types, so they
    // stay untranslated. The example stable,testing has no space after the comma, since a shell
    // would otherwise split it into two arguments.
    messages["usage_selectors"] =
        " A termék és verziójának kiválasztására szolgáló beállítások:\n"
        "\n"
        "    --select-product-id <termékazonosító>\n"
        "                         Kiválasztja azt a terméket, amelyre az utána következő\n"
        "                         beállítások vonatkoznak. A beállítás sorrendfüggő: a\n"
        "                         --select-release-id, a --select-release-latest és a\n"
        "                         --select-release-current előtt kell állnia.\n"
        "\n"
        "    --select-release-id <kiadásazonosító>\n"
        "                         Kiválasztja a megadott azonosítójú termékkiadást.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Kiválasztja a termék legújabb elérhető kiadását.\n"
        "\n"
        "    --select-release-current\n"
        "                         Kiválasztja a termék telepített kiadását.\n"
        "\n"
        "    --tier <szintek>     Csak a megadott szintek kiadásait jeleníti meg. Több\n"
        "                         szintet vesszővel válasszon el, például:\n"
        "                         stable,testing. Alapértelmezés szerint csak a\n"
        "                         stable,release,current szintek legújabb verziói és a\n"
        "                         telepített verzió jelennek meg.\n"
        "\n"
        "    --all-versions       A termékek összes verzióját megjeleníti, szinttől\n"
        "                         függetlenül.\n"
        "\n";
    // This page speaks of an installation type (telepítési típus), while the command pages further
    // down call a predefined set of components a preset (előbeállítás). Both words describe a
    // fixed component set, but each belongs to its own interface and option name, so they
    // shouldn't be merged. In --set-option the name and value are joined by an equals sign with no
    // spaces, which keeps them one argument.
    messages["usage_install"] =
        " Termék- és összetevő-telepítési beállítások:\n"
        "\n"
        "    --installation-type <típusnév>\n"
        "                         A kiválasztott kiadást a megadott telepítési típussal\n"
        "                         (az összetevők előre meghatározott készletével)\n"
        "                         telepíti. A típusok listázásához használja a\n"
        "                         --show-installation-types beállítást.\n"
        "\n"
        "    --install-component <összetevő-azonosító>\n"
        "                         Telepíti a megadott összetevőt. Több összetevő\n"
        "                         telepítéséhez ismételje meg a beállítást.\n"
        "\n"
        "    --set-option <beállítás_neve>=<beállítás_értéke>\n"
        "                         A kiválasztott termék egy összetevő-beállítását a\n"
        "                         megadott értékre állítja.\n"
        "\n";
    // Removing one component and removing the product with everything in it are separate options,
    // and the wording keeps them apart. "Ismételje meg" tells the user to repeat the option once
    // per component, unlike the command interface, whose help also allows lists after one option.
    messages["usage_remove"] =
        " Termék- és összetevő-eltávolítási beállítások:\n"
        "\n"
        "    --remove-component <összetevő-azonosító>\n"
        "                         Eltávolítja a megadott összetevőt. Több összetevő\n"
        "                         eltávolításához ismételje meg a beállítást.\n"
        "\n"
        "    --remove-everything  Eltávolítja a kiválasztott terméket az összes\n"
        "                         összetevőjével együtt.\n"
        "\n";
    // Hungarian has one everyday word for both update and upgrade, so the texts separate them by
    // phrase. "Frissítés" alone generally stands for an update within the installed release, and
    // "magasabb verzióra frissítés" for a move to a higher release. Keep the longer phrase
    // wherever both actions appear in one sentence, as here, or the two halves would read the
    // same.
    messages["usage_upgrade"] =
        " A termék frissítésére és magasabb verzióra frissítésére szolgáló beállítások:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Frissíti a kiválasztott termék telepített összetevőit,\n"
        "                         vagy magasabb verzióra, a kiválasztott kiadásra\n"
        "                         frissíti őket.\n"
        "\n";
    messages["usage_no_warn"] =
        " Figyelmeztetések elnyomására szolgáló beállítások:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Nem futtatja az összetevők és a termék ellenőrzését a\n"
        "                         telepítés előtt.\n"
        "\n";
    // The letters [I], [U] and [R] are tied to the words before them by "rendre" (respectively),
    // so the order install, update, remove must match the order of the letters. Swapping two of
    // the words for better style would assign the wrong meaning to the marks. The same wording is
    // used for the dry-run option of the command interface, and the two should change together.
    messages["usage_list"] =
        " A telepítési forrásnál elérhető elemek listázására szolgáló beállítások:\n"
        "\n"
        "    --show-releases      Megjeleníti a telepíthető termékek legújabb kiadásait.\n"
        "\n"
        "    --show-all-releases  Megjeleníti a telepítési forrás összes termékét és\n"
        "                         azok kiadásait.\n"
        "\n"
        "    --show-os-list       Megjeleníti a kiválasztott kiadás által támogatott\n"
        "                         operációs rendszereket.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Megjeleníti a kiválasztott kiadás telepítési típusait.\n"
        "\n"
        "    --show-components    Megjeleníti a kiválasztott kiadás összetevőit és azok\n"
        "                         állapotát.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Megjeleníti azokat a telepített összetevőket, amelyek\n"
        "                         frissíthetők vagy magasabb verzióra frissíthetők.\n"
        "\n"
        "    --show-options       Az egyes összetevők beállításait is megjeleníti. Csak\n"
        "                         a --show-components vagy a\n"
        "                         --show-upgradable-components beállítással együtt\n"
        "                         használja.\n"
        "\n"
        "    --show-packages      Nem telepít semmit: megjeleníti a telepítendő,\n"
        "                         frissítendő vagy eltávolítandó csomagokat, rendre [I],\n"
        "                         [U] és [R] jelöléssel.\n"
        "\n";
    // "BUSY:" and "query_busy" are in straight, escaped quotes because they are output a script
    // would compare literally. They must keep their exact spelling and case. The text also warns
    // automation authors that the exit code carries no verdict here: with XML output errors are
    // found in the document, and a status query gives 0 whether or not another run holds the lock.
    messages["usage_automation"] =
        " Együttműködés más szoftverekkel, a frissítések automatizálása:\n"
        "\n"
        "    --enable-xml-output  Az eredményeket és a hibákat XML formátumban írja ki.\n"
        "                         Ebben a módban a kilépési kód mindig nulla: a hibák az\n"
        "                         XML-kimenetben jelennek meg.\n"
        "\n"
        "    --query-status       Megmutatja, hogy fut-e a Vexon Installer segédprogram:\n"
        "                         amíg egy másik futás tartja a zárolást, \"BUSY:\" a\n"
        "                         válasz (az --enable-xml-output beállítással a\n"
        "                         \"query_busy\" állapot), különben az, hogyan ért véget\n"
        "                         az utolsó futás. A kilépési kód mindkét esetben 0.\n"
        "\n"
        "    --check-updates      Ellenőrzi, hogy vannak-e elérhető frissítések a\n"
        "                         telepített termékekhez.\n"
        "\n"
        "    --no-daemon          Az --enable-xml-output beállítással együtt a\n"
        "                         telepítést az előtérben tartja, ahelyett hogy a\n"
        "                         háttérben futtatná.\n"
        "\n";
    // Two warnings in this section carry meaning that a shorter translation could lose. Without
    // SSL, passwords travel readable over the network, and the link printed in service mode opens
    // the wizard without the root password but works once, so the user is told not to pass it on
    // before using it. The certificate file is described as holding both the certificate and its
    // private key, which tells the user that one file is expected.
    messages["usage_web"] =
        " A webes kezelőfelület beállításai:\n"
        "\n"
        "    --web-interface      Elindítja a webes telepítővarázslót.\n"
        "\n"
        "    --ssl-cert <fájl.pem>\n"
        "                         Az SSL-tanúsítványt és annak titkos kulcsát tartalmazó\n"
        "                         fájl, amely a webes varázslóhoz irányuló kapcsolatokat\n"
        "                         védi.\n"
        "\n"
        "    --without-ssl        A webes varázslót titkosítás nélkül, egyszerű HTTP-n\n"
        "                         keresztül szolgálja ki. Az így elküldött jelszavak\n"
        "                         lehallgathatók.\n"
        "\n"
        "    --service-mode       Elindítja a webes varázslót a háttérben, és kiírja a\n"
        "                         hivatkozást, amely a root jelszava nélkül nyitja meg.\n"
        "                         A hivatkozás csak egyszer használható: amíg fel nem\n"
        "                         használta, ne adja tovább.\n"
        "\n";
    // All of these options take the place of a detected value, and the phrase "az észlelt helyett"
    // (instead of the detected one) says so in each entry. The two environment values are literal
    // words to type. They are repeated in the matching option text of the command interface, so a
    // new value needs an edit in both places.
    messages["usage_override"] =
        " Az észlelt operációsrendszer-környezet felülbírálására szolgáló beállítások:\n"
        "\n"
        "    --override-os-name <érték>\n"
        "                         Az észlelt helyett a megadott operációsrendszer-nevet\n"
        "                         használja.\n"
        "\n"
        "    --override-os-vendor <érték>\n"
        "                         Az észlelt helyett a megadott\n"
        "                         operációsrendszer-gyártót használja.\n"
        "\n"
        "    --override-os-version <érték>\n"
        "                         Az észlelt helyett a megadott\n"
        "                         operációsrendszer-verziót használja.\n"
        "\n"
        "    --override-os-arch <érték>\n"
        "                         Az észlelt helyett a megadott architektúrát használja.\n"
        "\n"
        "    --override-environment <érték>\n"
        "                         Az észlelt helyett a megadott környezetet használja:\n"
        "                         „dedicated” vagy „vb”.\n"
        "\n";
    messages["usage_console"] =
        " Az interaktív konzolos felhasználói felület beállításai:\n"
        "\n"
        "    --no-clear           Nem törli a képernyőt a konzolos varázsló oldalai\n"
        "                         között.\n"
        "\n";
    // The two entries are opposites and share the sentence saying that the choice holds for every
    // further operation. That sentence matters to the user because the option then acts as a
    // lasting setting and not as a switch for a single run.
    messages["usage_feedback"] =
        " Visszajelzés-küldési beállítások:\n"
        "\n"
        "    --enable-feedback    Engedélyezi, hogy a Vexon Installer segédprogram\n"
        "                         jelentéseket küldjön a telepítési és frissítési\n"
        "                         problémákról. A választás minden további műveletre\n"
        "                         érvényes.\n"
        "\n"
        "    --disable-feedback   Megtiltja, hogy a Vexon Installer segédprogram\n"
        "                         jelentéseket küldjön a problémákról. A választás\n"
        "                         minden további műveletre érvényes.\n"
        "\n";
    // Truncating and separating differ in what happens to the earlier log: the first empties the
    // existing file at every start, the second begins a new file. The verbs "törli" and "kezd"
    // carry this difference, so they shouldn't be replaced with one neutral word for resetting the
    // log.
    messages["usage_logging"] =
        " Naplózási beállítások:\n"
        "\n"
        "    --notify-email <e-mail-cím>\n"
        "                         A Vexon Installer segédprogram befejeződésekor elküldi\n"
        "                         a naplót a megadott e-mail-címre.\n"
        "\n"
        "    --truncate-log       A Vexon Installer segédprogram minden indításakor\n"
        "                         törli a naplófájl tartalmát.\n"
        "\n"
        "    --separate-log       A Vexon Installer segédprogram minden indításakor új\n"
        "                         naplófájlt kezd.\n"
        "\n"
        "    --debug              Részletes hibakeresési információkat ír a naplóba.\n"
        "\n";
    // This section separates the two help pages. --usage and --help lead to the command interface,
    // whose text is stored under usage_commands, while --help-options leads to the page made of
    // these option sections. The closing text below and the end of the command page point at each
    // other in the same way, so a user who lands on either one can find the other.
    messages["usage_help"] =
        " A Vexon Installer segédprogramról tájékoztató beállítások:\n"
        "\n"
        "    --version            Megjeleníti a Vexon Installer segédprogram verzióját.\n"
        "\n"
        "    --usage, --help      Megjeleníti a parancsalapú kezelőfelület parancsait.\n"
        "\n"
        "    --help-options       Megjeleníti ezt a súgóoldalt.\n"
        "\n";
    // The two entries here don't behave alike according to their text: the first is accepted and
    // does nothing, while the second still installs every component and merely has a preferred
    // replacement. The section after this one is for options that are ignored, so an option that
    // still has an effect belongs here.
    messages["usage_obsolete"] =
        " Elavult beállítások:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         A kompatibilitás érdekében elfogadott; nincs hatása.\n"
        "\n"
        "    --install-everything\n"
        "                         Telepíti a kiválasztott kiadás összes összetevőjét.\n"
        "                         Helyette használja az --installation-type beállítást.\n"
        "\n";
    // The descriptions use the past tense (Kihagyta, Kilistázta, Engedélyezte) because they tell
    // what each option used to do. The recurring phrase "Elfogadott, de figyelmen kívül hagyott
    // beállítás" then says that it is accepted but ignored, so old scripts that pass it can be
    // understood. A present-tense verb here would promise an effect that the same entry denies.
    messages["usage_deprecated"] =
        " Kivezetett, figyelmen kívül hagyott beállítások:\n"
        "\n"
        "    --source-type        A telepítési forrás típusát állította be. Elfogadott,\n"
        "                         de figyelmen kívül hagyott beállítás: a típus a\n"
        "                         --source beállításból következik.\n"
        "\n"
        "    --no-space-check     Kihagyta a szabad lemezterület ellenőrzését.\n"
        "                         Elfogadott, de figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --add-source         További csomagforrást adott hozzá. Elfogadott, de\n"
        "                         figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Kilistázta a további csomagforrások típusait.\n"
        "                         Elfogadott, de figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Kilistázta a további csomagforrásokat. Elfogadott, de\n"
        "                         figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Engedélyezte a kernelcsomagok telepítését. Elfogadott,\n"
        "                         de figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --install-system-only\n"
        "                         Csak az operációs rendszer csomagjait telepítette.\n"
        "                         Elfogadott, de figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Megakadályozta az új főkiadásokra történő frissítést.\n"
        "                         Elfogadott, de figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --reinstall-patch    Újratelepítette a legújabb javítást. Elfogadott, de\n"
        "                         figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --repatch            Újratelepítette a legújabb javítást. Elfogadott, de\n"
        "                         figyelmen kívül hagyott beállítás.\n"
        "\n"
        "    --mirror-os          Tükrözte egy operációs rendszer kiadásait. Elfogadott,\n"
        "                         de figyelmen kívül hagyott beállítás.\n"
        "\n";
    // The closing line ends with a single line break and no empty line, unlike the sections above,
    // because nothing of the page is meant to follow it. The quoted command is meant to be typed
    // and stays in English.
    messages["usage_end"] =
        "A parancsalapú kezelőfelületről az „installer help” parancs ad tájékoztatást.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Használat: installer COMMAND [OPTIONS]\n"
        "\n"
        "A Vexon telepítése, frissítése vagy magasabb verzióra frissítése.\n"
        "Ha nincs megadva parancs, a Vexon Installer segédprogram interaktív\n"
        "módban indul el.\n"
        "\n"
        "Parancsok:\n"
        "    list      Elérhető termékek, kiadások, összetevők, előbeállítások listája\n"
        "    list-all  Az összes termék és kiadás listázása\n"
        "    install   Termék telepítése\n"
        "    update    Telepített termék frissítése\n"
        "    add       Összetevők hozzáadása telepített termékhez\n"
        "    remove    Összetevők eltávolítása telepített termékből\n"
        "    upgrade   Telepített termék magasabb verzióra frissítése\n"
        "    stop      Már futó Vexon Installer segédprogram leállítása\n"
        "    version   A Vexon Installer segédprogram verzióadatainak megjelenítése\n"
        "    help      Súgó egy megadott parancshoz, vagy az összes parancs listázása\n"
        "\n"
        "Egy adott parancsról az „installer help COMMAND” ad további tájékoztatást.\n"
        "A bővített, beállításalapú kezelőfelületről az „installer --help-options” ad\n"
        "tájékoztatást.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Használat: installer ";
    // The usage_cmd_ descriptions are one sentence each and end without a line break, so the code
    // that prints them decides what comes next. The texts ending in _tail are the opposite: they
    // are laid out blocks with their own indents and a final line break. Moving a line break from
    // one kind to the other would add or remove an empty line in the help of a command.
    messages["usage_cmd_version"] = "A Vexon Installer segédprogram verzióadatainak megjelenítése.";
    messages["usage_cmd_help"] =
        "Súgó megjelenítése egy megadott parancshoz, vagy az összes parancs listázása.";
    messages["usage_cmd_list_all"] =
        "A telepítési forrásnál elérhető összes termék és kiadás listázása.";
    // Adjacent string literals are joined by the compiler with nothing between them, so the space
    // before the closing quote is what separates "termékek," from "kiadások". Where a piece ends
    // in a line break instead, no such space is needed. Check this whenever a sentence is split
    // again over source lines, since a lost space gives joined words and no compile error.
    messages["usage_cmd_list"] =
        "A jelenleg telepített operációs rendszerhez elérhető elemek listázása: termékek, "
        "kiadások, összetevők vagy előbeállítások.";
    // The numbered marks stand for an example product: %1% is its product ID, %2% a version and
    // %3% a release ID, as the selector text further down shows. Numbers are needed because values
    // recur and appear out of order: %1% is used four times here, %2% three times and %3% once.
    // Thanks to the numbers a translated sentence may move or repeat a value freely, which a plain
    // %s wouldn't allow. Each indented command line must remain valid input, so only the line
    // above it is translated.
    messages["usage_cmd_list_tail"] =
        "Példák:\n"
        "  Az elérhető termékek listázása:\n"
        "    list\n"
        "  A Vexon legújabb elérhető kiadásainak listázása az alapértelmezett szintekkel:\n"
        "    list %1%\n"
        "  A Vexon összes elérhető kiadásának listázása:\n"
        "    list %1% all\n"
        "  A Vexon legújabb elérhető előzetes kiadásának megjelenítése („testing” szint):\n"
        "    list %1% testing\n"
        "  A Vexon %2% összetevőinek listázása (termékazonosító és verzió szerint):\n"
        "    list %1% %2% --components\n"
        "  A Vexon %2% telepítési előbeállításainak listázása (kiadásazonosító szerint):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Termék telepítése az összetevők egy megadott készletével.";
    // The examples go from the shortest command to the most specific one: no selector, a tier,
    // product plus version, then a release ID with a preset and exclusions. "java horde" after
    // --without is a list separated by spaces, one of the forms that the components text below
    // explains. Full, java and horde are values to type and therefore stay as they are, even
    // though the sentence above describes them in Hungarian.
    messages["usage_cmd_install_tail"] =
        "Példák:\n"
        "  A Vexon legújabb, általánosan elérhető kiadásának telepítése az összetevők\n"
        "  ajánlott készletével:\n"
        "    install\n"
        "  A Vexon legújabb elérhető előzetes kiadásának telepítése:\n"
        "    install testing\n"
        "  A Vexon %2% telepítése (verzió szerint kiválasztva):\n"
        "    install %1% %2%\n"
        "  A Vexon összetevőinek teljes készlete Java-támogatás és Horde webes levelezés\n"
        "  nélkül (a kiadás azonosító szerint kiválasztva):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Telepített termék magasabb verzióra frissítése.";
    // The first two examples reach the same kind of target by different selectors. With a version
    // the product ID is needed as well (%1% %2%), while a release ID stands alone (%3%). The third
    // gives a tier in place of a version, so the release is found by tier.
    messages["usage_cmd_upgrade_tail"] =
        "Példák:\n"
        "  Frissítés a Vexon %2% verzióra (termékazonosító és verzió szerint):\n"
        "    upgrade %1% %2%\n"
        "  Frissítés a Vexon %2% verzióra (kiadásazonosító szerint):\n"
        "    upgrade %3%\n"
        "  Frissítés a Vexon legújabb elérhető stabil kiadására:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Telepített termék frissítése.";
    // This block needs just %1%, once in a command and once inside a sentence, where it is put in
    // straight quotes to mark it as a literal ID. "Ha lehetséges" (if possible) is a real limit on
    // the last example: other services may still be updated when that can't be avoided. Dropping
    // it would turn the sentence into a promise.
    messages["usage_cmd_update_tail"] =
        "Példák:\n"
        "  A legújabb elérhető frissítések telepítése az összes telepített termékhez:\n"
        "    update\n"
        "  A Vexon telepítésének frissítése:\n"
        "    update %1%\n"
        "  Csak a Vexon frissítéseinek telepítése, a Vexon által kezelt egyéb\n"
        "  szolgáltatások frissítése nélkül, ha lehetséges (csak a '%1%' termékre\n"
        "  vonatkozik):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Összetevők hozzáadása telepített termékhez.";
    messages["usage_cmd_remove"] = "Összetevők eltávolítása telepített termékből.";
    // One text serves both the add and the remove command. PRODUCT may be left out when exactly
    // one product is installed; with two or more the user must name it. The upper-case word is
    // kept in English because it refers to an argument name, as SELECTOR and COMPONENTS do in the
    // texts below.
    messages["usage_cmd_add_remove_tail"] =
        "A PRODUCT megadása kötelező, kivéve, ha csak egy termék van telepítve.\n";
    messages["usage_cmd_stop"] = "Már futó Vexon Installer segédprogram leállítása.";
    // This text gives the meaning of the three numbered marks used across the command examples:
    // %1% as a product ID, %2% as a release version and %3% as a release ID. The columns after the
    // commas are aligned by hand, so a longer term in the first column means padding the other
    // rows again. "all" is listed with the tiers although it isn't one, because it switches the
    // filter by tier off.
    messages["usage_selector"] =
        "Minden SELECTOR a következők egyike:\n"
        "  termékazonosító,   pl. '%1%'\n"
        "  kiadási szint,     pl. „stable”, vagy „all” a szintek szűrése nélkül\n"
        "  kiadási verzió,    pl. '%2%'\n"
        "  kiadásazonosító,   pl. '%3%'\n"
        "\n"
        "Az érvényes választók ellenőrzéséhez használja a „list” parancsot.\n";
    // The three lines are different ways of writing the same request for postfix and dovecot: a
    // repeated option, a list with spaces and a list with a comma. They are meant to be compared,
    // so they should keep naming the same two components.
    messages["usage_components"] =
        "A COMPONENTS értéket váró beállítások több értéket is elfogadnak.\n"
        "A következő használati példák mind érvényesek:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "A PRODUCT egy termékazonosítót megadó választó, pl. '%1%'.\n"
        "Az érvényes termékazonosítók ellenőrzéséhez használja a „list” parancsot.\n";
    messages["usage_verbose"] =
        "Az elérhető beállítások teljes listájához adja hozzá a parancssorhoz a "
        "„--verbose” vagy a „-v” beállítást.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Parancsbeállítások";
    // The usage_hdr_ headings are stored bare, with no colon, indent or line break, unlike the
    // section titles of the option page, which carry all of these inside the text. Any decoration
    // is left to the code that prints the option groups.
    messages["usage_hdr_general_opts"] = "Általános beállítások";
    messages["usage_hdr_download_opts"] = "Letöltési beállítások";
    messages["usage_hdr_proxy_opts"] = "Proxybeállítások";
    messages["usage_hdr_skip_opts"] =
        "Egyes működési jellemzők kikapcsolására szolgáló beállítások";
    messages["usage_hdr_env_opts"] =
        "Az észlelt operációsrendszer-környezet felülbírálására szolgáló beállítások";
    // The usage_opt_ texts have no closing full stop and no line break, even where the text holds
    // more than one sentence, and they aren't padded to any column. They are descriptions to be
    // placed beside an option name. Adding a hand-made line break here, as on the option page,
    // would fix a width that these texts leave open.
    messages["usage_opt_source"] =
        "Telepítési forrás: egy tükör URL-címe, vagy a legfelső szintű products.inf3 fájlt "
        "tartalmazó könyvtár abszolút elérési útja";
    messages["usage_opt_target"] = "A letöltött ideiglenes fájlok tárolására szolgáló könyvtár";
    messages["usage_opt_tries"] = "A letöltési műveletek újrapróbálkozásainak legnagyobb száma";
    messages["usage_opt_ext"] = "A Vexon bővítménykatalógusa végpontjának URL-címe";
    messages["usage_opt_proxy_host"] = "A HTTP(S) proxykiszolgáló tartományneve vagy IP-címe";
    messages["usage_opt_proxy_port"] = "A proxykiszolgáló portszáma";
    messages["usage_opt_proxy_user"] = "Felhasználónév a proxykiszolgálóhoz";
    messages["usage_opt_proxy_pass"] = "A proxykiszolgáló felhasználójának jelszava";
    messages["usage_opt_skip_examine"] =
        "Ne futtassa a környezetet és a termék állapotát ellenőrző parancsfájlokat";
    messages["usage_opt_skip_gpg"] = "Ne ellenőrizze a csomagok GPG-aláírását";
    messages["usage_opt_skip_cleanup"] = "Ne tisztítsa meg a csomagtárolókat kilépéskor";
    messages["usage_opt_no_self_upgrade"] =
        "Ne engedje, hogy a Vexon Installer segédprogram önmagát magasabb vagy alacsonyabb "
        "verzióra frissítse";
    messages["usage_opt_help"] = "Ennek a súgóüzenetnek a megjelenítése";
    // This description repeats the rule given on the option page: with XML output the exit code is
    // zero even after an error, and the error is found in the document. A script that tests just
    // the exit code would take a failure for a success, so this sentence must survive any
    // shortening.
    messages["usage_opt_xml"] =
        "A kimenet XML formátumú. Ebben a módban a kilépési kód mindig nulla, és minden "
        "hiba az XML részeként jelenik meg";
    // Two behaviours are set against each other. With this option an XML change stays in the
    // foreground and reports its result; without it the document says merely that the work has
    // started, and the result has to be asked for later. The command in single quotes is for
    // copying, so its options must remain in one piece.
    messages["usage_opt_no_daemon"] =
        "A --xml mellett a módosítás az előtérben fut, és jelenti az eredményét. Enélkül a --xml kapcsolós módosítás a háttérben fut, miután a dokumentuma jelezte, hogy elindult; kövesse a 'deckwright --query-status --xml' paranccsal";
    messages["usage_opt_debug"] = "A naplófájl legrészletesebb szintje";
    messages["usage_opt_truncate_log"] =
        "A naplófájl törlése a Vexon Installer segédprogram minden indításakor";
    messages["usage_opt_separate_log"] =
        "Új naplófájl használata a Vexon Installer segédprogram minden indításakor";
    messages["usage_opt_email"] =
        "E-mail-cím, amelyre a Vexon Installer segédprogram a befejeződése után jelentést küld";
    messages["usage_opt_verbose"] = "Részletesebb súgóüzenet";
    messages["usage_opt_completion"] =
        "Gépileg olvasható beállításlista kiírása a parancs súgóüzenete helyett";
    messages["usage_opt_override_os_name"] = "Az észlelt operációs rendszer nevének felülbírálása";
    messages["usage_opt_override_os_vendor"] =
        "Az észlelt operációs rendszer gyártójának felülbírálása";
    messages["usage_opt_override_os_version"] =
        "Az észlelt operációs rendszer verziójának felülbírálása";
    messages["usage_opt_override_os_arch"] =
        "Az észlelt operációs rendszer architektúrájának felülbírálása";
    messages["usage_opt_override_env"] =
        "Az észlelt környezet felülbírálása (lehetséges értékek: „dedicated”, „vb”)";
    messages["usage_opt_list_presets"] =
        "Az elérhető telepítési előbeállítások nevének megjelenítése";
    messages["usage_opt_list_components"] =
        "Az elérhető összetevők és telepítési állapotuk megjelenítése";
    messages["usage_opt_list_options"] =
        "Az egyes összetevők elérhető telepítési beállításainak megjelenítése";
    // The same three marks as on the option page appear here, again in the order install, update,
    // remove. "Helyett" (instead of) is the important word: the packages are listed and the
    // operation itself isn't carried out.
    messages["usage_opt_dry_run"] =
        "A művelet tényleges végrehajtása helyett a telepítendő, frissítendő vagy "
        "eltávolítandó csomagok megjelenítése, rendre [I], [U] és [R] jelöléssel";
    messages["usage_opt_install_preset"] =
        "Az összetevők előre meghatározott készletének telepítése. Az elérhető "
        "előbeállítások ellenőrzéséhez használja a „list” parancsot a „--presets” beállítással";
    messages["usage_opt_install_with"] = "Összetevők hozzáadása a kiválasztott előbeállításhoz";
    messages["usage_opt_install_without"] = "Összetevők elhagyása a kiválasztott előbeállításból";
    messages["usage_opt_install_components"] = "A megadott összetevők telepítése";
    messages["usage_opt_install_options"] =
        "A termékösszetevők beállításainak módosítása. Az elérhető beállítások "
        "ellenőrzéséhez használja a „list” parancsot az „--options” beállítással";
    messages["usage_opt_update_panel_only"] =
        "Csak a Vexon csomagjainak frissítése, a külső szolgáltatások frissítése nélkül, "
        "ha lehetséges";
    messages["usage_opt_addremove_components"] =
        "A megadott összetevők hozzáadása vagy eltávolítása";
    // The text warns that this option stops work even in the middle of an installation and can
    // leave the system inconsistent. It differs from the stop described by the stop_held messages
    // below, which waits until the package step and the work after it have ended. The upper-case
    // warning belongs to the option's description and shouldn't be softened.
    messages["usage_opt_stop_terminate"] =
        "A futó Vexon Installer segédprogram leállítása a lehető leghamarabb, akkor is, ha "
        "telepítés, frissítés vagy magasabb verzióra frissítés van folyamatban "
        "(FIGYELMEZTETÉS: ez inkonzisztens állapotban hagyhatja a rendszert)";

    // Downloads and progress
    messages["download_file"] = "Fájl letöltése ";
    // Both %s marks are filled in order, so the first number is the current one and the second the
    // total, for example "(3 / 10) ". The slash takes the place of a phrase such as "3 of 10",
    // which in Hungarian would need an ending that changes with the number. The final space keeps
    // the text apart from whatever is printed after it on the same line.
    messages["download_total_progress"] = "(%s / %s) ";
    messages["download_retry_progress"] = " (újrapróbálkozás: %s / %s)";
    // The template adds its own full stop after the first mark, so the reason put in should have
    // none. With "Timeout" and 5 it reads "Timeout. Újrapróbálkozás 5 másodperc múlva...". The
    // reason comes first and the delay second; exchanging the marks in a translation would put the
    // delay where the reason belongs, because a bare %s has no number to follow.
    messages["download_retry"] = "%s. Újrapróbálkozás %s másodperc múlva...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Az összetevők és a termék ellenőrzése legalább egy fontos problémát talált:";
    messages["examine_post_results"] = "Az összetevők és a termék ellenőrzésének eredményei:";
    // This is the explanation that goes with a yes or no decision, and it ends in a line break
    // without asking anything itself. It names the risk of going on, damaged data, for both
    // installation and upgrade. The question has to come from another text, such as
    // question_continue.
    messages["examine_skip_yesno"] =
        "Ha a talált problémák megoldása nélkül folytatja a telepítést vagy a\n"
        "magasabb verzióra frissítést, az adatai megsérülhetnek.\n";
    // These two texts end in three dots and a space, with no line break, so the outcome can be
    // written on the same line when the check is over. Removing the last space would glue the
    // outcome to the dots.
    messages["check_system_packages"] = "Telepített csomagok ellenőrzése... ";
    messages["read_system_packages"] = "A telepített csomagok adatainak lekérése... ";

    // Status and error report
    messages["status_not_locked"] = "A Vexon Installer segédprogram nem fut.";
    messages["status_locked_by_another"] =
        "A frissítési műveletet egy másik frissítési folyamat zárolta.";
    messages["status_daemon_launched"] = "Elindult a Vexon Installer segédprogram démonja.";
    messages["status_busy"] = "Már fut a Vexon Installer segédprogram egy másik példánya.";
    messages["status_installation_cut"] =
        "A legutóbbi telepítés nem fejeződött be. A befejezéshez futtassa a 'deckwright update' parancsot.";
    // This differs from the text above it by one mark: the command to run is supplied in place of
    // a fixed one. The mark is inside single quotes because a command may contain spaces, and the
    // quotes show the user where it begins and ends.
    messages["status_installation_cut_by"] =
        "A legutóbbi telepítés nem fejeződött be. A befejezéshez futtassa a '%s' parancsot.";
    messages["cut_job_finished_too"] =
        "Egy korábbi futás befejezés előtt megszakadt ('%s'): ez a futás a saját módosításával együtt befejezi azt a feladatot.";
    // Three values are expected in this order: the command of the unfinished job, what the source
    // doesn't offer, and a command that finishes as much as this source allows. The variant below
    // has the first two alone and ends with the advice to name another source. A caller has to
    // pick the text that fits the number of values it has.
    messages["cut_job_unfinishable"] =
        "Az utolsó telepítés nem fejeződött be, és a feladata ('%s') nem fejezhető be ebből a forrásból, amely nem kínálja ezt: %s. Adjon meg a --source kapcsolóval olyan forrást, amely kínálja. Futtassa a(z) '%s' parancsot, hogy befejezze, amennyire ez a forrás engedi.";
    messages["cut_job_unfinishable_elsewhere"] =
        "Az utolsó telepítés nem fejeződött be, és a feladata ('%s') nem fejezhető be ebből a forrásból, amely nem kínálja ezt: %s. Adjon meg a --source kapcsolóval olyan forrást, amely kínálja.";
    // The marks are the record, the reason it can't be read, and extra text at the very end. The
    // last mark touches the full stop before it, so the extra text must bring its own leading
    // space, and an empty one leaves the message complete. The text also tells the user why later
    // commands are refused: until the job is finished, a command has to name the release and the
    // components.
    messages["cut_record_unreadable"] =
        "Az utolsó telepítés nem fejeződött be, és a feladatának feljegyzése (%s) nem olvasható: %s. Fejezze be a feladatot azzal a paranccsal, amely elindította, megnevezve a kiadást és az összetevőket (install, upgrade, add vagy remove); addig az ezeket meg nem nevező parancsot elutasítjuk.%s";
    messages["cut_record_found"] =
        "A csomagadatbázis befejezetlen csomagokat mutat: %s; telepített kiadások: %s.";
    messages["cut_record_likely"] =
        "Futtassa a(z) '%s' parancsot a befejezéséhez, ha ez volt a feladat.";
    // The three stop messages differ in time. This one is for the moment of the request, when the
    // package step and the work after installation still have to end. The next looks back at a
    // request that was held until that work was over, and the third says that the changes took
    // effect before the stop did. Their tenses carry this, so they can't stand in for each other.
    messages["stop_held"] =
        "Leállítás kérve: előbb befejeződik a csomaglépés és a telepítés utáni műveletek";
    messages["stop_was_held"] =
        "A csomaglépés közben leállítást kértek, amelyet a telepítés utáni műveletek befejezéséig visszatartottunk.";
    messages["stop_after_changes"] =
        "A módosítások érvénybe léptek; a leállítás ezek után lépett életbe.";
    messages["error_sys_stable"] = "Nem települt minden csomag.";
    // The error_sys_ texts describe the state of the system after a failure, in different degrees:
    // some packages weren't installed, services should be checked as well, the software may not
    // work, or nothing was changed. The wording has to stay this distinct, since the user decides
    // from it whether the machine needs attention. Advice on what to do next is kept apart in the
    // error_rep_ and error_supp_ texts.
    messages["error_sys_unsure"] =
        "Figyelmeztetés! Nem települt minden csomag.\n"
        "Ellenőrizze, hogy működnek-e a rendszerszolgáltatások.";
    messages["error_sys_broken"] = "Figyelem! Előfordulhat, hogy a szoftver nem működik.";
    messages["error_sys_unchanged"] = "Egyetlen csomag sem változott.";
    messages["error_sys_only_bootstrapper"] =
        "Csak a rendszertöltő lett telepítve (%s); más csomag nem változott.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Próbálja meg később újra telepíteni a csomagokat.";
    messages["error_supp_none"] =
        "Hárítsa el a problémát, és próbálja meg újra telepíteni a csomagokat.";
    messages["error_supp_maybe"] =
        "Hárítsa el a problémát, és próbálja meg újra telepíteni a csomagokat.\n"
        "Megoldást a https://support.example.com/vexon/ oldalon kereshet.";
    messages["error_supp_need"] =
        "Megoldást a https://support.example.com/vexon/ oldalon kereshet.";

    // Console wizard
    messages["wizard_current_settings"] = "Jelenlegi beállítások:";
    messages["yesno_retry"] = "Írja be az Y betűt az igen, vagy az N betűt a nem válaszhoz";
    messages["message_press_enter"] = "(a folytatáshoz nyomja meg az Enter billentyűt)";
    messages["components_allready_installed"] =
        "Már telepítve van a termék(ek) legújabb verziója és az összes kiválasztott "
        "összetevő. A telepítés nem folytatódik.";
    // The marks are the product, the newer release, and then the two arguments of the command at
    // the end. "A(z)" is written this way because the Hungarian article is "a" before a consonant
    // and "az" before a vowel, and the inserted name isn't known here. Other templates avoid the
    // problem by leaving the article out, as in "%s csomagot". A new template needs one of these
    // two solutions.
    messages["update_newer_release_offered"] =
        "A(z) '%s' termék újabb kiadása érhető el: %s. Az „update” parancs a telepített kiadáson "
        "belül marad; a frissítéshez futtassa az „upgrade” parancsot: upgrade %s %s";
    messages["wizard_legend_header"] = "Elérhető műveletek:";
    // The letter in brackets is the key to press and the words after it are just its label, so the
    // letters don't follow the Hungarian initials. Some letters appear in more than one entry: (F)
    // has several labels, and (S) stands for the advanced settings as well as for the package
    // list. One page can therefore show just one entry for a letter, or the choice would be
    // ambiguous.
    messages["wizard_legend_f_forward"] = "(F) Tovább";
    messages["wizard_legend_b_back"] = "(B) Vissza";
    messages["wizard_legend_q_quit"] = "(Q) A telepítés megszakítása";
    messages["wizard_legend_s_advanced_settings"] = "(S) Speciális beállítások megjelenítése";
    messages["wizard_legend_a_select_all"] = "(A) Az összes kijelölése";
    messages["wizard_legend_d_deselect_all"] = "(D) Az összes kijelölésének megszüntetése";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Tovább, és az összes összetevő paramétereinek megadása";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Tovább, a paraméterek megadásának kihagyásával";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Tovább, és csak a még meg nem adott paraméterek megadása";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Az összes összetevő paramétereinek újbóli megadása";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Az imént beírt értékek újbóli megadása";
    messages["wizard_legend_s_show_packages"] = "(S) A csomagok listájának megjelenítése";
    messages["wizard_legend_v_view_page"] = "(V) A teljes oldal megjelenítése";
    // The _retry prompts are the longer partners of the short prompts near the end of the
    // function, which say little more than "choose an action". These spell out what kind of input
    // is accepted: a letter, a letter or a number, or a number. Each pair must agree on that, or
    // the second prompt would contradict the first.
    messages["wizard_prompt_action_retry"] = "Írja be a fenti jelmagyarázat egyik karakterét";
    messages["wizard_prompt_action_or_number_retry"] =
        "Írjon be egy számot vagy a fenti jelmagyarázat egyik műveletének karakterét";
    messages["wizard_prompt_number_retry"] =
        "Egy elem kiválasztásához írjon be egy számot a fenti listából";
    messages["hello_page_hdr"] =
        "A Vexon telepítő és frissítő varázslója végigvezeti Önt\n"
        "a telepítés vagy a magasabb verzióra frissítés folyamatán.";
    messages["hello_page_body"] =
        "------ FONTOS ------\n"
        "\n"
        "* Termék(ek) új telepítését csak tiszta kiszolgálón szabad végezni.\n"
        "\n"
        "* A Vexon magasabb verzióra frissítése előtt mindenképpen készítsen biztonsági\n"
        "  másolatot az adatairól.\n"
        "\n"
        "* A varázsló használatával elfogadja a https://www.example.com/vexon/terms/\n"
        "  oldalon leírt feltételeket, valamint a Trelmax végfelhasználói\n"
        "  licencszerződésének feltételeit.\n";
    // The settings lines begin with one space as an indent. Those that end in a colon and a space
    // expect a value on the same line, while those about having no proxy or no authentication are
    // complete. The source_from_ texts near the end begin in lower case because they can finish
    // such a line instead of starting a sentence.
    messages["source_product_source"] = " Termékek telepítése innen: ";
    messages["source_target_dir"] = " A letöltött fájlok tárolási helye: ";
    messages["proxy_no_proxy"] = " Nem használ proxyt.";
    messages["proxy_proxy_host"] = " Proxy használata (gazdagép:port): ";
    messages["proxy_no_auth"] = " Nincs proxyhitelesítés";
    messages["proxy_auth"] = " Hitelesítés a proxyn a következő felhasználóként: ";
    messages["settings_download_retries"] = " Az újrapróbálkozások legnagyobb száma letöltéskor: ";
    // The table is drawn with spaces, so each cell must keep its width: the first two are 28
    // characters between the bars and the third follows a rule of 21. The username row is among
    // the widest, with 26 characters and one space on either side, which leaves no room for a
    // longer placeholder. Each configuration key is the option name in upper case with hyphens
    // turned into underscores, for example --proxy-host and PROXY_HOST.
    messages["settings_page_body"] =
        "Ezek a beállítások (a termék telepítőcsomagjainak helye, a letöltött fájlok\n"
        "tárolási helye, a proxybeállítások, a letöltési beállítások) parancssori\n"
        "argumentumokkal vagy konfigurációs fájlban adhatók meg.\n"
        "\n"
        " Parancssor                 | Konfigurációs fájl         | Összegzés\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL vagy út>     | SOURCE = <URL vagy út>     | telepítési forrás\n"
        " --target <könyvtár>        | TARGET = <könyvtár>        | letöltési könyvtár\n"
        " --proxy-host <gazdagép>    | PROXY_HOST = <gazdagép>    | proxy tartomány/IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | proxy portszáma\n"
        " --proxy-user <felhasználó> | PROXY_USER = <felhasználó> | proxyfelhasználó\n"
        " --proxy-password <jelszó>  | PROXY_PASSWORD = <jelszó>  | proxyjelszó\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | letöltési próbák\n"
        "\n"
        "A beállítások módosításához lépjen ki a telepítőből, és indítsa el újra az új\n"
        "beállításokkal. A parancssori beállítások részleteiért futtassa a telepítőt\n"
        "az „--help-options” beállítással.\n";
    messages["settings_page_cfg"] = "A telepítő konfigurációs fájljának helye: ";
    messages["question_show_settings"] =
        "Ezt a telepítési forrás, a kapcsolat vagy a telepítő beállításainak problémája "
        "okozhatja.\n"
        "A telepítő helyrehozhatatlan hiba miatt kilép.\n"
        "Szeretné megtekinteni a telepítő jelenlegi beállításait és azok módosításának módját?";
    messages["releases_page_body"] = "A következő termékverziók érhetők el:";
    // The mark takes the name of the operating system and is quoted because such a name may
    // contain spaces and digits. The text is broken by hand and ends with a line break, so a long
    // name lengthens just the line that holds it.
    messages["releases_no_avail"] =
        "A telepítés nem folytatódik, mert az operációs rendszer\n"
        "(„%s”) nem támogatott.\n"
        "\n"
        "A támogatott operációs rendszerek teljes listáját lásd\n"
        "a Vexon kiadási megjegyzéseiben.\n";
    messages["releases_no_selected"] = "Nincs kiválasztva termékverzió.";
    // This sentence is in two parts with a value between them, and the spaces are at the inner
    // ends: one after "termék" here and one before "verziója" in the next text. With 1.2 in the
    // middle it reads "Telepítve van a termék 1.2 verziója." Hungarian puts the noun after the
    // number, so the second part starts with that noun and then goes on to the question.
    messages["releases_upgrade_request1"] = "Telepítve van a termék ";
    messages["releases_upgrade_request2"] =
        " verziója.\n"
        "Szeretné magasabb verzióra frissíteni?";
    messages["insttypes_page_hdr1"] = "Válassza ki %s termék telepítési típusát";
    messages["insttypes_page_body"] = "A termék telepítési típusai:";
    messages["components_page_hdr1"] = "Fő összetevők listája: ";
    messages["components_page_body1"] = "Összetevők megjelenítése a következő termékhez:";
    messages["components_page_body2"] = "Válassza ki %s termék telepíteni kívánt összetevőit:";
    messages["components_page_body3"] = "Válassza ki a telepíteni kívánt összetevőket:";
    // The first number is the selected count and the second the total, for example "2 / 14
    // összetevő kiválasztva". Hungarian keeps the noun singular after a number, so one text serves
    // 1 and 14 alike and no plural form is needed. The package counts further down rely on the
    // same rule.
    messages["components_page_num_selected"] = "%s / %s összetevő kiválasztva";
    messages["components_page_bottom_toggle_components"] =
        "Az adott összetevő átkapcsolásához írja be a számát.";
    messages["components_page_bottom_toggle_groups"] =
        "Az adott összetevő átkapcsolásához vagy a csoport megtekintéséhez (jelölése: <+>) "
        "írja be a számát.";
    // The three _also fragments start in lower case and end in a colon and a space, ready for a
    // list of names. They continue components_toggle_also or components_group_toggle_also, which
    // end in "a következőt is el kell végeznie:", and components_install_remove_them then asks
    // whether to go ahead. They use nouns (telepítése, eltávolítása) and not verbs, because a step
    // named after that colon has to be a noun phrase.
    messages["components_install_also"] =
        "a következő összetevők telepítése vagy magasabb verzióra frissítése: ";
    messages["components_remove_also"] = "a következő összetevők eltávolítása: ";
    messages["components_unmark_also"] = "a következő összetevők kijelölésének megszüntetése: ";
    messages["components_atleast_one"] =
        "A folytatáshoz legalább egy összetevőt ki kell választania.";
    // This refusal ends in a colon and a space so that the components in the way can be listed
    // after it. It says that the user has to remove those first, because they can't be removed
    // automatically. The group refusal below has a different reason, broken dependencies, and a
    // separate suggestion text to toggle the components one by one.
    messages["components_deny_implicit_remove"] =
        "Ennek az összetevőnek vagy összetevőcsoportnak az eltávolításához először el kell "
        "távolítania azokat az összetevőket, amelyek nem távolíthatók el automatikusan: ";
    messages["components_group_deny_conflict"] =
        "Nem lehet átkapcsolni ezeknek az összetevőknek az állapotát, mert az megszüntetné "
        "a következő összetevők függőségeit: ";
    messages["need_also_message"] =
        "A kiválasztott összetevőkhöz a következő összetevők csomagjait is telepíteni kell: \n";
    messages["need_also_remove_message"] =
        "A kiválasztott összetevők miatt a következő összetevők csomagjait el kell "
        "távolítani: \n";
    // The text starts with a space because a number of components comes before it, as in "3
    // telepítésre kiválasztott összetevőhöz". The next text takes its value through a mark
    // instead. Removing the leading space as if it were a slip would join the number to the word.
    messages["options_page_body1"] =
        " telepítésre kiválasztott összetevőhöz bizonyos beállításokat kell megadnia.\n";
    messages["options_page_body2"] = "%s összetevő paramétereit meg kell adni.\n";
    messages["options_page_body3"] =
        "Most meg kell adnia az összes paramétert, amelyet a telepítő kér.\n";
    messages["options_page_body4"] = "Az összes összetevő paraméterei már meg vannak adva.\n";
    messages["options_page_body5"] =
        "\n"
        "„%s” összetevő: az összes szükséges paraméter meg van adva.\n";
    // The first mark is followed by a closing bracket and acts as the item number, the second is
    // the component, so 2 and a name give "2) Összetevő: name". Both are plain %s, so their order
    // in the text is the order in which the values must be passed.
    messages["options_component_heading"] = "%s) Összetevő: %s";
    messages["pager_prompt"] =
        "A navigáláshoz használja a nyílbillentyűket, a "
        "telepítőhöz a 'q' billentyűvel térhet vissza";
    messages["options_select_all_IPs"] = "Az összes IP-cím használata";
    // The number comes first in its phrase and the relative clause is singular (amely nem
    // található), which is correct Hungarian for any count. The three packages_page_body_ texts
    // each take one count, and each ends in a line break, so those that apply can be printed one
    // below the other.
    messages["packages_page_body_install"] =
        "A termék megfelelő működéséhez %s olyan csomag szükséges, amely\n"
        "nem található a rendszerben.\n";
    messages["packages_page_body_upgrade"] =
        "A termék telepítéséhez %s csomagot\n"
        "magasabb verzióra kell frissíteni.\n";
    messages["packages_page_body_remove"] = "%s telepített csomag el lesz távolítva.\n";
    messages["install_remove"] = "Csomag eltávolítása: ";
    messages["install_install_package"] = "Csomag telepítése: ";
    messages["install_ok"] = "A módosítások alkalmazása sikeresen befejeződött.";
    // The literals are joined so that there is one line break, just before the question, and none
    // after it. The cursor can then stay behind the question while the answer is typed. The space
    // that ends the first piece separates "telepítette," from "megjelent".
    messages["install_again"] =
        "Megjegyzés: Amíg a Vexon Installer segédprogram a csomagokat telepítette, "
        "megjelent a termék új összeállítása.\n"
        "Szeretné telepíteni?";

    // Messages of a run
    messages["err_send_mail"] =
        "Figyelmeztetés: Nem sikerült e-mailben elküldeni a telepítési jelentést.";
    messages["err_read_prodsinfo"] = "Nem sikerült beolvasni a termékadatokat tartalmazó fájlt ";
    messages["err_set_proxyvar"] =
        "Figyelmeztetés: Nem sikerült beállítani a http_proxy környezeti változót.";
    messages["installing_pkglist"] = "A következő csomagok telepítése:";
    messages["err_no_librpm"] = "Hiba: librpm nélkül nem lehet RPM-csomagokat telepíteni.";
    // The inserted option is followed by "parancssori beállítás", and the sentence is built around
    // that noun. Hungarian endings change with the vowels of the word they are attached to, so an
    // unknown value is left bare and a fixed noun beside it takes the grammar. The same pattern
    // gives "„%s” csomagot" and "%s verzióra" in the dependency texts.
    messages["warn_deprecated_option"] =
        "FIGYELMEZTETÉS: „%s” parancssori beállítás elavult, a program figyelmen kívül hagyja.";
    messages["err_chk_md5"] = "Nem sikerült kiszámítani az ellenőrzőösszeget a következő fájlhoz: ";
    messages["new_build_avail"] =
        "Figyelmeztetés: A kiszolgálón elérhető a termék új összeállítása.";
    messages["err_no_pagers"] =
        "Figyelmeztetés: Sem a „less”, sem a „more” segédprogram nem található.";
    // The two headings explain changes the user didn't ask for directly. Components are added for
    // one reason, being required by the selection, but are removed for either of two: they
    // conflict with something to be installed, or they need something to be removed. Both end in a
    // colon without a space or line break, so the list has to begin with its own separator.
    messages["added_comps_by_deps"] =
        "A következő összetevők is telepítésre kerülnek, mert a kiválasztott összetevők "
        "igénylik őket:";
    messages["removed_comps_by_deps"] =
        "A következő összetevők eltávolításra kerülnek, mert ütköznek a telepítésre "
        "kiválasztott összetevőkkel, vagy igénylik az eltávolításra kiválasztott összetevőket:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Nem található megfelelő megoldás\n"
        "„%s” függőséghez.\n";
    // The values are the package, the version asked for and the version installed, in that order.
    // With a package at 1.20 and a request for 1.18, 1.18 goes in the first line and 1.20 in the
    // second. Exchanging the two versions would still give a readable message, but it would say
    // the opposite.
    messages["err_pkg_downgrade"] =
        "Nem lehet visszaállítani „%s” csomagot %s verzióra:\n"
        "  jelenleg %s verzió van telepítve.";
    // This text has no closing punctuation because the next two are worded as its continuation:
    // one gives a file as the cause, the other begins with "mert" (because) and names a
    // conflicting dependency. None of them has a space at the joint, so the separator has to come
    // from the code that combines them.
    messages["err_pkg_clash"] = "„%s” és „%s” csomag nem telepíthető egyszerre";
    messages["err_pkg_fileconfl"] = "„%s” fájllal való ütközés miatt";
    messages["err_pkg_depconfl"] = "mert „%s” ütközik „%s” függőséggel.";
    messages["pkg_select_reason"] = "„%s” csomag a következő függőségek miatt lett kiválasztva:";
    // The four leading spaces indent the line under the heading above it, and the line can be
    // repeated for each dependency. The first value is the dependency and the second the one that
    // requires it, as "igényli" (required by) shows. Turning the sentence around would need the
    // marks exchanged, which plain %s can't express.
    messages["pkg_select_depend"] = "    „%s”, igényli: „%s”";
    messages["deps_report_head"] = "A telepítés sikertelenségét a következők okozhatták:";
    messages["deps_long_report"] =
        "További problémák is előfordultak. A részletekért lásd\n"
        "a naplófájlt: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Figyelmeztetés: CD/DVD-források találhatók az APT forráslistájában.\n"
        "Emiatt a Vexon Installer segédprogram lefagyhat, amikor az APT megpróbál "
        "telepíteni valamit a CD/DVD-ről.";
    messages["retype_password"] = "Írja be újra a jelszót: ";
    messages["user_canceled"] = "A felhasználó megszakította";
    // The text starts and ends with an empty line so that the address stands out from other
    // output. The address follows a colon and is the last thing on its line, so no punctuation can
    // be copied along with it. The two-space indent is also used by the certificate fingerprint
    // text near the end, which lets the two line up.
    messages["goto_webinterface_url"] =
        "\n"
        "A webes kezelőfelület elindult.\n"
        "  Keresse fel böngészőjével a következő címet: %s\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " A Vexon Installer segédprogram hosszú inaktivitás miatt bezárult.";
    messages["ask_customer_feedback"] =
        "Szeretne segíteni abban, hogy a Vexon jobb termékeket készítsen, azzal, hogy "
        "információt küld \n"
        "a felmerült problémákról, köztük a telepítési és frissítési problémákról?";
    messages["press_enter_to_exit"] = "A kilépéshez nyomja meg az ENTER billentyűt...";
    messages["confirm_uninstallation"] = "Biztosan el szeretné távolítani: %s?";
    messages["confirm_uninstallation_title"] = "%s eltávolítása";
    // The three values are the product, the version limit and the place of the article to read.
    // The address ends the text with no full stop after it, for the same reason as in other
    // messages that end in an address: a stop could be taken as part of it.
    messages["upgrade_from_not_supported_versions"] =
        "%s csak %s vagy annál korábbi verzióra frissíthető. Ha a legújabb verzióra "
        "szeretne frissíteni, olvassa el a következő cikket: %s";
    messages["os_win2003_not_supported"] =
        "A Vexon már nem támogatja a Windows Server 2003 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/).";
    // From here the Windows Server texts come in pairs. The version for an installed product ends
    // with a pointer to the migration guide, and the version for a machine without the product
    // leaves that sentence out, as there is nothing to migrate. Each text has the system name
    // written in, with no mark, so a change to the shared advice or its address has to be made in
    // every one of them, including the single text for Windows Server 2003 above.
    messages["os_win2008_not_supported_product_installed"] =
        "A Vexon már nem támogatja a Windows Server 2008 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/). Olvassa el az "
        "áttelepítési útmutatót (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "A Vexon már nem támogatja a Windows Server 2008 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "A Vexon már nem támogatja a Windows Server 2008 R2 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/). Olvassa el az "
        "áttelepítési útmutatót (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "A Vexon már nem támogatja a Windows Server 2008 R2 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "A Vexon már nem támogatja a Windows Server 2012 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/). Olvassa el az "
        "áttelepítési útmutatót (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "A Vexon már nem támogatja a Windows Server 2012 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "A Vexon már nem támogatja a Windows Server 2012 R2 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/). Olvassa el az "
        "áttelepítési útmutatót (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "A Vexon már nem támogatja a Windows Server 2012 R2 rendszert. Javasoljuk, hogy "
        "életciklus-szabályzatunknak megfelelően újabb operációsrendszer-verziót "
        "használjon (https://www.example.com/vexon/lifecycle-policy/).";
    // The wording is the same as in status_not_locked, though the key is another one: here it
    // answers a stop request and there a status query. If one is reworded, the other should be
    // checked too, so that the same situation isn't described in two ways.
    messages["stop_already_stopped"] = "A Vexon Installer segédprogram nem fut.";
    messages["stop_sent"] = "Elküldtük a Vexon Installer segédprogramnak a leállítási kérést.";

    // Further texts
    messages["download_completed"] = "befejeződött.";
    messages["download_done"] = "kész.";
    messages["download_all_done"] = "Minden fájl letöltődött.";
    messages["progress_stage_init"] = "A Vexon Installer segédprogram elindult";
    messages["progress_stage_prep"] = "A rendszer előkészítése";
    messages["progress_stage_resolv"] = "Csomagok feloldása";
    messages["progress_stage_download"] = "Csomagok letöltése";
    messages["process_apt_get_update"] = "A Debian APT csomagindexfájljainak szinkronizálása...";
    messages["question_continue"] = "Szeretné folytatni?";
    messages["examine_presetup"] = "A rendszer ellenőrzése a telepítés előtt";
    messages["examine_postsetup"] = "A rendszer ellenőrzése a telepítés után";
    messages["examine_perform"] = "Az összetevő- és termékellenőrzők indítása...";
    messages["releases_reporter_no_updates"] =
        "Nincsenek frissítések. A telepített összetevők naprakészek.";
    messages["releases_reporter_list_empty"] = "Nincs megfelelő termékverzió.";
    // These are the first prompts, short because the legend or list is on the screen at that
    // point. After an unsuitable answer the matching _retry texts explain more. They carry no
    // colon or final space, so what separates the prompt from the typed answer is added elsewhere.
    messages["wizard_prompt_action"] = "Válasszon műveletet";
    messages["wizard_prompt_action_or_number"] = "Válasszon műveletet vagy számot";
    messages["wizard_prompt_number"] = "Válasszon számot";
    messages["source_from_vexon"] = "a Vexon hivatalos frissítési kiszolgálója";
    messages["source_from_network"] = "más hálózati hely";
    messages["source_from_local"] = "helyi adathordozó";
    messages["settings_page_hdr"] = "Speciális beállítások";
    messages["releases_page_hdr"] = "Válassza ki a telepítendő termékeket és azok verzióit";
    messages["insttypes_page_hdr"] = "Válassza ki a telepítési típust";
    messages["components_page_hdr"] = "Elsődleges összetevők listája";
    // This is the start of a message about one component, and the next text is its counterpart for
    // a group. Both end in a colon and are followed by the lower-case fragments on installing,
    // removing or unmarking other components. Changing the ending here means checking that those
    // fragments still read as its continuation.
    messages["components_toggle_also"] =
        "Az összetevő állapotának átkapcsolásához a következőt is el kell végeznie:";
    messages["components_group_toggle_also"] =
        "Ezeknek az összetevőknek az átkapcsolásához a következőt is el kell végeznie:";
    messages["components_install_remove_them"] = "Szeretné ezt végrehajtani?";
    messages["components_group_deny_conflict_suggestion"] =
        "Próbálja meg inkább egyenként átkapcsolni az összetevőket.";
    messages["options_page_hdr"] = "Az összetevők paramétereinek megadása";
    messages["packages_page_hdr"] = "A rendszer előkészítése a termék telepítéséhez";
    messages["packages_no_reqpackages"] = "Nincs telepítendő csomag.";
    messages["install_start"] = "A módosítások alkalmazása a rendszeren";
    messages["checking_comps_status"] = "A telepített termékösszetevők észlelése.";
    messages["checking_deps"] = "Annak ellenőrzése, hogy a csomagfüggőségek fel vannak-e oldva.";
    messages["installling_pkgs"] = "Csomagok telepítése";
    messages["searching_need_pkgs"] = "A szükséges csomagok keresése.";
    messages["cancel_uninstallation"] = "Az eltávolítás megszakítása";
    messages["download_ext_catalog_feed"] = "A Bővítménykatalógus hírcsatornájának letöltése...";
    messages["comps_no_options"] = "Egyik összetevőnek sincsenek telepítési beállításai.";
    // The mark identifies the process that holds the lock, and the user is offered two ways on:
    // wait for it or stop it. The web variant below replaces the first with finishing or leaving
    // the wizard in the browser, because that process is described as installing nothing and
    // waiting would not end by itself. The commands are in single quotes and must be copied
    // exactly.
    messages["status_locked_holder"] =
        "A zárolást a(z) %s folyamat tartja. Várja meg, amíg befejeződik (a 'deckwright --query-status' megmutatja, mit csinál), vagy állítsa le a 'deckwright stop' paranccsal.";
    messages["status_locked_holder_web"] =
        "A zárolást a webes varázsló (%s folyamat) tartja, amely most semmit sem telepít. Fejezze be vagy lépjen ki belőle a böngészőben, vagy állítsa le a 'deckwright stop' paranccsal.";
    // The value is the last thing on its line and is followed by a line break, so a long
    // fingerprint can be compared or copied without other characters at its end. The hash name is
    // part of the text, so it would have to change if another kind of fingerprint were passed in.
    messages["webinterface_certificate_fingerprint"] =
        "  A webes felület tanúsítványának SHA-256 ujjlenyomata: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "A Vexon nem telepíthető személyi számítógépekre szánt Windows rendszerre. Töltse le és "
        "futtassa a Vexon Installer programot egy támogatott Windows Server operációs rendszert "
        "futtató fizikai vagy virtuális kiszolgálón. A támogatott Windows Server operációs "
        "rendszerek listája a Vexon életciklus-szabályzatában található "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Összetevők hozzáadása/eltávolítása";
    messages["releases_install_latest_update"] = "A legújabb elérhető frissítés telepítése";
    messages["usage_opt_list_sources"] =
        "A rendszer csomagkezelője konfigurációjának megjelenítése";
    // The first value identifies the old feed and the second the format used in its place. "%s
    // hírcsatornája" and "új %s formátum" keep the endings on fixed nouns, so any name fits. The
    // last word is on a source line of its own and relies on the space that ends the piece before
    // it.
    messages["old_format_api_ext_catalog_feed"] =
        "A bővítménykatalógus %s hírcsatornája régi formátumú, helyette az új %s formátum lesz "
        "használva";
    // The subjects hold no line break because a mail subject is a single header field. Each result
    // has a subject and a body, and the body repeats the subject's sentence and then mentions the
    // attached log. A subject and body from different results would contradict each other, so the
    // two have to be chosen together.
    messages["email_notification_subject_ok"] = "A(z) %s panelje sikeresen frissült";
    messages["email_notification_subject_err"] =
        "Hibák történtek a(z) %s paneljének frissítése közben";
    messages["email_notification_body_ok"] =
        "A(z) %s panelje sikeresen frissült. A naplófájlt a mellékletben találja.";
    messages["email_notification_body_err"] =
        "Hibák történtek a(z) %s paneljének frissítése közben. A naplófájlt a mellékletben "
        "találja.";
    messages["downloading_pkgs"] = "A csomagfájlok letöltése";
    // The failed and finished labels differ in their ending: the first closes with a colon, so a
    // reason can follow, and the second with a full stop, so a new sentence can follow. Both end
    // in a space, as do the two progress labels below, and the value is printed directly after it.
    messages["status_label_failed"] = "A Deckwright futása sikertelen: ";
    messages["status_label_finished"] = "A Deckwright befejeződött. ";
    messages["status_label_overall"] = "Teljes előrehaladás: ";
    messages["status_label_step"] = "Aktuális lépés: ";
}
