// The Russian catalogue: the texts its description quotes, its two edges that
// differ from English and the Cyrillic it is written in. The checks that
// every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/ForkedChild.h"

namespace {

using translation::Match;

const char kRussian[] = "ru_RU";

// The installed version takes the full stop of the upgrade question without
// a blank; the removal notice ends in a blank, since the program ends the
// line itself before the list of components.
const translation::RegisterExpectations kRussianRules(translation::withEdges({
    {"ru_RU", "releases_upgrade_request2", translation::Side::LEADING, ""},
    {"ru_RU", "need_also_remove_message", translation::Side::TRAILING, " "},
}));

TEST(RussianCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kRussian,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"email_notification_subject_ok", WHOLE, "Панель на %s успешно обновлена"},
            // the installer's name and the product
            {"Deckwright", WHOLE, "Установщик Vexon"},
            {"err_lock_locked", WHOLE, "Установщик Vexon уже запущен."},
            {"progress_stage_init", PART, "Установщик Vexon"},
            {"usage_feedback", PART, "установщику Vexon"},
            {"usage_feedback", PART, "компании Vexon"},
            {"ask_customer_feedback", PART, "помочь Vexon"},
            {"usage_commands", PART, "версии Vexon"},
            {"releases_no_avail", PART, "выпуску Vexon"},
            {"hello_page_body", PART, "Trelmax"},
            // console and error texts
            {"question_continue", WHOLE, "Продолжить?"},
            {"err_unable_to_satisfy_version", PART, "причина - ошибка"},
            {"download_ext_catalog_feed", WHOLE, "Скачиваются данные Каталога расширений..."},
            {"check_system_packages", PART, "... "},
            {"press_enter_to_exit", PART, "выхода..."},
            {"download_file", WHOLE, "Скачивается файл "},
            {"usage_cmd_prefix", WHOLE, "Использование: installer "},
            {"err_exec_cmd", WHOLE, " Полная команда была: %s"},
            {"releases_upgrade_request1", WHOLE, "У вас установлена версия продукта "},
            {"releases_upgrade_request2", WHOLE, ".\nОбновить эту версию?"},
            {"wizard_legend_f_forward", WHOLE, "(F) Вперед"},
            {"wizard_legend_b_back", WHOLE, "(B) Назад"},
            {"wizard_legend_q_quit", WHOLE, "(Q) Отменить установку"},
            {"err_opt_conflict", WHOLE, "Опции '--%s' и '--%s' нельзя использовать вместе"},
            {"yesno_retry", PART, "Y (\"да\")"},
            {"yesno_retry", PART, "N (\"нет\")"},
            // labels
            {"err_send_mail", PART, "Предупреждение:"},
            {"err_rc_param", PART, "Предупреждение:"},
            {"err_no_librpm", PART, "Ошибка."},
            {"error_sys_broken", PART, "Внимание!"},
            {"install_again", PART, "Уведомление:"},
            {"hello_page_body", PART, "ВАЖНО"},
            {"usage_cmd_list_tail", PART, "Примеры:"},
            {"err_ssl_strong_recomended", PART, "SSL-сертификат"},
            {"usage_proxy", PART, "IP-адрес"},
            // help texts: argument names and metavariables
            {"usage_header", PART, "[ОПЦИИ]"},
            {"usage_download", PART, "<URL или абсолютный путь>"},
            {"usage_download", PART, "<папка>"},
            {"usage_download", PART, "<число>"},
            {"usage_install", PART, "<код компонента>"},
            {"usage_product", PART, "ПРОДУКТ"},
            {"usage_components", PART, "КОМПОНЕНТЫ"},
            {"usage_selector", PART, "ПЕРЕКЛЮЧАТЕЛЬ"},
            {"usage_commands", PART, "Использование: installer COMMAND [OPTIONS]\n"},
            {"usage_commands", PART, "'installer help КОМАНДА'"},
            {"usage_selector", PART, "'stable' (стабильные)"},
            {"usage_selector", PART, "'all' (все)"},
            {"usage_cmd_list_tail", PART, "'testing'"},
            {"usage_cmd_list_tail", PART, "list %1% all"},
            {"usage_cmd_install_tail", PART, "--preset Full"},
            // fixed words
            {"err_custom_installation_in_non_interactive_mode", PART, "--installation-type Custom"},
            {"err_curl_init", PART, "'curl'"},
            {"err_aptget_update_exec", PART, "'apt'"},
            {"err_deb_info_apt_cache", PART, "'apt'"},
            {"err_deb_info_brief", PART, "dpkg-query"},
            {"err_no_pagers", PART, "'less'"},
            {"err_no_pagers", PART, "'more'"},
            {"err_opt_selector_use_list", PART, "'list' или 'list-all'"},
            {"err_opt_parse_add", PART, "'help %s -v'"},
            {"err_bool_val", PART, "'yes' или 'no'"},
            {"settings_page_body", PART, "PROXY_PASSWORD"},
            // the addresses of the English texts
            {"error_supp_maybe", PART, "https://support.example.com/vexon/"},
            {"error_supp_need", PART, "https://support.example.com/vexon/"},
            {"hello_page_body", PART, "https://www.example.com/vexon/terms/"},
            {"os_win2003_not_supported", PART, "https://www.example.com/vexon/lifecycle-policy/"},
            {"usage_download", PART, "http://mirror.example.com/vexon/"},
            // web texts
            {"web_caption", WHOLE, "Установщик Vexon"},
            {"web_intro1", WHOLE, "Установить и обновить Vexon при помощи"},
            {"web_intro2", WHOLE, "Установщика Vexon"},
            {"web_components_group_hint_selected", WHOLE, "(выбрано #{selected} из #{total})"},
            {"web_bestwith_outtro", WHOLE,
             "Выберите другие версии продуктов или нажмите кнопку \"Продолжить\" для продолжения "
             "операции с выбранными версиями продуктов."},
            {"web_warn_server_or", WHOLE, "или"},
            {"web_downgrade_warning_for_vexon_10_line1", PART,
             "ВАЖНО: невозможно вернуться к прежней версии, установив более раннюю версию Vexon "
             "поверх этого обновления."},
            {"web_selfupgrade_autorefresh1", WHOLE,
             "Эта страница автоматически обновится через некоторое время. <br>Если у вас "
             "возникли какие-либо сложности, воспользуйтесь этой "},
            {"web_selfupgrade_autorefresh2", WHOLE, "ссылкой"},
            {"web_cancel_updating", WHOLE, "Отменить обновление"},
            {"web_cancel_upgrade", WHOLE, "Отменить обновление"},
            {"web_cancel_modifying", WHOLE, "Отменить изменения"},
            {"web_discard_changes", WHOLE, "Отменить изменения"},
            {"web_cancel_installation", WHOLE, "Отменить установку"},
            {"web_enable_source_edit_hint", WHOLE,
             "Включите ее, удалив опцию SOURCE из конфигурационного файла установщика Vexon."},
            {"web_instead_of", WHOLE, "Вы выбрали: "},
            {"web_progress_inactivity", PART, "Примечание: установщик Vexon"},
            {"web_err_pl_responce", PART, "с сервера"},
            {"web_mirror_url", PART, "URL-адрес"},
            {"web_iup_cancel_confirm", PART, "\\nВсе равно отменить?"},
            // terms
            {"err_comp_instalr", PART, "Компонент продукта"},
            {nullptr, PART, "зависимости пакетов"},
            {nullptr, PART, "версия продукта"},
            {nullptr, PART, "выпусков"},
            {nullptr, PART, "новая сборка продукта"},
            {nullptr, PART, "уровень выпуска"},
            {nullptr, PART, "тип установки"},
            {nullptr, PART, "шаблоны"},
            {nullptr, PART, "предварительно определенный набор компонентов"},
            {nullptr, PART, "Обновить версию"},
            {nullptr, PART, "понизить версию"},
            {nullptr, PART, "источнике для установки"},
            {nullptr, PART, "URL зеркала"},
            {nullptr, PART, "прокси-сервер"},
            {nullptr, PART, "командной строке"},
            {nullptr, PART, "код продукта"},
            {nullptr, PART, "код выпуска"},
            {nullptr, PART, "файл журнала"},
            {nullptr, PART, "репозитории"},
            {nullptr, PART, "контрольную сумму"},
            {nullptr, PART, "Каталога расширений"},
            {nullptr, PART, "Помощник"},
            {nullptr, PART, "веб-помощник"},
            // quotes that the common rules correct: the configuration file's
            // line form is a fixed word, and the release list keeps the line
            // breaks of English (the system's name on a line of its own)
            {"err_rc_line", PART, "'имя_параметра=значение_параметра'",
             "'parameter_name=parameter_value'"},
            {"err_rc_eqsign", PART, "'имя_параметра=значение_параметра'",
             "'parameter_name=parameter_value'"},
            {"err_rc_value", PART, "'имя_параметра=значение_параметра'",
             "'parameter_name=parameter_value'"},
            {"web_releases_no_avail", WHOLE,
             "Выбранный источник не содержит продуктов<br> для вашей операционной системы (%s)."
             "<br><br>Вы можете проверить <a href=\"preferences.html\">другой источник</a>.<br>",
             "Выбранный источник не содержит продуктов<br> для вашей операционной системы<br>(%s)."
             "<br><br>Вы можете проверить <a href=\"preferences.html\">другой источник</a>.<br>"},
        });
}

