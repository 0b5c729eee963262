// The installer of Debian-family systems: apt-get's simulation resolves the list, one
// apt-get run fetches its files and one installs it, following apt's and dpkg's progress
// and retrying on dpkg's lock.
#include "installer/install/InstallDeb.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/progress/ProductsProgress.h"
#include "common/progress/Progress.h"
#include "common/repository/Repository.h"
#include "common/repository/SourceSysDeb.h"
#include "common/system/RunningCommand.h"
#include "common/system/Sleep.h"
#include "common/system/fileops.h"
#include "common/text/FirstErrorLine.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/install/AptFetchFailure.h"
#include "installer/install/AptPackageWords.h"
#include "installer/install/AptSimulationLine.h"
#include "installer/install/AptStatusLine.h"
#include "installer/install/InterruptedPackages.h"
#include "installer/install/PackageRoles.h"
#include "installer/install/PackageStepCommand.h"
#include "installer/install/ResolvedList.h"

constexpr int InstallDeb::kLockRetries;

namespace {

const char* const kLockBusy = "E: Could not get lock ";

/// apt-get's closing line of a run with "--download-only": true of the
/// fetch, which the operator does not know of as a run of its own, and
/// misleading before the installation that follows it.
bool downloadOnlyClosingLine(const std::string& line) {
    return line == "Download complete and in download only mode";
}

/// Moves a package's progress on by a line of dpkg's ("Unpacking name
/// (version) ...", "Setting up name:arch (version) ..."); other lines and
/// packages of no product leave it alone.
void follow_dpkg_line(PackagesProgress& progress, const std::string& line) {
    static const struct {
        const char* start;
        int stage;
    } steps[] = {{"Unpacking ", PackagesProgress::UNPACKED},
                 {"Setting up ", PackagesProgress::INSTALLED}};
    for (const auto& step : steps) {
        const std::size_t length = std::char_traits<char>::length(step.start);
        if (line.compare(0, length, step.start) != 0) continue;
        const std::size_t end = line.find_first_of(" :", length);
        if (end == std::string::npos || end == length) return;
        progress.set_progress(step.stage, line.substr(length, end - length));
        return;
    }
}

/// Moves the packages' progress on by a record of apt-get's status channel:
/// the downloads as a whole, and each package dpkg takes up (downloaded by
/// then), unpacks or has set up.
void follow_apt_status(PackagesProgress& progress, const std::vector<std::string>& run_packages,
                       const std::string& record) {
    const AptStatusLine status = AptStatusLine::parse(record);
    if (status.kind == AptStatusLine::DOWNLOAD)
        progress.set_download_share(status.percent, run_packages);
    if (status.kind != AptStatusLine::PACKAGE) return;
    int stage = PackagesProgress::DOWNLOADED;
    if (status.text.compare(0, 10, "Unpacking ") == 0) stage = PackagesProgress::UNPACKED;
    if (status.text.compare(0, 10, "Installed ") == 0) stage = PackagesProgress::INSTALLED;
    progress.set_progress(stage, status.package);
}


const char* const kAptError = "E: ";
const char* const kDpkgError = "dpkg: error";

/// Adds apt's own words for a failure as lines of their own: the first error
/// line of the failed run, and before it that of the last failed refresh of
/// the index (an expired Release file, say), of which the run itself knows
/// only that a package or version is missing. After them comes dpkg's first
/// error with its reason (a full disk, a failed maintainer script): apt
/// says only that dpkg failed.
void addAptCause(error& failure, const std::string& output, const std::string& updateError) {
    const std::string dpkgCause = firstErrorLine(output, kDpkgError, 1);
    const std::string cause = firstErrorLine(output, kAptError, 0);
    for (const std::string* line : {&dpkgCause, &cause, &updateError}) {
        if (line->empty() || (line == &updateError && updateError == cause)) continue;
        failure << *line;
        failure.push_back();
    }
}

/// The error of an apt-get run that could not be started or was cut by a
/// signal: "err_deb_inst_exec" after the runner's words, in that state
/// where none is set.
void tellUnstartedRun(error& e, error::State state) {
    e.push_back(error::SYSTEM, error::REPEAT_USELESS, state, error::SUPPORT_MAYBE);
    e << Messages().get("err_deb_inst_exec");
}

/// The details of a failed apt-get run for the problem report, which
/// "Apt failed to <what> packages:" begins.
void reportRunFailure(const char* what, const error& failure, const std::string& command, int code,
                      const std::string& output) {
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY)
        << "Apt failed to " << what << " packages:" << std::endl
        << "Error: " << failure.message() << std::endl
        << "Command line: " << command << std::endl
        << "Return code: " << code << std::endl
        << "Output:\n"
        << output << std::endl;
}

