#include "common/system/SelfSignedCertificate.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/POpen.h"
#include "common/system/fileops.h"
#include "common/text/TextEscape.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

// The names of this file are its own when it is compiled merged with others.
namespace self_signed_certificate_test {
namespace {

mode_t modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

/// What `openssl <arguments>` prints on standard output; status its exit code.
std::string openssl(const std::string& arguments, int* status = nullptr) {
    std::ostringstream out, err;
    const int code = exec_command("openssl " + arguments, false, false, &out, &err);
    if (status) *status = code;
    return out.str();
}

std::vector<std::string> entries(const std::string& directory) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(directory.c_str())) {
        while (const struct dirent* entry = ::readdir(d))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        ::closedir(d);
    }
    return names;
}

/// The number of bits of a serial as `openssl x509 -serial` prints it ("serial=0A1B...").
int serialBits(const std::string& printed) {
    std::string hex = printed.substr(printed.find('=') + 1);
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
    const std::size_t first = hex.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    hex.erase(0, first);
    const int top = std::stoi(hex.substr(0, 1), nullptr, 16);
    int bits = static_cast<int>(hex.size() - 1) * 4;
    for (int value = top; value; value >>= 1) ++bits;
    return bits;
}

/// Writes a key and a self-signed certificate valid from now + notBefore to
/// now + notAfter (seconds; negative in the past) to path, as an
/// administrator's own pair would be.
void writePair(const std::string& path, long notBefore, long notAfter) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 7);
    X509_gmtime_adj(X509_getm_notBefore(certificate), notBefore);
    X509_gmtime_adj(X509_getm_notAfter(certificate), notAfter);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("own"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, file);
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_X509(file, certificate);
    std::fclose(file);
    ::chmod(path.c_str(), 0600);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

class SelfSignedCertificateTest : public ::testing::Test {
  protected:
    std::string logText() const { return testLog.text(); }

    TempDir dir;
    TestLog testLog{dir.file("test.log")};
};

TEST_F(SelfSignedCertificateTest, AKeyAndASelfSignedCertificateInOnePrivateFile) {
    const std::string folder = dir.file("home/.deckwright");
    std::string path;
    {
        SelfSignedCertificate certificate(folder);
        path = certificate.getPath();
    }
    EXPECT_EQ(folder + "/deckwright.pem", path);
    EXPECT_EQ(0600u, modeOf(path));
    EXPECT_EQ(0700u, modeOf(folder));
    EXPECT_EQ(std::vector<std::string>{"deckwright.pem"}, entries(folder));  // no temporary left
    const std::string pem = readFile(path);
    EXPECT_EQ(0u, pem.find("-----BEGIN PRIVATE KEY-----\n"));  // the key first, unencrypted
    EXPECT_LT(pem.find("-----END PRIVATE KEY-----"), pem.find("-----BEGIN CERTIFICATE-----"));

    const std::string quoted = shell_quote(path);
    const std::string text = openssl("x509 -noout -text -in " + quoted);
    const std::string name =
        "C = CH, L = Example City, O = Vexon, CN = Vexon Installer, emailAddress = "
        "support@example.com";
    EXPECT_NE(std::string::npos, text.find("Subject: " + name)) << text;
    EXPECT_NE(std::string::npos, text.find("Issuer: " + name)) << text;
    EXPECT_NE(std::string::npos, text.find("Version: 3 (0x2)")) << text;
    EXPECT_NE(std::string::npos, text.find("Public-Key: (2048 bit)")) << text;
    EXPECT_NE(std::string::npos, text.find("Signature Algorithm: sha256WithRSAEncryption")) << text;

    // Valid now and for 365 days: still valid in 364, no longer in 366.
    int status = -1;
    openssl("x509 -noout -checkend 0 -in " + quoted, &status);
    EXPECT_EQ(0, status);
    openssl("x509 -noout -checkend " + std::to_string(364 * 86400) + " -in " + quoted, &status);
    EXPECT_EQ(0, status);
    openssl("x509 -noout -checkend " + std::to_string(366 * 86400) + " -in " + quoted, &status);
    EXPECT_EQ(1, status);

    EXPECT_GE(serialBits(openssl("x509 -noout -serial -in " + quoted)), 64);
    openssl("verify -CAfile " + quoted + " " + quoted, &status);
    EXPECT_EQ(0, status) << "the certificate is not signed by its own key";
    EXPECT_NE(std::string::npos,
              openssl("pkey -check -noout -in " + quoted, &status).find("Key is valid"));
    EXPECT_EQ(0, status);
    EXPECT_EQ(openssl("x509 -noout -modulus -in " + quoted),
              openssl("rsa -noout -modulus -in " + quoted));
}

