// A worker's memory of the current second: small files read whole and folders without a
// password file, forgotten when the second or the server's generation changes.
#include "httpd/FileCache.h"

#include <unistd.h>

#include <cerrno>

#include "httpd/HttpRequest.h"

// The public methods call this first, so nothing learned in another second or generation is looked
// up. Any difference counts, even a clock set back. Pointers returned by find and store die with
// the entries, while a copy of the shared bytes pointer keeps its text alive.
void FileCache::age(std::time_t now, unsigned generation) {
    if (now == second_ && generation == generation_) return;
    files_.clear();
    unguarded_.clear();
    total_ = 0;
    second_ = now;
    generation_ = generation;
}

const FileCache::File* FileCache::find(const std::string& path, std::time_t now,
                                       unsigned generation) {
    age(now, generation);
    const auto found = files_.find(path);
    return found == files_.end() ? nullptr : &found->second;
}

const FileCache::File* FileCache::store(const std::string& path, int fd, const struct stat& st,
                                        std::time_t now, unsigned generation) {
    age(now, generation);
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    if (!S_ISREG(st.st_mode) || st.st_size < 0 || size > kMaxFile) return nullptr;
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        // Reading into a local string first leaves the cached files as they were on failure. pread
        // takes its own offset, so fd's position does not move, and a short read goes on at done.
        const ssize_t n = ::pread(fd, &bytes[done], size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return nullptr;  // shrank or failed under us
        done += static_cast<std::size_t>(n);
    }
    // Drops all files rather than single ones: with files of 64 KiB the 129th does it. The
    // unguarded folders stay.
    if (total_ + size > kMaxTotal) {
        files_.clear();
        total_ = 0;
    }
    total_ += size;
    File& file = files_[path];
    file.bytes = std::make_shared<const std::string>(std::move(bytes));
    file.st = st;
    file.lastModified = formatHttpDate(st.st_mtime);
    return &file;
}

bool FileCache::knownUnguarded(const std::string& folder, std::time_t now, unsigned generation) {
    age(now, generation);
    return unguarded_.count(folder) > 0;
}

void FileCache::rememberUnguarded(const std::string& folder, std::time_t now, unsigned generation) {
    age(now, generation);
    // Bounds what many folders in one second can take up; knownUnguarded then answers false for
    // those dropped.
    if (unguarded_.size() >= 4096) unguarded_.clear();
    unguarded_[folder] = true;
}
