#pragma once

#include <string>

/// Who listens on a TCP port of this machine: "process <pid> (<name>) of
/// user <user>" for the first process found with a listening socket on port
/// (IPv4 or IPv6, any address), "an unknown process of user <user>" when the
/// port has a listener whose process cannot be seen, and "" when nothing
/// listens on it. The user is the socket's owner (its name, or its number
/// when the user database has none): a local user's program that took the
/// wizard's port is not one of the operator's own. Reads /proc; never throws.
std::string port_holder(int port);
