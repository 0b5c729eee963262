/*
 * Covers the sources an Opsys takes its values from: release files under a root directory together
 * with uname, static overrides, and explicit constructor arguments. Default-constructed handles
 * share one detection per process, and overrides count only if set before it. The test that needs
 * them to count therefore runs in a fresh process, while its counterpart forces the detection
 * first. The family and matching tests build their systems from explicit values, so they do not
 * depend on the machine.
 */
#include "common/system/Opsys.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <boost/filesystem.hpp>
#include <fstream>
#include <map>
#include <sstream>

#include "common/base/Log.h"
#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

// Takes the shared representation that *Opsys gives, so handles can be compared by their text and
// shown in failure messages.
std::string printed(const Opsys::opsys_rep& rep) {
    std::ostringstream out;
    rep.print(out);
    return out.str();
}

// One made-up system and the values expected from it; "" means that nothing was detected for that
// field.
struct DetectCase {
    const char* what;
    std::map<std::string, std::string> files;  ///< path under the root -> contents
    const char* vendor;
    const char* version;
    const char* environment;
};

// A non-zero envID marks a container, but only together with a /proc/vb directory; the cases below
// take away one condition at a time.
const char kContainerStatus[] = "Name:\tcat\nenvID:\t101\nVPid:\t1\n";

