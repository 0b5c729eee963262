#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "common/base/error.h"

class CommandRunner;

/// The page-server process of the web wizard: forked from the installer when
/// the backend loop starts, it inherits the transport object (the listening
/// socket is made before the fork), the environment and the log, and talks to
/// the installer only through the transport.
class WebServerProcess {
  public:
    /// The page server's body, run in the child; it returns only when the
    /// page server ends, with the child's exit status. ready() tells the
    /// installer that it listens, so that start() need not wait longer.
    typedef std::function<int(const std::function<void()>& ready)> PageServer;

    struct Settings {
        /// How long start() gives a child that does not say it is ready to
        /// fail (a port in use, an unreadable certificate).
        std::chrono::milliseconds startup_check = std::chrono::seconds(2);
        std::string certificate;  ///< the web certificate; empty: plain HTTP
        bool open_browser = false;
        int port = 8447;
    };

    /// How long the destructor's stop() gives the page server to send the
    /// answers it has begun: above the page server's own bound.
    static constexpr int kFinishingMilliseconds = 3000;

    WebServerProcess(PageServer server, const Settings& settings, CommandRunner& runner);
    /// stop(kFinishingMilliseconds); never throws.
    ~WebServerProcess();
    WebServerProcess(const WebServerProcess&) = delete;
    WebServerProcess& operator=(const WebServerProcess&) = delete;

    /// Forks the page server and announces the wizard's address: in the XML
    /// mode an empty status report on standard output, else the log's
    /// "goto_webinterface_url" text; with the browser setting and a DISPLAY,
    /// "xdg-open <address>" through the runner (its result is not checked).
    /// Throws error::system "can't fork" when the fork fails and
    /// "Can't start build-in web-server" when the child ends before it is
    /// ready or the start-up check ran out (naming the process that holds
    /// the port, when one does). The child ends when this process ends, by
    /// whatever means, even SIGKILL.
    void start();
    /// Stops the child that start() made and has not been reaped yet: SIGTERM
    /// to it alone (the page server then sends the answers it has begun),
    /// waits up to milliseconds for it to end, then kills it with SIGKILL
    /// and reaps it. Without such a child it does nothing: never a signal
    /// to a process id of 0 or less. Returns true.
    bool stop(int milliseconds);
    /// Whether the child that start() made has ended since (it is then
    /// reaped, logged with its status, and pid() is 0). Never blocks.
    bool ended();
    /// The child's process id; 0 when none runs.
    pid_t pid() const { return pid_; }

    /// "https://" with a certificate, else "http://"; then host, ":", port and
    /// "/installer/". start() announces one for each address the wizard
    /// listens on (the host's name first), and the certificate's SHA-256
    /// fingerprint.
    static std::string address(const std::string& host, int port, bool tls);
    /// The addresses the wizard on port can be reached at, the one a browser
    /// opens first: over TLS the host's name and each interface's address,
    /// without TLS (the page server then listens on the loopback alone)
    /// 127.0.0.1. Never empty.
    static std::vector<std::string> addresses(int port, bool tls);
    /// The address that logs its opener in with the access secret:
    /// address + "?secret=" + secret.
    static std::string secretLink(const std::string& address, const std::string& secret);
    /// The "goto_webinterface_url" text naming each of urls.
    static std::string announcement(const std::vector<std::string>& urls);

  private:
    [[noreturn]] void runChild(int readyFd);
    bool waitForReadiness(int readyFd);
    void announce();
    error portFailure() const;

    PageServer server_;
    Settings settings_;
    CommandRunner& runner_;
    pid_t pid_ = 0;
    /// The write end of the child's lifeline: held by this process alone;
    /// the child ends when it closes.
    FileDescriptor lifeline_;
};

/// The SHA-256 fingerprint of the first certificate of the PEM file at path,
/// as "AB:CD:..." (what a browser shows to compare with); empty when the file
/// holds none or cannot be read.
std::string certificate_fingerprint(const std::string& path);

/// Makes a new access secret for the web wizard and exports it as WEB_SECRET
/// (replacing any value), for the web mode that the service mode starts: 28
/// letters "a" to "z" from the system's random source (over 128 bits).
std::string generateWebSecret();
