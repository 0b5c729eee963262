#pragma once

#include <boost/weak_ptr.hpp>
#include <utility>

#include "installer/catalogue/SourceConfig.h"

class Build;

/// The declared packages of one add-on build that is loaded lazily (its
/// product sources appear only once one of its components is chosen). It
/// names that build, so that the component tree can tell the packages of
/// the add-on from all others: a component of an ordinary build never takes
/// them, and a component of the add-on takes only these.
class SourceConfigLazyAddon : public SourceConfig {
  public:
    SourceConfigLazyAddon(Repository* repository, boost::weak_ptr<Build> addon)
        : SourceConfig(repository), addon_(std::move(addon)) {}

    /// The add-on's build (empty once it is gone).
    boost::weak_ptr<Build> getAddon() const { return addon_; }

  private:
    boost::weak_ptr<Build> addon_;
};
