#include "tests/support/sandbox/TreeCache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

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

/// FNV-1a, 64 bits: enough to tell one set of inputs from another.
class Fingerprint {
  public:
    void add(const std::string& text) {
        for (const unsigned char c : text) hash_ = (hash_ ^ c) * 1099511628211ULL;
        // The length ends each part, so that ("ab", "c") and ("a", "bc") differ.
        const std::uint64_t size = text.size();
        for (int shift = 0; shift < 64; shift += 8)
            hash_ = (hash_ ^ ((size >> shift) & 0xff)) * 1099511628211ULL;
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
            std::ifstream in(path, std::ios::binary);
            if (!in) throw std::runtime_error("tree cache: cannot read " + path);
            add(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
    }
    std::string hex() const {
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (int shift = 60; shift >= 0; shift -= 4) text += digits[(hash_ >> shift) & 0xf];
        return text;
    }

  private:
    std::uint64_t hash_ = 14695981039346656037ULL;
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
