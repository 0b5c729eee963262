#pragma once

#include <boost/shared_ptr.hpp>
#include <map>
#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/components/DwCompNode.h"
#include "installer/components/DwComponent.h"
#include "installer/components/RequestMode.h"

class ComponentsChangeset;
class DwGroup;
class DwRadioGroup;
class Release;

/// Owns the component tree of the loaded builds: the top-level nodes in the
/// order in which the build loader added them, the installation types of
/// those builds, and two package lists for the installation (the packages
/// the operator asked to remove, and packages to upgrade without their
/// component). Everything that inspects or changes the tree walks it with a
/// Visitor through accept().
///
/// One manager per run, used from one thread at a time; no locks.
class ComponentManager {
  public:
    /// The walk of the tree. Top-level nodes in order: a component gets
    /// visit; a radio group gets enterRadioGroup, visit of each alternative
    /// in order, leaveRadioGroup; a sub-group gets enterGroup, its children
    /// dispatched depth first, leaveGroup. finish is called once at the end,
    /// also for an empty tree. Visitors do not add or remove nodes of the
    /// list being walked.
    class Visitor {
      public:
        virtual void visit(const DwComponent::ptr& component) = 0;
        virtual void enterRadioGroup(const boost::shared_ptr<DwRadioGroup>& group);
        virtual void enterGroup(const boost::shared_ptr<DwGroup>& group);
        virtual void leaveGroup(const boost::shared_ptr<DwGroup>& group);
        virtual void leaveRadioGroup(const boost::shared_ptr<DwRadioGroup>& group);
        virtual void finish();
        virtual ~Visitor() = default;
    };

    typedef std::vector<DwCompNode::ptr> nodes_t;

    ComponentManager() = default;
    /// unknown: what an installation type that names components the tree
    /// does not hold comes to (the driver passes the options' strict mode).
    explicit ComponentManager(UnknownNames unknown) : unknown_names_(unknown) {}
    /// What names the tree does not hold come to (the constructor's choice).
    UnknownNames unknownNames() const { return unknown_names_; }
    ComponentManager(const ComponentManager&) = delete;
    ComponentManager& operator=(const ComponentManager&) = delete;

    /// Walks the tree. A node that is neither a component, a radio group nor
    /// a sub-group is an internal error.
    void accept(Visitor& visitor) const;

    /// Appends a top-level node (the build loader fills the tree so).
    void addNode(DwCompNode::ptr node) { nodes_.push_back(std::move(node)); }
    const nodes_t& getNodes() const { return nodes_; }

    /// The installation types of the loaded builds (the build loader fills
    /// them).
    const InstTypes& getInstTypes() const { return inst_types_; }
    InstTypes& editInstTypes() { return inst_types_; }
    /// Packages the operator asked to remove.
    const cpkgs_t& getExplicitRemovals() const { return explicit_removals_; }
    void addExplicitRemoval(const Package* package) { explicit_removals_.push_back(package); }
    /// Packages to upgrade without upgrading their component.
    const cpkgs_t& getAdditionalUpgrades() const { return additional_upgrades_; }
    /// The installation type last selected for each product id.
    const std::map<std::string, std::string>& getChosenInstTypes() const {
        return chosen_inst_types_;
    }

    /// Every component, alternatives included, is up to date.
    bool isAllInstalled() const;
    /// Some component's own request is REQ_INSTALL or REQ_REMOVE.
    bool isAnySelected() const;
    /// Display names ("product/name", or the bare name without a product) of
    /// the components whose own request is REQ_INSTALL, in walk order.
    std::vector<std::string> getSelection() const;
    /// Enters the components' own requests into the changeset: REQ_INSTALL
    /// for those that will be installed or upgraded, REQ_REMOVE for those
    /// that will be removed, each named explicitly; unavailable components
    /// are left out. A null changeset is an error.
    void getCurrentChanges(ComponentsChangeset* changeset) const;
    /// Some component requested for installation belongs to a build of this
    /// very release.
    bool isSelectedFromRelease(const Release* release) const;
    /// The container platform's OS-template names of the components whose
    /// own request is REQ_INSTALL: sorted, each once.
    std::vector<std::string> getKoTemplListToInstall() const;

    /// The product's base component among the top-level components: the
    /// first named "base", else the first one; an empty product id takes
    /// any product. An empty tree is error::internal() "err_binf3_nocomps2";
    /// no component of the product is an internal error.
    DwComponent::ptr getBaseComponent(const std::string& product_id) const;
    /// Requests (and requires) the base component of any product, unless
    /// its build supports uninstallation.
    void selectBaseComponent();

