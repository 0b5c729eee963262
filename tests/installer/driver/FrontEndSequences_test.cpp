// One change through each front end: the command line, the console wizard
// with its pages answered by the test, and the web wizard's session as its
// backend drives it. Each runs for real in a throwaway root of its own over
// the sample mirror on 127.0.0.1 (a copy of one where what the change starts
// from was installed once), its commands recorded as they start. All
// three must start the same command lines, go through the same steps (the
// resolution and the check of the package list, once each) and tell the
// same components added by dependencies and taken along by a removal.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Lock.h"
#include "common/system/SourceUrl.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/EachComponent.h"
#include "installer/console/ConsoleWizard.h"
#include "installer/console/DlgComponents.h"
#include "installer/console/DlgInstTypes.h"
#include "installer/console/DlgMaker.h"
#include "installer/console/DlgOptions.h"
#include "installer/console/DlgPackages.h"
#include "installer/console/DlgReleases.h"
#include "installer/driver/CommandLine.h"
#include "installer/driver/NonInteractiveDriver.h"
#include "installer/options/Options.h"
#include "installer/web/InstallationThread.h"
#include "installer/web/RunWizardSession.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

// The names of this file are its own when it is compiled merged with others.
namespace front_end_sequences_test {
namespace {

const char kBuild[] = "/vexon/18.0/debian-12-x86_64.build.inf3";
const char kTarget[] = "/root/dw";
const char kLog[] = "/root/test.log";

/// One change, as each front end's operator asks for it.
struct Change {
    const char* name;
    /// The command line's words that install what the change starts from
    /// (none: a system without the product).
    std::vector<std::string> before;
    /// The command line's words of the change.
    std::vector<std::string> command;
    /// The console: the installation type chosen on its page ("" keeps the
    /// page's choice), and the components toggled once each on the
    /// components page (none: the page is left as the type made it).
    std::string consoleType;
    std::vector<std::string> consoleToggles;
    /// The web wizard: the installation type of its products page ("" for
    /// the components page), then each post of the components page; a post
    /// that asks the operator about what else changes is followed by the
    /// next, the operator's confirmation.
    std::string webType;
    std::vector<BackendProtocol::ComponentSelection> webPosts;
    /// The command line's words of what the web wizard's operator confirmed
    /// (none: the change itself), whose command lines the web wizard's are.
    std::vector<std::string> webConfirmed;
    /// What every front end tells: "added <names>" and "removed <names>".
    const char* facts;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

/// What one front end did: the command lines it started, the steps its log
/// shows, and what it told of the components beyond the request.
struct Outcome {
    std::vector<std::string> commands;
    std::string steps;
    std::string facts;
    std::string failure;
    /// The web wizard's components page asks the operator about what else
    /// changes after a resolution of its own, where the others ask within
    /// their one: that round's commands (from, to) are left out of the
    /// comparison, and its steps kept apart.
    std::pair<std::size_t, std::size_t> asked = {0, 0};
    std::string askingSteps;
    /// The command line: the stage the status shows while the package list
    /// is resolved.
    std::string resolvingStage;
};

/// What follows each message of key in text: the rest of its line, or of
/// the next line that is not empty when the message ends its own.
std::vector<std::string> listsAfter(const std::string& text, const char* key) {
    const std::string message = Messages().get(key);
    std::vector<std::string> lists;
    for (std::string::size_type at = text.find(message); at != std::string::npos;
         at = text.find(message, at + 1)) {
        const std::string::size_type start = text.find_first_not_of('\n', at + message.size());
        if (start == std::string::npos) break;
        lists.push_back(text.substr(start, text.find('\n', start) - start));
    }
    return lists;
}

/// The names in lists: each between open and close, or with close ','
/// each between the commas.
std::string namesIn(const std::vector<std::string>& lists, char open, char close) {
    std::string names;
    for (const std::string& list : lists) {
        if (close == ',') {
            std::istringstream words(list);
            for (std::string name; std::getline(words, name, ',');)
                names += " " + name.substr(name.find_first_not_of(' '));
            continue;
        }
        for (std::string::size_type at = list.find(open); at != std::string::npos;
             at = list.find(open, at + 1)) {
            const std::string::size_type end = list.find(close, at + 1);
            if (end == std::string::npos) break;
            names += " " + list.substr(at + 1, end - at - 1);
            at = end;
        }
    }
    return names;
}

/// "added <names>; removed <names>", each part only when it names any.
std::string facts(const std::string& added, const std::string& removed) {
    std::string text;
    if (!added.empty()) text += "added" + added;
    if (!removed.empty()) text += std::string(text.empty() ? "" : "; ") + "removed" + removed;
    return text;
}

/// The steps of the sequence that the log shows, in order: each resolution
/// of the package list and each check of it.
std::string steps(const std::string& log) {
    const std::string resolution = Messages().get("checking_deps");
    std::string text;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // The trace of the progress stages, where the log has it, repeats
        // the resolution's title.
        if (line.find("Progress::") != std::string::npos) continue;
        if (line.find(resolution) != std::string::npos) text += " resolve";
        if (line.find("Check package set before installation") != std::string::npos)
            text += " check";
    }
    return text;
}

/// The stage of the status block, and its number of steps, while the
/// package list is resolved, as the log's trace of the progress has it
/// ("2/4 (3 steps)"): the last stage begun before the resolution's step.
std::string resolvingStage(const std::string& log) {
    const std::string stageMark = "Progress::stage: --- ";
    const std::string resolution = Messages().get("checking_deps");
    std::string stage;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::string::size_type at = line.find(stageMark);
        if (at != std::string::npos) {
            stage = line.substr(at + stageMark.size());
            stage.erase(std::min(stage.size(), stage.find(')') + 1));
        }
        if (line.find("Progress::step: ") != std::string::npos &&
            line.find(resolution) != std::string::npos)
            return stage;
    }
    return "no resolution";
}

/// The components that the log tells added ("added_comps_by_deps 'a' 'b'")
/// and removed ("removed_comps_by_deps A (a), B (b)"), as the command line
/// and the web wizard's installation write them.
std::string loggedAdded(const std::string& log) {
    return namesIn(listsAfter(log, "added_comps_by_deps"), '\'', '\'');
}
std::string loggedRemoved(const std::string& log) {
    return namesIn(listsAfter(log, "removed_comps_by_deps"), '(', ')');
}

/// The command line with the random part of each temporary name ("XX" and six
/// letters or digits, as mkstemp makes them) masked.
std::string withoutTemporaryNames(const std::string& command) {
    static const std::regex temporary("\\.XX[A-Za-z0-9]{6}");
    return std::regex_replace(command, temporary, ".XX??????");
}

/// The operator keeps the installed release of the product, or takes the
/// latest.
void selectRelease(BuildManager& catalogue) {
    catalogue.selectDefaultProductRelease();
    if (catalogue.getSelectedReleaseIds().empty())
        catalogue.selectRelease("vexon", catalogue.getCurrentReleaseId("vexon"));
}

/// Pages that go forward at once, but for the installation types (the
/// change's type) and the components (the change's toggles); messages and
/// questions (answered with their default) are kept for the facts.
class ForwardPages : public DlgMaker {
  public:
    ForwardPages(const Change& change, std::string& shown) : change_(change), shown_(shown) {}

