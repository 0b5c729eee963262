// MD5 digests of files as hexadecimal text, with the failures that leave no digest.
#include "common/text/Md5.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

namespace {

// The deleters let digestFile() return from any point without releasing the context or the file by
// hand.
struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

struct FileClose {
    void operator()(FILE* file) const {
        const int saved = errno;  // closing does not change why reading stopped
        std::fclose(file);
        errno = saved;
    }
};

/// The 16-byte digest of the file's bytes; false on any failure.
bool digestFile(const char* path, unsigned char (&digest)[16]) {
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return false;
    // The "e" is the C library's flag for close-on-exec: a program started meanwhile by another
    // thread does not inherit the file.
    std::unique_ptr<FILE, FileClose> file(std::fopen(path, "rbe"));
    if (!file) return false;
    char block[8192];
    std::size_t n;
    // fread() returns 0 both at the end of the file and after an error, so ferror() has to tell
    // them apart before the digest is finished.
    while ((n = std::fread(block, 1, sizeof block, file.get())) > 0) {
        if (EVP_DigestUpdate(context.get(), block, n) != 1) return false;
    }
    if (std::ferror(file.get())) return false;
    unsigned int length = 0;
    return EVP_DigestFinal_ex(context.get(), digest, &length) == 1 && length == 16;
}

}  // namespace

char* md5_file(const char* path, char* buffer) {
    if (!path) {
        errno = EINVAL;
        return nullptr;
    }
    unsigned char digest[16];
    // The digest goes into a local array first. On failure the caller's buffer is untouched, and
    // none has been allocated that would need freeing.
    if (!digestFile(path, digest)) return nullptr;
    if (!buffer) buffer = new (std::nothrow) char[kMd5TextSize];
    if (!buffer) return nullptr;
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        // The high half of the byte comes first: 0xA7 becomes "a7". The last byte fills positions
        // 30 and 31, which leaves 32 for the NUL.
        buffer[2 * i] = kHex[digest[i] >> 4];
        buffer[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    buffer[32] = '\0';
    return buffer;
}

std::string get_file_md5(const std::string& path) {
    char buffer[kMd5TextSize];
    // Passing a buffer of its own avoids the allocation in md5_file(), so there is nothing to free
    // here.
    const char* text = md5_file(path.c_str(), buffer);
    return text ? std::string(text) : std::string();
}
