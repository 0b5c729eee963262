#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/repository/Repository.h"
#include "installer/install/Installer.h"
#include "installer/install/InstallerSettings.h"
#include "installer/install/InstallerTree.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

/// A component tree that hands out fixed package lists and records the
/// bootstrapper sequences it is asked to run into a shared journal.
class RecordingTree : public InstallerTree {
  public:
    explicit RecordingTree(std::vector<std::string>& journal) : journal_(journal) {}

    void bootstrapperPackages(cpkgs_t& list, Repository*) override {
        list.insert(list.end(), bootstrapper.begin(), bootstrapper.end());
    }
    void requestedPackages(cpkgs_t& list, Repository*, SystemSpecificConfigurator*) override {
        list.insert(list.end(), requested.begin(), requested.end());
    }
    bool performActions(const std::string& sequence, bool all_components) override {
        journal_.push_back(sequence + (all_components ? " all" : ""));
        return sequence != failingSequence;
    }
    bool performPkgsFailureActions() override {
        journal_.push_back("pkgs rollback");
        return true;
    }
    std::string environment() const override { return environmentText; }

    cpkgs_t bootstrapper;
    cpkgs_t requested;
    std::string failingSequence;
    std::string environmentText;

  private:
    std::vector<std::string>& journal_;
};

/// An installer that keeps the default package step (rpm, group by group).
class DefaultStepInstaller : public Installer {
  public:
    DefaultStepInstaller(Repository* repository, CommandRunner& runner,
                         const InstallerSettings& settings)
        : Installer(repository, nullptr, nullptr, runner, settings) {}
    cpkgs_t& resolve() override { return getPackages(); }
};

/// What the installer tests start from: the log in a folder of the test's
/// own, a recording tree with its journal, a recording runner, an empty
/// repository and default settings, and an empty problem report.
class InstallerTestBase : public ::testing::Test {
  protected:
    InstallerTestBase() : log(dir.file("log")), tree(journal) { ReportErrorStream::takeReport(); }

    TempDir dir;
    TestLog log;
    std::vector<std::string> journal;
    RecordingTree tree;
    RecordingCommandRunner runner;
    Repository repository;
    InstallerSettings settings;
};
