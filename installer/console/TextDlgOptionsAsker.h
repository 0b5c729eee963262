#pragma once

#include <memory>

#include "installer/console/TextDialog.h"
#include "installer/console/TextDlgOptions.h"
#include "installer/settings/ParamManager.h"

class ParamOwner;

/// The walk that asks the settings on the console, one numbered block per
/// component, each closed by "all defined" and a prompt that can ask the
/// component's values again (redefine: the walk then restarts at that
/// component's first setting).
class TextDlgOptions::Asker : public ParamManager::Visitor, private TextDialog {
  public:
    Asker(ConsoleIo& io, bool undefinedOnly) : TextDialog(io), undefinedOnly_(undefinedOnly) {}

    /// Starts another walk: no current component, count 0, redefine clear.
    void restart();
    /// Where the walk starts: the first setting of the component to be asked
    /// again, or null (every setting) the first time.
    ParamPtr startSetting() const { return firstSetting_; }
    bool redefineRequested() const { return redefine_; }

    void visit(const ParamPtr& setting) override;
    void finish() override;

  private:
    void closeComponent();
    void ask(const ParamPtr& setting);
    void askChoiceSetting(const ParamPtr& setting, const std::string& current);
    void askTextSetting(const ParamPtr& setting, const std::string& current, bool secret);
    static std::string ownerName(const std::shared_ptr<ParamOwner>& owner);

    bool undefinedOnly_;
    std::shared_ptr<ParamOwner> currentComponent_;
    int count_ = 0;
    ParamPtr firstSetting_;
    bool redefine_ = false;
};
