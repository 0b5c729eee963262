#pragma once

#include <boost/shared_ptr.hpp>
#include <vector>

class Build;

/// The builds of a release or an add-on, in document order. Adding appends.
class BuildList : public std::vector<boost::shared_ptr<Build>> {
  public:
    void add(const boost::shared_ptr<Build>& build) { push_back(build); }
};
