// Who may connect to the server: allow and deny rules of IPv4 subnets, the last match
// deciding, and the client's address as text.
#include "httpd/AccessList.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

#include "httpd/ServerOptions.h"

// Turns the option text into subnet and mask pairs in host byte order and tests client addresses
// against them. parse fills rules_ in the order written, and allows walks them in that order, so
// the order of the items is part of their meaning. clientIpv4 reduces plain and mapped addresses
// to one number, which the matching and the text functions share.
bool AccessList::parse(const std::string& value, std::string* problem) {
    rules_.clear();
    std::size_t offset = 0;
    for (const std::string& item : splitOptionList(value)) {
        offset = value.find(item, offset);
        const std::string rest = value.substr(offset);
        char flag = 0;
        int a = 0, b = 0, c = 0, d = 0, used = 0;
        // The %n stores how many characters were read but is not counted in the result, so five
        // means the flag and all four numbers; used then points at a possible "/".
        if (std::sscanf(item.c_str(), "%c%d.%d.%d.%d%n", &flag, &a, &b, &c, &d, &used) != 5) {
            *problem = "[" + rest + "]: subnet must be [+|-]x.x.x.x[/x]";
            return false;
        }
        if (flag != '+' && flag != '-') {
            *problem = "flag must be + or -: [" + rest + "]";
            return false;
        }
        for (int part : {a, b, c, d}) {
            if (part < 0 || part > 255) {
                *problem = "bad ip address: [" + rest + "]";
                return false;
            }
        }
        int bits = 32;
        if (item[used] == '/') {
            if (std::sscanf(item.c_str() + used, "/%d", &bits) != 1 || bits < 0 || bits > 32) {
                *problem = "bad subnet mask: " + std::to_string(bits) + " [" + rest + "]";
                return false;
            }
        }
        Rule rule;
        rule.subnet = (static_cast<std::uint32_t>(a) << 24) |
                      (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(c) << 8) |
                      static_cast<std::uint32_t>(d);
        // Shifting a 32-bit value by 32 is undefined, hence the separate case for /0. For /24 the
        // shift is 8 and the mask 0xffffff00.
        rule.mask = bits == 0 ? 0 : ~0u << (32 - bits);
        rule.allow = flag == '+';
        rules_.push_back(rule);
    }
    return true;
}

bool AccessList::allows(const struct sockaddr_storage& address) const {
    std::uint32_t ipv4 = 0;
    const bool isIpv4 = clientIpv4(address, &ipv4);
    bool allowed = true;
    for (const Rule& rule : rules_) {
        if (rule.mask == 0 && rule.subnet == 0)
            allowed = rule.allow;
        else if (isIpv4 && (ipv4 & rule.mask) == rule.subnet)
            allowed = rule.allow;
    }
    return allowed;
}

bool clientIpv4(const struct sockaddr_storage& address, std::uint32_t* ipv4) {
    if (address.ss_family == AF_INET) {
        *ipv4 = ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr);
        return true;
    }
    if (address.ss_family != AF_INET6) return false;
    const in6_addr& six = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    if (!IN6_IS_ADDR_V4MAPPED(&six)) return false;
    std::uint32_t value;
    // A mapped address keeps its IPv4 part in the last four of 16 bytes, in network order.
    std::memcpy(&value, six.s6_addr + 12, 4);
    *ipv4 = ntohl(value);
    return true;
}

std::string clientAddressText(const struct sockaddr_storage& address) {
    // The dash remains as the text for a family that is neither IPv4 nor IPv6.
    char text[INET6_ADDRSTRLEN] = "-";
    std::uint32_t ipv4 = 0;
    if (clientIpv4(address, &ipv4)) {
        const std::uint32_t network = htonl(ipv4);
        inet_ntop(AF_INET, &network, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text,
                  sizeof text);
    }
    return text;
}

std::string clientNetworkText(const struct sockaddr_storage& address) {
    std::uint32_t ipv4 = 0;
    if (clientIpv4(address, &ipv4) || address.ss_family != AF_INET6)
        return clientAddressText(address);
    struct in6_addr prefix = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    // Clears the lower 64 bits of the copy, so 2001:db8:1:2:3:4:5:6 becomes 2001:db8:1:2::/64 and
    // its neighbours give the same text.
    std::memset(prefix.s6_addr + 8, 0, 8);
    char text[INET6_ADDRSTRLEN] = "-";
    inet_ntop(AF_INET6, &prefix, text, sizeof text);
    return std::string(text) + "/64";
}

unsigned clientPort(const struct sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    // Zero stands for a family without a known port field.
    return 0;
}
