// Finds every occurrence of a fixed set of byte strings in one pass (an Aho-Corasick
// automaton with its transitions resolved in advance).
#include "common/base/SecretMatcher.h"

#include <algorithm>
#include <deque>

SecretMatcher::SecretMatcher(const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns)
        for (unsigned char c : pattern)
            if (class_of_[c] == 0) class_of_[c] = static_cast<std::uint8_t>(classes_++);
    // State 0 is the root.
    next_.assign(static_cast<std::size_t>(classes_), -1);
    fail_.push_back(0);
    depth_.push_back(0);
    longest_.push_back(0);
    for (const std::string& pattern : patterns) {
        if (pattern.empty()) continue;
        const int end = addPattern(pattern);
        longest_[static_cast<std::size_t>(end)] = pattern.size();
    }
    resolveTransitions();
}

int SecretMatcher::addPattern(const std::string& pattern) {
    int state = 0;
    for (unsigned char c : pattern) {
        const std::size_t slot = static_cast<std::size_t>(state * classes_ + class_of_[c]);
        if (next_[slot] < 0) {
            const int created = static_cast<int>(depth_.size());
            next_[slot] = created;
            next_.resize(next_.size() + static_cast<std::size_t>(classes_), -1);
            fail_.push_back(0);
            depth_.push_back(depth_[static_cast<std::size_t>(state)] + 1);
            longest_.push_back(0);
        }
        state = next_[slot];
    }
    return state;
}

void SecretMatcher::resolveTransitions() {
    // Breadth first, so every state's suffix state is complete before it is used.
    std::deque<int> queue;
    for (int c = 0; c < classes_; ++c) {
        int& to = next_[static_cast<std::size_t>(c)];
        if (to < 0 || c == 0) {
            to = 0;
        } else {
            fail_[static_cast<std::size_t>(to)] = 0;
            queue.push_back(to);
        }
    }
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        const std::size_t s = static_cast<std::size_t>(state);
        longest_[s] = std::max(longest_[s], longest_[static_cast<std::size_t>(fail_[s])]);
        for (int c = 0; c < classes_; ++c) {
            int& to = next_[s * static_cast<std::size_t>(classes_) + static_cast<std::size_t>(c)];
            const int via_suffix = next_[static_cast<std::size_t>(fail_[s] * classes_ + c)];
            if (to < 0 || c == 0) {
                to = via_suffix;
            } else {
                fail_[static_cast<std::size_t>(to)] = via_suffix;
                queue.push_back(to);
            }
        }
    }
}

void SecretMatcher::markOccurrences(const std::string& text, std::vector<char>& covered) const {
    covered.resize(text.size(), 0);
    if (empty()) return;
    // The longest occurrence ending at each byte covers every shorter one
    // ending there. run_start is where the run of covered bytes that ends
    // just before the current byte begins; an occurrence reaching back past
    // it marks only the bytes before it, at most its own length, so the
    // pass stays linear and needs no memory beyond `covered`.
    std::size_t run_start = 0;
    int state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        state = next_[static_cast<std::size_t>(state * classes_ + class_of_[c])];
        const std::size_t length = longest_[static_cast<std::size_t>(state)];
        if (length > 0) {
            const std::size_t start = i + 1 - length;
            for (std::size_t j = start; j < run_start; ++j) covered[j] = 1;
            run_start = std::min(run_start, start);
            covered[i] = 1;
        } else if (!covered[i]) {
            run_start = i + 1;
        }
    }
}
