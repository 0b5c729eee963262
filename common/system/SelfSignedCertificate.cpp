// The web wizard's own certificate when the operator names none: an RSA key and a
// self-signed certificate in one PEM file of mode 0600.
#include "common/system/SelfSignedCertificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <set>

#include <cerrno>
#include <cstring>
#include <memory>

#include "common/base/AtomicFile.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/PrivateDirectory.h"
#include "common/base/error.h"
#include "common/system/fileops.h"

namespace {

// Keeps a private key and a certificate signed with that same key in one PEM file, and makes both
// anew when the file is missing or no longer usable. The constructor makes the directory private
// first; getPath then checks the file and calls generate when needed. generate finishes key,
// certificate and PEM text in memory before it opens the file, so a failure up to then leaves an
// existing file alone. The OpenSSL objects sit in unique_ptrs with this deleter, which frees them
// when fail() throws.
struct OpensslFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(BIGNUM* number) const { BN_free(number); }
};
typedef std::unique_ptr<EVP_PKEY, OpensslFree> Key;
typedef std::unique_ptr<X509, OpensslFree> Certificate;
typedef std::unique_ptr<BIO, OpensslFree> Bio;
typedef std::unique_ptr<BIGNUM, OpensslFree> BigNumber;

// The subject, which is also the issuer; locality and e-mail hold neutral
// example values.
const struct {
    int nid;
    const char* value;
} kSubject[] = {
    {NID_countryName, "CH"},
    {NID_localityName, "Example City"},
    {NID_organizationName, "Vexon"},
    {NID_commonName, "Vexon Installer"},
    {NID_pkcs9_emailAddress, "support@example.com"},
};

/// Random bytes of the serial number: 128 bits from the CSPRNG, so that no
/// two certificates of this issuer share a serial (browsers refuse a second
/// certificate with a serial they saw).
const int kSerialBytes = 16;

[[noreturn]] void fail(const std::string& text) {
    error e = error::system(error::REPEAT_MAY_HELP);
    e << text;
    throw e;
}

// Unlike fail(), this error doesn't carry REPEAT_MAY_HELP.
[[noreturn]] void directoryFailed(const std::string& directory, const std::string& reason) {
    error e = error::system();
    e << format_message("err_mkdir", directory, reason);
    throw e;
}

/// Makes directory private to the effective user (make_private_directory).
/// A link or a folder of another user is refused: its owner could replace
/// the key.
void makePrivateDirectory(const std::string& directory) {
    const std::string refused = make_private_directory(directory);
    if (!refused.empty()) directoryFailed(directory, refused);
}

// ERR_get_error() takes the oldest entry off the thread's error queue, so a second call would give
// the next code or 0. The number is shown in decimal.
std::string opensslErrorCode() { return std::to_string(ERR_get_error()); }

Key generateKey() {
    // The key size goes through a variable argument list that reads a size_t for RSA; without the
    // cast an int would be passed there.
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA",
                              static_cast<size_t>(SelfSignedCertificate::kKeyBits)));
    if (!key)
        fail("Error certificate creation: unable to generate " +
             std::to_string(SelfSignedCertificate::kKeyBits) +
             "-bits RSA key: " + opensslErrorCode());
    return key;
}

/// A positive random serial of 127 bits (the top bit is set, so it always
/// takes its full length).
bool setRandomSerial(X509* certificate) {
    unsigned char bytes[kSerialBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return false;
    // Clearing bit 7 keeps the number positive in its signed encoding, and setting bit 6 rules out
    // leading zero bytes: 0xff becomes 0x7f and 0x00 becomes 0x40. The serial is thus 16 bytes
    // long each time, with 126 random bits.
    bytes[0] = static_cast<unsigned char>((bytes[0] & 0x7f) | 0x40);
    BigNumber serial(BN_bin2bn(bytes, sizeof bytes, nullptr));
    OPENSSL_cleanse(bytes, sizeof bytes);
    // The certificate's own serial field is passed as the target and filled in place, so there is
    // nothing further to set or free.
    return serial && BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate));
}

bool setSubjectAndIssuer(X509* certificate) {
    // This pointer belongs to the certificate: entries added to it change the subject directly,
    // and it must not be freed here.
    X509_NAME* name = X509_get_subject_name(certificate);
    for (const auto& entry : kSubject) {
        if (!X509_NAME_add_entry_by_NID(name, entry.nid, MBSTRING_ASC,
                                        reinterpret_cast<const unsigned char*>(entry.value), -1, -1,
                                        0))
            return false;
    }
    // The issuer is a copy of the name, so it has to be set after the loop has added every entry.
    return X509_set_issuer_name(certificate, name) == 1;
}

