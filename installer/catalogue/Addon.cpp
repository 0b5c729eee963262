// One release of an add-on: builds that the build loader merges into a compatible release of
// another product.
#include "installer/catalogue/Addon.h"

#include "common/base/Log.h"
#include "common/base/error.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

void Addon::addCompatible(const std::string& prod_id, const std::string& from,
                          const std::string& to) {
    Log{Log::DEBUG} << "DEBUG: Addon::addCompatible: prod_id=" << prod_id << ", from=" << from
                    << ", to=" << to;
    try {
        // Both bounds are parsed while the new element is built, so a bad one leaves the vector as
        // it was.
        compatible.emplace_back(prod_id, from, to);
    } catch (error& e) {
        e.push_back();
        e << "Wrong addon's compat info: " << prod_id << "  from " << from << " to " << to;
        // The bare throw passes on the same error object, with the text added here.
        throw;
    }
}

// A range that does not fit does not end the search. With ranges 1.0 to 1.5 and 2.0 to 2.5 for one
// product, release 2.1 is too high for the first but fits the second; release 1.7 fits neither and
// gives false.
bool Addon::applicableTo(const Release& release) const {
    if (compatible.empty()) THROW_INTERNAL_ERROR("installer/catalogue/Addon");
    // A release may have no product, so the pointer is tested before its id is read.
    const std::string productId = release.product ? release.product->id : std::string();
    for (const Compatible& range : compatible) {
        if (range.prod_id != productId) continue;
        Log{Log::DEBUG} << "Addon::applicableTo: release " << release.version.toString()
                        << ", addon applicable from " << range.from.toString() << " to "
                        << range.to.toString();
        if (release.version < range.from) {
            Log{Log::DEBUG} << "DEBUG: Addon::applicableTo: version too low for " << id;
        } else if (!(release.version > range.to)) {
            // Testing for "not greater" keeps the upper bound itself inside the range.
            Log{Log::DEBUG} << "DEBUG: Addon::applicableTo: merge addon " << id
                            << " because it fit for release " << releaseLabel(release);
            return true;
        } else {
            Log{Log::DEBUG} << "DEBUG: Addon::applicableTo: version too high for " << id;
        }
    }
    return false;
}
