#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <ctime>
#include <string>
#include <vector>

#include "common/packages/Component.h"
#include "installer/catalogue/BootstrapperAction.h"
#include "installer/components/DwCompNode.h"
#include "installer/components/RequestMode.h"

class Build;
class ComponentsChangeset;
class DwComponent;
class DwRadioGroup;

/// The form in which components are handed to a changeset.
typedef boost::shared_ptr<const DwComponent> comp_cptr_t;

/// A component of the tree: what its build file declares (the Component
/// record), its install mode, and the operator's request for it.
///
/// It is made with the mode NOT_CHECKED and the request REQ_LEAVE. Whoever
/// checks the install status (the installation engine, once it is built;
/// tests today) sets the mode and the check's results through
/// setInstallMode and setCheckResults before anything reads them. Every
/// question that needs the mode (the predicates, the state character, the
/// four result getters) is an internal error while it is not set: a
/// component whose state is unknown is never taken for "not installed".
class DwComponent : public DwCompNode, public Component {
  public:
    typedef boost::shared_ptr<DwComponent> ptr;

    enum install_mode_t {
        NOT_CHECKED = 0,  ///< not computed yet
        INSTALL = 1,      ///< available, not installed
        UPGRADE = 2,      ///< installed, a newer version is available
        UP2DATE = 3,      ///< installed and newest
        ERROR = 4,        ///< not available
    };

    /// A component of a build with its key-package entries; the build loader
    /// then copies the rest of its build file's record into the Component
    /// part. An empty build is an internal error.
    DwComponent(boost::shared_ptr<Build> build, const std::string& name,
                const std::string& description, const std::string& environment,
                const std::vector<package_entry>& entries);
    /// A component from "name description" (split by the Component record).
    /// An empty build is an internal error.
    DwComponent(boost::shared_ptr<Build> build, const std::string& nameAndDescription);

    char getStateChar() const override;
    std::string getName() const override { return name; }
    std::string getProductId() const override;
    Kind kind() const override { return Kind::COMPONENT; }

    /// "<product id>/<name>", or the bare name without a product id. Messages
    /// about a component name it so.
    std::string getFullName() const;
    const boost::shared_ptr<Build>& getBuild() const { return build_; }

    /// The install mode; an internal error while it is NOT_CHECKED.
    install_mode_t getInstallMode() const;
    /// "install", "upgrade", "up2date" or "error"; any other mode throws
    /// error::internal() "err_unkn_comp_status".
    std::string getInstallModeName() const;
    /// Stores the mode as the install-status check found it; set once.
    void setInstallMode(install_mode_t mode) { install_mode_ = mode; }
    /// Whether the mode is this one; never throws (NOT_CHECKED included).
    bool hasInstallMode(install_mode_t mode) const { return install_mode_ == mode; }

    /// What the install-status check found; each is an internal error while
    /// the mode is NOT_CHECKED.
    time_t getAvailableBuildTime() const;
    time_t getInstalledBuildTime() const;
    const std::string& getAvailableVersion() const;
    const std::string& getInstalledVersion() const;
    /// Stores the four results of the install-status check.
    void setCheckResults(time_t installed_build_time, time_t available_build_time,
                         const std::string& installed_version,
                         const std::string& available_version);

    request_mode_t getRequest() const { return request_; }
    /// Stores a request without the checks of the request operations (the
    /// bulk selections that have already filtered what they touch).
    void setRequest(request_mode_t request) { request_ = request; }
    bool isRequired() const { return required_; }
    bool isPartialUpgrade() const { return partial_upgrade_; }
    void setPartialUpgrade(bool partial) { partial_upgrade_ = partial; }

    /// The radio group in which the component is an alternative, or null. Not
    /// owning: the group owns the component.
    DwRadioGroup* getRadioGroup() const { return radio_group_; }
    void setRadioGroup(DwRadioGroup* group) { radio_group_ = group; }

    /// Whether a component of this environment may be offered on this
    /// system: an empty environment fits any system; "dedicated" fits a
    /// system whose environment is empty or "dedicated"; "vb" fits "vb";
    /// nothing else fits.
    static bool isEnvironmentCompatible(const std::string& component_environment,
                                        const std::string& system_environment);
    /// The same for this component on the running system.
    bool isEnvironmentCompatible() const;

    /// Appends, for each package entry in order, its negative key packages
    /// and then its key packages (not the key provides).
    void getPackageNames(std::vector<std::string>& names) const;

