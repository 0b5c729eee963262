#pragma once

#include <sstream>
#include <string>

#include "installer/catalogue/Detector.h"

namespace Detecting {

/// "read-exec-xml-output": runs a command line and reads one attribute of
/// the root element of the XML it prints. The command line is the vendor's
/// shell text and runs as written, without proxy credentials in its
/// environment.
class ExecXmlOutputDetector : public Detector {
  public:
    ExecXmlOutputDetector(const std::string& command_line, const std::string& value_attr);
    /// The attribute's value when it is not empty. A command that fails
    /// (a non-zero exit code too) or prints no XML root finds nothing and
    /// leaves a debug line with its output.
    std::string detect(bool& found) const override;

    const std::string command_line;
    const std::string value_attr;

  private:
    std::string readValue(std::ostringstream& out) const;
};

}  // namespace Detecting
