#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "installer/repos/GpgKeyManager.h"

/// The products' signing keys in the RPM database.
///
/// An update imports the new keys first and only then erases the product
/// keys that the set no longer holds, so a failed import never leaves the
/// database without the product's key. Product keys are the key packages
/// ("gpg-pubkey") whose summary ("gpg(<uid>)", or "<uid> public key" of
/// newer rpm) names one of the products' key user ids:
/// the configured ones and those of the keys being imported. The RPM
/// database has no backup: a rollback of the run leaves the keys as they are.
class YumGpgKeyManager : public GpgKeyManager {
  public:
    /// The summaries of the maker's signing keys by default.
    static const std::vector<std::string>& defaultKeySummaries();

    explicit YumGpgKeyManager(const Context& context,
                              std::vector<std::string> summaries = defaultKeySummaries());

    void updateKeys(const std::set<std::string>& keys) override;
    /// "/bin/rpm --import" of the key, retried while the database is locked;
    /// a final failure throws error::system() "Unable to import GPG key.".
    void importKey(const std::string& key) override;

    /// One installed key package: name-version-release and summary.
    struct InstalledKey {
        std::string nvr;
        std::string summary;
    };
    /// The key packages of the database; a failed query throws.
    std::vector<InstalledKey> installedKeys();

    /// Adds the short key ids (8 lower-case hexadecimal digits, the version
    /// of the key package) and the user ids of an armored or binary key, read
    /// by GnuPG in a private home; adds nothing when that fails.
    void describeKey(const std::string& key, std::set<std::string>& ids,
                     std::set<std::string>& user_ids);

    /// The pause between attempts of the rpm key commands (60 seconds).
    void setRetryPause(std::chrono::milliseconds pause) { pause_ = pause; }

    static const char* const kQueryCommand;

  private:
    void removeOldVexonKeys(const std::set<std::string>& keep_ids,
                            const std::set<std::string>& user_ids);

    std::vector<std::string> summaries_;
    std::chrono::milliseconds pause_ = std::chrono::seconds(60);
};
