#pragma once

#include <string>

/// Starts "/bin/sh -c <command>" as a program that outlives the installer.
///
/// The program runs in a session of its own, outside the installer's
/// service control group (as detach_from_cgroups() does), with the
/// installer's environment; its parent is the init process. Its standard
/// output and error go to /dev/null. `input` (null: none) is handed over in
/// an anonymous in-memory file on its standard input (/dev/null otherwise),
/// so the call never waits for the program to read it.
///
/// Returns once the program has been exec'd (or has failed to be, which is
/// logged as a warning). Throws error::system(REPEAT_USELESS, STATE_UNSET) "err_exec_pipefail" +
/// command when the input or the status channel cannot be made, and
/// "err_exec_forkfail" + command when either fork fails.
void exec_detached(const std::string& command, const std::string* input);
