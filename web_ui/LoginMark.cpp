// The mark of a browser that logged in during this page server's life: a random id and its
// keyed digest in a cookie, issued at a login and checked at the next.
#include "web_ui/LoginMark.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <map>

#include "common/base/error.h"
#include "common/packages/FileDigest.h"
#include "common/text/RandomToken.h"
#include "httpd/dwhttpd.h"
#include "web_ui/PageServerState.h"
#include "web_ui/RequestFacts.h"
#include "web_ui/SessionStore.h"

const char login_mark_cookie[] = "loginMark";

namespace {

/// Random bytes of a mark's id.
const std::size_t id_bytes = 16;

}  // namespace

LoginMark::LoginMark() {
    if (RAND_bytes(key_, sizeof key_) != 1)
        throw error::system() << "Cannot make the key of the login marks";
}

LoginMark::~LoginMark() { OPENSSL_cleanse(key_, sizeof key_); }

std::string LoginMark::digest(const std::string& id) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_, sizeof key_, reinterpret_cast<const unsigned char*>(id.data()),
         id.size(), mac, &length);
    return FileDigest::hex(mac, length);
}

std::string LoginMark::issue() const {
    const std::string id = random_hex(id_bytes);
    return id + "." + digest(id);
}

bool LoginMark::valid(const std::string& value) const {
    const std::size_t dot = value.find('.');
    if (dot != id_bytes * 2) return false;
    const std::string wanted = digest(value.substr(0, dot));
    const std::string given = value.substr(dot + 1);
    return given.size() == wanted.size() &&
           CRYPTO_memcmp(given.data(), wanted.data(), wanted.size()) == 0;
}

bool LoginMark::carried(dwhttpd_arg* arg) const {
    const char* header = dwhttpd_get_header(arg, "Cookie");
    std::map<std::string, std::string> cookies;
    if (!header || !SessionStore::parseCookies(header, cookies)) return false;
    const auto found = cookies.find(login_mark_cookie);
    return found != cookies.end() && valid(found->second);
}

void write_login_mark(dwhttpd_arg* arg) {
    // Kept for a day: a browser started again still carries it, and a page
    // server started again has another key, which no earlier mark fits.
    dwhttpd_printf(arg, "Set-Cookie: %s=%s; Max-Age=86400; HttpOnly; SameSite=Strict; Path=/%s\r\n",
                   login_mark_cookie, current_page_server().loginMark().issue().c_str(),
                   is_https_request(arg) ? "; Secure" : "");
}

bool carries_login_mark(dwhttpd_arg* arg) { return current_page_server().loginMark().carried(arg); }
