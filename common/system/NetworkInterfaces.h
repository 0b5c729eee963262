#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <string>
#include <vector>

/// The IPv4 addresses of this host's network interfaces, and the one the
/// installer names itself by when the host has no usable full name.

/// One listed interface address (loopback, 127.0.0.0/8, is never listed).
struct ifaceinfo {
    std::string name;          ///< "eth0", or an alias label such as "eth0:1"
    in_addr_t address = 0;     ///< network byte order
    std::string address_text;  ///< dotted decimal
    std::string netmask_text;  ///< dotted decimal; "255.255.255.255" when unknown
    std::string hwaddr_text;   ///< "52:54:00:12:34:56"; empty for an alias
};

/// The compact form the choice of the primary address works on.
struct iface_entry {
    std::string name;       ///< at most 15 bytes
    in_addr_t address = 0;  ///< network byte order
    in_addr_t netmask = 0;  ///< network byte order
    std::string hwaddr_text;
};

/// The system requests the listing makes, behind an interface so that
/// tests can make one of them fail.
class IfaceQueries {
  public:
    /// One IPv4 address of an interface, as the configuration lists it.
    struct Address {
        std::string name;
        in_addr_t address;  ///< network byte order
    };

    virtual ~IfaceQueries() = default;
    /// Every configured IPv4 address, in the system's order. Throws error
    /// error::system(REPEAT_USELESS, STATE_STABLE, SUPPORT_NEEDED) when the system cannot be asked.
    virtual std::vector<Address> configuration() = 0;
    /// The interface's six-byte hardware address; false when the request failed.
    virtual bool hardwareAddress(const std::string& name, unsigned char bytes[6]) = 0;
    /// The interface's net mask (network byte order); false when the request failed.
    virtual bool netmask(const std::string& name, in_addr_t* mask) = 0;
};

/// The interfaces of this host (through an IPv4 socket), or of `queries`.
/// An interface whose hardware address cannot be read (it went away while
/// being listed) is left out and logged at debug level; one without a net
/// mask is listed with "255.255.255.255". Throws error::system(REPEAT_USELESS, STATE_STABLE,
/// SUPPORT_NEEDED) when the socket cannot be made or the configuration cannot be read.
std::vector<ifaceinfo> get_ifaceinfo();
std::vector<ifaceinfo> get_ifaceinfo(IfaceQueries& queries);

/// get_ifaceinfo() in the compact form, at most kMaxIfaceEntries entries.
std::vector<iface_entry> get_iface_list();
const std::size_t kMaxIfaceEntries = 16384;

/// The interface of this host's IPv4 default route (the lowest metric) from
/// `route_table` (the kernel's /proc/net/route of the caller's network
/// namespace), or the empty text when there is none.
std::string default_route_interface(const std::string& route_table = "/proc/net/route");

/// The primary address among `entries`: an address of the default route's
/// interface `route_interface` (its own before its aliases) when it has one,
/// else the first by name, address and net mask that is not a bridge or
/// virtual link of containers (docker*, br-*, virbr*, veth*, ...), else the
/// first of all. Empty when there are no entries.
std::string choose_primary_address(std::vector<iface_entry> entries,
                                   const std::string& route_interface);

/// This host's primary IPv4 address in dotted form, chosen as above, or the
/// empty text when no interface has one. Throws as get_ifaceinfo().
std::string get_primary_ip_address();
