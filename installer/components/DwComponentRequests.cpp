// The predicates that combine a component's install mode with its own
// request, its state character and the request operations.

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "installer/components/DwComponent.h"

char DwComponent::getStateChar() const {
    // A removal shows without the mode: it is known before the status is.
    if (request_ == REQ_REMOVE) return 'X';
    const install_mode_t mode = getInstallMode();
    if (mode == UP2DATE) return '=';
    if (mode == ERROR) return '!';
    if (request_ == REQ_INSTALL) return '*';
    return ' ';
}

bool DwComponent::isInstalled() const {
    const install_mode_t mode = getInstallMode();
    return mode == UPGRADE || mode == UP2DATE;
}

bool DwComponent::willBeRemoved() const { return isInstalled() && request_ == REQ_REMOVE; }

bool DwComponent::willBeInstalledOrUpgraded() const {
    // A component nobody asked to install is not installed, whatever its
    // state; a run that lists the catalogue never checks that state.
    if (request_ != REQ_INSTALL) return false;
    const install_mode_t mode = getInstallMode();
    return mode == INSTALL || mode == UPGRADE;
}

bool DwComponent::willBeInstalled() const {
    if (isInstalled()) return request_ != REQ_REMOVE;
    return willBeInstalledOrUpgraded();
}

bool DwComponent::willBeNotInstalled() const {
    if (isInstalled()) return request_ == REQ_REMOVE;
    return request_ != REQ_INSTALL;
}

bool DwComponent::willBeInstalledOlder() const {
    return getInstallMode() == UPGRADE && request_ != REQ_INSTALL && request_ != REQ_REMOVE;
}

bool DwComponent::willBeInstalledNew() const {
    if (willBeInstalledOrUpgraded()) return true;
    return getInstallMode() == UP2DATE && request_ != REQ_REMOVE;
}

void DwComponent::throwNotAvailable() const {
    error e = error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
    e << format_message("err_comp_notavail", getFullName());
    throw e;
}

void DwComponent::select() {
    if (getInstallMode() == ERROR) throwNotAvailable();
    request_ = REQ_INSTALL;
}

void DwComponent::remove() {
    if (getInstallMode() == ERROR) throwNotAvailable();
    if (required_ && isInstalled() && request_ != REQ_REMOVE) {
        error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
        e << format_message("err_comprem_required", getFullName());
        throw e;
    }
    request_ = REQ_REMOVE;
}

void DwComponent::leave() {
    // The mode is read only for a required component, so leaving is allowed
    // in any mode otherwise.
    if (required_ && !isInstalled() && request_ == REQ_INSTALL) {
        error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
        e << format_message("err_comp_required", getFullName());
        throw e;
    }
    request_ = REQ_LEAVE;
}

void DwComponent::require() {
    request_ = REQ_INSTALL;
    required_ = true;
}
