// Include pages of the server: their directives expanded (includes kept inside the
// root, the output of exec commands) before the page is sent.
#include "httpd/ServerSideInclude.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "httpd/Connection.h"
#include "httpd/ServerContext.h"
#include "httpd/UriPath.h"

namespace {

/// Levels of files: the page and five nested includes.
const int kMaxLevels = 6;
/// A directive longer than this is copied as text.
const std::size_t kMaxDirective = 511;
/// The most an expanded page may hold.
const std::size_t kMaxPage = 16 * 1024 * 1024;

/// Sends a text made in advance.
class TextProducer : public ResponseProducer {
  public:
    // Takes the text by value and moves it in, so the producer owns the whole answer for as long
    // as it is being sent.
    explicit TextProducer(std::string text) : text_(std::move(text)) {}
    Step produce(Connection& connection) override {
        IoBuffer& output = connection.output();
        // Copies only what the output has room for and remembers the place in sent_. With 10000
        // bytes of text and room for 4096, three calls send 4096, 4096 and 1808 bytes, given the
        // same room each time, and the third returns kDone.
        std::size_t n = text_.size() - sent_;
        if (n > output.room()) n = output.room();
        output.append(text_.data() + sent_, n);
        sent_ += n;
        return sent_ == text_.size() ? kDone : kMore;
    }

  private:
    std::string text_;
    std::size_t sent_ = 0;
};

// Expands one page into a string. expandFile reads a file, expandText copies its text and cuts out
// the directives, runDirective acts on them, and include calls expandFile again one level deeper.
// All levels append to the same out, so an included text lands exactly where its directive stood.
class Expander {
  public:
    Expander(Connection& connection) : connection_(connection) {}

