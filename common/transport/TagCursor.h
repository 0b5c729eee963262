#pragma once

#include <string>

class TiXmlElement;

/// A position in a request or answer document that moves down one child
/// element per step. A step that finds nothing leaves the cursor empty with
/// the reason, and every later step keeps the first reason.
class TagCursor {
  public:
    explicit TagCursor(TiXmlElement* node = nullptr) : node(node) {}

    /// Moves to the first child element called name; with an attribute name,
    /// to the first such child whose attribute has exactly that value. Not
    /// found: empty, with "not found child element <name> in element
    /// <current>" (and " with attribute <a>=\"<v>\"" when one was asked).
    TagCursor& child(const std::string& name, const std::string& attribute = std::string(),
                     const std::string& value = std::string());

    bool valid() const { return node != nullptr; }

    TiXmlElement* node;
    std::string error;  ///< why the cursor is empty
};
