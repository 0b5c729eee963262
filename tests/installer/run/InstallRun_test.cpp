// The refusals and stops of an installation run that protect the server:
// component lists and resolved packages that would remove a component which
// denies an implicit removal, and failed examinations before and after the
// installation.
#include "installer/run/InstallRun.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/ShriveledRadioGroupsRemover.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/plan/ComponentsExamine.h"
#include "installer/run/LoggedAffected.h"
#include "tests/installer/components/ScenarioTree.h"
#include "tests/installer/plan/PlanTestSupport.h"
#include "tests/support/ThrownError.h"

namespace install_run_test {

struct ListCase {
    const char* what;
    bool denies;
    std::vector<std::string> install, remove;
    const char* refusal;  ///< message key of the refusal, null: accepted
    int refusal_class;
};

// Product p: base, and mail (installed) which requires base; both removable.
TEST(ComponentLists, AnImplicitRemovalThatAComponentDeniesIsRefused) {
    const ListCase cases[] = {
        {"removing base would remove the denying mail",
         true,
         {},
         {"base"},
         "err_deps_deny_implicit_remove",
         error::DEPENDENCIES},
        {"removing base would take mail along unnamed",
         false,
         {},
         {"base"},
         "err_comps_remove_takes_others",
         error::USER},
        {"mail named itself", true, {}, {"base", "mail"}, nullptr, 0},
        {"installed and removed at once",
         false,
         {"mail"},
         {"mail"},
         "err_deps_conflict",
         error::DEPENDENCIES},
    };
    for (const ListCase& c : cases) {
        ScenarioTree tree({{"p", "base", kUp2date}, {"p", "mail", kUp2date, {"base"}}});
        tree["p/mail"]->deny_implicit_removal = c.denies;
        for (const char* name : {"p/base", "p/mail"}) {
            tree[name]->uninstall_support = true;
            tree[name]->getBuild()->uninstall_support = true;
        }
        if (!c.refusal) {
            EXPECT_NO_THROW(driver::apply_component_lists(tree.manager, "p", c.install, c.remove))
                << c.what;
            EXPECT_EQ(REQ_REMOVE, tree["p/mail"]->getRequest()) << c.what;
            continue;
        }
        const error e = thrownError(
            [&] { driver::apply_component_lists(tree.manager, "p", c.install, c.remove); });
        EXPECT_EQ(c.refusal_class, e.e_class) << c.what;
        const std::string text = Messages().get(c.refusal);
        EXPECT_EQ(0u, e.message().find(text.substr(0, text.find('%'))))
            << c.what << ": " << e.message();
        EXPECT_NE(REQ_REMOVE, tree["p/base"]->getRequest()) << c.what << ": nothing applied";
    }
}

// One rule of removal in every front end: a component is removable when
// its build file allows removing components and the component itself does
// not refuse it. A refusal says which of the two keeps it.
TEST(ComponentLists, ARefusedRemovalSaysWhatKeepsTheComponent) {
    const struct {
        const char* what;
        bool component;
        bool build;
        std::string reason;  ///< empty: removed
    } cases[] = {
        {"both allow it", true, true, ""},
        {"the component refuses", false, true, Messages().get("err_comp_uninstall_kept")},
        {"its build file does not allow it", true, false,
         format_message("err_comp_uninstall_build_kept", "p/debian-12.build.inf3")},
    };
    for (const auto& c : cases) {
        ScenarioTree tree({{"p", "base", kUp2date}, {"p", "mail", kUp2date, {"base"}}});
        DwComponent& mail = *tree["p/mail"];
        mail.uninstall_support = c.component;
        mail.getBuild()->uninstall_support = c.build;
        mail.getBuild()->config = "p/debian-12.build.inf3";
        EXPECT_EQ(c.component && c.build, mail.isRemovable()) << c.what;
        if (c.reason.empty()) {
            EXPECT_NO_THROW(driver::apply_component_lists(tree.manager, "p", {}, {"mail"}))
                << c.what;
            continue;
        }
        const error e =
            thrownError([&] { driver::apply_component_lists(tree.manager, "p", {}, {"mail"}); });
        EXPECT_EQ(error::USER, e.e_class) << c.what;
        EXPECT_EQ(format_message("err_comp_uninstall_not_supported", mail.description) + "\n" +
                      c.reason + "\n",
                  e.message())
            << c.what;
        EXPECT_NE(REQ_REMOVE, mail.getRequest()) << c.what << ": nothing applied";
    }
}

// Product p: base, and the radio group web of apache and nginx, whose rules
// allow a switch from apache to nginx only. With nginx installed apache is
// no choice: naming it says so, names the group and the installed
// alternative (now under the group's name) to remove first. Product o, walked
// first, has the same alternatives the other way round and no switch at all.
TEST(ComponentLists, AnAlternativeTheInstalledOneMayNotBeSwitchedToIsNamedAsSuch) {
    ScenarioTree tree({{"o", "nginx", kUp2date, {}, {}, {}, "srv"},
                       {"o", "apache", kInstall, {}, {}, {}, "srv"},
                       {"p", "base", kUp2date},
                       {"p", "apache", kInstall, {"base"}, {}, {}, "web"},
                       {"p", "nginx", kUp2date, {"base"}, {}, {}, "web"}});
    const auto radio = [&](std::size_t at) {
        return boost::dynamic_pointer_cast<DwRadioGroup>(tree.manager.getNodes().at(at));
    };
    ASSERT_TRUE(radio(0) && radio(2));
    radio(0)->setHasSwitchRules();
    radio(2)->addAllowedSwitch("apache", "nginx");
    ComponentManager::ShriveledRadioGroupsRemover shriveled(tree.manager);
    tree.manager.accept(shriveled);
    ASSERT_EQ("web", tree["p/nginx"]->name) << "the group's one alternative is shown as the group";

    const request_mode_t before = tree["p/nginx"]->getRequest();
    const error e = thrownError([&] {
        driver::apply_component_lists(tree.manager, "p", {"base", "apache"}, {});
    });
    EXPECT_EQ(error::USER, e.e_class);
    EXPECT_EQ(format_message("err_comp_switch_not_allowed", "apache", "web group",
                             "nginx component (web)", "web") +
                  "\n",
              e.message());
    EXPECT_EQ(before, tree["p/nginx"]->getRequest()) << "nothing applied";
    // A component that is no barred alternative is installed as before.
    EXPECT_NO_THROW(driver::apply_component_lists(tree.manager, "p", {"base"}, {}));
    // Removing the installed alternative by the name it is shown under works.
    tree["p/nginx"]->uninstall_support = true;
    tree["p/nginx"]->getBuild()->uninstall_support = true;
    EXPECT_NO_THROW(driver::apply_component_lists(tree.manager, "p", {}, {"web"}));
}

class AffectedByPackages : public PlanTest {
  protected:
    void node(const std::string& name, const std::string& key, bool denies) {
        add(key + "=1.0", Package::SYSTEM);
        DwComponent::ptr c = component(name, {entry({key})});
        c->setInstallMode(kUp2date);
        c->deny_implicit_removal = denies;
        manager.addNode(c);
    }
};

// The resolver's answer takes away a key package of an installed component.
TEST_F(AffectedByPackages, RemovingADenyingComponentIsRefusedUnlessEverythingMayGo) {
    node("guarded", "kg", true);
    node("plain", "kp", false);
    const struct {
        const char* what;
        const char* removed;
        bool removeEverything;
        bool refused;
    } rows[] = {
        {"the denying one", "kg", false, true},
        {"the denying one, everything may go", "kg", true, false},
        {"one that allows it", "kp", false, false},
    };
    for (const auto& row : rows) {
        const cpkgs_t resolved{repository.addRemoverFor(row.removed, "")};
        LoggedAffected logged(row.removeEverything ? LoggedAffected::EVERYTHING_MAY_GO
                                                   : LoggedAffected::DENIALS_HOLD);
        const auto present = [&] {
            return driver::present_affected(manager, resolved, repository, logged);
        };
        if (!row.refused) {
            EXPECT_NO_THROW(present()) << row.what;
            continue;
        }
        const error e = thrownError(present);
        EXPECT_EQ(error::PACKAGES, e.e_class) << row.what;
        EXPECT_NE(std::string::npos, e.message().find("guarded component (guarded)"))
            << row.what << ": " << e.message();
    }
}

/// An examiner over an empty tree whose examinations the test sets, each a
/// script of the local source that exits with the code of its options.
class FailedExaminations : public ::testing::Test, protected PrivateRunTest {
  protected:
    FailedExaminations()
        : source_(dir_.file("mirror")),
          fetcher_(source_ + "/products.inf3", dir_.file("fetched"), DownloadSettings()) {
        ::mkdir(source_.c_str(), 0755);
        ::mkdir(dir_.file("fetched").c_str(), 0755);
        std::ofstream(source_ + "/exit.sh") << "#!/bin/sh\necho \"exit $1\"\nexit $1\n";
    }
    ComponentsExamine examiner() {
        ComponentsExamine::Settings settings;
        settings.runner = &runner_;
        settings.work_dir = dir_.file("examine");
        settings.launch_string = "'deckwright' ";
        settings.work_mode = 1;
        return ComponentsExamine(&manager_, &fetcher_, settings);
    }
    static ComponentsExamine::Examination examination(const std::string& scope,
                                                      const std::string& code) {
        ComponentsExamine::Examination e;
        e.scope = scope;
        e.name = scope + " " + code;
        e.script = "exit.sh";
        e.options = code;
        return e;
    }

