// The web wizard's installation as the backend runs it: the wizard session
// over the real work inside a throwaway root, the sample mirror served on
// 127.0.0.1, and the installation on its background thread with the failure
// handler of the web mode.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/base/CustomerFeedback.h"
#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/system/SourceUrl.h"
#include "common/system/SystemCommandRunner.h"
#include "common/text/tinybind.h"
#include "common/transport/BackendProtocol.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/EachComponent.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/options/Options.h"
#include "installer/run/ReportError.h"
#include "installer/run/RunReports.h"
#include "installer/web/ComponentsAnswer.h"
#include "installer/web/InstallationThread.h"
#include "installer/web/RunWizardSession.h"
#include "tests/installer/console/SampleRootTest.h"
#include "tests/support/ProblemReportXml.h"
#include "tests/support/TestLog.h"
#include "tests/support/sandbox/MirrorServer.h"

namespace {

const char kReport[] = "/root/report.xml";

/// What the log says as the package list is checked.
const char kPackageSetChecked[] = "Check package set before installation";

/// A sender that keeps the document it is given, whole, in kReport.
const char kKeepingSender[] =
    "#!/bin/sh\ncat > /root/report.part && mv /root/report.part /root/report.xml\n";

/// Waits (at most a minute) for the detached sender's document.
bool reportWritten() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::access(kReport, F_OK) != 0) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// The wizard's session of the sample product inside the root.
class WizardSessionInRoot : public SampleRootTest {
  protected:
    /// Runs body inside the root (the log in /root/test.log) with a session
    /// whose builds are loaded and whose installation type is chosen's, as
    /// the page after the installation types finds it; before runs first,
    /// inside the root. Answers body's code, or 100 when the way failed (its
    /// report in /root/failure).
    int withSession(const BackendProtocol::ProductSelection& chosen,
                    const std::function<int(RunWizardSession&)>& body,
                    const std::function<void()>& before = std::function<void()>()) {
        const std::string url = site->catalogueUrl();
        return root.runInside([&] {
            // The installation thread reads the console's messages from the log.
            TestLog log("/root/test.log");
            char name[] = "deckwright";
            char* argv[] = {name, nullptr};
            Options options(1, argv);
            options.source = SourceUrl(url);
            options.target = "/root/dw";
            if (before) before();
            try {
                SystemCommandRunner runner;
                const DownloadSettings downloads;
                RunWizardSession session(options, downloads, runner);
                session.readCatalogue(url, options.target);
                // The operator takes the latest release, or keeps the
                // installed one.
                BuildManager& catalogue = *session.catalogue();
                catalogue.selectDefaultProductRelease();
                if (catalogue.getSelectedReleaseIds().empty())
                    catalogue.selectRelease("vexon", catalogue.getCurrentReleaseId("vexon"));
                session.loadBuilds();
                std::vector<std::string> hidden;
                session.applyPreset({chosen}, hidden);
                return body(session);
            } catch (const error& failed) {
                std::ofstream("/root/failure") << failed.report();
                return 100;
            }
        });
    }

    /// Installs every component of the sample product inside the root, as
    /// the wizard's way past the installation types does; answers 0 when
    /// the installation succeeded.
    int installAll() {
        return withSession({"vexon", "", "Full", false}, [](RunWizardSession& session) {
            session.followSelection();
            session.examine();
            if (session.prepareSettings() > 0) session.takeOperatorSettings({});
            InstallationThread installation(session.installationJob(), [](const error&) {});
            installation.wait();
            return installation.succeeded() ? 0 : 1;
        });
    }
};

class WebInstallationInRoot : public WizardSessionInRoot {
  protected:
    /// Runs the wizard's way to the installation of the product's
    /// recommended type inside the root, the installation on its thread;
    /// problem reports allowed and kept by a sender of the test. Answers
    /// the report the failure left ("" when none).
    std::string reportOfInstallation() {
        root.writeFile("/root/keep-report", kKeepingSender, 0755);
        const auto reportsKept = [] {
            set_customer_feedback_folder("/root/feedback");
            set_customer_feedback_available(true);
            set_customer_feedback_enabled(true);
            ReportError::set_sender_locations("/root/bin/send-error-report", "/root/keep-report");
        };
        const int code = withSession(
            {"vexon", "", "recommended", false},
            [](RunWizardSession& session) {
                session.followSelection();
                session.examine();
                session.prepareSettings();
                InstallationThread installation(session.installationJob(),
                                                driver::report_failed_installation, nullptr);
                installation.wait();
                if (installation.succeeded()) return 2;
                return reportWritten() ? 0 : 3;
            },
            reportsKept);
        EXPECT_EQ(0, code) << "100: the wizard's way failed: " << root.readFile("/root/failure")
                           << "\n2: the installation succeeded\n3: no report was sent";
        return code == 0 ? root.readFile(kReport) : std::string();
    }
};

