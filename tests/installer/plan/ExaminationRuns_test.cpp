// Examination scripts run with the real shell from a local source: exit
// codes, placeholders as the script receives them, failures to launch, the
// digest check, the private folder, and secrets kept out of argv and log.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/base/Redact.h"
#include "common/system/SystemCommandRunner.h"
#include "common/text/Md5.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/options/Options.h"
#include "installer/plan/ComponentsExamine.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace {

// Writes small shell scripts into a local mirror folder and has ComponentsExamine fetch, copy and
// run them with the real command runner. Most tests go through run(), which makes a fresh examiner
// for one list and returns its results; others call the pre and post runs on one examiner to see
// what it remembers between calls. The echo script turns its first argument into the exit code and
// prints the rest, so one script shows both how codes are judged and how arguments arrive. One
// test gives a folder to another user and therefore has to run as root.
typedef ComponentsExamine::Examination Examination;
typedef ComponentsExamine::Result Result;

// Follows links, so a dangling link counts as not there.
bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

/// Prints each argument on a line of its own in brackets, then exits with
/// its first argument.
const char kEchoScript[] =
    "#!/bin/sh\n"
    "code=$1; shift\n"
    "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n"
    "echo \"said $code\" >&2\n"
    "exit $code\n";

class ExaminationRunsTest : public ::testing::Test, protected PrivateRunTest {
  protected:
    ExaminationRunsTest()
        : source_(dir_.file("mirror")),
          fetcher_(source_ + "/products.inf3", dir_.file("fetched"), DownloadSettings()) {
        // At this level the checks on the log text cover the detailed lines too.
        Log::file_level = Log::DEBUG;
        ::mkdir(source_.c_str(), 0755);
        ::mkdir(dir_.file("fetched").c_str(), 0755);
        writeScript("echo.sh", kEchoScript);
    }

    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before a run fetches it. No execute bit is set here; what runs is the examiner's own
    // copy, with mode 0700.
    void writeScript(const std::string& name, const std::string& text) {
        std::ofstream(source_ + "/" + name) << text;
    }

    /// An examiner over an empty tree, with the runs' settings.
    ComponentsExamine examiner(const std::string& launch = "'deckwright' ") {
        ComponentsExamine::Settings settings;
        // Only the address is kept in the settings, so the runner must live longer than the
        // examiner; as a fixture member it does.
        settings.runner = &runner_;
        settings.work_dir = dir_.file("examine");
        settings.launch_string = launch;
        // The script sees this mode as NON_INTERACTIVE through {WORK_MODE}.
        settings.work_mode = 1;
        return ComponentsExamine(&manager_, &fetcher_, settings);
    }

    // With an empty location the script name is taken from the root of the mirror. For echo.sh the
    // first word of the options must be the exit code wanted.
    static Examination examination(const std::string& name, const std::string& options,
                                   const std::string& script = "echo.sh") {
        Examination e;
        e.scope = "pre_any";
        e.name = name;
        e.script = script;
        e.options = options;
        e.location = "";
        return e;
    }

    // The false lets examinations without the "always" mark run too, and rc is the value that {RC}
    // stands for.
    std::vector<Result> run(const std::vector<Examination>& list, int rc = 0,
                            const std::string& launch = "'deckwright' ") {
        std::vector<Result> results;
        examiner(launch).runExaminations(list, false, rc, results);
        return results;
    }

    // Must stay declared before fetcher_, whose initialiser uses it; members are built in the
    // order of declaration.
    std::string source_;
    FileFetcher fetcher_;
    SystemCommandRunner runner_;
    ComponentManager manager_;
};

// Exit code 0 leaves no result, even though the script wrote to its error output, so four
// examinations make three results. Code 1 is a remark, 2 is a failure, and 7 is reported but does
// not count as failed.
TEST_F(ExaminationRunsTest, ExitCodesMakeResultsAndFailures) {
    const std::vector<Result> results = run({examination("quiet", "0"), examination("warns", "1"),
                                             examination("fails", "2"), examination("odd", "7")});
    ASSERT_EQ(3u, results.size());
    EXPECT_EQ("warns", results[0].name);
    EXPECT_FALSE(results[0].failed);
    EXPECT_EQ("said 1\n", results[0].error_output);
    EXPECT_TRUE(results[1].failed);
    EXPECT_FALSE(results[2].failed);
    EXPECT_TRUE(ComponentsExamine::isAnyFailed(results));
    // Leaves out results[1], the only failed one, to show that remarks alone do not fail the
    // whole.
    EXPECT_FALSE(ComponentsExamine::isAnyFailed({results[0], results[2]}));
    EXPECT_EQ("warns\n  said 1\nfails\n  said 2\nodd\n  said 7\n",
              ComponentsExamine::formatResults(ExamineResultFormatter(), results));
    EXPECT_EQ("", ComponentsExamine::formatResults(ExamineResultFormatter(), {}));
}