    // Appends the expanded file to *out. A file that cannot be opened is logged and adds nothing,
    // and the page around it goes on.
    void expandFile(const std::string& path, int level, std::string* out) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            report("ssi: fopen(" + path + "): " + std::strerror(errno));
            return;
        }
        // The whole file is read before the scan, so a directive may span lines without special
        // care.
        std::ostringstream text;
        text << file.rdbuf();
        expandText(text.str(), level, out);
    }

  private:
    void report(const std::string& message) {
        // The message goes through "%s" because it may hold paths and commands from the page,
        // whose percent signs must not be read as conversions.
        dwhttpd_report(connection_.ctx(), kReportLog, &connection_, "%s", message.c_str());
    }

    // Copies text up to each directive, then lets runDirective replace it. The skipping flag is
    // local to this call, so a condition left open in an included file ends with that file and
    // does not hide the rest of the page.
    void expandText(const std::string& text, int level, std::string* out) {
        bool skipping = false;
        std::size_t pos = 0;
        while (pos < text.size() && out->size() < kMaxPage) {
            const std::size_t start = text.find("<!--#", pos);
            const std::size_t close =
                start == std::string::npos ? start : text.find("-->", start + 5);
            // No directive left, one without an end, or one over the limit, where the length
            // counts both the opening and closing marks.
            if (start == std::string::npos || close == std::string::npos ||
                close + 3 - start > kMaxDirective) {
                // Copies only through the "<" of a refused directive. With start at 100, pos
                // becomes 101, so the same mark is not found again, yet a proper directive further
                // on still is.
                const std::size_t end = start == std::string::npos ? text.size() : start + 1;
                if (!skipping) out->append(text, pos, end - pos);
                pos = end;
                continue;
            }
            if (!skipping) out->append(text, pos, start - pos);
            const std::string directive = text.substr(start + 5, close - start - 5);
            // A directive that runDirective does not know goes out unchanged, marks included,
            // unless the text around it is being skipped.
            if (!runDirective(directive, level, &skipping, out) && !skipping)
                out->append(text, start, close + 3 - start);
            pos = close + 3;
        }
    }

    // The text after the directive's name, without blanks at either end; empty when nothing
    // follows. For the directive include "a.html" and a nameLength of 8 it returns "a.html" with
    // its quotes.
    static std::string argumentOf(const std::string& directive, std::size_t nameLength) {
        std::size_t begin = directive.find_first_not_of(" \t", nameLength);
        if (begin == std::string::npos) return std::string();
        std::size_t end = directive.find_last_not_of(" \t\r\n");
        return directive.substr(begin, end + 1 - begin);
    }

    // Returns false when the directive is to be copied as text. Names are matched as prefixes.
    bool runDirective(const std::string& directive, int level, bool* skipping, std::string* out) {
        auto is = [&](const char* word) {
            return directive.compare(0, std::strlen(word), word) == 0;
        };
        // The conditionals come before the test of *skipping, because "else" and "endif" must
        // still work inside a skipped part to end it.
        if (is("else")) {
            *skipping = !*skipping;
        } else if (is("endif")) {
            *skipping = false;
        } else if (is("if ") || is("elif ")) {
            *skipping = true;  // no function is registered: the condition is false
        } else if (is("call ")) {
        } else if (*skipping) {
            // Inside a skipped part nothing is included or run; the result makes no difference to
            // the page there, as expandText copies nothing.
            return is("include ") || is("exec ");
        } else if (is("include ")) {
            include(argumentOf(directive, 8), level, out);
        } else if (is("exec ")) {
            exec(argumentOf(directive, 5), out);
        } else {
            return false;
        }
        return true;
    }

    // Takes the text between the quote at from and the next one; anything after that is ignored.
    // An empty pair of quotes is accepted, and *value stays as it was on failure.
    static bool quoted(const std::string& text, std::size_t from, std::string* value) {
        if (from >= text.size() || text[from] != '"') return false;
        const std::size_t close = text.find('"', from + 1);
        if (close == std::string::npos) return false;
        *value = text.substr(from + 1, close - from - 1);
        return true;
    }

    // Decodes into a separate buffer and swaps it in only on success, so that exec can still
    // report the command as it was written.
    static bool urlDecode(std::string* text) {
        std::string decoded(text->size() + 1, '\0');
        const int n = decodeFormValue(text->data(), static_cast<int>(text->size()), &decoded[0],
                                      static_cast<int>(decoded.size()));
        if (n < 0) return false;
        decoded.resize(static_cast<std::size_t>(n));
        text->swap(decoded);
        return true;
    }

    void include(const std::string& argument, int level, std::string* out) {
        std::string name, path;
        const std::string& root = connection_.ctx()->options.get(ServerOptions::kRoot);
        if (argument.compare(0, 5, "file=") == 0 && quoted(argument, 5, &name) &&
            urlDecode(&name)) {
            // The name replaces the last part of the request's URI: "/docs/page.shtml" with
            // "nav.html" gives "/docs/nav.html". Nested includes use the same URI, so their names
            // also count from the page and not from the including file.
            std::string uri = connection_.uri();
            uri = uri.substr(0, uri.rfind('/') + 1) + name;
            cleanUriPath(&uri);
            path = root + uri;
        } else if (argument.compare(0, 8, "virtual=") == 0 && quoted(argument, 8, &name) &&
                   urlDecode(&name)) {
            std::string uri = "/" + name;
            cleanUriPath(&uri);
            path = root + uri;
        } else if (quoted(argument, 0, &name) && urlDecode(&name)) {
            path = name;
        } else {
            report("ssi: bad #include: [" + argument + "]");
            return;
        }
        // The page is level 0, so includes run at levels 1 to 5, and one inside a level 5 file is
        // refused. This also ends a file that includes itself.
        if (level + 1 >= kMaxLevels) {
            report("ssi: #include: maximum nested level reached");
            return;
        }
        expandFile(path, level + 1, out);
    }

    void exec(const std::string& argument, std::string* out) {
        std::string command;
        if (!quoted(argument, 0, &command)) {
            report("ssi: bad exec(" + argument + ")");
            return;
        }
        if (command.size() > kMaxDirective || !urlDecode(&command)) {
            report("ssi: cannot url_decode: exec(" + command + ")");
            return;
        }
        // The "e" keeps this pipe's descriptor from being inherited by other programs the server
        // starts.
        std::FILE* pipe = ::popen(command.c_str(), "re");
        if (!pipe) {
            report("ssi: popen(" + command + ")");
            return;
        }
        char buffer[4096];
        std::size_t n;
        // Reads to the end even when the page is full, dropping the rest, so the command can
        // finish writing before pclose waits for it.
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            if (out->size() < kMaxPage) out->append(buffer, n);
        ::pclose(pipe);
    }

    Connection& connection_;
};

}  // namespace

// Builds head and page as one text and hands it to a TextProducer. The file is probed first
// because expandFile merely logs a failure, and a 500 is only possible before the 200 is set.
void startServerSideInclude(Connection& connection, const std::string& path) {
    std::ifstream probe(path);
    if (!probe) {
        connection.sendStatus(500, "SSI open error");
        return;
    }
    // The head has no Content-Length; the closing of the connection marks the end of the page. For
    // HEAD the page is not expanded, so none of its commands run.
    std::string text = "HTTP/1.1 200 OK\r\nDate: " + formatHttpDate(std::time(nullptr)) +
                       "\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
    connection.setStatus(200);
    connection.closeAfterResponse();
    if (connection.request().method != HttpMethod::kHead)
        Expander(connection).expandFile(path, 0, &text);
    ++connection.ctx()->generation;  // an included command may have changed files
    connection.setProducer(std::unique_ptr<ResponseProducer>(new TextProducer(std::move(text))),
                           false);
}
