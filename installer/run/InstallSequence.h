#pragma once

#include <memory>

#include "common/repository/Repository.h"

class ComponentTree;
class ComponentsExamine;
class Installer;

namespace driver {

class RunContext;

/// The installation of the chosen change as every front end runs it: the
/// command line in one go, the console across its last pages, the web
/// wizard on its installation thread. Each step records for the problem
/// report what the run has got to (RunReports.h), so that a failure is
/// reported alike whichever front end ran it.
///
/// How the components that the resolved packages add or remove are shown or
/// confirmed is the front end's, between resolve() and apply().
class InstallSequence {
  public:
    /// run is borrowed and outlives the sequence.
    explicit InstallSequence(RunContext& run);
    ~InstallSequence();
    InstallSequence(const InstallSequence&) = delete;
    InstallSequence& operator=(const InstallSequence&) = delete;

    /// Records the selected releases and the components of the change, and
    /// makes the installer of the run's package manager over a copy of the
    /// component tree (make_installer: a system it cannot serve fails here).
    void prepare();
    /// The installer's package list, recorded; after prepare().
    const cpkgs_t& resolve();
    /// Refuses a package list the installer cannot apply; after resolve().
    void check();
    /// The installation run (install_run) of the resolved list. With
    /// nothing to change it completes an earlier installation that was cut
    /// after its package step began (complete_interrupted_run), or says that
    /// what was asked for is installed already.
    void apply(ComponentsExamine& examine);

    /// The installer that prepare() made.
    Installer& installer() const;

  private:
    RunContext& run_;
    std::unique_ptr<ComponentTree> tree_;
    std::unique_ptr<Installer> installer_;
    const cpkgs_t* resolved_ = nullptr;
};

}  // namespace driver
