#include "common/repository/SourceSysRPM.h"

#include <memory>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/progress/Progress.h"
#include "common/repository/CommandOutput.h"
#include "common/repository/ErrorContext.h"
#include "common/repository/Repository.h"
#include "common/system/SystemCmd.h"

const char* const SourceSysRPM::kQueryCommand =
    "rpm -qa --queryformat "
    "'F:system_installed_brief_%{NAME}-%{VERSION}-%{RELEASE}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\n"
    "V:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
    "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]X:\\n' ";

namespace {

const char* const kVersionsCommand =
    "rpm -qa --queryformat '%{NAME}\\t%{EPOCH}:%{VERSION}-%{RELEASE}\\n'";

/// Runs work; an `error` from it gets the text of "err_rpm_info_brief" on
/// top and the codes 4, 1, 1, 2 where unset.
template <class Work>
auto withRpmContext(Work work) -> decltype(work()) {
    return withErrorContext("err_rpm_info_brief", 4, 1, 1, 2, work);
}

}  // namespace

SourceSysRPM::SourceSysRPM(Repository* repository) : Source(repository) {}

void SourceSysRPM::readSystemPackagesBrief() {
    showProgressStep("check_system_packages", Messages().get("check_system_packages"));
    withRpmContext([this] {
        SystemCmd command(kQueryCommand, SystemCmd::OPEN_READ);
        try {
            repository().addFromCache(command.stream, Package::SYSTEM, Repository::DUPS_APPEND,
                                      this);
        } catch (...) {
            command.close();  // what rpm still writes goes nowhere now
            throw;
        }
        command.closeChecked();
    });
}

void SourceSysRPM::readSystemPackagesFull() { readBriefOnce(); }

std::string SourceSysRPM::installedVersion(const std::string& name) const {
    return withRpmContext([&name] {
        std::string best;
        std::unique_ptr<Version> bestVersion;
        SystemCmd command(kVersionsCommand, SystemCmd::OPEN_READ);
        const std::vector<std::string> lines = readOutputLines(command);
        command.closeChecked();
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
