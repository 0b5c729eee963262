// A package's XML action tree and the XML detection rules, with real
// commands through /bin/sh.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <boost/filesystem.hpp>
#include <memory>
#include <string>

#include "common/base/ReportErrorStream.h"
#include "common/packages/Package.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/Action_Execute.h"
#include "installer/catalogue/ActionsSequence.h"
#include "installer/catalogue/Detector.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

bool fileExists(const std::string& path) { return boost::filesystem::exists(path); }

class ActionTreeTest : public ::testing::Test {
  protected:
    ActionTreeTest() : log(dir / "log"), package("alpha", "1.0-1") {
        ReportErrorStream::takeReport();
        package.setProperty("DIR", dir.path());
    }

    std::unique_ptr<Action> load(const std::string& xml) {
        tinybind::Document document(tinybind::from_text, xml);
        return createAction(document.RootElement(), &package);
    }

    TempDir dir;
    TestLog log;
    Package package;
};

TEST_F(ActionTreeTest, TheFactoryKnowsTwoElementsAndRefusesUnknownChildren) {
    EXPECT_EQ(nullptr, load("<other/>"));
    EXPECT_NE(nullptr, dynamic_cast<Action_Execute*>(
                           load("<execute program='/bin/true' command-line=''/>").get()));
    const error e = thrownError([&] {
        load(
            "<actions sequence='s'><execute program='/bin/true' command-line=''/>"
            "<unknown/></actions>");
    });
    expectCodes(e, error::INTERNAL, error::REPEAT_USELESS, error::STATE_STABLE,
                error::SUPPORT_NEEDED);
    EXPECT_EQ("Unable to parse 'action' element unknown \n", e.message());
    EXPECT_THROW(createAction(tinybind::element_handle(), &package), tinybind::err);
    EXPECT_THROW(load("<actions/>"), tinybind::err);
}

TEST_F(ActionTreeTest, ANonCriticalFailureIsReportedOnceAndTheSequenceGoesOn) {
    std::unique_ptr<Action> tree = load(
        "<actions sequence='post' displayname='all of [DIR]'>"
        "  <execute displayname='fails' critical='false' program='/bin/sh'"
        "           command-line='-c \"exit 3\"'/>"
        "  <execute displayname='marks' program='/bin/sh'"
        "           command-line=\"-c 'echo ran &gt; &quot;$0&quot;' [DIR]/marker\"/>"
        "</actions>");
    EXPECT_EQ(0, tree->execute());
    EXPECT_EQ("ran\n", readFile(dir / "marker"));
    // The step's own line, then the sequence's line naming the step.
    EXPECT_EQ(
        "/bin/sh -c \"exit 3\" failed with error 3(0x00000003). Output: \n"
        "Action 'fails' failed with error 3(0x00000003)\n",
        ReportErrorStream::takeReport());
}

TEST_F(ActionTreeTest, ACriticalFailureEndsTheSequenceWithItsCode) {
    std::unique_ptr<Action> tree = load(
        "<actions sequence='post'>"
        "  <execute displayname='fails' program='/bin/sh' command-line='-c \"exit 4\"'/>"
        "  <execute displayname='never' program='/bin/sh' command-line=\"-c 'touch &quot;$0&quot;' "
        "[DIR]/never\"/>"
        "</actions>");
    EXPECT_EQ(4, tree->execute());
    EXPECT_FALSE(fileExists(dir / "never"));
    const std::string report = ReportErrorStream::takeReport();
    EXPECT_NE(std::string::npos, report.find("/bin/sh -c \"exit 4\" failed with error "
                                             "4(0x00000004). Output: "))
        << report;
    EXPECT_NE(std::string::npos, report.find("Action 'fails' failed with error 4(0x00000004)"));
}

TEST_F(ActionTreeTest, PropertyValuesEnterTheCommandQuoted) {
    package.setProperty("NAME", "x'; touch " + dir.file("pwned") + "; echo '");
    std::unique_ptr<Action> step = load(
        "<execute program='/bin/sh' working-dir='[DIR]'"
        " command-line=\"-c 'printf %s &quot;$0&quot; &gt; out' [NAME]\"/>");
    EXPECT_EQ(0, step->execute());
    EXPECT_FALSE(fileExists(dir / "pwned"));
    EXPECT_EQ(package.getProperty("NAME"), readFile(dir / "out"));
}