TEST(RussianCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kRussian,
        {
            {"err_opt_conflict",
             {"target", "source"},
             "Опции '--target' и '--source' нельзя использовать вместе"},
            {"err_opt_requires",
             {"show-options", "show-components"},
             "Для опции '--show-options' нужно указать опцию '--show-components'"},
            // the wrong value first, then the parameter
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Указано неверное значение 'maybe' для параметра 'SKIP_CHECK'.\n"
             "Для этого параметра можно использовать только значения 'yes' или 'no'."},
            // the file, the expected and the actual checksum, in this order
            {"err_mk5check",
             {"a.rpm", "0123", "4567"},
             "Контрольная сумма MD5 файла a.rpm не совпадает со значением, указанным в "
             "конфигурационном файле. Ожидалось: 0123, получено: 4567."},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Версия 12.5.30 продукта 'vexon' уже установлена. Используйте команду 'update', "
             "чтобы обновить ее, или команду 'add', чтобы установить дополнительные компоненты."},
            // the dependency first, then the package that needs it
            {"err_deps_install_build",
             {"libc6", "vexon-core"},
             "Не удалось разрешить зависимость \"libc6\",\n требуемую пакетом \"vexon-core\"."},
            {"err_lock_get",
             {},
             "Не удалось заблокировать файл <file name> из-за системной ошибки."},
            {"err_no_debpartver",
             {},
             "Произошла внутренняя ошибка в DebVersion, строка <line number>"},
            {"web_releases_no_avail",
             {"Debian 12 x86_64"},
             "Выбранный источник не содержит продуктов<br> для вашей операционной "
             "системы<br>(Debian 12 x86_64).<br><br>Вы можете проверить <a "
             "href=\"preferences.html\">другой источник</a>.<br>"},
            {"download_total_progress", {"1", "3"}, "(1 из 3) "},
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Примеры:\n"
             "  Обновить до Vexon 12.5.30 (выбор по коду продукта и версии):\n"
             "    upgrade vexon 12.5.30\n"
             "  Обновить до Vexon 12.5.30 (выбор по коду выпуска):\n"
             "    upgrade VEXON_12_5_30\n"
             "  Обновить до последнего доступного стабильного выпуска Vexon:\n"
             "    upgrade vexon stable\n"},
        });
}

