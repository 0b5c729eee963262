// The components page's logic apart from its drawing: what one toggle of a component does,
// as a transition table over its install mode and request.
#include "installer/console/DlgComponents.h"

#include <algorithm>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "installer/catalogue/Build.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/MarkNeedForRequired.h"
#include "installer/console/DlgMaker.h"

namespace {

const char* const kUnit = "installer/console/DlgComponents";

/// The states of each install-mode index in the order a toggle walks them.
const std::vector<std::pair<char, request_mode_t>>& statesOf(int modeIndex) {
    // Indexed by modeIndex(): 0 up to date, 1 upgradable, 2 not installed. The order within a row
    // is the order of toggling, and the last entry leads back to the first. Index 3 has no row, so
    // callers must rule it out beforehand.
    static const std::vector<std::pair<char, request_mode_t>> tables[3] = {
        {{'=', REQ_LEAVE}, {'X', REQ_REMOVE}},
        {{'*', REQ_INSTALL}, {' ', REQ_LEAVE}, {'X', REQ_REMOVE}},
        {{' ', REQ_LEAVE}, {'*', REQ_INSTALL}},
    };
    return tables[modeIndex];
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

/// The names replaced by their components' descriptions where the
/// changeset knows one.
std::vector<std::string> described(const ComponentsChangeset& changeset,
                                   std::vector<std::string> names) {
    for (std::string& name : names) {
        for (const auto& entry : changeset.requests) {
            if (entry.first->name == name && !entry.first->description.empty()) {
                name = entry.first->description;
                // Stops at the first match. Going on would compare the description just stored
                // with the names of the remaining components.
                break;
            }
        }
    }
    return names;
}

}  // namespace

DlgComponents::DlgComponents(ComponentManager* components, DlgMaker& maker)
    : components_(components), maker_(maker) {
    // Checked before the tree is used for the first time just below.
    if (!components_) THROW_INTERNAL_ERROR(kUnit);
    const DwComponent::ptr base = components_->getBaseComponent("");
    if (base->getInstallMode() == DwComponent::INSTALL) components_->selectBaseComponent();
    // Runs after the base component is selected, so that what the base requires is requested too.
    ComponentManager::MarkNeedForRequired required(components_);
    components_->accept(required);
}

// The numbers are row indexes of the table in statesOf(), so the two must change together.
int DlgComponents::modeIndex(const DwComponent& component) {
    switch (component.getInstallMode()) {
        case DwComponent::UP2DATE:
            return 0;
        case DwComponent::UPGRADE:
            return 1;
        case DwComponent::INSTALL:
            return 2;
        default:
            return 3;
    }
}

bool DlgComponents::isRemovable(const DwComponent& component) {
    return component.isRemovable();
}

// Steps to the next entry of the row, passing over removal when it is not allowed. For mode 1, not
// removable, standing at ' ', the step reaches 'X', skips it and wraps round to '*'. In mode 2 the
// toggle just alternates between ' ' and '*'.
DlgComponents::Transition DlgComponents::nextState(int mode, char state, bool removable) {
    Transition transition;
    if (mode < 0 || mode > 2 || state == '!') {
        transition.invalid = true;
        return transition;
    }
    const auto& states = statesOf(mode);
    auto at = std::find_if(
        states.begin(), states.end(),
        [state](const std::pair<char, request_mode_t>& s) { return s.first == state; });
    // The character does not occur in this mode's row, such as 'X' for a component that is not
    // installed.
    if (at == states.end()) THROW_INTERNAL_ERROR(kUnit);
    std::size_t i = static_cast<std::size_t>(at - states.begin());
    i = (i + 1) % states.size();
    // One extra step is enough, since no row holds more than one 'X'.
    if (states[i].first == 'X' && !removable) i = (i + 1) % states.size();
    // Back at the start means there is nowhere to go. In mode 0 at '=', a component that is not
    // removable skips 'X' and returns to '='.
    if (states[i].first == state) {
        transition.invalid = true;
        return transition;
    }
    transition.next = states[i].first;
    transition.request = states[i].second;
    return transition;
}

void DlgComponents::toggleComponent(const comp_cptr_t& component) {
    const int mode = modeIndex(*component);
    const char state = component->getStateChar();
    const Transition transition = nextState(mode, state, isRemovable(*component));
    // Does not return, so changeTo() never gets the REQ_UNSPECIFIED that an invalid transition
    // carries.
    if (transition.invalid) refuse(*component, mode, state);
    changeTo(component, transition.request);
}

// Finds the reason for an invalid transition. Past the first check only an up-to-date component at
// '=' that cannot be removed is left, so the build's ban on uninstalling is tested first and then
// the component's own.
void DlgComponents::refuse(const DwComponent& component, int mode, char state) {
    if (mode == 3 || state == '!') {
        throw error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << format_message("err_comp_notavail", component.getFullName());
    }
    if (!component.getBuild()->uninstall_support) {
        throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
            << format_message("err_comp_instalr", component.description);
    }
    if (state == '=' && !component.uninstall_support) {
        throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
            << component.removalRefusal();
    }
    // Reached when isRemovable() said no but neither the build nor the component gives a reason,
    // which means the checks disagree.
    Log(Log::INFO)
        << "Warning: components state machine reached ChangeStateInvalid with unrecognized state";
    THROW_INTERNAL_ERROR(kUnit);
}

// The change is worked out in a separate changeset, and the tree is written only after it resolves
// and is confirmed. A thrown error therefore comes before anything is applied, and a declined
// question simply leaves the toggle without effect.
void DlgComponents::changeTo(const comp_cptr_t& component, request_mode_t request) {
    ComponentsChangeset changeset;
    changeset.setRequest(component, request);
    if (!components_->resolveComponents(&changeset)) {
        throw error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << format_text("Unable to change state for %s due to inter-component dependencies",
                           component->getFullName());
    }
    if (confirmChanges(changeset)) components_->applyChanges(changeset);
}

// The checks go from what cannot be done to what needs consent: conflicts, then nothing implied,
// then denied removals, and last the question.
bool DlgComponents::confirmChanges(const ComponentsChangeset& changeset) {
    Messages texts;
    if (!changeset.getConflicts().empty()) {
        maker_.showMessage(texts.get("components_group_deny_conflict") + "\n" +
                           joined(changeset.getConflicts()) + "\n" +
                           texts.get("components_group_deny_conflict_suggestion") + "\n");
        return false;
    }
    const auto install = described(changeset, changeset.getImplicitlyInstalledNames());
    const auto remove = described(changeset, changeset.getImplicitlyRemovedNames());
    const auto leave = described(changeset, changeset.getImplicitlyLeftNames());
    // Only the component that was toggled changes, so there is nothing to ask.
    if (install.empty() && remove.empty() && leave.empty()) return true;
    const std::vector<comp_cptr_t> denied = changeset.getDeniedImplicitRemovals();
    // A single component that denies its implicit removal turns down the whole changeset, and the
    // message lists all of those that do.
    if (!denied.empty()) {
        std::vector<std::string> entries;
        for (const comp_cptr_t& c : denied)
            entries.push_back(c->description + " (" + c->name + ")");
        maker_.showMessage(texts.get("components_deny_implicit_remove") + "\n" + joined(entries) +
                           "\n");
        return false;
    }
    // The wording depends on how many components were marked explicitly. A toggle through
    // changeTo() sets a single request, while a changeset with several marks gets the group text.
    std::string text =
        texts.get(changeset.explicit_marks.size() == 1 ? "components_toggle_also"
                                                       : "components_group_toggle_also");
    text += "\n";
    // Only the lists with entries get a line. If just b and c come along, the text names them as
    // "b, c" under installation and mentions neither removal nor unmarking.
    if (!install.empty()) text += texts.get("components_install_also") + joined(install) + "\n";
    if (!remove.empty()) text += texts.get("components_remove_also") + joined(remove) + "\n";
    if (!leave.empty()) text += texts.get("components_unmark_also") + joined(leave) + "\n";
    text += "\n" + texts.get("components_install_remove_them");
    return maker_.askYesNo(text, true);
}
