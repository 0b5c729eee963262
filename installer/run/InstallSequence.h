#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/components/DwComponent.h"

class ComponentManager;
class ComponentTree;
class ComponentsExamine;
class Installer;

namespace driver {

class RunContext;

/// The installation of the chosen change as every front end runs it: the
/// command line in one go, the console across its last pages, the web
/// wizard across its pages and its installation thread. The steps, in
/// order: examine(), applySettings(), prepare(), resolve(), settle() (the
/// check of the package list and the components it adds or removes beyond
/// the selection), apply(). Each step records for the problem report what
/// the run has got to (RunReports.h), so that a failure is reported alike
/// whichever front end ran it.
///
/// The front ends differ only in how they show what the resolution adds
/// and whether removals may go: the Presenter they pass to settle().
class InstallSequence {
  public:
    /// What a front end shows of the resolution's effect on the components
    /// beyond the selection.
    class Presenter {
      public:
        virtual ~Presenter() = default;
        /// The components that the resolved packages install beyond the
        /// selection: sorted names, never empty.
        virtual void showAdded(const std::vector<std::string>& names) = 0;
        /// The installed components that the resolved packages would
        /// remove, never empty; with denying, only those of them that deny
        /// an implicit removal. True when they may go.
        virtual bool allowRemovals(const std::vector<comp_cptr_t>& removed, bool denying) = 0;
    };

    /// run is borrowed and outlives the sequence.
    explicit InstallSequence(RunContext& run);
    ~InstallSequence();
    InstallSequence(const InstallSequence&) = delete;
    InstallSequence& operator=(const InstallSequence&) = delete;

    /// Collects the pre-installation examinations of the tree as its
    /// requests stand and runs them (only those marked "always" with the
    /// options' switch); true when they have nothing to say.
    bool examine();
    /// The examination of examine(); made (not run) when examine() was not
    /// called.
    ComponentsExamine& examination();
    /// The settings' values that the options and the saved settings file
    /// give.
    void applySettings();
    /// Records the selected releases and the components of the change, and
    /// makes the installer of the run's package manager over a copy of the
    /// component tree (createInstaller: a system it cannot serve fails here).
    void prepare();
    /// The installer's package list, recorded; after prepare().
    const cpkgs_t& resolve();
    /// Whether resolve() has run since the last prepare().
    bool resolved() const { return resolved_ != nullptr; }
    /// Refuses a package list the installer cannot apply; after resolve().
    void check();
    /// For a package list that changes anything: check(), then the
    /// components it adds or removes beyond the selection (through
    /// presenter). False when presenter keeps the removals; true otherwise,
    /// and at once for an empty list. After resolve().
    bool settle(Presenter& presenter);
    /// The installation run (install_run) of the resolved list, with the
    /// examination of examine(). With nothing to change it completes an
    /// earlier installation that was cut after its package step began
    /// (complete_interrupted_run), or says that what was asked for is
    /// installed already.
    void apply();
    /// apply() with another examination.
    void apply(ComponentsExamine& examine);

    /// The installer that prepare() made.
    Installer& installer() const;

  private:
    RunContext& run_;
    std::unique_ptr<ComponentsExamine> examine_;
    std::unique_ptr<ComponentTree> tree_;
    std::unique_ptr<Installer> installer_;
    const cpkgs_t* resolved_ = nullptr;
};

/// The components that the resolved packages add or remove beyond the
/// requests of the tree, told to presenter: the added names, then the
/// removals (see InstallSequence::Presenter). False when presenter keeps
/// the removals.
bool present_affected(const ComponentManager& tree, const cpkgs_t& resolved,
                      Repository& repository, InstallSequence::Presenter& presenter);

}  // namespace driver
