#pragma once

#include <ctime>
#include <string>

class Options;

namespace driver {

/// Where the program's log lies: this folder (mode 0700), the file
/// "deckwright3.log", or with the separate-logs option one file per run named
/// after its local start time ("deckwright3_2026-12-09_2355.log").
extern const char* const kLogDirectory;
extern const char* const kLogFileName;
extern const char* const kSeparateLogPrefix;

/// Opens the log file for the run that started at `start`; does nothing when
/// the log already has a file, or for shell completion (which runs without
/// one). With the options' separate logs, the older per-run files beyond
/// their keep count are removed first. Throws error::user() "Unable to
/// create directory: <folder>" when the folder cannot be made.
void setup_log(const std::time_t* start, const Options& options);

/// Removes the oldest per-run log files of `directory` (names beginning with
/// `prefix`) so that `keep` - 1 are left for the new run's file to make
/// `keep`; keep 0 removes nothing. Returns 0 when done, -1 when the folder is
/// missing, -2 when it cannot be listed. Never throws; failures are logged.
int cleanup_separate_logs(const std::string& directory, const std::string& prefix, unsigned keep);

}  // namespace driver
