#include "common/repository/SourceSysDeb.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DebVersion.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Package.h"
#include "common/progress/Progress.h"
#include "common/repository/ErrorContext.h"
#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"

// Fields are asked for by name and separated by tabs: names, versions and
// architectures cannot hold blanks, tabs or line ends, and dpkg-query writes
// the relation fields as one line each, so each line is one package whatever
// its values. The relations of installed packages reach the resolver, so
// that no plan breaks what dpkg would refuse: an installed package's
// conflict, or a dependency of an installed package on what the plan
// upgrades or removes.
const char* const SourceSysDeb::kQueryCommand =
    "dpkg-query --show "
    "--showformat='${Status}\\t${Package}\\t${Version}\\t${Architecture}\\t${Provides}"
    "\\t${Depends}\\t${Pre-Depends}\\t${Conflicts}\\t${Breaks}\\n'";

namespace {

/// One package as dpkg-query lists it: the fields of its line, which the
/// query's lines keep.
struct DpkgEntry {
    std::string_view status;  ///< "want flag state", such as "install ok installed"
    std::string_view name;
    std::string_view version;
    std::string_view arch;
    std::string_view provides;  ///< "a, b (= 1.0)"
    std::string_view depends;   ///< "libc6 (>= 2.36), a | b"
    std::string_view pre_depends;
    std::string_view conflicts;
    std::string_view breaks;
};

/// What dpkg-query listed: its lines, and an entry of fields in each.
struct DpkgList {
    std::vector<std::string> lines;
    std::vector<DpkgEntry> entries;
};

[[noreturn]] void fail(const std::string& text) {
    error e = error::system(error::REPEAT_MAY_HELP, error::STATE_UNSURE);
    e << text;
    throw e;
}

DpkgEntry parseLine(const std::string& line) {
    std::string_view fields[9];
    std::size_t count = 0, start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (count == 9) fail("Unexpected output of dpkg-query: " + line);
        fields[count++] = std::string_view(line).substr(start, tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (count != 9) fail("Unexpected output of dpkg-query: " + line);
    return DpkgEntry{fields[0], fields[1], fields[2], fields[3], fields[4],
                     fields[5], fields[6], fields[7], fields[8]};
}

/// The next word of text from *at, blanks before it skipped.
std::string_view nextWord(std::string_view text, std::size_t* at) {
    std::size_t begin = text.find_first_not_of(" \t", *at);
    if (begin == std::string_view::npos) begin = text.size();
    std::size_t end = text.find_first_of(" \t", begin);
    if (end == std::string_view::npos) end = text.size();
    *at = end;
    return text.substr(begin, end - begin);
}

/// Wanted installed or held, without an error flag, and with its files on
/// the system: a package whose configuration files alone are left (or that
/// was never unpacked) is not installed, whatever is wanted of it.
bool isInstalled(std::string_view status) {
    std::size_t at = 0;
    const std::string_view want = nextWord(status, &at);
    const std::string_view flag = nextWord(status, &at);
    const std::string_view state = nextWord(status, &at);
    return (want == "install" || want == "hold") && flag == "ok" && state != "not-installed" &&
           state != "config-files";
}

/// dpkg-query reports an empty database, and success, when the status file
/// is missing; an installed system always has one.
void checkStatusFile() {
    const char* dir = std::getenv("DPKG_ADMINDIR");
    const std::string path = std::string(dir && *dir ? dir : "/var/lib/dpkg") + "/status";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("Can't read the dpkg status file " + path + ": " + std::strerror(errno));
    struct stat facts {};
    const bool regular = ::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode);
    ::close(fd);
    if (!regular) fail("The dpkg status file " + path + " is not a regular file");
}

/// Every package dpkg knows, after dpkg-query ended well. The entries look
/// into the lines, which stay where they are when the list moves.
DpkgList queryDpkg(CommandRunner& runner) {
    checkStatusFile();
    const std::unique_ptr<RunningCommand> command = runner.start(SourceSysDeb::kQueryCommand);
    DpkgList list;
    list.lines = command->readLines();
    if (command->close() != 0) fail("dpkg-query command failed");
    list.entries.reserve(list.lines.size());
    for (const std::string& line : list.lines) list.entries.push_back(parseLine(line));
    return list;
}

/// Calls visit with each entry of a relation field, trimmed, empty ones
/// left out.
template <class Visit>
void forEachRelation(std::string_view field, Visit visit) {
    const char* const blanks = " \t\n\v\f\r";
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = field.find(',', start);
        std::string_view entry = field.substr(start, comma - start);
        const std::size_t first = entry.find_first_not_of(blanks);
        if (first != std::string_view::npos) {
            entry = entry.substr(first, entry.find_last_not_of(blanks) - first + 1);
            visit(entry);
        }
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

/// Appends a relation entry without the architecture qualifier of its name
/// ("python3:any (>= 3.9)" is "python3 (>= 3.9)").
void appendWithoutArchQualifier(std::string& out, std::string_view entry) {
    const std::size_t name_end = entry.find_first_of(" (");
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos || colon > name_end) {
        out.append(entry);
        return;
    }
    out.append(entry.substr(0, colon));
    if (name_end != std::string_view::npos) out.append(entry.substr(name_end));
}

/// The name a relation entry names, without an architecture qualifier.
std::string_view relationName(std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find_first_of(" ("));
    return name.substr(0, name.find(':'));
}

