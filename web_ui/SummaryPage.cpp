// The page server's summary page, the wizard's home: a row per product with its versions on
// offer, and the three operations or why they are greyed.
#include "web_ui/SummaryPage.h"

#include <tinyxml.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/PercentEncode.h"
#include "common/packages/Version.h"
#include "common/system/Opsys.h"
#include "web_ui/HtmlText.h"
#include "web_ui/PageExchange.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/WebTemplates.h"

namespace {

std::string summary_text(const char* key) { return Messages().get(key); }

// Missing and empty read the same here; readRelease and the SummaryRow constructor ask Attribute
// directly where the difference matters.
std::string summary_attribute(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// Compares as versions and not as text, by the same type that olderThan orders with.
bool same_version(const std::string& a, const std::string& b) { return Version(a) == Version(b); }

/// A release shown in a product's row.
struct ShownRelease {
    // False until take has run; until then the version is empty, so callers test this before they
    // call olderThan.
    bool known = false;
    std::string version;
    std::string codename;
    std::string details;

    // Copies the texts out, so the row keeps no pointer into the release element.
    void take(const TiXmlElement* release) {
        known = true;
        version = summary_attribute(release, "version");
        codename = summary_attribute(release, "codename");
        details = summary_attribute(release, "details_url");
    }
    bool olderThan(const std::string& other) const { return Version(version) < Version(other); }
};

// Gives the empty text when safe_href returns nothing for the address. version_span tests for
// that, so that no stray blank is left where the link would be.
std::string details_link(const std::string& address, const char* key) {
    const std::string href = safe_href(address);
    if (href.empty()) return std::string();
    return "<a href=\"" + href + "\" target=\"_blank\">" + html_escape(summary_text(key)) + "</a>";
}

std::string version_span(const std::string& name, const ShownRelease& release) {
    std::string span = " <span>" + html_escape(name) + " ";
    if (!release.codename.empty()) span += html_escape(release.codename) + " ";
    span += html_escape(release.version);
    const std::string link = details_link(release.details, "web_prodversion_details");
    if (!link.empty()) span += " " + link;
    return span + "</span>";
}

// The id is percent-encoded first, as a value in the query, and then escaped for the style
// attribute. The browser undoes these layers in the opposite order, so the two calls must not be
// swapped.
std::string icon_style(const char* kind, const std::string& id) {
    return " style=\"background-image: url('/installer/get_" + std::string(kind) +
           "_product_icon?prod_id=" + html_escape(percent_encode(id)) + "');\"";
}

/// One product's row, read from its element.
class SummaryRow {
  public:
    // Whether the product is installed depends on the attribute being there, not on its text: an
    // empty current_version still counts as installed.
    explicit SummaryRow(const TiXmlElement* product)
        : name_(summary_attribute(product, "name")),
          id_(summary_attribute(product, "id")),
          installed_(summary_attribute(product, "current_version")),
          isInstalled_(product->Attribute("current_version") != nullptr) {}

    /// Reads the releases; false when one of them is incomplete.
    bool read(const TiXmlElement* product, int& flags) {
        // Gathers what html prints, so it has to run first. Releases may be spread over several
        // "releases" elements; they are all weighed together.
        for (const TiXmlElement* child = product->FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            if (child->ValueStr() == "product_site") site_ = summary_attribute(child, "src");
            if (child->ValueStr() != "releases") continue;
            for (const TiXmlElement* release = child->FirstChildElement("release"); release;
                 release = release->NextSiblingElement("release"))
                if (!readRelease(release, flags)) return false;
        }
        return true;
    }

    // Adds to the flags as well as building the row: an installed product sets
    // SUMMARY_SOME_INSTALLED, any other SUMMARY_CAN_INSTALL, whatever its releases say.
    std::string html(int& flags) const {
        std::string row = "<tr>\n          <th>";
        if (isInstalled_) {
            flags |= SUMMARY_SOME_INSTALLED;
            row += "<div class=\"product\"" + icon_style("enabled", id_) + ">" + html_escape(name_);
            if (!installedCodename_.empty()) row += " " + html_escape(installedCodename_);
            row += " <span>" + html_escape(summary_text("web_product_version")) + " " +
                   html_escape(installed_);
        } else {
            flags |= SUMMARY_CAN_INSTALL;
            row += "<div class=\"product disabled\"" + icon_style("disabled", id_) + ">" +
                   html_escape(name_) + " <span class=\"status\">" +
                   html_escape(summary_text("web_product_not_installed"));
        }
        // Closes the span that either branch above left open: the version's for an installed
        // product, the status for one that is not.
        row += "</span></div></th>\n          <td>";
        // The upgrade and the update to another version share one heading. The line breaks below
        // are written only between parts that are both present.
        const bool note = upgrade_.known || otherUpdate_.known;
        if (note) {
            row += "<span class=\"note\">" + summary_text("web_product_upgrade_avail") + "</span>";
            if (upgrade_.known) row += version_span(name_, upgrade_);
            if (upgrade_.known && otherUpdate_.known) row += "<br />";
            if (otherUpdate_.known) row += version_span(name_, otherUpdate_);
        }
        if (updateAvailable_) {
            if (note) row += "<br />";
            row += "<span class=\"note\">" + summary_text("web_product_update_avail") + "</span>";
        }
        // An installed product gets no link to its site; for the others an empty site_ adds
        // nothing.
        if (!isInstalled_) row += details_link(site_, "web_product_details");
        return row + "</td>\n        </tr>";
    }

  private:
    // Sorts one release into the row. With 1.0 installed, upgrades to 2.0 and 3.0 leave 3.0 in
    // upgrade_, an update of 1.0 sets updateAvailable_, and an update of another version goes to
    // otherUpdate_.
    bool readRelease(const TiXmlElement* release, int& flags) {
        // The attributes must exist but may be empty. A false here makes read fail, and
        // product_summary_rows then leaves out the product's whole row.
        for (const char* name : {"id", "action", "version", "codename"})
            if (!release->Attribute(name)) return false;
        const std::string action = summary_attribute(release, "action");
        const std::string version = summary_attribute(release, "version");
        // Without the first test a product that is not installed would have its empty installed_
        // compared as a version.
        const bool current = isInstalled_ && same_version(version, installed_);
        if (current) installedCodename_ = summary_attribute(release, "codename");
        if (action == "upgrade") {
            flags |= SUMMARY_CAN_INSTALL;
            // Keeps the newest upgrade whatever the order of the releases; of two equal versions
            // the first stays, as olderThan is strict.
            if (!upgrade_.known || upgrade_.olderThan(version)) upgrade_.take(release);
        }
        if (action == "update") {
            flags |= SUMMARY_CAN_UPDATE;
            if (current)
                updateAvailable_ = true;
            else if (!otherUpdate_.known || otherUpdate_.olderThan(version))
                otherUpdate_.take(release);
        }
        // Components can be added or removed only for the release that is installed, so other
        // versions and upgrades do not touch these two flags.
        if ((action == "update" || action == "up2date") && current) {
            // A missing count becomes the empty text, which atoi reads as 0: nothing left to add.
            if (std::atoi(summary_attribute(release, "num_of_not_installed_components").c_str()) >
                0)
                flags |= SUMMARY_CAN_ADD;
            if (summary_attribute(release, "uninstall_support") == "true")
                flags |= SUMMARY_CAN_REMOVE;
        }
        return true;
    }

    std::string name_;
    std::string id_;
    std::string installed_;
    bool isInstalled_;
    std::string installedCodename_;
    std::string site_;
    ShownRelease upgrade_;
    ShownRelease otherUpdate_;
    bool updateAvailable_ = false;
};

// Any status other than "prepare_self_upgrade" gets the "ready" text, so the caller must pass only
// the two self-upgrade states. The autorefresh sentence comes in three parts because its middle
// one is the link.
std::string selfupgrade_notice(const std::string& status) {
    // The session keeps the language: the link and the refresh carry no query.
    return "<h2 style=\"margin-top: 10%; margin-bottom: 10%; text-align: center;\">" +
           summary_text(status == "prepare_self_upgrade" ? "web_selfupgrade_prepare"
                                                         : "web_selfupgrade_ready") +
           "</h2><p style=\"text-align: center;\">" + summary_text("web_selfupgrade_autorefresh1") +
           "<a href=\"/installer/\">" + summary_text("web_selfupgrade_autorefresh2") + "</a>" +
           summary_text("web_selfupgrade_autorefresh3") + "</p>\n";
}

std::string system_description() {
    std::ostringstream out;
    Opsys()->print(out);
    return out.str();
}

/// Why a greyed operation is greyed, beside it: "<div ...>text</div>".
std::string operation_reason(const char* key) {
    return "<div class=\"note reason\">" + summary_text(key) + "</div>";
}

/// The operations' links, or their greyed form; with the products listed
/// (shown), a greyed operation says why beside it. Without them the page's
/// error or notice says why.
void set_operation_values(PageValues& values, int flags, bool shown) {
    // Stands in for the reasons about components when no product is installed: there is then
    // nothing to add to or update, which tells the user more than that no components were found.
    const char* without_product = "web_operation_needs_product";
    const bool installed = (flags & SUMMARY_SOME_INSTALLED) != 0;
    if (flags & SUMMARY_CAN_INSTALL) {
        values["iu_product_link"] = "<a href=\"/installer/iup.html\">";
        values["iu_operation_link_end"] = "</a>";
    } else {
        values["iu_operation_status"] = " disabled";
        if (shown) values["iu_operation_reason"] = operation_reason("web_ins_upg_product_none");
    }
    // Adding and removing share one link, so either flag enables it. The labels below mention
    // removal only when SUMMARY_CAN_REMOVE is set.
    if (flags & (SUMMARY_CAN_ADD | SUMMARY_CAN_REMOVE)) {
        values["a_component_link"] = "<a href=\"/installer/add_components.html\">";
        values["ac_operation_link_end"] = "</a>";
    } else {
        values["ac_operation_status"] = " disabled";
        if (shown)
            values["ac_operation_reason"] =
                operation_reason(installed ? "web_add_components_none" : without_product);
    }
    const bool remove = (flags & SUMMARY_CAN_REMOVE) != 0;
    values["web_add_remove_components"] =
        summary_text(remove ? "web_add_remove_components" : "web_add_components");
    values["web_add_remove_components_rem"] =
        summary_text(remove ? "web_add_remove_components_rem" : "web_add_components_rem");
    if (flags & SUMMARY_CAN_UPDATE) {
        values["u_component_link"] = "<a href=\"/installer/update_components.html\">";
        values["uc_operation_link_end"] = "</a>";
    } else {
        values["uc_operation_status"] = " disabled";
        if (shown)
            values["uc_operation_reason"] =
                operation_reason(installed ? "web_update_components_none" : without_product);
    }
}

}  // namespace

// Without a current session the request goes out with an empty session_id instead of following the
// null pointer.
std::string releases_list_request() {
    const Session* session = session_store().current();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
           "<request> <command value=\"get_releases_list\" session_id=\"" +
           html_escape(session ? session->id() : std::string()) + "\" /></request>";
}

// Appends to rows and only ever adds bits to flags, so the caller has to start both empty.
// Products without a name are skipped, and so are those whose read fails.
void product_summary_rows(const TiXmlElement* products, std::string& rows, int& flags) {
    for (const TiXmlElement* product = products->FirstChildElement("product"); product;
         product = product->NextSiblingElement("product")) {
        if (!product->Attribute("name")) continue;
        SummaryRow row(product);
        if (row.read(product, flags)) rows += row.html(flags);
    }
}

void page_summary(dwhttpd_arg* arg) {
    const PageExchange exchange(arg, releases_list_request());
    // The exchange has already dealt with the reply, so no page is built on top of it.
    if (exchange.answered()) return;
    PageValues values;
    std::vector<std::string> notes;
    const std::string& status = exchange.status();
    const bool upgrading = status == "prepare_self_upgrade" || status == "start_self_upgrade";
    if (upgrading) {
        // Reloads the summary every 5 seconds while the installer replaces itself, until the
        // status is no longer one of the two.
        values["meta_refresh"] =
            "<meta http-equiv=\"refresh\" content=\"5; url='/installer/summary.html'\">";
        notes.push_back(selfupgrade_notice(status));
    }
    std::string rows;
    // Stays 0 after a failed exchange or during a self-upgrade, so all three operations are then
    // greyed.
    int flags = 0;
    if (!exchange.failed() && !upgrading) {
        if (const TiXmlElement* products = exchange.find("products"))
            product_summary_rows(products, rows, flags);
        // True both when the answer has no "products" element and when none of its products gave a
        // row.
        if (rows.empty())
            // The catalogue's text is markup: kept as such, the system's name escaped.
            notes.push_back(
                "<p>" + format_message("web_releases_no_avail", html_escape(system_description())) +
                "</p>");
        else
            values["web_products_summary"] = summary_text("web_products_summary");
    }
    // Must follow the reading of the products, which fills flags and rows. Empty rows suppress the
    // reasons beside the greyed operations.
    set_operation_values(values, flags, !rows.empty());
    values["products_summary"] = rows;
    add_message_boxes(values, notes, std::string());
    exchange.send_page(summaryTemplate(), values);
}
