/*
 * Checks translated texts against the English text of the same key and collects what it finds as
 * Failure rows instead of stopping at the first. checkLanguage gathers a language's units, passes
 * each one that holds texts to checkUnit for its key set, and from there each text goes to
 * checkText, which wraps it in a Subject and runs the rule checks one after another. The checks
 * write through one Report into one vector, so failures come out in the order of the checks.
 * checkEnglish sends the English texts down the same path, compared with themselves. The state
 * kept between calls is the cache in wordsByForm, behind a mutex, and some constant patterns.
 */
#include "tests/messages/TranslationChecker.h"

#include <algorithm>
#include <boost/format.hpp>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>

#include "tests/messages/TextScan.h"

namespace translation {

namespace {

/// One text under check, with the English text of its key.
struct Subject {
    // The members are references, except the set, so a Subject must not outlive the call of
    // checkText that builds it: the texts belong to the caller and to the English map, the
    // expectations to the checker.
    const std::string& language;
    MessageSet set;
    const std::string& key;
    const std::string& text;
    const std::string& english;
    const Expectations& expectations;
};

// Adds the language and key of the subject to each failure, so that a check states only the rule
// and the detail. It holds references to both the subject and the list, and the list must outlive
// it.
class Report {
  public:
    Report(const Subject& subject, std::vector<Failure>& out) : subject_(subject), out_(out) {}
    // Const although it appends: the vector is reached through a reference, so the Report itself
    // does not change. That lets the checks take it by const reference.
    void fail(Rule rule, const std::string& detail) const {
        out_.push_back({subject_.language, subject_.key, rule, detail});
    }

