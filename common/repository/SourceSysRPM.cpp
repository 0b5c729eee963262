#include "common/repository/SourceSysRPM.h"

#include <dirent.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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
    "rpm -qa --queryformat '%{NAME}\\t%{EPOCH}:%{VERSION}-%{RELEASE}\\n'";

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
std::string usableRecords(const std::vector<std::string>& lines) {
    std::string records;
    std::vector<std::string> own_names;
    for (const std::string& line : lines) {
        const char tag = line.empty() ? '\0' : line[0];
        const std::string value = recordValue(line);
        if (tag == 'N') own_names.assign(1, value);
        if (tag == 'P') own_names.push_back(relationNameOf(value));
        const bool relation = tag == 'R' || tag == 'C' || tag == 'O';
        if (relation && !value.empty() && value[0] == '(') continue;
        if (tag == 'C' &&
            std::find(own_names.begin(), own_names.end(), relationNameOf(value)) != own_names.end())
            continue;
        records += line;
        records += '\n';
    }
    return records;
}

/// Adds the records of text to the repository as installed packages.
void addRecords(Repository& repository, std::string text, Source* source) {
    if (text.empty()) return;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(
        ::fmemopen(&text[0], text.size(), "r"), &std::fclose);
    if (!stream) failRpm(std::string("Can't read the rpm records: ") + std::strerror(errno));
    repository.addFromCache(stream.get(), Package::SYSTEM, Repository::DUPS_APPEND, source);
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
        try {
            addRecords(repository(), usableRecords(lines), this);
        } catch (...) {
            command->close();
            throw;
        }
        command->closeChecked();
        if (repository().pkgList().size() == before)
            failRpm("The rpm database lists no installed package");
    });
}

void SourceSysRPM::readSystemPackagesFull() { readBriefOnce(); }

std::string SourceSysRPM::installedVersion(const std::string& name) const {
    return withRpmContext([this, &name] {
        std::string best;
        std::unique_ptr<Version> bestVersion;
        checkDatabaseFolder(runner_);
        const std::unique_ptr<RunningCommand> command = runner_.start(kVersionsCommand);
        const std::vector<std::string> lines = command->readLines();
        command->closeChecked();
        for (const std::string& line : lines) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos || line.compare(0, tab, name) != 0 || tab != name.size())
                continue;
            std::string text = line.substr(tab + 1);
            if (text.compare(0, 7, "(none):") == 0) text.erase(0, 7);
            std::unique_ptr<Version> version(new Version(text));
            if (!bestVersion || *version > *bestVersion) {
                best = text;
                bestVersion = std::move(version);
            }
        }
        return best;
    });
}
