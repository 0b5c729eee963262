/*
 * Fills a map supplied by the caller with Russian user-facing texts, each stored under a fixed
 * ASCII key. The texts go in as raw templates: values enter later through %s slots, the only slot
 * type used here. The slots carry no position numbers, so a translated sentence has to name its
 * values in the order in which they are supplied, even where Russian would prefer another order.
 * Some entries are fragments that begin or end with a blank, a colon or a line break so that other
 * text can be joined to them. The statements do not read each other's results, so their grouping
 * is for the reader.
 */
#include "messages/MessageSets.h"

// Russian error messages: the texts of failures and of rejected setting
// values, with the same values and joining blanks as English.
void fill_error_messages_ru_RU(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "В описании компонента не указано имя компонента.";
    // The Cyrillic letters sit in ordinary narrow string literals, so the bytes stored depend on
    // the encoding the source is saved in and the character set the compiler uses. Saving this
    // file in another encoding changes what users see without any compile error.
    messages["err_no_debpartver"] = "Произошла внутренняя ошибка в DebVersion, строка <line number>";

    // External commands
    messages["err_exec_cmd"] = " Полная команда была: %s";
    // Pipe, fork and exec failures have separate keys because each stops the launch at a different
    // step. These three texts have no slot; err_exec_cmd, with its leading blank, can follow such
    // a sentence to show the command line without the two running together.
    messages["err_exec_pipefail"] =
        "Не удалось создать каналы для внутреннего взаимодействия между процессами.";
    messages["err_exec_forkfail"] =
        "Не удалось выполнить внешнюю команду: ошибка операции fork().";
    messages["err_exec_execfail"] =
        "Не удалось выполнить внешнюю команду: ошибка операции exec().";
    messages["err_exec_signal"] =
        "Выполняемый процесс был завершен, так как получил от системы необработанный сигнал.";
    messages["err_exec_cmd_not_found"] =
        "Не удалось выполнить внешнюю команду '%s': команда не найдена.";
    // Takes the command first and the exit code second: with "rpm" and "1" it reads "Внешняя
    // команда 'rpm' завершилась с ненулевым кодом возврата 1." The code has a %s slot as well, so
    // it is treated as text like the command.
    messages["err_exec_non_zero"] =
        "Внешняя команда '%s' завершилась с ненулевым кодом возврата %s.";
    // Covers a tool that gave no output, which is a different case from a missing command or a
    // non-zero exit code.
    messages["err_empty_output"] = "Утилита %s не вернула никаких данных.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Не удалось заблокировать файл <file name> из-за системной ошибки.";
    // Tells the user that another run holds the lock. Keep it distinct from the texts below, which
    // report that the locking operation itself failed.
    messages["err_lock_locked"] = "Установщик Vexon уже запущен.";
    // The file comes first and the system's reason after the colon. err_lock_failed,
    // err_unlock_failed and err_lock_test keep the same order, while err_lock_shutdown has room
    // for the file alone.
    messages["err_lock_file"] = "Не удалось заблокировать файл %s из-за системной ошибки: %s";
    messages["err_lock_shutdown"] = "Не удалось снять блокировку с файла %s";
    messages["err_bad_semnum"] =
        "Во время попытки заблокировать файл произошла ошибка. Ошибка в Lock, строка ..";
    messages["err_lock_failed"] = "Не удалось заблокировать файл %s: %s";
    messages["err_unlock_failed"] = "Не удалось снять блокировку с файла %s: %s";
    // Says that the state of the lock could not be determined. It must not be worded as if the
    // file were locked or free.
    messages["err_lock_test"] = "Не удалось проверить, заблокирован ли файл %s: %s";

    // Numbers
    messages["err_non_digit"] = "Неверный формат числа.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "В конфигурационном файле установщика Vexon есть ошибка.";
    messages["err_basepkg_noread"] =
        "Внутренняя ошибка: метод readInfo() не поддерживается классом Package";
    messages["err_cache_pkgvers"] = "В описании пакета отсутствует номер версии.";
    messages["err_cache_semicolon"] =
        "Неверная запись в описании пакета: второй символ не является двоеточием.";
    // The \n is part of the message and breaks it on screen. Where neighbouring literals join
    // without \n, the break exists only in the source and the user sees one line.
    messages["err_cache_shortline"] =
        "Неверное описание пакета:\n"
        "одна из строк слишком коротка для описания.";
    messages["err_cache_multitag"] = "Повторяющиеся записи в описании пакета.";
    messages["err_cache_descend"] = "Неверное описание пакета.";
    messages["err_cache_unexpend"] = "Файл неполон";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Не удалось скачать сумму MD5 для нового исполняемого файла установщика Vexon.";
    messages["err_selfupg_avail_ver_too_low"] =
        "Скачанная версия %s не подходит для установки выбранного вами продукта.";
    // The second line names a possible cause, not an established one, so the cautious wording
    // should survive edits.
    messages["err_unable_to_satisfy_version"] =
        "Требуемая версия '%s' не найдена на сервере.\n"
        "Возможная причина - ошибка конфигурации источника для установки.";
    // Ends in a colon and a blank because the reason is joined after it. Without the blank the
    // reason would stick to the colon.
    messages["err_self_upgrade_failed"] =
        "Не удалось получить требуемую версию установщика Vexon: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Не удалось установить выбранные компоненты из-за проблем с зависимостями пакетов.";
    // Carries the same sentence as err_deps_nochance under a second key. A change of wording has
    // to be made in both places if the two are to stay alike.
    messages["err_bad_deps"] =
        "Не удалось установить выбранные компоненты из-за проблем с зависимостями пакетов.";
    messages["err_deps_badpkg"] =
        "Установку нельзя продолжить, пока пакет %s не будет удален из системы.";
    messages["err_deps_resolve_build"] = "Не удалось установить пакет \"%s\".";
    // The dependency fills the first slot and the package that needs it the second. Swapped values
    // would still form a fluent sentence, but one that blames the wrong package. The second line
    // starts with a blank that belongs to the text.
    messages["err_deps_install_build"] =
        "Не удалось разрешить зависимость \"%s\",\n"
        " требуемую пакетом \"%s\".";
    // A list of components follows the final colon and blank. err_deps_deny_implicit_remove ends
    // in the same way.
    messages["err_deps_conflict"] =
        "Запросы на установку или удаление следующих компонентов противоречат друг другу: ";
    // The blank after "следующие" is needed because the compiler joins the two literals with
    // nothing between them; without it the words would read "следующиекомпоненты".
    messages["err_deps_deny_implicit_remove"] =
        "Чтобы удалить некоторые из запрошенных компонентов, нужно также явно удалить следующие "
        "компоненты: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Не удалось скомпилировать регулярное выражение '%s': %s";
    messages["err_bad_match_arg"] =
        "Внутренняя ошибка установщика: вместо текстовой строки указан аргумент NULL "
        "(Regexp:match(), строка 31).";
    messages["err_regexp_nomem"] =
        "Во время поиска по регулярному выражению в системе закончилась память.";
    // Function names such as getNumSubexpr, matchSub and getMatch stay in Latin letters in this
    // group, as they are identifiers and not words to translate.
    messages["err_bad_subexpr"] =
        "Не удалось вызвать функцию getNumSubexpr: эта функция принимает только регулярные "
        "выражения, содержащие подвыражения.";
    messages["err_bad_subexpr2"] =
        "Не удалось вызвать функцию matchSub: эта функция принимает только регулярные выражения, "
        "содержащие подвыражения.";
    // Differs from err_regexp_nomem in its opening words only, so the two keys can be told apart
    // on screen just by that phrase.
    messages["err_regexp_nomem2"] =
        "При выполнении поиска по регулярному выражению в системе закончилась память.";
    messages["err_bad_submatch"] =
        "Не удалось вызвать функцию getMatch: эта функция принимает только регулярные выражения, "
        "поддерживающие частичные совпадения.";
    // Unlike err_bad_submatch, which is about partial matches, this text is about subexpressions
    // and points to matchSub as the function to use for them.
    messages["err_badmatch"] =
        "Не удалось вызвать функцию getMatch: эта функция не поддерживает подвыражения. "
        "Для подвыражений нужно использовать функцию matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Не удалось инициализировать библиотеку RPM.";
    messages["err_deb_info_brief"] =
        "Не удалось получить информацию о пакетах, установленных в системе:\n"
        "не удалось прочитать вывод утилиты dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Не удалось получить информацию о пакете %s из репозитория 'apt'.";
    // The first line matches those of err_deb_info_brief and err_msi_info_brief; the second line
    // says which source of package data failed.
    messages["err_rpm_info_brief"] =
        "Не удалось получить информацию о пакетах, установленных в системе:\n"
        "не удалось прочитать вывод утилиты rpm.";
    // Ends in a bare colon, with neither a blank nor a line break, so whatever follows has to
    // bring its own separator. The next two entries instead contain their second line and are
    // complete as they stand.
    messages["err_rpm_info_full"] =
        "Не удалось получить подробную информацию о пакетах, установленных в системе:";
    // Opening the output of rpm and reading it are separate steps with separate texts;
    // err_rpm_info_full_read_done covers the reading.
    messages["err_rpm_info_full_read"] =
        "Не удалось получить подробную информацию о пакетах, установленных в системе:\n"
        "не удалось открыть вывод утилиты rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Не удалось получить подробную информацию о пакетах, установленных в системе:\n"
        "не удалось прочитать вывод утилиты rpm.";
    messages["err_msi_info_brief"] =
        "Не удалось получить информацию о пакетах, установленных в системе:\n"
        "не удалось получить список установленных продуктов.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Синтаксическая ошибка в строке '%s':\n"
        "значения нужно разделять пробелами.";
    messages["err_empty_version"] = "Версия не указана. Ошибка в Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Синтаксическая ошибка в файле %s:\n"
        "%s";
    messages["err_inf3_root"] = "В файле %s не найден корневой элемент XML";
    // Here a root element exists but has the wrong name, whereas err_inf3_root means that none was
    // found.
    messages["err_inf3_nonprod"] =
        "Синтаксическая ошибка в файле %s:\n"
        "корневой элемент назван неверно.";
    messages["err_inf3_noid"] = "В файле %s не найден атрибут 'id' корневого элемента";
    messages["err_prod_keypkg"] = "В файле %s не найден список ключевых пакетов продукта";
    messages["err_inf3_norel"] = "В файле %s нет списка версий выпусков продукта";
    // Takes the file and then the position within it. The other release attributes, and the build
    // attributes below, follow the same pattern, with the attribute name written into the text
    // exactly as it appears in the XML. Translating 'id' or 'upgrade_allowed_from' would send the
    // reader looking for a name that is not in the file.
    messages["err_inf3_relid"] = "Атрибут версии выпуска 'id' не найден в файле %s, в позиции %s";
    messages["err_inf3_relname"] =
        "Атрибут версии выпуска 'name' не найден в файле %s, в позиции %s";
    messages["err_inf3_relver"] =
        "Атрибут версии выпуска 'version' не найден в файле %s, в позиции %s";
    messages["err_inf3_upgalw"] =
        "Атрибут версии выпуска 'upgrade_allowed_from' не найден в файле %s, в позиции %s";
    // From here the missing attribute belongs to a build and not to a release, which is why the
    // noun changes to "сборки" while the file and position slots stay the same.
    messages["err_inf3_vndr"] = "Атрибут сборки 'os_vendor' не найден в файле %s, в позиции %s";
    messages["err_inf3_osname"] = "Атрибут сборки 'os_name' не найден в файле %s, в позиции %s";
    messages["err_inf3_osver"] = "Атрибут сборки 'os_version' не найден в файле %s, в позиции %s";
    messages["err_inf3_osarch"] = "Атрибут сборки 'os_arch' не найден в файле %s, в позиции %s";
    messages["err_inf3_bcfg"] = "Атрибут сборки 'config' не найден в файле %s, в позиции %s";
    // The general form: the attribute name is itself the value, and neither file nor position is
    // given.
    messages["err_missing_attr"] = "Атрибут %s не найден.";
    // The attribute 'config' is present but empty; its absence is reported by err_inf3_bcfg.
    messages["err_inf_fname"] = "Атрибут сборки 'config' пуст.";
    messages["err_config_parse"] =
        "Синтаксическая ошибка в файле %s:\n"
        "%s";
    messages["err_binf3_build"] = "В файле %s корневой элемент назван неверно";
    messages["err_binf3_comps"] = "В файле %s не найден список компонентов продукта";
    // Names the component and not the file, unlike the two entries before it.
    messages["err_binf3_compkey"] = "Список ключевых пакетов компонента %s пуст.";

    // Components and builds
    messages["err_comp_instalr"] = "Компонент продукта %s уже установлен.";
    messages["err_comp_uninstall_not_supported"] = "Компонент %s нельзя удалить.";
    messages["err_comp_notavail"] = "Компонент %s недоступен.";
    messages["err_comp_required"] =
        "Не удалось исключить компонент %s:\n"
        "это обязательный компонент.";
    // Shares its second line with err_comp_required. The first lines differ because one refuses to
    // leave a component out and the other refuses to remove it.
    messages["err_comprem_required"] =
        "Не удалось удалить компонент %s:\n"
        "это обязательный компонент.";
    // The two slots are the names of the two configuration files whose package lists disagree; the
    // differing packages are not listed.
    messages["err_misheaders"] =
        "Конфигурационные файлы установщика Vexon %s и %s содержат несовпадающие списки пакетов.";
    messages["err_mispkg"] =
        "Пакет %s не найден ни в одном из репозиториев пакетов, поэтому его нельзя установить.";
    messages["err_incompatible_products"] =
        "Продукты '%s' и '%s' нельзя установить на один и тот же сервер.";

    // Downloads and package sources
    messages["err_curl_init"] = "Не удалось инициализировать библиотеку 'curl'.";
    messages["err_curl_setup"] = "Не удалось настроить библиотеку 'curl'.";
    // The reason for the failed download goes on a line of its own, after the file name and colon.
    messages["err_pkg_dwnld"] =
        "Не удалось скачать файл %s:\n"
        "%s";
    messages["err_misfile"] = "Файл %s не найден.";
    // The order is file, expected sum, received sum. Both sums look alike to the reader, so
    // swapping the last two values would reverse the meaning without any visible sign.
    messages["err_mk5check"] =
        "Контрольная сумма MD5 файла %s не совпадает со значением, указанным в конфигурационном "
        "файле. Ожидалось: %s, получено: %s.";
    messages["err_no_apt"] = "Утилита 'apt' не найдена в системе.";

    // Installation
    messages["err_downgrade"] =
        "В вашей системе установлена более новая версия пакета %s.\n"
        "Установка не будет продолжена.";
    messages["err_unkn_pkgtype"] = "Внутренняя ошибка в Installer, строка 251: неизвестный тип пакета.";
    // The pipe, fork and non-blocking failures share a first line and have a slot for the system's
    // reason. The read and signal failures below have no slot and say that the error came while
    // the transaction was running.
    messages["err_rpmtrans_pipe"] =
        "Не удалось выполнить транзакцию RPM.\n"
        "Не удалось создать канал: %s";
    messages["err_rpmtrans_fork"] =
        "Не удалось выполнить транзакцию RPM.\n"
        "Не удалось выполнить операцию fork: %s";
    messages["err_rpmtrans_noblock"] =
        "Не удалось выполнить транзакцию RPM.\n"
        "Не удалось перевести канал в неблокирующий режим:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Во время выполнения транзакции RPM произошла ошибка:\n"
        "не удалось прочитать данные из канала.";
    messages["err_rpmtrans_sig"] =
        "Во время выполнения транзакции RPM произошла ошибка:\n"
        "от системы получен необработанный сигнал.";
    messages["err_undef_wmode"] = "Внутренняя ошибка в main, строка 348: неизвестный режим работы.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Запустите установщик Vexon с опцией --show-releases или командой 'list', чтобы получить "
        "список продуктов и их последних выпусков, доступных для установки. Используйте опцию "
        "--show-all-releases или команду 'list-all', чтобы получить список всех продуктов и их "
        "выпусков в источнике для установки.";
    messages["err_no_product_id"] = "В источнике для установки нет продукта с кодом '%s'.";
    // The release code comes before the product code, the reverse of err_comps_not_found_in_prod,
    // where the product is first. Check the order for each key when a call is added.
    messages["err_no_release_id"] =
        "В источнике для установки нет выпуска с кодом '%s' продукта '%s'.";
    messages["err_rel_nocurrent"] =
        "Установленная версия продукта с кодом '%s' больше не доступна в источнике для "
        "установки.\n"
        "Пожалуйста, обновите продукт до следующей доступной версии, чтобы получать обновления "
        "программного обеспечения.";
    messages["err_prod_nocurrent"] = "Продукт '%s' еще не установлен.";
    // The version fills the first slot and the product the second. Both pronouns "ее" refer to the
    // installed version, so a rewrite has to keep that noun in front of them.
    messages["err_installed_release_not_offered"] =
        "Установлена версия %s продукта '%s', но этот источник установки не предлагает ни ее, ни "
        "версию, которая может ее обновить.";

    // Runs and options
    messages["err_no_command"] =
        "Не указана опция команды.\n"
        "Чтобы получить список опций команд, запустите установщик Vexon с опцией --help-options.";
    // The blank at the end leaves room for a further sentence on the same line; trimming it would
    // glue the two together.
    messages["err_stopped_by_user"] = "Установка остановлена по запросу пользователя. ";
    // Ends in a line break, so text joined to it starts on a new line. The lack of disk space is
    // given as a possibility only.
    messages["err_no_space2"] =
        "Не удалось скачать файл, возможно, из-за недостатка свободного места на диске.\n";
    messages["err_rcfile_open"] = "Не удалось прочитать конфигурационный файл установщика %s.";
    messages["err_unkn_option"] =
        "Указана неизвестная опция. Запустите установщик Vexon с опцией --help-options, чтобы "
        "увидеть опции, доступные в используемом вами интерфейсе на основе опций.";
    // Closes with a colon and \n so that the stray arguments can be listed beneath it.
    messages["err_unkn_arg"] =
        "Ошибка разбора командной строки: после опций не должно быть других аргументов.\n"
        "После последней опции найдены следующие аргументы:\n";
    // The slots have no dashes before them, so each option has to arrive as it is to be shown, for
    // example "--source". Compare err_opt_conflict, whose text supplies the dashes.
    messages["err_cmd_override"] =
        "Указано неверное сочетание опций.\n"
        "Опции %s и %s нельзя использовать вместе.\n"
        "Подробнее см. справку установщика (запустите установщик Vexon с опцией "
        "--help-options).";
    // The rejected value comes first and the parameter second, the opposite of err_param_invalid.
    // The words 'yes' and 'no' stay in English because they are what has to be typed.
    messages["err_bool_val"] =
        "Указано неверное значение '%s' для параметра '%s'.\n"
        "Для этого параметра можно использовать только значения 'yes' или 'no'.";
    messages["err_rc_syntax"] = "Синтаксическая ошибка в конфигурационном файле установщика Vexon:";
    // Ends with a colon and a blank for the parameter name. This text and err_rc_ignored call
    // themselves warnings, although their keys begin with err_ like the failures around them.
    messages["err_rc_param"] =
        "Предупреждение: неизвестный параметр в конфигурационном файле установщика Vexon: ";
    messages["err_rc_ignored"] =
        "Предупреждение: пропущен устаревший параметр в конфигурационном файле установщика "
        "Vexon: ";
    // Starts with the quoted line from the file, so it can stand below a heading such as
    // err_rc_syntax, which ends in a colon.
    messages["err_rc_line"] =
        "'%s'\n"
        "Все строки должны иметь формат 'parameter_name=parameter_value'.";
    // By its wording this is for a line without an equals sign, such as "abc", while err_rc_value
    // is for a line such as "abc=" that has the sign but nothing after it. Both repeat the
    // expected format.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Отсутствует знак равенства (=).\n"
        "Все строки должны иметь формат 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - отсутствует значение параметра.\n"
        "Все строки должны иметь формат 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Опции --enable-xml-output и --show-os-list нельзя использовать одновременно.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Не удалось вычислить контрольную сумму MD5 для файла %s.";
    // This entry and the next two share the package slot and the opening words; the fixed ending
    // tells whether opening the file, reading its header or adding it to the RPM transaction
    // failed.
    messages["err_pkgopen"] =
        "Не удалось установить пакет %s, так как не удалось открыть файл пакета.";
    messages["err_pkgread_rpmts"] =
        "Не удалось установить пакет %s, так как не удалось прочитать заголовок пакета.";
    messages["err_pkg_instadd"] =
        "Не удалось установить пакет %s, так как не удалось добавить пакет в транзакцию RPM.";
    // Speaks of the packages together and has no slot, since unresolved dependencies concern the
    // set and not one file.
    messages["err_rpmtrans_check"] =
        "Не удалось установить пакеты:\n"
        "установщик Vexon не смог разрешить зависимости пакетов.";
    messages["err_pkgread"] = "Не удалось прочитать файл пакета %s.";
    messages["err_syscache_open"] = "Не удалось открыть файл %s.";
    messages["err_syscache_read"] = "Не удалось прочитать описание пакетов из файла %s.";
    messages["err_no_cm"] =
        "Внутренняя ошибка в SourceSysStd, строка 36: отсутствует объект ComponentManager.";

    // Console
    messages["err_user_lost"] = "Вы завершили сеанс, нажав Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Не удалось создать каталог %s: %s";
    messages["err_empty_comp"] = "В компоненте %s нет пакетов.";
    messages["err_rmfile2"] = "Не удалось удалить файл %s: %s";
    messages["err_copy1"] = "Не удалось скопировать файл %s, так как такого файла нет.";
    // The second slot is the directory found where a file was expected. In err_copy3 the second
    // slot is the destination instead.
    messages["err_copy2"] =
        "Не удалось скопировать файл %s, так как вместо файла существует каталог %s.";
    messages["err_copy3"] =
        "Не удалось скопировать файл %s в %s, так как файл с таким именем уже существует.";
    messages["err_opendir"] = "Не удалось открыть каталог %s: %s.";
    // The entries ending in 1 report that the file could not be opened, those ending in 2 that an
    // opened file could not be read or written. Both kinds take the path and then the reason.
    messages["err_fileread1"] = "Не удалось открыть файл %s: %s.";
    messages["err_filewrite1"] = "Не удалось открыть файл %s для записи: %s.";
    messages["err_fileread2"] = "Не удалось прочитать файл %s: %s.";
    messages["err_filewrite2"] = "Не удалось записать в файл %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Внутренняя ошибка: несовместимый тип конфигуратора системы.";
    messages["err_yum_no_repos"] = "Нет включенных репозиториев Yum. Установка невозможна.";
    messages["err_installation_stopped_apt_error"] =
        "Утилите 'apt' не удалось установить требуемые пакеты.";
    messages["err_noquote_closed"] = "Не найдена закрывающая кавычка.";
    messages["err_sysconf_init"] = "Внутренняя ошибка: неверная последовательность вызова функций.";
    messages["err_download_mkdir"] = "Не удалось создать каталог %s.";
    messages["err_chk_exclusive"] = "Не удалось проверить, запущен ли уже установщик Vexon.";
    messages["err_component_not_resolved"] =
        "Произошла внутренняя ошибка в установщике Vexon, Component, строка 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Не удалось создать файл %s";
    // Each source line ends in \n, so the message is wrapped by hand and the breaks need moving
    // when words change. It has no slots: installer_file_name and /root/my_server_cert.pem are
    // printed literally as samples, and the text explains the second one.
    messages["err_ssl_strong_recomended"] =
        "Предупреждение: рекомендуем подключаться к веб-помощнику установки по\n"
        "защищенному соединению, чтобы ваш пароль администратора не был\n"
        "перехвачен третьими лицами. Для этого выполните команду\n"
        "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,\n"
        "где /root/my_server_cert.pem - путь к файлу SSL-сертификата, который\n"
        "будет использоваться для защиты соединений с Vexon. Это должен быть\n"
        "либо действительный SSL-сертификат, приобретенный в центре сертификации,\n"
        "либо самоподписанный SSL-сертификат.\n"
        "Если вы понимаете риски безопасности и не хотите использовать защищенное\n"
        "соединение, выполните команду installer_file_name --web-interface --without-ssl.\n";
    // Names the setting first and its value second. The param_ texts below give the reasons for a
    // rejection and mostly mention neither, so on their own they do not tell the user which
    // setting is meant.
    messages["err_param_invalid"] =
        "Не удалось применить настройку '%s' из-за неверного значения ('%s')";
    messages["param_path_not_valid"] = "Указан недопустимый путь.";
    messages["param_path_not_full"] = "Указан неполный путь. Пожалуйста, укажите полный путь.";
    messages["param_path_not_directory"] = "Указанный путь не является папкой.";
    messages["param_path_contains_invalid_characters"] =
        "Указанный путь содержит неподдерживаемые символы. Поддерживаются только символы "
        "латинского алфавита.";
    messages["param_path_not_exists"] = "Указанный путь не существует.";
    // The limit is inclusive: with 8 in the slot the text allows a password of 8 characters and
    // rules out one of 7. err_param_password_too_long is not a key here; the upper limit is under
    // param_password_too_long and is inclusive too.
    messages["param_password_too_short"] =
        "Указанный пароль слишком короткий. Длина пароля должна быть не менее %s символов.";
    messages["param_password_too_long"] =
        "Указанный пароль слишком длинный. Длина пароля должна быть не более %s символов.";
    messages["param_password_contains_invalid_characters"] =
        "Указанный пароль содержит неподдерживаемые символы.";
    messages["param_password_validation_failed"] =
        "Не удалось проверить указанный пароль по неизвестной причине.";
    messages["param_value_not_in_list"] = "Значение должно быть одним из следующих: %s.";
    messages["param_value_not_integer"] = "Значение должно быть целым числом.";
    messages["param_value_not_number"] = "Значение должно быть числом.";
    // The bounds here are inclusive as well: with 1 in this slot and 10 in the next, the texts
    // describe 1 and 10 as acceptable. The two entries after them measure length in characters,
    // not the value.
    messages["param_value_too_small"] = "Значение должно быть не меньше %s.";
    messages["param_value_too_large"] = "Значение должно быть не больше %s.";
    messages["param_value_too_short"] = "Длина значения должна быть не меньше %s символов.";
    messages["param_value_too_long"] = "Длина значения должна быть не больше %s символов.";
    messages["param_value_no_match"] = "Значение не соответствует шаблону %s.";
    // The slot holds a sample of a correct value, not the rejected one. The e-mail and domain
    // texts use their slot in the same way.
    messages["param_value_not_url"] = "Значение должно быть URL-адресом, например %s.";
    messages["param_value_not_email"] =
        "Значение должно быть адресом электронной почты, например %s.";
    // By this rule a name such as "example.com" has enough parts, while "localhost" has one and
    // does not qualify.
    messages["param_value_not_domain"] =
        "Значение должно быть доменным именем не менее чем из двух частей, разделенных точками; "
        "каждая часть состоит из латинских букв, цифр и дефисов, например %s.";
    // Needs two samples, a host name and then an IPv4 address, because either form is accepted.
    messages["param_value_not_hostname"] =
        "Значение должно быть именем хоста или IPv4-адресом, например %s или %s.";
    // Blames the declaration in the product catalogue and not what the user entered, so it must
    // not suggest that another value would help.
    messages["param_value_check_failed"] =
        "Не удалось проверить значение, так как параметр неверно объявлен в каталоге продуктов.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Во время выполнения подготовительных действий установки (PREP) произошла ошибка "
        "(подробнее см. в журнале). Установка была отменена.";
    // Unlike the PREP text, this one does not say that the installation was cancelled, as these
    // actions come at its end.
    messages["err_post_actions_failed"] =
        "Во время выполнения завершающих действий установки (POST) произошла ошибка "
        "(подробнее см. в журнале).";
    messages["err_examine_launch_failed"] = "Не удалось запустить сценарий проверки '%s'.";
    // Opens with a line break and a blank, which sets the advice apart from the findings printed
    // before it.
    messages["err_examine_stopped"] =
        "\n"
        " Устраните все найденные проблемы и снова запустите установщик Vexon.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "Тип установки --installation-type Custom не разрешен в неинтерактивном режиме. Для "
        "выборочной установки используйте опцию --install-component.";
    messages["err_not_root"] = "Установщик Vexon нужно запускать с правами root.";
    // "Положительным" excludes zero as well as negative numbers. The option is inserted without
    // added dashes.
    messages["err_retry_arg"] =
        "Неверный аргумент опции %s: он должен быть положительным целым числом.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Не удалось разобрать ленту Каталога расширений: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Не удалось разобрать элемент ленты Каталога расширений: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Не удалось собрать пакеты Каталога расширений: %s.";
    // The slots are the extension, its package and the details, which get a line of their own.
    // err_ext_package_remove follows the same order.
    messages["err_ext_package_install"] =
        "Не удалось установить расширение '%s' (пакет: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Не удалось удалить расширение '%s' (пакет: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Следующие компоненты продукта не найдены: %s. ";
    messages["err_comps_not_found_in_prod"] =
        "Следующие компоненты не найдены в продукте '%s': %s. ";
    // Has no blank at the end because it closes the message; the two entries before it end in a
    // blank so that this hint can follow on the same line.
    messages["err_comps_not_found_use_list"] =
        "Проверьте имена доступных компонентов с помощью команды 'list'.";
    // Takes four values: the requested component, its group, the installed alternative and what to
    // remove first. The sentence makes the last two the same component, so that name has to be
    // supplied twice.
    messages["err_comp_switch_not_allowed"] =
        "Компонент %s нельзя установить: это альтернатива в группе %s, и установленную альтернативу %s нельзя заменить на него. Сначала удалите %s.";
    // Ends in a blank so that a hint can follow: err_cmd_upgrade_no_product for a missing product
    // code, or err_cmd_upgrade_no_release for an incomplete choice of release.
    messages["err_cmd_upgrade_no_smth"] =
        "Для команды 'upgrade' выпуск нужно указать явно. ";
    messages["err_cmd_upgrade_no_product"] =
        "Для начала добавьте в командную строку код продукта, до которого вы хотите обновиться, "
        "из таблицы выше или из вывода команды 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Убедитесь, что в командной строке указаны либо код продукта и версия выпуска, либо код "
        "выпуска. Возможные значения см. в таблице выше или в выводе команды 'list'.";
    // The dashes are part of the text, so the values are bare names: "panel-only" gives
    // '--panel-only', while "--panel-only" would give '----panel-only'.
    messages["err_opt_conflict"] = "Опции '--%s' и '--%s' нельзя использовать вместе";
    // The option that was given comes first and the one it depends on second; reversed, the advice
    // would be wrong.
    messages["err_opt_requires"] = "Для опции '--%s' нужно указать опцию '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Для опций --presets, --components и --options нужно точно указать выпуск: либо кодом "
        "выпуска, либо кодом продукта и версией";
    messages["err_opt_version_requires_prod_id"] =
        "Чтобы указать выпуск, вместе с версией '%s' нужно указать код продукта";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Не удалось найти выпуск с версией '%s' в продукте '%s'";
    messages["err_opt_no_rel_id"] = "Не удалось найти выпуск с кодом '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Для команды '%s' разрешен только селектор кода продукта.";
    messages["err_opt_no_installed_prods"] =
        "Ни один продукт еще не установлен. Сначала установите продукт с помощью команды "
        "'install'.";
    // The required product code comes first and the one actually given second.
    messages["err_opt_panel_only_requires_vexon"] =
        "Для опции --panel-only селектор кода продукта должен быть '%s', указано: '%s'";
    messages["err_opt_need_prod_id"] =
        "Укажите изменяемый продукт, добавив в командную строку селектор кода продукта. Сейчас "
        "установлены следующие продукты: %s.";
    messages["err_opt_unknown_command"] =
        "Неизвестная команда: %s\n"
        "Чтобы получить список доступных команд, используйте команду 'help' без аргументов.";
    // The command name goes inside the quoted help call, so "install" produces 'help install -v',
    // ready to be typed.
    messages["err_opt_parse_add"] =
        "Чтобы узнать об опциях, доступных для этой команды, запустите установщик Vexon с "
        "опциями 'help %s -v'.";
    // Ends in a blank, as does err_opt_selector_ambigous, so that err_opt_selector_use_list can
    // complete the line with advice.
    messages["err_opt_selector_no_match"] =
        "Селектор '%s' не соответствует ни коду продукта, ни коду выпуска, ни уровню выпуска, "
        "ни версии выпуска. ";
    messages["err_opt_selector_ambigous"] = "Селектор '%s' неоднозначен. ";
    messages["err_opt_selector_use_list"] =
        "Чтобы вывести список известных объектов, используйте команду 'list' или 'list-all'.";
    // This entry and the next three describe conflicting selectors and leave a blank at the end.
    // err_opt_selector_only_one can then close the message; its "одно из них" has no meaning
    // without one of these sentences before it.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Нельзя выбрать несколько продуктов одновременно: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Нельзя выбрать несколько кодов выпуска одновременно: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Нельзя выбрать несколько версий одновременно: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Нельзя одновременно выбрать код выпуска '%s' и версию '%s'. ";
    messages["err_opt_selector_only_one"] =
        "Пожалуйста, укажите в командной строке только одно из них.";
    messages["err_opt_show_options_wo_components"] =
        "Опция --show-options используется только вместе с --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Опция --interactive-uninstall используется только вместе с --remove-everything";
    // The version precedes the product. The text offers two ways on, 'update' for a newer state
    // and 'add' for more components, and those command names must stay as typed.
    messages["err_prod_ver_already_installed"] =
        "Версия %s продукта '%s' уже установлена. Используйте команду 'update', чтобы обновить "
        "ее, или команду 'add', чтобы установить дополнительные компоненты.";

    // Further texts
    messages["err_unkn_comp_status"] = "компоненту продукта присвоен неизвестный код.";
    messages["err_binf3_nocomps2"] = "Список компонентов продукта пуст.";
    messages["err_no_inst_types"] =
        "Тип установки можно выбрать только для продукта, который еще не установлен.";
    messages["err_build_incomp"] =
        "Версия сборки, которую вы пытались установить, не подходит для вашей операционной "
        "системы.";
    messages["err_srcs_empty"] =
        "Не удалось получить пакеты, так как вы не указали, откуда их скачивать.";
    messages["err_aptget_update_exec"] = "Не удалось обновить кеш 'apt'.";
    messages["err_debinstall"] = "При попытке установить пакеты произошла ошибка.";
    messages["err_deb_inst_exec"] = "Не удалось выполнить команду установки пакетов.";
    // The slot takes the list of unfinished packages. Repeating the same command is advised only
    // after the cause has been removed, so the order of the two clauses matters.
    messages["err_packages_unfinished"] =
        "Установка этих пакетов не завершена: %s. Сообщения менеджера пакетов находятся "
        "в журнале; устраните причину и снова выполните ту же команду, чтобы завершить "
        "установку.";
    messages["err_packages_off_target"] =
        "База данных пакетов не показывает, что задание выполнено: %s.";
    // The first slot is the place that could not be written and the second the reason.
    messages["err_cut_job_files_unwritable"] =
        "Невозможно записать флаг сбоя и запись задания в %s: %s. Освободите там место и выполните команду снова.";
    messages["err_mirror_stopped_answering"] =
        "Зеркало %s перестало отвечать во время загрузки пакетов. Убедитесь, что оно снова отвечает, и запустите установку еще раз.";
    // The lock comes first and the process that holds it second. The user is offered a choice
    // between waiting for that process and ending it.
    messages["err_apt_lock_held"] =
        "Блокировку apt %s удерживает другая программа: процесс %s. Дождитесь его "
        "завершения или завершите его, затем снова выполните команду.";
    messages["err_inst_rpms_cmd"] = "Не удалось подготовить команду установки пакетов RPM.";
    messages["err_inst_rpms_cmd_exec"] = "Не удалось выполнить команду установки пакетов RPM.";
    messages["err_rpmtrans_failed"] = "Ошибка транзакции RPM.";
    messages["err_prep_group"] =
        "Не удалось установить запрошенные пакеты из-за проблем с зависимостями пакетов.";
    messages["err_rel_notsupp"] =
        "Выбранная вами версия выпуска недоступна для вашей операционной системы.";
    messages["err_rpmdb_open"] = "Не удалось открыть базу данных RPM.";
    messages["err_rpmtrans_err"] = "Во время транзакции RPM произошли ошибки.";
    messages["err_show_pkglist"] = "Не удалось показать список пакетов.";
    messages["err_yum_not_found"] = "Утилита Yum не установлена в вашей системе.";
    messages["err_pkginst_yum"] = "Утилите Yum не удалось установить требуемые пакеты.";
    messages["err_installation_stopped"] = "Установка не будет продолжена";
    messages["err_prodpkg_read"] = "Не удалось прочитать информацию о пакетах продукта.";
    messages["err_passwds_missmatch"] = "Указанные пароли не совпадают";
    // The first list names the installed components that would be removed as well, and the second
    // is what to add to '--components'. They sit in separate sentences, so each needs its own
    // value.
    messages["err_comps_remove_takes_others"] =
        "При удалении будут удалены и эти установленные компоненты, которым нужны указанные: "
        "%s. Добавьте их в '--components', чтобы удалить и их: %s.";
    messages["err_params_not_found_in_prod"] =
        "Следующие параметры не найдены в продукте '%s': %s. Проверьте имена параметров "
        "командой 'list' с опциями '--components --options'.";
    // The preset, the product and the list of available presets follow in that order.
    messages["err_preset_not_found_in_prod"] =
        "Предустановка '%s' отсутствует в продукте '%s'. Доступные предустановки: %s.";
    messages["err_source_not_absolute"] =
        "Источник установки '%s' не является ни URL, ни абсолютным путем. Укажите в "
        "'--source' URL или абсолютный путь к локальной копии зеркала.";
    messages["err_source_unreachable"] =
        "Не удалось прочитать каталог продуктов из источника установки %s. Проверьте "
        "доступность источника или укажите другой с помощью '--source'.";
    // The proxy comes first, then the HTTP status it answered with.
    messages["err_proxy_login_refused"] =
        "Прокси-сервер %s отклонил вход (состояние HTTP %s). Проверьте пользователя и пароль "
        "прокси-сервера.";
    // Says that the check could not be finished, not that the value failed it;
    // param_value_no_match is the text for a value that does not fit.
    messages["err_regexp_too_complex"] =
        "Не удалось проверить значение: регулярному выражению требуется для этого слишком "
        "много шагов.";
    // The file name from the source is first and the folder it has to stay in second. The sentence
    // states two conditions, on location and on control characters, and breaking either one makes
    // the name unacceptable.
    messages["err_unsafe_file_name"] =
        "Источник пакетов указал имя файла %s, которое недопустимо: файлы источника должны "
        "находиться в папке %s, а их имена не должны содержать управляющих символов.";
    // Says "этот компонент" without naming it, so it needs a sentence before it that does, such as
    // err_comp_uninstall_not_supported. The next entry opens with "Его" and depends on such a
    // sentence in the same way; its slot is the build file.
    messages["err_comp_uninstall_kept"] = "Каталог продукта сохраняет этот компонент установленным, пока установлен продукт.";
    messages["err_comp_uninstall_build_kept"] = "Его файл сборки %s не позволяет удалять установленные компоненты.";
    messages["err_download_folder_full"] = "В папке %s, куда загружаются файлы пакетов, не осталось места. Освободите там место и запустите установку снова.";
}
