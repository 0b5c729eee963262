#include "installer/driver/WebModeEntry.h"

#include "common/base/error.h"
#include "common/system/ExecDetached.h"
#include "common/system/HostInfo.h"
#include "common/system/Sleep.h"
#include "installer/web/WebServerProcess.h"

namespace driver {

void web_ui() {
    throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
        << "The web interface is not available in this build of the installer.";
}

std::string start_web_service(const std::string& command) {
    generateWebSecret();
    exec_detached(command, nullptr);
    // The web wizard needs a moment before its port answers.
    sleep_seconds(1);
    return get_env("WEB_SECRET");
}

}  // namespace driver
