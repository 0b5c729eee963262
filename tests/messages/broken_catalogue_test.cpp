// Deliberately broken copies of catalogue units fail the translation checker
// with the key and the rule named; what a language's rules allow passes.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/MessageLanguages.h"
#include "tests/messages/TranslationChecker.h"

namespace {

using translation::MessageSet;
using translation::Rule;

/// A translated unit that copies English: the keys of the set that every
/// translated unit holds, with their English texts.
MessageMap englishCopy(MessageSet set) {
    // Starts empty for each call, so the caller gets its own map and may damage it without
    // touching the shared map behind englishTexts().
    MessageMap texts;
    // Walks the translated keys rather than the English map, because an English-only key in a
    // translated unit is itself a failure: the "web_logo" case adds one and expects KEYS. The at()
    // throws if a translated key has no English text, instead of quietly adding an empty one.
    for (const std::string& key : translation::translatedKeys(set))
        texts[key] = translation::englishTexts(set).at(key);
    return texts;
}

// A change applied later to a fresh copy of a unit. The helpers below only build the closure; the
// texts are not touched until expectCases() calls it.
typedef std::function<void(MessageMap&)> Damage;

// Assigns through operator[], so it also adds a key that the unit does not hold. The English-only
// case and the case with a key of another set depend on that, where edit() would throw.
Damage replaceText(const std::string& key, const std::string& text) {
    // Captures by value, because the strings are usually temporaries made from the literals of a
    // table row and are gone long before the closure runs. The closures of edit() and erase() copy
    // theirs for the same reason.
    return [=](MessageMap& texts) { texts[key] = text; };
}

/// Replaces the first `from` in the text of key by `to`.
Damage edit(const std::string& key, const std::string& from, const std::string& to) {
    return [=](MessageMap& texts) {
        // Taken by reference so that the replacement lands in the map. With at(), a misspelt key
        // throws instead of creating a text that the row never meant to test.
        std::string& text = texts.at(key);
        const std::size_t at = text.find(from);
        // A row whose `from` no longer occurs in the English text must not go on with an undamaged
        // copy: a row that expects no failure would then pass without testing its change. The
        // exception ends the test, so the later rows of that table do not run either.
        if (at == std::string::npos) throw std::logic_error(key + " lacks " + from);
        // Replaces one occurrence, and the lengths may differ: "fork()" (6 bytes) gives way to
        // "bifurcar()" (10 bytes) and the rest of the text moves along.
        text.replace(at, from.size(), to);
    };
}

// Removes the whole entry, which differs from leaving an empty text under the key. A key that is
// absent is ignored without an error.
Damage erase(const std::string& key) {
    return [=](MessageMap& texts) { texts.erase(key); };
}

// One row of the tables below. expectCases() copies the English texts of `set`, runs `damage` on
// them and checks the result as a unit of `language`. The expected rules are exact: a further
// failure, at this key or at another, fails the case too.
struct BrokenCase {
    const char* what;
    // "xx_XX" and "yy_YY" are made-up codes, used where the common rules should apply. A real code
    // such as "pt_BR" brings in the departures that defaultExpectations() holds for that language.
    const char* language;
    MessageSet set;
    // Used only to build the expected failures. The damage carries its own copy of the key, so a
    // row has to name the same key in both places.
    const char* key;
    Damage damage;
    std::set<Rule> rules;  ///< the rules broken at key; none: the text passes
    // Edge departures for this row alone, added to the default ones. As the last member with a
    // default it can be left out, but a row that sets it must write `rules` first, even as {}.
    std::vector<translation::EdgeDeparture> departures = {};
};

// Reduces failures to what the tables state. Repeated failures of one rule at one key fall
// together, and the language and any details are dropped, which is why expectCases() compares the
// language separately.
std::set<std::pair<std::string, Rule>> keyedRules(
    const std::vector<translation::Failure>& failures) {
    std::set<std::pair<std::string, Rule>> found;
    for (const translation::Failure& f : failures) found.insert({f.key, f.rule});
    return found;
}

// Short names that keep the table rows readable; they add no meaning of their own.
const MessageSet ERROR = MessageSet::ERROR, CONSOLE = MessageSet::CONSOLE, WEB = MessageSet::WEB;
const Rule KEYS = Rule::KEY_SET, PLACEHOLDERS = Rule::PLACEHOLDERS, FORMAT = Rule::FORMAT,
           FIXED = Rule::FIXED_WORDS, MARKUP = Rule::WEB_MARKUP, SCRIPT = Rule::SCRIPT_STRING,
           PLAIN = Rule::PLAIN_TEXT, EDGES = Rule::EDGES, CHARACTERS = Rule::CHARACTERS;

// Cases for which keys a unit holds and which directives and client fields its texts carry. The
// list is built on the first call and shared afterwards, which is harmless because the rows are
// only read and each closure works on the map it is given.
const std::vector<BrokenCase>& keySetAndPlaceholderCases() {
    // PLACEHOLDERS compares with English, while FORMAT asks whether the text still formats with
    // its arguments. An added "%s" breaks both. '%2%' in place of '%1%', or "100%%", still formats
    // and breaks only the first. Client fields such as "#{total}" may change order but not name,
    // so the reordered row expects no failure.
    static const std::vector<BrokenCase> cases = {
        {"a missing key", "xx_XX", ERROR, "err_not_root", erase("err_not_root"), {KEYS}},
        {"an English-only key", "xx_XX", WEB, "web_logo", replaceText("web_logo", "Logo"), {KEYS}},
        {"a key of another set",
         "xx_XX",
         ERROR,
         "web_caption",
         replaceText("web_caption", "Vexon Installer"),
         {KEYS}},
        {"an extra %s",
         "xx_XX",
         ERROR,
         "err_exec_non_zero",
         edit("err_exec_non_zero", "status %s.", "status %s (%s)."),
         {PLACEHOLDERS, FORMAT}},
        {"a lost %s",
         "xx_XX",
         ERROR,
         "err_bool_val",
         edit("err_bool_val", "parameter '%s'", "parameter"),
         {PLACEHOLDERS, FORMAT}},
        {"numbered directives out of the English order",
         "xx_XX",
         CONSOLE,
         "usage_selector",
         edit("usage_selector", "e.g. '%1%'", "e.g. '%2%'"),
         {PLACEHOLDERS}},
        {"a fourth numbered directive",
         "xx_XX",
         CONSOLE,
         "usage_product",
         edit("usage_product", "'%1%'", "'%1%' %4%"),
         {PLACEHOLDERS, FORMAT}},
        {"a lone percent sign",
         "xx_XX",
         ERROR,
         "err_not_root",
         edit("err_not_root", "privileges", "privileges (100%)"),
         {PLACEHOLDERS, FORMAT}},
        {"a doubled percent sign",
         "xx_XX",
         CONSOLE,
         "download_completed",
         replaceText("download_completed", "100%% completed."),
         {PLACEHOLDERS}},
        {"a renamed client field",
         "xx_XX",
         WEB,
         "web_components_group_hint_selected",
         edit("web_components_group_hint_selected", "#{selected}", "#{chosen}"),
         {PLACEHOLDERS}},
        {"client fields in another order",
         "xx_XX",
         WEB,
         "web_components_group_hint_selected",
         replaceText("web_components_group_hint_selected", "(#{total}: #{selected})"),
         {}},
    };
    return cases;
}

// Cases for words that must stay as in English. Rows with empty rules mark where the checker has
// to be lenient, so loosening or tightening a match shows up on one side or the other.
const std::vector<BrokenCase>& fixedWordCases() {
    // The check works in both directions: the "--repatch" row keeps the English lines and fails
    // only for the option it adds. Command words must stand alone, so 'list-all' counts neither as
    // 'list' nor as 'all'. Tool names are looser: "apt-Repository" and
    // "Debian-APT-Paketindexdateien" both pass.
    static const std::vector<BrokenCase> cases = {
        {"a translated option name",
         "xx_XX",
         ERROR,
         "err_no_command",
         edit("err_no_command", "--help-options", "--hilfe-optionen"),
         {FIXED}},
        {"an option the English help lacks",
         "xx_XX",
         CONSOLE,
         "usage_cmd_update_tail",
         edit("usage_cmd_update_tail", "    update --panel-only\n",
              "    update --panel-only\n  Reinstall the latest patch:\n    update --repatch\n"),
         {FIXED}},
        {"a shortened example line",
         "xx_XX",
         CONSOLE,
         "usage_cmd_list_tail",
         edit("usage_cmd_list_tail", "    list %1% %2% --components\n", "    list %1% %2%\n"),
         {FIXED}},
        {"an example line with a translated value",
         "xx_XX",
         CONSOLE,
         "usage_cmd_install_tail",
         edit("usage_cmd_install_tail", "--preset Full", "--preset Voll"),
         {FIXED}},
        {"another action letter",
         "xx_XX",
         CONSOLE,
         "wizard_legend_b_back",
         replaceText("wizard_legend_b_back", "(Z) Zurueck"),
         {FIXED}},
        {"another answer letter",
         "xx_XX",
         CONSOLE,
         "yesno_retry",
         replaceText("yesno_retry", "Type J for yes or N for no"),
         {FIXED}},
        {"a translated configuration line form",
         "xx_XX",
         ERROR,
         "err_rc_line",
         edit("err_rc_line", "parameter_name=parameter_value", "parameter_naam=parameter_waarde"),
         {FIXED}},
        {"a translated command name in a usage line",
         "xx_XX",
         CONSOLE,
         "usage_cmd_prefix",
         replaceText("usage_cmd_prefix", "Uso: instalador "),
         {FIXED}},
        {"a translated function name",
         "xx_XX",
         ERROR,
         "err_exec_forkfail",
         edit("err_exec_forkfail", "fork()", "bifurcar()"),
         {FIXED}},
        {"a translated configuration key",
         "xx_XX",
         CONSOLE,
         "settings_page_body",
         edit("settings_page_body", "| PROXY_HOST = <host>", "| PROXY_SERVER = <host>"),
         {FIXED}},
        {"a command word only inside a longer one",
         "xx_XX",
         ERROR,
         "err_comps_not_found_use_list",
         edit("err_comps_not_found_use_list", "'list'", "'list-all'"),
         {FIXED}},
        {"a lost path",
         "xx_XX",
         ERROR,
         "err_ssl_strong_recomended",
         edit("err_ssl_strong_recomended", "where /root/my_server_cert.pem", "where it"),
         {FIXED}},
        {"a translated tool name",
         "xx_XX",
         CONSOLE,
         "err_no_pagers",
         edit("err_no_pagers", "'less'", "'moins'"),
         {FIXED}},
        {"the full name of the tool that failed",
         "xx_XX",
         ERROR,
         "err_installation_stopped_apt_error",
         replaceText("err_installation_stopped_apt_error", "apt-get failed with this message:"),
         {}},
        {"a tool name in a compound word",
         "xx_XX",
         ERROR,
         "err_deb_info_apt_cache",
         replaceText("err_deb_info_apt_cache", "Paket %s nicht im apt-Repository gefunden."),
         {}},
        {"tool names in compound words",
         "xx_XX",
         CONSOLE,
         "process_apt_get_update",
         replaceText("process_apt_get_update",
                     "Die Debian-APT-Paketindexdateien werden synchronisiert..."),
         {}},
        {"the tail of a longer command word",
         "xx_XX",
         CONSOLE,
         "usage_selector",
         edit("usage_selector", "'all'", "'list-all'"),
         {FIXED}},
        {"the placeholder of the program file translated",
         "pt_BR",
         ERROR,
         "err_ssl_strong_recomended",
         edit("err_ssl_strong_recomended", "installer_file_name --web-interface --ssl-cert",
              "nome_do_instalador --web-interface --ssl-cert"),
         {FIXED}},
    };
    return cases;
}

// Cases for tags, entities and quoting. What is allowed depends on where a text ends up: web page,
// script string, or error and console output.
const std::vector<BrokenCase>& markupCases() {
    // In these literals "\\n" is the two characters backslash and n, which a script string may
    // hold, while "\n" is a real line feed, which it may not. "<b>installed</b>" breaks two rules
    // at once: "</" is barred from script strings, and the tags are not in the English text.
    // "<Rechner>" passes in a usage text, but "<before>" fails in "examine_presetup", which a page
    // inserts unescaped.
    static const std::vector<BrokenCase> cases = {
        {"<script> in a caption",
         "xx_XX",
         WEB,
         "web_caption",
         replaceText("web_caption", "Vexon Installer<script>alert(1)</script>"),
         {MARKUP}},
        {"a lost line break tag",
         "xx_XX",
         WEB,
         "web_selfupgrade_autorefresh1",
         edit("web_selfupgrade_autorefresh1", "<br>", " "),
         {MARKUP}},
        {"a self-closing line break",
         "xx_XX",
         WEB,
         "web_selfupgrade_autorefresh1",
         edit("web_selfupgrade_autorefresh1", "<br>", "<br />"),
         {}},
        {"another link target",
         "xx_XX",
         WEB,
         "web_releases_no_avail",
         edit("web_releases_no_avail", "preferences.html", "settings.html"),
         {MARKUP}},
        {"the link target in single quotes",
         "xx_XX",
         WEB,
         "web_releases_no_avail",
         edit("web_releases_no_avail", "\"preferences.html\"", "'preferences.html'"),
         {}},
        {"an entity without its semicolon in a web text",
         "xx_XX",
         WEB,
         "web_bad_login",
         edit("web_bad_login", "incorrect.", "incorrect &gt here."),
         {MARKUP}},
        {"a less-than sign in a web text",
         "xx_XX",
         WEB,
         "web_bad_login",
         edit("web_bad_login", "incorrect.", "incorrect <-"),
         {MARKUP}},
        {"an apostrophe in a cancel confirmation",
         "xx_XX",
         WEB,
         "web_iup_cancel_confirm",
         edit("web_iup_cancel_confirm", "was not", "wasn't"),
         {SCRIPT}},
        {"a double quote in a cancel confirmation",
         "xx_XX",
         WEB,
         "web_ac_cancel_confirm",
         edit("web_ac_cancel_confirm", "Cancel anyway?", "\"Cancel\" anyway?"),
         {SCRIPT}},
        {"an ampersand in a cancel confirmation",
         "xx_XX",
         WEB,
         "web_uc_cancel_confirm",
         edit("web_uc_cancel_confirm", "Cancel anyway?", "Cancel &amp; leave?"),
         {SCRIPT}},
        {"a raw line feed in a cancel confirmation",
         "xx_XX",
         WEB,
         "web_install_cancel_confirm",
         edit("web_install_cancel_confirm", "\\n", "\n"),
         {SCRIPT}},
        {"a backslash escape other than \\n",
         "xx_XX",
         WEB,
         "web_components_to_be_removed",
         edit("web_components_to_be_removed", " be ", " be\\t"),
         {SCRIPT}},
        {"an apostrophe in a text of the components script",
         "xx_XX",
         WEB,
         "web_components_dropdown_delete",
         replaceText("web_components_dropdown_delete", "Don't keep"),
         {SCRIPT}},
        {"a closing tag in a text of the components script",
         "xx_XX",
         WEB,
         "web_show_only_installed",
         edit("web_show_only_installed", "installed", "<b>installed</b>"),
         {SCRIPT, MARKUP}},
        {"an entity in an error text",
         "xx_XX",
         ERROR,
         "err_deps_resolve_build",
         edit("err_deps_resolve_build", "\"%s\"", "&quot;%s&quot;"),
         {PLAIN}},
        {"an entity without its semicolon in an error text",
         "xx_XX",
         ERROR,
         "err_lock_get",
         edit("err_lock_get", "name>", "name&gt"),
         {PLAIN}},
        {"markup in a console text",
         "xx_XX",
         CONSOLE,
         "install_ok",
         replaceText("install_ok", "<b>The changes were applied successfully.</b>"),
         {PLAIN}},
        {"a line break tag in a console text",
         "xx_XX",
         CONSOLE,
         "install_again",
         edit("install_again", "packages.\n", "packages.<br/>"),
         {PLAIN}},
        {"a translated argument name",
         "xx_XX",
         CONSOLE,
         "usage_proxy",
         edit("usage_proxy", "<host>", "<Rechner>"),
         {}},
        {"markup in a setting check",
         "xx_XX",
         ERROR,
         "param_path_not_valid",
         replaceText("param_path_not_valid", "The specified path is <i>not</i> valid."),
         {PLAIN}},
        {"an ampersand in a setting check",
         "xx_XX",
         ERROR,
         "param_path_not_exists",
         replaceText("param_path_not_exists", "Path & name do not exist."),
         {PLAIN}},
        {"a less-than sign in the examination page's heading",
         "xx_XX",
         CONSOLE,
         "examine_presetup",
         replaceText("examine_presetup", "Checks <before> installation"),
         {PLAIN}},
    };
    return cases;
}

// Cases for blanks and line feeds at the ends of a text, and for characters that need a language's
// permission. Several come in pairs, the same damage with and without a matching departure, to
// show that a departure reaches no further than its own language, key and side.
const std::vector<BrokenCase>& edgeAndCharacterCases() {
    // A hex escape in a literal runs on while hex digits follow, so the character after it must
    // not be one: "\xA0privileges" and "\xBFLogin" end where intended. The line separator row
    // breaks two rules, since the text no longer begins with a line feed and the separator itself
    // is not allowed. The tab passes for "pt_BR" in "usage_help" but not in "usage_opt_help", as
    // allowances go by key prefix.
    static const std::vector<BrokenCase> cases = {
        {"a lost trailing blank",
         "xx_XX",
         CONSOLE,
         "download_file",
         replaceText("download_file", "Downloading file"),
         {EDGES}},
        {"a lost leading blank",
         "xx_XX",
         ERROR,
         "err_exec_cmd",
         replaceText("err_exec_cmd", "Full command was: %s"),
         {EDGES}},
        {"a lost trailing line feed",
         "xx_XX",
         CONSOLE,
         "usage_end",
         edit("usage_end", "interface.\n", "interface."),
         {EDGES}},
        {"an extra empty line",
         "xx_XX",
         CONSOLE,
         "usage_help",
         edit("usage_help", "page.\n\n", "page.\n\n\n"),
         {EDGES}},
        {"a lost leading line feed",
         "xx_XX",
         ERROR,
         "err_examine_stopped",
         edit("err_examine_stopped", "\n ", " "),
         {EDGES}},
        {"a line separator instead of the leading line feed",
         "xx_XX",
         ERROR,
         "err_examine_stopped",
         edit("err_examine_stopped", "\n ", "\xE2\x80\xA8 \n"),
         {EDGES, CHARACTERS}},
        {"a text where English has none",
         "xx_XX",
         CONSOLE,
         "error_rep_none",
         replaceText("error_rep_none", "-"),
         {EDGES}},
        {"a blank left out where the language's rules list it",
         "xx_XX",
         CONSOLE,
         "releases_upgrade_request2",
         edit("releases_upgrade_request2", " installed", "installed"),
         {},
         {{"xx_XX", "releases_upgrade_request2", translation::Side::LEADING, ""}}},
        {"a blank left out at another edge than listed",
         "xx_XX",
         CONSOLE,
         "releases_upgrade_request1",
         replaceText("releases_upgrade_request1", "version"),
         {EDGES},
         {{"xx_XX", "releases_upgrade_request2", translation::Side::LEADING, ""}}},
        {"a blank left out in another language than listed",
         "yy_YY",
         CONSOLE,
         "releases_upgrade_request2",
         edit("releases_upgrade_request2", " installed", "installed"),
         {EDGES},
         {{"xx_XX", "releases_upgrade_request2", translation::Side::LEADING, ""}}},
        {"a tab",
         "xx_XX",
         CONSOLE,
         "usage_help",
         edit("usage_help", "--version   ", "--version\t"),
         {CHARACTERS}},
        {"a tab in a help text where the language's rules name it",
         "pt_BR",
         CONSOLE,
         "usage_help",
         edit("usage_help", "--version   ", "--version\t"),
         {}},
        {"a tab in an option description",
         "pt_BR",
         CONSOLE,
         "usage_opt_help",
         edit("usage_opt_help", "this ", "this\t"),
         {CHARACTERS}},
        {"a no-break space",
         "xx_XX",
         ERROR,
         "err_not_root",
         edit("err_not_root", "root privileges", "root\xC2\xA0privileges"),
         {CHARACTERS}},
        {"a no-break space where the language's rules name it",
         "cs_CZ",
         ERROR,
         "err_not_root",
         edit("err_not_root", "root privileges", "root\xC2\xA0privileges"),
         {}},
        {"a direction mark",
         "ar",
         ERROR,
         "err_no_command",
         edit("err_no_command", "--help-options", "\xE2\x80\x8E--help-options"),
         {CHARACTERS}},
        {"a direction mark where the language's rules name it",
         "he_IL",
         ERROR,
         "err_no_command",
         edit("err_no_command", "--help-options", "\xE2\x80\x8E--help-options"),
         {}},
        {"a carriage return",
         "xx_XX",
         CONSOLE,
         "hello_page_hdr",
         edit("hello_page_hdr", "\n", "\r\n"),
         {CHARACTERS}},
        {"malformed UTF-8",
         "xx_XX",
         WEB,
         "web_login",
         replaceText("web_login", "Anmeld\xC3"),
         {CHARACTERS}},
        {"a byte-order mark",
         "xx_XX",
         WEB,
         "web_login",
         replaceText("web_login", "\xEF\xBB\xBFLogin"),
         {CHARACTERS}},
    };
    return cases;
}

// Runs each row on its own and goes on after a mismatch, so one run reports all the rows that
// differ; `what` identifies them in the output.
void expectCases(const std::vector<BrokenCase>& cases) {
    for (const BrokenCase& c : cases) {
        // A new copy per row keeps the damage of one case out of the next.
        MessageMap texts = englishCopy(c.set);
        c.damage(texts);
        // Begins with the registered departures, on which the "cs_CZ", "he_IL" and "pt_BR" rows
        // rely, and adds the row's own to this local copy. Nothing is registered here, so a
        // departure ends with its row.
        translation::Expectations expectations = translation::defaultExpectations();
        expectations.edges.insert(expectations.edges.end(), c.departures.begin(),
                                  c.departures.end());
        const std::vector<translation::Failure> failures =
            translation::TranslationChecker(expectations).checkUnit(c.language, c.set, texts);
        std::set<std::pair<std::string, Rule>> expected;
        // Pairs each rule with the row's key: the lone percent sign gives {"err_not_root",
        // PLACEHOLDERS} and {"err_not_root", FORMAT}. With no rules the set stays empty and the
        // unit has to pass as a whole.
        for (Rule rule : c.rules) expected.insert({c.key, rule});
        EXPECT_EQ(expected, keyedRules(failures)) << c.what << ":\n"
                                                  << translation::describe(failures);
        // keyedRules() leaves the language out, so a failure reported under a wrong language would
        // otherwise go unnoticed.
        for (const translation::Failure& failure : failures)
            EXPECT_EQ(c.language, failure.language) << c.what;
    }
}

// Rows that a language's test file registers, as the test of "zz_ZZ" would.
const translation::RegisterExpectations kRegisteredRows([] {
    // The lambda is called at once and its result handed to the constructor during static
    // initialisation, so the row is in place before a test body runs. It uses a code of its own,
    // "zz_ZZ", because a row for "xx_XX" would also loosen the checks of the tables above.
    translation::Expectations rows;
    rows.edges.push_back({"zz_ZZ", "download_file", translation::Side::TRAILING, ""});
    return rows;
}());

// Uses checkers made without arguments, to show that they pick up the registered row without being
// handed it.
TEST(BrokenCatalogueTest, RegisteredDeparturesReachEveryChecker) {
    MessageMap texts = englishCopy(CONSOLE);
    texts["download_file"] = "Downloading file";
    // The text has lost its trailing blank, and the registered edge "" accepts exactly that for
    // "zz_ZZ".
    EXPECT_EQ("", translation::describe(
                      translation::TranslationChecker().checkUnit("zz_ZZ", CONSOLE, texts)));
    // The same map under another language must give exactly one failure, which shows that the row
    // is tied to its language.
    EXPECT_EQ(1u, translation::TranslationChecker().checkUnit("xx_XX", CONSOLE, texts).size());
}

// The baseline for the tables: an undamaged copy gives no failure in any of the sets, so what a
// case reports comes from its damage. Comparing the description with "" prints the failures when
// there are some.
TEST(BrokenCatalogueTest, EnglishCopiesPass) {
    for (const translation::SetShape& shape : translation::setShapes())
        EXPECT_EQ("", translation::describe(translation::TranslationChecker().checkUnit(
                          "xx_XX", shape.set, englishCopy(shape.set))))
            << shape.name;
}

TEST(BrokenCatalogueTest, KeySetsAndPlaceholders) { expectCases(keySetAndPlaceholderCases()); }

TEST(BrokenCatalogueTest, FixedWords) { expectCases(fixedWordCases()); }

TEST(BrokenCatalogueTest, MarkupAndScriptStrings) { expectCases(markupCases()); }

TEST(BrokenCatalogueTest, EdgesAndCharacters) { expectCases(edgeAndCharacterCases()); }

// ---------------------------------------------------------------------------
// A whole language: its units, its fill routines and its command help.

/// The units of the test language "xx_XX", filled from these maps.
MessageMap xx_console, xx_web, xx_error;
// A MessageLanguage holds plain function pointers, which cannot carry captured state, so the texts
// come from the maps at namespace scope. Entries are assigned one by one and other keys of `m` are
// left alone. An empty source map fills nothing, which is how the test imitates a missing unit.
void fillXxConsole(MessageMap& m) {
    for (const auto& entry : xx_console) m[entry.first] = entry.second;
}
void fillXxWeb(MessageMap& m) {
    for (const auto& entry : xx_web) m[entry.first] = entry.second;
}
void fillXxError(MessageMap& m) {
    for (const auto& entry : xx_error) m[entry.first] = entry.second;
}
/// A fill routine that starts from an empty map, dropping what others filled.
void fillXxErrorClearing(MessageMap& m) {
    // On an empty map this gives the same texts as fillXxError(), so the difference shows only
    // when the map already holds other keys.
    m.clear();
    fillXxError(m);
}

// Takes the error routine as a parameter because it is the one the test swaps; the console and web
// units vary through their maps instead.
std::set<std::pair<std::string, Rule>> languageFailures(void (*error_fill)(MessageMap&)) {
    // The order is console, web, error, unlike that of MessageSet. All three have the same type,
    // so exchanging two of them would still compile.
    const MessageLanguage language = {"xx_XX", "Test", fillXxConsole, fillXxWeb, error_fill};
    return keyedRules(translation::TranslationChecker().checkLanguage(language));
}

// The steps share the three maps and build on each other, so their order matters: each change has
// to be undone or overwritten before a later step expects a different result.
TEST(BrokenCatalogueTest, WholeLanguages) {
    xx_console = englishCopy(CONSOLE);
    xx_web = englishCopy(WEB);
    xx_error = englishCopy(ERROR);
    EXPECT_TRUE(languageFailures(fillXxError).empty());

    // A fill routine may only assign its own keys.
    EXPECT_EQ(1u, languageFailures(fillXxErrorClearing).count({"fill_error_messages_xx_XX", KEYS}));

    // Once one unit holds texts, every unit must.
    xx_web.clear();
    // Compared as a whole set: an empty unit is reported once, under the name of its fill routine,
    // and not once for each missing web key.
    EXPECT_EQ((std::set<std::pair<std::string, Rule>>{{"fill_web_messages_xx_XX", KEYS}}),
              languageFailures(fillXxError));
    // Puts the web unit back, so that the next step has the damaged console text as its only
    // fault.
    xx_web = englishCopy(WEB);

    // The help of every command that joins a broken piece fails to format.
    xx_console["usage_product"] = "PRODUCT: '%1%' %4%.\n";
    // A command's help is formatted with three sample values, so "%4%" has none to take. The
    // failures are looked up one by one instead of comparing the whole set, because
    // "usage_product" also breaks rules under its own key.
    const std::set<std::pair<std::string, Rule>> help = languageFailures(fillXxError);
    for (const char* key : {"help update", "help add", "help remove"})
        EXPECT_EQ(1u, help.count({key, FORMAT})) << key;
    // The counterpart: a help that does not join "usage_product" must stay unaffected by the
    // damage.
    EXPECT_EQ(0u, help.count({"help install", FORMAT}));

    // A language with no texts at all shows English.
    xx_console.clear();
    // All three maps have to be emptied. If one still held texts, the others would be reported as
    // missing, as in the web step above.
    xx_web.clear();
    xx_error.clear();
    EXPECT_TRUE(languageFailures(fillXxError).empty());
}

}  // namespace
