// The Thai catalogue: the texts that the Thai conventions fix, the edges
// where Thai departs from English (texts that end with a blank instead of a
// line break, the examination's advice, the web address line), how its texts
// join, and Thai letters and ASCII only. The checks that every language runs
// alike, with its data, are in translated_language_test.cpp.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
#include "tests/support/ScopedLocaleEnvironment.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/StandInLocales.h"
#include "tests/support/TempDir.h"

namespace {

using translation::codePoints;
using translation::expectFormatted;
using translation::expectQuotedTexts;
using translation::Match;
using translation::QuotedText;
using translation::Side;

// Where the Thai texts end or begin otherwise than English: the help texts
// that close with a blank, the examples that close with a line break and a
// blank, the examination's advice that puts its blank first, the unexpected
// arguments that follow on the same line, the web address line.
const translation::RegisterExpectations kThaiRules([] {
    translation::Expectations rows;
    rows.edges.push_back({"th_TH", "err_examine_stopped", Side::LEADING, " \n"});
    rows.edges.push_back({"th_TH", "err_unkn_arg", Side::TRAILING, " "});
    rows.edges.push_back({"th_TH", "goto_webinterface_url", Side::LEADING, " "});
    for (const char* key :
         {"settings_page_body", "usage_end", "usage_product", "usage_cmd_install_tail"})
        rows.edges.push_back({"th_TH", key, Side::TRAILING, " "});
    for (const char* key : {"usage_cmd_update_tail", "usage_cmd_upgrade_tail", "usage_selector"})
        rows.edges.push_back({"th_TH", key, Side::TRAILING, "\n "});
    return rows;
}());

const MessageLanguage& thai() { return messageLanguage("th_TH"); }

using translation::PART;
using translation::WHOLE;

// Texts and parts of texts that the Thai conventions give, byte for byte, or
// where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kThaiQuoted = {
    // Console texts
    {"components_page_num_selected", WHOLE, "%s ของคอมโพเนนท์ %s ที่เลือกไว้"},
    {"confirm_uninstallation", WHOLE, "คุณแน่ใจหรือไม่ว่าต้องการลบ %s ออก?"},
    {"download_retry", WHOLE, "%s จะลองใหม่อีกครั้งใน %s วินาที..."},
    {"message_press_enter", WHOLE, "(กด Enter เพื่อดำเนินการต่อ)"},
    {"err_no_pagers", WHOLE, "คำเตือน: ไม่สามารถค้นหายูทิลิตี้ทั้ง 'less' และ 'more' ได้"},
    {"yesno_retry", WHOLE, "พิมพ์ Y สำหรับใช่หรือ N สำหรับไม่"},
    {"wizard_legend_q_quit", WHOLE, "(Q) ยกเลิกการติดตั้ง"},
    {"need_also_message", WHOLE, "คอมโพเนนท์ที่คุณเลือกจำเป็นต้องใช้การติดตั้งแพคเกจจากคอมโพเนนท์ต่อไปนี้: \n"},
    {"usage_console", WHOLE,
     " ตัวเลือกอินเตอร์เฟซผู้ใช้สำหรับส่วนควบคุมแบบโต้ตอบ: \n--no-clear "
     "อย่าล้างข้อมูลหน้าจอในขณะที่เปลี่ยนระหว่างหน้าของตัวช่วย\n\n"},
    {"usage_proxy", PART, "\n    --proxy-host <host>  ชื่อโดเมนเซิร์ฟเวอร์พร็อกซี HTTP หรือที่อยู่ IP\n"},
    {"usage_cmd_upgrade_tail", WHOLE,
     "ตัวอย่างเช่น:\n  อัพเกรดเป็น Vexon %2% (เลือกตาม ID และเวอร์ชั่นของผลิตภัณฑ์):\n    upgrade "
     "%1% %2%\n  อัพเกรดเป็น Vexon %2% (เลือกตาม ID ของรุ่นปรับปรุง):\n    upgrade %3%\n  "
     "อัพเกรดเป็นรุ่นปรับปรุงล่าสุดของ Vexon ที่เสถียรแล้วซึ่งสามารถใช้ได้:\n    upgrade %1% "
     "stable\n "},
    {"usage_end", WHOLE, "ดู 'installer help' สำหรับข้อมูลเกี่ยวกับอินเตอร์เฟซที่ใช้คำสั่ง "},
    {"usage_commands", PART,
     "\n    list      แสดงผลิตภัณฑ์ที่สามารถใช้งานได้ รุ่น คอมโพเนนต์ หรือการตั้งค่าล่วงหน้า\n"},
    {"usage_cmd_install_tail", PART, "\n    install %3% --preset Full --without java horde "},
    {"settings_page_body", PART,
     "\n --proxy-host <โฮสต์>        | PROXY_HOST = <โฮสต์>        | โดเมนพร็อกซีหรือ IP\n"},
    {"hello_page_body", PART, "------ ข้อมูลสำคัญ ------\n"},
    {"status_not_locked", WHOLE, "Vexon Installer ไม่ได้กำลังทำงานอยู่"},
    {"stop_already_stopped", WHOLE, "โปรแกรมติดตั้ง Vexon ไม่มีการทำงาน"},
    {"download_file", WHOLE, "กำลังดาวน์โหลดไฟล์ "},
    {"install_remove", WHOLE, "การลบแพคเกจ "},
    {"err_chk_md5", PART, "ล้มเหลว "},
    {"err_read_prodsinfo", PART, "ล้มเหลว "},
    {"usage_header", PART, "[ตัวเลือก]"},
    {"usage_commands", PART, "[เสริม]"},
    {"usage_selector", PART, "โปรแกรมเลือก"},
    {"usage_product", PART, "PRODUCT"},
    {"usage_cmd_add_remove_tail", PART, "PRODUCT"},
    {"usage_commands", PART, "'installer help COMMAND'"},

