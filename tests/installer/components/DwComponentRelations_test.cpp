/*
 * Checks how two components relate: whether they conflict, whether an older one that stays needs
 * the other, and whether one depends on a change of the other. A table gives the declared names,
 * the install mode and request of b, and an optional radio group; the test builds a fresh
 * catalogue and changeset from a row and compares the three answers. Requirements, conflicts and
 * hardwired links are plain names, looked for within one product, and a requirement may also name
 * a radio group. A last test asks the same question without a changeset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwComponent.h"
#include "installer/components/DwRadioGroup.h"
#include "tests/installer/components/TestTree.h"

namespace {

// Lies outside the request values 0 to 3, so a row can tell "no entry in the changeset" from an
// entry with REQ_UNSPECIFIED.
const int kNoEntry = -1;

/// How b stands in a radio group "g" with a sibling c (mode INSTALL).
enum class Group {
    NONE,
    B_DEFAULT,           ///< b is the named default
    C_DEFAULT,           ///< c is the named default
    B_DEFAULT_C_CHOSEN,  ///< b the default, c requested in the changeset
};

/// Component a against component b, both of product "p" unless b_product
/// says otherwise.
struct RelationCase {
    const char* what;
    std::vector<std::string> a_requires, a_conflicts, b_conflicts, b_hardwired;
    // Only b's mode varies; a is created as installable and gets no entry of its own.
    DwComponent::install_mode_t b_mode;
    int b_entry;  ///< request_mode_t, or kNoEntry
    Group group;
    const char* b_product;
    // The answers expected of a about b; the conflict is also asked the other way round and must
    // come out the same.
    bool conflicts, requiredByOlder, dependsOn;
};

// One case a row.
// clang-format off
const RelationCase kCases[] = {
    {"a conflicts with b", {}, {"b"}, {}, {}, kInstall, kNoEntry, Group::NONE, "p", 1, 0, 0},
    {"b conflicts with a", {}, {}, {"a"}, {}, kInstall, kNoEntry, Group::NONE, "p", 1, 0, 0},
    {"another product never relates",
     {"b", "g"}, {"b"}, {"a"}, {"a"}, kUpgrade, REQ_LEAVE, Group::B_DEFAULT, "q", 0, 0, 0},
    {"a requires installed b that is left", {"b"}, {}, {}, {}, kUpgrade, REQ_LEAVE, Group::NONE,
     "p", 0, 0, 0},
    {"a requires installed b that is removed", {"b"}, {}, {}, {}, kUpgrade, REQ_REMOVE,
     Group::NONE, "p", 0, 0, 1},
    {"a requires b that is not installed and not asked for", {"b"}, {}, {}, {}, kInstall,
     kNoEntry, Group::NONE, "p", 0, 0, 1},
    {"a requires b that is to be installed", {"b"}, {}, {}, {}, kInstall, REQ_INSTALL,
     Group::NONE, "p", 0, 0, 0},
    {"b hardwired with a stays older", {}, {}, {}, {"a"}, kUpgrade, REQ_LEAVE, Group::NONE, "p",
     0, 1, 1},
    {"b hardwired with a is upgraded", {}, {}, {}, {"a"}, kUpgrade, REQ_INSTALL, Group::NONE,
     "p", 0, 0, 0},
    {"b hardwired with a is up to date", {}, {}, {}, {"a"}, kUp2date, REQ_LEAVE, Group::NONE,
     "p", 0, 0, 0},
    {"requires group g: b is its default, none chosen", {"g"}, {}, {}, {}, kInstall, kNoEntry,
     Group::B_DEFAULT, "p", 0, 0, 1},
    {"requires group g: b not the default, not installed", {"g"}, {}, {}, {}, kInstall,
     kNoEntry, Group::C_DEFAULT, "p", 0, 0, 0},
    {"requires group g: installed b is removed", {"g"}, {}, {}, {}, kUpgrade, REQ_REMOVE,
     Group::C_DEFAULT, "p", 0, 0, 1},
    {"requires group g: c chosen", {"g"}, {}, {}, {}, kInstall, kNoEntry,
     Group::B_DEFAULT_C_CHOSEN, "p", 0, 0, 0},
    {"requires group g: b installed and kept", {"g"}, {}, {}, {}, kUp2date, kNoEntry,
     Group::C_DEFAULT, "p", 0, 0, 0},
    {"requires another group", {"h"}, {}, {}, {}, kInstall, kNoEntry, Group::B_DEFAULT, "p", 0,
     0, 0},
};
// clang-format on

TEST(DwComponentRelations, Table) {
    for (const RelationCase& c : kCases) {
        SCOPED_TRACE(c.what);
        TestCatalogue catalogue;
        DwComponent::ptr a = catalogue.component("p", "a", kInstall);
        // b and its sibling share the product, so in the row with product "q" the group g is
        // foreign to a as well, and a requirement of "g" does not reach it.
        DwComponent::ptr b = catalogue.component(c.b_product, "b", c.b_mode);
        DwComponent::ptr sibling = catalogue.component(c.b_product, "c", kInstall);
        a->requires_components = c.a_requires;
        a->conflicts = c.a_conflicts;
        b->conflicts = c.b_conflicts;
        b->hardwired_with = c.b_hardwired;
        ComponentsChangeset changeset;
        // The entry has to be left out altogether without a request, since the changeset then
        // falls back on b's own request, which an entry of REQ_UNSPECIFIED would not allow.
        if (c.b_entry != kNoEntry) changeset.setRequest(b, static_cast<request_mode_t>(c.b_entry));
        DwRadioGroup::ptr group;
        if (c.group != Group::NONE) {
            // The row with c chosen also names b as the default, which shows that a choice in the
            // changeset overrides the default.
            const char* default_name = c.group == Group::C_DEFAULT ? "c" : "b";
            group = catalogue.radio(c.b_product, "g", {b, sibling}, default_name);
        }
        if (c.group == Group::B_DEFAULT_C_CHOSEN) changeset.setRequest(sibling, REQ_INSTALL);

        EXPECT_EQ(c.conflicts, a->conflictsWith(b, &changeset));
        // A conflict counts in both directions although one side declares it: the first row lists
        // b under a, the second lists a under b, and both expect true from either side.
        EXPECT_EQ(c.conflicts, b->conflictsWith(a, &changeset));
        // The link is declared by b: it is hardwired with a. The answer is true while b is
        // upgradable and left alone, and false once b is upgraded too or is already up to date.
        EXPECT_EQ(c.requiredByOlder, a->isRequiredByOlder(b, &changeset));
        // True means that the requirement is not met by what is planned. A required b that is
        // installed and left gives false; the same b with a removal request gives true. For a
        // group, an uninstalled b counts if it is the default and no other alternative was chosen.
        EXPECT_EQ(c.dependsOn, a->dependsOn(b, &changeset));
    }
}

// A null changeset is the default one, which falls back on the own requests.
TEST(DwComponentRelations, NullChangesetIsTheDefault) {
    TestCatalogue catalogue;
    DwComponent::ptr a = catalogue.component("p", "a", kInstall);
    DwComponent::ptr b = catalogue.component("p", "b", kInstall);
    a->requires_components = {"b"};
    // The default changeset has no entry for this b, so b's own request decides: b is not
    // installed and not selected, and the requirement is open.
    EXPECT_TRUE(a->dependsOn(b, nullptr));
    // Changes b's own request and not the changeset; the next answer turns to false because the
    // fallback reads it anew.
    b->select();
    EXPECT_FALSE(a->dependsOn(b, nullptr));
}

}  // namespace