TEST_F(WebInstallationInRoot, AFailedInstallationIsReportedWithItsReleasesComponentsAndPackages) {
    // The product's main package cannot be fetched: the installation fails
    // after its packages were resolved.
    sandbox::MirrorServer& server = site->server();
    for (const char* deb : {"/vexon/18.0/debian-12/vx-base_18.0.1-1_all.deb",
                            "/vexon/18.0/debian-12/./vx-base_18.0.1-1_all.deb"})
        server.setFaults(deb, {sandbox::MirrorFault::withStatusOnly(404)});
    const std::string report = reportOfInstallation();
    server.clearFaults();
    ASSERT_FALSE(report.empty());
    // As the command line and the console record them.
    const std::string releases = problemReportText(report, "releases_info");
    EXPECT_NE(std::string::npos, releases.find("vexon")) << releases;
    const std::string components = problemReportText(report, "components_info");
    EXPECT_NE(std::string::npos, components.find("apache")) << components;
    const std::string packages = problemReportText(report, "packages_info");
    EXPECT_NE(std::string::npos, packages.find("vx-base")) << packages;
}

/// The recommended installation type with its components shown, as the
/// components page finds it.
const BackendProtocol::ProductSelection kCustomised = {"vexon", "", "recommended", true};

using CustomSelectionInRoot = WizardSessionInRoot;

/// The requests of the sample product's components, "name=request" each.
std::string requests(ComponentManager& tree) {
    std::string text;
    for (const char* name : {"base", "apache", "nginx", "postfix", "webmail"}) {
        const char* shown = "leave";
        forEachComponent(tree, [&](const DwComponent::ptr& component) {
            if (component->name != name) return;
            if (component->getRequest() == REQ_INSTALL) shown = "install";
            if (component->getRequest() == REQ_REMOVE) shown = "remove";
        });
        text += std::string(text.empty() ? "" : " ") + name + "=" + shown;
    }
    return text;
}

// Only a selection that is taken changes the tree: one that waits for the
// operator's answer to its dependencies, or that chooses nothing, leaves the
// selection the tree held, which the components page then shows.
TEST_F(CustomSelectionInRoot, ASelectionNotTakenLeavesTheTreesSelection) {
    const std::string preset =
        "base=install apache=install nginx=leave postfix=install "
        "webmail=leave";
    const struct {
        const char* what;
        std::vector<std::string> install;
        WizardSession::Selection outcome;
        const char* after;
    } cases[] = {
        {"webmail without its mail server",
         {"base", "apache", "webmail"},
         WizardSession::Selection::ASKS_OPERATOR,
         nullptr},
        {"nothing at all", {}, WizardSession::Selection::NOTHING_CHOSEN, nullptr},
        {"the mail server left out",
         {"base", "apache"},
         WizardSession::Selection::APPLIED,
         "base=install apache=install nginx=leave postfix=leave webmail=leave"},
    };
    for (const auto& c : cases) {
        std::ofstream("/root/seen");
        const int code = withSession(kCustomised, [&](RunWizardSession& session) {
            const std::string before = requests(*session.tree());
            ComponentsChangeset changes;
            const WizardSession::Selection outcome =
                session.selectComponents({{"vexon", c.install, {}}}, changes);
            std::ofstream("/root/seen") << before << "\n" << requests(*session.tree());
            return outcome == c.outcome ? 0 : 1 + static_cast<int>(outcome);
        });
        EXPECT_EQ(0, code) << c.what << " (1 + the outcome; 100: " << root.readFile("/root/failure")
                           << ")";
        const std::string seen = root.readFile("/root/seen");
        EXPECT_EQ(preset + "\n" + (c.after ? c.after : preset.c_str()), seen) << c.what;
    }
}

