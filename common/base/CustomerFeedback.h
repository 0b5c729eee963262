#pragma once

/// Whether the loaded catalogue permits customer feedback and problem
/// reports at all: the build loader sets it from the builds it loaded, the
/// problem report asks it before anything is sent. False until set.
/// Thread-safe.
void set_customer_feedback_available(bool available);
bool is_customer_feedback_available();
