/*
 * Checks the component selection that the console page offers, without showing the page itself.
 * The first test feeds the transition table directly. The others build a small product tree, hand
 * it to the selection logic together with a scripted console, toggle a component or confirm a
 * prepared changeset, and then read the result from the component's request or state character, a
 * thrown error or the text on the screen. The tree belongs to the product fixture and the logic
 * gets only a pointer to it, so the fixture is declared first and outlives the logic.
 */
#include "installer/console/DlgComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "installer/components/ComponentsChangeset.h"
#include "tests/installer/console/ConsoleScript.h"
#include "tests/installer/console/TestProducts.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

/// The selection logic alone, as the components page drives it.
class SelectionLogic : public DlgComponents {
  public:
    SelectionLogic(ComponentManager* tree, DlgMaker& maker) : DlgComponents(tree, maker) {}
    // Shows nothing: the tests call the toggle and confirmation methods themselves.
    int run() override { return DONE; }
};

TEST(SelectionLogicTest, TheTransitionTableOfEveryModeStateAndRemovability) {
    // These go to nextState as plain ints, so they have to agree with the mode numbering it uses.
    const int up2date = 0, upgrade = 1, install = 2, error_mode = 3;
    struct Case {
        int mode;
        char state;
        bool removable;
        // When set, the row expects a refusal, and its next and request are mere fillers that the
        // loop doesn't compare.
        bool invalid;
        char next;
        request_mode_t request;
    } cases[] = {
        {up2date, '=', true, false, 'X', REQ_REMOVE},
        {up2date, '=', false, true, ' ', REQ_UNSPECIFIED},
        {up2date, 'X', true, false, '=', REQ_LEAVE},
        {up2date, 'X', false, false, '=', REQ_LEAVE},
        {upgrade, '*', true, false, ' ', REQ_LEAVE},
        {upgrade, '*', false, false, ' ', REQ_LEAVE},
        {upgrade, ' ', true, false, 'X', REQ_REMOVE},
        {upgrade, ' ', false, false, '*', REQ_INSTALL},
        {upgrade, 'X', true, false, '*', REQ_INSTALL},
        {install, ' ', true, false, '*', REQ_INSTALL},
        {install, '*', false, false, ' ', REQ_LEAVE},
        {install, '*', true, false, ' ', REQ_LEAVE},
        {error_mode, ' ', true, true, ' ', REQ_UNSPECIFIED},
        {install, '!', true, true, ' ', REQ_UNSPECIFIED},
        {up2date, '!', true, true, ' ', REQ_UNSPECIFIED},
    };
    for (const Case& c : cases) {
        const DlgComponents::Transition t = DlgComponents::nextState(c.mode, c.state, c.removable);
        const std::string what =
            std::to_string(c.mode) + " '" + c.state + "' " + (c.removable ? "removable" : "fixed");
        EXPECT_EQ(c.invalid, t.invalid) << what;
        // A refused transition promises nothing about its next state or request. An up-to-date '='
        // that isn't removable stops here, while the removable one goes on to be checked for 'X'
        // and REQ_REMOVE.
        if (c.invalid) continue;
        EXPECT_EQ(c.next, t.next) << what;
        EXPECT_EQ(c.request, t.request) << what;
    }
    // A not-installed component marked for removal has no place in the table.
    const error e = thrownError([] { DlgComponents::nextState(install, 'X', true); });
    // An impossible combination throws an internal error instead of coming back as invalid, which
    // is kept for refusals that a user can run into.
    EXPECT_EQ(error::INTERNAL, e.e_class);
    EXPECT_NE(std::string::npos, e.message().find("installer/console/DlgComponents"));
}

/// One product with an installed base component, its build allowing
/// uninstallation or not; components are added at the top level.
class OneProduct {
  public:
    // The flag is the build's own permission to uninstall; each component carries a second one.
    // The locale is set before any text is looked up, so that messages and screens come out in
    // English.
    explicit OneProduct(bool uninstallSupport) {
        Messages::setLocale("en_US.UTF-8");
        products.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "18.0", uninstallSupport});
        DwComponent::ptr base =
            products.component("vx-18", "base", "Vexon base", DwComponent::UP2DATE);
        // The base component stays unremovable even where the build allows uninstallation.
        base->uninstall_support = false;
        products.tree.addNode(base);
    }
    // The component is returned after it joined the tree so that a test can still set its flags,
    // requirements or request. Its display name is derived: "web" becomes "web server", the form
    // seen in the expected messages.
    DwComponent::ptr add(const std::string& name, DwComponent::install_mode_t mode) {
        DwComponent::ptr c = products.component("vx-18", name, name + " server", mode);
        products.tree.addNode(c);
        return c;
    }
    ComponentManager* tree() { return &products.tree; }

    TestProducts products;
};

TEST(SelectionLogicToggleTest, AnUpgradableComponentCyclesThroughRemovalOnlyWhenRemovable) {
    for (bool removable : {true, false}) {
        OneProduct product(true);
        DwComponent::ptr mail = product.add("mail", DwComponent::UPGRADE);
        mail->uninstall_support = removable;
        // Starts the cycle at '*', the first character of both expected strings.
        mail->setRequest(REQ_INSTALL);
        ConsoleScript console;
        SelectionLogic logic(product.tree(), console.maker());
        // Collects the starting state and the state after each of three toggles. A removable
        // component goes '*', ' ', 'X', '*'; a fixed one skips 'X' and gives '*', ' ', '*', ' '.
        std::string states(1, mail->getStateChar());
        for (int i = 0; i < 3; ++i) {
            logic.toggleComponent(mail);
            states += mail->getStateChar();
        }
        EXPECT_EQ(removable ? "* X*" : "* * ", states) << "removable " << removable;
        EXPECT_EQ("", console.screen()) << "no question without other changes";
    }
}

