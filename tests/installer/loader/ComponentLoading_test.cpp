// How the build loader makes the component tree from small build files:
// add-ons, environments, OS-template names, groups, installation types and
// two products with components of the same name.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/repository/Repository.h"
#include "common/repository/Source.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/loader/BuildLoader.h"
#include "installer/repos/SourceManager.h"
#include "installer/settings/ParamManager.h"
#include "tests/installer/loader/LoadedState.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

// Has to agree with the system written into the build files by writeBuild() and given to
// makeBuild(); change the three together.
const Opsys kDebian("Linux", "Debian", "12", "x86_64", "");

/// A component element with one package named after it; more is added
/// inside the element.
std::string component(const std::string& name, const std::string& attributes = "",
                      const std::string& more = "") {
    // The package is named after the component, so "web" shows up as packages=pkg-web in the
    // dumped tree. attributes goes inside the opening tag and more after the package, just before
    // the closing tag.
    return "<component name='" + name + "' description='" + name + "' " + attributes +
           "><keypackages><keypackage name='pkg-" + name + "'/></keypackages>" +
           "<package name='pkg-" + name + "' version='1' release='1' arch='all' file='pkg-" + name +
           ".deb' md5='' buildtime='0' size='0'/>" + more + "</component>";
}

/// One build file: product, root attributes and body.
struct BuildSpec {
    // A constructor with defaults lets the tables below leave out the attributes.
    BuildSpec(std::string product, std::string body, std::string attributes = "")
        : product(std::move(product)), body(std::move(body)), attributes(std::move(attributes)) {}
    // Also names the folder of the build file and, with "-1" added, the release in it.
    std::string product;
    // Placed after the product element, so it holds components, groups, installation types and the
    // like.
    std::string body;
    // Placed inside the opening tag of the build element, for instance the OS-template prefix and
    // suffix.
    std::string attributes;
};

/// A release of a product (version 1.0) with one Debian build, or an add-on
/// (applying to the products listed) with one.
struct ReleaseSpec {
    // A single build is enough for an ordinary release; an add-on also needs the flag and the
    // products it applies to.
    ReleaseSpec(BuildSpec build, bool addon = false, std::vector<std::string> addon_for = {},
                bool lazy = false)
        : build(std::move(build)), addon(addon), addon_for(std::move(addon_for)), lazy(lazy) {}
    BuildSpec build;
    bool addon;
    // Used just for an add-on. The order of the names does not choose the product: with "other"
    // before "vexon" the add-on still goes to vexon, whose release was loaded first.
    std::vector<std::string> addon_for;
    // Given to the Addon and without effect on an ordinary release.
    bool lazy;
};

// One load and what it must give: tree is compared with dumpTree() and types with dumpInstTypes(),
// both as whole texts. environment is the one of the system the build is loaded for, empty unless
// the case is about it.
struct Case {
    Case(std::string name, std::vector<ReleaseSpec> releases, std::string tree, std::string types,
         std::string environment = "")
        : name(std::move(name)),
          releases(std::move(releases)),
          tree(std::move(tree)),
          types(std::move(types)),
          environment(std::move(environment)) {}
    std::string name;
    std::vector<ReleaseSpec> releases;
    std::string tree;
    std::string types;
    std::string environment;
};

class ComponentLoadingTest : public ::testing::Test {
  protected:
    // The log file lies in dir, which is declared first and so exists by now.
    ComponentLoadingTest() : log(dir / "log") {}

    // Product "vexon" with index 0 gives "vexon0/debian.build.inf3". The path is returned relative
    // to dir, since the fetcher adds the folder and the dumped tree shows the path in this short
    // form. The index keeps apart the files of several releases in one load.
    std::string writeBuild(const BuildSpec& spec, int index) {
        const std::string config = spec.product + std::to_string(index) + "/debian.build.inf3";
        std::filesystem::create_directories(dir.file(spec.product + std::to_string(index)));
        // The whole document is one row without line breaks, which is why the failure cases
        // further down expect "row 1". The release id is the product with "-1" added and must
        // match the one that load() gives its Release.
        writeFile(dir.file(config),
                  "<build os_name='Linux' os_vendor='Debian' os_version='12' os_arch='x86_64' "
                  "environment='' build_dir='d' " +
                      spec.attributes + "><product id='" + spec.product +
                      "'><keypackages><keypackage>pkg-base</keypackage></keypackages>"
                      "<release id='" +
                      spec.product + "-1' version='1.0'/></product>" + spec.body + "</build>");
        return config;
    }

