#pragma once

#include <memory>
#include <string>

#include "common/text/tinybind.h"
#include "common/transport/TagCursor.h"

/// One request of the page server to the web backend, parsed: root element
/// "request" with a child "command" whose attribute "value" names the command.
/// Further elements and attributes are read by BackendProtocol's parsers.
class BackendRequest {
  public:
    /// Parses text. A text that is not well-formed XML or has no root element
    /// throws the internal error "no XML root node in request package"; any
    /// other root "XML root node in request must have named 'request'." (both
    /// error::internal). A missing "command" element throws tinybind::notfound;
    /// a command without "value" has the empty name.
    explicit BackendRequest(const std::string& text);

    /// The command's name.
    const std::string& command() const { return command_; }
    /// An attribute of the "command" element; the empty text when missing.
    std::string commandAttribute(const std::string& name) const;
    /// A cursor on the root element, for the parsers.
    TagCursor root() const { return TagCursor(root_); }

  private:
    std::unique_ptr<tinybind::Document> document_;
    TiXmlElement* root_ = nullptr;
    std::string command_;
};
