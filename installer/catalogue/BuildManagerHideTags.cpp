// The mask of a catalogue's "hide_tags" text: the OR of its control words, unknown ones
// logged and ignored.
#include <cstring>
#include <utility>

#include "common/base/Log.h"
#include "installer/catalogue/BuildManager.h"

namespace {

const std::pair<const char*, int> kHideWords[] = {
    {"none", BuildManager::HIDE_NONE},
    {"cli", BuildManager::HIDE_CLI},
    {"web", BuildManager::HIDE_WEB},
    {"interactive", BuildManager::HIDE_INTERACTIVE},
    {"query", BuildManager::HIDE_QUERY},
    {"other", BuildManager::HIDE_OTHER},
    {"all", BuildManager::HIDE_ALL},
    {"filtered", BuildManager::HIDE_FILTERED},
    {"nonfiltered", BuildManager::HIDE_NONFILTERED},
    {"autoassigned", BuildManager::HIDE_AUTOASSIGNED},
    {"inanycase", BuildManager::HIDE_INANYCASE},
};

int addWord(const std::string& word) {
    for (const auto& known : kHideWords) {
        if (word == known.first) {
            Log{Log::DEBUG} << "Added control word '" << word << "' to display tag hide policy";
            return known.second;
        }
    }
    Log{Log::INFO} << "Unrecognized control word '" << word
                   << "' in display tag hide policy (hide_tags attribute)";
    return 0;
}

}  // namespace

int BuildManager::parseHideTags(const std::string& text) {
    if (text.empty()) return 0;
    int mask = 0;
    std::string::size_type start = 0;
    for (;;) {
        // Every separator ends a word: "cli, web" holds an empty word.
        const std::string::size_type end = text.find_first_of(", ", start);
        mask |= addWord(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return mask;
}
