/*
 * Checks how a saved settings file turns into a map of settings by product, and what happens when
 * it cannot. Most tests write options.ini into the fixture's temporary directory, run the reader
 * on that path and compare the map, the thrown error or the text of the test log. Broken grammar
 * and a setting outside a section throw, while a file that is missing, cannot be opened or has the
 * wrong owner or mode leaves the map empty without an error.
 */
#include "installer/options/SavedSettingsReader.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/TextEscape.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

typedef SavedSettingsReader::settings_t Settings;

/// "[product]name=value;..." for every product in order.
std::string shown(const Settings& settings) {
    std::string text;
    // Products come in the map's key order, not in file order: sections b, a, b are shown as
    // "[a]y=2;[b]x=1;z=3;".
    for (const auto& product : settings) {
        text += "[" + product.first + "]";
        for (const auto& setting : product.second)
            text += setting.first + "=" + setting.second + ";";
    }
    return text;
}

class SavedSettingsReaderTest : public ::testing::Test {
  protected:
    // Writes the same options.ini on every call, so a later call replaces the file of an earlier
    // one. Errors of the reader pass through to the caller.
    Settings read(const std::string& content) {
        Settings settings;
        SavedSettingsReader::read(dir.write("options.ini", content), settings);
        return settings;
    }
    std::string logText() const { return testLog.text(); }

    // Must stay declared before testLog: members are built in this order, and testLog takes its
    // path from dir. On teardown the log goes first, then the directory.
    TempDir dir;
    TestLog testLog{dir.file("test.log")};
};

TEST_F(SavedSettingsReaderTest, SectionsAndTheirSettings) {
    // A header runs from "[" to "]" even across a line break, loses its blanks and ignores the
    // rest of its line. A repeated name keeps the last value, and a repeated section adds to the
    // first. An unclosed header swallows everything up to the end of the file, so b is lost there
    // without an error.
    const struct {
        std::string content;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"[vexon]\nuse_ssl=\"true\"\n\n\n\n", "[vexon]use_ssl=true;"},
        {"[ vex on ]\na=\"1\"\n", "[vexon]a=1;"},
        {"[vexon] whatever follows\na=\"1\"\n", "[vexon]a=1;"},
        {"[vex\non]\na=\"1\"\n", "[vexon]a=1;"},
        {"  [vexon]\n  a = 1 # comment\n", "[vexon]a=1;"},
        {"# saved\n[vexon]\n# a comment\n\na=\"1\"\n", "[vexon]a=1;"},
        {"[vexon]\na=\"1\"\na=\"2\"\n", "[vexon]a=2;"},
        {"[b]\nx=\"1\"\n[a]\ny=\"2\"\n[b]\nz=\"3\"\n", "[a]y=2;[b]x=1;z=3;"},
        {"[panel]\n1st-choice=\"a\"\n-x=\"b\"\n_y=\"c\"\n", "[panel]-x=b;1st-choice=a;_y=c;"},
        {"[panel]\na=\"1\"\n[unclosed\nb=\"2\"\n", "[panel]a=1;"},
        {"[panel]\na=\"1\"", "[panel]a=1;"},
    };
    for (const auto& c : cases) {
        // Caught here so that one failing case is reported with its content and the later cases
        // still run.
        try {
            EXPECT_EQ(c.expected, shown(read(c.content))) << c.content;
        } catch (const error& e) {
            ADD_FAILURE() << c.content << ": " << e.message();
        }
    }
}

TEST_F(SavedSettingsReaderTest, WhatTheWriterWritesReadsBack) {
    // The writer's form: sections in byte order, values quoted by
    // escape_quoted, three empty lines after each section.
    const std::string value = "line one\nline \"two\"\t\\ end\x7f\xc3\xa9";
    const std::string content = "[panel]\nadmin-email=" + quote_string(value) +
                                "\n2fa_mode=\"off\"\n\n\n\n[vexon]\nuse_ssl=\"true\"\n\n\n\n";
    const Settings settings = read(content);
    EXPECT_EQ(value, settings.at("panel").at("admin-email"));
    EXPECT_EQ("off", settings.at("panel").at("2fa_mode"));
    EXPECT_EQ("true", settings.at("vexon").at("use_ssl"));
    // The escape \x0a must come back as a real newline, not as its four characters.
    EXPECT_EQ("\n", read("[p]\nx=\"\\x0a\"\n").at("p").at("x"));
}

