#include "tests/support/sandbox/DpkgBaseSystem.h"

#include <boost/filesystem.hpp>
#include <map>
#include <sstream>

#include "tests/support/sandbox/PackageText.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace sandbox {
namespace {

namespace fs = boost::filesystem;

const char kStatus[] = "/var/lib/dpkg/status";
const char kTriggers[] = "/var/lib/dpkg/triggers";

/// The stanzas of a control file text, blank ones left out.
std::vector<std::string> stanzas(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\n\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string stanza = text.substr(start, end - start);
        if (!trimmed(stanza).empty()) found.push_back(stanza);
        start = end + 2;
    }
    return found;
}

/// "libc6:amd64 (>= 2.36)" -> "libc6".
std::string packageName(const std::string& relation) {
    const std::string name = trimmed(relation).substr(0, trimmed(relation).find_first_of(" (\t"));
    return name.substr(0, name.find(':'));
}

/// Whether a status field ("want flag state") records the package as on
/// the system in some state.
bool isOnTheSystem(const std::string& status) {
    std::istringstream words(status);
    std::string want, flag, state;
    words >> want >> flag >> state;
    return state != "not-installed" && state != "config-files";
}

/// The installed packages of a status text, by name, with the fields the
/// closure reads.
struct Installed {
    std::map<std::string, std::vector<std::map<std::string, std::string>>> records;
    /// Virtual names, each with the packages that provide it.
    std::map<std::string, std::vector<std::string>> providers;
};

Installed installedPackages(const std::string& status) {
    Installed installed;
    for (const std::string& stanza : stanzas(status)) {
        std::map<std::string, std::string> fields = stanzaFields(stanza);
        const std::string name = fields["Package"];
        if (name.empty() || !isOnTheSystem(fields["Status"])) continue;
        for (const std::string& provided : relationEntries(fields["Provides"]))
            installed.providers[packageName(provided)].push_back(name);
        installed.records[name].push_back(std::move(fields));
    }
    return installed;
}

/// The installed package that satisfies an entry "a | b | c": the first
/// alternative installed under its name or, failing that, through a
/// package that provides it; empty when none is.
std::string satisfying(const Installed& installed, const std::string& entry) {
    std::istringstream alternatives(entry);
    for (std::string alternative; std::getline(alternatives, alternative, '|');) {
        const std::string name = packageName(alternative);
        if (installed.records.count(name)) return name;
        const auto provided = installed.providers.find(name);
        if (provided != installed.providers.end()) return provided->second.front();
    }
    return std::string();
}

bool isBaseSeed(const std::map<std::string, std::string>& fields) {
    auto field = [&fields](const char* name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    return field("Essential") == "yes" || field("Protected") == "yes" ||
           field("Priority") == "required";
}

/// Rewrites a trigger interest file of the root without the lines whose
/// package (the word at `word`, "name[:arch][/noawait]") is not kept.
void keepInterestsOf(const ThrowawayRoot& root, const std::string& file, std::size_t word,
                     const std::set<std::string>& kept) {
    std::istringstream lines(root.readFile(file));
    std::string left;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string package;
        for (std::size_t i = 0; i <= word; ++i) words >> package;
        if (kept.count(packageName(package.substr(0, package.find('/'))))) left += line + "\n";
    }
    root.writeFile(file, left);
}

}  // namespace

std::set<std::string> baseSystemPackages(const std::string& status,
                                         const std::vector<std::string>& wanted) {
    const Installed installed = installedPackages(status);
    std::vector<std::string> pending(wanted.begin(), wanted.end());
    for (const auto& package : installed.records)
        for (const auto& fields : package.second)
            if (isBaseSeed(fields)) pending.push_back(package.first);
    std::set<std::string> kept;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        const auto records = installed.records.find(name);
        if (records == installed.records.end() || !kept.insert(name).second) continue;
        for (const auto& fields : records->second)
            for (const char* field : {"Pre-Depends", "Depends"}) {
                const auto relations = fields.find(field);
                if (relations == fields.end()) continue;
                for (const std::string& entry : relationEntries(relations->second)) {
                    const std::string next = satisfying(installed, entry);
                    if (!next.empty()) pending.push_back(next);
                }
            }
    }
    return kept;
}

void trimToBaseSystem(const ThrowawayRoot& root, const std::vector<std::string>& wanted) {
    if (!root.exists(kStatus)) return;
    const std::string status = root.readFile(kStatus);
    const std::set<std::string> kept = baseSystemPackages(status, wanted);
    std::string left;
    for (const std::string& stanza : stanzas(status))
        if (kept.count(stanzaFields(stanza)["Package"])) left += stanza + "\n\n";
    root.writeFile(kStatus, left);
    if (root.exists("/var/lib/dpkg/available")) root.writeFile("/var/lib/dpkg/available", "");
    // "File" holds "<path> <package>" per line; every other file of the
    // folder but the lock and the pending activations is one named trigger,
    // a package interested in it per line.
    boost::system::error_code ignored;
    for (fs::directory_iterator it(root.hostPath(kTriggers), ignored), end; !ignored && it != end;
         it.increment(ignored)) {
        const std::string name = it->path().filename().string();
        if (name == "Lock" || name == "Unincorp" || !fs::is_regular_file(it->status())) continue;
        keepInterestsOf(root, std::string(kTriggers) + "/" + name, name == "File" ? 1 : 0, kept);
    }
}

}  // namespace sandbox
