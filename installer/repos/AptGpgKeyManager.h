#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "installer/repos/AptKeyringRecord.h"
#include "installer/repos/AutoremovedTempdir.h"
#include "installer/repos/GpgKeyManager.h"

/// The product keyring of APT, built with GnuPG in a private home.
///
/// The keyring "/etc/apt/keyrings/vexon.gpg" is shared by all products and
/// trusted only through the "signed-by" option of the products' own source
/// lines. An update merges the keyring's present keys with the new ones, so
/// loading one product keeps the keys of the others; it never writes the
/// keyring into /etc/apt/trusted.gpg.d, where every source of the system
/// (the operating system's included) would trust it, and removes an earlier
/// copy there once it holds nothing but product keys. Product keys found in
/// the legacy keyring "/etc/apt/trusted.gpg" are deleted from it by
/// fingerprint.
class AptGpgKeyManager : public GpgKeyManager {
  public:
    /// Finds "gpg", "gpg2" or "gpg1" (in this order) and makes the private
    /// home. Throws error::system() when no GnuPG command exists or the home
    /// cannot be made.
    explicit AptGpgKeyManager(const Context& context);

    /// Adds the keys to the product keyring. An empty set changes nothing, and
    /// so does a set whose every key GnuPG finds in the keyring as it is (the
    /// keyring is then not written again). A keyring that an earlier update
    /// left as it is, with every key merged then (AptKeyringRecord), is left
    /// alone without running GnuPG.
    void updateKeys(const std::set<std::string>& keys) override;
    /// Imports one key into the private home.
    void importKey(const std::string& key) override;

    /// What GnuPG's status lines ("--status-fd") said about one import.
    struct ImportStatus {
        /// The primary-key fingerprints of the keys imported or found
        /// unchanged (IMPORT_OK).
        std::set<std::string> fingerprints;
        /// False only when the summary (IMPORT_RES) says that every key read
        /// was already there, unchanged, and nothing was new or refused.
        bool changed = true;
    };
    static ImportStatus parseImportStatus(const std::vector<std::string>& lines);

    /// The primary-key fingerprints of a keyring file (none when it does not
    /// exist); only that keyring is read, never the private home's own keys.
    /// A keyring of version 4 keys in plain packets is read without GnuPG.
    std::set<std::string> getKeyringFingerprints(const std::string& keyring);

    /// The fingerprints that follow a primary key ("pub") in the colon
    /// listing of GnuPG; those of subkeys are not taken.
    static std::set<std::string> parseFingerprints(const std::vector<std::string>& lines);

    static const char* const kKeyring;
    static const char* const kTrustedCopy;
    static const char* const kLegacyKeyring;

    const std::string& gpgCommand() const { return gpg_; }

  private:
    static std::string findGpg(const std::string& root);
    /// The command name, " --no-options --homedir " and the home.
    std::string gpgBase() const;
    /// Runs a GnuPG command and returns its output lines; a failure throws
    /// with the line `failure` added.
    std::vector<std::string> runGpg(const std::string& arguments, const char* failure);
    /// Imports the files (shell-quoted, blank-separated) in one run.
    ImportStatus importFiles(const std::string& files);
    ImportStatus importKeys(const std::set<std::string>& keys);
    std::set<std::string> mergeKeys(const std::set<std::string>& keys);
    AptKeyringRecord::Files foundFiles() const;
    void keepKeyring() const;
    /// Puts the record's copy in place of the missing keyring; false when
    /// the copy is missing or is not what the record describes.
    bool placeCopy(const AptKeyringRecord& record) const;
    static bool allUnchanged(std::istream& counts);
    void exportKeyring(const std::string& target);
    void openFolderOf(const std::string& keyring) const;
    void removeTrustedCopy(const std::set<std::string>& product);
    void removeKeysFromLegacyKeyring(const std::set<std::string>& product);
    std::string hostPath(const std::string& path) const { return context().root + path; }

    std::string gpg_;
    AutoremovedTempdir home_;
};
