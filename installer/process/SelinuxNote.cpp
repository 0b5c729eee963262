// Puts the SELinux mode into the log when a run fails.
#include "installer/process/SelinuxNote.h"

#include <unistd.h>

#include "common/base/error.h"
#include "common/system/POpen.h"

namespace driver {

void log_selinux_mode() {
    const char* command = nullptr;
    if (::access("/usr/bin/getenforce", X_OK) == 0) {
        command = "/usr/bin/getenforce";
    } else if (::access("/usr/sbin/getenforce", X_OK) == 0) {
        command = "/usr/sbin/getenforce";
    }
    if (!command) return;
    try {
        exec_command(command, true, false, nullptr, nullptr);
    } catch (const error&) {
        // A diagnostic only: its failure must not hide the run's own.
    }
}

}  // namespace driver
