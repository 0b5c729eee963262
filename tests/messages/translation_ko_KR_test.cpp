// The Korean catalogue: the texts that the Korean conventions fix, the
// particles written in both forms after a value, the blank before every line
// break of the error texts and the texts that take their value without a
// blank. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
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

// The examination's advice puts the blank before its line break, three
// error texts end with a blank before the final line break, and the version
// of the upgrade question takes its particle without a blank.
const translation::RegisterExpectations kKoreanRules([] {
    translation::Expectations rows;
    rows.edges.push_back({"ko_KR", "err_examine_stopped", Side::LEADING, " \n"});
    for (const char* key : {"err_no_space2", "err_unkn_arg", "err_ssl_strong_recomended"})
        rows.edges.push_back({"ko_KR", key, Side::TRAILING, " \n"});
    rows.edges.push_back({"ko_KR", "releases_upgrade_request2", Side::LEADING, ""});
    return rows;
}());

const MessageLanguage& korean() { return messageLanguage("ko_KR"); }

MessageMap errorTexts() {
    MessageMap errors;
    korean().error(errors);
    return errors;
}

using translation::PART;
using translation::WHOLE;

// Texts and parts of texts that the Korean conventions give, byte for byte,
// or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kKoreanQuoted = {
    // Error texts: particles, names, prefixes and sentence forms
    {"err_lock_locked", WHOLE, "Vexon Installer가 이미 실행 중입니다."},
    {"err_bad_pkgtag", PART, "Vexon Installer의"},
    {"err_examine_stopped", PART, "Vexon Installer를"},
    {"err_not_root", PART, "Vexon Installer는"},
    {"err_bool_val", PART, "'%s'에"},
    {"err_misfile", PART, "%s 파일"},
    {"err_misfile", PART, "파일을 찾을 수 없습니다."},
    {"err_deps_badpkg", PART, "%s 패키지"},
    {"err_comp_instalr", PART, "%s 구성 요소"},
    {"err_mkdir", PART, "%s 디렉터리"},
    {"err_rcfile_open", PART, "을(를)"},
    {"err_opt_selector_ambigous", PART, "이(가)"},
    {"err_opt_selector_rel_id_and_version", PART, "과(와)"},
    {"err_opt_version_requires_prod_id", PART, "(으)로"},
    {"err_comps_not_found_use_list", PART, "'list' 명령을 사용하십시오."},
    {"err_post_actions_failed", PART, "오류가 발생했습니다(자세한 내용은 로그 참조)."},
    {"err_rc_ignored", PART, "경고:"},
    {"err_deb_initobj", PART, "내부 오류:"},
    {"err_user_lost", PART, "Ctrl + D"},
    {"err_opt_conflict", WHOLE, "'--%s' 및 '--%s' 옵션을 함께 지정할 수 없습니다."},
    {"err_inf3_norel", WHOLE, "파일에 제품 릴리스 버전 목록이 없습니다. %s"},
    {"err_copy3", WHOLE,
     "같은 이름의 파일이 이미 존재하기 때문에 %s 파일을 %s(으)로 복사할 수 없습니다."},
    {"err_mk5check", WHOLE,
     "%s 파일의 MD5 체크섬이 구성 파일에 지정된 값과 일치하지 않습니다. 예상: %s, 실제: %s."},

    // Error texts that depart from the general rule
    {"err_lock_get", WHOLE, "시스템 오류로 인해 <파일 이름> 파일을 잠글 수 없습니다."},
    {"err_examine_stopped", WHOLE,
     " \n발견된 모든 문제를 해결하고 Vexon Installer를 다시 실행하십시오."},
    {"err_ssl_strong_recomended", PART, "경고:"},
    {"err_installation_stopped_apt_error", WHOLE, "다음 메시지와 함께 apt-get이 실패했습니다."},
    {"err_exec_cmd_not_found", WHOLE, "외부 명령 %s을(를) 실행하지 못함: 명령을 찾지 못했습니다."},
    {"err_bool_val", WHOLE,
     "잘못된 값 '%s'을(를) 매개 변수 '%s'에 대해 지정했습니다. \n이 매개 변수에는 'yes' 또는 "
     "'no' 값만 사용할 수 있습니다."},
    {"err_fileread1", WHOLE, "%s 파일을 열 수 없음: %s."},
    {"err_rc_param", WHOLE, "경고: Vexon Installer 구성 파일의 알 수 없는 매개 변수: "},
    {"err_exec_non_zero", WHOLE, "외부 명령 '%s'이(가) 비 제로 상태 %s(으)로 종료되었습니다."},
    {"err_prep_actions_failed", WHOLE,
     "설치 PREP 작업을 수행하는 동안 오류가 발생했습니다(자세한 내용은 로그 참조). 설치가 "
     "롤백되었습니다."},

    // Console and web texts
    {"web_copyright_notice", WHOLE, "All rights reserved."},
    {"releases_upgrade_request2", WHOLE, "이(가) 설치되었습니다.\n업그레이드하시겠습니까?"},
    {"download_retry_progress", WHOLE, " (재시도 %s/%s)"},
    {"web_selfupgrade_autorefresh2", WHOLE, "링크"},
    {"web_install_cancel_confirm", WHOLE,
     "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"},
    {"web_iup_cancel_confirm", WHOLE,
     "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"},
    {"web_components_group_hint_selected", WHOLE, "(#{selected}/#{total} 선택됨)"},
    {"web_releases_no_avail", PART, "<a href=\"preferences.html\">사용해 볼 수 있습니다</a>"},
    {"yesno_retry", PART, "N을"},
    {"usage_help", PART, "--version"},
    {"usage_cmd_list_tail", PART, "list %1% %2% --components\n"},
    {"usage_selector", PART, "SELECTOR"},
    {"usage_product", PART, "PRODUCT"},
    {"usage_cmd_add_remove_tail", PART, "PRODUCT"},
    {"usage_components", PART, "COMPONENTS"},
    {"components_page_bottom_toggle_groups", PART, "<+>"},
    {"usage_opt_override_env", PART, "'dedicated'"},
    {"err_no_pagers", PART, "'less'"},
    {"err_no_pagers", PART, "'more'"},
    {"hello_page_body", PART, "Trelmax"},
    {"wizard_legend_f_forward", PART, "(F) "},
    {"wizard_legend_b_back", PART, "(B) "},
    {"wizard_legend_q_quit", PART, "(Q) "},

    // The glossary, each word in the text of its example key
    {"web_update_components", PART, "구성 요소"},
    {"checking_deps", PART, "패키지"},
    {"web_product_details", PART, "제품"},
    {"web_product_version", PART, "버전"},
    {"usage_cmd_list_all", PART, "릴리스"},
    {"insttypes_page_hdr", PART, "설치 유형"},
    {"web_cancel_installation", PART, "설치"},
    {"web_update_components", PART, "업데이트"},
    {"web_upgrade_to", PART, "업그레이드"},
    {"web_add_remove_components", PART, "제거"},
    {"web_product_source", PART, "소스"},
    {"web_mirror_server", PART, "미러 서버"},
    {"web_proxy_address", PART, "프록시"},
    {"web_installer_settings", PART, "설정"},
    {"options_page_body3", PART, "매개 변수"},
    {"usage_opt_separate_log", PART, "로그 파일"},
    {"pkg_select_reason", PART, "종속성"},
    {"web_components_deps_conflict_intro", PART, "충돌"},
    {"hello_page_hdr", PART, "마법사"},
    {"usage_selector", PART, "계층"},
    {"download_all_done", PART, "다운로드"},
    {"usage_commands", PART, "옵션"},
    {"usage_cmd_help", PART, "명령"},
    {"usage_selector", PART, "선택 항목"},
    {"settings_page_cfg", PART, "설치 프로그램"},
    {"releases_no_avail", PART, "운영 체제"},
    {"usage_web", PART, "웹 인터페이스"},
    {"usage_cmd_list_tail", PART, "프리셋"},
    {"goto_webinterface_url", PART, "브라우저"},
    {"err_rel_nocurrent", PART, "설치 소스"},
    {"err_mispkg", PART, "리포지토리"},
    {"err_rc_syntax", PART, "구성 파일"},
    {"err_inf3_noid", PART, "특성"},
    {"err_unkn_arg", PART, "명령줄"},
    {"param_password_too_short", PART, "암호"},
    {"param_path_not_valid", PART, "경로"},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_no_debpartver", WHOLE, "DebVersion.cpp, 줄 <줄 번호>에서 내부 오류가 발생했습니다.",
     "DebVersion, 줄 <줄 번호>에서 내부 오류가 발생했습니다.",
     "the source is named as the English text names it, \"DebVersion\""},
    {"err_undef_wmode", WHOLE, "main.cpp, 줄 348에서 내부 오류: 알 수 없는 작동 모드입니다.",
     "main, 줄 348에서 내부 오류: 알 수 없는 작동 모드입니다.",
     "the source is named as the English text names it, \"main\""},
    {"err_bad_match_arg", PART, "(Regexp.cpp:match(), 줄 31)", "(Regexp:match(), 줄 31)",
     "the source is named as the English text names it, \"Regexp:match()\""},
    {"err_empty_version", PART, "Version.cpp", "Version",
     "the source is named as the English text names it, \"Version\""},
    {"err_opt_parse_add", WHOLE,
     "이 명령으로 사용 가능한 옵션에 관한 세부 정보를 확인하려면 &apos;help %s -v&apos; 옵션으로 "
     "Vexon Installer를 실행하십시오.",
     "이 명령으로 사용 가능한 옵션에 관한 세부 정보를 확인하려면 'help %s -v' 옵션으로 Vexon "
     "Installer를 실행하십시오.",
     "an error text is plain text: the command shows with plain apostrophes"},
    {"err_self_upgrade_failed", WHOLE, "Quindarel Installer의 필요한 버전을 가져올 수 없음: ",
     "Vexon Installer의 필요한 버전을 가져올 수 없음: ",
     "the program is named \"Vexon Installer\", not after its former maker"},
    {"err_unkn_option", PART, "Vexon 설치 Installer", "Vexon Installer",
     "the program's name is \"Vexon Installer\", not a mix of both forms"},
};

