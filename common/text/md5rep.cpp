// The binary MD5 digests of installed packages' files, drawn from a pool since there is one
// for every file of every installed package.
#include "common/text/md5rep.h"

#include "common/base/error.h"

static_assert(sizeof(md5rep_t) == Md5RecordPool::kRecordSize, "a record is the bare digest");

Md5RecordPool& Md5RecordPool::instance() {
    static Md5RecordPool* pool = new Md5RecordPool;  // never destroyed: records outlive everything
    return *pool;
}

void* Md5RecordPool::allocate() {
    if (free_ == 0) {
        slabs_.emplace_back(new unsigned char[kRecordsPerSlab * kRecordSize]());  // zero-filled
        free_ = kRecordsPerSlab;
    }
    unsigned char* record = slabs_.back().get() + (kRecordsPerSlab - free_) * kRecordSize;
    --free_;
    return record;
}

void* md5rep_t::operator new(std::size_t size) {
    if (size != sizeof(md5rep_t)) THROW_INTERNAL_ERROR("common/text/md5rep");
    return Md5RecordPool::instance().allocate();
}

void md5rep_t::operator delete(void*) noexcept {}
