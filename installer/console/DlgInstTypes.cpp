// The installation-types page's data: one chosen type per product.
#include "installer/console/DlgInstTypes.h"

#include "installer/catalogue/InstTypes.h"

// Seeds the choice with the first type name of each product through chosen(), which searches
// linearly and appends what it misses; products without a type or name are skipped.
DlgInstTypes::DlgInstTypes(BuildManager* catalogue_, const InstTypes* types_)
    : types(types_), catalogue(catalogue_) {
    if (!types_) return;
    for (const InstTypes::product_t& product : types_->products()) {
        if (product.types.empty() || product.types.front().names.empty()) continue;
        chosen(product.prod_id) = product.types.front().names.front();
    }
}

std::string& DlgInstTypes::chosen(const std::string& productId) {
    for (auto& entry : choice) {
        if (entry.first == productId) return entry.second;
    }
    // Appending can move the entries, so references returned earlier may dangle after a new id.
    choice.emplace_back(productId, std::string());
    return choice.back().second;
}
