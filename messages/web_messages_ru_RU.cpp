/*
 * Fills the caller's map with Russian page texts, one assignment per key, so an entry already
 * stored under one of these keys is replaced and entries under other keys stay. It returns
 * nothing: the map passed in is the whole result. Some texts are full sentences, others are pieces
 * that a page has to join, with spaces, case endings and punctuation cut to fit their neighbours.
 * Texts holding %s or #{...} are templates whose markers must survive any rewording. The Swedish
 * filler sets the same keys in the same order, so a key added to one belongs in the other as well.
 */
#include "messages/MessageSets.h"

// Russian web messages: the texts of the web wizard's pages, placed into
// HTML as they are. In the cancel confirmations a backslash and "n" are an
// escape for the page script, not a line break.
void fill_web_messages_ru_RU(MessageMap& messages) {
    // The Cyrillic sits in narrow string literals, so the compiler has to read this source in the
    // encoding it was saved in. In UTF-8 a Russian letter takes two bytes: the text of
    // web_language has 4 letters but 8 bytes, which matters to code that measures or cuts these
    // texts by bytes.
    messages["web_caption"] = "Установщик Vexon";
    messages["web_copyright"] = "2026 Trelmax.";
    // Start of a sentence that runs through the next two keys. The space at its end separates it
    // from the link word in web_selfupgrade_autorefresh2, which is in the instrumental case
    // because the verb here asks for it; web_selfupgrade_autorefresh3 adds the full stop.
    // Rewording one piece means checking the other two.
    messages["web_selfupgrade_autorefresh1"] =
        "Эта страница автоматически обновится через некоторое время. <br>Если у вас возникли "
        "какие-либо сложности, воспользуйтесь этой ";
    messages["web_selfupgrade_autorefresh2"] = "ссылкой";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Сводка по продуктам:";
    messages["web_product_upgrade_avail"] = "Последняя доступная версия:";
    // The parentheses around %s belong to the text, so the name of the operating system must come
    // without its own: "Linux" gives "(Linux)". The quotes of the href are escaped for C++ and
    // reach the page as plain quotes.
    messages["web_releases_no_avail"] =
        "Выбранный источник не содержит продуктов<br> для вашей операционной системы<br>(%s)."
        "<br><br>Вы можете проверить <a href=\"preferences.html\">другой источник</a>.<br>";
    messages["web_warn_server"] =
        "Сервер обновлений сейчас недоступен. Поэтому нельзя показать сведения о доступных и уже "
        "установленных продуктах и обновлениях и нельзя выполнить никакие операции.";
    // This key and the three after it form one sentence: reconnect, "или", check the settings,
    // full stop. The first and third can thus be wrapped in links of their own. None of the four
    // holds a space at a seam, so the spaces around "или" have to come from the page.
    messages["web_try_reconnect"] = "Попробуйте подключиться снова";
    messages["web_warn_server_or"] = "или";
    messages["web_check_settings"] = "проверьте настройки сервера обновлений";
    messages["web_warn_server_end"] = ".";
    // Asks for the folder that holds the .inf3 file, while web_local_path asks for the file
    // itself. The difference has to stay in the wording, or users will enter the wrong kind of
    // value.
    messages["web_mirror_url"] = "URL-адрес папки с файлом .inf3 ";
    messages["web_local_path"] = "Абсолютный путь к файлу .inf3 ";
    // The space and dash in front join this text to whatever mark of a required field the page
    // shows before it.
    messages["web_required_preferences"] = " - обязательные поля";
    messages["web_select_products"] = "Выберите продукты, которые нужно установить или обновить:";
    messages["web_select_installation_types"] = "Выберите типы установки продуктов:";
    messages["web_install_version"] = "Установить версию:";
    messages["web_installation_type"] = "Тип установки:";
    messages["web_upgrade_to"] = "Обновить до:";
    messages["web_bestwith_intro"] =
        "Выбранные вами версии продуктов плохо работают вместе. Рекомендуем выбрать следующие "
        "версии продуктов:";
    // Goes between two product names, hence the space on both sides. The name after it is inserted
    // as it stands, without a Russian case ending.
    messages["web_works_better"] = " лучше работает с ";
    messages["web_instead_of"] = "Вы выбрали: ";
    // The doubled backslash leaves a backslash and "n" in the stored text. With a single one, C++
    // would store a real line break, which a quoted JavaScript string cannot contain.
    messages["web_iup_cancel_confirm"] = "Установка продукта не завершена.\\nВсе равно отменить?";
    // The asterisk explained at the end is a promise about the page: if the mark beside the
    // component in use changes, this text must change with it.
    messages["web_components_intro"] =
        "Выберите компоненты, которые нужно установить или обновить. Снимите флажки компонентов, "
        "которые не нужно устанавливать или обновлять. Если новая версия продукта содержит "
        "альтернативные компоненты, используемый сейчас компонент помечен звездочкой (*).";
    // The four dependency texts from here on end in a colon because a list of components follows.
    // Each has a closing text further down, in the same order, starting at
    // web_components_deps_outtro.
    messages["web_components_deps_intro1"] =
        "Для установки выбранных компонентов нужно также установить следующие компоненты:";
    messages["web_components_deps_remove_intro1"] =
        "Следующие компоненты зависят от компонентов, которые вы собираетесь удалить, или "
        "конфликтуют с компонентами, которые вы собираетесь установить:";
    // Begins like web_components_deps_remove_intro1 but adds that these components cannot be
    // removed implicitly. That addition is what tells a refusal from a request to confirm, so keep
    // it when the shared part is reworded.
    messages["web_components_deps_denied_remove_intro"] =
        "Следующие компоненты зависят от компонентов, которые вы собираетесь удалить, или "
        "конфликтуют с компонентами, которые вы собираетесь установить, но их нельзя удалить "
        "неявно:";
    messages["web_components_deps_conflict_intro"] =
        "Запросы на установку или удаление следующих компонентов противоречат друг другу:";
    messages["web_install_product_legend1"] = "Состояние компонентов: ";
    messages["web_ac_cancel_confirm"] =
        "Добавление или удаление компонентов не завершено.\\nВсе равно отменить?";
    messages["web_uc_cancel_confirm"] = "Обновление компонентов не завершено.\\nВсе равно отменить?";
    // Uses named markers, unlike the %s of other texts, so their order may change in translation
    // but their names may not. With selected 3 and total 12 it reads "(выбрано 3 из 12)".
    messages["web_components_group_hint_selected"] = "(выбрано #{selected} из #{total})";
    messages["web_install_cancel_confirm"] =
        "Установка продукта не завершена.\\nВсе равно отменить?";
    messages["web_progress_caption"] = "Обработанные продукты:";
    messages["web_operations_log"] = "Журнал операций:";
    // The 30 minutes are written into the text and not filled in, so the number has to be changed
    // here by hand whenever the installer's idle limit changes.
    messages["web_progress_inactivity"] =
        "Примечание: установщик Vexon автоматически закрывается после 30 минут бездействия. В "
        "этом случае, чтобы продолжить работу, нужно снова запустить установщик.";
    // The four errors from here on name the exact defect of the server's reply. The shared
    // beginning is also the whole text of web_err_pl_responce, the general form without a cause.
    messages["web_err_pl_responce_no_root"] =
        "Неверный ответ с сервера: нет корневого элемента.";
    messages["web_err_pl_responce_wrong_root"] =
        "Неверный ответ с сервера: неверный корневой элемент.";
    messages["web_err_pl_responce_no_status"] =
        "Неверный ответ с сервера: отсутствует атрибут состояния.";
    messages["web_err_pl_responce_no_prodname"] =
        "Неверный ответ с сервера: отсутствует имя продукта.";
    // First half of a warning; the advice to make a backup is under
    // web_downgrade_warning_for_vexon_10_line2, far below. Each half is a complete sentence, so
    // they can stand on separate lines.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "ВАЖНО: невозможно вернуться к прежней версии, установив более раннюю версию Vexon поверх "
        "этого обновления. При такой попытке возможны сбои системы и нарушение целостности "
        "данных.";
    messages["web_customer_feedback"] =
        "Я хочу помочь Vexon сделать продукты еще лучше, отправляя сведения о проблемах при "
        "установке и обновлении, а также о других проблемах, если они возникнут.";

    // Further texts
    messages["web_intro1"] = "Установить и обновить Vexon при помощи";
    // The genitive is required by the words at the end of web_intro1, so this text does not serve
    // as the program's name elsewhere. Neither piece holds the space between them.
    messages["web_intro2"] = "Установщика Vexon";
    messages["web_language"] = "Язык";
    messages["web_user_notice"] =
        "Войдите с именем пользователя и паролем администратора сервера (root).";
    messages["web_login"] = "Имя пользователя";
    messages["web_password"] = "Пароль";
    messages["web_submit_user"] = "Войти";
    messages["web_copyright_notice"] = "Все права защищены.";
    messages["web_bad_login"] =
        "Неверное имя пользователя или пароль. Пожалуйста, попробуйте еще раз.";
    messages["web_wait_note"] = "Подождите, пока проверяются ваши учетные данные.";
    messages["web_selfupgrade_prepare"] =
        "Установщик Vexon скачивает свою новую версию. Пожалуйста, подождите.";
    messages["web_selfupgrade_ready"] = "Новая версия установщика Vexon запущена.";
    messages["web_short_intro"] = "Выберите операцию";
    messages["web_short_or_intro"] = "Установить продукт или обновить его версию";
    messages["web_summary_page"] = "Сводка";
    messages["web_preferences_page"] = "Настройки";
    messages["web_ins_upg_product"] = "Установить продукт или обновить его версию";
    messages["web_ins_upg_product_rem"] =
        "Установить новый продукт или обновить установленный продукт до более новой версии.";
    messages["web_update_components"] = "Обновить компоненты";
    messages["web_update_components_rem"] =
        "Установить последние обновления установленных компонентов.";
    messages["web_add_components"] = "Добавить компоненты";
    messages["web_add_components_rem"] = "Добавить компоненты в установленный продукт.";
    // Says that there is nothing to install or upgrade. The texts ending in _none take the place
    // of an invitation to start the operation, so they state a condition and ask for no action.
    messages["web_ins_upg_product_none"] =
        "Все продукты установлены, более новая версия не предлагается.";
    messages["web_update_components_none"] =
        "Установленные компоненты обновлены.";
    // Covers both directions: nothing is left to add and nothing can be removed. Dropping the
    // second half would make it wrong for the operation named by web_add_remove_components.
    messages["web_add_components_none"] =
        "Все компоненты установленных продуктов установлены, и ни один из них нельзя удалить.";
    messages["web_operation_needs_product"] =
        "Ни один продукт пока не установлен.";
    messages["web_add_remove_components"] = "Добавить или удалить компоненты";
    messages["web_add_remove_components_rem"] =
        "Добавить компоненты в установленный продукт или удалить компоненты из него.";
    messages["web_product_update_avail"] = "Доступны обновления.";
    messages["web_product_not_installed"] = "Не установлен";
    messages["web_prodversion_details"] = "Сведения о версии";
    messages["web_product_details"] = "Сведения о продукте";
    messages["web_product_version"] = "Версия";
    messages["web_deckwright_using"] = "Вы используете установщик Vexon.";
    messages["web_terms_conditions"] = "Условия использования";
    messages["web_product_source"] = "Источник продуктов";
    messages["web_download_from"] = "Скачивать с";
    messages["web_official_server"] = "Официальный сервер обновлений Vexon";
    messages["web_mirror_server"] = "Сервер-зеркало";
    messages["web_local_media"] = "Локальный носитель";
    messages["web_storage_directory"] = "Папка для скачанных файлов";
    messages["web_proxy_using"] = "Использовать прокси-сервер";
    messages["web_proxy_address"] = "Адрес и порт прокси-сервера";
    messages["web_proxy_auth"] = "Прокси-сервер требует аутентификации";
    messages["web_installer_settings"] = "Настройки установщика";
    messages["web_interface_language"] = "Язык интерфейса";
    messages["web_save_preferences"] = "Сохранить";
    messages["web_discard_changes"] = "Отменить изменения";
    messages["web_bad_fields_values"] =
        "В некоторых полях указаны неверные значения. Исправьте их и попробуйте еще раз.";
    messages["web_field_locked_by_vendor"] =
        "Это значение задано вашим провайдером, и его нельзя изменить.";
    // SOURCE is the name of an option in the configuration file and must stay untranslated, since
    // the user has to find it there literally.
    messages["web_enable_source_edit_hint"] =
        "Включите ее, удалив опцию SOURCE из конфигурационного файла установщика Vexon.";
    messages["web_source_change_hint"] =
        "При смене источника список доступных продуктов считывается заново.";
    messages["web_preview_components"] = "Просмотреть компоненты";
    messages["web_continue"] = "Продолжить";
    messages["web_back"] = "Назад";
    // Written in the first person because the user agrees to it by ticking a box;
    // web_select_checkbox_to_continue asks for that tick.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Я понимаю риски и хочу продолжить, не устраняя проблемы.";
    messages["web_select_checkbox_to_continue"] = "Чтобы продолжить, установите флажок.";
    messages["web_cancel_installation"] = "Отменить установку";
    messages["web_cancel_upgrade"] = "Отменить обновление";
    messages["web_products_allready_installed"] =
        "Выбранные продукты и компоненты уже установлены.";
    messages["web_products_installed_success"] = "Все изменения успешно применены.";
    // Quotes the button by its label, so the quoted word must match the text of web_continue
    // exactly. The inner quotes are escaped for C++ and appear on the page as ordinary ones.
    messages["web_bestwith_outtro"] =
        "Выберите другие версии продуктов или нажмите кнопку \"Продолжить\" для продолжения "
        "операции с выбранными версиями продуктов.";
    messages["web_components_add"] = "Выберите компоненты, которые нужно добавить";
    messages["web_components_update"] = "Выберите компоненты, которые нужно обновить";
    messages["web_show_only_installed"] = "Показать только установленные компоненты";
    messages["web_add_components_intro"] =
        "Выберите компоненты, которые нужно добавить в продукт или удалить из него.";
    messages["web_update_components_intro"] = "Выберите компоненты, которые нужно обновить.";
    // Closes the list opened by web_components_deps_intro1. This text and the next one end in a
    // question the user can accept; the two after them give instructions instead, because those
    // cases cannot go on unchanged.
    messages["web_components_deps_outtro"] = "Продолжить?";
    messages["web_components_deps_remove_outtro"] =
        "Эти компоненты тоже будут удалены. Продолжить?";
    messages["web_components_deps_denied_remove_outro"] =
        "Сначала удалите эти компоненты явно, затем попробуйте еще раз.";
    messages["web_components_deps_conflict_outro"] =
        "Измените выбор, чтобы устранить конфликт.";
    messages["web_cancel_modifying"] = "Отменить изменения";
    // Reads the same as web_cancel_upgrade in Russian, but the keys are separate, so a change to
    // one leaves the other as it was.
    messages["web_cancel_updating"] = "Отменить обновление";
    // The masculine form agrees with the Russian word for component. The three states from here on
    // follow the heading in web_install_product_legend1.
    messages["web_install_product_legend2"] = "Установлен";
    messages["web_install_product_legend3"] = "Доступно обновление";
    messages["web_install_product_legend4"] = "Не установлен";
    messages["web_components_to_be_installed"] = "Будет установлен";
    messages["web_components_to_be_removed"] = "Будет удален";
    // The first two choices make sense for a component that is present, the next two for one that
    // is absent. In each pair one choice keeps the present state and the other changes it.
    messages["web_components_dropdown_leave_installed"] = "Оставить установленным";
    messages["web_components_dropdown_delete"] = "Удалить";
    messages["web_components_dropdown_do_not_install"] = "Не устанавливать";
    messages["web_components_dropdown_to_install"] = "Установить";
    messages["web_components_uninstall_not_supported"] = "Этот компонент нельзя удалить";
    messages["web_components_params"] = "Настройки компонентов";
    messages["web_params_note"] = "Задайте настройки выбранных компонентов.";
    messages["web_progress_waiting"] = "Ожидание";
    messages["web_inprogress"] = "Выполняется";
    messages["web_err_pl_responce"] = "Неверный ответ с сервера.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Прежде чем продолжить, создайте резервную копию данных.";
    messages["web_select_product"] = "Выбрать %s";
    messages["web_most_used_components"] =
        "Установить наиболее используемые компоненты";
    // The markers have no names, so their order counts: first the field, then the limit. Swapping
    // them in a rewording would print the limit as the field name.
    messages["web_field_too_long"] =
        "Значение поля %s слишком длинное: допускается не более %s символов.";
    // The abbreviated unit avoids Russian number agreement: the full word would need different
    // endings after 1, 2 and 5, while "с" fits any number. web_catalogue_next_try does the same.
    messages["web_login_wait"] =
        "Слишком много неудачных попыток входа из вашей сети. Подождите %s с, прежде чем повторить попытку.";
    messages["web_wizard_refreshing"] =
        "Программа установки обновляет свои данные. Эта страница автоматически обновится через несколько секунд.";
    messages["web_installation_stopped"] =
        "Установка остановлена по запросу оператора, и программа установки завершила работу.";
    messages["web_catalogue_next_try"] = "Следующая попытка через %s с.";
    messages["web_catalogue_try_now"] = "Повторить сейчас";
    // Ends with the reason of the failure, so no full stop follows the marker.
    messages["web_catalogue_retrying"] =
        "Программа установки повторно считывает список продуктов. Последняя попытка не "
        "удалась: %s";
    // The first pronoun stands for the product list named in web_catalogue_retrying, so this text
    // is clear only after that one. The page name at the end must match web_preferences_page.
    messages["web_catalogue_change_source"] =
        "Чтобы считать его из другого источника или через другой прокси-сервер, измените их "
        "на странице Настройки.";
    // Applies when the source came from the command line: it asks for a restart, where
    // web_catalogue_change_source sends the user to the settings. The option name --source is
    // literal and stays untranslated.
    messages["web_catalogue_restart_with_source"] =
        "Этот источник задан в командной строке. Чтобы использовать другой, остановите "
        "программу установки и запустите ее снова с другим параметром --source.";
}
