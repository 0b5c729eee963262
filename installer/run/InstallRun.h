#pragma once

#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/components/DwComponent.h"

class ComponentManager;
class ComponentsExamine;
class Installer;
class RunContext;

namespace driver {

/// " 'a' 'b'": names in a log line.
std::string log_name_list(const std::vector<std::string>& names);

/// "Description (name), Description (name)": components in messages about
/// what a change would remove.
std::string component_list_text(const std::vector<comp_cptr_t>& components);

/// Requests the installation of the named components of a product and the
/// removal of others, with what their relations demand. Refuses an implicit
/// removal that a component denies ("err_deps_deny_implicit_remove") and
/// conflicting requests ("err_deps_conflict"), both error::dependencies();
/// the removal of an installed component that is not removable
/// ("err_comp_uninstall_not_supported") and, when removals were named,
/// one that takes installed components not named with it
/// ("err_comps_remove_takes_others"), both error::user(); an alternative
/// that its radio group's installed one may not be switched to
/// ("err_comp_switch_not_allowed", error::user()); names the tree lacks as
/// the tree's unknownNames() says. Logs what the relations add or
/// remove.
void apply_component_lists(ComponentManager& tree, const std::string& product,
                           const std::vector<std::string>& install,
                           const std::vector<std::string>& remove);

/// The explicit removal of each named package (the "remove-package"
/// option), whether or not a component owns it.
void request_package_removals(ComponentManager& tree, Repository& repository,
                              const std::vector<std::string>& names);

/// Stops the run before anything changes when an examination that ran
/// failed: error::packages() "examine_unpassed" with the results. Other
/// results (warnings) let it go on.
void refuse_failed_examination(const ComponentsExamine& examine);

/// The installation: the settings exported, the product sources switched
/// to the selection, the installer's sequence, the catalogue's installed
/// state renewed and the post-installation examination. Neither SIGHUP nor
/// a stop without a signal cuts it. The installer has resolved and checked
/// its package set. A failure runs the examinations of a failed run and
/// logs their results before the error goes on unchanged.
void install_run(RunContext& run, ComponentsExamine& examine, Installer& installer);

/// Whether an earlier installation ended after its package step began and
/// before its POST actions finished (its failure flag is there).
bool interrupted_run_found(RunContext& run);

/// For a run that has nothing to change: completes an interrupted earlier
/// installation (Installer::completeInterruptedRun()), keeps the
/// configurator's changes and says that the changes were applied. False,
/// with nothing done, when there was none. SIGHUP waits meanwhile, and
/// every stop while the POST actions run.
bool complete_interrupted_run(RunContext& run, Installer& installer);

/// After a successful installation: the configurator keeps its changes, the
/// post-examinations run (check_post_examinations), and the system package
/// cache in /tmp goes unless the run keeps it; only root's own regular file
/// goes, whatever else holds that name stays and is no failure.
void post_examine(RunContext& run, Installer& installer, ComponentsExamine& examine);

/// Runs the post-installation examinations (only those marked "always" with
/// only_always): a failed one fails the run (error::packages()
/// "examine_unpassed"), other results are logged.
void check_post_examinations(ComponentsExamine& examine, bool only_always);

}  // namespace driver
