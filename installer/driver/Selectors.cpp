// The selector words of the command interface told apart against the catalogue, and each
// command's request that turns them into the run's selections.
#include "installer/driver/Selectors.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/driver/CommandInterface.h"
#include "installer/driver/CommandOptions.h"
#include "installer/driver/SelectorCatalog.h"
#include "installer/options/Options.h"

namespace {

// Prefix of the debug lines below, so the whole reading of the selector words can be found in the
// log under one text.
const char kLog[] = "Options::interpretSelectors(): ";

// Ends every refusal in this file as an error::user() carrying the finished text, so a caller
// handles one kind of error whichever rule was broken.
[[noreturn]] void refuse(const std::string& text) {
    error e = error::user();
    e << text;
    throw e;
}

/// Two catalogue texts joined into one format, filled with the values.
template <class... Args>
[[noreturn]] void refuseJoined(const char* first, const char* second, const Args&... args) {
    // The texts are joined with nothing between them, so a blank or line break has to come from
    // the catalogue texts. Both are filled in one call and share the one list of values.
    refuse(format_text(Messages().get(first) + Messages().get(second), args...));
}

// The separator goes in only once some text is there, so {"a", "b"} with ", " gives "a, b" and an
// empty list gives an empty text.
std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string all;
    for (const std::string& word : words) all += (all.empty() ? "" : separator) + word;
    return all;
}

// Each word brings its own leading blank, so the result can follow a label directly: {"a", "b"}
// gives " 'a' 'b'", an empty list nothing.
std::string quotedList(const std::vector<std::string>& words) {
    std::string all;
    for (const std::string& word : words) all += " '" + word + "'";
    return all;
}

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

/// The four sets of valid words, from every release.
struct ValidWords {
    // Releases share products, tiers and versions, and the sets keep each word once. A version
    // that two products have is therefore one valid word here; which product it belongs to is
    // settled later, by the command's request.
    explicit ValidWords(const SelectorCatalog& catalog) {
        for (const SelectorCatalog::Release& release : catalog.releases()) {
            productIds.insert(release.productId);
            tags.insert(release.tags.begin(), release.tags.end());
            releaseIds.insert(release.id);
            versions.insert(release.version);
        }
        log("valid product ids:", productIds);
        log("valid tags (tiers):", tags);
        log("valid release ids:", releaseIds);
        log("valid versions:", versions);
    }
    static void log(const char* what, const std::set<std::string>& words) {
        Log(Log::DEBUG) << kLog << what
                        << quotedList(std::vector<std::string>(words.begin(), words.end()));
    }

    std::set<std::string> productIds, tags, releaseIds, versions;
};

/// The selector words by kind, in the order given.
struct Classified {
    std::vector<std::string> productIds, tags, releaseIds, versions;
};

// Sorts each word into exactly one kind or refuses it. The first word that fits no kind or several
// ends the run with an error, so the later code can rely on each word having one meaning.
Classified classify(const std::vector<std::string>& words, const ValidWords& valid) {
    Classified c;
    for (const std::string& word : words) {
        // Holds pointers to the lists of c that the word fits. Each of the four tests below adds
        // at most one entry, so four places are enough; a new kind needs a larger array.
        std::vector<std::string>* kinds[4];
        int matches = 0;
        if (valid.productIds.count(word)) kinds[matches++] = &c.productIds;
        // The word "all" counts as a tier even when no release carries it; interpret() turns it
        // into switching the tier filter off.
        if (valid.tags.count(word) || word == "all") kinds[matches++] = &c.tags;
        if (valid.releaseIds.count(word)) kinds[matches++] = &c.releaseIds;
        if (valid.versions.count(word)) kinds[matches++] = &c.versions;
        if (matches == 0)
            refuseJoined("err_opt_selector_no_match", "err_opt_selector_use_list", word);
        // A word that is, say, both a product id and a tier gives matches == 2. It is refused
        // rather than decided by the order of the tests.
        if (matches > 1)
            refuseJoined("err_opt_selector_ambigous", "err_opt_selector_use_list", word);
        // Here matches is exactly 1, so kinds[0] is set. Repeated words are kept, not merged.
        kinds[0]->push_back(word);
    }
    Log(Log::DEBUG) << kLog << "classified selectors: "
                    << "prod_ids = (" << quotedList(c.productIds) << "), tags = ("
                    << quotedList(c.tags) << "), "
                    << "rel_ids = (" << quotedList(c.releaseIds) << "), versions = ("
                    << quotedList(c.versions) << ")";
    return c;
}

