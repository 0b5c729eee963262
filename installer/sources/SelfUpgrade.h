#pragma once

#include <string>

class Opsys;
class TiXmlElement;

/// The installer's replacement by the exact version that a catalogue
/// demands. A catalogue file (products.inf3, a product file, a build file)
/// may carry an "exact_required_deckwright" element; when its version is
/// not the running one, the catalogue reader throws NeedSelfUpgrade and the
/// driver fetches that version and restarts with it.
class SelfUpgrade {
  public:
    /// The signal from the catalogue reader to the driver: the installer
    /// must be replaced first. Deliberately not an `error`.
    class NeedSelfUpgrade {};

    /// What the catalogue demands; all empty until a demand is read.
    struct Required {
        std::string version;
        /// Folder of the binaries on the mirror, "Vexon_Installer" by default.
        std::string binary_directory;
        /// File name of the binary, the platform name by default.
        std::string binary_name;
        /// 32 lower-case hexadecimal digits, or empty (then the mirror's
        /// checksum file is asked).
        std::string md5;
    };

    enum class Mode { UPGRADE, DISABLED };

    /// Reads the demand of catalogue element `element` (its
    /// "exact_required_deckwright" child) into the process-wide values and,
    /// when the demanded version differs from the running one (older or
    /// newer alike), throws NeedSelfUpgrade in Mode::UPGRADE; in
    /// Mode::DISABLED (--disable-self-upgrade) it only warns. No
    /// child, or an empty "version", is no demand. A binary folder or name
    /// that is absolute, holds ".." or a control character, or a malformed
    /// md5, is refused with error::repository() naming the element's row and
    /// column; the values stay as they were then.
    static void check_required_DW_version(const TiXmlElement* element, Mode mode);

    /// The demand read last (empty values when none).
    static const Required& required();
    /// Forgets the demand (a catalogue read again starts afresh).
    static void clearRequired();

    /// "quindarel_installer_<vendor>_<version part>_<arch part>" of the
    /// running system.
    static std::string get_platform_binary_name();
    /// The same for a given system: the arch with i486, i586 and i686 as
    /// i386; on Linux the version cut to its major part for Debian and the
    /// RedHat family, to two parts for Ubuntu, and padded to two parts with
    /// "0" for the Debian family.
    static std::string platform_binary_name(const Opsys& system);
};
