// The page server: the web wizard's pages and assets registered on the HTTP server, each page
// run so that a failure ends only its request, and the server run until stopped.
#include "web_ui/PageServer.h"

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/PrivateDirectory.h"
#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "web_ui/CatalogueRetry.h"
#include "web_ui/ClearPage.h"
#include "web_ui/ComponentsPage.h"
#include "web_ui/ExaminePage.h"
#include "web_ui/HtmlText.h"
#include "web_ui/InstallProgressPage.h"
#include "web_ui/LogPage.h"
#include "web_ui/LoginPage.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageRequests.h"
#include "web_ui/PageServerState.h"
#include "web_ui/ParamsPage.h"
#include "web_ui/PreferencesPage.h"
#include "web_ui/ProductIconPage.h"
#include "web_ui/ProductSelectionPage.h"
#include "web_ui/ProgressFeed.h"
#include "web_ui/RequestFacts.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/ResponseWriters.h"
#include "web_ui/SummaryPage.h"
#include "web_ui/WaitingRequest.h"
#include "web_ui/WebAssets.h"

namespace {

/// How soon a browser that the installer could not answer yet asks again.
const int busy_retry_seconds = 2;

/// Set by SIGTERM in the page server's own process.
std::atomic<bool> termination_requested{false};

void request_termination(int) { termination_requested.store(true); }

/// The page server's signals in its own process: SIGTERM ends it once its
/// answers are out (the installer's last one tells the browser how the
/// installation ended), and Ctrl-C, which reaches the terminal's whole
/// process group, is the installer's to honour: the page server serves on
/// until the installer ends it.
void take_signals() {
    struct sigaction action {};
    action.sa_handler = request_termination;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGINT, SIG_IGN);
}

/// Serves the requests the server has begun until they are answered or the
/// time is up.
void finish_requests(dwhttpd_ctx* ctx, int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (dwhttpd_requests_in_progress(ctx) > 0 && std::chrono::steady_clock::now() < until)
        dwhttpd_poll(ctx, 20);
}

void reap_children(int signal_number) {
    if (signal_number != SIGCHLD) return;
    int status;
    while (::waitpid(-1, &status, WNOHANG) > 0) {
    }
}

