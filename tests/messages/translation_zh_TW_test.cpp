// The Traditional Chinese catalogue: the texts its description quotes, where
// its values land, the texts that take their value without a blank, its
// correspondence with the Simplified catalogue and the characters it is
// written in. The checks that every language runs alike, with its data, are
// in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <regex>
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

const char kTraditional[] = "zh_TW";

const translation::RegisterExpectations kTraditionalRules(chinese::edgeDepartures(kTraditional));

TEST(TraditionalChineseCatalogueTest, QuotedTextsAreTheCatalogueTexts) {
    const Match WHOLE = Match::WHOLE, PART = Match::PART;
    translation::expectQuotedTexts(
        kTraditional,
        {
            // console set
            {"components_install_also", WHOLE, "安裝或升級以下組件："},
            {"components_page_num_selected", WHOLE, "%s/%s組件已選"},
            {"download_retry", WHOLE, "%s。將於 %s 秒後重試..."},
            {"download_retry_progress", WHOLE, "（重試 %s/%s）"},
            {"releases_upgrade_request1", WHOLE, "您已安裝此版"},
            {"releases_upgrade_request2", WHOLE, "產品。您想要升級此產品嗎？"},
            {"message_press_enter", WHOLE, "（按下 Enter 繼續）"},
            {"yesno_retry", WHOLE, "是鍵入 Y 或否鍵入 N"},
            {"wizard_legend_b_back", WHOLE, "(B) 返回"},
            {"retype_password", WHOLE, "再次輸入密碼: "},
            {"proxy_proxy_host", WHOLE, " 於（主機：埠）使用代理 "},
            {"settings_download_retries", WHOLE, " 下載期間最多可重試的次數： "},
            {"pkg_select_depend", WHOLE, "    “%s”來自“%s”"},
            {"err_pkg_downgrade", WHOLE,
             "無法降級 '%s' 套裝程式到版本 %s：\n  %s 是當前安裝的版本。"},
            {"usage_cmd_prefix", WHOLE, "使用：installer "},
            {"usage_proxy", PART,
             " 代理伺服器選項：--proxy-host <host>  HTTP(S) 代理伺服器域名或 IP 位址\n\n"
             "    --proxy-port <port>  代理伺服器埠號。\n"},
            // conventions quoted in the description
            {"usage_header", PART, "使用： installer [OPTIONS]"},
            {"usage_commands", PART, "Usage: installer COMMAND [OPTIONS]\n"},
            {"usage_commands", PART, "命令：list      顯示可用的產品、版本、元件或預設定\n"},
            {"usage_download", PART, "<URL 或絕對路徑>"},
            {"usage_cmd_list_tail", PART, "示例:\n  列出可用的產品：\n"},
            {"usage_cmd_upgrade_tail", PART, "示例：\n"},
            {"hello_page_body", PART, "------ 重要提示 ------\n\n"},
            {"press_enter_to_exit", WHOLE, "按 ENTER 鍵退出 ......"},
            {"check_system_packages", WHOLE, "正在檢查已安裝的套裝程式... "},
            {"components_page_body3", WHOLE, "選擇要安裝的組件:"},
            {"web_product_upgrade_avail", WHOLE, "可用的最新版:"},
            {"err_no_librpm", WHOLE, "錯誤: 無法安裝不帶librpm的RPM套裝程式。"},
            {"error_sys_unsure", PART, "警告！"},
            {"error_sys_broken", PART, "注意！"},
            {"install_again", PART, "注意："},
            {"web_downgrade_warning_for_vexon_10_line1", PART, "重要說明："},
            {"err_deps_resolve_build", WHOLE, "無法安裝“%s”套裝程式。"},
            {"err_curl_init", WHOLE, "初始化“curl”庫失敗。"},
            {"err_dep_from_pkg_unresolved", PART, "\"%s\""},
            {"err_pkg_fileconfl", PART, "\"%s\""},
            {"pkg_select_reason", PART, "\"%s\""},
            {"releases_no_avail", PART, "\"%s\""},
            // error set
            {"err_lock_locked", WHOLE, "Vexon Installer 已正在運行。"},
            {"err_no_release_id", WHOLE, "安裝源沒有 ID 為 '%s'（產品 '%s'）的版本。"},
            {"err_prod_ver_already_installed", WHOLE,
             "已安裝版本 %s（產品 '%s'）。使用 'update' 命令將其更新或 'add' 命令安裝額外的組件。"},
            {"err_opt_no_rel_for_version_in_prod_id", WHOLE, "版本 '%s' 無法在產品 '%s' 中找到。"},
            {"err_bad_regexp", WHOLE, "無法編譯規則運算式“%s”：%s"},
            {"err_mispkg", WHOLE,
             "無法在任何套裝程式庫中找到套裝程式 %s，因此無法安裝此套裝程式。"},
            {"err_deps_conflict", WHOLE, "請求安裝或移除以下組件彼此相衝突："},
            {"err_unkn_arg", WHOLE,
             "命令列解析錯誤：選項後不得有參數。在上一個選項後找到了以下參數："},
            {"err_opt_conflict", WHOLE, "不能一起指定選項 '--%s' 和 '--%s'"},
            {"err_config_parse", WHOLE, "檔案 %s 中存在語法錯誤：\n%s"},
            {"err_exec_cmd", WHOLE, " 完整的命令是：%s"},
            {"err_rcfile_open", WHOLE, "無法讀取安裝程式設定檔%s。"},
            {"err_bad_match_arg", PART, "安裝程式內部錯誤"},
            {"err_ext_package_remove", WHOLE, "卸載擴展 '%s'（套裝程式：%s）失敗：%s"},
            {"param_password_too_short", WHOLE, "指定的密碼太短。密碼最少應有%s個字元。"},
            // an error text is plain text: no entity
            {"err_lock_get", WHOLE, "因系統錯誤導致檔 &lt;file name&gt; 鎖定失敗。",
             "因系統錯誤導致檔 <file name> 鎖定失敗。"},
            // web set
            {"web_intro1", WHOLE, "安裝和更新 Vexon 請使用"},
            {"web_install_cancel_confirm", WHOLE, "產品安裝未完成。\\n仍要取消？"},
            {"web_iup_cancel_confirm", WHOLE, "產品安裝未完成。\\n仍要取消？"},
            {"web_ac_cancel_confirm", WHOLE, "添加或移除組件還未完成。\\n仍要取消嗎？"},
            {"web_components_group_hint_selected", WHOLE, "(#{total} 選 #{selected})"},
            {"web_warn_server_or", WHOLE, ", 或"},
            {"web_works_better", WHOLE, " 與搭配工作良好 "},
            {"web_selfupgrade_autorefresh1", WHOLE,
             "此頁稍後會自動更新。<br>若遇到任何問題，請點按"},
            {"web_selfupgrade_autorefresh2", WHOLE, "連結"},
            {"web_copyright", WHOLE, "2026 Trelmax。"},
            {"web_components_deps_conflict_outro", WHOLE,
             "在執行更新前應解決所有衝突。若要解決衝突請取消選定一個或多個列舉的元件。您解決該衝突"
             "並"
             "點按 繼續 後可能會檢測到其它衝突。"},
            {"web_bad_login", WHOLE,
             "無法登入。檢查登入名和密碼是否正確，使用者帳戶是否在系統中。"},
            {"web_install_product_legend1", WHOLE, "元件狀態: "},
            {"web_enable_source_edit_hint", WHOLE,
             "可通過從 Vexon Installer 設定檔移除 'SOURCE' 選項來啟用該操作。"},
            {"web_required_preferences", WHOLE, " - 必填欄位"},
            // the Taiwan terms
            {"err_comp_instalr", WHOLE, "組件 %s 已安裝。"},
            {"web_mirror_server", PART, "伺服器"},
            {"err_build_incomp", PART, "作業系統"},
            {"web_installer_settings", PART, "設定"},
            {"usage_opt_proxy_port", PART, "埠"},
            {"err_regexp_nomem", PART, "記憶體"},
            {"web_select_checkbox_to_continue", PART, "核取方塊"},
        });
}

