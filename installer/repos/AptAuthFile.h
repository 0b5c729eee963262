#pragma once

#include <string>
#include <vector>

class SourceVexonApt;

/// The login entries of the product's apt sources, in the netrc-like format
/// that apt reads from /etc/apt/auth.conf.d: the one place where the user
/// and password of a source location reach apt. The file is only root's
/// (0600) and replaced as a whole.
class AptAuthFile {
  public:
    /// The folder apt reads login files from.
    static const char* const kFolder;  // "/etc/apt/auth.conf.d/"

    /// path: the file to write (a ".conf" file in kFolder under the
    /// configured root).
    explicit AptAuthFile(const std::string& path) : path_(path) {}

    /// Adds the entry of source when its mirror carries credentials (once per
    /// distinct entry).
    void add(const SourceVexonApt& source);
    bool empty() const { return entries_.empty(); }
    /// Writes the entries with mode 0600, replacing the file as a whole; with
    /// no entry the file is removed. Failures are the atomic writer's
    /// error::system().
    void write() const;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::vector<std::string> entries_;
};
