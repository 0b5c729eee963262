// The downloader over libcurl's easy interface: redirects, HTTP errors, time-outs, size caps
// and the proxy.
#include "installer/downloads/CurlDownloader.h"

#include <sys/socket.h>

#include <algorithm>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/HostInfo.h"
#include "installer/downloads/http_error.h"

namespace {

// Fetches one file from a list of mirrors, one libcurl transfer per attempt, until it is complete
// or the attempts run out. fetch() drives the loop: it picks the mirror by the attempt number,
// runs perform(), sorts the failure and waits before the next try. During a transfer libcurl calls
// the static handlers, which reach the object through the pointer registered in the constructor
// and leave their findings in too_large_, callback_failure_ and peer_. An exception raised in the
// write or progress handler is kept there and thrown again once libcurl has returned.
const char kUnknownPeer[] = "unknown IP";
const char kUnexpectedSize[] = "Unexpected size of file";
const long kReceiveBufferBytes = 512 * 1024;

/// Statuses that say the file is not on that mirror, or not for us.
bool dropsMirror(long status) { return (status >= 401 && status <= 404) || status == 418; }

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

// curl_easy_setopt() is variadic and converts nothing, so T must be exactly the type the option
// expects: 1L for a long option, curl_off_t for a large size, not a plain int.
template <class T>
void CurlDownloader::setOption(CURLoption option, T value) {
    if (curl_easy_setopt(handle_.get(), option, value) != CURLE_OK)
        throw error::internal() << format_message("err_curl_setup");
}

CurlDownloader::CurlDownloader(const std::string& target, const DownloadSettings& settings)
    : Downloader(target, settings), peer_(kUnknownPeer) {
    error_buffer_[0] = '\0';
    // Checked before the first option is set, so that a missing handle is reported as such and not
    // as a setup error.
    if (!handle_) throw error::system() << format_message("err_curl_init");
    setOption(CURLOPT_WRITEFUNCTION, &CurlDownloader::onWrite);
    // libcurl keeps this pointer, so the object must stay at its address while the handle is used.
    setOption(CURLOPT_WRITEDATA, this);
    setOption(CURLOPT_NOPROGRESS, 0L);
    setOption(CURLOPT_XFERINFODATA, this);
    setOption(CURLOPT_XFERINFOFUNCTION, &CurlDownloader::onProgress);
    setOption(CURLOPT_OPENSOCKETDATA, this);
    setOption(CURLOPT_OPENSOCKETFUNCTION, &CurlDownloader::onOpenSocket);
    setOption(CURLOPT_FOLLOWLOCATION, 1L);
    // One redirect is followed; a second one fails the attempt.
    setOption(CURLOPT_MAXREDIRS, 1L);
    // A status of 400 or more becomes an error result; otherwise the server's error page would be
    // written out as the file.
    setOption(CURLOPT_FAILONERROR, 1L);
    setOption(CURLOPT_CONNECTTIMEOUT, 120L);
    setOption(CURLOPT_LOW_SPEED_LIMIT, 500L);
    // Together with the limit above, a transfer that stays under 500 bytes per second for 30
    // seconds is aborted, well before a long overall time-out would end it.
    setOption(CURLOPT_LOW_SPEED_TIME, 30L);
    setOption(CURLOPT_ERRORBUFFER, error_buffer_);
    // The library's 16 KiB receive buffer costs a read and a write callback
    // every 16 KiB of a package; a larger one lets each call take what the
    // socket holds.
    setOption(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    if (handle_.restrictToWeb() != CURLE_OK)
        throw error::internal() << format_message("err_curl_setup");
}

CurlDownloader::~CurlDownloader() = default;

void CurlDownloader::applyCredentialsAndProxy() {
    if (!user_.empty()) {
        // Name and password apart: a colon in either, or any length, works.
        setOption(CURLOPT_USERNAME, user_.c_str());
        setOption(CURLOPT_PASSWORD, password_.c_str());
        // Lets libcurl choose among the login methods the server offers, rather than sending Basic
        // unasked.
        setOption(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_ANY));
    }
    const Proxy& proxy = settings_.proxy;
    if (!proxy.host.empty()) {
        Log(Log::DEBUG) << "DEBUG: CurlDownloader: through the proxy " << proxy.host << ":"
                        << proxy.port;
        setOption(CURLOPT_PROXY, proxy.host.c_str());
        setOption(CURLOPT_PROXYPORT, static_cast<long>(proxy.port));
        // A proxy without a user name is used without a login.
        if (!proxy.user.empty()) {
            setOption(CURLOPT_PROXYUSERNAME, proxy.user.c_str());
            setOption(CURLOPT_PROXYPASSWORD, proxy.password.c_str());
        }
    }
    if (!settings_.caCertificates.empty())
        setOption(CURLOPT_CAINFO, settings_.caCertificates.c_str());
}

void CurlDownloader::fetch(DownloadTarget& out) {
    // Also keeps the remainder in the loop below from dividing by zero.
    if (mirrors_.empty()) throw error::internal() << format_message("err_srcs_empty");
    applyCredentialsAndProxy();
    // The library refuses an announced length over the limit before any
    // byte; onWrite() holds a body without one to the same limit.
    setOption(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_bytes));
    // libcurl applies this to each transfer, so every attempt has the full time and the waits
    // between attempts do not count.
    setOption(CURLOPT_TIMEOUT, static_cast<long>(limits_.max_time.count()));

