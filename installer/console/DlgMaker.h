#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/console/Dialog.h"

class BuildManager;
class ComponentManager;
class DlgComponents;
class DlgInstTypes;
class DlgOptions;
class DlgPackages;
class DlgReleases;
class InstTypes;
class Package;
class ParamManager;
class Repository;
struct ProxySettings;

/// Makes the wizard's pages and questions; the wizard driver and the page
/// logic that asks the operator something obtain every dialog here. Each
/// dialog belongs to the caller. The borrowed objects handed in must
/// outlive the dialog.
class DlgMaker {
  public:
    virtual ~DlgMaker() = default;

    virtual std::unique_ptr<DlgHello> makeHello() = 0;
    virtual std::unique_ptr<DlgAdvSettings> makeAdvSettings(const std::string& source,
                                                            const std::string& target,
                                                            const ProxySettings& proxy,
                                                            int downloadRetries) = 0;
    virtual std::unique_ptr<DlgReleases> makeReleases(BuildManager* catalogue,
                                                      Repository* repository, bool allVersions) = 0;
    virtual std::unique_ptr<DlgInstTypes> makeInstTypes(BuildManager* catalogue,
                                                        const InstTypes* types) = 0;
    virtual std::unique_ptr<DlgComponents> makeComponents(ComponentManager* components,
                                                          BuildManager* catalogue) = 0;
    virtual std::unique_ptr<DlgOptions> makeOptions(ParamManager* settings) = 0;
    virtual std::unique_ptr<DlgPackages> makePackages(const std::vector<const Package*>& packages,
                                                      Repository* repository) = 0;
    /// A yes/no question; Enter answers yes.
    virtual std::unique_ptr<DlgYesNo> makeYesNoDefaultYes(const std::string& text) = 0;
    /// A yes/no question without a default.
    virtual std::unique_ptr<DlgYesNo> makeYesNoDefaultNo(const std::string& text) = 0;
    virtual std::unique_ptr<DlgMessage> makeMessage(const std::string& text) = 0;
    virtual std::unique_ptr<DlgPrompt> makePrompt(const std::string& prompt,
                                                  const std::string& defaultText) = 0;

    /// Runs a question made here and tells whether it was answered yes.
    bool askYesNo(const std::string& text, bool defaultYes);
    /// Runs a message made here.
    void showMessage(const std::string& text);
};
