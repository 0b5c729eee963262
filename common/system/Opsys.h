#pragma once

#include <memory>
#include <ostream>
#include <string>

/// The description of an operating system by five texts: the kernel name
/// ("Linux"), the vendor ("Debian", "Ubuntu", "CentOS", "RedHat", ...), the
/// version as the distribution writes it (sometimes prefixed "el" or "es"),
/// the machine architecture ("x86_64", "i686") and the environment ("vb"
/// inside a Vesselbox container, otherwise empty).
///
/// `Opsys()` is the running system, detected once per process on first use;
/// the five-text constructor describes the target system of a catalogue
/// build, and matches() tells whether such a build fits the running system.
/// Handles are cheap copies that share one immutable description.
class Opsys {
  public:
    struct opsys_rep {
        opsys_rep() = default;
        opsys_rep(std::string name, std::string vendor, std::string version, std::string arch,
                  std::string environment);

        /// Writes 'vendor' 'name' 'version' 'arch', then " under <environment>"
        /// when there is one.
        std::ostream& print(std::ostream& out) const;

        std::string name;
        std::string vendor;
        std::string version;
        std::string arch;
        std::string environment;
    };

    /// The running system as the kernel (uname) and the distribution's files
    /// under `root`/etc and `root`/proc describe it; `root` is empty for the
    /// machine's own root and a fixture tree in tests. The override values
    /// replace what they are set for. Never fails: what cannot be read stays
    /// empty. Logs one info line with the result.
    struct opsys_detect : opsys_rep {
        explicit opsys_detect(const std::string& root = std::string());
    };

    /// The running system, detected on the first call of the process (on the
    /// main thread before others start, as the options ask for it first).
    Opsys();
    /// A description of its own, such as the target system of a build.
    Opsys(const std::string& name, const std::string& vendor, const std::string& version,
          const std::string& arch, const std::string& environment);

    const opsys_rep& operator*() const { return *rep_; }
    const opsys_rep* operator->() const { return rep_.get(); }
    const std::string& name() const { return rep_->name; }
    const std::string& vendor() const { return rep_->vendor; }
    const std::string& version() const { return rep_->version; }
    const std::string& arch() const { return rep_->arch; }
    const std::string& environment() const { return rep_->environment; }

    /// Vendor "Debian" or "Ubuntu".
    bool isDebianFamily() const;
    /// Vendor "CentOS", "RedHat", "CloudLinux", "VBLinux", "AlmaLinux" or
    /// "Rocky" ("Oracle" belongs to neither family).
    bool isRedHatFamily() const;

    /// Whether this description (a build's target) fits `system`. With
    /// `loose` (the catalogue choosing builds) an empty text on either side
    /// fits anything. Versions of Debian and the RedHat family compare by
    /// their major part, others exactly; an i386, i486 or i586 build fits an
    /// i686 system, and an i386 or i486 build an i586 one.
    bool matches(const Opsys& system, bool loose) const;
    bool matchVersion(const std::string& system_version, bool loose) const;
    bool matchArch(const std::string& system_arch, bool loose) const;

    /// Values that replace detected ones when they are set before the first
    /// Opsys(); set later, they change nothing.
    static std::string override_name;
    static std::string override_vendor;
    static std::string override_version;
    static std::string override_arch;
    static std::string override_environment;

  private:
    std::shared_ptr<const opsys_rep> rep_;
};

std::ostream& operator<<(std::ostream& out, const Opsys& opsys);
