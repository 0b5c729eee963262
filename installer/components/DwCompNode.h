#pragma once

#include <boost/shared_ptr.hpp>
#include <string>

/// A node of the component tree: a component (DwComponent) or a group
/// (DwRadioGroup, DwSubGroup). Nodes are shared: the component manager
/// holds the top-level ones, groups hold their members.
class DwCompNode {
  public:
    typedef boost::shared_ptr<DwCompNode> ptr;

    /// Which of the three classes the node is: whoever handles each kind
    /// its own way switches on kind() and casts to that class.
    enum class Kind { COMPONENT, RADIO_GROUP, SUB_GROUP };

    virtual ~DwCompNode() = default;

    /// One character for component lists: 'X' to be removed, '=' up to date,
    /// '!' not available, '*' to be installed, ' ' nothing; groups combine
    /// their members' characters. An internal error while an install mode it
    /// needs is not computed yet.
    virtual char getStateChar() const = 0;
    /// The node's name as the build file gives it.
    virtual std::string getName() const = 0;
    /// The id of the product whose build holds the node; empty when the
    /// build belongs to no release of a product.
    virtual std::string getProductId() const = 0;
    /// The node's class: DwComponent, DwRadioGroup or DwSubGroup.
    virtual Kind kind() const = 0;
};
