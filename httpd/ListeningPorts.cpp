// The server's listening sockets: the items of the `ports` option read, opened as one set
// or not at all, and closed.
#include "httpd/ListeningPorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Turns port items into bound, listening descriptors. openListenerSet takes the items in turn
// through parsePortItem and openListeningSocket and gathers the results in a local list, which
// replaces the caller's only after the last item has succeeded. On a failure the descriptors
// gathered so far are closed and the caller's list stays untouched. The helpers close a socket
// they cannot finish, so a result of -1 leaves nothing to close.
bool parsePortItem(const std::string& item, PortItem* out) {
    std::string rest = item;
    *out = PortItem();
    if (!rest.empty() && rest.back() == 's') {
        out->tls = true;
        rest.pop_back();
    }
    // The last colon splits address from port, so an IPv6 address keeps its own: "[::1]:443s" has
    // lost its "s" by now and gives "::1" and 443.
    const std::size_t colon = rest.rfind(':');
    if (colon != std::string::npos) {
        out->address = rest.substr(0, colon);
        if (out->address.size() >= 2 && out->address.front() == '[' && out->address.back() == ']')
            out->address = out->address.substr(1, out->address.size() - 2);
        rest = rest.substr(colon + 1);
    }
    // At most five digits reach atoi, so it cannot overflow; 99999 passes here and fails the range
    // check below.
    if (rest.empty() || rest.size() > 5 ||
        rest.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out->port = std::atoi(rest.c_str());
    return out->port <= 65535;
}

namespace {

// The text is taken before close, which may change errno. fd is negative when socket() itself
// failed.
int failWith(int fd, std::string* problem) {
    *problem = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return -1;
}

int bindAndListen(int fd, const sockaddr* address, socklen_t length, std::string* problem) {
    const int one = 1;
    // SO_REUSEADDR must be set before bind to count; it lets a restarted server take its port
    // while old connections linger in TIME_WAIT.
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        ::bind(fd, address, length) != 0 || ::listen(fd, 128) != 0)
        return failWith(fd, problem);
    return fd;
}

}  // namespace

int openListeningSocket(const PortItem& item, std::string* problem) {
    const int flags = SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC;
    sockaddr_in6 six = {};
    six.sin6_family = AF_INET6;
    six.sin6_port = htons(static_cast<uint16_t>(item.port));
    sockaddr_in four = {};
    four.sin_family = AF_INET;
    four.sin_port = htons(static_cast<uint16_t>(item.port));
    if (!item.address.empty()) {
        if (inet_pton(AF_INET, item.address.c_str(), &four.sin_addr) == 1) {
            const int fd = ::socket(AF_INET, flags, 0);
            if (fd < 0) return failWith(fd, problem);
            return bindAndListen(fd, reinterpret_cast<sockaddr*>(&four), sizeof four, problem);
        }
        if (inet_pton(AF_INET6, item.address.c_str(), &six.sin6_addr) != 1) {
            *problem = "bad address " + item.address;
            return -1;
        }
    } else {
        six.sin6_addr = in6addr_any;
    }
    const int fd = ::socket(AF_INET6, flags, 0);
    if (fd < 0) {
        // Only an item without an address may fall back to IPv4; for a named IPv6 address the
        // failure is reported.
        if (!item.address.empty()) return failWith(fd, problem);
        const int fd4 = ::socket(AF_INET, flags, 0);
        if (fd4 < 0) return failWith(fd4, problem);
        four.sin_addr.s_addr = htonl(INADDR_ANY);
        return bindAndListen(fd4, reinterpret_cast<sockaddr*>(&four), sizeof four, problem);
    }
    const int off = 0;
    // IPv4 clients too: on every address, or on an IPv4-mapped one.
    const bool dualStack = item.address.empty() || IN6_IS_ADDR_V4MAPPED(&six.sin6_addr);
    // Must come before bind, which fixes the choice. A failure is logged but does not stop the
    // attempt to bind.
    if (dualStack && ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) != 0)
        std::fprintf(stderr, "Unable to set socket option IPV6_V6ONLY to the listener, %s\n",
                     std::strerror(errno));
    return bindAndListen(fd, reinterpret_cast<sockaddr*>(&six), sizeof six, problem);
}

// Tells which port the system picked for an item with port 0; gives 0 itself when the socket
// cannot be queried.
int boundPort(int fd) {
    sockaddr_storage address = {};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port);
}

bool openListenerSet(const std::vector<std::string>& items, bool haveTls,
                     std::vector<Listener>* listeners, ListenerProblem* problem) {
    std::vector<Listener> opened;
    for (const std::string& item : items) {
        PortItem parsed;
        int fd = -1;
        // *problem is filled even for an item that then opens, so it means something only when
        // false is returned. The first two branches leave fd at -1 and share the cleanup below.
        if (!parsePortItem(item, &parsed)) {
            *problem = {ListenerProblem::kBadItem, -1, "bad port [" + item + "]"};
        } else if (parsed.tls && !haveTls) {
            *problem = {ListenerProblem::kNoCertificate, parsed.port,
                        "cannot add SSL socket, please specify certificate file"};
        } else {
            *problem = {ListenerProblem::kCannotOpen, parsed.port, ""};
            fd = openListeningSocket(parsed, &problem->text);
        }
        if (fd < 0) {
            closeListeners(&opened);
            return false;
        }
        opened.push_back({fd, parsed.tls});
    }
    *listeners = std::move(opened);
    return true;
}

void closeListeners(std::vector<Listener>* listeners) {
    for (const Listener& listener : *listeners) ::close(listener.fd);
    listeners->clear();
}
