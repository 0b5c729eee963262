// The Japanese catalogue: the texts that the Japanese conventions fix, the
// full-width punctuation and the blank between Japanese and Latin words and
// the texts that take their value without a blank. The checks that every
// language runs alike, with its data, are in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::codePoints;
using translation::expectFormatted;
using translation::expectQuotedTexts;
using translation::Match;
using translation::QuotedText;
using translation::Side;

// Texts that end with a full-width mark take what follows without a blank;
// the examination's closing advice starts after a line of its own.
const translation::RegisterExpectations kJapaneseRules([] {
    translation::Expectations rows;
    for (const char* key : {"err_cmd_upgrade_no_smth",
                            "err_deps_conflict",
                            "err_opt_selector_ambigous",
                            "err_opt_selector_multiple_prod_ids",
                            "err_opt_selector_multiple_rel_ids",
                            "err_opt_selector_multiple_versions",
                            "err_opt_selector_no_match",
                            "err_opt_selector_rel_id_and_version",
                            "err_rc_ignored",
                            "err_rc_param",
                            "err_self_upgrade_failed",
                            "err_stopped_by_user",
                            "download_total_progress",
                            "source_product_source",
                            "settings_page_cfg",
                            "components_install_also",
                            "components_remove_also",
                            "components_unmark_also",
                            "err_chk_md5",
                            "web_selfupgrade_autorefresh1"})
        rows.edges.push_back({"ja_JP", key, Side::TRAILING, ""});
    rows.edges.push_back({"ja_JP", "err_examine_stopped", Side::LEADING, "\n \n"});
    return rows;
}());

const MessageLanguage& japanese() { return messageLanguage("ja_JP"); }

using translation::PART;
using translation::WHOLE;

// The twelve error texts that end with the full stop where English ends with
// a blank for the value that follows.
const std::vector<std::string> kClosedFragments = {"err_cmd_upgrade_no_smth",
                                                   "err_deps_conflict",
                                                   "err_opt_selector_ambigous",
                                                   "err_opt_selector_multiple_prod_ids",
                                                   "err_opt_selector_multiple_rel_ids",
                                                   "err_opt_selector_multiple_versions",
                                                   "err_opt_selector_no_match",
                                                   "err_opt_selector_rel_id_and_version",
                                                   "err_rc_ignored",
                                                   "err_rc_param",
                                                   "err_self_upgrade_failed",
                                                   "err_stopped_by_user"};

