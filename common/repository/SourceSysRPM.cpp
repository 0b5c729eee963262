// The packages installed in the system as rpm lists them, with their dependencies, read
// through the run's command runner.
#include "common/repository/SourceSysRPM.h"

#include <dirent.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/progress/Progress.h"
#include "common/repository/ErrorContext.h"
#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"
#include "common/text/StringUtils.h"

// The relations of installed packages reach the resolver, so that no plan
// breaks what rpm would refuse: an installed package's conflict, or a
// requirement of an installed package on what the plan upgrades, obsoletes
// or removes.
const char* const SourceSysRPM::kQueryCommand =
    "rpm -qa --queryformat "
    "'F:system_installed_brief_%{NAME}-%{VERSION}-%{RELEASE}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\n"
    "V:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
    "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]"
    "[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\\n]"
    "[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\\n]"
    "[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\\n]X:\\n' ";

const char* const SourceSysRPM::kVersionsCommand =
    "rpm -qa --queryformat "
    "'%{NAME}\\t%{EPOCH}:%{VERSION}-%{RELEASE}\\t%{ARCH}\\t[%{PROVIDENAME} ]\\n'";

const char* const SourceSysRPM::kDatabasePathCommand = "rpm --eval '%{_dbpath}'";

namespace {

[[noreturn]] void failRpm(const std::string& text) {
    error e = error::system();
    e << text;
    throw e;
}

/// rpm reports an empty list, and success, for a database folder that is
/// missing or empty, and creates a new database there: the folder that rpm
/// is configured to read must exist and hold something before it is asked.
void checkDatabaseFolder(CommandRunner& runner) {
    const std::unique_ptr<RunningCommand> command =
        runner.start(SourceSysRPM::kDatabasePathCommand);
    const std::vector<std::string> lines = command->readLines();
    command->closeChecked();
    if (lines.size() != 1 || lines[0].empty() || lines[0][0] != '/')
        failRpm("Unexpected output of " + std::string(SourceSysRPM::kDatabasePathCommand));
    const std::string& folder = lines[0];
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) failRpm("Can't open the rpm database folder " + folder + ": " + std::strerror(errno));
    for (const dirent* entry; (entry = ::readdir(dir.get())) != nullptr;) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") return;
    }
    failRpm("The rpm database folder " + folder + " is empty");
}

/// The value of a record line ("T:value"), blanks around it dropped; the
/// empty text for a line without a tag.
std::string recordValue(const std::string& line) {
    if (line.size() < 2 || line[1] != ':') return std::string();
    return trim(line.substr(2));
}

/// One installed package, as far as telling an unfinished transaction needs.
struct InstalledEntry {
    std::string name;
    std::string version;  ///< "[epoch:]version-release"
    std::string arch;
    /// Installed in several versions by design (kernels, rpm's keys).
    bool manyVersions = false;
};

/// The names and provides that the package managers install side by side
/// in several versions instead of upgrading (their "install only"
/// packages), and rpm's keys.
bool installedSideBySide(const std::string& name) {
    static const char* const kNames[] = {
        "gpg-pubkey",   "kernel",       "kernel-bigmem",      "kernel-enterprise",
        "kernel-smp",   "kernel-debug", "kernel-unsupported", "kernel-source",
        "kernel-devel", "kernel-PAE",   "kernel-PAE-debug"};
    for (const char* known : kNames)
        if (name == known) return true;
    return name.compare(0, 15, "installonlypkg(") == 0 ||
           name.compare(0, 13, "multiversion(") == 0;
}

/// The version text of rpm's epoch, version and release; no epoch for
/// "(none)".
std::string versionText(const std::string& epoch, const std::string& version,
                        const std::string& release) {
    const std::string evr = version + "-" + release;
    return epoch.empty() || epoch == "(none)" ? evr : epoch + ":" + evr;
}

/// The installed packages of rpm's records (the lines of kQueryCommand).
std::vector<InstalledEntry> entriesOfRecords(const std::vector<std::string>& lines) {
    std::vector<InstalledEntry> entries;
    std::string epoch, version, release;
    for (const std::string& line : lines) {
        const char tag = line.empty() ? '\0' : line[0];
        const std::string value = recordValue(line);
        if (tag == 'N') {
            entries.emplace_back();
            entries.back().name = value;
            entries.back().manyVersions = installedSideBySide(value);
            epoch = version = release = std::string();
        }
        if (entries.empty()) continue;
        InstalledEntry& entry = entries.back();
        if (tag == 'E') epoch = value;
        if (tag == 'V') version = value;
        if (tag == 'L') release = value;
        if (tag == 'A') entry.arch = value;
        if (tag == 'P' && installedSideBySide(value.substr(0, value.find(' '))))
            entry.manyVersions = true;
        if (tag == 'X') entry.version = versionText(epoch, version, release);
    }
    return entries;
}

