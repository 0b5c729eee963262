#include "web_ui/ParamsPage.h"

#include "tests/web_ui/WizardPages.h"
#include "web_ui/FormFields.h"
#include "web_ui/SettingsForm.h"

namespace {

// Needs nothing of its own: backend_, which holds the answers and records the requests, is
// inherited.
class ParamsPage : public WizardPages {};

const char params_page_url[] = "/installer/cp.html";

/// A product whose settings belong to the product itself, one of each type.
const char every_type[] =
    "<products><product id=\"vexon\" name=\"Vexon &amp; Co\"><settings>"
    "<setting id=\"title\" type=\"string\" value=\"a &quot;b&quot; &lt;c&gt;\"><name>Title</name>"
    "<error>Too &lt;short&gt;</error></setting>"
    "<setting id=\"note\" type=\"static-text\" value=\"Read &lt;this&gt;\"><name>Note</name>"
    "<error>never shown</error></setting>"
    "<setting id=\"token\" type=\"hidden\" value=\"t&quot;1\"/>"
    "<setting id=\"secret\" type=\"password\" value=\"********\"/>"
    "<group description=\"not shown\"><setting id=\"mail\" type=\"boolean\" value=\"false\">"
    "<name>Mail</name><settings><setting id=\"relay\" type=\"host-name\" value=\"\"/>"
    "<group><setting id=\"relay-port\" type=\"integer\" value=\"25\"/></group></settings>"
    "</setting></group>"
    "<setting id=\"db\" type=\"enum\" value=\"remote\"><name>Database</name>"
    "<choice id=\"local\"><name>Local</name></choice>"
    "<choice id=\"remote\"><name>Remote</name><settings>"
    "<setting id=\"db_host\" type=\"domain-name\" value=\"db\"/></settings></choice>"
    "</setting>"
    "<setting id=\"size\" type=\"enum\" value=\"s\"><choice id=\"s\"><name>S</name></choice>"
    "<choice><name>no id</name></choice><choice id=\"l\"><name>L</name></choice></setting>"
    "<setting id=\"later\" type=\"unknown-type\" value=\"x\"/>"
    "<setting type=\"string\" value=\"no id\"/>"
    "</settings></product></products>";

TEST_F(ParamsPage, TheInstallersRefusedValuesAreMarked) {
    backend_.answers["get_components_settings"] = storedAnswer("get_components_settings.xml");
    expectStoredPage("cp.html", request("GET", params_page_url));
}

TEST_F(ParamsPage, EverySettingTypeWithItsScriptAndACompleteHiddenList) {
    backend_.answers["get_components_settings"] = answerText("ok", every_type);
    const std::string page = request("GET", params_page_url);
    expectStoredPage("cp_types.html", page);
    // The hidden list tells the POST which fields to send on, so a setting missing here would be
    // lost. Nested settings follow their parent (mail, relay, relay-port), and even the unknown
    // type of "later" is listed. Left out are "note", a static text with nothing to enter, and the
    // setting that has no id.
    EXPECT_NE(page.find("name=\"vexon_parameters\" value=\"title token secret mail relay "
                        "relay-port db db_host size later \" />"),
              std::string::npos)
        << page;
    // The error text belongs to the static text "note" and the next phrase to a group's
    // description; neither may reach the page. The last check looks for the title's value, which
    // holds <c> once the XML is parsed and has to be escaped again in the HTML.
    EXPECT_EQ(page.find("never shown"), std::string::npos);
    EXPECT_EQ(page.find("not shown"), std::string::npos);
    EXPECT_EQ(page.find("<c>"), std::string::npos);
}

TEST_F(ParamsPage, AProductWithoutANameGivesTheInternalErrorPage) {
    backend_.answers["get_components_settings"] =
        answerText("ok", "<products><product id=\"vexon\"/></products>");
    const std::string page = request("GET", params_page_url);
    EXPECT_NE(page.find("Internal error occured:"), std::string::npos) << page;
    // The form must be absent altogether, not merely follow the error: without product_list there
    // is nothing to submit.
    EXPECT_EQ(page.find("name=\"product_list\""), std::string::npos);
}

// No answer is prepared for get_components_settings, which is what makes the request fail. The
// page still comes, with an empty heading, an error message and a button that cannot submit a form
// without settings.
TEST_F(ParamsPage, AFailedRequestDisablesTheSubmitButton) {
    const std::string page = request("GET", params_page_url);
    EXPECT_NE(page.find("id=\"continue\" value=\"Continue\" disabled>"), std::string::npos) << page;
    EXPECT_NE(page.find("<h1></h1>"), std::string::npos);
    EXPECT_NE(page.find("msg-error"), std::string::npos);
}

TEST_F(ParamsPage, ThePostSendsEveryListedSettingWholeAndGoesOn) {
    backend_.answers["set_component_params"] = answerText("ok");
    // Once the values are accepted, the installer's current page decides where the browser goes:
    // the id "examine" becomes /installer/examine.html in the Location header below.
    backend_.answers["get_current_page"] = answerText("ok", "<page id=\"examine\"/>");
    // More ids than a fixed buffer of the form list would have held.
    std::string ids;
    std::string fields;
    // Each round lists an id and adds its field: for i = 149 the list gains "setting_number_149+"
    // and the fields "&vexon_setting_number_149=149". The plus sign is a space in form encoding,
    // so the list arrives separated by spaces.
    for (int i = 0; i < 150; ++i) {
        const std::string id = "setting_number_" + std::to_string(i);
        ids += id + "+";
        fields += "&vexon_" + id + "=" + std::to_string(i);
    }
    const std::string long_value(3000, 'v');
    // The product list decodes to vexon "sitebuilder", so one id is plain and one quoted, and both
    // must be understood. "flag" is listed but has no field, as a browser sends nothing for an
    // unticked box.
    const std::string response = request(
        "POST", params_page_url,
        "product_list=vexon+%22sitebuilder%22&vexon_parameters=" + ids + "flag+long" + fields +
            "&vexon_long=" + long_value + "&sitebuilder_parameters=a&sitebuilder_a=%3C%26%22%3E");
    EXPECT_EQ(statusOf(response), 303) << response;
    EXPECT_NE(response.find("\r\nLocation: /installer/examine.html\r\n"), std::string::npos);
    // Other commands are recorded too, so the loop picks out set_component_params, keeping the
    // last one if there are several.
    std::string sent;
    for (const std::string& text : backend_.requests)
        if (StandInBackend::commandOf(text) == "set_component_params") sent = text;
    EXPECT_NE(sent.find("<setting id=\"setting_number_149\" value=\"149\" />"), std::string::npos);
    // A listed setting without a field is sent with an empty value instead of being dropped.
    EXPECT_NE(sent.find("<setting id=\"flag\" value=\"\" />"), std::string::npos);
    EXPECT_NE(sent.find("<setting id=\"long\" value=\"" + long_value + "\" />"), std::string::npos);
    // The field %3C%26%22%3E decodes to <&"> and must be escaped for XML. The quoted product id
    // arrives without its quotes.
    EXPECT_NE(sent.find("<product id=\"sitebuilder\"><settings><setting id=\"a\" "
                        "value='&lt;&amp;&quot;&gt;' /></settings></product>"),
              std::string::npos)
        << sent.substr(sent.size() - 300);
}

TEST_F(ParamsPage, ATooLongValueOrABrokenListIsShownAboveTheFormAgain) {
    // The installer would accept the values, so only the page's own checks can keep the form from
    // going on.
    backend_.answers["set_component_params"] = answerText("ok");
    backend_.answers["get_components_settings"] = storedAnswer("get_components_settings.xml");
    // One character over the limit, the smallest length that must be refused.
    const std::string too_long(max_form_value + 1, 'x');
    // The first body breaks the length limit. The second has a stray x right after a closing
    // quote, so the list cannot be split into ids.
    for (const std::string& body :
         {"product_list=vexon&vexon_parameters=admin_email&vexon_admin_email=" + too_long,
          std::string("product_list=%22vexon%22x")}) {
        const std::string page = request("POST", params_page_url, body);
        EXPECT_EQ(statusOf(page), 200);
        EXPECT_NE(page.find("<div class=\"msg-error\">"), std::string::npos);
        EXPECT_NE(page.find("name=\"vexon_admin_email\""), std::string::npos);
        // Only the first body is longer than the limit, so this picks the case whose message names
        // the field.
        if (body.size() > max_form_value) {
            EXPECT_NE(page.find("The value of the field vexon_admin_email is too long"),
                      std::string::npos);
        }
        // The settings themselves were fetched, so the button stays enabled and the user can
        // correct the entry and submit again.
        EXPECT_EQ(page.find(" disabled>"), std::string::npos);
        for (const std::string& text : backend_.requests)
            EXPECT_NE(StandInBackend::commandOf(text), "set_component_params");
    }
}

// Each refused field is marked for the eye and for assistive technology,
// with the installer's reason beside it; a refusal without a reason text is
// marked all the same.
TEST_F(ParamsPage, RefusedValuesComeBackMarkedWithTheEnteredText) {
    // The error element is what marks a setting as refused: port has one with a text, size an
    // empty one, and note has none.
    backend_.answers["set_component_params"] = answerText(
        "bad_values",
        "<products><product id=\"vexon\" name=\"Vexon\"><settings><setting id=\"port\" "
        "type=\"integer\" value=\"80x\"><name>Port</name><error>Not a number</error></setting>"
        "<setting id=\"size\" type=\"enum\" value=\"m\"><name>Size</name><error/>"
        "<choice id=\"s\"><name>S</name></choice></setting>"
        "<setting id=\"note\" type=\"string\" value=\"ok\"><name>Note</name></setting>"
        "</settings></product></products>");
    const std::string page = request("POST", params_page_url,
                                     "product_list=vexon&vexon_parameters=port+size+note&"
                                     "vexon_port=80x&vexon_size=m&vexon_note=ok");
    // For port, aria-describedby names the id of the element that holds the reason. For size,
    // onchange follows aria-invalid directly: with no reason text there is no element to point to.
    for (const std::string& shown : {
             std::string("<div class=\"label form-error\">\n          <span class=\"field-name\">"
                         "Port</span>"),
             std::string("id=\"vexon_port\" value=\"80x\" aria-invalid=\"true\" "
                         "aria-describedby=\"vexon_port_error\" /></span>\n        </div>\n"
                         "        <div class=\"form-error-description\" id=\"vexon_port_error\">"
                         "Not a number</div>"),
             std::string("<div class=\"label form-error\">\n          <span class=\"field-name\">"
                         "Size</span>"),
             std::string("id=\"vexon_size\" aria-invalid=\"true\" onchange="),
             std::string("<div class=\"label\">\n          <span class=\"field-name\">Note</span>"),
             std::string("msg-warning"),
         })
        EXPECT_NE(page.find(shown), std::string::npos) << shown << "\n---\n" << page;
    // The accepted value is shown again too, but without a mark.
    EXPECT_EQ(page.find("id=\"vexon_note\" value=\"ok\" aria-invalid"), std::string::npos);
}

// In a handler name, a character that does not fit an identifier becomes $ and its two hex digits:
// "-" is 0x2d, so a-b gives a$2db. A list value is quoted when it has a space, a quote or a
// backslash in it, with a backslash before the latter two. The empty value needs quotes as well,
// or it would vanish between the separators.
TEST(SettingsFormNames, HandlersAreScriptIdentifiersAndListValuesSplitBack) {
    EXPECT_EQ(SettingsForm::handler_name("vexon_admin_email"), "handleClick_vexon_admin_email");
    EXPECT_EQ(SettingsForm::handler_name("p_a-b.c'd"), "handleClick_p_a$2db$2ec$27d");
    EXPECT_EQ(SettingsForm::list_value("plain"), "plain");
    EXPECT_EQ(SettingsForm::list_value("two words"), "\"two words\"");
    EXPECT_EQ(SettingsForm::list_value("q\"b\\"), "\"q\\\"b\\\\\"");
    EXPECT_EQ(SettingsForm::list_value(""), "\"\"");
}

}  // namespace
