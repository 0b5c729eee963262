#pragma once

#include <string>
#include <vector>

#include "httpd/ServerContext.h"

/// One item of the `ports` option: "[address:]port[s]". Without an address
/// the port listens on every address (IPv6 taking IPv4 clients too, or IPv4
/// alone where the host has no IPv6); an address ("127.0.0.1", "[::1]")
/// confines it to that address. A trailing "s" makes it a TLS port.
struct PortItem {
    std::string address;  ///< empty: every address
    int port = 0;         ///< 0: one the system picks
    bool tls = false;
};

/// Reads one item; false when it holds no port number.
bool parsePortItem(const std::string& item, PortItem* out);

/// Opens a non-blocking, close-on-exec listening socket for item; -1 with
/// *problem set (the system's reason) when it cannot.
int openListeningSocket(const PortItem& item, std::string* problem);

/// The port a listening socket is bound to.
int boundPort(int fd);

/// Why a set of listeners could not be opened.
struct ListenerProblem {
    enum Kind { kBadItem, kNoCertificate, kCannotOpen } kind = kBadItem;
    int port = -1;
    std::string text;  ///< the whole message, or with kCannotOpen the system's reason
};

/// Opens a listener for every item of the `ports` value, in order. False
/// when one cannot be opened, with *problem set; nothing stays open then.
bool openListenerSet(const std::vector<std::string>& items, bool haveTls,
                     std::vector<Listener>* listeners, ListenerProblem* problem);
/// Closes the listeners and empties the list.
void closeListeners(std::vector<Listener>* listeners);
