// The network a client address counts as for logins (an IPv6 address its /64, an IPv4
// address itself) and the wider blocks it belongs to.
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

namespace {

/// The IPv6 address with all but its first `bits` bits cleared, as
/// "prefix/bits".
std::string six_prefix(struct in6_addr address, int bits) {
    const int whole = bits / 8;
    std::memset(&address.s6_addr[whole], 0, static_cast<std::size_t>(16 - whole));
    char text[INET6_ADDRSTRLEN];
    if (!inet_ntop(AF_INET6, &address, text, sizeof text)) return std::string();
    return std::string(text) + "/" + std::to_string(bits);
}

/// The first `octets` octets of an IPv4 address, as "a.b/16" or "a.b.c/24".
std::string four_prefix(const std::string& address, int octets) {
    std::size_t end = 0;
    for (int i = 0; i < octets; ++i) end = address.find('.', end) + 1;
    return address.substr(0, end - 1) + "/" + std::to_string(octets * 8);
}

}  // namespace

ClientBlocks client_blocks(const std::string& address) {
    const std::string network = client_network(address);
    struct in6_addr six;
    struct in_addr four;
    if (network.size() > 3 && network.compare(network.size() - 3, 3, "/64") == 0 &&
        inet_pton(AF_INET6, address.c_str(), &six) == 1)
        return {six_prefix(six, 48), six_prefix(six, 56), network};
    if (inet_pton(AF_INET, network.c_str(), &four) == 1)
        return {four_prefix(network, 2), four_prefix(network, 3), network};
    return {network, network, network};
}
