#pragma once

#include <openssl/ssl.h>

#include <string>

class ServerOptions;

/// Makes the server's TLS context from `ssl_cert` (certificate chain and
/// key in one PEM file, optionally followed by Diffie-Hellman parameters),
/// `ssl_ciphers`, `ssl_protocols` and `ssl_cipher_server_preference`.
/// Without `ssl_protocols` only TLS 1.2 and later are offered; with it the
/// named protocols ("TLSv1.2 TLSv1.3", blank-separated). The default cipher
/// list offers TLS 1.2 only forward-secret AEAD suites; an operator who names
/// TLS 1.0 or 1.1 also gets the forward-secret CBC suites that they need,
/// unless the cipher list is the operator's own. Returns null with
/// *problem set (the fatal start-up message) when it cannot be made.
SSL_CTX* createTlsContext(const ServerOptions& options, std::string* problem);

/// The protocol options that a `ssl_protocols` value disables, or -1 with
/// *problem when it names no known protocol. Unknown words go to *unknown.
long protocolDisableMask(const std::string& value, std::string* unknown, std::string* problem);
