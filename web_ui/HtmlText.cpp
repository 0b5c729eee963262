// Text made safe for the wizard's pages: HTML escaping, only http(s) links, addresses made
// links, and the page's alert banner.
#include "web_ui/HtmlText.h"

#include <boost/regex.hpp>
#include <cctype>
#include <cstdio>

#include "common/base/BuildInfo.h"
#include "common/base/Messages.h"

namespace {

/// The length of a character reference "&#x<hex>;" at text[at], or 0.
std::size_t hex_reference_length(const std::string& text, std::size_t at) {
    // "&#x0A;" gives 6. "&#x;" has no digits and "&#x0A" no semicolon, so both give 0 and their
    // ampersand is escaped. Decimal and named references are not recognised either.
    if (text.compare(at, 3, "&#x") != 0) return 0;
    std::size_t end = at + 3;
    while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end == at + 3 || end >= text.size() || text[end] != ';') return 0;
    return end + 1 - at;
}

void append_escaped(std::string& out, const std::string& text, std::size_t& at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    switch (c) {
        case '&': {
            const std::size_t reference = hex_reference_length(text, at);
            if (reference) {
                out.append(text, at, reference);
                // Leaves at on the reference's last character, because the loop in html_escape
                // moves on by one more.
                at += reference - 1;
            } else {
                out += "&amp;";
            }
            break;
        }
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            // Control characters become references with two upper-case digits, a line feed
            // "&#x0A;" for example; html_text and text_with_links search for exactly this
            // spelling. Bytes from 0x80 up are copied unchanged, which keeps UTF-8 sequences
            // whole.
            if (c < 0x20) {
                char reference[8];
                std::snprintf(reference, sizeof reference, "&#x%02X;", c);
                out += reference;
            } else {
                out += static_cast<char>(c);
            }
    }
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty: it would match everywhere
    // and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

const boost::regex& url_pattern() {
    // Compiled once, at the first call. The match ends at the first character outside the set,
    // such as a blank, a quote, "<" or ";". The single group around the whole pattern is the one
    // that link_urls tests.
    static const boost::regex pattern("(https?://[\\w0-9:#@%/$~_?\\+\\-=\\.&\\\\]*)",
                                      boost::regex::perl);
    return pattern;
}

bool starts_with_markup(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '<';
}

std::string locale_language(const std::string& locale) {
    // "de_DE.UTF-8" gives "de_DE"; without a dot, find answers npos and the whole text is kept.
    return locale.substr(0, locale.find('.'));
}

}  // namespace

std::string html_escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) append_escaped(out, text, at);
    return out;
}

std::string html_text(const std::string& text) {
    // Escaping comes first: it turns line breaks into references, which are then replaced by tags.
    // In the other order the tags themselves would be escaped.
    std::string out = replace_all(html_escape(text), "&#x0A;&#x0D;", "<br/>\n");
    out = replace_all(out, "&#x0A;", "<br/>\n");
    return replace_all(out, "&#x0D;", "<br/>\n");
}

std::string safe_href(const std::string& url) {
    const std::string scheme = url.substr(0, url.find(':'));
    std::string lower;
    for (char c : scheme) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Without a colon the scheme is the whole text, so the word "http" alone would pass the
    // comparison; the search for the colon rules that out. Relative addresses are refused too, and
    // "HTTPS" passes because of the lower case.
    if (url.find(':') == std::string::npos || (lower != "http" && lower != "https"))
        return std::string();
    return html_escape(url);
}

std::string link_urls(const std::string& html) {
    // format_all enables the conditional "(?1...)", and "$&" is the whole match. Nothing is
    // escaped here, so the argument must already be finished markup.
    return boost::regex_replace(html, url_pattern(), "(?1<a href=\"$&\" target=\"_blank\">$&</a>)",
                                boost::match_default | boost::format_all);
}

