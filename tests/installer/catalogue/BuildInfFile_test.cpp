// The build file reader over the small fixtures of buildfiles/: one table of
// the refusals (each naming its file, row and column) and one of the values.
#include "installer/catalogue/BuildInfFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/ArmoredKeyText.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace {

// The tables hold just the stem of a fixture's name. The suffix added here is the one that the
// refusal test looks for in the messages.
std::string fixture(const std::string& name) {
    return std::string(BUILDFILES_DIR) + "/" + name + ".build.inf3";
}

// Debian gets version 12 and any other vendor gets 9. The catalogue release fields keep their
// defaults, and a test that needs them sets them on the returned context before it reads a record.
BuildReadContext onSystem(const std::string& vendor) {
    BuildReadContext context;
    context.system = Opsys("Linux", vendor, vendor == "Debian" ? "12" : "9", "x86_64", "");
    return context;
}

/// The text of what reading the fixture threw, or "" when it read.
std::string failureOf(const std::string& name, error* thrown = nullptr) {
    // Reading happens in the constructor, so building the record is the whole trial and the record
    // is thrown away. Both exception types become text; an exception of some other type passes
    // through to the caller.
    try {
        BuildInfFile record(fixture(name), name, onSystem("Debian"));
    } catch (const error& e) {
        // The caller's object is written only here. After a tinybind failure it still holds what
        // it held before, so its codes say nothing about that failure.
        if (thrown) *thrown = e;
        return e.message();
    } catch (const tinybind::err& e) {
        // The prefix lets the caller tell this kind of failure from an ordinary error by its text
        // alone.
        return "tinybind: " + e.message;
    }
    // The empty string stands for success, which is why the tests compare the result with "" or
    // ask whether it is empty.
    return std::string();
}

struct Refusal {
    // Stem of the fixture's name, without directory or suffix.
    const char* fixture;
    std::vector<std::string> parts;  ///< texts the message must hold
};

/// Each refusal names the fixture's file and the element's row and column.
const Refusal kRefusals[] = {
    {"wrong_root", {"The root element is named incorrectly in the file ", "wrong_root.build.inf3"}},
    {"not_xml", {"Syntax error in file ", "not_xml.build.inf3", "(row 4, col 1)"}},
    {"missing_os_vendor",
     {"The attribute os_vendor was not found.", "element 'build', row 2, col 1"}},
    {"missing_build_dir", {"The attribute build_dir was not found.", "row 2, col 1"}},
    {"only_dropped_component", {"The list of product components was not found in the file "}},
    {"empty_keypackages",
     {"The list of key packages of the component base is empty.",
      "element 'keypackages', row 5, col 5"}},
    {"missing_description",
     {"The attribute description was not found.", "element 'component', row 4, col 3"}},
    {"keypackage_missing_name",
     {"The attribute name was not found.", "element 'keypackage', row 6, col 7"}},
    {"include_missing_config",
     {"The attribute config was not found.", "element 'include', row 7, col 3"}},
    {"include_empty_config",
     {"The value of the attribute config is refused: the included file must be named",
      "element 'include', row 7, col 3"}},
    {"examine_missing_script",
     {"The attribute script was not found.", "element 'examine', row 7, col 3"}},
    {"package_zip",
     {"Unable to create package object from file vx-base-1.0.zip", "Refused package element",
      "element 'package', row 5, col 5"}},
    {"package_bad_size", {"Refused package element", "row 5, col 5"}},
    {"package_missing_arch", {"Refused package element", "row 5, col 5"}},
    {"bad_classes",
     {"Failed to parse list of classes for product component 'base'.",
      "element 'component', row 4, col 3"}},
    {"type_without_component",
     {"An internal error occured", "installer/catalogue/BuildInfFileReaderValues",
      "element 'type', row 8, col 5"}},
    {"group_member_without_name",
     {"tinybind: There is no attribute 'name' in element component (row:9 col:7)",
      "group_member_without_name.build.inf3"}},
    // Paths, ids and configuration lines from the file are checked where
    // they are read.
    {"package_file_dotdot", {"The value of the attribute file is refused", "row 5, col 5"}},
    {"include_absolute",
     {"The value of the attribute config is refused", "element 'include', row 7, col 3"}},
    {"include_dotdot", {"The value of the attribute config is refused", "row 7, col 3"}},
    {"examine_dotdot",
     {"The value of the attribute script is refused", "element 'examine', row 7, col 3"}},
    {"build_dir_absolute",
     {"The value of the attribute build_dir is refused", "element 'build', row 2, col 1"}},
    {"yum_repo_id_blank", {"The value of the attribute yum_repo_id is refused", "row 2, col 1"}},
    {"thirdparty_repo_id_slash",
     {"The value of the attribute yum_repo_id is refused", "element 'thirdparty', row 7, col 3"}},
    {"apt_source_newline",
     {"The value of the attribute apt_source is refused: control characters", "row 2, col 1"}},
    // DEL is a control character too.
    {"apt_source_delete",
     {"The value of the attribute apt_source is refused: control characters", "row 2, col 1"}},
    {"repo_name_control",
     {"The value of the attribute yum_repo_name is refused", "element 'extras', row 7, col 3"}},
};