TEST(RussianCatalogueTest, FragmentsJoinAsTheProgramJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kRussian));
    // the full stop follows the installed version directly
    EXPECT_EQ("У вас установлена версия продукта Vexon 12.5.30.\nОбновить эту версию?",
              texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
                  texts.at("releases_upgrade_request2"));
    // the examination's advice starts a new line, indented by one blank
    EXPECT_EQ(
        "Установка остановлена по запросу пользователя. \n Устраните все найденные проблемы и "
        "снова запустите установщик Vexon.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // a failed command's line goes on after one blank
    EXPECT_EQ(
        "Внешняя команда 'rpm' завершилась с ненулевым кодом возврата 1. Полная команда "
        "была: rpm -q vexon",
        (boost::format(texts.at("err_exec_non_zero")) % "rpm" % "1").str() +
            (boost::format(texts.at("err_exec_cmd")) % "rpm -q vexon").str());
    EXPECT_EQ("Скачивается файл (1 из 3) vexon.rpm (повтор 2 из 3)",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str() + "vexon.rpm" +
                  (boost::format(texts.at("download_retry_progress")) % 2 % 3).str());
    EXPECT_EQ("Использование: installer list", texts.at("usage_cmd_prefix") + "list");
    // the removal notice, the line end the program writes, then the list
    EXPECT_EQ(
        "Для выбранных вами компонентов потребуется удалить пакеты следующих компонентов: \n"
        "mail, dns\n",
        texts.at("need_also_remove_message") + "\n" + "mail, dns" + "\n");
    // a refused answer names the English letters, then the hint
    EXPECT_EQ("Введите Y (\"да\") или N (\"нет\") [y/n]: ", texts.at("yesno_retry") + " [y/n]: ");
    // the unreachable-server warning: the bare conjunction between two links
    EXPECT_EQ("Попробуйте подключиться снова или проверьте настройки сервера обновлений.",
              texts.at("web_try_reconnect") + " " + texts.at("web_warn_server_or") + " " +
                  texts.at("web_check_settings") + texts.at("web_warn_server_end"));
    // the self-upgrade paragraph around its link
    EXPECT_EQ(
        "Эта страница автоматически обновится через некоторое время. <br>Если у вас возникли "
        "какие-либо сложности, воспользуйтесь этой ссылкой.",
        texts.at("web_selfupgrade_autorefresh1") + texts.at("web_selfupgrade_autorefresh2") +
            texts.at("web_selfupgrade_autorefresh3"));
    // the two texts that are one in English
    EXPECT_NE(texts.at("web_caption"), texts.at("web_intro2"));
    // every section of the option help page ends its last paragraph
    for (const char* key : {"usage_header", "usage_download", "usage_override", "usage_deprecated",
                            "usage_obsolete"}) {
        const std::string& text = texts.at(key);
        EXPECT_EQ(".\n\n", text.substr(text.size() - 3)) << key;
    }
}

