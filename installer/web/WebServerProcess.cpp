// The page-server process of the web wizard: forked from the installer, tied to its life,
// its address announced with the secret, and stopped.
#include "installer/web/WebServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/system/CommandRunner.h"
#include "common/system/HostInfo.h"
#include "common/system/NetworkInterfaces.h"
#include "common/system/RunningCommand.h"
#include "common/system/Sleep.h"
#include "common/text/RandomToken.h"
#include "common/text/TextEscape.h"
#include "installer/options/RunSwitches.h"
#include "installer/reports/Reporter.h"
#include "installer/web/PortHolder.h"

namespace {

/// Over 128 bits: 28 * log2(26) = 131.6.
const std::size_t kSecretLetters = 28;

// Returns the error instead of throwing it, so that portFailure can add to the text first.
error start_failure(const char* text) {
    error e = error::system(error::REPEAT_MAY_HELP);
    e << text;
    return e;
}

/// Ends the page server when its installer goes, however it goes: the
/// kernel's parent-death signal, and SIGTERM when the last write end of the
/// lifeline closes (the installer holds it alone). Either may be missed if
/// the installer went before they were set up: that is checked last. Runs in
/// the child, before anything else.
void follow_installer(pid_t installer, int lifeline) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::fcntl(lifeline, F_SETOWN, ::getpid());
    ::fcntl(lifeline, F_SETSIG, SIGTERM);
    ::fcntl(lifeline, F_SETFL, ::fcntl(lifeline, F_GETFL) | O_ASYNC);
    // A closed write end shows as a hang-up, which poll reports without being asked for it.
    pollfd watched{lifeline, POLLIN, 0};
    // A child whose parent has died is given another parent, so a different parent id means the
    // installer is gone. The zero timeout makes poll a mere look: 0 means the lifeline is still
    // open and quiet, and anything else ends the child.
    if (::getppid() != installer || ::poll(&watched, 1, 0) != 0) ::_exit(1);
}

}  // namespace

// Gives the SHA-256 digest of the first PEM certificate in the file as hex pairs joined by colons,
// 95 characters for its 32 bytes. An empty path, an unreadable file or one without a certificate
// gives an empty string, on which announce leaves the line out.
std::string certificate_fingerprint(const std::string& path) {
    if (path.empty()) return std::string();
    std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "r"), BIO_free);
    if (!file) return std::string();
    std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr), X509_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!certificate || !X509_digest(certificate.get(), EVP_sha256(), digest, &length))
        return std::string();
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        if (i) text += ':';
        // The high half of the byte comes first: 0xA7 gives 10 and 7, written "A7".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

WebServerProcess::WebServerProcess(PageServer server, const Settings& settings,
                                   CommandRunner& runner)
    : server_(std::move(server)), settings_(settings), runner_(runner) {}

WebServerProcess::~WebServerProcess() {
    try {
        // An exception leaving a destructor would end the program, hence the catch around this
        // call.
        stop(kFinishingMilliseconds);
    } catch (...) {
    }
}

std::string WebServerProcess::address(const std::string& host, int port, bool tls) {
    return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(port) +
           "/installer/";
}

// Forks the page server with two pipes: one on which the child reports that it is ready, and the
// lifeline, whose write end this object holds for as long as the server should live. It returns
// once the server is judged to be running, and otherwise throws with the child ended.
void WebServerProcess::start() {
    int fds[2], life[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw start_failure("can't fork");
    FileDescriptor readyRead(fds[0]), readyWrite(fds[1]);
    if (::pipe2(life, O_CLOEXEC) != 0) throw start_failure("can't fork");
    FileDescriptor lifelineRead(life[0]);
    lifeline_.reset(life[1]);
    // Output still in the buffers would be copied by the fork and could be written twice.
    std::cout.flush();
    std::cerr.flush();
    // Taken before the fork, because the child compares it with its parent's id.
    const pid_t installer = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) throw start_failure("can't fork");
    if (pid == 0) {
        readyRead.reset();
        // The child must close its copy of the write end; otherwise the lifeline would stay open
        // after the installer's end and give no signal.
        lifeline_.reset();
        follow_installer(installer, lifelineRead.release());
        runChild(readyWrite.release());
    }
    pid_ = pid;
    // With the parent's copy closed, the child holds the only write end, and its death shows as
    // end of data in waitForReadiness.
    readyWrite.reset();
    Log(Log::INFO) << "DEBUG: web server PID: " << pid_;
    if (!waitForReadiness(readyRead.get())) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // The child is gone before portFailure looks for the port's holder, so it cannot be found
        // as the holder itself.
        pid_ = 0;
        lifeline_.reset();
        throw portFailure();
    }
    announce();
}

error WebServerProcess::portFailure() const {
    error e = start_failure("Can't start build-in web-server");
    const std::string holder = port_holder(settings_.port);
    if (!holder.empty())
        e << ": the port " << settings_.port << " is in use by " << holder;
    return e;
}

// Does not return: the child leaves through _exit with the server's status, or 1 if the server
// threw.
void WebServerProcess::runChild(int readyFd) {
    // The installer's stop handlers belong to the installer process.
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    int status = 1;
    try {
        // The server calls this function when it is ready; the single byte wakes waitForReadiness
        // in the installer.
        status = server_([readyFd] {
            const char byte = 'r';
            if (::write(readyFd, &byte, 1) != 1) return;
        });
    } catch (...) {
        status = 1;
    }
    // Never back into the installer's code, nor its exit handlers.
    ::_exit(status);
}