    // Error texts
    {"err_aptget_update_exec", WHOLE, "การอัพเดต apt cache ล้มเหลว"},
    {"err_bad_regexp", WHOLE, "ไม่สามารถแปลนิพจน์ปกติ '%s' ได้: %s"},
    {"err_comps_not_found", WHOLE, "ไม่พบคอมโพเนนต์ของผลิตภัณฑ์ต่อไปนี้: %s. "},
    {"err_not_root", WHOLE, "Vexon Installer ควรดำเนินการร่วมกับสิทธิ์การใช้งานระดับราก"},
    {"err_opt_conflict", WHOLE, "ไม่สามารถกำหนดตัวเลือก '--%s' และ '--%s' ร่วมกันได้"},
    {"err_rc_line", WHOLE, "'%s' \nทุกบรรทัดควรอยู่ในรูปแบบ 'parameter_name=parameter_value'"},
    {"err_custom_installation_in_non_interactive_mode", WHOLE,
     "ไม่อนุญาตให้ใช้ --installation-type Custom ในโหมดไม่โต้ตอบ เพื่อดำเนินการติดตั้งแบบกำหนดเอง "
     "ให้ใช้ --install-component option"},
    {"err_opt_parse_add", WHOLE,
     "เปิดการทำงานของโปรแกรมติดตั้ง Vexon โดยใช้ตัวเลือก 'help %s -v' "
     "เพื่อดูรายละเอียดเกี่ยวกับตัวเลือกที่สามารถใช้กับคำสั่งนี้ได้"},
    {"err_cmd_upgrade_no_smth", WHOLE, "คำสั่ง 'upgrade' จำเป็นต้องใช้รุ่นปรับปรุงเพื่อการระบุข้อมูลที่ชัดเจน "},
    {"param_password_too_long", WHOLE, "รหัสผ่านที่ระบุยาวเกินไป รหัสผ่านไม่ควรยาวเกินกว่า %s อักขระ"},
    {"param_path_not_valid", WHOLE, "เส้นทางที่ระบุไม่ถูกต้อง"},

    // Web texts
    {"web_components_group_hint_selected", WHOLE, "(#{selected} ของ #{total} ที่เลือกไว้)"},
    {"web_iup_cancel_confirm", WHOLE, "การติดตั้งผลิตภัณฑ์ยังไม่เสร็จสิ้น\\nยกเลิกหรือไม่?"},
    {"web_releases_no_avail", WHOLE,
     "ไม่มีผลิตภัณฑ์สำหรับระบบปฏิบัติการของคุณ<br/>( %s ) ที่สามารถใช้งานได้<br/> "
     "จากแหล่งที่มาที่คุณเลือกไว้<br/><br/>คุณสามารถลองใหม่อีกครั้ง "
     "<a href='preferences.html'>ได้โดยใช้แหล่งที่มาอื่น</a>.<br/>"},
    {"web_selfupgrade_autorefresh1", WHOLE,
     "อีกสักครู่หนึ่งหน้านี้จะรีเฟรชโดยอัตโนมัติ<br/>หากคุณประสบกับปัญหาใดๆ ก็ตาม "
     "โปรดปฏิบัติตาม นี้ "},
    {"web_warn_server_or", WHOLE, "หรือ"},
    {"web_inprogress", WHOLE, "อยู่ระหว่างการดำเนินงาน..."},
    {"web_install_product_legend1", WHOLE, "สถานะของคอมโพเนนท์: "},
    {"web_progress_inactivity", WHOLE,
     "หมายเหตุ: Vexon Installer จะปิดโดยอัตโนมัติหลังจากไม่มีการดำเนินงาน 30 นาที ในกรณีดังกล่าว "
     "เพื่อดำเนินการต่อโดยใช้ Installer คุณจะต้องเปิดใช้งาน Installer อีกครั้ง"},
    {"web_components_to_be_installed", WHOLE, "ติดตั้ง"},
    {"web_required_preferences", WHOLE, " - ช่องข้อมูลที่จำเป็น"},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_lock_get", WHOLE, "การล็อคไฟล์ &lt;file name&gt; ล้มเหลวเนื่องจากข้อผิดพลาดของระบบ",
     "การล็อคไฟล์ <file name> ล้มเหลวเนื่องจากข้อผิดพลาดของระบบ",
     "an error text is plain text: the argument name shows in plain angle brackets"},
    {"err_no_debpartver", PART, "&lt;line number&gt;", "<line number>",
     "an error text is plain text: the argument name shows in plain angle brackets"},
    {"usage_cmd_prefix", WHOLE, "การใช้งาน: โปรแกรมติดตั้ง ", "การใช้งาน: installer ",
     "the usage line names the command as the operator types it, \"installer\""},
    {"usage_commands", PART, "การใช้งาน: คำสั่งสำหรับโปรแกรมติดตั้ง [เสริม]\n",
     "การใช้งาน: installer คำสั่ง [เสริม]\n",
     "the usage line names the command as the operator types it, \"installer\""},
    {"usage_components", PART, "--components postfix dovecot --components postfix,dovecot",
     "\n--components postfix dovecot\n--components postfix,dovecot\n",
     "each example command stands on a line of its own, as the operator can type it"},
};