    // Just names the build file; its contents are read later, when the loader visits the
    // catalogue. For an add-on the release is a null pointer.
    boost::shared_ptr<Build> makeBuild(const std::string& config,
                                       const boost::shared_ptr<Release>& release) {
        return boost::make_shared<Build>(release, "Linux", "Debian", "12", "x86_64", "", "", config,
                                         "false");
    }

    /// Loads the releases and add-ons of the case into components.
    void load(const Case& c, ComponentManager& components) {
        // Builds refer to their releases weakly: the catalogue stays.
        catalogues.push_back(std::make_unique<BuildManager>());
        // The reference stays valid when the vector grows, because the vector moves the pointers
        // and not the catalogues they own.
        BuildManager& catalogue = *catalogues.back();
        int index = 0;
        for (const ReleaseSpec& spec : c.releases) {
            // The file takes the index before it is raised and the add-on's id the one after: an
            // add-on in third place has its file in "addon2/" and the id "addon3".
            const std::string config = writeBuild(spec.build, index++);
            if (spec.addon) {
                auto addon = boost::make_shared<Addon>("addon" + std::to_string(index), "Add-on",
                                                       "1.0", spec.lazy);
                // The releases made here all have version 1.0, which lies in this range, so the
                // product name alone decides whether the add-on applies.
                for (const std::string& product : spec.addon_for)
                    addon->addCompatible(product, "1.0", "2.0");
                // The build of an add-on has no release of its own; the loader finds the one it
                // attaches to.
                addon->builds.add(makeBuild(config, boost::shared_ptr<Release>()));
                catalogue.addAddon(addon);
                // An add-on gets neither a product nor a release, so the rest of the loop is
                // passed over.
                continue;
            }
            auto product = boost::make_shared<Product>();
            product->id = spec.build.product;
            auto release = boost::make_shared<Release>(product, spec.build.product + "-1", "", "",
                                                       "1.0", "0.1", "0.1");
            release->addBuild(makeBuild(config, release));
            // A product not named in unselected counts 0 and is selected, so tests that leave the
            // set alone load everything.
            release->selected = !unselected.count(spec.build.product);
            release->release_state = Release::STATE_ACTUAL;
            // Without an installed version in play, each release is loaded as a new installation.
            release->update_mode = Release::MODE_INSTALL;
            catalogue.addRelease(release);
        }
        Repository repository;
        RecordingCommandRunner runner;
        SourceManager sources(&repository, runner, kDebian);
        BuildLoader::guards_t guards;
        BuildLoader::sources_t kept;
        BuildLoader::Settings settings;
        // Carries the environment of the case, unlike kDebian. This is what makes a component
        // marked environment='vb' stay in one case and drop out in another.
        settings.system = Opsys("Linux", "Debian", "12", "x86_64", c.environment);
        // The reader of the build files gets the same system as the loader, so both judge
        // environments alike.
        settings.read_context.system = settings.system;
        // The first argument ends in a slash because the build files are named relative to it; the
        // second is a separate folder for fetched copies.
        FileFetcher fetcher(dir.path() + "/", dir.file("cache"), DownloadSettings());
        {
            // The inner block ends the loader and the parameters before the results below are
            // read.
            ParamManager params(ParamManager::values_t(), dir.file("saved-settings"));
            BuildLoader loader(&repository, &components, &fetcher, &sources, &params, guards, kept,
                               settings);
            // The catalogue leads the loader through its releases and add-ons, and commit() closes
            // the load afterwards. If either throws, the lines after the block are not reached and
            // the recorded sources stay as they were.
            catalogue.accept(loader);
            loader.commit();
        }
        kept_sources = kept.size();
        product_sources.clear();
        // printId() writes to a stream, so each id is collected through one and stored as text.
        for (const auto& source : sources.getSources()) {
            std::ostringstream id;
            source->printId(id);
            product_sources.push_back(id.str());
        }
    }

    // Declared first, as the log, the build files, the cache and the saved settings all lie in it.
    TempDir dir;
    TestLog log;
    std::vector<std::unique_ptr<BuildManager>> catalogues;
    /// What the last load left: the sources the caller keeps, and the ids of
    /// the source manager's sources.
    std::size_t kept_sources = 0;
    std::vector<std::string> product_sources;
    /// The products whose releases the next load leaves unselected.
    std::set<std::string> unselected;
};

