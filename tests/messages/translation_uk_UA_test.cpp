// The Ukrainian catalogue: the texts its description quotes, the values its
// texts take where the conventions put them, and its own edge cases. The
// checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::Match;
using translation::Side;

// Holds the catalogue of one language against literal strings, at three depths: single texts,
// texts with values filled in, and texts joined with their neighbours. The edge rows are handed
// over while static objects are built, and no test below reads them directly; the tests work on
// the strings themselves. Two tests scan the texts given by ownTexts, the others name the keys
// they check. The tests share nothing but this language code, so they can run in any order. A
// reworded text may need its change in several tables here, since one key can be quoted, formatted
// and joined.
const char kUkrainian[] = "uk_UA";

// Lines end with a blank before their line break, the help sections among
// them; a few texts join differently (the examination's closing sentence
// follows on the same line, the unexpected arguments follow the colon).
const translation::RegisterExpectations kUkrainianRules([] {
    // The lambda is called on the spot and its result goes to the registering object's
    // constructor, so the rows are in place before main starts the tests.
    translation::Expectations rows;
    // One row states the exact blanks and line feeds at one side of one text. A text that is
    // special at both sides therefore needs two rows, as options_page_body5 does. The capture is
    // by reference so that the rows land in the object returned at the end.
    auto edge = [&rows](const char* key, Side side, const char* text) {
        rows.edges.push_back({"uk_UA", key, side, text});
    };
    // These sections close their last line after a blank and then leave an empty line.
    // usage_proxy, quoted in full below, shows it: its last sentence is followed by a blank and
    // two line feeds.
    for (const char* section :
         {"usage_automation", "usage_console", "usage_deprecated", "usage_download",
          "usage_feedback", "usage_help", "usage_install", "usage_list", "usage_logging",
          "usage_no_warn", "usage_obsolete", "usage_override", "usage_proxy", "usage_remove",
          "usage_selectors", "usage_upgrade", "usage_web"})
        edge(section, Side::TRAILING, " \n\n");
    // err_stopped_by_user already ends with a blank, so this leading one gives the two blanks that
    // the joined sentence shows in the fragments test.
    edge("err_examine_stopped", Side::LEADING, " ");
    // The text ends with a colon and this blank, with no line feed, so the first unexpected
    // argument stands on the same line.
    edge("err_unkn_arg", Side::TRAILING, " ");
    // No line feed follows the blank in the install and update examples, unlike the upgrade
    // examples two rows down. A test of its own further below holds both keys to this.
    edge("usage_cmd_install_tail", Side::TRAILING, " ");
    edge("usage_cmd_update_tail", Side::TRAILING, " ");
    edge("usage_cmd_upgrade_tail", Side::TRAILING, " \n");
    edge("usage_selector", Side::TRAILING, " \n");
    // This note has a single blank at each side and no line feed at all, so whatever is printed
    // next goes on in the same line.
    edge("options_page_body5", Side::LEADING, " ");
    edge("options_page_body5", Side::TRAILING, " ");
    edge("pkg_select_depend", Side::LEADING, " ");
    // The opening blank sits on a line of its own before the message, and the closing edge leaves
    // an empty line after it.
    edge("goto_webinterface_url", Side::LEADING, " \n");
    edge("goto_webinterface_url", Side::TRAILING, " \n\n");
    return rows;
}());

