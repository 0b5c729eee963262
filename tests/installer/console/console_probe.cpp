// The console dialogs on the process's own terminal, for the tests that
// drive them through tmux: echo, Ctrl+D, the pager and the languages need a
// real terminal, and so do the lines broken to the terminal's width and the
// pages taller than it. The scenario is the first argument; what the dialogs
// returned is written to the file the second argument names.
#include <signal.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "installer/console/ConsoleIo.h"
#include "installer/console/Dialog.h"
#include "installer/console/DlgOptions.h"
#include "installer/console/DlgPackages.h"
#include "installer/console/TextDialog.h"
#include "installer/console/TextDlgMaker.h"
#include "installer/loader/ComponentParamOwner.h"
#include "installer/settings/ParamManager.h"
#include "tests/installer/console/TestProducts.h"
#include "tests/support/HandMadePackages.h"
#include "tests/support/TempDir.h"

namespace {

/// One password question, as the settings page asks it.
class PasswordProbe : public Dialog, private TextDialog {
  public:
    explicit PasswordProbe(ConsoleIo& io) : TextDialog(io) {}
    int run() override {
        answer = askPassword("Administrator's password", "");
        return DONE;
    }
    std::string answer;
};

/// A page of fifty numbered lines under its title: taller than a screen of
/// 24 rows. A line's number toggles its mark and draws the page again, as
/// the components page does.
class TallPageProbe : public Dialog, private TextDialog {
  public:
    explicit TallPageProbe(ConsoleIo& io) : TextDialog(io), marked_(51, false) {}
    int run() override {
        draw();
        for (;;) {
            const Answer answer = askChoice(keyHint("F/q", 50), "F");
            if (answer.isLetter('F')) return FORWARD;
            if (answer.isLetter('Q')) return QUIT;
            if (answer.kind == Answer::NUMBER && answer.value >= 1 && answer.value <= 50) {
                marked_[answer.value] = !marked_[answer.value];
                draw();
                continue;
            }
            say("wizard_prompt_action_retry");
        }
    }

  private:
    void draw() {
        showHeader("Top of the tall page");
        for (int line = 1; line <= 50; ++line)
            print(numberColumn(line) + ". line" + (marked_[line] ? " [*]" : "") + "\n");
        print("\n");
        showLegend({"wizard_legend_f_forward", "wizard_legend_q_quit"}, "wizard_prompt_action");
    }

    std::vector<bool> marked_;
};

std::string packagesScenario(DlgMaker& maker) {
    HandMadePackages packages;
    std::vector<const Package*> list;
    for (int i = 0; i < 60; ++i) {
        list.push_back(packages.add("vx-package-" + std::to_string(i), "1.0", Package::BUILD));
    }
    return std::to_string(maker.makePackages(list, &packages.repository)->run());
}

/// The settings page with one component and its port; the answer is the page's and the port's.
std::string settingsScenario(DlgMaker& maker) {
    useTestSystem();
    TestProducts products;
    products.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0"});
    DwComponent::ptr web = products.component("vx-18", "web", "Web server");
    web->setRequest(REQ_INSTALL);
    TempDir home;
    ParamManager settings(ParamManager::values_t(), home.file("options.ini"));
    tinybind::Document document(tinybind::from_text,
                                "<settings><setting id='port' type='integer' min='1024' "
                                "max='65535'><name>Port</name></setting></settings>");
    settings.createAll(std::make_shared<ComponentParamOwner>(web), document.root("settings"));
    const int answer = maker.makeOptions(&settings)->run();
    return std::to_string(answer) + " " + settings.getSettings().front()->getValue();
}

std::string run(const std::string& scenario, DlgMaker& maker) {
    if (scenario == "hello") return std::to_string(maker.makeHello()->run());
    if (scenario == "password") {
        PasswordProbe probe(ConsoleIo::standard());
        probe.run();
        return "password " + probe.answer;
    }
    if (scenario == "packages") return packagesScenario(maker);
    if (scenario == "settings") return settingsScenario(maker);
    if (scenario == "tall") return std::to_string(TallPageProbe(ConsoleIo::standard()).run());
    // "message:<key>": the message dialog with the text of a catalogue key.
    const std::string message = "message:";
    if (scenario.compare(0, message.size(), message) == 0) {
        return std::to_string(
            maker.makeMessage(Messages().get(scenario.substr(message.size()).c_str()))->run());
    }
    return "unknown scenario";
}

}  // namespace

int main(int argc, char** argv) {
    signal(SIGPIPE, SIG_IGN);
    if (argc != 3) return 2;
    std::ofstream result(argv[2]);
    TextDlgMaker maker(ConsoleIo::standard());
    try {
        result << run(argv[1], maker) << std::endl;
        std::cout << "\nprobe finished" << std::endl;
        return 0;
    } catch (const error& e) {
        std::cout << "\n" << e.message() << "probe finished" << std::endl;
        result << "error " << e.message() << std::endl;
        return 1;
    }
}
