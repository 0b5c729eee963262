/*
 * Turns package descriptions into .rpm files and a repository index by running rpmbuild, rpmsign
 * and createrepo_c. buildRpm() checks the description, stages its files in a temporary folder, has
 * specText() write the spec and works out where rpmbuild put the result. addPackage() signs that
 * file in place, and publish() must follow the last package because the index records checksums of
 * the finished files. A null signer_ switches off signing of packages and metadata as well as the
 * checks in the .repo section.
 */
#include "tests/support/sandbox/RpmRepoMaker.h"

#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <cstdio>
#include <stdexcept>

#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/PackageText.h"

namespace sandbox {
namespace {

namespace fs = boost::filesystem;

// Names other than these two pass unchanged. The result serves both as BuildArch and in the path
// that buildRpm() expects, so both uses must go through this function.
std::string rpmArchitecture(const std::string& architecture) {
    if (architecture == "all") return "noarch";
    if (architecture == "amd64") return "x86_64";
    return architecture;
}

/// Text that rpmbuild must not expand as macros.
std::string literal(const std::string& text) {
    std::string out;
    // rpmbuild reads "%%" as a plain percent sign: "50% done" is written as "50%% done" and ends
    // up in the package as "50% done".
    for (char c : text) out += c == '%' ? std::string("%%") : std::string(1, c);
    return out;
}

std::string octal(mode_t mode) {
    char text[8];
    // The mask drops the file type bits, so 0100644 gives "0644" and 04755 gives "4755". At most
    // four digits remain, which fit the buffer.
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// One line for each relation: "Requires" with "beta (>= 2)" gives "Requires: beta >= 2". An empty
// list gives no text, so the tag is left out altogether.
std::string relationTags(const char* tag, const std::vector<std::string>& relations) {
    std::string text;
    for (const std::string& relation : relations)
        text += std::string(tag) + ": " + rpmRelation(relation) + "\n";
    return text;
}

std::string specText(const PackageSpec& spec, const std::string& staged_files) {
    // For "1:2.0-3" the header gets Version 2.0, Release 3 and Epoch 1. The epoch has a tag of its
    // own because a Version must not hold a colon.
    const RpmVersion version = rpmVersion(spec.version);
    std::string text = "Name: " + spec.name + "\nVersion: " + version.version +
                       "\nRelease: " + version.release + "\n";
    if (!version.epoch.empty()) text += "Epoch: " + version.epoch + "\n";
    text += "Summary: " + literal(spec.summary) +
            "\nLicense: none\nBuildArch: " + rpmArchitecture(spec.architecture) + "\n";
    // Dependencies are exactly the described ones; file contents that look
    // like scripts or libraries add none.
    text += "AutoReqProv: no\n";
    // The (pre) qualifier asks for these packages to be in place before the package's %pre script
    // runs, the nearest match to Debian's Pre-Depends.
    text += relationTags("Requires(pre)", spec.pre_depends);
    text += relationTags("Requires", spec.depends);
    text += relationTags("Provides", spec.provides);
    text += relationTags("Conflicts", spec.conflicts);
    // RPM has no counterpart to Debian's Breaks, so these relations become conflicts too.
    text += relationTags("Conflicts", spec.breaks);
    text += relationTags("Obsoletes", spec.obsoletes);
    text += "\n%description\n" + literal(spec.summary) + "\n";
    text += "\n%install\nmkdir -p %{buildroot}\n";
    // The "/." copies what is in the staging folder, not the folder itself, so "<staged>/etc/x"
    // lands at "/etc/x" of the build root.
    if (!spec.files.empty()) text += "cp -a '" + staged_files + "'/. %{buildroot}/\n";
    for (const MaintainerScript& script : maintainerScripts(spec))
        text += std::string("\n") + script.rpm_section + "\n" + literal(*script.body) + "\n";
    text += "\n%files\n";
    // %attr fixes mode and ownership, so the package says root even when an ordinary user builds
    // it. noreplace keeps a configuration file that was edited locally on upgrade. The quotes
    // allow blanks in a path; checkPackageSpec() has refused '"' and '%', which would break the
    // line.
    for (const PackageFile& file : spec.files)
        text += std::string(file.conffile ? "%config(noreplace) " : "") + "%attr(" +
                octal(file.mode) + ",root,root) \"" + file.path + "\"\n";
    return text;
}

/// rpm options that keep the tools away from the machine's RPM database and
/// temporary folder, and make building fast: rpmbuild otherwise asks a shell
/// for the number of processors four times a package and runs its check of
/// files left out of %files (a script of six more programs), where the
/// spec lists exactly the files it stages.
std::vector<std::string> privateRpmOptions(const std::string& work) {
    // Each definition is one argument, name and value together, as the commands run without a
    // shell. Emptying __os_install_post skips the steps after %install, such as stripping, so
    // staged contents are packed as they are; w1.gzdio selects gzip at its fastest level.
    return {"--define", "_topdir " + work + "/top",  "--define", "_tmppath " + work + "/tmp",
            "--define", "_dbpath " + work + "/db",   "--define", "_build_id_links none",
            "--define", "__os_install_post %{nil}",  "--define", "debug_package %{nil}",
            "--define", "_binary_payload w1.gzdio",  "--define", "_smp_build_ncpus 1",
            "--define", "__check_files %{nil}"};
}

}  // namespace

RpmRepoMaker::RpmRepoMaker(const std::string& directory, const GpgHome* signer)
    : directory_(directory), signer_(signer) {
    fs::create_directories(directory_);
}

std::string RpmRepoMaker::buildRpm(const PackageSpec& spec, const std::string& output_dir) {
    // Comes before anything is written, since name and file paths go into folder names and the
    // spec unescaped.
    checkPackageSpec(spec);
    TempDir work("deckwright-rpm");
    for (const char* dir : {"/files", "/top", "/tmp", "/db"})
        fs::create_directories(work.path() + dir);
    for (const PackageFile& file : spec.files) {
        const std::string staged = work.path() + "/files" + file.path;
        writeFile(staged, file.content);
        if (::chmod(staged.c_str(), file.mode) != 0)
            throw std::runtime_error("cannot write " + staged);
    }
    const std::string spec_file =
        work.write(spec.name + ".spec", specText(spec, work.path() + "/files"));
    fs::create_directories(output_dir);
    // The build root goes with the work folder: no %clean.
    std::vector<std::string> command = {"rpmbuild", "-bb", "--quiet", "--nodeps", "--noclean"};
    const std::vector<std::string> options = privateRpmOptions(work.path());
    command.insert(command.end(), options.begin(), options.end());
    command.insert(command.end(), {"--define", "_rpmdir " + output_dir, spec_file});
    runChecked(command);
    // rpmbuild names its output by architecture, name, version and release, without the epoch:
    // "beta" 1:2.0-3 for "all" becomes noarch/beta-2.0-3.noarch.rpm. The existence check turns a
    // differing name into an error here instead of a later failure at the caller.
    const RpmVersion version = rpmVersion(spec.version);
    const std::string arch = rpmArchitecture(spec.architecture);
    const std::string rpm = output_dir + "/" + arch + "/" + spec.name + "-" + version.version +
                            "-" + version.release + "." + arch + ".rpm";
    if (!fs::exists(rpm)) throw std::runtime_error("rpmbuild made no " + rpm);
    return rpm;
}

std::string RpmRepoMaker::buildBaseSystemPackage(const std::string& output_dir,
                                                 const std::vector<std::string>& extra) {
    // With spec.files left empty the package owns nothing; the paths below are mere capabilities
    // that satisfy dependencies on them.
    PackageSpec base;
    base.name = "sandbox-base-system";
    base.summary = "What a base system provides, for a throwaway root";
    base.provides = {"/bin/sh", "/bin/bash", "/usr/bin/sh", "/usr/bin/bash",
                     "bash",    "coreutils", "glibc",       "filesystem",
                     "setup",   "systemd",   "shadow-utils"};
    base.provides.insert(base.provides.end(), extra.begin(), extra.end());
    return buildRpm(base, output_dir);
}

std::string RpmRepoMaker::addPackage(const PackageSpec& spec) const {
    const std::string rpm = buildRpm(spec, directory_);
    if (signer_) sign(rpm);
    return rpm;
}

// Needs a signer: addPackage() calls it only when signer_ is set. rpmsign changes the file in
// place, so the path stays valid.
void RpmRepoMaker::sign(const std::string& rpm) const {
    TempDir work("deckwright-rpmsign");
    std::vector<std::string> command = {"rpmsign", "--addsign"};
    const std::vector<std::string> options = privateRpmOptions(work.path());
    command.insert(command.end(), options.begin(), options.end());
    // rpmsign runs gpg itself: the same private home and agent, no prompt.
    command.insert(
        command.end(),
        {"--define", "_gpg_path " + signer_->home(), "--define",
         "_gpg_name " + signer_->fingerprint(), "--define", "__gpg /usr/bin/gpg", "--define",
         "_gpg_sign_cmd_extra_args --batch --no-tty --no-autostart --pinentry-mode "
         "loopback",
         rpm});
    runChecked(command);
}

void RpmRepoMaker::publish() const {
    // Runs before signing because it writes repomd.xml anew; a signature from an earlier call
    // would no longer match.
    runChecked({"createrepo_c", "--quiet", "--no-database", directory_});
    if (!signer_) return;
    const std::string repomd = directory_ + "/repodata/repomd.xml";
    signer_->detachSign(repomd, repomd + ".asc");
    signer_->exportPublicKey(repomd + ".key", GpgHome::KeyFormat::kArmored);
}

std::string RpmRepoMaker::repoSection(const std::string& id, const std::string& base_url,
                                      const std::string& key_url) const {
    std::string text =
        "[" + id + "]\nname=Sandbox repository " + id + "\nbaseurl=" + base_url + "\nenabled=1\n";
    // gpgcheck covers the packages, repo_gpgcheck the repomd.xml.asc that publish() writes.
    // Without a signer key_url is ignored.
    if (signer_) return text + "gpgcheck=1\nrepo_gpgcheck=1\ngpgkey=" + key_url + "\n";
    return text + "gpgcheck=0\nrepo_gpgcheck=0\n";
}

}  // namespace sandbox
