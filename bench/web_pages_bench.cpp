// The web wizard's pages as a browser meets them: the real page server on
// loopback asks a stand-in installer that answers from files over the real
// web transport (as the installer process would, without its work).
//  - the time from the login page to the components page: the login page,
//    the one-time secret link that logs the browser in, and the components
//    page drawn from the installer's component tree;
//  - requests per second of the installation progress feed that the
//    progress page polls, with two products and console output.
// Prints the fastest and the median of each. Usage: web_pages_bench
// [logins (20)] [seconds of polling per round (2)]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "tests/httpd/RawClient.h"
#include "tests/support/TempDir.h"
#include "tests/web_ui/FixtureBackend.h"
#include "tests/web_ui/PageServerThread.h"
#include "web_ui/RequestGuard.h"

namespace {

const char answer_head[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string progressProduct(const std::string& id, int percentage) {
    return "<product id=\"" + id + "\" name=\"Vexon\" action=\"install\" version=\"18.0.1\" " +
           "codename=\"Heron\"><progress status=\"in_progress\" percentage=\"" +
           std::to_string(percentage) + "\"/></product>";
}

void writeAnswers(const std::string& folder) {
    writeText(folder + "/get_current_page.xml",
              std::string(answer_head) + "<deckwright status=\"ok\"><page id=\"components\"/>" +
                  "</deckwright>");
    writeText(folder + "/get_components_list.xml",
              readText(std::string(WEB_ANSWERS_DIR) + "/get_components_list.xml"));
    writeText(folder + "/get_progress_delta.xml",
              std::string(answer_head) + "<deckwright status=\"ok\"><products>" +
                  progressProduct("vexon", 42) + progressProduct("sitebuilder", 7) +
                  "</products><console>\"Unpacking vx-base (18.0.1-1) ...&lt;br&gt;\\n"
                  "Setting up vx-base (18.0.1-1) ...&lt;br&gt;\\n\"</console>"
                  "<options port=\"8447\" web_progress_info_connection_timeout=\"30\"/>"
                  "</deckwright>");
}

/// One request on a connection of its own; the whole response.
std::string exchange(int port, const std::string& path, const std::string& headers) {
    RawClient client(port);
    client.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers +
                "\r\n");
    return client.readAll();
}

std::string headerOf(const std::string& response, const std::string& name) {
    std::smatch match;
    if (!std::regex_search(response, match, std::regex("\r\n" + name + ": ([^;\r]+)")))
        return std::string();
    return match[1];
}

/// The login page, the secret link, the components page: seconds, or -1
/// when a step did not answer as a browser expects.
double loginToComponents(int port, const std::string& secret) {
    set_web_secret(secret);
    const auto start = std::chrono::steady_clock::now();
    const std::string login = exchange(port, "/", std::string());
    const std::string cookie = headerOf(login, "Set-Cookie");
    const std::string linked = exchange(port, "/?secret=" + secret, "Cookie: " + cookie + "\r\n");
    const std::string session = headerOf(linked, "Set-Cookie");
    const std::string location = headerOf(linked, "Location");
    const std::string page = exchange(port, location, "Cookie: " + session + "\r\n");
    const double seconds = bench::secondsSince(start);
    if (statusOf(login) != 200 || statusOf(linked) != 303 || statusOf(page) != 200 ||
        page.find("\"vexon\": {") == std::string::npos)
        return -1;
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int logins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const double poll_seconds = argc > 2 ? std::max(0.2, std::atof(argv[2])) : 2.0;
    TempDir work("deckwright-web-pages-bench");
    Log::console_level = -1;
    Log::open(work / "bench.log", true);
    writeAnswers(work.path());
    FixtureBackend::shared().useFolder(work.path());
    PageServerThread server(work / "empty");

    std::vector<double> times;
    std::string session;
    for (int round = 0; round < logins; ++round) {
        reset_login_state(SessionStore());
        const double seconds =
            loginToComponents(server.port(), "bench-secret-" + std::to_string(round));
        if (seconds < 0) {
            std::fprintf(stderr, "the login did not lead to the components page\n");
            return 1;
        }
        times.push_back(seconds);
    }
    std::printf("login page to components page: fastest %.2f ms, median %.2f ms (%d logins)\n",
                1e3 * *std::min_element(times.begin(), times.end()), 1e3 * median(times), logins);

    // A logged-in browser's script: the session of one more login.
    set_web_secret("bench-secret-poll");
    const std::string login = exchange(server.port(), "/", std::string());
    const std::string linked = exchange(server.port(), "/?secret=bench-secret-poll",
                                        "Cookie: " + headerOf(login, "Set-Cookie") + "\r\n");
    const std::string poll_headers =
        "Cookie: " + headerOf(linked, "Set-Cookie") + "\r\nX-Requested-With: XMLHttpRequest\r\n";
    std::vector<double> rates;
    for (int round = 0; round < 3; ++round) {
        int polls = 0;
        const auto start = std::chrono::steady_clock::now();
        while (bench::secondsSince(start) < poll_seconds) {
            const std::string feed =
                exchange(server.port(), "/installer/percentage.html", poll_headers);
            if (feed.find("\"prodId\":\"sitebuilder\"") == std::string::npos) {
                std::fprintf(stderr, "the progress feed did not answer:\n%s\n", feed.c_str());
                return 1;
            }
            ++polls;
        }
        rates.push_back(polls / bench::secondsSince(start));
    }
    std::printf("progress feed polls: best %.0f/s, median %.0f/s (one client, a connection each)\n",
                *std::max_element(rates.begin(), rates.end()), median(rates));
    return 0;
}
