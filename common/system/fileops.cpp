// The program's file-system operations, whose failures are errors naming the path.
#include "common/system/fileops.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "common/base/AtomicFile.h"
#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"

namespace bfs = boost::filesystem;

namespace fileops {

namespace {

// compare() clamps the count to the length of path, so a text shorter than the prefix, the empty
// one included, simply compares unequal and nothing throws.
bool isUrl(const std::string& path) {
    return path.compare(0, 7, "http://") == 0 || path.compare(0, 6, "ftp://") == 0;
}

/// error::system() with the text of key filled with the arguments in order.
template <class... Args>
error fileError(const char* key, const Args&... args) {
    // Callers pass std::strerror(errno) as an argument, so the reason is settled before anything
    // in here can change errno.
    error e = error::system();
    e << format_message(key, args...);
    return e;
}

}  // namespace

// The answer comes from a status query with an error code instead of exceptions. A missing path
// gives false whether the library reports it through ec or as a status of "not found", and so does
// one that cannot be queried, for example behind a directory without search permission.
bool exists(const std::string& path) {
    if (isUrl(path)) {
        Log(Log::DEBUG) << "fileops::exists: " << path << " - no (not local)";
        return false;
    }
    boost::system::error_code ec;
    const bfs::file_status status = bfs::status(path, ec);
    if (ec) {
        Log(Log::DEBUG) << "fileops::exists: " << path << " -  " << ec.message();
        return false;
    }
    const bool found = bfs::exists(status);
    Log(Log::DEBUG) << "fileops::exists: " << path << (found ? " - yes" : " - no");
    return found;
}

bool is_file(const std::string& path) {
    boost::system::error_code ec;
    const bfs::file_status status = bfs::status(path, ec);
    if (ec) {
        Log(Log::DEBUG) << "fileops::is_file: " << path << ": " << ec.message();
        return false;
    }
    // The existence test is needed beside the directory test: a status of "not found" is not a
    // directory either and would otherwise count as a file.
    return bfs::exists(status) && !bfs::is_directory(status);
}

bool is_directory(const std::string& path) {
    boost::system::error_code ec;
    const bfs::file_status status = bfs::status(path, ec);
    if (ec) {
        Log(Log::DEBUG) << "fileops::is_directory: " << path << ": " << ec.message();
        return false;
    }
    return bfs::is_directory(status);
}

void remove(const std::string& path) {
    Log(Log::DEBUG) << "fileops::remove(" << path << ")";
    // The link itself counts, so that a dangling link is removed too.
    if (!bfs::exists(bfs::symlink_status(path))) return;
    boost::system::error_code ec;
    // A path that vanishes between the check above and this call is no error either: bfs::remove()
    // then returns false and leaves ec clear.
    bfs::remove(path, ec);
    if (ec) throw fileError("err_rmfile2", path, ec.message());
}

void rename(const std::string& from, const std::string& to) {
    Log(Log::DEBUG) << "fileops::rename(" << from << ", " << to << ")";
    bfs::rename(from, to);
}

// The checks by path come first because they give the more precise messages. What is finally
// copied is decided by fstat() on the open descriptor, so a path exchanged after those checks is
// still tested for being a regular file.
void copy_file(const std::string& from, const std::string& to) {
    Log(Log::DEBUG) << "fileops::copy_file(" << from << ", " << to << ")";
    if (!exists(from)) throw fileError("err_copy1", from);
    if (is_directory(from)) throw fileError("err_copy2", from, to);
    // The copy replaces a file at to by renaming; a directory cannot be replaced.
    if (is_directory(to)) throw fileError("err_copy3", from, to);

    // O_NONBLOCK: a FIFO or a device planted at from must not hold the open
    // until a writer comes; only a regular file is copied.
    FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat st;
    if (source.get() < 0 || ::fstat(source.get(), &st) != 0) {
        throw fileError("err_fileread1", from, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) throw fileError("err_fileread1", from, "not a regular file");
    // The mask takes away group and other write and also the set-user-ID, set-group-ID and sticky
    // bits: 0664 becomes 0644, and 04777 becomes 0755.
    AtomicFile target(to, st.st_mode & 0755, AtomicFile::Existing::replace);
    std::vector<char> buffer(65536);
    for (;;) {
        // A read may return fewer bytes than the buffer holds, so only 0 means the end of the file
        // and exactly n bytes are passed on. A read interrupted by a signal is repeated.
        const ssize_t n = ::read(source.get(), buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw fileError("err_fileread2", from, std::strerror(errno));
        }
        target.write(buffer.data(), static_cast<std::size_t>(n));
    }
    // Reached only after the whole source was read. An exception from the loop leaves before this
    // call, so a partial copy does not take the place of the old file.
    target.commit();
}

namespace {

// Takes the error number as a parameter because logging may change errno. For path "/a/b/c" and
// level "/a/b" with ENOTDIR the reason reads "/a/b: Not a directory"; when the level is the path
// itself, only the reason is given.
[[noreturn]] void mkdirFailed(const std::string& path, const std::string& level, int error_number) {
    const char* reason = std::strerror(error_number);
    Log(Log::WARNING) << "Can't create directory " << path << ": error in create " << level << ": "
                      << reason;
    // The level that failed is named in the error too when it is not the path itself.
    throw fileError("err_mkdir", path, level == path ? std::string(reason) : level + ": " + reason);
}

}  // namespace

bool create_directory(const std::string& path) {
    Log(Log::DEBUG) << "fileops::create_directory(" << path << ")";
    // For an empty path the loop below would not run once and the function would report success,
    // so this case is refused first.
    if (path.empty()) mkdirFailed(path, path, ENOENT);
    if (exists(path)) {
        if (is_directory(path)) return false;
        mkdirFailed(path, path, ENOTDIR);
    }
    // Each end that stands at a "/" or at the end of the path closes one level: "/a/b" gives "/a"
    // and then "/a/b". Starting at 1 keeps the leading "/" of an absolute path from yielding an
    // empty level. Doubled or trailing slashes, as in "a//b", give "a/", which stat() finds as the
    // directory just handled.
    for (std::size_t end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/') continue;
        const std::string level = path.substr(0, end);
        struct stat st;
        // stat() follows links, so a link to a directory serves as a level, while any other
        // existing file ends the call with ENOTDIR.
        if (::stat(level.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            mkdirFailed(path, level, ENOTDIR);
        }
        if (::mkdir(level.c_str(), 0755) == 0) continue;
        // Saved because the stat() below may overwrite errno, and mkdirFailed() has to report why
        // mkdir() failed.
        const int saved = errno;
        // Made by someone else in the meantime: as good as made here.
        if (saved == EEXIST && ::stat(level.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        mkdirFailed(path, level, saved);
    }
    return true;
}

void create_empty_file(const std::string& path) {
    // The mode applies only when open() creates the file; an existing one is emptied but keeps its
    // permission bits.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        error e = error::system(error::REPEAT_MAY_HELP);
        e << format_message("err_filewrite1", path, std::strerror(errno));
        throw e;
    }
}

std::string native_path(const std::string& path) { return path; }

std::string dirname(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return path.substr(0, slash);
}

std::string basename(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path made of separators only ends up empty: "/" with separator '/' becomes "".
void strip_trailing_separators(std::string& path, char separator) {
    while (!path.empty() && path.back() == separator) path.pop_back();
}

void add_trailing_separator(std::string& path, char separator) {
    if (path.empty() || path.back() != separator) path += separator;
}

}  // namespace fileops

namespace {

// Falls back to "/root" or "/" when the entry is missing, when the query fails, and also when the
// entry names an empty directory. The result is therefore never empty, which get_home_dir() relies
// on.
std::string lookUpHomeDir() {
    const uid_t uid = ::geteuid();
    Log(Log::DEBUG) << "DEBUG: get_home_dir: myUID=" << uid;
    // sysconf() returns -1 when the system states no limit; 16384 is then the starting size. The
    // value is only a hint in either case, hence the loop below.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    int rc;
    // getpwuid_r() returns its error number instead of setting errno. ERANGE means that the entry
    // did not fit, so the buffer doubles, for example from 1024 to 2048 bytes, until it does. A
    // result of 0 with found still null means that the user has no entry.
    while ((rc = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (found && found->pw_dir && *found->pw_dir) {
        Log(Log::DEBUG) << "DEBUG: get_home_dir: passwdLine not NULL, get value " << found->pw_dir;
        // pw_dir points into buffer, which goes with this function; the conversion to std::string
        // copies the text in time.
        return found->pw_dir;
    }
    if (rc != 0)
        Log(Log::DEBUG) << "DEBUG: get_home_dir: Can't get getpwuid: " << std::strerror(rc);
    const std::string fallback = fileops::exists("/root") ? "/root" : "/";
    Log(Log::DEBUG) << "DEBUG: get_home_dir: passwdLine is NULL, return " << fallback;
    return fallback;
}

}  // namespace

std::string get_home_dir() {
    static std::mutex mutex;
    static std::string home;
    std::lock_guard<std::mutex> lock(mutex);
    // An empty home means "not looked up yet". If the lookup throws, home stays empty and the next
    // call tries again. The mutex is held through the lookup and the copy made for the caller, so
    // threads arriving together cause one lookup.
    if (home.empty()) {
        home = lookUpHomeDir();
        Log(Log::DEBUG) << "DEBUG: get_home_dir: return " << home;
    }
    return home;
}
