// The system package readers over real package databases: a throwaway root
// in which apt-get (or dnf) installed, upgraded and removed packages of a
// loopback repository. Each reader runs inside the root, where it reads the
// root's database through its ordinary path, and what it gives must be what
// dpkg-query --admindir (or rpm --root) lists for the same database: every
// installed package with its version, architecture and provides, and none
// that is gone or left with its configuration files only.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/repository/SourceSysDeb.h"
#include "common/repository/SourceSysRPM.h"
#include "common/system/SystemCommandRunner.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/FileRepositories.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

using sandbox::PackageSpec;
using sandbox::ThrowawayRoot;

namespace {

PackageSpec spec(const std::string& name, const std::string& version,
                 const std::string& architecture = "all") {
    PackageSpec package;
    package.name = name;
    package.version = version;
    package.architecture = architecture;
    return package;
}

/// An epoch, an architecture, plain and versioned provides, a dependency,
/// an upgrade and a package removed with its configuration file left.
std::vector<PackageSpec> fixturePackages() {
    std::vector<PackageSpec> packages = {spec("rdr-alpha", "2:3.4-5", "amd64"),
                                         spec("rdr-beta", "1.0-1"), spec("rdr-beta", "1.2-1"),
                                         spec("rdr-gone", "1.0-1")};
    packages[0].provides = {"rdr-virtual", "rdr-api (= 2.1)"};
    packages[0].depends = {"rdr-beta", "rdr-beta (>= 1.0) | rdr-virtual"};
    packages[0].conflicts = {"rdr-old (<< 1.0)"};
    packages[0].obsoletes = {"rdr-legacy (<< 2.0)"};
    packages[3].files = {{"/etc/rdr-gone.conf", "kept=1\n", 0644, true}};
    return packages;
}

const char kFirstInstall[] = "rdr-alpha rdr-beta-1.0 rdr-gone";

/// A package as both sides list it: "name version arch: provide, ...", the
/// provides sorted, Debian's "(= 2)" written "= 2".
std::string line(const std::string& name, const std::string& version, const std::string& arch,
                 std::vector<std::string> provides) {
    for (std::string& provide : provides) {
        const std::size_t open = provide.find(" (");
        if (open != std::string::npos && provide.back() == ')')
            provide =
                provide.substr(0, open) + " " + provide.substr(open + 2, provide.size() - open - 3);
    }
    std::sort(provides.begin(), provides.end());
    std::string text = name + " " + version + " " + arch + ":";
    for (const std::string& provide : provides) text += " " + provide + ",";
    return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, separator);) {
        const std::size_t first = item.find_first_not_of(' ');
        if (first != std::string::npos) items.push_back(item.substr(first));
    }
    return items;
}

std::string sortedLines(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& entry : lines) text += entry + "\n";
    return text;
}

/// The provides of a package, as line() writes them.
std::string providesLine(const Package& package) {
    std::vector<std::string> provides;
    for (const Dependency::ptr& provide : package.getProvides())
        provides.push_back(provide->toString());
    return line(package.getName(), package.getVersion().toString(), package.getArch(), provides);
}

/// The relations of a package: "name R: a, b >= 1, C: ..., O: ...", each
/// list sorted.
std::string relationsLine(const std::string& name, std::vector<std::string> requires,
                          std::vector<std::string> conflicts, std::vector<std::string> obsoletes) {
    std::string text = name;
    const std::pair<const char*, std::vector<std::string>*> lists[] = {
        {" R:", &requires}, {" C:", &conflicts}, {" O:", &obsoletes}};
    for (const auto& list : lists) {
        std::sort(list.second->begin(), list.second->end());
        text += list.first;
        for (const std::string& relation : *list.second) text += " " + relation + ",";
    }
    return text;
}

std::vector<std::string> texts(const Package::dependencies_t& relations) {
    std::vector<std::string> list;
    for (const Dependency::ptr& relation : relations) list.push_back(relation->toString());
    return list;
}

std::string relationsLine(const Package& package) {
    return relationsLine(package.getName(), texts(package.getRequires()),
                         texts(package.getConflicts()), texts(package.getObsoletes()));
}

/// What the reader gives inside the root, one describe() line per package.
template <class SystemReader>
std::string readInside(const ThrowawayRoot& root,
                       std::string (*describe)(const Package&) = &providesLine) {
    const int code = root.runInside([describe] {
        Repository repository;
        SystemCommandRunner runner;
        SystemReader reader(&repository, runner);
        try {
            reader.readSystemPackagesBrief();
        } catch (const error& e) {
            std::fprintf(stderr, "%s\n", e.message().c_str());
            return 1;
        }
        std::vector<std::string> lines;
        for (Package* package : repository.pkgList()) lines.push_back(describe(*package));
        std::ofstream("/tmp/reader") << sortedLines(lines);
        return 0;
    });
    if (code != 0) return "the reader failed inside the root";
    return root.readFile("/tmp/reader");
}

class SystemReadersSandbox : public ::testing::Test, protected PrivateRunTest {
  protected:
    void SetUp() override { REQUIRE_PRIVATE_IPC(); }
};

