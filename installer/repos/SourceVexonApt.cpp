// A product repository as one apt line, temporary or persistent, with its login entry kept
// out of the line for apt's auth file.
#include "installer/repos/SourceVexonApt.h"

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/SourceUrl.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/CatalogueValueChecks.h"
#include "installer/repos/AptGpgKeyManager.h"

namespace {

/// The repository folder that the apt text names: from behind its first "/"
/// up to its first blank after it.
std::string stopBeforeText(const std::string& apt_text) {
    const std::size_t slash = apt_text.find('/');
    const std::size_t blank = apt_text.find(' ', slash);
    return apt_text.substr(slash + 1,
                           blank == std::string::npos ? std::string::npos : blank - slash - 1);
}

/// Whether an apt line can be made of the text: one line, with a "/" that
/// names the repository folder.
bool isUsableAptText(const std::string& text) {
    return hasNoControlCharacters(text) && text.find('/') != std::string::npos &&
           text.compare(0, 2, "/ ") != 0 && text != "/";
}

bool isAuthToken(const std::string& token) {
    if (token.empty()) return false;
    for (const char c : token) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

SourceVexonApt::SourceVexonApt(Repository* repository, CommandRunner& runner,
                               const FileFetcher& fetcher, const boost::shared_ptr<Build>& build,
                               char kind, const std::string& apt_text, bool persistent,
                               const ProductSourceSettings& settings)
    : SourceVexon(repository, runner, fetcher, build, kind),
      apt_text_(apt_text),
      catalogue_location_(settings.catalogue_location) {
    if (apt_text_.empty()) THROW_INTERNAL_ERROR("installer/repos/SourceVexonApt");
    if (!isUsableAptText(apt_text_)) {
        error e = error::repository();
        e << "The apt source '" << apt_text_ << "' of the build file " << build->config
          << " is not one line naming a repository folder after a '/'.";
        throw e;
    }
    setPersistent(persistent);
}

SourceVexonApt::~SourceVexonApt() = default;

std::string SourceVexonApt::repositoryFolder() const {
    std::string base = SourceUrl(firstMirror()).str();
    if (base.empty()) base = catalogue_location_;
    base = LocationCredentials::split(base).location;
    if (!hasNoControlCharacters(base)) {
        error e = error::user();
        e << "The source location " << base << " holds a control character.";
        throw e;
    }
    std::string directory = getBaseDir(base);
    Log(Log::DEBUG) << "DEBUG: getSourceLine: src 1 = " << directory;
    if (!getFileName(base).empty()) {
        const std::string stop_before = stopBeforeText(apt_text_);
        Log(Log::DEBUG) << "DEBUG: getSourceLine: variable stop_before=" << stop_before;
        const std::size_t found = directory.find(stop_before);
        if (found != std::string::npos) directory.erase(found);
    }
    return (isAbsolutePath(base) ? "file://" : "") + directory;
}

std::string SourceVexonApt::getSourceLine() const {
    std::string line = std::string("deb [signed-by=") + AptGpgKeyManager::kKeyring + "] ";
    line += repositoryFolder();
    const std::string& base_dir = build().base_dir;
    if (!base_dir.empty()) line += base_dir + "/";
    line += apt_text_;
    // The mirror and the apt text were checked; the build's folder comes from
    // the catalogue. One line is all that may reach the source list.
    if (!hasNoControlCharacters(line)) {
        error e = error::repository();
        e << "The apt line of the build file " << build().config
          << " would hold a control character.";
        throw e;
    }
    return line;
}

std::string SourceVexonApt::getAuthEntry() const {
    const LocationCredentials credentials = getCredentials();
    if (!credentials.present) return std::string();
    if (!isAuthToken(credentials.user) || !isAuthToken(credentials.password)) {
        error e = error::user();
        e << "The user name and password of the source location must be given without "
             "blanks or control characters.";
        throw e;
    }
    std::string machine = repositoryFolder();
    const std::string& base_dir = build().base_dir;
    if (!base_dir.empty()) machine += base_dir + "/";
    return "machine " + machine + " login " + credentials.user + " password " +
           credentials.password;
}
