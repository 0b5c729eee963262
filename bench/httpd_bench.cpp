// Requests per second and latency of the embedded HTTP server under wrk on
// loopback, beside lighttpd serving the same small file from the same folder
// in the same run (both one process, one thread serving):
//  - a small static page from both servers;
//  - a page handler of ours (lighttpd's row is its static page again, the
//    nearest thing it serves).
// Prints each run's numbers and our rate as a ratio of lighttpd's (aim: at
// least 1.0). Usage: httpd_bench [seconds per run (3)] [connections (32)]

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

#include "httpd/dwhttpd.h"
#include "tests/support/FreePort.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"

namespace {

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

struct WrkResult {
    double requestsPerSecond = 0;
    std::string latencyAverage = "?";
    std::string latency99 = "?";
};

WrkResult runWrk(const std::string& url, int seconds, int connections) {
    WrkResult result;
    const sandbox::CommandResult run =
        sandbox::runCommand({"wrk", "-t2", "-c" + std::to_string(connections),
                             "-d" + std::to_string(seconds) + "s", "--latency", url});
    std::smatch match;
    if (std::regex_search(run.output, match, std::regex("Requests/sec:\\s+([0-9.]+)")))
        result.requestsPerSecond = std::atof(match[1].str().c_str());
    if (std::regex_search(run.output, match, std::regex("Latency\\s+([0-9.]+\\w+)")))
        result.latencyAverage = match[1];
    if (std::regex_search(run.output, match, std::regex("99%\\s+([0-9.]+\\w+)")))
        result.latency99 = match[1];
    if (result.requestsPerSecond == 0) std::fprintf(stderr, "wrk said:\n%s\n", run.output.c_str());
    return result;
}

void print(const char* name, const WrkResult& ours, const WrkResult& theirs) {
    std::printf(
        "%-12s deckwright %9.0f req/s (latency avg %s, 99%% %s)   lighttpd %9.0f req/s "
        "(latency avg %s, 99%% %s)   ratio %.2f\n",
        name, ours.requestsPerSecond, ours.latencyAverage.c_str(), ours.latency99.c_str(),
        theirs.requestsPerSecond, theirs.latencyAverage.c_str(), theirs.latency99.c_str(),
        theirs.requestsPerSecond > 0 ? ours.requestsPerSecond / theirs.requestsPerSecond : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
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

    std::printf("wrk, 2 threads, %d connections, %d s a run, on loopback\n", connections, seconds);
    print("static page", runWrk(ours + "/index.html", seconds, connections),
          runWrk(theirs + "/index.html", seconds, connections));
    print("handler page", runWrk(ours + "/page", seconds, connections),
          runWrk(theirs + "/index.html", seconds, connections));
    stop = true;
    server.join();
    dwhttpd_fini(ctx);
    return 0;
}
