#pragma once

#include <string>

/// The folder that examination scripts and launchers are copied into and run
/// from. Scripts from the mirror run as root, so the folder is root's alone:
/// made with mode 0700 when missing; a symbolic link, something that is not
/// a folder, or a folder of another owner is refused; an own folder that
/// others could enter is closed to them (0700) before use.
class ExamineFolder {
  public:
    /// Checks (or makes) the folder; refusals are error::system().
    explicit ExamineFolder(const std::string& path);

    /// Copies the file into the folder under "<slot>-<its base name>" with
    /// mode 0700 (a file already there is replaced, a link there is never
    /// followed) and returns the copy's path. A file that cannot be read or
    /// written is error::system().
    std::string copyIn(const std::string& source, const std::string& slot) const;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};
