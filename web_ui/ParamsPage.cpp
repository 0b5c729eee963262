// The page server's component settings page: every setting as a form field, the posted
// values sent to the installer.
#include "web_ui/ParamsPage.h"

#include <tinyxml.h>

#include <sstream>

#include "common/base/Messages.h"
#include "httpd/dwhttpd.h"
#include "web_ui/FormFields.h"
#include "web_ui/FormValues.h"
#include "web_ui/HtmlText.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageExchange.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/ResponseWriters.h"
#include "web_ui/SettingsForm.h"
#include "web_ui/WebTemplates.h"

namespace {

// Shows the settings form and turns its post back into an installer request. page_component_params
// hands the exchange both the request that reads the settings and the function that posts them.
// component_params_request rebuilds the nested product and setting elements from flat form fields,
// guided by id lists that the form itself carries. On the way back, each product of the answer
// goes through SettingsForm, which then fills the page values for the template.
TiXmlElement* add_child(TiXmlElement* parent, const char* name) {
    return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
}

std::string post_component_params(dwhttpd_arg* arg) {
    return backend_exchange(component_params_request(arg));
}

}  // namespace

std::string component_params_request(dwhttpd_arg* arg) {
    const FormValues form = FormValues::body(arg);
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* request = document.LinkEndChild(new TiXmlElement("request"))->ToElement();
    add_child(request, "command")->SetAttribute("value", "set_component_params");
    TiXmlElement* products = add_child(request, "products");
    // Field names are built from the ids in the lists. With product "p1" and setting "port", the
    // setting ids come from "p1_parameters" and the value from "p1_port", so the form must name
    // its fields the same way.
    for (const std::string& product_id : form_list(form, "product_list")) {
        TiXmlElement* product = add_child(products, "product");
        product->SetAttribute("id", product_id);
        TiXmlElement* settings = add_child(product, "settings");
        for (const std::string& setting_id : form_list(form, product_id + "_parameters")) {
            TiXmlElement* setting = add_child(settings, "setting");
            setting->SetAttribute("id", setting_id);
            setting->SetAttribute("value", form.get(product_id + "_" + setting_id, max_form_value));
        }
    }
    std::ostringstream out;
    out << document << "\n";
    return out.str();
}

void page_component_params(dwhttpd_arg* arg) {
    PageExchange exchange(arg, request_text("get_components_settings"), post_component_params);
    if (exchange.answered()) return;
    PageValues values;
    SettingsForm form;
    const TiXmlElement* products = exchange.find("products");
    bool first = true;
    // Without a products element the loop starts at null and the page is still sent, with no
    // settings on it.
    for (const TiXmlElement* product = products ? products->FirstChildElement("product") : nullptr;
         product; product = product->NextSiblingElement("product")) {
        // The error is the whole answer here, so the handler must return before send_page;
        // products already added to form are dropped.
        if (!product->Attribute("name")) {
            send_internal_error(arg, Messages().get("web_err_pl_responce_no_prodname"));
            return;
        }
        if (first) values["web_products_summary"] = Messages().get("web_products_summary");
        first = false;
        form.add_product(product);
    }
    form.store(values);
    if (exchange.failed()) {
        values["allow_submit"] = "disabled";
    } else {
        values["web_params_caption"] = Messages().get("web_components_params");
        values["web_params_note"] = Messages().get("web_params_note");
    }
    values["csrf_token"] = html_escape(getCsrfToken());
    exchange.send_page(componentParamsTemplate(), values);
}
