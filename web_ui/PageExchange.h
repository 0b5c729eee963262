#pragma once

#include <memory>
#include <string>
#include <vector>

#include "web_ui/PageRequests.h"
#include "web_ui/PageValues.h"

class TiXmlElement;
struct dwhttpd_arg;

/// One page's exchange with the installer process: the request (or, for a
/// form post, the form's request) sent and its answer kept for the
/// rendering. A failure never escapes: its message becomes the page's error
/// text and the page renders without data; after a failed form post the
/// page's own data is asked for again, so the form shows under the error.
class PageExchange {
  public:
    PageExchange(dwhttpd_arg* arg, const std::string& request,
                 const FormPost& form_post = FormPost());
    PageExchange(const PageExchange&) = delete;
    PageExchange& operator=(const PageExchange&) = delete;
    ~PageExchange();

    /// Whether the response is already written (a redirect after an
    /// accepted form, or to the installer's current page).
    bool answered() const { return status_ == "redirect" || status_ == "bad_page"; }
    /// Whether the installer could not be asked or refused.
    bool failed() const { return failed_; }
    const std::string& status() const { return status_; }
    /// The first element of the answer, or null.
    TiXmlElement* first() const { return first_; }
    /// The first element named name among first() and the elements after
    /// it, or null.
    TiXmlElement* find(const char* name) const;

    /// Records a failure found while reading the answer.
    void fail(const std::string& text);

    /// Adds the message boxes and the version to values, then writes the
    /// page: head, the template expanded, end of output.
    void send_page(const std::string& page_template, PageValues& values) const;

  private:
    void show_form_again(const std::string& request);

    dwhttpd_arg* arg_;
    std::unique_ptr<tinybind::Document> answer_;
    TiXmlElement* first_ = nullptr;
    std::string status_;
    std::vector<std::string> warnings_;
    std::string error_text_;
    bool failed_ = false;
};
