#include "installer/install/JobRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "common/base/AtomicFile.h"
#include "common/base/Log.h"
#include "common/system/fileops.h"

namespace {

const char* const kOperations[] = {"install", "upgrade", "add", "remove", "update"};

/// Product ids, release ids and component names: what a command line may
/// carry without quoting.
bool plainWord(const std::string& word) {
    if (word.empty() || word[0] == '-') return false;
    for (const char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '+' ||
              c == '-'))
            return false;
    return true;
}

std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : separator) + word;
    return text;
}

bool knownOperation(const std::string& operation) {
    for (const char* known : kOperations)
        if (operation == known) return true;
    return false;
}

/// The whole file, when it is a regular file that only root (or the
/// effective user) can have written; otherwise false with why.
bool readOwnFile(const std::string& path, std::string& text, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool trusted = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                   (info.st_uid == 0 || info.st_uid == ::geteuid()) &&
                   (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (!trusted) why = "not a regular file that only root can write";
    char buffer[4096];
    for (ssize_t got; trusted && (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            trusted = false;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > 65536) {
            why = "too long";
            trusted = false;
        }
    }
    ::close(fd);
    return trusted;
}

}  // namespace

std::string JobRecord::operationOf(Change change, bool adds, bool removes) {
    if (change == Change::NEW) return "install";
    if (change == Change::OTHER_RELEASE) return "upgrade";
    if (adds == removes) return "update";
    return adds ? "add" : "remove";
}

std::string JobRecord::finishingCommand() const {
    const std::string command = "deckwright " + operation + " ";
    if (operation == "install")
        return command + release + (added.empty() ? "" : " --components " + joined(added, ","));
    if (operation == "upgrade") return command + product + " " + release;
    if (operation == "add" && !added.empty())
        return command + product + " --components " + joined(added, ",");
    if (operation == "remove" && !removed.empty())
        return command + product + " --components " + joined(removed, ",");
    return "deckwright update " + product;
}

std::string JobRecord::text() const {
    std::ostringstream out;
    out << "operation " << operation << "\nproduct " << product << "\nrelease " << release
        << "\nadded " << joined(added, " ") << "\nremoved " << joined(removed, " ") << "\n";
    return out.str();
}

JobRecord JobRecord::parse(const std::string& text) {
    JobRecord record;
    std::istringstream lines(text);
    int fields = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::vector<std::string> values;
        for (std::string word; words >> word;) {
            if (!plainWord(word)) return JobRecord();
            values.push_back(word);
        }
        if (key == "added" || key == "removed") {
            (key == "added" ? record.added : record.removed) = values;
        } else if (values.size() != 1) {
            return JobRecord();
        } else if (key == "operation") {
            record.operation = values[0];
        } else if (key == "product") {
            record.product = values[0];
        } else if (key == "release") {
            record.release = values[0];
        } else {
            return JobRecord();
        }
        ++fields;
    }
    if (fields != 5 || !knownOperation(record.operation) || record.product.empty() ||
        record.release.empty())
        return JobRecord();
    return record;
}

void JobRecord::write(const std::string& path) const {
    fileops::create_directory(fileops::dirname(path));
    AtomicFile::replace(path, text(), 0600, AtomicFile::Existing::replace);
}

JobRecord JobRecord::read(const std::string& path) {
    if (!fileops::exists(path)) return JobRecord();
    std::string text;
    std::string why;
    if (!readOwnFile(path, text, why)) {
        Log(Log::WARNING) << "The record of the last installation's job in " << path
                          << " is not read: " << why;
        return JobRecord();
    }
    const JobRecord record = parse(text);
    if (record.empty())
        Log(Log::WARNING) << "The record of the last installation's job in " << path
                          << " is not one: it is left aside";
    return record;
}
