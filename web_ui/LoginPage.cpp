// The page server's login page: the form, and a posted login checked through PAM within the
// throttle, the session then logged in under a new id.
#include "web_ui/LoginPage.h"

#include <openssl/crypto.h>

#include <cstring>
#include <memory>
#include <utility>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"
#include "httpd/dwhttpd.h"
#include "web_ui/HtmlTemplate.h"
#include "web_ui/HtmlText.h"
#include "web_ui/LoginMark.h"
#include "web_ui/LoginThrottle.h"
#include "web_ui/PageRequests.h"
#include "web_ui/PasswordChecker.h"
#include "web_ui/RequestFacts.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/ResponseWriters.h"
#include "web_ui/WaitingRequest.h"
#include "web_ui/WebTemplates.h"
#include "web_ui/password_check.h"

namespace {

/// How long a browser is asked to wait when the queue of checks is full.
const long busy_seconds = 5;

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
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

  private:
    std::string text_;
};

/// A login whose password is being checked: what its answer needs.
struct PendingLogin : WaitingRequest {
    static constexpr Kind waits_for = Kind::PASSWORD_CHECK;
    PendingLogin(std::shared_ptr<PasswordCheck> check_handle, std::string login_name,
                 std::string locale_name, std::string client_address,
                 const LoginStanding& network_standing, bool changes_language)
        : WaitingRequest(waits_for),
          check(std::move(check_handle)),
          login(std::move(login_name)),
          locale(std::move(locale_name)),
          address(std::move(client_address)),
          standing(network_standing),
          language_change(changes_language) {}

    std::shared_ptr<PasswordCheck> check;
    std::string login;
    std::string locale;
    std::string address;
    LoginStanding standing;
    bool language_change = false;
};

std::string language_of(const std::string& locale) { return locale.substr(0, locale.find('.')); }

/// Switches the wizard's language to one chosen on the login form: the
/// language is the page server's and the installer's, so a browser that is
/// not logged in changes it only while no browser is (a stranger's choice
/// never reaches the operator's pages; its own login carries its choice).
/// False when it may not, or the language is not supported.
bool switch_login_language(const std::string& locale) {
    return !session_store().anyLoggedIn() && switch_locale(locale);
}

/// The values of the form that every answer of the login page fills in.
PageValues form_values(const Session& session, const std::string& login) {
    PageValues values;
    set_version_value(values);
    values["language_selector"] = language_selector(true);
    values["csrf_token"] = html_escape(session.csrf_token);
    values["current_login"] = html_escape(login);
    if (session.signed_out_elsewhere) values["signed_out_elsewhere"] = "1";
    return values;
}

/// Whether the posted body holds the field, whatever its value.
bool posted(dwhttpd_arg* arg, const char* name) {
    return dwhttpd_get_var(name, arg->in.buf, arg->in.len, nullptr, 0) != -1;
}

std::string own_login() {
    try {
        return current_user_name();
    } catch (const error& failure) {
        Log(Log::ERROR) << failure.message();
        return std::string();
    }
}

/// The login page; a wait greater than 0 makes it an answer that tells the
/// browser how long to wait (429 for an address that must wait, 503 for a
/// full queue of checks).
void write_page(dwhttpd_arg* arg, const Session& session, PageValues& values, long wait = 0,
                const char* status = "200 OK") {
    dwhttpd_printf(arg, "HTTP/1.1 %s\r\n", status);
    dwhttpd_printf(arg, "Content-Type: text/html\r\n");
    dwhttpd_printf(arg, "%s", no_framing_header);
    if (wait > 0) {
        dwhttpd_printf(arg, "Retry-After: %ld\r\n", wait);
        values["login_wait"] =
            html_escape(format_message("web_login_wait", std::to_string(wait).c_str()));
    }
    write_session_cookie(arg, session);
    dwhttpd_printf(arg, "\r\n");
    // Set last: a language chosen on this very form turns the page too.
    values["text_direction"] = text_direction();
    const std::string& page = loginTemplate();
    send_html_chunk(arg, page.data(), page.size(), values);
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// The answer to a login that found no place among the checks, or whose
/// check could not be done: come back.
void write_busy_page(dwhttpd_arg* arg, const Session& session, PageValues& values,
                     const char* why = "too many logins are being checked") {
    Log(Log::WARNING) << std::string("Login refused: ") + why;
    write_page(arg, session, values, busy_seconds, "503 Service Unavailable");
}

/// The login form as a browser first sees it: the login of the page
/// server's own account, and a word when another browser's login signed
/// this one out.
void write_form(dwhttpd_arg* arg, const Session& session) {
    PageValues values = form_values(session, own_login());
    write_page(arg, session, values);
}

void log_in(dwhttpd_arg* arg, Session& session, const std::string& locale) {
    if (!locale.empty()) switch_locale(locale);
    session_store().loginSession(session);
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\n");
    dwhttpd_printf(arg, "Content-Type: text/html\r\n");
    dwhttpd_printf(arg, "%s", no_framing_header);
    write_session_cookie(arg, *session_store().current());
    write_login_mark(arg);
    send_refresh_to_summary(arg);
}

/// The answer to a login whose check is done.
void answer_login(dwhttpd_arg* arg, const PendingLogin& pending) {
    Session& session = request_session(arg);
    LoginThrottle& throttle = login_throttle();
    if (pending.check->turnedAway() || pending.check->notChecked()) {
        // Never checked (turned away, or PAM could not do the check): no
        // failure of the client's, and its turn comes again.
        throttle.turnedAway(pending.address, pending.standing);
        PageValues values = form_values(session, pending.login);
        if (pending.check->notChecked())
            return write_busy_page(arg, session, values, "the password check could not be done");
        return write_busy_page(arg, session, values);
    }
    if (pending.check->accepted()) {
        throttle.succeeded(pending.address);
        return log_in(arg, session, pending.locale);
    }
    Log(Log::WARNING) << "Failed login from " + pending.address;
    PageValues values = form_values(session, pending.login);
    if (pending.language_change && switch_login_language(pending.locale))
        values["language_selector"] = language_selector(true);
    else
        values["login_failed"] = "1";
    write_page(arg, session, values);
}

}  // namespace

