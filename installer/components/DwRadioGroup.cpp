// The radio group of alternative components, of which at most one is installed, with its
// default and the switches it allows.
#include "installer/components/DwRadioGroup.h"

#include <algorithm>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "installer/components/ComponentsChangeset.h"

// Keeps the alternatives in the order they were added and answers questions about them by scanning
// that order, so the first match wins. Selection is not stored here: it is worked out on each call
// from the changeset, and the default is used only when the scan finds nothing. The switch rules
// are collected separately and change nothing until drop_not_allowed_switches() shortens the list,
// so the rules and alternatives must be added before that call.
DwRadioGroup::DwRadioGroup(const std::string& name, const std::string& description,
                           boost::shared_ptr<Build> build, const std::string& default_name)
    : DwGroup(name, description, std::move(build)), default_name_(default_name) {}

DwRadioGroup::~DwRadioGroup() {
    Log{Log::DEBUG} << "DEBUG: ~DwRadioGroup: " << getName() << " ("
                    << static_cast<const void*>(this) << ")";
}

char DwRadioGroup::getStateChar() const { return hasSelected(nullptr) ? '*' : ' '; }

void DwRadioGroup::addComponent(const DwComponent::ptr& component) {
    alternatives_.push_back(component);
    // The group shares ownership of the component, while the component gets only a plain pointer
    // back, so the two do not keep each other alive.
    component->setRadioGroup(this);
}

void DwRadioGroup::addAllowedSwitch(const std::string& from, const std::string& to) {
    // The flag is separate from the list because rules without any pair still count: they forbid
    // every switch away from the installed alternative.
    has_switch_rules_ = true;
    allowed_switches_.emplace_back(from, to);
}

DwComponent::ptr DwRadioGroup::getSelected(const ComponentsChangeset* changeset) const {
    const ComponentsChangeset* cs = ComponentsChangeset::getDefault(changeset);
    for (const DwComponent::ptr& alternative : alternatives_) {
        if (cs->willBeInstalled(alternative)) return alternative;
    }
    return DwComponent::ptr();
}

bool DwRadioGroup::hasSelected(const ComponentsChangeset* changeset) const {
    return getSelected(changeset) != nullptr;
}

DwComponent::ptr DwRadioGroup::getNamedDefault() const {
    // An empty name means that no default was named, so it is not compared with the alternatives.
    if (default_name_.empty()) return DwComponent::ptr();
    for (const DwComponent::ptr& alternative : alternatives_) {
        if (alternative->getName() == default_name_) return alternative;
    }
    return DwComponent::ptr();
}

DwComponent::ptr DwRadioGroup::getDefaultAlternative() const {
    // This check must come first, since front() on an empty vector is undefined behaviour.
    if (alternatives_.empty()) THROW_INTERNAL_ERROR("installer/components/DwRadioGroup");
    DwComponent::ptr named = getNamedDefault();
    return named ? named : alternatives_.front();
}

DwComponent::ptr DwRadioGroup::getSelectedOrDefault(const ComponentsChangeset* changeset) const {
    DwComponent::ptr selected = getSelected(changeset);
    return selected ? selected : getDefaultAlternative();
}

bool DwRadioGroup::isSwitchAllowed(const std::string& from, const std::string& to) const {
    // Pairs are directed: allowing A to B does not allow B to A.
    return std::find(allowed_switches_.begin(), allowed_switches_.end(),
                     std::make_pair(from, to)) != allowed_switches_.end();
}

void DwRadioGroup::drop_not_allowed_switches() {
    if (!has_switch_rules_) return;
    DwComponent::ptr installed;
    for (const DwComponent::ptr& alternative : alternatives_) {
        if (alternative->isInstalled()) {
            installed = alternative;
            break;
        }
    }
    Log{Log::DEBUG} << "DEBUG: drop_not_allowed_switches: from="
                    << (installed ? installed->getName() : std::string());
    // The rules start from an installed alternative, so without one the whole list stays on offer.
    if (!installed) return;
    // Each pass drops at most one alternative and rescans. With A installed, B, C and D beside it
    // and only A to C allowed, the passes drop B, then D, and the third returns false, leaving A
    // and C.
    while (dropFirstNotAllowed(installed)) {
    }
}

// Scans from the first alternative and drops the first one that the
// installed alternative may not be switched to; false when none is dropped.
bool DwRadioGroup::dropFirstNotAllowed(const DwComponent::ptr& installed) {
    for (auto it = alternatives_.begin(); it != alternatives_.end(); ++it) {
        const DwComponent::ptr alternative = *it;
        if (alternative == installed) continue;
        Log{Log::DEBUG} << "DEBUG: drop_not_allowed_switches: to=" << alternative->getName();
        const bool allowed = isSwitchAllowed(installed->getName(), alternative->getName());
        Log{Log::DEBUG} << "DEBUG: drop_not_allowed_switches: allowed="
                        << (allowed ? "true" : "false");
        if (!allowed) {
            Log{Log::DEBUG} << "DEBUG: drop_not_allowed_switches: erase component "
                            << static_cast<const void*>(alternative.get()) << " "
                            << alternative->getName();
            alternative->setRadioGroup(nullptr);
            // Erasing invalidates the iterator, so the scan must return here and not advance it.
            alternatives_.erase(it);
            return true;
        }
    }
    return false;
}

DwComponent::install_mode_t DwRadioGroup::getInstallMode() const {
    if (DwComponent::ptr selected = getSelected(nullptr)) return selected->getInstallMode();
    if (DwComponent::ptr named = getNamedDefault()) return named->getInstallMode();
    // The best mode over all alternatives.
    static const DwComponent::install_mode_t kBestFirst[] = {
        DwComponent::UP2DATE, DwComponent::UPGRADE, DwComponent::INSTALL};
    // The mode is the outer loop, so rank beats list order: for INSTALL followed by UPGRADE the
    // result is UPGRADE.
    for (DwComponent::install_mode_t wanted : kBestFirst) {
        for (const DwComponent::ptr& alternative : alternatives_) {
            if (alternative->getInstallMode() == wanted) return wanted;
        }
    }
    // A group without alternatives also ends here.
    return DwComponent::ERROR;
}