// In the dumped types the number after the slash is the kind: 0 is a type listed in the build
// file, with its components in brackets, while Full/1 and Custom/2 are added by the loader. Names
// that a file joins with a comma are shown with a bar, so "Min,Full" reads Min|Full.
TEST_F(ComponentLoadingTest, Cases) {
    // Names three components on purpose. The case that keeps vz declares no web, yet its type
    // still lists web: a name leaves the list when its component belongs to another environment,
    // not because no component has it.
    const std::string types =
        "<installation_types><type name='Typical' description='t'><component>base</component>"
        "<component>vz</component><component>web</component></type></installation_types>";
    // In the first case web keeps its place in group g but comes from the add-on's file, addon2,
    // while extra is new and joins the top level. A component that a group names is printed under
    // the group and no longer at the top. In the template cases base gets the plain name and
    // others get theirs appended, as in pre and pre-web; a listed name replaces the generated one,
    // and without a suffix there are none at all.
    const Case cases[] = {
        {"an add-on attaches to the first release it applies to and overrides in place",
         {{{"vexon", component("base") + component("web") +
                         "<component_groups><group name='g' description='g'>"
                         "<component name='web'/></group></component_groups>"}},
          {{"other", component("base")}},
          {{"addon", component("web", "", "<requires>base</requires>") + component("extra")},
           true,
           {"other", "vexon"}}},
         "  component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n"
         "  component other/base (other1/debian.build.inf3) packages=pkg-base\n"
         "  component vexon/extra (addon2/debian.build.inf3) packages=pkg-extra\n"
         "  group vexon/g\n"
         "    component vexon/web (addon2/debian.build.inf3) packages=pkg-web\n",
         "  vexon: Full/1 Custom/2\n  other: Full/1 Custom/2\n"},
        {"a component of another environment leaves the installation types",
         {{{"vexon",
            component("base") + component("vz", "environment='vb'") + component("web") + types}}},
         "  component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n"
         "  component vexon/web (vexon0/debian.build.inf3) packages=pkg-web\n",
         "  vexon: Typical/0[base,web] Full/1 Custom/2\n"},
        {"a system of that environment keeps it",
         {{{"vexon", component("base") + component("vz", "environment='vb'") + types}}},
         "  component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n"
         "  component vexon/vz (vexon0/debian.build.inf3) packages=pkg-vz\n",
         "  vexon: Typical/0[base,vz,web] Full/1 Custom/2\n",
         "vb"},
        {"OS-template names with a prefix, generated or listed",
         {{{"vexon",
            component("base") + component("web") +
                component("mail", "", "<kotemplate name='listed'/>"),
            "ko-template-suffix='s' ko-template-prefix='pre'"}}},
         "  component vexon/base (vexon0/debian.build.inf3) templates=pre packages=pkg-base\n"
         "  component vexon/web (vexon0/debian.build.inf3) templates=pre-web packages=pkg-web\n"
         "  component vexon/mail (vexon0/debian.build.inf3) templates=listed "
         "packages=pkg-mail\n",
         "  vexon: Full/1 Custom/2\n"},
        {"OS-template names without a prefix",
         {{{"vexon", component("base") + component("web"), "ko-template-suffix='s'"}}},
         "  component vexon/base (vexon0/debian.build.inf3) templates=vexon8 packages=pkg-base\n"
         "  component vexon/web (vexon0/debian.build.inf3) templates=vexon8-web "
         "packages=pkg-web\n",
         "  vexon: Full/1 Custom/2\n"},
        {"no OS-template names without a suffix, even listed ones",
         {{{"vexon", component("base", "", "<kotemplate name='listed'/>")}}},
         "  component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n",
         "  vexon: Full/1 Custom/2\n"},
        {"an empty radio group is dropped, a sub-group holding one is kept",
         {{{"vexon", component("base") +
                         "<component_groups><group name='empty' type='radio' description='e'>"
                         "<component name='missing'/></group>"
                         "<group name='outer' description='o'><group name='inner' type='radio' "
                         "description='i'><component name='gone'/></group></group>"
                         "</component_groups>"}}},
         "  component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n"
         "  group vexon/outer\n"
         "    radio vexon/inner default=\n",
         "  vexon: Full/1 Custom/2\n"},
        {"a lower-case full type gets an added Full",
         {{{"vexon", component("base") + "<installation_types><type name='full' description='f'>"
                                         "<component>base</component></type><type name='Min,Full' "
                                         "description='m'><component>base</component></type>"
                                         "</installation_types>"}}},
         "  component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n",
         "  vexon: full/0[base] Min|Full/0[base] Custom/2\n"},
        {"two products both defining base keep their own",
         {{{"vexon", component("base") + component("web") +
                         "<component_groups><group name='g' description='g'>"
                         "<component name='base'/></group></component_groups>"}},
          {{"other", component("base") + component("web")}}},
         "  component vexon/web (vexon0/debian.build.inf3) packages=pkg-web\n"
         "  component other/base (other1/debian.build.inf3) packages=pkg-base\n"
         "  component other/web (other1/debian.build.inf3) packages=pkg-web\n"
         "  group vexon/g\n"
         "    component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n",
         "  vexon: Full/1 Custom/2\n  other: Full/1 Custom/2\n"},
    };
    // Each case fills a new tree. The folder is shared, so a later case overwrites build files of
    // the same name.
    for (const Case& c : cases) {
        ComponentManager components;
        load(c, components);
        EXPECT_EQ(c.tree, dumpTree(components)) << c.name;
        EXPECT_EQ(c.types, dumpInstTypes(components)) << c.name;
    }
}