    /// Completes the changeset with what the components' relations demand
    /// (other alternatives of a radio group, conflicts, requires,
    /// hardwired_with) and tests it for conflicts; true when none remains.
    /// Conflicting names are marked in the changeset. The tree is unchanged.
    /// Terminates on any tree: every component changes at most once through
    /// the relation rules and an alternative is queued again only when its
    /// entry changes. A null changeset is an error.
    bool resolveComponents(ComponentsChangeset* changeset) const;
    /// Writes the changeset's requests into the components' own requests:
    /// removals, then installations, then leaves. Each entry is written to
    /// its own component, whatever its product.
    void applyChanges(const ComponentsChangeset& changeset);
    /// resolveComponents, then applyChanges; a conflict is error::dependencies()
    /// naming the log file.
    void resolveAndApplyChanges(ComponentsChangeset* changeset);
    /// Resolves and applies one request for one component.
    void requestComponentState(const DwComponent::ptr& component, request_mode_t request);

    /// Writes one request into a component's own request as the marking by
    /// names does: an unavailable component is skipped (logged), an up-to-date
    /// one asked for installation and a missing one asked for removal are
    /// left. Another mode is error::internal().
    static void markComponent(const DwComponent::ptr& component, request_mode_t request);

    /// Stores the request directly (bypassing the request operations' checks)
    /// in every component of the nodes, of one product or of any (empty id):
    /// a sub-group's children of any product, a radio group's selected or
    /// default alternative only. Skipped: hidden components when skip_hidden
    /// is set (unless shown because installed), unavailable components, and
    /// required components on REQ_LEAVE.
    static void setRequestForAll(const nodes_t& nodes, request_mode_t request,
                                 const std::string& product_id, bool skip_hidden);
    /// Requests the components of a product's installation type and
    /// resolves: all components of every product (kind Full), the listed
    /// ones of the product's first type or its base component (kind Custom),
    /// the type's own list (other kinds). Remembers the choice.
    void selectByInstallationType(const std::string& product_id, const std::string& type_name);
    /// Appends packages to upgrade without their component (logged).
    void markAdditionalPackagesForUpgrade(const cpkgs_t& packages);
    /// The names of the components that the component needs, directly or
    /// through the components it needs, and that are neither up to date nor
    /// requested for installation, in order of discovery.
    std::vector<std::string> getComponentsForCheckWith(const DwComponent::ptr& component) const;

    /// Requests the upgrade of the upgradable components, all of them or
    /// those of given classes; packages of those classes in other upgradable
    /// components are upgraded alone.
    class MarkComponentsForUpgrade;
    /// Requests the installation of what the required components need.
    class MarkNeedForRequired;
    /// Counts, per group of one product, the selected and all components,
    /// a radio group as one item.
    class SelectedCounter;

    /// Shows each radio group left with one alternative (after the switches
    /// that are not allowed are dropped) as that alternative under the
    /// group's name, and removes the groups left with none. Edits the tree
    /// from finish, after the walk has left the node lists.
    class ShriveledRadioGroupsRemover;
    /// Marks the components (and radio groups) of the given names, of one
    /// product or of any (empty filter), with one request; each name matches
    /// once; names that matched nothing are warned about at finish.
    class MarkSpecifiedNamesComponents;

    /// An alternative that its radio group's installed alternative may not
    /// be switched to (the build file's switch rules): gone from the tree,
    /// kept here so that a request for it can be refused with its reason.
    struct BarredAlternative {
        DwComponent::ptr component;  ///< the alternative dropped
        DwComponent::ptr installed;  ///< the group's installed alternative
        std::string group;           ///< the group's description (or name)
    };
    void addBarredAlternative(const BarredAlternative& barred) { barred_.push_back(barred); }
    /// The barred alternative of that name, of one product or of any (empty
    /// id); null when there is none.
    const BarredAlternative* findBarredAlternative(const std::string& product_id,
                                                   const std::string& name) const;

    /// Puts the component in place of the group, wherever it stands in the
    /// tree, and exchanges it with the first group of that list; a group not
    /// in the tree is only logged.
    void edit_components_tree_replace(const DwCompNode::ptr& group,
                                      const DwComponent::ptr& component);
    /// Removes the group from its list, keeping the order of the others.
    void edit_components_tree_remove(const DwCompNode::ptr& group);

  private:
    void dispatch(const DwCompNode::ptr& node, Visitor& visitor) const;

    nodes_t nodes_;
    InstTypes inst_types_;
    cpkgs_t explicit_removals_;
    cpkgs_t additional_upgrades_;
    std::map<std::string, std::string> chosen_inst_types_;
    UnknownNames unknown_names_ = UnknownNames::WARN;
    std::vector<BarredAlternative> barred_;
};
