#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "messages/MessageMap.h"

/// Access to the process-wide message catalogue.
///
/// Every text shown to an operator is looked up by key ("err_not_root") in
/// the catalogue of the current language. English is always loaded; a
/// language that lacks a key shows its English text; a key that no set holds
/// yields key + "_(non_localized)" and one warning per catalogue.
///
/// Instances hold no state. The catalogue is built on first use from the
/// environment's message locale (LC_ALL, then LC_MESSAGES, then LANG) or by
/// setLocale().
///
/// Threads: lookups and language switches may run on different threads. A
/// reference returned by get() stays valid for the life of the process: a
/// switch retires the old catalogue but never frees it (at most one is kept
/// per locale name, and a switch back reuses it, warning again about the
/// missing keys it is asked for, as a new catalogue would).
class Messages {
  public:
    typedef MessageMap map_t;
    typedef std::vector<std::pair<std::string, std::string>> languages_t;

    /// One catalogue: texts by key and the locale name it was built for.
    struct messages_rep {
        /// Fills the English texts, then those of the language that the name
        /// selects. An unsupported name logs two warnings and gives English
        /// with the name "en_US"; an Arabic name "ar_XX.UTF-8" gives "ar".
        explicit messages_rep(const std::string& locale_name);
        /// The text of key. A missing key stores and returns key +
        /// "_(non_localized)", with one warning per catalogue. key must not be
        /// null.
        const std::string& getMessage(const char* key);

        map_t texts;
        std::string locale;
        /// Written right to left (Hebrew, Arabic): the language's console
        /// and error texts hold their commands, options and addresses in
        /// directional isolates (common/base/BidiIsolation.h).
        bool right_to_left = false;
        /// Missing keys already warned about since the catalogue was last made
        /// current; guarded by the catalogue lock.
        std::set<std::string> warned;
    };

    /// The text of key in the current language.
    const std::string& get(const char* key) const;
    const std::string& get(const std::string& key) const { return get(key.c_str()); }
    /// The name the current catalogue was built for ("de_DE.UTF-8", "C", "ar",
    /// "en_US" after an unsupported name).
    const std::string& getLocale() const;
    /// Whether the current language is written right to left: values
    /// filled into its texts are isolated too (format_message).
    bool rightToLeft() const;
    /// Switches the language ("de_DE", "pt-BR", "fr_FR.UTF-8") and exports
    /// LC_ALL and LANG for child processes.
    static void setLocale(const std::string& name);
    /// The 32 languages offered to the operator: (code, display name).
    static languages_t getSupportedLanguages();

  private:
    /// Builds the catalogue of the environment's message locale: the name
    /// that LC_ALL, LC_MESSAGES or LANG gives, the first one set, whatever the
    /// other categories say. When the system cannot create the environment's
    /// locale (any category) the catalogue is English, with LC_ALL and LANG
    /// set to "C" for child processes.
    static messages_rep* createCatalogue();
};
