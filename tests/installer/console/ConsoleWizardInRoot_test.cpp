// The console wizard for real: the program run as a process inside a
// throwaway root, on a tmux terminal, over the sample mirror served on
// 127.0.0.1 with its Debian packages signed.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "common/base/Messages.h"
#include "tests/installer/console/SampleRootTest.h"
#include "tests/installer/console/TmuxSession.h"
#include "tests/installer/driver/SampleRoots.h"
#include "tests/support/MessageLanguages.h"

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
    /// lang, width and height: the terminal's language and size.
    std::unique_ptr<TmuxSession> wizard(const std::string& source = std::string(),
                                        const std::string& lang = "C.UTF-8", int width = 100,
                                        int height = 50) {
        const std::string line =
            "cd / && TERM=xterm LANG=" + lang + " " + std::string(DECKWRIGHT_PROGRAM) +
            " --source " + (source.empty() ? site->catalogueUrl() : source) + " --target /root/dw";
        return std::make_unique<TmuxSession>(root.commandLine(line), width, height);
    }
    /// The program's console wizard on the sample mirror, under a shell of
    /// its own that records the program's pid in /tmp/run.pid and outlives
    /// a kill of the program's tree: the nsenter that waits on the terminal
    /// would follow a killed child's stop and never end. environment: more
    /// "NAME=value " words for the program.
    std::unique_ptr<TmuxSession> wizardToSignal(const std::string& environment = std::string()) {
        return std::make_unique<TmuxSession>(
            root.commandLine("cd / && sh -c 'echo $$ >/tmp/run.pid; exec env TERM=xterm " +
                             environment + std::string(DECKWRIGHT_PROGRAM) + " --source " +
                             site->catalogueUrl() + " --target /root/dw'"),
            100, 50);
    }
    /// From the installation types page on: a custom installation of every
    /// component, its settings answered, up to the start of the installation.
    static void installEverything(TmuxSession& session) {
        session.waitFor("Select the installation type for Vexon Heron");
        session.typeLine("3");
        session.waitFor("(*) Custom");
        session.typeLine("f");
        session.waitFor("Main components list for Vexon");
        session.typeLine("a");
        session.waitFor("5 of 5 components selected");
        session.typeLine("f");
        session.waitFor(Messages().get("options_page_hdr"));
        session.typeLine("f");
        session.waitFor("Administrator's e-mail address:");
        session.typeLine("admin@example.com");
        for (const char* kept : {"Port of the control panel [8443]:",
                                 "Serve the panel over HTTPS [yes]:", "Select a number [1-2]:"}) {
            session.waitFor(kept);
            session.typeLine("");
        }
        for (const char* password : {"Administrator's password:", "Retype password:"}) {
            session.waitFor(password);
            session.typeLine("Sup3r-Secret-9");
        }
        session.waitFor("Host name of the server:");
        session.typeLine("panel.example.com");
        session.waitFor("[F/r]:");
        session.typeLine("f");
        session.waitFor("[F/b/q/s]:");
        session.typeLine("f");
    }
};

bool shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

/// text with its rows joined and every run of blanks made one blank.
std::string flowed(const std::string& text) {
    std::string joined;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (!blank) {
            joined += c;
        } else if (!joined.empty() && joined.back() != ' ') {
            joined += ' ';
        }
    }
    return joined;
}

