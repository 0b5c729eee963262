#pragma once

#include <memory>
#include <utility>

/// A value that copies of its holder share until one of them changes it:
/// copying the holder copies a pointer, and the first change through a
/// shared holder gives that holder a copy of its own first. So the copies
/// of a repository (the resolver's trials) share its indexes, and one
/// copy's changes never reach another.
///
/// The value is only read while it is shared, so sharing holders may live
/// on different threads as long as each holder is used by one thread.
template <class T>
class CopyOnWrite {
  public:
    template <class... Args>
    explicit CopyOnWrite(Args&&... args)
        : value_(std::make_shared<T>(std::forward<Args>(args)...)) {}

    const T& read() const { return *value_; }

    /// The value to change: this holder's own (copied first while shared).
    T& edit() {
        if (value_.use_count() > 1) value_ = std::make_shared<T>(*value_);
        return *value_;
    }

    /// The value to build again from nothing: this holder's own when it is
    /// not shared (its room kept, for the caller to empty), else a new one
    /// made from args, without copying the shared one.
    template <class... Args>
    T& renew(Args&&... args) {
        if (value_.use_count() > 1) value_ = std::make_shared<T>(std::forward<Args>(args)...);
        return *value_;
    }

  private:
    std::shared_ptr<T> value_;
};
