#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

/// Replaces a file as a whole or not at all.
///
/// The new content goes to a temporary file in the target's folder (so the
/// final step stays on one file system). Where the file system offers
/// unnamed temporary files (O_TMPFILE) it has no name until commit(): a
/// process killed while it writes leaves nothing behind. Elsewhere it is a
/// short hidden name beside the target (".<start of the target's
/// name>.XXXXXX"), so that targets with names near the system's limit work
/// too. The temporary file is private (0600) while it is written.
///
/// commit() sets the final mode (and owner), flushes the content to disk
/// (fsync) and only then puts it in place: a new target is linked in
/// directly; an existing one is replaced by a rename, the unnamed file first
/// getting a short name beside the target for the two system calls in
/// between. The folder is flushed afterwards so that the new name lasts too.
/// Until commit() the old target is untouched, and a writer destroyed without
/// commit() removes its temporary file.
///
/// Failures throw error::system(REPEAT_MAY_HELP) with the text of "err_filewrite1"
/// (cannot create) or "err_filewrite2" (cannot write, flush or put in place),
/// naming the target and the system's reason.
class AtomicFile {
  public:
    /// What commit() does with the permissions of a target that exists.
    enum class Existing {
        /// An existing regular target keeps its mode and owner; `mode` is
        /// for a new target only.
        keep,
        /// The target gets `mode` (and the writer's owner) either way.
        replace,
    };

    /// Creates the temporary file for target. mode is what a new target gets
    /// on commit (and, with Existing::replace, an existing one too).
    explicit AtomicFile(const std::string& target, mode_t mode = 0644,
                        Existing existing = Existing::keep);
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
    static void replace(const std::string& target, const std::string& content, mode_t mode = 0644,
                        Existing existing = Existing::keep);

  private:
    [[noreturn]] void fail(const char* key, int error_number) const;
    void openTemporary();
    void setPermissions();
    void putInPlace();
    void linkAsTarget();
    void renameOverTarget(const std::string& from);
    void discard();

    std::string target_;
    std::string name_;       ///< the target's name inside its folder
    std::string temporary_;  ///< the temporary file's name; empty while it has none
    mode_t mode_;
    Existing existing_;
    int folder_;  ///< the target's folder, open for the *at() calls
    int fd_;
};
