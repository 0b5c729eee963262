// The modes that only ask something and take no instance lock: service start, version,
// help, lock status and the stop of a running instance.
#include "installer/driver/QueryModes.h"

#include <signal.h>
#include <tinyxml.h>

#include <iostream>
#include <string>
#include <vector>

#include "common/base/BuildInfo.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/RedactedStreams.h"
#include "common/progress/Lock.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/driver/CommandInterface.h"
#include "installer/driver/LegacyOptions.h"
#include "installer/driver/WebModeEntry.h"
#include "installer/install/CutJobFiles.h"
#include "installer/install/InterruptedPackages.h"
#include "installer/options/Options.h"
#include "installer/options/RunSwitches.h"
#include "installer/process/SystemExit.h"
#include "installer/reports/Reporter.h"
#include "installer/run/RunContext.h"
#include "installer/web/WebServerProcess.h"

namespace driver {

namespace {

/// The announcement of the web wizard that the service mode started, each
/// address carrying the secret: the link that logs its opener in.
std::string secretLinks(const Options& options, const std::string& secret) {
    std::vector<std::string> links;
    for (const std::string& address :
         WebServerProcess::addresses(options.webPort, options.webUsesTls()))
        links.push_back(WebServerProcess::secretLink(address, secret));
    return WebServerProcess::announcement(links);
}

[[noreturn]] void startService(const Options& options) {
    if (Lock::test(0) != 0) {
        std::cout << StatusReporter(Reporter::STATUS_BUSY, Messages().get("status_busy"));
        exit_success(options);
    }
    const std::string secret = start_web_service(options.getServiceModeCommand());
    const std::string& launched = Messages().get("status_daemon_launched");
    // Written past the masking of standard output: the secret is the answer.
    std::ostream& out = unmasked_standard_output();
    if (RunSwitches::xml_output) {
        TiXmlElement data("data");
        data.SetAttribute("secret", secret);
        Reporter(Reporter::STATUS_OK, launched, "").putXml(out, &data);
    } else {
        out << launched << "\nSecret: " << secret << secretLinks(options, secret) << std::flush;
    }
    exit_success(options);
}

[[noreturn]] void answerStatus(const Options& options) {
    if (Lock::test(0) != 0) {
        std::cout << StatusReporter(Reporter::STATUS_BUSY,
                                    Messages().get("status_locked_by_another"));
        exit_success(options);
    }
    SystemCommandRunner runner;
    std::cout << idle_status(CutJob(RunContext::cutJobFilesOf(options, std::string())), runner);
    exit_success(options);
}

[[noreturn]] void stopRunningInstance(const Options& options) {
    const int holder = Lock::test(0);
    if (holder > 0) {
        ::kill(holder, options.terminate ? SIGTERM : SIGHUP);
        std::cout << Messages().get("stop_sent") << std::endl;
    } else {
        std::cout << Messages().get("stop_already_stopped") << std::endl;
    }
    exit_success(options);
}

}  // namespace

StatusReporter idle_status(const CutJob& cutJob, CommandRunner& runner) {
    // No run is going on: a failure flag left behind is that of an
    // installation that was killed, whatever runs came after it; so is what
    // the package manager holds unfinished (a run cut before it could
    // write its flag).
    const bool stepCut = dpkg_journal_pending("") || !packages_left_unfinished(runner).empty();
    const CutJobFiles::Found found = cutJob.find(stepCut);
    const StatusReporter::LastInstallation last = found.flagged()
                                                      ? StatusReporter::LastInstallation::CUT
                                                      : StatusReporter::LastInstallation::AS_RECORDED;
    // The command that finishes the cut run's job, as its record says; or
    // that the record cannot be read (or is not there while the package
    // database shows the cut), which no command of this query mends: the
    // plain update is named only for a flag whose run left no package
    // unfinished.
    const std::string finishing =
        found.state == CutJobFiles::Found::READ ? found.job.finishingCommand() : std::string();
    const std::string unreadable =
        found.state == CutJobFiles::Found::DAMAGED
            ? format_message("cut_record_unreadable", cutJob.files().record(), found.why, "")
            : std::string();
    return StatusReporter(Reporter::STATUS_OK, Messages().get("status_not_locked"), last,
                          finishing, unreadable);
}

std::string version_line() {
    return Messages().get("Deckwright") + " " + build_info::version + " (revision " +
           build_info::revision + ")";
}

void answer_query_mode(Options& options) {
    switch (options.mode) {
        case Options::MODE_SERVICE:
            startService(options);
        case Options::MODE_VERSION:
            std::cout << version_line() << std::endl;
            exit_success(options);
        case Options::MODE_OPTIONS_HELP:
            LegacyOptions::printUsage(std::cout);
            exit_success(options);
        case Options::MODE_COMMAND_HELP:
            CommandInterface::printCommandHelp(options, std::cout);
            exit_success(options);
        case Options::MODE_COMMAND_LIST:
            CommandInterface::printCommandsUsage(std::cout);
            exit_success(options);
        case Options::MODE_QUERY_STATUS:
            answerStatus(options);
        case Options::MODE_STOP:
            stopRunningInstance(options);
        default:
            return;
    }
}

}  // namespace driver
