#pragma once

// A one-line digest of what a parser set in the options object and beside it
// (the run switches, the operating-system overrides), for tables of command
// lines: only what differs from a fresh object is named, in a fixed order.

#include <sstream>
#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "installer/options/Options.h"
#include "installer/options/RunSwitches.h"

namespace digest {

inline std::string list(const std::vector<std::string>& items) {
    std::string all;
    for (const std::string& item : items) all += (all.empty() ? "" : ",") + item;
    return all;
}

inline const char* kindName(Options::selection_kind_t kind) {
    static const char* const names[] = {"none", "all", "removeall", "upgrade", "preset", "listed"};
    return names[kind];
}

inline std::string releases(const Options& o) {
    static const char* const kinds[] = {"latest", "current", "id:"};
    std::string all;
    for (const Options::ReleaseSelection& s : o.given.releaseSelections)
        all +=
            std::string(all.empty() ? "" : ",") + s.productId + "/" + kinds[s.kind] + s.releaseId;
    return all;
}

inline std::string products(const Options& o) {
    std::string all;
    for (const auto& entry : o.given.productSelections) {
        const Options::ProductSelection& s = entry.second;
        all += std::string(all.empty() ? "" : ";") + entry.first + ":" + kindName(s.kind);
        if (!s.installationType.empty()) all += " type=" + s.installationType;
        if (!s.installComponents.empty()) all += " +" + list(s.installComponents);
        if (!s.removeComponents.empty()) all += " -" + list(s.removeComponents);
        if (!s.componentClasses.empty()) all += " class=" + list(s.componentClasses);
    }
    return all;
}

inline std::string settings(const Options& o) {
    std::string all;
    for (const auto& product : o.given.settings)
        for (const auto& setting : product.second)
            all += std::string(all.empty() ? "" : ",") + product.first + "." + setting.first + "=" +
                   setting.second;
    return all;
}

class Writer {
  public:
    template <class T>
    void operator()(bool differs, const char* name, const T& value) {
        if (differs) out_ << (out_.tellp() > 0 ? " " : "") << name << "=" << value;
    }
    void flag(bool on, const char* name) {
        if (on) out_ << (out_.tellp() > 0 ? " " : "") << name;
    }
    std::string str() const { return out_.str(); }

  private:
    std::ostringstream out_;
};

}  // namespace digest

/// What differs from a fresh object, as "mode=1 action=10 releases=vexon/current ...".
inline std::string optionsDigest(const Options& o) {
    const Options fresh;
    digest::Writer w;
    w(o.mode != fresh.mode, "mode", o.mode);
    w(o.given.action != fresh.given.action, "action", o.given.action);
    w(o.commandKind != fresh.commandKind, "kind", o.commandKind);
    w(!o.given.releaseSelections.empty(), "releases", digest::releases(o));
    w(!o.given.releaseIds.empty(), "ids", digest::list(o.given.releaseIds));
    w(!o.given.productSelections.empty(), "products", digest::products(o));
    w(!o.given.settings.empty(), "settings", digest::settings(o));
    w(!o.given.tiersAreDefault, "tiers", digest::list(o.given.tiers));
    w.flag(o.given.tiersFromCommandLine, "cltiers");
    w.flag(o.given.allVersions, "all");
    w(o.source.str() != fresh.source.str(), "source", o.source.str());
    w(o.target != fresh.target, "target", o.target);
    w(o.proxy.host != fresh.proxy.host, "proxyhost", o.proxy.host);
    w(o.proxy.port != fresh.proxy.port, "proxyport", o.proxy.port);
    w(o.proxy.user != fresh.proxy.user, "proxyuser", o.proxy.user);
    w.flag(!o.proxy.password.empty(), "proxypassword");
    w(o.downloadRetryCount != fresh.downloadRetryCount, "retries", o.downloadRetryCount);
    w(!o.notifyEmail.empty(), "email", o.notifyEmail);
    w(o.verboseLevel != 0, "verbose", o.verboseLevel);
    w(!o.removePackages.empty(), "removepackages", digest::list(o.removePackages));
    w(!o.feedbackProduct.empty(), "feedbackproduct", o.feedbackProduct);
    w(!o.feedbackGroupId.empty(), "feedbackgroup", o.feedbackGroupId);
    w(!o.webUiDefaultPage.empty(), "page", o.webUiDefaultPage);
    w(!o.sslCert.empty(), "sslcert", o.sslCert);
    w(!o.extCatalogUrl.empty(), "ext", o.extCatalogUrl);
    w(!o.command.empty(), "command", o.command);
    w(!o.selectors.empty(), "selectors", digest::list(o.selectors));
    w(!o.given.productSelector.empty(), "product", o.given.productSelector);
    w(!o.given.releaseIdSelector.empty(), "release", o.given.releaseIdSelector);
    w(!o.given.versionSelector.empty(), "version", o.given.versionSelector);
    w.flag(o.interactionModeSet, "interaction");
    w.flag(o.strict, "strict");
    w.flag(o.debug, "debug");
    w.flag(o.showOptions, "showoptions");
    w.flag(o.showHiddenComponents, "hidden");
    w.flag(o.truncateLog, "truncatelog");
    w.flag(o.separateLogs, "separatelogs");
    w.flag(o.noDaemon, "nodaemon");
    w.flag(o.skipCleanup, "skipcleanup");
    w.flag(o.disableSelfUpgrade, "noselfupgrade");
    w.flag(o.skipComponentsCheck, "skipcheck");
    w.flag(o.skipGpgCheck, "skipgpg");
    w.flag(o.forceRemovePackagesTree, "forcetree");
    w.flag(o.removeEverything, "removeeverything");
    w.flag(o.interactiveUninstall, "interactive");
    w.flag(o.withoutSsl, "withoutssl");
    w.flag(!o.openBrowser, "nobrowser");
    w.flag(o.terminate, "terminate");
    w.flag(RunSwitches::xml_output, "xml");
    w.flag(o.noClearScreen, "noclear");
    w(!RunSwitches::status_prefix.empty(), "prefix", RunSwitches::status_prefix);
    w(!Opsys::override_name.empty(), "osname", Opsys::override_name);
    w(!Opsys::override_vendor.empty(), "osvendor", Opsys::override_vendor);
    w(!Opsys::override_version.empty(), "osversion", Opsys::override_version);
    w(!Opsys::override_arch.empty(), "osarch", Opsys::override_arch);
    w(!Opsys::override_environment.empty(), "osenv", Opsys::override_environment);
    return w.str();
}

/// Puts the switches and overrides that parsers set beside the object back
/// to their start values.
inline void resetRunSwitches() {
    RunSwitches::xml_output = false;
    RunSwitches::status_prefix.clear();
    Opsys::override_name.clear();
    Opsys::override_vendor.clear();
    Opsys::override_version.clear();
    Opsys::override_arch.clear();
    Opsys::override_environment.clear();
}
