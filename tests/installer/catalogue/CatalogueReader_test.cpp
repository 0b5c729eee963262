// The catalogue file reader: products.inf3 and the product and add-on files
// it names, read from a folder through the file fetcher.
#include "installer/catalogue/CatalogueReader.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <map>
#include <string>

#include "common/base/BuildInfo.h"
#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/downloads/SelfUpgrade.h"
#include "tests/installer/catalogue/CatalogueDump.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

typedef std::map<std::string, std::string> Files;

// A complete build on a single line, so that it does not shift the rows counted in the error
// cases. Its config has no folder; the reader puts the folder of the product or add-on file in
// front of it.
const char* const kBuild =
    R"(<build os_name="Linux" os_vendor="Debian" os_version="12" os_arch="x86_64" config="deb12.build.inf3"/>)";

// The three opening tags take a row each, so the first entry stands on row 4. Error cases that
// expect "row 4" in products.inf3 depend on this layout.
std::string vendors(const std::string& entries) {
    return "<vendors>\n <vendor>\n  <products>\n" + entries +
           "  </products>\n </vendor>\n</vendors>\n";
}

// The indent of three blanks puts the element at column 4, which the error cases expect together
// with row 4. The name is made from the id, so a dump shows whether it came from this entry.
std::string productEntry(const std::string& id, const std::string& reference,
                         const std::string& extra = "") {
    return "   <product id=\"" + id + "\" name=\"Name of " + id + "\" reference=\"" + reference +
           "\"" + extra + "/>\n";
}

// The file's own id is always p, while the entries that refer to it use ids such as vexon; the
// dumps thereby show that the entry's id is the one kept. With an empty head the first release
// starts on row 3. The head goes between the key packages and the releases.
std::string productFile(const std::string& releases, const std::string& head = "") {
    return "<product id=\"p\">\n <keypackages><keypackage>core</keypackage></keypackages>\n" +
           head + releases + "</product>\n";
}

// Id and name follow from the version: 18.0 gives r18.0 and "R 18.0". The start tag stands at
// column 2 and the body on the next row at column 3, so in productFile() a build is at row 4,
// column 3. Text in extra lands inside the start tag and must begin with a blank.
std::string release(const std::string& version, const std::string& body = kBuild,
                    const std::string& extra = "") {
    return " <release id=\"r" + version + "\" name=\"R " + version + "\" version=\"" + version +
           "\" upgrade_allowed_from=\"1.0\"" + extra + ">\n  " + body + "\n </release>\n";
}

// The counterpart of release() for add-on files. The compatible range is fixed to vexon 1.0 to
// 2.0, since the reader refuses an add-on without one; an empty body gives an add-on without
// builds.
std::string addonRelease(const std::string& id, const std::string& version,
                         const std::string& body = kBuild) {
    return " <release id=\"" + id + "\" name=\"Add-on " + id + "\" version=\"" + version +
           "\">\n  <compatibility_info><compatible product_id=\"vexon\" from_version=\"1.0\" "
           "to_version=\"2.0\"/></compatibility_info>\n  " +
           body + "\n </release>\n";
}

/// A build file of product `product` with the root element `root`.
std::string buildFile(const std::string& root, const std::string& product) {
    // Such a file describes its product and release itself, so it can serve as a whole catalogue.
    // It names neither a product name nor a config: the dumps expect the name Vexon for the id
    // vexon, and the catalogue's own file name as config.
    return "<" + root +
           " os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" os_arch=\"x86_64\" "
           "os_release_name=\"bookworm\" environment=\"\" build_dir=\"debian/12\">\n"
           " <product id=\"" +
           product +
           "\">\n"
           "  <keypackages><keypackage>vx-base</keypackage><upgrade_code>U1</upgrade_code>"
           "</keypackages>\n"
           "  <release id=\"vexon-1.2\" name=\"Vexon 1.2\" codename=\"Otter\" version=\"1.2\" "
           "upgrade_allowed_from=\"1.0\"/>\n"
           " </product>\n"
           " <component name=\"base\" description=\"Base\">\n"
           "  <package name=\"vx-base\" version=\"1.0\" release=\"1\" arch=\"all\" "
           "file=\"vx-base_1.0-1_all.deb\" md5=\"\" buildtime=\"0\" size=\"0\"/>\n"
           " </component>\n</" +
           root + ">\n";
}

