// One release of a product as the catalogue lists it, with its builds for the operating
// systems it supports.
#include "installer/catalogue/Release.h"

#include "installer/catalogue/Build.h"

Release::Release(const boost::shared_ptr<Product>& product, const std::string& id,
                 const std::string& name, const std::string& codename, const std::string& version,
                 const std::string& upgrade_allowed_from, const std::string& nokeyupdate_from)
    : product(product),
      id(id),
      name(name),
      codename(codename),
      version(version),
      upgrade_allowed_from(upgrade_allowed_from),
      nokeyupdate_from(nokeyupdate_from) {}

void Release::addBuild(const boost::shared_ptr<Build>& build) { builds.add(build); }

std::string releaseLabel(const Release& release) {
    return release.name.empty() ? release.id : release.name;
}
