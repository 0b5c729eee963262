#include "common/base/Redact.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

namespace {

struct Secrets {
    std::mutex lock;
    std::set<std::string> values;
};

Secrets& secrets() {
    static Secrets* s = new Secrets;  // used by loggers until the very end
    return *s;
}

bool endsUserInfo(char c) {
    return c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\'' || c == '"';
}

/// "scheme://user:password@host" and "scheme://token@host" become
/// "scheme://***@host". A plain scan rather than a regular expression: every
/// logged command line passes here, from several threads at once.
std::string maskUrlCredentials(const std::string& text) {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t scheme_end = text.find("://"); scheme_end != std::string::npos;
         scheme_end = text.find("://", scheme_end + 3)) {
        const std::size_t start = scheme_end + 3;
        std::size_t at = start;
        while (at < text.size() && text[at] != '@' && !endsUserInfo(text[at])) ++at;
        if (at == text.size() || text[at] != '@' || at == start) continue;
        masked.append(text, copied, start - copied);
        masked += "***";
        copied = at;
    }
    masked.append(text, copied, std::string::npos);
    return masked;
}

void maskValue(std::string& text, const std::string& value) {
    for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + 3))
        text.replace(at, value.size(), "***");
}

}  // namespace

void register_secret(const std::string& value) {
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
    std::sort(values.begin(), values.end(),
              [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
    for (const std::string* value : values) maskValue(masked, *value);
    return masked;
}
