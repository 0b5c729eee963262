#pragma once

#include <string>

class Options;

namespace driver {

/// Answers the modes that only ask something and so never take the instance
/// lock: the service start, the version, the help texts, the lock status and
/// the stop of a running instance. Each ends the run through exit_success();
/// for a working mode (console, non-interactive, web) it returns.
void answer_query_mode(Options& options);

/// The program's name, version and revision: "Vexon Installer 3.72.0
/// (revision f5730e6eadeb)" in the chosen language.
std::string version_line();

}  // namespace driver