TEST_F(SavedSettingsReaderTest, ASettingBeforeAnySectionFails) {
    for (const std::string content : {"a=\"1\"\n[vexon]\n", "[ ]\na=\"1\"\n"}) {
        const std::string path = dir.write("options.ini", content);
        Settings settings;
        const error e = thrownError([&] { SavedSettingsReader::read(path, settings); });
        EXPECT_EQ(path + ", line " + (content[0] == '[' ? "2" : "1") +
                      ":\nbroken component options.ini file: [prod_id] must precede any "
                      "name=val lines\n",
                  e.message());
        expectCodes(e, 3, 1, 1, 2);
    }
}

TEST_F(SavedSettingsReaderTest, GrammarErrorsNameTheFileAndLine) {
    const std::string path = dir.write("options.ini", "[vexon]\na=\"1\"\n\nb \"2\"\n");
    Settings settings;
    const error e = thrownError([&] { SavedSettingsReader::read(path, settings); });
    // The value may be a password: the line shows up to its name only.
    EXPECT_EQ(path + ", line 4:\n" + format_message("err_rc_eqsign", "b ***") + "\n", e.message());
}

TEST_F(SavedSettingsReaderTest, ValuesStayOutOfTheLog) {
    Log::file_level = Log::DEBUG;
    read("[vexon]\nadmin_password=\"Pa55-w0rd\"\n");
    // The level is static and outlives this test, so it is set to INFO before any check can fail.
    Log::file_level = Log::INFO;
    const std::string log = logText();
    // An empty log would pass this check as well, so the next two prove that the setting was
    // logged, with its value masked.
    EXPECT_EQ(std::string::npos, log.find("Pa55-w0rd")) << log;
    EXPECT_NE(std::string::npos, log.find("read options.ini: prod_id=vexon")) << log;
    EXPECT_NE(std::string::npos, log.find("read options.ini: 'admin_password' = '***'")) << log;
}

TEST_F(SavedSettingsReaderTest, AMissingFileIsNoError) {
    Settings settings;
    SavedSettingsReader::read(dir.file("missing.ini"), settings);
    EXPECT_TRUE(settings.empty());
    EXPECT_EQ(std::string::npos, logText().find("missing.ini")) << logText();
}

TEST_F(SavedSettingsReaderTest, AFileThatCannotBeOpenedIsOnlyAWarning) {
    // A socket exists but cannot be opened.
    const std::string path = dir.file("options.ini");
    // Opening a socket file fails with ENXIO even for root, whom mode bits would not stop.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    struct sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The struct is zeroed and one byte is kept back, so the path stays terminated. It has to fit:
    // a cut path would put the socket under another name.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(0, ::bind(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof address));
    Settings settings;
    SavedSettingsReader::read(path, settings);
    ::close(fd);
    EXPECT_TRUE(settings.empty());
    EXPECT_NE(std::string::npos, logText().find("ERROR: " + format_message("err_fileread2", path,
                                                                           std::strerror(ENXIO))))
        << logText();
}

TEST_F(SavedSettingsReaderTest, AFileOthersMayHaveWrittenIsSkipped) {
    // Each row breaks one rule only: the first file belongs to root but has an open mode, the
    // second has a strict mode but a foreign owner.
    const struct {
        uid_t owner;
        mode_t mode;
        const char* why;
    } cases[] = {
        {0, 0666, "it is writable by group or others"},
        {4321, 0600,
         "it is owned by user id 4321, neither root nor the user running the installer"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.write("options.ini", "[vexon]\na=\"1\"\n");
        // Giving a file to another user needs root, so this test has to run as root.
        ASSERT_EQ(0, ::chown(path.c_str(), c.owner, 0));
        ASSERT_EQ(0, ::chmod(path.c_str(), c.mode));
        Settings settings;
        SavedSettingsReader::read(path, settings);
        EXPECT_TRUE(settings.empty()) << c.why;
        EXPECT_NE(std::string::npos, logText().find("Warning: the saved settings file " + path +
                                                    " is not read: " + c.why))
            << logText();
    }
}

}  // namespace
