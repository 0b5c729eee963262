#pragma once

#include <string>
#include <vector>

#include "common/repository/Source.h"

class CommandRunner;

/// The packages installed in the system, as rpm lists them: one record per
/// installed package (name, epoch, version, release, architecture, times,
/// the provides, requirements, conflicts and obsoletes), read into the
/// repository as SYSTEM packages. Left out, as the dpkg reader leaves out
/// Debian's alternatives: rich relations ("(a or b)"), rpm's own
/// requirements ("rpmlib(...)") and conflicts with the package's own names,
/// which rpm ignores. rpm reads its own configured database; a run has one
/// system reader. rpm runs through the runner the reader is given.
///
/// A package that rpm's database holds in more than one version of one
/// architecture is unfinished: a transaction that was cut recorded the new
/// version and had not yet erased the old one (Repository::
/// setUnfinishedPackages). None of its versions is installed, so that its
/// component is not taken for up to date and a run that selects it has it
/// repaired. Packages installed side by side by design (kernels, the
/// packages that provide "installonlypkg(...)" or "multiversion(...)",
/// rpm's keys "gpg-pubkey") are installed in each of their versions.
class SourceSysRPM : public Source {
  public:
    /// The runner must outlive the reader.
    SourceSysRPM(Repository* repository, CommandRunner& runner);

    /// Shows the step "check_system_packages", runs the query and reads its
    /// records. rpm's database folder missing or empty (checked before the
    /// query, which would create a new database there), rpm failing (a
    /// broken database included) or listing no package, a malformed record
    /// or the runner failing throw `error` whose first line is the text of
    /// "err_rpm_info_brief" (the codes of error::system() where unset); packages read
    /// before stay. A stop passes as Progress::Interrupted.
    void readSystemPackagesBrief() override;
    /// The brief list is all this reader gives.
    void readSystemPackagesFull() override;

    /// The installed version of the named package as rpm reports it now
    /// ("[epoch:]version-release"; the highest when several architectures are
    /// installed), or the empty text (also for an unfinished package).
    /// Failures as readSystemPackagesBrief.
    std::string installedVersion(const std::string& name) const;

    /// The unfinished packages as rpm's database holds them now, by name,
    /// each with its versions and architectures
    /// ("vx-web 1.0-1 + 1.1-1 (x86_64)"). Failures as readSystemPackagesBrief.
    static std::vector<std::string> unfinishedPackages(CommandRunner& runner);

    /// Every installed package, one line each (kVersionsCommand's, sorted),
    /// as rpm's database holds them now: two calls give the same text when
    /// no package was installed or removed between them. Failures as
    /// readSystemPackagesBrief.
    static std::string packageStates(CommandRunner& runner);
    /// packageStates() as rpm's query through runner alone gives it, without
    /// looking at the database folder from this process (the runner may
    /// work in another root); throws when rpm's query fails.
    static std::string versionsNow(CommandRunner& runner);

    /// The query of the installed packages.
    static const char* const kQueryCommand;
    /// The query of the installed versions: "name<tab>epoch:version-release
    /// <tab>arch<tab>provides" per line, the provides each followed by a blank.
    static const char* const kVersionsCommand;
    /// The question for the database folder rpm reads ("rpm --eval"); the
    /// reader refuses a folder that is missing or empty before asking rpm
    /// for its packages, since rpm answers an empty list for it.
    static const char* const kDatabasePathCommand;

  private:
    CommandRunner& runner_;
};