/// A relation entry without the architecture qualifier of its name.
std::string withoutArchQualifier(std::string_view entry) {
    std::string text;
    appendWithoutArchQualifier(text, entry);
    return text;
}

/// The requirements: Depends and Pre-Depends. An entry of alternatives
/// ("a | b") is left out: a requirement names one package here.
void addRequires(Package& package, const DpkgEntry& entry) {
    for (const std::string_view field : {entry.pre_depends, entry.depends}) {
        forEachRelation(field, [&package](std::string_view relation) {
            if (relation.find('|') == std::string_view::npos)
                package.addRequire(withoutArchQualifier(relation).c_str());
        });
    }
}

/// The conflicts: Conflicts and Breaks. dpkg never takes a package to
/// conflict with itself, which a conflict with a name it provides (the
/// usual form of "only one provider at a time") would otherwise say.
void addConflicts(Package& package, const DpkgEntry& entry,
                  const std::vector<std::string_view>& own_names) {
    for (const std::string_view field : {entry.conflicts, entry.breaks}) {
        forEachRelation(field, [&](std::string_view relation) {
            const std::string_view name = relationName(relation);
            if (std::find(own_names.begin(), own_names.end(), name) != own_names.end()) return;
            package.addConflict(withoutArchQualifier(relation).c_str());
        });
    }
}

/// An installed package, made directly from its fields: a ".deb" file name
/// makes it a Debian package (architecture "all" when dpkg names none); one
/// provide per entry of the list, and last the package's own name at its
/// version. dpkg lists only the declared provides, but requirements and
/// conflicts name installed packages by their own names too (rpm lists that
/// provide itself); without it an installed package would meet no
/// requirement on its name and clash with nothing. Then its requirements
/// and conflicts. own_names is room the caller lends.
std::unique_ptr<Package> makePackage(const DpkgEntry& entry,
                                     std::vector<std::string_view>& own_names) {
    const std::string name(entry.name), version(entry.version);
    if (name.empty() || version.empty())
        fail("dpkg-query lists a package without a name or a version: " + name);
    std::unique_ptr<Package> package = Package::create(name, version, name + "_installed.deb");
    package->setArch(entry.arch.empty() ? std::string("all") : std::string(entry.arch));
    package->setType(Package::SYSTEM);
    own_names.assign(1, entry.name);
    Package* const owner = package.get();
    forEachRelation(entry.provides, [&](std::string_view provide) {
        owner->addProvideDependency(
            std::make_shared<DependencyLogical>(std::string(provide), owner));
        own_names.push_back(relationName(provide));
    });
    owner->addProvideDependency(
        std::make_shared<DependencyLogical>(name + " (= " + version + ")", owner));
    addRequires(*owner, entry);
    addConflicts(*owner, entry, own_names);
    return package;
}

/// Runs work; an `error` from it gets the text of "err_deb_info_brief" on
/// top, its codes unchanged.
template <class Work>
auto withDebContext(Work work) -> decltype(work()) {
    return withErrorContext("err_deb_info_brief", error::CLASS_UNSET, error::REPEAT_UNSET, error::STATE_UNSET, error::SUPPORT_UNSET, work);
}

}  // namespace

SourceSysDeb::SourceSysDeb(Repository* repository, CommandRunner& runner)
    : Source(repository), runner_(runner) {}

void SourceSysDeb::readSystemPackagesBrief() {
    showProgressStep("check_system_packages", Messages().get("check_system_packages"));
    Log(Log::WARNING) << "DebRepository: readSystemPackagesBrief: execute " << kQueryCommand;
    withDebContext([this] {
        const DpkgList list = queryDpkg(runner_);
        std::vector<std::unique_ptr<Package>> packages;
        packages.reserve(list.entries.size());
        std::vector<std::string_view> own_names;
        for (const DpkgEntry& entry : list.entries) {
            Progress::interruption_point();
            if (isInstalled(entry.status)) packages.push_back(makePackage(entry, own_names));
        }
        // An installed system has at least dpkg itself: an empty list is a
        // damaged or wrong database, never "nothing installed".
        if (packages.empty()) fail("The dpkg database lists no installed package");
        repository().adoptPackages(std::move(packages), this);
    });
}

void SourceSysDeb::readSystemPackagesFull() { readBriefOnce(); }

std::string SourceSysDeb::installedVersion(const std::string& name) const {
    return withDebContext([this, &name] {
        const DpkgList list = queryDpkg(runner_);
        std::string_view best;
        for (const DpkgEntry& entry : list.entries) {
            if (entry.name != name || !isInstalled(entry.status)) continue;
            if (best.empty() || DebVersion::compareTexts(entry.version, best) > 0)
                best = entry.version;
        }
        return std::string(best);
    });
}
