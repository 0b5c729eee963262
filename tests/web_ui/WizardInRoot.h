#pragma once

// The program in web mode inside a throwaway root with the sample mirror, as
// the browser tests that walk the real wizard start it. Needs the test
// target's DECKWRIGHT_PROGRAM and SAMPLE_MIRROR_DIR.

#include <memory>
#include <string>

#include "common/text/TextEscape.h"
#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/support/FreePort.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"
#include "tests/web_ui/ProgramOutputReader.h"

class WizardInRoot {
  public:
    /// The sample mirror and a root made ready for its Debian packages, in an
    /// IPC namespace of the test's own, with root's password and an rc file
    /// that gives the wizard a free port of its own.
    explicit WizardInRoot(const std::string& root_password)
        : site_(SAMPLE_MIRROR_DIR), root_(rootOfItsOwnIpc()), port_(freePort()) {
        site_.prepareDebianRoot(root_);
        // The throwaway root has no Debian sources of its own to check.
        root_.writeFile("/root/.deckwrightrc", "SKIP_REPOSITORIES_CHECK = yes\nWEB_PORT = " +
                                                   std::to_string(port_) + "\n");
        root_.runChecked("echo " + shell_quote("root:" + root_password) + " | chpasswd");
    }
    /// Stops the program and everything it started.
    ~WizardInRoot() { stop(); }
    WizardInRoot(const WizardInRoot&) = delete;
    WizardInRoot& operator=(const WizardInRoot&) = delete;

    /// Starts the program in web mode, with environment (assignments such
    /// as "WEB_SECRET=...", or nothing) put before it; true once it says
    /// where its wizard is, false when it ended before.
    bool start(const std::string& environment = std::string()) {
        // Under AddressSanitizer the interceptor of crypt() resolves the real
        // one at start-up: libcrypt, which PAM's modules load later, must be
        // there from the start, or pam_unix calls a null pointer.
        const std::string preload =
            "LD_PRELOAD=/lib/x86_64-linux-gnu/libcrypt.so.1 "
            "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" ";
        program_ = root_.start("cd / && HOME=/root " + environment + " " + preload +
                               ProgramInRoot::program() +
                               " --web-interface --disable-browser --no-daemon --source " +
                               site_.catalogueUrl() + " 2>&1");
        output_.reset(new ProgramOutputReader(*program_));
        return output_->waitFor(":" + std::to_string(port_));
    }
    bool started() const { return program_ != nullptr; }
    /// Stops the program and waits until its output has ended.
    void stop() {
        if (!program_) return;
        program_->stop();
        output_->waitForEnd();
    }

    /// The address of a path of the wizard.
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// What the program said and its log, for a failed test to show.
    std::string said() const {
        return "the installer said:\n" + (output_ ? output_->text() : std::string()) +
               "\nits log:\n" + ProgramInRoot(root_).log();
    }

    sandbox::SampleMirrorSite& site() { return site_; }
    const sandbox::ThrowawayRoot& root() const { return root_; }
    int port() const { return port_; }
    /// The program's output so far; only after start().
    ProgramOutputReader& output() { return *output_; }

  private:
    /// The root's processes inherit the IPC namespace of the test, so that
    /// the program's shared status block is never the machine's.
    static sandbox::ThrowawayRoot rootOfItsOwnIpc() {
        ProgramInRoot::privateIpc();
        return sandbox::ThrowawayRoot();
    }

    sandbox::SampleMirrorSite site_;
    sandbox::ThrowawayRoot root_;
    const int port_;
    std::unique_ptr<sandbox::ChildProcess> program_;
    std::unique_ptr<ProgramOutputReader> output_;
};
