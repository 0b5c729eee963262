// What the resolution adds or removes beyond the selection, logged for a run that cannot
// ask the operator.
#include "installer/run/LoggedAffected.h"

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/run/InstallRun.h"

void LoggedAffected::showAdded(const std::vector<std::string>& names) {
    Log(Log::OPERATOR) << Messages().get("added_comps_by_deps") << driver::log_name_list(names);
}

bool LoggedAffected::allowRemovals(const std::vector<comp_cptr_t>& removed, bool denying) {
    if (denying && removals_ != EVERYTHING_MAY_GO)
        throw error::packages(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
            << Messages().get("components_deny_implicit_remove")
            << driver::component_list_text(removed);
    Log(Log::OPERATOR) << Messages().get("removed_comps_by_deps")
                       << driver::component_list_text(removed);
    return true;
}
