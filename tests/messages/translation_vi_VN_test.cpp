// The Vietnamese catalogue: the texts its description quotes (tone marks
// written as precomposed letters or as combining marks, kept as quoted), the
// edges that differ from English, the Vietnamese alphabet it is written in,
// and how its status texts are measured on the console. The checks that every
// language runs alike, with its data, are in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/base/DisplayWidth.h"
#include "common/base/Log.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationChecker.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TempDir.h"

namespace {

using translation::Match;

const char kVietnamese[] = "vi_VN";

// The note that all parameters of a component are set begins with a blank
// instead of an empty line and ends its line after a blank.
const translation::RegisterExpectations kVietnameseRules(translation::withEdges({
    {"vi_VN", "options_page_body5", translation::Side::LEADING, " "},
    {"vi_VN", "options_page_body5", translation::Side::TRAILING, " \n"},
}));

// Combining marks are written as escapes, so that the form of each quote
// shows: "co\u0301" is the letter o and a combining acute, "có" one letter.
TEST(VietnameseCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kVietnamese,
        {
            // texts the same as in English
            {"web_copyright", WHOLE, "2026 Trelmax."},
            // the rows of the description, in the form it quotes them
            {"err_not_root", WHOLE, "Bộ cài Vexon cần được thực hiện với các đặc quyền gốc."},
            {"err_no_command", WHOLE,
             "Không co\u0301 tu\u0300y cho\u0323n lê\u0323nh na\u0300o đươ\u0323c xa\u0301c "
             "đi\u0323nh. \nĐê\u0309 biê\u0301t danh sa\u0301ch ca\u0301c tu\u0300y cho\u0323n "
             "lê\u0323nh, cha\u0323y tiê\u0323n i\u0301ch Vexon Installer bă\u0300ng tu\u0300y "
             "cho\u0323n --help-options."},
            {"err_bad_regexp", WHOLE, "Không thể tạo lập biểu thức chính quy '%s': %s"},
            {"err_no_release_id", WHOLE,
             "Không co\u0301 ba\u0309n pha\u0301t ha\u0300nh na\u0300o co\u0301 ID '%s' cu\u0309a "
             "sa\u0309n phâ\u0309m '%s' ơ\u0309 nguô\u0300n ca\u0300i đă\u0323t."},
            {"err_opt_requires", WHOLE,
             "Tu\u0300y cho\u0323n '--%s' yêu câ\u0300u xa\u0301c đi\u0323nh tu\u0300y cho\u0323n "
             "'--%s'"},
            {"err_cache_shortline", WHOLE,
             "Mô tả gói dạng sai: \nmột trong các dòng quá ngắn để trở thành một mô tả."},
            {"err_exec_cmd", WHOLE, " Lê\u0323nh đâ\u0300y đu\u0309 la\u0300: %s"},
            {"err_rc_ignored", WHOLE,
             "CẢNH BÁO: Thông số đã lỗi thời bị bỏ qua trong tập tin cấu hình Bộ cài Vexon: "},
            {"err_src_xmlblist", WHOLE,
             "Không thê\u0309 đô\u0300ng thơ\u0300i sư\u0309 du\u0323ng tu\u0300y cho\u0323n "
             "--enable-xml-output va\u0300 --show-os-list."},
            {"err_rc_eqsign", WHOLE,
             "'%s'.\nDâ\u0301u bă\u0300ng (=) bi\u0323 thiê\u0301u.\nTâ\u0301t ca\u0309 ca\u0301c "
             "do\u0300ng pha\u0309i ơ\u0309 đi\u0323nh da\u0323ng "
             "'parameter_name=parameter_value'."},
            {"err_ext_package_install", WHOLE,
             "Không thê\u0309 ca\u0300i đă\u0323t hoă\u0323c nâng câ\u0301p phâ\u0300n mơ\u0309 "
             "rô\u0323ng '%s' (go\u0301i: %s): %s"},
            {"Deckwright", WHOLE, "Bộ cài Vexon"},
            {"components_page_num_selected", WHOLE, "%s của %s thành phần được lựa chọn"},
            {"download_retry", WHOLE, "%s. Se\u0303 thư\u0309 sau %s giây..."},
            {"releases_upgrade_request2", WHOLE, " đã được cài đặt. \nBạn có muốn nâng cấp không?"},
            {"err_pkg_clash", WHOLE, "Các gói '%s' và '%s' không thể cài đặt cùng một lúc"},
            {"wizard_legend_q_quit", WHOLE, "(Q) Hu\u0309y ca\u0300i đă\u0323t"},
            {"yesno_retry", WHOLE, "Nhập Y cho có hoặc N cho không"},
            {"usage_cmd_add_remove_tail", WHOLE,
             "SA\u0309N PHÂ\u0309M pha\u0309i đươ\u0323c xa\u0301c đi\u0323nh trư\u0300 khi "
             "chi\u0309 co\u0301 mô\u0323t sa\u0309n phâ\u0309m đươ\u0323c ca\u0300i đă\u0323t.\n"},
            {"options_page_body5", WHOLE,
             " Tha\u0300nh phâ\u0300n '%s': tất cả các tham số cần thiết đa\u0303 được xác định. "
             "\n"},
            {"usage_cmd_upgrade_tail", WHOLE,
             "Vi\u0301 du\u0323: \nNâng câ\u0301p lên Vexon %2% (đươ\u0323c cho\u0323n theo ID "
             "va\u0300 phiên ba\u0309n sa\u0309n phâ\u0309m): \nupgrade %1% %2% \nNâng câ\u0301p "
             "lên Vexon %2% (đươ\u0323c cho\u0323n theo ID ba\u0309n pha\u0301t ha\u0300nh): "
             "\nupgrade %3%\nNâng câ\u0301p lên ba\u0309n pha\u0301t ha\u0300nh Vexon ô\u0309n "
             "đi\u0323nh mơ\u0301i nhâ\u0301t co\u0301 să\u0303n: \nupgrade %1% stable\n"},
            {"usage_help", WHOLE,
             " Ca\u0301c tu\u0300y cho\u0323n đê\u0309 nhâ\u0323n thông tin vê\u0300 Vexon "
             "Installer:\n    --version            Hiê\u0309n thi\u0323 phiên ba\u0309n Vexon "
             "Installer.\n\n    --usage,\n    --help               Hiê\u0309n thi\u0323 trang "
             "trơ\u0323 giu\u0301p chi\u0301nh.\n\n    --help-options       Hiê\u0309n thi\u0323 "
             "trang trơ\u0323 giu\u0301p na\u0300y.\n\n"},
            {"web_caption", WHOLE, "Bộ cài Vexon"},
            {"web_progress_inactivity", WHOLE,
             "Ghi chú: Bộ cài Vexon tự động đóng lại sau 30 phút không hoạt động. Trong trường hợp "
             "đó, để tiếp tục làm việc với Bộ cài, bạn cần khởi động lại Bộ cài."},
            {"web_components_group_hint_selected", WHOLE,
             "(#{selected} trong số #{total} selected)"},
            {"web_components_to_be_installed", WHOLE, "cài đặt"},
            {"web_components_dropdown_leave_installed", WHOLE, "Vẫn giữ cài đặt"},
            {"web_instead_of", WHOLE, "Bạn đã chọn: "},
            {"web_works_better", WHOLE, " làm việc tốt hơn với "},
            {"web_warn_server_or", WHOLE, ", hoặc"},
            {"web_iup_cancel_confirm", WHOLE, "Cài đặt sản phẩm chưa hoàn thành.\\nVẫn hủy bỏ?"},
            {"web_install_cancel_confirm", WHOLE,
             "Cài đặt sản phẩm chưa hoàn thành.\\nVẫn hủy bỏ?"},
            {"web_releases_no_avail", WHOLE,
             "Không có sản phẩm nào cho hệ điều hành của bạn<br/>( %s ) có sẵn<br/> từ nguồn đã "
             "chọn.<br/><br/>Bạn có thể thử <a href='preferences.html'>sử dụng nguồn "
             "khác</a>.<br/>"},
            {"web_copyright_notice", WHOLE, "Bảo lưu mọi quyền."},
            {"web_selfupgrade_autorefresh2", WHOLE, "liên kết này"},
            // the faults of two quotes
            // entities in a plain text; the source unit as English names it
            {"err_no_debpartver", WHOLE,
             "Xảy ra một lỗi nội bộ trong DebVersion.cpp, dòng &lt;số dòng&gt;",
             "Xảy ra một lỗi nội bộ trong DebVersion, dòng <số dòng>"},
            // the command name of the usage line is the program's own
            {"usage_cmd_prefix", WHOLE,
             "Ti\u0300nh tra\u0323ng sư\u0309 du\u0323ng: tri\u0300nh ca\u0300i đă\u0323t ",
             "Ti\u0300nh tra\u0323ng sư\u0309 du\u0323ng: installer "},
            {"usage_header", PART,
             "Ti\u0300nh tra\u0323ng sư\u0309 du\u0323ng: trình cài đặt [TÙY CHỌN]",
             "Ti\u0300nh tra\u0323ng sư\u0309 du\u0323ng: installer [TÙY CHỌN]"},
            {"usage_commands", PART,
             "Ti\u0300nh tra\u0323ng sư\u0309 du\u0323ng: trình cài đặt LỆNH [TÙY CHỌN]",
             "Ti\u0300nh tra\u0323ng sư\u0309 du\u0323ng: installer LỆNH [TÙY CHỌN]"},
            // the program's names
            {"web_intro2", WHOLE, "Bộ cài Vexon"},
            {"err_lock_locked", WHOLE, "Bộ cài Vexon đang chạy."},
            {"usage_logging", PART, "Vexon Installer"},
            {"usage_opt_email", PART, "Vexon Installer"},
            {"err_cmd_override", PART, "Vexon Installer"},
            {"err_no_prod_rel_id_advice", PART, "Vexon Installer"},
            {"web_enable_source_edit_hint", PART, "Vexon Installer"},
            {"usage_cmd_stop", PART, "Trình cài đặt Vexon"},
            {"usage_commands", PART, "Trình cài đặt Vexon"},
            {"usage_opt_stop_terminate", PART, "Trình cài đặt Vexon"},
            {"usage_selectors", PART, "Trình cài đặt"},
            {"web_progress_inactivity", PART, "với Bộ cài,"},
            {"hello_page_hdr", PART, "Wizard Cài đặt và Nâng cấp Vexon"},
            // metavariables and argument names
            {"usage_commands", PART, "'installer help LỆNH'"},
            {"usage_cmd_add_remove_tail", PART, "SA\u0309N PHÂ\u0309M"},
            {"usage_product", PART, "SẢN PHẨM"},
            {"usage_selector", PART, "BỘ CHỌN"},
            {"usage_components", PART, "CÁC THÀNH PHẦN"},
            {"usage_download", PART, "<URL hoặc đường dẫn tuyệt đối>"},
            {"usage_download", PART, "<số>"},
            {"usage_download", PART, "<dir>"},
            {"usage_install", PART, "<tên loại>"},
            {"usage_install", PART, "<component id>"},
            {"usage_install", PART, "<setting_name>=<setting_value>"},
            {"usage_proxy", PART, "<host>"},
            // the command list keeps its column
            {"usage_commands", PART, "\n    list      Hiển thị"},
            {"usage_commands", PART, "\n    list-all  Hiển thị"},
            // the example texts begin flush left
            {"usage_cmd_list_tail", PART, "Ví dụ: \n"},
            {"usage_cmd_install_tail", PART, "Ví dụ: \n"},
            {"usage_cmd_update_tail", PART, "Ví dụ: \n"},
            {"usage_cmd_install_tail", PART, "\ninstall %3% --preset Full --without java horde\n"},
            // quoted words
            {"err_bool_val", PART, "\"yes\" hoặc \"no\""},
            {"err_cmd_upgrade_no_product", PART, "\"list\""},
            {"err_cmd_upgrade_no_release", PART, "\"list\""},
            {"err_opt_parse_add", PART, "'help %s -v'"},
            {"err_inf3_noid", WHOLE,
             "Thuộc tính 'id' của yếu tố gốc không được tìm thấy trong tập tin %s"},
            {"err_no_pagers", PART, "'less' lẫn 'more'"},
            {"settings_page_body", PART, "| SOURCE = <URL hoặc path>"},
            {"settings_page_body", PART, " Dòng lệnh "},
            {"settings_page_body", PART, "| Tập tin cấu hình "},
            {"settings_page_body", PART, "| Tóm tắt\n"},
            // ellipses and labels
            {"download_ext_catalog_feed", WHOLE, "Đang tải feed Catalog phần mở rộng..."},
            {"press_enter_to_exit", WHOLE, "Ấn ENTER để thoát..."},
            {"err_rc_param", PART, "CẢNH BÁO:"},
            {"err_send_mail", PART, "Cảnh báo:"},
            {"error_sys_unsure", PART, "Cảnh báo!"},
            {"err_no_librpm", PART, "Lỗi:"},
            {"install_again", PART, "Chú ý:"},
            {"error_sys_broken", PART, "Chú ý!"},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "QUAN TRỌNG:"},
            {"hello_page_body", PART, "------ QUAN TRỌNG ------\n"},
            // web texts: the line-break element and the blanks at the edges
            {"web_selfupgrade_autorefresh1", PART, "<br/>"},
            {"web_required_preferences", PART, " - "},
            {"web_mirror_url", PART, ".inf3 "},
            {"web_works_better", PART, " làm việc tốt hơn với "},
            // terms
            {nullptr, PART, "bản phát hành"},
            {nullptr, PART, "thành phần"},
            {nullptr, PART, "nguồn cài đặt"},
            {nullptr, PART, "thiết lập sẵn"},
            {nullptr, PART, "máy chủ proxy"},
            {nullptr, PART, "tập tin nhật ký"},
            {nullptr, PART, "Catalog phần mở rộng"},
        });
}

