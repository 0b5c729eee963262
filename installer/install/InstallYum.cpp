// The installer of RedHat-family systems: the transaction script resolves (--solve) and
// carries out (--perform) the list, and repairs what a cut run left.
#include "installer/install/InstallYum.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/progress/Progress.h"
#include "common/repository/SourceSysRPM.h"
#include "common/text/FirstErrorLine.h"
#include "common/text/TextEscape.h"
#include "installer/configurators/PackageNames.h"
#include "installer/configurators/YumConfigurator.h"
#include "installer/install/PackageRoles.h"
#include "installer/install/PackageStepCommand.h"
#include "installer/install/ResolvedList.h"
#include "installer/install/ScriptletWarnings.h"
#include "installer/install/YumPackageArguments.h"
#include "installer/install/YumSolveLine.h"

namespace {

const int kNoRepositoriesExit = 2;
const char kPerform[] = "perform";

/// Adds the packages left unfinished, when there are any, to the failure.
void nameUnfinished(error& failure, const std::vector<std::string>& unfinished) {
    if (unfinished.empty()) return;
    std::string names;
    for (const std::string& package : unfinished) names += (names.empty() ? "" : ", ") + package;
    failure << format_message("err_packages_unfinished", names);
}

/// A line of "rpm -V" that says a file other than a configuration file is
/// missing: "missing     /path" ("missing  c  /path" for a configuration file).
bool missingFileLine(const std::string& line) {
    if (line.compare(0, 7, "missing") != 0) return false;
    std::istringstream words(line.substr(7));
    std::string word, last;
    bool configuration = false;
    while (words >> word) {
        if (word == "c") configuration = true;
        last = word;
    }
    return !last.empty() && !configuration;
}

YumConfigurator* yumConfigurator(SystemSpecificConfigurator* configurator) {
    YumConfigurator* yum = dynamic_cast<YumConfigurator*>(configurator);
    if (!yum) THROW_INTERNAL_ERROR("installer/install/InstallYum");
    return yum;
}

/// The package manager's first error line and the lines of its list; dnf
/// names the refused packages there.
const int kErrorListLines = 4;

/// What rpm's database holds now, or the empty text when rpm cannot tell
/// (then no run is taken to have changed nothing).
std::string rpmStatesNow(CommandRunner& runner) {
    try {
        return SourceSysRPM::packageStates(runner);
    } catch (const error& e) {
        Log(Log::WARNING) << "The installed packages are unknown: " << e.message();
        return std::string();
    }
}

/// A time after every install time.
const long long kNever = std::numeric_limits<long long>::max();

/// An installed package and when rpm installed it.
struct InstalledSince {
    std::string name;
    std::string arch;
    long long time = 0;
};

/// What rpm's database records: every installed package with its install
/// time. Lines that are not "name<tab>arch<tab>time" are left out.
std::vector<InstalledSince> installedSince(CommandRunner& runner) {
    const std::unique_ptr<RunningCommand> command =
        runner.start("rpm -qa --queryformat '%{NAME}\\t%{ARCH}\\t%{INSTALLTIME}\\n'");
    const std::vector<std::string> lines = command->readLines();
    command->closeChecked();
    std::vector<InstalledSince> entries;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        InstalledSince entry;
        std::string time;
        if (!std::getline(fields, entry.name, '\t') || !std::getline(fields, entry.arch, '\t') ||
            !std::getline(fields, time) || time.empty() ||
            time.find_first_not_of("0123456789") != std::string::npos || time.size() > 18)
            continue;
        entry.time = std::stoll(time);
        entries.push_back(entry);
    }
    return entries;
}

/// The shell's exit code for a command that a signal ended.
int signalOfExit(int code) { return code > 128 && code <= 128 + 64 ? code - 128 : 0; }

}  // namespace

InstallYum::InstallYum(Repository* repository, InstallerTree* tree,
                       SystemSpecificConfigurator* configurator, CommandRunner& runner,
                       const InstallerSettings& settings)
    : Installer(repository, tree, configurator, runner, settings),
      yum_(yumConfigurator(configurator)) {}

