/*
 * Checks how packages come into being from XML elements and from file names, and how packages and
 * components behave afterwards. XML text goes through a short-lived document into the factory, so
 * a finished package is examined after its source is gone. Expected failures run through one
 * helper that hands back the caught error, whose message and codes are then compared. Two pieces
 * of state are shared by the whole process: the console log level, which a guard object restores,
 * and the librpm setup, which is compared with the state found at the start. The tests need no
 * particular order.
 */
#include "common/packages/Package.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <boost/format.hpp>
#include <functional>
#include <memory>
#include <string>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/Component.h"
#include "common/packages/DebPackage.h"
#include "common/packages/DebVersion.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/RPMPackage.h"
#include "common/text/tinybind.h"

// The names of this file are its own when it is compiled merged with others.
namespace package_test {
namespace {

// The same digits are written out again in kFullElement, so the two must be changed together.
const std::string kMd5 = "0123456789abcdef0123456789abcdef";
const std::string kSha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

/// Parses one element from its text; the document owns it.
class Element {
  public:
    // The constructor refuses text that does not parse or has no root element. It throws another
    // type than `error`, so a mistake in the test's own XML can't pass for the failure a test
    // expects.
    explicit Element(const std::string& xml) {
        document_.Parse(xml.c_str());
        if (document_.Error() || !document_.RootElement()) {
            throw std::runtime_error("bad test XML: " + xml);
        }
    }
    // The reference is good only as long as this object lives, since the document owns the
    // element.
    const TiXmlElement& get() const { return *document_.RootElement(); }

  private:
    TiXmlDocument document_;
};

// The element is destroyed on return, so the package must not need it any more.
std::unique_ptr<Package> fromXml(const std::string& xml, Package::type_t type = Package::NO_TYPE) {
    Element element(xml);
    return Package::createFromXml(&element.get(), type);
}

/// Runs make, which must throw `error`; returns its message and codes.
error thrown(const std::function<void()>& make, const std::string& what) {
    // Only `error` is caught. An exception of another type passes through and fails the test.
    try {
        make();
    } catch (const error& e) {
        return e;
    }
    // Records the failure and returns an empty error, so the caller's comparisons can still run.
    ADD_FAILURE() << what << ": no error";
    return error();
}

/// Shows warnings on standard error while it exists.
struct ConsoleWarnings {
    // The level belongs to the whole process, so it has to be put back even if a test ends early.
    ConsoleWarnings() : saved(Log::console_level) { Log::console_level = Log::WARNING; }
    ~ConsoleWarnings() { Log::console_level = saved; }
    int saved;
};

// Holds all the attributes that an element of the default type needs, so the cases below can be
// understood as this one with something taken away.
const char* const kFullElement =
    "<package name='foo' file='foo-1.0-3.x86_64.rpm' version='2:1.0' release='3' arch='x86_64'"
    " md5='"
    "0123456789abcdef0123456789abcdef"
    "' buildtime='1700000000' size='4096'/>";

TEST(PackageXmlTest, CreatesAPackageFromAFullElement) {
    const auto package = fromXml(kFullElement);
    // The ending of the file attribute chooses the class.
    ASSERT_TRUE(dynamic_cast<RPMPackage*>(package.get()));
    EXPECT_STREQ("foo", package->getName());
    // The epoch is part of the version attribute, and the release is joined to it with a hyphen:
    // "2:1.0" and "3" give "2:1.0-3".
    EXPECT_EQ("2:1.0-3", package->getVersion().toString());
    EXPECT_STREQ("x86_64", package->getArch());
    EXPECT_EQ("foo-1.0-3.x86_64.rpm", package->getFileName());
    EXPECT_EQ(kMd5, package->getMD5().toText());
    EXPECT_EQ(1700000000u, package->getBuildTime());
    EXPECT_EQ(4096, package->getSize());
    EXPECT_EQ(Package::NO_TYPE, package->getType());
    EXPECT_TRUE(package->getClasses().empty());
    EXPECT_TRUE(package->getProvides().empty());  // children are read for type e only
    EXPECT_EQ(nullptr, package->getElement());
    EXPECT_EQ("foo-2:1.0-3.x86_64", package->toString());
}

TEST(PackageXmlTest, EachMissingAttributeIsRefused) {
    struct Case {
        const char* missing;
        const char* xml;
        Package::type_t type = Package::NO_TYPE;
    };
    // Each row lacks the attribute it names. An empty attribute counts as present, so release=''
    // passes where a missing release does not. The last two rows show that the extension catalogue
    // type asks for arch too, and for md5 once a file name is given.
    const Case cases[] = {
        {"name", "<package file='' version='1' release='1' arch=''/>"},
        {"file", "<package name='a' version='1' release='1' arch=''/>"},
        {"version", "<package name='a' file='' release='1' arch=''/>"},
        {"release", "<package name='a' file='a.rpm' version='1' arch=''/>"},
        {"arch", "<package name='a' file='a.deb' version='1' release=''/>"},
        {"md5",
         "<package name='a' file='a.rpm' version='1' release='' arch='' buildtime='1' size='1'/>"},
        {"buildtime",
         "<package name='a' file='a.rpm' version='1' release='' arch='' md5='' size='1'/>"},
        {"size",
         "<package name='a' file='a.rpm' version='1' release='' arch='' md5='' buildtime='1'/>"},
        {"arch", "<package name='ext-a' file=''><requires>b</requires></package>",
         Package::EXTCATALOG},
        {"md5", "<package name='ext-a' file='x' arch=''/>", Package::EXTCATALOG},
    };
    // Stays outside the loop, because the missing attribute is named in a logged warning, while
    // the error carries only the general message.
    ConsoleWarnings warnings;
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        // The creation is the only step between the start and the end of the capture, so the
        // logged text belongs to this case alone.
        const error e = thrown([&] { fromXml(c.xml, c.type); }, c.xml);
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Messages().get("err_bad_pkgtag") + "\n", e.message()) << c.xml;
        EXPECT_EQ(1, e.e_class) << c.xml;
        EXPECT_EQ(1, e.e_state) << c.xml;
        EXPECT_EQ(3, e.e_support) << c.xml;
        EXPECT_NE(std::string::npos,
                  logged.find(std::string("No '") + c.missing + "' attribute for tag 'package'"))
            << c.xml << "\nlogged: " << logged;
    }
    // The extension-catalogue type needs no version or release.
    EXPECT_NO_THROW(fromXml("<package name='ext-a' file='' arch=''/>", Package::EXTCATALOG));
}

