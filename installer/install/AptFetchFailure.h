#pragma once

#include <string>

/// The mirror that stopped answering while apt-get fetched the packages:
/// the scheme and address ("http://host:port") of the first file apt
/// reports it "Failed to fetch" for want of an answer (no connection, a
/// connection dropped or timed out, a name that does not resolve), or the
/// empty text. A server that answered, even with an error status or a wrong
/// file, is not one that stopped answering: apt's own line says what it
/// answered.
std::string apt_unanswering_mirror(const std::string& output);
