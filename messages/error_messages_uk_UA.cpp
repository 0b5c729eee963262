/*
 * Fills the caller's map with Ukrainian failure texts, one plain assignment per key, with no
 * branches, no return value and no state kept between calls. The key is the contract with the rest
 * of the program and stays in English, while the text on the right is what a person reads. Values
 * that vary are left as %s slots, the sole slot form used here, numbers included, and nothing is
 * formatted at this point. The slots are unnumbered, so their order in a sentence decides which
 * argument lands where. Some texts are whole sentences, while others start or end with a blank or
 * a colon because they are pieces to be joined to a neighbour.
 */
#include "messages/MessageSets.h"

// Ukrainian error messages: the texts of failures and of rejected setting
// values, with the same values as English. Lines end with a blank before a
// line break, and a few texts keep on one line what English breaks in two.
void fill_error_messages_uk_UA(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "Ви не вказали ім’я компонента в описі компонента.";
    // The words in angle brackets are ordinary characters of the text, not a slot. Formatting with
    // %s arguments leaves them as they stand, and an argument passed for them would have no place
    // to go.
    messages["err_no_debpartver"] = "Сталася внутрішня помилка в DebVersion, рядок <line number>";

    // External commands
    messages["err_exec_cmd"] = " Повна команда: %s";
    // A text on its own line after the equals sign is still one assignment, and neighbouring
    // quoted pieces are glued together by the compiler without any separator. Each piece that
    // stops in mid-sentence therefore has to carry its own blank.
    messages["err_exec_pipefail"] =
        "Не вдалося створити конвеєри для внутрішнього обміну даними між процесами.";
    // This text and the exec() one below open with the same words and differ in the system call
    // they name. Keep the call names untranslated, since they are what tells the two failures
    // apart.
    messages["err_exec_forkfail"] =
        "Не вдалося виконати зовнішню команду: не вдалася операція fork().";
    messages["err_exec_execfail"] =
        "Не вдалося виконати зовнішню команду: не вдалася операція exec().";
    messages["err_exec_signal"] =
        "Запущений процес було завершено через необроблений сигнал, отриманий від системи.";
    messages["err_exec_cmd_not_found"] =
        "Не вдалося виконати зовнішню команду '%s': команду не знайдено.";
    // Command first, status second. With "rpm" and "1" this reads: Зовнішня команда 'rpm'
    // завершилася з ненульовим статусом 1. The status also goes through %s, so it is expected as
    // text, not as a number.
    messages["err_exec_non_zero"] = "Зовнішня команда '%s' завершилася з ненульовим статусом %s.";
    messages["err_empty_output"] = "Від утиліти %s не отримано жодних даних.";

    // Single-instance lock
    messages["err_lock_get"] = "Не вдалося заблокувати файл <file name> через помилку в системі.";
    messages["err_lock_locked"] = "Vexon Installer вже запущено.";
    // The file comes first and the system's reason second. No full stop follows the last slot, so
    // the sentence ends exactly as the reason does.
    messages["err_lock_file"] = "Не вдалося заблокувати файл %s через помилку в системі: %s";
    messages["err_lock_shutdown"] = "Неможливо розблокувати файл %s";
    messages["err_bad_semnum"] =
        "Під час спроби заблокувати файл сталася помилка. Помилка в Lock, рядок ..";
    // The same two slots as in err_lock_file, file and then reason, but the reason starts a new
    // line. The unlock text below keeps both on one line.
    messages["err_lock_failed"] = "Неможливо заблокувати файл %s: \n%s";
    messages["err_unlock_failed"] = "Неможливо розблокувати файл %s: %s";
    messages["err_lock_test"] = "Неможливо перевірити, чи заблоковано файл %s: \n%s";

    // Numbers
    messages["err_non_digit"] = "Неправильний формат числа.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "У файлі конфігурації Vexon Installer є помилка.";
    // readInfo() and Package are identifiers from the program and stay in Latin script, so that
    // the message can be searched for in the code.
    messages["err_basepkg_noread"] =
        "Внутрішня помилка: метод readInfo() не підтримується класом Package";
    messages["err_cache_pkgvers"] = "В описі пакунка відсутній номер версії.";
    messages["err_cache_semicolon"] =
        "Неправильний запис в описі пакунка: другий символ не є двокрапкою.";
    // The break falls after the colon and the explanation starts in lower case because it
    // continues the same sentence. The blank before the break keeps the words apart if the break
    // is ever taken out.
    messages["err_cache_shortline"] =
        "Неправильний опис пакунка: \n"
        "один з рядків закороткий, щоб бути описом.";
    messages["err_cache_multitag"] = "Повторювані записи в описі пакунка.";
    messages["err_cache_descend"] = "Неправильний опис пакунка.";
    messages["err_cache_unexpend"] = "Файл неповний";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Неможливо завантажити контрольну суму MD5 для нового виконуваного файлу Vexon Installer.";
    messages["err_selfupg_avail_ver_too_low"] =
        "Завантажена версія %s не підходить для встановлення вибраного вами продукту.";
    // One slot, the version, in the first line only. The second line is fixed advice and takes no
    // argument, so a formatter needs exactly one value for the whole text.
    messages["err_unable_to_satisfy_version"] =
        "Потрібну версію '%s' не знайдено на сервері. \n"
        "Причиною може бути помилка конфігурації джерела встановлення.";
    // Ends with a colon and a blank but has no slot. The detail has to be appended after it, and
    // the trailing blank separates the two, so trimming it would run them together.
    messages["err_self_upgrade_failed"] = "Неможливо отримати потрібну версію Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Неможливо встановити вибрані компоненти через проблеми із залежностями пакунків.";
    // The wording equals that of err_deps_nochance just above, yet the keys are separate entries.
    // A change to the sentence has to be made in both places if they are to stay the same.
    messages["err_bad_deps"] =
        "Неможливо встановити вибрані компоненти через проблеми із залежностями пакунків.";
    messages["err_deps_badpkg"] =
        "Неможливо продовжити встановлення, доки пакунок %s не буде видалено з системи.";
    // The package name stands in double quotes here and in the next text, hence the backslashes.
    // Most other texts use single quotes, which need no escaping inside a C++ string.
    messages["err_deps_resolve_build"] = "Неможливо встановити пакунок \"%s\".";
    // The missing dependency comes first and the package that needs it second. With "libfoo" and
    // "bar" the first line names "libfoo" and the second names "bar". The second piece also begins
    // with a blank, so that line is printed one column in.
    messages["err_deps_install_build"] =
        "Залежність для \"%s\", потрібну \n"
        " пакунку \"%s\", не вдалося розв'язати.";
    // An open ending like that of err_self_upgrade_failed: the list of conflicting components is
    // to be joined on after the blank, not passed as an argument.
    messages["err_deps_conflict"] =
        "Запити на встановлення або видалення таких компонентів конфліктують між собою: ";
    // The source breaks between two words of one phrase, and the blank at the end of the first
    // piece is what separates them. The blank at the end of the second piece separates the text
    // from the component list that follows it.
    messages["err_deps_deny_implicit_remove"] =
        "Щоб видалити деякі із запитаних компонентів, вам також потрібно явно видалити такі "
        "компоненти: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Неможливо створити регулярний вираз '%s': %s";
    // The place named in brackets is typed into the text. It is not a slot and does not move with
    // the code it names.
    messages["err_bad_match_arg"] =
        "Внутрішня помилка інсталятора: замість текстового рядка вказано аргумент NULL "
        "(Regexp:match(), рядок 31).";
    messages["err_regexp_nomem"] =
        "Під час пошуку за регулярним виразом у системі закінчилася пам'ять.";
    // This text and the next share their wording and differ in the function named, getNumSubexpr
    // here and matchSub there. Both concern an expression that has no subexpressions.
    messages["err_bad_subexpr"] =
        "Не вдалося викликати функцію getNumSubexpr: ця функція приймає лише регулярні вирази, "
        "що містять підвирази.";
    messages["err_bad_subexpr2"] =
        "Не вдалося викликати функцію matchSub: ця функція приймає лише регулярні вирази, що "
        "містять підвирази.";
    // Nearly the same sentence as err_regexp_nomem, under a key of its own. The two differ by one
    // word, so a reader of the screen can hardly tell which key was used.
    messages["err_regexp_nomem2"] =
        "Під час виконання пошуку за регулярним виразом у системі закінчилася пам'ять.";
    messages["err_bad_submatch"] =
        "Не вдалося викликати функцію getMatch: ця функція приймає лише регулярні вирази, що "
        "підтримують часткові збіги.";
    // The counterpart of the text above: there getMatch was given an expression without partial
    // matches, here it was asked for subexpressions. It sends the reader to matchSub, so both
    // function names have to match the code.
    messages["err_badmatch"] =
        "Не вдалося викликати функцію getMatch: ця функція не підтримує підвирази. Для "
        "підвиразів потрібна функція matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Не вдалося ініціалізувати бібліотеку RPM.";
    messages["err_deb_info_brief"] =
        "Неможливо отримати інформацію про пакунки, встановлені в системі: \n"
        "Не вдалося прочитати вивід утиліти dpkg-query.";
    // One slot for the package name, unlike the neighbouring texts on installed packages, which
    // concern the whole system and take no argument.
    messages["err_deb_info_apt_cache"] =
        "Не вдалося отримати інформацію про пакунок %s зі сховища apt.";
    messages["err_rpm_info_brief"] =
        "Неможливо отримати інформацію про пакунки, встановлені в системі: не вдалося прочитати "
        "вивід утиліти rpm.";
    // Ends in a colon without a blank and without a slot. Whatever is appended has to bring its
    // own blank or line break, unlike the texts that end in a colon and a blank.
    messages["err_rpm_info_full"] =
        "Неможливо отримати детальну інформацію про пакунки, встановлені в системі:";
    // Tells of a failure to open the output of rpm, while err_rpm_info_full_read_done tells of a
    // failure to read it. Keep the two verbs distinct, because the rest of the message is the
    // same.
    messages["err_rpm_info_full_read"] =
        "Неможливо отримати детальну інформацію про пакунки, встановлені в системі: не вдалося "
        "відкрити вивід утиліти rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Неможливо отримати детальну інформацію про пакунки, встановлені в системі: \n"
        "Не вдалося прочитати вивід утиліти rpm.";
    messages["err_msi_info_brief"] =
        "Неможливо отримати інформацію про пакунки, встановлені в системі: \n"
        "Не вдалося отримати список встановлених продуктів.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "У рядку '%s' є синтаксична помилка: \n"
        "значення слід розділяти пропусками.";
    messages["err_empty_version"] = "Версію не зазначено. Помилка у Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Синтаксична помилка у файлі %s: \n"
        "%s";
    messages["err_inf3_root"] = "У файлі %s не знайдено кореневий елемент XML";
    // One slot, the file, in the first line. The text for a syntax error above shares that first
    // line but has a second slot on the second line, so the two need different numbers of
    // arguments.
    messages["err_inf3_nonprod"] =
        "Синтаксична помилка у файлі %s: \n"
        "кореневий елемент має неправильне ім'я.";
    messages["err_inf3_noid"] = "У файлі %s не знайдено атрибут 'id' кореневого елемента";
    messages["err_prod_keypkg"] = "У файлі %s не знайдено список ключових пакунків продукту";
    messages["err_inf3_norel"] = "У файлі %s немає списку випусків продукту";
    // This and the following attribute texts that end in "у %s" take two arguments: the file, then
    // the place inside it. The quoted names, such as 'id' or 'os_vendor', are literal XML
    // attribute names and must not be translated.
    messages["err_inf3_relid"] = "Атрибут 'id' випуска не знайдено у файлі %s, у %s";
    messages["err_inf3_relname"] = "Атрибут 'name' випуска не знайдено у файлі %s, у %s";
    messages["err_inf3_relver"] = "Атрибут 'version' випуска не знайдено у файлі %s, у %s";
    messages["err_inf3_upgalw"] =
        "Атрибут 'upgrade_allowed_from' випуска не знайдено у файлі %s, у %s";
    // From here the subject changes from the release to the build, and the quoted attributes are
    // those of the build. The order of the slots stays file first, place second.
    messages["err_inf3_vndr"] = "Атрибут 'os_vendor' збірки не знайдено у файлі %s, у %s";
    messages["err_inf3_osname"] = "Атрибут 'os_name' збірки не знайдено у файлі %s, у %s";
    messages["err_inf3_osver"] = "Атрибут 'os_version' збірки не знайдено у файлі %s, у %s";
    messages["err_inf3_osarch"] = "Атрибут 'os_arch' збірки не знайдено у файлі %s у %s";
    messages["err_inf3_bcfg"] = "Атрибут 'config' збірки не знайдено у файлі %s, у %s";
    // Here the attribute name is itself the argument, and neither file nor place is given. In the
    // texts above the name is fixed and the file is the argument.
    messages["err_missing_attr"] = "Атрибут %s не знайдено.";
    // Covers a 'config' attribute that exists but is empty, while err_inf3_bcfg covers one that
    // was not found. This one has no slot, so it does not say which file is meant.
    messages["err_inf_fname"] = "Атрибут 'config' збірки порожній.";
    messages["err_config_parse"] = "Синтаксична помилка у файлі %s: %s";
    messages["err_binf3_build"] = "Кореневий елемент у файлі %s має неправильне ім'я";
    messages["err_binf3_comps"] = "У файлі %s не знайдено список компонентів продукту";
    messages["err_binf3_compkey"] = "Список ключових пакунків компонента %s порожній.";

    // Components and builds
    messages["err_comp_instalr"] = "Компонент %s вже встановлено.";
    messages["err_comp_uninstall_not_supported"] = "Компонент %s не можна видалити.";
    messages["err_comp_notavail"] = "Компонент %s недоступний.";
    // Skipping and removing a required component share the reason in the second line. The verb in
    // the first line is the difference between this text and the next.
    messages["err_comp_required"] =
        "Неможливо пропустити компонент %s: \n"
        "це обов'язковий компонент.";
    messages["err_comprem_required"] =
        "Неможливо видалити компонент %s: \n"
        "це обов'язковий компонент.";
    // Both slots are configuration files, whose package lists are being compared. The sentence
    // reads equally well either way round, so a swap of the arguments would not show.
    messages["err_misheaders"] =
        "Файли конфігурації Vexon Installer %s та %s містять списки пакунків, що не збігаються.";
    messages["err_mispkg"] =
        "Пакунок %s не знайдено в жодному зі сховищ пакунків, тому його неможливо встановити.";
    messages["err_incompatible_products"] =
        "Продукти '%s' та '%s' не можна встановлювати на одному сервері.";

    // Downloads and package sources
    messages["err_curl_init"] = "Не вдалося ініціалізувати бібліотеку 'curl'.";
    messages["err_curl_setup"] = "Не вдалося налаштувати бібліотеку 'curl'.";
    messages["err_pkg_dwnld"] = "Не вдалося завантажити файл %s: %s.";
    messages["err_misfile"] = "Файл %s не знайдено.";
    // Three slots: file, expected sum, actual sum. With "a.rpm", "11" and "22" the end reads:
    // Очікувалося: 11, фактично: 22. Swapping the last two would still give a fluent sentence, but
    // a misleading one.
    messages["err_mk5check"] =
        "Контрольна сума MD5 файлу %s не збігається зі значенням, вказаним у файлі конфігурації. "
        "Очікувалося: %s, фактично: %s.";
    messages["err_no_apt"] = "У системі не знайдено утиліту 'apt'.";

    // Installation
    messages["err_downgrade"] =
        "У вашій системі встановлено новішу версію пакунка %s. Встановлення не буде продовжено.";
    messages["err_unkn_pkgtype"] = "Внутрішня помилка в Installer, рядок 251: невідомий тип пакунка.";
    // The pipe and fork texts each take one reason after a shared first line. They tell of a
    // transaction that could not be carried out at all, whereas err_rpmtrans_read and
    // err_rpmtrans_sig speak of an error during one.
    messages["err_rpmtrans_pipe"] =
        "Неможливо виконати транзакцію RPM. \n"
        "Не вдалося створити конвеєр: %s";
    messages["err_rpmtrans_fork"] =
        "Неможливо виконати транзакцію RPM. \n"
        "Не вдалося виконати операцію fork: %s";
    // The reason is alone on a third line, so a long system message does not stretch the sentence
    // before it.
    messages["err_rpmtrans_noblock"] =
        "Неможливо виконати транзакцію RPM. \n"
        "Не вдалося перевести конвеєр у неблокувальний режим: \n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Під час виконання транзакції RPM сталася помилка: \n"
        "не вдалося прочитати з конвеєра.";
    messages["err_rpmtrans_sig"] =
        "Під час виконання транзакції RPM сталася помилка: \n"
        "від системи отримано необроблений сигнал.";
    messages["err_undef_wmode"] = "Внутрішня помилка в main, рядок 348: невідомий режим роботи.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Запустіть Vexon Installer з опцією --show-releases або командою 'list', щоб отримати "
        "список продуктів та їхніх найновіших випусків, доступних для встановлення. "
        "Використовуйте опцію --show-all-releases або команду 'list-all', щоб отримати список "
        "усіх продуктів та їхніх випусків у джерелі встановлення.";
    messages["err_no_product_id"] = "У джерелі встановлення немає продукту з ID '%s'.";
    // The release ID comes first and its product ID second, from the narrow to the wide. With "r2"
    // and "demo" it says that release r2 of product demo is not in the source.
    messages["err_no_release_id"] = "У джерелі встановлення немає випуска з ID '%s' продукту '%s'.";
    messages["err_rel_nocurrent"] =
        "Встановлений випуск продукту з ID '%s' більше недоступний у джерелі встановлення. \n"
        "Модернізуйте до наступного доступного випуска продукту, щоб отримувати оновлення "
        "програмного забезпечення.";
    messages["err_prod_nocurrent"] = "Продукт '%s' ще не встановлено.";
    // Version first, product second. "її" and "яка може її оновити" refer back to that version, so
    // the second half takes no further argument.
    messages["err_installed_release_not_offered"] =
        "Встановлено версію %s продукту '%s', але це джерело встановлення не пропонує ні її, ні "
        "версію, яка може її оновити.";

    // Runs and options
    messages["err_no_command"] =
        "Не вказано жодної опції команди. \n"
        "Запустіть Vexon Installer з опцією --help-options, щоб переглянути список опцій "
        "команд.";
    // The closing blank leaves room for another sentence directly after this one.
    messages["err_stopped_by_user"] = "Встановлення було припинено на запит користувача. ";
    // Carries its own line break at the very end, unlike most texts here. A caller that adds one
    // as well would leave an empty line.
    messages["err_no_space2"] =
        "Не вдалося завантажити файл, імовірно, через брак вільного місця на диску.\n";
    messages["err_rcfile_open"] = "Неможливо прочитати файл конфігурації інсталятора %s.";
    messages["err_unkn_option"] =
        "Вказано невідому опцію. Запустіть Vexon Installer з опцією --help-options, щоб "
        "переглянути опції, доступні в інтерфейсі опцій, яким ви користуєтеся.";
    // The stray arguments are to be appended after the closing blank. There is no slot for them.
    messages["err_unkn_arg"] =
        "Помилка парсингу командного рядка: Після опцій більше не повинно бути жодних "
        "аргументів. Після останньої опції було знайдено такі аргументи: ";
    // The two options fill the second line, and the other lines are fixed. Their order does not
    // change the meaning, since the text only says that they exclude each other.
    messages["err_cmd_override"] =
        "Вказано неприпустиму комбінацію опцій. \n"
        "Опції %s та %s не можна використовувати разом. \n"
        "Докладніше дивіться на сторінці довідки інсталятора \n"
        "(запустіть Vexon Installer з опцією --help-options).";
    // Parameter first, rejected value second. With "sample" and "maybe" the first line names
    // 'sample' and then 'maybe'. The words 'yes' and 'no' are what has to be typed, so they stay
    // in English.
    messages["err_bool_val"] =
        "Для параметра '%s' вказано неправильне значення '%s'. \n"
        "З цим параметром можна використовувати лише значення 'yes' або 'no'.";
    // Ends in a colon with no blank, while the two warnings below end in a colon and a blank. Text
    // joined to this one needs its own separator.
    messages["err_rc_syntax"] = "Синтаксична помилка у файлі конфігурації Vexon Installer:";
    messages["err_rc_param"] = "ПОПЕРЕДЖЕННЯ: Невідомий параметр у файлі конфігурації Vexon Installer: ";
    messages["err_rc_ignored"] =
        "ПОПЕРЕДЖЕННЯ: Застарілий параметр у файлі конфігурації Vexon Installer буде "
        "проігноровано: ";
    // The offending line of the configuration file opens the message in quotes, here and in the
    // next two texts. The sample 'parameter_name=parameter_value' shows the syntax and is not to
    // be translated.
    messages["err_rc_line"] =
        "'%s' Всі рядки мають бути у форматі 'parameter_name=parameter_value'.";
    messages["err_rc_eqsign"] =
        "'%s'. Відсутній знак рівності (=). \n"
        "Всі рядки мають бути у форматі 'parameter_name=parameter_value'.";
    // Differs from the missing equals sign above: here the sign may be present while nothing
    // follows it. For "name=" this is the fitting text, for "name" the one above.
    messages["err_rc_value"] =
        "'%s' - значення параметру відсутнє. \n"
        "Всі рядки мають бути у форматі 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Опції --enable-xml-output та --show-os-list не можна використовувати одночасно.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Неможливо обчислити контрольну суму MD5 файлу %s.";
    // This and the next two texts share their opening and follow the steps of preparing one
    // package: opening the file, reading its header, adding it to the transaction. The dependency
    // text after them concerns the packages together and takes no slot.
    messages["err_pkgopen"] =
        "Неможливо встановити пакунок %s, оскільки не вдалося відкрити файл пакунка.";
    messages["err_pkgread_rpmts"] =
        "Неможливо встановити пакунок %s, оскільки не вдалося прочитати заголовок пакунка.";
    messages["err_pkg_instadd"] =
        "Неможливо встановити пакунок %s, оскільки не вдалося додати пакунок до транзакції RPM.";
    messages["err_rpmtrans_check"] =
        "Не вдалося встановити пакунки: \n"
        "Vexon Installer не зміг розв'язати залежності пакунків.";
    messages["err_pkgread"] = "Не вдалося прочитати файл пакунка %s.";
    messages["err_syscache_open"] = "Не вдалося відкрити файл %s.";
    messages["err_syscache_read"] = "Не вдалося прочитати опис пакунків з файлу %s.";
    messages["err_no_cm"] = "Внутрішня помилка в SourceSysStd, рядок 36: відсутній об'єкт ComponentManager.";

    // Console
    messages["err_user_lost"] = "Ви щойно завершили сеанс, натиснувши Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Не вдалося створити каталог %s: %s";
    messages["err_empty_comp"] = "У компоненті %s немає пакунків.";
    messages["err_rmfile2"] = "Неможливо видалити файл %s: %s";
    messages["err_copy1"] = "Неможливо скопіювати файл %s, оскільки файл не існує.";
    // The first slot is the file to copy, the second the directory found where a file was needed.
    // In the next text the second slot is the target of the copy.
    messages["err_copy2"] =
        "Неможливо скопіювати файл %s, оскільки існує каталог %s, а не файл.";
    messages["err_copy3"] =
        "Неможливо скопіювати файл %s до %s, оскільки файл з таким ім'ям вже існує.";
    // This text and the four after it on reading and writing files put the path first and the
    // reason second, then add a full stop of their own. A reason that already ends in one would
    // show two.
    messages["err_opendir"] = "Не вдалося відкрити каталог %s: %s.";
    messages["err_fileread1"] = "Не вдалося відкрити файл %s: %s.";
    // Opening for writing and writing itself have separate texts, as do opening for reading and
    // reading. The path and reason slots are the same in all four.
    messages["err_filewrite1"] = "Не вдалося відкрити файл %s для запису: %s.";
    messages["err_fileread2"] = "Не вдалося прочитати файл %s: %s.";
    messages["err_filewrite2"] = "Не вдалося записати у файл %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Внутрішня помилка: несумісний тип системного конфігуратора.";
    messages["err_yum_no_repos"] =
        "Немає жодного увімкненого сховища Yum. Встановлення неможливе.";
    messages["err_installation_stopped_apt_error"] =
        "Утиліті 'apt' не вдалося встановити потрібні пакунки.";
    messages["err_noquote_closed"] = "Не знайдено закривальної лапки.";
    // Reports a wrong order of calls inside the program, not a mistake of the user. It names
    // neither the function nor the order expected.
    messages["err_sysconf_init"] = "Внутрішня помилка: функції викликано в неправильному порядку.";
    messages["err_download_mkdir"] = "Неможливо створити каталог %s.";
    messages["err_chk_exclusive"] = "Не вдалося перевірити, чи вже запущено Vexon Installer.";
    messages["err_component_not_resolved"] =
        "Сталася внутрішня помилка у Vexon Installer, Component, рядок 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Неможливо створити файл %s";
    // A single string with its line breaks set by hand, because it is a paragraph to be read on a
    // console. The options and the sample path are typed as they would be on a command line, and
    // installer_file_name is plain text, not a slot. The last piece ends with a line break, so the
    // text closes its own line.
    messages["err_ssl_strong_recomended"] =
        "Попередження: радимо підключатися до веб-Майстра встановлення \n"
        "через захищене з'єднання, щоб ваш пароль адміністратора не могли \n"
        "перехопити сторонні особи. Для цього виконайте команду \n"
        "installer_file_name --web-interface --ssl-cert \n"
        "/root/my_server_cert.pem, де /root/my_server_cert.pem - шлях \n"
        "до файлу SSL-сертифіката, яким ви бажаєте захистити з'єднання \n"
        "з Vexon. Це має бути або дійсний SSL-сертифікат, \n"
        "придбаний у центрі сертифікації, або самопідписаний SSL-сертифікат. \n"
        "Якщо ви розумієте ризик і не бажаєте використовувати захищене з'єднання, \n"
        "виконайте команду installer_file_name --web-interface --without-ssl.\n";
    // Setting first, refused value second. The param_ texts below give a reason but name no
    // setting, so the name has to come from a text such as this one.
    messages["err_param_invalid"] =
        "Неможливо застосувати налаштування '%s' через неправильне значення ('%s')";
    messages["param_path_not_valid"] = "Вказаний шлях неправильний.";
    messages["param_path_not_full"] = "Вказаний шлях неповний. Вкажіть повний шлях.";
    messages["param_path_not_directory"] = "Вказаний шлях не є каталогом.";
    messages["param_path_contains_invalid_characters"] =
        "Вказаний шлях містить символи, що не підтримуються. Підтримуються лише символи "
        "латинського алфавіту.";
    messages["param_path_not_exists"] = "Вказаний шлях не існує.";
    // The slot is the smallest length allowed, and that length itself is allowed. With 8, a
    // password of 7 characters is too short and one of 8 is not.
    messages["param_password_too_short"] =
        "Наданий пароль є занадто коротким. Пароль повинен мати принаймні %s знаків.";
    // The slot is the greatest length, again inclusive: with 20, a password of 20 characters still
    // fits and one of 21 does not.
    messages["param_password_too_long"] =
        "Наданий пароль є занадто довгим. Пароль повинен мати не більше %s знаків.";
    messages["param_password_contains_invalid_characters"] =
        "Наданий пароль містить символи, що не підтримуються.";
    messages["param_password_validation_failed"] =
        "Не вдалося перевірити наданий пароль з невідомої причини.";
    // One slot takes the whole list of allowed values, so they have to be joined into one string
    // beforehand.
    messages["param_value_not_in_list"] = "Значення має бути одним із таких: %s.";
    messages["param_value_not_integer"] = "Значення має бути цілим числом.";
    messages["param_value_not_number"] = "Значення має бути числом.";
    // The bound is inclusive, as "не менше ніж" says: with 1, the value 1 is acceptable and 0 is
    // not. This text and the next compare the value itself.
    messages["param_value_too_small"] = "Значення має бути не менше ніж %s.";
    messages["param_value_too_large"] = "Значення має бути не більше ніж %s.";
    // Counts characters, not size. With a limit of 3, the value 10 is too short although it is
    // greater than 3, so this must not be swapped with err-like texts on small or large values.
    messages["param_value_too_short"] = "Довжина значення має бути не менше ніж %s символів.";
    messages["param_value_too_long"] = "Довжина значення має бути не більше ніж %s символів.";
    messages["param_value_no_match"] = "Значення не відповідає шаблону %s.";
    // The slot takes a sample of a well-formed value, as "наприклад" shows, not the value that was
    // refused. The e-mail and domain texts below work the same way.
    messages["param_value_not_url"] = "Значення має бути URL-адресою, наприклад %s.";
    messages["param_value_not_email"] =
        "Значення має бути адресою електронної пошти, наприклад %s.";
    messages["param_value_not_domain"] =
        "Значення має бути доменним іменем щонайменше з двох частин, розділених крапками; кожна "
        "частина складається з латинських літер, цифр і дефісів, наприклад %s.";
    // Needs two samples, a host name and then an IPv4 address, to match the order in which the
    // sentence names the two accepted forms.
    messages["param_value_not_hostname"] =
        "Значення має бути іменем хоста або IPv4-адресою, наприклад %s або %s.";
    // Blames the declaration of the setting in the product catalogue, not the value, so typing
    // another value is not offered as a remedy.
    messages["param_value_check_failed"] =
        "Не вдалося перевірити значення, оскільки параметр неправильно оголошено в каталозі "
        "продуктів.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Під час виконання PREP-інсталяційних дій сталася помилка (докладніше дивіться в "
        "журналі). Встановлення було відкочено.";
    // Unlike the text for the PREP actions, this one says nothing of a rollback. The two must not
    // be merged, as the state they describe to the user differs.
    messages["err_post_actions_failed"] =
        "Під час виконання POST-інсталяційних дій сталася помилка (докладніше дивіться в "
        "журналі).";
    messages["err_examine_launch_failed"] = "Не вдалося запустити сценарій перевірки '%s'.";
    // Starts with a blank because it is the advice that follows another sentence, for example the
    // finding of a check.
    messages["err_examine_stopped"] =
        " Вирішіть всі виявлені питання та знову запустіть Vexon Installer.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom не дозволено в неінтерактивному режимі. Використовуйте "
        "опцію --install-component, щоб виконати вибіркове встановлення.";
    messages["err_not_root"] =
        "Vexon Installer повинен виконуватися з повноваженнями користувача root.";
    // Positive whole number means that 0 is refused as well as negatives and fractions. The slot
    // is the option, not the argument that was given.
    messages["err_retry_arg"] =
        "Неправильний аргумент опції %s: це має бути додатне ціле число.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Не вдалося розібрати стрічку каталогу розширень: %s.";
    // Concerns a single item of the feed, whereas the text above concerns the feed as a whole. One
    // slot for the reason in each.
    messages["err_ext_catalog_feed_parse_item"] =
        "Не вдалося розібрати елемент стрічки каталогу розширень: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Не вдалося зібрати пакунки з каталогу розширень: %s.";
    // Extension name, package, reason. The removal text below keeps this order and moves the
    // reason to a line of its own.
    messages["err_ext_package_install"] = "Не вдалося встановити розширення '%s' (пакунок: %s): %s";
    messages["err_ext_package_remove"] =
        "Не вдалося видалити розширення '%s' (пакунок: %s): \n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Такий(і) компонент(и) продукту не знайдено: %s. ";
    // The product comes first and the list of components second, the reverse of texts that lead
    // with the narrower item. The closing blank lets the hint of err_comps_not_found_use_list
    // follow directly.
    messages["err_comps_not_found_in_prod"] =
        "Такий(і) компонент(и) не знайдено в продукті '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Використовуйте команду 'list', щоб перевірити імена доступних компонентів.";
    // Four slots: the requested component, its group, the installed alternative, and that
    // alternative again as the one to remove. For B in group G with A installed the arguments are
    // B, G, A, A. The repeat is needed because the slots are unnumbered and cannot refer back.
    messages["err_comp_switch_not_allowed"] =
        "Компонент %s не можна встановити: це альтернатива в групі %s, і встановлену альтернативу %s не можна замінити на нього. Спершу видаліть %s.";
    // Only the first half of a message, as its closing blank shows. The next two texts supply
    // advice that can follow it, one asking for a product ID and the other for a release.
    messages["err_cmd_upgrade_no_smth"] = "Для команди 'upgrade' випуск потрібно вказати явно. ";
    messages["err_cmd_upgrade_no_product"] =
        "Спершу додайте до командного рядка ID продукту, до якого ви бажаєте модернізувати, з "
        "таблиці вище або з виводу команди 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Переконайтеся, що в командному рядку є або ID продукту та версія випуска, або ID "
        "випуска. Можливі значення дивіться в таблиці вище або у виводі команди 'list'.";
    // The two dashes belong to the text, so option names are passed without them. With "quiet" the
    // result is '--quiet', and with "--quiet" it would be '----quiet'.
    messages["err_opt_conflict"] = "Не можна разом зазначати опції '--%s' та '--%s'";
    // The order matters here, unlike in the conflict text above: first the option that was given,
    // then the one it depends on.
    messages["err_opt_requires"] = "Опція '--%s' потребує, щоб було вказано опцію '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Опції --presets, --components та --options потребують вказати конкретний випуск: або "
        "ID випуска, або ID продукту та версію";
    messages["err_opt_version_requires_prod_id"] =
        "Щоб визначити випуск, разом з версією '%s' потрібно вказати ID продукту";
    // Version first, product second, as in err_installed_release_not_offered.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Неможливо знайти випуск з версією '%s' у продукті '%s'";
    messages["err_opt_no_rel_id"] = "Неможливо знайти випуск з ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Для команди '%s' дозволено лише селектор ID продукту.";
    messages["err_opt_no_installed_prods"] =
        "Ще не встановлено жодного продукту. Спершу встановіть продукт командою 'install'.";
    // The product ID that is required comes first and the one that was given second. Exchanged,
    // the message would ask for the wrong selector.
    messages["err_opt_panel_only_requires_vexon"] =
        "Опція --panel-only потребує селектора ID продукту '%s', вказано: '%s'";
    messages["err_opt_need_prod_id"] =
        "Вкажіть продукт, який слід змінити, додавши до командного рядка селектор ID продукту. "
        "Зараз встановлено такі продукти: %s.";
    messages["err_opt_unknown_command"] =
        "Невідома команда: %s Використовуйте команду 'help' без аргументів, щоб отримати "
        "список доступних команд.";
    // The slot sits inside a sample command, so it takes the bare command name: "install" gives
    // 'help install -v'.
    messages["err_opt_parse_add"] =
        "Запустіть Vexon Installer з опціями 'help %s -v', щоб дізнатися більше про опції, "
        "доступні з цією командою.";
    // States the problem and ends in a blank, as does the ambiguity text below. The hint in
    // err_opt_selector_use_list can complete either.
    messages["err_opt_selector_no_match"] =
        "Селектор '%s' не відповідає жодному ID продукту, ID випуска, рівню випуска чи версії "
        "випуска. ";
    messages["err_opt_selector_ambigous"] = "Селектор '%s' неоднозначний. ";
    messages["err_opt_selector_use_list"] =
        "Використовуйте команду 'list' або 'list-all', щоб переглянути відомі об'єкти.";
    // This and the next three texts list selectors that cannot be combined and end in a blank. The
    // closing instruction is kept apart in err_opt_selector_only_one, whose "один з них" makes
    // sense only after such a list.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Неможливо вибрати кілька продуктів одночасно: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Неможливо вибрати кілька ID випусків одночасно: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Неможливо вибрати кілька версій одночасно: %s. ";
    // Two slots, release ID and then version, whereas the three texts before it each take one slot
    // holding a joined list.
    messages["err_opt_selector_rel_id_and_version"] =
        "Неможливо одночасно вибрати ID випуска '%s' та версію '%s'. ";
    messages["err_opt_selector_only_one"] = "Вкажіть у командному рядку лише один з них.";
    messages["err_opt_show_options_wo_components"] =
        "Опція --show-options використовується лише разом з --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Опція --interactive-uninstall використовується лише разом з --remove-everything";
    // Version first, product second. 'update' and 'add' are command names to be typed, so they
    // stay in English although the sentence around them is translated.
    messages["err_prod_ver_already_installed"] =
        "Версію %s продукту '%s' вже встановлено. Використовуйте команду 'update', щоб оновити "
        "її, або команду 'add', щоб встановити додаткові компоненти.";

    // Further texts
    messages["err_unkn_comp_status"] = "компоненту продукту призначено невідомий код.";
    messages["err_binf3_nocomps2"] = "Список компонентів продукту порожній.";
    messages["err_no_inst_types"] =
        "Тип встановлення можна вибрати лише для продукту, який ще не встановлено.";
    messages["err_build_incomp"] =
        "Збірка, яку ви намагалися встановити, не підходить для вашої операційної системи.";
    messages["err_srcs_empty"] =
        "Неможливо отримати пакунки, оскільки ви не вказали, звідки їх слід завантажувати.";
    messages["err_aptget_update_exec"] = "Не вдалося оновити кеш apt.";
    messages["err_debinstall"] = "Під час спроби встановити пакунки сталася помилка.";
    messages["err_deb_inst_exec"] = "Не вдалося виконати команду встановлення пакунків.";
    // The slot takes the joined list of packages. The instruction to repeat the same command comes
    // after the removal of the cause, and the sentence order carries that sequence.
    messages["err_packages_unfinished"] =
        "Встановлення цих пакетів не завершено: %s. Повідомлення менеджера пакетів "
        "містяться в журналі; усуньте причину та знову виконайте ту саму команду, щоб "
        "завершити встановлення.";
    messages["err_packages_off_target"] =
        "База даних пакетів не показує, що завдання виконано: %s.";
    // The folder comes first and the reason second. The full stop after the reason is part of the
    // text, because the advice continues in the same string.
    messages["err_cut_job_files_unwritable"] =
        "Не вдається записати прапорець збою та запис завдання в %s: %s. Звільніть там місце й виконайте команду знову.";
    messages["err_mirror_stopped_answering"] =
        "Дзеркало %s перестало відповідати під час завантаження пакетів. Переконайтеся, що воно знову відповідає, і запустіть встановлення ще раз.";
    // The lock comes first, then the process that holds it. "його" in the advice refers to that
    // process, so the two arguments cannot change places.
    messages["err_apt_lock_held"] =
        "Блокування apt %s утримує інша програма: процес %s. Дочекайтеся його завершення "
        "або завершіть його, а потім знову виконайте команду.";
    messages["err_inst_rpms_cmd"] = "Не вдалося підготувати команду встановлення пакунків RPM.";
    messages["err_inst_rpms_cmd_exec"] = "Не вдалося виконати команду встановлення пакунків RPM.";
    messages["err_rpmtrans_failed"] = "Транзакція RPM не вдалася.";
    // Speaks of requested packages, where err_bad_deps speaks of chosen components. The reason
    // given is the same.
    messages["err_prep_group"] =
        "Неможливо встановити запитані пакунки через проблеми із залежностями пакунків.";
    messages["err_rel_notsupp"] = "Вибраний вами випуск недоступний для вашої операційної системи.";
    messages["err_rpmdb_open"] = "Не вдалося відкрити базу даних RPM.";
    messages["err_rpmtrans_err"] = "Під час транзакції RPM сталися помилки.";
    messages["err_show_pkglist"] = "Неможливо показати список пакунків.";
    messages["err_yum_not_found"] = "У вашій системі не встановлено утиліту Yum.";
    messages["err_pkginst_yum"] = "Утиліті Yum не вдалося встановити потрібні пакунки.";
    messages["err_installation_stopped"] = "Встановлення не буде продовжено";
    messages["err_prodpkg_read"] = "Не вдалося прочитати інформацію про пакунки продукту.";
    messages["err_passwds_missmatch"] = "Введені паролі не збігаються";
    // The first slot lists the installed components that would be removed as well, since they need
    // the ones named. The second closes the advice about '--components' and comes after it, so
    // both arguments must be supplied in that order.
    messages["err_comps_remove_takes_others"] =
        "Під час вилучення буде вилучено й ці встановлені компоненти, яким потрібні вказані: "
        "%s. Додайте їх до '--components', щоб вилучити і їх: %s.";
    messages["err_params_not_found_in_prod"] =
        "Такі параметри не знайдено в продукті '%s': %s. Перевірте назви параметрів командою "
        "'list' з параметрами '--components --options'.";
    // Three slots: the preset asked for, the product, and the presets that do exist, joined into
    // one string. The parameter text above starts with the product instead.
    messages["err_preset_not_found_in_prod"] =
        "Попереднього налаштування '%s' немає в продукті '%s'. Доступні попередні "
        "налаштування: %s.";
    messages["err_source_not_absolute"] =
        "Джерело встановлення '%s' не є ні URL, ні абсолютним шляхом. Укажіть у '--source' "
        "URL або абсолютний шлях до локальної копії дзеркала.";
    messages["err_source_unreachable"] =
        "Не вдалося прочитати каталог продуктів із джерела встановлення %s. Перевірте "
        "доступність джерела або вкажіть інше за допомогою '--source'.";
    // Proxy first, HTTP status second. The status is a %s slot like the rest, so a code such as
    // 407 is inserted as text.
    messages["err_proxy_login_refused"] =
        "Проксі-сервер %s відхилив вхід (стан HTTP %s). Перевірте користувача та пароль "
        "проксі-сервера.";
    // Says that the check could not be finished, not that the value is wrong. It must stay
    // distinct from param_value_no_match, which does report a mismatch.
    messages["err_regexp_too_complex"] =
        "Не вдалося перевірити значення: регулярному виразу для цього потрібно забагато "
        "кроків.";
    // The refused file name comes first and the folder the files must stay in second. The text
    // gives both rules, on the folder and on control characters, without saying which one was
    // broken.
    messages["err_unsafe_file_name"] =
        "Джерело пакетів указало ім'я файлу %s, яке не дозволено: файли джерела мають "
        "міститися в папці %s, а їхні імена не повинні містити керівних символів.";
    messages["err_comp_uninstall_kept"] = "Каталог продукту зберігає цей компонент встановленим, доки встановлено продукт.";
    // Begins with "Його", so it needs a sentence before it that names the component, such as
    // err_comp_uninstall_not_supported. The slot is the build file, not the component.
    messages["err_comp_uninstall_build_kept"] = "Його файл збірки %s не дозволяє видаляти встановлені компоненти.";
    messages["err_download_folder_full"] = "У папці %s, куди завантажуються файли пакетів, не залишилося місця. Звільніть там місце та запустіть встановлення знову.";
}
