#pragma once

#include "installer/settings/Param.h"

/// A free text within the declared byte-length limits that the declared
/// pattern (if any) matches. A limit that is no number or a pattern that
/// does not compile refuses every text.
class ParamString : public Param {
  public:
    ParamString(owner_t component, std::string id, std::string min_length, std::string max_length,
                std::string pattern);
    const char* getTypeName() const override { return "string"; }
    Kind kind() const override { return Kind::STRING; }
    Limits getLimits() const override { return rules_.limits(); }

  protected:
    bool validate(const std::string& text) override;

  private:
    TextRules rules_;
};
