/*
 * Runs tinyproxy as a child process for one test. The constructor asks for a free port and hands
 * it to start(), which writes the configuration, launches the process and polls its log until it
 * reports that it listens. A port lost to another process comes back as false and leads to a new
 * attempt, while other failures throw with the collected output. Configuration, hosts file, log
 * and stderr all lie in dir_, through which these steps share their state.
 */
#include "tests/support/sandbox/ProxyServer.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/support/FreePort.h"
#include "tests/support/TextFiles.h"

namespace sandbox {
namespace {

const char kReady[] = "Accepting connections.";
const char kNoListener[] = "Could not create listening sockets";

/// Whether the process has ended (a zombie not yet reaped counts as ended).
bool hasEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last ")" ends the command name, which may itself hold brackets or blanks; the state
    // letter follows one blank later. In "42 (sh) Z 1" the bracket is at 6 and the state at 8. A
    // process that is gone leaves the text empty, which counts as ended.
    const std::size_t paren = text.rfind(')');
    return paren == std::string::npos || paren + 2 >= text.size() || text[paren + 2] == 'Z';
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

ProxyServer::ProxyServer(const ProxyOptions& options) : dir_("deckwright-proxy") {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int port = freePort();
        if (port == 0) throw std::runtime_error("no free port on 127.0.0.1");
        if (start(options, port)) {
            port_ = port;
            return;
        }
    }
    throw std::runtime_error("the proxy found no free port:\n" + readFile(dir_.file("stderr")));
}

// Members go in reverse order of declaration, so process_ is destroyed before the folder that
// holds its files.
ProxyServer::~ProxyServer() = default;

std::string ProxyServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string ProxyServer::logText() const { return readFile(dir_.file("tinyproxy.log")); }

void ProxyServer::writeConfiguration(const ProxyOptions& options, int port) const {
    std::ofstream conf(dir_.file("tinyproxy.conf"), std::ios::trunc);
    conf << "Port " << port << "\n"
         << "Listen 127.0.0.1\n"
         << "Timeout 60\n"
         << "MaxClients 20\n"
         << "Allow 127.0.0.1\n"
         << "LogLevel Info\n"
         << "LogFile \"" << dir_.file("tinyproxy.log") << "\"\n"
         << "PidFile \"" << dir_.file("tinyproxy.pid") << "\"\n";
    if (!options.user.empty())
        conf << "BasicAuth " << options.user << " " << options.password << "\n";
    std::ofstream hosts(dir_.file("hosts"), std::ios::trunc);
    hosts << "127.0.0.1 localhost\n";
    for (const auto& host : options.hosts) hosts << host.second << " " << host.first << "\n";
}

bool ProxyServer::start(const ProxyOptions& options, int port) {
    // Log and stderr of an earlier attempt are removed before the launch, because the loop below
    // searches both: an old listener message would make a different failure look like a taken
    // port.
    writeConfiguration(options, port);
    ::unlink(dir_.file("tinyproxy.log").c_str());
    ::unlink(dir_.file("stderr").c_str());
    // With exec the shell turns into tinyproxy, and -d keeps that in the foreground, so the pid
    // watched below is the proxy's own.
    const std::string run = "exec tinyproxy -d -c " + quoted(dir_.file("tinyproxy.conf"));
    std::vector<std::string> argv = {"/bin/sh", "-c", run};
    // Private propagation keeps the bind mount from reaching the machine's own mounts, and "&&"
    // keeps the proxy from running with the wrong hosts file when the mount fails.
    if (!options.hosts.empty())
        argv = {"unshare",
                "--mount",
                "--propagation",
                "private",
                "/bin/sh",
                "-c",
                "mount --bind " + quoted(dir_.file("hosts")) + " /etc/hosts && " + run};
    ChildOptions child;
    child.error_file = dir_.file("stderr");
    process_.reset(new ChildProcess(argv, child));

    // Waits for the proxy to say it listens, or to end; the deadline only
    // bounds a proxy that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (logText().find(kReady) != std::string::npos) return true;
        if (hasEnded(process_->pid())) {
            process_->wait();
            const std::string output =
                process_->readAll() + readFile(dir_.file("stderr")) + logText();
            // Only this message means that the port was taken, so only it asks the constructor for
            // another try.
            if (output.find(kNoListener) != std::string::npos) return false;
            throw std::runtime_error("the proxy did not start:\n" + output);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    process_->stop();
    throw std::runtime_error("the proxy did not start in time:\n" + logText());
}

}  // namespace sandbox
