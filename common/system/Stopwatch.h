#pragma once

#include <ctime>

/// Wall-clock seconds since it was made: how long an action or a whole
/// installation took, for the log and the time report.
class Stopwatch {
  public:
    /// Reads the clock.
    Stopwatch();

    /// Seconds since the construction (whole seconds, as a floating value);
    /// -1 when the clock could not be read at either end.
    double elapsed();

  private:
    std::time_t start_;
    std::time_t stop_;
};