  private:
    const Subject& subject_;
    std::vector<Failure>& out_;
};

// Goes through visible so that a line feed in a text shows as an escape and a failure stays on one
// line.
std::string quoted(const std::string& text) { return "'" + visible(text) + "'"; }

// An empty list reads "none", so a message says "directives none, English %s" and not a blank that
// is easily missed.
std::string joined(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

// A text shorter than the prefix compares unequal and gives false, without an exception. An empty
// prefix matches every text, which lets a character allowance with an empty key_prefix cover a
// whole set.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// ---------------------------------------------------------------------------
// Placeholders and formatting

void checkPlaceholders(const Subject& s, const Report& report) {
    // Directives and fields follow different rules. Directives are compared as lists, so their
    // order and number count: "%2% %1%" for "%1% %2%" fails even though the library would format
    // it.
    const Placeholders text = scanPlaceholders(s.text);
    const Placeholders english = scanPlaceholders(s.english);
    if (text.directives != english.directives)
        report.fail(Rule::PLACEHOLDERS, "directives " + joined(text.directives) + ", English " +
                                            joined(english.directives));
    for (std::size_t offset : text.strays)
        report.fail(Rule::PLACEHOLDERS,
                    "'%' outside a directive at byte " + std::to_string(offset));
    // As sets, the fields may move within the sentence and may be repeated; what matters is that
    // the same names occur on both sides. The two loops below report the surplus and the missing
    // ones separately.
    const std::set<std::string> fields(text.fields.begin(), text.fields.end());
    const std::set<std::string> english_fields(english.fields.begin(), english.fields.end());
    for (const std::string& field : fields)
        if (!english_fields.count(field))
            report.fail(Rule::PLACEHOLDERS, "field " + field + " that the English text lacks");
    for (const std::string& field : english_fields)
        if (!fields.count(field)) report.fail(Rule::PLACEHOLDERS, "lacks the field " + field);
}

/// Formats text the way its callers do with the English text's values:
/// one value per "%s", or the three example values of the command help with
/// surplus values allowed. Empty when it formats, the library's complaint
/// otherwise.
std::string formatFailure(const std::string& text, const std::string& english) {
    // The English text decides how many values are given, as the callers know nothing of the
    // translation. English "%s" with a translation "%s %s" gets one value and fails in str();
    // English "%s %s" with a translation "%s" fails when the second value is fed.
    const std::vector<std::string> directives = scanPlaceholders(english).directives;
    // One directive other than "%s" is enough to treat the whole text as numbered.
    bool numbered = false;
    for (const std::string& d : directives) numbered = numbered || d != "%s";
    try {
        // The constructor parses the text and throws on a malformed directive, so it has to be
        // inside the try block.
        boost::format format(text);
        if (numbered) {
            // Clears just the bit for surplus arguments. Three values are always fed here, and a
            // text that uses only "%1%" would otherwise throw at the second; too few values still
            // throw.
            format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
            format % kSampleProductId % kSampleVersion % kSampleReleaseId;
        } else {
            for (std::size_t i = 0; i < directives.size(); ++i)
                format % ("value" + std::to_string(i));
        }
        (void)format.str();
        return std::string();
    } catch (const std::exception& e) {
        // Copied into the returned string while the exception still exists.
        return e.what();
    }
}

void checkFormat(const Subject& s, const Report& report) {
    const std::string failure = formatFailure(s.text, s.english);
    if (!failure.empty()) report.fail(Rule::FORMAT, failure);
}

// ---------------------------------------------------------------------------
// Fixed words

bool exempt(const Subject& s, const std::string& word) {
    // An exemption holds for one word in one key of one language; all three must match exactly.
    for (const FixedWordExemption& e : s.expectations.exemptions)
        if (e.language == s.language && e.key == s.key && e.word == word) return true;
    return false;
}

// Only a shortage is a failure: with need 2, a count of 1 is reported and a count of 3 passes. A
// need of 0 never fails, and the exemptions are searched only once the count falls short.
void expectCount(const Subject& s, const Report& report, const std::string& word, std::size_t have,
                 std::size_t need) {
    if (have < need && !exempt(s, word))
        report.fail(Rule::FIXED_WORDS, quoted(word) + " " + std::to_string(have) +
                                           " time(s), needs " + std::to_string(need));
}

// Adds one capture group of each match to the set. The group is chosen by the caller because some
// patterns must consume the character before the word to test it, and that character is not part
// of the word.
void addMatches(std::set<std::string>& out, const std::string& text, const std::regex& pattern,
                int group) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        std::string match = (*it)[group].str();
        // A path or address at the end of a sentence takes the full stop with it, since the
        // patterns allow dots: "/var/log." becomes "/var/log". Left on, it would demand the same
        // punctuation of every language.
        while (!match.empty() && std::string(".,;:").find(match.back()) != std::string::npos)
            match.pop_back();
        // The set drops repeats; how often a word is needed is counted later with countWord.
        out.insert(match);
    }
}

/// The fixed words that the English text shows by their form: addresses,
/// absolute paths, file names (not an argument name such as "<file.pem>"),
/// function calls, the markers that the program prints and the line form of
/// the configuration file.
std::set<std::string> findWordsByForm(const std::string& english) {
    static const std::regex url(R"((https?://[^\s'"<>()]+))");
    // This regex grammar has no lookbehind, so group 1 takes the start of the text or one
    // character that cannot belong to a longer word, and group 2 is the path. The slashes in
    // "and/or" or after the colon of a web address are thus not read as paths.
    static const std::regex path(R"((^|[^A-Za-z0-9_.:/-])(/[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*/?))");
    // A "/" before the name rules it out here, so the file at the end of an absolute path is
    // covered by the path pattern alone. The lookahead refuses a longer suffix, such as
    // "page.htmlx".
    static const std::regex file(
        R"((^|[^A-Za-z0-9_./<-])([A-Za-z0-9_-]*\.(inf3|pem|html|gz|cpp|lock))(?![A-Za-z0-9]))");
    static const std::regex call(R"(([A-Za-z_][A-Za-z0-9_]*\(\)))");
    std::set<std::string> words;
    addMatches(words, english, url, 1);
    addMatches(words, english, path, 2);
    addMatches(words, english, file, 2);
    addMatches(words, english, call, 1);
    for (const char* marker : {"[I]", "[U]", "[R]", "<+>", "parameter_name=parameter_value"})
        if (english.find(marker) != std::string::npos) words.insert(marker);
    return words;
}

/// findWordsByForm, once for each English text: every language is checked
/// against the same texts, and the four searches of each were most of a
/// check of a language.
const std::set<std::string>& wordsByForm(const std::string& english) {
    // Guards the map below against tests that check languages on several threads. It is held
    // during the search as well, so one text is never searched twice.
    static std::mutex lock;
    static std::map<std::string, std::set<std::string>> known;
    const std::lock_guard<std::mutex> guard(lock);
    auto found = known.find(english);
    if (found == known.end()) found = known.emplace(english, findWordsByForm(english)).first;
    // The reference is used after the lock is released. That holds because a std::map does not
    // move its elements on insertion and nothing here erases or changes one; a container that
    // relocates its elements would break it.
    return found->second;
}

