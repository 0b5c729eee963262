#pragma once

#include <string>

/// The proxy of downloads and of the package managers' child processes, as
/// the operator set it. An empty host means no proxy; an empty user means no
/// proxy credentials. The password is a secret: whoever fills this registers
/// it with register_secret().
struct ProxySettings {
    std::string host;
    int port = 3128;
    std::string user;
    std::string password;
};
