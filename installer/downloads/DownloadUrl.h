#pragma once

#include <string>
#include <vector>

/// Limits of downloadUrl(). The time-outs keep the web wizard, which asks
/// for product icons through it, from hanging on a dead server.
struct DownloadUrlLimits {
    long connect_timeout_seconds = 10;
    long total_timeout_seconds = 30;
    /// A body longer than this many bytes, announced or sent, is cut off
    /// with "err_no_space2".
    std::size_t max_body_bytes = 1048576;
};

/// Fetches one small resource, given by its full URL, into memory in a
/// single attempt: no mirrors, retries or progress; redirects are not
/// followed and an HTTP error status still returns its body. Only http and
/// https, with TLS checks on.
///
/// An empty URL is the internal error of installer/downloads/DownloadUrl. A
/// body over the limit throws error::system() "err_no_space2"; any other
/// failure (time-outs included) error::system() "err_pkg_dwnld" with the
/// URL and the library's text.
std::vector<char> downloadUrl(const std::string& url,
                              const DownloadUrlLimits& limits = DownloadUrlLimits());
