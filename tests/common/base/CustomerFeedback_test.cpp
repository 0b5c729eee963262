/*
 * Checks how marker files in a folder decide the feedback state, the permission for error reports
 * and the stored product name. The fixture points the process-wide folder setting at a temporary
 * place, the cases plant markers with place() or through the functions under test, and the results
 * are read back through the public functions and the file system. One case gives a file to another
 * user and expects that it no longer counts, so it needs root.
 */
#include "common/base/CustomerFeedback.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "common/base/error.h"
#include "tests/support/TempDir.h"

namespace {

/// Points the markers at a fresh folder and restores the process-wide
/// values afterwards.
class CustomerFeedbackTest : public ::testing::Test {
  protected:
    // The folder is named but not created, so a case that plants nothing also covers a missing
    // folder.
    void SetUp() override {
        folder_ = dir_.path() + "/var/quindarel";
        set_customer_feedback_folder(folder_);
        set_customer_feedback_available(true);
    }
    void TearDown() override {
        set_customer_feedback_folder("/var/quindarel");
        set_customer_feedback_available(false);
    }
    std::string marker(const std::string& name) const { return folder_ + "/" + name; }
    // Creates the folder when needed and replaces the content of an existing marker; with no text
    // the file is empty, which is enough for the enabled and disabled markers.
    void place(const std::string& name, const std::string& text = "") {
        boost::filesystem::create_directories(folder_);
        std::ofstream(marker(name)) << text;
    }
    // lstat also reports a link whose destination is missing, so no leftover entry goes unnoticed.
    bool exists(const std::string& name) const {
        struct stat status;
        return ::lstat(marker(name).c_str(), &status) == 0;
    }

    TempDir dir_;
    std::string folder_;
};

TEST_F(CustomerFeedbackTest, StateAndPermissionFollowTheMarkers) {
    // One row for both passes. The two allowed columns differ in a single row: undecided with
    // feedback available gives false in the interactive pass and true after the default is
    // switched on.
    struct Case {
        const char* what;
        bool enabled_file;
        bool disabled_file;
        bool available;
        CustomerFeedbackState state;
        bool allowed_interactive;
        bool allowed_non_interactive;
    } cases[] = {
        {"allowed", true, false, true, FEEDBACK_ENABLED, true, true},
        {"denied", false, true, true, FEEDBACK_DISABLED, false, false},
        {"both files: denied wins", true, true, true, FEEDBACK_DISABLED, false, false},
        {"undecided", false, false, true, FEEDBACK_UNDECIDED, false, true},
        {"allowed, catalogue without feedback", true, false, false, FEEDBACK_ENABLED, false, false},
        {"undecided, catalogue without feedback", false, false, false, FEEDBACK_UNDECIDED, false,
         false},
    };
    // The default-on switch cannot be cleared: the interactive column first,
    // for every case, then the non-interactive one.
    for (int nonInteractive = 0; nonInteractive < 2; ++nonInteractive) {
        if (nonInteractive) set_customer_feedback_default_on();
        for (const Case& c : cases) {
            // A new folder for each row keeps the markers of the row before from counting. It
            // shadows nothing of the fixture: folder_ is moved along so that place() writes where
            // the functions look.
            TempDir dir;
            folder_ = dir.path() + "/var/quindarel";
            set_customer_feedback_folder(folder_);
            if (c.enabled_file) place("feedback-enabled");
            if (c.disabled_file) place("feedback-disabled");
            set_customer_feedback_available(c.available);
            EXPECT_EQ(c.state, get_customer_feedback_state()) << c.what;
            EXPECT_EQ(c.state == FEEDBACK_UNDECIDED, is_customer_feedback_undecided()) << c.what;
            EXPECT_EQ(c.state == FEEDBACK_ENABLED, is_customer_feedback_enabled()) << c.what;
            // The catalogue must offer feedback in either mode: the row with the enabled file but
            // available false expects no permission in both columns.
            EXPECT_EQ(nonInteractive ? c.allowed_non_interactive : c.allowed_interactive,
                      is_error_report_allowed())
                << c.what << (nonInteractive ? ", non-interactive" : ", interactive");
        }
    }
}

// Changing the decision must remove the opposite marker, since with both present the denial would
// win.
TEST_F(CustomerFeedbackTest, DecisionLeavesExactlyOneMarker) {
    set_customer_feedback_enabled(false);  // creates the missing folders
    EXPECT_TRUE(exists("feedback-disabled"));
    EXPECT_FALSE(exists("feedback-enabled"));
    set_customer_feedback_enabled(true);
    EXPECT_TRUE(exists("feedback-enabled"));
    EXPECT_FALSE(exists("feedback-disabled"));
    struct stat status;
    ASSERT_EQ(0, ::stat(marker("feedback-enabled").c_str(), &status));
    // The mode is compared in full, so neither group nor others may have any access; the marker
    // says everything by its name and stays empty.
    EXPECT_EQ(0600u, status.st_mode & 07777);
    EXPECT_EQ(0, status.st_size);
    EXPECT_EQ(FEEDBACK_ENABLED, get_customer_feedback_state());
}

TEST_F(CustomerFeedbackTest, ProductIsReadWithoutBlanksAndDefaults) {
    EXPECT_EQ("vexon", read_customer_feedback_product());  // no file
    write_customer_feedback_product("");
    EXPECT_EQ("vexon", read_customer_feedback_product());
    // Blanks at both ends and the line end are dropped on reading, while an empty or missing file
    // gives the default "vexon".
    place("feedback-product", "  vexon\t\n");
    EXPECT_EQ("vexon", read_customer_feedback_product());
    write_customer_feedback_product("other");
    EXPECT_EQ("other", read_customer_feedback_product());
    write_customer_feedback_group_id("group 7");
    std::ifstream in(marker("feedback-group-id"));
    // Read directly from the file to show that the text is stored as given, with its inner blank
    // and no added line end.
    EXPECT_EQ("group 7", std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST_F(CustomerFeedbackTest, LinksAndForeignFilesAreNotTrusted) {
    TempDir elsewhere;
    const std::string victim = elsewhere.path() + "/victim";
    std::ofstream(victim) << "keep me";
    // symlink does not create missing folders, so the folder must exist first.
    boost::filesystem::create_directories(folder_);
    ASSERT_EQ(0, ::symlink(victim.c_str(), marker("feedback-enabled").c_str()));
    ASSERT_EQ(0, ::symlink(victim.c_str(), marker("feedback-product").c_str()));
    EXPECT_EQ(FEEDBACK_UNDECIDED, get_customer_feedback_state()) << "a link decides nothing";
    EXPECT_EQ("vexon", read_customer_feedback_product());
    // Writing through the link would overwrite the victim; the call has to throw, and the victim's
    // text is compared afterwards.
    EXPECT_THROW(write_customer_feedback_product("x"), error);
    std::ifstream in(victim);
    EXPECT_EQ("keep me", std::string(std::istreambuf_iterator<char>(in), {}));

    place("feedback-disabled");
    ASSERT_EQ(0, ::chown(marker("feedback-disabled").c_str(), 65534, 65534));
    EXPECT_EQ(FEEDBACK_UNDECIDED, get_customer_feedback_state()) << "another user's file";
    // A marker owned by someone else is not taken over, even when the wanted decision is the one
    // it already names.
    EXPECT_THROW(set_customer_feedback_enabled(false), error);
}

}  // namespace
