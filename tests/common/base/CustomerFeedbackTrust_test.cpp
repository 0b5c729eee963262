// The markers of the operator's feedback choice decide whether problem
// reports leave the machine: only root's own regular file counts, each rule
// refusing what only it refuses, and the file written is never another's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <fstream>
#include <functional>
#include <string>

#include "common/base/CustomerFeedback.h"
#include "common/base/error.h"
#include "tests/support/TempDir.h"

namespace customer_feedback_trust_test {

/// Points the markers at a folder of the test's own while it lives.
class MarkerFolder {
  public:
    MarkerFolder() {
        boost::filesystem::create_directories(path());
        set_customer_feedback_folder(path());
    }
    ~MarkerFolder() { set_customer_feedback_folder("/var/quindarel"); }
    MarkerFolder(const MarkerFolder&) = delete;
    MarkerFolder& operator=(const MarkerFolder&) = delete;
    std::string path() const { return dir_.path() + "/var/quindarel"; }
    std::string marker(const char* name) const { return path() + "/" + name; }

  private:
    TempDir dir_;
};

struct Row {
    const char* what;
    std::function<void(const std::string& path)> plant;
    bool trusted;
};

const Row kRows[] = {
    {"root's regular file", [](const std::string& p) { std::ofstream(p) << "vexon-x"; }, true},
    {"another user's regular file",
     [](const std::string& p) {
         std::ofstream(p) << "vexon-x";
         ASSERT_EQ(0, ::chown(p.c_str(), 65534, 65534));
     },
     false},
    {"root's folder", [](const std::string& p) { ASSERT_EQ(0, ::mkdir(p.c_str(), 0755)); }, false},
    {"root's FIFO", [](const std::string& p) { ASSERT_EQ(0, ::mkfifo(p.c_str(), 0644)); }, false},
};

TEST(CustomerFeedbackTrust, OnlyRootsOwnRegularFileIsAMarker) {
    for (const Row& row : kRows) {
        MarkerFolder folder;
        row.plant(folder.marker("feedback-disabled"));
        EXPECT_EQ(row.trusted ? FEEDBACK_DISABLED : FEEDBACK_UNDECIDED,
                  get_customer_feedback_state())
            << row.what;
    }
}

TEST(CustomerFeedbackTrust, OnlyRootsOwnRegularFileIsReadOrWritten) {
    for (const Row& row : kRows) {
        MarkerFolder folder;
        row.plant(folder.marker("feedback-product"));
        EXPECT_EQ(row.trusted ? "vexon-x" : "vexon", read_customer_feedback_product()) << row.what;
        bool written = true;
        try {
            write_customer_feedback_product("other");
        } catch (const error&) {
            written = false;
        }
        EXPECT_EQ(row.trusted, written) << row.what;
    }
}

}  // namespace customer_feedback_trust_test