    std::unique_ptr<DlgHello> makeHello() override { return page<DlgHello>(); }
    std::unique_ptr<DlgAdvSettings> makeAdvSettings(const std::string&, const std::string&,
                                                    const ProxySettings&, int) override {
        return page<DlgAdvSettings>();
    }
    std::unique_ptr<DlgReleases> makeReleases(BuildManager* catalogue, Repository* repository,
                                              bool) override {
        return std::make_unique<Releases>(catalogue, repository, *this);
    }
    std::unique_ptr<DlgInstTypes> makeInstTypes(BuildManager* catalogue,
                                                const InstTypes* types) override {
        return std::make_unique<Types>(change_, catalogue, types);
    }
    std::unique_ptr<DlgComponents> makeComponents(ComponentManager* components,
                                                  BuildManager*) override {
        return std::make_unique<Components>(change_, components, *this);
    }
    std::unique_ptr<DlgOptions> makeOptions(ParamManager* settings) override {
        return page<DlgOptions>(settings);
    }
    std::unique_ptr<DlgPackages> makePackages(const std::vector<const Package*>& packages,
                                              Repository* repository) override {
        return page<DlgPackages>(packages, repository);
    }
    std::unique_ptr<DlgYesNo> makeYesNoDefaultYes(const std::string& text) override {
        shown_ += text + "\n";
        return std::make_unique<Answered>(text, true);
    }
    std::unique_ptr<DlgYesNo> makeYesNoDefaultNo(const std::string& text) override {
        shown_ += text + "\n";
        return std::make_unique<Answered>(text, false);
    }
    std::unique_ptr<DlgMessage> makeMessage(const std::string& text) override {
        shown_ += text + "\n";
        return std::make_unique<Confirmed>(text);
    }
    std::unique_ptr<DlgPrompt> makePrompt(const std::string& prompt,
                                          const std::string& defaultText) override {
        return page<DlgPrompt>(prompt, defaultText);
    }

