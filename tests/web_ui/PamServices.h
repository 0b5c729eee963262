#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"

inline const char pam_matrix_module[] = "/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so";
inline const char wrapped_variable[] = "DECKWRIGHT_TEST_PAM_SERVICES";

/// Runs the current test again in a private mount namespace whose PAM
/// configuration folder is a folder of the test's own: the service the check
/// chooses authenticates against a password file of the test (the pam_matrix
/// module of pam_wrapper), and the account check admits only the users
/// allowed for that service. The real libpam runs, unwrapped: the wrapper's
/// preloaded library cannot run under the address sanitizer.
class PamServices {
  public:
    /// passdb: the lines of the password file ("user:password:service");
    /// failure_delay: microseconds that PAM holds a failed check, as
    /// pam_unix does on a real system (0: none).
    explicit PamServices(
        const std::string& passdb =
            "alice:right horse:common-auth\nlocked:right horse:no-such-service\n",
        long failure_delay = 0) {
        const std::string module =
            std::string(pam_matrix_module) + " passdb=" + dir_.file("passdb");
        const std::string delay =
            failure_delay > 0
                ? "auth optional pam_faildelay.so delay=" + std::to_string(failure_delay) + "\n"
                : std::string();
        dir_.write("common-auth",
                   delay + "auth required " + module + "\naccount required " + module + "\n");
        dir_.write("passdb", passdb);
    }

    /// Holds every check at its start (before the password is looked at)
    /// until the test lets it go: the check makes the file checkStarted()
    /// and waits for releaseChecks().
    void holdChecks() { putFirst("auth required", "hold=" + dir_.file("hold-check")); }
    /// Holds each check of the one password at its start, as holdChecks
    /// does; every other password is checked at once.
    void holdPassword(const std::string& password) {
        putFirst("auth required", "password=" + password + " hold=" + dir_.file("hold-check"));
    }
    /// Makes every check take `seconds` (a decimal number) before the
    /// password is looked at, as a real check takes its time.
    void slowChecks(const std::string& seconds) { putFirst("auth required", "sleep=" + seconds); }
    /// Makes every check end in a system error of PAM before the password
    /// is looked at, as a module that cannot open its files does; with
    /// phase "account", the check of the account after a right password.
    void failChecks(const std::string& phase = "auth") { putFirst(phase + " requisite", "fail"); }
    /// In the rerun: holds checks again after releaseChecks().
    static void holdAgain() {
        const std::string script = std::string(std::getenv(wrapped_variable)) + "/hold-check";
        std::remove((script + ".release").c_str());
        std::remove((script + ".started").c_str());
    }

    /// In the rerun: the file that a held check makes when it has started.
    static std::string checkStarted() {
        return std::string(std::getenv(wrapped_variable)) + "/hold-check.started";
    }
    /// In the rerun: lets the held checks go on.
    static void releaseChecks() {
        std::ofstream(std::string(std::getenv(wrapped_variable)) + "/hold-check.release");
    }

    /// Runs the test in the private namespace and expects it to pass;
    /// with_networks: in a network namespace of its own too, whose loopback
    /// also holds the IPv6 networks of 2001:db8::/48, so that a client can
    /// send from any of their addresses (bound with IP_FREEBIND).
    void rerun(bool with_networks = false) const {
        char self[4096];
        const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        ASSERT_GT(length, 0);
        self[length] = '\0';
        const rerun::Result result = rerun::runCollecting(
            with_networks
                ? std::vector<std::string>{"unshare", "--mount", "--net", "--propagation",
                                           "private", "sh", "-c",
                                           "ip link set lo up && "
                                           "ip -6 route add local 2001:db8::/48 dev lo && "
                                           "exec \"$0\" \"$@\"",
                                           self, "--gtest_filter=" + rerun::currentTestName()}
                : std::vector<std::string>{"unshare", "--mount", "--propagation", "private", self,
                                           "--gtest_filter=" + rerun::currentTestName()},
            {{wrapped_variable, dir_.path()}}, true);
        EXPECT_TRUE(rerun::passedOneTest(result))
            << "the test failed in its private namespace (its output is above)";
    }

    /// In the rerun: the test's services take the place of the system's.
    static void enter() {
        ASSERT_EQ(::mount(std::getenv(wrapped_variable), "/etc/pam.d", nullptr, MS_BIND, nullptr),
                  0)
            << std::strerror(errno);
    }

  private:
    /// Puts the tests' own module (StandInPamModule.cpp) with its arguments
    /// before the services' other modules: it starts no process, which a
    /// page server's thread must not fork while others allocate.
    void putFirst(const std::string& kind, const std::string& arguments) {
        std::ostringstream services;
        services << std::ifstream(dir_.file("common-auth")).rdbuf();
        dir_.write("common-auth", kind + " " + DECKWRIGHT_TEST_PAM_MODULE + " " + arguments +
                                      "\n" + services.str());
    }

    TempDir dir_;
};

/// True inside the rerun of PamServices.
inline bool wrapped() { return std::getenv(wrapped_variable) != nullptr; }
