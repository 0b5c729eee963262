#include "common/base/ReportErrorStream.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/base/CustomerFeedback.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

TEST(ReportErrorStream, LogsAtItsLevelAndCollects) {
    TempDir dir;
    TestLog log(dir.path() + "/log");
    ReportErrorStream::takeReport();
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY)
        << "Rpm failed to install packages:" << std::endl;
    ReportErrorStream(Log::ERROR) << "Return code: " << 7 << std::endl;
    ReportErrorStream(Log::ERROR) << "";
    EXPECT_EQ("Rpm failed to install packages:\nReturn code: 7\n", ReportErrorStream::takeReport());
    EXPECT_EQ("", ReportErrorStream::takeReport());
    EXPECT_EQ(std::string::npos, log.text().find("Rpm failed")) << log.text();
    EXPECT_NE(std::string::npos, log.text().find("Return code: 7")) << log.text();
}

TEST(ReportErrorStream, MasksSecrets) {
    register_secret("report-secret-value");
    ReportErrorStream::takeReport();
    ReportErrorStream(ReportErrorStream::COLLECT_ONLY)
        << "proxy password report-secret-value and http://joe:pw@proxy:3128/";
    const std::string report = ReportErrorStream::takeReport();
    EXPECT_EQ(std::string::npos, report.find("report-secret-value")) << report;
    EXPECT_EQ(std::string::npos, report.find("joe:pw")) << report;
}

TEST(ReportErrorStream, ConcurrentWritersLoseNothing) {
    ReportErrorStream::takeReport();
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([] {
            for (int i = 0; i < 500; ++i) ReportErrorStream(ReportErrorStream::COLLECT_ONLY) << "x";
        });
    }
    for (auto& writer : writers) writer.join();
    EXPECT_EQ(std::string(2000, 'x'), ReportErrorStream::takeReport());
}

TEST(CustomerFeedback, AvailabilityIsOffUntilSet) {
    EXPECT_FALSE(is_customer_feedback_available());
    set_customer_feedback_available(true);
    EXPECT_TRUE(is_customer_feedback_available());
    set_customer_feedback_available(false);
    EXPECT_FALSE(is_customer_feedback_available());
}

}  // namespace
