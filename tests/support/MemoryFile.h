/*
 * Wraps a private copy of a string in a read-only stdio stream.
 */
#pragma once

#include <stdio.h>

#include <cstdio>
#include <string>

/// A FILE reading from a text held by the object.
class MemoryFile {
  public:
    explicit MemoryFile(const std::string& text) : text_(text) {
        // fmemopen may reject a size of zero, so empty text reads /dev/null.
        file_ = text_.empty() ? std::fopen("/dev/null", "re")
                              : ::fmemopen(&text_[0], text_.size(), "r");
    }
    ~MemoryFile() { std::fclose(file_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    std::FILE* get() const { return file_; }

  private:
    // The stream reads this buffer in place until fclose.
    std::string text_;
    std::FILE* file_;
};
