#pragma once

#include <cstdint>
#include <string>

/// The number of terminal columns that a UTF-8 text takes, up to its first
/// NUL: most characters take one column, wide East Asian characters two,
/// and combining marks, direction marks and control characters none. A byte
/// that starts no valid character counts one column, as terminals show a
/// replacement character for it.
///
/// The text is measured under a UTF-8 character classification of its own,
/// whatever locale the process or the thread has set; only when the system
/// offers no UTF-8 locale at all does it fall back to counting characters.
std::int64_t displayWidth(const std::string& text);
