// The Arabic catalogue: its quoted wording, its punctuation and its edge
// cases. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/HelpChecks.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/support/MessageLanguages.h"

namespace {

using translation::Fragment;
using translation::Match;
using translation::QuotedText;

using translation::WHOLE;

const MessageLanguage& arabic() { return messageLanguage("ar"); }

TEST(ArabicCatalogueTest, QuotedTextsAsTheyStand) {
    // the Arabic word for company, then the English line
    const std::string copyright = "شركة " + ownTexts("en_US").at("web_copyright");
    translation::expectQuotedTexts(
        "ar",
        {
            {"web_copyright", WHOLE, copyright.c_str()},
            {"components_page_num_selected", WHOLE, "تم تحديد %s من %s من المكونات"},
            {"err_opt_conflict", WHOLE, "يتعذر تحديد الخيارين '--%s' و'--%s' معًا"},
            {"err_mk5check", WHOLE,
             "لا يتطابق المجموع الاختباري MD5 للملف %s مع القيمة المحددة في ملف التكوين. القيمة "
             "المتوقعة: %s، القيمة الفعلية: %s."},
            {"question_continue", WHOLE, "هل تريد المتابعة؟"},
            {"wizard_legend_q_quit", WHOLE, "(Q)  إلغاء التثبيت"},
            {"status_not_locked", WHOLE, "Vexon Installer ليس قيد التشغيل."},
        });
}

TEST(ArabicCatalogueTest, WritingConventions) {
    translation::expectFragments("ar",
                                 {
                                     // the program's name on stopping, the platform in the notices
                                     {"stop_already_stopped", "مثبت منصة Vexon"},
                                     {"stop_sent", "مثبت منصة Vexon"},
                                     {"usage_opt_stop_terminate", "مثبت منصة Vexon"},
                                     {"usage_commands", "منصة Vexon"},
                                     {"os_win2003_not_supported", "منصة Vexon"},
                                     {"os_win2008r2_not_supported_product_installed", "منصة Vexon"},
                                     {"usage_header", "مثبت Vexon"},
                                     // "and" joined to what follows, also to a placeholder
                                     {"err_misheaders", "%s و%s"},
                                     {"err_pkg_clash", "\"%s\" و\"%s\""},
                                     // ASCII digits
                                     {"err_bad_match_arg", "السطر 31"},
                                     {"web_progress_inactivity", "30 دقيقة"},
                                     // argument names stay English
                                     {"usage_download", "<URL or absolute path>"},
                                     {"usage_download", "<dir>"},
                                     // entities with the English words inside
                                     {"err_lock_get", "<file name>"},
                                     {"err_no_debpartver", "<line number>"},
                                     // prefixes
                                     {"err_rc_param", "تحذير: "},
                                     {"warn_deprecated_option", "تحذير: "},
                                     {"err_no_librpm", "خطأ: "},
                                     {"install_again", "ملاحظة: "},
                                     {"web_progress_inactivity", "ملاحظة: "},
                                     {"web_downgrade_warning_for_vexon_10_line1", "مهم: "},
                                     // apt-get failed with the following message
                                     {"err_installation_stopped_apt_error", "apt-get"},
                                 });
}

TEST(ArabicCatalogueTest, OnlyArabicPunctuationAndNoDirectionMarks) {
    // Arabic comma and question mark; no Arabic semicolon, Arabic-Indic digits,
    // direction marks or tatweel.
    const std::vector<std::string> banned = {
        "؛",      "٠",      "١",      "٢",      "٣",      "٤",      "٥",      "٦",      "٧",
        "٨",      "٩",      "ـ",      "\u200e", "\u200f", "\u202a", "\u202b", "\u202c", "\u202d",
        "\u202e", "\u2066", "\u2067", "\u2068", "\u2069", "\u00a0", "\t",     "\r"};
    for (const auto& entry : ownTexts(arabic()))
        for (const std::string& b : banned)
            EXPECT_EQ(std::string::npos, entry.second.find(b)) << entry.first;
}

TEST(ArabicCatalogueTest, CommandHelpFormatsWithSampleValues) {
    translation::expectCommandHelpExamples("ar");
    const MessageMap own = ownTexts(arabic());
    // The command name and its words stay English in the usage lines.
    EXPECT_EQ(0u, own.at("usage_commands").find("الاستخدام: installer COMMAND [OPTIONS]\n"));
    EXPECT_EQ("الاستخدام: installer ", own.at("usage_cmd_prefix"));
}

TEST(ArabicCatalogueTest, EdgeCasesUnderArabic) {
    Messages::setLocale("ar");
    Messages messages;
    ASSERT_EQ("ar.UTF-8", messages.getLocale());
    const MessageMap english = ownTexts("en_US");
    // English-only keys show English; the empty sentence stays empty.
    for (const char* key : {"web_connection_error", "web_logo"})
        EXPECT_EQ(english.at(key), messages.get(key)) << key;
    for (const char* key :
         {"os_win2012_not_supported_product_installed", "email_notification_subject_ok"})
        EXPECT_NE(english.at(key), messages.get(key)) << key;
    EXPECT_EQ("", messages.get("error_rep_none"));
    // The values fill the placeholders in the stored (logical) order.
    EXPECT_EQ("تم تحديد 3 من 10 من المكونات",
              (boost::format(messages.get("components_page_num_selected")) % 3 % 10).str());
    // The legend shows the letter the wizard reads.
    EXPECT_EQ(0u, messages.get("wizard_legend_q_quit").find("(Q)"));
    EXPECT_NE(std::string::npos, messages.get("yesno_retry").find("Y"));
    EXPECT_NE(std::string::npos, messages.get("yesno_retry").find("N"));
    // Stored in logical order: the Latin program name comes first.
    EXPECT_EQ(0u, messages.get("status_not_locked").find("Vexon Installer "));
    Messages::setLocale("en_US");
}

}  // namespace
