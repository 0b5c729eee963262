#include "common/base/Redact.h"

#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "common/base/PercentEncode.h"
#include "common/base/SecretMatcher.h"

namespace {

struct Secrets {
    std::mutex lock;
    std::set<std::string> forms;
    std::shared_ptr<const SecretMatcher> matcher;
};

Secrets& secrets() {
    static Secrets* s = new Secrets;  // used by loggers until the very end
    return *s;
}

std::shared_ptr<const SecretMatcher> currentMatcher() {
    Secrets& s = secrets();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.matcher;
}

/// The value as it stands inside single quotes on a shell command line.
std::string shellQuotedForm(const std::string& value) {
    std::string quoted;
    for (char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted;
}

bool isLineEndOrQuote(char c) { return c == '\n' || c == '\r' || c == '\'' || c == '"'; }

bool isBreak(char c) { return c == '/' || c == ' ' || c == '\t'; }

bool holds(const std::string& text, std::size_t from, std::size_t to, char c) {
    for (std::size_t i = from; i < to; ++i)
        if (text[i] == c) return true;
    return false;
}

void mark(std::vector<char>& covered, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) covered[i] = 1;
}

/// The user information of "scheme://userinfo@host". A password may hold
/// "/", blanks and "@", so the user information runs to the last "@" before
/// the line, a quote or the next URL ends. When it holds "/" or a blank, it is
/// taken as credentials only if it starts like "user:"; otherwise only the
/// part before the first "@" is, as in "https://token@host/a@b".
void markUrlCredentials(const std::string& text, std::vector<char>& covered) {
    for (std::size_t scheme = text.find("://"); scheme != std::string::npos;) {
        const std::size_t start = scheme + 3;
        const std::size_t next = text.find("://", start);
        std::size_t end = start;
        while (end < text.size() && end < next && !isLineEndOrQuote(text[end])) ++end;
        std::size_t last_at = end;
        while (last_at > start && text[last_at - 1] != '@') --last_at;
        if (last_at > start + 1) {
            const std::size_t at = last_at - 1;
            std::size_t first_break = start;
            while (first_break < at && !isBreak(text[first_break])) ++first_break;
            if (first_break == at) {
                mark(covered, start, at);
            } else if (holds(text, start, first_break, ':')) {
                mark(covered, start, at);
            } else {
                const std::size_t first_at = text.find('@', start);
                if (first_at > start && first_at < first_break) mark(covered, start, first_at);
            }
        }
        scheme = next;
    }
}

bool separatesValues(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '\'':
        case '"':
        case '=':
        case ',':
        case ';':
        case '(':
        case ')':
        case '<':
        case '>':
        case '[':
        case ']':
            return true;
        default:
            return false;
    }
}

bool startsHost(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

/// "user:password@host" written without a scheme, as proxy values often are:
/// the part before the last "@" of a value that holds a ":" before it.
void markSchemelessCredentials(const std::string& text, std::vector<char>& covered) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        std::size_t last_at = std::string::npos;
        std::size_t first_colon = std::string::npos;
        bool url = false;
        while (end < text.size() && !separatesValues(text[end])) {
            if (text[end] == '@') last_at = end;
            if (text[end] == ':' && first_colon == std::string::npos) first_colon = end;
            if (text.compare(end, 3, "://") == 0) url = true;
            ++end;
        }
        const bool credentials = !url && last_at != std::string::npos && last_at > begin &&
                                 first_colon < last_at && last_at + 1 < end &&
                                 startsHost(text[last_at + 1]);
        if (credentials) mark(covered, begin, last_at);
        begin = end + 1;
    }
}

}  // namespace

void register_secret(const std::string& value) {
    if (value.size() < 3) return;
    Secrets& s = secrets();
    std::lock_guard<std::mutex> guard(s.lock);
    const std::size_t before = s.forms.size();
    s.forms.insert(value);
    s.forms.insert(shellQuotedForm(value));
    s.forms.insert(percent_encode(value));
    s.forms.insert(percent_encode(value, true));
    if (s.forms.size() == before) return;
    s.matcher = std::make_shared<const SecretMatcher>(
        std::vector<std::string>(s.forms.begin(), s.forms.end()));
}

std::string redact_secrets(const std::string& text) {
    const std::shared_ptr<const SecretMatcher> matcher = currentMatcher();
    const bool may_hold_credentials = text.find('@') != std::string::npos;
    if (!may_hold_credentials && !matcher) return text;

    std::vector<char> covered(text.size(), 0);
    if (may_hold_credentials) {
        markUrlCredentials(text, covered);
        markSchemelessCredentials(text, covered);
    }
    if (matcher) matcher->markOccurrences(text, covered);

    std::string masked;
    masked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!covered[i]) {
            masked += text[i];
        } else if (i == 0 || !covered[i - 1]) {
            masked += "***";
        }
    }
    return masked;
}