  private:
    template <class Base>
    class Forward : public Base {
      public:
        using Base::Base;
        int run() override { return FORWARD; }
    };
    template <class Base, class... Args>
    std::unique_ptr<Base> page(Args&&... args) {
        return std::make_unique<Forward<Base>>(std::forward<Args>(args)...);
    }

    class Releases : public DlgReleases {
      public:
        using DlgReleases::DlgReleases;
        int run() override {
            selectRelease(*catalogue);
            return FORWARD;
        }
    };

    class Types : public DlgInstTypes {
      public:
        Types(const Change& change, BuildManager* catalogue, const InstTypes* types)
            : DlgInstTypes(catalogue, types), change_(change) {}
        int run() override {
            if (!change_.consoleType.empty())
                for (auto& chosen : choice) chosen.second = change_.consoleType;
            showComponents = !change_.consoleToggles.empty();
            return FORWARD;
        }

      private:
        const Change& change_;
    };

    /// The operator's key presses on the page: each component toggled once.
    class Components : public DlgComponents {
      public:
        Components(const Change& change, ComponentManager* components, DlgMaker& maker)
            : DlgComponents(components, maker), change_(change) {}
        int run() override {
            for (const std::string& name : change_.consoleToggles)
                forEachComponent(components(), [&](const DwComponent::ptr& component) {
                    if (component->name == name) toggleComponent(component);
                });
            return FORWARD;
        }

      private:
        const Change& change_;
    };

    class Answered : public DlgYesNo {
      public:
        using DlgYesNo::DlgYesNo;
        int run() override { return defaultYes ? YES : NO; }
    };
    class Confirmed : public DlgMessage {
      public:
        using DlgMessage::DlgMessage;
        int run() override { return DONE; }
    };

    const Change& change_;
    std::string& shown_;
};

class FrontEndSequences : public ::testing::TestWithParam<Change> {
  protected:
    static void SetUpTestSuite() {
        // System V IPC of the suite's own, for the runs' status block.
        static const bool ipc = ::unshare(CLONE_NEWIPC) == 0;
        ASSERT_TRUE(ipc);
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR);
        // Webmail names no component it requires: only its package's
        // dependency on the mail server's brings that along, so that the
        // resolution of the packages is what adds or takes it.
        std::ifstream file(site->folder() + kBuild);
        std::string build((std::istreambuf_iterator<char>(file)), {});
        const std::string required = "<requires>postfix</requires>";
        const std::string::size_type at = build.find(required);
        ASSERT_NE(std::string::npos, at);
        build.erase(at, required.size());
        site->server().setFaults(kBuild, {sandbox::MirrorFault::body(build)});
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }

    /// The state every front end of the change starts from: a root where
    /// change.before was installed, made at the first call and kept.
    const sandbox::KeptState& startOf(const Change& change) {
        if (prepared) return before;
        prepared.reset(new sandbox::ThrowawayRoot);
        site->prepareDebianRoot(*prepared);
        if (!change.before.empty()) {
            const int installed = prepared->runInside([&] {
                SystemCommandRunner runner;
                try {
                    runCommandLine(change.before, runner);
                    return 0;
                } catch (const error& failed) {
                    std::fprintf(stderr, "%s\n", failed.report().c_str());
                    return 1;
                }
            });
            EXPECT_EQ(0, installed) << "the installation before the change";
        }
        before = prepared->keepState();
        return before;
    }