TEST(PackageXmlTest, ValuesAndTheirErrors) {
    // Empty values have their own meaning here: an empty release adds no hyphen, and an empty arch
    // becomes "noarch".
    auto deb = fromXml(
        "<package name='a' file='a_1.0_all.deb' version='1.0~rc1' release='' arch=''"
        " md5='" +
            kSha256 + "' buildtime='0' size='0' classes=',a,,b'/>",
        Package::THIRDPARTY);
    ASSERT_TRUE(dynamic_cast<DebPackage*>(deb.get()));
    EXPECT_EQ("1.0~rc1", deb->getVersion().toString());
    // Only the Debian rule puts the tilde before the end of the text, so this also shows that the
    // version got the Debian class.
    EXPECT_LT(deb->getVersion().compare(DebVersion("1.0")), 0);
    EXPECT_STREQ("noarch", deb->getArch());
    EXPECT_EQ(kSha256, deb->getMD5().toText());  // kept whole
    EXPECT_EQ(FileDigest::SHA256, deb->getMD5().kind());
    EXPECT_EQ(Package::THIRDPARTY, deb->getType());
    // The list is split at each comma, and empty parts are kept: ",a,,b" gives "", "a", "" and
    // "b", of which the set holds three.
    EXPECT_EQ((std::set<std::string>{"", "a", "b"}), deb->getClasses());

    struct Case {
        std::string xml;
        std::string message;
    };
    // The first two rows have no md5, buildtime or size and still report the file name, so the
    // class is chosen before those attributes are read. Numbers must consist of digits throughout:
    // "12a" is refused, and so is " 1" for its leading blank.
    const Case cases[] = {
        {"<package name='a' file='a.tar' version='1' release='' arch=''/>",
         "Unable to create package object from file a.tar\n"},
        {"<package name='a' file='' version='1' release='' arch=''/>",
         "Unable to create package object from file \n"},
        {"<package name='a' file='a.rpm' version='' release='' arch='' md5='' buildtime='1' "
         "size='1'/>",
         Messages().get("err_empty_version") + "\n"},
        {"<package name='a' file='a.rpm' version='1' release='' arch='' md5='' buildtime='12a' "
         "size='1'/>",
         Messages().get("err_non_digit") + "\n"},
        {"<package name='a' file='a.rpm' version='1' release='' arch='' md5='' buildtime='1' "
         "size=' 1'/>",
         Messages().get("err_non_digit") + "\n"},
        {"<package name='a' file='a.rpm' version='1' release='' arch='' md5='abc' buildtime='1' "
         "size='1'/>",
         "MD5 string size is not 32- 3 abc\n"},
    };
    for (const Case& c : cases) {
        const error e = thrown([&] { fromXml(c.xml); }, c.xml);
        EXPECT_EQ(c.message, e.message()) << c.xml;
    }
}

