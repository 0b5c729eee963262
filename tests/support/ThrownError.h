#pragma once

#include <gtest/gtest.h>

#include <string>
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

/// Expects the four codes of an error (class, repeat, state, support); what
/// names the case in a failure, beside the error's message.
inline void expectCodes(const error& e, int e_class, int e_repeat, int e_state, int e_support,
                        const std::string& what = std::string()) {
    EXPECT_EQ(e_class, e.e_class) << what << ": " << e.message();
    EXPECT_EQ(e_repeat, e.e_repeat) << what << ": " << e.message();
    EXPECT_EQ(e_state, e.e_state) << what << ": " << e.message();
    EXPECT_EQ(e_support, e.e_support) << what << ": " << e.message();
}