/// The names a browser may reach this host by: its name, "localhost" and
/// the addresses of its interfaces (IPv6 link-local ones left out: they only
/// mean something with an interface).
std::string subjectAltNames() {
    // The sets drop duplicates, as the loopback addresses normally turn up again among the
    // interfaces, and they fix the order of the names.
    std::set<std::string> dns = {"localhost"};
    // The zeroed buffer and the size less one keep a zero byte at the end, even if the host name
    // is cut off.
    char host[256] = "";
    if (::gethostname(host, sizeof host - 1) == 0 && host[0]) dns.insert(host);
    std::set<std::string> addresses = {"127.0.0.1", "::1"};
    struct ifaddrs* list = nullptr;
    if (::getifaddrs(&list) == 0) {
        for (const struct ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            // getifaddrs() may list interfaces without an address.
            if (!entry->ifa_addr) continue;
            char text[INET6_ADDRSTRLEN] = "";
            if (entry->ifa_addr->sa_family == AF_INET) {
                inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr,
                          text, sizeof text);
            } else if (entry->ifa_addr->sa_family == AF_INET6) {
                const in6_addr& six = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr;
                if (IN6_IS_ADDR_LINKLOCAL(&six)) continue;
                inet_ntop(AF_INET6, &six, text, sizeof text);
            }
            // Other address families leave text empty and are skipped here.
            if (text[0]) addresses.insert(text);
        }
        ::freeifaddrs(list);
    }
    std::string names;
    for (const std::string& name : dns) names += (names.empty() ? "DNS:" : ",DNS:") + name;
    for (const std::string& address : addresses) names += ",IP:" + address;
    return names;
}

bool addSubjectAltNames(X509* certificate) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate stands for both issuer and subject, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, subjectAltNames().c_str());
    if (!extension) return false;
    // X509_add_ext() stores a copy, so the extension is freed below whether or not this worked.
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

Certificate makeCertificate(EVP_PKEY* key) {
    Certificate certificate(X509_new());
    // Versions count from 0, so 2 means X.509 v3, which extensions require. The chain stops at the
    // first step that fails, and all of them end in the same message.
    if (!certificate || X509_set_version(certificate.get(), 2) != 1 ||
        !setRandomSerial(certificate.get()) ||
        !X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0) ||
        !X509_gmtime_adj(X509_getm_notAfter(certificate.get()),
                         SelfSignedCertificate::kValiditySeconds) ||
        X509_set_pubkey(certificate.get(), key) != 1 || !setSubjectAndIssuer(certificate.get()) ||
        !addSubjectAltNames(certificate.get()))
        fail("Error certificate creation: unable to create X509 structure.");
    // Signing comes last because the signature covers all the fields set above. The call returns
    // the signature's length, so success is any positive number and not just 1.
    if (X509_sign(certificate.get(), key, EVP_sha256()) <= 0)
        fail("Error certificate creation: unable to sign certificate");
    return certificate;
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate()
    : SelfSignedCertificate(get_home_dir() + "/.deckwright") {}

SelfSignedCertificate::SelfSignedCertificate(const std::string& directory)
    : path_(directory + "/deckwright.pem") {
    makePrivateDirectory(directory);
}

SelfSignedCertificate::~SelfSignedCertificate() = default;

const std::string& SelfSignedCertificate::getPath() {
    if (!fileops::exists(path_)) {
        generate();
    } else if (!isUsable(path_)) {
        Log(Log::INFO) << "The certificate in " << path_
                       << " cannot be read, has expired or expires soon: making a new one";
        generate();
    }
    return path_;
}

bool SelfSignedCertificate::isUsable(const std::string& path) {
    Bio file(BIO_new_file(path.c_str(), "r"));
    if (!file) return false;
    Key key(PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr));
    // The rewind lets the certificate be found even when it stands before the key in the file. A
    // file BIO returns 0 for a successful reset, unlike most other BIO calls.
    if (!key || BIO_reset(file.get()) != 0) {
        ERR_clear_error();
        return false;
    }
    Certificate certificate(PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr));
    ERR_clear_error();
    if (!certificate || X509_check_private_key(certificate.get(), key.get()) != 1) {
        ERR_clear_error();
        return false;
    }
    std::time_t renewal = std::time(nullptr) + kRenewBeforeSeconds;
    // X509_cmp_time() returns 0 for a date it can't parse, so such a certificate counts as
    // unusable too. One with 31 days left passes; one with 29 days left is replaced.
    return X509_cmp_time(X509_get0_notAfter(certificate.get()), &renewal) > 0;
}

void SelfSignedCertificate::generate() {
    Log(Log::INFO) << "Generate self-signed certificate for access to web interface to " << path_;
    Log(Log::INFO) << "Generating private key ";
    const Key key = generateKey();
    Log(Log::INFO) << "Generating x509 certificate ";
    const Certificate certificate = makeCertificate(key.get());

    // The PEM text is built in the secure heap, which is wiped when freed.
    Bio pem(BIO_new(BIO_s_secmem()));
    if (!pem) fail(format_message("err_filewrite2", path_, "private key"));
    Log(Log::INFO) << "Writing private key to " << path_;
    // The null cipher writes the key unencrypted, so that isUsable() can read it back without a
    // passphrase.
    if (PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        fail(format_message("err_filewrite2", path_, "private key"));
    Log(Log::INFO) << "Writing certificate to " << path_;
    if (PEM_write_bio_X509(pem.get(), certificate.get()) != 1)
        fail(format_message("err_filewrite2", path_, "x509 certificate"));

    char* data = nullptr;
    // data points into the BIO's own memory, so pem has to outlive the write below.
    const long size = BIO_get_mem_data(pem.get(), &data);
    AtomicFile file(path_, 0600);
    file.write(data, static_cast<std::size_t>(size));
    file.commit();
}
