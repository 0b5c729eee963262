/*
 * Masks credentials in URLs first, then registered secrets, in a copy of the text. The secrets
 * collect in one process-wide set behind a mutex, and a value is masked only in texts passed after
 * its registration.
 */
#include "Redact.h"

#include <algorithm>
#include <boost/regex.hpp>
#include <mutex>
#include <set>

namespace {

struct Secrets {
    std::mutex lock;
    std::set<std::string> values;
};

Secrets& secrets() {
    static Secrets* s = new Secrets;  // used by loggers until the very end
    return *s;
}

std::string maskUrlCredentials(const std::string& text) {
    // scheme://user:password@ or scheme://user@ (the user may be a token)
    static const boost::regex credentials("([A-Za-z][A-Za-z0-9+.-]*://)[^/@\\s'\"]+@");
    return boost::regex_replace(text, credentials, "$1***@");
}

void maskValue(std::string& text, const std::string& value) {
    // Resuming 3 characters on skips the inserted mask; otherwise a secret of "***" would be found
    // at the same place endlessly.
    for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + 3))
        text.replace(at, value.size(), "***");
}

}  // namespace

void register_secret(const std::string& value) {
    // An empty value would match at every position and keep maskValue looping for ever.
    if (value.size() < 3) return;
    Secrets& s = secrets();
    std::lock_guard<std::mutex> guard(s.lock);
    s.values.insert(value);
}

std::string redact_secrets(const std::string& text) {
    std::string masked = maskUrlCredentials(text);
    Secrets& s = secrets();
    std::lock_guard<std::mutex> guard(s.lock);
    // Longest first, so a secret that contains another is masked whole.
    std::vector<const std::string*> values;
    for (const std::string& value : s.values) values.push_back(&value);
    // With "abc" and "abcdef" registered, masking "abc" first would leave "***def".
    std::sort(values.begin(), values.end(),
              [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
    for (const std::string* value : values) maskValue(masked, *value);
    return masked;
}
