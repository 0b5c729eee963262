#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/packages/Examination.h"

class Package;

/// What a build file says about one product component: its packages, the
/// components it goes with, requires or conflicts with, its key packages
/// and how it is offered. The build-file reader fills one per "component"
/// element (BuildInfFile::component_t is this record with the elements the
/// loader still reads); the component tree's components hold one as their
/// base part, copied from that record. The packages are not owned: the
/// build file's record makes them and keeps them for the life of the process.
class Component {
  public:
    /// The names of one "keypackages" element's entries.
    struct package_entry {
        std::vector<std::string> keypackages;
        std::vector<std::string> nokeypackages;
        std::vector<std::string> keyprovides;
    };

    Component() = default;
    /// A component from "name description": the text up to the first blank
    /// is the name, the rest the description. An empty name throws `error`
    /// error::repository() "err_bad_component".
    explicit Component(const std::string& nameAndDescription);

    /// True when the component's first package is a Debian package. A
    /// component without packages throws error::repository() with the text
    /// of "err_empty_comp" naming the component.
    bool isDeb() const;

    /// The component's packages ("package" children), type BUILD.
    std::vector<const Package*> packages;
    /// The packages of its "bootstrapper" element, type BUILD.
    std::vector<const Package*> bootstrapperPackages;
    std::vector<std::string> hardwired_with;
    /// The names of the components it requires ("requires" in the file).
    std::vector<std::string> requires_components;
    std::vector<std::string> conflicts;
    /// Copied along by the build loader; the reader leaves it empty.
    std::map<std::string, std::string> extra_values;
    std::vector<std::string> expackages;
    /// Packages removed when the component is installed or upgraded.
    std::vector<std::string> rmpackages;
    /// Its examination scripts, in file order.
    std::vector<Examination> examinations;
    std::string name;
    /// Never empty once read: an empty attribute becomes name + "
    /// (description empty)".
    std::string description;
    /// Empty, "dedicated" or the code of a container platform.
    std::string environment;
    std::vector<package_entry> package_entries;
    /// The container platform's OS templates the component needs.
    std::vector<std::string> os_templates;
    /// From the comma-separated "classes" attribute.
    std::set<std::string> classes;

    /// The component may be removed; false only for exactly "false".
    bool uninstall_support = true;
    /// Not offered in lists.
    bool hidden = false;
    /// A hidden component is shown when it is installed.
    bool show_installed_hidden = false;
    /// The component may be removed only when it is named explicitly.
    bool deny_implicit_removal = false;
};
