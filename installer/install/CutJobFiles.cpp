// The one home of the failure flag and the job record beside it: their paths below a root,
// and their reading, writing and removal with the trust checks of the record.
#include "installer/install/CutJobFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/AtomicFile.h"
#include "common/base/Log.h"
#include "common/system/fileops.h"

namespace {

/// A record is a few short lines; anything longer is no record.
const std::size_t kMaxRecord = 65536;

/// The whole file, when it is a regular file that only root (or the
/// effective user) can have written; otherwise false with why.
bool readOwnFile(const std::string& path, std::string& text, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool trusted = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                   (info.st_uid == 0 || info.st_uid == ::geteuid()) &&
                   (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (!trusted) why = "it is not a regular file that only root can write";
    char buffer[4096];
    for (ssize_t got; trusted && (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            trusted = false;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > kMaxRecord) {
            why = "it is too long";
            trusted = false;
        }
    }
    ::close(fd);
    return trusted;
}

/// Whether anything (a link included) is at path.
bool present(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

const char* const CutJobFiles::kFlag = "/var/quindarel/deckwright-installation-failure.flag";
const char* const CutJobFiles::kRecordName = "deckwright-installation-job";

CutJobFiles::CutJobFiles(const std::string& root, const std::string& flag)
    : flag_(root + (flag.empty() ? kFlag : flag)), record_(fileops::dirname(flag_) + "/" + kRecordName) {}

bool CutJobFiles::flagged() const { return fileops::exists(flag_); }

CutJobFiles::Found CutJobFiles::find() const {
    Found found;
    if (!flagged()) return found;
    found.state = Found::FLAG_ONLY;
    if (!present(record_)) return found;
    found.state = Found::DAMAGED;
    std::string text;
    if (!readOwnFile(record_, text, found.why)) {
        Log(Log::WARNING) << "The record of the last installation's job in " << record_
                          << " is not read: " << found.why;
        return found;
    }
    found.text = text;
    found.textRead = true;
    found.job = JobRecord::parse(text);
    if (found.job.empty()) {
        found.why = text.empty() ? "it is empty" : "it is not a record of a job";
        Log(Log::WARNING) << "The record of the last installation's job in " << record_
                          << " is no record: " << found.why;
        return found;
    }
    found.state = Found::READ;
    return found;
}

CutJobFiles::Found CutJobFiles::find(bool cutShown) const { return judged(find(), cutShown); }

CutJobFiles::Found CutJobFiles::judged(Found found, bool cutShown) {
    if (!cutShown || found.state == Found::READ || found.state == Found::DAMAGED) return found;
    found.why = found.state == Found::FLAG_ONLY
                    ? "only the failure flag is there"
                    : "neither it nor the failure flag is there";
    found.state = Found::DAMAGED;
    Log(Log::WARNING) << "The package database shows a run cut in its package step, and "
                      << found.why << " to tell its job";
    return found;
}

bool CutJobFiles::flagRaisedAt(std::time_t& when) const {
    struct stat flag {};
    if (::stat(flag_.c_str(), &flag) != 0) return false;
    when = flag.st_mtime;
    return true;
}

bool CutJobFiles::raiseFlag() const {
    if (flagged()) return false;
    // On a new system the product's folder may not exist yet: without the
    // flag a run cut during the package step would not be noticed.
    fileops::create_directory(fileops::dirname(flag_));
    fileops::create_empty_file(flag_);
    return true;
}

void CutJobFiles::write(const JobRecord& job) const {
    fileops::create_directory(fileops::dirname(record_));
    AtomicFile::replace(record_, job.text(), 0600, AtomicFile::Existing::replace);
}

void CutJobFiles::restore(const Found& found) const {
    if (found.state == Found::READ || found.state == Found::DAMAGED)
        AtomicFile::replace(record_, found.textRead ? found.text : std::string(), 0600,
                            AtomicFile::Existing::replace);
    else
        fileops::remove(record_);
}

void CutJobFiles::remove() const {
    fileops::remove(record_);
    fileops::remove(flag_);
}

bool CutJobFiles::removeStrayRecord() const {
    if (flagged() || !present(record_)) return false;
    Log(Log::INFO) << "The record of an earlier run's job in " << record_
                   << " has no failure flag beside it: it is removed";
    fileops::remove(record_);
    return true;
}