/// A folder holding files, read as the catalogue source.
class CatalogueSource {
  public:
    explicit CatalogueSource(const Files& files) : log_(logDir_.path() + "/log") {
        // Logs down to debug level, so that the messages the tests look for in log() are not held
        // back by a stricter setting.
        Log::file_level = Log::DEBUG;
        for (const auto& file : files) {
            const std::string path = source_.path() + "/" + file.first;
            // File names may hold folders, such as dir/prod.inf3, and writing the file needs its
            // folder to exist.
            boost::filesystem::create_directories(boost::filesystem::path(path).parent_path());
            writeFile(path, file.second);
        }
    }
    // The closing slash makes the location a folder and not a catalogue file within it.
    std::string folder() const { return source_.path() + "/"; }
    std::string log() const { return log_.text(); }
    // Reads into a new, empty catalogue on each call, so nothing is carried over from an earlier
    // one. With an empty name the reader looks for products.inf3 and then versions.inf3; a given
    // name is the single candidate.
    std::string dump(const std::string& name = "") {
        FileFetcher fetcher(folder(), target_.path(), DownloadSettings());
        BuildManager catalogue;
        CatalogueReader(fetcher, CatalogueSettings(), catalogue).read(name);
        return dumpCatalogue(catalogue);
    }
    // Runs the same reading as dump() and hands back the error it ends with, for tests that look
    // at codes and message.
    error failure(const std::string& name = "") {
        return thrownError([&] { dump(name); });
    }

  private:
    // The downloads go to a folder of their own, so the files fetched do not mix with the source
    // files.
    TempDir source_;
    TempDir target_;
    // Must stay declared before log_: members are built in the order of declaration, and log_
    // needs this folder's path in the constructor.
    TempDir logDir_;
    TestLog log_;
};

// ------------------------------------------------------------ what is read

struct ReadCase {
    const char* what;
    // The complete source folder of the case. A file that is referenced but not listed here is a
    // missing file to the reader.
    Files files;
    const char* name;  // the catalogue file name given to the reader
    // The whole expected dump. It is compared as one string, so an extra, missing or reordered
    // record fails the case.
    std::string dump;
};

