// The configuration page, against curl on loopback: the login that guards
// it, the changes it makes to the running server, and the changes it
// refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/httpd/DigestLogin.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"

namespace {

// Runs a real server with its configuration page switched on and drives it through curl. Most
// checks share one fixture, which builds a folder tree, a password file and a server whose page is
// protected by that file; changes are posted as forms, then judged both by the text of the
// returned page and by how ordinary pages are served afterwards. Changes live in the running
// server, so the order of requests within a test matters, while each test starts from a fresh
// server. The last two tests start servers of their own, because they need settings under which
// the page must refuse to work.
class ConfigurationPageTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the folders and the password file appear
    // only after the server object has been constructed.
    ConfigurationPageTest() {
        ::mkdir(dir.file("www").c_str(), 0755);
        ::mkdir(dir.file("www/list").c_str(), 0755);
        ::mkdir(dir.file("other").c_str(), 0755);
        dir.write("www/list/a.txt", "a");
        dir.write("other/b.txt", "from the other folder");
        writePasswordFile(dir.file("admin.passwd"), "admin", "pw");
    }

    // With -i and a digest login the output holds the 401 challenge first and the real answer
    // after it, so callers use lastStatusOf; an empty login sends a single plain request, where
    // statusOf is enough. The arguments pass through a shell and must be quoted for it.
    std::string curl(const std::string& arguments, const std::string& login = "admin:pw") {
        return runCommand("curl -sS -i --max-time 20 " +
                          (login.empty() ? std::string() : "--digest -u " + login + " ") +
                          arguments + " 2>&1");
    }
    /// Posts a change of option to value from the server's own page.
    std::string post(const std::string& form, const std::string& origin = "") {
        // The form stands between single quotes in the shell command, so a quote within it has to
        // be written as %27.
        return curl("-H 'Origin: " + (origin.empty() ? server.url("") : origin) + "' --data '" +
                    form + "' " + server.url("/config"));
    }

    // Must stay declared before server, whose settings are built from its paths; it is also
    // destroyed after it.
    TempDir dir;
    TestServer server{dir.path(),
                      {{"ports", "127.0.0.1:0"},
                       {"root", dir.file("www")},
                       {"dir_list", "no"},
                       {"cfg_uri", "/config"},
                       {"protect", "/config=" + dir.file("admin.passwd")}}};
};

TEST_F(ConfigurationPageTest, TheAdministratorSeesTheOptionsAndChangesOne) {
    EXPECT_EQ(401, lastStatusOf(curl(server.url("/config"), "")));
    EXPECT_EQ(401, lastStatusOf(curl(server.url("/config"), "admin:wrong")));
    const std::string page = curl(server.url("/config"));
    EXPECT_EQ(200, lastStatusOf(page));
    EXPECT_NE(std::string::npos, page.find("<h1>DWHTTPD v. 1.41</h1>"));
    EXPECT_NE(std::string::npos,
              page.find("<td>dir_list</td><td>Directory listing</td><input type=hidden name=o "
                        "value='dir_list'><td><input type=text name=v value='no'>"));

    EXPECT_EQ(403, statusOf(curl(server.url("/list/"), "")));
    const std::string saved = post("o=dir_list&v=yes");
    EXPECT_NE(std::string::npos, saved.find("<p style='color: green'>Saved: dir_list=yes</p>"))
        << saved;
    EXPECT_EQ(200, statusOf(curl(server.url("/list/"), "")));

    // A new root is served at once.
    EXPECT_NE(std::string::npos, post("o=root&v=" + dir.file("other")).find("Saved: root="));
    EXPECT_NE(std::string::npos,
              curl(server.url("/b.txt"), "").find("\r\n\r\nfrom the other folder"));
}

