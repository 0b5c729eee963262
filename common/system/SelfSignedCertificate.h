#pragma once

#include <string>

/// The certificate of the web wizard when the administrator names none: an
/// RSA key and a self-signed X.509 certificate in one PEM file (the key
/// first, unencrypted, then the certificate) at
/// <home>/.deckwright/deckwright.pem, made on first use and reused by later
/// runs while it is usable: a key and a matching certificate that is valid
/// for more than kRenewBeforeSeconds (a pair put there by hand is used
/// unchanged). A file that cannot be read, or whose certificate has expired
/// or expires within that time, is replaced by a new pair. The certificate
/// names the host's name, "localhost" and the host's addresses as its
/// subject's alternative names, which browsers check instead of the common
/// name.
///
/// The folder is private (0700) and the file 0600 from its creation: it is
/// written to a temporary file beside it, made 0600 by its own open flags,
/// and renamed into place once complete, so no reader ever sees part of a
/// key and a failure leaves no file behind. The process umask, which other
/// threads share, is never touched.
///
/// A short-lived object: the caller keeps only the path.
class SelfSignedCertificate {
  public:
    /// Key size of the generated RSA key.
    static const int kKeyBits = 2048;
    /// Validity of a generated certificate from the moment it is made.
    static const long kValiditySeconds = 365L * 24 * 60 * 60;
    /// A certificate that expires within this time is replaced.
    static const long kRenewBeforeSeconds = 30L * 24 * 60 * 60;

    /// Sets the path below the effective user's home directory and makes
    /// its folder when missing (owner only). A folder that exists with
    /// access for group or others is made private. Failures throw error
    /// error::system() "err_mkdir" with the folder and the reason.
    SelfSignedCertificate();
    /// The same below another folder (tests; a home directory of its own).
    explicit SelfSignedCertificate(const std::string& directory);
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    /// The certificate file's path, after generating key, certificate and
    /// file when none usable exists there yet. Failures throw error
    /// error::system(REPEAT_MAY_HELP); the file is then not there (or still the old one).
    const std::string& getPath();

    /// Whether the file at path holds a key and a matching certificate
    /// that stays valid for more than kRenewBeforeSeconds.
    static bool isUsable(const std::string& path);

  private:
    void generate();

    std::string path_;
};
