// The Unix-socket implementation of the web wizard's transport (its name is historical).
#include "common/transport/WebUiTransportTcp.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "common/base/Log.h"
#include "common/base/PrivateDirectory.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/transport/MessageFrame.h"

namespace {

const char kUnit[] = "common/transport/WebUiTransport";

std::string errno_text(int code) { return std::strerror(code); }

error transport_error(const std::string& what, int code) {
    error e = error::system(error::REPEAT_MAY_HELP);
    e << what << errno_text(code);
    return e;
}

sockaddr_un socket_address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        error e = error::system(error::REPEAT_USELESS);
        e << "BackendProtocol: socket path too long: " << path;
        throw e;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

int new_socket() {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw transport_error("BackendProtocol: create socket failed: ", errno);
    return fd;
}

/// Milliseconds left until deadline, at least 0, for poll.
int millis_left(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 1 << 30));
}

void write_all(int fd, const std::string& data, const char* what) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw transport_error(what, errno);
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace

WebUiTransport::tcp::tcp(int mode, const WebUiTransport::Settings& settings) : settings_(settings) {
    if (mode == WebUiTransport::SERVER) listenOnSocket();
}

WebUiTransport::tcp::~tcp() {
    if (listener_.get() < 0) return;
    if (::close(listener_.release()) != 0)
        Log(Log::ERROR) << "ERROR: close WebUiTransport socket: " << errno_text(errno);
    if (owner_ == ::getpid()) ::unlink(settings_.socket_path.c_str());
}

void WebUiTransport::tcp::listenOnSocket() {
    const std::string refusal = make_private_directory(folder_of(settings_.socket_path));
    if (!refusal.empty()) {
        error e = error::system(error::REPEAT_MAY_HELP);
        e << "BackendProtocol: socket folder refused: " << refusal;
        throw e;
    }
    listener_.reset(new_socket());
    // A socket left by an earlier run; the folder is ours alone, so whatever
    // is at the path was put there by root.
    if (::unlink(settings_.socket_path.c_str()) != 0 && errno != ENOENT)
        throw transport_error("BackendProtocol: bind socket failed: ", errno);
    const sockaddr_un address = socket_address(settings_.socket_path);
    if (::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw transport_error("BackendProtocol: bind socket failed: ", errno);
    owner_ = ::getpid();
    // The mode is set on the path, not through the process-wide umask, which
    // other threads may rely on; the private folder already keeps others out.
    if (::chmod(settings_.socket_path.c_str(), 0600) != 0)
        throw transport_error("BackendProtocol: bind socket failed: ", errno);
    if (::listen(listener_.get(), 2) != 0)
        throw transport_error("BackendProtocol: listen on socket failed: ", errno);
}

void WebUiTransport::tcp::receive() {
    if (listener_.get() < 0) THROW_INTERNAL_ERROR(kUnit);
    // A request whose reading a stop cut short is read on: the stop may not
    // end the server (the web wizard hands it to its installation), and the
    // client still waits for its answer.
    if (connection_.get() >= 0 && !cut_by_stop_) dropConnection("its answer was never sent");
    cut_by_stop_ = false;
    if (connection_.get() < 0) buffer_.clear();
    for (;;) {
        if (!waitForActivity()) throw WebUiTransport::timeout();
        if (connection_.get() >= 0) {
            if (readFromConnection()) break;
            continue;
        }
        acceptClient();
    }
    if (::shutdown(connection_.get(), SHUT_RD) != 0)
        Log(Log::ERROR) << "ERROR: complete read of xml_command: " << errno_text(errno);
}

void WebUiTransport::tcp::checkStop() {
    if (settings_.stop_check)
        settings_.stop_check();
    else
        Progress::interruption_point();
}

bool WebUiTransport::tcp::waitForActivity() {
    const auto deadline = std::chrono::steady_clock::now() + settings_.idle_timeout;
    bool cut_short = false;
    for (;;) {
        // Before every wait for a client, not only after a signal cut a wait
        // short: the signal may have been handled before the wait began, or
        // on another thread. A request under way is read to its end first
        // (unless a signal cuts its wait short), so that a stop does not drop
        // the page server's request unanswered.
        if (connection_.get() < 0) {
            checkStop();
        } else if (cut_short) {
            cut_by_stop_ = true;
            checkStop();
            cut_by_stop_ = false;
        }
        cut_short = false;
        // Bounded also without an idle check: a signal handled between the
        // check above and the poll cuts nothing short either.
        const int wait =
            std::min(millis_left(deadline), static_cast<int>(settings_.check_interval.count()));
        // While a connection is open only it is watched: a second client
        // waits in the backlog until this one is answered.
        pollfd watched{connection_.get() >= 0 ? connection_.get() : listener_.get(), POLLIN, 0};
        const int ready = ::poll(&watched, 1, wait);
        if (ready > 0) return true;
        if (ready == 0) {
            if (millis_left(deadline) == 0) return false;
            if (settings_.idle_check) settings_.idle_check();
            continue;
        }
        if (errno != EINTR) {
            error e = error::system();
            e << "select: " << errno_text(errno);
            throw e;
        }
        cut_short = true;
    }
}

bool WebUiTransport::tcp::readFromConnection() {
    char piece[4096];
    const ssize_t got = ::read(connection_.get(), piece, sizeof piece);
    if (got < 0) {
        if (errno == EINTR) return false;
        Log(Log::ERROR) << "ERROR: read xml_command to buf: " << errno_text(errno);
        dropConnection("it could not be read");
        return false;
    }
    if (got == 0) {
        dropConnection("it ended before its request was complete");
        return false;
    }
    buffer_.append(piece, static_cast<std::size_t>(got));
    const FrameState state = frame_state(buffer_, settings_.max_message);
    if (state == FrameState::BROKEN) dropConnection("its request is not a framed message");
    return state == FrameState::COMPLETE;
}

void WebUiTransport::tcp::acceptClient() {
    const int fd = ::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        Log(Log::ERROR) << "ERROR: in accept webui client: " << errno_text(errno);
        return;
    }
    FileDescriptor client(fd);
    if (!peerAllowed(fd)) return;
    connection_.reset(client.release());
    buffer_.clear();
}

