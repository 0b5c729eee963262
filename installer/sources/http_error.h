#pragma once

#include <string>

#include "common/base/error.h"

/// The error of a download whose last attempt got an HTTP answer: the
/// `error` with its codes and text, plus the URL of that attempt and the
/// status the server (or the proxy) answered with. The driver and the
/// installation thread catch it to tell a missing file from other failures.
class http_error : public error {
  public:
    http_error(int e_class, int e_repeat, int e_state, int e_support, const std::string& url,
               long status);
    ~http_error() override;

    const std::string& url() const { return url_; }
    long status() const { return status_; }

  private:
    std::string url_;
    long status_;
};