TEST(UkrainianCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    // Adjacent literals are glued together without a separator, so a blank at a seam belongs to
    // the text and must survive rewrapping. In web_install_cancel_confirm the doubled backslash
    // stands for two characters, a backslash and an n, not for a line feed.
    translation::expectQuotedTexts(
        kUkrainian,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            {"email_notification_subject_ok", WHOLE, "Панель на %s успішно оновлено"},
            // error texts
            {"err_not_root", WHOLE,
             "Vexon Installer повинен виконуватися з повноваженнями користувача root."},
            {"err_bad_regexp", WHOLE, "Неможливо створити регулярний вираз '%s': %s"},
            {"err_opt_conflict", WHOLE, "Не можна разом зазначати опції '--%s' та '--%s'"},
            {"err_comps_not_found", WHOLE, "Такий(і) компонент(и) продукту не знайдено: %s. "},
            {"err_lock_failed", WHOLE, "Неможливо заблокувати файл %s: \n%s"},
            {"err_config_parse", WHOLE, "Синтаксична помилка у файлі %s: %s"},
            // the line form is what the file must hold, so it stays as the program reads it
            {"err_rc_value", WHOLE,
             "'%s' - значення параметру відсутнє. \nВсі рядки мають бути у форматі "
             "'параметр_ім'я=параметр_значення'.",
             "'%s' - значення параметру відсутнє. \nВсі рядки мають бути у форматі "
             "'parameter_name=parameter_value'."},
            // an error text is plain text: the quote's entities become the characters
            {"err_lock_get", WHOLE,
             "Не вдалося заблокувати файл &lt;file name&gt; через помилку в системі.",
             "Не вдалося заблокувати файл <file name> через помилку в системі."},
            {"err_examine_stopped", WHOLE,
             " Вирішіть всі виявлені питання та знову запустіть Vexon Installer."},
            {"err_unkn_arg", WHOLE,
             "Помилка парсингу командного рядка: Після опцій більше не повинно бути жодних "
             "аргументів. Після останньої опції було знайдено такі аргументи: "},
            {"param_password_too_short", WHOLE,
             "Наданий пароль є занадто коротким. Пароль повинен мати принаймні %s знаків."},
            {"err_stopped_by_user", WHOLE, "Встановлення було припинено на запит користувача. "},
            {"err_lock_locked", WHOLE, "Vexon Installer вже запущено."},
            {"err_rc_eqsign", PART, "'параметр_ім'я=параметр_значення'",
             "'parameter_name=parameter_value'"},
            {"err_rc_line", PART, "'параметр_ім'я=параметр_значення'",
             "'parameter_name=parameter_value'"},
            {"err_bool_val", PART, "'yes' або 'no'"},
            {"err_curl_init", PART, "'curl'"},
            {"err_inf3_upgalw", PART, "'upgrade_allowed_from'"},
            {"err_prep_actions_failed", PART, "PREP-інсталяційних дій"},
            // console texts
            {"components_page_num_selected", WHOLE, "вибрано %s з %s компонентів"},
            {"download_retry", WHOLE, "%s: Через %s секунд спробує знову..."},
            {"proxy_auth", WHOLE, " Аутентифікація на проксі як користувач "},
            {"usage_cmd_prefix", WHOLE, "Використання: installer "},
            {"usage_selector", WHOLE,
             "Кожен СЕЛЕКТОР є одним з нижченаведених: \nID продукта, нпр., '%1%' \nрівень "
             "випуска, нпр., 'stable' або 'all' для версії випуска без рівневого фільтра "
             "\nверсія випуска, нпр., '%2%' \nID випуска, нпр. '%3%' \n\nВикористовуйте "
             "команду 'list' для перевірки дійсних селекторів. \n"},
            {"usage_cmd_upgrade_tail", WHOLE,
             "Приклади: \nМодернізувати до Vexon %2% (вибирається за ID продукта та версією): "
             "\nupgrade %1% %2% \nМодернізувати до Vexon %2% (вибирається за ID випуска): "
             "\nupgrade %3% \nМодернізувати до найновішого стабільного випуска Vexon: \nupgrade "
             "%1% stable \n"},
            {"usage_proxy", WHOLE,
             " Опції проксі-сервера: \n--proxy-host <host> Ім’я домену проксі-сервера HTTP(S) "
             "або IP-адреса. \n--proxy-port <port> Номер порту проксі-сервера. \n--proxy-user "
             "<user> Встановіть ім’я користувача на проксі-сервері. \n--proxy-password "
             "<password> Встановіть пароль для авторизації на проксі-сервері. \n\n"},
            {"usage_opt_override_env", WHOLE,
             "Замістіть виявлене середовище (можливі значення: 'dedicated', 'vb')"},
            {"yesno_retry", WHOLE, "Впишіть Y для «так» та N для «ні»"},
            {"goto_webinterface_url", WHOLE,
             " \nВеб-інтерфейс вже запущено. \nВідвідайте %s у своєму оглядачі. \n\n"},
            {"options_page_body5", WHOLE, " Компонент '%s': визначено всі необхідні параметри. "},
            {"wizard_legend_a_select_all", WHOLE, "(A) Вибрати все"},
            {"wizard_legend_b_back", WHOLE, "(B) Перейти назад"},
            {"wizard_legend_d_deselect_all", PART, "«Все»"},
            {"hello_page_body", PART, "------ IMPORTANT ------"},
            {"usage_download", PART, "<каталог>"},
            {"usage_download", PART, "<кількість>"},
            {"usage_install", PART, "<id компонента>"},
            {"usage_selectors", PART, "<id продукта>"},
            {"usage_selectors", PART, "<рівні>"},
            {"usage_selectors", PART, "stable,release,current"},
            {"usage_override", PART, "<arg>"},
            {"usage_web", PART, "<file.pem>"},
            {"usage_logging", PART, "<email>"},
            {"usage_commands", PART, "КОМАНДА"},
            {"usage_commands", PART, "[ОПЦІЇ]"},
            {"usage_header", PART, "[ОПЦІЇ]"},
            {"usage_product", PART, "ПРОДУКТ - це селектор"},
            {"usage_cmd_add_remove_tail", PART, "ПРОДУКТ"},
            {"usage_components", PART, "КОМПОНЕНТИ"},
            {"download_ext_catalog_feed", WHOLE, "Завантаження стрічки каталогу розширень..."},
            {"download_done", WHOLE, "було завершено."},
            {"download_file", WHOLE, "Завантаження файлу "},
            {"download_total_progress", WHOLE, "(%s з %s) "},
            {"download_retry_progress", WHOLE, " (повторна спроба %s з %s)"},
            {"err_no_pagers", PART, "'less'"},
            {"err_no_pagers", PART, "'more'"},
            // web texts
            {"web_components_group_hint_selected", WHOLE, "(вибрано #{selected} з #{total})"},
            {"web_install_cancel_confirm", WHOLE,
             "Встановлення продукту не завершено.\\nСкасувати все одно?"},
            {"web_releases_no_avail", WHOLE,
             "Для вашої операційної системи немає жодних продуктів<br>доступно ( %s )<br> з "
             "вибраного джерела.<br><br>Ви можете спробувати <a "
             "href=\"preferences.html\">використовувати інше джерело</a>.<br>"},
            {"web_warn_server_or", WHOLE, "або"},
            {"web_works_better", WHOLE, " краще працює з "},
            {"web_installer_settings", WHOLE, "Налаштування Installer"},
            {"web_deckwright_using", WHOLE, "Використовуючи Vexon Installer, ви погоджуєтесь з"},
            {"web_login", WHOLE, "Реєстраційне ім’я"},
            {"web_selfupgrade_autorefresh1", WHOLE,
             "Невдовзі ця сторінка автоматично оновиться.<br>Якщо у вас є труднощі, перейдіть "
             "за цим "},
            {"web_selfupgrade_autorefresh2", WHOLE, "посилання"},
            {"web_progress_inactivity", WHOLE,
             "Зауважте: Vexon Installer закривається автоматично після 30 хвилин бездіяльності. "
             "В такому випадку для продовжування роботи з Installer вам потрібно буде знову "
             "його запустити."},
            {"web_mirror_url", WHOLE, "URL до каталогу з файлом .inf3 "},
            {"web_components_dropdown_leave_installed", WHOLE, "Залиште його встановленим"},
            {"web_required_preferences", WHOLE, " - необхідні поля"},
            {"web_inprogress", WHOLE, "В процесі..."},
            {"web_instead_of", WHOLE, "Ви вибрали: "},
            {"web_install_product_legend1", WHOLE, "Статус компонентів: "},
        });
}

