// A server process for the tests: dwhttpd_init with the command line, then
// dwhttpd_poll until the process is ended (by a signal, a fatal start-up
// report, or the end of its one connection in inetd mode).
#include <csignal>

#include "httpd/dwhttpd.h"

int main(int argc, char* argv[]) {
    std::signal(SIGPIPE, SIG_IGN);
    dwhttpd_ctx* ctx = dwhttpd_init(argc, argv);
    for (;;) dwhttpd_poll(ctx, 1000);
}