TEST(VietnameseCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kVietnamese,
        {
            {"components_page_num_selected", {"3", "12"}, "3 của 12 thành phần được lựa chọn"},
            {"err_opt_requires",
             {"show-options", "show-components"},
             "Tu\u0300y cho\u0323n '--show-options' yêu câ\u0300u xa\u0301c đi\u0323nh tu\u0300y "
             "cho\u0323n '--show-components'"},
            // the wrong value first, then the parameter; yes and no as the reader spells them
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Giá trị sai \"maybe\" đã được xác định cho tham số \"SKIP_CHECK\".\n"
             "Bạn chỉ có thể sử dụng giá trị \"yes\" hoặc \"no\" với tham số này."},
            {"err_bad_regexp",
             {"a(b", "missing )"},
             "Không thể tạo lập biểu thức chính quy 'a(b': missing )"},
            // the two package names in apostrophes
            {"err_pkg_clash",
             {"exim", "postfix"},
             "Các gói 'exim' và 'postfix' không thể cài đặt cùng một lúc"},
            // the detail after the colon on the same line
            {"err_ext_package_remove",
             {"wp-toolkit", "vexon-wp", "exit status 1"},
             "Không thể gỡ cài đặt phần mở rộng 'wp-toolkit' (gói: vexon-wp): exit status 1"},
            {"err_lock_get", {}, "Không thể khóa tập tin <tên tập tin> do lỗi hệ thống."},
            {"download_retry",
             {"Connection refused", "10"},
             "Connection refused. Se\u0303 thư\u0309 sau 10 giây..."},
            {"web_releases_no_avail",
             {"Debian 12 x86_64"},
             "Không có sản phẩm nào cho hệ điều hành của bạn<br/>( Debian 12 x86_64 ) có "
             "sẵn<br/> từ nguồn đã chọn.<br/><br/>Bạn có thể thử <a "
             "href='preferences.html'>sử dụng nguồn khác</a>.<br/>"},
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Vi\u0301 du\u0323: \n"
             "Nâng câ\u0301p lên Vexon 12.5.30 (đươ\u0323c cho\u0323n theo ID va\u0300 phiên "
             "ba\u0309n sa\u0309n phâ\u0309m): \n"
             "upgrade vexon 12.5.30 \n"
             "Nâng câ\u0301p lên Vexon 12.5.30 (đươ\u0323c cho\u0323n theo ID ba\u0309n "
             "pha\u0301t ha\u0300nh): \n"
             "upgrade VEXON_12_5_30\n"
             "Nâng câ\u0301p lên ba\u0309n pha\u0301t ha\u0300nh Vexon ô\u0309n đi\u0323nh "
             "mơ\u0301i nhâ\u0301t co\u0301 să\u0303n: \n"
             "upgrade vexon stable\n"},
        });
}

