// A product repository as one section of a yum/dnf .repo file.
#include "installer/repos/SourceVexonYum.h"

#include "common/base/error.h"
#include "common/system/SourceUrl.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/CatalogueValueChecks.h"

namespace {

// Builds one .repo section for a mirror repository. The constructor settles the id and name once,
// from the build file with fallbacks, and refuses values that can't be written; the section text
// is assembled anew on each call from these, the fetcher's mirror and folder, and the build's GPG
// flag. Credentials are split from the mirror first, so the URL is written without them.
const char* suffixOfKind(char kind) {
    switch (kind) {
        case 't':
            return "thirdparty";
        case 'x':
            return "extras";
        // Stands for 'b' here: the base constructor has already refused kinds other than 'b', 't'
        // and 'x'.
        default:
            return "dist";
    }
}

/// value, else the root section's value, else the release id; then the
/// separator and the kind's suffix.
std::string valueOrFallback(const std::string& value, const std::string& root_value,
                            const std::string& release_id, const char* separator, char kind) {
    // A value of the section's own is used as it stands, without a suffix. For kind 't' with none,
    // a root id "acme" gives "acme-thirdparty"; with no root id either, release id "r5" gives
    // "r5-thirdparty". The suffix keeps sections that share a fallback apart.
    if (!value.empty()) return value;
    return (root_value.empty() ? release_id : root_value) + separator + suffixOfKind(kind);
}

[[noreturn]] void refuseYumValue(const std::string& what, const std::string& value,
                                 const std::string& config) {
    error e = error::repository();
    e << "The yum repository " << what << " '" << value << "' of the build file " << config
      << " cannot be written into a repository file.";
    throw e;
}

}  // namespace

SourceVexonYum::SourceVexonYum(Repository* repository, CommandRunner& runner,
                               const FileFetcher& fetcher, const boost::shared_ptr<Build>& build,
                               char kind, const ProductSourceSettings& settings)
    : SourceVexon(repository, runner, fetcher, build, kind),
      skip_gpg_check_(settings.skip_gpg_check) {
    // The base constructor has run by now and thrown if the build or its parsed file was missing.
    const BuildInfFile& file = buildFile();
    const BuildInfFile::repo_t& section = sectionOf(file, kind);
    repo_id_ = valueOrFallback(section.yum_repo_id, file.build_repo.yum_repo_id, file.release_id,
                               "-", kind);
    repo_name_ = valueOrFallback(section.yum_repo_name, file.build_repo.yum_repo_name,
                                 file.release_id, " ", kind);
    // Checked after the fallback, so values derived from the root section or the release id are
    // covered too.
    if (!isSafeId(repo_id_)) refuseYumValue("id", repo_id_, build->config);
    if (!hasNoControlCharacters(repo_name_)) refuseYumValue("name", repo_name_, build->config);
}

SourceVexonYum::~SourceVexonYum() = default;

std::string SourceVexonYum::getSourceLine() const { return getSection(skip_gpg_check_); }

std::string SourceVexonYum::getSection(bool skip_gpg_check) const {
    const LocationCredentials credentials = getCredentials();
    std::string url = credentials.location + getFetcher().getSubdirsOffset();
    if (isAbsolutePath(url)) url = "file://" + url;
    // A line break in any of these would start a new line in the .repo file and so could add an
    // option.
    if (!hasNoControlCharacters(url) || !hasNoControlCharacters(credentials.user) ||
        !hasNoControlCharacters(credentials.password)) {
        error e = error::user();
        e << "The source location holds a control character.";
        throw e;
    }
    // The skip wins over the build's flag, and the build is then not looked up at all; otherwise
    // it must still exist, or build() throws.
    const bool gpgcheck = !skip_gpg_check && build().gpgcheck;
    std::string section = "[" + repo_id_ + "]\nname=" + repo_name_ + "\nbaseurl=" + url +
                          "\nenabled=" + (isPersistent() ? "1" : "0") +
                          "\ngpgcheck=" + (gpgcheck ? "1" : "0");
    if (credentials.present) {
        section += "\nusername=" + credentials.user + "\npassword=" + credentials.password;
    }
    // The text has no final newline, so whoever writes several sections must separate them.
    return section;
}