TEST_F(ConfigurationPageTest, ARefusedChangeSaysWhyAndLeavesTheServerAsItWas) {
    // Each text is only the part of the page to look for. In a form a plus sign means a blank,
    // hence %2B for the sign in the acl row. The last row begins with the valid name dir_list, so
    // matching by prefix would wrongly accept it.
    const struct {
        const char* form;
        const char* says;
    } cases[] = {
        {"o=nosuch&v=1", "Not saved: no such option: [nosuch]"},
        {"v=1", "Not saved: the form names no option"},
        {"o=uid&v=nobody", "Not saved: uid is set when the server starts"},
        {"o=threads&v=4", "Not saved: threads is set when the server starts"},
        {"o=ssl_cert&v=/tmp/x.pem", "Not saved: ssl_cert is set when the server starts"},
        {"o=acl&v=%2B1.2.3", "Not saved: [+1.2.3]: subnet must be [+|-]x.x.x.x[/x]"},
        {"o=ports&v=99999", "Not saved: bad port [99999]"},
        {"o=access_log&v=/nonexistent/folder/log", "Not saved: cannot open log file"},
        {"o=dir_list_and_more_than_twenty&v=1", "Not saved: no such option"},
    };
    for (const auto& c : cases) {
        const std::string page = post(c.form);
        // A refused value still answers 200: the reason is in the page, not in the status.
        EXPECT_EQ(200, lastStatusOf(page)) << c.form;
        EXPECT_NE(std::string::npos, page.find(c.says)) << c.form << "\n" << page;
    }
    // The listener and the access list are those of before.
    EXPECT_EQ(403, statusOf(curl(server.url("/list/"), "")));
    // One byte over the limit of 8192.
    const std::string tooLong = "o=mime_types&v=" + std::string(8193, 'x');
    EXPECT_NE(std::string::npos,
              post(tooLong).find("Not saved: the value is longer than 8192 bytes"));
}

TEST_F(ConfigurationPageTest, ValuesAreEscapedAndPostsFromElsewhereRefused) {
    // Decodes to '><script>x()</script>, whose leading quote would close the value attribute if it
    // were written out as it is.
    const std::string saved = post("o=index_files&v=%27%3E%3Cscript%3Ex()%3C/script%3E");
    EXPECT_EQ(std::string::npos, saved.find("<script>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("value='&#39;&gt;&lt;script&gt;x()&lt;/script&gt;'"));

    const std::string refused = post("o=dir_list&v=yes", "http://elsewhere.example");
    // The login itself succeeds here, so the 403 comes from the foreign Origin.
    EXPECT_EQ(403, lastStatusOf(refused));
    EXPECT_EQ(403, statusOf(curl(server.url("/list/"), "")));
    // An empty value takes the option's value away.
    EXPECT_NE(std::string::npos, post("o=index_files&v=").find("Saved: index_files=</p>"));
    // A fresh request shows that the empty value was kept, not merely echoed in the reply to the
    // post.
    EXPECT_NE(std::string::npos, curl(server.url("/config"))
                                     .find("value='index_files'><td><input "
                                           "type=text name=v value=''>"));
}

TEST(ConfigurationPageGuardTest, WithoutAPasswordFileThePageIsRefused) {
    TempDir dir;
    TestServer server(dir.path(), {{"root", dir.path()}, {"cfg_uri", "/config"}});
    // The form is unquoted here, so the ampersand needs its backslash: without it the shell would
    // end the command there and v=yes would never be sent.
    const std::string page =
        runCommand("curl -sS -i --max-time 20 --data o=dir_list\\&v=yes " + server.url("/config"));
    EXPECT_EQ(403, statusOf(page));
    EXPECT_EQ(std::string::npos, page.find("Saved"));
}

TEST(ConfigurationPageGuardTest, ThePageNeedsASingleWorker) {
    int status = 0;
    const std::string output = runCommand(std::string(DECKWRIGHT_DWHTTPD_SERVE) +
                                              " -ports 127.0.0.1:0 -cfg_uri /c -threads 4"
                                              " /dev/null 2>&1",
                                          &status);
    EXPECT_EQ(1, status);
    EXPECT_NE(std::string::npos,
              output.find("cfg_uri: the configuration page needs a single worker (threads 1)"))
        << output;
}

}  // namespace
