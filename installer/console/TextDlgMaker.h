/*
 * Declares the console version of the dialog factory. Callers work through DlgMaker and receive
 * abstract dialog types, so the concrete page classes are included only by the implementation, and
 * a change to a page does not recompile the users of this header.
 */
#pragma once

#include "installer/console/DlgMaker.h"

// A forward declaration is enough, since the class only stores and passes on a reference.
class ConsoleIo;

/// The console's dialogs, all on one ConsoleIo (borrowed).
class TextDlgMaker : public DlgMaker {
  public:
    // Nothing is read or printed here; the console is only remembered for the dialogs made later.
    explicit TextDlgMaker(ConsoleIo& io) : io_(io) {}

    std::unique_ptr<DlgHello> makeHello() override;
    std::unique_ptr<DlgAdvSettings> makeAdvSettings(const std::string& source,
                                                    const std::string& target,
                                                    const ProxySettings& proxy,
                                                    int downloadRetries) override;
    std::unique_ptr<DlgReleases> makeReleases(BuildManager* catalogue, Repository* repository,
                                              bool allVersions) override;
    std::unique_ptr<DlgInstTypes> makeInstTypes(BuildManager* catalogue,
                                                const InstTypes* types) override;
    std::unique_ptr<DlgComponents> makeComponents(ComponentManager* components,
                                                  BuildManager* catalogue) override;
    std::unique_ptr<DlgOptions> makeOptions(ParamManager* settings) override;
    std::unique_ptr<DlgPackages> makePackages(const std::vector<const Package*>& packages,
                                              Repository* repository) override;
    std::unique_ptr<DlgYesNo> makeYesNoDefaultYes(const std::string& text) override;
    std::unique_ptr<DlgYesNo> makeYesNoDefaultNo(const std::string& text) override;
    std::unique_ptr<DlgMessage> makeMessage(const std::string& text) override;
    std::unique_ptr<DlgPrompt> makePrompt(const std::string& prompt,
                                          const std::string& defaultText) override;

  private:
    // Must outlive this factory and the dialogs built on it. Being a reference, it cannot be
    // pointed at another console later.
    ConsoleIo& io_;
};