// The values are listed in the order they are passed, and the expected string shows where each
// lands. For err_bool_val the parameter SKIP_CHECK comes first and the wrong value maybe second;
// the two are easy to swap when the sentence is rephrased.
TEST(UkrainianCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kUkrainian,
        {
            {"err_opt_conflict",
             {"target", "source"},
             "Не можна разом зазначати опції '--target' та '--source'"},
            {"err_bool_val",
             {"SKIP_CHECK", "maybe"},
             "Для параметра 'SKIP_CHECK' вказано неправильне значення 'maybe'. \n"
             "З цим параметром можна використовувати лише значення 'yes' або 'no'."},
            {"components_page_num_selected", {"3", "12"}, "вибрано 3 з 12 компонентів"},
            {"download_retry", {"Timeout", "5"}, "Timeout: Через 5 секунд спробує знову..."},
        });
}

// Edges that look odd in a single text make sense only once the pieces are put together, so a
// blank lost or doubled at a seam shows here as a wrong sentence.
TEST(UkrainianCatalogueTest, FragmentsJoinAsTheConsoleJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kUkrainian));
    // the examination stopped by the user: one line, two blanks apart
    EXPECT_EQ(
        "Встановлення було припинено на запит користувача.  Вирішіть всі виявлені питання та "
        "знову запустіть Vexon Installer.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // the proxy lines of the settings page
    EXPECT_EQ(" Використовувати проксі (хост:порт) proxy.example.com:3128",
              texts.at("proxy_proxy_host") + "proxy.example.com:3128");
    // The leading blank indents the line like the proxy host line above it, and the trailing one
    // parts the label from the user name.
    EXPECT_EQ(" Аутентифікація на проксі як користувач admin", texts.at("proxy_auth") + "admin");
    // unexpected arguments: the first on the message's line, each then its own line
    EXPECT_EQ(
        "Помилка парсингу командного рядка: Після опцій більше не повинно бути жодних "
        "аргументів. Після останньої опції було знайдено такі аргументи: extra\nmore\n",
        texts.at("err_unkn_arg") + "extra\n" + "more\n");
    // The program name is part of the prefix, together with the blank after it, so only the
    // command is appended.
    EXPECT_EQ("Використання: installer list", texts.at("usage_cmd_prefix") + "list");
    // Both pieces end with a blank: the first keeps the counter off the label, the second leaves
    // room for a file name. With 1 and 3 the counter reads "(1 з 3) ".
    EXPECT_EQ("Завантаження файлу (1 з 3) ",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str());
}

