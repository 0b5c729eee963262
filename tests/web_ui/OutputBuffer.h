#pragma once

#include <string>
#include <vector>

#include "httpd/dwhttpd.h"

/// A handler record with an output buffer of its own, for calling the page
/// server's writers without a server.
class OutputBuffer {
  public:
    explicit OutputBuffer(int size = 4096) : bytes_(static_cast<std::size_t>(size)) {
        arg_.out.buf = bytes_.data();
        arg_.out.len = size;
    }
    dwhttpd_arg* arg() { return &arg_; }
    std::string text() const {
        return std::string(bytes_.data(), static_cast<std::size_t>(arg_.out.num_bytes));
    }
    bool ended() const { return (arg_.flags & DWHTTPD_END_OF_OUTPUT) != 0; }

  private:
    std::vector<char> bytes_;
    dwhttpd_arg arg_{};
};