TEST(PackageXmlTest, ExtensionCatalogueElementsReadTheirChildren) {
    // The parser turns &gt; and &lt; back into the signs before the relation is read. The rpmlib
    // requirement is dropped and the unknown child is passed over, which leaves one requirement.
    const auto package = fromXml(
        "<package name='ext-demo' file='' arch=''>"
        "<requires>php &gt;= 8.1</requires><requires>rpmlib(X)</requires>"
        "<provides>demo-api = 2</provides><conflicts>old-demo</conflicts>"
        "<obsoletes>demo &lt; 1</obsoletes><other>x</other></package>",
        Package::EXTCATALOG);
    ExtCatalogPackage* ext = dynamic_cast<ExtCatalogPackage*>(package.get());
    ASSERT_TRUE(ext);
    EXPECT_EQ(Package::EXTCATALOG, ext->getType());
    EXPECT_STREQ("noarch", ext->getArch());
    // Without a version attribute a fixed text takes the place of the version, here and in the
    // package's own provide.
    EXPECT_EQ("ext-demo-no_versioning_data.noarch", ext->toString());
    ASSERT_EQ(1u, ext->getRequires().size());
    EXPECT_EQ("php >= 8.1", ext->getRequire(0)->toString());
    ASSERT_EQ(1u, ext->getProvides().size());  // no file name, no actions: no self provide
    EXPECT_EQ("demo-api = 2", ext->getProvide(0)->toString());
    EXPECT_EQ("old-demo", ext->getConflict(0)->toString());
    EXPECT_EQ("demo < 1", ext->getObsolete(0)->toString());

    // An empty actions element is enough to make the package provide itself under its name.
    const auto withActions =
        fromXml("<package name='ext-a' file='' arch=''><actions/></package>", Package::EXTCATALOG);
    ASSERT_EQ(1u, withActions->getProvides().size());
    EXPECT_EQ("ext-a = no_versioning_data", withActions->getProvide(0)->toString());

    // A child without a single text is the binding layer's failure.
    const struct {
        const char* xml;
        const char* message;
    } bad[] = {
        {"<package name='ext-a' file='' arch=''><requires>a<x/>b</requires></package>",
         "There is not only text node in element 'requires'"},
        {"<package name='ext-a' file='' arch=''><requires/></package>",
         "Text node not found in element 'requires'"},
    };
    for (const auto& c : bad) {
        // The helper for expected errors does not fit here, as this is another exception type.
        try {
            fromXml(c.xml, Package::EXTCATALOG);
            ADD_FAILURE() << "no error for " << c.xml;
        } catch (const tinybind::err& e) {
            // Position 0 means that the message starts with the expected text; what comes after it
            // is left open.
            EXPECT_EQ(0u, e.message.find(c.message)) << e.message;
            EXPECT_EQ(1, e.code);
        }
    }
    try {
        // The cast gives the null a pointer type. A missing element is reported with code 0,
        // whereas a bad child has code 1.
        Package::createFromXml(static_cast<TiXmlElement*>(nullptr), Package::BUILD);
        ADD_FAILURE() << "no error for a missing element";
    } catch (const tinybind::err& e) {
        EXPECT_EQ(0, e.code);
    }
}

