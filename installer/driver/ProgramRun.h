#pragma once

namespace driver {

/// The program's run: checks the caller, builds the options, opens the log,
/// answers the query modes, and for the working modes takes the instance
/// lock and runs the console wizard, the non-interactive driver or the web
/// wizard's backend. Never returns: it ends by throwing SystemExit (the exit
/// status), Progress::Interrupted (a stop by signal) or, when something
/// escapes every handler, another exception, which the entry turns into
/// status 1.
[[noreturn]] void run(int argc, char** argv);

/// What the program's entry makes of what escapes run(): the exit status,
/// with the report of an interruption or an unexpected exception written on
/// the way. Call it inside a catch block.
int exit_status_of_current_exception();

}  // namespace driver
