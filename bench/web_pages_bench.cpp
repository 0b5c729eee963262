// The web wizard as an operator's browser meets it, over plain HTTP on
// loopback: the real page server on a thread, asking the file-backed
// stand-in installer over the real transport (the answers of
// bench/fixtures/web_pages), and a libcurl client in this process.
//  - The walk: from the login page to the components page, in a new browser
//    each time: the login page, the secret link and its redirect to the
//    summary, the product selection and its post, the installation types and
//    their post, the components page; each page with the style sheets,
//    scripts and images it names, fetched once a walk as a browser does.
//  - The progress poll: requests per second of the feed the installation
//    progress page polls, one client asking again as soon as it has its
//    answer (keeping its connection when the server does; the count of
//    connections opened is printed).
// Prints the median and the spread of each. Usage:
// web_pages_bench [walks (15)] [polls a round (2000)] [rounds of polls (5)]

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/support/TempDir.h"
#include "tests/web_ui/FixtureBackend.h"
#include "tests/web_ui/PageServerThread.h"

namespace {

const char kSecret[] = "secret-of-the-pages-bench";

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

/// A browser with its own cookies, reusing its connection when the server
/// keeps it open; every request must succeed, or the run ends with what went
/// wrong.
class BenchBrowser {
  public:
    explicit BenchBrowser(const PageServerThread& server)
        : server_(server), curl_(curl_easy_init()) {
        if (!curl_) throw std::runtime_error("libcurl gave no handle");
        curl_easy_setopt(curl_.get(), CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(curl_.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl_.get(), CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(curl_.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http");
        curl_easy_setopt(curl_.get(), CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &body_);
    }

    /// The body of a GET of path (after any redirects), and its own style
    /// sheets, scripts and images not fetched before by this browser.
    std::string page(const std::string& path, const char* landing = nullptr) {
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPGET, 1L);
        const std::string text = fetch(path, landing);
        fetchSubresources(text);
        return text;
    }

    /// Posts form (already encoded) to path and returns the page the
    /// redirect that answers it leads to, with its subresources.
    std::string post(const std::string& path, const std::string& form, const char* landing) {
        curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDS, form.c_str());
        const std::string text = fetch(path, landing);
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPGET, 1L);
        fetchSubresources(text);
        return text;
    }

    /// A GET of path with headers as the page's script sends it, no more.
    /// The body; *connections grows by the new connections it took.
    std::string poll(const std::string& path, curl_slist* headers, long* connections) {
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers);
        const std::string text = fetch(path, nullptr);
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, nullptr);
        long connects = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_NUM_CONNECTS, &connects);
        *connections += connects;
        return text;
    }

  private:
    struct CurlDone {
        void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    };

    std::string fetch(const std::string& path, const char* landing) {
        body_.clear();
        const std::string url = server_.url(path);
        curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
        const CURLcode code = curl_easy_perform(curl_.get());
        long status = 0;
        char* effective = nullptr;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(curl_.get(), CURLINFO_EFFECTIVE_URL, &effective);
        if (code != CURLE_OK || status != 200)
            throw std::runtime_error(url + ": " + curl_easy_strerror(code) + ", status " +
                                     std::to_string(status) + "\n" + body_);
        if (landing && server_.url(landing) != effective)
            throw std::runtime_error(url + " led to " + effective + ", not " + landing);
        return body_;
    }

    void fetchSubresources(const std::string& page) {
        static const std::regex reference("(?:src=\"|<link[^>]*href=\"|url\\(')(/[^\"']*)");
        std::vector<std::string> wanted;
        for (std::sregex_iterator it(page.begin(), page.end(), reference), end; it != end; ++it)
            if (fetched_.insert((*it)[1]).second) wanted.push_back((*it)[1]);
        for (const std::string& path : wanted) fetch(path, nullptr);
    }

    const PageServerThread& server_;
    std::unique_ptr<CURL, CurlDone> curl_;
    std::string body_;
    std::set<std::string> fetched_;
};

