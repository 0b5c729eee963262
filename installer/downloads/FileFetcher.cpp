// Turns a file of the package source into a local file: used in place from a local copy,
// downloaded from the mirror otherwise.
#include "installer/downloads/FileFetcher.h"

#include <unistd.h>

#include <boost/system/error_code.hpp>
#include <cerrno>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/progress/DownloadFileProgress.h"
#include "common/system/SourceUrl.h"
#include "common/system/fileops.h"
#include "common/text/Md5.h"
#include "installer/downloads/Downloader.h"
#include "installer/downloads/FileTarget.h"
#include "installer/downloads/MirrorPath.h"

namespace {

/// Removes the download's temporary file unless it was put in place.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& path) : path_(path) {}
    ~TemporaryFile() {
        if (path_.empty()) return;
        try {
            fileops::remove(path_);
        } catch (...) {
            // What can be said was said in the log; the first failure counts.
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    void release() { path_.clear(); }

  private:
    std::string path_;
};

/// Downloads into a file that is named `temporary` only once it is
/// complete: until then it has no name, so a run killed halfway leaves
/// nothing behind. Where the file system has no unnamed files it is written
/// under that name from the start, as the next download of the file
/// replaces it.
void downloadInto(Downloader& downloader, const std::string& temporary) {
    Downloader::makeFolderFor(temporary);
    std::unique_ptr<FileTarget> file = FileTarget::unnamedIn(fileops::dirname(temporary));
    if (!file) {
        downloader.downloadToFile(temporary);
        return;
    }
    downloader.download(*file);
    file->nameAs(temporary);
    if (!file->close()) throw error::system() << format_message("err_no_space2");
}

/// Removes what a run killed between naming its download and putting it in
/// place left under the temporary name (the link itself, never what it
/// points to).
void removeLeftTemporary(const std::string& temporary) {
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        Log(Log::INFO) << "FileFetcher: cannot remove " << temporary << ": "
                       << std::strerror(errno);
}

std::string withTrailingSlash(std::string path) {
    fileops::add_trailing_separator(path, '/');
    return path;
}

/// Characters that some file systems (and copies of the target folder on
/// them) do not take in a name.
std::string localName(std::string name) {
    for (char& c : name)
        if (std::string(":*?<>|").find(c) != std::string::npos) c = '_';
    return name;
}

/// Throws unless path is a regular file with the expected digest (when one
/// is given).
void checkFile(const std::string& path, const std::string& md5) {
    if (!fileops::is_file(path))
        throw error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE)
            << format_message("err_misfile", path);
    if (md5.empty()) return;
    const std::string actual = get_file_md5(path);
    if (actual != md5) {
        Log(Log::INFO) << "MD5 mismatch: " << actual;
        throw error::system() << format_message("err_mk5check", path, md5, actual);
    }
}

}  // namespace

FileFetcher::FileFetcher(const std::string& source, const std::string& target_dir,
                         const DownloadSettings& downloads)
    : downloads_(downloads),
      source_(source),
      target_dir_(withTrailingSlash(target_dir)),
      renderer_(DownloadProgressRenderer::create()) {
    mirrors_.push_back(getBaseDir(source));
    Log(Log::INFO) << "FileFetcher new object: target_dir=" << target_dir_
                   << ", main_source_url=" << mirrors_.front();
}

FileFetcher::FileFetcher(const FileFetcher& other)
    : mirrors_(other.mirrors_),
      downloads_(other.downloads_),
      source_(other.source_),
      target_dir_(other.target_dir_),
      offset_(other.offset_),
      user_(other.user_),
      password_(other.password_),
      renderer_(DownloadProgressRenderer::create()),
      single_attempt_(other.single_attempt_) {}

FileFetcher& FileFetcher::operator=(const FileFetcher& other) {
    mirrors_ = other.mirrors_;
    downloads_ = other.downloads_;
    source_ = other.source_;
    target_dir_ = other.target_dir_;
    offset_ = other.offset_;
    user_ = other.user_;
    password_ = other.password_;
    single_attempt_ = other.single_attempt_;
    return *this;
}

FileFetcher::~FileFetcher() = default;

void FileFetcher::setSubdirsOffset(const std::string& offset) {
    if (offset.empty()) return;
    checkMirrorPath(offset, target_dir_);
    offset_ = withTrailingSlash(offset);
    Log(Log::DEBUG) << "FileFetcher: current subdirs offset is " << offset_;
}

void FileFetcher::setCredentials(const std::string& user, const std::string& password) {
    register_secret(password);
    user_ = user;
    password_ = password;
}

std::string FileFetcher::getFile(const std::string& file, const std::string& md5,
                                 const std::string& local_name, std::uint64_t size) {
    Log(Log::INFO) << "FileFetcher: get file (" << offset_ << ")/" << file;
    const std::string relative = offset_ + file;
    if (isAbsolutePath(source_)) {
        // A local source: its own file, nothing is copied.
        checkMirrorPath(file, mirrors_.front());
        const std::string path = mirrors_.front() + relative;
        checkFile(path, md5);
        return path;
    }
    checkMirrorPath(file, target_dir_);
    if (!local_name.empty()) checkMirrorPath(local_name, target_dir_);
    const std::string path = target_dir_ + localName(local_name.empty() ? relative : local_name);
    checkInsideFolder(path, target_dir_);
    return download(relative, path, md5, size);
}

std::string FileFetcher::download(const std::string& relative, const std::string& path,
                                  const std::string& md5, std::uint64_t size) {
    const std::string temporary = path + ".tmp";
    checkInsideFolder(temporary, target_dir_);
    {
        DownloadFileProgress progress(renderer_, relative);
        if (!md5.empty()) {
            Log(Log::DEBUG) << "FileFetcher: calculate md5sum of " << path;
            if (get_file_md5(path) == md5) {
                removeLeftTemporary(temporary);
                progress.mark_completed();
                return path;
            }
        }
        std::unique_ptr<Downloader> downloader = Downloader::create(relative, downloads_);
        renderer_->attach_transfer(downloader->bytes(), downloader->retries());
        for (const std::string& mirror : mirrors_) downloader->addSource(mirror);
        if (!user_.empty()) {
            Log(Log::DEBUG) << "FileFetcher: set auth for downloader: user=" << user_;
            downloader->setCredentials(user_, password_);
        }
        Downloader::Limits limits = Downloader::Limits::forCatalogueSize(size);
        if (single_attempt_.count() > 0) {
            limits.max_time = single_attempt_;
            limits.single_attempt = true;
        }
        downloader->setLimits(limits);
        TemporaryFile download(temporary);
        downloadInto(*downloader, temporary);
        downloader.reset();
        checkFile(temporary, md5);
        // rename() replaces the earlier copy in one step; no moment without it.
        fileops::rename(temporary, path);
        download.release();
    }
    return path;
}