/// The installed packages of the lines of kVersionsCommand:
/// "name<tab>epoch:version-release<tab>arch<tab>provides".
std::vector<InstalledEntry> entriesOfVersionLines(const std::vector<std::string>& lines) {
    std::vector<InstalledEntry> entries;
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        for (std::size_t at = 0;;) {
            const std::size_t tab = line.find('\t', at);
            fields.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        if (fields.size() < 2 || fields[0].empty()) continue;
        InstalledEntry entry;
        entry.name = fields[0];
        entry.version = fields[1];
        if (entry.version.compare(0, 7, "(none):") == 0) entry.version.erase(0, 7);
        if (fields.size() > 2) entry.arch = fields[2];
        entry.manyVersions = installedSideBySide(entry.name);
        if (fields.size() > 3) {
            std::istringstream provides(fields[3]);
            for (std::string provide; !entry.manyVersions && provides >> provide;)
                entry.manyVersions = installedSideBySide(provide);
        }
        entries.push_back(entry);
    }
    return entries;
}

/// The packages that rpm's database holds in more than one version of one
/// architecture, by name: what a transaction that was cut leaves behind
/// (the new version recorded, the old one not yet erased), unless the
/// package is one that is installed in several versions by design. Each
/// with its entries.
std::map<std::string, std::vector<InstalledEntry>> unfinishedOf(
    const std::vector<InstalledEntry>& entries) {
    std::map<std::pair<std::string, std::string>, std::vector<InstalledEntry>> byArch;
    for (const InstalledEntry& entry : entries)
        if (!entry.manyVersions) byArch[{entry.name, entry.arch}].push_back(entry);
    std::map<std::string, std::vector<InstalledEntry>> unfinished;
    for (const auto& group : byArch) {
        if (group.second.size() < 2) continue;
        std::vector<InstalledEntry>& all = unfinished[group.first.first];
        all.insert(all.end(), group.second.begin(), group.second.end());
    }
    return unfinished;
}

/// "name version + version (arch)" for each package of unfinishedOf().
std::vector<std::string> describeUnfinished(
    const std::map<std::string, std::vector<InstalledEntry>>& unfinished) {
    std::vector<std::string> texts;
    for (const auto& package : unfinished) {
        std::string text = package.first;
        std::string arch;
        for (std::size_t i = 0; i < package.second.size(); ++i) {
            text += (i == 0 ? " " : " + ") + package.second[i].version;
            if (arch.find(package.second[i].arch) == std::string::npos)
                arch += (arch.empty() ? "" : ", ") + package.second[i].arch;
        }
        texts.push_back(text + " (" + arch + ")");
    }
    return texts;
}

/// The highest version of each package of unfinishedOf(): the one the cut
/// transaction was installing, as a rule.
std::map<std::string, std::string> highestVersions(
    const std::map<std::string, std::vector<InstalledEntry>>& unfinished) {
    std::map<std::string, std::string> highest;
    for (const auto& package : unfinished) {
        const InstalledEntry* best = nullptr;
        for (const InstalledEntry& entry : package.second)
            if (!best || Version(entry.version) > Version(best->version)) best = &entry;
        if (best) highest[package.first] = best->version;
    }
    return highest;
}

/// The name a relation names: its first word.
std::string relationNameOf(const std::string& relation) {
    return relation.substr(0, relation.find(' '));
}

/// rpm's records without the relations the resolver cannot weigh, as the
/// dpkg reader reads Debian's: a rich relation ("(a or b)", "(a if b)")
/// names no single package, and rpm never takes a package to conflict with
/// itself, which a conflict with a name it provides (the usual form of
/// "only one provider at a time") would otherwise say. rpm's own
/// requirements ("rpmlib(...)") the package drops itself.
/// The records of the packages named in `left_out` are left out whole.
std::string usableRecords(const std::vector<std::string>& lines,
                          const std::map<std::string, std::vector<InstalledEntry>>& left_out) {
    std::string records;
    std::string record;  // the lines of the record being read
    std::vector<std::string> own_names;
    bool skipped = false;
    for (const std::string& line : lines) {
        const char tag = line.empty() ? '\0' : line[0];
        const std::string value = recordValue(line);
        if (tag == 'X') {
            if (!skipped) records += record + line + '\n';
            record.clear();
            skipped = false;
            continue;
        }
        if (tag == 'N') {
            skipped = left_out.count(value) != 0;
            own_names.assign(1, value);
        }
        if (tag == 'P') own_names.push_back(relationNameOf(value));
        const bool relation = tag == 'R' || tag == 'C' || tag == 'O';
        if (relation && !value.empty() && value[0] == '(') continue;
        if (tag == 'C' &&
            std::find(own_names.begin(), own_names.end(), relationNameOf(value)) != own_names.end())
            continue;
        record += line;
        record += '\n';
    }
    // An unended record goes to the record reader, which tells of it.
    return skipped ? records : records + record;
}