TEST(TraditionalChineseCatalogueTest, ValuesLandWhereTheConventionsPutThem) {
    translation::expectFormatted(
        kTraditional,
        {
            // the word directly after the colon, then the advice on a line of its own
            {"err_opt_unknown_command",
             {"frobnicate"},
             "未知命令：frobnicate\n使用不帶參數的 'help' 命令獲取可用命令的清單。"},
            // the wrong value first, then the parameter; the accepted values as typed
            {"err_bool_val",
             {"maybe", "NO_CLEAR"},
             "指定的值 'maybe' 對參數 'NO_CLEAR' 無效。此參數只能使用 'yes' 或 'no' 值。"},
            // the release ID after "ID 為", the product in the parenthesis
            {"err_no_release_id",
             {"VEXON_12_5_30", "vexon"},
             "安裝源沒有 ID 為 'VEXON_12_5_30'（產品 'vexon'）的版本。"},
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "已安裝版本 12.5.30（產品 'vexon'）。使用 'update' 命令將其更新或 'add' "
             "命令安裝額外的組件。"},
            {"err_ext_package_install",
             {"backup", "vexon-backup", "exit 1"},
             "安裝擴展 'backup'（套裝程式：vexon-backup）失敗：exit 1"},
            {"download_retry", {"Timeout", "5"}, "Timeout。將於 5 秒後重試..."},
            {"components_page_num_selected", {"3", "10"}, "3/10組件已選"},
            {"err_lock_get", {}, "因系統錯誤導致檔 <file name> 鎖定失敗。"},
        });
}

