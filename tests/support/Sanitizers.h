// Which sanitizer instruments the tests' build: GCC says so with its
// __SANITIZE_*__ macros, clang through __has_feature. The tests that look
// at the allocator or at freed memory use these names instead of either.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define DECKWRIGHT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DECKWRIGHT_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define DECKWRIGHT_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DECKWRIGHT_THREAD_SANITIZER 1
#endif
#endif