    std::string source_;
    FileFetcher fetcher_;
    SystemCommandRunner runner_;
    ComponentManager manager_;
};

TEST_F(FailedExaminations, StopTheRunBeforeAndFailItAfterTheInstallation) {
    const struct {
        const char* code;
        bool fails;
    } rows[] = {{"0", false}, {"1", false}, {"2", true}};
    for (const auto& row : rows) {
        ComponentsExamine before = examiner();
        before.pre_examinations = {examination("pre_any", row.code)};
        ComponentsExamine after = examiner();
        after.post_examinations = {examination("post_any", row.code)};
        // The pre-installation examinations as the command line runs them.
        const auto preExamine = [&] {
            if (!before.doPreExamine(false)) driver::refuse_failed_examination(before);
        };
        if (!row.fails) {
            EXPECT_NO_THROW(preExamine()) << row.code;
            EXPECT_NO_THROW(driver::check_post_examinations(after, false)) << row.code;
            continue;
        }
        for (const error& e : {thrownError(preExamine), thrownError([&] {
                                   driver::check_post_examinations(after, false);
                               })}) {
            EXPECT_EQ(error::PACKAGES, e.e_class);
            EXPECT_EQ(0u, e.message().find(Messages().get("examine_unpassed"))) << e.message();
            EXPECT_NE(std::string::npos, e.message().find("_any 2\n")) << e.message();
        }
    }
}

}  // namespace install_run_test
