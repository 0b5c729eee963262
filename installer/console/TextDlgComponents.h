#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/console/DlgComponents.h"
#include "installer/console/TextDialog.h"

class BuildManager;
class DwRadioGroup;
class DwSubGroup;

/// The components page: the component tree of the current product as a
/// numbered list (components, radio groups with their alternatives,
/// sub-groups that open), with counts of selected components. A number
/// toggles a component or opens a sub-group; "A" and "D" select or deselect
/// the whole list. With several products the product lines come first and a
/// number switches the product.
class TextDlgComponents : public DlgComponents, private TextDialog {
  public:
    struct ProductEntry {
        std::string id;
        std::string name;
    };

    /// Takes the products of the selected releases and pre-selects every
    /// upgrade. No selected release is an internal error.
    TextDlgComponents(ConsoleIo& io, DlgMaker& maker, ComponentManager* components,
                      BuildManager* catalogue);
    /// FORWARD, BACK or QUIT (also at once, with its message, when everything
    /// is up to date and nothing can be removed).
    int run() override;

  private:
    const ComponentManager::nodes_t& currentNodes() const;
    bool inGroup() const { return !openGroups_.empty(); }
    std::vector<const ProductEntry*> shownProducts() const;
    std::string countsText(const std::string& productId, const std::string& group) const;
    void draw();
    void drawNodes(long& number);
    void drawRadioGroup(const DwRadioGroup& radio, long& number);
    bool selectByNumber(long number);
    void markAll(request_mode_t request);
    /// Handles one answer; true when the page is left with result.
    bool dispatch(const Answer& answer, int& result);

    BuildManager* catalogue_;
    std::vector<ProductEntry> products_;
    std::string currentProduct_;
    long lastNumber_ = 0;
    std::vector<boost::shared_ptr<DwSubGroup>> openGroups_;
    bool uninstallPossible_ = false;
};
