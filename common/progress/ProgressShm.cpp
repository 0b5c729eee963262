// The shared status block of an installer run in System V shared memory, which other runs
// read for --query-status.
#include "common/progress/ProgressShm.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/base/Log.h"
#include "common/base/error.h"

namespace {

/// Serialises the attachments of this process's threads and guards the
/// process-local block.
std::mutex& attachMutex() {
    static std::mutex m;
    return m;
}

ProgressShmBlock* localBlock = nullptr;

}  // namespace

void copy_field(char* field, std::size_t size, const std::string& text) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

ProgressShm::ProgressShm()
    : guard_(attachMutex()), lock_(new Lock(2, true)), attached_(false), block_(nullptr) {
    const int id = ::shmget(kKey, sizeof(ProgressShmBlock), IPC_CREAT | 0600);
    if (id < 0) {
        Log(Log::ERROR) << "Error: Can't create/access to shm segment: " << std::strerror(errno);
        Log(Log::ERROR) << "Remove status reporter feature will unavailable.";
        if (!localBlock)
            localBlock = new ProgressShmBlock();  // zero-filled, lives with the process
        block_ = localBlock;
        return;
    }
    void* address = ::shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        error e = error::system();
        e << "Can't access to shm segment: " << std::strerror(errno);
        throw e;
    }
    attached_ = true;
    block_ = static_cast<ProgressShmBlock*>(address);
}

ProgressShm::~ProgressShm() {
    if (attached_ && ::shmdt(block_) != 0)
        Log(Log::OPERATOR) << "Warning: shmdt error: " << std::strerror(errno);
}
