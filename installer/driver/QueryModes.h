#pragma once

#include <string>

#include "installer/install/CutJob.h"
#include "installer/reports/StatusReporter.h"

class CommandRunner;
class Options;

namespace driver {

/// Answers the modes that only ask something and so never take the instance
/// lock: the service start, the version, the help texts, the lock status and
/// the stop of a running instance. Each ends the run through exit_success();
/// for a working mode (console, non-interactive, web) it returns.
void answer_query_mode(Options& options);

/// What the status query says when no run holds the lock, from the cut job
/// (over RunContext::cutJobFilesOf(), the files as the runs keep them) and the
/// package database (runner): the last installation cut while its flag is
/// there, or the package database shows a package step cut; then the
/// command its record names, the update for a flag alone over finished
/// packages, or that the record cannot be read (CutJobFiles::find(bool)).
StatusReporter idle_status(const CutJob& cutJob, CommandRunner& runner);

/// The program's name, version and revision: "Vexon Installer 3.72.0
/// (revision f5730e6eadeb)" in the chosen language.
std::string version_line();

}  // namespace driver
