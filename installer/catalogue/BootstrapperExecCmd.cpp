// The bootstrapper action that runs the build file's "exec-cmd" text through the shell, with
// the run's values put in quoted.
#include "installer/catalogue/BootstrapperExecCmd.h"

#include <cstdio>
#include <sstream>

#include "common/base/Log.h"
#include "common/system/POpen.h"
#include "common/system/ProxyEnvironment.h"
#include "common/system/Stopwatch.h"

namespace Bootstrapper {

Action_ExecCmd::Action_ExecCmd(const std::string& sequence, const std::string& stage,
                               int sequence_order, const std::string& operation,
                               const std::string& parent_name, bool critical,
                               const std::string& exec_cmd, const std::string& arch)
    : Action(sequence, stage, sequence_order, operation, parent_name, critical),
      exec_cmd(exec_cmd),
      arch(arch) {}

// Shows exec_cmd as it is at the time of the call, with any replacements already made.
std::string Action_ExecCmd::describe() const {
    return "parent_name='" + parent_name + "', sequence='" + sequence + "', stage='" + stage +
           "', sequence_order='" + std::to_string(sequence_order) + "', operation='" + operation +
           "', exec_cmd='" + exec_cmd + "', m_arch='" + arch + "'";
}

// Negative codes are shown as 32-bit hexadecimal: -1 becomes 0xffffffff. That is ten characters
// and the closing null, which fits the buffer.
std::string exitCodeText(int code) {
    if (code >= 0) return std::to_string(code);
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(code));
    return text;
}

bool Action_ExecCmd::execute() const {
    const std::string description = describe();
    Log(Log::DEBUG) << " Execute bootstrapper action: " << exec_cmd;
    Stopwatch watch;
    std::ostringstream output;
    const int code = exec_command(exec_cmd, true, false, &output, nullptr,
                                  proxy_variables_without_credentials());
    Log(Log::INFO) << "Bootstrapper has finished action (exec time: " << watch.elapsed()
                   << " sec.): " << description << ", exit code: " << exitCodeText(code)
                   << ", output: " << output.str();
    // The caller learns only success or failure; the code itself goes to the log. The critical
    // switch plays no part here.
    return code == 0;
}

// The copy is not constant, so replaceInCommand can change its command while the shared original
// keeps the build file's text.
std::unique_ptr<Action> Action_ExecCmd::clone() const {
    return std::unique_ptr<Action>(new Action_ExecCmd(*this));
}

// The new text goes in exactly as given, so a value must already be quoted for the shell. One call
// changes one place: replacing X by 1 in "run X X" gives "run 1 X". If the text is not found, the
// command stays as it is.
void Action_ExecCmd::replaceInCommand(const std::string& what, const std::string& with) {
    const std::size_t found = exec_cmd.find(what);
    if (found != std::string::npos) exec_cmd.replace(found, what.size(), with);
}

}  // namespace Bootstrapper
