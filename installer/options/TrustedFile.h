#pragma once

#include <string>

/// Reads a configuration file that steers a run as root (the rc file, the
/// saved settings file) only when nobody but root and the effective user
/// can have written it: a regular file owned by one of them and not
/// writable by group or others. Links are followed; what is checked is what
/// was opened, so the file cannot be swapped between the check and the read.
class TrustedFile {
  public:
    enum Status {
        READ,         ///< text holds the whole content
        OPEN_FAILED,  ///< why holds the system's reason
        UNTRUSTED,    ///< why says what is wrong with the file
    };

    /// Reads path. Never throws; never blocks on a FIFO.
    static Status read(const std::string& path, std::string& text, std::string& why);
};
