#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "common/progress/Lock.h"

/// The status block of an installer run, shared with other processes through
/// System V shared memory (key 0x4e7b0, 20564 bytes, mode 0600). The layout
/// is read by other runs of the program and is fixed; texts are NUL-terminated
/// and cut to their field's size minus one.
struct ProgressShmBlock {
    std::int32_t stage;      ///< 0..4
    std::int32_t stage_n;    ///< always 4
    char stage_id[80];       ///< "init", "prep", "resolv", "download", "inst"
    char stage_title[4096];  ///< localized title
    std::uint32_t step;      ///< steps taken in this stage
    std::uint32_t step_n;    ///< steps expected (raised when passed)
    char step_id[80];
    char step_title[4096];
    char finished;        ///< the run ended, either way
    char failed;          ///< the run ended in failure
    char error[8096];     ///< failure text, never cleared
    char reserved[4096];  ///< zero
    char padding[2];
};

static_assert(offsetof(ProgressShmBlock, stage) == 0, "status block layout");
static_assert(offsetof(ProgressShmBlock, stage_n) == 4, "status block layout");
static_assert(offsetof(ProgressShmBlock, stage_id) == 8, "status block layout");
static_assert(offsetof(ProgressShmBlock, stage_title) == 88, "status block layout");
static_assert(offsetof(ProgressShmBlock, step) == 4184, "status block layout");
static_assert(offsetof(ProgressShmBlock, step_n) == 4188, "status block layout");
static_assert(offsetof(ProgressShmBlock, step_id) == 4192, "status block layout");
static_assert(offsetof(ProgressShmBlock, step_title) == 4272, "status block layout");
static_assert(offsetof(ProgressShmBlock, finished) == 8368, "status block layout");
static_assert(offsetof(ProgressShmBlock, failed) == 8369, "status block layout");
static_assert(offsetof(ProgressShmBlock, error) == 8370, "status block layout");
static_assert(offsetof(ProgressShmBlock, reserved) == 16466, "status block layout");
static_assert(sizeof(ProgressShmBlock) == 20564, "status block size");

/// One attachment of the status block for the duration of one operation.
///
/// The constructor takes byte 2 of the instance lock file (waiting), so that
/// other processes see whole updates, and attaches the segment, creating it
/// zero-filled when missing. When the segment cannot be obtained it logs why
/// and works on a zero-filled block private to this process instead. Threads
/// of this process are kept apart by a mutex that the attachment holds, since
/// the file lock does not separate them. The destructor detaches; the segment
/// itself outlives the process for later status queries.
class ProgressShm {
  public:
    static const int kKey = 0x4e7b0;

    /// Throws error::system() "Can't access to shm segment: <reason>" when
    /// the segment exists but cannot be attached, and the errors of Lock.
    ProgressShm();
    ~ProgressShm();
    ProgressShm(const ProgressShm&) = delete;
    ProgressShm& operator=(const ProgressShm&) = delete;

    /// The block to read and write while this attachment lives.
    ProgressShmBlock* block() const { return block_; }
    /// False when this operation works on the process-local block.
    bool isShared() const { return attached_; }

  private:
    std::unique_lock<std::mutex> guard_;
    std::unique_ptr<Lock> lock_;
    bool attached_;
    ProgressShmBlock* block_;
};

/// Copies text into a field of `size` bytes: at most size - 1 bytes, always
/// NUL-terminated.
void copy_field(char* field, std::size_t size, const std::string& text);
