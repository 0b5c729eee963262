#pragma once

#include <cstddef>

/// Where the body of a download goes: a stream or a file. The downloader
/// writes each block of an attempt, restarts the target before a retry and
/// finishes it after the attempt that succeeded.
class DownloadTarget {
  public:
    virtual ~DownloadTarget() = default;

    /// Takes one block; returns how many bytes were taken. Fewer than size
    /// means the target cannot take more (a full disk, a failed stream): the
    /// transfer ends at once with the library's write error.
    virtual std::size_t write(const char* data, std::size_t size) = 0;
    /// Prepares for the next attempt. Returns false when the target cannot
    /// be made ready (it is failed beyond repair).
    virtual bool restart() = 0;
    /// Whether the bytes of the attempt that just succeeded make the whole
    /// body: false when stale bytes of an earlier attempt may follow them.
    virtual bool complete() const = 0;
    /// Flushes what is buffered; false when that fails.
    virtual bool finish() = 0;
};
