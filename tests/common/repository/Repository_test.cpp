// The package list of the repository: adding, lookups by name, records,
// removers, sources, downloads and copies.
#include "common/repository/Repository.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <sstream>

#include "common/base/Messages.h"
#include "common/base/StringPool.h"
#include "common/packages/Version.h"
#include "common/progress/PackagesProgress.h"
#include "common/progress/Progress.h"
#include "common/progress/ProgressShm.h"
#include "common/repository/RemoverMatch.h"
#include "common/repository/Source.h"
#include "tests/common/repository/RepositoryTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

// Exercises the package list of a repository from filling it to copying it: packages added by hand
// or read from record streams, lookups by name, removers, sources and downloads. Exact lookups
// take names from the string pool, so the tests intern their texts before asking, while findLatest
// takes plain text. Several tests query an index early on purpose, because a built index may keep
// its old answers until something invalidates it. Ties between equal packages are tried against
// both orders in memory.
const char* name(const char* text) { return internString(text); }

// Gives one record in the text form that addFromCache reads. Each line ends in a newline, so
// records can be joined without a separator.
std::string record(const std::string& name, const std::string& version, const std::string& arch) {
    return "N:" + name + "\nV:" + version + "\nA:" + arch + "\nX:\n";
}

TEST_F(RepositoryTest, AddingTheSameObjectTwiceListsItOnce) {
    RecordSource source(&repository, "");
    Package* foo = packages.make("foo", "1.0");
    EXPECT_TRUE(repository.addPackage(foo, &source));
    // The same pointer is refused, and the null source passed here does not overwrite the one set
    // by the first call.
    EXPECT_FALSE(repository.addPackage(foo, nullptr));
    ASSERT_EQ(1u, repository.pkgList().size());
    EXPECT_EQ(&source, foo->getSource()) << "the second call changes nothing";
}

TEST_F(RepositoryTest, NamesComeNewestFirstAndTiesFollowTheList) {
    // Both orders of addition against the order in memory: the later added
    // package wins every tie.
    for (bool lowerFirst : {true, false}) {
        Repository repo;
        auto pair = packages.makePair([&] { return packages.make("foo", "1.0"); });
        // The pair comes sorted by address, so the two passes add the lower one first and then the
        // higher one first.
        Package* first = lowerFirst ? pair.first : pair.second;
        Package* second = lowerFirst ? pair.second : pair.first;
        repo.addPackage(first, nullptr);
        repo.addPackage(second, nullptr);
        auto range = repo.findByName(name("foo"));
        ASSERT_EQ(2u, range.size());
        EXPECT_EQ(second, range[0]);
        EXPECT_EQ(first, range[1]);
        EXPECT_EQ(second, repo.findLatest("foo")) << lowerFirst;
        // Both packages match these lookups equally well, so they must settle the tie as
        // findLatest() does.
        EXPECT_EQ(second, repo.findInstalled(name("foo"))) << lowerFirst;
        EXPECT_EQ(second, repo.findPackage(name("foo"), Version("1.0"), "x86_64")) << lowerFirst;
    }
}

TEST_F(RepositoryTest, LatestInstalledAndExactLookups) {
    // The installed package is deliberately not the newest: 2.0 has type BUILD and another
    // architecture, so each kind of lookup has a different right answer.
    Package* installed = packages.make("foo", "1.0");
    Package* newer = packages.make("foo", "2.0", "i686", Package::BUILD);
    Package* other = packages.make("bar", "1.0", "x86_64", Package::BUILD);
    for (Package* p : {installed, newer, other}) repository.addPackage(p, nullptr);

    // Compares the text of the architecture. It rejects the newer i686 package, so the search has
    // to go on to 1.0 instead of giving up at the newest.
    struct PredicateArch : Package::Predicate {
        bool operator()(const Package& p) const override {
            return std::strcmp(p.getArch(), "x86_64") == 0;
        }
    };
    // Without a predicate the type does not matter, so a BUILD package can be the latest.
    EXPECT_EQ(newer, repository.findLatest("foo"));
    EXPECT_EQ(installed, repository.findLatest("foo", PredicateArch()));
    EXPECT_EQ(installed, repository.findInstalled(name("foo")));
    EXPECT_EQ(nullptr, repository.findInstalled(name("bar"))) << "only a BUILD package";
    EXPECT_EQ(nullptr, repository.findLatest("none"));
    EXPECT_TRUE(repository.findByName(name("none")).empty());
    EXPECT_EQ(newer, repository.findPackage(name("foo"), Version("2.0"), "i686"));
    // Version 2.0 exists, but for i686: name, version and architecture all have to match.
    EXPECT_EQ(nullptr, repository.findPackage(name("foo"), Version("2.0"), "x86_64"));
    EXPECT_EQ(nullptr, repository.findPackage(name("foo"), Version("3.0"), "i686"));

    // Leaves the SYSTEM package alone on the list. The lookups after it already reflect this
    // without a call to invalidateCaches(), unlike after a purge.
    repository.keepOnlySystemPackages();
    EXPECT_EQ(installed, repository.findLatest("foo"));
    EXPECT_TRUE(repository.findByName(name("bar")).empty());
    EXPECT_EQ(1u, repository.pkgList().size());
}

