// The command line, the last source of the options, and the help texts of
// its two grammars: the legacy long options (LegacyOptions) and the command
// interface.

#include <boost/program_options/errors.hpp>
#include <boost/tokenizer.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/FieldSplit.h"
#include "installer/options/CommandDescription.h"
#include "installer/options/CommandInterface.h"
#include "installer/options/CommandOptions.h"
#include "installer/options/LegacyOptions.h"
#include "installer/options/Options.h"
#include "installer/options/Selectors.h"

// Chooses one of two command-line grammars by the first character of the first argument, and
// passes the other calls on to the classes that own each grammar, the help texts and the
// selectors. No argument at all, or a first one such as "--help", goes to the legacy grammar; a
// first word without a dash goes to the command interface. The checks for conflicting, required
// and list options work on the parsed variables map, so they only make sense once parsing has
// filled it.
void Options::parseCommandLine(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        parseLegacyOptions(argc, argv);
    } else {
        parseCommandInterface(argc, argv);
    }
}

void Options::parseLegacyOptions(int argc, char** argv) { LegacyOptions::parse(*this, argc, argv); }

void Options::parseCommandInterface(int argc, char** argv) {
    CommandInterface::parse(*this, argc, argv);
}

void Options::printUsage(std::ostream& out) const { LegacyOptions::printUsage(out); }

void Options::printCommandsUsage(std::ostream& out) const {
    CommandInterface::printCommandsUsage(out);
}

void Options::printCommandHelp(std::ostream& out) {
    CommandInterface::printCommandHelp(*this, out);
}

CommandDescription Options::describeCommand(const std::string& name, std::uint64_t level) {
    return CommandOptions::describe(*this, name, level);
}

// Order does not matter for the test, only for the message, which names a first. Nothing happens
// when just one of the two is given.
void Options::conflictingOptions(const std::string& a, const std::string& b) const {
    if (CommandInterface::given(variables, a) && CommandInterface::given(variables, b))
        throw boost::program_options::error(format_message("err_opt_conflict", a, b));
}

// The rule runs one way: b without a is accepted, a without b throws.
void Options::optionRequires(const std::string& a, const std::string& b) const {
    if (CommandInterface::given(variables, a) && !CommandInterface::given(variables, b))
        throw boost::program_options::error(format_message("err_opt_requires", a, b));
}

// Flattens a repeatable option into one list. Given twice, as "a,b" and then "c", it yields a, b,
// c; duplicates are kept.
std::vector<std::string> Options::collectListValues(const std::string& option) const {
    std::vector<std::string> all;
    const auto found = variables.find(option);
    if (found == variables.end()) return all;
    // The cast holds only for options declared with a vector of strings as their value type; any
    // other type makes as() throw.
    for (const std::string& value : found->second.as<std::vector<std::string>>()) {
        try {
            for (const std::string& piece : splitCsvLine(value)) all.push_back(piece);
        } catch (const boost::escaped_list_error&) {
            // A malformed escape becomes an error of the option parser, naming the option and the
            // whole value rather than the piece that failed.
            throw boost::program_options::validation_error(
                boost::program_options::validation_error::invalid_option_value, option, value);
        }
    }
    return all;
}

void Options::interpretSelectors(const SelectorCatalog& catalog) {
    Selectors::interpret(*this, catalog);
}

void Options::resolveVersionSelector(const SelectorCatalog& catalog) {
    Selectors::resolveVersion(*this, catalog);
}
