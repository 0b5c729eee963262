#pragma once

#include "installer/settings/Param.h"

/// A host name: a domain name, or an IPv4 address in dotted form that inet_pton accepts.
class ParamHostname : public Param {
  public:
    using Param::Param;
    const char* getTypeName() const override { return "host-name"; }
    Kind kind() const override { return Kind::HOST_NAME; }

  protected:
    bool validate(const std::string& text) override;
};
