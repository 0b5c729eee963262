#pragma once

#include <string>
#include <vector>

#include "headers/checked_pointer.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwCompNode.h"

/// Writes one request into a changeset for every component of a product (an
/// empty product id: of every product) among some nodes, such as the
/// manager's top-level nodes or a sub-group's children. A radio group is a
/// unit: leaving or removing it affects all its alternatives, installing it
/// one alternative (the selected one, else the default), and only when that
/// one is not already going to be at its newest version.
class ComponentsChangeset::MarkAllComponents {
  public:
    /// With skip_hidden, a hidden component is marked only when it is shown
    /// because it is installed (show_installed_hidden). With mark_explicit,
    /// every marked component is also marked explicit. A null changeset is
    /// an internal error when apply() uses it.
    MarkAllComponents(ComponentsChangeset* changeset, const std::string& product_id,
                      request_mode_t request, bool skip_hidden, bool mark_explicit);

    /// Marks the nodes, sub-groups recursively. A node of another kind is an
    /// internal error.
    void apply(const std::vector<DwCompNode::ptr>& nodes) const;

  private:
    void write(const comp_cptr_t& component) const;
    void applyRadioGroup(const DwRadioGroup& group) const;

    checked_pointer<ComponentsChangeset> changeset_;
    std::string product_id_;
    request_mode_t request_;
    bool mark_explicit_;
    bool skip_hidden_;
};