// In the text shared by most cases, id and name come from the catalogue's entry and the key
// package from the product file. The release gives neither nokeyupdate_from nor tags, so 0.1.2 and
// stable are what the reader fills in. An attribute written as tags="" is different: it leaves the
// release without tags.
TEST(CatalogueReader, RecordsAsRead) {
    // The product and release that most cases read.
    const std::string vexon18 =
        "product vexon 'Name of vexon' keypackages=core\n"
        "release r18.0 'R 18.0' of vexon version=18.0 upgrade_allowed_from=1.0 "
        "nokeyupdate_from=0.1.2 tags=stable\n";
    // Config paths are joined with the folder of the referring file: dir/prod.inf3 and
    // deb12.build.inf3 give dir/deb12.build.inf3. Deprecated counts for "true" but not for "TRUE".
    // The ignored entry names a file that does not exist, so trying to read it would show. Add-ons
    // are sorted by version: only-1.5 is read after first-2.0 but listed before it, while
    // second-2.0 stays behind first-2.0. A product whose releases were all dropped has no line,
    // because the dump reaches products through releases.
    const ReadCase cases[] = {
        {"a product file referenced in a folder: config and base folder joined",
         {{"products.inf3", vendors(productEntry("vexon", "dir/prod.inf3"))},
          {"dir/prod.inf3", productFile(release("18.0"))}},
         "",
         vexon18 + "  build for Linux Debian 12 x86_64 (dir/deb12.build.inf3) base_dir=dir\n"},
        {"a product file beside the catalogue: config as written, no base folder",
         {{"products.inf3", vendors(productEntry("vexon", "prod.inf3"))},
          {"prod.inf3", productFile(release("18.0"))}},
         "",
         vexon18 + "  build for Linux Debian 12 x86_64 (deb12.build.inf3)\n"},
        {"versions.inf3 when products.inf3 is missing",
         {{"versions.inf3", vendors(productEntry("vexon", "prod.inf3"))},
          {"prod.inf3", productFile(release("18.0"))}},
         "",
         vexon18 + "  build for Linux Debian 12 x86_64 (deb12.build.inf3)\n"},
        {"products.inf3 wins over versions.inf3",
         {{"products.inf3", vendors(productEntry("vexon", "prod.inf3"))},
          {"versions.inf3", vendors(productEntry("other", "prod.inf3"))},
          {"prod.inf3", productFile(release("18.0"))}},
         "",
         vexon18 + "  build for Linux Debian 12 x86_64 (deb12.build.inf3)\n"},
        {"a named catalogue with root product; release_1 read like release",
         {{"my.inf3",
           "<product id=\"pf\" name=\"Page Foundry\" hidden_to_install=\"yes\">\n"
           " <keypackages><keypackage>a</keypackage><keypackage>b</keypackage>"
           "<upgrade_code>U1</upgrade_code></keypackages>\n"
           " <keypackages><keypackage>c</keypackage><product_code>P1</product_code></keypackages>\n"
           " <active_icon src=\"on.png\"/><product_site src=\"https://example.test/\"/>\n" +
               std::string(
                   " <release_1 id=\"one\" name=\"One\" codename=\"ant\" version=\"2:3.4-5\" "
                   "upgrade_allowed_from=\"3.0\" nokeyupdate_from=\"3.1\" tags=\"Beta, stable\" "
                   "promoted_tags=\"\" hide_tags=\"cli,web\" details_url=\"https://d.test/\" "
                   "whp_api_version=\"7\" dispatcher_api_version=\"8\">\n"
                   "  <caution>Mind the gap</caution>\n  ") +
               kBuild + "\n </release_1>\n</product>\n"}},
         "my.inf3",
         "product pf 'Page Foundry' hidden_to_install keypackages=a,b|c upgrade_code=U1 "
         "product_code=P1 active_icon=on.png product_site=https://example.test/\n"
         "release one 'One' of pf version=2:3.4-5 upgrade_allowed_from=3.0 nokeyupdate_from=3.1 "
         "codename=ant tags=beta,stable promoted= hide_mask=3 details_url=https://d.test/ "
         "whp_api=7 dispatcher_api=8 caution='Mind the gap'\n"
         "  build for Linux Debian 12 x86_64 (deb12.build.inf3)\n"},
        {"a release without builds is dropped; the product file still loads",
         {{"products.inf3",
           vendors(productEntry("vexon", "prod.inf3") + productEntry("other", "other.inf3"))},
          {"prod.inf3", productFile(release("18.0", "<caution>none</caution>"))},
          {"other.inf3", productFile(release("2.0"))}},
         "",
         "product other 'Name of other' keypackages=core\n"
         "release r2.0 'R 2.0' of other version=2.0 upgrade_allowed_from=1.0 "
         "nokeyupdate_from=0.1.2 tags=stable\n"
         "  build for Linux Debian 12 x86_64 (deb12.build.inf3)\n"},
        {"entries: incompatible products, hidden, deprecated builds, best-with, unknown kinds",
         {{"products.inf3",
           vendors(
               "   <product id=\"vexon\" name=\"V\" reference=\"p.inf3\" hidden_to_install=\"on\">"
               "<incompatible_with prod_id=\"x\"/><incompatible_with prod_id=\"y\"/></product>\n"
               "   <catalogue id=\"ignored\" reference=\"missing.inf3\"/>\n")},
          {"p.inf3", productFile(release(
                         "18.0",
                         "<build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"11\" "
                         "os_arch=\"x86_64\" environment=\"vb\" config=\"a\" deprecated=\"true\"/>"
                         "<build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" "
                         "os_arch=\"x86_64\" config=\"b\" deprecated=\"TRUE\"/>"
                         "<compatibility_info><best_with product_id=\"pf\">"
                         "<version>2.0</version><version>1.0</version></best_with>"
                         "</compatibility_info>",
                         " tags=\"\""))}},
         "",
         "product vexon 'V' hidden_to_install keypackages=core incompatible_with=x,y\n"
         "release r18.0 'R 18.0' of vexon version=18.0 upgrade_allowed_from=1.0 "
         "nokeyupdate_from=0.1.2 tags=\n"
         "  best_with pf 2.0\n  best_with pf 1.0\n"
         "  build for Linux Debian 11 x86_64 under vb (a) deprecated\n"
         "  build for Linux Debian 12 x86_64 (b)\n"},
        {"add-ons ordered by version, equal versions in reading order; lazy add-ons",
         {{"products.inf3", vendors("   <addon id=\"a\" reference=\"add/a.inf3\"/>\n"
                                    "   <lazy_addon id=\"b\" reference=\"b.inf3\"/>\n")},
          {"add/a.inf3", "<addon>\n" + addonRelease("first-2.0", "2.0") +
                             addonRelease("only-1.5", "1.5", "") + "</addon>\n"},
          {"b.inf3", "<addon>\n" + addonRelease("second-2.0", "2.0") + "</addon>\n"}},
         "",
         "addon only-1.5 'Add-on only-1.5' version=1.5\n"
         "  compatible vexon 1.0 2.0\n"
         "addon first-2.0 'Add-on first-2.0' version=2.0\n"
         "  compatible vexon 1.0 2.0\n"
         "  build for Linux Debian 12 x86_64 (add/deb12.build.inf3) base_dir=add no-release\n"
         "addon second-2.0 'Add-on second-2.0' version=2.0 lazy\n"
         "  compatible vexon 1.0 2.0\n"
         "  build for Linux Debian 12 x86_64 (deb12.build.inf3) no-release\n"},
        {"a build file given as the catalogue",
         {{"vexon-12.build.inf3", buildFile("build", "vexon")}},
         "vexon-12.build.inf3",
         "product vexon 'Vexon' keypackages=vx-base upgrade_code=U1\n"
         "release vexon-1.2 'Vexon 1.2' of vexon version=1.2 upgrade_allowed_from=1.0 "
         "nokeyupdate_from=0.0 codename=Otter tags=stable\n"
         "  build for Linux Debian 12 x86_64 (vexon-12.build.inf3) os_release_name=bookworm\n"},
        {"a build file with root build_1, of another product",
         {{"b.build.inf3", buildFile("build_1", "keyway")}},
         "b.build.inf3",
         "product keyway 'Keyway' keypackages=vx-base upgrade_code=U1\n"
         "release vexon-1.2 'Vexon 1.2' of keyway version=1.2 upgrade_allowed_from=1.0 "
         "nokeyupdate_from=0.0 codename=Otter tags=stable\n"
         "  build for Linux Debian 12 x86_64 (b.build.inf3) os_release_name=bookworm\n"},
    };
    for (const ReadCase& c : cases) {
        // Each case gets fresh temporary folders, so a products.inf3 of one case cannot be found
        // by the next, which may count on its absence.
        CatalogueSource source(c.files);
        EXPECT_EQ(c.dump, source.dump(c.name)) << c.what;
    }
}

