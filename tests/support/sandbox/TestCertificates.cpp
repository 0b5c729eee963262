/*
 * Runs the openssl program to make a certificate authority and certificates signed by it, all in
 * one temporary folder. The constructor creates the authority first and then calls issue() for the
 * server certificate; later calls to issue() sign with the same authority key. Callers get paths
 * into that folder, not the contents of the files.
 */
#include "tests/support/sandbox/TestCertificates.h"

#include <sys/stat.h>

#include <stdexcept>

#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/PackageText.h"

namespace sandbox {
namespace {

/// "openssl req" options that make a fresh P-256 key without passphrase.
std::vector<std::string> newKeyOptions(const std::string& key) {
    return {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key};
}

void restrictKey(const std::string& key) {
    if (::chmod(key.c_str(), 0600) != 0) throw std::runtime_error("cannot protect " + key);
}

}  // namespace

TestCertificates::TestCertificates() : dir_("deckwright-ca") {
    ca_ = {dir_.file("ca.pem"), dir_.file("ca.key")};
    // With -x509 the command writes a self-signed certificate instead of a request, so the
    // authority needs no signing step.
    std::vector<std::string> command = {"openssl", "req", "-x509"};
    const std::vector<std::string> key = newKeyOptions(ca_.key);
    command.insert(command.end(), key.begin(), key.end());
    command.insert(
        command.end(),
        {"-out", ca_.certificate, "-days", "2", "-subj", "/CN=Deckwright Sandbox CA", "-addext",
         "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    runChecked(command);
    restrictKey(ca_.key);
    // Has to come last, since issue() signs with the authority's certificate and key made above.
    server_ = issue("127.0.0.1", {"IP:127.0.0.1", "DNS:localhost"});
}

CertificateFiles TestCertificates::issue(const std::string& common_name,
                                         const std::vector<std::string>& alternative_names) const {
    // Keeps file names and serial numbers distinct within one authority: the server certificate is
    // issued-1 with serial 1001, the next one issued-2 with serial 1002.
    const int serial = ++issued_;
    const std::string base = dir_.file("issued-" + std::to_string(serial));
    const CertificateFiles issued = {base + ".pem", base + ".key"};
    std::vector<std::string> request = {"openssl", "req"};
    const std::vector<std::string> key = newKeyOptions(issued.key);
    request.insert(request.end(), key.begin(), key.end());
    // A slash in common_name would start another subject field, as openssl splits -subj at
    // slashes.
    request.insert(request.end(), {"-out", base + ".csr", "-subj", "/CN=" + common_name});
    runChecked(request);
    restrictKey(issued.key);
    std::string extensions =
        "basicConstraints=CA:FALSE\n"
        "keyUsage=critical,digitalSignature,keyEncipherment\n"
        "extendedKeyUsage=serverAuth,clientAuth\n";
    if (!alternative_names.empty())
        extensions += "subjectAltName=" + joined(alternative_names, ",") + "\n";
    writeFile(base + ".ext", extensions);
    runChecked({"openssl", "x509", "-req", "-in", base + ".csr", "-CA", ca_.certificate, "-CAkey",
                ca_.key, "-set_serial", std::to_string(1000 + serial), "-days", "2", "-extfile",
                base + ".ext", "-out", issued.certificate});
    return issued;
}

}  // namespace sandbox