std::vector<std::string> packageNames(const cpkgs_t& list) {
    std::vector<std::string> names;
    for (const Package* package : list) names.push_back(package->getName());
    return names;
}

DebianAPTConfigurator* aptConfigurator(SystemSpecificConfigurator* configurator) {
    DebianAPTConfigurator* apt = dynamic_cast<DebianAPTConfigurator*>(configurator);
    if (!apt) {
        throw error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
            << Messages().get("err_deb_initobj");
    }
    if (!fileops::exists(apt->context().root + "/usr/bin/apt-get")) {
        throw error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << Messages().get("err_no_apt");
    }
    return apt;
}

/// Output of a diagnostic command for the problem report (which masks
/// secrets on the way in, as the log does).
std::string diagnosticOutput(CommandRunner& runner, const std::string& command) {
    try {
        return PackageStepCommand::run(runner, command + " 2>&1", {},
                                       PackageStepCommand::Echo::NONE)
            .output;
    } catch (const error& e) {
        return e.message();
    }
}

/// The error of a failed apt-get run with that output: "err_debinstall", the
/// mirror that stopped answering, apt's (and dpkg's) own words, and the
/// packages dpkg has left unfinished. untouched: dpkg's database is as it was
/// before the run (error::PACKAGES_UNCHANGED, the system stable).
/// The words of the system's error when a write finds the file system
/// full (ENOSPC), as apt quotes them.
const char kNoSpace[] = "No space left on device";

/// fullFolder: the folder that a write found full, named after apt's words
/// with what to do ("err_download_folder_full"); empty: none.
error aptRunFailure(const std::string& output, const std::string& updateError, bool untouched,
                    const std::vector<std::string>& unfinished,
                    const std::string& fullFolder = std::string()) {
    error failure = error::packages(error::REPEAT_USELESS,
                                    untouched ? error::STATE_STABLE : error::STATE_BROKEN,
                                    error::SUPPORT_NEEDED);
    if (untouched) failure.addMark(error::PACKAGES_UNCHANGED);
    if (!unfinished.empty()) {
        std::string names;
        for (const std::string& package : unfinished)
            names += (names.empty() ? "" : ", ") + package;
        failure << format_message("err_packages_unfinished", names);
        failure.push_back();
    }
    // What to do comes after apt's words, in place of its "--fix-missing".
    const std::string silent = apt_unanswering_mirror(output);
    if (!silent.empty()) {
        failure << format_message("err_mirror_stopped_answering", silent);
        failure.push_back();
    }
    if (!fullFolder.empty()) {
        failure << format_message("err_download_folder_full", fullFolder);
        failure.push_back();
    }
    addAptCause(failure, output, updateError);
    // The lines print from the last added: the failure first, apt's own
    // words next, then what it left.
    return failure << Messages().get("err_debinstall");
}

}  // namespace

InstallDeb::InstallDeb(Repository* repository, InstallerTree* tree,
                       SystemSpecificConfigurator* configurator, CommandRunner& runner,
                       const InstallerSettings& settings)
    : Installer(repository, tree, configurator, runner, settings),
      apt_(aptConfigurator(configurator)) {}

std::string InstallDeb::getBaseCommand() const {
    const SystemSpecificConfigurator::Context& context = apt_->context();
    std::string command =
        "DEBIAN_FRONTEND=noninteractive LANG=C apt-get --assume-yes --show-upgraded "
        "--no-reinstall --no-install-recommends -o APT::Get::List-Cleanup=true -o "
        "Dpkg::options::=--force-confdef -o Dpkg::options::=--force-confold ";
    command += " -o APT::Get::AllowUnauthenticated=";
    command += context.skipGpgCheck ? "true" : "false";
    command += " -o Acquire::Retries=" + std::to_string(context.downloadRetryCount) + " ";
    // apt-get refuses a target release that no source carries ("The value
    // 'x*' is invalid for APT::Default-Release"), which would end the
    // resolve; the product's packages are pinned by their exact versions in
    // the words anyway, so a named environment is not passed on.
    if (tree() && tree()->environment().empty()) command += " -t '*' ";
    return command;
}

