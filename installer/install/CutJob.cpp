// The cut job of a run: the earlier run's job as its files hold it, read once, and the one
// keeper of the failure flag and the job record (written, put back, removed after the gate).
#include "installer/install/CutJob.h"

#include <exception>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/fileops.h"

namespace {

const char kUnit[] = "installer/install/CutJob";

CutJobFiles::Found recordOf(const JobRecord& job) {
    CutJobFiles::Found found;
    found.state = CutJobFiles::Found::READ;
    found.job = job;
    found.text = job.text();
    found.textRead = true;
    return found;
}

}  // namespace

CutJob::CutJob(const CutJobFiles& files) : files_(files) {}

const CutJobFiles::Found& CutJob::now() const {
    if (!now_) now_ = files_.find();
    return *now_;
}

CutJobFiles::Found CutJob::find(bool cutShown) const {
    return CutJobFiles::judged(now(), cutShown);
}

bool CutJob::keep(const JobRecord& own) {
    earlier_ = now();
    targetMet_ = false;
    if (earlier_.state == CutJobFiles::Found::READ && !own.empty() &&
        earlier_.job.text() != own.text())
        Log(Log::OPERATOR) << format_message("cut_job_finished_too",
                                             earlier_.job.finishingCommand());
    try {
        if (!own.empty()) files_.write(own);
        const bool earlier = raiseFlag();
        // Without a job of its own the run leaves the record as it was;
        // one that stood alone without a flag is read again when asked.
        if (!own.empty())
            now_ = recordOf(own);
        else
            forget();
        return earlier;
    } catch (const error& e) {
        // Without them a run cut in its package step leaves a job that no
        // later run can know: none begins. What this run wrote goes again.
        forget();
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
        now_ = earlier_;
    } catch (const error& e) {
        forget();
        Log(Log::WARNING) << "The record of the earlier run's job was not restored: "
                          << e.message();
    }
}

void CutJob::withdraw() {
    if (earlier_.flagged()) THROW_INTERNAL_ERROR(kUnit);
    try {
        files_.remove();
        now_ = CutJobFiles::Found();
    } catch (const error& e) {
        forget();
        Log(Log::WARNING) << "The failure flag of a run that changed nothing was not removed: "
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
    // What stands beside the new flag is read again when asked.
    forget();
    Log(Log::DEBUG) << "DEBUG installation failure flag file does not exist: " << files_.flag();
    return false;
}

void CutJob::checkTarget(const std::function<void()>& gate) {
    targetMet_ = false;
    gate();
    targetMet_ = true;
}

void CutJob::finish() {
    if (!targetMet_) THROW_INTERNAL_ERROR(kUnit);
    std::string failure;
    try {
        // The job goes first: a record without its flag is never read.
        files_.remove();
        now_ = CutJobFiles::Found();
        return;
    } catch (const error& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    forget();
    Log(Log::WARNING) << "Error occured while trying to process installation failure flag file: '"
                      << files_.flag() << "'. ERROR: " << failure;
}

void CutJob::removeStrayRecord() {
    try {
        files_.removeStrayRecord();
    } catch (const error& e) {
        Log(Log::WARNING) << "The record of an earlier installation's job was not removed: "
                          << e.message();
    }
}
