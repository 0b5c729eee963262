#pragma once

#include <string>

class TiXmlElement;
class TiXmlNode;

/// Texts from the catalogue, the build files or the system go into the
/// reports' XML through these, so that no byte can break the document:
/// control characters other than tab, line feed and carriage return are
/// dropped (XML 1.0 cannot carry them, not even as references) and bytes
/// that are not well-formed UTF-8 become U+FFFD. The XML library escapes
/// the markup characters when it prints.
std::string xml_safe_text(const std::string& text);

/// Sets the attribute to the safe form of value.
void set_xml_attribute(TiXmlElement& element, const char* name, const std::string& value);

/// Appends an element named name holding the safe form of text, and
/// answers it.
TiXmlElement* add_xml_text_child(TiXmlNode& parent, const char* name, const std::string& text);

/// Makes an element copied from a document of outside (and all below it) fit
/// to print: every attribute value and text in the safe form, and whatever
/// could still break the printed document dropped (elements and attributes
/// whose names are not well-formed UTF-8, which a document declared in
/// another encoding may hold, comments and other markup).
void make_xml_safe(TiXmlElement& element);

/// Appends an empty element named name and answers it.
TiXmlElement* add_xml_child(TiXmlNode& parent, const char* name);