TEST(KoreanCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    translation::expectQuotedTexts("ko_KR", kKoreanQuoted);
}

// (That no error text is English, the check of every language's texts left
// in English makes.)
TEST(KoreanCatalogueTest, NoErrorTextIsEmpty) {
    for (const auto& entry : errorTexts()) EXPECT_FALSE(entry.second.empty()) << entry.first;
}

// The error texts: one blank before every line break and as many line
// breaks as English, no web address; a
// particle that follows a value directly has both of its forms.
TEST(KoreanCatalogueTest, ErrorTextsBreakAndPunctuateAsTheConventionsSay) {
    translation::expectErrorLineFeedsAsEnglish("ko_KR");
    const std::regex bareParticle("(%s|')(을|를|이|가|과|와|은|는|로)(?!\\()");
    for (const auto& entry : errorTexts()) {
        const std::string& text = entry.second;
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + 1)) {
            EXPECT_TRUE(at > 0 && text[at - 1] == ' ' && (at < 2 || text[at - 2] != ' '))
                << entry.first << ": no single blank before the line break at " << at;
        }
        EXPECT_EQ(std::string::npos, text.find("http")) << entry.first;
        // a value directly followed by a particle that depends on its sound
        EXPECT_FALSE(std::regex_search(text, bareParticle)) << entry.first << ": " << text;
    }
}

