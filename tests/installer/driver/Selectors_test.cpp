// The selector words and the requests of the commands, against a small
// catalogue: one table of (command line, installed products, rc tiers) with
// the selections each makes (shown in the options object they start from)
// or the error it ends with.

#include "installer/driver/Selectors.h"

#include <gtest/gtest.h>

#include <boost/program_options/errors.hpp>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/driver/CommandInterface.h"
#include "installer/driver/SelectorCatalog.h"
#include "installer/options/Options.h"
#include "tests/installer/options/OptionsDigest.h"
#include "tests/support/ScopedVariable.h"

// The names of this file are its own when it is compiled merged with others.
namespace selectors_test {
namespace {

/// A catalogue of a few releases, with the installed products of a case.
class FakeCatalog : public SelectorCatalog {
  public:
    // The list is taken by value and moved in, so the catalogue keeps its own copy and does not
    // depend on the lifetime of the case it came from.
    explicit FakeCatalog(std::vector<std::string> installed) : installed_(std::move(installed)) {}

    // The list is built anew and returned by value on each call, so a reference into it lives only
    // as long as the caller's copy. The fields run release id, product id, version, tiers.
    // Expected digests and messages in the table below quote these values, so a changed row here
    // means changed expectations there.
    std::vector<Release> releases() const override {
        return {
            {"VEXON_12_5_30", "vexon", "12.5.30", {"stable", "release"}},
            {"VEXON_12_6_0", "vexon", "12.6.0", {"testing"}},
            {"SB_5_0", "sitebuilder", "5.0", {"stable"}},
            {"SB_5_1", "sitebuilder", "5.1", {"current"}},
            // A product id that is also a tier, a release id that is also a version.
            {"BETA_1", "beta", "1.0", {"beta"}},
            {"2.0", "mail", "2.0", {"stable"}},
        };
    }
    // Copies the match into found before returning true, because the loop's reference points into
    // a temporary list that dies with the loop. When no id matches, found stays as the caller
    // passed it.
    bool findRelease(const std::string& id, Release& found) const override {
        for (const Release& release : releases())
            if (release.id == id) return found = release, true;
        return false;
    }
    // Both product and version have to match, since a version counts only within its product:
    // "sitebuilder" with "5.1" finds SB_5_1, while "sitebuilder" with "12.5.30" finds nothing
    // because that version belongs to vexon. On a miss found is left untouched.
    bool findReleaseByVersion(const std::string& product, const std::string& version,
                              Release& found) const override {
        // The comma expression assigns first and then yields true, so the copy is complete before
        // the temporary list goes away.
        for (const Release& release : releases())
            if (release.productId == product && release.version == version)
                return found = release, true;
        return false;
    }
    // Keeps the order the case gave, which is visible in results: with vexon before sitebuilder,
    // the expected "need a product id" error lists "vexon, sitebuilder".
    std::vector<std::string> getCurrentProductIds() const override { return installed_; }

