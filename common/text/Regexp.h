#pragma once

#include <memory>
#include <string>
#include <vector>

/// A compiled POSIX extended regular expression (Boost.Regex's POSIX-style
/// interface, narrow characters).
///
/// Compiled with REG_NEWLINE: "." does not match a line feed and "^" and "$"
/// match at the start and end of every line of a text. So match() of
/// "^[0-9]+$" accepts "ab\n12"; checks of a whole value use matchValue().
///
/// Copies share one compiled expression, freed when the last copy goes. A
/// handle (and its copies) is used by one thread at a time.
class Regexp {
  public:
    /// Compiles pattern; with sub set, sub-match texts can be recorded by
    /// matchSub(). A pattern that does not compile throws error::unclassified()
    /// with the text of "err_bad_regexp" naming the pattern and the library's
    /// reason; a null pattern is an internal error.
    Regexp(const char* pattern, bool sub);

    /// Whether the expression matches somewhere in text (an unanchored
    /// search). A null text throws error::internal() "err_bad_match_arg";
    /// running out of memory throws error::unclassified() "err_regexp_nomem".
    bool match(const char* text) const;

    /// A search of the whole value, without any line semantics: "^" and "$"
    /// match only at the start and end of text (never beside a "\r", "\f",
    /// "\v", NEL or U+2028 inside it), and "." matches them as any other
    /// character. A text that holds a line feed or a NUL byte, or is longer
    /// than kMaxValueLength bytes, never matches (the length keeps the cost
    /// of a badly built pattern small). When the library gives up on the search
    /// it throws error::unclassified() "err_regexp_too_complex"; out of memory
    /// error::unclassified() "err_regexp_nomem".
    bool matchValue(const std::string& text) const;

    /// The longest value matchValue() examines.
    static constexpr std::size_t kMaxValueLength = 4096;

    /// Like match(), and records the texts of the whole match and of each
    /// sub-expression (empty for one that took no part). Requires sub:
    /// otherwise error::internal() "err_bad_subexpr2"; out of memory gives
    /// error::unclassified(REPEAT_USELESS, STATE_STABLE, SUPPORT_NEEDED) "err_regexp_nomem2".
    bool matchSub(const char* text);

    /// The recorded text of sub-match index (0 the whole match). Without sub:
    /// error::internal() "err_bad_submatch"; before a successful matchSub:
    /// error::internal() "err_badmatch"; an index out of range throws
    /// std::out_of_range.
    std::string getMatch(int index) const;

    /// The number of sub-expressions plus one. Without sub: error (3, 1, 1,
    /// 3) "err_bad_subexpr".
    int getNumSubexpr() const;

    /// Whether this handle and other share one compiled expression.
    bool sharesExpressionWith(const Regexp& other) const { return rep_ == other.rep_; }

    /// The shared compiled expression (defined in Regexp.cpp).
    struct rep;

  private:
    std::shared_ptr<const rep> rep_;
    std::vector<std::string> matches_;
};

/// Whether one of the expressions matches text, tried in order; false for
/// an empty list.
bool regexp_match_any(const std::vector<Regexp>& expressions, const std::string& text);
