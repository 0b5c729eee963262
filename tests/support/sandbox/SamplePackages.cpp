#include "tests/support/sandbox/SamplePackages.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sandbox {

namespace {

PackageSpec samplePackage(std::istringstream& fields) {
    PackageSpec spec;
    fields >> spec.name >> spec.version;
    std::string relation;
    while (fields >> relation) {
        if (relation[0] == '!')
            spec.conflicts.push_back(relation.substr(1));
        else
            spec.depends.push_back(relation);
    }
    spec.files = {{"/usr/share/vexon/" + spec.name, spec.version + "\n"}};
    if (spec.name == "vx-web-apache")
        spec.postinst =
            "if [ -e /tmp/hold-configure ]; then touch /tmp/configuring\n"
            "while [ ! -e /tmp/go-on ]; do sleep 0.05; done; fi\n";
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
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string folder;
        fields >> folder;
        folders[folder].push_back(samplePackage(fields));
    }
    return folders;
}

}  // namespace sandbox
