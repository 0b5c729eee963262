#pragma once

#include <string>

#include "installer/repos/ProductSourceSettings.h"
#include "installer/repos/SourceVexon.h"

/// A product repository as one section of a yum/dnf .repo file. The
/// repository id and name come from the kind's section of the build file,
/// else from its root section, else from its release id, followed by the
/// kind's suffix ("dist", "thirdparty" or "extras").
///
/// The section's "baseurl" never carries the mirror's user information:
/// it goes to "username=" and "password=" lines, and carriesCredentials()
/// tells the writer to keep the file to root.
class SourceVexonYum : public SourceVexon {
  public:
    /// The base's constructor, then the id and the name. An id that is not
    /// a safe repository id, or a name that is not one line, is
    /// error::repository() naming the build file. settings.skip_gpg_check
    /// is kept for getSourceLine.
    SourceVexonYum(Repository* repository, CommandRunner& runner, const FileFetcher& fetcher,
                   const boost::shared_ptr<Build>& build, char kind,
                   const ProductSourceSettings& settings);
    ~SourceVexonYum() override;

    /// "[id]", "name=", "baseurl=", "enabled=" (1 for a persistent source),
    /// "gpgcheck=" (0 when the settings skip GPG checks, else the build's
    /// flag), then "username=" and "password=" when the mirror has
    /// credentials; lines separated by "\n", none after the last.
    std::string getSourceLine() const override;
    /// getSourceLine with the skip of GPG checks given.
    std::string getSection(bool skip_gpg_check) const;
    bool carriesCredentials() const override { return getCredentials().present; }

    const std::string& getRepoId() const { return repo_id_; }
    const std::string& getRepoName() const { return repo_name_; }

  private:
    std::string repo_id_;
    std::string repo_name_;
    bool skip_gpg_check_;
};
