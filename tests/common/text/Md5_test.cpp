#include "common/text/Md5.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "common/base/error.h"
#include "common/text/TextEscape.h"
#include "common/text/md5rep.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

// The digest as the system's md5sum prints it.
std::string md5sum(const std::string& path) {
    FILE* pipe = ::popen(("md5sum " + shell_quote(path)).c_str(), "re");
    if (!pipe) return "<popen failed>";
    char line[256] = "";
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    ::pclose(pipe);
    return read ? std::string(line).substr(0, 32) : "<no output>";
}

std::string randomBytes(std::size_t size) {
    std::ifstream random("/dev/urandom", std::ios::binary);
    std::string bytes(size, '\0');
    random.read(&bytes[0], static_cast<std::streamsize>(size));
    return bytes;
}

TEST(Md5FileTest, EqualsMd5sum) {
    TempDir dir;
    const std::string files[] = {
        dir.write("empty", ""),
        dir.write("abc", "abc"),
        dir.write("random", randomBytes(1 << 20)),
        dir.write("odd", randomBytes(8192 * 3 + 7)),
    };
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", get_file_md5(files[0]));
    EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", get_file_md5(files[1]));
    for (const std::string& file : files) {
        const std::string expected = md5sum(file);
        EXPECT_EQ(expected, get_file_md5(file)) << file;
        char buffer[kMd5TextSize];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(buffer, md5_file(file.c_str(), buffer)) << file;
        EXPECT_EQ(expected, std::string(buffer)) << file;
    }
    std::unique_ptr<char[]> owned(md5_file(files[1].c_str(), nullptr));
    ASSERT_TRUE(owned);
    EXPECT_EQ('\0', owned[32]);
    EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", std::string(owned.get()));
}

TEST(Md5FileTest, NoDigestForWhatCannotBeReadWhole) {
    TempDir dir;
    const struct {
        std::string path;
        int error_number;
    } cases[] = {
        {dir.file("missing"), ENOENT}, {dir.path(), EISDIR},  // opens, then every read fails
    };
    for (const auto& c : cases) {
        char buffer[kMd5TextSize];
        errno = 0;
        EXPECT_EQ(nullptr, md5_file(c.path.c_str(), buffer)) << c.path;
        EXPECT_EQ(c.error_number, errno) << c.path;
        EXPECT_EQ(nullptr, md5_file(c.path.c_str(), nullptr)) << c.path;
        EXPECT_EQ("", get_file_md5(c.path)) << c.path;
    }
    EXPECT_EQ(nullptr, md5_file(nullptr, nullptr));
}

TEST(Md5RecordPoolTest, GrowsPastOneSlab) {
    Md5RecordPool pool;
    EXPECT_EQ(0u, pool.slabCount());
    std::vector<unsigned char*> records;
    for (std::size_t i = 0; i < Md5RecordPool::kRecordsPerSlab; ++i) {
        records.push_back(static_cast<unsigned char*>(pool.allocate()));
        if (i > 0) {
            ASSERT_EQ(records[i - 1] + 16, records[i]) << "record " << i;
        }
    }
    EXPECT_EQ(1u, pool.slabCount());
    records.push_back(static_cast<unsigned char*>(pool.allocate()));
    records.push_back(static_cast<unsigned char*>(pool.allocate()));
    EXPECT_EQ(2u, pool.slabCount());
    EXPECT_EQ(records[16384] + 16, records[16385]);
    // Both slabs stay: the first slab's records are still distinct from the new ones.
    EXPECT_EQ(records.size(), std::set<unsigned char*>(records.begin(), records.end()).size());
    for (unsigned char* record : {records.front(), records[16384]}) {
        for (int i = 0; i < 16; ++i) EXPECT_EQ(0, record[i]) << "byte " << i;
    }
}

TEST(Md5RecordPoolTest, RecordsComeZeroFilledFromTheProcessPool) {
    const std::size_t slabs = Md5RecordPool::instance().slabCount();
    md5rep_t* record = new md5rep_t;
    for (unsigned char byte : record->digest) EXPECT_EQ(0, byte);
    EXPECT_EQ(slabs == 0 ? 1u : slabs, Md5RecordPool::instance().slabCount());
    delete record;  // stays in the pool
}

TEST(Md5RecordPoolTest, WrongRecordSizeIsTheInternalError) {
    try {
        md5rep_t::operator new(32);
        ADD_FAILURE() << "allocated";
    } catch (const error& e) {
        expectCodes(e, 3, 1, 1, 3);
        EXPECT_NE(std::string::npos, e.message().find(", common/text/md5rep, line "))
            << e.message();
    }
}

// A record whose making fails, as a malformed digest text does.
struct FailingRecord : md5rep_t {
    FailingRecord() { throw std::runtime_error("malformed"); }
};

TEST(Md5RecordPoolTest, FailedRecordWritesNothingToStandardOutput) {
    testing::internal::CaptureStdout();
    EXPECT_THROW(new FailingRecord, std::runtime_error);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

}  // namespace