TEST(OpsysTest, DetectsTheDistributionFromItsFiles) {
    // The LSB file decides alone only when it has both id and release. With just the id,
    // /etc/debian_version wins and gives Debian 12.4; without that file the id stays, with an
    // empty version. The version is the number in the release line: "release 7.9.2009 (Core)"
    // gives 7.9.2009 and "bookworm/sid" gives "". For RedHat it gets a prefix, so 7.9 becomes
    // el7.9. A distribution's own file and a redhat-release with the same line must give one
    // answer, not a plain Red Hat.
    const DetectCase cases[] = {
        {"Debian 12", {{"/etc/debian_version", "12.4\n"}}, "Debian", "12.4", ""},
        {"Ubuntu 22.04 through the LSB file; the release files are not read",
         {{"/etc/lsb-release",
           "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=22.04\nDISTRIB_CODENAME=jammy\n"
           "DISTRIB_DESCRIPTION=\"Ubuntu 22.04.3 LTS\"\n"},
          {"/etc/debian_version", "bookworm/sid\n"}},
         "Ubuntu",
         "22.04",
         ""},
        {"Ubuntu 24.04",
         {{"/etc/lsb-release", "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=24.04\n"},
          {"/etc/debian_version", "trixie/sid\n"}},
         "Ubuntu",
         "24.04",
         ""},
        {"an LSB file with only the id",
         {{"/etc/lsb-release", "DISTRIB_ID=Ubuntu\n"}, {"/etc/debian_version", "12.4\n"}},
         "Debian",
         "12.4",
         ""},
        {"an LSB file with only the id and no release file",
         {{"/etc/lsb-release", "DISTRIB_ID=Ubuntu\n"}},
         "Ubuntu",
         "",
         ""},
        {"Debian testing names no number",
         {{"/etc/debian_version", "bookworm/sid\n"}},
         "Debian",
         "",
         ""},
        {"CentOS 7.9",
         {{"/etc/redhat-release", "CentOS Linux release 7.9.2009 (Core)\n"},
          {"/etc/centos-release", "CentOS Linux release 7.9.2009 (Core)\n"}},
         "CentOS",
         "7.9.2009",
         ""},
        {"Red Hat Enterprise Linux",
         {{"/etc/redhat-release", "Red Hat Enterprise Linux Server release 7.9 (Maipo)\n"}},
         "RedHat",
         "el7.9",
         ""},
        {"Rocky",
         {{"/etc/rocky-release", "Rocky Linux release 9.3 (Blue Onyx)\n"},
          {"/etc/redhat-release", "Rocky Linux release 9.3 (Blue Onyx)\n"}},
         "Rocky",
         "9.3",
         ""},
        {"AlmaLinux",
         {{"/etc/almalinux-release", "AlmaLinux release 8.9 (Midnight Oncilla)\n"},
          {"/etc/redhat-release", "AlmaLinux release 8.9 (Midnight Oncilla)\n"}},
         "AlmaLinux",
         "8.9",
         ""},
        {"CloudLinux by its own file",
         {{"/etc/CloudLinux-release", "CloudLinux release 7.9 (Boris Yegorov)\n"},
          {"/etc/redhat-release", "CloudLinux release 7.9 (Boris Yegorov)\n"}},
         "CloudLinux",
         "7.9",
         ""},
        {"CloudLinux by the redhat-release line",
         {{"/etc/redhat-release", "CloudLinux release 8.9 (Valery Rozhdestvensky)\n"}},
         "CloudLinux",
         "8.9",
         ""},
        {"Oracle",
         {{"/etc/oracle-release", "Oracle Linux Server release 8.9\n"}},
         "Oracle",
         "8.9",
         ""},
        {"a Vesselbox container",
         {{"/etc/redhat-release", "Vesselbox release 7.9 (Core)\n"},
          {"/proc/vb/placeholder", ""},
          {"/proc/self/status", kContainerStatus}},
         "VBLinux",
         "7.9",
         "vb"},
        {"a Debian container",
         {{"/etc/debian_version", "12.4\n"},
          {"/proc/vb/placeholder", ""},
          {"/proc/self/status", kContainerStatus}},
         "Debian",
         "12.4",
         "vb"},
        {"the host of the containers (environment id 0)",
         {{"/etc/debian_version", "12.4\n"},
          {"/proc/vb/placeholder", ""},
          {"/proc/self/status", "envID:\t0\n"}},
         "Debian",
         "12.4",
         ""},
        {"an environment id without /proc/vb",
         {{"/etc/debian_version", "12.4\n"}, {"/proc/self/status", kContainerStatus}},
         "Debian",
         "12.4",
         ""},
        {"CloudLinux is never a container",
         {{"/etc/CloudLinux-release", "CloudLinux release 7.9\n"},
          {"/proc/vb/placeholder", ""},
          {"/proc/self/status", kContainerStatus}},
         "CloudLinux",
         "7.9",
         ""},
        {"nothing to read", {}, "", "", ""},
    };
    // Name and architecture come from the running kernel and not from the files under the root, so
    // the expected values are the same for every case.
    struct utsname system;
    ASSERT_EQ(0, ::uname(&system));
    for (const DetectCase& c : cases) {
        // A new root for each case, or release files of an earlier case would still be found.
        TempDir root("deckwright-os");
        // The keys begin with a slash, so they are simply appended to the root. The entry
        // /proc/vb/placeholder is there for its directory; its content is empty.
        for (const auto& file : c.files) writeFile(root.path() + file.first, file.second);
        const Opsys::opsys_detect detected(root.path());
        EXPECT_EQ(c.vendor, detected.vendor) << c.what;
        EXPECT_EQ(c.version, detected.version) << c.what;
        EXPECT_EQ(c.environment, detected.environment) << c.what;
        EXPECT_EQ(system.sysname, detected.name) << c.what;
        EXPECT_EQ(system.machine, detected.arch) << c.what;
    }
}

TEST(OpsysTest, DetectsThisMachine) {
    const Opsys here;
    // The whole first line is expected as the version, which needs a numbered Debian: on a testing
    // system the line names no number and detection leaves the version empty.
    std::string expected_version = readFile("/etc/debian_version");
    expected_version = expected_version.substr(0, expected_version.find('\n'));
    ASSERT_FALSE(expected_version.empty()) << "the tests run on Debian";
    EXPECT_EQ("Debian", here.vendor());
    EXPECT_EQ(expected_version, here.version());
    EXPECT_EQ("Linux", here.name());
    EXPECT_TRUE(here.isDebianFamily());
    EXPECT_FALSE(here.isRedHatFamily());
    // Every handle shares the one detection.
    EXPECT_EQ(&*here, &*Opsys());
}

