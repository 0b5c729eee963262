#pragma once

// What the Simplified and the Traditional Chinese catalogues share: the texts
// whose caller appends a value without a blank, the upgrade examples at the
// left margin, the English-only texts they show, and the characters the
// texts are written in.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/messages/LetterChecks.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/MessageLanguages.h"

namespace chinese {

/// The edges that differ from English in both Chinese catalogues: a text
/// that ends with its full-width colon or full stop takes what the program
/// appends without a blank; the retry count and the upgrade question join the
/// text before them directly; the leftover arguments follow the final colon.
inline translation::Expectations edgeDepartures(const std::string& code) {
    using translation::Side;
    translation::Expectations rows;
    for (const char* key : {"err_cmd_upgrade_no_smth",
                            "err_comps_not_found",
                            "err_comps_not_found_in_prod",
                            "err_deps_conflict",
                            "err_deps_deny_implicit_remove",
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
                            "components_deny_implicit_remove",
                            "components_group_deny_conflict",
                            "components_install_also",
                            "components_page_hdr1",
                            "components_remove_also",
                            "components_unmark_also",
                            "download_total_progress",
                            "err_chk_md5",
                            "err_read_prodsinfo",
                            "install_install_package",
                            "install_remove",
                            "releases_upgrade_request1",
                            "settings_page_cfg",
                            "source_product_source",
                            "source_target_dir",
                            "web_local_path",
                            "web_mirror_url",
                            "web_selfupgrade_autorefresh1",
                            "err_unkn_arg"})
        rows.edges.push_back({code, key, Side::TRAILING, ""});
    for (const char* key : {"need_also_message", "need_also_remove_message"})
        rows.edges.push_back({code, key, Side::TRAILING, "\n"});
    for (const char* key : {"download_retry_progress", "releases_upgrade_request2"})
        rows.edges.push_back({code, key, Side::LEADING, ""});
    return rows;
}

/// The upgrade examples show the sample values in lines of their own, at
/// the left margin.
inline void expectUpgradeExamplesAtTheLeftMargin(const std::string& code) {
    const MessageMap texts = expectedTexts(messageLanguage(code));
    const std::string upgrade =
        (boost::format(texts.at("usage_cmd_upgrade_tail")) % "vexon" % "12.5.30" % "VEXON_12_5_30")
            .str();
    EXPECT_NE(std::string::npos, upgrade.find("\nupgrade vexon 12.5.30\n")) << upgrade;
    EXPECT_NE(std::string::npos, upgrade.find("\nupgrade VEXON_12_5_30\n")) << upgrade;
}

/// Texts that only the English units hold show under the language as in
/// English.
inline void expectEnglishOnlyTextsShown(const std::string& code) {
    const MessageMap texts = expectedTexts(messageLanguage(code));
    EXPECT_EQ("View the log", texts.at("web_error_log_link"));
    EXPECT_EQ("Installation summary", texts.at("web_installation_summary"));
    EXPECT_EQ("", texts.at("error_rep_none"));
}

/// The full-width marks of running text and the curly double quotes.
inline bool chinesePunctuation(char32_t c) {
    static const std::set<char32_t> marks = {U'。', U'，', U'：', U'、', U'？',
                                             U'！', U'（', U'）', U'“',  U'”'};
    return marks.count(c) != 0;
}

/// Every letter beyond ASCII is a CJK ideograph or one of the language's
/// marks; the web texts hold no curly quotation mark; none of the `foreign`
/// characters (the other script's forms) occurs.
inline void expectChineseCharacters(const std::string& code, const std::u32string& foreign) {
    for (const auto& entry : ownTexts(code)) {
        std::vector<char32_t> code_points;
        std::size_t bad = 0;
        ASSERT_TRUE(translation::decodeUtf8(entry.second, code_points, bad)) << entry.first;
        const bool web = entry.first.compare(0, 4, "web_") == 0;
        for (char32_t c : code_points) {
            EXPECT_TRUE(c < 0x80 || (c >= 0x4E00 && c <= 0x9FFF) || chinesePunctuation(c))
                << entry.first << ": " << translation::codePointName(c);
            EXPECT_FALSE(web && (c == U'“' || c == U'”')) << entry.first;
            EXPECT_EQ(std::u32string::npos, foreign.find(c))
                << entry.first << ": " << translation::codePointName(c);
        }
    }
}

}  // namespace chinese
