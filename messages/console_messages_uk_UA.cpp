/*
 * Fills the caller's message table with Ukrainian text in one straight run of assignments, with no
 * branches, no lookups and no return value. The keys are the fixed side of the contract and the
 * Ukrainian values are the side a translator may edit. Some values are complete sentences, some
 * are templates with placeholders, and some are fragments that begin or end with a space because
 * other text is joined to them. Templates use two notations: plain %s, filled from left to right,
 * and the numbered %1%, %2% and %3% in the command help, which may repeat. The program's display
 * name has its own entry, but the other texts spell the name out, so changing that entry alone
 * does not rename it elsewhere.
 */
#include "messages/MessageSets.h"

// Ukrainian console messages: the help pages, progress, status and report
// lines and the console wizard. The help texts are not laid out in columns:
// an option starts its line and its description follows. Option names,
// command words, example command lines and the legend letters stay as the
// program reads them.
void fill_console_messages_uk_UA(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Використання: installer [ОПЦІЇ]\n"
        "\n"
        "Запустіть Vexon Installer без опцій, щоб працювати з ним як з інтерактивним Майстром.\n"
        "\n";
    // From here to usage_deprecated, each option section opens with a heading indented by one
    // space and closes with a blank line, so sections can be printed back to back without running
    // together. As worded, the retry count covers repeats and not the first attempt, so the
    // default of 3 describes up to four tries. Cyrillic letters take two bytes each in UTF-8, so a
    // width counted in bytes will not match the columns on screen.
    messages["usage_download"] =
        " Опції завантаження: \n"
        "--source <URL або абсолютний шлях> \n"
        "Джерело встановлення: URL дзеркала пакунків продукту або абсолютний шлях до локального \n"
        "каталогу з його копією (каталогу з файлом products.inf3 верхнього рівня). Приклади: \n"
        "http://mirror.example.com/vexon/ \n"
        "/srv/vexon-mirror/ \n"
        "\n"
        "--target <каталог> Каталог, у якому зберігаються завантажені файли. Типово - каталог \n"
        "quindarel у вашому домашньому каталозі. \n"
        "\n"
        "--download-retry-count <кількість> \n"
        "Скільки разів повторюється невдале завантаження (типово 3). \n"
        "\n";
    messages["usage_proxy"] =
        " Опції проксі-сервера: \n"
        "--proxy-host <host> Ім’я домену проксі-сервера HTTP(S) або IP-адреса. \n"
        "--proxy-port <port> Номер порту проксі-сервера. \n"
        "--proxy-user <user> Встановіть ім’я користувача на проксі-сервері. \n"
        "--proxy-password <password> Встановіть пароль для авторизації на проксі-сервері. \n"
        "\n";
    // This section states an order rule that users depend on: the product selector applies to the
    // options after it, so it must come before the three release selectors. The tier list is comma
    // separated with no spaces, as in "stable,testing", because a space would split it into two
    // arguments in the shell.
    messages["usage_selectors"] =
        " Опції вибору продукту та його версії: \n"
        "--select-product-id <id продукта> \n"
        "Вибирає продукт, до якого застосовуються наступні опції. Порядок має значення: опція \n"
        "має стояти перед --select-release-id, --select-release-latest та \n"
        "--select-release-current. \n"
        "\n"
        "--select-release-id <id випуска> Вибирає випуск продукту з указаним ID. \n"
        "\n"
        "--select-release-latest Вибирає найновіший доступний випуск продукту. \n"
        "\n"
        "--select-release-current Вибирає встановлений випуск продукту. \n"
        "\n"
        "--tier <рівні> Показує лише випуски вказаних рівнів. Кілька рівнів розділяйте комами, \n"
        "наприклад: stable,testing. Типово показуються лише найновіші версії рівнів \n"
        "stable,release,current та встановлена версія. \n"
        "\n"
        "--all-versions Показує всі версії продуктів, незалежно від рівня випуска. \n"
        "\n";
    // Here several components are chosen by repeating the option, once per component. The command
    // interface differs: usage_components describes options that take several values at once. Keep
    // the two descriptions apart when editing either one.
    messages["usage_install"] =
        " Опції встановлення продукту та компонентів: \n"
        "--installation-type <назва типу> \n"
        "Встановлює вибраний випуск з указаним типом встановлення (наперед визначеним набором \n"
        "компонентів). Типи показує опція --show-installation-types. \n"
        "\n"
        "--install-component <id компонента> \n"
        "Встановлює вказаний компонент. Щоб встановити кілька компонентів, повторіть опцію. \n"
        "\n"
        "--set-option <назва налаштування>=<значення налаштування> \n"
        "Надає налаштуванню компонента вибраного продукту вказане значення. \n"
        "\n";
    messages["usage_remove"] =
        " Опції видалення продукту та компонентів: \n"
        "--remove-component <id компонента> \n"
        "Видаляє вказаний компонент. Щоб видалити кілька компонентів, повторіть опцію. \n"
        "\n"
        "--remove-everything Видаляє вибраний продукт з усіма його компонентами. \n"
        "\n";
    // One option covers two outcomes, and the selected release decides between them: the installed
    // components are either updated or moved up to that release. The Ukrainian text uses separate
    // verbs for update and upgrade, and the command help keeps the same pair, so they should not
    // be merged into one word.
    messages["usage_upgrade"] =
        " Опції оновлення та модернізації продукту: \n"
        "--upgrade-installed-components \n"
        "Оновлює встановлені компоненти вибраного продукту або модернізує їх до вибраного \n"
        "випуска. \n"
        "\n";
    messages["usage_no_warn"] =
        " Опції вимкнення попереджень: \n"
        "--skip-components-check \n"
        "Не запускати перевірки компонентів і продукту перед встановленням. \n"
        "\n";
    // The tags [I], [U] and [R] stand for packages to install, upgrade and remove, in the order
    // the sentence names them. The order matters because the text ties tags to actions by the word
    // for "respectively". The usage_opt_dry_run entry explains the same tags for the command
    // interface.
    messages["usage_list"] =
        " Опції перегляду того, що є в джерелі встановлення: \n"
        "--show-releases Показує найновіші випуски продуктів, доступних для встановлення. \n"
        "\n"
        "--show-all-releases Показує всі продукти та їхні випуски в джерелі встановлення. \n"
        "\n"
        "--show-os-list Показує операційні системи, які підтримує вибраний випуск. \n"
        "\n"
        "--show-installation-types Показує типи встановлення вибраного випуска. \n"
        "\n"
        "--show-components Показує компоненти вибраного випуска та їхній статус. \n"
        "\n"
        "--show-upgradable-components \n"
        "Показує встановлені компоненти, які можна оновити або модернізувати. \n"
        "\n"
        "--show-options Показує також налаштування кожного компонента. Використовується лише з \n"
        "--show-components або --show-upgradable-components. \n"
        "\n"
        "--show-packages Нічого не встановлює: показує пакунки, які було б встановлено, \n"
        "модернізовано чи видалено, позначені відповідно [I], [U] та [R]. \n"
        "\n";
    // The quoted words BUSY: and query_busy are literal program output that scripts may match, so
    // they stay untranslated. The text also tells script writers that the exit code cannot signal
    // trouble here: it is described as zero in XML mode even on errors, and zero for a status
    // query whether or not another run holds the lock. The result has to be read from the output.
    messages["usage_automation"] =
        " Опції взаємодії з іншим програмним забезпеченням та автоматичних оновлень: \n"
        "--enable-xml-output Виводить результати та помилки у форматі XML. У цьому режимі код \n"
        "завершення завжди нульовий: про помилки повідомляється у виводі XML. \n"
        "\n"
        "--query-status Повідомляє, чи запущено Vexon Installer: поки блокування тримає інший \n"
        "запуск, відповідає \"BUSY:\" (з --enable-xml-output - станом \"query_busy\"), інакше \n"
        "повідомляє, як завершився останній запуск. Код завершення в обох випадках 0. \n"
        "\n"
        "--check-updates Перевіряє, чи є оновлення для встановлених продуктів. --no-daemon З \n"
        "--enable-xml-output встановлення виконується на передньому плані, а не у фоні. \n"
        "\n";
    // The warnings in this section carry meaning and must survive a reword. The service mode link
    // opens the wizard without the root password and works once, so the user is told to keep it
    // private until it has been used. The certificate option expects one file that holds both the
    // certificate and its private key.
    messages["usage_web"] =
        " Опції веб-інтерфейсу: \n"
        "--web-interface Запускає веб-Майстер встановлення. \n"
        "\n"
        "--ssl-cert <file.pem> \n"
        "Файл з SSL-сертифікатом та закритим ключем, що захищають з'єднання з веб-Майстром. \n"
        "\n"
        "--without-ssl Надає веб-Майстер через звичайний HTTP, без шифрування. Надіслані йому \n"
        "паролі тоді можна перехопити. \n"
        "\n"
        "--service-mode Запускає веб-Майстер у фоновому режимі й виводить посилання, яке \n"
        "відкриває його без пароля root. Посилання діє один раз: нікому його не показуйте, доки \n"
        "не скористаєтеся ним. \n"
        "\n";
    // These options replace detected values with the user's own. The quoted environment names
    // 'dedicated' and 'vb' are values to be typed, so they stay in Latin letters and must match
    // the list in usage_opt_override_env.
    messages["usage_override"] =
        " Опції заміщення виявленого середовища операційної системи: \n"
        "--override-os-name <arg> Використовувати вказану назву операційної системи замість \n"
        "виявленої. \n"
        "\n"
        "--override-os-vendor <arg> Використовувати вказаного постачальника операційної системи \n"
        "замість виявленого. \n"
        "\n"
        "--override-os-version <arg> Використовувати вказану версію операційної системи замість \n"
        "виявленої. \n"
        "\n"
        "--override-os-arch <arg> Використовувати вказану архітектуру замість виявленої. \n"
        "\n"
        "--override-environment <arg> Використовувати вказане середовище замість виявленого: \n"
        "'dedicated' або 'vb'. \n"
        "\n";
    messages["usage_console"] =
        " Опції інтерактивного консольного інтерфейсу: \n"
        "--no-clear Не очищати екран між сторінками консольного Майстра. \n"
        "\n";
    // Unlike options that affect a single run, the two feedback choices are described as lasting
    // for later operations too. Keep that statement with both options, since a user would
    // otherwise expect to repeat them.
    messages["usage_feedback"] =
        " Опції зворотного зв'язку: \n"
        "--enable-feedback Дозволяє Vexon Installer надсилати звіти про проблеми встановлення та \n"
        "оновлення. Вибір діє для всіх подальших операцій. --disable-feedback Забороняє \n"
        "Vexon Installer надсилати звіти про проблеми. Вибір діє для всіх подальших операцій. \n"
        "\n";
    // Two options here are easily confused. Truncating empties the one log file at the start of a
    // run, so earlier entries are lost, while separate logging writes a new file for the run.
    messages["usage_logging"] =
        " Опції журналювання: \n"
        "--notify-email <email> \n"
        "Надсилає журнал на вказану адресу електронної пошти, коли Vexon Installer завершить \n"
        "роботу. \n"
        "\n"
        "--truncate-log Очищає файл журналу під час кожного запуску Vexon Installer. \n"
        "\n"
        "--separate-log Записує новий файл журналу під час кожного запуску Vexon Installer. \n"
        "\n"
        "--debug Записує до журналу детальну інформацію для налагодження. \n"
        "\n";
    messages["usage_help"] =
        " Опції отримання інформації про Vexon Installer: \n"
        "--version Показує версію Vexon Installer. \n"
        "\n"
        "--usage, --help Показує команди командного інтерфейсу. \n"
        "\n"
        "--help-options Показує цю сторінку довідки. \n"
        "\n";
    // The two entries behave differently, which is why this section is separate from
    // usage_deprecated. The first option is accepted and has no effect, while the second still
    // installs the components of the selected release and has a recommended replacement.
    messages["usage_obsolete"] =
        " Застарілі опції: \n"
        "--disable-vexon-sys-updates \n"
        "Приймається для сумісності; не має жодної дії. \n"
        "\n"
        "--install-everything \n"
        "Встановлює всі компоненти вибраного випуска. Натомість використовуйте \n"
        "--installation-type. \n"
        "\n";
    // The descriptions are in the past tense on purpose of meaning: they say what an option used
    // to do, followed by the notice that it is now ignored. A present tense verb would promise an
    // effect. The warning for such an option on the command line is warn_deprecated_option, which
    // uses the same wording.
    messages["usage_deprecated"] =
        " Не рекомендовані та ігноровані опції: \n"
        "--source-type Вказувала тип джерела встановлення. Опція не рекомендована і буде \n"
        "проігнорована: тип випливає з --source. \n"
        "\n"
        "--no-space-check Пропускала перевірку вільного місця на диску. Опція не рекомендована і \n"
        "буде проігнорована. \n"
        "\n"
        "--add-source Додавала додаткове джерело пакунків. Опція не рекомендована і буде \n"
        "проігнорована. \n"
        "\n"
        "--show-additional-source-types \n"
        "Показувала типи додаткових джерел пакунків. Опція не рекомендована і буде \n"
        "проігнорована. \n"
        "\n"
        "--show-additional-sources \n"
        "Показувала додаткові джерела пакунків. Опція не рекомендована і буде проігнорована. \n"
        "\n"
        "--allow-kernel-install \n"
        "Дозволяла встановлення пакунків ядра. Опція не рекомендована і буде проігнорована. \n"
        "\n"
        "--install-system-only \n"
        "Встановлювала лише пакунки операційної системи. Опція не рекомендована і буде \n"
        "проігнорована. \n"
        "\n"
        "--disable-major-updates \n"
        "Забороняла модернізацію до нових основних випусків. Опція не рекомендована і буде \n"
        "проігнорована. \n"
        "\n"
        "--reinstall-patch Повторно встановлювала останню латку. Опція не рекомендована і буде \n"
        "проігнорована. \n"
        "\n"
        "--repatch Повторно встановлювала останню латку. Опція не рекомендована і буде \n"
        "проігнорована. \n"
        "\n"
        "--mirror-os Віддзеркалювала випуски для операційної системи. Опція не рекомендована і \n"
        "буде проігнорована. \n"
        "\n";
    // The two help pages refer to each other. This line sends readers of the option page to the
    // command help, and the end of usage_commands sends them back to the option page.
    messages["usage_end"] =
        "Дивіться 'installer help', щоб отримати інформацію про командний інтерфейс.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Використання: installer КОМАНДА [ОПЦІЇ] \n"
        "\n"
        "Встановлення, оновлення або модернізація Vexon. \n"
        "Якщо команду не вказано, Vexon Installer запуститься в інтерактивному режимі. \n"
        "\n"
        "Команди: \n"
        "list Показати доступні продукти, випуски, компоненти або попередні налаштування \n"
        "list-all Показати всі продукти та випуски \n"
        "install Встановити продукт \n"
        "update Оновити встановлений продукт \n"
        "add Додати компоненти до встановленого продукту \n"
        "remove Видалити компоненти зі встановленого продукту \n"
        "upgrade Модернізувати встановлений продукт \n"
        "stop Зупинити вже запущений Vexon Installer \n"
        "version Показати інформацію про версію Vexon Installer \n"
        "help Показати довідку щодо вказаної команди або перелік усіх команд \n"
        "\n"
        "Дивіться 'installer help КОМАНДА', щоб дізнатися більше про конкретну команду. \n"
        "Дивіться 'installer --help-options', щоб ознайомитися з розширеним інтерфейсом опцій.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Використання: installer ";
    // The usage_cmd entries without "tail" are one-sentence summaries of a command. This one and
    // the next repeat the wording of the command list in usage_commands with a full stop added, so
    // a reworded summary should be changed in both places.
    messages["usage_cmd_version"] = "Показати інформацію про версію Vexon Installer.";
    messages["usage_cmd_help"] = "Показати довідку щодо вказаної команди або перелік усіх команд.";
    messages["usage_cmd_list_all"] =
        "Показати всі продукти та випуски, доступні в джерелі встановлення.";
    // Adjacent string literals are joined by the compiler with nothing between them, and a source
    // line break adds no break to the message. The space before the first closing quote is
    // therefore what separates the words. Without it the text would read "випуски,компоненти".
    messages["usage_cmd_list"] =
        "Показати те, що доступно для встановленої операційної системи: продукти, випуски, "
        "компоненти або попередні налаштування.";
    // The numbers have fixed meanings across the command help: %1% is the product ID, %2% the
    // release version and %3% the release ID. With "prod", "1.2" and "PROD_1_2" the components
    // example becomes "list prod 1.2 --components" and the presets example becomes "list PROD_1_2
    // --presets". Because they are numbered, the same value can appear in several examples, and a
    // translator may reorder sentences freely.
    messages["usage_cmd_list_tail"] =
        "Приклади: \n"
        "Показати доступні продукти: \n"
        "list \n"
        "Показати найновіші доступні випуски Vexon типових рівнів: \n"
        "list %1% \n"
        "Показати всі доступні випуски Vexon: \n"
        "list %1% all \n"
        "Показати найновіший доступний попередній випуск Vexon (рівень 'testing'): \n"
        "list %1% testing \n"
        "Показати компоненти Vexon %2% (вибирається за ID продукта та версією): \n"
        "list %1% %2% --components \n"
        "Показати попередні налаштування встановлення Vexon %2% (вибирається за ID випуска): \n"
        "list %3% --presets\n";
    messages["usage_cmd_install"] = "Встановити продукт з певним набором компонентів.";
    // The three numbered values show two ways of naming one release: product ID with version, as
    // in "install %1% %2%", or the release ID alone, as in "install %3%". Preset and component
    // names in the last example are typed values, so they stay as they are.
    messages["usage_cmd_install_tail"] =
        "Приклади: \n"
        "Встановити рекомендований набір компонентів з найновішого загальнодоступного випуска \n"
        "Vexon: \n"
        "install \n"
        "Встановити найновіший доступний попередній випуск Vexon: \n"
        "install testing \n"
        "Встановити Vexon %2% (вибирається за версією): \n"
        "install %1% %2% \n"
        "Встановити повний набір компонентів Vexon без підтримки Java та веб-пошти Horde \n"
        "(випуск вибирається за ID): \n"
        "install %3% --preset Full --without java horde ";
    messages["usage_cmd_upgrade"] = "Модернізувати встановлений продукт.";
    // The last example gives a tier after the product ID instead of a version, so "upgrade %1%
    // stable" follows whatever release is the newest stable one. The first two examples name one
    // exact release.
    messages["usage_cmd_upgrade_tail"] =
        "Приклади: \n"
        "Модернізувати до Vexon %2% (вибирається за ID продукта та версією): \n"
        "upgrade %1% %2% \n"
        "Модернізувати до Vexon %2% (вибирається за ID випуска): \n"
        "upgrade %3% \n"
        "Модернізувати до найновішого стабільного випуска Vexon: \n"
        "upgrade %1% stable \n";
    messages["usage_cmd_update"] = "Оновити встановлений продукт.";
    // Uses only the product ID, %1%, and uses it twice: once as a command argument and once in the
    // note that limits --panel-only to that product. Swapping in plain %s would require the value
    // to be supplied twice.
    messages["usage_cmd_update_tail"] =
        "Приклади: \n"
        "Встановити найновіші доступні оновлення для всіх встановлених продуктів: \n"
        "update \n"
        "Оновити встановлений Vexon: \n"
        "update %1% \n"
        "Встановити лише оновлення Vexon і, якщо можливо, не оновлювати інші служби, якими \n"
        "керує Vexon (лише для продукту '%1%'): \n"
        "update --panel-only ";
    messages["usage_cmd_add"] = "Додати компоненти до встановленого продукту.";
    messages["usage_cmd_remove"] = "Видалити компоненти зі встановленого продукту.";
    // One text serves both the add and the remove command. The product may be left out while a
    // single product is installed, because then there is nothing to choose between.
    messages["usage_cmd_add_remove_tail"] =
        "ПРОДУКТ потрібно вказати, якщо встановлено більше одного продукту.\n";
    messages["usage_cmd_stop"] = "Зупинити вже запущений Vexon Installer.";
    // Explains the selector forms with the same numbering as the examples: product ID, release
    // version and release ID. The word 'all' belongs to the tier form and lifts the tier filter,
    // so it must stay in quotes as something to type.
    messages["usage_selector"] =
        "Кожен СЕЛЕКТОР є одним з нижченаведених: \n"
        "ID продукта, нпр., '%1%' \n"
        "рівень випуска, нпр., 'stable' або 'all' для версії випуска без рівневого фільтра \n"
        "версія випуска, нпр., '%2%' \n"
        "ID випуска, нпр. '%3%' \n"
        "\n"
        "Використовуйте команду 'list' для перевірки дійсних селекторів. \n";
    // The three examples mean the same thing: repeating the option, separating names with spaces
    // and separating them with commas. A translation should not suggest that one form replaces
    // another.
    messages["usage_components"] =
        "Опції, що приймають КОМПОНЕНТИ, приймають кілька значень. \n"
        "Усі наведені приклади правильні: \n"
        "--components postfix --components dovecot \n"
        "--components postfix dovecot \n"
        "--components postfix,dovecot\n";
    messages["usage_product"] =
        "ПРОДУКТ - це селектор ID продукта, нпр., '%1%'. \n"
        "Використовуйте команду 'list' для перевірки дійсних ID продуктів.\n";
    // Advertises both spellings of the switch that lengthens the help. The usage_opt_verbose entry
    // is the description of that same switch in the option list.
    messages["usage_verbose"] =
        "Додайте '--verbose' або '-v' до командного рядка, щоб побачити повний перелік "
        "доступних опцій.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Опції команди";
    // Group headings have no colon and no line break at the end. Punctuation and spacing have to
    // come from the code that prints them, so adding either here could double it.
    messages["usage_hdr_general_opts"] = "Загальні опції";
    messages["usage_hdr_download_opts"] = "Опції завантаження";
    messages["usage_hdr_proxy_opts"] = "Опції проксі";
    messages["usage_hdr_skip_opts"] = "Опції вимкнення частин поведінки";
    messages["usage_hdr_env_opts"] = "Опції заміщення виявленого середовища операційної системи";
    // The usage_opt entries describe one option each. They carry neither the option's name nor a
    // closing full stop or line break, so that layout is left to the printing code. Sentences
    // inside a longer description are still separated by full stops, and new entries should follow
    // the same pattern.
    messages["usage_opt_source"] =
        "Джерело встановлення: URL дзеркала або абсолютний шлях до каталогу з файлом "
        "products.inf3 верхнього рівня";
    messages["usage_opt_target"] = "Каталог для тимчасових завантажених файлів";
    // Phrased as an upper limit on repeated attempts, which agrees with the retry wording in
    // usage_download and settings_download_retries. Calling it a number of attempts would change
    // its meaning by one.
    messages["usage_opt_tries"] = "Найбільша кількість повторних спроб завантаження";
    messages["usage_opt_ext"] = "URL кінцевої точки каталогу розширень Vexon";
    messages["usage_opt_proxy_host"] = "Ім’я домену проксі-сервера HTTP(S) або IP-адреса";
    messages["usage_opt_proxy_port"] = "Номер порту проксі-сервера";
    messages["usage_opt_proxy_user"] = "Ім’я користувача на проксі-сервері";
    messages["usage_opt_proxy_pass"] = "Пароль користувача на проксі-сервері";
    // Describes the command interface's way to skip the checks before a change. The option
    // interface has its own name for this in usage_no_warn, so the behaviour is explained twice
    // under different option names.
    messages["usage_opt_skip_examine"] =
        "Не запускати сценарії, що перевіряють середовище та стан продукту";
    messages["usage_opt_skip_gpg"] = "Не перевіряти GPG-підписи пакунків";
    messages["usage_opt_skip_cleanup"] = "Не очищати сховища пакунків після завершення";
    messages["usage_opt_no_self_upgrade"] =
        "Не дозволяти Vexon Installer модернізувати або понижувати власну версію";
    messages["usage_opt_help"] = "Показати це повідомлення довідки";
    // Repeats the rule from usage_automation that the exit code is zero in XML mode and that
    // errors appear in the XML document. Scripts that test the exit code alone would take a failed
    // run for a successful one, so this sentence should not be shortened away.
    messages["usage_opt_xml"] =
        "Виводити у форматі XML. У цьому режимі код завершення завжди нульовий, а про всі "
        "помилки повідомляється у виводі XML";
    // Describes a difference in timing. With this option the XML output reports the result of the
    // change. Without it, the document announces only the start and the change goes on in the
    // background, so the result has to be asked for with a status query. The quoted command line
    // is meant to be copied and must stay exact.
    messages["usage_opt_no_daemon"] =
        "З --xml виконує зміну на передньому плані та повідомляє її результат. Без цього параметра зміна з --xml триває у фоновому режимі після документа про її початок; стежте за нею командою 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Зробити файл журналу якомога детальнішим";
    messages["usage_opt_truncate_log"] = "Очищати файл журналу під час кожного запуску Vexon Installer";
    messages["usage_opt_separate_log"] =
        "Використовувати новий файл журналу під час кожного запуску Vexon Installer";
    messages["usage_opt_email"] =
        "Адреса електронної пошти, на яку надсилається звіт, коли Vexon Installer завершить "
        "роботу";
    messages["usage_opt_verbose"] = "Зробити повідомлення довідки детальнішим";
    // The output is a list for programs to read and replaces the command's help text, so a user
    // who asks for it will not see the normal help as well.
    messages["usage_opt_completion"] =
        "Вивести машиночитаний перелік опцій замість повідомлення довідки команди";
    // The override descriptions speak to the user in the imperative and name the detected value
    // being replaced. They match usage_override one for one: name, vendor, version, architecture
    // and environment.
    messages["usage_opt_override_os_name"] = "Замістіть виявлену назву операційної системи";
    messages["usage_opt_override_os_vendor"] = "Замістіть виявленого постачальника операційної системи";
    messages["usage_opt_override_os_version"] = "Замістіть виявлену версію операційної системи";
    messages["usage_opt_override_os_arch"] = "Замістіть виявлену архітектуру операційної системи";
    messages["usage_opt_override_env"] =
        "Замістіть виявлене середовище (можливі значення: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Показати назви доступних попередніх налаштувань";
    messages["usage_opt_list_components"] = "Показати доступні компоненти та їхній статус встановлення";
    messages["usage_opt_list_options"] =
        "Показати доступні налаштування встановлення для кожного компонента";
    // The first sentence matters most: the operation is not carried out. The tags then follow in
    // the order install, update, remove, and reordering the verbs without the tags would give each
    // tag the wrong meaning.
    messages["usage_opt_dry_run"] =
        "Не виконувати операцію. Натомість показати пакунки, які буде встановлено, оновлено або "
        "видалено, позначені відповідно [I], [U] та [R]";
    // The quoted 'list' and '--presets' form a working hint: the preset names accepted here are
    // the ones that command prints. The next two entries adjust the chosen preset by adding
    // components to it or leaving some out.
    messages["usage_opt_install_preset"] =
        "Встановити наперед визначений набір компонентів. Щоб переглянути доступні попередні "
        "налаштування, використовуйте команду 'list' з опцією '--presets'";
    messages["usage_opt_install_with"] = "Додати компоненти до вибраних попередніх налаштувань";
    messages["usage_opt_install_without"] = "Вилучити компоненти з вибраних попередніх налаштувань";
    messages["usage_opt_install_components"] = "Встановити вказані компоненти";
    messages["usage_opt_install_options"] =
        "Змінити налаштування компонентів продукту. Щоб переглянути доступні налаштування, "
        "використовуйте команду 'list' з опцією '--options'";
    // The phrase "if possible" limits the promise. Services from other vendors may still be
    // updated, for example when a dependency requires it, so the text must not turn into a
    // guarantee.
    messages["usage_opt_update_panel_only"] =
        "Оновлювати лише пакунки Vexon і, якщо можливо, не оновлювати служби сторонніх "
        "розробників";
    messages["usage_opt_addremove_components"] = "Додати або видалити вказані компоненти";
    // The warning in capitals is part of the option's contract. Ending a run in the middle of a
    // change can leave packages half applied, so the user has to see the risk next to the option
    // and not in a separate message.
    messages["usage_opt_stop_terminate"] =
        "Якнайшвидше завершити запущений Vexon Installer, навіть якщо вже виконується "
        "встановлення, оновлення або модернізація (ПОПЕРЕДЖЕННЯ: це може залишити систему в "
        "неузгодженому стані)";

    // Downloads and progress
    messages["download_file"] = "Завантаження файлу ";
    // The first %s is the part done and the second the total. With "3 MB" and "10 MB" it gives "(3
    // MB з 10 MB) ". Plain %s is filled by position, so a translation that put the total first
    // would show the two figures swapped.
    messages["download_total_progress"] = "(%s з %s) ";
    // Begins with a space because it is attached to text already on the line. The first value is
    // the current repeat and the second the limit, so 2 and 3 read as repeat 2 of 3.
    messages["download_retry_progress"] = " (повторна спроба %s з %s)";
    // Takes two values: what failed or is being retried, then the wait in seconds. Counts in this
    // table use %s as well, never %d, so a number is inserted as text.
    messages["download_retry"] = "%s: Через %s секунд спробує знову...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Перевірка компонентів і продукту виявила щонайменше одну важливу проблему:";
    messages["examine_post_results"] = "Результати перевірки компонентів і продукту:";
    // States the consequence of going on and ends its own line, but asks nothing. The yes or no
    // question has to follow separately, and question_continue holds a general one.
    messages["examine_skip_yesno"] =
        "Якщо ви продовжите встановлення або модернізацію, не вирішивши виявлені проблеми, \n"
        "ваші дані може бути пошкоджено.\n";
    // Both package check messages end in dots and a space and have no line break, which leaves the
    // cursor on the line so that a result can follow there.
    messages["check_system_packages"] = "Перевірка встановлених пакунків... ";
    messages["read_system_packages"] = "Отримання інформації про встановлені пакунки... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer не запущено.";
    messages["status_locked_by_another"] = "Операцію оновлення заблоковано іншим процесом оновлення.";
    messages["status_daemon_launched"] = "Фонову службу Vexon Installer запущено.";
    messages["status_busy"] = "Вже запущено інший екземпляр Vexon Installer.";
    // Names a fixed command that finishes the interrupted installation. The next entry is the
    // variant for a command known only at run time, inserted in the same quotes. A change to the
    // sentence should be made in both.
    messages["status_installation_cut"] =
        "Останнє встановлення не завершено. Запустіть 'deckwright update', щоб завершити його.";
    messages["status_installation_cut_by"] =
        "Останнє встановлення не завершено. Запустіть '%s', щоб завершити його.";
    // Reports that the present run also completes an earlier interrupted job. The %s holds that
    // earlier job and stands in quotes, which mark where the inserted command begins and ends
    // inside the sentence.
    messages["cut_job_finished_too"] =
        "Попередній запуск було перервано до завершення ('%s'): цей запуск завершує те завдання разом зі своєю зміною.";
    // Three values in fixed order: the interrupted job, what the present source does not offer,
    // and the command that finishes the job as far as this source allows. The order of the
    // sentences follows from this, because moving the last sentence forward would put the command
    // where the job belongs.
    messages["cut_job_unfinishable"] =
        "Останнє встановлення не завершилося, і його завдання ('%s') не можна завершити з цього джерела, яке не пропонує %s. Вкажіть за допомогою --source джерело, яке його пропонує. Виконайте '%s', щоб завершити його, наскільки дозволяє це джерело.";
    // The same message without the final suggestion, so it takes two values and not three. It
    // suits a case where no command can be offered for this source, and the user is left with the
    // advice to name another one.
    messages["cut_job_unfinishable_elsewhere"] =
        "Останнє встановлення не завершилося, і його завдання ('%s') не можна завершити з цього джерела, яке не пропонує %s. Вкажіть за допомогою --source джерело, яке його пропонує.";
    // Takes three values: the record, the reason it cannot be read, and extra text after the last
    // full stop. No space stands before that final %s, so inserted text must bring its own
    // separator. The message also warns that commands which do not name a release and components
    // are refused until the old job is finished, and the command words in brackets are literal.
    messages["cut_record_unreadable"] =
        "Останнє встановлення не завершилося, і запис його завдання (%s) не читається: %s. Завершіть це завдання командою, яка його почала, вказавши випуск і компоненти (install, upgrade, add або remove); доти команду, яка їх не вказує, буде відхилено.%s";
    // Gives evidence from the package database: first the incomplete packages, then the installed
    // releases. Both are lists already joined into text when they are inserted.
    messages["cut_record_found"] =
        "База пакетів показує незавершені пакети: %s; встановлені випуски: %s.";
    // The condition at the end is essential. The command is a guess based on evidence, so the text
    // asks the user to run it only if it matches the job that was interrupted.
    messages["cut_record_likely"] =
        "Виконайте '%s', щоб завершити його, якщо це було те завдання.";
    // This and the next two texts describe a stop request at different moments. Here the request
    // is pending and the package stage with its post-install actions will be completed first.
    // stop_was_held reports the delay afterwards, and stop_after_changes says that the changes
    // were applied before the stop took effect. The tenses are what tell them apart.
    messages["stop_held"] =
        "Запитано зупинку: спочатку завершаться етап пакетів і дії після встановлення";
    messages["stop_was_held"] =
        "Під час етапу пакетів було запитано зупинку; її відкладено до завершення дій після встановлення.";
    messages["stop_after_changes"] =
        "Зміни застосовано; зупинка набула чинності після них.";
    // The error_sys texts grade the state the system was left in, from some packages missing,
    // through a doubt about running services, to software that may not work. The last two cover
    // the opposite case, where nothing or only the bootstrapper was changed. The error_rep texts
    // speak about trying again and the error_supp texts about finding a solution.
    messages["error_sys_stable"] = "Не всі пакунки було встановлено.";
    messages["error_sys_unsure"] =
        "Попередження! Не всі пакунки було встановлено. \n"
        "Перевірте, чи працюють служби вашої системи.";
    messages["error_sys_broken"] = "Увага! Ваше програмне забезпечення може не працювати.";
    messages["error_sys_unchanged"] = "Жоден пакет не було змінено.";
    // The %s sits in brackets after the word for the bootstrapper and identifies what was
    // installed. The second half assures the user that the other packages are untouched, which is
    // the difference from error_sys_unchanged.
    messages["error_sys_only_bootstrapper"] =
        "Встановлено лише завантажувач (%s); інші пакети не змінено.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Спробуйте встановити пакунки пізніше.";
    messages["error_supp_none"] = "Усуньте цю проблему та спробуйте встановити пакунки знову.";
    // Combines the two neighbouring texts: the advice to fix the problem and retry from
    // error_supp_none, and the pointer to the support site from error_supp_need. A changed support
    // address has to be updated in this entry and in error_supp_need.
    messages["error_supp_maybe"] =
        "Усуньте цю проблему та спробуйте встановити пакунки знову. Рішення можна пошукати на "
        "https://support.example.com/vexon/.";
    messages["error_supp_need"] = "Рішення можна пошукати на https://support.example.com/vexon/.";

    // Console wizard
    messages["wizard_current_settings"] = "Поточні налаштування:";
    // The answers are the Latin letters Y and N although the words they stand for are Ukrainian.
    // Translating the letters would tell the user to type something other than the program's own
    // key.
    messages["yesno_retry"] = "Впишіть Y для «так» та N для «ні»";
    messages["message_press_enter"] = "(натисніть Enter, щоб продовжити)";
    messages["components_allready_installed"] =
        "У вас вже встановлено найновішу версію продукту(ів) та всі вибрані компоненти. "
        "Встановлення не буде продовжено.";
    // Four values in order: the product, its newer version, and the two arguments that complete
    // the upgrade command. The last pair follows the product and version form shown in
    // usage_cmd_upgrade_tail. The text rests on the difference between the two commands: update
    // stays within the installed version, while upgrade moves to a new one.
    messages["update_newer_release_offered"] =
        "Доступна новіша версія продукту '%s': %s. Команда 'update' працює в межах встановленої "
        "версії; щоб перейти на нову версію, виконайте команду 'upgrade': upgrade %s %s";
    messages["wizard_legend_header"] = "Доступні дії:";
    // The letter in brackets is the key to press and the rest is its explanation. Cyrillic letters
    // such as А and В look like Latin A and B but are different characters, so a retyped letter
    // can look right and still not match the input.
    messages["wizard_legend_f_forward"] = "(F) Перейти вперед";
    messages["wizard_legend_b_back"] = "(B) Перейти назад";
    messages["wizard_legend_q_quit"] = "(Q) Скасувати встановлення";
    // S has two meanings in this legend, advanced settings here and the package list in
    // wizard_legend_s_show_packages. The letter therefore says nothing without the page it is
    // shown on, and one page cannot sensibly offer both.
    messages["wizard_legend_s_advanced_settings"] = "(S) Показати розширені налаштування";
    messages["wizard_legend_a_select_all"] = "(A) Вибрати все";
    messages["wizard_legend_d_deselect_all"] = "(D) Зняти вибір «Все»";
    // Three legend texts share F: plain forward, forward with all parameters, and forward skipping
    // them. They describe the same key under different conditions, so a page should show one of
    // them at a time.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Перейти вперед і вказати параметри для всіх компонентів";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Перейти вперед і пропустити параметри";
    // Differs from the F variant in scope: U asks just for parameters that have no value yet,
    // while F with parameters goes through those of all components.
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Перейти вперед і вказати лише невизначені параметри";
    messages["wizard_legend_r_redefine_params_all"] = "(R) Перевизначити параметри всіх компонентів";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Перевизначити щойно введені значення";
    messages["wizard_legend_s_show_packages"] = "(S) Показати перелік пакунків";
    messages["wizard_legend_v_view_page"] = "(V) Показати всю сторінку";
    // The retry texts are shown in answer to unusable input and differ in what they accept: a
    // letter from the legend, a number or a letter, or a number from the list. They match the
    // three wizard_prompt texts near the end of the table, which ask the question the first time.
    messages["wizard_prompt_action_retry"] = "Введіть один із символів легенди вище";
    messages["wizard_prompt_action_or_number_retry"] =
        "Введіть номер або символ дії з легенди вище";
    messages["wizard_prompt_number_retry"] = "Введіть номер зі списку вище, щоб вибрати елемент";
    messages["hello_page_hdr"] =
        "Майстер встановлення та модернізації Vexon проведе вас через процес встановлення або "
        "модернізації.";
    messages["hello_page_body"] =
        "------ IMPORTANT ------ \n"
        "\n"
        "* Нові встановлення продуктів слід виконувати лише на чистих серверах. \n"
        "\n"
        "* Обов'язково створіть резервну копію своїх даних перед модернізацією Vexon. \n"
        "\n"
        "* Використовуючи цього Майстра, ви погоджуєтеся з умовами, викладеними на \n"
        "https://www.example.com/vexon/terms/, та з умовами ліцензійної угоди кінцевого \n"
        "користувача Trelmax.\n";
    // The source and target lines begin with a space for indentation and end with one to separate
    // the value that follows. The proxy texts below use the same indentation, so that the settings
    // line up under their heading.
    messages["source_product_source"] = " Встановлювати продукти з: ";
    messages["source_target_dir"] = " Зберігати завантажені файли в: ";
    messages["proxy_no_proxy"] = " Не використовувати проксі.";
    // Alternative to proxy_no_proxy. The bracketed hint gives the format of the value that
    // follows, so a host named "gate" with port 3128 would be shown as "gate:3128". The next two
    // entries are again a pair, without and with a user name.
    messages["proxy_proxy_host"] = " Використовувати проксі (хост:порт) ";
    messages["proxy_no_auth"] = " Не використовувати аутентифікацію на проксі";
    messages["proxy_auth"] = " Аутентифікація на проксі як користувач ";
    messages["settings_download_retries"] = " Найбільша кількість повторних спроб завантаження: ";
    // A table in three parts divided by vertical bars: option, configuration file line and
    // meaning. The file key is the option without its leading dashes, in capitals, with inner
    // dashes turned into underscores, so --download-retry-count becomes DOWNLOAD_RETRY_COUNT. A
    // new setting needs both spellings here. The closing paragraph says that changes need a
    // restart of the installer.
    messages["settings_page_body"] =
        "Ці налаштування (розташування пакунків дистрибутива продукту, місце зберігання \n"
        "завантажених файлів, налаштування проксі, налаштування завантаження) можна задати \n"
        "або аргументами командного рядка, або у файлі конфігурації. \n"
        "\n"
        "Командний рядок | Файл конфігурації | Опис \n"
        "\n"
        "---------------------------------------------------------------- \n"
        "\n"
        "--source <URL або шлях> | SOURCE = <URL або шлях> | джерело встановлення \n"
        "--target <каталог> | TARGET = <каталог> | каталог завантаження \n"
        "--proxy-host <хост> | PROXY_HOST = <хост> | домен або IP проксі \n"
        "--proxy-port <порт> | PROXY_PORT = <порт> | номер порту проксі \n"
        "--proxy-user <користувач> | PROXY_USER = <користувач> | користувач проксі \n"
        "--proxy-password <пароль> | PROXY_PASSWORD = <пароль> | пароль проксі \n"
        "--download-retry-count <кількість> | DOWNLOAD_RETRY_COUNT = <кількість> | повторні спроби \n"
        "\n"
        "Щоб змінити ці налаштування, слід завершити роботу інсталятора та запустити його з \n"
        "новими налаштуваннями. Докладніше про опції командного рядка - запустіть інсталятор з \n"
        "опцією '--help-options'.\n";
    messages["settings_page_cfg"] = "Розташування файлу конфігурації інсталятора: ";
    // Ends with a question for a yes or no answer. The explicit line breaks separate cause,
    // outcome and question, while the first source line break falls inside a sentence and is
    // bridged by a trailing space.
    messages["question_show_settings"] =
        "Причиною може бути проблема з джерелом встановлення, вашим з'єднанням або "
        "налаштуваннями інсталятора. \n"
        "Інсталятор завершує роботу через невиправну помилку. \n"
        "Ви бажаєте переглянути поточні налаштування інсталятора та дізнатися, як їх змінити?";
    messages["releases_page_body"] = "Доступні такі версії продуктів:";
    // The operating system's name goes into %s between escaped quotes, so that a name of several
    // words is still seen as one item. The message is final: it states that the installation will
    // not go on and asks nothing.
    messages["releases_no_avail"] =
        "Встановлення не буде продовжено, оскільки ваша операційна система \n"
        "\"%s\" не підтримується. \n"
        "Повний перелік підтримуваних операційних систем дивіться \n"
        "в примітках до випуска Vexon.\n";
    messages["releases_no_selected"] = "Жодної версії продукту не вибрано.";
    // First half of a sentence that is continued in releases_upgrade_request2, with the product
    // version between them. The space at the end of this part and at the start of the next one
    // keep that value apart from the words on both sides. With "1.2" it reads "У вас версія
    // продукту 1.2 вже встановлена." and the question follows on a new line.
    messages["releases_upgrade_request1"] = "У вас версія продукту ";
    messages["releases_upgrade_request2"] =
        " вже встановлена. \n"
        "Ви бажаєте модернізувати її?";
    messages["insttypes_page_hdr1"] = "Виберіть тип встановлення для %s";
    messages["insttypes_page_body"] = "Типи встановлення продукту:";
    messages["components_page_hdr1"] = "Основний перелік компонентів для ";
    messages["components_page_body1"] = "Показати компоненти продукту:";
    messages["components_page_body2"] = "Виберіть компоненти %s, які ви бажаєте встановити:";
    messages["components_page_body3"] = "Виберіть компоненти, які ви бажаєте встановити:";
    // The number chosen comes first and the total second, so 4 and 12 read as 4 of 12 components
    // chosen. Both are inserted by position and cannot be swapped in the translation.
    messages["components_page_num_selected"] = "вибрано %s з %s компонентів";
    messages["components_page_bottom_toggle_components"] =
        "Введіть номер, щоб увімкнути або вимкнути відповідний компонент.";
    // Used where the list contains groups as well as single components. The mark <+> in the text
    // must be the same one that the list prints next to a group, because it is how the user tells
    // which numbers open a group instead of toggling.
    messages["components_page_bottom_toggle_groups"] =
        "Введіть номер, щоб увімкнути або вимкнути відповідний компонент або показати групу "
        "(позначену <+>).";
    // This text and the next two are infinitive phrases in lower case that continue
    // components_toggle_also or its group variant: "to change this component, it is also necessary
    // to" followed by "install or upgrade these components: ". The colon and space at the end
    // introduce a list. Starting them with a capital or changing the verb form would break the
    // joined sentence.
    messages["components_install_also"] = "встановити або модернізувати такі компоненти: ";
    messages["components_remove_also"] = "видалити такі компоненти: ";
    messages["components_unmark_also"] = "зняти вибір з таких компонентів: ";
    messages["components_atleast_one"] = "Щоб продовжити, виберіть принаймні один компонент.";
    // A refusal, in contrast to the offers above. Some dependent components may not be removed as
    // a side effect, so the user has to remove them first, and their names follow the final colon
    // and space.
    messages["components_deny_implicit_remove"] =
        "Щоб видалити цей компонент або групу компонентів, спершу видаліть компоненти, які не "
        "можна видалити неявно: ";
    // Also a refusal, for a group whose change would break dependencies of the components listed
    // after it. The text components_group_deny_conflict_suggestion goes with it and advises
    // changing the components one at a time.
    messages["components_group_deny_conflict"] =
        "Неможливо змінити стан цих компонентів, оскільки це порушить залежності таких "
        "компонентів: ";
    // The two need_also texts announce further components drawn in by the selection, one for
    // installation and one for removal. They end with a line break, so the list starts on its own
    // line and not after the colon.
    messages["need_also_message"] =
        "Вибрані вами компоненти потребують встановлення пакунків з таких компонентів: \n";
    messages["need_also_remove_message"] =
        "Вибрані вами компоненти потребують видалення пакунків з таких компонентів: \n";
    // Starts with a space and a lower-case noun because a count belongs in front of it. With 5 the
    // line reads "5 компонентів, вибраних для встановлення, ...". The next entry carries its count
    // inside the text as %s instead.
    messages["options_page_body1"] =
        " компонентів, вибраних для встановлення, потребують вказати деякі налаштування.\n";
    messages["options_page_body2"] = "Потрібно вказати параметри %s компонентів.\n";
    messages["options_page_body3"] = "Тепер визначте кожен параметр, який буде запитано.\n";
    messages["options_page_body4"] = "Параметри всіх компонентів вже визначено.\n";
    // Reports one named component as fully defined, whereas options_page_body4 says the same of
    // all of them. The spaces at both ends set it apart from text printed on the same line.
    messages["options_page_body5"] = " Компонент '%s': визначено всі необхідні параметри. ";
    // The first value is the position in the list and the second the component, so 2 and "postfix"
    // give "2) Компонент: postfix".
    messages["options_component_heading"] = "%s) Компонент: %s";
    // The quoted 'q' is the quit key of the common pagers less and more, so it must stay a Latin
    // letter. The user is told about it because the installer regains control once the pager has
    // ended.
    messages["pager_prompt"] =
        "Для навігації використовуйте клавіші зі стрілками, "
        "для повернення до програми встановлення натисніть 'q'";
    messages["options_select_all_IPs"] = "Використовувати всі IP-адреси";
    // The three packages_page texts have the same form, a package count in %s followed by what
    // will happen to those packages: install, upgrade or remove. Each ends its own line, so they
    // can be printed one below the other.
    messages["packages_page_body_install"] =
        "Є %s пакунків, потрібних для правильної роботи продукту, які не знайдено \n"
        "у вашій системі.\n";
    messages["packages_page_body_upgrade"] =
        "Є %s пакунків, які потрібно модернізувати \n"
        "для встановлення продукту.\n";
    messages["packages_page_body_remove"] = "Є %s встановлених пакунків, які буде видалено.\n";
    // Both package lines end in a space, and the package being handled is meant to follow.
    // Trimming that space would join its name to the word before it.
    messages["install_remove"] = "Видалення пакунка ";
    messages["install_install_package"] = "Встановлення пакунка ";
    messages["install_ok"] = "Зміни застосовано.";
    // Asks whether to install a build that was published while this run was working.
    // new_build_avail mentions a new build too, but as a warning without a question.
    messages["install_again"] =
        "Примітка: Поки Vexon Installer встановлював пакунки, було випущено нову збірку "
        "продукту. \n"
        "Ви бажаєте встановити її?";

    // Messages of a run
    messages["err_send_mail"] =
        "Попередження: Не вдалося надіслати звіт про встановлення електронною поштою.";
    // The file name follows the trailing space. err_chk_md5 is built the same way, while most
    // messages with a value in the middle use %s.
    messages["err_read_prodsinfo"] = "Не вдалося прочитати інформацію про продукти з файлу ";
    messages["err_set_proxyvar"] = "Попередження: Не вдалося задати змінну середовища http_proxy.";
    messages["installing_pkglist"] = "Встановлення таких пакунків:";
    messages["err_no_librpm"] = "Помилка: Неможливо встановити пакунки RPM без librpm.";
    // The %s receives the option as typed, and the quotes keep its dashes visibly part of the
    // name. Being a warning, it tells the user that the option is ignored and not that the run has
    // failed.
    messages["warn_deprecated_option"] =
        "ПОПЕРЕДЖЕННЯ: Опція командного рядка '%s' не рекомендована і буде проігнорована.";
    messages["err_chk_md5"] = "Не вдалося обчислити контрольну суму файлу ";
    messages["new_build_avail"] = "Попередження: На сервері доступна нова збірка продукту.";
    messages["err_no_pagers"] = "Попередження: Не знайдено ні утиліти 'less', ні 'more'.";
    // Introduces a list of components added because the chosen ones depend on them. Its
    // counterpart below names two reasons for removal: a conflict with something being installed,
    // or a dependency on something being removed. Both reasons are needed to explain an entry that
    // the user did not touch.
    messages["added_comps_by_deps"] =
        "Такі компоненти буде встановлено, оскільки їх потребують вибрані вами компоненти:";
    messages["removed_comps_by_deps"] =
        "Такі компоненти буде видалено, оскільки вони конфліктують з компонентами, які ви "
        "вибрали для встановлення, або потребують компонентів, які ви вибрали для видалення:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Не знайдено відповідних рішень \n"
        "для залежності \"%s\".\n";
    // The order is package, wanted version, installed version. For "postfix" with 3.1 wanted and
    // 3.4 installed, the text says that it cannot be lowered to 3.1 because 3.4 is present.
    // Swapping the last two values would turn the explanation around.
    messages["err_pkg_downgrade"] =
        "Неможливо понизити версію пакунка '%s' до %s: \n"
        "зараз встановлено версію %s.";
    // The main clause of a sentence whose reason is given by one of the next two entries, a shared
    // file or a declared conflict. This part has no closing punctuation and the reasons have no
    // leading space, so whatever joins them must supply the separator.
    messages["err_pkg_clash"] = "Пакунки \"%s\" та \"%s\" не можна встановити одночасно";
    messages["err_pkg_fileconfl"] = "через конфлікт з файлом \"%s\"";
    messages["err_pkg_depconfl"] = "оскільки \"%s\" конфліктує з \"%s\".";
    // Heads a list that explains why a package was chosen. The lines below it come from
    // pkg_select_depend, which names the dependency first and the package it comes from second,
    // indented by one space.
    messages["pkg_select_reason"] = "Пакунок \"%s\" вибрано через такі залежності:";
    messages["pkg_select_depend"] = " \"%s\" з \"%s\"";
    // The word for "may have been" is deliberate in meaning: the report lists possible causes and
    // not a proven one. deps_long_report closes such a report by sending the user to the log file,
    // whose path stands alone on its line so it is easy to copy.
    messages["deps_report_head"] = "Причиною невдалого встановлення могло бути таке:";
    messages["deps_long_report"] =
        "Виникли також інші проблеми. Докладніше дивіться у файлі журналу: \n"
        "%s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Попередження: У переліку джерел APT знайдено джерела CD/DVD. \n"
        "Через це Vexon Installer може зависнути, коли APT спробує встановити щось з CD/DVD.";
    messages["retype_password"] = "Введіть пароль ще раз: ";
    messages["user_canceled"] = "Скасовано користувачем";
    // The address is inserted into the middle of the sentence. The lines with breaks before and
    // after it set the notice apart from the other console output.
    messages["goto_webinterface_url"] =
        " \n"
        "Веб-інтерфейс вже запущено. \n"
        "Відвідайте %s у своєму оглядачі. \n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer закрито, оскільки він довго був неактивним.";
    messages["ask_customer_feedback"] =
        "Ви бажаєте допомогти Vexon створювати кращі продукти, надсилаючи інформацію \n"
        "про проблеми, що виникають, зокрема проблеми встановлення та модернізації?";
    messages["press_enter_to_exit"] = "Натисніть ENTER, щоб вийти...";
    // The %s names what is to be removed, and the same value fits the title in the next entry.
    // Declined nouns are a risk here: the inserted name stays in its basic form, so the words
    // around it must read well with that form.
    messages["confirm_uninstallation"] = "Ви впевнені, що бажаєте видалити %s?";
    messages["confirm_uninstallation_title"] = "Видалення %s";
    // Three values: the product with its present version, the highest version it can be moved to
    // directly, and the address of the article on going further. The text describes an upgrade in
    // steps, so the limit in the middle must not be presented as the newest version.
    messages["upgrade_from_not_supported_versions"] =
        "%s можна модернізувати лише до %s або раніших версій. Щоб модернізувати до найновішої "
        "версії, прочитайте таку статтю: %s";
    messages["os_win2003_not_supported"] =
        "Vexon більше не підтримує Windows Server 2003. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The Windows Server texts from here on come in pairs. The variant for an installed product
    // adds a pointer to the migration guide, since there is something to move, and the other stops
    // at the lifecycle policy. A change to the common part has to be repeated in both variants for
    // each of the four system versions.
    messages["os_win2008_not_supported_product_installed"] =
        "Vexon більше не підтримує Windows Server 2008. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/). Дивіться посібник з міграції "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Vexon більше не підтримує Windows Server 2008. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Vexon більше не підтримує Windows Server 2008 R2. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/). Дивіться посібник з міграції "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Vexon більше не підтримує Windows Server 2008 R2. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Vexon більше не підтримує Windows Server 2012. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/). Дивіться посібник з міграції "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Vexon більше не підтримує Windows Server 2012. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Vexon більше не підтримує Windows Server 2012 R2. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/). Дивіться посібник з міграції "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Vexon більше не підтримує Windows Server 2012 R2. Радимо використовувати новіші версії "
        "операційної системи відповідно до нашої політики життєвого циклу "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The wording is the same as status_not_locked, but it answers a stop command and not a status
    // query. Keeping two keys lets either answer change without affecting the other.
    messages["stop_already_stopped"] = "Vexon Installer не запущено.";
    // Confirms that the request was delivered, not that the program has ended. The stop_held text
    // shows that a stop may wait for a package stage to finish, so the two statements must not be
    // mixed up.
    messages["stop_sent"] = "Vexon Installer отримав запит на завершення роботи.";

    // Further texts
    messages["download_completed"] = "завершено.";
    // The two neighbouring download texts differ in grammar: the bare participle can close a
    // progress line, and this one is the end of a sentence with the file as its subject. They are
    // not interchangeable.
    messages["download_done"] = "було завершено.";
    messages["download_all_done"] = "Усі файли завантажено.";
    // The progress_stage texts are short names of stages without closing punctuation or dots. The
    // process and checking texts further on are lines of their own and do carry it.
    messages["progress_stage_init"] = "Vexon Installer запущено";
    messages["progress_stage_prep"] = "Підготовка системи";
    messages["progress_stage_resolv"] = "Розв'язання залежностей пакунків";
    messages["progress_stage_download"] = "Завантаження пакунків";
    messages["process_apt_get_update"] = "Синхронізація індексних файлів пакунків Debian APT...";
    messages["question_continue"] = "Ви бажаєте продовжити?";
    // The two check titles name the same kind of examination before and after the installation.
    // The word for "before" or "after" is the single difference, so it is the part to watch when
    // editing.
    messages["examine_presetup"] = "Перевірка системи перед встановленням";
    messages["examine_postsetup"] = "Перевірка системи після встановлення";
    messages["examine_perform"] = "Запуск перевірок компонентів і продукту...";
    messages["releases_reporter_no_updates"] =
        "Оновлень немає. У вас актуальні версії встановлених компонентів.";
    messages["releases_reporter_list_empty"] = "Немає відповідних версій продуктів.";
    // The first form of the three prompts, without punctuation at the end. Each has a longer retry
    // text earlier in the table that explains what the legend or list accepts.
    messages["wizard_prompt_action"] = "Виберіть дію";
    messages["wizard_prompt_action_or_number"] = "Виберіть дію або номер";
    messages["wizard_prompt_number"] = "Виберіть номер";
    // The source names are lower-case noun phrases, not sentences, so they can stand after a label
    // such as source_product_source. A capital letter or a full stop would look out of place
    // there.
    messages["source_from_vexon"] = "офіційний сервер оновлень Vexon";
    messages["source_from_network"] = "інший веб-сайт";
    messages["source_from_local"] = "локальний носій";
    messages["settings_page_hdr"] = "Розширені налаштування";
    messages["releases_page_hdr"] = "Виберіть продукти для встановлення та їхні версії";
    messages["insttypes_page_hdr"] = "Виберіть тип встановлення";
    messages["components_page_hdr"] = "Основний перелік компонентів";
    // First part of a sentence completed by components_install_also, components_remove_also or
    // components_unmark_also. It ends without punctuation or a space, so the separator is added
    // when the parts are joined. The question in components_install_remove_them closes the
    // exchange.
    messages["components_toggle_also"] = "Щоб змінити стан цього компонента, потрібно також";
    messages["components_group_toggle_also"] = "Щоб змінити стан цих компонентів, потрібно також";
    messages["components_install_remove_them"] = "Ви бажаєте це зробити?";
    messages["components_group_deny_conflict_suggestion"] =
        "Натомість спробуйте змінювати компоненти по одному.";
    messages["options_page_hdr"] = "Визначення параметрів компонентів";
    messages["packages_page_hdr"] = "Підготовка вашої системи до встановлення продукту";
    messages["packages_no_reqpackages"] = "Не потрібно встановлювати жодних пакунків.";
    messages["install_start"] = "Застосування змін до системи";
    messages["checking_comps_status"] = "Пошук встановлених компонентів продукту.";
    messages["checking_deps"] = "Перевірка, чи розв'язано залежності пакунків.";
    messages["installling_pkgs"] = "Встановлення пакунків";
    messages["searching_need_pkgs"] = "Пошук потрібних пакунків.";
    messages["cancel_uninstallation"] = "Скасувати видалення";
    messages["download_ext_catalog_feed"] = "Завантаження стрічки каталогу розширень...";
    messages["comps_no_options"] = "Жоден з компонентів не має налаштувань встановлення.";
    // The %s is the process that holds the lock. The user gets two ways out: wait, with a status
    // query to see what the process is doing, or stop it with the quoted command. Both commands
    // are meant to be copied exactly.
    messages["status_locked_holder"] =
        "Блокування утримує процес %s. Дочекайтеся його завершення ('deckwright --query-status' показує, що він робить) або виконайте 'deckwright stop', щоб зупинити його.";
    // Variant for a lock held by the web wizard while it installs nothing. Waiting is not
    // suggested here, because an idle wizard has no job that would come to an end. The user is
    // told to finish or leave it in the browser, or to close it by command.
    messages["status_locked_holder_web"] =
        "Блокування утримує веб-майстер (процес %s), який зараз нічого не встановлює. Завершіть його або вийдіть із нього в браузері чи виконайте 'deckwright stop', щоб закрити його.";
    // Lets the user compare the certificate's SHA-256 fingerprint with the one the browser shows
    // before accepting the connection. The two leading spaces indent it and it ends its own line,
    // so the value stays easy to read and copy.
    messages["webinterface_certificate_fingerprint"] =
        "  Відбиток SHA-256 сертифіката веб-інтерфейсу: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon не можна встановити на Windows для персональних комп'ютерів. Завантажте та "
        "запустіть Vexon Installer на фізичному або віртуальному сервері з підтримуваною "
        "операційною системою Windows Server. Перелік підтримуваних операційних систем Windows "
        "Server наведено в політиці життєвого циклу Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Додати/видалити компоненти";
    messages["releases_install_latest_update"] = "Встановити останнє доступне оновлення";
    messages["usage_opt_list_sources"] = "Показати налаштування системного менеджера пакетів";
    // Two feeds appear in order: the one in the old format first and the one used in its place
    // second. If the values were reversed, the text would name the replacement as outdated.
    messages["old_format_api_ext_catalog_feed"] =
        "Стрічка каталогу розширень %s має старий формат, замість нього буде використано новий "
        "формат %s";
    // Subject and body come in matching pairs for success and errors, and the same place name is
    // inserted into both. The two halves of a mail must be taken from the same pair, or the
    // subject would contradict the body.
    messages["email_notification_subject_ok"] = "Панель на %s успішно оновлено";
    messages["email_notification_subject_err"] = "Під час оновлення панелі на %s сталися помилки";
    // Both bodies say that the log file is attached, so a mail sent with either text has to carry
    // it.
    messages["email_notification_body_ok"] =
        "Панель на %s успішно оновлено. Файл журналу додано у вкладенні.";
    messages["email_notification_body_err"] =
        "Під час оновлення панелі на %s сталися помилки. Файл журналу додано у вкладенні.";
    messages["downloading_pkgs"] = "Завантаження файлів пакетів";
    // The four status labels end in a space and the value or detail follows on the same line. The
    // first two tell how a run ended, and the other two separate overall progress from the current
    // step.
    messages["status_label_failed"] = "Збій Deckwright: ";
    messages["status_label_finished"] = "Deckwright завершив роботу. ";
    messages["status_label_overall"] = "Загальний хід виконання: ";
    messages["status_label_step"] = "Поточний крок: ";
}
