// The catalogue reporters over small hand-made catalogues: the empty
// catalogue, products met twice, selections, the updates listing and the
// "upgrade" command without a release.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "common/base/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/catalogue/Release.h"
#include "installer/reports/InstallationTypesReporter.h"
#include "installer/reports/OSListReporter.h"
#include "installer/reports/ProductsReporter.h"
#include "installer/reports/ReleasesReporter.h"
#include "installer/reports/ReportSettings.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/installer/reports/ReportTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

// Prints reporters over a small catalogue and an empty one, as text and as XML, and compares the
// output or the error thrown. The fixture builds four releases of two products, and GoogleTest
// makes a new fixture for each test, so a test may change its releases freely. Most checks go
// through print_report, which returns what was written to the output and error streams; refusals
// are caught with thrownError and compared by message and codes.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

/// A rated release of product with the update mode given (0: not actual).
BuildManager::release_ptr rated(const boost::shared_ptr<Product>& product,
                                const std::string& version, int mode) {
    BuildManager::release_ptr made = fixtures::release(product, version);
    // The mode doubles as the switch for the state: 0 gives a release that is not actual, any
    // other value an actual one.
    made->release_state = mode ? Release::STATE_ACTUAL : Release::STATE_NOT_ACTUAL;
    made->update_mode = mode;
    // An up-to-date release is by definition installed at its own version; with the other modes
    // installed_version stays as the fixture made it.
    if (mode == Release::MODE_UP2DATE) made->installed_version = version;
    return made;
}

// Holds, in this order, alpha 1.0 (up to date), beta 2.0 (to install), alpha 1.1 (minor upgrade)
// and beta 2.1 (not actual). Tests pick releases by these positions, so adding or moving one
// changes what the indexes 0 to 2 mean. The products alternate so that a repeated product is not
// next to its first release.
class CatalogueReporters : public ::testing::Test {
  protected:
    CatalogueReporters() {
        // The angle brackets are there for the two formats: text prints them as they are, XML has
        // to escape them as &lt; and &gt;.
        const auto alpha = fixtures::product("alpha", "Alpha <Panel>");
        const auto beta = fixtures::product("beta", "Beta");
        catalogue.addRelease(rated(alpha, "1.0", Release::MODE_UP2DATE));
        catalogue.addRelease(rated(beta, "2.0", Release::MODE_INSTALL));
        catalogue.addRelease(rated(alpha, "1.1", Release::MODE_MINOR_UPGRADE));
        catalogue.addRelease(rated(beta, "2.1", 0));
    }
    BuildManager catalogue;
    // Has no releases until the test of the product no longer offered adds one and has it removed
    // again.
    BuildManager empty;
    ReportSettings plain;
};

TEST_F(CatalogueReporters, AProductIsListedOnceInTheOrderOfItsFirstRelease) {
    EXPECT_EQ(
        "--- prod_id  (description) ---                       \n"
        "alpha        (Alpha <Panel>)                         \n"
        "beta         (Beta)                                  \n",
        print_report(ProductsReporter(&catalogue, plain), false).out);
    EXPECT_EQ(kDeclaration +
                  "<deckwright status=\"ok\"><products><product id=\"alpha\" description=\"Alpha "
                  "&lt;Panel&gt;\" /><product id=\"beta\" description=\"Beta\" /></products>"
                  "</deckwright>\n",
              print_report(ProductsReporter(&catalogue, plain), true).out);
}

