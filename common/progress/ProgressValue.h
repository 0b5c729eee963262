#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "common/base/error.h"
#include "common/progress/ProgressValueObserver.h"

/// An observed progress value: a count, its expected maximum (0 when not
/// known) and a text that goes with it (a file name, a countdown). Downloads
/// keep three of them: the files begun, the bytes of the current transfer and
/// the retries with their countdown. Shared through boost::shared_ptr between
/// the code that counts and the observers that show it.
///
/// The value never passes a non-zero maximum: setting a value above it, or a
/// maximum below the value, is the internal error of
/// common/progress/ProgressValue (a programming fault).
///
/// Threads: one value is changed by one thread at a time. notify() may run
/// on several threads at once (the installation and the self-upgrade in web
/// mode); the record of the last notice it keeps is locked.
template <class T>
class ProgressValue {
  public:
    typedef boost::shared_ptr<ProgressValue> ptr;

    explicit ProgressValue(T value = T(), T maximum = T(), const std::string& message = "")
        : value_(value), maximum_(maximum), message_(message) {
        check(value_, maximum_);
    }

    T value() const { return value_; }
    T maximum() const { return maximum_; }
    const std::string& message() const { return message_; }

    void set_value(T value) { set(value, maximum_); }
    void set_maximum(T maximum) { set(value_, maximum); }
    /// Both at once, checked together (a transfer's bytes and total).
    void set(T value, T maximum) {
        check(value, maximum);
        value_ = value;
        maximum_ = maximum;
    }
    void set_message(const std::string& message) { message_ = message; }

    /// Adds a weak reference to the observer unless it is there already.
    void add_observer(const boost::shared_ptr<ProgressValueObserver>& observer) {
        const boost::weak_ptr<ProgressValueObserver> weak(observer);
        for (const auto& known : observers_)
            if (!known.owner_before(weak) && !weak.owner_before(known)) return;
        observers_.push_back(weak);
    }

    /// Tells every live observer, in the order they were added. Without
    /// force nothing happens when value, maximum and message equal those of
    /// the last notice that any value of this type gave: one record for the
    /// whole process, so an unchanged figure is not drawn twice even when it
    /// comes from another value right after.
    void notify(bool force) {
        const Notice notice(value_, maximum_, message_);
        if (!force && lastNotice().equals(notice)) return;
        for (const auto& weak : observers_)
            if (const boost::shared_ptr<ProgressValueObserver> observer = weak.lock())
                observer->update();
        lastNotice().store(notice);
    }

  private:
    static void check(T value, T maximum) {
        if (maximum != T() && value > maximum)
            THROW_INTERNAL_ERROR("common/progress/ProgressValue");
    }

    typedef std::tuple<T, T, std::string> Notice;

    /// The process-wide record of the last notice, under its own lock.
    class LastNotice {
      public:
        bool equals(const Notice& notice) {
            std::lock_guard<std::mutex> lock(mutex_);
            return known_ && notice_ == notice;
        }
        void store(const Notice& notice) {
            std::lock_guard<std::mutex> lock(mutex_);
            notice_ = notice;
            known_ = true;
        }

      private:
        std::mutex mutex_;
        bool known_ = false;
        Notice notice_;
    };

    static LastNotice& lastNotice() {
        static LastNotice record;
        return record;
    }

    T value_;
    T maximum_;
    std::string message_;
    std::vector<boost::weak_ptr<ProgressValueObserver>> observers_;
};