    // Predicates on the component's own request; REQ_UNSPECIFIED counts as
    // REQ_LEAVE. All read the mode, so all are internal errors before it is
    // computed.

    /// Mode UPGRADE or UP2DATE.
    bool isInstalled() const;
    /// Offered in lists: not hidden, or hidden but shown because installed.
    bool isShown() const { return !hidden || (show_installed_hidden && isInstalled()); }
    /// Whether a run may remove the component once installed, in every
    /// front end: its build allows removing components (the build file's
    /// root flag) and the component itself does not refuse it.
    bool isRemovable() const;
    /// The refusal to remove the component ("err_comp_uninstall_not_supported")
    /// followed by a line that says why: the component's own flag, or its
    /// build file (named) that does not allow removing components.
    std::string removalRefusal() const;
    /// Requested for removal and installed.
    bool willBeRemoved() const;
    /// Requested for installation and mode INSTALL or UPGRADE.
    bool willBeInstalledOrUpgraded() const;
    /// Installed and not requested for removal, or not installed and
    /// willBeInstalledOrUpgraded.
    bool willBeInstalled() const;
    /// Installed and requested for removal, or not installed and not
    /// requested for installation. A component in mode ERROR requested for
    /// installation is neither this nor willBeInstalled.
    bool willBeNotInstalled() const;
    /// Mode UPGRADE and requested neither for installation nor for removal.
    bool willBeInstalledOlder() const;
    /// willBeInstalledOrUpgraded, or mode UP2DATE and not requested for removal.
    bool willBeInstalledNew() const;

    // Request operations. Each checks before it changes the request; a
    // refused request throws and leaves the request unchanged.

    /// Request REQ_INSTALL. Mode ERROR throws error::repository(REPEAT_USELESS, STATE_STABLE,
    /// SUPPORT_MAYBE) "err_comp_notavail".
    void select();
    /// Request REQ_REMOVE. Mode ERROR throws "err_comp_notavail"; a required,
    /// installed component not yet requested for removal throws error
    /// error::user(REPEAT_USELESS, STATE_STABLE, SUPPORT_NONE) "err_comprem_required".
    void remove();
    /// Request REQ_LEAVE. A required component that is not installed and is
    /// requested for installation throws error::user(REPEAT_USELESS, STATE_STABLE, SUPPORT_NONE)
    /// "err_comp_required".
    void leave();
    /// Request REQ_INSTALL and mark the component required; no checks.
    void require();

    // Relations with another component of the same product under a
    // changeset (null: the default changeset). Components of different
    // products are never related.

    /// This component's conflicts list names the other, or the other's names
    /// this one. The changeset does not matter.
    bool conflictsWith(const boost::shared_ptr<const DwComponent>& other,
                       const ComponentsChangeset* changeset) const;
    /// The other's hardwired_with list names this component, and the other
    /// stays at its older version under the changeset.
    bool isRequiredByOlder(const boost::shared_ptr<const DwComponent>& other,
                           const ComponentsChangeset* changeset) const;
    /// This component needs the other in a way the changeset breaks: it
    /// requires the other and the other will be absent; or it is required by
    /// the older other (isRequiredByOlder); or it requires the radio group of
    /// the other, no alternative of that group will be installed, and the
    /// other is either the installed alternative being removed or the
    /// group's default alternative.
    bool dependsOn(const boost::shared_ptr<const DwComponent>& other,
                   const ComponentsChangeset* changeset) const;

    /// For a component of a lazily loaded add-on: that add-on's build.
    boost::weak_ptr<Build> lazy_addon_build;
    /// The component's own bootstrapper actions, owned by its name.
    Bootstrapper::actions_t actions;

  private:
    bool sameProduct(const DwComponent& other) const;
    bool requiresOtherGroup(const boost::shared_ptr<const DwComponent>& other,
                            const ComponentsChangeset& changeset) const;
    void throwNotAvailable() const;

    install_mode_t install_mode_ = NOT_CHECKED;
    request_mode_t request_ = REQ_LEAVE;
    bool required_ = false;
    bool partial_upgrade_ = false;
    time_t installed_build_time_ = 0;
    time_t available_build_time_ = 0;
    std::string installed_version_;
    std::string available_version_;
    boost::shared_ptr<Build> build_;
    DwRadioGroup* radio_group_ = nullptr;
};
