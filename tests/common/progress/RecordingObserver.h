#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/progress/ProgressValueObserver.h"

/// An observer that counts its updates, notes its name in a shared list and
/// runs an optional action on each update.
class RecordingObserver : public ProgressValueObserver {
  public:
    RecordingObserver() = default;
    RecordingObserver(std::vector<std::string>* order, const std::string& name)
        : order_(order), name_(name) {}
    explicit RecordingObserver(std::function<void()> action) : action_(std::move(action)) {}

    void update() override {
        ++updates;
        if (order_) order_->push_back(name_);
        if (action_) action_();
    }

    int updates = 0;

  private:
    std::vector<std::string>* order_ = nullptr;
    std::string name_;
    std::function<void()> action_;
};