TEST(BuildInfFileRefusals, EachNamesItsFileAndPlace) {
    TestLog log(TempDir().file("log"));
    for (const Refusal& refusal : kRefusals) {
        // A new object for each row, so that the codes of an earlier refusal cannot be mistaken
        // for those of this one.
        error thrown;
        const std::string message = failureOf(refusal.fixture, &thrown);
        // Leaves the whole test at the first fixture that was read without a failure, as there is
        // no message left to check.
        ASSERT_FALSE(message.empty()) << refusal.fixture << " was read";
        // Checked for all rows, so a row of the table need not list its own file name.
        EXPECT_NE(std::string::npos, message.find(std::string(refusal.fixture) + ".build.inf3"))
            << refusal.fixture << ": " << message;
        for (const std::string& part : refusal.parts)
            EXPECT_NE(std::string::npos, message.find(part)) << refusal.fixture << ": " << message;
        // The codes are compared only for ordinary refusals. A tinybind failure, known by the 9
        // characters of "tinybind:", never filled the object, and type_without_component is
        // reported as an internal error, so both are left out.
        if (message.compare(0, 9, "tinybind:") != 0 &&
            std::string(refusal.fixture) != "type_without_component") {
            EXPECT_EQ(1, thrown.e_class) << refusal.fixture;
            EXPECT_EQ(3, thrown.e_support) << refusal.fixture;
        }
    }
}

// Builds the record directly, because failureOf would turn any name into a path that is not empty.
// The checks stand after the try block, so they run even when nothing is thrown.
TEST(BuildInfFileRefusals, EmptyPathIsTheConfigError) {
    error thrown;
    try {
        BuildInfFile record("", "x", BuildReadContext());
    } catch (const error& e) {
        thrown = e;
    }
    EXPECT_EQ("The 'config' build attribute is empty.\n", thrown.message());
    EXPECT_EQ(1, thrown.e_class);
}

// Pairs a fixture with the checks on its record. An ASSERT inside such a function leaves just that
// function, so the loop still goes on to the next fixture.
struct Reading {
    const char* fixture;
    std::function<void(const BuildInfFile&)> check;
};

// Keeps the record's order, so a comparison with the result checks the order of the components as
// well as their names.
std::vector<std::string> names(const BuildInfFile& record) {
    std::vector<std::string> result;
    for (const auto& component : record.components) result.push_back(component->name);
    return result;
}

