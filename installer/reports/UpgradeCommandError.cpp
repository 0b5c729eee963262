// The error of an "upgrade" command given without a release, telling the operator what to add.
#include "installer/reports/UpgradeCommandError.h"

#include "common/base/Messages.h"

error upgrade_without_release_error(const char* detailKey) {
    error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
    // message() lists the lines from the last added: the general one first.
    e << Messages().get(detailKey);
    e.push_back() << Messages().get("err_cmd_upgrade_no_smth");
    return e;
}