TEST(OpsysTest, OverridesSetBeforeTheFirstDetectionReplaceDetectedValues) {
    if (!inRerun()) return expectRerunPasses();  // the detection is made once per process
    TempDir dir("deckwright-os");
    // The log has to be open before the first Opsys is made, because the line checked below is
    // written during detection.
    Log::open(dir / "log", true);
    // Name and architecture are left alone, so the output below mixes overridden values with those
    // of uname.
    Opsys::override_vendor = "Ubuntu";
    Opsys::override_version = "24.04";
    Opsys::override_environment = "dedicated";
    struct utsname system;
    ASSERT_EQ(0, ::uname(&system));
    const std::string arch = system.machine;

    // The first default-constructed handle triggers the detection; overrides set after this line
    // would come too late.
    const Opsys first;
    EXPECT_EQ("'Ubuntu' 'Linux' '24.04' '" + arch + "' under dedicated", printed(*first));
    EXPECT_NE(std::string::npos,
              readFile(dir / "log")
                  .find("] Got OS name Linux, vendor Ubuntu, version 24.04, arch " + arch +
                        ", environment dedicated\n"))
        << readFile(dir / "log");
}

TEST(OpsysTest, OverridesSetAfterTheFirstDetectionChangeNothing) {
    // Forces the detection if no earlier test has made it, so the test holds when run alone as
    // well.
    const Opsys first;
    const std::string detected = printed(*first);
    Opsys::override_vendor = "Ubuntu";
    Opsys::override_version = "24.04";
    Opsys::override_arch = "i386";
    EXPECT_EQ(detected, printed(*Opsys()));
    // Compares addresses: a second detection with equal values would pass the text check above but
    // not this one.
    EXPECT_EQ(&*first, &*Opsys());
}

TEST(OpsysTest, PrintsVendorNameVersionArchAndEnvironment) {
    // The constructor takes the name before the vendor, while the output puts the vendor first. An
    // empty environment drops the "under" part altogether.
    EXPECT_EQ("'Debian' 'Linux' '12' 'x86_64' under vb",
              printed(*Opsys("Linux", "Debian", "12", "x86_64", "vb")));
    EXPECT_EQ("'CentOS' 'Linux' '7' 'i686'", printed(*Opsys("Linux", "CentOS", "7", "i686", "")));
    std::ostringstream out;
    out << Opsys("Linux", "Ubuntu", "22.04", "x86_64", "");
    EXPECT_EQ("'Ubuntu' 'Linux' '22.04' 'x86_64'", out.str());
}

TEST(OpsysTest, FamiliesByVendor) {
    struct {
        const char* vendor;
        bool debian;
        bool redhat;
    } cases[] = {
        {"Debian", true, false},    {"Ubuntu", true, false},     {"CentOS", false, true},
        {"RedHat", false, true},    {"CloudLinux", false, true}, {"VBLinux", false, true},
        {"AlmaLinux", false, true}, {"Rocky", false, true},      {"Oracle", false, false},
        {"", false, false},         {"debian", false, false},
    };
    for (const auto& c : cases) {
        const Opsys os("Linux", c.vendor, "1", "x86_64", "");
        EXPECT_EQ(c.debian, os.isDebianFamily()) << c.vendor;
        EXPECT_EQ(c.redhat, os.isRedHatFamily()) << c.vendor;
    }
}

// A build's target against a system; the two sides are not interchangeable, as the i386 and i686
// cases show.
struct MatchCase {
    const char* build[4];   ///< name, vendor, version, arch of the build's target
    const char* system[4];  ///< the same of the system
    // Lets an empty field on either side pass, as a build without a version does on Debian 12.4;
    // values that are set and differ still do not fit.
    bool loose;
    bool fits;
};

