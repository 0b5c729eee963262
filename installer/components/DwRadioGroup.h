#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <utility>
#include <vector>

#include "installer/components/DwComponent.h"
#include "installer/components/DwGroup.h"

/// Alternative components of which at most one is to be installed. The
/// build file names the default alternative and may restrict to which other
/// alternative an installed one may be switched.
///
/// Questions about selection are asked under a changeset; a null changeset
/// stands for the process-wide default one. All of them read install modes,
/// so they are internal errors before the modes are computed.
class DwRadioGroup : public DwGroup {
  public:
    typedef boost::shared_ptr<DwRadioGroup> ptr;
    typedef std::vector<DwComponent::ptr> alternatives_t;

    DwRadioGroup(const std::string& name, const std::string& description,
                 boost::shared_ptr<Build> build, const std::string& default_name = std::string());
    ~DwRadioGroup() override;

    /// '*' when an alternative will be installed under the default changeset.
    char getStateChar() const override;
    bool isEmpty() const override { return alternatives_.empty(); }
    Kind kind() const override { return Kind::RADIO_GROUP; }

    /// Appends an alternative and makes this group its radio group.
    void addComponent(const DwComponent::ptr& component);
    /// Appends an allowed switch and marks the group as one with switch rules.
    void addAllowedSwitch(const std::string& from, const std::string& to);
    /// Marks the group as one with switch rules, even without any pair.
    void setHasSwitchRules() { has_switch_rules_ = true; }

    const alternatives_t& getAlternatives() const { return alternatives_; }
    const std::string& getDefaultName() const { return default_name_; }
    bool hasSwitchRules() const { return has_switch_rules_; }

    /// The first alternative that will be installed under the changeset, or null.
    DwComponent::ptr getSelected(const ComponentsChangeset* changeset) const;
    bool hasSelected(const ComponentsChangeset* changeset) const;
    /// The first alternative named default_name, else the first alternative.
    /// A group without alternatives is an internal error.
    DwComponent::ptr getDefaultAlternative() const;
    /// getSelected, else getDefaultAlternative.
    DwComponent::ptr getSelectedOrDefault(const ComponentsChangeset* changeset) const;

    /// When the group has switch rules and an installed alternative (the
    /// first in order whose mode is UPGRADE or UP2DATE), removes every other
    /// alternative to which no allowed switch leads from the installed one,
    /// and clears the removed ones' link to the group.
    void drop_not_allowed_switches();

    /// The selected alternative's mode; else the named default's; else the
    /// best mode of all alternatives (UP2DATE over UPGRADE over INSTALL,
    /// ERROR only when all are in error).
    DwComponent::install_mode_t getInstallMode() const;

  private:
    /// The alternative named default_name, or null.
    DwComponent::ptr getNamedDefault() const;
    bool isSwitchAllowed(const std::string& from, const std::string& to) const;
    bool dropFirstNotAllowed(const DwComponent::ptr& installed);

    alternatives_t alternatives_;
    std::string default_name_;
    std::vector<std::pair<std::string, std::string>> allowed_switches_;
    bool has_switch_rules_ = false;
};
