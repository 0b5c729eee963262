#pragma once

#include <openssl/evp.h>

#include <string>

#include "tests/httpd/RawClient.h"

/// The realm of the servers of the tests (the default of `auth_realm`).
inline const char* testRealm() { return "deckwright.local"; }

/// The MD5 digest of text in lower-case hexadecimal.
inline std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

/// Writes a password file with the line of user in the tests' realm, as an
/// operator makes it: with printf and md5sum.
inline void writePasswordFile(const std::string& path, const std::string& user,
                              const std::string& password) {
    const std::string realm = testRealm();
    runCommand("printf '" + user + ":%s:%s\\n' " + realm + " \"$(printf " + user + ":" + realm +
               ":" + password + " | md5sum | cut -d' ' -f1)\" > " + path);
}

/// The "Authorization" header line of a raw request by user with password
/// for method and uri, answering nonce.
inline std::string digestAuthorization(const std::string& method, const std::string& uri,
                                       const std::string& nonce, const std::string& user,
                                       const std::string& password) {
    const std::string ha1 = md5Hex(user + ":" + testRealm() + ":" + password);
    const std::string response =
        md5Hex(ha1 + ":" + nonce + ":00000001:abc:auth:" + md5Hex(method + ":" + uri));
    return "Authorization: Digest username=\"" + user + "\", realm=\"" + testRealm() +
           "\", nonce=\"" + nonce + "\", uri=\"" + uri +
           "\", qop=auth, nc=00000001, cnonce=\"abc\", response=\"" + response + "\"\r\n";
}

/// The nonce of the Digest challenge in a response, or the empty text.
inline std::string challengeNonce(const std::string& response) {
    const std::size_t at = response.find("nonce=\"");
    if (at == std::string::npos) return std::string();
    return response.substr(at + 7, response.find('"', at + 7) - at - 7);
}

/// The status of the last response in curl's output (a Digest login shows
/// the challenge first).
inline int lastStatusOf(const std::string& output) {
    const std::size_t at = output.rfind("HTTP/1.1 ");
    return at == std::string::npos ? 0 : statusOf(output.substr(at));
}
