// One package repository of the product's mirror as a build file describes it for one
// repository kind: its mirrors, its folder and the download of its packages.
#include "installer/repos/SourceVexon.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/packages/RPMPackage.h"
#include "common/repository/Repository.h"
#include "common/system/CommandRunner.h"
#include "common/text/TextEscape.h"
#include "installer/catalogue/Build.h"

namespace {

const char* const kSourceVexonUnit = "installer/repos/SourceVexon";

/// The folder part of the build file's path in the mirror ("" for a file at
/// its top), then the repository folder. A build file at the top gives the
/// folder alone: a leading "/" would make the offset absolute.
std::string repositoryOffset(const std::string& config, const std::string& dir) {
    const std::size_t slash = config.rfind('/');
    if (slash == std::string::npos) return dir;
    return config.substr(0, slash) + "/" + dir;
}

/// Skips white space; false at the end of the stream.
bool skipToNextRecord(std::FILE* stream) {
    int c;
    while ((c = std::fgetc(stream)) != EOF) {
        if (!std::isspace(c)) {
            std::ungetc(c, stream);
            return true;
        }
    }
    return false;
}

}  // namespace

SourceVexon::SourceVexon(Repository* repository, CommandRunner& runner, const FileFetcher& fetcher,
                         const boost::shared_ptr<Build>& build, char kind)
    : Source(repository), kind_(kind), fetcher_(fetcher), build_(build), runner_(runner) {
    if (!build || !build->build_file) THROW_INTERNAL_ERROR(kSourceVexonUnit);
    const BuildInfFile& file = *build->build_file;
    const BuildInfFile::repo_t& section = sectionOf(file, kind);
    if (section.dir.empty()) THROW_INTERNAL_ERROR(kSourceVexonUnit);
    headers_file_ = section.headers_file;
    persistent_ = section.persistent_repo;
    release_id_ = file.release_id;
    fetcher_.setSubdirsOffset(repositoryOffset(build->config, section.dir));
    Log(Log::INFO) << "Use package source " << firstMirror() << fetcher_.getSubdirsOffset();
}

SourceVexon::~SourceVexon() = default;

const BuildInfFile::repo_t& SourceVexon::sectionOf(const BuildInfFile& file, char kind) {
    switch (kind) {
        case 't':
            return file.thirdparty_repo;
        case 'x':
            return file.extras_repo;
        case 'b':
            return file.build_repo;
        default:
            THROW_INTERNAL_ERROR(kSourceVexonUnit);
    }
}

Build& SourceVexon::build() const {
    const boost::shared_ptr<Build> build = build_.lock();
    if (!build) THROW_INTERNAL_ERROR(kSourceVexonUnit);
    // The catalogue holds the build for the whole run (see the class).
    return *build;
}

const BuildInfFile& SourceVexon::buildFile() const {
    const Build& owner = build();
    if (!owner.build_file) THROW_INTERNAL_ERROR(kSourceVexonUnit);
    return *owner.build_file;
}

std::string SourceVexon::firstMirror() const {
    const std::vector<std::string>& mirrors = fetcher_.getMirrors();
    return mirrors.empty() ? std::string() : mirrors.front();
}

LocationCredentials SourceVexon::getCredentials() const {
    LocationCredentials credentials = LocationCredentials::split(firstMirror());
    // Decoded, the password no longer looks like a URL's user information.
    if (credentials.present) register_secret(credentials.password);
    return credentials;
}

void SourceVexon::printId(std::ostream& out) const {
    out << "VexonSource_" << getKind() << "_" << release_id_;
}

void SourceVexon::downloadPackage(const Package& package) {
    if (dynamic_cast<const RPMPackage*>(&package) == nullptr) return;
    if (package.getSize() == 0) {
        Log(Log::DEBUG) << "Warning: SourceVexon::downloadPackage: getFileSize is 0 for "
                        << package.getName() << ", skip from downloading!";
        return;
    }
    Log(Log::DEBUG) << "Download";
    // The repository holds its packages as modifiable objects and hands them
    // to the download pass as constant ones; the local path is the one
    // thing the download changes.
    Package& target = const_cast<Package&>(package);
    // The catalogue's size of the file bounds its download.
    const std::string path =
        fetcher_.fetch(target.getFileName(), package.getMD5().toText(), std::string(),
                       static_cast<std::uint64_t>(package.getSize()));
    target.setFileName(path);
}

void SourceVexon::readSystemPackagesFull() {
    Log(Log::INFO) << "Get full packages info from headers.";
    if (headers_file_.empty()) return;
    const std::string path = fetcher_.fetch(headers_file_);
    try {
        std::unique_ptr<RunningCommand> command =
            runner_.start("gunzip  --stdout " + shell_quote(path));
        readRecords(command->output(), path);
        command->closeChecked();
    } catch (const error& e) {
        Log(Log::ERROR) << "Error: Unable to process " << path << ": " << e.message();
        error failure = error::repository();
        failure << format_message("err_prodpkg_read");
        throw failure;
    }
}

void SourceVexon::readRecords(std::FILE* stream, const std::string& path) {
    if (stream == nullptr) {
        error e = error::system();
        e << "No output of gunzip for " << path;
        throw e;
    }
    int lines = 0;
    while (skipToNextRecord(stream)) {
        std::unique_ptr<Package> package = Package::createFromCache(stream, &lines);
        package->setType(static_cast<Package::type_t>(kind_));
        addPackage(std::move(package));
    }
}
