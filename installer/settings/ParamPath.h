#pragma once

#include "installer/settings/Param.h"

/// An absolute directory path of letters, digits, "_", blanks, "(", ")",
/// "-", "." and "/", without a ".." component, that is no file and, with
/// the must-exist flag, exists. Stored without trailing "/". A refusal says
/// why in the check detail.
class ParamPath : public Param {
  public:
    ParamPath(owner_t component, std::string id, bool must_exist);
    const char* getTypeName() const override { return "path"; }
    Kind kind() const override { return Kind::PATH; }
    bool mustExist() const { return must_exist_; }
    Limits getLimits() const override {
        return must_exist_ ? Limits{{"exists", "true"}} : Limits();
    }

  protected:
    bool validate(const std::string& text) override;
    void storeValue(const std::string& text) override;

  private:
    /// The message key of the reason text is refused for; null when accepted.
    const char* refusal(const std::string& text) const;

    bool must_exist_;
};