// Counts words, not different words: the same product id given twice makes a list of two and is
// refused as well.
void checkOnlyOne(const std::vector<std::string>& words, const char* key) {
    if (words.size() > 1) refuseJoined(key, "err_opt_selector_only_one", joined(words, ", "));
}

bool given(const Options& o, const char* option) {
    return CommandInterface::given(o.variables, option);
}

}  // namespace

// The requests of the commands, each named by its row of the command table
// (CommandOptions.cpp).

void Selectors::requestList(Options& o, const SelectorCatalog& catalog) {
    // A release id or a version names one exact release, and the listing is then about its
    // contents. Without either, the code further down lists products or releases.
    if (!o.given.releaseIdSelector.empty() || !o.given.versionSelector.empty()) {
        Selectors::resolveVersion(o, catalog);
        o.addReleaseSelection(Selections::RELEASE_ID, o.given.productSelector,
                              o.given.releaseIdSelector);
        o.given.releaseIds.push_back(o.given.releaseIdSelector);
        // The first option that matches decides, presets before components before sources. With
        // none of them the action stays as it was.
        if (given(o, "presets")) {
            o.setAction(o.command, Selections::ACTION_INSTALLATION_TYPES);
        } else if (given(o, "components")) {
            o.setAction(o.command, Selections::ACTION_COMPONENTS);
        } else if (given(o, "sources")) {
            o.setAction(o.command, Selections::ACTION_SOURCES);
        }
        return;
    }
    // These options ask about the contents of one release, so they are refused once no release was
    // named.
    for (const char* option : {"presets", "components", "options", "sources"})
        if (given(o, option)) refuse(format_message("err_opt_list_requires_exact_release"));
    // Tiers filter releases, so a tier word alone is taken to mean the main product's releases
    // instead of the list of products.
    if (o.given.tiersFromCommandLine && o.given.productSelector.empty())
        o.given.productSelector = Options::kMainProductId;
    if (o.given.productSelector.empty()) {
        o.setAction(o.command, Selections::ACTION_PRODUCTS);
        return;
    }
    o.setAction(o.command, Selections::ACTION_RELEASES);
    o.addReleaseSelection(Selections::RELEASE_CURRENT, o.given.productSelector, std::string());
}

void Selectors::requestInstall(Options& o, const SelectorCatalog& catalog) {
    // This has to run before the main product is filled in below: a version without a product word
    // is refused here, and would otherwise be silently looked up in the main product. It also sets
    // the release id that the later steps test.
    Selectors::resolveVersion(o, catalog);
    // A release id alone names its product too.
    SelectorCatalog::Release named;
    if (o.given.productSelector.empty() && !o.given.releaseIdSelector.empty() &&
        catalog.findRelease(o.given.releaseIdSelector, named))
        o.given.productSelector = named.productId;
    // Last choice for the product, after the product word and the product that owns the named
    // release.
    if (o.given.productSelector.empty()) o.given.productSelector = Options::kMainProductId;
    const std::string product = o.given.productSelector;
    if (!o.given.releaseIdSelector.empty()) {
        o.addReleaseSelection(Selections::RELEASE_ID, product, o.given.releaseIdSelector);
        o.given.releaseIds.push_back(o.given.releaseIdSelector);
    } else {
        // With no exact release the id stays empty and the kind asks for the latest one.
        o.addReleaseSelection(Selections::RELEASE_LATEST, product, std::string());
    }
    // A preset is tested first and can be adjusted by "with" and "without". A "components" list is
    // read only when no preset is given.
    if (given(o, "preset")) {
        o.setProductKind(product, o.command, Selections::SELECT_PRESET);
        Options::ProductSelection& selection = o.given.productSelections[product];
        selection.installationType = o.variables["preset"].as<std::string>();
        selection.installComponents = CommandInterface::collectListValues(o, "with");
        selection.removeComponents = CommandInterface::collectListValues(o, "without");
    } else if (given(o, "components")) {
        o.setProductKind(product, o.command, Selections::SELECT_LISTED);
        o.given.productSelections[product].installComponents =
            CommandInterface::collectListValues(o, "components");
    } else {
        // With neither option the product is still selected by preset, under the installation type
        // "Custom".
        o.setProductKind(product, o.command, Selections::SELECT_PRESET);
        o.given.productSelections[product].installationType = "Custom";
    }
    if (given(o, "options"))
        for (const std::string& text : o.variables["options"].as<std::vector<std::string>>())
            o.setOption(product, text);
}

