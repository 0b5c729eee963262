#include "common/system/SendMail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

/// A fake s-nail first in PATH that writes its arguments, one a line, to
/// "args" and its standard input to "input" beside itself, and exits with
/// FAKE_MAIL_STATUS (0 when unset). The log goes to "log" in the same place.
class SendMailTest : public ::testing::Test {
  protected:
    SendMailTest() : old_path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const std::string script = dir_ / "s-nail";
        std::ofstream(script) << "#!/bin/sh\n"
                                 "dir=$(dirname \"$0\")\n"
                                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$dir/args\"\n"
                                 "cat > \"$dir/input\"\n"
                                 "exit ${FAKE_MAIL_STATUS:-0}\n";
        ::chmod(script.c_str(), 0700);
        ::setenv("PATH", (dir_.path() + ":" + old_path_).c_str(), 1);
        ::unsetenv("FAKE_MAIL_STATUS");
        Log::open(dir_ / "log", true);
    }
    ~SendMailTest() override { ::setenv("PATH", old_path_.c_str(), 1); }

    std::string args() const { return readFile(dir_ / "args"); }
    bool ran() const { return boost::filesystem::exists(dir_ / "args"); }
    bool warned() const {
        return readFile(dir_ / "log").find(Messages().get("err_send_mail")) != std::string::npos;
    }

    TempDir dir_{"deckwright-mail"};
    std::string old_path_;
};

TEST_F(SendMailTest, RunsTheMailerWithItsOptionsInOrderAndTheBodyOnInput) {
    send_mail("root", "S", "the body\nof the mail\n", "A");
    EXPECT_EQ("-s\nS\n-a\nA\n-.\nroot\n", args());
    EXPECT_EQ("the body\nof the mail\n", readFile(dir_ / "input"));
    EXPECT_FALSE(warned());
}

TEST_F(SendMailTest, NoAttachmentOptionWithoutAnAttachment) {
    send_mail("admin@example.com", "The Panel at host.example.com was successfully updated", "b",
              "");
    EXPECT_EQ("-s\nThe Panel at host.example.com was successfully updated\n-.\nadmin@example.com\n",
              args());
}

TEST_F(SendMailTest, ShellCharactersInSubjectAndAttachmentReachTheMailerUnchanged) {
    const std::string subject = "it's $(touch pwned) `touch pwned`; \"quoted\" \\ & | > <";
    const std::string attachment = dir_ / "mail/deckwright3 it's.log";
    send_mail("root", subject, "", attachment);
    EXPECT_EQ("-s\n" + subject + "\n-a\n" + attachment + "\n-.\nroot\n", args());
    EXPECT_FALSE(boost::filesystem::exists("pwned"));
    EXPECT_FALSE(boost::filesystem::exists(dir_ / "pwned"));
}

TEST_F(SendMailTest, ALargeBodyIsWrittenWhole) {
    std::string body;
    for (int i = 0; body.size() < 300000; ++i) body += "line " + std::to_string(i) + "\n";
    send_mail("root", "S", body, "");
    EXPECT_EQ(body, readFile(dir_ / "input"));
}

TEST_F(SendMailTest, AFailingMailerIsAWarning) {
    ::setenv("FAKE_MAIL_STATUS", "3", 1);
    send_mail("root", "S", "b", "A");
    EXPECT_TRUE(ran());
    EXPECT_TRUE(warned()) << readFile(dir_ / "log");
}

TEST_F(SendMailTest, AMissingMailerIsAWarning) {
    TempDir empty("deckwright-mail");
    ::setenv("PATH", empty.path().c_str(), 1);
    send_mail("root", "S", "b", "");
    EXPECT_TRUE(warned()) << readFile(dir_ / "log");
}

TEST_F(SendMailTest, AnythingButAPlainAddressIsRefused) {
    const char* refused[] = {
        "root; touch pwned",
        "a@example.com -a /etc/shadow",
        "$(id)@example.com",
        "`id`",
        "|/bin/sh",
        "/tmp/mailbox",
        "+folder",
        "-r",
        "a b@example.com",
        "",
        "admin@",
        "@example.com",
        "admin@-example.com",
        "admin@example-.com",
        "admin@example..com",
        "admin@@example.com",
        "admin\n@example.com",
        "'admin'@example.com",
        "admin@example.com\\",
        "admin@exa mple.com",
    };
    for (const char* address : refused) {
        EXPECT_FALSE(is_plain_mail_address(address)) << address;
        send_mail(address, "S", "b", "");
        EXPECT_FALSE(ran()) << address;
    }
    EXPECT_TRUE(warned());
    EXPECT_FALSE(is_plain_mail_address(std::string(250, 'a') + "@b.cd"));
}

TEST_F(SendMailTest, PlainAddressesAreAccepted) {
    const char* accepted[] = {
        "root",        "admin@example.com", "first.last+tag@mail.example-host.co.uk",
        "a_b%c@x1.io", "Admin@EXAMPLE.COM",
    };
    for (const char* address : accepted) {
        EXPECT_TRUE(is_plain_mail_address(address)) << address;
        send_mail(address, "S", "b", "");
        EXPECT_EQ(std::string("-s\nS\n-.\n") + address + "\n", args()) << address;
    }
    EXPECT_FALSE(warned());
}

}  // namespace
