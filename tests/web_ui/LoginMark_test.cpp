#include "web_ui/LoginMark.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A mark passes only as this server issued it: not with a byte of its id or
// of its digest changed, not cut short or lengthened, not made up, and not
// one another server (another key) issued.
TEST(LoginMark, OnlyAMarkThisServerIssuedPasses) {
    const LoginMark server;
    const LoginMark another;
    const std::string mark = server.issue();
    EXPECT_TRUE(server.valid(mark));
    EXPECT_NE(server.issue(), mark);
    std::string idChanged = mark;
    idChanged[0] = idChanged[0] == 'a' ? 'b' : 'a';
    std::string digestChanged = mark;
    digestChanged.back() = digestChanged.back() == '0' ? '1' : '0';
    const struct {
        const char* what;
        std::string value;
    } rows[] = {
        {"an id byte changed", idChanged},
        {"a digest byte changed", digestChanged},
        {"cut short", mark.substr(0, mark.size() - 1)},
        {"lengthened", mark + "0"},
        {"no digest", mark.substr(0, mark.find('.') + 1)},
        {"empty", std::string()},
        {"made up", std::string(32, 'a') + "." + std::string(64, 'b')},
        {"another server's", another.issue()},
    };
    for (const auto& row : rows) EXPECT_FALSE(server.valid(row.value)) << row.what;
}

}  // namespace
