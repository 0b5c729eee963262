#pragma once

#include <tinyxml.h>

#include <string>

#include "common/text/tinybind.h"

/// The text of a problem report's element name, a child of its root or of
/// its additional information (CDATA sections joined); "<absent>" when the
/// report has no such element.
inline std::string problemReportText(const std::string& document, const char* name) {
    tinybind::Document parsed(tinybind::from_text, document);
    const TiXmlElement* element = parsed.root("error")->FirstChildElement(name);
    if (!element)
        element =
            parsed.root("error")->FirstChildElement("additional_info")->FirstChildElement(name);
    if (!element) return "<absent>";
    std::string text;
    for (const TiXmlNode* child = element->FirstChild(); child; child = child->NextSibling())
        if (child->ToText()) text += child->Value();
    return text;
}
