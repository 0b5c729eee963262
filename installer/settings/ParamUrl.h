#pragma once

#include "installer/settings/Param.h"

/// A URL: a scheme of letters, digits and "_", "://", then at least one byte, a "/" and anything,
/// the whole text on one line.
class ParamUrl : public Param {
  public:
    using Param::Param;
    const char* getTypeName() const override { return "url"; }
    Kind kind() const override { return Kind::URL; }

  protected:
    bool validate(const std::string& text) override;
};
