#pragma once

// The build files of the sample mirror (examples/mirror) and the system
// each is read on.

#include <string>
#include <vector>

#include "installer/catalogue/BuildReadContext.h"

struct SampleBuild {
    std::string path;    ///< relative to the mirror
    std::string vendor;  ///< the running system it is read on
    std::string dump;    ///< name of the stored dump in expected/
};

inline std::vector<SampleBuild> sampleBuilds() {
    return {{"vexon/18.0/debian-12-x86_64.build.inf3", "Debian", "vexon-debian-12"},
            {"vexon/18.0/almalinux-9-x86_64.build.inf3", "AlmaLinux", "vexon-almalinux-9"},
            {"addons/backup/debian-12-x86_64.build.inf3", "Debian", "backup-debian-12"},
            {"addons/backup/almalinux-9-x86_64.build.inf3", "AlmaLinux", "backup-almalinux-9"}};
}

inline BuildReadContext sampleContext(const SampleBuild& build) {
    BuildReadContext context;
    context.system = Opsys("Linux", build.vendor, "12", "x86_64", "");
    return context;
}
