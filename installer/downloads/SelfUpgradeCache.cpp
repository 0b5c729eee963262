// The self-upgrade's cache of installer versions, each checked against its ".md5sum" before
// it is trusted.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "common/base/AtomicFile.h"
#include "common/base/BuildInfo.h"
#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/PrivateDirectory.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/system/CommandRunner.h"
#include "common/system/RunningCommand.h"
#include "common/text/Md5.h"
#include "common/text/StringUtils.h"
#include "common/text/TextEscape.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/downloads/SelfUpgrade.h"

namespace {

// Finds, checks and fills a folder of installer binaries, named by platform and version, with a
// digest file beside them. cached_binary_to_run() looks there for a newer build and returns its
// path, or an empty string to stay with the running program; get_new_version() fetches the build
// that required() describes and returns its path for a restart. Both take the file name from
// get_cached_binary_name(), and neither runs a binary to ask its version before its digest has
// matched. The folder's path is shared state behind one mutex, which cache_dir() and
// set_cache_dir() hold while they touch it.
std::mutex& cacheLock() {
    static std::mutex lock;
    return lock;
}

// Hands out a reference to the shared path, so the caller must hold cacheLock() for as long as it
// uses it.
std::string& cacheFolder() {
    static std::string folder = "/var/cache/quindarel_installer/";
    return folder;
}

/// "n.n.n" with digits only, as the cached binaries' names carry.
bool isThreePartVersion(const std::string& text) {
    int dots = 0;
    // True once the current part has a digit, so empty parts fail: "1.12.0" ends with two dots and
    // a digit and passes, "1..2" stops at its second dot, and "1.2." ends without a digit.
    bool digit = false;
    for (char c : text) {
        if (c == '.') {
            if (!digit) return false;
            ++dots;
            digit = false;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else {
            return false;
        }
    }
    return dots == 2 && digit;
}

bool lstatOf(const std::string& path, struct stat& status) {
    return ::lstat(path.c_str(), &status) == 0;
}

/// Root's folder (not a link) that neither group nor others may write.
bool cacheFolderIsSafe(const std::string& folder) {
    struct stat status;
    // The trailing slash has to go: with it, lstat would follow a link to the directory behind it
    // and the link would pass as a folder.
    const std::string bare = folder.substr(0, folder.size() - 1);
    if (!lstatOf(bare, status)) {
        Log{Log::DEBUG} << "DEBUG: SelfUpgrade: unable to get status of cache directory.";
        return false;
    }
    // 022 holds the write bits of group and others: mode 0755 passes, 0775 leaves 020 and is
    // refused.
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 022)) {
        Log{Log::INFO} << "DEBUG: SelfUpgrade: cache directory is unsecure, avoid to using it.";
        return false;
    }
    return true;
}

/// Root's regular file that neither group nor others can change: the
/// binary, and the digest that vouches for it.
bool fileIsTrusted(const std::string& path) {
    struct stat status;
    return lstatOf(path, status) && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
           !(status.st_mode & 022);
}

// An unreadable file gives an empty digest instead of an exception, so callers must treat empty as
// a mismatch.
std::string md5Of(const std::string& path) {
    try {
        return get_file_md5(path);
    } catch (...) {
        return "";
    }
}

std::string firstLine(CommandRunner& runner, const std::string& command) {
    std::unique_ptr<RunningCommand> running = runner.start(command);
    const std::vector<std::string> lines = running->readLines();
    // Output counts only when the command exits with 0; a failed run gives the same empty string
    // as a silent one.
    if (running->close() != 0 || lines.empty()) return "";
    return lines.front();
}

// A file that cannot be opened reads as empty; read_md5sum_file() turns both cases into its error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // In one pass of the stream buffer: a build of the program is large.
    std::ostringstream content;
    if (in) content << in.rdbuf();
    return content.str();
}

}  // namespace

// Returns a copy, so callers work on a stable path after the lock is released.
std::string SelfUpgrade::cache_dir() {
    std::lock_guard<std::mutex> guard(cacheLock());
    return cacheFolder();
}