// Works in both directions: each English option must occur at least as often as in English, and no
// option may occur that the English text does not name. Naming a known option more often is
// allowed.
void checkOptionNames(const Subject& s, const Report& report) {
    std::map<std::string, std::size_t> have, need;
    for (const std::string& name : optionNames(s.text)) ++have[name];
    for (const std::string& name : optionNames(s.english)) ++need[name];
    // Indexing have adds an entry of 0 for an option that is missing. The loop after this one
    // walks have, but skips these entries because they are in need.
    for (const auto& option : need)
        expectCount(s, report, option.first, have[option.first], option.second);
    for (const auto& option : have)
        if (!need.count(option.first) && !exempt(s, option.first))
            report.fail(Rule::FIXED_WORDS,
                        "option " + quoted(option.first) + " that the English text does not name");
}

/// The action letter that a legend line begins with: "(F)".
void checkLegendLetter(const Subject& s, const Report& report) {
    // The letter is taken from the English text and must open the translation unchanged, without a
    // blank before it. An English legend line without such a letter sets no demand.
    static const std::regex letter(R"(^\([A-Z]\))");
    std::smatch match;
    if (!startsWith(s.key, "wizard_legend_") || !std::regex_search(s.english, match, letter))
        return;
    if (!startsWith(s.text, match.str()) && !exempt(s, match.str()))
        report.fail(Rule::FIXED_WORDS, "does not begin with the action letter " + match.str());
}

/// The example command lines of the command help: lines that begin with a
/// command word or an option. Each stands whole on a line of its own.
void checkExampleLines(const Subject& s, const Report& report) {
    // The blank or line end after the word keeps prose out: "install" and "install foo" match,
    // "installing" does not.
    static const std::regex command(
        R"(^(list|list-all|install|upgrade|update|add|remove|stop|help|version|--[a-z])( |$))");
    if (!startsWith(s.key, "usage_cmd_") && s.key != "usage_components") return;
    // Both sides are trimmed, so a translation may indent its examples differently. The comparison
    // is of whole lines: a command quoted within a sentence does not count as its example line.
    const std::vector<std::string> lines = trimmedLines(s.text);
    std::map<std::string, std::size_t> need;
    for (const std::string& line : trimmedLines(s.english))
        if (std::regex_search(line, command)) ++need[line];
    for (const auto& line : need) {
        const std::size_t have =
            static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line.first));
        if (have < line.second && !exempt(s, line.first))
            report.fail(Rule::FIXED_WORDS, "the example line " + quoted(line.first) + " " +
                                               std::to_string(have) + " time(s), needs " +
                                               std::to_string(line.second));
    }
}

// Draws the needed words from four places: the option names, the forms found in the English text,
// the table for all languages and the rows of the checker's own expectations for this language.
void checkFixedWords(const Subject& s, const Report& report) {
    checkOptionNames(s, report);
    checkLegendLetter(s, report);
    checkExampleLines(s, report);
    // A file name in a link target is markup, which the markup rule compares.
    const bool web = s.set == MessageSet::WEB;
    // Used only for the words found by form. withoutTags leaves a blank for each tag, so the words
    // on either side of it do not run together.
    const std::string text = web ? withoutTags(s.text) : s.text;
    const std::string english = web ? withoutTags(s.english) : s.english;
    // The need is what countWord finds in the English text, by the same rule as for the
    // translation. Where a form matched but the word does not stand alone there, the need is 0 and
    // nothing is asked.
    for (const std::string& word : wordsByForm(english))
        expectCount(s, report, word, countWord(text, word), countWord(english, word));
    // The two tables give their own counts and are applied to the full text, tags included, unlike
    // the words by form.
    for (const FixedWord& row : fixedWordTable())
        if (row.key == s.key)
            expectCount(s, report, row.word, countWord(s.text, row.word), row.count);
    for (const LanguageFixedWord& row : s.expectations.fixed_words)
        if (row.language == s.language && row.word.key == s.key)
            expectCount(s, report, row.word.word, countWord(s.text, row.word.word), row.word.count);
}

// ---------------------------------------------------------------------------
// Markup and script strings

