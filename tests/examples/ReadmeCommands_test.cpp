// Every command of the README's section for operators, run as the README
// prints it, in its order, by root's shell inside a throwaway root where the
// program is on the PATH, the rc file is the README's own and the mirror is
// the sample one: the only change to what the README prints is the address
// of the example mirror, which becomes the sample mirror's.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/support/FreePort.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const std::string kExampleMirror = "http://mirror.example.com/vexon/products.inf3";

std::string readme() {
    std::ifstream in(README_FILE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The README's section for operators, up to the next section.
std::string operatorSection() {
    const std::string text = readme();
    const std::size_t start = text.find("\n## For operators\n");
    if (start == std::string::npos) return std::string();
    return text.substr(start, text.find("\n## ", start + 1) - start);
}

/// The lines of the section's code blocks of a kind ("sh", "text").
std::vector<std::string> blockLines(const std::string& section, const std::string& kind) {
    std::vector<std::string> lines;
    std::istringstream in(section);
    std::string line, open;
    while (std::getline(in, line)) {
        if (line.rfind("```", 0) == 0) {
            open = open.empty() ? line.substr(3) + "\n" : std::string();
            continue;
        }
        if (open == kind + "\n" && !line.empty()) lines.push_back(line);
    }
    return lines;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to), at += to.size();
    return text;
}

std::string message(const char* locale, const char* key) {
    return Messages::messages_rep(locale).getMessage(key);
}

/// A message with a value, up to where the value goes.
std::string messageHead(const char* key) {
    const std::string text = message("en_US", key);
    return text.substr(0, text.find("%s"));
}

/// How a command is run and what shows that it did its job.
struct Printed {
    std::string command;
    enum { RUNS, SERVES } how;  ///< runs to its end, or serves until stopped
    std::vector<std::string> shows;
};

class ReadmeCommands : public ::testing::Test {
  protected:
    ReadmeCommands() : site_(SAMPLE_MIRROR_DIR), root_(privateIpcRoot()), port_(freePort()) {
        site_.prepareDebianRoot(root_);
        root_.runChecked("ln -s " + ProgramInRoot::program() + " /usr/local/sbin/deckwright");
    }
    static sandbox::ThrowawayRoot privateIpcRoot() {
        ProgramInRoot::privateIpc();
        return sandbox::ThrowawayRoot();
    }

    /// The line as root's login shell runs it: no locale forced on every
    /// category, the rc file in root's own configuration folder.
    std::string asRoot(const std::string& line) const {
        return "cd /root && unset LC_ALL XDG_CONFIG_HOME; " +
               replaced(line, kExampleMirror, site_.catalogueUrl());
    }
    /// What the command said; for a server, its announcement and what
    /// follows it within a few seconds.
    std::string run(const Printed& printed) const {
        if (printed.how == Printed::RUNS) return root_.run(asRoot(printed.command)).output;
        std::unique_ptr<sandbox::ChildProcess> server = root_.start(asRoot(printed.command));
        std::string said, line;
        bool announced = false;
        while (!announced && server->readLine(&line)) {
            said += line + "\n";
            announced = line.find(":" + std::to_string(port_) + "/installer/") != std::string::npos;
        }
        std::string rest;
        if (!showsAll(said, printed.shows)) server->readAllWithin(std::chrono::seconds(3), &rest);
        server->stop();
        return said + rest;
    }
    static bool showsAll(const std::string& said, const std::vector<std::string>& shows) {
        for (const std::string& shown : shows)
            if (said.find(shown) == std::string::npos) return false;
        return true;
    }

    sandbox::SampleMirrorSite site_;
    sandbox::ThrowawayRoot root_;
    const int port_;
};

TEST_F(ReadmeCommands, EachRunsAsPrintedAndDoesWhatTheReadmeSays) {
    const std::string section = operatorSection();
    ASSERT_FALSE(section.empty()) << "no section for operators in " << README_FILE;
    // The rc file as the README shows it, and a port of the test's own for
    // the wizard; the root has no Debian sources of its own to check.
    std::string rc;
    for (const std::string& line : blockLines(section, "text")) rc += line + "\n";
    ASSERT_NE(std::string::npos, rc.find("SOURCE = " + kExampleMirror)) << rc;
    root_.writeFile("/root/.config/.deckwrightrc",
                    replaced(rc, kExampleMirror, site_.catalogueUrl()) + "WEB_PORT = " +
                        std::to_string(port_) + "\nSKIP_REPOSITORIES_CHECK = yes\n",
                    0600);

    const std::string port = ":" + std::to_string(port_) + "/installer/";
    const std::vector<Printed> table = {
        {"deckwright list --source " + kExampleMirror, Printed::RUNS, {"(Vexon)"}},
        // The console wizard, its input closed after the first page.
        {"deckwright", Printed::RUNS, {message("en_US", "hello_page_hdr")}},
        {"deckwright help", Printed::RUNS, {message("en_US", "usage_commands"), "--service-mode"}},
        {"deckwright install vexon --preset recommended --dry-run", Printed::RUNS,
         {"[I] vx-base", "[I] vx-web-apache"}},
        {"deckwright --web-interface", Printed::SERVES,
         {"Web interface is now started.", port,
          messageHead("webinterface_certificate_fingerprint")}},
        {"deckwright list --separate-logs", Printed::RUNS, {"(Vexon)"}},
        // Its wizard keeps running in the background, holding the lock.
        {"deckwright --service-mode", Printed::RUNS,
         {message("en_US", "status_daemon_launched"), port + "?secret="}},
        {"deckwright --query-status", Printed::RUNS,
         {message("en_US", "status_locked_by_another")}},
        {"deckwright stop", Printed::RUNS, {message("en_US", "stop_sent")}},
        {"LANG=de_DE.UTF-8 deckwright help", Printed::RUNS,
         {message("de_DE.UTF-8", "usage_commands"), "--service-mode"}},
    };
    std::vector<std::string> printed = blockLines(section, "sh"), tested;
    for (const Printed& each : table) tested.push_back(each.command);
    ASSERT_EQ(tested, printed) << "the README's commands and the ones this test runs differ";

    for (const Printed& each : table) {
        const std::string said = run(each);
        for (const std::string& shown : each.shows)
            EXPECT_NE(std::string::npos, said.find(shown))
                << each.command << " did not show " << shown << ":\n"
                << said << "\nits log:\n"
                << ProgramInRoot(root_).log();
    }
    // The dry run changed nothing.
    EXPECT_FALSE(root_.run("dpkg-query -W vx-base").succeeded());
    EXPECT_TRUE(root_.run("ls /var/log/vexon/install/deckwright3_2*.log").succeeded())
        << "no separate log";
    // The files the section names are where it says.
    for (const std::string& file :
         {std::string("/var/log/vexon/install/deckwright3.log"),
          std::string("/root/.deckwright/deckwright.pem")}) {
        EXPECT_NE(std::string::npos, section.find("`" + file + "`")) << file;
        EXPECT_TRUE(root_.run("test -s " + file).succeeded()) << file << " is missing or empty";
    }
}

}  // namespace