TEST(VietnameseCatalogueTest, FragmentsJoinAsTheProgramJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kVietnamese));
    EXPECT_EQ(
        "Bạn có phiên bản sản phẩm Vexon 12.5.30 đã được cài đặt. \n"
        "Bạn có muốn nâng cấp không?",
        texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
            texts.at("releases_upgrade_request2"));
    // a failed command's line goes on after one blank
    EXPECT_EQ(
        "Lệnh bên ngoài 'rpm' đã kết thúc với trạng thái khác 0: 1. Lê\u0323nh đâ\u0300y "
        "đu\u0309 la\u0300: rpm -q vexon",
        (boost::format(texts.at("err_exec_non_zero")) % "rpm" % "1").str() +
            (boost::format(texts.at("err_exec_cmd")) % "rpm -q vexon").str());
    EXPECT_EQ("Đang tải về tập tin (1 của 3) vexon.rpm (thử lại lần 2 của 3)",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str() + "vexon.rpm" +
                  (boost::format(texts.at("download_retry_progress")) % 2 % 3).str());
    EXPECT_EQ("Ti\u0300nh tra\u0323ng sư\u0309 du\u0323ng: installer list",
              texts.at("usage_cmd_prefix") + "list");
    // the settings list: an indented line, then the value
    EXPECT_EQ(" Cài đặt sản phẩm từ: /srv/mirror",
              texts.at("source_product_source") + "/srv/mirror");
    // the unreachable-server warning: the conjunction between two links
    EXPECT_EQ("Thử kết nối lại , hoặc kiểm tra cài đặt máy chủ cập nhật.",
              texts.at("web_try_reconnect") + " " + texts.at("web_warn_server_or") + " " +
                  texts.at("web_check_settings") + texts.at("web_warn_server_end"));
    // a blank between the self-upgrade sentence and its link text
    EXPECT_EQ(
        "Trang này sẽ tự động làm mới sau một lát.<br/>Nếu bạn gặp bất kỳ khó khăn nào, "
        "hãy nhấp vào liên kết này.",
        texts.at("web_selfupgrade_autorefresh1") + texts.at("web_selfupgrade_autorefresh2") +
            texts.at("web_selfupgrade_autorefresh3"));
    // the product description, then the product it works better with
    EXPECT_EQ("Vexon 12.5 làm việc tốt hơn với Vexon Mail 2.0",
              "Vexon 12.5" + texts.at("web_works_better") + "Vexon Mail 2.0");
    // the note of a component whose parameters are set starts its own line
    EXPECT_EQ(
        "Các tham số của tất cả các thành phần đã được xác định.\n Tha\u0300nh phâ\u0300n "
        "'mail': tất cả các tham số cần thiết đa\u0303 được xác định. \n",
        texts.at("options_page_body4") +
            (boost::format(texts.at("options_page_body5")) % "mail").str());
}

