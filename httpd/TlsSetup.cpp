// The server's TLS context: certificate and key, Diffie-Hellman parameters, protocols (TLS
// 1.2 and later unless named) and cipher suites.
#include "httpd/TlsSetup.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include <cstdio>

#include "httpd/ServerOptions.h"

namespace {

const struct {
    const char* word;
    long bit;
} kProtocols[] = {
    {"SSLv2", 0},
    {"SSLv3", SSL_OP_NO_SSLv3},
    {"TLSv1", SSL_OP_NO_TLSv1},
    {"TLSv1.1", SSL_OP_NO_TLSv1_1},
    {"TLSv1.2", SSL_OP_NO_TLSv1_2},
    {"TLSv1.3", SSL_OP_NO_TLSv1_3},
    {"DTLSv1", SSL_OP_NO_TLSv1},
    {"DTLSv1.2", SSL_OP_NO_TLSv1_2},
};

const long kAllProtocols =
    SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1 | SSL_OP_NO_TLSv1_2 | SSL_OP_NO_TLSv1_3;

bool onlyBlanks(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

/// Diffie-Hellman parameters appended to the certificate file, if any;
/// otherwise the library's own groups (the RFC 7919 ones) are used.
void setDhParameters(SSL_CTX* ctx, const std::string& path) {
    BIO* bio = BIO_new_file(path.c_str(), "r");
    EVP_PKEY* parameters = bio ? PEM_read_bio_Parameters(bio, nullptr) : nullptr;
    if (bio) BIO_free(bio);
    ERR_clear_error();
    if (parameters && SSL_CTX_set0_tmp_dh_pkey(ctx, parameters) == 1) return;
    if (parameters) {
        EVP_PKEY_free(parameters);
        std::fprintf(stderr, "failed to set up DH params\n");
    }
    SSL_CTX_set_dh_auto(ctx, 1);
}

/// TLS 1.0 and 1.1 have no AEAD cipher, so the default list offers them
/// nothing: an operator who names them and leaves the cipher list at its
/// default gets the forward-secret CBC suites too (in TLS 1.2 as well, after
/// the default ones). A cipher list of the operator's stays as it is.
void allowOlderProtocolSuites(SSL_CTX* ctx, const ServerOptions& options) {
    const std::string& ciphers = options.get(ServerOptions::kSslCiphers);
    if (ciphers != ServerOptions::find("ssl_ciphers")->defaultValue) return;
    SSL_CTX_set_cipher_list(ctx, (ciphers + ":ECDHE+AES:DHE+AES").c_str());
}

}  // namespace

long protocolDisableMask(const std::string& value, std::string* unknown, std::string* problem) {
    long mask = kAllProtocols;
    bool cleared = false;
    std::size_t pos = 0;
    while (pos <= value.size()) {
        std::size_t end = value.find(' ', pos);
        if (end == std::string::npos) end = value.size();
        const std::string word = value.substr(pos, end - pos);
        pos = end + 1;
        if (word.empty()) continue;
        bool known = false;
        for (const auto& row : kProtocols) {
            if (word != row.word) continue;
            known = true;
            if (row.bit) {
                mask &= ~row.bit;
                cleared = true;
            }
        }
        if (!known) *unknown += (unknown->empty() ? "" : " ") + word;
    }
    if (!cleared) {
        *problem = "None of the requested SSL protocols (" + value + ") are supported.";
        return -1;
    }
    return mask;
}

SSL_CTX* createTlsContext(const ServerOptions& options, std::string* problem) {
    OPENSSL_init_ssl(0, nullptr);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) {
        *problem = "SSL_CTX_new error";
        return nullptr;
    }
    const std::string& certificate = options.get(ServerOptions::kSslCert);
    if (SSL_CTX_use_certificate_chain_file(ctx, certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(ctx) != 1) {
        *problem = "cannot open " + certificate;
        SSL_CTX_free(ctx);
        return nullptr;
    }
    if (SSL_CTX_set_cipher_list(ctx, options.get(ServerOptions::kSslCiphers).c_str()) != 1) {
        *problem = "SSL_CTX_set_cipher_list error";
        SSL_CTX_free(ctx);
        return nullptr;
    }
    const std::string& protocols = options.get(ServerOptions::kSslProtocols);
    if (onlyBlanks(protocols)) {
        SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    } else {
        std::string unknown;
        const long mask = protocolDisableMask(protocols, &unknown, problem);
        if (!unknown.empty()) std::fprintf(stderr, "Unknown protocol %s\n", unknown.c_str());
        if (mask < 0) {
            SSL_CTX_free(ctx);
            return nullptr;
        }
        // The operator named the protocols: the library's floor must not
        // hide an older one asked for.
        SSL_CTX_set_min_proto_version(ctx, 0);
        SSL_CTX_set_options(ctx, static_cast<uint64_t>(mask));
        // TLS 1.0 and 1.1 sign with SHA-1, which the library's default
        // security level refuses: only an operator who names them gets them.
        if ((mask & (SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1)) != (SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1)) {
            SSL_CTX_set_security_level(ctx, 0);
            allowOlderProtocolSuites(ctx, options);
        }
    }
    if (options.flag(ServerOptions::kSslCipherServerPreference))
        SSL_CTX_set_options(ctx, SSL_OP_CIPHER_SERVER_PREFERENCE);
    setDhParameters(ctx, certificate);
    ERR_clear_error();
    return ctx;
}
