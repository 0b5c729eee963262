#pragma once

#include "common/base/Messages.h"
#include "common/base/error.h"

/// Runs work and returns what it returns. An `error` that comes out of it
/// gets a further line, the text of the message `key`, and the given codes
/// where they are still unset (0 leaves a code as it is), and is thrown on;
/// anything else passes unchanged.
template <class Work>
auto withErrorContext(const char* key, int e_class, int e_repeat, int e_state, int e_support,
                      Work work) -> decltype(work()) {
    try {
        return work();
    } catch (error& e) {
        e.push_back(e_class, e_repeat, e_state, e_support);
        e << Messages().get(key);
        throw;
    }
}
