#pragma once

#include <string>

/// A private temporary file (mode 0600) made from a mkstemp template below a
/// root folder and filled with a text, removed when the guard ends; a failure
/// to remove it is ignored. The text is written through the descriptor that
/// made the file, never by opening the name again.
class AutoremovedTempfile {
  public:
    /// Throws error::system() "Can not create temporary file to store gpg
    /// public key: <reason>" when the file cannot be made or written.
    AutoremovedTempfile(const std::string& root, const std::string& pattern,
                        const std::string& text);
    virtual ~AutoremovedTempfile();
    AutoremovedTempfile(const AutoremovedTempfile&) = delete;
    AutoremovedTempfile& operator=(const AutoremovedTempfile&) = delete;

    /// The file as the system below the root names it.
    const std::string& path() const { return path_; }

  private:
    std::string root_;
    std::string path_;
};
