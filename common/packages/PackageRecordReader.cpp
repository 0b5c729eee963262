// The reader of package description records: one tag and value per line,
// a record ending with "X:". Records come from the rpm and dpkg-query
// queries of the installed packages and from the product mirror.
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Package.h"
#include "common/text/StringUtils.h"

namespace {

[[noreturn]] void fail(const char* key) {
    error e = error::repository();
    e << Messages().get(key);
    throw e;
}

bool isSingleTag(char tag) { return std::strchr("ABEFLMNSVfs", tag) != nullptr; }

void removeNone(std::string& line) {
    static const std::string none = "(none)";
    for (std::size_t at = line.find(none); at != std::string::npos; at = line.find(none, at)) {
        line.erase(at, none.size());
    }
}

/// One record being read. Lines are read whole, however long.
class RecordReader {
  public:
    RecordReader(std::FILE* file, int* lineCounter) : file_(file), counter_(lineCounter) {}
    ~RecordReader() { std::free(buffer_); }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    std::unique_ptr<Package> read();
    const std::string& lastLine() const { return line_; }

  private:
    /// Reads the next non-comment line into line_ and returns its value.
    std::string nextTagLine();
    /// The value of line_ after the length and colon checks.
    std::string valueOf() const;
    void single(char tag, const std::string& value);
    void ensurePackage();
    void readProvide(const std::string& name);
    int peek();

    std::FILE* file_;
    int* counter_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    std::string line_;
    std::map<char, std::string> tags_;
    std::unique_ptr<Package> package_;
};

std::string RecordReader::nextTagLine() {
    for (;;) {
        const ssize_t length = ::getline(&buffer_, &capacity_, file_);
        if (length < 0) {
            Log(Log::WARNING) << "createFromCache(): package must terminated with 'X'";
            fail("err_cache_unexpend");
        }
        ++*counter_;
        line_ = trim(std::string(buffer_, std::size_t(length)));
        if (!line_.empty() && line_[0] == '#') continue;
        removeNone(line_);
        return valueOf();
    }
}

std::string RecordReader::valueOf() const {
    if (line_.size() < 2) fail("err_cache_shortline");
    if (line_[1] != ':') fail("err_cache_semicolon");
    std::size_t start = 2;
    while (start < line_.size() && std::strchr(" \t\n\v\f\r", line_[start])) ++start;
    return line_.substr(start);
}

int RecordReader::peek() {
    const int c = std::fgetc(file_);
    if (c != EOF) std::ungetc(c, file_);
    return c;
}

void RecordReader::single(char tag, const std::string& value) {
    if (package_) {
        Log(Log::WARNING)
            << "Invalid cache format: multi-occured fields mixed with single-occured fields";
        Log(Log::INFO) << "Error in Package::createFromCache: input line  " << *counter_ << ":"
                       << line_;
        fail("err_cache_descend");
    }
    std::string& stored = tags_[tag];
    if (!stored.empty()) {
        Log(Log::WARNING) << "Invalid cache format: tag '" << tag << "' occured twice, second in '"
                          << line_ << "'";
        fail("err_cache_multitag");
    }
    stored = value;
}

void RecordReader::ensurePackage() {
    if (!package_) package_ = Package::buildFromCacheTags(tags_);
}

// A provide may be followed directly by its file's mode ("m") and digest or
// link target ("5"); with either of them it is a file provide.
void RecordReader::readProvide(const std::string& name) {
    std::string mode, digest;
    for (;;) {
        const int next = peek();
        if (next == EOF) fail("err_cache_descend");
        if (next != 'm' && next != '5') break;
        const std::string value = nextTagLine();
        (line_[0] == 'm' ? mode : digest) = value;
    }
    if (name.empty()) return;  // an empty provide names nothing
    if (!mode.empty() || !digest.empty()) {
        const int modeValue = mode.empty() ? 0 : int(str_to_long(mode));
        package_->addProvideDependency(
            Dependency::ptr(new DependencyFile(name, modeValue, digest, package_.get())));
    } else {
        package_->addProvideDependency(std::make_shared<DependencyLogical>(name, package_.get()));
    }
}

std::unique_ptr<Package> RecordReader::read() {
    for (;;) {
        const std::string value = nextTagLine();
        const char tag = line_[0];
        if (isSingleTag(tag)) {
            single(tag, value);
            continue;
        }
        switch (tag) {
            case 'R':
                ensurePackage();
                package_->addRequire(value.c_str());
                break;
            case 'C':
                ensurePackage();
                package_->addConflict(value.c_str());
                break;
            case 'O':
                ensurePackage();
                package_->addObsolete(value.c_str());
                break;
            case 'P':
                ensurePackage();
                readProvide(value);
                break;
            case 'X':
                ensurePackage();
                return std::move(package_);
            default:
                Log(Log::ERROR) << "Warning: unknow tag in cache, whole line is: " << line_ << "'";
        }
    }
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

std::unique_ptr<Package> Package::buildFromCacheTags(const std::map<char, std::string>& given) {
    std::map<char, std::string> tags = given;
    for (char tag : {'F', 'N', 'E', 'V', 'L', 'A'}) tags[tag];  // always present, maybe empty
    const std::string& name = tags['N'].empty() ? (tags['N'] = "nameless") : tags['N'];
    if (tags['V'].empty()) {
        std::string dump;
        for (const auto& tag : tags) dump += std::string(" '") + tag.first + "=" + tag.second + "'";
        Log(Log::WARNING) << dump;
        fail("err_cache_pkgvers");
    }
    std::string versionText = tags['V'];
    if (!tags['E'].empty()) versionText = tags['E'] + ":" + versionText;
    if (!tags['L'].empty()) versionText += "-" + tags['L'];
    const std::string arch = tags['A'].empty() ? "all" : tags['A'];
    const std::string file =
        tags['F'].empty() ? "dummy_filename_" + name + "-" + versionText + ".rpm" : tags['F'];

    std::unique_ptr<Package> package = create(name, versionText, file);
    package->setArch(arch);
    if (!tags['f'].empty()) package->setFileTime(str_to_long(tags['f']));
    if (!tags['B'].empty()) package->setBuildTime(tags['B']);
    if (!tags['s'].empty()) package->setSize(tags['s']);
    if (!tags['M'].empty()) package->setMD5(tags['M'].c_str());
    return package;
}