TEST(ExtCatalogPackageTest, PropertiesAndVersions) {
    ExtCatalogPackage installed("ext-demo");
    installed.setExtCode("demo");
    installed.setExtDisplayName("Demo");
    EXPECT_EQ("demo", installed.getExtCode());
    EXPECT_EQ("Demo", installed.getExtDisplayName());
    // A value that was never set reads as an empty text, not as an error.
    EXPECT_EQ("", installed.getExtDownloadUrl());
    installed.setExtDisplayName("Demo 2");
    // The display name is kept as an ordinary property under this key, and setting it again
    // replaces the old value.
    EXPECT_EQ("Demo 2", installed.getProperty("EXT_DISPLAY_NAME"));

    ExtCatalogPackage offered("ext-demo");
    offered.setExtDownloadUrl("https://ext.example/demo.zip");
    EXPECT_EQ("https://ext.example/demo.zip", offered.getExtDownloadUrl());
    // Both carry the same fixed version text, so a comparison of versions can't tell an offered
    // extension from an installed one.
    EXPECT_TRUE(offered.getVersion() == installed.getVersion());
    EXPECT_EQ(Package::NO_TYPE, offered.getType());
    EXPECT_EQ("no_versioning_data", offered.getVersion().toString());
}

TEST(PackageTest, TypeLettersAndProperties) {
    const struct {
        Package::type_t type;
        char letter;
    } letters[] = {
        {Package::NO_TYPE, 'n'},  {Package::BUILD, 'b'},      {Package::THIRDPARTY, 't'},
        {Package::EXTRAS, 'x'},   {Package::EXTCATALOG, 'e'}, {Package::SYSTEM, 's'},
        {Package::UPSTREAM, 'u'}, {Package::DUMMY, 'd'},      {Package::REMOVED, 'z'},
    };
    // The enumerators have the letters themselves as their values, so a type can be compared
    // directly with a character.
    for (const auto& l : letters) EXPECT_EQ(l.letter, char(l.type));
    // Pins the size to four bytes although the letters would fit into one.
    EXPECT_EQ(4u, sizeof(Package::type_t));

    Package package("foo", "1.0-3");
    EXPECT_EQ(Package::NO_TYPE, package.getType());
    package.setType(Package::SYSTEM);
    EXPECT_EQ('s', package.getType());
    EXPECT_EQ("", package.getProperty("missing"));
    package.setProperty("k", "v1");
    package.setProperty("k", "v2");
    EXPECT_EQ("v2", package.getProperty("k"));

    EXPECT_EQ("foo-1.0-3", package.toString());  // no architecture yet
    package.setArch("");
    // An empty architecture is stored as "noarch". That differs from one that was never set, which
    // the text form leaves out.
    EXPECT_STREQ("noarch", package.getArch());
    package.setArch("x86_64");
    EXPECT_EQ("foo-1.0-3.x86_64", package.toString());

    // The base class has no way to read a package file, so the call must be refused as an internal
    // error.
    const error e = thrown([&] { package.readInfo(); }, "readInfo");
    EXPECT_EQ(Messages().get("err_basepkg_noread") + "\n", e.message());
    EXPECT_EQ(error::INTERNAL, e.e_class);
    EXPECT_EQ(error::SUPPORT_NEEDED, e.e_support);

    // A null version is allowed when the package is made. The text form does without it, and only
    // asking for the version itself throws.
    Package versionless("bar", nullptr);
    EXPECT_EQ("bar", versionless.toString());
    const error n = thrown([&] { versionless.getVersion(); }, "getVersion");
    EXPECT_EQ(0u, n.message().find("Try of use NULL pointer: "));
}

TEST(PackageTest, FileNameDefaults) {
    Package withVersion("foo", "2:1.0-3");
    // Without a file name one is put together from name and version, with the release cut off:
    // "2:1.0-3" adds just "2:1.0".
    EXPECT_EQ("foo-2:1.0", withVersion.getFileName());
    withVersion.setFileName("");
    // An empty name counts as not set, so the default comes back.
    EXPECT_EQ("foo-2:1.0", withVersion.getFileName());
    Package without("foo", nullptr);
    EXPECT_EQ("foo-(no version)", without.getFileName());
    Package named("foo", "1");
    named.setFileName("foo.rpm");
    EXPECT_EQ("foo.rpm", named.getFileName());
}

