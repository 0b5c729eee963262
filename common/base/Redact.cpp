// Masking of secrets as "***": URL and proxy credentials and every registered secret value,
// in one pass over the text.
#include "common/base/Redact.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/base/PercentEncode.h"
#include "common/base/SecretMatcher.h"
#include "common/base/SecretPlaces.h"

namespace {

/// What a redaction reads: built anew at each change, never changed after.
struct Snapshot {
    std::shared_ptr<const SecretMatcher> matcher;
    /// The phrases of each registered value in the program's own texts;
    /// values that are no word of them have none.
    std::map<std::string, std::unordered_set<std::string>> phrases;
};

struct Secrets {
    std::mutex lock;
    std::set<std::string> forms;
    std::vector<std::string> own_texts;
    /// Every registered value, with its phrases in own_texts.
    std::map<std::string, std::unordered_set<std::string>> values;
    std::shared_ptr<const Snapshot> snapshot;
};

Secrets& secrets() {
    static Secrets* s = new Secrets;  // used by loggers until the very end
    return *s;
}

std::shared_ptr<const Snapshot> currentSnapshot() {
    Secrets& s = secrets();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.snapshot;
}

/// A snapshot of what s holds; the caller holds its lock.
std::shared_ptr<const Snapshot> snapshotOf(const Secrets& s) {
    auto made = std::make_shared<Snapshot>();
    made->matcher = std::make_shared<const SecretMatcher>(
        std::vector<std::string>(s.forms.begin(), s.forms.end()));
    for (const auto& value : s.values)
        if (!value.second.empty()) made->phrases.insert(value);
    return made;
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
/// not cost fresh pages for them on every call: two sets, for the two kinds
/// of marks a redaction keeps apart.
struct ReusableMarks {
    std::vector<char> bytes[2];
    ~ReusableMarks() { reusable_marks_gone = true; }
};

/// One mark per byte of a text, all clear: one of the thread's two sets of
/// reusable marks for texts up to kReusedUpTo bytes, marks of its own for
/// longer ones, which are not kept after the call.
class CoveredBytes {
  public:
    enum Set { FIRST = 0, SECOND = 1 };

    explicit CoveredBytes(std::size_t size, Set set = FIRST) {
        static constexpr std::size_t kReusedUpTo = 4u << 20;
        thread_local ReusableMarks reusable;
        std::vector<char>& marks =
            size <= kReusedUpTo && !reusable_marks_gone ? reusable.bytes[set] : own_;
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

/// Marks in covered the runs of secret bytes in found that stand as a whole
/// value and are no word of the program's own texts. Each run is looked at
/// once, and the phrases only for a run that is a value with phrases.
void markWholeValues(const std::string& text, const std::vector<char>& found,
                     const Snapshot& snapshot, std::vector<char>& covered) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        if (!found[begin]) {
            ++begin;
            continue;
        }
        std::size_t end = begin;
        while (end < text.size() && found[end]) ++end;
        bool masked = secret_places::standsWhole(text, begin, end);
        if (masked && !snapshot.phrases.empty()) {
            const auto phrases = snapshot.phrases.find(text.substr(begin, end - begin));
            masked = phrases == snapshot.phrases.end() ||
                     !secret_places::inOwnPhrase(text, begin, end, phrases->second);
        }
        if (masked) mark(covered.data(), begin, end);
        begin = end;
    }
}

}  // namespace

void register_secret(const std::string& value) {
    if (value.size() < 3) return;
    Secrets& s = secrets();
    std::lock_guard<std::mutex> guard(s.lock);
    const std::size_t before = s.forms.size();
    if (!s.values.count(value))
        s.values.emplace(value, secret_places::ownPhrases(value, s.own_texts));
    s.forms.insert(value);
    s.forms.insert(shellQuotedForm(value));
    s.forms.insert(percent_encode(value));
    s.forms.insert(percent_encode(value, true));
    if (s.forms.size() == before) return;
    s.snapshot = snapshotOf(s);
}

void set_own_texts(std::vector<std::string> texts) {
    Secrets& s = secrets();
    std::lock_guard<std::mutex> guard(s.lock);
    s.own_texts = std::move(texts);
    for (auto& value : s.values) value.second = secret_places::ownPhrases(value.first, s.own_texts);
    if (s.snapshot) s.snapshot = snapshotOf(s);
}

std::string redact_secrets(const std::string& text) {
    const std::shared_ptr<const Snapshot> snapshot = currentSnapshot();
    const bool may_hold_credentials = text.find('@') != std::string::npos;
    if (!may_hold_credentials && !snapshot) return text;

    CoveredBytes scratch(text.size());
    std::vector<char>& covered = scratch.bytes();
    if (may_hold_credentials) markCredentials(text, covered);
    if (snapshot) {
        // Found apart from the credentials, which are masked wherever they stand.
        CoveredBytes found(text.size(), CoveredBytes::SECOND);
        snapshot->matcher->markOccurrences(text, found.bytes());
        markWholeValues(text, found.bytes(), *snapshot, covered);
    }
    return masked(text, covered);
}
