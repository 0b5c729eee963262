#pragma once

#include <string>

#include "installer/catalogue/BaseAction.h"

/// An "execute" element: a program run through /bin/sh -c with an empty
/// standard input, in a working directory.
///
/// The program and the command line are the vendor's shell text and run as
/// written; the values of the package's properties that "[name]" inserts
/// into them enter quoted (shell_quote), so a value can never change what
/// the command does. The program is quoted as a whole. The child's
/// environment carries no proxy credentials.
class Action_Execute : public BaseAction {
  public:
    /// The base part, then the required "command-line" and "program" and the
    /// optional "working-dir", "context" and "arch".
    void load(tinybind::element_handle element, const Package* owner) override;
    /// Runs the command and logs its output; a non-zero exit code is written
    /// to the problem report and returned.
    int execute() override;

    /// The command line as it is run.
    std::string commandText() const;

    std::string command_line;
    std::string program;
    std::string working_dir;
    std::string context;
    std::string arch;
};
