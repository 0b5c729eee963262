// The id of the product a build belongs to, through its release; empty for a build not
// attached yet.
#include "installer/components/BuildProductId.h"

#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

std::string buildProductId(const boost::shared_ptr<Build>& build) {
    if (!build) return std::string();
    const boost::shared_ptr<Release> release = build->getRelease();
    if (!release || !release->product) return std::string();
    return release->product->id;
}