// Texts and parts of texts that the Japanese conventions give, byte for byte,
// or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kJapaneseQuoted = {
    // Error texts: loanwords, punctuation, blanks, names and prefixes
    {"err_lock_locked", WHOLE, "Vexon インストーラは既に実行中です。"},
    {"err_incompatible_products", PART, "サーバ"},
    {"err_stopped_by_user", PART, "ユーザ"},
    {"err_rc_param", PART, "パラメータ"},
    {"err_opt_selector_ambigous", PART, "セレクタ"},
    {"err_basepkg_noread", PART, "エラー"},
    {"err_unkn_option", PART, "インターフェース"},
    {"err_misfile", WHOLE, "ファイル %s が見つかりません"},
    {"err_badmatch", WHOLE,
     "getMatch 関数の呼び出しに失敗しました。 この関数は副次式に対応していません。 副次式は "
     "matchSub 関数を使用する必要があります。"},
    {"err_lock_failed", WHOLE, "ファイル %s をロックできませんでした: %s"},
    {"err_opt_unknown_command", PART, "不明なコマンド：%s"},
    {"err_inf3_bcfg", WHOLE, "'config' ビルド属性がファイル %s に見つかりませんでした（%s 中）"},
    {"err_fileread1", WHOLE, "ファイル %s を開けません。%s"},
    {"err_rpmdb_open", WHOLE, "RPM データベースを開けません。"},
    {"err_cache_semicolon", PART, "2 番目の文字"},
    {"err_bad_match_arg", PART, "31 行"},
    {"err_component_not_resolved", PART, "47 行目"},
    {"err_md5_pre", WHOLE, "ファイル %s の MD5 checksum を計算できませんでした。"},
    {"err_build_incomp", WHOLE, "インストールしようとしたビルドバージョンが OS に適合しません"},
    {"err_no_command", PART, "Vexon Installer"},
    {"err_opt_parse_add", PART, "Vexon Installer"},
    {"err_unkn_option", PART, "Vexon Installer"},
    {"err_rcfile_open", WHOLE, "インストーラの構成ファイル %s を読み取れません。"},
    {"param_path_not_full", WHOLE, "指定のパスが完全ではありません。フルパスを指定してください。"},
    {"err_rel_notsupp", PART, "ご使用の OS"},
    {"err_yum_not_found", PART, "現在お使いの"},
    {"err_rc_ignored", PART, "警告："},
    {"err_ssl_strong_recomended", PART, "警告："},
    {"err_deb_initobj", PART, "内部エラー: "},
    {"err_bad_match_arg", PART, "インストーラの内部エラー: "},
    {"err_user_lost", PART, "Ctrl + D"},

    // Error texts that depart from the general rule
    {"err_installation_stopped_apt_error", WHOLE, "apt-get が以下のメッセージで失敗しました："},
    {"err_rc_param", WHOLE, "警告：Vexon インストーラの構成ファイルに不明なパラメータがあります。"},
    {"err_pkg_dwnld", WHOLE, "ファイル %s のダウンロードに失敗しました。%s"},
    {"err_comprem_required", WHOLE,
     "コンポーネント %s を削除できません。 \n必須コンポーネントです。"},
    {"err_curl_setup", WHOLE, "「curl」ライブラリのセットアップに失敗しました"},
    {"err_curl_init", PART, "'curl'"},
    {"err_param_invalid", WHOLE, "設定 '%s' を適用できません。正しくない値があります（%s）。"},
    {"err_opt_unknown_command", WHOLE,
     "不明なコマンド：%s\n使用可能なコマンドの一覧を取得するには、'help' "
     "コマンドを引数なしで実行します。"},
    {"err_bool_val", WHOLE,
     "正しくない値 '%s' がパラメータ '%s' に指定されました。\nこのパラメータで使用できる値は "
     "'yes' または 'no' だけです。"},
    {"err_deps_conflict", WHOLE,
     "以下のコンポーネントに対するインストールリクエストまたは削除リクエストが競合しています。"},
    {"err_copy3", WHOLE,
     "ファイル %s を %s にコピーすることができません。その名前のファイルが既に存在するためです。"},

    // Console and web texts
    {"Deckwright", WHOLE, "Vexon インストーラ"},
    {"web_caption", WHOLE, "Vexon インストーラ"},
    {"web_intro2", WHOLE, "Vexon インストーラ"},
    {"usage_help", PART, "Vexon Installer"},
    {"message_press_enter", WHOLE, "（ENTER キーを押して続行）"},
    {"components_atleast_one", PART, "1 つ"},
    {"options_page_body2", PART, "%s 件"},
    {"yesno_retry", WHOLE, "「はい」の場合は Y、「いいえ」の場合は N を入力してください。"},
    {"usage_cmd_upgrade_tail", PART, "「安定」"},
    {"web_bestwith_outtro", PART, "［続行］"},
    {"question_continue", WHOLE, "続行しますか?"},
    {"err_chk_md5", PART, "\u3000"},
    {"wizard_legend_f_forward", WHOLE, "(F) 続行"},
    {"wizard_legend_b_back", WHOLE, "(B) 戻る"},
    {"wizard_legend_q_quit", WHOLE, "(Q) インストールのキャンセル"},
    {"usage_download", PART, "<URL または絶対パス>"},
    {"usage_install", PART, "<コンポーネント id>"},
    {"usage_selector", PART, "SELECTOR"},
    {"usage_product", PART, "PRODUCT"},
    {"usage_components", PART, "COMPONENTS"},
    {"download_total_progress", WHOLE, "（%s / %s）"},
    {"download_file", WHOLE, "ファイルをダウンロード中 "},
    {"releases_upgrade_request1", WHOLE, "ご使用の製品バージョンは "},
    {"releases_upgrade_request2", WHOLE, " です。\nアップグレードしますか？"},
    {"web_selfupgrade_autorefresh2", WHOLE, "リンク"},
    {"web_components_group_hint_selected", WHOLE, "（#{selected} / #{total} 件を選択済み）"},
    {"components_page_num_selected", WHOLE, "%s 件（%s 件中）のコンポーネントが選択されています"},
    {"web_copyright_notice", WHOLE, "All rights reserved."},
    {"web_releases_no_avail", PART, "<a href=\"preferences.html\">"},

    // The glossary, each term in one text that uses it
    {"usage_opt_install_components", PART, "コンポーネント"},
    {"install_install_package", PART, "パッケージ"},
    {"web_products_allready_installed", PART, "製品"},
    {"usage_cmd_list_all", PART, "リリース"},
    {"web_product_version", PART, "バージョン"},
    {"insttypes_page_hdr", PART, "インストールタイプ"},
    {"usage_opt_install_with", PART, "プリセット"},
    {"usage_selector", PART, "リリース階層"},
    {"usage_cmd_update", PART, "アップデート"},
    {"web_selfupgrade_autorefresh1", PART, "更新"},
    {"usage_cmd_upgrade", PART, "アップグレード"},
    {"usage_opt_source", PART, "インストールソース"},
    {"source_product_source", PART, "インストール元"},
    {"web_mirror_server", PART, "ミラー"},
    {"usage_hdr_proxy_opts", PART, "プロキシ"},
    {"settings_page_hdr", PART, "設定"},
    {"options_page_body4", PART, "パラメータ"},
    {"usage_opt_truncate_log", PART, "ログファイル"},
    {"usage_opt_skip_cleanup", PART, "パッケージリポジトリ"},
    {"checking_deps", PART, "依存関係"},
    {"usage_header", PART, "ウィザード"},
    {"wizard_prompt_action_retry", PART, "凡例"},
    {"settings_page_cfg", PART, "インストーラ"},
    {"usage_hdr_general_opts", PART, "オプション"},
    {"examine_presetup", PART, "チェック"},
    {"usage_opt_skip_examine", PART, "検証"},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_undef_wmode", WHOLE, "main.cpp、348 行の内部エラー: 不明なオペレーションモードです",
     "main、348 行の内部エラー: 不明なオペレーションモードです",
     "the source is named as the English text names it, \"main\""},
    {"err_lock_get", PART, "&lt;file name&gt;", "<file name>",
     "plain angle brackets in a plain text"},
    {"err_no_debpartver", PART, "&lt;line number&gt;", "<line number>",
     "plain angle brackets in a plain text"},
    {"err_examine_stopped", PART, "\u2028 \n", "\n \n",
     "a terminal prints the line separator as garbage: a line feed starts the text"},
};

