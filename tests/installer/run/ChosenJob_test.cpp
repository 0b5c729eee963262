// The job a wizard's run records: what the operator chose in the component
// tree, read as the command that would make the same change.
#include "installer/run/ChosenJob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "tests/installer/components/TestTree.h"

namespace {

using Change = JobRecord::Change;
using names_t = std::vector<std::string>;

/// A component of the tree: its product, name, install mode and request.
struct Node {
    const char* product;
    const char* name;
    DwComponent::install_mode_t mode;
    request_mode_t request;
};

struct ChoiceCase {
    const char* name;
    Change change;
    std::vector<Node> nodes;
    const char* operation;
    names_t added;
    names_t removed;
};

const ChoiceCase kChoices[] = {
    {"a new product: every requested component of it",
     Change::NEW,
     {{"p", "mail", kInstall, REQ_INSTALL},
      {"p", "dns", kInstall, REQ_LEAVE},
      {"q", "other", kInstall, REQ_INSTALL},
      {"p", "web", kInstall, REQ_INSTALL}},
     "install",
     {"mail", "web"},
     {}},
    {"another release: only the components it adds",
     Change::OTHER_RELEASE,
     {{"p", "mail", kUpgrade, REQ_INSTALL}, {"p", "web", kInstall, REQ_INSTALL}},
     "upgrade",
     {"web"},
     {}},
    {"the installed release, a component added",
     Change::SAME_RELEASE,
     {{"p", "mail", kUp2date, REQ_LEAVE}, {"p", "web", kInstall, REQ_INSTALL}},
     "add",
     {"web"},
     {}},
    {"the installed release, a component removed",
     Change::SAME_RELEASE,
     {{"p", "mail", kUp2date, REQ_REMOVE}, {"p", "web", kInstall, REQ_LEAVE}},
     "remove",
     {},
     {"mail"}},
    {"the installed release, one added and one removed",
     Change::SAME_RELEASE,
     {{"p", "mail", kUp2date, REQ_REMOVE}, {"p", "web", kInstall, REQ_INSTALL}},
     "update",
     {"web"},
     {"mail"}},
    {"the installed release, only upgrades",
     Change::SAME_RELEASE,
     {{"p", "mail", kUpgrade, REQ_INSTALL}, {"p", "web", kUp2date, REQ_INSTALL}},
     "update",
     {},
     {}},
    {"a component that cannot be had is left out",
     Change::SAME_RELEASE,
     {{"p", "gone", kError, REQ_INSTALL}, {"p", "web", kInstall, REQ_INSTALL}},
     "add",
     {"web"},
     {}},
};

TEST(ChosenJobTest, TheJobNamesTheComponentsTheChoiceChanges) {
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.name);
        TestCatalogue catalogue;
        ComponentManager tree;
        for (const Node& node : c.nodes) {
            const DwComponent::ptr component =
                catalogue.component(node.product, node.name, node.mode);
            giveOwnRequest(component, node.request);
            tree.addNode(component);
        }
        const JobRecord job = driver::job_of_choice("p", "p-2", c.change, tree);
        EXPECT_EQ("p", job.product);
        EXPECT_EQ("p-2", job.release);
        EXPECT_EQ(c.operation, job.operation);
        EXPECT_EQ(c.added, job.added);
        EXPECT_EQ(c.removed, job.removed);
    }
}

// The catalogue names the product and release (the selected release's) and
// how the change leaves the product: nothing of it installed, another
// release installed or this one. No selected release, no job.
TEST(ChosenJobTest, TheSelectedReleaseNamesTheJob) {
    TestCatalogue catalogue;
    ComponentManager tree;
    const DwComponent::ptr mail = catalogue.component("p", "mail", kInstall);
    giveOwnRequest(mail, REQ_INSTALL);
    tree.addNode(mail);
    const boost::shared_ptr<Release> release = mail->getBuild()->getRelease();
    release->release_state = Release::STATE_ACTUAL;
    BuildManager releases;
    EXPECT_TRUE(driver::job_of_choice(releases, tree).empty());
    releases.addRelease(release);
    EXPECT_TRUE(driver::job_of_choice(releases, tree).empty());
    release->selected = true;
    const struct {
        const char* installed;
        const char* command;
    } kInstalled[] = {{"", "deckwright install r1 --components mail"},
                      {"0.9", "deckwright upgrade p r1"},
                      {"1.0", "deckwright add p --components mail"}};
    for (const auto& installed : kInstalled) {
        SCOPED_TRACE(installed.installed);
        release->installed_version = installed.installed;
        const JobRecord job = driver::job_of_choice(releases, tree);
        EXPECT_EQ("p", job.product);
        EXPECT_EQ("r1", job.release);
        EXPECT_EQ(installed.command, job.finishingCommand());
    }
}

}  // namespace
