#pragma once

/// Something that shows or reacts to observed progress values (a console
/// line, a web page's counters). ProgressValue holds its observers through
/// weak references: an observer that is gone is skipped, never called.
class ProgressValueObserver {
  public:
    virtual ~ProgressValueObserver() = default;

    /// Called, on the thread that changed it, after a value this observer
    /// watches has changed and its owner notified. Must not throw.
    virtual void update() = 0;
};