TEST_F(ActionTreeTest, StandardErrorFollowsTheOutputInTheLog) {
    std::unique_ptr<Action> step =
        load("<execute program='/bin/sh' command-line='-c \"echo out; echo err >&amp;2\"'/>");
    EXPECT_EQ(0, step->execute());
    EXPECT_NE(std::string::npos, log.text().find("output='out\nSTDERR:err\n'")) << log.text();
}

class DetectionTest : public ::testing::Test {
  protected:
    DetectionTest() : log(dir / "log") {}

    std::string detect(const std::string& rules, bool& found) {
        tinybind::Document document(tinybind::from_text, rules);
        return Detecting::detect(document.RootElement(), found);
    }

    std::string rule(const std::string& command, const std::string& attribute = "version") {
        return "<read-exec-xml-output command-line=\"" + command + "\" value-attr='" + attribute +
               "'/>";
    }

    TempDir dir;
    TestLog log;
};

TEST_F(DetectionTest, TheFirstRuleThatFindsAValueWins) {
    struct Case {
        std::string rules;
        bool found;
        std::string value;
    };
    const Case cases[] = {
        {rule("echo '&lt;p version=&quot;1.2&quot;/&gt;'"), true, "1.2"},
        {rule("echo '&lt;p/&gt;'") + rule("echo '&lt;p version=&quot;2&quot;/&gt;'"), true, "2"},
        {rule("echo '&lt;p version=&quot;&quot;/&gt;'"), false, ""},
        {rule("echo '&lt;p version=&quot;7&quot;/&gt;'; exit 1") +
             rule("echo '&lt;q version=&quot;8&quot;/&gt;'"),
         true, "8"},
        {rule("echo not xml"), false, ""},
        {rule("true"), false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        bool found = !c.found;
        EXPECT_EQ(c.value, detect("<detect>" + c.rules + "</detect>", found)) << c.rules;
        EXPECT_EQ(c.found, found) << c.rules;
    }
}

TEST_F(DetectionTest, AFailingCommandDetectsNothingAndLogsItsOutput) {
    FileLogLevel debug(Log::DEBUG);
    bool found = true;
    EXPECT_EQ("", detect("<d>" + rule("echo partial; exit 2") + "</d>", found));
    EXPECT_FALSE(found);
    EXPECT_NE(std::string::npos, log.text().find("Execution of echo partial; exit 2 failed: "))
        << log.text();
    EXPECT_NE(std::string::npos, log.text().find(". Output: partial")) << log.text();
}

TEST_F(DetectionTest, AnUnknownRuleStopsTheWholeList) {
    bool found = true;
    const error e = thrownError([&] {
        detect(
            "<d><read-file path='x'/>" + rule("echo '&lt;p version=&quot;1&quot;/&gt;'") + "</d>",
            found);
    });
    expectCodes(e, error::INTERNAL, error::REPEAT_USELESS, error::STATE_STABLE,
                error::SUPPORT_NEEDED);
    EXPECT_EQ("Unknown detection type 'read-file' has been occured\n", e.message());
    EXPECT_FALSE(found);
    EXPECT_THROW(Detecting::createDetector(tinybind::element_handle()), tinybind::err);
    tinybind::Document missing(tinybind::from_text, "<read-exec-xml-output command-line='x'/>");
    EXPECT_THROW(Detecting::createDetector(missing.RootElement()), tinybind::err);
}

TEST_F(DetectionTest, TheCommandSeesNoProxyCredentials) {
    ScopedVariable proxy("all_proxy", "socks5://u:p@127.0.0.1:1080");
    bool found = false;
    EXPECT_EQ(
        "socks5://127.0.0.1:1080",
        detect("<d>" + rule("echo &quot;&lt;p v='$all_proxy'/&gt;&quot;", "v") + "</d>", found));
}

}  // namespace
