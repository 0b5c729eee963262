// The message sets of every language: their keys, the placeholders of each
// text, and what the catalogue shows for each language. The translations
// are checked as they are filled in; an empty translated set means "not
// translated yet" and shows English.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "tests/support/MessageLanguages.h"

namespace {

typedef void (*Fill)(MessageMap&);

struct MessageSet {
    const char* name;
    Fill MessageLanguage::*fill;
    std::size_t english_keys;
    std::set<std::string> english_only;
};

const std::vector<MessageSet>& messageSets() {
    static const std::vector<MessageSet> sets = {
        {"error", &MessageLanguage::error, 222, {}},
        {"console",
         &MessageLanguage::console,
         261,
         {"usage_opt_list_sources", "releases_install_latest_update",
          "releases_add_remove_components", "os_win_workstation_not_supported",
          "os_win2012_not_supported_product_installed",
          "os_win2012_not_supported_product_not_installed",
          "os_win2012r2_not_supported_product_installed",
          "os_win2012r2_not_supported_product_not_installed", "old_format_api_ext_catalog_feed",
          "email_notification_subject_ok", "email_notification_subject_err",
          "email_notification_body_ok", "email_notification_body_err"}},
        {"web",
         &MessageLanguage::web,
         155,
         {"web_connection_error",
          "web_connection_error_reload_link",
          "web_proxy_connection_error",
          "web_proxy_connection_error_open_installer_link",
          "web_proxy_connection_installer_logs_article_link",
          "web_visit_vexon_website",
          "web_copyright_label",
          "web_terms_conditions_label",
          "web_cancel_upgrade_label",
          "web_back_label",
          "web_continue_installation_label",
          "web_cancel_installation_label",
          "web_logo",
          "web_operations_log_label",
          "web_connection_error_reload_label",
          "web_proxy_connection_error_open_installer_label",
          "web_proxy_connection_installer_logs_article_label",
          "web_error_log_label",
          "web_error_log_link",
          "web_installation_errors_notice",
          "web_installation_output_label",
          "web_continue_to_summary",
          "web_component_dependencies_warning",
          "web_products_install_list",
          "web_products_install_upgrade_list",
          "web_installation_summary"}},
    };
    return sets;
}

MessageMap filled(const MessageLanguage& language, const MessageSet& set) {
    MessageMap texts;
    (language.*set.fill)(texts);
    return texts;
}

std::set<std::string> keysOf(const MessageMap& texts) {
    std::set<std::string> keys;
    for (const auto& entry : texts) keys.insert(entry.first);
    return keys;
}

/// The members of a that b lacks, separated by blanks.
std::string listDifference(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string list;
    for (const std::string& key : a)
        if (!b.count(key)) list += (list.empty() ? "" : " ") + key;
    return list;
}

/// The placeholders of a text in order ("%s", "%1%".."%3%", "#{name}"), and
/// "stray %" for a percent sign outside them.
std::vector<std::string> placeholders(const std::string& text) {
    static const std::regex pattern(R"(%s|%[123]%|#\{[a-z]+\}|%)");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back(it->str() == "%" ? "stray %" : it->str());
    return found;
}

/// Fills the text the way its callers do: one argument per "%s", or the
/// product ID, version and release ID of the command help (which may leave
/// some of them unused). Empty when it formats; the reason otherwise.
std::string formatFailure(const std::string& text) {
    const std::vector<std::string> found = placeholders(text);
    try {
        boost::format format(text);
        if (text.find("%1%") != std::string::npos || text.find("%2%") != std::string::npos ||
            text.find("%3%") != std::string::npos) {
            format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
            format % "vexon" % "12.5.30" % "VEXON_12_5_30";
        } else {
            for (const std::string& p : found)
                if (p == "%s") format % "x";
        }
        (void)format.str();
        return std::string();
    } catch (const boost::io::format_error& e) {
        return e.what();
    }
}

bool validUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        if (c < 0x80)
            extra = 0;
        else if ((c & 0xE0) == 0xC0)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0)
            extra = 3;
        else
            return false;
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

/// Checks every text of one set of one language against English.
void expectTextsKeepPlaceholders(const std::string& where, const MessageMap& texts,
                                 const MessageMap& english) {
    for (const auto& entry : texts) {
        const std::string& key = entry.first;
        const std::string& text = entry.second;
        auto original = english.find(key);
        if (original == english.end()) continue;  // reported by the key check
        EXPECT_EQ(placeholders(original->second), placeholders(text)) << where << " " << key;
        EXPECT_EQ("", formatFailure(text)) << where << " " << key;
        EXPECT_TRUE(validUtf8(text)) << where << " " << key;
    }
}

TEST(CatalogueTest, EnglishSetsHaveTheirKeysOnceAndFormat) {
    const MessageLanguage& english = messageLanguages().front();
    std::set<std::string> all;
    for (const MessageSet& set : messageSets()) {
        const MessageMap texts = filled(english, set);
        EXPECT_EQ(set.english_keys, texts.size()) << set.name;
        for (const auto& entry : texts) {
            EXPECT_TRUE(all.insert(entry.first).second) << entry.first << " is in two sets";
            for (const std::string& p : placeholders(entry.second))
                EXPECT_NE("stray %", p) << entry.first;
        }
        for (const std::string& key : set.english_only) EXPECT_EQ(1u, texts.count(key)) << key;
        expectTextsKeepPlaceholders(std::string("en_US ") + set.name, texts, texts);
    }
    EXPECT_EQ(638u, all.size());
    for (const auto& entry : filled(english, messageSets()[0]))
        EXPECT_TRUE(entry.first.rfind("err_", 0) == 0 || entry.first.rfind("param_", 0) == 0)
            << entry.first;
    for (const auto& entry : filled(english, messageSets()[2]))
        EXPECT_EQ(0u, entry.first.rfind("web_", 0)) << entry.first;
}

