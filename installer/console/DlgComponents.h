#pragma once

#include <set>
#include <string>

#include "installer/components/DwComponent.h"
#include "installer/components/RequestMode.h"
#include "installer/console/Dialog.h"

class ComponentManager;
class ComponentsChangeset;
class DlgMaker;

/// The logic of the components page, apart from its drawing: what one
/// toggle of a component does. A small state machine maps the component's
/// install mode and state character to the next state; the request of that
/// state is resolved over the whole tree, and whatever else it would change
/// is put to the operator before anything is written into the tree.
class DlgComponents : public Dialog {
  public:
    /// One step of the state machine: the state character a toggle reaches
    /// and the request it writes; invalid when the component cannot change.
    struct Transition {
        bool invalid = false;
        char next = ' ';
        request_mode_t request = REQ_UNSPECIFIED;
    };

    /// Keeps the tree (borrowed) and prepares it: a base component not
    /// installed yet is selected, and the components that the selected ones
    /// require are requested. Questions are asked through maker (borrowed).
    DlgComponents(ComponentManager* components, DlgMaker& maker);

    /// The products whose components the page offers; the driver fills it
    /// before every run.
    std::set<std::string> productIds;
    /// An earlier installation was cut after its package step (its failure
    /// flag is there); the driver sets it before every run. The page then
    /// goes forward with nothing selected: the installation of no change
    /// completes the earlier one.
    bool interruptedRunFound = false;

    /// The install-mode index of a component: 0 up to date, 1 upgradable,
    /// 2 not installed, 3 not available (or any other mode).
    static int modeIndex(const DwComponent& component);
    /// The transition table: where a component of the mode index standing at
    /// the state character goes on a toggle. A not-installed component marked
    /// for removal is an internal error.
    static Transition nextState(int modeIndex, char state, bool removable);
    /// The build allows uninstallation and the component does too.
    static bool isRemovable(const DwComponent& component);

    /// Moves the component to its next state: resolves the request, asks for
    /// consent to what else changes and writes the change. A component that
    /// cannot change throws `error` with the reason; an unresolvable change
    /// throws error::dependencies.
    void toggleComponent(const comp_cptr_t& component);
    /// Shows what else the changeset implies and asks for consent; true when
    /// it may be written into the tree. Conflicts and components that deny
    /// implicit removal are refused with a message.
    bool confirmChanges(const ComponentsChangeset& changeset);

  protected:
    ComponentManager& components() const { return *components_; }
    DlgMaker& maker() const { return maker_; }

  private:
    [[noreturn]] static void refuse(const DwComponent& component, int modeIndex, char state);
    void changeTo(const comp_cptr_t& component, request_mode_t request);

    ComponentManager* components_;
    DlgMaker& maker_;
};
