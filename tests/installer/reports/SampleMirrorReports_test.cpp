// Every reporter over the sample mirror's loaded state, in text and XML,
// compared with stored outputs; every XML document is checked by xmllint.
#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/base/Messages.h"
#include "common/repository/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/loader/BuildLoader.h"
#include "installer/loader/ProductInf3FileGuard.h"
#include "installer/plan/ComponentStatusChecker.h"
#include "installer/reports/ComponentsReporter.h"
#include "installer/reports/InstallationTypesReporter.h"
#include "installer/reports/OSListReporter.h"
#include "installer/reports/PackagesReporter.h"
#include "installer/reports/ProductsReporter.h"
#include "installer/reports/ReleasesReporter.h"
#include "installer/reports/ReportSettings.h"
#include "installer/reports/SourcesReporter.h"
#include "installer/reports/ToInstallComponentsReporter.h"
#include "installer/reports/ToInstallReleasesReporter.h"
#include "installer/repos/SourceManager.h"
#include "installer/settings/ParamManager.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/installer/loader/LoadedMirror.h"
#include "tests/installer/loader/LoaderRun.h"
#include "tests/installer/reports/ReportTestSupport.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/ThrownError.h"

namespace {

const std::string kMirror = SAMPLE_MIRROR_DIR;
const Opsys kDebian("Linux", "Debian", "12", "x86_64", "");

/// Every setting of the manager, by id.
class CollectSettings : public ParamManager::Visitor {
  public:
    // The map keeps the pointers and not copies of the values, so a value set through it reaches
    // the manager that was visited. A repeated id would replace the earlier entry.
    void visit(const ParamPtr& param) override { byId[param->getId()] = param; }
    std::map<std::string, ParamPtr> byId;
};

class SampleMirrorReports : public ::testing::Test, protected PrivateRunTest {
  protected:
    // Runs ahead of each test body, so the check comes before a mirror is loaded.
    void SetUp() override { REQUIRE_PRIVATE_IPC(); }

    /// The settings of the listings: a plain listing until a test changes them.
    ReportSettings listing;

