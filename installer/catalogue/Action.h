#pragma once

#include <memory>

#include "common/text/tinybind.h"

class Package;

/// A step of a package's XML action tree: an "actions" element (a named
/// sequence of steps, ActionsSequence) or an "execute" element (a program to
/// run, Action_Execute). The texts of the steps may use the owning
/// package's properties as "[name]".
class Action {
  public:
    virtual ~Action();
    /// Reads the element; owner is the package whose properties the texts use.
    virtual void load(tinybind::element_handle element, const Package* owner) = 0;
    /// Runs the step: 0 for success, else the failure code. Never throws for
    /// a failing step.
    virtual int execute() = 0;
};

/// A new, loaded ActionsSequence for an element named "actions", a new
/// Action_Execute for "execute", null for any other name. An empty handle
/// throws tinybind::err (0) "no element pointer"; loading passes its errors.
std::unique_ptr<Action> createAction(tinybind::element_handle element, const Package* owner);
