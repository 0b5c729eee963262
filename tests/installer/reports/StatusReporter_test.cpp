#include "installer/reports/StatusReporter.h"

#include <gtest/gtest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

#include "common/base/Messages.h"
#include "common/progress/Progress.h"
#include "common/progress/ProgressShm.h"
#include "tests/installer/reports/ReportTestSupport.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/ProcessTestSupport.h"

// The names of this file are its own when it is compiled merged with others.
namespace status_reporter_test {
namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

class StatusReporterTest : public ::testing::Test, protected PrivateRunTest {
  protected:
    /// The block's segment, as another program would find it; -1 when missing.
    static int segment() { return ::shmget(0x4e7b0, 0, 0); }
};

TEST_F(StatusReporterTest, WithoutSegmentReportsTheIdleState) {
    REQUIRE_PRIVATE_IPC();
    ASSERT_EQ(-1, segment()) << "a fresh IPC namespace holds no status block";
    EXPECT_EQ("\n\n\n", print_report(StatusReporter(0, ""), false).out);
    const Printed xml = print_report(StatusReporter(0, ""), true);
    EXPECT_EQ(std::string(kDeclaration) +
                  "<deckwright status=\"ok\"><progress><stage stage=\"0\" stage_n=\"0\" id=\"\" "
                  "title=\"\" /><step step=\"0\" step_n=\"0\" id=\"\" title=\"\" /></progress>"
                  "</deckwright>\n",
              xml.out);
    EXPECT_EQ("", xml.err);
}

TEST_F(StatusReporterTest, ReadsTheStagesThatAnotherProcessWrote) {
    REQUIRE_PRIVATE_IPC();
    ASSERT_EQ(0, run_in_child([] {
                  Progress::stage(3, 2);
                  Progress::step("download", "pkg <a> & \"b\"");
                  return 0;
              }));
    const std::string title = Messages().get("progress_stage_download");
    const Printed text = print_report(StatusReporter(2, "in use"), false);
    EXPECT_EQ("\nBUSY: in use\n\nOverall progress: 3/4: - " + title +
                  "\nCurrent step: 1/2: - pkg <a> & \"b\"\n",
              text.out);

    const Printed xml = print_report(StatusReporter(2, "in use"), true);
    EXPECT_EQ(std::string(kDeclaration) +
                  "<deckwright status=\"busy\" error_message=\"in use\"><progress><stage "
                  "stage=\"3\" stage_n=\"4\" id=\"download\" title=\"" +
                  title +
                  "\" /><step step=\"1\" step_n=\"2\" id=\"download\" title='pkg &lt;a&gt; "
                  "&amp; &quot;b&quot;' /></progress></deckwright>\n",
              xml.out);
    EXPECT_EQ("", xml.err) << "nothing goes to standard error in XML mode";
    EXPECT_EQ("", xml_problems(xml.out));
}

TEST_F(StatusReporterTest, ShowsHowTheLastRunEnded) {
    REQUIRE_PRIVATE_IPC();
    ASSERT_EQ(0, run_in_child([] {
                  Progress::stage(4, 1);
                  Progress::step("install", "step\x01 one");
                  Progress::fail("dpkg <broke> \x02 here");
                  return 0;
              }));
    const std::string title = Messages().get("install_start");
    const Printed text = print_report(StatusReporter(1, "failed"), false);
    EXPECT_EQ(
        "\nERROR: failed\n\nDeckwright failed: dpkg <broke> \x02 here\n\nOverall progress: "
        "4/4: - " +
            title + "\nCurrent step: 1/1: - step\x01 one\n",
        text.out);
    const Printed xml = print_report(StatusReporter(1, "failed"), true);
    EXPECT_EQ(
        std::string(kDeclaration) +
            "<deckwright status=\"error\" error_message=\"failed\"><progress finished=\"true\" "
            "failed=\"true\"><error>dpkg &lt;broke&gt;  here</error><stage stage=\"4\" "
            "stage_n=\"4\" id=\"inst\" title=\"" +
            title +
            "\" /><step step=\"1\" step_n=\"1\" id=\"install\" title=\"step one\" />"
            "</progress></deckwright>\n",
        xml.out);
    EXPECT_EQ("", xml.err);
    EXPECT_EQ("", xml_problems(xml.out));

    ASSERT_EQ(0, run_in_child([] {
                  Progress::finish();
                  return 0;
              }));
    EXPECT_EQ("\n\n\nDeckwright finished. \n\nOverall progress: 4/4: - " + title +
                  "\nCurrent step: 1/1: - step\x01 one\n",
              print_report(StatusReporter(0, ""), false).out);
}

// The labels of the status are the language's; the English ones stay as
// scripts read them.
TEST_F(StatusReporterTest, TheLabelsAreInTheOperatorsLanguage) {
    REQUIRE_PRIVATE_IPC();
    ASSERT_EQ(0, run_in_child([] {
                  Progress::stage(4, 1);
                  Progress::step("install", "one");
                  Progress::fail("broken");
                  return 0;
              }));
    for (const char* code : {"he_IL", "de_DE", "ar"}) {
        Messages::setLocale(code);
        const std::string text = print_report(StatusReporter(1, "failed"), false).out;
        for (const char* key : {"status_label_failed", "status_label_overall", "status_label_step"})
            EXPECT_NE(std::string::npos, text.find(Messages().get(key))) << code << " " << key;
        for (const char* english : {"Deckwright failed: ", "Overall progress: ", "Current step: "})
            EXPECT_EQ(std::string::npos, text.find(english)) << code << "\n" << text;
    }
    Messages::setLocale("en_US");
    EXPECT_EQ("Deckwright failed: ", Messages().get("status_label_failed"));
    EXPECT_EQ("Deckwright finished. ", Messages().get("status_label_finished"));
    EXPECT_EQ("Overall progress: ", Messages().get("status_label_overall"));
    EXPECT_EQ("Current step: ", Messages().get("status_label_step"));
}

TEST_F(StatusReporterTest, ACutInstallationNamesTheCommandThatFinishesIt) {
    REQUIRE_PRIVATE_IPC();
    ASSERT_EQ(0, run_in_child([] {
                  Progress::finish();
                  return 0;
              }));
    const StatusReporter::LastInstallation cut = StatusReporter::LastInstallation::CUT;
    const std::string named =
        print_report(StatusReporter(0, "", cut, "deckwright upgrade vexon vexon-18.1"), false).out;
    EXPECT_NE(std::string::npos,
              named.find("Deckwright failed: The last installation did not finish. Run "
                         "'deckwright upgrade vexon vexon-18.1' to finish it."))
        << named;
    const std::string plain = print_report(StatusReporter(0, "", cut), false).out;
    EXPECT_NE(std::string::npos, plain.find("Run 'deckwright update' to finish it.")) << plain;
    // A record that cannot be read: its own text stands for the cut run,
    // in XML too; a run that finished as recorded shows no such text.
    const std::string unreadable = "the record cannot be read";
    const std::string said = print_report(StatusReporter(0, "", cut, "", unreadable), false).out;
    EXPECT_NE(std::string::npos, said.find("Deckwright failed: " + unreadable)) << said;
    const std::string xml = print_report(StatusReporter(0, "", cut, "", unreadable), true).out;
    EXPECT_NE(std::string::npos, xml.find("finished=\"true\" failed=\"true\"")) << xml;
    EXPECT_NE(std::string::npos, xml.find(unreadable)) << xml;
    const std::string recorded = print_report(
        StatusReporter(0, "", StatusReporter::LastInstallation::AS_RECORDED, "", unreadable), false)
        .out;
    EXPECT_EQ(std::string::npos, recorded.find(unreadable)) << recorded;
    EXPECT_NE(std::string::npos, recorded.find("Deckwright finished.")) << recorded;
}

TEST_F(StatusReporterTest, StageZeroHasNoTextLinesButItsElementsInXml) {
    REQUIRE_PRIVATE_IPC();
    ASSERT_EQ(0, run_in_child([] {
                  Progress::stage(0, 0);
                  return 0;
              }));
    EXPECT_EQ("\n\n\n", print_report(StatusReporter(0, ""), false).out);
    const std::string xml = print_report(StatusReporter(0, ""), true).out;
    EXPECT_NE(std::string::npos, xml.find("<stage stage=\"0\" stage_n=\"4\" id=\"init\""));
    EXPECT_NE(std::string::npos, xml.find("<step step=\"0\" step_n=\"0\" id=\"\" title=\"\" />"));
}

// Another program may leave a field full to its last byte, without its end:
// the report takes the field and nothing of the one after it.
TEST_F(StatusReporterTest, AFieldWithoutItsEndIsReadToItsSizeOnly) {
    REQUIRE_PRIVATE_IPC();
    ASSERT_EQ(0, run_in_child([] {
                  Progress::stage(3, 1);
                  Progress::step("download", "Title");
                  ProgressShm shm;
                  std::memset(shm.block()->step_id, 'i', sizeof shm.block()->step_id);
                  return 0;
              }));
    const std::string xml = print_report(StatusReporter(0, ""), true).out;
    EXPECT_NE(std::string::npos, xml.find("id=\"" + std::string(80, 'i') + "\" title=\"Title\""))
        << xml;
}

}  // namespace
}  // namespace status_reporter_test