// The second argument of ReleasesReporter selects the listing: 0 lists all releases, 1 the
// updates. Having no updates is a normal answer, so that listing prints a plain message where the
// others print an error.
TEST_F(CatalogueReporters, AnEmptyCatalogueIsAnErrorExceptForTheUpdatesListing) {
    const std::string empty_list = Messages().get("releases_reporter_list_empty");
    const std::string no_updates = Messages().get("releases_reporter_no_updates");
    EXPECT_EQ("\nERROR: " + empty_list + "\n",
              print_report(ProductsReporter(&empty, plain), false).out);
    EXPECT_EQ("\nERROR: " + empty_list + "\n",
              print_report(ReleasesReporter(&empty, 0, plain), false).out);
    EXPECT_EQ("\n" + no_updates + "\n",
              print_report(ReleasesReporter(&empty, 1, plain), false).out);
    const Printed xml = print_report(ReleasesReporter(&empty, 1, plain), true);
    // The message travels in the error_message attribute although the status is ok, so a reader of
    // the XML must go by the status and not by the presence of that attribute.
    EXPECT_EQ(kDeclaration + "<deckwright status=\"ok\" error_message=\"" + no_updates + "\" />\n",
              xml.out);
    EXPECT_EQ("", xml.err);
}

// The program ends a listing as it ends any other failed run when the
// listing is an error, so the reporter says which it is, as its status does.
TEST_F(CatalogueReporters, AListingOfNothingReportsAnErrorAsItsStatusSays) {
    const struct {
        const char* name;
        // A factory instead of a finished reporter, so that each row's reporter is created in the
        // loop and owned there by the unique_ptr. The lambdas refer to the fixture's catalogues,
        // which outlive the rows.
        std::function<Reporter*()> make;
        bool error;
    } rows[] = {
        {"products of nothing", [&] { return new ProductsReporter(&empty, plain); }, true},
        {"releases of nothing", [&] { return new ReleasesReporter(&empty, 0, plain); }, true},
        {"updates of nothing", [&] { return new ReleasesReporter(&empty, 1, plain); }, false},
        {"products", [&] { return new ProductsReporter(&catalogue, plain); }, false},
        {"releases", [&] { return new ReleasesReporter(&catalogue, 0, plain); }, false},
        {"updates", [&] { return new ReleasesReporter(&catalogue, 1, plain); }, false},
        {"an error", [] { return new Reporter(Reporter::STATUS_ERROR, "failed", ""); }, true},
        {"busy", [] { return new Reporter(Reporter::STATUS_BUSY, "busy", ""); }, false},
    };
    for (const auto& row : rows) {
        const std::unique_ptr<Reporter> reporter(row.make());
        EXPECT_EQ(row.error, reporter->reportsError()) << row.name;
        for (bool xml : {false, true}) {
            const std::string out = print_report(*reporter, xml).out;
            // Each format marks an error in its own way; the mark must appear exactly when
            // reportsError() is true. Busy is the row that shows a status other than ok that still
            // does not count as an error.
            const bool said = out.find(xml ? "status=\"error\"" : "ERROR: ") != std::string::npos;
            EXPECT_EQ(row.error, said) << row.name << (xml ? " in XML\n" : "\n") << out;
        }
    }
}

