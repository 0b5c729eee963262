#include "common/repository/SourceSysRPM.h"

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

namespace {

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
        const std::unique_ptr<RunningCommand> command = runner_.start(kQueryCommand);
        try {
            repository().addFromCache(command->output(), Package::SYSTEM, Repository::DUPS_APPEND,
                                      this);
        } catch (...) {
            command->close();  // what rpm still writes goes nowhere now
            throw;
        }
        command->closeChecked();
    });
}

void SourceSysRPM::readSystemPackagesFull() { readBriefOnce(); }

std::string SourceSysRPM::installedVersion(const std::string& name) const {
    return withRpmContext([this, &name] {
        std::string best;
        std::unique_ptr<Version> bestVersion;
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
