// The resolver's debug lines on entry to an operation and on its way out, also when an
// exception leaves it.
#include "common/resolver/FunctionTrace.h"

#include <exception>

#include "common/base/Log.h"

bool FunctionTrace::enabled() {
    return Log::admits(Log::DEBUG);
}

void FunctionTrace::enter() const { Log(Log::DEBUG) << "DEBUG: function entry [" << name_ << "]"; }

FunctionTrace::~FunctionTrace() {
    if (!active_) return;
    // Compared with the count at entry, so a trace inside a destructor that
    // runs during unwinding still says "return" for its own normal end.
    const bool unwinding = std::uncaught_exceptions() > uncaught_;
    try {
        Log(Log::DEBUG) << (unwinding ? "DEBUG: function exception [" : "DEBUG: function return [")
                        << name_ << "]";
    } catch (...) {
        // A failed log line must not end the program during unwinding.
    }
}