TEST_F(ExaminationRunsTest, PlaceholdersArriveAsOneArgumentEachUnexpanded) {
    // Holds spaces, both kinds of quotes, a variable and a command substitution, so one missed
    // quoting step on the way to the shell would split or expand it.
    const std::string launch = "'deckwright' '--set' 'a b \"q\" $HOME `id`' ";
    // The leading 1 is the exit code that echo.sh shifts away, so the output begins with the first
    // {RC}. The preset is empty and must still arrive as an argument of its own, printed as [].
    Examination e = examination("echo", "1 {RC} {RC} {PRESET} {ARGUMENTS} {WORK_MODE} {OS_NAME}");
    e.os_name = "Debian GNU/Linux";
    const std::vector<Result> results = run({e}, 1, launch);
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ("[1]\n[1]\n[]\n[" + launch + "]\n[NON_INTERACTIVE]\n[Debian GNU/Linux]\n",
              results[0].output);
}

TEST_F(ExaminationRunsTest, MissingScriptIsReportedAndTheOthersStillRun) {
    const std::vector<Result> results =
        run({examination("gone", "1", "sub/missing.sh"), examination("next", "1")});
    ASSERT_EQ(2u, results.size());
    // The message has to stand at the very start, and it names the file without its folder sub/.
    EXPECT_EQ(0u,
              results[0].error_output.find("Failed to launch the checking script 'missing.sh'."))
        << results[0].error_output;
    EXPECT_FALSE(results[0].failed);
    EXPECT_EQ("said 1\n", results[1].error_output);
}

// The script leaves a file behind when it runs, so the test can tell a refused script from one
// that ran and was reported. It exits with 1 because a code of 0 would leave no result to count.
TEST_F(ExaminationRunsTest, ScriptWhoseDigestDiffersNeverRuns) {
    writeScript("marker.sh", "#!/bin/sh\ntouch " + dir_.file("ran") + "\nexit 1\n");
    Examination wrong = examination("marker", "", "marker.sh");
    wrong.script_md5 = std::string(32, '0');
    const std::vector<Result> refused = run({wrong});
    ASSERT_EQ(1u, refused.size());
    EXPECT_NE(std::string::npos, refused[0].error_output.find("MD5")) << refused[0].error_output;
    EXPECT_FALSE(exists(dir_.file("ran")));

    Examination right = wrong;
    // Taken from the file in the mirror, so it matches what is fetched. The second run uses the
    // same private folder as the refused one and must not be hindered by it.
    right.script_md5 = get_file_md5(source_ + "/marker.sh");
    ASSERT_EQ(1u, run({right}).size());
    EXPECT_TRUE(exists(dir_.file("ran")));
}

TEST_F(ExaminationRunsTest, ScriptsRunFromRootsOwnFolderOnly) {
    // The copy that runs lies in the private folder, mode 0700.
    writeScript("where.sh",
                "#!/bin/sh\necho \"$0\"; stat -c %a \"$0\" \"$(dirname \"$0\")\"\nexit 1\n");
    const std::vector<Result> results = run({examination("where", "", "where.sh")});
    ASSERT_EQ(1u, results.size());
    // The script prints its own path, its mode and the mode of its folder. The copy has the prefix
    // "0-" before the script's name.
    EXPECT_EQ(dir_.file("examine") + "/0-where.sh\n700\n700\n", results[0].output);

    // A folder of root's that an earlier run or an operator left open is
    // closed before anything is copied into it.
    ASSERT_EQ(0, ::mkdir(dir_.file("open").c_str(), 0755));
    // The mode given to mkdir is cut by the umask, so the open mode is set in a second step.
    ASSERT_EQ(0, ::chmod(dir_.file("open").c_str(), 0777));
    ComponentsExamine::Settings open;
    open.runner = &runner_;
    open.work_dir = dir_.file("open");
    std::vector<Result> inOpen;
    ComponentsExamine(&manager_, &fetcher_, open)
        .runExaminations({examination("where", "", "where.sh")}, false, 0, inOpen);
    ASSERT_EQ(1u, inOpen.size());
    EXPECT_EQ(dir_.file("open") + "/0-where.sh\n700\n700\n", inOpen[0].output);

    // A link in the folder's place, or a folder of another user, is refused.
    ::symlink(dir_.file("elsewhere").c_str(), dir_.file("link").c_str());
    ::mkdir(dir_.file("elsewhere").c_str(), 0700);
    ::mkdir(dir_.file("foreign").c_str(), 0700);
    // Needs root. The folder itself has mode 0700, so the refusal can only come from its owner;
    // likewise the link leads to a private folder and is refused for being a link.
    ASSERT_EQ(0, ::chown(dir_.file("foreign").c_str(), 65534, 65534));
    for (const char* folder : {"link", "foreign"}) {
        SCOPED_TRACE(folder);
        ComponentsExamine::Settings settings;
        settings.runner = &runner_;
        settings.work_dir = dir_.file(folder);
        ComponentsExamine examine(&manager_, &fetcher_, settings);
        std::vector<Result> refused;
        // The refusal comes back as an ordinary result with a text, not as an exception.
        examine.runExaminations({examination("e", "1")}, false, 0, refused);
        ASSERT_EQ(1u, refused.size());
        EXPECT_NE(std::string::npos, refused[0].error_output.find("Examination folder"))
            << refused[0].error_output;
    }
}