TEST(RussianCatalogueTest, HelpKeepsTheEnglishContent) {
    const MessageMap texts = ownTexts(kRussian);
    EXPECT_EQ(std::string::npos, texts.at("usage_selectors").find("stable,release,testing"));
    // the cancel confirmations break once, through the script's escape
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        EXPECT_NE(std::string::npos, text.find("\\n")) << key;
        EXPECT_EQ(text.find("\\n"), text.rfind("\\n")) << key;
    }
}

TEST(RussianCatalogueTest, EnglishOnlyKeysShowTheirEnglishText) {
    const MessageMap texts = expectedTexts(messageLanguage(kRussian));
    EXPECT_EQ("The connection to Vexon Installer was lost.", texts.at("web_connection_error"));
}

TEST(RussianCatalogueTest, LettersBeyondAsciiAreRussianCyrillic) {
    // А..я, without ё (е stands for it) and without any other letter or sign
    translation::expectLetters(kRussian, ownTexts(kRussian), [](const std::string&, char32_t c) {
        return c >= 0x0410 && c <= 0x044F;
    });
}

// The machine need not have a Russian locale: LOCPATH offers the C library's
// UTF-8 locale under the Russian names, so that only the catalogue's exact
// comparison decides.
// Cyrillic letters take one column each, so the status line is redrawn in
// place under Russian as under English.
TEST(RussianCatalogueTest, StatusLineIsRedrawnInPlace) {
    const std::string result = runInChild([] {
        Log::status_line = true;
        Messages::setLocale("ru_RU");
        return std::string(Log::isStatusLineEnabled() ? "redrawn" : "not redrawn") + " " +
               Messages().get("question_continue");
    });
    EXPECT_EQ("redrawn Продолжить?", result);
}

}  // namespace
