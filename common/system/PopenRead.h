#pragma once

#include <string>
#include <vector>

/// The output of a short query command, "<command> <arguments>" (the
/// command alone when arguments is empty), as lines trimmed of white space at
/// both ends, empty lines included; a line longer than 4095 bytes arrives as
/// several elements, and NUL bytes stay in their line. The command runs
/// through /bin/sh with the installer's own environment, in a process group
/// of its own (a failure of the reading ends that group); its standard error
/// is the installer's.
///
/// Throws error::system(REPEAT_MAY_HELP, STATE_UNSURE) "Can't execute '<program>'" when it cannot
/// be started and "Error in execution of '<program>'" when it does not end with exit code 0 (a
/// command ended by a signal included).
std::vector<std::string> popen_read_lines(const std::string& command, const std::string& arguments);

/// The first line of popen_read_lines(); throws error::system(REPEAT_MAY_HELP,
/// STATE_UNSURE) "err_empty_output" + command when there is none.
std::string popen_read_line(const std::string& command, const std::string& arguments);
