#pragma once

#include <boost/shared_ptr.hpp>
#include <string>

#include "installer/components/DwCompNode.h"

class Build;
class Release;

/// A group of the component tree as the build file declares it: a radio
/// group of alternatives (DwRadioGroup) or a sub-group of nodes (DwSubGroup).
/// The group owns its members.
class DwGroup : public DwCompNode {
  public:
    typedef boost::shared_ptr<DwGroup> ptr;

    /// An empty build is an internal error.
    DwGroup(const std::string& name, const std::string& description,
            boost::shared_ptr<Build> build);

    std::string getName() const override { return name_; }
    std::string getProductId() const override;
    /// The group has no members.
    virtual bool isEmpty() const = 0;

    const std::string& getDescription() const { return description_; }
    boost::shared_ptr<Build> getBuild() const { return build_; }
    /// The release of the group's build (may be empty).
    boost::shared_ptr<Release> getRelease() const;

  private:
    std::string name_;
    std::string description_;
    boost::shared_ptr<Build> build_;
};
