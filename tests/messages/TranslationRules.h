#pragma once

// What every translated catalogue unit must keep, as tables: the message sets
// and their key counts, the English-only keys, the keys that stand in page
// scripts or unescaped in pages, the fixed words of each key, how the console
// assembles a command's help, and the per-language departures that a
// language's own rules allow (characters, edges, fixed words). The checker
// (TranslationChecker.h) applies them; a per-language test extends the
// departures with rows of its own (see Expectations).

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "tests/support/MessageLanguages.h"

namespace translation {

enum class MessageSet { ERROR, CONSOLE, WEB };

typedef void (*FillFunction)(MessageMap&);

/// The shape of one message set.
struct SetShape {
    MessageSet set;
    const char* name;  ///< "error", "console", "web"
    FillFunction MessageLanguage::*fill;
    std::size_t english_keys;     ///< keys of the English unit
    std::size_t translated_keys;  ///< keys of every translated unit
};
const std::vector<SetShape>& setShapes();
const SetShape& shapeOf(MessageSet set);

/// The texts that one unit of language fills into an empty map.
MessageMap unitTexts(const MessageLanguage& language, MessageSet set);
/// The English texts of a set.
const MessageMap& englishTexts(MessageSet set);

/// The 39 keys that only the English units hold (13 console, 26 web).
const std::set<std::string>& englishOnlyKeys();
/// The keys of a set that every translated unit holds.
std::set<std::string> translatedKeys(MessageSet set);

/// The 13 web texts that stand inside single-quoted script strings: no
/// apostrophe, no line break, a backslash only in the escape "\n", no "</".
const std::set<std::string>& scriptStringKeys();
/// The four cancel confirmations among them, which also stand in a
/// double-quoted attribute: no '"' and no '&' either.
const std::set<std::string>& cancelConfirmKeys();
/// Error and console texts that a page inserts without escaping: the
/// setting checks ("param_" keys) and the console texts of the examination
/// page and the warnings box. They hold no '<' and no '&'.
bool insertedUnescaped(const std::string& key);

/// A word or phrase that a key's text keeps exactly as in English: what the
/// operator types or the program reads, runs or compares. "a|b" accepts
/// either spelling. The text holds it at least `count` times.
struct FixedWord {
    std::string key;
    std::string word;
    std::size_t count = 1;
};
/// The fixed words that the English texts do not show by their form. Option
/// names, file names, paths, addresses, function calls ("fork()"), the
/// package and group markers, "parameter_name=parameter_value", the action
/// letters of the legends and the example command lines of the command help
/// are found in the English text itself (TranslationChecker.cpp).
const std::vector<FixedWord>& fixedWordTable();

/// The example values of a command's help and how its texts are joined.
extern const char* const kSampleProductId;  ///< "%1%": "vexon"
extern const char* const kSampleVersion;    ///< "%2%": "12.5.30"
extern const char* const kSampleReleaseId;  ///< "%3%": "VEXON_12_5_30"
struct CommandHelp {
    const char* command;
    std::vector<const char*> keys;  ///< first text, "\n\n", then the others joined by "\n"
};
const std::vector<CommandHelp>& commandHelps();
/// The description of one command as the console joins it from catalogue.
std::string joinCommandHelp(const CommandHelp& help, const MessageMap& catalogue);

// ---------------------------------------------------------------------------
// Departures of a language, allowed by its own rules.

/// Characters that a language's rules name (a no-break space, a direction
/// mark, a tab in help texts) and that no other text may hold.
struct CharacterAllowance {
    std::string language;           ///< "cs_CZ"
    MessageSet set;                 ///< the unit
    std::string key_prefix;         ///< "" for every key of the unit, "usage_" ...
    std::vector<char32_t> allowed;  ///< the code points allowed there
};

enum class Side { LEADING, TRAILING };
/// A text whose blanks and line feeds at one edge differ from English,
/// because the language joins a value without a blank (after a full-width
/// colon, before a Korean particle ...). `edge` is the translation's edge.
struct EdgeDeparture {
    std::string language;
    std::string key;
    Side side;
    std::string edge;
};

/// A fixed word that a language's rules let a key's text render otherwise.
struct FixedWordExemption {
    std::string language;
    std::string key;
    std::string word;  ///< as in the table or as found in the English text
};

/// A fixed word that only some languages' rules fix.
struct LanguageFixedWord {
    std::string language;
    FixedWord word;
};

/// Everything beyond the common rules that the checker accepts or demands.
struct Expectations {
    std::vector<CharacterAllowance> characters;
    std::vector<EdgeDeparture> edges;
    std::vector<FixedWordExemption> exemptions;
    std::vector<LanguageFixedWord> fixed_words;
};
/// The departures that the language rules name: the rows of this file and
/// those that the language tests registered.
Expectations defaultExpectations();

/// Departures that are only edges.
Expectations withEdges(std::vector<EdgeDeparture> edges);

/// Adds a language's departures to defaultExpectations(), for every checker
/// made afterwards (the test of all languages included). A language's test
/// file registers its rows once, at static initialisation:
///
///     const translation::RegisterExpectations kKoreanRules([] {
///         translation::Expectations rows;
///         rows.edges.push_back({"ko_KR", "releases_upgrade_request2",
///                               translation::Side::LEADING, ""});
///         return rows;
///     }());
class RegisterExpectations {
  public:
    explicit RegisterExpectations(const Expectations& rows);
};

}  // namespace translation
