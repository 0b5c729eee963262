#pragma once

#include "common/base/error.h"
#include "installer/options/Options.h"

/// The options the reporters read, put back to a plain listing before and
/// after each test.
inline Options& report_options() {
    try {
        Options::instance();
    } catch (const error&) {
        // The defaults stand in; the fields below are what matters.
    }
    return Options::instance();
}

inline void reset_report_options() {
    Options& options = report_options();
    options.action = Options::ACTION_NONE;
    options.command.clear();
    options.showOptions = false;
    options.releaseSelections.clear();
}
