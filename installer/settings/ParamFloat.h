#pragma once

#include "installer/settings/Param.h"

/// A decimal number (sign, digits, a point, an exponent), the whole text,
/// read in single precision and within the declared bounds (equality
/// passes). A bound that is no number refuses every text.
class ParamFloat : public Param {
  public:
    ParamFloat(owner_t component, std::string id, std::string min, std::string max);
    const char* getTypeName() const override { return "float"; }
    Kind kind() const override { return Kind::FLOAT; }
    const std::string& getMin() const { return min_; }
    const std::string& getMax() const { return max_; }
    Limits getLimits() const override;

  protected:
    bool validate(const std::string& text) override;

  private:
    std::string min_;
    std::string max_;
};
