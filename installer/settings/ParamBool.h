#pragma once

#include "installer/settings/SubParams.h"

/// A yes/no setting; its children hang under the branch "true". Accepts
/// "true", "y", "yes", "false", "n", "no" in any case; stores "true" or "false".
class ParamBool : public SubParams {
  public:
    using SubParams::SubParams;
    const char* getTypeName() const override { return "boolean"; }
    Kind kind() const override { return Kind::BOOLEAN; }

  protected:
    bool validate(const std::string& text) override;
    void storeValue(const std::string& text) override;
};
