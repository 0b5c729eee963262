#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <random>

/// A TCP port of 127.0.0.1 that nothing uses now, for a server that a test
/// starts as a program of its own and cannot ask for port 0 (0 when none is
/// found). It lies below the kernel's range of ephemeral ports: a port from
/// there can be the local end of any connection the tests make (apt-get's,
/// a browser's, one still in TIME_WAIT) by the time the server binds it,
/// and its bind then fails although the port looked free.
inline int freePort() {
    constexpr int kFirst = 10000;
    int ephemeral = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> ephemeral;
    const int span = ephemeral - kFirst;
    if (span < 1000) return 0;
    std::random_device seed;
    const int start = static_cast<int>(seed() % static_cast<unsigned>(span));
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int port = kFirst + (start + attempt * 7919) % span;
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return 0;
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (free) return port;
    }
    return 0;
}