void SelfUpgrade::set_cache_dir(const std::string& folder) {
    std::lock_guard<std::mutex> guard(cacheLock());
    // The stored path always ends in a slash, which the rest of the code relies on when it appends
    // names or cuts the last character. The test for empty comes first because back() needs a
    // character.
    cacheFolder() = folder.empty() || folder.back() != '/' ? folder + "/" : folder;
}

std::string SelfUpgrade::get_cache_dir() {
    const std::string folder = cache_dir();
    // Unlike cache_dir(), this makes the folder ready for writing. The result is the reason for a
    // refusal, empty on success.
    const std::string refusal = make_private_directory(folder.substr(0, folder.size() - 1));
    if (!refusal.empty())
        throw error::system() << "The installer cache " << folder << " cannot be used: " << refusal;
    return folder;
}

std::string SelfUpgrade::get_cached_binary_name(const std::string& own) {
    const std::string platform = get_platform_binary_name();
    // A version the product demands fixes the name, whatever the folder holds.
    if (!required().version.empty()) return platform + "_" + required().version;
    // The running version is the floor: older cached files never win, and an empty or unreadable
    // folder yields the running version's own name.
    std::string best = own;
    const std::string folder = cache_dir();
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name.compare(0, platform.size() + 1, platform + "_") != 0) continue;
            const std::string version = name.substr(platform.size() + 1);
            struct stat status;
            // The version test also drops the digest files, since "1.2.3.md5sum" has letters in
            // it. lstat keeps links out.
            if (!isThreePartVersion(version) || !lstatOf(folder + name, status) ||
                !S_ISREG(status.st_mode))
                continue;
            // Compared as Version, not as text, where "3.0.10" would sort before "3.0.9".
            if (Version(best) < Version(version)) best = version;
        }
        ::closedir(listing);
    }
    return platform + "_" + best;
}

// Executes the file at path, so call it only after the digest has matched. Every failure, a thrown
// one included, comes back as an empty string.
std::string SelfUpgrade::get_binary_version(CommandRunner& runner, const std::string& path) {
    std::string line;
    try {
        line = firstLine(runner, shell_quote(path) + " --print-version-of-this-binary");
    } catch (...) {
        line.clear();
    }
    line = trim(line);
    if (line.empty()) {
        Log{Log::DEBUG} << "Warning: unable to get version from DW executable " << path;
        return "";
    }
    Log{Log::DEBUG} << "DEBUG: SelfUpgrade: version is " << line;
    return line;
}

std::string SelfUpgrade::read_md5sum_file(const std::string& path) {
    std::istringstream words(readFile(path));
    std::string word;
    // Takes the first word only, so a line such as "abc123  installer" gives "abc123"; an empty or
    // blank file is an error.
    if (!(words >> word)) {
        throw error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
            << Messages().get("err_self_upgrade_no_md5sum");
    }
    return word;
}