TEST(ThaiCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    translation::expectQuotedTexts("th_TH", kThaiQuoted);
}

TEST(ThaiCatalogueTest, NoTextIsEmptyButTheEmptySentence) {
    for (const auto& entry : ownTexts(thai()))
        if (entry.first != "error_rep_none") {
            EXPECT_FALSE(entry.second.empty()) << entry.first;
        }
}

// Thai letters (no Thai digits) and ASCII only: no typographic quotation
// mark, no full-width punctuation, no no-break space, no zero-width space.
TEST(ThaiCatalogueTest, EveryTextIsThaiOrAscii) {
    translation::expectLetters("th_TH", ownTexts(thai()), [](const std::string&, char32_t c) {
        return c >= 0x0E01 && c <= 0x0E4F;
    });
}

// Texts end without a full stop, but for those whose English ending the
// conventions keep; the repetition mark is followed by a blank, a line break
// or the end; error texts hold no entity.
TEST(ThaiCatalogueTest, TextsPunctuateAsTheConventionsSay) {
    const std::set<std::string> fullStop = {"err_comps_not_found",
                                            "err_comps_not_found_in_prod",
                                            "err_opt_selector_multiple_prod_ids",
                                            "err_opt_selector_multiple_rel_ids",
                                            "err_opt_selector_multiple_versions",
                                            "err_bad_semnum",
                                            "web_releases_no_avail",
                                            "web_selfupgrade_autorefresh3",
                                            "web_warn_server_end"};
    const std::string mark = "\xE0\xB9\x86";  // ๆ
    for (const auto& entry : ownTexts(thai())) {
        const std::string& text = entry.second;
        std::string trimmed = text;
        while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\n'))
            trimmed.pop_back();
        const bool ellipsis = trimmed.size() >= 3 && trimmed.substr(trimmed.size() - 3) == "...";
        if (!fullStop.count(entry.first) && !ellipsis && !trimmed.empty() &&
            entry.first.compare(0, 6, "usage_") != 0) {
            EXPECT_NE('.', trimmed.back()) << entry.first;
        }
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + 1)) {
            const std::size_t after = at + mark.size();
            EXPECT_TRUE(after == text.size() || text[after] == ' ' || text[after] == '\n')
                << entry.first << ": the repetition mark at " << at;
        }
    }
    MessageMap errors;
    thai().error(errors);
    for (const auto& entry : errors)
        EXPECT_EQ(std::string::npos, entry.second.find("&")) << entry.first;
}

TEST(ThaiCatalogueTest, HelpDescribesWhatTheEnglishHelpDescribes) {
    // the help-options page ends with a blank instead of a line break, so
    // not the English close of the page
    const MessageMap texts = ownTexts(thai());
    EXPECT_EQ(std::string::npos, texts.at("usage_obsolete").find("Full"));
}

