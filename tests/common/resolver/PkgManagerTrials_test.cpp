// Trials resolve alternatives on copies of the repository: whatever they
// add or change stays in the copy.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/resolver/PkgManagerImpl.h"
#include "tests/common/resolver/ScenarioRepository.h"

namespace {

void describeList(std::ostream& out, const char* what, const Package::dependencies_t& list) {
    out << " " << what << ":";
    for (const Dependency::ptr& d : list)
        out << " " << d.get() << "=" << *d << "/" << d->owner << "/" << d->resolved.size();
}

/// Everything a trial could change: the package list with each package's
/// identity, type, file name, source and dependency lists, and the
/// providers the repository resolved for each requirement.
std::string snapshot(const Repository& repository) {
    std::ostringstream out;
    out << repository.pkgList().size() << " listed, " << repository.removedPackages().size()
        << " removed\n";
    for (const Package* package : repository.pkgList()) {
        out << package << " " << *package << " ~" << char(package->getType()) << " "
            << package->fileNameText() << " " << package->getSource();
        describeList(out, "R", package->getRequires());
        describeList(out, "P", package->getProvides());
        describeList(out, "C", package->getConflicts());
        describeList(out, "O", package->getObsoletes());
        for (const Dependency::ptr& d : package->getRequires()) {
            out << " [" << *d << " ->";
            for (const Dependency::ptr& provider : repository.getResolved(*d))
                out << " " << provider.get();
            out << "]";
        }
        out << "\n";
    }
    return out.str();
}

class TrialsTest : public ::testing::Test {
  protected:
    // Trials log a lot; only warnings are kept here.
    TrialsTest() : log_(dir_.file("test.log")) { Log::file_level = Log::WARNING; }
    TempDir dir_;
    TestLog log_;
};

TEST_F(TrialsTest, RealRepositoryIsUnchangedAfterAThousandTrials) {
    ScenarioRepository s({
        "u app 1.0 x86_64; R web",
        // Two servers: one pushes out an installed package, which a trial
        // with removals allowed replaces by a remover of its own.
        "u nginxish 1.0 x86_64; P web; C oldweb; R libssl",
        "u lighty 1.0 x86_64; P web; R libssl, libev",
        "s oldweb 1.0 x86_64; P web",
        "u libssl 3.0 x86_64",
        "u libssl 1.1 x86_64",
        "u libev 4.0 x86_64; O libevent",
        "s libevent 2.0 x86_64",
        "s uses-event 1.0 x86_64; R libevent",
    });
    const std::string before = snapshot(s.repository);
    cpkgs_t list{s.find("app-1.0.x86_64")};
    PkgManager::settings_t settings;
    settings.forceRemoveTree = true;
    PkgManagerImpl resolver(s.repository, &list, settings);
    resolver.os_arch = "x86_64";
    const Package* nginxish = s.find("nginxish-1.0.x86_64");
    const Package* lighty = s.find("lighty-1.0.x86_64");
    const Dependency::ptr web = s.find("app-1.0.x86_64")->getRequires().front();
    int first = 0;
    for (int trial = 0; trial < 500; ++trial) {
        // Two trials per comparison: 1,000 in all.
        const int result = resolver.cmpByTrialResolution(web, nginxish, lighty);
        if (trial == 0) first = result;
        ASSERT_EQ(first, result) << "trial " << trial;
    }
    EXPECT_EQ(before, snapshot(s.repository));
    EXPECT_EQ(1u, list.size());
}

// A resolution's trials, those inside trials included, are bounded: on a
// large repository their count sets the time. Past the bound two candidates
// compare equal without trials.
TEST_F(TrialsTest, AResolutionRunsABoundedNumberOfTrials) {
    ScenarioRepository s({"u app 1.0 x86_64; R web", "u nginxish 1.0 x86_64; P web",
                          "u lighty 1.0 x86_64; P web; R libev", "u libev 4.0 x86_64"});
    cpkgs_t list{s.find("app-1.0.x86_64")};
    PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
    resolver.os_arch = "x86_64";
    const Package* nginxish = s.find("nginxish-1.0.x86_64");
    const Package* lighty = s.find("lighty-1.0.x86_64");
    const Dependency::ptr web = s.find("app-1.0.x86_64")->getRequires().front();
    const int first = resolver.cmpByTrialResolution(web, nginxish, lighty);
    ASSERT_EQ(1, first) << "fewer packages to install with nginxish";
    int compared = 1;
    while (resolver.cmpByTrialResolution(web, nginxish, lighty) == first)
        ASSERT_LT(++compared, 5000);
    // Two trials per comparison.
    EXPECT_EQ(1024, compared);
    EXPECT_EQ(0, resolver.cmpByTrialResolution(web, nginxish, lighty));
}

// A trial starts from the list its resolver holds, which that resolver
// checked as it added each entry; its candidate is new to it. A candidate
// that cannot be installed beside an entry (either conflicts with the other,
// or it is another version of the entry's package) fails its trial, however
// little it would install: the other provider is chosen.
TEST_F(TrialsTest, ACandidateThatClashesWithTheListFailsItsTrial) {
    const struct {
        const char* what;
        std::vector<std::string> packages;  ///< the candidate first, then the other provider
        const char* held;                   ///< the entry the list holds beside top
        int expected;                       ///< cmpByTrialResolution(v, candidate, other)
    } rows[] = {
        {"the candidate conflicts with an entry",
         {"u pa 1.0 x86_64; P v; C x", "u pb 1.0 x86_64; P v; R y", "u x 1.0 x86_64"},
         "x-1.0.x86_64",
         -1},
        {"an entry conflicts with the candidate",
         {"u pa 1.0 x86_64; P v", "u pb 1.0 x86_64; P v; R y", "u x 1.0 x86_64; C pa"},
         "x-1.0.x86_64",
         -1},
        {"the candidate is another version of an entry's package",
         {"u lib 2.0 x86_64; P v", "u pb 1.0 x86_64; P v; R y", "u lib 1.0 x86_64"},
         "lib-1.0.x86_64",
         -1},
        {"the candidate is the same version of an entry's package in another architecture",
         {"u lib 1.0 i686; P v", "u pb 1.0 x86_64; P v; R y", "u lib 1.0 x86_64"},
         "lib-1.0.x86_64",
         1},
        // Beside a list it does not clash with, the candidate that installs
        // fewer packages wins.
        {"the candidate clashes with nothing",
         {"u pa 1.0 x86_64; P v", "u pb 1.0 x86_64; P v; R y", "u x 1.0 x86_64"},
         "x-1.0.x86_64",
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> texts{"u top 1.0 x86_64; R v", "u y 1.0 x86_64"};
        texts.insert(texts.end(), row.packages.begin(), row.packages.end());
        ScenarioRepository s(texts);
        cpkgs_t list{s.find("top-1.0.x86_64"), s.find(row.held)};
        PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
        resolver.os_arch = "x86_64";
        const Dependency::ptr v = s.find("top-1.0.x86_64")->getRequires().front();
        const Package* candidate = s.at(2);
        const Package* other = s.at(3);
        EXPECT_EQ(row.expected, resolver.cmpByTrialResolution(v, candidate, other));
        EXPECT_EQ(-row.expected, resolver.cmpByTrialResolution(v, other, candidate));
        EXPECT_EQ(2u, list.size()) << "a trial changed its resolver's list";
    }
}

}  // namespace
