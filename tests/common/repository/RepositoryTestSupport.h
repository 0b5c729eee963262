#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/repository/Source.h"
#include "tests/support/MemoryFile.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/TestLog.h"

/// A source whose brief list is a text of description records.
class RecordSource : public Source {
  public:
    RecordSource(Repository* repository, std::string records)
        : Source(repository), records_(std::move(records)) {}
    ~RecordSource() override = default;

    void readSystemPackagesBrief() override {
        ++briefReads;
        if (onRead) onRead();
        MemoryFile file(records_);
        repository().addFromCache(file.get(), Package::SYSTEM, Repository::DUPS_APPEND, this);
    }
    void readSystemPackagesFull() override { ++fullReads; }
    void setRecords(std::string records) { records_ = std::move(records); }

    int briefReads = 0;
    int fullReads = 0;
    std::function<void()> onRead;

  private:
    std::string records_;
};

/// Packages made for a test; they live as long as the object.
class TestPackages {
  public:
    /// An RPM package; arch empty leaves it without one.
    Package* make(const std::string& name, const std::string& version,
                  const std::string& arch = "x86_64", Package::type_t type = Package::SYSTEM) {
        packages_.push_back(Package::create(name, version, name + ".rpm"));
        Package* package = packages_.back().get();
        if (!arch.empty()) package->setArch(arch);
        package->setType(type);
        return package;
    }
    /// Two packages made alike, returned in the order of their addresses,
    /// lower first: tests add them against that order to show that ties
    /// never depend on memory.
    std::pair<Package*, Package*> makePair(const std::function<Package*()>& make) {
        Package* a = make();
        Package* b = make();
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    }

  private:
    std::vector<std::unique_ptr<Package>> packages_;
};

/// A test whose log goes to its own file at debug level, and whose progress
/// and stop state stay private to it.
class RepositoryTest : public ::testing::Test, protected PrivateRunTest {
  protected:
    RepositoryTest() { Log::file_level = Log::DEBUG; }
    void SetUp() override { REQUIRE_PRIVATE_IPC(); }

    /// How often text appears in the log.
    int logged(const std::string& text) const { return occurrences(logText(), text); }

    /// The names of a range's packages with their versions and
    /// architectures ("foo-1.0.x86_64 bar-2.noarch").
    template <class RangeT>
    static std::string names(const RangeT& range) {
        std::string text;
        for (const Package* package : range)
            text += (text.empty() ? "" : " ") + package->toString();
        return text;
    }

    Repository repository;
    TestPackages packages;
};

/// The repository's packages by "name.arch", each checked to be an
/// installed package of `source` and of class PackageClass.
template <class PackageClass>
std::map<std::string, Package*> installedPackages(const Repository& repository,
                                                  const Source* source) {
    std::map<std::string, Package*> read;
    for (Package* package : repository.pkgList()) {
        read[std::string(package->getName()) + "." + package->getArch()] = package;
        EXPECT_EQ(Package::SYSTEM, package->getType()) << *package;
        EXPECT_EQ(source, package->getSource()) << *package;
        EXPECT_NE(nullptr, dynamic_cast<PackageClass*>(package)) << *package;
    }
    return read;
}

/// The packages of installedPackages() in the order of their keys, each
/// followed by a blank.
inline std::string listed(const std::map<std::string, Package*>& packages) {
    std::string text;
    for (const auto& package : packages) text += package.second->toString() + " ";
    return text;
}
