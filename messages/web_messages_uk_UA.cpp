/*
 * Writes the Ukrainian interface texts into the caller's message map, one fixed string per key, in
 * a single pass without conditions or a result value. The keys and their order match the Turkish
 * table, which makes the two easy to compare line by line. Sentences are sometimes split over
 * several keys in different ways from Turkish, because word order and case endings differ, so a
 * fragment has to be read together with its neighbours before it is changed. Slots written %s or
 * #{name} are left in the text as they are; nothing is filled in here.
 */
#include "messages/MessageSets.h"

// Ukrainian web messages: the texts of the web wizard's pages, placed into
// HTML as they are. In the cancel confirmations a backslash and "n" are an
// escape for the page script, not a line break.
void fill_web_messages_uk_UA(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // Ends in a space because the link text "посилання" comes next and
    // web_selfupgrade_autorefresh3 adds the full stop: "... перейдіть за цим посилання.". The <br>
    // is markup and splits the text into two lines.
    messages["web_selfupgrade_autorefresh1"] =
        "Невдовзі ця сторінка автоматично оновиться.<br>Якщо у вас є труднощі, перейдіть за цим ";
    messages["web_selfupgrade_autorefresh2"] = "посилання";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Огляд продуктів:";
    messages["web_product_upgrade_avail"] = "Найновіша доступна версія:";
    // Holds one %s, between the brackets, for the operating system. The literal breaks right after
    // the opening <a> tag, so the link text starts the next piece; a space added at that break
    // would become part of the link. The one after "<br> з " is needed, or "з" would merge with
    // "вибраного".
    messages["web_releases_no_avail"] =
        "Для вашої операційної системи немає жодних продуктів<br>доступно ( %s )<br> з "
        "вибраного джерела.<br><br>Ви можете спробувати <a href=\"preferences.html\">"
        "використовувати інше джерело</a>.<br>";
    messages["web_warn_server"] =
        "Сервер оновлень зараз недоступний. Тому неможливо показати інформацію про доступні та "
        "вже встановлені продукти й оновлення, а також виконати будь-які операції.";
    messages["web_try_reconnect"] = "Спробуйте підключитися знову";
    messages["web_warn_server_or"] = "або";
    // Starts in lower case because it continues the sentence: "Спробуйте підключитися знову" +
    // "або" + this text + ".". A capital letter would be wrong in the middle of it, and the gaps
    // between the parts are not in the texts.
    messages["web_check_settings"] = "перевірте налаштування сервера оновлень";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "URL до каталогу з файлом .inf3 ";
    messages["web_local_path"] = "Абсолютний шлях до файлу .inf3 ";
    // Opens with a space and a dash, so it can follow directly after the sign it explains.
    messages["web_required_preferences"] = " - необхідні поля";
    messages["web_select_products"] = "Виберіть продукти, які ви бажаєте встановити або оновити:";
    messages["web_select_installation_types"] = "Виберіть типи встановлення продуктів:";
    messages["web_install_version"] = "Встановити версію:";
    messages["web_installation_type"] = "Тип встановлення:";
    messages["web_upgrade_to"] = "Оновити до:";
    messages["web_bestwith_intro"] =
        "Вибрані вами версії продуктів погано працюють разом. Радимо вибрати версії продуктів "
        "так:";
    // Has a space on both sides, as it stands between two names: "A краще працює з B". Turkish
    // begins with a comma instead, so whatever joins the parts must not add punctuation of its
    // own.
    messages["web_works_better"] = " краще працює з ";
    // The trailing space separates the colon from the user's own choice, which comes after it.
    messages["web_instead_of"] = "Ви вибрали: ";
    // The backslash pair leaves a backslash and an "n" in the string for the script to interpret.
    // The text has no quote or apostrophe, which could end a script string early; keep it that way
    // in all four confirmations. The wording is repeated under web_install_cancel_confirm.
    messages["web_iup_cancel_confirm"] =
        "Встановлення продукту не завершено.\\nСкасувати все одно?";
    // Four literals make up one paragraph, and each of the first three ends in a space to keep the
    // words apart. The star at the end is the mark the page puts beside the component in use.
    messages["web_components_intro"] =
        "Виберіть компоненти, які ви бажаєте встановити або оновити. Зніміть позначки з "
        "компонентів, які ви не бажаєте встановлювати чи оновлювати. Якщо нова версія продукту "
        "містить альтернативні компоненти, компонент, що використовується зараз, позначено "
        "зірочкою (*).";
    messages["web_components_deps_intro1"] =
        "Встановлення вибраних компонентів потребує встановлення також таких компонентів:";
    // Covers two causes in one sentence, a dependency on something being removed and a conflict
    // with something being installed. The denied variant below says the same and adds that
    // implicit removal is impossible, so the two should be reworded together.
    messages["web_components_deps_remove_intro1"] =
        "Такі компоненти залежать від компонентів, які ви видаляєте, або конфліктують з "
        "компонентами, які ви встановлюєте:";
    messages["web_components_deps_denied_remove_intro"] =
        "Такі компоненти залежать від компонентів, які ви видаляєте, або конфліктують з "
        "компонентами, які ви встановлюєте, але їх не можна видалити неявно:";
    // The requests clash with each other here, so the closing text asks for a changed selection
    // instead of offering to continue.
    messages["web_components_deps_conflict_intro"] =
        "Запити на встановлення або видалення таких компонентів конфліктують між собою:";
    // Heading of the legend; its trailing space leads into the three states in
    // web_install_product_legend2 to web_install_product_legend4.
    messages["web_install_product_legend1"] = "Статус компонентів: ";
    messages["web_ac_cancel_confirm"] =
        "Додавання або видалення компонентів не завершено.\\nСкасувати все одно?";
    messages["web_uc_cancel_confirm"] = "Оновлення компонентів не завершено.\\nСкасувати все одно?";
    // Named slots let the words stand where Ukrainian needs them: 3 and 12 give "(вибрано 3 з
    // 12)". Renaming "selected" or "total" would leave the slot unfilled.
    messages["web_components_group_hint_selected"] = "(вибрано #{selected} з #{total})";
    messages["web_install_cancel_confirm"] =
        "Встановлення продукту не завершено.\\nСкасувати все одно?";
    messages["web_progress_caption"] = "Оброблені продукти:";
    messages["web_operations_log"] = "Журнал операцій:";
    // The limit of 30 minutes is written into the sentence, and the Turkish text has the same
    // number. All of them have to follow a change of the real limit.
    messages["web_progress_inactivity"] =
        "Зауважте: Vexon Installer закривається автоматично після 30 хвилин бездіяльності. В "
        "такому випадку для продовжування роботи з Installer вам потрібно буде знову його "
        "запустити.";
    // The four detailed errors share their opening with web_err_pl_responce, which ends in a full
    // stop where these go on with a colon and the cause. The key's spelling is the same in both
    // tables and can only be changed in all places at once.
    messages["web_err_pl_responce_no_root"] =
        "Неправильна відповідь серверної частини: відсутній кореневий елемент.";
    messages["web_err_pl_responce_wrong_root"] =
        "Неправильна відповідь серверної частини: неправильний кореневий елемент.";
    messages["web_err_pl_responce_no_status"] =
        "Неправильна відповідь серверної частини: відсутній атрибут статусу.";
    messages["web_err_pl_responce_no_prodname"] =
        "Неправильна відповідь серверної частини: відсутня назва продукту.";
    // Says that going back is impossible and what an attempt risks; the advice to make a backup
    // follows separately in web_downgrade_warning_for_vexon_10_line2.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "ВАЖЛИВО: неможливо повернутися назад, встановивши попередню версію Vexon поверх цього "
        "оновлення. Така спроба загрожує збоями системи та неузгодженістю даних.";
    messages["web_customer_feedback"] =
        "Я бажаю допомогти Vexon створювати ще кращі продукти, надсилаючи інформацію про "
        "проблеми встановлення та оновлення, а також про інші проблеми, якщо вони виникнуть.";

    // Further texts
    messages["web_intro1"] = "Встановлення та оновлення Vexon за допомогою";
    // Completes the unnumbered opening line above it, which ends in "за допомогою" ("by means
    // of"). Changing the name's position or splitting the two apart would leave that line
    // unfinished.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Мова";
    messages["web_user_notice"] =
        "Увійдіть з ім'ям користувача та паролем адміністратора сервера (root).";
    // The apostrophe in this label is the typographic one, while the sign-in notice and the bad
    // login text use the plain ASCII sign. A search for the word has to try both.
    messages["web_login"] = "Реєстраційне ім’я";
    messages["web_password"] = "Пароль";
    messages["web_submit_user"] = "Увійти";
    messages["web_copyright_notice"] = "Усі права захищено.";
    messages["web_bad_login"] = "Неправильне реєстраційне ім'я або пароль. Спробуйте ще раз.";
    messages["web_wait_note"] = "Зачекайте, поки перевіряються ваші облікові дані.";
    messages["web_selfupgrade_prepare"] = "Vexon Installer завантажує свою нову версію. Зачекайте.";
    messages["web_selfupgrade_ready"] = "Нову версію Vexon Installer запущено.";
    messages["web_short_intro"] = "Виберіть операцію";
    // Same words as web_ins_upg_product, which names the operation itself; keep the two alike.
    messages["web_short_or_intro"] = "Встановити або модернізувати продукт";
    messages["web_summary_page"] = "Огляд";
    messages["web_preferences_page"] = "Налаштування";
    messages["web_ins_upg_product"] = "Встановити або модернізувати продукт";
    // The explanations with "_rem" begin with the same verbs as their titles. "Модернізувати" is
    // used for a whole product and "оновити" for components, a distinction the two cancel buttons
    // repeat.
    messages["web_ins_upg_product_rem"] =
        "Встановити новий продукт або модернізувати встановлений продукт до новішої версії.";
    messages["web_update_components"] = "Оновити компоненти";
    messages["web_update_components_rem"] = "Встановити найновіші оновлення встановлених компонентів.";
    messages["web_add_components"] = "Додати компоненти";
    messages["web_add_components_rem"] = "Додати компоненти до встановленого продукту.";
    messages["web_ins_upg_product_none"] =
        "Усі продукти встановлено, новішої версії не запропоновано.";
    messages["web_update_components_none"] =
        "Встановлені компоненти оновлено.";
    // Applies to adding and removing together: it is right only if nothing is left to install and
    // nothing can be taken away.
    messages["web_add_components_none"] =
        "Усі компоненти встановлених продуктів встановлено, і жоден не можна видалити.";
    // For the case that no product exists yet, so that component operations have nothing to work
    // on; the "_none" texts assume installed products.
    messages["web_operation_needs_product"] =
        "Жодного продукту ще не встановлено.";
    messages["web_add_remove_components"] = "Додати або видалити компоненти";
    messages["web_add_remove_components_rem"] =
        "Додати компоненти до встановленого продукту або видалити їх з нього.";
    messages["web_product_update_avail"] = "Доступні оновлення.";
    messages["web_product_not_installed"] = "Не встановлено";
    messages["web_prodversion_details"] = "Відомості про версію";
    messages["web_product_details"] = "Відомості про продукт";
    messages["web_product_version"] = "Версія";
    // Stops after the preposition "з", without a space or full stop, so the text placed after it
    // has to finish the sentence. The Turkish text under this key is a complete sentence.
    messages["web_deckwright_using"] = "Використовуючи Vexon Installer, ви погоджуєтесь з";
    messages["web_terms_conditions"] = "Умови та положення";
    messages["web_product_source"] = "Джерело продукту";
    messages["web_download_from"] = "Завантажувати з";
    messages["web_official_server"] = "Офіційний сервер оновлень Vexon";
    messages["web_mirror_server"] = "Дзеркальний сервер";
    messages["web_local_media"] = "Локальний носій";
    messages["web_storage_directory"] = "Каталог для завантажених файлів";
    messages["web_proxy_using"] = "Використовувати проксі-сервер";
    messages["web_proxy_address"] = "Адреса та порт проксі-сервера";
    messages["web_proxy_auth"] = "Проксі-сервер потребує аутентифікації";
    messages["web_installer_settings"] = "Налаштування Installer";
    messages["web_interface_language"] = "Мова інтерфейсу";
    messages["web_save_preferences"] = "Зберегти";
    messages["web_discard_changes"] = "Скасувати зміни";
    messages["web_bad_fields_values"] =
        "Деякі поля мають неправильні значення. Виправте їх і спробуйте ще раз.";
    messages["web_field_locked_by_vendor"] =
        "Це значення задав ваш постачальник, і його не можна змінити.";
    // Does not name the option, only the command line; web_catalogue_restart_with_source gives it
    // as --source.
    messages["web_enable_source_edit_hint"] =
        "Щоб використати інше джерело, запустіть інсталятор знову, вказавши це джерело в його "
        "командному рядку.";
    messages["web_source_change_hint"] =
        "Після зміни джерела перелік доступних продуктів буде прочитано знову.";
    messages["web_preview_components"] = "Переглянути компоненти";
    messages["web_continue"] = "Продовжити";
    messages["web_back"] = "Назад";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Я розумію ризик і бажаю продовжити, не вирішуючи проблем.";
    messages["web_select_checkbox_to_continue"] = "Щоб продовжити, встановіть позначку.";
    messages["web_cancel_installation"] = "Скасувати встановлення";
    messages["web_cancel_upgrade"] = "Скасувати модернізацію";
    messages["web_products_allready_installed"] = "Вибрані продукти та компоненти вже встановлено.";
    messages["web_products_installed_success"] = "Усі зміни застосовано.";
    messages["web_bestwith_outtro"] =
        "Поверніться назад, щоб змінити версії, або продовжте з вибраними версіями.";
    messages["web_components_add"] = "Виберіть компоненти для додавання";
    messages["web_components_update"] = "Виберіть компоненти для оновлення";
    messages["web_show_only_installed"] = "Показувати лише встановлені компоненти";
    messages["web_add_components_intro"] =
        "Виберіть компоненти, які ви бажаєте додати до продукту або видалити з нього.";
    messages["web_update_components_intro"] = "Виберіть компоненти, які ви бажаєте оновити.";
    // Closing texts for the dependency cases: the first two ask whether to go on, while the denied
    // and conflict cases tell the user what to change first.
    messages["web_components_deps_outtro"] = "Ви бажаєте продовжити?";
    messages["web_components_deps_remove_outtro"] =
        "Ці компоненти також буде видалено. Ви бажаєте продовжити?";
    messages["web_components_deps_denied_remove_outro"] =
        "Спершу явно видаліть ці компоненти, а потім спробуйте знову.";
    messages["web_components_deps_conflict_outro"] = "Змініть свій вибір, щоб усунути конфлікт.";
    messages["web_cancel_modifying"] = "Скасувати зміни компонентів";
    messages["web_cancel_updating"] = "Скасувати оновлення";
    messages["web_install_product_legend2"] = "Встановлено";
    messages["web_install_product_legend3"] = "Доступне оновлення";
    messages["web_install_product_legend4"] = "Не встановлено";
    messages["web_components_to_be_installed"] = "Буде встановлено";
    messages["web_components_to_be_removed"] = "Буде видалено";
    messages["web_components_dropdown_leave_installed"] = "Залиште його встановленим";
    // Of the four choices, keeping and removing make sense for an installed component, the other
    // two for one that is absent.
    messages["web_components_dropdown_delete"] = "Видалити";
    messages["web_components_dropdown_do_not_install"] = "Не встановлювати";
    messages["web_components_dropdown_to_install"] = "Встановити";
    messages["web_components_uninstall_not_supported"] = "Цей компонент не можна видалити";
    messages["web_components_params"] = "Налаштування компонентів";
    messages["web_params_note"] = "Вкажіть налаштування вибраних компонентів.";
    messages["web_progress_waiting"] = "Очікування";
    messages["web_inprogress"] = "В процесі...";
    messages["web_err_pl_responce"] = "Неправильна відповідь серверної частини.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Перш ніж продовжити, створіть резервну копію своїх даних.";
    messages["web_select_product"] = "Вибрати %s";
    messages["web_most_used_components"] =
        "Установити найуживаніші компоненти";
    // The field comes first and the limit second, as in Turkish. The slots are not numbered, so a
    // new wording has to keep this order.
    messages["web_field_too_long"] =
        "Значення поля %s задовге: дозволено не більше %s символів.";
    // The abbreviation "с" fits any number, whereas the full word changes with the count: 1
    // секунду, 2 секунди, 5 секунд. The next-attempt text uses it for the same slot type.
    messages["web_login_wait"] =
        "Забагато невдалих спроб входу з вашої мережі. Зачекайте %s с, перш ніж спробувати знову.";
    messages["web_wizard_refreshing"] =
        "Інсталятор оновлює свої дані. Ця сторінка автоматично оновиться за мить.";
    messages["web_installation_stopped"] =
        "Встановлення зупинено на запит оператора, і інсталятор завершив роботу.";
    messages["web_catalogue_next_try"] = "Наступна спроба через %s с.";
    messages["web_catalogue_try_now"] = "Спробувати зараз";
    // The reason for the failure replaces %s at the very end, with no punctuation after it.
    messages["web_catalogue_retrying"] =
        "Інсталятор знову зчитує список продуктів. Остання спроба не вдалася: %s";
    messages["web_catalogue_change_source"] =
        "Щоб зчитати його з іншого джерела або через інший проксі-сервер, змініть їх на "
        "сторінці «Параметри».";
    // For a source given on the command line. The option name is literal text the user types, so
    // it stays in Latin letters with both dashes.
    messages["web_catalogue_restart_with_source"] =
        "Це джерело задано в командному рядку. Щоб використати інше, зупиніть інсталятор і "
        "запустіть його знову з іншим параметром --source.";
}
