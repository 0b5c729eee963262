#pragma once

#include <string>

#include "installer/install/CutJobFiles.h"
#include "installer/install/JobRecord.h"

/// The job of an earlier run that was cut after its package step began, for
/// one run, and the only keeper of its two files (CutJobFiles): the run's
/// context carries it, the front ends and the status query ask it what was
/// cut, and the installer has it write the run's own job before the
/// bootstrapper's step, put the earlier job back after a step that changed
/// nothing, and remove both files once the package database shows the job
/// done. No other code writes, keeps or removes the flag or the record.
class CutJob {
  public:
    explicit CutJob(const CutJobFiles& files);

    const CutJobFiles& files() const { return files_; }

    /// What the files hold now (CutJobFiles::find()); with cutShown, that
    /// the package database shows a package step cut, a cut without a
    /// readable record is DAMAGED (CutJobFiles::find(bool)).
    CutJobFiles::Found find(bool cutShown = false) const { return files_.find(cutShown); }
    bool flagged() const { return files_.flagged(); }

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
    /// Raises the flag alone: true when it was there already (logged as an
    /// earlier installation's failure).
    bool raiseFlag();
    /// The job done: removes the record, then the flag; failures are
    /// logged (the next run then finds the job again).
    void finish();
    /// Removes a record that no flag stands beside; a failure is logged.
    void removeStrayRecord();

  private:
    CutJobFiles files_;
    /// The files as keep() found them.
    CutJobFiles::Found earlier_;
};
