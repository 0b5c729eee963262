// The record of the product keyring and the keyring's copy decide which keys
// APT trusts, so they are read only from root's own folder and files: each
// rule refuses what only it refuses, and the record as written passes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "installer/repos/AptKeyringRecord.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace apt_keyring_record_trust_test {

const std::string kKeyring = "the keyring's bytes";

/// A record of a keyring made from none below root, with its copy.
void writeRecord(const std::string& root) {
    writeFile(root + "/keyring.gpg", kKeyring);
    AptKeyringRecord record;
    record.files.keyring = AptKeyringRecord::sumOfText(kKeyring);
    record.files.trustedCopy = "-";
    record.files.legacy = "-";
    record.keys = AptKeyringRecord::sumsOf({"key A"});
    record.fromNone = true;
    record.write(root, root + "/keyring.gpg");
}

struct Row {
    const char* what;
    const char* entry;  ///< below the record's folder; "" for the folder itself
    std::function<void(const std::string& path)> spoil;
    bool trusted;
};

void chmodTo(const std::string& path, mode_t mode) { ASSERT_EQ(0, ::chmod(path.c_str(), mode)); }
void chownToNobody(const std::string& path) { ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534)); }
void linkInstead(const std::string& path) {
    const std::string bare = path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    ASSERT_EQ(0, ::rename(bare.c_str(), (bare + ".real").c_str()));
    ASSERT_EQ(0, ::symlink((bare + ".real").c_str(), bare.c_str()));
}

/// The rules of a folder or file: `entry` spoiled each way alone.
std::vector<Row> rulesOf(const char* entry) {
    return {
        {"as written", entry, [](const std::string&) {}, true},
        {"others may read it", entry, [](const std::string& p) { chmodTo(p, 0755); }, true},
        {"the group may write it", entry, [](const std::string& p) { chmodTo(p, 0775); }, false},
        {"others may write it", entry, [](const std::string& p) { chmodTo(p, 0757); }, false},
        {"another user's", entry, chownToNobody, false},
        {"a link to root's own", entry, linkInstead, false},
    };
}

TEST(AptKeyringRecordTrust, TheRecordIsReadOnlyFromRootsOwnFolderAndFile) {
    std::vector<Row> rows = rulesOf("");
    for (const Row& row : rulesOf(AptKeyringRecord::kRecordName)) rows.push_back(row);
    for (const Row& row : rows) {
        TempDir root;
        writeRecord(root.path());
        row.spoil(root.path() + AptKeyringRecord::kFolder + row.entry);
        const AptKeyringRecord read = AptKeyringRecord::read(root.path());
        EXPECT_EQ(row.trusted ? AptKeyringRecord::sumOfText(kKeyring) : "", read.files.keyring)
            << row.what << " (" << row.entry << ")";
        EXPECT_EQ(row.trusted, read.fromNone) << row.what << " (" << row.entry << ")";
    }
}

TEST(AptKeyringRecordTrust, TheKeyringsCopyIsTakenOnlyFromRootsOwnFile) {
    for (const Row& row : rulesOf(AptKeyringRecord::kCopyName)) {
        TempDir root;
        writeRecord(root.path());
        const AptKeyringRecord record = AptKeyringRecord::read(root.path());
        ASSERT_TRUE(record.fromNone) << row.what;
        row.spoil(root.path() + AptKeyringRecord::kFolder + row.entry);
        EXPECT_EQ(row.trusted ? kKeyring : "", record.copy(root.path())) << row.what;
    }
}

}  // namespace apt_keyring_record_trust_test
