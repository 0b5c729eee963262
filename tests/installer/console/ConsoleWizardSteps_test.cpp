// The console wizard's state machine with its pages behind a scripted dialog
// maker: the real work (catalogue, builds, repository configuration,
// component status, resolution) runs inside a throwaway root over the sample
// mirror on 127.0.0.1, while every page answers from a script and the
// wizard's calls are traced. The trace shows which pages were made afresh
// (the work behind them redone) and which were only shown again.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/progress/Lock.h"
#include "common/progress/Progress.h"
#include "common/progress/ProgressShm.h"
#include "common/system/SourceUrl.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/console/ConsoleWizard.h"
#include "installer/console/DlgComponents.h"
#include "installer/console/DlgInstTypes.h"
#include "installer/console/DlgMaker.h"
#include "installer/console/DlgOptions.h"
#include "installer/console/DlgPackages.h"
#include "installer/console/DlgReleases.h"
#include "installer/options/Options.h"
#include "tests/installer/console/SampleRootTest.h"
#include "tests/support/sandbox/MirrorServer.h"

namespace {

/// The answers of the pages, in order ("types:L" leaves the types page with
/// the show-components request), and what the wizard did.
struct StepScript {
    std::deque<std::string> answers;
    std::string trace;

    void note(const std::string& entry) { trace += (trace.empty() ? "" : " ") + entry; }

    /// The next answer, which must be for page; a page the script did not
    /// expect quits the wizard.
    std::string next(const std::string& page) {
        if (answers.empty() || answers.front().compare(0, page.size() + 1, page + ":") != 0) {
            note("unexpected:" + page);
            return "Q";
        }
        const std::string action = answers.front().substr(page.size() + 1);
        answers.pop_front();
        note("run:" + page + "=" + action);
        return action;
    }
};

int resultOf(const std::string& action) {
    if (action == "F" || action == "L") return FORWARD;
    if (action == "B") return BACK;
    return QUIT;
}

/// A page that answers from the script; Base is the page's data class.
template <class Base>
class StepPage : public Base {
  public:
    template <class... Args>
    StepPage(StepScript& script, const char* name, Args&&... args)
        : Base(std::forward<Args>(args)...), script_(script), name_(name) {}
    int run() override { return resultOf(script_.next(name_)); }

  protected:
    StepScript& script_;
    const char* name_;
};

class StepTypes : public StepPage<DlgInstTypes> {
  public:
    using StepPage<DlgInstTypes>::StepPage;
    int run() override {
        const std::string action = script_.next(name_);
        showComponents = action == "L";
        return resultOf(action);
    }
};

/// A message is noted (by the maker) and confirmed.
class StepMessage : public DlgMessage {
  public:
    using DlgMessage::DlgMessage;
    int run() override { return DONE; }
};

/// Questions take their default answer, messages are noted.
class StepQuestion : public DlgYesNo {
  public:
    StepQuestion(StepScript& script, const std::string& text, bool defaultYes)
        : DlgYesNo(text, defaultYes), script_(script) {}
    int run() override {
        script_.note(std::string("ask:") + (defaultYes ? "yes" : "no"));
        return defaultYes ? YES : NO;
    }

  private:
    StepScript& script_;
};

class StepMaker : public DlgMaker {
  public:
    explicit StepMaker(StepScript& script) : script_(script) {}

    std::unique_ptr<DlgHello> makeHello() override { return page<DlgHello>("hello"); }
    std::unique_ptr<DlgAdvSettings> makeAdvSettings(const std::string&, const std::string&,
                                                    const ProxySettings&, int) override {
        return page<DlgAdvSettings>("advanced");
    }
    std::unique_ptr<DlgReleases> makeReleases(BuildManager* catalogue, Repository* repository,
                                              bool) override {
        return page<DlgReleases>("releases", catalogue, repository, *this);
    }
    std::unique_ptr<DlgInstTypes> makeInstTypes(BuildManager* catalogue,
                                                const InstTypes* types) override {
        script_.note("make:types");
        return std::make_unique<StepTypes>(script_, "types", catalogue, types);
    }
    std::unique_ptr<DlgComponents> makeComponents(ComponentManager* components,
                                                  BuildManager*) override {
        return page<DlgComponents>("components", components, *this);
    }
    std::unique_ptr<DlgOptions> makeOptions(ParamManager* settings) override {
        return page<DlgOptions>("settings", settings);
    }
    std::unique_ptr<DlgPackages> makePackages(const std::vector<const Package*>& packages,
                                              Repository* repository) override {
        return page<DlgPackages>("packages", packages, repository);
    }
    std::unique_ptr<DlgYesNo> makeYesNoDefaultYes(const std::string& text) override {
        return std::make_unique<StepQuestion>(script_, text, true);
    }
    std::unique_ptr<DlgYesNo> makeYesNoDefaultNo(const std::string& text) override {
        return std::make_unique<StepQuestion>(script_, text, false);
    }
    std::unique_ptr<DlgMessage> makeMessage(const std::string& text) override {
        script_.note("message");
        return std::make_unique<StepMessage>(text);
    }
    std::unique_ptr<DlgPrompt> makePrompt(const std::string& prompt,
                                          const std::string& defaultText) override {
        return page<DlgPrompt>("prompt", prompt, defaultText);
    }