/// What the components page shows of the sample product after a selection
/// that waits for the operator: "name=install" or "name=leave" per component
/// ("name=remove" for an installed one) as its drop-down reads, with
/// " (named)" when the banner above the tree names it among the changes the
/// page made.
std::string shownSelection(ComponentManager& tree, const ComponentsChangeset& changes) {
    BackendProtocol protocol;
    protocol.newAnswer();
    sendComponents(protocol, &tree, {}, &changes);
    sendComponentsDependenciesInfo(protocol, &tree, changes);
    std::set<std::string> named;
    TiXmlElement* root = protocol.getAnswer()->RootElement();
    for (TiXmlElement* info = root->FirstChildElement("dependencies_info"); info;
         info = info->NextSiblingElement("dependencies_info"))
        for (TiXmlElement* c = info->FirstChildElement("component"); c;
             c = c->NextSiblingElement("component"))
            named.insert(c->Attribute("id"));
    std::string text;
    for (const char* name : {"base", "apache", "nginx", "postfix", "webmail"}) {
        const char* shown = "leave";
        forEachComponent(tree, [&](const DwComponent::ptr& component) {
            if (component->name != name) return;
            if (changes.isMarkedForInstall(component)) shown = "install";
            // A component that is not installed is not installed either way.
            if (component->isInstalled() && changes.isMarkedForRemove(component, true))
                shown = "remove";
        });
        text += std::string(text.empty() ? "" : " ") + name + "=" + shown +
                (named.count(name) ? " (named)" : "");
    }
    // Nothing the operator chose is said to be deselected by the resolution.
    for (const std::string& left : changes.getImplicitlyLeftNames()) text += " left:" + left;
    return text;
}

// A selection that the page sends back to the operator keeps every choice
// the resolution did not have to change, and names every one it changed:
// a component left out stays left out on the page unless the banner says
// it had to be added.
TEST_F(CustomSelectionInRoot, ASelectionSentBackKeepsEveryChoiceOrNamesIt) {
    const struct {
        const char* what;
        std::vector<std::string> install;
        const char* shown;
    } cases[] = {
        {"base and the mail server left out",
         {"apache"},
         "base=install (named) apache=install nginx=leave postfix=leave webmail=leave"},
        {"base left out",
         {"apache", "postfix"},
         "base=install (named) apache=install nginx=leave postfix=install webmail=leave"},
        {"webmail without its mail server",
         {"base", "apache", "webmail"},
         "base=install apache=install nginx=leave postfix=install (named) webmail=install"},
        {"webmail without the mail server or base",
         {"apache", "webmail"},
         "base=install (named) apache=install nginx=leave postfix=install (named) "
         "webmail=install"},
    };
    for (const auto& c : cases) {
        std::ofstream("/root/seen");
        const int code = withSession(kCustomised, [&](RunWizardSession& session) {
            ComponentsChangeset changes;
            const WizardSession::Selection outcome =
                session.selectComponents({{"vexon", c.install, {}}}, changes);
            std::ofstream("/root/seen") << shownSelection(*session.tree(), changes);
            return outcome == WizardSession::Selection::ASKS_OPERATOR
                       ? 0
                       : 1 + static_cast<int>(outcome);
        });
        EXPECT_EQ(0, code) << c.what << " (1 + the outcome; 100: " << root.readFile("/root/failure")
                           << ")";
        EXPECT_EQ(c.shown, root.readFile("/root/seen")) << c.what;
    }
}

// The page offers no removal of a component that the catalogue or its build
// file keeps (the sample's base); a request that asks for one all the same
// is refused as the command line refuses it, and the tree removes nothing,
// not even a component of the same request that could go.
TEST_F(CustomSelectionInRoot, ARemovalOfAKeptComponentIsRefusedAndNothingRemoved) {
    ASSERT_EQ(0, installAll()) << root.readFile("/root/failure") << root.readFile("/root/test.log");
    const std::string refusal = format_message("err_comp_uninstall_not_supported", "Vexon base") +
                                "\n" + Messages().get("err_comp_uninstall_kept");
    const struct {
        const char* what;
        std::vector<std::string> remove;
    } cases[] = {
        {"base alone", {"base"}},
        {"base with the mail server", {"postfix", "base"}},
    };
    for (const auto& c : cases) {
        std::ofstream("/root/seen");
        const int code = withSession({"vexon", "", "", true}, [&](RunWizardSession& session) {
            const std::string before = requests(*session.tree());
            std::string refused = "no refusal";
            try {
                ComponentsChangeset changes;
                session.selectComponents({{"vexon", {}, c.remove}}, changes);
            } catch (const error& e) {
                refused = e.message();
            }
            const std::string after = requests(*session.tree());
            std::ofstream("/root/seen")
                << (after == before ? "tree kept" : "tree changed: " + after) << "\n"
                << refused;
            return 0;
        });
        ASSERT_EQ(0, code) << c.what << ": " << root.readFile("/root/failure");
        EXPECT_EQ("tree kept\n" + refusal + "\n", root.readFile("/root/seen")) << c.what;
    }
}

