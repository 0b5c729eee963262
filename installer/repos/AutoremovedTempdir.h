#pragma once

#include <string>

/// A private temporary folder (mode 0700) made from a mkdtemp template below
/// a root folder, removed with everything in it when the guard ends; a
/// failure to remove it is ignored.
class AutoremovedTempdir {
  public:
    /// Makes root + pattern (pattern ends in "XXXXXX"). Throws
    /// error::system() "Can not create temporary gpg home: <reason>".
    AutoremovedTempdir(const std::string& root, const std::string& pattern);
    virtual ~AutoremovedTempdir();
    AutoremovedTempdir(const AutoremovedTempdir&) = delete;
    AutoremovedTempdir& operator=(const AutoremovedTempdir&) = delete;

    /// The folder as the system below the root names it.
    const std::string& path() const { return path_; }

  private:
    std::string root_;
    std::string path_;
};
