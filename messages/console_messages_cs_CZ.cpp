/*
 * Fills a message table with the Czech texts of an installer's command line and console wizard.
 * One function assigns string literals key by key to the MessageMap it receives by reference; it
 * has no branches and returns nothing, so the order of statements would matter only if a key
 * occurred twice. The keys are the contract with the code that looks texts up, while the values
 * are for display. Some values are finished pages, some are patterns whose %s or %1% marks that
 * code must fill, and some are fragments whose blanks at the edge join them to a value printed
 * before or after. Changing the number or order of marks, or trimming such a blank, therefore
 * breaks output although this code still compiles.
 */
#include "messages/MessageSets.h"

// Czech console messages: the help pages, progress, status and report lines
// and the console wizard. Option names, command words, legend letters and
// answers stay as the program reads them; a no-break space (\u00a0) keeps a
// one-letter preposition on the line of its word.
void fill_console_messages_cs_CZ(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Použití: installer [OPTIONS]\n"
        "\n"
        "Chcete-li instalační program Vexon Installer spustit jako interaktivního "
        "průvodce, spusťte jej bez možností.\n"
        "\n";
    // Adjacent literals are joined into one string, so a line break appears in the output only
    // where \n is written. The sections from usage_header to usage_deprecated end with an empty
    // line, which lets them be printed one after another without extra spacing. Descriptions start
    // after 25 characters: "--target <dir>" takes 4 + 14 and is padded with 7 blanks, while
    // "--download-retry-count <počet>" reaches 34 and pushes its description to the next line.
    messages["usage_download"] =
        " Možnosti stahování:\n"
        "\n"
        "    --source <adresa URL nebo absolutní cesta>\n"
        "                         Zdroj instalací: adresa URL zrcadla balíčků produktu\n"
        "                         nebo absolutní cesta k\u00a0místnímu adresáři, který\n"
        "                         obsahuje jeho kopii (adresář se souborem products.inf3\n"
        "                         nejvyšší úrovně). Příklady:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       Adresář, do kterého se ukládají stažené soubory.\n"
        "                         Ve výchozím nastavení je to adresář quindarel\n"
        "                         ve vašem domovském adresáři.\n"
        "\n"
        "    --download-retry-count <počet>\n"
        "                         Kolikrát se neúspěšné stahování zopakuje (ve výchozím\n"
        "                         nastavení 3).\n"
        "\n";
    // An option slightly too wide for the 25-character column keeps its description on the same
    // line after two blanks, as "--proxy-host <hostitel>" does (27 characters, text from 29), and
    // the continuation returns to column 25. The default port 3128 is plain text, like the 3
    // retries in usage_download; nothing here reads the real setting, so a changed default has to
    // be edited in the text too.
    messages["usage_proxy"] =
        " Možnosti serveru proxy:\n"
        "\n"
        "    --proxy-host <hostitel>  Název domény nebo IP adresa serveru proxy, přes\n"
        "                         který se soubory stahují.\n"
        "\n"
        "    --proxy-port <port>  Číslo portu serveru proxy (ve výchozím nastavení 3128).\n"
        "\n"
        "    --proxy-user <uživatel>  Uživatelské jméno pro ověření na serveru proxy.\n"
        "\n"
        "    --proxy-password <heslo>\n"
        "                         Heslo pro ověření na serveru proxy.\n"
        "\n";
    // The help states a rule on order: --select-product-id applies to what follows it, so it has
    // to stand before the three --select-release options. For --tier the sample "stable,testing"
    // shows the list form, commas without blanks. The default named here is the newest version
    // from stable, release and current plus the installed one; a change to that default must be
    // repeated in this paragraph.
    messages["usage_selectors"] =
        " Možnosti výběru produktu a jeho verze:\n"
        "\n"
        "    --select-product-id <id produktu>\n"
        "                         Vybere produkt, na který se vztahují možnosti uvedené\n"
        "                         za ní. Na pořadí záleží: tato možnost musí stát\n"
        "                         před --select-release-id, --select-release-latest\n"
        "                         a --select-release-current.\n"
        "\n"
        "    --select-release-id <id vydání>\n"
        "                         Vybere vydání produktu se zadaným ID.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Vybere nejnovější dostupné vydání produktu.\n"
        "\n"
        "    --select-release-current\n"
        "                         Vybere nainstalované vydání produktu.\n"
        "\n"
        "    --tier <úrovně>      Zobrazí pouze vydání zadaných úrovní. Více úrovní\n"
        "                         oddělte čárkami, například: stable,testing.\n"
        "                         Ve výchozím nastavení se zobrazí pouze nejnovější\n"
        "                         verze úrovní stable,release,current a nainstalovaná\n"
        "                         verze.\n"
        "\n"
        "    --all-versions       Zobrazí všechny verze produktů bez ohledu na jejich\n"
        "                         úroveň.\n"
        "\n";
    // In this interface one --install-component carries one ID, so two components need the option
    // twice; the command interface differs, as usage_components shows. The text sends the reader
    // to --show-installation-types, described in usage_list, so renaming that option means editing
    // both entries.
    messages["usage_install"] =
        " Možnosti instalace produktu a součástí:\n"
        "\n"
        "    --installation-type <název typu>\n"
        "                         Nainstaluje vybrané vydání se zadaným typem\n"
        "                         instalace (předem definovanou sadou součástí). Typy\n"
        "                         vypíšete pomocí --show-installation-types.\n"
        "\n"
        "    --install-component <id součásti>\n"
        "                         Nainstaluje zadanou součást. Chcete-li nainstalovat\n"
        "                         více součástí, zopakujte tuto možnost.\n"
        "\n"
        "    --set-option <název_nastavení>=<hodnota_nastavení>\n"
        "                         Přiřadí nastavení součásti vybraného produktu zadanou\n"
        "                         hodnotu.\n"
        "\n";
    // Removal mirrors usage_install: --remove-component is repeated for each component, while
    // --remove-everything takes no value and covers the selected product with its components.
    messages["usage_remove"] =
        " Možnosti odebrání produktu a součástí:\n"
        "\n"
        "    --remove-component <id součásti>\n"
        "                         Odebere zadanou součást. Chcete-li odebrat více\n"
        "                         součástí, zopakujte tuto možnost.\n"
        "\n"
        "    --remove-everything  Odebere vybraný produkt se všemi jeho součástmi.\n"
        "\n";
    // Czech uses the same verb for update and upgrade, so the texts tell them apart by the
    // addition "na vyšší verzi" (to a higher version). Dropping those words from an upgrade text
    // would turn it into the description of an update; compare usage_cmd_update with
    // usage_cmd_upgrade, which differ in nothing else.
    messages["usage_upgrade"] =
        " Možnosti aktualizace produktu a jeho aktualizace na vyšší verzi:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Aktualizuje nainstalované součásti vybraného produktu\n"
        "                         nebo je aktualizuje na vyšší verzi z\u00a0vybraného vydání.\n"
        "\n";
    messages["usage_no_warn"] =
        " Možnosti potlačení varování:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Před instalací nespouští kontroly součástí\n"
        "                         a produktu.\n"
        "\n";
    // The marks [I], [U] and [R] are explained purely by position: they match the verbs installed,
    // upgraded and removed in that order. Reordering the Czech verbs without the marks would swap
    // their meaning. The same pairing is repeated in usage_opt_dry_run. In the --show-options
    // paragraph two literals make one output line, because the first ends in a blank and not in
    // \n.
    messages["usage_list"] =
        " Možnosti výpisu entit dostupných ve zdroji instalací:\n"
        "\n"
        "    --show-releases      Zobrazí nejnovější vydání produktů, která jsou\n"
        "                         k\u00a0dispozici pro instalaci.\n"
        "\n"
        "    --show-all-releases  Zobrazí všechny produkty a jejich vydání ve zdroji\n"
        "                         instalací.\n"
        "\n"
        "    --show-os-list       Zobrazí operační systémy, které vybrané vydání\n"
        "                         podporuje.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Zobrazí typy instalace vybraného vydání.\n"
        "\n"
        "    --show-components    Zobrazí součásti vybraného vydání a jejich\n"
        "                         stav.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Zobrazí nainstalované součásti, které lze aktualizovat\n"
        "                         nebo aktualizovat na vyšší verzi.\n"
        "\n"
        "    --show-options       Zobrazí také nastavení jednotlivých součástí. Používá se\n"
        "                         pouze s\u00a0--show-components nebo "
        "--show-upgradable-components.\n"
        "\n"
        "    --show-packages      Nic neinstaluje: zobrazí balíčky, které by byly\n"
        "                         nainstalovány, aktualizovány na vyšší verzi nebo odebrány,\n"
        "                         označené postupně [I], [U] a [R].\n"
        "\n";
    // The page warns scripts that the exit code does not tell success from failure in XML mode,
    // since it is zero either way and errors appear in the XML. The same holds for --query-status:
    // with code 0 in both cases the caller has to read the answer. "BUSY:" and "query_busy" are
    // literal output that a script compares, so they stay untranslated.
    messages["usage_automation"] =
        " Možnosti interakce s\u00a0jiným softwarem a automatizace aktualizací:\n"
        "\n"
        "    --enable-xml-output  Vypisuje výsledky a chyby ve formátu XML. V\u00a0tomto režimu\n"
        "                         je návratový kód vždy nula: chyby se hlásí ve výstupu\n"
        "                         XML.\n"
        "\n"
        "    --query-status       Oznámí, zda je program Vexon Installer spuštěn: dokud\n"
        "                         zámek drží jiný běh, odpoví \"BUSY:\" (s\u00a0--enable-xml-output\n"
        "                         stavem \"query_busy\"), jinak jak skončil poslední běh.\n"
        "                         Návratový kód je v\u00a0obou případech 0.\n"
        "\n"
        "    --check-updates      Zjistí, zda jsou pro nainstalované produkty k\u00a0dispozici\n"
        "                         aktualizace.\n"
        "\n"
        "    --no-daemon          S\u00a0--enable-xml-output ponechá instalaci v\u00a0popředí,\n"
        "                         místo aby ji spustil na pozadí.\n"
        "\n";
    // The file for --ssl-cert has to hold both the certificate and its private key. The warnings
    // are part of the meaning and must survive rewording: --without-ssl sends passwords
    // unencrypted, and the link printed by --service-mode opens the wizard without the root
    // password until it has been used once.
    messages["usage_web"] =
        " Možnosti webového rozhraní:\n"
        "\n"
        "    --web-interface      Spustí webového průvodce instalací.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         Soubor s\u00a0certifikátem SSL a jeho soukromým klíčem,\n"
        "                         které zabezpečují připojení k\u00a0webovému průvodci.\n"
        "\n"
        "    --without-ssl        Poskytuje webového průvodce přes prosté HTTP bez\n"
        "                         šifrování. Hesla, která se mu odesílají, pak mohou být\n"
        "                         zachycena.\n"
        "\n"
        "    --service-mode       Spustí webového průvodce na pozadí a vypíše odkaz,\n"
        "                         který jej otevře bez hesla uživatele root. Odkaz\n"
        "                         funguje jen jednou: dokud jej nepoužijete, nikomu jej\n"
        "                         neukazujte.\n"
        "\n";
    // Each option replaces one detected property and leaves detection of the others alone, as its
    // paragraph describes. The values 'dedicated' and 'vb' are typed by the user exactly as
    // quoted; usage_opt_override_env lists the same pair, so a new value has to be added in both
    // places.
    messages["usage_override"] =
        " Možnosti přepsání zjištěného prostředí operačního systému:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Použije zadaný název operačního systému místo\n"
        "                         zjištěného.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Použije zadaného dodavatele operačního systému místo\n"
        "                         zjištěného.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Použije zadanou verzi operačního systému místo\n"
        "                         zjištěné.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Použije zadanou architekturu místo zjištěné\n"
        "                         architektury.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Použije zadané prostředí místo zjištěného:\n"
        "                         'dedicated' nebo 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Možnosti interaktivního konzolového uživatelského rozhraní:\n"
        "\n"
        "    --no-clear           Nemaže obrazovku mezi stránkami konzolového\n"
        "                         průvodce.\n"
        "\n";
    // Both paragraphs say that the choice holds for all further operations. That sentence matters
    // because the reader would otherwise take these for options of a single run; undoing one
    // choice takes the opposite option.
    messages["usage_feedback"] =
        " Možnosti ovládání zpětné vazby:\n"
        "\n"
        "    --enable-feedback    Povolí programu Vexon Installer odesílat zprávy\n"
        "                         o problémech s\u00a0instalací a aktualizacemi. Volba platí\n"
        "                         pro všechny další operace.\n"
        "\n"
        "    --disable-feedback   Zakáže programu Vexon Installer odesílat zprávy\n"
        "                         o problémech. Volba platí pro všechny další operace.\n"
        "\n";
    messages["usage_logging"] =
        " Možnosti řízení protokolování:\n"
        "\n"
        "    --notify-email <E\u2011mailová adresa>\n"
        "                         Po dokončení programu Vexon Installer odešle protokol\n"
        "                         na zadanou e\u2011mailovou adresu.\n"
        "\n"
        "    --truncate-log       Při každém spuštění programu Vexon Installer vymaže "
        "soubor protokolu.\n"
        "\n"
        "    --separate-log       Při každém spuštění programu Vexon Installer zapíše "
        "nový soubor protokolu.\n"
        "\n"
        "    --debug              Zapisuje do protokolu podrobné ladicí informace.\n"
        "\n";
    // The two help pages point at each other. --usage and --help lead to the command page
    // (usage_commands), whose last line names --help-options, and --help-options leads back to the
    // present page, which ends by naming 'installer help' in usage_end. Renaming one of these
    // options or commands breaks the circle unless the texts change together.
    messages["usage_help"] =
        " Možnosti získání informací o programu Vexon Installer:\n"
        "\n"
        "    --version            Zobrazí verzi programu Vexon Installer.\n"
        "\n"
        "    --usage, --help      Zobrazí příkazy rozhraní založeného na příkazech.\n"
        "\n"
        "    --help-options       Zobrazí tuto stránku nápovědy.\n"
        "\n";
    // This group differs from usage_deprecated: by its text --install-everything still installs
    // the components of the selected release and merely has a preferred replacement, whereas the
    // entries of the next group are accepted and ignored. An option that stops working therefore
    // moves from here to there.
    messages["usage_obsolete"] =
        " Zastaralé možnosti:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Přijímá se kvůli kompatibilitě; nemá žádný účinek.\n"
        "\n"
        "    --install-everything\n"
        "                         Nainstaluje všechny součásti vybraného vydání. Místo ní\n"
        "                         použijte --installation-type.\n"
        "\n";
    // The past tense carries information: it tells what an option used to do, and the closing
    // "Přijímá se a ignoruje" says that it is now accepted without effect. A present-tense verb
    // would promise a working option. warn_deprecated_option is the matching warning, with the
    // name of the option filled in.
    messages["usage_deprecated"] =
        " Nepoužívané a ignorované možnosti:\n"
        "\n"
        "    --source-type        Nastavovala typ zdroje instalací. Přijímá se a ignoruje:\n"
        "                         typ vyplývá z\u00a0--source.\n"
        "\n"
        "    --no-space-check     Vynechávala kontrolu volného místa na disku. Přijímá se\n"
        "                         a ignoruje.\n"
        "\n"
        "    --add-source         Přidávala další zdroj balíčků. Přijímá se a ignoruje.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Vypisovala typy dalších zdrojů balíčků. Přijímá se\n"
        "                         a ignoruje.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Vypisovala další zdroje balíčků. Přijímá se\n"
        "                         a ignoruje.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Povolovala instalaci balíčků jádra. Přijímá se\n"
        "                         a ignoruje.\n"
        "\n"
        "    --install-system-only\n"
        "                         Instalovala pouze balíčky operačního systému.\n"
        "                         Přijímá se a ignoruje.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Bránila aktualizacím na nová hlavní vydání. Přijímá se\n"
        "                         a ignoruje.\n"
        "\n"
        "    --reinstall-patch    Znovu instalovala nejnovější opravu. Přijímá se a ignoruje.\n"
        "\n"
        "    --repatch            Znovu instalovala nejnovější opravu. Přijímá se a ignoruje.\n"
        "\n"
        "    --mirror-os          Zrcadlila vydání pro určitý operační systém. Přijímá se\n"
        "                         a ignoruje.\n"
        "\n";
    // Ends with a single line break, without the empty line that closes the sections before it,
    // because it is worded as the last line of the page.
    messages["usage_end"] =
        "Informace o rozhraní založeném na příkazech zobrazíte pomocí 'installer help'.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Použití: installer COMMAND [OPTIONS]\n"
        "\n"
        "Nainstalovat, aktualizovat nebo aktualizovat na vyšší verzi prostředí Vexon.\n"
        "Pokud není zadán žádný příkaz, spustí se program Vexon Installer "
        "v\u00a0interaktivním režimu.\n"
        "\n"
        "Příkazy:\n"
        "    list      Zobrazit dostupné produkty, vydání, součásti nebo předvolby\n"
        "    list-all  Zobrazit všechny produkty a vydání\n"
        "    install   Nainstalovat produkt\n"
        "    update    Aktualizovat nainstalovaný produkt\n"
        "    add       Přidat součásti do nainstalovaného produktu\n"
        "    remove    Odebrat součásti z\u00a0nainstalovaného produktu\n"
        "    upgrade   Aktualizovat nainstalovaný produkt na vyšší verzi\n"
        "    stop      Zastavit již spuštěný instalační program Vexon\n"
        "    version   Zobrazit informace o verzi programu Vexon Installer\n"
        "    help      Zobrazit nápovědu k\u00a0zadanému příkazu nebo vypsat všechny příkazy\n"
        "\n"
        "Další informace o konkrétním příkazu zobrazíte pomocí 'installer help COMMAND'.\n"
        "Rozšířené rozhraní založené na možnostech zobrazíte pomocí 'installer --help-options'.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Použití: installer ";
    // The usage_cmd_ summaries carry no line break at the end, so text printed after one continues
    // on the same line unless the printing code breaks it. This one repeats the row for the same
    // command in usage_commands, there without the full stop; a rewording should reach both.
    messages["usage_cmd_version"] = "Zobrazit informace o verzi programu Vexon Installer.";
    messages["usage_cmd_help"] =
        "Zobrazit nápovědu k\u00a0zadanému příkazu nebo vypsat všechny příkazy.";
    messages["usage_cmd_list_all"] =
        "Vypsat všechny produkty a vydání dostupné ze zdroje instalací.";
    messages["usage_cmd_list"] =
        "Vypsat entity dostupné pro aktuálně nainstalovaný operační systém: produkty, "
        "vydání, součásti nebo předvolby.";
    // The numbered marks stand for product ID (%1%), release version (%2%) and release ID (%3%),
    // as usage_selector spells out. Numbers let a value be used repeatedly and in the order Czech
    // needs. With prod, 1.0 and prod-1.0 the last two samples become "list prod 1.0 --components"
    // and "list prod-1.0 --presets". Lines with sample commands are indented by four blanks, their
    // explanations by two.
    messages["usage_cmd_list_tail"] =
        "Příklady:\n"
        "  Vypsat dostupné produkty:\n"
        "    list\n"
        "  Vypsat nejnovější dostupná vydání prostředí Vexon s\u00a0výchozími úrovněmi:\n"
        "    list %1%\n"
        "  Vypsat všechna dostupná vydání prostředí Vexon:\n"
        "    list %1% all\n"
        "  Zobrazit nejnovější dostupné zkušební vydání prostředí Vexon (s\u00a0úrovní "
        "'testing'):\n"
        "    list %1% testing\n"
        "  Vypsat součásti prostředí Vexon %2% (vybraného podle ID produktu a verze):\n"
        "    list %1% %2% --components\n"
        "  Vypsat instalační předvolby prostředí Vexon %2% (vybraného podle ID vydání):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Nainstalovat produkt s\u00a0určitou sadou součástí.";
    // Uses the same numbering as usage_cmd_list_tail, though %3% appears just in the final sample.
    // That sample also shows two values after one option, "--without java horde", a form that
    // usage_components declares valid for --components. "Full", "java" and "horde" are typed as
    // they stand, while the sentence above them describes the same choice in Czech.
    messages["usage_cmd_install_tail"] =
        "Příklady:\n"
        "  Nainstalovat doporučenou sadu součástí nejnovějšího obecně dostupného\n"
        "  vydání prostředí Vexon:\n"
        "    install\n"
        "  Nainstalovat nejnovější dostupné zkušební vydání prostředí Vexon:\n"
        "    install testing\n"
        "  Nainstalovat prostředí Vexon %2% (vybrané podle verze):\n"
        "    install %1% %2%\n"
        "  Nainstalovat úplnou sadu součástí prostředí Vexon bez podpory Javy a webové "
        "pošty Horde\n"
        "  (vydání je vybráno podle ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Aktualizovat nainstalovaný produkt na vyšší verzi.";
    // The samples show three ways of naming the target: product ID with version, release ID alone,
    // and product ID with a tier such as stable. With prod, 1.0 and prod-1.0 they read "upgrade
    // prod 1.0", "upgrade prod-1.0" and "upgrade prod stable".
    messages["usage_cmd_upgrade_tail"] =
        "Příklady:\n"
        "  Aktualizovat na vyšší verzi Vexon %2% (vybranou podle ID produktu a verze):\n"
        "    upgrade %1% %2%\n"
        "  Aktualizovat na vyšší verzi Vexon %2% (vybranou podle ID vydání):\n"
        "    upgrade %3%\n"
        "  Aktualizovat na nejnovější dostupné stabilní vydání prostředí Vexon:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Aktualizovat nainstalovaný produkt.";
    // Here %1% is the one mark used, in "update %1%" and again in the remark that --panel-only
    // works for that product alone. Without an argument the command covers the installed products
    // together. "Pokud možno" (if possible) has to stay: --panel-only does not promise that other
    // services remain untouched.
    messages["usage_cmd_update_tail"] =
        "Příklady:\n"
        "  Nainstalovat nejnovější dostupné aktualizace všech nainstalovaných produktů:\n"
        "    update\n"
        "  Aktualizovat instalaci prostředí Vexon:\n"
        "    update %1%\n"
        "  Nainstalovat pouze aktualizace prostředí Vexon a pokud možno neaktualizovat "
        "další služby,\n"
        "  které prostředí Vexon spravuje (platí pouze pro produkt '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Přidat součásti do nainstalovaného produktu.";
    messages["usage_cmd_remove"] = "Odebrat součásti z\u00a0nainstalovaného produktu.";
    // The condition is a double negative in Czech: PRODUCT has to be given unless exactly one
    // product is installed. With two installed, a command without it would be ambiguous. The text
    // names neither adding nor removing, so it fits both commands.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT je nutné zadat, pokud není nainstalován pouze jeden produkt.\n";
    messages["usage_cmd_stop"] = "Zastavit již spuštěný instalační program Vexon.";
    // The blanks after the commas align the examples at character 20: "ID produktu," takes 2 + 12
    // and gets 6, "ID vydání," takes 2 + 10 and gets 8. The count is in characters; accented
    // letters occupy two bytes in UTF-8, so padding by byte length would shift the rows. 'all' is
    // listed with the tiers although it means no tier filter.
    messages["usage_selector"] =
        "Každý SELECTOR je jedno z\u00a0následujících:\n"
        "  ID produktu,      např. '%1%'\n"
        "  úroveň vydání,    např. 'stable' nebo 'all' pro výpis bez filtru úrovní\n"
        "  verze vydání,     např. '%2%'\n"
        "  ID vydání,        např. '%3%'\n"
        "\n"
        "Platné selektory ověříte příkazem 'list'.\n";
    // The three samples are equivalent ways of passing postfix and dovecot: a repeated option,
    // values separated by blanks, and values separated by commas. This is the contrast to the
    // option interface, where --install-component has to be repeated for each ID.
    messages["usage_components"] =
        "Možnosti, které přijímají COMPONENTS, mají více hodnot.\n"
        "Všechny následující příklady použití jsou platné:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // Takes the product ID as %1%, the same number it has in usage_selector, so one set of values
    // can serve both texts.
    messages["usage_product"] =
        "PRODUCT je selektor ID produktu, např. '%1%'.\n"
        "Platná ID produktů ověříte příkazem 'list'.\n";
    // Announces that the help shown is shortened and names the switch for the full list, the one
    // described by usage_opt_verbose. The sentence ends without a line break.
    messages["usage_verbose"] =
        "Chcete-li zobrazit úplný seznam dostupných možností, přidejte na příkazový "
        "řádek '--verbose' nebo '-v'.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Možnosti příkazu";
    // The usage_hdr_ headings have no colon, leading blank or line break, unlike the headings
    // written inside the pages of the option interface. The code that prints them has to add
    // whatever layout it wants.
    messages["usage_hdr_general_opts"] = "Obecné možnosti";
    messages["usage_hdr_download_opts"] = "Možnosti stahování";
    messages["usage_hdr_proxy_opts"] = "Možnosti serveru proxy";
    messages["usage_hdr_skip_opts"] = "Možnosti vypnutí některých funkcí";
    messages["usage_hdr_env_opts"] = "Možnosti přepsání zjištěného prostředí operačního systému";
    // The usage_opt_ texts hold no line breaks and no final full stop. Unlike the pages above,
    // which are wrapped by hand at a fixed column, these leave wrapping and indentation to the
    // printing code, so a \n added here would fall outside that layout.
    messages["usage_opt_source"] =
        "Zdroj instalací: adresa URL zrcadla nebo absolutní cesta k\u00a0adresáři se "
        "souborem products.inf3 nejvyšší úrovně";
    messages["usage_opt_target"] = "Adresář pro ukládání dočasně stažených souborů";
    // The wording counts repeats and not attempts, in line with usage_download. Read that way, a
    // limit of 3 means a first try and up to three more.
    messages["usage_opt_tries"] = "Maximální počet opakování operací stahování";
    messages["usage_opt_ext"] = "Adresa URL koncového bodu katalogu rozšíření prostředí Vexon";
    messages["usage_opt_proxy_host"] = "Název domény nebo IP adresa serveru proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Číslo portu serveru proxy";
    messages["usage_opt_proxy_user"] = "Uživatelské jméno pro server proxy";
    messages["usage_opt_proxy_pass"] = "Heslo uživatele serveru proxy";
    messages["usage_opt_skip_examine"] =
        "Nespouštět skripty, které ověřují prostředí a stav produktu";
    messages["usage_opt_skip_gpg"] = "Neověřovat podpisy GPG balíčků";
    messages["usage_opt_skip_cleanup"] = "Při ukončení nevyčišťovat úložiště balíčků";
    // The option covers both directions, a change of the installer to a higher and to a lower
    // version, so "či nižší" is not a spare word.
    messages["usage_opt_no_self_upgrade"] =
        "Nepovolit programu Vexon Installer, aby se sám aktualizoval na vyšší či nižší verzi";
    messages["usage_opt_help"] = "Zobrazit tuto nápovědu";
    // Tells callers that the exit code carries no result in this mode, so a failure has to be read
    // from the XML. It says for the command interface what usage_automation says about
    // --enable-xml-output.
    messages["usage_opt_xml"] =
        "Formátovat výstup jako XML. V\u00a0tomto režimu je návratový kód vždy nula a "
        "všechny chyby se hlásí jako součást XML";
    // Explains when a caller learns the outcome. With --xml alone the document reports that the
    // change has started and the work goes on in the background, so the result has to be fetched
    // with the query command. With this option the change stays in the foreground and the document
    // reports its result.
    messages["usage_opt_no_daemon"] =
        "S --xml provede změnu na popředí a ohlásí její výsledek. Bez této volby běží změna s --xml na pozadí, jakmile její dokument oznámí, že začala; sledujte ji pomocí 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Nastavit nejvyšší podrobnost souboru protokolu";
    messages["usage_opt_truncate_log"] =
        "Vymazat soubor protokolu při každém spuštění programu Vexon Installer";
    messages["usage_opt_separate_log"] =
        "Při každém spuštění programu Vexon Installer použít nový soubor protokolu";
    messages["usage_opt_email"] =
        "E\u2011mailová adresa, na kterou se po dokončení programu Vexon Installer odešle zpráva";
    messages["usage_opt_verbose"] = "Zobrazit podrobnější nápovědu";
    // The list replaces the command's help; it is not printed in addition to it. The word "místo"
    // (instead of) carries that.
    messages["usage_opt_completion"] =
        "Místo nápovědy k\u00a0příkazu vypsat strojově čitelný seznam možností";
    messages["usage_opt_override_os_name"] = "Přepsat zjištěný název operačního systému";
    messages["usage_opt_override_os_vendor"] = "Přepsat zjištěného dodavatele operačního systému";
    messages["usage_opt_override_os_version"] = "Přepsat zjištěnou verzi operačního systému";
    messages["usage_opt_override_os_arch"] = "Přepsat zjištěnou architekturu operačního systému";
    messages["usage_opt_override_env"] =
        "Přepsat zjištěné prostředí (možné hodnoty: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Zobrazit názvy dostupných instalačních předvoleb";
    messages["usage_opt_list_components"] = "Zobrazit dostupné součásti a stav jejich instalace";
    messages["usage_opt_list_options"] =
        "Zobrazit dostupná nastavení instalace jednotlivých součástí";
    // Repeats the marks [I], [U] and [R] from usage_list with the same matching by position, so
    // the verbs have to stay in the order installed, updated, removed.
    messages["usage_opt_dry_run"] =
        "Operaci ve skutečnosti neprovádět. Místo toho zobrazit balíčky, které budou "
        "nainstalovány, aktualizovány nebo odebrány, označené postupně [I], [U] a [R]";
    // Points to 'list' with '--presets' for valid names, which is the option that
    // usage_opt_list_presets describes. The option names inside the quotes have to follow any
    // renaming.
    messages["usage_opt_install_preset"] =
        "Nainstalovat předem definovanou sadu součástí. Dostupné předvolby ověříte "
        "příkazem 'list' s\u00a0možností '--presets'";
    // This text and the next describe changes to a preset, while usage_opt_install_components
    // names the components directly. If a preset held a and b, adding c would give a, b and c, and
    // removing b would leave a.
    messages["usage_opt_install_with"] = "Přidat součásti k\u00a0vybrané předvolbě";
    messages["usage_opt_install_without"] = "Odebrat součásti z\u00a0vybrané předvolby";
    messages["usage_opt_install_components"] = "Nainstalovat zadané součásti";
    messages["usage_opt_install_options"] =
        "Změnit nastavení součástí produktu. Dostupná nastavení ověříte příkazem "
        "'list' s\u00a0možností '--options'";
    messages["usage_opt_update_panel_only"] =
        "Aktualizovat pouze balíčky prostředí Vexon a pokud možno neaktualizovat "
        "služby třetích stran";
    messages["usage_opt_addremove_components"] = "Přidat nebo odebrat zadané součásti";
    // The warning in brackets is the important part: this option ends the other run even in the
    // middle of a change and may leave the system inconsistent. An ordinary stop is described
    // differently in stop_held, where the package step and the actions after it are completed
    // first.
    messages["usage_opt_stop_terminate"] =
        "Ukončit spuštěný program Vexon Installer co nejdříve, i když již probíhá "
        "instalace, aktualizace nebo aktualizace na vyšší verzi (VAROVÁNÍ: systém tak "
        "může zůstat v\u00a0nekonzistentním stavu)";

    // Downloads and progress
    messages["download_file"] = "Stahování souboru ";
    messages["download_total_progress"] = "(%s z\u00a0%s) ";
    // Starts with a blank because it is appended to text already on the line, the reverse of
    // download_total_progress. The first value is the current repeat, the second the limit.
    messages["download_retry_progress"] = " (opakování %s z\u00a0%s)";
    // The first value is the reason and the second the waiting time, for example "Timeout.
    // Opakování za 5 sekund(y)...". The pattern supplies the full stop after the reason, so a
    // reason that brings its own would show two. The bracketed ending covers both "sekundy" (2 to
    // 4) and "sekund" (5 and more), since the number is not known here.
    messages["download_retry"] = "%s. Opakování za %s sekund(y)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Ověření součástí a produktu zjistilo alespoň jeden závažný problém:";
    messages["examine_post_results"] = "Výsledky kontroly součástí a produktu:";
    // Contains just the warning and asks nothing, so the yes or no question has to be printed
    // separately after it. The final line break puts that question on a line of its own.
    messages["examine_skip_yesno"] =
        "Pokračování v\u00a0instalaci nebo aktualizaci na vyšší verzi bez vyřešení\n"
        "zjištěných problémů může poškodit vaše data.\n";
    // The blank at the end, here and in the next text, keeps the line open for a result printed
    // after the dots.
    messages["check_system_packages"] = "Zjišťování nainstalovaných balíčků... ";
    messages["read_system_packages"] = "Načítání informací o nainstalovaných balíčcích... ";

    // Status and error report
    messages["status_not_locked"] = "Program Vexon Installer není spuštěn.";
    messages["status_locked_by_another"] = "Operaci aktualizace uzamkl jiný proces aktualizace.";
    messages["status_daemon_launched"] = "Démon programu Vexon Installer byl spuštěn.";
    messages["status_busy"] = "Již běží jiná instance programu Vexon Installer.";
    // Names a fixed command, while status_installation_cut_by has the same sentence with a mark
    // for the command to run. The wording of the two should stay the same apart from that.
    messages["status_installation_cut"] =
        "Poslední instalace nebyla dokončena. Dokončete ji příkazem 'deckwright update'.";
    messages["status_installation_cut_by"] =
        "Poslední instalace nebyla dokončena. Dokončete ji příkazem '%s'.";
    // Tells the user that the present run does two things, the interrupted run's job and its own
    // change, so effects beyond the command just typed are expected. The value in quotes
    // identifies the interrupted run.
    messages["cut_job_finished_too"] =
        "Předchozí běh byl přerušen před dokončením ('%s'): tento běh dokončí jeho úlohu spolu se svou vlastní změnou.";
    // Needs three values in this order: the unfinished job, what the source does not offer, and a
    // command that completes the job as far as this source allows. cut_job_unfinishable_elsewhere
    // is the same text without the last sentence and takes the first two alone, so the two keys
    // cannot be exchanged without changing the arguments.
    messages["cut_job_unfinishable"] =
        "Poslední instalace nebyla dokončena a její úlohu ('%s') nelze z tohoto zdroje dokončit, protože nenabízí %s. Zadejte pomocí --source zdroj, který ji nabízí. Spusťte '%s', abyste ji dokončili, nakolik to tento zdroj dovolí.";
    messages["cut_job_unfinishable_elsewhere"] =
        "Poslední instalace nebyla dokončena a její úlohu ('%s') nelze z tohoto zdroje dokončit, protože nenabízí %s. Zadejte pomocí --source zdroj, který ji nabízí.";
    // Takes the record, the reason it could not be read, and a closing addition. The last mark
    // follows the full stop directly, so a value that adds a sentence has to bring its own leading
    // blank, and an empty one leaves the text complete. The words in brackets are commands and
    // stay as typed.
    messages["cut_record_unreadable"] =
        "Poslední instalace nebyla dokončena a záznam její úlohy (%s) nelze přečíst: %s. Dokončete tuto úlohu příkazem, který ji zahájil, s uvedením vydání a komponent (install, upgrade, add nebo remove); do té doby je příkaz, který je neuvádí, odmítnut.%s";
    // The first value lists packages left unfinished, the second the installed releases. It
    // reports what the package database shows, not what the interrupted job was.
    messages["cut_record_found"] =
        "Databáze balíčků ukazuje nedokončené balíčky: %s; nainstalovaná vydání: %s.";
    // Worded as a condition, "if that was the job", because the command is a guess at the
    // interrupted work. Turning it into a plain instruction would claim more than is known.
    messages["cut_record_likely"] =
        "Spusťte '%s' k jejímu dokončení, pokud to byla ta úloha.";
    // Three texts cover a stop request during a run: this one promises that the package step and
    // the actions after it will finish first, stop_was_held reports afterwards that the request
    // was put off, and stop_after_changes says that the changes had been made before the stop took
    // effect. Their tenses have to stay distinct.
    messages["stop_held"] =
        "Bylo požádáno o zastavení: nejprve se dokončí krok balíčků a akce po instalaci";
    messages["stop_was_held"] =
        "Během kroku balíčků bylo požádáno o zastavení; bylo odloženo, dokud neskončily akce po instalaci.";
    messages["stop_after_changes"] =
        "Změny byly provedeny; zastavení se uplatnilo až po nich.";
    // The error_sys_ texts tell in what condition a failed run leaves the machine: some packages
    // missing, services to be checked, software possibly broken, nothing changed, or just the
    // bootstrapper installed. They say nothing about the cause or about what to do next, which is
    // left to other texts.
    messages["error_sys_stable"] = "Nebyly nainstalovány všechny balíčky.";
    messages["error_sys_unsure"] =
        "Varování! Nebyly nainstalovány všechny balíčky.\n"
        "Zkontrolujte, zda jsou služby vašeho systému funkční.";
    messages["error_sys_broken"] = "Pozor! Váš software nemusí být funkční.";
    messages["error_sys_unchanged"] = "Žádný balíček nebyl změněn.";
    // Separate from error_sys_unchanged because one package did change. The value names the
    // bootstrapper, and the rest of the sentence assures that no other package was touched.
    messages["error_sys_only_bootstrapper"] =
        "Byl nainstalován pouze zavaděč (%s); žádný jiný balíček nebyl změněn.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Zkuste balíčky nainstalovat znovu později.";
    // The three error_supp_ texts below build on one another: this one advises solving the problem
    // and trying again, error_supp_need points to the support pages, and error_supp_maybe is both
    // sentences joined by a line break. A rewording of either sentence has to be repeated in the
    // joined text.
    messages["error_supp_none"] = "Vyřešte tento problém a zkuste balíčky nainstalovat znovu.";
    messages["error_supp_maybe"] =
        "Vyřešte tento problém a zkuste balíčky nainstalovat znovu.\n"
        "Řešení hledejte na stránkách https://support.example.com/vexon/.";
    messages["error_supp_need"] =
        "Řešení hledejte na stránkách https://support.example.com/vexon/.";

    // Console wizard
    messages["wizard_current_settings"] = "Aktuální nastavení:";
    // Spells out which letter means what, because the accepted letters are not obvious in Czech:
    // "ano" (yes) does not begin with Y.
    messages["yesno_retry"] = "Zadejte Y pro ano nebo N pro ne";
    messages["message_press_enter"] = "(pokračujte stisknutím klávesy Enter)";
    messages["components_allready_installed"] =
        "Již máte nainstalovánu nejnovější verzi produktů i všechny vybrané součásti. "
        "Instalace nebude pokračovat.";
    // Takes four values: product, newer version, and the two arguments that complete the command
    // at the end. By the samples in usage_cmd_upgrade_tail those two are the product ID and the
    // version. Nothing may follow the last mark, so that the command can be copied as it stands.
    // The message also draws the line between the commands: update stays within the installed
    // version, upgrade moves to the new one.
    messages["update_newer_release_offered"] =
        "Je k dispozici novější verze produktu '%s': %s. Příkaz 'update' zůstává v rámci "
        "nainstalované verze; pro přechod na novou verzi spusťte příkaz 'upgrade': upgrade %s %s";
    // The legend texts below carry the key to press in brackets, and the same letter is part of
    // the message key. A letter cannot be changed in the translation alone, since the user would
    // then be told to press something the program does not expect.
    messages["wizard_legend_header"] = "Dostupné akce:";
    messages["wizard_legend_f_forward"] = "(F) Pokračovat";
    messages["wizard_legend_b_back"] = "(B) Zpět";
    messages["wizard_legend_q_quit"] = "(Q) Zrušit instalaci";
    // S stands for two different actions, advanced settings here and the package list in
    // wizard_legend_s_show_packages. The meaning depends on the page, so the two entries should
    // not appear in one legend.
    messages["wizard_legend_s_advanced_settings"] = "(S) Zobrazit rozšířená nastavení";
    messages["wizard_legend_a_select_all"] = "(A) Vybrat vše";
    messages["wizard_legend_d_deselect_all"] = "(D) Zrušit výběr všech";
    // F means "continue" in three variants: the plain one, this one, which goes on to the
    // parameters of all components, and the next one, which skips them. U lies between them and
    // asks just for parameters still undefined. The wording is what tells the user how much input
    // will follow.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Pokračovat a zadat parametry všech součástí";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Pokračovat a přeskočit zadávání parametrů";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Pokračovat a zadat pouze nedefinované parametry";
    // R redefines the parameters of all components, whereas wizard_legend_r_redefine_params_one
    // goes back over the values just entered. The letter is the same, so the scope has to be clear
    // from the text.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Znovu definovat parametry všech součástí";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Znovu definovat právě zadané hodnoty";
    messages["wizard_legend_s_show_packages"] = "(S) Zobrazit seznam balíčků";
    messages["wizard_legend_v_view_page"] = "(V) Zobrazit celou stránku";
    // The three retry texts follow an answer that was not accepted and name what is allowed: a
    // letter, a letter or a number, or a number. They say "above", so the legend or list has to be
    // printed before the prompt. The short first prompts are the wizard_prompt_ entries without
    // _retry.
    messages["wizard_prompt_action_retry"] = "Zadejte jeden ze znaků z\u00a0legendy výše";
    messages["wizard_prompt_action_or_number_retry"] =
        "Zadejte číslo nebo znak akce z\u00a0legendy výše";
    messages["wizard_prompt_number_retry"] = "Položku vyberete zadáním čísla ze seznamu výše";
    messages["hello_page_hdr"] =
        "Průvodce instalací a aktualizací prostředí Vexon vás provede\n"
        "procesem instalace nebo aktualizace na vyšší verzi.";
    // Wrapped by hand, with continuation lines indented by two blanks so that they stand under the
    // text after the asterisk. A longer translation has to be wrapped again by hand in the same
    // way.
    messages["hello_page_body"] =
        "------ DŮLEŽITÉ ------\n"
        "\n"
        "* Novou instalaci produktů provádějte pouze na čistých serverech.\n"
        "\n"
        "* Před aktualizací prostředí Vexon na vyšší verzi nezapomeňte zálohovat data.\n"
        "\n"
        "* Používáním tohoto průvodce vyjadřujete souhlas s\u00a0podmínkami uvedenými na\n"
        "  https://www.example.com/vexon/terms/ a s\u00a0podmínkami Licenční smlouvy\n"
        "  s\u00a0koncovým uživatelem společnosti Trelmax.\n";
    // The leading blank of these settings lines indents them, and the trailing one separates the
    // label from the value printed after it. Two pairs are alternatives: proxy_no_proxy or
    // proxy_proxy_host, and proxy_no_auth or proxy_auth. The negative text of each pair is a full
    // statement and takes no value.
    messages["source_product_source"] = " Instalovat produkty z: ";
    messages["source_target_dir"] = " Ukládat stažené soubory do: ";
    messages["proxy_no_proxy"] = " Nepoužívat server proxy.";
    messages["proxy_proxy_host"] = " Použít server proxy na adrese (hostitel:port) ";
    messages["proxy_no_auth"] = " Nepoužívat ověřování na serveru proxy";
    messages["proxy_auth"] = " Ověřovat se na serveru proxy jako uživatel ";
    messages["settings_download_retries"] = " Maximální počet opakování při stahování: ";
    // The first two table columns are 34 characters wide, blanks included: "
    // --download-retry-count <N>" has 27 and gets 7 more. Some rows are split over two literals
    // and stay one output line, as \n stands just in the second; the last dash of the ruler also
    // comes from the following literal. A file name for a setting is the option without its
    // leading dashes, in capitals with underscores, so --proxy-host becomes PROXY_HOST.
    messages["settings_page_body"] =
        "Tato nastavení (umístění distribučních balíčků produktu, úložiště stažených\n"
        "souborů, nastavení serveru proxy, nastavení stahování) lze zadat buď pomocí\n"
        "argumentů příkazového řádku, nebo v\u00a0konfiguračním souboru.\n"
        "\n"
        " Příkazový řádek                  | Konfigurační soubor              | Popis\n"
        " ---------------------------------+----------------------------------+--------------------"
        "-\n"
        " --source <Adresa URL nebo cesta> | SOURCE = <Adresa URL nebo cesta> | zdroj instalací\n"
        " --target <dir>                   | TARGET = <dir>                   | "
        "adresář pro stahování\n"
        " --proxy-host <hostitel>          | PROXY_HOST = <hostitel>          | doména "
        "nebo IP serveru proxy\n"
        " --proxy-port <port>              | PROXY_PORT = <port>              | číslo "
        "portu serveru proxy\n"
        " --proxy-user <uživatel>          | PROXY_USER = <uživatel>          | "
        "uživatel serveru proxy\n"
        " --proxy-password <heslo>         | PROXY_PASSWORD = <heslo>         | heslo "
        "uživatele serveru proxy\n"
        " --download-retry-count <N>       | DOWNLOAD_RETRY_COUNT = <N>       | max. "
        "počet opakování stahování\n"
        "\n"
        "Chcete-li tato nastavení změnit, musíte instalační program ukončit a spustit\n"
        "jej s\u00a0novými nastaveními. Podrobnosti o možnostech příkazového řádku zobrazíte\n"
        "spuštěním instalačního programu s\u00a0možností '--help-options'.\n";
    // The path is printed right after the trailing blank, on the same line.
    messages["settings_page_cfg"] = "Umístění konfiguračního souboru instalačního programu: ";
    // Says that the program will end before it asks the question, so the answer decides no more
    // than whether the settings are shown first. Without that sentence a "yes" could be taken for
    // a chance to repair the run.
    messages["question_show_settings"] =
        "Příčinou může být problém se zdrojem instalací, s\u00a0připojením nebo "
        "s\u00a0nastavením instalačního programu.\n"
        "Instalační program se kvůli neopravitelné chybě ukončí.\n"
        "Chcete zobrazit aktuální nastavení instalačního programu a způsob, jak je změnit?";
    messages["releases_page_body"] = "K\u00a0dispozici jsou tyto verze produktů:";
    // The value is the name of the operating system, shown in double quotes that are escaped
    // inside the literal.
    messages["releases_no_avail"] =
        "Instalace nebude pokračovat, protože váš operační systém\n"
        "\"%s\" není podporován.\n"
        "\n"
        "Úplný seznam podporovaných operačních systémů najdete\n"
        "v\u00a0poznámkách k\u00a0vydání prostředí Vexon.\n";
    messages["releases_no_selected"] = "Nebyla vybrána žádná verze produktu.";
    // This and the next text are two halves of one message with the version between them: "2.0"
    // gives "Máte nainstalovanou verzi 2.0 produktu." and then the question on a new line. The
    // blanks next to the gap are needed on both sides, and neither half makes sense alone.
    messages["releases_upgrade_request1"] = "Máte nainstalovanou verzi ";
    messages["releases_upgrade_request2"] =
        " produktu.\n"
        "Chcete ji aktualizovat na vyšší verzi?";
    // The product name goes into a mark here, while insttypes_page_hdr is the same heading without
    // a product. components_page_hdr1 takes its product in another way: it has no mark and ends in
    // a blank, so the name has to be appended.
    messages["insttypes_page_hdr1"] = "Vybrat typ instalace pro %s";
    messages["insttypes_page_body"] = "Typy instalace produktu:";
    messages["components_page_hdr1"] = "Seznam hlavních součástí pro ";
    messages["components_page_body1"] = "Zobrazit součásti produktu:";
    // Use this form when the product can be named; components_page_body3 is the same request
    // without a name and without a mark.
    messages["components_page_body2"] = "Vyberte součásti produktu %s, které chcete nainstalovat:";
    messages["components_page_body3"] = "Vyberte součásti, které chcete nainstalovat:";
    // The first value is the number selected, the second the total, for example "vybráno 3 z 12
    // součástí".
    messages["components_page_num_selected"] = "vybráno %s z %s součástí";
    // For a list without groups. The next text adds the second effect a number can have: on an
    // entry marked <+> it opens the group instead of toggling a component. The mark has to match
    // the one drawn in the list.
    messages["components_page_bottom_toggle_components"] =
        "Zadáním čísla přepnete příslušnou součást.";
    messages["components_page_bottom_toggle_groups"] =
        "Zadáním čísla přepnete příslušnou součást nebo zobrazíte skupinu (označenou <+>).";
    // These three fragments start in lower case and use the infinitive, because they continue a
    // sentence that ends in "musíte také" (you must also), as components_toggle_also and
    // components_group_toggle_also do. The names of the components follow the trailing blank, and
    // components_install_remove_them can then ask for consent. A finite verb or a capital would
    // break the sentence.
    messages["components_install_also"] =
        "nainstalovat nebo aktualizovat na vyšší verzi tyto součásti: ";
    messages["components_remove_also"] = "odebrat tyto součásti: ";
    messages["components_unmark_also"] = "zrušit výběr těchto součástí: ";
    messages["components_atleast_one"] =
        "Chcete-li pokračovat, musíte vybrat alespoň jednu součást.";
    // A refusal, not an offer: the components listed after the blank have to be removed by the
    // user first, since they are not removed as a side effect.
    messages["components_deny_implicit_remove"] =
        "Chcete-li odebrat tuto součást nebo skupinu součástí, musíte nejprve odebrat "
        "součásti, které nelze odebrat implicitně: ";
    // Reports that toggling the group would violate dependencies and ends where the list of
    // components begins. components_group_deny_conflict_suggestion holds the advice to toggle them
    // one at a time.
    messages["components_group_deny_conflict"] =
        "Stav těchto součástí nelze přepnout, protože by došlo k\u00a0porušení závislostí "
        "těchto součástí: ";
    messages["need_also_message"] =
        "Vybrané součásti budou vyžadovat instalaci balíčků z\u00a0těchto součástí: \n";
    messages["need_also_remove_message"] =
        "Vybrané součásti budou vyžadovat odebrání balíčků z\u00a0těchto součástí: \n";
    // Begins with a blank because a value comes before it: 5 gives "5 z vybraných součástí
    // vyžaduje zadání určitých nastavení." The lower-case start follows from the same position.
    messages["options_page_body1"] =
        " z\u00a0vybraných součástí vyžaduje zadání určitých nastavení.\n";
    messages["options_page_body2"] = "Je třeba zadat parametry součástí %s.\n";
    messages["options_page_body3"] =
        "Nyní je třeba definovat každý parametr, na který budete dotázáni.\n";
    messages["options_page_body4"] = "Parametry všech součástí již byly definovány.\n";
    // The leading line break sets the message apart from the input above it. The value is the
    // component whose required parameters are complete, in contrast to options_page_body4, which
    // covers all components.
    messages["options_page_body5"] =
        "\n"
        "Součást '%s': všechny povinné parametry byly definovány.\n";
    // The first value is the number of the entry and the second the component, so 2 and horde give
    // "2) Součást: horde".
    messages["options_component_heading"] = "%s) Součást: %s";
    // The letter q is the key that leaves the usual pagers less and more, so it has to stay as it
    // is. The text says that it returns to the installer, because a user might otherwise expect it
    // to cancel the installation.
    messages["pager_prompt"] =
        "K procházení použijte klávesy se šipkami, "
        "klávesou 'q' se vrátíte do instalačního programu";
    messages["options_select_all_IPs"] = "Použít všechny IP adresy";
    // The value is a number of packages, as in the two texts below. The three state different
    // work: packages missing and to be installed, packages to be upgraded first, and installed
    // packages that will be removed.
    messages["packages_page_body_install"] =
        "V\u00a0systému nebylo nalezeno %s balíčků, které produkt potřebuje\n"
        "ke správné funkci.\n";
    messages["packages_page_body_upgrade"] =
        "Existuje %s balíčků, které je třeba aktualizovat na vyšší verzi,\n"
        "aby bylo možné produkt nainstalovat.\n";
    messages["packages_page_body_remove"] =
        "Existuje %s nainstalovaných balíčků, které budou odebrány.\n";
    // The package name follows the trailing blank, here and in install_install_package.
    messages["install_remove"] = "Odebírání balíčku ";
    messages["install_install_package"] = "Instalace balíčku ";
    messages["install_ok"] = "Změny byly úspěšně použity.";
    messages["install_again"] =
        "Upozornění: Během instalace balíčků programem Vexon Installer bylo vydáno "
        "nové sestavení produktu.\n"
        "Chcete je nainstalovat?";

    // Messages of a run
    messages["err_send_mail"] = "Varování: Zprávu o instalaci se nepodařilo odeslat e-mailem.";
    // The file name follows the blank, so no full stop is written. It reads as a failure, whereas
    // the texts around it that begin with "Varování" are worded as warnings.
    messages["err_read_prodsinfo"] = "Nepodařilo se přečíst informace o produktu ze souboru ";
    messages["err_set_proxyvar"] =
        "Varování: Nepodařilo se nastavit proměnnou prostředí http_proxy.";
    messages["installing_pkglist"] = "Instalace následujících balíčků:";
    messages["err_no_librpm"] = "Chyba: Bez knihovny librpm nelze instalovat balíčky RPM.";
    messages["warn_deprecated_option"] =
        "VAROVÁNÍ: Možnost příkazového řádku '%s' se nepoužívá a bude ignorována.";
    // The wording speaks of a checksum in general and names no method, so it does not depend on
    // the one in the key. The file name is appended after the blank.
    messages["err_chk_md5"] = "Nepodařilo se vypočítat kontrolní součet souboru ";
    messages["new_build_avail"] =
        "Varování: Na serveru je k\u00a0dispozici nové sestavení produktu.";
    messages["err_no_pagers"] = "Varování: Nelze najít nástroj 'less' ani 'more'.";
    messages["added_comps_by_deps"] =
        "Následující součásti budou nainstalovány, protože je vyžadují vybrané součásti:";
    // Gives both reasons for an automatic removal: the component conflicts with one chosen for
    // installation, or it requires one chosen for removal. The list follows the colon.
    messages["removed_comps_by_deps"] =
        "Následující součásti budou odebrány, protože jsou v\u00a0konfliktu se součástmi "
        "vybranými k\u00a0instalaci nebo vyžadují součásti vybrané k\u00a0odebrání:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Pro závislost \"%s\" nebylo\n"
        "nalezeno žádné vhodné řešení.\n";
    // The order of values is package, lower version that is wanted, installed version: for a
    // package going from 2.0 to 1.0 they are the name, 1.0, 2.0. Swapping the versions would still
    // read well and report the opposite.
    messages["err_pkg_downgrade"] =
        "Balíček '%s' nelze převést na nižší verzi %s:\n"
        "  aktuálně je nainstalována verze %s.";
    // Has no full stop because err_pkg_fileconfl or err_pkg_depconfl can continue it with the
    // reason, a conflict over a file or a conflict between packages. Neither side carries a blank,
    // so the separator has to be added when they are joined.
    messages["err_pkg_clash"] = "Balíčky \"%s\" a \"%s\" nelze nainstalovat současně";
    messages["err_pkg_fileconfl"] = "kvůli konfliktu se souborem \"%s\"";
    messages["err_pkg_depconfl"] = "protože \"%s\" je v\u00a0konfliktu s\u00a0\"%s\".";
    messages["pkg_select_reason"] = "Balíček \"%s\" byl vybrán kvůli těmto závislostem:";
    // One line of the list under pkg_select_reason: the first value is the dependency, the second
    // the package it comes from. Four blanks set it off from the heading.
    messages["pkg_select_depend"] = "    \"%s\" z\u00a0balíčku \"%s\"";
    messages["deps_report_head"] = "Selhání instalace mohly způsobit tyto příčiny:";
    // The value is the path of the log file. The full stop after it belongs to the sentence and
    // not to the path.
    messages["deps_long_report"] =
        "Vyskytly se také další problémy. Podrobnosti najdete\n"
        "v\u00a0souboru protokolu: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Varování: V\u00a0seznamu zdrojů APT byly zjištěny zdroje CD/DVD.\n"
        "Program Vexon Installer se pak může zablokovat, když se APT pokusí něco "
        "nainstalovat z\u00a0CD/DVD.";
    // The trailing blank separates the prompt from the place where the password is typed.
    messages["retype_password"] = "Zadejte heslo znovu: ";
    messages["user_canceled"] = "Přerušeno uživatelem";
    // The value is the address to open; the full stop after it is not part of it. The empty lines
    // around the message make it stand out from other output.
    messages["goto_webinterface_url"] =
        "\n"
        "Webové rozhraní je nyní spuštěno.\n"
        "  Otevřete v\u00a0prohlížeči adresu %s.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Program Vexon Installer byl ukončen kvůli dlouhé nečinnosti.";
    messages["ask_customer_feedback"] =
        "Chcete pomoci zlepšovat produkty Vexon odesíláním informací \n"
        "o zjištěných problémech, včetně problémů s\u00a0instalací a aktualizacemi?";
    messages["press_enter_to_exit"] = "Stisknutím klávesy ENTER program ukončíte ...";
    // The question and the following title take the same value, the thing to be removed, but in
    // different forms: a sentence for the question and a noun phrase without punctuation for the
    // title.
    messages["confirm_uninstallation"] = "Opravdu chcete odebrat %s?";
    messages["confirm_uninstallation_title"] = "Odebrání %s";
    // Takes product, highest version that can be reached directly, and the article on going
    // further. The middle value is an upper bound, as "nebo starší" (or older) shows, and not the
    // one possible target.
    messages["upgrade_from_not_supported_versions"] =
        "Produkt %s lze aktualizovat pouze na verzi %s nebo starší. Chcete-li "
        "aktualizovat na nejnovější verzi, přečtěte si tento článek: %s";
    // This system has a single text, without a pointer to the migration guide. The newer systems
    // below each have two, chosen by whether the product is already installed.
    messages["os_win2003_not_supported"] =
        "Systém Windows Server 2003 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/).";
    // The text for an installed product ends with the migration guide, since there is something to
    // move; the one for a machine without the product stops after the lifecycle policy. System
    // names are written into the texts and not filled in, so a change to the shared wording has to
    // be made in all nine os_win20 entries.
    messages["os_win2008_not_supported_product_installed"] =
        "Systém Windows Server 2008 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/). Přečtěte "
        "si průvodce migrací (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Systém Windows Server 2008 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Systém Windows Server 2008 R2 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/). Přečtěte "
        "si průvodce migrací (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Systém Windows Server 2008 R2 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Systém Windows Server 2012 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/). Přečtěte "
        "si průvodce migrací (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Systém Windows Server 2012 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Systém Windows Server 2012 R2 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/). Přečtěte "
        "si průvodce migrací (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Systém Windows Server 2012 R2 již prostředí Vexon nepodporuje. Doporučujeme "
        "používat novější verze operačního systému v\u00a0souladu s\u00a0našimi zásadami "
        "životního cyklu (https://www.example.com/vexon/lifecycle-policy/).";
    // The same sentence as status_not_locked under its own key, so the answer to a stop and the
    // answer to a status query can be worded apart.
    messages["stop_already_stopped"] = "Program Vexon Installer není spuštěn.";
    // Says that the end was requested, not that it has happened. This matches stop_held, where a
    // running package step is finished first.
    messages["stop_sent"] = "Bylo vyžádáno ukončení programu Vexon Installer.";

    // Further texts
    messages["download_completed"] = "dokončeno.";
    // Both endings start in lower case and use the neuter form, which agrees with "Stahování" in
    // download_file: the file name comes between them. They differ in that this one contains the
    // verb and can close a full sentence.
    messages["download_done"] = "bylo dokončeno.";
    messages["download_all_done"] = "Všechny soubory byly staženy.";
    // The progress_stage_ texts name the phases of a run: start, preparation, dependency
    // resolution, download. They have neither final punctuation nor values, so they can serve as
    // labels.
    messages["progress_stage_init"] = "Program Vexon Installer byl spuštěn";
    messages["progress_stage_prep"] = "Příprava systému";
    messages["progress_stage_resolv"] = "Řešení závislostí balíčků";
    messages["progress_stage_download"] = "Stahování balíčků";
    messages["process_apt_get_update"] = "Synchronizace indexových souborů balíčků Debian APT...";
    messages["question_continue"] = "Chcete pokračovat?";
    messages["examine_presetup"] = "Kontrola systému před instalací";
    messages["examine_postsetup"] = "Kontrola systému po instalaci";
    messages["examine_perform"] = "Spouštění kontrol součástí a produktu...";
    // Two different empty results: here the installed components are up to date, while
    // releases_reporter_list_empty says that no suitable version was found at all. Mixing them up
    // would assure the user of being current without grounds.
    messages["releases_reporter_no_updates"] =
        "Nejsou k\u00a0dispozici žádné aktualizace. Máte aktuální verze nainstalovaných součástí.";
    messages["releases_reporter_list_empty"] =
        "Nejsou k\u00a0dispozici žádné vhodné verze produktů.";
    messages["wizard_prompt_action"] = "Vybrat akci";
    messages["wizard_prompt_action_or_number"] = "Vybrat akci nebo číslo";
    messages["wizard_prompt_number"] = "Vybrat číslo";
    // These three phrases name the kind of source and start in lower case, so they can stand after
    // a label or inside a sentence.
    messages["source_from_vexon"] = "oficiální aktualizační server prostředí Vexon";
    messages["source_from_network"] = "jiné síťové umístění";
    messages["source_from_local"] = "místní médium";
    messages["settings_page_hdr"] = "Rozšířená nastavení";
    messages["releases_page_hdr"] = "Vybrat produkty k\u00a0instalaci a jejich verze";
    messages["insttypes_page_hdr"] = "Vybrat typ instalace";
    messages["components_page_hdr"] = "Seznam hlavních součástí";
    // The sentence is unfinished on purpose of its grammar: components_install_also,
    // components_remove_also or components_unmark_also supplies the infinitive. There is no blank
    // at the end, so one has to be printed between the parts. The next text is the same opening
    // for several components.
    messages["components_toggle_also"] = "Chcete-li přepnout stav této součásti, musíte také";
    messages["components_group_toggle_also"] =
        "Chcete-li přepnout stav těchto součástí, musíte také";
    messages["components_install_remove_them"] = "Chcete to provést?";
    messages["components_group_deny_conflict_suggestion"] =
        "Zkuste místo toho přepínat součásti jednotlivě.";
    messages["options_page_hdr"] = "Zadání parametrů součástí";
    messages["packages_page_hdr"] = "Příprava systému k\u00a0instalaci produktu";
    messages["packages_no_reqpackages"] = "Není třeba instalovat žádné balíčky.";
    messages["install_start"] = "Provádění změn v\u00a0systému";
    messages["checking_comps_status"] = "Zjišťování nainstalovaných součástí produktu.";
    messages["checking_deps"] = "Kontrola, zda jsou závislosti balíčků vyřešeny.";
    // Keys are matched letter for letter, so this one with its three l's has to stay in step with
    // the code that looks it up; an unmatched key would leave the Czech text unused.
    messages["installling_pkgs"] = "Instalace balíčků";
    messages["searching_need_pkgs"] = "Vyhledávání požadovaných balíčků.";
    messages["cancel_uninstallation"] = "Zrušit odebrání";
    messages["download_ext_catalog_feed"] = "Stahování kanálu Katalogu rozšíření...";
    messages["comps_no_options"] = "Žádná ze součástí nemá nastavení instalace.";
    // The value is the number of the process holding the lock. The advice is to wait first and to
    // stop the process second, because it may be in the middle of a change.
    messages["status_locked_holder"] =
        "Zámek drží proces %s. Počkejte, až skončí ('deckwright --query-status' ukáže, co právě dělá), nebo jej zastavte příkazem 'deckwright stop'.";
    // Kept apart from status_locked_holder because waiting would not help: the web wizard holds
    // the lock while it installs nothing. The user is told to finish it, leave it in the browser
    // or stop it.
    messages["status_locked_holder_web"] =
        "Zámek drží webový průvodce (proces %s), který teď nic neinstaluje. Dokončete jej nebo jej opusťte v prohlížeči, nebo jej ukončete příkazem 'deckwright stop'.";
    // Indented by two blanks like the address line of goto_webinterface_url. The printed SHA-256
    // value lets the user compare it with the certificate the browser shows before accepting it.
    messages["webinterface_certificate_fingerprint"] =
        "  Otisk SHA-256 certifikátu webového rozhraní: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon nelze nainstalovat na Windows pro osobní počítače. Stáhněte si Vexon Installer a "
        "spusťte ho na fyzickém nebo virtuálním serveru s podporovaným operačním systémem Windows "
        "Server. Seznam podporovaných operačních systémů Windows Server najdete v zásadách "
        "životního cyklu Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Přidat/odebrat součásti";
    messages["releases_install_latest_update"] = "Nainstalovat nejnovější dostupnou aktualizaci";
    messages["usage_opt_list_sources"] = "Zobrazit konfiguraci systémového správce balíčků";
    // The first value is the feed in the old format, the second the one used in its place. It
    // informs about a replacement and does not report a failure.
    messages["old_format_api_ext_catalog_feed"] =
        "Kanál katalogu rozšíření %s má starý formát, místo něj bude použit nový formát %s";
    // The value is the machine whose panel was updated. The subjects contain no line break, as a
    // mail subject is a single header line. Each body repeats its subject as the first sentence
    // and adds that the log is attached, so the wording should be changed in pairs.
    messages["email_notification_subject_ok"] = "Panel na %s byl úspěšně aktualizován";
    messages["email_notification_subject_err"] = "Při aktualizaci panelu na %s došlo k chybám";
    messages["email_notification_body_ok"] =
        "Panel na %s byl úspěšně aktualizován. Soubor protokolu najdete v příloze.";
    messages["email_notification_body_err"] =
        "Při aktualizaci panelu na %s došlo k chybám. Soubor protokolu najdete v příloze.";
    messages["downloading_pkgs"] = "Stahování souborů balíčků";
    // The four status labels end in a blank because details follow on the same line. The failure
    // label uses a colon to lead into the reason, while the finished label is a complete sentence
    // that can also stand without an addition.
    messages["status_label_failed"] = "Deckwright selhal: ";
    messages["status_label_finished"] = "Deckwright skončil. ";
    messages["status_label_overall"] = "Celkový průběh: ";
    messages["status_label_step"] = "Aktuální krok: ";
}