TEST_F(SystemReadersSandbox, DpkgReaderListsWhatDpkgQueryListsAfterAptGet) {
    ThrowawayRoot root;
    sandbox::addAptFileRepository(root, "rdr", fixturePackages());
    root.runChecked(
        std::string("apt-get update -q && apt-get install -y -q rdr-alpha "
                    "rdr-beta=1.0-1 rdr-gone && apt-get install -y -q rdr-beta && "
                    "apt-get remove -y -q rdr-gone"));
    ASSERT_NE(std::string::npos,
              root.runChecked("dpkg-query -W -f '${db:Status-Abbrev}' rdr-gone").find("rc"));

    const std::string listing = sandbox::runChecked(
        {"dpkg-query", "--admindir=" + root.hostPath("/var/lib/dpkg"), "--show",
         "--showformat=${db:Status-Abbrev}\\t${Package} ${Version} ${Architecture}\\t"
         "${Provides}\\n"});
    std::vector<std::string> expected;
    for (const std::string& entry : split(listing, '\n')) {
        const std::vector<std::string> fields = split(entry + "\t", '\t');
        // Installed ("i") only: not "c" (configuration files only), "n" (not
        // installed), nor a state dpkg has not finished ("U", "F", "H", "W", "t").
        if (fields.size() < 2 || fields[0].size() < 2 || fields[0][1] != 'i') continue;
        const std::vector<std::string> package = split(fields[1], ' ');
        std::vector<std::string> provides = split(fields.size() > 2 ? fields[2] : "", ',');
        // The reader adds the package's own name at its version.
        provides.push_back(package.at(0) + " = " + package.at(1));
        expected.push_back(line(package.at(0), package.at(1), package.at(2), provides));
    }
    const std::string read = readInside<SourceSysDeb>(root);
    EXPECT_EQ(sortedLines(expected), read);
    EXPECT_NE(
        std::string::npos,
        read.find("rdr-alpha 2:3.4-5 amd64: rdr-alpha = 2:3.4-5, rdr-api = 2.1, rdr-virtual,"))
        << read;
    EXPECT_NE(std::string::npos, read.find("rdr-beta 1.2-1 all:")) << read;
    EXPECT_EQ(std::string::npos, read.find("rdr-gone")) << read;
}

TEST_F(SystemReadersSandbox, RpmReaderListsWhatRpmListsAfterDnf) {
    ThrowawayRoot root;
    sandbox::addRpmFileRepository(root, "rdr", fixturePackages());
    const std::string dnf = std::string(sandbox::kDnfInRoot) + "-y -q ";
    root.runChecked(dnf + "install " + kFirstInstall + " && " + dnf + "upgrade rdr-beta && " + dnf +
                    "remove rdr-gone");

    // rpm's own list, run inside: rpm --root over a hostPath() fails.
    const std::string listing = root.runChecked(
        "rpm -qa --queryformat '%{NAME} %|EPOCH?{%{EPOCH}:}:{}|%{VERSION}-%{RELEASE} "
        "%{ARCH}\\t[%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION},]\\n'");
    std::vector<std::string> expected;
    for (const std::string& entry : split(listing, '\n')) {
        const std::vector<std::string> fields = split(entry + "\t", '\t');
        const std::vector<std::string> package = split(fields.at(0), ' ');
        std::vector<std::string> provides;
        for (std::string provide : split(fields.size() > 1 ? fields[1] : "", ',')) {
            provide.erase(provide.find_last_not_of(' ') + 1);
            provides.push_back(provide);
        }
        expected.push_back(line(package.at(0), package.at(1), package.at(2), provides));
    }
    const std::string read = readInside<SourceSysRPM>(root);
    EXPECT_EQ(sortedLines(expected), read);
    EXPECT_NE(std::string::npos, read.find("rdr-alpha 2:3.4-5 x86_64:")) << read;
    EXPECT_NE(std::string::npos, read.find("rdr-beta 1.2-1 noarch:")) << read;
    EXPECT_EQ(std::string::npos, read.find("rdr-gone")) << read;

    // The relations as rpm lists them, without rpm's own requirements and the
    // rich ones ("(a or b)"), which name no single package.
    const std::string relations = root.runChecked(
        "rpm -qa --queryformat '%{NAME}"
        "\\t[%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION},]"
        "\\t[%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION},]"
        "\\t[%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION},]\\n'");
    std::vector<std::string> expected_relations;
    for (const std::string& entry : split(relations, '\n')) {
        std::vector<std::string> fields = split(entry + "\t\t\t", '\t');
        fields.resize(4);
        std::vector<std::string> lists[3];
        for (int field = 1; field <= 3; ++field) {
            for (std::string relation : split(fields[field], ',')) {
                relation.erase(relation.find_last_not_of(' ') + 1);
                if (relation.rfind("rpmlib(", 0) == 0 || relation.rfind("(", 0) == 0) continue;
                lists[field - 1].push_back(relation);
            }
        }
        expected_relations.push_back(relationsLine(fields[0], lists[0], lists[1], lists[2]));
    }
    const std::string read_relations = readInside<SourceSysRPM>(root, &relationsLine);
    EXPECT_EQ(sortedLines(expected_relations), read_relations);
    EXPECT_NE(std::string::npos, read_relations.find("rdr-alpha R: rdr-beta, C: rdr-old < 1.0, "
                                                     "O: rdr-legacy < 2.0,"))
        << read_relations;
}

}  // namespace