TEST_F(SelfSignedCertificateTest, SerialsDoNotRepeat) {
    std::vector<std::string> serials;
    for (int i = 0; i < 3; ++i) {
        const std::string folder = dir.file("home" + std::to_string(i));
        SelfSignedCertificate certificate(folder);
        serials.push_back(openssl("x509 -noout -serial -in " + shell_quote(certificate.getPath())));
    }
    EXPECT_NE(serials[0], serials[1]);
    EXPECT_NE(serials[1], serials[2]);
    EXPECT_NE(serials[0], serials[2]);
}

TEST_F(SelfSignedCertificateTest, AnExistingFileIsUsedUnchanged) {
    const std::string folder = dir.file(".deckwright");
    std::string first;
    {
        SelfSignedCertificate certificate(folder);
        first = readFile(certificate.getPath());
    }
    EXPECT_NE(std::string::npos, logText().find("Generate self-signed certificate"));
    testLog.restart();
    {
        SelfSignedCertificate certificate(folder);
        EXPECT_EQ(first, readFile(certificate.getPath()));
    }
    EXPECT_EQ(std::string::npos, logText().find("Generate self-signed certificate")) << logText();

    // A valid pair put there by hand is kept.
    const std::string path = folder + "/deckwright.pem";
    writePair(path, -86400, 90 * 86400);
    const std::string own = readFile(path);
    SelfSignedCertificate certificate(folder);
    EXPECT_EQ(own, readFile(certificate.getPath()));
}

TEST_F(SelfSignedCertificateTest, AnUnusableOrExpiringFileIsReplaced) {
    const std::string folder = dir.file(".deckwright");
    const std::string path = folder + "/deckwright.pem";
    const struct {
        const char* name;
        long notBefore;
        long notAfter;
        const char* replacement;  // null: written by writePair
    } cases[] = {
        {"expired", -10 * 86400, -86400, nullptr},
        {"expires within 30 days", -86400, 20 * 86400, nullptr},
        {"not PEM at all", 0, 0, "a certificate of the administrator's own\n"},
        {"a key alone", 0, 0, "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"},
    };
    ::mkdir(folder.c_str(), 0700);
    for (const auto& c : cases) {
        if (c.replacement)
            writeFile(path, c.replacement);
        else
            writePair(path, c.notBefore, c.notAfter);
        const std::string old = readFile(path);
        SelfSignedCertificate certificate(folder);
        EXPECT_NE(old, readFile(certificate.getPath())) << c.name;
        EXPECT_TRUE(SelfSignedCertificate::isUsable(path)) << c.name;
        EXPECT_EQ(0600u, modeOf(path)) << c.name;
    }
    // A key that does not belong to the certificate.
    writePair(path, -86400, 90 * 86400);
    const std::string pem = readFile(path);
    writePair(dir.file("other.pem"), -86400, 90 * 86400);
    const std::string other = readFile(dir.file("other.pem"));
    const std::string mixed = other.substr(0, other.find("-----BEGIN CERTIFICATE-----")) +
                              pem.substr(pem.find("-----BEGIN CERTIFICATE-----"));
    writeFile(path, mixed);
    EXPECT_FALSE(SelfSignedCertificate::isUsable(path));
}