void checkWebMarkup(const Subject& s, const Report& report) {
    // Tags must agree in order and number. Character references are not compared, so a translation
    // of a web text may write its own; only a "&" that starts none is reported.
    const Markup text = scanWebMarkup(s.text);
    const Markup english = scanWebMarkup(s.english);
    if (text.tags != english.tags)
        report.fail(Rule::WEB_MARKUP,
                    "tags " + joined(text.tags) + ", English " + joined(english.tags));
    for (std::size_t offset : text.stray_lt)
        report.fail(Rule::WEB_MARKUP, "'<' that starts no tag at byte " + std::to_string(offset));
    for (std::size_t offset : text.stray_amp)
        report.fail(Rule::WEB_MARKUP,
                    "'&' that starts no character reference at byte " + std::to_string(offset));
}

// Here the references are compared too, because a console shows "&lt;" as those four characters.
void checkPlainText(const Subject& s, const Report& report) {
    const Markup text = scanPlainMarkup(s.text);
    const Markup english = scanPlainMarkup(s.english);
    if (text.tags != english.tags)
        report.fail(Rule::PLAIN_TEXT,
                    "markup " + joined(text.tags) + ", English " + joined(english.tags));
    if (text.references != english.references)
        report.fail(Rule::PLAIN_TEXT, "entities " + joined(text.references) + ", English " +
                                          joined(english.references));
    // For these keys the two characters are refused even where the English text has them. Each is
    // reported once, however often it occurs.
    if (insertedUnescaped(s.key))
        for (char c : {'<', '&'})
            if (s.text.find(c) != std::string::npos)
                report.fail(Rule::PLAIN_TEXT,
                            std::string("'") + c + "' in a text that a page inserts unescaped");
}

// Chosen by key and not by set, so checkText can call it for every text. It compares nothing with
// the English text: the rules are about what may stand inside the string.
void checkScriptString(const Subject& s, const Report& report) {
    if (!scriptStringKeys().count(s.key)) return;
    const std::string& t = s.text;
    if (t.find('\'') != std::string::npos) report.fail(Rule::SCRIPT_STRING, "apostrophe");
    if (t.find_first_of("\n\r") != std::string::npos)
        report.fail(Rule::SCRIPT_STRING, "raw line break");
    // U+2028 and U+2029 end a string literal in older script engines
    if (t.find("\xE2\x80\xA8") != std::string::npos || t.find("\xE2\x80\xA9") != std::string::npos)
        report.fail(Rule::SCRIPT_STRING, "line or paragraph separator");
    // Steps by two so that the character after a backslash is never taken as the start of another
    // escape. In the characters \n\t the first pair passes and the second is reported at byte 2. A
    // backslash at the very end is reported, and the search from beyond the end then finds
    // nothing.
    for (std::size_t at = t.find('\\'); at != std::string::npos; at = t.find('\\', at + 2))
        if (at + 1 >= t.size() || t[at + 1] != 'n')
            report.fail(Rule::SCRIPT_STRING,
                        "backslash outside the escape \\n at byte " + std::to_string(at));
    // An HTML parser ends a script element at "</script" even within a string literal; the rule
    // refuses every "</".
    if (t.find("</") != std::string::npos) report.fail(Rule::SCRIPT_STRING, "\"</\"");
    // The stricter rules below reach only keys that are script string keys as well, since the
    // others have left at the top.
    if (!cancelConfirmKeys().count(s.key)) return;
    if (t.find('"') != std::string::npos)
        report.fail(Rule::SCRIPT_STRING, "double quote in a confirmation");
    if (t.find('&') != std::string::npos) report.fail(Rule::SCRIPT_STRING, "'&' in a confirmation");
}

// ---------------------------------------------------------------------------
// Edges and characters

bool departureAllows(const Subject& s, Side side, const std::string& edge) {
    // An allowance names the exact edge that the translation has, not just the side, so any other
    // edge in its place still fails.
    for (const EdgeDeparture& d : s.expectations.edges)
        if (d.language == s.language && d.key == s.key && d.side == side && d.edge == edge)
            return true;
    return false;
}

