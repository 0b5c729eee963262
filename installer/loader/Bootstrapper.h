#pragma once

#include <string>

#include "installer/catalogue/BootstrapperAction.h"
#include "installer/components/DwComponent.h"

class ComponentManager;

/// Choosing and running the bootstrapper actions of the loaded builds for
/// the component tree as the operator's requests leave it.
namespace Bootstrapper {

/// The actions of match for the current tree, in the order they run: the
/// actions of the components that take part (requested for installation;
/// or installed, not requested for removal, and partially upgraded or
/// all_installed given), in walk order, then the build actions of each
/// product (ascending id) whose components stay ("install") or all go
/// ("remove"), taken from the build of the product's base component; the
/// whole list sorted stably by sequence order. The match's operation is
/// what the choice sets; the caller leaves it empty.
void getActionsSequence(const ComponentManager& manager, const SequenceMatch& match,
                        actions_t& list, bool all_installed);

/// Runs the list in order: a failed critical action stops it with false;
/// a failed action that is not critical is passed over. True after the
/// last one, also for an empty list. A command that cannot be started
/// throws.
bool runActions(const actions_t& list);

/// The two passes of a sequence ("prep", "post"): the "execute" stage with
/// all_installed, then "commit" (with all_installed) when it succeeded or
/// "rollback" (without) when it failed. Returns the result of "execute".
bool performActions(const ComponentManager& manager, const std::string& sequence,
                    bool all_installed);

/// The "rollback" stage of "pkgs", after a failed package step.
bool performPkgsFailureActions(const ComponentManager& manager);

/// The component's own "validate" actions of the "execute" stage.
bool validateComponent(const DwComponent& component);

}  // namespace Bootstrapper
