// The installer's view of the loaded component tree: its action passes run
// the bootstrapper's actions of the tree for real (/bin/sh commands that
// append markers to a file) and answer whether they went through.
#include "installer/install/ComponentTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "installer/catalogue/BootstrapperExecCmd.h"
#include "installer/components/ComponentManager.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace component_tree_test {

/// One component to install whose "pkgs" rollback and "post" actions
/// append a marker, then fail or not.
struct Tree {
    Tree(const TempDir& dir, bool fail) {
        DwComponent::ptr base = catalogue.component("vexon", "base", kInstall);
        base->setRequest(REQ_INSTALL);
        const std::string tail = " >> " + dir.file("markers") + (fail ? "; exit 1" : "");
        base->actions.push_back(std::make_shared<Bootstrapper::Action_ExecCmd>(
            "pkgs", "rollback", 0, "install", "base", true, "echo rollback" + tail, ""));
        base->actions.push_back(std::make_shared<Bootstrapper::Action_ExecCmd>(
            "post", "execute", 0, "install", "base", true, "echo post" + tail, ""));
        manager.addNode(base);
    }
    TestCatalogue catalogue;
    ComponentManager manager;
};

TEST(ComponentTree, ItsActionPassesAnswerWhetherTheActionsWentThrough) {
    const struct {
        const char* name;
        bool fail;
    } kCases[] = {{"actions that succeed", false}, {"actions that fail", true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TestLog log(dir.file("log"));
        Tree tree(dir, c.fail);
        ComponentTree view(tree.manager);
        EXPECT_EQ(!c.fail, view.performPkgsFailureActions());
        EXPECT_EQ(!c.fail, view.performActions("post", false));
        EXPECT_EQ("rollback\npost\n", readFile(dir.file("markers")));
    }
}

}  // namespace component_tree_test