    HttpAnswer last;
    for (;;) {
        // Attempts go round the mirrors: with three of them, attempt 4 uses index 1. After a
        // mirror is dropped the remainder is taken over the shorter list.
        const std::size_t index = retries_->value() % mirrors_.size();
        const std::string url = mirrors_[index] + target_;
        startAttempt(url);
        const CURLcode result = perform(out);
        // onProgress() aborts the transfer on a stop request, which libcurl reports as an ordinary
        // error. The stop is handled here before the result is read, so it does not count as a
        // failed attempt.
        Progress::interruption_point();

        std::string error_text;
        if (result == CURLE_OK) {
            // A target that cannot be finished ends the download, while one that finishes at the
            // wrong size is tried again like a failed transfer.
            if (!out.finish()) throw error::system() << format_message("err_no_space2");
            if (out.complete()) return;
            error_text = kUnexpectedSize;
        } else {
            error_text = failedAttempt(result, url, index, &last);
        }
        Log(Log::INFO) << "CurlDownloader: attempt " << retries_->value() << " failed: " << url
                       << " (" << peer_ << "): " << error_text;

        if (limits_.single_attempt ||
            (retries_->maximum() != 0 && retries_->value() == retries_->maximum())) {
            retries_->set_message(error_text);
            retries_->notify(false);
            // Throws in every case, so the countdown below is reached only when another attempt
            // follows.
            giveUp(url, error_text, last);
        }
        countdown(error_text);
        nextAttempt(out);
    }
}

std::string CurlDownloader::failedAttempt(CURLcode result, const std::string& url,
                                          std::size_t index, HttpAnswer* last) {
    // Has to come before the write error test: onWrite() refuses an oversized body by returning 0,
    // which libcurl also reports as CURLE_WRITE_ERROR. tooLarge() throws, so neither case is
    // retried.
    if (too_large_ || result == CURLE_FILESIZE_EXCEEDED) tooLarge(url);
    // The target took no more: another attempt would fail alike.
    if (result == CURLE_WRITE_ERROR) throw error::system() << format_message("err_no_space2");
    const std::string error_text = errorText(result);
    // Other schemes give no HTTP status, so they drop no mirror.
    if (!startsWith(url, "http")) return error_text;
    last->known =
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &last->status) == CURLE_OK;
    if (last->known && dropsMirror(last->status)) {
        Log(Log::INFO) << "CurlDownloader: " << last->status << " from " << url
                       << ", the mirror is not asked again";
        // index is still valid, as the list has not changed since fetch() worked it out.
        mirrors_.erase(mirrors_.begin() + static_cast<std::ptrdiff_t>(index));
        // With no mirror left the download ends even if attempts remain.
        if (mirrors_.empty()) giveUp(url, error_text, *last);
    }
    return error_text;
}

void CurlDownloader::tooLarge(const std::string& url) const {
    const std::string bytes = std::to_string(limits_.max_bytes);
    const std::string text =
        limits_.catalogue_size
            ? "The file is larger than the " + bytes + " bytes the catalogue gives for it."
            : "The file is larger than " + bytes + " bytes, the limit.";
    throw error::system() << format_message("err_pkg_dwnld", url + " (" + peer_ + ")", text);
}

void CurlDownloader::nextAttempt(DownloadTarget& out) {
    if (!out.restart()) throw error::system() << format_message("err_no_space2");
    // Each attempt asks for the file from byte 0, so parts from two mirrors are not joined.
    setOption(CURLOPT_RESUME_FROM, 0L);
    retries_->set_value(retries_->value() + 1);
    retries_->set_message(std::string());
    retries_->notify(false);
}

void CurlDownloader::startAttempt(const std::string& url) {
    setOption(CURLOPT_URL, url.c_str());
    Log(Log::DEBUG) << "DEBUG: CurlDownloader: get " << url;
    // Cleared so that a message does not name the address of an earlier attempt; perform() also
    // takes this value as a sign that no socket was opened.
    peer_ = kUnknownPeer;
    bytes_->set(0, 0);
    bytes_->notify(false);
    // A stop that came between attempts ends the download before the next
    // transfer starts, not after it.
    Progress::interruption_point();
}

