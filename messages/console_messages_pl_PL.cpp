/*
 * Fills the caller's message map with the Polish texts of the console front end: each entry pairs
 * a fixed key with a finished string or a template. No entry reads another, so the order of
 * assignments only serves the reader; keys that are not assigned here stay as the caller left
 * them. Long screens are put together elsewhere from several entries, so spaces, colons and line
 * breaks at the edges of a text are part of its contract. Numbered marks (%1%) may repeat or move
 * within a text, while plain %s marks are told apart only by their order, so a rewording must keep
 * their count and sequence.
 */
#include "messages/MessageSets.h"

// Polish console messages: the help pages, progress, status and report lines
// and the console wizard. Option names, command words, example command lines
// and the legend letters stay as the program reads them.
void fill_console_messages_pl_PL(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Instalator Vexona";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Użycie: installer [OPCJE]\n"
        "\n"
        "Instalator Vexon uruchomiony bez opcji działa jako interaktywny kreator.\n"
        "\n";
    // The option pages share one layout: options start after four spaces and descriptions at the
    // 26th column. An option too long for that, such as --download-retry-count <liczba>, puts its
    // description on the next line, while the shorter --target <katalog> keeps it on its own line.
    // The closing "\n" on an otherwise empty row leaves one blank line, so the groups can be
    // printed one after another without extra separators.
    messages["usage_download"] =
        " Opcje pobierania:\n"
        "\n"
        "    --source <URL lub ścieżka>\n"
        "                         Określa źródło instalacji: lustrzany URL z pakietami\n"
        "                         produktu albo ścieżkę bezwzględną do lokalnego katalogu\n"
        "                         z jego kopią (katalogu z plikiem products.inf3\n"
        "                         najwyższego poziomu). Przykłady:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <katalog>   Katalog, w którym są zapisywane pobrane pliki.\n"
        "                         Domyślnie katalog quindarel w twoim katalogu\n"
        "                         domowym.\n"
        "\n"
        "    --download-retry-count <liczba>\n"
        "                         Ile razy ponawiane jest nieudane pobieranie (domyślnie\n"
        "                         3).\n"
        "\n";
    // The default port 3128 is plain text here, as are the retry count 3 and the default directory
    // in the download group. Nothing ties them to the values the program uses, so a changed
    // default has to be edited here by hand. The shorter descriptions of the command interface
    // name no defaults.
    messages["usage_proxy"] =
        " Opcje serwera proxy:\n"
        "\n"
        "    --proxy-host <host>  Nazwa domeny lub adres IP serwera proxy, przez który\n"
        "                         są pobierane pliki.\n"
        "\n"
        "    --proxy-port <port>  Numer portu serwera proxy (domyślnie 3128).\n"
        "\n"
        "    --proxy-user <użytkownik>\n"
        "                         Nazwa użytkownika do uwierzytelnienia na serwerze\n"
        "                         proxy.\n"
        "\n"
        "    --proxy-password <hasło>\n"
        "                         Hasło do uwierzytelniania na serwerze proxy.\n"
        "\n";
    // Order on the command line matters for these options: the product selector applies to what
    // follows it, so a release selector placed before it would have no product to refer to. The
    // tier names stable, testing, release and current are values the user types, so they stay
    // untranslated and are joined by commas without spaces.
    messages["usage_selectors"] =
        " Opcje wyboru produktu i jego wersji:\n"
        "\n"
        "    --select-product-id <id produktu>\n"
        "                         Wybiera produkt, którego dotyczą następujące po niej\n"
        "                         opcje. Kolejność ma znaczenie: opcja musi stać przed\n"
        "                         --select-release-id, --select-release-latest i\n"
        "                         --select-release-current.\n"
        "\n"
        "    --select-release-id <id wydania>\n"
        "                         Wybiera wydanie produktu o podanym identyfikatorze.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Wybiera najnowsze dostępne wydanie produktu.\n"
        "\n"
        "    --select-release-current\n"
        "                         Wybiera zainstalowane wydanie produktu.\n"
        "\n"
        "    --tier <poziomy>     Pokazuje tylko wydania podanych poziomów wydania. Kilka\n"
        "                         poziomów oddziel przecinkami, na przykład:\n"
        "                         stable,testing. Domyślnie pokazywane są tylko najnowsze\n"
        "                         wersje poziomów stable,release,current oraz\n"
        "                         zainstalowana wersja.\n"
        "\n"
        "    --all-versions       Pokazuje wszystkie wersje produktów, niezależnie od\n"
        "                         poziomu wydania.\n"
        "\n";
    // The text sends the reader to --show-installation-types, which is described in the listing
    // group, so renaming that option means changing both groups. The name=value form of
    // --set-option is shown with translated placeholders; only the equals sign and the option
    // itself are literal.
    messages["usage_install"] =
        " Opcje instalacji produktu i komponentów:\n"
        "\n"
        "    --installation-type <nazwa typu>\n"
        "                         Instaluje wybrane wydanie z podanym typem instalacji\n"
        "                         (wcześniej określonym zestawem komponentów). Użyj\n"
        "                         --show-installation-types, aby wyświetlić typy.\n"
        "\n"
        "    --install-component <id komponentu>\n"
        "                         Instaluje podany komponent. Powtórz opcję, aby\n"
        "                         zainstalować kilka komponentów.\n"
        "\n"
        "    --set-option <nazwa_ustawienia>=<wartość_ustawienia>\n"
        "                         Nadaje ustawieniu komponentu wybranego produktu podaną\n"
        "                         wartość.\n"
        "\n";
    // Removing named components and removing the whole product are separate options. The first is
    // repeated once per component, as with --install-component, and the second takes no value
    // because it acts on the product selected earlier.
    messages["usage_remove"] =
        " Opcje usuwania produktu i komponentów:\n"
        "\n"
        "    --remove-component <id komponentu>\n"
        "                         Usuwa podany komponent. Powtórz opcję, aby usunąć kilka\n"
        "                         komponentów.\n"
        "\n"
        "    --remove-everything  Usuwa wybrany produkt razem ze wszystkimi jego\n"
        "                         komponentami.\n"
        "\n";
    // Polish keeps two terms apart throughout these texts: "aktualizować" for bringing an
    // installed release up to date and "podnosić wersję" for moving to another release. They match
    // the commands update and upgrade, so swapping them would point users to the wrong command.
    // This option covers both cases, hence both verbs.
    messages["usage_upgrade"] =
        " Opcje aktualizacji i podnoszenia wersji produktu:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Aktualizuje zainstalowane komponenty wybranego\n"
        "                         produktu albo podnosi je do wybranego wydania.\n"
        "\n";
    messages["usage_no_warn"] =
        " Opcje wyłączające ostrzeżenia:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Nie uruchamia przed instalacją sprawdzania komponentów\n"
        "                         i produktu.\n"
        "\n";
    // The letters [I], [U] and [R] are markers quoted from the package listing and stand for
    // installed, upgraded and removed, in the order of the three verbs before them. The command
    // interface explains the same markers under "usage_opt_dry_run", so both texts have to change
    // together.
    messages["usage_list"] =
        " Opcje wyświetlania elementów dostępnych w źródle instalacji:\n"
        "\n"
        "    --show-releases      Pokazuje najnowsze wydania produktów dostępnych do\n"
        "                         instalacji.\n"
        "\n"
        "    --show-all-releases  Pokazuje wszystkie produkty i ich wydania w źródle\n"
        "                         instalacji.\n"
        "\n"
        "    --show-os-list       Pokazuje systemy operacyjne obsługiwane przez wybrane\n"
        "                         wydanie.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Pokazuje typy instalacji wybranego wydania.\n"
        "\n"
        "    --show-components    Pokazuje komponenty wybranego wydania i ich stan.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Pokazuje zainstalowane komponenty, które można\n"
        "                         zaktualizować lub podnieść.\n"
        "\n"
        "    --show-options       Pokazuje też ustawienia każdego komponentu. Używaj jej\n"
        "                         tylko z --show-components lub\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Niczego nie instaluje: pokazuje pakiety, które\n"
        "                         zostałyby zainstalowane, podniesione lub usunięte,\n"
        "                         oznaczone odpowiednio przez [I], [U] i [R].\n"
        "\n";
    // "BUSY:" and "query_busy" are quoted program output that scripts may match, so they stay
    // untranslated. Because the exit code is zero both in XML mode and for --query-status, a
    // caller has to read the output itself to learn about an error or a running instance. The
    // escaped quotes take two characters in the source but one on the screen, which matters when
    // lines are wrapped by hand.
    messages["usage_automation"] =
        " Opcje współpracy z innym oprogramowaniem i automatyzacji aktualizacji:\n"
        "\n"
        "    --enable-xml-output  Wypisuje wyniki i błędy w formacie XML. W tym trybie\n"
        "                         kod wyjścia zawsze wynosi zero: błędy są zgłaszane\n"
        "                         w wyniku XML.\n"
        "\n"
        "    --query-status       Informuje, czy Instalator Vexon działa: dopóki inne\n"
        "                         uruchomienie trzyma blokadę, odpowiada \"BUSY:\" (z\n"
        "                         --enable-xml-output stanem \"query_busy\"), w przeciwnym\n"
        "                         razie podaje, jak zakończyło się ostatnie uruchomienie.\n"
        "                         Kod wyjścia wynosi 0 w obu przypadkach.\n"
        "\n"
        "    --check-updates      Sprawdza, czy dla zainstalowanych produktów są dostępne\n"
        "                         aktualizacje.\n"
        "\n"
        "    --no-daemon          Razem z --enable-xml-output prowadzi instalację na\n"
        "                         pierwszym planie zamiast w tle.\n"
        "\n";
    // The texts for --without-ssl and --service-mode carry warnings that a translation must not
    // lose: over plain HTTP passwords can be intercepted, and the printed link opens the wizard
    // without the root password. The link works once, so it has to be kept private until it has
    // been used.
    messages["usage_web"] =
        " Opcje interfejsu WWW:\n"
        "\n"
        "    --web-interface      Uruchamia kreator instalacji w przeglądarce.\n"
        "\n"
        "    --ssl-cert <plik.pem>\n"
        "                         Plik z certyfikatem SSL i jego kluczem prywatnym, które\n"
        "                         zabezpieczają połączenia z kreatorem w przeglądarce.\n"
        "\n"
        "    --without-ssl        Udostępnia kreator w przeglądarce przez zwykły HTTP,\n"
        "                         bez szyfrowania. Wysyłane do niego hasła mogą wtedy\n"
        "                         zostać przechwycone.\n"
        "\n"
        "    --service-mode       Uruchamia kreator w przeglądarce w tle i wypisuje\n"
        "                         odnośnik, który otwiera go bez hasła użytkownika root.\n"
        "                         Odnośnik działa jeden raz: nie udostępniaj go, dopóki\n"
        "                         go nie użyjesz.\n"
        "\n";
    // Each option replaces one detected property and leaves the others as detected, which is why
    // they are described one by one. The environment accepts the literal values 'dedicated' and
    // 'vb'; the same pair is repeated in "usage_opt_override_env".
    messages["usage_override"] =
        " Opcje zastępujące wykryte środowisko systemu operacyjnego:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Używa podanej nazwy systemu operacyjnego zamiast\n"
        "                         wykrytej.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Używa podanego dostawcy systemu operacyjnego zamiast\n"
        "                         wykrytego.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Używa podanej wersji systemu operacyjnego zamiast\n"
        "                         wykrytej.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Używa podanej architektury zamiast wykrytej.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Używa podanego środowiska zamiast wykrytego:\n"
        "                         'dedicated' lub 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Opcje interaktywnego interfejsu konsolowego:\n"
        "\n"
        "    --no-clear           Nie czyści ekranu między stronami kreatora w konsoli.\n"
        "\n";
    // Both descriptions say that the choice holds for later operations too, so a user who gives
    // either option once does not have to repeat it on each run.
    messages["usage_feedback"] =
        " Opcje przesyłania opinii:\n"
        "\n"
        "    --enable-feedback    Pozwala Instalatorowi Vexon wysyłać raporty\n"
        "                         o problemach z instalacją i aktualizacją. Wybór\n"
        "                         dotyczy wszystkich dalszych operacji.\n"
        "\n"
        "    --disable-feedback   Wyłącza wysyłanie przez Instalator Vexon raportów\n"
        "                         o problemach. Wybór dotyczy wszystkich dalszych\n"
        "                         operacji.\n"
        "\n";
    // The two file options differ in what happens to the old log: --truncate-log empties the same
    // file at each start, whereas --separate-log writes a new file per run and so leaves earlier
    // ones readable.
    messages["usage_logging"] =
        " Opcje zapisu logu:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Wysyła plik logu na podany adres email, gdy Instalator\n"
        "                         Vexon zakończy pracę.\n"
        "\n"
        "    --truncate-log       Czyści plik logu przy każdym uruchomieniu Instalatora\n"
        "                         Vexon.\n"
        "\n"
        "    --separate-log       Zapisuje nowy plik logu przy każdym uruchomieniu\n"
        "                         Instalatora Vexon.\n"
        "\n"
        "    --debug              Zapisuje w logu szczegółowe informacje diagnostyczne.\n"
        "\n";
    // Two help pages exist side by side. --usage and --help lead to the command-based interface,
    // and --help-options leads to the page built from the option groups here, so "tę stronę" is
    // only true while this entry is printed as part of that page.
    messages["usage_help"] =
        " Opcje informacji o Instalatorze Vexon:\n"
        "\n"
        "    --version            Pokazuje wersję Instalatora Vexon.\n"
        "\n"
        "    --usage, --help      Pokazuje polecenia interfejsu opartego na poleceniach.\n"
        "\n"
        "    --help-options       Pokazuje tę stronę pomocy.\n"
        "\n";
    // This group is not the same as the ignored options that follow: --install-everything still
    // does its work and merely has a preferred replacement, while the other option is accepted
    // without effect.
    messages["usage_obsolete"] =
        " Przestarzałe opcje:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Akceptowana dla zgodności; nie ma żadnego skutku.\n"
        "\n"
        "    --install-everything\n"
        "                         Instaluje wszystkie komponenty wybranego wydania.\n"
        "                         Zamiast niej używaj --installation-type.\n"
        "\n";
    // Descriptions here are in the past tense because they tell what an option used to do; each
    // entry then says that it is now accepted and ignored. Old scripts that still pass such an
    // option therefore keep running. An option that regains an effect has to leave this group, and
    // its verb has to return to the present tense.
    messages["usage_deprecated"] =
        " Wycofane i pomijane opcje:\n"
        "\n"
        "    --source-type        Ustawiała typ źródła instalacji. Akceptowana\n"
        "                         i pomijana: typ wynika z --source.\n"
        "\n"
        "    --no-space-check     Wyłączała sprawdzanie wolnego miejsca na dysku.\n"
        "                         Akceptowana i pomijana.\n"
        "\n"
        "    --add-source         Dodawała kolejne źródło pakietów. Akceptowana\n"
        "                         i pomijana.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Wyświetlała typy dodatkowych źródeł pakietów.\n"
        "                         Akceptowana i pomijana.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Wyświetlała dodatkowe źródła pakietów. Akceptowana\n"
        "                         i pomijana.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Zezwalała na instalację pakietów jądra. Akceptowana\n"
        "                         i pomijana.\n"
        "\n"
        "    --install-system-only\n"
        "                         Instalowała tylko pakiety systemu operacyjnego.\n"
        "                         Akceptowana i pomijana.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Blokowała podnoszenie do nowych głównych wydań.\n"
        "                         Akceptowana i pomijana.\n"
        "\n"
        "    --reinstall-patch    Instalowała ponownie najnowsze łatki. Akceptowana\n"
        "                         i pomijana.\n"
        "\n"
        "    --repatch            Instalowała ponownie najnowsze łatki. Akceptowana\n"
        "                         i pomijana.\n"
        "\n"
        "    --mirror-os          Tworzyła kopię lustrzaną wydań dla systemu\n"
        "                         operacyjnego. Akceptowana i pomijana.\n"
        "\n";
    // Closes the option pages with a pointer to the command interface. The command page ends with
    // the opposite pointer, to --help-options, so each page leads to the other.
    messages["usage_end"] =
        "Informacje o interfejsie opartym na poleceniach wyświetli 'installer help'.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Użycie: installer POLECENIE [OPCJE]\n"
        "\n"
        "Instaluje, aktualizuje lub podnosi wersję Vexon.\n"
        "Bez polecenia Instalator Vexon uruchomi się w trybie interaktywnym.\n"
        "\n"
        "Polecenia:\n"
        "    list      Pokaż dostępne produkty, wydania, komponenty lub ustawienia\n"
        "    list-all  Pokaż wszystkie produkty i wydania\n"
        "    install   Zainstaluj produkt\n"
        "    update    Zaktualizuj zainstalowany produkt\n"
        "    add       Dodaj komponenty do zainstalowanego produktu\n"
        "    remove    Usuń komponenty z zainstalowanego produktu\n"
        "    upgrade   Podnieś wersję zainstalowanego produktu\n"
        "    stop      Zatrzymaj działający Instalator Vexon\n"
        "    version   Pokaż informacje o wersji Instalatora Vexon\n"
        "    help      Pokaż pomoc do podanego polecenia lub listę wszystkich poleceń\n"
        "\n"
        "Więcej informacji o danym poleceniu wyświetli 'installer help POLECENIE'.\n"
        "Rozszerzony interfejs oparty na opcjach opisuje 'installer --help-options'.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Użycie: installer ";
    // The "usage_cmd_" sentences describe one command each on its own help page. Those for version
    // and help repeat their rows in the command table word for word, plus a full stop, so a change
    // to one should be carried over to the other.
    messages["usage_cmd_version"] = "Pokaż informacje o wersji Instalatora Vexon.";
    messages["usage_cmd_help"] = "Pokaż pomoc do podanego polecenia lub listę wszystkich poleceń.";
    // Unlike the plain list command, whose text limits it to what is available for the installed
    // operating system, this one covers everything found in the installation source.
    messages["usage_cmd_list_all"] =
        "Wyświetl wszystkie produkty i wydania dostępne w źródle instalacji.";
    // Adjacent literals are joined by the compiler with nothing between them, so the space after
    // "produkty," is what separates it from "wydania". The same holds for the other texts split
    // across source lines without "\n": the space at the end of a piece must survive any
    // rewrapping.
    messages["usage_cmd_list"] =
        "Wyświetl elementy dostępne dla obecnie zainstalowanego systemu operacyjnego: produkty, "
        "wydania, komponenty lub zestawy wcześniej określonych ustawień.";
    // The marks have fixed meanings in the examples: %1% is the product id, %2% the release
    // version and %3% the release id. Numbering lets a value appear several times. With the
    // made-up values prod, 1.0 and rel-1, the last two commands become "list prod 1.0
    // --components" and "list rel-1 --presets". Command words and options stay in English, since
    // users copy these lines as they are.
    messages["usage_cmd_list_tail"] =
        "Przykłady:\n"
        "  Wyświetl dostępne produkty:\n"
        "    list\n"
        "  Wyświetl najnowsze dostępne wydania Vexon z domyślnych poziomów wydania:\n"
        "    list %1%\n"
        "  Wyświetl wszystkie dostępne wydania Vexon:\n"
        "    list %1% all\n"
        "  Pokaż najnowsze dostępne wydanie testowe Vexon (poziom 'testing'):\n"
        "    list %1% testing\n"
        "  Wyświetl komponenty Vexon %2% (wybranego przez id produktu i wersję):\n"
        "    list %1% %2% --components\n"
        "  Wyświetl zestawy ustawień instalacji Vexon %2% (wybranego przez id wydania):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Zainstaluj produkt z określonym zestawem komponentów.";
    // Uses the same three numbered values as the list examples. A release can be given in two
    // ways: product id plus version, as in "install %1% %2%", or the release id alone, as in
    // "install %3%". The last example also shows that --without takes several components separated
    // by spaces, which is one of the forms explained under "usage_components".
    messages["usage_cmd_install_tail"] =
        "Przykłady:\n"
        "  Zainstaluj zalecany zestaw komponentów najnowszego ogólnie dostępnego\n"
        "  wydania Vexon:\n"
        "    install\n"
        "  Zainstaluj najnowsze dostępne wydanie testowe Vexon:\n"
        "    install testing\n"
        "  Zainstaluj Vexon %2% (wybrany przez wersję):\n"
        "    install %1% %2%\n"
        "  Zainstaluj pełny zestaw komponentów Vexon bez obsługi Javy i poczty Horde\n"
        "  (wydanie wybrane przez id):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Podnieś wersję zainstalowanego produktu.";
    // The first two examples lead to the same release, once through product id and version and
    // once through the release id, so both headings insert the same %2%. The third names a tier
    // instead of a version and lets the newest stable release be picked.
    messages["usage_cmd_upgrade_tail"] =
        "Przykłady:\n"
        "  Podnieś do Vexon %2% (wybranego przez id produktu i wersję):\n"
        "    upgrade %1% %2%\n"
        "  Podnieś do Vexon %2% (wybranego przez id wydania):\n"
        "    upgrade %3%\n"
        "  Podnieś do najnowszego dostępnego stabilnego wydania Vexon:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Zaktualizuj zainstalowany produkt.";
    // Only %1% occurs here, twice, because update stays within the installed release and needs no
    // version. The quoted '%1%' in the last example marks the one product for which --panel-only
    // has a meaning.
    messages["usage_cmd_update_tail"] =
        "Przykłady:\n"
        "  Zainstaluj najnowsze aktualizacje wszystkich zainstalowanych produktów:\n"
        "    update\n"
        "  Zaktualizuj instalację Vexon:\n"
        "    update %1%\n"
        "  Zainstaluj tylko aktualizacje Vexon, bez aktualizacji innych usług\n"
        "  zarządzanych przez Vexon, jeśli to możliwe (dotyczy tylko produktu '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Dodaj komponenty do zainstalowanego produktu.";
    messages["usage_cmd_remove"] = "Usuń komponenty z zainstalowanego produktu.";
    // Shared by the add and remove commands, so its wording names neither. The product may be left
    // out only when exactly one is installed, since then there is no doubt which one is meant.
    // PRODUKT is the placeholder explained by "usage_product" and has to be spelled the same in
    // both.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUKT trzeba podać, chyba że zainstalowany jest tylko jeden produkt.\n";
    messages["usage_cmd_stop"] = "Zatrzymaj działający Instalator Vexon.";
    // Explains the four kinds of value a SELEKTOR can take, using the numbering of the examples:
    // %1% product id, %2% version, %3% release id. The tier row has literal values instead, and
    // 'all' turns the tier filter off, so the "list %1% all" example shows every release. The
    // column of "np." is padded by hand and must be realigned when a label changes length.
    messages["usage_selector"] =
        "Każdy SELEKTOR to jedno z poniższych:\n"
        "  id produktu,      np. '%1%'\n"
        "  poziom wydania,   np. 'stable' lub 'all' bez filtra poziomu\n"
        "  wersja wydania,   np. '%2%'\n"
        "  id wydania,       np. '%3%'\n"
        "\n"
        "Użyj polecenia 'list', by sprawdzić, które selektory są prawidłowe.\n";
    // The three lines are equivalent ways of naming the same two components: repeating the option,
    // separating values with spaces, or separating them with commas. KOMPONENTY is the placeholder
    // that stands for such a list in the command help.
    messages["usage_components"] =
        "Opcje przyjmujące KOMPONENTY przyjmują wiele wartości.\n"
        "Wszystkie poniższe przykłady użycia są prawidłowe:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // Narrower than SELEKTOR: only a product id is accepted here, not a version, a tier or a
    // release id, so %1% is the only value inserted.
    messages["usage_product"] =
        "PRODUKT to selektor identyfikatora produktu, np. '%1%'.\n"
        "Użyj polecenia 'list', by sprawdzić, które id produktów są prawidłowe.\n";
    // No line break closes this text, in contrast to the example blocks before it, so whatever is
    // printed next continues on the same line unless a break is added where it is printed.
    messages["usage_verbose"] =
        "Aby zobaczyć pełną listę dostępnych opcji, dodaj '--verbose' lub '-v' do wiersza "
        "poleceń.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opcje polecenia";
    // Group headings of the command interface are bare phrases without leading space, colon or
    // line break. The headings of the option pages carry all of that in the text, so the two sets
    // cannot be exchanged without changing the layout.
    messages["usage_hdr_general_opts"] = "Opcje ogólne";
    messages["usage_hdr_download_opts"] = "Opcje pobierania";
    messages["usage_hdr_proxy_opts"] = "Opcje serwera proxy";
    messages["usage_hdr_skip_opts"] = "Opcje wyłączające wybrane zachowania";
    messages["usage_hdr_env_opts"] = "Opcje zastępujące wykryte środowisko systemu operacyjnego";
    // Descriptions of the "usage_opt_" family hold neither line breaks nor the option's own name,
    // and they do not end with a full stop. Indentation and wrapping are therefore left to the
    // code that prints them; a hand-made "\n" would break the column there.
    messages["usage_opt_source"] =
        "Adres źródła instalacji: lustrzany URL albo ścieżka bezwzględna do katalogu z plikiem "
        "products.inf3 najwyższego poziomu";
    messages["usage_opt_target"] = "Katalog na tymczasowe pobrane pliki";
    messages["usage_opt_tries"] = "Maksymalna liczba ponowień operacji pobierania";
    messages["usage_opt_ext"] = "URL punktu końcowego katalogu rozszerzeń Vexon";
    messages["usage_opt_proxy_host"] = "Nazwa domeny lub adres IP serwera proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Numer portu serwera proxy";
    messages["usage_opt_proxy_user"] = "Nazwa użytkownika serwera proxy";
    messages["usage_opt_proxy_pass"] = "Hasło użytkownika serwera proxy";
    messages["usage_opt_skip_examine"] =
        "Nie uruchamiaj skryptów sprawdzających środowisko i stan produktu";
    // Skipping the signature check means packages are accepted without proof of who signed them,
    // so the wording has to keep saying that signatures are not checked rather than only that a
    // step is skipped.
    messages["usage_opt_skip_gpg"] = "Nie sprawdzaj podpisów GPG pakietów";
    messages["usage_opt_skip_cleanup"] = "Nie czyść repozytoriów pakietów przy zakończeniu";
    messages["usage_opt_no_self_upgrade"] =
        "Nie pozwalaj Instalatorowi Vexon na samodzielne podniesienie ani obniżenie wersji";
    messages["usage_opt_help"] = "Pokaż ten komunikat pomocy";
    // Tells script authors that a zero exit code proves nothing in this mode: a failed run also
    // ends with zero and reports its errors only inside the XML document. The option pages
    // describe the same rule under --enable-xml-output, the long name of the other interface.
    messages["usage_opt_xml"] =
        "Wypisuj wynik w formacie XML. W tym trybie kod wyjścia zawsze wynosi zero, a wszystkie "
        "błędy są zgłaszane w wyniku XML";
    // Describes a change in where the result is found. With both options the command stays in the
    // foreground and reports the outcome itself. With --xml alone, the document only says that the
    // change has started, and the rest runs in the background, so its outcome has to be asked for
    // with the quoted status command.
    messages["usage_opt_no_daemon"] =
        "Z --xml wykonuje zmianę na pierwszym planie i zgłasza jej wynik. Bez tej opcji zmiana z --xml działa w tle, gdy jej dokument poinformuje, że się rozpoczęła; śledź ją poleceniem 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Zapisuj w pliku logu jak najwięcej szczegółów";
    messages["usage_opt_truncate_log"] =
        "Czyść plik logu przy każdym uruchomieniu Instalatora Vexon";
    messages["usage_opt_separate_log"] =
        "Używaj nowego pliku logu przy każdym uruchomieniu Instalatora Vexon";
    messages["usage_opt_email"] =
        "Adres email, na który zostanie wysłany raport po zakończeniu pracy Instalatora Vexon";
    messages["usage_opt_verbose"] = "Pokaż bardziej szczegółowy komunikat pomocy";
    // Meant for programs rather than people: the option replaces the help message by a
    // machine-readable list, so it changes the output and is not an addition to it.
    messages["usage_opt_completion"] =
        "Wypisz listę opcji polecenia w formie do odczytu maszynowego zamiast komunikatu pomocy";
    messages["usage_opt_override_os_name"] = "Zastąp wykrytą nazwę systemu operacyjnego";
    messages["usage_opt_override_os_vendor"] = "Zastąp wykrytego dostawcę systemu operacyjnego";
    messages["usage_opt_override_os_version"] = "Zastąp wykrytą wersję systemu operacyjnego";
    messages["usage_opt_override_os_arch"] = "Zastąp wykrytą architekturę systemu operacyjnego";
    messages["usage_opt_override_env"] =
        "Zastąp wykryte środowisko (możliwe wartości: 'dedicated', 'vb')";
    // "Zestaw" is the Polish word used for a preset in the install, list and example texts.
    // Keeping the one word lets users connect --presets, which lists the names, with --preset,
    // which takes one of them.
    messages["usage_opt_list_presets"] =
        "Pokaż nazwy dostępnych zestawów wcześniej określonych ustawień instalacji";
    messages["usage_opt_list_components"] = "Pokaż dostępne komponenty i stan ich instalacji";
    messages["usage_opt_list_options"] = "Pokaż dostępne ustawienia instalacji każdego komponentu";
    // Nothing is carried out with this option; it only lists what would happen. The order of the
    // three verbs matches the order of [I], [U] and [R], so the sentence can be reworded only if
    // both sequences move together.
    messages["usage_opt_dry_run"] =
        "Nie wykonuj operacji. Zamiast tego pokaż pakiety, które zostaną zainstalowane, "
        "zaktualizowane lub usunięte, oznaczone odpowiednio przez [I], [U] i [R]";
    messages["usage_opt_install_preset"] =
        "Zainstaluj wcześniej określony zestaw komponentów. Dostępne zestawy pokaże polecenie "
        "'list' z opcją '--presets'";
    // This text and the next one modify a chosen set instead of replacing it. In the example
    // "--preset Full --without java horde" the full set is taken first and two components are then
    // subtracted from it.
    messages["usage_opt_install_with"] = "Dodaj komponenty do wybranego zestawu";
    messages["usage_opt_install_without"] = "Odejmij komponenty od wybranego zestawu";
    messages["usage_opt_install_components"] = "Zainstaluj podane komponenty";
    messages["usage_opt_install_options"] =
        "Zmień ustawienia komponentów produktu. Dostępne ustawienia pokaże polecenie 'list' "
        "z opcją '--options'";
    // "Jeśli to możliwe" is a real limit: dependencies may still bring in updates of other
    // services, so the text must not promise that only the Vexon packages will change.
    messages["usage_opt_update_panel_only"] =
        "Aktualizuj tylko pakiety Vexon, bez aktualizacji usług innych firm, jeśli to możliwe";
    // One description serves both the add and the remove command, which is why it offers both
    // verbs.
    messages["usage_opt_addremove_components"] = "Dodaj lub usuń podane komponenty";
    // This is the forced form of stop. It ends the program even in the middle of a package change,
    // hence the warning about an inconsistent system. A stop that is held back until the package
    // step is over is reported by "stop_held" instead.
    messages["usage_opt_stop_terminate"] =
        "Zakończ działający Instalator Vexon najszybciej, jak to możliwe, nawet jeśli trwa już "
        "instalacja, aktualizacja lub podnoszenie wersji (UWAGA: system może pozostać "
        "w niespójnym stanie)";

    // Downloads and progress
    messages["download_file"] = "Pobieranie pliku ";
    // The marks read "done of total", so 3 and 10 give "(3 z 10) ". The trailing space separates
    // the counter from the text after it; the retry counter has its space in front instead,
    // because it is appended to something already printed.
    messages["download_total_progress"] = "(%s z %s) ";
    messages["download_retry_progress"] = " (ponowienie %s z %s)";
    // The first %s is the reason of the failure and the second the waiting time. The template adds
    // the full stop after the reason itself, so a reason that already ends with one would show
    // two. The bracketed ending in "sekundę(y)" is there because the Polish noun changes with the
    // number while the text is fixed.
    messages["download_retry"] = "%s. Spróbuję ponownie za %s sekundę(y)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Sprawdzanie komponentów i produktu wykryło co najmniej jeden poważny problem:";
    // Ends with a colon and no line break, like the text for failed checks before it, because the
    // findings are printed after it.
    messages["examine_post_results"] = "Wyniki sprawdzania komponentów i produktu:";
    // Gives the consequence of going on, not the question itself. Its final line break puts
    // whatever follows, such as a yes/no question, on a line of its own.
    messages["examine_skip_yesno"] =
        "Kontynuowanie instalacji lub podnoszenia wersji bez rozwiązania znalezionych\n"
        "problemów może uszkodzić twoje dane.\n";
    // The trailing space after the dots keeps the cursor on the line so that a result can be added
    // there. Short outcomes such as "zakończone." are in the neuter form, which agrees with the
    // verbal nouns "Sprawdzanie" and "Pobieranie".
    messages["check_system_packages"] = "Sprawdzanie zainstalowanych pakietów... ";
    messages["read_system_packages"] = "Pobieranie informacji o zainstalowanych pakietach... ";

    // Status and error report
    messages["status_not_locked"] = "Instalator Vexon nie jest uruchomiony.";
    // The four lock texts around here separate different situations: nothing is running, another
    // update process holds the lock, the daemon has just been started, and a second instance
    // already exists. Merging two of them would take away the user's hint about what to wait for.
    messages["status_locked_by_another"] =
        "Operacja aktualizacji została zablokowana przez inny proces aktualizacji.";
    messages["status_daemon_launched"] = "Uruchomiono demona Instalatora Vexon.";
    messages["status_busy"] = "Inna instancja Instalatora Vexon jest już uruchomiona.";
    // Names one fixed command to resume the work, while the next text takes the command through %s
    // for cases where another command line is needed. Both open with the same sentence, so they
    // read alike to the user.
    messages["status_installation_cut"] =
        "Ostatnia instalacja nie została ukończona. Uruchom 'deckwright update', aby ją ukończyć.";
    messages["status_installation_cut_by"] =
        "Ostatnia instalacja nie została ukończona. Uruchom '%s', aby ją ukończyć.";
    // The single %s is the interrupted job, shown in quotes. The present run finishes that job
    // along with its own change, so the user needs no separate command to resume it.
    messages["cut_job_finished_too"] =
        "Wcześniejsze uruchomienie zostało przerwane przed zakończeniem ('%s'): to uruchomienie kończy tamto zadanie razem z własną zmianą.";
    // Three values in this order: the interrupted job, what the current source does not offer, and
    // the command that finishes as much as this source allows. The user gets two ways out: another
    // source for the full job, or the quoted command for the partial one.
    messages["cut_job_unfinishable"] =
        "Ostatnia instalacja nie została ukończona, a jej zadania ('%s') nie można dokończyć z tego źródła, które nie oferuje %s. Wskaż opcją --source źródło, które je oferuje. Uruchom '%s', aby ją dokończyć w zakresie, na jaki pozwala to źródło.";
    // Same message without the partial way out, so it has two marks instead of three. Only another
    // source given with --source helps here. The shared sentences should stay identical to the
    // longer version.
    messages["cut_job_unfinishable_elsewhere"] =
        "Ostatnia instalacja nie została ukończona, a jej zadania ('%s') nie można dokończyć z tego źródła, które nie oferuje %s. Wskaż opcją --source źródło, które je oferuje.";
    // The marks are the record, the reason it cannot be read, and an optional addition. The last
    // one stands directly after the full stop, so a non-empty value has to bring its own leading
    // space, while an empty one leaves the sentence complete. Since the job is unknown, the user
    // must name release and components; commands without them are refused until then. The command
    // names in brackets are typed literally.
    messages["cut_record_unreadable"] =
        "Ostatnia instalacja nie została ukończona, a zapisu jej zadania (%s) nie można odczytać: %s. Dokończ to zadanie poleceniem, które je rozpoczęło, podając wydanie i komponenty (install, upgrade, add lub remove); do tego czasu polecenie, które ich nie podaje, jest odrzucane.%s";
    // Shows what the package database reveals when the job itself is not known: first the
    // unfinished packages, then the installed releases. Both are lists placed in a sentence, so
    // the semicolon keeps them apart even when they contain commas.
    messages["cut_record_found"] =
        "Baza pakietów pokazuje nieukończone pakiety: %s; zainstalowane wydania: %s.";
    // Worded as a condition on purpose of meaning: the suggested command is only a likely match
    // for the interrupted job, and the user has to confirm that it was the one. Dropping the
    // second half would turn a guess into an instruction.
    messages["cut_record_likely"] =
        "Uruchom '%s', aby ją dokończyć, jeśli to było to zadanie.";
    // The three stop texts follow one request through time. This one is shown while the stop is
    // pending, the next says afterwards that it was held back, and the third says that it took
    // effect after the changes. Stopping waits for the package step and the post-install actions
    // because ending between them would leave packages installed but not set up.
    messages["stop_held"] =
        "Zażądano zatrzymania: najpierw zakończy się krok pakietów i działania poinstalacyjne";
    messages["stop_was_held"] =
        "Podczas kroku pakietów zażądano zatrzymania, które wstrzymano do zakończenia działań poinstalacyjnych.";
    messages["stop_after_changes"] =
        "Zmiany zostały zastosowane; zatrzymanie nastąpiło po nich.";
    // The "error_sys_" texts grade the state of the system after a failure. This one only states
    // that something is missing, the next asks the user to check services, and the third warns
    // that software may not work. The last two cover runs that changed nothing, or nothing except
    // the bootstrapper named by %s. The strength of the wording is the information here, so it
    // should not be evened out.
    messages["error_sys_stable"] = "Nie wszystkie pakiety zostały zainstalowane.";
    messages["error_sys_unsure"] =
        "Ostrzeżenie! Nie wszystkie pakiety zostały zainstalowane.\n"
        "Sprawdź, czy usługi systemu działają.";
    messages["error_sys_broken"] = "Uwaga! Twoje oprogramowanie może nie działać.";
    messages["error_sys_unchanged"] = "Żaden pakiet nie został zmieniony.";
    messages["error_sys_only_bootstrapper"] =
        "Zainstalowano tylko program rozruchowy (%s); żaden inny pakiet nie został zmieniony.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Spróbuj zainstalować pakiety ponownie później.";
    // Advice in three steps of support: solve it yourself, solve it or look for help, or look for
    // help. The middle text consists of the sentences of the other two joined by a line break, so
    // a rewording of either belongs there as well.
    messages["error_supp_none"] = "Rozwiąż ten problem i spróbuj ponownie zainstalować pakiety.";
    messages["error_supp_maybe"] =
        "Rozwiąż ten problem i spróbuj ponownie zainstalować pakiety.\n"
        "Rozwiązania możesz poszukać na https://support.example.com/vexon/.";
    messages["error_supp_need"] =
        "Rozwiązania możesz poszukać na https://support.example.com/vexon/.";

    // Console wizard
    messages["wizard_current_settings"] = "Bieżące ustawienia:";
    // Y and N are the keys the wizard reads, so they stay English and the Polish words appear only
    // in brackets. Offering T for "tak" would ask for a letter the program does not expect.
    messages["yesno_retry"] = "Wpisz Y (tak) lub N (nie)";
    messages["message_press_enter"] = "(naciśnij Enter, aby kontynuować)";
    // Keys are matched exactly as written, so the spelling "allready" is part of the lookup and
    // must stay unless the code that asks for it changes too. The same goes for "installling_pkgs"
    // near the end.
    messages["components_allready_installed"] =
        "Masz już zainstalowaną najnowszą wersję produktu(ów) i wszystkie wybrane komponenty. "
        "Instalacja nie będzie kontynuowana.";
    // Takes four values: the product, the newer version, and the two arguments of the command that
    // closes the message. The closing command has no full stop after it, so it can be copied
    // without picking up an extra character.
    messages["update_newer_release_offered"] =
        "Dostępna jest nowsza wersja produktu '%s': %s. Polecenie 'update' działa w obrębie "
        "zainstalowanej wersji; aby przejść na nową wersję, uruchom polecenie 'upgrade': upgrade "
        "%s %s";
    messages["wizard_legend_header"] = "Dostępne działania:";
    // The letter in brackets is the key the user presses and is repeated in the message key, so
    // only the words after it are translated. "Dalej" would suggest D, but D already means
    // deselecting everything. Letters are reused between screens, F for three texts and S for two,
    // so texts that share a letter must not be shown in the same legend.
    messages["wizard_legend_f_forward"] = "(F) Dalej";
    messages["wizard_legend_b_back"] = "(B) Wstecz";
    messages["wizard_legend_q_quit"] = "(Q) Anuluj instalację";
    messages["wizard_legend_s_advanced_settings"] = "(S) Pokaż ustawienia zaawansowane";
    messages["wizard_legend_a_select_all"] = "(A) Zaznacz wszystko";
    messages["wizard_legend_d_deselect_all"] = "(D) Odznacz wszystko";
    // Three ways onward from the parameter step: F here asks for all parameters, F in the next
    // text asks for none, and U asks only for those still undefined. The labels have to keep this
    // difference clear, as the two F variants otherwise look alike.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Dalej i podaj parametry wszystkich komponentów";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Dalej bez podawania parametrów";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Dalej i podaj tylko nieokreślone parametry";
    // R has two scopes: here it starts over with all components, while the next text repeats only
    // the values just entered.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Określ ponownie parametry wszystkich komponentów";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Określ ponownie właśnie wprowadzone wartości";
    messages["wizard_legend_s_show_packages"] = "(S) Pokaż listę pakietów";
    messages["wizard_legend_v_view_page"] = "(V) Pokaż całą stronę";
    // The three "_retry" prompts answer a wrong entry and belong to the shorter first prompts near
    // the end, which share their names without "_retry". They differ by what is accepted: a legend
    // letter, either a letter or a number, or a number only.
    messages["wizard_prompt_action_retry"] = "Wpisz jeden ze znaków z legendy powyżej";
    messages["wizard_prompt_action_or_number_retry"] =
        "Wpisz numer lub znak działania z legendy powyżej";
    messages["wizard_prompt_number_retry"] = "Wpisz numer z listy powyżej, aby wybrać pozycję";
    messages["hello_page_hdr"] =
        "Kreator instalacji i podnoszenia wersji Vexon przeprowadzi cię\n"
        "przez proces instalacji lub podnoszenia wersji.";
    messages["hello_page_body"] =
        "------ WAŻNE ------\n"
        "\n"
        "* Nową instalację produktu(ów) należy przeprowadzać tylko na czystych serwerach.\n"
        "\n"
        "* Przed podniesieniem wersji Vexon koniecznie wykonaj kopię zapasową danych.\n"
        "\n"
        "* Korzystając z tego kreatora, akceptujesz warunki opisane na stronie\n"
        "  https://www.example.com/vexon/terms/ oraz warunki umowy licencyjnej\n"
        "  użytkownika końcowego firmy Trelmax.\n";
    // These labels start with a space to indent them under the settings heading and end with a
    // space so that the value can be appended directly.
    messages["source_product_source"] = " Instaluj produkty z: ";
    messages["source_target_dir"] = " Zapisuj pobrane pliki w: ";
    // The proxy lines are alternatives: without a proxy only this complete sentence is needed.
    // With a proxy, the host label is completed by host and port, followed either by the finished
    // sentence about no authentication or by the label that ends in a space and takes the user
    // name.
    messages["proxy_no_proxy"] = " Nie używaj serwera proxy.";
    messages["proxy_proxy_host"] = " Używaj serwera proxy (host:port) ";
    messages["proxy_no_auth"] = " Nie używaj uwierzytelniania na serwerze proxy";
    messages["proxy_auth"] = " Uwierzytelniaj się na serwerze proxy jako użytkownik ";
    messages["settings_download_retries"] = " Maksymalna liczba ponowień podczas pobierania: ";
    // The table is aligned by hand: the first two cells of each row are 28 characters wide and end
    // at a bar. Width must be counted in visible characters, since letters such as "ż" take more
    // than one byte in UTF-8. File keys follow from the options by dropping the dashes in front,
    // using capitals and turning inner dashes into underscores: --proxy-host becomes PROXY_HOST.
    // The last paragraph matters because settings are read at start, so changes need a restart.
    messages["settings_page_body"] =
        "Te ustawienia (położenie pakietów dystrybucyjnych produktu, katalog na pobrane\n"
        "pliki, ustawienia serwera proxy, ustawienia pobierania) można podać\n"
        "w argumentach wiersza poleceń albo w pliku konfiguracyjnym.\n"
        "\n"
        " Wiersz poleceń             | Plik konfiguracyjny        | Opis\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL lub ścieżka> | SOURCE = <URL lub ścieżka> | źródło instalacji\n"
        " --target <katalog>         | TARGET = <katalog>         | katalog pobierania\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | domena lub IP proxy\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | numer portu proxy\n"
        " --proxy-user <użytkownik>  | PROXY_USER = <użytkownik>  | użytkownik proxy\n"
        " --proxy-password <hasło>   | PROXY_PASSWORD = <hasło>   | hasło do proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. liczba ponowień\n"
        "\n"
        "Aby zmienić te ustawienia, musisz zamknąć instalator i uruchomić go ponownie\n"
        "z nowymi ustawieniami. Szczegóły opcji wiersza poleceń wyświetli instalator\n"
        "uruchomiony z opcją '--help-options'.\n";
    messages["settings_page_cfg"] = "Położenie pliku konfiguracyjnego instalatora: ";
    // Asked after an error that ends the run, so a yes shows the settings and how to change them
    // for the next start; it does not let the present run continue. The final question has no line
    // break, leaving the answer on the same line.
    messages["question_show_settings"] =
        "Przyczyną może być problem ze źródłem instalacji, połączeniem lub ustawieniami "
        "instalatora.\n"
        "Instalator zakończy pracę z powodu nienaprawialnego błędu.\n"
        "Czy chcesz zobaczyć bieżące ustawienia instalatora i sposób ich zmiany?";
    messages["releases_page_body"] = "Dostępne są następujące wersje produktu:";
    // The %s is the detected system name within escaped quotes. The blank line separates the
    // reason for refusing from the advice on where to find supported systems.
    messages["releases_no_avail"] =
        "Instalacja nie będzie kontynuowana, ponieważ twój system operacyjny\n"
        "\"%s\" nie jest obsługiwany.\n"
        "\n"
        "Pełną listę obsługiwanych systemów operacyjnych znajdziesz\n"
        "w informacjach o wersjach Vexona.\n";
    messages["releases_no_selected"] = "Nie wybrano żadnej wersji produktu.";
    // Two halves of one sentence with the version between them: 1.0 gives "Masz wersję produktu
    // 1.0 zainstalowaną." The spaces at the inner edges belong to the halves, and "zainstalowaną"
    // agrees with "wersję" in the first one, so neither half can be reworded alone.
    messages["releases_upgrade_request1"] = "Masz wersję produktu ";
    messages["releases_upgrade_request2"] =
        " zainstalowaną.\n"
        "Czy chcesz ją podnieść?";
    // Same heading as "insttypes_page_hdr", with the product name added for pages that deal with
    // one product.
    messages["insttypes_page_hdr1"] = "Wybierz typ instalacji dla %s";
    messages["insttypes_page_body"] = "Typy instalacji produktu:";
    // The name of the product is appended after the trailing space, whereas the related selection
    // line takes it through %s in the middle of the sentence. "components_page_hdr" is the version
    // without a name.
    messages["components_page_hdr1"] = "Lista głównych komponentów dla ";
    messages["components_page_body1"] = "Pokaż komponenty produktu:";
    messages["components_page_body2"] = "Wybierz komponenty %s, które chcesz zainstalować:";
    messages["components_page_body3"] = "Wybierz komponenty, które chcesz zainstalować:";
    // Selected first, then the total: 2 and 5 give "Wybrano komponenty: 2 z 5". Placing the
    // numbers after the noun avoids the Polish plural forms that a number before it would need.
    messages["components_page_num_selected"] = "Wybrano komponenty: %s z %s";
    messages["components_page_bottom_toggle_components"] =
        "Wpisz numer, aby przełączyć odpowiedni komponent.";
    // Used where the list also holds groups: a number then either toggles a component or opens a
    // group. The sign <+> refers to the mark shown in the list, so the two must look the same.
    messages["components_page_bottom_toggle_groups"] =
        "Wpisz numer, aby przełączyć odpowiedni komponent lub wyświetlić grupę (oznaczoną <+>).";
    // These three fragments start in lower case because they complete "Aby przełączyć stan tego
    // komponentu, musisz także" or its plural version for groups. Each begins with an infinitive
    // required by "musisz" and ends with a colon and space for the component names; "Czy chcesz to
    // zrobić?" then asks for consent. A fragment turned into a full sentence would break the
    // combined text.
    messages["components_install_also"] = "zainstalować lub podnieść następujące komponenty: ";
    messages["components_remove_also"] = "usunąć następujące komponenty: ";
    messages["components_unmark_also"] = "odznaczyć następujące komponenty: ";
    messages["components_atleast_one"] =
        "Aby kontynuować, musisz wybrać co najmniej jeden komponent.";
    // A refusal, not an offer: the components listed after the colon cannot be removed as a side
    // effect, so the user has to remove them explicitly first.
    messages["components_deny_implicit_remove"] =
        "Aby usunąć ten komponent lub grupę komponentów, musisz najpierw usunąć komponenty, "
        "których nie można usunąć pośrednio: ";
    // Reports a toggle of several components that would violate dependencies of those listed after
    // the colon. "components_group_deny_conflict_suggestion" is the matching advice to toggle them
    // one at a time, which can show which one causes the conflict.
    messages["components_group_deny_conflict"] =
        "Nie można przełączyć stanu tych komponentów, ponieważ naruszyłoby to zależności "
        "następujących komponentów: ";
    // The line break after the colon starts the component list on a new line, unlike the toggle
    // fragments, whose lists continue on the same line. The next text is the counterpart for
    // removals.
    messages["need_also_message"] =
        "Wybrane komponenty wymagają instalacji pakietów z następujących komponentów: \n";
    messages["need_also_remove_message"] =
        "Wybrane komponenty wymagają usunięcia pakietów z następujących komponentów: \n";
    // Begins with a space because a count is printed before it, for example "2 komponent(y)
    // wybrane". The bracketed ending is needed since one fixed text has to follow different
    // numbers.
    messages["options_page_body1"] =
        " komponent(y) wybrane do instalacji wymagają podania pewnych ustawień.\n";
    // Carries its number after the colon, so no noun has to agree with it, and 1, 3 or 5 all fit
    // the same sentence.
    messages["options_page_body2"] = "Liczba komponentów, których parametry trzeba określić: %s.\n";
    messages["options_page_body3"] =
        "Teraz musisz określić każdy parametr, o który zostaniesz "
        "zapytany.\n";
    messages["options_page_body4"] = "Parametry wszystkich komponentów zostały już określone.\n";
    // Opens with a line break to leave the prompt line of the last answer before confirming that
    // the named component is complete.
    messages["options_page_body5"] =
        "\n"
        "Komponent '%s': określono wszystkie wymagane parametry.\n";
    // The first %s is the running number and the second the component name, so 1 and postfix give
    // "1) Komponent: postfix".
    messages["options_component_heading"] = "%s) Komponent: %s";
    // The letter q belongs to the pager program and not to the wizard legend, where (Q) cancels
    // the installation. The text therefore says that q returns to the installer.
    messages["pager_prompt"] =
        "Użyj klawiszy strzałek do nawigacji i 'q', aby wrócić do instalatora";
    messages["options_select_all_IPs"] = "Użyj wszystkich adresów IP";
    // Three separate counts describe the planned change: packages missing from the system,
    // packages to be upgraded and packages to be removed. Each text puts its number at the end and
    // closes its own line, so any of them can be left out without disturbing the others.
    messages["packages_page_body_install"] =
        "Liczba pakietów wymaganych do prawidłowego działania produktu,\n"
        "których nie znaleziono w systemie: %s.\n";
    messages["packages_page_body_upgrade"] =
        "Liczba pakietów, których wersję trzeba podnieść,\n"
        "aby zainstalować produkt: %s.\n";
    messages["packages_page_body_remove"] =
        "Liczba zainstalowanych pakietów, które zostaną usunięte: %s.\n";
    // The package name follows the trailing space on the same line. "Pakietu" is already in the
    // genitive, so the name itself can be added unchanged.
    messages["install_remove"] = "Usuwanie pakietu ";
    messages["install_install_package"] = "Instalowanie pakietu ";
    messages["install_ok"] = "Zmiany zostały pomyślnie zastosowane.";
    // Shown when a newer build appeared while packages were being installed, so the question
    // offers a further installation and does not mean that the finished one failed.
    messages["install_again"] =
        "Uwaga: W czasie instalowania pakietów przez Instalator Vexon wydano nową kompilację "
        "produktu.\n"
        "Czy chcesz ją zainstalować?";

    // Messages of a run
    messages["err_send_mail"] =
        "Ostrzeżenie: Nie udało się wysłać raportu z instalacji pocztą email.";
    messages["err_read_prodsinfo"] = "Nie udało się odczytać informacji o produktach z pliku ";
    // Only a warning: http_proxy is the environment variable that many download tools read, so its
    // name stays literal for users who want to set it themselves.
    messages["err_set_proxyvar"] =
        "Ostrzeżenie: Nie udało się ustawić zmiennej środowiskowej http_proxy.";
    messages["installing_pkglist"] = "Instalowanie następujących pakietów:";
    messages["err_no_librpm"] = "Błąd: Nie można instalować pakietów RPM bez librpm.";
    // The run goes on after this note, since the named option is skipped and not treated as an
    // error. It fits the options listed as withdrawn in "usage_deprecated".
    messages["warn_deprecated_option"] =
        "Uwaga: Opcja wiersza poleceń '%s' jest wycofana i zostanie pominięta.";
    messages["err_chk_md5"] = "Nie udało się obliczyć sumy kontrolnej pliku ";
    messages["new_build_avail"] = "Uwaga: Na serwerze jest dostępna nowa kompilacja produktu.";
    // Shown only when both pagers are missing; a single one found is enough for paging.
    messages["err_no_pagers"] = "Ostrzeżenie: Nie znaleziono ani narzędzia 'less', ani 'more'.";
    // Explains additions the user did not pick, while the next text explains removals. Removal has
    // two possible causes, a conflict with something chosen for installation or a dependency on
    // something chosen for removal, and the sentence has to name both.
    messages["added_comps_by_deps"] =
        "Następujące komponenty zostaną zainstalowane, ponieważ wymagają ich wybrane przez "
        "ciebie komponenty:";
    messages["removed_comps_by_deps"] =
        "Następujące komponenty zostaną usunięte, ponieważ są sprzeczne z komponentami "
        "wybranymi do instalacji lub wymagają komponentów wybranych do usunięcia:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Nie znaleziono odpowiednich rozwiązań\n"
        "dla zależności \"%s\".\n";
    // The order of the values is package, requested version, installed version. Swapping the last
    // two would turn the reported downgrade into an upgrade.
    messages["err_pkg_downgrade"] =
        "Nie można obniżyć wersji pakietu '%s' do wersji %s:\n"
        "  obecnie zainstalowana jest wersja %s.";
    // Opens a sentence that one of the next two fragments completes with the cause, either a
    // shared file or a declared conflict between two packages. Neither the end of this text nor
    // the start of the fragments holds a space, so the separator has to come from the code that
    // joins them.
    messages["err_pkg_clash"] = "Pakietów \"%s\" i \"%s\" nie można zainstalować jednocześnie";
    messages["err_pkg_fileconfl"] = "z powodu konfliktu z plikiem \"%s\"";
    messages["err_pkg_depconfl"] = "ponieważ \"%s\" jest w konflikcie z \"%s\".";
    // Heads a list whose rows use the next template. The four leading spaces there set the rows
    // apart as belonging to this package.
    messages["pkg_select_reason"] = "Pakiet \"%s\" wybrano z powodu następujących zależności:";
    messages["pkg_select_depend"] = "    \"%s\" z \"%s\"";
    messages["deps_report_head"] = "Przyczyną niepowodzenia instalacji może być:";
    // Follows the short report and names the log file through %s, so only the likely cause is
    // printed in full and the remaining problems stay in the log.
    messages["deps_long_report"] =
        "Wystąpiły również inne problemy. Szczegóły znajdziesz\n"
        "w pliku logu: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Ostrzeżenie: Na liście źródeł APT wykryto źródła CD/DVD.\n"
        "Instalator Vexon może się zawiesić, gdy APT spróbuje zainstalować coś z płyty CD/DVD.";
    messages["retype_password"] = "Wpisz ponownie hasło: ";
    messages["user_canceled"] = "Przerwane przez użytkownika";
    // The blank lines before and after make the address stand out among other output. %s takes the
    // full address to open. The fingerprint text near the end is indented by the same two spaces,
    // so both can be read as one block.
    messages["goto_webinterface_url"] =
        "\n"
        "Interfejs WWW został uruchomiony.\n"
        "  Otwórz %s w przeglądarce.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Instalator Vexon został zamknięty z powodu długiego braku aktywności.";
    messages["ask_customer_feedback"] =
        "Czy chcesz pomóc w ulepszaniu produktów Vexon, wysyłając informacje \n"
        "o napotkanych problemach, także z instalacją i podnoszeniem wersji?";
    messages["press_enter_to_exit"] = "Naciśnij ENTER, aby zakończyć...";
    messages["confirm_uninstallation"] = "Czy na pewno chcesz usunąć %s?";
    messages["confirm_uninstallation_title"] = "Usuwanie %s";
    // Three values: the product, the highest version that can be reached directly, and the article
    // that explains the way to the latest one. The limit is inclusive, as the text allows that
    // version or an earlier one.
    messages["upgrade_from_not_supported_versions"] =
        "Produkt %s możesz podnieść tylko do wersji %s lub wcześniejszej. Jeśli chcesz przejść "
        "na najnowszą wersję, zapoznaj się z artykułem: %s";
    // The Windows Server texts are complete sentences without marks, so each release needs its own
    // entry and a change to the shared policy wording has to be repeated in all of them. Windows
    // Server 2003 has one text, while later releases have two.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The variant for a machine that already has the product adds a pointer to the migration
    // guide, because there is an installation to move. The "_not_installed" twin ends after the
    // lifecycle policy, as there is nothing to migrate. The same pairing is kept for 2008 R2, 2012
    // and 2012 R2.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/). Zapoznaj się z przewodnikiem "
        "migracji (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/). Zapoznaj się z przewodnikiem "
        "migracji (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/). Zapoznaj się z przewodnikiem "
        "migracji (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/). Zapoznaj się z przewodnikiem "
        "migracji (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 nie jest już obsługiwany przez Vexon. Zalecamy używanie nowszych "
        "wersji systemu operacyjnego zgodnie z naszymi zasadami cyklu życia "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Same sentence as "status_not_locked", kept under its own key because here it answers a stop
    // command. Both should keep the same wording.
    messages["stop_already_stopped"] = "Instalator Vexon nie jest uruchomiony.";
    // Confirms only that the request was made. The program may still be running at this point,
    // because a stop can be held until the package step has finished.
    messages["stop_sent"] = "Zażądano zamknięcia Instalatora Vexon.";

    // Further texts
    messages["download_completed"] = "zakończone.";
    // A longer ending than "zakończone.", with its own auxiliary verb, for use after a noun phrase
    // that needs a full predicate. Both are neuter to agree with "Pobieranie".
    messages["download_done"] = "zostało zakończone.";
    messages["download_all_done"] = "Wszystkie pliki zostały pobrane.";
    // The stage names are noun phrases without closing dots, apart from the first, which states a
    // completed event. Without dots they can stand alone or follow a label such as "Bieżący krok:
    // ".
    messages["progress_stage_init"] = "Instalator Vexon został uruchomiony";
    messages["progress_stage_prep"] = "Przygotowywanie systemu";
    messages["progress_stage_resolv"] = "Rozwiązywanie zależności pakietów";
    messages["progress_stage_download"] = "Pobieranie pakietów";
    messages["process_apt_get_update"] = "Synchronizowanie plików indeksu pakietów Debian APT...";
    messages["question_continue"] = "Czy chcesz kontynuować?";
    messages["examine_presetup"] = "Sprawdzanie systemu przed instalacją";
    messages["examine_postsetup"] = "Sprawdzanie systemu po instalacji";
    messages["examine_perform"] = "Uruchamianie skryptów sprawdzających komponenty i produkt...";
    messages["releases_reporter_no_updates"] =
        "Brak aktualizacji. Masz najnowsze wersje zainstalowanych komponentów.";
    messages["releases_reporter_list_empty"] = "Brak odpowiednich wersji produktu.";
    // First-time prompts without closing punctuation; the stricter "_retry" versions replace them
    // after an entry that was not understood.
    messages["wizard_prompt_action"] = "Wybierz działanie";
    messages["wizard_prompt_action_or_number"] = "Wybierz działanie lub numer";
    messages["wizard_prompt_number"] = "Wybierz numer";
    // Lower-case noun phrases in the nominative that name the kind of source, so they suit a
    // position after a label or inside brackets better than at the start of a sentence.
    messages["source_from_vexon"] = "oficjalny serwer aktualizacji Vexon";
    messages["source_from_network"] = "inna lokalizacja w sieci";
    messages["source_from_local"] = "nośnik lokalny";
    messages["settings_page_hdr"] = "Ustawienia zaawansowane";
    messages["releases_page_hdr"] = "Wybierz produkty do zainstalowania i ich wersje";
    messages["insttypes_page_hdr"] = "Wybierz typ instalacji";
    messages["components_page_hdr"] = "Lista podstawowych komponentów";
    // Ends without a colon or space because an infinitive fragment such as "usunąć następujące
    // komponenty: " continues it. The next text is the plural form for groups and takes the same
    // fragments.
    messages["components_toggle_also"] = "Aby przełączyć stan tego komponentu, musisz także";
    messages["components_group_toggle_also"] = "Aby przełączyć stan tych komponentów, musisz także";
    messages["components_install_remove_them"] = "Czy chcesz to zrobić?";
    messages["components_group_deny_conflict_suggestion"] =
        "Spróbuj zamiast tego przełączać komponenty po kolei.";
    messages["options_page_hdr"] = "Określanie parametrów komponentów";
    messages["packages_page_hdr"] = "Przygotowywanie systemu do instalacji produktu";
    messages["packages_no_reqpackages"] = "Nie trzeba instalować żadnych pakietów.";
    messages["install_start"] = "Wprowadzanie zmian w systemie";
    messages["checking_comps_status"] = "Wykrywanie zainstalowanych komponentów produktu.";
    messages["checking_deps"] = "Sprawdzanie, czy zależności pakietów są rozwiązane.";
    messages["installling_pkgs"] = "Instalowanie pakietów";
    messages["searching_need_pkgs"] = "Wyszukiwanie wymaganych pakietów.";
    messages["cancel_uninstallation"] = "Anuluj usuwanie";
    messages["download_ext_catalog_feed"] = "Pobieranie kanału katalogu rozszerzeń...";
    messages["comps_no_options"] = "Żaden z komponentów nie ma ustawień instalacji.";
    // %s is the process that holds the lock. The user gets three choices: wait, ask what it is
    // doing, or stop it. The quoted commands are meant to be typed as they stand.
    messages["status_locked_holder"] =
        "Blokadę trzyma proces %s. Poczekaj, aż się zakończy ('deckwright --query-status' pokazuje, co robi), lub uruchom 'deckwright stop', aby go zatrzymać.";
    // Used when the lock belongs to a web wizard that is idle. Waiting would not help, since
    // nothing is in progress that could finish by itself, so the advice is to complete or leave it
    // in the browser, or to end it with stop.
    messages["status_locked_holder_web"] =
        "Blokadę trzyma kreator WWW (proces %s), który teraz niczego nie instaluje. Dokończ go lub opuść w przeglądarce albo uruchom 'deckwright stop', aby go zakończyć.";
    // Lets the user compare the certificate shown by the browser with the one the web interface
    // uses. The whole line, with indentation and line break, is in the text, so it can be left out
    // without leaving a gap.
    messages["webinterface_certificate_fingerprint"] =
        "  Odcisk SHA-256 certyfikatu interfejsu WWW: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Nie można zainstalować Vexona w systemie Windows dla komputerów osobistych. Pobierz i "
        "uruchom Instalator Vexona na serwerze fizycznym lub wirtualnym z obsługiwanym systemem "
        "operacyjnym Windows Server. Listę obsługiwanych systemów operacyjnych Windows Server "
        "można znaleźć w zasadach cyklu życia Vexona "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Dodaj/usuń komponenty";
    messages["releases_install_latest_update"] = "Zainstaluj najnowszą dostępną aktualizację";
    messages["usage_opt_list_sources"] = "Pokaż konfigurację systemowego menedżera pakietów";
    // The old feed comes first and its replacement second. The message reports a substitution
    // already decided, so the user has nothing to answer.
    messages["old_format_api_ext_catalog_feed"] =
        "Kanał katalogu rozszerzeń %s ma stary format, zamiast niego zostanie użyty nowy format %s";
    // Subject and body come in pairs for success and failure, each with the server name in %s. The
    // bodies repeat the subject's statement and add that the log is attached, so they are only
    // true for a mail that carries the log file.
    messages["email_notification_subject_ok"] =
        "Panel na serwerze %s został pomyślnie zaktualizowany";
    messages["email_notification_subject_err"] =
        "Podczas aktualizacji panelu na serwerze %s wystąpiły błędy";
    messages["email_notification_body_ok"] =
        "Panel na serwerze %s został pomyślnie zaktualizowany. Plik dziennika znajduje się w "
        "załączniku.";
    messages["email_notification_body_err"] =
        "Podczas aktualizacji panelu na serwerze %s wystąpiły błędy. Plik dziennika znajduje się w "
        "załączniku.";
    messages["downloading_pkgs"] = "Pobieranie plików pakietów";
    // These labels end in a space so that a reason, a percentage or a step name can follow on the
    // same line. Trimming them would glue the value to the label.
    messages["status_label_failed"] = "Deckwright zakończył się błędem: ";
    messages["status_label_finished"] = "Deckwright zakończył działanie. ";
    messages["status_label_overall"] = "Postęp ogólny: ";
    messages["status_label_step"] = "Bieżący krok: ";
}
