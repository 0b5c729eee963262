// Facts about the host and the process's surroundings: names, addresses, the terminal.
#include "common/system/HostInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/format.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/NetworkInterfaces.h"

// Turns socket addresses into text, finds the name the host goes by, and answers small questions
// about the environment, the terminal and SELinux. The host name is found in steps: get_host_fqdn
// asks resolve_host_fqdn for the resolver's canonical name and falls back to the primary IPv4
// address. Failures on that path end as info lines and an empty text, whereas sockaddr_to_string
// throws to its caller.
std::string sockaddr_to_string(const struct sockaddr* address) {
    if (address == nullptr) throw error() << "Socket address is NULL";
    // The longest IPv6 text takes 46 bytes with its ending null, so both families fit.
    char text[47] = {};
    const void* bytes = nullptr;
    switch (address->sa_family) {
        case AF_INET:
            bytes = &reinterpret_cast<const struct sockaddr_in*>(address)->sin_addr;
            break;
        case AF_INET6:
            bytes = &reinterpret_cast<const struct sockaddr_in6*>(address)->sin6_addr;
            break;
        default:
            throw error() << "Unexpected protocol family: " << address->sa_family;
    }
    if (::inet_ntop(address->sa_family, bytes, text, sizeof text) == nullptr) {
        const int saved = errno;
        throw error() << "inet_ntop failed: " << std::strerror(saved);
    }
    return text;
}

std::string resolve_host_fqdn() {
    // Only 64 of the 65 zeroed bytes are offered, so the text stays terminated even if gethostname
    // cuts a long name without adding a null.
    char name[65] = {};
    if (::gethostname(name, 64) != 0) {
        const int saved = errno;
        Log(Log::INFO) << boost::format("Unable to get hostname: %s") % std::strerror(saved);
        return std::string();
    }
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_flags = AI_CANONNAME;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    const int failure = ::getaddrinfo(name, nullptr, &hints, &found);
    if (failure != 0) {
        Log(Log::INFO) << boost::format("Unable to resolve fqdn: %s") % ::gai_strerror(failure);
        return std::string();
    }
    // Frees the list on every return below. The canonical name lives inside that list, and the
    // returned string copies it before the list goes.
    std::unique_ptr<struct addrinfo, void (*)(struct addrinfo*)> owner(found, ::freeaddrinfo);
    if (found == nullptr) {
        Log(Log::INFO) << "Unable to resolve fqdn";
        return std::string();
    }
    const char* canonical = found->ai_canonname;
    // A bare "web1" is refused and "web1.example.org" accepted. The resolver sets the canonical
    // name on the first result only, so the others need no look.
    if (canonical != nullptr && std::strchr(canonical, '.') != nullptr) return canonical;
    Log(Log::INFO) << "Canonname is not correct fqdn";
    return std::string();
}

std::string get_host_fqdn() {
    try {
        const std::string name = resolve_host_fqdn();
        if (!name.empty() && name != "localhost" && name != "localhost.localdomain") return name;
        // The address lookup can throw when the interfaces cannot be listed; the handlers below
        // turn that into the empty text.
        return get_primary_ip_address();
    } catch (const error& e) {
        Log(Log::INFO) << "Unable to find the host's address: " << e.message();
    } catch (const std::exception& e) {
        Log(Log::INFO) << "Unable to find the host's address: " << e.what();
    }
    return std::string();
}

std::string get_env(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : std::string();
}

int set_env(const std::string& name, const std::string& value) {
    return ::setenv(name.c_str(), value.c_str(), 1);
}

int get_terminal_width() {
    struct winsize size;
    std::memset(&size, 0, sizeof size);
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

bool selinux_enabled() {
    struct stat status;
    for (const char* enforce : {"/sys/fs/selinux/enforce", "/selinux/enforce"})
        if (::stat(enforce, &status) == 0) return true;
    return false;
}
