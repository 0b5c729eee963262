#pragma once

#include <malloc.h>

#include <cstddef>

#include "tests/support/Sanitizers.h"

#ifdef DECKWRIGHT_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

/// The bytes of this process's heap that are allocated and not yet freed,
/// in KiB: what its threads hold, without what the allocator keeps of freed
/// blocks (the sanitizer's quarantine, the arenas of threads that ended),
/// which the resident memory counts and a busy test fills at will.
inline long heapInUseKib() {
#ifdef DECKWRIGHT_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}