TEST_F(RepositoryTest, PurgedPackagesStayInBuiltIndexesUntilTheNextChange) {
    Package* foo = packages.make("foo", "1.0");
    Package* bar = packages.make("bar", "1.0");
    repository.addPackage(foo, nullptr);
    repository.addPackage(bar, nullptr);
    // Builds the names index while foo is still listed, which is the state that the purge leaves
    // behind.
    ASSERT_EQ(1u, repository.findByName(name("foo")).size());

    foo->setType(Package::REMOVED);
    repository.purgeRemovedPackages();
    EXPECT_EQ(std::vector<Package*>{bar}, repository.pkgList());
    // A purged package moves to a second list and is not destroyed, so pointers to it in older
    // indexes can still be followed.
    EXPECT_EQ(std::vector<Package*>{foo}, repository.removedPackages());
    auto stale = repository.findByName(name("foo"));
    ASSERT_EQ(1u, stale.size()) << "not invalidated by the purge";
    // Whoever reads a range after a purge can meet such packages and has to look at their type.
    EXPECT_EQ(Package::REMOVED, stale[0]->getType());

    // Even a stream without records invalidates.
    MemoryFile blanks(" \n\t\n  \n");
    // Nothing is added, yet the call makes the names index start afresh, and foo disappears from
    // it.
    repository.addFromCache(blanks.get(), Package::SYSTEM, Repository::DUPS_APPEND, nullptr);
    EXPECT_TRUE(repository.findByName(name("foo")).empty());
    EXPECT_EQ(1u, repository.pkgList().size());
}

TEST_F(RepositoryTest, RecordsBySettlingModeOfDuplicates) {
    // The stream holds foo x86_64 twice, with bar between, and foo i686 after blank lines.
    // Together with the given package there are three equal ones, so duplicates are met both in
    // the list and within the stream.
    const std::string records = record("foo", "1.0", "x86_64") + record("bar", "1", "noarch") +
                                record("foo", "1.0", "x86_64") + "\n\n" +
                                record("foo", "1.0", "i686");
    const struct {
        Repository::dups_mode_t mode;
        const char* listed;   ///< the list afterwards; "*" marks the given package
        const char* removed;  ///< removedPackages afterwards
    } cases[] = {
        {Repository::DUPS_APPEND,
         "*foo-1.0.x86_64 foo-1.0.x86_64 bar-1.noarch foo-1.0.x86_64 foo-1.0.i686", ""},
        {Repository::DUPS_SKIP, "*foo-1.0.x86_64 bar-1.noarch foo-1.0.i686", ""},
        {Repository::DUPS_REPLACE, "foo-1.0.x86_64 bar-1.noarch foo-1.0.i686",
         "*foo-1.0.x86_64 foo-1.0.x86_64"},
    };
    for (const auto& c : cases) {
        Repository repo;
        RecordSource source(&repo, "");
        // Its type is BUILD while the records are read as UPSTREAM, so a duplicate is recognised
        // whatever its type. With DUPS_REPLACE the first record takes the place of this package,
        // and the third record then takes the place of the first. That is why foo still stands
        // before bar and two packages end up removed.
        Package* given = packages.make("foo", "1.0", "x86_64", Package::BUILD);
        repo.addPackage(given, nullptr);
        MemoryFile file(records);
        repo.addFromCache(file.get(), Package::UPSTREAM, c.mode, &source);

        // The given package has the same text as those read from the stream, so it is told apart
        // by its pointer.
        auto describe = [given](const Repository::packages_t& list) {
            std::string text;
            for (const Package* p : list)
                text +=
                    (text.empty() ? "" : " ") + std::string(p == given ? "*" : "") + p->toString();
            return text;
        };
        EXPECT_EQ(c.listed, describe(repo.pkgList())) << c.mode;
        EXPECT_EQ(c.removed, describe(repo.removedPackages())) << c.mode;
        for (const Package* p : repo.pkgList()) {
            // The given package keeps the type it was made with; type and source are set on what
            // the stream brought.
            if (p == given) continue;
            EXPECT_EQ(Package::UPSTREAM, p->getType()) << c.mode;
            EXPECT_EQ(&source, p->getSource()) << c.mode;
        }
        // Replacing also marks the package as REMOVED, including the given one, which started as
        // BUILD.
        for (const Package* p : repo.removedPackages())
            EXPECT_EQ(Package::REMOVED, p->getType()) << c.mode;
    }
}

