// The console's dialogs, all on one ConsoleIo.
#include "installer/console/TextDlgMaker.h"

#include "installer/console/TextDlgAdvSettings.h"
#include "installer/console/TextDlgComponents.h"
#include "installer/console/TextDlgHello.h"
#include "installer/console/TextDlgInstTypes.h"
#include "installer/console/TextDlgMessage.h"
#include "installer/console/TextDlgOptions.h"
#include "installer/console/TextDlgPackages.h"
#include "installer/console/TextDlgPrompt.h"
#include "installer/console/TextDlgReleases.h"
#include "installer/console/TextDlgYesNo.h"

// Builds each console page on the shared io_ and returns it as a unique_ptr to its abstract dialog
// type, so the caller owns the page and decides when to call run(). Most functions only pass their
// arguments on, and no page is drawn here.
std::unique_ptr<DlgHello> TextDlgMaker::makeHello() { return std::make_unique<TextDlgHello>(io_); }

std::unique_ptr<DlgAdvSettings> TextDlgMaker::makeAdvSettings(const std::string& source,
                                                              const std::string& target,
                                                              const ProxySettings& proxy,
                                                              int downloadRetries) {
    // The page's constructor takes proxy apart field by field, so it shows the values as they are
    // at this call.
    return std::make_unique<TextDlgAdvSettings>(io_, source, target, proxy, downloadRetries);
}

std::unique_ptr<DlgReleases> TextDlgMaker::makeReleases(BuildManager* catalogue,
                                                        Repository* repository, bool allVersions) {
    // Besides io_, the page receives this factory, as the components and packages pages do.
    return std::make_unique<TextDlgReleases>(io_, *this, catalogue, repository, allVersions);
}

std::unique_ptr<DlgInstTypes> TextDlgMaker::makeInstTypes(BuildManager* catalogue,
                                                          const InstTypes* types) {
    // Making the page is harmless even when there is nothing to choose: its run() then returns
    // FORWARD without drawing.
    return std::make_unique<TextDlgInstTypes>(io_, catalogue, types);
}

std::unique_ptr<DlgComponents> TextDlgMaker::makeComponents(ComponentManager* components,
                                                            BuildManager* catalogue) {
    // More than plain construction: the constructor reads the selected releases, raises an
    // internal error if there are none, and marks upgrades in components. Select the releases
    // before calling this, and expect the component tree to change before run().
    return std::make_unique<TextDlgComponents>(io_, *this, components, catalogue);
}

std::unique_ptr<DlgOptions> TextDlgMaker::makeOptions(ParamManager* settings) {
    return std::make_unique<TextDlgOptions>(io_, settings);
}

std::unique_ptr<DlgPackages> TextDlgMaker::makePackages(const std::vector<const Package*>& packages,
                                                        Repository* repository) {
    return std::make_unique<TextDlgPackages>(io_, *this, packages, repository);
}

std::unique_ptr<DlgYesNo> TextDlgMaker::makeYesNoDefaultYes(const std::string& text) {
    // The last argument is the only difference between the two yes/no functions.
    return std::make_unique<TextDlgYesNo>(io_, text, true);
}

std::unique_ptr<DlgYesNo> TextDlgMaker::makeYesNoDefaultNo(const std::string& text) {
    return std::make_unique<TextDlgYesNo>(io_, text, false);
}

std::unique_ptr<DlgMessage> TextDlgMaker::makeMessage(const std::string& text) {
    return std::make_unique<TextDlgMessage>(io_, text);
}

std::unique_ptr<DlgPrompt> TextDlgMaker::makePrompt(const std::string& prompt,
                                                    const std::string& defaultText) {
    return std::make_unique<TextDlgPrompt>(io_, prompt, defaultText);
}