TEST(CatalogueTest, TranslatedSetsHaveTheirKeysAndKeepThePlaceholders) {
    const MessageLanguage& english = messageLanguages().front();
    for (const MessageSet& set : messageSets()) {
        const MessageMap english_texts = filled(english, set);
        std::set<std::string> expected_keys;
        for (const auto& entry : english_texts)
            if (!set.english_only.count(entry.first)) expected_keys.insert(entry.first);
        for (const MessageLanguage& language : messageLanguages()) {
            if (&language == &english) continue;
            const MessageMap texts = filled(language, set);
            if (texts.empty()) continue;  // not translated yet
            const std::string where = std::string(language.code) + " " + set.name;
            const std::set<std::string> keys = keysOf(texts);
            EXPECT_EQ("", listDifference(expected_keys, keys)) << where << " lacks keys";
            EXPECT_EQ("", listDifference(keys, expected_keys)) << where << " has keys it must not";
            expectTextsKeepPlaceholders(where, texts, english_texts);
        }
    }
}

TEST(CatalogueTest, EveryLanguageShowsItsTextsOverEnglish) {
    const std::set<std::string> english_keys = keysOf(expectedTexts(messageLanguages().front()));
    for (const MessageLanguage& language : messageLanguages()) {
        Messages::setLocale(language.code);
        EXPECT_EQ(std::string(language.code) + ".UTF-8", Messages().getLocale());
        const MessageMap expected = expectedTexts(language);
        for (const std::string& key : english_keys)
            EXPECT_EQ(expected.at(key), Messages().get(key)) << language.code << " " << key;
    }
}

struct FormatCase {
    const char* key;
    std::vector<const char*> args;
    const char* expected;
};

TEST(CatalogueTest, EnglishTextsFormatAsTheirCallersExpect) {
    Messages::setLocale("en_US");
    const FormatCase cases[] = {
        {"err_exec_non_zero",
         {"ls /x", "2"},
         "The external command 'ls /x' exited with non-zero status 2."},
        {"err_no_debpartver",
         {},
         "An internal error occurred in DebVersion, line &lt;line number&gt;"},
        {"err_lock_get", {}, "Failed to lock the file &lt;file name&gt; due to system error."},
        {"usage_selector",
         {"vexon", "12.5.30", "VEXON_12_5_30"},
         "Each SELECTOR is one of the following:\n  product ID,       e.g. 'vexon'\n"
         "  release tier,     e.g. 'stable' or 'all' for no tier filter\n"
         "  release version,  e.g. '12.5.30'\n  release ID,       e.g. 'VEXON_12_5_30'\n\n"
         "Use the 'list' command to check which selectors are valid.\n"},
        {"web_releases_no_avail",
         {"Debian 12 x86_64"},
         "There are no products for your operating system<br>( Debian 12 x86_64 ) available<br> "
         "from the selected source.<br><br>You can try <a href=\"preferences.html\">using another "
         "source</a>.<br>"},
        {"web_components_group_hint_selected", {}, "(#{selected} of #{total} selected)"},
        {"web_iup_cancel_confirm", {}, "Product installation was not finished.\\nCancel anyway?"},
        {"download_total_progress", {"1", "3"}, "(1 of 3) "},
        {"download_retry_progress", {"1", "3"}, " (retry 1 of 3)"},
        {"install_remove", {}, "Removing the package "},
        {"webinterface_exit_by_timeout",
         {},
         " Vexon Installer was closed because of a long period of inactivity."},
        {"error_rep_none", {}, ""},
    };
    for (const FormatCase& c : cases) {
        boost::format format(Messages().get(c.key));
        for (const char* arg : c.args) format % arg;
        EXPECT_EQ(c.expected, format.str()) << c.key;
    }
    // "%1%" may be used more than once
    boost::format update(Messages().get("usage_cmd_update_tail"));
    update.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    const std::string text = (update % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
    EXPECT_NE(std::string::npos, text.find("    update vexon\n"));
    EXPECT_NE(std::string::npos, text.find("'vexon' product"));
    // The component lookup joins two texts; the blank between them is the first one's.
    boost::format joined(Messages().get("err_comps_not_found") +
                         Messages().get("err_comps_not_found_use_list"));
    EXPECT_EQ(
        "The following product component(s) were not found: x, y. Use the 'list' command to "
        "check the names of available components.",
        (joined % "x, y").str());
}

TEST(CatalogueTest, ErrorReportSentencesWithEnglishTexts) {
    Messages::setLocale("en_US");
    error internal(3, 1, 1, 3);
    EXPECT_EQ(
        "\nNot all packages were installed.\n"
        "Visit https://support.example.com/vexon/ to search for a solution.",
        internal.report());
    error retry(4, 2, 0, 1);
    retry << "x";
    EXPECT_EQ(
        "x\n\nPlease try to install packages again later.\nPlease resolve this issue and try "
        "to install the packages again.",
        retry.report());
    error unsure(6, 1, 2, 2);
    unsure << "y";
    EXPECT_EQ(
        "y\nWarning! Not all packages were installed.\nPlease check if your system services "
        "are operable.\nPlease resolve this issue and try to install the packages again.\n"
        "Visit https://support.example.com/vexon/ to search for a solution.",
        unsure.report());
}

}  // namespace
