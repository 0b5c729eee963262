#pragma once

#include <string>

#include "installer/repos/ProductSourceSettings.h"
#include "installer/repos/SourceVexon.h"

/// A product repository as one apt line: the build's "apt_source" (a
/// temporary source) or "persistent_apt_source" (one that stays after the
/// installation), made into a full line that names the product's keyring.
///
/// User information of the mirror never enters the line: getAuthEntry()
/// gives it for a file under /etc/apt/auth.conf.d, which only root reads.
class SourceVexonApt : public SourceVexon {
  public:
    /// apt_text is the build file's attribute: an empty one is an internal
    /// error; one that is not a single line, or has no "/" to find the
    /// repository folder by, or begins with "/ ", is error::repository()
    /// naming the build file. persistent replaces the flag of the section.
    /// settings.catalogue_location stands in for a fetcher without a mirror.
    SourceVexonApt(Repository* repository, CommandRunner& runner, const FileFetcher& fetcher,
                   const boost::shared_ptr<Build>& build, char kind, const std::string& apt_text,
                   bool persistent, const ProductSourceSettings& settings);
    ~SourceVexonApt() override;

    /// "deb [signed-by=<keyring>] " + the mirror folder (a local one with
    /// "file://") + the build's base folder and "/" + the apt text. When the
    /// mirror names a file, the folder is cut before the repository folder
    /// that the apt text names. Without a mirror, the catalogue's location
    /// of the settings is the mirror. No line end.
    std::string getSourceLine() const override;
    /// "machine <folder URL> login <user> password <password>" for the
    /// mirror's user information, or "" without one. Credentials with blanks
    /// or control characters cannot be written so: error::user().
    std::string getAuthEntry() const;
    const std::string& getAptText() const { return apt_text_; }

  private:
    /// The mirror folder as the line names it, without credentials.
    std::string repositoryFolder() const;

    std::string apt_text_;
    std::string catalogue_location_;
};
