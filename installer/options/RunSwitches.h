#pragma once

#include <atomic>
#include <string>

/// Process-wide switches of the reporters that the options sources set
/// before any other thread starts. Every reporter reads them when it is
/// printed, also the answer to a command line whose options could not be
/// read; they sit here, in the lowest installer folder, so that the options
/// can set them without reaching above their layer.
struct RunSwitches {
    /// The reporters write the XML status document instead of text, and the
    /// drivers also leave with exit status 0 on an error. Off at start.
    static std::atomic<bool> xml_output;
    /// Put before "ok", "error" or "busy" in the status attribute of the XML
    /// status document ("install_", "query_"). Empty at start; set only by
    /// the options parsers while the program is still single-threaded.
    static std::string status_prefix;
};
