// One operating-system build of a release or an add-on: the system it is for and where its
// build file lies.
#include "installer/catalogue/Build.h"

#include <sstream>

#include "common/base/Log.h"
#include "installer/catalogue/Release.h"

// Records which operating system a build is for and where its build file lies, and turns that into
// text for the log. The constructor copies the catalogue's values and keeps only a weak reference
// to the release, so the build does not keep its release alive. setParent swaps that reference
// later, and the stream operator and toString both go through print, so the wording is decided in
// one place.
Build::Build(const boost::shared_ptr<Release>& release, const std::string& os_name,
             const std::string& os_vendor, const std::string& os_version,
             const std::string& os_arch, const std::string& os_release_name,
             const std::string& environment, const std::string& config,
             const std::string& deprecated)
    : os_name(os_name),
      os_vendor(os_vendor),
      os_version(os_version),
      os_arch(os_arch),
      os_release_name(os_release_name),
      environment(environment),
      config(config),
      deprecated(deprecated == "true"),
      release(release) {}

void Build::setParent(const boost::shared_ptr<Release>& parent) {
    const boost::shared_ptr<Release> old = getRelease();
    if (old) {
        // An empty or expired old parent skips the message, so a first attachment is silent.
        Log{Log::DEBUG} << "DEBUG: Build (addon?) " << *this << " change parent from "
                        << releaseLabel(*old) << " to "
                        << (parent ? releaseLabel(*parent) : std::string());
    }
    release = parent;
}

void Build::print(std::ostream& out) const {
    out << "build for " << os_name << ' ' << os_vendor << ' ' << os_version << ' ' << os_arch;
    if (!environment.empty()) out << " under " << environment;
    if (!config.empty()) out << " (" << config << ')';
}

std::string Build::toString() const {
    std::ostringstream out;
    print(out);
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const Build& build) {
    build.print(out);
    return out;
}