    /// The text and XML forms of a reporter, one after the other, the
    /// mirror's path replaced; each XML document must be well-formed.
    static std::string both(const Reporter& reporter) {
        const Printed text = print_report(reporter, false);
        const Printed xml = print_report(reporter, true);
        // The check takes the document as printed. Once the path has been replaced, the bare
        // mirror marker would read as an unclosed tag and xmllint would refuse it.
        EXPECT_EQ("", xml_problems(xml.out)) << xml.out;
        std::string shown = "--- text\n" + text.out + "--- xml\n" + xml.out;
        boost::replace_all(shown, "file://" + kMirror + "/", "<mirror>");
        boost::replace_all(shown, kMirror + "/", "<mirror>");
        return shown;
    }
    // For reports compared in text form alone. The mirror's path is not replaced here, so such a
    // report must not print it if the stored output is to hold on another machine.
    static std::string textOnly(const Reporter& reporter) {
        return "--- text\n" + print_report(reporter, false).out;
    }
};

TEST_F(SampleMirrorReports, CatalogueOfACleanSystem) {
    // The empty list means that no package is installed, so this is the state of a first
    // installation.
    LoadedMirror mirror(kMirror, {});
    // The sections are joined into one string and compared once at the end, so their order and
    // headings have to match the stored file. A change in one reporter shows up as a difference
    // within its own section.
    std::string report;
    report += "=== products\n" + both(ProductsReporter(&mirror.catalogue, listing));
    report += "=== releases\n" + both(ReleasesReporter(&mirror.catalogue, 0, listing));
    // Same reporter and same catalogue as the section before; the second argument alone turns the
    // list of releases into the list of updates.
    report += "=== updates\n" + both(ReleasesReporter(&mirror.catalogue, 1, listing));
    report += "=== operating systems\n" + textOnly(OSListReporter(&mirror.catalogue));
    report += "=== installation types\n" +
              both(InstallationTypesReporter(&mirror.run.components.getInstTypes()));
    report += "=== sources\n" + both(SourcesReporter(&mirror.run.sources));
    report +=
        "=== components\n" + both(ComponentsReporter(&mirror.catalogue, &mirror.run.components,
                                                     &mirror.run.params, listing));
    // Both text and XML are in this one file, so a change to either form of a reporter means
    // updating it.
    EXPECT_EQ(expected_report("sample-clean.txt"), report);
}

TEST_F(SampleMirrorReports, ComponentsAndPackagesOfAnUpgrade) {
    // The pairs are the installed packages with their versions; they make this run an upgrade and
    // not a first installation.
    LoadedMirror mirror(
        kMirror,
        {{"vx-base", "17.5.0-1"}, {"vx-web-apache", "18.0.1-1"}, {"vx-legacy-mail", "1.0-1"}});
    // The requests are set before the first report, since the component listings and the problem
    // report below are taken from this state. Two components are to be installed and two removed.
    mirror.component("base")->setRequest(REQ_INSTALL);
    mirror.component("webmail")->setRequest(REQ_INSTALL);
    mirror.component("apache")->setRequest(REQ_REMOVE);
    mirror.component("postfix")->setRequest(REQ_REMOVE);
    std::string report;
    report += "=== releases\n" + both(ReleasesReporter(&mirror.catalogue, 0, listing));
    report += "=== updates\n" + both(ReleasesReporter(&mirror.catalogue, 1, listing));
    report +=
        "=== components\n" + both(ComponentsReporter(&mirror.catalogue, &mirror.run.components,
                                                     &mirror.run.params, listing));
    // The reports above are already strings, so this affects only the listing that follows. The
    // fixture is built anew for each test, so the setting needs no resetting.
    listing.upgradable_only = true;
    report += "=== upgradable components\n" +
              both(ComponentsReporter(&mirror.catalogue, &mirror.run.components, &mirror.run.params,
                                      listing));

    // The run installs webmail, upgrades base and takes away the package
    // that a new one of the build obsoletes.
    std::vector<Package*> packages;
    // A component holds const packages, while the reporter takes a list of modifiable ones. Each
    // is therefore looked up in the repository by name, version and architecture.
    for (const char* name : {"webmail", "base"})
        for (const Package* package : mirror.component(name)->packages)
            packages.push_back(mirror.run.repository.findPackage(
                package->getName(), package->getVersion(), package->getArch()));
    // The list holds a bare pointer to this package, so the owner has to outlive both reporters
    // and their printing. It is not added to the repository and reaches the reporters through the
    // list alone.
    std::unique_ptr<Package> obsoleter = Package::create("vx-mail-transition", "1.0", "x.deb");
    // As a DUMMY it gets no line of its own; only the removal of vx-legacy-mail shows that it took
    // part.
    obsoleter->setType(Package::DUMMY);
    obsoleter->addObsolete("vx-legacy-mail");
    packages.push_back(obsoleter.get());
    // The form of this reporter is fixed by its third argument and not by the process-wide switch,
    // so the helper that prints both forms of one reporter cannot be used.
    const PackagesReporter text(packages, &mirror.run.repository, false);
    const PackagesReporter xml(packages, &mirror.run.repository, true);
    report += "=== packages\n--- text\n" + print_report(text, false).out;
    const std::string document = print_report(xml, false).out;
    EXPECT_EQ("", xml_problems(document));
    report += "--- xml\n" + document;
    report +=
        "=== problem report releases\n" + textOnly(ToInstallReleasesReporter(&mirror.catalogue));
    report += "=== problem report components\n" +
              textOnly(ToInstallComponentsReporter(&mirror.run.components));
    EXPECT_EQ(expected_report("sample-upgrade.txt"), report);
}

// Each component is listed under its own release alone, with whether the
// product needs it and what it conflicts with.
TEST_F(SampleMirrorReports, ComponentsUnderTheirOwnReleaseWithTheirRelations) {
    LoadedMirror mirror(kMirror, {});
    // Marks base alone as needed, which the check for a single required attribute relies on.
    mirror.component("base")->require();
    // The conflict is given as a plain id and is expected in the XML as a dependency of type
    // conflict.
    mirror.component("nginx")->conflicts.push_back("apache");
    // A second selected release that none of the mirror's components belongs to. If components
    // were listed under every release, they would turn up here as well.
    const BuildManager::release_ptr other = fixtures::release(fixtures::product("other"), "1.0");
    other->selected = true;
    mirror.catalogue.addRelease(other);
    const std::string xml =
        print_report(ComponentsReporter(&mirror.catalogue, &mirror.run.components,
                                        &mirror.run.params, listing),
                     true)
            .out;
    EXPECT_EQ("", xml_problems(xml)) << xml;
    EXPECT_NE(std::string::npos,
              xml.find("<component id=\"base\" classes=\"core,panel\" action=\"install\" "))
        << xml;
    EXPECT_NE(std::string::npos,
              xml.find("keyupdate=\"0\" required=\"true\"><description>Vexon base</description>"))
        << xml;
    // The first and the last match are the same, so the attribute occurs once. Two failed searches
    // would also be equal, but the check before this one has already found it.
    EXPECT_EQ(xml.find("required=\"true\""), xml.rfind("required=\"true\"")) << xml;
    // The dependency on base comes from the mirror's own data, and the conflict was added above.
    // The required entry is written first.
    EXPECT_NE(std::string::npos,
              xml.find("<description>nginx web server</description><dependencies><dependency "
                       "type=\"required\" id=\"base\" /><dependency type=\"conflict\" "
                       "id=\"apache\" /></dependencies>"))
        << xml;
    // The empty components element shows that nothing from the mirror's release was repeated under
    // the other one.
    EXPECT_NE(std::string::npos,
              xml.find("<release id=\"other-1.0\" version=\"1.0\"><description>other "
                       "1.0</description><components /></release>"))
        << xml;
}

TEST_F(SampleMirrorReports, ComponentsWithTheirSettings) {
    LoadedMirror mirror(kMirror, {});
    CollectSettings settings;
    mirror.run.params.accept(settings, ParamPtr(), ParamManager::ALL);
    // The stored report depends on both values, so the test stops if one is refused and does not
    // go on to a confusing difference.
    ASSERT_TRUE(settings.byId["admin_password"]->setValue("correct horse battery"));
    ASSERT_TRUE(settings.byId["use_ssl"]->setValue("false"));
    listing.show_settings = true;
    const ComponentsReporter reporter(&mirror.catalogue, &mirror.run.components, &mirror.run.params,
                                      listing);
    // One reporter is printed twice, here as text and further down as XML, so both forms show the
    // same settings.
    const std::string report = "=== components with settings\n" + textOnly(reporter);
    EXPECT_EQ(expected_report("sample-settings.txt"), report);
    // The stored file would reveal a leak too, but this check still holds if that file is ever
    // regenerated from wrong output. A part of the password is enough to find it.
    EXPECT_EQ(std::string::npos, report.find("correct horse")) << "a password shows as stars";

    // The XML listing carries each setting with its type and limits as well.
    const std::string document = print_report(reporter, true).out;
    EXPECT_EQ("", xml_problems(document));
    // Both limits and the default are expected as attributes of the option, in this order after
    // the type.
    EXPECT_NE(std::string::npos,
              document.find("<option id=\"panel_port\" type=\"integer\" min=\"1024\" "
                            "max=\"65535\" default=\"8443\">"))
        << document;
    EXPECT_EQ(std::string::npos, document.find("correct horse")) << "a password shows as stars";
}

TEST_F(SampleMirrorReports, WithoutAnySettingTheListingSaysSoOnceInTheLog) {
    TempDir scratch;
    // Nothing is loaded into this run, so it has neither components nor settings, and the
    // catalogue below stays empty too.
    LoaderRun empty(kDebian, scratch.path());
    BuildManager catalogue;
    listing.show_settings = true;
    const std::string text =
        print_report(ComponentsReporter(&catalogue, &empty.components, &empty.params, listing),
                     false)
            .out;
    // The notice belongs in the log; the report itself stays empty.
    EXPECT_EQ("", text);
    const std::string log = logText();
    const std::string line = Messages().get("comps_no_options");
    // This has to be fatal: with no match, the position plus one in the next check would wrap
    // round to zero.
    ASSERT_NE(std::string::npos, log.find(line)) << log;
    // The second search starts one character past the first hit, so it fails only when the line
    // was logged once.
    EXPECT_EQ(std::string::npos, log.find(line, log.find(line) + 1)) << "once: " << log;
}

TEST_F(SampleMirrorReports, NamesHoldingMarkupKeepEveryDocumentWellFormed) {
    LoadedMirror mirror(kMirror, {});
    // Mixes markup, both kinds of quote, two control characters and a byte that is not valid
    // UTF-8. Each of these would make the document malformed if it were copied as it is, at least
    // inside an attribute.
    const std::string hostile = "a<b>&c \"d\" 'e' \x01\x1b[1m \xff";
    // The names are changed in the loaded objects before any reporter prints. Releases that share
    // a product simply set its name again.
    for (const BuildManager::release_ptr& release : mirror.catalogue.getReleases(true)) {
        release->name = hostile;
        release->codename = hostile;
        release->product->name = hostile;
    }
    for (const DwComponent::ptr& component : mirror.tree) {
        component->description = hostile;
        // A conflict is written as an attribute, so the text is tried there as well as in the
        // description element.
        component->conflicts.push_back(hostile);
    }
    std::vector<std::unique_ptr<Reporter>> reporters;
    // Kept out of the list below because the loop expects the changed name in each document, and
    // the installation types take no name from the releases or components.
    const std::string before_names =
        print_report(InstallationTypesReporter(&mirror.run.components.getInstTypes()), true).out;
    EXPECT_EQ("", xml_problems(before_names));
    reporters.emplace_back(new ProductsReporter(&mirror.catalogue, listing));
    reporters.emplace_back(new ReleasesReporter(&mirror.catalogue, 0, listing));
    reporters.emplace_back(new ReleasesReporter(&mirror.catalogue, 1, listing));
    reporters.emplace_back(new ComponentsReporter(&mirror.catalogue, &mirror.run.components,
                                                  &mirror.run.params, listing));
    // The plain outcome document carries the same text as its error message, inside an attribute
    // of the root.
    reporters.emplace_back(new Reporter(1, hostile, "user"));
    for (const auto& reporter : reporters) {
        const std::string document = print_report(*reporter, true).out;
        EXPECT_EQ("", xml_problems(document)) << document;
        // A document that left the name out would be well-formed too, so the escaped start of the
        // name must be present. This part is escaped alike in attributes and in element text, so
        // one search serves all the reporters.
        EXPECT_NE(std::string::npos, document.find("a&lt;b&gt;&amp;c")) << document;
    }
}

}  // namespace
