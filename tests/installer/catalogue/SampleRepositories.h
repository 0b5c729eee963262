#pragma once

// Builds the package repositories of the sample mirror (examples/mirror)
// from its packages.txt: a flat APT repository in each Debian folder, an RPM
// repository in each other folder, unsigned unless a key is given.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/sandbox/AptRepoMaker.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/PackageSpec.h"
#include "tests/support/sandbox/RpmRepoMaker.h"

/// The packages of packages.txt by folder.
inline std::map<std::string, std::vector<sandbox::PackageSpec>> samplePackages(
    const std::string& mirror) {
    std::map<std::string, std::vector<sandbox::PackageSpec>> folders;
    std::ifstream in(mirror + "/packages.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string folder, depend;
        sandbox::PackageSpec spec;
        fields >> folder >> spec.name >> spec.version;
        while (fields >> depend) spec.depends.push_back(depend);
        spec.files = {{"/usr/share/vexon/" + spec.name, spec.version + "\n"}};
        folders[folder].push_back(spec);
    }
    return folders;
}

/// Copies the sample mirror to target and builds its repositories there,
/// signed with gpg's key when one is given.
inline void buildSampleMirror(const std::string& mirror, const std::string& target,
                              sandbox::GpgHome* gpg = nullptr) {
    std::filesystem::copy(mirror, target, std::filesystem::copy_options::recursive);
    for (const auto& folder : samplePackages(mirror)) {
        const std::string dir = target + "/" + folder.first;
        if (folder.first.find("debian") != std::string::npos) {
            sandbox::AptRepoLayout flat;
            flat.flat = true;
            sandbox::AptRepoMaker apt(dir, gpg, flat);
            for (const auto& spec : folder.second) apt.addPackage(spec);
            apt.publish();
        } else {
            sandbox::RpmRepoMaker rpm(dir, gpg);
            for (const auto& spec : folder.second) rpm.addPackage(spec);
            rpm.publish();
        }
    }
}
