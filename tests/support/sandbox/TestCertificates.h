#pragma once

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace sandbox {

/// A certificate and its private key, as PEM files.
struct CertificateFiles {
    std::string certificate;
    std::string key;
};

/// A throwaway certificate authority made for one test (P-256 keys, valid
/// for two days), and a server certificate it signed for 127.0.0.1 and
/// localhost. Tests trust caCertificate() explicitly (curl's CAINFO, apt's
/// Acquire::https::CaInfo); the machine's trust store is never touched.
/// Everything lives in a private temporary folder (mode 0700; keys 0600).
class TestCertificates {
  public:
    /// Throws std::runtime_error with openssl's output when that fails.
    TestCertificates();

    const std::string& caCertificate() const { return ca_.certificate; }
    const CertificateFiles& server() const { return server_; }

    /// Issues another certificate signed by the authority, for `common_name`
    /// and the subject alternative names given ("IP:127.0.0.1",
    /// "DNS:mirror.test"); server and client use.
    CertificateFiles issue(const std::string& common_name,
                           const std::vector<std::string>& alternative_names) const;

  private:
    TempDir dir_;
    CertificateFiles ca_;
    CertificateFiles server_;
    mutable int issued_ = 0;
};

}  // namespace sandbox
