#pragma once

#include <sys/socket.h>

#include <string>

/// Facts about the host and the process's surroundings. They keep no state.

/// The text form of an IPv4 or IPv6 socket address ("127.0.0.1", "::1").
/// Throws error (no codes set) "Socket address is NULL", "Unexpected
/// protocol family: <number>" for any other family, or "inet_ntop failed: "
/// with the system's text.
std::string sockaddr_to_string(const struct sockaddr* address);

/// The host name's canonical name from the resolver when it holds a ".",
/// else the empty text; every failure is an info line in the log.
std::string resolve_host_fqdn();

/// The host's fully qualified name; when it has none (empty, "localhost"
/// or "localhost.localdomain") its primary IPv4 address, and the empty
/// text when there is none either. Never throws.
std::string get_host_fqdn();

/// The value of an environment variable; the empty text when it is unset.
std::string get_env(const std::string& name);

/// Sets an environment variable, replacing its value; setenv's result.
int set_env(const std::string& name, const std::string& value);

/// True when SELinux is on: its file system is mounted (an "enforce" file
/// in /sys/fs/selinux, or in /selinux on older systems). Where it is off,
/// labelling a file (chcon) can only fail.
bool selinux_enabled();

/// The column count of the terminal on standard output; 0 when standard
/// output is not a terminal or the terminal does not say.
int get_terminal_width();
