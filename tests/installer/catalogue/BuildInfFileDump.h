/*
 * Turns one BuildInfFile record into a block of text, so that two records can be compared as
 * strings. dumpBuildInfFile writes the record's own fields into a string stream and passes the
 * nested parts to the helpers of dump_detail, which either write to that same stream or return
 * text for it. Lists, package lists and XML elements are first reduced to a single string. The
 * order of the lines comes from the code and from the record's own containers, so a changed order
 * of components or groups shows up as a difference.
 */
#pragma once

// A text form of a build file record, field by field, for comparing records
// read from different places and with stored dumps.

#include <tinyxml.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "installer/catalogue/BuildInfFile.h"

namespace dump_detail {

// The separator goes before an item whose index is not 0, so {"a", "b"} gives "[a, b]" and an
// empty vector gives "[]". Items are written as they are, without quotes.
inline std::string list(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
    return text + "]";
}

// A set is walked in sorted order, so the text does not depend on the order in which items were
// inserted.
inline std::string list(const std::set<std::string>& items) {
    return list(std::vector<std::string>(items.begin(), items.end()));
}

// Formats a package as its text, then its file name and type in brackets. The cast makes the type
// appear as a character instead of a number. The pointers are dereferenced directly, so the list
// must hold no null.
inline std::string packages(const cpkgs_t& list) {
    std::vector<std::string> names;
    for (const Package* package : list)
        names.push_back(package->toString() + " (" + package->fileNameText() + ", " +
                        static_cast<char>(package->getType()) + ")");
    // The parameter hides the function of the same name, so the call has to be qualified.
    return dump_detail::list(names);
}

inline std::string element(const BuildInfFile::element_copy_t& copy) {
    if (!copy) return "none";
    TiXmlPrinter printer;
    // With no indent and no line break the whole element prints on one line, which keeps the dump
    // line by line.
    printer.SetIndent("");
    printer.SetLineBreak("");
    copy->Accept(&printer);
    // The return value copies the text before the printer that owns the buffer is destroyed.
    return printer.CStr();
}

inline void repo(std::ostream& out, const char* name, const BuildInfFile::repo_t& r) {
    out << name << ": dir=" << r.dir << " headers=" << r.headers_file
        << " persistent=" << r.persistent_repo << " yum_id=" << r.yum_repo_id
        << " yum_name=" << r.yum_repo_name << "\n";
}

// The indent lets the record, with "", and its components, with two spaces, share this function.
// An empty list writes nothing.
inline void examinations(std::ostream& out, const std::string& indent,
                         const std::vector<BuildInfFile::examine_t>& list) {
    for (const auto& e : list)
        out << indent << "examine: scope=" << e.scope << " name=" << e.name
            << " script=" << e.script << " launcher=" << e.launcher << " options=" << e.options
            << " always=" << e.always << "\n";
}

// Calls itself for subgroups with two more spaces of indent, so the depth of nesting can be read
// from the text. A group without subgroups ends the recursion.
inline void group(std::ostream& out, const std::string& indent, const BuildInfFile::group_t& g) {
    out << indent << "group " << g.name << ": " << g.description << " radio=" << g.radio
        << " default=" << g.default_component << " components=" << list(g.components)
        << " switch_rules=" << g.has_switch_rules;
    for (const auto& rule : g.switch_rules) out << " " << rule.from << "->" << rule.to;
    out << "\n";
    for (const auto& sub : g.subgroups) group(out, indent + "  ", sub);
}

inline void component(std::ostream& out, const BuildInfFile::component_t& c) {
    out << "component " << c.name << ": " << c.description << "\n"
        << "  environment=" << c.environment << " uninstall_support=" << c.uninstall_support
        << " hidden=" << c.hidden << " show_installed_hidden=" << c.show_installed_hidden
        << " deny_implicit_removal=" << c.deny_implicit_removal << "\n"
        << "  requires=" << list(c.requires_components)
        << " hardwired_with=" << list(c.hardwired_with) << " conflicts=" << list(c.conflicts)
        << "\n";
    // One line per entry keeps a component without entries, which gets no line, distinct from one
    // whose entry has empty lists.
    for (const auto& entry : c.package_entries)
        out << "  keys: " << list(entry.keypackages) << " no=" << list(entry.nokeypackages)
            << " provides=" << list(entry.keyprovides) << "\n";
    out << "  expackages=" << list(c.expackages) << " rmpackages=" << list(c.rmpackages)
        << " os_templates=" << list(c.os_templates) << " classes=" << list(c.classes) << "\n"
        << "  packages=" << packages(c.packages) << "\n"
        << "  bootstrapper=" << packages(c.bootstrapperPackages) << " "
        << element(c.bootstrapper_element) << "\n"
        << "  settings=" << element(c.settings) << "\n";
    examinations(out, "  ", c.examinations);
}

}  // namespace dump_detail

/// Every field of the record that the reader fills, one or a few per line.
inline std::string dumpBuildInfFile(const BuildInfFile& r) {
    using namespace dump_detail;
    // Flags print as 1 or 0, because boolalpha is not set on this stream.
    std::ostringstream out;
    out << "os: " << r.os_name << " | " << r.os_vendor << " | " << r.os_version << " | "
        << r.os_release_name << " | " << r.os_arch << " | " << r.environment << "\n"
        << "templates: " << r.os_template_prefix << " | " << r.os_template_suffix << "\n"
        << "product: " << r.product_id << " upgrade_code=" << list(r.upgrade_code)
        << " product_code=" << list(r.product_code) << "\n";
    // One line per inner list keeps the grouping visible: {{a, b}} gives one line, {{a}, {b}}
    // gives two.
    for (const auto& keys : r.keypackages) out << "product keys: " << list(keys) << "\n";
    out << "release: " << r.release_id << " | " << r.release_name << " | " << r.codename << " | "
        << r.version << " | " << r.upgrade_allowed_from << " | " << r.parameters_file << "\n"
        << "apt: " << r.apt_source << " | " << r.persistent_apt_source << "\n"
        << "deprecated=" << r.deprecated << " send_feedback=" << r.send_feedback
        << " uninstall_support=" << r.uninstall_support << " gpgcheck=" << r.gpgcheck << "\n"
        << "gpg_public_key=" << r.gpg_public_key << "\n";
    repo(out, "build_repo", r.build_repo);
    repo(out, "thirdparty_repo", r.thirdparty_repo);
    repo(out, "extras_repo", r.extras_repo);
    out << "thirdparty=" << packages(r.thirdparty_packages) << "\n"
        << "ext_catalog=" << packages(r.ext_catalog_packages) << "\n"
        << "bootstrapper=" << packages(r.bootstrapper.packages) << " "
        << element(r.bootstrapper.element) << "\n";
    examinations(out, "", r.examinations);
    for (const auto& c : r.components) component(out, *c);
    for (const auto& g : r.groups) group(out, "", g);
    for (const auto& t : r.installation_types)
        out << "type " << t.name << ": " << t.description << " " << list(t.components) << "\n";
    out << "preferred=" << list(r.preferred_packages)
        << " force_remove=" << list(r.force_remove_packages)
        << " removable=" << list(r.removable_packages) << "\n";
    return out.str();
}
