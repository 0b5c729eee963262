// The operating systems of the selected releases' builds, with the build file of each.
#include "installer/reports/OSListReporter.h"

#include <iomanip>

#include "common/base/Messages.h"
#include "common/system/fileops.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"

// Walks the builds of the catalogue's selected releases and prints one line for each: vendor and
// version right-aligned, then the file name of its configuration.
OSListReporter::OSListReporter(BuildManager* catalogue)
    : Reporter(STATUS_OK, "", ""), catalogue_(catalogue) {}

std::ostream& OSListReporter::put(std::ostream& out) const {
    // There is no XML form, so the error is thrown before anything is written.
    if (xml_output_enabled()) {
        error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << Messages().get("err_src_xmlblist");
        throw e;
    }
    for (const BuildManager::release_ptr& release : catalogue_->getReleases(true)) {
        if (!release->selected) continue;
        for (const boost::shared_ptr<Build>& build : release->builds) {
            // setw applies to one output only, but std::right would stay on the stream, so the
            // flags are put back before the file name.
            const std::ios_base::fmtflags flags = out.flags();
            out << std::right << std::setw(15) << build->os_vendor + build->os_version + ": ";
            out.flags(flags);
            out << fileops::basename(build->config) << std::endl;
        }
    }
    return out;
}
