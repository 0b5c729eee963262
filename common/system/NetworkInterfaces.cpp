// The IPv4 addresses of the host's network interfaces, and the one the installer names
// itself by when the host has no usable full name.
#include "common/system/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <tuple>

#include "common/base/Log.h"
#include "common/base/error.h"

namespace {

// Lists the host's IPv4 addresses and picks the one that best stands for the host. SocketQueries
// asks the kernel, get_ifaceinfo filters the answers and adds their text forms, and get_iface_list
// reduces them to the compact entries. get_primary_ip_address passes these, with the interface
// found in the route table, to choose_primary_address, which makes no system requests itself.
// Addresses stay in network byte order throughout and are converted only for the loopback test and
// for sorting.
error listingError() {
    return error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED);
}

std::string dotted(in_addr_t address) {
    char text[INET_ADDRSTRLEN] = {};
    struct in_addr in;
    in.s_addr = address;
    ::inet_ntop(AF_INET, &in, text, sizeof text);
    return text;
}

// Six pairs of digits, five colons and the ending null make exactly 18 bytes.
std::string hardwareText(const unsigned char bytes[6]) {
    char text[18];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", bytes[0], bytes[1], bytes[2],
                  bytes[3], bytes[4], bytes[5]);
    return text;
}

bool isLoopback(in_addr_t address) { return (ntohl(address) >> 24) == 127; }

bool isAlias(const std::string& name) { return name.find(':') != std::string::npos; }

/// The interface requests of an IPv4 socket.
class SocketQueries : public IfaceQueries {
  public:
    // The socket is never connected; it only serves as a handle for the interface ioctls.
    SocketQueries() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (fd_ < 0) throw listingError() << "Can't create socket:" << std::strerror(errno);
    }
    ~SocketQueries() override { ::close(fd_); }
    SocketQueries(const SocketQueries&) = delete;
    SocketQueries& operator=(const SocketQueries&) = delete;

    std::vector<Address> configuration() override {
        std::vector<struct ifreq> requests;
        // Offer room for twice as many requests until some is left unused:
        // only then is the answer known to be complete.
        for (std::size_t room = 2;; room *= 2) {
            // SIOCGIFCONF cuts its answer to the room given without an error. With three
            // addresses, room for 2 comes back full, so 4 are offered and 3 used, which ends the
            // loop. Exactly two addresses also need the second round.
            requests.assign(room, ifreq());
            struct ifconf conf;
            conf.ifc_len = static_cast<int>(room * sizeof(struct ifreq));
            conf.ifc_req = requests.data();
            if (::ioctl(fd_, SIOCGIFCONF, &conf) < 0)
                throw listingError() << "unable to query SIOCGIFCONF: " << std::strerror(errno);
            if (static_cast<std::size_t>(conf.ifc_len) < room * sizeof(struct ifreq)) {
                requests.resize(static_cast<std::size_t>(conf.ifc_len) / sizeof(struct ifreq));
                break;
            }
        }
        std::vector<Address> addresses;
        for (const struct ifreq& request : requests) {
            struct sockaddr_in in;
            std::memcpy(&in, &request.ifr_addr, sizeof in);
            // The length is bounded because the name is a fixed array that need not end in a null.
            addresses.push_back({std::string(request.ifr_name, strnlen(request.ifr_name, IFNAMSIZ)),
                                 in.sin_addr.s_addr});
        }
        return addresses;
    }

    // On failure errno is left as ioctl set it; get_ifaceinfo logs it as the reason for skipping
    // the interface.
    bool hardwareAddress(const std::string& name, unsigned char bytes[6]) override {
        struct ifreq request = named(name);
        if (::ioctl(fd_, SIOCGIFHWADDR, &request) < 0) return false;
        std::memcpy(bytes, request.ifr_hwaddr.sa_data, 6);
        return true;
    }

    bool netmask(const std::string& name, in_addr_t* mask) override {
        struct ifreq request = named(name);
        if (::ioctl(fd_, SIOCGIFNETMASK, &request) < 0) return false;
        struct sockaddr_in in;
        std::memcpy(&in, &request.ifr_netmask, sizeof in);
        *mask = in.sin_addr.s_addr;
        return true;
    }

  private:
    static struct ifreq named(const std::string& name) {
        struct ifreq request;
        std::memset(&request, 0, sizeof request);
        // Copies at most 15 bytes into the zeroed request, so the name always keeps its ending
        // null.
        name.copy(request.ifr_name, IFNAMSIZ - 1);
        return request;
    }

    int fd_;
};

