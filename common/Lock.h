#pragma once

#include <string>

/// One held byte-range lock of the single-instance lock file.
///
/// Each byte of the lock file is an independent exclusive lock named by its
/// number: 0 the running instance, 2 the shared progress block (1 is valid and
/// unused). The locks are POSIX record locks: they belong to the process (a
/// second Lock on a byte the process holds succeeds), vanish when it ends and
/// are not inherited by children.
///
/// The lock file is opened on first need and closed when the last Lock of the
/// process is released. The counters are not guarded: threads must not make
/// or release Lock objects at the same moment (the progress block serialises
/// its own attachments).
///
/// NOTE: a minimal version kept for the progress block; the complete class of
/// the host services replaces it when the two are merged.
class Lock {
  public:
    /// Takes the lock of byte `number`. With wait it blocks until granted;
    /// without, a lock held elsewhere throws error (4, 2, 1, 1)
    /// "err_lock_locked". A number of 3 or more throws the internal
    /// "err_bad_semnum" error (3, 1, 1, 3); an unusable lock file throws
    /// "err_lock_file" (4, 1, 1, 2); other failures "err_lock_failed".
    Lock(unsigned long number, bool wait);
    /// Releases the byte; closes the file when no lock is held any more.
    /// Failures are logged, never thrown.
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    /// 0 when byte `number` is free (or held by this process), else the
    /// process id of a holder. Throws "err_bad_semnum" or "err_lock_test".
    static int test(unsigned long number);

    /// The lock file, "/tmp/zdm-installer.lock" unless a test moved it. Only
    /// while no lock is held.
    static const std::string& filePath();
    static void setFilePath(const std::string& path);

  private:
    unsigned long number_;
};
