#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// The binary MD5 digest of one file of an installed package (the package
/// model's DependencyFile::md5rep_t). There is one for every file of every
/// installed package, so records come from a process-wide pool of large
/// zero-filled slabs instead of the heap, and are never given back.
struct md5rep_t {
    unsigned char digest[16];

    /// A zero-filled record from the pool. A size other than 16 (a derived
    /// type that adds members) is the internal error of common/text/md5rep.
    static void* operator new(std::size_t size);
    /// Called when making a record failed; the record stays in the pool.
    static void operator delete(void* record) noexcept;
};

/// Hands out 16-byte records from slabs of kRecordsPerSlab zero-filled
/// records. Slabs live as long as the pool; the process-wide pool lives as
/// long as the process. Not locked: the package database that fills it is
/// used by one thread at a time.
class Md5RecordPool {
  public:
    static const std::size_t kRecordSize = 16;
    static const std::size_t kRecordsPerSlab = 16384;

    Md5RecordPool() = default;
    Md5RecordPool(const Md5RecordPool&) = delete;
    Md5RecordPool& operator=(const Md5RecordPool&) = delete;

    /// The pool of md5rep_t.
    static Md5RecordPool& instance();

    /// The next free record, starting a new slab when the current one is used up.
    void* allocate();
    /// Slabs made so far.
    std::size_t slabCount() const { return slabs_.size(); }

  private:
    std::vector<std::unique_ptr<unsigned char[]>> slabs_;
    std::size_t free_ = 0;  ///< records left in the last slab
};
