#include "installer/run/ReportError.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "common/base/CustomerFeedback.h"
#include "common/base/Redact.h"
#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/text/TextEscape.h"
#include "common/text/tinybind.h"
#include "installer/run/RunReports.h"
#include "installer/web/InstallationThread.h"
#include "tests/support/ProblemReportXml.h"
#include "tests/support/ReportCollector.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

std::string base64Decoded(const std::string& encoded) {
    std::string compact;
    for (char c : encoded)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    std::string out(compact.size(), '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(&out[0]),
                                     reinterpret_cast<const unsigned char*>(compact.data()),
                                     static_cast<int>(compact.size()));
    out.resize(static_cast<std::size_t>(size) - std::count(compact.end() - 2, compact.end(), '='));
    return out;
}

/// The raw (printed) content of the message element.
std::string printedMessage(const std::string& document) {
    const std::string open = "<message encoding=\"base64\">";
    const std::string::size_type start = document.find(open) + open.size();
    return document.substr(start, document.find("</message>") - start);
}

TEST(ReportErrorDocument, Base64LinesAndCdataRoundTrip) {
    ReportError::Details details;
    details.component = "installer";
    struct Case {
        std::size_t size;
        const char* ending;
    } cases[] = {{57, "&#x0D;&#x0A;"}, {58, "=="}};
    for (const Case& c : cases) {
        const std::string report(c.size, 'r');
        const std::string printed = printedMessage(ReportError::build_document(details, report));
        EXPECT_EQ(76u, printed.find("&#x0D;&#x0A;")) << c.size << ": " << printed;
        EXPECT_EQ(printed.size() - std::string(c.ending).size(), printed.rfind(c.ending))
            << c.size << ": " << printed;
        EXPECT_EQ(c.size == 57 ? 76u + 12 : 76u + 12 + 4, printed.size()) << printed;
    }
    details.summary = "a ]]> b ]]]> c]]>";
    const std::string document = ReportError::build_document(details, "x");
    EXPECT_EQ(details.summary, problemReportText(document, "summary")) << document;
    EXPECT_EQ("<absent>", problemReportText(document, "user_continued_installation"));
    EXPECT_EQ("<absent>", problemReportText(document, "package_installation_mode"));
    details.user_continued = 1;
    details.package_mode = 1;
    details.package_new_version = "2.0";
    const std::string full = ReportError::build_document(details, "x");
    EXPECT_EQ("false", problemReportText(full, "user_continued_installation"));
    EXPECT_EQ("upgrade", problemReportText(full, "package_installation_mode"));
    EXPECT_EQ("2.0", problemReportText(full, "package_new_version"));
    EXPECT_EQ("<absent>", problemReportText(full, "package_old_version"));
}

/// The sender is copied from its image in blocks: every size around a
/// block's end must arrive whole. A program that lost its tail would still
/// start (its section headers come last), so the bytes are compared.
TEST(ReportErrorSender, TheInstalledSenderIsAByteForByteCopyOfItsImage) {
    TempDir dir;
    const std::string image = dir.path() + "/image";
    const std::string installed = dir.path() + "/bin/send-error-report";
    const std::size_t block = 64 * 1024;
    for (std::size_t size : {std::size_t(0), std::size_t(1), block - 1, block, block + 1,
                             block + 2, 3 * block + 1}) {
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7 + i / 251);
        std::ofstream(image, std::ios::binary | std::ios::trunc) << content;
        ReportError::set_sender_locations(installed, image);
        EXPECT_EQ(installed, ReportError::get_sender_path()) << size;
        std::ifstream copy(installed, std::ios::binary);
        const std::string copied((std::istreambuf_iterator<char>(copy)), {});
        EXPECT_EQ(content.size(), copied.size()) << size;
        EXPECT_TRUE(content == copied) << size << " bytes copied differently";
    }
}

