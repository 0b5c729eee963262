#pragma once

#include <string>

struct dwhttpd_arg;

/// The address of a reverse proxy in front of the page server, whose
/// "X-Forwarded-Proto" header is believed; empty (the default) believes none.
void set_trusted_proxy_address(const std::string& address);

/// Whether the browser reached the wizard over HTTPS: the trusted proxy's
/// "X-Forwarded-Proto" when it sent one ("https" exactly), else whether the
/// server has a certificate.
bool is_https_request(dwhttpd_arg* arg);

/// Whether the request is a script's background request ("X-Requested-With:
/// XMLHttpRequest").
bool is_ajax_request(dwhttpd_arg* arg);
