// The settings of a component as the components listing prints them: the
// branches of each choice indented under their headers, the settings of
// other components left out, values by type.
#include "installer/reports/ComponentOptionsPrinter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/text/tinybind.h"
#include "installer/loader/ComponentParamOwner.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownError.h"

namespace {

const char kSettings[] =
    "<setting id='use_ssl' type='boolean' default-value='true'><description>SSL</description>"
    "  <setting id='port' type='integer' min='1' max='65535' default-value='443'>"
    "<description>Port</description></setting></setting>"
    "<setting id='mode' type='enum'><description>Mode</description>"
    "  <choice id='b'><name>Basic</name><setting id='bchild' type='string'/></choice>"
    "  <choice id='a'><name>Advanced</name><group><description>Extras</description>"
    "    <setting id='achild' type='email'/></group></choice></setting>"
    "<setting id='secret' type='password'/>";

class ComponentOptionsPrinterTest : public ::testing::Test {
  protected:
    void load(const DwComponent::ptr& component, const std::string& body) {
        tinybind::Document document(tinybind::from_text, "<settings>" + body + "</settings>");
        manager.createAll(std::make_shared<ComponentParamOwner>(component),
                          document.root("settings"));
    }
    std::string printed(const DwComponent::ptr& component, int* count = nullptr) {
        std::ostringstream out;
        ComponentOptionsPrinter printer(component, out);
        manager.accept(printer, ParamPtr(), ParamManager::ALL);
        if (count) *count = printer.count();
        return out.str();
    }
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

    TestCatalogue catalogue;
    DwComponent::ptr panel = catalogue.component("p", "panel", DwComponent::INSTALL);
    DwComponent::ptr other = catalogue.component("p", "other", DwComponent::INSTALL);
    TempDir home;
    ParamManager::values_t values;
    ParamManager manager{values, home.file("options.ini")};
};

TEST_F(ComponentOptionsPrinterTest, BranchesAreIndentedUnderTheirHeaders) {
    load(panel, kSettings);
    load(other, "<setting id='foreign' type='string' default-value='x'/>");
    ASSERT_TRUE(find("secret")->setValue("hunter2"));
    int count = 0;
    EXPECT_EQ(
        "    Option: use_ssl - SSL\n"
        "      Default: yes\n"
        "    For variant 'yes' following sub-options available:\n"
        "      Option: port - Port\n"
        "        Default: 443\n"
        "    Option: mode - Mode\n"
        "      b - Basic\n"
        "      a - Advanced\n"
        "    For variant 'a' following sub-options available:\n"
        "      === Extras ===\n"
        "        Option: achild - \n"
        "    For variant 'b' following sub-options available:\n"
        "      Option: bchild - \n"
        "    Option: secret - \n"
        "      Current: *******\n",
        printed(panel, &count));
    EXPECT_EQ(6, count) << "the sub-group header is no setting";
    EXPECT_EQ("    Option: foreign - \n      Default: x\n", printed(other));
}

TEST_F(ComponentOptionsPrinterTest, ABooleanThatIsNeitherTrueNorFalseIsAnInternalError) {
    load(panel, "<setting id='flag' type='boolean' default-value='maybe'/>");
    const error e = thrownError([&] { printed(panel); });
    EXPECT_EQ(error::INTERNAL, e.e_class) << e.message();
    EXPECT_NE(std::string::npos, e.message().find("installer/reports/ComponentOptionsPrinter"))
        << e.message();
}

}  // namespace
