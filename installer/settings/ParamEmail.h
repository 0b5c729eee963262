#pragma once

#include "installer/settings/Param.h"

/// An e-mail address: exactly one "@" with at least one byte on each side, on one line.
class ParamEmail : public Param {
  public:
    using Param::Param;
    const char* getTypeName() const override { return "email"; }
    Kind kind() const override { return Kind::EMAIL; }

  protected:
    bool validate(const std::string& text) override;
};
