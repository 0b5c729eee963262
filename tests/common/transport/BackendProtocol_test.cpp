#include "common/transport/BackendProtocol.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <string>

#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "common/transport/BackendRequest.h"
#include "common/transport/TagCursor.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace {

std::string printed(const TiXmlDocument& document) {
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return printer.Str();
}

std::string expected(const std::string& name) {
    std::string text = readFile(std::string(BACKEND_EXPECTED_DIR) + "/" + name + ".xml");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

/// What parsing the request and then running parse on it throws, as "class:
/// text" ("tinybind: text" for the binding layer), or "" when nothing is.
std::string failure_of(const std::string& request,
                       const std::function<void(BackendProtocol&, const BackendRequest&)>& parse) {
    try {
        BackendProtocol protocol;
        protocol.newAnswer();
        const BackendRequest parsed(request);
        parse(protocol, parsed);
    } catch (const error& e) {
        return std::string(e.className()) + ": " + e.message();
    } catch (const tinybind::err& e) {
        return "tinybind: " + e.message;
    }
    return "";
}

class BackendProtocolTest : public ::testing::Test {
  protected:
    BackendProtocolTest() : log_(dir_.path() + "/test.log") { protocol_.newAnswer(); }

    std::string answer() { return printed(*protocol_.getAnswer()); }

    TempDir dir_;
    TestLog log_;
    BackendProtocol protocol_;
};

// ---- the answers of the protocol object itself --------------------------------

TEST_F(BackendProtocolTest, StoredAnswers) {
    const struct {
        const char* name;
        std::function<void(BackendProtocol&)> build;
    } cases[] = {
        {"ping", [](BackendProtocol& p) { p.sendOk(); }},
        {"get_current_page", [](BackendProtocol& p) { p.sendCurrentPage("components"); }},
        {"bad_page", [](BackendProtocol& p) { p.sendBadPage("installation"); }},
        {"error", [](BackendProtocol& p) { p.sendError("Unknown command 'dance'\n", "internal"); }},
        {"prepare_self_upgrade", [](BackendProtocol& p) { p.sendPrepareSelfUpgrade(); }},
        {"start_self_upgrade", [](BackendProtocol& p) { p.sendStartSelfUpgrade(); }},
        {"get_log", [](BackendProtocol& p) { p.sendLog("line 1\nline <2> & more\n"); }},
        {"get_product_icon",
         [](BackendProtocol& p) {
             p.sendProductIcon(std::vector<unsigned char>{'G', 'I', 'F', '8'});
         }},
        {"options", [](BackendProtocol& p) { p.sendOptions(30); }},
    };
    for (const auto& c : cases) {
        BackendProtocol protocol;
        protocol.newAnswer();
        c.build(protocol);
        EXPECT_EQ(expected(c.name), printed(*protocol.getAnswer())) << c.name;
    }
}

TEST_F(BackendProtocolTest, WarningsWaitForAnAnswerWithContent) {
    protocol_.addWarning("first");
    protocol_.addWarning("second <b>");
    EXPECT_EQ(expected("ping"), answer()) << "an empty answer cannot carry warnings";
    protocol_.newAnswer();
    protocol_.sendCurrentPage("examine");
    EXPECT_EQ(std::string::npos, answer().find("warning"));
    protocol_.newAnswer();
    protocol_.sendError("failed\n", "user");
    EXPECT_EQ(std::string::npos, answer().find("<warning"));
    protocol_.newAnswer();
    protocol_.sendLog("x");
    EXPECT_EQ(std::string::npos, answer().find("<warning"));
    protocol_.newAnswer();
    protocol_.sendOptions(30);
    EXPECT_EQ(expected("warnings"), answer());
    protocol_.newAnswer();
    protocol_.sendOptions(30);
    EXPECT_EQ(std::string::npos, answer().find("<warning")) << "each warning is sent once";
}

TEST(BackendProtocolOrder, BuildingBeforeAnAnswerExistsIsAnInternalError) {
    BackendProtocol protocol;
    EXPECT_THROW(protocol.getAnswer(), error);
    EXPECT_THROW(protocol.sendWarning("w"), error);
    EXPECT_THROW(protocol.sendBadPage("components"), error);
    protocol.addWarning("queued without an answer");  // accepted
    protocol.newAnswer();
    protocol.sendOptions(1);
    EXPECT_NE(std::string::npos, printed(*protocol.getAnswer()).find("queued without an answer"));
}

TEST(Base64, LinesOf76CharactersEndWithCarriageReturnAndLineFeed) {
    BackendProtocol protocol;
    protocol.newAnswer();
    const std::vector<unsigned char> exactly(57, 'a'), one_more(58, 'a');
    protocol.sendProductIcon(exactly);
    const std::string text = tinybind::get_text(protocol.answerRoot()->FirstChildElement("data"));
    EXPECT_EQ(78u, text.size());
    EXPECT_EQ("\r\n", text.substr(76));
    protocol.newAnswer();
    protocol.sendProductIcon(one_more);
    const std::string longer = tinybind::get_text(protocol.answerRoot()->FirstChildElement("data"));
    EXPECT_EQ(82u, longer.size());
    EXPECT_EQ("YQ==", longer.substr(78));
}

// ---- the requests -------------------------------------------------------------

TEST(BackendRequest, ReadsTheCommandAndItsAttributes) {
    const BackendRequest request(
        "<?xml version=\"1.0\"?><request><command value=\"get_releases_list\" "
        "session_id=\"abc\"/></request>");
    EXPECT_EQ("get_releases_list", request.command());
    EXPECT_EQ("abc", request.commandAttribute("session_id"));
    EXPECT_EQ("", request.commandAttribute("missing"));
    EXPECT_EQ("", BackendRequest("<request><command/></request>").command());
}

TEST(TagCursor, AStepByAttributeFindsTheChildWithThatValue) {
    const BackendRequest request(
        "<request><command value=\"x\"/><product id=\"a\" n=\"1\"/><product n=\"2\"/>"
        "<product id=\"b\" n=\"3\"/></request>");
    const struct {
        const char* value;
        const char* n;  ///< null: not found
    } rows[] = {{"a", "1"}, {"b", "3"}, {"c", nullptr}};
    for (const auto& row : rows) {
        TagCursor cursor = request.root();
        cursor.child("product", "id", row.value);
        if (!row.n) {
            EXPECT_FALSE(cursor.valid()) << row.value;
            EXPECT_NE(std::string::npos, cursor.error.find("not found child element product"))
                << cursor.error;
            continue;
        }
        ASSERT_TRUE(cursor.valid()) << row.value;
        EXPECT_STREQ(row.n, cursor.node->Attribute("n")) << row.value;
    }
}

TEST(BackendRequest, ErrorTable) {
    const auto none = [](BackendProtocol&, const BackendRequest&) {};
    const auto locale = [](BackendProtocol&, const BackendRequest& r) {
        BackendProtocol::parseSetLocale(r.root());
    };
    const auto log_size = [](BackendProtocol&, const BackendRequest& r) {
        BackendProtocol::parseLogSize(r.root());
    };
    const auto icon = [](BackendProtocol&, const BackendRequest& r) {
        BackendProtocol::parseProductIconRequest(r.root());
    };
    const auto products = [](BackendProtocol&, const BackendRequest& r) {
        BackendProtocol::parseProductSelection(r.root());
    };
    const auto components = [](BackendProtocol&, const BackendRequest& r) {
        BackendProtocol::parseComponentSelection(r.root());
    };
    const auto params = [](BackendProtocol&, const BackendRequest& r) {
        BackendProtocol::parseComponentParams(r.root());
    };
    const auto examine = [](BackendProtocol&, const BackendRequest& r) {
        BackendProtocol::parseExamineIgnore(r.root());
    };
    const struct {
        const char* request;
        std::function<void(BackendProtocol&, const BackendRequest&)> parse;
        const char* failure;  ///< the start of "class: text"
    } cases[] = {
        {"", none, "internal: no XML root node in request package"},
        {"<request>", none, "internal: no XML root node in request package"},
        {"<answer/>", none, "internal: XML root node in request must have named 'request'."},
        {"<request/>", none, "tinybind: There is no child element 'command' in tag 'request'"},
        {"<request><command value='set_locale'/></request>", locale,
         "internal: Invalid 'set_locale' request: not found child element locale in element "
         "request"},
        {"<request><command/><locale name='xx_YY'/></request>", locale,
         "user: Unsupported locale: xx_YY"},
        {"<request><command/><locale name='../../etc'/></request>", locale,
         "user: Unsupported locale"},
        {"<request><command/><locale name='de_DE.UTF-8'/></request>", locale, ""},
        {"<request><command/><locale name='pt-BR'/></request>", locale, ""},
        {"<request><command size='abc'/></request>", log_size, "user: Invalid log size: abc"},
        {"<request><command size='12a'/></request>", log_size, "user: Invalid log size: 12a"},
        {"<request><command size='-5'/></request>", log_size, "user: Invalid log size: -5"},
        {"<request><command size=''/></request>", log_size, "internal: An internal error"},
        {"<request><command size='4096'/></request>", log_size, ""},
        {"<request><command prod_id='p'/></request>", icon,
         "tinybind: There is no attribute 'enabled'"},
        {"<request><command prod_id='p' enabled='maybe'/></request>", icon,
         "tinybind: There is incorrect boolean attribute 'enabled'"},
        {"<request><command/></request>", products,
         "tinybind: There is no child element 'products' in tag 'request'"},
        {"<request><command/><products><product id='p' customize='1'/></products></request>",
         products, "tinybind: There is incorrect boolean attribute 'customize'"},
        {"<request><command/><products customer_feedback_enabled='x'/></request>", products,
         "tinybind: There is incorrect boolean attribute"},
        {"<request><command/><products><product id='p'/></products></request>", components,
         "tinybind: There is no child element 'components' in tag 'product'"},
        {"<request><command/></request>", params, "internal: An internal error"},
        {"<request><command/><products><product id='p'/></products></request>", params,
         "internal: An internal error"},
        {"<request><command/></request>", examine, "internal: An internal error"},
        {"<request><command/><examine ignore='yes'/></request>", examine, ""},
    };
    TempDir dir;
    TestLog log(dir.path() + "/test.log");
    for (const auto& c : cases) {
        const std::string failure = failure_of(c.request, c.parse);
        if (*c.failure == '\0')
            EXPECT_EQ("", failure) << c.request;
        else
            EXPECT_NE(std::string::npos, failure.find(c.failure)) << c.request << " -> " << failure;
    }
}

TEST(BackendRequest, SelectionsAndSettings) {
    const BackendRequest products(
        "<request><command value='product_selection'/><products customer_feedback_enabled='no'>"
        "<product id='vexon' release_id='r18' installation_type='Typical'/>"
        "<product id='pagefoundry' release_id='p2' installation_type='' customize='true'/>"
        "</products></request>");
    const BackendProtocol::ProductChoice choice =
        BackendProtocol::parseProductSelection(products.root());
    ASSERT_EQ(2u, choice.products.size());
    EXPECT_TRUE(choice.feedback_given);
    EXPECT_FALSE(choice.feedback_enabled);
    EXPECT_EQ("r18", choice.products[0].release_id);
    EXPECT_EQ("Typical", choice.products[0].installation_type);
    EXPECT_FALSE(choice.products[0].customize);
    EXPECT_TRUE(choice.products[1].customize);

    const BackendRequest components(
        "<request><command/><products><product id='vexon'><components>"
        "<component id='a' state='install'/><component id='b' state='remove'/>"
        "<component id='c' state='leave'/></components></product>"
        "<product id='empty'><components/></product></products></request>");
    const auto selections = BackendProtocol::parseComponentSelection(components.root());
    ASSERT_EQ(2u, selections.size());
    EXPECT_EQ(std::vector<std::string>{"a"}, selections[0].install);
    EXPECT_EQ(std::vector<std::string>{"b"}, selections[0].remove);
    EXPECT_TRUE(selections[1].install.empty() && selections[1].remove.empty());

    const BackendRequest settings(
        "<request><command/><products><product id='vexon'><settings>"
        "<setting id='port' value='1'/><setting id='port' value='2'/><setting id='name' value='x'/>"
        "</settings></product></products></request>");
    const auto values = BackendProtocol::parseComponentParams(settings.root());
    EXPECT_EQ("2", values.at("vexon").at("port")) << "a later duplicate replaces the earlier value";
    EXPECT_EQ("x", values.at("vexon").at("name"));
}

// ---- preferences ----------------------------------------------------------------

class PreferencesTest : public BackendProtocolTest {
  protected:
    PreferencesTest() {
        current_.source_url = "http://mirror.example/";
        current_.target_path = "/root/vexon";
        current_.proxy_host = "proxy.example";
        current_.proxy_port = 3128;
        current_.proxy_user = "joe";
        current_.proxy_password = "stored-secret";
    }
    bool parse(const std::string& preferences) {
        request_.reset(new BackendRequest("<request><command/>" + preferences + "</request>"));
        TagCursor cursor = request_->root();
        return protocol_.parsePreferences(current_, cursor.child("preferences"),
                                          "https://default.example/");
    }

    BackendProtocol::Preferences current_;
    std::unique_ptr<BackendRequest> request_;
};

TEST_F(PreferencesTest, SourceTypesAndTheProxy) {
    ASSERT_TRUE(
        parse("<preferences><source type='vexon'><target path='/t'/></source></preferences>"));
    EXPECT_EQ("https://default.example/", current_.source_url);
    EXPECT_EQ("/t", current_.target_path);
    EXPECT_EQ("proxy.example", current_.proxy_host) << "no proxy element keeps the proxy";
    ASSERT_TRUE(
        parse("<preferences><source type='local'><source path='/srv/products.inf3'/>"
              "<target path='/t'/></source><proxy use='yes' host='other'/></preferences>"));
    EXPECT_EQ("/srv/products.inf3", current_.source_url);
    EXPECT_EQ("proxy.example", current_.proxy_host) << "\"yes\" is not \"true\" for the proxy";
    ASSERT_TRUE(
        parse("<preferences><proxy use='true' host='p2' port='8080'>"
              "<auth use='true' user='ann' password='new'/></proxy></preferences>"));
    EXPECT_EQ("p2", current_.proxy_host);
    EXPECT_EQ(8080, current_.proxy_port);
    EXPECT_EQ("ann", current_.proxy_user);
    EXPECT_EQ("new", current_.proxy_password);
}

TEST_F(PreferencesTest, AnUnchangedPlaceholderKeepsTheStoredPassword) {
    ASSERT_TRUE(
        parse("<preferences><proxy use='true' host='p' port='3128'>"
              "<auth use='true' user='joe' password='********'/></proxy></preferences>"));
    EXPECT_EQ("stored-secret", current_.proxy_password);
}

TEST_F(PreferencesTest, RefusedValuesComeBackWithoutChangingAnything) {
    const struct {
        const char* preferences;
        const char* error;
    } cases[] = {
        {"<preferences><source type=''><target path='/t'/></source></preferences>",
         "Attribute &apos;type&apos; is empty"},
        {"<preferences><source type='ftp'><target path='/t'/></source></preferences>",
         "Invalid source type: ftp"},
        {"<preferences><proxy use='true' host='p' port='-1'/></preferences>",
         "Invalid proxy port: -1"},
        {"<preferences><proxy use='true' host='p' port='99999'/></preferences>",
         "Invalid proxy port: 99999"},
        {"<preferences><proxy use='true' host='p' port='0'/></preferences>",
         "Invalid proxy port: 0"},
        {"<preferences><proxy use='true' host='p' port='80a'/></preferences>",
         "Invalid proxy port: 80a"},
        {"<preferences><proxy use='true' host='p' port=''/></preferences>", "Invalid proxy port: "},
    };
    for (const auto& c : cases) {
        protocol_.newAnswer();
        const BackendProtocol::Preferences before = current_;
        EXPECT_FALSE(parse(c.preferences)) << c.preferences;
        EXPECT_EQ("bad_values", protocol_.status()) << c.preferences;
        EXPECT_NE(std::string::npos, answer().find(c.error)) << c.preferences << " -> " << answer();
        EXPECT_EQ(before.proxy_port, current_.proxy_port);
        EXPECT_EQ(before.source_url, current_.source_url);
    }
}

TEST_F(PreferencesTest, ARefusedAnswerNeverEchoesAPassword) {
    EXPECT_FALSE(
        parse("<preferences><source type='ftp'><target path='/t'/></source>"
              "<proxy use='true' host='p' port='1'><auth use='true' user='u' "
              "password='typed-secret'/></proxy></preferences>"));
    EXPECT_EQ(std::string::npos, answer().find("typed-secret"));
    EXPECT_EQ(expected("set_preferences_bad_values"), answer());
}

// The refused values go back as the page sent them, but only as text that
// the page's XML reader can take: a control character that the request
// carried as a reference is left out of the answer, in either form.
TEST_F(PreferencesTest, RefusedValuesComeBackAsValidXml) {
    EXPECT_FALSE(parse("<preferences><proxy use='true' host='p&#x1;q' port='0'>"
                       "<auth use='true' user='u&#x2;v'/></proxy></preferences>"));
    const std::string said = answer();
    EXPECT_EQ(std::string::npos, said.find_first_of("\x01\x02")) << said;
    EXPECT_EQ(std::string::npos, said.find("&#x0")) << said;
    EXPECT_NE(std::string::npos, said.find("Invalid proxy port: 0")) << said;
}

TEST_F(PreferencesTest, AMissingInnerElementIsTheBindingLayersError) {
    const std::string failure = failure_of(
        "<request><command/><preferences><source type='local'><target path='/t'/></source>"
        "</preferences></request>",
        [](BackendProtocol& p, const BackendRequest& r) {
            BackendProtocol::Preferences prefs;
            TagCursor cursor = r.root();
            p.parsePreferences(prefs, cursor.child("preferences"), "d");
        });
    EXPECT_EQ("tinybind: There is no child element 'source' in tag 'source'", failure);
}

}  // namespace