/// The form token a page carries in its hidden field.
std::string csrfTokenOf(const std::string& page) {
    std::smatch match;
    if (!std::regex_search(page, match, std::regex("name=\"csrf_token\" value=\"([^\"]*)\"")))
        throw std::runtime_error("a page without its form token:\n" + page);
    return match[1];
}

/// A page server with a new one-time secret and no session yet (each server
/// has a fresh state of its own).
std::unique_ptr<PageServerThread> freshServer(const TempDir& work) {
    FixtureBackend::shared().useFolder(WEB_PAGES_FIXTURES_DIR);
    return std::unique_ptr<PageServerThread>(new PageServerThread(work.file("empty"), kSecret));
}

/// One walk of a new browser from the login page to the components page.
void walkToComponents(const PageServerThread& server) {
    BenchBrowser browser(server);
    browser.page("/");
    browser.page(std::string("/?secret=") + kSecret, "/installer/summary.html");
    const std::string selection = browser.page("/installer/iup.html");
    const std::string types =
        browser.post("/installer/iup.html",
                     "csrf_token=" + csrfTokenOf(selection) +
                         "&customer_feedback_required=1&customer_feedback_enabled=1"
                         "&selected_products=vexon&rel_vexon=vx-18.1",
                     "/installer/installation_types.html");
    const std::string components =
        browser.post("/installer/installation_types.html",
                     "csrf_token=" + csrfTokenOf(types) +
                         "&selected_products=vexon&rel_vexon=vx-18.1&itypes_vexon=custom",
                     "/installer/select_components.html");
    // The tree the page's script draws, from the installer's answer.
    if (components.find("\"vexon\": {") == std::string::npos)
        throw std::runtime_error("a components page without the tree:\n" + components);
}

struct PollRuns {
    /// Polls per second of each round.
    std::vector<double> rates;
    long connections = 0;
};

/// One client polling the progress feed, over rounds.
PollRuns pollRates(const PageServerThread& server, int polls, int rounds) {
    BenchBrowser browser(server);
    browser.page(std::string("/?secret=") + kSecret);
    curl_slist* headers = curl_slist_append(nullptr, "X-Requested-With: XMLHttpRequest");
    PollRuns runs;
    for (int round = 0; round < rounds; ++round) {
        const double seconds = bench::timed([&] {
            for (int i = 0; i < polls; ++i) {
                // A feed the page server could not fill is "[]", also with 200.
                const std::string feed =
                    browser.poll("/installer/percentage.html", headers, &runs.connections);
                if (feed.find("\"prodId\":\"sitebuilder\"") == std::string::npos)
                    throw std::runtime_error("the progress feed answered " + feed);
            }
        });
        runs.rates.push_back(polls / seconds);
    }
    curl_slist_free_all(headers);
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    const int walks = argc > 1 ? std::atoi(argv[1]) : 15;
    const int polls = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    TempDir work("deckwright-web-pages-bench");
    Log::console_level = -1;
    Log::open(work.file("bench.log"), true);
    Messages::setLocale("en_US");
    try {
        std::vector<double> walkSeconds;
        for (int walk = 0; walk < walks; ++walk) {
            const std::unique_ptr<PageServerThread> server = freshServer(work);
            walkSeconds.push_back(bench::timed([&] { walkToComponents(*server); }));
        }
        std::printf(
            "web wizard, plain HTTP on loopback, stand-in installer: a new browser from the "
            "login page to the components page (secret link, summary, selection, types, "
            "components; %d walks)\n",
            walks);
        bench::printSpread("login page to components page", bench::spreadOf(walkSeconds));

        const std::unique_ptr<PageServerThread> server = freshServer(work);
        const PollRuns runs = pollRates(*server, polls, rounds);
        std::printf(
            "progress feed polled by one client, the next poll as soon as an answer is in "
            "(%d rounds of %d polls; %ld connections opened for %d polls)\n",
            rounds, polls, runs.connections, rounds * polls);
        bench::printSpread("progress polls", bench::spreadOf(runs.rates), "req/s");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "web_pages_bench: %s\n", failure.what());
        return 1;
    }
    curl_global_cleanup();
    return 0;
}
