#pragma once

#include <gtest/gtest.h>

#include "common/base/error.h"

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
