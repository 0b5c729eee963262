#pragma once

#include <string>
#include <vector>

class CommandRunner;

/// What a package manager that was cut left behind, as its own database
/// tells it: dpkg's journal of updates that no run of dpkg has taken in yet
/// (apt-get refuses to work while it holds any: "dpkg was interrupted"),
/// and the packages dpkg or rpm holds unfinished.

/// Whether dpkg's journal (the "updates" folder of its database below
/// root, or of DPKG_ADMINDIR) holds an update not yet in its database.
bool dpkg_journal_pending(const std::string& root);

/// The packages that the system's package manager holds unfinished now:
/// dpkg's on a Debian-family system (SourceSysDeb::unfinishedPackages),
/// else rpm's (SourceSysRPM::unfinishedPackages), as the run's system reader
/// chooses; none when its database cannot be read (logged).
std::vector<std::string> packages_left_unfinished(CommandRunner& runner);