TEST_F(ExaminationRunsTest, ProxyPasswordReachesNeitherArgvNorLog) {
    const std::vector<std::string> arguments = {"deckwright", "--proxy-password", "Pr0xyS3cret",
                                                "--debug"};
    // The pointers lead into the strings of "arguments", which must stay unchanged while argv is
    // in use. The closing null is not counted in the number passed on.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const Options options(ArgumentWords(static_cast<int>(arguments.size()), argv.data()));
    // The launch string is built here from the parsed options, and it is what {ARGUMENTS} later
    // hands to the script.
    const ComponentsExamine::Settings settings =
        ComponentsExamine::Settings::fromOptions(options, &runner_, dir_.file("examine"), Opsys());
    // The script shows its own argv as the kernel holds it while it runs.
    writeScript("argv.sh", "#!/bin/sh\ntr '\\0' ' ' < /proc/$$/cmdline\nexit 1\n");
    const std::vector<Result> results =
        run({examination("argv", "{ARGUMENTS}", "argv.sh")}, 0, settings.launch_string);
    ASSERT_EQ(1u, results.size());
    // The option's name must be there, or the missing password would prove nothing: the arguments
    // might not have arrived at all.
    EXPECT_NE(std::string::npos, results[0].output.find("--proxy-password")) << results[0].output;
    EXPECT_EQ(std::string::npos, results[0].output.find("Pr0xyS3cret")) << results[0].output;
    EXPECT_EQ(0, occurrences(logText(), "Pr0xyS3cret"));
    // Shows that the run was logged, so the count of 0 above is not owed to an empty log.
    EXPECT_EQ(1, occurrences(logText(), "Examination executed ["));
}

// A run that finds nothing to do still counts as done. The examination would exit with 1 and so
// leave a result, hence the empty list after the second call shows that nothing ran, although it
// was marked and unmarked ones were allowed.
TEST_F(ExaminationRunsTest, OnlyAlwaysRunsNothingWhenNoneIsMarked) {
    ComponentsExamine examine = examiner();
    examine.pre_examinations = {examination("plain", "1")};
    EXPECT_TRUE(examine.doPreExamine(true));
    EXPECT_TRUE(examine.pre_results.empty());
    // A run happens once: the second call answers from the stored results.
    examine.pre_examinations[0].always = true;
    EXPECT_TRUE(examine.doPreExamine(false));
    EXPECT_TRUE(examine.pre_results.empty());
}

// After a failed installation {RC} becomes 1 without the caller passing it, and the unmarked
// examination is passed over. The first call returns false although exit code 1 is no failure; the
// repeated call returns true.
TEST_F(ExaminationRunsTest, FailureRunGivesOneToRcAndRunsOnlyAlways) {
    ComponentsExamine examine = examiner();
    Examination always = examination("always", "1 {RC}");
    always.scope = "post_any";
    always.always = true;
    examine.post_examinations = {always, examination("never", "1")};
    EXPECT_FALSE(examine.doFailurePostExamine());
    ASSERT_EQ(1u, examine.post_results.size());
    EXPECT_EQ("[1]\n", examine.post_results[0].output);
    EXPECT_TRUE(examine.doFailurePostExamine());
}

// White space is cut from the end only, before the indent is put in front, so a blank text leaves
// the two spaces.
TEST(ExamineResultFormatterTest, TrimsTheEndAndIndents) {
    EXPECT_EQ("  text", ExamineResultFormatter().format("text \t\r\n\v\f"));
    EXPECT_EQ("  ", ExamineResultFormatter().format(" \t"));
}

// A leading slash means the root of the source, not of the file system: the slashes are cut and
// the location is not put in front. An empty script, or one of slashes alone, gives an empty path
// and not the bare location.
TEST(ExaminationPathsTest, ResolvedAgainstTheLocation) {
    Examination e;
    e.location = "builds/deb12/";
    const std::pair<const char*, const char*> rows[] = {{"check.sh", "builds/deb12/check.sh"},
                                                        {"/tools/check.sh", "tools/check.sh"},
                                                        {"///tools/x", "tools/x"},
                                                        {"", ""},
                                                        {"/", ""}};
    for (const auto& row : rows) {
        e.script = row.first;
        EXPECT_EQ(row.second, e.scriptPath()) << row.first;
    }
}

}  // namespace
