// Uploads and deletions of the server: a PUT body stored beside its target and put in place
// only when whole, and DELETE of files, both kept beneath their served folder.
#include "httpd/PutAndDelete.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "common/base/FileDescriptor.h"
#include "httpd/Connection.h"
#include "httpd/ServerContext.h"

namespace {

/// A name for the upload's temporary file beside the target: hidden, and
/// unlikely to meet another.
std::string temporaryUploadName(const std::string& leaf) {
    unsigned char random[8] = {};
    RAND_bytes(random, sizeof random);
    // Two hex digits for each byte and the terminator: 8 random bytes need 16 + 1 = 17 places.
    char suffix[2 * sizeof random + 1];
    for (std::size_t i = 0; i < sizeof random; ++i)
        std::snprintf(suffix + 2 * i, 3, "%02x", random[i]);
    // For "a.txt" this gives ".a.txt.upload-" and 16 hex digits. Cutting the leaf to 200 bytes
    // keeps the name at 1 + 200 + 8 + 16 = 225 bytes at most, under the usual limit of 255 for a
    // file name.
    return "." + leaf.substr(0, 200) + ".upload-" + suffix;
}

/// Moves the request body into the temporary file and puts it in place of
/// the target when the whole body has come.
class UploadProducer : public ResponseProducer {
  public:
    // The producer takes over both descriptors, folder and fd, so the caller must not close them
    // afterwards.
    UploadProducer(int folder, std::string leaf, std::string temporary, int fd, mode_t mode,
                   int status, std::uint64_t length)
        : folder_(folder),
          leaf_(std::move(leaf)),
          temporary_(std::move(temporary)),
          file_(fd),
          mode_(mode),
          status_(status),
          remaining_(length) {}
    ~UploadProducer() override {
        // An open file_ means that the temporary file has not been renamed yet. So an upload that
        // fails or is cut off before the rename removes it here, whichever way it ended.
        if (file_.get() >= 0) ::unlinkat(folder_.get(), temporary_.c_str(), 0);
    }

    Step produce(Connection& connection) override {
        // Writes what has arrived so far. A short write is no error, as only the n bytes written
        // are consumed: with 10000 bytes remaining and 4096 buffered, one full write leaves 5904
        // and an empty buffer, and the method answers kWait.
        while (remaining_ > 0 && connection.bodyAvailable() > 0) {
            const ssize_t n = ::write(file_.get(), connection.body(), connection.bodyAvailable());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return fail(connection, "write");
            connection.consumeBody(static_cast<std::size_t>(n));
            remaining_ -= static_cast<std::uint64_t>(n);
        }
        if (remaining_ > 0) return kWait;
        // The mode and the data must be settled before the rename, or the target's name could show
        // a file with the wrong bits or, after a crash, without its content. The explicit fchmod
        // also undoes what the umask took from the mode at openat.
        if (::fchmod(file_.get(), mode_) != 0 || ::fsync(file_.get()) != 0)
            return fail(connection, "fsync");
        // Both names are in the same folder, so the rename swaps the file in one step: a reader
        // opens either the old file or the whole new one.
        if (::renameat(folder_.get(), temporary_.c_str(), folder_.get(), leaf_.c_str()) != 0)
            return fail(connection, "rename");
        file_.reset();  // in place: nothing to remove any more
        // Raised only after the rename; raised earlier, a worker's cache could forget the old file
        // and learn it again.
        ++connection.ctx()->generation;
        char head[128];
        const int n =
            std::snprintf(head, sizeof head, "HTTP/1.1 %d %s\r\nContent-Length: 0\r\n\r\n", status_,
                          status_ == 201 ? "Created" : "OK");
        connection.output().append(head, static_cast<std::size_t>(n));
        connection.setStatus(status_);
        return kDone;
    }

  private:
    // Must be called straight after the failing call, as it reads errno. It returns kDone, since
    // the 500 is a complete answer; the destructor then removes the temporary file.
    Step fail(Connection& connection, const char* what) {
        dwhttpd_report(connection.ctx(), kReportLog, &connection, "put: %s(%s): %s", what,
                       leaf_.c_str(), std::strerror(errno));
        connection.sendStatus(500, "PUT Error", "", true);
        return kDone;
    }