const Reading kReadings[] = {
    {"minimal",
     [](const BuildInfFile& r) {
         EXPECT_EQ("Linux", r.os_name);
         EXPECT_EQ("debian/12", r.build_repo.dir);
         EXPECT_EQ(std::vector<std::string>{"base"}, names(r));
         // Has to stop the check when it fails, since the next line reads element 0.
         ASSERT_EQ(1u, r.components[0]->packages.size());
         EXPECT_EQ(Package::BUILD, r.components[0]->packages[0]->getType());
         // No thirdparty or extras section: both all empty.
         EXPECT_TRUE(r.thirdparty_repo.dir.empty() && r.thirdparty_repo.yum_repo_id.empty());
         EXPECT_TRUE(r.extras_repo.dir.empty() && !r.extras_repo.persistent_repo);
         EXPECT_TRUE(r.thirdparty_packages.empty());
         // The loop passes the fixture's name as the second constructor argument, and the record
         // is expected to hold that name here.
         EXPECT_EQ("minimal", r.config);
     }},
    {"build_1_root", [](const BuildInfFile& r) { EXPECT_EQ(1u, r.components.size()); }},
    {"empty_description",
     [](const BuildInfFile& r) {
         // An empty description does not stay empty: the text that replaces it is built with the
         // component's name.
         EXPECT_EQ("base (description empty)", r.components[0]->description);
     }},
    {"kotemplate_only",
     [](const BuildInfFile& r) {
         // The component with a template stays, while the component "empty" of the same fixture is
         // dropped. DroppedComponentIsLogged looks for the warning about it.
         EXPECT_EQ(std::vector<std::string>{"tpl"}, names(r));
         EXPECT_EQ(std::vector<std::string>{"debian-12"}, r.components[0]->os_templates);
     }},
    {"uninstall_support",
     [](const BuildInfFile& r) {
         EXPECT_FALSE(r.uninstall_support);  // the root says yes only by "yes" or "true"
         // A component's flag has the opposite default from the root's: it is on unless the value
         // is "false". Of the three components here, the one without a value and the one with "no"
         // are therefore on.
         EXPECT_TRUE(r.components[0]->uninstall_support);   // absent
         EXPECT_TRUE(r.components[1]->uninstall_support);   // "no" is not "false"
         EXPECT_FALSE(r.components[2]->uninstall_support);  // "false"
     }},
    {"flags_true",
     [](const BuildInfFile& r) {
         EXPECT_TRUE(r.send_feedback);
         EXPECT_TRUE(r.uninstall_support);
         EXPECT_TRUE(r.extras_repo.persistent_repo);
     }},
    {"two_defaults",
     [](const BuildInfFile& r) {
         ASSERT_EQ(1u, r.groups.size());
         EXPECT_TRUE(r.groups[0].radio);
         EXPECT_EQ("nginx", r.groups[0].default_component);
         // The extra parentheses keep the commas of the braced list from splitting the macro's
         // arguments.
         EXPECT_EQ((std::vector<std::string>{"apache", "nginx", "lighttpd"}),
                   r.groups[0].components);
     }},
    {"no_product",
     [](const BuildInfFile& r) {
         EXPECT_TRUE(r.product_id.empty());
         EXPECT_TRUE(r.release_id.empty());
     }},
    {"product",
     [](const BuildInfFile& r) {
         EXPECT_EQ("vexon", r.product_id);
         // The field is a list of lists. This fixture gives one inner list with a single name in
         // it.
         EXPECT_EQ(std::vector<std::vector<std::string>>{{"vx-base"}}, r.keypackages);
         EXPECT_EQ(std::vector<std::string>{"U1"}, r.upgrade_code);
         EXPECT_EQ(std::vector<std::string>{"P1"}, r.product_code);
         EXPECT_EQ("vexon-1.2", r.release_id);
         EXPECT_EQ("Vexon 1.2", r.release_name);
         EXPECT_EQ("Otter", r.codename);
         EXPECT_EQ("1.2", r.version);
         EXPECT_EQ("1.0", r.upgrade_allowed_from);
         EXPECT_EQ("/etc/vexon/params.ini", r.parameters_file);
     }},
    // A product section that cannot be used is a warning; its unsafe values
    // are not kept.
    {"product_bad_id", [](const BuildInfFile& r) { EXPECT_TRUE(r.product_id.empty()); }},
    {"product_relative_parameters_file",
     [](const BuildInfFile& r) { EXPECT_TRUE(r.parameters_file.empty()); }},
    {"product_parameters_file_with_parent",
     [](const BuildInfFile& r) { EXPECT_TRUE(r.parameters_file.empty()); }},
};

TEST(BuildInfFileReadings, Values) {
    TestLog log(TempDir().file("log"));
    for (const Reading& reading : kReadings) {
        SCOPED_TRACE(reading.fixture);
        std::unique_ptr<BuildInfFile> record;
        // The fixture is read twice. The first reading goes through failureOf, so an exception
        // shows up as readable text in the assertion; the second one makes the record to check. A
        // fixture that fails here ends the test for the rows after it too.
        ASSERT_EQ("", failureOf(reading.fixture));
        record.reset(
            new BuildInfFile(fixture(reading.fixture), reading.fixture, onSystem("Debian")));
        reading.check(*record);
    }
}

TEST(BuildInfFileReadings, DroppedComponentIsLogged) {
    // Declared before the log that writes into it, so the directory object is destroyed after the
    // log.
    TempDir dir;
    TestLog log(dir.file("log"));
    BuildInfFile record(fixture("kotemplate_only"), "k", onSystem("Debian"));
    EXPECT_NE(std::string::npos,
              log.text().find("Warning: component empty have no build or keypackages, ignore."));
}