// The description lets the product note and the removal notice end in a
// blank instead of the line feed that English ends them with; the line feed
// is kept, so the help of the update command keeps its empty line before the
// examples, and the wizard's next line does not run on after the notice.
TEST(VietnameseCatalogueTest, ConsoleLinesEndAsInEnglish) {
    const MessageMap texts = expectedTexts(messageLanguage(kVietnamese));
    for (const char* key : {"usage_product", "packages_page_body_remove"}) {
        const std::string& text = texts.at(key);
        EXPECT_EQ(".\n", text.substr(text.size() - 2)) << key;
    }
    EXPECT_EQ("postfix,dovecot\n",
              texts.at("usage_components").substr(texts.at("usage_components").size() - 16));
    for (const translation::CommandHelp& help : translation::commandHelps()) {
        if (std::string(help.command) != "update") continue;
        boost::format format(translation::joinCommandHelp(help, texts));
        format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        const std::string shown = (format % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
        EXPECT_NE(std::string::npos,
                  shown.find("ID sản phẩm nào hợp lệ.\n\nVí dụ: \nCài đặt các bản cập nhật"))
            << shown;
    }
}

TEST(VietnameseCatalogueTest, HelpKeepsTheEnglishContent) {
    const MessageMap texts = ownTexts(kVietnamese);
    // the retired options stand only where the help says they are ignored
    for (const auto& entry : texts) {
        if (entry.first == "usage_deprecated") continue;
        for (const char* option : {"--reinstall-patch", "--mirror-os", "--add-source"})
            EXPECT_EQ(std::string::npos, entry.second.find(option)) << entry.first;
    }
    // every description of the command list begins after 14 characters
    const std::string& commands = texts.at("usage_commands");
    for (const char* command : {"list", "list-all", "install", "update", "add", "remove", "upgrade",
                                "stop", "version", "help"}) {
        const std::string line = "\n    " + std::string(command);
        const std::size_t at = commands.find(line + " ");
        ASSERT_NE(std::string::npos, at) << command;
        const std::size_t description = commands.find_first_not_of(' ', at + line.size());
        EXPECT_EQ(15u, description - at) << command;
    }
    // the cancel confirmations break once, through the script's escape
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        EXPECT_NE(std::string::npos, text.find("\\n")) << key;
        EXPECT_EQ(text.find("\\n"), text.rfind("\\n")) << key;
    }
}

