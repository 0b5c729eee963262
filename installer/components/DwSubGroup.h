#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

#include "installer/components/DwGroup.h"

/// A nested list of nodes (components, radio groups and further sub-groups),
/// shown as one branch of the component list.
class DwSubGroup : public DwGroup {
  public:
    typedef boost::shared_ptr<DwSubGroup> ptr;

    using DwGroup::DwGroup;

    /// The children's common state character; '.' when they differ, ' ' for
    /// no children.
    char getStateChar() const override;
    bool isEmpty() const override { return children_.empty(); }
    Kind kind() const override { return Kind::SUB_GROUP; }

    void addChild(DwCompNode::ptr child) { children_.push_back(std::move(child)); }
    const std::vector<DwCompNode::ptr>& getChildren() const { return children_; }
    /// The children for the manager's tree editor.
    std::vector<DwCompNode::ptr>& editChildren() { return children_; }

  private:
    std::vector<DwCompNode::ptr> children_;
};
