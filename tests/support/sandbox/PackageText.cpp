/*
 * Holds the text rules for package descriptions: parsing Debian stanzas and relation lists,
 * checking a PackageSpec, and translating versions and relations into RPM's form. The functions
 * share no state and work on strings passed in. checkPackageSpec looks at characters and paths but
 * not at relation syntax; a malformed relation is noticed when rpmRelation translates it and
 * throws.
 */
#include "tests/support/sandbox/PackageText.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace sandbox {

// Strips blanks and tabs at both ends but leaves line breaks, so callers split into lines first
// where that matters.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Splits at commas alone, so "a | b" stays one entry. Empty pieces are dropped: "a,, b," gives "a"
// and "b".
std::vector<std::string> relationEntries(const std::string& field) {
    std::vector<std::string> result;
    std::istringstream in(field);
    for (std::string entry; std::getline(in, entry, ',');) {
        entry = trimmed(entry);
        if (!entry.empty()) result.push_back(entry);
    }
    return result;
}

std::map<std::string, std::string> stanzaFields(const std::string& stanza) {
    std::map<std::string, std::string> fields;
    std::string last;
    std::istringstream in(stanza);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            // A continuation line joins the field before it with one blank between, so a relation
            // list folded over several lines reads as one. Before the first field there is nothing
            // to join, and the line is ignored.
            if (!last.empty()) fields[last] += " " + trimmed(line);
            continue;
        }
        // Cuts at the first colon, so "Version: 1:2.0-3" keeps its epoch in the value. A field
        // given twice keeps the later value, and names are compared with case.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        last = line.substr(0, colon);
        fields[last] = trimmed(line.substr(colon + 1));
    }
    return fields;
}

namespace {

// Refuses line breaks and tabs as well, since a line break would split a value meant for one line.
// The cast lets UTF-8 text through: as signed chars its bytes would be negative and count as
// control characters.
void checkLine(const std::string& what, const std::string& value) {
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20)
            throw std::invalid_argument("package " + what + " holds a control character: " + value);
}

/// "name (op version)" -> "name op version", the operator in RPM's form.
std::string rpmSimpleRelation(const std::string& relation) {
    // "beta (<< 3)" is cut at the parenthesis into "beta" and "<< 3"; the operator ends at the
    // first character outside "<>=", becomes "<", and the result is "beta < 3". Without a
    // parenthesis the name alone is returned.
    const std::string text = trimmed(relation);
    const std::size_t open = text.find('(');
    std::string name = trimmed(text.substr(0, open));
    const std::size_t qualifier = name.find(':');  // "foo:any"
    if (qualifier != std::string::npos) name.erase(qualifier);
    if (open == std::string::npos) return name;
    const std::size_t close = text.find(')', open);
    if (close == std::string::npos) throw std::invalid_argument("unclosed relation: " + relation);
    const std::string inside = trimmed(text.substr(open + 1, close - open - 1));
    const std::size_t split = inside.find_first_not_of("<>=");
    std::string op = inside.substr(0, split);
    if (op == ">>") op = ">";
    if (op == "<<") op = "<";
    // Also catches a version without an operator: for "beta (3)" the operator is empty.
    if (op != ">" && op != "<" && op != ">=" && op != "<=" && op != "=")
        throw std::invalid_argument("unknown relation operator: " + relation);
    return name + " " + op + " " + trimmed(inside.substr(split));
}

}  // namespace

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    // The separator goes in once there is text, so empty items at the front leave no separator
    // behind.
    for (const std::string& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

void checkPackageSpec(const PackageSpec& spec) {
    if (spec.name.empty() || spec.version.empty())
        throw std::invalid_argument("a package needs a name and a version");
    // Script bodies and file contents are not checked, as they may span lines.
    for (const std::string* value : {&spec.name, &spec.version, &spec.architecture, &spec.summary})
        checkLine("field", *value);
    for (const auto* list : {&spec.depends, &spec.pre_depends, &spec.provides, &spec.conflicts,
                             &spec.breaks, &spec.replaces, &spec.obsoletes})
        for (const std::string& relation : *list) checkLine("relation", relation);
    for (const PackageFile& file : spec.files) {
        checkLine("file path", file.path);
        // The added slash makes a path that ends in "/.." match as well, while "/etc/..conf" stays
        // allowed. Quotes and "%" are refused because an RPM spec gives both a meaning of their
        // own.
        if (file.path.empty() || file.path[0] != '/' ||
            (file.path + "/").find("/../") != std::string::npos ||
            file.path.find_first_of("\"%") != std::string::npos)
            throw std::invalid_argument("unusable package file path: " + file.path);
    }
}

std::vector<MaintainerScript> maintainerScripts(const PackageSpec& spec) {
    // The entries point at the strings inside spec, so spec must outlive the returned list; do not
    // pass a temporary whose result is kept.
    const MaintainerScript all[] = {{"preinst", "%pre", &spec.preinst},
                                    {"postinst", "%post", &spec.postinst},
                                    {"prerm", "%preun", &spec.prerm},
                                    {"postrm", "%postun", &spec.postrm}};
    std::vector<MaintainerScript> present;
    for (const MaintainerScript& script : all)
        if (!script.body->empty()) present.push_back(script);
    return present;
}

std::string versionWithoutEpoch(const std::string& version) {
    const std::size_t colon = version.find(':');
    return colon == std::string::npos ? version : version.substr(colon + 1);
}

RpmVersion rpmVersion(const std::string& version) {
    RpmVersion result;
    const std::size_t colon = version.find(':');
    if (colon != std::string::npos) result.epoch = version.substr(0, colon);
    const std::string rest = versionWithoutEpoch(version);
    // The last dash divides version and release: "1:2.0-rc1-3" gives epoch "1", version "2.0-rc1"
    // and release "3". Without a dash the whole rest is the version and the release is "1".
    const std::size_t dash = rest.rfind('-');
    result.version = rest.substr(0, dash);
    result.release = dash == std::string::npos ? "1" : rest.substr(dash + 1);
    return result;
}

std::string rpmRelation(const std::string& relation) {
    std::vector<std::string> alternatives;
    std::size_t start = 0;
    for (;;) {
        // For "beta (<< 3) | gamma" the parts become "beta < 3" and "gamma", and the result is
        // "(beta < 3 or gamma)". After the last bar the count passed to substr is too large on
        // purpose, and substr stops at the end of the text.
        const std::size_t bar = relation.find('|', start);
        alternatives.push_back(rpmSimpleRelation(relation.substr(start, bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (alternatives.size() == 1) return alternatives.front();
    return "(" + joined(alternatives, " or ") + ")";
}

}  // namespace sandbox