CURLcode CurlDownloader::perform(DownloadTarget& out) {
    // The handlers write through this pointer, which is set only while the transfer runs.
    out_ = &out;
    received_ = 0;
    too_large_ = false;
    // Text left from an earlier failure would otherwise be shown by errorText() for this one.
    error_buffer_[0] = '\0';
    callback_failure_ = nullptr;
    const CURLcode result = curl_easy_perform(handle_.get());
    out_ = nullptr;
    // Comes before the result is used: libcurl only knows that a handler stopped the transfer, and
    // the real reason is in the kept exception.
    if (callback_failure_) std::rethrow_exception(callback_failure_);
    if (peer_ == kUnknownPeer) {
        // A reused connection opens no socket; the library still knows it.
        const char* address = nullptr;
        if (curl_easy_getinfo(handle_.get(), CURLINFO_PRIMARY_IP, &address) == CURLE_OK &&
            address && *address)
            peer_ = address;
    }
    return result;
}

std::string CurlDownloader::errorText(CURLcode result) const {
    // libcurl does not fill the buffer for every error; the general text for the code stands in
    // then.
    return error_buffer_[0] ? std::string(error_buffer_) : std::string(curl_easy_strerror(result));
}

bool CurlDownloader::proxyRefusedLogin(long status) const {
    const Proxy& proxy = settings_.proxy;
    if (proxy.host.empty()) return false;
    // 407 comes from a proxy by definition, so no login needs to be looked at.
    if (status == 407) return true;
    // Some proxies answer a refused login of a plain HTTP request with 401
    // as a server would: with a proxy login given and none for the source,
    // the login that was refused is the proxy's.
    return status == 401 && !proxy.user.empty() && user_.empty();
}

void CurlDownloader::giveUp(const std::string& url, const std::string& error_text,
                            const HttpAnswer& last) const {
    const std::string text = format_message("err_pkg_dwnld", url + " (" + peer_ + ")", error_text);
    // With a known HTTP status the failure carries it as an http_error; a failure without one,
    // such as a refused connection on the first attempt, becomes a system error.
    if (last.known && last.status >= 0) {
        http_error failure(
            error::repository(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_MAYBE),
            url, last.status);
        if (proxyRefusedLogin(last.status)) {
            const Proxy& proxy = settings_.proxy;
            failure << format_message("err_proxy_login_refused",
                                      proxy.host + ":" + std::to_string(proxy.port), last.status);
            failure.push_back();
            // Lets a caller recognise a refused proxy login without reading the message text.
            failure.addMark(error::PROXY_LOGIN_REFUSED);
        }
        failure << text;
        throw failure;
    }
    throw error::system() << text;
}

std::size_t CurlDownloader::onWrite(char* data, std::size_t size, std::size_t count, void* self) {
    CurlDownloader* downloader = static_cast<CurlDownloader*>(self);
    const std::size_t bytes = size * count;
    // received_ never passes max_bytes, so the difference cannot wrap, as a sum could. With a
    // limit of 100 and 90 received, 10 more bytes pass and 11 are refused.
    if (bytes > downloader->limits_.max_bytes - downloader->received_) {
        downloader->too_large_ = true;
        // Taking fewer bytes than offered makes libcurl end the transfer.
        return 0;
    }
    downloader->received_ += bytes;
    try {
        // A short count from the target ends the transfer the same way, and failedAttempt() then
        // reports missing space.
        return downloader->out_->write(data, bytes);
    } catch (...) {
        downloader->callback_failure_ = std::current_exception();
        return 0;
    }
}

int CurlDownloader::onProgress(void* self, curl_off_t download_total, curl_off_t download_now,
                               curl_off_t, curl_off_t) {
    CurlDownloader* downloader = static_cast<CurlDownloader*>(self);
    // Nothing may be thrown through the library's frames: a failure aborts
    // the transfer and is thrown again after it.
    try {
        downloader->bytes_->set(static_cast<unsigned long>(download_now),
                                static_cast<unsigned long>(download_total));
        downloader->bytes_->notify(false);
        // Any value but 0 makes libcurl abort the transfer.
        return Progress::take_stop_request() ? 1 : 0;
    } catch (...) {
        downloader->callback_failure_ = std::current_exception();
        return 1;
    }
}

curl_socket_t CurlDownloader::onOpenSocket(void* self, curlsocktype,
                                           struct curl_sockaddr* address) {
    CurlDownloader* downloader = static_cast<CurlDownloader*>(self);
    try {
        // Noted before the connection is made, so a failed connection can be reported with its
        // address too. After a redirect to another host the later address replaces the first;
        // through a proxy it is the proxy's.
        downloader->peer_ = sockaddr_to_string(&address->addr);
    } catch (const error& e) {
        Log(Log::INFO) << "Cannot format IP for cURL socket address: " << e.lines.back();
    } catch (...) {
        // The address is only shown in messages; the transfer goes on.
    }
    // SOCK_CLOEXEC keeps the connection from being inherited by programs started while the
    // download runs.
    const int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    return fd < 0 ? CURL_SOCKET_BAD : fd;
}
