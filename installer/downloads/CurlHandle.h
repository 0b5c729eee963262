#pragma once

#include <curl/curl.h>

/// One libcurl easy handle, released with the object. The first handle of
/// the process initialises the library (once, whatever the thread).
class CurlHandle {
  public:
    /// The handle is null when the library could not make one.
    CurlHandle();
    ~CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    CURL* get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    /// What every transfer of the program is held to, whatever the URL or
    /// a redirect says: only http and https (never file://, ftp://, ...),
    /// TLS peer and host checks on, no signals (threads and time-outs).
    /// Returns the first refusal of the library, CURLE_OK when all took.
    CURLcode restrictToWeb();

  private:
    CURL* handle_;
};
