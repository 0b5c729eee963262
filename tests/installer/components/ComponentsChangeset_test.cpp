/*
 * Checks what a changeset answers about the requests, explicit marks and conflict marks put into
 * it. Components come from a test catalogue, get their requests and marks through the changeset's
 * setters, and are then asked about one by one or as a whole. For the whole view, queries() turns
 * the answers into one text that is compared with a stored file, so a change in wording, order or
 * content of a query shows up there. The remaining tests cover what identifies an entry, the
 * shared default changeset and the names of the request values.
 */
#include "installer/components/ComponentsChangeset.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/installer/components/TestTree.h"
#include "tests/installer/options/StoredText.h"

namespace {

std::string printed(const ComponentsChangeset& changeset) {
    std::ostringstream out;
    changeset.print(out);
    return out.str();
}

std::string joined(const std::vector<std::string>& names) {
    std::string text = "[";
    // A space goes in once the text is longer than the opening bracket, so two names give "[a b]"
    // and an empty list gives "[]".
    for (const std::string& name : names) text += (text.size() > 1 ? " " : "") + name;
    return text + "]";
}

/// Every query of a changeset as text, for the stored expected texts.
std::string queries(const ComponentsChangeset& changeset) {
    std::ostringstream out;
    // The lines and their order are part of the stored texts; adding, moving or rewording one here
    // means that both stored files have to change with it.
    out << printed(changeset) << "\n";
    out << "install " << joined(changeset.getNamesByRequest(REQ_INSTALL)) << "\n";
    out << "remove " << joined(changeset.getNamesByRequest(REQ_REMOVE)) << "\n";
    out << "leave " << joined(changeset.getNamesByRequest(REQ_LEAVE)) << "\n";
    out << "implicitly installed " << joined(changeset.getImplicitlyInstalledNames()) << "\n";
    out << "implicitly removed " << joined(changeset.getImplicitlyRemovedNames()) << "\n";
    out << "implicitly left " << joined(changeset.getImplicitlyLeftNames()) << "\n";
    out << "implicit changes " << changeset.hasImplicitChanges() << "\n";
    out << "conflicts " << joined(changeset.getConflicts()) << "\n";
    std::vector<std::string> denied;
    // This query returns components and not names, so the full names are collected here, which
    // keeps equal names of two products apart in the text.
    for (const comp_cptr_t& comp : changeset.getDeniedImplicitRemovals()) {
        denied.push_back(comp->getFullName());
    }
    out << "denied implicit removals " << joined(denied) << "\n";
    return out.str();
}

class ComponentsChangesetTest : public ::testing::Test {
  protected:
    TestCatalogue catalogue;
};

// With no entries the brackets hold a single space, and the legend is printed all the same.
TEST_F(ComponentsChangesetTest, EmptyChangeset) {
    ComponentsChangeset changeset;
    EXPECT_EQ("ComponentsChangeset[ ] (! is explicit, = is leave, + is install, ~ is remove)",
              printed(changeset));
    EXPECT_FALSE(changeset.hasImplicitChanges());
}

// The printed entry is built from three independent facts: "!" comes from markExplicit(), "+" from
// the install request and "(conflict)" from markConflicting().
TEST_F(ComponentsChangesetTest, OneExplicitInstallInConflict) {
    ComponentsChangeset changeset;
    auto a = catalogue.component("p", "a", kInstall);
    changeset.setRequest(a, REQ_INSTALL);
    changeset.markExplicit(a);
    changeset.markConflicting(a);
    EXPECT_EQ(
        "ComponentsChangeset[ !+p/a (conflict) ] (! is explicit, = is leave, + is install, ~ is "
        "remove)",
        printed(changeset));
}

// Entries print in the order of product id and name, the same in every run.
TEST_F(ComponentsChangesetTest, QueriesAndPrintedForm) {
    ComponentsChangeset changeset;
    // The components cover the combinations that the queries tell apart: web is an explicit
    // install in conflict, mail an implicit removal in conflict, dns an implicit leave, spam an
    // explicit and keep an implicit removal that both deny implicit removal, bare has no product
    // id, and odd has an entry without a definite request.
    auto web = catalogue.component("p", "web", kInstall);
    auto mail = catalogue.component("p", "mail", kUpgrade);
    auto dns = catalogue.component("p", "dns", kUp2date);
    auto spam = catalogue.component("p", "spam", kUpgrade);
    auto keep = catalogue.component("p", "keep", kUpgrade);
    auto bare = catalogue.component("", "bare", kInstall);
    auto odd = catalogue.component("q", "odd", kInstall);
    keep->deny_implicit_removal = true;
    spam->deny_implicit_removal = true;
    changeset.setRequest(web, REQ_INSTALL);
    changeset.setRequest(mail, REQ_REMOVE);
    changeset.setRequest(dns, REQ_LEAVE);
    changeset.setRequest(spam, REQ_REMOVE);
    changeset.setRequest(keep, REQ_REMOVE);
    changeset.setRequest(bare, REQ_INSTALL);
    changeset.setRequest(odd, REQ_UNSPECIFIED);
    changeset.markExplicit(web);
    changeset.markExplicit(spam);
    changeset.markConflicting(mail);
    changeset.markConflicting(web);
    // With true as second argument, a removal that the component denies counts only if it is
    // explicit. So spam, marked explicit, passes and keep does not; with false the bare request
    // decides, and keep counts as well.
    EXPECT_TRUE(changeset.isMarkedForRemove(spam, true));
    EXPECT_FALSE(changeset.isMarkedForRemove(keep, true));
    EXPECT_TRUE(changeset.isMarkedForRemove(keep, false));
    // A null component is answered with false by these two queries, unlike willBeInstalled(),
    // which treats it as an internal error.
    EXPECT_FALSE(changeset.isExplicit(comp_cptr_t()));
    EXPECT_FALSE(changeset.isConflicting(comp_cptr_t()));
    expectStoredText("changeset_queries.txt", queries(changeset));
}

// Marks belong to a component of a product: naming x of one product
// explicitly, or finding it in conflict, says nothing about x of another.
TEST_F(ComponentsChangesetTest, SameNameInTwoProductsKeptApart) {
    ComponentsChangeset changeset;
    auto px = catalogue.component("p", "x", kUpgrade);
    auto qx = catalogue.component("q", "x", kUpgrade);
    px->deny_implicit_removal = true;
    qx->deny_implicit_removal = true;
    // The request for q goes in before the one for p, so the order of insertion differs from the
    // order by product id.
    changeset.setRequest(qx, REQ_REMOVE);
    changeset.setRequest(px, REQ_REMOVE);
    changeset.markExplicit(px);
    changeset.markConflicting(qx);
    EXPECT_TRUE(changeset.isExplicit(px));
    EXPECT_FALSE(changeset.isExplicit(qx));
    EXPECT_TRUE(changeset.isConflicting(qx));
    EXPECT_FALSE(changeset.isConflicting(px));
    // Both components deny implicit removal and both are to be removed; the explicit mark on px
    // must not carry over to qx through the shared name.
    EXPECT_TRUE(changeset.isMarkedForRemove(px, true));
    EXPECT_FALSE(changeset.isMarkedForRemove(qx, true));
    expectStoredText("changeset_two_products.txt", queries(changeset));
}

TEST_F(ComponentsChangesetTest, TwoPointersToOneComponentAreOneEntry) {
    ComponentsChangeset changeset;
    DwComponent::ptr a = catalogue.component("p", "a", kInstall);
    comp_cptr_t same = a;
    changeset.setRequest(a, REQ_INSTALL);
    // The second pointer leads to the same object, so this call overwrites the install request and
    // adds no entry.
    changeset.setRequest(same, REQ_REMOVE);
    EXPECT_EQ(1u, changeset.requests.size());
    EXPECT_EQ(REQ_REMOVE, changeset.getRequest(a));
    // Two components of one name and product are two entries.
    changeset.setRequest(catalogue.component("p", "a", kInstall), REQ_LEAVE);
    EXPECT_EQ(2u, changeset.requests.size());
}

TEST_F(ComponentsChangesetTest, TheDefaultChangesetIsOneObject) {
    // The default changeset outlives this test and is shared by whoever passes null, so an entry
    // left in it would be seen by later tests of the same process.
    ComponentsChangeset* first = ComponentsChangeset::getDefault(nullptr);
    EXPECT_NE(nullptr, first);
    EXPECT_EQ(first, ComponentsChangeset::getDefault(nullptr));
    ComponentsChangeset own;
    // A changeset that is passed in comes back unchanged as the same pointer; the default stands
    // in only for null.
    EXPECT_EQ(&own, ComponentsChangeset::getDefault(&own));
}

// Pins the numeric values 0 to 3 as well as the names. Numbers on either side of that range get a
// fixed text, so a bad value can still be printed.
TEST(RequestModeName, NamesEveryValue) {
    EXPECT_STREQ("REQ_UNSPECIFIED", requestModeName(0));
    EXPECT_STREQ("REQ_LEAVE", requestModeName(1));
    EXPECT_STREQ("REQ_INSTALL", requestModeName(2));
    EXPECT_STREQ("REQ_REMOVE", requestModeName(3));
    EXPECT_STREQ("REQ_UNKNOWN", requestModeName(4));
    EXPECT_STREQ("REQ_UNKNOWN", requestModeName(-1));
}

}  // namespace
