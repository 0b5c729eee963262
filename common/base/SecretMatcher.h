#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Finds every occurrence of a fixed set of byte strings in one pass over a
/// text (an Aho–Corasick automaton with its transitions resolved in advance),
/// so redaction costs the same per byte however many secrets are registered.
///
/// Immutable once built: one matcher serves any number of threads.
class SecretMatcher {
  public:
    /// A matcher of `patterns`; empty patterns are ignored.
    explicit SecretMatcher(const std::vector<std::string>& patterns);

    /// Marks in `covered` (resized to text.size()) every byte of the text that
    /// lies inside an occurrence of a pattern; occurrences that overlap or
    /// touch form one run. Bytes already marked stay marked.
    void markOccurrences(const std::string& text, std::vector<char>& covered) const;

    bool empty() const { return longest_.size() <= 1; }

  private:
    int addPattern(const std::string& pattern);
    void resolveTransitions();

    /// Bytes that occur in no pattern share class 0, so the table has one
    /// column per distinct pattern byte, not 256.
    std::uint8_t class_of_[256] = {};
    int classes_ = 1;
    std::vector<int> next_;           ///< state * classes_ + class -> state
    std::vector<int> fail_;           ///< longest proper suffix that is a state
    std::vector<std::size_t> depth_;  ///< length of the state's string
    /// Length of the longest pattern that ends at this state (itself or
    /// through its suffixes); 0 when none.
    std::vector<std::size_t> longest_;
};
