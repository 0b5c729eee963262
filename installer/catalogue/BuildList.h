#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

class Build;
class Opsys;

/// The builds of a release or an add-on, in document order. Adding appends.
class BuildList : public std::vector<boost::shared_ptr<Build>> {
  public:
    void add(const boost::shared_ptr<Build>& build) { push_back(build); }

    /// The build to install on system, or empty when none fits. Among the
    /// fitting builds a supported one is preferred to a deprecated one; within
    /// the preferred kind the first fitting build is taken unless a later one
    /// names the system's version and environment exactly (the last such).
    boost::shared_ptr<Build> getBestBuild(const Opsys& system) const;
    /// The first build whose build file name (the last component of config)
    /// is name; empty when none.
    boost::shared_ptr<Build> findByConfigName(const std::string& name) const;
};