/// The change to one release of a product: an upgrade of its components.
namespace {

// The product is taken from the release found, not from the product word, so product and release
// id in the selections belong together.
void upgradeTo(Options& o, const SelectorCatalog::Release& release) {
    o.setAction(o.command, Selections::ACTION_CHANGE);
    o.setProductKind(release.productId, o.command, Selections::SELECT_UPGRADE);
    o.addReleaseSelection(Selections::RELEASE_ID, release.productId, release.id);
    o.given.releaseIds.push_back(release.id);
}

}  // namespace

// The most exact selector wins: release id, then version, then tier. These three request a change;
// a product alone only shows its releases, and nothing at all shows the products.
void Selectors::requestUpgrade(Options& o, const SelectorCatalog& catalog) {
    const std::vector<std::string> installed = catalog.getCurrentProductIds();
    std::string asked = o.given.productSelector;
    // A single installed product is taken as the one meant. With none or several, asked stays
    // empty, which the last two branches need to know, while target falls back to the main product
    // for the version and tier lookups.
    if (asked.empty() && installed.size() == 1) asked = installed[0];
    const std::string target = asked.empty() ? Options::kMainProductId : asked;

    SelectorCatalog::Release release;
    if (!o.given.releaseIdSelector.empty()) {
        if (!catalog.findRelease(o.given.releaseIdSelector, release))
            refuse(format_message("err_opt_no_rel_id", o.given.releaseIdSelector));
        upgradeTo(o, release);
    } else if (!o.given.versionSelector.empty()) {
        if (!catalog.findReleaseByVersion(target, o.given.versionSelector, release))
            refuse(format_message("err_opt_no_rel_for_version_in_prod_id", o.given.versionSelector,
                                  target));
        upgradeTo(o, release);
        // The product may have been worked out rather than given, so it is written back for
        // whoever reads the selections.
        o.given.productSelector = target;
    } else if (o.given.tiersFromCommandLine) {
        o.setAction(o.command, Selections::ACTION_CHANGE);
        o.setProductKind(target, o.command, Selections::SELECT_UPGRADE);
        o.addReleaseSelection(Selections::RELEASE_LATEST, target, std::string());
        o.given.productSelector = target;
    } else if (!asked.empty()) {
        o.setAction(o.command, Selections::ACTION_RELEASES);
        o.addReleaseSelection(Selections::RELEASE_CURRENT, asked, std::string());
    } else {
        o.setAction(o.command, Selections::ACTION_PRODUCTS);
    }
    // Comes after the branches because it depends on the action they chose. Only a change becomes
    // a package listing; the branches that merely show products or releases keep their action.
    if (given(o, "dry-run") && o.given.action == Selections::ACTION_CHANGE)
        o.setAction(o.command, Selections::ACTION_PACKAGES);
}

/// update, add and remove name installed products only.
namespace {

// A tier word is refused like a version or release id, since these commands work on the current
// release of a product.
void onlyProductSelector(const Options& o) {
    if (!o.given.versionSelector.empty() || !o.given.releaseIdSelector.empty() ||
        o.given.tiersFromCommandLine)
        refuse(format_message("err_opt_only_prod_id_selector", o.command));
}

}  // namespace

void Selectors::requestUpdate(Options& o, const SelectorCatalog& catalog) {
    const bool panel_only = given(o, "panel-only");
    if (panel_only) {
        if (!o.given.productSelector.empty() && o.given.productSelector != Options::kMainProductId)
            refuse(format_message("err_opt_panel_only_requires_vexon", Options::kMainProductId,
                                  o.given.productSelector));
        // Filling in the main product here keeps the code below from spreading a panel update over
        // all installed products.
        o.given.productSelector = Options::kMainProductId;
    }
    onlyProductSelector(o);
    const std::vector<std::string> installed = catalog.getCurrentProductIds();
    // Without a product word, one installed product becomes the selector. With several the
    // selector stays empty and each of them is updated.
    if (o.given.productSelector.empty()) {
        if (installed.empty()) refuse(format_message("err_opt_no_installed_prods"));
        if (installed.size() == 1) o.given.productSelector = installed[0];
    }
    const std::vector<std::string> products =
        o.given.productSelector.empty() ? installed
                                        : std::vector<std::string>{o.given.productSelector};
    for (const std::string& product : products) {
        o.setProductKind(product, o.command, Selections::SELECT_UPGRADE);
        o.addReleaseSelection(Selections::RELEASE_CURRENT, product, std::string());
        if (panel_only) o.given.productSelections[product].componentClasses = {"aspect=panel"};
    }
}

