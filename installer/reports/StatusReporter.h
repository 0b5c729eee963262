#pragma once

#include <string>

#include "installer/reports/Reporter.h"

/// The state of the installer's current or last run, read from the shared
/// status block: how far a running installation has come, or how the last
/// one ended. The status query of a second run of the program prints it.
class StatusReporter : public Reporter {
  public:
    /// How the last installation ended: as the status block says, or cut
    /// (killed: its failure flag is still there, and no run is going on),
    /// whatever later runs wrote to the block.
    enum class LastInstallation { AS_RECORDED, CUT };

    /// finishing: the command that finishes a cut installation, as its job
    /// record names it; empty: the update of "status_installation_cut".
    /// cutText: what the status says of the cut installation instead (its
    /// record cannot be read); empty: the finishing command's text.
    StatusReporter(int status, std::string message,
                   LastInstallation last = LastInstallation::AS_RECORDED,
                   std::string finishing = std::string(), std::string cutText = std::string());

    /// Holds the status block (and its lock) while it writes. Text: the
    /// outcome, the finished or failed line, and the stage and step lines
    /// while a stage is set. XML: a "progress" element with its "stage" and
    /// "step" children in the status document. A cut installation shows as
    /// failed, with the text of "status_installation_cut" (or
    /// "status_installation_cut_by" naming the finishing command).
    std::ostream& put(std::ostream& out) const override;

    LastInstallation last() const { return last_; }
    const std::string& finishing() const { return finishing_; }
    const std::string& cutText() const { return cutText_; }

  private:
    LastInstallation last_;
    std::string finishing_;
    std::string cutText_;
};
