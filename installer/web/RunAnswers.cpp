// The web backend's answers of the run: the preferences (a proxy password never shown), the
// installation's progress and the examination's warnings.
#include "installer/web/RunAnswers.h"

#include <tinyxml.h>

#include "common/base/Log.h"
#include "common/progress/ProductsProgress.h"
#include "common/system/SourceUrl.h"
#include "common/text/XmlText.h"
#include "common/transport/BackendProtocol.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace {

// Writes three answers below the protocol's root element: the preferences, the progress of a run
// and the warnings of the examination. For progress, progressReleases takes rows from the
// catalogue, and sendProgress pairs them by release name with the live figures; while there are no
// live figures, the rows alone fill the list at 0 percent. Once the run is finished, its overall
// success decides the status shown for a product, whatever its live state was.
const char* source_type(const PreferencesView& view) {
    if (view.source_url == view.default_mirror) return "vexon";
    return isAbsolutePath(view.source_url) ? "local" : "mirror";
}

// Null stands for a state without a name here; sendProgress logs it and still writes the product.
const char* running_status(int state) {
    switch (state) {
        case ProductsProgress::WAITING:
            return "waiting";
        case ProductsProgress::STARTED:
            return "started";
        case ProductsProgress::IN_PROGRESS:
            return "in_progress";
        default:
            return nullptr;
    }
}

TiXmlElement* add_release_product(TiXmlElement& products, const ProgressRelease& release) {
    TiXmlElement* element = add_xml_child(products, "product");
    set_xml_attribute(*element, "id", release.productId);
    set_xml_attribute(*element, "name", release.productName);
    element->SetAttribute("action", release.action);
    set_xml_attribute(*element, "version", release.version);
    set_xml_attribute(*element, "codename", release.codename);
    return element;
}

void set_progress(TiXmlElement& product, const char* status, int percentage) {
    TiXmlElement* progress = add_xml_child(product, "progress");
    // A null status leaves the attribute out, but the percentage is still sent.
    if (status) progress->SetAttribute("status", status);
    progress->SetAttribute("percentage", std::to_string(percentage));
}

}  // namespace

void sendPreferences(BackendProtocol& protocol, const PreferencesView& view) {
    TiXmlElement* preferences = add_xml_child(*protocol.answerRoot(), "preferences");
    TiXmlElement* source = add_xml_child(*preferences, "source");
    const std::string type = source_type(view);
    source->SetAttribute("type", type);
    if (view.locked) source->SetAttribute("locked", "true");
    // The default source gets neither a "mirror" nor an inner "source" child; its type alone
    // identifies it.
    if (type == "mirror")
        set_xml_attribute(*add_xml_child(*source, "mirror"), "src", view.source_url);
    if (type == "local")
        set_xml_attribute(*add_xml_child(*source, "source"), "path", view.source_url);
    set_xml_attribute(*add_xml_child(*source, "target"), "path", view.target_path);
    TiXmlElement* proxy = add_xml_child(*preferences, "proxy");
    // An empty host means that no proxy is used; a port or user still present in the view is then
    // not sent.
    if (view.proxy.host.empty()) {
        proxy->SetAttribute("use", "false");
        return;
    }
    proxy->SetAttribute("use", "true");
    set_xml_attribute(*proxy, "host", view.proxy.host);
    proxy->SetAttribute("port", std::to_string(view.proxy.port));
    // Without a user there is no "auth" element, even if a password is set.
    if (view.proxy.user.empty()) return;
    TiXmlElement* auth = add_xml_child(*proxy, "auth");
    set_xml_attribute(*auth, "user", view.proxy.user);
    // An empty attribute tells the page that no password is stored, the placeholder that there is
    // one.
    auth->SetAttribute("password",
                       view.proxy.password.empty() ? "" : BackendProtocol::kPasswordPlaceholder);
}

std::vector<ProgressRelease> progressReleases(const BuildManager& catalogue) {
    std::vector<ProgressRelease> releases;
    for (const BuildManager::release_ptr& release : catalogue.getReleases(true)) {
        // Only selected releases become rows, so an unselected one cannot show up in the progress
        // answer.
        if (!release || !release->product || !release->selected) continue;
        ProgressRelease row;
        row.name = release->name;
        row.productId = release->product->id;
        row.productName = release->product->name;
        row.action = release->getUpdateAction();
        row.version = release->version.getEpochVersion();
        row.codename = release->codename;
        releases.push_back(row);
    }
    return releases;
}

void sendProgress(BackendProtocol& protocol, const ProgressView& view,
                  const std::vector<ProgressRelease>& releases) {
    std::vector<ProductsProgress::ReleaseProgress> live;
    // Read once, so the choice between the two loops below and the figures sent come from the same
    // list.
    ProductsProgress::get_live_progress(live);
    TiXmlElement* products = add_xml_child(*protocol.answerRoot(), "products");
    // Worked out on each call but used only when view.finished is set; during the run it has no
    // effect.
    const char* final_status = view.success ? "completed" : "failed";
    if (live.empty()) {
        // The installation has not registered its packages yet.
        for (const ProgressRelease& release : releases)
            set_progress(*add_release_product(*products, release),
                         view.finished ? final_status : "waiting", 0);
    }
    // Once live figures exist they drive the list: a selected release without a live entry is not
    // sent, and neither is a live entry that matches no row.
    for (const ProductsProgress::ReleaseProgress& entry : live) {
        for (const ProgressRelease& release : releases) {
            // The packages of a release are registered under its name.
            if (release.name != entry.release) continue;
            // Only the status is overridden at the end: a finished, successful run whose entry
            // stands at 97 is sent as "completed" with percentage 97.
            const char* status = view.finished ? final_status : running_status(entry.status);
            if (!status)
                Log(Log::ERROR) << "ERROR: Internal error: product progress state=" << entry.status;
            set_progress(*add_release_product(*products, release), status, entry.percentage);
            // One product per live entry: if two rows share a name, the first one is used.
            break;
        }
    }
    add_xml_text_child(*protocol.answerRoot(), "console", view.console);
    // The element's presence reports the stop, so it is sent even when stopLeft is empty.
    if (view.stopped) add_xml_text_child(*protocol.answerRoot(), "stopped", view.stopLeft);
    protocol.sendOptions(view.progressTimeout, view.webPort);
}

void sendExamineResults(BackendProtocol& protocol,
                        const std::vector<ComponentsExamine::Result>& results) {
    // The status stays "ok" even with warnings; the page has to look at the "warning" elements,
    // and without results it gets an empty "warnings".
    protocol.setStatus("ok");
    TiXmlElement* warnings =
        add_xml_child(*add_xml_child(*protocol.answerRoot(), "examine"), "warnings");
    for (const ComponentsExamine::Result& result : results) {
        TiXmlElement* warning = add_xml_child(*warnings, "warning");
        set_xml_attribute(*warning, "name", result.name);
        add_xml_text_child(*warning, "output", result.output);
        add_xml_text_child(*warning, "error", result.error_output);
    }
}
