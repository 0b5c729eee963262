/*
 * Checks the page on which products and releases are chosen, and the request its posted form
 * becomes. The page tests store an installer answer in backend_.answers under the command's name,
 * then fetch the page and compare it with a stored one or search it for fragments; the answer has
 * to be in place before the page is requested. The SelectionRequest tests call selection_request
 * directly, without server or installer. The last test joins both halves: a post is sent on to the
 * installer, and its result decides between a redirect and the list shown again.
 */
#include "web_ui/ProductSelectionPage.h"

#include <gtest/gtest.h>

#include "tests/support/ThrownError.h"
#include "tests/web_ui/PageFixture.h"

namespace {

class SelectionPageTest : public PageFixture {};

TEST_F(SelectionPageTest, TheInstallersReleaseAnswerWithItsSingleRelease) {
    backend_.answers["get_releases_list"] = storedAnswer("get_releases_list.xml");
    expectStoredPage("iup_installer.html", get("/installer/iup.html"));
}

// A preselected release below a newer one, releases at or below the
// installed version left out, installation types of a product not yet
// installed, a product with nothing to offer, texts that need escaping in
// every place, the first of two equal versions, the feedback consent.
TEST_F(SelectionPageTest, ReleaseChoicesTypesAndEscaping) {
    backend_.answers["get_releases_list"] = answerFile("releases_selection.xml");
    expectStoredPage("iup_selection.html", get("/installer/installation_types.html"));
}

// The installation types have a page of their own, whatever the installer
// already knows of the chosen release when the products are chosen: the
// product selection never shows them (nor a type preset there that one
// Continue would take past the types and the components).
TEST_F(SelectionPageTest, OnlyTheInstallationTypesPageShowsTheTypes) {
    backend_.answers["get_releases_list"] = answerFile("releases_selection.xml");
    const struct {
        const char* path;
        bool types;
    } pages[] = {{"/installer/iup.html", false}, {"/installer/installation_types.html", true}};
    for (const auto& page : pages) {
        const std::string body = get(page.path);
        // Comparing the flag with the result of the search covers both directions: the types must
        // be there on one page and absent on the other.
        EXPECT_EQ(page.types, body.find("id=\"itypes_foundry\"") != std::string::npos)
            << page.path;
        // The search text spans two neighbouring attributes, so it also depends on the order in
        // which the page writes them.
        EXPECT_EQ(page.types, body.find("disabled=\"\" value=\"foundry\"") != std::string::npos)
            << page.path << ": the product's box is disabled only beside its types";
    }
}

// Two different ways to have nothing to offer: no product at all, and a product whose only
// release, version 3, equals its current_version 3. Each has a note of its own.
TEST_F(SelectionPageTest, TheNoteWhenNothingIsOffered) {
    struct Case {
        const char* products;
        const char* note;
    } cases[] = {
        {"<products/>", "There are no suitable product versions."},
        {"<products><product name=\"R\" id=\"r\" current_version=\"3\"><releases><release "
         "id=\"r3\" version=\"3\" codename=\"c\"/></releases></product></products>",
         "The selected products and components are already installed."},
    };
    for (const Case& c : cases) {
        backend_.answers["get_releases_list"] = answerText("ok", c.products);
        const std::string page = get("/installer/iup.html");
        EXPECT_NE(page.find("<div class=\"msg-warning\">" + std::string(c.note)), std::string::npos)
            << page;
        // With nothing to choose, the page also leaves out the heading and the feedback consent.
        EXPECT_EQ(page.find("<h1>"), std::string::npos);
        EXPECT_EQ(page.find("customer_feedback_block"), std::string::npos);
    }
}

TEST_F(SelectionPageTest, TheCompatibilityAdviceWithTheListAgain) {
    backend_.answers["get_releases_list"] =
        answerText("warning",
                   "<products><product name=\"Vexon\" id=\"vexon\"><releases><release id=\"v\" "
                   "version=\"18.0\" codename=\"Heron\"/></releases></product></products>"
                   "<bestwith_info><product id=\"vexon\" description=\"Vexon\" version=\"18.0\">"
                   "<bestwith id=\"pf\" description=\"Page &lt;Foundry&gt;\" version=\"2.1\" "
                   "instead_of=\"2.0\"/></product></bestwith_info>");
    const std::string page = get("/installer/iup.html");
    // The advice takes the recommended version from version (2.1) and the selected one from
    // instead_of (2.0). Parsing the answer turns its entities into plain angle brackets, so the
    // page has to escape the name again in both places.
    EXPECT_NE(page.find("<li>Vexon v.18.0 works better with Page &lt;Foundry&gt; v.2.1.<br />"
                        "You have selected: Page &lt;Foundry&gt; v.2.0</li>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("id=\"checker_vexon\""), std::string::npos);
}

// Builds the expected request to the byte, with the space before each "/>" and the final newline.
// The products are inserted as they are, so callers pass finished XML with its values already
// escaped.
std::string selectionRequest(const std::string& command, const std::string& products) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request><command "
           "value=\"" +
           command + "\" />" + products + "</request>\n";
}

