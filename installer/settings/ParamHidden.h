#pragma once

#include "installer/settings/Param.h"

/// A setting that is never shown and never asked.
class ParamHidden : public Param {
  public:
    using Param::Param;
    const char* getTypeName() const override { return "__type_hidden__tei9Rae9__"; }
    Kind kind() const override { return Kind::HIDDEN; }

    bool takesAnswer() const override { return false; }

  protected:
    bool validate(const std::string&) override { return true; }
};
