// The process-wide message catalogue: texts by key in the current language, English behind
// it, and language switches that never free a catalogue.
#include "common/base/Messages.h"

#include <boost/regex.hpp>
#include <cassert>
#include <cstdlib>
#include <locale>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "common/base/BidiIsolation.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "messages/MessageSets.h"

// Log lines that hold a locale name or a key are streamed as one piece: the
// log writes an empty piece as "~empty", and those may be empty.

namespace {

typedef void (*fill_function)(MessageMap&);

struct Language {
    const char* code;
    const char* display_name;
    fill_function console;
    fill_function web;
    fill_function error;
};

#define LANGUAGE(code, name)                                                 \
    {                                                                        \
#code, name, fill_console_messages_##code, fill_web_messages_##code, \
            fill_error_messages_##code                                       \
    }

const Language languages[] = {
    LANGUAGE(en_US, "English"),
    LANGUAGE(ar, "Arabic"),
    LANGUAGE(ca_ES, "Catalan"),
    LANGUAGE(cs_CZ, "Czech"),
    LANGUAGE(da_DK, "Danish"),
    LANGUAGE(de_DE, "German"),
    LANGUAGE(el_GR, "Greek"),
    LANGUAGE(es_ES, "Spanish"),
    LANGUAGE(fi_FI, "Finnish"),
    LANGUAGE(fr_FR, "French"),
    LANGUAGE(he_IL, "Hebrew"),
    LANGUAGE(hu_HU, "Hungarian"),
    LANGUAGE(id_ID, "Indonesian"),
    LANGUAGE(it_IT, "Italian"),
    LANGUAGE(ja_JP, "Japanese"),
    LANGUAGE(ko_KR, "Korean"),
    LANGUAGE(ms_MY, "Malay"),
    LANGUAGE(nb_NO, "Norweigian"),
    LANGUAGE(nl_NL, "Dutch"),
    LANGUAGE(pl_PL, "Polish"),
    LANGUAGE(pt_BR, "Brazilian Portuguese"),
    LANGUAGE(pt_PT, "Portuguese"),
    LANGUAGE(ro_RO, "Romanian"),
    LANGUAGE(ru_RU, "Russian"),
    LANGUAGE(sv_SE, "Swedish"),
    LANGUAGE(th_TH, "Thai"),
    LANGUAGE(tl_PH, "Filipino"),
    LANGUAGE(tr_TR, "Turkish"),
    LANGUAGE(uk_UA, "Ukrainian"),
    LANGUAGE(vi_VN, "Vietnamese"),
    LANGUAGE(zh_CN, "Chinese (Simplified)"),
    LANGUAGE(zh_TW, "Chinese (Traditional)"),
};

#undef LANGUAGE

const Language& english() { return languages[0]; }
const Language& arabic() { return languages[1]; }

void fill(Messages::map_t& texts, const Language& language) {
    language.console(texts);
    language.web(texts);
    language.error(texts);
}

/// A right-to-left language: its texts, with the left-to-right runs of its
/// console and error texts isolated. The web texts hold markup, whose
/// quoted attribute values must stay as they are; the browser lays out
/// the page by its own direction.
void fillRightToLeft(Messages::map_t& texts, const Language& language) {
    language.web(texts);
    Messages::map_t plain;
    language.console(plain);
    language.error(plain);
    for (const auto& entry : plain) texts[entry.first] = bidi::isolateRuns(entry.second);
}

bool rightToLeftCode(const std::string& code) { return code == "ar" || code == "he_IL"; }

/// The process-wide catalogue. `lock` guards the current pointer, the
/// retired catalogues, the insertion of placeholder texts and the record of
/// warned keys. Texts are never changed or freed once a catalogue is current,
/// so a reference handed out may be read without the lock. Nothing is logged
/// while it is held: the log itself reads the locale name.
struct Catalogue {
    std::mutex lock;
    Messages::messages_rep* current = nullptr;
    std::map<std::string, std::unique_ptr<Messages::messages_rep>> by_name;
};

Catalogue& catalogue() {
    static Catalogue* c = new Catalogue;  // lives until the process ends
    return *c;
}

/// Makes rep current; the caller holds the lock. A catalogue with the same
/// locale name built earlier is reused instead, so that references handed out
/// from it stay valid; it warns again about missing keys, as the new one would.
Messages::messages_rep* makeCurrent(Catalogue& c, std::unique_ptr<Messages::messages_rep> rep) {
    auto found = c.by_name.find(rep->locale);
    if (found == c.by_name.end()) {
        found = c.by_name.emplace(rep->locale, std::move(rep)).first;
    } else {
        found->second->warned.clear();
    }
    c.current = found->second.get();
    // The masking of secrets leaves the words of the catalogue's texts.
    std::vector<std::string> texts;
    for (const auto& text : c.current->texts) texts.push_back(text.second);
    set_own_texts(std::move(texts));
    return c.current;
}

/// Makes rep current (a language switch).
void install(std::unique_ptr<Messages::messages_rep> rep) {
    Catalogue& c = catalogue();
    std::lock_guard<std::mutex> guard(c.lock);
    makeCurrent(c, std::move(rep));
}

/// Makes rep current unless a catalogue already is (another thread built one
/// or switched the language meanwhile); returns the current one.
Messages::messages_rep* installFirst(std::unique_ptr<Messages::messages_rep> rep) {
    Catalogue& c = catalogue();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.current ? c.current : makeCurrent(c, std::move(rep));
}

/// The current catalogue, null before the first use.
Messages::messages_rep* currentCatalogue() {
    Catalogue& c = catalogue();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.current;
}

/// The name of the environment's message locale, as the C library resolves
/// the LC_MESSAGES category: LC_ALL, then LC_MESSAGES, then LANG, the first
/// one set and not empty; "C" when none is. The language follows this
/// category alone: a locale that mixes categories (LANG=de_DE.UTF-8 with
/// LC_TIME=en_GB.UTF-8) has a composite name that selects no language.
std::string messagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

/// The environment's message locale name; empty after falling back to "C"
/// because the system cannot create the environment's locale.
std::string environmentLocaleName() {
    const std::string name = messagesLocaleName();
    try {
        (void)std::locale("");  // every category must be usable, not just messages
        Log(Log::INFO) << "Environment locale name is '" + name + "'";
        return name;
    } catch (const std::runtime_error&) {
    }
    Log(Log::INFO) << "Environment locale name is '" + name + "'";
    Log(Log::WARNING) << "Can't create locale object, check your locale settings.\n"
                         "Deckwright will use en_US locale.";
    ::setenv("LC_ALL", "C", 1);
    ::setenv("LANG", "C", 1);
    return std::string();
}

/// The system's own name for a locale made from name; false when the system
/// cannot create that locale.
bool systemLocaleName(const std::string& name, std::string& system_name) {
    try {
        system_name = std::locale(name).name();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

Messages::messages_rep::messages_rep(const std::string& locale_name) : locale(locale_name) {
    fill(texts, english());
    if (locale_name == "C" || locale_name == "POSIX" || locale_name == "en_US" ||
        locale_name == "en_US.UTF-8")
        return;
    for (const Language& language : languages) {
        if (&language == &english()) continue;
        if (locale_name == std::string(language.code) + ".UTF-8") {
            right_to_left = rightToLeftCode(language.code);
            right_to_left ? fillRightToLeft(texts, language) : fill(texts, language);
            return;
        }
    }
    static const boost::regex arabic_pattern("ar_..\\.UTF-8", boost::regex::perl);
    if (boost::regex_match(locale_name, arabic_pattern)) {
        fillRightToLeft(texts, arabic());
        right_to_left = true;
        locale = "ar";
        return;
    }
    Log(Log::WARNING) << "Warning: Locale " + locale_name + " is not supported, used en_US.";
    Log(Log::WARNING)
        << "Supported locales are: ar_*.UTF-8 ca_ES.UTF-8 cs_CZ.UTF-8 da_DK.UTF-8 de_DE.UTF-8 "
           "el_GR.UTF-8 en_US.UTF-8 es_ES.UTF-8 fi_FI.UTF-8 fr_FR.UTF-8 he_IL.UTF-8 hu_HU.UTF-8 "
           "id_ID.UTF-8 it_IT.UTF-8 ja_JP.UTF-8 ko_KR.UTF-8 ms_MY.UTF-8 nb_NO.UTF-8 nl_NL.UTF-8 "
           "pl_PL.UTF-8 pt_BR.UTF-8 pt_PT.UTF-8 ro_RO.UTF-8 ru_RU.UTF-8 sv_SE.UTF-8 th_TH.UTF-8 "
           "tl_PH.UTF-8 tr_TR.UTF-8 uk_UA.UTF-8 vi_VN.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8 ";
    locale = "en_US";
}

const std::string& Messages::messages_rep::getMessage(const char* key) {
    assert(key != NULL);
    static const std::string suffix = "_(non_localized)";
    bool warn = false;
    const std::string* text;
    {
        std::lock_guard<std::mutex> guard(catalogue().lock);
        auto found = texts.find(key);
        if (found == texts.end()) found = texts.emplace(key, key + suffix).first;
        text = &found->second;
        // A placeholder is the key followed by the suffix; no real text ends so.
        const std::size_t key_length = found->first.size();
        if (text->size() == key_length + suffix.size() &&
            text->compare(key_length, suffix.size(), suffix) == 0)
            warn = warned.insert(found->first).second;
    }
    // Logged after the lock is released: the log reads the locale name.
    if (warn) Log(Log::WARNING) << "Warning: unlocalized key " + std::string(key);
    return *text;
}

Messages::messages_rep* Messages::createCatalogue() {
    return installFirst(std::make_unique<messages_rep>(environmentLocaleName()));
}

const std::string& Messages::get(const char* key) const {
    messages_rep* rep = currentCatalogue();
    if (!rep) rep = createCatalogue();
    return rep->getMessage(key);
}

const std::string& Messages::getLocale() const {
    messages_rep* rep = currentCatalogue();
    if (!rep) rep = createCatalogue();
    return rep->locale;
}

bool Messages::rightToLeft() const {
    messages_rep* rep = currentCatalogue();
    if (!rep) rep = createCatalogue();
    return rep->right_to_left;
}

void Messages::setLocale(const std::string& requested) {
    std::string name = requested;
    if (!name.empty() && name.find('.') == std::string::npos) name += ".UTF-8";
    Log(Log::INFO) << "Messages::setLocale: try to create object for locale: " + name;
    if (name.size() > 3 && name[2] == '-') name[2] = '_';
    install(std::make_unique<messages_rep>(name));

    std::string system_name;
    if (systemLocaleName(name, system_name)) {
        Log(Log::DEBUG) << "DEBUG: Messages::setLocale: check locale " + system_name;
    } else {
        Log(Log::DEBUG) << "DEBUG: Messages::setLocale: check locale ";
        Log(Log::INFO) << "Warning: locale name " + name + " is not valid, use 'C' instead";
        name = "C";
    }
    ::setenv("LC_ALL", name.c_str(), 1);
    ::setenv("LANG", name.c_str(), 1);
    Log(Log::DEBUG) << "DEBUG: Messages::setLocale: updated locale in environment to: " + name;
}

Messages::languages_t Messages::getSupportedLanguages() {
    languages_t list;
    for (const Language& language : languages)
        list.emplace_back(language.code, language.display_name);
    return list;
}