TEST(VietnameseCatalogueTest, EnglishOnlyKeysShowTheirEnglishText) {
    const MessageMap texts = expectedTexts(messageLanguage(kVietnamese));
    EXPECT_EQ("Vexon logo", texts.at("web_logo"));
    EXPECT_EQ("Hiển thị cấu hình trình quản lý gói của hệ thống",
              texts.at("usage_opt_list_sources"));
}

// Broken copies of Vietnamese texts fail the checker with the key and the rule.
TEST(VietnameseCatalogueTest, BrokenCopiesFailTheChecker) {
    using translation::MessageSet;
    using translation::Rule;
    const translation::TranslationChecker checker;
    struct Broken {
        MessageSet set;
        const char* key;
        std::string text;  ///< empty: the key is left out
        Rule rule;
    };
    const std::vector<Broken> cases = {
        {MessageSet::ERROR, "err_not_root", "", Rule::KEY_SET},
        {MessageSet::ERROR, "err_bad_regexp", "Không thể tạo lập biểu thức '%s': %s %s",
         Rule::PLACEHOLDERS},
        {MessageSet::WEB, "web_uc_cancel_confirm", "Việc cập nhật chưa xong.\\nHủy bỏ 'ngay'?",
         Rule::SCRIPT_STRING},
        {MessageSet::WEB, "web_caption", "<script>Bộ cài Vexon</script>", Rule::WEB_MARKUP},
        {MessageSet::WEB, "web_instead_of", "Bạn đã chọn:", Rule::EDGES},
        {MessageSet::CONSOLE, "usage_cmd_prefix", "Tình trạng sử dụng: trình cài đặt ",
         Rule::FIXED_WORDS},
        // the quoted edge of one text is no licence for another
        {MessageSet::CONSOLE, "options_page_body4", " Các tham số đã được xác định. \n",
         Rule::EDGES},
    };
    const MessageLanguage& language = messageLanguage(kVietnamese);
    for (const Broken& c : cases) {
        MessageMap texts;
        (language.*translation::shapeOf(c.set).fill)(texts);
        ASSERT_TRUE(translation::TranslationChecker().checkUnit(kVietnamese, c.set, texts).empty());
        if (c.text.empty())
            texts.erase(c.key);
        else
            texts[c.key] = c.text;
        bool named = false;
        for (const translation::Failure& f : checker.checkUnit(kVietnamese, c.set, texts))
            named = named || (f.key == c.key && f.rule == c.rule);
        EXPECT_TRUE(named) << c.key << " " << translation::ruleName(c.rule);
    }
}

