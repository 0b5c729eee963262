#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/base/error.h"

/// The four codes of an error (class, repeat, state, support), to compare
/// them at once: EXPECT_EQ((std::vector<int>{4, 1, 0, 3}), error_codes(e)).
inline std::vector<int> error_codes(const error& e) {
    return {e.e_class, e.e_repeat, e.e_state, e.e_support};
}

/// The error that `action` throws; a test failure (and an empty error) when
/// it throws nothing.
template <class Action>
error thrownError(Action action) {
    try {
        action();
    } catch (const error& e) {
        return e;
    }
    ADD_FAILURE() << "nothing thrown";
    return error();
}
