#include "common/base/CustomerFeedback.h"

#include <atomic>

namespace {
std::atomic<bool> feedbackAvailable{false};
}

void set_customer_feedback_available(bool available) { feedbackAvailable = available; }

bool is_customer_feedback_available() { return feedbackAvailable; }