// The record of bar has no version line. Reading ends there with an error, so foo stays and baz,
// which follows, is not reached.
TEST_F(RepositoryTest, AMalformedRecordKeepsWhatCameBefore) {
    MemoryFile file(record("foo", "1", "x86_64") + "N:bar\nX:\n" + record("baz", "1", "x86_64"));
    const error e = thrownError([&] {
        repository.addFromCache(file.get(), Package::SYSTEM, Repository::DUPS_APPEND, nullptr);
    });
    EXPECT_EQ(Messages().get("err_cache_pkgvers"), e.lines.front());
    ASSERT_EQ(1u, repository.pkgList().size());
    EXPECT_EQ(1u, repository.findByName(name("foo")).size()) << "indexes invalidated";
}

/// A long stream of records that asks for a stop once `stopAt` records were
/// handed out, one record per read.
struct StoppingStream {
    // Read callback for fopencookie: the cookie is the object itself, and a return of 0 means the
    // end of the stream.
    static ssize_t read(void* cookie, char* buffer, std::size_t size) {
        auto* self = static_cast<StoppingStream*>(cookie);
        if (self->offset == self->pending.size()) {
            if (self->produced == self->limit) return 0;
            // Counting starts at 0, so with stopAt at 1000 the request comes after p0 to p999 were
            // handed out and just before p1000.
            if (self->produced == self->stopAt) Progress::request_stop(SIGTERM);
            self->pending = record("p" + std::to_string(self->produced), "1", "x86_64");
            self->offset = 0;
            ++self->produced;
        }
        // Hands out no more than the rest of the current record. A short read is allowed, and it
        // lets a new record begin with a later call.
        const std::size_t n = std::min(size, self->pending.size() - self->offset);
        std::memcpy(buffer, self->pending.data() + self->offset, n);
        self->offset += n;
        return ssize_t(n);
    }
    int stopAt = 1000;
    // Far above stopAt, but finite: if the stop went unnoticed, the reading would still end and
    // the test would fail on its checks instead of hanging.
    int limit = 200000;
    int produced = 0;
    std::string pending;
    std::size_t offset = 0;
};

TEST_F(RepositoryTest, AStopEndsALongRecordStream) {
    StoppingStream source;
    // The other three callbacks are null, so closing the file does nothing to the cookie. The
    // object lives on the stack and has to outlast the file.
    std::FILE* file =
        ::fopencookie(&source, "r", {&StoppingStream::read, nullptr, nullptr, nullptr});
    ASSERT_NE(nullptr, file);
    bool interrupted = false;
    try {
        repository.addFromCache(file, Package::SYSTEM, Repository::DUPS_APPEND, nullptr);
    } catch (const Progress::Interrupted& stop) {
        interrupted = true;
        // The exception carries the signal that was passed with the request.
        EXPECT_EQ(SIGTERM, stop.signal_number);
    }
    // Reached with and without the exception, since the handler above returns to the normal path.
    std::fclose(file);
    EXPECT_TRUE(interrupted);
    // The limit leaves ten records of room after the request, because reading may go on a little
    // before the stop is noticed.
    EXPECT_LT(source.produced, 1010) << "the stream was not read to its end";
    // 1000 records came before the request; the bound leaves room for a last one that was not yet
    // finished.
    EXPECT_GE(repository.pkgList().size(), 999u) << "what was read stays";
    EXPECT_EQ(1u, repository.findByName(name("p5")).size());
}

