#include "common/base/error.h"

#include <gtest/gtest.h>

#include <boost/filesystem/path.hpp>
#include <boost/format.hpp>
#include <deque>
#include <string>
#include <vector>

#include "common/base/BuildInfo.h"
#include "common/base/Messages.h"
#include "headers/checked_pointer.h"
#include "tests/support/ThrownError.h"

namespace {

std::string text(const char* key) { return Messages().get(key); }

struct ReportCase {
    int codes[4];
    const char* appended;
    std::string expected;
};

TEST(ErrorTest, ReportAddsTheSentencesTheCodesChoose) {
    const std::string stable = text("error_sys_stable"), unsure = text("error_sys_unsure"),
                      broken = text("error_sys_broken"), again = text("error_rep_again"),
                      none = text("error_supp_none"), maybe = text("error_supp_maybe"),
                      need = text("error_supp_need");
    const ReportCase cases[] = {
        {{3, 1, 1, 3}, "", "\n" + stable + "\n" + need},
        {{2, 1, 1, 3}, "x", "x\n"},  // user errors get no sentence at all
        {{4, 2, 0, 1}, "x", "x\n\n" + again + "\n" + none},
        {{4, 1, 2, 2}, "x", "x\n" + unsure + "\n" + maybe},
        {{6, 2, 3, 0}, "x", "x\n" + broken + "\n" + again},
        {{0, 0, 0, 0}, "x", "x\n"},
        {{1, 7, 9, -1}, "x", "x\n"},  // codes outside their tables add nothing
    };
    for (const ReportCase& c : cases) {
        error e;  // set field by field: the rows include codes no name stands for
        e.e_class = c.codes[0];
        e.e_repeat = c.codes[1];
        e.e_state = c.codes[2];
        e.e_support = c.codes[3];
        e << c.appended;
        EXPECT_EQ(c.expected, e.report())
            << "codes " << c.codes[0] << c.codes[1] << c.codes[2] << c.codes[3];
    }
}

// The marks that say what the package step changed take the place of the
// state's sentence: nothing, or only the bootstrapper, whose line (the
// message's last) says so itself.
TEST(ErrorTest, MarksOfWhatChangedReplaceTheStatesSentence) {
    const std::string stable = text("error_sys_stable"), unchanged = text("error_sys_unchanged"),
                      need = text("error_supp_need");
    const struct {
        int mark;
        std::string expected;
    } cases[] = {
        {0, "apt failed\nonly vx-bootstrap\n" + stable + "\n" + need},
        // Another mark leaves the sentence as it is.
        {error::PROXY_LOGIN_REFUSED, "apt failed\nonly vx-bootstrap\n" + stable + "\n" + need},
        {error::PACKAGES_UNCHANGED, "apt failed\nonly vx-bootstrap\n" + unchanged + "\n" + need},
        {error::ONLY_BOOTSTRAPPER_CHANGED, "apt failed\nonly vx-bootstrap\n" + need},
    };
    for (const auto& c : cases) {
        error e = error::packages(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED);
        e << "only vx-bootstrap";
        e.push_back();
        e << "apt failed";
        if (c.mark) e.addMark(c.mark);
        EXPECT_EQ(c.expected, e.report()) << c.mark;
    }
    error bare = error::packages();
    bare.addMark(error::ONLY_BOOTSTRAPPER_CHANGED);
    bare.lines.clear();
    EXPECT_EQ("\n" + text("error_supp_maybe"), bare.report()) << "no line: nothing to take back";
}

TEST(ErrorTest, NamedErrorsCarryTheirClassAndTheUsualCodes) {
    const struct {
        error made;
        std::vector<int> codes;
        const char* className;
    } cases[] = {
        {error::repository(), {1, 1, 1, 3}, "repository"},
        {error::user(), {2, 1, 1, 2}, "user"},
        {error::internal(), {3, 1, 1, 3}, "internal"},
        {error::system(), {4, 1, 1, 2}, "system"},
        {error::dependencies(), {5, 1, 1, 2}, "dependencies"},
        {error::packages(), {6, 1, 1, 2}, "packages"},
        {error::unclassified(), {0, 1, 1, 2}, "e_class broken"},
        {error::system(error::REPEAT_MAY_HELP, error::STATE_UNSURE, error::SUPPORT_NONE),
         {4, 2, 2, 1},
         "system"},
        {error(), {0, 0, 0, 0}, "e_class broken"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.codes, error_codes(c.made)) << c.className;
        EXPECT_STREQ(c.className, c.made.className());
        EXPECT_EQ(std::deque<std::string>{""}, c.made.lines) << c.className;
    }
}

TEST(ErrorTest, AppendFormatsValuesOntoTheLastLine) {
    error e = error::internal();
    e << "a" << 5 << ' ' << std::string("s") << boost::format("<%s>") % "f" << -2L;
    EXPECT_EQ("a5 s<f>-2\n", e.message());
    error p;
    p << boost::filesystem::path("/tmp/a b");
    EXPECT_EQ("\"/tmp/a b\"\n", p.message());
}

TEST(ErrorTest, PushBackPrintsHandlerLinesFirstAndFillsOnlyUnsetCodes) {
    error e;
    e << "a";
    e.push_back(error::SYSTEM, error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
        << "b";
    EXPECT_EQ("b\na\n", e.message());
    expectCodes(e, 4, 1, 1, 2);

    error inner =
        error::packages(error::REPEAT_MAY_HELP, error::STATE_BROKEN, error::SUPPORT_NEEDED);
    inner.push_back(error::SYSTEM, error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
    expectCodes(inner, 6, 2, 3, 3);

    error partial =
        error::dependencies(error::REPEAT_UNSET, error::STATE_UNSET, error::SUPPORT_UNSET);
    partial.push_back(error::SYSTEM, error::REPEAT_MAY_HELP, error::STATE_STABLE,
                      error::SUPPORT_NONE);
    EXPECT_EQ(5, partial.e_class);
    EXPECT_EQ(2, partial.e_repeat);
}

TEST(ErrorTest, RethrownContextComesFirst) {
    try {
        try {
            throw error::system(error::REPEAT_UNSET, error::STATE_UNSET, error::SUPPORT_UNSET)
                << "root cause";
        } catch (error& e) {
            e.push_back(error::SYSTEM, error::REPEAT_USELESS, error::STATE_STABLE,
                        error::SUPPORT_MAYBE)
                << "context";
            throw;
        }
    } catch (const error& e) {
        EXPECT_EQ("context\nroot cause\n", e.message());
        EXPECT_EQ(1, e.e_repeat);
    }
}

TEST(ErrorTest, ClassNames) {
    const std::pair<int, const char*> cases[] = {
        {1, "repository"},      {2, "user"},           {3, "internal"},       {4, "system"},
        {5, "dependencies"},    {6, "packages"},       {0, "e_class broken"}, {8, "e_class broken"},
        {-1, "e_class broken"}, {7, "e_class broken"},
    };
    for (const auto& c : cases) {
        error e;
        e.e_class = c.first;  // classes no name stands for too
        EXPECT_STREQ(c.second, e.className()) << c.first;
    }
}

TEST(ErrorTest, InternalErrorNamesVersionRevisionUnitAndLine) {
    error e = internal_error("common/text/md5rep", 9);
    EXPECT_EQ(std::string("An internal error occured in Vexon Installer 3.72.0, revision ") +
                  build_info::revision + ", common/text/md5rep, line 9.\n",
              e.message());
    expectCodes(e, 3, 1, 1, 3);
    EXPECT_EQ(12u, std::string(build_info::revision).size());
}

TEST(ErrorTest, CopiesAreIndependentAndKeepMarks) {
    error original = error::system();
    original << "a";
    original.addMark(error::NO_PROBLEM_REPORT);
    error copy = original;
    copy.push_back() << "b";
    copy.e_class = 5;
    EXPECT_EQ("a\n", original.message());
    EXPECT_EQ(4, original.e_class);
    EXPECT_TRUE(copy.hasMark(error::NO_PROBLEM_REPORT));
    EXPECT_FALSE(copy.hasMark(2));
    try {
        throw copy;
    } catch (const error& caught) {
        EXPECT_TRUE(caught.hasMark(error::NO_PROBLEM_REPORT));
        EXPECT_EQ("b\na\n", caught.message());
    }
}

struct Widget {
    int value = 7;
};

TEST(CheckedPointerTest, NullAccessIsAnInternalErrorWithoutStateSentence) {
    Widget w;
    checked_pointer<Widget> good(&w);
    EXPECT_EQ(7, good->value);
    EXPECT_EQ(7, (*good).value);

    checked_pointer<Widget> null;
    std::string lines[3];
    int i = 0;
    for (auto access : {+[](checked_pointer<Widget>& p) { (void)p->value; },
                        +[](checked_pointer<Widget>& p) { (void)*p; },
                        +[](checked_pointer<Widget>& p) { (void)p.get(); }}) {
        try {
            access(null);
            ADD_FAILURE() << "no throw";
        } catch (const error& e) {
            expectCodes(e, 3, 1, 0, 3);
            EXPECT_EQ(0u, e.message().find("Try of use NULL pointer: headers/checked_pointer.h:"));
            EXPECT_EQ(std::string::npos, e.report().find(text("error_sys_stable")));
            lines[i++] = e.message();
        }
    }
    // Each access has its own check line.
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
}

}  // namespace
