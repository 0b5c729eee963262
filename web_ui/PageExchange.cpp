// One page's exchange with the installer, its failure turned into the page's error text and
// the form shown again under it.
#include "web_ui/PageExchange.h"

#include <tinyxml.h>

#include <cstring>

#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "web_ui/CatalogueRetry.h"
#include "web_ui/HtmlTemplate.h"
#include "web_ui/HtmlText.h"
#include "web_ui/KeepWhiteSpace.h"
#include "web_ui/ResponseWriters.h"

PageExchange::PageExchange(dwhttpd_arg* arg, const std::string& request, const FormPost& form_post)
    : arg_(arg) {
    const KeepWhiteSpace keep;
    try {
        first_ = backend_request(arg, answer_, request, status_, warnings_, form_post);
        return;
    } catch (const error& failure) {
        fail(failure.message());
    } catch (const tinybind::err& failure) {
        fail(failure.message);
    }
    const char* method = dwhttpd_get_env(arg, "REQUEST_METHOD");
    if (form_post && method && std::strcmp(method, "POST") == 0) show_form_again(request);
}

void PageExchange::show_form_again(const std::string& request) {
    // A refused form (a field too long, a list that does not split) shows
    // the page's data again under its error, so the operator can mend it.
    std::vector<std::string> ignored;
    try {
        first_ = backend_request(arg_, answer_, request, status_, ignored);
        failed_ = false;
    } catch (const error&) {
    } catch (const tinybind::err&) {
    }
}

PageExchange::~PageExchange() = default;

TiXmlElement* PageExchange::find(const char* name) const {
    for (TiXmlElement* element = first_; element; element = element->NextSiblingElement())
        if (element->ValueStr() == name) return element;
    return nullptr;
}

void PageExchange::fail(const std::string& text) {
    failed_ = true;
    first_ = nullptr;
    error_text_ += text;
}

void PageExchange::send_page(const std::string& page_template, PageValues& values) const {
    set_version_value(values);
    values["text_direction"] = text_direction();
    add_message_boxes(values, warnings_, error_text_);
    add_catalogue_retry(values, answer_ ? answer_->RootElement() : nullptr, failed_);
    send_html_header(arg_);
    send_html_chunk(arg_, page_template.data(), page_template.size(), values);
    arg_->flags |= DWHTTPD_END_OF_OUTPUT;
}
