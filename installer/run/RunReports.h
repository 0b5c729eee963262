#pragma once

#include <string>

#include "common/repository/Repository.h"

class BuildManager;
class ComponentManager;
class error;

namespace driver {

/// What a problem report says about the run, stored as the run gets there
/// (ReportError.h): the version of every selected release of the default
/// product for the sender, the releases and components of the change, and
/// the resolved packages.
void record_product_versions(const BuildManager& catalogue);
void record_install_info(BuildManager& catalogue, ComponentManager& tree);
void record_packages_info(const cpkgs_t& packages, Repository& repository);

/// The problem report of an error that ends a run, unless the error is
/// marked not to be reported: "ERROR: " and the error's report are added to
/// the collected text, so that a failure with nothing collected before it
/// is reported as well.
void send_failure_report(const error& failed);

/// The failure of the installation that the web wizard runs on a thread of
/// its own: the SELinux mode and the error go to the log, and the error is
/// reported as send_failure_report() does it.
void report_failed_installation(const error& failed);

/// The warning report of an examination before the installation that did
/// not pass: its results and whether the operator went on with the
/// installation (user_continued 0, "Yes") or stopped it (1, "No").
void send_examination_report(const std::string& results, bool operator_went_on);

}  // namespace driver
