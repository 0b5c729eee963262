#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

/// Replaces a file as a whole or not at all.
///
/// The new content goes to a temporary file beside the target (same
/// directory, so the final rename stays on one file system); commit() flushes
/// it to disk, gives it its mode and renames it over the target. Until then
/// the old target is untouched, and a writer destroyed without commit()
/// removes its temporary file. Failures throw error (4, 2, 1, 2) with the text
/// of "err_filewrite1" (cannot create) or "err_filewrite2" (cannot write,
/// flush or rename), naming the target and the system's reason.
class AtomicFile {
  public:
    /// Creates the temporary file for target. mode is what the target gets
    /// on commit; the temporary file itself is private (0600) until then.
    explicit AtomicFile(const std::string& target, mode_t mode = 0644);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Appends bytes to the new content.
    void write(const char* data, std::size_t size);
    void write(const std::string& data) { write(data.data(), data.size()); }
    /// Makes the new content the target's. At most once.
    void commit();

    const std::string& target() const { return target_; }

    /// Writes content to target in one go: AtomicFile, write, commit.
    static void replace(const std::string& target, const std::string& content, mode_t mode = 0644);

  private:
    [[noreturn]] void fail(const char* key, int error_number) const;
    void discard();

    std::string target_;
    std::string temporary_;
    mode_t mode_;
    int fd_;
};
