// The network a client address counts as for logins: an IPv6 address its /64, an IPv4
// address itself.
#include "web_ui/ClientNetwork.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

std::string client_network(const std::string& address) {
    struct in6_addr six;
    if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &six) != 1)
        return address;
    // An IPv4 client of an IPv6 listener keeps its own address.
    if (IN6_IS_ADDR_V4MAPPED(&six)) return address.substr(address.rfind(':') + 1);
    std::memset(&six.s6_addr[8], 0, 8);
    char text[INET6_ADDRSTRLEN];
    if (!inet_ntop(AF_INET6, &six, text, sizeof text)) return address;
    return std::string(text) + "/64";
}