TEST(OpsysTest, MatchesBuildTargetsAgainstTheSystem) {
    // For Debian and the Red Hat family the major version decides: "12" fits 12.4 but not 11.9.
    // Ubuntu needs the whole version, so "22" does not fit 22.04 even loosely, and Oracle, outside
    // the families, gets no major-version rule: "8" does not fit 8.9. For versions with a service
    // pack the part before the dash counts, so 6.1-sp1 fits 6.1-sp2. A 32-bit build fits an equal
    // or newer processor, i486 on i586 but not i686 on i586, and i386 does not fit x86_64.
    const MatchCase cases[] = {
        {{"Linux", "Debian", "12", "x86_64"}, {"Linux", "Debian", "12.4", "x86_64"}, false, true},
        {{"Linux", "Debian", "12", "x86_64"}, {"Linux", "Debian", "11.9", "x86_64"}, true, false},
        {{"Linux", "Ubuntu", "22", "x86_64"}, {"Linux", "Ubuntu", "22.04", "x86_64"}, true, false},
        {{"Linux", "Ubuntu", "22.04", "x86_64"},
         {"Linux", "Ubuntu", "22.04", "x86_64"},
         false,
         true},
        {{"Linux", "CentOS", "7", "x86_64"},
         {"Linux", "CentOS", "7.9.2009", "x86_64"},
         false,
         true},
        {{"Linux", "Rocky", "8", "x86_64"}, {"Linux", "Rocky", "9.3", "x86_64"}, false, false},
        {{"Linux", "Oracle", "8", "x86_64"}, {"Linux", "Oracle", "8.9", "x86_64"}, false, false},
        {{"Linux", "Microsoft", "6.1-sp1", "x86_64"},
         {"Linux", "Microsoft", "6.1-sp2", "x86_64"},
         false,
         true},
        {{"Linux", "Debian", "", "x86_64"}, {"Linux", "Debian", "12.4", "x86_64"}, true, true},
        {{"Linux", "Debian", "", "x86_64"}, {"Linux", "Debian", "12.4", "x86_64"}, false, false},
        {{"Linux", "Debian", "12", "x86_64"}, {"Linux", "Debian", "", "x86_64"}, true, true},
        {{"Linux", "", "", ""}, {"Linux", "Debian", "12.4", "x86_64"}, true, true},
        {{"", "Debian", "12", "x86_64"}, {"Linux", "Debian", "12", "x86_64"}, false, false},
        {{"Linux", "Debian", "12", "x86_64"}, {"Linux", "Ubuntu", "12", "x86_64"}, true, false},
        {{"Linux", "Debian", "12", "i386"}, {"Linux", "Debian", "12", "i686"}, false, true},
        {{"Linux", "Debian", "12", "i586"}, {"Linux", "Debian", "12", "i686"}, false, true},
        {{"Linux", "Debian", "12", "i686"}, {"Linux", "Debian", "12", "i386"}, false, false},
        {{"Linux", "Debian", "12", "i486"}, {"Linux", "Debian", "12", "i586"}, false, true},
        {{"Linux", "Debian", "12", "i686"}, {"Linux", "Debian", "12", "i586"}, false, false},
        {{"Linux", "Debian", "12", "i386"}, {"Linux", "Debian", "12", "x86_64"}, true, false},
    };
    for (const MatchCase& c : cases) {
        // The environment is left empty on both sides, so these cases say nothing about its part
        // in matching.
        const Opsys build(c.build[0], c.build[1], c.build[2], c.build[3], "");
        const Opsys system(c.system[0], c.system[1], c.system[2], c.system[3], "");
        // The build is the object and the system the argument; swapped, i386 on i686 would turn
        // from a fit into a refusal.
        EXPECT_EQ(c.fits, build.matches(system, c.loose))
            << printed(*build) << " on " << printed(*system) << (c.loose ? " (loose)" : "");
    }
}

}  // namespace
