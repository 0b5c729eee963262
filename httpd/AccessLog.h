#pragma once

#include <cstdint>
#include <ctime>

class Connection;

/// Writes the access-log line of the connection's request when the server
/// has an access log: address, user, start time, request line, status,
/// bytes sent, Referer and User-Agent.
void writeAccessLog(const Connection& connection, int status, std::uint64_t bytes,
                    std::time_t started);
