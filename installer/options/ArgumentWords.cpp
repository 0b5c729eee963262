// The words a run was started with, kept as given, and the forms of them that
// may be shown: masked, and as a command line for /bin/sh.
#include "installer/options/ArgumentWords.h"

#include "common/base/Redact.h"
#include "common/text/TextEscape.h"

namespace {

/// Whether name is the option `full` or an abbreviation of it no shorter
/// than `shortest`.
bool abbreviates(const std::string& name, const std::string& full, const std::string& shortest) {
    return name.size() >= shortest.size() && name.size() <= full.size() &&
           full.compare(0, name.size(), name) == 0;
}

/// Whether an argument names the proxy password option of either grammar,
/// also abbreviated as far as both accept it ("--proxy-pa" is the shortest
/// form that no other option shares).
bool isProxyPasswordOption(const std::string& name) {
    return abbreviates(name, "--proxy-password", "--proxy-pa");
}

/// Whether an argument names the set-option option of the legacy grammar,
/// also abbreviated ("--set" is the shortest form no other option shares):
/// its value may set a password setting that is registered as a secret only
/// once the settings are read, long after the command line is logged.
bool isSetOption(const std::string& name) { return abbreviates(name, "--set-option", "--set"); }

/// Registers the values of the proxy password options among the arguments
/// as secrets, before anything logs the command line.
void registerProxyPasswords(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") break;
        const std::size_t equals = argument.find('=');
        if (!isProxyPasswordOption(argument.substr(0, equals))) continue;
        if (equals != std::string::npos) {
            register_secret(argument.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            register_secret(arguments[i + 1]);
        }
    }
}

std::string shellLine(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += shell_quote(word) + " ";
    return line;
}

}  // namespace

ArgumentWords::ArgumentWords(int argc, char** argv) : words_(argv, argv + argc) {
    registerProxyPasswords(words_);
}

std::vector<std::string> ArgumentWords::masked() const {
    // Masked by the line's structure, whatever is registered as a secret:
    // a password shorter than the registry takes, or one in a form it does
    // not know, must not show either.
    std::vector<std::string> shown;
    bool mask_next = false, operands = false;
    for (const std::string& argument : words_) {
        if (mask_next) {
            shown.push_back("***");
            mask_next = false;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        operands = operands || argument == "--";
        if (operands || (!isProxyPasswordOption(name) && !isSetOption(name))) {
            shown.push_back(redact_secrets(argument));
        } else if (equals == std::string::npos) {
            shown.push_back(argument);
            mask_next = true;
        } else {
            shown.push_back(name + "=***");
        }
    }
    return shown;
}

std::string ArgumentWords::launchString() const {
    // /bin/sh runs this line: every argument is one single-quoted word, so
    // "$", "`", quotes, blanks and line feeds reach the program unchanged.
    return shellLine(words_);
}

std::string ArgumentWords::loggedLaunchString() const {
    return redact_secrets(shellLine(masked()));
}
