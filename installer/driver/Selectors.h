#pragma once

#include "installer/options/Selections.h"

class Options;
class SelectorCatalog;

/// The selector words of the command interface and the requests of the
/// commands: the words are told apart against the catalogue (product ids,
/// release tiers, release ids, versions), then the command (list, install,
/// upgrade, update, add, remove) turns them and its options into the
/// run's selections: the action, the release and product selections, the
/// tiers and the settings.
class Selectors {
  public:
    /// The run's selections: classifies options.selectors, checks the
    /// combination, runs the command's request and then the final rules of
    /// the options on a copy of the options, whose selections it answers;
    /// the options stay as they were read. Every refusal throws
    /// error::user() with a catalogue text.
    static Selections interpret(const Options& options, const SelectorCatalog& catalog);
    /// Turns the version selector into the release id of the selected
    /// product's release with that version.
    static void resolveVersion(Options& options, const SelectorCatalog& catalog);

    /// The requests of the commands that take selector words, each named by
    /// its row of the command table (CommandOptions::request): what list,
    /// install, upgrade, update, and add or remove make of the classified
    /// words and of their options, in the copy that interpret() works on.
    /// Every refusal throws error::user().
    static void requestList(Options& options, const SelectorCatalog& catalog);
    static void requestInstall(Options& options, const SelectorCatalog& catalog);
    static void requestUpgrade(Options& options, const SelectorCatalog& catalog);
    static void requestUpdate(Options& options, const SelectorCatalog& catalog);
    static void requestAddRemove(Options& options, const SelectorCatalog& catalog);
};