TEST(CatalogueReader, ReleaseWithoutBuildsAndAddonWithoutBuildsAreLogged) {
    // Empty bodies leave both the release and the add-on without builds. Their fates differ: the
    // reader drops such a release but keeps such an add-on, as the dumps above show, and it logs
    // both.
    CatalogueSource source(
        {{"products.inf3",
          vendors(productEntry("vexon", "p.inf3") + "   <addon id=\"a\" reference=\"a.inf3\"/>\n")},
         {"p.inf3", productFile(release("18.0", ""))},
         {"a.inf3", "<addon>" + addonRelease("lonely", "1.0", "") + "</addon>"}});
    // The text is not needed; the call is made for what it writes to the log.
    source.dump();
    EXPECT_NE(std::string::npos, source.log().find("In release r18.0 no builds")) << source.log();
    EXPECT_NE(std::string::npos, source.log().find("In Addon lonely no builds")) << source.log();
}

// ------------------------------------------------------------ errors

struct ErrorCase {
    const char* what;
    Files files;
    // The error's complete list of codes, compared as a whole, so both their number and their
    // order matter.
    std::vector<int> codes;
    std::vector<std::string> texts;  // each must be in the message
};

/// The text of a message key up to its first "%s".
std::string keyText(const char* key) {
    // Takes the text from the message table, so the cases do not repeat its wording. "File %s is
    // bad" would give "File "; a text without "%s" is returned whole, because substr() then runs
    // to the end.
    const std::string text = Messages().get(key);
    return text.substr(0, text.find("%s"));
}