// A selection made on the components page is resolved there, once: the
// installation goes on from that resolution.
TEST_F(CustomSelectionInRoot, AComponentsPageSelectionIsResolvedOnce) {
    // The installation stops at the download of the product's main package:
    // the resolutions before it are all this is about.
    sandbox::MirrorServer& server = site->server();
    for (const char* deb : {"/vexon/18.0/debian-12/vx-base_18.0.1-1_all.deb",
                            "/vexon/18.0/debian-12/./vx-base_18.0.1-1_all.deb"})
        server.setFaults(deb, {sandbox::MirrorFault::withStatusOnly(404)});
    const int code = withSession(kCustomised, [](RunWizardSession& session) {
        ComponentsChangeset changes;
        session.selectComponents({{"vexon", {"base", "apache", "postfix", "webmail"}, {}}},
                                 changes);
        session.examine();
        session.prepareSettings();
        InstallationThread installation(session.installationJob(), [](const error&) {});
        installation.wait();
        return 0;
    });
    server.clearFaults();
    ASSERT_EQ(0, code) << root.readFile("/root/failure");
    const std::string log = root.readFile("/root/test.log");
    EXPECT_EQ(1, occurrences(log, Messages().get("checking_deps"))) << log;
    EXPECT_EQ(1, occurrences(log, kPackageSetChecked)) << log;
}

/// The sample whose webmail names no component it requires: only its
/// package's dependency on the mail server's ties the two, so that the
/// resolution of the packages is what takes webmail along with a removal
/// of the mail server.
class PackagesTakeAlongInRoot : public WizardSessionInRoot {
  protected:
    static void SetUpTestSuite() {
        WizardSessionInRoot::SetUpTestSuite();
        const char build_path[] = "/vexon/18.0/debian-12-x86_64.build.inf3";
        std::string build = readFile(site->folder() + build_path);
        const std::string required = "<requires>postfix</requires>";
        const std::string::size_type at = build.find(required);
        ASSERT_NE(std::string::npos, at);
        build.erase(at, required.size());
        site->server().setFaults(build_path, {sandbox::MirrorFault::body(build)});
    }
};

// A removal whose packages take along an installed component that the
// operator did not name is sent back to the operator, its package list
// checked: the page names that component apart from the operator's own
// choices, for the operator to confirm.
TEST_F(PackagesTakeAlongInRoot, AComponentTakenAlongIsNamedForTheOperatorToConfirm) {
    ASSERT_EQ(0, installAll()) << root.readFile("/root/failure") << root.readFile("/root/test.log");
    const int code = withSession({"vexon", "", "", true}, [](RunWizardSession& session) {
        ComponentsChangeset changes;
        const WizardSession::Selection outcome =
            session.selectComponents({{"vexon", {}, {"postfix"}}}, changes);
        std::string seen = shownSelection(*session.tree(), changes);
        for (const std::string& name : changes.getImplicitlyRemovedNames())
            seen += " taken:" + name;
        seen += " checks:" +
                std::to_string(occurrences(readFile("/root/test.log"), kPackageSetChecked));
        std::ofstream("/root/seen") << seen;
        return outcome == WizardSession::Selection::ASKS_OPERATOR ? 0
                                                                  : 1 + static_cast<int>(outcome);
    });
    EXPECT_EQ(0, code) << "1 + the outcome; 100: " << root.readFile("/root/failure");
    EXPECT_EQ(
        "base=leave apache=leave nginx=leave postfix=remove webmail=remove (named) "
        "taken:webmail checks:1",
        root.readFile("/root/seen"));
}

}  // namespace
