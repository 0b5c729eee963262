#pragma once

#include <functional>
#include <optional>
#include <string>

#include "installer/install/CutJobFiles.h"
#include "installer/install/JobRecord.h"

/// The job of an earlier run that was cut after its package step began, for
/// one run, and the only keeper of its two files (CutJobFiles). The run's
/// context holds one for the run: the front ends ask it what was cut, the
/// installer has it write the run's own job before the bootstrapper's step,
/// put the earlier job back after a step that changed nothing, and remove
/// both files once the package database shows the job done. No other code
/// writes, keeps or removes the flag or the record.
///
/// The files are read once, when first asked; the writes below keep what
/// was read current, so every later question of the run gets the same answer
/// without reading them again.
class CutJob {
  public:
    explicit CutJob(const CutJobFiles& files);

    const CutJobFiles& files() const { return files_; }

    /// What the files hold (CutJobFiles::find()), where cutShown tells
    /// whether the package database shows a package step cut: then a cut
    /// without a readable record is DAMAGED (CutJobFiles::judged()).
    CutJobFiles::Found find(bool cutShown) const;
    bool flagged() const { return now().flagged(); }

    /// Before the bootstrapper's step: takes the earlier job as the files
    /// hold it, tells the operator when own finishes it too, writes own's
    /// record (when own is not empty), then raises the flag; true when the
    /// flag was there (an earlier run was cut). A run that cannot write both
    /// throws error::system() "err_cut_job_files_unwritable"
    /// (PACKAGES_UNCHANGED), the files put back as they were found: no
    /// package may change without them.
    bool keep(const JobRecord& own);
    /// Whether keep() found the flag of an earlier run.
    bool earlierCut() const { return earlier_.flagged(); }
    /// After keep(), when this run's package step changed nothing: the
    /// earlier job's record as keep() found it (own's never began); a
    /// failure is logged.
    void restoreEarlier(const JobRecord& own);
    /// After keep(), when this run's package step changed nothing and no
    /// earlier run was cut: the flag and the record keep() wrote go again.
    void withdraw();
    /// Raises the flag alone: true when it was there already (logged as an
    /// earlier installation's failure).
    bool raiseFlag();

    /// The last step before the job is done: gate checks the package
    /// database against the run's target and throws when it is off; only
    /// once it has passed may finish() remove the files.
    void checkTarget(const std::function<void()>& gate);
    /// The job done, as checkTarget() found: removes the record, then the
    /// flag; a failed removal is logged (the next run then finds the job
    /// again). Before a passed checkTarget() it removes nothing and throws
    /// an internal error: no run says success over a job it has not checked.
    void finish();
    /// Removes a record that no flag stands beside; a failure is logged.
    void removeStrayRecord();

  private:
    /// The files as this object last read or wrote them.
    const CutJobFiles::Found& now() const;
    /// After a write that failed: the files are read again when next asked.
    void forget() { now_.reset(); }

    CutJobFiles files_;
    mutable std::optional<CutJobFiles::Found> now_;
    /// The files as keep() found them.
    CutJobFiles::Found earlier_;
    bool targetMet_ = false;
};
