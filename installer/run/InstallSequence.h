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

class RunContext;

/// The installation of the chosen change as every front end runs it. The
/// steps go in one order:
///
///   examine() -> applySettings() -> prepare() -> resolve() -> settle() -> apply()
///
/// settle() is the check of the package list and of the components it adds
/// or removes beyond the selection. The command line takes them all in one
/// run(); the console plans() on its components page and apply()s on its
/// installation page, after its settings and packages pages; the web wizard
/// takes them across its pages and its installation thread.
///
/// Each step checks the stage that the sequence has reached and refuses a
/// step that comes out of order, or after a skipped one, as a programming
/// error (error::internal). The table of the steps (InstallSequence.cpp)
/// allows, besides the order:
/// - examine() and applySettings() again in their place (a page sent twice);
/// - prepare() again once prepared (the wizards' way back: a new installer);
/// - the web wizard's components page preparing, resolving and settling a
///   selection before its examination, so that the operator confirms there
///   what the resolution removes; examine() and applySettings() follow on the
///   examine and settings pages, then apply() on the installation's thread.
///
/// Each step records for the problem report what the run has got to
/// (RunReports.h), so that a failure is reported alike whichever front end
/// ran it. The front ends differ only in what they show and ask: the
/// Presenter they pass to run(), plan() or settle().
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
        /// plan()'s examination had something to say: returns when the run
        /// goes on, throws the refusal otherwise. By default the run stops
        /// (error::internal: a front end that plans must answer).
        virtual void examinationFailed(ComponentsExamine& examination);
        /// plan() is about to take the package steps (prepare, resolve).
        virtual void packageStepsBegin() {}
        /// plan()'s resolved package list, before it is settled.
        virtual void resolved(const cpkgs_t& packages) { (void)packages; }
    };

    /// run is borrowed and outlives the sequence.
    explicit InstallSequence(RunContext& run);
    ~InstallSequence();
    InstallSequence(const InstallSequence&) = delete;
    InstallSequence& operator=(const InstallSequence&) = delete;

    /// The steps up to settle(), in order, with presenter: examine() (and
    /// presenter's examinationFailed() when it has something to say),
    /// applySettings(), prepare(), resolve(), settle(). Answers settle()'s.
    bool plan(Presenter& presenter);
    /// plan(), then apply() when settle() let the change go.
    void run(Presenter& presenter);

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
    /// How far the sequence has got (the table in InstallSequence.cpp).
    enum class Stage {
        NEW,
        EXAMINED,
        SETTINGS_APPLIED,
        PREPARED,
        RESOLVED,
        SETTLED,
        /// The web wizard's components page: the package steps before the
        /// examination, then the examination of the settled selection.
        PREPARED_AHEAD,
        RESOLVED_AHEAD,
        SETTLED_AHEAD,
        EXAMINED_AHEAD,
        APPLIED,
    };
    enum class Step { EXAMINE, APPLY_SETTINGS, PREPARE, RESOLVE, SETTLE, APPLY };
    struct Transition;
    static const Transition kTransitions[];
    /// Moves to the stage that step leads to from the current one; a step
    /// the table does not allow there is error::internal().
    void advance(Step step);
    /// Whether check() may run: a list is resolved.
    bool listResolved() const;

    RunContext& run_;
    Stage stage_ = Stage::NEW;
    std::unique_ptr<ComponentsExamine> examine_;
    std::unique_ptr<ComponentTree> tree_;
    std::unique_ptr<Installer> installer_;
    const cpkgs_t* resolved_ = nullptr;
};

namespace driver {

/// The components that the resolved packages add or remove beyond the
/// requests of the tree, told to presenter: the added names, then the
/// removals (see InstallSequence::Presenter). False when presenter keeps
/// the removals.
bool present_affected(const ComponentManager& tree, const cpkgs_t& resolved, Repository& repository,
                      InstallSequence::Presenter& presenter);

}  // namespace driver