/// Reports allowed, the sender built beside the test installed into a
/// folder of the test with its settings pointing at the collector.
class ReportSendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_customer_feedback_folder(dir_.path() + "/markers");
        set_customer_feedback_enabled(true);
        set_customer_feedback_available(true);
        sender_ = dir_.path() + "/bin/send-error-report";
        ReportError::set_sender_locations(sender_, DECKWRIGHT_SENDER);
        ReportError::set_update_ticket_path(dir_.path() + "/update_ticket");
        ReportErrorStream::takeReport();
    }
    void TearDown() override {
        set_customer_feedback_folder("/var/quindarel");
        set_customer_feedback_available(false);
        ReportErrorStream::takeReport();
    }
    void configure(const std::string& endpoint, const std::string& interval = "3600") {
        ReportError::get_sender_path();
        std::ofstream(dir_.path() + "/bin/send-error-report.conf")
            << "endpoint=" << endpoint << "\ninterval=" << interval << "\n";
    }
    /// Runs the installed sender on document and waits for it.
    int runSender(const std::string& document) {
        const std::string input = dir_.path() + "/input";
        std::ofstream(input) << document;
        const std::string command = sender_ + " install --version 18.0 < " + input;
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Waits until no sender holds the lock: a sender keeps it until it
    /// exits, some time after the collector has its report, and one started
    /// meanwhile leaves its report unsent.
    void waitForSenderToEnd() {
        const std::string path = dir_.path() + "/bin/send-error-report.lock";
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_LE(0, fd) << path;
        EXPECT_EQ(0, ::flock(fd, LOCK_EX));
        ::close(fd);
    }

    TempDir dir_;
    std::string sender_;
    ReportCollector collector_;
};

TEST_F(ReportSendTest, ReportReachesTheCollectorWithoutSecrets) {
    configure(collector_.url());
    register_secret("s3cret-proxy-pass");
    ReportError::set_source_url("http://user:s3cret-proxy-pass@mirror.example/");
    std::ofstream(dir_.path() + "/update_ticket") << "  T-42\n";
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY) << "dpkg failed\n";
    ReportError::Details details;
    details.component = "installer";
    details.summary = "The installation failed ]]> badly";
    ReportError::send(details);
    const std::vector<ReportCollector::Request> requests = collector_.waitFor(1);
    ASSERT_EQ(1u, requests.size());
    const std::string& body = requests[0].body;
    EXPECT_EQ(std::string::npos, body.find("s3cret-proxy-pass")) << body;
    EXPECT_EQ("dpkg failed\n", base64Decoded(problemReportText(body, "message")));
    EXPECT_EQ(details.summary, problemReportText(body, "summary"));
    EXPECT_EQ("T-42", problemReportText(body, "update_ticket"));
    EXPECT_EQ("", ReportErrorStream::takeReport()) << "a send empties the collected text";
}

TEST_F(ReportSendTest, TheLockThrottlesASecondSendAndNoEndpointSendsNothing) {
    configure("");
    EXPECT_EQ(0, runSender("<error/>"));
    configure(collector_.url());
    EXPECT_EQ(0, runSender("<error/>"));
    ASSERT_EQ(1u, collector_.waitFor(1).size());
    EXPECT_NE(std::string::npos, collector_.received()[0].head.find("X-Product-Version: 18.0\r\n"))
        << collector_.received()[0].head;
    EXPECT_EQ(0, runSender("<error/>"));  // within the interval
    configure(collector_.url(), "0");
    EXPECT_EQ(0, runSender("<error/>"));  // the interval has passed
    EXPECT_EQ(2u, collector_.waitFor(2).size()) << "only the throttled send is missing";
}

TEST_F(ReportSendTest, DisabledFeedbackStartsNothingAndEmptiesTheText) {
    configure(collector_.url(), "0");
    set_customer_feedback_enabled(false);
    for (int failure = 0; failure < 2; ++failure) {
        ReportErrorStream(ReportErrorStream::COLLECT_ONLY) << "failure " << failure << "\n";
        ReportError::send(ReportError::Details());
    }
    set_customer_feedback_enabled(true);
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY) << "allowed\n";
    ReportError::send(ReportError::Details());
    const std::vector<ReportCollector::Request> requests = collector_.waitFor(1);
    ASSERT_EQ(1u, requests.size()) << "the disabled sends started no sender";
    EXPECT_EQ("allowed\n", base64Decoded(problemReportText(requests[0].body, "message")));
}

TEST_F(ReportSendTest, ALargeReportToASenderThatExitsEarlyLeavesTheInstallerAlive) {
    const std::string quitter = dir_.path() + "/quitter";
    std::ofstream(quitter) << "#!/bin/sh\nexit 0\n";
    ::chmod(quitter.c_str(), 0755);
    ReportError::set_sender_locations(dir_.path() + "/bin/quick-sender", quitter);
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY) << std::string(300 * 1024, 'x');
    ReportError::send(ReportError::Details());
    SUCCEED() << "still running";
    // The real sender reads its whole input before it decides anything.
    ReportError::set_sender_locations(sender_, DECKWRIGHT_SENDER);
    configure("");
    EXPECT_EQ(0, runSender(std::string(300 * 1024, 'x')));
}

