// No secret in any output of the program: a source with user:password@ and a
// proxy password on the command line, through a listing of the sources, a
// full installation and a failed download, in text and XML. Standard output,
// standard error, the log and the command lines of every process sampled
// while the runs last are searched for them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/support/sandbox/ProxyServer.h"
#include "tests/support/sandbox/SampleMirrorSite.h"

namespace no_secret_leaks_test {
namespace {

const std::string kSourcePassword = "SrcPassw0rdLeak";
const std::string kProxyPassword = "PrxPassw0rdLeak";

/// The address with the source's user and password in it.
std::string withCredentials(const std::string& url) {
    const std::size_t host = url.find("://") + 3;
    return url.substr(0, host) + "leakuser:" + kSourcePassword + "@" + url.substr(host);
}

class NoSecretLeaks : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ProgramInRoot::privateIpc();
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR);
    }
    static void TearDownTestSuite() { delete site; }

    NoSecretLeaks() : proxy({"joe", kProxyPassword, {}}) {
        site->prepareDebianRoot(root);
        const std::string port = proxy.url().substr(proxy.url().rfind(':') + 1);
        root.writeFile("/root/.deckwrightrc",
                       "PROXY_HOST=127.0.0.1\nPROXY_PORT=" + port + "\nPROXY_USER=joe\n");
    }

    /// The command line of the program in a script of the root, so that only
    /// the program's own command line holds the secrets, not the shell's
    /// that the test starts it with.
    void script(const std::string& arguments, const std::string& source) const {
        root.writeFile("/tmp/run.sh", "cd / && exec " + ProgramInRoot::program() + " " + arguments +
                                          " --source '" + source + "' --proxy-password " +
                                          kProxyPassword + " >/tmp/dw.out 2>/tmp/dw.err\n");
    }

    /// Runs the program with the arguments and collects what it wrote.
    int run(const std::string& arguments, const std::string& source) {
        script(arguments, source);
        const int status = root.run("sh /tmp/run.sh").exitCode();
        const std::string out = root.readFile("/tmp/dw.out");
        seen +=
            "=== " + arguments + "\n--- out\n" + out + "--- err\n" + root.readFile("/tmp/dw.err");
        return status;
    }

    /// The command lines of the processes in the root that run the program.
    std::string programCommandLines() const {
        return root
            .run("for p in /proc/[0-9]*; do [ \"$(readlink $p/exe)\" = '" +
                 ProgramInRoot::program() + "' ] && tr '\\0' ' ' < $p/cmdline && echo; done; true")
            .output;
    }

    static void expectNoSecret(const std::string& text) {
        for (const std::string& secret : {kSourcePassword, kProxyPassword})
            EXPECT_EQ(std::string::npos, text.find(secret)) << secret << " in:\n" << text;
    }

    static sandbox::SampleMirrorSite* site;
    sandbox::ProxyServer proxy;
    sandbox::ThrowawayRoot root;
    ProgramInRoot program{root};
    std::string seen;  ///< every output of the runs
};

sandbox::SampleMirrorSite* NoSecretLeaks::site = nullptr;

TEST_F(NoSecretLeaks, NoOutputOfListingInstallationOrFailedDownloadHoldsASecret) {
    const std::string source = withCredentials(site->catalogueUrl());
    // Every process's command line, sampled for as long as the runs last;
    // the program's own once it runs: it masks its arguments before it opens
    // its log, and the words it was started with are shown until then.
    root.writeFile(
        "/tmp/sample.sh",
        "while [ -e /tmp/sampling ]; do for p in /proc/[0-9]*; do\n"
        "  if [ \"$(readlink $p/exe)\" = '" +
            ProgramInRoot::program() +
            "' ]; then\n"
            "    ls -l $p/fd 2>/dev/null | grep -q deckwright3.log || continue; fi\n"
            "  tr '\\0' ' ' < $p/cmdline; echo; done; done >> /tmp/cmdlines 2>/dev/null\n");
    const std::unique_ptr<sandbox::ChildProcess> sampler =
        root.start("touch /tmp/sampling && sh /tmp/sample.sh");

    EXPECT_EQ(0, run("list vexon 18.0.1 --sources", source)) << seen;
    EXPECT_EQ(0, run("list vexon 18.0.1 --sources --xml", source)) << seen;
    EXPECT_EQ(0, run("install vexon --preset recommended", source)) << seen;
    EXPECT_NE(std::string::npos, proxy.logText().find("products.inf3")) << "the proxy was used";
    const std::string missing = withCredentials(site->server().httpUrl("/missing/products.inf3"));
    EXPECT_EQ(1, run("list", missing)) << seen;
    EXPECT_EQ(0, run("list --xml", missing)) << seen;

    root.runChecked("rm /tmp/sampling");
    sampler->wait();
    const std::string cmdlines = root.readFile("/tmp/cmdlines");
    EXPECT_NE(std::string::npos, cmdlines.find("apt-get")) << "the sampler saw the children";
    EXPECT_NE(std::string::npos, cmdlines.find("install vexon --preset recommended --source "
                                               "http://***@127.0.0.1:"))
        << "the sampler saw the program";
    EXPECT_NE(std::string::npos, seen.find("error_message=\"")) << seen;
    EXPECT_NE(std::string::npos, seen.find("http://***@127.0.0.1:")) << seen;
    expectNoSecret(seen);
    expectNoSecret(program.log());
    expectNoSecret(cmdlines);
}

// While the program waits for a mirror that stalls, any user could read its
// command line.
TEST_F(NoSecretLeaks, TheProgramsOwnCommandLineHoldsNoSecretWhileItRuns) {
    const std::string path = "/stall/products.inf3";
    sandbox::MirrorFault stall = sandbox::MirrorFault::body(std::string(4096, 'x'));
    stall.drip_bytes = 1;
    stall.drip_pause_ms = 1000;
    site->server().setFaults(path, {stall});
    script("list", withCredentials(site->server().httpUrl(path)));
    const std::unique_ptr<sandbox::ChildProcess> running = root.start("sh /tmp/run.sh");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (site->server().requestsFor(path).empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the program never asked";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string shown = programCommandLines();
    running->stop();
    site->server().setFaults(path, {});
    EXPECT_NE(std::string::npos, shown.find("--source http://***@127.0.0.1:")) << shown;
    EXPECT_NE(std::string::npos, shown.find("--proxy-password ***")) << shown;
    expectNoSecret(shown);
}

}  // namespace
}  // namespace no_secret_leaks_test
