// The description of an operating system (kernel, vendor, version, architecture) and its
// detection from the distribution's release files.
#include "common/system/Opsys.h"

#include <utility>

#include "common/text/StringUtils.h"

// Describes a system by vendor, name, version, architecture and environment, and decides whether
// one description fits another. The texts sit in a shared record that is not changed through the
// object: default-built objects share the single detected record, others get their own. matches
// requires vendor, name, version and architecture all to fit and leaves the environment out.
std::string Opsys::override_name;
std::string Opsys::override_vendor;
std::string Opsys::override_version;
std::string Opsys::override_arch;
std::string Opsys::override_environment;

namespace {

// Without a dash, the whole text is returned.
std::string beforeFirstDash(const std::string& text) { return text.substr(0, text.find('-')); }

/// Equal, or with `loose` one of the two left open.
bool sameOrOpen(const std::string& mine, const std::string& theirs, bool loose) {
    return mine == theirs || (loose && (mine.empty() || theirs.empty()));
}

}  // namespace

Opsys::opsys_rep::opsys_rep(std::string name_, std::string vendor_, std::string version_,
                            std::string arch_, std::string environment_)
    : name(std::move(name_)),
      vendor(std::move(vendor_)),
      version(std::move(version_)),
      arch(std::move(arch_)),
      environment(std::move(environment_)) {}

std::ostream& Opsys::opsys_rep::print(std::ostream& out) const {
    out << "'" << vendor << "' '" << name << "' '" << version << "' '" << arch << "'";
    if (!environment.empty()) out << " under " << environment;
    return out;
}

Opsys::Opsys() {
    // Detected once; the function-local static makes a racing first call safe.
    static const std::shared_ptr<const opsys_rep> detected = std::make_shared<opsys_detect>();
    rep_ = detected;
}

Opsys::Opsys(const std::string& name, const std::string& vendor, const std::string& version,
             const std::string& arch, const std::string& environment)
    : rep_(std::make_shared<opsys_rep>(name, vendor, version, arch, environment)) {}

bool Opsys::isDebianFamily() const { return vendor() == "Debian" || vendor() == "Ubuntu"; }

bool Opsys::isRedHatFamily() const {
    for (const char* member : {"CentOS", "RedHat", "CloudLinux", "VBLinux", "AlmaLinux", "Rocky"})
        if (vendor() == member) return true;
    return false;
}

// Not symmetric: this object is what is asked for and `system` what is there, so swapping them can
// change the answer for architectures.
bool Opsys::matches(const Opsys& system, bool loose) const {
    return sameOrOpen(vendor(), system.vendor(), loose) &&
           sameOrOpen(name(), system.name(), loose) && matchVersion(system.version(), loose) &&
           matchArch(system.arch(), loose);
}

// The family rules look only at this object's vendor, as matches has compared the vendors already.
// Ubuntu is not covered by the major release rule, so there "20.04" does not fit "20.10". For
// Microsoft, "10-1" and "10-2" both reduce to "10" and fit.
bool Opsys::matchVersion(const std::string& system_version, bool loose) const {
    if (sameOrOpen(version(), system_version, loose)) return true;
    // Debian and the RedHat family keep compatibility within a major release.
    if (vendor() == "Debian" || isRedHatFamily())
        return before_first_dot(version()) == before_first_dot(system_version);
    if (vendor() == "Microsoft")
        return beforeFirstDash(version()) == beforeFirstDash(system_version);
    return false;
}

// An older 32-bit architecture fits a newer system, never the reverse: "i386" fits an "i686"
// system, but "i686" does not fit an "i386" one. An "x86_64" system accepts only "x86_64", or an
// open value when `loose`.
bool Opsys::matchArch(const std::string& system_arch, bool loose) const {
    if (sameOrOpen(arch(), system_arch, loose)) return true;
    if (system_arch == "i686") return arch() == "i586" || arch() == "i486" || arch() == "i386";
    if (system_arch == "i586") return arch() == "i486" || arch() == "i386";
    return false;
}

std::ostream& operator<<(std::ostream& out, const Opsys& opsys) { return opsys->print(out); }
