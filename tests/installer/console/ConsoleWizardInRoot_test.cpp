// The console wizard for real: the program run as a process inside a
// throwaway root, on a tmux terminal, over the sample mirror served on
// 127.0.0.1 with its Debian packages signed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/base/Messages.h"
#include "tests/installer/console/SampleRootTest.h"
#include "tests/installer/console/TmuxSession.h"

namespace {

int occurrencesIn(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ConsoleWizardInRoot : public SampleRootTest {
  protected:
    /// The program's console wizard in the root, on a terminal of its own.
    /// source: the catalogue's address; the sample mirror's when empty.
    std::unique_ptr<TmuxSession> wizard(const std::string& source = std::string()) {
        const std::string line =
            "cd / && TERM=xterm LANG=C.UTF-8 " + std::string(DECKWRIGHT_PROGRAM) + " --source " +
            (source.empty() ? site->catalogueUrl() : source) + " --target /root/dw";
        return std::make_unique<TmuxSession>(root.commandLine(line), 100, 50);
    }
};

bool shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

TEST_F(ConsoleWizardInRoot, FromWelcomeToTheInstalledProduct) {
    const std::string password = "Sup3r-Secret-9";
    auto session = wizard();
    session->waitFor("[F/q]:");
    session->typeLine("f");
    // One release of one product: the releases page is passed over, with the
    // feedback question of a machine that has not decided yet.
    session->waitFor("about issues occurred, including installation and upgrade issues? [Y/n]:");
    session->typeLine("n");
    session->waitFor("Select the installation type for Vexon Heron");
    session->typeLine("3");
    session->waitFor("(*) Custom");
    session->typeLine("f");
    session->waitFor("Main components list for Vexon");
    session->typeLine("a");
    session->waitFor("5 of 5 components selected");
    session->typeLine("f");
    session->waitFor(Messages().get("options_page_hdr"));
    session->typeLine("f");
    session->waitFor("Administrator's e-mail address:");
    session->typeLine("admin@example.com");
    for (const char* kept : {"Port of the control panel [8443]:",
                             "Serve the panel over HTTPS [yes]:", "Select a number [1-2]:"}) {
        session->waitFor(kept);
        session->typeLine("");
    }
    session->waitFor("Administrator's password:");
    session->typeLine(password);
    session->waitFor("Retype password:");
    session->typeLine(password);
    session->waitFor("Host name of the server:");
    session->typeLine("panel.example.com");
    session->waitFor("[F/r]:");
    session->typeLine("f");
    std::string screen = session->waitFor("Preparing Your System for Product Installation");
    EXPECT_FALSE(shows(screen, password)) << screen;
    EXPECT_TRUE(shows(screen, "There are 6 packages required")) << screen;

    // The list in the pager, and back to the page.
    session->typeLine("s");
    screen = session->waitFor("Use arrow keys for navigation and 'q' to return to installer");
    EXPECT_TRUE(shows(screen, "vx-base-18.0.1-1")) << screen;
    session->keys("q");
    session->waitFor("[F/b/q/s]:");
    // Back to the settings, which are all answered now, and forward again:
    // nothing is loaded or resolved anew.
    session->typeLine("b");
    session->waitFor("Parameters for all components have already been defined.");
    session->typeLine("f");
    session->waitFor("[F/b/q/s]:");
    session->typeLine("f");
    screen = session->waitFor("[exited", std::chrono::seconds(300));
    EXPECT_TRUE(shows(screen, "[exited 0]")) << screen;

    const std::string installed =
        root.runChecked("dpkg-query -W -f '${Package} ${Status}\\n' 'vx-*'");
    for (const char* package :
         {"vx-base", "vx-backup", "vx-web-apache", "vx-mail-postfix", "vx-mail-webmail"}) {
        EXPECT_TRUE(shows(installed, std::string(package) + " install ok installed")) << installed;
    }
    EXPECT_FALSE(shows(installed, "vx-web-nginx install ok installed")) << installed;
    const std::string log = root.readFile("/var/log/vexon/install/deckwright3.log");
    EXPECT_EQ(1, occurrencesIn(log, "BuildLoader: 1 releases processed")) << "builds loaded again";
    EXPECT_FALSE(shows(log, password));
    EXPECT_TRUE(root.exists("/var/quindarel/feedback-disabled"));
}

TEST_F(ConsoleWizardInRoot, QuitSucceedsWhileAnUnreadableSourceAndARefusedExaminationFail) {
    {
        auto session = wizard();
        session->waitFor("[F/q]:");
        session->typeLine("q");
        const std::string screen = session->waitFor("[exited");
        EXPECT_TRUE(shows(screen, "[exited 0]")) << screen;
    }
    {
        // Nothing listens on port 1: the settings are offered, then the run fails.
        auto session = wizard("http://127.0.0.1:1/products.inf3");
        session->waitFor("[F/q]:");
        session->typeLine("f");
        session->waitFor("how to change them? [Y/n]:");
        session->typeLine("");
        std::string screen = session->waitFor("[Q]:");
        EXPECT_TRUE(shows(screen, "other network site http://127.0.0.1:1/products.inf3")) << screen;
        EXPECT_FALSE(shows(screen, "(B) Go back")) << screen;
        session->typeLine("q");
        screen = session->waitFor("[exited");
        EXPECT_TRUE(shows(screen, "[exited 1]")) << screen;
    }
    // Port 80 taken: the web server's examination warns.
    root.writeFile("/usr/local/sbin/ss", "#!/bin/sh\necho 'LISTEN 0 128 0.0.0.0:80'\n", 0755);
    auto session = wizard();
    session->waitFor("[F/q]:");
    session->typeLine("f");
    session->waitFor("[Y/n]:");
    session->typeLine("");
    session->waitFor("Select the installation type for Vexon Heron");
    session->typeLine("f");
    std::string screen = session->waitFor("Do you want to continue? [y/n]:");
    EXPECT_TRUE(shows(screen, "detected at least one important issue:\nPort 80\n")) << screen;
    session->typeLine("n");
    screen = session->waitFor("[exited");
    EXPECT_TRUE(shows(screen, "[exited 1]")) << screen;
    EXPECT_TRUE(shows(screen, "The installation was stopped by a user's request.")) << screen;
    EXPECT_FALSE(root.run("dpkg-query -W vx-base").succeeded());
}

TEST_F(ConsoleWizardInRoot, ARunWithNothingToChangeCompletesAnInterruptedInstallation) {
    // Every component installed, then an installation cut after its
    // package step: its failure flag is left.
    const char flag[] = "/var/quindarel/deckwright-installation-failure.flag";
    root.runChecked("cd / && " + std::string(DECKWRIGHT_PROGRAM) +
                    " install vexon --preset Full --source " + site->catalogueUrl() +
                    " --target /root/dw");
    root.writeFile(flag, "");
    auto session = wizard();
    session->waitFor("[F/q]:");
    session->typeLine("f");
    session->waitFor("about issues occurred, including installation and upgrade issues? [Y/n]:");
    session->typeLine("n");
    // Nothing changed on the components page.
    session->waitFor("4 of 5 components selected");
    session->typeLine("f");
    session->waitFor("There are 0 packages required");
    session->typeLine("f");
    const std::string screen = session->waitFor("[exited", std::chrono::seconds(60));
    EXPECT_TRUE(shows(screen, "[exited 0]")) << screen;
    EXPECT_TRUE(shows(screen, Messages().get("install_ok"))) << screen;
    EXPECT_FALSE(shows(screen, "already installed")) << screen;
    const std::string log = root.readFile("/var/log/vexon/install/deckwright3.log");
    EXPECT_TRUE(shows(log, "The POST actions of the interrupted installation were completed"))
        << log;
    EXPECT_FALSE(root.exists(flag));
}

}  // namespace