// A byte means ready, end of data means the child has ended, and silence for the whole startup
// check counts as success if the child is still running.
bool WebServerProcess::waitForReadiness(int readyFd) {
    pollfd watched{readyFd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, static_cast<int>(settings_.startup_check.count()));
        // An interrupted wait starts again with the full time.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;  // no word: judged by whether it still runs
        char byte = 0;
        return ::read(readyFd, &byte, 1) == 1;  // end of data: the child ended
    }
    // With WNOHANG, 0 means the child exists and has not ended.
    return ::waitpid(pid_, nullptr, WNOHANG) == 0;
}

// Without TLS the loopback address is the only one given. With TLS the host name comes first, then
// the interface addresses not yet listed. The list is not empty in either case, which announce
// relies on when it takes the first entry.
std::vector<std::string> WebServerProcess::addresses(int port, bool tls) {
    if (!tls) return {address("127.0.0.1", port, false)};
    std::vector<std::string> hosts;
    const std::string name = get_host_fqdn();
    if (!name.empty()) hosts.push_back(name);
    try {
        for (const ifaceinfo& iface : get_ifaceinfo())
            if (std::find(hosts.begin(), hosts.end(), iface.address_text) == hosts.end())
                hosts.push_back(iface.address_text);
    } catch (const error& e) {
        // The host name, if there is one, is still enough to go on with.
        Log(Log::DEBUG) << "DEBUG: no interface addresses: " << e.message();
    }
    if (hosts.empty()) hosts.push_back("127.0.0.1");
    std::vector<std::string> urls;
    for (const std::string& host : hosts) urls.push_back(address(host, port, true));
    return urls;
}

// The address must have no query part yet, since the question mark is added here.
std::string WebServerProcess::secretLink(const std::string& address, const std::string& secret) {
    return address + "?secret=" + secret;
}

std::string WebServerProcess::announcement(const std::vector<std::string>& urls) {
    std::string all;
    for (const std::string& each : urls) all += (all.empty() ? "" : ", ") + each;
    return format_message("goto_webinterface_url", all.c_str());
}

// The first address goes to a browser if one is wanted and DISPLAY is set and not empty; failing
// to open it costs only a warning. With XML output a status report replaces the readable lines, so
// that standard output remains XML.
void WebServerProcess::announce() {
    const std::vector<std::string> urls = addresses(settings_.port, !settings_.certificate.empty());
    const std::string& url = urls.front();
    const char* display = std::getenv("DISPLAY");
    if (settings_.open_browser && display && *display) {
        try {
            runner_.start("xdg-open " + shell_quote(url))->close();
        } catch (const error& e) {
            Log(Log::WARNING) << "Warning: no browser opened: " << e.message();
        }
    }
    if (xml_output_enabled()) {
        std::cout << Reporter(Reporter::STATUS_OK, "", "") << std::flush;
    } else {
        Log(Log::OPERATOR) << announcement(urls);
        const std::string fingerprint = certificate_fingerprint(settings_.certificate);
        if (!fingerprint.empty())
            Log(Log::OPERATOR) << format_message("webinterface_certificate_fingerprint", fingerprint.c_str());
    }
}

// Asks without waiting whether the server has ended. An interrupted call counts as still running;
// another error counts as ended, though then without a status to log.
bool WebServerProcess::ended() {
    if (pid_ <= 0) return false;
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
    if (reaped == 0 || (reaped < 0 && errno == EINTR)) return false;
    Log log(Log::WARNING);
    log << "Warning: the web server (PID " << pid_ << ") has ended";
    if (reaped > 0 && WIFEXITED(status)) log << " with exit status " << WEXITSTATUS(status);
    if (reaped > 0 && WIFSIGNALED(status)) log << " by signal " << WTERMSIG(status);
    // Forgetting the process id makes the end reported once and keeps stop from signalling an id
    // the system may have given to another process.
    pid_ = 0;
    return true;
}

bool WebServerProcess::stop(int milliseconds) {
    if (pid_ <= 0) return true;
    ::kill(pid_, SIGTERM);
    // The page server sends the answers it has begun before it ends: the
    // installer's last one tells the browser how the installation ended.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    pid_t reaped = 0;
    // Looks every 10 ms until the child is reaped, waitpid fails or the time is up. Even with 0
    // milliseconds it looks once.
    while ((reaped = ::waitpid(pid_, nullptr, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < until)
        sleep_milliseconds(10);
    // Still 0 means the child outlived the time given; an error from waitpid is not followed by a
    // kill.
    if (reaped == 0) {
        Log(Log::WARNING) << "Warning: the web server (PID " << pid_ << ") did not end in "
                          << milliseconds << " ms and is killed";
        ::kill(pid_, SIGKILL);
        // Waits again when a signal interrupts it, so that the killed child is really reaped.
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    Log(Log::INFO) << "DEBUG: web server PID=" << pid_ << " was stopped.";
    pid_ = 0;
    lifeline_.reset();
    return true;
}

// The secret goes into this process's environment, which a child copies when it is forked; it must
// therefore be made before start if the page server is to find it there.
std::string generateWebSecret() {
    const std::string secret = random_letters(kSecretLetters);
    // Registered before it is passed on, so that it is known as a secret from its first use.
    register_secret(secret);
    ::setenv("WEB_SECRET", secret.c_str(), 1);
    return secret;
}
