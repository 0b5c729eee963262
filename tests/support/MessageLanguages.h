#pragma once

// The 32 catalogue languages as the tests know them: code, display name and
// the three fill functions, reached directly (not through Messages), so that
// the tests can build the texts a catalogue must show.

#include <stdexcept>
#include <string>
#include <vector>

#include "common/base/BidiIsolation.h"
#include "common/base/Messages.h"
#include "messages/MessageSets.h"

struct MessageLanguage {
    const char* code;
    const char* display_name;
    void (*console)(MessageMap&);
    void (*web)(MessageMap&);
    void (*error)(MessageMap&);
};

#define TEST_LANGUAGE(code, name)                                            \
    {                                                                        \
#code, name, fill_console_messages_##code, fill_web_messages_##code, \
            fill_error_messages_##code                                       \
    }

inline const std::vector<MessageLanguage>& messageLanguages() {
    static const std::vector<MessageLanguage> languages = {
        TEST_LANGUAGE(en_US, "English"),
        TEST_LANGUAGE(ar, "Arabic"),
        TEST_LANGUAGE(ca_ES, "Catalan"),
        TEST_LANGUAGE(cs_CZ, "Czech"),
        TEST_LANGUAGE(da_DK, "Danish"),
        TEST_LANGUAGE(de_DE, "German"),
        TEST_LANGUAGE(el_GR, "Greek"),
        TEST_LANGUAGE(es_ES, "Spanish"),
        TEST_LANGUAGE(fi_FI, "Finnish"),
        TEST_LANGUAGE(fr_FR, "French"),
        TEST_LANGUAGE(he_IL, "Hebrew"),
        TEST_LANGUAGE(hu_HU, "Hungarian"),
        TEST_LANGUAGE(id_ID, "Indonesian"),
        TEST_LANGUAGE(it_IT, "Italian"),
        TEST_LANGUAGE(ja_JP, "Japanese"),
        TEST_LANGUAGE(ko_KR, "Korean"),
        TEST_LANGUAGE(ms_MY, "Malay"),
        TEST_LANGUAGE(nb_NO, "Norweigian"),
        TEST_LANGUAGE(nl_NL, "Dutch"),
        TEST_LANGUAGE(pl_PL, "Polish"),
        TEST_LANGUAGE(pt_BR, "Brazilian Portuguese"),
        TEST_LANGUAGE(pt_PT, "Portuguese"),
        TEST_LANGUAGE(ro_RO, "Romanian"),
        TEST_LANGUAGE(ru_RU, "Russian"),
        TEST_LANGUAGE(sv_SE, "Swedish"),
        TEST_LANGUAGE(th_TH, "Thai"),
        TEST_LANGUAGE(tl_PH, "Filipino"),
        TEST_LANGUAGE(tr_TR, "Turkish"),
        TEST_LANGUAGE(uk_UA, "Ukrainian"),
        TEST_LANGUAGE(vi_VN, "Vietnamese"),
        TEST_LANGUAGE(zh_CN, "Chinese (Simplified)"),
        TEST_LANGUAGE(zh_TW, "Chinese (Traditional)"),
    };
    return languages;
}

#undef TEST_LANGUAGE

inline const MessageLanguage& messageLanguage(const std::string& code) {
    for (const MessageLanguage& language : messageLanguages())
        if (code == language.code) return language;
    throw std::invalid_argument("no test language " + code);
}

/// The codes of the 31 translated languages, in the catalogue's order.
/// The texts of one language's own units (console, web, error), without
/// English under them.
inline MessageMap ownTexts(const MessageLanguage& language) {
    MessageMap texts;
    language.console(texts);
    language.web(texts);
    language.error(texts);
    return texts;
}

inline MessageMap ownTexts(const std::string& code) { return ownTexts(messageLanguage(code)); }

inline std::vector<std::string> translatedLanguageCodes() {
    std::vector<std::string> codes;
    for (const MessageLanguage& language : messageLanguages())
        if (&language != &messageLanguages().front()) codes.push_back(language.code);
    return codes;
}

/// Whether the language is written right to left (Hebrew, Arabic).
inline bool rightToLeftLanguage(const MessageLanguage& language) {
    return std::string(language.code) == "he_IL" || std::string(language.code) == "ar";
}

/// The texts of a catalogue of language as written: English, then the
/// language's own texts over them, filled in the catalogue's order
/// (console, web, error).
inline MessageMap expectedTexts(const MessageLanguage& language) {
    MessageMap texts;
    for (const MessageLanguage* l : {&messageLanguages().front(), &language}) {
        l->console(texts);
        l->web(texts);
        l->error(texts);
    }
    return texts;
}

/// The texts a catalogue of language shows: expectedTexts, but a
/// right-to-left language shows its own console and error texts with their
/// left-to-right runs isolated.
inline MessageMap shownTexts(const MessageLanguage& language) {
    MessageMap texts = expectedTexts(language);
    if (!rightToLeftLanguage(language)) return texts;
    MessageMap own;
    language.console(own);
    language.error(own);
    for (const auto& entry : own) texts[entry.first] = bidi::isolateRuns(entry.second);
    return texts;
}

/// The first key whose text the current catalogue shows otherwise than the
/// catalogue of language would; empty when all agree.
inline std::string firstKeyShownOtherwise(const std::string& language) {
    Messages messages;
    for (const auto& entry : shownTexts(messageLanguage(language)))
        if (messages.get(entry.first) != entry.second) return entry.first;
    return std::string();
}