TEST(TraditionalChineseCatalogueTest, TextsJoinAsTheProgramJoinsThem) {
    const MessageMap texts = expectedTexts(messageLanguage(kTraditional));
    // leftover arguments: the first after the final colon, each ending its line
    EXPECT_EQ("命令列解析錯誤：選項後不得有參數。在上一個選項後找到了以下參數：a\nb\n",
              texts.at("err_unkn_arg") + "a\n" + "b\n");
    // the packages follow the announcement directly
    EXPECT_EQ("正在安裝套裝程式vexon-core", texts.at("install_install_package") + "vexon-core");
    // the version between the two halves of the upgrade question
    EXPECT_EQ("您已安裝此版Vexon 18.0.1產品。您想要升級此產品嗎？",
              texts.at("releases_upgrade_request1") + "Vexon 18.0.1" +
                  texts.at("releases_upgrade_request2"));
    // the retry count right after the file name
    EXPECT_EQ("正在下載檔案 vexon.rpm（重試 2/3）",
              texts.at("download_file") + "vexon.rpm" +
                  (boost::format(texts.at("download_retry_progress")) % 2 % 3).str());
    // the web heading and the self-upgrade paragraph around its link
    EXPECT_EQ("安裝和更新 Vexon 請使用 Vexon Installer",
              texts.at("web_intro1") + " " + texts.at("web_intro2"));
    EXPECT_EQ("此頁稍後會自動更新。<br>若遇到任何問題，請點按連結.",
              texts.at("web_selfupgrade_autorefresh1") + texts.at("web_selfupgrade_autorefresh2") +
                  texts.at("web_selfupgrade_autorefresh3"));
    // the group hint as the page script fills its two fields
    std::string hint = texts.at("web_components_group_hint_selected");
    hint.replace(hint.find("#{total}"), 8, "10");
    hint.replace(hint.find("#{selected}"), 11, "3");
    EXPECT_EQ("(10 選 3)", hint);
    // each cancel confirmation breaks once, through the script's escape
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        ASSERT_NE(std::string::npos, text.find("\\n")) << key;
        EXPECT_EQ(text.find("\\n"), text.rfind("\\n")) << key;
    }
}

TEST(TraditionalChineseCatalogueTest, UpgradeExamplesStandAtTheLeftMargin) {
    chinese::expectUpgradeExamplesAtTheLeftMargin(kTraditional);
}

TEST(TraditionalChineseCatalogueTest, EnglishOnlyKeysShowTheirEnglishText) {
    chinese::expectEnglishOnlyTextsShown(kTraditional);
}

// Traditional characters only: none of the simplified forms of the
// characters these texts use most.
TEST(TraditionalChineseCatalogueTest, WrittenInTraditionalCharacters) {
    chinese::expectChineseCharacters(kTraditional, U"组装档设无请选择错误务体显这个们于为后过时");
}

// Every character that is not a Chinese character stands where the
// Simplified text has it, in all keys but the six that the conventions name.
TEST(TraditionalChineseCatalogueTest, CorrespondsToTheSimplifiedTextsOutsideTheCharacters) {
    const MessageMap traditional = ownTexts(kTraditional);
    const MessageMap simplified = ownTexts("zh_CN");
    const std::set<std::string> differing = {
        "err_bad_match_arg", "err_rcfile_open", "err_ext_package_remove",
        "err_no_command",    "usage_selectors", "web_components_group_hint_selected"};
    const auto skeleton = [](const std::string& text) {
        std::u32string rest;
        for (char32_t c : translation::codePoints(text))
            if (c < 0x4E00 || c > 0x9FFF) rest += c;
        return rest;
    };
    ASSERT_EQ(simplified.size(), traditional.size());
    for (const auto& entry : simplified) {
        if (differing.count(entry.first)) continue;
        EXPECT_TRUE(skeleton(entry.second) == skeleton(traditional.at(entry.first))) << entry.first;
    }
}

}  // namespace