    /// The outcome of body, run inside a copy of the root where change.before
    /// was installed; body's outcome is written to files of the root and read
    /// back here.
    Outcome outcomeOf(const Change& change,
                      const std::function<void(RecordingCommandRunner&, Outcome&)>& body) {
        sandbox::ThrowawayRoot root(startOf(change));
        const int code = root.runInside([&] {
            TestLog log(kLog);
            SystemCommandRunner real;
            RecordingCommandRunner recorder(real);
            Outcome outcome;
            try {
                body(recorder, outcome);
            } catch (const error& failed) {
                outcome.failure = failed.report();
            } catch (const std::exception& failed) {
                outcome.failure = failed.what();
            }
            std::vector<std::string> commands = recorder.commands();
            commands.erase(commands.begin() + outcome.asked.first,
                           commands.begin() + outcome.asked.second);
            std::ofstream out("/root/outcome");
            for (const std::string& command : commands) out << command << '\0';
            for (const std::string* text : {&outcome.steps, &outcome.facts, &outcome.failure,
                                            &outcome.askingSteps, &outcome.resolvingStage})
                out << '\0' << *text;
            return 0;
        });
        EXPECT_EQ(0, code);
        // The command lines, an empty field, then the texts in order.
        std::vector<std::string> fields;
        std::istringstream in(root.readFile("/root/outcome"));
        for (std::string field; std::getline(in, field, '\0');) fields.push_back(field);
        Outcome outcome;
        while (!fields.empty() && !fields.front().empty()) {
            outcome.commands.push_back(withoutTemporaryNames(fields.front()));
            fields.erase(fields.begin());
        }
        fields.resize(6);
        outcome.steps = fields[1];
        outcome.facts = fields[2];
        outcome.failure = fields[3];
        outcome.askingSteps = fields[4];
        outcome.resolvingStage = fields[5];
        return outcome;
    }

    /// The command line's run of words inside the root, as the program's
    /// entry makes it.
    static void runCommandLine(const std::vector<std::string>& words, CommandRunner& runner) {
        std::vector<std::string> line = {"deckwright"};
        line.insert(line.end(), words.begin(), words.end());
        line.insert(line.end(), {"--source", site->catalogueUrl(), "--target", kTarget});
        std::vector<char*> argv;
        for (std::string& word : line) argv.push_back(&word[0]);
        argv.push_back(nullptr);
        const Options options =
            Options::read(static_cast<int>(line.size()), argv.data(), &CommandLine::parse);
        Selections selections = options.given;
        driver::work_noninteractive(options, selections, DownloadSettings(), runner);
    }

    /// A wizard's options, read from a command line without words, with
    /// the site and the target.
    static std::unique_ptr<Options> wizardOptions() {
        char name[] = "deckwright";
        char* argv[] = {name, nullptr};
        std::unique_ptr<Options> options(new Options(1, argv));
        options->source = SourceUrl(site->catalogueUrl());
        options->target = kTarget;
        return options;
    }

    Outcome commandLine(const Change& change, const std::vector<std::string>& words) {
        return outcomeOf(change, [&](RecordingCommandRunner& runner, Outcome& outcome) {
            // The status block is kept under a lock file inside the root,
            // and the trace of its stages is written at the debug level.
            Lock::setPathForTests("/root/installer.lock");
            FileLogLevel trace(Log::DEBUG);
            runCommandLine(words, runner);
            const std::string log = readFile(kLog);
            outcome.resolvingStage = resolvingStage(log);
            outcome.steps = steps(log);
            outcome.facts = facts(loggedAdded(log), loggedRemoved(log));
        });
    }

    Outcome console(const Change& change) {
        return outcomeOf(change, [&](RecordingCommandRunner& runner, Outcome& outcome) {
            const std::unique_ptr<Options> options = wizardOptions();
            std::string shown;
            ForwardPages pages(change, shown);
            ConsoleWizard wizard(*options, DownloadSettings(), pages, runner);
            wizard.run();
            outcome.steps = steps(readFile(kLog));
            // "need_also_message\na, b"; "need_also_remove_message\n\nA (a), B (b)".
            const std::string added = namesIn(listsAfter(shown, "need_also_message"), ' ', ',');
            const std::string removed =
                namesIn(listsAfter(shown, "need_also_remove_message"), '(', ')');
            outcome.facts = facts(added, removed);
        });
    }

