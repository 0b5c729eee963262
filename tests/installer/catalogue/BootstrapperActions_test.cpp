// Reading bootstrapper actions from a build file's element, and running one
// with the real /bin/sh.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "common/text/tinybind.h"
#include "installer/catalogue/BootstrapperExecCmd.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

using Bootstrapper::Action_ExecCmd;
using Bootstrapper::actions_t;

actions_t readActions(const std::string& xml, const std::string& parent = "base") {
    tinybind::Document document(tinybind::from_text, xml);
    actions_t list;
    Bootstrapper::loadActions(list, document.RootElement(), parent, "vexon/18.0/x.build.inf3");
    return list;
}

const Action_ExecCmd& execCmd(const actions_t& list, std::size_t index) {
    return dynamic_cast<const Action_ExecCmd&>(*list.at(index));
}

TEST(BootstrapperActionsTest, ReadsAttributesWithTheirDefaultsInDocumentOrder) {
    const actions_t list = readActions(
        "<bootstrapper>\n"
        "  <package file='x.deb'/>\n"
        "  <action sequence='prep' exec-cmd='true'/>\n"
        "  <action sequence='post' stage='commit' sequence-order='-5' operation='remove'\n"
        "          critical='false' exec-cmd='echo hi' arch='x86_64'/>\n"
        "  <action sequence='post' critical='FALSE' sequence-order='+7' exec-cmd='x'/>\n"
        "</bootstrapper>",
        "18.0.1");
    ASSERT_EQ(3u, list.size());
    const Action_ExecCmd& first = execCmd(list, 0);
    EXPECT_EQ("prep", first.sequence);
    EXPECT_EQ("execute", first.stage);
    EXPECT_EQ(0, first.sequence_order);
    EXPECT_EQ("install", first.operation);
    EXPECT_EQ("18.0.1", first.parent_name);
    EXPECT_TRUE(first.critical);
    EXPECT_EQ("", first.arch);
    const Action_ExecCmd& second = execCmd(list, 1);
    EXPECT_EQ("commit", second.stage);
    EXPECT_EQ(-5, second.sequence_order);
    EXPECT_EQ("remove", second.operation);
    EXPECT_FALSE(second.critical);
    EXPECT_EQ("echo hi", second.exec_cmd);
    EXPECT_EQ("x86_64", second.arch);
    // Only exactly "false" makes an action non-critical.
    EXPECT_TRUE(execCmd(list, 2).critical);
    EXPECT_EQ(7, execCmd(list, 2).sequence_order);
}

TEST(BootstrapperActionsTest, RefusesMalformedActionsNamingFileRowAndColumn) {
    struct Case {
        const char* attributes;
        const char* text;
    };
    const Case cases[] = {
        {"sequence='prep' sequence-order='1-2' exec-cmd='x'", "'1-2'"},
        {"sequence='prep' sequence-order='4294967297' exec-cmd='x'", "'4294967297'"},
        {"sequence='prep' sequence-order='-2147483649' exec-cmd='x'", "'-2147483649'"},
        {"sequence='prep' sequence-order='' exec-cmd='x'", "sequence-order"},
        {"sequence='prep' sequence-order=' 3' exec-cmd='x'", "' 3'"},
        {"exec-cmd='x'", "sequence"},
        {"sequence='prep'", "exec-cmd"},
    };
    for (const Case& c : cases) {
        const std::string xml = std::string(
                                    "<bootstrapper>\n  <action sequence='post' "
                                    "exec-cmd='ok'/>\n  <action ") +
                                c.attributes + "/>\n</bootstrapper>";
        actions_t list;
        const error e = thrownError([&] {
            tinybind::Document document(tinybind::from_text, xml);
            Bootstrapper::loadActions(list, document.RootElement(), "base", "dir/x.build.inf3");
        });
        expectCodes(e, error::REPOSITORY, error::REPEAT_USELESS, error::STATE_STABLE,
                    error::SUPPORT_NEEDED, c.attributes);
        EXPECT_NE(std::string::npos, e.message().find(c.text)) << e.message();
        EXPECT_NE(std::string::npos,
                  e.message().find("(dir/x.build.inf3: element 'action', row 3, col 3)"))
            << e.message();
        EXPECT_TRUE(list.empty()) << c.attributes;
    }
}

