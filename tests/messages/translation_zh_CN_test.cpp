// The Simplified Chinese catalogue: the texts its description quotes, where
// its values land, the texts that take their value without a blank and the
// characters it is written in. The checks that every language runs alike,
// with its data, are in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/messages/ChineseChecks.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::Match;

const char kSimplified[] = "zh_CN";

const translation::RegisterExpectations kSimplifiedRules(chinese::edgeDepartures(kSimplified));

TEST(SimplifiedChineseCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kSimplified,
        {
            // console set
            {"components_install_also", WHOLE, "安装或升级以下组件："},
            {"components_page_num_selected", WHOLE, "%s/%s组件已选"},
            {"download_retry", WHOLE, "%s。将于 %s 秒后重试..."},
            {"download_retry_progress", WHOLE, "（重试 %s/%s）"},
            {"releases_upgrade_request1", WHOLE, "您已安装此版"},
            {"releases_upgrade_request2", WHOLE, "产品。您想要升级此产品吗？"},
            {"message_press_enter", WHOLE, "（按下 Enter 继续）"},
            {"yesno_retry", WHOLE, "是键入 Y 或否键入 N"},
            {"wizard_legend_b_back", WHOLE, "(B) 返回"},
            {"retype_password", WHOLE, "再次输入密码: "},
            {"settings_download_retries", WHOLE, " 下载期间最多可重试的次数： "},
            {"pkg_select_depend", WHOLE, "    “%s”来自“%s”"},
            {"err_pkg_downgrade", WHOLE,
             "无法降级 '%s' 程序包到版本 %s：\n  %s 是当前安装的版本。"},
            {"usage_cmd_prefix", WHOLE, "使用：installer "},
            {"usage_proxy", PART,
             " 代理服务器选项：--proxy-host <host>  HTTP(S) 代理服务器域名或 IP 地址\n\n"
             "    --proxy-port <port>  代理服务器端口号。\n"},
            // conventions quoted in the description
            {"usage_header", PART, "使用： installer [OPTIONS]"},
            {"usage_commands", PART, "Usage: installer COMMAND [OPTIONS]\n"},
            {"usage_commands", PART, "命令：list      显示可用的产品、版本、组件或预设置\n"},
            {"usage_download", PART, "<URL 或绝对路径>"},
            {"usage_cmd_list_tail", PART, "示例:\n  列出可用的产品：\n"},
            {"usage_cmd_install_tail", PART, "示例:\n"},
            {"usage_cmd_update_tail", PART, "示例:\n"},
            {"usage_cmd_upgrade_tail", PART, "示例：\n"},
            {"hello_page_body", PART, "------ 重要提示 ------\n\n"},
            {"press_enter_to_exit", WHOLE, "按 ENTER 键退出 ......"},
            {"check_system_packages", WHOLE, "正在检查已安装的程序包... "},
            {"components_page_body3", WHOLE, "选择要安装的组件:"},
            {"web_product_upgrade_avail", WHOLE, "可用的最新版:"},
            {"err_no_librpm", WHOLE, "错误: 无法安装不带librpm的RPM程序包。"},
            {"error_sys_unsure", PART, "警告！"},
            {"error_sys_broken", PART, "注意！"},
            {"install_again", PART, "注意："},
            {"new_build_avail", PART, "警告："},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "重要说明："},
            {"err_rc_param", PART, "警告："},
            {"err_dep_from_pkg_unresolved", PART, "\"%s\""},
            {"err_pkg_fileconfl", PART, "\"%s\""},
            {"pkg_select_reason", PART, "\"%s\""},
            {"releases_no_avail", PART, "\"%s\""},
            {"err_deps_resolve_build", WHOLE, "无法安装“%s”程序包。"},
            {"err_curl_init", WHOLE, "初始化“curl”库失败。"},
            {"err_rcfile_open", WHOLE, "无法读取 Installer 配置文件%s。"},
            {"err_mispkg", WHOLE, "无法在任何程序包库中找到程序包 %s，因此无法安装此程序包。"},
            {"err_lock_locked", WHOLE, "Vexon Installer 已正在运行。"},
            // error set
            {"err_not_root", WHOLE, "应以 root 权限执行 Vexon Installer。"},
            {"err_no_release_id", WHOLE, "安装源没有 ID 为 '%s'（产品 '%s'）的版本。"},
            {"err_prod_ver_already_installed", WHOLE,
             "已安装版本 %s（产品 '%s'）。使用 'update' 命令将其更新或 'add' 命令安装额外的组件。"},
            {"err_opt_no_rel_for_version_in_prod_id", WHOLE, "版本 '%s' 无法在产品 '%s' 中找到。"},
            {"err_bad_regexp", WHOLE, "无法编译正则表达式“%s”：%s"},
            {"err_deps_conflict", WHOLE, "请求安装或移除以下组件彼此相冲突："},
            {"err_unkn_arg", WHOLE,
             "命令行解析错误：选项后不得有参数。在上一个选项后找到了以下参数："},
            {"err_opt_conflict", WHOLE, "不能一起指定选项 '--%s' 和 '--%s'"},
            {"err_config_parse", WHOLE, "文件 %s 中存在语法错误：\n%s"},
            {"err_exec_cmd", WHOLE, " 完整的命令是：%s"},
            {"param_password_too_short", WHOLE, "指定的密码太短。密码最少应有%s个字符。"},
            // an error text is plain text: no entity
            {"err_lock_get", WHOLE, "因系统错误导致文件 &lt;file name&gt; 锁定失败。",
             "因系统错误导致文件 <file name> 锁定失败。"},
            // web set
            {"web_intro1", WHOLE, "安装和更新 Vexon 请使用"},
            {"web_install_cancel_confirm", WHOLE, "产品安装未完成。\\n仍要取消？"},
            {"web_iup_cancel_confirm", WHOLE, "产品安装未完成。\\n仍要取消？"},
            {"web_ac_cancel_confirm", WHOLE, "添加或移除组件还未完成。\\n仍要取消吗？"},
            {"web_components_group_hint_selected", WHOLE, "（#{total} 选 #{selected}）"},
            {"web_components_to_be_installed", WHOLE, "安装"},
            {"web_warn_server_or", WHOLE, ", 或"},
            {"web_works_better", WHOLE, " 与搭配工作良好 "},
            {"web_selfupgrade_autorefresh1", WHOLE,
             "此页稍后会自动更新。<br>若遇到任何问题，请点击"},
            {"web_selfupgrade_autorefresh2", WHOLE, "链接"},
            {"web_copyright", WHOLE, "2026 Trelmax。"},
            {"web_components_deps_conflict_outro", WHOLE,
             "在执行更新前应解决所有冲突。若要解决冲突请取消选定一个或多个列举的组件。您解决该冲突"
             "并"
             "点击 继续 后可能会检测到其它冲突。"},
            {"web_install_product_legend1", WHOLE, "组件状态: "},
            {"web_enable_source_edit_hint", WHOLE,
             "可通过从 Vexon Installer 配置文件移除 'SOURCE' 选项来启用该操作。"},
            {"web_required_preferences", WHOLE, " - 必填字段"},
            {"web_releases_no_avail", PART, "<br>( %s )<br>"},
            // the mainland terms
            {"err_comp_instalr", WHOLE, "组件 %s 已安装。"},
            {"err_deb_info_brief", PART, "程序包"},
            {"err_misfile", PART, "文件"},
            {"web_mirror_server", PART, "服务器"},
            {"err_build_incomp", PART, "操作系统"},
            {"web_installer_settings", PART, "设置"},
        });
}

