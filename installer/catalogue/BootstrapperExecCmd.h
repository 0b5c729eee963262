#pragma once

#include <memory>
#include <string>

#include "installer/catalogue/BootstrapperAction.h"

class TiXmlElement;

namespace Bootstrapper {

/// A bootstrapper action that runs a shell command: the build file's
/// "exec-cmd" text, the vendor's own shell text, run as written through
/// /bin/sh -c with an empty standard input. Its environment carries no
/// proxy credentials (proxy_variables_without_credentials).
class Action_ExecCmd : public Action {
  public:
    Action_ExecCmd(const std::string& sequence, const std::string& stage, int sequence_order,
                   const std::string& operation, const std::string& parent_name, bool critical,
                   const std::string& exec_cmd, const std::string& arch);

    /// Runs the command, echoing what it writes to the log, and logs the
    /// description, the time, the exit code and the output. True when the
    /// exit code is 0. A command that cannot be started or is ended by a
    /// signal throws exec_command's error; a stop of the run passes as
    /// Progress::Interrupted.
    bool execute() const override;
    std::unique_ptr<Action> clone() const override;
    void replaceInCommand(const std::string& what, const std::string& with) override;

    /// "parent_name='...', sequence='...', ..., m_arch='...'" for the log.
    std::string describe() const;

    std::string exec_cmd;
    /// Shown in the description only.
    std::string arch;
};

/// Appends one Action_ExecCmd per "action" child of a "bootstrapper" element,
/// in document order, owned by parent_name. file names the build file in
/// errors: a missing "sequence" or "exec-cmd" and a "sequence-order" that
/// is not a whole decimal number within the range of int are
/// error::repository() naming the file, the row and the column; nothing is
/// appended then.
void loadActions(actions_t& list, const TiXmlElement* bootstrapper, const std::string& parent_name,
                 const std::string& file);

/// The exit code as the log shows it: "%d", or "0x%08x" when negative.
std::string exitCodeText(int code);

}  // namespace Bootstrapper
