/*
 * Drives a browser through a Python child process, over a socket pair that carries one line of
 * JSON for each request and one for each answer. Starting the child ends with reading its
 * greeting; from then on call() sends a request and blocks for the reply, with readLine()
 * gathering the bytes. Page operations are thin requests on top of call(), and pageOf() turns
 * their answers into BrowserPage values. Opening a page or a navigating click also passes through
 * afterRefreshing(), which itself uses script() and waitFor(). Requests and answers are paired by
 * order alone, so each answer must be read before the next request goes out.
 */
#include "tests/web_ui/ChromiumBrowser.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "tests/support/sandbox/ChildProcess.h"

#ifndef DECKWRIGHT_BROWSER_DRIVER
#error "DECKWRIGHT_BROWSER_DRIVER must name browser_driver.py"
#endif
#ifndef DECKWRIGHT_BROWSER_ARTIFACTS
#error "DECKWRIGHT_BROWSER_ARTIFACTS must name the folder of the screenshots"
#endif

namespace {

/// The longest one request may take, above the driver's own waits for a
/// page (a click waits for the next page and for it to load): a page that
/// hangs fails its test with the browser's log rather than running into the
/// test's time-out.
const int kAnswerMilliseconds = 720000;

// Falls back to "browser" when the link cannot be read: the error code overload then returns an
// empty path instead of throwing.
std::string binaryName() {
    boost::system::error_code ignored;
    const boost::filesystem::path self = boost::filesystem::read_symlink("/proc/self/exe", ignored);
    return self.empty() ? std::string("browser") : self.filename().string();
}

// A missing list counts as an empty one, but the keys must run without a gap: a list of two is
// read as "0" and "1", and get() throws if either is absent.
std::vector<std::string> listOf(const boost::property_tree::ptree& answer, const char* key) {
    std::vector<std::string> items;
    const auto list = answer.get_child_optional(key);
    if (!list) return items;
    // Keys "0", "1", ... in the driver's order.
    for (std::size_t i = 0; i < list->size(); ++i)
        items.push_back(list->get<std::string>(std::to_string(i)));
    return items;
}

BrowserPage pageOf(const boost::property_tree::ptree& answer) {
    BrowserPage page;
    page.url = answer.get<std::string>("url", "");
    page.title = answer.get<std::string>("title", "");
    page.shot = answer.get<std::string>("shot", "");
    page.errors = listOf(answer, "errors");
    page.foreign = listOf(answer, "foreign");
    return page;
}

}  // namespace

std::string BrowserPage::problems() const {
    std::string text;
    for (const std::string& error : errors) text += "error: " + error + "\n";
    for (const std::string& address : foreign) text += "request to another host: " + address + "\n";
    return text;
}

ChromiumBrowser::ChromiumBrowser() : artifacts_(DECKWRIGHT_BROWSER_ARTIFACTS "/" + binaryName()) {
    boost::filesystem::create_directories(artifacts_);
    int ends[2];
    // Close-on-exec keeps this process's end out of the driver; a copy there would hold the
    // channel open after this process has closed its own.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error(std::string("socketpair: ") + std::strerror(errno));
    channel_ = ends[0];
    sandbox::ChildOptions options;
    options.error_file = artifacts_ + "/driver.log";
    // The driver's end of the channel becomes its descriptor 3.
    options.listen_socket = ends[1];
    // The destructor does not run for a constructor that throws, so both ends are closed by hand
    // here.
    try {
        driver_.reset(new sandbox::ChildProcess(
            {"/usr/bin/python3", DECKWRIGHT_BROWSER_DRIVER, "--artifacts", artifacts_}, options));
    } catch (...) {
        ::close(ends[1]);
        ::close(channel_);
        throw;
    }
    ::close(ends[1]);
    // The empty request sends nothing and only reads the driver's first line. Left unread, that
    // line would be taken for the answer to the first real request.
    const boost::property_tree::ptree greeting = call({});
    (void)greeting;
}

ChromiumBrowser::~ChromiumBrowser() {
    static const char kQuit[] = "{\"op\": \"quit\"}\n";
    // Waits for the driver only if the quit request went out. MSG_NOSIGNAL makes a closed channel
    // a failed send rather than a SIGPIPE.
    if (::send(channel_, kQuit, sizeof kQuit - 1, MSG_NOSIGNAL) > 0) driver_->wait();
    driver_.reset();
    ::close(channel_);
}

ChromiumBrowser& ChromiumBrowser::shared() {
    static ChromiumBrowser browser;
    return browser;
}

// Returns the next line without its line feed and keeps what follows for the next call: from
// "A\nB" it returns "A" and leaves "B" in buffer_. The limit applies to each wait for more bytes,
// not to the line as a whole.
std::string ChromiumBrowser::readLine(int milliseconds) {
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos) {
        struct pollfd entry = {channel_, POLLIN, 0};
        int ready;
        do ready = ::poll(&entry, 1, milliseconds);
        while (ready < 0 && errno == EINTR);
        if (ready == 0)
            throw std::runtime_error("the browser did not answer; its log is " + artifacts_ +
                                     "/driver.log");
        char chunk[65536];
        const ssize_t got = ::recv(channel_, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR) continue;
        // Zero bytes mean that the other end is closed, which is how a driver that has ended shows
        // up here.
        if (got <= 0)
            throw std::runtime_error("the browser's driver ended; its log is " + artifacts_ +
                                     "/driver.log");
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
}

