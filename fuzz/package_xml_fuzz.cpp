// Packages from the "package" elements of build files and of the extension
// catalogue, with their dependency children.
#include <tinyxml.h>

#include <memory>
#include <sstream>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/text/tinybind.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzXml.h"

namespace {

// Turns a parsed document's "package" elements into Package objects, once for each of three types,
// and prints each one built; a refusal is caught inside readPackage, so it ends that type's
// attempt only and the next type still runs.
void readPackage(const TiXmlElement* element, Package::type_t type) {
    try {
        std::unique_ptr<Package> package = Package::createFromXml(element, type);
        package->setElement(element);
        package->parseRequires();
        package->setElement(nullptr);
        // The element was set just for parseRequires and is cleared before printing, so the output
        // cannot depend on it.
        std::ostringstream out;
        out << *package << package->getFileName();
    } catch (const error&) {
    } catch (const tinybind::err&) {
    }
}

void readPackages(const TiXmlElement* element) {
    if (element->ValueStr() != "package") return;
    for (Package::type_t type : {Package::BUILD, Package::THIRDPARTY, Package::EXTCATALOG})
        readPackage(element, type);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    withDocument(fuzzText(data, size),
                 [](tinybind::Document& document) { walk(document.root(), readPackages); });
    return 0;
}
