#pragma once

#include <ostream>

#include "installer/downloads/DownloadTarget.h"

/// A download into a caller's stream, from its current write position P0.
///
/// A stream cannot be shortened: a retry goes back to P0 and writes over
/// what an earlier attempt left. So that a shorter later answer never passes
/// with the tail of a longer earlier one behind it, such an attempt is not
/// complete() ("Unexpected size of file"). Downloads into files use
/// FileTarget, which empties the file instead.
class StreamTarget : public DownloadTarget {
  public:
    explicit StreamTarget(std::ostream& out);

    std::size_t write(const char* data, std::size_t size) override;
    bool restart() override;
    bool complete() const override { return written_ >= longest_; }
    bool finish() override;

  private:
    std::ostream& out_;
    std::ostream::pos_type start_;
    std::size_t written_ = 0;  ///< by the current attempt
    std::size_t longest_ = 0;  ///< the most bytes any earlier attempt wrote
};
