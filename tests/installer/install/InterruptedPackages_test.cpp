#include "installer/install/InterruptedPackages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

// dpkg writes each change to a numbered file of its journal and takes the
// journal into its database at the end of a run: a run cut in between
// leaves numbered files, which apt-get refuses to work over. Its own
// temporary file ("tmp.i") is no pending update.
TEST(InterruptedPackagesTest, DpkgsJournalIsPendingWhileItHoldsANumberedUpdate) {
    const struct {
        const char* what;
        std::vector<std::string> files;
        bool pending;
    } rows[] = {
        {"no journal folder", {}, false},
        {"a journal of no update", {"var/lib/dpkg/updates/.keep"}, false},
        {"dpkg's temporary file only", {"var/lib/dpkg/updates/tmp.i"}, false},
        {"an update", {"var/lib/dpkg/updates/0000"}, true},
        {"an update and the temporary file",
         {"var/lib/dpkg/updates/tmp.i", "var/lib/dpkg/updates/0003"},
         true},
    };
    for (const auto& row : rows) {
        TempDir root;
        for (const std::string& file : row.files) writeFile(root.file(file), "");
        EXPECT_EQ(row.pending, dpkg_journal_pending(root.path())) << row.what;
    }
}

}  // namespace
