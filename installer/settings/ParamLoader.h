#pragma once

#include <sstream>
#include <string>

#include "installer/settings/ParamManager.h"

/// Applies values given by product and setting id to the settings it
/// visits. A refused value adds a line to the error text, so that one error
/// can carry all refusals; the walk goes on. Values of password and secure
/// settings are never shown in the log or in the error text.
class ParamManager::ParamLoader : public ParamManager::Visitor {
  public:
    /// values must outlive the loader.
    explicit ParamLoader(const values_t& values) : values_(values) {}

    void visit(const ParamPtr& param) override;

    /// One line per refused value, in walk order; empty when none was.
    std::string getErrorText() const { return errors_.str(); }

  private:
    const values_t& values_;
    std::ostringstream errors_;
};