TEST_F(RepositoryTest, RemoversOnePerNameAndArchitecture) {
    Package* foo = packages.make("foo", "1.0");
    foo->addProvide("foo = 1.0");
    repository.addPackage(foo, nullptr);
    // Both indexes are built before the remover exists, so the test can tell which of them learns
    // of it.
    ASSERT_TRUE(repository.findObsoletedBy(foo).empty());      // builds the obsoletes index
    ASSERT_EQ(1u, repository.findByName(name("foo")).size());  // and the names index

    Package* remover = repository.addRemoverFor("foo", "x86_64");
    // A second request for the same name and architecture returns the existing remover instead of
    // making another.
    EXPECT_EQ(remover, repository.addRemoverFor("foo", "x86_64"));
    EXPECT_STREQ("dummy_obsoleter_foo:x86_64", remover->getName());
    EXPECT_EQ("dummy_remover_for_foo:x86_64", remover->getFileName());
    EXPECT_STREQ("x86_64", remover->getArch());
    EXPECT_EQ(Package::DUMMY, remover->getType());
    EXPECT_EQ("foo", remover->getObsolete(0)->getName());
    // The range is asked for twice, once for each end. Both ends belong to the same sequence
    // because nothing changes the index between the calls.
    EXPECT_EQ(std::vector<Package*>({foo}),
              std::vector<Package*>(repository.findObsoletedBy(remover).begin(),
                                    repository.findObsoletedBy(remover).end()))
        << "its obsoletes are indexed at once";
    EXPECT_TRUE(repository.findByName(name("dummy_obsoleter_foo:x86_64")).empty())
        << "no index is invalidated";

    // "foo_x86_64" is a name of its own, not foo of x86_64.
    Package* underscore = repository.addRemoverFor("foo_x86_64", "");
    // An empty architecture makes a remover of its own and does not reuse the one for x86_64.
    Package* plain = repository.addRemoverFor("foo", "");
    EXPECT_NE(remover, underscore);
    EXPECT_NE(remover, plain);
    EXPECT_STREQ("", plain->getArch());

    EXPECT_TRUE(RemoverMatch("foo", "x86_64")(remover));
    // The match is exact in both parts: an empty architecture is no wildcard, neither in the
    // remover nor in the request.
    EXPECT_FALSE(RemoverMatch("foo", "x86_64")(plain));
    EXPECT_TRUE(RemoverMatch("foo", "")(plain));
    EXPECT_FALSE(RemoverMatch("foo", "")(underscore));
    EXPECT_FALSE(RemoverMatch("foo", "x86_64")(foo));

    // A remover has to be of type DUMMY and have an obsoletes entry. Each of these two packages
    // meets one of the conditions.
    Package* dummy = packages.make("d", "1", "", Package::DUMMY);
    Package* obsoleter = packages.make("o", "1");
    obsoleter->addObsolete("foo");
    EXPECT_TRUE(isRemoverPackage(*remover));
    EXPECT_FALSE(isRemoverPackage(*dummy)) << "no obsoletes entry";
    EXPECT_FALSE(isRemoverPackage(*obsoleter)) << "not a DUMMY package";

    // The remover was on the list all along; with the names index dropped, the next lookup builds
    // it again and finds it.
    repository.invalidateCaches();
    EXPECT_EQ(1u, repository.findByName(name("dummy_obsoleter_foo:x86_64")).size());
}