/// The pieces of the English catalogue's texts that a screen shows although
/// the language's catalogue has a text of its own for their key: runs of
/// at least 16 characters between placeholders and line ends.
std::string englishOn(const std::string& screen, const std::string& language) {
    const std::string shown = flowed(screen);
    const MessageMap own = ownTexts(language);
    std::string found;
    for (const auto& entry : expectedTexts(messageLanguage("en_US"))) {
        const auto translated = own.find(entry.first);
        if (translated == own.end() || translated->second == entry.second) continue;
        std::string::size_type start = 0;
        const std::string& text = entry.second;
        while (start < text.size()) {
            std::string::size_type end = text.find_first_of("%\n", start);
            if (end == std::string::npos) end = text.size();
            const std::string piece = flowed(text.substr(start, end - start));
            if (piece.size() >= 16 && shown.find(piece) != std::string::npos)
                found += entry.first + ": \"" + piece + "\"\n";
            // A placeholder runs to the next blank.
            start = text[end] == '%' ? text.find_first_of(" \n", end) : end + 1;
        }
    }
    return found;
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
        const std::string shown = session->waitFor(kept);
        session->typeLine("");
        // The choices are headed by the setting's name, which the build
        // file gives without a description.
        if (std::string(kept).find("number") != std::string::npos) {
            EXPECT_TRUE(shows(shown, "Language of the panel:")) << shown;
        }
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
    // The wizard's installation records its success as the run's outcome.
    const std::string status =
        root.run("cd / && " + std::string(DECKWRIGHT_PROGRAM) + " --query-status").output;
    EXPECT_TRUE(shows(status, "Deckwright finished.")) << status;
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
        // Nothing listens on port 1: after the one retry given the settings
        // are offered, with that count, then the run fails.
        auto session = wizard("http://127.0.0.1:1/products.inf3 --download-retry-count 1");
        session->waitFor("[F/q]:");
        session->typeLine("f");
        session->waitFor("how to change them? [Y/n]:");
        session->typeLine("");
        std::string screen = session->waitFor("[Q]:");
        EXPECT_TRUE(shows(screen, "other network site http://127.0.0.1:1/products.inf3")) << screen;
        EXPECT_TRUE(shows(screen, "retries during downloading: 1\n")) << screen;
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

// A wizard's installation killed (the whole process tree) while vx-base's
// preinst is held: the status query names the command that finishes the
// operator's choice, and that command does.
TEST_F(ConsoleWizardInRoot, AnInstallationCutInItsPackageStepIsNamedForTheCommandLineToFinish) {
    const char flag[] = "/var/quindarel/deckwright-installation-failure.flag";
    root.writeFile("/tmp/hold-vx-base-preinst", "");
    const std::unique_ptr<TmuxSession> session = wizardToSignal();
    session->waitFor("[F/q]:");
    session->typeLine("f");
    session->waitFor("about issues occurred, including installation and upgrade issues? [Y/n]:");
    session->typeLine("n");
    installEverything(*session);
    ASSERT_TRUE(
        root.run("while [ ! -e /tmp/at-vx-base-preinst ]; do sleep 0.05; done").succeeded());
    killWholeRun(root);
    session->waitFor("[exited");
    root.runChecked("rm -f /tmp/hold-* /tmp/at-*");
    ASSERT_TRUE(root.exists(flag));

    const std::string program = "cd / && " + std::string(DECKWRIGHT_PROGRAM);
    const std::string status = root.run(program + " --query-status").output;
    std::smatch named;
    ASSERT_TRUE(std::regex_search(status, named,
                                  std::regex("Run 'deckwright (install vexon-18.0 [^']+)' to "
                                             "finish it")))
        << status;
    const sandbox::CommandResult finished =
        root.run(program + " " + named[1].str() + " --source " + site->catalogueUrl());
    EXPECT_TRUE(finished.succeeded()) << finished.output;
    EXPECT_EQ("", root.run("dpkg --audit").output);
    const std::string installed =
        root.runChecked("dpkg-query -W -f '${Package} ${Status}\\n' 'vx-*'");
    for (const char* package :
         {"vx-base", "vx-backup", "vx-web-apache", "vx-mail-postfix", "vx-mail-webmail"}) {
        EXPECT_TRUE(shows(installed, std::string(package) + " install ok installed")) << installed;
    }
    EXPECT_FALSE(root.exists(flag));
}

// A wizard left on one of its pages, before any installation, by
// "deckwright stop", SIGTERM, SIGINT or its own quit: the status goes on
// telling the outcome of the change before it (a failed one), since the
// pages changed nothing that could have failed or succeeded.
TEST_F(ConsoleWizardInRoot, AWizardLeftBeforeItsInstallationLeavesTheLastRunsStatus) {
    const std::string program = "cd / && " + std::string(DECKWRIGHT_PROGRAM);
    const struct {
        const char* way;
        /// Which missing catalogue the failed change before the wizard
        /// named: each row's status differs from the row's before it.
        bool elsewhere;
        /// The page the wizard is left on, and the answers that reach it:
        /// each a prompt awaited and the line typed.
        const char* page;
        std::vector<std::pair<const char*, const char*>> answers;
    } rows[] = {
        {"deckwright stop", true, "[F/q]:", {}},
        {"SIGTERM", true, "Select the installation type for Vexon Heron", {{"[F/q]:", "f"}}},
        {"SIGINT",
         false,
         "Main components list for Vexon",
         {{"[F/q]:", "f"},
          {"Select the installation type for Vexon Heron", "3"},
          {"(*) Custom", "f"}}},
        {"quit", false, "[F/q]:", {}},
    };
    // The feedback question is not asked: the operator answered it long ago.
    root.writeFile("/var/quindarel/feedback-disabled", "");
    for (const auto& row : rows) {
        // Only a change writes the status: a failed one, whose text names
        // the catalogue it could not read (another for each kind of row).
        const std::string source =
            row.elsewhere ? "/elsewhere/products.inf3" : "/nowhere/products.inf3";
        const sandbox::CommandResult last =
            root.run(program + " install vexon --preset recommended --source " + source);
        ASSERT_FALSE(last.succeeded()) << row.way << "\n" << last.output;
        const std::string before = root.run(program + " --query-status").output;
        ASSERT_TRUE(shows(before, "Deckwright failed")) << row.way << "\n" << before;
        ASSERT_TRUE(shows(before, source)) << row.way << "\n" << before;

        const std::unique_ptr<TmuxSession> session = wizardToSignal();
        for (const auto& answer : row.answers) {
            session->waitFor(answer.first);
            session->typeLine(answer.second);
        }
        session->waitFor(row.page);
        const std::string way = row.way;
        if (way == "deckwright stop") {
            EXPECT_TRUE(shows(root.run(program + " stop").output, "Requested")) << way;
        } else if (way == "quit") {
            session->typeLine("q");
        } else {
            root.runChecked("kill -" + way.substr(3) + " $(cat /tmp/run.pid)");
        }
        const std::string screen = session->waitFor("[exited");
        if (way == "quit")
            EXPECT_TRUE(shows(screen, "[exited 0]")) << screen;
        else
            EXPECT_TRUE(shows(screen, "Interrupted by user")) << way << "\n" << screen;
        const std::string status = root.run(program + " --query-status").output;
        EXPECT_EQ(before, status) << way;
    }
}

// The wizard's installation stopped by SIGTERM before its package step,
// while apt-get installs the bootstrapper: the stop ends the run before the
// product's packages, and the status records it as the run's outcome.
TEST_F(ConsoleWizardInRoot, AnInstallationStoppedBeforeItsPackageStepRecordsTheStop) {
    const std::string program = "cd / && " + std::string(DECKWRIGHT_PROGRAM);
    ASSERT_TRUE(root.run(program + " list --source " + site->catalogueUrl()).succeeded());
    // apt-get as the program calls it; its installations wait, while
    // /tmp/hold-install exists (saying so with /tmp/at-install), until
    // /tmp/go-on exists.
    root.writeFile("/usr/local/sbin/apt-get",
                   "#!/bin/sh\n"
                   "case \" $* \" in *\" --just-print \"*|*\" update \"*) ;;\n"
                   "*\" install \"*) if [ -e /tmp/hold-install ]; then touch /tmp/at-install\n"
                   "  until [ -e /tmp/go-on ]; do sleep 0.05; done; fi ;;\n"
                   "esac\n"
                   "exec /usr/bin/apt-get \"$@\"\n",
                   0755);
    root.writeFile("/tmp/hold-install", "");
    root.writeFile("/var/quindarel/feedback-disabled", "");
    const std::unique_ptr<TmuxSession> session =
        wizardToSignal("PATH=/usr/local/sbin:/usr/sbin:/usr/bin:/sbin:/bin ");
    session->waitFor("[F/q]:");
    session->typeLine("f");
    installEverything(*session);
    ASSERT_TRUE(waitForFileWhileRunning(root, "/tmp/at-install")) << session->screen();
    // The signal reaches the program, waiting on apt-get's output, before
    // the stand-in, which looks every 50 ms, lets apt-get go on.
    root.runChecked("kill -TERM $(cat /tmp/run.pid) && touch /tmp/go-on");
    const std::string screen = session->waitFor("[exited", std::chrono::seconds(120));
    EXPECT_TRUE(shows(screen, "Interrupted by user")) << screen;
    EXPECT_FALSE(shows(screen, "[exited 0]")) << screen;
    EXPECT_FALSE(root.run("dpkg -s vx-base 2>/dev/null | grep -q 'ok installed'").succeeded());
    const std::string status = root.run(program + " --query-status").output;
    EXPECT_TRUE(shows(status, "Deckwright failed: Interrupted by user")) << status;
}

// Every page from welcome to the packages under German on a terminal of
// 80 x 24: no text of the English catalogue shows where German has its own.
TEST_F(ConsoleWizardInRoot, AGermanOperatorReadsGermanOnEveryPage) {
    const MessageMap german = expectedTexts(messageLanguage("de_DE"));
    auto session = wizard(std::string(), "de_DE.UTF-8", 80, 24);
    std::string english;
    // A page taller than the screen is read in the pager first, its hint in
    // German.
    const std::string pager = german.at("pager_prompt");
    const auto step = [&](const std::string& awaited, const std::string& typed) {
        for (;;) {
            const std::string screen = session->waitForEither(awaited, pager);
            english += englishOn(screen, "de_DE");
            if (screen.find(pager) == std::string::npos) break;
            session->keys("q");
            session->waitWithout(pager);
        }
        session->typeLine(typed);
    };
    step("[F/q]:", "f");
    step("[Y/n]:", "n");
    step(german.at("wizard_legend_b_back"), "3");
    step("(*)", "f");
    step(german.at("wizard_legend_d_deselect_all"), "a");
    // The counts head the page, above the rows the screen keeps after the
    // toggle: the operator reads them in the pager on request.
    step(german.at("wizard_legend_v_view_page"), "v");
    const std::string paged = session->waitFor("5 von 5");
    english += englishOn(paged, "de_DE");
    EXPECT_NE(std::string::npos, paged.find(pager)) << paged;
    session->keys("q");
    session->waitWithout(pager);
    step(german.at("wizard_legend_v_view_page"), "f");
    step(german.at("options_page_hdr"), "f");
    step("Administrator's e-mail address:", "admin@example.com");
    for (const char* kept : {"[8443]:", "[yes]:", "[1-2]:"}) step(kept, "");
    step("Administrator's password:", "Sup3r-Secret-9");
    // tmux leaves out the blank at the end of the row
    std::string retype = german.at("retype_password");
    retype.erase(retype.find_last_not_of(' ') + 1);
    step(retype, "Sup3r-Secret-9");
    step("Host name of the server:", "panel.example.com");
    step("[F/r]:", "f");
    step("[F/b/q/s]:", "q");
    const std::string screen = session->waitFor("[exited");
    english += englishOn(screen, "de_DE");
    EXPECT_EQ("", english);
}

}  // namespace
