// The program's run, from the check of the caller to the wizard or driver under the
// instance lock, and the exit status the entry makes of what escapes it.
#include "installer/driver/ProgramRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <boost/program_options/errors.hpp>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <typeinfo>

#include "common/base/BuildInfo.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Lock.h"
#include "common/progress/Progress.h"
#include "common/resolver/PkgManager.h"
#include "common/system/Cgroups.h"
#include "common/system/HostInfo.h"
#include "common/system/SystemCommandRunner.h"
#include "common/text/tinybind.h"
#include "installer/console/ConsoleWizard.h"
#include "installer/downloads/SelfUpgrade.h"
#include "installer/downloads/http_error.h"
#include "installer/driver/BackgroundStart.h"
#include "installer/driver/CommandLine.h"
#include "installer/driver/LockHolder.h"
#include "installer/driver/NonInteractiveDriver.h"
#include "installer/driver/OwnArguments.h"
#include "installer/driver/QueryModes.h"
#include "installer/driver/Signals.h"
#include "installer/driver/WebModeEntry.h"
#include "installer/install/TransactionScripts.h"
#include "installer/options/Options.h"
#include "installer/options/RunSwitches.h"
#include "installer/process/LogSetup.h"
#include "installer/process/ProxyExport.h"
#include "installer/process/SelinuxNote.h"
#include "installer/process/SystemExit.h"
#include "installer/reports/Reporter.h"
#include "installer/reports/StatusReporter.h"
#include "installer/run/ReportError.h"
#include "installer/run/RunReports.h"

