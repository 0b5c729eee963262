#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

#include "installer/components/DwCompNode.h"
#include "installer/components/DwComponent.h"

class ComponentsChangeset;
class DwGroup;
class DwRadioGroup;
class Release;

/// Owns the component tree of the loaded builds: the top-level nodes in the
/// order in which the build loader added them. Everything that inspects or
/// changes the tree walks it with a Visitor through accept().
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
    ComponentManager(const ComponentManager&) = delete;
    ComponentManager& operator=(const ComponentManager&) = delete;

    /// Walks the tree. A node that is neither a component, a radio group nor
    /// a sub-group is an internal error.
    void accept(Visitor& visitor) const;

    /// Appends a top-level node (the build loader fills the tree so).
    void addNode(DwCompNode::ptr node) { nodes_.push_back(std::move(node)); }
    const nodes_t& getNodes() const { return nodes_; }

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

    /// The product's base component among the top-level components: the
    /// first named "base", else the first one; an empty product id takes
    /// any product. An empty tree is error (3, 1, 1, 3) "err_binf3_nocomps2";
    /// no component of the product is an internal error.
    DwComponent::ptr getBaseComponent(const std::string& product_id) const;
    /// Requests (and requires) the base component of any product, unless
    /// its build supports uninstallation.
    void selectBaseComponent();

  private:
    void dispatch(const DwCompNode::ptr& node, Visitor& visitor) const;

    nodes_t nodes_;
};
