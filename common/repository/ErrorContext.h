#pragma once

#include "common/base/Messages.h"
#include "common/base/error.h"

/// Runs work and returns what it returns. An `error` that comes out of it
/// gets a further line, the text of the message `key`, and the given codes
/// where they are still unset (an unset code leaves it as it is), and is
/// thrown on; anything else passes unchanged.
template <class Work>
auto withErrorContext(const char* key, error::Class e_class, error::Repeat e_repeat,
                      error::State e_state, error::Support e_support, Work work)
    -> decltype(work()) {
    try {
        return work();
    } catch (error& e) {
        e.push_back(e_class, e_repeat, e_state, e_support);
        e << Messages().get(key);
        throw;
    }
}