    FileDescriptor folder_;
    const std::string leaf_;
    const std::string temporary_;
    FileDescriptor file_;
    const mode_t mode_;
    const int status_;
    std::uint64_t remaining_;
};

/// The folder that holds the connection's file path, opened beneath its
/// served folder; on failure the status answer is sent and -1 returned.
int openTargetFolder(Connection& connection, bool make, std::string* leaf, const char* failure) {
    const int folder =
        connection.ctx()->servedFolders.openParent(connection.filePath(), make, leaf);
    if (folder >= 0) return folder;
    // EXDEV stands for a path that leaves its folder or has a "." or ".." part; ELOOP comes from
    // links that may not be followed.
    if (errno == EXDEV || errno == ELOOP)
        connection.sendStatus(403, "Forbidden");
    else if (errno == ENOENT || errno == ENOTDIR)
        connection.sendStatus(404, "Not Found");
    else
        connection.sendStatus(500, failure);
    return -1;
}

}  // namespace

// The refusals come before acceptBody(), and the target itself is not touched here: only the
// UploadProducer replaces it.
void servePut(Connection& connection) {
    const HttpRequest& request = connection.request();
    if (request.header("Range")) {
        connection.sendStatus(501, "PUT Range Not Implemented", "", true);
        return;
    }
    const bool folderOnly = !connection.filePath().empty() && connection.filePath().back() == '/';
    if (!folderOnly && !request.hasContentLength) {
        connection.sendStatus(411, "Length Required", "", true);
        return;
    }
    std::string leaf;
    // Missing folders are made at this point and stay, even when a later step refuses the upload.
    FileDescriptor folder(openTargetFolder(connection, true, &leaf, "PUT Directory Error"));
    if (folder.get() < 0) return;
    if (folderOnly) {
        connection.sendStatus(200, "OK");
        return;
    }
    struct stat st;
    // Looks at a symbolic link itself, not at what it points to, because the rename will replace
    // the link. Such a target counts as existing (200) but gets mode 0644, as it is no regular
    // file.
    const bool existed = ::fstatat(folder.get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed && S_ISDIR(st.st_mode)) {
        connection.sendStatus(409, "Conflict");
        return;
    }
    const std::string temporary = temporaryUploadName(leaf);
    // O_EXCL makes the open fail if the name is already taken, so that no other file or link is
    // ever written through.
    const int fd = ::openat(folder.get(), temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        dwhttpd_report(connection.ctx(), kReportLog, &connection, "put: open(%s): %s",
                       temporary.c_str(), std::strerror(errno));
        connection.sendStatus(500, "PUT Error", "", true);
        return;
    }
    // A replaced file keeps its permission bits, as one written over would.
    connection.acceptBody();
    // A file with mode 0100755 gives 0755; set-user-ID and similar bits are not carried over.
    const mode_t mode = existed && S_ISREG(st.st_mode) ? (st.st_mode & 0777) : 0644;
    connection.setProducer(std::unique_ptr<ResponseProducer>(
                               new UploadProducer(folder.release(), leaf, temporary, fd, mode,
                                                  existed ? 200 : 201, request.contentLength)),
                           true);
}

void serveDelete(Connection& connection) {
    std::string leaf;
    FileDescriptor folder(openTargetFolder(connection, false, &leaf, "DELETE Error"));
    if (folder.get() < 0) return;
    struct stat st;
    // A path that ends in "/" leaves an empty leaf and is answered 404 without a look at the
    // folder.
    if (leaf.empty() || ::fstatat(folder.get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        connection.sendStatus(404, "Not Found");
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        connection.sendStatus(403, "Forbidden");
        return;
    }
    // Without AT_REMOVEDIR the call refuses folders, so one that took the file's place since the
    // fstatat stays.
    if (::unlinkat(folder.get(), leaf.c_str(), 0) != 0) {
        dwhttpd_report(connection.ctx(), kReportLog, &connection, "delete: unlink(%s): %s",
                       leaf.c_str(), std::strerror(errno));
        connection.sendStatus(500, "DELETE Error");
        return;
    }
    ++connection.ctx()->generation;
    connection.sendStatus(200, "OK");
}
