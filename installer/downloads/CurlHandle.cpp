// One libcurl easy handle, released with the object; the first one initialises the library.
#include "installer/downloads/CurlHandle.h"

#include <mutex>

namespace {

// Threads that make their first handles at the same moment wait here until the one global
// initialisation is done, so curl_easy_init() never runs ahead of it.
void initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHandle::CurlHandle() {
    initialiseLibrary();
    handle_ = curl_easy_init();
}

CurlHandle::~CurlHandle() {
    if (handle_) curl_easy_cleanup(handle_);
}

CURLcode CurlHandle::restrictToWeb() {
    // Texts and numbers sit in separate tables because curl_easy_setopt() is variadic: each value
    // must arrive with the very type its option reads, hence long and not int.
    const struct {
        CURLoption option;
        const char* text;
    } texts[] = {
        {CURLOPT_PROTOCOLS_STR, "http,https"},
        {CURLOPT_REDIR_PROTOCOLS_STR, "http,https"},
    };
    for (const auto& setting : texts) {
        const CURLcode result = curl_easy_setopt(handle_, setting.option, setting.text);
        // Later options stay unset after a refusal, so the handle must not be used for a transfer
        // then.
        if (result != CURLE_OK) return result;
    }
    const struct {
        CURLoption option;
        long value;
    } numbers[] = {
        {CURLOPT_SSL_VERIFYPEER, 1L},
        {CURLOPT_SSL_VERIFYHOST, 2L},
        {CURLOPT_NOSIGNAL, 1L},
    };
    for (const auto& setting : numbers) {
        const CURLcode result = curl_easy_setopt(handle_, setting.option, setting.value);
        if (result != CURLE_OK) return result;
    }
    return CURLE_OK;
}
