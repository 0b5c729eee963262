#pragma once

#include <exception>
#include <string>
#include <utility>

/// Debug lines on entry to a resolver operation and on its way out:
/// "DEBUG: function entry [name]", then "DEBUG: function return [name]" or,
/// when an exception leaves the scope, "DEBUG: function exception [name]".
///
/// The name is given as a function that builds it, called only when debug
/// lines reach some log sink: the resolver opens a trace on every call of its
/// hot operations, and building package texts there for nothing would cost
/// more than the work itself.
class FunctionTrace {
  public:
    template <class MakeName>
    explicit FunctionTrace(MakeName&& makeName) {
        if (enabled()) {
            uncaught_ = std::uncaught_exceptions();
            name_ = std::forward<MakeName>(makeName)();
            active_ = true;
            enter();
        }
    }
    ~FunctionTrace();
    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;

    /// Whether a debug line would be written anywhere.
    static bool enabled();

  private:
    void enter() const;

    std::string name_;
    bool active_ = false;
    int uncaught_ = 0;
};
