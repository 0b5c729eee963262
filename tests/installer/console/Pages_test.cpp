/*
 * Runs the installer's console pages on scripted operator answers and checks the result each page
 * returns, the state it leaves behind and the text it draws. A test builds its catalogue,
 * component tree, settings or package list by hand, gives a ConsoleScript the answers in the order
 * they will be read, has the script's maker create the page over that data, and calls run(). Long
 * screens go to expectScreen with the name of an expected text; short ones are searched directly.
 * System, locale and feedback decision are shared by the whole process, so the fixture sets them
 * before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "common/base/CustomerFeedback.h"
#include "common/base/Messages.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/console/DlgComponents.h"
#include "installer/console/DlgInstTypes.h"
#include "installer/console/DlgOptions.h"
#include "installer/console/DlgPackages.h"
#include "installer/console/DlgReleases.h"
#include "installer/loader/ComponentParamOwner.h"
#include "installer/settings/ParamManager.h"
#include "tests/installer/console/ConsoleScript.h"
#include "tests/installer/console/TestProducts.h"
#include "tests/support/HandMadePackages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

class PagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the first Opsys() below, because the overrides count only if they are
        // set before the program detects the running system.
        useTestSystem();
        // Stops the test at once if the overrides did not take effect, since the expected screens
        // are written for this one system.
        ASSERT_EQ("Debian 12", Opsys().vendor() + " " + Opsys().version());
        Messages::setLocale("en_US.UTF-8");
        // The operator of these tests decided on feedback long ago.
        savedFeedbackFolder_ = customer_feedback_folder();
        // The decision belongs to the folder in force, so the folder is switched first. In the
        // other order the "enabled" answer would be recorded outside the test's temporary folder.
        set_customer_feedback_folder(feedback_.path());
        set_customer_feedback_enabled(true);
    }
    // Runs before the fixture's members are destroyed, so the process no longer points at
    // feedback_ when that folder goes away.
    void TearDown() override { set_customer_feedback_folder(savedFeedbackFolder_); }

    TempDir feedback_;

  private:
    std::string savedFeedbackFolder_;
};

// ---- Releases ---------------------------------------------------------------

TEST_F(PagesTest, OneProductWithItsReleaseSelectedIsPassedOver) {
    // Version and installed version are equal, so addRelease() rates the release as up to date.
    // The script below holds no answers: the page has to return without asking anything.
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "18.0"});
    ConsoleScript console;
    Repository repository;
    EXPECT_EQ(FORWARD, console.maker().makeReleases(&p.catalogue, &repository, false)->run());
    EXPECT_EQ("", console.screen());
}

TEST_F(PagesTest, LeavingForwardAsksForFeedbackOnceWhileUndecided) {
    // A fresh folder replaces the one from SetUp(), where feedback is already enabled, and so
    // brings back the undecided state. TearDown() still restores the folder that was in force
    // before the test.
    TempDir undecided;
    set_customer_feedback_folder(undecided.path());
    ASSERT_TRUE(is_customer_feedback_undecided());
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "18.0"});
    Repository repository;
    ConsoleScript console({"n"});
    auto page = console.maker().makeReleases(&p.catalogue, &repository, false);
    EXPECT_EQ(FORWARD, page->run());
    // The comparison covers the whole screen, so it also proves that the feedback question is the
    // one thing drawn and that the page itself was passed over.
    EXPECT_EQ("\n\n" + Messages().get("ask_customer_feedback") + " [Y/n]: ", console.screen());
    EXPECT_EQ(FEEDBACK_DISABLED, get_customer_feedback_state());
    // Decided: the next run asks nothing (and reads no answer).
    EXPECT_EQ(FORWARD, page->run());
}

// With 18.0 installed, the 18.1 release is rated a minor upgrade and the 18.0 release up to date.
// The selection that remains after the answers is the installed release, vx-18.
TEST_F(PagesTest, ANewerBuildOfTheInstalledReleaseOffersUpdateOrComponents) {
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-18.1", "Heron", "18.1", "18.0"});
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "18.0"});
    ConsoleScript console({"3", "2", "f"});
    Repository repository;
    EXPECT_EQ(FORWARD, console.maker().makeReleases(&p.catalogue, &repository, false)->run());
    EXPECT_EQ(std::vector<std::string>{"vx-18"}, p.catalogue.getSelectedReleaseIds());
    expectScreen("releases_update.txt", console.screen());
}

// Only 17.0 is installed, so the first release is up to date and the other three are minor
// upgrades. The "2" selects vx-18, and that selection stays in the catalogue even though the page
// is then left with "q".
TEST_F(PagesTest, OneProductWithSeveralReleasesShowsNoProductLine) {
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-17", "Egret", "17.0", "17.0"});
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "17.0"});
    p.addRelease({"vx", "Vexon", "vx-19", "Ibis", "19.0", "17.0"});
    p.addRelease({"vx", "Vexon", "vx-20", "Jay", "20.0", "17.0"});
    ConsoleScript console({"2", "q"});
    Repository repository;
    EXPECT_EQ(QUIT, console.maker().makeReleases(&p.catalogue, &repository, false)->run());
    EXPECT_EQ(std::vector<std::string>{"vx-18"}, p.catalogue.getSelectedReleaseIds());
    expectScreen("releases_single_product.txt", console.screen());
}

TEST_F(PagesTest, TwoProductsAreTickedAndUntickedByNumber) {
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0"});
    // The sixth value is the installed version. Vexon above leaves it out and counts as not
    // installed, while the mailer has it equal to its version and counts as up to date.
    p.addRelease({"mail", "Mailer", "mail-3", "Lark", "3.0", "3.0"});
    ConsoleScript console({"0", "1", "3", "f", "b"});
    Repository repository;
    auto page = console.maker().makeReleases(&p.catalogue, &repository, false);
    // Only the installed mailer is ticked at first: "1" ticks Vexon and
    // selects its release, "3" then unticks the mailer.
    EXPECT_EQ(FORWARD, page->run());
    // One id is left: unticking the mailer takes its release out of the selection as well.
    EXPECT_EQ(std::vector<std::string>{"vx-18"}, p.catalogue.getSelectedReleaseIds());
    expectScreen("releases_two_products.txt", console.screen());
}

// The last value of the second release makes the step from 17.0 to 18.0 a major upgrade. "2"
// selects it, the first "f" brings the question and "n" refuses, the second "f" brings it again
// and "y" accepts. That is why the question is counted twice.
TEST_F(PagesTest, AMajorUpgradeIsConfirmedAndARefusalStaysOnThePage) {
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-17", "Egret", "17.0", "17.0"});
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "17.0", false, true});
    ConsoleScript console({"2", "f", "n", "f", "y"});
    Repository repository;
    EXPECT_EQ(FORWARD, console.maker().makeReleases(&p.catalogue, &repository, false)->run());
    EXPECT_EQ(2, occurrences(console.screen(),
                             "You have the product version Vexon 17.0 installed.\n"
                             "Do you want to upgrade it? [Y/n]: "));
}

// Neither release is installed, so none is preselected. The "f" is answered with a message instead
// of leaving, and the page goes on reading until "q" ends it.
TEST_F(PagesTest, NothingSelectedCannotGoForward) {
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0"});
    p.addRelease({"vx", "Vexon", "vx-19", "Ibis", "19.0"});
    ConsoleScript console({"f", "", "q"});
    Repository repository;
    EXPECT_EQ(QUIT, console.maker().makeReleases(&p.catalogue, &repository, false)->run());
    EXPECT_NE(std::string::npos, console.screen().find(Messages().get("releases_no_selected")));
}

// ---- Installation types -----------------------------------------------------

InstTypes::type_t type(const std::string& name, const std::string& description, int kind) {
    // Only a KIND_LISTED type carries a component list of its own. For the full and custom kinds
    // the list stays empty.
    InstTypes::type_t t;
    t.names = {name};
    t.description = description;
    t.kind = kind;
    if (kind == InstTypes::KIND_LISTED) t.components = {"base"};
    return t;
}

/// Installation types of the products as the build loader files them.
class TypeTable : public InstTypes {
  public:
    void addProduct(const std::string& id, const std::string& name) {
        InstTypes::product_t product;
        product.prod_id = id;
        product.name = name;
        product.types = {type("Typical", "The components most servers need", KIND_LISTED),
                         type("Full", "Every component", KIND_FULL),
                         type("Custom", "Choose the components yourself", KIND_CUSTOM)};
        // products() gives a read-only reference, so the cast is what lets a test append to the
        // table without loading a build file.
        const_cast<products_t&>(products()).push_back(product);
    }
};

// The three types take the numbers 1 to 3, so "4" and "0" fall just outside the range on either
// side and must not change the outcome. "3" then chooses Custom.
TEST_F(PagesTest, OneProductsTypesAreNumberedFromOne) {
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0"})->selected = true;
    TypeTable types;
    types.addProduct("vx", "Vexon");
    ConsoleScript console({"4", "0", "3", "f"});
    auto page = console.maker().makeInstTypes(&p.catalogue, &types);
    EXPECT_EQ(FORWARD, page->run());
    EXPECT_EQ((DlgInstTypes::choice_t{{"vx", "Custom"}}), page->choice);
    // Choosing Custom and going on with "f" does not set this flag. In the test with two products
    // the page is left with "l" and the flag is true.
    EXPECT_FALSE(page->showComponents);
    expectScreen("insttypes_one_product.txt", console.screen());
}

// With two products the product lines are numbered first, 1 and 2, and the types of the current
// product follow as 3 to 5. So "2" switches to the mailer and "4" gives it Full, while Vexon keeps
// its first type, Typical, without having been asked.
TEST_F(PagesTest, TwoProductsListTheirChoicesAndSwitchByNumber) {
    TestProducts p;
    TypeTable types;
    types.addProduct("vx", "Vexon");
    types.addProduct("mail", "Mailer");
    ConsoleScript console({"2", "4", "l"});
    auto page = console.maker().makeInstTypes(&p.catalogue, &types);
    EXPECT_EQ(FORWARD, page->run());
    EXPECT_EQ((DlgInstTypes::choice_t{{"vx", "Typical"}, {"mail", "Full"}}), page->choice);
    EXPECT_TRUE(page->showComponents);
    expectScreen("insttypes_two_products.txt", console.screen());
}

// A plain InstTypes holds no products. The page then has nothing to ask, and an empty script is
// enough.
TEST_F(PagesTest, AnEmptyTypeTableGoesForwardWithoutDrawing) {
    TestProducts p;
    InstTypes types;
    ConsoleScript console;
    EXPECT_EQ(FORWARD, console.maker().makeInstTypes(&p.catalogue, &types)->run());
    EXPECT_EQ("", console.screen());
}

// ---- Components -------------------------------------------------------------

/// Vexon 18 to install: a base, a radio group of web servers, a mail
/// sub-group, a hidden component and an upgradable one.
class VexonTree {
  public:
    // The order of the addNode() calls is the order on the page, and the numbers in the scripts
    // depend on it. A node inserted before others shifts their numbers. With withMailer a second
    // product joins the same tree, which adds product lines to the page.
    explicit VexonTree(TestProducts& p, bool withMailer = false) {
        p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "", true})->selected = true;
        base = p.component("vx-18", "base", "Vexon base");
        p.tree.addNode(base);
        apache = p.component("vx-18", "apache", "Apache web server");
        nginx = p.component("vx-18", "nginx", "nginx web server");
        p.tree.addNode(p.radio("vx-18", "web", "Web server", {apache, nginx}));
        postfix = p.component("vx-18", "postfix", "Postfix mail server");
        webmail = p.component("vx-18", "webmail", "Webmail");
        // One requirement is a sibling in the mail group, the other lies outside it. This lets a
        // test see a selection inside the group reach a component elsewhere on the page.
        webmail->requires_components = {"postfix", "base"};
        p.tree.addNode(p.subGroup("vx-18", "mail", "Mail services", {postfix, webmail}));
        hidden = p.component("vx-18", "agent", "Monitoring agent");
        hidden->hidden = true;
        p.tree.addNode(hidden);
        if (withMailer) {
            p.addRelease({"mail", "Mailer", "mail-3", "Lark", "3.0", "", true})->selected = true;
            p.tree.addNode(p.component("mail-3", "core", "Mailer core"));
            p.tree.addNode(p.component("mail-3", "spam", "Spam filter"));
        }
    }
    // The tree holds the same objects, so after run() a test reads the operator's choices from
    // these pointers.
    DwComponent::ptr base, apache, nginx, postfix, webmail, hidden;
};

// The base is number 1, the two web servers are 2 and 3, and the mail group is 4. So "2" takes
// Apache and "4" opens the group, where the "a" is asked about and confirmed with "y". "b" returns
// to the main list and the last "f" leaves the page.
TEST_F(PagesTest, OneProductsComponentsWithGroupsHiddenOnesAndAConfirmedSelectAll) {
    TestProducts p;
    VexonTree vexon(p);
    // Inside the mail group "A" selects both of its components, and webmail
    // needs the base outside the group: that is asked first.
    ConsoleScript console({"0", "2", "4", "f", "a", "y", "b", "f"});
    auto page = console.maker().makeComponents(&p.tree, &p.catalogue);
    page->productIds = {"vx"};
    EXPECT_EQ(FORWARD, page->run());
    EXPECT_EQ(REQ_INSTALL, vexon.apache->getRequest());
    EXPECT_EQ(REQ_LEAVE, vexon.nginx->getRequest());
    // No answer in the script picks the base by its number. Its request comes from webmail's
    // requirement, once the operator has agreed.
    EXPECT_EQ(REQ_INSTALL, vexon.base->getRequest());
    EXPECT_EQ(REQ_INSTALL, vexon.webmail->getRequest());
    EXPECT_EQ(REQ_INSTALL, vexon.postfix->getRequest());
    EXPECT_EQ(REQ_LEAVE, vexon.hidden->getRequest());
    expectScreen("components_one_product.txt", console.screen());
}

// Everything is installed: where the build can take components away, the
// page still offers them for removal; elsewhere it says so and ends.
TEST_F(PagesTest, EverythingInstalledIsOfferedForRemovalWhereTheBuildAllowsIt) {
    for (bool uninstall : {true, false}) {
        TestProducts p;
        p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "", uninstall})->selected = true;
        DwComponent::ptr dns = p.component("vx-18", "dns", "DNS server", DwComponent::UP2DATE);
        // The component can be removed in both rounds, so the two outcomes differ by the build's
        // own flag alone.
        dns->uninstall_support = true;
        p.tree.addNode(dns);
        ConsoleScript console({"1", "f"});
        auto page = console.maker().makeComponents(&p.tree, &p.catalogue);
        page->productIds = {"vx"};
        const int result = page->run();
        const bool said =
            console.screen().find(Messages().get("components_allready_installed")) !=
            std::string::npos;
        if (uninstall) {
            EXPECT_EQ(FORWARD, result) << console.screen();
            EXPECT_EQ(REQ_REMOVE, dns->getRequest()) << console.screen();
            EXPECT_FALSE(said) << console.screen();
        } else {
            EXPECT_EQ(QUIT, result) << console.screen();
            EXPECT_TRUE(said) << console.screen();
        }
    }
}

// A hidden component between the shown ones takes no number, at the top of
// the page or among a radio group's alternatives, and what follows it is
// shown: the numbers the operator types are those on the screen.
TEST_F(PagesTest, AHiddenComponentTakesNoNumber) {
    for (bool inRadio : {false, true}) {
        SCOPED_TRACE(inRadio ? "an alternative of a radio group" : "a component of the page");
        TestProducts p;
        p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "", true})->selected = true;
        p.tree.addNode(p.component("vx-18", "base", "Vexon base"));
        DwComponent::ptr agent = p.component("vx-18", "agent", "Monitoring agent");
        agent->hidden = true;
        DwComponent::ptr dns = p.component("vx-18", "dns", "DNS server");
        if (inRadio) {
            DwComponent::ptr bind = p.component("vx-18", "bind", "BIND server");
            p.tree.addNode(p.radio("vx-18", "names", "Name server", {bind, agent, dns}));
        } else {
            p.tree.addNode(agent);
            p.tree.addNode(dns);
        }
        DwComponent::ptr mail = p.component("vx-18", "mail", "Mail server");
        p.tree.addNode(mail);
        // On the page the base is 1, DNS 2 and mail 3. In the radio group the shown alternative
        // BIND comes before DNS, which makes base 1, BIND 2, DNS 3 and mail 4. The hidden agent
        // stands before DNS in both cases and would push these numbers up by one if it were
        // counted.
        const std::string dnsNumber = inRadio ? "3" : "2";
        const std::string mailNumber = inRadio ? "4" : "3";
        ConsoleScript console({dnsNumber.c_str(), mailNumber.c_str(), "f"});
        auto page = console.maker().makeComponents(&p.tree, &p.catalogue);
        page->productIds = {"vx"};
        EXPECT_EQ(FORWARD, page->run()) << console.screen();
        EXPECT_EQ(REQ_INSTALL, dns->getRequest()) << console.screen();
        EXPECT_EQ(REQ_INSTALL, mail->getRequest()) << console.screen();
        EXPECT_EQ(REQ_LEAVE, agent->getRequest());
        const std::string screen = console.screen();
        EXPECT_EQ(std::string::npos, screen.find("Monitoring agent")) << screen;
        for (const auto& shown : {std::make_pair(dnsNumber, "DNS server"),
                                  std::make_pair(mailNumber, "Mail server")}) {
            // Ties number and name to the same screen line: the number may only have spaces before
            // it, the name must end the line, and the part between them, such as a selection mark,
            // cannot cross a line break.
            const std::regex line("\\n *" + shown.first + "\\. [^\\n]*" + shown.second + "\\n");
            EXPECT_TRUE(std::regex_search(screen, line)) << shown.second << "\n" << screen;
        }
    }
}

// Numbers 1 and 2 are the product lines, so "2" shows the mailer and "3" is its first component,
// the mailer core. After "d" has cleared the selection, "f" does not leave the page. The final "b"
// does, hence the result BACK.
TEST_F(PagesTest, TwoProductsComponentsSwitchProductByNumberAndDeselectAll) {
    TestProducts p;
    VexonTree vexon(p, true);
    ConsoleScript console({"2", "3", "d", "f", "", "b"});
    auto page = console.maker().makeComponents(&p.tree, &p.catalogue);
    page->productIds = {"vx", "mail"};
    EXPECT_EQ(BACK, page->run());
    expectScreen("components_two_products.txt", console.screen());
}

// The base is up to date and its build has no uninstall support, so it can be neither installed
// nor removed and the toggle is refused. The DNS server is still to be installed, which keeps the
// page from ending at once as it does when nothing is left to do.
TEST_F(PagesTest, ARefusedToggleIsShownAndThePageStays) {
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "18.0", false})->selected = true;
    p.tree.addNode(p.component("vx-18", "base", "Vexon base", DwComponent::UP2DATE));
    p.tree.addNode(p.component("vx-18", "dns", "DNS server", DwComponent::INSTALL));
    ConsoleScript console({"1", "", "q"});
    auto page = console.maker().makeComponents(&p.tree, &p.catalogue);
    page->productIds = {"vx"};
    EXPECT_EQ(QUIT, page->run());
    EXPECT_NE(std::string::npos,
              console.screen().find("The component Vexon base is already installed.\n\n" +
                                    Messages().get("message_press_enter")));
    // The heading appears once for the first drawing and once more after the refusal, which shows
    // that the page was drawn again.
    EXPECT_EQ(2, occurrences(console.screen(), "Main components list for Vexon"));
}

TEST_F(PagesTest, EverythingUpToDateAndNothingRemovableQuitsAtOnceUnlessARunWasCut) {
    TestProducts p;
    p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0", "18.0", false})->selected = true;
    p.tree.addNode(p.component("vx-18", "base", "Vexon base", DwComponent::UP2DATE));
    ConsoleScript console;
    auto page = console.maker().makeComponents(&p.tree, &p.catalogue);
    page->productIds = {"vx"};
    EXPECT_EQ(QUIT, page->run());
    EXPECT_EQ("\n" + Messages().get("components_allready_installed") + "\n", console.screen());
    // An earlier installation that was cut: on to its completion, unasked.
    ConsoleScript again;
    page = again.maker().makeComponents(&p.tree, &p.catalogue);
    page->productIds = {"vx"};
    // Has to be set before run(). The catalogue and tree are the same as above, where the page
    // quit with a message, so this flag alone turns the result into FORWARD.
    page->interruptedRunFound = true;
    EXPECT_EQ(FORWARD, page->run());
    EXPECT_EQ("", again.screen());
}

// ---- Settings ---------------------------------------------------------------

/// Two components with settings, answered or not.
class SettingsFixture {
  public:
    // Starts with no stored values and an options file in a temporary folder. Settings are loaded
    // for the base first and then for mail, so getSettings() lists the password, the language and
    // SSL at positions 0 to 2, and whatever a test loads later starts at 3.
    explicit SettingsFixture(TestProducts& p)
        : settings(ParamManager::values_t(), home.file("options.ini")) {
        p.addRelease({"vx", "Vexon", "vx-18", "Heron", "18.0"});
        base = p.component("vx-18", "base", "Vexon base");
        base->setRequest(REQ_INSTALL);
        mail = p.component("vx-18", "mail", "Mail server");
        mail->setRequest(REQ_INSTALL);
        load(base,
             "<setting id='admin_password' type='password' min-length='6'><name>Password</name>"
             "<description>The administrator's password</description></setting>"
             "<setting id='language' type='enum' default-value='en'><name>Language</name>"
             "<description>Language of the panel</description>"
             "<choice id='en'><name>English</name></choice>"
             "<choice id='de'><name>German</name></choice>"
             "<choice id='fr'><name>French</name></choice></setting>");
        load(mail,
             "<setting id='use_ssl' type='boolean' default-value='true'><name>SSL</name>"
             "<description>Serve mail over TLS</description></setting>");
    }
    // The body may hold several setting elements. The enclosing element added here gives the
    // parser the single root it needs.
    void load(const DwComponent::ptr& component, const std::string& body) {
        tinybind::Document document(tinybind::from_text, "<settings>" + body + "</settings>");
        settings.createAll(std::make_shared<ComponentParamOwner>(component),
                           document.root("settings"));
    }

    // Must stay declared before settings, because members are initialised in this order and the
    // constructor asks home for the path it passes to settings.
    TempDir home;
    ParamManager settings;
    DwComponent::ptr base, mail;
};

// After the language question "r" goes through the base's questions again, this time with s3cret
// typed twice and "2" for German. "f" then moves on to the mail server, whose question gets an
// empty answer, and the last "f" leaves the page.
TEST_F(PagesTest, SettingsNoneDefinedAreAskedComponentByComponentWithAPasswordMismatch) {
    TestProducts p;
    SettingsFixture s(p);
    ConsoleScript console({"u", "f", "abc", "abcdef", "abcdef", "x", "abcdefgh", "abcdefgh", "4",
                           "", "r", "s3cret", "s3cret", "2", "f", "", "f"});
    auto page = console.maker().makeOptions(&s.settings);
    EXPECT_EQ(FORWARD, page->run());
    // Language and SSL both have default values, yet the mode is NONE_DEFINED: a default alone
    // does not count as an answer.
    EXPECT_EQ(DlgOptions::NONE_DEFINED, page->mode);
    expectScreen("settings_none_defined.txt", console.screen());
    // This password was typed twice in the script, so finding it here would mean that the page
    // echoes passwords.
    EXPECT_EQ(std::string::npos, console.screen().find("s3cret"));
}

TEST_F(PagesTest, SettingsAllDefinedGoForwardWithoutAskingAndSomeUndefinedAskOnlyThose) {
    TestProducts p;
    SettingsFixture s(p);
    for (const ParamPtr& setting : s.settings.getSettings()) {
        // SSL is left out on purpose. It has a default but no value of its own, which is what
        // makes the first page below find some settings undefined.
        if (setting->getId() != "use_ssl")
            setting->setValue(setting->getId() == "language" ? "de" : "pw1234");
    }
    {
        // "R" is offered only when everything is defined; "U" asks the
        // mail server's setting alone.
        ConsoleScript console({"r", "u", "no", "f"});
        auto page = console.maker().makeOptions(&s.settings);
        EXPECT_EQ(FORWARD, page->run());
        EXPECT_EQ(DlgOptions::SOME_UNDEFINED, page->mode);
        expectScreen("settings_some_undefined.txt", console.screen());
    }
    // A new page over the same settings finds the answer given on the first one, so now everything
    // is defined and a single "f" is enough.
    ConsoleScript console({"f"});
    auto page = console.maker().makeOptions(&s.settings);
    EXPECT_EQ(FORWARD, page->run());
    EXPECT_EQ(DlgOptions::ALL_DEFINED, page->mode);
    // SSL was loaded last and is therefore at the back. The operator's "no" is stored as "false".
    EXPECT_EQ("false", s.settings.getSettings().back()->getValue());
    expectScreen("settings_all_defined.txt", console.screen());
}

// A refused answer is followed by the check's reason before the question
// comes again.
TEST_F(PagesTest, ARefusedSettingSaysWhyBeforeAskingAgain) {
    TestProducts p;
    SettingsFixture s(p);
    DwComponent::ptr web = p.component("vx-18", "web", "Web server");
    web->setRequest(REQ_INSTALL);
    s.load(web,
           "<setting id='port' type='integer' min='1024' max='65535'><name>Port</name></setting>"
           "<setting id='domain' type='domain-name'><name>Domain</name></setting>");
    // After the questions of the base and of the mail server an "f" moves on to the next
    // component. Port 80 is below the minimum of 1024 and is refused, 8080 is accepted. The first
    // domain contains characters outside letters, digits and hyphens and is refused, example.com
    // is accepted.
    ConsoleScript console({"f", "pw1234", "pw1234", "", "f", "", "f", "80", "8080", "bad_domain!!",
                           "example.com", "f"});
    auto page = console.maker().makeOptions(&s.settings);
    EXPECT_EQ(FORWARD, page->run());
    const std::string screen = console.screen();
    for (const std::string& shown :
         {std::string("Port: The value must be at least 1024.\nPort: "),
          std::string("Domain: The value must be a domain name of at least two parts "
                      "separated by dots, each made of Latin letters, digits and hyphens, for "
                      "example example.com.\nDomain: ")}) {
        EXPECT_NE(std::string::npos, screen.find(shown)) << shown << "\n---\n" << screen;
    }
    // The base has two settings and mail has one, so position 3 is the first setting of the web
    // server, the port.
    EXPECT_EQ("8080", s.settings.getSettings()[3]->getValue());
}

// A setting of several choices is asked by number: its name heads the
// choices, also when the build file gives it no description, so that two
// such settings can be told apart.
TEST_F(PagesTest, EachChoiceSettingIsNamedAboveItsChoices) {
    TestProducts p;
    SettingsFixture s(p);
    DwComponent::ptr web = p.component("vx-18", "web", "Web server");
    web->setRequest(REQ_INSTALL);
    s.load(web,
           "<setting id='panel_language' type='enum' default-value='en'>"
           "<name>Language of the panel</name>"
           "<choice id='en'><name>English</name></choice>"
           "<choice id='de'><name>German</name></choice></setting>"
           "<setting id='mail_language' type='enum' default-value='de'>"
           "<name>Language of the mails</name>"
           "<choice id='en'><name>English</name></choice>"
           "<choice id='de'><name>German</name></choice></setting>");
    // For the panel's language "2" picks German instead of the default. For the mails' language
    // the empty answer keeps the default, which is German already.
    ConsoleScript console({"f", "pw1234", "pw1234", "", "f", "", "f", "2", "", "f"});
    auto page = console.maker().makeOptions(&s.settings);
    EXPECT_EQ(FORWARD, page->run());
    const std::string screen = console.screen();
    // The mark starts on each setting's own default: English for the panel, German for the mails.
    // The range in the prompt follows the number of choices.
    for (const char* shown : {"\nLanguage:\n 1. (*) English\n",
                              "\nLanguage of the panel:\n 1. (*) English\n 2. ( ) German\n"
                              "Select a number [1-2]: ",
                              "\nLanguage of the mails:\n 1. ( ) English\n 2. (*) German\n"
                              "Select a number [1-2]: "})
        EXPECT_NE(std::string::npos, screen.find(shown)) << shown << "\n---\n" << screen;
    EXPECT_EQ("de", s.settings.getSettings()[3]->getValue());
}

// Each component's block of questions is headed in the operator's language.
TEST_F(PagesTest, TheHeadingOfEachComponentsSettingsIsInTheOperatorsLanguage) {
    TestProducts p;
    SettingsFixture s(p);
    // Leaves SSL as the one setting without a value, so "u" asks for the mail server alone.
    for (const ParamPtr& setting : s.settings.getSettings())
        if (setting->getId() != "use_ssl")
            setting->setValue(setting->getId() == "language" ? "de" : "pw1234");
    Messages::setLocale("de_DE.UTF-8");
    ConsoleScript console({"u", "no", "f"});
    auto page = console.maker().makeOptions(&s.settings);
    EXPECT_EQ(FORWARD, page->run());
    // The locale is shared by the process, so it is put back before the screen is checked. The
    // check on run() above is an EXPECT, which lets this line be reached even when that check
    // fails.
    Messages::setLocale("en_US.UTF-8");
    const std::string screen = console.screen();
    // The mail server was loaded second but is headed with 1: the numbers count the components
    // being asked, not all that have settings.
    EXPECT_NE(std::string::npos, screen.find("\n\n1) Komponente: Mail server\n\n")) << screen;
    EXPECT_EQ(std::string::npos, screen.find("Component:")) << screen;
}

// ---- Packages ---------------------------------------------------------------

TEST_F(PagesTest, PackagesAreCountedAsInstallsUpgradesAndRemovals) {
    // The system has vx-base and old-agent. Of the list, vx-web and libfoo are new and make two
    // installs, vx-base replaces an installed package and makes one upgrade even at the same
    // version, and the dummy that names old-agent makes one removal. The other dummy counts
    // nowhere.
    HandMadePackages l;
    l.add("vx-base", "1.0", Package::SYSTEM);
    l.add("old-agent", "1.0", Package::SYSTEM);
    const std::vector<const Package*> list = {
        l.add("vx-base", "1.0", Package::BUILD),
        l.add("vx-web", "1.0", Package::BUILD),
        l.add("libfoo", "1.0", Package::UPSTREAM),
        l.add("remover", "1.0", Package::DUMMY, "old-agent"),
        l.add("nothing", "1.0", Package::DUMMY),
    };
    ConsoleScript console({"x", "s", "", "b"});
    auto page = console.maker().makePackages(list, &l.repository);
    // The counts are read before run(), so they have to be ready as soon as the page is made.
    EXPECT_EQ(2, page->installCount);
    EXPECT_EQ(1, page->upgradeCount);
    EXPECT_EQ(1, page->removeCount);
    EXPECT_EQ(BACK, page->run());
    expectScreen("packages_with_removal.txt", console.screen());
}

// A single build package with nothing installed gives no removals, so the page must leave out the
// paragraph on them.
TEST_F(PagesTest, PackagesWithoutRemovalsShowTwoParagraphs) {
    HandMadePackages l;
    const std::vector<const Package*> list = {l.add("vx-base", "1.0", Package::BUILD)};
    ConsoleScript console({"f"});
    EXPECT_EQ(FORWARD, console.maker().makePackages(list, &l.repository)->run());
    EXPECT_EQ(std::string::npos, console.screen().find("will be removed"));
    EXPECT_NE(std::string::npos, console.screen().find("There are 1 packages required"));
}

}  // namespace
