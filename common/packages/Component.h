#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class Package;

/// What a build file says about one product component: its packages, the
/// components it goes with, requires or conflicts with, and its key
/// packages. The component tree's components hold one as their base part,
/// filled from what the build-file reader read. The packages are not owned:
/// they belong to the repository, which outlives the component.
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

    std::vector<Package*> packages;
    std::vector<Package*> bootstrapperPackages;
    std::vector<std::string> hardwired_with;
    std::vector<std::string> requires_components;
    std::vector<std::string> conflicts;
    std::map<std::string, std::string> description_map;
    std::vector<std::string> expackages;
    std::vector<std::string> rmpackages;
    std::string name;
    std::string description;
    /// Empty, "dedicated" or the code of a container platform.
    std::string environment;
    std::vector<package_entry> package_entries;
    /// The container platform's OS templates the component needs.
    std::vector<std::string> os_templates;
    std::set<std::string> classes;
};