// Unlike an update, this needs exactly one product, because the component list belongs to it.
// Several installed products without a product word are refused, with their ids in the message.
void Selectors::requestAddRemove(Options& o, const SelectorCatalog& catalog) {
    onlyProductSelector(o);
    if (o.given.productSelector.empty()) {
        const std::vector<std::string> installed = catalog.getCurrentProductIds();
        if (installed.empty()) refuse(format_message("err_opt_no_installed_prods"));
        if (installed.size() > 1)
            refuse(format_message("err_opt_need_prod_id", joined(installed, ", ")));
        o.given.productSelector = installed[0];
    }
    const std::string& product = o.given.productSelector;
    o.setProductKind(product, o.command, Selections::SELECT_LISTED);
    o.addReleaseSelection(Selections::RELEASE_CURRENT, product, std::string());
    // The two commands differ only in the list they fill: "add" takes the first, any other command
    // reaching this request the second.
    std::vector<std::string>& components =
        o.command == "add" ? o.given.productSelections[product].installComponents
                           : o.given.productSelections[product].removeComponents;
    components = CommandInterface::collectListValues(o, "components");
}

Selections Selectors::interpret(const Options& options, const SelectorCatalog& catalog) {
    // The requests fill a copy through the shared setters, which refuse
    // conflicting choices as the parsers of the options do.
    Options o = options;
    const Classified c = classify(o.selectors, ValidWords(catalog));
    // These checks come before the selectors are stored, because only the first word of each kind
    // is taken from here on.
    checkOnlyOne(c.productIds, "err_opt_selector_multiple_prod_ids");
    checkOnlyOne(c.releaseIds, "err_opt_selector_multiple_rel_ids");
    checkOnlyOne(c.versions, "err_opt_selector_multiple_versions");
    if (!c.releaseIds.empty() && !c.versions.empty())
        refuseJoined("err_opt_selector_rel_id_and_version", "err_opt_selector_only_one",
                     c.releaseIds[0], c.versions[0]);
    // A selector is overwritten only when a word of its kind was given; otherwise the value
    // already in the options stands.
    if (!c.productIds.empty()) o.given.productSelector = c.productIds[0];
    if (!c.releaseIds.empty()) o.given.releaseIdSelector = c.releaseIds[0];
    if (!c.versions.empty()) o.given.versionSelector = c.versions[0];
    Log(Log::DEBUG) << kLog << "prod_id_selector=" << o.given.productSelector << ", "
                    << "rel_id_selector=" << o.given.releaseIdSelector << ", "
                    << "version_selector=" << o.given.versionSelector;
    // Tier words choose what releases are shown, not which one is selected.
    if (contains(c.tags, "all")) {
        // "all" wins over other tier words beside it: "stable all" switches the filter off.
        o.disableTierFilter();
    } else if (!c.tags.empty()) {
        o.setTierList(c.tags);
    }
    // Must be set before the request runs, which reads it to tell a tier given as a word from
    // none. The word "all" sets it too.
    if (!c.tags.empty()) o.given.tiersFromCommandLine = true;

    CommandOptions::request(o, catalog);
    // These final steps follow the request so that they see the selections it made; a run without
    // a command skips them.
    if (!o.command.empty()) {
        o.applyWebSecret();
        o.checkConsistency();
    }
    return o.given;
}

// Does nothing without a version. A product is required because different products may have the
// same version text.
void Selectors::resolveVersion(Options& o, const SelectorCatalog& catalog) {
    if (o.given.versionSelector.empty()) return;
    if (o.given.productSelector.empty())
        refuse(format_message("err_opt_version_requires_prod_id", o.given.versionSelector));
    SelectorCatalog::Release release;
    if (!catalog.findReleaseByVersion(o.given.productSelector, o.given.versionSelector, release))
        refuse(format_message("err_opt_no_rel_for_version_in_prod_id", o.given.versionSelector,
                              o.given.productSelector));
    // From here the release id stands for the version: "vexon" with "12.5.30" becomes
    // "VEXON_12_5_30", and callers need to test only the id. The version selector itself stays
    // set.
    o.given.releaseIdSelector = release.id;
}
