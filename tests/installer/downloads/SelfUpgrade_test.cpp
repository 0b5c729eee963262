/*
 * Checks how the demand for a version in the catalogue is read, judged and recorded, and how the
 * name of the platform's binary is made up. Each demand is parsed from a short XML text and passed
 * to check_required_DW_version; what it accepts can then be read from required(). That record is
 * static and outlives a test, so it is cleared between cases, and again at the end where a demand
 * was left in it.
 */
#include "installer/downloads/SelfUpgrade.h"

#include <gtest/gtest.h>

#include <string>

#include "common/base/BuildInfo.h"
#include "common/base/error.h"
#include "common/system/Opsys.h"
#include "common/text/tinybind.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

const std::string kOwn = build_info::version;

// The attributes go in as they are, so callers write the quotes and any XML entities themselves.
std::string demand(const std::string& attributes) {
    return "<vendors><exact_required_deckwright " + attributes + "/></vendors>";
}

// UPGRADE stands for a thrown NeedSelfUpgrade, WARNING for a normal return with the warning in the
// log, NOTHING for a return without that warning.
enum class Outcome { NOTHING, UPGRADE, WARNING };

struct DemandCase {
    const char* what;
    std::string xml;
    SelfUpgrade::Mode mode;
    Outcome outcome;
    const char* required;  // the required version kept afterwards
};

TEST(SelfUpgrade, CheckRequiredVersion) {
    TempDir dir;
    TestLog log(dir.path() + "/log");
    Log::file_level = Log::DEBUG;
    const auto up = SelfUpgrade::Mode::UPGRADE;
    const auto off = SelfUpgrade::Mode::DISABLED;
    // The demand is for an exact version, so an older one leads to an upgrade just as a newer one
    // does. The version is kept as required in each row that names one, even when nothing follows
    // from it.
    const DemandCase cases[] = {
        {"no demand", "<vendors/>", up, Outcome::NOTHING, ""},
        {"empty version", demand("version=\"\""), up, Outcome::NOTHING, ""},
        {"equal version", demand("version=\"" + kOwn + "\""), up, Outcome::NOTHING, kOwn.c_str()},
        {"equal version, upgrade off", demand("version=\"" + kOwn + "\""), off, Outcome::NOTHING,
         kOwn.c_str()},
        {"older version", demand("version=\"0.0.1\""), up, Outcome::UPGRADE, "0.0.1"},
        {"newer version", demand("version=\"999.0.0\""), up, Outcome::UPGRADE, "999.0.0"},
        {"different version, upgrade off", demand("version=\"999.0.0\""), off, Outcome::WARNING,
         "999.0.0"},
    };
    for (const DemandCase& c : cases) {
        SelfUpgrade::clearRequired();
        // Without a fresh log the searches below would find lines of earlier rows.
        log.restart();
        tinybind::Document document(tinybind::from_text, c.xml);
        bool upgrade = false;
        try {
            SelfUpgrade::check_required_DW_version(document.root(), c.mode);
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
            upgrade = true;
        }
        EXPECT_EQ(c.outcome == Outcome::UPGRADE, upgrade) << c.what;
        EXPECT_EQ(c.required, SelfUpgrade::required().version) << c.what;
        // This text is also the start of the warning, so the WARNING row finds both.
        const std::string versions =
            "Current deckwright version '" + kOwn + "', required = '" + c.required + "'";
        const std::string warning = "Current deckwright version '" + kOwn + "', required = '" +
                                    c.required +
                                    "', but won't upgrade self due --disable-self-upgrade";
        const bool demanded = *c.required != '\0';
        EXPECT_EQ(demanded, log.text().find(versions) != std::string::npos) << c.what << "\n"
                                                                            << log.text();
        EXPECT_EQ(c.outcome == Outcome::WARNING, log.text().find(warning) != std::string::npos)
            << c.what << "\n"
            << log.text();
    }
    SelfUpgrade::clearRequired();
}

