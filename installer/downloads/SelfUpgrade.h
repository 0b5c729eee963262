#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/system/ProxySettings.h"

class CommandRunner;
struct DownloadSettings;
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

    // ---- The cache of installer binaries (SelfUpgradeCache.cpp) -----------

    /// The cache folder with a trailing "/": "/var/cache/quindarel_installer/"
    /// unless set (tests set their own).
    static std::string cache_dir();
    static void set_cache_dir(const std::string& folder);
    /// cache_dir(), made root's private folder (0700) when missing. A link,
    /// anything but a folder or another user's folder is refused:
    /// error::system() naming the folder and the reason.
    static std::string get_cache_dir();

    /// The binary to use: the platform name and the required version, or
    /// without a demand the newest "<platform name>_<n.n.n>" regular file of
    /// the cache that is newer than own (own itself when none is).
    static std::string get_cached_binary_name(const std::string& own);

    /// The first line of "<path> --print-version-of-this-binary", trimmed;
    /// empty (logged) when it cannot be had. Only for binaries whose digest
    /// was checked: this runs them.
    static std::string get_binary_version(CommandRunner& runner, const std::string& path);
    /// The first word of a ".md5sum" file; a missing or empty file is
    /// error::repository() "err_self_upgrade_no_md5sum".
    static std::string read_md5sum_file(const std::string& path);

    /// At start-up: the cached binary to switch to, or empty. The cache is
    /// used only when it is a root-owned folder (not a link) that neither
    /// group nor others may write, the binary only when it is root's regular
    /// file that others cannot write and its MD5 is the one of its ".md5sum"
    /// file; only then is it asked for its version. A binary that is not
    /// newer than own is deleted (its ".md5sum" stays). argv0 inside the
    /// cache means the program runs from it already: no switch.
    static std::string cached_binary_to_run(CommandRunner& runner, const std::string& argv0,
                                            const std::string& own);

    /// Puts the demanded binary into the cache: the expected MD5 from the
    /// demand or from the mirror's ".md5sum" file, the binary fetched (or
    /// copied from a local mirror) and checked against it before anything
    /// runs it, mode 0500, and its version checked against the demand
    /// ("err_selfupg_avail_ver_too_low"). Answers the binary's path. Throws
    /// the fetcher's errors and error::system() for a mismatch. The fetch
    /// goes with downloads.
    static std::string get_new_version(const std::string& source_url,
                                       const DownloadSettings& downloads, CommandRunner& runner);

    // ---- The restart (SelfUpgradeRestart.cpp) -------------------------------

    /// The restarted program's command line and the variables added to its
    /// environment.
    struct Restart {
        std::vector<std::string> arguments;
        std::vector<std::pair<std::string, std::string>> environment;
    };
    /// The environment variable that hands the proxy password to the
    /// restarted program; the options read and remove it.
    static const char* const PROXY_PASSWORD_VARIABLE;

    /// The arguments for a restart that keeps what the operator chose: own
    /// (this process's arguments), the source and target, the proxy, the
    /// selected releases (product id, release id; the default product's
    /// first releases without a product option), "--disable-browser" and
    /// the user interaction mode. The proxy password goes into the
    /// environment, never onto the command line, where every user can read it.
    static Restart get_arguments_with_state(
        const std::vector<std::string>& own, const char* user_interaction_mode,
        const std::string& source, const std::string& target, const ProxySettings& proxy,
        const std::vector<std::pair<std::string, std::string>>& selected_releases);

    /// A restart with the given arguments, except that a proxy password
    /// among them ("--proxy-password <p>" or "--proxy-password=<p>") moves
    /// into the environment.
    static Restart restart_with(const std::vector<std::string>& arguments);

    /// Replaces the process by the binary at path (argument 0 becomes path).
    /// Returns only by ending the process with status 1.
    [[noreturn]] static void restart(const std::string& path, const Restart& restart);
};
