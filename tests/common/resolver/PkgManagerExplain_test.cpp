// Why a requested package cannot be installed, in English, and the function
// trace of the resolver's operations.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/packages/DependencyFile.h"
#include "common/resolver/FunctionTrace.h"
#include "common/resolver/PkgManagerImpl.h"
#include "tests/common/resolver/ScenarioRepository.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

#ifndef RESOLVER_EXPECTED_DIR
#error "RESOLVER_EXPECTED_DIR names the folder of the expected texts"
#endif

namespace {

// Checks the resolver and the function trace through what they write to the log. The fixture
// points the log at a temporary file; a test then runs a resolution that has to fail, or calls the
// resolver or the trace directly, and reads the file back. Failed resolutions are compared whole
// with stored texts, direct calls by searching for single messages. Log level and locale are
// static settings, so the constructor sets them afresh for each test.
class ExplainTest : public ::testing::Test {
  protected:
    // The trace tests look for DEBUG lines, and the stored texts match only one locale, so both
    // settings are fixed before a test body runs.
    ExplainTest() : log_(dir_.file("test.log")) {
        Log::file_level = Log::DEBUG;
        Messages::setLocale("en_US");
    }

    /// The log between the explanation's start and end lines.
    std::string explanation() const {
        const std::string log = log_.text();
        const std::string start = "---- start dependency problems explanation -----\n";
        const std::size_t from = log.find(start);
        const std::size_t to = log.find("    ---- end dependency problems explanation");
        if (from == std::string::npos || to == std::string::npos) return "(no explanation)";
        const std::size_t body = from + start.size();
        // The end marker may follow a time stamp on its line, so the cut goes back to the last
        // newline before it. With nothing between the markers, that newline is the one ending the
        // start line, at body - 1, and the length comes to 0.
        return log.substr(body, log.rfind('\n', to) + 1 - body);
    }

    /// The explanation's lines without their time stamps and without the
    /// debug lines of the trace.
    std::string explanationWithoutDebug() const {
        std::string kept;
        std::istringstream lines(explanation());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("DEBUG") != std::string::npos) continue;
            // For "[12:00] text" the search finds position 6, so 8 characters go and "text" stays.
            // Time stamps differ from run to run and would break the comparison with the stored
            // text.
            if (!line.empty() && line[0] == '[') line.erase(0, line.find("] ") + 2);
            kept += line + "\n";
        }
        return kept;
    }

    // Has to stay declared before log_: members are initialised in declaration order, and log_
    // opens a file inside this folder.
    TempDir dir_;
    TestLog log_;
};

TEST_F(ExplainTest, UnresolvedRequirementOfRequestedPackage) {
    // The only libfoo on offer is 1.0, which does not meet ">= 2", so app cannot be installed.
    ScenarioRepository s({"u app 1.0-1 x86_64; R libfoo >= 2", "u libfoo 1.0 x86_64"});
    ResolveOptions options;
    const error e = thrownError(
        [&] { resolveScenario(s.repository, cpkgs_t{s.find("app-1.0-1.x86_64")}, options); });
    expectCodes(e, 5, 1, 1, 3);
    EXPECT_EQ("Unable to install the \"app-1.0-1.x86_64\" package.\n", e.message());
    EXPECT_EQ(readFile(std::string(RESOLVER_EXPECTED_DIR) + "/explain_unresolved.txt"),
              explanationWithoutDebug());
}

TEST_F(ExplainTest, BlackListedProviderIsExplainedOnce) {
    // lib is the sole provider for app, and its own requirement has no provider, so the failure
    // lies one step below the requested package.
    ScenarioRepository s({"u app 1.0 x86_64; R lib", "u lib 1.0 x86_64; R missing >= 3"});
    ResolveOptions options;
    // The returned error is not examined; the run matters for the explanation it leaves in the
    // log.
    thrownError([&] { resolveScenario(s.repository, cpkgs_t{s.find("app-1.0.x86_64")}, options); });
    EXPECT_EQ(readFile(std::string(RESOLVER_EXPECTED_DIR) + "/explain_provider.txt"),
              explanationWithoutDebug());
}

