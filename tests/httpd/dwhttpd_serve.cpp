// A server process for the tests: dwhttpd_init with the command line, then
// dwhttpd_poll until the process is ended (by a signal, a fatal start-up
// report, or the end of its one connection in inetd mode). With a listener
// it first says "port N" on standard output, N the first listener's port.
#include <csignal>
#include <cstdio>

#include "httpd/dwhttpd.h"

int main(int argc, char* argv[]) {
    std::signal(SIGPIPE, SIG_IGN);
    dwhttpd_ctx* ctx = dwhttpd_init(argc, argv);
    if (const int port = dwhttpd_get_port(ctx, 0)) {
        std::printf("port %d\n", port);
        std::fflush(stdout);
    }
    for (;;) dwhttpd_poll(ctx, 1000);
}