void checkEdges(const Subject& s, const Report& report) {
    // When just one of the two is empty, that is the whole failure; comparing the edges would only
    // repeat it. Two empty texts go on and agree.
    if (s.english.empty() != s.text.empty()) {
        report.fail(Rule::EDGES, s.english.empty() ? "the English text is empty" : "empty");
        return;
    }
    const std::string lead = leadingEdge(s.text), english_lead = leadingEdge(s.english);
    if (lead != english_lead && !departureAllows(s, Side::LEADING, lead))
        report.fail(Rule::EDGES, "leading " + quoted(lead) + ", English " + quoted(english_lead));
    const std::string trail = trailingEdge(s.text), english_trail = trailingEdge(s.english);
    if (trail != english_trail && !departureAllows(s, Side::TRAILING, trail))
        report.fail(Rule::EDGES,
                    "trailing " + quoted(trail) + ", English " + quoted(english_trail));
}

/// What kind of character a code point is, when the rules restrict it;
/// null for the letters, digits and punctuation of any language.
const char* restrictedKind(char32_t c) {
    // Must come before the control range, which includes 0x09. The tab needs its own name because
    // it can be allowed, while control characters cannot.
    if (c == 0x09) return "tab";
    // A line feed is left out and so is unrestricted; a carriage return is not.
    if ((c < 0x20 && c != 0x0A) || (c >= 0x7F && c <= 0x9F)) return "control character";
    if (c == 0x00A0 || c == 0x2007 || c == 0x202F || c == 0x2011 || c == 0x2060 || c == 0xFEFF)
        return "no-break character";
    if (c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
        (c >= 0x2066 && c <= 0x2069))
        return "direction mark";
    if (c == 0x2028 || c == 0x2029) return "line separator";
    // The joiners U+200C and U+200D are spelling in some scripts, so a language that needs them
    // has to be given an allowance.
    if ((c >= 0x200B && c <= 0x200D) || c == 0x00AD) return "invisible character";
    return nullptr;
}

bool characterAllowed(const Subject& s, char32_t c) {
    // Tested before the allowances, so that no row can let a control character through. A line
    // feed would be refused here too, but restrictedKind gives null for it and the question is
    // never asked.
    if ((c < 0x20 && c != 0x09) || (c >= 0x7F && c <= 0x9F)) return false;
    // The option parser reads a tab in an option's description as the
    // indentation of its wrapped lines, and refuses a second one.
    if (c == 0x09 && startsWith(s.key, "usage_opt_")) return false;
    // The language, the set and the start of the key must all fit. Several rows may apply to one
    // text, and one that lists the character is enough.
    for (const CharacterAllowance& a : s.expectations.characters)
        if (a.language == s.language && a.set == s.set && startsWith(s.key, a.key_prefix) &&
            std::find(a.allowed.begin(), a.allowed.end(), c) != a.allowed.end())
            return true;
    return false;
}

void checkCharacters(const Subject& s, const Report& report) {
    std::vector<char32_t> code_points;
    std::size_t bad = 0;
    // Without the full list of code points a count would mislead, so this check ends here. The
    // other checks of checkText still run on the bytes.
    if (!decodeUtf8(s.text, code_points, bad)) {
        report.fail(Rule::CHARACTERS, "malformed UTF-8 at byte " + std::to_string(bad));
        return;
    }
    // Counting by code point gives one failure for each character with its number, in ascending
    // order, instead of one for each place.
    std::map<char32_t, std::size_t> refused;
    for (char32_t c : code_points)
        if (restrictedKind(c) && !characterAllowed(s, c)) ++refused[c];
    for (const auto& entry : refused)
        report.fail(Rule::CHARACTERS, codePointName(entry.first) + " (" +
                                          restrictedKind(entry.first) + ") " +
                                          std::to_string(entry.second) + " time(s)");
}

// Stands in for a key in failures that concern a whole unit and no single text.
std::string fillName(MessageSet set, const std::string& language) {
    return std::string("fill_") + shapeOf(set).name + "_messages_" + language;
}

/// The fill routine's contract: it only assigns its own keys, so it keeps
/// what the map held and a second run changes nothing.
void checkFillContract(const MessageLanguage& language, MessageSet set, std::vector<Failure>& out) {
    // shapeOf(set).fill is a pointer to a member of MessageLanguage; applied to the language it
    // yields that language's routine for the set.
    const FillFunction fill = language.*shapeOf(set).fill;
    // The map starts with a foreign key, so that a routine which clears or replaces the map is
    // noticed.
    MessageMap once = {{"zz_probe", "probe"}};
    fill(once);
    MessageMap twice = once;
    fill(twice);
    const std::string name = fillName(set, language.code);
    // count is asked first because at throws when the key is gone.
    if (once.count("zz_probe") == 0 || once.at("zz_probe") != "probe")
        out.push_back({language.code, name, Rule::KEY_SET, "changes a key that is not its own"});
    if (once != twice)
        out.push_back({language.code, name, Rule::KEY_SET, "a second run changes the map"});
}

}  // namespace

