// The mark of the running installer instance that no cleaner of /tmp can remove, held by the
// holder of the lock file's first byte.
#include "common/progress/InstanceGuard.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>

#include <cerrno>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"

namespace {

[[noreturn]] void failGuard(const std::string& lock_path, int reason) {
    error e = error::system(error::REPEAT_MAY_HELP);
    e << format_message("err_lock_failed", lock_path, std::strerror(reason));
    throw e;
}

/// The abstract address of the guard of lock_path: a NUL byte, then the
/// name; its length is part of the address.
socklen_t guardAddress(const std::string& lock_path, sockaddr_un& address) {
    const std::size_t slash = lock_path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : lock_path.substr(0, slash);
    const std::string file = lock_path.substr(slash == std::string::npos ? 0 : slash + 1);
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) failGuard(lock_path, errno);
    std::string name = "deckwright-instance/" + std::to_string(st.st_dev) + ":" +
                       std::to_string(st.st_ino) + "/" + file;
    if (name.size() > sizeof address.sun_path - 1) name.resize(sizeof address.sun_path - 1);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

/// A connection to the process that listens on the guard's address, which
/// the caller owns; -1 when nobody listens there, or when the listener's
/// queue of connections is full. The connect never blocks: a listener that
/// never takes its connections (as no installer does) and whose queue a
/// stranger filled would otherwise hold it forever; such a listener cannot
/// be asked who it is, so it counts as nobody.
int connectToHolder(const std::string& lock_path) {
    sockaddr_un address;
    const socklen_t length = guardAddress(lock_path, address);
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) failGuard(lock_path, errno);
    int result;
    do {
        result = ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), length);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return socket.release();
    if (errno == ECONNREFUSED || errno == ENOENT || errno == EAGAIN) return -1;
    failGuard(lock_path, errno);
}

/// Whether the kernel's credentials of the listening end show root.
bool holderIsRoot(int connection) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == 0;
}

/// The holder of a bound name as far as it can be told: an installer binds
/// and listens at once, so a name that nobody listens on after a few short
/// tries was bound by someone else.
bool boundByAnInstaller(const std::string& lock_path) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const FileDescriptor holder(connectToHolder(lock_path));
        if (holder.get() >= 0) return holderIsRoot(holder.get());
        const timespec pause = {0, 2000000};
        ::nanosleep(&pause, nullptr);
    }
    return false;
}

void warnForeignHolder(const std::string& lock_path) {
    Log(Log::WARNING) << "Warning: the instance name of the lock file " << lock_path
                      << " is held by a process that is not an installer running as root;"
                         " it is ignored.";
}

}  // namespace

bool InstanceGuard::bind(const std::string& lock_path) {
    sockaddr_un address;
    const socklen_t length = guardAddress(lock_path, address);
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) failGuard(lock_path, errno);
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        if (errno != EADDRINUSE) failGuard(lock_path, errno);
        // Abstract names have no permissions: any user may bind this one.
        if (boundByAnInstaller(lock_path)) return false;
        warnForeignHolder(lock_path);
        return true;
    }
    // Listening lets a waiting process connect and learn of the end.
    if (::listen(socket.get(), 16) != 0) failGuard(lock_path, errno);
    socket_.reset(socket.release());
    return true;
}

void InstanceGuard::waitForHolder(const std::string& lock_path) {
    const FileDescriptor holder(connectToHolder(lock_path));
    // Nobody listens: the holder is gone already, or was never an installer.
    if (holder.get() < 0) return;
    if (!holderIsRoot(holder.get())) {
        warnForeignHolder(lock_path);
        return;
    }
    // The holder never accepts: the connection ends when its socket closes.
    pollfd ended = {holder.get(), POLLIN, 0};
    while (::poll(&ended, 1, -1) < 0) {
        if (errno != EINTR) failGuard(lock_path, errno);
    }
}
