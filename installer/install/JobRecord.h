#pragma once

#include <string>
#include <vector>

/// What an installation run was doing when its package step began, kept
/// beside the failure flag until the run has finished (its POST actions
/// included): the command it ran for, the product, the release it was
/// installing and the components it was adding and removing. A later run
/// that finds it finishes that job, or refuses and names the one command
/// that does (finishingCommand()).
///
/// The file holds one "key value..." line per field; CutJobFiles keeps it.
struct JobRecord {
    /// The command of the run: "install", "upgrade", "add", "remove" or "update".
    std::string operation;
    std::string product;
    /// The id of the release the run installed (as the catalogue names it).
    std::string release;
    std::vector<std::string> added;
    std::vector<std::string> removed;

    bool empty() const { return product.empty(); }

    /// Where a change leaves the product: installed anew, at another
    /// release, or at the installed one.
    enum class Change { NEW, OTHER_RELEASE, SAME_RELEASE };
    /// The command word of a change: "install" for a new product, "upgrade"
    /// to another release; at the installed release "add" or "remove" for a
    /// change that only adds or only removes components, else "update".
    static std::string operationOf(Change change, bool adds, bool removes);

    /// The command line that finishes the job, as the operator types it:
    /// "deckwright install <release> --components <added>", "deckwright
    /// upgrade <product> <release>", "deckwright add|remove <product>
    /// --components <names>" or "deckwright update <product>".
    std::string finishingCommand() const;
    /// The same from a system whose add and remove select the release
    /// selected (the installed one; empty: unknown): an add or a remove of
    /// another release names the upgrade to the record's release ("deckwright
    /// upgrade <product> <release>"), which add and remove cannot select;
    /// the run that finishes a cut job takes its components along.
    std::string finishingCommand(const std::string& selected) const;

    /// The record as its file holds it.
    std::string text() const;
    /// Reads the text of a record. A text that is not one (a field missing
    /// or unknown, a word outside [A-Za-z0-9._+-]) gives the empty record.
    static JobRecord parse(const std::string& text);
};