/// The answer of a request that the installer cannot answer yet: a page that
/// says the wizard is refreshing itself (while the catalogue is read again,
/// why its last reading failed) and asks again in a moment (a form
/// post: the wizard's current page, the form is not posted twice).
void send_backend_busy(dwhttpd_arg* arg) {
    arg->out.num_bytes = 0;
    const char* method = dwhttpd_get_env(arg, "REQUEST_METHOD");
    const char* uri = dwhttpd_get_env(arg, "REQUEST_URI");
    const bool get = method && std::strcmp(method, "GET") == 0 && uri;
    const std::string again = html_escape(get ? uri : "/installer/");
    dwhttpd_printf(arg,
                   "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/html\r\n"
                   "Retry-After: %d\r\n%s\r\n",
                   busy_retry_seconds, no_framing_header);
    dwhttpd_printf(arg,
                   "<!DOCTYPE html><html dir=\"%s\"><head><meta charset=\"utf-8\">"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                   "<meta http-equiv=\"refresh\" content=\"%d; url='%s'\"><title>%s</title>"
                   "</head><body><p id=\"refreshing\">%s</p>%s</body></html>\r\n",
                   text_direction().c_str(), busy_retry_seconds, again.c_str(),
                   html_escape(Messages().get("web_caption")).c_str(),
                   html_escape(Messages().get("web_wizard_refreshing")).c_str(),
                   catalogue_retrying_note().c_str());
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// The answer of a request whose page failed; the server goes on.
void send_server_error(dwhttpd_arg* arg) {
    arg->out.num_bytes = 0;
    dwhttpd_printf(arg, "HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/html\r\n%s\r\n",
                   no_framing_header);
    dwhttpd_printf(
        arg,
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>500 Internal Server Error"
        "</title></head><body><h1>500 Internal Server Error</h1></body></html>\r\n");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// The page's wait for the installer that arg->state holds, taken out of it
/// (null, the state left alone, when it holds none).
PageWait* take_page_wait(dwhttpd_arg* arg) {
    PageWait* wait = waiting_as<PageWait>(arg->state);
    if (wait) arg->state = nullptr;
    return wait;
}

/// Leaves the request waiting for the installer's answer: the server serves
/// everyone else and calls the page again when the answer is there or its
/// patience has run out.
void wait_for_backend(dwhttpd_arg* arg, std::unique_ptr<PageWait> wait) {
    arg->wait_fd = wait->fd();
    arg->state = static_cast<WaitingRequest*>(wait.release());
}

/// A page of the wizard under its address, and who may reach it.
struct Page {
    const char* path;
    void (*page)(dwhttpd_arg*);
    PageAccess access;
};

/// Every page asks for a login: the server runs the login guard before the
/// page, which then serves a logged-in browser only. The login form itself
/// is the guard's answer at any of these addresses; what it shows besides
/// (the assets) is the only thing open to anyone, see routes().
const Page pages[] = {
    {"/", page_root, PageAccess::LOGGED_IN},
    {"/summary.html", page_summary, PageAccess::LOGGED_IN},
    {"/preferences.html", page_preferences, PageAccess::LOGGED_IN},
    {"/iup.html", page_product_selection, PageAccess::LOGGED_IN},
    {"/installation_types.html", page_installation_types, PageAccess::LOGGED_IN},
    {"/examine.html", page_examine, PageAccess::LOGGED_IN},
    {"/cp.html", page_component_params, PageAccess::LOGGED_IN},
    {"/install_progress.html", page_install_progress, PageAccess::LOGGED_IN},
    {"/percentage.html", page_percentage, PageAccess::LOGGED_IN},
    {"/select_components.html", page_select_components, PageAccess::LOGGED_IN},
    {"/update_components.html", page_update_components, PageAccess::LOGGED_IN},
    {"/add_components.html", page_add_components, PageAccess::LOGGED_IN},
    {"/clear.html", page_clear, PageAccess::LOGGED_IN},
    {"/log.html", page_log, PageAccess::LOGGED_IN},
    {"/get_enabled_product_icon", page_enabled_product_icon, PageAccess::LOGGED_IN},
    {"/get_disabled_product_icon", page_disabled_product_icon, PageAccess::LOGGED_IN},
};

/// An asset that the login page does not show, behind the login guard like
/// a page: found by the request's address.
void page_guarded_asset(dwhttpd_arg* arg) {
    const char* uri = dwhttpd_get_env(arg, "REQUEST_URI");
    std::string address = uri ? uri : "";
    address = address.substr(0, address.find('?'));
    const std::string prefix = "/installer";
    if (address.compare(0, prefix.size(), prefix) == 0) address.erase(0, prefix.size());
    const WebAsset* asset = find_web_asset(address);
    if (!asset) throw error::internal() << "No asset at " << address;
    send_asset(arg, *asset);
}

/// The handler of every page: the page registered with the request's
/// address, behind the guard when it asks for a login, and unable to bring
/// the page server down.
void serve_page(dwhttpd_arg* arg) {
    run_page(arg, *static_cast<const PageRegistration*>(arg->user_data));
}

/// One address of the server: a page or an asset.
struct Route {
    std::string path;
    const Page* page;
    const WebAsset* asset;
    PageAccess access;
};

/// Every address the server registers, in order: each page under its own
/// address and then the same address below "/installer", then each asset
/// likewise.
std::vector<Route> routes() {
    const char* const prefixes[] = {"", "/installer"};
    std::vector<Route> all;
    for (const Page& page : pages)
        for (const char* prefix : prefixes)
            all.push_back({prefix + std::string(page.path), &page, nullptr, page.access});
    // Open to anyone: the images, style sheet and script that the login page
    // shows before anyone has logged in; the others ask for a login.
    std::size_t count = 0;
    const WebAsset* assets = web_assets(&count);
    for (std::size_t i = 0; i < count; ++i)
        for (const char* prefix : prefixes)
            all.push_back({prefix + std::string(assets[i].address), nullptr, &assets[i],
                           login_page_asset(assets[i]) ? PageAccess::OPEN : PageAccess::LOGGED_IN});
    return all;
}

/// The argument strings as the C vector the server takes.
class ArgumentVector {
  public:
    explicit ArgumentVector(std::vector<std::string> words) : words_(std::move(words)) {
        for (std::string& word : words_) pointers_.push_back(&word[0]);
        pointers_.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(words_.size()); }
    char** argv() { return pointers_.data(); }

  private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

}  // namespace

std::vector<std::string> page_server_arguments(const PageServerSettings& settings) {
    const std::string port = std::to_string(settings.port);
    std::vector<std::string> words = {"deckwright", "-ports"};
    if (settings.ssl_cert.empty()) {
        // Plain HTTP carries the password in the clear: loopback only.
        words.push_back("127.0.0.1:" + port);
    } else {
        words.insert(words.end(), {port + "s", "-ssl_cert", settings.ssl_cert});
        const std::pair<const char*, const std::string*> tls[] = {
            {"-ssl_protocols", &settings.ssl_protocols},
            {"-ssl_ciphers", &settings.ssl_ciphers},
            {"-ssl_cipher_server_preference", &settings.ssl_cipher_server_preference},
        };
        for (const auto& option : tls)
            if (!option.second->empty()) words.insert(words.end(), {option.first, *option.second});
    }
    words.insert(words.end(),
                 {"-root", settings.document_root, "-dir_list", "no", "-cgi_ext", "", "-ssi_ext",
                  "", "-body_timeout", std::to_string(settings.body_timeout_seconds),
                  "-min_body_rate", std::to_string(settings.min_body_rate), "-max_body_size",
                  std::to_string(settings.max_body_size), "-body_buffer_budget",
                  std::to_string(settings.body_buffer_budget), "/dev/null"});
    return words;
}

void run_page(dwhttpd_arg* arg, const PageRegistration& registration) {
    const PageServerScope serving(registration.server);
    BackendLink& link = registration.server.backend;
    std::unique_ptr<PageWait> wait(take_page_wait(arg));
    if (arg->flags & DWHTTPD_CONNECTION_ERROR) {
        continue_login(arg);  // frees a login whose check was still running
        return;
    }
    if (wait && !wait->ready()) return wait_for_backend(arg, std::move(wait));
    const char* method = arg->priv ? dwhttpd_get_env(arg, "REQUEST_METHOD") : nullptr;
    const bool posted = method && std::strcmp(method, "POST") == 0;
    const FormPostPatience posting(link, posted);
    if (!wait) wait.reset(new PageWait(link, posted));
    try {
        const PageWaitScope scope(link, *wait);
        // The guard writes the whole answer to anyone it does not let in.
        if (registration.access == PageAccess::OPEN || guard_request(arg)) registration.page(arg);
    } catch (const BackendPending&) {
        // Nothing of this run goes out: the page runs again from its start
        // once the answer is there.
        arg->out.num_bytes = 0;
        arg->flags &= ~static_cast<unsigned>(DWHTTPD_END_OF_OUTPUT | DWHTTPD_SUSPEND);
        wait_for_backend(arg, std::move(wait));
    } catch (const BackendBusy&) {
        send_backend_busy(arg);
    } catch (const error& failure) {
        Log(Log::ERROR) << "A page failed: " + failure.message();
        send_server_error(arg);
    } catch (const std::exception& failure) {
        Log(Log::ERROR) << std::string("A page failed: ") + failure.what();
        send_server_error(arg);
    } catch (const tinybind::err& failure) {
        // The XML binding's errors are not std::exceptions.
        Log(Log::ERROR) << "A page failed: " + failure.message;
        send_server_error(arg);
    }
}

void page_root(dwhttpd_arg* arg) { redirect_to_current_page(arg); }

std::vector<PageRoute> page_routes() {
    std::vector<PageRoute> listed;
    for (const Route& route : routes()) listed.push_back({route.path, route.access});
    return listed;
}

void register_pages(dwhttpd_ctx* ctx, PageServerState& server) {
    for (const Route& route : routes()) {
        if (route.page)
            dwhttpd_register_uri(ctx, route.path.c_str(), serve_page,
                                 &server.registration(route.page->page, route.access));
        else if (route.access == PageAccess::OPEN)
            dwhttpd_register_uri(ctx, route.path.c_str(), send_web_asset,
                                 const_cast<WebAsset*>(route.asset));
        else
            dwhttpd_register_uri(ctx, route.path.c_str(), serve_page,
                                 &server.registration(page_guarded_asset, route.access));
    }
}

int run_web_server(const PageServerSettings& settings) {
    take_signals();
    PageServerSettings own = settings;
    own.stop_flag = &termination_requested;
    PageServerState server(restored_session_store());
    return run_web_server(own, server);
}

int run_web_server(const PageServerSettings& settings, PageServerState& server) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGCHLD, reap_children);
    load_web_secret(server);
    server.trusted_proxy = settings.trusted_proxy;
    server.backend.patience = std::chrono::milliseconds(settings.backend_patience_milliseconds);
    server.backend.use(settings.backend);
    const std::string refused = make_private_directory(settings.document_root);
    if (!refused.empty())
        throw error::system() << "The web server's document root " << settings.document_root << ": "
                              << refused;
    ArgumentVector arguments(page_server_arguments(settings));
    dwhttpd_ctx* ctx = dwhttpd_init(arguments.argc(), arguments.argv());
    register_pages(ctx, server);
    if (settings.ready) settings.ready(dwhttpd_get_port(ctx, 0));
    try {
        while (!settings.stop_flag || !settings.stop_flag->load())
            dwhttpd_poll(ctx, settings.poll_milliseconds);
        finish_requests(ctx, settings.finishing_milliseconds);
    } catch (...) {
        dwhttpd_fini(ctx);
        throw;
    }
    dwhttpd_fini(ctx);
    return 0;
}
