#pragma once

#include <set>
#include <string>
#include <vector>

#include "installer/install/CutJobFiles.h"
#include "installer/install/JobRecord.h"
#include "installer/options/Options.h"

class ComponentManager;
class RunContext;

/// The rules of a change while an earlier run's job is cut (its failure
/// flag is there), over plain facts: which runs go on, which are refused
/// and with what advice, and which record a run leaves. The driver gathers
/// the facts (below); the rules decide.
namespace cut_policy {

/// What the catalogue of this source offers of a cut job.
struct Offer {
    bool product = true;
    bool release = true;
    /// The id of the product's installed release, when the source offers it.
    std::string installedRelease;
    /// The components of the job's release that its builds hold (empty:
    /// unknown, every name passes).
    std::set<std::string> components;
};

/// The part of the cut job that this source can finish: the job without the
/// components it does not hold and, for a release it no longer offers, the
/// update of the installed release. missing: what the source lacks
/// ("product x", "release y", "component z"). Empty when nothing of the job
/// can be finished here (the product, or both releases, are gone).
JobRecord offered_part(const JobRecord& cut, const Offer& offer, std::vector<std::string>& missing);

/// What the run asks, as far as the rules need it.
struct Run {
    /// The command names what it does (install, upgrade, add, remove):
    /// unlike an update or the legacy options, it need not trust the
    /// installed release and components to stand for the cut job.
    bool explicitCommand = false;
    /// The run selects the cut job's product, and which release of it.
    bool selectsProduct = false;
    std::string release;
    /// The components of that product the run removes.
    std::vector<std::string> removes;
    /// The components the run names (to add or to remove).
    std::vector<std::string> names;
};

enum class Verdict {
    /// No cut job, or the run finishes it with its own change.
    PROCEED,
    /// Another product or release: refused, naming the job's command.
    OTHER_JOB,
    /// The run removes what the cut job was adding: refused before its
    /// package step (dpkg refuses to remove a package it left half
    /// installed), naming the job's command.
    UNDOES_CUT_JOB,
    /// The flag's record cannot be read, and the run does not name its
    /// job: refused, saying so.
    UNREADABLE,
    /// The run asks for what the cut job names and the source lacks, or
    /// the source offers nothing of the job and the run does not name its
    /// own: refused, saying what the source lacks and what can be done.
    UNFINISHABLE,
};

/// cut: the job as the run may finish it (offered_part() of the record);
/// missing: what the source lacks of the record (offered_part()). A record
/// that cannot be read, or of which this source offers nothing, lets a run
/// go on that names its own job (it finishes that one); a readable one, a
/// run of its product and release that does not undo it.
Verdict judge(const CutJobFiles::Found& found, const JobRecord& cut,
              const std::vector<std::string>& missing, const Run& run);

/// Whether the run takes its own job for the cut job: the record cannot be
/// read, or nothing of it is offered here (judge() let it go on).
bool finishes_own_job(const CutJobFiles::Found& found, const JobRecord& cut);

/// The record of a run that finishes cut with its own job: the cut
/// install's or upgrade's operation stays (so that the command that
/// finishes it still crosses the release); the components of both, the
/// run's own lists winning where the two disagree.
JobRecord merged_job(const JobRecord& own, const JobRecord& cut);

}  // namespace cut_policy

namespace driver {

/// Whether the package database shows a product package left unfinished
/// (a run cut in its package step).
bool product_step_cut(RunContext& run);

/// The earlier run's job as the change finds it below the run's root; a
/// cut that the package database shows without a readable record is
/// DAMAGED (CutJobFiles::find(bool)).
CutJobFiles::Found cut_job(RunContext& run);

/// The part of the cut job that the catalogue can finish (cut_policy::
/// offered_part()); what it lacks in missing.
JobRecord offered_cut_job(const RunContext& run, const JobRecord& cut,
                          std::vector<std::string>& missing);

/// The id of the release selected for product; empty when none is.
std::string selected_release_id(const RunContext& run, const std::string& product);

/// Refuses a change whose release the catalogue does not offer while an
/// earlier run's job is cut (the cut upgrade's bootstrapper may hide the
/// release it left), naming the command that finishes the job, or saying
/// that this source cannot. Nothing is refused without a cut job or for a
/// listing.
void refuse_unoffered_release(RunContext& run);

/// When the command's selector words, which the catalogue cannot
/// select, name the cut job's product or release that the source does not
/// offer: refuses, saying what it lacks ("cut_job_unfinishable"), instead
/// of the selectors' own refusal. Nothing otherwise.
void refuse_unselectable_cut_job(RunContext& run);

/// Refuses (error::user()) a change that the rules refuse (cut_policy::
/// judge()): the error names the command that finishes the job
/// ("status_installation_cut_by"), the one the status query names, or
/// says what this source lacks of it ("cut_job_unfinishable"), or that the
/// record cannot be read ("cut_record_unreadable").
void refuse_other_job(const RunContext& run, const CutJobFiles::Found& found, const JobRecord& cut,
                      const std::vector<std::string>& missing);

/// The components of preset in the build file of product's release in
/// tree, whose types the tree did not load (an installed release: a cut
/// job's bootstrapper may have made it so); empty without such a preset.
std::vector<std::string> preset_of_build(const ComponentManager& tree, const std::string& product,
                                         const std::string& preset);

/// The job of this run for product, to be recorded before its package
/// step: the command's own, merged with the cut job that it finishes
/// (cut_policy::merged_job()); added: the components it adds, removed:
/// those it removes.
JobRecord job_of_run(const RunContext& run, const Options& options, const std::string& product,
                     const Options::ProductSelection& selection, const JobRecord& cut);

}  // namespace driver