std::string text_with_links(const std::string& text) {
    std::string out;
    std::string::const_iterator from = text.begin();
    boost::sregex_iterator match(text.begin(), text.end(), url_pattern());
    for (; match != boost::sregex_iterator(); ++match) {
        // Addresses are found in the raw text, and each piece is escaped on its own. If the text
        // were escaped first, "a=1&b=2" would contain "&amp;", and the match would end at its
        // semicolon.
        out += html_escape(std::string(from, (*match)[0].first));
        const std::string url = html_escape(match->str());
        out += "<a href=\"" + url + "\" target=\"_blank\">" + url + "</a>";
        from = (*match)[0].second;
    }
    out += html_escape(std::string(from, text.end()));
    // Carriage returns are dropped and line feeds become breaks, so a CR LF pair gives one break.
    return replace_all(replace_all(out, "&#x0D;", ""), "&#x0A;", "<br />\n");
}

namespace {

const char kBannerStart[] = "\t<div id=\"message_banner\" role=\"alert\" tabindex=\"-1\">\n";
const char kBannerEnd[] =
    "\t</div>\n\t<script type=\"text/javascript\">"
    "document.getElementById('message_banner').focus();</script>\n";

/// Adds the boxes to the page's one banner, an alert that takes the focus
/// when the page shows: after a refused form the operator hears and reads
/// what is wrong, not the field the cursor was last in.
void add_to_banner(std::string& banner, const std::string& boxes) {
    if (boxes.empty()) return;
    const std::string end = kBannerEnd;
    // A banner is recognised by its closing text, and new boxes go in just before it. The page
    // thus keeps one element with the id "message_banner" and one script that focuses it, however
    // often boxes are added.
    if (banner.size() >= end.size() && banner.compare(banner.size() - end.size(), end.size(), end) == 0)
        banner.insert(banner.size() - end.size(), boxes);
    else
        banner += kBannerStart + boxes + end;
}

}  // namespace

void add_to_message_banner(PageValues& values, const std::string& html) {
    // The text goes into the page as it stands, so callers must escape outside text beforehand.
    add_to_banner(values["error_message"], html);
}

void add_message_boxes(PageValues& values, const std::vector<std::string>& warnings,
                       const std::string& error) {
    std::string boxes;
    // An error takes precedence: the warnings are then not shown.
    if (!error.empty()) {
        boxes = "\t<div class=\"msg-error\">" + html_text(error) + "\t</div>\n";
    } else {
        for (const std::string& warning : warnings) {
            if (warning.empty()) continue;
            const std::string html =
                starts_with_markup(warning) ? link_urls(warning) : text_with_links(warning);
            boxes += "\t<div class=\"msg-warning\">" + html + "\t</div>\n";
        }
    }
    add_to_banner(values["error_message"], boxes);
}

std::string language_selector(bool submit_on_change) {
    const Messages::languages_t languages = Messages::getSupportedLanguages();
    if (languages.empty()) return std::string();
    // The languages are keyed without an encoding, so the current locale is cut at its dot before
    // the comparison; otherwise no option would be marked as selected.
    const std::string current = locale_language(Messages().getLocale());
    std::string out = "<select name=\"login_locale\"";
    if (submit_on_change) out += " onChange=\"submit()\"";
    out += ">\n";
    for (const auto& language : languages) {
        out += "        <option value=\"" + html_escape(language.first) + "\"";
        if (language.first == current) out += " selected";
        out += ">" + html_escape(language.second) + "</option>\n";
    }
    return out + "    </select>";
}

void set_version_value(PageValues& values) { values["dw_version"] = build_info::version; }

std::string text_direction() {
    const std::string language = locale_language(Messages().getLocale());
    // Only the first two letters count, so "ar_EG" and "he_IL" give "rtl". An empty locale gives
    // "ltr".
    return language.compare(0, 2, "ar") == 0 || language.compare(0, 2, "he") == 0 ? "rtl" : "ltr";
}
