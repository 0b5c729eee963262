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
#include <sstream>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DebVersion.h"
#include "common/progress/Progress.h"
#include "common/repository/ErrorContext.h"
#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"
#include "common/text/StringUtils.h"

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

/// One package as dpkg-query lists it.
struct DpkgEntry {
    std::string status;  ///< "want flag state", such as "install ok installed"
    std::string name;
    std::string version;
    std::string arch;
    std::string provides;  ///< "a, b (= 1.0)"
    std::string depends;   ///< "libc6 (>= 2.36), a | b"
    std::string pre_depends;
    std::string conflicts;
    std::string breaks;
};

[[noreturn]] void fail(const std::string& text) {
    error e = error::system(error::REPEAT_MAY_HELP, error::STATE_UNSURE);
    e << text;
    throw e;
}

DpkgEntry parseLine(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    if (fields.size() != 9) fail("Unexpected output of dpkg-query: " + line);
    return DpkgEntry{fields[0], fields[1], fields[2], fields[3], fields[4],
                     fields[5], fields[6], fields[7], fields[8]};
}

/// Wanted installed or held, without an error flag, and with its files on
/// the system: a package whose configuration files alone are left (or that
/// was never unpacked) is not installed, whatever is wanted of it.
bool isInstalled(const std::string& status) {
    std::istringstream words(status);
    std::string want, flag, state;
    words >> want >> flag >> state;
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

/// Every package dpkg knows, after dpkg-query ended well.
std::vector<DpkgEntry> queryDpkg(CommandRunner& runner) {
    checkStatusFile();
    const std::unique_ptr<RunningCommand> command = runner.start(SourceSysDeb::kQueryCommand);
    const std::vector<std::string> lines = command->readLines();
    if (command->close() != 0) fail("dpkg-query command failed");
    std::vector<DpkgEntry> entries;
    entries.reserve(lines.size());
    for (const std::string& line : lines) entries.push_back(parseLine(line));
    return entries;
}

/// The entries of a relation field, trimmed, empty ones dropped.
std::vector<std::string> relationEntries(const std::string& field) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = field.find(',', start);
        const std::string entry = trim(field.substr(start, comma - start));
        if (!entry.empty()) entries.push_back(entry);
        if (comma == std::string::npos) return entries;
        start = comma + 1;
    }
}

/// A relation entry without the architecture qualifier of its name
/// ("python3:any (>= 3.9)" is "python3 (>= 3.9)").
std::string withoutArchQualifier(const std::string& entry) {
    const std::size_t name_end = entry.find_first_of(" (");
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos || colon > name_end) return entry;
    return entry.substr(0, colon) + (name_end == std::string::npos ? "" : entry.substr(name_end));
}

std::string relationName(const std::string& entry) {
    return entry.substr(0, entry.find_first_of(" ("));
}

/// The requirements: Depends and Pre-Depends. An entry of alternatives
/// ("a | b") is left out: a requirement names one package here.
void appendRequires(std::string& records, const DpkgEntry& entry) {
    for (const std::string* field : {&entry.pre_depends, &entry.depends}) {
        for (const std::string& relation : relationEntries(*field)) {
            if (relation.find('|') != std::string::npos) continue;
            records += "R:" + withoutArchQualifier(relation) + "\n";
        }
    }
}

/// The conflicts: Conflicts and Breaks. dpkg never takes a package to
/// conflict with itself, which a conflict with a name it provides (the
/// usual form of "only one provider at a time") would otherwise say.
void appendConflicts(std::string& records, const DpkgEntry& entry,
                     const std::vector<std::string>& own_names) {
    for (const std::string* field : {&entry.conflicts, &entry.breaks}) {
        for (const std::string& relation : relationEntries(*field)) {
            const std::string plain = withoutArchQualifier(relation);
            const std::string name = relationName(plain);
            if (std::find(own_names.begin(), own_names.end(), name) != own_names.end()) continue;
            records += "C:" + plain + "\n";
        }
    }
}

/// The description record of an installed package: a ".deb" file name makes
/// it a Debian package; one provide per entry of the list, and last the
/// package's own name at its version. dpkg lists only the declared provides,
/// but requirements and conflicts name installed packages by their own names
/// too (rpm lists that provide itself); without it an installed package would
/// meet no requirement on its name and clash with nothing. Then its
/// requirements and conflicts.
void appendRecord(std::string& records, const DpkgEntry& entry) {
    records += "F:" + entry.name + "_installed.deb\nN:" + entry.name + "\nV:" + entry.version +
               "\nA:" + entry.arch + "\n";
    std::vector<std::string> own_names{entry.name};
    for (const std::string& provide : relationEntries(entry.provides)) {
        records += "P:" + provide + "\n";
        own_names.push_back(relationName(withoutArchQualifier(provide)));
    }
    records += "P:" + entry.name + " (= " + entry.version + ")\n";
    appendRequires(records, entry);
    appendConflicts(records, entry, own_names);
    records += "X:\n";
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Runs work; an `error` from it gets the text of "err_deb_info_brief" on
/// top, its codes unchanged.
template <class Work>
auto withDebContext(Work work) -> decltype(work()) {
    return withErrorContext("err_deb_info_brief", error::CLASS_UNSET, error::REPEAT_UNSET,
                            error::STATE_UNSET, error::SUPPORT_UNSET, work);
}

}  // namespace

SourceSysDeb::SourceSysDeb(Repository* repository, CommandRunner& runner)
    : Source(repository), runner_(runner) {}

void SourceSysDeb::readSystemPackagesBrief() {
    showProgressStep("check_system_packages", Messages().get("check_system_packages"));
    Log(Log::WARNING) << "DebRepository: readSystemPackagesBrief: execute " << kQueryCommand;
    withDebContext([this] {
        std::string records;
        for (const DpkgEntry& entry : queryDpkg(runner_)) {
            if (isInstalled(entry.status)) appendRecord(records, entry);
        }
        // An installed system has at least dpkg itself: an empty list is a
        // damaged or wrong database, never "nothing installed".
        if (records.empty()) fail("The dpkg database lists no installed package");
        records += "\n";
        std::unique_ptr<std::FILE, FileCloser> stream(::fmemopen(&records[0], records.size(), "r"));
        if (!stream) fail(std::string("fmemopen: ") + std::strerror(errno));
        repository().addFromCache(stream.get(), Package::SYSTEM, Repository::DUPS_APPEND, this);
    });
}

void SourceSysDeb::readSystemPackagesFull() { readBriefOnce(); }

std::string SourceSysDeb::installedVersion(const std::string& name) const {
    return withDebContext([this, &name] {
        std::string best;
        for (const DpkgEntry& entry : queryDpkg(runner_)) {
            if (entry.name != name || !isInstalled(entry.status)) continue;
            if (best.empty() || DebVersion(entry.version) > DebVersion(best)) best = entry.version;
        }
        return best;
    });
}
