#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <iosfwd>
#include <string>

#include "common/repository/Source.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/repos/LocationCredentials.h"

class Build;
class CommandRunner;

/// One package repository of the product's mirror, as one build file
/// describes it for one repository kind: 'b' the build's own packages (the
/// root element), 't' its "thirdparty" section, 'x' its "extras" section.
///
/// It downloads the RPM files of its packages through its own copy of the
/// catalogue's fetcher (pointed at the repository's folder), can read the
/// repository's gzip-compressed headers file into the repository, and gives
/// the text through which the system's package manager reaches the
/// repository (SourceVexonApt, SourceVexonYum).
///
/// The source refers to its build weakly: the catalogue holds the builds for
/// the whole run. Every value of the build file that reaches a configuration
/// text was checked when the build file was read, and is checked again here
/// at construction: no field can add a line or an option of its own.
class SourceVexon : public Source {
  public:
    /// Registers in repository; takes the folder, the headers file and the
    /// persistent flag of the kind's section of build's file. A kind other
    /// than 'b', 't' and 'x', a build without its parsed file or a section
    /// without a folder is an internal error. The runner (for gunzip) must
    /// outlive the source.
    SourceVexon(Repository* repository, CommandRunner& runner, const FileFetcher& fetcher,
                const boost::shared_ptr<Build>& build, char kind);
    ~SourceVexon() override;

    /// Fetches an RPM package's file through the fetcher, checked against the
    /// package's digest and bounded by its size, and records the local path
    /// as its file name. Other packages, and RPM packages of size 0, are not
    /// fetched.
    void downloadPackage(const Package& package) override;
    bool isDownloadable() const override { return true; }
    /// "VexonSource_<kind>_<release id>".
    void printId(std::ostream& out) const override;
    /// A product source has no brief list: its packages reach the repository
    /// through the build files.
    void readSystemPackagesBrief() override {}
    /// Reads the package records of the headers file (gunzip's output, read
    /// as a stream) into the repository with the kind as their type. Failures
    /// of the unpacking or the records are error::repository()
    /// "err_prodpkg_read"; a failure to fetch the file passes as the fetcher
    /// throws it.
    void readSystemPackagesFull() override;

    /// The configuration text of the repository for the package manager,
    /// without the credentials of the source location.
    virtual std::string getSourceLine() const = 0;

    char getKind() const { return static_cast<char>(kind_); }
    /// Whether the repository stays configured after the installation.
    bool isPersistent() const { return persistent_; }
    /// The build, or null once it is gone.
    Build* getBuild() const { return build_.lock().get(); }
    /// The build as the source refers to it (compared by ownership).
    const boost::weak_ptr<Build>& getBuildPointer() const { return build_; }
    const FileFetcher& getFetcher() const { return fetcher_; }
    /// The user information of the fetcher's first mirror, split off.
    LocationCredentials getCredentials() const;
    /// Whether the configuration text carries credentials: such a text must
    /// go to a file that only root can read.
    virtual bool carriesCredentials() const { return false; }

  protected:
    void setPersistent(bool persistent) { persistent_ = persistent; }
    /// The build, which must still exist (an internal error otherwise).
    Build& build() const;
    /// The parsed build file of the build.
    const BuildInfFile& buildFile() const;
    /// The section of the build file that `kind` names; an internal error
    /// for any other kind.
    static const BuildInfFile::repo_t& sectionOf(const BuildInfFile& file, char kind);
    /// The fetcher's first mirror (empty when it has none).
    std::string firstMirror() const;

  private:
    /// The package records of the stream into the repository.
    void readRecords(std::FILE* stream, const std::string& path);

    int kind_;
    bool persistent_ = false;
    FileFetcher fetcher_;
    boost::weak_ptr<Build> build_;
    std::string headers_file_;
    std::string release_id_;
    CommandRunner& runner_;
};
