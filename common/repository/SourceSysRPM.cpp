#include "common/repository/SourceSysRPM.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/progress/Progress.h"
#include "common/repository/ErrorContext.h"
#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"

const char* const SourceSysRPM::kQueryCommand =
    "rpm -qa --queryformat "
    "'F:system_installed_brief_%{NAME}-%{VERSION}-%{RELEASE}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\n"
    "V:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
    "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]X:\\n' ";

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
        try {
            repository().addFromCache(command->output(), Package::SYSTEM, Repository::DUPS_APPEND,
                                      this);
        } catch (...) {
            command->close();  // what rpm still writes goes nowhere now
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
