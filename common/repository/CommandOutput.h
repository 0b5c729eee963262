#pragma once

#include <string>
#include <vector>

class SystemCmd;

/// Reads what a command started in read mode writes to its standard output,
/// line by line without the line ends, until its end, calling the
/// interruption point per line. A failure to read throws `error` (4, 2, 1, 2);
/// on any exception (a stop included) the command is closed before it passes.
/// The caller collects the exit code afterwards.
std::vector<std::string> readOutputLines(SystemCmd& command);
