// What a cut package manager left behind: dpkg's journal of pending updates and the
// packages dpkg or rpm holds unfinished.
#include "installer/install/InterruptedPackages.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/repository/SourceSysDeb.h"
#include "common/repository/SourceSysRPM.h"
#include "common/system/Opsys.h"

namespace {

std::string dpkg_admin_dir() {
    const char* dir = std::getenv("DPKG_ADMINDIR");
    return dir && *dir ? dir : "/var/lib/dpkg";
}

}  // namespace

bool dpkg_journal_pending(const std::string& root) {
    std::error_code failed;
    for (std::filesystem::directory_iterator entry(root + dpkg_admin_dir() + "/updates", failed),
         end;
         !failed && entry != end; entry.increment(failed)) {
        const std::string name = entry->path().filename().string();
        if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> packages_left_unfinished(CommandRunner& runner) {
    // The package manager a run of this system drives (its system reader):
    // a dpkg database on a RedHat-family system tells nothing of rpm's cut.
    const bool dpkg = Opsys().isDebianFamily();
    try {
        return dpkg ? SourceSysDeb::unfinishedPackages(runner)
                    : SourceSysRPM::unfinishedPackages(runner);
    } catch (const error& e) {
        Log(Log::WARNING) << "The packages left unfinished are unknown: " << e.message();
        return std::vector<std::string>();
    }
}
