#pragma once

#include <string>

/// One record of apt-get's status channel ("-o APT::Status-Fd=N"), the
/// channel apt keeps for front ends:
///   "dlstatus:<item>:<percent>:<text>"      the downloads as a whole
///   "pmstatus:<package>:<percent>:<text>"   dpkg's step on a package
///   "pmerror:...", "pmconffile:...", "media-change:..."
/// The percent is a decimal number (apt writes "12.5" as well as "12").
///
/// With the channel on the output's own pipe a record, which apt writes at
/// once, may land in the middle of a line that dpkg or apt writes in pieces
/// ("(Reading database ... 5%"): find() tells where one starts.
struct AptStatusLine {
    enum Kind { NONE, DOWNLOAD, PACKAGE, OTHER };
    Kind kind = NONE;
    std::string package;  ///< PACKAGE: its name, without an architecture
    int percent = 0;      ///< DOWNLOAD, PACKAGE: 0..100, rounded down
    std::string text;     ///< what apt says of the step

    /// Where the first record starts in the line; npos when it holds none.
    static std::size_t find(const std::string& line);
    /// Reads one record (without its line end); kind NONE for a text that
    /// is none, or whose percent does not read as a number of 0..100.
    static AptStatusLine parse(const std::string& record);
};
