#pragma once

#include "common/base/error.h"

/// A pointer wrapper that turns the use of a null pointer into an internal
/// error instead of a crash. Each access has its own check, so the line in the
/// report tells which access failed. Does not own the pointee.
template <class T>
class checked_pointer {
  public:
    checked_pointer(T* pointer = nullptr) : pointer_(pointer) {}  // NOLINT: implicit by design

    T* operator->() const {
        if (!pointer_) throw null_error(__LINE__);
        return pointer_;
    }
    T& operator*() const {
        if (!pointer_) throw null_error(__LINE__);
        return *pointer_;
    }
    /// The held pointer; throws when it is null.
    T* get() const {
        if (!pointer_) throw null_error(__LINE__);
        return pointer_;
    }
    /// The held pointer, null allowed (for tests of presence).
    T* raw() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

  private:
    static error null_error(int line) {
        error e = error::internal(error::REPEAT_USELESS, error::STATE_UNSET);
        e << "Try of use NULL pointer: headers/checked_pointer.h:" << line;
        return e;
    }

    T* pointer_;
};