/// " install", with "--reinstall" when dpkg holds a package of the list half
/// installed in the very version the list asks for (a run cut while it
/// unpacked, or a removal cut while it took the files away): apt-get would
/// take it for installed and leave it so. One only unpacked or half
/// configured there is configured without it (apt-get has no file to
/// reinstall it from).
std::string InstallDeb::installVerb(const cpkgs_t& list) const {
    for (const Package* package : list) {
        if (!package || !repository()->needsReinstall(package->getName())) continue;
        const std::string recorded = repository()->unfinishedVersion(package->getName());
        if (!recorded.empty() && Version(recorded) == package->getVersion())
            return " install --reinstall";
    }
    return " install";
}

cpkgs_t& InstallDeb::resolve() {
    cpkgs_t& list = collectPackages("installer/install/InstallDeb");
    if (list.empty()) return list;
    const std::string title = Messages().get("checking_deps");
    Progress::step("checking_deps", title);
    Log(Log::OPERATOR) << title;
    // A dry run keeps no planner log: apt would pack the whole package
    // universe into /var/log/apt/eipp.log.xz (most of the simulation's time)
    // and overwrite the plan of the last real run with one never carried out.
    const std::string command = getBaseCommand() + " -o Dir::Log::Planner= --just-print" +
                                installVerb(list) + aptPackageWords(list, repository());
    PackageStepCommand::Result run;
    try {
        // The simulation changes nothing: a stop ends it at once.
        run = PackageStepCommand::runStoppable(runner(), command + " 2>&1", apt_->runEnvironment(),
                                               PackageStepCommand::Echo::NONE);
        if (run.code != 0) {
            Log(Log::ERROR) << run.output;
            error failure(error::DEPENDENCIES, error::REPEAT_USELESS, error::STATE_STABLE,
                          error::SUPPORT_NEEDED);
            addAptCause(failure, run.output, apt_->lastUpdateError());
            throw failure << Messages().get("err_installation_stopped_apt_error");
        }
        ResolvedList additions(list, *repository(), ResolvedList::EmptyArch::NONE);
        for (const std::string& line : PackageStepCommand::lines(run.output)) {
            Log(Log::DEBUG) << "DEBUG: output: " << line;
            const AptSimulationLine change = AptSimulationLine::parse(line);
            if (change.kind == AptSimulationLine::INSTALL)
                additions.addInstalled(change.name, change.arch, change.version);
            if (change.kind == AptSimulationLine::REMOVE)
                additions.addRemoved(change.name, change.arch);
        }
    } catch (const error& failure) {
        reportResolveFailure(command, run.code, run.output, failure);
        throw;
    }
    Progress::interruption_point();
    return list;
}

void InstallDeb::reportResolveFailure(const std::string& command, int code,
                                      const std::string& output, const error& failure) {
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY)
        << "Apt failed to resolve packages:" << std::endl
        << "Error: " << failure.message() << std::endl
        << "Command line: " << command << std::endl
        << "Return code: " << code << std::endl
        << "Output:" << output << std::endl
        << "Sources list:\n"
        << diagnosticOutput(runner(), "cat /etc/apt/sources.list") << std::endl
        << "Installed in system packages:\n"
        << diagnosticOutput(runner(), "dpkg -l") << std::endl;
    Log(Log::ERROR) << "\n\n" << Messages().get("err_installation_stopped");
}

