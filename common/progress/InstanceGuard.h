#pragma once

#include <string>

#include "common/base/FileDescriptor.h"

/// The mark of the running installer instance that no cleaner of /tmp can
/// remove: an abstract Unix socket, bound by the holder of byte 0 of the
/// lock file for as long as it holds that byte. The kernel frees the name
/// when its socket is closed (also when the holder dies), and a second
/// process cannot bind it meanwhile.
///
/// The name is made from the lock file's folder (its device and inode, so
/// that private folders of tests and private /tmp mounts never share it)
/// and the lock file's name; it does not depend on the lock file itself,
/// which a cleaner may have replaced.
///
/// Abstract names have no permissions: any local user could bind the name
/// first. So a name held by another process counts only when the kernel's
/// credentials of its listening socket (SO_PEERCRED) show root; a name bound
/// by anyone else (or bound and never listened on) is ignored with a
/// warning, and the run goes on with its byte lock alone.
class InstanceGuard {
  public:
    /// An empty guard: holds no name.
    InstanceGuard() = default;

    /// Binds the name of the lock file at lock_path. False when another
    /// process running as root holds it (then the guard stays empty); true,
    /// with the guard empty and a warning logged, when a process of another
    /// user holds it. Any other failure throws
    /// error::system(REPEAT_MAY_HELP) "err_lock_failed" with the path.
    bool bind(const std::string& lock_path);

    /// Blocks until the process that holds the name of lock_path lets it go
    /// (returns at once when nobody listens on it, or, with a warning, when
    /// the listener is not root). Failures as bind().
    static void waitForHolder(const std::string& lock_path);

    /// Lets the name go.
    void release() { socket_.reset(); }
    bool held() const { return socket_.get() >= 0; }

  private:
    FileDescriptor socket_;
};
