// Dependencies on files: an absolute path as an interned directory and file name, with the
// mode and digest of a provided file.
#include "common/packages/DependencyFile.h"

#include <rpm/rpmfi.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/base/Arena.h"
#include "common/base/StringPool.h"
#include "common/base/error.h"

namespace {

// Represents a file path as two interned strings, so comparing and hashing paths works on
// addresses instead of characters. The constructor stores the mode, splits the path and then files
// the digest text, either as bytes in a pool or as interned text, depending on the file type the
// mode gives. Objects and digest bytes come from process-wide arenas, so their addresses stay
// valid until the process ends.
const std::size_t kObjectsPerBlock = 16384;

// Dependency objects in blocks of a fixed count, digest bytes in slabs;
// neither is ever given back.
Arena& objectPool() {
    static Arena* arena = new Arena(sizeof(DependencyFile) * kObjectsPerBlock);
    return *arena;
}

/// SHA-256 digests.
Arena& digestPool() {
    static Arena* arena = new Arena(FileDigest::SHA256 * 8192);
    return *arena;
}

}  // namespace

void* DependencyFile::operator new(std::size_t size) {
    // The pool is laid out for objects of exactly this size; a larger derived class without its
    // own operator new ends here.
    if (size != sizeof(DependencyFile)) THROW_INTERNAL_ERROR("common/packages/DependencyFile");
    return objectPool().take(size);
}

void DependencyFile::operator delete(void*) noexcept {}

DependencyFile::DependencyFile(const std::string& path, int mode, const std::string& digestText,
                               Package* owner_)
    : Dependency(owner_), mode_(std::uint16_t(mode)), content_(internString("")) {
    setPath(path);
    // Needs mode_ already set, since setMd5 asks isRegularFile how to read the text.
    setMd5(digestText);
}

// The copy still matches and hashes like the original, since both look at the path alone.
DependencyFile::DependencyFile(const DependencyFile& other)
    : Dependency(other),
      mode_(12345),
      directory_(other.directory_),
      fileName_(other.fileName_),
      content_(internString("")) {}

DependencyFile::~DependencyFile() = default;

void DependencyFile::setPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "/usr/bin/ls" has its last slash at 8 and splits at 9 into "/usr/bin/" and "ls"; without a
    // slash the directory is empty.
    const std::size_t split = slash == std::string::npos ? 0 : slash + 1;
    directory_ = internString(path.substr(0, split));
    fileName_ = internString(path.substr(split));
}

void DependencyFile::setMd5(const std::string& text) {
    if (text.empty()) return;
    if (!isRegularFile()) {
        content_ = internString(text);
        return;
    }
    // Converted first, so that a malformed text takes no record.
    const FileDigest::Kind kind = FileDigest::kindOfText(text);
    unsigned char bytes[FileDigest::SHA256];
    FileDigest::parseHex(text, bytes, kind);
    unsigned char* stored = kind == FileDigest::MD5
                                ? (new md5rep_t)->digest
                                : static_cast<unsigned char*>(digestPool().take(kind));
    // The kind's value doubles as the digest's length in bytes, here and in take and digestSize_.
    std::memcpy(stored, bytes, kind);
    digest_ = stored;
    digestSize_ = kind;
}

std::string DependencyFile::getMd5Text() const {
    return digest_ ? FileDigest::hex(digest_, digestSize_) : std::string(content_);
}

bool DependencyFile::isDirectory() const { return rpmfiWhatis(rpm_mode_t(mode_ & 0xffff)) == XDIR; }

bool DependencyFile::isRegularFile() const {
    return rpmfiWhatis(rpm_mode_t(mode_ & 0xffff)) == REG;
}

std::string DependencyFile::getName() const { return std::string(directory_) + fileName_; }

bool DependencyFile::matches(const Dependency* other) const { return hasSameName(other); }

std::size_t DependencyFile::hash() const {
    // Equal paths share interned addresses and so hash alike, but the values can change between
    // runs and shouldn't be stored.
    const std::uint64_t d = reinterpret_cast<std::uintptr_t>(directory_);
    const std::uint64_t f = reinterpret_cast<std::uintptr_t>(fileName_);
    return std::size_t(((d << 21) | (d >> 11)) * 5 + ((f << 19) | (f >> 13)) * 3);
}

bool DependencyFile::hasSameName(const Dependency* other) const {
    const DependencyFile* file = dynamic_cast<const DependencyFile*>(other);
    return file != nullptr && file->directory_ == directory_ && file->fileName_ == fileName_;
}

bool DependencyFile::isEqual(const ptr& other) const { return hasSameName(other.get()); }

// make_shared would bypass the class's operator new and place the copy outside the pool.
Dependency::ptr DependencyFile::clone() const { return ptr(new DependencyFile(*this)); }

void DependencyFile::print(std::ostream& out) const { out << directory_ << fileName_; }
