/*
 * Turns the lines of packages.txt into package specs and builds the sample's repositories from
 * them. samplePackagesByFolder groups the specs by folder, buildSampleRepositories picks the kind
 * of repository from each folder's name, and copySignedSampleMirror runs both while filling a
 * cached tree. The map passed between the first two is plain data, so a caller can change specs
 * before anything is built. The package scripts written here signal to a running test, and wait
 * for it, through marker files in /tmp.
 */
#include "tests/support/sandbox/SamplePackages.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/sandbox/AptRepoMaker.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/TreeCache.h"

namespace sandbox {

namespace {

/// A maintainer script that waits while /tmp/hold-<package>-<script>
/// exists (saying so with /tmp/at-<package>-<script>) until /tmp/go-on
/// exists: a test cuts the package step there, in dpkg's or rpm's own state
/// of that moment.
std::string heldScript(const std::string& package, const char* script) {
    const std::string point = package + "-" + script;
    // One /tmp/go-on serves every held point: while it exists, a later hold still touches its own
    // "at" file but does not wait. For vx-web-apache and preinst the hold file is
    // /tmp/hold-vx-web-apache-preinst.
    return "if [ -e /tmp/hold-" + point + " ]; then touch /tmp/at-" + point +
           "\nwhile [ ! -e /tmp/go-on ]; do sleep 0.05; done; fi\n";
}

PackageSpec samplePackage(std::istringstream& fields) {
    PackageSpec spec;
    // The caller has already taken the folder off the stream. What is left of a line, such as
    // "ml-spam 2.1.0-1 ml-core", gives the name, the version and one dependency.
    fields >> spec.name >> spec.version;
    std::string relation;
    while (fields >> relation) {
        if (relation[0] == '!')
            spec.conflicts.push_back(relation.substr(1));
        else
            spec.depends.push_back(relation);
    }
    // Keep this file at index 0, where addNextReleasePackages rewrites it; postinst below also
    // reads the version from it.
    spec.files = {{"/usr/share/vexon/" + spec.name, spec.version + "\n"}};
    spec.preinst = heldScript(spec.name, "preinst");
    spec.postinst = heldScript(spec.name, "postinst");
    spec.prerm = heldScript(spec.name, "prerm");
    spec.postrm = heldScript(spec.name, "postrm");
    // Added after the common hold and before the log line below, so the exit 1 of a failing
    // configuration leaves no "configured" entry in the log.
    if (spec.name == "vx-web-apache")
        spec.postinst +=
            "if [ -e /tmp/hold-configure ]; then touch /tmp/configuring\n"
            "while [ ! -e /tmp/go-on ]; do sleep 0.05; done; fi\n"
            "if [ -e /tmp/fail-configure ]; then echo 'vx-web-apache: cannot configure' >&2;\n"
            "exit 1; fi\n";
    // The configuration says when it has run to its end, with the version
    // it configured: a test tells a package whose configuration a cut run
    // never finished from one configured, whatever the database says.
    spec.postinst += "mkdir -p /var/lib/vexon\necho \"" + spec.name + " $(cat /usr/share/vexon/" +
                     spec.name + ") configured\" >> /var/lib/vexon/scriptlets.log\n";
    if (spec.name == "vx-bootstrap")
        spec.files.push_back({"/usr/lib/vexon/bootstrap/prepare",
                              "#!/bin/sh\nmkdir -p /var/lib/vexon\n"
                              "date > /var/lib/vexon/bootstrap-prepared\n",
                              0755});
    return spec;
}

}  // namespace

std::map<std::string, std::vector<PackageSpec>> samplePackagesByFolder(const std::string& mirror) {
    std::map<std::string, std::vector<PackageSpec>> folders;
    std::ifstream in(mirror + "/packages.txt");
    if (!in) throw std::runtime_error("cannot read " + mirror + "/packages.txt");
    std::string line;
    while (std::getline(in, line)) {
        // Only a "#" in the first column marks a comment line.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string folder;
        fields >> folder;
        folders[folder].push_back(samplePackage(fields));
    }
    return folders;
}

void buildSampleRepositories(const std::string& site,
                             const std::map<std::string, std::vector<PackageSpec>>& folders,
                             const GpgHome* signer, SampleFamilies families) {
    for (const auto& folder : folders) {
        const std::string dir = site + "/" + folder.first;
        // The word "debian" anywhere in the folder's name selects APT, as in
        // "mailer/2.1/debian-12"; any other folder is taken for RPM. The families are bits:
        // SAMPLE_BOTH (3) passes both tests, SAMPLE_RPM (2) skips the Debian folders.
        const bool debian = folder.first.find("debian") != std::string::npos;
        if (debian && (families & SAMPLE_DEBIAN)) {
            AptRepoLayout flat;
            flat.flat = true;
            AptRepoMaker apt(dir, signer, flat);
            for (const PackageSpec& spec : folder.second) apt.addPackage(spec);
            apt.publish();
        } else if (!debian && (families & SAMPLE_RPM)) {
            RpmRepoMaker rpm(dir, signer);
            for (const PackageSpec& spec : folder.second) rpm.addPackage(spec);
            rpm.publish();
        }
    }
}

void copySignedSampleMirror(const std::string& sample_dir, const std::string& target) {
    makeCachedTree(
        "signed-sample-mirror", {sample_dir},
        [&](const std::string& folder) {
            std::filesystem::create_directories(folder);
            // Lives until the end of the lambda and so outlasts the repository makers, which are
            // handed its address.
            const GpgHome signer;
            signer.exportPublicKey(folder + "/signer.gpg", GpgHome::KeyFormat::kBinary);
            std::filesystem::copy(sample_dir, folder + "/mirror",
                                  std::filesystem::copy_options::recursive);
            // Reads the list from the sample but builds in the copy, so the sample folder itself
            // gains no repositories.
            buildSampleRepositories(folder + "/mirror", samplePackagesByFolder(sample_dir), &signer);
        },
        target);
}

}  // namespace sandbox
