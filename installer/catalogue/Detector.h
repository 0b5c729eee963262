#pragma once

#include <memory>
#include <string>

#include "common/text/tinybind.h"

/// Detection rules: XML that says how to find a value on the system (an
/// installed version, say). The children of one element are the rules,
/// tried in order until one finds something; a child's name is its type.
namespace Detecting {

/// One rule.
class Detector {
  public:
    virtual ~Detector();
    /// The value found; found tells whether there was one. Never throws for
    /// a rule that fails: it finds nothing.
    virtual std::string detect(bool& found) const = 0;
};

/// The rule of one element. An empty handle throws tinybind::err (0) "no
/// element pointer"; a type other than "read-exec-xml-output" throws
/// error::internal() "Unknown detection type '<name>' has been occured"; a
/// missing attribute throws the binding layer's error.
std::shared_ptr<Detector> createDetector(tinybind::element_handle rule);

/// The value of the first rule among the children of rules that finds one,
/// or the empty text; found tells whether any did. Errors of making a rule
/// pass to the caller.
std::string detect(tinybind::element_handle rules, bool& found);

}  // namespace Detecting
