#pragma once

class Options;

/// The program's command line, the last source of the options: the legacy
/// long options (LegacyOptions) when there is no argument or the first
/// begins with "-", the command interface (CommandInterface) otherwise.
///
/// The options object knows no grammar of its own: the run function hands
/// this one to Options::read.
class CommandLine {
  public:
    /// Reads argv (argv[0] is the program) into options with the grammar the
    /// first argument chooses; fails as that grammar's parse does.
    static void parse(Options& options, int argc, char** argv);
};