// The switch has no default, so that a compiler can warn when a new Rule lacks a name. The "?" is
// reached only by a value outside the enumeration.
const char* ruleName(Rule rule) {
    switch (rule) {
        case Rule::KEY_SET:
            return "key set";
        case Rule::PLACEHOLDERS:
            return "placeholders";
        case Rule::FORMAT:
            return "format";
        case Rule::FIXED_WORDS:
            return "fixed words";
        case Rule::WEB_MARKUP:
            return "web markup";
        case Rule::SCRIPT_STRING:
            return "script string";
        case Rule::PLAIN_TEXT:
            return "plain text";
        case Rule::EDGES:
            return "edges";
        case Rule::CHARACTERS:
            return "characters";
    }
    return "?";
}

// The detail counts as well, so a test that compares failures depends on the exact wording of the
// messages.
bool operator==(const Failure& a, const Failure& b) {
    return a.language == b.language && a.key == b.key && a.rule == b.rule && a.detail == b.detail;
}

// Gives a line such as "de_DE web_back [edges]: empty".
std::ostream& operator<<(std::ostream& out, const Failure& failure) {
    return out << failure.language << " " << failure.key << " [" << ruleName(failure.rule)
               << "]: " << failure.detail;
}

// One failure a line; no failures give an empty string.
std::string describe(const std::vector<Failure>& failures) {
    std::ostringstream out;
    for (const Failure& failure : failures) out << failure << "\n";
    return out.str();
}

TranslationChecker::TranslationChecker(Expectations expectations)
    : expectations_(std::move(expectations)) {}

// An unknown key is the only failure that ends the work early, as there is no English text to
// compare with. Otherwise all checks run, whatever the earlier ones found, so one mistake can show
// under several rules: a missing "%s" breaks both the placeholders and the format.
std::vector<Failure> TranslationChecker::checkText(const std::string& language, MessageSet set,
                                                   const std::string& key,
                                                   const std::string& text) const {
    std::vector<Failure> failures;
    const MessageMap& english = englishTexts(set);
    const auto original = english.find(key);
    if (original == english.end()) {
        failures.push_back({language, key, Rule::KEY_SET,
                            std::string("no key of the ") + shapeOf(set).name + " set"});
        return failures;
    }
    const Subject subject{language, set, key, text, original->second, expectations_};
    const Report report(subject, failures);
    checkCharacters(subject, report);
    checkPlaceholders(subject, report);
    checkFormat(subject, report);
    checkFixedWords(subject, report);
    if (set == MessageSet::WEB)
        checkWebMarkup(subject, report);
    else
        checkPlainText(subject, report);
    checkScriptString(subject, report);
    checkEdges(subject, report);
    return failures;
}

std::vector<Failure> TranslationChecker::checkUnit(const std::string& language, MessageSet set,
                                                   const MessageMap& texts) const {
    std::vector<Failure> failures;
    // An empty unit is not reported here; checkLanguage judges whether it should hold texts.
    if (texts.empty()) return failures;
    const std::set<std::string> expected = translatedKeys(set);
    for (const std::string& key : expected)
        if (!texts.count(key)) failures.push_back({language, key, Rule::KEY_SET, "missing"});
    // The other direction of the key set: an English-only key is reported without checking its
    // text, and a key that English does not know is reported by checkText.
    for (const auto& entry : texts) {
        if (englishOnlyKeys().count(entry.first)) {
            failures.push_back({language, entry.first, Rule::KEY_SET, "an English-only key"});
            continue;
        }
        const std::vector<Failure> more = checkText(language, set, entry.first, entry.second);
        failures.insert(failures.end(), more.begin(), more.end());
    }
    return failures;
}

// Formats each help page as a whole, after its parts are joined, with the same example values and
// the same tolerance for surplus ones as formatFailure. The try block is inside the loop, so one
// page that fails does not hide the next.
std::vector<Failure> TranslationChecker::checkCommandHelp(const std::string& language,
                                                          const MessageMap& catalogue) const {
    std::vector<Failure> failures;
    for (const CommandHelp& help : commandHelps()) {
        try {
            boost::format format(joinCommandHelp(help, catalogue));
            format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
            (void)(format % kSampleProductId % kSampleVersion % kSampleReleaseId).str();
        } catch (const std::exception& e) {
            failures.push_back(
                {language, std::string("help ") + help.command, Rule::FORMAT, e.what()});
        }
    }
    return failures;
}

