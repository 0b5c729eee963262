#pragma once

#include <string>

#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

/// Makes a throwaway root run the transaction scripts and dnf as an RPM-family
/// system would: a recorded base system that gives dnf its release, the
/// platform Python of the dnf script's first line, and dnf's repositories in
/// /etc/yum.repos.d. scratch is a folder of the machine for the base package.
inline void prepareRpmRoot(const sandbox::ThrowawayRoot& root, const std::string& scratch) {
    root.copyIn(sandbox::RpmRepoMaker::buildBaseSystemPackage(scratch, {"redhat-release (= 9)"}),
                "/tmp/base.rpm");
    root.runChecked("rpm -i --justdb --nodeps /tmp/base.rpm && rm /tmp/base.rpm");
    root.runChecked("mkdir -p /usr/libexec && ln -s /usr/bin/python3 /usr/libexec/platform-python");
    root.writeFile("/etc/dnf/dnf.conf", "[main]\nreposdir=/etc/yum.repos.d\n");
}