TEST(SelfUpgrade, DemandDefaultsAndValues) {
    // The demanded version is the own one, so the check returns without NeedSelfUpgrade and the
    // recorded values can be compared.
    tinybind::Document given(tinybind::from_text,
                             demand("version=\"" + kOwn +
                                    "\" binary_directory=\"bin/dw\" binary_name=\"dw-x\" "
                                    "md5=\"0123456789abcdef0123456789abcdef\""));
    SelfUpgrade::check_required_DW_version(given.root(), SelfUpgrade::Mode::UPGRADE);
    EXPECT_EQ("bin/dw", SelfUpgrade::required().binary_directory);
    EXPECT_EQ("dw-x", SelfUpgrade::required().binary_name);
    EXPECT_EQ("0123456789abcdef0123456789abcdef", SelfUpgrade::required().md5);

    tinybind::Document defaults(tinybind::from_text, demand("version=\"" + kOwn + "\""));
    SelfUpgrade::check_required_DW_version(defaults.root(), SelfUpgrade::Mode::UPGRADE);
    EXPECT_EQ("Vexon_Installer", SelfUpgrade::required().binary_directory);
    EXPECT_EQ(SelfUpgrade::get_platform_binary_name(), SelfUpgrade::required().binary_name);
    // The digest of the first demand is gone: a new demand replaces the whole record, without
    // clearRequired() in between.
    EXPECT_EQ("", SelfUpgrade::required().md5);
    SelfUpgrade::clearRequired();
}

// The folder, the name and the version of the demanded binary become a
// download address and the name of a file in the cache: they may not leave
// the folders meant for them.
TEST(SelfUpgrade, UnsafeDemandsAreReadingErrors) {
    const char* demands[] = {
        "version=\"999.0\" binary_directory=\"/etc\"",
        "version=\"999.0\" binary_directory=\"a/../..\"",
        "version=\"999.0\" binary_name=\"../../sbin/init\"",
        "version=\"999.0\" binary_name=\"/bin/sh\"",
        "version=\"999.0\" binary_name=\"dw&#10;x\"",
        "version=\"../../tmp/x\"",
        "version=\"1.0/2\"",
        "version=\"3.0;touch /x\"",
        "version=\"3.0 $(id)\"",
        "version=\"..\"",
        "version=\"999.0\" md5=\"xyz\"",
        "version=\"999.0\" md5=\"0123456789abcdef0123456789abcdef0\"",
        "version=\"999.0\" md5=\"0123456789abcdef0123456789abcde\"",
        "version=\"999.0\" md5=\"0123456789ABCDEF0123456789ABCDEF\"",
    };
    for (const char* attributes : demands) {
        SelfUpgrade::clearRequired();
        // The line break and the single space put the element at row 2, column 2, the position the
        // message has to name.
        tinybind::Document document(
            tinybind::from_text,
            "<vendors>\n <exact_required_deckwright " + std::string(attributes) + "/>\n</vendors>");
        const error e = thrownError([&] {
            SelfUpgrade::check_required_DW_version(document.root(), SelfUpgrade::Mode::UPGRADE);
        });
        expectCodes(e, 1, 1, 1, 3, attributes);
        EXPECT_NE(std::string::npos, e.message().find("(row:2 col:2)")) << e.message();
        // Nothing of a refused demand is kept, even where its version was acceptable and another
        // attribute was at fault.
        EXPECT_EQ("", SelfUpgrade::required().version) << attributes;
    }
}

// The version is shortened by vendor: Debian keeps the major number with .0 (12.5 gives 12.0),
// Ubuntu two numbers (24.04.1 gives 24.04, 22 gives 22.0), AlmaLinux and CentOS the major number
// alone (8.10 gives 8). Oracle's 9.1 stays whole, as does Debian's 12.5 when the system is not
// Linux. The types i486, i586 and i686 become i386.
TEST(SelfUpgrade, PlatformBinaryName) {
    const struct {
        const char* name;
        const char* vendor;
        const char* version;
        const char* arch;
        const char* platform;
    } cases[] = {
        {"Linux", "Debian", "12.5", "x86_64", "quindarel_installer_Debian_12.0_x86_64"},
        {"Linux", "Debian", "12", "i686", "quindarel_installer_Debian_12.0_i386"},
        {"Linux", "Ubuntu", "24.04.1", "x86_64", "quindarel_installer_Ubuntu_24.04_x86_64"},
        {"Linux", "Ubuntu", "22", "i586", "quindarel_installer_Ubuntu_22.0_i386"},
        {"Linux", "AlmaLinux", "8.10", "x86_64", "quindarel_installer_AlmaLinux_8_x86_64"},
        {"Linux", "CentOS", "7", "i486", "quindarel_installer_CentOS_7_i386"},
        {"Linux", "Oracle", "9.1", "aarch64", "quindarel_installer_Oracle_9.1_aarch64"},
        {"FreeBSD", "Debian", "12.5", "x86_64", "quindarel_installer_Debian_12.5_x86_64"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.platform,
                  SelfUpgrade::platform_binary_name(Opsys(c.name, c.vendor, c.version, c.arch, "")))
            << c.vendor << " " << c.version;
    }
}

}  // namespace
