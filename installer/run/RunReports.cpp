// What the problem report says about the run, stored as the run gets there, and the
// reports of failures and examinations sent.
#include "installer/run/RunReports.h"

#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/process/SelinuxNote.h"
#include "installer/run/ReportError.h"

namespace driver {

// Looks at the selection as it stands at the time of the call, so it belongs after the releases
// are selected. With none selected, nothing is stored.
void record_product_versions(const BuildManager& catalogue) {
    for (const BuildManager::release_ptr& release : catalogue.getReleases(true))
        if (release->selected)
            ReportError::set_product_version(release->product->id,
                                             release->version.getEpochVersion());
}

// Passes the addresses of the caller's objects; no copy is made here.
void record_install_info(BuildManager& catalogue, ComponentManager& tree) {
    ReportError::set_install_info(&catalogue, &tree);
}

void record_packages_info(const cpkgs_t& packages, Repository& repository) {
    // The reporter lists packages it does not change.
    std::vector<Package*> listed;
    // Only pointers are gathered; the packages themselves are neither copied nor taken over.
    for (const Package* package : packages) listed.push_back(const_cast<Package*>(package));
    ReportError::set_packages_info(listed, &repository);
}

void send_failure_report(const error& failed) {
    // Tested before anything is written, so a marked error leaves no trace in the collected text
    // either.
    if (failed.hasMark(error::NO_PROBLEM_REPORT)) return;
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY) << "ERROR: " << std::endl
                                                       << failed.report() << std::endl;
    ReportError::Details details;
    details.component = "installer";
    // The summary takes just the message; the full report text went into the collected stream
    // above.
    details.summary = failed.message();
    ReportError::send(details);
}

// Logging comes first and does not depend on the mark: an error marked NO_PROBLEM_REPORT still
// reaches the log, although send_failure_report() then returns at once.
void report_failed_installation(const error& failed) {
    log_selinux_mode();
    Log(Log::ERROR) << "Error: " << failed.report();
    send_failure_report(failed);
}

void send_examination_report(const std::string& results, bool operator_went_on) {
    Messages texts;
    // The results are collected before send(), as in send_failure_report(). The same message text
    // opens the collected part and serves as the summary.
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY)
        << texts.get("examine_unpassed") << std::endl
        << results << std::endl
        << "User continued installation: " << (operator_went_on ? "Yes" : "No") << std::endl;
    ReportError::Details details;
    details.severity = 1;
    details.component = "precheck";
    // The number runs opposite to the flag: true gives "Yes" in the text and 0 here, false gives
    // "No" and 1.
    details.user_continued = operator_went_on ? 0 : 1;
    details.summary = texts.get("examine_unpassed");
    ReportError::send(details);
}

}  // namespace driver
