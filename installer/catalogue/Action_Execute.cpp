// The "execute" step of the packages' XML action trees: a program run through /bin/sh -c
// with an empty standard input, in a working directory.
#include "installer/catalogue/Action_Execute.h"

#include <sys/wait.h>

#include <sstream>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/ReportErrorStream.h"
#include "common/packages/Package.h"
#include "common/system/POpen.h"
#include "common/system/ProxyEnvironment.h"
#include "common/system/Stopwatch.h"
#include "common/text/TextEscape.h"

// The base part comes first because it sets owner, which filledIn and commandText need later. The
// attributes are kept as written: their "[name]" parts are filled in when the step runs, unlike
// the display name, which the base part resolves while loading.
void Action_Execute::load(tinybind::element_handle element, const Package* package) {
    BaseAction::load(element, package);
    command_line = tinybind::get_attribute(element, "command-line");
    program = tinybind::get_attribute(element, "program");
    working_dir = tinybind::get_attribute_or_empty(element, "working-dir");
    context = tinybind::get_attribute_or_empty(element, "context");
    arch = tinybind::get_attribute_or_empty(element, "arch");
}

namespace {

// Without a package the text is used as it stands, "[name]" parts included.
std::string filledIn(const Package* owner, const std::string& text) {
    return owner != nullptr ? owner->evaluateString(text) : text;
}

/// The exit code of a raw wait status; a signal gives 128 + its number, so a
/// killed command never reads as success.
int exitCodeOf(int status) {
    // An exit with 3 gives 3; an end by signal 9 gives 137. A status that is neither gives -1,
    // which also counts as failure.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

// Here quoting happens at two levels. In the command line each inserted value is quoted while the
// text around it stays shell syntax. The program is filled in plain and then quoted once, so a
// path with blanks stays one word; quoting its values too would put quote marks into the name.
std::string Action_Execute::commandText() const {
    const std::string line =
        owner != nullptr ? owner->evaluateString(command_line, shell_quote) : command_line;
    return shell_quote(filledIn(owner, program)) + " " + line;
}

int Action_Execute::execute() {
    const std::string command = commandText();
    const std::string directory = filledIn(owner, working_dir);
    // For the log only: the program appears unfilled and the command line with unquoted values, so
    // this text can differ from the command that ran.
    const std::string description = "program='" + program + "', command-line='" +
                                    filledIn(owner, command_line) + "', working-dir='" + directory +
                                    "', context='" + context + "', arch='" + arch + "'";
    Stopwatch watch;
    std::istringstream nothing;
    std::ostringstream out;
    std::ostringstream err;
    int code = 0;
    {
        POpen child(command, nothing, out, err, directory, proxy_variables_without_credentials());
        child.setCancellable();
        code = exitCodeOf(child.wait(false));
    }
    std::string output = out.str();
    // The two streams are collected separately, so their order relative to each other is lost:
    // error text follows all normal output.
    if (!err.str().empty()) output += "STDERR:" + err.str();
    Log(Log::INFO) << "Package action: Execute, package: "
                   << (owner != nullptr ? owner->getName() : "")
                   << ", exec time: " << watch.elapsed() << " sec. desc: " << description
                   << ", output='" << output << "'";
    // The failure is reported, not thrown; the enclosing sequence decides from the returned code
    // whether to go on.
    if (code != 0)
        ReportErrorStream(Log::ERROR)
            << format_text("%s %s failed with error %d(0x%08x). Output: %s", program,
                           filledIn(owner, command_line), code, static_cast<unsigned>(code), output)
            << std::endl;
    return code;
}
