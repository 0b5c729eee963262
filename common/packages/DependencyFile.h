#pragma once

#include <cstdint>
#include <string>

#include "common/packages/Dependency.h"
#include "common/packages/FileDigest.h"
#include "common/text/md5rep.h"

/// A dependency on a file: an absolute path, split into an interned
/// directory (up to and including the last "/") and an interned file name.
/// As a provide it also carries the file's mode and digest: an MD5 or SHA-256
/// digest for a regular file, or for other files the text the package data
/// gives in its place (a symbolic link's target), kept as "content text".
///
/// File provides are the most numerous objects of a run, so they come from a
/// pool of their own that never returns memory: deleting one only runs its
/// destructor. Create them with `new` (not make_shared). MD5 digests are
/// md5rep_t records of their pool; SHA-256 digests (newer rpm gives those)
/// are kept whole in a pool of this unit.
class DependencyFile : public Dependency {
  public:
    /// The 16 bytes of an MD5 digest, from the process-wide record pool.
    typedef ::md5rep_t md5rep_t;

    /// Splits path, stores mode (only its low 16 bits are read) and applies
    /// setMd5(digestText). A malformed digest text throws the FileDigest error.
    DependencyFile(const std::string& path, int mode, const std::string& digestText,
                   Package* owner);
    /// The owner and the path; no digest, empty content text, mode 12345.
    DependencyFile(const DependencyFile& other);
    ~DependencyFile() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* object) noexcept;

    void setPath(const std::string& path);
    /// The empty text changes nothing. For a file that is not a regular file
    /// the text is kept as content text; otherwise it must be 32 or 64
    /// hexadecimal digits.
    void setMd5(const std::string& text);
    /// The digest in lower-case hexadecimal (32 or 64 digits), else the
    /// content text (empty when there is none).
    std::string getMd5Text() const;
    /// MD5, SHA256 or NONE (content text or nothing).
    FileDigest::Kind getDigestKind() const { return FileDigest::Kind(digestSize_); }

    /// The file type of the mode, as librpm classifies it.
    bool isDirectory() const;
    bool isRegularFile() const;
    /// The low 16 bits of the mode given.
    int getMode() const { return mode_; }
    const char* getDirectory() const { return directory_; }
    const char* getFileName() const { return fileName_; }

    std::string getName() const override;
    using Dependency::hasSameName;
    using Dependency::matches;
    bool matches(const Dependency* other) const override;
    std::size_t hash() const override;
    bool hasSameName(const Dependency* other) const override;
    bool isEqual(const ptr& other) const override;
    ptr clone() const override;
    void print(std::ostream& out) const override;

  private:
    // The two small fields first, to share a word with the end of the base
    // class: file provides are the most numerous objects of a run.
    std::uint16_t mode_;
    std::uint8_t digestSize_ = 0;
    const char* directory_;
    const char* fileName_;
    const char* content_;
    const unsigned char* digest_ = nullptr;
};
