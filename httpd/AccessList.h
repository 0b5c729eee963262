#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

/// Who may connect: rules "+" (allow) or "-" (deny) of IPv4 subnets, the
/// last rule that matches a client deciding, and allowed when none does.
/// A rule for 0.0.0.0/0 matches every client, IPv6 ones included; every
/// other rule matches IPv4 clients only (including those that reach the
/// dual-stack listener as IPv4-mapped addresses).
class AccessList {
  public:
    /// Reads the rules ("[+|-]x.x.x.x[/n]" items separated by blanks and
    /// commas), replacing the old ones. False with *problem set for a bad
    /// item (the server's start-up makes it fatal).
    bool parse(const std::string& value, std::string* problem);
    bool empty() const { return rules_.empty(); }
    /// Whether the client at address may connect.
    bool allows(const struct sockaddr_storage& address) const;

  private:
    struct Rule {
        std::uint32_t subnet;
        std::uint32_t mask;
        bool allow;
    };
    std::vector<Rule> rules_;
};

/// The IPv4 address of a client in host order: of an AF_INET address or of
/// an IPv4-mapped AF_INET6 one. False for any other IPv6 address.
bool clientIpv4(const struct sockaddr_storage& address, std::uint32_t* ipv4);
/// The client's address as text: dotted for IPv4 (mapped ones too), the
/// usual colon form for IPv6.
std::string clientAddressText(const struct sockaddr_storage& address);
/// The network the client's address belongs to, as the connection cap
/// counts it: an IPv4 address (mapped ones too) is its own network, an IPv6
/// one counts as its /64 ("2001:db8:1:2::/64"), since one holder of an IPv6
/// network gets a /64 and can send from any address in it.
std::string clientNetworkText(const struct sockaddr_storage& address);
/// The client's port.
unsigned clientPort(const struct sockaddr_storage& address);
