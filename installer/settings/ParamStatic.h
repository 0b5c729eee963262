#pragma once

#include "installer/settings/Param.h"

/// A text that is shown and never asked.
class ParamStatic : public Param {
  public:
    using Param::Param;
    const char* getTypeName() const override { return "static-text"; }
    Kind kind() const override { return Kind::STATIC_TEXT; }

    bool takesAnswer() const override { return false; }

  protected:
    bool validate(const std::string&) override { return true; }
};