TEST(PackageTest, DependencyLists) {
    Package package("foo", "1.0");
    package.addRequire("rpmlib(PayloadIsXz) <= 5.2-1");
    package.addRequire("");
    package.addRequire(nullptr);
    package.addProvide("");
    package.addRequire("/bin/sh");
    package.addRequire("bar >= 2");
    package.addConflict("baz");
    package.addObsolete("old < 1");
    // Five requirements were added and two are kept: the rpmlib one, the empty one and the null
    // one are skipped. The later indexes therefore start at "/bin/sh".
    ASSERT_EQ(2u, package.getRequires().size());
    EXPECT_TRUE(dynamic_cast<DependencyFile*>(package.getRequire(0).get()));
    EXPECT_TRUE(dynamic_cast<DependencyLogical*>(package.getRequire(1).get()));
    EXPECT_EQ(&package, package.getRequire(0)->owner);
    // An index past the end gives an empty pointer and does not throw, so callers have to check
    // the result.
    EXPECT_FALSE(package.getRequire(2));
    EXPECT_TRUE(package.getProvides().empty());
    EXPECT_FALSE(package.getProvide(0));
    EXPECT_EQ("baz", package.getConflict(0)->toString());
    EXPECT_EQ("old < 1", package.getObsolete(0)->toString());

    Dependency::ptr self = package.selfProvide();
    EXPECT_EQ("foo = 1.0", self->toString());
    // The second call returns the same object, so the pointer can be compared for identity.
    EXPECT_EQ(self, package.selfProvide());

    // The requirement "bar >= 2" is given its provider by hand, since no resolver runs here. The
    // package then depends on that provider but not on itself.
    Package provider("bar", "2.0");
    package.getRequire(1)->resolved.push_back(
        std::make_shared<DependencyLogical>("bar = 2.0", &provider));
    EXPECT_TRUE(package.requiresFrom(provider));
    EXPECT_FALSE(package.requiresFrom(package));

    Package other("other", "1");
    other.takeDependencies(package);
    EXPECT_EQ(package.getRequire(1), other.getRequire(1));  // shared, not copied
    EXPECT_EQ(1u, other.getConflicts().size());
    package.removeRequire(5);
    package.removeRequire(0);
    // Index 5 does not exist and is ignored. Removing index 0 moves "bar >= 2" to the front.
    ASSERT_EQ(1u, package.getRequires().size());
    EXPECT_EQ("bar >= 2", package.getRequire(0)->toString());
    package.clearDependencies();
    EXPECT_TRUE(package.getRequires().empty() && package.getConflicts().empty() &&
                package.getObsoletes().empty());
    // The other package shares the dependency objects but has a list of its own, so it still holds
    // both requirements after the removal and the clearing.
    EXPECT_EQ(2u, other.getRequires().size());

    // Without an architecture the match looks at the name alone, so it accepts the i686 package
    // that the second one refuses. The name must be equal as a whole: "fo" does not match "foo".
    NameArchMatch byName("foo");
    NameArchMatch byNameAndArch("foo", "x86_64");
    package.setArch("i686");
    EXPECT_TRUE(byName(package));
    EXPECT_FALSE(byNameAndArch(package));
    EXPECT_FALSE(NameArchMatch("fo")(package));
}

TEST(PackageFactoryTest, ClassBySuffix) {
    // Tests run earlier in the same process may have set up librpm already, so the Debian case is
    // compared with this value and not with false.
    const bool configuredBefore = RPMPackage::isRpmConfigured();
    auto deb = Package::create("foo", "1.0-1", "foo_1.0-1_amd64.deb");
    ASSERT_TRUE(dynamic_cast<DebPackage*>(deb.get()));
    EXPECT_TRUE(dynamic_cast<const DebVersion*>(&deb->getVersion()));
    EXPECT_EQ("foo_1.0-1_amd64.deb", deb->getFileName());
    EXPECT_EQ(Package::NO_TYPE, deb->getType());
    // The architecture is not taken from the file name, even though "amd64" stands in it.
    EXPECT_STREQ("", deb->getArch());
    EXPECT_EQ(configuredBefore, RPMPackage::isRpmConfigured()) << "a Debian package set up librpm";

    auto rpm = Package::create("foo", "1.0-1", "foo-1.0-1.x86_64.rpm");
    ASSERT_TRUE(dynamic_cast<RPMPackage*>(rpm.get()));
    EXPECT_FALSE(dynamic_cast<const DebVersion*>(&rpm->getVersion()));
    EXPECT_TRUE(RPMPackage::isRpmConfigured());
    // Under this rule "1.0-1" is lower than "1.0~rc1-1", the opposite of the Debian order.
    EXPECT_LT(rpm->getVersion().compare(Version("1.0~rc1-1")), 0);  // no tilde rule for RPM
    Package::create("bar", "2", "bar.rpm");  // already set up: nothing happens

    // The ending is compared with regard to case and must stand at the very end, so "FOO.RPM" and
    // "foo.rpm.bak" are both refused.
    for (const char* name : {"FOO.RPM", "foo.rpm.bak", "foo.tar", ""}) {
        const error e = thrown([&] { Package::create("foo", "1", name); }, name);
        EXPECT_EQ(std::string("Unable to create package object from file ") + name + "\n",
                  e.message());
        EXPECT_EQ(0, e.e_class) << name;
    }
    // Both classes refuse an empty version, although each has its own kind of version.
    for (const char* name : {"a.rpm", "a.deb"}) {
        const error e = thrown([&] { Package::create("foo", "", name); }, name);
        EXPECT_EQ(Messages().get("err_empty_version") + "\n", e.message()) << name;
    }
}

