// The page templates' engine: message texts, page values and sections expanded in one pass
// straight into the handler's output.
#include "web_ui/HtmlTemplate.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <string>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "httpd/dwhttpd.h"

namespace {

const std::size_t max_tag_name = 128;

struct Condition {
    // The section's name, which the closing tag must repeat; empty for the bottom entry.
    std::string name;
    // Whether text is written inside this section, with the sections around it already taken into
    // account.
    bool output;
};

bool is_type_char(char c) { return c == '!' || c == '#' || c == '/' || c == '@' || c == '^'; }

/// One expansion: the template, the output region and the sections open.
class TemplateRun {
  public:
    TemplateRun(dwhttpd_arg* arg, const char* text, std::size_t length, PageValues& values)
        : text_(text),
          end_(text + length),
          values_(values),
          out_(arg->out.buf + arg->out.num_bytes),
          out_end_(arg->out.buf + arg->out.len) {
        // The bottom entry stands for the text outside all sections. Its name is empty and nameEnd
        // refuses empty names, so no closing tag can remove it and conditions_.back() is always
        // valid.
        conditions_.push_back(Condition{std::string(), true});
    }

    int run() {
        const char* at = text_;
        while (at < end_ && out_ < out_end_) at = step(at);
        // More than the bottom entry is left when a section was not closed, or when the output
        // filled up inside one.
        if (conditions_.size() != 1)
            Log(Log::DEBUG)
                << "Warning: send_html_chunk() has conditions stack in invalid state upon "
                   "completion";
        return count_;
    }

  private:
    const char* step(const char* at) {
        if (*at != '{') {
            put(at, 1);
            return at + 1;
        }
        // Comments are handled before names, since their text may contain spaces and braces.
        if (at + 1 < end_ && at[1] == '!') return skipComment(at);
        const char type = (at + 1 < end_ && is_type_char(at[1])) ? at[1] : '\0';
        const char* name = at + (type ? 2 : 1);
        const char* close = nameEnd(name);
        // Only the brace is written, and scanning goes on right after it. A script's "{ type"
        // therefore comes out unchanged, and a tag further along is still found.
        if (!close) {
            put(at, 1);
            return at + 1;
        }
        tag(type, std::string(name, close));
        return close + 1;
    }

    const char* skipComment(const char* at) {
        // The search starts after the opening "{!", so "{!}" does not close itself while "{!!}"
        // does. Comments do not nest, and one that is never closed drops the rest of the template.
        for (const char* p = at + 2; p + 1 < end_; ++p)
            if (p[0] == '!' && p[1] == '}') return p + 2;
        return end_;
    }

    /// The closing brace of a well-formed name starting at name, or null.
    const char* nameEnd(const char* name) {
        const char* p = name;
        // The bound lets the closing brace stand at offset 128, right after a name of the full 128
        // characters; a name of 129 is refused.
        while (p < end_ && static_cast<std::size_t>(p - name) <= max_tag_name) {
            if (*p == '}') {
                if (p == name) return nullptr;
                return p;
            }
            if (std::isspace(static_cast<unsigned char>(*p))) break;
            ++p;
        }
        // A brace followed directly by white space is ordinary script or style text and is not
        // logged.
        if (p > name)
            Log(Log::DEBUG)
                << "Warning: send_html_chunk() skipped what looks like a tag, but does not "
                   "conform to constraints: '" +
                       std::string(name, std::min(p, name + max_tag_name)) + "'";
        return nullptr;
    }

    void tag(char type, const std::string& name) {
        // Section tags are looked up and stacked even inside a hidden section, so that its inner
        // closing tags find their partners.
        const std::string& value = type ? pageValue(type, name) : Messages().get(name);
        switch (type) {
            case '\0':
            case '@':
                // The value is written up to its first null byte.
                if (output_) put(value.c_str(), std::strlen(value.c_str()));
                break;
            case '#':
                open(name, page_value_true(value));
                break;
            case '^':
                open(name, !page_value_true(value));
                break;
            case '/':
                close(name);
                break;
        }
    }

    const std::string& pageValue(char type, const std::string& name) {
        auto found = values_.find(name);
        if (found != values_.end()) return found->second;
        Log(Log::DEBUG) << "Notice: send_html_chunk() encountered unresolved tag reference: '" +
                               std::string(1, type) + name + "'";
        // Inserts an empty value under the name, so there is a string to refer to, and a later use
        // of the name finds it without another log line.
        return values_[name];
    }

    void open(const std::string& name, bool shown) {
        // A section inside a hidden one stays hidden whatever its own value is: with output_ false
        // and shown true, the result is false.
        output_ = output_ && shown;
        conditions_.push_back(Condition{name, output_});
    }

    void close(const std::string& name) {
        if (conditions_.back().name != name) {
            Log(Log::DEBUG) << "Warning: send_html_chunk() encountered invalid bracket sequence: "
                               "expecting '" +
                                   conditions_.back().name + "', got '" + name + "'";
            // A closing tag with the wrong name is ignored and the current section stays open
            // until its own closing tag comes.
            return;
        }
        conditions_.pop_back();
        // Restores the state of the enclosing section, which was stored when that one was opened.
        output_ = conditions_.back().output;
    }

    void put(const char* bytes, std::size_t length) {
        if (!output_) return;
        const std::size_t space = static_cast<std::size_t>(out_end_ - out_);
        // Cuts the text to the space left; with 10 bytes free, a value of 25 bytes writes its
        // first 10. run then stops, because out_ has reached out_end_.
        const std::size_t n = length < space ? length : space;
        std::memcpy(out_, bytes, n);
        out_ += n;
        count_ += static_cast<int>(n);
    }

    const char* text_;
    const char* end_;
    PageValues& values_;
    char* out_;
    char* const out_end_;
    std::deque<Condition> conditions_;
    bool output_ = true;
    int count_ = 0;
};

}  // namespace

int send_html_chunk(dwhttpd_arg* arg, const char* text, std::size_t length, PageValues& values) {
    // Writing starts at the current num_bytes, so several calls append to one another. Each call
    // has its own section stack, so a section must open and close within the same chunk.
    const int count = TemplateRun(arg, text, length, values).run();
    arg->out.num_bytes += count;
    return count;
}