// The declared "full" differs from Full in case, so the loader adds its own Full after it. A
// lookup that ignores case then has two candidates and must give the declared one.
TEST_F(ComponentLoadingTest, ALookupInCapitalsFindsTheDeclaredLowerCaseFull) {
    ComponentManager components;
    load(Case("",
              {{{"vexon", component("base") + "<installation_types><type name='full' "
                                              "description='f'><component>base</component>"
                                              "</type></installation_types>"}}},
              "", ""),
         components);
    EXPECT_EQ("  vexon: full/0[base] Full/1 Custom/2\n", dumpInstTypes(components));
    // The kind and the description tell the two apart: the added Full would have kind 1 and not
    // the description "f" from the file.
    const InstTypes::type_t& found = components.getInstTypes().getProduct("vexon").getType("FULL");
    EXPECT_EQ(InstTypes::KIND_LISTED, found.kind);
    EXPECT_EQ("f", found.description);
}

}  // namespace

namespace {

// Each faulty build must end in ErrLoadRelease with the release that was being loaded and, for an
// error in the XML, the file, element and row.
TEST_F(ComponentLoadingTest, AFailedLoadNamesTheReleaseAndThePlace) {
    struct Failure {
        const char* name;
        std::string body;
        // The class of the underlying error, REPOSITORY for a faulty element and 0 for the
        // include.
        int e_class;
        // A part of the message. It stops after "col " so that the exact column is left open.
        std::string text;
    };
    // The place named can be the enclosing element: a setting without an id is reported at
    // 'settings'.
    const Failure failures[] = {
        {"a build action's order that is no whole number",
         component("base") +
             "<bootstrapper><action sequence='prep' sequence-order='1-2' exec-cmd='x'/>"
             "</bootstrapper>",
         error::REPOSITORY, "(vexon0/debian.build.inf3: element 'action', row 1, col "},
        {"a component action without a command",
         component("base", "", "<bootstrapper><action sequence='prep'/></bootstrapper>"),
         error::REPOSITORY, "(vexon0/debian.build.inf3: element 'action', row 1, col "},
        {"a setting without an id",
         "<component name='base' description='b'><keypackages><keypackage name='b'/>"
         "</keypackages><package name='b' version='1' release='1' arch='all' file='b.deb' "
         "md5='' buildtime='0' size='0'><settings><setting type='integer'/></settings>"
         "</package></component>",
         error::REPOSITORY, "(vexon0/debian.build.inf3: element 'settings', row 1, col "},
        {"an include", component("base") + "<include config='more.build.inf3'/>", 0,
         "included components inside .build.inf3 temporary not supported"},
    };
    // The included file exists, so the last case fails because of the include itself and not
    // because a file is missing.
    writeFile(dir.file("more.build.inf3"), "<build/>");
    for (const Failure& f : failures) {
        ComponentManager components;
        // A catch block is used because the error's class, text and release are all examined.
        try {
            load(Case("", {{{"vexon", f.body}}}, "", ""), components);
            // Reached just when load() returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << f.name << ": nothing thrown";
        } catch (const BuildLoader::ErrLoadRelease& e) {
            EXPECT_EQ(f.e_class, e.e_class) << f.name << ": " << e.message();
            EXPECT_NE(std::string::npos, e.message().find(f.text)) << f.name << ": " << e.message();
            // The error refers to the release weakly. It can still be locked here because the
            // fixture holds the catalogue that owns it.
            ASSERT_TRUE(e.release.lock()) << f.name;
            EXPECT_EQ("vexon-1", e.release.lock()->id) << f.name;
        }
        // Done after the checks, as dropping the catalogue earlier would leave the release in the
        // error expired.
        catalogues.clear();
    }
}

}  // namespace

