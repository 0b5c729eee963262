#pragma once

#include <string>

/// File-system operations of the program. Failures are `error` with a
/// message key of the error set and the path; operations that only ask
/// (exists, is_file, is_directory) answer false for what they cannot tell.
namespace fileops {

/// Whether the local path exists (of any type; links followed). A path that
/// begins with "http://" or "ftp://" is not local and answers false. Logs the
/// question and the answer at debug level.
bool exists(const std::string& path);
/// Exists and is not a directory (a plain file, a device, a socket...).
bool is_file(const std::string& path);
/// Exists and is a directory (links followed).
bool is_directory(const std::string& path);

/// Removes a file, link or empty directory; a missing path is no error. A
/// failed removal throws error::system() "err_rmfile2" with the path and
/// the reason; a failed status query passes as boost's filesystem_error.
void remove(const std::string& path);
/// Renames from to to, replacing a file at to; failure passes as boost's
/// filesystem_error.
void rename(const std::string& from, const std::string& to);

/// Copies the content of the file from to to, replacing to as a whole: the
/// copy is written beside it, flushed and renamed over it, so a copy that
/// fails leaves the old to (or none) and never a truncated one. The copy gets
/// the permission bits of from without group and other write (also when it
/// replaces a file). Throws error::system(): "err_copy1" when from does not
/// exist, "err_copy2" when it is a directory, "err_copy3" when to is a
/// directory, "err_fileread1" when from cannot be opened or is not a regular
/// file (a FIFO or device is refused at once, never waited on),
/// "err_fileread2" when it cannot be read; and the "err_filewrite1" or
/// "err_filewrite2" error of AtomicFile when to cannot be written.
void copy_file(const std::string& from, const std::string& to);

/// Creates the directory and its missing parents, one level at a time, with
/// mode 0755. Returns false when the directory already existed, true when it
/// was made. When a level cannot be made (or is a plain file) it logs a
/// warning naming that level and throws error::system() "err_mkdir" with
/// the path, the level and the reason.
bool create_directory(const std::string& path);

/// Creates the file, or truncates it, to length 0 with mode 0600 for a new
/// file. Failure throws error::system(REPEAT_MAY_HELP) "err_filewrite1".
void create_empty_file(const std::string& path);

/// The path unchanged (paths are native already).
std::string native_path(const std::string& path);

/// The part before the last "/" ("a/b/" gives "a/b"); empty without a "/",
/// and also for "/x" and "/", whose only "/" comes first: callers join the
/// result with "/" again, and stored paths were made that way.
std::string dirname(const std::string& path);
inline std::string parent_dir(const std::string& path) { return dirname(path); }
/// The part after the last "/" ("dir/" gives ""); the whole path without one.
std::string basename(const std::string& path);
inline std::string file_name(const std::string& path) { return basename(path); }

/// Removes every trailing separator.
void strip_trailing_separators(std::string& path, char separator);
/// Appends the separator unless the path already ends with it ("" gives it alone).
void add_trailing_separator(std::string& path, char separator);

}  // namespace fileops

/// The home directory of the effective user from the user database; "/root"
/// when the user has no entry and /root exists, else "/". Looked up once per
/// process; later calls return the first answer.
std::string get_home_dir();