bool continue_login(dwhttpd_arg* arg) {
    PendingLogin* pending = waiting_as<PendingLogin>(arg->state);
    if (!pending) return false;
    if (!(arg->flags & DWHTTPD_CONNECTION_ERROR) && !pending->check->done()) {
        arg->wait_fd = pending->check->fd();
        return true;
    }
    std::unique_ptr<PendingLogin> owned(pending);
    arg->state = nullptr;
    if (!(arg->flags & DWHTTPD_CONNECTION_ERROR)) answer_login(arg, *owned);
    return true;
}

void page_login(dwhttpd_arg* arg, Session& session) {
    const char* method = dwhttpd_get_env(arg, "REQUEST_METHOD");
    if (!method || std::strcmp(method, "POST") != 0) return write_form(arg, session);
    // The form of another page (a browser signed out while it showed one)
    // is no login: it gets the form as it is first shown, not one filled in
    // from fields of another form.
    if (!posted(arg, "login") || !posted(arg, "password")) return write_form(arg, session);

    const std::string locale = form_field(arg, "login_locale", 20);
    const std::string login = form_field(arg, "login", 1024);
    const PasswordText password(form_field(arg, "password", 1024));
    const std::string token = form_field(arg, "csrf_token", 41);
    const char* remote = dwhttpd_get_env(arg, "REMOTE_ADDR");
    const std::string address = remote ? remote : "";
    PageValues values = form_values(session, login);
    // A form from another site (or an old page) logs nobody in.
    if (token.size() != session.csrf_token.size() ||
        CRYPTO_memcmp(token.data(), session.csrf_token.data(), token.size()) != 0)
        return write_form(arg, session);

    const bool languageChange =
        !locale.empty() && language_of(locale) != language_of(Messages().getLocale());
    // The language list posts the form as it stands, the login filled in
    // and the password most often not: such a post only changes the
    // language, and is no failed login that would make the address wait.
    const bool attempt = !languageChange || (!login.empty() && !password.empty());
    if (!attempt) {
        if (switch_login_language(locale))
            values["language_selector"] = language_selector(true);
        else if (!session_store().anyLoggedIn())
            values["login_failed"] = "1";
        return write_page(arg, session, values);
    }
    LoginThrottle& throttle = login_throttle();
    LoginStanding standing;
    const long wait = static_cast<long>(
        throttle.admit(address, login_clock(), &standing, carries_login_mark(arg)));
    if (wait > 0) {
        Log(Log::WARNING) << "Login refused: too many failed logins from " + address;
        return write_page(arg, session, values, wait, "429 Too Many Requests");
    }
    std::unique_ptr<PendingLogin> pending(
        new PendingLogin(password_checker().submit(address, standing, login, password.text()),
                         login, locale, address, standing, languageChange));
    // A login that found no place was not checked, and is no failure of the
    // client's: another network may have filled the queue. It keeps its
    // turn; only its attempt is counted, as each of its own attempts is.
    if (!pending->check) {
        return write_busy_page(arg, session, values);
    }
    // Counted as a failure until the check says otherwise: a client that
    // drops its connection gains no extra tries.
    throttle.placed(address, login_clock());
    arg->wait_fd = pending->check->fd();
    arg->state = static_cast<WaitingRequest*>(pending.release());
}