TEST(SimplifiedChineseCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kSimplified,
        {
            // the word directly after the colon, then the advice on a line of its own
            {"err_opt_unknown_command",
             {"frobnicate"},
             "未知命令：frobnicate\n使用不带参数的 'help' 命令获取可用命令的列表。"},
            // the wrong value first, then the parameter; the accepted values as typed
            {"err_bool_val",
             {"maybe", "NO_CLEAR"},
             "指定的值 'maybe' 对参数 'NO_CLEAR' 无效。此参数只能使用 'yes' 或 'no' 值。"},
            // the release ID after "ID 为", the product in the parenthesis
            {"err_no_release_id",
             {"VEXON_12_5_30", "vexon"},
             "安装源没有 ID 为 'VEXON_12_5_30'（产品 'vexon'）的版本。"},
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "已安装版本 12.5.30（产品 'vexon'）。使用 'update' 命令将其更新或 'add' "
             "命令安装额外的组件。"},
            {"err_ext_package_install",
             {"backup", "vexon-backup", "exit 1"},
             "安装扩展 'backup'（程序包：vexon-backup）失败：exit 1"},
            {"download_retry", {"Timeout", "5"}, "Timeout。将于 5 秒后重试..."},
            {"components_page_num_selected", {"3", "10"}, "3/10组件已选"},
            {"err_lock_get", {}, "因系统错误导致文件 <file name> 锁定失败。"},
        });
}

