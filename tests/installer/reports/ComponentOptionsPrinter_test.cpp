// The settings of a component as the components listing prints them: the
// branches of each choice indented under their headers, the settings of
// other components left out, values by type, each setting's type and
// limits; the same in XML.
#include "installer/reports/ComponentOptionsPrinter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sstream>

#include "common/text/tinybind.h"
#include "installer/loader/ComponentParamOwner.h"
#include "installer/reports/ComponentOptionsXml.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownError.h"

namespace {

// Holds seven settings: use_ssl, mode, secret and home at the top, with port, bchild and achild
// nested. The setting port sits straight inside a boolean, so its branch is the value yes, while
// bchild and achild sit inside choices. Choice b is declared before a so that the order of the
// branches in the output can be told from the order of declaration.
const char kSettings[] =
    "<setting id='use_ssl' type='boolean' default-value='true'><description>SSL</description>"
    "  <setting id='port' type='integer' min='1' max='65535' default-value='443'>"
    "<description>Port</description></setting></setting>"
    "<setting id='mode' type='enum'><description>Mode</description>"
    "  <choice id='b'><name>Basic</name>"
    "    <setting id='bchild' type='string' min-length='2' max-length='8' regex='^[a-z]+$'/>"
    "  </choice>"
    "  <choice id='a'><name>Advanced</name><group><description>Extras</description>"
    "    <setting id='achild' type='email'/></group></choice></setting>"
    "<setting id='secret' type='password' min-length='12'/>"
    "<setting id='home' type='path' exists='true'/>";

class ComponentOptionsPrinterTest : public ::testing::Test {
  protected:
    // The wrapping element gives the parser a single root however many settings body holds. Each
    // call adds to the same manager, so a test can load two components side by side.
    void load(const DwComponent::ptr& component, const std::string& body) {
        tinybind::Document document(tinybind::from_text, "<settings>" + body + "</settings>");
        manager.createAll(std::make_shared<ComponentParamOwner>(component),
                          document.root("settings"));
    }
    // The traversal covers the settings of both components, so leaving out the other one is the
    // printer's work. A new printer for each call makes the count start afresh.
    std::string printed(const DwComponent::ptr& component, int* count = nullptr) {
        std::ostringstream out;
        ComponentOptionsPrinter printer(component, out);
        manager.accept(printer, ParamPtr(), ParamManager::ALL);
        if (count) *count = printer.count();
        return out.str();
    }
    // Walks the whole manager and does not stop at a match: a later setting with the same id would
    // win, and an unknown id gives a null pointer.
    ParamPtr find(const std::string& id) {
        struct Finder : ParamManager::Visitor {
            void visit(const ParamPtr& param) override {
                if (param->getId() == id) found = param;
            }
            std::string id;
            ParamPtr found;
        } finder;
        finder.id = id;
        manager.accept(finder, ParamPtr(), ParamManager::ALL);
        return finder.found;
    }

