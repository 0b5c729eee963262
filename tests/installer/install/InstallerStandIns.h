#pragma once

#include <string>
#include <vector>

#include "common/base/error.h"
#include "installer/install/Installer.h"
#include "installer/install/InstallerTree.h"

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
