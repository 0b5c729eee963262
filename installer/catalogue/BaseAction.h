#pragma once

#include <string>

#include "installer/catalogue/Action.h"

/// What every step of an action tree reads: its display name (with the
/// package's properties filled in), its element as XML text and whether its
/// failure ends the sequence it is in.
class BaseAction : public Action {
  public:
    void load(tinybind::element_handle element, const Package* owner) override;

    const std::string& getDisplayName() const { return displayname; }
    bool isCritical() const { return critical; }

  protected:
    std::string displayname;
    /// The element printed as XML (indent of four blanks).
    std::string xml;
    const Package* owner = nullptr;
    /// False only when the attribute "critical" is exactly "false".
    bool critical = true;
};