TEST(CatalogueReader, ErrorTable) {
    // A correct catalogue with one entry. Cases built on it can fail only from the product file
    // on.
    const std::string vendorsOfP = vendors(productEntry("vexon", "p.inf3"));
    // Pairs the correct catalogue with the product file under test. The lambda refers to
    // vendorsOfP and is used within this test alone.
    const auto withProduct = [&](const std::string& product) {
        return Files{{"products.inf3", vendorsOfP}, {"p.inf3", product}};
    };
    // A valid start tag without its end tag, which the cases add themselves. It is complete so
    // that the missing key packages are the one thing the reader can object to.
    const std::string rel =
        "<release id=\"r\" name=\"n\" version=\"1.0\" upgrade_allowed_from=\"1.0\">";
    // Where productFile() puts the first release: the root on row 1, the key packages on row 2,
    // then the release after one blank.
    const std::string releaseRow = " (row 3, col 2)";
    // Positions follow from the helpers. A build passed to release() is at row 4, column 3. In the
    // best_with case the build takes row 4, compatibility_info row 5, and best_with row 6 after
    // three blanks, so column 4. Errors in a product or add-on file must name that file and not
    // the catalogue. The reference with a line feed is expected as "p?.inf3", so the message stays
    // on one line there.
    const ErrorCase cases[] = {
        {"no catalogue at all",
         {},
         {1, 1, 0, 2},  // nothing was changed yet: no word on the system's state
         {Messages().get("err_read_prodsinfo"),
          "Can't process products.inf3: ", "Can't process versions.inf3: "}},
        {"unknown root",
         {{"products.inf3", "<catalogue/>"}},
         {1, 1, 1, 3},
         {"Unsupported config file ", "products.inf3: root element 'catalogue'"}},
        {"catalogue not well-formed",
         {{"products.inf3", "<vendors>\n<vendor>\n</vendors>"}},
         {1, 1, 1, 2},
         {"Can't parse ", "products.inf3: "}},
        {"vendor without products",
         {{"products.inf3", "<vendors>\n <vendor/>\n</vendors>"}},
         {1, 1, 1, 2},
         {"products.inf3: There is no child element 'products' in tag 'vendor' (row:2 col:2)"}},
        {"incompatible_with without prod_id",
         {{"products.inf3",
           vendors("<product id=\"v\" reference=\"p.inf3\"><incompatible_with/></product>")}},
         {1, 1, 1, 2},
         {"products.inf3: There is no attribute 'prod_id' in element incompatible_with (row:4"}},
        {"a product entry naming an add-on file",
         withProduct("<addon>\n</addon>"),
         {1, 1, 1, 3},
         {keyText("err_inf3_nonprod"), "/p.inf3 (row 1, col 1)"}},
        {"product file not well-formed",
         withProduct("<product id=\"p\">\n<keypackages>\n</product>"),
         {1, 1, 1, 3},
         {"/p.inf3:\n", "(row 3, col"}},
        {"product file without root",
         withProduct("<?xml version=\"1.0\"?>\n"),
         {1, 1, 1, 3},
         {"/p.inf3"}},
        {"product file without id",
         withProduct("<product>\n</product>"),
         {1, 1, 1, 3},
         {keyText("err_inf3_noid"), "/p.inf3 (row 1, col 1)"}},
        {"product file without key packages",
         withProduct("<product id=\"p\">\n" + rel + kBuild + "</release></product>"),
         {1, 1, 1, 3},
         {keyText("err_prod_keypkg"), "/p.inf3 (row 1, col 1)"}},
        {"first key package group empty",
         withProduct("<product id=\"p\"><keypackages/><keypackages><keypackage>a</keypackage>"
                     "</keypackages>" +
                     rel + kBuild + "</release></product>"),
         {1, 1, 1, 3},
         {keyText("err_prod_keypkg"), "/p.inf3 (row 1, col 1)"}},
        {"product file without releases",
         withProduct(productFile("")),
         {1, 1, 1, 3},
         {keyText("err_inf3_norel"), "/p.inf3 (row 1, col 1)"}},
        {"key package without text: the product file is named, not the catalogue",
         withProduct("<product id=\"p\">\n<keypackages><keypackage/></keypackages></product>"),
         {1, 1, 1, 2},
         {"/p.inf3: Text node not found in element 'keypackage' (row:2 col:14)"}},
        {"release without id",
         withProduct(
             productFile(" <release name=\"n\" version=\"1\" upgrade_allowed_from=\"1\"/>\n")),
         {1, 1, 1, 3},
         {"/p.inf3, at " + releaseRow}},
        {"release without name",
         withProduct(
             productFile(" <release id=\"i\" version=\"1\" upgrade_allowed_from=\"1\"/>\n")),
         {1, 1, 1, 3},
         {"The 'name' release", releaseRow}},
        {"release without version",
         withProduct(productFile(" <release id=\"i\" name=\"n\" upgrade_allowed_from=\"1\"/>\n")),
         {1, 1, 1, 3},
         {"The 'version' release", releaseRow}},
        {"release without upgrade_allowed_from",
         withProduct(productFile(" <release id=\"i\" name=\"n\" version=\"1\"/>\n")),
         {1, 1, 1, 3},
         {"The 'upgrade_allowed_from' release", releaseRow}},
        {"release with an empty version",
         withProduct(productFile(
             " <release id=\"i\" name=\"n\" version=\"\" upgrade_allowed_from=\"1\"/>\n")),
         {1, 1, 1, 3},
         {"Can't read ", "/p.inf3" + releaseRow}},
        {"release with an empty nokeyupdate_from",
         withProduct(productFile(release("1.0", kBuild, " nokeyupdate_from=\"\""))),
         {1, 1, 1, 3},
         {"Can't read ", "/p.inf3" + releaseRow}},
        {"build without os_vendor",
         withProduct(productFile(
             release("1.0", "<build os_name=\"L\" os_version=\"1\" os_arch=\"a\" config=\"c\"/>"))),
         {1, 1, 1, 3},
         {"The 'os_vendor' build attribute", "/p.inf3: row 4, col 3)"}},
        {"build without config",
         withProduct(productFile(release(
             "1.0", "<build os_name=\"L\" os_vendor=\"V\" os_version=\"1\" os_arch=\"a\"/>"))),
         {1, 1, 1, 3},
         {"The 'config' build attribute", "/p.inf3: row 4, col 3)"}},
        {"absolute config",
         withProduct(productFile(release("1.0",
                                         "<build os_name=\"L\" os_vendor=\"V\" os_version=\"1\" "
                                         "os_arch=\"a\" config=\"/etc/x\"/>"))),
         {1, 1, 1, 3},
         {"/etc/x", "Can't read ", "/p.inf3 (row 4, col 3)"}},
        {"config leaving the folder",
         withProduct(productFile(release("1.0",
                                         "<build os_name=\"L\" os_vendor=\"V\" os_version=\"1\" "
                                         "os_arch=\"a\" config=\"a/../../x\"/>"))),
         {1, 1, 1, 3},
         {"a/../../x", "/p.inf3 (row 4, col 3)"}},
        {"reference leaving the folder",
         {{"products.inf3", vendors(productEntry("vexon", "../p.inf3"))}},
         {1, 1, 1, 3},
         {"../p.inf3", "products.inf3 (row 4, col 4)"}},
        {"absolute reference",
         {{"products.inf3", vendors(productEntry("vexon", "/etc/passwd"))}},
         {1, 1, 1, 3},
         {"/etc/passwd", "products.inf3 (row 4, col 4)"}},
        {"reference with a line feed",
         {{"products.inf3", vendors(productEntry("vexon", "p&#10;.inf3"))}},
         {1, 1, 1, 3},
         {"p?.inf3"}},
        {"empty reference",
         {{"products.inf3", vendors(productEntry("vexon", ""))}},
         {1, 1, 1, 3},
         {"Empty reference of product 'vexon'", "products.inf3: row 4, col 4)"}},
        {"product id that is no file name",
         {{"products.inf3", vendors(productEntry("../vexon", "p.inf3"))}},
         {1, 1, 1, 3},
         {"The product id '../vexon' may hold only", "products.inf3: row 4, col 4)"}},
        {"product id naming the folder itself",
         {{"products.inf3", vendors(productEntry(".", "p.inf3"))}},
         {1, 1, 1, 3},
         {"The product id '.' may hold only"}},
        {"product id naming the parent folder",
         {{"products.inf3", vendors(productEntry("..", "p.inf3"))}},
         {1, 1, 1, 3},
         {"The product id '..' may hold only"}},
        {"empty product id",
         {{"products.inf3", vendors(productEntry("", "p.inf3"))}},
         {1, 1, 1, 3},
         {"The product id ''"}},
        {"product id with a blank, as the catalogue's own root",
         {{"products.inf3", "<product id=\"a b\"/>"}},
         {1, 1, 1, 3},
         {"The product id 'a b'"}},
        {"best_with without product_id",
         withProduct(productFile(release(
             "1.0", std::string(kBuild) +
                        "\n  <compatibility_info>\n   <best_with><version>1</version></best_with>"
                        "</compatibility_info>"))),
         {1, 1, 1, 3},
         {"Empty prod_id in best_with (", "/p.inf3: row 6, col 4)"}},
        {"best_with version without text",
         withProduct(productFile(release(
             "1.0", std::string(kBuild) +
                        "<compatibility_info><best_with product_id=\"x\"><version/></best_with>"
                        "</compatibility_info>"))),
         {1, 1, 1, 2},
         {"/p.inf3: Text node not found in element 'version'"}},
        {"add-on file with another root",
         {{"products.inf3", vendors("<addon id=\"a\" reference=\"a.inf3\"/>")},
          {"a.inf3", "<product/>"}},
         {1, 1, 1, 2},
         {"/a.inf3: Root element name not match"}},
        {"add-on without compatibility_info",
         {{"products.inf3", vendors("<addon id=\"a\" reference=\"a.inf3\"/>")},
          {"a.inf3", "<addon>\n <release id=\"x\" version=\"1\"/>\n</addon>"}},
         {1, 1, 1, 3},
         {"Absent compatibility_info in addon (", "/a.inf3: row 2, col 2)"}},
        {"add-on without compatible ranges",
         {{"products.inf3", vendors("<addon id=\"a\" reference=\"a.inf3\"/>")},
          {"a.inf3",
           "<addon>\n <release id=\"x\" version=\"1\"><compatibility_info/></release>\n</addon>"}},
         {1, 1, 1, 3},
         {"Absent compatibility info in addon x (", "/a.inf3: row 2, col 2)"}},
        {"add-on range with an empty bound",
         {{"products.inf3", vendors("<addon id=\"a\" reference=\"a.inf3\"/>")},
          {"a.inf3",
           "<addon>\n <release id=\"x\" version=\"1\"><compatibility_info>\n"
           "  <compatible product_id=\"v\" from_version=\"\" to_version=\"2\"/>"
           "</compatibility_info></release>\n</addon>"}},
         {1, 1, 1, 3},
         {"Can't read ", "/a.inf3 (row 3, col 3)", "Wrong addon's compat info: v  from  to 2"}},
        {"add-on without version",
         {{"products.inf3", vendors("<addon id=\"a\" reference=\"a.inf3\"/>")},
          {"a.inf3", "<addon>\n <release id=\"x\"/>\n</addon>"}},
         {1, 1, 1, 3},
         {"Can't read ", "/a.inf3 (row 2, col 2)"}},
        {"a build file as the catalogue without a readable product section",
         {{"products.inf3",
           "<build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" "
           "os_arch=\"x86_64\" environment=\"\" build_dir=\"d\">"
           "<component name=\"base\" description=\"Base\">"
           "<package name=\"b\" version=\"1\" release=\"1\" arch=\"all\" "
           "file=\"b_1-1_all.deb\" md5=\"\" buildtime=\"0\" size=\"0\"/>"
           "</component></build>"}},
         {1, 1, 1, 3},
         {"The product id ''", "products.inf3)"}},
        {"a build file as the catalogue that the build file reader refuses",
         {{"products.inf3", "<build os_name=\"Linux\"/>"}},
         {1, 1, 1, 3},
         {"os_vendor", "products.inf3: element 'build', row 1, col 1)"}},
        {"add-on file missing",
         {{"products.inf3", vendors("<addon id=\"a\" reference=\"a.inf3\"/>")}},
         {4, 2, 1, 1},
         {"a.inf3"}},
    };
    for (const ErrorCase& c : cases) {
        CatalogueSource source(c.files);
        // Reads without a catalogue name, which is why the case without files expects both default
        // names in its message.
        const error e = source.failure();
        // The message is printed along with the codes, since the codes alone rarely tell which
        // check has fired.
        EXPECT_EQ(c.codes, error_codes(e)) << c.what << "\n" << e.message();
        // Looks for parts and not for the full text, because the messages hold the path of a
        // temporary folder that differs from run to run.
        for (const std::string& t : c.texts)
            EXPECT_NE(std::string::npos, e.message().find(t)) << c.what << ": " << t << "\n"
                                                              << e.message();
    }
}

