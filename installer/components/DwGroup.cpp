// The groups of the component tree as the build file declares them, which own their members.
#include "installer/components/DwGroup.h"

#include <utility>

#include "common/base/error.h"
#include "installer/catalogue/Build.h"
#include "installer/components/BuildProductId.h"

DwGroup::DwGroup(const std::string& name, const std::string& description,
                 boost::shared_ptr<Build> build)
    : name_(name), description_(description), build_(std::move(build)) {
    if (!build_) THROW_INTERNAL_ERROR("installer/components/DwGroup");
}

std::string DwGroup::getProductId() const { return buildProductId(build_); }

boost::shared_ptr<Release> DwGroup::getRelease() const { return build_->getRelease(); }
