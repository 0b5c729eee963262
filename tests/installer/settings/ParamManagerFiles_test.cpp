/*
 * Checks, on real files in a temporary folder, how a ParamManager takes given values, saves them
 * to options.ini and exports them to the parameters files of components. A test declares settings
 * from XML through SettingsRun, gives them values by applyOptions or setValue, and compares the
 * files with exact text or reads them back through SavedSettingsReader. Saving has no call of its
 * own: options.ini is written, and exported files are removed, when the SettingsRun goes out of
 * scope, so the inner braces decide what a check sees. Several tests hand files to another user
 * with chown and therefore need to run as root.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <string>

#include "common/base/Messages.h"
#include "common/text/tinybind.h"
#include "installer/options/SavedSettingsReader.h"
#include "installer/settings/ParamFileSaver.h"
#include "installer/settings/ParamManager.h"
#include "installer/settings/ParamString.h"
#include "tests/installer/settings/FindParam.h"
#include "tests/installer/settings/TestComponent.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

// Uses lstat, so a symbolic link gives its own mode and not that of its target. A missing path
// gives 0, which fails a comparison with 0600 or 0700 just as a wrong mode does.
mode_t modeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Because lstat does not follow a link in the last component, a link counts as existing even when
// it points nowhere. Links in the folders before it are still followed.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

/// A manager of one run over a private options.ini, with helpers to declare
/// and find settings.
class SettingsRun {
  public:
    // The values are grouped by component id and then by setting id, as in {"panel", {{"port",
    // "80"}}}. Without them the run starts with no answers and a test sets values itself.
    SettingsRun(const std::string& ini, const ParamManager::values_t& values = {})
        : values_(values), manager(values_, ini) {}

    // The added root element lets body hold several sibling settings, which alone would not be one
    // XML document. It may be called again for another owner, and the settings of all calls then
    // belong to the same manager.
    void load(const std::shared_ptr<TestComponent>& owner, const std::string& body) {
        tinybind::Document document(tinybind::from_text, "<settings>" + body + "</settings>");
        manager.createAll(owner, document.root("settings"));
    }
    // Searches across all owners and inside branches and takes the first match, so the ids within
    // one run must differ for a test to reach the setting it means. An undeclared id gives null,
    // which the callers dereference unchecked.
    ParamPtr find(const std::string& id) { return findParam(manager, id); }

  private:
    // Must stay declared above manager: members are built in declaration order and the manager's
    // constructor is given this map. Destruction runs the other way round, so the map is still
    // there while the manager does its work at the end of the run.
    ParamManager::values_t values_;

  public:
    ParamManager manager;
};

class ParamFiles : public ::testing::Test {
  protected:
    // The tests compare whole English messages, so the locale is fixed here and not taken from the
    // environment.
    void SetUp() override { Messages::setLocale("en_US.UTF-8"); }

    // Reads options.ini with the program's own reader, so a round trip covers both the quoting on
    // saving and its undoing on reading.
    SavedSettingsReader::settings_t readBack() {
        SavedSettingsReader::settings_t settings;
        SavedSettingsReader::read(ini, settings);
        return settings;
    }

    // The initialisers of folder and ini use home, so it must come first. The test framework
    // builds a new fixture for each test, so neither files nor changes to panel carry over to the
    // next one.
    TempDir home;
    const std::string folder = home.file(".deckwright");
    const std::string ini = folder + "/options.ini";
    std::shared_ptr<TestComponent> panel = makeComponent("panel");
};

// The setting port is nested in use_ssl and counts only when the answer is yes. The minimum of 12
// for admin_pw is what refuses the 9 characters of "hunter2-x".
const char kPanelSettings[] =
    "<setting id='use_ssl' type='boolean'><error-message>Say yes or no</error-message>"
    "  <setting id='port' type='integer'><error-message>Bad port</error-message></setting>"
    "</setting>"
    "<setting id='admin_pw' type='password' min-length='12'>"
    "<error-message>Bad password</error-message></setting>"
    "<setting id='name' type='string'/>";

// One applyOptions call has to report both refused values in a single error. The password appears
// in it as '***', and the value for the undeclared id "unknown" is passed over without a message.
TEST_F(ParamFiles, ApplyOptionsCollectsEveryRefusal) {
    SettingsRun run(ini, {{"panel",
                           {{"use_ssl", "maybe"},
                            {"port", "80"},
                            {"admin_pw", "hunter2-x"},
                            {"name", "x"},
                            {"unknown", "y"}}}});
    run.load(panel, kPanelSettings);
    const error e = thrownError([&] { run.manager.applyOptions(); });
    expectCodes(e, 2, 1, 1, 1, "refused values");
    EXPECT_EQ(
        "Unable to apply the setting 'use_ssl' because of incorrect value ('maybe') : Say yes or "
        "no - The value must be one of: yes, no.\n"
        "Unable to apply the setting 'admin_pw' because of incorrect value ('***') : Bad password "
        "- The specified password is too short. The password should be at least 12 characters "
        "long.\n",
        e.message());
    // A refusal does not undo or stop the others: name comes after both refused settings and still
    // has its value.
    EXPECT_EQ("x", run.find("name")->getValue()) << "accepted values keep theirs";
    EXPECT_EQ("80", run.find("port")->getValue()) << "an unanswered boolean: all branches walked";
}

// The value "80a" is no integer, so it shows whether the branch was visited. With "no" it is never
// tried and port stays without a value; with "yes" it is refused and the error names port.
TEST_F(ParamFiles, BranchValuesFollowTheirParent) {
    for (const char* answer : {"no", "yes"}) {
        SettingsRun run(ini, {{"panel", {{"use_ssl", answer}, {"port", "80a"}}}});
        run.load(panel, kPanelSettings);
        if (std::string(answer) == "no") {
            run.manager.applyOptions();
            EXPECT_FALSE(run.find("port")->hasValue());
        } else {
            const error e = thrownError([&] { run.manager.applyOptions(); });
            EXPECT_NE(std::string::npos, e.message().find("'port'")) << e.message();
        }
    }
    // Values for an installed component are skipped without an error.
    panel->mode = ParamOwner::UP_TO_DATE;
    SettingsRun run(ini, {{"panel", {{"name", "x"}}}});
    run.load(panel, kPanelSettings);
    run.manager.applyOptions();
    EXPECT_FALSE(run.find("name")->hasValue());
}

// The value holds all 256 bytes, among them NUL, the quote, the backslash and the line feed, so a
// byte that is not escaped, or a string cut at NUL, breaks the comparison.
TEST_F(ParamFiles, SavedFileRoundTripsEveryByteWithOwnerOnlyModes) {
    std::string every_byte;
    for (int c = 0; c < 256; ++c) every_byte += static_cast<char>(c);
    // With an empty mask nothing is taken off the modes asked for, so the 0700 and 0600 found
    // later come from the saving code and not from the environment's mask.
    const mode_t old_mask = ::umask(0);
    {
        SettingsRun run(ini);
        run.load(panel,
                 "<setting id='all-bytes_1' type='string'/><setting id='on' type='boolean'/>"
                 "<setting id='dir' type='path' exists='no'/><setting id='-9_x' type='string'/>");
        ASSERT_TRUE(run.find("all-bytes_1")->setValue(every_byte));
        ASSERT_TRUE(run.find("-9_x")->setValue("any declared id reads back"));
        // Values are stored in a normal form: "YES" is read back as "true", and the path
        // "/opt/data//" below loses its trailing slashes.
        ASSERT_TRUE(run.find("on")->setValue("YES"));
        ASSERT_TRUE(run.find("dir")->setValue("/opt/data//"));
    }
    // umask returns the mask it replaces, so this one call both checks that the mask is still 0
    // and restores the earlier one.
    EXPECT_EQ(0u, ::umask(old_mask)) << "the save leaves the file-creation mask alone";
    EXPECT_EQ(0700u, modeOf(folder));
    EXPECT_EQ(0600u, modeOf(ini));
    const auto settings = readBack();
    ASSERT_EQ(1u, settings.count("panel"));
    EXPECT_EQ(every_byte, settings.at("panel").at("all-bytes_1"));
    EXPECT_EQ("true", settings.at("panel").at("on"));
    EXPECT_EQ("/opt/data", settings.at("panel").at("dir"));
    EXPECT_EQ("any declared id reads back", settings.at("panel").at("-9_x"));

    // An existing folder open to others is closed, an existing file's loose mode goes.
    ::chmod(folder.c_str(), 0755);
    ::chmod(ini.c_str(), 0644);
    { SettingsRun run(ini); }
    EXPECT_EQ(0700u, modeOf(folder));
    EXPECT_EQ(0600u, modeOf(ini));
}

TEST_F(ParamFiles, SectionsInByteOrderAndWhatIsLeftOut) {
    {
        // The owners are loaded with zeta first, yet Alpha leads the file because 'A' sorts before
        // 'z'. Within a section the lines keep the order of declaration, so b stands before a.
        SettingsRun run(ini);
        auto zeta = makeComponent("zeta");
        auto alpha = makeComponent("Alpha");
        auto skipped = makeComponent("skipped");
        skipped->requested = false;
        run.load(zeta, "<setting id='z' type='string'/>");
        run.load(alpha,
                 "<setting id='b' type='string'/><setting id='a' type='string'/>"
                 "<setting id='d' type='string' default-value='only a default'/>"
                 "<setting id='s' type='password' behaviour='secure'/>"
                 "<setting id='pw' type='password'/>"
                 "<setting id='t' type='static-text'/>");
        run.load(skipped, "<setting id='k' type='string'/>");
        // The space in this component's id keeps its whole section out of the file, although the
        // setting itself accepts a value.
        run.load(makeComponent("bad id"), "<setting id='q' type='string'/>");
        // The setting d is not in this list on purpose: it keeps only its default, which must not
        // be saved as if it were an answer.
        for (const char* id : {"z", "b", "a", "s", "pw", "t", "k", "q"})
            ASSERT_TRUE(run.find(id)->setValue(std::string("v") + id)) << id;
    }
    // Missing here are d, the secure s, the static text t, the component not requested and the one
    // named "bad id". The password pw is present: behaviour='secure' keeps a value out of this
    // file, the password type alone does not.
    EXPECT_EQ(
        "[Alpha]\nb=\"vb\"\na=\"va\"\npw=\"vpw\"\n\n\n\n"
        "[zeta]\nz=\"vz\"\n\n\n\n",
        readFile(ini));
}

// Drives the saver directly as a visitor: visit gathers lines, collected hands them over by
// section and format makes the text. Three ids hold a carriage return, a space or an equals sign
// and are dropped although their values were accepted.
TEST_F(ParamFiles, IdsTheReaderCannotTakeAreNotSaved) {
    ParamManager::ParamFileSaver saver;
    for (const char* id : {"port\rx", "a b", "x=y", "ok-1_A"}) {
        auto param = std::make_shared<ParamString>(panel, id, "", "", "");
        ASSERT_TRUE(param->setValue("1")) << id;
        saver.visit(param);
    }
    const ParamManager::ParamFileSaver::sections_t sections = saver.collected();
    ASSERT_EQ(1u, sections.size());
    EXPECT_EQ((ParamManager::ParamFileSaver::lines_t{{"ok-1_A", "1"}}), sections.at("panel"));
    writeFile(ini, ParamManager::ParamFileSaver::format(sections));
    EXPECT_EQ("1", readBack().at("panel").at("ok-1_A"));
}

// The folder of options.ini is the program's own: a link there (whatever it
// points to) or a folder of another user is left alone and nothing saved.
TEST_F(ParamFiles, AFolderThatIsALinkOrAnotherUsersIsNotWrittenInto) {
    // The folder behind the link is made open to others, so that a save which followed the link
    // and tightened it to 0700 would show in the mode check below.
    const std::string target = home.file("elsewhere");
    ASSERT_EQ(0, ::mkdir(target.c_str(), 0755));
    ASSERT_EQ(0, ::chmod(target.c_str(), 0755));
    // The order of the two cases matters: the second one starts by unlinking the symbolic link
    // that the first one left, then puts a real folder of another user in its place.
    for (const bool link : {true, false}) {
        if (link) {
            ASSERT_EQ(0, ::symlink(target.c_str(), folder.c_str()));
        } else {
            ASSERT_EQ(0, ::unlink(folder.c_str()));
            ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755));
            ASSERT_EQ(0, ::chown(folder.c_str(), 12345, 12345));
        }
        {
            SettingsRun run(ini);
            run.load(panel, "<setting id='name' type='string'/>");
            ASSERT_TRUE(run.find("name")->setValue("kept out"));
        }
        // In the link case this path leads through the link into target, so it catches a save that
        // followed it.
        EXPECT_FALSE(exists(ini)) << link;
        EXPECT_FALSE(exists(target + "/options.ini")) << link;
        EXPECT_EQ(0755u, modeOf(link ? target : folder)) << link;
    }
}

TEST_F(ParamFiles, RunsThatSaveDifferentProductsKeepEachOther) {
    // The mode 0600 set next is part of the setup: content is merged only from a file that others
    // could not have written, as the last part of this test shows with 0666.
    writeFile(ini,
              "[other]\nkept=\"1\"\n[panel]\nname=\"old\"\nsecret=\"old secret\"\n"
              "earlier=\"e\"\nunasked=\"u\"\n");
    ::chmod(ini.c_str(), 0600);
    {
        SettingsRun run(ini);
        run.load(makeComponent("mail"), "<setting id='relay' type='host-name'/>");
        ASSERT_TRUE(run.find("relay")->setValue("10.0.0.1"));
    }
    {
        // The second run shows the merge inside one section: name is replaced, earlier is kept
        // because this run does not declare it, and unasked is kept because it was declared but
        // got no value. The secret goes altogether: the new value is not saved and the old one is
        // not kept either.
        SettingsRun run(ini);
        run.load(panel,
                 "<setting id='name' type='string'/>"
                 "<setting id='secret' type='password' behaviour='secure'/>"
                 "<setting id='unasked' type='string'/>");
        ASSERT_TRUE(run.find("name")->setValue("new"));
        ASSERT_TRUE(run.find("secret")->setValue("new secret"));
    }
    const auto settings = readBack();
    EXPECT_EQ((SavedSettingsReader::settings_t{
                  {"mail", {{"relay", "10.0.0.1"}}},
                  {"other", {{"kept", "1"}}},
                  {"panel", {{"name", "new"}, {"earlier", "e"}, {"unasked", "u"}}},
              }),
              settings);

    // A file that cannot be read back is left as it is.
    writeFile(ini, "[panel]\nname=\"never closed\n");
    // The text has a quote that is never closed. It is kept here to prove that the save leaves the
    // file byte for byte, and does not replace it with the one new value.
    const std::string broken = readFile(ini);
    {
        SettingsRun run(ini);
        run.load(panel, "<setting id='name' type='string'/>");
        ASSERT_TRUE(run.find("name")->setValue("x"));
    }
    EXPECT_EQ(broken, readFile(ini));

    // A file others could have written is replaced without its content.
    writeFile(ini, "[panel]\nplanted=\"by others\"\n");
    ::chmod(ini.c_str(), 0666);
    {
        SettingsRun run(ini);
        run.load(panel, "<setting id='name' type='string'/>");
        ASSERT_TRUE(run.find("name")->setValue("x"));
    }
    EXPECT_EQ(0600u, modeOf(ini));
    EXPECT_EQ((SavedSettingsReader::settings_t{{"panel", {{"name", "x"}}}}), readBack());
}

TEST_F(ParamFiles, SavedFileIsWholeWhenTheWriterIsKilled) {
    // Each save writes a value of its own length; a reader must always find
    // one whole version.
    auto save = [this](const std::string& value) {
        // The save happens when run is destroyed at the end of the lambda, so the file is complete
        // once the call returns.
        SettingsRun run(ini);
        run.load(panel, "<setting id='v' type='string'/>");
        run.find("v")->setValue(value);
    };
    save("first");
    std::string before = "first";
    // A fixed seed gives the same series of delays on each execution, from 0 to 2999 microseconds,
    // so the kill falls at varied points of the child's work.
    std::mt19937 random(12345);
    int killed = 0;
    for (int round = 0; round < 200; ++round) {
        // Neighbouring rounds differ in length and letter: round 0 writes 1000 times 'a', round 27
        // writes 2728 times 'b'. A file cut short or mixed from two saves thus equals neither
        // value.
        const std::string value(1000 + 64 * round, static_cast<char>('a' + round % 26));
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child leaves by _exit right after the save, so it never returns into the test
            // framework and never destroys its copy of the fixture, whose temporary folder the
            // parent still uses.
            save(value);
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        ::usleep(random() % 3000);
        if (::kill(pid, SIGKILL) == 0) ++killed;
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Read only after waitpid, when the writer is gone and can no longer change the file.
        const auto settings = readBack();
        ASSERT_EQ(1u, settings.count("panel")) << "round " << round;
        const std::string& now = settings.at("panel").at("v");
        EXPECT_TRUE(now == before || now == value) << "round " << round;
        // The file may rightly hold the old or the new value, depending on when the kill came, so
        // the next round compares with what was really found.
        before = now;
    }
    // A writer killed between naming its temporary file and the rename may
    // leave that file; it is hidden and private like the file itself.
    for (const auto& entry : boost::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "options.ini") continue;
        EXPECT_EQ(0u, name.find(".options.ini.")) << name;
        EXPECT_EQ(0600u, modeOf(entry.path().string())) << name;
    }
    EXPECT_GT(killed, 0);
}

TEST_F(ParamFiles, SecretsStayOutOfTheLog) {
    TestLog log(home.file("test.log"));
    // The most talkative level is switched on so that debug lines are searched for secrets too.
    Log::file_level = Log::DEBUG;
    const std::string params = home.file("panel.params");
    auto owner = makeComponent("panel", params);
    {
        // Three ways for a secret to leak: a password that is accepted, a plain string marked
        // secure, and a password refused because its 14 characters exceed the maximum of 3, which
        // could show up in the error text.
        SettingsRun run(ini, {{"panel",
                               {{"admin_pw", "Sup3r-Secret-Pw"},
                                {"api_key", "K3y-Secret-Value"},
                                {"bad_pw", "Refused-Secret"}}}});
        run.load(owner,
                 "<setting id='admin_pw' type='password'/>"
                 "<setting id='api_key' type='string' behaviour='secure'/>"
                 "<setting id='bad_pw' type='password' max-length='3'/>");
        const error e = thrownError([&] { run.manager.applyOptions(); });
        EXPECT_EQ(std::string::npos, e.message().find("Refused-Secret")) << e.message();
        run.manager.exportToFiles();
        const std::string exported = readFile(params);
        // Hiding applies to the log and to messages only: the parameters file must hold the real
        // value, and it is written although another setting was refused before.
        EXPECT_NE(std::string::npos, exported.find("api_key=\"K3y-Secret-Value\""));
    }
    const std::string text = log.text();
    // Proves that the log does mention the setting. Without this an empty log would pass the
    // search for secrets below.
    EXPECT_NE(std::string::npos, text.find("[panel][admin_pw]=")) << text;
    for (const char* secret : {"Sup3r-Secret-Pw", "K3y-Secret-Value", "Refused-Secret"})
        EXPECT_EQ(std::string::npos, text.find(secret)) << secret << " in\n" << text;
}

TEST_F(ParamFiles, ParametersFilesPerProduct) {
    const std::string panel_file = home.file("panel.params");
    const std::string mail_file = home.file("mail.params");
    const std::string none_file = home.file("none.params");
    auto owner = makeComponent("panel", panel_file);
    auto mail = makeComponent("mail", mail_file);
    // This component declares a setting but never gets a value, so no file may appear for it. The
    // next one is the reverse: it has a value but an empty path, and the export must get through
    // it without an error.
    auto quiet = makeComponent("quiet", none_file);
    auto nowhere = makeComponent("nowhere", "");
    {
        SettingsRun run(ini);
        run.load(owner,
                 "<setting id='use_ssl' type='boolean'/>"
                 "<setting id='dir' type='path' exists='no'/>"
                 "<setting id='pw' type='password' behaviour='secure'/>"
                 "<setting id='d' type='string' default-value='x'/>");
        run.load(mail, "<setting id='relay' type='string'/>");
        run.load(quiet, "<setting id='q' type='string'/>");
        run.load(nowhere, "<setting id='n' type='string'/>");
        ASSERT_TRUE(run.find("use_ssl")->setValue("yes"));
        ASSERT_TRUE(run.find("dir")->setValue("/srv/www/"));
        ASSERT_TRUE(run.find("pw")->setValue("pass\"word"));
        ASSERT_TRUE(run.find("relay")->setValue("a\nb"));
        ASSERT_TRUE(run.find("n")->setValue("n"));
        run.manager.exportToFiles();
        // Unlike options.ini, this file includes the secure password. Values are in normal form, a
        // quote is written with a backslash, and d is missing because it has only a default.
        EXPECT_EQ("use_ssl=\"true\"\ndir=\"/srv/www\"\npw=\"pass\\\"word\"\n",
                  readFile(panel_file));
        // The line feed becomes the four characters \x0a, and the b after them is the letter of
        // the value itself, so each setting stays on one line.
        EXPECT_EQ("relay=\"a\\x0ab\"\n", readFile(mail_file));
        EXPECT_FALSE(exists(none_file));
        EXPECT_EQ(0600u, modeOf(panel_file));
        EXPECT_EQ(0600u, modeOf(mail_file));

        // A second export that leaves the mail component out: its file is still removed at the end.
        mail->requested = false;
        run.manager.exportToFiles();
        // The list still names the mail file after an export without that component. Were it
        // rebuilt on each export, the file with its values would stay behind after the run.
        EXPECT_EQ((std::vector<std::string>{panel_file, mail_file}),
                  run.manager.getExportedFiles());
    }
    EXPECT_FALSE(exists(panel_file));
    EXPECT_FALSE(exists(mail_file));
}

// A parameters file that another file took the place of (same folder, so
// same device) is not this run's to remove.
TEST_F(ParamFiles, SwappedParametersFileIsLeftInPlace) {
    const std::string panel_file = home.file("panel.params");
    {
        SettingsRun run(ini);
        run.load(makeComponent("panel", panel_file), "<setting id='p' type='string'/>");
        ASSERT_TRUE(run.find("p")->setValue("p"));
        run.manager.exportToFiles();
        const std::string other = home.write("other.params", "someone else's");
        // The other file is made while the exported one still exists, so the two have different
        // inode numbers, and after the rename only the path is the same. Removal by path alone
        // would delete the wrong file.
        ASSERT_EQ(0, ::rename(other.c_str(), panel_file.c_str()));
    }
    EXPECT_EQ("someone else's", readFile(panel_file));
}

TEST_F(ParamFiles, ParametersFilePathsRefused) {
    const std::string directory = home.file("a-directory");
    ::mkdir(directory.c_str(), 0755);
    const std::string victim = home.write("victim", "untouched");
    const std::string link = home.file("planted");
    ASSERT_EQ(0, ::symlink(victim.c_str(), link.c_str()));
    // Pairs a refused path with the part of the error text that gives the reason, so a refusal on
    // other grounds does not pass.
    struct Target {
        std::string path;
        const char* reason;
    };
    const std::string linked_folder = home.file("linked-folder");
    ASSERT_EQ(0, ::symlink(directory.c_str(), linked_folder.c_str()));
    // Files of others, or of the administrator, that happen to be there.
    const std::string readable = home.write("important.conf", "untouched");
    ::chmod(readable.c_str(), 0644);
    // Private like a proper parameters file, so that after the chown the foreign owner is the only
    // ground for refusal. The file linked.conf is treated the same way and differs only by its
    // second hard link.
    const std::string foreign = home.write("foreign.conf", "untouched");
    ::chmod(foreign.c_str(), 0600);
    ASSERT_EQ(0, ::chown(foreign.c_str(), 12345, 12345));
    const std::string linked = home.write("linked.conf", "untouched");
    ::chmod(linked.c_str(), 0600);
    ASSERT_EQ(0, ::link(linked.c_str(), home.file("second-name").c_str()));
    const Target targets[] = {
        {directory, "it is a directory"},
        {link, "it is a symbolic link"},
        {linked_folder + "/panel.params", "a folder along the path is a symbolic link"},
        {readable, "it is readable or writable by others"},
        {foreign, "it is not owned by root"},
        {linked, "it has more than one link"},
        {"relative.params", "the path is not absolute"},
        {home.file("x/../panel.params"), "the path holds a '..' component"},
        {home.file("line\nfeed"), "the path holds a control character"},
    };
    for (const Target& target : targets) {
        const std::string other = home.file("mail.params");
        {
            SettingsRun run(ini);
            // The valid mail component is declared ahead of the refused one. If paths were checked
            // one at a time while writing, its file would already exist when the error comes.
            run.load(makeComponent("mail", other), "<setting id='m' type='string'/>");
            run.load(makeComponent("panel", target.path), "<setting id='p' type='string'/>");
            ASSERT_TRUE(run.find("m")->setValue("m"));
            ASSERT_TRUE(run.find("p")->setValue("p"));
            const error e = thrownError([&] { run.manager.exportToFiles(); });
            EXPECT_NE(std::string::npos, e.message().find("Failed to open the file"))
                << e.message();
            EXPECT_NE(std::string::npos, e.message().find(target.reason)) << e.message();
            EXPECT_FALSE(exists(other)) << "nothing is written when one path is refused";
        }
        // Checked after the run has ended, so this also covers the removal of exported files: a
        // refused path must be neither written nor deleted.
        EXPECT_EQ("untouched", readFile(victim));
        for (const std::string& kept : {readable, foreign, linked})
            EXPECT_EQ("untouched", readFile(kept)) << kept;
        // The real folder behind linked-folder must not have received the file through the link.
        EXPECT_FALSE(exists(directory + "/panel.params"));
        EXPECT_TRUE(exists(link));
        EXPECT_TRUE(exists(directory));
        EXPECT_FALSE(exists("relative.params"));
    }
}

// A first installation finds no folder of the product's yet: the missing
// folders are made, the file keeps its own mode.
TEST_F(ParamFiles, MissingFoldersOfTheParametersFileAreMade) {
    const std::string params = home.file("etc/product/panel.params");
    SettingsRun run(ini);
    run.load(makeComponent("panel", params), "<setting id='p' type='string'/>");
    ASSERT_TRUE(run.find("p")->setValue("p"));
    run.manager.exportToFiles();
    EXPECT_EQ("p=\"p\"\n", readFile(params));
    EXPECT_EQ(0600u, modeOf(params));
    // This folder hides the fixture's member of the same name. Both levels that were made are
    // checked, since a wrong mode or owner on the outer one would be missed by looking at the
    // inner one alone.
    for (const std::string& folder : {home.file("etc"), home.file("etc/product")}) {
        struct stat st;
        ASSERT_EQ(0, ::lstat(folder.c_str(), &st)) << folder;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
        EXPECT_EQ(0755u, st.st_mode & 07777) << folder;
        EXPECT_EQ(0u, st.st_uid) << folder;
    }
}

TEST_F(ParamFiles, FailedWriteFailsTheExport) {
    // No file can be made in /proc.
    SettingsRun run(ini);
    run.load(makeComponent("panel", "/proc/panel.params"), "<setting id='p' type='string'/>");
    ASSERT_TRUE(run.find("p")->setValue("p"));
    const error e = thrownError([&] { run.manager.exportToFiles(); });
    EXPECT_NE(std::string::npos, e.message().find("/proc/panel.params")) << e.message();
    // A file that could not be made must not enter the list, which names the files this run has
    // written.
    EXPECT_TRUE(run.manager.getExportedFiles().empty());
}

}  // namespace