std::string InstallYum::helperCommand(const std::string& action, const cpkgs_t& list) const {
    if (action.empty()) THROW_INTERNAL_ERROR("installer/install/InstallYum");
    std::string command = shell_quote(YumConfigurator::getHelperPath()) + " --" + action;
    for (const std::string& id : yum_->repositoryIds()) {
        if (!isRepositoryIdText(id)) {
            throw error::repository(error::REPEAT_USELESS, error::STATE_STABLE,
                                    error::SUPPORT_NEEDED)
                << "Invalid repository id for the transaction script: '" << id << "'";
        }
        command += " -e " + shell_quote(id);
    }
    const SystemSpecificConfigurator::Context& context = yum_->context();
    const std::string log = context.logFile.empty() ? Log::getFileName() : context.logFile;
    if (!log.empty()) command += " -l " + shell_quote(log);
    if (settings().debug) command += " -v";
    // The script makes as many tries as it is told: zero would end it at
    // once with nothing done and exit code 0.
    command += " --tries=" + std::to_string(std::max(1, context.downloadRetryCount));
    return command + yumPackageArguments(list, repository());
}

void InstallYum::judgeExit(const std::string& action, const std::string& command, int code,
                           const std::string& output, const std::string& before) {
    if (code == 0) return;
    if (code == kNoRepositoriesExit) {
        throw error::packages(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << Messages().get("err_yum_no_repos");
    }
    if (const int signal = signalOfExit(code)) {
        Log(Log::INFO) << "Error: The Yum utility was terminated by signal " << signal
                       << " while executing command '" << command << "'.";
    }
    std::vector<std::string> unfinished;
    if (action == kPerform) unfinished = unfinishedPackages();
    // dnf refuses a transaction (a package no known key signed, a failed
    // download) before rpm changes anything: the database is as it was.
    const bool untouched = action == kPerform && unfinished.empty() && !before.empty() &&
                           before == rpmStatesNow(runner());
    error failure = error::packages(error::REPEAT_USELESS,
                                    untouched ? error::STATE_STABLE : error::STATE_BROKEN,
                                    error::SUPPORT_NEEDED);
    if (untouched) failure.addMark(error::PACKAGES_UNCHANGED);
    nameUnfinished(failure, unfinished);
    if (!unfinished.empty()) failure.push_back();
    const std::string cause = firstErrorLine(output, "Error: ", kErrorListLines);
    if (!cause.empty()) failure << cause;
    if (!cause.empty()) failure.push_back();
    // The lines print from the last added: the failure first, the package
    // manager's own words next, then what it left.
    throw failure << Messages().get("err_pkginst_yum");
}

std::vector<std::string> InstallYum::unfinishedPackages() {
    try {
        return SourceSysRPM::unfinishedPackages(runner());
    } catch (const error& e) {
        Log(Log::WARNING) << "The packages left unfinished are unknown: " << e.message();
        return std::vector<std::string>();
    }
}

void InstallYum::failOnUnfinished(const cpkgs_t& list) {
    std::set<std::string> names;
    for (const Package* package : list) names.insert(package->getName());
    std::vector<std::string> left;
    for (const std::string& text : unfinishedPackages())
        if (names.count(text.substr(0, text.find(' '))) != 0) left.push_back(text);
    if (left.empty()) return;
    error failure =
        error::packages(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NEEDED);
    nameUnfinished(failure, left);
    throw failure;
}

void InstallYum::failOnFailedScriptlets(const cpkgs_t& list, const std::string& output) {
    std::set<std::string> names;
    for (const Package* package : list) {
        if (!package) continue;
        names.insert(package->getName());
        if (isRemover(*package)) names.insert(package->getObsolete(0)->getName());
    }
    const std::vector<std::string> failed = failedScriptlets(output, names);
    if (failed.empty()) return;
    error failure =
        error::packages(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NEEDED);
    nameUnfinished(failure, failed);
    throw failure;
}

std::set<std::string> InstallYum::installedProductPackages() {
    std::set<std::string> names;
    try {
        for (const DatabasePackage& package : rpm_packages(SourceSysRPM::packageStates(runner())))
            if (isProductPackage(package.name)) names.insert(package.name);
    } catch (const error& e) {
        Log(Log::WARNING) << "The installed packages are unknown: " << e.message();
    }
    return names;
}

bool InstallYum::packagesNow(std::vector<DatabasePackage>& now) {
    // rpm's own transaction has just read and written its database: asked
    // through the runner, which works in the system the run changes. A
    // query that fails leaves the job unchecked, which is no success.
    now = rpm_packages(SourceSysRPM::versionsNow(runner()));
    return true;
}

std::vector<std::string> InstallYum::packagesMissingFiles(const std::set<std::string>& names) {
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        if (!isPackageNameText(name)) continue;
        // rpm -V exits non-zero for any difference (a changed configuration
        // file too): only its "missing" lines of other files count.
        const std::unique_ptr<RunningCommand> verify =
            runner().start("rpm -V --nodeps --noscripts --nodigest --nosignature " +
                           shell_quote(name) + " 2>/dev/null");
        for (const std::string& line : verify->readLines())
            if (missingFileLine(line)) {
                missing.push_back(name + " (" + line.substr(line.rfind(' ') + 1) + " missing)");
                break;
            }
        verify->close();
    }
    return missing;
}

