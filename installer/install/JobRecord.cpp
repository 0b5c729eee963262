// The record of what a run was doing when its package step began, written and read as
// root's own file, and the command that finishes it.
#include "installer/install/JobRecord.h"

#include <cctype>
#include <set>
#include <sstream>

namespace {

// parse() accepts these words alone, so a word that operationOf() can return must stand here too,
// or the record of such a run reads back as empty.
const char* const kOperations[] = {"install", "upgrade", "add", "remove", "update"};

/// Product ids, release ids and component names: what a command line may
/// carry without quoting.
bool plainWord(const std::string& word) {
    // At the start of a word '-' would make it look like an option on the command line: "-x" is
    // refused, "x-1" passes.
    if (word.empty() || word[0] == '-') return false;
    for (const char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '+' ||
              c == '-'))
            return false;
    return true;
}

std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : separator) + word;
    return text;
}

bool knownOperation(const std::string& operation) {
    for (const char* known : kOperations)
        if (operation == known) return true;
    return false;
}

}  // namespace

// The kind of change decides before the flags: a new product that also adds components is still an
// "install".
std::string JobRecord::operationOf(Change change, bool adds, bool removes) {
    if (change == Change::NEW) return "install";
    if (change == Change::OTHER_RELEASE) return "upgrade";
    // Equal flags mean both or neither, and neither "add" nor "remove" alone would describe that
    // change.
    if (adds == removes) return "update";
    return adds ? "add" : "remove";
}

std::string JobRecord::finishingCommand() const {
    const std::string command = "deckwright " + operation + " ";
    if (operation == "install")
        return command + release + (added.empty() ? "" : " --components " + joined(added, ","));
    if (operation == "upgrade") return command + product + " " + release;
    if (operation == "add" && !added.empty())
        return command + product + " --components " + joined(added, ",");
    if (operation == "remove" && !removed.empty())
        return command + product + " --components " + joined(removed, ",");
    // Also reached by an add or a remove whose component list is empty, since "--components" would
    // then have nothing to name.
    return "deckwright update " + product;
}

std::string JobRecord::finishingCommand(const std::string& selected) const {
    // With the record of an add at release r2 and r1 selected, the upgrade to r2 is named; with r2
    // selected, the add itself.
    if (selected.empty() || selected == release || (operation != "add" && operation != "remove"))
        return finishingCommand();
    return "deckwright upgrade " + product + " " + release;
}

// An empty list still writes its key, because parse() wants all five lines.
std::string JobRecord::text() const {
    std::ostringstream out;
    out << "operation " << operation << "\nproduct " << product << "\nrelease " << release
        << "\nadded " << joined(added, " ") << "\nremoved " << joined(removed, " ") << "\n";
    return out.str();
}

JobRecord JobRecord::parse(const std::string& text) {
    JobRecord record;
    std::istringstream lines(text);
    // Each of the five lines once: one repeated in place of another is a
    // damaged record, not a job.
    std::set<std::string> keys;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        // A blank line gives the empty key, which passes here once and then fails below for want
        // of a value.
        if (!keys.insert(key).second) return JobRecord();
        std::vector<std::string> values;
        for (std::string word; words >> word;) {
            if (!plainWord(word)) return JobRecord();
            values.push_back(word);
        }
        // These two lists may be empty; each other key needs exactly one value.
        if (key == "added" || key == "removed") {
            (key == "added" ? record.added : record.removed) = values;
        } else if (values.size() != 1) {
            return JobRecord();
        } else if (key == "operation") {
            record.operation = values[0];
        } else if (key == "product") {
            record.product = values[0];
        } else if (key == "release") {
            record.release = values[0];
        } else {
            return JobRecord();
        }
    }
    // Unknown and repeated keys have already returned, so a count of five proves that no field is
    // missing.
    if (keys.size() != 5 || !knownOperation(record.operation) || record.product.empty() ||
        record.release.empty())
        return JobRecord();
    return record;
}
