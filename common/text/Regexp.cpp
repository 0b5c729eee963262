// The regular-expression wrapper: compiled POSIX extended expressions over Boost.Regex.
#include "common/text/Regexp.h"

#include <boost/cregex.hpp>
#include <boost/regex.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"

// Holds the pattern compiled twice: compiled serves match() and matchSub(), whole serves
// matchValue(). Copying is forbidden because two destructors would free the same compiled
// expression; handles share one object through a shared_ptr instead.
struct Regexp::rep {
    rep(const char* pattern, bool sub);
    ~rep() { boost::regfreeA(&compiled); }
    rep(const rep&) = delete;
    rep& operator=(const rep&) = delete;

    bool sub;
    boost::regex_tA compiled;
    // The same expression for matchValue(). The POSIX interface takes "\r",
    // "\f" and other line separators as line ends for "^" and "$" whatever
    // its flags; this one is searched in single-line mode, where they stand
    // for the ends of the text only.
    boost::regex whole;
};

namespace {

[[noreturn]] void fail(error e, const char* key) {
    e << format_message(key);
    throw e;
}

}  // namespace

Regexp::rep::rep(const char* pattern, bool sub_) : sub(sub_) {
    int flags = boost::REG_EXTENDED | boost::REG_NEWLINE;
    // Without sub the library records no sub-match positions, which is why matchSub() and the
    // other sub-match calls test the flag first.
    if (!sub) flags |= boost::REG_NOSUB;
    const int result = boost::regcompA(&compiled, pattern, flags);
    if (result != 0) {
        char reason[4096] = "";
        boost::regerrorA(result, &compiled, reason, sizeof reason);
        error e = error::unclassified();
        e << format_message("err_bad_regexp", pattern, reason);
        throw e;
    }
    try {
        whole.assign(pattern, boost::regex::extended | boost::regex::nosubs);
    } catch (const boost::regex_error& failure) {
        // The destructor does not run for an object whose constructor throws, so the expression
        // compiled above must be freed by hand here.
        boost::regfreeA(&compiled);
        error e = error::unclassified();
        e << format_message("err_bad_regexp", pattern, failure.what());
        throw e;
    }
}

Regexp::Regexp(const char* pattern, bool sub) {
    // Tested before rep is built, since regcompA() would read through the pointer.
    if (!pattern) THROW_INTERNAL_ERROR("common/text/Regexp");
    rep_ = std::make_shared<const rep>(pattern, sub);
}

bool Regexp::match(const char* text) const {
    if (!text) fail(error::internal(), "err_bad_match_arg");
    const int result = boost::regexecA(&rep_->compiled, text, 0, nullptr, 0);
    if (result == 0) return true;
    if (result == boost::REG_ESPACE) fail(error::unclassified(), "err_regexp_nomem");
    return false;
}

bool Regexp::matchValue(const std::string& text) const {
    if (text.size() > kMaxValueLength) return false;
    // The length is given explicitly because the NUL would otherwise end the literal and only the
    // line feed would be searched for.
    if (text.find_first_of(std::string("\n\0", 2)) != std::string::npos) return false;
    try {
        return boost::regex_search(text, rep_->whole, boost::match_single_line);
    } catch (const std::bad_alloc&) {
        fail(error::unclassified(), "err_regexp_nomem");
    } catch (const std::runtime_error&) {
        // The library gave up (its limit of states to try): the answer is
        // unknown, which is no refusal of the value.
        fail(error::unclassified(), "err_regexp_too_complex");
    }
}

bool Regexp::matchSub(const char* text) {
    if (!rep_->sub) fail(error::internal(), "err_bad_subexpr2");
    if (!text) fail(error::internal(), "err_bad_match_arg");
    // Cleared before the search, so that after a failed one getMatch() reports "err_badmatch" and
    // does not return texts of an earlier match.
    matches_.clear();
    // One record for the whole match and one for each sub-expression: "(a)(b)?" needs 3. Against
    // "a" the third has the offset -1 and is stored below as an empty text, which keeps the later
    // indexes in place.
    std::vector<boost::regmatch_t> records(rep_->compiled.re_nsub + 1);
    const int result = boost::regexecA(&rep_->compiled, text, records.size(), records.data(), 0);
    if (result == boost::REG_ESPACE)
        fail(error::unclassified(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED),
             "err_regexp_nomem2");
    if (result != 0) return false;
    for (const boost::regmatch_t& record : records) {
        if (record.rm_so < 0) {
            matches_.emplace_back();
        } else {
            // The characters are copied, so the recorded matches stay valid after text is gone.
            matches_.emplace_back(text + record.rm_so, text + record.rm_eo);
        }
    }
    return true;
}

std::string Regexp::getMatch(int index) const {
    if (!rep_->sub) fail(error::internal(), "err_bad_submatch");
    if (matches_.empty()) fail(error::internal(), "err_badmatch");
    // A negative index turns into a huge unsigned number, so at() refuses it like any other index
    // out of range.
    return matches_.at(static_cast<std::size_t>(index));
}

int Regexp::getNumSubexpr() const {
    if (!rep_->sub) fail(error::internal(), "err_bad_subexpr");
    return static_cast<int>(rep_->compiled.re_nsub) + 1;
}

// Goes through match(), so "^" and "$" also match at lines inside text, and the search ends at the
// first NUL byte because only a C string is passed.
bool regexp_match_any(const std::vector<Regexp>& expressions, const std::string& text) {
    for (const Regexp& expression : expressions) {
        if (expression.match(text.c_str())) return true;
    }
    return false;
}