TEST_F(SelfSignedCertificateTest, TheCertificateNamesTheHostAndItsAddresses) {
    SelfSignedCertificate certificate(dir.file(".deckwright"));
    const std::string text = openssl("x509 -noout -ext subjectAltName -in " + shell_quote(certificate.getPath()));
    char host[256] = "";
    ::gethostname(host, sizeof host - 1);
    EXPECT_NE(std::string::npos, text.find(std::string("DNS:") + host)) << text;
    EXPECT_NE(std::string::npos, text.find("DNS:localhost")) << text;
    EXPECT_NE(std::string::npos, text.find("IP Address:127.0.0.1")) << text;
    EXPECT_NE(std::string::npos, text.find("IP Address:0:0:0:0:0:0:0:1")) << text;
}

TEST_F(SelfSignedCertificateTest, TheFolderIsMadePrivate) {
    // Missing parents are made too; an existing open folder is closed; the
    // umask changes nothing.
    const mode_t old_mask = ::umask(0);
    const std::string nested = dir.file("a/b/.deckwright");
    SelfSignedCertificate first(nested);
    EXPECT_EQ(0700u, modeOf(nested));
    EXPECT_EQ(0600u, modeOf(first.getPath()));
    ::umask(old_mask);

    const std::string open = dir.file("open");
    ASSERT_EQ(0, ::mkdir(open.c_str(), 0777));
    ASSERT_EQ(0, ::chmod(open.c_str(), 0777));
    SelfSignedCertificate second(open);
    EXPECT_EQ(0700u, modeOf(open));
}

TEST_F(SelfSignedCertificateTest, AFolderThatCannotServeIsRefused) {
    const std::string plain = dir.write("plain", "not a folder");
    const std::string others = dir.file("others");
    ASSERT_EQ(0, ::mkdir(others.c_str(), 0700));
    ASSERT_EQ(0, ::chown(others.c_str(), 12345, 12345));
    // A link to a folder of our own: followed, the folder would be made
    // private and written into wherever the link's maker pointed it.
    const std::string target = dir.file("elsewhere");
    ASSERT_EQ(0, ::mkdir(target.c_str(), 0755));
    ASSERT_EQ(0, ::chmod(target.c_str(), 0755));
    const std::string link = dir.file("link");
    ASSERT_EQ(0, ::symlink(target.c_str(), link.c_str()));
    const struct {
        std::string folder;
        std::string reason;
    } cases[] = {
        {plain, std::strerror(ENOTDIR)},
        {others, "it belongs to user id 12345"},
        {link, "it is a symbolic link"},
    };
    for (const auto& c : cases) {
        const error e = thrownError([&] { SelfSignedCertificate certificate(c.folder); });
        EXPECT_EQ(format_message("err_mkdir", c.folder, c.reason) + "\n", e.message());
        expectCodes(e, 4, 1, 1, 2);
    }
    EXPECT_EQ(std::vector<std::string>{}, entries(others));
    EXPECT_EQ(std::vector<std::string>{}, entries(target));
    EXPECT_EQ(0755u, modeOf(target));
}

TEST_F(SelfSignedCertificateTest, AWriteFailureLeavesNoFile) {
    const std::string folder = dir.file(".deckwright");
    // A file size limit makes the write fail half-way (EFBIG), as a full disk would.
    const std::string result = runInChild([&] {
        SelfSignedCertificate certificate(folder);
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {512, 512};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
        try {
            certificate.getPath();
        } catch (const error& e) {
            return std::to_string(e.e_class) + std::to_string(e.e_repeat) +
                   std::to_string(e.e_state) + std::to_string(e.e_support) + " " + e.message();
        }
        return std::string("written");
    });
    EXPECT_EQ(0u, result.find("4212 ")) << result;
    EXPECT_NE(std::string::npos, result.find(folder + "/deckwright.pem")) << result;
    EXPECT_EQ(std::vector<std::string>{}, entries(folder));
}

TEST(SelfSignedCertificateHome, TheDefaultFileIsInTheHomeDirectory) {
    IN_PRIVATE_HOME();
    SelfSignedCertificate certificate;
    EXPECT_EQ(get_home_dir() + "/.deckwright/deckwright.pem", certificate.getPath());
    EXPECT_EQ(0700u, modeOf(get_home_dir() + "/.deckwright"));
    EXPECT_EQ(0600u, modeOf(certificate.getPath()));
}

}  // namespace
}  // namespace self_signed_certificate_test
