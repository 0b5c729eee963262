// The NAME = VALUE line grammar, run against all three readers that use it:
// the rc file, the saved settings file (options.ini) and the set-option form.

#include "installer/options/RcLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/TextEscape.h"
#include "installer/options/Options.h"
#include "installer/options/RcFile.h"
#include "installer/options/SavedSettingsReader.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownError.h"

namespace {

const char kNoSetting[] = "<no setting>";

/// One reader: reads a file (or option value) holding one line and answers
/// the value it took for the name TARGET, kNoSetting when it took none.
struct Reader {
    const char* name;
    RcLine::NameRule names;
    std::function<std::string(const std::string& line)> read;
};

std::string readRcFile(const std::string& line) {
    TempDir dir;
    Options options;
    const std::string unchanged = options.target;
    RcFile::readFile(dir.write(".deckwrightrc", line + "\n"), options);
    return options.target == unchanged ? kNoSetting : options.target;
}

std::string settingOf(const Options::settings_t& settings, const std::string& product) {
    const auto found = settings.find(product);
    if (found == settings.end()) return kNoSetting;
    const auto value = found->second.find("TARGET");
    return value == found->second.end() ? kNoSetting : value->second;
}

std::string readOptionsIni(const std::string& line) {
    TempDir dir;
    Options::settings_t settings;
    SavedSettingsReader::read(dir.write("options.ini", "[panel]\n" + line + "\n"), settings);
    return settingOf(settings, "panel");
}

std::string readSetOption(const std::string& line) {
    Options options;
    options.setOption("panel", line);
    return settingOf(options.given.settings, "panel");
}

const Reader kReaders[] = {
    {"rc file", RcLine::OPTION_KEY, readRcFile},
    {"options.ini", RcLine::SETTING_ID, readOptionsIni},
    {"set-option", RcLine::SETTING_ID, readSetOption},
};

/// What an error of the grammar says first (its root cause).
std::string causeOf(const error& e) { return e.lines.empty() ? "" : e.lines.front(); }

/// The cause a reader must give for key on line. Values of setting ids may
/// be passwords, so a line without "=" shows only its name there.
std::string expectedCause(const std::string& key, const std::string& line, RcLine::NameRule names) {
    if (key == "err_rc_param")
        return format_message("err_rc_param") + line.substr(0, line.find_first_of(" \t="));
    if (key == "err_noquote_closed") return format_message("err_noquote_closed");
    if (key == "err_rc_eqsign" && names == RcLine::SETTING_ID)
        return format_message("err_rc_eqsign", "TARGET ***");
    return format_message(key.c_str(), line);
}

TEST(RcLineGrammar, EveryReaderReadsEveryLineAlike) {
    const struct {
        std::string line;
        std::string value;      // kNoSetting: no setting on the line
        std::string error_key;  // set: the line fails with it
    } cases[] = {
        {"TARGET = /srv/a", "/srv/a", ""},
        {"TARGET=/srv/a", "/srv/a", ""},
        {"   TARGET \t=\t /srv/a  \t", "/srv/a", ""},
        {"TARGET = admin # comment", "admin", ""},
        {"TARGET = admin#comment", "admin", ""},
        {"TARGET = x=y", "x=y", ""},
        {"TARGET = \"/srv/my dir\"", "/srv/my dir", ""},
        {"TARGET = two   words", "two   words", ""},
        {"TARGET = two \t words  # and a comment", "two \t words", ""},
        {"TARGET = a \"b c\" d", "a b c d", ""},
        {"TARGET = \"\"", "", ""},
        {"TARGET = \"  padded  \"", "  padded  ", ""},
        {"TARGET = \"a#b\" # c", "a#b", ""},
        {"TARGET = ab\"cd", "ab\"cd", ""},        // a quote inside a word is a character
        {"TARGET = \"ab\"cd", "abcd", ""},        // a quoted word goes on unquoted
        {"TARGET = \"a\"\"b\"", "ab", ""},        // ... or quoted again
        {"TARGET = \"a\"b\"c\"", "ab\"c\"", ""},  // the unquoted rest keeps its quotes
        {"TARGET = \"a\"#c", "a", ""},
        {"TARGET = \"a\\\"b\"", "a\"b", ""},
        {"TARGET = \"a\\\\b\"", "a\\b", ""},
        {"TARGET = \"\\q\"", "q", ""},
        {"TARGET = \"\\x0a\"", "\n", ""},
        {"TARGET = \"\\x4A\\x4a\"", "JJ", ""},
        {"TARGET = \"\\xg1\"", "xg1", ""},
        {"TARGET = \"\\x4\"", "x4", ""},
        {"TARGET = a\\x41", "a\\x41", ""},  // no escapes outside quotes
        {"TARGET = value\r", "value", ""},  // a line of a CRLF file
        {"", kNoSetting, ""},
        {"   \t", kNoSetting, ""},
        {"# TARGET = x", kNoSetting, ""},
        {"   # TARGET = x", kNoSetting, ""},
        {"TARGET", "", "err_rc_line"},
        {"TARGET   # comment", "", "err_rc_line"},
        {"TARGET: x", "", "err_rc_eqsign"},
        {"TARGET x", "", "err_rc_eqsign"},
        {"TARGET =", "", "err_rc_value"},
        {"TARGET =   # comment", "", "err_rc_value"},
        {"TARGET = \"never closed", "", "err_noquote_closed"},
        {"TARGET = \"ends in a backslash\\", "", "err_noquote_closed"},
        {"TARGET = ok \"open", "", "err_noquote_closed"},
        {"=x", "", "err_rc_param"},
        {"\xc3\xa9t\xc3\xa9 = x", "", "err_rc_param"},
    };
    for (const Reader& reader : kReaders) {
        for (const auto& c : cases) {
            const std::string what = std::string(reader.name) + ": [" + c.line + "]";
            if (c.error_key.empty()) {
                try {
                    EXPECT_EQ(c.value, reader.read(c.line)) << what;
                } catch (const error& e) {
                    ADD_FAILURE() << what << ": " << e.message();
                }
                continue;
            }
            const error e = thrownError([&] { reader.read(c.line); });
            EXPECT_EQ(expectedCause(c.error_key, c.line, reader.names), causeOf(e)) << what;
        }
    }
}

TEST(RcLineGrammar, NamesOfOptionKeysAndOfSettingIds) {
    // Setting ids are read as the settings writer writes them, so a file
    // this program saved never stops a later run.
    const struct {
        std::string name;
        bool option_key;  // accepted as the name of an rc line
    } cases[] = {
        {"Db_Name2", true}, {"x", true},         {"9lives", false}, {"_x", false},
        {"-x", false},      {"web-port", false}, {"a--b_", false},  {"2nd-choice", false},
    };
    for (const Reader& reader : kReaders) {
        for (const auto& c : cases) {
            const std::string line = c.name + " = 1";
            const std::string what = std::string(reader.name) + ": [" + line + "]";
            if (reader.names == RcLine::SETTING_ID) {
                Options::settings_t settings;
                if (std::string(reader.name) == "set-option") {
                    Options options;
                    options.setOption("panel", line);
                    settings = options.given.settings;
                } else {
                    TempDir dir;
                    SavedSettingsReader::read(dir.write("options.ini", "[panel]\n" + line),
                                              settings);
                }
                EXPECT_EQ("1", settings["panel"][c.name]) << what;
                EXPECT_EQ(1u, settings["panel"].size()) << what;
                continue;
            }
            std::string name, value;
            const RcLine grammar(RcLine::OPTION_KEY);
            if (c.option_key) {
                EXPECT_TRUE(grammar.parse(line, name, value)) << what;
                EXPECT_EQ(c.name, name) << what;
            } else {
                EXPECT_THROW(grammar.parse(line, name, value), error) << what;
            }
        }
    }
}

TEST(RcLineGrammar, EveryByteValueRoundTripsThroughTheEscapes) {
    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
    // As the settings writer writes it (lower-case digits, printable bytes
    // as they are), and every byte as an escape with upper-case digits.
    std::string upper = "\"";
    for (int byte = 0; byte < 256; ++byte) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        upper += escape;
    }
    upper += "\"";
    for (const Reader& reader : kReaders) {
        for (const std::string& quoted : {quote_string(every_byte), upper}) {
            const std::string value = reader.read("TARGET = " + quoted);
            EXPECT_EQ(every_byte, value) << reader.name << ": " << quoted;
        }
    }
}