// In the third row "a+b+c" decodes to three ids. Product c has no rel_c and is dropped despite its
// itypes_c; b takes its type from itypes_b and customize from preview_b, and the command becomes
// installation_type_selection. The consent attribute appears only when customer_feedback_required
// is posted, and is false unless customer_feedback_enabled comes too. In the last row the quotes
// around the id vanish, so rel_a is still found.
TEST(SelectionRequest, ThePostTable) {
    struct Case {
        const char* body;
        std::string request;
    } cases[] = {
        {"selected_products=", selectionRequest("product_selection", "<products />")},
        {"customer_feedback_required=1&selected_products=vexon&rel_vexon=v18",
         selectionRequest("product_selection",
                          "<products customer_feedback_enabled=\"false\"><product id=\"vexon\" "
                          "release_id=\"v18\" customize=\"false\" /></products>")},
        {"customer_feedback_required=1&customer_feedback_enabled=1&selected_products=a+b+c&rel_a="
         "a1&rel_b=b2&itypes_b=full&preview_b=true&itypes_c=x",
         selectionRequest("installation_type_selection",
                          "<products customer_feedback_enabled=\"true\"><product id=\"a\" "
                          "release_id=\"a1\" customize=\"false\" /><product id=\"b\" "
                          "release_id=\"b2\" installation_type=\"full\" customize=\"true\" />"
                          "</products>")},
        {"selected_products=%22a%22&rel_a=r%26",
         selectionRequest("product_selection",
                          "<products><product id=\"a\" release_id=\"r&amp;\" "
                          "customize=\"false\" /></products>")},
    };
    for (const Case& c : cases) EXPECT_EQ(selection_request(c.body), c.request) << c.body;
}

TEST(SelectionRequest, AValueTooLongIsRefusedNeverCut) {
    const std::string id(1500, 'r');
    // The long text is tried once as a field's value and once as an id inside the product list. A
    // shortened id could name another release or product, so an exception is expected instead.
    for (const std::string& body :
         {"selected_products=a&rel_a=" + id, "selected_products=a+" + id + "&rel_a=1"})
        EXPECT_NE(thrownError([&] { selection_request(body); }).message().find("is too long"),
                  std::string::npos)
            << body.substr(0, 40);
}

TEST_F(SelectionPageTest, AnAcceptedPostGoesOnARefusedOneShowsTheListAgain) {
    backend_.answers["get_releases_list"] = storedAnswer("get_releases_list.xml");
    backend_.answers["product_selection"] = answerText("ok");
    // After the accepted selection the installer is asked for its current page; the id
    // "components" leads to the redirect to select_components.html below.
    backend_.answers["get_current_page"] = answerText("ok", "<page id=\"components\"/>");
    const std::string accepted =
        post("/installer/iup.html", "selected_products=vexon&rel_vexon=vexon-18.0");
    EXPECT_EQ(statusOf(accepted), 303);
    EXPECT_NE(accepted.find("\r\nLocation: /installer/select_components.html\r\n"),
              std::string::npos);
    // at(0) throws when the installer was sent nothing, so the test fails cleanly instead of
    // reading past the end.
    EXPECT_EQ(StandInBackend::commandOf(backend_.requests.at(0)), "product_selection");

    // The installer would still answer "ok" here, so the refusal can come only from the length of
    // the value. The page is then built from the release list stored above.
    const std::string refused =
        post("/installer/iup.html", "selected_products=vexon&rel_vexon=" + std::string(2000, 'v'));
    EXPECT_EQ(statusOf(refused), 200);
    EXPECT_NE(refused.find("<div class=\"msg-error\">The value of the field rel_vexon is too long"),
              std::string::npos)
        << refused;
    EXPECT_NE(refused.find("id=\"checker_vexon\""), std::string::npos);
}

}  // namespace
