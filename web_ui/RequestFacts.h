#pragma once

struct dwhttpd_arg;

/// Whether the browser reached the wizard over HTTPS: the trusted proxy's
/// (the running page's server's, PageServerState::trusted_proxy)
/// "X-Forwarded-Proto" when it sent one ("https" exactly), else whether the
/// server has a certificate.
bool is_https_request(dwhttpd_arg* arg);

/// Whether the request is a script's background request ("X-Requested-With:
/// XMLHttpRequest").
bool is_ajax_request(dwhttpd_arg* arg);