// Hangul syllables and ASCII only, in every set: no full-width punctuation,
// no typographic quotation mark, no no-break space, no direction mark.
TEST(KoreanCatalogueTest, EveryTextIsHangulOrAscii) {
    translation::expectLetters("ko_KR", ownTexts(korean()), [](const std::string&, char32_t c) {
        return c >= 0xAC00 && c <= 0xD7A3;
    });
}

// Each line of the certificate advice fits 71 terminal columns, a Hangul
// syllable taking two, as the terminal counts them.
TEST(KoreanCatalogueTest, CertificateAdviceFitsItsColumns) {
    const std::string ssl = errorTexts().at("err_ssl_strong_recomended");
    EXPECT_EQ(10, std::count(ssl.begin(), ssl.end(), '\n'));
    EXPECT_EQ(0u, ssl.find("경고:"));
    for (const char* word : {"installer_file_name", "--web-interface", "--ssl-cert",
                             "/root/my_server_cert.pem", "--without-ssl"})
        EXPECT_NE(std::string::npos, ssl.find(word)) << word;
    std::size_t start = 0;
    for (std::size_t end = ssl.find('\n'); end != std::string::npos;
         start = end + 1, end = ssl.find('\n', start)) {
        std::size_t columns = 0;
        for (const char32_t c : codePoints(ssl.substr(start, end - start)))
            columns += (c >= 0xAC00 && c <= 0xD7A3) ? 2 : 1;
        EXPECT_GE(71u, columns) << ssl.substr(start, end - start);
    }
}

