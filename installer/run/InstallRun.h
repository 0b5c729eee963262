#pragma once

#include <string>
#include <vector>

#include "installer/components/DwComponent.h"

class ComponentManager;
class ComponentsExamine;
class Installer;

namespace driver {

class RunContext;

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
/// ("err_comps_remove_takes_others"), both error::user(); names the tree
/// lacks as the tree's unknownNames() says. Logs what the relations add or
/// remove.
void apply_component_lists(ComponentManager& tree, const std::string& product,
                           const std::vector<std::string>& install,
                           const std::vector<std::string>& remove);

/// The installation: the settings exported, the product sources switched
/// to the selection, the installer's sequence, the catalogue's installed
/// state renewed and the post-installation examination. Neither SIGHUP nor
/// a stop without a signal cuts it. The installer has resolved and checked
/// its package set. A failure runs the examinations of a failed run and
/// logs their results before the error goes on unchanged.
void install_run(RunContext& run, ComponentsExamine& examine, Installer& installer);

/// After a successful installation: the configurator keeps its changes, the
/// post-examinations run (a failed one is error::packages() "examine_unpassed"),
/// and the system package cache goes unless the run keeps it.
void post_examine(RunContext& run, Installer& installer, ComponentsExamine& examine);

}  // namespace driver
