// The XML binding layer from a text: the checks before TinyXML, TinyXML
// itself on what they let through, and the accessors on every element.
#include <tinyxml.h>

#include "common/text/tinybind.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzXml.h"

namespace {

void readElement(const TiXmlElement* element) {
    tinybind::element_name(element);
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        tinybind::get_attribute(element, a->Name());
        try {
            tinybind::get_bool_attribute(element, a->Name());
        } catch (const tinybind::err&) {
        }
    }
    try {
        tinybind::get_text(element, true);
    } catch (const tinybind::err&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    withDocument(fuzzText(data, size), [](tinybind::Document& document) {
        walk(document.root(), readElement);
        TiXmlPrinter printer;
        document.Accept(&printer);
    });
    return 0;
}
