// The command interface: a command word, selector words and options read into the options
// object, with each command's help and the shell-completion listing.
#include "installer/driver/CommandInterface.h"

#include <boost/program_options/errors.hpp>
#include <boost/program_options/parsers.hpp>
#include <boost/tokenizer.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/text/FieldSplit.h"
#include "installer/driver/CommandDescription.h"
#include "installer/driver/CommandOptions.h"
#include "installer/options/Options.h"

namespace po = boost::program_options;

namespace {

const char kUnit[] = "installer/driver/CommandInterface";

// Options of older versions: parsed for every command, warned about, ignored.
const char* const kHiddenOptions[] = {"repatch", "skip-patch", "ignore-key-errors"};

void addHiddenOptions(po::options_description& all) {
    po::options_description hidden;
    for (const char* name : kHiddenOptions) hidden.add_options()(name, po::bool_switch(), "");
    all.add(hidden);
}

std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

/// One line per option: whether it is a flag (takes no value, or an
/// optional one).
void printCompletion(const CommandDescription& d, std::ostream& out) {
    out << "{\n";
    const char* separator = "";
    for (const auto& option : d.options->options()) {
        const std::string parameter = option->format_parameter();
        const bool flag = parameter.empty() || parameter[0] == '[';
        out << separator << "  " << jsonString("--" + option->long_name())
            << ": {\"flag\": " << (flag ? "true" : "false") << "}";
        separator = ",\n";
    }
    out << "\n}\n";
}

}  // namespace

bool CommandInterface::given(const po::variables_map& variables, const std::string& option) {
    const auto found = variables.find(option);
    return found != variables.end() && !found->second.defaulted();
}

std::vector<std::string> CommandInterface::collectListValues(const Options& o,
                                                             const std::string& option) {
    std::vector<std::string> all;
    const auto found = o.variables.find(option);
    if (found == o.variables.end()) return all;
    for (const std::string& value : found->second.as<std::vector<std::string>>()) {
        try {
            for (const std::string& piece : splitCsvLine(value)) all.push_back(piece);
        } catch (const boost::escaped_list_error&) {
            throw po::validation_error(po::validation_error::invalid_option_value, option, value);
        }
    }
    return all;
}

void CommandInterface::parse(Options& o, int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') THROW_INTERNAL_ERROR(kUnit);
    o.command = argv[1];
    o.strict = true;
    const CommandDescription d =
        CommandOptions::describe(o, o.command, CommandOptions::kParseLevel);
    addHiddenOptions(*d.options);

    po::store(
        po::command_line_parser(argc, argv).options(*d.options).positional(d.positional).run(),
        o.variables);
    // Known to the redaction before any later step can fail and say more.
    if (given(o.variables, "proxy-password"))
        register_secret(o.variables["proxy-password"].as<std::string>());
    for (const char* name : kHiddenOptions)
        if (given(o.variables, name))
            Log(Log::OPERATOR) << format_message("warn_deprecated_option", "--" + std::string(name));

    if (given(o.variables, "help")) {
        if (given(o.variables, "verbose"))
            o.verboseLevel = o.variables["verbose"].as<HelpLevel>().value;
        o.setMode("help", Options::MODE_COMMAND_HELP);
        return;
    }
    po::notify(o.variables);
    CommandOptions::start(o);
}

void CommandInterface::printCommandHelp(Options& o, std::ostream& out) {
    std::string shown = o.command;
    if (shown == "help" && o.selectors.size() == 1) shown = o.selectors[0];
    const CommandDescription d = CommandOptions::describe(o, shown, o.verboseLevel);
    if (given(o.variables, "completion")) {
        printCompletion(d, out);
        return;
    }
    out << Messages().get("usage_cmd_prefix") << d.command << " " << d.synopsis << "\n\n"
        << d.description << "\n"
        << *d.options << "\n"
        << d.note << "\n";
}

void CommandInterface::printCommandsUsage(std::ostream& out) {
    // The commands leave out the web wizard: its options follow, so that an
    // operator who asks for help learns how to start it, and what the service
    // mode is for.
    Messages messages;
    out << messages.get("usage_commands") << "\n" << messages.get("usage_web");
}
