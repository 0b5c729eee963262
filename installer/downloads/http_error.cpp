// The error of a download whose last attempt got an HTTP answer, with its URL and status.
#include "installer/downloads/http_error.h"

http_error::http_error(const error& codes, const std::string& url, long status)
    : error(codes), url_(url), status_(status) {}

http_error::~http_error() = default;
