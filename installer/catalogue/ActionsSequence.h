#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/catalogue/BaseAction.h"

/// An "actions" element: its child steps, run in document order.
class ActionsSequence : public BaseAction {
  public:
    /// The base part, the required attribute "sequence" and every child
    /// element through createAction. A child of another name than "actions"
    /// or "execute" throws error::internal() with the text of "Unable to
    /// parse 'action' element %s " for its name.
    void load(tinybind::element_handle element, const Package* owner) override;
    /// Runs the children in order. A step that throws counts as -1 (logged);
    /// a non-zero result is written to the problem report and ends the
    /// sequence with that result when the step is critical (a step that is
    /// no BaseAction always is). 0 after the last step.
    int execute() override;

    const std::string& getSequence() const { return sequence; }
    const std::vector<std::unique_ptr<Action>>& getChildren() const { return children; }

  private:
    std::vector<std::unique_ptr<Action>> children;
    std::string sequence;
};