boost::property_tree::ptree ChromiumBrowser::call(const Request& request, int extra_milliseconds) {
    if (!request.empty()) {
        boost::property_tree::ptree tree;
        // put() takes a dot in a name for nesting, so field names must contain none. Line feeds
        // inside values are escaped by write_json, which keeps the request on one line.
        for (const auto& field : request) tree.put(field.first, field.second);
        std::ostringstream text;
        boost::property_tree::write_json(text, tree, false);
        const std::string line = text.str();  // write_json ends it with a line feed
        std::size_t sent = 0;
        // send() may accept only part of a long line, so the rest is sent from where it stopped.
        while (sent < line.size()) {
            const ssize_t done =
                ::send(channel_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) throw std::runtime_error("the browser's driver ended");
            sent += static_cast<std::size_t>(done);
        }
    }
    std::istringstream text(readLine(kAnswerMilliseconds + extra_milliseconds));
    boost::property_tree::ptree answer;
    boost::property_tree::read_json(text, answer);
    // The property tree holds JSON values as text: 1 and "1" both pass, while true reads as "true"
    // and is refused.
    if (answer.get<std::string>("ok", "0") != "1")
        throw std::runtime_error("browser: " + answer.get<std::string>("error", "no answer"));
    return answer;
}

BrowserPage ChromiumBrowser::open(const std::string& url, const std::string& shot) {
    return afterRefreshing(pageOf(call({{"op", "open"}, {"url", url}, {"shot", shot}})), shot);
}

// A page the installer could not answer in time is the wizard's "refreshing
// itself" page, which loads the page again by itself: the page a test asked
// for is the one after it, and the busy answers' failed loads are no fault
// of that page.
BrowserPage ChromiumBrowser::afterRefreshing(const BrowserPage& page, const std::string& shot) {
    if (script("return document.getElementById('refreshing') ? 'yes' : 'no'") != "yes") return page;
    // The script also asks for a complete document, since the element is missing too while the
    // next page is still loading. Passing shot again gives the returned page a picture of the
    // settled state.
    BrowserPage settled = waitFor(
        "return document.readyState == 'complete' && !document.getElementById('refreshing')",
        kPageSeconds, shot);
    // Each answer lists only what happened since the page before, so both lists are merged;
    // otherwise script errors of the first page would be lost.
    std::vector<std::string> errors;
    for (const std::string& error : page.errors)
        if (error.find("status of 503") == std::string::npos) errors.push_back(error);
    for (const std::string& error : settled.errors)
        if (error.find("status of 503") == std::string::npos) errors.push_back(error);
    settled.errors = errors;
    settled.foreign.insert(settled.foreign.begin(), page.foreign.begin(), page.foreign.end());
    return settled;
}

void ChromiumBrowser::type(const std::string& css, const std::string& text) {
    call({{"op", "type"}, {"css", css}, {"text", text}});
}

BrowserPage ChromiumBrowser::click(const std::string& css, const std::string& shot,
                                   bool navigates) {
    const BrowserPage page = pageOf(call(
        {{"op", "click"}, {"css", css}, {"shot", shot}, {"navigates", navigates ? "1" : "0"}}));
    return navigates ? afterRefreshing(page, shot) : page;
}

std::string ChromiumBrowser::script(const std::string& javascript) {
    return call({{"op", "script"}, {"js", javascript}}).get<std::string>("value", "");
}

std::string ChromiumBrowser::source() {
    return call({{"op", "source"}}).get<std::string>("value", "");
}

BrowserPage ChromiumBrowser::waitFor(const std::string& javascript, int seconds,
                                     const std::string& shot) {
    // The script's own time is added to the usual limit, so the driver can report its time-out
    // first: 300 seconds make 720000 + 300000 milliseconds.
    return pageOf(call(
        {{"op", "wait"}, {"js", javascript}, {"seconds", std::to_string(seconds)}, {"shot", shot}},
        seconds * 1000));
}

void ChromiumBrowser::forgetCookies() { call({{"op", "forget"}}); }

void ChromiumBrowser::leavePage() { open("about:blank"); }

void ChromiumBrowser::emulatePhone(int width) {
    call({{"op", "phone"}, {"width", std::to_string(width)}});
}

std::string ChromiumBrowser::phoneReadingProblems() {
    // Walks the text nodes, skipping blank ones and those whose element has no boxes, as under
    // display: none. Size is the computed font size times the zoom: 16 px at a scale of 0.5 is
    // reported as 8 px. At most five problems are returned, the page width being checked last.
    return script(
        "var problems = [];"
        "var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
        "while (walker.nextNode()) {"
        "  var node = walker.currentNode, element = node.parentElement;"
        "  if (!node.nodeValue.trim() || !element || !element.getClientRects().length) continue;"
        "  var size = parseFloat(getComputedStyle(element).fontSize) * window.visualViewport.scale;"
        "  if (size < 12) problems.push('text of ' + Math.round(size * 10) / 10 + ' px: ' +"
        "    node.nodeValue.trim().substring(0, 40));"
        "}"
        "var width = document.documentElement.scrollWidth;"
        "if (width > window.innerWidth)"
        "  problems.push('the page is ' + width + ' px wide on a screen of ' + window.innerWidth);"
        "return problems.slice(0, 5).join('; ')");
}
