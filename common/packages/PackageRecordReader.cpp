// The reader of package description records: one tag and value per line,
// a record ending with "X:". Records come from the rpm and dpkg-query
// queries of the installed packages and from the product mirror.
//
// Lines are read into one buffer that the reader keeps for the records of a
// stream; values are views into it. The single tags' values are copied side
// by side into one text of the reader's, so a record costs no allocation of
// its own beyond the package it makes. The logical dependencies of the
// records are made side by side in the reader's store (a mirror lists tens
// of thousands of them).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/DependencyStore.h"
#include "common/packages/Package.h"
#include "common/text/StringUtils.h"

namespace {

[[noreturn]] void fail(const char* key) {
    error e = error::repository();
    e << Messages().get(key);
    throw e;
}

/// The tags that occur once per record, in the order of their letters.
const char kSingleTags[] = "ABEFLMNSVfs";
const std::size_t kSingleCount = sizeof kSingleTags - 1;

/// The place of a single tag in kSingleTags; kSingleCount for any other.
std::size_t singleIndex(char tag) {
    const char* at = tag ? std::strchr(kSingleTags, tag) : nullptr;
    return at ? std::size_t(at - kSingleTags) : kSingleCount;
}

bool isRecordBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// The single tags of one record: their values side by side in one text.
class SingleTags {
  public:
    void clear() {
        text_.clear();
        for (Span& span : spans_) span = Span{0, 0};
    }
    bool has(char tag) const { return spans_[singleIndex(tag)].length != 0; }
    void set(char tag, std::string_view value) {
        spans_[singleIndex(tag)] = Span{text_.size(), value.size()};
        text_.append(value);
    }
    /// The value of tag; empty when the record has none.
    std::string get(char tag) const {
        const Span& span = spans_[singleIndex(tag)];
        return text_.substr(span.offset, span.length);
    }

  private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };
    std::string text_;
    Span spans_[kSingleCount + 1] = {};
};

/// The package of a record from its single tags.
std::unique_ptr<Package> buildPackage(const SingleTags& tags);

/// The room a thread's reader keeps from one record to the next: the line
/// buffer, the single tags, a provide's name, the store of dependencies.
struct ReaderRoom {
    ReaderRoom() = default;
    ReaderRoom(const ReaderRoom&) = delete;
    ReaderRoom& operator=(const ReaderRoom&) = delete;
    ~ReaderRoom() { std::free(line); }

    /// Gives a buffer that one very long line made large back after the
    /// record, so that it does not stay for the life of the thread.
    void trim() {
        if (capacity <= 64 * 1024) return;
        std::free(line);
        line = nullptr;
        capacity = 0;
    }

    char* line = nullptr;
    std::size_t capacity = 0;
    SingleTags tags;
    std::string provide;
    DependencyStore dependencies;
};

ReaderRoom& readerRoom() {
    thread_local ReaderRoom room;
    return room;
}

/// Reads one record from a stream. Lines are read whole, however long.
class RecordReader {
  public:
    RecordReader(std::FILE* file, int* lineCounter)
        : file_(file), counter_(lineCounter), room_(readerRoom()) {}
    ~RecordReader() { room_.trim(); }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    std::unique_ptr<Package> read();
    std::string lastLine() const { return std::string(line_); }

  private:
    /// Reads the next non-comment line into line_ and returns its value,
    /// which ends in a NUL byte in the buffer.
    std::string_view nextTagLine();
    void removeNone(char* begin, char** end);
    void single(char tag, std::string_view value);
    void ensurePackage();
    /// The dependency of a relation's text (not empty), owned by the
    /// package: a file dependency for a path, as Package::createDependency
    /// makes it, else a logical one from the room's store.
    Dependency::ptr dependency(std::string_view text);
    void readProvide(std::string_view name);
    int peek();

    std::FILE* file_;
    int* counter_;
    ReaderRoom& room_;
    std::string_view line_;  ///< in the room's line, trimmed, without "(none)"
    std::unique_ptr<Package> package_;
};

// Every "(none)" (rpm's empty value) is taken out of the line.
void RecordReader::removeNone(char* begin, char** end) {
    static const std::string_view none = "(none)";
    char* out = begin;
    for (const char* in = begin; in < *end;) {
        if (std::size_t(*end - in) >= none.size() && std::string_view(in, none.size()) == none) {
            in += none.size();
            continue;
        }
        *out++ = *in++;
    }
    *end = out;
}

std::string_view RecordReader::nextTagLine() {
    for (;;) {
        const ssize_t length = ::getline(&room_.line, &room_.capacity, file_);
        if (length < 0) {
            Log(Log::WARNING) << "createFromCache(): package must terminated with 'X'";
            fail("err_cache_unexpend");
        }
        ++*counter_;
        char* begin = room_.line;
        char* end = room_.line + length;
        while (begin < end && isRecordBlank(*begin)) ++begin;
        while (end > begin && isRecordBlank(end[-1])) --end;
        line_ = std::string_view(begin, std::size_t(end - begin));
        if (!line_.empty() && line_[0] == '#') continue;  // still the last line read
        if (std::find(begin, end, '(') != end) removeNone(begin, &end);
        *end = '\0';  // getline left room for its own NUL byte
        line_ = std::string_view(begin, std::size_t(end - begin));
        if (line_.size() < 2) fail("err_cache_shortline");
        if (line_[1] != ':') fail("err_cache_semicolon");
        std::size_t start = 2;
        while (start < line_.size() && isRecordBlank(line_[start])) ++start;
        return line_.substr(start);
    }
}