TEST(JapaneseCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    translation::expectQuotedTexts("ja_JP", kJapaneseQuoted);
}

bool isKanjiOrKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
}

// Latin words, numbers, placeholders and quoted values stand one blank apart
// from kanji and kana; ASCII letters and digits only, no full-width Latin
// letters or digits and no half-width katakana.
TEST(JapaneseCatalogueTest, LatinWordsStandApartAndStayAscii) {
    const auto latin = [](char32_t c) {
        return (c < 0x80 && std::isalnum(static_cast<int>(c))) || c == U'\'' || c == U'"' ||
               c == U'%';
    };
    for (const auto& entry : ownTexts(japanese())) {
        // the script escape of the cancel confirmations is a line break
        const std::vector<char32_t> text =
            codePoints(std::regex_replace(entry.second, std::regex(R"(\\n)"), "\n"));
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const char32_t a = text[i], b = text[i + 1];
            EXPECT_FALSE((isKanjiOrKana(a) && latin(b)) || (latin(a) && isKanjiOrKana(b)))
                << entry.first << ": no blank at code point " << i;
        }
        for (const char32_t c : text) {
            const bool full_width_latin = (c >= 0xFF10 && c <= 0xFF19) ||
                                          (c >= 0xFF21 && c <= 0xFF3A) ||
                                          (c >= 0xFF41 && c <= 0xFF5A);
            EXPECT_FALSE(full_width_latin || (c >= 0xFF61 && c <= 0xFF9F))
                << entry.first << " holds U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

// The error texts: the ideographic comma only, the ASCII full stop only in
// file names and the ".." of the lock error, the polite style, ASCII
// parentheses only around function calls, the source location of the match
// error and the equal sign that the configuration error shows.
TEST(JapaneseCatalogueTest, ErrorTextsPunctuation) {
    MessageMap errors;
    japanese().error(errors);
    const std::regex stray_dot(R"((^|[^\w.])\.|\.([^\w.]|$))");
    const std::regex plain_style("(だ|である)。");
    for (const auto& entry : errors) {
        const std::string& text = entry.second;
        EXPECT_EQ(std::string::npos, text.find(',')) << entry.first;
        if (entry.first != "err_bad_semnum") {
            EXPECT_FALSE(std::regex_search(text, stray_dot)) << entry.first << ": " << text;
        }
        EXPECT_FALSE(std::regex_search(text, plain_style)) << entry.first;
        std::string rest = std::regex_replace(text, std::regex(R"(\w+\(\))"), "");
        if (entry.first == "err_bad_match_arg" || entry.first == "err_rc_eqsign") continue;
        EXPECT_EQ(std::string::npos, rest.find_first_of("()")) << entry.first << ": " << text;
    }
    EXPECT_NE(std::string::npos, errors.at("err_bad_semnum").find("Lock、.. 行"));
}

TEST(JapaneseCatalogueTest, TextsThatDepartFromTheGeneralRule) {
    const MessageMap texts = ownTexts(japanese());
    const MessageMap english = ownTexts(messageLanguages().front());
    for (const std::string& key : kClosedFragments) {
        const std::string& text = texts.at(key);
        EXPECT_EQ("。", text.substr(text.size() - std::string("。").size())) << key;
    }
    // the blank of English kept after the value or the full-width colon
    for (const char* key :
         {"err_comps_not_found", "err_comps_not_found_in_prod", "err_deps_deny_implicit_remove"}) {
        const std::string& text = texts.at(key);
        EXPECT_TRUE(text.size() > 3 && text.back() == ' ' &&
                    (text.compare(text.size() - 3, 2, "%s") == 0 ||
                     text.compare(text.size() - 4, 3, "：") == 0))
            << key;
    }
    // as many line breaks as English, but for the download error, the
    // certificate advice and the examination's line of its own
    for (const auto& entry : texts) {
        const std::string& original = english.at(entry.first);
        const long lines = std::count(entry.second.begin(), entry.second.end(), '\n');
        const long english_lines = std::count(original.begin(), original.end(), '\n');
        if (entry.first == "err_pkg_dwnld") {
            EXPECT_EQ(english_lines - 1, lines);
        } else if (entry.first == "err_ssl_strong_recomended") {
            EXPECT_EQ(9, lines);
        } else if (entry.first == "err_examine_stopped") {
            EXPECT_EQ(english_lines + 1, lines);
        } else if (entry.first.rfind("err_", 0) == 0 || entry.first.rfind("param_", 0) == 0) {
            if (translation::englishTexts(translation::MessageSet::ERROR).count(entry.first)) {
                EXPECT_EQ(english_lines, lines) << entry.first;
            }
        }
    }
    // the certificate advice fits 75 terminal columns, a Japanese character
    // taking two
    const std::string& ssl = texts.at("err_ssl_strong_recomended");
    std::size_t start = 0;
    for (std::size_t end = ssl.find('\n'); end != std::string::npos;
         start = end + 1, end = ssl.find('\n', start)) {
        std::size_t columns = 0;
        for (const char32_t c : codePoints(ssl.substr(start, end - start)))
            columns += c >= 0x1100 ? 2 : 1;
        EXPECT_GE(75u, columns) << ssl.substr(start, end - start);
    }
    EXPECT_EQ(2u, translation::countWord(ssl, "installer_file_name"));
    // the cancel confirmations break once, through the script's escape
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        EXPECT_NE(std::string::npos, text.find("\\n")) << key;
        EXPECT_EQ(text.find("\\n"), text.rfind("\\n")) << key;
    }
}

TEST(JapaneseCatalogueTest, EdgeCasesShowAsExpected) {
    translation::expectFormatted(
        "ja_JP",
        {
            // English-only keys keep their English text
            {"email_notification_subject_ok", {"host"}, "host のパネルは正常に更新されました"},
            {"releases_install_latest_update", {}, "利用可能な最新の更新をインストール"},
            {"releases_add_remove_components", {}, "コンポーネントの追加/削除"},
            {"error_rep_none", {}, ""},
            // the number of selected components first, their total second
            {"components_page_num_selected",
             {"2", "5"},
             "2 件（5 件中）のコンポーネントが選択されています"},
            {"web_components_group_hint_selected", {}, "（#{selected} / #{total} 件を選択済み）"},
            // the source file first, the target second
            {"err_copy3",
             {"a.conf", "/etc/a.conf"},
             "ファイル a.conf を /etc/a.conf にコピーすることができません。その名前のファイルが"
             "既に存在するためです。"},
            // the wrong value first, then the parameter
            {"err_bool_val",
             {"maybe", "NO_CLEAR"},
             "正しくない値 'maybe' がパラメータ 'NO_CLEAR' に指定されました。\n"
             "このパラメータで使用できる値は 'yes' または 'no' だけです。"},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "バージョン 12.5.30（製品 'vexon'）は既にインストールされています。アップデートする"
             "には 'update' コマンドを、追加のコンポーネントをインストールするには 'add' "
             "コマンドを使用してください。"},
            // the argument name shows as written
            {"err_lock_get",
             {},
             "システムエラーのため、ファイル <file name> をロックできませんでした。"},
            // the line feed, a line with a blank, then the advice
            {"err_examine_stopped",
             {},
             "\n \n見つかった問題をすべて解決してから、Vexon インストーラを再度実行してください。"},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "例:\n"
             "  Vexon 12.5.30 にアップグレードする（製品 ID とバージョンで選択）:\n"
             "    upgrade vexon 12.5.30\n"
             "  Vexon 12.5.30 にアップグレードする（リリース ID で選択）:\n"
             "    upgrade VEXON_12_5_30\n"
             "  利用可能な最新の Vexon の「安定」リリースにアップグレードする:\n"
             "    upgrade vexon stable\n"},
        });
    const MessageMap texts = ownTexts(japanese());
    // a value appended to a closed sentence follows the full stop directly
    EXPECT_EQ(
        "以下のコンポーネントに対するインストールリクエストまたは削除リクエストが競合しています。"
        "postfix, dovecot",
        texts.at("err_deps_conflict") + "postfix, dovecot");
    // the download counter and the file name without a blank between
    EXPECT_EQ("ファイルをダウンロード中 （1 / 3）vexon.rpm",
              texts.at("download_file") +
                  (boost::format(texts.at("download_total_progress")) % 1 % 3).str() + "vexon.rpm");
    // a refused answer to a default-no question
    EXPECT_EQ("「はい」の場合は Y、「いいえ」の場合は N を入力してください。 [y/n]: ",
              texts.at("yesno_retry") + " [y/n]: ");
    EXPECT_EQ("（ENTER キーを押して続行） ", texts.at("message_press_enter") + " ");
    // the product name after the header of its component page
    EXPECT_EQ("メインコンポーネントの一覧: Vexon", texts.at("components_page_hdr1") + "Vexon");
    // the version answer
    EXPECT_EQ("Vexon インストーラ 18.0.1", texts.at("Deckwright") + " 18.0.1");
    // the upgrade question around the product and its version
    EXPECT_EQ("ご使用の製品バージョンは Vexon 18.0.1 です。\nアップグレードしますか？",
              texts.at("releases_upgrade_request1") + "Vexon 18.0.1" +
                  texts.at("releases_upgrade_request2"));
    // the self-upgrade sentence around its link
    EXPECT_EQ(
        "このページはしばらくすると自動的に更新されます。<br>問題が発生した場合は、こちらの"
        "リンクをクリックしてください。",
        texts.at("web_selfupgrade_autorefresh1") + texts.at("web_selfupgrade_autorefresh2") +
            texts.at("web_selfupgrade_autorefresh3"));
    EXPECT_EQ(0u, texts.at("wizard_legend_f_forward").find("(F) "));
}

// A Japanese console draws no status line in place, an Italian one does.
}  // namespace