// Vietnamese letters: the vowels with their tone marks and the letter đ, as
// single precomposed characters or as a vowel letter followed by one of the
// five combining tone marks. Everything else is ASCII.
TEST(VietnameseCatalogueTest, LettersBeyondAsciiAreVietnamese) {
    const std::string precomposed =
        "àáãảạăằắẵẳặâầấẫẩậèéẽẻẹêềếễểệìíĩỉịòóõỏọôồốỗổộơờớỡởợùúũủụưừứữửựỳýỹỷỵ"
        "ÀÁÃẢẠĂẰẮẴẲẶÂẦẤẪẨẬÈÉẼẺẸÊỀẾỄỂỆÌÍĨỈỊÒÓÕỎỌÔỒỐỖỔỘƠỜỚỠỞỢÙÚŨỦỤƯỪỨỮỬỰỲÝỸỶỴđĐ";
    const std::string toneless = "aăâeêioôơuưyAĂÂEÊIOÔƠUƯY";
    std::vector<char32_t> letters, bases;
    std::size_t bad = 0;
    ASSERT_TRUE(translation::decodeUtf8(precomposed, letters, bad));
    ASSERT_TRUE(translation::decodeUtf8(toneless, bases, bad));
    const std::set<char32_t> letter(letters.begin(), letters.end());
    const std::set<char32_t> base(bases.begin(), bases.end());
    const std::set<char32_t> tone = {0x0300, 0x0301, 0x0303, 0x0309, 0x0323};
    std::size_t combined = 0;
    for (const auto& entry : ownTexts(kVietnamese)) {
        std::vector<char32_t> code_points;
        ASSERT_TRUE(translation::decodeUtf8(entry.second, code_points, bad)) << entry.first;
        for (std::size_t i = 0; i < code_points.size(); ++i) {
            const char32_t c = code_points[i];
            if (tone.count(c)) {
                ++combined;
                EXPECT_TRUE(i > 0 && base.count(code_points[i - 1]))
                    << entry.first << ": a tone mark after "
                    << translation::codePointName(i > 0 ? code_points[i - 1] : 0);
                continue;
            }
            EXPECT_TRUE(c < 0x80 || letter.count(c))
                << entry.first << ": " << translation::codePointName(c);
        }
    }
    // the quoted rows keep their combining marks: the texts are not normalised
    EXPECT_LT(0u, combined);
}