namespace driver {

namespace {

/// Logs the failure and writes its report: the common end of the handlers.
[[noreturn]] void reportFailure(const std::string& log_text, const std::string& message,
                                const char* error_class, const Options& options) {
    Log(Log::WARNING) << log_text;
    std::cout << Reporter(Reporter::STATUS_ERROR, message, error_class);
    exit_error(options);
}

/// A newer installer verified in the cache takes over at once, with the
/// same command line: words, as the run was started with them.
void switchToCached(const char* argv0, const std::vector<std::string>& words) {
    SystemCommandRunner runner;
    const std::string newer = SelfUpgrade::cached_binary_to_run(runner, argv0, build_info::version);
    if (newer.empty()) return;
    SelfUpgrade::restart(newer, SelfUpgrade::restart_with(words));
}

[[noreturn]] void reportError(const error& e, const std::string& text, const Options& options) {
    send_failure_report(e);
    reportFailure("Error: " + text, text, e.className(), options);
}

/// Whether the run may change packages: the wizards and the command line's
/// changes. Listings, queries and dry runs change none.
bool mayChangePackages(const Options& options, const Selections& selections) {
    return options.mode != Options::MODE_NONINTERACTIVE ||
           selections.action == Selections::ACTION_CHANGE;
}

/// The text of a working run's error: where the run changes no package,
/// the error's lines alone, without the sentences about packages installed
/// or not and about installing them again, which would mislead there.
std::string failureText(const error& e, const Options& options, const Selections& selections) {
    return mayChangePackages(options, selections) ? e.report() : e.message();
}

/// Whether the command line asks for XML output, read from the words alone:
/// a command line that the options could not read still gets its answer in
/// the format it asked for, however far the parser came.
bool argumentsAskForXml(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--") break;
        if (argument == "--xml" || argument == "--enable-xml-output") return true;
    }
    return false;
}

void logBanner(const std::time_t& start, const ArgumentWords& words) {
    std::tm local{};
    localtime_r(&start, &local);
    char when[64] = "";
    asctime_r(&local, when);
    tzset();
    Log(Log::WARNING) << "\n\n"
                      << Messages().get("Deckwright") << " " << build_info::version << " (revision "
                      << build_info::revision << ") started at (timezone " << tzname[0] << ") "
                      << when << "Command line arguments: " << words.loggedLaunchString();
}

/// Non-root callers get the refusal before any option is read, in the format
/// the command line asks for.
[[noreturn]] void refuseNonRoot(int argc, char** argv) {
    RunSwitches::xml_output = argumentsAskForXml(argc, argv);
    const std::string& text = Messages().get("err_not_root");
    Log(Log::ERROR) << text;
    if (RunSwitches::xml_output) {
        std::cout << Reporter(Reporter::STATUS_ERROR, text, "user");
        throw SystemExit(0);
    }
    throw SystemExit(1);
}

/// The run's options read from its words as given (the program's own
/// argument words are masked by now) with the command line's grammars.
Options readOptions(const std::vector<std::string>& given) {
    std::vector<std::string> words = given;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    return Options::read(static_cast<int>(words.size()), argv.data(), &CommandLine::parse);
}

/// Steps up to the query modes: the options, read here once into the run's
/// object, the log, debugging and the query answers. Leaves options those
/// of a working mode, which every mode is handed; options that cannot be
/// read leave it the defaults alone, which the error is reported with.
void prepare(const std::time_t& start, int argc, char** argv, Options& options) {
    bool read = false;
    try {
        options = readOptions(options.arguments());
        read = true;
        if (options.mode == Options::MODE_BINARY_VERSION) {
            std::cout << build_info::version << std::endl;
            exit_success(options);
        }
        setup_log(&start, options);
        if (options.debug) {
            Log(Log::INFO) << "Debug mode is switched on: All output will be written to the log "
                              "file.";
            Log::file_level = Log::DEBUG;
        }
        answer_query_mode(options);
    } catch (const error& e) {
        if (!read) RunSwitches::xml_output = argumentsAskForXml(argc, argv);
        // Options that could not be read are reported with the defaults
        // alone, which the run's object still holds then.
        reportError(e, e.report(), options);
    } catch (const boost::program_options::error& e) {
        RunSwitches::xml_output = argumentsAskForXml(argc, argv);
        const std::string message =
            std::string(e.what()) + "\n" +
            format_text(Messages().get("err_opt_parse_add"), argc > 1 ? argv[1] : "");
        reportFailure(std::string("Options parsing error: ") + e.what(), message, "", options);
    }
}

/// Another process (holder) holds the instance lock: busy, which process
/// it is, and how to wait for it or stop it.
[[noreturn]] void refuseBusy(const Options& options, int holder) {
    const std::string text =
        Messages().get("status_locked_by_another") + " " + lock_holder::adviceFor(holder);
    Log(Log::WARNING) << text;
    if (options.given.action == Selections::ACTION_RELEASES) {
        std::cout << Reporter(Reporter::STATUS_ERROR, "Installer is busy.", "");
    } else {
        std::cout << StatusReporter(Reporter::STATUS_BUSY, text);
    }
    exit_error(options);
}

void checkNotBusy(const Options& options) {
    int holder = 0;
    try {
        holder = Lock::test(0);
    } catch (error& e) {
        // A lock file that cannot be used is the whole story: the check did
        // not fail, it was never made.
        if (!Lock::refusedFile(e)) {
            e.push_back(error::SYSTEM, error::REPEAT_USELESS, error::STATE_STABLE,
                        error::SUPPORT_MAYBE);
            e << Messages().get("err_chk_exclusive");
        }
        Log(Log::WARNING) << "Error: " << e.report();
        std::cout << Reporter(Reporter::STATUS_ERROR, e.report(), "");
        exit_error(options);
    }
    if (holder != 0) refuseBusy(options, holder);
}

/// The end of a run that did its work: a stop still pending (one held
/// until the installation had finished) ends it as stopped, as in the web
/// wizard, and not as finished.
void finishRun() {
    Progress::interruption_point();
    Progress::finish();
}

void dispatch(Options& options, Selections& selections, DownloadSettings& downloads) {
    // Every command of the run's work: started for real.
    SystemCommandRunner runner;
    switch (options.mode) {
        case Options::MODE_CONSOLE:
            Log::status_line = true;
            if (work_interactive(options, downloads, runner)) finishRun();
            return;
        case Options::MODE_NONINTERACTIVE:
            // A new run: the status block tells its outcome, not an earlier
            // one's (a listing writes none: see work()).
            Progress::stage(0, 0);
            work_noninteractive(options, selections, downloads, runner);
            finishRun();
            return;
        case Options::MODE_WEB:
            web_ui(options, downloads, runner);
            return;
        default:
            throw error::internal() << Messages().get("err_undef_wmode");
    }
}

/// A working mode under the instance lock, up to the success report.
[[noreturn]] void work(const std::time_t& start, Options& options, Selections& selections,
                       BackgroundStart& background) {
    Lock instance(0, false);
    // The status tells how the last change ended: only a change writes it,
    // the command line's from its start, a wizard's from its installation.
    Progress::keep_outcome_until_change();
    if (options.mode == Options::MODE_NONINTERACTIVE &&
        selections.action == Selections::ACTION_CHANGE)
        Progress::begin_change();
    background.confirm();
    setup_log(&start, options);
    DownloadSettings downloads = run_downloads(options);
    install_signal_handlers();
    dispatch(options, selections, downloads);
    std::cout << Reporter(Reporter::STATUS_OK, "", "");
    exit_success(options);
}

/// A working run's failure: recorded in the status block (for the status
/// query of another run), logged and reported.
[[noreturn]] void reportRunFailure(const std::string& log_text, const std::string& message,
                                   const char* error_class, const Options& options) {
    Progress::fail(message);
    reportFailure(log_text, message, error_class, options);
}

/// A working run that ends through SystemExit: the answers of the command
/// line end it that way. The wizards record their installation's outcome
/// themselves, and a wizard left before one keeps the last run's.
void recordExit(const SystemExit& exit, const Options& options) {
    if (exit.outcome == SystemExit::Outcome::SUCCEEDED &&
        options.mode == Options::MODE_NONINTERACTIVE)
        Progress::finish();
}

/// The run's selections start as the options give them; the command line's
/// driver replaces them with those of a command's selector words, so that a
/// failure's text follows the action the run took.
[[noreturn]] void workGuarded(const std::time_t& start, Options& options,
                              BackgroundStart& background) {
    Selections selections = options.given;
    try {
        work(start, options, selections, background);
    } catch (const SystemExit& exit) {
        recordExit(exit, options);
        throw;
    } catch (const Progress::Interrupted&) {
        Progress::fail_interrupted();
        throw;
    } catch (error& e) {
        log_selinux_mode();
        if (const http_error* http = dynamic_cast<const http_error*>(&e)) {
            if (http->status() == 404 &&
                http->url().compare(0, std::strlen(Options::kDefaultSource),
                                    Options::kDefaultSource) == 0)
                e.e_support = error::SUPPORT_NEEDED;
        }
        const std::string text = failureText(e, options, selections);
        Progress::fail(text);
        reportError(e, text, options);
    } catch (const tinybind::err& e) {
        reportRunFailure("An error occurred while parsing XML data: " + e.message, e.message, "",
                         options);
    } catch (const PkgManager::unhappy&) {
        reportRunFailure("Unexpected 'unhappy' exception caught",
                         "Unexpected 'unhappy' exception caught", "", options);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        reportRunFailure("Unexpected 'NeedSelfUpgrade' exception caught",
                         "Unexpected 'NeedSelfUpgrade' exception caught", "", options);
    } catch (const std::exception& e) {
        log_selinux_mode();
        std::string type = typeid(e).name();
        if (!type.empty() && type[0] == '*') type.erase(0, 1);
        const std::string text = "Unexpected '" + type + "' caught: " + e.what();
        reportRunFailure(text, text, "", options);
    } catch (...) {
        log_selinux_mode();
        reportRunFailure("Unexpected exception caught", "Unexpected exception caught", "", options);
    }
    THROW_INTERNAL_ERROR("installer/driver/ProgramRun");
}

}  // namespace

