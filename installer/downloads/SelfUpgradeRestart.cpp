// The restart of the program as the version the self-upgrade fetched, with the same command
// line.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/StopSignals.h"
#include "installer/downloads/SelfUpgrade.h"

const char* const SelfUpgrade::PROXY_PASSWORD_VARIABLE = "DW_RESTART_PROXY_PASSWORD";

SelfUpgrade::Restart SelfUpgrade::get_arguments_with_state(
    const std::vector<std::string>& own, const char* user_interaction_mode,
    const std::string& source, const std::string& target, const ProxySettings& proxy,
    const std::vector<std::pair<std::string, std::string>>& selected_releases) {
    Log{Log::DEBUG} << "DEBUG: SelfUpgrade::get_arguments_with_state entry.";
    // A password on this process's own command line moves into the
    // environment as well.
    Restart restart = restart_with(own);
    std::vector<std::string>& arguments = restart.arguments;
    arguments.insert(arguments.end(), {"--source", source, "--target", target});
    if (!proxy.host.empty()) {
        arguments.insert(arguments.end(),
                         {"--proxy-host", proxy.host, "--proxy-port", std::to_string(proxy.port)});
        if (!proxy.user.empty()) {
            arguments.insert(arguments.end(), {"--proxy-user", proxy.user});
            restart.environment.emplace_back(PROXY_PASSWORD_VARIABLE, proxy.password);
        }
    }
    // A release option belongs to the product option before it; when this
    // process's own command line names a product, the default product needs
    // its option too.
    bool product_named = false;
    for (const std::string& argument : restart.arguments)
        if (argument.compare(0, 19, "--select-product-id") == 0) product_named = true;
    std::string product;
    for (const auto& selected : selected_releases) {
        if (product.empty() && !product_named && selected.first == "vexon") {
            // The default product needs no product option.
        } else if (selected.first != product) {
            if (selected.first.empty()) THROW_INTERNAL_ERROR("installer/SelfUpgrade");
            product = selected.first;
            arguments.insert(arguments.end(), {"--select-product-id", product});
        }
        arguments.insert(arguments.end(), {"--select-release-id", selected.second});
    }
    arguments.insert(arguments.end(),
                     {"--disable-browser", "--set-user-interaction-mode", user_interaction_mode});
    return restart;
}

namespace {

/// Whether name (an argument up to its "=") is the proxy password option:
/// both option parsers take an unambiguous abbreviation of a long option,
/// and "--proxy-pa" is the shortest that no other option shares.
bool namesProxyPassword(const std::string& name) {
    static const std::string option = "--proxy-password";
    static const std::size_t shortest = std::string("--proxy-pa").size();
    return name.size() >= shortest && option.compare(0, name.size(), name) == 0;
}

}  // namespace

SelfUpgrade::Restart SelfUpgrade::restart_with(const std::vector<std::string>& arguments) {
    Restart restart;
    bool options_end = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::string::size_type equals = argument.find('=');
        if (argument == "--") options_end = true;
        if (i == 0 || options_end) {
            restart.arguments.push_back(argument);
        } else if (namesProxyPassword(argument) && i + 1 < arguments.size()) {
            restart.environment.emplace_back(PROXY_PASSWORD_VARIABLE, arguments[++i]);
        } else if (equals != std::string::npos && namesProxyPassword(argument.substr(0, equals))) {
            restart.environment.emplace_back(PROXY_PASSWORD_VARIABLE, argument.substr(equals + 1));
        } else {
            restart.arguments.push_back(argument);
        }
    }
    return restart;
}

void SelfUpgrade::restart(const std::string& path, const Restart& restart) {
    Log{Log::OPERATOR} << "Doing restart of Vexon Installer...";
    std::vector<std::string> arguments = restart.arguments;
    if (arguments.empty()) arguments.push_back(path);
    arguments[0] = path;
    std::string line = "DEBUG: try to do execv with following args:";
    for (const std::string& argument : arguments) line += " '" + argument + "'";
    Log{Log::DEBUG} << line;
    for (const auto& variable : restart.environment)
        ::setenv(variable.first.c_str(), variable.second.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    // The new program starts without our handler: a stop during its start
    // waits, pending, until it has its own. One our handler recorded before
    // the hold would go with this process: it is honoured here instead.
    hold_stop_signals();
    if (Progress::stop_requested()) {
        release_stop_signals();
        Progress::interruption_point();
        hold_stop_signals();
    }
    ::execv(path.c_str(), argv.data());
    std::fprintf(stderr, "Can't re-run Deckwright: %s\n", std::strerror(errno));
    std::_Exit(1);
}
