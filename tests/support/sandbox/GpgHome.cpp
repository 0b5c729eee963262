/*
 * Makes a signing key in a private home and runs gpg for each export or signature. The agent has
 * to be up before the first gpg command, because the shared options forbid gpg to start one. Each
 * operation appends its arguments to gpgCommand() and goes through runChecked, so a failing gpg
 * throws with its output. The fingerprint read after key generation picks the key in all later
 * calls.
 */
#include "tests/support/sandbox/GpgHome.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace sandbox {

GpgHome::GpgHome(const std::string& user_id) : home_("deckwright-gpg") {
    startAgent();
    std::vector<std::string> generate = gpgCommand();
    generate.insert(generate.end(), {"--quick-gen-key", user_id, "ed25519", "sign", "never"});
    runChecked(generate);
    std::vector<std::string> list = gpgCommand();
    list.insert(list.end(), {"--with-colons", "--list-secret-keys"});
    std::istringstream lines(runChecked(list));
    // Stops at the first fpr record, which is that of the primary key.
    for (std::string line; std::getline(lines, line) && fingerprint_.empty();) {
        if (line.compare(0, 4, "fpr:") != 0) continue;
        // fpr:::::::::<fingerprint>:
        std::size_t start = 0;
        // Each round moves start just past the next colon; after nine it stands on the tenth
        // field, the fingerprint, which runs to the following colon.
        for (int field = 0; field < 9; ++field) start = line.find(':', start) + 1;
        fingerprint_ = line.substr(start, line.find(':', start) - start);
    }
    if (fingerprint_.empty()) throw std::runtime_error("gpg made no key in " + home());
}

// Members are destroyed in reverse order of declaration, so agent_ stops before home_, which holds
// its socket and log, goes away.
GpgHome::~GpgHome() = default;

void GpgHome::startAgent() {
    // The agent's usual start detaches it from the test; in supervised mode
    // it stays the test's child and serves the socket made here.
    const std::string socket_path = home() + "/S.gpg-agent";
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating null, so a path of exactly its size is refused too.
    if (socket_path.size() >= sizeof address.sun_path)
        throw std::runtime_error("GnuPG home path too long for a socket: " + socket_path);
    std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Once listen succeeds, connections queue in the kernel, so gpg can connect before the agent
    // has finished starting.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        // close may overwrite errno, so it is saved for the message first.
        const int saved = errno;
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot listen on " + socket_path + ": " + std::strerror(saved));
    }
    ChildOptions options;
    options.listen_socket = fd;
    // Nothing here reads the agent's output pipe, so its messages go to a file where they cannot
    // fill the pipe and block it.
    options.error_file = home() + "/agent.log";
    try {
        agent_.reset(new ChildProcess(
            {"gpg-agent", "--homedir", home(), "--supervised", "--disable-scdaemon"}, options));
    } catch (...) {
        ::close(fd);
        // The agent works on its own copy of the socket, so this one is closed whether the start
        // succeeds or throws.
        throw;
    }
    ::close(fd);
}

// With --batch, --no-tty and loopback pinentry, gpg never waits for a person at a terminal or
// dialog.
std::vector<std::string> GpgHome::gpgOptions() const {
    return {"--homedir",       home(),     "--batch",      "--no-tty", "--no-autostart",
            "--pinentry-mode", "loopback", "--passphrase", "",         "--quiet"};
}

std::vector<std::string> GpgHome::gpgCommand() const {
    std::vector<std::string> command = {"gpg"};
    const std::vector<std::string> options = gpgOptions();
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

void GpgHome::exportPublicKey(const std::string& path, KeyFormat format) const {
    std::vector<std::string> command = gpgCommand();
    // In batch mode gpg refuses to overwrite an existing file without --yes; armoredPublicKey
    // depends on it when called again, as it reuses one path.
    command.insert(command.end(), {"--yes", "--output", path});
    if (format == KeyFormat::kArmored) command.push_back("--armor");
    command.insert(command.end(), {"--export", fingerprint_});
    runChecked(command);
}

std::string GpgHome::armoredPublicKey() const {
    const std::string path = home_.file("public.asc");
    exportPublicKey(path, KeyFormat::kArmored);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void GpgHome::clearSign(const std::string& input, const std::string& output) const {
    std::vector<std::string> command = gpgCommand();
    command.insert(command.end(), {"--yes", "--local-user", fingerprint_, "--digest-algo", "SHA512",
                                   "--output", output, "--clearsign", input});
    runChecked(command);
}

void GpgHome::detachSign(const std::string& input, const std::string& output) const {
    std::vector<std::string> command = gpgCommand();
    command.insert(command.end(), {"--yes", "--local-user", fingerprint_, "--digest-algo", "SHA512",
                                   "--armor", "--output", output, "--detach-sign", input});
    runChecked(command);
}

}  // namespace sandbox