TEST(BootstrapperActionsTest, TakesTheLimitsOfInt) {
    const actions_t list = readActions(
        "<b><action sequence='p' sequence-order='2147483647' exec-cmd='x'/>"
        "<action sequence='p' sequence-order='-2147483648' exec-cmd='x'/></b>");
    EXPECT_EQ(2147483647, list[0]->sequence_order);
    EXPECT_EQ(-2147483647 - 1, list[1]->sequence_order);
}

TEST(BootstrapperActionsTest, AnElementCopyKeepsThePlaceOfItsActions) {
    // The build file reader keeps a detached copy of the element; errors
    // read from the copy still name the row and column in the file.
    tinybind::Document document(tinybind::from_text,
                                "<build>\n<bootstrapper>\n <action exec-cmd='x'/></bootstrapper>"
                                "</build>");
    std::unique_ptr<TiXmlNode> copy(
        document.RootElement()->FirstChildElement("bootstrapper")->Clone());
    actions_t list;
    const error e = thrownError(
        [&] { Bootstrapper::loadActions(list, copy->ToElement(), "base", "f.build.inf3"); });
    EXPECT_NE(std::string::npos, e.message().find("row 3, col 2")) << e.message();
}

class ExecCmdTest : public ::testing::Test {
  protected:
    ExecCmdTest() : log(dir / "log") {}

    Action_ExecCmd action(const std::string& command, int order = 0) {
        return Action_ExecCmd("prep", "execute", order, "install", "base", true, command, "");
    }

    TempDir dir;
    TestLog log;
};

TEST_F(ExecCmdTest, SucceedsOnExitZeroOnlyAndLogsTheOutcome) {
    EXPECT_TRUE(action("echo done; true").execute());
    EXPECT_NE(std::string::npos, log.text().find("exit code: 0, output: done")) << log.text();
    EXPECT_FALSE(action("exit 3").execute());
    EXPECT_NE(std::string::npos,
              log.text().find("parent_name='base', sequence='prep', stage='execute', "
                              "sequence_order='0', operation='install', exec_cmd='exit 3', "
                              "m_arch='', exit code: 3"))
        << log.text();
}

TEST_F(ExecCmdTest, NegativeExitCodesAreShownInHexadecimal) {
    EXPECT_EQ("0", Bootstrapper::exitCodeText(0));
    EXPECT_EQ("255", Bootstrapper::exitCodeText(255));
    EXPECT_EQ("0xffffffff", Bootstrapper::exitCodeText(-1));
    EXPECT_EQ("0x80000000", Bootstrapper::exitCodeText(-2147483647 - 1));
}

TEST_F(ExecCmdTest, TheCommandSeesNoProxyCredentials) {
    ScopedVariable http("http_proxy", "http://joe:s3cret@proxy.test:3128/");
    ScopedVariable https("HTTPS_PROXY", "http://proxy.test:3128");
    const std::string out = dir / "env";
    EXPECT_TRUE(action("echo \"$http_proxy $HTTPS_PROXY\" > " + out).execute());
    EXPECT_EQ("http://proxy.test:3128/ http://proxy.test:3128\n", readFile(out));
}

TEST_F(ExecCmdTest, CloneAndReplaceInCommand) {
    Action_ExecCmd original = action("run @DIR@ @DIR@", 4);
    std::unique_ptr<Bootstrapper::Action> copy = original.clone();
    copy->replaceInCommand("@DIR@", "/opt");
    copy->replaceInCommand("@NONE@", "x");
    EXPECT_EQ("run /opt @DIR@", dynamic_cast<Action_ExecCmd&>(*copy).exec_cmd);
    EXPECT_EQ("run @DIR@ @DIR@", original.exec_cmd);
    EXPECT_EQ(4, copy->sequence_order);
}

}  // namespace
