/*
 * Requests the component selection pages against canned installer answers and checks the returned
 * HTML, its script variables and the XML sent to the installer. A test fills backend_.answers by
 * command name, calls request(), then searches the page or cuts a piece out of it with between().
 * The answers must be in place before the request, because the page asks for its tree while it is
 * being built; a command without an entry acts as a failed exchange. Two tests also hand parsed
 * XML straight to the helpers that build the tree script and the dependency lists.
 */
#include "web_ui/ComponentsPage.h"

#include <tinyxml.h>

#include "tests/web_ui/WizardPages.h"
#include "web_ui/ComponentTreeScript.h"

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ComponentsPage : public WizardPages {};

/// The text between the first occurrence of before and the next of after.
std::string between(const std::string& text, const std::string& before, const std::string& after) {
    // A missing start marker gives "(absent)" rather than "", so a failed comparison tells a lost
    // marker from an empty value.
    const std::size_t start = text.find(before);
    if (start == std::string::npos) return "(absent)";
    const std::size_t from = start + before.size();
    // With "a=1;b", "a=" and ";" from is 2, the end is found at 3 and the result is "1". When
    // after is missing, find gives npos and the oversized count makes substr run to the end of the
    // text.
    return text.substr(from, text.find(after, from) - from);
}

// Compares a page built from the stored tree with a stored page, so a deliberate change of the
// markup also needs a new select_components.html there.
TEST_F(ComponentsPage, TheInstallersTreeBecomesTheScriptsProductsObject) {
    backend_.answers["get_components_list"] = storedAnswer("get_components_list.xml");
    expectStoredPage("select_components.html", request("GET", "/installer/select_components.html"));
}

// Runs one set of checks over the three addresses. The last two rows ask the same command, so only
// the header, legend, script flags and caption tell updating from adding.
TEST_F(ComponentsPage, EachModeAsksItsTreeAndSetsItsValues) {
    backend_.answers["get_components_list"] = storedAnswer("get_components_list.xml");
    backend_.answers["get_components_for_update"] = storedAnswer("get_components_list.xml");
    const struct {
        const char* url;
        const char* command;
        const char* header;
        const char* back;
        bool legend;
        bool legend_updates;
        const char* update_mode;
        const char* by_default;
        const char* caption;
    } cases[] = {
        {"/installer/select_components.html", "get_components_list", "install_upgrade_product",
         "inline", true, true, "false", "true", "Select the components you want to install"},
        {"/update_components.html", "get_components_for_update", "update_components", "none", false,
         false, "true", "true", "Select the components to update"},
        {"/installer/add_components.html", "get_components_for_update", "add_remove_components",
         "none", true, false, "false", "false", "Select the components to add"},
    };
    for (const auto& c : cases) {
        // Without clearing, front() would still be the first request of the previous row. The
        // ASSERT below also matters, since front() of an empty list is undefined.
        backend_.requests.clear();
        const std::string page = request("GET", c.url);
        EXPECT_EQ(statusOf(page), 200) << c.url;
        ASSERT_FALSE(backend_.requests.empty());
        EXPECT_EQ(StandInBackend::commandOf(backend_.requests.front()), c.command) << c.url;
        EXPECT_NE(page.find(std::string("page-header-wrapper ") + c.header + "\""),
                  std::string::npos)
            << c.url;
        // The button is in the page in each mode and only its display value changes, so the check
        // compares the rest of its tag instead of looking for its absence.
        EXPECT_EQ(between(page, "id=\"back\"", ">"),
                  std::string(" value=\"Back\" title=\"Back\" style=\"display: ") + c.back +
                      "\" onclick=\"history.back()\"")
            << c.url;
        // Comparing the search result with the flag lets one line demand the legend in the modes
        // that have it and forbid it in the others.
        EXPECT_EQ(page.find("class=\"legend\"") != std::string::npos, c.legend) << c.url;
        EXPECT_EQ(page.find("class=\"component-name updates_available\">") != std::string::npos,
                  c.legend_updates)
            << c.url;
        // The script values are compared as text up to the semicolon, which is why the table holds
        // "true" and "false" as strings here and not as bool.
        EXPECT_EQ(between(page, "var updateComponentsMode = ", ";"), c.update_mode) << c.url;
        EXPECT_EQ(between(page, "var updateComponentsByDefault = ", ";"), c.by_default) << c.url;
        EXPECT_NE(page.find(std::string("<p class=\"note\">") + c.caption), std::string::npos)
            << c.url;
    }
}