void run(int argc, char** argv) {
    setenv("DECKWRIGHT_VERSION", build_info::version, 1);
    // The yum/dnf configurator installs the script of the system's tool when
    // it configures, long before any installer is made.
    registerTransactionScripts();
    // The words as given: a proxy password among them is a secret from here on.
    const ArgumentWords words(argc, argv);
    // Any user may read the command line in /proc for as long as we run.
    mask_own_arguments(argc, argv, words);
    const std::time_t start = std::time(nullptr);
    logBanner(start, words);
    ::umask(022);
    if (::getuid() != 0 || ::geteuid() != 0) refuseNonRoot(argc, argv);
    // The run's options: the defaults alone until they are read.
    Options options(words);
    const Options::InstanceScope instance(options);
    prepare(start, argc, argv, options);
    ReportError::set_installer_version(build_info::version, build_info::revision);
    ReportError::set_source_url(options.source.str());
    if (!options.disableSelfUpgrade) switchToCached(argv[0], options.arguments());
    checkNotBusy(options);
    BackgroundStart background;
    if (options.isBackgroundInstall()) background.detach();
    detach_from_cgroups();
    workGuarded(start, options, background);
}

int exit_status_of_current_exception() {
    try {
        throw;
    } catch (const SystemExit& exit) {
        return exit.code;
    } catch (const Progress::Interrupted& interrupted) {
        // What the stop left comes first, as a failure's state does.
        if (!interrupted.left.empty()) Log(Log::OPERATOR) << "\n" << interrupted.left;
        Log(Log::WARNING) << "Error: " << interrupted.message();
        std::cout << Reporter(Reporter::STATUS_ERROR, interrupted.message(), "user");
        return 2;
    } catch (const std::exception& e) {
        const int number = errno;
        std::string text =
            std::string("Internal error: unexpected exception caught. Description: \"") + e.what();
        if (number != 0) {
            text +=
                std::string("\", errno=") + std::to_string(number) + ": " + std::strerror(number);
        } else {
            text += "\"";
        }
        Log(Log::WARNING) << text;
        std::cout << Reporter(Reporter::STATUS_ERROR, text, "");
        return 1;
    } catch (...) {
        const char* text = "Internal error: unexpected exception caught";
        Log(Log::WARNING) << text;
        std::cout << Reporter(Reporter::STATUS_ERROR, text, "");
        return 1;
    }
}

}  // namespace driver
