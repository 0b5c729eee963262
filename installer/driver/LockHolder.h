#pragma once

#include <string>

struct ProgressShmBlock;

/// What a refused run tells of the process that holds the instance lock.
namespace lock_holder {

/// Whether process pid is a web wizard: its command line, as
/// "<proc>/<pid>/cmdline" holds it, has the word "--web-interface" (which
/// the service mode also gives the wizard it starts in the background).
/// False when it cannot be read.
bool isWebWizard(int pid, const std::string& proc = "/proc");

/// The sentence that names the holder and what the operator may do: wait
/// for it to end (the status query shows what it does) or stop it; a web
/// wizard that installs nothing is named as such, since its status is only
/// that of the last installation.
std::string advice(int pid, bool idleWebWizard);

/// Whether the status block shows an installation that has begun and not
/// ended.
bool installationUnderWay(const ProgressShmBlock& block);

/// advice for the process that holds the lock now: a web wizard by its
/// command line, idle when the status block shows no installation under way.
std::string adviceFor(int pid);

}  // namespace lock_holder
