#pragma once

#include <string>
#include <string_view>

/// Interns a text in the process-wide pool and returns the address of the
/// stored copy (NUL-terminated). Equal texts always give the same address,
/// so interned names are compared and hashed by address. Stored texts are
/// never changed or freed.
///
/// Not locked: the pool is used by one thread at a time (the thread that
/// reads, indexes or resolves packages). A text of 4 GiB or more throws
/// std::length_error.
const char* internString(const char* text);
const char* internString(const std::string& text);
const char* internString(std::string_view text);

/// Counters of the pool, for benchmarks and tests.
struct StringPoolStats {
    std::size_t texts;   ///< distinct texts stored
    std::size_t blocks;  ///< storage blocks allocated
};
StringPoolStats stringPoolStats();
