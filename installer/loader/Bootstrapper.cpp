// The bootstrapper's choice and run of the actions of the loaded builds around the package
// step, for the component tree as the operator's requests leave it.
#include "installer/loader/Bootstrapper.h"

#include <algorithm>

#include "common/base/Log.h"
#include "installer/components/ComponentManager.h"
#include "installer/loader/SequenceGetter.h"

namespace Bootstrapper {

// Gathers actions into a list through a SequenceGetter, puts them in order and runs them one by
// one until a critical one fails. A sequence goes through an execute pass and then a commit or
// rollback pass, with a fresh list chosen for the second; the package failure and validate entries
// run a single pass.
void getActionsSequence(const ComponentManager& manager, const SequenceMatch& match,
                        actions_t& list, bool all_installed) {
    SequenceGetter getter(match, list, all_installed);
    manager.accept(getter);
    // The build actions are appended after those of the components, and the stable sort keeps that
    // order between equal sequence_order values.
    getter.collectBuildActions(manager);
    std::stable_sort(list.begin(), list.end(), [](const action_ptr& a, const action_ptr& b) {
        return a->sequence_order < b->sequence_order;
    });
}

bool runActions(const actions_t& list) {
    for (const action_ptr& action : list)
        if (!action->execute() && action->critical) return false;
    return true;
}

bool performActions(const ComponentManager& manager, const std::string& sequence,
                    bool all_installed) {
    actions_t executed;
    getActionsSequence(manager, {sequence, STAGE_EXECUTE, ""}, executed, all_installed);
    const bool result = runActions(executed);
    actions_t finishing;
    if (result)
        getActionsSequence(manager, {sequence, STAGE_COMMIT, ""}, finishing, all_installed);
    else
        getActionsSequence(manager, {sequence, STAGE_ROLLBACK, ""}, finishing, false);
    // The result of this pass is dropped: a failed commit or rollback does not change what the
    // caller gets.
    runActions(finishing);
    return result;
}

bool performPkgsFailureActions(const ComponentManager& manager) {
    actions_t list;
    getActionsSequence(manager, {"pkgs", STAGE_ROLLBACK, ""}, list, false);
    return runActions(list);
}

bool validateComponent(const DwComponent& component) {
    actions_t list;
    SequenceGetter getter({"validate", STAGE_EXECUTE, ""}, list, false);
    getter.collectOwn(component);
    return runActions(list);
}

}  // namespace Bootstrapper