TEST_F(ExplainTest, ClashTexts) {
    ScenarioRepository s({"u a 1.0 x86_64", "u a 2.0 x86_64", "u b 1.0 x86_64", "u c 1.0 x86_64",
                          "u d 1.0 x86_64; C b", "u e 1.0 x86_64", "u f 1.0 x86_64"});
    cpkgs_t list;
    // The list stays empty, so no package of a plan can be named as the requirer of either side.
    PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
    resolver.explainClash(s.find("a-1.0.x86_64"), s.find("a-2.0.x86_64"));
    resolver.explainClash(s.find("b-1.0.x86_64"), s.find("c-1.0.x86_64"));
    // The conflict is declared by the second package of the clash.
    resolver.explainClash(s.find("b-1.0.x86_64"), s.find("d-1.0.x86_64"));
    // Two packages that both hold a folder and a file: the file is named.
    for (const char* name : {"e-1.0.x86_64", "f-1.0.x86_64"}) {
        Package* package = s.find(name);
        package->addProvideDependency(
            Dependency::ptr(new DependencyFile("/usr/share/doc", S_IFDIR | 0755, "", package)));
        package->addProvideDependency(
            Dependency::ptr(new DependencyFile("/usr/bin/tool", S_IFREG | 0755, "", package)));
    }
    resolver.explainClash(s.find("e-1.0.x86_64"), s.find("f-1.0.x86_64"));
    const std::string log = log_.text();
    // Each expected text joins neighbouring lines into one search string, so a detail line counts
    // only directly below its own clash and not below that of another call.
    EXPECT_NE(std::string::npos,
              log.find(format_message("err_pkg_clash", "e-1.0.x86_64", "f-1.0.x86_64") + "\n" +
                       format_message("err_pkg_fileconfl", "/usr/bin/tool") + "\n"))
        << log;
    EXPECT_NE(std::string::npos,
              log.find(format_message("err_pkg_downgrade", "a", "1.0", "2.0") + "\n"))
        << log;
    // b and c share no name, declared conflict or file, so a lone "." stands where the detail line
    // would be.
    EXPECT_NE(std::string::npos,
              log.find(format_message("err_pkg_clash", "b-1.0.x86_64", "c-1.0.x86_64") + "\n.\n"))
        << log;
    EXPECT_NE(std::string::npos,
              log.find(format_message("err_pkg_clash", "b-1.0.x86_64", "d-1.0.x86_64") + "\n" +
                       format_message("err_pkg_depconfl", "d-1.0.x86_64", "b") + "\n"))
        << log;
}

// Why each side of a clash was chosen names only the requirers that block:
// those of the plan whose requirement the other side would not meet. An
// installed requirer the plan leaves alone (tool) and one that either side
// would do for (any) are not named.
TEST_F(ExplainTest, AClashNamesOnlyTheRequirersThatChoseEachSide) {
    ScenarioRepository s({"u lib 1.0 x86_64; P cap; C old", "s old 1.0 x86_64; P cap",
                          "u app 1.0 x86_64; R lib", "s user 1.0 x86_64; R old",
                          "s tool 1.0 x86_64; R old", "u any 1.0 x86_64; R cap"});
    // tool is left out of this list although it requires old just as user does; being outside the
    // plan is what keeps it from being named.
    cpkgs_t list{s.find("lib-1.0.x86_64"), s.find("old-1.0.x86_64"), s.find("app-1.0.x86_64"),
                 s.find("user-1.0.x86_64"), s.find("any-1.0.x86_64")};
    PkgManagerImpl resolver(s.repository, &list, PkgManager::settings_t());
    resolver.explainClash(s.find("lib-1.0.x86_64"), s.find("old-1.0.x86_64"));
    const std::string log = log_.text();
    EXPECT_NE(std::string::npos,
              log.find(format_message("err_pkg_clash", "lib-1.0.x86_64", "old-1.0.x86_64") + "\n" +
                       format_message("err_pkg_depconfl", "lib-1.0.x86_64", "old") + "\n" +
                       format_message("pkg_select_reason", "lib-1.0.x86_64") + "\n" +
                       format_message("pkg_select_depend", "lib", "app-1.0.x86_64") + "\n" +
                       format_message("pkg_select_reason", "old-1.0.x86_64") + "\n" +
                       format_message("pkg_select_depend", "old", "user-1.0.x86_64") + "\n"))
        << log;
    // The name is searched for in the whole log, so a mention outside the explanation would fail
    // the test too.
    EXPECT_EQ(std::string::npos, log.find("tool-1.0")) << log;
    EXPECT_EQ(std::string::npos, log.find("any-1.0")) << log;
}

TEST_F(ExplainTest, TraceLinesOnEntryReturnAndException) {
    {
        // The inner block ends the trace's life before the log is read, since the return line is
        // written on destruction.
        FunctionTrace trace([] { return std::string("quiet one"); });
    }
    try {
        FunctionTrace trace([] { return std::string("failing one"); });
        // Unwinding destroys the trace while the exception is in flight, which has to give an
        // exception line in place of the return line.
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    const std::string log = log_.text();
    EXPECT_NE(std::string::npos, log.find("DEBUG: function entry [quiet one]"));
    EXPECT_NE(std::string::npos, log.find("DEBUG: function return [quiet one]"));
    EXPECT_NE(std::string::npos, log.find("DEBUG: function entry [failing one]"));
    EXPECT_NE(std::string::npos, log.find("DEBUG: function exception [failing one]"));
    EXPECT_EQ(std::string::npos, log.find("DEBUG: function return [failing one]"));
}

TEST_F(ExplainTest, TraceNameIsBuiltOnlyWithDebugLogging) {
    Log::file_level = Log::INFO;
    int built = 0;
    {
        FunctionTrace trace([&] {
            ++built;
            return std::string("hot path");
        });
    }
    // The callable is not run at all below debug level, so a costly name adds nothing to a
    // frequent call.
    EXPECT_EQ(0, built);
    Log::file_level = Log::DEBUG;
    {
        FunctionTrace trace([&] {
            ++built;
            return std::string("hot path");
        });
    }
    // One call serves both the entry and the return line, so the name is built once per trace, not
    // once per line.
    EXPECT_EQ(1, built);
}

}  // namespace
