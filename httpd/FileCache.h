#pragma once

#include <sys/stat.h>

#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>

/// What a worker learned of the file system in the current second: small
/// files read whole, and folders that hold no ".htpasswd". A static page
/// asked for again in the same second then costs no system call. Each
/// worker has its own (no locks); everything learned is forgotten when the
/// second ends, when the server's generation changes (an upload, a
/// deletion, an option changed), or when the cache is full.
///
/// A file is always found through the served folders first (so that a
/// path leaving them is never cached), and a file that changed is seen
/// within the second.
class FileCache {
  public:
    /// Files up to this size are kept.
    static const std::size_t kMaxFile = 64 * 1024;
    /// All files together up to this size.
    static const std::size_t kMaxTotal = 8 * 1024 * 1024;

    struct File {
        std::shared_ptr<const std::string> bytes;
        struct stat st;
        std::string lastModified;  ///< st_mtime as an HTTP date
    };

    /// The file at path when it was read in this second and generation.
    const File* find(const std::string& path, std::time_t now, unsigned generation);
    /// Reads the regular file fd (st its fstat) whole, from its start, and
    /// keeps it under path. Null when it is too large or cannot be read
    /// (then nothing is kept). fd's offset stays where it was.
    const File* store(const std::string& path, int fd, const struct stat& st, std::time_t now,
                      unsigned generation);

    /// Whether folder was seen without a ".htpasswd" in this second and
    /// generation.
    bool knownUnguarded(const std::string& folder, std::time_t now, unsigned generation);
    void rememberUnguarded(const std::string& folder, std::time_t now, unsigned generation);

  private:
    /// Forgets everything learned before this second and generation.
    void age(std::time_t now, unsigned generation);

    std::time_t second_ = 0;
    unsigned generation_ = 0;
    std::size_t total_ = 0;
    std::unordered_map<std::string, File> files_;
    std::unordered_map<std::string, bool> unguarded_;
};