  private:
    template <class Base, class... Args>
    std::unique_ptr<StepPage<Base>> page(const char* name, Args&&... args) {
        script_.note(std::string("make:") + name);
        return std::make_unique<StepPage<Base>>(script_, name, std::forward<Args>(args)...);
    }

    StepScript& script_;
};

class ConsoleWizardSteps : public SampleRootTest {
  protected:
    /// Runs the wizard inside the root on answers, after a run that
    /// finished; answers the trace, with "end" or the error that ended the
    /// wizard. The outcome the status block tells afterwards is in
    /// /root/outcome.
    std::string traceOf(const std::vector<std::string>& answers) {
        const std::string url = site->catalogueUrl();
        const int code = root.runInside([&] {
            StepScript script;
            script.answers.assign(answers.begin(), answers.end());
            try {
                char name[] = "deckwright";
                char* argv[] = {name, nullptr};
                Options options(1, argv);
                options.source = SourceUrl(url);
                options.target = "/root/dw";
                StepMaker maker(script);
                SystemCommandRunner runner;
                ConsoleWizard wizard(options, DownloadSettings(), maker, runner);
                // The status block's lock, in the root's own /tmp.
                Lock::setPathForTests("/tmp/installer.lock");
                Progress::stage(0, 0);
                Progress::finish();
                wizard.run();
                script.note("end");
            } catch (const error& failed) {
                script.note("error:" + failed.message());
            }
            std::ofstream("/root/trace") << script.trace;
            ProgressShm status;
            const ProgressShmBlock& block = *status.block();
            std::ofstream("/root/outcome")
                << (!block.finished ? "none"
                    : block.failed  ? "failed: " + std::string(block.error)
                                    : std::string("finished"));
            return 0;
        });
        EXPECT_EQ(0, code);
        return root.readFile("/root/trace");
    }
};

TEST_F(ConsoleWizardSteps, PagesPassedOverUnchangedAnswersAndANewBuildAfterAFailure) {
    // The recommended type shows no components page; the way back from the
    // packages passes over it (and over the builds state) to the types page,
    // and on to the releases. Unchanged answers on the way forward again
    // make no page afresh. The show-components request then makes the
    // components page and, after a new resolution, a new settings page.
    //
    // Then the package download fails, and the build file that the wizard
    // loaded is another one when it is asked for again after the failure:
    // the wizard asks whether to install the new build (yes, its default)
    // and reads the catalogue and the builds anew from the releases page on.
    sandbox::MirrorServer& server = site->server();
    const std::string build = "/vexon/18.0/debian-12-x86_64.build.inf3";
    std::ifstream file(site->folder() + build);
    const std::string published =
        std::string((std::istreambuf_iterator<char>(file)), {}) + "<!-- rebuilt -->\n";
    ASSERT_GT(published.size(), 100u);
    server.setFaults(build, {sandbox::MirrorFault::none(), sandbox::MirrorFault::body(published),
                             sandbox::MirrorFault::none()});
    for (const char* deb : {"/vexon/18.0/debian-12/vx-base_18.0.1-1_all.deb",
                            "/vexon/18.0/debian-12/./vx-base_18.0.1-1_all.deb"})
        server.setFaults(deb, {sandbox::MirrorFault::withStatusOnly(404)});
    const std::string trace =
        traceOf({"hello:F", "releases:F", "types:F", "settings:F", "packages:B", "settings:B",
                 "types:B", "releases:F", "types:F", "settings:F", "packages:B", "settings:B",
                 "types:L", "components:F", "settings:F", "packages:F", "releases:F", "types:Q"});
    server.clearFaults();
    EXPECT_EQ(
        "make:hello run:hello=F make:advanced make:releases run:releases=F make:types "
        "run:types=F make:components make:settings run:settings=F make:packages run:packages=B "
        "make:settings run:settings=B run:types=B run:releases=F run:types=F make:settings "
        "run:settings=F make:packages run:packages=B make:settings run:settings=B run:types=L "
        "make:components run:components=F make:settings run:settings=F make:packages "
        "run:packages=F ask:yes make:advanced make:releases run:releases=F make:types "
        "run:types=Q end",
        trace);
    // The operator quit after the failed installation: the status tells
    // that failure, not a success.
    const std::string outcome = root.readFile("/root/outcome");
    EXPECT_EQ(0u, outcome.find("failed: ")) << outcome;
    EXPECT_NE(std::string::npos, outcome.find("vx-base")) << outcome;
}

}  // namespace
