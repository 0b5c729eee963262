#pragma once

#include <ctime>
#include <string>

#include "installer/install/JobRecord.h"

/// The two files that a run keeps while its package step and POST actions
/// are under way: the failure flag and, beside it, the record of the run's
/// job (JobRecord). The one place that names them: the installer writes and
/// removes them through this type, and the later runs and the status query
/// read them through it, below the same root.
class CutJobFiles {
  public:
    /// The flag's path on a system: "/var/quindarel/deckwright-installation-failure.flag".
    static const char* const kFlag;
    /// The record's name in the flag's folder: "deckwright-installation-job".
    static const char* const kRecordName;

    /// The files of the system below root ("" for the machine's own); flag:
    /// the flag's path on that system (tests move it; empty: kFlag).
    explicit CutJobFiles(const std::string& root = std::string(), const std::string& flag = kFlag);

    const std::string& flag() const { return flag_; }
    const std::string& record() const { return record_; }

    /// What a later run finds: no flag (no cut job); the flag with its job
    /// (READ); the flag alone (an earlier version's flag, or a record that
    /// was never written); the flag with a file that is no record
    /// (DAMAGED: empty, cut short, garbage, too long, another owner's, a
    /// link, writable by others), why in `why`.
    struct Found {
        enum State { NONE, READ, FLAG_ONLY, DAMAGED } state = NONE;
        JobRecord job;
        std::string why;
        /// The record's bytes, when they could be read (READ, or DAMAGED
        /// by what they say).
        std::string text;
        bool textRead = false;
        bool flagged() const { return state != NONE; }
    };
    Found find() const;
    /// find(), where cutShown tells that the package database shows a run
    /// cut in its package step: without a readable record beside it (the
    /// flag alone, or nothing) that run's job cannot be known either, and
    /// it is DAMAGED, not NONE or FLAG_ONLY (whose plain update finishes a
    /// job whose packages are all done).
    Found find(bool cutShown) const;
    /// What find(bool) makes of what find() found, cutShown as there.
    static Found judged(Found found, bool cutShown);

    bool flagged() const;
    /// When the flag was raised; false without a flag.
    bool flagRaisedAt(std::time_t& when) const;
    /// Makes the flag (and its folder); false when it was there already.
    bool raiseFlag() const;
    /// Writes the record (mode 0600, replaced as a whole); throws the writer's error.
    void write(const JobRecord& job) const;
    /// Puts the record back as find() found it, after a run's own had
    /// replaced it: its bytes as they were where they could be read; an
    /// empty record, which no run reads as a job, for one that could not be
    /// read (another owner's, a link, ...); none after the flag alone.
    void restore(const Found& found) const;
    /// Removes the record, then the flag: a record is never left readable
    /// without its flag by this.
    void remove() const;
    /// Removes a record that has no flag beside it (left by a run whose
    /// flag went away); true when there was one.
    bool removeStrayRecord() const;

  private:
    std::string flag_;
    std::string record_;
};
