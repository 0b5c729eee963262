// The download of small single resources by URL (product icons), with short time-outs and a
// size cap.
#include "installer/downloads/DownloadUrl.h"

#include <curl/curl.h>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "installer/downloads/CurlHandle.h"

namespace {

// The bytes held never exceed limit, which keeps the subtraction in collect() from wrapping below
// zero.
struct Body {
    std::vector<char> bytes;
    std::size_t limit;
};

// Called by the library for each block received. With a limit of 1048576 and 1048000 bytes held, a
// block of 576 is still taken, while one of 577 is refused whole.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    Body* body = static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    // Taking nothing makes the library stop with its write error.
    if (bytes > body->limit - body->bytes.size()) return 0;
    body->bytes.insert(body->bytes.end(), data, data + bytes);
    return bytes;
}

[[noreturn]] void fail(const std::string& url, const std::string& text) {
    throw error::system() << format_message("err_pkg_dwnld", url, text);
}

}  // namespace

std::vector<char> downloadUrl(const std::string& url, const DownloadUrlLimits& limits) {
    if (url.empty()) THROW_INTERNAL_ERROR("installer/downloads/DownloadUrl");
    Body body{std::vector<char>(), limits.max_body_bytes};
    // Starts empty so that the end of the function can tell whether the library wrote a text of
    // its own.
    char error_text[CURL_ERROR_SIZE] = "";
    CURLcode result;
    {
        // The handle keeps pointers to body and error_text, so both are declared outside this
        // block and outlive it.
        CurlHandle handle;
        if (!handle) fail(url, format_message("err_curl_init"));
        CURL* curl = handle.get();
        // The chain stops at the first refusal, before any request is made. The size option turns
        // down a body by its announced length; collect() catches one that grows too long without
        // announcing it.
        if (handle.restrictToWeb() != CURLE_OK ||
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connect_timeout_seconds) !=
                CURLE_OK ||
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.total_timeout_seconds) != CURLE_OK ||
            curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(limits.max_body_bytes)) != CURLE_OK)
            fail(url, format_message("err_curl_setup"));
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
        result = curl_easy_perform(curl);
    }
    // The move is needed because a member of a local object is not moved out implicitly; without
    // it the whole body would be copied.
    if (result == CURLE_OK) return std::move(body.bytes);
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED)
        throw error::system() << format_message("err_no_space2");
    // The library's own text is the more specific one; the general text for the result code stands
    // in when the buffer stayed empty.
    fail(url, error_text[0] ? std::string(error_text) : std::string(curl_easy_strerror(result)));
}
