#pragma once

class Options;
class SelectorCatalog;

/// The selector words of the command interface and the requests of the
/// commands: the words are told apart against the catalogue (product ids,
/// release tiers, release ids, versions), then the command (list, install,
/// upgrade, update, add, remove) turns them and its options into the
/// action, the release and product selections, the tiers and the settings
/// of the options object.
class Selectors {
  public:
    /// Classifies options.selectors, checks the combination, runs the
    /// command's request and then the final rules of the options. Every
    /// refusal throws error::user() with a catalogue text.
    static void interpret(Options& options, const SelectorCatalog& catalog);
    /// Turns the version selector into the release id of the selected
    /// product's release with that version.
    static void resolveVersion(Options& options, const SelectorCatalog& catalog);

    /// The requests of the commands that take selector words, each named by
    /// its row of the command table (CommandOptions::request): what list,
    /// install, upgrade, update, and add or remove make of the classified
    /// words and of their options. Every refusal throws error::user().
    static void requestList(Options& options, const SelectorCatalog& catalog);
    static void requestInstall(Options& options, const SelectorCatalog& catalog);
    static void requestUpgrade(Options& options, const SelectorCatalog& catalog);
    static void requestUpdate(Options& options, const SelectorCatalog& catalog);
    static void requestAddRemove(Options& options, const SelectorCatalog& catalog);
};
