/*
 * Builds .deb packages and the indexes that let apt install them, by running dpkg-deb and
 * apt-ftparchive as child processes. Each package is staged as a file tree in a temporary folder
 * and packed into the pool. Publishing then scans the pool, so the .deb files on disk are the only
 * record of what was added. The indexes come first, Release next and the signatures last, because
 * each step covers the bytes of the one before.
 */
#include "tests/support/sandbox/AptRepoMaker.h"

#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <stdexcept>

#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/PackageText.h"

namespace sandbox {
namespace {

namespace fs = boost::filesystem;

const char kMaintainer[] = "Deckwright Sandbox <sandbox@example.invalid>";

// Accepts RPM names as well as Debian ones: "noarch" gives "all" and "x86_64" gives "amd64", while
// "amd64" or "arm64" passes unchanged.
std::string debArchitecture(const std::string& architecture) {
    if (architecture == "noarch") return "all";
    if (architecture == "x86_64") return "amd64";
    return architecture;
}

std::string controlText(const PackageSpec& spec) {
    std::string text;
    // An empty value drops the whole field, so a package without dependencies gets no "Depends:"
    // line.
    auto field = [&text](const char* name, const std::string& value) {
        if (!value.empty()) text += std::string(name) + ": " + value + "\n";
    };
    field("Package", spec.name);
    field("Version", spec.version);
    field("Architecture", debArchitecture(spec.architecture));
    field("Maintainer", kMaintainer);
    field("Pre-Depends", joined(spec.pre_depends, ", "));
    field("Depends", joined(spec.depends, ", "));
    field("Provides", joined(spec.provides, ", "));
    field("Conflicts", joined(spec.conflicts, ", "));
    field("Breaks", joined(spec.breaks, ", "));
    field("Replaces", joined(spec.replaces, ", "));
    field("Section", "misc");
    field("Priority", "optional");
    field("Description", spec.summary);
    return text;
}

// The chmod follows the write because the umask limits the mode of a newly created file.
void writeWithMode(const std::string& path, const std::string& content, mode_t mode) {
    writeFile(path, content);
    if (::chmod(path.c_str(), mode) != 0) throw std::runtime_error("cannot write " + path);
}

/// Files of the package and its control area, laid out for dpkg-deb.
void stagePackage(const PackageSpec& spec, const std::string& stage) {
    std::string conffiles;
    for (const PackageFile& file : spec.files) {
        // The path is appended as it stands, so it must start with "/": "/etc/a.conf" lands in
        // stage + "/etc/a.conf", and conffiles lists it without the stage prefix.
        writeWithMode(stage + file.path, file.content, file.mode);
        if (file.conffile) conffiles += file.path + "\n";
    }
    writeWithMode(stage + "/DEBIAN/control", controlText(spec), 0644);
    if (!conffiles.empty()) writeWithMode(stage + "/DEBIAN/conffiles", conffiles, 0644);
    // With "set -e" the first failing command fails the whole script. The mode matters too:
    // dpkg-deb refuses maintainer scripts that are not executable.
    for (const MaintainerScript& script : maintainerScripts(spec))
        writeWithMode(stage + "/DEBIAN/" + script.deb_name,
                      "#!/bin/sh\nset -e\n" + *script.body + "\n", 0755);
}

}  // namespace

AptRepoMaker::AptRepoMaker(const std::string& directory, const GpgHome* signer,
                           const AptRepoLayout& layout)
    : directory_(directory), signer_(signer), layout_(layout) {
    // Made here so that publishing works before a package is added: apt-ftparchive then scans an
    // empty folder.
    fs::create_directories(poolDirectory());
}

std::string AptRepoMaker::poolDirectory() const {
    return layout_.flat ? directory_ : directory_ + "/pool";
}

std::string AptRepoMaker::buildDeb(const PackageSpec& spec, const std::string& output_dir) {
    checkPackageSpec(spec);
    TempDir stage("deckwright-deb");
    stagePackage(spec, stage.path() + "/root");
    fs::create_directories(output_dir);
    // Version "1:2.0-1" of a noarch "alpha" becomes alpha_2.0-1_all.deb. Versions that differ only
    // in their epoch therefore share one file, and the later build replaces the earlier.
    const std::string output = output_dir + "/" + spec.name + "_" +
                               versionWithoutEpoch(spec.version) + "_" +
                               debArchitecture(spec.architecture) + ".deb";
    // Files are recorded as owned by root, whichever user runs the build.
    runChecked({"dpkg-deb", "--root-owner-group", "-Zgzip", "-z1", "--build",
                stage.path() + "/root", output});
    return output;
}

std::string AptRepoMaker::addPackage(const PackageSpec& spec) const {
    return buildDeb(spec, poolDirectory());
}

void AptRepoMaker::publish() const {
    if (layout_.flat) {
        writePackagesIndex("", directory_);
        writeRelease(directory_);
        return;
    }
    const std::string release_dir = directory_ + "/dists/" + layout_.suite;
    for (const std::string& architecture : layout_.architectures)
        writePackagesIndex(architecture,
                           release_dir + "/" + layout_.component + "/binary-" + architecture);
    // Must come after the loop, since Release lists the checksums of the indexes written there.
    writeRelease(release_dir);
}

void AptRepoMaker::writePackagesIndex(const std::string& architecture,
                                      const std::string& index_dir) const {
    // Run in the repository's folder, so that Filename fields are relative
    // to the address in the sources line.
    ChildOptions in_repository;
    in_repository.directory = directory_;
    std::vector<std::string> command = {"apt-ftparchive"};
    // The filter goes by file name: "amd64" takes *_amd64.deb and *_all.deb. A flat repository
    // passes no architecture, so one index lists every package.
    if (!architecture.empty()) command.insert(command.end(), {"--arch", architecture});
    command.insert(command.end(), {"packages", layout_.flat ? "." : "pool"});
    const std::string index = runChecked(command, in_repository);
    writeFile(index_dir + "/Packages", index);
    // Replaces the .gz of an earlier publish and keeps the plain file beside it; -n leaves out the
    // time stamp, so equal indexes compress to equal bytes.
    runChecked({"gzip", "-9", "-n", "-f", "-k", index_dir + "/Packages"});
}

void AptRepoMaker::writeRelease(const std::string& release_dir) const {
    std::string architectures = joined(layout_.architectures, " ");
    std::vector<std::string> command = {"apt-ftparchive"};
    const std::pair<const char*, std::string> fields[] = {
        {"Origin", "Deckwright Sandbox"},
        {"Label", "Deckwright Sandbox"},
        {"Suite", layout_.flat ? "" : layout_.suite},
        {"Version", layout_.version},
        {"Codename", layout_.flat ? "" : layout_.suite},
        {"Components", layout_.flat ? "" : layout_.component},
        {"Architectures", layout_.flat ? "" : architectures}};
    for (const auto& field : fields)
        if (!field.second.empty())
            command.insert(command.end(), {"-o", std::string("APT::FTPArchive::Release::") +
                                                     field.first + "=" + field.second});
    const std::string release = release_dir + "/Release";
    const std::string in_release = release_dir + "/InRelease";
    const std::string release_gpg = release_dir + "/Release.gpg";
    // Without a signer nothing below would replace signatures made over an earlier Release.
    // Removing a file that does not exist is no error.
    for (const std::string& old : {release, in_release, release_gpg}) fs::remove(old);
    ChildOptions in_release_dir;
    // Paths in Release must be relative to its own folder, such as main/binary-amd64/Packages.
    in_release_dir.directory = release_dir;
    command.insert(command.end(), {"release", "."});
    writeFile(release, runChecked(command, in_release_dir));
    if (!signer_) return;
    signer_->clearSign(release, in_release);
    signer_->detachSign(release, release_gpg);
}

std::string AptRepoMaker::sourcesLine(const std::string& base_url,
                                      const std::string& keyring) const {
    return lineWith(base_url, keyring.empty() ? std::string() : "signed-by=" + keyring);
}

std::string AptRepoMaker::trustedSourcesLine(const std::string& base_url) const {
    return lineWith(base_url, "trusted=yes");
}

std::string AptRepoMaker::lineWith(const std::string& base_url, const std::string& option) const {
    std::string text = "deb ";
    if (!option.empty()) text += "[" + option + "] ";
    text += base_url;
    // The trailing slash of "./" tells apt that this is an exact path, with no component after it.
    text += layout_.flat ? " ./" : " " + layout_.suite + " " + layout_.component;
    return text;
}

}  // namespace sandbox
