#pragma once

#include <string>

#include "installer/reports/Reporter.h"

/// The state of the installer's current or last run, read from the shared
/// status block: how far a running installation has come, or how the last
/// one ended. The status query of a second run of the program prints it.
class StatusReporter : public Reporter {
  public:
    StatusReporter(int status, std::string message);

    /// Holds the status block (and its lock) while it writes. Text: the
    /// outcome, the finished or failed line, and the stage and step lines
    /// while a stage is set. XML: a "progress" element with its "stage" and
    /// "step" children in the status document.
    std::ostream& put(std::ostream& out) const override;
};
