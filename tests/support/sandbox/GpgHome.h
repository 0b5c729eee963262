#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"

namespace sandbox {

/// A private GnuPG home with one signing key made for the test, for signing
/// package repositories. The machine's keyrings are never touched.
///
/// The home lives in a temporary folder; its gpg-agent is a child of the
/// test (started in supervised mode on a socket the object makes), so it
/// stops with the object and dies with a killed test. The key is an Ed25519
/// key without passphrase, made in milliseconds; apt and rpm verify it.
class GpgHome {
  public:
    /// Makes the home and the key for `user_id`. Throws std::runtime_error
    /// with gpg's output when that fails.
    explicit GpgHome(const std::string& user_id = "Deckwright Sandbox <sandbox@example.invalid>");
    ~GpgHome();
    GpgHome(const GpgHome&) = delete;
    GpgHome& operator=(const GpgHome&) = delete;

    const std::string& home() const { return home_.path(); }
    /// The key's fingerprint (40 hex digits) and its long key id.
    const std::string& fingerprint() const { return fingerprint_; }
    std::string keyId() const { return fingerprint_.substr(fingerprint_.size() - 16); }

    /// Writes the public key to `path`: binary ("keyring" form, what apt's
    /// signed-by takes as a .gpg file) or ASCII-armored (.asc, rpm --import).
    enum class KeyFormat { kBinary, kArmored };
    void exportPublicKey(const std::string& path, KeyFormat format) const;
    /// The public key in ASCII armour, as a text (what a build file carries).
    std::string armoredPublicKey() const;

    /// Writes a clear-signed copy of `input` (apt's InRelease).
    void clearSign(const std::string& input, const std::string& output) const;
    /// Writes a detached signature of `input`, ASCII-armored (Release.gpg,
    /// repomd.xml.asc).
    void detachSign(const std::string& input, const std::string& output) const;

    /// The gpg command with the options every call here uses; append the
    /// operation. For tools that run gpg themselves (rpmsign), gpgOptions()
    /// are the same options without the program.
    std::vector<std::string> gpgCommand() const;
    std::vector<std::string> gpgOptions() const;

  private:
    void startAgent();

    TempDir home_;
    std::unique_ptr<ChildProcess> agent_;
    std::string fingerprint_;
};

}  // namespace sandbox
