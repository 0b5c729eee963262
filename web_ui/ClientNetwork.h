#pragma once

#include <array>
#include <string>

/// The network a client address belongs to, as the login throttle and the
/// password checker count it: one holder of an IPv6 network gets a /64 (and
/// can send from any address in it), so an IPv6 address counts as its /64,
/// written "2001:db8:1:2::/64"; an IPv4 address counts as itself. Text that
/// is no address (a test's, or none) is its own network.
std::string client_network(const std::string& address);

/// The blocks of addresses a client address belongs to, widest first, among
/// which the password checks are shared before networks: an IPv6 address's
/// /48, /56 and /64 (its network); an IPv4 address's /16, /24 and the
/// address itself. Text that is no address is all three.
typedef std::array<std::string, 3> ClientBlocks;
ClientBlocks client_blocks(const std::string& address);