TEST(ComponentTest, IsDebAsksTheFirstPackage) {
    auto rpm = Package::create("a", "1", "a.rpm");
    auto deb = Package::create("b", "1", "b.deb");
    Component component;
    component.name = "web";
    // The component holds plain pointers. The packages are declared before it and so outlive it.
    component.packages = {rpm.get(), deb.get()};
    EXPECT_FALSE(component.isDeb());
    component.packages = {deb.get(), rpm.get()};
    EXPECT_TRUE(component.isDeb());
    component.packages.clear();
    const error e = thrown([&] { component.isDeb(); }, "no packages");
    // The expected text is a format that takes the component's name. Switching the exceptions off
    // keeps boost from throwing if the number of placeholders does not match.
    boost::format expected(Messages().get("err_empty_comp"));
    expected.exceptions(boost::io::no_error_bits);
    EXPECT_EQ((expected % "web").str() + "\n", e.message());
    EXPECT_EQ(1, e.e_class);
    EXPECT_EQ(3, e.e_support);
}

TEST(ComponentTest, NameAndDescriptionSplitAtTheFirstBlank) {
    const struct {
        const char* text;
        const char* name;
        const char* description;
    } cases[] = {
        {"web Web server  and more", "web", "Web server  and more"},
        {"web", "web", ""},
        {"web ", "web", ""},
    };
    // The first blank ends the name. Later blanks belong to the description, so the double one in
    // "server  and" is kept, and a blank at the end leaves the description empty.
    for (const auto& c : cases) {
        const Component component(c.text);
        EXPECT_EQ(c.name, component.name) << c.text;
        EXPECT_EQ(c.description, component.description) << c.text;
    }
    // Both texts would give an empty name, one for lack of any text and one because the first
    // blank stands at the very start.
    for (const char* text : {"", " web server"}) {
        const error e = thrown([&] { Component component(text); }, text);
        EXPECT_EQ(Messages().get("err_bad_component") + "\n", e.message()) << text;
        EXPECT_EQ(1, e.e_class) << text;
    }
}

TEST(PackageTest, EvaluateStringReplacesKnownProperties) {
    Package package("ext-demo", "1.0");
    package.setProperty("EXT_CODE", "demo");
    package.setProperty("EMPTY", "");
    package.setProperty("LOOP", "[EXT_CODE]");
    // A known name in brackets is replaced even if its value is empty, while an unknown one stays
    // with its brackets. In "[a[EXT_CODE]]" the inner pair is replaced, giving "[ademo]", and the
    // result is not looked up again. An open bracket without its end is plain text.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Install [EXT_CODE] now", "Install demo now"},
        {"[EXT_CODE][EXT_CODE]", "demodemo"},
        {"[UNKNOWN] stays", "[UNKNOWN] stays"},
        {"[EMPTY]x", "x"},
        {"[LOOP]", "[EXT_CODE]"},  // values are not scanned again
        {"[a[EXT_CODE]]", "[ademo]"},
        {"no brackets", "no brackets"},
        {"open [EXT_CODE", "open [EXT_CODE"},
        {"[]", "[]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, package.evaluateString(c.text)) << c.text;
}

}  // namespace
}  // namespace package_test
