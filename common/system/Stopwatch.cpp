// Wall-clock seconds since it was made, for the log and the time report.
#include "common/system/Stopwatch.h"

Stopwatch::Stopwatch() : start_(std::time(nullptr)), stop_(start_) {}

double Stopwatch::elapsed() {
    stop_ = std::time(nullptr);
    if (start_ == static_cast<std::time_t>(-1) || stop_ == static_cast<std::time_t>(-1)) return -1;
    return static_cast<double>(stop_ - start_);
}
