#pragma once

#include <string>
#include <vector>

#include "common/repository/Source.h"

class CommandRunner;

/// The packages installed in the system, as dpkg-query lists them from the
/// dpkg database (the folder in DPKG_ADMINDIR, else /var/lib/dpkg): every
/// package that is wanted installed or held and that dpkg has finished
/// installing (the state "installed"; a package unpacked, half installed,
/// half configured or waiting for triggers is not installed), with its name, whole Debian version, architecture, provides (the
/// declared ones and its own name at its version), requirements (Depends
/// and Pre-Depends, an entry of alternatives as one requirement that any of
/// them meets) and conflicts
/// (Conflicts and Breaks), architecture
/// qualifiers of names dropped, read into the repository as SYSTEM
/// packages. A run has one system reader. dpkg-query runs through the runner
/// the reader is given.
class SourceSysDeb : public Source {
  public:
    /// The runner must outlive the reader.
    SourceSysDeb(Repository* repository, CommandRunner& runner);

    /// Shows the step "check_system_packages", runs dpkg-query (kQueryCommand,
    /// or kFieldQueryCommand where it fails without output) and reads its
    /// output. A missing or unreadable status file, dpkg-query
    /// failing or listing no installed package
    /// (error::system(REPEAT_MAY_HELP, STATE_UNSURE)), output
    /// that is not dpkg-query's, a malformed record or the runner failing
    /// throw `error` whose first line
    /// is the text of "err_deb_info_brief". When dpkg-query fails nothing is
    /// added. A stop passes as Progress::Interrupted.
    void readSystemPackagesBrief() override;
    void startBriefQueryAhead() override;
    /// The brief list is all this reader gives.
    void readSystemPackagesFull() override;

    /// The installed version of the named package as dpkg-query reports it
    /// now (the highest when several architectures are installed), or the
    /// empty text. Failures as readSystemPackagesBrief.
    std::string installedVersion(const std::string& name) const;

    /// The packages that dpkg has begun and not finished installing
    /// (Repository::setUnfinishedPackages), as dpkg-query reports them now,
    /// each as its name and state ("vx-web 1.0-1 (half-configured)"), in
    /// dpkg's order. Failures as readSystemPackagesBrief.
    static std::vector<std::string> unfinishedPackages(CommandRunner& runner);

    /// Every package dpkg knows, one line each ("name arch version
    /// want flag state"), as dpkg-query reports them now: two calls give the
    /// same text when dpkg changed no package between them. A package of
    /// which dpkg keeps only a selection ("ok not-installed": a first unpack
    /// that dpkg rolled back leaves it so) is left out, as one dpkg never
    /// knew. Failures as readSystemPackagesBrief.
    static std::string packageStates(CommandRunner& runner);

    /// What one query of dpkg-query tells of every package: the text of
    /// packageStates() and the list of unfinishedPackages().
    struct States {
        std::string states;
        std::vector<std::string> unfinished;
    };
    /// Both answers from one dpkg-query run. Failures as
    /// readSystemPackagesBrief.
    static States readStates(CommandRunner& runner);

    /// The query of the packages dpkg knows: the whole record of each
    /// package, as in dpkg's status file.
    static const char* const kQueryCommand;
    /// The query that takes its place where dpkg-query refuses it (before
    /// dpkg 1.19.1, which lists records only for packages named to it, and
    /// writes nothing then): one line per package, the fields separated by
    /// tabs, which no field can hold.
    static const char* const kFieldQueryCommand;

  private:
    CommandRunner& runner_;
};