// An installed product whose installed release the source does not offer
// (nor one that may update it) is not left out of the products listing
// without a word: a line after the table, an element after the products,
// also when nothing else is offered.
TEST_F(CatalogueReporters, AnInstalledProductThatTheSourceNoLongerOffersIsNamed) {
    const auto gamma = fixtures::product("gamma", "Gamma & Co");
    const std::string line =
        "Release 3.1.0 of the product 'gamma' is installed, but this installation source offers "
        "neither it nor a release that can update it.\n";
    const std::string element =
        "<installed_not_offered id=\"gamma\" description=\"Gamma &amp; Co\" "
        "version=\"3.1.0\" />";
    for (BuildManager* listed : {&catalogue, &empty}) {
        // Release 3.0 is not actual and its product is installed at 3.1.0, so the removal below
        // takes it out while the report must still name 3.1.0. In the full catalogue beta stays
        // listed through its actual release 2.0.
        BuildManager::release_ptr older = rated(gamma, "3.0", 0);
        older->installed_version = "3.1.0";
        listed->addRelease(older);
        listed->removeNotActualReleases();
    }
    EXPECT_EQ(
        "--- prod_id  (description) ---                       \n"
        "alpha        (Alpha <Panel>)                         \n"
        "beta         (Beta)                                  \n" +
            line,
        print_report(ProductsReporter(&catalogue, ReportSettings()), false).out);
    EXPECT_EQ(kDeclaration +
                  "<deckwright status=\"ok\"><products><product id=\"alpha\" description=\"Alpha "
                  "&lt;Panel&gt;\" /><product id=\"beta\" description=\"Beta\" />" +
                  element + "</products></deckwright>\n",
              print_report(ProductsReporter(&catalogue, ReportSettings()), true).out);

    const std::string empty_list = Messages().get("releases_reporter_list_empty");
    EXPECT_EQ("\nERROR: " + empty_list + "\n" + line,
              print_report(ProductsReporter(&empty, ReportSettings()), false).out);
    const Printed xml = print_report(ProductsReporter(&empty, ReportSettings()), true);
    // In the attribute the two messages are joined by a line break written as &#x0A;, because an
    // XML parser would turn a literal one into a blank.
    EXPECT_NE(std::string::npos, xml.out.find("<deckwright status=\"error\" error_message=\"" +
                                              empty_list + "&#x0A;Release 3.1.0 of the product"))
        << xml.out;
    EXPECT_NE(std::string::npos, xml.out.find("<products>" + element + "</products>")) << xml.out;
    // With XML output the same line also goes to the error stream, as plain text.
    EXPECT_NE(std::string::npos, xml.err.find(line)) << xml.err;
}

TEST_F(CatalogueReporters, UpdatesInXmlLeaveOutUpToDateReleasesButTheTextShowsThem) {
    // Position 2 is alpha 1.1. The flag is set on the release the catalogue itself holds, so all
    // the reports below see it.
    catalogue.getReleases(false)[2]->has_component_upgrades = true;
    const std::string text = print_report(ReleasesReporter(&catalogue, 1, plain), false).out;
    EXPECT_NE(std::string::npos, text.find("alpha-1.0")) << text;
    // In text the updates listing equals the full one, so alpha 1.0 shows in both; the filter and
    // the grade belong to the XML form.
    EXPECT_EQ(text, print_report(ReleasesReporter(&catalogue, 0, plain), false).out);
    const std::string all = print_report(ReleasesReporter(&catalogue, 0, plain), true).out;
    const std::string updates = print_report(ReleasesReporter(&catalogue, 1, plain), true).out;
    // Three of the four releases remain: alpha 1.0 is dropped as up to date, while beta 2.1 stays
    // with action none although it is not actual.
    EXPECT_EQ(kDeclaration +
                  "<deckwright status=\"ok\"><releases>"
                  "<release id=\"beta-2.0\" codename=\"\" action=\"install\"><description>Beta "
                  "2.0</description><version>2.0</version></release>"
                  "<release id=\"alpha-1.1\" codename=\"\" action=\"update\" "
                  "update_grade=\"major\"><description>Alpha &lt;Panel&gt; 1.1</description>"
                  "<version>1.1</version></release>"
                  "<release id=\"beta-2.1\" codename=\"\" action=\"none\"><description>Beta "
                  "2.1</description><version>2.1</version></release></releases></deckwright>\n",
              updates);
    EXPECT_NE(std::string::npos, all.find("<release id=\"alpha-1.0\" codename=\"\" "
                                          "action=\"up2date\">"))
        << all;
    EXPECT_EQ(std::string::npos, all.find("update_grade")) << "only the updates listing grades";
}

TEST_F(CatalogueReporters, SelectionsOfOneProductLeaveOutTheReleasesOfOthers) {
    ReportSettings beta_only;
    beta_only.selected_products = {"beta"};
    for (bool xml : {false, true}) {
        const std::string out = print_report(ReleasesReporter(&catalogue, 0, beta_only), xml).out;
        EXPECT_EQ(std::string::npos, out.find("alpha")) << out;
        // beta 2.1 is looked for because it is not actual: a selection by product must not drop it
        // for that.
        EXPECT_NE(std::string::npos, out.find("beta-2.1")) << out;
    }
}

