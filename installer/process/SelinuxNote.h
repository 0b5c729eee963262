#pragma once

namespace driver {

/// Puts the SELinux mode into the log when a run fails: runs getenforce
/// (/usr/bin, else /usr/sbin) when it exists, so that its command line,
/// output and exit code reach the log. Never fails the run.
void log_selinux_mode();

}  // namespace driver
