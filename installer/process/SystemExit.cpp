// The way out of a run: exit_success() and exit_error() mail the log, log the outcome and
// throw SystemExit.
#include "installer/process/SystemExit.h"

#include <iostream>
#include <limits>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "installer/options/Options.h"
#include "installer/options/RunSwitches.h"
#include "installer/process/MailNotification.h"

namespace driver {

void exit_success(const Options& options) {
    notify_by_email(true, options.notifyEmail);
    Log(Log::DEBUG) << "Exit with success";
    press_enter_to_exit(options);
    throw SystemExit(0);
}

void exit_error(const Options& options) {
    notify_by_email(false, options.notifyEmail);
    // With XML output the document carries the error; the caller reads it
    // and not the exit status.
    if (RunSwitches::xml_output) throw SystemExit(0, SystemExit::Outcome::FAILED);
    Log(Log::DEBUG) << "Exit with error";
    press_enter_to_exit(options);
    throw SystemExit(1);
}

void press_enter_to_exit(const Options& options) {
    if (!options.interactiveUninstall || !options.removeEverything) return;
    std::cout << Messages().get("press_enter_to_exit") << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace driver