TEST(RcLineGrammar, GrammarErrorsAreUserErrorsButAnOpenQuote) {
    std::string name, value;
    const RcLine grammar(RcLine::OPTION_KEY);
    for (const std::string line : {"TARGET", "TARGET x", "TARGET =", "1TARGET = x"}) {
        const error e = thrownError([&] { grammar.parse(line, name, value); });
        expectCodes(e, 2, 1, 1, 2, line);
    }
    const error e = thrownError([&] { grammar.parse("TARGET = \"x", name, value); });
    expectCodes(e, 0, 1, 1, 0);
}

TEST(RcLineGrammar, ASecretValueNeverReachesTheError) {
    std::string name, value;
    const RcLine rc(RcLine::OPTION_KEY, &RcFile::isSecretKey);
    error e = thrownError([&] { rc.parse("PROXY_PASSWORD: hunter2", name, value); });
    EXPECT_EQ(std::string::npos, e.message().find("hunter2")) << e.message();
    EXPECT_NE(std::string::npos, e.message().find("PROXY_PASSWORD ***")) << e.message();
    // Other keys show their line.
    e = thrownError([&] { rc.parse("TARGET: /srv", name, value); });
    EXPECT_NE(std::string::npos, e.message().find("TARGET: /srv")) << e.message();
}

TEST(RcLineGrammar, ReadingSkipsCommentsAndCountsLines) {
    std::istringstream in("# a comment\n\n  \nDEBUG = yes\nSTRICT=no # why not\n# end\n");
    const RcLine grammar(RcLine::OPTION_KEY);
    std::string name, value;
    int line = 0;
    ASSERT_TRUE(grammar.read(in, name, value, line));
    EXPECT_EQ("DEBUG", name);
    EXPECT_EQ("yes", value);
    EXPECT_EQ(4, line);
    ASSERT_TRUE(grammar.read(in, name, value, line));
    EXPECT_EQ("STRICT", name);
    EXPECT_EQ("no", value);
    EXPECT_FALSE(grammar.read(in, name, value, line));
    EXPECT_EQ("", name);
    EXPECT_EQ("", value);
    EXPECT_EQ(6, line);

    // The options object's own entry point reads the same lines.
    std::istringstream again("# x\nNOTIFY_EMAIL = admin # comment\n");
    ASSERT_TRUE(Options::parseRcLine(again, name, value));
    EXPECT_EQ("NOTIFY_EMAIL", name);
    EXPECT_EQ("admin", value);
}

}  // namespace
