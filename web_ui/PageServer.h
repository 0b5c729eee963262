#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "web_ui/FormFields.h"
#include "web_ui/PageServerState.h"

class PageBackend;
struct dwhttpd_ctx;

/// How the page server listens and what it serves.
struct PageServerSettings {
    int port = 8447;
    /// The TLS settings of the options; without a certificate the server
    /// speaks plain HTTP and listens on the loopback address only.
    std::string ssl_cert;
    std::string ssl_protocols;
    std::string ssl_ciphers;
    std::string ssl_cipher_server_preference;
    /// The document root: a folder of root's own that stays empty, so that
    /// no address but the registered pages and assets serves anything.
    std::string document_root = "/run/deckwright_webui/empty-root";
    /// How long a request body may take from its head, in seconds, and the
    /// bytes a second that earn it a second more: a client that drips its
    /// body holds its connection no longer.
    int body_timeout_seconds = 30;
    int min_body_rate = 500;
    /// The largest request body, in bytes: the largest form of the wizard
    /// (a larger one is answered 413 before any of it is read), and the
    /// memory that all bodies being received may hold together.
    std::size_t max_body_size = max_form_body;
    std::size_t body_buffer_budget = 8 * 1024 * 1024;
    /// A reverse proxy whose "X-Forwarded-Proto" is believed (empty: none).
    std::string trusted_proxy;
    /// The server ends when this is set; null: never (the launcher ends the
    /// process with a signal).
    const std::atomic<bool>* stop_flag = nullptr;
    /// How long one turn of the server waits for work, in milliseconds: the
    /// longest a set stop flag goes unnoticed.
    int poll_milliseconds = 1000;
    /// Once stopped, how long the server goes on serving the requests it
    /// has begun, in milliseconds, so that the browser gets the answers
    /// they carry (the installer's last among them).
    int finishing_milliseconds = 2000;
    /// How long a page waits for the installer's answer before it tells the
    /// browser that the wizard is refreshing itself, in milliseconds.
    int backend_patience_milliseconds = 2000;
    /// Where the pages' requests go; null: the installer process (a test
    /// puts a stand-in here, which outlives the server).
    PageBackend* backend = nullptr;
    /// Called once the server listens, with the port of its listener.
    std::function<void(int port)> ready;
};

/// The argument vector of the HTTP server for the settings.
std::vector<std::string> page_server_arguments(const PageServerSettings& settings);

struct PageRoute {
    std::string path;
    PageAccess access;
};
/// Every address that register_pages registers, with who may reach it.
std::vector<PageRoute> page_routes();

/// Registers the pages and assets of the web wizard, each under its address
/// and under the same address below "/installer", the pages with their
/// registration with server (which must outlive the context). The server
/// runs the login guard (guard_request) before every page and every asset
/// but those the login page shows (login_page_asset), which alone are open.
void register_pages(dwhttpd_ctx* ctx, PageServerState& server);

/// The page server's body in its own process: makes the server's state
/// (restoring the session of DW_WEB_UI_SESSION_ID), takes the web secret,
/// starts the HTTP server and serves until SIGTERM (the installer's stop,
/// or its end), then finishes the requests it has begun. SIGINT is the
/// installer's: Ctrl-C in the terminal leaves the page server serving until
/// the installer ends it. Answers 0; a server that cannot start ends the
/// process with status 1.
int run_web_server(const PageServerSettings& settings);
/// The same with a state of the caller's (tests), which must not have
/// served before: serves until the stop flag is set, then finishes the
/// requests it has begun for at most finishing_milliseconds.
int run_web_server(const PageServerSettings& settings, PageServerState& server);

/// Runs the registered page for its server, behind the login guard unless it
/// is open to anyone, so that whatever it throws ends only its own request,
/// with a 500 page and a log line; the server goes on.
void run_page(struct dwhttpd_arg* arg, const PageRegistration& registration);

/// The page of "/" and "/installer/": the installer's current page (the
/// login page, from the guard, for a browser that is not logged in).
void page_root(struct dwhttpd_arg* arg);