bool WebUiTransport::tcp::peerAllowed(int fd) const {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        Log(Log::ERROR) << "ERROR: web backend: no credentials of a client: " << errno_text(errno);
        return false;
    }
    if (credentials.uid == settings_.peer_uid) return true;
    Log(Log::WARNING) << "WARNING: web backend: refused a client of user " << credentials.uid
                      << " (process " << credentials.pid << ")";
    return false;
}

void WebUiTransport::tcp::dropConnection(const char* why) {
    Log(Log::WARNING) << "WARNING: web backend: dropped a client connection: " << why;
    connection_.reset();
    buffer_.clear();
}

std::string WebUiTransport::tcp::getPayload() const { return frame_payload(buffer_); }

void WebUiTransport::tcp::send(const std::string& text) {
    if (connection_.get() < 0) {
        Log(Log::OPERATOR) << "Warning: XML answer is already sent (try to send '" << text << "'";
        return;
    }
    try {
        write_all(connection_.get(), frame_message(text), "ERROR: write to xml_fd: ");
    } catch (const error& e) {
        Log(Log::ERROR) << e.message();
    }
    if (::shutdown(connection_.get(), SHUT_WR) != 0)
        Log(Log::ERROR) << "ERROR: complete write to xml_fd: " << errno_text(errno);
    if (::close(connection_.release()) != 0)
        Log(Log::ERROR) << "ERROR: close xml_fd: " << errno_text(errno);
}

std::string WebUiTransport::tcp::exchange(const std::string& request) {
    const auto deadline = std::chrono::steady_clock::now() + settings_.exchange_timeout;
    FileDescriptor fd(new_socket());
    const sockaddr_un address = socket_address(settings_.socket_path);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw transport_error("Can't connect to backend: ", errno);
    write_all(fd.get(), frame_message(request), "Can't write request portion: ");
    if (::shutdown(fd.get(), SHUT_WR) != 0)
        throw transport_error("Can't complete write request portion: ", errno);
    std::string answer;
    for (;;) {
        pollfd watched{fd.get(), POLLIN, 0};
        const int ready = ::poll(&watched, 1, millis_left(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) throw transport_error("Can't read from backend: ", errno);
        if (ready == 0) {
            error e = error::system(error::REPEAT_MAY_HELP);
            e << "The backend did not answer within "
              << std::chrono::duration_cast<std::chrono::seconds>(settings_.exchange_timeout)
                     .count()
              << " seconds";
            throw e;
        }
        char piece[4096];
        const ssize_t got = ::read(fd.get(), piece, sizeof piece);
        if (got < 0 && errno == EINTR) continue;
        // A server that dropped the connection unread resets it: no answer.
        if (got == 0 || (got < 0 && errno == ECONNRESET)) break;
        if (got < 0) throw transport_error("Can't read from backend: ", errno);
        answer.append(piece, static_cast<std::size_t>(got));
        if (answer.size() > settings_.max_message + 32) break;
    }
    if (answer.empty()) THROW_INTERNAL_ERROR(kUnit);
    if (frame_state(answer, settings_.max_message) != FrameState::COMPLETE) {
        error e = error::system(error::REPEAT_MAY_HELP);
        e << "The backend's answer is incomplete";
        throw e;
    }
    if (::close(fd.release()) != 0) throw transport_error("Can't close connection: ", errno);
    return frame_payload(answer);
}
