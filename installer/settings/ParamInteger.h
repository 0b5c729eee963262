#pragma once

#include "installer/settings/Param.h"

/// A whole number: an optional sign and at least one digit, nothing else,
/// within the declared bounds (empty bound texts: no bound). A bound that is
/// no number refuses every text.
class ParamInteger : public Param {
  public:
    ParamInteger(owner_t component, std::string id, std::string min, std::string max);
    const char* getTypeName() const override { return "integer"; }
    Kind kind() const override { return Kind::INTEGER; }
    const std::string& getMin() const { return min_; }
    const std::string& getMax() const { return max_; }
    Limits getLimits() const override;

  protected:
    bool validate(const std::string& text) override;

  private:
    std::string min_;
    std::string max_;
};