// The parser first turns the entities into real characters, so the page receives a name with a
// literal script end tag and a description with a real line break and quotes. Both must come out
// harmless to the script and to the HTML around it.
TEST_F(ComponentsPage, DescriptionsAreScriptStringsSafeInHtml) {
    backend_.answers["get_components_list"] = answerText(
        "ok",
        "<products><product id=\"p\" name=\"P &lt;/script&gt;\" uninstall_support=\"yes\">"
        "<components><component id=\"c\" description=\"two&#x0A;lines &quot;quoted&quot;\" "
        "installed=\"true\" required=\"true\"/></components></product></products>");
    const std::string page = request("GET", "/installer/select_components.html");
    // The end marker reaches into the next variable because a bare ";" would stop inside "&lt;".
    // The name's slash gains a backslash, and the line break becomes "<br>" plus an escaped
    // newline, so the string literal stays on one line. Note that "yes" for uninstall_support
    // reads as false, while "true" for installed reads as true.
    EXPECT_EQ(between(page, "var products = ", ";\nvar update"),
              "{\n\"p\": {\n name: \"P &lt;\\/script&gt;\",\n uninstall: false,\n components: [\n"
              "    { type: 'component', id: \"c\", name: \"two<br>\\nlines &quot;quoted&quot;\", "
              "action: \"\", installed: true, required: true, uninstallSupport: false, "
              "markedForInstall: false, markedForRemove: false} ]\n}\n}");
}

// First checks the box as the page shows it after a POST, then the lists behind it by calling the
// helper directly.
TEST_F(ComponentsPage, TheDependencyBoxListsWhatTheInstallerAnswered) {
    backend_.answers["component_selection"] = storedAnswer("dependencies_info.xml");
    const std::string page =
        request("POST", "/installer/select_components.html",
                "product_list=vexon&vexon_components=backup&vexon_backup=install");
    EXPECT_NE(page.find("id=\"dependencies_warning\""), std::string::npos) << page;
    EXPECT_EQ(between(page, "<p id=\"dependencies_add\">", "</p>"),
              "Installation of the selected components requires that the following components "
              "be also installed: <span class=\"components\">Backup manager</span> Do you want to "
              "continue?");
    EXPECT_NE(page.find("<span class=\"components\">Apache web server</span>"), std::string::npos);
    EXPECT_NE(page.find("<span class=\"components\">Vexon base</span>"), std::string::npos);
    EXPECT_EQ(page.find("dependencies_denied"), std::string::npos);

    // Starting from empty values and comparing them whole proves that nothing else is set. "A & B"
    // and "D" are escaped and joined as "A &amp; B, D"; the install entry with an empty
    // description leaves no stray comma, and the type "other" is skipped.
    PageValues values;
    TiXmlDocument info;
    info.Parse(
        "<dependencies_info><component type=\"install\" description=\"A &amp; B\"/>"
        "<component type=\"install\" description=\"\"/><component type=\"other\" "
        "description=\"x\"/><component type=\"conflict\" description=\"C\"/>"
        "<component type=\"install\" description=\"D\"/></dependencies_info>");
    read_dependencies_info(info.RootElement(), values);
    EXPECT_EQ(values, (PageValues{{"dependencies_also_add_list", "A &amp; B, D"},
                                  {"dependencies_conflict_list", "C"},
                                  {"show_dependencies_warning", "yes"}}));
}

// No answer is set, so the exchange for the tree fails. The page must still be well formed: the
// products object is empty but valid script, and the Continue button is disabled.
TEST_F(ComponentsPage, AFailedRequestLeavesAnEmptyTreeAndNoWayOn) {
    const std::string page = request("GET", "/installer/add_components.html");
    EXPECT_EQ(between(page, "var products = ", ";\n"), "{\n}");
    EXPECT_NE(page.find("id=\"continue\" value=\"Continue\" disabled>"), std::string::npos);
    EXPECT_NE(page.find("<p class=\"note\"></p>"), std::string::npos);
    EXPECT_NE(page.find("msg-error"), std::string::npos);
}