TEST_F(RepositoryTest, ACopyHasItsOwnListAndRemovers) {
    Package* foo = packages.make("foo", "1.0");
    // The remover's obsoletes entry is matched against this provide; the later checks need it to
    // find foo.
    foo->addProvide("foo = 1.0");
    repository.addPackage(foo, nullptr);
    Package* shared = repository.addRemoverFor("bar", "");
    // Built now, the obsoletes index is shared with the copy until the copy
    // enters its own remover.
    EXPECT_TRUE(repository.findObsoletersOf(foo).empty());
    // Watches a dependency of the copy's remover without keeping it alive, so it can show whether
    // the remover is gone.
    std::weak_ptr<Dependency> copyRemoverObsolete;
    {
        Repository copy(repository);
        // The copy finds the remover it took over from the original and returns that same object.
        EXPECT_EQ(shared, copy.addRemoverFor("bar", ""));
        Package* own = copy.addRemoverFor("foo", "");
        EXPECT_EQ(1u, copy.findObsoletersOf(foo).size());
        EXPECT_TRUE(repository.findObsoletersOf(foo).empty()) << "the original's index is its own";
        copyRemoverObsolete = own->getObsolete(0);
        copy.addPackage(packages.make("baz", "1"), nullptr);
        // The four are foo, the remover for bar, the copy's own remover for foo, and baz.
        EXPECT_EQ(4u, copy.pkgList().size());
        // Adding baz must not lose the remover's entry: it is found again from the list.
        EXPECT_EQ(1u, copy.findObsoletersOf(foo).size());
    }
    EXPECT_TRUE(copyRemoverObsolete.expired()) << "the copy's remover died with it";
    EXPECT_EQ(2u, repository.pkgList().size());
    EXPECT_TRUE(repository.findObsoletersOf(foo).empty());
    // The remover made before the copy belongs to the original as well, so the end of the copy
    // leaves it usable.
    EXPECT_EQ(shared, repository.addRemoverFor("bar", ""));
}

/// Sources in memory where the first constructed lies higher than the second.
struct TwoSources {
    explicit TwoSources(Repository* repository, std::vector<std::string>* order) {
        // The second slot is filled first, so "one" registers first but has the higher address.
        // Reading in the order of addresses would give "two", "one".
        slots[1].emplace(repository, record("one", "1", "x86_64"));
        slots[0].emplace(repository, record("two", "1", "x86_64"));
        // The pointer is copied into the callback, so the vector has to live as long as the
        // sources are read.
        slots[1]->onRead = [order] { order->push_back("one"); };
        slots[0]->onRead = [order] { order->push_back("two"); };
    }
    // An optional reserves its storage without constructing anything, which lets the constructor
    // fill the slots in any order.
    std::optional<RecordSource> slots[2];
};

TEST_F(RepositoryTest, SourcesReadOnceInTheOrderTheyRegistered) {
    std::vector<std::string> order;
    TwoSources sources(&repository, &order);
    repository.getBriefPackagesInfo();
    // The second call logs its message again but reads no source, since each one remembers that it
    // was read.
    repository.getBriefPackagesInfo();
    EXPECT_EQ(std::vector<std::string>({"one", "two"}), order);
    EXPECT_EQ(1, sources.slots[0]->briefReads);
    EXPECT_TRUE(sources.slots[1]->isBriefRead());
    EXPECT_EQ(2u, repository.pkgList().size());
    EXPECT_EQ(2, logged("repository: Get brief packages info for all sources"));

    // Brief and full reading are tracked separately: having read the brief list does not count as
    // a full read.
    EXPECT_FALSE(sources.slots[0]->isFullRead());
    repository.getFullPackagesInfo();
    repository.getFullPackagesInfo();
    EXPECT_EQ(1, sources.slots[0]->fullReads);
    EXPECT_TRUE(sources.slots[0]->isFullRead());
    EXPECT_EQ(Source::kDefaultPriority, sources.slots[0]->getPriority());
    EXPECT_EQ(500, Source::kDefaultPriority);
    EXPECT_EQ("", repository.getPkgVersionFromSystemDirectly("one")) << "no system reader";

    std::ostringstream id;
    sources.slots[0]->printId(id);
    // An address follows the prefix and differs from run to run, so the test checks just the
    // beginning.
    EXPECT_EQ(0u, id.str().find("Package_source_0x")) << id.str();
}