/// Adds the records of text to the repository as installed packages.
void addRecords(Repository& repository, std::string text, Source* source) {
    if (text.empty()) return;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(
        ::fmemopen(&text[0], text.size(), "r"), &std::fclose);
    if (!stream) failRpm(std::string("Can't read the rpm records: ") + std::strerror(errno));
    repository.addFromCache(stream.get(), Package::SYSTEM, Repository::DUPS_APPEND, source);
}

/// The installed packages as rpm lists them now (kVersionsCommand).
std::vector<InstalledEntry> installedEntries(CommandRunner& runner) {
    const std::unique_ptr<RunningCommand> command = runner.start(SourceSysRPM::kVersionsCommand);
    const std::vector<std::string> lines = command->readLines();
    command->closeChecked();
    return entriesOfVersionLines(lines);
}

/// Runs work; an `error` from it gets the text of "err_rpm_info_brief" on
/// top and the codes of error::system() where unset.
template <class Work>
auto withRpmContext(Work work) -> decltype(work()) {
    return withErrorContext("err_rpm_info_brief", error::SYSTEM, error::REPEAT_USELESS,
                            error::STATE_STABLE, error::SUPPORT_MAYBE, work);
}

}  // namespace

SourceSysRPM::SourceSysRPM(Repository* repository, CommandRunner& runner)
    : Source(repository), runner_(runner) {}

void SourceSysRPM::readSystemPackagesBrief() {
    showProgressStep("check_system_packages", Messages().get("check_system_packages"));
    withRpmContext([this] {
        checkDatabaseFolder(runner_);
        const std::size_t before = repository().pkgList().size();
        const std::unique_ptr<RunningCommand> command = runner_.start(kQueryCommand);
        // Records that rpm wrote before it failed are read: they stay.
        const std::vector<std::string> lines = command->readLines();
        const std::map<std::string, std::vector<InstalledEntry>> unfinished =
            unfinishedOf(entriesOfRecords(lines));
        try {
            addRecords(repository(), usableRecords(lines, unfinished), this);
        } catch (...) {
            command->close();
            throw;
        }
        command->closeChecked();
        if (repository().pkgList().size() == before && unfinished.empty())
            failRpm("The rpm database lists no installed package");
        for (const std::string& text : describeUnfinished(unfinished)) {
            Log(Log::WARNING) << "rpm's database holds the package " << text
                              << " more than once, as a transaction that was cut leaves it: "
                                 "it is not taken as installed";
        }
        repository().setUnfinishedPackages(highestVersions(unfinished));
    });
}

void SourceSysRPM::readSystemPackagesFull() { readBriefOnce(); }

std::string SourceSysRPM::installedVersion(const std::string& name) const {
    return withRpmContext([this, &name] {
        std::string best;
        std::unique_ptr<Version> bestVersion;
        checkDatabaseFolder(runner_);
        const std::vector<InstalledEntry> entries = installedEntries(runner_);
        // A package left unfinished is not installed, as for the brief read.
        if (unfinishedOf(entries).count(name) != 0) return best;
        for (const InstalledEntry& entry : entries) {
            if (entry.name != name) continue;
            std::unique_ptr<Version> version(new Version(entry.version));
            if (!bestVersion || *version > *bestVersion) {
                best = entry.version;
                bestVersion = std::move(version);
            }
        }
        return best;
    });
}

std::vector<std::string> SourceSysRPM::unfinishedPackages(CommandRunner& runner) {
    return withRpmContext([&runner] {
        checkDatabaseFolder(runner);
        return describeUnfinished(unfinishedOf(installedEntries(runner)));
    });
}

std::string SourceSysRPM::packageStates(CommandRunner& runner) {
    withRpmContext([&runner] { checkDatabaseFolder(runner); });
    return versionsNow(runner);
}

std::string SourceSysRPM::versionsNow(CommandRunner& runner) {
    return withRpmContext([&runner] {
        const std::unique_ptr<RunningCommand> command = runner.start(kVersionsCommand);
        std::vector<std::string> lines = command->readLines();
        command->closeChecked();
        std::sort(lines.begin(), lines.end());
        std::string states;
        for (const std::string& line : lines) states += line + "\n";
        return states;
    });
}