// The value is appended straight to these labels, so a label without its final blank would run
// into it.
TEST(UkrainianCatalogueTest, LabelsBeforeAValueEndWithABlank) {
    const MessageMap texts = expectedTexts(messageLanguage(kUkrainian));
    // The last byte must be the plain ASCII blank; a no-break space, which ends in byte 0xA0 in
    // UTF-8, would not pass. A failed EXPECT does not stop the loop, so one run names all the keys
    // that are wrong.
    for (const char* key :
         {"source_product_source", "source_target_dir", "proxy_proxy_host", "proxy_auth",
          "settings_download_retries", "settings_page_cfg", "releases_upgrade_request1",
          "download_file", "install_install_package", "install_remove", "components_page_hdr1"})
        EXPECT_EQ(' ', texts.at(key).back()) << key;
}

TEST(UkrainianCatalogueTest, HelpExamplesOfInstallAndUpdateEndWithABlank) {
    const MessageMap texts = expectedTexts(messageLanguage(kUkrainian));
    for (const char* key : {"usage_cmd_install_tail", "usage_cmd_update_tail"}) {
        EXPECT_EQ(' ', texts.at(key).back()) << key;
        // This looks at the byte before the final blank, since a text ending in a line feed and
        // then a blank would pass the check above. Comparing a single byte is enough among
        // Cyrillic letters too: no byte of a multi-byte UTF-8 character equals a line feed.
        EXPECT_NE('\n', texts.at(key)[texts.at(key).size() - 2]) << key;
    }
}

TEST(UkrainianCatalogueTest, LettersAreCyrillicAsciiAndTheNamedMarks) {
    // Cyrillic without ґ, ё, ъ, ы and э; beyond it only ’ « »
    const std::set<char32_t> marks = {0x2019, 0x00AB, 0x00BB};
    // The code points come in pairs, capital then small: 0x0490 and 0x0491 are Ґ and ґ. That
    // letter does belong to the Ukrainian alphabet, so the set means what this catalogue does
    // without, not what is foreign to the language. A text that needs ґ calls for a change here.
    const std::set<char32_t> not_ukrainian = {0x0490, 0x0491, 0x0401, 0x0451, 0x042A,
                                              0x044A, 0x042B, 0x044B, 0x042D, 0x044D};
    // The predicate answers for characters beyond ASCII only; for a plain A, 0x41, it would return
    // false. The key is left unnamed because the same letters are allowed in every text.
    translation::expectLetters(kUkrainian, ownTexts(kUkrainian),
                               [&marks, &not_ukrainian](const std::string&, char32_t c) {
                                   // The whole block is taken because і (0x0456), ї (0x0457) and є
                                   // (0x0454) lie outside the run from а to я, which ends at
                                   // 0x044F.
                                   const bool cyrillic = c >= 0x0400 && c <= 0x04FF;
                                   // The marks are asked first as they lie outside the block: ’
                                   // (0x2019) passes by that alone. ы (0x044B) is in the block but
                                   // also in the excluded set, so it is refused.
                                   return marks.count(c) || (cyrillic && !not_ukrainian.count(c));
                               });
}

// Breaks in web texts are written as <br> or as the script escape of backslash and n. The escape
// holds no real line feed, so the cancel confirmation passes.
TEST(UkrainianCatalogueTest, WebTextsHoldNoLineBreak) {
    for (const auto& entry : ownTexts(kUkrainian)) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. goto_webinterface_url does not begin with web_ and so may keep its line
        // feeds.
        if (entry.first.rfind("web_", 0) == 0) {
            EXPECT_EQ(std::string::npos, entry.second.find('\n')) << entry.first;
        }
    }
}

}  // namespace
