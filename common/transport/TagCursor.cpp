// A position in a request or answer document that moves down one child element per step and
// keeps the reason of a step that found nothing.
#include "common/transport/TagCursor.h"

#include <tinyxml.h>

TagCursor& TagCursor::child(const std::string& name, const std::string& attribute,
                            const std::string& value) {
    if (!node) return *this;
    if (name.empty()) {
        error = "not specified child element name";
        node = nullptr;
        return *this;
    }
    TiXmlElement* found = node->FirstChildElement(name.c_str());
    if (!attribute.empty()) {
        while (found) {
            const char* actual = found->Attribute(attribute.c_str());
            if (actual && value == actual) break;
            found = found->NextSiblingElement(name.c_str());
        }
    }
    if (!found) {
        error = "not found child element " + name + " in element " + node->ValueStr();
        if (!attribute.empty()) error += " with attribute " + attribute + "=\"" + value + "\"";
    }
    node = found;
    return *this;
}
