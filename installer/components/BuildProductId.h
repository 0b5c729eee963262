#pragma once

#include <boost/shared_ptr.hpp>
#include <string>

class Build;

/// The id of the product that a build belongs to, reached through the
/// build's release and the release's product; empty when the build has no
/// release (an add-on's build not attached yet) or the release no product.
std::string buildProductId(const boost::shared_ptr<Build>& build);
