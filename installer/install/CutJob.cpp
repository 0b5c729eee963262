// The cut job of a run: the earlier run's job as its files hold it, and the one keeper of
// the failure flag and the job record (written, put back, removed).
#include "installer/install/CutJob.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/fileops.h"

CutJob::CutJob(const CutJobFiles& files) : files_(files) {}

bool CutJob::keep(const JobRecord& own) {
    earlier_ = files_.find();
    if (earlier_.state == CutJobFiles::Found::READ && !own.empty() &&
        earlier_.job.text() != own.text())
        Log(Log::OPERATOR) << format_message("cut_job_finished_too",
                                             earlier_.job.finishingCommand());
    try {
        if (!own.empty()) files_.write(own);
        return raiseFlag();
    } catch (const error& e) {
        // Without them a run cut in its package step leaves a job that no
        // later run can know: none begins. What this run wrote goes again.
        Log(Log::WARNING) << "The failure flag and the job record were not written: "
                          << e.message();
        try {
            if (earlier_.flagged())
                restoreEarlier(own);
            else
                files_.remove();
        } catch (const error& left) {
            Log(Log::WARNING) << "The job record was not removed: " << left.message();
        }
        error failure =
            error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        failure.addMark(error::PACKAGES_UNCHANGED);
        throw failure << format_message("err_cut_job_files_unwritable",
                                        fileops::dirname(files_.flag()), e.message());
    }
}

void CutJob::restoreEarlier(const JobRecord& own) {
    if (earlier_.state == CutJobFiles::Found::READ && earlier_.job.text() == own.text()) return;
    Log(Log::WARNING) << "The package step changed nothing: the record of the earlier run's job "
                         "is kept as it was";
    try {
        // A damaged record stays one: the next run refuses to guess the job
        // as this one's predecessor did.
        files_.restore(earlier_);
    } catch (const error& e) {
        Log(Log::WARNING) << "The record of the earlier run's job was not restored: "
                          << e.message();
    }
}

bool CutJob::raiseFlag() {
    if (!files_.raiseFlag()) {
        Log(Log::DEBUG) << "DEBUG installation failure flag file exists: " << files_.flag();
        Log(Log::WARNING) << "WARNING: Failure of previous installation was detected! Bootstrapper "
                             "post-actions will be executed for all components at the end of the "
                             "current installation.";
        return true;
    }
    Log(Log::DEBUG) << "DEBUG installation failure flag file does not exist: " << files_.flag();
    return false;
}

void CutJob::finish() {
    // The job goes first: a record without its flag is never read.
    files_.remove();
}

void CutJob::removeStrayRecord() {
    try {
        files_.removeStrayRecord();
    } catch (const error& e) {
        Log(Log::WARNING) << "The record of an earlier installation's job was not removed: "
                          << e.message();
    }
}
