/*
 * Marks the components of a small two-product tree for installing, removing or leaving, and checks
 * the changeset and the log that result. MarkAllComponents is applied to the manager's nodes,
 * while MarkComponentsByName is a visitor that the manager sends over the tree; both write into a
 * changeset owned by the caller. The changeset is printed as text and compared either in place or
 * with a stored file. Names that are not found end up as a warning in the log or as a thrown
 * error, depending on the request and the UnknownNames mode. A recording visitor fixes the order
 * of the walk.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/MarkAllComponents.h"
#include "installer/components/MarkComponentsByName.h"
#include "tests/installer/components/TestTree.h"
#include "tests/installer/options/StoredText.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

/// Two products in walk order:
///   p: base (upgrade), web (install), radio db {mysql (up2date), pg
///      (install), default pg}, sub-group tools {x (install), hid (upgrade,
///      hidden), shown (upgrade, hidden, shown when installed)};
///   q: web (install), extra (upgrade), radio cache {redis, memc (install),
///      default memc}.
class ChangesetMarkingTest : public ::testing::Test {
  protected:
    // The locale is set first because the tests compare message texts in English.
    void SetUp() override {
        Messages::setLocale("en_US.UTF-8");
        auto hid = catalogue.component("p", "hid", kUpgrade);
        hid->hidden = true;
        auto shown = catalogue.component("p", "shown", kUpgrade);
        shown->hidden = true;
        // The two hidden components differ in this flag alone, so a marking that skips hidden ones
        // can show whether the flag is respected.
        shown->show_installed_hidden = true;
        manager.addNode(catalogue.component("p", "base", kUpgrade));
        manager.addNode(catalogue.component("p", "web", kInstall));
        // The last argument names the default alternative. Here the installed mysql is not the
        // default, whereas the cache group below has nothing installed, so the two groups cover
        // both situations.
        manager.addNode(catalogue.radio(
            "p", "db",
            {catalogue.component("p", "mysql", kUp2date), catalogue.component("p", "pg", kInstall)},
            "pg"));
        manager.addNode(catalogue.subGroup("p", "tools",
                                           {catalogue.component("p", "x", kInstall), hid, shown}));
        manager.addNode(catalogue.component("q", "web", kInstall));
        manager.addNode(catalogue.component("q", "extra", kUpgrade));
        manager.addNode(catalogue.radio("q", "cache",
                                        {catalogue.component("q", "redis", kInstall),
                                         catalogue.component("q", "memc", kInstall)},
                                        "memc"));
    }

    static std::string printed(const ComponentsChangeset& changeset) {
        std::ostringstream out;
        changeset.print(out);
        return out.str();
    }

    /// The marked changeset and the warnings logged, for the stored texts.
    std::string markByName(const std::string& product, const std::vector<std::string>& names,
                           request_mode_t request, UnknownNames unknown = UnknownNames::WARN) {
        // Restarting the log limits the text returned below to the lines written by this one
        // marking.
        log.restart();
        ComponentsChangeset changeset;
        ComponentsChangeset::MarkComponentsByName marker(&changeset, product, names, request, true,
                                                         unknown);
        manager.accept(marker);
        // Time stamps differ from run to run and would make a comparison with a stored text fail,
        // so they are cut off.
        return printed(changeset) + "\n" + withoutTimes(log.text());
    }

    /// The log's lines without their time stamps.
    static std::string withoutTimes(const std::string& text) {
        std::istringstream lines(text);
        std::string line, result;
        while (std::getline(lines, line)) {
            // Only a line that starts with a bracket is cut, two characters past the closing one:
            // in "[12:00] Warning" the bracket is found at 6 and the text is kept from 8 on. For
            // an empty line, line[0] is the terminating null character, so the line stays as it
            // is.
            const std::size_t end = line[0] == '[' ? line.find("] ") : std::string::npos;
            result += (end == std::string::npos ? line : line.substr(end + 2)) + "\n";
        }
        return result;
    }

    TestCatalogue catalogue;
    ComponentManager manager;
    // Declared before the log, whose file lies in this directory: the directory is then created
    // first and removed last.
    TempDir dir;
    TestLog log{dir.path() + "/test.log"};
};

struct MarkAllCase {
    const char* product;
    request_mode_t request;
    bool skip_hidden;
    bool mark_explicit;
};

TEST_F(ChangesetMarkingTest, MarkAll) {
    const MarkAllCase cases[] = {
        {"", REQ_INSTALL, false, true},      {"p", REQ_INSTALL, true, false},
        {"p", REQ_REMOVE, false, false},     {"q", REQ_LEAVE, false, true},
        {"", REQ_UNSPECIFIED, false, false},
    };
    std::string text;
    for (const MarkAllCase& c : cases) {
        // A fresh changeset for each case, so that marks do not add up from one row to the next.
        ComponentsChangeset changeset;
        ComponentsChangeset::MarkAllComponents(&changeset, c.product, c.request, c.skip_hidden,
                                               c.mark_explicit)
            .apply(manager.getNodes());
        // The values of the row go into the text as a heading, so adding, changing or reordering a
        // case also changes the stored file.
        text += std::string("product '") + c.product + "' " + requestModeName(c.request) +
                (c.skip_hidden ? " skip hidden" : "") + (c.mark_explicit ? " explicit" : "") +
                ":\n" + printed(changeset) + "\n";
    }
    expectStoredText("mark_all.txt", text);
}

TEST_F(ChangesetMarkingTest, MarkAllInstallsTheDefaultOfAGroupWithoutSelection) {
    ComponentsChangeset changeset;
    ComponentsChangeset::MarkAllComponents(&changeset, "q", REQ_INSTALL, false, false)
        .apply(manager.getNodes());
    // In the cache group only the default memc is marked and redis is left out. The component with
    // an upgrade gets the same plus sign as new ones. The names are printed in alphabetical order,
    // not in that of the walk, which meets web before extra.
    EXPECT_EQ(
        "ComponentsChangeset[ +q/extra, +q/memc, +q/web ] (! is explicit, = is leave, + is "
        "install, ~ is remove)",
        printed(changeset));
}

TEST_F(ChangesetMarkingTest, MarkByName) {
    std::string text;
    // The name web exists in both products and is given twice, and db is the name of a radio group
    // rather than of a component.
    text += "install web db, any product:\n" + markByName("", {"web", "db", "web"}, REQ_INSTALL);
    text += "install web, product q:\n" + markByName("q", {"web"}, REQ_INSTALL);
    // Mixes a radio group, a sub-group, an unknown name and a component that only p has in one
    // request.
    text += "remove cache tools nosuch base, any product:\n" +
            markByName("", {"cache", "tools", "nosuch", "base"}, REQ_REMOVE);
    // The component x belongs to p, so with the search limited to q neither name can be found.
    text += "leave x zzz, product q:\n" + markByName("q", {"x", "zzz"}, REQ_LEAVE);
    text += "leave db, product p:\n" + markByName("p", {"db"}, REQ_LEAVE);
    expectStoredText("mark_by_name.txt", text);
}

TEST_F(ChangesetMarkingTest, ANullChangesetIsAnInternalError) {
    // The markers are constructed outside thrownError, so a null changeset must be accepted by the
    // constructor and rejected only when the marking runs.
    ComponentsChangeset::MarkComponentsByName marker(nullptr, "", {"web"}, REQ_INSTALL, false);
    error e = thrownError([&] { manager.accept(marker); });
    EXPECT_EQ(3, e.e_class);
    // A position of 0 means that the message begins with this text; what follows it is not
    // compared.
    EXPECT_EQ(0u, e.message().find("Try of use NULL pointer: ")) << e.message();
    ComponentsChangeset::MarkAllComponents all(nullptr, "", REQ_INSTALL, false, false);
    e = thrownError([&] { all.apply(manager.getNodes()); });
    EXPECT_EQ(3, e.e_class);
    EXPECT_EQ(0u, e.message().find("Try of use NULL pointer: ")) << e.message();
}

// Unknown names are an error only in strict mode and only when installing
// or removing: a removal of nothing but a typo would end in success.
TEST_F(ChangesetMarkingTest, UnknownNamesInStrictMode) {
    EXPECT_EQ(
        "ComponentsChangeset[ ] (! is explicit, = is leave, + is install, ~ is remove)\n"
        "Warning: the following component(s) were not found:  'nosuch'\n",
        markByName("", {"nosuch"}, REQ_INSTALL));
    EXPECT_NO_THROW(markByName("", {"nosuch"}, REQ_LEAVE, UnknownNames::REFUSE));
    EXPECT_NO_THROW(markByName("", {"nosuch"}, REQ_REMOVE, UnknownNames::WARN));
    ComponentsChangeset removals;
    ComponentsChangeset::MarkComponentsByName removal(&removals, "q", {"reprots"}, REQ_REMOVE,
                                                      false, UnknownNames::REFUSE);
    // With a product given, the message template takes the product first and then the missing
    // names.
    EXPECT_EQ(format_text(Messages().get("err_comps_not_found_in_prod") +
                              Messages().get("err_comps_not_found_use_list"),
                          "q", "reprots") +
                  "\n",
              thrownError([&] { manager.accept(removal); }).message());
    ComponentsChangeset changeset;
    // One known name does not save the request: web exists, but zz and aa are still refused.
    ComponentsChangeset::MarkComponentsByName any(&changeset, "", {"web", "zz", "aa"}, REQ_INSTALL,
                                                  false, UnknownNames::REFUSE);
    error e = thrownError([&] { manager.accept(any); });
    EXPECT_EQ((std::vector<int>{2, 1, 1, 2}), error_codes(e));
    // Compares the raw templates, with the placeholder still in them, so the English wording
    // itself is checked and not just the fact that both sides use the same message.
    EXPECT_EQ(
        Messages().get("err_comps_not_found") + Messages().get("err_comps_not_found_use_list"),
        std::string("The following product component(s) were not found: %s. ") +
            "Use the 'list' command to check the names of available components.");
    // The missing names are listed in sorted order, aa before zz, although they were requested the
    // other way round.
    EXPECT_EQ(
        "The following product component(s) were not found: aa, zz. Use the 'list' command to "
        "check the names of available components.\n",
        e.message());
    // The component base exists in p, but within q it counts as unknown.
    ComponentsChangeset::MarkComponentsByName inProduct(&changeset, "q", {"base"}, REQ_INSTALL,
                                                        false, UnknownNames::REFUSE);
    e = thrownError([&] { manager.accept(inProduct); });
    EXPECT_EQ((std::vector<int>{2, 1, 1, 2}), error_codes(e));
    EXPECT_EQ(format_text(Messages().get("err_comps_not_found_in_prod") +
                              Messages().get("err_comps_not_found_use_list"),
                          "q", "base") +
                  "\n",
              e.message());
}

/// Records a walk as one line.
struct WalkRecorder : ComponentManager::Visitor {
    // Round brackets stand for a radio group and square ones for any other group. The name is
    // written on entering and again on leaving, so a wrong nesting or a missing leave call shows
    // up in the trace.
    void visit(const DwComponent::ptr& c) override { trace += c->getFullName() + " "; }
    void enterRadioGroup(const DwRadioGroup::ptr& g) override { trace += "(" + g->getName() + " "; }
    void leaveRadioGroup(const DwRadioGroup::ptr& g) override { trace += g->getName() + ") "; }
    void enterGroup(const DwGroup::ptr& g) override { trace += "[" + g->getName() + " "; }
    void leaveGroup(const DwGroup::ptr& g) override { trace += g->getName() + "] "; }
    void finish() override { trace += "finish"; }
    std::string trace;
};

TEST_F(ChangesetMarkingTest, TheWalkOrder) {
    // Nests a sub-group and a radio group inside another group, next to a plain component, to show
    // that inner groups are left before the walk goes on with the outer one.
    manager.addNode(catalogue.subGroup(
        "q", "outer",
        {catalogue.subGroup("q", "inner", {catalogue.component("q", "i1", kInstall)}),
         catalogue.radio("q", "r", {catalogue.component("q", "r1", kInstall)}),
         catalogue.component("q", "o1", kInstall)}));
    WalkRecorder recorder;
    manager.accept(recorder);
    // Hidden components are walked like the others, so leaving them out is up to the visitor.
    // Members come in the order in which they were added, between the enter and leave calls of
    // their group.
    EXPECT_EQ(
        "p/base p/web (db p/mysql p/pg db) [tools p/x p/hid p/shown tools] q/web q/extra (cache "
        "q/redis q/memc cache) [outer [inner q/i1 inner] (r q/r1 r) q/o1 outer] finish",
        recorder.trace);
    WalkRecorder empty;
    // Even without nodes the walk calls finish, so a visitor can rely on it for its closing work.
    ComponentManager().accept(empty);
    EXPECT_EQ("finish", empty.trace);
}

}  // namespace