TEST(BuildInfFileReadings, BrokenProductSectionWarnsAndTakesTheCatalogueRelease) {
    TempDir dir;
    TestLog log(dir.file("log"));
    // The release fields must be set before the record is built, since the constructor does the
    // reading.
    BuildReadContext context = onSystem("Debian");
    context.catalogue_release_id = "vexon-1.2-catalogue";
    context.catalogue_release_version = "1.2.3";
    BuildInfFile record(fixture("broken_product"), "b", context);
    EXPECT_NE(
        std::string::npos,
        log.text().find("Warning: There is some error during read optional config section "
                        "'product': Text node not found in element 'keypackage' (row:6 col:7)"))
        << log.text();
    // The next test reads the same fixture without these context values and finds both fields
    // empty, so here they can have come only from the context.
    EXPECT_EQ("vexon-1.2-catalogue", record.release_id);
    EXPECT_EQ("1.2.3", record.version);
    EXPECT_EQ("vexon", record.product_id);  // read before the failure
}

// A broken product section does not throw: the record is still built. With no release in the
// context there is nothing to fall back on, and both fields stay empty.
TEST(BuildInfFileReadings, BrokenProductSectionWithoutCatalogueReleaseKeepsWhatWasRead) {
    TestLog log(TempDir().file("log"));
    BuildInfFile record(fixture("broken_product"), "b", onSystem("Debian"));
    EXPECT_TRUE(record.release_id.empty());
    EXPECT_TRUE(record.version.empty());
}

TEST(BuildInfFileReadings, GpgcheckOnDebianAndOnTheRedHatFamily) {
    TestLog log(TempDir().file("log"));
    struct Row {
        const char* value;
        bool debian;
        bool redhat;
    };
    // The words "yes" and "true" switch the check on for both families, "deb" and "rpm" for one of
    // them, and other values such as "1" switch it off. A new row needs a fixture named gpgcheck_
    // plus its value.
    const Row rows[] = {{"yes", true, true},  {"true", true, true}, {"deb", true, false},
                        {"rpm", false, true}, {"1", false, false},  {"no", false, false}};
    for (const Row& row : rows) {
        const std::string name = std::string("gpgcheck_") + row.value;
        // The same file is read under both vendors, so a difference between the two results can
        // come only from the system in the context.
        EXPECT_EQ(row.debian, BuildInfFile(fixture(name), name, onSystem("Debian")).gpgcheck)
            << name;
        EXPECT_EQ(row.redhat, BuildInfFile(fixture(name), name, onSystem("AlmaLinux")).gpgcheck)
            << name;
    }
}

TEST(BuildInfFileReadings, AnArmoredKeyKeepsItsLinesForGpg) {
    TestLog log(TempDir().file("log"));
    // Lines of unequal length, the last one beginning with "=", so the test shows that line ends
    // return where they were and not at one fixed width.
    const std::string body =
        "mDMEZ2nVQRYJKwYBBAHaRw8BAQdAm0ZlS8e5rKXWk7QhBv0pJ8f6v1S2bq9yL3cN\n"
        "tDJWZXhvbiBTYW1wbGUgTWlycm9yIDxtaXJyb3JAZXhhbXBsZS5pbnZhbGlkPoiQ\n"
        "BBMWCAA4FiEE\n"
        "=Xw3q\n";
    TempDir dir;
    std::string text = readFile(fixture("gpgcheck_yes"));
    // Puts the key right behind the start tag of the root, as its first child: the search finds
    // "<build", then the next ">", and adds 1 to step past it. For a tag of 13 characters at the
    // start of the text, ">" has index 12 and the insertion is at 13. This needs a fixture with no
    // ">" inside an attribute value of that tag.
    text.insert(text.find('>', text.find("<build")) + 1,
                "\n<gpg_public_key>\n-----BEGIN PGP PUBLIC KEY BLOCK-----\n"
                "Comment: made for a test\n\n" +
                    body + "-----END PGP PUBLIC KEY BLOCK-----\n  </gpg_public_key>");
    writeFile(dir.file("key.build.inf3"), text);
    const BuildInfFile file(dir.file("key.build.inf3"), "key", onSystem("Debian"));
    // The line ends return and the empty line after the BEGIN line is kept, but the Comment header
    // is not part of the result.
    EXPECT_EQ(
        "-----BEGIN PGP PUBLIC KEY BLOCK-----\n\n" + body + "-----END PGP PUBLIC KEY BLOCK-----\n",
        file.gpg_public_key);
    // What is no condensed armored key passes unchanged.
    for (const std::string& other :
         {std::string("-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nabc\n-----END PGP PUBLIC KEY "
                      "BLOCK-----\n"),
          std::string("0x1234ABCD"), std::string(""),
          std::string("-----BEGIN PGP PUBLIC KEY BLOCK----- not;base64 -----END PGP PUBLIC KEY "
                      "BLOCK-----")})
        EXPECT_EQ(other, restore_armored_key_lines(other));
}

}  // namespace
