// The installer in web mode as a process inside a throwaway root, the sample
// mirror served on 127.0.0.1 and a client written in Python speaking the
// framed protocol in the page server's place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/installer/catalogue/SampleRepositories.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const std::string kMirror = SAMPLE_MIRROR_DIR;
const std::string kSocket = "/tmp/deckwright_webui/socket";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class WebModeSandbox : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = new TempDir("deckwright-web");
        gpg = new sandbox::GpgHome();
        gpg->exportPublicKey(scratch->path() + "/vexon.gpg", sandbox::GpgHome::KeyFormat::kBinary);
        buildSampleMirror(kMirror, scratch->path() + "/mirror", gpg);
        mirror = new sandbox::MirrorServer(scratch->path() + "/mirror");
    }
    static void TearDownTestSuite() {
        delete mirror;
        delete gpg;
        delete scratch;
    }

    WebModeSandbox() {
        root_.copyIn(WEB_CLIENT, "/tmp/web_client.py");
        // The products' keyring, as the product's own packages would leave it.
        root_.runChecked("mkdir -p /etc/apt/keyrings /etc/vexon");
        root_.copyIn(scratch->path() + "/vexon.gpg", "/etc/apt/keyrings/vexon.gpg");
        // The throwaway root has no Debian sources of its own to check.
        root_.writeFile("/root/.deckwrightrc", "SKIP_REPOSITORIES_CHECK = yes\n");
        // A stand-in apt-get that records the environment it was given.
        root_.writeFile("/usr/local/bin/apt-get",
                        "#!/bin/sh\nenv >> /tmp/apt-get.env\nexec /usr/bin/apt-get \"$@\"\n");
        root_.runChecked("chmod 0755 /usr/local/bin/apt-get");
    }

    /// The installer in web mode, in the background of the root.
    std::unique_ptr<sandbox::ChildProcess> startInstaller() {
        return root_.start("cd / && HOME=/root WEB_SECRET=websecretwebsecretwebsecret " +
                           std::string(DECKWRIGHT_PROGRAM) +
                           " --web-interface --disable-browser --no-daemon --source " +
                           mirror->httpUrl("/products.inf3") + " --target /root/vexon 2>&1");
    }
    std::string client(const std::string& arguments) {
        const sandbox::CommandResult result =
            root_.run("python3 /tmp/web_client.py " + kSocket + " " + arguments + " 2>&1");
        return result.output;
    }

    static TempDir* scratch;
    static sandbox::GpgHome* gpg;
    static sandbox::MirrorServer* mirror;
    sandbox::ThrowawayRoot root_;
};

TempDir* WebModeSandbox::scratch = nullptr;
sandbox::GpgHome* WebModeSandbox::gpg = nullptr;
sandbox::MirrorServer* WebModeSandbox::mirror = nullptr;

TEST_F(WebModeSandbox, TheWizardInstallsTheSampleProduct) {
    std::unique_ptr<sandbox::ChildProcess> installer = startInstaller();
    const std::string steps = client("wizard");
    const std::string output = installer->readAll();
    EXPECT_EQ(0, installer->wait()) << output;
    EXPECT_TRUE(contains(steps, "releases warning vexon-18.0") ||
                contains(steps, "releases ok vexon-18.0"))
        << steps;
    EXPECT_TRUE(contains(steps, "clear_while_installing bad_page")) << steps;
    EXPECT_TRUE(
        contains(steps, "locale_while_installing error background installation task in progress"))
        << steps;
    EXPECT_TRUE(contains(steps, "progress ok completed")) << steps << "\n" << output;
    EXPECT_TRUE(contains(steps, "exit none")) << steps;
    EXPECT_TRUE(root_.run("dpkg -s vx-base | grep -q 'Status: install ok installed'").succeeded())
        << root_.readFile("/var/log/vexon/install/deckwright3.log");
    const std::string environment = root_.run("cat /tmp/apt-get.env").output;
    EXPECT_FALSE(environment.empty()) << "apt-get never ran";
    EXPECT_FALSE(contains(environment, "WEB_SECRET")) << environment;
    EXPECT_FALSE(contains(environment, "DW_WEB_UI_SESSION_ID")) << environment;
}

}  // namespace