TEST(SimplifiedChineseCatalogueTest, TextsJoinAsTheProgramJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kSimplified));
    // leftover arguments: the first after the final colon, each ending its line
    EXPECT_EQ("命令行解析错误：选项后不得有参数。在上一个选项后找到了以下参数：a\nb\n",
              texts.at("err_unkn_arg") + "a\n" + "b\n");
    // the packages follow the announcement directly
    EXPECT_EQ("正在安装程序包vexon-core", texts.at("install_install_package") + "vexon-core");
    // the version between the two halves of the upgrade question
    EXPECT_EQ("您已安装此版Vexon 18.0.1产品。您想要升级此产品吗？",
              texts.at("releases_upgrade_request1") + "Vexon 18.0.1" +
                  texts.at("releases_upgrade_request2"));
    // the retry count right after the file name
    EXPECT_EQ("正在下载文件 vexon.rpm（重试 2/3）",
              texts.at("download_file") + "vexon.rpm" +
                  (boost::format(texts.at("download_retry_progress")) % 2 % 3).str());
    // the web heading and the self-upgrade paragraph around its link
    EXPECT_EQ("安装和更新 Vexon 请使用 Vexon Installer",
              texts.at("web_intro1") + " " + texts.at("web_intro2"));
    EXPECT_EQ("此页稍后会自动更新。<br>若遇到任何问题，请点击链接.",
              texts.at("web_selfupgrade_autorefresh1") + texts.at("web_selfupgrade_autorefresh2") +
                  texts.at("web_selfupgrade_autorefresh3"));
    // the group hint as the page script fills its two fields
    std::string hint = texts.at("web_components_group_hint_selected");
    hint.replace(hint.find("#{total}"), 8, "10");
    hint.replace(hint.find("#{selected}"), 11, "3");
    EXPECT_EQ("（10 选 3）", hint);
    // each cancel confirmation breaks once, through the script's escape
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        ASSERT_NE(std::string::npos, text.find("\\n")) << key;
        EXPECT_EQ(text.find("\\n"), text.rfind("\\n")) << key;
    }
}

TEST(SimplifiedChineseCatalogueTest, UpgradeExamplesStandAtTheLeftMargin) {
    chinese::expectUpgradeExamplesAtTheLeftMargin(kSimplified);
}

TEST(SimplifiedChineseCatalogueTest, EnglishOnlyKeysShowTheirEnglishText) {
    chinese::expectEnglishOnlyTextsShown(kSimplified);
}

// Simplified characters only: none of the traditional forms of the
// characters these texts use most.
TEST(SimplifiedChineseCatalogueTest, WrittenInSimplifiedCharacters) {
    chinese::expectChineseCharacters(kSimplified, U"組裝檔設無請選擇錯誤務體顯這個們於為後過時");
}

}  // namespace