int InstallDeb::runApt(const std::string& command, const std::vector<std::string>& package_names,
                       std::string& output, Step step) {
    int code = -1;
    for (int attempt = 0; attempt <= kLockRetries; ++attempt) {
        if (attempt > 0) {
            const std::string wait = std::to_string(settings().lockRetrySeconds);
            Log(Log::OPERATOR) << format_message("download_retry", Messages().get("err_deb_inst_exec"),
                                              wait);
            if (settings().lockRetryWait) {
                settings().lockRetryWait(settings().lockRetrySeconds);
            } else {
                sleep_seconds(settings().lockRetrySeconds);
            }
            // Between two runs nothing is half done: a stop may end the step.
            Progress::interruption_point();
            Log(Log::OPERATOR) << Messages().get("installling_pkgs")
                            << format_message("download_retry_progress", attempt, kLockRetries);
            output.clear();
        }
        PackageStepCommand::LineObserver follow;
        PackageStepCommand::StatusRecords status;
        status.find = AptStatusLine::find;
        PackagesProgress* progress = productsProgress();
        if (progress)
            follow = [progress](const std::string& line) { follow_dpkg_line(*progress, line); };
        status.take = [this, progress, &package_names](const std::string& record) {
            if (dpkgRecord(record)) dpkgStarted_ = true;
            if (progress) follow_apt_status(*progress, package_names, record);
        };
        const std::string line = command + " 2>&1";
        const PackageStepCommand::Result run =
            step == Step::FETCH
                ? PackageStepCommand::runStoppable(runner(), line, apt_->runEnvironment(),
                                                   PackageStepCommand::Echo::LOG, status,
                                                   downloadOnlyClosingLine)
                : PackageStepCommand::run(runner(), line, apt_->runEnvironment(),
                                          PackageStepCommand::Echo::LOG, follow, status);
        code = run.code;
        output = run.output;
        if (code == 0 || output.find(kLockBusy) == std::string::npos) break;
    }
    return code;
}

bool InstallDeb::dpkgRecord(const std::string& record) {
    // apt-get says "pmstatus:dpkg-exec:..." before it starts dpkg, and every
    // step of dpkg's after it; it has none to say of a run that ended before.
    const AptStatusLine::Kind kind = AptStatusLine::parse(record).kind;
    return kind == AptStatusLine::PACKAGE ||
           (kind == AptStatusLine::OTHER && record.compare(0, 2, "pm") == 0);
}

std::vector<std::string> InstallDeb::unfinishedPackages() { return readDpkgStates().unfinished; }

SourceSysDeb::States InstallDeb::readDpkgStates(bool* known) {
    try {
        SourceSysDeb::States read = SourceSysDeb::readStates(runner());
        if (known) *known = true;
        knownStates_ = read.states;
        return read;
    } catch (const error& e) {
        Log(Log::WARNING) << "The states of the packages are unknown: " << e.message();
        knownStates_.clear();
        if (known) *known = false;
        return SourceSysDeb::States();
    }
}

bool InstallDeb::packagesNow(std::vector<DatabasePackage>& now) {
    // The gate asks right after its read of the unfinished packages, which
    // is this step's read of dpkg's database: the states come from it.
    now = dpkg_packages(knownStates_.empty() ? SourceSysDeb::packageStates(runner()) : knownStates_);
    return true;
}

bool InstallDeb::interruptedRunFound() {
    return dpkg_journal_pending(apt_->context().root) || Installer::interruptedRunFound();
}

void InstallDeb::recoverInterruptedRun() {
    Log(Log::WARNING) << "An earlier run ended in its package step: dpkg completes it";
    knownStates_.clear();
    const PackageStepCommand::Result run =
        PackageStepCommand::run(runner(), "dpkg --configure -a 2>&1", apt_->runEnvironment(),
                                PackageStepCommand::Echo::LOG);
    // A failure shows again, with apt-get's own words, in the package step.
    if (run.code != 0) Log(Log::WARNING) << "dpkg --configure -a ended with " << run.code;
}

void InstallDeb::installPackages(cpkgs_t& list) {
    Log(Log::DEBUG) << "DEBUG:  installing packages: " << printedPackages(list);
    if (list.empty()) return;
    const std::string words = aptPackageWords(list, repository());
    if (words.empty()) return;
    // apt-get's status channel shares the output's pipe: it tells how far
    // the downloads and dpkg's steps are.
    const std::string command =
        getBaseCommand() + " -o APT::Status-Fd=1" + installVerb(list) + words;
    std::string output;
    int code = -1;
    try {
        if (apt_->cdromInSources()) {
            Log(Log::OPERATOR) << "\n\n" << Messages().get("warn_apt_cdrom_in_source") << "\n";
        }
        if (productsProgress()) productsProgress()->markInstallationStarted();
        // What dpkg held before the run: as this step last read it, unless a
        // run changed it since.
        const std::string before =
            knownStates_.empty() ? readDpkgStates().states : knownStates_;
        dpkgStarted_ = false;
        try {
            code = runApt(command, packageNames(list), output, Step::INSTALL);
        } catch (error& e) {
            knownStates_.clear();
            tellUnstartedRun(e, error::STATE_UNSURE);
            throw;
        }
        if (dpkgStarted_) knownStates_.clear();
        if (code != 0) throw installFailure(output, before);
        failOnUnfinished(list);
    } catch (const error& failure) {
        reportRunFailure("install", failure, command, code, output);
        throw;
    }
    // The caller honours a stop: it knows what the run has left by then.
    Log(Log::DEBUG) << "DEBUG:  installed packages: " << words;
}

