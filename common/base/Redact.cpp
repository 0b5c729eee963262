#include "common/base/Redact.h"

#include <memory>
#include <mutex>
#include <set>
#include <string_view>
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

bool holds(std::string_view text, std::size_t from, std::size_t to, char c) {
    for (std::size_t i = from; i < to; ++i)
        if (text[i] == c) return true;
    return false;
}

void mark(char* covered, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) covered[i] = 1;
}

/// The user information of "scheme://userinfo@host". A password may hold
/// "/", blanks and "@", so the user information runs to the last "@" before
/// the line, a quote or the next URL ends. When it holds "/" or a blank, it is
/// taken as credentials only if it starts like "user:"; otherwise only the
/// part before the first "@" is, as in "https://token@host/a@b".
void markUrlCredentials(std::string_view text, char* covered) {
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

/// Whether "://" starts at `at`, checked a byte at a time: this runs for every
/// byte of a text that holds an "@".
bool startsSchemeSeparator(std::string_view text, std::size_t at) {
    return text[at] == ':' && at + 2 < text.size() && text[at + 1] == '/' && text[at + 2] == '/';
}

/// "user:password@host" written without a scheme, as proxy values often are:
/// the part before the last "@" of a value that holds a ":" before it.
void markSchemelessCredentials(std::string_view text, char* covered) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        std::size_t last_at = std::string::npos;
        std::size_t first_colon = std::string::npos;
        bool url = false;
        while (end < text.size() && !separatesValues(text[end])) {
            if (text[end] == '@') last_at = end;
            if (text[end] == ':' && first_colon == std::string::npos) first_colon = end;
            if (startsSchemeSeparator(text, end)) url = true;
            ++end;
        }
        const bool credentials = !url && last_at != std::string::npos && last_at > begin &&
                                 first_colon < last_at && last_at + 1 < end &&
                                 startsHost(text[last_at + 1]);
        if (credentials) mark(covered, begin, last_at);
        begin = end + 1;
    }
}

/// Both kinds of credentials end where their line ends, so only the lines
/// that hold an "@" are looked at, each on its own, whatever the size of the
/// text.
void markCredentials(const std::string& text, std::vector<char>& covered) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + begin, end - begin);
        if (line.find('@') != std::string_view::npos) {
            markUrlCredentials(line, covered.data() + begin);
            markSchemelessCredentials(line, covered.data() + begin);
        }
        begin = end + 1;
    }
}

/// Set once the thread's reusable marks are destroyed: a logger may still
/// redact while the thread ends, and then takes marks of its own.
thread_local bool reusable_marks_gone = false;

/// The marks a thread reuses from one text to the next, so a large text does
/// not cost fresh pages for them on every call.
struct ReusableMarks {
    std::vector<char> bytes;
    ~ReusableMarks() { reusable_marks_gone = true; }
};

/// One mark per byte of a text, all clear: the thread's reusable marks for
/// texts up to kReusedUpTo bytes, marks of its own for longer ones, which
/// are not kept after the call.
class CoveredBytes {
  public:
    explicit CoveredBytes(std::size_t size) {
        static constexpr std::size_t kReusedUpTo = 4u << 20;
        thread_local ReusableMarks reusable;
        std::vector<char>& marks =
            size <= kReusedUpTo && !reusable_marks_gone ? reusable.bytes : own_;
        marks.assign(size, 0);
        bytes_ = &marks;
    }
    CoveredBytes(const CoveredBytes&) = delete;
    CoveredBytes& operator=(const CoveredBytes&) = delete;

    std::vector<char>& bytes() { return *bytes_; }

  private:
    std::vector<char> own_;
    std::vector<char>* bytes_ = nullptr;
};

/// The text with every run of covered bytes replaced by "***", copied a run
/// of uncovered bytes at a time.
std::string masked(const std::string& text, const std::vector<char>& covered) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && !covered[end]) ++end;
        out.append(text, i, end - i);
        if (end == text.size()) break;
        out += "***";
        while (end < text.size() && covered[end]) ++end;
        i = end;
    }
    return out;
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

    CoveredBytes scratch(text.size());
    std::vector<char>& covered = scratch.bytes();
    if (may_hold_credentials) markCredentials(text, covered);
    if (matcher) matcher->markOccurrences(text, covered);
    return masked(text, covered);
}