  private:
    std::vector<std::string> installed_;
};

// One row of the table. A row expects either a digest or an error: an empty error means the
// command must succeed and its digest is compared, while a filled one means the digest is not
// looked at and is left empty.
struct Case {
    std::vector<std::string> words;  ///< the command line after the program's name
    std::vector<std::string> installed;
    bool rcTiers;  ///< the rc file set RELEASE_TIERS_FILTER
    // The exact text that optionsDigest must give after the selections have been put into the
    // options; fields, order and spacing all count.
    std::string digest;
    // The complete message including its final line end, as fails() and failsJoined() build it.
    std::string error;
};

// Parses the words as a real command line, interprets them against the fake catalogue and returns
// the error text, or an empty string on success. The digest is written only on success, so after
// an error it still holds what the caller put there.
std::string run(const Case& c, std::string* digest) {
    // A copy is needed because the case is const, while argv wants pointers to writable
    // characters.
    std::vector<std::string> arguments = c.words;
    arguments.insert(arguments.begin(), "deckwright");
    std::vector<char*> argv;
    // The pointers go straight into the strings of the vector, hence the loop by reference. It has
    // to come after the insert above, which moves the strings and would leave earlier pointers
    // dangling; nothing may be added to the vector from here on.
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    // Ends argv with a null pointer as main() receives it. The count passed to the parser comes
    // from arguments, so this entry is not included in it.
    argv.push_back(nullptr);
    Options o;
    // Set before parsing, so the tiers are already there when the command line is read. The rows
    // that use this expect "tiers=stable,testing" without the "cltiers" that a tier word such as
    // "testing" brings.
    if (c.rcTiers) o.setTiers("stable,testing");
    try {
        CommandInterface::parse(o, static_cast<int>(arguments.size()), argv.data());
        // Taken between parsing and interpreting, to have something to compare with once
        // interpret() has run.
        const std::string read = optionsDigest(o);
        const Selections chosen = Selectors::interpret(o, FakeCatalog(c.installed));
        // The options stay as they were read; the selections come apart.
        EXPECT_EQ(read, optionsDigest(o));
        // Puts the selections into the options so that a single digest shows both. This must
        // follow the comparison above, which would otherwise see the selections as a change to the
        // options.
        o.given = chosen;
    } catch (const error& e) {
        return e.message();
    } catch (const boost::program_options::error& e) {
        // A command line the parser itself rejects is returned as text too, so it shows up as a
        // mismatch in its own row and the remaining rows still run.
        return e.what();
    }
    *digest = optionsDigest(o);
    return std::string();
}

// The expected text of an error made from one message. The line end is part of what run() returns
// for an error, so it is added here instead of in each row.
template <class... Args>
std::string fails(const char* key, const Args&... args) {
    return format_message(key, args...) + "\n";
}

// The expected text of an error made from two messages. They are joined before formatting, so both
// draw on one list of arguments, and a single line end follows the whole.
template <class... Args>
std::string failsJoined(const char* first, const char* second, const Args&... args) {
    return format_text(Messages().get(first) + Messages().get(second), args...) + "\n";
}

TEST(Selectors, CommandRequests) {
    // Has to come before the table, because the rows build their expected error texts while the
    // table is being initialised.
    Messages::setLocale("en_US");
    ScopedVariable secret("WEB_SECRET", nullptr);
    // The order inside two matters: update expects its releases as
    // "vexon/current,sitebuilder/current", although the products in the same digest start with
    // sitebuilder.
    const std::vector<std::string> none, vexon = {"vexon"}, two = {"vexon", "sitebuilder"};
    const std::string list = "mode=1 ", rc = "tiers=stable,testing ";
    // Neighbouring rows often differ in one input to show what decides the result. A version
    // without a product is refused by list, yet upgrade takes the single installed product:
    // "upgrade 12.6.0" with only sitebuilder installed fails because sitebuilder has no 12.6.0,
    // not because the product is missing. Likewise a plain update names a product in its digest
    // when one is installed, and none when there are two.
    const Case cases[] = {
        // list
        {{"list"}, none, false, "mode=1 action=5 command=list strict", ""},
        {{"list", "testing"},
         none,
         false,
         "mode=1 action=4 releases=vexon/current tiers=testing cltiers command=list "
         "selectors=testing product=vexon strict",
         ""},
        {{"list", "vexon"},
         none,
         false,
         "mode=1 action=4 releases=vexon/current command=list selectors=vexon product=vexon strict",
         ""},
        {{"list", "all", "testing"},
         none,
         false,
         "mode=1 action=4 releases=vexon/current tiers= cltiers all command=list "
         "selectors=all,testing product=vexon strict",
         ""},
        {{"list", "VEXON_12_5_30"},
         none,
         false,
         "mode=1 releases=/id:VEXON_12_5_30 ids=VEXON_12_5_30 command=list "
         "selectors=VEXON_12_5_30 release=VEXON_12_5_30 strict",
         ""},
        {{"list", "VEXON_12_5_30", "--components", "--options"},
         none,
         false,
         "mode=1 action=7 releases=/id:VEXON_12_5_30 ids=VEXON_12_5_30 command=list "
         "selectors=VEXON_12_5_30 release=VEXON_12_5_30 strict showoptions",
         ""},
        {{"list", "vexon", "12.5.30", "--presets"},
         none,
         false,
         "mode=1 action=6 releases=vexon/id:VEXON_12_5_30 ids=VEXON_12_5_30 command=list "
         "selectors=vexon,12.5.30 product=vexon release=VEXON_12_5_30 version=12.5.30 strict",
         ""},
        {{"list", "--components"}, none, false, "", fails("err_opt_list_requires_exact_release")},
        {{"list", "12.5.30"},
         none,
         false,
         "",
         fails("err_opt_version_requires_prod_id", "12.5.30")},
        // install
        {{"install"},
         none,
         false,
         "mode=1 action=10 kind=1 releases=vexon/latest products=vexon:preset type=Custom "
         "command=install product=vexon strict prefix=install_",
         ""},
        {{"install", "sitebuilder", "5.1", "--preset", "Full", "--with", "a,b", "--without", "c",
          "--options", "x=1", "y = \"2,3\""},
         none,
         false,
         "mode=1 action=10 kind=1 releases=sitebuilder/id:SB_5_1 ids=SB_5_1 "
         "products=sitebuilder:preset type=Full +a,b -c settings=sitebuilder.x=1,sitebuilder.y=2,3 "
         "command=install selectors=sitebuilder,5.1 product=sitebuilder release=SB_5_1 "
         "version=5.1 strict prefix=install_",
         ""},
        {{"install", "testing", "--components", "a", "b", "--dry-run"},
         none,
         false,
         "mode=1 action=9 kind=1 releases=vexon/latest products=vexon:listed +a,b "
         "tiers=testing cltiers command=install selectors=testing product=vexon strict",
         ""},
        // A release id alone names its product.
        {{"install", "SB_5_1", "--preset", "Full"},
         none,
         false,
         "mode=1 action=10 kind=1 releases=sitebuilder/id:SB_5_1 ids=SB_5_1 "
         "products=sitebuilder:preset type=Full command=install selectors=SB_5_1 "
         "product=sitebuilder release=SB_5_1 strict prefix=install_",
         ""},
        {{"install", "12.5.30"},
         none,
         false,
         "",
         fails("err_opt_version_requires_prod_id", "12.5.30")},
        {{"install", "sitebuilder", "12.5.30"},
         none,
         false,
         "",
         fails("err_opt_no_rel_for_version_in_prod_id", "12.5.30", "sitebuilder")},
        // upgrade
        {{"upgrade"},
         vexon,
         false,
         "mode=1 action=4 kind=3 releases=vexon/current command=upgrade strict",
         ""},
        // A dry run of a query is the query.
        {{"upgrade", "--dry-run"},
         vexon,
         false,
         "mode=1 action=4 kind=3 releases=vexon/current command=upgrade strict",
         ""},
        {{"upgrade"}, none, false, "mode=1 action=5 kind=3 command=upgrade strict", ""},
        {{"upgrade"}, two, false, "mode=1 action=5 kind=3 command=upgrade strict", ""},
        {{"upgrade", "VEXON_12_6_0"},
         vexon,
         false,
         "mode=1 action=10 kind=3 releases=vexon/id:VEXON_12_6_0 ids=VEXON_12_6_0 "
         "products=vexon:upgrade command=upgrade selectors=VEXON_12_6_0 release=VEXON_12_6_0 "
         "strict",
         ""},
        {{"upgrade", "vexon", "12.6.0", "--dry-run"},
         two,
         false,
         "mode=1 action=9 kind=3 releases=vexon/id:VEXON_12_6_0 ids=VEXON_12_6_0 "
         "products=vexon:upgrade command=upgrade selectors=vexon,12.6.0 product=vexon "
         "version=12.6.0 strict",
         ""},
        {{"upgrade", "12.6.0"},
         {"sitebuilder"},
         false,
         "",
         fails("err_opt_no_rel_for_version_in_prod_id", "12.6.0", "sitebuilder")},
        {{"upgrade", "testing"},
         vexon,
         false,
         "mode=1 action=10 kind=3 releases=vexon/latest products=vexon:upgrade tiers=testing "
         "cltiers command=upgrade selectors=testing product=vexon strict",
         ""},
        // update
        {{"update"},
         two,
         false,
         "mode=1 action=10 kind=2 releases=vexon/current,sitebuilder/current "
         "products=sitebuilder:upgrade;vexon:upgrade command=update strict",
         ""},
        {{"update"},
         vexon,
         false,
         "mode=1 action=10 kind=2 releases=vexon/current products=vexon:upgrade command=update "
         "product=vexon strict",
         ""},
        {{"update"}, none, false, "", fails("err_opt_no_installed_prods")},
        {{"update", "--panel-only"},
         two,
         false,
         "mode=1 action=10 kind=2 releases=vexon/current products=vexon:upgrade class=aspect=panel "
         "command=update product=vexon strict",
         ""},
        {{"update", "sitebuilder", "--panel-only"},
         two,
         false,
         "",
         fails("err_opt_panel_only_requires_vexon", "vexon", "sitebuilder")},
        {{"update", "testing"}, two, false, "", fails("err_opt_only_prod_id_selector", "update")},
        {{"update", "VEXON_12_5_30"},
         two,
         false,
         "",
         fails("err_opt_only_prod_id_selector", "update")},
        // add and remove
        {{"add", "--components", "a,b"},
         vexon,
         false,
         "mode=1 action=10 kind=4 releases=vexon/current products=vexon:listed +a,b command=add "
         "product=vexon strict prefix=install_",
         ""},
        {{"add", "--components", "a"},
         two,
         false,
         "",
         fails("err_opt_need_prod_id", "vexon, sitebuilder")},
        {{"add", "--components", "a"}, none, false, "", fails("err_opt_no_installed_prods")},
        {{"remove", "sitebuilder", "--components", "a", "b"},
         two,
         false,
         "mode=1 action=10 kind=4 releases=sitebuilder/current products=sitebuilder:listed -a,b "
         "command=remove selectors=sitebuilder product=sitebuilder strict prefix=install_",
         ""},
        {{"remove", "5.0", "--components", "a"},
         two,
         false,
         "",
         fails("err_opt_only_prod_id_selector", "remove")},
        // Words that name nothing, or more than one kind, or too many.
        {{"list", "nosuch"},
         none,
         false,
         "",
         failsJoined("err_opt_selector_no_match", "err_opt_selector_use_list", "nosuch")},
        {{"list", "beta"},
         none,
         false,
         "",
         failsJoined("err_opt_selector_ambigous", "err_opt_selector_use_list", "beta")},
        {{"list", "2.0"},
         none,
         false,
         "",
         failsJoined("err_opt_selector_ambigous", "err_opt_selector_use_list", "2.0")},
        {{"list", "vexon", "sitebuilder"},
         none,
         false,
         "",
         failsJoined("err_opt_selector_multiple_prod_ids", "err_opt_selector_only_one",
                     "vexon, sitebuilder")},
        {{"list", "SB_5_0", "VEXON_12_6_0"},
         none,
         false,
         "",
         failsJoined("err_opt_selector_multiple_rel_ids", "err_opt_selector_only_one",
                     "SB_5_0, VEXON_12_6_0")},
        {{"list", "5.0", "12.6.0"},
         none,
         false,
         "",
         failsJoined("err_opt_selector_multiple_versions", "err_opt_selector_only_one",
                     "5.0, 12.6.0")},
        {{"list", "SB_5_0", "12.6.0"},
         none,
         false,
         "",
         failsJoined("err_opt_selector_rel_id_and_version", "err_opt_selector_only_one", "SB_5_0",
                     "12.6.0")},
        // Tiers from the rc file are no tiers chosen on the command line.
        {{"update"},
         vexon,
         true,
         "mode=1 action=10 kind=2 releases=vexon/current products=vexon:upgrade " + rc +
             "command=update product=vexon strict",
         ""},
        {{"add", "--components", "a"},
         vexon,
         true,
         "mode=1 action=10 kind=4 releases=vexon/current products=vexon:listed +a " + rc +
             "command=add product=vexon strict prefix=install_",
         ""},
        {{"upgrade"},
         vexon,
         true,
         "mode=1 action=4 kind=3 releases=vexon/current " + rc + "command=upgrade strict",
         ""},
        {{"list"}, none, true, "mode=1 action=5 " + rc + "command=list strict", ""},
    };
    for (const Case& c : cases) {
        // Takes no argument, so it acts on state outside the row's own options; it runs before
        // each row so that no row depends on the ones before it.
        resetRunSwitches();
        std::string digest;
        const std::string message = run(c, &digest);
        std::string shown;
        // Brackets keep the word boundaries visible in a failure: "upgrade --dry-run" is shown as
        // [upgrade][--dry-run], and a single word containing spaces stays in one pair.
        for (const std::string& word : c.words) shown += "[" + word + "]";
        // Here digest:: names the namespace despite the local string of the same name, because a
        // lookup before "::" passes over variables.
        shown += " installed:" + digest::list(c.installed) + (c.rcTiers ? " rc tiers" : "");
        // Compared for successful rows too: their expected error is empty, so an unexpected
        // failure prints its message here. The check does not stop the loop, and one run reports
        // all failing rows.
        EXPECT_EQ(c.error, message) << shown;
        if (c.error.empty()) {
            EXPECT_EQ(c.digest, digest) << shown;
        }
    }
    // Leaves the switches reset for whichever test runs next in this process.
    resetRunSwitches();
}

// Calls resolveVersion() directly, with the selectors filled in by hand and no product installed,
// so neither parsing nor the installed products play a part. Product "sitebuilder" and version
// "5.0" match the catalogue's SB_5_0 row, and that id must end up in the options themselves,
// unlike with interpret(), which leaves them as they were.
TEST(Selectors, AVersionBecomesItsReleaseId) {
    Options o;
    o.given.productSelector = "sitebuilder";
    o.given.versionSelector = "5.0";
    Selectors::resolveVersion(o, FakeCatalog({}));
    EXPECT_EQ("SB_5_0", o.given.releaseIdSelector);
}

}  // namespace
}  // namespace selectors_test
