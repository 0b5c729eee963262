#pragma once

#include "installer/options/Selections.h"
#include "installer/reports/ReportSettings.h"

class CommandRunner;
struct DownloadSettings;
class Options;

namespace driver {

/// The non-interactive command line: answers the catalogue queries and the
/// dry run, and for a change turns the command line's selections into
/// component requests, examines the system, resolves the packages and runs
/// the installation. Everything comes from the options that the run
/// function read and from selections, which start as the options give
/// them; a command's selector words replace them with the selections they
/// make once the catalogue is read, so that the caller's failure handler
/// sees the action the run took. An answered query ends the program through
/// exit_success(); a completed change (or one with nothing to do) returns to
/// the run function, which reports success. Every download goes with
/// downloads; runner starts every command of the run.
void work_noninteractive(const Options& options, Selections& selections,
                         const DownloadSettings& downloads, CommandRunner& runner);

/// What the command line asks of the catalogue and component listings.
ReportSettings reportSettings(const Options& options, const Selections& selections);

}  // namespace driver