TEST(KoreanCatalogueTest, EdgeCasesShowAsExpected) {
    translation::expectFormatted(
        "ko_KR",
        {
            // English-only keys keep their English text
            {"web_connection_error", {}, "The connection to Vexon Installer was lost."},
            {"email_notification_subject_ok", {"host"}, "host의 패널이 업데이트되었습니다"},
            {"web_error_log_link", {}, "View the log"},
            {"error_rep_none", {}, ""},
            // the file, the expected and the actual checksum, in this order
            {"err_mk5check",
             {"a.rpm", "0123", "4567"},
             "a.rpm 파일의 MD5 체크섬이 구성 파일에 지정된 값과 일치하지 않습니다. 예상: 0123, "
             "실제: 4567."},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "버전 12.5.30의 'vexon' 제품이 이미 설치되어 있습니다. 업데이트하려면 'update' "
             "명령을, 추가 구성 요소를 설치하려면 'add' 명령을 사용하십시오."},
            // the setting first, then the faulty value
            {"err_param_invalid",
             {"PROXY_PORT", "abc"},
             "'PROXY_PORT' 설정을 적용할 수 없음: 값이 올바르지 않습니다('abc')."},
            // the file first, then the directory
            {"err_copy2",
             {"a.conf", "/etc/a.conf"},
             "a.conf 파일을 복사할 수 없습니다. 파일이 아니라 /etc/a.conf 디렉터리가 있습니다."},
            // the dependency first, then the package
            {"err_deps_install_build",
             {"libc6", "vexon-core"},
             "\"libc6\"에 대한 종속성을 \n\"vexon-core\" 패키지가 요구하지만 이 종속성을 해결할 수 "
             "없습니다."},
            // the wrong value first, then the parameter
            {"err_bool_val",
             {"maybe", "NO_CLEAR"},
             "잘못된 값 'maybe'을(를) 매개 변수 'NO_CLEAR'에 대해 지정했습니다. \n"
             "이 매개 변수에는 'yes' 또는 'no' 값만 사용할 수 있습니다."},
            // the file before its destination, after the reason
            {"err_copy3",
             {"a.conf", "/etc/a.conf"},
             "같은 이름의 파일이 이미 존재하기 때문에 a.conf 파일을 /etc/a.conf(으)로 복사할 수 "
             "없습니다."},
            // the argument name and the command show as written
            {"err_lock_get", {}, "시스템 오류로 인해 <파일 이름> 파일을 잠글 수 없습니다."},
            {"err_opt_parse_add",
             {"install"},
             "이 명령으로 사용 가능한 옵션에 관한 세부 정보를 확인하려면 'help install -v' "
             "옵션으로 Vexon Installer를 실행하십시오."},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "예:\n"
             "  Vexon 12.5.30(으)로 업그레이드(제품 ID와 버전으로 선택):\n"
             "    upgrade vexon 12.5.30\n"
             "  Vexon 12.5.30(으)로 업그레이드(릴리스 ID로 선택):\n"
             "    upgrade VEXON_12_5_30\n"
             "  사용 가능한 최신 stable Vexon 릴리스로 업그레이드:\n"
             "    upgrade vexon stable\n"},
        });
    const MessageMap texts = ownTexts(korean());
    // the upgrade question: no blank between the version and its particle
    EXPECT_EQ("제품 버전 Vexon 18.0.1이(가) 설치되었습니다.\n업그레이드하시겠습니까?",
              texts.at("releases_upgrade_request1") + "Vexon" + " " + "18.0.1" +
                  texts.at("releases_upgrade_request2"));
    // the download line and a retry after the file name
    EXPECT_EQ("파일 다운로드 중 vexon.rpm (재시도 2/3)",
              texts.at("download_file") + "vexon.rpm" +
                  (boost::format(texts.at("download_retry_progress")) % 2 % 3).str());
    // the self-upgrade paragraph around its link
    EXPECT_EQ(
        "이 페이지는 잠시 후 자동으로 새로 고쳐집니다.<br>문제가 있으면 다음을 클릭하십시오: "
        "링크.",
        texts.at("web_selfupgrade_autorefresh1") + texts.at("web_selfupgrade_autorefresh2") +
            texts.at("web_selfupgrade_autorefresh3"));
    // the cancel confirmation breaks once, through the script's escape
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = texts.at(key);
        EXPECT_NE(std::string::npos, text.find("\\n")) << key;
        EXPECT_EQ(text.find("\\n"), text.rfind("\\n")) << key;
    }
    // a refused answer names the English letters
    EXPECT_EQ("예는 Y, 아니요는 N을 입력하십시오 [y/n]: ", texts.at("yesno_retry") + " [y/n]: ");
}

// The status line measures display columns: a Hangul syllable takes two
// under a UTF-8 locale, which is why Korean draws no status line in place.
}  // namespace
