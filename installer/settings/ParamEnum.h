#pragma once

#include <string>
#include <utility>
#include <vector>

#include "installer/settings/SubParams.h"

/// A choice from a list; each choice's children hang under the branch of its
/// id. Accepts exactly the id of a choice (case matters).
class ParamEnum : public SubParams {
  public:
    /// (choice id, localized choice name), in declaration order.
    typedef std::vector<std::pair<std::string, std::string>> choices_t;

    using SubParams::SubParams;
    const char* getTypeName() const override { return "enum"; }
    Kind kind() const override { return Kind::ENUM; }

    void setChoices(const choices_t& choices) { choices_ = choices; }
    const choices_t& getChoices() const { return choices_; }

  protected:
    bool validate(const std::string& text) override;

  private:
    choices_t choices_;
};
