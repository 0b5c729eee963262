// The installers' settings of a real run: each value the options give
// reaches them, and a run without options keeps the defaults.
#include <gtest/gtest.h>

#include <string>

#include "common/system/Opsys.h"
#include "installer/install/InstallerSettings.h"
#include "installer/options/Options.h"

namespace installer_settings_of_run_test {

/// The settings that the options give, as one line.
std::string fields(const InstallerSettings& settings) {
    return "download-only=" + std::to_string(settings.downloadOnly) +
           " cache=" + settings.packageCacheFile + " debug=" + std::to_string(settings.debug) +
           " force-remove=" + std::to_string(settings.forceRemovePackagesTree) +
           " arch=" + settings.osArch;
}

TEST(InstallerSettingsOfRun, EachOptionReachesTheInstallers) {
    Options every;
    every.downloadOnly = true;
    every.packageCacheFile = "/var/cache/deckwright/packages.cache";
    every.debug = true;
    every.forceRemovePackagesTree = true;
    const std::string arch = Opsys().arch();
    ASSERT_FALSE(arch.empty());
    const struct {
        const char* what;
        Options options;
        std::string expected;
    } rows[] = {
        {"every option set", every,
         "download-only=1 cache=/var/cache/deckwright/packages.cache debug=1 force-remove=1 arch=" +
             arch},
        {"a run without options", Options(),
         "download-only=0 cache= debug=0 force-remove=0 arch=" + arch},
    };
    for (const auto& row : rows) {
        const InstallerSettings settings = InstallerSettings::forRun(row.options);
        EXPECT_EQ(row.expected, fields(settings)) << row.what;
        // What the options do not give keeps the installers' defaults.
        EXPECT_EQ(InstallerSettings().failureFlagFile, settings.failureFlagFile) << row.what;
        EXPECT_EQ(60, settings.lockRetrySeconds) << row.what;
    }
}

// The failure flag that tests move elsewhere is the one the installers
// write: a flag left at its own place would be no flag to the run's
// readers, which take the moved one.
TEST(InstallerSettingsOfRun, TheInstallersWriteTheFlagWhereTheRunsReadersLook) {
    Options moved;
    moved.failureFlag = "/srv/state/moved.flag";
    EXPECT_EQ("/srv/state/moved.flag", InstallerSettings::forRun(moved).failureFlagFile);
    EXPECT_EQ("/srv/state/moved.flag", InstallerSettings::forRun(moved).cutJobFiles().flag());
}

}  // namespace installer_settings_of_run_test
