#include "web_ui/LoginPage.h"

#include <openssl/crypto.h>

#include <cstring>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"
#include "httpd/dwhttpd.h"
#include "web_ui/HtmlTemplate.h"
#include "web_ui/HtmlText.h"
#include "web_ui/LoginThrottle.h"
#include "web_ui/PageRequests.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/ResponseWriters.h"
#include "web_ui/WebTemplates.h"
#include "web_ui/password_check.h"

namespace {

/// A posted form field, trimmed; empty when absent or too long.
std::string form_field(dwhttpd_arg* arg, const char* name, std::size_t size) {
    std::string value(size, '\0');
    const int length =
        dwhttpd_get_var(name, arg->in.buf, arg->in.len, &value[0], static_cast<int>(size));
    if (length <= 0) return std::string();
    value.resize(static_cast<std::size_t>(length));
    return trim(value);
}

/// Wipes a password from memory when it goes.
class PasswordText {
  public:
    explicit PasswordText(std::string text) : text_(std::move(text)) {}
    ~PasswordText() { OPENSSL_cleanse(&text_[0], text_.size()); }
    PasswordText(const PasswordText&) = delete;
    PasswordText& operator=(const PasswordText&) = delete;
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }

  private:
    std::string text_;
};

std::string language_of(const std::string& locale) { return locale.substr(0, locale.find('.')); }

void write_page(dwhttpd_arg* arg, const Session& session, PageValues& values) {
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\n");
    dwhttpd_printf(arg, "Content-Type: text/html\r\n");
    dwhttpd_printf(arg, "%s", no_framing_header);
    write_session_cookie(arg, session);
    dwhttpd_printf(arg, "\r\n");
    // Set last: a language chosen on this very form turns the page too.
    values["text_direction"] = text_direction();
    const std::string& page = loginTemplate();
    send_html_chunk(arg, page.data(), page.size(), values);
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

bool password_accepted(const std::string& login, const PasswordText& password) {
    try {
        return !login.empty() && is_current_user(login.c_str()) &&
               checkPassword(login.c_str(), password.c_str());
    } catch (const error& failure) {
        Log(Log::ERROR) << failure.message();
        return false;
    }
}

void log_in(dwhttpd_arg* arg, Session& session, const std::string& locale) {
    if (!locale.empty()) switch_locale(locale);
    session_store().loginSession(session);
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\n");
    dwhttpd_printf(arg, "Content-Type: text/html\r\n");
    dwhttpd_printf(arg, "%s", no_framing_header);
    write_session_cookie(arg, *session_store().current());
    send_refresh_to_summary(arg);
}

}  // namespace

void page_login(dwhttpd_arg* arg, Session& session) {
    PageValues values;
    set_version_value(values);
    values["language_selector"] = language_selector(true);
    values["csrf_token"] = html_escape(session.csrf_token);
    try {
        values["current_login"] = html_escape(current_user_name());
    } catch (const error& failure) {
        Log(Log::ERROR) << failure.message();
    }
    const char* method = dwhttpd_get_env(arg, "REQUEST_METHOD");
    if (!method || std::strcmp(method, "POST") != 0) return write_page(arg, session, values);

    const std::string locale = form_field(arg, "login_locale", 20);
    const std::string login = form_field(arg, "login", 1024);
    const PasswordText password(form_field(arg, "password", 1024));
    const std::string token = form_field(arg, "csrf_token", 41);
    const char* remote = dwhttpd_get_env(arg, "REMOTE_ADDR");
    const std::string address = remote ? remote : "";
    values["current_login"] = html_escape(login);
    // A form from another site (or an old page) logs nobody in.
    if (token.size() != session.csrf_token.size() ||
        CRYPTO_memcmp(token.data(), session.csrf_token.data(), token.size()) != 0)
        return write_page(arg, session, values);

    const bool languageChange =
        !locale.empty() && language_of(locale) != language_of(Messages().getLocale());
    // The language list posts the form as it stands, the login filled in
    // and the password most often not: such a post only changes the
    // language, and is no failed login that would make the address wait.
    const bool attempt = !languageChange || (!login.empty() && !password.empty());
    LoginThrottle& throttle = login_throttle();
    if (attempt) {
        if (!throttle.allowed(address, login_clock())) {
            Log(Log::WARNING) << "Login refused: too many failed logins from " + address;
            values["login_failed"] = "1";
            return write_page(arg, session, values);
        }
        if (password_accepted(login, password)) {
            throttle.succeeded(address);
            return log_in(arg, session, locale);
        }
        throttle.failed(address, login_clock());
        Log(Log::WARNING) << "Failed login from " + address;
    }
    if (languageChange && switch_locale(locale)) {
        values["language_selector"] = language_selector(true);
    } else {
        values["login_failed"] = "1";
    }
    write_page(arg, session, values);
}