namespace {

// Three add-ons apply to the same product and two of them are lazy. Their components appear in the
// tree like the others, but their builds are missing among the source manager's sources.
TEST_F(ComponentLoadingTest, LazyAddOnsGetASourceEachAndNoProductSourcesYet) {
    // Gives each build a package source of its own; it is the same for all four, so the lazy flag
    // is what makes the difference.
    const std::string apt = "apt_source='d ./'";
    ComponentManager components;
    load(Case("",
              {{{"vexon", component("base"), apt}},
               {{"lazy", component("one"), apt}, true, {"vexon"}, true},
               {{"lazier", component("two"), apt}, true, {"vexon"}, true},
               {{"eager", component("three"), apt}, true, {"vexon"}, false}},
              "", ""),
         components);
    // The configuration source and one source per lazy add-on build.
    EXPECT_EQ(3u, kept_sources);
    // The ids end in the release id from the build file, so "eager-1" is the add-on's own and not
    // that of vexon.
    EXPECT_EQ((std::vector<std::string>{"VexonSource_b_vexon-1", "VexonSource_b_eager-1"}),
              product_sources);
    EXPECT_EQ(
        "  component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n"
        "  component vexon/one (lazy1/debian.build.inf3) packages=pkg-one\n"
        "  component vexon/two (lazier2/debian.build.inf3) packages=pkg-two\n"
        "  component vexon/three (eager3/debian.build.inf3) packages=pkg-three\n",
        dumpTree(components));
}

// An empty list of releases still goes through the whole load, and commit() must cope with having
// nothing loaded.
TEST_F(ComponentLoadingTest, WithoutASelectedReleaseTheCommitStillRuns) {
    ComponentManager components;
    load(Case("", {}, "", ""), components);
    EXPECT_EQ("", dumpTree(components));
    // The text has to match the program's log message letter by letter.
    EXPECT_NE(std::string::npos, log.text().find("Warning: no any release selected!"));
    EXPECT_NE(std::string::npos, log.text().find("BuildLoader: 0 releases processed"));
}

// A release the operator did not select adds nothing to the tree.
TEST_F(ComponentLoadingTest, AReleaseThatIsNotSelectedLoadsNothing) {
    // Must be set before load(), which reads it while making the releases. The build file of
    // mailer is still written, so its absence from the tree comes from the selection.
    unselected = {"mailer"};
    ComponentManager components;
    load(Case("", {{{"vexon", component("base")}}, {{"mailer", component("core")}}}, "", ""),
         components);
    EXPECT_EQ("  component vexon/base (vexon0/debian.build.inf3) packages=pkg-base\n",
              dumpTree(components));
}

// A build's own examinations run their scripts from the build's folder.
TEST_F(ComponentLoadingTest, ABuildsExaminationsLieInItsFolder) {
    ComponentManager components;
    load(Case("",
              {{{"vexon", component("base") +
                              "<examine scope='pre_any' name='Ports' script='checks/ports.sh'/>"}}},
              "", ""),
         components);
    // back() is the catalogue of the load just done. at() throws on an empty list, which fails the
    // test instead of reading past the end.
    const boost::shared_ptr<Build> build = catalogues.back()->getReleases(true).at(0)->builds.at(0);
    // Stops the test here if the count is wrong, since the lines below index the first element.
    ASSERT_EQ(1u, build->examinations.size());
    // The folder part of "vexon0/debian.build.inf3" with its slash kept, so that the location
    // followed by the script gives "vexon0/checks/ports.sh".
    EXPECT_EQ("vexon0/", build->examinations[0].location);
    EXPECT_EQ("checks/ports.sh", build->examinations[0].script);
}

}  // namespace