void InstallYum::runHelper(const std::string& action, const cpkgs_t& list, std::string* output,
                           const std::string& extra) {
    const std::string command = helperCommand(action, list) + extra;
    PackageStepCommand::Result run;
    const std::string before = action == kPerform ? rpmStatesNow(runner()) : std::string();
    try {
        // The list keeps the shell from replacing itself with the script, so
        // a signal that ends the script shows in the shell's exit code.
        run = PackageStepCommand::run(runner(), "{ " + command + "; } 2>&1; exit $?",
                                      yum_->runEnvironment(), PackageStepCommand::Echo::LOG);
        judgeExit(action, command, run.code, run.output, before);
    } catch (const error& failure) {
        ReportErrorStream(ReportErrorStream::COLLECT_ONLY)
            << "Yum failed to " << action << " packages:" << std::endl
            << "Error: " << failure.message() << std::endl
            << "Command line: " << command << std::endl
            << "Output:\n"
            << run.output << std::endl;
        throw;
    }
    if (output) *output = run.output;
}

cpkgs_t& InstallYum::resolve() {
    cpkgs_t& list = collectPackages("installer/install/InstallYum");
    std::string output;
    runHelper("solve", list, &output);
    ResolvedList additions(list, *repository(), ResolvedList::EmptyArch::NOARCH);
    for (const std::string& line : PackageStepCommand::lines(output)) {
        Log(Log::DEBUG) << "DEBUG: output: " << line;
        const YumSolveLine change = YumSolveLine::parse(line);
        if (change.kind == YumSolveLine::INSTALL)
            additions.addInstalled(change.name, change.arch, change.evr);
        if (change.kind == YumSolveLine::REMOVE) additions.addRemoved(change.name, change.arch);
    }
    Progress::interruption_point();
    return list;
}

void InstallYum::installPackages(cpkgs_t& list) {
    if (productsProgress()) productsProgress()->markInstallationStarted();
    std::string output;
    runHelper(kPerform, list, &output);
    repeatScriptletWarnings(output);
    failOnFailedScriptlets(list, output);
    // The script repairs what a cut transaction left of the packages it
    // installs; a run that ends with one still unfinished has failed.
    failOnUnfinished(list);
    // The caller honours a stop: it knows what the run has left by then.
}

std::string InstallYum::reinstallArguments(long long since) {
    // By name and architecture; no architecture: every one installed.
    std::set<std::pair<std::string, std::string>> packages;
    try {
        for (const InstalledSince& entry : installedSince(runner()))
            if (entry.time >= since && isProductPackage(entry.name))
                packages.emplace(entry.name, entry.arch);
    } catch (const error& e) {
        Log(Log::WARNING) << "The packages the cut run installed are unknown: " << e.message();
    }
    for (const std::string& text : unfinishedPackages()) {
        const std::string name = text.substr(0, text.find(' '));
        if (isProductPackage(name)) packages.emplace(name, std::string());
    }
    // An erase cut after rpm removed a package's files keeps the package
    // recorded: neither installed since the flag nor held twice.
    if (since != kNever)
        for (const std::string& text : packagesMissingFiles(installedProductPackages()))
            packages.emplace(text.substr(0, text.find(' ')), std::string());
    std::string arguments;
    for (const auto& package : packages) {
        if (!isPackageNameText(package.first) ||
            (!package.second.empty() && !isRpmArchText(package.second)))
            continue;
        const std::string request =
            package.first + (package.second.empty() ? "" : ":" + package.second);
        arguments += " --reinstall " + shell_quote(request);
    }
    return arguments;
}

void InstallYum::recoverInterruptedRun() {
    std::time_t raised = 0;
    const bool cut = cutJob().files().flagRaisedAt(raised);
    // Without the flag only what rpm holds in two versions is known.
    const std::string arguments =
        reinstallArguments(cut ? static_cast<long long>(raised) : kNever);
    if (arguments.empty()) return;
    Log(Log::WARNING) << "An earlier run ended in its package step: the packages it installed "
                         "are installed again";
    runHelper(kPerform, cpkgs_t(), nullptr, arguments);
}

void InstallYum::downloadPackages() {
    if (!settings().downloadOnly) return;
    repository()->downloadPackages(getPackages(), ProductsProgress::get_instance());
}