TEST_F(ReportSendTest, RunFailuresAndFailedExaminationsAreReportedAsTheDriversSendThem) {
    configure(collector_.url(), "0");
    error refused = error::user();
    refused << "stopped by the operator";
    refused.addMark(error::NO_PROBLEM_REPORT);
    driver::send_failure_report(refused);
    // A failure before anything was collected is reported all the same.
    error failed = error::repository();
    failed << "The catalogue cannot be read";
    driver::send_failure_report(failed);
    ASSERT_EQ(1u, collector_.waitFor(1).size());
    const std::string first = collector_.received()[0].body;
    EXPECT_EQ("installer", problemReportText(first, "component"));
    EXPECT_EQ("error", problemReportText(first, "severity"));
    EXPECT_EQ(failed.message(), problemReportText(first, "summary"));
    EXPECT_EQ("ERROR: \n" + failed.report() + "\n", base64Decoded(problemReportText(first, "message")));

    // The examination's warning, after the operator stopped the installation
    // and after the operator went on with it.
    const struct {
        bool went_on;
        const char* continued;
        const char* said;
    } kAnswers[] = {{false, "false", "No"}, {true, "true", "Yes"}};
    size_t sent = 1;
    for (const auto& answer : kAnswers) {
        SCOPED_TRACE(answer.said);
        waitForSenderToEnd();
        driver::send_examination_report("Mail server: port 25 is taken", answer.went_on);
        ++sent;
        ASSERT_EQ(sent, collector_.waitFor(sent).size()) << "the marked refusal sent nothing";
        const std::string report = collector_.received()[sent - 1].body;
        EXPECT_EQ("precheck", problemReportText(report, "component"));
        EXPECT_EQ("warning", problemReportText(report, "severity"));
        EXPECT_EQ(answer.continued, problemReportText(report, "user_continued_installation"));
        const std::string text = base64Decoded(problemReportText(report, "message"));
        EXPECT_NE(std::string::npos, text.find("\nMail server: port 25 is taken\n")) << text;
        EXPECT_NE(std::string::npos,
                  text.find(std::string("User continued installation: ") + answer.said + "\n"))
            << text;
    }
}

TEST_F(ReportSendTest, AFailedWebInstallationIsReportedFromItsThread) {
    configure(collector_.url(), "0");
    TestLog log(dir_.path() + "/test.log");  // the thread keeps the console's messages
    error refused = error::user();
    refused << "stopped by the operator";
    refused.addMark(error::NO_PROBLEM_REPORT);
    error failed = error::packages();
    failed << "dpkg failed on vx-base";
    // As the web wizard runs its installation; nothing was collected before
    // either failure.
    for (const error& thrown : {refused, failed}) {
        InstallationThread installation([thrown] { throw thrown; },
                                        driver::report_failed_installation, nullptr);
        installation.wait();
        EXPECT_FALSE(installation.succeeded()) << thrown.message();
    }
    ASSERT_EQ(1u, collector_.waitFor(1).size()) << "the failed installation sent no report";
    const std::string body = collector_.received()[0].body;
    EXPECT_EQ("installer", problemReportText(body, "component"));
    EXPECT_EQ(failed.message(), problemReportText(body, "summary")) << "the refusal was reported";
    EXPECT_EQ("ERROR: \n" + failed.report() + "\n", base64Decoded(problemReportText(body, "message")));
}

TEST_F(ReportSendTest, OnlyTheDefaultProductsVersionReachesTheSender) {
    const std::string plain = shell_quote(sender_) + " install";
    struct Case {
        const char* product;
        const char* feedback_product;  ///< stored feedback product; empty: none stored
        const char* command_tail;
    } cases[] = {
        {"other", "", ""},
        {"vexon", "other", ""},
        {"vexon", " vexon\n", " --version '18.0.1'"},
    };
    for (const Case& c : cases) {
        if (*c.feedback_product) write_customer_feedback_product(c.feedback_product);
        ReportError::set_product_version(c.product, "18.0.1");
        EXPECT_EQ(plain + c.command_tail, ReportError::sender_command()) << c.product;
    }
}

}  // namespace