TEST_F(ComponentsPage, ThePostSendsTheChosenStatesAndEveryListedProduct) {
    // Once the selection is accepted, the page asks where the installer stands; the page id
    // "examine" becomes the redirect to examine.html.
    backend_.answers["component_selection"] = answerText("ok");
    backend_.answers["get_current_page"] = answerText("ok", "<page id=\"examine\"/>");
    // The form has three levels: product_list names the products, "vexon_components" the
    // components of vexon, and "vexon_base" the state of one of them. A plus sign separates list
    // items, as it decodes to a space.
    const std::string response = request(
        "POST", "/installer/select_components.html",
        "product_list=vexon+sitebuilder&vexon_components=base+backup+nginx&vexon_base=install"
        "&vexon_backup=&vexon_nginx=remove");
    EXPECT_EQ(statusOf(response), 303) << response;
    EXPECT_NE(response.find("\r\nLocation: /installer/examine.html\r\n"), std::string::npos);
    std::string sent;
    // The record also holds other commands, such as the question for the current page, so the
    // selection is picked out by name.
    for (const std::string& text : backend_.requests)
        if (StandInBackend::commandOf(text) == "component_selection") sent = text;
    // backup has an empty state and is left out, while sitebuilder has no components field and is
    // still sent with an empty list. The comparison is exact, down to attribute order and the
    // final newline.
    EXPECT_EQ(sent,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request><command "
              "value=\"component_selection\" /><products><product id=\"vexon\"><components>"
              "<component id=\"base\" state=\"install\" /><component id=\"nginx\" "
              "state=\"remove\" /></components></product><product id=\"sitebuilder\">"
              "<components /></product></products></request>\n");
}

TEST_F(ComponentsPage, AnUnbalancedListOrALongStateIsShownWithTheTreeAgain) {
    // The selection would be answered with ok, so the error box cannot come from an installer that
    // refused it; the page itself has to reject the form.
    backend_.answers["component_selection"] = answerText("ok");
    backend_.answers["get_components_list"] = storedAnswer("get_components_list.xml");
    // The first body decodes to a quoted name with text right after the closing quote; the second
    // gives a component a state of 64 characters.
    for (const std::string& body :
         {std::string("product_list=%22vexon%22x"),
          "product_list=vexon&vexon_components=base&vexon_base=" + std::string(64, 'i')}) {
        const std::string page = request("POST", "/installer/select_components.html", body);
        EXPECT_NE(page.find("<div class=\"msg-error\">"), std::string::npos) << page;
        EXPECT_NE(page.find("\"vexon\": {"), std::string::npos);
    }
    // The record is not cleared between the two bodies, so this covers both.
    for (const std::string& text : backend_.requests)
        EXPECT_NE(StandInBackend::commandOf(text), "component_selection");
}

// Needs no page or installer, hence plain TEST. The output is indented one space more per level,
// alternative_components becomes a radiogroup, and the unknown element vanishes without leaving a
// comma. Attributes that are missing give an empty name or false.
TEST(ComponentTreeScriptText, GroupsAndRadioGroupsKeepTheTreesNesting) {
    TiXmlDocument tree;
    tree.Parse(
        "<components><group name=\"g\" description=\"G\"><alternative_components "
        "name=\"r\" description=\"R\" selected=\"true\"><component id=\"a\"/>"
        "</alternative_components><unknown/></group></components>");
    std::vector<std::string> texts;
    components_js(tree.RootElement(), texts);
    // Only the top-level group adds a text of its own; its children are nested inside that text.
    // The ASSERT guards the access to texts[0].
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0],
              "  { type: 'group', id: \"g\", name: \"G\", components: [\n"
              "   { type: 'radiogroup', id: \"r\", name: \"R\", selected: true, components: [\n"
              "    { type: 'component', id: \"a\", name: \"\", action: \"\", installed: false, "
              "required: false, uninstallSupport: false, markedForInstall: false, "
              "markedForRemove: false}  ]\n   }  ]\n  }");
    EXPECT_EQ(join_strings({}, ", "), "");
    EXPECT_EQ(join_strings({"a", "b", "c"}, ", "), "a, b, c");
}

}  // namespace