/// Bridges and virtual links of containers and virtual machines: their
/// addresses are not the ones the host is reached by.
bool isContainerLink(const std::string& name) {
    // Matched at the start of the name only. The dash in "br-" matters: "br-1a2b" is skipped,
    // while an ordinary bridge such as "br0" stays eligible.
    static const char* const prefixes[] = {"docker", "br-",   "virbr", "veth",
                                           "lxcbr",  "lxdbr", "cni",   "podman"};
    for (const char* prefix : prefixes)
        if (name.compare(0, std::strlen(prefix), prefix) == 0) return true;
    return false;
}

// "eth0:1" gives "eth0"; without a colon, find returns npos and substr keeps the whole name.
std::string baseName(const std::string& name) { return name.substr(0, name.find(':')); }

}  // namespace

std::vector<ifaceinfo> get_ifaceinfo(IfaceQueries& queries) {
    std::vector<ifaceinfo> list;
    for (const IfaceQueries::Address& entry : queries.configuration()) {
        // Judged by address, not by name, so another address configured on the loopback interface
        // is still listed.
        if (isLoopback(entry.address)) continue;
        ifaceinfo info;
        info.name = entry.name;
        info.address = entry.address;
        info.address_text = dotted(entry.address);
        if (!isAlias(entry.name)) {
            unsigned char bytes[6] = {};
            if (!queries.hardwareAddress(entry.name, bytes)) {
                // Saved before logging, which may change errno.
                const int saved = errno;
                Log(Log::DEBUG) << "Skipping network interface " << entry.name
                                << ": no hardware address: " << std::strerror(saved);
                continue;
            }
            info.hwaddr_text = hardwareText(bytes);
        }
        in_addr_t mask = 0;
        info.netmask_text =
            queries.netmask(entry.name, &mask) ? dotted(mask) : std::string("255.255.255.255");
        list.push_back(info);
    }
    return list;
}

std::vector<ifaceinfo> get_ifaceinfo() {
    SocketQueries queries;
    return get_ifaceinfo(queries);
}

std::vector<iface_entry> get_iface_list() {
    std::vector<iface_entry> entries;
    for (const ifaceinfo& info : get_ifaceinfo()) {
        if (entries.size() == kMaxIfaceEntries) break;
        iface_entry entry;
        entry.name = info.name.substr(0, 15);
        entry.address = info.address;
        struct in_addr mask;
        entry.netmask =
            ::inet_pton(AF_INET, info.netmask_text.c_str(), &mask) == 1 ? mask.s_addr : INADDR_NONE;
        entry.hwaddr_text = info.hwaddr_text;
        entries.push_back(entry);
    }
    return entries;
}

std::string default_route_interface(const std::string& route_table) {
    std::ifstream in(route_table);
    std::string line, best;
    unsigned long best_metric = 0;
    std::getline(in, line);  // the column titles
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, mask;
        unsigned long flags = 0, references = 0, use = 0, metric = 0;
        // The flags column is hexadecimal, the counters and the metric decimal, hence the switch
        // back. A line with too few columns leaves the stream failed and is skipped below.
        fields >> name >> destination >> gateway >> std::hex >> flags >> std::dec >> references >>
            use >> metric >> mask;
        const unsigned long kRouteUp = 0x1;
        if (!fields || destination != "00000000" || mask != "00000000" || !(flags & kRouteUp))
            continue;
        // The strict comparison keeps the earlier line when two metrics are equal.
        if (best.empty() || metric < best_metric) {
            best = name;
            best_metric = metric;
        }
    }
    return best;
}

std::string choose_primary_address(std::vector<iface_entry> entries,
                                   const std::string& route_interface) {
    if (entries.empty()) return std::string();
    auto key = [](const iface_entry& e) {
        return std::make_tuple(e.name, ntohl(e.address), ntohl(e.netmask));
    };
    std::sort(entries.begin(), entries.end(),
              [&key](const iface_entry& a, const iface_entry& b) { return key(a) < key(b); });
    // unique drops only neighbouring duplicates and so relies on the sort above. The sort also
    // makes the choice independent of the system's listing order.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [&key](const iface_entry& a, const iface_entry& b) {
                                  return key(a) == key(b);
                              }),
                  entries.end());

    // The route's own interface first, then one of its aliases.
    for (bool alias : {false, true}) {
        // With route interface "eth0", the first pass accepts only "eth0" itself and the second
        // also "eth0:1". An empty route interface matches nothing in either pass.
        for (const iface_entry& entry : entries) {
            const std::string name = alias ? baseName(entry.name) : entry.name;
            if (!route_interface.empty() && name == route_interface) return dotted(entry.address);
        }
    }
    for (const iface_entry& entry : entries)
        if (!isContainerLink(entry.name)) return dotted(entry.address);
    return dotted(entries.front().address);
}

std::string get_primary_ip_address() {
    return choose_primary_address(get_iface_list(), default_route_interface());
}
