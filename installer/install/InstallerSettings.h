#pragma once

#include <functional>
#include <memory>
#include <string>

#include "installer/install/CutJob.h"
#include "installer/install/CutJobFiles.h"
#include "installer/install/JobRecord.h"

class Options;

/// The values of the run's options that the installers read; the driver
/// fills them from the options (forRun), tests set them directly.
struct InstallerSettings {
    /// The settings that the options give: download only, the package cache
    /// file, debug, the system's architecture and the force-remove switch;
    /// the rest keep their defaults.
    static InstallerSettings forRun(const Options& options);

    /// Fetch the package files and stop before the package step.
    bool downloadOnly = false;
    /// The package-cache-file setting: the rpm group step only logs its commands.
    std::string packageCacheFile;
    /// The options' debug flag ("-v" for rpm).
    bool debug = false;
    /// The detected system's architecture, for the default package step's
    /// resolver (which refuses to compare architectures without it).
    std::string osArch;
    /// The options' force-remove-packages-tree flag: the default package
    /// step's resolver may remove installed packages that stand in the way.
    bool forceRemovePackagesTree = false;
    /// The file that marks an installation whose POST actions did not finish.
    std::string failureFlagFile = CutJobFiles::kFlag;
    /// The run's cut job (RunContext::cutJob()), which keeps the flag and the
    /// record below the run's root; empty: the installer keeps its own over
    /// failureFlagFile.
    std::shared_ptr<CutJob> cutJob;
    /// The flag and, beside it, what the run was doing (JobRecord), for
    /// the run after a cut.
    CutJobFiles cutJobFiles() const { return CutJobFiles(std::string(), failureFlagFile); }
    std::string jobRecordFile() const { return cutJobFiles().record(); }
    /// The run's job; an empty one leaves the record of an earlier run as it is.
    JobRecord job;
    /// Seconds to wait before another package-manager run while its lock is busy.
    int lockRetrySeconds = 60;
    /// The wait before such a run (called with lockRetrySeconds); empty: sleep.
    std::function<void(int seconds)> lockRetryWait;
    /// The product's command-line tool for extensions.
    std::string extensionTool = "/usr/local/zdm/bin/extension";
};
