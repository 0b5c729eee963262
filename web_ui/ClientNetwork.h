#pragma once

#include <string>

/// The network a client address belongs to, as the login throttle and the
/// password checker count it: one holder of an IPv6 network gets a /64 (and
/// can send from any address in it), so an IPv6 address counts as its /64,
/// written "2001:db8:1:2::/64"; an IPv4 address counts as itself. Text that
/// is no address (a test's, or none) is its own network.
std::string client_network(const std::string& address);
