#pragma once

#include <tinyxml.h>

#include <string>

#include "common/text/tinybind.h"

/// Parses text through the binding layer and hands the document to use. A
/// text that the layer refuses, or a document without root, is no finding.
template <class Use>
void withDocument(const std::string& text, Use use) {
    try {
        tinybind::Document document(tinybind::from_text, text);
        use(document);
    } catch (const tinybind::err&) {
    }
}

/// Calls visit for element and every element below it, depth first. The
/// binding layer keeps the nesting shallow, so the recursion is bounded.
template <class Visit>
void walk(const TiXmlElement* element, Visit visit) {
    visit(element);
    for (const TiXmlElement* child : tinybind::children(element, "")) walk(child, visit);
}
