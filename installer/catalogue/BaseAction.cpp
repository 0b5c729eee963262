// What every step of a package's XML action tree reads: its display name, its element as
// XML text and its switches.
#include "installer/catalogue/BaseAction.h"

#include <tinyxml.h>

#include "common/packages/Package.h"

Action::~Action() = default;

void BaseAction::load(tinybind::element_handle element, const Package* package) {
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    element.element->Accept(&printer);
    xml = printer.Str();
    critical = tinybind::get_attribute_or_empty(element, "critical") != "false";
    owner = package;
    const std::string name = tinybind::get_attribute_or_empty(element, "displayname");
    displayname = owner != nullptr ? owner->evaluateString(name) : name;
}
