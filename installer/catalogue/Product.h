#pragma once

#include <string>
#include <vector>

class Repository;

/// One product of the catalogue, shared by all its releases through
/// boost::shared_ptr. Plain data, filled once by the catalogue reader from
/// the vendors list's entry and the product file (or from a build file read
/// as the catalogue).
struct Product {
    std::string id;
    std::string name;
    /// The product is not offered for clean installations.
    bool hidden_to_install = false;
    /// One group per "keypackages" element: the names of its key packages.
    /// The installed version of the product is found through them.
    std::vector<std::vector<std::string>> keypackages;
    std::vector<std::string> upgrade_code;
    std::vector<std::string> product_code;
    std::string active_icon;
    std::string disabled_icon;
    std::string product_site;
    /// Address of the article shown when an upgrade from a version that is
    /// no longer supported is refused.
    std::string kb_article_upgrade_from_not_supported_versions;
    /// Ids of products that must not be installed together with this one.
    std::vector<std::string> incompatible_with;

    /// Tells the installed version of a package by its name (empty: not
    /// installed).
    class GetSystemPackage {
      public:
        virtual ~GetSystemPackage();
        virtual std::string operator()(const std::string& name) const = 0;
    };
    /// Asks the system's package database directly, through the
    /// repository's rpm or dpkg reader.
    class GetPkgVerDirectlyFromSystem : public GetSystemPackage {
      public:
        explicit GetPkgVerDirectlyFromSystem(const Repository* repository)
            : repository_(repository) {}
        std::string operator()(const std::string& name) const override;

      private:
        const Repository* repository_;
    };

    /// The installed version of the product: the answer for the first key
    /// package, group by group and name by name, that is installed; empty
    /// when none is. A product without key packages (or whose first group is
    /// empty) is an internal error.
    std::string detectInstalledVersion(const GetSystemPackage& get) const;
};
