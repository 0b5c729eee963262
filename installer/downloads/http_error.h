#pragma once

#include <string>

#include "common/base/error.h"

/// The error of a download whose last attempt got an HTTP answer: the
/// `error` with its codes and text, plus the URL of that attempt and the
/// status the server (or the proxy) answered with. The driver and the
/// installation thread catch it to tell a missing file from other failures.
class http_error : public error {
  public:
    /// The codes come from `codes` (error::repository(...), ...), which has no text yet.
    http_error(const error& codes, const std::string& url, long status);
    ~http_error() override;

    const std::string& url() const { return url_; }
    long status() const { return status_; }

  private:
    std::string url_;
    long status_;
};
