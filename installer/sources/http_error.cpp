/*
 * Carries a failed download's URL and HTTP status beside the base error's codes.
 */
#include "installer/sources/http_error.h"

http_error::http_error(int e_class, int e_repeat, int e_state, int e_support,
                       const std::string& url, long status)
    : error(e_class, e_repeat, e_state, e_support), url_(url), status_(status) {}

http_error::~http_error() = default;
