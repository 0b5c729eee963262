#pragma once

#include "installer/settings/Param.h"

/// A domain name of at least two labels (param_checks::isDomainName); an IP address is refused.
class ParamDomain : public Param {
  public:
    using Param::Param;
    const char* getTypeName() const override { return "domain-name"; }
    Kind kind() const override { return Kind::DOMAIN_NAME; }

  protected:
    bool validate(const std::string& text) override;
};
