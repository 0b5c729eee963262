// The service mode as an operator uses it: the program started with
// "--service-mode" inside a throwaway root with the sample mirror starts the
// web wizard in the background and prints the link to open; the link, opened
// as printed, logs its opener in without root's password, once.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/web_ui/WizardInRoot.h"

namespace {

const char kLinkPattern[] = R"((https?)://([^:/\s]+):([0-9]+)/installer/\?secret=([a-z]+))";

struct PrintedLink {
    std::string url, host, port, secret;
};

/// The links the service mode printed, in their order.
std::vector<PrintedLink> linksIn(const std::string& said) {
    std::vector<PrintedLink> links;
    const std::regex link(kLinkPattern);
    for (std::sregex_iterator it(said.begin(), said.end(), link), end; it != end; ++it)
        links.push_back({(*it)[0], (*it)[2], (*it)[3], (*it)[4]});
    return links;
}

/// The page an HTTP client ends on when it opens url and follows the
/// redirects with the cookies it is given, reaching the host of url on
/// 127.0.0.1 (the wizard listens on every address; the host's name need not
/// resolve here). Waits while the wizard's port does not answer yet.
std::string open(const PrintedLink& link, const std::string& cookies) {
    const sandbox::CommandResult got = sandbox::runCommand(
        {"curl", "--silent", "--show-error", "--insecure", "--location", "--cookie", cookies,
         "--cookie-jar", cookies, "--retry", "120", "--retry-delay", "1", "--retry-connrefused",
         "--resolve", link.host + ":" + link.port + ":127.0.0.1", "--write-out",
         "\nfinal address: %{url_effective}\n", link.url});
    EXPECT_TRUE(got.succeeded()) << got.output;
    return got.output;
}

bool isLoginPage(const std::string& page) {
    return page.find("name=\"password\"") != std::string::npos;
}

TEST(ServiceModeLink, ThePrintedLinkLogsInWithoutThePasswordOnce) {
    WizardInRoot wizard("a-password-nobody-types");
    const sandbox::CommandResult service = wizard.root().run(
        "cd / && HOME=/root " + ProgramInRoot::program() + " --service-mode --source " +
        wizard.site().catalogueUrl() + " 2>&1");
    ASSERT_TRUE(service.succeeded()) << service.output;
    const std::vector<PrintedLink> links = linksIn(service.output);
    ASSERT_FALSE(links.empty()) << "no link printed:\n" << service.output;
    // The port of the wizard the service mode started, and the secret it
    // made, which it still names on a line of its own.
    EXPECT_EQ(std::to_string(wizard.port()), links.front().port) << service.output;
    EXPECT_NE(std::string::npos, service.output.find("\nSecret: " + links.front().secret))
        << service.output;
    for (const PrintedLink& each : links)
        EXPECT_EQ(links.front().secret, each.secret) << service.output;

    TempDir scratch("deckwright-service-link");
    const std::string page = open(links.front(), scratch.file("cookies"));
    EXPECT_FALSE(isLoginPage(page)) << page << "\n" << wizard.said();
    EXPECT_NE(std::string::npos, page.find("final address: " + links.front().url.substr(
                                                0, links.front().url.find("?"))))
        << page;
    // Whoever finds the link later (a history, a log) gets the login page.
    EXPECT_TRUE(isLoginPage(open(links.front(), scratch.file("other cookies"))));
}

}  // namespace
