#pragma once

#include <boost/shared_ptr.hpp>
#include <memory>
#include <string>
#include <vector>

#include "common/packages/Component.h"
#include "common/packages/Examination.h"
#include "common/repository/Repository.h"
#include "installer/catalogue/BuildReadContext.h"

class TiXmlElement;

/// One parsed .build.inf3 file: the build of one release for one operating
/// system, with its repositories, components, groups, installation types,
/// bootstrapper, examinations and package-name lists.
///
/// The constructor is the only way to fill it (BuildInfFileReader.cpp); it
/// returns only with a complete record and throws error::repository() or
/// tinybind::err otherwise. Afterwards the record is plain data: the build
/// loader reads the fields directly. Lists keep document order (a
/// component's classes are a set); a string whose attribute is absent is
/// empty.
///
/// The packages listed in the package lists (the cpkgs_t fields and those of
/// the component records) are made by the reader and
/// owned by the record (owned_packages); the build loader hands them to the
/// product sources and the component tree, and the record stays attached to
/// its build for the life of the process, so they outlive every user.
class BuildInfFile {
  public:
    typedef boost::shared_ptr<BuildInfFile> ptr;
    /// A detached deep copy of an element of the build file, or null when the
    /// element is absent. Read later by the bootstrapper action reader and
    /// the settings reader, after the document is gone.
    typedef boost::shared_ptr<const TiXmlElement> element_copy_t;

    /// One repository section: the root's own ('b'), "thirdparty" ('t') or
    /// "extras" ('x'). An absent section is all empty: no source for it.
    struct repo_t {
        std::string dir;  ///< required within its section
        std::string headers_file;
        bool persistent_repo = false;  ///< "yes" or "true"
        std::string yum_repo_id;
        std::string yum_repo_name;
    };

    /// The "bootstrapper" element of the build.
    struct bootstrapper_t {
        cpkgs_t packages;        ///< one per "package" child, type BUILD
        element_copy_t element;  ///< the element itself, for its "action" children
    };

    /// One examination script of a build or a component.
    typedef Examination examine_t;

    /// One installation type; components is never empty.
    struct insttype_t {
        std::string name;
        std::string description;
        std::vector<std::string> components;
    };

    /// One allowed switch of a radio group: from the alternative named from
    /// to the one named to.
    struct switch_rule_t {
        std::string from;
        std::string to;
    };

    /// One "group" element; groups nest.
    struct group_t {
        std::string name;
        std::string description;
        bool radio = false;             ///< type="radio": exactly one alternative at a time
        std::string default_component;  ///< the last member with default="true"
        std::vector<std::string> components;
        std::vector<group_t> subgroups;
        bool has_switch_rules = false;  ///< switches restricted to switch_rules
        std::vector<switch_rule_t> switch_rules;
    };

    /// One "keypackages" child of a component, the component record's own
    /// entry; at least one list is non-empty.
    typedef Component::package_entry package_entry;

    /// One component, or an include record (see isInclude): the Component
    /// record as read, with the two elements that the build loader reads
    /// later. The component tree's DwComponent takes the Component part as
    /// it stands.
    struct component_t : Component {
        typedef boost::shared_ptr<component_t> ptr;

        /// The "bootstrapper" element, for its "action" children; its
        /// packages are in bootstrapperPackages.
        element_copy_t bootstrapper_element;
        element_copy_t settings;  ///< the last "settings" child of a "package" child

        bool isInclude() const { return name == INCLUDE_NAME; }
    };

    /// The name of an include record: a component_t made from an "include"
    /// element, whose description holds the "config" path to read next.
    static const char* const INCLUDE_NAME;  // "dummy_component_name_for_include"

    /// Reads the build file at path and keeps config (the build's config name
    /// as the catalogue gives it), in the caller's context: the catalogue
    /// passes the run's (BuildReadContext::ofRun), tests the system and the feed.
    BuildInfFile(const std::string& path, const std::string& config,
                 const BuildReadContext& context);
    ~BuildInfFile();
    BuildInfFile(const BuildInfFile&) = delete;
    BuildInfFile& operator=(const BuildInfFile&) = delete;

    std::vector<group_t> groups;
    std::vector<insttype_t> installation_types;
    std::string config;
    std::string product_id;
    std::vector<std::vector<std::string>> keypackages;
    std::vector<std::string> upgrade_code;
    std::vector<std::string> product_code;
    std::string release_id;
    std::string release_name;
    std::string codename;
    std::string version;
    std::string upgrade_allowed_from;
    std::string parameters_file;
    std::string os_name;
    std::string os_vendor;
    std::string os_version;
    std::string os_release_name;
    std::string os_arch;
    std::string environment;
    std::string os_template_prefix;
    std::string os_template_suffix;
    std::string apt_source;
    std::string persistent_apt_source;
    std::string deprecated;
    bool send_feedback = false;
    bool uninstall_support = false;
    std::vector<examine_t> examinations;
    bootstrapper_t bootstrapper;
    bool gpgcheck = false;
    std::string gpg_public_key;
    repo_t build_repo;
    repo_t thirdparty_repo;
    repo_t extras_repo;
    cpkgs_t thirdparty_packages;
    cpkgs_t ext_catalog_packages;
    std::vector<component_t::ptr> components;
    std::vector<std::string> preferred_packages;
    std::vector<std::string> force_remove_packages;
    std::vector<std::string> removable_packages;

    /// Every package the reader made, in the order made; the cpkgs_t lists
    /// above point into it. Those that must change a package (its source)
    /// find it here.
    std::vector<std::unique_ptr<Package>> owned_packages;
};