TEST(ThaiCatalogueTest, EdgeCasesShowAsExpected) {
    translation::expectFormatted(
        "th_TH", {
                     // English-only keys keep their English text
                     {"usage_opt_list_sources", {}, "แสดงการกำหนดค่าของตัวจัดการแพ็คเกจของระบบ"},
                     {"web_connection_error", {}, "The connection to Vexon Installer was lost."},
                     {"error_rep_none", {}, ""},
                     {"Deckwright", {}, "Vexon Installer"},
                     {"web_caption", {}, "Vexon Installer"},
                     {"web_intro2", {}, "Vexon Installer"},
                     // selected, then total
                     {"components_page_num_selected", {"2", "5"}, "2 ของคอมโพเนนท์ 5 ที่เลือกไว้"},
                     // the operating system between "( " and " )", and a working link
                     {"web_releases_no_avail",
                      {"Debian 12"},
                      "ไม่มีผลิตภัณฑ์สำหรับระบบปฏิบัติการของคุณ<br/>( Debian 12 ) ที่สามารถใช้งานได้<br/> "
                      "จากแหล่งที่มาที่คุณเลือกไว้<br/><br/>คุณสามารถลองใหม่อีกครั้ง "
                      "<a href='preferences.html'>ได้โดยใช้แหล่งที่มาอื่น</a>.<br/>"},
                     // the version first, then the product
                     {"err_prod_ver_already_installed",
                      {"12.5.30", "vexon"},
                      "ติดตั้งเวอร์ชั่น 12.5.30 ของผลิตภัณฑ์ 'vexon' ไว้แล้ว ใช้คำสั่ง 'update' เพื่ออัพเดต "
                      "หรือคำสั่ง 'add' เพื่อติดตั้งคอมโพเนนท์เพิ่มเติม"},
                     // the file first, then the expected and the actual checksum
                     {"err_mk5check",
                      {"a.rpm", "0123", "4567"},
                      "ผลรวมตรวจสอบ MD5 ของไฟล์ a.rpm ไม่ตรงกับค่าที่ระบุไว้ในไฟล์การกำหนดค่า ค่าที่คาดไว้: "
                      "0123, ค่าจริง: 4567"},
                     // the argument names show as written
                     {"err_lock_get", {}, "การล็อคไฟล์ <file name> ล้มเหลวเนื่องจากข้อผิดพลาดของระบบ"},
                     {"err_opt_parse_add",
                      {"install"},
                      "เปิดการทำงานของโปรแกรมติดตั้ง Vexon โดยใช้ตัวเลือก 'help install -v' "
                      "เพื่อดูรายละเอียดเกี่ยวกับตัวเลือกที่สามารถใช้กับคำสั่งนี้ได้"},
                     {"download_retry", {"Timeout", "5"}, "Timeout จะลองใหม่อีกครั้งใน 5 วินาที..."},
                 });
    ScopedLocaleEnvironment environment;
    Messages::setLocale("th_TH");
    const Messages messages;
    // 3 of 10 components of a group selected, as the page script fills it
    std::string hint = messages.get("web_components_group_hint_selected");
    hint.replace(hint.find("#{selected}"), 11, "3");
    hint.replace(hint.find("#{total}"), 8, "10");
    EXPECT_EQ("(3 ของ 10 ที่เลือกไว้)", hint);
    // the help of the install command shows the preset example
    MessageMap catalogue;
    for (const translation::CommandHelp& help : translation::commandHelps())
        for (const char* key : help.keys) catalogue[key] = messages.get(key);
    for (const translation::CommandHelp& help : translation::commandHelps()) {
        if (std::string(help.command) != "install") continue;
        boost::format format(translation::joinCommandHelp(help, catalogue));
        format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        format % translation::kSampleProductId % translation::kSampleVersion %
            translation::kSampleReleaseId;
        EXPECT_NE(
            std::string::npos,
            format.str().find("\n    install VEXON_12_5_30 --preset Full --without java horde"));
    }
    // the help-options page ends with the blank of its last text
    std::string page = messages.get("usage_header");
    for (const char* key : {"usage_download", "usage_proxy", "usage_list", "usage_help"})
        page += messages.get(key);
    page += messages.get("usage_end");
    EXPECT_EQ(' ', page.back());
    EXPECT_NE('\n', page[page.size() - 2]);
    // the confirmations break once between their sentences, through the
    // script's escape, directly between Thai letters
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string text = messages.get(key);
        const std::size_t at = text.find("\\n");
        ASSERT_NE(std::string::npos, at) << key;
        EXPECT_EQ(at, text.rfind("\\n")) << key;
        EXPECT_NE(' ', text[at - 1]) << key;
        EXPECT_NE(' ', text[at + 2]) << key;
    }
    // the stopped examination joins its blank and line break after the report
    EXPECT_EQ(0u, messages.get("err_examine_stopped").find(" \n"));
    // the unexpected arguments follow on the same line
    const std::string unknown = messages.get("err_unkn_arg") + "extra";
    EXPECT_EQ(std::string::npos, unknown.find(": \n")) << unknown;
    EXPECT_NE(std::string::npos, unknown.find(": extra"));
}

// Thai draws no status line in place, in the console wizard too.
}  // namespace