TEST_F(RepositoryTest, DroppingASourceAndReadingItAgain) {
    RecordSource kept(&repository, record("kept", "1", "x86_64") + record("gone", "1", "x86_64"));
    std::optional<RecordSource> source;
    source.emplace(&repository, record("a", "1", "x86_64") + record("b", "1", "x86_64"));
    repository.getBriefPackagesInfo();
    ASSERT_EQ(4u, repository.pkgList().size());

    source->setRecords(record("c", "2", "x86_64"));
    // Moves a and b to the removed list, and the reading that follows adds c at the end of the
    // list, behind the packages of the other source.
    source->dropPackages();
    // Called on the source directly, it reads again although the repository has already read it
    // once.
    source->readSystemPackagesBrief();
    EXPECT_EQ(2, source->briefReads);
    EXPECT_EQ("kept-1.x86_64 gone-1.x86_64 c-2.x86_64", names(repository.pkgList()));
    EXPECT_EQ("a-1.x86_64 b-1.x86_64", names(repository.removedPackages()));

    // A REMOVED package of another source goes with the purge as well.
    repository.pkgList()[1]->setType(Package::REMOVED);
    // Fetched before the source goes, to look at the package afterwards: it leaves the list but
    // the object lives on.
    Package* c = repository.pkgList()[2];
    // Destroying a source drops its packages and purges the list. That takes c, and also gone,
    // which belongs to the other source but was marked just before.
    source.reset();
    EXPECT_EQ("kept-1.x86_64", names(repository.pkgList()));
    EXPECT_EQ(nullptr, c->getSource()) << "a dropped package no longer names its source";
    // The destroyed source has also left the repository's list of sources.
    EXPECT_EQ(1u, repository.sources().size());
}

TEST_F(RepositoryTest, ARepositoryThatGoesFirstDetachesItsSources) {
    // An optional makes it possible to end the repository before the source that points to it, the
    // reverse of the usual order.
    std::optional<Repository> repo;
    repo.emplace();
    RecordSource source(&*repo, record("a", "1", "x86_64"));
    repo->getBriefPackagesInfo();
    repo.reset();
    // The repository clears the back pointer as it ends, so the source can later be used and
    // destroyed without reaching for it.
    EXPECT_EQ(nullptr, source.getRepository());
    source.dropPackages();  // works on nothing
}

/// A source that fetches by recording what it was asked for.
class DownloadSource : public RecordSource {
  public:
    DownloadSource(Repository* repository, bool downloadable, std::vector<std::string>* fetched)
        : RecordSource(repository, ""), downloadable_(downloadable), fetched_(fetched) {}
    // Decides whether the repository asks this source to fetch at all.
    bool isDownloadable() const override { return downloadable_; }
    void downloadPackage(const Package& package) override {
        fetched_->push_back(package.getName());
    }

  private:
    bool downloadable_;
    std::vector<std::string>* fetched_;
};

// Keeps each progress call as "stage:package", so that "1:d" shows both arguments and the vector
// their order.
struct RecordingProgress : PackagesProgress {
    void markInstallationStarted() override {}
    void set_progress(int stage, const std::string& package) override {
        calls.push_back(std::to_string(stage) + ":" + package);
    }
    std::vector<std::string> calls;
};

TEST_F(RepositoryTest, DownloadsGoThroughSourcesThatCanFetch) {
    std::vector<std::string> fetched;
    DownloadSource mirror(&repository, true, &fetched);
    DownloadSource local(&repository, false, &fetched);
    Package* a = packages.make("a", "1");
    Package* b = packages.make("b", "1");
    Package* c = packages.make("c", "1");
    Package* d = packages.make("d", "1");
    repository.addPackage(a, &mirror);
    repository.addPackage(b, &local);
    repository.addPackage(c, nullptr);
    repository.addPackage(d, &mirror);
    RecordingProgress observer;
    // The request is in another order than the packages were added, and the fetches follow the
    // request. b is passed over because its source cannot fetch, c because it has no source.
    repository.downloadPackages({d, a, b, c}, &observer);
    EXPECT_EQ(std::vector<std::string>({"d", "a"}), fetched);
    EXPECT_EQ(std::vector<std::string>({"1:d", "1:a"}), observer.calls);
    {
        // Opens the shared progress block after the downloads to see what they left there. The
        // fixture keeps this state private to the test.
        ProgressShm shm;
        EXPECT_EQ(3, shm.block()->stage);
        // Of four packages requested, two can be fetched, and the skipped ones are not counted.
        // The title still names a, the last one fetched.
        EXPECT_EQ(2u, shm.block()->step_n);
        EXPECT_STREQ("download", shm.block()->step_id);
        EXPECT_EQ(Messages().get("download_file") + "a", shm.block()->step_title);
    }

    fetched.clear();
    // A null observer is accepted. With nothing to fetch the stage is still set, and the step
    // count goes back from 2 to 0.
    repository.downloadPackages({b, c}, nullptr);
    EXPECT_TRUE(fetched.empty());
    ProgressShm shm;
    EXPECT_EQ(3, shm.block()->stage);
    EXPECT_EQ(0u, shm.block()->step_n);
}

}  // namespace