TEST(CatalogueReader, NamedCatalogueIsTheOnlyCandidate) {
    // The folder holds a versions.inf3 that could be read without trouble. If the reader fell back
    // to it, there would be no error at all.
    CatalogueSource source({{"versions.inf3", vendors(productEntry("vexon", "p.inf3"))},
                            {"p.inf3", productFile(release("18.0"))}});
    // The name given is the same one the reader would try first by itself; passing it explicitly
    // is what rules out the second candidate.
    const error e = source.failure("products.inf3");
    EXPECT_NE(std::string::npos, e.message().find("Can't process products.inf3: ")) << e.message();
    // The message must not mention the other file either, as it does when no name is given and
    // both are missing.
    EXPECT_EQ(std::string::npos, e.message().find("versions.inf3")) << e.message();
}

// A demand for another installer version stops the reading before the
// products are read; the demand of the running version does not.
TEST(CatalogueReader, SelfUpgradeDemandOfTheCatalogue) {
    const std::string demandOther = "<exact_required_deckwright version=\"0.0.1\"/>";
    // Built from the running version, so the test keeps working when that version changes.
    const std::string demandOwn =
        std::string("<exact_required_deckwright version=\"") + build_info::version + "\"/>";
    // The demand can stand in the catalogue or in a product file, and both places are tried with
    // both demands, four rounds in all. The loop variable is a std::string, so the comparison
    // below compares text and not pointers.
    for (const std::string where : {"vendors", "product"}) {
        for (const std::string& demand : {demandOther, demandOwn}) {
            Files files;
            if (where == "vendors") {
                // There are no vendors besides the demand. With the own version the reading must
                // therefore end normally with an empty catalogue.
                files = {{"products.inf3", "<vendors>" + demand + "</vendors>"}};
            } else {
                // The demand is passed as the head, so it comes before the release in the product
                // file. The release is valid, and with the own version it is simply read.
                files = {{"products.inf3", vendors(productEntry("vexon", "p.inf3"))},
                         {"p.inf3", productFile(release("1.0"), demand)}};
            }
            CatalogueSource source(files);
            // Stays false when the reading ends normally, which is the expected result for the
            // demand of the own version.
            bool upgrade = false;
            try {
                source.dump();
            } catch (const SelfUpgrade::NeedSelfUpgrade&) {
                upgrade = true;
            }
            // True is expected for the foreign version and false for the own one, wherever the
            // demand stands.
            EXPECT_EQ(demand == demandOther, upgrade) << where << " " << demand;
            // The demand is recorded in SelfUpgrade and not in the source, so it would outlive
            // this round. Clearing it lets the next round, and later tests, start without one.
            SelfUpgrade::clearRequired();
        }
    }
}

}  // namespace
