#pragma once

#include <cstddef>
#include <string>

/// Passes a stream of raw bytes (a child's standard error, an echoed
/// output) to the log a whole line at a time, so that the log's masking of
/// secrets sees every line whole: a secret split across two reads of a pipe
/// would otherwise reach the log in two harmless-looking pieces. An
/// unfinished line waits for its end; one longer than kMaxHeld, and what is
/// left when the holder is destroyed or flushed, is written as it stands.
/// Not thread-safe: one holder per stream and thread.
class RawLogLines {
  public:
    explicit RawLogLines(int level) : level_(level) {}
    ~RawLogLines() { flush(); }
    RawLogLines(const RawLogLines&) = delete;
    RawLogLines& operator=(const RawLogLines&) = delete;

    void add(const char* data, std::size_t size);
    /// Writes the held unfinished line.
    void flush();

    static const std::size_t kMaxHeld = 65536;

  private:
    void write(const char* data, std::size_t size);

    int level_;
    std::string held_;
};
