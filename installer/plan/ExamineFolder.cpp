// The folder only root can write that examination scripts and launchers are copied into and
// run from.
#include "installer/plan/ExamineFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/FileDescriptor.h"
#include "common/base/error.h"
#include "common/system/fileops.h"

namespace {

// Callers set errno to 0 before a refusal that no failed system call explains. The reason in
// brackets is then left out instead of naming an older, unrelated failure.
error folderError(const std::string& path, const char* what) {
    error e = error::system();
    e << "Examination folder " << path << ": " << what;
    if (errno) e << " (" << std::strerror(errno) << ")";
    return e;
}

// write() may take fewer bytes than asked, so the loop moves on by what was written until nothing
// is left. A result of 0 counts as failure, since repeating it might never end.
bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

}  // namespace

ExamineFolder::ExamineFolder(const std::string& path) : path_(path) {
    errno = 0;
    // A folder that already exists is no failure: it goes through the same checks below as a new
    // one.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw folderError(path, "cannot be created");
    // The owner and mode checks work on this descriptor, not on the path, so they concern the very
    // folder that was opened even if the path is changed meanwhile.
    FileDescriptor dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0) throw folderError(path, "is no folder of its own (a link or a file)");
    struct stat st {};
    if (::fstat(dir.get(), &st) != 0) throw folderError(path, "cannot be examined");
    // mkdir may have left EEXIST here, which would add a misleading "File exists" to the refusal
    // below.
    errno = 0;
    if (st.st_uid != ::geteuid()) throw folderError(path, "belongs to another user");
    // The mask includes the setuid, setgid and sticky bits, so 0755 and 01700 are both reset to
    // 0700.
    if ((st.st_mode & 07777) != 0700 && ::fchmod(dir.get(), 0700) != 0)
        throw folderError(path, "cannot be closed to other users");
}

std::string ExamineFolder::copyIn(const std::string& source, const std::string& slot) const {
    // The slot keeps sources of the same base name apart: slots "1" and "2" with a/check.sh and
    // b/check.sh give 1-check.sh and 2-check.sh.
    const std::string target = path_ + "/" + slot + "-" + fileops::basename(source);
    errno = 0;
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) throw folderError(source, "cannot be read");
    // The old entry has to go first because O_EXCL below refuses an existing name. Unlinking
    // removes a link itself, not its target.
    if (::unlink(target.c_str()) != 0 && errno != ENOENT)
        throw folderError(target, "cannot be replaced");
    FileDescriptor out(
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700));
    if (out.get() < 0) throw folderError(target, "cannot be written");
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw folderError(source, "cannot be read");
        if (got == 0) break;
        if (!writeAll(out.get(), buffer, got)) throw folderError(target, "cannot be written");
    }
    // The umask may have taken bits from the mode given to open(), so it is set again here. fsync
    // brings out write errors that write() itself did not report.
    if (::fchmod(out.get(), 0700) != 0 || ::fsync(out.get()) != 0)
        throw folderError(target, "cannot be written");
    return target;
}
