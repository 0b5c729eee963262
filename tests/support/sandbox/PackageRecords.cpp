/*
 * Turns package metadata into "T:value" records, each closed by "X:". Debian index text is cut
 * into stanzas, parsed by stanzaFields and written out by debRecord, while for .rpm files rpm
 * itself prints the records through a query format and just the rich dependencies are rewritten.
 * Both paths use firstAlternative, because a record line has no room for a choice.
 */
#include "tests/support/sandbox/PackageRecords.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/PackageText.h"

namespace sandbox {
namespace {

std::string debRecord(const std::map<std::string, std::string>& fields) {
    // A missing field reads as an empty string, so the required fields below must be present and
    // not empty, and a missing relation field adds no lines.
    auto field = [&fields](const char* name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    for (const char* required : {"Package", "Version", "Architecture"}) {
        if (field(required).empty())
            throw std::invalid_argument(std::string("a stanza without ") + required);
    }
    const std::string filename = field("Filename");
    // "pool/b/beta_1.0-1_all.deb" gives "F:beta_1.0-1_all.deb". Without a slash npos + 1 wraps to
    // 0 and the whole name is kept.
    std::string record = "F:" + filename.substr(filename.rfind('/') + 1) + "\n";
    if (filename.empty()) record = "F:" + field("Package") + "_" + field("Version") + ".deb\n";
    record +=
        "N:" + field("Package") + "\nV:" + field("Version") + "\nA:" + field("Architecture") + "\n";
    // The package's own name at its version, as rpm lists it among the
    // provides of every package.
    record += "P:" + field("Package") + " (= " + field("Version") + ")\n";
    const struct {
        const char* field;
        const char* tag;
    } relations[] = {{"Pre-Depends", "R:"},
                     {"Depends", "R:"},
                     {"Provides", "P:"},
                     {"Conflicts", "C:"},
                     {"Breaks", "C:"}};
    // Several fields share a tag: "Depends: beta (>= 2), gamma | delta" gives "R:beta (>= 2)" and
    // "R:gamma", and Pre-Depends lines look the same and come first.
    for (const auto& relation : relations) {
        for (const std::string& entry : relationEntries(field(relation.field)))
            record += relation.tag + firstAlternative(entry) + "\n";
    }
    return record + "X:\n";
}

}  // namespace

std::string firstAlternative(const std::string& relation) {
    const std::string text = trimmed(relation);
    // Only an RPM rich dependency starts with a parenthesis; Debian's "beta (>= 2)" merely ends
    // with one and goes on to the split at "|".
    if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
        const std::string inside = text.substr(1, text.size() - 2);
        // The blanks around "or" matter: they keep a name such as "editor" whole. "(beta < 3 or
        // gamma)" gives "beta < 3".
        const std::size_t alternative = inside.find(" or ");
        return trimmed(alternative == std::string::npos ? inside : inside.substr(0, alternative));
    }
    return trimmed(text.substr(0, text.find('|')));
}

std::string recordsFromPackagesIndex(const std::string& index) {
    std::string records;
    std::size_t start = 0;
    while (start < index.size()) {
        std::size_t end = index.find("\n\n", start);
        if (end == std::string::npos) end = index.size();
        const std::string stanza = index.substr(start, end - start);
        // An empty stanza, as extra blank lines can leave, is skipped because debRecord would
        // throw on it.
        if (!trimmed(stanza).empty()) records += debRecord(stanzaFields(stanza));
        start = end + 2;
    }
    return records;
}

std::string recordsFromRpmFiles(const std::vector<std::string>& rpm_files) {
    // One line per field; the relation lists expand with [...]. An empty
    // list gives no line at all.
    static const char kFormat[] =
        "F:%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\n"
        "V:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\n"
        "[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\\n]"
        "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]"
        "[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\\n]"
        "[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\\n]X:\\n";
    // With no files there is nothing to query, so neither the temporary database nor rpm is
    // started. The "\\n" in the format reaches rpm as a backslash and an n, which rpm itself
    // expands.
    if (rpm_files.empty()) return std::string();
    TempDir database("deckwright-rpmdb");
    std::vector<std::string> command = {"rpm",  "--define",      "_dbpath " + database.path(),
                                        "-qp",  "--nosignature", "--queryformat",
                                        kFormat};
    command.insert(command.end(), rpm_files.begin(), rpm_files.end());
    std::istringstream lines(runChecked(command));
    std::string records;
    for (std::string line; std::getline(lines, line);) {
        // Picks relation lines whose value starts with a parenthesis, provides excepted;
        // "rpmlib(...)" does not start with one and passes unchanged. The format leaves blanks
        // after a name without a version, and firstAlternative trims them before it looks for the
        // closing parenthesis: "R:(beta < 3 or gamma)  " becomes "R:beta < 3".
        if (line.size() > 2 && line[1] == ':' && line[2] == '(' && line[0] != 'P')
            line = line.substr(0, 2) + firstAlternative(line.substr(2));
        records += line + "\n";
    }
    return records;
}

}  // namespace sandbox
