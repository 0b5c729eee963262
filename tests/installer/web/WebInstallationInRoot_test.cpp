// The web wizard's installation as the backend runs it: the wizard session
// over the real work inside a throwaway root, the sample mirror served on
// 127.0.0.1, and the installation on its background thread with the failure
// handler of the web mode.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/base/CustomerFeedback.h"
#include "common/base/error.h"
#include "common/system/SourceUrl.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/options/Options.h"
#include "installer/run/ReportError.h"
#include "installer/run/RunReports.h"
#include "installer/web/InstallationThread.h"
#include "installer/web/RunWizardSession.h"
#include "tests/installer/console/SampleRootTest.h"
#include "tests/support/ProblemReportXml.h"
#include "tests/support/TestLog.h"
#include "tests/support/sandbox/MirrorServer.h"

namespace {

const char kReport[] = "/root/report.xml";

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

class WebInstallationInRoot : public SampleRootTest {
  protected:
    /// Runs the wizard's way to the installation of the product's
    /// recommended type inside the root, the installation on its thread;
    /// problem reports allowed and kept by a sender of the test. Answers
    /// the report the failure left ("" when none).
    std::string reportOfInstallation() {
        root.writeFile("/root/keep-report", kKeepingSender, 0755);
        const std::string url = site->catalogueUrl();
        const int code = root.runInside([&] {
            // The installation thread reads the console's messages from the log.
            TestLog log("/root/test.log");
            char name[] = "deckwright";
            char* argv[] = {name, nullptr};
            Options options(1, argv);
            options.source = SourceUrl(url);
            options.target = "/root/dw";
            set_customer_feedback_folder("/root/feedback");
            set_customer_feedback_available(true);
            set_customer_feedback_enabled(true);
            ReportError::set_sender_locations("/root/bin/send-error-report", "/root/keep-report");
            bool succeeded = true;
            try {
                RunWizardSession session(options);
                session.readCatalogue(url, options.target);
                session.catalogue()->selectDefaultProductRelease();
                session.loadBuilds();
                std::vector<std::string> hidden;
                session.applyPreset({{"vexon", "", "recommended", false}}, hidden);
                session.followSelection();
                session.examine();
                session.prepareSettings();
                InstallationThread installation(session.installationJob(),
                                                driver::report_failed_installation, nullptr);
                installation.wait();
                succeeded = installation.succeeded();
            } catch (const error& failed) {
                std::ofstream("/root/failure") << failed.report();
                return 1;
            }
            if (succeeded) return 2;
            return reportWritten() ? 0 : 3;
        });
        EXPECT_EQ(0, code) << "1: the wizard's way failed: " << root.readFile("/root/failure")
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

}  // namespace
