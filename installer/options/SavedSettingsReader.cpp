// Reads the saved settings file (options.ini): a section per product, a line per setting.
#include "installer/options/SavedSettingsReader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/fileops.h"
#include "installer/options/RcLine.h"
#include "installer/options/TrustedFile.h"

namespace {

// The range from '\t' to '\r' takes in the line feed and the carriage return, so skipping blanks
// crosses line ends and passes over empty lines.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Walks the text of the file, counting lines for the errors.
class Scanner {
  public:
    explicit Scanner(const std::string& text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    // Has no bounds check: every caller tests atEnd() first.
    char peek() const { return text_[at_]; }
    int line() const { return line_; }

    void skipBlanks() {
        while (!atEnd() && isBlank(peek())) advance();
    }
    /// The product id of a section whose "[" is next, white space dropped;
    /// false when its "]" never comes. The rest of the section's line goes.
    bool section(std::string& id) {
        id.clear();
        // The first advance() steps over the "[" that the caller has seen. Line feeds count as
        // blanks here, so an id may run over several lines: "[ab", line feed, "cd]" gives "abcd".
        for (advance(); !atEnd() && peek() != ']'; advance())
            if (!isBlank(peek())) id += peek();
        if (atEnd()) return false;
        while (!atEnd() && peek() != '\n') advance();
        return true;
    }
    /// The rest of the current line, without its line feed.
    std::string restOfLine() {
        // Moves at_ directly, since no line feed is passed and the count cannot change. The line
        // feed itself is left for skipBlanks(), so line() still names this line while it is being
        // parsed and an error is reported.
        const std::size_t begin = at_;
        while (!atEnd() && peek() != '\n') ++at_;
        return text_.substr(begin, at_ - begin);
    }

  private:
    void advance() {
        if (text_[at_++] == '\n') ++line_;
    }

    // Held by reference, so the text must outlive the scanner.
    const std::string& text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// The product id carries over from line to line until the next section replaces it. An empty
// section "[]" clears it, so a setting line after it fails just as one before the first section
// does.
void readSettings(Scanner& scanner, SavedSettingsReader::settings_t& settings) {
    // Without a SecretName function, SETTING_ID names all count as secret, so the grammar's errors
    // cut a line after its name.
    static const RcLine grammar(RcLine::SETTING_ID);
    std::string product, name, value;
    // Blanks are skipped before the first pass and after each one, also after a continue, so the
    // body starts at a visible character and peek() is valid there.
    for (scanner.skipBlanks(); !scanner.atEnd(); scanner.skipBlanks()) {
        if (scanner.peek() == '[') {
            // A section never closed ends the file; its unfinished id is dropped.
            if (!scanner.section(product)) return;
            Log(Log::INFO) << "read options.ini: prod_id=" << product;
            continue;
        }
        if (!grammar.parse(scanner.restOfLine(), name, value)) continue;
        // The value is masked for every setting, because the types that would tell a password
        // apart are not known here.
        Log(Log::INFO) << "read options.ini: '" << name << "' = '***'";
        if (product.empty()) {
            error e =
                error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
            e << "broken component options.ini file: [prod_id] must precede any name=val lines";
            throw e;
        }
        // Sections of the same product merge, and a repeated name keeps its last value, also over
        // a value the caller passed in.
        settings[product][name] = value;
    }
}

}  // namespace

// Settings stored before a failing line stay in the map when this throws; readOrSetAside() works
// on a copy for that reason.
void SavedSettingsReader::readText(const std::string& text, const std::string& where,
                                   settings_t& settings) {
    Scanner scanner(text);
    try {
        readSettings(scanner, settings);
    } catch (error& e) {
        e.push_back();
        e << where << ", line " << scanner.line() << ":";
        // Rethrows the same object, caught by reference, so the position added here travels with
        // it.
        throw;
    }
}

void SavedSettingsReader::read(const std::string& path, settings_t& settings) {
    if (!fileops::exists(path)) return;
    Log(Log::INFO) << "Read component settings from " << path;
    std::string text, why;
    // The two failure results end in a warning and a normal return. readOrSetAside() therefore
    // does not rename a file that could not be opened or is not trusted, only one whose content
    // throws.
    switch (TrustedFile::read(path, text, why)) {
        case TrustedFile::READ:
            readText(text, path, settings);
            return;
        case TrustedFile::OPEN_FAILED:
            Log(Log::WARNING) << "ERROR: " << format_message("err_fileread2", path, why);
            return;
        case TrustedFile::UNTRUSTED:
            Log(Log::WARNING) << "Warning: the saved settings file " << path
                              << " is not read: " << why << ".";
            return;
    }
}

void SavedSettingsReader::readOrSetAside(const std::string& path, settings_t& settings) {
    // Reading goes into a copy that is swapped in only on success, so a file that fails at its
    // tenth line leaves none of the first nine behind.
    settings_t read_now = settings;
    try {
        read(path, read_now);
    } catch (const error& e) {
        const std::string aside = path + ".broken";
        Log(Log::WARNING) << "Warning: the saved settings file " << path
                          << " cannot be read and is set aside as " << aside << ":\n"
                          << e.message();
        // A failed rename is only logged: the run goes on, and the file keeps its name.
        if (std::rename(path.c_str(), aside.c_str()) != 0)
            Log(Log::WARNING) << "Warning: cannot rename " << path << ": " << std::strerror(errno);
        return;
    }
    settings.swap(read_now);
}
