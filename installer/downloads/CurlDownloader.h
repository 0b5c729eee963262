#pragma once

#include <curl/curl.h>

#include <exception>
#include <string>

#include "installer/downloads/CurlHandle.h"
#include "installer/downloads/Downloader.h"

/// The downloader over libcurl's easy interface: one handle for the
/// downloader's life, at most one redirect, HTTP statuses of 400 and more
/// fail the attempt, two minutes to connect, and an attempt that stays below
/// 500 bytes a second for 30 seconds is given up. Only http and https are
/// spoken, also after a redirect, with TLS peer and host checks on. It
/// receives up to 512 KiB at a time.
///
/// Failures (see Downloader for the retries):
/// - no handle: error::system() "err_curl_init";
/// - an option refused: error::internal() "err_curl_setup";
/// - no mirrors: error::internal() "err_srcs_empty", before any request;
/// - the target takes no more bytes (a full disk): error::system()
///   "err_no_space2" at once, without retry;
/// - a body larger than limits().max_bytes, announced or sent: error
///   error::system() "err_pkg_dwnld" at once, without retry, saying whether
///   the limit is the catalogue's size of the file; an attempt
///   longer than limits().max_time fails as a time-out and is retried;
/// - all attempts failed, or every mirror was dropped: "err_pkg_dwnld" with
///   the URL, the server's address and the library's text, as http_error
///   error::repository(REPEAT_MAY_HELP, STATE_STABLE, SUPPORT_MAYBE) with the status when the last
///   attempt got an HTTP answer (0 when it got none from an http URL), else error::system();
///   a refusal of the proxy's login (proxyRefusedLogin) says so
///   ("err_proxy_login_refused", naming the proxy) and carries
///   error::PROXY_LOGIN_REFUSED;
/// - a stop request: Progress::Interrupted, the running transfer aborted.
class CurlDownloader : public Downloader {
  public:
    CurlDownloader(const std::string& target, const DownloadSettings& settings);
    ~CurlDownloader() override;

    /// The address of the server (or proxy) of the current attempt, or
    /// "unknown IP".
    const std::string& peerAddress() const { return peer_; }

  protected:
    void fetch(DownloadTarget& out) override;

  private:
    template <class T>
    void setOption(CURLoption option, T value);
    void applyCredentialsAndProxy();
    /// Shows 0 of 0 bytes and passes the interruption point.
    void startAttempt(const std::string& url);
    /// One transfer into out; the library's result.
    CURLcode perform(DownloadTarget& out);
    /// The library's text for the last failure.
    std::string errorText(CURLcode result) const;
    /// The HTTP status of the last attempt that asked an http(s) URL.
    struct HttpAnswer {
        long status = -1;   ///< -1: none yet
        bool known = true;  ///< whether the library could tell it
    };
    /// Judges a failed transfer: throws at once when the target took no
    /// more; drops the mirror for statuses that say the file is not there or
    /// not for us, and gives up when none is left. Returns the error text.
    std::string failedAttempt(CURLcode result, const std::string& url, std::size_t index,
                              HttpAnswer* last);
    [[noreturn]] void tooLarge(const std::string& url) const;
    /// Empties the target and counts one more retry.
    void nextAttempt(DownloadTarget& out);
    [[noreturn]] void giveUp(const std::string& url, const std::string& error_text,
                             const HttpAnswer& last) const;
    /// Whether an answer with that status is the proxy's refusal of its
    /// login: 407, or 401 when a proxy login was given and no login of the
    /// source (the proxies that answer as a server would).
    bool proxyRefusedLogin(long status) const;

    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
    static int onProgress(void* self, curl_off_t download_total, curl_off_t download_now,
                          curl_off_t upload_total, curl_off_t upload_now);
    static curl_socket_t onOpenSocket(void* self, curlsocktype purpose,
                                      struct curl_sockaddr* address);

    CurlHandle handle_;
    std::string peer_;
    char error_buffer_[CURL_ERROR_SIZE];
    DownloadTarget* out_ = nullptr;        ///< the target of the running transfer
    std::uint64_t received_ = 0;           ///< body bytes of the running attempt
    bool too_large_ = false;               ///< the attempt went past the size limit
    std::exception_ptr callback_failure_;  ///< what a callback threw, rethrown after it
};
