#pragma once

#include "installer/settings/Param.h"

/// A password within the declared byte-length limits that the declared
/// pattern (if any) matches; a refusal says why in the check detail. Its
/// value is a secret: it is registered for redaction when it is offered.
class ParamPassword : public Param {
  public:
    ParamPassword(owner_t component, std::string id, std::string min_length, std::string max_length,
                  std::string pattern);
    const char* getTypeName() const override { return "password"; }
    Kind kind() const override { return Kind::PASSWORD; }
    Limits getLimits() const override { return rules_.limits(); }

  protected:
    bool validate(const std::string& text) override;

  private:
    TextRules rules_;
};
