/*
 * Fills a message table owned by the caller with the texts of one language, each stored under the
 * key by which it can be looked up. The function only assigns: it formats nothing and reads
 * nothing back, so the order of the assignments matters only if a key is repeated. What has to be
 * kept lies in the texts themselves. Some are whole pages with their own line breaks, some are
 * fragments whose edge spaces or missing capitals fit them to a neighbouring value or text, and
 * some hold marks, %s taken in order or numbered ones such as %1%. A rewording has to keep the
 * number and meaning of the marks, the edge spaces and the closing newline.
 */
#include "messages/MessageSets.h"

// Russian console messages: the program's name, the help pages, progress,
// status and report lines, the console wizard. Option names, command words,
// the legends' action letters and the configuration keys stay as in English.
void fill_console_messages_ru_RU(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Установщик Vexon";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Использование: installer [ОПЦИИ]\n"
        "\n"
        "Запустите установщик Vexon без опций, чтобы работать с ним как с интерактивным\n"
        "помощником.\n"
        "\n";
    // The adjacent literals merge into one string, so each line break on the page comes from an
    // explicit \n. Option names are indented by 4 characters and descriptions start after 25:
    // "--target <папка>" is 16 characters long, so 4 + 16 + 5 spaces gives 25. Count characters,
    // not bytes, because a Cyrillic letter takes two bytes in UTF-8. The section ends with an
    // empty line, as the other option sections do, so sections can be printed one after another
    // without a separator.
    messages["usage_download"] =
        " Опции скачивания:\n"
        "\n"
        "    --source <URL или абсолютный путь>\n"
        "                         Источник для установки: URL зеркала пакетов продукта\n"
        "                         или абсолютный путь к локальной папке с его копией\n"
        "                         (папке с файлом products.inf3 верхнего уровня).\n"
        "                         Примеры:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <папка>     Папка, в которой хранятся скачанные файлы. По\n"
        "                         умолчанию - папка quindarel в вашей домашней папке.\n"
        "\n"
        "    --download-retry-count <число>\n"
        "                         Сколько раз повторяется неудачное скачивание (по\n"
        "                         умолчанию 3).\n"
        "\n";
    // The port default 3128 is plain text here and is not taken from a constant, so a changed
    // default has to be edited by hand. The four proxy options appear again in settings_page_body,
    // paired with their configuration keys, and have short descriptions in the usage_opt_proxy_
    // entries.
    messages["usage_proxy"] =
        " Опции прокси-сервера:\n"
        "\n"
        "    --proxy-host <host>  Доменное имя или IP-адрес прокси-сервера, через\n"
        "                         который скачиваются файлы.\n"
        "\n"
        "    --proxy-port <port>  Номер порта прокси-сервера (по умолчанию 3128).\n"
        "\n"
        "    --proxy-user <user>  Имя пользователя для аутентификации на прокси-сервере.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         Пароль для аутентификации на прокси-сервере.\n"
        "\n";
    // This section states an order rule for the command line: --select-product-id has to come
    // before the --select-release- options, because it names the product that the options after it
    // apply to. The tier words (stable, testing, release, current) are values the user types, so
    // they stay in English and are joined by commas without spaces, as in stable,testing.
    messages["usage_selectors"] =
        " Опции выбора продукта и его версии:\n"
        "\n"
        "    --select-product-id <код продукта>\n"
        "                         Выбирает продукт, к которому относятся последующие\n"
        "                         опции. Порядок опций важен: эта опция должна\n"
        "                         стоять перед --select-release-id,\n"
        "                         --select-release-latest и --select-release-current.\n"
        "\n"
        "    --select-release-id <код выпуска>\n"
        "                         Выбирает выпуск продукта с указанным кодом.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Выбирает последний доступный выпуск продукта.\n"
        "\n"
        "    --select-release-current\n"
        "                         Выбирает установленный выпуск продукта.\n"
        "\n"
        "    --tier <уровни>      Показывает только выпуски указанных уровней. Несколько\n"
        "                         уровней разделяются запятыми, например:\n"
        "                         stable,testing. По умолчанию показываются только\n"
        "                         последние версии уровней stable,release,current и\n"
        "                         установленная версия.\n"
        "\n"
        "    --all-versions       Показывает все версии продуктов независимо от их\n"
        "                         уровня.\n"
        "\n";
    // The part in angle brackets after --set-option shows the exact shape of the argument, a name
    // and a value joined by an equals sign with no spaces. The first entry sends the reader to
    // --show-installation-types, which is described in usage_list, so renaming that option affects
    // both texts.
    messages["usage_install"] =
        " Опции установки продукта и компонентов:\n"
        "\n"
        "    --installation-type <тип установки>\n"
        "                         Устанавливает выбранный выпуск с указанным типом\n"
        "                         установки (предварительно определенным набором\n"
        "                         компонентов). Список типов выводит опция\n"
        "                         --show-installation-types.\n"
        "\n"
        "    --install-component <код компонента>\n"
        "                         Устанавливает указанный компонент. Чтобы установить\n"
        "                         несколько компонентов, повторите опцию.\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         Задает указанное значение настройки компонента\n"
        "                         выбранного продукта.\n"
        "\n";
    // "--remove-everything" is 19 characters long, the longest that fits beside its description: 4
    // + 19 leaves two spaces before the description column at 25. "--remove-component <код
    // компонента>" is longer, so its description starts on the next line, indented by 25 spaces.
    messages["usage_remove"] =
        " Опции удаления продукта и компонентов:\n"
        "\n"
        "    --remove-component <код компонента>\n"
        "                         Удаляет указанный компонент. Чтобы удалить несколько\n"
        "                         компонентов, повторите опцию.\n"
        "\n"
        "    --remove-everything  Удаляет выбранный продукт со всеми его компонентами.\n"
        "\n";
    // The wording separates two operations that Russian easily merges: "обновляет компоненты" is
    // an update within the installed release, while "обновляет их версию" is a move to another
    // release. The command help below keeps the same distinction between update and upgrade.
    messages["usage_upgrade"] =
        " Опции обновления продукта:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Обновляет установленные компоненты выбранного\n"
        "                         продукта или обновляет их версию до выбранного\n"
        "                         выпуска.\n"
        "\n";
    // This covers the checks of components and product that run before an installation. The
    // command interface describes its own switch for the environment and product state checks in
    // usage_opt_skip_examine.
    messages["usage_no_warn"] =
        " Опции отключения предупреждений:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Не выполняет проверки компонентов и продукта перед\n"
        "                         установкой.\n"
        "\n";
    // The marks [I], [U] and [R] stand for installed, upgraded and removed packages, in the order
    // the sentence lists them. The word "соответственно" ties letters to verbs by position, so
    // reordering one list without the other would swap the meanings. usage_opt_dry_run carries the
    // same sentence pattern and has to agree. The section also states a dependency: --show-options
    // is meant only together with --show-components or --show-upgradable-components.
    messages["usage_list"] =
        " Опции вывода объектов, доступных в источнике для установки:\n"
        "\n"
        "    --show-releases      Показывает последние выпуски продуктов, доступные для\n"
        "                         установки.\n"
        "\n"
        "    --show-all-releases  Показывает все продукты и их выпуски в источнике для\n"
        "                         установки.\n"
        "\n"
        "    --show-os-list       Показывает операционные системы, которые поддерживает\n"
        "                         выбранный выпуск.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Показывает типы установки выбранного выпуска.\n"
        "\n"
        "    --show-components    Показывает компоненты выбранного выпуска и их\n"
        "                         состояние.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Показывает установленные компоненты, которые можно\n"
        "                         обновить.\n"
        "\n"
        "    --show-options       Показывает также настройки каждого компонента.\n"
        "                         Используйте только с --show-components или\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Ничего не устанавливает: показывает пакеты, которые\n"
        "                         были бы установлены, обновлены или удалены, с\n"
        "                         пометками [I], [U] и [R] соответственно.\n"
        "\n";
    // Two rules for scripts are stated here. With --enable-xml-output the exit code is zero even
    // on failure, so a script has to read the XML to learn of errors; usage_opt_xml repeats this.
    // Without XML output, --query-status answers through the exit code: 0 means not busy, 1 means
    // running and busy. The digits are part of the documented interface and must not change with
    // the wording.
    messages["usage_automation"] =
        " Опции взаимодействия с другими программами и автоматизации обновлений:\n"
        "\n"
        "    --enable-xml-output  Выводит результаты и ошибки в формате XML. В этом\n"
        "                         режиме код возврата всегда равен нулю: об ошибках\n"
        "                         сообщается в выводе XML.\n"
        "\n"
        "    --query-status       Сообщает, запущен ли установщик Vexon, кодом возврата\n"
        "                         (0 - не занят, 1 - запущен и занят) или, с опцией\n"
        "                         --enable-xml-output, в формате XML.\n"
        "\n"
        "    --check-updates      Проверяет, есть ли обновления для установленных\n"
        "                         продуктов.\n"
        "\n"
        "    --no-daemon          С опцией --enable-xml-output выполняет установку на\n"
        "                         переднем плане, а не в фоновом режиме.\n"
        "\n";
    messages["usage_web"] =
        " Опции веб-интерфейса:\n"
        "\n"
        "    --web-interface      Запускает веб-помощник установки.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         Файл с SSL-сертификатом и его закрытым ключом для\n"
        "                         защиты соединений с веб-помощником.\n"
        "\n"
        "    --without-ssl        Открывает веб-помощник по обычному протоколу HTTP, без\n"
        "                         шифрования. Переданные ему пароли при этом могут\n"
        "                         быть перехвачены.\n"
        "\n";
    // Each of the five options here has a counterpart among the usage_opt_override_ entries of the
    // command interface. The values 'dedicated' and 'vb' are literals the user types, so they stay
    // untranslated and must match the pair given in usage_opt_override_env.
    messages["usage_override"] =
        " Опции переопределения обнаруженного окружения операционной системы:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Использует указанное имя операционной системы вместо\n"
        "                         обнаруженного.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Использует указанного производителя операционной\n"
        "                         системы вместо обнаруженного.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Использует указанную версию операционной системы\n"
        "                         вместо обнаруженной.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Использует указанную архитектуру вместо\n"
        "                         обнаруженной.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Использует указанное окружение вместо обнаруженного:\n"
        "                         'dedicated' или 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Опции интерактивного консольного интерфейса:\n"
        "\n"
        "    --no-clear           Не очищает экран между страницами консольного\n"
        "                         помощника.\n"
        "\n";
    // Both entries state that the choice lasts for later operations too, not just for the current
    // run. A shortened translation that drops this sentence would make the options look like
    // settings for a single run.
    messages["usage_feedback"] =
        " Опции обратной связи:\n"
        "\n"
        "    --enable-feedback    Разрешает установщику Vexon отправлять компании Vexon\n"
        "                         отчеты о проблемах установки и обновления. Выбор\n"
        "                         действует для всех последующих операций.\n"
        "\n"
        "    --disable-feedback   Запрещает установщику Vexon отправлять отчеты о\n"
        "                         проблемах. Выбор действует для всех последующих\n"
        "                         операций.\n"
        "\n";
    // --truncate-log and --separate-log differ in what happens to earlier output: the first
    // empties the log file at each start, the second creates another file at each start. The same
    // contrast is kept in usage_opt_truncate_log and usage_opt_separate_log.
    messages["usage_logging"] =
        " Опции ведения журнала:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Отправляет журнал на указанный адрес электронной\n"
        "                         почты после завершения работы установщика Vexon.\n"
        "\n"
        "    --truncate-log       Очищает файл журнала при каждом запуске установщика\n"
        "                         Vexon.\n"
        "\n"
        "    --separate-log       Создает новый файл журнала при каждом запуске\n"
        "                         установщика Vexon.\n"
        "\n"
        "    --debug              Записывает в журнал подробную отладочную информацию.\n"
        "\n";
    // Two help views are told apart here: --usage and --help show the commands of the command
    // interface, while --help-options shows the page this section belongs to. usage_end and the
    // last line of usage_commands point from one view to the other, so the three texts have to
    // agree.
    messages["usage_help"] =
        " Опции получения информации об установщике Vexon:\n"
        "\n"
        "    --version            Показывает версию установщика Vexon.\n"
        "\n"
        "    --usage, --help      Показывает команды интерфейса на основе команд.\n"
        "\n"
        "    --help-options       Показывает эту страницу справки.\n"
        "\n";
    // The two options listed here behave differently: the first is accepted and does nothing,
    // while --install-everything still installs all components and merely has a preferred
    // replacement. It therefore does not belong in usage_deprecated, whose options are all
    // skipped. "--install-everything" has 20 characters, which would leave a single space before
    // the description column (4 + 20 = 24), so its description moves to the next line.
    messages["usage_obsolete"] =
        " Устаревшие опции:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Принимается для совместимости; ни на что не влияет.\n"
        "\n"
        "    --install-everything\n"
        "                         Устанавливает все компоненты выбранного выпуска.\n"
        "                         Вместо нее используйте --installation-type.\n"
        "\n";
    // Each entry describes the option's former effect in the past tense and then says that it is
    // accepted and skipped. The past tense carries information: a verb in the present would
    // promise an effect the option no longer has. The verbs are feminine ("Задавала", "Отключала")
    // because they agree with the unspoken noun "опция". warn_deprecated_option is the matching
    // warning text with a place for the option's name.
    messages["usage_deprecated"] =
        " Устаревшие и пропускаемые опции:\n"
        "\n"
        "    --source-type        Задавала тип источника для установки. Принимается и\n"
        "                         пропускается: тип определяется по --source.\n"
        "\n"
        "    --no-space-check     Отключала проверку свободного места на диске.\n"
        "                         Принимается и пропускается.\n"
        "\n"
        "    --add-source         Добавляла еще один источник пакетов. Принимается и\n"
        "                         пропускается.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Выводила типы дополнительных источников пакетов.\n"
        "                         Принимается и пропускается.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Выводила дополнительные источники пакетов.\n"
        "                         Принимается и пропускается.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Разрешала установку пакетов ядра. Принимается и\n"
        "                         пропускается.\n"
        "\n"
        "    --install-system-only\n"
        "                         Устанавливала только пакеты операционной системы.\n"
        "                         Принимается и пропускается.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Запрещала обновление до новых основных выпусков.\n"
        "                         Принимается и пропускается.\n"
        "\n"
        "    --reinstall-patch    Повторно устанавливала последнее исправление.\n"
        "                         Принимается и пропускается.\n"
        "\n"
        "    --repatch            Повторно устанавливала последнее исправление.\n"
        "                         Принимается и пропускается.\n"
        "\n"
        "    --mirror-os          Создавала зеркало выпусков для операционной системы.\n"
        "                         Принимается и пропускается.\n"
        "\n";
    // This closes the option help with one line and, unlike the sections before it, no empty line
    // after it. The quoted command has to stay exactly as it is typed.
    messages["usage_end"] =
        "Сведения об интерфейсе на основе команд см. в выводе 'installer help'.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Использование: installer COMMAND [OPTIONS]\n"
        "\n"
        "Установка, обновление или обновление версии Vexon.\n"
        "Если команда не указана, установщик Vexon запустится в интерактивном режиме.\n"
        "\n"
        "Команды:\n"
        "    list      Показать доступные продукты, выпуски, компоненты или шаблоны\n"
        "    list-all  Показать все продукты и выпуски\n"
        "    install   Установить продукт\n"
        "    update    Обновить установленный продукт\n"
        "    add       Добавить компоненты в установленный продукт\n"
        "    remove    Удалить компоненты из установленного продукта\n"
        "    upgrade   Обновить версию установленного продукта\n"
        "    stop      Остановить уже запущенный установщик Vexon\n"
        "    version   Показать сведения о версии установщика Vexon\n"
        "    help      Показать справку по указанной команде или список всех команд\n"
        "\n"
        "Подробнее о конкретной команде см. в выводе 'installer help КОМАНДА'.\n"
        "Расширенный интерфейс на основе опций см. в выводе 'installer --help-options'.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Использование: installer ";
    // These descriptions, like the ones for the other commands, repeat the wording of the command
    // table in usage_commands, with a final period added. A change to one command's description
    // usually has to be made in both places.
    messages["usage_cmd_version"] = "Показать сведения о версии установщика Vexon.";
    messages["usage_cmd_help"] = "Показать справку по указанной команде или список всех команд.";
    messages["usage_cmd_list_all"] =
        "Показать все продукты и выпуски, доступные в источнике для установки.";
    // The literal is split in the middle of a sentence without a \n, so the text is one line. The
    // space after "или" at the end of the first piece is all that separates the two words; without
    // it they would run together as "илишаблоны".
    messages["usage_cmd_list"] =
        "Показать объекты, доступные для установленной ОС: продукты, выпуски, компоненты или "
        "шаблоны.";
    // The numbered marks mean the same in all the example texts: %1% is the product code, %2% the
    // release version and %3% the release code, as usage_selector spells out. A numbered mark may
    // repeat, so %1% appears four times here while %3% appears once. The last two examples reach a
    // release in two ways, by product code with version and by release code alone, and the note in
    // brackets has to match the marks on the line below it.
    messages["usage_cmd_list_tail"] =
        "Примеры:\n"
        "  Показать доступные продукты:\n"
        "    list\n"
        "  Показать последние доступные выпуски Vexon уровней по умолчанию:\n"
        "    list %1%\n"
        "  Показать все доступные выпуски Vexon:\n"
        "    list %1% all\n"
        "  Показать последний доступный предварительный выпуск Vexon (уровня 'testing'):\n"
        "    list %1% testing\n"
        "  Показать компоненты Vexon %2% (выбор по коду продукта и версии):\n"
        "    list %1% %2% --components\n"
        "  Показать шаблоны установки Vexon %2% (выбор по коду выпуска):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Установить продукт с определенным набором компонентов.";
    // The examples run from no selector at all, through a tier word, to a full selection. "Full",
    // "java" and "horde" are values typed on the command line and stay as they are; only the line
    // above each example is translated. --preset picks the set and --without then takes components
    // out of it, as usage_opt_install_with and usage_opt_install_without describe.
    messages["usage_cmd_install_tail"] =
        "Примеры:\n"
        "  Установить рекомендуемый набор компонентов последнего общедоступного выпуска\n"
        "  Vexon:\n"
        "    install\n"
        "  Установить последний доступный предварительный выпуск Vexon:\n"
        "    install testing\n"
        "  Установить Vexon %2% (выбор по версии):\n"
        "    install %1% %2%\n"
        "  Установить полный набор компонентов Vexon без поддержки Java и почтового\n"
        "  веб-клиента Horde (выбор выпуска по коду):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Обновить версию установленного продукта.";
    // The first two examples lead to the same release by different selectors: %1% with %2% is
    // product code and version, %3% alone is the release code. The third names a tier instead of a
    // version, so it needs only the product code and the word stable.
    messages["usage_cmd_upgrade_tail"] =
        "Примеры:\n"
        "  Обновить до Vexon %2% (выбор по коду продукта и версии):\n"
        "    upgrade %1% %2%\n"
        "  Обновить до Vexon %2% (выбор по коду выпуска):\n"
        "    upgrade %3%\n"
        "  Обновить до последнего доступного стабильного выпуска Vexon:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Обновить установленный продукт.";
    // Only %1% is used here, twice: once as the command's argument and once inside quotes in a
    // sentence. An update stays within the installed release, which is why no version mark appears
    // in these examples, in contrast to the upgrade ones.
    messages["usage_cmd_update_tail"] =
        "Примеры:\n"
        "  Установить последние доступные обновления всех установленных продуктов:\n"
        "    update\n"
        "  Обновить установленный Vexon:\n"
        "    update %1%\n"
        "  Установить только обновления Vexon и по возможности не обновлять другие\n"
        "  службы, которыми управляет Vexon (только для продукта '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Добавить компоненты в установленный продукт.";
    messages["usage_cmd_remove"] = "Удалить компоненты из установленного продукта.";
    // One tail serves both the add and the remove command, as the key says, so the wording must
    // not mention either of them. The capitalised "ПРОДУКТ" is a placeholder and is explained in
    // usage_product under the same spelling.
    messages["usage_cmd_add_remove_tail"] =
        "ПРОДУКТ нужно указать, если установлено больше одного продукта.\n";
    messages["usage_cmd_stop"] = "Остановить уже запущенный установщик Vexon.";
    // This is the text that defines the three numbered marks used in the command examples. The
    // explanations form a column that starts after 20 characters: "уровень выпуска," takes 2 + 16
    // and is followed by two spaces, and the continuation line is indented by 20 spaces to match.
    // The tier line has no mark because 'stable' and 'all' are fixed words.
    messages["usage_selector"] =
        "Каждый ПЕРЕКЛЮЧАТЕЛЬ - одно из следующего:\n"
        "  код продукта,     например '%1%'\n"
        "  уровень выпуска,  например 'stable' (стабильные) или 'all' (все) без фильтра\n"
        "                    по уровню\n"
        "  версия выпуска,   например '%2%'\n"
        "  код выпуска,      например '%3%'\n"
        "\n"
        "Какие переключатели допустимы, можно проверить с помощью команды 'list'.\n";
    // The three example lines are equivalent ways to choose the same two components: repeating the
    // option, separating the names by a space, or separating them by a comma. The comma form has
    // no space after the comma, and a typographical correction there would change the example.
    messages["usage_components"] =
        "Опции, принимающие КОМПОНЕНТЫ, допускают несколько значений.\n"
        "Все следующие примеры использования допустимы:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // Unlike usage_selector, this accepts a product code only, with no tier, version or release
    // code, so %1% is the sole mark.
    messages["usage_product"] =
        "ПРОДУКТ - это селектор кода продукта, например '%1%'.\n"
        "Какие коды продуктов допустимы, можно проверить с помощью команды 'list'.\n";
    // This text has no closing newline although it is a full sentence, unlike the usage_ texts
    // just above it. The pieces join into one long line, with the space before the closing quote
    // separating '--verbose' from "или".
    messages["usage_verbose"] =
        "Чтобы увидеть полный список доступных опций, добавьте в командную строку '--verbose' "
        "или '-v'.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Опции команды";
    // The group titles carry neither a colon nor a newline nor any indentation, so they are bare
    // titles and the layout around them has to come from the code that prints them.
    messages["usage_hdr_general_opts"] = "Общие опции";
    messages["usage_hdr_download_opts"] = "Опции скачивания";
    messages["usage_hdr_proxy_opts"] = "Опции прокси-сервера";
    messages["usage_hdr_skip_opts"] = "Опции отключения отдельных действий";
    messages["usage_hdr_env_opts"] =
        "Опции переопределения обнаруженного окружения операционной системы";
    // The option descriptions from here on are single lines without a final period or a newline,
    // even where they contain more than one sentence. Unlike the sections of the option interface,
    // they hold no column spacing, because the option's name is not part of the text.
    messages["usage_opt_source"] =
        "Источник для установки: URL зеркала или абсолютный путь к папке с файлом products.inf3 "
        "верхнего уровня";
    messages["usage_opt_target"] = "Папка для временного хранения скачанных файлов";
    // This is a maximum of repeated attempts, not of all attempts. With a value of 3 the first
    // download may be followed by three more, four in total. --download-retry-count in
    // usage_download is described in the same sense.
    messages["usage_opt_tries"] = "Максимальное число повторных попыток скачивания";
    messages["usage_opt_ext"] = "URL конечной точки Каталога расширений Vexon";
    messages["usage_opt_proxy_host"] = "Доменное имя или IP-адрес прокси-сервера HTTP(S)";
    messages["usage_opt_proxy_port"] = "Номер порта прокси-сервера";
    messages["usage_opt_proxy_user"] = "Имя пользователя прокси-сервера";
    messages["usage_opt_proxy_pass"] = "Пароль пользователя прокси-сервера";
    // This and the next three entries are phrased in the negative ("Не запускать", "Не
    // проверять"), because giving the option turns an action off. Dropping the "Не" would reverse
    // the meaning.
    messages["usage_opt_skip_examine"] =
        "Не запускать сценарии проверки окружения и состояния продукта";
    messages["usage_opt_skip_gpg"] = "Не проверять подписи GPG пакетов";
    messages["usage_opt_skip_cleanup"] = "Не очищать репозитории пакетов при выходе";
    messages["usage_opt_no_self_upgrade"] =
        "Не разрешать установщику Vexon обновлять или понижать собственную версию";
    messages["usage_opt_help"] = "Показать эту справку";
    // The statement about the exit code repeats the one in usage_automation, and the two have to
    // stay in agreement because scripts can be written against either help page.
    messages["usage_opt_xml"] =
        "Выводить результаты в формате XML. В этом режиме код возврата всегда равен нулю, а все "
        "ошибки выводятся в составе XML";
    messages["usage_opt_debug"] = "Записывать в файл журнала как можно больше подробностей";
    messages["usage_opt_truncate_log"] = "Очищать файл журнала при каждом запуске установщика Vexon";
    messages["usage_opt_separate_log"] =
        "Использовать новый файл журнала при каждом запуске установщика Vexon";
    messages["usage_opt_email"] =
        "Адрес электронной почты, на который отправляется отчет после завершения работы "
        "установщика Vexon";
    messages["usage_opt_verbose"] = "Выводить более подробную справку";
    // The option replaces the normal help output with a list meant to be read by a program, so
    // "вместо справки" is part of its meaning.
    messages["usage_opt_completion"] =
        "Вывести список опций команды в машиночитаемом виде вместо справки";
    messages["usage_opt_override_os_name"] = "Переопределить обнаруженное имя операционной системы";
    messages["usage_opt_override_os_vendor"] =
        "Переопределить обнаруженного производителя операционной системы";
    messages["usage_opt_override_os_version"] =
        "Переопределить обнаруженную версию операционной системы";
    messages["usage_opt_override_os_arch"] =
        "Переопределить обнаруженную архитектуру операционной системы";
    // The quoted values are what the user types and have to match the ones listed in
    // usage_override.
    messages["usage_opt_override_env"] =
        "Переопределить обнаруженное окружение (возможные значения: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Показать имена доступных шаблонов установки";
    messages["usage_opt_list_components"] = "Показать доступные компоненты и их состояние установки";
    messages["usage_opt_list_options"] = "Показать доступные настройки установки каждого компонента";
    // The order of the verbs (installed, updated, removed) fixes the meaning of [I], [U] and [R],
    // since the text links them only by "соответственно". The text also says that nothing is
    // carried out, which is the main point of the option.
    messages["usage_opt_dry_run"] =
        "Не выполнять операцию на самом деле, а показать пакеты, которые будут установлены, "
        "обновлены или удалены, с пометками [I], [U] и [R] соответственно";
    // The text refers to the 'list' command with '--presets', the option that
    // usage_opt_list_presets describes. Renaming that option means editing this entry and the
    // example in usage_cmd_list_tail as well.
    messages["usage_opt_install_preset"] =
        "Установить предварительно определенный набор компонентов. Доступные шаблоны можно "
        "проверить с помощью команды 'list' с опцией '--presets'";
    messages["usage_opt_install_with"] = "Добавить компоненты к выбранному шаблону";
    messages["usage_opt_install_without"] = "Исключить компоненты из выбранного шаблона";
    messages["usage_opt_install_components"] = "Установить указанные компоненты";
    messages["usage_opt_install_options"] =
        "Изменить настройки компонентов продукта. Доступные настройки можно проверить с помощью "
        "команды 'list' с опцией '--options'";
    messages["usage_opt_update_panel_only"] =
        "Обновить только пакеты Vexon и по возможности не обновлять сторонние службы";
    // One description covers both adding and removing, so it names both verbs and leaves it to the
    // command in use to decide which applies.
    messages["usage_opt_addremove_components"] = "Добавить или удалить указанные компоненты";
    // The bracketed warning belongs to the option's meaning: stopping during an installation or
    // update can leave the system inconsistent. It should survive any shortening of the text.
    messages["usage_opt_stop_terminate"] =
        "Как можно скорее завершить работу запущенного установщика Vexon, даже если уже "
        "выполняется установка или обновление (Предупреждение: система может остаться в "
        "несогласованном состоянии)";

    // Downloads and progress
    messages["download_file"] = "Скачивается файл ";
    // The two marks are filled in order, first the current amount and then the total: with 5 and
    // 20 the result is "(5 из 20) ". The trailing space separates it from whatever is printed
    // next.
    messages["download_total_progress"] = "(%s из %s) ";
    // This one starts with a space instead of ending with one, so it can be put after a name. It
    // counts repeats rather than attempts: "(повтор 1 из 3)" is the second try.
    messages["download_retry_progress"] = " (повтор %s из %s)";
    // The first mark takes the reason for the failure and the second the waiting time in seconds.
    // The period after the first mark is part of this text, so a reason that brings its own period
    // would show two.
    messages["download_retry"] = "%s. Повтор через %s с...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Проверка компонентов и продукта обнаружила по крайней мере одну важную проблему:";
    messages["examine_post_results"] = "Результаты проверки компонентов и продукта:";
    // The text warns but does not ask; it holds no question mark despite its key. The closing
    // newline puts whatever follows on a line of its own.
    messages["examine_skip_yesno"] =
        "Если продолжить установку или обновление, не устранив найденные\n"
        "проблемы, ваши данные могут быть повреждены.\n";
    // Both lines end with a space and no newline, which leaves the cursor on the same line so that
    // a short result such as "готово." can follow.
    messages["check_system_packages"] = "Проверка установленных пакетов... ";
    messages["read_system_packages"] = "Получение информации об установленных пакетах... ";

    // Status and error report
    messages["status_not_locked"] = "Установщик Vexon не запущен.";
    // This says that another update process holds the lock. status_locked_holder, filled in near
    // the end, adds which process it is and how to stop it.
    messages["status_locked_by_another"] = "Операция обновления заблокирована другим процессом обновления.";
    messages["status_daemon_launched"] = "Фоновый процесс установщика Vexon запущен.";
    messages["status_busy"] = "Уже запущен другой экземпляр установщика Vexon.";
    // The error_sys_ texts describe what state the system was left in, from packages merely
    // missing, through services to check, to software that may not work, with a separate text for
    // no change at all. The tone rises with the damage, so the openings "Предупреждение" and
    // "Внимание" are not interchangeable.
    messages["error_sys_stable"] = "Установлены не все пакеты.";
    messages["error_sys_unsure"] =
        "Предупреждение: установлены не все пакеты.\n"
        "Пожалуйста, проверьте, работают ли системные службы.";
    messages["error_sys_broken"] = "Внимание! Ваше программное обеспечение может не работать.";
    messages["error_sys_unchanged"] = "Ни один пакет не был изменен.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Пожалуйста, попробуйте установить пакеты позже.";
    messages["error_supp_none"] =
        "Пожалуйста, устраните эту проблему и попробуйте установить пакеты еще раз.";
    // This is error_supp_none, a newline, and error_supp_need put together, word for word. The
    // three are separate literals, so an edit to the advice or to the support address has to be
    // repeated here.
    messages["error_supp_maybe"] =
        "Пожалуйста, устраните эту проблему и попробуйте установить пакеты еще раз.\n"
        "Решение можно найти на сайте https://support.example.com/vexon/.";
    messages["error_supp_need"] = "Решение можно найти на сайте https://support.example.com/vexon/.";

    // Console wizard
    messages["wizard_current_settings"] = "Текущие настройки:";
    // The accepted letters stay Latin; the Russian words in brackets only explain them. Russian
    // letters in place of Y and N would tell the user to type something different from the English
    // keys.
    messages["yesno_retry"] = "Введите Y (\"да\") или N (\"нет\")";
    messages["message_press_enter"] = "(нажмите Enter, чтобы продолжить)";
    messages["components_allready_installed"] =
        "У вас уже установлены последние версии продуктов и все выбранные компоненты. Установка "
        "не будет продолжена.";
    // The four marks are filled strictly from left to right: product, newer version, and then the
    // two arguments of the suggested command, which the upgrade examples show as product code and
    // version. The version is therefore needed twice, and since %s is not numbered, a translation
    // that reorders the sentence would put values in the wrong places.
    messages["update_newer_release_offered"] =
        "Доступна более новая версия продукта '%s': %s. Команда 'update' работает в пределах "
        "установленной версии; чтобы перейти на новую версию, выполните команду 'upgrade': "
        "upgrade %s %s";
    messages["wizard_legend_header"] = "Доступные действия:";
    // The letter in brackets is the key to press and also forms part of the message key, as in
    // wizard_legend_f_forward. Several letters serve more than one action: F has three texts, and
    // S and R have two each. Texts that share a letter are alternatives, and a menu showing two of
    // them at once would be ambiguous.
    messages["wizard_legend_f_forward"] = "(F) Вперед";
    messages["wizard_legend_b_back"] = "(B) Назад";
    messages["wizard_legend_q_quit"] = "(Q) Отменить установку";
    messages["wizard_legend_s_advanced_settings"] = "(S) Показать дополнительные настройки";
    messages["wizard_legend_a_select_all"] = "(A) Выбрать все";
    messages["wizard_legend_d_deselect_all"] = "(D) Отменить выбор всех";
    // This and the next entry are both variants of F, so they describe different meanings of going
    // forward: one asks for the parameters of all components, the other skips the questions. U
    // lies between them and asks only for the parameters that have no value yet.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Вперед с заданием параметров всех компонентов";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Вперед без задания параметров";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Вперед с заданием только неопределенных параметров";
    // The two R texts differ in scope: this one asks for the parameters of all components again,
    // the next only for the values just entered.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Заново задать параметры всех компонентов";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Заново задать только что введенные значения";
    messages["wizard_legend_s_show_packages"] = "(S) Показать список пакетов";
    // The retry prompts are longer than the first prompts wizard_prompt_action,
    // wizard_prompt_action_or_number and wizard_prompt_number, which are set under "Further
    // texts". They refer to the list "above", so they only make sense while that list is still on
    // the screen.
    messages["wizard_prompt_action_retry"] = "Введите один из символов из списка действий выше";
    messages["wizard_prompt_action_or_number_retry"] =
        "Введите число или символ действия из списка действий выше";
    messages["wizard_prompt_number_retry"] = "Чтобы выбрать элемент, введите число из списка выше";
    messages["hello_page_hdr"] =
        "Помощник установки и обновления Vexon проведет вас через\n"
        "процесс установки или обновления.";
    // The body has its own title line, bullets and hard line breaks, and the last bullet's
    // continuation lines are indented by two spaces to stay under its text. It is a complete block
    // that ends with a newline. The final bullet states what the user agrees to by going on, so
    // its wording carries more weight than layout text.
    messages["hello_page_body"] =
        "------ ВАЖНО ------\n"
        "\n"
        "* Новую установку продуктов следует выполнять только на чистых серверах.\n"
        "\n"
        "* Перед обновлением Vexon обязательно создайте резервную копию данных.\n"
        "\n"
        "* Используя этот Помощник, вы соглашаетесь с условиями, описанными на странице\n"
        "  https://www.example.com/vexon/terms/, и с условиями Лицензионного соглашения\n"
        "  с конечным пользователем Trelmax.\n";
    // The labels in this group start with a space for indentation, and those that take a value
    // also end with one, so the value can be appended directly. proxy_no_proxy and proxy_no_auth
    // are complete statements and take nothing; they are the alternatives to proxy_proxy_host and
    // proxy_auth.
    messages["source_product_source"] = " Устанавливать продукты из: ";
    messages["source_target_dir"] = " Хранить скачанные файлы в: ";
    messages["proxy_no_proxy"] = " Не использовать прокси-сервер.";
    // The value expected after this label is a host and port joined by a colon, as the bracket
    // says. An example is "proxy:3128", not the bare host name.
    messages["proxy_proxy_host"] = " Использовать прокси-сервер (хост:порт) ";
    messages["proxy_no_auth"] = " Не использовать аутентификацию на прокси-сервере";
    messages["proxy_auth"] = " Аутентифицироваться на прокси-сервере как пользователь ";
    messages["settings_download_retries"] = " Максимальное число повторов при скачивании: ";
    // The table is drawn with spaces, and its bars line up only if each cell keeps its width. The
    // longest entry, "--download-retry-count <N>", is 26 characters, and with a space on each side
    // the column is 28 wide. Configuration keys follow from the option names by dropping the
    // dashes in front, changing the inner ones to underscores and using capitals, so --proxy-host
    // becomes PROXY_HOST. A translated description may change in length freely, since it stands in
    // the last column.
    messages["settings_page_body"] =
        "Эти настройки (расположение дистрибутивных пакетов продукта, место хранения\n"
        "скачанных файлов, настройки прокси-сервера, настройки скачивания) можно задать\n"
        "в аргументах командной строки или в конфигурационном файле.\n"
        "\n"
        " Командная строка           | Конфигурационный файл      | Описание\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL или путь>    | SOURCE = <URL или путь>    | источник установки\n"
        " --target <папка>           | TARGET = <папка>           | папка для скачивания\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | домен или IP прокси\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | порт прокси\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | пользователь прокси\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | пароль пользователя\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | макс. число повторов\n"
        "\n"
        "Чтобы изменить эти настройки, нужно выйти из установщика и снова запустить\n"
        "его с новыми настройками. Подробнее об опциях командной строки можно узнать,\n"
        "запустив установщик с опцией '--help-options'.\n";
    // This ends with a space so that the path of the file can follow on the same line. It
    // complements the table above, which names the keys but not where the file is.
    messages["settings_page_cfg"] = "Расположение конфигурационного файла установщика: ";
    // The first piece has no newline at its end, so the possible cause reads as one line. The exit
    // is announced before the question, which tells the user that answering only shows the
    // settings and does not resume the installation.
    messages["question_show_settings"] =
        "Возможная причина - проблема с источником для установки, с вашим соединением или с "
        "настройками установщика.\n"
        "Установщик завершит работу из-за неустранимой ошибки.\n"
        "Хотите посмотреть текущие настройки установщика и узнать, как их изменить?";
    messages["releases_page_body"] = "Доступны следующие версии продуктов:";
    // The mark sits inside escaped quotes and takes the name of the operating system. The line
    // break after the first line leaves room for a long name, which would otherwise push the line
    // past the screen edge.
    messages["releases_no_avail"] =
        "Установка не будет продолжена, так как ваша операционная система\n"
        "\"%s\" не поддерживается.\n"
        "\n"
        "Полный список поддерживаемых операционных систем см. в примечаниях\n"
        "к выпуску Vexon.\n";
    messages["releases_no_selected"] = "Не выбрана ни одна версия продукта.";
    // The question is cut in two around the version. With "1.2" between the parts it reads "У вас
    // установлена версия продукта 1.2.", followed by the question on the next line. The period
    // therefore opens the second part, and the first part ends with a space.
    messages["releases_upgrade_request1"] = "У вас установлена версия продукта ";
    messages["releases_upgrade_request2"] =
        ".\n"
        "Обновить эту версию?";
    // Here the product name is put in through a mark, while components_page_hdr1 ends with a space
    // and expects the name to be appended. The two headings are not interchangeable in the code
    // that uses them.
    messages["insttypes_page_hdr1"] = "Выберите тип установки для %s";
    messages["insttypes_page_body"] = "Типы установки продукта:";
    messages["components_page_hdr1"] = "Список основных компонентов для ";
    messages["components_page_body1"] = "Показать компоненты продукта:";
    messages["components_page_body2"] = "Пожалуйста, выберите компоненты %s, которые нужно установить:";
    messages["components_page_body3"] = "Выберите компоненты, которые нужно установить:";
    // The first number is the selected count and the second the total, as in "Выбрано компонентов:
    // 3 из 12". Putting the numbers after the colon keeps the noun in one form. Russian would
    // otherwise need "компонент" after 1, "компонента" after 2 and "компонентов" after 5.
    messages["components_page_num_selected"] = "Выбрано компонентов: %s из %s";
    messages["components_page_bottom_toggle_components"] =
        "Введите число, чтобы переключить соответствующий компонент.";
    // The mark <+> is how the text tells a group from a single component, so it has to match what
    // the list shows. The same number either toggles a component or opens a group, depending on
    // the entry.
    messages["components_page_bottom_toggle_groups"] =
        "Введите число, чтобы переключить соответствующий компонент или просмотреть группу "
        "(помечена <+>).";
    // These three phrases start in lower case with an infinitive because they complete a sentence
    // begun by components_toggle_also or components_group_toggle_also, "... нужно также". Each
    // ends with a colon and a space, ready for a list of components. Changing the verb form in
    // either half breaks the grammar of the joined sentence.
    messages["components_install_also"] = "установить или обновить следующие компоненты: ";
    messages["components_remove_also"] = "удалить следующие компоненты: ";
    messages["components_unmark_also"] = "снять выбор со следующих компонентов: ";
    messages["components_atleast_one"] = "Чтобы продолжить, нужно выбрать хотя бы один компонент.";
    // The refusal ends with a colon and a space, and the components that have to be removed first
    // are meant to follow. Unlike the phrases above it is a full sentence and needs no
    // introduction.
    messages["components_deny_implicit_remove"] =
        "Чтобы удалить этот компонент или группу компонентов, сначала нужно удалить компоненты, "
        "которые нельзя удалить неявно: ";
    messages["components_group_deny_conflict"] =
        "Нельзя переключить состояние этих компонентов, так как это нарушит зависимости "
        "следующих компонентов: ";
    // This ends with a newline after the colon, so the list of components starts on the next line,
    // whereas need_also_remove_message ends with a space and its list continues on the same line.
    messages["need_also_message"] =
        "Для выбранных вами компонентов потребуется установить пакеты следующих компонентов: \n";
    messages["need_also_remove_message"] =
        "Для выбранных вами компонентов потребуется удалить пакеты следующих компонентов: ";
    // The text starts with a space and a dash because it explains a number printed before it: "4"
    // followed by this reads "4 - число выбранных...". options_page_body2 says much the same with
    // the number inserted at the end, and so needs a mark instead.
    messages["options_page_body1"] =
        " - число выбранных для установки компонентов, для которых нужно задать\n"
        "определенные настройки.\n";
    messages["options_page_body2"] = "Число компонентов, для которых нужно задать параметры: %s.\n";
    messages["options_page_body3"] = "Теперь нужно задать каждый запрашиваемый параметр.\n";
    messages["options_page_body4"] = "Параметры всех компонентов уже заданы.\n";
    // The leading newline sets the report apart from what was printed before it, so the empty line
    // belongs to the text. The mark is the component's name in quotes.
    messages["options_page_body5"] =
        "\n"
        "Компонент '%s': все обязательные параметры заданы.\n";
    // The first mark is the position in the list and the second the component's name, giving for
    // example "2) Компонент: dovecot".
    messages["options_component_heading"] = "%s) Компонент: %s";
    // The key 'q' is the quit key of the pagers less and more, so it stays Latin and cannot be
    // chosen freely. err_no_pagers is the warning for a system that has neither program.
    messages["pager_prompt"] =
        "Для навигации используйте клавиши со стрелками, "
        "для возврата в программу установки нажмите 'q'";
    messages["options_select_all_IPs"] = "Использовать все IP-адреса";
    // The count stands after the colon here and in the next two texts, so the leading genitive
    // plural "Пакетов" is right for any number. Placed before the noun, the count would need
    // "пакет" for 1, "пакета" for 2 and "пакетов" for 5.
    messages["packages_page_body_install"] =
        "Пакетов, которые нужны для правильной работы продукта, но не найдены\n"
        "в вашей системе: %s.\n";
    messages["packages_page_body_upgrade"] =
        "Пакетов, которые нужно обновить для установки\n"
        "продукта: %s.\n";
    messages["packages_page_body_remove"] = "Установленных пакетов, которые будут удалены: %s.\n";
    // The trailing space is for the package name that follows. install_install_package is built
    // the same way, and both report an action still in progress.
    messages["install_remove"] = "Удаляется пакет ";
    messages["install_install_package"] = "Устанавливается пакет ";
    messages["install_ok"] = "Изменения успешно применены.";
    // The text first explains why the question comes up, namely that a newer build appeared during
    // the installation, and then asks on a line of its own.
    messages["install_again"] =
        "Уведомление: пока установщик Vexon устанавливал пакеты, была выпущена новая сборка "
        "продукта.\n"
        "Установить ее?";

    // Messages of a run
    messages["err_send_mail"] = "Предупреждение: не удалось отправить отчет об установке по электронной почте.";
    // This ends with a space and takes the file name after it, as err_chk_md5 does; neither has a
    // period, since the name closes the line.
    messages["err_read_prodsinfo"] = "Не удалось прочитать информацию о продуктах из файла ";
    // http_proxy is the name of an environment variable and must keep its exact lower-case
    // spelling.
    messages["err_set_proxyvar"] =
        "Предупреждение: не удалось задать переменную окружения http_proxy.";
    messages["installing_pkglist"] = "Устанавливаются следующие пакеты:";
    messages["err_no_librpm"] = "Ошибка. Невозможно установить пакеты RPM без librpm.";
    // The mark takes the option as typed, and the quotes around it are part of the text. "будет
    // пропущена" matches the promise in usage_deprecated that such options are accepted and
    // skipped.
    messages["warn_deprecated_option"] =
        "Предупреждение: опция командной строки '%s' устарела и будет пропущена.";
    messages["err_chk_md5"] = "Не удалось вычислить контрольную сумму для файла ";
    messages["new_build_avail"] = "Предупреждение: на сервере доступна новая сборка продукта.";
    messages["err_no_pagers"] = "Предупреждение: не найдена ни утилита 'less', ни утилита 'more'.";
    // The two dependency notices are opposites: this one lists components added because chosen
    // ones need them, the next lists those removed either through a conflict or because something
    // they need is being removed. Both end with a colon, so a list has to follow.
    messages["added_comps_by_deps"] =
        "Следующие компоненты будут установлены, так как они нужны выбранным вами компонентам:";
    messages["removed_comps_by_deps"] =
        "Следующие компоненты будут удалены, так как они конфликтуют с компонентами, выбранными "
        "вами для установки, или требуют компонентов, выбранных вами для удаления:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: не найдено подходящих решений\n"
        "для зависимости \"%s\".\n";
    // The three marks are the package, the version wanted and the version installed, in that
    // order. Swapping the two versions would turn the report of a failed downgrade into one that
    // reads like an upgrade.
    messages["err_pkg_downgrade"] =
        "Не удалось понизить версию пакета '%s' до %s:\n"
        "  сейчас установлена версия %s.";
    // This main clause has no final punctuation because a reason can follow it. err_pkg_fileconfl
    // and err_pkg_depconfl start in lower case for that purpose: the first blames a shared file,
    // the second a declared conflict between two packages.
    messages["err_pkg_clash"] = "Пакеты \"%s\" и \"%s\" нельзя установить одновременно";
    messages["err_pkg_fileconfl"] = "из-за конфликта с файлом \"%s\"";
    messages["err_pkg_depconfl"] = "так как \"%s\" конфликтует с \"%s\".";
    // This is the heading for lines in the form of pkg_select_depend. Those are indented by four
    // spaces and take two values each, the dependency first and the package it comes from second.
    messages["pkg_select_reason"] = "Пакет \"%s\" выбран из-за следующих зависимостей:";
    messages["pkg_select_depend"] = "    \"%s\" из \"%s\"";
    messages["deps_report_head"] = "Причиной сбоя установки может быть следующее:";
    // The mark is the path of the log file, and a period follows it directly, so the period is not
    // part of the path.
    messages["deps_long_report"] =
        "Обнаружены и другие проблемы. Подробнее см. в файле\n"
        "журнала: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Предупреждение: в списке источников APT обнаружены источники CD/DVD.\n"
        "Из-за этого установщик Vexon может зависнуть, когда APT попытается установить что-либо "
        "с CD/DVD.";
    // The prompt ends with a space and no newline, which keeps the typed answer on the same line.
    messages["retype_password"] = "Повторите пароль: ";
    messages["user_canceled"] = "Прервано пользователем";
    // Empty lines before and after set the address apart from other output. The two-space indent
    // of the address line is shared by webinterface_certificate_fingerprint, so the address and
    // the fingerprint line up when shown together.
    messages["goto_webinterface_url"] =
        "\n"
        "Веб-интерфейс запущен.\n"
        "  Пожалуйста, откройте в браузере адрес %s.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Установщик Vexon был закрыт из-за долгого отсутствия активности.";
    messages["ask_customer_feedback"] =
        "Хотите помочь Vexon сделать продукты лучше, отправляя сведения \n"
        "о возникших проблемах, в том числе при установке и обновлении?";
    messages["press_enter_to_exit"] = "Нажмите ENTER для выхода...";
    // The name follows a verb that takes the accusative, while in confirm_uninstallation_title it
    // follows a noun that takes the genitive. A name inserted through the mark is not inflected,
    // so the texts read best with names that do not change their form.
    messages["confirm_uninstallation"] = "Вы действительно хотите удалить %s?";
    messages["confirm_uninstallation_title"] = "Удаление %s";
    // The marks are what is being upgraded, the highest version it can reach directly, and the
    // article for going further. "или более ранней" makes the second value an upper limit that is
    // itself allowed.
    messages["upgrade_from_not_supported_versions"] =
        "Обновить %s можно только до версии %s или более ранней. Если вы хотите обновиться до "
        "последней версии, см. следующую статью: %s";
    // There is a single text for this system, while each of the later server versions below has
    // two, depending on whether the product is installed.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 больше не поддерживается Vexon. Рекомендуем использовать более новые "
        "версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The variant for an installed product is the text of the other variant plus a final sentence
    // pointing to the migration guide. The common part is written out in both, so a changed
    // address or phrase has to be edited in each copy. The same holds for the pairs that follow.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 больше не поддерживается Vexon. Рекомендуем использовать более новые "
        "версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/). Пожалуйста, ознакомьтесь с "
        "руководством по миграции (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 больше не поддерживается Vexon. Рекомендуем использовать более новые "
        "версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // This pair differs from the previous one only in the system name. 2008 and 2008 R2 have
    // separate keys, so a correction to one does not reach the other.
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 больше не поддерживается Vexon. Рекомендуем использовать более "
        "новые версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/). Пожалуйста, ознакомьтесь с "
        "руководством по миграции (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 больше не поддерживается Vexon. Рекомендуем использовать более "
        "новые версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 больше не поддерживается Vexon. Рекомендуем использовать более "
        "новые версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/). Пожалуйста, ознакомьтесь с "
        "руководством по миграции (https://support.example.com/vexon/articles/migration/).";
    // With nothing installed there is nothing to migrate, so this variant stops after the
    // lifecycle policy and leaves out the guide.
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 больше не поддерживается Vexon. Рекомендуем использовать более "
        "новые версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 больше не поддерживается Vexon. Рекомендуем использовать более "
        "новые версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/). Пожалуйста, ознакомьтесь с "
        "руководством по миграции (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 больше не поддерживается Vexon. Рекомендуем использовать более "
        "новые версии операционной системы в соответствии с нашей политикой жизненного цикла "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The text equals status_not_locked word for word but has its own key, so the reply to a stop
    // request can be reworded without touching the status report, and the other way round.
    messages["stop_already_stopped"] = "Установщик Vexon не запущен.";
    // This confirms only that the request was sent. It does not say that the running process has
    // ended, and a rewording should not claim so.
    messages["stop_sent"] = "Отправлен запрос на завершение работы установщика Vexon.";

    // Further texts
    messages["download_completed"] = "завершено.";
    messages["download_done"] = "готово.";
    messages["download_all_done"] = "Все файлы скачаны.";
    // The stage names follow the course of a run: start, preparation, dependency resolution,
    // download. They have no period, since they are labels and not sentences.
    messages["progress_stage_init"] = "Установщик Vexon запущен";
    messages["progress_stage_prep"] = "Подготовка системы";
    messages["progress_stage_resolv"] = "Разрешение зависимостей пакетов";
    messages["progress_stage_download"] = "Скачивание пакетов";
    messages["process_apt_get_update"] = "Синхронизация файлов индекса пакетов Debian APT...";
    messages["question_continue"] = "Продолжить?";
    messages["examine_presetup"] = "Проверка системы перед установкой";
    messages["examine_postsetup"] = "Проверка системы после установки";
    messages["examine_perform"] = "Запуск проверок компонентов и продукта...";
    messages["releases_reporter_no_updates"] =
        "Обновлений нет. У вас установлены последние версии компонентов.";
    messages["releases_reporter_list_empty"] = "Нет подходящих версий продуктов.";
    // These are the short first prompts; the longer retry versions are set with the wizard texts
    // above. Which one fits depends on whether the page offers actions, numbers or both.
    messages["wizard_prompt_action"] = "Выберите действие";
    messages["wizard_prompt_action_or_number"] = "Выберите действие или число";
    messages["wizard_prompt_number"] = "Выберите число";
    // The three source names are noun phrases in the nominative without capitals, so they read as
    // descriptions of a source rather than as sentences.
    messages["source_from_vexon"] = "официальный сервер обновлений Vexon";
    messages["source_from_network"] = "другой сетевой ресурс";
    messages["source_from_local"] = "локальный носитель";
    messages["settings_page_hdr"] = "Дополнительные настройки";
    messages["releases_page_hdr"] = "Выберите продукты для установки и их версии";
    messages["insttypes_page_hdr"] = "Выберите тип установки";
    messages["components_page_hdr"] = "Список основных компонентов";
    // This opens the sentence that components_install_also, components_remove_also or
    // components_unmark_also completes. It ends without a space or a colon, so something has to
    // separate it from the continuation. components_install_remove_them then asks for consent to
    // the whole change.
    messages["components_toggle_also"] =
        "Чтобы переключить состояние этого компонента, нужно также";
    messages["components_group_toggle_also"] =
        "Чтобы переключить состояние этих компонентов, нужно также";
    messages["components_install_remove_them"] = "Выполнить это?";
    // This follows on from components_group_deny_conflict: that text refuses to switch a group
    // because of dependencies, and this one suggests switching single components instead.
    messages["components_group_deny_conflict_suggestion"] =
        "Попробуйте вместо этого переключать компоненты по одному.";
    messages["options_page_hdr"] = "Задание параметров компонентов";
    messages["packages_page_hdr"] = "Подготовка системы к установке продукта";
    messages["packages_no_reqpackages"] = "Устанавливать пакеты не требуется.";
    messages["install_start"] = "Применение изменений к системе";
    messages["checking_comps_status"] = "Определение установленных компонентов продукта.";
    messages["checking_deps"] = "Проверка разрешения зависимостей пакетов.";
    messages["installling_pkgs"] = "Установка пакетов";
    messages["searching_need_pkgs"] = "Поиск требуемых пакетов.";
    messages["cancel_uninstallation"] = "Отменить удаление";
    messages["download_ext_catalog_feed"] = "Скачиваются данные Каталога расширений...";
    messages["comps_no_options"] = "Ни у одного из компонентов нет настроек установки.";
    // The mark identifies the process that holds the lock. The quoted command is to be copied as
    // it stands, so it is not translated.
    messages["status_locked_holder"] =
        "Блокировку удерживает процесс %s. Чтобы остановить его, выполните 'deckwright stop'.";
    // The indent of two spaces matches the address line in goto_webinterface_url. SHA-256 names
    // the digest, so the value put in has to be computed with that algorithm for the label to be
    // true.
    messages["webinterface_certificate_fingerprint"] =
        "  Отпечаток SHA-256 сертификата веб-интерфейса: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon нельзя установить на Windows для персональных компьютеров. Скачайте и запустите "
        "установщик Vexon на физическом или виртуальном сервере с поддерживаемой операционной "
        "системой Windows Server. Список поддерживаемых операционных систем Windows Server "
        "приведен в политике жизненного цикла Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Добавить/удалить компоненты";
    messages["releases_install_latest_update"] = "Установить последнее доступное обновление";
    // This belongs with the usage_opt_ descriptions set earlier and follows their form: one line,
    // no period, no newline. Its place down here has no effect on lookup by key.
    messages["usage_opt_list_sources"] = "Показать настройки системного менеджера пакетов";
    // The first mark is the feed in the old format and the second is what will be used instead.
    // Both are plain %s, so only their order tells them apart.
    messages["old_format_api_ext_catalog_feed"] =
        "Лента каталога расширений %s имеет старый формат, вместо него будет использован новый "
        "формат %s";
    // The subject is a single line without a period, because a line break has no place in a mail
    // subject. The mark takes the name of the server and follows "на" uninflected.
    messages["email_notification_subject_ok"] = "Панель на %s успешно обновлена";
    messages["email_notification_subject_err"] = "При обновлении панели на %s возникли ошибки";
    // Each body repeats its subject, closes it with a period and adds that the log file is
    // attached. That last sentence is true only if the mail really carries the log, so a mail
    // without it needs a different text.
    messages["email_notification_body_ok"] =
        "Панель на %s успешно обновлена. Файл журнала находится во вложении.";
    messages["email_notification_body_err"] =
        "При обновлении панели на %s возникли ошибки. Файл журнала находится во вложении.";
}
