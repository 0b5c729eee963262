#pragma once

// What a language's help keeps of the English help: the option names and
// legend letters the program reads, what the help pages describe, and the
// command help filled with the example values.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "tests/messages/TranslationRules.h"
#include "tests/support/MessageLanguages.h"

namespace translation {

/// The option names an English text shows ("-f", "--source"), once for each
/// text: every language is checked against the same English texts.
inline const std::vector<std::string>& englishOptionNames(const std::string& original) {
    static const std::regex option(R"((^|[^\w-])(--?[a-z][a-z0-9-]*))");
    static std::mutex lock;
    static std::map<std::string, std::vector<std::string>> known;
    const std::lock_guard<std::mutex> guard(lock);
    auto found = known.find(original);
    if (found == known.end()) {
        std::vector<std::string> names;
        for (std::sregex_iterator it(original.begin(), original.end(), option), end; it != end;
             ++it)
            names.push_back((*it)[2].str());
        found = known.emplace(original, names).first;
    }
    return found->second;
}

/// Every option name of an English text stands in the translation, and each
/// legend line begins with the action letter of the English one.
inline void expectOptionNamesAndLegendLetters(const std::string& code) {
    const MessageMap english_texts = ownTexts("en_US");
    for (const auto& entry : ownTexts(code)) {
        const std::string& original = english_texts.at(entry.first);
        for (const std::string& name : englishOptionNames(original))
            EXPECT_NE(std::string::npos, entry.second.find(name))
                << code << " " << entry.first << " lacks " << name;
        if (entry.first.rfind("wizard_legend_", 0) == 0 && original[0] == '(') {
            EXPECT_EQ(original.substr(0, 3), entry.second.substr(0, 3))
                << code << " " << entry.first;
        }
    }
}

/// The help pages of the language describe what the English pages describe:
/// every deprecated option as accepted and ignored, no patch reinstallation
/// on upgrade, no mirroring among the obsolete options, the listing of
/// upgradable components, only examples that the command interface accepts
/// and no installation example that English lacks.
inline void expectHelpContentLikeEnglish(const std::string& code) {
    const MessageMap texts = ownTexts(code);
    for (const char* option :
         {"--source-type", "--no-space-check", "--add-source", "--show-additional-source-types",
          "--show-additional-sources", "--allow-kernel-install", "--install-system-only",
          "--disable-major-updates", "--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(std::string::npos, texts.at("usage_deprecated").find(option))
            << code << " usage_deprecated lacks " << option;
    EXPECT_EQ(std::string::npos, texts.at("usage_upgrade").find("--reinstall-patch"))
        << code << " usage_upgrade offers --reinstall-patch";
    EXPECT_EQ(std::string::npos, texts.at("usage_obsolete").find("--mirror-os"))
        << code << " usage_obsolete lists --mirror-os";
    EXPECT_NE(std::string::npos, texts.at("usage_list").find("--show-upgradable-components"))
        << code << " usage_list lacks --show-upgradable-components";
    EXPECT_NE(std::string::npos, texts.at("usage_cmd_list_tail").find("list %1% %2% --components"))
        << code << " usage_cmd_list_tail lacks the components example";
    EXPECT_EQ(std::string::npos, texts.at("usage_cmd_update_tail").find("--repatch"))
        << code << " usage_cmd_update_tail shows --repatch";
    EXPECT_EQ(std::string::npos, texts.at("usage_install").find("Recommended"))
        << code << " usage_install shows an example that English lacks";
}

/// The help-options page closes with one line break, as in English.
inline void expectHelpOptionsPageClosedAsEnglish(const std::string& code) {
    const std::string end = ownTexts(code).at("usage_end");
    EXPECT_EQ(1, std::count(end.begin(), end.end(), '\n')) << code << " usage_end: " << end;
}

/// Each command's help, its usage line and the texts joined as the console
/// joins them, formats with the example values and shows no directive.
inline void expectEveryCommandHelpFormats(const std::string& code) {
    const MessageMap texts = expectedTexts(messageLanguage(code));
    for (const CommandHelp& help : commandHelps()) {
        const std::string joined =
            texts.at("usage_cmd_prefix") + help.command + "\n" + joinCommandHelp(help, texts);
        boost::format format(joined);
        format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        std::string shown;
        EXPECT_NO_THROW(shown =
                            (format % kSampleProductId % kSampleVersion % kSampleReleaseId).str())
            << code << " " << help.command;
        EXPECT_EQ(std::string::npos, shown.find('%'))
            << code << " " << help.command << ": " << shown;
    }
}

/// The command help, filled with a product ID, a version and a release ID,
/// shows the example lines (indented by four blanks) and values of the
/// English help.
inline void expectCommandHelpExamples(const std::string& code) {
    struct HelpCase {
        const char* key;
        std::vector<const char*> pieces;
    };
    const HelpCase cases[] = {
        {"usage_cmd_list_tail",
         {"    list vexon\n", "    list vexon all\n", "    list vexon testing\n",
          "    list vexon 12.5.30 --components\n", "    list VEXON_12_5_30 --presets\n"}},
        {"usage_cmd_install_tail",
         {"    install\n", "    install testing\n", "    install vexon 12.5.30\n",
          "    install VEXON_12_5_30 --preset Full --without java horde\n"}},
        {"usage_cmd_upgrade_tail",
         {"    upgrade vexon 12.5.30\n", "    upgrade VEXON_12_5_30\n",
          "    upgrade vexon stable\n"}},
        {"usage_cmd_update_tail",
         {"    update\n", "    update vexon\n", "'vexon'", "    update --panel-only\n"}},
        {"usage_selector", {"'vexon'", "'12.5.30'", "'VEXON_12_5_30'", "'stable'", "'all'"}},
        {"usage_product", {"'vexon'"}},
    };
    const MessageMap own = ownTexts(code);
    for (const HelpCase& c : cases) {
        boost::format format(own.at(c.key));
        format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        const std::string text = (format % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
        for (const char* piece : c.pieces)
            EXPECT_NE(std::string::npos, text.find(piece))
                << code << " " << c.key << " lacks " << piece;
    }
}

}  // namespace translation
