#pragma once

#include <string>
#include <vector>

#include "installer/catalogue/BuildInfFile.h"

class Build;

/// The installation types of the loaded products: named, preset choices of
/// components ("Typical", "Full", "Custom", ...), one entry per product in
/// the order the products were first seen. Plain data, copied by value.
class InstTypes {
  public:
    /// Kinds of a type.
    enum { KIND_LISTED = 0, KIND_FULL = 1, KIND_CUSTOM = 2 };

    struct type_t {
        /// The first is shown; any of them selects the type.
        std::vector<std::string> names;
        std::string description;
        int kind = KIND_LISTED;
        /// The components of a KIND_LISTED type.
        std::vector<std::string> components;
    };

    struct product_t {
        std::string prod_id;
        std::string name;
        std::vector<type_t> types;

        /// The first type with a name equal to tname ignoring case. An empty
        /// or unknown name is an error::internal().
        const type_t& getType(const std::string& tname) const;
    };
    typedef std::vector<product_t> products_t;

    /// Files type under the product of build's release. A type without names,
    /// or a listed type without components, is an internal error.
    void add(const Build& build, const type_t& type);

    /// The types a build file declares for a build whose release is to be
    /// installed, or whose installation a cut left unfinished (a release
    /// that upgrades an installed product gets none):
    /// each declared type (its name text split at commas), "Full" unless a
    /// declared name is exactly "Full", then "Custom".
    void addBuildTypes(const Build& build, const std::vector<BuildInfFile::insttype_t>& declared);

    products_t::const_iterator findProduct(const std::string& prod_id) const;
    /// The entry of prod_id; an error::internal() when there is none.
    const product_t& getProduct(const std::string& prod_id) const;

    const products_t& products() const { return products_; }
    products_t::const_iterator end() const { return products_.end(); }

  private:
    products_t products_;
};
