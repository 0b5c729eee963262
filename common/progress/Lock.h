#pragma once

#include <string>

class error;

/// One byte lock of the installer's lock file, /tmp/zdm-installer.lock.
///
/// Every byte of the file is an independent exclusive POSIX record lock named
/// by its offset: byte 0 marks the running installer instance, byte 2 guards
/// the shared-memory progress block, byte 1 is valid but unused. Other
/// installer processes and the panel look at the same file, so its path is
/// fixed.
///
/// Record locks belong to the process: they go away when it ends, are not
/// inherited across fork, and a test made by the holder itself reports the
/// byte free. Inside one process the locks of one byte are counted, so the
/// byte stays locked until the last `Lock` on it is gone.
///
/// The lock file lives in a world-writable folder: what is at the path is
/// used only when it is a file an installer made (a regular file of root's,
/// mode 0600, one link); any other entry is never changed but replaced in
/// one step by a file made afresh, and a warning names the entry's owner
/// (see openLockFileEntry). An entry of root's own that is no regular file
/// is refused with "err_lock_file".
///
/// A cleaner of /tmp may remove the file while it is held, and the next
/// installer would then lock a new file at the same path. So a byte counts as
/// taken only when, after the grant, the path still names the file it was
/// taken on; when it does not (and also before a take or a test), the process
/// opens the file now at the path and takes its held bytes again there. If
/// another process took one of them meanwhile, the take fails with
/// "err_lock_locked".
///
/// That check comes only at the next take or test, so beside byte 0 the
/// holder also binds an abstract socket name (InstanceGuard), which no
/// removal of the file touches: while one process running as root holds it,
/// a take of byte 0 by another, on whatever file, fails with
/// "err_lock_locked" (or, with `wait`, waits for the holder to let go). A
/// holder of the name that is not root is ignored with a warning: any user
/// may bind an abstract name. Tests of the bytes (the status
/// query, the stop) still look at the byte locks.
///
/// Threads: the process's table of held bytes is guarded by a mutex, which a
/// waiting take keeps while it waits; this serialises takes, releases and
/// tests, but does not keep two threads of one process apart on one byte.
class Lock {
  public:
    /// The lock file every installer process and the panel share.
    static const char* const kDefaultPath;

    /// Takes the lock of byte `number` (0, 1 or 2), opening the lock file on
    /// first need. With `wait` it blocks until the byte is free; without, a
    /// byte held by another process throws error::system(REPEAT_MAY_HELP, STATE_STABLE,
    /// SUPPORT_NONE) "err_lock_locked". Throws error::system() "err_lock_file" when the lock file
    /// cannot be opened or is not to be trusted, error::system(REPEAT_MAY_HELP) "err_lock_failed"
    /// on another failure of the lock request and error::internal() "err_bad_semnum" for a number
    /// of 3 or more.
    Lock(unsigned long number, bool wait);

    /// Releases the byte when this was its last `Lock` in the process, and
    /// closes the lock file when the process holds no byte any more. Never
    /// throws: a failure is logged as an error (the byte then stays held
    /// until the lock file is closed or the process ends).
    ~Lock();

    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    /// 0 when no other process holds byte `number`, else the process id of
    /// one that does. Opens the lock file when it is not open and leaves it
    /// open. Throws "err_bad_semnum" (without opening anything) for a number
    /// of 3 or more, "err_lock_file" as above and error::system(REPEAT_MAY_HELP)
    /// "err_lock_test" when the system cannot answer.
    static int test(unsigned long number);

    /// Whether e is the refusal of the lock file itself ("err_lock_file"):
    /// nothing could be opened at the path, so nothing was tested or taken.
    static bool refusedFile(const error& e);

    /// For tests only: use `path` instead of kDefaultPath from the next
    /// opening on. Closes a lock file that only test() left open; call it
    /// while the process holds no lock. The installer never changes the path.
    static void setPathForTests(const std::string& path);

  private:
    unsigned long number_;
};
