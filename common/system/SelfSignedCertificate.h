#pragma once

#include <string>

/// The certificate of the web wizard when the administrator names none: an
/// RSA key and a self-signed X.509 certificate in one PEM file (the key
/// first, unencrypted, then the certificate) at
/// <home>/.deckwright/deckwright.pem, made on first use and reused by later
/// runs whatever it holds (a pair put there by hand is used unchanged).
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
    /// file when none exists there yet. Failures throw error::system(REPEAT_MAY_HELP);
    /// the file is then not there.
    const std::string& getPath();

  private:
    void generate();

    std::string path_;
};
