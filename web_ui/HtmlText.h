#pragma once

#include <string>
#include <vector>

#include "web_ui/PageValues.h"

/// The text escaped for HTML (text or a double- or single-quoted attribute):
/// & < > " ' become entities, other bytes below 0x20 become "&#xHH;", and
/// line ends become "<br/>\n" (a carriage return and line feed give two). A
/// character reference "&#x<hex digits>;" already in the text is kept; an
/// "&" that starts anything else is escaped.
std::string html_text(const std::string& text);

/// The text escaped for HTML without turning line ends into breaks: for
/// attribute values and the contents of elements that show text as it is.
std::string html_escape(const std::string& text);

/// An address from outside for an href or src attribute: escaped, when it is
/// an http or https address; otherwise the empty text, so that no link of
/// another scheme ("javascript:", "data:") reaches a page.
std::string safe_href(const std::string& url);

/// Every http or https address in a piece of HTML made a link to itself that
/// opens in a new window; the rest is copied.
std::string link_urls(const std::string& html);

/// A plain text as HTML: escaped, line feeds as breaks, and its http and
/// https addresses made links.
std::string text_with_links(const std::string& text);

/// Appends the message boxes to the page value "error_message": the error
/// box alone when error is not empty, else one box per non-empty warning. A
/// warning that starts with "<" is the catalogue's own markup and is kept;
/// any other is plain text and is escaped. The boxes of every call stand in
/// one banner (role "alert") that takes the focus when the page shows.
void add_message_boxes(PageValues& values, const std::vector<std::string>& warnings,
                       const std::string& error);

/// Adds html (markup of ours, whole elements) to the page's one banner,
/// after the message boxes.
void add_to_message_banner(PageValues& values, const std::string& html);

/// The drop-down list "login_locale" of the supported languages with the
/// current one selected; with submit_on_change, changing it submits the form.
std::string language_selector(bool submit_on_change);

/// The page value "dw_version": the program's version, which the templates
/// add to the addresses of the style sheet and scripts.
void set_version_value(PageValues& values);

/// "rtl" while the current language is written right to left (Arabic,
/// Hebrew), else "ltr": the page value "text_direction" of the templates.
std::string text_direction();
