// The page server's product selection and installation-types pages: the products with their
// releases, the compatibility advice and the posted selection.
#include "web_ui/ProductSelectionPage.h"

#include <tinyxml.h>

#include <sstream>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/PercentEncode.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/text/FieldSplit.h"
#include "httpd/dwhttpd.h"
#include "web_ui/FormValues.h"
#include "web_ui/HtmlText.h"
#include "web_ui/JsonWriter.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageExchange.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/SummaryPage.h"
#include "web_ui/WebTemplates.h"

namespace {

/// The longest value of a form field of the page. Catalogue ids are short;
/// a longer value is refused, never cut into another id.
const std::size_t max_selection_field = 1024;

std::string selection_text(const char* key) { return Messages().get(key); }

// An absent attribute and an empty one read alike here. Callers for which the difference matters
// test Attribute() themselves.
std::string selection_attribute(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

/// A text as a script string (double-quoted, escaped).
std::string js(const std::string& text) { return JsonWriter::quote(text); }

/// One installation type of a release.
struct InstallationType {
    // Used both as the text and as the value of the page's option, so this is what the form posts
    // back in the "itypes_" field.
    std::string name;
    std::string description;
};

/// A release that a product row offers.
struct ReleaseEntry {
    // The value of the release's option, posted back in the product's "rel_" field as release_id.
    std::string id;
    std::string version;
    std::string name;
    std::string tag;
    std::string details;
    bool selected = false;
    // Filled only for a product that is not installed, and only with TypeRows::SHOWN; empty
    // otherwise.
    std::vector<InstallationType> types;

    // With no name, version "5.0" and tag "beta" this gives "5.0 (beta)"; with a name, the name
    // takes the version's place.
    std::string label() const {
        std::string text = name.empty() ? version : name;
        if (!tag.empty()) text += " (" + tag + ")";
        return text;
    }
};

// A type that lacks its name or description is passed over, and a release without a list gives an
// empty vector.
std::vector<InstallationType> read_types(const TiXmlElement* release) {
    std::vector<InstallationType> types;
    const TiXmlElement* list = release->FirstChildElement("installation_types");
    for (const TiXmlElement* type = list ? list->FirstChildElement("type") : nullptr; type;
         type = type->NextSiblingElement("type"))
        if (type->Attribute("name") && type->Attribute("description"))
            types.push_back(InstallationType{selection_attribute(type, "name"),
                                             selection_attribute(type, "description")});
    return types;
}

/// One product of the answer and the releases it offers.
class ProductRow {
  public:
    // The releases are read in the body because read() depends on types_, installed_ and
    // isInstalled_ being set. choose() comes last, as it compares the finished entries. The
    // presence of current_version decides whether the product is installed, so an empty value
    // still counts as installed.
    ProductRow(const TiXmlElement* product, TypeRows types)
        : types_(types),
          id_(selection_attribute(product, "id")),
          name_(selection_attribute(product, "name")),
          installed_(selection_attribute(product, "current_version")),
          isInstalled_(product->Attribute("current_version") != nullptr),
          selected_(selection_attribute(product, "selected") == "true") {
        const TiXmlElement* releases = product->FirstChildElement("releases");
        for (const TiXmlElement* release = releases ? releases->FirstChildElement("release")
                                                    : nullptr;
             release; release = release->NextSiblingElement("release"))
            read(release);
        choose();
    }

    // Must hold before render(), which indexes entries_ without a check of its own.
    bool offers() const { return !entries_.empty(); }

    // Appends the table row to products_list and the matching script pieces to the other values,
    // so the products of one page add up in the same SelectionValues, in the order they are
    // rendered.
    void render(SelectionValues& values) const {
        const ReleaseEntry& chosen = entries_[chosen_];
        const bool typed = !chosen.types.empty();
        // With installation types the release is settled, so its label stands in place of the list
        // even when there are several entries; the hidden select still carries the chosen one.
        const bool single = typed || entries_.size() == 1;
        const std::string id = html_escape(id_);
        // The id sits in a script string inside an HTML attribute. The browser undoes the HTML
        // escaping first and then runs the script, so the script quoting has to be applied first
        // and the HTML escaping around it.
        const std::string quoted = html_escape(js(id_));
        std::string& row = values.products_list;
        // The checkbox has no name, so the browser does not post it; the script in
        // recheck_submit_code collects the ticked ids instead. It is disabled, and so cannot be
        // changed, when the row shows installation types.
        row += "\n        <tr id=\"row_" + id +
               "\" >\n          <td class=\"select\"><label for=\"checker_" + id +
               "\" class=\"visually-hidden\">" +
               format_message("web_select_product", html_escape(name_)) +
               "</label>\n<input class=\"chbox\" type=\"checkbox\" " +
               (selected_ ? "checked=\"\" " : "") + (typed ? "disabled=\"\" " : "") + "value=\"" +
               id + "\" id=\"checker_" + id + "\" onclick=\"prodSelect(" + quoted + ")\" /></td>\n";
        // The id is percent-encoded as a query value and then escaped for the attribute that holds
        // the address.
        row +=
            "          <td>\n            <div class=\"product\" style=\"background-image: "
            "url('/installer/get_" +
            std::string(isInstalled_ ? "enabled" : "disabled") +
            "_product_icon?prod_id=" + html_escape(percent_encode(id_)) + "');\">\n" +
            "              <div><strong>" + html_escape(name_) +
            (codename_.empty() ? "" : " " + html_escape(codename_)) + "</strong></div>\n";
        if (isInstalled_)
            row += "              <div>" + html_escape(selection_text("web_product_version")) +
                   " " + html_escape(installed_) + "</div>\n";
        row +=
            "            </div>\n            <div class=\"select-product-install\">\n"
            "              <table cellspacing=\"0\">\n                <tr>\n"
            "                  <th>" +
            html_escape(selection_text(isInstalled_ ? "web_upgrade_to" : "web_install_version")) +
            "</th>\n                  <td colspan=\"2\">\n";
        if (single) {
            row += "                    <label>" + html_escape(chosen.label()) + "</label>\n";
            // An empty result means there is no address to link to, and the details link is left
            // out.
            const std::string href = safe_href(chosen.details);
            if (!href.empty())
                row += "                    <a href=\"" + href + "\" target=\"_blank\">" +
                       html_escape(selection_text("web_prodversion_details")) + "</a>\n";
        }
        // A browser does not post a disabled control. While this select stays disabled the form
        // has no "rel_" field for the product, and selection_request leaves the product out.
        row += "                    <select disabled=\"\" name=\"rel_" + id + "\" id=\"rels_" + id +
               "\" " + (single ? "hidden=\"\" " : "") + ">\n";
        for (std::size_t at = 0; at < entries_.size(); ++at)
            row += "                    <option value=\"" + html_escape(entries_[at].id) + "\"" +
                   (at == chosen_ ? " selected=\"\"" : "") + " >" +
                   html_escape(entries_[at].label()) + "</option>\n";
        row += "                    </select>\n                  </td>\n                </tr>\n";
        if (typed) renderTypes(values, quoted);
        row += "              </table>\n            </div>\n          </td>\n        </tr>\n";
        // This goes into script text, not into an attribute, so the script quoting alone is right
        // here; HTML escaping would change the id.
        values.recheck_calls += "\tprodSelect(" + js(id_) + ");\n";
        // Each row adds one test of its checkbox. With "a" and "b" ticked and selectedProducts
        // empty at first, the first adds "a", the second a space and "b", giving "a b". One ticked
        // row is enough to set submitDisabled to false.
        values.recheck_submit_code +=
            "\tif (document.getElementById(" + js("checker_" + id_) +
            ").checked) {\n\t\tsubmitDisabled = false;\n\t\tif (0 != selectedProducts.length)\n"
            "\t\t\tselectedProducts += ' ';\n\t\tselectedProducts += " +
            js(id_) + ";\n\t}\n\n";
    }

  private:
    // Turns one release into an entry, or drops it. A release without id, version or codename is
    // ignored altogether, even as the source of the installed version's codename.
    void read(const TiXmlElement* release) {
        for (const char* name : {"id", "version", "codename"})
            if (!release->Attribute(name)) return;
        ReleaseEntry entry;
        entry.version = selection_attribute(release, "version");
        if (isInstalled_) {
            // For an installed product only newer releases are offered. With "5.0" installed,
            // "4.0" is dropped, "5.0" gives the codename shown beside the product's name and is
            // dropped too, and "6.0" becomes an entry. If nothing is newer the product has no
            // entries and gets no row.
            const int order = Version(entry.version).compare(Version(installed_));
            if (order == 0) codename_ = selection_attribute(release, "codename");
            if (order <= 0) return;
        } else if (types_ == TypeRows::SHOWN) {
            entry.types = read_types(release);
        }
        entry.id = selection_attribute(release, "id");
        entry.name = selection_attribute(release, "name");
        entry.tag = selection_attribute(release, "display_tag");
        entry.details = selection_attribute(release, "details_url");
        entry.selected = selection_attribute(release, "selected") == "true";
        entries_.push_back(entry);
    }

    // The first release marked as selected wins. Otherwise the newest is taken: for "5.0", "6.0",
    // "5.5" the index moves from 0 to 1 and stays there. The comparison is strict, so the earlier
    // of two equal versions is kept. Without entries neither loop runs and the index stays 0.
    void choose() {
        for (std::size_t at = 0; at < entries_.size(); ++at)
            if (entries_[at].selected) {
                chosen_ = at;
                return;
            }
        for (std::size_t at = 1; at < entries_.size(); ++at)
            if (Version(entries_[chosen_].version) < Version(entries_[at].version)) chosen_ = at;
    }

    // Adds the type and preview controls of a product and the script cases that fill them. The
    // select is written without options; these come from the cases in install_type_choose. The
    // names "itypes_" and "preview_" followed by the id are the ones selection_request looks up,
    // so they must change together.
    void renderTypes(SelectionValues& values, const std::string& quoted) const {
        const std::string id = html_escape(id_);
        values.products_list +=
            "                <tr>\n                  <th>" +
            html_escape(selection_text("web_installation_type")) +
            "</th>\n                  <td>\n                    <select disabled=\"\" "
            "name=\"itypes_" +
            id + "\" id=\"itypes_" + id + "\" onchange=\"setITypeDesc(" + quoted +
            ")\"></select>\n                  </td>\n"
            "                  <td class=\"preview\">\n                    <label>\n"
            "                      <input class=\"chbox\" type=\"checkbox\" disabled=\"\" "
            "value=\"true\" name=\"preview_" +
            id + "\" id=\"preview_" + id + "\" />\n                      " +
            html_escape(selection_text("web_preview_components")) +
            "\n                    </label>\n                  </td>\n                </tr>\n"
            "                <tr class=\"type-description\">\n                  <th>&nbsp;</th>\n"
            "                  <td colspan=\"2\" id=\"" +
            id + "_itypes_desc\">" + html_escape(selection_text("web_most_used_components")) +
            "</td>\n                </tr>\n";
        // render() adds its prodSelect call after this one, so for each product the types are set
        // before the row is handled.
        values.recheck_calls += "\tsetInstallationTypes(" + js(id_) + ");\n";
        // All releases with types get their cases, not just the chosen one. A release "r1" with
        // the types "Full" and "Minimal" gives one case "r1" with two options and a closing break,
        // plus the description cases "r1_Full" and "r1_Minimal".
        for (const ReleaseEntry& entry : entries_) {
            if (entry.types.empty()) continue;
            values.install_type_choose += "\t\tcase " + js(entry.id) + ":\n";
            for (const InstallationType& type : entry.types) {
                values.install_type_choose +=
                    "\t\t\tinstTypes.options[instTypes.options.length] = new Option(" +
                    js(type.name) + ", " + js(type.name) + ");\n";
                // The description is assigned to innerHTML, so it is escaped as HTML first and
                // then quoted for the script, the reverse of the order needed for an onclick
                // attribute.
                values.install_type_desc_set +=
                    "\t\tcase " + js(entry.id + "_" + type.name) +
                    ":\n\t\t\tdocument.getElementById(prodId + '_itypes_desc').innerHTML = " +
                    js(html_escape(type.description)) + ";\n\t\tbreak;\n";
            }
            values.install_type_choose += "\t\tbreak;\n";
        }
    }

    // Matters only for a product that is not installed; upgrades never read installation types.
    TypeRows types_;
    std::string id_;
    std::string name_;
    std::string installed_;
    bool isInstalled_;
    bool selected_;
    // The codename of the release whose version equals the installed one; empty when the product
    // is not installed or the list has no such release.
    std::string codename_;
    std::vector<ReleaseEntry> entries_;
    // Index into entries_, meaningful only while offers() is true.
    std::size_t chosen_ = 0;
};

}  // namespace

// Needs a products element, which it uses without a null test. It sets feedback_required afresh
// but appends to the texts, so values should start out empty.
void read_selection_products(const TiXmlElement* products, TypeRows types,
                             SelectionValues& values) {
    values.feedback_required =
        selection_attribute(products, "customer_feedback_required") == "true";
    for (const TiXmlElement* product = products->FirstChildElement("product"); product;
         product = product->NextSiblingElement("product")) {
        // Set before the product is examined, so that a list whose products all give no row can be
        // told from a list with no products. page_selection picks its note by this.
        values.any_product = true;
        if (!product->Attribute("name") || !product->Attribute("id")) continue;
        const ProductRow row(product, types);
        if (row.offers()) row.render(values);
    }
}

// A product that lacks one of the attributes named below, or its "bestwith" child, is left out of
// the list. The introduction and the closing text are returned even when no product remains.
std::string bestwith_notice(const TiXmlElement* info) {
    std::string notice = "              <div class=\"msg-warning\">\n                <p>\n" +
                         selection_text("web_bestwith_intro") + "</p>\n              <ul>\n";
    for (const TiXmlElement* product = info->FirstChildElement("product"); product;
         product = product->NextSiblingElement("product")) {
        const TiXmlElement* best = product->FirstChildElement("bestwith");
        if (!product->Attribute("description") || !product->Attribute("version") || !best ||
            !best->Attribute("description") || !best->Attribute("version") ||
            !best->Attribute("instead_of"))
            continue;
        const std::string description = html_escape(selection_attribute(best, "description"));
        notice += "                  <li>" +
                  html_escape(selection_attribute(product, "description")) + " v." +
                  html_escape(selection_attribute(product, "version")) +
                  selection_text("web_works_better") + description + " v." +
                  html_escape(selection_attribute(best, "version")) + ".<br />" +
                  selection_text("web_instead_of") + description + " v." +
                  html_escape(selection_attribute(best, "instead_of")) + "</li>\n";
    }
    return notice + "                </ul>\n                " +
           selection_text("web_bestwith_outtro") + "\n              </div>\n";
}

std::string selection_request(const std::string& body) {
    const FormValues posted(body.data(), body.size());
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    // InsertEndChild stores a copy of the node it is given and returns that copy, so the pointer
    // refers to the element inside the document and not to the temporary.
    TiXmlElement* request = document.InsertEndChild(TiXmlElement("request"))->ToElement();
    // Put in ahead of the products so that it comes first in the request; its value is set at the
    // end, once it is known whether a type was chosen.
    TiXmlElement* command = request->InsertEndChild(TiXmlElement("command"))->ToElement();
    TiXmlElement* products = request->InsertEndChild(TiXmlElement("products"))->ToElement();
    // A browser posts nothing for an unticked checkbox. With the required field at "1", a missing
    // customer_feedback_enabled therefore means "false"; without the required field the attribute
    // is not written at all.
    if (posted.get("customer_feedback_required", max_selection_field) == "1")
        products->SetAttribute(
            "customer_feedback_enabled",
            posted.get("customer_feedback_enabled", max_selection_field) == "1" ? "true" : "false");
    bool typed = false;
    for (const std::string& id :
         split_quoted_values(posted.get("selected_products", max_selection_field))) {
        // The fields are named after the product id, so the ids in selected_products decide which
        // of them are read; fields of other products are ignored.
        const std::string release = posted.get("rel_" + id, max_selection_field);
        const std::string type = posted.get("itypes_" + id, max_selection_field);
        const std::string preview = posted.get("preview_" + id, max_selection_field);
        if (release.empty()) continue;
        TiXmlElement* product = products->InsertEndChild(TiXmlElement("product"))->ToElement();
        product->SetAttribute("id", id);
        product->SetAttribute("release_id", release);
        if (!type.empty()) {
            product->SetAttribute("installation_type", type);
            // One product with a type is enough to make the whole request an
            // "installation_type_selection", even if the others have none.
            typed = true;
        }
        product->SetAttribute("customize", preview == "true" ? "true" : "false");
    }
    command->SetAttribute("value", typed ? "installation_type_selection" : "product_selection");
    std::ostringstream out;
    out << document << "\n";
    return out.str();
}

namespace {

// The body is copied by its length, so it need not end in a zero byte. A missing or empty buffer
// gives an empty body.
std::string post_selection(dwhttpd_arg* arg) {
    const std::string body = arg->in.buf && arg->in.len > 0
                                 ? std::string(arg->in.buf, static_cast<std::size_t>(arg->in.len))
                                 : std::string();
    return backend_exchange(selection_request(body));
}

// The hidden field is posted whether or not the box is ticked, which lets selection_request tell a
// refusal from a form that never asked. The box starts out ticked.
std::string feedback_block() {
    return "<label for=\"customer_feedback_enabled\">\n"
           "  <div class=\"customer_feedback_block\">\n"
           "    <input type=\"hidden\" name=\"customer_feedback_required\" value=\"1\" />\n"
           "    <input type=\"checkbox\" id=\"customer_feedback_enabled\" "
           "name=\"customer_feedback_enabled\" value=\"1\" checked /> " +
           selection_text("web_customer_feedback") + "\n  </div>\n</label><br/>\n";
}

// Serves both pages: the exchange gets the release list and handles a post through post_selection,
// then the answer is turned into template values. The values must be complete, message boxes
// included, before send_page.
void page_selection(dwhttpd_arg* arg, const char* caption, TypeRows types) {
    PageExchange exchange(arg, releases_list_request(), post_selection);
    if (exchange.answered()) return;
    PageValues values;
    if (exchange.status() == "warning")
        if (const TiXmlElement* info = exchange.find("bestwith_info"))
            values["bestwith_notice"] = bestwith_notice(info);
    SelectionValues selection;
    // Without a products element the selection keeps its defaults, which leads to the note about
    // an empty list unless the exchange failed.
    if (const TiXmlElement* products = exchange.find("products"))
        read_selection_products(products, types, selection);
    values["products_list"] = selection.products_list;
    values["recheck_calls"] = selection.recheck_calls;
    values["recheck_submit_code"] = selection.recheck_submit_code;
    values["install_type_choose"] = selection.install_type_choose;
    values["install_type_desc_set"] = selection.install_type_desc_set;
    std::vector<std::string> notes;
    // An empty list gets a note instead of the caption: one text when products came but none has a
    // release to offer, another when none came. After a failed exchange no note is added and the
    // caption is kept.
    if (selection.products_list.empty() && !exchange.failed())
        notes.push_back(selection_text(selection.any_product ? "web_products_allready_installed"
                                                             : "releases_reporter_list_empty"));
    else
        values["page_caption"] = selection_text(caption);
    // Depends on the products in the answer and not on the rows, so the consent can appear even
    // when the list is empty.
    if (selection.any_product && selection.feedback_required)
        values["customer_feedback_block"] = feedback_block();
    values["csrf_token"] = html_escape(getCsrfToken());
    add_message_boxes(values, notes, std::string());
    exchange.send_page(selectionTemplate(), values);
}

}  // namespace

void page_product_selection(dwhttpd_arg* arg) {
    // With the types left out no row has installation types, so a choice between several releases
    // stays open to the operator here.
    page_selection(arg, "web_select_products", TypeRows::LEFT_OUT);
}

void page_installation_types(dwhttpd_arg* arg) {
    page_selection(arg, "web_select_installation_types", TypeRows::SHOWN);
}
