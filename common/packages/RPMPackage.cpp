// The package of an RPM-based system, ordered by the RPM rules, with the RPM library's
// configuration read once per process.
#include "common/packages/RPMPackage.h"

#include <rpm/rpmlib.h>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"

namespace {

bool rpmConfigured = false;

}  // namespace

RPMPackage::RPMPackage(const std::string& name, const std::string& versionText)
    : Package(name, versionText) {
    configureRpm();
}

bool RPMPackage::isRpmConfigured() { return rpmConfigured; }

void RPMPackage::configureRpm() {
    if (rpmConfigured) return;
    if (rpmReadConfigFiles(nullptr, nullptr) != 0) {
        Log(Log::WARNING) << "rpmReadConfigFiles() failed.";
        error e = error::system();
        e << Messages().get("err_rpm_read_config");
        throw e;
    }
    rpmConfigured = true;
}