    Outcome web(const Change& change) {
        return outcomeOf(change, [&](RecordingCommandRunner& runner, Outcome& outcome) {
            const std::unique_ptr<Options> options = wizardOptions();
            const DownloadSettings downloads;
            RunWizardSession session(*options, downloads, runner);
            session.readCatalogue(site->catalogueUrl(), kTarget);
            selectRelease(*session.catalogue());
            session.loadBuilds();
            std::vector<std::string> hidden;
            const bool custom = session.applyPreset(
                {{"vexon", "", change.webType, change.webType.empty()}}, hidden);
            if (!custom) session.followSelection();
            std::string removed;
            std::string::size_type askedFrom = 0, askedTo = 0;
            for (const BackendProtocol::ComponentSelection& post : change.webPosts) {
                ComponentsChangeset changes;
                const std::size_t started = runner.commands().size();
                const std::string::size_type logged = readFile(kLog).size();
                const WizardSession::Selection taken = session.selectComponents({post}, changes);
                if (taken == WizardSession::Selection::APPLIED) continue;
                if (taken == WizardSession::Selection::NOTHING_CHOSEN)
                    throw std::runtime_error("the components page chose nothing");
                for (const std::string& name : changes.getImplicitlyRemovedNames())
                    removed += " " + name;
                outcome.asked = {started, runner.commands().size()};
                askedFrom = logged;
                askedTo = readFile(kLog).size();
            }
            session.examine();
            if (session.prepareSettings() > 0) session.takeOperatorSettings({});
            InstallationThread installation(session.installationJob(), [](const error&) {});
            installation.wait();
            if (!installation.succeeded()) outcome.failure = "the installation failed";
            std::string log = readFile(kLog);
            outcome.askingSteps = steps(log.substr(askedFrom, askedTo - askedFrom));
            log.erase(askedFrom, askedTo - askedFrom);
            outcome.steps = steps(log);
            outcome.facts = facts(loggedAdded(log), removed + loggedRemoved(log));
        });
    }

    static inline sandbox::SampleMirrorSite* site = nullptr;
    /// The root where the change's start was installed once, and its state.
    std::unique_ptr<sandbox::ThrowawayRoot> prepared;
    sandbox::KeptState before;
};

TEST_P(FrontEndSequences, RunTheSameCommandsAndTellTheSame) {
    const Change& change = GetParam();
    const Outcome line = commandLine(change, change.command);
    const Outcome wizard = console(change);
    const Outcome session = web(change);
    EXPECT_EQ("", line.failure);
    EXPECT_EQ("", wizard.failure);
    EXPECT_EQ("", session.failure);
    EXPECT_EQ(change.facts, line.facts);
    EXPECT_EQ(" resolve check", line.steps);
    // The status shows the command line's resolution as the resolution
    // stage's first of three steps.
    EXPECT_EQ("2/4 (3 steps)", line.resolvingStage);
    EXPECT_EQ(line.steps, wizard.steps) << "the console";
    EXPECT_EQ(line.steps, session.steps) << "the web wizard";
    // The web wizard's components page asks after a resolution of its own.
    if (change.webPosts.size() > 1) {
        EXPECT_EQ(" resolve check", session.askingSteps) << "the web wizard's question";
    }
    EXPECT_EQ(line.facts, wizard.facts) << "the console";
    EXPECT_EQ(line.facts, session.facts) << "the web wizard";
    EXPECT_EQ(line.commands, wizard.commands) << "the console";
    const Outcome confirmed =
        change.webConfirmed.empty() ? line : commandLine(change, change.webConfirmed);
    EXPECT_EQ("", confirmed.failure);
    EXPECT_EQ(confirmed.commands, session.commands) << "the web wizard";
}

const Change kChanges[] = {
    {"APreset",
     {},
     {"install", "vexon", "--preset", "recommended"},
     "recommended",
     {},
     "recommended",
     {},
     {},
     ""},
    {"AComponentThatBringsAnother",
     {"install", "vexon", "--components", "base", "apache"},
     {"add", "vexon", "--components", "webmail"},
     "",
     {"webmail"},
     "",
     {{"vexon", {"webmail"}, {}}},
     {},
     "added postfix"},
    {"ARemovalThatTakesAnother",
     {"install", "vexon", "--preset", "Full"},
     {"remove", "vexon", "--components", "postfix"},
     "",
     {"postfix"},
     "",
     {{"vexon", {}, {"postfix"}}, {"vexon", {}, {"postfix", "webmail"}}},
     {"remove", "vexon", "--components", "postfix", "webmail"},
     "removed webmail"},
};

INSTANTIATE_TEST_SUITE_P(Changes, FrontEndSequences, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace front_end_sequences_test