int RecordReader::peek() {
    const int c = std::fgetc(file_);
    if (c != EOF) std::ungetc(c, file_);
    return c;
}

void RecordReader::single(char tag, std::string_view value) {
    if (package_) {
        Log(Log::WARNING)
            << "Invalid cache format: multi-occured fields mixed with single-occured fields";
        Log(Log::INFO) << "Error in Package::createFromCache: input line  " << *counter_ << ":"
                       << line_;
        fail("err_cache_descend");
    }
    if (room_.tags.has(tag)) {
        Log(Log::WARNING) << "Invalid cache format: tag '" << tag << "' occured twice, second in '"
                          << line_ << "'";
        fail("err_cache_multitag");
    }
    room_.tags.set(tag, value);
}

void RecordReader::ensurePackage() {
    if (!package_) package_ = buildPackage(room_.tags);
}

Dependency::ptr RecordReader::dependency(std::string_view text) {
    if (text[0] == '/') return package_->createDependency(text);
    return room_.dependencies.make(text, package_.get());
}

// A provide may be followed directly by its file's mode ("m") and digest or
// link target ("5"); with either of them it is a file provide.
void RecordReader::readProvide(std::string_view name) {
    room_.provide.assign(name);  // the lines after it are read into the same buffer
    std::string mode, digest;
    for (;;) {
        const int next = peek();
        if (next == EOF) fail("err_cache_descend");
        if (next != 'm' && next != '5') break;
        const std::string_view value = nextTagLine();
        (line_[0] == 'm' ? mode : digest) = std::string(value);
    }
    if (room_.provide.empty()) return;  // an empty provide names nothing
    if (!mode.empty() || !digest.empty()) {
        const int modeValue = mode.empty() ? 0 : int(str_to_long(mode));
        package_->addProvideDependency(
            Dependency::ptr(new DependencyFile(room_.provide, modeValue, digest, package_.get())));
    } else {
        package_->addProvideDependency(room_.dependencies.make(room_.provide, package_.get()));
    }
}

std::unique_ptr<Package> RecordReader::read() {
    room_.tags.clear();
    for (;;) {
        const std::string_view value = nextTagLine();
        const char tag = line_[0];
        if (singleIndex(tag) != kSingleCount) {
            single(tag, value);
            continue;
        }
        // A relation's text ends at its first NUL byte, as the C texts of
        // the other readers do; an empty one names nothing.
        const std::string_view relation(value.data());
        switch (tag) {
            case 'R':
                ensurePackage();
                if (!relation.empty() && !isArtificialRequire(relation))
                    package_->addRequireDependency(dependency(relation));
                break;
            case 'C':
                ensurePackage();
                if (!relation.empty()) package_->addConflictDependency(dependency(relation));
                break;
            case 'O':
                ensurePackage();
                if (!relation.empty()) package_->addObsoleteDependency(dependency(relation));
                break;
            case 'P':
                ensurePackage();
                readProvide(value);
                break;
            case 'X':
                ensurePackage();
                return std::move(package_);
            default:
                Log(Log::OPERATOR) << "Warning: unknow tag in cache, whole line is: " << line_ << "'";
        }
    }
}

std::unique_ptr<Package> buildPackage(const SingleTags& tags) {
    std::string name = tags.get('N');
    if (name.empty()) name = "nameless";
    std::string versionText = tags.get('V');
    if (versionText.empty()) {
        std::string dump;
        for (const char* tag = kSingleTags; *tag; ++tag) {
            if (tags.has(*tag) || std::strchr("FNEVLA", *tag))
                dump +=
                    std::string(" '") + *tag + "=" + (*tag == 'N' ? name : tags.get(*tag)) + "'";
        }
        Log(Log::WARNING) << dump;
        fail("err_cache_pkgvers");
    }
    if (tags.has('E')) versionText = tags.get('E') + ":" + versionText;
    if (tags.has('L')) versionText += "-" + tags.get('L');
    const std::string file =
        tags.has('F') ? tags.get('F') : "dummy_filename_" + name + "-" + versionText + ".rpm";

    std::unique_ptr<Package> package = Package::create(name, versionText, file);
    package->setArch(tags.has('A') ? tags.get('A') : std::string("all"));
    if (tags.has('f')) package->setFileTime(str_to_long(tags.get('f')));
    if (tags.has('B')) package->setBuildTime(tags.get('B'));
    if (tags.has('s')) package->setSize(tags.get('s'));
    if (tags.has('M')) package->setMD5(tags.get('M').c_str());
    return package;
}

}  // namespace

std::unique_ptr<Package> Package::createFromCache(std::FILE* file, int* lineCounter) {
    RecordReader reader(file, lineCounter);
    try {
        return reader.read();
    } catch (error& e) {
        e.push_back(error::REPOSITORY, error::REPEAT_USELESS, error::STATE_STABLE,
                    error::SUPPORT_NEEDED);
        e << "Error in Package::createFromCache: input line  " << *lineCounter << ": "
          << reader.lastLine();
        throw;
    }
}

