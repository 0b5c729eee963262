#include "installer/reports/UpgradeCommandError.h"

#include "common/base/Messages.h"
#include "installer/options/Options.h"

error upgrade_without_release_error(const char* detailKey) {
    error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
    // message() lists the lines from the last added: the general one first.
    e << Messages().get(detailKey);
    e.push_back() << Messages().get("err_cmd_upgrade_no_smth");
    return e;
}

bool is_upgrade_command() { return Options::instance().command == "upgrade"; }
