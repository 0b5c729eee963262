#pragma once

#include "installer/settings/SubParams.h"

/// A group of settings declared together: all children sit in the branch
/// with the empty key. It holds no value of its own, so it counts as answered
/// when all its children are; otherwise a component whose settings hold a
/// group could never become complete.
class ParamGroup : public SubParams {
  public:
    ParamGroup(owner_t component, const std::string& description);

    const char* getTypeName() const override { return "__group_no_type__doh1Oolo__"; }
    Kind kind() const override { return Kind::GROUP; }
    bool isDefined() const override;

  protected:
    bool validate(const std::string&) override { return true; }
};