TEST_F(CatalogueReporters, UpgradeWithoutAReleasePrintsTheTableFirstInTextOnly) {
    ReportSettings upgrade;
    upgrade.upgrade_command = true;
    const struct {
        std::function<Reporter*()> make;
        const char* detail;
    } cases[] = {
        {[&] { return new ProductsReporter(&catalogue, upgrade); }, "err_cmd_upgrade_no_product"},
        {[&] { return new ReleasesReporter(&catalogue, 0, upgrade); },
         "err_cmd_upgrade_no_release"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Reporter> reporter(c.make());
        const std::string lines =
            Messages().get("err_cmd_upgrade_no_smth") + "\n" + Messages().get(c.detail) + "\n";
        for (bool xml : {false, true}) {
            ScopedXmlOutput mode(xml);
            // Declared outside the lambda so that whatever was printed before the throw can still
            // be examined afterwards.
            std::ostringstream out;
            // The error comes out of the printing itself, so the reporter is streamed directly
            // here; its message is the same in both formats, and only the table before it differs.
            const error e = thrownError([&] { out << *reporter; });
            EXPECT_EQ(lines, e.message());
            expectCodes(e, error::USER, 1, 1, 2, c.detail);
            if (xml)
                EXPECT_EQ("", out.str()) << "nothing is printed before the error in XML";
            else
                EXPECT_NE(std::string::npos, out.str().find("alpha ")) << out.str();
        }
    }
}

TEST_F(CatalogueReporters, InstallationTypesOfNoProductAndOperatingSystemsInXmlAreRefused) {
    const InstTypes none;
    // The reporter is both built and printed inside the lambda, so the error is caught whichever
    // of the two steps throws it.
    const error types = thrownError([&] { print_report(InstallationTypesReporter(&none), false); });
    EXPECT_EQ("Installation types may be shown only for not yet installed products.\n\n",
              types.message());
    expectCodes(types, error::USER, 1, 1, 1);
    // The refusal concerns the XML form; the next test prints the same reporter as text.
    const error os = thrownError([&] { print_report(OSListReporter(&catalogue), true); });
    EXPECT_EQ(Messages().get("err_src_xmlblist") + "\n", os.message());
    expectCodes(os, error::USER, 1, 1, 2);
}

TEST_F(CatalogueReporters, OperatingSystemsOfTheSelectedReleasesOnly) {
    const BuildManager::releases_t releases = catalogue.getReleases(false);
    fixtures::addBuild(releases[0], "12");
    // The folders in front of the file name must not show: sub/dir/old.build.inf3 is listed as
    // old.build.inf3.
    fixtures::addBuild(releases[0], "11", "i386", "", "", "sub/dir/old.build.inf3");
    fixtures::addBuild(releases[1], "10");
    // Selecting the first release leaves out the Debian 10 build, which belongs to the second. The
    // mark is seen by the reporter because the list shares its releases with the catalogue.
    releases[0]->selected = true;
    EXPECT_EQ("     Debian12: debian-12-x86_64.build.inf3\n     Debian11: old.build.inf3\n",
              print_report(OSListReporter(&catalogue), false).out);
}

TEST_F(CatalogueReporters, ANullCatalogueIsAnInternalError) {
    const error e =
        thrownError([] { print_report(ProductsReporter(nullptr, ReportSettings()), false); });
    EXPECT_EQ(error::INTERNAL, e.e_class);
    // Looks for a part of the message, so the text around it may change without breaking the test.
    EXPECT_NE(std::string::npos, e.message().find("Try of use NULL pointer")) << e.message();
}

}  // namespace
