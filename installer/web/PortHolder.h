#pragma once

#include <string>

/// Who listens on a TCP port of this machine: "process <pid> (<name>)" for
/// the first process found with a listening socket on port (IPv4 or IPv6,
/// any address), "an unknown process" when the port has a listener whose
/// owner cannot be seen, and "" when nothing listens on it. Reads /proc;
/// never throws.
std::string port_holder(int port);
