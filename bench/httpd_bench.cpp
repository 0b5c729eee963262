// The embedded HTTP server beside lighttpd, each a process of its own with
// one thread serving, on loopback, in alternating runs (ABBA):
//  - requests per second under wrk for the same small static file from the
//    same folder (ratio of the time per request, one over the rate);
//  - a page written by a handler of ours beside the same bytes as a static
//    file of ours (both ours: lighttpd has no handler to set beside it, and a
//    page from memory with three headers is not the same work as a file);
//  - the resident memory each server adds per open idle connection: kIdle
//    keep-alive connections that each had one page and wait (VmRSS of the
//    server's process with them open, less its VmRSS before them, over
//    kIdle), each round in freshly started servers (a server that served
//    them once keeps the memory for the next).
// Every ratio is ours / theirs: below 1 is ours faster or smaller.
// Usage: httpd_bench [seconds per run (2)] [connections (32)]
//        httpd_bench --serve <document root>: our server alone (prints its port)

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchTiming.h"
#include "httpd/dwhttpd.h"
#include "tests/support/FreePort.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"

namespace {

const int kPairs = 6;
/// Idle connections held open for the memory figure.
const int kIdle = 400;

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

volatile sig_atomic_t stopServing = 0;
void onTerm(int) { stopServing = 1; }

/// --serve: our server alone in this process, as the page server runs it;
/// prints its port and serves until SIGTERM.
int serve(const std::string& documentRoot) {
    ::signal(SIGTERM, onTerm);
    // wrk comes from one address: the cap per address would refuse it.
    std::string program = "httpd_bench", portsFlag = "-ports", ports = "127.0.0.1:0",
                rootFlag = "-root", root = documentRoot, capFlag = "-max_conns_per_ip",
                cap = "100000";
    char* args[] = {&program[0], &portsFlag[0], &ports[0], &rootFlag[0],
                    &root[0],    &capFlag[0],   &cap[0],   nullptr};
    dwhttpd_ctx* ctx = dwhttpd_init(7, args);
    if (!ctx) return 1;
    dwhttpd_register_uri(ctx, "/page", handlerPage, nullptr);
    std::printf("%d\n", dwhttpd_get_port(ctx, 0));
    std::fflush(stdout);
    while (!stopServing) dwhttpd_poll(ctx, 100);
    dwhttpd_fini(ctx);
    return 0;
}

int connectTo(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool accepts(int port) {
    const int fd = connectTo(port);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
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

/// The resident memory of a process in KiB (VmRSS).
long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
    return -1;
}

/// Asks for the page on a keep-alive connection and reads the answer to the
/// page's end; false when the server closed or refused it.
bool fetchPageKeepingConnection(int fd) {
    static const std::string request =
        "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
        return false;
    std::string answer;
    char buffer[4096];
    while (answer.find("</html>\n") == std::string::npos) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        answer.append(buffer, std::size_t(got));
    }
    return true;
}

/// KiB the server adds per idle connection: kIdle keep-alive connections,
/// each served one page and left open, the server's VmRSS then less before,
/// over kIdle.
double kibPerIdleConnection(pid_t server, int port) {
    const long before = residentKiB(server);
    std::vector<int> idle;
    for (int i = 0; i < kIdle; ++i) {
        const int fd = connectTo(port);
        if (fd < 0) break;
        idle.push_back(fd);
        if (!fetchPageKeepingConnection(fd)) break;
    }
    const long after = residentKiB(server);
    const std::size_t opened = idle.size();
    for (int fd : idle) ::close(fd);
    if (opened != std::size_t(kIdle)) {
        std::fprintf(stderr, "only %zu of %d connections were served\n", opened, kIdle);
        return 0;
    }
    return double(after - before) / kIdle;
}

/// One timing comparison in alternating wrk runs.
void compare(const char* ratio, const char* sides, const std::string& ours,
             const std::string& theirs, int seconds, int connections) {
    const bench::Paired paired = bench::alternate(
        kPairs, [&] { return microsecondsPerRequest(ours, seconds, connections); },
        [&] { return microsecondsPerRequest(theirs, seconds, connections); });
    bench::printPaired(ratio, sides, paired, "us/request");
}

void raiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::unique_ptr<sandbox::ChildProcess> startLighttpd(const TempDir& dir, int port) {
    dir.write("lighttpd.conf", "server.document-root = \"" + dir.file("www") +
                                   "\"\n"
                                   "server.bind = \"127.0.0.1\"\nserver.port = " +
                                   std::to_string(port) +
                                   "\n"
                                   "server.errorlog = \"" +
                                   dir.file("lighttpd-error.log") +
                                   "\"\n"
                                   "server.max-connections = 4096\n"
                                   "index-file.names = ( \"index.html\" )\n"
                                   "mimetype.assign = ( \".html\" => \"text/html\" )\n");
    std::unique_ptr<sandbox::ChildProcess> lighttpd(
        new sandbox::ChildProcess({"lighttpd", "-D", "-f", dir.file("lighttpd.conf")}));
    for (int i = 0; i < 500 && !accepts(port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return lighttpd;
}

/// Our server in a process of its own (this program with --serve); its port.
std::unique_ptr<sandbox::ChildProcess> startOurs(const TempDir& dir, int* port) {
    std::unique_ptr<sandbox::ChildProcess> server(
        new sandbox::ChildProcess({bench::ownProgram(), "--serve", dir.file("www")}));
    std::string portLine;
    if (!server->readLine(&portLine) || std::atoi(portLine.c_str()) <= 0)
        throw std::runtime_error("our server did not start");
    *port = std::atoi(portLine.c_str());
    return server;
}

int run(int seconds, int connections) {
    if (std::system("command -v wrk >/dev/null && command -v lighttpd >/dev/null") != 0) {
        std::printf("httpd_bench: wrk or lighttpd is missing (make deps); skipped\n");
        return 0;
    }
    raiseDescriptorLimit();
    TempDir dir("deckwright-httpd-bench");
    ::mkdir(dir.file("www").c_str(), 0755);
    dir.write("www/index.html", kPage);

    const int lighttpdPort = freePort();
    std::unique_ptr<sandbox::ChildProcess> lighttpd = startLighttpd(dir, lighttpdPort);
    int ourPort = 0;
    std::unique_ptr<sandbox::ChildProcess> server = startOurs(dir, &ourPort);
    const std::string ours = "http://127.0.0.1:" + std::to_string(ourPort);
    const std::string theirs = "http://127.0.0.1:" + std::to_string(lighttpdPort);

    std::printf("wrk, 2 threads, %d connections, %d s a run, on loopback; microseconds per "
                "request (one over the rate), so a ratio below 1 is ours faster\n",
                connections, seconds);
    compare("httpd_static",
            "a small static file from our server's process / from lighttpd's process",
            ours + "/index.html", theirs + "/index.html", seconds, connections);
    compare("httpd_handler_vs_file",
            "ours only: a page written by a handler / the same bytes as a static file",
            ours + "/page", ours + "/index.html", seconds, connections);
    const bench::Paired memory = bench::alternate(
        kPairs,
        [&] {
            server.reset();
            server = startOurs(dir, &ourPort);
            return kibPerIdleConnection(server->pid(), ourPort);
        },
        [&] {
            lighttpd.reset();
            lighttpd = startLighttpd(dir, lighttpdPort);
            return kibPerIdleConnection(lighttpd->pid(), lighttpdPort);
        });
    bench::printPaired("httpd_memory_per_connection",
                       "resident memory a server adds per open idle keep-alive connection (400 "
                       "at once), ours / lighttpd's",
                       memory, "KiB");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--serve") return serve(argv[2]);
    try {
        return run(argc > 1 ? std::atoi(argv[1]) : 2, argc > 2 ? std::atoi(argv[2]) : 32);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "httpd_bench: %s\n", e.what());
        return 1;
    }
}
