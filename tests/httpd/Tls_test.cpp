// TLS set-up of the server, against curl and openssl s_client on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <memory>

#include "common/system/SelfSignedCertificate.h"
#include "httpd/TlsSetup.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"

namespace {

void httpsPage(dwhttpd_arg* arg) {
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\n\r\nhttps=%s",
                   dwhttpd_get_env(arg, "HTTPS") ? "1" : "-");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

void keptPage(dwhttpd_arg* arg) {
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// A TLS client of its own making, to write what it likes in one record and
/// read with a time-out.
class TlsClient {
  public:
    explicit TlsClient(int port) : context_(SSL_CTX_new(TLS_client_method()), SSL_CTX_free) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct sockaddr_in to = {};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        struct timeval patience = {10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (::connect(fd_, reinterpret_cast<struct sockaddr*>(&to), sizeof to) != 0) return;
        ssl_ = SSL_new(context_.get());
        SSL_set_fd(ssl_, fd_);
        connected_ = SSL_connect(ssl_) == 1;
    }
    ~TlsClient() {
        if (ssl_) SSL_free(ssl_);
        ::close(fd_);
    }
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;

    bool connected() const { return connected_; }
    bool write(const std::string& text) {
        return SSL_write(ssl_, text.data(), static_cast<int>(text.size())) ==
               static_cast<int>(text.size());
    }
    /// What came until the server closed, or until it said nothing for the
    /// socket's time-out.
    std::string readAll() {
        std::string text;
        char buffer[4096];
        int n;
        while ((n = SSL_read(ssl_, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

  private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_;
    SSL* ssl_ = nullptr;
    int fd_ = -1;
    bool connected_ = false;
};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class TlsTest : public ::testing::Test {
  protected:
    TlsTest() : certificate(SelfSignedCertificate(dir.file(".deckwright")).getPath()) {}

    /// What s_client says for a handshake with the given options; *ok tells
    /// whether it succeeded.
    std::string handshake(const TestServer& server, const std::string& options, bool* ok) {
        int status = 0;
        const std::string out =
            runCommand("openssl s_client -connect 127.0.0.1:" + std::to_string(server.port()) +
                           " " + options + " </dev/null 2>&1",
                       &status);
        *ok = status == 0 && out.find("Cipher is (NONE)") == std::string::npos &&
              out.find("New, ") != std::string::npos;
        return out;
    }

    TempDir dir;
    const std::string certificate;
};

TEST_F(TlsTest, PagesAreServedOverTlsAndPlainRequestsToItAreClosed) {
    TestServer server(
        dir.path(), {{"ports", "127.0.0.1:0s,127.0.0.1:0"}, {"ssl_cert", certificate}},
        [](dwhttpd_ctx* ctx) { dwhttpd_register_uri(ctx, "/page", httpsPage, nullptr); });
    const std::string https = "https://127.0.0.1:" + std::to_string(server.port(0)) + "/page";
    EXPECT_EQ("https=1", runCommand("curl -sS -k --max-time 20 " + https));
    EXPECT_EQ("https=-", runCommand("curl -sS --max-time 20 http://127.0.0.1:" +
                                    std::to_string(server.port(1)) + "/page"));
    int status = 0;
    runCommand(
        "curl -sS --max-time 20 http://127.0.0.1:" + std::to_string(server.port(0)) + "/page",
        &status);
    EXPECT_NE(0, status);
}

// Two requests pipelined in one TLS write of more than the input buffer holds
// (its head's 16 KiB and a body's 1000 bytes): what TLS decrypted but the
// buffer could not take is read as soon as the first request is answered,
// not once the socket brings more, which it never does. The server polls for
// a minute, so a server that waits for the socket answers too late.
TEST_F(TlsTest, APipelinedRequestThatTlsHoldsDecryptedIsReadWithoutWaitingForTheSocket) {
    TestServer server(
        dir.path(),
        {{"ports", "127.0.0.1:0s"}, {"ssl_cert", certificate}, {"max_body_size", "1000"}},
        [](dwhttpd_ctx* ctx) { dwhttpd_register_uri(ctx, "/page", keptPage, nullptr); }, 60000);
    TlsClient client(server.port());
    ASSERT_TRUE(client.connected());
    const std::string first =
        "GET /page HTTP/1.1\r\nHost: a\r\nX-Pad: " + std::string(16000, 'a') + "\r\n\r\n";
    const std::string second = "GET /page HTTP/1.1\r\nHost: a\r\nX-Pad: " + std::string(2000, 'b') +
                               "\r\nConnection: close\r\n\r\n";
    ASSERT_GT(first.size() + second.size(), 16384u + 1000u);
    ASSERT_TRUE(client.write(first + second));
    const std::string answers = client.readAll();
    EXPECT_EQ(2u, occurrences(answers, "HTTP/1.1 200 OK")) << answers.substr(0, 400);
}

TEST_F(TlsTest, ProtocolsFollowTheSetting) {
    const struct {
        const char* setting;
        bool tls11, tls12, tls13;
    } cases[] = {
        {"", false, true, true},  // TLS 1.2 at least unless asked otherwise
        {"TLSv1.2 TLSv1.3", false, true, true},
        {"TLSv1.2", false, true, false},
        {"TLSv1.3", false, false, true},
        {"TLSv1.2 TLSv1.4", false, true, false},
        {"TLSv1.1 TLSv1.2", true, true, false},
    };
    // The client's own floor must not hide what the server offers.
    const std::string old = "-cipher DEFAULT@SECLEVEL=0";
    for (const auto& c : cases) {
        TestServer server(
            dir.path(),
            {{"ports", "127.0.0.1:0s"}, {"ssl_cert", certificate}, {"ssl_protocols", c.setting}});
        bool ok = false;
        handshake(server, "-tls1_1 " + old, &ok);
        EXPECT_EQ(c.tls11, ok) << "TLS 1.1 with \"" << c.setting << "\"";
        handshake(server, "-tls1_2", &ok);
        EXPECT_EQ(c.tls12, ok) << "TLS 1.2 with \"" << c.setting << "\"";
        handshake(server, "-tls1_3", &ok);
        EXPECT_EQ(c.tls13, ok) << "TLS 1.3 with \"" << c.setting << "\"";
    }
}

TEST_F(TlsTest, DiffieHellmanParametersAppendedToTheCertificateAreUsed) {
    const std::string withDh = dir.file("with-dh.pem");
    runCommand("cp " + certificate + " " + withDh +
               " && openssl genpkey -genparam -algorithm DH -pkeyopt group:ffdhe3072 >> " + withDh);
    const std::string dhe = "-tls1_2 -cipher DHE-RSA-AES256-GCM-SHA384";
    bool ok = false;
    {
        TestServer server(dir.path(), {{"ports", "127.0.0.1:0s"}, {"ssl_cert", withDh}});
        const std::string out = handshake(server, dhe, &ok);
        EXPECT_TRUE(ok) << out;
        EXPECT_NE(std::string::npos, out.find("Server Temp Key: DH, 3072 bits")) << out;
    }
    TestServer server(dir.path(), {{"ports", "127.0.0.1:0s"}, {"ssl_cert", certificate}});
    const std::string out = handshake(server, dhe, &ok);
    EXPECT_TRUE(ok) << out;
    EXPECT_EQ(std::string::npos, out.find("3072 bits")) << out;
}

// TLS 1.2 offers only suites with forward secrecy (ECDHE, DHE) and an AEAD
// cipher unless the operator names others.
TEST_F(TlsTest, TlsTwelveOffersOnlyForwardSecretAeadSuitesByDefault) {
    const struct {
        const char* setting;  // ssl_ciphers; null: not given
        const char* suite;
        bool accepted;
    } cases[] = {
        {nullptr, "AES128-GCM-SHA256", false},              // static RSA key exchange
        {nullptr, "AES256-SHA", false},                     // static RSA, CBC with SHA-1
        {nullptr, "ECDHE-RSA-AES128-SHA", false},           // CBC with SHA-1
        {nullptr, "DHE-RSA-AES256-SHA", false},             // CBC with SHA-1
        {nullptr, "ECDHE-RSA-AES256-SHA384", false},        // CBC
        {nullptr, "ECDHE-RSA-AES128-GCM-SHA256", true},
        {nullptr, "ECDHE-RSA-CHACHA20-POLY1305", true},
        {nullptr, "DHE-RSA-AES256-GCM-SHA384", true},
        {"AES128-GCM-SHA256", "AES128-GCM-SHA256", true},   // the operator's own list
        {"AES128-GCM-SHA256", "ECDHE-RSA-AES128-GCM-SHA256", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.suite) + " with " + (c.setting ? c.setting : "the default"));
        std::vector<std::pair<std::string, std::string>> options = {{"ports", "127.0.0.1:0s"},
                                                                    {"ssl_cert", certificate}};
        if (c.setting) options.emplace_back("ssl_ciphers", c.setting);
        TestServer server(dir.path(), options);
        bool ok = false;
        const std::string out =
            handshake(server, std::string("-tls1_2 -cipher ") + c.suite + "@SECLEVEL=0", &ok);
        EXPECT_EQ(c.accepted, ok) << out;
    }
    TestServer server(dir.path(), {{"ports", "127.0.0.1:0s"}, {"ssl_cert", certificate}});
    bool ok = false;
    const std::string out = handshake(server, "-tls1_3", &ok);
    EXPECT_TRUE(ok) << "TLS 1.3 as before\n" << out;
}

TEST(TlsProtocolsTest, UnknownAndCommaSeparatedWordsNameNoProtocol) {
    const struct {
        const char* value;
        long mask;  // -1: refused
        const char* unknown;
    } cases[] = {
        {"TLSv1.2 TLSv1.3", SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1, ""},
        {"TLSv1.2,TLSv1.3", -1, "TLSv1.2,TLSv1.3"},
        {"SSLv2", -1, ""},
        {"TLSv1.2 TLSv1.4",
         SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1 | SSL_OP_NO_TLSv1_3, "TLSv1.4"},
        {"tlsv1.2", -1, "tlsv1.2"},
    };
    for (const auto& c : cases) {
        std::string unknown, problem;
        EXPECT_EQ(c.mask, protocolDisableMask(c.value, &unknown, &problem)) << c.value;
        EXPECT_EQ(c.unknown, unknown) << c.value;
        if (c.mask < 0) {
            EXPECT_EQ(
                std::string("None of the requested SSL protocols (") + c.value + ") are supported.",
                problem);
        }
    }
}

}  // namespace
