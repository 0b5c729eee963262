#pragma once

#include <string>

#include "installer/install/JobRecord.h"
#include "installer/options/Options.h"

namespace driver {

class RunContext;

/// The job of an earlier run that was cut after its package step began:
/// its record, when the failure flag is there beside it (the empty record
/// otherwise, and for a flag without a readable record).
JobRecord cut_job(RunContext& run);

/// The id of the release selected for product; empty when none is.
std::string selected_release_id(const RunContext& run, const std::string& product);

/// Refuses a change whose release the catalogue does not offer while an
/// earlier run's job is cut (the cut upgrade's bootstrapper may hide the
/// release it left): another job, refused like refuse_other_job(). Nothing
/// is refused without a cut job or for a listing.
void refuse_unoffered_release(RunContext& run);

/// Refuses a change that cannot finish the cut job before its own: one whose
/// selections (the run's) do not name the job's product, or selects another release of it.
/// The error (error::user()) names the command that finishes the job
/// ("status_installation_cut_by"), the one the status query names.
void refuse_other_job(const RunContext& run, const JobRecord& cut);

/// The job of this run for product, to be recorded before its package
/// step: the command's own, joined with the cut job that it finishes (whose
/// install or upgrade it stays, so that the command that finishes it still
/// crosses the release); added: the components it adds, removed: those it
/// removes (the command's lists win over the cut job's).
JobRecord job_of_run(const RunContext& run, const Options& options, const std::string& product,
                     const Options::ProductSelection& selection, const JobRecord& cut);

}  // namespace driver