    // Must stay above panel and other, whose initialisers call it.
    TestCatalogue catalogue;
    DwComponent::ptr panel = catalogue.component("p", "panel", DwComponent::INSTALL);
    DwComponent::ptr other = catalogue.component("p", "other", DwComponent::INSTALL);
    TempDir home;
    ParamManager::values_t values;
    // Members are built in the order of declaration, so this one has to follow values and home,
    // which it is built from.
    ParamManager manager{values, home.file("options.ini")};
};

TEST_F(ComponentOptionsPrinterTest, BranchesAreIndentedUnderTheirHeaders) {
    load(panel, kSettings);
    load(other, "<setting id='foreign' type='string' default-value='x'/>");
    // The value has thirteen characters, which meets the minimum of 12, and it is expected below
    // as one star for each. A refused value would leave no Current line, so the test stops here.
    ASSERT_TRUE(find("secret")->setValue("hunter2hunter"));
    int count = 0;
    // The choices keep their declared order, b then a, but their branches follow as a then b. A
    // setting without a description still gets the dash and the space after its id.
    EXPECT_EQ(
        "    Option: use_ssl - SSL\n"
        "      Type: boolean, yes or no\n"
        "      Default: yes\n"
        "    For variant 'yes' following sub-options available:\n"
        "      Option: port - Port\n"
        "        Type: integer, min 1, max 65535\n"
        "        Default: 443\n"
        "    Option: mode - Mode\n"
        "      Type: enum, one of:\n"
        "      b - Basic\n"
        "      a - Advanced\n"
        "    For variant 'a' following sub-options available:\n"
        "      === Extras ===\n"
        "        Option: achild - \n"
        "          Type: email\n"
        "    For variant 'b' following sub-options available:\n"
        "      Option: bchild - \n"
        "        Type: string, min-length 2, max-length 8, regex ^[a-z]+$\n"
        "    Option: secret - \n"
        "      Type: password, min-length 12\n"
        "      Current: *************\n"
        "    Option: home - \n"
        "      Type: path, must exist\n",
        printed(panel, &count));
    EXPECT_EQ(7, count) << "the sub-group header is no setting";
    // The same manager printed for the other component gives its one setting and none of the
    // seven.
    EXPECT_EQ("    Option: foreign - \n      Type: string\n      Default: x\n", printed(other));
}

// The XML listing carries the same: each setting with its type, limits,
// choices and value, the settings of a branch inside the branch's variant.
TEST_F(ComponentOptionsPrinterTest, TheXmlListingNestsBranchesAndCarriesTheLimits) {
    load(panel, kSettings);
    load(other, "<setting id='foreign' type='string' default-value='x'/>");
    ASSERT_TRUE(find("secret")->setValue("hunter2hunter"));
    TiXmlElement component("component");
    // The visitor builds its elements inside component, which is therefore serialised only after
    // the traversal is over.
    ComponentOptionsXml options(panel, component);
    manager.accept(options, ParamPtr(), ParamManager::ALL);
    TiXmlPrinter printer;
    // Stream printing leaves out indentation and line breaks, so the document compares as one
    // string.
    printer.SetStreamPrinting();
    component.Accept(&printer);
    // A boolean lists its choices yes and no like an enum, and an empty description is still
    // written as an element.
    EXPECT_EQ(
        "<component><options>"
        "<option id=\"use_ssl\" type=\"boolean\" default=\"yes\"><description>SSL</description>"
        "<choice id=\"yes\" /><choice id=\"no\" />"
        "<variant value=\"yes\"><option id=\"port\" type=\"integer\" min=\"1\" max=\"65535\" "
        "default=\"443\"><description>Port</description></option></variant></option>"
        "<option id=\"mode\" type=\"enum\"><description>Mode</description>"
        "<choice id=\"b\">Basic</choice><choice id=\"a\">Advanced</choice>"
        "<variant value=\"a\"><group><description>Extras</description>"
        "<option id=\"achild\" type=\"email\"><description></description></option></group>"
        "</variant><variant value=\"b\"><option id=\"bchild\" type=\"string\" min-length=\"2\" "
        "max-length=\"8\" regex=\"^[a-z]+$\"><description></description></option></variant>"
        "</option>"
        "<option id=\"secret\" type=\"password\" min-length=\"12\" current=\"*************\">"
        "<description></description></option>"
        "<option id=\"home\" type=\"path\" exists=\"true\"><description></description></option>"
        "</options></component>",
        std::string(printer.CStr()));
    EXPECT_EQ(7, options.count());
}

TEST_F(ComponentOptionsPrinterTest, ABooleanThatIsNeitherTrueNorFalseIsAnInternalError) {
    // Loading accepts the odd default; it is the printing that has to refuse it.
    load(panel, "<setting id='flag' type='boolean' default-value='maybe'/>");
    // Only the printing is inside the lambda, so an error raised while loading could not pass for
    // the expected one.
    const error e = thrownError([&] { printed(panel); });
    EXPECT_EQ(error::INTERNAL, e.e_class) << e.message();
    // The source path in the message shows that the printer raised the error and not some other
    // code on the way.
    EXPECT_NE(std::string::npos, e.message().find("installer/reports/ComponentOptionsPrinter"))
        << e.message();
}

}  // namespace
