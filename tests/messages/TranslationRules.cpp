/*
 * Holds the data that the translation checks compare texts against: the shape of each message set,
 * the keys that stay English, the words every translation must keep, and the departures granted to
 * single languages. The tables are function-local statics, built on first use and handed out by
 * reference, so they stay valid for the rest of the run. English texts come from the first entry
 * of messageLanguages(), and the translated keys of a set are derived from them. Departures flow
 * from builtIn() and from the rows that RegisterExpectations objects add to one shared list;
 * defaultExpectations() joins both into a fresh copy. Registration therefore has to happen before
 * that copy is taken.
 */
#include "tests/messages/TranslationRules.h"

#include <stdexcept>
#include <utility>

namespace translation {

// Each row ties a set to its name, the member of MessageLanguage that fills it, and two key
// counts. The web counts 171 and 144 differ by the 27 keys of englishOnlyKeys(), so a change to
// that list goes with a change here; the other two sets have equal counts because no key of theirs
// is listed there.
const std::vector<SetShape>& setShapes() {
    static const std::vector<SetShape> shapes = {
        {MessageSet::ERROR, "error", &MessageLanguage::error, 253, 253},
        {MessageSet::CONSOLE, "console", &MessageLanguage::console, 287, 287},
        {MessageSet::WEB, "web", &MessageLanguage::web, 171, 144},
    };
    return shapes;
}

// A set without a row throws instead of falling back to another set, so a new MessageSet value
// needs a row in setShapes() before unitTexts() can read it.
const SetShape& shapeOf(MessageSet set) {
    for (const SetShape& shape : setShapes())
        if (shape.set == set) return shape;
    throw std::logic_error("no such message set");
}

// Starts from an empty map, so the result holds just what this language's unit fills in, with no
// English text underneath. The outer parentheses are needed because a call binds tighter than the
// member-pointer operator.
MessageMap unitTexts(const MessageLanguage& language, MessageSet set) {
    MessageMap texts;
    (language.*shapeOf(set).fill)(texts);
    return texts;
}

// Relies on English being the first entry of messageLanguages(); another order would make a
// different language the reference without any error. The first call fills all three maps,
// whichever set it asks for. The final branch gives the web texts for every value other than ERROR
// and CONSOLE, so a new set needs its own map and branch here.
const MessageMap& englishTexts(MessageSet set) {
    static const MessageMap error = unitTexts(messageLanguages().front(), MessageSet::ERROR);
    static const MessageMap console = unitTexts(messageLanguages().front(), MessageSet::CONSOLE);
    static const MessageMap web = unitTexts(messageLanguages().front(), MessageSet::WEB);
    return set == MessageSet::ERROR ? error : set == MessageSet::CONSOLE ? console : web;
}

// These keys exist in the English web texts but are left out of what translatedKeys() returns. To
// have one translated, remove it here and raise the second web count in setShapes() to match.
const std::set<std::string>& englishOnlyKeys() {
    static const std::set<std::string> keys = {
        // web: labels in attributes and the notes of the progress page
        "web_back_label",
        "web_cancel_installation_label",
        "web_cancel_upgrade_label",
        "web_component_dependencies_warning",
        "web_connection_error",
        "web_connection_error_reload_label",
        "web_connection_error_reload_link",
        "web_continue_installation_label",
        "web_continue_to_summary",
        "web_copyright_label",
        "web_error_log_label",
        "web_error_log_link",
        "web_installation_errors_notice",
        "web_installation_output_label",
        "web_installation_summary",
        "web_logo",
        "web_operations_log_label",
        "web_products_install_list",
        "web_products_install_upgrade_list",
        "web_proxy_connection_error",
        "web_proxy_connection_error_open_installer_label",
        "web_proxy_connection_error_open_installer_link",
        "web_proxy_connection_installer_logs_article_label",
        "web_proxy_connection_installer_logs_article_link",
        "web_signed_out_elsewhere",
        "web_terms_conditions_label",
        "web_visit_vexon_website",
    };
    return keys;
}

// Works by subtraction from the English texts, so a key that is new in English counts as
// translated at once unless englishOnlyKeys() names it. A name listed there that English lacks has
// no effect. The set is built anew on each call.
std::set<std::string> translatedKeys(MessageSet set) {
    std::set<std::string> keys;
    for (const auto& entry : englishTexts(set))
        if (!englishOnlyKeys().count(entry.first)) keys.insert(entry.first);
    return keys;
}

// The first four keys are the same four that cancelConfirmKeys() returns, and nothing links the
// two lists, so a new cancel question has to be entered in both.
const std::set<std::string>& scriptStringKeys() {
    static const std::set<std::string> keys = {
        "web_ac_cancel_confirm",
        "web_install_cancel_confirm",
        "web_iup_cancel_confirm",
        "web_uc_cancel_confirm",
        // written by the script of the components page
        "web_components_dropdown_delete",
        "web_components_dropdown_do_not_install",
        "web_components_dropdown_leave_installed",
        "web_components_dropdown_to_install",
        "web_components_group_hint_selected",
        "web_components_to_be_installed",
        "web_components_to_be_removed",
        "web_components_uninstall_not_supported",
        "web_show_only_installed",
    };
    return keys;
}

const std::set<std::string>& cancelConfirmKeys() {
    static const std::set<std::string> keys = {"web_ac_cancel_confirm",
                                               "web_install_cancel_confirm",
                                               "web_iup_cancel_confirm", "web_uc_cancel_confirm"};
    return keys;
}

// The prefix test matches "param_" and anything longer that starts with it, while "param" is too
// short and compares unequal without throwing. The three console keys must match in full, so a key
// that merely begins like one of them gives false.
bool insertedUnescaped(const std::string& key) {
    // The examination page's heading and paragraph; the warnings box takes
    // the empty release list's message as it stands.
    static const std::set<std::string> console_keys = {"examine_presetup", "examine_skip_yesno",
                                                       "releases_reporter_list_empty"};
    return key.compare(0, 6, "param_") == 0 || console_keys.count(key) != 0;
}

namespace {

/// Rows of one key with the words it keeps, each at least once.
void addWords(std::vector<FixedWord>& table, const std::string& key,
              const std::vector<std::string>& words) {
    // Each word becomes a row of its own: {"list", "list-all"} for one key adds two rows, both
    // with a count of 1. Repeated calls for a key add to its rows and replace nothing.
    for (const std::string& word : words) table.push_back({key, word, 1});
}

void addErrorWords(std::vector<FixedWord>& t) {
    // command and selector words
    addWords(t, "err_cmd_upgrade_no_product", {"list"});
    addWords(t, "err_cmd_upgrade_no_release", {"list"});
    addWords(t, "err_cmd_upgrade_no_smth", {"upgrade"});
    addWords(t, "err_comps_not_found_use_list", {"list"});
    addWords(t, "err_no_prod_rel_id_advice", {"list", "list-all"});
    addWords(t, "err_opt_no_installed_prods", {"install"});
    addWords(t, "err_opt_parse_add", {"help %s -v"});
    addWords(t, "err_opt_selector_use_list", {"list", "list-all"});
    addWords(t, "err_opt_unknown_command", {"help"});
    addWords(t, "err_prod_ver_already_installed", {"update", "add"});
    // values and keys that the configuration reader and the catalogue compare
    addWords(t, "err_bool_val", {"yes", "no"});
    addWords(t, "err_custom_installation_in_non_interactive_mode", {"Custom"});
    addWords(t, "err_rc_eqsign", {"(=)"});
    addWords(t, "err_inf3_noid", {"id"});
    addWords(t, "err_inf3_relid", {"id"});
    addWords(t, "err_inf3_relname", {"name"});
    addWords(t, "err_inf3_relver", {"version"});
    addWords(t, "err_inf3_upgalw", {"upgrade_allowed_from"});
    addWords(t, "err_inf3_vndr", {"os_vendor"});
    addWords(t, "err_inf3_osname", {"os_name"});
    addWords(t, "err_inf3_osver", {"os_version"});
    addWords(t, "err_inf3_osarch", {"os_arch"});
    addWords(t, "err_inf3_bcfg", {"config"});
    addWords(t, "err_inf_fname", {"config"});
    // tools, libraries and formats
    for (const char* key : {"err_aptget_update_exec", "err_deb_info_apt_cache", "err_no_apt"})
        addWords(t, key, {"apt"});
    // the text may name the tool that failed by its full name
    addWords(t, "err_installation_stopped_apt_error", {"apt|apt-get"});
    addWords(t, "err_deb_info_brief", {"dpkg-query"});
    for (const char* key :
         {"err_rpm_info_brief", "err_rpm_info_full_read", "err_rpm_info_full_read_done"})
        addWords(t, key, {"rpm"});
    for (const char* key :
         {"err_rpm_read_config", "err_rpmtrans_pipe", "err_rpmtrans_fork", "err_rpmtrans_noblock",
          "err_rpmtrans_read", "err_rpmtrans_sig", "err_pkg_instadd", "err_inst_rpms_cmd",
          "err_inst_rpms_cmd_exec", "err_rpmtrans_failed", "err_rpmdb_open", "err_rpmtrans_err"})
        addWords(t, key, {"RPM"});
    for (const char* key : {"err_yum_no_repos", "err_pkginst_yum", "err_yum_not_found"})
        addWords(t, key, {"Yum"});
    addWords(t, "err_curl_init", {"curl"});
    addWords(t, "err_curl_setup", {"curl"});
    for (const char* key : {"err_self_upgrade_no_md5sum", "err_mk5check", "err_md5_pre"})
        addWords(t, key, {"MD5"});
    addWords(t, "err_inf3_root", {"XML"});
    // source files, classes and functions of the internal errors, with their lines
    addWords(t, "err_no_debpartver", {"DebVersion"});
    addWords(t, "err_bad_semnum", {"Lock"});
    addWords(t, "err_empty_version", {"Version"});
    // The line number is a separate fixed word, so when the number in the English message changes,
    // this row has to change with it; the check of the English texts requires every fixed word to
    // occur there.
    addWords(t, "err_unkn_pkgtype", {"Installer", "251"});
    addWords(t, "err_undef_wmode", {"main", "348"});
    addWords(t, "err_no_cm", {"SourceSysStd", "36", "ComponentManager"});
    addWords(t, "err_component_not_resolved", {"Component", "47"});
    addWords(t, "err_bad_match_arg", {"Regexp", "31"});
    addWords(t, "err_basepkg_noread", {"Package"});
    addWords(t, "err_bad_subexpr", {"getNumSubexpr"});
    addWords(t, "err_bad_subexpr2", {"matchSub"});
    addWords(t, "err_bad_submatch", {"getMatch"});
    addWords(t, "err_badmatch", {"getMatch", "matchSub"});
}

void addConsoleWords(std::vector<FixedWord>& t) {
    // the command name and the command words of the help pages
    addWords(t, "usage_header", {"installer"});
    addWords(t, "usage_cmd_prefix", {"installer"});
    addWords(t, "usage_end", {"installer help"});
    // Pushed directly because addWords() can only give a count of 1 and the command name is needed
    // three times. The next call adds eleven more rows for the same key, twelve in all.
    t.push_back({"usage_commands", "installer", 3});
    addWords(t, "usage_commands",
             {"installer help", "list", "list-all", "install", "update", "add", "remove", "upgrade",
              "stop", "version", "help"});
    addWords(t, "usage_selector", {"stable", "all", "list"});
    addWords(t, "usage_product", {"list"});
    addWords(t, "usage_opt_install_preset", {"list"});
    addWords(t, "usage_opt_install_options", {"list"});
    // values that the option parser and the catalogue compare
    addWords(t, "usage_selectors", {"stable,testing", "stable,release,current"});
    addWords(t, "usage_override", {"dedicated", "vb"});
    addWords(t, "usage_opt_override_env", {"dedicated", "vb"});
    addWords(t, "settings_page_body",
             {"SOURCE", "TARGET", "PROXY_HOST", "PROXY_PORT", "PROXY_USER", "PROXY_PASSWORD",
              "DOWNLOAD_RETRY_COUNT"});
    // the answers that the yes/no question reads
    addWords(t, "yesno_retry", {"Y", "N"});
    // the key that leaves the pager
    addWords(t, "pager_prompt", {"'q'|„q”"});
    // tools, libraries, variables and formats
    addWords(t, "err_no_pagers", {"less", "more"});
    addWords(t, "err_no_librpm", {"RPM", "librpm"});
    addWords(t, "err_set_proxyvar", {"http_proxy"});
    addWords(t, "process_apt_get_update", {"APT"});
    addWords(t, "warn_apt_cdrom_in_source", {"APT"});
    addWords(t, "usage_opt_xml", {"XML"});
    addWords(t, "usage_automation", {"XML"});
}

}  // namespace

// The lambda lets the table be filled by ordinary code and still be constant afterwards. It runs
// once, error rows first and console rows after them.
const std::vector<FixedWord>& fixedWordTable() {
    static const std::vector<FixedWord> table = [] {
        std::vector<FixedWord> rows;
        addErrorWords(rows);
        addConsoleWords(rows);
        return rows;
    }();
    return table;
}

// The three samples describe one release: the ID is the product and version in capitals with
// underscores, so "vexon" and "12.5.30" give "VEXON_12_5_30". Change them together.
const char* const kSampleProductId = "vexon";
const char* const kSampleVersion = "12.5.30";
const char* const kSampleReleaseId = "VEXON_12_5_30";

// The order of keys is the order of the text, and the first key is the heading that
// joinCommandHelp() sets apart. Several parts are shared: usage_selector serves list, install and
// upgrade, usage_product serves update, add and remove, and add and remove have the same tail. A
// changed shared text has to read well in each of these helps.
const std::vector<CommandHelp>& commandHelps() {
    static const std::vector<CommandHelp> helps = {
        {"version", {"usage_cmd_version"}},
        {"help", {"usage_cmd_help"}},
        {"list-all", {"usage_cmd_list_all"}},
        {"list", {"usage_cmd_list", "usage_selector", "usage_cmd_list_tail"}},
        {"install",
         {"usage_cmd_install", "usage_components", "usage_selector", "usage_cmd_install_tail"}},
        {"upgrade", {"usage_cmd_upgrade", "usage_selector", "usage_cmd_upgrade_tail"}},
        {"update", {"usage_cmd_update", "usage_product", "usage_cmd_update_tail"}},
        {"add",
         {"usage_cmd_add", "usage_components", "usage_product", "usage_cmd_add_remove_tail"}},
        {"remove",
         {"usage_cmd_remove", "usage_components", "usage_product", "usage_cmd_add_remove_tail"}},
        {"stop", {"usage_cmd_stop"}},
    };
    return helps;
}

// A blank line follows the first part and a single line feed separates the later ones. For
// "install" the result is usage_cmd_install, two line feeds, usage_components, one line feed,
// usage_selector, one line feed, usage_cmd_install_tail. A help with one key is that text alone,
// and no line feed is added at the end. The lookup throws for a key that the catalogue lacks, so a
// partly translated language must be laid over the English texts first.
std::string joinCommandHelp(const CommandHelp& help, const MessageMap& catalogue) {
    std::string text;
    for (std::size_t i = 0; i < help.keys.size(); ++i) {
        if (i == 1) text += "\n\n";
        if (i > 1) text += "\n";
        text += catalogue.at(help.keys[i]);
    }
    return text;
}

namespace {

// Keeps the order and any duplicates. The two arguments must be different vectors, since inserting
// a vector's own range into itself is undefined.
template <typename Row>
void append(std::vector<Row>& to, const std::vector<Row>& rows) {
    to.insert(to.end(), rows.begin(), rows.end());
}

/// The rows that the language tests registered.
Expectations& registered() {
    // Being local to the function, the list is constructed on the first call. A
    // RegisterExpectations object built during static initialization of another source file thus
    // finds it ready, whatever order the files are initialized in; a namespace-scope variable
    // would not guarantee that.
    static Expectations rows;
    return rows;
}

const Expectations& builtIn() {
    static const Expectations expectations = [] {
        // RLE opens a right-to-left embedding and PDF closes it, which is why the Hebrew web row
        // grants the two together.
        const char32_t NBSP = 0x00A0, NB_HYPHEN = 0x2011, TAB = 0x0009;
        const char32_t LRM = 0x200E, RLM = 0x200F, RLE = 0x202B, PDF = 0x202C;
        const MessageSet ERROR = MessageSet::ERROR, CONSOLE = MessageSet::CONSOLE,
                         WEB = MessageSet::WEB;
        // Only characters and fixed_words are filled here. The edges and exemptions stay empty, so
        // rows of those kinds reach the defaults through registration alone.
        Expectations e;
        // A grant covers the language and set of its row and no other: German has a row for
        // CONSOLE alone, so NBSP in its error or web texts is not granted here.
        e.characters = {
            // Czech binds one-letter prepositions to the next word
            {"cs_CZ", ERROR, "", {NBSP}},
            {"cs_CZ", CONSOLE, "", {NBSP}},
            {"cs_CZ", WEB, "", {NBSP}},
            {"cs_CZ", CONSOLE, "usage_", {NB_HYPHEN}},
            // German: "Windows Server" and its version, the welcome page's bullets
            {"de_DE", CONSOLE, "", {NBSP}},
            // French: before a colon, and between a number and its noun
            {"fr_FR", ERROR, "", {NBSP}},
            {"fr_FR", CONSOLE, "", {NBSP}},
            {"fr_FR", WEB, "", {NBSP}},
            // Hebrew fixes the side of Latin runs with direction marks
            {"he_IL", ERROR, "", {LRM, RLM}},
            {"he_IL", CONSOLE, "", {LRM, RLM}},
            {"he_IL", WEB, "", {LRM, RLM, RLE, PDF}},
            // tabs as layout of help texts
            {"pt_BR", CONSOLE, "usage_", {TAB}},
            {"pt_PT", CONSOLE, "usage_", {TAB}},
            {"ro_RO", CONSOLE, "usage_", {TAB}},
        };
        // The error set of these languages keeps the placeholder for the
        // program's file name in both example commands.
        for (const char* language :
             {"nb_NO", "nl_NL", "pl_PL", "pt_BR", "pt_PT", "ro_RO", "ru_RU", "sv_SE"})
            e.fixed_words.push_back(
                {language, {"err_ssl_strong_recomended", "installer_file_name", 2}});
        return e;
    }();
    return expectations;
}

// Both registration and defaultExpectations() go through this function, so a table added to
// Expectations needs a line here or its rows are silently lost on the way.
void appendRows(Expectations& to, const Expectations& rows) {
    append(to.characters, rows.characters);
    append(to.edges, rows.edges);
    append(to.exemptions, rows.exemptions);
    append(to.fixed_words, rows.fixed_words);
}

}  // namespace

// Returns a snapshot with the built-in rows first and the registered ones after them. It is not
// cached, so each call sees what has been registered so far, while a checker constructed earlier
// keeps its older copy.
Expectations defaultExpectations() {
    Expectations all = builtIn();
    appendRows(all, registered());
    return all;
}

// Copies the rows into the shared list, where they apply to every later defaultExpectations() call
// in the process. Registering the same rows twice stores them twice.
RegisterExpectations::RegisterExpectations(const Expectations& rows) {
    appendRows(registered(), rows);
}

// Wraps edge departures alone, leaving the other tables empty, so the result can be passed
// straight to RegisterExpectations.
Expectations withEdges(std::vector<EdgeDeparture> edges) {
    Expectations rows;
    rows.edges = std::move(edges);
    return rows;
}

}  // namespace translation
