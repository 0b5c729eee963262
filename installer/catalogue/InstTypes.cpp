// The installation types of the loaded products: named preset choices of components, one
// entry per product and type.
#include "installer/catalogue/InstTypes.h"

#include <algorithm>
#include <boost/token_functions.hpp>
#include <cctype>

#include "common/base/error.h"
#include "common/text/FieldSplit.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace inst_types {
// Collects the type entries that the builds' files declare, grouped by product, and answers
// lookups by product id and type name. Declared types pass from addBuildTypes through
// declaredNames and makeType to add, which files them under the product of the build's release.
// Lookups scan in filing order, so the first match wins. Types have to be added before they are
// looked up, since getProduct and getType throw when nothing matches.
const char* const kUnit = "installer/catalogue/InstTypes";
}  // namespace inst_types

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The cast is needed because toupper is undefined for negative char values, which bytes above
    // 127 can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

error dataError() { return error::internal(); }

InstTypes::type_t makeType(std::vector<std::string> names, const std::string& description, int kind,
                           std::vector<std::string> components) {
    InstTypes::type_t type;
    type.names = std::move(names);
    type.description = description;
    type.kind = kind;
    type.components = std::move(components);
    return type;
}

/// The names of a declared type: its name text as a comma-separated line.
std::vector<std::string> declaredNames(const BuildInfFile::insttype_t& declared) {
    try {
        return splitCsvLine(declared.name);
    } catch (const boost::escaped_list_error& broken) {
        // A name text that cannot be split is a fault in the build file's data, so it is reported
        // as a repository error and not as an internal one.
        error e = error::repository();
        e << "Wrong installation type name '" << declared.name << "': " << broken.what();
        throw e;
    }
}

}  // namespace

const InstTypes::type_t& InstTypes::product_t::getType(const std::string& tname) const {
    if (tname.empty()) {
        error e = dataError();
        e << "InstTypes data: tname is empty in request";
        throw e;
    }
    // Each name of a type is tried before the next type, so "FULL" selects a type whose names are
    // "Complete" and "Full". The returned reference points into types and does not survive a later
    // add that makes the vector grow.
    for (const type_t& type : types) {
        for (const std::string& name : type.names) {
            if (equalIgnoringCase(name, tname)) return type;
        }
    }
    error e = dataError();
    e << "InstTypes data: can't get install type from product: " << prod_id << "/" << tname;
    throw e;
}

void InstTypes::add(const Build& build, const type_t& type) {
    if (type.names.empty()) throw internal_error(inst_types::kUnit, 83);
    if (type.kind == KIND_LISTED && type.components.empty())
        throw internal_error(inst_types::kUnit, 84);
    // The build refers to its release weakly, so this is empty once the catalogue has been
    // dropped. The local pointer keeps the release, and with it product, alive until the entry is
    // filed.
    const boost::shared_ptr<Release> release = build.getRelease();
    if (!release) throw internal_error(inst_types::kUnit, __LINE__);
    const Product& product = *release->product;
    auto entry = std::find_if(products_.begin(), products_.end(),
                              [&product](const product_t& p) { return p.prod_id == product.id; });
    if (entry == products_.end()) {
        product_t added;
        added.prod_id = product.id;
        added.name = product.name;
        // Inserting may move the vector's storage, so entry is taken anew from the result before
        // it is used below.
        entry = products_.insert(products_.end(), added);
    }
    entry->types.push_back(type);
}

void InstTypes::addBuildTypes(const Build& build,
                              const std::vector<BuildInfFile::insttype_t>& declared) {
    // An empty release ends the call quietly here, unlike in add. The release must already be
    // rated as actual, because getUpdateMode is an internal error otherwise.
    const boost::shared_ptr<Release> release = build.getRelease();
    // A release whose installation a cut left unfinished keeps its types:
    // the same installation may run again to finish it.
    if (!release ||
        (release->getUpdateMode() != Release::MODE_INSTALL && !release->installation_unfinished))
        return;
    bool hasFull = false;
    for (const BuildInfFile::insttype_t& own : declared) {
        std::vector<std::string> names = declaredNames(own);
        // This looks at the names before they are moved into the type on the next line. The match
        // is exact: a type declared as "full" does not count, so the preset "Full" is added too,
        // and getType("Full") still returns the declared one because it was filed first.
        hasFull = hasFull || std::find(names.begin(), names.end(), "Full") != names.end();
        add(build, makeType(std::move(names), own.description, KIND_LISTED, own.components));
    }
    if (!hasFull) add(build, makeType({"Full"}, "Install all components.", KIND_FULL, {}));
    add(build,
        makeType({"Custom"}, "Custom components selection. Recommended only for experienced users.",
                 KIND_CUSTOM, {}));
}

InstTypes::products_t::const_iterator InstTypes::findProduct(const std::string& prod_id) const {
    return std::find_if(products_.begin(), products_.end(),
                        [&prod_id](const product_t& p) { return p.prod_id == prod_id; });
}

const InstTypes::product_t& InstTypes::getProduct(const std::string& prod_id) const {
    // The result must be compared with end() before it is used, since an unknown id gives the end
    // iterator and not an exception.
    const products_t::const_iterator found = findProduct(prod_id);
    if (found != products_.end()) return *found;
    error e = dataError();
    e << "InstTypes data: can't get product by id='" << prod_id << "'";
    throw e;
}