// The machine need not have a Vietnamese locale: LOCPATH offers the C
// library's UTF-8 locale under the Vietnamese names, so that only the
// catalogue's exact comparison decides.
// A tone mark written as a combining character takes no column: the status
// line under Vietnamese is redrawn in place and the cursor goes back by the
// columns the text took, not by its characters or bytes.
TEST(VietnameseCatalogueTest, StatusLineCountsCombiningMarksAsNoColumn) {
    const std::string retry = "10. Se\u0303 thư\u0309 sau 5 giây...";  // 2 marks, 24 columns
    EXPECT_EQ(24, displayWidth(retry));
    EXPECT_EQ(displayWidth("10. Sẽ thử sau 5 giây..."), displayWidth(retry));
    const std::string result = runInChild([] {
        TempDir dir;
        Log::open(dir.file("install.log"), true);
        Messages::setLocale("vi_VN");
        Log::status_line = true;
        if (!Log::isStatusLineEnabled()) return std::string("not redrawn");
        const std::string text =
            (boost::format(Messages().get("download_retry")) % "10" % "5").str();
        StderrCapture console;
        Log(Log::ERROR, Log::STATUS) << text;
        Log(Log::ERROR, Log::STATUS_LOGGED) << "ok";
        return console.text();
    });
    EXPECT_EQ(retry + std::string(24, '\b') + "ok" + std::string(22, ' ') + std::string(24, '\b'),
              result);
}

}  // namespace
