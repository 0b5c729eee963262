#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "installer/console/Dialog.h"
#include "installer/downloads/DownloadSettings.h"

class BuildManager;
class CommandRunner;
class DlgComponents;
class DlgInstTypes;
class DlgMaker;
class DlgOptions;
class DlgPackages;
class DlgReleases;
class InstallSequence;
class Options;
class RunContext;

/// The console wizard: a state machine over the pages from welcome to the
/// installation. It remembers how far the work behind the pages is done
/// (done), so that going back and forward again repeats only what a changed
/// answer invalidates: other releases reload the builds, other installation
/// types or another component selection redo the resolution.
///
/// States in their order: welcome, releases (catalogue), builds and
/// configurator (no page), installation types (component status),
/// components (examination, resolution), settings, packages, the
/// installation.
class ConsoleWizard {
  public:
    /// options, maker and runner (which starts every command of the run)
    /// are borrowed for the wizard's life; downloads (how the run downloads)
    /// is copied.
    ConsoleWizard(const Options& options, const DownloadSettings& downloads, DlgMaker& maker,
                  CommandRunner& runner);
    ~ConsoleWizard();
    ConsoleWizard(const ConsoleWizard&) = delete;
    ConsoleWizard& operator=(const ConsoleWizard&) = delete;

    /// Runs from the starting point until the installation has run (true)
    /// or the operator quit (false). Throws what ends the run: the refusals
    /// of the operator (carrying the no-problem-report mark), an
    /// installation source that cannot be read, end of input, and every
    /// other `error` of the work. Until the installation starts, a stop
    /// leaves the status block's outcome as the last run left it.
    bool run();

  private:
    /// The pages in their order; how far the work is done is the last state
    /// whose work stands (NOTHING before the welcome page was passed).
    enum class State {
        NOTHING,
        HELLO,
        RELEASES,
        BUILDS,
        TYPES,
        COMPONENTS,
        SETTINGS,
        PACKAGES,
        INSTALL
    };
    static State next(State state);
    static State previous(State state);

    void start();
    /// The installation. False when it failed while a newer build was
    /// published and the operator wants that one: the wizard then goes back
    /// to the releases with the catalogue to be read anew.
    bool install();
    /// Whether the source serves other build files than those loaded.
    bool newBuildPublished();
    /// Replaces the program by the version the catalogue demands, keeping
    /// the choices so far (the releases of catalogue, when set).
    [[noreturn]] void upgradeSelf(const BuildManager* catalogue);
    int runState();
    int hello();
    int releases();
    void loadCatalogue();
    int builds();
    int types();
    void applyTypes();
    int components();
    int resolve();
    int settings();
    int packages();
    /// The direction of the last step, for the states without a page.
    int passOn() const { return result_; }

    const Options& options_;
    const DownloadSettings downloads_;
    DlgMaker& maker_;
    CommandRunner& runner_;
    std::unique_ptr<RunContext> run_;
    State state_ = State::HELLO;
    State done_ = State::NOTHING;
    DlgResult result_ = FORWARD;
    std::vector<std::string> previousReleases_;
    std::vector<std::pair<std::string, std::string>> previousTypes_;
    bool componentsRequested_ = false;
    std::set<std::string> customProducts_;
    std::vector<std::string> previousSelection_;

    std::unique_ptr<DlgHello> hello_;
    std::unique_ptr<DlgAdvSettings> advanced_;
    std::unique_ptr<DlgReleases> releases_;
    std::unique_ptr<DlgInstTypes> types_;
    std::unique_ptr<DlgComponents> components_;
    std::unique_ptr<DlgOptions> settings_;
    std::unique_ptr<DlgPackages> packages_;
    std::unique_ptr<InstallSequence> sequence_;
};

namespace driver {

/// The console work mode: the wizard on the process's terminal, its
/// commands started by runner, its downloads made with downloads. Whether an
/// installation ran: false when the operator quit before one, which leaves
/// the status block's outcome alone.
bool work_interactive(const Options& options, const DownloadSettings& downloads,
                      CommandRunner& runner);

}  // namespace driver
