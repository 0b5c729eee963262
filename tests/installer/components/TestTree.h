#pragma once

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <map>
#include <string>
#include <vector>

#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/DwComponent.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"

/// The catalogue objects behind the components of a test: one product with
/// one release and one build per product id. The release is held here
/// because a build refers to it only weakly.
class TestCatalogue {
  public:
    /// The build of the product (made on first use); an empty id gives a
    /// build whose release has no product.
    boost::shared_ptr<Build> build(const std::string& product_id) {
        auto found = builds_.find(product_id);
        if (found != builds_.end()) return found->second;
        boost::shared_ptr<Product> product;
        if (!product_id.empty()) {
            product = boost::make_shared<Product>();
            product->id = product_id;
        }
        auto release =
            boost::make_shared<Release>(product, "r1", "Release 1", "", "1.0", "0.1", "0.1.2");
        auto made = boost::make_shared<Build>(release, "Linux", "Debian", "12", "x86_64", "", "",
                                              product_id + ".build.inf3", "false");
        release->addBuild(made);
        releases_.push_back(release);
        builds_[product_id] = made;
        return made;
    }

    /// A component of the product with its install mode already computed.
    DwComponent::ptr component(const std::string& product_id, const std::string& name,
                               DwComponent::install_mode_t mode) {
        auto made = boost::make_shared<DwComponent>(build(product_id), name, name + " component",
                                                    "", std::vector<Component::package_entry>());
        made->setInstallMode(mode);
        return made;
    }

    /// A radio group of the product with its alternatives.
    DwRadioGroup::ptr radio(const std::string& product_id, const std::string& name,
                            const std::vector<DwComponent::ptr>& alternatives,
                            const std::string& default_name = std::string()) {
        auto group = boost::make_shared<DwRadioGroup>(name, name + " group", build(product_id),
                                                      default_name);
        for (const DwComponent::ptr& alternative : alternatives) group->addComponent(alternative);
        return group;
    }

    /// A sub-group of the product with its children.
    DwSubGroup::ptr subGroup(const std::string& product_id, const std::string& name,
                             const std::vector<DwCompNode::ptr>& children) {
        auto group = boost::make_shared<DwSubGroup>(name, name + " group", build(product_id));
        for (const DwCompNode::ptr& child : children) group->addChild(child);
        return group;
    }

  private:
    std::map<std::string, boost::shared_ptr<Build>> builds_;
    std::vector<boost::shared_ptr<Release>> releases_;
};

/// Short names of the install modes for tables.
constexpr DwComponent::install_mode_t kInstall = DwComponent::INSTALL;
constexpr DwComponent::install_mode_t kUpgrade = DwComponent::UPGRADE;
constexpr DwComponent::install_mode_t kUp2date = DwComponent::UP2DATE;
constexpr DwComponent::install_mode_t kError = DwComponent::ERROR;

/// Gives a component its own request through the request operations, in a
/// mode that admits it, then puts its mode back: the only seam is the mode.
inline void giveOwnRequest(const DwComponent::ptr& component, request_mode_t request) {
    const DwComponent::install_mode_t mode = component->getInstallMode();
    component->setInstallMode(DwComponent::INSTALL);
    if (request == REQ_INSTALL) component->select();
    if (request == REQ_REMOVE) component->remove();
    if (request == REQ_LEAVE) component->leave();
    component->setInstallMode(mode);
}