std::vector<Failure> TranslationChecker::checkLanguage(const MessageLanguage& language) const {
    std::vector<Failure> failures;
    std::map<MessageSet, MessageMap> units;
    bool any = false;
    // All units are read before any is judged, because an empty one is a failure only when another
    // holds texts.
    for (const SetShape& shape : setShapes()) {
        units[shape.set] = unitTexts(language, shape.set);
        any = any || !units[shape.set].empty();
    }
    // A language without any text counts as not translated and gives no failures, so an empty
    // result alone does not prove that texts were checked.
    if (!any) return failures;
    for (const SetShape& shape : setShapes()) {
        const MessageMap& texts = units[shape.set];
        // One failure for the unit, instead of a "missing" for each of its keys.
        if (texts.empty()) {
            failures.push_back({language.code, fillName(shape.set, language.code), Rule::KEY_SET,
                                "empty while the language's other units hold texts"});
            continue;
        }
        const std::vector<Failure> more = checkUnit(language.code, shape.set, texts);
        failures.insert(failures.end(), more.begin(), more.end());
        checkFillContract(language, shape.set, failures);
    }
    const std::vector<Failure> help = checkCommandHelp(language.code, expectedTexts(language));
    failures.insert(failures.end(), help.begin(), help.end());
    return failures;
}

// Compared with itself, an English text always agrees in tags, directives and edges. What this run
// can find are the rules that stand alone: stray characters, formatting, restricted characters,
// script strings and the counts of the fixed word table.
std::vector<Failure> TranslationChecker::checkEnglish() const {
    std::vector<Failure> failures;
    // Relies on English being the first row of messageLanguages().
    const std::string english = messageLanguages().front().code;
    MessageMap catalogue;
    for (const SetShape& shape : setShapes()) {
        for (const auto& entry : englishTexts(shape.set)) {
            const std::vector<Failure> more =
                checkText(english, shape.set, entry.first, entry.second);
            failures.insert(failures.end(), more.begin(), more.end());
        }
        // insert keeps the entry already there, so a key that occurs in two sets stays with the
        // text of the earlier one.
        catalogue.insert(englishTexts(shape.set).begin(), englishTexts(shape.set).end());
    }
    // Every key that a table names is a key of the catalogue, and a word
    // that only some languages fix stands in the English text.
    std::vector<std::string> named(englishOnlyKeys().begin(), englishOnlyKeys().end());
    named.insert(named.end(), scriptStringKeys().begin(), scriptStringKeys().end());
    for (const FixedWord& row : fixedWordTable()) named.push_back(row.key);
    // A key named by several tables or rows is reported once for each of them.
    for (const std::string& key : named)
        if (!catalogue.count(key))
            failures.push_back({english, key, Rule::KEY_SET, "named by a table, no English key"});
    for (const LanguageFixedWord& row : expectations_.fixed_words) {
        const auto text = catalogue.find(row.word.key);
        // The end test must come first, as the second half reads the entry. A key that is missing
        // and a word that stands too seldom give the same failure.
        if (text == catalogue.end() || countWord(text->second, row.word.word) < row.word.count)
            failures.push_back({row.language, row.word.key, Rule::FIXED_WORDS,
                                quoted(row.word.word) + " is not in the English text"});
    }
    const std::vector<Failure> help = checkCommandHelp(english, catalogue);
    failures.insert(failures.end(), help.begin(), help.end());
    return failures;
}

// Goes by exact equality, so a text that differs by one blank is not listed. The keys come set by
// set in the order of setShapes(), not sorted as a whole, which matters when they are compared
// with a sorted set such as left_in_english.
std::vector<std::string> keysEqualToEnglish(const MessageLanguage& language) {
    std::vector<std::string> keys;
    for (const SetShape& shape : setShapes())
        for (const auto& entry : unitTexts(language, shape.set)) {
            const auto english = englishTexts(shape.set).find(entry.first);
            if (english != englishTexts(shape.set).end() && english->second == entry.second)
                keys.push_back(entry.first);
        }
    return keys;
}

}  // namespace translation