void InstallDeb::failOnUnfinished(const cpkgs_t& list) {
    // Only a list that had to finish a package asks dpkg again.
    bool finishing = false;
    for (const Package* package : list)
        if (package && repository()->isUnfinished(package->getName())) finishing = true;
    if (!finishing) return;
    const std::vector<std::string> unfinished = unfinishedPackages();
    std::vector<std::string> left;
    for (const std::string& text : unfinished) {
        const std::string name = text.substr(0, text.find(' '));
        for (const Package* package : list)
            if (package && package->getName() == name) left.push_back(text);
    }
    if (left.empty()) return;
    std::string names;
    for (const std::string& package : left) names += (names.empty() ? "" : ", ") + package;
    throw error::packages(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NEEDED)
        << format_message("err_packages_unfinished", names);
}

error InstallDeb::installFailure(const std::string& output, const std::string& before) {
    bool known = false;
    const SourceSysDeb::States after = readDpkgStates(&known);
    // apt-get takes dpkg's lock and fetches every package before dpkg
    // changes anything: a run that failed there (a busy lock, a file it
    // could not fetch or check, a full disk) left the database as it was,
    // and its status channel told of no step of dpkg's. Once dpkg began,
    // only the same states before and after tell so (an unpack that dpkg
    // rolled back on a full disk).
    const bool untouched = known && after.unfinished.empty() && !after.states.empty() &&
                           (!dpkgStarted_ || before == after.states);
    return aptRunFailure(output, apt_->lastUpdateError(), untouched, after.unfinished);
}

void InstallDeb::fetchPackages() {
    const cpkgs_t& list = getPackages();
    // A list that only removes has nothing to fetch.
    if (std::none_of(list.begin(), list.end(), [](const Package* package) {
            return package && !isRemover(*package) && !isRequirer(*package);
        }))
        return;
    const std::string words = aptPackageWords(list, repository());
    if (words.empty()) return;
    // The install run's own command line: the files it finds in apt's
    // cache are those it would fetch, from the same sources and proxy.
    const std::string command =
        getBaseCommand() + " -o APT::Status-Fd=1 --download-only" + installVerb(list) + words;
    std::string output;
    int code = -1;
    // The status and a refused second run say what the run waits for.
    showProgressStep("download_packages", Messages().get("downloading_pkgs"));
    // For the gauge the installation begins with its downloads.
    if (productsProgress()) productsProgress()->markInstallationStarted();
    try {
        try {
            code = runApt(command, packageNames(list), output, Step::FETCH);
        } catch (error& e) {
            tellUnstartedRun(e, error::STATE_STABLE);
            throw;
        }
        // A download-only run never starts dpkg: no package changed. What
        // it found full is its folder of package files, which apt's words
        // do not name.
        if (code != 0)
            throw aptRunFailure(output, apt_->lastUpdateError(), true, {},
                                output.find(kNoSpace) != std::string::npos ? archivesFolder()
                                                                           : std::string());
    } catch (const error& failure) {
        reportRunFailure("download", failure, command, code, output);
        throw;
    }
    Progress::step("install_start", Messages().get("installling_pkgs"));
}

std::string InstallDeb::archivesFolder() {
    const std::string fallback = "/var/cache/apt/archives/";
    try {
        std::unique_ptr<RunningCommand> query =
            runner().start("apt-config shell ARCHIVES Dir::Cache::archives/d");
        const std::vector<std::string> lines = query->readLines();
        query->close();
        // ARCHIVES='/var/cache/apt/archives/'
        const std::string prefix = "ARCHIVES='";
        for (const std::string& line : lines)
            if (line.compare(0, prefix.size(), prefix) == 0 && line.size() > prefix.size() + 1 &&
                line.back() == '\'')
                return line.substr(prefix.size(), line.size() - prefix.size() - 1);
    } catch (const error& e) {
        Log(Log::WARNING) << "apt-config did not name the folder of package files: " << e.message();
    }
    return fallback;
}

void InstallDeb::downloadPackages() {
    if (!settings().downloadOnly) return;
    repository()->downloadPackages(getPackages(), ProductsProgress::get_instance());
}
