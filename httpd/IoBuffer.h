#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

/// A byte buffer of fixed capacity with a data range and free space after
/// it. The memory is taken at the first use of space(), not before, and
/// without being touched, so an idle or slow connection holds only the
/// pages it has filled.
class IoBuffer {
  public:
    explicit IoBuffer(std::size_t capacity) : capacity_(capacity) {}
    IoBuffer(const IoBuffer&) = delete;
    IoBuffer& operator=(const IoBuffer&) = delete;

    std::size_t capacity() const { return capacity_; }
    const char* data() const { return bytes_.get() + tail_; }
    char* data() { return bytes_.get() + tail_; }
    std::size_t size() const { return head_ - tail_; }
    bool empty() const { return head_ == tail_; }
    /// Free space after the data (the data is moved to the front first).
    std::size_t room() const { return capacity_ - size(); }
    bool full() const { return size() == capacity_; }

    /// The free space, allocated on first use; its size is room().
    char* space() {
        if (!bytes_) bytes_.reset(new char[capacity_]);
        if (tail_ > 0) {
            std::memmove(bytes_.get(), bytes_.get() + tail_, head_ - tail_);
            head_ -= tail_;
            tail_ = 0;
        }
        return bytes_.get() + head_;
    }
    /// n bytes were written into space().
    void produced(std::size_t n) { head_ += n; }
    /// Appends bytes; false (nothing added) when they do not fit.
    bool append(const char* bytes, std::size_t n) {
        if (n > room()) return false;
        std::memcpy(space(), bytes, n);
        produced(n);
        return true;
    }
    /// Drops n bytes from the front of the data.
    void consume(std::size_t n) {
        tail_ += n;
        if (tail_ >= head_) head_ = tail_ = 0;
    }
    void clear() { head_ = tail_ = 0; }
    /// Gives the memory back while the buffer is empty.
    void release() {
        if (empty()) bytes_.reset();
    }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
};