std::string SelfUpgrade::cached_binary_to_run(CommandRunner& runner, const std::string& argv0,
                                              const std::string& own) {
    Log{Log::DEBUG} << "DEBUG: SelfUpgrade: current version DW is " << own;
    const std::string folder = cache_dir();
    if (!cacheFolderIsSafe(folder)) return "";
    const std::string path = folder + get_cached_binary_name(own);
    // A program already started from the cache must not switch again, or it could restart itself
    // over and over. The folder's final slash keeps a sibling such as "/var/cache/ab/" from
    // matching "/var/cache/a/".
    if (argv0.compare(0, folder.size(), folder) == 0) {
        Log{Log::DEBUG} << "DEBUG: SelfUpgrade: already runing from cache.";
        return "";
    }
    Log{Log::DEBUG} << "DEBUG: SelfUpgrade: search cached DW binary in " << path;
    struct stat status;
    if (!lstatOf(path, status)) {
        Log{Log::DEBUG} << "DEBUG: SelfUpgrade: not exists, return ";
        return "";
    }
    if (!fileIsTrusted(path)) {
        Log{Log::INFO} << "SelfUpgrade: " << path << " is not root's own file, do not execute it.";
        return "";
    }
    if (!lstatOf(path + ".md5sum", status)) {
        Log{Log::DEBUG} << "DEBUG: SelfUpgrade: md5sum file is not exists, return ";
        return "";
    }
    // The digest file needs the same protection as the binary: whoever could rewrite it could make
    // any content match.
    if (!fileIsTrusted(path + ".md5sum")) {
        Log{Log::INFO} << "SelfUpgrade: " << path
                       << ".md5sum is not root's own file, do not execute the binary.";
        return "";
    }
    std::string expected;
    try {
        // A digest file without a word leaves expected empty, which the comparison below refuses.
        expected = read_md5sum_file(path + ".md5sum");
    } catch (const error&) {
    }
    const std::string actual = md5Of(path);
    if (actual.empty() || actual != expected) {
        Log{Log::INFO} << "SelfUpgrade: md5 missmatch, do not execute this file.";
        return "";
    }
    const std::string version = get_binary_version(runner, path);
    Log{Log::DEBUG} << "DEBUG: SelfUpgrade: version DW in cache is " << version;
    if (version.empty()) return "";
    // Only a strictly newer build is worth a switch; an equal or older one falls through to the
    // removal below.
    if (Version(own) < Version(version)) {
        Log{Log::DEBUG} << "DEBUG: SelfUpgrade: in cache is more recent, switch to it";
        return path;
    }
    Log{Log::DEBUG} << "DEBUG: SelfUpgrade: not execute from cache, clean it.";
    ::unlink(path.c_str());
    return "";
}

std::string SelfUpgrade::get_new_version(const std::string& source_url,
                                         const DownloadSettings& downloads, CommandRunner& runner) {
    Log{Log::OPERATOR} << "Getting new version of Vexon Installer...";
    const Required demand = required();
    const std::string folder = get_cache_dir();
    const std::string location =
        source_url.substr(0, source_url.rfind('/') + 1) + demand.binary_directory + "/";
    FileFetcher fetcher(location, folder, downloads);
    const std::string name = get_cached_binary_name(build_info::version);
    std::string md5 = demand.md5;
    if (md5.empty())
        md5 =
            read_md5sum_file(fetcher.getFile(demand.binary_name + ".md5sum", "", name + ".md5sum"));
    const std::string path = folder + name;
    // A cached file is reused only if both its digest and its ownership hold. A missing file has
    // an empty digest, which cannot equal md5 when that came from read_md5sum_file().
    if (md5Of(path) != md5 || !fileIsTrusted(path)) {
        const std::string fetched = fetcher.getFile(demand.binary_name, md5, name);
        // A local mirror's file is used where it lies: the cache gets a copy
        // of its own. Nothing runs before the copy's digest matched.
        if (fetched != path)
            AtomicFile::replace(path, readFile(fetched), 0500, AtomicFile::Existing::replace);
        // Checks the bytes now in the cache, not the fetched source, so a bad copy is caught too.
        if (md5Of(path) != md5) {
            ::unlink(path.c_str());
            throw error::system() << format_message("err_mk5check", path);
        }
        // Written only after the binary matched, because cached_binary_to_run() refuses a binary
        // without this file.
        AtomicFile::replace(path + ".md5sum", md5, 0600, AtomicFile::Existing::replace);
    }
    // Outside the branch above, so that a reused file and one downloaded straight into the cache
    // get the execute bit as well.
    if (::chmod(path.c_str(), 0500) != 0)
        throw error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NEEDED)
            << "Unable to change permissions on fresh Vexon Installer file.";
    if (!demand.version.empty()) {
        const std::string version = get_binary_version(runner, path);
        // The version must be equal: a newer build is refused just like an older one.
        if (version.empty() || !(Version(version) == Version(demand.version)))
            throw error::repository(error::REPEAT_USELESS, error::STATE_STABLE,
                                    error::SUPPORT_NEEDED)
                << format_message("err_selfupg_avail_ver_too_low", version);
        Log{Log::DEBUG} << "DEBUG: SelfUpgrade: just downloaded version is satisfy requires from "
                           "product's config";
    }
    Log{Log::OPERATOR} << "Getting done, Vexon Installer is ready to restart.";
    return path;
}
