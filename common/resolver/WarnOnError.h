#pragma once

#include "common/base/Log.h"
#include "common/base/error.h"

/// Runs action; when an `error` leaves it, logs the text that warning()
/// builds as a warning and lets the error go on. The text is built only on
/// the way out of a failure. Other exceptions (the resolver's restart, a
/// stop request) pass without a word.
template <class Action, class Warning>
void warnOnError(Action action, Warning warning) {
    try {
        action();
    } catch (const error&) {
        Log(Log::WARNING) << warning();
        throw;
    }
}
