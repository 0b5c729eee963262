#include "tests/support/sandbox/TreeCache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sandbox {

namespace stdfs = std::filesystem;

namespace {

/// An exclusive lock on the cache, held for the life of the guard.
class CacheLock {
  public:
    explicit CacheLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644)) {
        if (fd_ < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd_);
            throw std::runtime_error("cannot lock " + path + ": " + std::strerror(error));
        }
    }
    ~CacheLock() { ::close(fd_); }
    CacheLock(const CacheLock&) = delete;
    CacheLock& operator=(const CacheLock&) = delete;

  private:
    int fd_;
};

/// SHA-256 of the inputs, by OpenSSL: the program files among them are tens
/// of megabytes, read and hashed in blocks.
class Fingerprint {
  public:
    Fingerprint() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
        if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1)
            throw std::runtime_error("tree cache: cannot start a digest");
    }
    void add(const std::string& text) {
        update(text.data(), text.size());
        endPart(text.size());
    }
    /// The tree at path by the names below it and their contents: a copy
    /// of it elsewhere (in a folder of its own process) counts the same.
    void addTree(const std::string& path, const std::string& name = ".") {
        add(name);
        if (stdfs::is_symlink(path)) {
            add("link:" + stdfs::read_symlink(path).string());
        } else if (stdfs::is_directory(path)) {
            std::vector<std::string> names;
            for (const stdfs::directory_entry& entry : stdfs::directory_iterator(path))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            for (const std::string& below : names)
                addTree(path + "/" + below, name + "/" + below);
        } else {
            addFile(path);
        }
    }
    std::string hex() const {
        const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> copy(EVP_MD_CTX_new(),
                                                                      EVP_MD_CTX_free);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (!copy || EVP_MD_CTX_copy_ex(copy.get(), context_.get()) != 1 ||
            EVP_DigestFinal_ex(copy.get(), digest, &size) != 1)
            throw std::runtime_error("tree cache: cannot end a digest");
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (unsigned int i = 0; i < size; ++i) {
            text += digits[digest[i] >> 4];
            text += digits[digest[i] & 0xf];
        }
        return text;
    }

  private:
    void update(const void* data, std::size_t size) {
        if (EVP_DigestUpdate(context_.get(), data, size) != 1)
            throw std::runtime_error("tree cache: cannot digest");
    }
    /// The length ends each part, so that ("ab", "c") and ("a", "bc") differ.
    void endPart(std::uint64_t size) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(size >> (8 * i));
        update(bytes, sizeof bytes);
    }
    void addFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("tree cache: cannot read " + path);
        std::vector<char> block(64 * 1024);
        std::uint64_t total = 0;
        while (in.read(block.data(), static_cast<std::streamsize>(block.size())) ||
               in.gcount() > 0) {
            update(block.data(), static_cast<std::size_t>(in.gcount()));
            total += static_cast<std::uint64_t>(in.gcount());
        }
        if (in.bad()) throw std::runtime_error("tree cache: cannot read " + path);
        endPart(total);
    }

    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
};

bool statOf(const char* path, struct stat& status) { return ::stat(path, &status) == 0; }

/// Whether this program holds the library as it is now: linked after the
/// library was last written.
bool linkedWithCurrentLibrary(const struct stat& library) {
    struct stat program;
    if (!statOf("/proc/self/exe", program)) return false;
    return program.st_mtim.tv_sec > library.st_mtim.tv_sec ||
           (program.st_mtim.tv_sec == library.st_mtim.tv_sec &&
            program.st_mtim.tv_nsec >= library.st_mtim.tv_nsec);
}

void copyTree(const std::string& from, const std::string& to) {
    stdfs::copy(from, to, stdfs::copy_options::recursive | stdfs::copy_options::copy_symlinks);
}

/// Removes the entries of `name` made from other inputs, and a half-made one.
void removeOldEntries(const std::string& cache, const std::string& name) {
    for (const stdfs::directory_entry& entry : stdfs::directory_iterator(cache)) {
        const std::string file = entry.path().filename().string();
        if (file.compare(0, name.size() + 1, name + ".") == 0) stdfs::remove_all(entry.path());
    }
}

}  // namespace

void makeCachedTree(const std::string& name, const std::vector<std::string>& sources,
                    const std::function<void(const std::string& folder)>& make,
                    const std::string& target) {
    struct stat library;
    if (!statOf(DECKWRIGHT_SANDBOX_LIBRARY, library) || !linkedWithCurrentLibrary(library)) {
        make(target);
        return;
    }
    Fingerprint inputs;
    inputs.add(std::to_string(library.st_size) + " " + std::to_string(library.st_mtim.tv_sec) +
               "." + std::to_string(library.st_mtim.tv_nsec));
    for (const std::string& source : sources) inputs.addTree(source);

    const std::string cache = std::string(DECKWRIGHT_BUILD_TREE) + "/test-cache";
    stdfs::create_directories(cache);
    // One lock per name: a process that makes one entry (which may take a
    // while) holds up no process that asks for another.
    const CacheLock lock(cache + "/lock-" + name);
    const std::string entry = cache + "/" + name + "." + inputs.hex();
    if (!stdfs::is_directory(entry)) {
        removeOldEntries(cache, name);
        const std::string part = cache + "/" + name + ".making";
        try {
            make(part);
            stdfs::rename(part, entry);
        } catch (...) {
            std::error_code ignored;
            stdfs::remove_all(part, ignored);
            throw;
        }
    }
    copyTree(entry, target);
}

}  // namespace sandbox
