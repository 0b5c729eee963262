#pragma once

#include <string>
#include <utility>
#include <vector>

#include "headers/checked_pointer.h"
#include "installer/console/Dialog.h"

class BuildManager;
class InstTypes;

/// The installation-types page's data: one chosen type per product.
class DlgInstTypes : public Dialog {
  public:
    /// (product id, chosen type name), in the order of the type table.
    typedef std::vector<std::pair<std::string, std::string>> choice_t;

    /// Chooses each product's first type. Both pointers are borrowed; a null
    /// one is an internal error when first used.
    DlgInstTypes(BuildManager* catalogue, const InstTypes* types);

    /// The type chosen for a product; an unknown id is appended with an
    /// empty name.
    std::string& chosen(const std::string& productId);

    choice_t choice;
    /// The operator left with "L": show the components page for every product.
    bool showComponents = false;

  protected:
    checked_pointer<const InstTypes> types;
    checked_pointer<BuildManager> catalogue;
};
