#pragma once

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/positional_options.hpp>
#include <memory>
#include <string>

/// One command of the command interface as its help shows it and its parser
/// reads it: the options (in their captioned groups), the synopsis, the
/// description (formatted with a sample product id, version and release id)
/// and the closing note. The positional words (the command and its
/// selectors) are described only for parsing.
struct CommandDescription {
    std::string command;
    std::string synopsis;
    std::string description;
    std::string note;  ///< "usage_verbose" at detail level 0, else empty
    std::shared_ptr<boost::program_options::options_description> options;
    boost::program_options::positional_options_description positional;
};
