// Requests per second of the embedded HTTP server under wrk on loopback,
// beside lighttpd serving the same small file from the same folder (both one
// process, one thread serving), in alternating runs (ours, lighttpd, ours
// ...):
//  - a small static page from both servers;
//  - a page handler of ours (lighttpd's side is its static page again, the
//    nearest thing it serves).
// Prints the median and the spread of each side's time per request (one over
// its rate) and the ratio ours / lighttpd's (aim: at most 1.0).
// Usage: httpd_bench [seconds per run (2)] [connections (32)]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "bench/BenchTiming.h"
#include "httpd/dwhttpd.h"
#include "tests/support/FreePort.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"

namespace {

const int kPairs = 5;

const char kPage[] =
    "<!DOCTYPE html>\n<html><head><title>Vexon installer</title></head>\n"
    "<body><h1>Welcome</h1><p>The installer is ready. Choose the products to install on the "
    "next page.</p></body></html>\n";

void handlerPage(dwhttpd_arg* arg) {
    dwhttpd_printf(arg,
                   "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: %zu\r\n\r\n%s",
                   sizeof kPage - 1, kPage);
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

/// Microseconds per request of one wrk run against url (one over its rate,
/// so that a smaller figure is faster, as in the other benchmarks); 0 when
/// wrk said nothing usable (its output then goes to standard error).
double microsecondsPerRequest(const std::string& url, int seconds, int connections) {
    const sandbox::CommandResult run =
        sandbox::runCommand({"wrk", "-t2", "-c" + std::to_string(connections),
                             "-d" + std::to_string(seconds) + "s", url});
    std::smatch match;
    double rate = 0;
    if (std::regex_search(run.output, match, std::regex("Requests/sec:\\s+([0-9.]+)")))
        rate = std::atof(match[1].str().c_str());
    if (rate == 0) {
        std::fprintf(stderr, "wrk said:\n%s\n", run.output.c_str());
        return 0;
    }
    return 1e6 / rate;
}

/// One comparison in alternating wrk runs (ours, lighttpd, ours ...).
void compare(const char* ratio, const char* sides, const std::string& ours,
             const std::string& theirs, int seconds, int connections) {
    const bench::Paired paired = bench::alternate(
        kPairs, [&] { return microsecondsPerRequest(ours, seconds, connections); },
        [&] { return microsecondsPerRequest(theirs, seconds, connections); });
    bench::printPaired(ratio, sides, paired, "us/request");
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 2;
    const int connections = argc > 2 ? std::atoi(argv[2]) : 32;
    if (std::system("command -v wrk >/dev/null && command -v lighttpd >/dev/null") != 0) {
        std::printf("httpd_bench: wrk or lighttpd is missing (make deps); skipped\n");
        return 0;
    }
    TempDir dir("deckwright-httpd-bench");
    ::mkdir(dir.file("www").c_str(), 0755);
    dir.write("www/index.html", kPage);

    const int lighttpdPort = freePort();
    dir.write("lighttpd.conf", "server.document-root = \"" + dir.file("www") +
                                   "\"\n"
                                   "server.bind = \"127.0.0.1\"\nserver.port = " +
                                   std::to_string(lighttpdPort) +
                                   "\n"
                                   "server.errorlog = \"" +
                                   dir.file("lighttpd-error.log") +
                                   "\"\n"
                                   "index-file.names = ( \"index.html\" )\n"
                                   "mimetype.assign = ( \".html\" => \"text/html\" )\n");
    sandbox::ChildProcess lighttpd({"lighttpd", "-D", "-f", dir.file("lighttpd.conf")});
    for (int i = 0; i < 500 && !accepts(lighttpdPort); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // wrk comes from one address: the cap per address would refuse it.
    std::string program = dir.file("deckwright"), portsFlag = "-ports", ports = "127.0.0.1:0",
                rootFlag = "-root", root = dir.file("www"), capFlag = "-max_conns_per_ip",
                cap = "100000";
    char* args[] = {&program[0], &portsFlag[0], &ports[0], &rootFlag[0],
                    &root[0],    &capFlag[0],   &cap[0],   nullptr};
    dwhttpd_ctx* ctx = dwhttpd_init(7, args);
    dwhttpd_register_uri(ctx, "/page", handlerPage, nullptr);
    std::atomic<bool> stop{false};
    std::thread server([&] {
        while (!stop) dwhttpd_poll(ctx, 100);
    });
    const std::string ours = "http://127.0.0.1:" + std::to_string(dwhttpd_get_port(ctx, 0));
    const std::string theirs = "http://127.0.0.1:" + std::to_string(lighttpdPort);

    std::printf("wrk, 2 threads, %d connections, %d s a run, on loopback; microseconds per "
                "request (one over the rate), so a ratio below 1 is ours faster\n",
                connections, seconds);
    compare("httpd_static",
            "a small static page from ours (a thread of this process) / from lighttpd (one "
            "process)",
            ours + "/index.html", theirs + "/index.html", seconds, connections);
    compare("httpd_handler",
            "a page written by a handler of ours / lighttpd's static page of the same bytes",
            ours + "/page", theirs + "/index.html", seconds, connections);
    stop = true;
    server.join();
    dwhttpd_fini(ctx);
    return 0;
}