TEST(SelectionLogicToggleTest, RefusedTogglesSayWhy) {
    struct Case {
        const char* what;
        bool buildUninstall;
        bool componentUninstall;
        DwComponent::install_mode_t mode;
        // The expected text without its final newline, which the comparison below adds.
        std::string message;
        int e_class;
    } cases[] = {
        {"up to date, build without uninstallation", false, true, DwComponent::UP2DATE,
         format_message("err_comp_instalr", "web server"), error::USER},
        {"up to date, component not removable", true, false, DwComponent::UP2DATE,
         format_message("err_comp_uninstall_not_supported", "web server") + "\n" +
             Messages().get("err_comp_uninstall_kept"),
         error::USER},
        {"not available", true, true, DwComponent::ERROR,
         format_message("err_comp_notavail", "vx/web"), error::REPOSITORY},
    };
    for (const Case& c : cases) {
        OneProduct product(c.buildUninstall);
        DwComponent::ptr web = product.add("web", c.mode);
        web->uninstall_support = c.componentUninstall;
        ConsoleScript console;
        SelectionLogic logic(product.tree(), console.maker());
        // Refusals of this kind leave toggleComponent as an exception, with the class telling a
        // user's mistake from a component that the repository can't supply.
        const error e = thrownError([&] { logic.toggleComponent(web); });
        EXPECT_EQ(c.message + "\n", e.message()) << c.what;
        EXPECT_EQ(c.e_class, e.e_class) << c.what;
    }
}

TEST(SelectionLogicToggleTest, ATogglePullingInAnotherComponentAsksFirst) {
    OneProduct product(true);
    DwComponent::ptr postfix = product.add("postfix", DwComponent::INSTALL);
    DwComponent::ptr webmail = product.add("webmail", DwComponent::INSTALL);
    // Selecting webmail therefore needs postfix too, and that second change is what triggers the
    // question.
    webmail->requires_components = {"postfix"};
    {
        ConsoleScript console({"n"});
        SelectionLogic logic(product.tree(), console.maker());
        logic.toggleComponent(webmail);
        // Declining must undo the whole toggle, the component asked for as well as the one pulled
        // in. The second half relies on this, as it toggles the same tree again.
        EXPECT_EQ(REQ_LEAVE, webmail->getRequest());
        EXPECT_EQ(REQ_LEAVE, postfix->getRequest());
        expectScreen("toggle_also.txt", console.screen());
    }
    ConsoleScript console({"y"});
    SelectionLogic logic(product.tree(), console.maker());
    logic.toggleComponent(webmail);
    EXPECT_EQ(REQ_INSTALL, webmail->getRequest());
    EXPECT_EQ(REQ_INSTALL, postfix->getRequest());
}

TEST(SelectionLogicToggleTest, ARemovalThatWouldTakeAComponentDenyingItIsRefused) {
    OneProduct product(true);
    DwComponent::ptr postfix = product.add("postfix", DwComponent::UP2DATE);
    DwComponent::ptr webmail = product.add("webmail", DwComponent::UP2DATE);
    webmail->requires_components = {"postfix"};
    // Removing postfix would take webmail along, since webmail requires it, and this flag forbids
    // that.
    webmail->deny_implicit_removal = true;
    ConsoleScript console({""});
    SelectionLogic logic(product.tree(), console.maker());
    logic.toggleComponent(postfix);
    // Here the refusal is a message on the screen and not an exception, and the request stays as
    // it was.
    EXPECT_EQ(REQ_LEAVE, postfix->getRequest());
    EXPECT_NE(std::string::npos,
              console.screen().find(Messages().get("components_deny_implicit_remove") +
                                    "\nwebmail server (webmail)\n"))
        << console.screen();
}

TEST(SelectionLogicToggleTest, TheHeadingIsSingularForExactlyOneNamedComponent) {
    OneProduct product(true);
    DwComponent::ptr a = product.add("a", DwComponent::INSTALL);
    DwComponent::ptr b = product.add("b", DwComponent::INSTALL);
    DwComponent::ptr c = product.add("c", DwComponent::INSTALL);
    // Only c pulls something in. With c alone named, the changeset also gains a, yet the heading
    // stays singular because a wasn't named; naming c and b makes it plural.
    c->requires_components = {"a"};
    struct Case {
        std::vector<DwComponent::ptr> named;
        const char* key;
    } cases[] = {
        {{c}, "components_toggle_also"},
        {{c, b}, "components_group_toggle_also"},
    };
    for (const Case& k : cases) {
        ComponentsChangeset changeset;
        for (const DwComponent::ptr& n : k.named) changeset.setRequest(n, REQ_INSTALL);
        // Resolution adds the required components to the changeset, so it has to come before the
        // confirmation, which reports them.
        ASSERT_TRUE(product.tree()->resolveComponents(&changeset));
        ConsoleScript console({"n"});
        SelectionLogic logic(product.tree(), console.maker());
        EXPECT_FALSE(logic.confirmChanges(changeset));
        // Position 0 means that the heading, after one blank line, is the first thing printed.
        EXPECT_EQ(0u, console.screen().find("\n" + Messages().get(k.key) + "\n"))
            << console.screen();
    }
}

}  // namespace
