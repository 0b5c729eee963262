#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

/// A byte buffer of fixed capacity with a data range and free space after
/// it. The memory is taken when it is first used, and grows with the data
/// (doubling, from 16 KiB up to the capacity), so an idle or slow
/// connection holds a small block and most requests need no large one.
/// room() is the free space that space() provides; it grows again once the
/// data fills it, until the capacity is reached.
///
/// Each block is pages mapped for it alone: a freed block goes back to the
/// system at once, however the allocator would have kept a heap of freed
/// buffers that a flood of connections once grew.
class IoBuffer {
  public:
    static constexpr std::size_t kFirstBlock = 16 * 1024;

    explicit IoBuffer(std::size_t capacity) : capacity_(capacity) {}
    ~IoBuffer() { unmap(bytes_, allocated_); }
    IoBuffer(const IoBuffer&) = delete;
    IoBuffer& operator=(const IoBuffer&) = delete;

    std::size_t capacity() const { return capacity_; }
    const char* data() const { return bytes_ + tail_; }
    char* data() { return bytes_ + tail_; }
    std::size_t size() const { return head_ - tail_; }
    bool empty() const { return head_ == tail_; }
    /// Free space after the data: what space() provides.
    std::size_t room() const { return blockFor(size()) - size(); }
    bool full() const { return size() == capacity_; }
    /// The bytes of the block held now.
    std::size_t allocated() const { return allocated_; }
    /// By how much the block grows beyond the first block's size when
    /// space() is next asked for (0 while it has free space, is at the
    /// capacity, or stays within the first block).
    std::size_t growthBeyondFirstBlock() const {
        const std::size_t next = blockFor(size());
        const std::size_t now = std::max(allocated_, kFirstBlock);
        return next > now ? next - now : 0;
    }

    /// The free space (room() bytes), the data moved to the front first.
    char* space() {
        grow(blockFor(size()));
        if (tail_ > 0) {
            std::memmove(bytes_, bytes_ + tail_, head_ - tail_);
            head_ -= tail_;
            tail_ = 0;
        }
        return bytes_ + head_;
    }
    /// The free space, made at least n bytes when the capacity allows (a
    /// page handler's whole page must fit).
    char* spaceFor(std::size_t n) {
        grow(std::min(capacity_, size() + n));
        return space();
    }
    /// n bytes were written into space().
    void produced(std::size_t n) { head_ += n; }
    /// Appends bytes; false (nothing added) when they do not fit.
    bool append(const char* bytes, std::size_t n) {
        if (n > capacity_ - size()) return false;
        std::memcpy(spaceFor(n), bytes, n);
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
        if (!empty()) return;
        unmap(bytes_, allocated_);
        bytes_ = nullptr;
        allocated_ = 0;
    }

  private:
    /// The block that space() works in for data of this size: the one there
    /// while it has free space, else the next larger one.
    std::size_t blockFor(std::size_t used) const {
        if (allocated_ > used) return allocated_;
        return std::min(capacity_, std::max(kFirstBlock, 2 * allocated_));
    }
    /// Makes the block at least size bytes, keeping the data.
    void grow(std::size_t size) {
        if (size <= allocated_) return;
        void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        char* bigger = static_cast<char*>(block);
        if (bytes_) std::memcpy(bigger, bytes_ + tail_, head_ - tail_);
        unmap(bytes_, allocated_);
        head_ -= tail_;
        tail_ = 0;
        bytes_ = bigger;
        allocated_ = size;
    }
    static void unmap(char* bytes, std::size_t size) {
        if (bytes) ::munmap(bytes, size);
    }

    char* bytes_ = nullptr;
    std::size_t capacity_;
    std::size_t allocated_ = 0;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
};
